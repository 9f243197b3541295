// The server under load: 200 client connections of this process, over 127.0.0.1, each logged in as a
// user of its own in a users base (the users tables of the users subsystem, in memory), against the
// server program's network side and base side (reseau_programme.h, base_programme.h) serving a
// school-size product base on disk (base_produit_bench.h). The requests come at a fixed offered rate
// (400 a second by default), one client after the other; one in ten is a modification committed to the
// base (a civility created, journalled and synchronised to disk before the answer), which the server
// notifies to every logged-in connection; the others read the base (an article of a table drawn at
// random). A request is a call of the tests' service (`TServiceEssai::Decomposer`, overridden here to
// read or modify the served base): its bytes are those of a call through the client's proxy, sent by
// the session's transport without waiting, so that the 200 connections have requests in flight at once.
// A client with a request in flight keeps the next ones in order; a latency runs from the sending of a
// request sent as it fell due, as the unloaded call's does, and from its due time for one that waited
// behind its session's request in flight (a late answer does not hide the server's delay in the next
// ones); how late the client threads sent the requests that fell due is printed apart (their loops
// see a request due only between two turns). The run is bounded in
// count (--requetes) and in time (three times its due time, plus 30 s). The base is made, and the
// server and its clients run, with the enciphering of credentials a deployed server installs
// (chiffrement_deploye_bench.h). What the page cache holds is written to the disk before the first run.
//
// Printed per run, then as minimum / median / maximum over three runs: throughput; p50 / p99 / max of
// the reads and of the modifications; the time to notify all the connections (from the change made in
// the request to the last connection reading its notification); the process's resident size (the
// server and the 200 clients). Each client counts the notifications it received against the
// modifications committed; a lost one is reported. Every answer is compared with the answer of the same
// call unloaded.
//
// Baselines in the same run, interleaved with the load in four slices, each baseline's share before the
// load's (latencies and notification times are wall time by nature, on both sides of their ratio):
//   - the same read, unloaded: one client, one request at a time;
//   - an append of the same journal bytes (the base file's growth per modification) to a file of the
//     same folder, then fdatasync, back to back;
//   - the same notification frames (the bytes one connection reads per notification) written to 200
//     plain Qt sockets on 127.0.0.1, until each has read its frame.
// Goals: read p99 <= 3x unloaded; modification p99 <= 2x the append; notification p99 <= 2x the frames.
// Printed beside them, without a verdict: the same append and fdatasync at the pace the load commits
// its modifications (one every 10 / --debit seconds), the disk's own cost of a synchronisation after
// the idle time between two commits, which on a virtual disk can be several times the back-to-back one.
//
// The clients read and send on threads of their own (charge_clients_bench.h), as clients on machines of
// their own would: the server's thread does the server's work alone, and the reading ends of the plain
// sockets are on the same client threads.
//
// Options before Google Benchmark's: --articles N (500,000), --requetes N (4,000 per run),
// --clients N (200), --debit N (400 requests a second), --fils N (4 client threads). The files go to
// NV_BENCH_DOSSIER when set.
// Helper mode: `--preparer FOLDER ARTICLES` makes the base in FOLDER (run in a fresh process).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base_produit_bench.h"
#include "charge_clients_bench.h"
#include "chiffrement_deploye_bench.h"
#include "core/support/textes_erreurs.h"
#include "core/support/versions.h"
#include "kernel/identifiants_cryptes.h"
#include "mesures_bench.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_civilite.h"
#include "net/services/droits_services.h"
#include "net/services/support/services_essai.h"
#include "serveur/base_programme.h"
#include "serveur/reseau_programme.h"
#include "serveur/support/serveur_essai.h"
#include "users/support/bases_utilisateurs_essai.h"
#include "users/tables_utilisateurs.h"

