// The journal collection and the system journal: registration under the core's identifier, events to
// both journals with their filters and activation flags, category numbers, priorities to event types
// and syslog priorities, the syslog line that no text can break, and the source name.
#include "app/journaux.h"

#include <gtest/gtest.h>
#include <syslog.h>

#include <cerrno>
#include <string>
#include <vector>

#include "app/journal_html.h"
#include "app/journal_systeme.h"
#include "app/support/lecture_journal_html.h"
#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

using test::DecoderAppel;
using test::DossierTemporaire;
using test::LireFichier;
using test::LireJournalHTML;

// Collects what would go to syslog for the life of the fixture.
class PuitsEnregistreur {
 public:
  // The sink keeps the address of this object, so a recorder must stay where it was built.
  PuitsEnregistreur() {
    FPrecedent = DefinirPuitsJournalSysteme([this](const TEvenementSysteme& e) { Evenements.push_back(e); });
  }
  // The former sink is back before the members are destroyed, so no event can reach a vector that
  // is already gone.
  ~PuitsEnregistreur() { DefinirPuitsJournalSysteme(std::move(FPrecedent)); }
  std::vector<TEvenementSysteme> Evenements;

 private:
  TPuitsJournalSysteme FPrecedent;
};

// Joins an HTML journal and a system journal in one collection. An event added to the collection
// is then checked twice: in the HTML file through EvenementsHTML(), and in FSyslog, which stands
// in for syslog.
class JournauxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    FJournaux = IPtr<TJournaux>(Creer<TJournaux>());
    FJournaux->SetJournal(TypeGenreJournalEvenement::GJE_HTML,
                          Creer<TJournalEvenementsHTML>(FDossier.Chemin(), "", ""));
    FJournaux->SetJournal(TypeGenreJournalEvenement::GJE_Windows, Creer<TJournalEvenementsWindows>());
    // One declaration reaches both journals: HTML takes the activation level from it, the system
    // journal a category number.
    FJournaux->DeclarerCategorie("Base", "Base", "La base", true, 1, 1);
    FJournaux->DeclarerCategorie("Reseau", "Réseau", "Le réseau", false, 3, 1);
  }

  // Decodes the file afresh at each call, one row per event: 1 is the category, 3 the text and 4
  // the detail. A script that cannot be decoded makes value() throw, which fails the test.
  std::vector<std::vector<std::string>> EvenementsHTML() {
    std::string nom;
    FJournaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML, nom);
    std::vector<std::vector<std::string>> evenements;
    for (const std::string& script : LireJournalHTML(LireFichier(nom)).ScriptsCorps)
      evenements.push_back(DecoderAppel(script).value());
    return evenements;
  }

  // Declared first, hence destroyed last: the recording sink is still in place while the
  // collection and its journals are released.
  PuitsEnregistreur FSyslog;
  DossierTemporaire FDossier;
  IPtr<TJournaux> FJournaux;
};

TEST(JournauxEnregistrement, TheCollectionIsFoundUnderTheCoreIdentifier) {
  // The registration is shared by the whole process, so the test first removes whatever may be
  // there.
  RetirerJournaux();
  EXPECT_FALSE(GetJournauxEvenements());
  // Asked twice to show that a lookup which finds nothing does not register a collection itself.
  EXPECT_FALSE(GetJournauxEvenements());
  IPtr<IJournauxEvenements> journaux = EnregistrerJournaux();
  // Objects are compared by identity because pointers to different interfaces of one object may
  // differ in address.
  EXPECT_EQ(Identite(GetJournauxEvenements().get()), Identite(journaux.get()));
  EXPECT_EQ(GetJournauxEvenements(), journaux);
  IPtr<IJournalEvenements> journal;
  journaux->GetJournal(TypeGenreJournalEvenement::GJE_HTML, journal);
  EXPECT_FALSE(journal) << "no journal before CreerJournauxParDefaut";
  journaux->CreerJournauxParDefaut();
  journaux->GetJournal(TypeGenreJournalEvenement::GJE_HTML, journal);
  // Only the HTML journal offers the file interface; the system journal created beside it has no
  // file to name.
  EXPECT_TRUE(Supports<IJournalEvenementsFichier>(journal));
  journaux->GetJournal(TypeGenreJournalEvenement::GJE_Windows, journal);
  EXPECT_TRUE(journal);
  EXPECT_FALSE(Supports<IJournalEvenementsFichier>(journal));
  // The local pointer still holds the collection, so this shows that the registration goes even
  // while the object lives.
  RetirerJournaux();
  EXPECT_FALSE(GetJournauxEvenements());
}

