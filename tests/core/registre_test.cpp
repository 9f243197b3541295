// The registry accessor: round trips of values, failure messages and error state, keys and names
// ignoring case, the two hives, refused sizes, files that must not be replaced, the default folders and
// writers of several processes.
#include "core/registre.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>

#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;
using test::LireFichier;

// Each doubled backslash is one backslash in the string, so this path has five components. None of
// the tests using it write it beforehand, so their first write also has to create the key.
const std::string Clef = "Software\\Norvane\\X\\3.2\\Session";

// The member order matters: `r` is built from `Emplacements()`, which reads `d`, so `d` must be
// declared first. Members are destroyed in reverse, so the accessor goes before its folder.
// GoogleTest builds a new fixture for each test, so no value passes from one test to the next.
class Registre : public ::testing::Test {
 protected:
  // A fatal failure here keeps GoogleTest from running the test body, so no test works with an
  // invalid folder.
  void SetUp() override { ASSERT_TRUE(d.Valide()); }
  // The machine folder comes first and the user folder second. Swapping them would make the path
  // checks in `HivesAreSeparateFiles` fail.
  TEmplacementsRegistre Emplacements() const { return {d / "machine", d / "utilisateur"}; }
  DossierTemporaire d;
  UniqueObjet<TRegistre> r{Creer<TRegistre>(Emplacements())};
};

TEST_F(Registre, ValuesComeBackUnchanged) {
  // These values hold what could be mistaken for the syntax of the text file: separators, line
  // breaks, a percent sequence, a section header and outer blanks. The last two test the largest
  // accepted size and bytes that are not valid UTF-8.
  const std::string valeurs[] = {
      "simple",
      "a=b=c",
      "x;y;z",
      "ligne 1\nligne 2\r\nligne 3\r",
      "Élève, cœur, 日本語, 😀",
      "  blancs autour  ",
      "%41 n'est pas A",
      "[Section]",
      "",
      std::string(LongueurMaxValeurRegistre, 'z'),
      std::string(LongueurMaxValeurRegistre / 2, '\xC3'),  // ill-formed bytes are kept as written
  };
  int i = 0;
  for (const std::string& v : valeurs) {
    // The name carries separators too, so names need the same protection as values. Numbering
    // starts at 1, giving "Valeur 1 =;[" for "simple".
    const std::string nom = "Valeur " + std::to_string(++i) + " =;[";
    r->EcrireUserClef(Clef, nom, v);
    ASSERT_FALSE(r->WasError()) << r->ErrorMessage();
  }
  // Reading through a second accessor proves that the values come from the file and not from
  // something `r` kept in memory.
  UniqueObjet<TRegistre> autre(Creer<TRegistre>(Emplacements()));
  // The count restarts so that the second loop rebuilds the same names in the same order.
  i = 0;
  for (const std::string& v : valeurs) {
    EXPECT_EQ(autre->LireUserClef(Clef, "Valeur " + std::to_string(++i) + " =;["), v) << i;
    // The empty value needs this check: a failed read also returns "", and only the error state
    // tells the two apart.
    EXPECT_FALSE(autre->WasError()) << autre->ErrorMessage();
  }
}

TEST_F(Registre, FailuresGiveTheirMessagesAndSuccessKeepsTheLastOne) {
  EXPECT_EQ(r->LireUserClef("P\\Q", "Dossier"), "");
  EXPECT_TRUE(r->WasError());
  EXPECT_EQ(r->ErrorMessage(), "OpenKey failed for path \"P\\Q\"") << "no file yet";

  // This write creates the file and the key, so the next read of "Dossier" gets past the key and
  // fails on the name, with the other message.
  r->EcrireUserClef("P\\Q", "Autre", "1");
  EXPECT_FALSE(r->WasError());
  // `ErrorMessage()` alone therefore does not tell whether the last call failed. `WasError()` has
  // to be asked first.
  EXPECT_EQ(r->ErrorMessage(), "OpenKey failed for path \"P\\Q\"") << "a success keeps the message";

  EXPECT_EQ(r->LireUserClef("P\\Q", "Dossier"), "");
  EXPECT_TRUE(r->WasError());
  EXPECT_EQ(r->ErrorMessage(), "Key \"Dossier\" not found in path \"P\\Q\"");

  r->LireUserClef("P\\R", "Autre");
  EXPECT_EQ(r->ErrorMessage(), "OpenKey failed for path \"P\\R\"") << "missing key in an existing file";

  EXPECT_EQ(r->LireUserClef("P\\Q", "Autre"), "1");
  EXPECT_FALSE(r->WasError());
}

