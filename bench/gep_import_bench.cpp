// The GEP import of a large school's GEP tables into the timetable against SQLite making the same rows.
//   The GEP tables of a base read from a folder (40 subjects, 150 teachers, 80 divisions, 3,000 services each
//   of a teacher, a subject and a division teaching two places, 2,000 pupils of the divisions, each with a
//   family of two guardians of its own), filled untimed in a current product base with its local services.
//   Ours: the whole import (`ImporterBaseGEP` with the courses, a base construction): subjects, teachers
//   (each searched by name and first name), classes (by name), courses of the services with their teacher and
//   class, pupils (each searched by its names and birth date, created, placed in the class of its division's
//   name), guardians (by names and first address line, created) and families, through the services. SQLite
//   :memory: makes the same rows in one transaction after the same look-ups (subjects by code and label,
//   teachers by name and first name, classes by name, pupils by names and date, guardians by names and
//   address, a pupil's family). Goal: at most 3 times SQLite's time (SQLite / ours at least 0.33).
// Both sides run in the same process, interleaved, three times each, measured in the thread's CPU time;
// the lines give the minimum, median and maximum in seconds, then the ratio of each run. Run by hand on
// a Release build; no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "chiffrement_programme_bench.h"
#include "core/textes_traduits.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "mesures_bench.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "sqlite_bench.h"

