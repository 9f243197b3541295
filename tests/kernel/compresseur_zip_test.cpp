// Zip archives of base files: round trips through the compressor and the extractor (names relative to
// the base folder, contents, dates), the archive's name, entry names under the storage options,
// damaged archives, and the refusal of entries whose target would leave the extraction folder.
#include "kernel/compresseur_zip.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/fichiers_partages.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;
using test::LireFichier;

// Bytes that deflate poorly, so that a damaged byte lands in compressed data.
std::string Octets(size_t ATaille) {
  std::string octets(ATaille, '\0');
  // The seed is a fixed non-zero value: each call returns the same bytes for a given size, and a
  // zero state would stay zero through every shift and xor, giving a string of zeros.
  uint32_t x = 2463534242u;
  for (char& c : octets) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    // Only the low 8 bits of the 32-bit state are kept, one step of the generator per byte.
    c = static_cast<char>(x);
  }
  return octets;
}

// Gives each test its own temporary folder, a reader that lists an archive's entry names, and a
// writer that bypasses TArchiveurZip so that names it would clean or refuse can still be put in an
// archive.
class CompresseurZipTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a usable
  // folder.
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }

  std::vector<std::string> NomsEntrees(const std::string& AArchive) {
    TExtracteurZip extracteur;
    extracteur.Ouvrir(AArchive);
    std::vector<std::string> noms;
    for (int64_t i = 0; i < extracteur.NbEntrees(); ++i) noms.push_back(extracteur.NomEntree(i));
    // Sorting makes the comparisons independent of the order of entries in the archive. The order
    // is by byte: "Lycee.zyv" comes before "Lycee/..." because '.' is 0x2E and '/' is 0x2F.
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  // An archive whose entries carry the given names as they are, written without our archiver.
  std::string ArchiveBrute(const std::vector<std::string>& ANoms) {
    const std::string chemin = FDossier / "brute.zip";
    int erreur = 0;
    // ZIP_TRUNCATE drops the content of an existing file, so the archive holds just the names
    // asked for.
    zip_t* archive = zip_open(chemin.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &erreur);
    EXPECT_NE(archive, nullptr);
    for (const std::string& nom : ANoms) {
      // libzip neither copies nor frees this buffer (last argument 0) and reads it only in
      // zip_close; a string literal lives long enough. The 5 leaves out the terminating zero.
      zip_source_t* source = zip_source_buffer(archive, "piege", 5, 0);
      EXPECT_GE(zip_file_add(archive, nom.c_str(), source, ZIP_FL_ENC_UTF_8), 0) << nom;
    }
    // The entries are written to disk here, so the path is of use to a caller only after this
    // close.
    EXPECT_EQ(zip_close(archive), 0);
    return chemin;
  }

  DossierTemporaire FDossier;
};

