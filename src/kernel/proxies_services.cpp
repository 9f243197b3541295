// Service proxies, their lists, the program-wide list, and the reading of proxies from outside input.
#include "kernel/proxies_services.h"

#include <utility>

#include "core/conversion_dynamique.h"
#include "core/meta_info.h"

namespace nv {

namespace {

// Keeps service proxies by GUID, finds them locally or through a list's network identity, and
// rebuilds them from a stream. A remote call names a list and a service: `AccederListeProxies`
// resolves the first, `GetProxy` the second, and unknown ones raise `EServiceInvocable`.
// `LireProxyServiceInvocable` checks the class read before it creates the object, then lets
// `DeserialiserTout` fill it. The program-wide list is shared state without a lock, built at the
// first request and registered then for finalisation.
TListeProxiesExecutable* GListeProxiesExecutable = nullptr;  // created on first use, freed by Finaliser

[[noreturn]] void ServiceNonRecense(const TGUID& AService) {
  throw EServiceInvocable(FormaterMessage(MsgServiceNonRecense, {AService.ToString()}));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TProxyServiceInvocable

TProxyServiceInvocable::TProxyServiceInvocable(bool) : TObjetSerialisable(true) {}

bool TProxyServiceInvocable::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IProxyServiceInvocable, ISerialisationTraceInfoInvocation>(this, iid, obj) ||
         TObjetSerialisable::ObtenirInterface(iid, obj);
}

// The base part comes first and the GUID last, the order in which `DeserialiserTout` reads them.
// The implementing object, invoker and visibility are not written, so a proxy read back needs them
// set again in its process.
void TProxyServiceInvocable::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->WriteGUID(FService);
}

void TProxyServiceInvocable::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  // The collector would free the proxy under the references that keep it alive.
  if (EstTemporaire()) SetEstTemporaire(false);
  TGUID service;
  // A negative result means the GUID could not be read; the proxy then keeps the service it had
  // instead of taking a half-read value.
  if (AFormatter->ReadGUID(service) >= 0) FService = service;
}

void TProxyServiceInvocable::TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation) {
  AFormatter->WriteStartingBlock(BlocTraceClasse);
  AFormatter->WriteString(ClassName());
  AFormatter->WriteEndingBlock();
  AFormatter->WriteStartingBlock(BlocTraceService);
  AFormatter->WriteGUID(FService);
  AFormatter->WriteEndingBlock();
}

void TProxyServiceInvocable::InvoquerService(int32_t AIndiceMethode, int32_t AAutorisationsSpeciales, TStream& AFlux) {
  if (!FInvocateur) throw EServiceInvocable(FormaterMessage(MsgSansInvocateur, {FService.ToString()}));
  // The invoker may drop the proxy's last reference while it carries the call.
  IPtr<IInvocateurService> invocateur = FInvocateur;
  // Both local references last until the call returns, so replacing the invoker or removing the
  // proxy from its list during the call destroys neither of them too early.
  IPtr<IProxyServiceInvocable> garde(this);
  invocateur->InvoquerService(FService, AIndiceMethode, AAutorisationsSpeciales, AFlux);
}

// ---------------------------------------------------------------------------------------------------
// TListeProxiesServicesInvocables

TListeProxiesServicesInvocables::~TListeProxiesServicesInvocables() { Vider(); }

bool TListeProxiesServicesInvocables::ProxyRecense(const TGUID& AService) { return FProxies.contains(AService); }

// The caller receives its own reference, so the proxy stays valid even if the list drops it
// afterwards.
IPtr<IProxyServiceInvocable> TListeProxiesServicesInvocables::GetProxy(const TGUID& AService) {
  auto it = FProxies.find(AService);
  if (it == FProxies.end()) ServiceNonRecense(AService);
  return it->second;
}

void TListeProxiesServicesInvocables::SetProxy(const TGUID& AService, const IPtr<IProxyServiceInvocable>& AProxy) {
  // The proxy replaced or removed is released once the map no longer holds it.
  IPtr<IProxyServiceInvocable> ancien;
  // One lookup serves the three cases: add when absent, replace when present, remove when the
  // proxy given is nil. Removing an absent service changes nothing.
  auto it = FProxies.find(AService);
  if (AProxy) {
    if (it == FProxies.end()) {
      FProxies.emplace(AService, AProxy);
    } else {
      ancien = std::exchange(it->second, AProxy);
    }
  } else if (it != FProxies.end()) {
    // The reference is moved out before the erase, so erasing the entry destroys an empty pointer
    // and the release waits for the end of the method.
    ancien = std::move(it->second);
    FProxies.erase(it);
  }
}

void TListeProxiesServicesInvocables::ServiceDuProxy(const TGUID& AService, IPtr<IInterface>& AServiceImpl) {
  IPtr<IProxyServiceInvocable> proxy = GetProxy(AService);
  IPtr<IInterface> impl = proxy->GetServiceImpl();
  // A proxy without an implementing object stands in for the service itself, so the caller gets a
  // non-nil interface in both cases.
  AServiceImpl = impl ? impl : IPtr<IInterface>(static_cast<IInterface*>(proxy.get()));
}

