// The HTML journal opened in a real browser: headless Chromium loads each page (the copy the journal
// shows to the operator, and every backup under an .html name), runs its script and dumps the
// document it built. The dumped table must hold one row per event line of that file, newest first
// (equal times in order of arrival), every value as a plain text cell, so hostile event texts
// ("</SCRIPT>", quotes, CR, LF, "|", markup, entities) show as text and never as markup. Across the
// pages the rows are exactly the newest events written, and the folder keeps at most ten backups.
//
// Skipped when /usr/bin/chromium is absent. Each browser run gets its own profile folder inside the
// test's temporary folder and a time limit.
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <libxml/HTMLparser.h>
#include <libxml/tree.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/journal_html.h"
#include "app/support/lecture_journal_html.h"
#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

using test::DecoderAppel;
using test::DossierTemporaire;
using test::EstElement;
using test::LireFichier;
using test::LireJournalHTML;
using test::TexteNoeud;

using TLigne = std::vector<std::string>;

constexpr const char* Chromium = "/usr/bin/chromium";
const std::string Insecable = "\xC2\xA0";

// What the browser left in the document after the page's script ran.
struct TPageRendue {
  bool Lue = false;
  std::vector<std::string> Titres;
  std::vector<TLigne> Lignes;
  // Elements found inside cells of the table, or anywhere with a name only event texts carry.
  std::vector<std::string> Intrus;
};

void ParcourirRendu(xmlNodePtr ANoeud, TPageRendue& APage, bool ADansCorps) {
  for (xmlNodePtr n = ANoeud; n; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    if (EstElement(n, "b") || EstElement(n, "img")) APage.Intrus.push_back(reinterpret_cast<const char*>(n->name));
    xmlChar* ident = xmlGetProp(n, BAD_CAST "id");
    const bool corps = ident && xmlStrcmp(ident, BAD_CAST "CorpsEvenements") == 0;
    xmlFree(ident);
    if (EstElement(n, "th") && !ADansCorps) APage.Titres.push_back(TexteNoeud(n));
    if (EstElement(n, "tr") && ADansCorps) {
      TLigne ligne;
      for (xmlNodePtr c = n->children; c; c = c->next) {
        if (!EstElement(c, "td")) continue;
        for (xmlNodePtr t = c->children; t; t = t->next)
          if (t->type != XML_TEXT_NODE)
            APage.Intrus.push_back("td>" + std::string(reinterpret_cast<const char*>(t->name)));
        ligne.push_back(TexteNoeud(c));
      }
      APage.Lignes.push_back(ligne);
      continue;
    }
    ParcourirRendu(n->children, APage, ADansCorps || corps);
  }
}

// The dumped document read with libxml2's HTML parser. The browser writes a CR of a text node as a raw
// byte, which an HTML parser reads as a line feed: it is turned into a character reference first (the
// page's own line breaks were already normalised by the browser, so any CR left comes from a text).
TPageRendue LireRendu(std::string ADom) {
  for (size_t p; (p = ADom.find('\r')) != std::string::npos;) ADom.replace(p, 1, "&#13;");
  TPageRendue page;
  htmlDocPtr doc = htmlReadMemory(ADom.data(), static_cast<int>(ADom.size()), "rendu.html", "UTF-8",
                                  HTML_PARSE_NONET | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING);
  if (!doc) return page;
  page.Lue = true;
  ParcourirRendu(xmlDocGetRootElement(doc), page, false);
  xmlFreeDoc(doc);
  return page;
}

struct TRendu {
  bool Termine = false;
  int CodeSortie = -1;
  std::string Dom;
  std::string Erreurs;
};