TEST_F(JournauxTest, AnEventGoesToBothJournals) {
  FJournaux->AjouterEvenement("Base", PrioriteAnomalie, "Erreur écriture fichier : fermeture base", "Flush en erreur",
                              1);
  const auto html = EvenementsHTML();
  ASSERT_EQ(html.size(), 1u);
  EXPECT_EQ(html[0][1], "Base");
  EXPECT_EQ(html[0][3], "Erreur écriture fichier : fermeture base");
  ASSERT_EQ(FSyslog.Evenements.size(), 1u);
  const TEvenementSysteme& e = FSyslog.Evenements[0];
  // The three texts are each ended by CR LF. The syslog line below is made from this message: the
  // last CR LF is dropped and the others become " | ".
  EXPECT_EQ(e.Message, "Base\r\nErreur écriture fichier : fermeture base\r\nFlush en erreur\r\n");
  EXPECT_EQ(e.Type, EVENTLOG_ERROR_TYPE);
  EXPECT_EQ(e.Priorite, LOG_DAEMON | LOG_ERR);
  // "Base" is the second of the standard categories, and its number serves as the event
  // identifier. The category field itself stays 0, which is why the line begins with "#2" and no
  // "/0".
  EXPECT_EQ(e.Identifiant, 2u);
  EXPECT_EQ(e.Categorie, 0);
  EXPECT_EQ(e.Ligne, "#2 Base | Erreur écriture fichier : fermeture base | Flush en erreur");
}

TEST_F(JournauxTest, FiltersAndActivationDecideWhereAnEventGoes) {
  // HTML refuses an undeclared category, while the system journal takes it under the identifier 0.
  FJournaux->AjouterEvenement("Inconnue", PrioriteInformations, "sans categorie", "", 1);
  // Above the activation level of "Base", so HTML drops it; the system journal does not look at
  // levels.
  FJournaux->AjouterEvenement("Base", PrioriteInformations, "niveau 2", "", 2);
  FJournaux->SetActivation(TypeGenreJournalEvenement::GJE_HTML, false);
  FJournaux->AjouterEvenement("Base", PrioriteInformations, "html inactif", "", 1);
  // Declared while HTML is inactive. The later event of this category reaches HTML only if the
  // declaration was taken all the same.
  FJournaux->DeclarerCategorie("Export2", "Export 2", "", false, 1, 1);
  FJournaux->SetActivation(TypeGenreJournalEvenement::GJE_HTML, true);
  FJournaux->SetActivation(TypeGenreJournalEvenement::GJE_Windows, false);
  FJournaux->AjouterEvenement("Export2", PrioriteInformations, "syslog inactif", "", 1);

  std::vector<std::string> html;
  for (const auto& e : EvenementsHTML()) html.push_back(e[3]);
  EXPECT_EQ(html, std::vector<std::string>{"syslog inactif"}) << "categories are declared in an inactive journal";
  std::vector<std::pair<uint32_t, std::string>> syslog;
  for (const auto& e : FSyslog.Evenements) syslog.emplace_back(e.Identifiant, e.Ligne);
  // An empty detail still has its CR LF in the message, hence the " | " at the end of each line.
  EXPECT_EQ(syslog, (std::vector<std::pair<uint32_t, std::string>>{{0, "#0 Inconnue | sans categorie | "},
                                                                   {2, "#2 Base | niveau 2 | "},
                                                                   {2, "#2 Base | html inactif | "}}));
  // Eight standard categories, then "Reseau" from SetUp as 9, make "Export2" number 10.
  IPtr<IJournalEvenements> windows;
  FJournaux->GetJournal(TypeGenreJournalEvenement::GJE_Windows, windows);
  // varies: the registry answers its journal of that genre through an interface
  EXPECT_EQ(dynamic_cast<TJournalEvenementsWindows&>(*windows).NumeroCategorie("Export2"), 10u);
}

