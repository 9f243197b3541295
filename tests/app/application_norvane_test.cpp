// Tests of the application object's life cycle over the real Qt loop: the trace of one run, the ways
// out of Execute and their exit status, the services run by the loop, the stop and session-end
// signals, the nesting count, OnRun, the idle switch, the per-user folders and the recorded instance.
#include <gtest/gtest.h>
#include <signal.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>

#include "app/application_norvane.h"
#include "app/information_application.h"
#include "app/plateforme_application.h"
#include "app/service_taches_planifiees.h"
#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/ramasse_miettes.h"
#include "core/services_application.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/services_essai.h"

using namespace nv;

namespace {

using test::TServiceEssai;

// Application under test that records its overridden calls in Appels and raises on demand. Where
// the flag is tested decides what has already happened when the exception leaves: after the base
// call in LancerApplication and Finalize, before it in Run.
class TApplicationTest : public TApplicationNorvane {
  NV_CLASSE(TApplicationTest, TApplicationNorvane)
 public:
  using TApplicationNorvane::TApplicationNorvane;
  // The base method is not called, so the arguments given to the constructor have no effect here.
  // Returning 0 lets Execute go on; the value 1 set by one test makes it return at once.
  int32_t TraiterLigneDeCommande() override {
    Appels.push_back("TraiterLigneDeCommande");
    return RetourLigneDeCommande;
  }
  void Initialize() override {
    TApplicationNorvane::Initialize();
    Appels.push_back("Initialize");
  }
  void LancerApplication() override {
    TApplicationNorvane::LancerApplication();
    Appels.push_back("LancerApplication");
    // This call produces the "LancerApplication" line that TraceDUneExecution expects between
    // "Initialize" and "Run".
    Tracer(1, "LancerApplication");
    if (LeverAuLancement) throw Exception("lancement refusé");
  }
  void Run() override {
    Appels.push_back("Run");
    // Raised before the base Run, so the loop is not entered and a test using this flag needs no
    // service to end it.
    if (LeverDansRun) throw Exception("boucle cassée");
    TApplicationNorvane::Run();
  }
  void Finalize() override {
    Appels.push_back("Finalize");
    // The base goes first so that the initialisation count is back to 0 even when the next line
    // raises; ExceptionDeRunOuDeFinalize checks this.
    TApplicationNorvane::Finalize();
    if (LeverDansFinalize) throw Exception("arrêt cassé");
  }

  std::vector<std::string> Appels;
  int32_t RetourLigneDeCommande = 0;
  bool LeverAuLancement = false, LeverDansRun = false, LeverDansFinalize = false;
};

// Queues an empty call on the Qt application object. It does nothing itself, but gives the loop
// something to handle, so another pass follows instead of a wait. A service that neither posts nor
// terminates would leave the loop waiting.
void PosterEvenement() {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), [] {}, Qt::QueuedConnection);
}

