// A service invocation across the loopback: the receiving side reaches a proxy list by the network
// identity the order carries (a base's list or the program-wide one) and invokes the proxy of the
// service there; an unknown service or list, an object that is not a list and a proxy of another class
// are refused with clear errors that come back to the caller.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "kernel/proxies_services.h"
#include "kernel/support/ordres_fixtures.h"
#include "kernel/support/proxies_fixtures.h"

namespace nv::test_proxies_bouclage {
namespace {

using namespace ::nv::test;

// A server link over the loopback: the order goes to the other side and its reply comes back.
class TInterlocuteurServeurProxies : public TInterlocuteurReseau {
  NV_CLASSE(TInterlocuteurServeurProxies, TInterlocuteurReseau)
 public:
  explicit TInterlocuteurServeurProxies(IPtr<ICommuniquantReseau> ALien)
      : TInterlocuteurReseau(TComportementSynchrone::ClasseComportement(), std::move(ALien)) {}
  TypeInfosEchange ConstruireInfosEchange() override { return {4, GE_Unique}; }
};

class ProxiesBouclage : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesProxiesTest();
    TSentinelle::Constructions = 0;
    lien = IPtr<TCommuniquantBouclage>(Creer<TCommuniquantBouclage>());
    serveur.reset(Creer<TInterlocuteurServeurProxies>(IPtr<ICommuniquantReseau>(lien.get())));
    liste.reset(Creer<TListeProxiesServicesInvocables>());
    echo = IPtr<TServiceEcho>(Creer<TServiceEcho>());
    liste->SetProxy(ServiceA, NouveauProxy(ServiceA, static_cast<IServiceEcho*>(echo.get())));
  }
  void TearDown() override {
    liste.reset();
    serveur.reset();
    TGestionnaireInterlocuteurs::Finaliser();
    TSingletonProxiesServicesInvocables::Finaliser();
  }

  // An invocation order toward the server, naming the list and the service through a proxy that has
  // no implementation on this side.
  UniqueObjet<TOrdreInvocationProxy> Ordre(const TGUID& AListe, const TGUID& AService, const std::string& ATexte) {
    UniqueObjet<TOrdreInvocationProxy> ordre(Creer<TOrdreInvocationProxy>(serveur.get()));
    ordre->SetIndiceMethode(3);
    ordre->SetTexte(ATexte);
    ordre->SetCible(AListe, NouveauProxy(AService));
    return ordre;
  }

  IPtr<TCommuniquantBouclage> lien;
  UniqueObjet<TInterlocuteurServeurProxies> serveur;
  UniqueObjet<TListeProxiesServicesInvocables> liste;
  IPtr<TServiceEcho> echo;
};

}  // namespace

TEST_F(ProxiesBouclage, TheOtherSideFindsTheListByItsIdentityAndTheProxyInIt) {
  auto ordre = Ordre(liste->IdentifiantReseau(), ServiceA, "bonjour");
  IPtr<IResultat> resultat = ordre->Executer();
  ASSERT_TRUE(resultat);
  // varies: the order's result is of the class its execution made
  auto* texte = dynamic_cast<TResultatTexte*>(resultat.get());
  ASSERT_NE(texte, nullptr) << resultat->GetMessage();
  EXPECT_EQ(texte->Texte(), "echo#3:bonjour");
  EXPECT_EQ(echo->Appels, 1);

  // The request carried the list's GUID and the proxy as its class and service GUID.
  ASSERT_EQ(lien->Echanges.size(), 1u);
  const std::string& requete = lien->Echanges[0].Requete;
  std::string guidListe(16, '\0');
  const TGUID identifiant = liste->IdentifiantReseau();
  std::memcpy(guidListe.data(), &identifiant, 16);
  const std::string fin = guidListe + Compte("TPROXYSERVICETEST") + H("00") + OctetsServiceA;
  ASSERT_GE(requete.size(), fin.size());
  EXPECT_EQ(requete.substr(requete.size() - fin.size()), fin);
}

TEST_F(ProxiesBouclage, TheProgramWideListIsReachedByItsFixedIdentity) {
  ListeProxiesExecutable()->SetProxy(ServiceB, NouveauProxy(ServiceB, static_cast<IServiceEcho*>(echo.get())));
  auto ordre = Ordre(TListeProxiesExecutable::IdentifiantExecutable, ServiceB, "programme");
  IPtr<IResultat> resultat = ordre->Executer();
  // varies: the order's result is of the class its execution made
  auto* texte = dynamic_cast<TResultatTexte*>(resultat.get());
  ASSERT_NE(texte, nullptr);
  EXPECT_EQ(texte->Texte(), "echo#3:programme");
}

TEST_F(ProxiesBouclage, AnUnknownServiceOrListComesBackAsAClearError) {
  UniqueObjet<TObjetReseau> pasUneListe(Creer<TObjetReseau>(false));
  const TGUID absente = Guid("{DEADBEEF-0000-4000-8000-000000000002}");
  struct Cas {
    const char* Nom;
    TGUID Liste;
    TGUID Service;
    std::string Message;
  };
  const std::vector<Cas> cas = {
      {"unknown service", liste->IdentifiantReseau(), ServiceC, "Service non recensé " + ServiceC.ToString()},
      {"unknown list", absente, ServiceA,
       "Aucune liste de proxies n'est déclarée sous l'identifiant " + absente.ToString()},
      {"not a list", pasUneListe->IdentifiantReseau(), ServiceA,
       "L'objet réseau " + pasUneListe->IdentifiantReseau().ToString() +
           " de classe TObjetReseau n'est pas une liste de proxies"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto ordre = Ordre(c.Liste, c.Service, "x");
    AttendreErreur<EExceptionSerialisable>([&] { ordre->Executer(); }, c.Message);
    EXPECT_EQ(lien->DerniereExceptionDistante, "EServiceInvocable: " + c.Message);
  }
  EXPECT_EQ(echo->Appels, 0);
}

TEST_F(ProxiesBouclage, ARequestWhoseProxyIsOfAnotherClassIsRefusedBeforeAnythingRuns) {
  auto ordre = Ordre(liste->IdentifiantReseau(), ServiceA, "x");
  ordre->Executer();
  ASSERT_EQ(lien->Echanges.size(), 1u);
  std::string requete = lien->Echanges[0].Requete;
  const std::string nomProxy = Compte("TPROXYSERVICETEST");
  const size_t position = requete.rfind(nomProxy);
  ASSERT_NE(position, std::string::npos);
  requete.replace(position, nomProxy.size(), Compte("TSENTINELLE"));

  const std::string reponse = lien->Recevoir({4, GE_Unique}, requete);
  const std::string message = "Un objet de classe TSENTINELLE a été lu à la place d'un proxy de service";
  EXPECT_EQ(lien->DerniereExceptionDistante, "EFormatterError: " + message);
  EXPECT_EQ(TSentinelle::Constructions, 0);
  EXPECT_EQ(echo->Appels, 1);  // the first, genuine invocation only
  // The caller gets the refusal as the remote exception.
  TStringStream flux(reponse);
  AttendreErreur<EExceptionSerialisable>([&] { LireReponseOrdreReseau(FormatterSur(flux).get(), *ordre); }, message);
}

}  // namespace nv::test_proxies_bouclage