TEST_F(Registre, KeysAndNamesIgnoreCaseAndEmptyComponents) {
  r->EcrireUserClef("Software\\Norvane\\App", "Dernier Dossier", "a");
  // The leading, doubled and trailing backslashes give empty components, which are dropped. What
  // remains differs from the first path only in case, so "b" replaces "a" instead of adding a
  // second entry.
  r->EcrireUserClef("\\software\\\\NORVANE\\app\\", "DERNIER dossier", "b");
  EXPECT_EQ(r->LireUserClef("SOFTWARE\\norvane\\APP", "dernier dossier"), "b");
  const std::string texte = LireFichier(r->CheminFichier(TypeRucheRegistre::CurrentUser));
  // Comparing the raw text also shows that there is one section and one line. A duplicate
  // differing in case could stay hidden behind a read.
  EXPECT_EQ(texte, "[Software\\Norvane\\App]\nDernier Dossier=b\n") << "the first spelling is kept";
}

TEST_F(Registre, HivesAreSeparateFiles) {
  // Both hives get the same key and name with different values, so a call that went to the wrong
  // hive would return the other text.
  r->EcrireClef("K", "v", "machine");
  r->EcrireUserClef("K", "v", "utilisateur");
  EXPECT_EQ(r->LireClef("K", "v"), "machine");
  EXPECT_EQ(r->LireUserClef("K", "v"), "utilisateur");
  EXPECT_EQ(r->CheminFichier(TypeRucheRegistre::LocalMachine), d / "machine/registre.ini");
  EXPECT_TRUE(TFile::Exists(d / "utilisateur/registre.ini"));
}

TEST_F(Registre, NextWriteRemovesTemporaryFilesOfAKilledWriter) {
  r->EcrireUserClef("K", "v", "1");
  // The suffix has six letters and digits, the shape of a name made by `mkstemp`. The half-written
  // content must never show up as the value of `v`.
  const std::string abandonne = d.Ecrire("utilisateur/registre.ini.aB3xY9", "[K]\nv=demi");
  // This name has the same beginning but a five-letter suffix. It stands for a copy kept by the
  // user, which the cleaning must not touch.
  const std::string autre = d.Ecrire("utilisateur/registre.ini.sauve", "garde");
  r->EcrireUserClef("K", "v", "2");
  EXPECT_FALSE(TFile::Exists(abandonne));
  EXPECT_TRUE(TFile::Exists(autre));
  // The lock file stays beside the registry file after a write and is not taken for an abandoned
  // temporary file.
  EXPECT_TRUE(TFile::Exists(d / "utilisateur/registre.ini.lock"));
  EXPECT_EQ(r->LireUserClef("K", "v"), "2");
}

TEST_F(Registre, ValueIsReadUpToItsFirstNul) {
  // The length 11 counts 5 + 1 + 5 bytes. Without it the string would end at the NUL before
  // reaching the accessor, and the test would prove nothing.
  r->EcrireUserClef("K", "v", std::string("avant\0apres", 11));
  EXPECT_EQ(r->LireUserClef("K", "v"), "avant");
}

