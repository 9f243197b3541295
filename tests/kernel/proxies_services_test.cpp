// Service proxies and their lists: the proxy's defaults, lifetime, bytes and trace; the list's entries,
// its errors and its view by kind of client; the program-wide list and its fixed identity (also in a
// second process); a base of tables served through a list; and reading proxies from outside input.
#include "kernel/proxies_services.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"
#include "core/support/processus.h"
#include "kernel/support/base_xi_fixtures.h"
#include "kernel/support/ordres_fixtures.h"
#include "kernel/support/proxies_fixtures.h"

namespace nv::test_proxies {
namespace {

using namespace ::nv::test;

IPtr<TProxyServiceInvocable> Lire(const std::string& octets, bool avecExceptions = true) {
  TStringStream flux(octets);
  return LireProxyServiceInvocable(FormatterSur(flux, false, avecExceptions).get());
}

// A binary formatter that also notes the blocks, strings and GUIDs written through it.
class TFormatterNotant : public TBinaryFormatter {
  NV_CLASSE(TFormatterNotant, TBinaryFormatter)
 public:
  using TBinaryFormatter::TBinaryFormatter;
  int32_t WriteStartingBlock(const std::string& ANom) override {
    Notes.push_back("<" + ANom);
    return TBinaryFormatter::WriteStartingBlock(ANom);
  }
  int32_t WriteEndingBlock() override {
    Notes.push_back(">");
    return TBinaryFormatter::WriteEndingBlock();
  }
  int32_t WriteString(const std::string& AValeur) override {
    Notes.push_back("s:" + AValeur);
    return TBinaryFormatter::WriteString(AValeur);
  }
  int32_t WriteGUID(const TGUID& AValeur) override {
    Notes.push_back("g:" + AValeur.ToString());
    return TBinaryFormatter::WriteGUID(AValeur);
  }
  std::vector<std::string> Notes;
};

class Proxies : public ::testing::Test {
 protected:
  void SetUp() override {
    DeclarerClassesProxiesTest();
    TProxyServiceTest::Constructions = 0;
    TProxyServiceTest::Destructions = 0;
    TSentinelle::Constructions = 0;
  }
  void TearDown() override { TSingletonProxiesServicesInvocables::Finaliser(); }

  static void ProxiesVivants(int attendus) {
    EXPECT_EQ(TProxyServiceTest::Constructions - TProxyServiceTest::Destructions, attendus);
  }
};

}  // namespace

TEST_F(Proxies, ANewProxyIsSeenByEveryClientAndDiesAtItsLastReleaseWhateverItWasCreatedWith) {
  for (bool detacher : {false, true}) {
    IPtr<TProxyServiceTest> proxy(Creer<TProxyServiceTest>(detacher));
    EXPECT_EQ(proxy->GetVisibilite(), VisibiliteTousClients);
    EXPECT_TRUE(proxy->GetService().EstNul());
    EXPECT_FALSE(proxy->GetServiceImpl());
    EXPECT_FALSE(proxy->GetInvocateur());
    EXPECT_TRUE(Supports<IProxyServiceInvocable>(proxy.get()));
    EXPECT_TRUE(Supports<ISerialisationTraceInfoInvocation>(proxy.get()));
    proxy = nullptr;
  }
  EXPECT_EQ(TProxyServiceTest::Constructions, 2);
  ProxiesVivants(0);
}

TEST_F(Proxies, TheListAddsReplacesAndRemovesProxiesAndHoldsThemAlive) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  EXPECT_FALSE(liste->IdentifiantReseau().EstNul());
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(liste->IdentifiantReseau()), liste.get());

  liste->SetProxy(ServiceA, NouveauProxy(ServiceA));
  liste->SetProxy(ServiceB, NouveauProxy(ServiceB));
  ProxiesVivants(2);  // the list's references keep them
  EXPECT_TRUE(liste->ProxyRecense(ServiceA));
  EXPECT_FALSE(liste->ProxyRecense(ServiceC));

  // Replacing releases the proxy replaced.
  IPtr<TProxyServiceTest> remplacant = NouveauProxy(ServiceA);
  liste->SetProxy(ServiceA, remplacant);
  EXPECT_EQ(liste->GetProxy(ServiceA).get(), static_cast<IProxyServiceInvocable*>(remplacant.get()));
  ProxiesVivants(2);

  // Nil for an absent service changes nothing; for a present one it removes and releases.
  liste->SetProxy(ServiceC, nullptr);
  EXPECT_EQ(liste->NombreProxies(), 2);
  liste->SetProxy(ServiceB, nullptr);
  EXPECT_FALSE(liste->ProxyRecense(ServiceB));
  ProxiesVivants(1);

  liste->SetProxy(ServiceC, NouveauProxy(ServiceC));
  liste->Vider();
  EXPECT_EQ(liste->NombreProxies(), 0);
  ProxiesVivants(1);  // only the one this test still holds
  remplacant = nullptr;
  ProxiesVivants(0);

  // The list's destructor releases its proxies and withdraws it from the registry.
  liste->SetProxy(ServiceA, NouveauProxy(ServiceA));
  const TGUID identifiant = liste->IdentifiantReseau();
  liste.reset();
  ProxiesVivants(0);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(identifiant), nullptr);
}

