// The verification service driven as the main loop drives it (TServicesApplication::Invoquer with
// S_Defaut at each empty message queue): creation and registration, the verifiables run in order only
// while the service is on, the options in force, what it publishes, verifiables that raise, option
// changes forwarded to the verifiables, and the per-thread lists.
#include "kernel/service_verification.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "kernel/support/base_xi_fixtures.h"
#include "kernel/verificateurs.h"

namespace nv {
namespace NV_FICHIER {

using nv_test_base::TBaseXiTest;
using nv_test_base::TypeMatiereTest;

// The three throwing values cover an exception of the kernel's own type, a standard one and a
// plain int. ErreurEtArret asks the run to stop and reports an error as well.
enum class Comportement { Sain, Erreur, ErreurEtArret, LeveException, LeveStd, LeveAutre };

// A leaf that writes its name and the options it received to a journal, then behaves as told.
class TVerifiableEspion : public TCustomVerifiable {
  NV_CLASSE(TVerifiableEspion, TCustomVerifiable)
 public:
  TVerifiableEspion(std::string ANom, Comportement AComportement, std::vector<std::string>* AJournal)
      : TCustomVerifiable(false, nullptr), FNom(std::move(ANom)), FComportement(AComportement), FJournal(AJournal) {}

  // The journal entry is written before the behaviour is played, so a spy that throws still leaves
  // its trace. A spy that is switched off or gets null options leaves none, which lets the tests
  // count real runs by the size of the journal.
  IPtr<IErreur> Verifier(TOptionsVerification* AOptions) override {
    if (!GetVerificationActive() || !AOptions) return nullptr;
    // The name and the options are joined with no separator, as in
    // "a[OV_AvecTrace..OV_AvecMessage]".
    FJournal->push_back(FNom + TChaineVerification::StrOptionsVerification(AOptions->OptionsVerification()));
    switch (FComportement) {
      case Comportement::Sain: return nullptr;
      // The stop request goes into the caller's options object, then the case falls through to
      // return the error too.
      case Comportement::ErreurEtArret: AOptions->SetStopperVerifications(true); [[fallthrough]];
      case Comportement::Erreur: return NouvelleErreurVerification(FNom);
      case Comportement::LeveException: throw EListError("Argument hors limites");
      case Comportement::LeveStd: throw std::runtime_error("panne de " + FNom);
      case Comportement::LeveAutre: throw 42;
    }
    // Reached only by a value outside the enumeration, since the cases above return or throw.
    return nullptr;
  }

 private:
  std::string FNom;
  Comportement FComportement;
  // Borrowed: the vector belongs to the fixture and must outlive the spy.
  std::vector<std::string>* FJournal;
};

// A verifiable that counts its references and tells when it is destroyed.
class TVerifiableCompte : public TObjetInterfacable, public virtual IVerifiable {
 public:
  TVerifiableCompte(bool* ADetruit, int* AVerifications)
      : TObjetInterfacable(true), FDetruit(ADetruit), FVerifications(AVerifications) {}
  // Writes through a borrowed pointer, so the flag must still exist when the last reference goes.
  ~TVerifiableCompte() override { *FDetruit = true; }

  void TraiterErreurVerification(TOptionsVerification*, const IPtr<IErreur>&) override {}
  TypeOptionsVerification GetOptionsVerification() override { return OptionsVerificationParDefaut; }
  void SetOptionsVerification(TypeOptionsVerification) override {}
  // Constantly on, so the counter tells exactly how many times a run reached this object.
  bool GetVerificationActive() override { return true; }
  void SetVerificationActive(bool) override {}
  void ActiverOptionsVerification(TypeOptionsVerification) override {}
  void DesactiverOptionsVerification(TypeOptionsVerification) override {}
  IPtr<IErreur> Verifier(TOptionsVerification*) override {
    ++*FVerifications;
    return nullptr;
  }