TEST_F(Registre, RefusedSizesLeaveTheFileAlone) {
  // A first good write is needed so that the refused ones have a file whose content can be
  // compared.
  r->EcrireUserClef("K", "v", "garde");
  const std::string avant = LireFichier(r->CheminFichier(TypeRucheRegistre::CurrentUser));
  // A value or a name that is too long fails when the value is set, a path that is too long
  // already when the key is created, hence the two kinds of message. The value with emoji is over
  // the limit whether bytes, UTF-16 units or characters are counted: the two halves and the extra
  // letter already reach the limit, and the four emoji go past it.
  struct Cas {
    std::string chemin, nom, valeur, message;
  } cas[] = {
      {"K", "trop", std::string(LongueurMaxValeurRegistre + 1, 'z'),
       "RegSetValueEx failed for path \"K\" key \"trop\""},
      {"K", "trop",
       std::string(LongueurMaxValeurRegistre / 2 + 1, 'z') + "😀😀😀😀" + std::string(LongueurMaxValeurRegistre / 2, 'z'),
       "RegSetValueEx failed for path \"K\" key \"trop\""},
      {"K", std::string(LongueurMaxNomValeurRegistre + 1, 'n'), "x",
       "RegSetValueEx failed for path \"K\" key \"" + std::string(LongueurMaxNomValeurRegistre + 1, 'n') + "\""},
      {std::string(LongueurMaxCheminRegistre + 1, 'c'), "v", "x",
       "CreateKey failed for path \"" + std::string(LongueurMaxCheminRegistre + 1, 'c') + "\""},
  };
  for (const Cas& c : cas) {
    r->EcrireUserClef(c.chemin, c.nom, c.valeur);
    EXPECT_TRUE(r->WasError());
    EXPECT_EQ(r->ErrorMessage(), c.message);
  }
  // The whole file is compared, so a refused write may not leave even an empty section behind.
  EXPECT_EQ(LireFichier(r->CheminFichier(TypeRucheRegistre::CurrentUser)), avant);

  // A hand-made value too large for a read is not found, as the registry would answer.
  d.Ecrire("utilisateur/registre.ini", "[K]\nv=" + std::string(LongueurMaxValeurRegistre + 1, 'z') + "\n");
  // The oversized line is put in the file directly because `EcrireUserClef` would refuse it. The
  // read returns nothing rather than a shortened value.
  EXPECT_EQ(r->LireUserClef("K", "v"), "");
  EXPECT_EQ(r->ErrorMessage(), "Key \"v\" not found in path \"K\"");
}

TEST_F(Registre, UnwritableOrUnreadableHiveIsNeverReplaced) {
  r->EcrireUserClef("K", "v", "1");
  const std::string fichier = r->CheminFichier(TypeRucheRegistre::CurrentUser);
  // Permission bits do not stop root, so this part would fail when run as root.
  if (::geteuid() != 0) {
    ::chmod(fichier.c_str(), 0200);
    // With mode 0200 the file can be written but not read. A write that went ahead would not know
    // the values already there and would lose `v`, so it must fail.
    r->EcrireUserClef("K", "w", "2");
    EXPECT_TRUE(r->WasError());
    EXPECT_EQ(r->ErrorMessage(), "CreateKey failed for path \"K\"");
    ::chmod(fichier.c_str(), 0600);
    // Once the file is readable again the old value is still there, which shows that the failed
    // write did not put a new file in its place.
    EXPECT_EQ(r->LireUserClef("K", "v"), "1");
  }
  {
    test::VerrouDossier verrou(d / "utilisateur");
    // `GTEST_SKIP` returns from the whole test, so the check with empty folder names below does
    // not run either in that case.
    if (!verrou.Actif()) GTEST_SKIP() << "the folder cannot be made read-only here";
    r->EcrireUserClef("K", "v", "2");
    EXPECT_TRUE(r->WasError());
    EXPECT_EQ(r->LireUserClef("K", "v"), "1") << "reading needs no right to write";
    EXPECT_FALSE(r->WasError());
  }
  // Empty locations name no folder at all. The write must report a failure and not fall back on
  // some other place.
  UniqueObjet<TRegistre> sansDossier(Creer<TRegistre>(TEmplacementsRegistre{"", ""}));
  sansDossier->EcrireUserClef("K", "v", "x");
  EXPECT_EQ(sansDossier->ErrorMessage(), "CreateKey failed for path \"K\"");
}

