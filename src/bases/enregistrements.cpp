// What the manifests of the shared base, of the product base and of the users base give to the layers
// below, registered at static initialisation: the assembly of each base class, the order of each level of
// its file, the rows of the local proxy lists (the shared rows' services in the shared part, the
// product's in the product part, then the server's and the external-file rows; the users base's rows
// apart, with its services) and the rights of the built services.
#include "bases/manifeste_utilisateurs.h"
#include "bases/manifeste_zyv.h"
#include "bases/services.h"

namespace nv::manifeste {

namespace {

NV_ENREGISTRER_ASSEMBLAGE(TBaseXiDrv, TAssemblageDrv);
NV_ENREGISTRER_ASSEMBLAGE(TBaseXiZYV, TAssemblageZYV);
NV_ENREGISTRER_ORDRE_FICHIER(TBaseXiDrv, Drv);
NV_ENREGISTRER_ORDRE_FICHIER(TBaseXiZYV, ZYV);
[[maybe_unused]] const bool GAssemblageUtilisateursEnregistre =
    (TAssemblagesBaseUtilisateurs::Enregistrer(&Assemblage<TAssemblageUtilisateurs>()), true);

constexpr TLigneServiceLocal LignesServices[] = {NV_MANIFESTE_DRV(NV_MF_LIGNE_COMMUNE)
                                                     NV_MANIFESTE_ZYV(NV_MF_LIGNE_PRODUIT)};
constexpr TLigneServiceLocal LignesServicesUtilisateurs[] = {NV_MANIFESTE_UTILISATEURS(NV_MF_LIGNE_UTILISATEURS)};

[[maybe_unused]] const bool GServicesEnregistres = [] {
  TLignesServicesLocaux::Enregistrer(LignesServices);
  TLignesServicesUtilisateurs::Enregistrer(LignesServicesUtilisateurs);
  NV_MANIFESTE_DRV(NV_MF_DROITS)
  NV_MANIFESTE_ZYV(NV_MF_DROITS)
  NV_MANIFESTE_UTILISATEURS(NV_MF_DROITS)
  return true;
}();

}  // namespace

}  // namespace nv::manifeste