TEST_F(CompresseurZipTest, BaseFilesGoThroughAnArchiveAndComeBackWhole) {
  const std::string base = FDossier.CreerDossier("bases/Lycee");
  struct Fichier {
    std::string relatif;
    std::string contenu;
  };
  // One file large enough to be worth compressing, one in nested folders with a non-ASCII name,
  // and one empty, which must still come back as a file.
  const std::vector<Fichier> fichiers = {
      {"Lycee.zyv", Octets(20000)}, {"Lycee/Photos/élève.jpg", "photo"}, {"vide.txt", ""}};
  const time_t date = 1578000006;  // an even second: kept exactly by the archive's 2-second dates
  for (const Fichier& f : fichiers) {
    const std::string chemin = FDossier.Ecrire("bases/Lycee/" + f.relatif, f.contenu);
    // utimensat takes the access time first and the modification time second; the latter is the
    // one compared after extraction.
    const timespec dates[2] = {{date, 0}, {date, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), dates, 0), 0);
  }

  const std::string nomArchive = FDossier / "envoi";
  {
    // The archiver is declared before the compressor that works on it, so it is destroyed after
    // it.
    TArchiveurZip zipper;
    UniqueObjet<TCompresseurAbZipper> compresseur(Creer<TCompresseurAbZipper>(nomArchive, zipper));
    EXPECT_EQ(zipper.NomFichier(), nomArchive + ".zip");
    compresseur->SetBaseDirectory(base);
    for (const Fichier& f : fichiers) EXPECT_TRUE(compresseur->AjouterFichier(base + "/" + f.relatif, true));
    // A missing file is reported by the return value, not by an exception, and the list of names
    // checked below shows that it leaves no entry.
    EXPECT_FALSE(compresseur->AjouterFichier(base + "/absent.zyv", true));
    zipper.Sauver();
  }
  EXPECT_EQ(NomsEntrees(nomArchive + ".zip"),
            (std::vector<std::string>{"Lycee.zyv", "Lycee/Photos/élève.jpg", "vide.txt"}));

  const std::string cible = FDossier.CreerDossier("restauration");
  TExtracteurZip extracteur;
  extracteur.Ouvrir(nomArchive + ".zip");
  extracteur.SetRepertoireBase(cible);
  for (int64_t i = 0; i < extracteur.NbEntrees(); ++i) extracteur.ExtraireEntree(i, extracteur.NomEntree(i));
  for (const Fichier& f : fichiers) {
    EXPECT_EQ(LireFichier(cible + "/" + f.relatif), f.contenu) << f.relatif;
    struct stat etat {};
    // Fatal on purpose: if stat failed, the date compared next would be the zero from the
    // initialiser.
    ASSERT_EQ(::stat((cible + "/" + f.relatif).c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mtime, date) << f.relatif;
  }
}

TEST_F(CompresseurZipTest, TheSaveTellsItsProgressFromNothingToAllOnce) {
  TArchiveurZip zipper;
  zipper.SetNomFichier(FDossier / "progression.zip");
  std::vector<double> parts;
  zipper.SetSurProgression([&](double AFraction) { parts.push_back(AFraction); });
  for (int i = 0; i < 4; ++i) {
    // The stream dies at the end of each turn, well before Sauver, so the test relies on
    // AjouterFlux being done with it when it returns.
    TStringStream flux(Octets(200000));
    zipper.AjouterFlux(flux, "f" + std::to_string(i));
  }
  zipper.Sauver();
  // At least two reports are needed for the first and the last to be different calls.
  ASSERT_GE(parts.size(), 2u);
  EXPECT_DOUBLE_EQ(parts.front(), 0.0);
  EXPECT_DOUBLE_EQ(parts.back(), 1.0);
  EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
  // The archive reopened after the save reports the next save again.
  parts.clear();
  TStringStream flux(Octets(1000));
  zipper.AjouterFlux(flux, "encore");
  zipper.Sauver();
  ASSERT_FALSE(parts.empty());
  EXPECT_DOUBLE_EQ(parts.back(), 1.0);
}

TEST_F(CompresseurZipTest, TheArchiveNameEndsWithZipInAnyCase) {
  // An existing zip extension is recognised whatever its case and kept as written; any other
  // extension stays and gets ".zip" after it.
  const std::vector<std::pair<std::string, std::string>> cas = {
      {"a", "a.zip"}, {"a.ZIP", "a.ZIP"}, {"a.Zip", "a.Zip"}, {"a.zyv", "a.zyv.zip"}};
  for (const auto& [nom, attendu] : cas) {
    TArchiveurZip zipper;
    TCompresseurAbZipper compresseur(zipper);
    compresseur.OuvrirArchive(FDossier / nom);
    EXPECT_EQ(zipper.NomFichier(), FDossier / attendu);
  }
}

