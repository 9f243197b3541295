// The absences of the resources (model/timetable/service_zyv_absence_ressource.h), on the table-service
// pattern over the product's base (services/shared/service_table.h), registered for the product's clients
// (mask 2). An absence acts on the timetable:
// - creating one (unless asked not to) cancels, week by week, the courses under it (found by
//   `TInfosAbsences`, the absent resource's components counting: services/timetable/infos_absences.h)
//   through the substitute service, for the absence as cause; an exceptional course (a replacement that
//   replaces no course) of several resources only loses the absent resource's relations, unless its
//   cancellation is asked too;
// - deleting one deletes its cancellations, the teacher absences that only accompanied it (for a group,
//   class or class part), its teacher links, then the absence; `TraiterSuppression` first restores the
//   courses it cancelled (with their standard substitutes when asked) and takes the weeks of the
//   substitutes under it off them when asked; a number already gone is passed over by the arrays;
// - a hole (places of the week grid on some weeks) restores the courses, removes the substitutes in it
//   when asked, and makes the absence again week by week, one piece a week, two in a week of the hole,
//   each cancelling its courses and keeping the memo;
// - the absences of a resource that follow one another (nothing but days off between them, seven days at
//   most) are merged into one, the memos joined by a line break;
// - the missing cancellations of every absence, or of one resource's, are made again.
// Every change that creates, deletes or moves an absence records the change `TC_ABSENCE`. Each method
// that writes more than one record does so in one transaction, rolled back whole on any failure; a
// change of places or of the memo has none of its own. Changing the places does not recompute the
// cancellations.
//
// Rights: the row's subject `DQ_Absence` (in the product base's manifest), except for the methods that
// name a resource by its genre: a teacher's absences `DQ_Absence_Professeur`, a group's, class's or class
// part's `DQ_Absence_Classe`, a room's `DQ_Absence`. Merging and holing count as modifications,
// `TraiterSuppression` as a deletion.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/table_zyv_absences.h"
#include "services/shared/service_table.h"
#include "services/timetable/infos_absences.h"

namespace nv {

class TServiceAbsenceRessource
    : public TServiceTable<TServiceAbsenceRessource, IServiceAbsenceRessource, TypeAbsenceRessource, TServiceZYV> {
  NV_CLASSE(TServiceAbsenceRessource, TServiceZYV)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceAbsenceRessource";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[6];
  static const TSujetParGenreDeclare SujetsParGenre[3];
  static constexpr std::span<const TCascadeZYV> Cascades{};
  static TXiClientServeur<TypeAbsenceRessource>* TableDe(TBaseXiZYV& ABase) { return ABase.FAbsenceRessource; }

  void CreerSurModele(TypeAbsenceRessource& AAbsence, uint32_t& ANumeroCree) override;
  void Creer(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ANumeroMotif, uint32_t ANumeroRessource,
             TypeGenreRessource AGenreRessource, bool AAnnulerCours, bool AAnnulerAussiExceptionnelsSiAnnulation,
             uint32_t& ANumeroCree) override;
  void Supprimer(uint32_t ANumeroAbsenceRessource) override;
  IPtr<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauAbsences,
                                   TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> SupprimerToutes() override;
  void RegrouperContinues(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) override;
  void Trouer(uint32_t ANumeroAbsenceRessource, uint32_t APlaceZyvTrouDebut, uint32_t APlaceZyvTrouFin,
              const TypeDomaineHebdomadaire& ADomaineTrou, bool ASupprimerSubstituts,
              bool ASupprimerSubstitutsStd) override;
  void ModifierLesPlaces(uint32_t ANumeroAbsenceRessource, uint32_t APlaceDebut, uint32_t APlaceFin) override;
  void ModifierMemoAbsence(uint32_t ANumeroAbsenceRessource, const std::string& AMemo) override;
  void TraiterSuppression(uint32_t ANumeroAbsenceRessource, bool ASupprimerSubstitutsStandard,
                          bool AGererSubstitutsLies) override;
  void CreerLesAnnulationsCoursManquantesDues() override;
  void CreerLesAnnulationsCoursManquantesDuesAuxAbsencesDeLaRessourceNumeroDuGenre(
      uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource) override;
  void RegrouperDeTouslesProfesseurs() override;

 private:
  // The courses under the absence cancelled for it (the exceptional ones forced or not).
  void AnnulerCoursSousAbsence(uint32_t ANumeroAbsence, bool AAnnulerAussiExceptionnelsSiAnnulation);
  void TraiterCoursSousAbsence(uint32_t ACours, const TInfosCoursSurAbsence& AInfos, uint32_t ANumeroAbsence,
                               bool AAnnulerAussiExceptionnelsSiAnnulation);
  // Every course cancelled for the absence restored on every week.
  void DesannulerCoursDeLAbsence(uint32_t ANumeroAbsence, bool ASupprimerSubstitutsStandard);
  // A piece of an absence, made as an absence of its own (its courses cancelled) with the memo given.
  void CreerMorceau(const TypeAbsenceRessource& AAbsence, uint32_t APlaceDebut, uint32_t APlaceFin);
  // The absence's resource, its table checked.
  void VerifierRessource(uint32_t ANumeroRessource, TypeGenreRessource AGenreRessource);
};

}  // namespace nv