TEST_F(Proxies, AnAbsentServiceIsRefusedByName) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  liste->SetProxy(ServiceA, NouveauProxy(ServiceA));
  const std::string attendu = "Service non recensé {00112233-4455-6677-8899-AABBCCDDEEFF}";
  AttendreErreur<EServiceInvocable>([&] { liste->GetProxy(ServiceB); }, attendu);
  IPtr<IInterface> impl;
  AttendreErreur<EServiceInvocable>([&] { liste->ServiceDuProxy(ServiceB, impl); }, attendu);
  EXPECT_FALSE(impl);
}

TEST_F(Proxies, TheServiceOfAProxyIsItsImplementationOrElseTheProxyItself) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  IPtr<TServiceEcho> echo(Creer<TServiceEcho>());
  IPtr<TProxyServiceTest> avec = NouveauProxy(ServiceA, static_cast<IServiceEcho*>(echo.get()));
  IPtr<TProxyServiceTest> sans = NouveauProxy(ServiceB);
  liste->SetProxy(ServiceA, avec);
  liste->SetProxy(ServiceB, sans);

  IPtr<IInterface> impl;
  liste->ServiceDuProxy(ServiceA, impl);
  EXPECT_EQ(Identite(impl.get()), Identite(static_cast<IServiceEcho*>(echo.get())));
  liste->ServiceDuProxy(ServiceB, impl);
  EXPECT_EQ(Identite(impl.get()), Identite(static_cast<IProxyServiceInvocable*>(sans.get())));
}

TEST_F(Proxies, ABaseOfTablesFindsItsServicesThroughARealList) {
  UniqueObjet<nv_test_base::TBaseXiTest> base(Creer<nv_test_base::TBaseXiTest>(0, nullptr));
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  IPtr<TServiceEcho> echo(Creer<TServiceEcho>("base"));
  liste->SetProxy(IServiceEcho::IID, NouveauProxy(IServiceEcho::IID, static_cast<IServiceEcho*>(echo.get())));
  TSetupBaseXi::SetListeProxies(base.get(), liste.get());

  IPtr<IServiceEcho> service = base->GetService<IServiceEcho>();
  ASSERT_TRUE(service);
  EXPECT_EQ(service->Repondre(1, "x"), "base#1:x");
  // A proxy with no implementation answers for itself; this one does not offer the interface.
  liste->SetProxy(IServiceEcho::IID, NouveauProxy(IServiceEcho::IID));
  EXPECT_FALSE(base->GetService<IServiceEcho>());
  TSetupBaseXi::SetListeProxies(base.get(), nullptr);
}

TEST_F(Proxies, TableauProxiesKeepsTheProxiesWhoseMaskSharesABitWithTheKindOfClient) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  const std::vector<std::pair<TGUID, uint32_t>> masques = {{ServiceA, 0x1}, {ServiceB, 0x2}, {ServiceC, 0x3}};
  for (const auto& [service, masque] : masques) {
    IPtr<TProxyServiceTest> proxy = NouveauProxy(service);
    proxy->SetVisibilite(masque);
    liste->SetProxy(service, proxy);
  }
  struct Cas {
    uint32_t TypeDeClient;
    std::vector<TGUID> Attendus;  // in any order
  };
  const std::vector<Cas> cas = {
      {0x0, {}}, {0xFFFFFFFF, {ServiceA, ServiceB, ServiceC}}, {0x1, {ServiceA, ServiceC}}, {0x2, {ServiceB, ServiceC}},
      {0x4, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.TypeDeClient);
    TypeTableauProxies tableau = liste->TableauProxies(c.TypeDeClient);
    std::vector<TGUID> services;
    for (const auto& p : tableau) services.push_back(p->GetService());
    std::sort(services.begin(), services.end());
    std::vector<TGUID> attendus = c.Attendus;
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(services, attendus);
    EXPECT_EQ(tableau.capacity(), tableau.size());
  }
}

