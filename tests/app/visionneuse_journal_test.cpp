// The viewer page of the HTML journal, run: its script and the event lines are executed by a
// JavaScript engine (node, when installed; skipped otherwise) over a small document model, as a
// browser runs them on load. The table shows every event as text, newest first (equal dates in order
// of arrival), empty cells as a non-breaking space, and the filters (category, range of dates) keep
// only the chosen rows.
#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/journal_html.h"
#include "app/support/lecture_journal_html.h"
#include "core/support/dossier_temporaire.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;
using test::LireFichier;

// The document model the page uses, the page's scripts run in order, then Initialisation; prints the
// table rows and the choices, then the rows again with the category filter given as argument, then
// with a range of dates.
constexpr const char* Harnais = R"JS(
const fs = require('fs');
function Noeud(nom) { this.nodeName = nom; this.childNodes = []; this.className = ''; this.id = ''; this.value = ''; this.options = []; this.texte = ''; }
Object.defineProperty(Noeud.prototype, 'firstChild', { get() { return this.childNodes[0] || null; } });
Object.defineProperty(Noeud.prototype, 'textContent', {
  get() { return this.nodeName === '#text' ? this.texte : this.childNodes.map(c => c.textContent).join(''); },
  set(v) { this.childNodes = []; this.appendChild(document.createTextNode(String(v))); } });
Noeud.prototype.appendChild = function (n) { this.childNodes.push(n); return n; };
Noeud.prototype.removeChild = function (n) { this.childNodes.splice(this.childNodes.indexOf(n), 1); return n; };
Noeud.prototype.insertBefore = function (n, r) { const i = this.childNodes.indexOf(r); if (i < 0) this.childNodes.push(n); else this.childNodes.splice(i, 0, n); return n; };
Noeud.prototype.add = function (o) { this.options.push(o); if (this.options.length === 1) this.value = o.value; };
global.Option = function (texte, valeur) { this.text = texte; this.value = valeur; };
global.document = {
  body: new Noeud('BODY'),
  createElement(n) { return new Noeud(n.toUpperCase()); },
  createTextNode(t) { const n = new Noeud('#text'); n.texte = t; return n; },
  getElementById(id) {
    const chercher = n => { if (n.id === id) return n; for (const c of n.childNodes) { const r = chercher(c); if (r) return r; } return null; };
    return chercher(this.body);
  } };
const scripts = JSON.parse(fs.readFileSync(process.argv[2], 'utf8'));
(0, eval)(scripts.tete);
for (const s of scripts.corps) (0, eval)(s);
Initialisation();
const lignes = () => document.getElementById('CorpsEvenements').childNodes.map(tr => tr.childNodes.map(td => td.textContent));
const resultat = { lignes: lignes(), choix: ['ChoixProcessID', 'ChoixCategorie', 'ChoixPriorite'].map(id => document.getElementById(id).options.map(o => o.value)) };
document.getElementById('ChoixCategorie').value = process.argv[3];
Redessiner();
resultat.filtrees = lignes();
document.getElementById('ChoixCategorie').value = '';
const bornes = { DebutJour: '5', DebutMois: '9', DebutHeure: '11', FinJour: '05', FinMois: '09', FinHeure: '11', FinMinute: '30' };
for (const id in bornes) document.getElementById(id).value = bornes[id];
Redessiner();
resultat.bornees = lignes();
process.stdout.write(JSON.stringify(resultat));
)JS";

// Turns the harness's rows into plain strings that gtest can compare and print. A key absent from
// the result gives an empty array here, and a cell that is not a string gives an empty text, so a
// malformed answer fails the comparison instead of stopping the test.
std::vector<std::vector<std::string>> Lignes(const QJsonArray& ATableau) {
  std::vector<std::vector<std::string>> lignes;
  for (const QJsonValue& ligne : ATableau) {
    lignes.emplace_back();
    for (const QJsonValue& cellule : ligne.toArray()) lignes.back().push_back(cellule.toString().toStdString());
  }
  return lignes;
}

