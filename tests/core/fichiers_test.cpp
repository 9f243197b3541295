// Paths and files: joining and expanding paths, environment references, illegal characters, file
// tests and deletion, byte comparison, times and sizes, exact case, the real right to write, the
// system's copy and move, the program's folder and the event-journal accessor.
#include "core/fichiers.h"

#include <errno.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "core/flux.h"
#include "core/journaux_evenements.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "core/support/montages_machine.h"

namespace nv {
namespace NV_FICHIER {

namespace fs = std::filesystem;
using test::DossierTemporaire;
using test::LireFichier;
using test::MontagesVisibles;

// Asked of the system at each call, so the expected paths follow the folder the tests are started
// from.
std::string DossierCourant() { return fs::current_path().string(); }

// Sets an environment variable for the life of the object, then puts the former value back.
class VariableEnvironnement {
 public:
  // A null valeur removes the variable for the life of the object. The environment is shared by
  // the whole process, so other threads must not be using it meanwhile.
  VariableEnvironnement(const char* nom, const char* valeur) : FNom(nom) {
    // The former value is copied at once, because the pointer returned by getenv may no longer be
    // good after setenv or unsetenv.
    if (const char* v = std::getenv(nom)) {
      FAncienne = v;
      FAvait = true;
    }
    if (valeur)
      ::setenv(nom, valeur, 1);
    else
      ::unsetenv(nom);
    ::tzset();
  }
  // Restores or removes the variable, then calls tzset again, since a changed TZ may otherwise go
  // unnoticed by later time conversions. Several such objects in one scope are undone in reverse
  // order.
  ~VariableEnvironnement() {
    if (FAvait)
      ::setenv(FNom.c_str(), FAncienne.c_str(), 1);
    else
      ::unsetenv(FNom.c_str());
    ::tzset();
  }

