// Doubles of the remote service layer for the tests of service proxies.
#include "kernel/support/proxies_fixtures.h"

#include "kernel/support/ordres_fixtures.h"

namespace nv::test {

namespace {

// Takes what lies between the stream's position and its end, and leaves the position at the end.
// With a size of 10 and a position of 4 it gives 6 bytes; at the end it gives an empty string
// without reading.
std::string Reste(TStream& AFlux) {
  std::string octets(static_cast<size_t>(AFlux.Size() - AFlux.Position()), '\0');
  if (!octets.empty()) AFlux.ReadBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  return octets;
}

}  // namespace

// Prefix "echo", method 3 and text "abc" give "echo#3:abc"; the call is counted before the answer
// is built.
std::string TServiceEcho::Repondre(int32_t AIndiceMethode, const std::string& ATexte) {
  ++Appels;
  return FPrefixe + "#" + std::to_string(AIndiceMethode) + ":" + ATexte;
}

bool TServiceEcho::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IServiceEcho>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

// Reads from the current position, so the caller rewinds the stream first.
void TProxyServiceTest::InvoquerLocalement(int32_t AIndiceMethode, IContexteSerialisation* AContexte, TStream& AFlux) {
  DernierContexte = AContexte;
  const std::string texte = Reste(AFlux);
  // An implementing object that does not offer IServiceEcho is answered for like a missing one.
  IPtr<IServiceEcho> echo = Supports<IServiceEcho>(GetServiceImpl());
  const std::string reponse = echo ? echo->Repondre(AIndiceMethode, texte) : "sans implémentation:" + texte;
  // Emptied first, so that an answer shorter than the request keeps none of its tail.
  AFlux.SetSize(0);
  AFlux.WriteBuffer(reponse.data(), static_cast<int64_t>(reponse.size()));
}

void TInvocateurTest::InvoquerService(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                                      TStream& AFlux) {
  // Rewound so that the whole stream is recorded wherever the caller left it, then again because
  // Reste ends at the end. The content is untouched: the caller reads back its own parameters.
  AFlux.Seek(0, soBeginning);
  Appels.push_back({AService, AIndiceMethode, Reste(AFlux), AAutorisationsSpeciales});
  AFlux.Seek(0, soBeginning);
}

bool TInvocateurTest::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInvocateurService>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TOrdreInvocationProxy::TraiterOrdre(IPtr<IResultat>& AResultat) {
  AResultat = nullptr;
  if (!FProxy) {
    AResultat = IPtr<IResultat>(NouvelleErreur("aucun proxy dans l'ordre"));
    return;
  }
  // FProxy only names the service; the proxy invoked is the one the list holds for it.
  IPtr<IProxyServiceInvocable> cible = ProxyDeListeReseau(FListe, FProxy->GetService());
  TMemoryStream flux;
  const std::string texte = GetTexte();
  flux.WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  // Writing left the position at the end, where InvoquerLocalement would read an empty text.
  flux.Seek(0, soBeginning);
  cible->InvoquerLocalement(GetIndiceMethode(), nullptr, flux);
  AResultat = IPtr<IResultat>(Creer<TResultatTexte>(std::string(flux.Contenu())));
}

// The base part, the list and the proxy go out in the order DeserialiserRequete reads them; change
// both together.
void TOrdreInvocationProxy::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TOrdreReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->WriteGUID(FListe);
  AFormatter->SerialiserObjet(FProxy.get(), TFSComplet::ClasseFormat());
}

void TOrdreInvocationProxy::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TOrdreReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->ReadGUID(FListe);
  FProxy = LireProxyServiceInvocable(AFormatter);
}

void DeclarerClassesProxiesTest() {
  DeclarerClassesOrdresTest();
  TProxyServiceInvocable::DeclarerMetaInfoClasse();
  TProxyServiceTest::DeclarerMetaInfoClasse();
  TListeProxiesServicesInvocables::DeclarerMetaInfoClasse();
  TOrdreInvocationProxy::DeclarerMetaInfoClasse();
}

IPtr<TProxyServiceTest> NouveauProxy(const TGUID& AService, IInterface* AImpl) {
  IPtr<TProxyServiceTest> proxy(Creer<TProxyServiceTest>());
  proxy->SetService(AService);
  proxy->SetServiceImpl(IPtr<IInterface>(AImpl));
  return proxy;
}

}  // namespace nv::test

NV_SERIALISABLE(nv::test::TProxyServiceTest)
NV_SERIALISABLE(nv::test::TOrdreInvocationProxy)
