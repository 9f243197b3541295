// The message boxes through which every part of the program talks to the operator, and the two
// replaceable routines that show them (`AfficherMessageSkinne`, `AfficherMessageAvecDelai`).
//
// Kinds (`TZyVMsgDlgType`) and button masks (`TZyVMsgDlgBtn`, `SerieBoutonsDeMasque`): OK gives
// "&Valider" only in the mask {Cancel, OK}, "&Fermer" otherwise; Help gives nothing. An information
// or warning shows an information box (stackable, "&Fermer"), a confirmation a confirmation box, the
// advice of the form assistant an assistant box, the other kinds a plain skinned box. A box with a
// hosted control shows that control in its frame and gives it back to its parent afterwards (still
// filling its client area); without one it shows the message frame with choices (cadre_ncheckbox.h).
//
// Stacking: while a message box is on screen, a stackable box (an information) asked for, or one
// asked with aTraiter false, waits in the queue (the call answers 0) and is shown when the box on
// screen closes (or by `AfficherLesMessages`); a box that is not stackable (a confirmation) is shown
// at once, nested. A box that hosts a control is never queued (queued, its control would be given
// back before it was shown). Message boxes free themselves once closed (after the caller has read
// their result), unless `ConserverApresFermeture`.
//
// The routines call the implementations held in two process-wide hooks, the defaults installed at
// their first use; a component that swaps one keeps the previous and puts it back
// (`TCrochetMessagesTemporaire`). Without a graphical application the defaults show nothing: the box
// is written to the event journals ("Application": its kind, title and text) and the routine answers
// what Escape would (`ReponseSansOperateur`: 2 with Cancel, else 9 with No to all, else 7 with No,
// else 1); the delayed form only writes it. With AAfficher false the routine answers 1 for an
// information or the assistant's advice and 6 for the other kinds, showing nothing.
//
// Delayed boxes close themselves with the result 1 after their delay (`TNvCustomDelai`, over a timer
// the box owns; a test may give its own timer).
//
// The adapters (`TFenetresMessagesSkinnees`, `TDialoguesOperateurSkinnes`) give the lower layers'
// seams (application_commune.h, verrouillage_base.h) these boxes; the application shell registers
// them. Of the lower layers' kinds, an information is an information box, an alert a skinned box of
// the alert kind, and an error the system's standard error box (QMessageBox, its critical icon, OK;
// without a graphical application written to the journals as an "Anomalie").
//
// Main thread only: the queue and the counter are not guarded.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QPointer>
#include <QTimer>

#include "app/application_commune.h"
#include "core/objet_interfacable.h"
#include "core/resultat.h"
#include "kernel/verrouillage_base.h"
#include "ui/controls/dialogs/boite_dialogue.h"
#include "ui/controls/dialogs/cadre_ncheckbox.h"

namespace nv {

enum class TZyVMsgDlgType : uint8_t { MDTAlerte, MDTConfirmation, MDTConseil, MDTInformation, MDTAide, MDTInterne };
enum class TZyVMsgDlgBtn : uint8_t { MDBYes, MDBNo, MDBCancel, MDBOK, MDBRetry, MDBHelp, MDBYesToAll, MDBNoToAll };
using TZyVMsgDlgButtons = TEnsemble<TZyVMsgDlgBtn, 8>;

TNvBDBoutons SerieBoutonsDeMasque(TZyVMsgDlgButtons ABoutons);
// What a box of that mask answers to Escape: the answer of the routines without an operator.
int32_t ReponseSansOperateur(TZyVMsgDlgButtons ABoutons);
// What the routines do without a graphical application: the box written to the event journals, and
// its Escape answer.
int32_t RepondreSansOperateur(TZyVMsgDlgType AType, const std::string& ATitre, const std::string& AMessage,
                              TZyVMsgDlgButtons ABoutons);
const char* NomTypeMessage(TZyVMsgDlgType AType);

// --- the message boxes ---

class TNvCustomMessage : public TNvCustomBoiteDeDialogue {
 public:
  // Shows the box, or queues it (see above); always false: the box frees itself.
  bool Afficher(bool aTraiter) override;
  bool Empilable() const { return FEmpilable; }
  void SetEmpilable(bool AValue) { FEmpilable = AValue; }
  bool ConserverApresFermeture = false;