namespace bench_charge {
namespace {

using bench::Serie;
using bench::TempsMur;

struct Options {
  uint32_t Articles = 500'000;
  uint32_t Requetes = 4'000;
  uint32_t Clients = 200;
  uint32_t Debit = 400;
  uint32_t Fils = 4;
};
Options GOptions;

constexpr int NbRuns = 3;
constexpr int NbTranches = 4;
// Each baseline has enough samples for its p99 to stand on more than its two largest values, which a
// hiccup of the host makes.
constexpr int NbLecturesAVide = 1000;
constexpr int NbModificationsAVide = 20;
constexpr int NbAjouts = 300;
constexpr int NbAjoutsAuRythme = 100;
constexpr int NbDiffusions = 200;
static_assert(NbLecturesAVide % NbTranches == 0 && NbModificationsAVide % NbTranches == 0 &&
                  NbAjouts % NbTranches == 0 && NbAjoutsAuRythme % NbTranches == 0 && NbDiffusions % NbTranches == 0,
              "each slice takes the same share of each baseline");
const char* const TexteLecture = "lire";
const char* const TexteModification = "modifier";

// The tests' service, its Decomposer reading or modifying the served base; each modification made is
// dated (the notifications' origin).
class TServiceCharge : public nv::TServiceEssai {
  NV_CLASSE(TServiceCharge, nv::TServiceEssai)
 public:
  TServiceCharge(nv::TListeProxiesServicesInvocables* AListe, nv::TBaseServeurProgramme& ABase)
      : nv::TServiceEssai(AListe), FBase(ABase) {}
  std::string Decomposer(const std::string& ATexte, std::string& APremier, uint32_t& ALongueur) override {
    nv::TNetBase* base = FBase.NetBase();
    if (!base) throw std::runtime_error("no base served");
    if (ATexte == TexteModification)
      Modifier(base);
    else
      Lire(base);
    return nv::TServiceEssai::Decomposer(ATexte, APremier, ALongueur);
  }
  std::vector<double> Modifications;  // the wall time of each modification made
  uint64_t Lus = 0;

