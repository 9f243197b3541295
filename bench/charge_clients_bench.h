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
// The clients turn on threads of their own (`Fils`), as clients on machines of their own would: once
// logged in on the server's thread, each session's connection is handed to a client thread, which from
// then on reads its answers and notifications and sends its requests; the plain sockets' reading ends
// likewise. The server's thread meanwhile turns its loop, doing the server's work alone.
//
// Ownership: the threads, sessions and sockets are owned here. Threads: the server's (the Qt event
// loop's), which makes and frees everything; each session's and reading socket's state is touched by
// its client thread only between the hand-over and the hand-back, and read by the server's thread
// through tasks that run on that client thread (`Fils::Executer`).
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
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

#include <QCoreApplication>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace bench_charge {

// The client threads, each turning its own event loop.
class Fils {
 public:
  explicit Fils(size_t ANombre) {
    for (size_t i = 0; i < std::max<size_t>(ANombre, 1); ++i) {
      auto fil = std::make_unique<QThread>();
      fil->start();
      auto contexte = std::make_unique<QObject>();
      contexte->moveToThread(fil.get());
      FFils.push_back(std::move(fil));
      FContextes.push_back(std::move(contexte));
    }
  }
  ~Fils() {
    for (auto& f : FFils) f->quit();
    for (auto& f : FFils) f->wait();
  }
  Fils(const Fils&) = delete;
  Fils& operator=(const Fils&) = delete;

  size_t Nombre() const { return FFils.size(); }
  QThread* Fil(size_t AIndice) const { return FFils[AIndice].get(); }
  // ATache(k) on each client thread k of AIndices at once, this thread's loop turning until all have
  // run it; a task's exception is thrown again here.
  void Executer(const std::vector<size_t>& AIndices, const std::function<void(size_t)>& ATache) {
    std::atomic<size_t> restants{AIndices.size()};
    std::vector<std::exception_ptr> erreurs(AIndices.size());
    for (size_t j = 0; j < AIndices.size(); ++j)
      QMetaObject::invokeMethod(
          FContextes[AIndices[j]].get(),
          [&, j] {
            try {
              ATache(AIndices[j]);
            } catch (...) {
              erreurs[j] = std::current_exception();
            }
            restants.fetch_sub(1, std::memory_order_acq_rel);
          },
          Qt::QueuedConnection);
    while (restants.load(std::memory_order_acquire) != 0) nv::TournerBoucleQt(1);
    for (auto& e : erreurs)
      if (e) std::rethrow_exception(e);
  }
  void ExecuterPartout(const std::function<void(size_t)>& ATache) {
    std::vector<size_t> tous(FFils.size());
    for (size_t k = 0; k < tous.size(); ++k) tous[k] = k;
    Executer(tous, ATache);
  }

 private:
  std::vector<std::unique_ptr<QThread>> FFils;
  std::vector<std::unique_ptr<QObject>> FContextes;  // one living on each thread, to post tasks to
};

// The latencies (wall seconds) of a load, by kind, and its throughput: the answers received over the
// time from its start to the last of them.
struct Charge {
  std::vector<double> Lectures, Modifications;
  std::vector<double> Retards;  // of each request sent as it fell due: how late its client thread sent it
  uint32_t Repondues = 0;
  double Duree = 0;
  uint64_t Erreurs = 0;
  double Debit() const { return Duree > 0 ? Repondues / Duree : 0; }
};

