// The assertion hook and the developer dialog, through test doubles of the dialog and the debugger:
// texts of every box, answers, ignored call sites, modes, and the thread helpers.
#include "core/assertions.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace nv {
namespace NV_FICHIER {

// One box as the dialog double received it. dialoguesOuverts is the count of open dialogs read
// while the box was being shown, which can't be recovered after the call.
struct Boite {
  std::string titre, texte;
  uint32_t style;
  TypeNomsBoutons noms;
  int32_t dialoguesOuverts;
};

// Answers the boxes from a script (IDNO once the script is over) and records them.
class TDialogueScripte : public IDialogueAssertion {
 public:
  std::deque<int32_t> reponses;
  std::vector<Boite> boites;
  // When set, showing a box throws, as a dialog that can't be opened would.
  bool lancer = false;
  int32_t AfficherBoite(const std::string& t, const std::string& x, uint32_t s, const TypeNomsBoutons& n) override {
    // The box is recorded before the throw and before an answer is taken, so a box that fails is
    // listed too.
    boites.push_back({t, x, s, n, NombreDialoguesAssertionOuverts()});
    if (lancer) throw std::runtime_error("fenêtre impossible");
    if (reponses.empty()) return IDNO;
    int32_t r = reponses.front();
    reponses.pop_front();
    return r;
  }
};

// Stands in for a debugger: present is set by the test, and a break is only counted, so the test
// process keeps running.
class TDebogueurFactice : public IDebogueurAssertion {
 public:
  bool present = false;
  int arrets = 0;
  std::vector<std::string> textes;
  bool EstPresent() override { return present; }
  void Arreter() override { ++arrets; }
  void EnvoyerTexte(const std::string& t) override { textes.push_back(t); }
};

struct Appel {
  std::string message, fichier;
  int32_t ligne;
  uintptr_t adresse;
};
// The hook below is a free function with no object to write into, so its calls are kept in a
// global that SetUp empties before each test.
std::vector<Appel> GAppelsPrecedents;
void HookPrecedent(const std::string& m, const std::string& f, int32_t l, uintptr_t a) {
  GAppelsPrecedents.push_back({m, f, l, a});
}

const std::string KFichier = "/src/core/fichier.cpp";
const std::string KPlace = "fichier.cpp (ligne 12)";
const std::string KConfirmation =
    "Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n/src/core/fichier.cpp\r\nLigne : 12";

// Puts the doubles and a recording hook in place around each test, with the handler under test
// installed on top in mode 2, the one that shows the dialog.
class AssertionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GAppelsPrecedents.clear();
    ancienDialogue = SetDialogueAssertion(&dialogue);
    ancienDebogueur = SetDebogueurAssertion(&debogueur);
    // The recording hook must be set before the handler is installed, because the handler takes
    // the hook it finds as the previous one, calls it in mode 0 and restores it on removal.
    ancienHook = SetProcAssertion(&HookPrecedent);
    InstallerGestionnaireAssertions();
    SetModeAssertion(2);
  }
  // Undoes SetUp from the top down. Removing the handler brings HookPrecedent back, and only then
  // is the hook from before the test restored. The dialog and debugger must be replaced too, since
  // the doubles are members that die with the fixture.
  void TearDown() override {
    SetModeAssertion(0);
    RetirerGestionnaireAssertions();
    SetProcAssertion(ancienHook);
    SetDialogueAssertion(ancienDialogue);
    SetDebogueurAssertion(ancienDebogueur);
  }
  // Fails an assertion through whichever hook is current, as real code would. The address
  // identifies the call site, so two calls with the same one count as the same assertion.
  void Echouer(const std::string& message, uintptr_t adresse = 1) {
    GetProcAssertion()(message, KFichier, 12, adresse);
  }

  TDialogueScripte dialogue;
  TDebogueurFactice debogueur;
  IDialogueAssertion* ancienDialogue = nullptr;
  IDebogueurAssertion* ancienDebogueur = nullptr;
  TProcAssertion ancienHook = nullptr;
};

