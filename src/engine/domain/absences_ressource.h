// Absences of resources (a teacher, group, class, class part or room absent between two annual places,
// week-major: the place of week w is (w - 1) x places per week + place in the week) and their reasons:
// reading an absence and its reason, which absences concern a resource, whether a course on a place
// meets absences of its resources, and the cancellation of a course on the weeks where its resources
// are absent; and the helpers of the absence views (whether a place of a week is a public holiday or
// outside the year, the notice of changed absences, the weeks the views start on, semaines_libelles.h).
//
// `TMotifAbsenceRessource` and `TAbsenceRessource` have class functions only. Reading an absence or a
// reason that does not exist raises the table's missing-article error (EExceptionArticleInexistant),
// except `NumeroMotifDeLAbsence` (0). The searches put back the table positions they change, also when
// an exception passes. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/associations.h"
#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_absences.h"

namespace nv {

class TBaseXiZYV;

// The display labels of a reason's status for a kind of resource.
std::string LibelleStatutMotif(TypeStatutMotif AStatut);

class TMotifAbsenceRessource {
 public:
  TMotifAbsenceRessource() = delete;

  static bool GenreDefautExiste(TBaseXiZYV& ABase, TypeMotifAbsenceParDefaut AGenreDefaut);
  static std::string StrLibelleMotif(TBaseXiZYV& ABase, uint32_t ANumero);
  static TColor Couleur(TBaseXiZYV& ABase, uint32_t ANumero);
  static TypeStatutMotif StatutMotif(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreRessource AGenreRessource);
  static std::string StrStatutMotif(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreRessource AGenreRessource);
  // Accompagnateur or AbsEleve.
  static bool EstLieAuxClasses(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreRessource AGenreRessource);
  // Administratif, Personnel or Accompagnateur.
  static bool EstLieAuxProfesseurs(TBaseXiZYV& ABase, uint32_t ANumero, TypeGenreRessource AGenreRessource);
  // The reasons whose status for the kind is not SMAucun.
  static uint32_t NombreDeMotifsDeGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource);
  // In label order among those reasons, the reason of rank ARang (from 1); false with the all-ones
  // number when there is none.
  static bool NumeroDeMotifDeRangParLibelleDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                                   uint32_t ARang, uint32_t& ANumero);
  // The rank of the reason in that walk; false with the all-ones rank when it is not there.
  static bool RangParLibelleDuGenreDeMotifNumero(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                                 uint32_t ANumero, uint32_t& ARang);
  static bool MotifDeRangParLibelleDuGenre(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource, uint32_t ARang,
                                           TypeMotifAbsenceRessource& AMotif);
};

class TAbsenceRessource {
 public:
  TAbsenceRessource() = delete;

  static uint32_t NumeroRessource(TBaseXiZYV& ABase, uint32_t ANumero);
  static TypeGenreRessource GenreRessource(TBaseXiZYV& ABase, uint32_t ANumero);
  static bool EstAbsenceClasse(TBaseXiZYV& ABase, uint32_t ANumero);
  static bool EstAbsenceEleve(TBaseXiZYV& ABase, uint32_t ANumero);
  static bool EstAbsenceProfesseur(TBaseXiZYV& ABase, uint32_t ANumero);
  static bool EstLieeAuxClasses(TBaseXiZYV& ABase, uint32_t ANumero);
  static bool EstLieeAuxProfesseurs(TBaseXiZYV& ABase, uint32_t ANumero);
  // The absence's kind and resource are those given; for a class part that is not itself the absent
  // resource, an absence of the part's class concerns it (not the reverse).
  static bool ConcerneLaRessource(TBaseXiZYV& ABase, const TypeAbsenceRessource& AAbsence,
                                  TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
  static bool ConcerneLaRessource(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, TypeGenreRessource AGenreRessource,
                                  uint32_t ANumeroRessource);
  // The absence's places meet the places of the week.
  static bool AChevalSurSemaineNumero(TBaseXiZYV& ABase, const TypeAbsenceRessource& AAbsence, uint32_t ASemaine);
  // A class-like absent resource and the reason's status for teachers is Accompagnateur.
  static bool EstAbsenceAccompagnable(TBaseXiZYV& ABase, uint32_t ANumeroAbsence);
  static bool ChevaucheLesPlages(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, uint32_t APlaceDebut, uint32_t APlaceFin);
  static bool ContientPlaces(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, uint32_t APlaceDebut, uint32_t APlaceFin);
  // The absences of the kind (of the resource unless ANumeroRessource is 0), in the table's order by
  // kind and resource, whose reason has that label and that status for the kind.
  static TCardinalDynArray ListeDesAbsencesDeRessourceEtDeMotif(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                                                const std::string& ALibelleMotif,
                                                                TypeStatutMotif AMotif, uint32_t ANumeroRessource);
  // The new absence can be joined to the stored absence ANumeroRessource (the absence queries' answer;
  // false without them).
  static bool UnionPossibleAvecAbsenceNumero(TBaseXiZYV& ABase, uint32_t ANumeroRessource,
                                             const TypeAbsenceRessource& AAbsence);
  // The absences of the resource in the order the resource queries give.
  static TCardinalDynArray ListeAbsencesDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource,
                                                    uint32_t ANumeroRessource);
};