TEST_F(Registre, ModificationIsAllOrNothing) {
  r->EcrireUserClef("K", "a", "1");
  // The function changes a set of values that reaches the file only if every change is accepted.
  // Here `a` becomes "11" first, then `b` is refused for its size, and the change to `a` is
  // dropped with it.
  r->ModifierUserClef("K", [](TValeursClef& v) {
    std::string a;
    // The name is asked for as "A" although it was written as "a", so case is ignored here too.
    // The assertion leaves only the lambda, not the test.
    ASSERT_TRUE(v.Lire("A", a));
    v.Ecrire("a", a + "1");
    v.Ecrire("b", std::string(LongueurMaxValeurRegistre + 1, 'z'));
  });
  EXPECT_EQ(r->ErrorMessage(), "RegSetValueEx failed for path \"K\" key \"b\"");
  EXPECT_EQ(r->LireUserClef("K", "a"), "1");
  r->ModifierUserClef("K", [](TValeursClef& v) {
    std::string a;
    v.Lire("a", a);
    // This joins texts and does not add numbers: "1" followed by "1" gives the "11" expected
    // below. A result of "111" would mean that the refused change had been kept.
    v.Ecrire("a", a + "1");
    v.Ecrire("b", "2");
  });
  EXPECT_FALSE(r->WasError());
  EXPECT_EQ(r->LireUserClef("K", "a"), "11");
  EXPECT_EQ(r->LireUserClef("K", "b"), "2");
}

TEST(RegistreEmplacements, DefaultFoldersFollowTheEnvironment) {
  // `existait` separates a variable that was not set from one that was empty, so the end of the
  // test can remove the first and restore the second.
  struct Variable {
    const char* nom;
    std::string ancienne;
    bool existait;
  } vars[] = {{"XDG_CONFIG_HOME", "", false}, {"XDG_CONFIG_DIRS", "", false}, {"HOME", "", false}};
  for (Variable& v : vars)
    if (const char* x = std::getenv(v.nom)) v.ancienne = x, v.existait = true;

  ::setenv("HOME", "/home/essai", 1);
  ::setenv("XDG_CONFIG_HOME", "/xdg/config", 1);
  ::setenv("XDG_CONFIG_DIRS", "relatif:/etc/autre:/etc/xdg", 1);
  // The first entry of `XDG_CONFIG_DIRS`, "relatif", is skipped because it is not absolute. The
  // next one, "/etc/autre", wins over "/etc/xdg" by its position.
  TEmplacementsRegistre e = EmplacementsRegistreParDefaut();
  EXPECT_EQ(e.DossierUtilisateur, "/xdg/config/Norvane");
  EXPECT_EQ(e.DossierMachine, "/etc/autre/Norvane");
  ::setenv("XDG_CONFIG_HOME", "relatif", 1);
  ::unsetenv("XDG_CONFIG_DIRS");
  // A relative `XDG_CONFIG_HOME` counts as not set, which leads to ".config" under `HOME`. Without
  // `XDG_CONFIG_DIRS` the machine folder falls back to "/etc/xdg".
  e = EmplacementsRegistreParDefaut();
  EXPECT_EQ(e.DossierUtilisateur, "/home/essai/.config/Norvane");
  EXPECT_EQ(e.DossierMachine, "/etc/xdg/Norvane");

  // The environment belongs to the whole process, so later tests would see the trial values. The
  // checks above are `EXPECT` and not `ASSERT` so that this loop is still reached when one fails.
  for (const Variable& v : vars)
    if (v.existait)
      ::setenv(v.nom, v.ancienne.c_str(), 1);
    else
      ::unsetenv(v.nom);
}

