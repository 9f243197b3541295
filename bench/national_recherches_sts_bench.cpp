// The STS-Web engine's look-ups against SQLite :memory: answering the same look-ups through the same unique
// indexes.
//   A large school's exchange tables, made directly in the engine of an export: 150 individuals, 40
//   subjects, 80 divisions, 3,000 services (one teacher each), 3,000 courses. Every individual, division,
//   service and course has a translation (its number in the timetable base). The same rows go into SQLite
//   in memory: the individuals with a unique index on their ID, the divisions on their code, one table of
//   translations per kind keyed by the exchange's number.
//   Look-ups by key: `GetNumeroArticle` of an individual's ID or of a division's code, in a fixed random
//   order, as the reader asks them (with its status, without creation), against the SELECT of the number
//   by the unique index. Translations: `Translater` of an individual, a division, a service or a course, a
//   tenth of them of a number without translation, against the SELECT by the translation's key.
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds and the ratio of each run (SQLite over ours).
// Goal: ours no slower (SQLite / ours at least 1). Run by hand on a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "exchange/national/import_export.h"
#include "mesures_bench.h"
#include "sqlite_bench.h"

namespace bench_national_recherches_sts {

namespace {

using A = nv::TypeArticle;

constexpr int NbMesures = 3;
constexpr int NbIndividus = 150;
constexpr int NbMatieres = 40;
constexpr int NbDivisions = 80;
constexpr int NbServices = 3000;
constexpr int NbCours = 3000;
constexpr int NbRecherches = 200000;
constexpr int NbTraductions = 400000;
// The translation of a number of a kind in the timetable base (never 0).
constexpr uint32_t DecalageTraduction = 100000;
// The engine's answer for an unknown key.
constexpr auto AucuneReference = static_cast<uint32_t>(nv::AucunArticle);

uint32_t Nouveau(nv::sts::TImportExport& E, A AType, const std::function<void(nv::TArticle&)>& ARemplir) {
  nv::TTableImportExport* table = E.TrouverTableDeTypeArticle(AType);
  nv::TArticle* a = nv::TArticle::CreerTransitoire(table->ClasseArticle(), nullptr, nv::AucunArticle);
  ARemplir(*a);
  const auto numero = static_cast<uint32_t>(table->CreerArticle(a));
  a->LibererTransitoire();
  return numero;
}

nv::TypeDuree H(double AHeures) { return nv::TypeDuree::CreerDepuisReel(AHeures, nv::TypeDuree::UnitesHeures); }

// The numbers of the school's records of each kind looked up.
struct TEcole {
  std::vector<uint32_t> Individus, Divisions, Services, Cours;
  std::vector<std::string> Ids, Codes;
};

TEcole Ecole(nv::sts::TImportExport& E) {
  TEcole ecole;
  const auto code = [&](A AType, const std::string& ACode) {
    return Nouveau(E, AType, [&](nv::TArticle& a) { a.SetChampString(0, ACode); });
  };
  std::vector<uint32_t> matieres, modalites;
  for (int m = 0; m < NbMatieres; ++m) matieres.push_back(code(A::AR_MATIERE, std::to_string(30200 + m) + "1"));
  for (const char* m : {"CG", "TP"}) modalites.push_back(code(A::AR_MOD_COURS, m));
  const uint32_t alternance = code(A::AR_ALTERNANCE, "H");
  for (int i = 0; i < NbIndividus; ++i) {
    ecole.Ids.push_back(std::to_string(1000 + i));
    ecole.Individus.push_back(Nouveau(E, A::AR_INDIVIDU, [&](nv::TArticle& a) {
      a.SetChampString(0, "epp");
      a.SetChampInteger(1, 1000 + i);
      a.SetChampString(4, "NOM" + std::to_string(i));
    }));
  }
  for (int d = 0; d < NbDivisions; ++d) {
    ecole.Codes.push_back("D" + std::to_string(d));
    ecole.Divisions.push_back(code(A::AR_DIVISION, ecole.Codes.back()));
  }
  std::vector<uint32_t> enseignants;
  // The services spread over the divisions, each subject once in a division.
  for (int s = 0; s < NbServices; ++s) {
    ecole.Services.push_back(Nouveau(E, A::AR_SERVICE, [&](nv::TArticle& a) {
      a.SetChampCardinal(0, matieres[static_cast<size_t>(s / NbDivisions % NbMatieres)]);
      a.SetChampCardinal(1, modalites[static_cast<size_t>(s / NbDivisions / NbMatieres % 2)]);
      a.SetChampCardinal(2, ecole.Divisions[static_cast<size_t>(s % NbDivisions)]);
      a.SetChampBooleen(3, false);
      a.SetChampDuree(4, H(1.5));
    }));
    enseignants.push_back(Nouveau(E, A::AR_ENSEIGNANT, [&](nv::TArticle& a) {
      a.SetChampCardinal(0, ecole.Services.back());
      a.SetChampString(1, "epp");
      a.SetChampCardinal(2, ecole.Individus[static_cast<size_t>(s % NbIndividus)]);
      a.SetChampDuree(3, H(1.5));
    }));
  }
  for (int c = 0; c < NbCours; ++c)
    ecole.Cours.push_back(Nouveau(E, A::AR_COURS, [&](nv::TArticle& a) {
      a.SetChampCardinal(0, enseignants[static_cast<size_t>(c % NbServices)]);
      a.SetChampCardinal(1, alternance);
      a.SetChampCardinal(2, static_cast<uint32_t>(1 + c % 5));
      a.SetChampString(3, "0800");
      a.SetChampString(4, "0100");
    }));
  return ecole;
}

// The kinds translated, in the order of TEcole's lists.
constexpr A TypesTraduits[] = {A::AR_INDIVIDU, A::AR_DIVISION, A::AR_SERVICE, A::AR_COURS};

const std::vector<uint32_t>& Liste(const TEcole& AEcole, size_t AType) {
  const std::vector<uint32_t>* listes[] = {&AEcole.Individus, &AEcole.Divisions, &AEcole.Services, &AEcole.Cours};
  return *listes[AType];
}

void Traduire(nv::sts::TImportExport& E, const TEcole& AEcole) {
  for (size_t k = 0; k < 4; ++k)
    for (uint32_t n : Liste(AEcole, k))
      E.TrouverTableDeTypeArticle(TypesTraduits[k])->AddTranslation(n, DecalageTraduction * (k + 1) + n);
}

// SQLite with the same rows and unique indexes.
class TBaseSqlite : public nv_bench::TBaseSqliteMemoire {
 public:
  explicit TBaseSqlite(const TEcole& AEcole) {
    nv_bench::Executer(Base,
                       "CREATE TABLE individu(numero INTEGER PRIMARY KEY, type TEXT, id INTEGER, nom TEXT);"
                       "CREATE UNIQUE INDEX individu_par_id ON individu(id);"
                       "CREATE TABLE division(numero INTEGER PRIMARY KEY, code TEXT);"
                       "CREATE UNIQUE INDEX division_par_code ON division(code);");
    const char* noms[] = {"individu", "division", "service", "cours"};
    for (const char* n : noms)
      nv_bench::Executer(
          Base, ("CREATE TABLE traduction_" + std::string(n) + "(ancien INTEGER PRIMARY KEY, nouveau INTEGER NOT NULL)")
                    .c_str());
    nv_bench::Executer(Base, "BEGIN");
    sqlite3_stmt* individu = Preparer("INSERT INTO individu VALUES(?, 'epp', ?, ?)");
    for (size_t i = 0; i < AEcole.Individus.size(); ++i) {
      sqlite3_bind_int64(individu, 1, AEcole.Individus[i]);
      sqlite3_bind_int64(individu, 2, 1000 + static_cast<int64_t>(i));
      sqlite3_bind_text(individu, 3, ("NOM" + std::to_string(i)).c_str(), -1, SQLITE_TRANSIENT);
      Pas(individu);
    }
    sqlite3_finalize(individu);
    sqlite3_stmt* division = Preparer("INSERT INTO division VALUES(?, ?)");
    for (size_t d = 0; d < AEcole.Divisions.size(); ++d) {
      sqlite3_bind_int64(division, 1, AEcole.Divisions[d]);
      sqlite3_bind_text(division, 2, AEcole.Codes[d].c_str(), -1, SQLITE_TRANSIENT);
      Pas(division);
    }
    sqlite3_finalize(division);
    for (size_t k = 0; k < 4; ++k) {
      sqlite3_stmt* insertion = Preparer(("INSERT INTO traduction_" + std::string(noms[k]) + " VALUES(?, ?)").c_str());
      for (uint32_t n : Liste(AEcole, k)) {
        sqlite3_bind_int64(insertion, 1, n);
        sqlite3_bind_int64(insertion, 2, DecalageTraduction * (k + 1) + n);
        Pas(insertion);
      }
      sqlite3_finalize(insertion);
      Traduction[k] =
          Preparer(("SELECT nouveau FROM traduction_" + std::string(noms[k]) + " WHERE ancien = ?").c_str());
    }
    nv_bench::Executer(Base, "COMMIT");
    ParId = Preparer("SELECT numero FROM individu WHERE id = ?");
    ParCode = Preparer("SELECT numero FROM division WHERE code = ?");
  }
  ~TBaseSqlite() {
    sqlite3_finalize(ParId);
    sqlite3_finalize(ParCode);
    for (sqlite3_stmt* s : Traduction) sqlite3_finalize(s);
  }
  TBaseSqlite(const TBaseSqlite&) = delete;
  TBaseSqlite& operator=(const TBaseSqlite&) = delete;

