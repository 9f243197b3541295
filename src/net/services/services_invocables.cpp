// Invokable services, service bases and local-only proxies.
#include "net/services/services_invocables.h"

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/garde_echec.h"
#include "kernel/xi.h"
#include "net/services/serialisateurs_parametres.h"

namespace nv {

// Registers a service's proxies while it is being constructed and gives derived services the
// helpers they need for that. AfterConstruction calls the virtual DefinirProxies, whose calls to
// AjouterProxy fill the proxy list and, while FDefinitionEnCours is set, a journal that serves
// only to undo them on failure. The static helpers adjust one method of a proxy by name and throw
// when the name is unknown. The table checks raise EResultat when the table refuses the article,
// and the local proxy refuses invocation.
TServiceInvocable::TServiceInvocable(TListeProxiesServicesInvocables* AListeProxies)
    : TObjetInterfacable(true), FListeProxies(AListeProxies) {}

void TServiceInvocable::AfterConstruction() {
  // The references the proxies take do not end the construction: a failure undoes the registrations
  // before the object is freed.
  FDefinitionEnCours = true;
  {
    auto desinscription = EnCasDEchec([&] {
      FDefinitionEnCours = false;
      // Undone last to first, and only where the list still holds that very proxy. If one GUID was
      // registered twice, A then B, B is removed and A, already replaced, is skipped. The
      // journal's raw pointers are only compared, never followed.
      for (auto it = FEnregistres.rbegin(); it != FEnregistres.rend(); ++it)
        if (FListeProxies->ProxyRecense(it->first) && FListeProxies->GetProxy(it->first).get() == it->second)
          FListeProxies->SetProxy(it->first, nullptr);
      FEnregistres.clear();
    });
    // Called here and not from the constructor, where the virtual call could not reach the derived
    // class.
    DefinirProxies();
  }
  FDefinitionEnCours = false;
  FEnregistres.clear();
  TObjetInterfacable::AfterConstruction();
}

void TServiceInvocable::AjouterProxy(const TGUID& AService, const IPtr<IProxyServiceInvocable>& AProxy,
                                     uint32_t AVisibilite) {
  // The proxy is fully set up before the list can hand it out.
  AProxy->SetService(AService);
  AProxy->SetServiceImpl(Identite(static_cast<IInterface*>(this)));
  AProxy->SetVisibilite(AVisibilite);
  FListeProxies->SetProxy(AService, AProxy);
  if (FDefinitionEnCours) FEnregistres.emplace_back(AService, AProxy.get());
}

void TServiceInvocable::RemplacerSerialisateur(TProxyGeneriqueServiceInvocable* AProxy, const std::string& AMethode,
                                               const std::string& ANomParametre,
                                               IPtr<ISerialisateurParametre> ASerialisateur) {
  TInfoMethodeServiceInvocable* methode = AProxy->ChercherMethode(AMethode);
  if (!methode) throw EServiceInvocable(FormaterMessage(MsgMethodeIntrouvable, {AProxy->NomService(), AMethode}));
  TInfoParametreServiceInvocable* info = methode->Parametres()->ChercherParNom(ANomParametre);
  if (!info)
    throw EServiceInvocable(FormaterMessage(MsgParametreIntrouvable, {AMethode, AProxy->NomService(), ANomParametre}));
  info->SetSerialisateur(std::move(ASerialisateur));
}

void TServiceInvocable::DefinirAutorisations(TProxyGeneriqueServiceInvocable* AProxy, const std::string& AMethode,
                                             int32_t AAutorisations) {
  TInfoMethodeServiceInvocable* methode = AProxy->ChercherMethode(AMethode);
  if (!methode) throw EServiceInvocable(FormaterMessage(MsgMethodeIntrouvable, {AProxy->NomService(), AMethode}));
  // Replaces the whole mask: setting 4 and then 8 leaves 8, so a method that needs both takes 12
  // in one call.
  methode->FAutorisationsSpeciales = AAutorisations;
}

void TServicesBase::VerifierSupprimable(TXiClientServeur_* ATable, uint32_t ANumero) {
  TXi::VerifierReference(ATable, ANumero, false);
  // Asked only once the number is known to exist, so an unknown number gets its own exception and
  // not the table's default one.
  if (!ATable->EstSupprimable(ANumero)) DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::VerifierModifiable(TXiClientServeur_* ATable, uint32_t ANumero) {
  TXi::VerifierReference(ATable, ANumero, false);
  if (!ATable->EstModifiable(ANumero)) DeclencherExceptionArticleParDefaut(ATable);
}

void TServicesBase::DeclencherExceptionArticleParDefaut(TXiClientServeur_* ATable) {
  IPtr<TResultatBaseArticleParDefaut> resultat(Creer<TResultatBaseArticleParDefaut>());
  resultat->SetTables(nullptr, ATable);
  throw EResultat(IPtr<IResultat>(resultat.get()));
}

IPtr<ITransactionBase> TServicesBaseTransactionnel::CreerTransaction(bool APourSimulation) {
  return FBaseXi->CreerTransaction(APourSimulation);
}

void TProxyServiceLocal::InvoquerLocalement(int32_t, IContexteSerialisation*, TStream&) {
  throw EServiceInvocable(MsgInvocationDistanteInterdite);
}

}  // namespace nv

NV_SERIALISABLE(nv::TProxyServiceLocal)
