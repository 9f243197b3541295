// The HTML journal: escaping of the event values, the exact event line in UTF-8 as the page declares,
// the category filter, about 1.1 MB of events giving valid pages with one rotation, eleven rotations
// keeping ten backups, backups never replacing one another, lines of other writers kept, a deleted
// journal begun again, and the copy shown to the operator.
#include "app/journal_html.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/page_journal_html.h"
#include "app/support/lecture_journal_html.h"
#include "core/encodage.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

using test::DecoderAppel;
using test::DossierTemporaire;
using test::LireFichier;
using test::LireJournalHTML;

// Every test starts with its own folder and a journal whose category "Base" passes level 1 events
// and refuses level 2 until SetNiveauActivation raises it. Events go in through the interface in
// FJournal, while the settings and paths that only the class offers are reached through Journal().
// The results are then read back from the files on disk.
class JournalHTMLTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps gtest from running the test body, so no test works with a
    // folder that could not be made.
    ASSERT_TRUE(FDossier.Valide());
    // FJournal must take the new object at once: it holds the reference, and FHtml is a plain
    // pointer that is valid only as long as FJournal keeps the object.
    FHtml = Creer<TJournalEvenementsHTML>(FDossier.Chemin(), "Journaux", "");
    FJournal = IPtr<IJournalEvenementsFichier>(FHtml);
    // With this clock the stamp of the first event is known, 05/09/2011 at 08:30:00:0, so a whole
    // line can be compared.
    Journal().SetHorloge(test::HorlogeJournalTest());
    FJournal->DeclarerCategorie("Base", "Base de données", "Les évènements de la base", false, 2, 1);
  }

  TJournalEvenementsHTML& Journal() { return *FHtml; }
  // Reads the file again at each call, so a string taken earlier does not show events added since.
  std::string Contenu() { return LireFichier(Journal().NomFichier()); }
  // Gives bare file names, to which the callers prepend RepertoireSource(). They are sorted
  // because a directory listing has no promised order and the tests compare whole lists.
  std::vector<std::string> Sauvegardes() {
    std::vector<std::string> noms;
    for (const std::string& nom : TDirectory::GetFiles(Journal().RepertoireSource(), "Backup_*", true))
      noms.push_back(nom);
    std::sort(noms.begin(), noms.end());
    return noms;
  }

  // Members are destroyed in reverse order, so FJournal lets go of the journal before the folder
  // object goes. Keep FDossier first.
  DossierTemporaire FDossier;
  IPtr<IJournalEvenementsFichier> FJournal;
  TJournalEvenementsHTML* FHtml = nullptr;  // FJournal's object
};

// ChaineScript makes the inside of a JavaScript string literal. Quotes and backslashes are escaped
// for the script, and < and > as well, because an HTML parser ends a script element at "</script"
// even within a string.
TEST(ChaineScript, EveryTextStaysInsideItsStringLiteral) {
  struct Cas {
    std::string Texte;
    std::string Attendu;
  };
  // A CR LF pair becomes a single \n, while a lone CR stays \r. The text with a NUL needs its
  // explicit length 3, or the string would stop at "a". The literal after \xFF is split because
  // the f of "forme" would otherwise be read as one more hexadecimal digit. That invalid byte
  // comes out as U+FFFD.
  const std::vector<Cas> cas = {
      {"simple", "simple"},
      {"a\\b", "a\\\\b"},
      {"ligne 1\r\nligne 2", "ligne 1\\nligne 2"},
      {"cr\rseul lf\nseul", "cr\\rseul lf\\nseul"},
      {"\"guillemets\" et 'apostrophes'", "\\\"guillemets\\\" et \\'apostrophes\\'"},
      {"</script><script>alert(1)</script>", "\\x3C/script\\x3E\\x3Cscript\\x3Ealert(1)\\x3C/script\\x3E"},
      {"<!-- -->", "\\x3C!-- --\\x3E"},
      {"tab\tnul", "tab\\x09nul"},
      {std::string("a\0b", 3), "a\\x00b"},
      {"sep\xE2\x80\xA8par\xE2\x80\xA9", "sep\\u2028par\\u2029"},
      {"élève | pipe & co", "élève | pipe & co"},
      {"mal\xFF"
       "forme",
       "mal\xEF\xBF\xBD"
       "forme"},
  };
  for (const Cas& c : cas) EXPECT_EQ(ChaineScript(c.Texte), c.Attendu) << c.Texte;
}

