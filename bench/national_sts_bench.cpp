// The STS-Web file's reading against libxml2 reading and validating the same file, its floor.
//   A large school's file received from the national system, written by the generator below (valid against
//   the shipped schema data/schema/sts_edt.xsd; NV_BENCH_FICHIER_STS=<file> keeps a copy to check): 150
//   individuals with their disciplines, 40 subjects, 80 divisions, 3,000 services each with its teacher.
//   Ours: the whole reading of `TXMLReader` into the exchange tables of a base construction (the document
//   read, its root checked, validated against the schema, every record created, every reference looked up by
//   its key) without trace; the floor: the same file read by xmlReadFile with the same options and validated
//   by xmlSchemaValidateDoc against the same schema, parsed anew each time as ours does.
// Both sides run in the same process, after one warm-up round of each outside the timings, interleaved,
// three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in milliseconds and the ratio of each run (ours over the
// floor). Goal: at most 3 times the floor. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "exchange/national/import_export.h"
#include "exchange/national/lecteur_xml_sts.h"
#include "mesures_bench.h"

namespace bench_national_sts {

namespace {

constexpr int NbMesures = 3;
constexpr int NbIndividus = 150;
constexpr int NbMatieres = 40;
constexpr int NbDivisions = 80;
constexpr int NbServices = 3000;

std::string Code(const char* APrefixe, int ANumero) { return APrefixe + std::to_string(ANumero); }

std::string Element(const char* ANom, const std::string& ATexte) {
  return std::string("<") + ANom + ">" + ATexte + "</" + ANom + ">";
}

std::string Fichier() {
  std::string f = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<STS_EDT>\n<PARAMETRES><UAJ CODE=\"0751234A\">" +
                  Element("DENOM_PRINC", "LYCEE") + "<ACADEMIE>" + Element("CODE", "01") + Element("LIBELLE", "PARIS") +
                  "</ACADEMIE></UAJ><ANNEE_SCOLAIRE>" + Element("ANNEE", "2010") + Element("DATE_DEBUT", "2010-09-02") +
                  Element("DATE_FIN", "2011-08-31") + "</ANNEE_SCOLAIRE></PARAMETRES>\n<NOMENCLATURES><CIVILITES>";
  for (int i = 1; i <= 2; ++i)
    f += "<CIVILITE CODE=\"" + std::to_string(i) + "\">" + Element("LIBELLE_COURT", "CIV") + "</CIVILITE>";
  f += "</CIVILITES><MODS_COURS><MOD_COURS CODE=\"CG\">" + Element("LIBELLE_COURT", "COURS") +
       Element("CO_ENS", "false") + "</MOD_COURS></MODS_COURS><CONTRATS><CONTRAT CODE=\"10\">" +
       Element("LIBELLE_COURT", "PUBLIC") + "</CONTRAT></CONTRATS>\n<MATIERES>";
  for (int i = 0; i < NbMatieres; ++i)
    f += "<MATIERE CODE=\"" + Code("0302", 10 + i) + "\">" + Element("CODE_GESTION", Code("M", i)) +
         Element("LIBELLE_COURT", Code("MATIERE ", i)) + Element("LIBELLE_LONG", Code("MATIERE ", i)) +
         Element("LIBELLE_EDITION", Code("Matière ", i)) + "</MATIERE>\n";
  f += "</MATIERES></NOMENCLATURES>\n<DONNEES><INDIVIDUS>\n";
  for (int i = 0; i < NbIndividus; ++i)
    f += "<INDIVIDU TYPE=\"epp\" ID=\"" + std::to_string(1000 + i) + "\">" + Element("SEXE", i % 2 ? "M" : "F") +
         Element("CIVILITE", i % 2 ? "1" : "2") + Element("NOM_USAGE", Code("NOM", i)) +
         Element("NOM_PATRONYMIQUE", Code("NOM", i)) + Element("PRENOM", "PRENOM") +
         Element("DATE_NAISSANCE", "1970-05-17") + Element("GRADE", i % 3 ? "CERTIFIE" : "AGREGE") +
         Element("FONCTION", "ENS") + "<DISCIPLINES><DISCIPLINE CODE=\"" + Code("L", 1000 + i % 30) + "\">" +
         Element("NB_HEURES", "18") + Element("LIBELLE_COURT", "DISCIPLINE") + "</DISCIPLINE></DISCIPLINES>" +
         "</INDIVIDU>\n";
  f += "</INDIVIDUS><STRUCTURE><DIVISIONS>\n";
  for (int d = 0; d < NbDivisions; ++d) {
    f += "<DIVISION CODE=\"" + Code("D", d) + "\">" + Element("LIBELLE_LONG", Code("DIVISION ", d)) +
         Element("EFFECTIF_PREVU", "30") + Element("CODE_CONTRAT", "10") + "<SERVICES>\n";
    // The services spread over the divisions, each subject once in a division.
    for (int s = d; s < NbServices; s += NbDivisions)
      f += "<SERVICE CODE_MATIERE=\"" + Code("0302", 10 + (s / NbDivisions) % NbMatieres) +
           "\" CODE_MOD_COURS=\"CG\">" + Element("HEURES_STRUCTURE", "1.5") + Element("CO_ENS", "false") +
           "<ENSEIGNANTS><ENSEIGNANT TYPE=\"epp\" ID=\"" + std::to_string(1000 + s % NbIndividus) + "\">" +
           Element("HEURES_AGENT", "1.5") + "</ENSEIGNANT></ENSEIGNANTS></SERVICE>\n";
    f += "</SERVICES></DIVISION>\n";
  }
  return f + "</DIVISIONS></STRUCTURE></DONNEES>\n</STS_EDT>\n";
}

double Nous(const std::string& AChemin, int32_t& AServices, std::string& AErreur) {
  const double debut = bench::TempsProcesseur();
  {
    nv::sts::TImportExport moteur(nv::TypeTraitementGEP::TG_ConstruireBase);
    moteur.ConstruireLesTables();
    nv::TXMLReader lecteur(&moteur, nullptr, nv::TypeArticle::AR_AUCUN, nullptr);
    if (nv::IPtr<nv::IErreurStatut> statut = lecteur.Lire(AChemin)) AErreur = statut->GetMessage();
    AServices = moteur.TrouverTableDeTypeArticle(nv::TypeArticle::AR_SERVICE)->NombreArticles();
  }
  return bench::TempsProcesseur() - debut;
}

double Plancher(const std::string& AChemin, const std::string& ASchema, int& AValide) {
  const double debut = bench::TempsProcesseur();
  xmlDocPtr document = xmlReadFile(AChemin.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
  xmlSchemaParserCtxtPtr contexte = xmlSchemaNewParserCtxt(ASchema.c_str());
  xmlSchemaPtr schema = xmlSchemaParse(contexte);
  xmlSchemaValidCtxtPtr validation = xmlSchemaNewValidCtxt(schema);
  AValide = xmlSchemaValidateDoc(validation, document);
  xmlSchemaFreeValidCtxt(validation);
  xmlSchemaFree(schema);
  xmlSchemaFreeParserCtxt(contexte);
  xmlFreeDoc(document);
  return bench::TempsProcesseur() - debut;
}

void BM_LectureSTSContreLibxml2(benchmark::State& AState) {
  bench::TDossierTemporaire dossier("national_sts_bench");
  const std::string chemin = dossier.Chemin + "/sts_edt.xml";
  const std::string contenu = Fichier();
  std::ofstream(chemin, std::ios::binary) << contenu;
  if (const char* copie = std::getenv("NV_BENCH_FICHIER_STS")) std::ofstream(copie, std::ios::binary) << contenu;
  const std::string schema = nv::CheminSchemaSTS(nv::TypeSchemaImportExport::sieSTSVersZYV);
  bench::Serie nous, plancher, rapports;
  int32_t services = 0;
  int valide = -1;
  std::string erreur;
  // One warm-up round of each side, outside the timings: the process heap's first growth (the parsed
  // document's pages) is then paid by neither side, whichever runs first.
  Nous(chemin, services, erreur);
  Plancher(chemin, schema, valide);
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      const double t = Nous(chemin, services, erreur);
      const double p = Plancher(chemin, schema, valide);
      nous.Ajouter(t);
      plancher.Ajouter(p);
      rapports.Ajouter(t / p);
    }
  }
  if (!erreur.empty()) std::printf("  reading refused: %s\n", erreur.c_str());
  if (valide != 0) std::printf("  the floor did not validate the file against %s\n", schema.c_str());
  if (services != NbServices) std::printf("  services read: %d instead of %d\n", services, NbServices);
  std::printf("STS-Web file, %zu bytes, %d individuals, %d divisions, %d services (min / median / max of %d runs)\n",
              contenu.size(), NbIndividus, NbDivisions, NbServices, NbMesures);
  bench::Ligne("STS-Web reading: TXMLReader::Lire", nous, 1e3, "ms");
  bench::Ligne("floor: libxml2 read and schema validation", plancher, 1e3, "ms");
  bench::Ligne("  ours / floor", rapports, 1, "x", bench::Objectif(rapports, 3), "%.2f");
  AState.counters["rapport"] = rapports.Mediane();
}
BENCHMARK(BM_LectureSTSContreLibxml2)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_national_sts