class Clients {
 public:
  // ANombre sessions logged in for modification as the users "BANC1"... (password "banc1"...); the
  // bytes of the two calls recorded on the first one; then session i handed to client thread i modulo
  // their count. Erreur says what failed.
  Clients(Fils& AFils, uint16_t APort, uint32_t ANombre, const std::string& ALecture, const std::string& AModification)
      : FFils(AFils), FEtats(AFils.Nombre()) {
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
    if (FAppel[0].empty() || FAppel[1].empty()) {
      Erreur = "a call could not be recorded";
      return;
    }
    for (size_t i = 0; i < FSessions.size(); ++i) {
      FSessions[i]->Fil = i % FFils.Nombre();
      if (!nv::DeplacerConnexionClientQt(FSessions[i]->Client.Tcp(), FFils.Fil(FSessions[i]->Fil))) {
        Erreur = "a session's connection could not be handed to its thread";
        return;
      }
      FSessions[i]->SurSonFil = true;
    }
    if (!AttendreNotifications(1)) Erreur = "the first modification was not notified to all";
  }
  ~Clients() {
    // Each connection back on this thread before the sessions go.
    QThread* ici = QThread::currentThread();
    FFils.ExecuterPartout([&](size_t AFil) {
      for (auto& s : FSessions)
        if (s->SurSonFil && s->Fil == AFil) {
          s->Client.Tcp().FSurOrdreRecu = nullptr;
          nv::DeplacerConnexionClientQt(s->Client.Tcp(), ici);
        }
    });
    for (auto& s : FSessions) {
      s->Client.Tcp().FSurOrdreRecu = nullptr;
      s->Interlocuteur.reset();
      s->Client.Deconnecter();
    }
  }
  Clients(const Clients&) = delete;
  Clients& operator=(const Clients&) = delete;

  // One call of session AClient alone, on its thread; its wall latency.
  double Appeler(size_t AClient, bool AModification) {
    Session& s = *FSessions[AClient];
    double latence = 0;
    FFils.Executer({s.Fil}, [&](size_t AFil) {
      Etat& e = FEtats[AFil];
      e.Mesures = {};
      e.EnCharge = true;
      s.EnAttente.push_back({bench::TempsMur(), AModification});
      Envoyer(s);
      while (!s.EnAttente.empty() && s.Client.Tcp().Connecte()) nv::TournerBoucleQt(1);
      e.EnCharge = false;
      e.Erreurs += e.Mesures.Erreurs;
      const std::vector<double>& l = AModification ? e.Mesures.Modifications : e.Mesures.Lectures;
      latence = l.empty() ? 0 : l.front();
    });
    return latence;
  }

  // ANombre requests at ADebit a second, session after session, one in ten a modification; bounded in
  // time by three times their due time plus 30 s. Each client thread sends the requests of its own
  // sessions, all against the same clock. A request sent as it falls due counts from its sending, as
  // the unloaded call does: the client thread sees it due only between two turns of its loop (a wait
  // of up to a millisecond when nothing comes), which a client on a machine of its own would not add,
  // and that lateness is counted apart; one that waits behind its session's request in flight counts
  // from its due time, so that a late answer delays the next ones in the figures too.
  Charge Charger(uint32_t ANombre, uint32_t ADebit) {
    const double debut = bench::TempsMur() + 0.01;
    const double limite = debut + 3.0 * ANombre / ADebit + 30;
    const size_t sessions = FSessions.size();
    FFils.ExecuterPartout([&](size_t AFil) {
      Etat& e = FEtats[AFil];
      e.Mesures = {};
      e.EnCharge = true;
      e.Repondues = 0;
      e.DerniereReponse = debut;
      uint32_t attendues = 0;
      for (uint32_t i = 0; i < ANombre; ++i) attendues += FSessions[i % sessions]->Fil == AFil;
      uint32_t suivante = 0;
      for (double t = bench::TempsMur(); e.Repondues < attendues && t < limite; t = bench::TempsMur()) {
        for (double du = debut + static_cast<double>(suivante) / ADebit; suivante < ANombre && du <= t;
             du = debut + static_cast<double>(++suivante) / ADebit) {
          Session& s = *FSessions[suivante % sessions];
          if (s.Fil != AFil) continue;
          s.EnAttente.push_back({du, suivante % 10 == 9});
          if (s.EnAttente.size() == 1) {
            const double envoi = bench::TempsMur();
            e.Mesures.Retards.push_back(envoi - du);
            s.EnAttente.back().first = envoi;
            Envoyer(s);
          }
        }
        const uint32_t avant = e.Repondues;
        nv::TournerBoucleQt(1);
        if (e.Repondues != avant) e.DerniereReponse = bench::TempsMur();
      }
      for (auto& s : FSessions)
        if (s->Fil == AFil) s->EnAttente.clear();
      e.EnCharge = false;
      e.Mesures.Erreurs += e.Erreurs + (attendues - e.Repondues);
      e.Erreurs = 0;
    });
    Charge charge;
    double derniere = debut;
    for (Etat& e : FEtats) {
      charge.Lectures.insert(charge.Lectures.end(), e.Mesures.Lectures.begin(), e.Mesures.Lectures.end());
      charge.Modifications.insert(charge.Modifications.end(), e.Mesures.Modifications.begin(),
                                  e.Mesures.Modifications.end());
      charge.Retards.insert(charge.Retards.end(), e.Mesures.Retards.begin(), e.Mesures.Retards.end());
      charge.Erreurs += e.Mesures.Erreurs;
      charge.Repondues += e.Repondues;
      derniere = std::max(derniere, e.DerniereReponse);
    }
    charge.Duree = derniere - debut;
    return charge;
  }