 private:
  std::string FNom, FAncienne;
  // Tells a variable that was absent from one that was set but empty; FAncienne is empty in both
  // cases.
  bool FAvait = false;
};

TEST(Chemins, MakeJoinsWithOneDelimiterAndKeepsAbsoluteNames) {
  struct Cas {
    const char* dossier;
    const char* nom;
    const char* attendu;
  };
  // An absolute name makes the folder disappear from the result, and an empty name leaves the
  // folder with its delimiter. Without expansion "rel" stays relative.
  const Cas cas[] = {
      {"/data", "x.zyv", "/data/x.zyv"},
      {"/data/", "/y.zyv", "/y.zyv"},
      {"", "x.zyv", "x.zyv"},
      {"/data/", "x.zyv", "/data/x.zyv"},
      {"rel", "sub/x", "rel/sub/x"},
      {"/data", "", "/data/"},
      {"/", "x", "/x"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TPath::Make(c.dossier, c.nom), c.attendu) << c.dossier << " + " << c.nom;
}

TEST(Chemins, ExpansionResolvesAgainstTheCurrentFolder) {
  // The third argument asks for expansion: the joined "/a/b/../c/./x" becomes "/a/c/x". These
  // folders need not exist.
  EXPECT_EQ(TPath::Make("/a/b/../c", "./x", true), "/a/c/x");
  EXPECT_EQ(TPath::Make("", "x.zyv", true), DossierCourant() + "/x.zyv");
  // The trailing delimiter survives the expansion.
  EXPECT_EQ(TPath::GetFullPath("/a/./b/../c/"), "/a/c/");
  EXPECT_EQ(TPath::GetFullPath("sous/x"), DossierCourant() + "/sous/x");
  // An empty path stays empty; it does not become the current folder.
  EXPECT_EQ(TPath::GetFullPath(""), "");
}

TEST(Chemins, ExistsForFilesAndFoldersOnly) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  EXPECT_TRUE(TPath::Exists(d.Ecrire("f")));
  // A folder counts as existing here, whereas TFile::Exists accepts files only.
  EXPECT_TRUE(TPath::Exists(d.Chemin()));
  EXPECT_FALSE(TPath::Exists(d / "absent"));
  EXPECT_FALSE(TPath::Exists(""));
}

TEST(Chemins, EnvironmentReferencesAreExpanded) {
  VariableEnvironnement var("NV_TEST_DOSSIER", "/srv/bases");
  // The null value makes sure the variable is undefined, even if the machine running the tests
  // happens to define it.
  VariableEnvironnement inconnue("NV_TEST_INCONNUE", nullptr);
  struct Cas {
    const char* chemin;
    const char* attendu;
  };
  // An unknown reference is kept with both its percent signs, and the search resumes after the
  // closing one. In the third case the second reference is therefore still recognised and
  // expanded. A percent sign with no partner, and an empty name between two of them, are left as
  // they are.
  const Cas cas[] = {
      {"%NV_TEST_DOSSIER%/x.zyv", "/srv/bases/x.zyv"},
      {"%NV_TEST_INCONNUE%/x", "%NV_TEST_INCONNUE%/x"},
      {"%NV_TEST_INCONNUE%%NV_TEST_DOSSIER%", "%NV_TEST_INCONNUE%/srv/bases"},
      {"a%%b", "a%%b"},
      {"100%", "100%"},
      {"%NV_TEST_DOSSIER", "%NV_TEST_DOSSIER"},
      {"", ""},
  };
  for (const Cas& c : cas) EXPECT_EQ(TPath::SubstituerVariablesDEnvironnement(c.chemin), c.attendu) << c.chemin;
}

TEST(Chemins, TemporaryFolderFollowsTmpdirWithTrailingDelimiter) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  // Declared after d, so TMPDIR gets its former value back before the temporary folder object is
  // destroyed.
  VariableEnvironnement tmp("TMPDIR", d.Chemin().c_str());
  EXPECT_EQ(RepertoireTemporaire(), d.Chemin() + "/");
}

TEST(Fichiers, ReplaceIllegalChars) {
  struct Cas {
    const char* chemin;
    const char* par;
    const char* enPlus;
    const char* attendu;
  };
  // Each illegal character gives one whole replacement text, which may be empty or longer: "a.b"
  // with "[]" becomes "a[]b". The third argument adds characters to replace, taken as characters
  // and not as bytes: "é" occupies two bytes in UTF-8 but gives a single "_", so "été 2024"
  // becomes "_t__2024".
  const Cas cas[] = {
      {"a/b:c", "_", "", "a_b_c"}, {"\\/:*?\"<>|", "-", "", "---------"}, {"été 2024", "_", " é", "_t__2024"},
      {"a.b", "[]", ".", "a[]b"},  {"élève", "_", "", "élève"},
  };
  for (const Cas& c : cas) EXPECT_EQ(TFile::ReplaceIllegalChars(c.chemin, c.par, c.enPlus), c.attendu) << c.chemin;
}

TEST(Fichiers, UncPaths) {
  // Two leading delimiters are required, of either kind. The lone backslash and the empty path
  // check that names too short for this are answered with false.
  const std::pair<const char*, bool> cas[] = {{"\\\\server\\share", true}, {"C:\\x", false}, {"//server/share", true},
                                              {"/srv/x", false},           {"\\", false},    {"", false}};
  for (const auto& [chemin, attendu] : cas) EXPECT_EQ(TFile::EstCheminUNC(chemin), attendu) << chemin;
}

TEST(Fichiers, ExistsAndDeleteConcernFilesOnly) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  const std::string fichier = d.Ecrire("f.zyv");
  const std::string dossier = d.CreerDossier("sous");
  EXPECT_TRUE(TFile::Exists(fichier));
  EXPECT_FALSE(TFile::Exists(dossier));
  EXPECT_FALSE(TFile::Exists(d / "absent"));

