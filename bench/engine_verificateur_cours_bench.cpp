// The course checks of the course table, report only, on the placed generated base (base_generee_bench.h:
// 3,000 courses) made sound (`Assainir`: it then verifies clean, as a real base does).
//
// (a) BM_VerificationsDeReferences: the nine reference checks (label, father, subject, site, weighting,
//     alternation, modality, calendar, council president) on that base corrupted so that about one course in six
//     holds a reference to no record, against SQLite in memory holding the same course references and the live
//     numbers of each referred table, all indexed, answering the nine checks as joins (a reference that finds no
//     row; 0 allowed where the check allows it). Both sides find the same (course, check) pairs, compared as a
//     sorted count and checksum so that neither does less work; ours builds its report's lines as the verifier
//     does. Goal: ours at most twice SQLite's time.
// (b) BM_VerificationsContreChargement: every course check (the base's nine, then the verifier's own, as a load
//     runs them) against loading that base from its file: a new product base (with the predefined articles of its
//     tables) into which the placed base is written, made sound and saved whole. Each slice opens a new base on
//     the file (timed), then runs every check over the base just read (timed, per pass), then closes it. Goal:
//     the checks at most the load's time (100 ms aimed for the checks). The file lives in NV_BENCH_DOSSIER when
//     set, else in the system's temporary folder.
//
// Both sides run in the same process, interleaved, three times, measured in the thread's CPU time; the lines give
// the minimum, median and maximum, then the ratio. Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "base_generee_bench.h"
#include "base_placee_saine_bench.h"
#include "base_produit_bench.h"
#include "core/erreur.h"
#include "engine/domain/parametrage_creation_base.h"
#include "engine/domain/verificateur_cours.h"
#include "mesures_bench.h"
#include "model/params/requetes_domaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "sqlite_bench.h"

namespace bench_verificateur_cours {
namespace {

using bench::Total;
using nv_bench::Executer;
using G = nv::TypeGenreRessource;
namespace gen = bench_base_generee;

constexpr int NbMesures = 3;
constexpr int Repetitions = 5;

// The nine checks in the verifier's order: the field, its column, whether 0 passes, the referred table.
struct Reference {
  const char* Champ;
  uint32_t nv::TypeCours::*Membre;
  bool ZeroAutorise;
  nv::TXiClientServeur_* (*Table)(nv::TBaseXiZYV&);
  uint32_t Pas;  // one course in Pas gets a dead number there
};
const Reference References[] = {
    {"NumeroLibelle", &nv::TypeCours::NumeroLibelle, true,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FLibelleCours; }, 61},
    {"NumeroCoursPere", &nv::TypeCours::NumeroCoursPere, true,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FCours; }, 71},
    {"NumeroMatiere", &nv::TypeCours::NumeroMatiere, false,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FMatiere; }, 37},
    {"NumeroSite", &nv::TypeCours::NumeroSite, true,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FSite; }, 41},
    {"NumeroPonderation", &nv::TypeCours::NumeroPonderation, false,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FPonderation; }, 43},
    {"NumeroAlternance", &nv::TypeCours::NumeroAlternance, false,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FAlternance; }, 47},
    {"NumeroModalite", &nv::TypeCours::NumeroModalite, false,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FModalite; }, 53},
    {"NumeroCalendrier", &nv::TypeCours::NumeroCalendrier, true,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FCalendrier; }, 59},
    {"NumeroPresident", &nv::TypeCours::NumeroPresident, true,
     [](nv::TBaseXiZYV& B) -> nv::TXiClientServeur_* { return B.FPresidentConseil; }, 67},
};
constexpr uint32_t NombreReferences = sizeof(References) / sizeof(References[0]);

