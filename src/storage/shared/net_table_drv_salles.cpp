// Storage of the national rooms, the sites, the rooms, the room groups and the journeys: the codecs
// made from the declarations, the main site of an older base, and the empty room and main site.
#include "storage/shared/net_table_drv_salles.h"

#include "core/chaines.h"
#include "core/textes_traduits.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

namespace {

const TChaineRessource& GNomSitePrincipal = DeclarerChaineRessource("StockageDrv_Salles", "SitePrincipal", "Principal");
constexpr TColor CouleurSitePrincipal = 12632256;  // silver, 0xC0C0C0

}  // namespace

const char* NomSitePrincipalAncien(TypePaysDistribution APays) {
  switch (APays) {
    case ITALIE: return "Principale";
    case PAYSBAS:
    case ALLEMAGNE: return "Hauptgeb.";
    case ANGLETERRE: return "Homeroom";
    default: return "Principal";
  }
}

void TReglesNetSite::SiteParDefaut(stockage::TContexteCodec&, bool ASiteParDefaut, TypeSite& AArticle) {
  if (ASiteParDefaut) AArticle.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
}

void TReglesNetSite::NomAncien(stockage::TContexteCodec&, const std::string& ANom, TypeSite& AArticle) {
  AArticle.Nom = TypeChaineCourte30(ANom);
  const std::string nom = AArticle.Nom;
  if (ComparerChainesSelonLocale(Rogner(nom), NomSitePrincipalAncien(PaysDistributionCourant()),
                                 TypeComparaisonLocale::IgnorerCasse) == 0)
    AArticle.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
}

uint32_t TGestionnaireArticlesInitiauxSalle::TrouverOuCreerSalle(bool AChercherSeulement, const std::string& ANom) {
  TXiSalle* salles = FBaseXiDrv->FSalle;
  if (!salles) return 0;
  TLignePredefinie ligne;
  ligne.Nom = "SALLE (" + ANom + ")";
  ligne.ParLibelle = [&] { return salles->NumeroArticleDeNom(ANom); };
  ligne.Creer = [&] {
    IPtr<IServiceSalle> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(ANom, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxSalle::GererArticleVide(bool AChercherSeulement) {
  TXiSalle* salles = FBaseXiDrv->FSalle;
  if (!salles) return;
  salles->SetNumeroArticleVide(TrouverOuCreerSalle(AChercherSeulement, std::string()));
}

uint32_t TGestionnaireArticlesInitiauxSite::TrouverOuCreerSitePrincipal(bool AChercherSeulement) {
  TXiSite* sites = FBaseXiDrv->FSite;
  if (!sites) return 0;
  using O = TypeOrigineCreationSite;
  TLignePredefinie ligne;
  ligne.Nom = "SITE (site principal)";
  ligne.ParOrigine = [&] { return sites->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCS_Pre_Principal); };
  ligne.Creer = [&] {
    TypeSite modele;
    sites->InitialiserArticle(modele);
    modele.OrigineCreation = O::OCS_Pre_Principal;
    modele.Nom = TypeChaineCourte30(ChargerChaineRessource(GNomSitePrincipal));
    modele.Couleur = CouleurSitePrincipal;
    IPtr<IServiceSite> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->CreerSurModele(modele, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

void TGestionnaireArticlesInitiauxSite::GererArticlesPreExistants(bool AChercherSeulement) {
  TXiSite* sites = FBaseXiDrv->FSite;
  if (!sites) return;
  sites->SetNumeroSitePrincipal(TrouverOuCreerSitePrincipal(AChercherSeulement));
}

NV_STOCKAGE_DEFINITIONS(SalleGEP)
NV_STOCKAGE_DEFINITIONS(Site)
NV_STOCKAGE_DEFINITIONS(Salle)
NV_STOCKAGE_DEFINITIONS(RelationSalles)
NV_STOCKAGE_DEFINITIONS(TrajetSite)

}  // namespace nv
