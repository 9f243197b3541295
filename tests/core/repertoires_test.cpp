// Folders: creation, listings with masks, counts, tree copies and deletions with their error objects.
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>

#include "core/fichiers.h"
#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "core/textes_traduits.h"

namespace nv {
namespace NV_FICHIER {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::LireFichier;
using Noms = std::vector<std::string>;

// The system lists a folder in no fixed order, so results are sorted before comparison. The sort
// goes by byte: the dot comes first, then capitals, then small letters, and expected lists must be
// written in that order.
Noms Trie(Noms noms) {
  std::sort(noms.begin(), noms.end());
  return noms;
}

// Every entry under the folder, relative, folders ending with '/', sorted; links are not followed.
Noms Arbre(const std::string& dossier) {
  Noms r;
  // With an error code the iterator does not throw. A missing folder gives an empty list, and an
  // error on the way ends the loop with what was found so far.
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(dossier, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    std::string nom = fs::relative(it->path(), dossier).string();
    // `is_directory()` follows links, so without the second test a link to a folder would be
    // marked with '/' like a real one.
    r.push_back(it->is_directory() && !it->is_symlink() ? nom + "/" : nom);
  }
  return Trie(r);
}

// The system's message as shown in the error texts: without its closing period.
std::string Systeme(int erreur) {
  // The expected texts add their own final period after this one, so a message that kept its
  // period would end with two.
  std::string t = TexteErreurSysteme(erreur);
  while (!t.empty() && t.back() == '.') t.pop_back();
  return t;
}

// The tree is built again for each test, so a test may delete or change any of it. Its entries are
// the special cases of listings: a name without extension, a name in capitals, names starting with
// a dot, an empty folder and a link to a folder.
class Repertoires : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.Valide());
    // racine: a.zyv, B.ZYV, notes.txt, README, .cache (file), sous/{c.zyv, profond/d.txt}, vide/,
    // .git/objet, lien -> sous
    d.Ecrire("racine/a.zyv");
    d.Ecrire("racine/B.ZYV");
    d.Ecrire("racine/notes.txt");
    d.Ecrire("racine/README");
    d.Ecrire("racine/.cache");
    d.Ecrire("racine/sous/c.zyv");
    d.Ecrire("racine/sous/profond/d.txt");
    d.CreerDossier("racine/vide");
    d.Ecrire("racine/.git/objet");
    // The target is given as a full path under the temporary folder, so the link does not depend
    // on the current directory.
    fs::create_directory_symlink(d / "racine/sous", d / "racine/lien");
    racine = d / "racine";
  }

  DossierTemporaire d;
  std::string racine;
};

TEST_F(Repertoires, CreateDirectoryMakesTheWholePath) {
  EXPECT_FALSE(TDirectory::CreateDirectory(""));
  // Neither "n1" nor "n2" exists yet, so one call has to create three levels.
  EXPECT_TRUE(TDirectory::CreateDirectory(d / "n1/n2/n3"));
  EXPECT_TRUE(fs::is_directory(d / "n1/n2/n3"));
  EXPECT_TRUE(TDirectory::CreateDirectory(d / "n1/n2")) << "an existing folder";
  EXPECT_FALSE(TDirectory::CreateDirectory(d / "racine/a.zyv/x")) << "a file in the way";
  // An existing folder counts as success but an existing file does not: a true result means that a
  // folder is there.
  EXPECT_FALSE(TDirectory::CreateDirectory(d / "racine/a.zyv"));

  EXPECT_TRUE(TDirectory::Exists(racine));
  EXPECT_FALSE(TDirectory::Exists(d / "racine/a.zyv"));
  EXPECT_FALSE(TDirectory::Exists(d / "absent"));
}

TEST_F(Repertoires, GetDirectoriesLeavesOutDotFoldersFilesAndLinks) {
  // ".git" is left out for its dot and "lien" because it is a link, even though its target is a
  // folder.
  EXPECT_EQ(Trie(TDirectory::GetDirectories(racine)), (Noms{"sous", "vide"}));
  EXPECT_EQ(Trie(TDirectory::GetDirectories(racine + "/")), (Noms{"sous", "vide"}));
  // A missing folder and a path that is a file both give an empty list, so the caller cannot tell
  // them from a folder without sub-folders.
  EXPECT_TRUE(TDirectory::GetDirectories(d / "absent").empty());
  EXPECT_TRUE(TDirectory::GetDirectories(d / "racine/a.zyv").empty());
}

