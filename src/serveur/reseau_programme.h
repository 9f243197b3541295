// The network side of the server program (`IReseauServeurProgramme`): the data component over the
// users of the users-base manager (none registered: nobody can log in), listening on the TCP port on
// Qt Network, filling the interlocutor slots of the logged-in and connected clients so that the
// network notifier reaches them and each change of the users base is sent to them, and registering
// the published-base, proxy-management and server-information services, the connected user of the
// request being run, the component itself as the `IServeur` extension (what the users database's
// services ask of it) and the record of the clients' compaction locks (`ICompactageServeur`, the locks a
// client still holds given back when the component drops its connection). `Arreter` undoes all of it in reverse order.
// Each logged-in connection gets the rights of its own user (droits_connexions.h). Every refusal (identification,
// authentication, login, a service call or its rights, an address forbidden, blacklisted or over its limits, and the
// lock-out of an address) is written to the program's journal: the login when one is known and the address, never a
// password. The limits per address are the library options "reseau.*" (options_librairies.h). A change the served base
// cannot write (a full disk) stops the component (every client told); the program's journal then says so with the
// reason, and the program ends with CodeSortieEcritureImpossible
// (`TerminerEnEchec`): it never lives on without a listener, and its unit restarts it.
// Each change of the server's exclusive mode is written to the program's journal with its holder (the
// operator or a connection); the component is registered as the operator's holder of the exclusive
// mode (`IModeExclusifOperateur`) while it listens.
// The component serves the published base for as long as it is published (the server program's base
// instantiator tells `ServirNetBase` once a base is published and before it is withdrawn, so before
// it is closed, replaced or freed): each request is one treatment of that base, its changes flushed
// to disk before the answer; the streams of a connection (the base it downloads, the user file it
// sends up) are that base's, and the host record a client finds by presence names it (and the TCP port).
//
// The rights over the server information (who is connected, disconnecting someone) are those of the
// requesting connection's own rights object: managing the server's users (`TDroitsInfosServeurConnexion`).
//
// The blacklist limit is 500 points (five refused identifications or authentications) until the
// security settings are read: when the data folder is given, `Demarrer` runs their start-up sequence
// (net/transport/parametre_securite.h) over the component's blacklist and presence limiter before the
// component listens, and `Arreter` frees them.
//
// While it listens, the program's probe of waiting input (kernel/verification.h) answers whether a
// client's request waits to be read (`TCommunicationTcpServeur::NombreConnexionsEnAttente`): the server
// has no window, its input is its clients' requests, so that a verification run while the main loop is
// idle gives way to them between two tables. `Arreter` puts the previous probe back.
//
// Ownership: counted; owns the component, its listener and the users' reading. Threads: main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/programme_serveur.h"
#include "kernel/verification.h"
#include "model/timetable/verrous_compactage.h"
#include "net/services/service_infos_serveur.h"
#include "net/transport/parametre_securite.h"
#include "net/transport/sockets_qt.h"
#include "serveur/composant_serveur.h"
#include "serveur/droits_connexions.h"
#include "serveur/utilisateur_connecte_requete.h"
#include "users/diffusion_base_utilisateurs.h"

namespace nv {

struct IGestionBaseUtilisateurs;

inline constexpr uint32_t LimiteBlackListageProgramme = 500;
inline constexpr const char* MsgEcouteImpossible = "Écoute TCP impossible sur le port %s";
inline constexpr const char* MsgEcouteTcpUdpImpossible = "Écoute impossible sur le port TCP %s et le port UDP %s";
// The journal lines of the server's exclusive mode: taken by the operator, by a connection (its ident),
// left.
inline constexpr const char* MsgModeExclusifPrisParOperateur = "Mode exclusif pris par l'opérateur";
inline constexpr const char* MsgModeExclusifPrisParConnexion = "Mode exclusif pris par la connexion %s";
inline constexpr const char* MsgModeExclusifQuitte = "Mode exclusif quitté";
// The reason the component gives (the exception's message).
inline constexpr const char* MsgArretEcritureBaseImpossible =
    "Écriture de la base impossible, arrêt du serveur en échec : %s";

// The server information's rights of a connection, asked of the rights of the request it runs: only the
// connection of the request being served holds any, and only over the server's users, which it must be
// allowed to manage (`DE_Gerer`; every user may merely see them).
class TDroitsInfosServeurConnexion : public IDroitsInfosServeur {
 public:
  // The component is borrowed and outlives the object; the connected user is held.
  TDroitsInfosServeurConnexion(TNvServeur& AServeur, IPtr<TUtilisateurConnecteRequete> AUtilisateur)
      : FServeur(AServeur), FUtilisateur(std::move(AUtilisateur)) {}
  bool ADroit(uint32_t AIdentConnexion, const std::string& ASujet) override;

