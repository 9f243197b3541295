// Storage of the external files: the codecs made from the declaration, the configuration reset, the
// pending files and the shared base's class.
#include "storage/shared/net_table_cp_fichier_externe.h"

#include "core/conversion_dynamique.h"
#include "core/type_version.h"
#include "kernel/base_xi.h"
#include "kernel/net_base.h"
#include "kernel/proxies_services.h"
#include "model/shared/service_cp_fichier_externe.h"

namespace nv {

// Ties the stored table of external files to what surrounds it: the folder configuration named
// after the base, and the service that keeps pending files. After a read the configuration is
// reset, then the service may restore its pending files; after a write the reset depends on the
// save being under another name, and the service may empty its folder. A missing table, base or
// service makes the step concerned do nothing.
NV_STOCKAGE_DEFINITIONS(FichierExterne)

namespace {

// The external-file service of the in-memory base, nil when its proxy list does not register it.
IPtr<IServiceFichierExterne> ServiceFichierExterne(TNetXi& ANetXi) {
  TBaseXi* base = ANetXi.BaseXi();
  TListeProxiesServicesInvocables* liste = base ? base->ListeProxies() : nullptr;
  // Registration is tested before GetService, so a base without this service gives nil, which both
  // callers take as nothing to do.
  if (!liste || !liste->ProxyRecense(IServiceFichierExterne::IID)) return nullptr;
  IPtr<IServiceFichierExterne> service;
  GetService(liste, service);
  return service;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TSuiviFichiersExternes

void TSuiviFichiersExternes::ReinitialiserConfiguration(TNetXi& ANetXi) {
  auto* table = ConversionDynamique<TXiFichierExterne>(ANetXi.XiObj());
  if (table && ANetXi.NetBase()) table->ResetConfiguration(ANetXi.NetBase()->GetNomBase());
}

void TSuiviFichiersExternes::ApresLecture(TNetXi& ANetXi) {
  // Done before the early returns: a base loaded from a stream or written by another version needs
  // its folders as well.
  ReinitialiserConfiguration(ANetXi);
  TNetBase* base = ANetXi.NetBase();
  if (!base || base->EstDansEtat(ebEnChargementDepuisStream)) return;
  if (!VersionsEgales(base->GetVersionLue(), base->GetVersionEcriture(), 3)) return;
  if (IPtr<IServiceFichierExterne> service = ServiceFichierExterne(ANetXi)) service->RestaurerSauvegardesTransaction();
}

void TSuiviFichiersExternes::ApresEcriture(TNetXi& ANetXi) {
  TNetBase* base = ANetXi.NetBase();
  if (!base) return;
  // Placed before the copy test, so that a copy saved under another name still gets the folders of
  // its new name.
  if (base->EstDansEtat(ebEnEnregistrerSous)) ReinitialiserConfiguration(ANetXi);
  if (base->EstDansEtat(ebCopieNonProprietaire)) return;
  if (IPtr<IServiceFichierExterne> service = ServiceFichierExterne(ANetXi)) service->ViderSauvegardesTransaction();
}

// ---------------------------------------------------------------------------------------------------
// TNetFichiersExternesDRV

TNetXi* TNetFichiersExternesDRV::Creer(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi,
                                       const std::string& ANomTable) {
  return nv::Creer<TNetFichiersExternesDRV>(ANetBase, ABaseXi, AXi, ANomTable);
}

void TNetFichiersExternesDRV::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  TNetFichierExterne::InitialiserInfosArticle(AInfos);
  TNetBase* base = NetBase();
  if (!base) return;
  switch (base->ProduitLu()) {
    // The limit itself has markers: 16.0.0 gives true, 15.9.9 false. A wrong answer would make the
    // reader take marker bytes for article data, or the reverse.
    case PNV_ZYV: AInfos.GestionCanaryArticle = !VersionInferieureA(base->GetVersion(), 16, 0, 0, 0, 3); break;
    case PNV_TAMBRIX: AInfos.GestionCanaryArticle = !VersionInferieureA(base->GetVersion(), 11, 0, 0, 0, 3); break;
    default: AInfos.GestionCanaryArticle = false; break;
  }
}

bool TNetFichiersExternesDRV::CheminRacinePourGenre(uint32_t AGenre, std::string& APathRepertoire) {
  // Cleared first, so a refused kind leaves no earlier path behind. A valid kind without a table
  // also gives true with an empty path.
  APathRepertoire.clear();
  if (AGenre < 1 || AGenre > 3) return false;
  if (TXiFichierExterne* table = TableFichierExterne()) APathRepertoire = table->GetRepertoireRacinePourGenre(AGenre);
  return true;
}

// ---------------------------------------------------------------------------------------------------
// TInstanciateurFichierExterneDRV

TNetXi* TInstanciateurFichierExterneDRV::Instancier(TNetBaseMonoFichier* ABase) {
  if (!ABase) return nullptr;
  return ABase->AjouterNetXiMF(&TNetFichiersExternesDRV::Creer, TXiFichierExterne::ClasseStatique(),
                               TCodecsNetFichierExterne::NomStocke);
}

}  // namespace nv
