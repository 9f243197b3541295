// Speed of the creation of responsibles as a client's call reaches the service: 3,000
// `CreerAvecInfosCompletAuthDefaut` through the calling-side proxy of `IServiceResponsable` (the call
// marshalled with its contact record, read by the serving proxy, its rights asked of an extension that
// answers yes, then the duplicate check, the contact record, the two default logins made unique and the
// responsible, in one transaction each); against SQLite in memory doing the same selects and inserts on
// unique indexes, one transaction each (BEGIN, the duplicate select, the contact insert, for each of the
// two logins the select of its text and its insert, the responsible insert, COMMIT).
//
// The tables the proxy's description names are stored (the record numbers travel as idents), but the
// base has no file, so no command goes to a journal: what is measured is the service layer, the tables
// and their transactions, not the file. The logins are enciphered by the server's own enciphering.
//
// BM_CreerResponsablesContreSqlite starts each slice on empty tables on both sides (untimed), then times
// one slice of each side on the thread's CPU time, interleaved, three slices per run, three runs, and
// prints the minimum, median and maximum of each side and of the ratio ours / SQLite (goal: at most 1).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/extensions.h"
#include "core/flux.h"
#include "core/serialisation.h"
#include "core/type_version.h"
#include "droits_accordes_bench.h"
#include "invocateur_local_bench.h"
#include "kernel/controle_base.h"
#include "kernel/identifiants_cryptes.h"
#include "mesures_bench.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/resultat_operation_tableau.h"
#include "net/services/droits_services.h"
#include "net/services/exceptions_services.h"
#include "services/shared/service_responsable.h"
#include "sqlite_bench.h"
#include "storage/shared/net_base_tables.h"
#include "storage/shared/net_table_drv_civilite.h"
#include "storage/shared/net_table_drv_etablissements.h"
#include "storage/shared/net_table_drv_geographie.h"
#include "storage/shared/net_table_drv_pays.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/net_table_drv_responsable.h"
#include "storage/shared/net_table_drv_situations.h"
#include "users/chiffrement_identifiants.h"

using namespace nv;
using bench::Serie;
using bench::TempsProcesseur;

namespace {

constexpr int NbResponsables = 3000;
constexpr int NbTranches = 3;
constexpr int NbRuns = 3;

// Our side: a shared base whose tables of the responsibles are stored, its local proxies, and a client of
// the responsibles' service through a proxy read from the serving proxy's description.
struct TNotreCote {
  TBaseXiDrv* Base = nullptr;
  TNetBaseTables* NetBase = nullptr;
  std::unique_ptr<UniqueObjet<TProxiesServicesLocauxDrv>> Liste;
  IPtr<TProxyServiceInvocable> Proxy;
  IPtr<IServiceResponsable> Client;

  TNotreCote() {
    Base = Creer<TBaseXiDrv>(0);
    NetBase = Creer<TNetBaseTables>(
        0, Base, TypeEtatsBase{}, &TBinaryFormatter::ClasseStatique(),
        std::vector<TNetBaseTables::TInstanciation>{
            &TInstanciateurResponsable::Instancier, &TInstanciateurCoordonnees::Instancier,
            &TInstanciateurAuthentifiant::Instancier, &TInstanciateurCivilite::Instancier,
            &TInstanciateurSituation::Instancier, &TInstanciateurProfession::Instancier,
            &TInstanciateurVille::Instancier, &TInstanciateurPays::Instancier, &TInstanciateurDepartement::Instancier},
        &TNetControleBase::CreateControleBase);
    NetBase->SetBaseXi(Base);
    TypeVersion version;
    ViderVersion(version);
    StringEnNomApplication(version, "ZYV");
    version.NoVersion = 16;
    NetBase->DefinirVersionEcriture(version);
    NetBase->SetProduitLu(PNV_ZYV);
    NetBase->SetVersion(version, true);
    IContexteSerialisation* contexte = NetBase->ContexteSerialisation();
    Liste = std::make_unique<UniqueObjet<TProxiesServicesLocauxDrv>>(Creer<TProxiesServicesLocauxDrv>(Base, NetBase));
    TMemoryStream description;
    IPtr<IBinaryFormatter> ecriture(Creer<TBinaryFormatter>(nullptr, true, &description, false));
    ecriture->SerialiserObjet(ConversionDynamique<TObject>((*Liste)->GetProxy(IServiceResponsable::IID).get()),
                              TFSComplet::ClasseFormat());
    description.Seek(0, soBeginning);
    IPtr<IBinaryFormatter> lecture(Creer<TBinaryFormatter>(nullptr, true, &description, false));
    lecture->SetContexte(contexte);
    Proxy = LireProxyServiceInvocable(lecture.get());
    Proxy->SetInvocateur(IPtr<IInvocateurService>(Creer<TInvocateurLocalBanc>(Liste->get(), contexte)));
    Client = As<IServiceResponsable>(Proxy.get());
  }
  ~TNotreCote() {
    Client = nullptr;
    Proxy = nullptr;
    Liste.reset();
    Liberer(NetBase);
    Liberer(Base);
  }
  TNotreCote(const TNotreCote&) = delete;
  TNotreCote& operator=(const TNotreCote&) = delete;