  // Turns the loops until every session has read ANombre notifications (30 s at most); whether it did.
  bool AttendreNotifications(size_t ANombre) {
    const double limite = bench::TempsMur() + 30;
    std::vector<char> faits(FFils.Nombre(), 0);
    FFils.ExecuterPartout([&](size_t AFil) {
      auto fait = [&] {
        return std::all_of(FSessions.begin(), FSessions.end(),
                           [&](auto& s) { return s->Fil != AFil || s->Notifications >= ANombre; });
      };
      while (!fait() && bench::TempsMur() < limite) nv::TournerBoucleQt(1);
      faits[AFil] = fait();
    });
    return std::all_of(faits.begin(), faits.end(), [](char f) { return f != 0; });
  }
  // For each notification from APremiere to ADerniere (excluded), the time the last session read it:
  // once every session has read them.
  std::vector<double> DernieresReceptions(size_t APremiere, size_t ADerniere) {
    AttendreNotifications(ADerniere);
    std::vector<double> dates(ADerniere > APremiere ? ADerniere - APremiere : 0, 0);
    std::vector<std::vector<double>> parFil(FFils.Nombre());
    FFils.ExecuterPartout([&](size_t AFil) { parFil[AFil] = FEtats[AFil].Derniere; });
    for (const auto& d : parFil)
      for (size_t j = APremiere; j < ADerniere && j < d.size(); ++j)
        dates[j - APremiere] = std::max(dates[j - APremiere], d[j]);
    return dates;
  }
  // The notifications missing against ACommises committed modifications, over every session.
  uint64_t Perdues(size_t ACommises) {
    AttendreNotifications(ACommises);
    std::vector<uint64_t> parFil(FFils.Nombre(), 0);
    FFils.ExecuterPartout([&](size_t AFil) {
      for (auto& s : FSessions)
        if (s->Fil == AFil && ACommises > s->Notifications) parFil[AFil] += ACommises - s->Notifications;
    });
    uint64_t perdues = 0;
    for (uint64_t p : parFil) perdues += p;
    return perdues;
  }
  uint64_t OctetsRecus(size_t AClient) {
    Session& s = *FSessions[AClient];
    uint64_t octets = 0;
    FFils.Executer({s.Fil}, [&](size_t) { octets = s.Client.Tcp().OctetsRecus(); });
    return octets;
  }

  std::string Erreur;

 private:
  struct Session {
    nv::TNvClientServeur Client;
    nv::IPtr<nv::TLienClient> Lien;
    nv::UniqueObjet<nv::TInterlocuteurClientUnique> Interlocuteur;
    std::string Capture, CaptureReponse;
    // The time each request counts from (its due time, or its sending when sent as it fell due), and
    // whether it modifies.
    std::deque<std::pair<double, bool>> EnAttente;
    size_t Notifications = 0;
    size_t Fil = 0;          // the client thread that has the connection once handed over
    bool SurSonFil = false;  // handed over
  };
  // What the sessions of one client thread count, touched by that thread only.
  struct Etat {
    Charge Mesures;
    bool EnCharge = false;  // answers are expected
    uint32_t Repondues = 0;
    uint64_t Erreurs = 0;
    double DerniereReponse = 0;
    std::vector<double> Derniere;  // per notification, the time the thread's last session read it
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
    Etat& e = FEtats[ASession.Fil];
    if (ASession.EnAttente.empty() || !e.EnCharge) {
      ++e.Erreurs;
      return;
    }
    const auto [du, modification] = ASession.EnAttente.front();
    ASession.EnAttente.pop_front();
    (modification ? e.Mesures.Modifications : e.Mesures.Lectures).push_back(bench::TempsMur() - du);
    if (AOrdre.Donnees != FReponse[modification ? 1 : 0]) ++e.Mesures.Erreurs;
    ++e.Repondues;
    if (!ASession.EnAttente.empty()) Envoyer(ASession);
  }