TEST_F(Repertoires, GetFilesMatchesMasksIgnoringCase) {
  struct Cas {
    const char* masque;
    // When true, folders are left out of the result. A link to a folder still counts as a file, so
    // "lien" is listed either way.
    bool queLesFichiers;
    Noms attendu;
  };
  const Cas cas[] = {
      {"*.*", true, {".cache", "B.ZYV", "README", "a.zyv", "lien", "notes.txt"}},
      {"*.*", false, {".cache", "B.ZYV", "README", "a.zyv", "lien", "notes.txt", "sous", "vide"}},
      {"*.zyv", true, {"B.ZYV", "a.zyv"}},
      {"?.ZYV", true, {"B.ZYV", "a.zyv"}},
      {"*", false, {".cache", "B.ZYV", "README", "a.zyv", "lien", "notes.txt", "sous", "vide"}},
      {"readme.*", true, {"README"}},
      {"a.zyv", true, {"a.zyv"}},
      {"A.ZYV", true, {"a.zyv"}},
      {"s*", false, {"sous"}},
      {"s*", true, {}},
      {"sous/*.zyv", true, {"c.zyv"}},
      {"*.absent", true, {}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(Trie(TDirectory::GetFiles(racine, c.masque, c.queLesFichiers)), c.attendu) << c.masque;
  EXPECT_TRUE(TDirectory::GetFiles(d / "absent", "*.*").empty());
}

TEST_F(Repertoires, CountsLeaveOutDotFoldersAndLinks) {
  EXPECT_EQ(TDirectory::FilesCount(racine), 6);  // a.zyv B.ZYV notes.txt README .cache lien
  EXPECT_EQ(TDirectory::FilesCount(d / "absent"), 0);
  // The six files above plus "c.zyv" and "d.txt" make 8. ".git/objet" is not counted, and "lien"
  // counts once as a file without being entered, otherwise the files of "sous" would count twice.
  EXPECT_EQ(TDirectory::AllFilesCount(racine), 8);
  // The filter applies to the folder itself; the sub-folders count every file.
  EXPECT_EQ(TDirectory::AllFilesCount(racine, "*.zyv"), 4);
  // "c.zyv" does not match in the folder itself, and "d.txt" is counted in the sub-folder, where
  // the filter no longer applies.
  EXPECT_EQ(TDirectory::AllFilesCount(d / "racine/sous", "*.txt"), 1);
}

TEST_F(Repertoires, CopyDirectoryCases) {
  struct Cas {
    bool avecVides;
    Noms attendu;
  };
  // "lien" is copied as a file (its target's bytes) only when it is a file: a link to a folder is skipped.
  const Noms communs = {
      ".cache", "B.ZYV", "README", "a.zyv", "notes.txt", "sous/", "sous/c.zyv", "sous/profond/", "sous/profond/d.txt"};
  // Both settings give the same tree: "vide" holds neither files nor sub-folders, so it is not
  // created even with the option. ".git" is not copied either.
  const Cas cas[] = {{false, communs}, {true, communs}};
  int numero = 0;
  for (const Cas& c : cas) {
    // Each case has its own destination, "copie0" then "copie1", because files left by the first
    // copy would hide what the second one failed to create.
    const std::string cible = d / ("copie" + std::to_string(numero++));
    uint32_t fichiers = 0;
    TDirectory::CopyDirectory(racine, cible, c.avecVides, [&](uint32_t n) { fichiers += n; });
    EXPECT_EQ(Arbre(cible), c.attendu) << "avecVides=" << c.avecVides;
    // Seven files are copied, and "lien" is the eighth step: it is met and reported but not
    // copied.
    EXPECT_EQ(fichiers, 8u) << "one step per file met, copied or not";
  }
}

TEST_F(Repertoires, CopyDirectoryCreatesFoldersHoldingSubFoldersOnlyWithTheOption) {
  d.CreerDossier("arbre/a/b");  // no file anywhere
  TDirectory::CopyDirectory(d / "arbre", d / "sans", false);
  // Without the option and without a file anywhere, not even the destination folder is created.
  EXPECT_FALSE(fs::exists(d / "sans"));
  TDirectory::CopyDirectory(d / "arbre", d / "avec", true);
  // "arbre" and "a" each hold a sub-folder, so they are created at the destination. "b" holds
  // nothing and is left out.
  EXPECT_EQ(Arbre(d / "avec"), (Noms{"a/"}));
}

TEST_F(Repertoires, CopyDirectoryKeepsExistingFilesAndNeverCopiesIntoItself) {
  // This file has the same name as one in the source but different content, so an overwrite would
  // show.
  d.Ecrire("cible/a.zyv", "garde");
  TDirectory::CopyDirectory(racine, d / "cible", false);
  EXPECT_EQ(LireFichier(d / "cible/a.zyv"), "garde");
  EXPECT_TRUE(fs::exists(d / "cible/B.ZYV"));

  // The second copy finds the destination among the source's folders.
  for (int fois = 0; fois < 2; ++fois) {
    // The destination lies inside the source. If the walk entered it, the second pass would copy
    // the backup into itself and the list below would gain a nested "sauvegarde/".
    TDirectory::CopyDirectory(d / "racine/sous", d / "racine/sous/sauvegarde", true);
    EXPECT_EQ(Arbre(d / "racine/sous/sauvegarde"), (Noms{"c.zyv", "profond/", "profond/d.txt"}));
  }
}

TEST_F(Repertoires, DeleteContentWithFilters) {
  // The functions that delete return an error object on failure and a null pointer on success. In
  // these tests `EXPECT_FALSE` on such a call therefore means that it worked.
  IPtr<IErreur> illisible = TDirectory::DeleteContent(d / "racine/notes.txt");
  ASSERT_TRUE(illisible) << "a folder that cannot be read is not reported as emptied";
  EXPECT_EQ(illisible->GetMessage(),
            "Impossible de lire le contenu du dossier \"" + d / "racine/notes.txt" + "\" : " + Systeme(ENOTDIR) + ".");

  EXPECT_FALSE(TDirectory::DeleteContent(racine, "*.zyv"));
  // With a filter only matching files of the folder itself go. Folders stay, even empty ones.
  EXPECT_EQ(Trie(TDirectory::GetFiles(racine, "*.*", false)),
            (Noms{".cache", "README", "lien", "notes.txt", "sous", "vide"}));
  EXPECT_TRUE(fs::exists(d / "racine/sous/c.zyv")) << "the filter does not reach sub-folders' files";

  // A filter naming a sub-folder deletes there.
  EXPECT_FALSE(TDirectory::DeleteContent(racine, "sous/*.zyv"));
  EXPECT_FALSE(fs::exists(d / "racine/sous/c.zyv"));
  EXPECT_TRUE(fs::exists(d / "racine/sous/profond/d.txt"));

  // Without a filter everything goes, including ".git" and the link, which the listings leave out.
  // Only the folder itself remains.
  EXPECT_FALSE(TDirectory::DeleteContent(racine));
  EXPECT_TRUE(fs::is_empty(racine));
  EXPECT_TRUE(fs::exists(racine));
  // A missing folder is already empty, so this is a success, whereas `Delete` reports the same
  // path with `ENOENT`.
  EXPECT_FALSE(TDirectory::DeleteContent(d / "absent")) << "nothing to delete";
}

TEST_F(Repertoires, DeleteContentThroughALinkLeavesItsTargetAlone) {
  d.Ecrire("dehors/precieux");
  // The link lies one level below the folder deleted, so the recursive walk has to recognise it
  // too. It must remove the link itself and never enter it.
  fs::create_directory_symlink(d / "dehors", d / "racine/sous/vers_dehors");
  EXPECT_FALSE(TDirectory::Delete(racine, true));
  EXPECT_FALSE(fs::exists(racine));
  EXPECT_TRUE(fs::exists(d / "dehors/precieux"));

  fs::create_directory_symlink(d / "dehors", d / "lien_seul");
  // When the path given is itself a link, the call refuses it with `ENOTDIR`, the answer `rmdir`
  // gives for a link, and the target keeps its content.
  IPtr<IErreur> erreur = TDirectory::Delete(d / "lien_seul", true);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(),
            "Impossible de supprimer le dossier \"" + d / "lien_seul" + "\" : " + Systeme(ENOTDIR) + ".");
  EXPECT_TRUE(fs::exists(d / "dehors/precieux"));
}

TEST_F(Repertoires, DeleteReportsTheFolderError) {
  struct Cas {
    std::string chemin;
    bool recursif;
    int erreur;
  };
  // The second case shows that a folder with content is refused unless the deletion is recursive.
  // The empty path must fail with `ENOENT` and not be taken for the current directory, which a
  // recursive deletion would then empty.
  const Cas cas[] = {{d / "absent", true, ENOENT}, {d / "racine/sous", false, ENOTEMPTY}, {"", true, ENOENT}};
  const std::string courant = fs::current_path().string();
  for (const Cas& c : cas) {
    IPtr<IErreur> erreur = TDirectory::Delete(c.chemin, c.recursif);
    ASSERT_TRUE(erreur) << c.chemin;
    EXPECT_TRUE(erreur->GetEstUneErreur());
    EXPECT_EQ(erreur->GetMessage(),
              "Impossible de supprimer le dossier \"" + c.chemin + "\" : " + Systeme(c.erreur) + ".");
    // The folder's own error stands alone here. Child errors appear only when something inside the
    // folder could not be deleted.
    EXPECT_EQ(erreur->NombreFils(), 0);
  }
  EXPECT_TRUE(fs::exists(d / "racine/sous/c.zyv"));
  // Asking for the current path again shows that the empty path neither removed the directory nor
  // changed it.
  EXPECT_EQ(fs::current_path().string(), courant);

  EXPECT_FALSE(TDirectory::Delete(d / "racine/vide", false));
  EXPECT_FALSE(fs::exists(d / "racine/vide"));
}

TEST_F(Repertoires, AFileThatCannotBeDeletedHeadsTheFolderError) {
  const std::string dossier = d.CreerDossier("bloque");
  d.Ecrire("bloque/f.zyv");
  // Removing a file needs the right to write in its folder, not on the file, so a read-only folder
  // is enough to block the deletion of "f.zyv".
  test::VerrouDossier verrou(dossier);
  if (!verrou.Actif()) GTEST_SKIP() << "this file system cannot refuse deletions in a folder here";

  IPtr<IErreur> erreur = TDirectory::Delete(dossier, true);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(),
            "Impossible de supprimer le fichier \"" + dossier + "/f.zyv\" (ATTR=81a4) : " + Systeme(EACCES) + ".");
  // The first cause, the file, is the main error, and the folder that could not be removed because
  // of it becomes its child.
  ASSERT_EQ(erreur->NombreFils(), 1);
  const std::string dossierErreur = erreur->Fils()[0]->GetMessage();
  // `rfind` with position 0 tests only whether the text begins this way. The system's reason at
  // the end is left open.
  EXPECT_EQ(dossierErreur.rfind("Impossible de supprimer le dossier \"" + dossier + "\" : ", 0), 0u) << dossierErreur;

  // From the parent: the walk stops at the first error, which carries the folder errors below it.
  IPtr<IErreur> parent = TDirectory::Delete(d.Chemin(), true);
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetMessage(), erreur->GetMessage());
  // One child is for "bloque" and one for the folder above it: each level the error passes through
  // adds its own.
  EXPECT_EQ(parent->NombreFils(), 2);
}