TEST_F(AssertionsTest, HookBuildsTheTextsOfTheDialog) {
  struct Cas {
    std::string message, fichier;
    int32_t ligne;
    std::string titre, texte, confirmation;
  };
  const std::string conf = "Etes vous certains de vouloir désactiver cette assertion ?\r\n\r\n";
  // An empty or blank message gives the placeholder text. A message equal to the default failure
  // text becomes the title itself, while others get a title built from the place. The leading
  // space of " index négatif" survives, and the file name is cut after a backslash as well as
  // after a slash.
  const std::vector<Cas> cas = {
      {"", KFichier, 12, "Assertion non valide : " + KPlace, KPlace + "\r\n\r\n(Aucun message)", KConfirmation},
      {" \t ", KFichier, 12, "Assertion non valide : " + KPlace, KPlace + "\r\n\r\n(Aucun message)", KConfirmation},
      {"Echec de l'assertion", KFichier, 12, "Echec de l'assertion", KPlace + "\r\n\r\nEchec de l'assertion",
       KConfirmation},
      {" index négatif", KFichier, 12, "Assertion non valide : " + KPlace, KPlace + "\r\n\r\n index négatif",
       KConfirmation},
      {"x", "C:\\src\\unite.pas", 7, "Assertion non valide : unite.pas (ligne 7)", "unite.pas (ligne 7)\r\n\r\nx",
       conf + "C:\\src\\unite.pas\r\nLigne : 7"},
      {"x", "sans_dossier.cpp", 0, "Assertion non valide : sans_dossier.cpp (ligne 0)",
       "sans_dossier.cpp (ligne 0)\r\n\r\nx", conf + "sans_dossier.cpp\r\nLigne : 0"},
  };
  // Each row gets an address of its own, 101 for the first, so that no row depends on how an
  // earlier call site was answered.
  uintptr_t adresse = 100;
  for (const Cas& c : cas) {
    dialogue.boites.clear();
    // Asking to ignore opens the confirmation, refusing it returns to the main box, and the last
    // answer continues: three boxes in all.
    dialogue.reponses = {IDCANCEL, IDNO, IDNO};
    GetProcAssertion()(c.message, c.fichier, c.ligne, ++adresse);
    ASSERT_EQ(dialogue.boites.size(), 3u) << c.message;
    const Boite& principale = dialogue.boites[0];
    EXPECT_EQ(principale.titre, c.titre);
    EXPECT_EQ(principale.texte, c.texte);
    EXPECT_EQ(principale.style, 19u);
    const Boite& confirmation = dialogue.boites[1];
    EXPECT_EQ(confirmation.titre, "Confirmation");
    EXPECT_EQ(confirmation.texte, c.confirmation + "\r\n\r\n(Cliquez sur \"Non\" pour revenir à l'écran précédent)");
    EXPECT_EQ(confirmation.style, 36u);
    EXPECT_EQ(dialogue.boites[2].titre, c.titre);
  }
  // Every confirmation was refused, so no call site may have been recorded as ignored.
  EXPECT_EQ(NombreAssertionsIgnorees(), 0u);
}

TEST_F(AssertionsTest, MainBoxRenamesItsButtons) {
  Echouer("m");
  ASSERT_EQ(dialogue.boites.size(), 1u);
  TypeNomsBoutons attendus;
  // Names are stored at the button's identifier minus one. Comparing the whole table also proves
  // that the other buttons keep their default names.
  attendus[IDYES - 1] = "Arrêter (INT3)";
  attendus[IDNO - 1] = "Continuer";
  attendus[IDCANCEL - 1] = "Tjs ignorer";
  EXPECT_EQ(dialogue.boites[0].noms, attendus);
  // The count was taken while the box was up, hence 1; it must be back to 0 once the call returns.
  EXPECT_EQ(dialogue.boites[0].dialoguesOuverts, 1);
  EXPECT_EQ(NombreDialoguesAssertionOuverts(), 0);
}

