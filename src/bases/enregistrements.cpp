// What the manifests of the shared base and of the product base give to the layers below, registered at
// static initialisation: the assembly of each base class, the order of each level of its file, the rows
// of the local proxy lists (the shared rows' services in the shared part, the product's in the product
// part, then the server's and the external-file rows) and the rights of the built services.
#include "bases/manifeste_zyv.h"
#include "bases/services.h"

namespace nv::manifeste {

namespace {

NV_ENREGISTRER_ASSEMBLAGE(TBaseXiDrv, TAssemblageDrv);
NV_ENREGISTRER_ASSEMBLAGE(TBaseXiZYV, TAssemblageZYV);
NV_ENREGISTRER_ORDRE_FICHIER(TBaseXiDrv, Drv);
NV_ENREGISTRER_ORDRE_FICHIER(TBaseXiZYV, ZYV);

constexpr TLigneServiceLocal LignesServices[] = {NV_MANIFESTE_DRV(NV_MF_LIGNE_COMMUNE)
                                                     NV_MANIFESTE_ZYV(NV_MF_LIGNE_PRODUIT)};

[[maybe_unused]] const bool GServicesEnregistres = [] {
  TLignesServicesLocaux::Enregistrer(LignesServices);
  NV_MANIFESTE_DRV(NV_MF_DROITS)
  NV_MANIFESTE_ZYV(NV_MF_DROITS)
  return true;
}();

}  // namespace

}  // namespace nv::manifeste