// The base made sound, then one course in Pas of each reference points to no record.
void Corrompre(nv::TBaseXiZYV& B) {
  bench_base_saine::Assainir(B);
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    if (!B.FCours->GetArticle(k)) continue;
    nv::TypeCours c = B.FCours->Get(k);
    bool change = false;
    for (const Reference& r : References)
      if (k % r.Pas == 0) {
        c.*r.Membre = r.Table(B)->NumeroMax() + 1000;
        change = true;
      }
    if (change) B.FCours->ModifierArticle(k, c);
  }
}

// The pairs of a report, "Champ incorrect (Table TXiCours ArticleNumero n)" a line, sorted.
void AjouterRapport(const std::string& ATexte, std::vector<std::pair<uint32_t, uint32_t>>& APaires) {
  size_t debut = 0;
  while (debut < ATexte.size()) {
    size_t fin = ATexte.find("\r\n", debut);
    if (fin == std::string::npos) fin = ATexte.size();
    const std::string ligne = ATexte.substr(debut, fin - debut);
    debut = fin + 2;
    const size_t espace = ligne.find(' ');
    const size_t numero = ligne.rfind(' ');
    if (espace == std::string::npos || numero == std::string::npos) continue;
    const std::string champ = ligne.substr(0, espace);
    for (uint32_t i = 0; i < NombreReferences; ++i)
      if (champ == References[i].Champ)
        APaires.emplace_back(static_cast<uint32_t>(std::stoul(ligne.substr(numero + 1))), i);
  }
}

void Totaliser(std::vector<std::pair<uint32_t, uint32_t>>& APaires, Total& ATotal) {
  std::sort(APaires.begin(), APaires.end());
  for (const auto& [cours, verification] : APaires) ATotal.Ajouter(cours * NombreReferences + verification);
}

double Nous(nv::TBaseXiZYV& B, Total& ATotal) {
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r) {
    nv::UniqueObjet<nv::TVerificateurCours_Base> verificateur(
        nv::Creer<nv::TVerificateurCours_Base>(&B, B.FCours, true));
    nv::UniqueObjet<nv::TOptionsVerification> options(
        nv::Creer<nv::TOptionsVerification>(nv::TypeOptionsVerification{nv::OV_AvecMessage}, false));
    nv::IPtr<nv::IErreur> erreur = verificateur->Verifier(options.get());
    if (r == 0 && erreur) AjouterRapport(erreur->GetMessage(), paires);
  }
  const double temps = bench::TempsProcesseur() - debut;
  Totaliser(paires, ATotal);
  return temps;
}

struct BaseSqlite : nv_bench::TBaseSqliteMemoire {
  explicit BaseSqlite(nv::TBaseXiZYV& B) {
    std::string schema = "CREATE TABLE cours (id INTEGER PRIMARY KEY";
    for (uint32_t i = 0; i < NombreReferences; ++i) schema += ", r" + std::to_string(i) + " INTEGER";
    schema += ");";
    for (uint32_t i = 0; i < NombreReferences; ++i)
      schema += "CREATE TABLE t" + std::to_string(i) + " (id INTEGER PRIMARY KEY);";
    Executer(Base, schema.c_str());
    Executer(Base, "BEGIN");
    std::string insertion = "INSERT INTO cours VALUES (?";
    for (uint32_t i = 0; i < NombreReferences; ++i) insertion += ", ?";
    insertion += ")";
    sqlite3_stmt* cours = Preparer(insertion.c_str());
    for (uint32_t n = 1; n <= B.FCours->NumeroMax(); ++n) {
      if (!B.FCours->GetArticle(n)) continue;
      const nv::TypeCours c = B.FCours->Get(n);
      sqlite3_bind_int64(cours, 1, n);
      for (uint32_t i = 0; i < NombreReferences; ++i)
        sqlite3_bind_int64(cours, static_cast<int>(i) + 2, c.*References[i].Membre);
      Pas(cours);
    }
    sqlite3_finalize(cours);
    for (uint32_t i = 0; i < NombreReferences; ++i) {
      const std::string sql = "INSERT INTO t" + std::to_string(i) + " VALUES (?)";
      sqlite3_stmt* ligne = Preparer(sql.c_str());
      nv::TXiClientServeur_* table = References[i].Table(B);
      for (uint32_t n : table->NumerosArticles()) {
        sqlite3_bind_int64(ligne, 1, n);
        Pas(ligne);
      }
      sqlite3_finalize(ligne);
    }
    Executer(Base, "COMMIT");
    for (uint32_t i = 0; i < NombreReferences; ++i)
      Executer(Base, ("CREATE INDEX cours_r" + std::to_string(i) + " ON cours (r" + std::to_string(i) + ")").c_str());
    Executer(Base, "ANALYZE");
    for (uint32_t i = 0; i < NombreReferences; ++i) {
      const std::string r = "r" + std::to_string(i), t = "t" + std::to_string(i);
      const std::string sql = "SELECT c.id FROM cours c LEFT JOIN " + t + " x ON x.id = c." + r +
                              " WHERE x.id IS NULL" + (References[i].ZeroAutorise ? " AND c." + r + " <> 0" : "");
      Verifications.push_back(Preparer(sql.c_str()));
    }
  }
  ~BaseSqlite() {
    for (sqlite3_stmt* s : Verifications) sqlite3_finalize(s);
  }
  std::vector<sqlite3_stmt*> Verifications;
};

