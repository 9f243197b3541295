// The courses under one absence of a resource (`TInfosAbsences`): every course of the absent resource, or
// of a resource linked to it, that takes place inside the absence on some week, found once, week by week,
// and kept as the part of each course that lies under the absence (`TInfosCoursSurAbsence`: the place
// where that part starts, its length, its week and the absent resources that touch it). The absence
// service walks these parts to cancel courses, to take substitutes out of a hole and to collect
// substitutes; the same object answers which course lies under the absence at one place of one week and
// who replaces it there, and walks the absence by half-days. It writes nothing.
//
// Places: an absence holds annual places, both ends included ((week - 1) x places of a seven-day week +
// day x places per day + slot, weeks from 1); the parts hold places of the week grid. A course is under
// the absence on a week when its real place on that week meets the absence's stretch of that week, the
// week is one of the course's weeks and the course's day is no bank holiday. Every week of the absence is
// looked at, a week where the resource has no course included, up to week 55 (no course has a later one);
// a grid without places or days gives no part.
//
// Parts: one per course, stretch and week, holding every absent resource that touches it (a resource is
// held once). In priority mode a teacher's course gives one part per stretch of places where its pupils
// (its classes and class parts, each with its mother class) are not all absent; without it, or for a
// resource that is no teacher, one part for the whole stretch under the absence.
//
// A walk hands each part, in increasing course number and for one course in the order the parts were
// found, with the course's number and the absence's, to a routine whose true answer stops the walk.
//
// State and lifecycle: the parts are found at the first walk and reflect the tables at that moment; a
// caller that changes courses or absences afterwards makes a new object. Objects are short-lived: made for
// one operation. Failures: a missing absence raises EExceptionArticleInexistant at the first walk.
// Ownership: the base is borrowed. Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "core/tableau_indices.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

// The part of one course under the absence on one week.
struct TInfosCoursSurAbsence {
  uint32_t Place = 0;  // timetable place where the part starts
  uint32_t Duree = 0;  // number of places
  uint8_t Semaine = 0;
  std::vector<TypeGenreRessourceEtNumero> Ressources;  // each once

  // Adds the resource unless it is there already.
  void AjouterRessource(const TypeGenreRessourceEtNumero& ARessource);
};

// What the replacement query answers when no teacher is named: the course is in permanence, it is kept by
// at least one of its teachers, several teachers replace it.
inline constexpr uint32_t RemplacantPermanence = 0xFFFFFFFFu;
inline constexpr uint32_t RemplacantMaintenu = 0xFFFFFFFCu;
inline constexpr uint32_t RemplacantsMultiples = 0x7FFFFFFFu;

class TInfosAbsences {
 public:
  // A step of a walk: the course, its part, the absence; true stops the walk.
  using TypeProcedureParcoursCoursAbsence =
      std::function<bool(uint32_t ACours, const TInfosCoursSurAbsence& AInfosCours, uint32_t ANumeroAbsence)>;

  TInfosAbsences(TBaseXiZYV& ABaseXiZYV, uint32_t ANumeroAbsence, bool APrendreEnComptePrioriteAbsences,
                 TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence);

  uint32_t NumeroAbsence() const { return FNumeroAbsence; }

