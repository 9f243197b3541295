// The school-year tools' handling of the week arrangements between two dates (`TOutilSubstitut`): the
// substitute courses (replacement, cancelled slot, study period) and the cancellations made by hand
// (`gcaManuelle`) that fall between them are gathered with their weeks, and later taken off the base
// through the substitute interface (`IServiceSubstitut`, from the base's proxies).
//
// - `AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates`: each association given (nil: not wanted)
//   gets, united into what it holds, for each substitute course its weeks (`DomaineCours`) between the
//   dates, and for each manual cancellation of an existing course the weeks it cancels between the dates;
//   a key without a week is not kept. The weeks between the dates are those of the school year from the
//   week of the first date to the week of the last, both taken in (weeks before the year start at week
//   1, weeks after it end at the last). The current articles of the courses and cancellations tables
//   are put back.
// - `SupprimerCoursDeSubstitutionEtAnnulations`: with the update of the cancellations made to make room
//   locked (and unlocked on every way out), each substitute course of the first association loses its
//   weeks (`EnleverDomaineDeSubstitutNumero`, taken by no course), then each cancellation of the second
//   that still exists is lifted on its weeks (`DesannulerCours` of its course, its cause kind and number,
//   the standard substitutes of an absence deleted); a cancellation whose lifting fails is passed over.
//   Without a substitute service nothing is done; an exception of a substitute's change goes on to the
//   caller, after the unlock.
//
//
// The questions and bulk operations on a course's arrangements:
// - a course's substitutes on a domain (filtered as the substitute queries filter them): none, the
//   places they last, one of them without any resource, a substitute holding a resource at a place;
// - the arrangements on a domain: the substitute courses there, their weeks withdrawn, and every
//   temporary arrangement there withdrawn (the cancellations' weeks taken off, then the substitutes')
//   with both the making-room update and the courses' compaction locked and released on every way out;
//   whether one arrangement at least is there (absence-caused ones counted or not); a child of a parent
//   course cancelled on the whole domain;
// - the cancellations due to absences: a course cancelled by absences on every week of a domain (an empty
//   domain counts as cancelled), on one week at least by absences of reasons of given statuses, week by
//   week; the missing ones of a placed course's teachers created;
// - why a course does not take place for one resource on a domain (`CauseAnnulationCoursNumeroPourRessource
//   NumeroDuGenre`): its own absence, an absence linked to it (accompanying or accompanied), another
//   resource's absence, any other reason;
// - the weeks of a course, of a cancellation or of a course's cancellations whose true place falls
//   between two dates (both taken in), and every arrangement between two dates removed.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/associations.h"
#include "core/date_heure.h"
#include "core/listes.h"
#include "core/tableau_indices.h"
#include "core/type_info.h"
#include "model/params/requetes_substituts.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv {

NV_ENUM(TypeCauseAnnulationSelonRessource, uint8_t, casrAbsencePropre, casrAbsenceLiee, casrAbsenceAutre, casrAutres)
using TypeCausesAnnulationSelonRessource = TEnsemble<TypeCauseAnnulationSelonRessource, 4>;
using TypeStatutsMotif = TEnsemble<TypeStatutMotif, 5>;

class TOutilSubstitut {
 public:
  TOutilSubstitut() = delete;
  static void AjouterCoursDeSubstitutionEtAnnulationsEntreLesDates(TBaseXiZYV& ABase,
                                                                   TAssociationCardinalDomaine* ACoursEtDomaines,
                                                                   TAssociationCardinalDomaine* AAnnulationsEtDomaines,
                                                                   TDateTime ADateMin, TDateTime ADateMax);
  static void SupprimerCoursDeSubstitutionEtAnnulations(TBaseXiZYV& ABase,
                                                        TAssociationCardinalDomaine* ACoursEtDomaines,
                                                        TAssociationCardinalDomaine* AAnnulationsEtDomaines);
  // The weeks of the school year from the first date's week to the last date's.
  static TypeDomaine DomaineEntreLesDates(TBaseXiZYV& ABase, TDateTime ADateMin, TDateTime ADateMax);
  // Both halves over the arrangements between the dates.
  static void SupprimerCoursDeSubstitutionEtAnnulationsEntreLesDates(TBaseXiZYV& ABase, TDateTime ADateMin,
                                                                     TDateTime ADateMax);