TEST_F(JournalHTMLTest, AnEventIsOneExactLineAfterThePage) {
  FJournal->AjouterEvenement("Base", "Anomalie", "Erreur écriture", "a\r\nb \"c\" 'd' \\", 1);
  // The first value is the number of the writing process, hence getpid(). The category appears by
  // its label "Base de données", not by the key "Base" given to AjouterEvenement.
  const std::string attendu = "<SCRIPT>AjouterEvenement (\"" + std::to_string(::getpid()) +
                              "\", \"Base de données\", \"Anomalie\", \"Erreur écriture\", "
                              "\"a\\nb \\\"c\\\" \\'d\\' \\\\\", \"05/09/2011\", \"08:30:00:0\");</SCRIPT>\r\n";
  const std::string contenu = Contenu();
  // This must be fatal: once the prefix matches, the file is at least as long as the page, so the
  // substr below cannot throw.
  ASSERT_EQ(contenu.compare(0, EnteteJournalHTML().size(), EnteteJournalHTML()), 0);
  // Equality with the whole remainder also shows that nothing is written after the event.
  EXPECT_EQ(contenu.substr(EnteteJournalHTML().size()), attendu);
  EXPECT_EQ(Contenu().compare(0, 3, "\xEF\xBB\xBF"), 0) << "the file starts with the byte-order mark";
  // UTF-8, as the page says in its head: the accents of the event are their UTF-8 bytes.
  EXPECT_LT(contenu.find("<meta charset=\"utf-8\">"), contenu.find("</head>"));
  // The literal is split after \xA9 because the c of "criture" is a hexadecimal digit and would be
  // taken into the escape.
  EXPECT_NE(contenu.find("\"Erreur \xC3\xA9"
                         "criture\""),
            std::string::npos);
  EXPECT_TRUE(EstUtf8Valide(contenu));
  EXPECT_EQ(Journal().NomFichier(), FDossier.Chemin() + "/Journaux/Journal.log");
}

TEST_F(JournalHTMLTest, OnlyDeclaredCategoriesAtTheirLevelAreWritten) {
  // A refused event does not even create the file; the page is first written with the first
  // accepted event.
  FJournal->AjouterEvenement("Inconnue", "Anomalie", "jamais", "", 1);
  EXPECT_FALSE(TFile::Exists(Journal().NomFichier())) << "nothing at all for an undeclared category";
  FJournal->AjouterEvenement("Base", "Informations", "niveau 2", "", 2);
  EXPECT_FALSE(TFile::Exists(Journal().NomFichier()));
  FJournal->SetNiveauActivation("Base", 2);
  // Setting a level does not declare the category: the last check of this test still finds no
  // "Inconnue".
  FJournal->SetNiveauActivation("Inconnue", 5);
  FJournal->AjouterEvenement("Base", "Informations", "niveau 2 accepte", "", 2);
  // "Interne" was not declared here, yet its event is written: the journal brings that category
  // itself.
  FJournal->AjouterEvenement("Interne", "Informations", "interne", "", 1);
  const test::TJournalLu lu = LireJournalHTML(Contenu());
  ASSERT_EQ(lu.ScriptsCorps.size(), 2u);
  // The decoded values follow the parameters of the page's function: 0 process, 1 category, 2
  // priority, 3 text, 4 detail, 5 date, 6 time.
  EXPECT_EQ(DecoderAppel(lu.ScriptsCorps[0]).value()[3], "niveau 2 accepte");
  EXPECT_EQ(DecoderAppel(lu.ScriptsCorps[1]).value()[1], "Interne");
  EXPECT_EQ(Journal().Categorie("Inconnue"), nullptr);
}