TEST_F(CompresseurZipTest, EntryNamesAreRelativeToTheBaseFolderAndCleanedByTheOptions) {
  struct Cas {
    std::string nom;
    bool avecBase;
    uint8_t options;
    std::string stocke;  // empty: refused
  };
  // "/srv/b/dirx" begins with the text of the base "/srv/b/dir" but is another folder, so only its
  // leading slash goes. Empty segments and "." disappear even with no option set. "a/../../b"
  // climbs above its start and is refused without osSupprimerPoints, whereas "../../etc/passwd"
  // with it loses its dots and is stored. The base folder itself leaves no name to store, hence
  // the refusal.
  const std::vector<Cas> cas = {
      {"/srv/b/dir/x.zyv", true, osSupprimerLecteur | osSupprimerPoints, "x.zyv"},
      {"/srv/b/dir/sous/x.zyv", true, osSupprimerLecteur | osSupprimerPoints, "sous/x.zyv"},
      {"/srv/b/dir/x.zyv", false, osSupprimerLecteur | osSupprimerPoints, "srv/b/dir/x.zyv"},
      {"/srv/b/dirx/y.zyv", true, osSupprimerLecteur | osSupprimerPoints, "srv/b/dirx/y.zyv"},
      {"C:\\Bases\\A.zyv", false, osSupprimerLecteur | osSupprimerPoints, "Bases/A.zyv"},
      {"../../etc/passwd", false, osSupprimerLecteur | osSupprimerPoints, "etc/passwd"},
      {"a/./b//c", false, 0, "a/b/c"},
      {"a/../../b", false, osSupprimerLecteur, ""},
      {"/srv/b/dir", true, osSupprimerLecteur | osSupprimerPoints, ""},
  };
  for (const Cas& c : cas) {
    // A new archiver for each case, so that the entry count is 0 or 1 and entry 0 is the one just
    // added.
    TArchiveurZip zipper;
    zipper.SetOptionsStockage(c.options);
    UniqueObjet<TCompresseurAbZipper> compresseur(Creer<TCompresseurAbZipper>(FDossier / "noms.zip", zipper));
    // Set for every case, including those with avecBase false: the flag, not the presence of a
    // base, decides whether the prefix is removed.
    compresseur->SetBaseDirectory("/srv/b/dir");
    TStringStream flux("x");
    EXPECT_EQ(compresseur->AjouterFichierDepuisStream(c.nom, &flux, c.avecBase), !c.stocke.empty()) << c.nom;
    EXPECT_EQ(zipper.NbEntrees(), c.stocke.empty() ? 0 : 1) << c.nom;
    if (!c.stocke.empty()) {
      EXPECT_EQ(zipper.NomEntree(0), c.stocke) << c.nom;
    }
  }
}

// The least a concrete compressor must define. It records the name it is asked to open and leaves
// AjouterFichierDepuisStream to the base class.
class TCompresseurMinimal : public TCompresseurZip {
  NV_CLASSE(TCompresseurMinimal, TCompresseurZip)
 public:
  using TCompresseurZip::TCompresseurZip;
  void OuvrirArchive(const std::string& ANom) override { Ouverte = ANom; }
  bool AjouterFichier(const std::string&, bool) override { return true; }
  std::string Ouverte;
};

TEST_F(CompresseurZipTest, TheAbstractCompressorOpensItsNamedArchiveAndAddsNoStream) {
  UniqueObjet<TCompresseurMinimal> sansNom(Creer<TCompresseurMinimal>());
  EXPECT_EQ(sansNom->Ouverte, "");
  UniqueObjet<TCompresseurMinimal> compresseur(Creer<TCompresseurMinimal>("archive.zip"));
  // A virtual call from the base constructor would not reach this override, so the recorded name
  // shows that the archive is opened once the object is fully built.
  EXPECT_EQ(compresseur->Ouverte, "archive.zip");
  TStringStream flux("x");
  EXPECT_FALSE(compresseur->AjouterFichierDepuisStream("x", &flux, false));

  // The archiver's own compressor refuses what it cannot add.
  TArchiveurZip zipper;
  UniqueObjet<TCompresseurAbZipper> abZipper(Creer<TCompresseurAbZipper>(FDossier / "a.zip", zipper));
  EXPECT_FALSE(abZipper->AjouterFichierDepuisStream("x", nullptr, false));
  const std::string present = FDossier.Ecrire("present.txt");
  TFileStream fichier(present, fmOpenRead);
  // The file stream is open on present.txt but offered under the path of another file, one that
  // was never written.
  EXPECT_FALSE(abZipper->AjouterFichierDepuisStream(FDossier / "autre.txt", &fichier, false));
  EXPECT_EQ(zipper.NbEntrees(), 0);
}