 protected:
  // Answers IVerifiable first and leaves other interfaces to the base. Without this the object
  // would be refused at registration, as a bare TObjetInterfacable is.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IVerifiable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  bool* FDetruit;
  int* FVerifications;
};

// A subject's group must not be negative; the correction sets it to 0.
class TVerifGroupeNegatif : public TVerificationArticleCorrectionModification {
  NV_CLASSE(TVerifGroupeNegatif, TVerificationArticleCorrectionModification)
 public:
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override {
    // Zero is a valid group: -1 gives an error, 0 gives null. The value that CorrigerArticle
    // writes therefore passes the next test.
    return Article<TypeMatiereTest>().Groupe < 0 ? GenerationErreurStandard("Groupe négatif") : nullptr;
  }
  // The article comes untyped; the cast holds only for a table whose records are TypeMatiereTest.
  void CorrigerArticle(void* AArticle) override { static_cast<TypeMatiereTest*>(AArticle)->Groupe = 0; }
};

// The service is reached through static calls and outlives a test, so the fixture finalises it on
// both sides of each one. Published errors are collected through the event, and what the spies saw
// through the journal.
class ServiceVerification : public ::testing::Test {
 protected:
  void SetUp() override {
    // Drops a service that earlier code may have left, with its options, switch and lists.
    TSingletonVerifiables::Finaliser();
    Evenement()->Add(SurErreur());
  }
  void TearDown() override {
    // The subscription is bound to this fixture, so it must go before the fixture is destroyed.
    Evenement()->Remove(SurErreur());
    // The publications hold references to the service's verifiable face and to its errors; they
    // are let go before the service is finalised.
    publications.clear();
    // TearDown runs before the members are destroyed, so the service gives up its lists while the
    // spies in objets are still alive.
    TSingletonVerifiables::Finaliser();
  }

  static TMulticastEvent<TErreurVerificationEvent>* Evenement() {
    return EvenementsServices()->Event<TErreurVerificationEvent>();
  }
  // Built anew at each call from the same object and method, so that Remove is given a value equal
  // to the one Add received.
  TMethode<TErreurVerificationEvent::Signature> SurErreur() {
    return TMethode<TErreurVerificationEvent::Signature>::De(this, &ServiceVerification::Publication);
  }
  void Publication(const IPtr<IVerifiable>& v, const IPtr<IErreur>& e) { publications.push_back({v, e}); }

  // A new spy, owned by the fixture (freed after the service), registered unless told otherwise.
  TVerifiableEspion* Espion(const std::string& nom, Comportement c = Comportement::Sain, bool enregistrer = true) {
    objets.emplace_back(Creer<TVerifiableEspion>(nom, c, &journal));
    auto* espion = static_cast<TVerifiableEspion*>(objets.back().get());
    if (enregistrer) {
      EXPECT_TRUE(TSingletonVerifiables::Ajouter(espion));
    }
    return espion;
  }
  // A registered composite whose one child is a spy that reports an error.
  TCustomVerifiable* Composite(const std::string& nomEnfant) {
    objets.emplace_back(Creer<TCustomVerifiable>(true, nullptr));
    TCustomVerifiable* composite = objets.back().get();
    // The child is not put in objets: it is handed to the composite alone, and the service knows
    // nothing of it directly.
    composite->Add(Creer<TVerifiableEspion>(nomEnfant, Comportement::Erreur, &journal));
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(composite));
    return composite;
  }

  static void TourDeBoucle() { TServicesApplication::Invoquer(S_Defaut); }
  // Passing true creates the service when there is none, so after a Finaliser this counts 0 in a
  // new service. The count is that of the calling thread's list.
  static int32_t NombreEnregistres() { return TSingletonVerifiables::Service(true)->GetInterfaces()->Count(); }
  static IPtr<IVerifiable> VerifiableDuService() {
    return Supports<IVerifiable>(TSingletonVerifiables::GetService(true));
  }
  // Reads the direct children only: a run's error is a parent with one child per verifiable that
  // failed, in the order they ran. The parent's own message is left out.
  static std::vector<std::string> Messages(const IPtr<IErreur>& e) {
    std::vector<std::string> r;
    for (const IPtr<IResultat>& fils : e->Fils()) r.push_back(fils->GetMessage());
    return r;
  }