// Loads the page in headless Chromium with a new profile folder and answers the dumped document.
TRendu Rendre(const std::string& APage, const std::string& AProfil) {
  QProcess processus;
  processus.setProgram(QString::fromUtf8(Chromium));
  processus.setArguments(QStringList{"--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                                     "--user-data-dir=" + QString::fromStdString(AProfil), "--virtual-time-budget=5000",
                                     "--dump-dom", "file://" + QString::fromStdString(APage)});
  processus.start();
  TRendu rendu;
  rendu.Termine = processus.waitForFinished(120000);
  if (!rendu.Termine) {
    processus.kill();
    processus.waitForFinished(10000);
  }
  rendu.CodeSortie = processus.exitCode();
  rendu.Dom = processus.readAllStandardOutput().toStdString();
  rendu.Erreurs = processus.readAllStandardError().right(2000).toStdString();
  return rendu;
}

// Milliseconds of "dd/mm/yyyy" and "hh:mm:ss:z", as the page orders events.
int64_t Cle(const TLigne& AValeurs) {
  int j = 0, m = 0, a = 0, h = 0, mi = 0, s = 0, ms = 0;
  std::sscanf(AValeurs[5].c_str(), "%d/%d/%d", &j, &m, &a);
  std::sscanf(AValeurs[6].c_str(), "%d:%d:%d:%d", &h, &mi, &s, &ms);
  return ((((static_cast<int64_t>(a) * 13 + m) * 32 + j) * 24 + h) * 60 + mi) * 60000 + s * 1000 + ms;
}

// The rows the page must show for the event lines of one file: newest first, equal times in order of
// arrival, an empty value as a non-breaking space.
std::vector<TLigne> LignesAttendues(const std::string& AFichier) {
  std::vector<TLigne> lignes;
  for (const std::string& script : LireJournalHTML(AFichier).ScriptsCorps) {
    auto valeurs = DecoderAppel(script);
    if (!valeurs) continue;  // a broken line: the comparison with the events written reports it
    for (std::string& v : *valeurs)
      if (v.empty()) v = Insecable;
    lignes.push_back(*valeurs);
  }
  std::stable_sort(lignes.begin(), lignes.end(), [](const TLigne& a, const TLigne& b) { return Cle(a) > Cle(b); });
  return lignes;
}

struct CasRotation {
  const char* Nom;
  int32_t TailleMax;
  // Whether so many rotations happen that the oldest backups are deleted.
  bool PlafondAtteint;
};

void PrintTo(const CasRotation& ACas, std::ostream* AFlux) { *AFlux << ACas.Nom; }

class JournalChromiumTest : public ::testing::TestWithParam<CasRotation> {};

