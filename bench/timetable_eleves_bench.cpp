// Speed of the change of school year of 2,000 pupils through the pupils' service, as the server runs it:
// `TtTableauSurChangementAnneeScolaire` (pupils kept, their schooling moved to the previous year, leavers
// kept) over every pupil with `OOT_ContinuerSiErreur`, each pupil in its own transaction journalled on the
// base's file; against SQLite in memory making the same row changes, one transaction per pupil, from tables
// with the same unique keys and look-up indexes.
//
// The data, the same on both sides: 80 classes of 25 pupils, each class split into two parts; every pupil a
// member of its class and of one of its parts, two subject options of the current year and one of the
// previous year, and one parents' meeting. For each pupil the change deletes the previous year's option,
// moves the two current ones to the previous year, rewrites the pupil (the current year's schooling
// becomes the previous one, with its class's name; the current one starts empty with the year's dates and
// the regimes kept), deletes its part membership, then its class membership, then its meeting: 7 row
// changes a pupil, 14,000 in all.
//
// Our side: a product base made as the product benchmarks make it (base_produit_bench.h: a new base with
// the predefined articles of its tables, on its file; --articles N more valid records, none by default),
// the data above made by the tests' maker of records and saved; the services are the product's local proxy
// list as the server builds it, but for the parents' meetings, whose service is not built yet: a double
// deletes their records through the table, as that service's array deletion would with no invitation. The
// whole change is timed as a request of the server (the journal flushed at its end).
//
// BM_ChangementAnneeContreSqlite refills both sides before each slice (untimed), then times one change of
// the 2,000 pupils on each side on the thread's CPU time, interleaved, two slices per run, three runs; it
// prints the minimum, median and maximum of each side and of the ratio ours / SQLite (goal: below 1).
// Options before Google Benchmark's: --articles N. The files go to NV_BENCH_DOSSIER when set, else to the
// system's temporary folder. Built and run by scripts/bench (Release); no test checks the figures.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_produit_bench.h"
#include "core/erreur.h"
#include "droits_accordes_bench.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"
#include "mesures_bench.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/support/services_non_attendus_modele.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "net/services/droits_services.h"
#include "net/services/exceptions_services.h"
#include "net/services/proxies_generiques.h"
#include "net/services/proxies_services_locaux.h"
#include "sqlite_bench.h"

namespace bench_eleves {
namespace {

using bench::Serie;
using bench::TempsProcesseur;
using A = nv::TypeGenreAnnee;
using G = nv::TypeGenreRessource;

constexpr uint32_t NbClasses = 80;
constexpr uint32_t ElevesParClasse = 25;
constexpr uint32_t NbEleves = NbClasses * ElevesParClasse;
constexpr uint32_t NbMatieres = 10;
constexpr int NbTranches = 2;
constexpr int NbRuns = 3;
uint32_t GArticles = 0;

// The parents' meetings' stand-in: an array deletion of the records, each through the table.
class TRencontresBanc : public nv::TObjetInterfacable, public virtual nv::test::TNonAttendu<nv::IServiceRencontre> {
  NV_CLASSE(TRencontresBanc, nv::TObjetInterfacable)
 public:
  explicit TRencontresBanc(nv::TXiRencontre* ATable) : TObjetInterfacable(false), FTable(ATable) {}
  nv::IPtr<nv::IResultat> SupprimerTableau(const nv::TCardinalDynArray& ANumeros,
                                           nv::TypeOptionOperationTableau) override {
    for (uint32_t n : ANumeros) FTable->DetruireCS(n);
    return nullptr;
  }