  struct PublicationRecue {
    IPtr<IVerifiable> Verifiable;
    IPtr<IErreur> Erreur;
  };
  std::vector<PublicationRecue> publications;
  // Members are destroyed in reverse order, so the journal, declared before objets, outlives the
  // spies that point to it.
  std::vector<std::string> journal;
  UniqueObjet<TBaseXiTest> base;  // freed after the verifiers
  std::vector<UniqueObjet<TCustomVerifiable>> objets;
};

TEST_F(ServiceVerification, CreatedOnFirstUseRegisteredInactiveBeforeTheCollector) {
  // Queries that need no service create none.
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
  // Switching off a service that does not exist must not bring it into being.
  TSingletonVerifiables::SetServiceActif(false);
  EXPECT_FALSE(TSingletonVerifiables::Enlever(nullptr));
  EXPECT_FALSE(TSingletonVerifiables::GetService(false));

  // A baseline rather than a fixed number, as other services may be registered at the same place;
  // the count must rise by one, then come back to it.
  const int32_t avant = TServicesApplication::NombreServices(S_Defaut, PS_1);
  EXPECT_EQ(TSingletonVerifiables::GetOptionsVerification(), OptionsVerificationParDefaut);
  TServiceVerifiables* service = TSingletonVerifiables::Service(false);
  ASSERT_TRUE(service);
  EXPECT_EQ(service->GetNom(), "TSingletonVerifiables");
  EXPECT_FALSE(service->GetServiceActif());
  EXPECT_FALSE(VerifiableDuService()->GetVerificationActive());
  EXPECT_EQ(TServicesApplication::NombreServices(S_Defaut, PS_1), avant + 1);
  // Registered again at the same place: it was there already.
  EXPECT_FALSE(TServicesApplication::Ajouter(TSingletonVerifiables::GetService(false), S_Defaut, PS_1, false));
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TSingletonVerifiables::Finaliser));
  // varies: the factory's result
  auto* stockage = dynamic_cast<TStockageVerifiablesParThread*>(service->StockageDonnees());
  ASSERT_TRUE(stockage);
  // Both sides are compared as TObject pointers, so the test is on the identity of the object.
  EXPECT_EQ(stockage->Proprietaire(), static_cast<TObject*>(service));

  TSingletonVerifiables::Finaliser();
  EXPECT_FALSE(TSingletonVerifiables::GetService(false));
  EXPECT_EQ(TServicesApplication::NombreServices(S_Defaut, PS_1), avant);
}

// The rows run in sequence on one list, each starting from the state the previous one left: a
// second add of the spy is refused and the count stays at 1, and a second removal is refused at 0.
TEST_F(ServiceVerification, OnlyVerifiablesAreRegistered) {
  IPtr<IInterface> autre(Creer<TObjetInterfacable>(true));
  // Not registered here, since the table of operations does it.
  TVerifiableEspion* espion = Espion("a", Comportement::Sain, false);
  struct Cas {
    const char* Operation;
    bool Resultat;
    int32_t Enregistres;
  };
  const std::vector<Cas> cas = {
      {"ajouter autre", false, 0},  {"ajouter espion", true, 1}, {"ajouter espion", false, 1},
      {"ajouter autre", false, 1},  {"enlever autre", false, 1}, {"enlever espion", true, 0},
      {"enlever espion", false, 0},
  };
  for (const Cas& c : cas) {
    const std::string operation = c.Operation;
    // The spy is cast to the common interface so that both branches have one type.
    IInterface* cible = operation.ends_with("autre") ? autre.get() : static_cast<IInterface*>(espion);
    const bool r = operation.starts_with("ajouter") ? TSingletonVerifiables::Ajouter(cible)
                                                    : TSingletonVerifiables::Enlever(cible);
    EXPECT_EQ(r, c.Resultat) << operation;
    EXPECT_EQ(NombreEnregistres(), c.Enregistres) << operation;
  }
}

