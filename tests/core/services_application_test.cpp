// Application services: the table by genre and priority, activation and error events, re-entry,
// once-only services, services changing the table while it runs, object and interface services, and
// the class-level singleton access.
#include "core/services_application.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/ramasse_miettes.h"
#include "core/support/services_essai.h"

namespace nv {
namespace NV_FICHIER {

// A minimal error result.
class TErreurTest : public TObjetInterfacable, public virtual IErreur {
 public:
  explicit TErreurTest(std::string m) : TObjetInterfacable(true), FMessage(std::move(m)) {}
  std::string GetMessage() override { return FMessage; }
  bool GetEstUneErreur() override { return true; }
  bool GetEstAnnulation() override { return false; }
  int32_t NombreFils() override { return 0; }
  IResultats Fils() override { return {}; }
  IResultats Descendants() override { return {}; }
  void DeclencherException() override { throw Exception(FMessage); }
  void Add(const IPtr<IResultat>&) override {}
  void AddTo(const IPtr<IResultat>&) override {}
  void AjouterAErreur(IPtr<IErreur>&, const std::string&) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IResultat, IErreur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FMessage;
};

using test::TObjetCompte;
using test::TServiceEssai;

class ServicesApplicationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TSingletonRamasseMiettes::Finaliser();
    TServicesApplication::Finaliser();
    EvenementsServices()->Event<TActivationServiceEvent>()->Add(SurActivation());
    EvenementsServices()->Event<TErreurServiceEvent>()->Add(SurErreur());
  }
  void TearDown() override {
    EvenementsServices()->Event<TActivationServiceEvent>()->Remove(SurActivation());
    EvenementsServices()->Event<TErreurServiceEvent>()->Remove(SurErreur());
    services.clear();
    TServicesApplication::Finaliser();
  }

  TMethode<TActivationServiceEvent::Signature> SurActivation() {
    return TMethode<TActivationServiceEvent::Signature>::De(this, &ServicesApplicationTest::Activation);
  }
  TMethode<TErreurServiceEvent::Signature> SurErreur() {
    return TMethode<TErreurServiceEvent::Signature>::De(this, &ServicesApplicationTest::Erreur);
  }
  void Activation(const IPtr<IServiceNorvane>& s) {
    evenements.push_back(s->GetNom() + (s->GetServiceActif() ? " actif" : " inactif"));
  }
  void Erreur(const IPtr<IServiceNorvane>& s, const IPtr<IErreur>& e) {
    evenements.push_back(s->GetNom() + " erreur " + e->GetMessage());
  }

  TServiceEssai* Nouveau(const std::string& nom) {
    services.emplace_back(Creer<TServiceEssai>(nom, &journal));
    return services.back().get();
  }
  static IPtr<IServiceNorvane> I(TServiceEssai* s) { return IPtr<IServiceNorvane>(s); }

  std::vector<std::string> journal, evenements;
  std::vector<UniqueObjet<TServiceEssai>> services;
};

TEST_F(ServicesApplicationTest, TableIsCreatedOnFirstUse) {
  TServiceEssai* s = Nouveau("s");
  EXPECT_FALSE(TServicesApplication::EstCree());
  EXPECT_FALSE(TServicesApplication::Enlever(s));
  EXPECT_FALSE(TServicesApplication::EstCree());
  TServicesApplication::Invoquer(S_Defaut);
  EXPECT_TRUE(TServicesApplication::EstCree());
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TServicesApplication::Finaliser));
  EXPECT_FALSE(TServicesApplication::Ajouter(nullptr, S_Defaut, PS_1, true));
}

TEST_F(ServicesApplicationTest, AjouterMovesARegisteredServiceAndKeepsItsActiveFlag) {
  TServiceEssai* s = Nouveau("s");
  EXPECT_TRUE(TServicesApplication::Ajouter(I(s), S_Defaut, PS_1, false));
  EXPECT_FALSE(TServicesApplication::Ajouter(I(s), S_OnIdle, PS_3, false));
  EXPECT_EQ(TServicesApplication::NombreServices(S_Defaut, PS_1), 0);
  EXPECT_EQ(TServicesApplication::NombreServices(S_OnIdle, PS_3), 1);
  EXPECT_FALSE(s->GetServiceActif());
  TServicesApplication::Invoquer(S_OnIdle);
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(evenements.empty());

  EXPECT_FALSE(TServicesApplication::Ajouter(I(s), S_OnIdle, PS_3, true));
  TServicesApplication::Invoquer(S_Defaut);
  TServicesApplication::Invoquer(S_OnIdle);
  EXPECT_EQ(journal, (std::vector<std::string>{"s"}));
  EXPECT_EQ(evenements, (std::vector<std::string>{"s actif"}));

  EXPECT_TRUE(TServicesApplication::Enlever(s));
  EXPECT_FALSE(TServicesApplication::Enlever(s));
}