// Processes writing different values of one key at the same time lose none of them.
TEST_F(Registre, ConcurrentProcessesLoseNoValue) {
  // Four processes with 25 values each make 100 distinct names, from "p0v0" to "p3v24", all under
  // one key. A writer that put back a stale copy of the file would erase names written by the
  // others.
  constexpr int Processus = 4;
  constexpr int Valeurs = 25;
  pid_t enfants[Processus];
  for (int p = 0; p < Processus; ++p) {
    enfants[p] = ::fork();
    ASSERT_GE(enfants[p], 0);
    // The child must end with `_exit`. Returning would let it run the rest of the test, the
    // fixture's destructors and the test runner a second time.
    if (enfants[p] == 0) {
      // Each child has its own accessor, so the processes can only coordinate through the file
      // system.
      TRegistre propre(Emplacements());
      bool ok = true;
      for (int i = 0; i < Valeurs; ++i) {
        propre.EcrireUserClef(Clef, "p" + std::to_string(p) + "v" + std::to_string(i), std::to_string(i));
        // One failed write is enough to make the child exit with 1, even if later writes succeed.
        ok = ok && !propre.WasError();
      }
      ::_exit(ok ? 0 : 1);
    }
  }
  for (pid_t e : enfants) {
    // On Linux -1 does not decode as a normal exit, so a `waitpid` that fails cannot pass for a
    // child that succeeded.
    int statut = -1;
    ::waitpid(e, &statut, 0);
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0);
  }
  for (int p = 0; p < Processus; ++p)
    for (int i = 0; i < Valeurs; ++i)
      EXPECT_EQ(r->LireUserClef(Clef, "p" + std::to_string(p) + "v" + std::to_string(i)), std::to_string(i));
}

// The component's forms under `Racine`: typed values, combined reads in both orders, deletion of sub-keys.
class RegistreRacine : public Registre {
 protected:
  void SetUp() override {
    Registre::SetUp();
    // Methods called without a key path work under this one. A test may change it midway to aim at
    // another key.
    r->SetRacine("Software\\Norvane\\Traces");
  }
};

TEST_F(RegistreRacine, TypedValuesAndDefaults) {
  r->EcrireMachineClefInt("Reseau", 7);
  r->EcrireUserClefInt("Negatif", -12);
  r->EcrireMachineClefStr("Texte", "abc");
  // 4294967295 does not fit an `int32_t`, so it is written as text through the form that takes a
  // full path.
  r->EcrireMachineClef("Software\\Norvane\\Traces", "Grand", "4294967295");
  ASSERT_FALSE(r->WasError()) << r->ErrorMessage();
  // An integer is stored as its decimal text, so the plain read gives "7".
  EXPECT_EQ(r->LireMachineClef("Software\\Norvane\\Traces", "Reseau"), "7");
  EXPECT_EQ(r->LireMachineClefInt("Reseau", 0), 7);
  EXPECT_EQ(r->LireUserClefInt("Negatif", 0), -12);
  EXPECT_EQ(r->LireMachineClefInt("Grand", 0), -1);  // the bit pattern of a 32-bit value
  EXPECT_EQ(r->LireMachineClefStr("Texte", "d"), "abc");
  EXPECT_FALSE(r->WasError());

  struct Cas {
    std::string Nom;
    std::string Message;
  };
  // A missing value, a text that is no number, and each under a key path that does not exist.
  const Cas cas[] = {
      {"Absent", "Key \"Absent\" not found in path \"Software\\Norvane\\Traces\""},
      {"Texte", "Key \"Texte\" not found in path \"Software\\Norvane\\Traces\""},
  };
  // "Texte" exists but holds "abc". An integer read answers as if it were absent: it returns the
  // default 42 with the same "not found" message.
  for (const Cas& c : cas) {
    EXPECT_EQ(r->LireMachineClefInt(c.Nom, 42), 42) << c.Nom;
    EXPECT_TRUE(r->WasError());
    EXPECT_EQ(r->ErrorMessage(), c.Message);
  }
  EXPECT_EQ(r->LireMachineClefStr("Absent", "défaut"), "défaut");
  EXPECT_TRUE(r->WasError());
  // Both hives already have a file, but neither has this key, so each read fails at the key and
  // not at the value name.
  r->SetRacine("Software\\Autre");
  EXPECT_EQ(r->LireMachineClefStr("Reseau", "défaut"), "défaut");
  EXPECT_EQ(r->ErrorMessage(), "OpenKey failed for path \"Software\\Autre\"");
  EXPECT_EQ(r->LireUserClefInt("Reseau", 3), 3);
  EXPECT_EQ(r->ErrorMessage(), "OpenKey failed for path \"Software\\Autre\"");
}

