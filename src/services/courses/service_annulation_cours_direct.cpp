/*
 * Stores, changes and deletes the cancelled weeks of courses and keeps each course's week labels
 * in step with them. Creation checks the course, the cause and the weeks before anything is
 * written. Supprimer and SupprimerTableau both end in SupprimerAvec, which receives the label
 * services as a parameter so that one set serves a whole batch. SupprimerTableau opens no
 * transaction itself and relies on the one SupprimerAvec opens per record, whereas
 * ModifierDomaineTableau wraps its whole loop over ModifierDomaine in one.
 */
#include "services/courses/service_annulation_cours_direct.h"

#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/exceptions_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/timetable/services_libelles_etiquettes.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceAnnulationCoursDirect)

uint32_t TServiceAnnulationCoursDirect::Creer(uint32_t ACours, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                              uint32_t ANumeroCauseAnnulation,
                                              const TypeDomaineHebdomadaire& ADomaineAnnulation) {
  VerifierArticleExiste(FBaseXiZYV->FCours, ACours, false);
  if (AGenreCauseAnnulation == TypeGenreCauseAnnulation::gcaAbsence)
    VerifierArticleExiste(FBaseXiZYV->FAbsenceRessource, ANumeroCauseAnnulation, false);
  else if (ANumeroCauseAnnulation != 0)
    throw EArgumentInvalide(MsgAnnulationCauseInvalide);
  // The emptiness test bears on the filtered weeks, not on the argument: a domain whose weeks are
  // all dropped by SemainesValides is refused just like an empty one.
  const TypeDomaine semaines = SemainesValides(ADomaineAnnulation);
  if (semaines.EstVide()) throw EArgumentInvalide(MsgAnnulationDomaineVide);
  return CreerStandard([&](TypeAnnulationCours& a) {
    a.NumeroCours = ACours;
    a.GenreCauseAnnulation = AGenreCauseAnnulation;
    a.NumeroCauseAnnulation = ANumeroCauseAnnulation;
    a.DomaineAnnulation = semaines;
  });
}

void TServiceAnnulationCoursDirect::ModifierDomaine(uint32_t AAnnulation, const TypeDomaineHebdomadaire& ADomaineEnleve,
                                                    const TypeDomaineHebdomadaire& ADomaineAjoute) {
  // The two member pointers tell the shared helper which fields of the record hold the course and
  // the weeks, and both domains are filtered as in Creer.
  ModifierSemainesSuiviesParEtiquettes(*this, Table(), AAnnulation, &TypeAnnulationCours::NumeroCours,
                                       &TypeAnnulationCours::DomaineAnnulation, SemainesValides(ADomaineEnleve),
                                       SemainesValides(ADomaineAjoute));
}

void TServiceAnnulationCoursDirect::Supprimer(uint32_t AAnnulation) {
  TServicesCascadeCours services(ListeProxies());
  SupprimerAvec(AAnnulation, services);
}

void TServiceAnnulationCoursDirect::SupprimerAvec(uint32_t AAnnulation, TServicesCascadeCours& AServices) {
  TXiClientServeur<TypeAnnulationCours>* table = Table();
  TXi::VerifierReference(table, AAnnulation, false);
  // Read before the transaction because the record, and with it the link to its course, is gone
  // after DetruireCS.
  const uint32_t cours = table->Get(AAnnulation).NumeroCours;
  EnTransaction(*this, [&] {
    table->DetruireCS(AAnnulation);
    // Must follow the deletion: the label check depends on whether the course is still cancelled,
    // and this record would otherwise still count.
    AServices.Etiquettes().SupprimerSiCoursNonAnnule(cours);
  });
}

IPtr<IResultat> TServiceAnnulationCoursDirect::SupprimerTableau(const TCardinalDynArray& AAnnulations,
                                                                TypeOptionOperationTableau AOption) {
  TServicesCascadeCours services(ListeProxies());
  return TableauStandard(TypeOperationTableau::Suppression, AAnnulations, AOption,
                         SansResultat([&](uint32_t n) { SupprimerAvec(n, services); }));
}

IPtr<IResultat> TServiceAnnulationCoursDirect::ModifierDomaineTableau(const TCardinalDynArray& AAnnulations,
                                                                      const TypeDomaineHebdomadaire& ADomaineEnleve,
                                                                      const TypeDomaineHebdomadaire& ADomaineAjoute,
                                                                      TypeOptionOperationTableau AOption) {
  // Declared outside the lambda so that the result outlives the transaction body that fills it.
  IPtr<IResultat> resultat;
  EnTransaction(*this, [&] {
    resultat = TableauStandard(TypeOperationTableau::Modification, AAnnulations, AOption,
                               SansResultat([&](uint32_t n) { ModifierDomaine(n, ADomaineEnleve, ADomaineAjoute); }));
  });
  return resultat;
}

}  // namespace nv