TEST_F(ServicesApplicationTest, ServicesRunByPriorityThenInRegistrationOrder) {
  struct Inscription {
    const char* nom;
    TypePriorite priorite;
  };
  for (const Inscription& i : std::vector<Inscription>{{"c3", PS_3}, {"a1", PS_1}, {"b2", PS_2}, {"d1", PS_1}})
    TServicesApplication::Ajouter(I(Nouveau(i.nom)), S_Defaut, i.priorite, true);
  TServicesApplication::Ajouter(I(Nouveau("idle")), S_OnIdle, PS_1, true);
  TServicesApplication::Invoquer(S_Defaut);
  EXPECT_EQ(journal, (std::vector<std::string>{"a1", "d1", "b2", "c3"}));
}

TEST_F(ServicesApplicationTest, OnceOnlyServiceSwitchesItselfOffAfterItsFirstInvocation) {
  TServiceEssai* s = Nouveau("s");
  s->SetInvoquerUneSeuleFois(true);
  TServicesApplication::Ajouter(I(s), S_Defaut, PS_2, true);
  TServicesApplication::Invoquer(S_Defaut);
  TServicesApplication::Invoquer(S_Defaut);
  EXPECT_EQ(journal, (std::vector<std::string>{"s"}));
  EXPECT_FALSE(s->GetServiceActif());
  EXPECT_EQ(evenements, (std::vector<std::string>{"s actif", "s inactif"}));
  EXPECT_EQ(TServicesApplication::NombreServices(S_Defaut, PS_2), 1);
}

TEST_F(ServicesApplicationTest, SettingTheActiveFlagToItsValueFiresNothing) {
  TServiceEssai* s = Nouveau("s");
  s->SetServiceActif(false);
  s->SetServiceActif(true);
  s->SetServiceActif(true);
  EXPECT_EQ(evenements, (std::vector<std::string>{"s actif"}));
}

TEST_F(ServicesApplicationTest, ReentryAnswersNoErrorAndDoesNotRunTwice) {
  TServiceEssai* s = Nouveau("s");
  bool interieurNil = false;
  s->Travail = [&](TServiceEssai& self) {
    interieurNil = !self.Invoquer();
    return IPtr<IErreur>(Creer<TErreurTest>("dehors"));
  };
  IPtr<IErreur> e = s->Invoquer();
  EXPECT_TRUE(interieurNil);
  EXPECT_EQ(journal, (std::vector<std::string>{"s"}));
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), "dehors");
  EXPECT_FALSE(s->InvocationEnCours());
}

TEST_F(ServicesApplicationTest, ErrorIsPublishedAndTheTableGoesOn) {
  TServiceEssai* fautif = Nouveau("fautif");
  fautif->Travail = [](TServiceEssai&) { return IPtr<IErreur>(Creer<TErreurTest>("panne")); };
  TServicesApplication::Ajouter(I(fautif), S_Defaut, PS_1, true);
  TServicesApplication::Ajouter(I(Nouveau("suivant")), S_Defaut, PS_1, true);
  evenements.clear();
  TServicesApplication::Invoquer(S_Defaut);
  EXPECT_EQ(journal, (std::vector<std::string>{"fautif", "suivant"}));
  EXPECT_EQ(evenements, (std::vector<std::string>{"fautif erreur panne"}));
}

TEST_F(ServicesApplicationTest, RaisingServiceIsNotLeftBlocked) {
  TServiceEssai* s = Nouveau("s");
  bool lancer = true;
  s->Travail = [&](TServiceEssai&) -> IPtr<IErreur> {
    if (lancer) throw std::runtime_error("panne");
    return nullptr;
  };
  TServicesApplication::Ajouter(I(s), S_Defaut, PS_1, true);
  EXPECT_THROW(TServicesApplication::Invoquer(S_Defaut), std::runtime_error);
  EXPECT_FALSE(s->InvocationEnCours());
  lancer = false;
  TServicesApplication::Invoquer(S_Defaut);
  EXPECT_EQ(journal, (std::vector<std::string>{"s", "s"}));
}

