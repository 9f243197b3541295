// The operator's network windows joined to the running server component.
//
// `TComposantServeurFenetres` is what the windows use of a `TNvServeur`:
//   - the connected users list (`IClientsServeurListe`): the rows of the component's UDP table of
//     present machines and of its TCP connection table, in their display order, hidden rows included
//     (logins deciphered, ports in this machine's order, the base being sent as its size and what was
//     sent of it); the exclusive mode; a disconnection by the administrator; the shown and expanded
//     flags of a row written back through the table (they order its display index); a user's name from
//     the users table of the registered users-base manager;
//   - the connection parameters (`IServeurParametresConnexion`, and `IServeurParametresStockes` for the
//     connection-parameters storage, which saves them when the window closes): the ports are the texts
//     the UDP and TCP transports listen on and change only while the component is stopped (a change
//     while it listens is ignored); the defaults `InitialiserParametres` goes back to are the ports the
//     component had when this object was made; whether the last base is opened at start, and its name,
//     are kept here;
//   - the server's publisher (`TPublisherServeur`): "ES_OnChangementClientsPresents" and
//     "ES_OnChangementClientsConnectes" are announced on every change of the UDP and TCP tables,
//     "ES_OnNomBaseChange" whenever the component's served base is named anew (the handlers already set
//     on the transports and the component are kept and called first; they are put back at destruction).
//
// `TFenetresOperateurServeur` makes the windows over it and over the security settings the server
// program holds: the security settings window and control panel, the connection parameters window,
// the connected users list in its two hosts, the password window of the operator's command, the users
// administration dialog, and the
// protocol trace window (the process's trace is created when none exists, so that the window shows the
// orders the component receives from then on; freed at destruction when it was created here).
//
// Ownership: the component and the settings are borrowed and outlive these objects; the windows made
// borrow these objects and must be destroyed first. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"
#include "net/transport/parametre_securite.h"
#include "net/transport/publisher_serveur.h"
#include "serveur/composant_serveur.h"
#include "ui/server/fiche_base_utilisateur.h"
#include "ui/server/fiche_mot_de_passe.h"
#include "ui/server/frame_param_connexions.h"
#include "ui/server/frame_param_secu_controle.h"
#include "ui/server/frame_param_secu_gestion.h"
#include "ui/server/frame_utilisateur_connecte.h"
#include "users/parametres_connexion_serveur.h"

