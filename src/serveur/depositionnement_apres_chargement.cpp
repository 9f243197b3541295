// The placement repairs of version 16 bases after a load; see depositionnement_apres_chargement.h.
#include "serveur/depositionnement_apres_chargement.h"

#include <utility>

#include "core/journaux_evenements.h"
#include "engine/placement/analyseur_superposition.h"
#include "kernel/proxies_services.h"
#include "model/params/requetes_cours.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "storage/timetable/net_base_serveur.h"

namespace nv {

namespace {

using R = TypeObstacleSuperposition;
using S = TypeStatutCours;

// Locked courses and the unplaced fortnight too.
constexpr uint8_t OptionsDepose = 9;

// Goes through the base's own proxies to the course service. The result is true only when the
// service was obtained and its answer set is empty; a base without that service gives false, and
// no course moves.
bool Deposer(TBaseXiZYV& ABase, uint32_t ACours) {
  IPtr<IServiceCours> cours;
  GetService(ABase.ListeProxies(), cours);
  TypeOptionsDeposeCours options;
  // Only the first option byte is written: 9 is 8 + 1, so bits 3 and 0 are set.
  options.Octets[0] = OptionsDepose;
  return cours && cours->Deposer(ACours, TypeDomaine::DomainePlein(), options).EstVide();
}

// A child course answers false even when its own state says it is placed, so neither repair ever
// takes one off directly.
bool Place(const TypeCours& ACours) { return EstPlace(ACours.Etat) && ACours.Parente != TypeParenteCours::CoursFils; }

}  // namespace

bool DepositionnerSiGenants(TBaseXiZYV& ABase, uint32_t ACours) {
  TypeCours cours{};
  // The order matters: TryGet fills `cours`, and the tests after it read it. An unknown number
  // therefore ends here with false.
  if (!ABase.FCours->TryGet(ACours, cours) || !Place(cours) || cours.StatutCours == S::ConseilDeClasse) return false;
  TypeEnsembleStatut statuts;
  // Only courses of these four statuses are given to the analyser, so a class council is neither
  // taken off nor named here as a possible obstacle.
  for (S s : {S::EnseignementNormal, S::EnseignementRemplacement, S::EnseignementAnnule, S::EnseignementPermanence})
    statuts.Inclure(s);
  TAnalyseurSuperposition analyseur(ABase, statuts);
  TypeObstaclesSuperposition raisons;
  raisons.Inclure(R::rasGenantsSimples);
  raisons.Inclure(R::rasGenantsFreres);
  // The place is built from the record's own fortnight and weeks, whereas
  // DepositionnerCoursSurPeriodes asks the table for PlaceVraieEtDuree.
  if (!analyseur.GenantsExistent(
          ACours, TypePlaceEtDuree::Create(cours.Place, cours.Duree, cours.Periode, cours.DomaineCours), raisons))
    return false;
  return Deposer(ABase, ACours);
}

TCardinalDynArray DepositionnerCoursSurPeriodes(TBaseXiZYV& ABase) {
  TCardinalDynArray deposes;
  const TCardinalDynArray periodes = ABase.FPeriodeCalendrier->NumerosArticles();
  if (periodes.empty()) return deposes;
  TypeEnsembleStatut normaux;
  normaux.Inclure(S::EnseignementNormal);
  TAnalyseurSuperposition analyseur(ABase, normaux);
  TypeObstaclesSuperposition raisons;
  raisons.Inclure(R::rasGenantsSimples);
  for (uint32_t n : ABase.FCours->NumerosArticles()) {
    TypeCours cours{};
    // TryGet must stay first, since the other tests read the record it fills. Any failing test
    // skips the course before the costlier period and obstacle searches.
    if (!ABase.FCours->TryGet(n, cours) || cours.StatutCours != S::EnseignementNormal || !Place(cours) ||
        cours.Periode != TypeGenrePeriode::SemaineAB || cours.DomainePotentiel == TypeDomaine::DomainePlein())
      continue;
    bool candidat = false;
    for (uint32_t p : periodes) {
      if (!ABase.FRequetesCours->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(n, p)) continue;
      // The difference keeps the weeks of the period that the course lacks. For a period on weeks
      // 10 to 12, a course on weeks 8 to 12 leaves nothing and is a candidate; a course on weeks 8
      // to 11 leaves week 12 and is not.
      if ((ABase.FPeriodeCalendrier->Get(p).DomainePeriode - cours.DomaineCours).EstVide()) {
        candidat = true;
        // One wholly covered period is enough; the remaining ones would not change the answer.
        break;
      }
    }
    if (!candidat) continue;
    if (!analyseur.GenantsExistent(n, ABase.FCours->PlaceVraieEtDuree(n), raisons)) continue;
    try {
      // Only a removal the service accepted is counted, so the journal message never includes a
      // refused one.
      if (Deposer(ABase, n)) deposes.push_back(n);
    } catch (const std::exception&) {
      // A course that cannot be taken off stays where it is; the others are still tried.
    }
  }
  return deposes;
}

// With AExtraction false, 0 gives an empty text, 1 the singular sentence unchanged, and 3 the
// plural one with "%d" replaced by "3".
std::string MessageDepositionnement(size_t ANombre, bool AExtraction) {
  if (ANombre == 0) return {};
  std::string message = ANombre == 1 ? MsgUnCoursDepositionne : MsgCoursDepositionnes;
  // The singular sentence holds no "%d", so the search finds nothing there and the text stays as
  // it is.
  if (const size_t n = message.find("%d"); n != std::string::npos) message.replace(n, 2, std::to_string(ANombre));
  if (AExtraction) message += std::string("\r\n") + (ANombre == 1 ? MsgCoursExtrait : MsgCoursExtraits);
  return message;
}

void TEtapesDepositionnement::Executer(TypeEtapeApresChargement AEtape, TBaseXiZYV& ABase, bool ASilencieux) {
  // Every step but one goes to the rest of the chain. The blocked-periods step ends here and is
  // not handed on.
  if (AEtape != TypeEtapeApresChargement::PlacementsPeriodesBloquees) {
    ExecuterSuivantes(AEtape, ABase, ASilencieux);
    return;
  }
  // The repair runs as the argument is evaluated, so the courses are already off the grid whatever
  // happens to the message afterwards.
  const std::string message = MessageDepositionnement(DepositionnerCoursSurPeriodes(ABase).size(), false);
  if (message.empty()) return;
  try {
    // Without a registered journal nothing is written and the load goes on.
    if (IPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
      journaux->AjouterEvenement(CategorieJournalBaseServeur, PrioriteAvertissement, message, message, 1);
  } catch (...) {
    // Journalling never fails towards the load.
  }
}

void EnregistrerDepositionnementApresChargement() {
  // The function receives the steps registered so far and wraps them, which is what lets Executer
  // pass on the steps it does not handle.
  EnregistrerEtapesApresChargementDevant([](IPtr<IEtapesApresChargementExternes> ASuivantes) {
    return static_cast<IEtapesApresChargementExternes*>(Creer<TEtapesDepositionnement>(std::move(ASuivantes)));
  });
}

}  // namespace nv