 protected:
  bool ObtenirInterface(const nv::TGUID& iid, nv::IInterface** obj) override {
    return nv::TrouverInterface<nv::IServiceRencontre>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  nv::TXiRencontre* FTable;
};

// Our side: the product base on its file, the classes and their parts, the subjects, the meetings'
// session, teacher, the product's services.
struct Produit {
  explicit Produit(const std::string& ANom) : B(ANom), Rencontres(B.BaseXi->FRencontre) {
    bench_base_zyv::RemplirBase(B, ANom, GArticles);
    nv::TBaseXiZYV& b = *B.BaseXi;
    nv::test::TFabriqueArticles fabrique(b, nv::test::JeuZYV());
    for (uint32_t c = 0; c < NbClasses; ++c) {
      nv::TypeClasse classe = fabrique.Nouveau("TXiClasse", true).Copie<nv::TypeClasse>();
      classe.Nom = "C" + std::to_string(c);
      Classes.push_back(b.FClasse->CreerCS(classe));
      for (int p = 0; p < 2; ++p) {
        nv::TypePartieDeClasse partie = fabrique.Nouveau("TXiPartieDeClasse", true).Copie<nv::TypePartieDeClasse>();
        partie.NumeroClasse = Classes.back();
        partie.NumeroPartition = 0;
        Parties.push_back(b.FPartieDeClasse->CreerCS(partie));
      }
    }
    for (uint32_t m = 0; m < NbMatieres; ++m) Matieres.push_back(fabrique.Creer("TXiMatiere", true));
    Session = fabrique.Creer("TXiSessionRencontre", true);
    Professeur = fabrique.Creer("TXiProfesseur", true);
    b.FParametresConfiguration->SetGestionParEleves(true);
    nv::IPtr<nv::IErreur> erreur;
    B.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    bench_base_zyv::Verifier(erreur, "enregistrement de la structure");
    Liste = nv::UniqueObjet<nv::TProxiesServicesLocauxZYV>(
        nv::Creer<nv::TProxiesServicesLocauxZYV>(B.BaseXi, static_cast<nv::TNetBase*>(B.NetBase)));
    Liste->SetProxy(
        nv::IServiceRencontre::IID,
        nv::test::NouveauProxy(nv::IServiceRencontre::IID, static_cast<nv::IServiceRencontre*>(&Rencontres)));
  }
  ~Produit() { Liste.reset(); }
  Produit(const Produit&) = delete;
  Produit& operator=(const Produit&) = delete;

  // The pupils and what they hold, made again in one committed (journalled) transaction; the pupils of
  // the previous slice deleted first with the options the change left them.
  void Remplir() {
    nv::TBaseXiZYV& b = *B.BaseXi;
    nv::IPtr<nv::ITransactionBase> transaction = b.CreerTransaction(false);
    for (uint32_t o : b.FRelationMatiereEleve->NumerosArticles()) b.FRelationMatiereEleve->DetruireCS(o);
    for (uint32_t e : Eleves) b.FEleve->DetruireCS(e);
    Eleves.clear();
    for (uint32_t i = 0; i < NbEleves; ++i) {
      const uint32_t classe = Classes[i / ElevesParClasse];
      nv::TypeEleve eleve;
      b.FEleve->InitialiserArticle(eleve);
      eleve.Nom = "ELEVE" + std::to_string(i);
      eleve.Prenom = "P" + std::to_string(Tranche);
      eleve.InfosAnnees[A::IA_EnCours].DateFinScolarite = b.FParametresAnnee->DerniereDate();
      const uint32_t numero = b.FEleve->CreerCS(eleve);
      Eleves.push_back(numero);
      for (const auto& [genre, ressource] :
           {std::pair{G::Classe, classe}, std::pair{G::PartieDivision, Parties[(i / ElevesParClasse) * 2 + i % 2]}}) {
        nv::TypeRelationRessourceEleve appartenance;
        b.FRelationRessourceEleve->InitialiserArticle(appartenance);
        appartenance.GenreRessource = genre;
        appartenance.NumeroRessource = ressource;
        appartenance.NumeroEleve = numero;
        b.FRelationRessourceEleve->CreerCS(appartenance);
      }
      for (const auto& [annee, matiere] :
           {std::pair{A::IA_EnCours, i % NbMatieres}, std::pair{A::IA_EnCours, (i + 3) % NbMatieres},
            std::pair{A::IA_Precedente, i % NbMatieres}}) {
        nv::TypeRelationMatiereEleve option;
        b.FRelationMatiereEleve->InitialiserArticle(option);
        option.NumeroEleve = numero;
        option.NumeroMatiere = Matieres[matiere];
        option.GenreAnnee = annee;
        b.FRelationMatiereEleve->CreerCS(option);
      }
      nv::TypeRencontre rencontre;
      b.FRencontre->InitialiserArticle(rencontre);
      rencontre.NumeroSessionRencontre = Session;
      rencontre.NumeroEleve = numero;
      rencontre.NumeroClasse = classe;
      rencontre.NumeroProfesseur = Professeur;
      rencontre.NumeroMatiere = Matieres[0];
      b.FRencontre->CreerCS(rencontre);
    }
    transaction->Commit();
    ++Tranche;
    Requete([] {});
  }
  template <class F>
  void Requete(F AFaire) {
    bench_base_zyv::Requete(B, AFaire);
  }
  // Every pupil kept with its schooling moved, nothing left of its memberships and meeting.
  void Verifier() const {
    nv::TBaseXiZYV& b = *B.BaseXi;
    if (b.FRelationRessourceEleve->NombreArticles() != 0 || b.FRencontre->NombreArticles() != 0 ||
        b.FRelationMatiereEleve->NombreArticles() != 2 * NbEleves)
      throw std::runtime_error("ours: the change left memberships, meetings or options");
    for (uint32_t e : Eleves)
      if (b.FEleve->Get(e).InfosAnnees[A::IA_Precedente].NomClasse.VersChaine().empty())
        throw std::runtime_error("ours: a pupil without its class's name");
  }

