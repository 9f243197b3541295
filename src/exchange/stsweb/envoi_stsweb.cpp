// The sending of an STS-Web export file to the national synchronisation service (envoi_stsweb.h).
#include "exchange/stsweb/envoi_stsweb.h"

#include <QByteArray>
#include <cstdlib>
#include <optional>
#include <thread>
#include <utility>

#include "core/empreintes.h"
#include "core/objet.h"
#include "core/objet_interfacable.h"

namespace nv {

using enum TypeStatutTacheSynchro;

namespace {

// Sends an export file with a PUT request, then polls the task it created with GET requests until
// the service reports success or a step fails. EnvoyerDonneesSTSWEB leads the exchange: answers
// update the status, task identifier and errors in AEtat, and a report of each step is added to
// its memo. The host and authorities are read from the exchange settings first, then from the
// environment. One wait object serves both requests and pauses, and CreerAttenteSurPatience builds
// one that also heeds the interrupt of a progress display.
std::string Parametre(const char* ANom, const char* AVariable) {
  if (std::optional<std::string> valeur = LireParametreEchange(std::string("echanges.stsweb.") + ANom)) return *valeur;
  const char* valeur = std::getenv(AVariable);
  return valeur ? std::string(valeur) : std::string();
}

// The memo's lines of one report (its lines are separated by "\r\n").
void AjouterAuMemo(std::vector<std::string>& AMemo, const std::string& ATexte) {
  // "a\r\nb" gives the lines "a" and "b". A text without a separator gives one line, and an empty
  // text gives one empty line.
  size_t debut = 0;
  for (;;) {
    const size_t fin = ATexte.find("\r\n", debut);
    AMemo.push_back(ATexte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
}

// The pause between two polls, the wait object's step run all along (its interrupt ends the pause).
void Patienter(std::chrono::milliseconds ADuree, IAttenteRetourAsynchrone& AAttente) {
  // The steady clock keeps the length of the pause independent of changes to the system time. A
  // zero duration returns without running a step.
  const auto fin = std::chrono::steady_clock::now() + ADuree;
  while (std::chrono::steady_clock::now() < fin) {
    // The step's result is ignored, so only an exception can cut the pause short.
    AAttente.Etape();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

// The task's identifier comes from the service: it goes into the path percent-encoded, never as a path.
std::string CheminTache(const std::string& AIDTache) {
  // An identifier "a/b" becomes "a%2Fb" and so remains a single path segment.
  return CheminTacheSTSWEB + QByteArray::fromStdString(AIDTache).toPercentEncoding().toStdString();
}

// Wraps another wait object and adds the progress display as a source of interrupts; the waiting
// itself is left to the wrapped object.
class TAttenteSurPatience : public TObjetInterfacable, public virtual IAttenteRetourAsynchrone {
  NV_CLASSE(TAttenteSurPatience, TObjetInterfacable)
 public:
  TAttenteSurPatience(IProgression& APatience, IPtr<IAttenteRetourAsynchrone> AAttente)
      : TObjetInterfacable(true), FPatience(&APatience), FAttente(std::move(AAttente)) {}
  int32_t Etape() override {
    // The display is tested before the wrapped step runs, so an interrupt is already passed on
    // when that step executes.
    if (FPatience->Interruption()) FAttente->Interrompre();
    return FAttente->Etape();
  }
  void Reveiller() override { FAttente->Reveiller(); }
  void Interrompre() override { FAttente->Interrompre(); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IAttenteRetourAsynchrone>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  IPtr<IProgression> FPatience;
  IPtr<IAttenteRetourAsynchrone> FAttente;
};

}  // namespace

IPtr<IAttenteRetourAsynchrone> CreerAttenteSurPatience(IProgression& APatience,
                                                       IPtr<IAttenteRetourAsynchrone> AAttente) {
  return IPtr<IAttenteRetourAsynchrone>(
      static_cast<IAttenteRetourAsynchrone*>(Creer<TAttenteSurPatience>(APatience, std::move(AAttente))));
}

// A value found in neither place stays empty. An empty host makes the sending fail before any
// request; Pause is not set here and keeps the structure's own value.
TypeParametresEnvoiSTSWEB ParametresEnvoiSTSWEBInstalles() {
  TypeParametresEnvoiSTSWEB p;
  p.Hote = Parametre("hote", "NV_ECHANGES_STSWEB_HOTE");
  p.Autorites = Parametre("autorites", "NV_ECHANGES_STSWEB_AUTORITES");
  return p;
}

// Returns true only once the status is ST_REUSSI. On false, AEtat holds the last status, the
// errors and the memo. AInformation may be empty.
bool EnvoyerDonneesSTSWEB(const std::string& AFichier, const TypeParametresEnvoiSTSWEB& AParametres,
                          IAttenteRetourAsynchrone& AAttente, TypeEtatEnvoiSTSWEB& AEtat,
                          const std::function<void(const std::string&)>& AInformation) {
  const auto informer = [&](const char* ATexte) {
    if (AInformation) AInformation(ATexte);
  };
  int32_t rapportees = 0;
  informer(MsgInfoEnvoiDonnees);
  // Optional, because the client is built inside the try block yet must live on for the requests
  // after it.
  std::optional<TClientHTTPS> client;
  try {
    // Thrown to reach the handler just below, so a missing host is reported in the same way as a
    // client that cannot be set up.
    if (AParametres.Hote.empty()) throw EErreurHTTPS(MsgHoteSynchroManquant, 0, 0);
    client.emplace("https://" + AParametres.Hote + "/");
    client->DefinirAutorites(AParametres.Autorites);
    client->DefinirTailleMaximale(TailleMaximaleReponseSynchro);
  } catch (const EErreurHTTPS& e) {
    AEtat.Statut = ST_ERREUR;
    AEtat.Erreurs.AjouterErreur(std::string(), TypeErreurTacheSynchro::ETS_AUCUN, MsgErreurExecutionRequete,
                                e.Message());
    AEtat.Memo.emplace_back();
    AEtat.Memo.emplace_back(" Envoie des données : ");
    AjouterAuMemo(AEtat.Memo, TUtilitaireSynchroSconet::StrInfos(AEtat.Statut, AEtat.Erreurs, rapportees));
    return false;
  }
  TypeReponseHTTPS reponse;
  bool ok = TUtilitaireSynchroSconet::ExecuterRequete(*client, "PUT", CheminEnvoiSTSWEB, AFichier, EnteteEnvoiSTSWEB,
                                                      &AAttente, AEtat.Statut, AEtat.Erreurs, reponse);
  if (ok) {
    TUtilitaireSynchroSconet::GetInformationsStream(reponse.Corps, AEtat.IDTache, AEtat.Statut, AEtat.Erreurs);
    // A completed request is not enough: the status read from the answer must be one of these
    // three. ST_AUCUN is refused here, whereas the polling below accepts it and goes on.
    ok = AEtat.Statut == ST_EN_ATTENTE || AEtat.Statut == ST_EN_COURS || AEtat.Statut == ST_REUSSI;
  }
  AEtat.Memo.emplace_back();
  AEtat.Memo.emplace_back(" Envoie des données : ");
  AjouterAuMemo(AEtat.Memo, TUtilitaireSynchroSconet::StrInfos(AEtat.Statut, AEtat.Erreurs, rapportees));

  informer(MsgInfoAttenteTraitement);
  // If the PUT answer gives ST_EN_ATTENTE and the polls then give ST_EN_COURS and ST_REUSSI, the
  // loop runs twice. An immediate ST_REUSSI needs no poll.
  while (ok && AEtat.Statut != ST_REUSSI) {
    try {
      Patienter(AParametres.Pause, AAttente);
    } catch (const std::exception& e) {
      // The operator's interrupt during the pause ends the polling as a failed request would.
      AEtat.Erreurs.AjouterErreur(std::string(), TypeErreurTacheSynchro::ETS_AUCUN, MsgErreurExecutionRequete,
                                  e.what());
      // Clearing ok instead of returning skips the request but still lets the end of the loop
      // write the interrupt to the memo.
      ok = false;
    }
    if (ok) {
      ok = TUtilitaireSynchroSconet::ExecuterRequete(*client, "GET", CheminTache(AEtat.IDTache), std::string(),
                                                     std::string(), &AAttente, AEtat.Statut, AEtat.Erreurs, reponse);
      if (ok) {
        TUtilitaireSynchroSconet::GetInformationsStream(reponse.Corps, AEtat.IDTache, AEtat.Statut, AEtat.Erreurs);
        // Any other status ends the polling as a failure, even though the request itself
        // succeeded.
        ok = AEtat.Statut == ST_AUCUN || AEtat.Statut == ST_EN_ATTENTE || AEtat.Statut == ST_EN_COURS ||
             AEtat.Statut == ST_REUSSI;
      }
    }
    // Written on every round, failed ones included, so the memo also shows the round that ended
    // the exchange.
    AEtat.Memo.emplace_back();
    AEtat.Memo.emplace_back(" Interrogation état (tâche : " + AEtat.IDTache + " )");
    AjouterAuMemo(AEtat.Memo, TUtilitaireSynchroSconet::StrInfos(AEtat.Statut, AEtat.Erreurs, rapportees));
  }
  return ok;
}

}  // namespace nv