  // A refusal is reported by the return value, not by an exception, and leaves the folder in
  // place.
  EXPECT_FALSE(TFile::Delete(dossier));
  EXPECT_TRUE(fs::is_directory(dossier));
  EXPECT_FALSE(TFile::Delete(d / "absent"));
  EXPECT_TRUE(TFile::Delete(fichier));
  EXPECT_FALSE(fs::exists(fichier));

  // Deleting a link removes the link, never its target.
  const std::string cible = d.Ecrire("cible", "garde");
  fs::create_symlink(cible, d / "lien");
  EXPECT_TRUE(TFile::Delete(d / "lien"));
  EXPECT_EQ(LireFichier(cible), "garde");
}

TEST(Fichiers, SameFileComparesTheBytes) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  // 200 KiB with the difference in the very last byte: a comparison that stopped after a first
  // block would wrongly find the files equal.
  std::string grand(200 * 1024, 'a');
  std::string grandDifferent = grand;
  grandDifferent.back() = 'b';
  const std::string a = d.Ecrire("a", grand), b = d.Ecrire("b", grand), c = d.Ecrire("c", grandDifferent),
                    court = d.Ecrire("court", "aaa");
  EXPECT_TRUE(TFile::SameFile(a, b));
  EXPECT_TRUE(TFile::SameFile(a, a));
  EXPECT_FALSE(TFile::SameFile(a, c));
  // The short file matches the first three bytes of the other, so the difference in length has to
  // count.
  EXPECT_FALSE(TFile::SameFile(a, court));
  // A file that cannot be opened raises an error; answering false would confuse it with a file
  // that differs. A folder is treated the same way, on either side.
  EXPECT_THROW(TFile::SameFile(a, d / "absent"), EFOpenError);
  EXPECT_THROW(TFile::SameFile(d.Chemin(), a), EFOpenError);
}

TEST(Fichiers, TimesAreLocalAndSizesAreSixtyFourBits) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  // A rule written out in full, so the test does not depend on the machine's own zone: one hour
  // ahead of UTC in winter, two in summer.
  VariableEnvironnement tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  struct Cas {
    time_t utc;
    double attendu;  // the local wall-clock time as a date-time
  };
  // Both instants are noon UTC. The winter one must read 13:00 and the summer one 14:00, which
  // shows that the offset is that of the file's time and not that of the day the test runs. The
  // whole part counts days and the fraction is the time of day.
  const Cas cas[] = {{1705320000, 45306.0 + 13.0 / 24}, {1719835200, 45474.0 + 14.0 / 24}};
  const std::string f = d.Ecrire("base.zyv", "12345");
  for (const Cas& c : cas) {
    const timespec temps[2] = {{c.utc, 0}, {c.utc, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, f.c_str(), temps, 0), 0);
    EXPECT_NEAR(TFile::LastWriteTime(f), c.attendu, 1e-6);
    // The last component may be a pattern, and its match ignores case: "*.ZYV" finds base.zyv.
    EXPECT_NEAR(TFile::LastWriteTime(d / "*.ZYV"), c.attendu, 1e-6);
  }
  // A missing file, or a pattern without a match, gives 0 and raises nothing.
  EXPECT_EQ(TFile::LastWriteTime(d / "absent"), 0);
  EXPECT_EQ(TFile::CreationTime(d / "*.absent"), 0);

  EXPECT_EQ(TFile::GetSize(f), 5);
  EXPECT_EQ(TFile::GetSize(d / "*.zyv"), 5);
  EXPECT_EQ(TFile::GetSize(d / "absent"), 0);
  // A folder has size 0, like a missing file, so 0 alone does not prove that an empty file exists.
  EXPECT_EQ(TFile::GetSize(d.Chemin()), 0);
  const std::string gros = d / "gros";
  // Extending with truncate sets the length without writing the data. 5 GiB does not fit in 32
  // bits: a truncated size would come back as 1 GiB.
  ASSERT_EQ(::truncate(d.Ecrire("gros", "").c_str(), 5LL * 1024 * 1024 * 1024), 0);
  EXPECT_EQ(TFile::GetSize(gros), 5LL * 1024 * 1024 * 1024);
}