  void Notifiee(Session& ASession) {
    std::vector<double>& derniere = FEtats[ASession.Fil].Derniere;
    const size_t j = ASession.Notifications++;
    if (derniere.size() <= j) derniere.resize(j + 1, 0);
    derniere[j] = std::max(derniere[j], bench::TempsMur());
  }

  Fils& FFils;
  std::vector<std::unique_ptr<Session>> FSessions;
  std::string FAppel[2], FReponse[2];  // read, modification
  std::vector<Etat> FEtats;            // per client thread
};

// ANombre plain socket pairs on 127.0.0.1: the same bytes written to each server side on this thread,
// read on each client side by the client thread i modulo their count.
class Diffusion {
 public:
  Diffusion(Fils& AFils, uint32_t ANombre) : FFils(AFils), FLus(ANombre, 0), FFin(ANombre, 0) {
    FServeur.listen(QHostAddress(QHostAddress::LocalHost), 0);
    QObject::connect(&FServeur, &QTcpServer::newConnection, &FServeur, [this] {
      while (QTcpSocket* cote = FServeur.nextPendingConnection()) FCotes.push_back(cote);
    });
    for (uint32_t i = 0; i < ANombre; ++i) {
      auto* client = new QTcpSocket();
      FLecteurs.push_back(client);
      QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, i] {
        thread_local char tampon[64 * 1024];
        FLus[i] += static_cast<size_t>(client->read(tampon, sizeof tampon));
        if (FLus[i] >= FAttendus.load(std::memory_order_relaxed) && FFin[i] == 0) {
          FFin[i] = bench::TempsMur();
          FComplets.fetch_add(1, std::memory_order_release);
        }
      });
      client->connectToHost(QHostAddress(QHostAddress::LocalHost), FServeur.serverPort());
    }
    for (int i = 0; i < 1000 && FCotes.size() < ANombre; ++i) nv::TournerBoucleQt(10);
    for (uint32_t i = 0; i < ANombre; ++i) FLecteurs[i]->moveToThread(FFils.Fil(i % FFils.Nombre()));
  }
  ~Diffusion() {
    // The reading ends back on this thread, then freed with the server's sides.
    QThread* ici = QThread::currentThread();
    FFils.ExecuterPartout([&](size_t AFil) {
      for (size_t i = AFil; i < FLecteurs.size(); i += FFils.Nombre()) FLecteurs[i]->moveToThread(ici);
    });
    for (QTcpSocket* l : FLecteurs) delete l;
  }
  Diffusion(const Diffusion&) = delete;
  Diffusion& operator=(const Diffusion&) = delete;

  // ANombre times, ATaille bytes written to every socket; the wall time until all have read them.
  std::vector<double> Ecrire(size_t ATaille, int ANombre) {
    const std::string trame(ATaille, 't');
    std::vector<double> temps;
    for (int n = 0; n < ANombre; ++n) {
      // Every reading end has read the last frame whole: none reads meanwhile.
      std::fill(FLus.begin(), FLus.end(), 0);
      std::fill(FFin.begin(), FFin.end(), 0);
      FComplets.store(0);
      FAttendus.store(ATaille);
      const double debut = bench::TempsMur();
      for (QTcpSocket* cote : FCotes) cote->write(trame.data(), static_cast<qint64>(trame.size()));
      const double limite = debut + 10;
      while (FComplets.load(std::memory_order_acquire) < FCotes.size() && bench::TempsMur() < limite)
        nv::TournerBoucleQt(1);
      temps.push_back(*std::max_element(FFin.begin(), FFin.end()) - debut);
    }
    return temps;
  }

 private:
  Fils& FFils;
  QTcpServer FServeur;
  std::vector<QTcpSocket*> FCotes;     // children of the server
  std::vector<QTcpSocket*> FLecteurs;  // the reading ends, owned here
  std::vector<size_t> FLus;            // each written by its reading end's thread
  std::vector<double> FFin;
  std::atomic<size_t> FAttendus{0}, FComplets{0};
};

}  // namespace bench_charge