void TListeProxiesServicesInvocables::Vider() {
  std::map<TGUID, IPtr<IProxyServiceInvocable>> proxies;
  // The references die with the local map at the end of the method. A proxy that calls back into
  // the list while being released works on the empty member map, not on the one being destroyed.
  proxies.swap(FProxies);
}

TypeTableauProxies TListeProxiesServicesInvocables::TableauProxies(uint32_t ATypeDeClient) {
  TypeTableauProxies resultat;
  resultat.reserve(FProxies.size());
  // One common bit is enough: a mask of 6 is kept for client type 2 (6 & 2 = 2) and left out for
  // type 1 (6 & 1 = 0). A client type of 0 gives an empty array. The result follows the GUID order
  // of the map.
  for (const auto& [service, proxy] : FProxies)
    if ((proxy->GetVisibilite() & ATypeDeClient) != 0) resultat.push_back(proxy);
  resultat.shrink_to_fit();
  return resultat;
}

// ---------------------------------------------------------------------------------------------------
// The program-wide list

TListeProxiesExecutable* TSingletonProxiesServicesInvocables::Liste() {
  if (!GListeProxiesExecutable) {
    GListeProxiesExecutable = Creer<TListeProxiesExecutable>();
    // Registered only when the list is created, so a program that never asks for the list has
    // nothing to finalise here.
    TClasseFinalisable::AjouterClasse<TSingletonProxiesServicesInvocables>();
  }
  return GListeProxiesExecutable;
}

void TSingletonProxiesServicesInvocables::Finaliser() { Liberer(GListeProxiesExecutable); }

TListeProxiesExecutable* ListeProxiesExecutable() { return TSingletonProxiesServicesInvocables::Liste(); }

// ---------------------------------------------------------------------------------------------------
// Reaching a list by its network identity

TListeProxiesServicesInvocables* AccederListeProxies(const TGUID& AIdentifiant) {
  TObject* objet = TGestionnaireIdentificationReseau::AccederObjetReseau(AIdentifiant);
  if (!objet) throw EServiceInvocable(FormaterMessage(MsgListeProxiesIntrouvable, {AIdentifiant.ToString()}));
  // Derived lists pass this test too, the program-wide one included. The pointer returned carries
  // no ownership.
  auto* liste = ConversionDynamique<TListeProxiesServicesInvocables>(objet);
  if (!liste)
    throw EServiceInvocable(FormaterMessage(MsgPasUneListeProxies, {AIdentifiant.ToString(), objet->ClassName()}));
  return liste;
}

IPtr<IProxyServiceInvocable> ProxyDeListeReseau(const TGUID& AListe, const TGUID& AService) {
  return AccederListeProxies(AListe)->GetProxy(AService);
}

// ---------------------------------------------------------------------------------------------------
// Reading a proxy from outside input

IPtr<TProxyServiceInvocable> LireProxyServiceInvocable(IFormatter* AFormatter) {
  TLectureAvecExceptions avecExceptions(AFormatter);
  IPtr<TProxyServiceInvocable> proxy;
  {
    // The meta-information lock covers the name lookup, the class test and the creation. It is
    // released at the end of this block, before the proxy's content is read.
    TVerrouMetaInfo verrou;
    std::string nom;
    IPtr<IMetaInfo> metaInfo = LireNomClasse(AFormatter, nom);
    if (!metaInfo) return nullptr;
    IPtr<IMetaInfoClasse> metaInfoClasse = Supports<IMetaInfoClasse>(metaInfo);
    IPtr<IInstanciateur> instanciateur;
    // The instantiator is fetched only for a class that inherits from the proxy base. For another
    // class it stays nil, no constructor runs, and the error below is raised with the name read.
    if (metaInfoClasse && metaInfoClasse->GetClasse().HeriteDe(TProxyServiceInvocable::ClasseStatique()))
      instanciateur = Supports<IInstanciateur>(metaInfo);
    TObject* objet = instanciateur ? instanciateur->Instancier() : nullptr;
    proxy = ConversionDynamique<TProxyServiceInvocable>(objet);
    if (!proxy) {
      // The object exists here only if it was created and then failed the conversion; no reference
      // holds it, so it is freed by hand.
      if (objet) objet->Free();
      throw EFormatterError(FormaterMessage(MsgPasUnProxyService, {nom}));
    }
  }
  // On failure the proxy dies with its last reference.
  TFSComplet::ClasseFormat()->DeserialiserObjet(proxy.get(), AFormatter);
  return proxy;
}

}  // namespace nv

NV_SERIALISABLE(nv::TListeProxiesServicesInvocables)
NV_SERIALISABLE(nv::TListeProxiesExecutable)
NV_SERIALISABLE(nv::TProxyServiceInvocable)