  void CreerTranche(int ATranche) {
    for (int i = 0; i < NbResponsables; ++i) {
      TypeCoordonnees coordonnees{};
      Base->FCoordonnees->InitialiserArticle(coordonnees);
      coordonnees.Adresse1 = std::to_string(i) + " rue des Lilas";
      uint32_t n = 0;
      Client->CreerAvecInfosCompletAuthDefaut("NOM" + std::to_string(ATranche) + "X" + std::to_string(i), "Camille", 0,
                                              0, true, 0, IdentSconetAucun, false, true, 1, 1, 1, coordonnees, n);
      benchmark::DoNotOptimize(n);
    }
    if (Base->FResponsable->NombreArticles() != NbResponsables ||
        Base->FAuthentifiant->NombreArticles() != 2 * NbResponsables)
      std::printf("responsibles or logins missing!\n");
  }
};

// SQLite's side: the three tables with their unique indexes and the statements of one creation.
struct TCoteSqlite : nv_bench::TBaseSqliteMemoire {
  sqlite3_stmt *Debut, *Doublon, *Coordonnees, *LoginPris, *Login, *Responsable, *Fin;
  TCoteSqlite() {
    nv_bench::Executer(Base,
                       "CREATE TABLE coordonnees (numero INTEGER PRIMARY KEY, ident INTEGER UNIQUE, "
                       "adresse1 TEXT, ville INTEGER, pays INTEGER)");
    nv_bench::Executer(Base,
                       "CREATE TABLE authentifiant (numero INTEGER PRIMARY KEY, ident INTEGER UNIQUE, "
                       "genre INTEGER, connexion INTEGER, login TEXT, motdepasse TEXT, UNIQUE (genre, login))");
    nv_bench::Executer(Base,
                       "CREATE TABLE responsable (numero INTEGER PRIMARY KEY, ident INTEGER UNIQUE, nom TEXT, "
                       "prenoms TEXT, civilite INTEGER, coordonnees INTEGER, auth INTEGER, authent INTEGER, "
                       "authcas INTEGER, UNIQUE (nom, prenoms, civilite, coordonnees))");
    Debut = Preparer("BEGIN");
    Doublon = Preparer(
        "SELECT r.numero FROM responsable r JOIN coordonnees c ON c.numero = r.coordonnees "
        "WHERE r.nom = ? AND r.prenoms = ? AND r.civilite = ? AND c.adresse1 = ? LIMIT 1");
    Coordonnees = Preparer("INSERT INTO coordonnees (ident, adresse1, ville, pays) VALUES (?, ?, 0, 0)");
    LoginPris = Preparer("SELECT numero FROM authentifiant WHERE genre = ? AND login = ?");
    Login = Preparer(
        "INSERT INTO authentifiant (ident, genre, connexion, login, motdepasse) VALUES (?, ?, 1, ?, 'ABCDEFGHJKMN')");
    Responsable = Preparer(
        "INSERT INTO responsable (ident, nom, prenoms, civilite, coordonnees, auth, authent, authcas) "
        "VALUES (?, ?, 'Camille', 0, ?, ?, ?, 0)");
    Fin = Preparer("COMMIT");
  }
  ~TCoteSqlite() {
    for (sqlite3_stmt* s : {Debut, Doublon, Coordonnees, LoginPris, Login, Responsable, Fin}) sqlite3_finalize(s);
  }
  // The rows of a select, then the statement reset.
  int Lignes(sqlite3_stmt* AInstruction) {
    int lignes = 0;
    while (sqlite3_step(AInstruction) == SQLITE_ROW) ++lignes;
    sqlite3_reset(AInstruction);
    return lignes;
  }
  uint32_t Inserer(sqlite3_stmt* AInstruction) {
    Pas(AInstruction);
    return static_cast<uint32_t>(sqlite3_last_insert_rowid(Base));
  }