class ApplicationNorvane : public ::testing::Test {
 protected:
  void SetUp() override {
    // The path and its suffix matter: the tests expect the name "app_tests" to be derived from
    // them.
    FApplication.reset(Creer<TApplicationTest>(std::vector<std::string>{"/opt/norvane/app_tests.exe", "-x"}));
    FTraceur.reset(Creer<TCustomTraceur>());
    FTraceur->SetOnTraceChangeEvent([this](TCustomTraceur*, const std::string& ALigne) {
      // Line ends are removed so that the tests can compare whole lines for equality.
      std::string ligne = ALigne;
      while (!ligne.empty() && (ligne.back() == '\n' || ligne.back() == '\r')) ligne.pop_back();
      FTrace.push_back(ligne);
    });
    FApplication->SetTraceur(FTraceur.get(), 2);
    // The platform object is shared by the tests, and a termination request left on it would end
    // the next loop too early.
    PlateformeApplication()->ReinitialiserTerminated();
  }
  void TearDown() override {
    for (TServiceEssai* s : FServices) s->Free();
    // The application holds a plain pointer to the tracer. Members are destroyed in reverse order
    // of declaration, which would take FTraceur first, so the application is released here by
    // hand.
    FApplication.reset();
    // The loop's end stops every service: the collector is switched on again for the other tests.
    TSingletonRamasseMiettes::SetServiceActif(true);
    TSingletonTachesPlanifiees::Finaliser();
    PlateformeApplication()->ReinitialiserTerminated();
  }
  // A service whose work is ATravail, given the number of the execution.
  TServiceEssai* Service(TypeGenreService AGenre, std::function<void(int)> ATravail) {
    auto* s = Creer<TServiceEssai>("test");
    // Without ATravail the service keeps its own default work; its executions are still counted in
    // Appels.
    if (ATravail)
      s->Travail = [ATravail](TServiceEssai& AService) {
        // The count already includes the current execution, so ATravail receives 1 the first time.
        // The tests rely on this to act on a given pass.
        ATravail(AService.Appels);
        return IPtr<IErreur>();
      };
    // The plain pointer is kept for TearDown, which frees it. The one returned therefore stays
    // valid until the end of the test, and its counters can be read after Execute.
    FServices.push_back(s);
    TServicesApplication::Ajouter(IPtr<IServiceNorvane>(s), AGenre, PS_1, true);
    return s;
  }
  // Needs the whole line to be equal, unlike PositionTrace, which compares only its beginning.
  bool TraceContient(const std::string& ALigne) const {
    return std::find(FTrace.begin(), FTrace.end(), ALigne) != FTrace.end();
  }
  // Gives the index of the first line that starts with ADebut, or FTrace.size() when there is
  // none. A missing line on the left of EXPECT_LT therefore makes the check fail, since no
  // position is greater than that.
  size_t PositionTrace(const std::string& ADebut) const {
    for (size_t i = 0; i < FTrace.size(); ++i)
      if (FTrace[i].rfind(ADebut, 0) == 0) return i;
    return FTrace.size();
  }

  UniqueObjet<TApplicationTest> FApplication;
  UniqueObjet<TCustomTraceur> FTraceur;
  std::vector<std::string> FTrace;
  std::vector<TServiceEssai*> FServices;
};

TEST_F(ApplicationNorvane, TraceDUneExecution) {
  // Each idle pass posts an event (a message to handle); the third one asks the application to stop.
  TServiceEssai* defaut = Service(S_Defaut, nullptr);
  TServiceEssai* idle = Service(S_OnIdle, [](int AAppel) {
    if (AAppel < 3)
      PosterEvenement();
    else
      PlateformeApplication()->Terminate();
  });
  EXPECT_EQ(FApplication->Execute(), CodeSortieNormal);

  EXPECT_EQ(FApplication->Appels,
            (std::vector<std::string>{"TraiterLigneDeCommande", "Initialize", "LancerApplication", "Run", "Finalize"}));
  EXPECT_EQ(idle->Appels, 3);
  // Three passes in the loop, one after it.
  EXPECT_EQ(defaut->Appels, 4);
  // The comparison is exact, so a trace line added to or removed from this path at the level set
  // in SetUp breaks the test. The fourth execution of the S_Defaut service, after the loop, writes
  // no "Tour" line.
  const std::vector<std::string> attendu = {
      "Ligne de commande : /opt/norvane/app_tests.exe -x",
      "Initialize",
      "LancerApplication",
      "Run",
      "Tour 1 : services S_Defaut",
      "Tour 1 : services S_OnIdle",
      "Tour 2 : services S_Defaut",
      "Tour 2 : services S_OnIdle",
      "Tour 3 : services S_Defaut",
      "Tour 3 : services S_OnIdle",
      "Quit reçu, fin de la boucle",
      "Services arrêtés",
      "Finalize",
      "Fin de l'exécution (code 0)",
  };
  EXPECT_EQ(FTrace, attendu);
  // The loop's end stopped the services; Finalize undid what Initialize did.
  EXPECT_FALSE(defaut->GetServiceActif());
  EXPECT_EQ(FApplication->CompteurInitialisations(), 0);
  EXPECT_FALSE(PlateformeApplication()->OnIdleAssigne());
  EXPECT_FALSE(PlateformeApplication()->Running());
}

TEST_F(ApplicationNorvane, LigneDeCommandeTraiteeEntierement) {
  // Any status but 0 would do to stop Execute here; the exit status comes from SetCodeSortie,
  // hence 3 below and not 1. Neither Initialize nor Finalize is called on this path.
  FApplication->RetourLigneDeCommande = 1;
  FApplication->SetCodeSortie(3);
  EXPECT_EQ(FApplication->Execute(), 3);
  EXPECT_EQ(FApplication->Appels, std::vector<std::string>{"TraiterLigneDeCommande"});
}

