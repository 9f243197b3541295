// What the tests of the shared-table services share: a product base made current with the shared part
// of its local proxy lists built from the registration table (`TServicesPartagesEssai`); the same list
// over a shared base whose tables are stored (`TServicesPartagesStockes`), as a client's calls
// need: the serialisers of record numbers and records, and the partial results, name their tables by
// their stored names; a client's view of a service through a calling-side proxy read from the serving
// proxy's description and looped back to the list (`Client<I>`, reading with the context of a network
// base when given one), and the fake rights of the request being served (net/services/support/
// droits_appel_essai.h). Threads: one.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/extensions.h"
#include "core/flux.h"
#include "core/support/aller_retour.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "net/services/droits_services.h"
#include "net/services/proxies_services_locaux.h"
#include "net/services/support/droits_appel_essai.h"
#include "net/services/support/services_essai.h"
#include "storage/shared/net_table_drv_internet.h"
#include "storage/shared/support/base_tables_communes_essai.h"

namespace nv::test {

// A calling-side proxy of the service registered under AService on AListe, looped back to it; its
// description, the calls and the replies are read in AContexte (the stored data of a network base by
// name) when given.
inline IPtr<TProxyServiceInvocable> ProxyClient(TListeProxiesServicesInvocables& AListe, const TGUID& AService,
                                                IPtr<TInvocateurBouclage>& AInvocateur,
                                                IContexteSerialisation* AContexte = nullptr) {
  DeclarerClassesServicesEssai();
  AInvocateur = IPtr<TInvocateurBouclage>(Creer<TInvocateurBouclage>(&AListe));
  AInvocateur->Contexte = IPtr<IContexteSerialisation>(AContexte);
  TMemoryStream description;
  FormatterSur(description)
      ->SerialiserObjet(ConversionDynamique<TObject>(AListe.GetProxy(AService).get()), TFSComplet::ClasseFormat());
  description.Seek(0, soBeginning);
  IPtr<IBinaryFormatter> lecture = FormatterSur(description);
  if (AContexte) lecture->SetContexte(AContexte);
  IPtr<TProxyServiceInvocable> proxy = LireProxyServiceInvocable(lecture.get());
  proxy->SetInvocateur(IPtr<IInvocateurService>(AInvocateur.get()));
  return proxy;
}
// The same proxy as the interface it serves.
template <class I>
IPtr<I> Client(TListeProxiesServicesInvocables& AListe, IPtr<TInvocateurBouclage>& AInvocateur,
               IContexteSerialisation* AContexte = nullptr) {
  return As<I>(ProxyClient(AListe, I::IID, AInvocateur, AContexte).get());
}

// A product base made current, with the shared part of the local proxy lists on its own list.
class TServicesPartagesEssai {
 public:
  TServicesPartagesEssai() : Liste(Creer<TProxiesServicesLocauxDrv>(static_cast<TBaseXi*>(B.operator->()), nullptr)) {}
  template <class I>
  IPtr<I> Service() {
    IPtr<I> service;
    GetService(Liste.get(), service);
    return service;
  }

  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxDrv> Liste;
};

// The six web tables' instantiators.
inline std::vector<TNetBaseTables::TInstanciation> TablesInternetStockees() {
  return {&TInstanciateurInternetAliment::Instancier,   &TInstanciateurInternetEnumere::Instancier,
          &TInstanciateurInternetEvenement::Instancier, &TInstanciateurInternetListeReponse::Instancier,
          &TInstanciateurInternetRepas::Instancier,     &TInstanciateurInternetRelationRepasAliment::Instancier};
}

// A shared base of rank 0 whose tables of the instantiators given (the six web tables unless told) are
// stored, with the shared part of the local proxy lists on its own list (freed before the base).
class TServicesPartagesStockes {
 public:
  explicit TServicesPartagesStockes(std::vector<TNetBaseTables::TInstanciation> ATables = TablesInternetStockees())
      : T(std::move(ATables)), B(T.BaseXi), Liste(Creer<TProxiesServicesLocauxDrv>(T.BaseXi, T.NetBase)) {}
  template <class I>
  IPtr<I> Service() {
    IPtr<I> service;
    GetService(Liste.get(), service);
    return service;
  }
  // A client of the service of I, reading in the base's context.
  template <class I>
  IPtr<I> Client(IPtr<TInvocateurBouclage>& AInvocateur) {
    return test::Client<I>(*Liste, AInvocateur, T.NetBase->ContexteSerialisation());
  }

  TStockageTables T;
  TBaseXiDrv* B;
  UniqueObjet<TProxiesServicesLocauxDrv> Liste;
};

}  // namespace nv::test