// Three spies, of which the middle one finds nothing: it appears in the journal but not among the
// messages, and the run makes one publication for the two errors, not one for each.
TEST_F(ServiceVerification, IdleTurnsRunTheVerifiablesInOrderOnlyWhileTheServiceIsOn) {
  Espion("a", Comportement::Erreur);
  Espion("b");
  Espion("c", Comportement::Erreur);

  TourDeBoucle();  // registered, not switched on
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(publications.empty());

  TSingletonVerifiables::SetServiceActif(true);
  TServicesApplication::Invoquer(S_OnIdle);  // not a genre the service runs in
  EXPECT_TRUE(journal.empty());
  TourDeBoucle();
  // The default set is correction, trace and message; the last two are neighbours in the
  // enumeration and are written as a range.
  const std::string opts = "[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]";
  EXPECT_EQ(journal, (std::vector<std::string>{"a" + opts, "b" + opts, "c" + opts}));
  ASSERT_EQ(publications.size(), 1u);
  EXPECT_EQ(publications[0].Verifiable, VerifiableDuService());
  EXPECT_EQ(publications[0].Erreur->GetMessage(), "TServiceVerifiables.Verifier");
  EXPECT_EQ(Messages(publications[0].Erreur), (std::vector<std::string>{"a", "c"}));
  // The findings are published, not answered as a service error.
  EXPECT_FALSE(TSingletonVerifiables::Invoquer());
  EXPECT_EQ(publications.size(), 2u);

  journal.clear();
  publications.clear();
  TSingletonVerifiables::SetServiceActif(false);
  TourDeBoucle();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(publications.empty());
}

TEST_F(ServiceVerification, InactiveServiceVerifiesNothingWhateverIsRegistered) {
  Espion("a", Comportement::Erreur);
  // The options are the ordinary ones, so the switch alone explains that nothing runs.
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(OptionsVerificationParDefaut, false));
  EXPECT_FALSE(VerifiableDuService()->Verifier(options.get()));
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(publications.empty());
}

// Journal sizes tell the story: 1 after the first turn, still 1 while the composite is off, 2 once
// it is switched on again by hand. The service itself stays on throughout.
TEST_F(ServiceVerification, EachVerifiableRunsAgainOnlyWhileItsOwnVerificationIsOn) {
  TCustomVerifiable* composite = Composite("x");
  TSingletonVerifiables::SetServiceActif(true);
  TourDeBoucle();
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_FALSE(composite->GetVerificationActive());  // a composite that found something switches off

  // A turn that finds no error publishes nothing, so the count stays at 1.
  TourDeBoucle();
  EXPECT_EQ(journal.size(), 1u);
  EXPECT_EQ(publications.size(), 1u);
  EXPECT_EQ(NombreEnregistres(), 1);  // still registered

  composite->SetVerificationActive(true);
  TourDeBoucle();
  EXPECT_EQ(journal.size(), 2u);
  EXPECT_EQ(publications.size(), 2u);
}

// A verifiable receives the options present in both sets. With the default set on the service and
// {OV_AvecCorrection, OV_InvocationManuelle} from the caller, only OV_AvecCorrection is common.
// When nothing is common, as in the last two rows, no verifiable is called.
TEST_F(ServiceVerification, OptionsInForceAreTheServicesAndTheCallers) {
  using O = TypeOptionsVerification;
  struct Cas {
    O Service;
    O Appelant;
    const char* Recues;  // nullptr: nothing verified
  };
  const std::vector<Cas> cas = {
      {OptionsVerificationParDefaut, OptionsVerificationParDefaut, "[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]"},
      {OptionsVerificationParDefaut, {OV_AvecCorrection, OV_InvocationManuelle}, "[OV_AvecCorrection]"},
      {{OV_AvecTrace, OV_AvecMessage}, OptionsVerificationParDefaut, "[OV_AvecTrace..OV_AvecMessage]"},
      {OptionsVerificationParDefaut, {OV_ArretSurErreur, OV_InvocationManuelle}, nullptr},
      {{}, OptionsVerificationParDefaut, nullptr},
  };
  // The spy reports an error, so a run would show in the journal, in the result and in the
  // publications alike.
  Espion("a", Comportement::Erreur);
  TSingletonVerifiables::SetServiceActif(true);
  for (const Cas& c : cas) {
    journal.clear();
    publications.clear();
    TSingletonVerifiables::SetOptionsVerification(c.Service);
    UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(c.Appelant, false));
    IPtr<IErreur> r = VerifiableDuService()->Verifier(options.get());
    if (c.Recues) {
      EXPECT_EQ(journal, std::vector<std::string>{std::string("a") + c.Recues});
      ASSERT_TRUE(r);
      ASSERT_EQ(publications.size(), 1u);
      // The published error is the very object returned to the caller, not a copy.
      EXPECT_EQ(publications[0].Erreur, r);
    } else {
      EXPECT_TRUE(journal.empty());
      EXPECT_FALSE(r);
      EXPECT_TRUE(publications.empty());
    }
  }
  EXPECT_FALSE(VerifiableDuService()->Verifier(nullptr));
}