// About 1.1 MB of events, hostile texts among them: one rotation, and both files are valid pages
// whose scripts give back exactly the events.
TEST_F(JournalHTMLTest, OnePointOneMegabytesGiveValidPagesWithOneRotation) {
  const std::vector<std::string> hostiles = {"</script><script>alert(1)</script>",
                                             "</SCRIPT>\"guillemets\" 'apostrophes'", "CR\rLF\nCRLF\r\n|pipe|",
                                             "<!-- <b onclick=\"x()\">gras</b> -->", "fin \\"};
  // This filler brings every event line to a little over 1000 bytes, which the count in the loop
  // below relies on.
  const std::string remplissage(900, 'x');
  std::vector<std::vector<std::string>> attendus;
  // The loop ends at 1100 events, since 1100 * 1000 is no longer below 1100000. That passes the
  // limit of 1000000 bytes once and leaves the second file far too small for another rotation. The
  // number added to each text makes it unique, so a lost, doubled or misplaced event shows in the
  // final comparison.
  for (int i = 0; attendus.size() * 1000 < 1100000; ++i) {
    const std::string description = hostiles[i % hostiles.size()] + " n°" + std::to_string(i);
    const std::string detail = "détail " + std::to_string(i) + " " + remplissage;
    FJournal->AjouterEvenement("Base", "Avertissement", description, detail, 1);
    attendus.push_back({description, detail});
  }

  const std::vector<std::string> sauvegardes = Sauvegardes();
  ASSERT_EQ(sauvegardes.size(), 1u);
  const std::string cheminSauvegarde = Journal().RepertoireSource() + "/" + sauvegardes[0];
  const std::string ancien = LireFichier(cheminSauvegarde);
  const std::string nouveau = Contenu();
  EXPECT_GT(ancien.size(), 1000000u);
  // The size is looked at before an event is added, so the old file can exceed the limit by its
  // last line at most, and each line here is shorter than 1200 bytes.
  EXPECT_LT(ancien.size(), 1000000u + 1200u) << "rotated by the first event that found it too large";

  std::vector<std::vector<std::string>> lus;
  std::vector<std::string> internes;
  // The backup is read before the current file so that the events are collected in the order they
  // were written.
  for (const std::string* fichier : {&ancien, &nouveau}) {
    ASSERT_EQ(fichier->compare(0, EnteteJournalHTML().size(), EnteteJournalHTML()), 0);
    const test::TJournalLu lu = LireJournalHTML(*fichier);
    ASSERT_TRUE(lu.Lu);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(lu.Erreurs.empty()) << lu.Erreurs.front();
    EXPECT_TRUE(lu.AvecCorps);
    EXPECT_NE(lu.ScriptTete.find("function AjouterEvenement (AProcessID, ACategorie, APriorite, AInfos, ADetail, "
                                 "AStringDate, AStringTime)"),
              std::string::npos);
    EXPECT_TRUE(lu.AutresElements.empty()) << lu.AutresElements.front();
    for (const std::string& script : lu.ScriptsCorps) {
      const auto valeurs = DecoderAppel(script);
      ASSERT_TRUE(valeurs) << script;
      // The journal reports its rotation as an "Interne" event of its own; it is set apart here
      // because it is not among the expected events.
      if ((*valeurs)[1] == "Interne")
        internes.push_back((*valeurs)[3] + " / " + (*valeurs)[4]);
      else
        lus.push_back({(*valeurs)[3], (*valeurs)[4]});
    }
    // One line per event after the page: CR LF ends each, and no bare CR or LF is inside any.
    const std::string lignes = fichier->substr(EnteteJournalHTML().size());
    size_t nbLignes = 0;
    for (size_t p = 0; p < lignes.size(); ++nbLignes) {
      const size_t fin = lignes.find("\r\n", p);
      // Fatal because p is computed from fin: with npos the walk would go wrong.
      ASSERT_NE(fin, std::string::npos);
      const std::string ligne = lignes.substr(p, fin - p);
      // The search stopped at the first CR LF pair, so what this can still find is a lone CR or
      // LF.
      EXPECT_EQ(ligne.find_first_of("\r\n"), std::string::npos);
      EXPECT_EQ(ligne.compare(0, 8, "<SCRIPT>"), 0);
      p = fin + 2;
    }
    EXPECT_EQ(nbLignes, lu.ScriptsCorps.size());
  }
  // The viewer receives each text exactly, a CR LF being its line break.
  for (auto& attendu : attendus)
    for (std::string& texte : attendu)
      for (size_t p; (p = texte.find("\r\n")) != std::string::npos;) texte.erase(p, 1);
  // The loop above dropped the CR of each CR LF pair from the expected texts: "CRLF\r\n|pipe|" is
  // awaited as "CRLF\n|pipe|", whereas the lone CR in "CR\rLF" must come back unchanged.
  EXPECT_EQ(lus, attendus);
  ASSERT_EQ(internes.size(), 1u);
  EXPECT_EQ(internes[0], "Taille maximale atteinte / Sauvegarde dans le fichier : " + cheminSauvegarde);
  EXPECT_EQ(LireJournalHTML(nouveau).ScriptsCorps.front().find("AjouterEvenement (\"" + std::to_string(::getpid()) +
                                                               "\", \"Interne\""),
            0u)
      << "the new file begins with the rotation line";
}