TEST_F(AssertionsTest, DialogAnswersFollowTheButtonsPressed) {
  struct Cas {
    const char* nom;
    std::deque<int32_t> reponses;
    bool debogueurPresent;
    // The result is 0 to continue, 1 to break and 2 to ignore this call site from now on.
    int32_t attendu;
    std::vector<std::string> titres;
  };
  // Without a debugger, a request to break does not end the exchange: IDYES opens the error box,
  // IDOK closes it, the main box returns and IDNO gives 0. A row's titles therefore show the path
  // taken as well as the result.
  const std::vector<Cas> cas = {
      {"continue", {IDNO}, false, 0, {"T"}},
      {"any other button continues", {IDCLOSE}, false, 0, {"T"}},
      {"break with a debugger", {IDYES}, true, 1, {"T"}},
      {"break without a debugger", {IDYES, IDOK, IDNO}, false, 0, {"T", "Opération impossible", "T"}},
      {"ignore confirmed", {IDCANCEL, IDYES}, false, 2, {"T", "Confirmation"}},
      {"ignore cancelled", {IDCANCEL, IDNO, IDNO}, false, 0, {"T", "Confirmation", "T"}},
  };
  for (const Cas& c : cas) {
    dialogue.boites.clear();
    dialogue.reponses = c.reponses;
    debogueur.present = c.debogueurPresent;
    EXPECT_EQ(AfficherAssertion("T", "texte", "confirmation"), c.attendu) << c.nom;
    std::vector<std::string> titres;
    for (const Boite& b : dialogue.boites) {
      titres.push_back(b.titre);
      EXPECT_EQ(b.dialoguesOuverts, 1) << c.nom;
    }
    EXPECT_EQ(titres, c.titres) << c.nom;
    EXPECT_EQ(NombreDialoguesAssertionOuverts(), 0) << c.nom;
  }
}

TEST_F(AssertionsTest, MissingDebuggerIsReported) {
  dialogue.reponses = {IDYES, IDOK, IDNO};
  AfficherAssertion("T", "texte", "confirmation");
  ASSERT_EQ(dialogue.boites.size(), 3u);
  const Boite& b = dialogue.boites[1];
  EXPECT_EQ(b.style, 16u);
  EXPECT_EQ(b.noms, TypeNomsBoutons{});
  const std::string debut =
      "Aucun débugger n'a été détecté.\r\nVeuiller attacher un debugger au processus actuel.\r\n\r\n";
  // The text closes with the process identifier in parentheses, which tells the developer which
  // process to attach to.
  const std::string fin = " (" + std::to_string(getpid()) + ")";
  // Being strictly longer means something stands between the two fixed parts, and it keeps the
  // subtraction below from wrapping around.
  ASSERT_GT(b.texte.size(), debut.size() + fin.size());
  EXPECT_EQ(b.texte.substr(0, debut.size()), debut);
  EXPECT_EQ(b.texte.substr(b.texte.size() - fin.size()), fin);
}

// The exception from the box must not escape into the code that asserted, and the count of open
// dialogs must come down on that path too.
TEST_F(AssertionsTest, FailingDialogCountsAsContinue) {
  dialogue.lancer = true;
  EXPECT_EQ(AfficherAssertion("T", "texte", "confirmation"), 0);
  EXPECT_EQ(NombreDialoguesAssertionOuverts(), 0);
}

// Ignoring goes by address, not by message: 7 shows two boxes and then none, while 8, with the
// same message, shows a third. Reinstalling the handler clears the list, so 7 shows a fourth.
TEST_F(AssertionsTest, IgnoredCallSiteNoLongerShowsTheDialogUntilTheHookIsInstalledAgain) {
  dialogue.reponses = {IDCANCEL, IDYES};
  Echouer("m", 7);
  EXPECT_TRUE(EstAssertionIgnoree(7));
  Echouer("m", 7);
  EXPECT_EQ(dialogue.boites.size(), 2u);
  Echouer("m", 8);
  EXPECT_EQ(dialogue.boites.size(), 3u);

  RetirerGestionnaireAssertions();
  InstallerGestionnaireAssertions();
  EXPECT_FALSE(EstAssertionIgnoree(7));
  Echouer("m", 7);
  EXPECT_EQ(dialogue.boites.size(), 4u);
}

