// What the shared-table service benchmarks share: a shared base of rank 0 with no file whose tables of
// the instantiators given are stored (this product's version 16: the calls' records and partial results
// name their tables by their stored names), the shared part of the local proxy lists on its own list as
// the server builds it, and every right granted to the calls while it lives (`nv_bench::TDroitsAccordes`).
// `Client<I>()`: a calling-side proxy read from the serving proxy's description, whose calls are handed to
// the list through one stream in the base's context (a client and its server in one process);
// `Service<I>()`: the server's own service, called directly.
//
// Ownership: owns the base, the network base and the list; the clients and services a benchmark holds go
// before it. Header only; one thread.
#pragma once

#include <vector>

#include "core/binary_formatter.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/serialisation.h"
#include "core/type_version.h"
#include "droits_accordes_bench.h"
#include "invocateur_local_bench.h"
#include "kernel/controle_base.h"
#include "model/shared/base_xi_drv.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_services_locaux.h"
#include "storage/shared/net_base_tables.h"

namespace nv_bench {

class TBasePartageeBanc {
 public:
  explicit TBasePartageeBanc(std::vector<nv::TNetBaseTables::TInstanciation> AInstanciations) {
    nv::DeclarerProxiesGeneriques();
    nv::DeclarerExceptionsServices();
    nv::DeclarerResultats();
    Base = nv::Creer<nv::TBaseXiDrv>(0);
    NetBase = nv::Creer<nv::TNetBaseTables>(0, Base, nv::TypeEtatsBase{}, &nv::TBinaryFormatter::ClasseStatique(),
                                            std::move(AInstanciations), &nv::TNetControleBase::CreateControleBase);
    NetBase->SetBaseXi(Base);
    nv::TypeVersion version;
    nv::ViderVersion(version);
    nv::StringEnNomApplication(version, "ZYV");
    version.NoVersion = 16;
    NetBase->DefinirVersionEcriture(version);
    NetBase->SetProduitLu(nv::PNV_ZYV);
    NetBase->SetVersion(version, true);
    Liste.reset(nv::Creer<nv::TProxiesServicesLocauxDrv>(Base, NetBase));
    nv::TSingletonDictionnaireExtensions::AjouterExtension(nv::IDroitsAppelService::IID,
                                                           static_cast<nv::IDroitsAppelService*>(&Droits));
  }
  ~TBasePartageeBanc() {
    nv::TSingletonDictionnaireExtensions::SupprimerExtension(nv::IDroitsAppelService::IID);
    Liste.reset();
    nv::Liberer(NetBase);
    nv::Liberer(Base);
  }
  TBasePartageeBanc(const TBasePartageeBanc&) = delete;
  TBasePartageeBanc& operator=(const TBasePartageeBanc&) = delete;

  template <class I>
  nv::IPtr<I> Client() {
    using namespace nv;
    IContexteSerialisation* contexte = NetBase->ContexteSerialisation();
    TMemoryStream description;
    IPtr<IBinaryFormatter> ecriture(Creer<TBinaryFormatter>(nullptr, true, &description, false));
    ecriture->SerialiserObjet(ConversionDynamique<TObject>(Liste->GetProxy(I::IID).get()), TFSComplet::ClasseFormat());
    description.Seek(0, soBeginning);
    IPtr<IBinaryFormatter> lecture(Creer<TBinaryFormatter>(nullptr, true, &description, false));
    lecture->SetContexte(contexte);
    IPtr<TProxyServiceInvocable> proxy = LireProxyServiceInvocable(lecture.get());
    proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurLocalBanc>(Liste.get(), contexte)));
    return As<I>(proxy.get());
  }
  template <class I>
  nv::IPtr<I> Service() {
    nv::IPtr<I> service;
    nv::GetService(Liste.get(), service);
    return service;
  }

  nv::TBaseXiDrv* Base = nullptr;
  nv::TNetBaseTables* NetBase = nullptr;
  nv::UniqueObjet<nv::TProxiesServicesLocauxDrv> Liste;
  TDroitsAccordes Droits;
};

}  // namespace nv_bench
