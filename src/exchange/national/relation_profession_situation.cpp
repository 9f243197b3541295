// The profession-situation link routines over the current base's table and its service.
#include "exchange/national/relation_profession_situation.h"

#include "kernel/liste_net_bases.h"
#include "kernel/xi_courant.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "net/services/appels_services.h"

namespace nv {

void GetServiceRelationProfessionSituation(TListeProxiesServicesInvocables* AListe,
                                           IPtr<IServiceRelationProfessionSituation>& AService) {
  // Cleared first, so that a null list leaves a null proxy and the caller has one thing to test.
  AService = nullptr;
  if (AListe) GetService(AListe, AService);
}

bool ChercherRelationProfessionSituation(uint32_t ANumeroProfession, uint32_t ANumeroSituation) {
  TXiRelationProfessionSituation& liens = *BaseXiDrvDeNumero(RangBaseCourante()).FRelationProfessionSituation;
  TypeRelationProfessionSituation& fenetre = liens.ArticleCourant();
  // The current article's own fields serve as the search key, so both must be set before the
  // search, and what the table had as current article is overwritten.
  fenetre.NumeroProfession = ANumeroProfession;
  fenetre.NumeroSituation = ANumeroSituation;
  liens.ChercherCourant(liens.FIndexParProfessionEtSituation);
  return ResultatXiCourant() == 1;
}

bool AppelServiceRelationProfessionSituation_Creer(uint32_t ANumeroProfession, uint32_t ANumeroSituation) {
  try {
    TBaseXiDrv& base = BaseXiDrvDeNumero(RangBaseCourante());
    IPtr<IServiceRelationProfessionSituation> service;
    GetServiceRelationProfessionSituation(base.ListeProxies(), service);
    if (!service) return false;
    uint32_t numeroCree = 0;
    // The service takes the situation first and the profession second, the reverse of this
    // routine's parameters; both are uint32_t, so a swap would compile.
    const IPtr<IResultat> resultat = service->Creer(ANumeroSituation, ANumeroProfession, numeroCree);
    if (resultat && resultat->GetEstUneErreur()) return false;
    // Without an error result, a null one included, the table has the last word: the number given
    // back must exist in the current base.
    return base.FRelationProfessionSituation->Existe(numeroCree);
  } catch (...) {
    // A failure of the service layer or no base at the current rank: the caller warns.
    return false;
  }
}

}  // namespace nv