uint32_t NumeroMotifDeLAbsence(TBaseXiZYV& ABase, uint32_t ANumeroAbsence);
// Positions the absence table, in its order by kind, resource and end place, on the first absence of
// the resource ending at or after the place; true when it exists and starts at or before the place.
bool TrouverAbsenceSurPlace(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                            uint32_t APlaceAnnuelle);
// The teacher has an absence covering the start of a class-like absence, and the absence queries say it
// accompanies it (with ATenirCompteAssociations, the teacher must be associated with it too). The absence
// table's current article is kept.
bool ProfesseurAccompagneLAbsence(TBaseXiZYV& ABase, uint32_t ANumeroProfesseur, uint32_t ANumeroAbsence,
                                  bool ATenirCompteAssociations);
// Every teacher, in the teacher table's order, who accompanies the absence (emptied first).
void ProfesseursAccompagnateursDeLAbsence(TBaseXiZYV& ABase, uint32_t ANumeroAbsence, bool ATenirCompteAssociations,
                                          EnsembleCardinal& AProfesseurs);
// Whether absences of the resource meet the placement on its weeks (weeks of its kind only for a
// placement of weeks A or B); with a collector, each absence met gets the weeks where it is met and the
// walk goes on.
bool AbsencesRessourceSurPlaceEtDomaine(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroRessource,
                                        const TypePlaceEtDuree& APlace, TAssociationCardinalDomaine* ACollecteur);
// Whether the course's resources (a class part's class too; a parent course's children on their own
// place inside it) meet absences on the placement.
bool CoursTouchesParAbsences(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypePlaceEtDuree& APlace,
                             TAssociationCardinalDomaine* ACollecteur);
// One cancellation of the course by the substitute service per absence met, in absence order, on the
// weeks where it is met, for the cause "absence" with the absence's number. Nothing without a service.
void AnnulerCoursSurAbsencesRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypePlaceEtDuree& APlace);

// The absence and substitute services of the base's proxy list; nil when none is registered.
IPtr<IServiceAbsenceRessource> GetServiceAbsenceRessource(TBaseXiZYV& ABase);
IPtr<IServiceSubstitut> GetServiceSubstitut(TBaseXiZYV& ABase);

// --- Helpers of the absence views ---

// The week-grid place of that week, as a date (the whole day of the year's first week start plus the
// place of the year's days): a public holiday, or, when AVerifierLimites, a day before the year's first
// date or after its last.
bool PlaceFerieeOuHorsAnnee(TBaseXiZYV& ABase, uint32_t APlace, uint32_t ASemaine, bool AVerifierLimites);
// Absences changed: every teacher of the base is marked for the recomputation of its values, and when
// the current list display is of kind 2 its list is refreshed. (Re-sorting the teacher lists when the
// current display is of kind 29 waits for the displays to say which display is current.)
void SignalerChangementAbsences(TBaseXiZYV& ABase);
// The absence views' weeks (semaines_libelles.h) become week 1 alone and the displayed weeks are reset.
void InitialiserDomaineSurPremiereSemaine(TBaseXiZYV& ABase);
// The absence views' weeks become the current week of the year (the year's clock), the displayed weeks
// are reset and then set to that week.
void InitialiserDomaineSurSemaineCourante(TBaseXiZYV& ABase);

}  // namespace nv