TEST(Fichiers, CreationTimeSetIsReadBack) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  VariableEnvironnement tz("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
  const std::string f = d.Ecrire("base.zyv");
  const double maintenant = TFile::LastWriteTime(f);
  // Nothing has been set yet, so the creation time must be close to the last write; the tolerance
  // is one minute, 1/1440 of a day.
  EXPECT_NEAR(TFile::CreationTime(f), maintenant, 1.0 / 1440);

  const double date = 45474.0 + 14.5 / 24;  // 1 July 2024 14:30 local
  TFile::ModifierDateDeCreationDuFichier(f, date);
  // The date set is kept in this extended attribute. If it is absent after the call, the file
  // system could not store it and there is nothing left to compare.
  if (::getxattr(f.c_str(), "user.nv.datecreation", nullptr, 0) < 0)
    GTEST_SKIP() << "this file system keeps no extended attribute";
  // The tolerance, 1e-8 of a day, is just under a millisecond.
  EXPECT_NEAR(TFile::CreationTime(f), date, 1e-8);
  EXPECT_NEAR(TFile::LastWriteTime(f), maintenant, 1.0 / 1440) << "the last-write time is not changed";

  // A missing file is passed over without an exception.
  TFile::ModifierDateDeCreationDuFichier(d / "absent", date);
  EXPECT_FALSE(fs::exists(d / "absent")) << "no file is created";
}

TEST(Fichiers, ExactFileCaseSpellsTheNameAsOnDisk) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  d.Ecrire("Base.ZYV");
  // Two names that differ only in case need a file system that is case-sensitive; they allow the
  // exact match to be told from a loose one.
  d.Ecrire("autre.zyv");
  d.Ecrire("AUTRE.zyv");
  EXPECT_EQ(TFile::ExactFileCase(d / "base.zyv"), d / "Base.ZYV");
  // The path is simplified before the search: "sous" does not exist, but ".." cancels it.
  EXPECT_EQ(TFile::ExactFileCase(d / "sous/../BASE.zyv"), d / "Base.ZYV");
  EXPECT_EQ(TFile::ExactFileCase(d / "AUTRE.zyv"), d / "AUTRE.zyv") << "the exact spelling wins";
  EXPECT_EQ(TFile::ExactFileCase(d / "absent.zyv"), "");
  // A path ending with a delimiter has no file name to look for, hence the empty answer.
  EXPECT_EQ(TFile::ExactFileCase(d.Chemin() + "/"), "");
}

TEST(Fichiers, ExpandNameOnlyExpandsBareNames) {
  EXPECT_EQ(TFile::ExpandName("x.zyv"), DossierCourant() + "/x.zyv");
  // As soon as there is a folder part the name is returned unchanged, even if it is relative;
  // compare GetFullPath, which expands it.
  EXPECT_EQ(TFile::ExpandName("sous/x.zyv"), "sous/x.zyv");
  EXPECT_EQ(TFile::ExpandName("/srv/x.zyv"), "/srv/x.zyv");
}

TEST(Fichiers, RealRightToWrite) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  // The right is tried by really creating a file, not deduced from the permissions, so the folder
  // must be found empty again afterwards.
  EXPECT_TRUE(TFile::DroitReelDEcrireDansRepertoire(d.Chemin()));
  EXPECT_TRUE(fs::is_empty(d.Chemin())) << "the probe file is deleted";
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(d / "absent"));
  // The parent here is a file, so the folder cannot exist; the answer is false and not an
  // exception.
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(d.Ecrire("fichier") + "/sous"));
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(""));

  const std::string verrouille = d.CreerDossier("verrouille");
  // Declared after d, so it is destroyed before the temporary folder object. Where the lock cannot
  // take effect, the last check would mean nothing and is skipped.
  test::VerrouDossier verrou(verrouille);
  if (!verrou.Actif()) GTEST_SKIP() << "this file system cannot refuse writes to a folder here";
  EXPECT_FALSE(TFile::DroitReelDEcrireDansRepertoire(verrouille));
}