TEST_F(AssertionsTest, DebuggerGetsTheTextAndTheBreak) {
  debogueur.present = true;
  dialogue.reponses = {IDYES};
  Echouer("indice");
  // The debugger receives the full path, unlike the dialog, which shows the bare file name.
  EXPECT_EQ(debogueur.textes, (std::vector<std::string>{"Assertion non valide /src/core/fichier.cpp(12) :indice"}));
  EXPECT_EQ(debogueur.arrets, 1);
}

TEST_F(AssertionsTest, ModeChoosesBetweenPreviousHookDialogAndDebugger) {
  struct Cas {
    uint8_t mode;
    bool debogueurPresent;
    size_t appelsPrecedents, boites;
    int arrets;
  };
  // Mode 0 hands over to the previous hook even with a debugger present. Mode 1 breaks, or does
  // nothing at all without a debugger. Mode 3 breaks without a box when one is present, and mode 2
  // shows the dialog.
  for (const Cas& c : std::vector<Cas>{
           {0, true, 1, 0, 0}, {1, true, 0, 0, 1}, {1, false, 0, 0, 0}, {3, true, 0, 0, 1}, {2, false, 0, 1, 0}}) {
    GAppelsPrecedents.clear();
    dialogue.boites.clear();
    debogueur.arrets = 0;
    debogueur.present = c.debogueurPresent;
    SetModeAssertion(c.mode);
    Echouer("m", 42);
    EXPECT_EQ(GAppelsPrecedents.size(), c.appelsPrecedents) << int(c.mode);
    EXPECT_EQ(dialogue.boites.size(), c.boites) << int(c.mode);
    EXPECT_EQ(debogueur.arrets, c.arrets) << int(c.mode);
  }
  // Back in mode 0, the previous hook must receive the four arguments unchanged.
  SetModeAssertion(0);
  GAppelsPrecedents.clear();
  Echouer("m", 42);
  ASSERT_EQ(GAppelsPrecedents.size(), 1u);
  EXPECT_EQ(GAppelsPrecedents[0].message, "m");
  EXPECT_EQ(GAppelsPrecedents[0].fichier, KFichier);
  EXPECT_EQ(GAppelsPrecedents[0].ligne, 12);
  EXPECT_EQ(GAppelsPrecedents[0].adresse, 42u);
}

TEST_F(AssertionsTest, RetirerRestoresThePreviousHookAndForgetsIt) {
  EXPECT_EQ(GetProcAssertion(), &GestionnaireAssertions);
  // SetUp has already installed the handler. This second call must not take the handler for its
  // own previous hook, or removal would put the handler back instead of HookPrecedent.
  InstallerGestionnaireAssertions();
  RetirerGestionnaireAssertions();
  EXPECT_EQ(GetProcAssertion(), &HookPrecedent);
  // A second removal finds nothing to restore and leaves the current hook alone.
  RetirerGestionnaireAssertions();
  EXPECT_EQ(GetProcAssertion(), &HookPrecedent);
  InstallerGestionnaireAssertions();
  EXPECT_EQ(GetProcAssertion(), &GestionnaireAssertions);
}