 private:
  void Modifier(nv::TNetBase* ABase) {
    auto* baseXi = static_cast<nv::TBaseXiDrv*>(ABase->BaseXi());
    nv::TypeCivilite civilite;
    baseXi->FCivilite->InitialiserArticle(civilite);
    civilite.Nom = "Banc" + std::to_string(Modifications.size() + 1);
    ABase->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
    Modifications.push_back(TempsMur());
  }
  void Lire(nv::TNetBase* ABase) {
    if (FTables.empty())
      for (int32_t i = 0; i < ABase->GetNbNetTables(); ++i)
        if (auto* netXi = nv::ConversionDynamique<nv::TNetXi>(ABase->NetXiDeRang(i));
            netXi && netXi->XiObj() && netXi->XiObj()->NumeroMax() > 0)
          FTables.push_back(netXi->XiObj());
    if (FTables.empty()) return;
    nv::TXiClientServeur_* xi = FTables[FAlea.Suivant(static_cast<uint32_t>(FTables.size()))];
    const uint32_t n = 1 + FAlea.Suivant(xi->NumeroMax());
    if (xi->Existe(n)) Lus += xi->GetIdent_(xi->ContenuArticle_(n));
  }
  nv::TBaseServeurProgramme& FBase;
  std::vector<nv::TXiClientServeur_*> FTables;
  bench::Alea FAlea;
};

// The server: the users base with its supervisor and one user per client, the school's base of the
// folder, the network side listening on a free port, the service on the program's list.
class Serveur {
 public:
  explicit Serveur(const std::string& ADossier) : FDossier(ADossier) {
    nv::DeclarerClassesServicesEssai();
    FGestion = nv::test::GestionnaireUtilisateursEssai(nv::modeSrv);
    nv::test::EnregistrerGestionnaireUtilisateurs(FGestion.get());
    nv::TBaseXiUtilisateurs& b = *FGestion->GetBaseXiUTI();
    b.FXiUtilisateur->SetNumeroSuperviseur(AjouterUtilisateur(b, 1, "SPR", nv::GU_SuperUtilisateur));
    for (uint32_t i = 0; i < GOptions.Clients; ++i) AjouterUtilisateur(b, 2 + i, LoginClient(i), nv::GU_Standard);
    FBase = nv::IPtr<nv::TBaseServeurProgramme>(nv::Creer<nv::TBaseServeurProgramme>());
    FBase->Ouvrir(FDossier + "/");
    FReseau = nv::IPtr<nv::TReseauServeurProgramme>(nv::Creer<nv::TReseauServeurProgramme>());
    nv::TSingletonDictionnaireExtensions::AjouterExtension(nv::IReseauServeurProgramme::IID,
                                                           static_cast<nv::IReseauServeurProgramme*>(FReseau.get()));
    Port = FReseau->Demarrer("0", "", false);
    FReseau->Serveur()->BlackListage().FLimiteBlackListageIP = 0xFFFFFFFF;
    // Every client comes from 127.0.0.1: a run of as many clients as the per-address cap lifts it.
    nv::TCommunicationTcpServeur& tcp = FReseau->Serveur()->Tcp();
    if (GOptions.Clients >= tcp.FConnexionsMaxParAdresse) tcp.FConnexionsMaxParAdresse = 0;
    Service = nv::IPtr<TServiceCharge>(nv::Creer<TServiceCharge>(nv::ListeProxiesExecutable(), *FBase));
    nv::DeclarerDroitsService<nv::IServiceEssaiDerive>("TServiceCharge", nv::TypeDroitQuoi::DQ_SansDroit,
                                                       {{"Decomposer", nv::TypeDroitDe::DE_Modifier}});
  }
  ~Serveur() {
    nv::TDroitsServices::Retirer(nv::IServiceEssaiDerive::IID);
    nv::ListeProxiesExecutable()->SetProxy(nv::IServiceEssai::IID, nullptr);
    nv::ListeProxiesExecutable()->SetProxy(nv::IServiceEssaiDerive::IID, nullptr);
    nv::ListeProxiesExecutable()->SetProxy(nv::IServiceAlternanceEssai::IID, nullptr);
    Service = nullptr;
    FReseau->Arreter();
    nv::TSingletonDictionnaireExtensions::SupprimerExtension(nv::IReseauServeurProgramme::IID);
    FReseau = nullptr;
    FBase->Fermer();
    FBase = nullptr;
    nv::test::EnregistrerGestionnaireUtilisateurs(nullptr);
    FGestion = nullptr;
  }
  Serveur(const Serveur&) = delete;
  Serveur& operator=(const Serveur&) = delete;

  static std::string LoginClient(uint32_t AClient) { return "BANC" + std::to_string(AClient + 1); }
  static std::string MotDePasseClient(uint32_t AClient) { return "banc" + std::to_string(AClient + 1); }
  std::string NomFichier() const { return FBase->NomFichier(); }

  uint16_t Port = 0;
  nv::IPtr<TServiceCharge> Service;