TEST(FichierSysteme, CopyKeepsOrReplacesTheTarget) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  const std::string source = d.Ecrire("source", "contenu");
  const timespec temps[2] = {{1705320000, 0}, {1705320000, 0}};
  // Gives the source an old time, so that a copy that keeps it can be told from one stamped with
  // the moment of copying.
  ASSERT_EQ(::utimensat(AT_FDCWD, source.c_str(), temps, 0), 0);

  // The third argument refuses an existing target. With true, the second copy below fails with
  // EEXIST and leaves "ancien" intact; with false, it replaces the content.
  EXPECT_TRUE(CopierFichierSysteme(source, d / "copie", true));
  EXPECT_EQ(LireFichier(d / "copie"), "contenu");
  EXPECT_EQ(TFile::LastWriteTime(d / "copie"), TFile::LastWriteTime(source));

  const std::string existante = d.Ecrire("existante", "ancien");
  int erreur = 0;
  EXPECT_FALSE(CopierFichierSysteme(source, existante, true, &erreur));
  EXPECT_EQ(erreur, EEXIST);
  EXPECT_EQ(LireFichier(existante), "ancien");
  EXPECT_TRUE(CopierFichierSysteme(source, existante, false));
  EXPECT_EQ(LireFichier(existante), "contenu");

  // Opening the target for writing could empty the source when both are the same file, so the
  // content is checked as well as the refusal.
  EXPECT_FALSE(CopierFichierSysteme(source, source, false, &erreur)) << "a file is never copied onto itself";
  EXPECT_EQ(LireFichier(source), "contenu");
  EXPECT_FALSE(CopierFichierSysteme(d / "absent", d / "x", false, &erreur));
  EXPECT_EQ(erreur, ENOENT);
  // A folder as source is refused with an error of its own, distinct from that of a missing file.
  EXPECT_FALSE(CopierFichierSysteme(d.Chemin(), d / "x", false, &erreur));
  EXPECT_EQ(erreur, EISDIR);
}

TEST(FichierSysteme, MoveReplacesTheTargetAlsoAcrossFileSystems) {
  DossierTemporaire d;
  ASSERT_TRUE(d.Valide());
  const std::string source = d.Ecrire("source", "nouveau");
  const std::string cible = d.Ecrire("cible", "ancien");
  // An existing target is replaced without any option, unlike the copy, which can be told to keep
  // it.
  EXPECT_TRUE(DeplacerFichierSysteme(source, cible));
  EXPECT_FALSE(fs::exists(source));
  EXPECT_EQ(LireFichier(cible), "nouveau");
  int erreur = 0;
  EXPECT_FALSE(DeplacerFichierSysteme(d / "absent", cible, &erreur));
  EXPECT_EQ(erreur, ENOENT);

  // Another file system of the machine open to everyone for scratch files (a mount point whose folder
  // is world-writable with the sticky bit, such as /tmp or /dev/shm), on another device than the folder.
  struct stat ici {};
  // The device number of the temporary folder identifies its file system; the loop looks for a
  // folder with a different one.
  ASSERT_EQ(::stat(d.Chemin().c_str(), &ici), 0);
  std::string autreDossier;
  for (const internal::Montage& m : MontagesVisibles()) {
    struct stat etat {};
    // A mount on the same device would only exercise a plain rename. Between two devices the
    // system's rename fails, so the move has to carry the content over and then remove the source.
    if (!test::EstDossierPublic(m.point) || ::stat(m.point.c_str(), &etat) != 0 || etat.st_dev == ici.st_dev) continue;
    std::string modele = m.point + "/nv_fichiers_XXXXXX";
    // mkdtemp replaces the six X in place, hence the modifiable string, and creates a folder with
    // a unique name. If it fails, the next mount is tried.
    if (::mkdtemp(modele.data())) {
      autreDossier = modele;
      break;
    }
  }
  // The checks within one file system have already run at this point; only the second half is
  // skipped.
  if (autreDossier.empty()) GTEST_SKIP() << "no second file system open to everyone to move to on this machine";
  const std::string autre = autreDossier + "/deplace";
  EXPECT_TRUE(DeplacerFichierSysteme(cible, autre));
  EXPECT_FALSE(fs::exists(cible));
  EXPECT_EQ(LireFichier(autre), "nouveau");
  // With an error code, a failed clean-up does not throw and so does not fail a test whose checks
  // have passed.
  std::error_code ec;
  fs::remove_all(autreDossier, ec);
}