TEST_F(JournauxTest, HostileTextsCannotForgeASyslogLine) {
  FJournaux->AjouterEvenement("Base", PrioriteAvertissement, "</SCRIPT>\"x\" a|b", "c\rd\ne\\f\x01", 1);
  ASSERT_EQ(FSyslog.Evenements.size(), 1u);
  // A '|' inside a text becomes "\|" so that it cannot pass for the separator, backslashes are
  // doubled, and control characters are written out. Quotes and "</SCRIPT>" stay as they are,
  // having no meaning in this format.
  EXPECT_EQ(FSyslog.Evenements[0].Ligne, "#2 Base | </SCRIPT>\"x\" a\\|b | c\\rd\\ne\\\\f\\x01");
  ASSERT_EQ(EvenementsHTML().size(), 1u);
  // The page has its own escaping, and decoding it gives back the original characters, the lone CR
  // and LF included.
  EXPECT_EQ(EvenementsHTML()[0][4], "c\rd\ne\\f\x01");
}

TEST_F(JournauxTest, FileNamesAndShowing) {
  // Starts with a value so that the check shows it being emptied for a journal without a file.
  std::string nom = "x";
  FJournaux->GetNomFichier(TypeGenreJournalEvenement::GJE_Windows, nom);
  EXPECT_EQ(nom, "");
  FJournaux->GetNomFichier(TypeGenreJournalEvenement::GJE_HTML, nom);
  EXPECT_EQ(nom, FDossier.Chemin() + "/JournalEvenements/Journal.log");

  std::vector<std::string> montres;
  TOuvreurDocument precedent = DefinirOuvreurDocument([&](const std::string& chemin) {
    montres.push_back(chemin);
    return true;
  });
  FJournaux->Afficher(TypeGenreJournalEvenement::GJE_Windows);
  EXPECT_TRUE(montres.empty()) << "no event viewer on this system";
  // A null journal takes the HTML one out of the collection. Showing that genre then does nothing,
  // and events still go to the system journal.
  FJournaux->SetJournal(TypeGenreJournalEvenement::GJE_HTML, nullptr);
  FJournaux->Afficher(TypeGenreJournalEvenement::GJE_HTML);
  FJournaux->AjouterEvenement("Base", PrioriteInformations, "sans html", "", 1);
  // Put back before the checks, since the replacement opener refers to the local list.
  DefinirOuvreurDocument(std::move(precedent));
  EXPECT_TRUE(montres.empty());
  EXPECT_EQ(FSyslog.Evenements.size(), 1u);
}

TEST(JournalSysteme, CategoriesAreNumberedFromTheStandardOnes) {
  PuitsEnregistreur syslog;
  auto& journal = *Creer<TJournalEvenementsWindows>();
  // Takes the reference to the new object; "journal" may be used only while this pointer lives.
  IPtr<IJournalEvenements> garde(&journal);
  const char* standard[] = {"Divers",  "Base",        "Archivage", "Sauvegarde",
                            "Analyse", "TacheDeFond", "AntiVirus", "Export"};
  // Numbers start at 1 because 0 is the answer for a category that has none.
  for (uint32_t i = 0; i < 8; ++i) EXPECT_EQ(journal.NumeroCategorie(standard[i]), i + 1) << standard[i];
  EXPECT_EQ(journal.NombreCat(), 8u);
  // Declaring a standard category again keeps its number, 2 here. One with an empty label gets no
  // number, and a second declaration of "Reseau" does not use up another, so the total goes from 8
  // to 9 only.
  journal.DeclarerCategorie("Base", "Base", "", true, 1, 1);
  journal.DeclarerCategorie("SansNom", "", "", true, 1, 1);
  journal.DeclarerCategorie("Reseau", "Réseau", "", true, 1, 1);
  journal.DeclarerCategorie("Reseau", "Réseau", "", true, 1, 1);
  EXPECT_EQ(journal.NumeroCategorie("Base"), 2u);
  EXPECT_EQ(journal.NumeroCategorie("SansNom"), 0u);
  EXPECT_EQ(journal.NumeroCategorie("Reseau"), 9u);
  EXPECT_EQ(journal.NombreCat(), 9u);
  journal.AjouterEvenement("Reseau", PrioriteEchecSecurite, "refus", "", 3);
  ASSERT_EQ(syslog.Evenements.size(), 1u);
  EXPECT_EQ(syslog.Evenements[0].Identifiant, 9u) << "the level does not matter to the system journal";
  EXPECT_EQ(syslog.Evenements[0].Source, journal.EventLogger().NomSource());
}