  void CreerTranche(int ATranche) {
    int ident = 0;
    for (int i = 0; i < NbResponsables; ++i) {
      const std::string nom = "NOM" + std::to_string(ATranche) + "X" + std::to_string(i);
      const std::string adresse = std::to_string(i) + " rue des Lilas";
      Pas(Debut);
      sqlite3_bind_text(Doublon, 1, nom.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_text(Doublon, 2, "Camille", -1, SQLITE_STATIC);
      sqlite3_bind_int(Doublon, 3, 0);
      sqlite3_bind_text(Doublon, 4, adresse.c_str(), -1, SQLITE_TRANSIENT);
      if (Lignes(Doublon) != 0) std::printf("duplicate!\n");
      sqlite3_bind_int(Coordonnees, 1, ++ident);
      sqlite3_bind_text(Coordonnees, 2, adresse.c_str(), -1, SQLITE_TRANSIENT);
      const uint32_t coordonnees = Inserer(Coordonnees);
      uint32_t logins[2] = {};
      for (int genre = 0; genre < 2; ++genre) {
        const std::string login = genre == 0 ? nom : "ENT" + std::to_string(ATranche) + "X" + std::to_string(i);
        sqlite3_bind_int(LoginPris, 1, genre);
        sqlite3_bind_text(LoginPris, 2, login.c_str(), -1, SQLITE_TRANSIENT);
        if (Lignes(LoginPris) != 0) std::printf("login taken!\n");
        sqlite3_bind_int(Login, 1, ++ident);
        sqlite3_bind_int(Login, 2, genre);
        sqlite3_bind_text(Login, 3, login.c_str(), -1, SQLITE_TRANSIENT);
        logins[genre] = Inserer(Login);
      }
      sqlite3_bind_int(Responsable, 1, ++ident);
      sqlite3_bind_text(Responsable, 2, nom.c_str(), -1, SQLITE_TRANSIENT);
      sqlite3_bind_int(Responsable, 3, static_cast<int>(coordonnees));
      sqlite3_bind_int(Responsable, 4, static_cast<int>(logins[0]));
      sqlite3_bind_int(Responsable, 5, static_cast<int>(logins[1]));
      Inserer(Responsable);
      Pas(Fin);
    }
  }
};

void BM_CreerResponsablesContreSqlite(benchmark::State& state) {
  DeclarerProxiesGeneriques();
  DeclarerExceptionsServices();
  DeclarerResultats();
  IPtr<IChiffrementIdentifiants> precedent = InstallerChiffrementReel();
  nv_bench::TDroitsAccordes droits;
  TSingletonDictionnaireExtensions::AjouterExtension(IDroitsAppelService::IID,
                                                     static_cast<IDroitsAppelService*>(&droits));
  for (auto _ : state) {
    Serie temps[2], rapport;
    int tranche = 0;
    for (int run = 0; run < NbRuns; ++run) {
      double t[2] = {};
      for (int k = 0; k < NbTranches; ++k, ++tranche) {
        {
          TNotreCote nous;
          const double d = TempsProcesseur();
          nous.CreerTranche(tranche);
          t[0] += TempsProcesseur() - d;
        }
        {
          TCoteSqlite sqlite;
          const double d = TempsProcesseur();
          sqlite.CreerTranche(tranche);
          t[1] += TempsProcesseur() - d;
        }
      }
      temps[0].Ajouter(t[0] / NbTranches);
      temps[1].Ajouter(t[1] / NbTranches);
      rapport.Ajouter(t[0] / t[1]);
    }
    std::printf(
        "CreerAvecInfosCompletAuthDefaut of %d responsibles per slice, %d slices, %d runs "
        "(min / median / max)\n",
        NbResponsables, NbTranches, NbRuns);
    bench::Ligne("through the local proxy (rights, checks, logins)", temps[0], 1e3, "ms");
    bench::Ligne("SQLite :memory: selects and inserts per creation", temps[1], 1e3, "ms");
    bench::Ligne("ours / SQLite", rapport, 1, "x", bench::Objectif(rapport, 1, true), "%.2f");
    state.counters["nous/sqlite"] = rapport.Mediane();
  }
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsAppelService::IID);
  InstallerChiffrementIdentifiants(precedent.get());
}

}  // namespace

BENCHMARK(BM_CreerResponsablesContreSqlite)->Iterations(1)->Unit(benchmark::kMillisecond);