TEST_F(ServiceVerification, BackgroundApplicationRemovesCorrectionFromTheServicesOptions) {
  Espion("a");
  // What the application does at the end of its launch, then when it switches verification on.
  TSingletonVerifiables::SetOptionsVerification(TSingletonVerifiables::GetOptionsVerification() -
                                                TypeOptionsVerification{OV_AvecCorrection});
  TSingletonVerifiables::SetServiceActif(true);
  // Switching the service on keeps the options set before it, without restoring correction.
  EXPECT_EQ(TSingletonVerifiables::GetOptionsVerification(), (TypeOptionsVerification{OV_AvecTrace, OV_AvecMessage}));
  TourDeBoucle();
  EXPECT_EQ(journal, std::vector<std::string>{"a[OV_AvecTrace..OV_AvecMessage]"});
}

TEST_F(ServiceVerification, NeitherStopOnErrorNorAStopRequestEndsTheRun) {
  TSingletonVerifiables::SetOptionsVerification(OptionsVerificationParDefaut +
                                                TypeOptionsVerification{OV_ArretSurErreur});
  Espion("a", Comportement::ErreurEtArret);
  Composite("b");  // a composite does nothing when handed options that ask to stop
  TSingletonVerifiables::SetServiceActif(true);
  TourDeBoucle();
  // The second entry comes from the composite's child, which shows that the stop request set by
  // the first spy did not reach the composite.
  EXPECT_EQ(journal.size(), 2u);
  ASSERT_EQ(publications.size(), 1u);
  ASSERT_EQ(publications[0].Erreur->NombreFils(), 2);
  EXPECT_EQ(publications[0].Erreur->Fils()[0]->GetMessage(), "a");
  // The composite answers with an error of its own; the child's message "b" is not at this level.
  EXPECT_EQ(publications[0].Erreur->Fils()[1]->GetMessage(), "TCustomVerifiable.Verifier");
}

TEST_F(ServiceVerification, VerifiableThatRaisesIsReportedAndTheOthersStillRun) {
  Espion("a", Comportement::LeveException);
  Espion("b", Comportement::LeveStd);
  Espion("c", Comportement::LeveAutre);
  Espion("d", Comportement::Erreur);
  TSingletonVerifiables::SetServiceActif(true);
  // The journal is not cleared between turns, so its size goes from 4 to 8: a verifiable that
  // raised stays registered and runs again.
  for (int tour = 1; tour <= 2; ++tour) {
    publications.clear();
    EXPECT_NO_THROW(TourDeBoucle());
    EXPECT_EQ(journal.size(), 4u * static_cast<size_t>(tour));
    ASSERT_EQ(publications.size(), 1u);
    // The text depends on what was thrown: class name and message for the EListError, the message
    // alone for the standard exception, a fixed sentence for the int. Each takes its place in the
    // order of the run.
    EXPECT_EQ(Messages(publications[0].Erreur),
              (std::vector<std::string>{"EListError : Argument hors limites", "panne de b",
                                        "Exception inconnue pendant la vérification", "d"}));
    EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
    // The mark of a run in progress is lowered even though three verifiables threw.
    EXPECT_FALSE(TSingletonVerifiables::Service(false)->InvocationEnCours());
  }
}