TEST_F(Proxies, AProxyTravelsAsItsClassItsFlagAndItsServiceOnly) {
  IPtr<TServiceEcho> echo(Creer<TServiceEcho>());
  IPtr<TProxyServiceTest> proxy = NouveauProxy(ServiceB, static_cast<IServiceEcho*>(echo.get()));
  proxy->SetVisibilite(0x5);
  proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurTest>()));
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserObjet(proxy.get(), TFSComplet::ClasseFormat());
  EXPECT_EQ(Octets(flux), Compte("TPROXYSERVICETEST") + H("00") + OctetsServiceB);

  IPtr<TProxyServiceInvocable> lu = Lire(Octets(flux));
  ASSERT_TRUE(lu);
  EXPECT_STREQ(lu->ClassType().Nom, "TProxyServiceTest");
  EXPECT_EQ(lu->GetService(), ServiceB);
  EXPECT_FALSE(lu->GetServiceImpl());
  EXPECT_FALSE(lu->GetInvocateur());
  EXPECT_EQ(lu->GetVisibilite(), VisibiliteTousClients);
}

TEST_F(Proxies, AProxyReadMarkedTemporaryIsNotLeftToTheCollector) {
  IPtr<TProxyServiceInvocable> lu = Lire(Compte("TPROXYSERVICETEST") + H("01") + OctetsServiceA);
  ASSERT_TRUE(lu);
  EXPECT_FALSE(lu->EstTemporaire());
  EXPECT_EQ(lu->GetService(), ServiceA);
  ProxiesVivants(1);
  lu = nullptr;
  ProxiesVivants(0);
}

TEST_F(Proxies, ReadingAProxyRefusesEveryOtherClassBeforeCreatingIt) {
  struct Cas {
    const char* Nom;
    std::string Octets;
    std::string Message;
  };
  const std::vector<Cas> cas = {
      {"a registered class that is not a proxy", Compte("TSENTINELLE") + H("00"),
       "Un objet de classe TSENTINELLE a été lu à la place d'un proxy de service"},
      {"an order", Compte("TORDREINVOCATIONPROXY") + H("00"),
       "Un objet de classe TORDREINVOCATIONPROXY a été lu à la place d'un proxy de service"},
      {"the abstract base of the proxies", Compte("TPROXYSERVICEINVOCABLE") + H("00") + OctetsServiceA,
       "Un objet de classe TPROXYSERVICEINVOCABLE a été lu à la place d'un proxy de service"},
      {"a proxy list", Compte("TLISTEPROXIESSERVICESINVOCABLES") + H("00"),
       "Un objet de classe TLISTEPROXIESSERVICESINVOCABLES a été lu à la place d'un proxy de service"},
      {"an unknown name", Compte("TPROXYINCONNU") + H("00"), FormaterMessage(MsgMetaInfoManquantes, {"TPROXYINCONNU"})},
  };
  const int32_t objetsReseau = TGestionnaireIdentificationReseau::NombreObjetsReseau();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    AttendreErreur<EFormatterError>([&] { Lire(c.Octets); }, c.Message);
  }
  EXPECT_EQ(TSentinelle::Constructions, 0);
  EXPECT_EQ(TGestionnaireIdentificationReseau::NombreObjetsReseau(), objetsReseau);
  EXPECT_EQ(TProxyServiceTest::Constructions, 0);
  EXPECT_FALSE(Lire(Compte("NIL")));
}

TEST_F(Proxies, ATruncatedProxyFailsCleanlyAtEveryLength) {
  const std::string complet = Compte("TPROXYSERVICETEST") + H("00") + OctetsServiceA;
  for (bool avecExceptions : {true, false}) {
    for (size_t n = 0; n < complet.size(); ++n) {
      SCOPED_TRACE(n);
      EXPECT_THROW(Lire(complet.substr(0, n), avecExceptions), Exception);
    }
  }
  ProxiesVivants(0);
}

TEST_F(Proxies, TheTraceNamesTheClassAndTheServiceAndReadsNothing) {
  IPtr<TProxyServiceTest> proxy = NouveauProxy(ServiceB);
  TMemoryStream flux;
  IPtr<TFormatterNotant> f(Creer<TFormatterNotant>(nullptr, true, &flux, false));
  TFSTraceInfoInvocation::ClasseFormat()->SerialiserObjet(proxy.get(), f.get());
  EXPECT_EQ(f->Notes, (std::vector<std::string>{"<Classe", "s:TProxyServiceTest", ">", "<Service",
                                                "g:{00112233-4455-6677-8899-AABBCCDDEEFF}", ">"}));
  EXPECT_EQ(Octets(flux), Compte("TProxyServiceTest") + OctetsServiceB);

  flux.Seek(0, soBeginning);
  TFSTraceInfoInvocation::ClasseFormat()->DeserialiserObjet(proxy.get(), f.get());
  EXPECT_EQ(flux.Position(), 0);
}