TEST_F(ApplicationNorvane, ExceptionAuLancement) {
  FApplication->LeverAuLancement = true;
  TServiceEssai* idle = Service(S_OnIdle, nullptr);
  EXPECT_EQ(FApplication->Execute(), CodeSortieLancementEchoue);
  // The loop handled the pending quit and ended; Finalize ran.
  EXPECT_EQ(FApplication->Appels,
            (std::vector<std::string>{"TraiterLigneDeCommande", "Initialize", "LancerApplication", "Run", "Finalize"}));
  // The first "Exception" is the label of the trace line, the second the class name that precedes
  // the message.
  EXPECT_TRUE(TraceContient("Exception : Exception : lancement refusé"));
  EXPECT_LT(PositionTrace("Exception"), PositionTrace("Run"));
  EXPECT_LT(PositionTrace("Quit reçu"), PositionTrace("Finalize"));
  // The quit is already pending when Run starts, so the loop ends before reaching an idle pass.
  EXPECT_EQ(idle->Appels, 0);
  EXPECT_EQ(FApplication->CompteurInitialisations(), 0);
}

TEST_F(ApplicationNorvane, ExceptionDeRunOuDeFinalize) {
  struct Cas {
    bool Run, Finalize;
    const char* Message;
  };
  // Both failures share one exit status, and a Run that raises must still be followed by Finalize.
  // The message tells the two cases apart in the trace.
  for (const Cas& c : {Cas{true, false, "boucle cassée"}, Cas{false, true, "arrêt cassé"}}) {
    SCOPED_TRACE(c.Message);
    UniqueObjet<TApplicationTest> app(Creer<TApplicationTest>(std::vector<std::string>{"prog"}));
    app->SetTraceur(FTraceur.get(), 1);
    FTrace.clear();
    app->LeverDansRun = c.Run;
    app->LeverDansFinalize = c.Finalize;
    // Only the Finalize case enters the loop, so only that one needs a service to leave it.
    if (c.Finalize) Service(S_OnIdle, [](int) { PlateformeApplication()->Terminate(); });
    EXPECT_EQ(app->Execute(), CodeSortieArretEchoue);
    EXPECT_EQ(app->Appels.back(), "Finalize");
    EXPECT_TRUE(TraceContient(std::string("Exception : Exception : ") + c.Message));
    EXPECT_EQ(app->CompteurInitialisations(), 0);
    // The request made by this case stays on the shared platform object; without the reset, the
    // next loop would end at once.
    PlateformeApplication()->ReinitialiserTerminated();
  }
}

// A failure a layer reports during the run ends the loop; its status (the first one given) is the exit
// status, unless the start or the stop raised, whose status wins.
TEST_F(ApplicationNorvane, UnEchecSignalePendantLExecutionEstLeCodeDeSortie) {
  struct Cas {
    const char* Nom;
    bool LeverAuLancement, LeverDansFinalize;
    int Code;
  };
  // The service reports 74, then 3, and 74 is kept. If the start raised, the service never runs,
  // so CodeEchec stays 0 and Execute gives 1. If the stop raised, CodeEchec is still 74 but
  // Execute gives 2.
  for (const Cas& c : {Cas{"the run alone", false, false, 74}, Cas{"a start that raised", true, false, 1},
                       Cas{"a stop that raised", false, true, 2}}) {
    SCOPED_TRACE(c.Nom);
    UniqueObjet<TApplicationTest> app(Creer<TApplicationTest>(std::vector<std::string>{"prog"}));
    app->SetTraceur(FTraceur.get(), 1);
    FTrace.clear();
    app->LeverAuLancement = c.LeverAuLancement;
    app->LeverDansFinalize = c.LeverDansFinalize;
    // The service captures a plain pointer while app remains the owner; app outlives the Execute
    // call that uses it.
    TApplicationTest* a = app.get();
    TServiceEssai* idle = Service(S_OnIdle, [a](int) {
      a->TerminerEnEchec(74);
      a->TerminerEnEchec(3);
    });
    EXPECT_EQ(app->Execute(), c.Code);
    EXPECT_TRUE(TraceContient("Fin de l'exécution (code " + std::to_string(c.Code) + ")"));
    EXPECT_EQ(idle->Appels, c.LeverAuLancement ? 0 : 1) << "the loop ends at once";
    EXPECT_EQ(app->CodeEchec(), c.LeverAuLancement ? 0 : 74);
    PlateformeApplication()->ReinitialiserTerminated();
  }
}