TEST_F(ServiceVerification, OptionChangesGoToTheRegisteredVerifiablesNotToTheService) {
  TCustomVerifiable* composite = Composite("x");
  auto* enfant = static_cast<TCustomVerifiable*>(composite->Items(0));
  // The control: it is known to the fixture but not to the service, so its options must not move.
  TVerifiableEspion* horsService = Espion("h", Comportement::Sain, false);

  TSingletonVerifiables::ActiverOptionsVerification({OV_ArretSurErreur});
  const TypeOptionsVerification avecArret = OptionsVerificationParDefaut + TypeOptionsVerification{OV_ArretSurErreur};
  EXPECT_EQ(composite->GetOptionsVerification(), avecArret);
  EXPECT_EQ(enfant->GetOptionsVerification(), avecArret);
  EXPECT_EQ(horsService->GetOptionsVerification(), OptionsVerificationParDefaut);
  EXPECT_EQ(TSingletonVerifiables::GetOptionsVerification(), OptionsVerificationParDefaut);

  // The same forwarding through the service's IVerifiable face. The registered objects go from
  // correction, trace, message and stop on error to trace and message only, while the service
  // keeps its default set.
  VerifiableDuService()->DesactiverOptionsVerification({OV_AvecCorrection, OV_ArretSurErreur});
  const TypeOptionsVerification sansCorrection{OV_AvecTrace, OV_AvecMessage};
  EXPECT_EQ(composite->GetOptionsVerification(), sansCorrection);
  EXPECT_EQ(enfant->GetOptionsVerification(), sansCorrection);
  EXPECT_EQ(TSingletonVerifiables::GetOptionsVerification(), OptionsVerificationParDefaut);
}

TEST_F(ServiceVerification, ItsVerifiableFaceIsTheServicesSwitchAndOptions) {
  Espion("a", Comportement::Erreur);
  IPtr<IVerifiable> v = VerifiableDuService();
  v->SetVerificationActive(true);
  EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
  v->SetOptionsVerification({OV_AvecMessage});
  EXPECT_EQ(TSingletonVerifiables::GetOptionsVerification(), TypeOptionsVerification{OV_AvecMessage});

  // The error treatment switches the delegate off only: the service still runs.
  v->TraiterErreurVerification(nullptr, NouvelleErreurVerification("e"));
  EXPECT_FALSE(TSingletonVerifiables::Service(false)->DelegueVerifiable()->GetVerificationActive());
  // This face answers with the service's switch, not with the state of the delegate just switched
  // off.
  EXPECT_TRUE(v->GetVerificationActive());
  TourDeBoucle();
  EXPECT_EQ(journal, std::vector<std::string>{"a[OV_AvecMessage]"});

  v->SetVerificationActive(false);
  EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
}

// The lists belong to the threads, while the switch, the options and the event are shared by them.
// The worker's run must leave "principal" alone, and the main thread's turn must not run what the
// worker registered.
TEST_F(ServiceVerification, EachThreadVerifiesOnlyWhatItRegistered) {
  Espion("principal");
  TVerifiableEspion* autre = Espion("autre", Comportement::Erreur, false);
  bool compteDetruit = false;
  int compteVerifie = 0;
  TSingletonVerifiables::SetServiceActif(true);

  std::thread thread([&] {
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(autre));
    // No pointer is kept here, so once registered the object lives by the list's reference and its
    // destruction shows when that list is released.
    EXPECT_TRUE(TSingletonVerifiables::Ajouter(Creer<TVerifiableCompte>(&compteDetruit, &compteVerifie)));
    TSingletonVerifiables::Invoquer();
  });
  // Joining first makes it sound to read the journal, the counter and the publications, which the
  // worker wrote without a lock.
  thread.join();
  EXPECT_EQ(journal, std::vector<std::string>{"autre[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]"});
  EXPECT_EQ(compteVerifie, 1);
  ASSERT_EQ(publications.size(), 1u);
  EXPECT_EQ(Messages(publications[0].Erreur), std::vector<std::string>{"autre"});
  EXPECT_FALSE(compteDetruit);  // the ended thread's list still holds it

  // The main thread's turn verifies its own object and releases the ended thread's list.
  journal.clear();
  TourDeBoucle();
  EXPECT_EQ(journal, std::vector<std::string>{"principal[OV_AvecCorrection,OV_AvecTrace..OV_AvecMessage]"});
  // Still 1: the ended thread's list was released without being run once more.
  EXPECT_EQ(compteVerifie, 1);
  EXPECT_TRUE(compteDetruit);
}