TEST(JournalSysteme, PrioritiesGiveEventTypesAndSyslogPriorities) {
  struct Cas {
    const char* Priorite;
    uint16_t Type;
    int Syslog;
  };
  // Names are matched exactly: "informations" in lower case is unknown and, like the empty name,
  // counts as an error, so a mistyped priority is reported as too grave rather than lost. The two
  // security priorities go to LOG_AUTHPRIV, the others to LOG_DAEMON.
  const std::vector<Cas> cas = {
      {PrioriteInformations, EVENTLOG_INFORMATION_TYPE, LOG_DAEMON | LOG_INFO},
      {PrioriteAvertissement, EVENTLOG_WARNING_TYPE, LOG_DAEMON | LOG_WARNING},
      {PrioriteSuccesSecurite, EVENTLOG_AUDIT_SUCCESS, LOG_AUTHPRIV | LOG_NOTICE},
      {PrioriteEchecSecurite, EVENTLOG_AUDIT_FAILURE, LOG_AUTHPRIV | LOG_WARNING},
      {PrioriteAnomalie, EVENTLOG_ERROR_TYPE, LOG_DAEMON | LOG_ERR},
      {"informations", EVENTLOG_ERROR_TYPE, LOG_DAEMON | LOG_ERR},
      {"", EVENTLOG_ERROR_TYPE, LOG_DAEMON | LOG_ERR},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TypeEvenementDePriorite(c.Priorite), c.Type) << c.Priorite;
    EXPECT_EQ(PrioriteSyslog(TypeEvenementDePriorite(c.Priorite)), c.Syslog) << c.Priorite;
  }
}

TEST(JournalSysteme, TheEventLoggerWritesOneLinePerEvent) {
  PuitsEnregistreur syslog;
  TEventLogger logger("Serveur ");
  logger.EcrireMessageErreur("a", 1, 0);
  logger.EcrireMessageAvertissement("b", 2, 0);
  logger.EcrireMessageInformation("c", 3, 0);
  logger.EcrireMessageSuccesSecurite("d", 4, 0);
  // The arguments are message, identifier and category. A category other than 0 is added after a
  // slash, giving "#5/7", and the final CR LF leaves no trace.
  logger.EcrireMessageEchecSecurite("e\r\n", 5, 7);
  std::vector<std::pair<uint16_t, std::string>> lus;
  for (const auto& e : syslog.Evenements) lus.emplace_back(e.Type, e.Ligne);
  EXPECT_EQ(lus, (std::vector<std::pair<uint16_t, std::string>>{
                     {1, "#1 a"}, {2, "#2 b"}, {4, "#3 c"}, {8, "#4 d"}, {16, "#5/7 e"}}));
  // Only one final CR LF is removed; the one before it turns into the separator.
  EXPECT_EQ(LigneJournalSysteme("x\r\n\r\n", 0, 0), "#0 x | ");
  // An invalid byte is replaced by U+FFFD, so the line remains valid UTF-8.
  EXPECT_EQ(LigneJournalSysteme("mal\xFF", 0, 0), "#0 mal\xEF\xBF\xBD");
}

TEST(JournalSysteme, TheSourceIsNamedAfterTheProgram) {
  // The folder and the last extension are removed and one space is appended. Only the last
  // extension goes, so "prog.tar.gz" keeps "prog.tar", and the dot in the folder "/a.b" plays no
  // part.
  EXPECT_EQ(NomSourceDeProgramme("/opt/zyv/Serveur.exe"), "Serveur ");
  EXPECT_EQ(NomSourceDeProgramme("/usr/bin/serveur"), "serveur ");
  EXPECT_EQ(NomSourceDeProgramme("/a.b/prog.tar.gz"), "prog.tar ");
  auto& journal = *Creer<TJournalEvenementsWindows>();
  IPtr<IJournalEvenements> garde(&journal);
  // glibc gives the name of the running program without its folder, so the expectation does not
  // depend on where the tests were built.
  EXPECT_EQ(journal.EventLogger().NomSource(), std::string(program_invocation_short_name) + " ");
}

}  // namespace NV_FICHIER
}  // namespace nv
