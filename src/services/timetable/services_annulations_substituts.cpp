/*
 * Cancels courses for a cause over given weeks, lifts such cancellations, and keeps the relations
 * between a normal course and its substitute. The cancellation methods look up the rows concerned
 * and leave the writing to the direct cancellation service. The relation methods write their own
 * table, and a change of weeks or a deletion also involves the labels of the normal course.
 */
#include "services/timetable/services_annulations_substituts.h"

#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/timetable/services_libelles_etiquettes.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAnnulationCours)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceRelationCoursSubstitut)

namespace {

// The weeks as the direct cancellation service takes them, within weeks 1 to 52.
TypeDomaineHebdomadaire Semaines(const TypeDomaine& ADomaine) {
  // The product keeps the weeks common to both domains, so weeks outside the full domain are
  // dropped before the conversion.
  return (ADomaine * TypeDomaine::DomainePlein()).EnDomaineHebdomadaire();
}

}  // namespace

// --- cancellations by cause -------------------------------------------------------------------------------

void TServiceAnnulationCours::AnnulerCoursPourCause(uint32_t ACours, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                                    uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaine) {
  // Without this exit, an empty domain could create a cancellation that covers no week.
  if (ADomaine.EstVide()) return;
  IPtr<IServiceAnnulationCoursDirect> direct = ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies());
  const uint32_t annulation = FBaseXiZYV->FAnnulationCours->NumeroArticleDeCoursEtCauseAnnulation(
      ACours, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  // A row already found for this course and cause is extended instead of doubled. ModifierDomaine
  // takes the weeks to remove, then the weeks to add: for weeks 5 to 8 it removes nothing and adds
  // 5 to 8.
  if (annulation != 0)
    direct->ModifierDomaine(annulation, TypeDomaineHebdomadaire{}, Semaines(ADomaine));
  else
    direct->Creer(ACours, AGenreCauseAnnulation, ANumeroCauseAnnulation, Semaines(ADomaine));
}

void TServiceAnnulationCours::DesannulerCoursPourCause(uint32_t ACours, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                                       uint32_t ANumeroCauseAnnulation, const TypeDomaine& ADomaine) {
  const uint32_t annulation = FBaseXiZYV->FAnnulationCours->NumeroArticleDeCoursEtCauseAnnulation(
      ACours, AGenreCauseAnnulation, ANumeroCauseAnnulation);
  // Nothing is cancelled for this cause, so there is nothing to lift and no error is raised.
  if (annulation == 0) return;
  ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies())
      ->ModifierDomaine(annulation, Semaines(ADomaine), TypeDomaineHebdomadaire{});
}

void TServiceAnnulationCours::DesannulerSurDomaine(const TypeDomaine& ADomaine) {
  // Selects by weeks alone, whatever the course or the cause; the same weeks are then taken off
  // each row found.
  const TCardinalDynArray annulations = FBaseXiZYV->FAnnulationCours->NumerosArticlesSurDomaine(ADomaine);
  if (annulations.empty()) return;
  // A failing record raises (first refusal of the array operation); the result is not looked at.
  ServiceDeListe<IServiceAnnulationCoursDirect>(ListeProxies())
      ->ModifierDomaineTableau(annulations, Semaines(ADomaine), TypeDomaineHebdomadaire{},
                               TypeOptionOperationTableau::OOT_AnnulerSiErreur);
}

// --- substitute relations ---------------------------------------------------------------------------------

void TServiceRelationCoursSubstitut::Creer(uint32_t ANoCoursNormal, uint32_t ANoCoursSubstitut, TypeDomaine ADomaine,
                                           uint32_t& ANumeroCree) {
  TXi::VerifierReference(FBaseXiZYV->FCours, ANoCoursNormal, false);
  TXi::VerifierReference(FBaseXiZYV->FCours, ANoCoursSubstitut, false);
  // Set before the refusal below, so a caller that catches the exception for an empty domain finds
  // 0 and not an older number.
  ANumeroCree = 0;
  if (ADomaine.EstVide()) throw EArgumentInvalide(std::string());
  ANumeroCree = CreerStandard([&](TypeRelationCoursSubstitut& r) {
    r.NumeroCoursNormal = ANoCoursNormal;
    r.NumeroCoursSubstitut = ANoCoursSubstitut;
    r.Domaine = ADomaine;
  });
}

void TServiceRelationCoursSubstitut::ModifierDomaine(uint32_t ANumeroRelation, TypeDomaine ADomaineEnleve,
                                                     TypeDomaine ADomaineAjoute) {
  // The two member pointers tell the shared helper which field holds the course whose labels
  // follow and which holds the weeks.
  ModifierSemainesSuiviesParEtiquettes(*this, Table(), ANumeroRelation, &TypeRelationCoursSubstitut::NumeroCoursNormal,
                                       &TypeRelationCoursSubstitut::Domaine, ADomaineEnleve, ADomaineAjoute);
}

void TServiceRelationCoursSubstitut::Supprimer(uint32_t ANumeroRelation) {
  TXiClientServeur<TypeRelationCoursSubstitut>* table = Table();
  TXi::VerifierReference(table, ANumeroRelation, false);
  // Read before the deletion, since the course number can no longer be had from the row
  // afterwards.
  const uint32_t normal = table->Get(ANumeroRelation).NumeroCoursNormal;
  table->DetruireCS(ANumeroRelation);
  // Called after the row is gone, so the label service judges the course without this relation.
  ServiceDeListe<IServiceRelationCoursEtiquette>(ListeProxies())->SupprimerSiCoursNonAnnule(normal);
}

}  // namespace nv