TEST_F(CompresseurZipTest, AFileHeldExclusivelyIsNotReadBehindItsHoldersBack) {
  const std::string base = FDossier.Ecrire("base.zyv", "donnees");
  // Stays open until the end of the test, so both additions below meet the exclusive hold.
  TFichierReseau tenu(base, GOF_LectureEcritureExclusive, nullptr, false, false, false);
  TArchiveurZip zipper;
  UniqueObjet<TCompresseurAbZipper> compresseur(Creer<TCompresseurAbZipper>(FDossier / "a.zip", zipper));
  // A sharing conflict throws, unlike a missing file, for which AjouterFichier returns false.
  EXPECT_THROW(compresseur->AjouterFichier(base, false), EViolationPartage);
  // The holder can still hand its open stream over.
  EXPECT_TRUE(compresseur->AjouterFichierDepuisStream(base, tenu.Stream(), false));
}

TEST_F(CompresseurZipTest, FilteredAdditionWalksMatchingFoldersButNotHiddenOnes) {
  const std::string base = FDossier.CreerDossier("b");
  for (const char* nom : {"A.zyv", "A/p.jpg", "A/Sous/q.txt", ".cache/c.tmp", "notes.txt"})
    FDossier.Ecrire(std::string("b/") + nom);
  TArchiveurZip zipper;
  UniqueObjet<TCompresseurAbZipper> compresseur(Creer<TCompresseurAbZipper>(FDossier / "filtre.zip", zipper));
  compresseur->SetBaseDirectory(base);
  // Four of the five files: .cache is not entered. "*.*" also matches names without a dot,
  // otherwise the folders A and Sous would not be walked.
  EXPECT_EQ(compresseur->AjouterFichiersAvecFiltre("", "*.*", true), 4);
  zipper.Sauver();
  EXPECT_EQ(NomsEntrees(FDossier / "filtre.zip"),
            (std::vector<std::string>{"A.zyv", "A/Sous/q.txt", "A/p.jpg", "notes.txt"}));
}

TEST_F(CompresseurZipTest, DamagedArchivesGiveAClearError) {
  struct Cas {
    std::string contenu;
    std::string raison;
  };
  std::string complete;
  {
    TArchiveurZip zipper;
    zipper.SetNomFichier(FDossier / "bonne.zip");
    TStringStream flux(Octets(50000));
    zipper.AjouterFlux(flux, "base.zyv");
    zipper.Sauver();
    complete = LireFichier(FDossier / "bonne.zip");
  }
  // A zip is read from the record at its very end, which takes at least 22 bytes; losing only the
  // last 10 is therefore enough to make the archive unreadable.
  const std::vector<Cas> cas = {
      {"ceci n'est pas une archive", "Le fichier n'est pas une archive zip."},
      {complete.substr(0, complete.size() / 2), "Le fichier n'est pas une archive zip."},
      {complete.substr(0, complete.size() - 10), "Le fichier n'est pas une archive zip."},
  };
  for (const Cas& c : cas) {
    const std::string chemin = FDossier.Ecrire("abimee.zip", c.contenu);
    TExtracteurZip extracteur;
    try {
      extracteur.Ouvrir(chemin);
      FAIL() << "damaged archive opened";
    } catch (const EArchiveZip& e) {
      EXPECT_EQ(e.Message(), "Impossible d'ouvrir l'archive zip \"" + chemin + "\". " + c.raison);
    }
    TArchiveurZip zipper;
    // Naming an existing file makes the archiver open it, so damage shows here and not at the
    // save.
    EXPECT_THROW(zipper.SetNomFichier(chemin), EArchiveZip);
  }
  TExtracteurZip extracteur;
  EXPECT_THROW(extracteur.Ouvrir(FDossier / "absente.zip"), EArchiveZip);

  // A damaged byte in the data: the entry fails its check and leaves no partial file.
  std::string abimee = complete;
  // A local header has 30 fixed bytes, then the name and the extra field, whose lengths are at
  // offsets 26 and 28. The low byte of each is enough for lengths under 256: "base.zyv" gives 8.
  // The casts keep a byte above 127 from counting as negative.
  const size_t debutDonnees = 30 + static_cast<uint8_t>(complete[26]) + static_cast<uint8_t>(complete[28]);
  // Xor with a non-zero value is sure to change the byte, and offset 20000 falls well inside the
  // roughly 50000 bytes of data.
  abimee[debutDonnees + 20000] = static_cast<char>(abimee[debutDonnees + 20000] ^ 0x55);
  const std::string chemin = FDossier.Ecrire("donnees.zip", abimee);
  const std::string cible = FDossier.CreerDossier("cible");
  // Opening succeeds because the directory at the end of the archive is intact; the damage is
  // found only on extraction. The same extractor is used again after its failed open.
  extracteur.Ouvrir(chemin);
  extracteur.SetRepertoireBase(cible);
  try {
    extracteur.ExtraireEntree(0, extracteur.NomEntree(0));
    FAIL() << "damaged entry extracted";
  } catch (const EArchiveZip& e) {
    EXPECT_NE(e.Message().find("Entrée \"base.zyv\" de l'archive zip"), std::string::npos) << e.Message();
  }
  EXPECT_FALSE(TPath::Exists(cible + "/base.zyv"));
}