  bench_base_zyv::Base B;
  TRencontresBanc Rencontres;
  std::vector<uint32_t> Classes, Parties, Matieres;
  uint32_t Session = 0, Professeur = 0;
  int Tranche = 0;
  nv::UniqueObjet<nv::TProxiesServicesLocauxZYV> Liste;
  nv::TCardinalDynArray Eleves;
};

// SQLite's side: the same rows, keys and indexes, the same changes pupil by pupil.
struct Reference : nv_bench::TBaseSqliteMemoire {
  Reference() {
    nv_bench::Executer(
        Base,
        "CREATE TABLE classes (numero INTEGER PRIMARY KEY, nom TEXT NOT NULL UNIQUE);"
        "CREATE TABLE eleves (numero INTEGER PRIMARY KEY, nom TEXT NOT NULL, prenom TEXT NOT NULL, "
        "mef INTEGER, regime INTEGER, sortie INTEGER, debut REAL, fin REAL, classe TEXT, "
        "mef_p INTEGER, regime_p INTEGER, sortie_p INTEGER, debut_p REAL, fin_p REAL, classe_p TEXT, "
        "delegue INTEGER, UNIQUE (nom, prenom));"
        "CREATE TABLE options (numero INTEGER PRIMARY KEY, eleve INTEGER NOT NULL, matiere INTEGER NOT NULL, "
        "genre INTEGER NOT NULL, UNIQUE (genre, eleve, matiere));"
        "CREATE INDEX options_eleve ON options (eleve);"
        "CREATE TABLE appartenances (numero INTEGER PRIMARY KEY, genre INTEGER NOT NULL, ressource INTEGER NOT NULL, "
        "eleve INTEGER NOT NULL, UNIQUE (genre, ressource, eleve));"
        "CREATE INDEX appartenances_eleve ON appartenances (eleve, genre, ressource);"
        "CREATE TABLE rencontres (numero INTEGER PRIMARY KEY, eleve INTEGER NOT NULL, classe INTEGER NOT NULL);"
        "CREATE INDEX rencontres_eleve ON rencontres (eleve);");
    for (uint32_t c = 0; c < NbClasses; ++c)
      nv_bench::Executer(
          Base, ("INSERT INTO classes VALUES (" + std::to_string(c + 1) + ", 'C" + std::to_string(c) + "')").c_str());
    Eleve = Preparer("INSERT INTO eleves VALUES (?, ?, 'P', 0, 0, 1, 0, 0, '', 0, 0, 1, 0, 0, '', 0)");
    Option = Preparer("INSERT INTO options (eleve, matiere, genre) VALUES (?, ?, ?)");
    Appartenance = Preparer("INSERT INTO appartenances (genre, ressource, eleve) VALUES (?, ?, ?)");
    Rencontre = Preparer("INSERT INTO rencontres (eleve, classe) VALUES (?, ?)");
    NomClasse = Preparer(
        "SELECT c.nom FROM appartenances a JOIN classes c ON c.numero = a.ressource "
        "WHERE a.eleve = ? AND a.genre = 2 ORDER BY a.numero LIMIT 1");
    SupprimerPrecedentes = Preparer("DELETE FROM options WHERE eleve = ? AND genre = 1");
    Deplacer = Preparer("UPDATE options SET genre = 1 WHERE eleve = ? AND genre = 0");
    Reecrire = Preparer(
        "UPDATE eleves SET mef_p = mef, regime_p = regime, sortie_p = sortie, debut_p = debut, fin_p = fin, "
        "classe_p = ?, mef = 0, debut = ?, fin = ?, classe = '', delegue = 0 WHERE numero = ?");
    SupprimerPartie = Preparer("DELETE FROM appartenances WHERE eleve = ? AND genre = 3");
    SupprimerClasse = Preparer("DELETE FROM appartenances WHERE eleve = ? AND genre = 2");
    SupprimerRencontres = Preparer("DELETE FROM rencontres WHERE eleve = ?");
    Debut = Preparer("BEGIN");
    Fin = Preparer("COMMIT");
  }
  ~Reference() {
    for (sqlite3_stmt* s : {Eleve, Option, Appartenance, Rencontre, NomClasse, SupprimerPrecedentes, Deplacer, Reecrire,
                            SupprimerPartie, SupprimerClasse, SupprimerRencontres, Debut, Fin})
      sqlite3_finalize(s);
  }
  void Remplir() {
    nv_bench::Executer(Base,
                       "DELETE FROM options; DELETE FROM appartenances; DELETE FROM rencontres; "
                       "DELETE FROM eleves;");
    Pas(Debut);
    for (uint32_t i = 0; i < NbEleves; ++i) {
      const int eleve = static_cast<int>(i + 1);
      const int classe = static_cast<int>(i / ElevesParClasse + 1);
      sqlite3_bind_int(Eleve, 1, eleve);
      const std::string nom = "ELEVE" + std::to_string(i);
      sqlite3_bind_text(Eleve, 2, nom.c_str(), -1, SQLITE_TRANSIENT);
      Pas(Eleve);
      for (const auto& [genre, ressource] :
           {std::pair{2, classe}, std::pair{3, static_cast<int>((i / ElevesParClasse) * 2 + i % 2 + 1)}}) {
        sqlite3_bind_int(Appartenance, 1, genre);
        sqlite3_bind_int(Appartenance, 2, ressource);
        sqlite3_bind_int(Appartenance, 3, eleve);
        Pas(Appartenance);
      }
      for (const auto& [genre, matiere] :
           {std::pair{0, i % NbMatieres}, std::pair{0, (i + 3) % NbMatieres}, std::pair{1, i % NbMatieres}}) {
        sqlite3_bind_int(Option, 1, eleve);
        sqlite3_bind_int(Option, 2, static_cast<int>(matiere + 1));
        sqlite3_bind_int(Option, 3, genre);
        Pas(Option);
      }
      sqlite3_bind_int(Rencontre, 1, eleve);
      sqlite3_bind_int(Rencontre, 2, classe);
      Pas(Rencontre);
    }
    Pas(Fin);
  }
  // The change of every pupil, one transaction each; the row changes counted.
  void Changer(double APremiereDate, double ADerniereDate) {
    const int avant = sqlite3_total_changes(Base);
    for (uint32_t i = 0; i < NbEleves; ++i) {
      const int eleve = static_cast<int>(i + 1);
      Pas(Debut);
      sqlite3_bind_int(NomClasse, 1, eleve);
      if (sqlite3_step(NomClasse) != SQLITE_ROW) throw std::runtime_error("SQLite: a pupil without class");
      const std::string classe = reinterpret_cast<const char*>(sqlite3_column_text(NomClasse, 0));
      sqlite3_reset(NomClasse);
      for (sqlite3_stmt* s : {SupprimerPrecedentes, Deplacer}) {
        sqlite3_bind_int(s, 1, eleve);
        Pas(s);
      }
      sqlite3_bind_text(Reecrire, 1, classe.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_double(Reecrire, 2, APremiereDate);
      sqlite3_bind_double(Reecrire, 3, ADerniereDate);
      sqlite3_bind_int(Reecrire, 4, eleve);
      Pas(Reecrire);
      for (sqlite3_stmt* s : {SupprimerPartie, SupprimerClasse, SupprimerRencontres}) {
        sqlite3_bind_int(s, 1, eleve);
        Pas(s);
      }
      Pas(Fin);
    }
    if (sqlite3_total_changes(Base) - avant != static_cast<int>(7 * NbEleves))
      throw std::runtime_error("SQLite: not the 7 changes of every pupil");
  }
  sqlite3_stmt *Eleve = nullptr, *Option = nullptr, *Appartenance = nullptr, *Rencontre = nullptr;
  sqlite3_stmt *NomClasse = nullptr, *SupprimerPrecedentes = nullptr, *Deplacer = nullptr, *Reecrire = nullptr;
  sqlite3_stmt *SupprimerPartie = nullptr, *SupprimerClasse = nullptr, *SupprimerRencontres = nullptr;
  sqlite3_stmt *Debut = nullptr, *Fin = nullptr;
};

void BM_ChangementAnneeContreSqlite(benchmark::State& state) {
  bench::GarderLaMemoire();
  nv::DeclarerProxiesGeneriques();
  nv::DeclarerExceptionsServices();
  nv::DeclarerResultats();
  bench::TDossierTemporaire dossier{"nv_bench_eleves_"};
  const std::string nom = dossier.Chemin + "/Base.zyv";
  nv_bench::TDroitsAccordesInstalles droits;
  try {
    Produit produit(nom);
    nv::IPtr<nv::IServiceEleve> service;
    nv::GetService(produit.Liste.get(), service);
    Reference sqlite;
    const double premiere = produit.B.BaseXi->FParametresAnnee->PremiereDate();
    const double derniere = produit.B.BaseXi->FParametresAnnee->DerniereDate();
    std::printf("base: %.1f MB, %llu articles, %u pupils of %u classes\n",
                static_cast<double>(std::filesystem::file_size(nom)) / 1e6,
                static_cast<unsigned long long>(produit.B.Lignes()), NbEleves, NbClasses);
    auto nous = [&] {
      produit.Remplir();
      const double debut = TempsProcesseur();
      nv::IPtr<nv::IResultat> resultat;
      produit.Requete([&] {
        resultat = service->TtTableauSurChangementAnneeScolaire(produit.Eleves, true, true, false,
                                                                nv::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
      });
      const double temps = TempsProcesseur() - debut;
      if (resultat) throw std::runtime_error("ours: " + resultat->GetMessage());
      produit.Verifier();
      return temps;
    };
    for (auto _ : state) {
      Serie ours, reference, rapport;
      for (int run = 0; run < NbRuns; ++run) {
        double t[2] = {};
        for (int tranche = 0; tranche < NbTranches; ++tranche) {
          t[0] += nous();
          sqlite.Remplir();
          const double debut = TempsProcesseur();
          sqlite.Changer(premiere, derniere);
          t[1] += TempsProcesseur() - debut;
        }
        ours.Ajouter(t[0] / NbTranches);
        reference.Ajouter(t[1] / NbTranches);
        rapport.Ajouter(t[0] / t[1]);
      }
      std::printf(
          "change of school year of %u pupils (OOT_ContinuerSiErreur), %d slices, %d runs (min / median / max)\n",
          NbEleves, NbTranches, NbRuns);
      bench::Ligne("the pupils' service (journal)", ours, 1e3, "ms");
      bench::Ligne("SQLite :memory:, one transaction a pupil", reference, 1e3, "ms");
      bench::Ligne("ours / SQLite", rapport, 1, "x", bench::Objectif(rapport, 1, true), "%.2f");
      state.counters["nous/sqlite"] = rapport.Mediane();
    }
    service = nullptr;
  } catch (const std::exception& e) {
    state.SkipWithError(e.what());
  }
}

}  // namespace
}  // namespace bench_eleves

BENCHMARK(bench_eleves::BM_ChangementAnneeContreSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench_base_zyv::MainAvecArticles(argc, argv, bench_eleves::GArticles); }