TEST_F(AssertionsTest, NvAssertCallsTheHookOnlyOnFailure) {
  SetModeAssertion(0);
  int n = 1;
  NvAssert(n == 1, "jamais");
  EXPECT_TRUE(GAppelsPrecedents.empty());
  // clang-format off
  const int32_t ligne1 = __LINE__; NvAssert(n == 2);
  // __LINE__ is read on the same line as the assertion so that the two numbers agree, which is why
  // formatting is turned off here: a line break between them would make the test fail.
  const int32_t ligne2 = __LINE__; NvAssert(n == 3, "n vaut " + std::to_string(n));
  // clang-format on
  ASSERT_EQ(GAppelsPrecedents.size(), 2u);
  EXPECT_EQ(GAppelsPrecedents[0].message, "Echec de l'assertion");
  EXPECT_EQ(GAppelsPrecedents[0].fichier, __FILE__);
  EXPECT_EQ(GAppelsPrecedents[0].ligne, ligne1);
  // The address is computed from the file and line, so the two assertions above get different ones
  // and can be ignored separately.
  EXPECT_EQ(GAppelsPrecedents[0].adresse, AdresseAssertion(__FILE__, ligne1));
  EXPECT_EQ(GAppelsPrecedents[1].message, "n vaut 1");
  EXPECT_EQ(GAppelsPrecedents[1].ligne, ligne2);
  EXPECT_NE(GAppelsPrecedents[0].adresse, GAppelsPrecedents[1].adresse);
}

TEST(AssertionsParDefaut, HeadlessDialogContinues) {
  // A null dialog selects the built-in behaviour, which writes the title to the error stream and
  // answers as if the user had continued.
  IDialogueAssertion* ancien = SetDialogueAssertion(nullptr);
  testing::internal::CaptureStderr();
  EXPECT_EQ(AfficherAssertion("Titre sans fenêtre", "texte", "confirmation"), 0);
  const std::string sortie = testing::internal::GetCapturedStderr();
  EXPECT_NE(sortie.find("Titre sans fenêtre"), std::string::npos);
  SetDialogueAssertion(ancien);
}

TEST(AssertionsParDefaut, DefaultHookReportsAndAbortsOnlyInDebugBuilds) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // With NDEBUG defined, the macro just runs the statement and expects no death. The pattern is a
  // regular expression, so the parentheses around the line number are escaped.
  EXPECT_DEBUG_DEATH(ProcAssertionParDefaut("valeur fausse", "f.cpp", 3, 0),
                     "Assertion non valide f.cpp\\(3\\) : valeur fausse");
}

TEST(AssertionsThreads, ListsTheThreadsOfTheProcess) {
  std::mutex verrou;
  std::condition_variable condition;
  bool pret = false, fini = false;
  uint32_t idAutre = 0;
  // This thread stays blocked until fini is set, so it is sure to exist while the lists are taken.
  // Only EXPECT checks stand before the join: an ASSERT returning early would destroy a joinable
  // thread and end the process.
  std::thread autre([&] {
    std::unique_lock<std::mutex> l(verrou);
    idAutre = static_cast<uint32_t>(syscall(SYS_gettid));
    pret = true;
    condition.notify_all();
    condition.wait(l, [&] { return fini; });
  });
  {
    std::unique_lock<std::mutex> l(verrou);
    // idAutre is written under the lock before pret, so it can be read once this wait ends. The
    // predicate also covers a notification sent before the wait began.
    condition.wait(l, [&] { return pret; });
  }
  const auto courant = static_cast<uint32_t>(syscall(SYS_gettid));
  const std::vector<uint32_t> avec = ListerThreadsDuProcessus(true);
  const std::vector<uint32_t> sans = ListerThreadsDuProcessus(false);
  auto contient = [](const std::vector<uint32_t>& v, uint32_t id) {
    return std::find(v.begin(), v.end(), id) != v.end();
  };
  EXPECT_TRUE(contient(avec, courant));
  EXPECT_TRUE(contient(avec, idAutre));
  EXPECT_FALSE(contient(sans, courant));
  EXPECT_TRUE(contient(sans, idAutre));
  EXPECT_TRUE(SuspendreAutresThreads().empty());
  {
    // Setting the flag under the lock keeps the other thread from missing it between its test and
    // its wait; the join then comes before the mutex and condition are destroyed.
    std::lock_guard<std::mutex> l(verrou);
    fini = true;
  }
  condition.notify_all();
  autre.join();
}

}  // namespace NV_FICHIER
}  // namespace nv