TEST_F(CompresseurZipTest, EntriesThatWouldLeaveTheTargetFolderAreRefused) {
  // "ok/bon.txt" must stay last: the steps at the end of the test reach it through NbEntrees() -
  // 1.
  const std::string archive = ArchiveBrute({"../hors.txt", "/tmp/absolu.txt", "a/../../hors2.txt", "C:/hors3.txt",
                                            "..\\hors4.txt", "lien/dans.txt", "ok/bon.txt"});
  const std::string cible = FDossier.CreerDossier("cible");
  const std::string ailleurs = FDossier.CreerDossier("ailleurs");
  // With this link, "lien/dans.txt" has a harmless-looking name but would be written in
  // "ailleurs", so a check of the name alone would not catch it.
  std::filesystem::create_directory_symlink(ailleurs, cible + "/lien");

  TExtracteurZip extracteur;
  extracteur.Ouvrir(archive);
  extracteur.SetRepertoireBase(cible);
  std::vector<std::string> extraites;
  for (int64_t i = 0; i < extracteur.NbEntrees(); ++i) {
    const std::string nom = extracteur.NomEntree(i);
    // Caught entry by entry, so that one refusal does not keep the following entries from being
    // tried.
    try {
      extracteur.ExtraireEntree(i, nom);
      extraites.push_back(nom);
    } catch (const EArchiveZip& e) {
      EXPECT_NE(e.Message().find("refusée"), std::string::npos) << e.Message();
    }
  }
  EXPECT_EQ(extraites, std::vector<std::string>{"ok/bon.txt"});
  EXPECT_EQ(LireFichier(cible + "/ok/bon.txt"), "piege");
  // Places where a followed name would land: from "cible", both "../hors.txt" and
  // "a/../../hors2.txt" lead to the parent folder.
  for (const char* hors : {"hors.txt", "hors2.txt", "hors3.txt", "hors4.txt", "ailleurs/dans.txt"})
    EXPECT_FALSE(TPath::Exists(FDossier / hors)) << hors;

  // Without restored paths the target is the name alone; without folder creation a missing folder fails.
  extracteur.SetOptionsExtraction(0);
  // The index chooses the content and the second argument the target, so "ok/bon.txt" is written
  // here as "nom.txt".
  extracteur.ExtraireEntree(extracteur.NbEntrees() - 1, "autre/nom.txt");
  EXPECT_EQ(LireFichier(cible + "/nom.txt"), "piege");
  extracteur.SetOptionsExtraction(oeRestaurerChemins);
  EXPECT_THROW(extracteur.ExtraireEntree(extracteur.NbEntrees() - 1, "nouveau/bon.txt"), EArchiveZip);
  // The failed extraction must not leave the missing folder behind either.
  EXPECT_FALSE(TPath::Exists(cible + "/nouveau"));
}

}  // namespace NV_FICHIER
}  // namespace nv