  // Shows the oldest queued box when none is on screen.
  static void AfficherLesMessages();
  static int32_t NombreMessagesAffiches();
  static size_t NombreMessagesEnAttente();

 protected:
  TNvCustomMessage(QWidget* AOwner, TSansConstruction) : TNvCustomBoiteDeDialogue(AOwner, {}) {}
  // The shared construction of the message boxes.
  void ConstruireMessage(TNvBDBoutons ASerieBoutons, const std::string& ATitre,
                         const TNvCustomFrameClass& AClassOfFrame, TNvbsSkinData* ANvbsSkinData);
  virtual void InitialiserApparence();
  // The title strip's picture; none here.
  virtual void ChargerImageTitre() {}
  virtual void InitialiserFocus();
  void InitialiserSkinData(TNvbsSkinData* ASkinData) override;
  void showEvent(QShowEvent* AEvenement) override;
  // The window title: the kind's text and the application's name (or message name).
  void SetTitreFenetre(const std::string& AType, bool ANomMessage);

  bool FEmpilable = false;
};

enum class EnumFamilleMessage : uint8_t { Information, Confirmation, Assistant, Simple };

// A message box of a family; with ACadre, it hosts the message frame and implements `INCheckBox`
// through its adapter.
class TNvMessage : public TNvCustomMessage {
 public:
  TNvMessage(EnumFamilleMessage AFamille, TNvBDBoutons ASerieBoutons, const std::string& ATitre,
             const TNvCustomFrameClass& AClassOfFrame, TNvbsSkinData* ANvbsSkinData, QWidget* AOwner = nullptr);
  ~TNvMessage() override;
  EnumFamilleMessage Famille() const { return FFamille; }
  // The frame's adapter (nil for a box hosting another frame).
  INCheckBox* NvMessage() const { return FNCheckBox.get(); }
  // varies: a message box hosts the message frame or a plain one
  TFrameNCheckBox* CadreMessage() const { return dynamic_cast<TFrameNCheckBox*>(Cadre()); }

 protected:
  void InitialiserApparence() override;
  // The information's and the confirmation's pictures, the assistant's image 3 of "MonsieurFiche".
  void ChargerImageTitre() override;
  void InitialiserFocus() override;

 private:
  EnumFamilleMessage FFamille;
  std::unique_ptr<TNvCustomNCheckBox> FNCheckBox;
};

// The box with the message frame that is a plain dialog box (no stacking; `Afficher` answers true and
// its caller frees it).
class TNvSkinBoiteDeDialogueNCheckBox : public TNvCustomSkinBoiteDeDialogue {
 public:
  TNvSkinBoiteDeDialogueNCheckBox(TNvBDBoutons ASerieBoutons, const std::string& ATitre, TNvbsSkinData* ANvbsSkinData,
                                  QWidget* AOwner = nullptr);
  ~TNvSkinBoiteDeDialogueNCheckBox() override;
  INCheckBox* NvMessage() const { return FNCheckBox.get(); }

 private:
  std::unique_ptr<TNvCustomNCheckBox> FNCheckBox;
};

// The delay of a box: writing a delay (re)starts the count; when it runs out the box closes with the
// result 1.
class TNvCustomDelai {
 public:
  // ATimer: the timer to use (a test's), else one the box owns.
  explicit TNvCustomDelai(QDialog* AParent, QTimer* ATimer = nullptr);
  uint32_t Delai() const;
  void SetDelai(uint32_t AValue);
  void Terminer();
  QTimer* Timer() const { return FTimer; }

