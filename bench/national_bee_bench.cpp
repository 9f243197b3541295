// The SCONET/BEE loading against a bare libxml2 SAX parse of the same bytes, its floor.
//   A large school's seven BEE files, written by the generator below (valid against the shipped schemas of
//   data/schema; NV_BENCH_FICHIERS_BEE=<folder> keeps a copy to check): 2,000 pupils with their addresses, options and
//   class memberships, 4,000 responsibles with addresses and 4,000 links to pupils, 80 divisions with their MEF, 30 MEF
//   and 40 subjects with their programmes. Ours: the whole loading of a BEE exchange base (each file parsed twice, once
//   to count, every reference looked up by key, the addresses attached) without trace; the floor: each file parsed once
//   by libxml2's SAX2 parser with handlers that only count the elements and the text bytes.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in milliseconds and the ratio of each run (ours over the
// floor). Goal: at most 6 times the floor. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <libxml/parser.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "exchange/national/base_sconet.h"
#include "mesures_bench.h"

namespace bench_national {

namespace {

constexpr int NbMesures = 3;
constexpr int NbEleves = 2000;
constexpr int NbResponsables = 4000;
constexpr int NbDivisions = 80;
constexpr int NbMEF = 30;
constexpr int NbMatieres = 40;

const char* const Parametres =
    "<PARAMETRES><UAJ>0751234A</UAJ><ANNEE_SCOLAIRE>01/09/2009</ANNEE_SCOLAIRE><DATE_EXPORT>15/09/2009</DATE_EXPORT>"
    "<HORODATAGE>15/09/2009</HORODATAGE></PARAMETRES>\n";

std::string Code(const char* APrefixe, int ANumero) { return APrefixe + std::to_string(ANumero); }

std::string Element(const char* ANom, const std::string& ATexte) {
  return std::string("<") + ANom + ">" + ATexte + "</" + ANom + ">";
}

std::string Adresse(const std::string& AId, int ANumero) {
  return "<ADRESSE ADRESSE_ID=\"" + AId + "\">\n" +
         Element("LIGNE1_ADRESSE", std::to_string(ANumero) + " RUE DES ESSAIS") + Element("CODE_POSTAL", "75003") +
         Element("CODE_PAYS", "100") + Element("CODE_COMMUNE_INSEE", "75056") + Element("LL_PAYS", "FRANCE") +
         Element("LIBELLE_POSTAL", "PARIS") + "</ADRESSE>\n";
}

// The seven files by root, their content.
std::map<std::string, std::string> Fichiers() {
  std::map<std::string, std::string> f;
  auto fichier = [&](const char* ARacine, const std::string& ADonnees) {
    f[ARacine] = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<") + ARacine + " VERSION=\"1.0\">\n" +
                 Parametres + "<DONNEES>\n" + ADonnees + "</DONNEES>\n</" + ARacine + ">\n";
  };
  fichier("BEE_GEOGRAPHIQUE",
          "<PAYS_NATIONALITES><PAYS_NATIONALITE>" + Element("CODE_PAYS", "100") + Element("LIBELLE_LONG", "FRANCE") +
              "</PAYS_NATIONALITE></PAYS_NATIONALITES><DEPARTEMENTS><DEPARTEMENT>" +
              Element("CODE_DEPARTEMENT_INSEE", "075") + "</DEPARTEMENT></DEPARTEMENTS><COMMUNES><COMMUNE>" +
              Element("CODE_COMMUNE_INSEE", "75056") + Element("LIBELLE_LONG", "PARIS") + "</COMMUNE></COMMUNES>\n");
  fichier("BEE_ETABLISSEMENTS",
          "<ETABLISSEMENTS><ETABLISSEMENT>" + Element("CODE_RNE", "0751234A") + "</ETABLISSEMENT></ETABLISSEMENTS>\n");
  fichier("BEE_COMMUN",
          "<UAJ>" + Element("ETAB_UAJ_ID", "0751234A") + Element("CODE_COMMUNE_INSEE", "75056") + "</UAJ>\n");
  std::string n = "<MEFS>";
  for (int i = 0; i < NbMEF; ++i)
    n += "<MEF>" + Element("CODE_MEF", Code("1001", i)) + Element("LIBELLE_LONG", "MEF") + "</MEF>";
  n += "</MEFS>\n<MATIERES>";
  for (int i = 0; i < NbMatieres; ++i)
    n += "<MATIERE>" + Element("CODE_MATIERE", Code("03", i)) + Element("LIBELLE_COURT", " MAT ") + "</MATIERE>";
  n += "</MATIERES>\n<PROGRAMMES>";
  for (int i = 0; i < NbMEF; ++i)
    for (int j = 0; j < 10; ++j)
      n += "<PROGRAMME>" + Element("CODE_MEF", Code("1001", i)) + Element("CODE_MATIERE", Code("03", j)) +
           Element("HORAIRE", "1.5") + "</PROGRAMME>";
  n += "</PROGRAMMES>\n<MODALITES_ELECTION><MODALITE_ELECTION>" + Element("CODE_MODALITE_ELECT", "O") +
       "</MODALITE_ELECTION></MODALITES_ELECTION><REGIMES><REGIME>" + Element("CODE_REGIME", "2") +
       "</REGIME></REGIMES><LIENS_PARENTE><LIEN_PARENTE>" + Element("CODE_PARENTE", "10") +
       "</LIEN_PARENTE></LIENS_PARENTE><PROFESSIONS><PROFESSION>" + Element("CODE_PROFESSION", "10") +
       "</PROFESSION></PROFESSIONS><CONTRATS><CONTRAT>" + Element("CODE_CONTRAT", "10") + "</CONTRAT></CONTRATS>\n";
  fichier("BEE_NOMENCLATURES", n);
  std::string s = "<DIVISIONS>";
  for (int i = 0; i < NbDivisions; ++i)
    s += "<DIVISION>" + Element("CODE_STRUCTURE", Code("D", i) + "  ") + Element("CODE_CONTRAT", "10") +
         "<MEFS_APPARTENANCE><MEF_APPARTENANCE>" + Element("CODE_MEF", Code("1001", i % NbMEF)) +
         "</MEF_APPARTENANCE></MEFS_APPARTENANCE></DIVISION>\n";
  fichier("BEE_STRUCTURES", s + "</DIVISIONS>\n");
  std::string e = "<ELEVES>\n";
  for (int i = 0; i < NbEleves; ++i)
    e += "<ELEVE ELEVE_ID=\"" + Code("E", i) + "\" ELENOET=\"" + std::to_string(i) + "\">" +
         Element("NOM", Code("NOM", i)) + Element("PRENOM", "PRENOM") + Element("DATE_NAISS", "12/03/1998") +
         Element("CODE_PAYS", "100") + Element("CODE_REGIME", "2") + Element("ADRESSE_ID", Code("A", i / 2)) +
         Element("CODE_MEF", Code("1001", i % NbMEF)) + Element("CODE_COMMUNE_INSEE_NAISS", "75056") + "</ELEVE>\n";
  e += "</ELEVES>\n<OPTIONS>\n";
  for (int i = 0; i < NbEleves; ++i)
    e += "<OPTION ELEVE_ID=\"" + Code("E", i) + "\"><OPTIONS_ELEVE>" + Element("NUM_OPTION", "1") +
         Element("CODE_MODALITE_ELECT", "O") + Element("CODE_MATIERE", Code("03", i % NbMatieres)) +
         "</OPTIONS_ELEVE></OPTION>\n";
  e += "</OPTIONS>\n<STRUCTURES>\n";
  for (int i = 0; i < NbEleves; ++i)
    e += "<STRUCTURES_ELEVE ELEVE_ID=\"" + Code("E", i) + "\"><STRUCTURE>" +
         Element("CODE_STRUCTURE", Code("D", i % NbDivisions)) + Element("TYPE_STRUCTURE", "D") +
         "</STRUCTURE></STRUCTURES_ELEVE>\n";
  e += "</STRUCTURES>\n<ADRESSES>\n";
  for (int i = 0; i < NbEleves / 2; ++i) e += Adresse(Code("A", i), i);
  fichier("BEE_ELEVES", e + "</ADRESSES>\n");
  std::string r = "<PERSONNES>\n";
  for (int i = 0; i < NbResponsables; ++i)
    r += "<PERSONNE PERSONNE_ID=\"" + Code("P", i) + "\">" + Element("NOM", Code("NOM", i / 2)) +
         Element("PRENOM", "PRENOM") + Element("ADRESSE_ID", Code("R", i / 2)) + Element("CODE_PROFESSION", "10") +
         "</PERSONNE>\n";
  r += "</PERSONNES>\n<RESPONSABLES>\n";
  for (int i = 0; i < NbResponsables; ++i)
    r += "<RESPONSABLE_ELEVE>" + Element("ELEVE_ID", Code("E", i / 2)) + Element("PERSONNE_ID", Code("P", i)) +
         Element("RESP_LEGAL", std::to_string(1 + i % 2)) + Element("CODE_PARENTE", "10") + "</RESPONSABLE_ELEVE>\n";
  r += "</RESPONSABLES>\n<ADRESSES>\n";
  for (int i = 0; i < NbResponsables / 2; ++i) r += Adresse(Code("R", i), i);
  fichier("BEE_RESPONSABLES", r + "</ADRESSES>\n");
  return f;
}

class TBaseBench : public nv::TBaseDbXMLSconet {
 public:
  std::map<std::string, std::string> FChemins;
  bool ChoisirLesFichiers(std::vector<nv::UniqueObjet<nv::TFichierXML>>& AListe, const std::string&) override {
    for (auto& fichier : AListe) {
      fichier->FAImporter = true;
      fichier->FChemin = FChemins[fichier->FNoeudRacine];
    }
    return true;
  }
  bool ChoisirDonneesUtilisateur() override { return true; }
  bool CreerLaNouvelleBase() override { return true; }
  std::string LireCheminMemorise() override { return std::string(); }
  void EcrireCheminMemorise(const std::string&) override {}
};

double Nous(const std::map<std::string, std::string>& AChemins, int32_t& AEleves) {
  const double debut = bench::TempsProcesseur();
  nv::UniqueObjet<TBaseBench> base(nv::Creer<TBaseBench>());
  base->FChemins = AChemins;
  bool annulation = false;
  base->Importer(annulation);
  AEleves = base->TrouverTableDeTypeArticle(&nv::TArticleDbSconetBEEEleveEleve::ClasseStatique())->NombreArticles();
  base.reset();
  return bench::TempsProcesseur() - debut;
}

struct TCompte {
  int64_t Elements = 0;
  int64_t Octets = 0;
};

double Plancher(const std::map<std::string, std::string>& AChemins, TCompte& ACompte) {
  xmlSAXHandler sax{};
  sax.initialized = XML_SAX2_MAGIC;
  sax.startElementNs = [](void* c, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
                          const xmlChar**) { ++static_cast<TCompte*>(c)->Elements; };
  sax.characters = [](void* c, const xmlChar*, int n) { static_cast<TCompte*>(c)->Octets += n; };
  const double debut = bench::TempsProcesseur();
  for (const auto& [racine, chemin] : AChemins) xmlSAXUserParseFile(&sax, &ACompte, chemin.c_str());
  return bench::TempsProcesseur() - debut;
}

void BM_ChargementBEEContreSAX(benchmark::State& AState) {
  bench::TDossierTemporaire dossier("national_bee_bench");
  std::map<std::string, std::string> chemins;
  int64_t octets = 0;
  // With NV_BENCH_FICHIERS_BEE, a copy of the files goes to that folder too (to validate them with xmllint).
  const char* copie = std::getenv("NV_BENCH_FICHIERS_BEE");
  for (const auto& [racine, contenu] : Fichiers()) {
    chemins[racine] = dossier.Chemin + "/" + racine + ".xml";
    std::ofstream(chemins[racine], std::ios::binary) << contenu;
    if (copie) std::ofstream(std::string(copie) + "/" + racine + ".xml", std::ios::binary) << contenu;
    octets += static_cast<int64_t>(contenu.size());
  }
  bench::Serie nous, plancher, rapports;
  int32_t eleves = 0;
  TCompte compte;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      const double t = Nous(chemins, eleves);
      const double p = Plancher(chemins, compte);
      nous.Ajouter(t);
      plancher.Ajouter(p);
      rapports.Ajouter(t / p);
    }
  }
  if (eleves != NbEleves) std::printf("  pupils loaded: %d instead of %d\n", eleves, NbEleves);
  std::printf("seven BEE files, %lld bytes, %d pupils, %d responsibles (min / median / max of %d runs)\n",
              static_cast<long long>(octets), NbEleves, NbResponsables, NbMesures);
  bench::Ligne("BEE loading: TBaseDbXMLSconet::Importer", nous, 1e3, "ms");
  bench::Ligne("floor: libxml2 SAX2, counting only", plancher, 1e3, "ms");
  bench::Ligne("  ours / floor", rapports, 1, "x", bench::Objectif(rapports, 6), "%.2f");
  AState.counters["rapport"] = rapports.Mediane();
  benchmark::DoNotOptimize(compte.Elements);
}
BENCHMARK(BM_ChargementBEEContreSAX)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_national
