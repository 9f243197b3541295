// Invokable services: the base class that registers a service's proxies, the service bases over an
// in-memory base and its transactions, and the proxy of a service that only this process may call.
//
// A service implements one or more invokable interfaces over one base. Constructing it on a proxy
// list is registering it: `DefinirProxies` runs at the end of the construction and stores, through
// `AjouterProxy`, one proxy per interface it offers (usually an automatic proxy of the interface's
// declaration, adjusted by name: serialisers of single parameters replaced, special authorisations
// of single methods set). Everybody finds the service through the list by interface GUID; the list
// keeps it alive through its proxies' references, and it dies when the last one goes. When
// `DefinirProxies` raises, the proxies it had registered are taken out of the list again and the
// construction fails.
//
// Client-type masks of the registrations and the special-authorisation flags of methods:
// `VisibiliteProduit` 2, `VisibiliteCommune` 10, `VisibiliteBaseUtilisateurs` 16, every bit for the
// published base, `VisibiliteLocale` 0x80000000 for local-only proxies; a method flagged
// `AutorisationConsultTemporaire` (4) may be called by a client in temporary consultation while
// another holds the exclusive mode, one flagged `AutorisationModeExclusif` (8) by the client that
// holds it.
//
// `TProxyServiceLocal` describes no method: the server's own code reaches the implementing object
// through the list, and a call from a peer is refused ("L'invocation à distance n'est pas autorisée
// pour ce type de service").
//
// Ownership: services and proxies count their references. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/xi_client_serveur.h"
#include "net/services/interfaces_declarees.h"
#include "net/services/proxies_generiques.h"

namespace nv {

inline constexpr const char* MsgInvocationDistanteInterdite =
    "L'invocation à distance n'est pas autorisée pour ce type de service";
inline constexpr const char* MsgParametreIntrouvable = "La méthode %s du service %s n'a pas de paramètre %s";
inline constexpr const char* MsgMethodeIntrouvable = "Le service %s n'a pas de méthode %s";

inline constexpr uint32_t VisibiliteProduit = 2;
inline constexpr uint32_t VisibiliteCommune = 10;
inline constexpr uint32_t VisibiliteBaseUtilisateurs = 16;
inline constexpr uint32_t VisibiliteLocale = 0x80000000u;

inline constexpr int32_t AutorisationConsultTemporaire = 4;
inline constexpr int32_t AutorisationModeExclusif = 8;

class TServiceInvocable : public TObjetInterfacable {
  NV_CLASSE(TServiceInvocable, TObjetInterfacable)
 public:
  // Self-destroying; registered on AListeProxies at the end of the construction.
  explicit TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies);

  // Runs DefinirProxies, then ends the construction.
  void AfterConstruction() override;

  TListeProxiesServicesInvocables* ListeProxies() const { return FListeProxies; }

  // Sets on the proxy the service GUID, this service as its implementation and the mask, then stores
  // it in the list under the GUID, replacing any proxy stored there.
  void AjouterProxy(const TGUID& AService, const IPtr<IProxyServiceInvocable>& AProxy, uint32_t AVisibilite);

  // Replaces the serialiser of the (sub-)parameter ANomParametre (dotted) of method AMethode;
  // EServiceInvocable when the method or parameter is unknown, or the serialiser cannot handle it.
  static void RemplacerSerialisateur(TProxyGeneriqueServiceInvocable* AProxy, const std::string& AMethode,
                                     const std::string& ANomParametre, IPtr<ISerialisateurParametre> ASerialisateur);
  // Sets the special authorisations of method AMethode; EServiceInvocable when it is unknown.
  static void DefinirAutorisations(TProxyGeneriqueServiceInvocable* AProxy, const std::string& AMethode,
                                   int32_t AAutorisations);

 protected:
  virtual void DefinirProxies() = 0;

  // A new automatic proxy of interface I.
  template <class I>
  static IPtr<TProxyAutoServiceInvocable> ProxyAuto() {
    IPtr<TProxyAutoServiceInvocable> proxy(Creer<TProxyAutoServiceInvocable>());
    proxy->ChargerDepuisDeclaration(InterfaceDeclaree<I>());
    return proxy;
  }

 private:
  TListeProxiesServicesInvocables* FListeProxies;                       // not owned
  std::vector<std::pair<TGUID, IProxyServiceInvocable*>> FEnregistres;  // while DefinirProxies runs
  bool FDefinitionEnCours = false;
};

class TServicesBase : public TServiceInvocable {
  NV_CLASSE(TServicesBase, TServiceInvocable)
 public:
  TServicesBase(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABaseXi)
      : TServiceInvocable(AListeProxies), FBaseXi(ABaseXi) {}

  TBaseXi* BaseXi() const { return FBaseXi; }

  // The number must designate an article of the table (EExceptionArticleInexistant), which the table
  // lets delete (resp. modify); else the exception of TResultatBaseArticleParDefaut.
  static void VerifierSupprimable(TXiClientServeur_* ATable, uint32_t ANumero);
  static void VerifierModifiable(TXiClientServeur_* ATable, uint32_t ANumero);
  // Raises the exception of TResultatBaseArticleParDefaut for the table.
  [[noreturn]] static void DeclencherExceptionArticleParDefaut(TXiClientServeur_* ATable);

 protected:
  TBaseXi* FBaseXi;  // not owned
};

class TServicesBaseTransactionnel : public TServicesBase {
  NV_CLASSE(TServicesBaseTransactionnel, TServicesBase)
 public:
  using TServicesBase::TServicesBase;

  // A new transaction of the base, nested in the current one (a simulation when asked, or when the
  // current one is); the caller commits it or rolls it back.
  IPtr<ITransactionBase> CreerTransaction(bool APourSimulation);
  IPtr<ITransactionBase> CreerTransactionSimulation() { return CreerTransaction(true); }

  static bool AutoriseeEnConsultTemporaire(int32_t AAutorisations) {
    return (AAutorisations & AutorisationConsultTemporaire) != 0;
  }
  static bool AutoriseeEnModeExclusif(int32_t AAutorisations) {
    return (AAutorisations & AutorisationModeExclusif) != 0;
  }
};

class TProxyServiceLocal : public TProxyServiceInvocable {
  NV_OBJET_SERIALISABLE(TProxyServiceLocal, TProxyServiceInvocable)
 public:
  explicit TProxyServiceLocal(bool ADetacher = true) : TProxyServiceInvocable(ADetacher) {}
  // Always refused.
  void InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte, TStream& AFlux) override;
};

}  // namespace nv
