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

// The subject that AAppel(service, created number) creates, marked extracted in the local table; raises
// as the service does.
template <class F>
uint32_t CreerMatiereExtraite(F AAppel) {
  IPtr<IServiceMatiere> service = ServiceCourant<IServiceMatiere, TBaseXiDrv>();
  uint32_t numero = 0;
  AAppel(*service, numero);
  service = nullptr;
  MarquerMatiereExtraite(numero);
  return numero;
}
// The same, made current: whether it now is.
template <class F>
bool CreerMatiereExtraiteEtAcceder(F AAppel) {
  try {
    return AccederDansBaseCourante<TBaseXiDrv, &TableDeServiceMatiere>(CreerMatiereExtraite(AAppel));
  } catch (...) {
    return false;
  }
}

}  // namespace

uint32_t CreerNumeroViaServiceMatiere(const std::string& ALibelle, const std::string& ACode,
                                      uint32_t ANumeroMetaMatiere, TColor ACouleur, bool AvecSousMatieresParDefaut) {
  try {
    return CreerMatiereExtraite([&](IServiceMatiere& AService, uint32_t& ANumero) {
      AService.Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AvecSousMatieresParDefaut, ANumero);
    });
  } catch (...) {
    return 0;
  }
}
bool CreerViaServiceMatiere(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
                            TColor ACouleur, bool AvecSousMatieresParDefaut) {
  return CreerMatiereExtraiteEtAcceder([&](IServiceMatiere& AService, uint32_t& ANumero) {
    AService.Creer(ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AvecSousMatieresParDefaut, ANumero);
  });
}
bool CreerSurModeleViaServiceMatiere(TypeMatiere& AMatiere) {
  return CreerMatiereExtraiteEtAcceder(
      [&](IServiceMatiere& AService, uint32_t& ANumero) { AService.CreerSurModele(AMatiere, ANumero); });
}

}  // namespace nv