IPtr<IErreur> CreateurCompte(const std::string& AMessage);
int GAppelsCreateur = 0;
// Must be set before `CreateurCompte` is called, as that function calls through it without a test
// for null.
TCreateurErreur GCreateurPrecedent = nullptr;
IPtr<IErreur> CreateurCompte(const std::string& AMessage) {
  ++GAppelsCreateur;
  // The call is counted and then handed to the previous maker, so the error is still built in the
  // usual way.
  return GCreateurPrecedent(AMessage);
}

TEST_F(Repertoires, ErrorsComeFromTheInstalledMaker) {
  GAppelsCreateur = 0;
  // The assignment is complete before `Delete` runs, so the counting maker finds the previous one
  // in place when the error is made.
  GCreateurPrecedent = DefinirCreateurErreur(&CreateurCompte);
  IPtr<IErreur> erreur = TDirectory::Delete(d / "absent", false);
  DefinirCreateurErreur(nullptr);
  EXPECT_TRUE(erreur);
  EXPECT_EQ(GAppelsCreateur, 1);
  // Each installation returns the maker it replaces, so a second call reveals what the first
  // `nullptr` put in place.
  EXPECT_EQ(DefinirCreateurErreur(nullptr), GCreateurPrecedent) << "nullptr restores the module's own";
}