double Sqlite(BaseSqlite& ABase, Total& ATotal) {
  std::vector<std::pair<uint32_t, uint32_t>> paires;
  const double debut = bench::TempsProcesseur();
  for (int r = 0; r < Repetitions; ++r)
    for (uint32_t i = 0; i < NombreReferences; ++i) {
      sqlite3_stmt* s = ABase.Verifications[i];
      while (sqlite3_step(s) == SQLITE_ROW)
        if (r == 0) paires.emplace_back(static_cast<uint32_t>(sqlite3_column_int64(s, 0)), i);
      sqlite3_reset(s);
    }
  const double temps = bench::TempsProcesseur() - debut;
  Totaliser(paires, ATotal);
  return temps;
}

void BM_VerificationsDeReferences(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const gen::BasePlacee base(gen::TailleBench);
  nv::TBaseXiZYV& B = *base.B;
  Corrompre(B);
  BaseSqlite sqlite(B);
  bench::Serie nous, eux;
  uint64_t trouves = 0;
  for (auto _ : AState)
    for (int i = 0; i < NbMesures; ++i) {
      Total tNous, tSqlite;
      nous.Ajouter(Nous(B, tNous));
      eux.Ajouter(Sqlite(sqlite, tSqlite));
      bench::Comparer("reference checks", tNous, tSqlite);
      trouves = tNous.Nombre;
    }
  std::printf("Nine reference checks of %u courses, %llu findings, %d passes a run (min / median / max of %d runs)\n",
              static_cast<unsigned>(B.FCours->NumerosArticles().size()), static_cast<unsigned long long>(trouves),
              Repetitions, NbMesures);
  bench::RapportContreSqlite("ours, report only", "SQLite, nine joins", nous, eux, 0.5);
}
BENCHMARK(BM_VerificationsDeReferences)->Iterations(1)->Unit(benchmark::kSecond);

// --- (b) every check against the load ----------------------------------------------------------------------

constexpr int Tranches = 4;
constexpr int Passes = 3;  // passes of the checks a slice, the time taken per pass

// A product base on a file of its own holding the placed generated base made sound; the folder goes with it.
struct Fichier {
  bench::TDossierTemporaire Lieu{"nv_bench_verif_cours_"};
  std::string Nom = Lieu.Chemin + "/Base.zyv";
  uint32_t Cours = 0;
  Fichier() {
    bench_base_zyv::Base base(Nom);
    bench_base_saine::Creer(base, Nom);
    nv::IPtr<nv::IErreur> erreur;
    Cours = static_cast<uint32_t>(base.BaseXi->FCours->NumerosArticles().size());
    base.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    bench_base_zyv::Verifier(erreur, "enregistrement de la base");
  }
};