TEST_F(Proxies, InvoquerServiceHandsTheCallToTheInvokerWithTheServiceGuid) {
  IPtr<TProxyServiceTest> proxy = NouveauProxy(ServiceA);
  TStringStream parametres("abc");
  AttendreErreur<EServiceInvocable>(
      [&] { proxy->InvoquerService(2, 0, parametres); },
      "Aucun invocateur ne porte les appels du service {5B0C7E12-A3D4-4F86-9B21-C0E7D6F5A841}");

  IPtr<TInvocateurTest> invocateur(Creer<TInvocateurTest>());
  proxy->SetInvocateur(IPtr<IInvocateurService>(invocateur.get()));
  proxy->InvoquerService(7, 3, parametres);
  ASSERT_EQ(invocateur->Appels.size(), 1u);
  EXPECT_EQ(invocateur->Appels[0].Service, ServiceA);
  EXPECT_EQ(invocateur->Appels[0].IndiceMethode, 7);
  EXPECT_EQ(invocateur->Appels[0].Parametres, "abc");
  EXPECT_EQ(invocateur->Appels[0].AutorisationsSpeciales, 3);
}

TEST_F(Proxies, TheProgramWideListHasTheFixedIdentityAndLivesUntilFinalisation) {
  const TGUID fixe = Guid("{B4FEE8AA-5808-40FE-8EDE-5ABFC6984C61}");
  TListeProxiesExecutable* liste = ListeProxiesExecutable();
  EXPECT_EQ(liste, ListeProxiesExecutable());
  EXPECT_EQ(liste->IdentifiantReseau(), fixe);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(fixe), liste);
  EXPECT_EQ(AccederListeProxies(fixe), liste);
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonProxiesServicesInvocables::Finaliser));

  liste->SetProxy(ServiceA, NouveauProxy(ServiceA));
  TSingletonProxiesServicesInvocables::Finaliser();
  ProxiesVivants(0);
  EXPECT_EQ(TGestionnaireIdentificationReseau::AccederObjetReseau(fixe), nullptr);
  // Created again, it takes the same identity.
  EXPECT_EQ(ListeProxiesExecutable()->IdentifiantReseau(), fixe);
  EXPECT_EQ(ListeProxiesExecutable()->NombreProxies(), 0);
}

TEST_F(Proxies, AnotherProcessGivesItsProgramWideListTheSameIdentity) {
  TSingletonProxiesServicesInvocables::Finaliser();
  const std::optional<std::string> recu = TexteDUnAutreProcessus([] {
    TListeProxiesExecutable* liste = ListeProxiesExecutable();
    if (TGestionnaireIdentificationReseau::AccederObjetReseau(liste->IdentifiantReseau()) != liste)
      return std::string("absente");
    return liste->IdentifiantReseau().ToString();
  });
  ASSERT_TRUE(recu.has_value());
  EXPECT_EQ(*recu, ListeProxiesExecutable()->IdentifiantReseau().ToString());
  EXPECT_EQ(*recu, "{B4FEE8AA-5808-40FE-8EDE-5ABFC6984C61}");
}

TEST_F(Proxies, AListIsReachedByItsNetworkIdentityOrRefusedClearly) {
  UniqueObjet<TListeProxiesServicesInvocables> liste(Creer<TListeProxiesServicesInvocables>());
  UniqueObjet<TObjetReseau> autre(Creer<TObjetReseau>(false));
  EXPECT_EQ(AccederListeProxies(liste->IdentifiantReseau()), liste.get());
  const TGUID absent = Guid("{DEADBEEF-0000-4000-8000-000000000001}");
  AttendreErreur<EServiceInvocable>([&] { AccederListeProxies(absent); },
                                    "Aucune liste de proxies n'est déclarée sous l'identifiant " + absent.ToString());
  AttendreErreur<EServiceInvocable>([&] { AccederListeProxies(autre->IdentifiantReseau()); },
                                    "L'objet réseau " + autre->IdentifiantReseau().ToString() +
                                        " de classe TObjetReseau n'est pas une liste de proxies");
}

}  // namespace nv::test_proxies
