// An import of a delimited text through typed fields, against SQLite.
//   200,000 lines of 10 columns (a heading line first), in Windows-1252, imported by `LancerImport` from a
//   text source over the bytes in memory: each line cut, each value given to its typed field (two
//   strings with a maximum, an enumeration, two integers with bounds, a real, a duration, a date, a
//   Boolean and a telephone), the mandatory values checked and the tuple kept by the table (a checksum);
//   against SQLite :memory: given the same bytes, decoded, cut into the same lines and fields and
//   inserted by a prepared statement into a table of ten columns in one transaction.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run (ours over
// SQLite's). Goal: at most 2 times SQLite. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/encodage.h"
#include "core/flux.h"
#include "exchange/importexport/champs_types_import.h"
#include "exchange/importexport/lignes_delimitees.h"
#include "exchange/importexport/sources_texte.h"
#include "mesures_bench.h"
#include "sqlite_bench.h"

namespace bench_import_texte {
namespace {

constexpr int32_t NbLignes = 200'000;
constexpr int NbColonnes = 10;
constexpr int NbMesures = 3;

// The file: a heading line, then the pupils' rows.
std::string Texte() {
  static const char* const jours[] = {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"};
  bench::Alea alea;
  std::string texte = "Nom;Prénom;Jour;Age;Rang;Moyenne;Service;Naissance;Externe;Téléphone\r\n";
  for (int32_t i = 0; i < NbLignes; ++i) {
    char ligne[256];
    std::snprintf(ligne, sizeof ligne, "Élève %d;Prénom %u;%s;%u;%u;%u,%02u;%u.%02u;%02u/%02u/%u;%s;0%09u\r\n", i,
                  alea.Suivant(100000), jours[alea.Suivant(5)], 11 + alea.Suivant(8), 1 + alea.Suivant(40),
                  alea.Suivant(20), alea.Suivant(100), alea.Suivant(30), alea.Suivant(60), 1 + alea.Suivant(28),
                  1 + alea.Suivant(12), 2008 + alea.Suivant(8), alea.Suivant(2) ? "oui" : "non",
                  alea.Suivant(1000000000));
    texte += ligne;
  }
  return nv::Utf8VersAnsi(texte);
}

// The pupils' table: ten typed fields, each tuple kept as a checksum of its values.
class TImportEleves : public nv::TImport {
  NV_CLASSE(TImportEleves, nv::TImport)
 public:
  void DeclarerChamps() override {
    using namespace nv;
    FNom = Creer<TChampImportString>("Nom", true, 40);
    FPrenom = Creer<TChampImportString>("Prenom", false, 40);
    FJour = Creer<TChampImportEnumere>("Jour", false);
    for (const char* jour : {"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi"}) FJour->AjouterValeur(jour);
    FAge = Creer<TChampImportInteger>("Age", false);
    FAge->FValMin = 5;
    FAge->FValMax = 25;
    FRang = Creer<TChampImportInteger>("Rang", false);
    FMoyenne = Creer<TChampImportDouble>("Moyenne", false);
    FService = Creer<TChampImportDuree>("Service", false);
    FNaissance = Creer<TChampImportDate>("Naissance", false);
    FExterne = Creer<TChampImportBoolean>("Externe", false);
    FTelephone = Creer<TChampImportTelephone>("Telephone", false, 20);
    for (TChampImport* champ : std::initializer_list<TChampImport*>{FNom, FPrenom, FJour, FAge, FRang, FMoyenne,
                                                                    FService, FNaissance, FExterne, FTelephone})
      AjouterChamp(champ);
  }
  void DebuterImport(nv::TCorrespondanceImport*) override { FTotal = {}; }
  bool ValiderTuple(int32_t, nv::TCorrespondanceImport*, const nv::TypeHandlerImportExport&) override {
    FTotal.Ajouter(
        static_cast<uint32_t>(FNom->FVal.size() + FPrenom->FVal.size() + FJour->FVal.size() + FTelephone->FVal.size()));
    FTotal.Ajouter(static_cast<uint32_t>(FAge->FVal + FRang->FVal + FExterne->FVal));
    FTotal.Ajouter(static_cast<uint32_t>(FMoyenne->FVal * 100 + FService->FVal.EnEntier(1440) + FNaissance->FVal));
    return true;
  }
  void ValiderEtTransfererImport(nv::TCorrespondanceImport*, const nv::TypeHandlerImportExport&) override {}

  nv::TChampImportString *FNom = nullptr, *FPrenom = nullptr;
  nv::TChampImportEnumere* FJour = nullptr;
  nv::TChampImportInteger *FAge = nullptr, *FRang = nullptr;
  nv::TChampImportDouble* FMoyenne = nullptr;
  nv::TChampImportDuree* FService = nullptr;
  nv::TChampImportDate* FNaissance = nullptr;
  nv::TChampImportBoolean* FExterne = nullptr;
  nv::TChampImportTelephone* FTelephone = nullptr;
  bench::Total FTotal;
};

// Our side: the text source over the bytes, its columns associated in order, the import run.
double Importer(const std::string& AOctets, bench::Total& ATotal) {
  nv::TStringStream flux(AOctets);
  nv::TOptionsFormatImportExport options;
  nv::UniqueObjet<TImportEleves> table(nv::Creer<TImportEleves>());
  const double debut = bench::TempsProcesseur();
  nv::TSourceImportTxt source(&flux, ';', 1, &options);
  nv::TCorrespondanceImport* corresp = nullptr;
  source.InitialiserCorrespondance(corresp);
  nv::UniqueObjet<nv::TCorrespondanceImport> possede(corresp);
  for (int32_t i = 0; i < NbColonnes; ++i)
    corresp->Associer(corresp->GetChampSource(i), static_cast<nv::TChampImport*>(table->GetChamp(i)));
  const int32_t acceptes = table->LancerImport(&source, corresp, nullptr);
  const double duree = bench::TempsProcesseur() - debut;
  if (acceptes != NbLignes) throw std::runtime_error("import incomplet");
  ATotal = table->FTotal;
  return duree;
}

// SQLite's side: the same bytes decoded, cut into lines and fields, inserted in one transaction.
double InsererSqlite(const std::string& AOctets) {
  nv_bench::TBaseSqliteMemoire base;
  nv_bench::Executer(base.Base,
                     "CREATE TABLE eleve (nom TEXT, prenom TEXT, jour TEXT, age TEXT, rang TEXT, moyenne TEXT, "
                     "service TEXT, naissance TEXT, externe TEXT, telephone TEXT)");
  sqlite3_stmt* inserer = base.Preparer("INSERT INTO eleve VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
  const double debut = bench::TempsProcesseur();
  const std::string texte = nv::AnsiVersUtf8(AOctets);
  nv_bench::Executer(base.Base, "BEGIN");
  std::vector<std::string> champs;
  int32_t lignes = 0;
  size_t position = texte.find('\n') + 1;  // past the heading line
  while (position < texte.size()) {
    size_t fin = texte.find('\n', position);
    if (fin == std::string::npos) fin = texte.size();
    const size_t finLigne = fin > position && texte[fin - 1] == '\r' ? fin - 1 : fin;
    nv::DecouperLigneDelimitee(std::string_view(texte).substr(position, finLigne - position), ';', champs);
    for (int i = 0; i < NbColonnes; ++i) {
      const std::string& champ = champs[static_cast<size_t>(i)];
      sqlite3_bind_text(inserer, i + 1, champ.data(), static_cast<int>(champ.size()), SQLITE_TRANSIENT);
    }
    base.Pas(inserer);
    ++lignes;
    position = fin + 1;
  }
  nv_bench::Executer(base.Base, "COMMIT");
  const double duree = bench::TempsProcesseur() - debut;
  sqlite3_finalize(inserer);
  if (lignes != NbLignes) throw std::runtime_error("insertion incomplète");
  return duree;
}

void BM_ImportTexteContreSqlite(benchmark::State& AState) {
  const std::string octets = Texte();
  bench::Serie nous, sqlite, rapports;
  bench::Total premier;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      bench::Total total;
      nous.Ajouter(Importer(octets, total));
      if (i == 0) premier = total;
      bench::Comparer("import", total, premier);
      sqlite.Ajouter(InsererSqlite(octets));
      rapports.Ajouter(nous.Valeurs.back() / sqlite.Valeurs.back());
    }
  }
  std::printf("200,000 lines x 10 columns (min / median / max of %d runs)\n", NbMesures);
  bench::Ligne("LancerImport through typed fields", nous, 1, "s");
  bench::Ligne("SQLite :memory:, the same lines inserted", sqlite, 1, "s");
  bench::Ligne("  ours / SQLite", rapports, 1, "x", bench::Objectif(rapports, 2), "%.2f");
  AState.counters["rapport"] = rapports.Mediane();
}
BENCHMARK(BM_ImportTexteContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_import_texte