namespace bench_gep_import {
namespace {

using namespace nv;

// Runs made inside the single benchmark iteration: the two sides take turns this many times, and
// the printed heading takes its run count from here.
constexpr int NbMesures = 3;
// Service i takes teacher i % 150 and subject (i / 150) % 40, so a teacher and subject pair occurs
// once as long as NbServices stays within 150 * 40 = 6,000. With 3,000 services the quotient stops
// at 19: subjects 20 to 39 are created and searched, but no service refers to them.
constexpr uint32_t NbMatieres = 40, NbProfesseurs = 150, NbDivisions = 80, NbServices = 3000, NbEleves = 2000;

std::string Matiere(uint32_t I) { return "M" + std::to_string(100 + I); }
std::string Nom(uint32_t I) { return "NOM" + std::to_string(I); }
std::string Division(uint32_t I) { return "D" + std::to_string(100 + I); }
std::string Eleve(uint32_t I) { return "ELEVE" + std::to_string(I); }
std::string Parent(uint32_t I) { return "PARENT" + std::to_string(I); }
std::string Adresse(uint32_t I) { return std::to_string(I) + " rue Haute"; }
// The dates repeat after 700 pupils: 0, 700 and 1400 share 40000, and only the name tells them
// apart. The values are whole numbers, exact in a double, which lets the SQLite look-up match
// `naissance = ?` by plain equality.
TDateTime Naissance(uint32_t I) { return 40000 + static_cast<TDateTime>(I % 700); }

// The GEP tables of the school in a fresh test base (untimed).
void RemplirTablesGEP(test::TBaseImportEssai& AEssai) {
  TBaseXiZYV& base = AEssai.B();
  test::TBaseZyvCourante& b = AEssai.Base;
  // The establishment comes first: two lines further its table must hold a number to choose as the
  // current one, and the number read back is then stamped on the subjects, teachers, divisions and
  // services.
  b.Article(*base.FEtablissementBase, [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  base.FContrat->SetNumeroArticleVide(b.Article(*base.FContrat, [](TypeContrat&) {}));
  ChoisirEtablissementCourant(base, base.FEtablissementBase->NumerosArticles()[0]);
  const uint32_t etablissement = NumeroEtablissementCourant(base);
  base.FPonderation->SetNumeroPonderationNeutre(b.Article(*base.FPonderation, [](TypePonderation&) {}));
  base.FModalite->SetNumeroArticleVide(b.Article(*base.FModalite, [](TypeModalite&) {}));
  base.FRegimeSortie->SetNumeroArticleVide(b.Article(*base.FRegimeSortie, [](TypeRegimeSortie&) {}));
  // Row numbers by loop index, so that professeurs[i] is teacher i. Services and pupils refer to
  // these rows by number, which is why the three tables are filled before them.
  std::vector<uint32_t> matieres, professeurs, divisions;
  for (uint32_t i = 0; i < NbMatieres; ++i)
    matieres.push_back(b.Article(*base.FMatiereGEP, [&](TypeMatiereGEP& m) {
      m.Code = Matiere(i);
      m.Matricule = std::to_string(i + 1);
      m.Libelle = "Matiere " + std::to_string(i);
      m.NumeroEtablissementBase = etablissement;
    }));
  for (uint32_t i = 0; i < NbProfesseurs; ++i)
    professeurs.push_back(b.Article(*base.FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      p.Nom = Nom(i);
      p.Prenom = "Prenom";
      p.NumeroIndividu = std::to_string(10000 + i);
      p.NumeroEtablissementBase = etablissement;
    }));
  for (uint32_t i = 0; i < NbDivisions; ++i)
    divisions.push_back(b.Article(*base.FDivisionGEP, [&](TypeDivisionGEP& d) {
      d.Nom = Division(i);
      // 2,000 pupils dealt over 80 divisions by i % NbDivisions make 25 in each, so the declared
      // size agrees with the pupils created below.
      d.Effectif = 25;
      d.NumeroEtablissementBase = etablissement;
    }));
  for (uint32_t i = 0; i < NbServices; ++i)
    b.Article(*base.FServiceGEP, [&](TypeServiceGEP& s) {
      s.NumeroEtablissement = etablissement;
      s.Matricule = std::to_string(i + 1);
      // For example, service 151 gets teacher 1 (151 % 150), subject 1 (151 / 150) and division 71
      // (151 % 80). The SQLite side uses the same three expressions, and both must change
      // together.
      s.NumeroProfesseur = professeurs[i % NbProfesseurs];
      s.NumeroMatiere = matieres[(i / NbProfesseurs) % NbMatieres];
      s.GenreGroupe = TypeGenreGroupeServiceGEP::EstUneDivisionGEP;
      s.NumeroGroupe = divisions[i % NbDivisions];
      s.DureeEnseignee = 4;
    });
  IPtr<IServiceResponsableGEP> responsables = base.GetService<IServiceResponsableGEP>();
  IPtr<IServiceResponsablesEleveGEP> familles = base.GetService<IServiceResponsablesEleveGEP>();
  for (uint32_t i = 0; i < NbEleves; ++i) {
    // Guardians, then family, then pupil: the family stores the two guardian numbers that creation
    // leaves in r, and the pupil stores the family number left in famille. Another order would
    // link rows through zeros.
    uint32_t r[2] = {};
    for (uint32_t k = 0; k < 2; ++k) {
      TypeResponsableGEP g{};
      g.Nom = Parent(i);
      // The two guardians of a pupil share surname and address, so the first name alone keeps them
      // apart: PARENT7 A and PARENT7 B, both at "7 rue Haute".
      g.Prenoms = k ? "B" : "A";
      g.Adresse1 = Adresse(i);
      responsables->CreerSurModele(g, r[k]);
    }
    TypeResponsablesEleveGEP f{};
    f.NumeroEREGEP = i + 1;
    f.NumeroResponsableGEP1 = r[0];
    f.NumeroResponsableGEP2 = r[1];
    uint32_t famille = 0;
    familles->CreerSurModele(f, famille);
    b.Article(*base.FEleveGEP, [&](TypeEleveGEP& e) {
      e.Nom = Eleve(i);
      e.Prenom = "Prenom";
      e.InfoNaissance.Date = Naissance(i);
      e.NumeroDivision = divisions[i % NbDivisions];
      e.NumeroResponsablesEleveGEP = famille;
      e.ATraiter = true;
    });
  }
}

// The alternations' codes the application's translation tables give.
std::string CodesAlternances(const std::string& ACle) {
  // Four keys have a code; any other key gets an empty string.
  if (ACle == "ZyvDeGepAlternanceH") return "H";
  if (ACle == "ZyvDeGepAlternanceQ") return "Q";
  if (ACle == "ZyvDeGepAlternanceQ1") return "Q1";
  if (ACle == "ZyvDeGepAlternanceQ2") return "Q2";
  return {};
}

// Returns the processor seconds of ImporterBaseGEP alone: building the base, filling it and
// counting the results stay outside the clock. The base is new at each call, so no run finds rows
// left by the one before.
double ImporterNous(bench::Total& ATotal) {
  test::TBaseImportEssai essai;
  // The test base installs the tests' enciphering double for its life: the guardians' logins are made
  // with the program's own once it stands (gone before the base).
  const bench::TChiffrementProgramme chiffrement(*essai.B().FAuthentifiant);
  RemplirTablesGEP(essai);
  TBaseXiZYV& base = essai.B();
  // The mode is held outside this function, so it is set just before the import and put back to 0
  // once the clock is read.
  SetModesTraitementGEP(ModeGEPConstruireBase);
  const double debut = bench::TempsProcesseur();
  const TBilanImportGEP bilan = ImporterBaseGEP(base, true);
  const double temps = bench::TempsProcesseur() - debut;
  SetModesTraitementGEP(0);
  // Six counts in the order of the SQLite side's table list: teachers, classes, courses, pupils,
  // guardians, families. A count added here needs its counterpart there.
  ATotal.Ajouter(static_cast<uint32_t>(bilan.Professeurs));
  ATotal.Ajouter(static_cast<uint32_t>(bilan.Classes));
  ATotal.Ajouter(static_cast<uint32_t>(bilan.Cours));
  ATotal.Ajouter(base.FEleve->NombreArticles());
  uint32_t extraits = 0;
  // The flag counts as 0 or 1, so the sum is the number of guardians marked EstExtrait and not the
  // size of the table; unmarked rows do not enter the comparison.
  for (uint32_t n : base.FResponsable->NumerosArticles()) extraits += base.FResponsable->Get(n).EstExtrait;
  ATotal.Ajouter(extraits);
  ATotal.Ajouter(base.FResponsablesEleve->NombreArticles());
  return temps;
}

// Creating the tables and preparing the statements come before the clock starts; finalising and
// counting come after it stops. The seconds returned cover the binding of values, the look-ups,
// the insertions and the transaction.
double ImporterSqlite(bench::Total& ATotal) {
  nv_bench::TBaseSqliteMemoire s;
  nv_bench::Executer(s.Base,
                     "CREATE TABLE matiere(id INTEGER PRIMARY KEY, code TEXT, libelle TEXT, UNIQUE(code, libelle));"
                     "CREATE TABLE professeur(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT, individu TEXT,"
                     " UNIQUE(nom, prenom));"
                     "CREATE TABLE classe(id INTEGER PRIMARY KEY, nom TEXT UNIQUE, effectif INTEGER);"
                     "CREATE TABLE cours(id INTEGER PRIMARY KEY, matiere INTEGER, duree INTEGER);"
                     "CREATE TABLE cours_ressource(cours INTEGER, genre INTEGER, ressource INTEGER);"
                     "CREATE TABLE eleve(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT, naissance REAL);"
                     "CREATE INDEX eleve_nom ON eleve(nom, prenom, naissance);"
                     "CREATE TABLE classe_eleve(classe INTEGER, eleve INTEGER);"
                     "CREATE TABLE responsable(id INTEGER PRIMARY KEY, nom TEXT, prenoms TEXT, adresse TEXT,"
                     " UNIQUE(nom, prenoms, adresse));"
                     "CREATE TABLE famille(eleve INTEGER UNIQUE, r1 INTEGER, r2 INTEGER, ere INTEGER);");
  std::vector<sqlite3_stmt*> instructions;
  // Keeps a copy of the pointer to each prepared statement, so that one loop at the end finalises
  // them without naming them.
  const auto preparer = [&](const char* ASql) {
    instructions.push_back(s.Preparer(ASql));
    return instructions.back();
  };
  sqlite3_stmt* matiereDe = preparer("SELECT id FROM matiere WHERE code = ? AND libelle = ?");
  sqlite3_stmt* matiere = preparer("INSERT INTO matiere(code, libelle) VALUES(?, ?)");
  sqlite3_stmt* professeurDe = preparer("SELECT id FROM professeur WHERE nom = ? AND prenom = ?");
  sqlite3_stmt* professeur = preparer("INSERT INTO professeur(nom, prenom, individu) VALUES(?, ?, ?)");
  sqlite3_stmt* classeDe = preparer("SELECT id FROM classe WHERE nom = ?");
  sqlite3_stmt* classe = preparer("INSERT INTO classe(nom, effectif) VALUES(?, ?)");
  sqlite3_stmt* cours = preparer("INSERT INTO cours(matiere, duree) VALUES(?, ?)");
  sqlite3_stmt* ressource = preparer("INSERT INTO cours_ressource(cours, genre, ressource) VALUES(?, ?, ?)");
  sqlite3_stmt* eleveDe = preparer("SELECT id FROM eleve WHERE nom = ? AND prenom = ? AND naissance = ?");
  sqlite3_stmt* eleve = preparer("INSERT INTO eleve(nom, prenom, naissance) VALUES(?, ?, ?)");
  sqlite3_stmt* classeEleve = preparer("INSERT INTO classe_eleve(classe, eleve) VALUES(?, ?)");
  sqlite3_stmt* responsableDe = preparer("SELECT id FROM responsable WHERE nom = ? AND prenoms = ? AND adresse = ?");
  sqlite3_stmt* responsable = preparer("INSERT INTO responsable(nom, prenoms, adresse) VALUES(?, ?, ?)");
  sqlite3_stmt* familleDe = preparer("SELECT eleve FROM famille WHERE eleve = ?");
  sqlite3_stmt* famille = preparer("INSERT INTO famille(eleve, r1, r2, ere) VALUES(?, ?, ?, ?)");
  const auto texte = [](sqlite3_stmt* AInstruction, int ARang, const std::string& AValeur) {
    // SQLITE_TRANSIENT makes SQLite copy the text at once. It is needed because callers pass
    // temporaries such as Matiere(i), destroyed at the end of the call and so before the statement
    // is stepped.
    sqlite3_bind_text(AInstruction, ARang, AValeur.c_str(), static_cast<int>(AValeur.size()), SQLITE_TRANSIENT);
  };
  const auto chercher = [](sqlite3_stmt* AInstruction) {
    // The id is read before the reset, which ends the row. 0 stands for "not found": SQLite
    // numbers the rows of these initially empty tables from 1. The reset leaves bindings in place,
    // so callers bind every parameter again before the next search.
    const sqlite3_int64 n = sqlite3_step(AInstruction) == SQLITE_ROW ? sqlite3_column_int64(AInstruction, 0) : 0;
    sqlite3_reset(AInstruction);
    return n;
  };
  const auto inserer = [&](sqlite3_stmt* AInstruction) {
    s.Pas(AInstruction);
    // The last row id belongs to the connection and not to the statement, so it has to be read
    // before any other insertion.
    return sqlite3_last_insert_rowid(s.Base);
  };
  const double debut = bench::TempsProcesseur();
  // One transaction spans all the rows; without it SQLite would commit after each INSERT, and the
  // comparison would measure commits.
  nv_bench::Executer(s.Base, "BEGIN");
  std::vector<sqlite3_int64> matieres, professeurs, classes;
  for (uint32_t i = 0; i < NbMatieres; ++i) {
    texte(matiereDe, 1, Matiere(i));
    texte(matiereDe, 2, "Matiere " + std::to_string(i));
    sqlite3_int64 m = chercher(matiereDe);
    // The base starts empty and the keys are distinct, so the search misses and the row is
    // inserted. It is made all the same, because its cost is part of the work compared.
    if (!m) {
      texte(matiere, 1, Matiere(i));
      texte(matiere, 2, "Matiere " + std::to_string(i));
      m = inserer(matiere);
    }
    matieres.push_back(m);
  }
  for (uint32_t i = 0; i < NbProfesseurs; ++i) {
    texte(professeurDe, 1, Nom(i));
    texte(professeurDe, 2, "Prenom");
    sqlite3_int64 p = chercher(professeurDe);
    if (!p) {
      texte(professeur, 1, Nom(i));
      texte(professeur, 2, "Prenom");
      texte(professeur, 3, std::to_string(10000 + i));
      p = inserer(professeur);
    }
    professeurs.push_back(p);
  }
  for (uint32_t i = 0; i < NbDivisions; ++i) {
    texte(classeDe, 1, Division(i));
    sqlite3_int64 c = chercher(classeDe);
    if (!c) {
      texte(classe, 1, Division(i));
      sqlite3_bind_int(classe, 2, 25);
      c = inserer(classe);
    }
    classes.push_back(c);
  }
  for (uint32_t i = 0; i < NbServices; ++i) {
    sqlite3_bind_int64(cours, 1, matieres[(i / NbProfesseurs) % NbMatieres]);
    sqlite3_bind_int(cours, 2, 2);
    // The course id is kept in c before the resource rows go in, since those insertions move the
    // connection's last row id.
    const sqlite3_int64 c = inserer(cours);
    // Two rows a course, genre 0 for the teacher and 1 for the class: 3,000 courses make 6,000
    // rows. The pairs are typed in full so that both elements of the list have the same type.
    for (const auto& [genre, r] : {std::pair<int, sqlite3_int64>{0, professeurs[i % NbProfesseurs]},
                                   std::pair<int, sqlite3_int64>{1, classes[i % NbDivisions]}}) {
      sqlite3_bind_int64(ressource, 1, c);
      sqlite3_bind_int(ressource, 2, genre);
      sqlite3_bind_int64(ressource, 3, r);
      inserer(ressource);
    }
  }
  for (uint32_t i = 0; i < NbEleves; ++i) {
    texte(eleveDe, 1, Eleve(i));
    texte(eleveDe, 2, "Prenom");
    sqlite3_bind_double(eleveDe, 3, Naissance(i));
    sqlite3_int64 e = chercher(eleveDe);
    if (!e) {
      texte(eleve, 1, Eleve(i));
      texte(eleve, 2, "Prenom");
      sqlite3_bind_double(eleve, 3, Naissance(i));
      e = inserer(eleve);
      // The class is searched again by name although classes[i % NbDivisions] holds its id: this
      // charges SQLite with the look-up that placing a pupil by division name requires.
      texte(classeDe, 1, Division(i % NbDivisions));
      sqlite3_bind_int64(classeEleve, 1, chercher(classeDe));
      sqlite3_bind_int64(classeEleve, 2, e);
      inserer(classeEleve);
    }
    sqlite3_int64 r[2] = {};
    for (int k = 0; k < 2; ++k) {
      texte(responsableDe, 1, Parent(i));
      texte(responsableDe, 2, k ? "B" : "A");
      texte(responsableDe, 3, Adresse(i));
      r[k] = chercher(responsableDe);
      // Moves on to the second guardian, not to the next pupil; r[k] already holds the id found,
      // so the family below is complete either way.
      if (r[k]) continue;
      texte(responsable, 1, Parent(i));
      texte(responsable, 2, k ? "B" : "A");
      texte(responsable, 3, Adresse(i));
      r[k] = inserer(responsable);
    }
    sqlite3_bind_int64(familleDe, 1, e);
    // The look-up returns the pupil's own id, which is never 0 here, so a non-zero result means
    // the pupil already has a family. Here continue goes on to the next pupil.
    if (chercher(familleDe)) continue;
    sqlite3_bind_int64(famille, 1, e);
    sqlite3_bind_int64(famille, 2, r[0]);
    sqlite3_bind_int64(famille, 3, r[1]);
    sqlite3_bind_int(famille, 4, static_cast<int>(i + 1));
    inserer(famille);
  }
  nv_bench::Executer(s.Base, "COMMIT");
  const double temps = bench::TempsProcesseur() - debut;
  // Done while the connection is still open: SQLite cannot fully close a connection that has
  // statements left to finalise.
  for (sqlite3_stmt* i : instructions) sqlite3_finalize(i);
  for (const char* table : {"professeur", "classe", "cours", "eleve", "responsable", "famille"}) {
    // A table name cannot be a bound parameter, so the text is built for each table. The temporary
    // string lives until the Preparer call returns. The expected counts are 150, 80, 3,000, 2,000,
    // 4,000 and 2,000.
    sqlite3_stmt* compte = s.Preparer(("SELECT COUNT(*) FROM " + std::string(table)).c_str());
    sqlite3_step(compte);
    ATotal.Ajouter(static_cast<uint32_t>(sqlite3_column_int64(compte, 0)));
    sqlite3_finalize(compte);
  }
  return temps;
}

void BM_ImportGEPContreSqlite(benchmark::State& AState) {
  bench::GarderLaMemoire();
  // The hook in place before is kept and put back at the end, so the alternation codes serve this
  // benchmark only.
  const THookTexteTraduit traductions = InstallerHookTexteTraduit(&CodesAlternances);
  bench::Serie nous, sqlite;
  for (auto _ : AState) {
    for (int i = 0; i < NbMesures; ++i) {
      // New totals for each run, so a difference is tied to the pair of runs that produced it.
      bench::Total totalNous, totalSqlite;
      nous.Ajouter(ImporterNous(totalNous));
      sqlite.Ajouter(ImporterSqlite(totalSqlite));
      bench::Comparer("import GEP", totalNous, totalSqlite);
    }
  }
  // Only the number of runs is formatted in; the row counts are written out in the text and have
  // to follow the constants by hand.
  std::printf(
      "The GEP tables of 150 teachers, 80 divisions, 3,000 services, 2,000 pupils with 4,000 guardians (min / "
      "median / max of %d runs)\n",
      NbMesures);
  // 1.0 keeps the division in floating point; 1 / 3 would be an integer 0 and the goal would
  // vanish.
  bench::RapportContreSqlite("ImporterBaseGEP with the courses, over the local services",
                             "SQLite :memory:, look-ups and INSERT in one transaction", nous, sqlite, 1.0 / 3);
  InstallerHookTexteTraduit(traductions);
}
// One iteration, as the repeats are inside the function. The time the library itself reports also
// includes the untimed filling and counting, so the figures to read are those printed by the
// report.
BENCHMARK(BM_ImportGEPContreSqlite)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace bench_gep_import