 private:
  QPointer<QDialog> FParent;
  QPointer<QTimer> FTimer;
  bool FTimerDonne = false;
};

// --- the routines and their hooks ---

// A windowed application runs (else the routines journal instead of showing).
bool ApplicationGraphique();

using TZyVMessage =
    std::function<int32_t(bool AAfficher, const std::string& AMessage, const std::string& ATitre, TZyVMsgDlgType AType,
                          TZyVMsgDlgButtons ABoutons, QWidget* AControle, int32_t, int32_t, int32_t, bool aTraiter)>;
using TZyVMessageAvecDelai =
    std::function<void(const std::string& AMessage, const std::string& ATitre, uint32_t ADelai, TZyVMsgDlgType AType,
                       TZyVMsgDlgButtons ABoutons, int32_t, bool aTraiter)>;

int32_t AfficherMessageSkinne(bool AAfficher, const std::string& AMessage, const std::string& ATitre,
                              TZyVMsgDlgType AType, TZyVMsgDlgButtons ABoutons, QWidget* AControle = nullptr,
                              int32_t = 0, int32_t = 0, int32_t = 0, bool aTraiter = true);
void AfficherMessageAvecDelai(const std::string& AMessage, const std::string& ATitre, uint32_t ADelai,
                              TZyVMsgDlgType AType, TZyVMsgDlgButtons ABoutons, int32_t = 0, bool aTraiter = true);
int32_t AfficherMessageSkinneParDefaut(bool AAfficher, const std::string& AMessage, const std::string& ATitre,
                                       TZyVMsgDlgType AType, TZyVMsgDlgButtons ABoutons, QWidget* AControle, int32_t,
                                       int32_t, int32_t, bool aTraiter);
void AfficherMessageAvecDelaiParDefaut(const std::string& AMessage, const std::string& ATitre, uint32_t ADelai,
                                       TZyVMsgDlgType AType, TZyVMsgDlgButtons ABoutons, int32_t, bool aTraiter);

// The hooks (the defaults installed when empty); installing answers the previous implementation.
TZyVMessage& G_ZYVMessage();
TZyVMessageAvecDelai& G_ZYVMessageAvecDelai();

// Swaps the message hook for its life and puts the previous one back.
class TCrochetMessagesTemporaire {
 public:
  explicit TCrochetMessagesTemporaire(TZyVMessage AImplementation);
  ~TCrochetMessagesTemporaire();
  TCrochetMessagesTemporaire(const TCrochetMessagesTemporaire&) = delete;
  TCrochetMessagesTemporaire& operator=(const TCrochetMessagesTemporaire&) = delete;

 private:
  TZyVMessage FPrecedent;
};

// 1 without showing anything for a cancellation when asked; otherwise the result's text with its
// detail, as a warning for an error, else an information.
int32_t AfficherResultat(IResultat* AResultat, const std::string& ATitre, bool AIgnorerAnnulation);
// The prefix and the result's message, then each descendant's on its own line after the prefix.
std::string TexteResultatAvecPrefixe(IResultat* AResultat, const std::string& APrefixe);

// --- the lower layers' seams over the message boxes ---

// The object name of the standard error box, and the description of its journal line.
inline constexpr const char* NomBoiteErreurStandard = "BoiteErreurStandard";

class TFenetresMessagesSkinnees : public TObjetInterfacable, public virtual IFenetresMessages {
  NV_CLASSE(TFenetresMessagesSkinnees, TObjetInterfacable)
 public:
  TFenetresMessagesSkinnees() : TObjetInterfacable(true) {}
  void AfficherMessageSkinne(const std::string& ATitre, const std::string& AMessage,
                             TypeMessageOperateur AGenre) override;
  void AfficherFenetrePatience(const std::string& ACaption, const std::string& ATitre,
                               const std::vector<std::string>& ALignes) override;
  bool DemanderConfirmationSkinnee(const std::string& ATitre, const std::string& AMessage) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

class TDialoguesOperateurSkinnes : public TObjetInterfacable, public virtual IDialoguesOperateur {
  NV_CLASSE(TDialoguesOperateurSkinnes, TObjetInterfacable)
 public:
  TDialoguesOperateurSkinnes() : TObjetInterfacable(true) {}
  bool ProposerRecuperation(const std::string& ANomBase, TDateTime ADateBase, const std::string& ANomRecuperation,
                            TDateTime ADateRecuperation) override;
  void AfficherInformation(const std::string& AMessage) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

}  // namespace nv
