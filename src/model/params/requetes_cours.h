// The course queries of the timetable base (`TRequetesCours`): a course's duration, its number of weeks,
// its classes, calendar and sites, its alternated and teaching durations, and its processing domain.
//
// Processing domain of a course on a domain: a substitute, cancelled or supervision course is processed on
// its weeks within the domain and nothing else applies; another course on its potential weeks within the
// domain (all of them for a course that cannot be split, in automatic mode), without the closed weeks of
// its calendar on request, then widened to the whole calendar periods it meets (the full domain when they
// cover the school year).
//
// Courses of a resource on the same day as a date: the resource's courses (statuses given, parentages
// refused) on the date's week whose weeks hold that week and whose real place falls on that day; nothing
// for a day that is not worked. The date is taken as its whole day.
//
// A missing course gives the value its operation states (a zero duration, 0 weeks, an empty list or
// domain, false); the same-day courses of a course read it strictly (EExceptionArticleInexistant).
// No state; the objects it reads are not owned. Ownership: the base's list of queries. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/domaine.h"
#include "core/duree.h"
#include "kernel/base_xi.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

class TRequetesCours : public TRequetesXi {
  NV_CLASSE(TRequetesCours, TRequetesXi)
 public:
  TRequetesCours(TXiAlternance* AXiAlternance, TXiProfesseur* AXiProfesseur, TXiClasse* AXiClasse,
                 TXiPartieDeClasse* AXiPartieDeClasse, TXiSalle* AXiSalle,
                 TXiRelationAlternancePeriodeCalendrierCalendrier* AXiRelationAlternancePeriodeCalendrierCalendrier,
                 TXiRelationCoursRessource* AXiRelationCoursRessource, TXiCours* AXiCours,
                 TParametresGrille* AParametresGrille, TParametresAnnee* AParametresAnnee,
                 TRequetesAlternance* ARequetesAlternances, TRequetesDomaines* ARequetesDomaines,
                 TRequetesPlaces* ARequetesPlaces, TRequetesRessource* ARequetesRessource);

  // The duration of the course's places.
  TypeDuree DureeCours(const TypeCours& ACours) const;
  TypeDuree DureeCoursNumero(uint32_t ANumeroCours) const;
  // The worked weeks of the potential domain within ADomaine; half of them, rounded up, unless weekly.
  uint32_t CalculerNombreSemainesMaxDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const;
  // A placed course: the worked weeks of its weeks within ADomaine; another its maximum.
  uint32_t CalculerNombreSemainesDuCours(const TypeCours& ACours, const TypeDomaine& ADomaine) const;
  uint32_t CalculerNombreSemainesDuCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
  uint32_t CalculerNombreSemainesMaxDuCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
  // The classes of the course on the domain, directly and through its parts, ascending, once each.
  TCardinalDynArray NumerosClassesDeCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine) const;
  // One of the course's classes (every week) belongs to the establishment.
  bool LeCoursNumeroAAuMoinsUneClasseDeLEtablissementNumero(uint32_t ANumeroCours, uint32_t ANumeroEtablissement) const;
  // One of the teacher's normal courses has a class of the establishment; never for the empty teacher
  // nor the teacher not yet designated.
  bool LeProfesseurNumeroDonneUnCoursDansLEtablissementNumero(uint32_t ANumeroProfesseur,
                                                              uint32_t ANumeroEtablissement) const;
  // A child course holds, on the domain, a class part not generated as a half, a third or by sex.
  bool LesCoursFilsDuCoursNumeroNontPasQueDesPartiesDeDedoublement(uint32_t ANumeroCoursPere,
                                                                   const TypeDomaine& ADomaine) const;
  bool LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(uint32_t ANumeroCours, uint32_t ANumeroPeriodeCalendrier) const;
  // The sites of the rooms of the course on its potential weeks within ADomaine (0 for a room without
  // site), with the course's own site when asked and not 0; ascending.
  TCardinalDynArray ListeDesSitesDuCours(uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                         bool AAjouterSiteCoursSiImpose) const;
  // The resource's courses on the day of ADateTime (see the top of this file), in the resource's order.
  TCardinalDynArray NumerosCoursDeRessourceSurMemeJourneeQue(TypeGenreRessource AGenreRessource,
                                                             uint32_t ANumeroressource,
                                                             const TypeEnsembleStatut& AStatutsCours,
                                                             TDateTime ADateTime,
                                                             const TypeEnsembleParenteCours& AParentesRefusees) const;
  // The same on the day of the course's real place in week ANumeroSemaine.
  TCardinalDynArray NumerosCoursDeRessourceSurMemeJourneeQue(TypeGenreRessource AGenreRessource,
                                                             uint32_t ANumeroressource,
                                                             const TypeEnsembleStatut& AStatutsCours,
                                                             uint32_t ANumeroCours, uint32_t ANumeroSemaine,
                                                             const TypeEnsembleParenteCours& AParentesRefusees) const;
  // The union, ascending, for the resource and its linked parts and mother.
  TCardinalDynArray NumerosCoursDeRessourcesLieesSurMemeJourneeQue(
      TypeGenreRessource AGenreRessource, uint32_t ANumeroressource, const TypeEnsembleStatut& AStatutsCours,
      TDateTime ADateTime, const TypeEnsembleParenteCours& AParentesRefusees) const;
  // ADuree scaled by the alternation's numerator over the numerators of the course's domains, or, when
  // one is 0, by the course's weeks over the worked weeks (see the .cpp); ANumeroAlternance -1: the
  // course's own.
  TypeDuree CalculerDureeAlterneeDuCours(uint32_t ANumeroCours, TypeDuree ADuree, const TypeDomaine& ADomaineReference,
                                         const TypeDomaine& ADomaineIntersection, int64_t ANumeroAlternance) const;
  // The alternated durations of the course's children for a father course, else of the course.
  TypeDuree DureeDEnseignementDuCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineReference) const;
  TypeDomaine DomaineTraitementDuCours(const TypeCours& AContenuCours, const TypeDomaine& ADomaine,
                                       bool AModeAutomatique, bool ASaufDomaineCloture) const;
  TypeDomaine DomaineTraitementCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaine, bool AModeAutomatique,
                                           bool ASaufDomaineCloture) const;

 private:
  uint32_t SemainesTravaillees(const TypeDomaine& ADomaine) const;

  TXiAlternance* FXiAlternance;
  TXiProfesseur* FXiProfesseur;
  TXiClasse* FXiClasse;
  TXiPartieDeClasse* FXiPartieDeClasse;
  TXiSalle* FXiSalle;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FXiRelationAlternancePeriodeCalendrierCalendrier;
  TXiRelationCoursRessource* FXiRelationCoursRessource;
  TXiCours* FXiCours;
  TParametresGrille* FParametresGrille;
  TParametresAnnee* FParametresAnnee;
  TRequetesAlternance* FRequetesAlternances;
  TRequetesDomaines* FRequetesDomaines;
  TRequetesPlaces* FRequetesPlaces;
  TRequetesRessource* FRequetesRessource;
};

}  // namespace nv
