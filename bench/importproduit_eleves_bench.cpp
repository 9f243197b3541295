// The pupils' import of 2,000 pupils, each in its class with two responsibles of its own, against SQLite
// inserting the same rows.
//
// Ours is the import as the program runs it (`TImportEleve::LancerImport` over the text of the file) on the
// server program's own base (`TBaseServeurProgramme`: "Base.zyv" created in a fresh data folder, with the
// program's local services and its own enciphering of the logins, switched to management by pupils through
// its service): each line's pupil searched and created, placed in its class, its two responsibles searched,
// created and linked through the services, each change journalled into the base's file as the services
// commit it. The base is then saved and closed, untimed, and its file must have grown by the journal.
// SQLite's side, on a file in WAL mode with synchronous NORMAL, runs one transaction per line: the class
// looked up by name, the pupil, its class membership, its two responsibles and their links inserted. Each
// run starts from an empty base on both sides; both run in one process, interleaved (ours, then SQLite's,
// in each run), each timed on this thread's CPU time; three runs, each line giving minimum / median /
// maximum. Both sides must hold 2,000 pupils. Goal: ours within 2 times SQLite's time (SQLite / ours at
// least 0.5). Built and run by scripts/bench (Release); no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/application_essai.h"
#include "core/support/versions.h"
#include "exchange/import_produit/import_eleve.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/importexport/sources_texte.h"
#include "kernel/identifiants_cryptes.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "mesures_bench.h"
#include "model/params/parametres_configuration.h"
#include "model/params/services_parametres_zyv.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "serveur/base_programme.h"
#include "sqlite_bench.h"
#include "users/chiffrement_identifiants.h"