TEST_F(Repertoires, SpecialFoldersOfThisSystem) {
  const std::string maison = d.CreerDossier("maison");
  // `SpecialFolder` names only folders that exist, so this one has to be created. "donnees" is
  // deliberately not created, which gives the empty result below.
  d.CreerDossier("maison/.config");
  struct Env {
    const char* nom;
    std::string ancienne;
    bool avait;
  } envs[] = {{"HOME", "", false}, {"XDG_CONFIG_HOME", "", false}, {"XDG_DATA_HOME", "", false}};
  for (Env& e : envs)
    if (const char* v = std::getenv(e.nom)) {
      e.ancienne = v;
      e.avait = true;
    }
  ::setenv("HOME", maison.c_str(), 1);
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("XDG_DATA_HOME", (d / "donnees").c_str(), 1);

  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_PERSONAL), maison);
  // With `XDG_CONFIG_HOME` removed, the answer falls back to ".config" under `HOME`.
  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_APPDATA), maison + "/.config");
  EXPECT_EQ(TDirectory::SpecialFolder(CSIDL_LOCAL_APPDATA), "") << "a folder that does not exist";
  // A number that names no known folder gives an empty text and no error.
  EXPECT_EQ(TDirectory::SpecialFolder(0x7FFF), "");

  // `HOME` and the others are shared by all tests of the process, so they are put back, and those
  // that were not set before are removed again.
  for (const Env& e : envs) {
    if (e.avait)
      ::setenv(e.nom, e.ancienne.c_str(), 1);
    else
      ::unsetenv(e.nom);
  }
}

