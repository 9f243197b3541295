// Towns and departments found or created for the imports (aides_imports.h).
#include <string>

#include "core/chaines.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_ville.h"
#include "net/services/aides_imports.h"
#include "net/services/appels_services_declares.h"
#include "storage/shared/net_table_drv_geographie.h"

namespace nv {

namespace {

TBaseXiDrv& BaseDrv() { return BaseXiDrvDeNumero(RangBaseCourante()); }

// Puts the towns table on a number when the scope ends, whatever the way out.
class TPositionnementVille {
 public:
  TPositionnementVille(TXiVille& AVilles, const uint32_t& ANumero) : FVilles(AVilles), FNumero(ANumero) {}
  ~TPositionnementVille() {
    try {
      FVilles.AccederParNumero(FNumero);
    } catch (...) {
    }
  }
  TPositionnementVille(const TPositionnementVille&) = delete;
  TPositionnementVille& operator=(const TPositionnementVille&) = delete;

 private:
  TXiVille& FVilles;
  const uint32_t& FNumero;
};

}  // namespace

bool TrouverOuCreerVille(const TypeChaineCourte30& ALibelle, const TypeChaineCourte3& ACodeDepartement) {
  TBaseXiDrv& base = BaseDrv();
  const std::string libelle(Rogner(ALibelle.VersChaine()));
  const std::string code(Rogner(ACodeDepartement.VersChaine()));
  uint32_t numeroDepartement = base.FDepartement->NumeroArticleDeCode(ACodeDepartement);
  if (numeroDepartement == 0 && !code.empty() && !libelle.empty()) {
    // The department comes with an empty label; a refusal leaves the town without department.
    try {
      ServiceCourant<IServiceDepartement, TBaseXiDrv>()->Creer(code, std::string(), numeroDepartement);
    } catch (...) {
    }
  }
  uint32_t numeroVille = base.FVille->NumeroArticleDeLibelleEtDepartement(libelle, numeroDepartement);
  TPositionnementVille positionnement(*base.FVille, numeroVille);
  if (!libelle.empty() && base.FVille->Existe(numeroVille)) return true;
  if (libelle.empty()) return false;
  // Without any code the only town of that label is taken, whatever its department.
  numeroVille = base.FVille->NumeroVilleUniqueDeLibelle(TypeChaineCourte30(libelle), false);
  if (ACodeDepartement.VersChaine().empty() && base.FVille->Existe(numeroVille)) return true;
  // The only town of that label without department adopts the department.
  numeroVille = base.FVille->NumeroVilleUniqueDeLibelle(TypeChaineCourte30(libelle), true);
  if (base.FVille->Existe(numeroVille) && ModifierDepartementViaServiceVille(numeroVille, numeroDepartement))
    return true;
  try {
    ServiceCourant<IServiceVille, TBaseXiDrv>()->Creer(libelle, numeroDepartement, numeroVille);
    return true;
  } catch (...) {
    return false;
  }
}

uint32_t TrouverOuCreerNumeroVille(const TypeChaineCourte30& ALibelle, const TypeChaineCourte3& ACodeDepartement) {
  if (ALibelle.VersChaine().empty()) return 0;
  TBaseXiDrv& base = BaseDrv();
  const uint32_t numeroDepartement = base.FDepartement->NumeroArticleDeCode(ACodeDepartement);
  uint32_t numero = base.FVille->NumeroArticleDeLibelleEtDepartement(ALibelle, numeroDepartement);
  if (numero == 0) ServiceCourant<IServiceVille, TBaseXiDrv>()->Creer(ALibelle.VersChaine(), numeroDepartement, numero);
  return numero;
}

bool CreerViaServiceVille(const std::string& ALibelle, const std::string& ACodeDepartement) {
  try {
    TBaseXiDrv& base = BaseDrv();
    const uint32_t numeroDepartement = base.FDepartement->NumeroArticleDeCode(TypeChaineCourte3(ACodeDepartement));
    uint32_t numero = 0;
    ServiceCourant<IServiceVille, TBaseXiDrv>()->Creer(ALibelle, numeroDepartement, numero);
    return base.FVille->AccederParNumero(numero);
  } catch (...) {
    return false;
  }
}

bool AccederVilleDepuisLieu(const std::string& ALieu) {
  TBaseXiDrv& base = BaseDrv();
  TConvertisseurVilleDepartement convertisseur(&base);
  uint32_t numeroDepartement = 0;
  uint32_t numeroVille = 0;
  convertisseur.ConvertirDepuisLieu(ALieu, numeroDepartement, numeroVille);
  return numeroVille != 0 && base.FVille->AccederParNumero(numeroVille);
}

}  // namespace nv