TEST_F(JournalHTMLTest, ElevenRotationsKeepTheTenNewestBackups) {
  // This event creates the file, so that the first pass of the loop already has something to
  // rotate.
  FJournal->AjouterEvenement("Base", "Informations", "initial", "", 1);
  // From now on every event finds the file too large: one rotation each.
  Journal().SetTailleMax(0);
  // Pass 0 moves away the file with "initial", and pass i the one with event i - 1. Eleven passes
  // thus make eleven backups, of which ten stay, and event 10 remains in the current file.
  for (int i = 0; i < 11; ++i) {
    ::usleep(2000);  // distinct creation times even on coarse clocks
    FJournal->AjouterEvenement("Base", "Informations", "évènement " + std::to_string(i), "", 1);
  }
  const std::vector<std::string> sauvegardes = Sauvegardes();
  ASSERT_EQ(sauvegardes.size(), 10u);
  // The first backup (holding "initial") went; the others hold events 0 to 9, one each.
  std::vector<std::string> evenements;
  for (const std::string& nom : sauvegardes) {
    for (const std::string& script :
         LireJournalHTML(LireFichier(Journal().RepertoireSource() + "/" + nom)).ScriptsCorps) {
      const std::string description = DecoderAppel(script).value()[3];
      // Each file begun by a rotation also holds the line that reports it, which is skipped here.
      if (description != "Taille maximale atteinte") evenements.push_back(description);
    }
  }
  // The backups come in name order, which need not be the order of writing. With one-digit numbers
  // the text order is the numeric order.
  std::sort(evenements.begin(), evenements.end());
  std::vector<std::string> attendus;
  for (int i = 0; i < 10; ++i) attendus.push_back("évènement " + std::to_string(i));
  EXPECT_EQ(evenements, attendus);
}

TEST_F(JournalHTMLTest, ABackupNeverReplacesAnother) {
  // A clock that stands still gives every backup the same base name, which forces the numbered
  // suffixes.
  Journal().SetHorloge([] { return THorodatage{2011, 9, 5, 8, 30, 0, 0}; });
  // The page plus 100 bytes is exceeded by a single event of 150 characters, so each event after
  // the first rotates the file: six events, five backups.
  Journal().SetTailleMax(static_cast<int32_t>(EnteteJournalHTML().size()) + 100);
  for (int i = 0; i < 6; ++i) FJournal->AjouterEvenement("Base", "Informations", std::string(150, 'z'), "", 1);
  const std::vector<std::string> sauvegardes = Sauvegardes();
  // The name is built from day, month, two-digit year, time and milliseconds. The first backup has
  // no suffix and sorts first because '.' comes before '_'.
  EXPECT_EQ(sauvegardes,
            (std::vector<std::string>{"Backup_05_09_11__08_30_00_000.log", "Backup_05_09_11__08_30_00_000_1.log",
                                      "Backup_05_09_11__08_30_00_000_2.log", "Backup_05_09_11__08_30_00_000_3.log",
                                      "Backup_05_09_11__08_30_00_000_4.log"}));
}

