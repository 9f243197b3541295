/*
 * Maintains the sites, the product's site parameters and the travel times between sites. Record
 * edits go through the shared standard helpers, while the parameters are set directly on one
 * object of the product base and concern no particular site. Deleting a site calls the course,
 * room and travel-time services inside one transaction. The two bulk creations build on the single
 * travel-time creation, but differ in how they treat a failure.
 */
#include "services/shared/services_sites.h"

#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "net/services/interfaces_declarees.h"

namespace nv {

NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceSite)
NV_INTERFACE_INVOCABLE_DEFINITIONS(IServiceTrajetSite)

namespace {

using TypeOptionOperationTableau::OOT_AnnulerSiErreur;

// Gives the caller its own copy, in the array type the services take.
TCardinalDynArray EnTableau(const std::vector<uint32_t>& ANumeros) {
  return TCardinalDynArray(ANumeros.begin(), ANumeros.end());
}

}  // namespace

// --- the sites ---------------------------------------------------------------------------------------------

void TServiceSite::CreerSurModele(TypeSite& ASite, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ASite);
}

void TServiceSite::Creer(const std::string& ANom, TColor ACouleur, uint32_t& ANumeroCree) {
  ANumeroCree = CreerStandard([&](TypeSite& s) {
    s.Nom = ANom;
    s.Couleur = ACouleur;
  });
}

void TServiceSite::Supprimer(uint32_t ANumeroSite) {
  TXiSite* table = FBaseXiDRV->FSite;
  // As with rooms, refusals that can be known in advance come before the transaction.
  TXi::VerifierReference(table, ANumeroSite, false);
  VerifierSupprimable(table, ANumeroSite);
  EnTransaction(CreerTransaction(false), [&] {
    TListeProxiesServicesInvocables* liste = ListeProxies();
    const TCardinalDynArray cours = Produit(*FBaseXiDRV).FCours->NumerosArticlesDeSiteNumero(ANumeroSite);
    // Courses are left with site 0. The course service reports refusals in its result, so that
    // result must be turned into an exception here; otherwise the deletion would carry on past a
    // refused course.
    if (!cours.empty())
      DeclencherSiRefus(ServiceDeListe<IServiceCours>(liste)->ModifierSite(cours, 0, TypeDomaine::DomainePlein()),
                        TypeOperationTableau::Suppression);
    // Rooms, unlike courses, receive a real site in exchange. Since the main site is never
    // deleted, it can't be the one being removed.
    const TCardinalDynArray salles = FBaseXiDRV->FSalle->NumerosArticlesDeSiteNumero(ANumeroSite);
    if (!salles.empty())
      ServiceDeListe<IServiceSalle>(liste)->ModifierSiteTableau(salles, table->NumeroSitePrincipal(),
                                                                OOT_AnnulerSiErreur);
    IPtr<IServiceTrajetSite> trajets = ServiceDeListe<IServiceTrajetSite>(liste);
    // Both lists are built before the loop body first runs. For site 3, the time from 3 to 1 is in
    // the first list and the time from 1 to 3 in the second.
    for (const TCardinalDynArray& t : {FBaseXiDRV->FTrajetSite->NumerosArticlesDeSiteANumero(ANumeroSite),
                                       FBaseXiDRV->FTrajetSite->NumerosArticlesDeSiteBNumero(ANumeroSite)})
      if (!t.empty()) trajets->SupprimerTableau(t, OOT_AnnulerSiErreur);
    // Destroyed last, once courses, rooms and travel times no longer refer to it.
    table->DetruireCS(ANumeroSite);
  });
}

void TServiceSite::ModifierNom(uint32_t ANumeroSite, const std::string& ANom) {
  ModifierStandard(ANumeroSite, [&](TypeSite& s) { s.Nom = ANom; });
}

void TServiceSite::ModifierCouleur(uint32_t ANumeroSite, TColor ACouleur) {
  ModifierStandard(ANumeroSite, [&](TypeSite& s) { s.Couleur = ACouleur; });
}

void TServiceSite::ModifierGenreActivation(TypeGenreActivation AGenreActivation) {
  Produit(*FBaseXiDRV).FParametresSite->SetGenreActivation(AGenreActivation);
}