// A translation names a sub-folder only when it is one plain folder name; anything that could leave the
// folder, or name none, gives the default.
std::string GTraductionEssai;
// The same text is returned whatever key is asked for, so a test chooses the translation by
// setting the global before the call.
std::string TraductionEssai(const std::string&) { return GTraductionEssai; }

TEST(SousRepertoireTraduit, UnNomDeDossierSimpleSinonLeDefaut) {
  struct TCas {
    std::string Traduction;
    const char* Attendu;
  };
  // Outer blanks are trimmed first, so a text made only of blanks names nothing. Separators of
  // both kinds, a colon, "." and ".." are refused, but "..." is an ordinary folder name here. The
  // explicit length keeps the NUL inside the string: system calls would stop there and see only
  // "Let".
  const TCas cas[] = {
      {"Lettres types", "Lettres types"},
      {"  Lettres ", "Lettres"},
      {"", "Defaut"},
      {"   ", "Defaut"},
      {".", "Defaut"},
      {"..", "Defaut"},
      {"../dehors", "Defaut"},
      {"a/b", "Defaut"},
      {"a\\b", "Defaut"},
      {"/etc", "Defaut"},
      {"C:", "Defaut"},
      {"C:Lettres", "Defaut"},
      {std::string("Let\0tres", 7), "Defaut"},
      {"...", "..."},
  };
  // The hook is global, so the previous one is kept and put back at the end. Otherwise other tests
  // would get the trial translations.
  const THookTexteTraduit precedent = InstallerHookTexteTraduit(&TraductionEssai);
  for (const TCas& c : cas) {
    GTraductionEssai = c.Traduction;
    EXPECT_EQ(SousRepertoireTraduit("Cle", "Defaut"), c.Attendu) << c.Traduction;
  }
  InstallerHookTexteTraduit(precedent);
}

}  // namespace NV_FICHIER
}  // namespace nv
