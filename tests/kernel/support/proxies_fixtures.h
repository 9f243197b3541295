// Doubles of the remote service layer for the tests of service proxies.
//
// `IServiceEcho` is a service interface; `TServiceEcho` implements it by answering
// "<préfixe>#<méthode>:<texte>". `TProxyServiceTest` is a concrete proxy: run locally, it reads its
// whole stream as a text and replaces it by what its implementing object answers ("sans
// implémentation:" and the text when it has none), noting the context it was given; run remotely
// (`InvoquerService`), it hands the stream to its invoker. `TInvocateurTest` records the calls it
// carries and answers its context. `TOrdreInvocationProxy` is the service-invocation order: its request
// carries the method number and the text (parameters 1 and 2), then the GUID of the target list and
// the proxy naming the service (class name, temporary flag, service GUID); the receiving side finds the
// list by its network identity, the proxy in it, and invokes it locally; the answer comes back as a
// `TResultatTexte`.
//
// Ownership: services, invokers and proxies count their references (hold them through IPtr); orders
// are owned by their creator. One thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "kernel/interlocuteurs.h"
#include "kernel/ordres_reseau.h"
#include "kernel/proxies_services.h"
#include "kernel/support/bouclage_reseau.h"

namespace nv::test {

struct IServiceEcho : virtual IInterface {
  static constexpr TGUID IID = Guid("{5B0C7E12-A3D4-4F86-9B21-C0E7D6F5A841}");
  virtual std::string Repondre(int32_t AIndiceMethode, const std::string& ATexte) = 0;
};

// The services of the tests, and the bytes of the first two as WriteGUID lays them out.
inline constexpr TGUID ServiceA = IServiceEcho::IID;
inline constexpr TGUID ServiceB = Guid("{00112233-4455-6677-8899-AABBCCDDEEFF}");
inline constexpr TGUID ServiceC = Guid("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
inline const std::string OctetsServiceA = H("127E0C5B D4A3 864F 9B21C0E7D6F5A841");
inline const std::string OctetsServiceB = H("33221100 5544 7766 8899AABBCCDDEEFF");

class TServiceEcho : public TObjetInterfacable, public virtual IServiceEcho {
  NV_CLASSE(TServiceEcho, TObjetInterfacable)
 public:
  explicit TServiceEcho(std::string APrefixe = "echo") : TObjetInterfacable(true), FPrefixe(std::move(APrefixe)) {}
  std::string Repondre(int32_t AIndiceMethode, const std::string& ATexte) override;
  int Appels = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::string FPrefixe;
};

class TProxyServiceTest : public TProxyServiceInvocable {
  NV_OBJET_SERIALISABLE(TProxyServiceTest, TProxyServiceInvocable)
 public:
  explicit TProxyServiceTest(bool ADetacher = true) : TProxyServiceInvocable(ADetacher) { ++Constructions; }
  ~TProxyServiceTest() override { ++Destructions; }

  void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte, TStream& AFlux) override;
  IContexteSerialisation* DernierContexte = nullptr;

  static inline int Constructions = 0;
  static inline int Destructions = 0;
};

// One call carried by TInvocateurTest.
struct TAppelInvocateur {
  TGUID Service;
  int32_t IndiceMethode = 0;
  std::string Parametres;
  int32_t AutorisationsSpeciales = 0;
};

class TInvocateurTest : public TObjetInterfacable, public virtual IInvocateurService {
  NV_CLASSE(TInvocateurTest, TObjetInterfacable)
 public:
  TInvocateurTest() : TObjetInterfacable(true) {}
  void InvoquerService(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                       TStream& AFlux) override;
  IPtr<IContexteSerialisation> ContexteSerialisation() override { return Contexte; }
  std::vector<TAppelInvocateur> Appels;
  IPtr<IContexteSerialisation> Contexte;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

class TOrdreInvocationProxy : public TOrdreReseau {
  NV_ORDRE_RESEAU(TOrdreInvocationProxy, TOrdreReseau, (1, IndiceMethode, Integer), (2, Texte, String))
 public:
  explicit TOrdreInvocationProxy(TInterlocuteur* AInterlocuteur = nullptr) : TOrdreReseau(AInterlocuteur) {}

  void SetCible(const TGUID& AListe, IPtr<TProxyServiceInvocable> AProxy) {
    FListe = AListe;
    FProxy = std::move(AProxy);
  }
  const TGUID& Liste() const { return FListe; }
  const IPtr<TProxyServiceInvocable>& Proxy() const { return FProxy; }

  void TraiterOrdre(IPtr<IResultat>& AResultat) override;
  void SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TGUID FListe;
  IPtr<TProxyServiceInvocable> FProxy;
};

// Declares every class the proxy tests read by name (again after a test finalised the registry).
void DeclarerClassesProxiesTest();

// A new test proxy of AService, with AImpl as its implementing object (nil for none).
IPtr<TProxyServiceTest> NouveauProxy(const TGUID& AService, IInterface* AImpl = nullptr);

}  // namespace nv::test