TEST_F(ApplicationNorvane, SignalDArretPasseParLaBoucle) {
  Service(S_OnIdle, [](int AAppel) {
    // Raised from inside the loop and only once. Nothing here calls Terminate, so the run can end
    // only if the signal is turned into a quit; with its default action SIGTERM would kill the
    // test process.
    if (AAppel == 1) ::raise(SIGTERM);
  });
  EXPECT_EQ(FApplication->Execute(), CodeSortieNormal);
  const size_t signal = PositionTrace("Signal d'arrêt reçu (15)");
  // PositionTrace gives the size when the line is absent, so this asserts that the signal was
  // traced before its order is checked.
  ASSERT_LT(signal, FTrace.size());
  EXPECT_LT(signal, PositionTrace("Quit reçu"));
  EXPECT_LT(PositionTrace("Quit reçu"), PositionTrace("Finalize"));
}

TEST_F(ApplicationNorvane, FinDeSessionIgnoree) {
  TServiceEssai* idle = Service(S_OnIdle, [](int AAppel) {
    // The signal comes on the first pass and the loop must survive it: passes 2 to 4 still take
    // place, and the fourth asks for the end.
    if (AAppel == 1) ::raise(SIGHUP);
    if (AAppel < 4)
      PosterEvenement();
    else
      PlateformeApplication()->Terminate();
  });
  EXPECT_EQ(FApplication->Execute(), CodeSortieNormal);
  EXPECT_TRUE(TraceContient("Fin de session ignorée"));
  EXPECT_EQ(idle->Appels, 4);

  // The same rule checked directly, without the loop: Event returns true for the end of session,
  // which does not stop the application, and false for the quit message.
  TMessage fin{WM_ENDSESSION, 1, 0, 0}, quitter{WM_QUIT, 0, 0, 0};
  EXPECT_TRUE(FApplication->Event(fin));
  EXPECT_FALSE(FApplication->Event(quitter));
}

// Only the outermost pair does the work. The count goes 1, 2, 1, 0; the idle handler is set at the
// first step and removed at the last, and the inner calls leave no trace line.
TEST_F(ApplicationNorvane, InitialisationsImbriquees) {
  TPlateformeApplication* p = PlateformeApplication();
  FApplication->Initialize();
  EXPECT_TRUE(p->OnIdleAssigne());
  FApplication->Initialize();
  EXPECT_EQ(FApplication->CompteurInitialisations(), 2);
  FApplication->Finalize();
  EXPECT_EQ(FApplication->CompteurInitialisations(), 1);
  EXPECT_TRUE(p->OnIdleAssigne());
  FApplication->Finalize();
  EXPECT_EQ(FApplication->CompteurInitialisations(), 0);
  EXPECT_FALSE(p->OnIdleAssigne());
  EXPECT_EQ(std::count(FTrace.begin(), FTrace.end(), "Initialize"), 1);
  EXPECT_EQ(std::count(FTrace.begin(), FTrace.end(), "Finalize"), 1);
}

TEST_F(ApplicationNorvane, OnRunUneSeuleFoisApresLePremierTour) {
  // Notes the loop's pass number at each notification, so the test can check both how often OnRun
  // fires and when. The subscription refers to this local object, which must live until Execute
  // returns.
  struct Abonne {
    std::vector<uint64_t> Tours;
    TObject* Attendu;
    void Recevoir(TObject* ASender) {
      EXPECT_EQ(ASender, Attendu);
      Tours.push_back(PlateformeApplication()->NombreTours());
    }
  } abonne{{}, FApplication.get()};
  FApplication->OnRun()->Add(TMethode<void(TObject*)>::De(&abonne, &Abonne::Recevoir));
  // The pass counter belongs to the shared platform object and may already have advanced in
  // earlier tests, so the check is relative: starting from 7, the notification must come at 8.
  const uint64_t avant = PlateformeApplication()->NombreTours();
  Service(S_OnIdle, [](int AAppel) {
    if (AAppel < 3)
      PosterEvenement();
    else
      PlateformeApplication()->Terminate();
  });
  FApplication->Execute();
  ASSERT_EQ(abonne.Tours.size(), 1u);
  EXPECT_EQ(abonne.Tours[0], avant + 1);
}