TEST_F(JournalHTMLTest, LinesOfAnotherWriterAreKept) {
  FJournal->AjouterEvenement("Base", "Informations", "premier", "", 1);
  {
    // The sharing mode admits other users of the file, and the block closes this stream before the
    // journal writes again.
    TFileStream autre(Journal().NomFichier(), fmOpenReadWrite | fmShareDenyNone);
    autre.Seek(0, soEnd);
    const std::string ligne =
        "<SCRIPT>AjouterEvenement (\"1\", \"Base\", \"Informations\", \"autre\", \"\", "
        "\"05/09/2011\", \"08:30:00:5\");</SCRIPT>\r\n";
    autre.WriteBuffer(ligne.data(), static_cast<int64_t>(ligne.size()));
  }
  // This event must land after the foreign line. A journal that wrote at an end position
  // remembered from its own last event would overwrite "autre".
  FJournal->AjouterEvenement("Base", "Informations", "second", "", 1);
  const test::TJournalLu lu = LireJournalHTML(Contenu());
  ASSERT_EQ(lu.ScriptsCorps.size(), 3u);
  EXPECT_EQ(DecoderAppel(lu.ScriptsCorps[1]).value()[3], "autre");
  EXPECT_EQ(DecoderAppel(lu.ScriptsCorps[2]).value()[3], "second");
}

TEST_F(JournalHTMLTest, ADeletedJournalIsBegunAgainWithItsPage) {
  FJournal->AjouterEvenement("Base", "Informations", "avant", "", 1);
  ASSERT_TRUE(TFile::Delete(Journal().NomFichier()));
  // The journal has already written its page once, but it has to notice that the file is gone and
  // write the page again before the event.
  FJournal->AjouterEvenement("Base", "Informations", "apres", "", 1);
  const std::string contenu = Contenu();
  ASSERT_EQ(contenu.compare(0, EnteteJournalHTML().size(), EnteteJournalHTML()), 0);
  const test::TJournalLu lu = LireJournalHTML(contenu);
  ASSERT_EQ(lu.ScriptsCorps.size(), 1u);
  EXPECT_EQ(DecoderAppel(lu.ScriptsCorps[0]).value()[3], "apres");
}

TEST_F(JournalHTMLTest, ShowingCopiesTheJournalToAnHtmlPage) {
  std::vector<std::string> montres;
  // The opener is replaced for the whole process, so that paths are recorded and no viewer starts.
  // It refers to the local list and must be put back before the test ends.
  TOuvreurDocument precedent = DefinirOuvreurDocument([&](const std::string& chemin) {
    montres.push_back(chemin);
    return true;
  });
  Journal().SetRepertoireTemp(FDossier.CreerDossier("temp"));
  // Showing works before any event has been written: the opener receives a path this time too.
  FJournal->Afficher();
  FJournal->AjouterEvenement("Base", "Informations", "vu", "", 1);
  FJournal->Afficher();
  DefinirOuvreurDocument(std::move(precedent));
  const std::string copie = FDossier / "temp/Journal.html";
  EXPECT_EQ(montres, (std::vector<std::string>{copie, copie}));
  // Both showings use the same path, so the second must have replaced the first copy for the event
  // "vu" to be in it.
  EXPECT_EQ(LireFichier(copie), Contenu());
}

TEST(JournalHTMLConstruction, FolderAndNameDefaults) {
  DossierTemporaire dossier;
  // Empty folder and file names fall back to "JournalEvenements" and "Journal", and the final
  // slash of the base folder is not doubled in the path.
  IPtr<IJournalEvenementsFichier> journal(Creer<TJournalEvenementsHTML>(dossier.Chemin() + "/", "", ""));
  std::string nom;
  journal->GetNomFichier(nom);
  EXPECT_EQ(nom, dossier.Chemin() + "/JournalEvenements/Journal.log");
  // The plain pointer is kept for Categorie(), which is called on the class; the object lives as
  // long as "autre" holds it.
  auto* html = Creer<TJournalEvenementsHTML>(dossier.Chemin(), "a/b/", "Serveur");
  IPtr<IJournalEvenementsFichier> autre(html);
  autre->GetNomFichier(nom);
  EXPECT_EQ(nom, dossier.Chemin() + "/a/b/Serveur.log");
  // This category exists from construction on, mandatory and at level 1, without any declaration.
  const TCategorie* interne = html->Categorie("Interne");
  ASSERT_NE(interne, nullptr);
  EXPECT_TRUE(interne->Obligatoire());
  EXPECT_EQ(interne->NiveauActivation(), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv
