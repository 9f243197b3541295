// The settings file of a hive: escapes, lenient reading of hand-edited text, name matching, atomic
// replacement (failures keep the old file; a writer killed at any moment leaves a whole file).
#include "core/registre_ini.h"

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;

TEST(RegistreIni, EscapesOnlyWhatBreaksTheLineStructure) {
  // Each row holds a text and its escaped form as a section name, a value name and a value. The %
  // sign, LF, CR and NUL are escaped in all three. In a value name = is escaped too, since it
  // would end the name, and so is a leading [, ; or #, which would turn the line into a header or
  // a comment: "a=b;c" becomes "a%3Db;c", with its ; untouched.
  struct Cas {
    std::string texte, section, nom, valeur;
  } cas[] = {
      {"a=b;c", "a=b;c", "a%3Db;c", "a=b;c"},
      {"l1\nl2\r\n", "l1%0Al2%0D%0A", "l1%0Al2%0D%0A", "l1%0Al2%0D%0A"},
      {"100%", "100%25", "100%25", "100%25"},
      {std::string("a\0b", 3), "a%00b", "a%00b", "a%00b"},
      {"[x]", "[x]", "%5Bx]", "[x]"},
      {";c", ";c", "%3Bc", ";c"},
      {"#c", "#c", "%23c", "#c"},
      {"Élève ü", "Élève ü", "Élève ü", "Élève ü"},
      {" blanc ", " blanc ", " blanc ", " blanc "},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.texte);
    EXPECT_EQ(EchapperSectionIni(c.texte), c.section);
    EXPECT_EQ(EchapperNomIni(c.texte), c.nom);
    EXPECT_EQ(EchapperValeurIni(c.texte), c.valeur);
    EXPECT_EQ(DesechapperIni(c.nom), c.texte);
    EXPECT_EQ(DesechapperIni(c.valeur), c.texte);
  }
  // A % without two hexadecimal digits after it stands for itself. In "%%41" the first % is kept
  // and %41 gives A, hence "%A".
  for (const char* brut : {"%", "%4", "%G1", "50%_", "%%41"})
    EXPECT_EQ(DesechapperIni(brut), std::string(brut) == "%%41" ? "%A" : brut) << brut;
}

TEST(RegistreIni, DocumentRoundTripsEveryNameAndValue) {
  TDocumentIni doc;
  const std::vector<std::pair<std::string, std::string>> valeurs = {
      {"Base 1", "/home/u/bases/école.zyv"},
      {"a=b", "x=y;z"},
      {"[faux]", "ligne 1\nligne 2\r\nligne 3"},
      {";pas un commentaire", "#ni ceci"},
      {"", "valeur par défaut"},
      {"vide", ""},
      {"blancs", "  autour  "},
  };
  auto& section = doc.AssurerSection("Software\\Norvane\\X\\3.2\\Session");
  for (const auto& [n, v] : valeurs) TDocumentIni::DefinirValeur(section, n, v);
  doc.AssurerSection("Clef]\nbizarre%");

  const TDocumentIni relu = TDocumentIni::Analyser(doc.Texte());
  ASSERT_EQ(relu.Sections().size(), 2u);
  // The header is written as [Clef]%0Abizarre%25], so the reader must not stop at the first ].
  EXPECT_EQ(relu.Sections()[1].Nom, "Clef]\nbizarre%");
  const auto* s = relu.TrouverSection("software\\NORVANE\\x\\3.2\\session");
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Nom, "Software\\Norvane\\X\\3.2\\Session");
  ASSERT_EQ(s->Valeurs.size(), valeurs.size());
  for (size_t i = 0; i < valeurs.size(); ++i) {
    EXPECT_EQ(s->Valeurs[i].Nom, valeurs[i].first);
    EXPECT_EQ(s->Valeurs[i].Texte, valeurs[i].second);
  }
  EXPECT_EQ(doc.Texte().find("[Software\\Norvane\\X\\3.2\\Session]\nBase 1=/home/u/bases/école.zyv\n"), 0u);
}

TEST(RegistreIni, HandEditedTextIsReadLeniently) {
  const std::string texte =
      "\xEF\xBB\xBF"
      "orpheline=avant toute section\r\n"
      "; commentaire\n"
      "[S]\r\n"
      "a=1\r\n"
      "sans egal\n"
      "# autre commentaire\n"
      "\n"
      "b=2=3\n"
      "A=remplace\n"
      "[s]\n"
      "c=%zz\n"
      "[incomplete\n"
      "d=4";
  const TDocumentIni doc = TDocumentIni::Analyser(texte);
  ASSERT_EQ(doc.Sections().size(), 1u) << "[S] and [s] are one section";
  const auto& s = doc.Sections()[0];
  // a, b, c and d remain. The line before any section, the comments, the empty line and the two
  // lines without = are dropped. A=remplace overwrites the value of a, in place and under its
  // first spelling.
  ASSERT_EQ(s.Valeurs.size(), 4u);
  EXPECT_EQ(s.Valeurs[0].Nom, "a");
  EXPECT_EQ(s.Valeurs[0].Texte, "remplace");
  EXPECT_EQ(s.Valeurs[1].Texte, "2=3");
  EXPECT_EQ(s.Valeurs[2].Texte, "%zz");
  EXPECT_EQ(s.Valeurs[3].Texte, "4") << "a line that is no section header belongs to the current section";
  // The explicit length 7 keeps the NUL bytes, which would otherwise end the literal at once. No
  // line is a whole header, so the = line has no section to go to.
  EXPECT_TRUE(TDocumentIni::Analyser(std::string("\0\0[\n=\n]", 7)).Sections().empty());
}