TEST_F(ApplicationNorvane, IdleInactif) {
  FApplication->SetOnIdleActif(false);
  int procedures = 0;
  FApplication->SetOnIdleProc([&](TObject*, bool&) { ++procedures; });
  TServiceEssai* idle = Service(S_OnIdle, nullptr);
  // The last pass, after the loop, must not leave a quit for the next run.
  TServiceEssai* defaut = Service(S_Defaut, [](int AAppel) {
    if (AAppel < 3)
      PosterEvenement();
    else if (AAppel == 3)
      PlateformeApplication()->Terminate();
  });
  EXPECT_EQ(FApplication->Execute(), CodeSortieNormal);
  EXPECT_EQ(procedures, 0);
  EXPECT_EQ(idle->Appels, 0);
  EXPECT_EQ(defaut->Appels, 4);
}

TEST_F(ApplicationNorvane, ProcedureIdleAppeleeAvantLesServices) {
  std::vector<std::string> ordre;
  FApplication->SetOnIdleProc([&](TObject* ASender, bool& ADone) {
    // The sender is the platform object and not the application, and ADone is already true on
    // entry.
    EXPECT_EQ(ASender, PlateformeApplication());
    EXPECT_TRUE(ADone);
    ordre.push_back("procedure");
  });
  Service(S_OnIdle, [&](int) {
    ordre.push_back("service");
    PlateformeApplication()->Terminate();
  });
  FApplication->Execute();
  EXPECT_EQ(ordre, (std::vector<std::string>{"procedure", "service"}));
}

TEST_F(ApplicationNorvane, TacheDeBoucleLanceeParLaBouclePrincipale) {
  struct TTache : TCustomTachePlanifiee {
    TTache() : TCustomTachePlanifiee(nullptr, true) {}
    IPtr<IErreur> Executer() override {
      ++Executions;
      return nullptr;
    }
    int Executions = 0;
  };
  auto* t = Creer<TTache>();
  IPtr<ITachePlanifiee> tache(t);
  // The start date is already past, so the task is due as soon as the loop looks at it. The period
  // is long compared with the run, so three idle passes still give a single execution.
  tache->SetDateDebut(MaintenantLocal() - 1.0 / 1440);
  tache->SetPeriode(TypeDuree::Create(1.0));
  // Activated last, once the start date and the period are both set.
  tache->SetActive(true);
  Service(S_OnIdle, [](int AAppel) {
    if (AAppel < 3)
      PosterEvenement();
    else
      PlateformeApplication()->Terminate();
  });
  EXPECT_EQ(FApplication->Execute(), CodeSortieNormal);
  EXPECT_EQ(t->Executions, 1);
}