namespace nv {

class TReseauServeurProgramme;

class TComposantServeurFenetres : public TObjetInterfacable,
                                  public virtual IServeurParametresStockes,
                                  public IClientsServeurListe,
                                  public IServeurParametresConnexion {
  NV_CLASSE(TComposantServeurFenetres, TObjetInterfacable)
 public:
  explicit TComposantServeurFenetres(TNvServeur& AServeur);
  ~TComposantServeurFenetres() override;

  TNvServeur& Serveur() const { return FServeur; }
  TPublisherServeur* Publisher() const { return FPublisher.get(); }

  // --- IClientsServeurListe ---
  std::vector<TypeLigneClient> ClientsPresents() override;
  std::vector<TypeLigneClient> ClientsConnectes() override;
  bool GetModeExclusif() override { return FServeur.Tcp().GetModeExclusifServeur(); }
  void DeconnecterClient(int32_t AIdentConnexion, int32_t AModeDeconnexion) override;
  void SetAffiche(int32_t AIdentConnexion, bool AValeur) override;
  void SetDeploye(int32_t AIdentConnexion, bool AValeur) override;
  std::optional<std::string> NomUtilisateur(const std::string& ALogin) override;

  // --- IServeurParametresConnexion ---
  bool GetActif() override { return FServeur.Actif(); }
  bool GetChargementBase() override { return FChargementBase; }
  void SetChargementBase(bool AValeur) override { FChargementBase = AValeur; }
  std::string GetPortUdpServeur() override { return FServeur.Udp().FPortLocal; }
  void SetPortUdpServeur(const std::string& APort) override;
  std::string GetPortTcpServeur() override { return FServeur.Tcp().FPortLocal; }
  void SetPortTcpServeur(const std::string& APort) override;
  // The ports the component had at this object's making; the option of opening the last base off.
  void InitialiserParametres() override;

  // --- IServeurParametresStockes ---
  bool GetServeurUdp() override { return FServeur.FServeurUdp; }
  void SetServeurUdp(bool AValeur) override;
  std::string GetPortUdpLocal() override { return GetPortUdpServeur(); }
  void SetPortUdpLocal(const std::string& APort) override { SetPortUdpServeur(APort); }
  std::string GetPortTcpLocal() override { return GetPortTcpServeur(); }
  void SetPortTcpLocal(const std::string& APort) override { SetPortTcpServeur(APort); }
  std::vector<TypeDefClientAContacter> ClientsAContacter() override;
  void AjouterClientAContacter(const TypeDefClientAContacter& AClient) override;
  std::string GetNomBase() override { return FNomBase; }
  void SetNomBase(const std::string& ANom) override { FNomBase = ANom; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void ModifierLigne(int32_t AIdentConnexion, const std::function<void(TypeClient&)>& AModifier);

  TNvServeur& FServeur;
  UniqueObjet<TPublisherServeur> FPublisher;
  std::string FPortUdpParDefaut, FPortTcpParDefaut;
  bool FChargementBase = false;
  std::string FNomBase;
  // The transports' handlers found at the making, called first and put back at destruction.
  std::function<void()> FSurChangementClientsPresentsPrecedent;
  std::function<void(uint32_t, TypeGenreChangementClientsConnectes, int32_t)> FSurChangementClientsConnectesPrecedent;
  std::function<void()> FOnNomBaseChangePrecedent;
};

// A question asked of the operator: true for Yes.
using TConfirmationOperateur = std::function<bool(const std::string& AQuestion)>;
// The question in a Yes/No message box.
bool ConfirmerParBoiteDeMessage(const std::string& AQuestion);

class TFenetresOperateurServeur {
 public:
  // AParametres: the security settings in force (nil: the security windows are not made). AConfirmer:
  // the operator's questions (none: a message box).
  TFenetresOperateurServeur(TNvServeur& AServeur, TParametreSecuriteClientServeur* AParametres,
                            TConfirmationOperateur AConfirmer = {});
  // The program's network side while it listens (nil when it does not).
  static std::unique_ptr<TFenetresOperateurServeur> DuReseau(TReseauServeurProgramme& AReseau,
                                                             TConfirmationOperateur AConfirmer = {});
  ~TFenetresOperateurServeur();
  TFenetresOperateurServeur(const TFenetresOperateurServeur&) = delete;
  TFenetresOperateurServeur& operator=(const TFenetresOperateurServeur&) = delete;

  TComposantServeurFenetres& Composant() { return *FComposant; }
  TParametreSecuriteClientServeur* ParametreSecurite() const { return FParametres; }

  // The displays of the main window's tabs (nil for the security ones without settings).
  TFrameParamSecuGestion* CreerFrameParamSecuGestion(QWidget* AParent = nullptr);
  TFrameParamSecuControle* CreerFrameParamSecuControle(QWidget* AParent = nullptr);
  // AEnService: the program runs as a service. Closing the window saves the connection parameters
  // through the registered storage (a failure shown to the operator).
  TFrameParamConnexions* CreerFrameParamConnexions(bool AEnService, QWidget* AParent = nullptr);
  TFicheUtilisateursConnectes* CreerFicheUtilisateursConnectes(QWidget* AParent = nullptr);
  TFicheZYVUtilisateursConnectes* CreerFicheZYVUtilisateursConnectes(QWidget* AParent = nullptr);

  // The operator's command for changing the password: a first definition while the supervisor has no
  // password, else a change, for the user logged in on the server, on the base of rank 0.
  bool ChangerMotDePasse(const TFicheMotDePasse::TExecution& AExecution = {});
  IServicesMotDePasse& ServicesMotDePasse() { return *FServicesMotDePasse; }

  // The dialog "Administration des utilisateurs" over the registered users base, modal; whether the
  // groups' list is shown expanded is kept from one opening to the next. False when the dialog failed.
  bool AdministrerBaseUtilisateur(QWidget* AParent = nullptr);

  // The follow-up of connections: the protocol trace window shown and hidden.
  void AfficherLeSuiviDesConnexions();
  void MasquerLeSuiviDesConnexions();

 private:
  TParametreSecuriteClientServeur* FParametres;
  TConfirmationOperateur FConfirmer;
  UniqueObjet<TComposantServeurFenetres> FComposant;
  std::unique_ptr<IServicesMotDePasse> FServicesMotDePasse;
  TEtatAdministration FEtatAdministration;
  bool FTraceCreee = false;
};

// Whether the supervisor of the registered users base has a password.
bool MotDePasseSPRNonVide();

}  // namespace nv