TEST_F(ServicesApplicationTest, ArreterDeactivatesEveryServiceAndKeepsThemRegistered) {
  TServicesApplication::Ajouter(I(Nouveau("a")), S_Defaut, PS_1, true);
  TServicesApplication::Ajouter(I(Nouveau("b")), S_OnIdle, PS_3, true);
  TServicesApplication::Arreter();
  for (const auto& s : services) EXPECT_FALSE(s->GetServiceActif()) << s->Nom();
  EXPECT_EQ(TServicesApplication::NombreServices(S_Defaut, PS_1), 1);
  EXPECT_EQ(TServicesApplication::NombreServices(S_OnIdle, PS_3), 1);
  TServicesApplication::Invoquer(S_Defaut);
  TServicesApplication::Invoquer(S_OnIdle);
  EXPECT_TRUE(journal.empty());
}

TEST_F(ServicesApplicationTest, FreedServiceLeavesTheTableEvenDuringAnInvocation) {
  TServiceEssai* premier = Nouveau("premier");
  TServiceEssai* second = Nouveau("second");
  // The first service frees the second, registered after it in the same list.
  premier->Travail = [&](TServiceEssai&) {
    services.pop_back();
    return IPtr<IErreur>();
  };
  TServicesApplication::Ajouter(I(premier), S_Defaut, PS_1, true);
  TServicesApplication::Ajouter(I(second), S_Defaut, PS_1, true);
  evenements.clear();
  TServicesApplication::Invoquer(S_Defaut);
  EXPECT_EQ(journal, (std::vector<std::string>{"premier"}));
  EXPECT_EQ(evenements, (std::vector<std::string>{"second inactif"}));
  EXPECT_EQ(TServicesApplication::NombreServices(S_Defaut, PS_1), 1);
}

// A storage that reports its destruction.
class TStockageEspion : public TStockageObjets {
 public:
  TStockageEspion(bool* detruit) : TStockageObjets(nullptr, true), FDetruit(detruit) {}
  ~TStockageEspion() override { *FDetruit = true; }
  void SetProprietaire(TObject* p) { FProprietaire = p; }

 private:
  bool* FDetruit;
};

TEST_F(ServicesApplicationTest, ServiceFreesOnlyTheStorageItOwns) {
  for (bool proprietaire : {true, false}) {
    bool detruit = false;
    auto* stockage = Creer<TStockageEspion>(&detruit);
    auto* service = Creer<TServiceEssai>("s", &journal, stockage);
    if (proprietaire) stockage->SetProprietaire(service);
    service->Free();
    EXPECT_EQ(detruit, proprietaire);
    if (!proprietaire) stockage->Free();
  }
}

TEST_F(ServicesApplicationTest, InvocationCleansTheStorageBeforeTheWork) {
  struct TStockageCompteur : TStockageObjets {
    int* nettoyages;
    TStockageCompteur(int* n) : TStockageObjets(nullptr, false), nettoyages(n) {}
    void Nettoyer() override { ++*nettoyages; }
  };
  int nettoyages = 0;
  UniqueObjet<TStockageCompteur> stockage(Creer<TStockageCompteur>(&nettoyages));
  UniqueObjet<TServiceEssai> service(Creer<TServiceEssai>("s", &journal, stockage.get()));
  int nettoyagesPendantTravail = -1;
  service->Travail = [&](TServiceEssai&) {
    nettoyagesPendantTravail = nettoyages;
    return IPtr<IErreur>();
  };
  service->Invoquer();
  EXPECT_EQ(nettoyagesPendantTravail, 1);
}

class TServiceObjetsTest : public TServiceObjets {
 public:
  using TServiceObjets::TServiceObjets;

 protected:
  IPtr<IErreur> Executer() override { return nullptr; }
};