  // --- replacements ---
  // False without a set; otherwise the set emptied and, for a course other than 0, filled with the
  // teachers the substitute service names as replacing it on the domain (the new ones, or with
  // ASansDeplacement false the moved ones too); true when one at least.
  static bool RemplirTableauRemplacantsPourCoursNumeroSurDomaine(TBaseXiZYV& ABase, TTableauIndices* ARemplacants,
                                                                 uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                                 bool ASansDeplacement);
  static bool LeCoursNumeroEstRemplaceSurLeDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                   const TypeDomaine& ADomaine, bool ASansDeplacement);
  static bool LeCoursCourantEstRemplaceSurLeDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);
  // The teachers' names in the set's order ("Name I."), separated by ", "; empty without a set.
  static std::string TableauRemplacantsEnChaine(TBaseXiZYV& ABase, const TTableauIndices* ARemplacants);
  // The replacing teachers' names, behind the kept text ("WinOutilSubstitutMaintenu") when a teacher
  // keeps the course, and the permanence text ("WinOutilSubstitutPermanence") in front when it is in
  // permanence.
  static std::string StrRemplacantsPourCoursNumeroSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                             const TypeDomaine& ADomaine);
  // The resources each substitute of the course on the domain (one, or all with ANumeroSubstitut -1)
  // brings that the course itself has not on the substitute's weeks, kind by kind; true when any.
  static bool RemplirTableauNouvellesRessourcesPourCoursNumeroSurDomaine(TBaseXiZYV& ABase,
                                                                         TypeEnsemblesRessources& ANouvelles,
                                                                         uint32_t ANumeroCours,
                                                                         const TypeDomaine& ADomaine,
                                                                         int64_t ANumeroSubstitut);
  static bool LeCoursCourantEstEnPermanenceSurLeDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                        bool AAuSensStrict, uint32_t APlace);
  static bool LeCoursCourantEstSansSubstitutsSurLeDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                          const TypeFiltresCoursSubstituts& AFiltre);

  // --- a course's substitutes ---
  static bool LeCoursNumeroEstSansSubstitutsSurLeDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                         const TypeDomaine& ADomaine,
                                                         const TypeFiltresCoursSubstituts& AFiltre);
  static uint32_t DureeRemplaceeEnPlacePourCoursNumeroSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                                 const TypeDomaine& ADomaine,
                                                                 const TypeFiltresCoursSubstituts& AFiltre);
  static bool LeCoursNumeroEstLieeAUnCoursDeSubstitutionSansRessourcesSurLeDomaine(TBaseXiZYV& ABase,
                                                                                   uint32_t ANumeroCours,
                                                                                   const TypeDomaine& ADomaine);
  static bool LeCoursDeSubstitutionNumeroOccupeLaRessourceNumeroDuGenreALaPlace(TBaseXiZYV& ABase,
                                                                                uint32_t ANumeroCours,
                                                                                TypeGenreRessource AGenre,
                                                                                uint32_t ARessource, uint32_t APlace,
                                                                                int ASemaine);

  // --- the arrangements on a domain ---
  static TCardinalDynArray SubstitutsPresentsSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);
  static uint32_t NombreSubstitutsPresentsSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);
  static void SupprimerTousLesSubstitutsSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);
  static void SupprimerTousLesAmenagementsTemporairesSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine);
  static bool IlExisteAuMoinsUnAmenagementSurLeDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                       bool ATenirCompteAnnulationsDuesAuxAbsences);
  static bool AuMoinsUnCoursFilsDuCoursPereNumeroEstAnnuleSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCoursPere,
                                                                     const TypeDomaine& ADomaine);

  // --- the cancellations due to absences ---
  static bool LeCoursEstAnnuleParUneAbsenceALaSemaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, int ASemaine);
  static bool LeCoursEstAnnuleParUneAbsenceDeStatutsALaSemaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, int ASemaine,
                                                               const TypeStatutsMotif& AStatuts);
  static bool LeCoursNumeroEstAnnuleParDesAbsencesSurLeDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal,
                                                               const TypeDomaine& ADomaine);
  static bool LeCoursNumeroEstAnnuleParDesAbsencesDeStatutsSurAuMoinsUnSemaineDuDomaine(
      TBaseXiZYV& ABase, uint32_t ANumeroCoursNormal, const TypeStatutsMotif& AStatuts, const TypeDomaine& ADomaine);
  // Each cancellation of the course in turn (the order of the index by course and cause kind), made the
  // current article, until ATest
  // answers true (true then); the current cancellation is put back.
  static bool ParcourirAnnulationsDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const std::function<bool()>& ATest);
  // False when a creation failed or the course is not placed.
  static bool CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDesRessourcesDuCoursNumero(TBaseXiZYV& ABase,
                                                                                          uint32_t ANumeroCours);

  // --- causes and dates ---
  static TypeCausesAnnulationSelonRessource CauseAnnulationCoursNumeroPourRessourceNumeroDuGenre(
      TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre, uint32_t ARessource,
      const TypeDomaine& ADomaine);
  static TypeDomaine DomaineDuCoursNumeroEntreLesDates(TBaseXiZYV& ABase, uint32_t ANumeroCours, TDateTime ADateMin,
                                                       TDateTime ADateMax);
  static TypeDomaine DomaineDeLAnnulationCoursNumeroEntreLesDates(TBaseXiZYV& ABase, uint32_t ANumeroAnnulation,
                                                                  TDateTime ADateMin, TDateTime ADateMax);
  static TypeDomaine DomaineAnnulationDuCoursNumeroEntreLesDates(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                                 const TypeCausesAnnulationCours& ACauses,
                                                                 TDateTime ADateMin, TDateTime ADateMax);
};

}  // namespace nv