namespace {

constexpr int NbRuns = 3;
constexpr uint32_t NbEleves = 2000, NbClasses = 20;

std::string Fichier() {
  std::string texte = "\xEF\xBB\xBF";
  char ligne[160];
  for (uint32_t i = 1; i <= NbEleves; ++i) {
    std::snprintf(ligne, sizeof ligne, "ELEVE%04u;Prenom%u;<C%u>;PERE%04u;Paul;MERE%04u;Anne\r\n", i, i, i % NbClasses,
                  i, i);
    texte += ligne;
  }
  return texte;
}

// Ours: the import into the program's base created in a fresh data folder ADossier; the pupils it holds
// after. The file's growth by the journal is checked.
size_t ImporterNous(const std::string& ATexte, const std::string& ADossier, double& ATemps) {
  std::filesystem::create_directories(ADossier);
  nv::IPtr<nv::TBaseServeurProgramme> programme(nv::Creer<nv::TBaseServeurProgramme>());
  if (!programme->Ouvrir(ADossier)) throw std::runtime_error("la base du programme n'a pas été créée");
  const uint32_t rangAvant = nv::RangBaseCourante();
  nv::SetRangBaseCourante(0);
  size_t eleves = 0;
  try {
    auto& base = *static_cast<nv::TBaseXiZYV*>(programme->NetBase()->BaseXi());
    base.GetService<nv::IServiceParametresConfiguration>()->ModifierGestionParEleves(true);
    if (!base.FParametresConfiguration->GestionParEleves()) throw std::runtime_error("gestion par élèves");
    const std::string fichier = ADossier + nv::NomFichierBaseServeur;
    const auto tailleAvant = std::filesystem::file_size(fichier);
    nv::UniqueObjet<nv::TImportEleve> import(nv::Creer<nv::TImportEleve>());
    nv::TMemoryStream flux;
    flux.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
    nv::TOptionsFormatImportZYV options;
    nv::UniqueObjet<nv::TSourceImportTxt> source(nv::Creer<nv::TSourceImportTxt>(&flux, ';', 0, &options));
    nv::TCorrespondanceImport correspondance(false);
    nv::TCorrespondanceImport* colonnes = &correspondance;
    source->InitialiserCorrespondance(colonnes);
    const std::vector<std::string> champs{"NOM", "PRENOM", "Classe", "R1_Nom", "R1_Prenom", "R2_Nom", "R2_Prenom"};
    for (size_t i = 0; i < champs.size(); ++i)
      correspondance.Associer(std::to_string(i + 1),
                              static_cast<nv::TChampImport*>(import->ChercherChampParNom(champs[i])));
    const double debut = bench::TempsProcesseur();
    import->LancerImport(source.get(), &correspondance, [
    ](nv::TypeCodeValidationImportExport, nv::TObject*, const nv::EExceptionImportExport*, int32_t){});
    ATemps = bench::TempsProcesseur() - debut;
    eleves = base.FEleve->NumerosArticles().size();
    if (std::filesystem::file_size(fichier) <= tailleAvant) throw std::runtime_error("rien n'a été journalisé");
  } catch (...) {
    nv::SetRangBaseCourante(rangAvant);
    programme->Fermer();
    throw;
  }
  nv::SetRangBaseCourante(rangAvant);
  programme->Fermer();
  return eleves;
}

// SQLite: the same rows into a fresh file base; the pupils it holds after.
size_t ImporterSqlite(const std::string& ADossier, int ARun, double& ATemps) {
  const std::string chemin = ADossier + "/eleves" + std::to_string(ARun) + ".sqlite";
  sqlite3* brut = nullptr;
  if (sqlite3_open(chemin.c_str(), &brut) != SQLITE_OK) throw std::runtime_error("sqlite3_open");
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> base(brut, sqlite3_close);
  nv_bench::Executer(base.get(),
                     "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;"
                     "CREATE TABLE classe(id INTEGER PRIMARY KEY, nom TEXT UNIQUE);"
                     "CREATE TABLE eleve(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT);"
                     "CREATE INDEX eleve_nom ON eleve(nom, prenom);"
                     "CREATE TABLE membre(eleve INTEGER, classe INTEGER);"
                     "CREATE TABLE responsable(id INTEGER PRIMARY KEY, nom TEXT, prenom TEXT);"
                     "CREATE INDEX responsable_nom ON responsable(nom, prenom);"
                     "CREATE TABLE lien(eleve INTEGER, resp1 INTEGER, resp2 INTEGER);");
  for (uint32_t c = 0; c < NbClasses; ++c)
    nv_bench::Executer(base.get(), ("INSERT INTO classe(nom) VALUES('C" + std::to_string(c) + "')").c_str());
  sqlite3_stmt* classe = nv_bench::Preparer(base.get(), "SELECT id FROM classe WHERE nom = ?");
  sqlite3_stmt* cherche = nv_bench::Preparer(base.get(), "SELECT id FROM eleve WHERE nom = ? AND prenom = ?");
  sqlite3_stmt* eleve = nv_bench::Preparer(base.get(), "INSERT INTO eleve(nom, prenom) VALUES(?, ?)");
  sqlite3_stmt* membre = nv_bench::Preparer(base.get(), "INSERT INTO membre VALUES(?, ?)");
  sqlite3_stmt* responsable = nv_bench::Preparer(base.get(), "INSERT INTO responsable(nom, prenom) VALUES(?, ?)");
  sqlite3_stmt* lien = nv_bench::Preparer(base.get(), "INSERT INTO lien VALUES(?, ?, ?)");
  auto texte = [](sqlite3_stmt* S, int AColonne, const std::string& AValeur) {
    sqlite3_bind_text(S, AColonne, AValeur.c_str(), static_cast<int>(AValeur.size()), SQLITE_TRANSIENT);
  };
  auto executer = [](sqlite3_stmt* S) {
    const int r = sqlite3_step(S);
    sqlite3_reset(S);
    if (r != SQLITE_DONE && r != SQLITE_ROW) throw std::runtime_error("sqlite3_step");
  };
  const double debut = bench::TempsProcesseur();
  for (uint32_t i = 1; i <= NbEleves; ++i) {
    char n[16];
    std::snprintf(n, sizeof n, "%04u", i);
    nv_bench::Executer(base.get(), "BEGIN;");
    texte(classe, 1, "C" + std::to_string(i % NbClasses));
    const int64_t numeroClasse = sqlite3_step(classe) == SQLITE_ROW ? sqlite3_column_int64(classe, 0) : 0;
    sqlite3_reset(classe);
    texte(cherche, 1, std::string("ELEVE") + n);
    texte(cherche, 2, "Prenom" + std::to_string(i));
    executer(cherche);
    texte(eleve, 1, std::string("ELEVE") + n);
    texte(eleve, 2, "Prenom" + std::to_string(i));
    executer(eleve);
    const int64_t numeroEleve = sqlite3_last_insert_rowid(base.get());
    sqlite3_bind_int64(membre, 1, numeroEleve);
    sqlite3_bind_int64(membre, 2, numeroClasse);
    executer(membre);
    int64_t resp[2];
    for (int r = 0; r < 2; ++r) {
      texte(responsable, 1, std::string(r == 0 ? "PERE" : "MERE") + n);
      texte(responsable, 2, r == 0 ? "Paul" : "Anne");
      executer(responsable);
      resp[r] = sqlite3_last_insert_rowid(base.get());
    }
    sqlite3_bind_int64(lien, 1, numeroEleve);
    sqlite3_bind_int64(lien, 2, resp[0]);
    sqlite3_bind_int64(lien, 3, resp[1]);
    executer(lien);
    nv_bench::Executer(base.get(), "COMMIT;");
  }
  ATemps = bench::TempsProcesseur() - debut;
  for (sqlite3_stmt* s : {classe, cherche, eleve, membre, responsable, lien}) sqlite3_finalize(s);
  sqlite3_stmt* compte = nv_bench::Preparer(base.get(), "SELECT COUNT(*) FROM eleve");
  const size_t eleves = sqlite3_step(compte) == SQLITE_ROW ? static_cast<size_t>(sqlite3_column_int64(compte, 0)) : 0;
  sqlite3_finalize(compte);
  return eleves;
}

void BM_ImportEleves(benchmark::State& AEtat) {
  // What opening the program's base needs in this process: the product's version and the program's own
  // enciphering of the credentials (the one its start installs), which the login indexes' images read.
  const nv::test::ApplicationEnregistree application(nv::test::Version("ZYV", 16, 0, 3, 1));
  struct TChiffrementProgramme {
    nv::IPtr<nv::IChiffrementIdentifiants> Precedent = nv::InstallerChiffrementReel();
    ~TChiffrementProgramme() { nv::InstallerChiffrementIdentifiants(Precedent.get()); }
  } chiffrement;
  const std::string texte = Fichier();
  bench::TDossierTemporaire dossier("nv_bench_eleves_");
  bench::Serie tempsNous, tempsSqlite;
  for (auto _ : AEtat) {
    for (int run = 0; run < NbRuns; ++run) {
      double temps = 0;
      const size_t nous = ImporterNous(texte, dossier.Chemin + "/nous" + std::to_string(run) + "/", temps);
      tempsNous.Ajouter(temps);
      const size_t sqlite = ImporterSqlite(dossier.Chemin, run, temps);
      tempsSqlite.Ajouter(temps);
      if (nous != NbEleves || sqlite != NbEleves)
        throw std::runtime_error("the two sides hold " + std::to_string(nous) + " and " + std::to_string(sqlite) +
                                 " pupils");
    }
  }
  std::printf("\nThe import of %u pupils with two responsibles each, %d runs:\n", NbEleves, NbRuns);
  bench::RapportContreSqlite("ours (TImportEleve through the services of the program's file base)",
                             "SQLite (WAL, synchronous NORMAL, a transaction a line)", tempsNous, tempsSqlite, 0.5);
}
BENCHMARK(BM_ImportEleves)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
