/*
 * Brings derived data back in line with a base whose periods or courses changed, then reloads what
 * is on screen. Each path recomputes data first and touches the display last, because the reload
 * shows what the earlier steps left. A change of periods settles which period is current and shown
 * before it runs the display refresh, which recomputes the domains once more and then the courses'
 * flags. The refresh after a merge is a separate, longer sequence, run with the destination as the
 * current base.
 */
#include "exchange/merge/rafraichissement_fusion.h"

#include <exception>

#include "app/application_client_serveur.h"
#include "app/application_norvane.h"
#include "app/fenetres_attente.h"
#include "app/listes_professeurs.h"
#include "app/navigation_affichage.h"
#include "core/domaine.h"
#include "core/textes_traduits.h"
#include "engine/domain/conseils.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/multi_bases.h"
#include "engine/domain/occupation.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/moteur_statistiques.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "kernel/net_base.h"
#include "model/params/requetes_domaines.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/table_zyv_classe.h"

namespace nv {

namespace {

// The closed weeks and the calendars' processing domains.
void RecalculerDomainesPeriodes(TBaseXiZYV& ABase) {
  if (ABase.FRequetesDomaines) ABase.FRequetesDomaines->MettreAJourDomainesClotures();
  CalculerDomainesCalendriers(ABase);
}

// The one domain serves as the chosen period and as all three entries of the list passed with it.
void DefinirDomaineAffiche(TBaseXiZYV& ABase, const TypeDomaine& ADomaine) {
  DefinirPeriodeChoisie(ABase, ADomaine, {ADomaine, ADomaine, ADomaine});
}

void ViderStatistiques() {
  // Without a current statistics engine there is nothing to empty.
  if (TMoteurV15* moteur = MoteurStatistiquesCourant()) moteur->ClearStats();
}

}  // namespace

void MettreAJourAffichageSurChangementDomaineAffichage(TBaseXiZYV& ABase) {
  // The domains and the courses' flags are brought up to date before the wait window opens, so the
  // reload inside it works on the new values.
  RecalculerDomainesPeriodes(ABase);
  RecalculerCoursDansDomaine(ABase);
  Patienter(TexteTraduit(CleAttenteChangementDomaine), [] {
    MarquerToutesRessourcesAMettreAJour();
    ViderStatistiques();
    RechargerAffichageCourant();
  });
}

std::vector<IPtr<IAbonnePeriodesCalendrier>> AbonnesPeriodesCalendrier() {
  std::vector<IPtr<IAbonnePeriodesCalendrier>> abonnes;
  // varies: the running application is of the program's class, a client-server one or none (the tests)
  auto* application = dynamic_cast<TApplicationClientServeur*>(TInstanceApplicationNorvane::Instance());
  // The cast gives null both when no application runs and when it is of another class; either way
  // the list is empty.
  if (!application) return abonnes;
  for (const IPtr<IInterface>& abonne : application->GetListeAbonnes(IAbonnePeriodesCalendrier::IID))
    if (IPtr<IAbonnePeriodesCalendrier> a = Supports<IAbonnePeriodesCalendrier>(abonne)) abonnes.push_back(a);
  return abonnes;
}

// Takes the followers from the running application; the other overload receives them from its
// caller and so needs no application.
void MettreAJourSurChangementPeriodes(TBaseXiZYV& ABase, bool AAvecAffichage) {
  MettreAJourSurChangementPeriodes(ABase, AAvecAffichage, AbonnesPeriodesCalendrier());
}

void MettreAJourSurChangementPeriodes(TBaseXiZYV& ABase, bool AAvecAffichage,
                                      const std::vector<IPtr<IAbonnePeriodesCalendrier>>& AAbonnes) {
  RecalculerDomainesPeriodes(ABase);
  CalculerSemainesJumelles(ABase);
  TDomainesEvaluation& etat = DomainesEvaluation(ABase);
  // 0 stands for the whole year when the base has no period table.
  const uint32_t anneeComplete = ABase.FPeriodeCalendrier ? ABase.FPeriodeCalendrier->NumeroAnneeComplete() : 0;
  // Copied before `DefinirPeriodeCourante` is called below, because the followers are told the
  // former number at the end.
  const uint32_t precedente = etat.NumeroPeriodeCourante;
  if (!AAbonnes.empty()) {
    DefinirDomaineAffiche(ABase, TypeDomaine::DomainePlein());
    DefinirPeriodeCourante(ABase, anneeComplete);
  }
  if (AAvecAffichage) {
    const TypeDomaine plein = TypeDomaine::DomainePlein();
    // Multiplying by the full domain limits the comparison to its weeks: the branch is entered
    // when at least one of them is not in the period shown.
    if (!(DomainePeriodeChoisie(&ABase) * plein == plein)) {
      TypePeriodeCalendrier periode;
      if (ABase.FPeriodeCalendrier && ABase.FPeriodeCalendrier->TryGet(etat.NumeroPeriodeCourante, periode)) {
        // The current period still exists, but its weeks may have changed, so its domain is read
        // again from the table.
        DefinirDomaineAffiche(ABase, periode.DomainePeriode);
      } else {
        DefinirDomaineAffiche(ABase, plein);
        DefinirPeriodeCourante(ABase, anneeComplete);
      }
    }
    // Runs once the period shown is settled. When `AAvecAffichage` is false this function does not
    // call it, so a caller that needs the courses' flags must recompute them itself.
    MettreAJourAffichageSurChangementDomaineAffichage(ABase);
  }
  for (const IPtr<IAbonnePeriodesCalendrier>& abonne : AAbonnes) abonne->PeriodesCalendrierChangees(precedente);
}

void RafraichirApresFusion(TBaseXiZYV& ADest) {
  // Several steps below take no base argument, such as `RecalculerEffectifs`, so the destination
  // has to be current until the function ends.
  TBaseCouranteTemporaire courante(ADest.RangBase());
  RecalculerCoursDansDomaine(ADest);
  if (IPtr<IServicePartition> partitions = ADest.GetService<IServicePartition>(); partitions && ADest.FClasse)
    for (uint32_t classe : ADest.FClasse->NumerosArticles()) partitions->MettreAJourCouleurDeClasse(classe);
  ViderStatistiques();
  RecalculerEffectifs();
  CreerCoursGenantsPourToutesSessions();
  // Catching here lets the remaining steps, down to the display reload, run even when creating the
  // trips fails.
  try {
    if (IPtr<IServiceTrajetSite> trajets = ADest.GetService<IServiceTrajetSite>())
      trajets->CreerTrajetsDesSitesExistants();
  } catch (const std::exception&) {
    // A trip refused leaves the others: the pairs already there stay.
  }
  if (IPtr<IServiceAbsenceRessource> absences = ADest.GetService<IServiceAbsenceRessource>())
    absences->RegrouperDeTouslesProfesseurs();
  MarquerToutesRessourcesAMettreAJour();
  CalculerRemplissageDemiPension(ADest, false);
  if (TGestionViolations* violations = GestionViolationsDeBase(ADest); violations && violations->GestionActive())
    violations->ReconstruireViolationsCourantes();
  // The sorted lists flagged and sorted again without a wait window, the lists then shown again.
  if (IPtr<IListesProfesseurs> listes = GetListesProfesseurs()) listes->SetTriEnAttente(true);
  TrierLesProfs(0, false, false);
  RechargerAffichageCourant();
}

}  // namespace nv