TEST_F(ServicesApplicationTest, ObjectServiceHoldsEachObjectOnceAndOwnsThemWhenAsked) {
  for (bool proprietaire : {true, false}) {
    int detruits = 0;
    TObjetCompte x(&detruits), y(&detruits);
    auto* garde = new TObjetCompte(&detruits);
    {
      UniqueObjet<TServiceObjetsTest> service(Creer<TServiceObjetsTest>("objets", proprietaire));
      EXPECT_TRUE(Supports<IServiceObjets>(IPtr<IServiceNorvane>(service.get())));
      EXPECT_TRUE(service->Ajouter(&x));
      EXPECT_FALSE(service->Ajouter(&x));
      EXPECT_TRUE(service->Ajouter(&y));
      EXPECT_EQ(service->Chercher(&y), 1);
      EXPECT_TRUE(service->Enlever(&x));
      EXPECT_FALSE(service->Enlever(&x));
      EXPECT_EQ(service->Chercher(&x), -1);
      EXPECT_TRUE(service->Enlever(&y));
      EXPECT_EQ(detruits, 0);
      service->Ajouter(garde);
    }
    EXPECT_EQ(detruits, proprietaire ? 1 : 0);
    if (!proprietaire) delete garde;
  }
}

TEST_F(ServicesApplicationTest, InterfaceServiceHoldsAReferenceOnEachInterface) {
  class TServiceInterfacesTest : public TServiceInterfaces {
   public:
    using TServiceInterfaces::TServiceInterfaces;

   protected:
    IPtr<IErreur> Executer() override { return nullptr; }
  };
  UniqueObjet<TServiceInterfacesTest> service(Creer<TServiceInterfacesTest>("interfaces", nullptr));
  UniqueObjet<TServiceEssai> element(Creer<TServiceEssai>("element", &journal));
  IServiceNorvane* interfaceElement = element.get();
  EXPECT_TRUE(service->Ajouter(interfaceElement));
  EXPECT_FALSE(service->Ajouter(static_cast<IInterface*>(element.get())));
  EXPECT_EQ(element->CompteurReferences(), 1);
  EXPECT_TRUE(service->Enlever(interfaceElement));
  EXPECT_FALSE(service->Enlever(interfaceElement));
  EXPECT_EQ(element->CompteurReferences(), 0);
}

// A class-level singleton over an object service.
TServiceObjetsTest* GServiceSingleton = nullptr;
struct TSingletonTest : TSingletonServiceObjets<TSingletonTest> {
  static IPtr<IServiceNorvane> GetService(bool ACreer) {
    if (!GServiceSingleton && ACreer) {
      GServiceSingleton = Creer<TServiceObjetsTest>("TSingletonTest", false);
      TClasseFinalisable::AjouterClasse<TSingletonTest>();
    }
    return IPtr<IServiceNorvane>(GServiceSingleton);
  }
  static void Finaliser() { Liberer(GServiceSingleton); }
};

TEST_F(ServicesApplicationTest, SingletonCreatesItsInstanceOnlyWhenItMust) {
  TSingletonTest::Finaliser();
  TObject objet;
  EXPECT_FALSE(TSingletonTest::Enlever(&objet));
  EXPECT_EQ(TSingletonTest::Chercher(&objet), -1);
  EXPECT_FALSE(TSingletonTest::GetServiceActif());
  EXPECT_FALSE(TSingletonTest::GetInvoquerUneSeuleFois());
  TSingletonTest::SetServiceActif(false);
  TSingletonTest::SetInvoquerUneSeuleFois(false);
  EXPECT_EQ(GServiceSingleton, nullptr);

  TSingletonTest::SetInvoquerUneSeuleFois(true);
  ASSERT_NE(GServiceSingleton, nullptr);
  EXPECT_TRUE(TSingletonTest::GetInvoquerUneSeuleFois());
  TSingletonTest::SetServiceActif(true);
  EXPECT_TRUE(TSingletonTest::GetServiceActif());
  EXPECT_EQ(TSingletonTest::GetNom(), "TSingletonTest");
  EXPECT_TRUE(TSingletonTest::Ajouter(&objet));
  EXPECT_EQ(TSingletonTest::Chercher(&objet), 0);
  EXPECT_FALSE(TSingletonTest::Invoquer());
  EXPECT_FALSE(TSingletonTest::GetServiceActif());
  EXPECT_TRUE(TSingletonTest::Enlever(&objet));
  TSingletonTest::Finaliser();
  EXPECT_EQ(GServiceSingleton, nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv
