// The SCONET/BEE loading against a bare libxml2 SAX parse of the same bytes, its floor.
//   A large school's seven BEE files, written by the generator of ecole_bee_bench.h (NV_BENCH_FICHIERS_BEE=<folder>
//   keeps a copy to check). Ours: the whole loading of a BEE exchange base (each file parsed twice, once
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

#include "ecole_bee_bench.h"
#include "exchange/national/base_sconet.h"
#include "mesures_bench.h"

namespace bench_national {

namespace {

constexpr int NbMesures = 3;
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
  for (const auto& [racine, contenu] : bench::FichiersEcoleBEE()) {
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
  if (eleves != bench::NbElevesBEE) std::printf("  pupils loaded: %d instead of %d\n", eleves, bench::NbElevesBEE);
  std::printf("seven BEE files, %lld bytes, %d pupils, %d responsibles (min / median / max of %d runs)\n",
              static_cast<long long>(octets), bench::NbElevesBEE, bench::NbResponsablesBEE, NbMesures);
  bench::Ligne("BEE loading: TBaseDbXMLSconet::Importer", nous, 1e3, "ms");
  bench::Ligne("floor: libxml2 SAX2, counting only", plancher, 1e3, "ms");
  bench::Ligne("  ours / floor", rapports, 1, "x", bench::Objectif(rapports, 6), "%.2f");
  AState.counters["rapport"] = rapports.Mediane();
  benchmark::DoNotOptimize(compte.Elements);
}
BENCHMARK(BM_ChargementBEEContreSAX)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_national
