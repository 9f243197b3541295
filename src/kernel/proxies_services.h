// Service proxies and their lists.
//
// A peer calls the methods of a service interface by the interface's GUID. Each service that this
// process offers or reaches is represented by a proxy (`TProxyServiceInvocable`), kept in a list
// keyed by service GUID (`TListeProxiesServicesInvocables`). A list is a network object: a peer names
// it by its GUID, and the receiving side finds it in the registry of network objects
// (`AccederListeProxies`) and the proxy in it (`GetProxy`). The program-wide list
// (`ListeProxiesExecutable`) has a GUID fixed in the code, the same in every process; the network
// base owns the lists of its base and empties them when it closes.
//
// A proxy travels as its class name, its temporary flag and its service GUID; the object that
// implements the service, the invoker and the visibility mask stay local. The proxy classes (generic,
// automatic, local) belong to the remote service layer, which fills `InvoquerLocalement` and
// `InvoquerADistance` and lays out the parameter streams. A proxy read from outside input goes through
// `LireProxyServiceInvocable`, which refuses any class that is not a proxy before creating anything.
//
// Ownership: a proxy counts its references and dies at its last release, whoever created it (never
// handed to the garbage collector: a temporary flag read from a stream is taken back at once). A list
// holds one reference on each of its proxies and is owned by whoever created it (the program-wide
// list by `TSingletonProxiesServicesInvocables`, freed by the finalisation sweep). A proxy holds one
// reference on its implementing object and on its invoker. Threads: the main thread; nothing here is
// locked.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/flux.h"
#include "core/guid.h"
#include "core/interface.h"
#include "core/objet_serialisable.h"
#include "kernel/objets_reseau.h"

namespace nv {

// Unknown list or service, a network object that is not a list, a call without an invoker.
NV_EXCEPTION(EServiceInvocable, Exception)

inline constexpr const char* MsgServiceNonRecense = "Service non recensé %s";
inline constexpr const char* MsgListeProxiesIntrouvable =
    "Aucune liste de proxies n'est déclarée sous l'identifiant %s";
inline constexpr const char* MsgPasUneListeProxies = "L'objet réseau %s de classe %s n'est pas une liste de proxies";
inline constexpr const char* MsgPasUnProxyService = "Un objet de classe %s a été lu à la place d'un proxy de service";
inline constexpr const char* MsgSansInvocateur = "Aucun invocateur ne porte les appels du service %s";

// The names of the trace blocks of a proxy.
inline constexpr const char* BlocTraceClasse = "Classe";
inline constexpr const char* BlocTraceService = "Service";

// The visibility mask of a new proxy: every kind of client sees it.
inline constexpr uint32_t VisibiliteTousClients = 0xFFFFFFFFu;

// Carries a call of a service to the peer (implemented by the remote service layer).
struct IInvocateurService : virtual IInterface {
  static constexpr TGUID IID = Guid("{3D8B6F21-94C7-4A0E-B5D2-7E1F0C6A9B43}");
  // AStream holds the serialised parameters of method AIndiceMethode of service AService; what the
  // peer sends back is the invoker's to lay out.
  virtual void Invoquer(const TGUID& AService, int32_t AIndiceMethode, TStream& AStream,
                        int32_t AAutorisationsSpeciales) = 0;
};

struct IProxyServiceInvocable : virtual IInterface {
  static constexpr TGUID IID = Guid("{8E42A6D3-1B5F-4C97-A0E8-6F3D2C1B7A95}");
  virtual TGUID GetService() = 0;
  virtual void SetService(const TGUID& AService) = 0;
  virtual IPtr<IInterface> GetServiceImpl() = 0;
  virtual void SetServiceImpl(const IPtr<IInterface>& AServiceImpl) = 0;
  virtual uint32_t GetVisibilite() = 0;
  virtual void SetVisibilite(uint32_t AVisibilite) = 0;
  virtual IPtr<IInvocateurService> GetInvocateur() = 0;
  virtual void SetInvocateur(const IPtr<IInvocateurService>& AInvocateur) = 0;
  // Runs method AIndiceMethode in this process: its parameters are read from AEntree, what it gives
  // back is written to ASortie (layouts of the remote service layer).
  virtual void InvoquerLocalement(int32_t AIndiceMethode, TStream& AEntree, TStream& ASortie) = 0;
};

// The base of the proxies of one service interface.
class TProxyServiceInvocable : public TObjetSerialisable,
                               public virtual IProxyServiceInvocable,
                               public virtual ISerialisationTraceInfoInvocation {
  NV_OBJET_SERIALISABLE(TProxyServiceInvocable, TObjetSerialisable)
 public:
  // Self-destroying at its last release whatever ADetacher says; visible to every kind of client.
  explicit TProxyServiceInvocable(bool ADetacher = true);

  TGUID GetService() override { return FService; }
  void SetService(const TGUID& AService) override { FService = AService; }
  IPtr<IInterface> GetServiceImpl() override { return FServiceImpl; }
  void SetServiceImpl(const IPtr<IInterface>& AServiceImpl) override { FServiceImpl = AServiceImpl; }
  uint32_t GetVisibilite() override { return FVisibilite; }
  void SetVisibilite(uint32_t AVisibilite) override { FVisibilite = AVisibilite; }
  IPtr<IInvocateurService> GetInvocateur() override { return FInvocateur; }
  void SetInvocateur(const IPtr<IInvocateurService>& AInvocateur) override { FInvocateur = AInvocateur; }

  // The temporary flag, then the service GUID.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Reads them back; a proxy is never left to the garbage collector (it counts its references).
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // A block "Classe" holding the class name, then a block "Service" holding the service GUID.
  void TracerInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The trace is write-only: nothing is read.
  void LireTraceInvocation(IFormatter*, TypeClasseFormatSerialisation) override {}

  // Serialises the call's parameters into AStream and calls Invoquer (remote service layer).
  virtual void InvoquerADistance(int32_t AIndiceMethode, TStream& AStream, int32_t AAutorisationsSpeciales) = 0;
  // Hands the call to the invoker with the service GUID; EServiceInvocable without an invoker.
  void Invoquer(int32_t AIndiceMethode, TStream& AStream, int32_t AAutorisationsSpeciales);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TGUID FService;
  IPtr<IInterface> FServiceImpl;
  uint32_t FVisibilite = VisibiliteTousClients;
  IPtr<IInvocateurService> FInvocateur;
};

using TypeTableauProxies = std::vector<IPtr<IProxyServiceInvocable>>;

// The proxies of a base or of the program, keyed by service GUID; a network object.
class TListeProxiesServicesInvocables : public TObjetReseau {
  NV_SERIALIZABLE(TListeProxiesServicesInvocables, TObjetReseau)
 public:
  // An owned list (not self-destroying) declared under a new GUID once constructed.
  TListeProxiesServicesInvocables() : TObjetReseau(false) {}
  // The virtual constructor of a list rebuilt from a stream.
  explicit TListeProxiesServicesInvocables(bool ADetacher) : TObjetReseau(ADetacher) {}
  // Releases the proxies.
  ~TListeProxiesServicesInvocables() override;

