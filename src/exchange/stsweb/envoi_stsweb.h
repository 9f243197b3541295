// The sending of an STS-Web export file to the national synchronisation service: one PUT of the file's
// bytes on "/netsync/edt_sts", then GETs of the task it answers on "/netsync/tache/<id>" until the service
// reports success, a state outside the accepted ones, or a request fails; after each exchange the report
// of the state and of the errors not yet reported goes to the memo, so that every error is shown once.
// The polling never gives up by itself: only the wait object's interrupt (the operator's, or the headless
// form's total wait) ends it, as a failed request.
//
// The host is a setting without a value of its own ("echanges.stsweb.hote", else NV_ECHANGES_STSWEB_HOTE);
// the server's certificate and host name are always checked, against the system's authorities and those
// of a PEM file ("echanges.stsweb.autorites", else NV_ECHANGES_STSWEB_AUTORITES).
//
// Threads: the main thread (the client waits in a local event loop).
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "exchange/stsweb/synchro_sconet.h"
#include "kernel/progression.h"

namespace nv {

inline constexpr const char* CheminEnvoiSTSWEB = "/netsync/edt_sts";
inline constexpr const char* CheminTacheSTSWEB = "/netsync/tache/";
inline constexpr const char* EnteteEnvoiSTSWEB = "Content-Type: application/xml; charset=\"iso-8859-15\"";
inline constexpr const char* MsgInfoEnvoiDonnees = "Envoie des données";
inline constexpr const char* MsgInfoAttenteTraitement = "Attente de traitement des données par STSWEB";
inline constexpr const char* MsgHoteSynchroManquant =
    "L'adresse du service de synchronisation STSWEB n'est pas définie (réglage echanges.stsweb.hote)";

struct TypeParametresEnvoiSTSWEB {
  std::string Hote;       // host name, or host:port
  std::string Autorites;  // PEM file of authorities added to the system's; empty for none
  std::chrono::milliseconds Pause{2500};
};

// The settings installed (empty values where none is set).
TypeParametresEnvoiSTSWEB ParametresEnvoiSTSWEBInstalles();

struct TypeEtatEnvoiSTSWEB {
  std::string IDTache;
  TypeStatutTacheSynchro Statut = TypeStatutTacheSynchro::ST_AUCUN;
  TListeErreursSynchroSconet Erreurs;
  // The memo's lines, in order.
  std::vector<std::string> Memo;
};

// The wait object of a sending shown in a wait window: each step first passes the window's interrupt
// (the operator's click on its button) to AAttente, then runs AAttente's step, which then aborts the
// pending request; the wake and the interrupt are AAttente's.
IPtr<IAttenteRetourAsynchrone> CreerAttenteSurPatience(IProgression& APatience,
                                                       IPtr<IAttenteRetourAsynchrone> AAttente);

// Sends the file's bytes and follows its task; true when the service reported success. AInformation
// (when set) receives the wait window's information lines.
bool EnvoyerDonneesSTSWEB(const std::string& AFichier, const TypeParametresEnvoiSTSWEB& AParametres,
                          IAttenteRetourAsynchrone& AAttente, TypeEtatEnvoiSTSWEB& AEtat,
                          const std::function<void(const std::string&)>& AInformation = {});

}  // namespace nv
