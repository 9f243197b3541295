// The common layer of the application chain, shared by every kind of application (single-user,
// client, server), with the application's commit mode and the per-machine instance limit.
//
// `TApplicationCommuneNorvane` shows messages through the application's message windows, shows the
// verification errors that ask for a message, checks at launch that the resource strings can be read,
// registers a default commit mode when none is registered, limits the instances per machine
// (instances_poste.h), and declares with neutral defaults the hooks that the client-server and server
// layers fill (exclusive mode, start and end of a server processing, commercial name).
//
// Windows: there is no window system yet. The skinned message box and the wait window are reached
// through `IFenetresMessages`, given to the application with `SetFenetresMessages`; without one, a
// message goes to the platform's plain message box and the wait window's lines to the life trace.
//
// The commit mode is the `IModeCommitApplication` registered in the extension registry; once
// registered it stays for the process (the server removes its own). A base accepts modifications only
// in cCommitLocal.
//
// `TraiterMessagesEnSauvantCourants` is the message pump that long computations call: a process-wide
// "before" hook, every pending event, then the "after" hook (also when processing raised).
//
// Ownership: as the application object. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/application_db.h"
#include "app/instances_poste.h"
#include "core/interface.h"
#include "core/objet_interfacable.h"

namespace nv {

enum TypeInfoModeExclusif : uint8_t {
  IME_PassageModeExclusifSupporte,
  IME_ExclusifOn,
  IME_ConsultationTemporaire,
  IME_ChangementAutorise,
  IME_ChangementAutorisePourLesDroitsSeulement
};

enum TypeActionExclusive : uint8_t {
  AE_ChangementManuelMode,
  AE_ChangementConnexion,
  AE_CopieDeBase,
  AE_FusionFichier
};

enum TypeModeCommit : uint8_t { cCommitLocal, cCommitDistant, cCommitInterdit };

struct IModeCommitApplication : virtual IInterface {
  static constexpr TGUID IID = Guid("{1AA6C10B-46CB-48C3-9999-09DF1B9ED3DB}");
  virtual TypeModeCommit GetModeCommit() = 0;
};

// The default commit mode: always local. Destroyed at its last release.
class TModeCommitApplication : public TObjetInterfacable, public virtual IModeCommitApplication {
  NV_CLASSE(TModeCommitApplication, TObjetInterfacable)
 public:
  TModeCommitApplication() : TObjetInterfacable(true) {}
  TypeModeCommit GetModeCommit() override { return cCommitLocal; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// The registered commit mode; nil when none.
IPtr<IModeCommitApplication> GetModeCommitApplication();
// The mode of the registered object; cCommitLocal when none is registered.
TypeModeCommit ModeCommitApplication();

// The kinds of a box shown to the operator: an information; an alert (a work refused or stopped, in
// the program's own box of the alert kind); an error (an operation that could not be done, in the
// system's standard error box).
enum class TypeMessageOperateur : uint8_t { Information, Alerte, Erreur };

// The message windows of the application.
struct IFenetresMessages : virtual IInterface {
  static constexpr TGUID IID = Guid("{8F0C2D57-3B1E-4C69-9E4A-61B7D2A0F3C5}");
  // A box of that kind, OK button only, modal.
  virtual void AfficherMessageSkinne(const std::string& ATitre, const std::string& AMessage,
                                     TypeMessageOperateur AGenre) = 0;
  // A wait window used as a message window: caption, title, the trace lines in order; returns once the
  // user has closed it.
  virtual void AfficherFenetrePatience(const std::string& ACaption, const std::string& ATitre,
                                       const std::vector<std::string>& ALignes) = 0;
  // Question box, OK and Cancel buttons, modal: true when the user chose OK.
  virtual bool DemanderConfirmationSkinnee(const std::string& ATitre, const std::string& AMessage) = 0;
};

inline constexpr const char* MsgTitreErreurBaseDeDonnees = "Erreur Base de données";
inline constexpr const char* MsgModuleRessourcesIntrouvable =
    "Installation incorrecte : impossible de charger le module de ressources.";
inline constexpr const char* MsgFinDeTraitement = "Fin de traitement";

class TApplicationCommuneNorvane : public TApplicationDBNorvane {
  NV_CLASSE(TApplicationCommuneNorvane, TApplicationDBNorvane)
 public:
  using TApplicationDBNorvane::TApplicationDBNorvane;

  virtual std::string GetNomCommercial() { return {}; }
  std::string NomCommercial() { return GetNomCommercial(); }
  // Skin data of the wait windows; none here.
  virtual void* GetDonneesSkinPatience() { return nullptr; }
  virtual IPtr<IErreur> TraiterDebutTraitementServeur() { return {}; }
  virtual IPtr<IErreur> TraiterFinTraitementServeur() { return {}; }
  virtual bool IsModeExclusifInfo(TypeInfoModeExclusif) { return false; }
  // The short form: AE_ChangementManuelMode, with the necessity message.
  virtual bool ChangeModeExclusif(bool AOn, const std::string& AChaineCommande, bool AbSilencieux);
  virtual bool ChangeModeExclusif(bool AOn, TypeActionExclusive AAction, bool AMessageAvecNecessite,
                                  const std::string& AChaineCommande, bool AbSilencieux);
  virtual void GestionContexteTestsUnitaires(bool) {}

  void AfficherMessageSimple(const std::string& ATitre, const std::string& AMessage) override;
  void AfficherMessage(const std::string& ATitre, const std::string& AMessage) override;
  // Resource check, then the default commit mode when none is registered.
  void LancerApplication() override;
  // Shows the error when the verifiable's options ask for a message.
  void TraiterErreurVerification(const IPtr<IVerifiable>& AVerifiable, const IPtr<IErreur>& AErreur) override;

  // Returns when this process may go on (it then holds the lowest free slot); otherwise shows the
  // refusal when asked and raises.
  void VerifierNombreInstances(bool AAvecMessage, const std::string& ANom, const std::string& AClasseFenetre,
                               int32_t ANombreMax);
  // True when the slot ANom is held by another process (its window is brought to the front); false
  // when this process has just taken it.
  bool InstanceDejaLancee(const std::string& ANom, const std::string& AClasseFenetre);
  // The last path component of the program's path (the application title).
  std::string TitreApplication() const;

  // The message windows (nil: the headless defaults).
  void SetFenetresMessages(IFenetresMessages* AFenetres) { FFenetresMessages = AFenetres; }
  IFenetresMessages* FenetresMessages() const { return FFenetresMessages.get(); }

  // Results of the service commands run under a wait window.
  bool FResultInstallerServiceNT = false;
  bool FResultDesinstallerServiceNT = false;
  bool FResultDesinstallerServicesNTNorvane = false;
  std::string FCritereDesinstallationServices;

 private:
  IPtr<IFenetresMessages> FFenetresMessages;
};

// The application object as the common layer; EInvalidCast when it is of another class.
TApplicationCommuneNorvane& ApplicationCommuneCourante();

// The boxes the model shows to the operator, through the message windows of the recorded application.
// Without message windows (no application, another kind of application, or none given to it) nobody
// can answer: the box is written to the event journals ("Application", Informations for a message,
// Avertissement for an alert and for a question, Anomalie for an error) and a question answers
// Cancel, so that nothing is confirmed without an operator.
void AfficherMessageOperateur(const std::string& ATitre, const std::string& AMessage,
                              TypeMessageOperateur AGenre = TypeMessageOperateur::Information);
// True when the operator chose OK.
bool DemanderConfirmationOperateur(const std::string& ATitre, const std::string& AMessage);
inline constexpr const char* MsgQuestionSansOperateur = "Question sans opérateur : réponse Annuler";

// The message pump with its two process-wide hooks (empty: none).
void SetCrochetsTraiterMessages(std::function<void()> AAvant, std::function<void()> AApres);
void TraiterMessagesEnSauvantCourants();

// The result's message; when it has descendants, an empty line, "Détail :", and each descendant's
// message on its own line after an empty one (empty messages kept).
std::string TexteResultatAvecDetail(IResultat* AResultat);

}  // namespace nv
