// The STS-Web viewer's two transforms of a large school's export file against libxslt alone on the same
// parsed documents, its floor.
//   The file: 150 individuals with two additional hours each, 80 divisions of 10 services, 40 groups of 5
//   services, one teacher per service, 2 rhythms of 17 weeks, 5 daily schedules. Ours: the viewer's two
//   pages, as a viewing makes them (reading the document once and each stylesheet, transforming under the
//   security preferences, writing each page's text). The floor: xsltApplyStylesheet of the same two
//   stylesheets on the document parsed beforehand, saved to text.
// Both sides run in the same process, after one warm-up round of each outside the timings, interleaved,
// three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in milliseconds and the ratio of each run (ours over the
// floor). Goal: at most 1.5 times the floor. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "exchange/stsweb/visionneur_stsweb.h"
#include "mesures_bench.h"

namespace bench_stsweb_visionneur {

namespace {

constexpr int NbMesures = 3;

std::string Fichier() {
  std::string x =
      "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>\n<EDT_STS><PARAMETRES><UAJ>0751234A</UAJ>"
      "<ANNEE_SCOLAIRE>2011</ANNEE_SCOLAIRE></PARAMETRES><DONNEES><HORAIRES>";
  for (int j = 1; j <= 5; ++j)
    x += "<HORAIRE JOUR=\"" + std::to_string(j) +
         "\"><DEBUT_COURS>0800</DEBUT_COURS><FIN_COURS>1700</FIN_COURS></HORAIRE>";
  x += "</HORAIRES><ALTERNANCES>";
  for (const char* a : {"H", "Q1"}) {
    x += std::string("<ALTERNANCE CODE=\"") + a + "\"><LIBELLE_COURT>" + a + "</LIBELLE_COURT><SEMAINES>";
    for (int s = 0; s < 17; ++s) x += "<DATE_DEBUT_SEMAINE>2011-09-" + std::to_string(10 + s) + "</DATE_DEBUT_SEMAINE>";
    x += "</SEMAINES></ALTERNANCE>";
  }
  x += "</ALTERNANCES><INDIVIDUS>";
  for (int i = 0; i < 150; ++i) {
    x += "<INDIVIDU ID=\"" + std::to_string(1000 + i) + "\"><ARES>";
    for (const char* c : {"HSA", "HSE"})
      x += std::string("<ARE><CODE_ARE>") + c + "</CODE_ARE><HEURES>1.5</HEURES></ARE>";
    x += "</ARES></INDIVIDU>";
  }
  x += "</INDIVIDUS><STRUCTURE>";
  int enseignant = 0;
  const auto services = [&](int ANombre) {
    std::string s = "<SERVICES>";
    for (int k = 0; k < ANombre; ++k)
      s += "<SERVICE CODE_MATIERE=\"03020" + std::to_string(k) +
           "\" CODE_MOD_COURS=\"CG\"><HEURES_STRUCTURE>3.5"
           "</HEURES_STRUCTURE><ENSEIGNANTS><ENSEIGNANT ID=\"" +
           std::to_string(1000 + enseignant++ % 150) +
           "\" TYPE=\"epp\"><HEURES>3.5</HEURES></ENSEIGNANT></ENSEIGNANTS></SERVICE>";
    return s + "</SERVICES>";
  };
  x += "<DIVISIONS>";
  for (int d = 0; d < 80; ++d) x += "<DIVISION CODE=\"D" + std::to_string(d) + "\">" + services(10) + "</DIVISION>";
  x += "</DIVISIONS><GROUPES>";
  for (int g = 0; g < 40; ++g)
    x += "<GROUPE CODE=\"G" + std::to_string(g) + "\"><LIBELLE_LONG>Groupe " + std::to_string(g) + "</LIBELLE_LONG>" +
         services(5) + "</GROUPE>";
  return x + "</GROUPES></STRUCTURE></DONNEES></EDT_STS>\n";
}

const std::string Feuilles = std::string(NV_RACINE_SOURCES) + "/data/xslt/";

double Nous(const std::string& AFichier, size_t& AOctets) {
  const double debut = bench::TempsProcesseur();
  nv::TVisionneurSTSWeb v;
  std::string donnees, menu;
  if (v.TransformerPages(AFichier, Feuilles + "exportDonnees.xslt", Feuilles + "exportMenu.xslt", donnees, menu))
    std::printf("  the viewer failed\n");
  AOctets = donnees.size() + menu.size();
  return bench::TempsProcesseur() - debut;
}

double Plancher(xmlDocPtr ADocument, xsltStylesheetPtr ADonnees, xsltStylesheetPtr AMenu, size_t& AOctets) {
  const double debut = bench::TempsProcesseur();
  AOctets = 0;
  for (xsltStylesheetPtr f : {ADonnees, AMenu}) {
    xmlDocPtr r = xsltApplyStylesheet(f, ADocument, nullptr);
    xmlChar* texte = nullptr;
    int longueur = 0;
    if (!r || xsltSaveResultToString(&texte, &longueur, r, f) != 0) std::printf("  the floor failed\n");
    AOctets += static_cast<size_t>(longueur);
    xmlFree(texte);
    xmlFreeDoc(r);
  }
  return bench::TempsProcesseur() - debut;
}

void BM_VisionneurContreLibxslt(benchmark::State& AState) {
  bench::TDossierTemporaire dossier("stsweb_visionneur_bench");
  const std::string fichier = dossier.Chemin + "/EDT_STS.xml";
  std::ofstream(fichier, std::ios::binary) << Fichier();
  xmlDocPtr document = xmlReadFile(fichier.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA);
  xsltStylesheetPtr donnees =
      xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>((Feuilles + "exportDonnees.xslt").c_str()));
  xsltStylesheetPtr menu =
      xsltParseStylesheetFile(reinterpret_cast<const xmlChar*>((Feuilles + "exportMenu.xslt").c_str()));
  bench::Serie tNous, tPlancher, rapports;
  size_t octetsNous = 0, octetsPlancher = 0;
  // One warm-up round of each side, outside the timings: the process heap's first growth (the result
  // trees' pages) is then paid by neither side, whichever runs first.
  Nous(fichier, octetsNous);
  Plancher(document, donnees, menu, octetsPlancher);
  if (octetsNous != octetsPlancher)
    std::printf("  the warm-up pages differ in size: %zu against %zu\n", octetsNous, octetsPlancher);
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      const double t = Nous(fichier, octetsNous);
      const double p = Plancher(document, donnees, menu, octetsPlancher);
      tNous.Ajouter(t);
      tPlancher.Ajouter(p);
      rapports.Ajouter(t / p);
    }
  }
  std::printf(
      "STS-Web viewer: a file of 80 divisions, 40 groups, 150 individuals; pages of %zu bytes (floor %zu)"
      " (min / median / max of %d runs)\n",
      octetsNous, octetsPlancher, NbMesures);
  bench::Ligne("ours: TVisionneurSTSWeb::TransformerPages", tNous, 1e3, "ms");
  bench::Ligne("floor: xsltApplyStylesheet x 2, parsed", tPlancher, 1e3, "ms");
  bench::Ligne("  ours / floor", rapports, 1, "x", bench::Objectif(rapports, 1.5), "%.2f");
  AState.counters["rapport"] = rapports.Mediane();
  xsltFreeStylesheet(donnees);
  xsltFreeStylesheet(menu);
  xmlFreeDoc(document);
}
BENCHMARK(BM_VisionneurContreLibxslt)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_stsweb_visionneur