TEST(AccesseursProcessus, ProgramFolderHoldsTheProgram) {
  const std::string dossier = RepertoireExecutable();
  ASSERT_FALSE(dossier.empty());
  EXPECT_EQ(dossier.back(), '/');
  EXPECT_EQ(dossier.front(), '/');
  // The C library's short name has no folder part, so appending it to the folder must give the
  // path of the running program. This also relies on the delimiter checked above.
  EXPECT_TRUE(TFile::Exists(dossier + program_invocation_short_name));
}

TEST(AccesseursProcessus, TheProgramsOwnFilesAreInTheProgramFolderUnlessAnotherIsSet) {
  EXPECT_EQ(DossierProgramme(), RepertoireExecutable());
  struct Cas {
    const char* dossier;
    const char* attendu;
  };
  // One delimiter is added when it is missing and not doubled when it is present. A relative
  // folder stays relative.
  for (const Cas& c : {Cas{"/tmp/programme", "/tmp/programme/"}, Cas{"/tmp/programme/", "/tmp/programme/"},
                       Cas{"relatif", "relatif/"}}) {
    DefinirDossierProgramme(c.dossier);
    EXPECT_EQ(DossierProgramme(), c.attendu) << c.dossier;
  }
  // The setting belongs to the process and outlives the test, so the initial folder is put back
  // for the tests that follow.
  DefinirDossierProgramme(RepertoireExecutable());
  EXPECT_EQ(DossierProgramme(), RepertoireExecutable());
}

TEST(AccesseursProcessus, EventJournalsComeFromTheExtensionRegistry) {
  const TGUID iid = IJournauxEvenements::IID;
  // The registry is shared by the process, so an entry left by other code is removed first;
  // otherwise the lookup would not be empty and the later addition would be a duplicate.
  TSingletonDictionnaireExtensions::SupprimerExtension(iid);
  EXPECT_FALSE(GetJournauxEvenements());

  IPtr<IJournauxEvenements> journaux(Creer<TJournauxEspion>());
  TSingletonDictionnaireExtensions::AjouterExtension(iid, journaux.get());
  // The accessor returns the registered object itself, with no intermediary.
  EXPECT_EQ(GetJournauxEvenements(), journaux);
  TSingletonDictionnaireExtensions::SupprimerExtension(iid);
  EXPECT_FALSE(GetJournauxEvenements());

  // An object that does not offer the journal interface, registered under its GUID: the accessor
  // raises and does not answer nil, which is kept for a missing entry.
  IPtr<IAvecConteneur> autre(Creer<TObjetInterfacable>(true));
  TSingletonDictionnaireExtensions::AjouterExtension(iid, autre.get());
  EXPECT_THROW(GetJournauxEvenements(), EIntfCastError);
  // Takes the wrong object out again, so that later calls to the accessor in this process do not
  // raise.
  TSingletonDictionnaireExtensions::SupprimerExtension(iid);
}

}  // namespace NV_FICHIER
}  // namespace nv