void TServiceSite::ModifierActivationPause(uint32_t ANumeroPause, bool AActivation) {
  TParametresSite* parametres = Produit(*FBaseXiDRV).FParametresSite;
  // Pauses are numbered from 1 to 3; another number, such as 0 or 4, changes nothing and raises no
  // error.
  switch (ANumeroPause) {
    case 1: parametres->SetPause1Activation(AActivation); break;
    case 2: parametres->SetPause2Activation(AActivation); break;
    case 3: parametres->SetPause3Activation(AActivation); break;
    default: break;
  }
}

void TServiceSite::ModifierPositionPause(uint32_t ANumeroPause, uint32_t APosition) {
  TParametresSite* parametres = Produit(*FBaseXiDRV).FParametresSite;
  // Uses the same numbering as the activation. Only the position is set here; switching the pause
  // on is a separate call.
  switch (ANumeroPause) {
    case 1: parametres->SetPause1Position(APosition); break;
    case 2: parametres->SetPause2Position(APosition); break;
    case 3: parametres->SetPause3Position(APosition); break;
    default: break;
  }
}

void TServiceSite::ModifierMaxChangementsProfs(uint32_t AMaxChangement) {
  Produit(*FBaseXiDRV).FParametresSite->SetMaxChangementsProfs(AMaxChangement);
}

void TServiceSite::ModifierMaxChangementsEleves(uint32_t AMaxChangement) {
  Produit(*FBaseXiDRV).FParametresSite->SetMaxChangementsEleves(AMaxChangement);
}

// --- the travel times --------------------------------------------------------------------------------------

void TServiceTrajetSite::CreerSurModele(TypeTrajetSite& ATrajetSite, uint32_t& ANumeroCree) {
  ANumeroCree = CreerSurModeleStandard(ATrajetSite);
}

void TServiceTrajetSite::Creer(uint32_t ANumeroSiteA, uint32_t ANumeroSiteB, double ADureeTrajet,
                               uint32_t& ANumeroCree) {
  // The pair is ordered, so the way back needs a record of its own. The duration is in days: 15
  // minutes is 15/1440, about 0.0104.
  ANumeroCree = CreerStandard([&](TypeTrajetSite& t) {
    t.NumeroSiteA = ANumeroSiteA;
    t.NumeroSiteB = ANumeroSiteB;
    t.DureeTrajet = TypeDuree{ADureeTrajet};
  });
}

void TServiceTrajetSite::Supprimer(uint32_t ANumeroTrajetSite) { SupprimerStandard(ANumeroTrajetSite); }

void TServiceTrajetSite::ModifierDureeTrajet(uint32_t ANumeroTrajetSite, double ADureeTrajet) {
  ModifierStandard(ANumeroTrajetSite, [&](TypeTrajetSite& t) { t.DureeTrajet = TypeDuree{ADureeTrajet}; });
}

void TServiceTrajetSite::CreerTrajetsDuSite(uint32_t ANumeroSite) {
  TXi::VerifierReference(FBaseXiDRV->FSite, ANumeroSite, false);
  for (uint32_t autre : FBaseXiDRV->FSite->NumerosArticles()) {
    if (autre == ANumeroSite) continue;
    // One transaction per pair means both directions exist or neither does. For site 2 among 1, 2
    // and 3, the first pair is 1 to 2 and 2 to 1, the next 3 to 2 and 2 to 3.
    EnTransaction(CreerTransaction(false), [&] {
      uint32_t numero = 0;
      Creer(autre, ANumeroSite, 0, numero);
      Creer(ANumeroSite, autre, 0, numero);
    });
  }
}

// A pair the table already holds is refused and skipped.
void TServiceTrajetSite::CreerTrajetsDesSitesExistants() {
  const TCardinalDynArray sites = EnTableau(FBaseXiDRV->FSite->NumerosArticles());
  for (uint32_t a : sites)
    for (uint32_t b : sites) {
      // Three sites give nine combinations, of which six remain once a site paired with itself is
      // left out.
      if (a == b) continue;
      // The try sits inside the inner loop, so a refused pair costs only itself and the walk goes
      // on.
      try {
        uint32_t numero = 0;
        Creer(a, b, 0, numero);
      } catch (const std::exception&) {
      }
    }
}

}  // namespace nv