TEST_P(JournalChromiumTest, EveryPageShowsItsEventsAsTextNewestFirst) {
  if (!TFile::Exists(Chromium)) GTEST_SKIP() << "no browser at " << Chromium;
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  auto& journal = *Creer<TJournalEvenementsHTML>(dossier.Chemin(), "Journaux", "");
  IPtr<IJournalEvenementsFichier> garde(&journal);
  journal.SetHorloge(test::HorlogeJournalTest());
  journal.SetTailleMax(GetParam().TailleMax);
  journal.SetRepertoireTemp(dossier.CreerDossier("pages"));
  journal.DeclarerCategorie("Base", "Base de données", "", false, 1, 1);

  // About 1.1 MB of events, one in five carrying a hostile text; some details are empty.
  const std::vector<std::string> hostiles = {
      "</SCRIPT><script>alert(1)</script>", "\"guillemets\" et 'apostrophes'", "CR\rLF\nCRLF\r\n|pipe|",
      "<!-- <b onclick=\"x()\">gras</b> --> <img src=x onerror=alert(2)>", "&amp; &lt;b&gt; \\ fin"};
  const std::string remplissage(900, 'x');
  std::vector<TLigne> ecrits;
  std::map<std::string, size_t> rangs;
  for (size_t i = 0; ecrits.size() * 1000 < 1100000; ++i) {
    const std::string description =
        (i % 5 == 0 ? hostiles[i / 5 % hostiles.size()] + " " : "") + "n°" + std::to_string(i);
    const std::string detail = i % 7 == 3 ? "" : "détail " + std::to_string(i) + " " + remplissage;
    garde->AjouterEvenement("Base", "Avertissement", description, detail, 1);
    std::string montre = description;  // a CR LF reaches the page as its line break
    for (size_t p; (p = montre.find("\r\n")) != std::string::npos;) montre.erase(p, 1);
    rangs[montre] = ecrits.size();
    ecrits.push_back({montre, detail.empty() ? Insecable : detail});
  }

  // The pages: the copy shown to the operator, then every backup under an .html name.
  std::vector<std::string> pages;
  TOuvreurDocument precedent = DefinirOuvreurDocument([&](const std::string& chemin) {
    pages.push_back(chemin);
    return true;
  });
  garde->Afficher();
  DefinirOuvreurDocument(std::move(precedent));
  ASSERT_EQ(pages.size(), 1u);
  const std::vector<std::string> sauvegardes = TDirectory::GetFiles(journal.RepertoireSource(), "Backup_*", true);
  EXPECT_LE(sauvegardes.size(), 10u);
  if (GetParam().PlafondAtteint)
    EXPECT_EQ(sauvegardes.size(), 10u);
  else
    EXPECT_EQ(sauvegardes.size(), 1u);
  for (const std::string& nom : sauvegardes) {
    pages.push_back(dossier / ("pages/" + nom + ".html"));
    std::filesystem::copy_file(journal.RepertoireSource() + "/" + nom, pages.back());
  }

  const std::vector<std::string> titres = {"ProcessID", "Catégorie", "Priorité", "Description",
                                           "Detail",    "Date",      "Heure"};
  std::vector<TLigne> montres;
  for (size_t k = 0; k < pages.size(); ++k) {
    SCOPED_TRACE(pages[k]);
    const TRendu rendu = Rendre(pages[k], dossier / ("profil" + std::to_string(k)));
    ASSERT_TRUE(rendu.Termine) << "the browser did not finish in time";
    ASSERT_EQ(rendu.CodeSortie, 0) << rendu.Erreurs;
    const TPageRendue page = LireRendu(rendu.Dom);
    ASSERT_TRUE(page.Lue) << rendu.Dom.substr(0, 500);
    EXPECT_EQ(page.Titres, titres);
    EXPECT_TRUE(page.Intrus.empty()) << page.Intrus.front();
    const std::vector<TLigne> attendues = LignesAttendues(LireFichier(pages[k]));
    ASSERT_EQ(page.Lignes.size(), attendues.size()) << "one row per event line";
    EXPECT_EQ(page.Lignes, attendues);
    for (const TLigne& ligne : page.Lignes) {
      ASSERT_EQ(ligne.size(), 7u);
      if (ligne[1] == "Base de données") montres.push_back({ligne[3], ligne[4]});
    }
  }

  // Across the pages, the rows are exactly the newest events written (all of them unless the oldest
  // backups were deleted), each text as it was given.
  for (const TLigne& ligne : montres) ASSERT_TRUE(rangs.count(ligne[0])) << "unknown row: " << ligne[0];
  std::sort(montres.begin(), montres.end(),
            [&](const TLigne& a, const TLigne& b) { return rangs[a[0]] < rangs[b[0]]; });
  ASSERT_LE(montres.size(), ecrits.size());
  EXPECT_EQ(montres, std::vector<TLigne>(ecrits.end() - static_cast<std::ptrdiff_t>(montres.size()), ecrits.end()));
  if (GetParam().PlafondAtteint)
    EXPECT_LT(montres.size(), ecrits.size()) << "the oldest backups were deleted";
  else
    EXPECT_EQ(montres.size(), ecrits.size());
}

INSTANTIATE_TEST_SUITE_P(Tailles, JournalChromiumTest,
                         ::testing::Values(CasRotation{"UnMegaOctet", 1000000, false},
                                           CasRotation{"QuatreVingtKilo", 80000, true}),
                         [](const ::testing::TestParamInfo<CasRotation>& info) { return info.param.Nom; });

}  // namespace NV_FICHIER
}  // namespace nv