TEST_F(ServiceVerification, FinalisationReleasesTheListsAndANewServiceStartsEmpty) {
  bool detruit = false;
  int verifications = 0;
  EXPECT_TRUE(TSingletonVerifiables::Ajouter(Creer<TVerifiableCompte>(&detruit, &verifications)));
  EXPECT_EQ(NombreEnregistres(), 1);
  TSingletonVerifiables::Finaliser();
  // The list held the last reference, so finalising destroys the object at once.
  EXPECT_TRUE(detruit);

  EXPECT_EQ(NombreEnregistres(), 0);  // a new service: the thread's cached list is not the old one
  Espion("a");
  TSingletonVerifiables::SetServiceActif(true);
  TourDeBoucle();
  EXPECT_EQ(journal.size(), 1u);
  // The service was off before the finalisation and the new one does not know the old object, so
  // it was not verified at all.
  EXPECT_EQ(verifications, 0);
}

// Four turns over one faulty article: the first two report it and leave it at -1, the third
// reports and corrects it, the fourth finds nothing.
TEST_F(ServiceVerification, TableVerifierRunFromTheIdleLoopReportsWithoutCorrecting) {
  base.reset(Creer<TBaseXiTest>(0, nullptr));
  auto* matieres = base->Matieres();
  matieres->CreerCS(nv_test_xi::Matiere("MATH", 0));
  // The second article created, hence number 2 in the expected text and in Get(2); the first has
  // group 0 and passes.
  matieres->CreerCS(nv_test_xi::Matiere("FRAN", -1));
  objets.emplace_back(Creer<TVerificateurTable>(base.get(), matieres, false));
  auto* verificateur = static_cast<TVerificateurTable*>(objets.back().get());
  verificateur->AjouterVerificationArticle(Creer<TVerifGroupeNegatif>());
  EXPECT_TRUE(TSingletonVerifiables::Ajouter(verificateur));

  // The application's launch: no correction from the idle loop, then the service switched on.
  TSingletonVerifiables::SetOptionsVerification(TSingletonVerifiables::GetOptionsVerification() -
                                                TypeOptionsVerification{OV_AvecCorrection});
  TSingletonVerifiables::SetServiceActif(true);
  const std::string ligne = "Groupe négatif (Table TXiMatieresCS ArticleNumero 2)";
  for (int tour = 1; tour <= 2; ++tour) {
    TourDeBoucle();
    // One more publication per turn: unlike the composite above, the table verifier stays on after
    // an error.
    ASSERT_EQ(publications.size(), static_cast<size_t>(tour));
    EXPECT_EQ(Messages(publications.back().Erreur), std::vector<std::string>{ligne});
    EXPECT_EQ(matieres->Get(2).Groupe, -1);
  }

  // With correction among the service's options, the next turn mends the article.
  TSingletonVerifiables::SetOptionsVerification(OptionsVerificationParDefaut);
  // The error is still reported on the turn that corrects it, with the modification added as a
  // second line of the same message.
  TourDeBoucle();
  ASSERT_EQ(publications.size(), 3u);
  EXPECT_EQ(
      Messages(publications.back().Erreur),
      std::vector<std::string>{ligne + "\r\nModification article effectuée (Table TXiMatieresCS ArticleNumero 2)"});
  EXPECT_EQ(matieres->Get(2).Groupe, 0);
  // The group is now 0, so Tester returns null and the count of publications stays at 3.
  TourDeBoucle();
  EXPECT_EQ(publications.size(), 3u);
}

}  // namespace NV_FICHIER
}  // namespace nv
