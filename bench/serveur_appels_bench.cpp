// Speed of small service calls over TCP on 127.0.0.1: a logged-in client (the command-line client's
// session) calls the published-base service of the server component 10,000 times, each call a network
// order out (frame, zlib, AES) and its answer back with the request's begin and end signals; against a
// bare Qt echo on the same loopback that moves, per call, as many bytes each way in one write each.
//
// BM_RapportServeurEcho runs both on one thread and one event loop (client and server of each side
// included; the server's listener writes its connections from a thread of its own), interleaved in
// slices timed on the process's CPU time, so that the writer's work counts with the component's (system
// time counts: the sockets' work is part of both), in three runs (bench/mesures_bench.h), and prints the
// microseconds of one call each way and the ratio "component / echo" (goal: at most 4) as minimum /
// median / maximum.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/chaines.h"
#include "kernel/comportements_reseau.h"
#include "kernel/identifiants_cryptes.h"
#include "mesures_bench.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/sockets_qt.h"
#include "serveur/client_serveur.h"
#include "serveur/composant_serveur.h"
#include "serveur/services_integres.h"
#include "serveur/support/serveur_essai.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace nv;
using bench::Serie;
using bench::TempsProcesseurDuProcessus;

constexpr int NbRuns = 3;
constexpr int NbTranches = 10;
constexpr int NbAppels = 10000;
// The blacklist's threshold of the server program.
constexpr uint32_t LimiteBlackListageBanc = 500;

// Credentials kept as their upper-cased text: the bench needs no secrecy, only the round trip.
class TChiffrementBanc : public TObjetInterfacable, public virtual IChiffrementIdentifiants {
  NV_CLASSE(TChiffrementBanc, TObjetInterfacable)
 public:
  TChiffrementBanc() : TObjetInterfacable(true) {}
  void ChaineVersLoginCrypte(TypeLoginCrypte& ALogin, const std::string& ATexte) override {
    Copier(MajusculesAscii(Rogner(ATexte)), ALogin.FValeurCryptee);
  }
  void ChaineVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) override {
    Copier(MajusculesAscii(ATexte), AMotDePasse.FValeurCryptee);
  }
  void ChaineBruteVersMotDePasseCrypte(TypeMotDePasseCrypte& AMotDePasse, const std::string& ATexte) override {
    Copier(ATexte, AMotDePasse.FValeurCryptee);
  }
  std::string MotDePasseCrypteVersChaine(const TypeMotDePasseCrypte& A) override { return Texte(A.FValeurCryptee); }
  std::string LoginCrypteVersChaine(const TypeLoginCrypte& A) override { return Texte(A.FValeurCryptee); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IChiffrementIdentifiants>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  template <size_t N>
  static void Copier(const std::string& ATexte, std::array<uint8_t, N>& AOctets) {
    AOctets.fill(0);
    std::copy_n(ATexte.begin(), std::min(ATexte.size(), N), AOctets.begin());
  }
  template <size_t N>
  static std::string Texte(const std::array<uint8_t, N>& AOctets) {
    std::string t;
    for (uint8_t o : AOctets) {
      if (o == 0) break;
      t += static_cast<char>(o);
    }
    return t;
  }
};

// One account, "BANC", of the standard kind.
class TUtilisateursBanc : public IUtilisateursServeur {
 public:
  TUtilisateursBanc() {
    FUtilisateur.Ident = 101;
    ChaineVersLoginCrypte(FUtilisateur.Login, "BANC");
    ChaineVersMotDePasseCrypte(FUtilisateur.MotDePasse, "banc");
  }
  std::vector<uint32_t> Numeros() override { return {1}; }
  bool TryGet(uint32_t ANumero, TypeUtilisateurServeur& A) override {
    if (ANumero != 1) return false;
    A = FUtilisateur;
    return true;
  }
  uint32_t NumeroInvite() override { return 0; }
  uint32_t NumeroSuperviseur() override { return 0; }
  uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) override {
    return LoginsCryptesEgaux(ALogin, FUtilisateur.Login) ? 1 : 0;
  }
  uint32_t IdentEnNumero(uint32_t AIdent) override { return AIdent == 101 ? 1 : 0; }
  bool GroupePourProfil(uint32_t ANumero, uint32_t AProfil, TypeGenreAutorisation& AGenre) override {
    AGenre = TypeGenreAutorisation::GA_Modif;
    return ANumero == 1 && AProfil == 0;
  }
  bool EstAdministrateurDuProfil(uint32_t, uint32_t) override { return false; }

 private:
  TypeUtilisateurServeur FUtilisateur;
};

// The component's side: a server and a logged-in client on 127.0.0.1.
class BancComposant {
 public:
  BancComposant() : FChiffrement(InstallerChiffrementIdentifiants(Creer<TChiffrementBanc>())) {
    FServeur.reset(Creer<TNvServeurDonnees>(FUtilisateurs));
    FServeur->Tcp().FPortLocal = "0";
    FServeur->Tcp().FAdresseLocal = "127.0.0.1";
    FServeur->Tcp().FDelaiArretImminentMs = 0;
    FServeur->BlackListage().FLimiteBlackListageIP = LimiteBlackListageBanc;
    FEcoute = std::make_unique<TEcouteTcpQt>(FServeur->Tcp());
    FListe.reset(Creer<TListeProxiesServicesInvocables>());
    CreerServicesIntegres([this](uint32_t AGenre) { return AGenre == 1 ? FListe.get() : nullptr; });
    std::string erreur;
    if (!FServeur->Activer() || !FClient.Connecter("127.0.0.1", FServeur->Tcp().GetPortNum(), erreur))
      Erreur = "connection: " + erreur;
    else if (const uint8_t r = FClient.Identifier("banc", "banc"); r != LoginOk)
      Erreur = "identification: " + std::to_string(r);
    else if (const uint8_t a = FClient.Authentifier(); a != LoginOk)
      Erreur = "authentication: " + std::to_string(a);
    else if (const TypeReponseLogin l = FClient.Loguer(DemandeModif); l.Resultat != LoginOk)
      Erreur = "login: " + std::to_string(l.Resultat);
    Pret = Erreur.empty();
    // The request signals are read and let go.
    FClient.Tcp().FSurOrdreRecu = [this](const TypeOrdreServeur& AOrdre) {
      TypeOrdreServeur signal;
      if (AOrdre.Code == CM_SIGNALER_DEBUT_REQUETE || AOrdre.Code == CM_SIGNALER_FIN_REQUETE)
        FClient.Tcp().Prendre(AOrdre.Code, signal);
    };
    FLien = FClient.Lien();
    FInterlocuteur.reset(Creer<TInterlocuteurClientUnique>(IPtr<ICommuniquantReseau>(FLien.get()), 0));
    IPtr<TProxyAutoServiceInvocable> proxy = NouveauProxyAuto<IServiceBasePubliee>();
    proxy->SetInvocateur(IPtr<IInvocateurService>(
        Creer<TInvocateurReseau>(FInterlocuteur.get(), TListeProxiesExecutable::IdentifiantExecutable)));
    FService = As<IServiceBasePubliee>(proxy.get());
  }
  ~BancComposant() {
    FService = nullptr;
    FInterlocuteur.reset();
    FClient.Deconnecter();
    LibererServicesIntegres();
    FServeur->Desactiver();
    FEcoute.reset();
    FServeur.reset();
    InstallerChiffrementIdentifiants(FChiffrement.get());
  }
  bool Appel() { return FService->IdentifiantReseauBasePubliee(1) == FListe->GetIdentifiantReseau(); }

  IPtr<IChiffrementIdentifiants> FChiffrement;
  TUtilisateursBanc FUtilisateurs;
  UniqueObjet<TNvServeurDonnees> FServeur;
  std::unique_ptr<TEcouteTcpQt> FEcoute;
  UniqueObjet<TListeProxiesServicesInvocables> FListe;
  TNvClientServeur FClient;
  IPtr<TLienClient> FLien;
  UniqueObjet<TInterlocuteurClientUnique> FInterlocuteur;
  IPtr<IServiceBasePubliee> FService;
  bool Pret = false;
  std::string Erreur;
};