TEST(RegistreIni, NamesMatchIgnoringCaseBeyondAscii) {
  EXPECT_TRUE(NomsRegistreEgaux("Base 1", "BASE 1"));
  EXPECT_TRUE(NomsRegistreEgaux("élève", "ÉLÈVE"));
  EXPECT_FALSE(NomsRegistreEgaux("élève", "eleve"));
  EXPECT_FALSE(NomsRegistreEgaux("Base 1", "Base 10"));
  EXPECT_TRUE(NomsRegistreEgaux("", ""));
}

class RegistreIniFichier : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(d.Valide()); }
  TDocumentIni Document(const std::string& valeur) {
    TDocumentIni doc;
    TDocumentIni::DefinirValeur(doc.AssurerSection("K"), "v", valeur);
    return doc;
  }
  std::string Valeur(const std::string& chemin) {
    TDocumentIni doc;
    // The bracketed texts differ from every value saved by these tests, so a failed read shows up
    // as a mismatch.
    if (LireFichierIni(chemin, doc) != TypeLectureIni::Lu || doc.Sections().empty()) return "<illisible>";
    const auto* v = TDocumentIni::TrouverValeur(doc.Sections()[0], "v");
    return v ? v->Texte : "<absente>";
  }
  size_t NombreEntrees() {
    size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(d.Chemin())) ++n;
    return n;
  }
  DossierTemporaire d;
};

TEST_F(RegistreIniFichier, SavingReplacesTheFileAndKeepsItsMode) {
  const std::string f = d / "registre.ini";
  TDocumentIni doc;
  EXPECT_EQ(LireFichierIni(f, doc), TypeLectureIni::Absent);
  ASSERT_TRUE(EnregistrerFichierIni(f, Document("un"), 0600));
  struct stat etat {};
  ASSERT_EQ(::stat(f.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 07777, 0600u);
  ::chmod(f.c_str(), 0640);
  // The mode argument serves for a new file. A replaced file keeps its own mode, so the 0600
  // passed here leaves 0640.
  ASSERT_TRUE(EnregistrerFichierIni(f, Document("deux"), 0600));
  ASSERT_EQ(::stat(f.c_str(), &etat), 0);
  EXPECT_EQ(etat.st_mode & 07777, 0640u);
  EXPECT_EQ(Valeur(f), "deux");
  EXPECT_EQ(NombreEntrees(), 1u) << "no temporary file is left";
}

TEST_F(RegistreIniFichier, FailedSaveKeepsTheOldFile) {
  const std::string f = d / "registre.ini";
  ASSERT_TRUE(EnregistrerFichierIni(f, Document("ancien"), 0600));
  {
    // Replacing the file needs write access to the folder, so locking the folder makes the save
    // fail. The block ends the lock before the checks that follow.
    test::VerrouDossier verrou(d.Chemin());
    if (!verrou.Actif()) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(EnregistrerFichierIni(f, Document("nouveau"), 0600));
  }
  EXPECT_EQ(Valeur(f), "ancien");
  EXPECT_EQ(NombreEntrees(), 1u);
}

TEST_F(RegistreIniFichier, WhatIsNotARegularReadableFileIsUnreadable) {
  d.CreerDossier("dossier.ini");
  TDocumentIni doc;
  EXPECT_EQ(LireFichierIni(d / "dossier.ini", doc), TypeLectureIni::Illisible);
  EXPECT_EQ(LireFichierIni(d / "absent/registre.ini", doc), TypeLectureIni::Absent);
  // Root can read files whatever their mode, so mode 0 would prove nothing.
  if (::geteuid() != 0) {
    const std::string f = d.Ecrire("ferme.ini", "[K]\nv=1\n");
    ::chmod(f.c_str(), 0);
    EXPECT_EQ(LireFichierIni(f, doc), TypeLectureIni::Illisible);
  }
}

// A writer killed at random moments never leaves a half file: the file always holds one of the whole
// documents written.
TEST_F(RegistreIniFichier, KilledWriterLeavesAWholeFile) {
  const std::string f = d / "registre.ini";
  // Large enough for a write to take time, so that some kills can fall in the middle of one.
  const std::string grand(200000, 'a');
  const std::string petit = "b";
  // A whole document must exist before the first round, as the child may be killed before it has
  // written one.
  ASSERT_TRUE(EnregistrerFichierIni(f, Document(petit), 0600));
  std::mt19937 alea(12345);
  for (int tour = 0; tour < 30; ++tour) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      // The child does not return to the test: the loop runs until SIGKILL ends it. Even i saves
      // petit, odd i saves grand.
      for (int i = 0;; ++i) EnregistrerFichierIni(f, Document(i % 2 ? grand : petit), 0600);
    }
    ::usleep(std::uniform_int_distribution<useconds_t>(0, 20000)(alea));
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    // The child has been waited for, so nothing writes to the file any more while it is read.
    const std::string v = Valeur(f);
    ASSERT_TRUE(v == grand || v == petit) << "round " << tour << ": " << v.size() << " bytes";
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
