// The client side of the load benchmark (serveur_charge_bench.cpp): the sessions of many clients of
// one process logged in to a server on 127.0.0.1, sending a read or a modification without waiting for
// the answer (the bytes of one call through the client's proxy, recorded once), and plain Qt sockets
// that receive frames written to all of them at once (the notifications' baseline).
//
// Each session keeps its due requests in order, sends the next once the previous is answered, and
// counts the notifications it read (the server's CM_ENVOYER_OrdreReseau: one bundle per committed
// modification, in the order committed), dating the j-th by the wall clock; the last date over the
// sessions is the time all of them had it. An answer whose bytes differ from those of the same call
// unloaded is counted as an error.
//
// Ownership: the sessions and sockets are owned here. Threads: the thread of the Qt event loop, which
// runs the server too.
#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mesures_bench.h"
#include "net/services/support/services_essai.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "net/transport/sockets_qt.h"
#include "serveur/client_serveur.h"
#include "serveur/services_integres.h"
#include "serveur/support/serveur_essai.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

namespace bench_charge {

// The latencies (wall seconds) of a load, by kind, and its throughput.
struct Charge {
  std::vector<double> Lectures, Modifications;
  double Debit = 0;
  uint64_t Erreurs = 0;
};

class Clients {
 public:
  // ANombre sessions logged in for modification as the users "BANC1"... (password "banc1"...); the
  // bytes of the two calls recorded on the first one. Erreur says what failed.
  Clients(uint16_t APort, uint32_t ANombre, const std::string& ALecture, const std::string& AModification) {
    for (uint32_t i = 0; i < ANombre && Erreur.empty(); ++i) Ouvrir(APort, i);
    if (!Erreur.empty()) return;
    // The read recorded, then every session counting from here; the modification recorded last.
    FAppel[0] = Enregistrer(*FSessions[0], ALecture, FReponse[0]);
    for (auto& s : FSessions) {
      s->Client.Tcp().OublierOrdres();
      Session* session = s.get();
      if (session != FSessions[0].get()) Ecouter(*session);
    }
    FAppel[1] = Enregistrer(*FSessions[0], AModification, FReponse[1]);
    Ecouter(*FSessions[0]);
    if (FAppel[0].empty() || FAppel[1].empty()) Erreur = "a call could not be recorded";
    if (Erreur.empty() && !AttendreNotifications(1)) Erreur = "the first modification was not notified to all";
  }
  ~Clients() {
    for (auto& s : FSessions) {
      s->Client.Tcp().FSurOrdreRecu = nullptr;
      s->Interlocuteur.reset();
      s->Client.Deconnecter();
    }
  }
  Clients(const Clients&) = delete;
  Clients& operator=(const Clients&) = delete;

  // One call of session AClient alone; its wall latency.
  double Appeler(size_t AClient, bool AModification) {
    Session& s = *FSessions[AClient];
    Charge charge;
    FCharge = &charge;
    s.EnAttente.push_back({bench::TempsMur(), AModification});
    Envoyer(s);
    while (!s.EnAttente.empty() && s.Client.Tcp().Connecte()) nv::TournerBoucleQt(1);
    FCharge = nullptr;
    FErreurs += charge.Erreurs;
    const std::vector<double>& l = AModification ? charge.Modifications : charge.Lectures;
    return l.empty() ? 0 : l.front();
  }

  // ANombre requests at ADebit a second, session after session, one in ten a modification; bounded in
  // time by three times their due time plus 30 s.
  Charge Charger(uint32_t ANombre, uint32_t ADebit) {
    Charge charge;
    FCharge = &charge;
    FRepondues = 0;
    const double debut = bench::TempsMur() + 0.01;
    const double limite = debut + 3.0 * ANombre / ADebit + 30;
    uint32_t suivante = 0;
    double derniere = debut;
    for (double t = bench::TempsMur(); FRepondues < ANombre && t < limite; t = bench::TempsMur()) {
      for (double du = debut + static_cast<double>(suivante) / ADebit; suivante < ANombre && du <= t;
           du = debut + static_cast<double>(++suivante) / ADebit) {
        Session& s = *FSessions[suivante % FSessions.size()];
        s.EnAttente.push_back({du, suivante % 10 == 9});
        if (s.EnAttente.size() == 1) Envoyer(s);
      }
      const uint32_t avant = FRepondues;
      nv::TournerBoucleQt(1);
      if (FRepondues != avant) derniere = bench::TempsMur();
    }
    for (auto& s : FSessions) s->EnAttente.clear();
    FCharge = nullptr;
    charge.Debit = derniere > debut ? FRepondues / (derniere - debut) : 0;
    charge.Erreurs += FErreurs + (ANombre - FRepondues);
    FErreurs = 0;
    return charge;
  }

  // Turns the loop until every session has read ANombre notifications (30 s at most); whether it did.
  bool AttendreNotifications(size_t ANombre) {
    const double limite = bench::TempsMur() + 30;
    auto fait = [&] {
      return std::all_of(FSessions.begin(), FSessions.end(), [&](auto& s) { return s->Notifications >= ANombre; });
    };
    while (!fait() && bench::TempsMur() < limite) nv::TournerBoucleQt(1);
    return fait();
  }
  // The time the last session read notification AIndice (from 0).
  double DerniereReception(size_t AIndice) const { return AIndice < FDerniere.size() ? FDerniere[AIndice] : 0; }
  // The notifications missing against ACommises committed modifications, over every session.
  uint64_t Perdues(size_t ACommises) {
    AttendreNotifications(ACommises);
    uint64_t perdues = 0;
    for (auto& s : FSessions) perdues += ACommises > s->Notifications ? ACommises - s->Notifications : 0;
    return perdues;
  }
  uint64_t OctetsRecus(size_t AClient) { return FSessions[AClient]->Client.Tcp().OctetsRecus(); }

  std::string Erreur;

 private:
  struct Session {
    nv::TNvClientServeur Client;
    nv::IPtr<nv::TLienClient> Lien;
    nv::UniqueObjet<nv::TInterlocuteurClientUnique> Interlocuteur;
    std::string Capture, CaptureReponse;
    std::deque<std::pair<double, bool>> EnAttente;  // due time, modification
    size_t Notifications = 0;
  };

  void Ouvrir(uint16_t APort, uint32_t AIndice) {
    auto s = std::make_unique<Session>();
    std::string erreur;
    const std::string login = "BANC" + std::to_string(AIndice + 1);
    if (!s->Client.Connecter("127.0.0.1", APort, erreur)) {
      Erreur = login + ": connection: " + erreur;
      return;
    }
    if (const uint8_t r = s->Client.Identifier(login, "banc" + std::to_string(AIndice + 1)); r != nv::LoginOk)
      Erreur = login + ": identification " + std::to_string(r);
    else if (const uint8_t a = s->Client.Authentifier(); a != nv::LoginOk)
      Erreur = login + ": authentication " + std::to_string(a);
    else if (const nv::TypeReponseLogin l = s->Client.Loguer(nv::DemandeModif); l.Resultat != nv::LoginOk)
      Erreur = login + ": login " + std::to_string(l.Resultat);
    if (!Erreur.empty()) return;
    // The link records the bytes of each order and its answer's.
    Session* session = s.get();
    s->Lien = nv::IPtr<nv::TLienClient>(nv::Creer<nv::TLienClient>(
        [session](const nv::TypeInfosEchange&, const std::string& ANom, int32_t AAutorisations,
                  const std::string& ARequete, bool ASynchrone) -> std::string {
          session->Capture = nv::DonneesOrdreReseau(0, nv::GE_Unique, ANom, AAutorisations, ARequete);
          session->Client.Tcp().EnvoyerOrdre({0, nv::GE_Unique}, nv::CM_ENVOYER_OrdreReseau, session->Capture.data(),
                                             static_cast<uint32_t>(session->Capture.size()));
          nv::TypeOrdreServeur o;
          nv::TypeOrdreReseauLu lu;
          if (!ASynchrone || !session->Client.AttendreOrdre(nv::CM_REPONDRE_OrdreReseau, o) ||
              !nv::LireReponseOrdreReseauTcp(o.Donnees.data(), static_cast<uint32_t>(o.Donnees.size()), lu))
            return std::string();
          session->CaptureReponse = o.Donnees;
          return std::string(lu.Buffer);
        }));
    s->Interlocuteur.reset(
        nv::Creer<nv::TInterlocuteurClientUnique>(nv::IPtr<nv::ICommuniquantReseau>(s->Lien.get()), 0));
    try {
      nv::test::ServiceDuProgramme<nv::IServiceGestionProxies>(s->Interlocuteur.get())
          ->TableauProxies(nv::VisibiliteProduit);
    } catch (const std::exception& e) {
      Erreur = login + ": proxies: " + e.what();
      return;
    }
    FSessions.push_back(std::move(s));
  }

  // The bytes of the call Decomposer(ATexte) through the session's proxy; its answer's in AReponse.
  std::string Enregistrer(Session& ASession, const std::string& ATexte, std::string& AReponse) {
    std::string premier;
    uint32_t longueur = 0;
    try {
      nv::test::ServiceDuProgramme<nv::IServiceEssaiDerive>(ASession.Interlocuteur.get())
          ->Decomposer(ATexte, premier, longueur);
    } catch (const std::exception& e) {
      Erreur = std::string("call ") + ATexte + ": " + e.what();
      return std::string();
    }
    AReponse = ASession.CaptureReponse;
    return ASession.Capture;
  }

  // From now on the session's orders are read as they arrive (answers and notifications), the request
  // signals let go.
  void Ecouter(Session& ASession) {
    Session* s = &ASession;
    nv::TypeOrdreServeur garde;
    while (s->Client.Tcp().Prendre(nv::CM_ENVOYER_OrdreReseau, garde)) Notifiee(*s);
    s->Client.Tcp().FSurOrdreRecu = [this, s](const nv::TypeOrdreServeur& AOrdre) {
      if (AOrdre.Code == nv::CM_REPONDRE_OrdreReseau)
        Repondue(*s, AOrdre);
      else if (AOrdre.Code == nv::CM_ENVOYER_OrdreReseau)
        Notifiee(*s);
      nv::TypeOrdreServeur pris;
      s->Client.Tcp().Prendre(AOrdre.Code, pris);
    };
  }

  void Envoyer(Session& ASession) {
    const std::string& appel = FAppel[ASession.EnAttente.front().second ? 1 : 0];
    ASession.Client.Tcp().EnvoyerOrdre({0, nv::GE_Unique}, nv::CM_ENVOYER_OrdreReseau, appel.data(),
                                       static_cast<uint32_t>(appel.size()));
  }

  void Repondue(Session& ASession, const nv::TypeOrdreServeur& AOrdre) {
    if (ASession.EnAttente.empty() || !FCharge) {
      ++FErreurs;
      return;
    }
    const auto [du, modification] = ASession.EnAttente.front();
    ASession.EnAttente.pop_front();
    (modification ? FCharge->Modifications : FCharge->Lectures).push_back(bench::TempsMur() - du);
    if (AOrdre.Donnees != FReponse[modification ? 1 : 0]) ++FCharge->Erreurs;
    ++FRepondues;
    if (!ASession.EnAttente.empty()) Envoyer(ASession);
  }

  void Notifiee(Session& ASession) {
    const size_t j = ASession.Notifications++;
    if (FDerniere.size() <= j) FDerniere.resize(j + 1, 0);
    FDerniere[j] = std::max(FDerniere[j], bench::TempsMur());
  }

  std::vector<std::unique_ptr<Session>> FSessions;
  std::string FAppel[2], FReponse[2];  // read, modification
  Charge* FCharge = nullptr;
  uint32_t FRepondues = 0;
  uint64_t FErreurs = 0;
  std::vector<double> FDerniere;
};

// ANombre plain socket pairs on 127.0.0.1: the same bytes written to each server side, read on each
// client side.
class Diffusion {
 public:
  explicit Diffusion(uint32_t ANombre) {
    FServeur.listen(QHostAddress(QHostAddress::LocalHost), 0);
    QObject::connect(&FServeur, &QTcpServer::newConnection, &FServeur, [this] {
      while (QTcpSocket* cote = FServeur.nextPendingConnection()) FCotes.push_back(cote);
    });
    FLus.assign(ANombre, 0);
    for (uint32_t i = 0; i < ANombre; ++i) {
      auto* client = new QTcpSocket(&FServeur);
      QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, i] {
        FLus[i] += static_cast<size_t>(client->read(FTampon, sizeof FTampon));
        if (FLus[i] >= FAttendus && FFin[i] == 0) {
          FFin[i] = bench::TempsMur();
          ++FComplets;
        }
      });
      client->connectToHost(QHostAddress(QHostAddress::LocalHost), FServeur.serverPort());
    }
    for (int i = 0; i < 1000 && FCotes.size() < ANombre; ++i) nv::TournerBoucleQt(10);
  }
  // ANombre times, ATaille bytes written to every socket; the wall time until all have read them.
  std::vector<double> Ecrire(size_t ATaille, int ANombre) {
    const std::string trame(ATaille, 't');
    std::vector<double> temps;
    for (int n = 0; n < ANombre; ++n) {
      std::fill(FLus.begin(), FLus.end(), 0);
      FFin.assign(FLus.size(), 0);
      FComplets = 0;
      FAttendus = ATaille;
      const double debut = bench::TempsMur();
      for (QTcpSocket* cote : FCotes) cote->write(trame.data(), static_cast<qint64>(trame.size()));
      const double limite = debut + 10;
      while (FComplets < FCotes.size() && bench::TempsMur() < limite) nv::TournerBoucleQt(1);
      temps.push_back(*std::max_element(FFin.begin(), FFin.end()) - debut);
    }
    return temps;
  }

 private:
  QTcpServer FServeur;
  std::vector<QTcpSocket*> FCotes;  // children of the server
  std::vector<size_t> FLus;
  std::vector<double> FFin;
  size_t FAttendus = 0, FComplets = 0;
  char FTampon[64 * 1024];
};

}  // namespace bench_charge