TEST_F(RegistreRacine, ValueOverTheComponentsOldBufferIsReadBack) {
  const std::string long300(300, 'x');
  r->EcrireUserClefStr("Long", long300);
  // "é" takes two bytes in UTF-8, so this value has 200 characters but 201 bytes.
  r->EcrireClefsStr("Accents", "é" + std::string(199, 'e'));
  ASSERT_FALSE(r->WasError()) << r->ErrorMessage();
  EXPECT_EQ(r->LireUserClefStr("Long", ""), long300);
  EXPECT_EQ(r->LireClefsStr("Accents", "", OLC_MachineUser), "é" + std::string(199, 'e'));
  EXPECT_FALSE(r->WasError());
}

TEST_F(RegistreRacine, CombinedReadsInBothOrders) {
  struct Cas {
    // The machine value is always 1 and the user value 2, so the number returned tells which hive
    // it came from.
    bool Machine, User;
    TypeOrdreLectureClefs Ordre;
    int32_t Attendu;
    bool Erreur;  // the error state left by the read made last
  };
  // Both hives are read in the order given, and the first result serves as the default of the
  // second read, so the last hive wins. With only a machine value, `OLC_MachineUser` reads 1, then
  // finds nothing for the user and returns that 1 with the error set. `OLC_UserMachine` misses
  // first, then reads 1 and ends without error.
  const Cas cas[] = {
      {true, true, OLC_MachineUser, 2, false},   {true, true, OLC_UserMachine, 1, false},
      {true, false, OLC_MachineUser, 1, true},   {true, false, OLC_UserMachine, 1, false},
      {false, true, OLC_MachineUser, 2, false},  {false, true, OLC_UserMachine, 2, true},
      {false, false, OLC_MachineUser, -5, true}, {false, false, OLC_UserMachine, -5, true},
  };
  int i = 0;
  for (const Cas& c : cas) {
    // Each case has its own name, "Valeur0" to "Valeur7", so values written for one case are not
    // found by the next.
    const std::string nom = "Valeur" + std::to_string(i++);
    if (c.Machine) r->EcrireMachineClefInt(nom, 1);
    if (c.User) r->EcrireUserClefInt(nom, 2);
    if (!c.Machine && !c.User) r->EcrireClefsInt("AutreValeur", 9);  // the keys exist, the value not
    EXPECT_EQ(r->LireClefsInt(nom, -5, c.Ordre), c.Attendu) << nom;
    EXPECT_EQ(r->WasError(), c.Erreur) << nom;
    EXPECT_EQ(r->LireClefsStr(nom, "-5", c.Ordre), std::to_string(c.Attendu)) << nom;
  }
  // "Valeur0" holds 1 and 2, yet this order gives back the default, so neither hive's value is
  // used.
  EXPECT_EQ(r->LireClefsInt("Valeur0", 77, static_cast<TypeOrdreLectureClefs>(2)), 77);
  EXPECT_EQ(r->LireClefsStr("Valeur0", "d", static_cast<TypeOrdreLectureClefs>(2)), "d");
}