// Opens the base on its file; std::runtime_error with the whole error when the reading gives up.
void OuvrirBase(bench_base_zyv::Base& ABase, const std::string& ANom) {
  try {
    bench_base_zyv::Ouvrir(ABase, ANom);
  } catch (const std::runtime_error&) {
    throw;
  } catch (const std::exception& e) {
    throw std::runtime_error("lecture de la base: " + nv::test::TexteException(e));
  }
}

// The lines of a report (0 for none).
uint32_t NombreLignes(const nv::IPtr<nv::IErreur>& AErreur) {
  if (!AErreur) return 0;
  const std::string texte = AErreur->GetMessage();
  uint32_t lignes = 1;
  for (size_t p = texte.find("\r\n"); p != std::string::npos; p = texte.find("\r\n", p + 2)) ++lignes;
  return lignes;
}

// Every course check, report only: the base's nine, then the verifier's own; answers the report's lines.
template <class V>
uint32_t Verifier(nv::TBaseXiZYV& B) {
  nv::UniqueObjet<V> verificateur(nv::Creer<V>(&B, B.FCours, true));
  nv::UniqueObjet<nv::TOptionsVerification> options(
      nv::Creer<nv::TOptionsVerification>(nv::TypeOptionsVerification{nv::OV_AvecMessage}, false));
  return NombreLignes(verificateur->Verifier(options.get()));
}
uint32_t ToutesLesVerifications(nv::TBaseXiZYV& B) {
  return Verifier<nv::TVerificateurCours_Base>(B) + Verifier<nv::TVerificateurCours>(B);
}

void BM_VerificationsContreChargement(benchmark::State& AState) {
  bench::GarderLaMemoire();
  const Fichier f;
  std::printf("placed base made sound: %u courses, file %.1f MB\n", f.Cours,
              static_cast<double>(std::filesystem::file_size(f.Nom)) / 1e6);
  uint32_t lignes = 0, cours = 0;
  for (auto _ : AState) {
    bench::Serie chargement, verifications, rapports;
    for (int run = 0; run < NbMesures; ++run) {
      double tChargement = 0, tVerifications = 0;
      for (int tranche = 0; tranche < Tranches; ++tranche) {
        bench_base_zyv::Base base(f.Nom);
        double debut = bench::TempsProcesseur();
        OuvrirBase(base, f.Nom);
        tChargement += bench::TempsProcesseur() - debut;
        cours = static_cast<uint32_t>(base.BaseXi->FCours->NumerosArticles().size());
        debut = bench::TempsProcesseur();
        for (int p = 0; p < Passes; ++p) lignes = ToutesLesVerifications(*base.BaseXi);
        tVerifications += (bench::TempsProcesseur() - debut) / Passes;
      }
      chargement.Ajouter(tChargement / Tranches);
      verifications.Ajouter(tVerifications / Tranches);
      rapports.Ajouter(tVerifications / tChargement);
    }
    if (cours != f.Cours) throw std::runtime_error("la base relue n'a pas les cours écrits");
    std::printf(
        "every course check (report only, %u lines found) against loading its base, thread CPU time, %d runs of %d "
        "interleaved slices (min / median / max)\n",
        lignes, NbMesures, Tranches);
    bench::Ligne("load of the base from its file", chargement, 1e3, "ms");
    bench::Ligne("every course check, one pass", verifications, 1e3, "ms",
                 bench::Vise(verifications, 0.1, {1e3, "ms"}));
    bench::Ligne("ratio checks / load", rapports, 1, "x", bench::Objectif(rapports, 1));
    AState.counters["chargement_ms"] = chargement.Mediane() * 1e3;
    AState.counters["verifications_ms"] = verifications.Mediane() * 1e3;
    AState.counters["rapport"] = rapports.Mediane();
  }
}
BENCHMARK(BM_VerificationsContreChargement)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_verificateur_cours
