// The bodies of the wrappers of the shared-table services, and those written by hand.
#include "model/shared/base_xi_drv.h"
#include "net/services/appels_services_declares.h"
#include "net/services/internal/appels_services_corps.h"

namespace nv {

NV_TABLES_APPELS_DRV(NV_AS_DEFINIR_TABLE)
NV_APPELS_SERVICES_DRV(NV_AS_DEFINIR)

namespace {

// The lines the wrappers written by hand call once their arguments are converted.
using LCreerStatutEleve = NV_AS_LIGNE(Drv, StatutEleve, Creer, Creer, Cree, Simple);
using LModifierLibelleLongStatutEleve = NV_AS_LIGNE(Drv, StatutEleve, ModifierLibelleLong, ModifierLibelleLong, Appel,
                                                    Simple);
using LModifierLibelleCourtStatutEleve = NV_AS_LIGNE(Drv, StatutEleve, ModifierLibelleCourt, ModifierLibelleCourt,
                                                     Appel, Simple);
using LModifierCodeSconetStatutEleve = NV_AS_LIGNE(Drv, StatutEleve, ModifierCodeSconet, ModifierCodeSconet, Appel,
                                                   Simple);

}  // namespace

template struct TEnveloppe<LCreerStatutEleve>;
template struct TEnveloppe<LModifierLibelleLongStatutEleve>;
template struct TEnveloppe<LModifierLibelleCourtStatutEleve>;
template struct TEnveloppe<LModifierCodeSconetStatutEleve>;

bool CreerViaServiceStatutEleve(const TypeChaineCourte40& ALibelleLong) {
  return TEnveloppe<LCreerStatutEleve>{}(ALibelleLong.VersChaine());
}
bool ModifierLibelleLongViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte40& ALibelleLong) {
  return TEnveloppe<LModifierLibelleLongStatutEleve>{}(ANumeroStatutEleve, ALibelleLong.VersChaine());
}
bool ModifierLibelleLongViaServiceStatutEleveCourant(const TypeChaineCourte40& ALibelleLong) {
  return ModifierLibelleLongViaServiceStatutEleve(
      NumArticleCourantDansBaseCourante<TBaseXiDrv, &TableDeServiceStatutEleve>(), ALibelleLong);
}
bool ModifierLibelleCourtViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte10& ALibelleCourt) {
  return TEnveloppe<LModifierLibelleCourtStatutEleve>{}(ANumeroStatutEleve, ALibelleCourt.VersChaine());
}
bool ModifierCodeSconetViaServiceStatutEleve(uint32_t ANumeroStatutEleve, const TypeChaineCourte2& ACodeSconet) {
  return TEnveloppe<LModifierCodeSconetStatutEleve>{}(ANumeroStatutEleve, ACodeSconet.VersChaine());
}

namespace {

TXiCourant* TableMatieres(TBaseXiDrv& ABase) { return ABase.FMatiere; }

// The subject created, marked extracted in the local table; raises as the service does.
uint32_t CreerMatiereExtraite(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
                              TColor ACouleur, bool AvecSousMatieresParDefaut) {
  IPtr<IServiceMatiere> service = ServiceCourant<IServiceMatiere, TBaseXiDrv>();
  uint32_t numero = 0;
  service->Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AvecSousMatieresParDefaut, numero);
  service = nullptr;
  MarquerMatiereExtraite(numero);
  return numero;
}

}  // namespace

uint32_t CreerNumeroViaServiceMatiere(const std::string& ALibelle, const std::string& ACode,
                                      uint32_t ANumeroMetaMatiere, TColor ACouleur, bool AvecSousMatieresParDefaut) {
  try {
    return CreerMatiereExtraite(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AvecSousMatieresParDefaut);
  } catch (...) {
    return 0;
  }
}
bool CreerViaServiceMatiere(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
                            TColor ACouleur, bool AvecSousMatieresParDefaut) {
  try {
    const uint32_t numero =
        CreerMatiereExtraite(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AvecSousMatieresParDefaut);
    return AccederDansBaseCourante<TBaseXiDrv, &TableMatieres>(numero);
  } catch (...) {
    return false;
  }
}

}  // namespace nv