// The echo's side: a request of ARequete bytes out, ARetour bytes back, one write each way.
class BancEcho {
 public:
  BancEcho(size_t ARequete, size_t ARetour) : FRequete(ARequete, 'r'), FRetour(ARetour, 'a') {
    FServeur.listen(QHostAddress(QHostAddress::LocalHost), 0);
    QObject::connect(&FServeur, &QTcpServer::newConnection, &FServeur, [this] {
      FCote = FServeur.nextPendingConnection();
      QObject::connect(FCote, &QTcpSocket::readyRead, FCote, [this] {
        FLuServeur += static_cast<size_t>(FCote->read(FTampon, sizeof FTampon));
        while (FLuServeur >= FRequete.size()) {
          FLuServeur -= FRequete.size();
          FCote->write(FRetour.data(), static_cast<qint64>(FRetour.size()));
        }
      });
    });
    QObject::connect(&FClient, &QTcpSocket::readyRead, &FClient,
                     [this] { FLuClient += static_cast<size_t>(FClient.read(FTampon, sizeof FTampon)); });
    FClient.connectToHost(QHostAddress(QHostAddress::LocalHost), FServeur.serverPort());
    for (int i = 0; i < 500 && !(FClient.state() == QAbstractSocket::ConnectedState && FCote); ++i) TournerBoucleQt(10);
  }
  bool Appel() {
    FLuClient = 0;
    FClient.write(FRequete.data(), static_cast<qint64>(FRequete.size()));
    while (FLuClient < FRetour.size())
      if (FClient.state() != QAbstractSocket::ConnectedState)
        return false;
      else
        TournerBoucleQt(20);
    return true;
  }

 private:
  std::string FRequete, FRetour;
  QTcpServer FServeur;
  QTcpSocket FClient;
  QTcpSocket* FCote = nullptr;
  size_t FLuServeur = 0, FLuClient = 0;
  char FTampon[64 * 1024];
};

void BM_RapportServeurEcho(benchmark::State& state) {
  bench::GarderLaMemoire();
  nv::test::AssurerApplicationQt("serveur_appels_bench");
  BancComposant composant;
  if (!composant.Pret) {
    state.SkipWithError(("the client could not log in, " + composant.Erreur).c_str());
    return;
  }
  // The bytes of one call each way, measured on warm calls.
  constexpr int Echauffement = 200;
  const uint64_t emis = composant.FClient.Tcp().OctetsEmis(), recus = composant.FClient.Tcp().OctetsRecus();
  for (int i = 0; i < Echauffement; ++i)
    if (!composant.Appel()) state.SkipWithError("a warm-up call failed");
  // The trailing end-of-request signal of the last call.
  composant.FClient.Attendre([] { return false; });
  const size_t requete = (composant.FClient.Tcp().OctetsEmis() - emis) / Echauffement;
  const size_t retour = (composant.FClient.Tcp().OctetsRecus() - recus) / Echauffement;
  BancEcho echo(requete, retour);
  const int parTranche = NbAppels / NbTranches;
  for (auto _ : state) {
    Serie composantSerie, echoSerie, rapports;
    for (int run = 0; run < NbRuns; ++run) {
      double c = 0, e = 0;
      for (int tranche = 0; tranche < NbTranches; ++tranche) {
        double debut = TempsProcesseurDuProcessus();
        for (int i = 0; i < parTranche; ++i)
          if (!composant.Appel()) state.SkipWithError("a call failed");
        c += TempsProcesseurDuProcessus() - debut;
        debut = TempsProcesseurDuProcessus();
        for (int i = 0; i < parTranche; ++i)
          if (!echo.Appel()) state.SkipWithError("the echo stopped");
        e += TempsProcesseurDuProcessus() - debut;
      }
      composantSerie.Ajouter(c / NbAppels);
      echoSerie.Ajouter(e / NbAppels);
      rapports.Ajouter(c / e);
    }
    std::printf("%d service calls over 127.0.0.1, %zu bytes out and %zu back per call, %d runs (min / median / max)\n",
                NbAppels, requete, retour, NbRuns);
    bench::Ligne("component: order, AES frames, signals, service", composantSerie, 1e6, "us");
    bench::Ligne("Qt echo of the same bytes", echoSerie, 1e6, "us");
    bench::Ligne("component / echo", rapports, 1, "", bench::Objectif(rapports, 4));
    state.counters["component/echo"] = rapports.Mediane();
  }
}
BENCHMARK(BM_RapportServeurEcho)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