 private:
  TNvServeur& FServeur;
  IPtr<TUtilisateurConnecteRequete> FUtilisateur;
};

class TReseauServeurProgramme : public TObjetInterfacable, public virtual IReseauServeurProgramme {
  NV_CLASSE(TReseauServeurProgramme, TObjetInterfacable)
 public:
  TReseauServeurProgramme() : TObjetInterfacable(true) {}
  ~TReseauServeurProgramme() override;
  uint16_t Demarrer(const std::string& APortTcp, const std::string& APortUdp, bool AConnexionSansMotDePasse) override;
  uint16_t PortUdp() override;
  void Arreter() override;
  void DefinirDossierDonnees(const std::string& ADossier) override { FDossierDonnees = ADossier; }
  void ServirNetBase(TNetBase* ANetBase) override;
  // Every direct connection (the clients relayed through one go with it); nothing while stopped.
  void DeconnecterClients() override;
  TNvServeurDonnees* Serveur() const { return FServeur.get(); }
  // The security settings in force; nil while stopped or without a data folder.
  TParametreSecuriteClientServeur* ParametreSecurite() const { return FParametreSecurite.get(); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  // The steps of Demarrer, in order.
  // The users' reading (over the users base AGestion serves, none without it) and the component over
  // it, with its journal, its stop on a write that fails and the program's blacklist limit.
  void CreerComposant(IGestionBaseUtilisateurs* AGestion, bool AConnexionSansMotDePasse);
  // The security settings of the data folder started over the component's blacklist and presence
  // limiter; everything stopped when they raise.
  void DemarrerParametreSecurite();
  // The listeners on the TCP port, and on the UDP one when given; everything stopped when they fail.
  void Ecouter(const std::string& APortTcp, const std::string& APortUdp);
  // The interlocutor slots of the logged-in and connected clients, the users base's diffusion, and the
  // built-in services over the published base and the users base of AGestion.
  void CreerServices(IPtr<IGestionBaseUtilisateurs> AGestion);
  // The connected user of the request (the operator's put aside), the connections' rights and the
  // server information's service, registered as extensions.
  void EnregistrerUtilisateurConnecte();
  // The component as the IServeur extension, the probe of waiting input and the compaction locks.
  void EnregistrerComposant();

  std::string FDossierDonnees;
  std::unique_ptr<TUtilisateursDeTable> FUtilisateurs;
  UniqueObjet<TNvServeurDonnees> FServeur;
  UniqueObjet<TParametreSecuriteClientServeur> FParametreSecurite;
  std::unique_ptr<TEcouteTcpQt> FEcoute;
  std::unique_ptr<TSocketUdpQt> FSocketUdp;
  std::unique_ptr<TDroitsInfosServeurConnexion> FDroitsInfos;
  IPtr<IGestionUtilisateurConnecte> FOperateur;
  IPtr<TUtilisateurConnecteRequete> FUtilisateurConnecte;
  std::unique_ptr<TDroitsConnexionsServeur> FDroitsConnexions;
  bool FUtilisateurConnecteEnregistre = false;
  // Sends each change of the users base to the clients while the server listens.
  std::unique_ptr<TDiffusionModificationsBaseUtilisateurs> FDiffusionBaseUtilisateurs;
  TSondeMessagesEnAttente FSondePrecedente = nullptr;
  bool FSondeInstallee = false;
};

// Registers a TReseauServeurProgramme as the program's network side.
void EnregistrerReseauServeurProgramme();

}  // namespace nv