TEST_F(RegistreRacine, DeletingASubKeyRemovesTheKeyAndWhatLiesBelowNotValues) {
  r->SetRacine("Software\\Norvane");
  r->EcrireMachineClef("Software\\Norvane\\Traces", "Reseau", "1");
  r->EcrireMachineClef("Software\\Norvane\\Traces\\Detail", "Niveau", "2");
  // This key begins with the same letters as "Traces". The deletion must compare whole components,
  // not text prefixes, to leave it in place.
  r->EcrireMachineClef("Software\\Norvane\\TracesAutres", "Reseau", "3");
  // A value named "Traces" lies in the parent key. Sub-keys and values are separate names, so
  // deleting the one keeps the other.
  r->EcrireMachineClefStr("Traces", "valeur du même nom");
  r->EcrireUserClef("Software\\Norvane\\Traces", "Reseau", "4");

  r->DetruireMachineClef("traces");
  EXPECT_FALSE(r->WasError()) << r->ErrorMessage();
  EXPECT_EQ(r->LireMachineClef("Software\\Norvane\\Traces", "Reseau"), "");
  EXPECT_TRUE(r->WasError());
  EXPECT_EQ(r->LireMachineClef("Software\\Norvane\\Traces\\Detail", "Niveau"), "");
  EXPECT_EQ(r->LireMachineClef("Software\\Norvane\\TracesAutres", "Reseau"), "3");
  EXPECT_EQ(r->LireMachineClefStr("Traces", ""), "valeur du même nom");
  EXPECT_EQ(r->LireUserClef("Software\\Norvane\\Traces", "Reseau"), "4");

  // A sub-key that is not there: nothing changes, no error; under a missing key path: the open's text.
  r->DetruireMachineClef("Software\\Norvane", "Inexistante");
  EXPECT_FALSE(r->WasError());
  // The deletion opens its parent path as a write does, so a missing path gives the "CreateKey"
  // text and not the "OpenKey" text of a read.
  r->DetruireUserClef("Software\\Absent", "Traces");
  EXPECT_TRUE(r->WasError());
  EXPECT_EQ(r->ErrorMessage(), "CreateKey failed for path \"Software\\Absent\"");
  // Both hives.
  r->DetruireClefs("Traces");
  // The machine's sub-key was already deleted above, so one hive has nothing to remove, and that
  // still counts as success.
  EXPECT_FALSE(r->WasError()) << r->ErrorMessage();
  EXPECT_EQ(r->LireUserClef("Software\\Norvane\\Traces", "Reseau"), "");
  EXPECT_EQ(r->ErrorMessage(), "OpenKey failed for path \"Software\\Norvane\\Traces\"");
}

TEST(RegistreEntier, TextsOfA32BitValue) {
  struct Cas {
    const char* Texte;
    bool Valide;
    int32_t Valeur;
  };
  // The accepted range runs from the lowest signed value to the highest unsigned one, and what
  // exceeds `INT32_MAX` wraps: 4294967295 becomes -1. Blanks, a plus sign and trailing letters are
  // refused. The last text is refused although it would be worth 1, while "-2147483648", also 11
  // characters long, is accepted.
  const Cas cas[] = {{"0", true, 0},
                     {"-2147483648", true, INT32_MIN},
                     {"2147483647", true, INT32_MAX},
                     {"4294967295", true, -1},
                     {"4294967296", false, 0},
                     {"-2147483649", false, 0},
                     {"", false, 0},
                     {"-", false, 0},
                     {" 1", false, 0},
                     {"1a", false, 0},
                     {"+1", false, 0},
                     {"00000000001", false, 0}};
  for (const Cas& c : cas) {
    int32_t v = 0;
    EXPECT_EQ(EntierRegistreDeTexte(c.Texte, v), c.Valide) << c.Texte;
    // The output is compared only for accepted texts. What `v` holds after a refusal is not part
    // of the test.
    if (c.Valide) {
      EXPECT_EQ(v, c.Valeur) << c.Texte;
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