  // Whether a proxy is registered for the service.
  virtual bool ProxyRecense(const TGUID& AService);
  // The proxy of the service; EServiceInvocable "Service non recensé %s" when there is none.
  IPtr<IProxyServiceInvocable> GetProxy(const TGUID& AService);
  // A proxy adds or replaces the entry; nil removes it (nothing when absent).
  void SetProxy(const TGUID& AService, const IPtr<IProxyServiceInvocable>& AProxy);
  // The proxy's implementing object, or the proxy itself when it has none; raises as GetProxy.
  virtual void ServiceDuProxy(const TGUID& AService, IPtr<IInterface>& AServiceImpl);
  // Removes every proxy.
  void Vider();
  // The proxies whose visibility mask shares at least one bit with ATypeDeClient.
  TypeTableauProxies TableauProxies(uint32_t ATypeDeClient);
  int32_t NombreProxies() const { return static_cast<int32_t>(FProxies.size()); }

 protected:
  // For a class that fixes its identity before the registration.
  TListeProxiesServicesInvocables(bool ADetacher, const TGUID& AIdentifiant) : TObjetReseau(ADetacher, AIdentifiant) {}

 private:
  // Emptied before the proxies are released, so that a proxy dying at its release sees a list
  // without it.
  std::map<TGUID, IPtr<IProxyServiceInvocable>> FProxies;
};

// The program-wide list; its identity is the same in every process.
class TListeProxiesExecutable : public TListeProxiesServicesInvocables {
  NV_SERIALIZABLE(TListeProxiesExecutable, TListeProxiesServicesInvocables)
 public:
  static constexpr TGUID IdentifiantExecutable = Guid("{B4FEE8AA-5808-40FE-8EDE-5ABFC6984C61}");
  TListeProxiesExecutable() : TListeProxiesServicesInvocables(false, IdentifiantExecutable) {}
};

// Keeps the program-wide list from its first use to the finalisation sweep.
class TSingletonProxiesServicesInvocables : public TClasseFinalisable {
 public:
  // The list, created on first call.
  static TListeProxiesExecutable* Liste();
  // Frees the list and its proxies.
  static void Finaliser();
};

// The program-wide list of proxies, created on first call.
TListeProxiesExecutable* ListeProxiesExecutable();

// The proxy list declared in the registry of network objects under AIdentifiant; EServiceInvocable
// when no object has that GUID or the object there is not a proxy list.
TListeProxiesServicesInvocables* AccederListeProxies(const TGUID& AIdentifiant);
// The proxy of AService in the list named AListe (the receiving side of a service invocation).
IPtr<IProxyServiceInvocable> ProxyDeListeReseau(const TGUID& AListe, const TGUID& AService);

// Reads a proxy from outside input: a class name, then, when that class is a registered proxy class,
// a new proxy with its content read in the complete format. "NIL" gives nil. Any other class raises
// EFormatterError before anything is created; an unknown name raises the formatter's unknown-name
// error; a failed read releases the proxy and lets the error go on. The stream errors are raised for
// the time of the read whatever the formatter was created with.
IPtr<TProxyServiceInvocable> LireProxyServiceInvocable(IFormatter* AFormatter);

// The service of a base's proxy list as the interface I (the initial-articles managers, the converters
// and the tables that create articles reach their services this way, so that what they create is
// journalled and published like a user's creations): EServiceInvocable "Service non recensé {GUID}"
// when the list is nil or has no such proxy, EIntfCastError when the registered service does not offer
// the interface.
template <class I>
void GetService(TListeProxiesServicesInvocables* AListe, IPtr<I>& AService) {
  if (!AListe) throw EServiceInvocable(FormaterMessage(MsgServiceNonRecense, {I::IID.ToString()}));
  IPtr<IInterface> service;
  AListe->ServiceDuProxy(I::IID, service);
  AService = As<I>(service);
}

}  // namespace nv