// The events go through the journal's real file: written, read back, split into scripts, run by
// node, then compared as the JSON that the harness prints.
TEST(VisionneuseJournal, ThePageShowsEveryEventAsTextNewestFirst) {
  const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
  if (node.isEmpty()) GTEST_SKIP() << "no JavaScript engine (node) is installed";
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  auto& journal = *Creer<TJournalEvenementsHTML>(dossier.Chemin(), "", "");
  // The name journal is a plain reference; garde is what holds the object for the rest of the
  // test.
  IPtr<IJournalEvenementsFichier> garde(&journal);
  // Arrival order: 10:00, 12:00, 11:00, 11:00.
  std::vector<THorodatage> moments = {
      {2011, 9, 5, 10, 0, 0, 5}, {2011, 9, 5, 12, 0, 0, 0}, {2011, 9, 5, 11, 0, 0, 0}, {2011, 9, 5, 11, 0, 0, 0}};
  size_t suivant = 0;
  // Each reading of the clock hands out the next moment, and the modulo keeps a further reading
  // inside the vector. The expected rows rest on one reading per added event: the first gets
  // 10:00:00 and 5, the second 12:00, the last two 11:00.
  journal.SetHorloge([&] { return moments[suivant++ % moments.size()]; });
  journal.DeclarerCategorie("Base", "Base", "", false, 1, 1);
  journal.DeclarerCategorie("Reseau", "Réseau", "", false, 1, 1);
  // This text would end the script element early, open another, close a string in either quote
  // style, and escape a closing quote with its final backslash. It must come back unchanged in the
  // last expected row.
  const std::string hostile = "</SCRIPT><script>alert(1)</script> \"q\" 'a' |p| \\";
  journal.AjouterEvenement("Base", "Anomalie", "premier", hostile, 1);
  journal.AjouterEvenement("Reseau", "Informations", "dernier <b>gras</b>", "", 1);
  // Three kinds of line break in one text: the CR LF pair is expected back as a single LF, while
  // the lone CR and the lone LF stay as they are.
  journal.AjouterEvenement("Base", "Avertissement", "ligne\r\ncoupée\rici\nla", "d", 1);
  journal.AjouterEvenement("Reseau", "Informations", "quatrième", "e", 1);

  const test::TJournalLu lu = test::LireJournalHTML(LireFichier(journal.NomFichier()));
  QJsonArray corps;
  for (const std::string& script : lu.ScriptsCorps) corps.append(QString::fromStdString(script));
  // The harness reads these two keys by name. Passing the scripts as JSON in a file keeps their
  // quotes, backslashes and line breaks intact, with no escaping for a command line.
  QJsonObject scripts{{"tete", QString::fromStdString(lu.ScriptTete)}, {"corps", corps}};
  const std::string fichierScripts = dossier.Ecrire("scripts.json", QJsonDocument(scripts).toJson().toStdString());
  const std::string fichierHarnais = dossier.Ecrire("harnais.js", Harnais);

  QProcess processus;
  // Node itself is argv[0] and the harness argv[1], so the harness finds the scripts' path in
  // argv[2] and the category to filter on in argv[3].
  processus.start(node, QStringList{QString::fromStdString(fichierHarnais), QString::fromStdString(fichierScripts),
                                    QStringLiteral("Base")});
  // False also when node could not be started, not only after the sixty seconds.
  ASSERT_TRUE(processus.waitForFinished(60000));
  ASSERT_EQ(processus.exitCode(), 0) << processus.readAllStandardError().toStdString();
  const QJsonObject resultat = QJsonDocument::fromJson(processus.readAllStandardOutput()).object();

  // The events are written by this process, so the page shows the test's own pid and not node's.
  const std::string pid = std::to_string(::getpid());
  const std::string nbsp = "\xC2\xA0";
  // Newest first: 12:00, the two of 11:00 in the order they were added, then 10:00. The category
  // column shows the declared label, accent included, although the events were added under the key
  // without it. The last part of the time is not padded: 5 gives 10:00:00:5.
  const std::vector<std::vector<std::string>> attendues = {
      {pid, "Réseau", "Informations", "dernier <b>gras</b>", nbsp, "05/09/2011", "12:00:00:0"},
      {pid, "Base", "Avertissement", "ligne\ncoupée\rici\nla", "d", "05/09/2011", "11:00:00:0"},
      {pid, "Réseau", "Informations", "quatrième", "e", "05/09/2011", "11:00:00:0"},
      {pid, "Base", "Anomalie", "premier", hostile, "05/09/2011", "10:00:00:5"},
  };
  EXPECT_EQ(Lignes(resultat["lignes"].toArray()), attendues);
  // Filtering on Base keeps the second and fourth rows in their unfiltered order.
  EXPECT_EQ(Lignes(resultat["filtrees"].toArray()),
            (std::vector<std::vector<std::string>>{attendues[1], attendues[3]}));
  // The category was reset before the dates were set, so a Réseau row is back. The start has no
  // minutes and still admits 11:00, the end at 11:30 drops 12:00, and the day and month are given
  // once as 5 and 9, once as 05 and 09.
  EXPECT_EQ(Lignes(resultat["bornees"].toArray()), (std::vector<std::vector<std::string>>{attendues[1], attendues[2]}))
      << "from 5/9 11:00 to 5/9 11:30";
  // Each list opens with the empty value, which filters nothing, then holds each distinct value
  // once: four events give a single pid. The priorities come out alphabetically, Avertissement
  // before Informations although it arrived later.
  EXPECT_EQ(Lignes(resultat["choix"].toArray()),
            (std::vector<std::vector<std::string>>{
                {"", pid}, {"", "Base", "Réseau"}, {"", "Anomalie", "Avertissement", "Informations"}}));
}

}  // namespace NV_FICHIER
}  // namespace nv