  // The number of the row, or 2147483647 as the engine answers an unknown key.
  uint32_t Numero(sqlite3_stmt* AInstruction) {
    const uint32_t numero = sqlite3_step(AInstruction) == SQLITE_ROW
                                ? static_cast<uint32_t>(sqlite3_column_int64(AInstruction, 0))
                                : AucuneReference;
    sqlite3_reset(AInstruction);
    return numero;
  }

  sqlite3_stmt* ParId = nullptr;
  sqlite3_stmt* ParCode = nullptr;
  sqlite3_stmt* Traduction[4] = {};
};

// A look-up by key: a division's code (ADivision) or an individual's ID.
struct TCle {
  bool Division;
  const std::string* Texte;
};

// A translation: the kind (index into TypesTraduits) and the exchange's number.
struct TTraduction {
  size_t Type;
  uint32_t Numero;
};

double NousCles(nv::sts::TImportExport& E, const std::vector<TCle>& ACles, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  nv::IPtr<nv::IErreurStatut> statut;
  for (const TCle& c : ACles)
    ATotal.Ajouter(E.GetNumeroArticle(*c.Texte, c.Division ? A::AR_DIVISION : A::AR_INDIVIDU, true, &statut, false));
  return bench::TempsProcesseur() - debut;
}

double SqliteCles(TBaseSqlite& ABase, const std::vector<TCle>& ACles, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (const TCle& c : ACles) {
    sqlite3_stmt* s = c.Division ? ABase.ParCode : ABase.ParId;
    sqlite3_bind_text(s, 1, c.Texte->data(), static_cast<int>(c.Texte->size()), SQLITE_STATIC);
    ATotal.Ajouter(ABase.Numero(s));
  }
  return bench::TempsProcesseur() - debut;
}

double NousTraductions(const nv::sts::TImportExport& E, const std::vector<TTraduction>& ATraductions,
                       bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (const TTraduction& t : ATraductions) {
    uint32_t nouveau = 0;
    E.Translater(TypesTraduits[t.Type], t.Numero, nouveau);
    ATotal.Ajouter(nouveau);
  }
  return bench::TempsProcesseur() - debut;
}

double SqliteTraductions(TBaseSqlite& ABase, const std::vector<TTraduction>& ATraductions, bench::Total& ATotal) {
  const double debut = bench::TempsProcesseur();
  for (const TTraduction& t : ATraductions) {
    sqlite3_stmt* s = ABase.Traduction[t.Type];
    sqlite3_bind_int64(s, 1, t.Numero);
    const uint32_t nouveau = ABase.Numero(s);
    ATotal.Ajouter(nouveau == AucuneReference ? 0 : nouveau);
  }
  return bench::TempsProcesseur() - debut;
}

void BM_RecherchesSTSContreSqlite(benchmark::State& AState) {
  nv::sts::TImportExport E(nv::TypeTraitementGEP::TG_ExporterSansAssistant);
  E.SetExporterLZYV(true);
  E.ConstruireLesTables();
  const TEcole ecole = Ecole(E);
  Traduire(E, ecole);
  TBaseSqlite base(ecole);
  bench::Alea alea;
  std::vector<TCle> cles;
  for (int i = 0; i < NbRecherches; ++i) {
    const bool division = alea.Suivant(2) == 0;
    const std::vector<std::string>& textes = division ? ecole.Codes : ecole.Ids;
    cles.push_back({division, &textes[alea.Suivant(static_cast<uint32_t>(textes.size()))]});
  }
  std::vector<TTraduction> traductions;
  for (int i = 0; i < NbTraductions; ++i) {
    const size_t type = alea.Suivant(4);
    const std::vector<uint32_t>& numeros = Liste(ecole, type);
    // A tenth of a number beyond the last record, without translation.
    traductions.push_back({type, alea.Suivant(10) == 0 ? numeros.back() + 1 + alea.Suivant(1000)
                                                       : numeros[alea.Suivant(static_cast<uint32_t>(numeros.size()))]});
  }
  bench::Serie nousCles, sqliteCles, nousTraductions, sqliteTraductions;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      bench::Total tn, ts, un, us;
      nousCles.Ajouter(NousCles(E, cles, tn));
      sqliteCles.Ajouter(SqliteCles(base, cles, ts));
      nousTraductions.Ajouter(NousTraductions(E, traductions, un));
      sqliteTraductions.Ajouter(SqliteTraductions(base, traductions, us));
      bench::Comparer("look-ups by key", tn, ts);
      bench::Comparer("translations", un, us);
    }
  }
  std::printf("STS-Web tables: %d individuals, %d divisions, %d services, %d courses (min / median / max of %d runs)\n",
              NbIndividus, NbDivisions, NbServices, NbCours, NbMesures);
  std::printf(" %d look-ups by key (ID or division code)\n", NbRecherches);
  bench::RapportContreSqlite("ours: GetNumeroArticle", "SQLite: SELECT by the unique index", nousCles, sqliteCles, 1);
  std::printf(" %d translations (individuals, divisions, services, courses; a tenth without)\n", NbTraductions);
  bench::RapportContreSqlite("ours: Translater", "SQLite: SELECT by the translation's key", nousTraductions,
                             sqliteTraductions, 1);
  AState.counters["rapport_cles"] = sqliteCles.Mediane() / nousCles.Mediane();
  AState.counters["rapport_traductions"] = sqliteTraductions.Mediane() / nousTraductions.Mediane();
}
BENCHMARK(BM_RecherchesSTSContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_national_recherches_sts