  // Hands each part of a course whose status is in the set, skipping a course gone since, a part ending
  // before APlaceMin or starting after APlaceMax (annual places, 0: no bound); the last step's answer
  // (false when no step ran).
  bool ParcourirCours(const TypeProcedureParcoursCoursAbsence& AFaireCeQuIlFaut,
                      const TypeEnsembleStatut& AStatutsDuCours, uint32_t APlaceMin = 0, uint32_t APlaceMax = 0);
  // The first course under the absence at the timetable place of the week that is no father course, else
  // the last father course met; 0 when none.
  uint32_t GetCoursSousAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine,
                                                 const TypeEnsembleStatut& AStatutsDuCours);
  // The teachers replacing, at the place of the week, the normal course under the absence.
  void RemplirRemplacantsAbsencePourPlaceEtSemaine(TTableauIndices& ARemplacants, uint32_t APlace, uint32_t ASemaine);
  // The teacher replacing, at the place of the week, the normal course under the absence, or a code
  // (see GetRemplacantCoursPourPlaceEtSemaine).
  uint32_t GetRemplacantAbsencePourPlaceEtSemaine(uint32_t APlace, uint32_t ASemaine);
  // The same on an object of its own, without priority mode, the absent resource's components counting.
  static uint32_t GetRemplacantAbsencePourPlaceEtSemaine(TBaseXiZYV& ABaseXiZYV, uint32_t ANumeroAbsence,
                                                         uint32_t APlace, uint32_t ASemaine);
  // RemplacantPermanence when the course is in permanence on the week at the place, RemplacantMaintenu
  // when one of its teachers keeps it, else 0 with no replacing teacher, the teacher when there is one,
  // RemplacantsMultiples when there are several.
  static uint32_t GetRemplacantCoursPourPlaceEtSemaine(TBaseXiZYV& ABaseXiZYV, uint32_t ANumeroCours, uint32_t APlace,
                                                       uint32_t ASemaine);
  // The list emptied, then given every teacher the substitute service names as replacing the course on the
  // week whose substitute course holds the place; nothing for course 0 or no list.
  static void RemplirRemplacantsCoursPourPlaceEtSemaine(TBaseXiZYV& ABaseXiZYV, uint32_t ANumeroCours,
                                                        uint32_t ASemaine, uint32_t APlace, TTableauIndices* AListe);

  // The absence by half-days: the first one (always there), then the next ones (false once the absence is
  // walked); annual places, the end cut to the absence's end.
  bool PremiereDemiJournee(uint32_t& APlaceDebut, uint32_t& APlaceFin, TypeDemiJournee& ADemiJournee);
  bool DemiJourneeSuivante(uint32_t& APlaceDebut, uint32_t& APlaceFin, TypeDemiJournee& ADemiJournee);

 private:
  // A step of the search: the course, the first and last annual places of the stretch, the resource.
  using TypeEtape = std::function<bool(uint32_t ACours, uint32_t APremiere, uint32_t ADerniere,
                                       const TypeGenreRessourceEtNumero& ARessource)>;

  void ConstruireInfosCoursSurAbsence();
  bool ParcourirRessourcesLiees(const TypeEnsembleStatut& AStatuts, const TypeEtape& AEtape);
  bool ParcourirSemainesDeRessource(const TypeAbsenceRessource& AAbsence, const TypeEnsembleStatut& AStatuts,
                                    const TypeEtape& AEtape, const TypeGenreRessourceEtNumero& ARessource);
  bool CoursTouchePendantAbsence(const TypeCours& ACours, uint32_t APlaceVraie, uint32_t ASemaine, uint32_t APremiere,
                                 uint32_t ADerniere) const;
  void EnregistrerCoursSousAbsence(uint32_t ACours, uint32_t APremiere, uint32_t ADerniere,
                                   const TypeGenreRessourceEtNumero& ARessource);
  // Adds the part to the course's, or the resource to a part of the same place, length and week.
  void AjouterInfos(uint32_t ACours, uint32_t APlace, uint32_t ADuree, uint8_t ASemaine,
                    const TypeGenreRessourceEtNumero& ARessource);
  // The course's pupils (classes and class parts on the week) are all absent at the place of the week.
  bool ElevesAbsents(const TypeEnsemblesRessources& ARessources, uint32_t APlace, uint32_t ASemaine) const;
  uint32_t FinDeDemiJournee(uint32_t APlace, TypeDemiJournee& ADemiJournee) const;
  // The place after the half-day's end (beyond the last place of all when it is that one).
  uint64_t PlaceSuivante(uint32_t APlace) const;

  TBaseXiZYV* FBaseXiZYV;
  uint32_t FNumeroAbsence;
  uint64_t FPlaceCouranteSurParcourirDemiJournee = 0;
  bool FPrendreEnComptePrioriteAbsences;
  TypeOptionsParcoursAbsenceRessource FOptionsCoursSurAbsence;
  bool FInfosConstruites = false;
  std::map<uint32_t, std::vector<TInfosCoursSurAbsence>> FInfosCoursNumeroSurAbsence;
};

}  // namespace nv