TEST_F(ApplicationNorvane, RepertoiresUtilisateur) {
  test::DossierTemporaire dossier;
  // Checked before the environment is touched, so leaving the test here has nothing to restore.
  // The later checks are EXPECT so that the restoring loop is still reached.
  ASSERT_TRUE(dossier.Valide());
  const char* anciens[] = {std::getenv("XDG_DATA_HOME"), std::getenv("XDG_CACHE_HOME"), std::getenv("HOME")};
  // The text is copied because setenv and unsetenv may invalidate what getenv returned. From here
  // on, anciens is only tested for null, which tells an unset variable from an empty one.
  const std::string sauve[] = {anciens[0] ? anciens[0] : "", anciens[1] ? anciens[1] : "",
                               anciens[2] ? anciens[2] : ""};
  ::setenv("XDG_DATA_HOME", (dossier / "donnees").c_str(), 1);
  ::setenv("XDG_CACHE_HOME", (dossier / "cache").c_str(), 1);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IInformationApplication::IID, static_cast<IInformationApplication*>(Creer<TInformationApplicationZYV>(
                                        "ZYV", "SERVEUR", "", "Serveur ZYV", TA_Serveur)));
  // The folder name joins the program name, a number and the class name. The number is 16 while
  // the TA_Serveur information is registered and 0 once it is removed, as the last path shows.
  // Asking for the path also creates the folder.
  EXPECT_EQ(FApplication->RepertoireUserApplicationData(), dossier / "donnees/Norvane/app_tests-16-TApplicationTest/");
  EXPECT_TRUE(std::filesystem::is_directory(dossier / "donnees/Norvane/app_tests-16-TApplicationTest"));
  EXPECT_EQ(FApplication->RepertoireUserTemp(), dossier / "cache/Norvane/app_tests-16-TApplicationTest/");
  TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
  // A relative XDG path does not count; without HOME nothing is known and nothing is created.
  ::setenv("XDG_DATA_HOME", "relatif", 1);
  ::unsetenv("HOME");
  EXPECT_EQ(FApplication->RepertoireUserApplicationData(), "/");
  EXPECT_FALSE(std::filesystem::exists("relatif"));
  ::setenv("HOME", (dossier / "maison").c_str(), 1);
  ::unsetenv("XDG_DATA_HOME");
  // With XDG_DATA_HOME unset, the path falls back to .local/share under HOME.
  EXPECT_EQ(FApplication->RepertoireUserApplicationData(),
            dossier / "maison/.local/share/Norvane/app_tests-0-TApplicationTest/");
  const char* noms[] = {"XDG_DATA_HOME", "XDG_CACHE_HOME", "HOME"};
  // The environment belongs to the whole process, so each variable gets its old value back or is
  // unset again. The names must stay in the same order as in anciens.
  for (int i = 0; i < 3; ++i) {
    if (anciens[i])
      ::setenv(noms[i], sauve[i].c_str(), 1);
    else
      ::unsetenv(noms[i]);
  }
}

TEST_F(ApplicationNorvane, InstanceEnregistree) {
  // Needs a process where no instance is recorded; the test keeps to this itself by calling
  // Oublier at the end.
  ASSERT_EQ(TInstanceApplicationNorvane::Instance(), nullptr);
  try {
    ApplicationCourante();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Norvane : Application non initialisée");
  }
  UniqueObjet<TApplicationTest> autre(Creer<TApplicationTest>(std::vector<std::string>{"autre"}));
  FApplication->EnregistrerInstance();
  // The first registration wins: this second one neither replaces FApplication nor raises.
  autre->EnregistrerInstance();
  EXPECT_EQ(&ApplicationCourante(), FApplication.get());
  EXPECT_EQ(FApplication->Nom(), "app_tests");
  EXPECT_EQ(TInstanceApplicationNorvane::Oublier(), FApplication.get());
}

}  // namespace

namespace nv::test_texte_exception {

// The text an exception gives the journal: a result's own message, or, when it has none, the messages of
// its children (an abandoned read says why through them).
TEST(TexteException, UnResultatSansMessageDitSesEnfants) {
  // The parameter is taken as auto so that make_exception_ptr copies the exception with its
  // concrete type. A base class parameter would slice it and lose the class name expected in the
  // text.
  auto texte = [](auto AException) {
    return TPlateformeApplication::TexteException(std::make_exception_ptr(AException));
  };
  IPtr<IErreur> vide;
  // Starts from a null pointer and fills it with a result that has no message of its own, holding
  // this error as a child. The next line adds a second child, so it must come after.
  NouvelleErreur("Erreur de lecture des paramètres")->AjouterAErreur(vide, "");
  NouvelleErreur("fichier tronqué")->AddTo(IPtr<IResultat>(vide));
  // The class name always comes first. Children's messages are joined in the order they were
  // added, and a null result leaves nothing after the separator.
  const struct {
    const char* Cas;
    std::string Texte;
    std::string Attendu;
  } cas[] = {
      {"its own message", texte(EExceptionAbandonLecture(ErreurInconnue, NouvelleErreur("Base illisible"))),
       "EExceptionAbandonLecture : Base illisible"},
      {"the children's messages", texte(EExceptionAbandonLecture(ErreurInconnue, vide)),
       "EExceptionAbandonLecture : Erreur de lecture des paramètres : fichier tronqué"},
      {"no result at all", texte(EExceptionAbandonLecture(ErreurInconnue, nullptr)), "EExceptionAbandonLecture : "},
      {"not a result", texte(Exception("simple")), "Exception : simple"},
  };
  for (const auto& c : cas) EXPECT_EQ(c.Texte, c.Attendu) << c.Cas;
}

}  // namespace nv::test_texte_exception