 private:
  uint32_t AjouterUtilisateur(nv::TBaseXiUtilisateurs& ABase, uint32_t AIdent, const std::string& ALogin,
                              nv::TypeGenreUtilisateur AGenre) {
    nv::TypeUtilisateur u{};
    u.Ident = AIdent;
    u.GenreUtilisateur = AGenre;
    u.NomUtilisateur = ALogin;
    nv::ChaineVersLoginCrypte(u.LoginUtilisateur, ALogin);
    nv::ChaineVersMotDePasseCrypte(u.MotDePasse,
                                   AGenre == nv::GU_SuperUtilisateur ? "maitre" : MotDePasseClient(AIdent - 2));
    return ABase.FXiUtilisateur->CreerArticle_Untyped(&u);
  }
  std::string FDossier;
  nv::IPtr<nv::IGestionBaseUtilisateurs> FGestion;
  nv::IPtr<nv::TBaseServeurProgramme> FBase;
  nv::IPtr<nv::TReseauServeurProgramme> FReseau;
};

// The p-th fraction (0 to 1) of the values.
double Centile(std::vector<double> AValeurs, double AFraction) {
  if (AValeurs.empty()) return 0;
  std::sort(AValeurs.begin(), AValeurs.end());
  return AValeurs[std::min(AValeurs.size() - 1, static_cast<size_t>(AFraction * static_cast<double>(AValeurs.size())))];
}

// An fdatasync'd append of ATaille bytes to a file of the folder, ANombre times, each AIntervalle seconds
// after the previous one began (0: back to back); the wall times.
std::vector<double> Ajouts(const std::string& ADossier, size_t ATaille, int ANombre, double AIntervalle = 0) {
  const std::string nom = ADossier + "/journal_banc";
  const int fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
  if (fd < 0) throw std::runtime_error("cannot open " + nom);
  const std::string octets(ATaille, 'j');
  std::vector<double> temps;
  double du = TempsMur();
  for (int i = 0; i < ANombre; ++i) {
    if (AIntervalle > 0) {
      while (TempsMur() < du) ::usleep(static_cast<useconds_t>(std::max(1.0, (du - TempsMur()) * 1e6)));
      du += AIntervalle;
    }
    const double debut = TempsMur();
    if (::write(fd, octets.data(), octets.size()) != static_cast<ssize_t>(octets.size()) || ::fdatasync(fd) != 0) {
      ::close(fd);
      throw std::runtime_error("append failed");
    }
    temps.push_back(TempsMur() - debut);
  }
  ::close(fd);
  std::filesystem::remove(nom);
  return temps;
}

// The median, the 99th centile and the maximum of latencies.
struct Centiles {
  double P50 = 0, P99 = 0, Max = 0;
  explicit Centiles(const std::vector<double>& AValeurs = {})
      : P50(Centile(AValeurs, 0.5)), P99(Centile(AValeurs, 0.99)), Max(Centile(AValeurs, 1)) {}
};

struct Run {
  double Debit = 0;
  Centiles Lectures, Modifications, Diffusion, Retards;
  double LectureAVideP99 = 0, ModificationAVideP50 = 0, ModificationAVideP99 = 0, AjoutP99 = 0, AjoutAuRythmeP99 = 0,
         TramesP99 = 0;
  double Residents = 0;
  uint64_t Perdues = 0, Erreurs = 0;
};

// One run: NbTranches slices, each the baselines' share, then the load's: a hiccup of the host (seconds
// long on a shared machine) falls on both sides of the ratios instead of on one. The plain socket pairs
// of the frames' baseline live only while they are measured, so that under load the server's thread
// watches the server's sockets alone.
Run UnRun(const std::string& ADossier, Serveur& AServeur, Clients& AClients, Fils& AFils) {
  Run r;
  std::vector<double> aVide, modificationsAVide, ajouts, ajoutsAuRythme, ecritures, diffusion;
  size_t journal = 0, trame = 0;
  Charge charge;  // the slices' loads, pooled
  for (int tranche = 0; tranche < NbTranches; ++tranche) {
    // The same read unloaded, then modifications unloaded: the journal's growth and the frame's size.
    for (int i = 0; i < NbLecturesAVide / NbTranches; ++i) aVide.push_back(AClients.Appeler(0, false));
    const auto taille = std::filesystem::file_size(AServeur.NomFichier());
    const uint64_t recus = AClients.OctetsRecus(1);
    constexpr int modificationsTranche = NbModificationsAVide / NbTranches;
    for (int i = 0; i < modificationsTranche; ++i) modificationsAVide.push_back(AClients.Appeler(0, true));
    if (!AClients.AttendreNotifications(AServeur.Service->Modifications.size()))
      throw std::runtime_error("notifications missing after the unloaded modifications");
    journal = (std::filesystem::file_size(AServeur.NomFichier()) - taille) / modificationsTranche;
    trame = (AClients.OctetsRecus(1) - recus) / modificationsTranche;
    const std::vector<double> ajoutsTranche = Ajouts(ADossier, journal, NbAjouts / NbTranches);
    ajouts.insert(ajouts.end(), ajoutsTranche.begin(), ajoutsTranche.end());
    const std::vector<double> auRythme =
        Ajouts(ADossier, journal, NbAjoutsAuRythme / NbTranches, 10.0 / GOptions.Debit);
    ajoutsAuRythme.insert(ajoutsAuRythme.end(), auRythme.begin(), auRythme.end());
    {
      Diffusion trames(AFils, GOptions.Clients);
      const std::vector<double> ecrituresTranche = trames.Ecrire(trame, NbDiffusions / NbTranches);
      ecritures.insert(ecritures.end(), ecrituresTranche.begin(), ecrituresTranche.end());
    }

    // The load's share, the last slice taking what the division leaves.
    const uint32_t requetes =
        GOptions.Requetes / NbTranches + (tranche == NbTranches - 1 ? GOptions.Requetes % NbTranches : 0);
    const size_t avant = AServeur.Service->Modifications.size();
    const Charge c = AClients.Charger(requetes, GOptions.Debit);
    const size_t apres = AServeur.Service->Modifications.size();
    charge.Lectures.insert(charge.Lectures.end(), c.Lectures.begin(), c.Lectures.end());
    charge.Modifications.insert(charge.Modifications.end(), c.Modifications.begin(), c.Modifications.end());
    charge.Retards.insert(charge.Retards.end(), c.Retards.begin(), c.Retards.end());
    charge.Repondues += c.Repondues;
    charge.Duree += c.Duree;
    charge.Erreurs += c.Erreurs;
    const std::vector<double> receptions = AClients.DernieresReceptions(avant, apres);
    for (size_t j = avant; j < apres; ++j)
      diffusion.push_back(receptions[j - avant] - AServeur.Service->Modifications[j]);
  }
  r.LectureAVideP99 = Centile(aVide, 0.99);
  r.ModificationAVideP50 = Centile(modificationsAVide, 0.5);
  r.ModificationAVideP99 = Centile(modificationsAVide, 0.99);
  r.AjoutP99 = Centile(ajouts, 0.99);
  r.AjoutAuRythmeP99 = Centile(ajoutsAuRythme, 0.99);
  r.TramesP99 = Centile(ecritures, 0.99);
  r.Debit = charge.Debit();
  r.Lectures = Centiles(charge.Lectures);
  r.Modifications = Centiles(charge.Modifications);
  r.Retards = Centiles(charge.Retards);
  r.Erreurs = charge.Erreurs;
  r.Diffusion = Centiles(diffusion);
  r.Perdues = AClients.Perdues(AServeur.Service->Modifications.size());
  r.Residents = static_cast<double>(bench::OctetsResidents());
  std::printf(
      "run: %.0f requests/s; read p50/p99/max %.2f/%.2f/%.2f ms (unloaded p99 %.2f); modification %.2f/%.2f/%.2f ms "
      "(unloaded p50/p99 %.2f/%.2f; append+fdatasync p99 %.2f, %zu bytes, at the load's pace %.2f); notify "
      "%.2f/%.2f/%.2f ms (frames p99 %.2f, %zu bytes); %llu lost, %llu wrong answers; clients late to send p50/p99/max "
      "%.2f/%.2f/%.2f ms\n",
      r.Debit, r.Lectures.P50 * 1e3, r.Lectures.P99 * 1e3, r.Lectures.Max * 1e3, r.LectureAVideP99 * 1e3,
      r.Modifications.P50 * 1e3, r.Modifications.P99 * 1e3, r.Modifications.Max * 1e3, r.ModificationAVideP50 * 1e3,
      r.ModificationAVideP99 * 1e3, r.AjoutP99 * 1e3, journal, r.AjoutAuRythmeP99 * 1e3, r.Diffusion.P50 * 1e3,
      r.Diffusion.P99 * 1e3, r.Diffusion.Max * 1e3, r.TramesP99 * 1e3, trame,
      static_cast<unsigned long long>(r.Perdues), static_cast<unsigned long long>(r.Erreurs), r.Retards.P50 * 1e3,
      r.Retards.P99 * 1e3, r.Retards.Max * 1e3);
  std::fflush(stdout);
  return r;
}

void BM_ChargeServeur(benchmark::State& state) {
  bench::GarderLaMemoire();
  nv::test::AssurerApplicationQt("serveur_charge_bench");
  // Sockets: two per client and per plain socket pair, beside the base's files.
  rlimit limite{};
  if (::getrlimit(RLIMIT_NOFILE, &limite) == 0) {
    limite.rlim_cur = limite.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limite);
  }
  const std::string dossier = bench::DossierTemporaire("nv_charge_");
  struct Nettoyer {
    std::string Dossier;
    ~Nettoyer() { std::filesystem::remove_all(Dossier); }
  } nettoyer{dossier};
  // The base is made in a fresh process, as the opening benchmark makes its own.
  std::printf("%s", bench::ExecuterAide({"--preparer", dossier, std::to_string(GOptions.Articles)}).c_str());
  // What earlier work left in the page cache (a build, the base just made) goes to the disk now: its
  // writeback would otherwise slow whichever synchronisations of the runs it fell on, the load's or a
  // baseline's.
  ::sync();
  nv::test::ApplicationEnregistree application{nv::test::Version("ZYV", 16, 0, 3, 1)};
  bench_base_zyv::ChiffrementInstalle chiffrement(bench::ChiffrementDeploye());
  std::unique_ptr<Serveur> serveurTenu;
  try {
    serveurTenu = std::make_unique<Serveur>(dossier);
  } catch (const std::exception& e) {
    state.SkipWithError((std::string("the server could not start: ") + nv::test::TexteException(e)).c_str());
    return;
  }
  Serveur& serveur = *serveurTenu;
  const double residentsBase = static_cast<double>(bench::OctetsResidents());
  Fils fils(GOptions.Fils);
  Clients clients(fils, serveur.Port, GOptions.Clients, TexteLecture, TexteModification);
  if (!clients.Erreur.empty()) {
    state.SkipWithError(clients.Erreur.c_str());
    return;
  }
  for (auto _ : state) {
    std::printf(
        "%u connections logged in, read by %u client threads, %u requests per run at %u a second (10%% "
        "modifications), %d runs\n",
        GOptions.Clients, GOptions.Fils, GOptions.Requetes, GOptions.Debit, NbRuns);
    std::vector<Run> runs;
    for (int run = 0; run < NbRuns; ++run) runs.push_back(UnRun(dossier, serveur, clients, fils));
    auto serie = [&](auto AValeur) {
      Serie s;
      for (const Run& r : runs) s.Ajouter(AValeur(r));
      return s;
    };
    // The three centiles of a kind under load, its baseline's p99, and the ratio of the p99s to a goal.
    auto groupe = [&](const char* ANom, Centiles Run::*ACentiles, const char* ABase, double Run::*ABaseP99,
                      double AObjectif) {
      const char* noms[] = {"p50", "p99", "max"};
      double Centiles::*champs[] = {&Centiles::P50, &Centiles::P99, &Centiles::Max};
      for (int i = 0; i < 3; ++i)
        bench::Ligne((std::string(ANom) + " " + noms[i]).c_str(),
                     serie([&](const Run& r) { return (r.*ACentiles).*champs[i]; }), 1e3, "ms");
      bench::Ligne((std::string(ABase) + ", p99").c_str(), serie([&](const Run& r) { return r.*ABaseP99; }), 1e3, "ms");
      const Serie rapports =
          serie([&](const Run& r) { return r.*ABaseP99 > 0 ? (r.*ACentiles).P99 / (r.*ABaseP99) : 0; });
      bench::Ligne(("  " + std::string(ANom) + " p99 / " + ABase).c_str(), rapports, 1, "x",
                   bench::Objectif(rapports, AObjectif), "%.2f");
      return rapports.Mediane();
    };
    uint64_t perdues = 0, erreurs = 0;
    for (const Run& r : runs) {
      perdues += r.Perdues;
      erreurs += r.Erreurs;
    }
    std::printf("%d runs (min / median / max)\n", NbRuns);
    bench::Ligne("throughput", serie([](const Run& r) { return r.Debit; }), 1, "/s", {}, "%.0f");
    state.counters["read p99/unloaded"] =
        groupe("read", &Run::Lectures, "same read unloaded", &Run::LectureAVideP99, 3);
    state.counters["modification p99/append"] =
        groupe("modification", &Run::Modifications, "append + fdatasync", &Run::AjoutP99, 2);
    bench::Ligne("append + fdatasync at the load's pace, p99", serie([](const Run& r) { return r.AjoutAuRythmeP99; }),
                 1e3, "ms");
    bench::Ligne("  modification p99 / append at the load's pace", serie([](const Run& r) {
                   return r.AjoutAuRythmeP99 > 0 ? r.Modifications.P99 / r.AjoutAuRythmeP99 : 0;
                 }),
                 1, "x", {}, "%.2f");
    state.counters["notify p99/frames"] =
        groupe("notify all", &Run::Diffusion, "frames to the sockets", &Run::TramesP99, 2);
    bench::Ligne("clients late to send, p99", serie([](const Run& r) { return r.Retards.P99; }), 1e3, "ms");
    bench::Ligne("modification unloaded, p99", serie([](const Run& r) { return r.ModificationAVideP99; }), 1e3, "ms");
    bench::Ligne("resident, server and clients", serie([](const Run& r) { return r.Residents; }), 1e-6, "MB", {},
                 "%.1f");
    std::printf("  resident after the base opened, before the clients: %.1f MB\n", residentsBase / 1e6);
    std::printf("  notifications lost: %llu; answers differing from the unloaded ones: %llu\n",
                static_cast<unsigned long long>(perdues), static_cast<unsigned long long>(erreurs));
    if (perdues || erreurs) state.SkipWithError("notifications lost or wrong answers");
  }
}
BENCHMARK(BM_ChargeServeur)->Iterations(1)->Unit(benchmark::kMillisecond);

// Takes the program's own options out of the arguments.
bool LireOptions(int& argc, char** argv) {
  int garde = 1;
  for (int i = 1; i < argc; ++i) {
    uint32_t* cible = nullptr;
    const std::string a = argv[i];
    if (a == "--articles") cible = &GOptions.Articles;
    if (a == "--requetes") cible = &GOptions.Requetes;
    if (a == "--clients") cible = &GOptions.Clients;
    if (a == "--debit") cible = &GOptions.Debit;
    if (a == "--fils") cible = &GOptions.Fils;
    if (!cible) {
      argv[garde++] = argv[i];
      continue;
    }
    char* fin = nullptr;
    const unsigned long v = i + 1 < argc ? std::strtoul(argv[i + 1], &fin, 10) : 0;
    if (!fin || *fin != '\0' || v == 0 || v > 10'000'000) {
      std::fprintf(stderr, "%s wants a positive count\n", a.c_str());
      return false;
    }
    *cible = static_cast<uint32_t>(v);
    ++i;
  }
  argc = garde;
  return GOptions.Clients >= 2;
}

}  // namespace
}  // namespace bench_charge

int main(int argc, char** argv) {
  // Helper mode: the school's base of the folder, made and saved.
  if (argc == 4 && std::string(argv[1]) == "--preparer") {
    const std::string nom = std::string(argv[2]) + "/" + nv::NomFichierBaseServeur;
    bench_base_zyv::Base base(nom, bench::ChiffrementDeployeReproductible());
    bench_base_zyv::RemplirBase(base, nom, static_cast<uint32_t>(std::stoul(argv[3])));
    auto articles = [&](const char* ANomDonnee) {
      return static_cast<unsigned long long>(base.NetBase->NetXiParNomDonnee(ANomDonnee)->XiObj()->NombreArticles());
    };
    std::printf("base: %.1f MB, %llu articles (%llu sent letters, %llu sent SMS)\n",
                static_cast<double>(std::filesystem::file_size(nom)) / 1e6,
                static_cast<unsigned long long>(base.Lignes()), articles("LETTREENVOYEE"), articles("SMSENVOYE"));
    std::fflush(stdout);
    return 0;
  }
  if (!bench_charge::LireOptions(argc, argv)) return 2;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
