// The network notifier and the work session of a network base.
//
// `TNetNotifiantReseau` sends every committed modification command to the logged-in clients. Outside
// a server treatment each command leaves at once, alone, through the asynchronous behaviour toward its
// own interlocutor; during a treatment (between CommencerTraitementReseau and TerminerTraitementReseau)
// the commands are queued, a bundle (`TNotificationsReseau`) of the NbNotifications oldest leaves each
// time the queue reaches Seuil, and the end of the treatment sends whatever is left as one bundle.
// During a treatment nothing leaves before the base's check (`SetAvantEnvoi`: its journal's deferred
// appends written) allows it; what it holds back leaves with the next send.
// Invariants: 0 < NbNotifications <= Seuil once both are set (invalid values are ignored); the queue
// is empty whenever no treatment is under way. The results of the sends are dropped.
//
// `TNetSessionDeTravail` remembers whether the base changed since the session was last reset and
// raises `TSessionDeTravailChangeEvent` on each change of that state (never twice in a row for the
// same state).
//
// Ownership: the notifier owns its queue and the commands in it (taken back from the garbage
// collector when queued); a command is freed once sent, or with the notifier when it was never sent.
// The session does not own the events manager nor the control object it is given (the network base
// owns all three). Threads: main thread only; nothing here is locked; a treatment is not re-entrant.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "core/evenements.h"
#include "core/objet_interfacable.h"
#include "kernel/commandes_reseau.h"
#include "kernel/controle_base.h"

namespace nv {

class TNetNotifiantReseau : public TObject {
  NV_CLASSE(TNetNotifiantReseau, TObject)
 public:
  TNetNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales);
  // Frees the commands never sent.
  ~TNetNotifiantReseau() override;

  // Takes the command over, then sends it (outside a treatment) or queues it. Nil is ignored.
  void AjouterCommandeModif(TOrdreReseau* aCommande);
  // Enters a treatment; nothing when one is under way.
  void CommencerTraitementReseau();
  // Sends everything queued as one bundle, then leaves the treatment.
  void TerminerTraitementReseau();
  // Leaves the treatment without sending: the queued commands are freed unsent (a treatment whose
  // journal could not be written).
  void AbandonnerTraitementReseau();
  // What must hold before commands of a treatment leave (nil: nothing): false holds them back.
  void SetAvantEnvoi(std::function<bool()> AAvantEnvoi) { FAvantEnvoi = std::move(AAvantEnvoi); }

  int32_t Seuil() const { return FSeuil; }
  // Ignored unless > 0; lowers NbNotifications to it when above.
  void SetSeuil(int32_t AValeur);
  int32_t NbNotifications() const { return FNbNotifications; }
  // Ignored unless 0 < value <= Seuil.
  void SetNbNotifications(int32_t AValeur);
  int32_t AutorisationsSpeciales() const { return FAutorisationsSpeciales; }
  bool TraitementReseauEnCours() const { return FTraitementReseauEnCours; }
  int32_t NombreEnAttente() const { return static_cast<int32_t>(FBuffer.size()); }

 private:
  // One command alone (n = 1), else a bundle of at most n commands (0: all) from the queue's head.
  void EnvoyerCommandesEnAttente(int32_t ANombre);

  int32_t FAutorisationsSpeciales;
  std::deque<TOrdreReseau*> FBuffer;  // owned, first in first out
  int32_t FSeuil = 0;
  int32_t FNbNotifications = 0;
  bool FTraitementReseauEnCours = false;
  std::function<bool()> FAvantEnvoi;
};

struct ISessionDeTravail : virtual IInterface {
  static constexpr TGUID IID = Guid("{A8C63E15-2F97-4D0B-B541-7E0D92F6C3A8}");
  virtual void ReInitialiserSession() = 0;
  virtual void DeclencherSessionModifiee() = 0;
  virtual bool GetSessionModifiee() = 0;
};

// The event raised when the session's modified state changes; the handler gets the session.
struct TSessionDeTravailChangeEvent {
  using Signature = void(ISessionDeTravail*);
};

class TNetSessionDeTravail : public TObjetInterfacable, public virtual ISessionDeTravail {
  NV_CLASSE(TNetSessionDeTravail, TObjetInterfacable)
 public:
  // AConteneur: the network base that aggregates the session (nil for none).
  TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements, IControleBase* AControleBase,
                       IInterface* AConteneur);

  bool SessionModifiee() const { return FSessionModifiee; }
  bool GetSessionModifiee() override { return FSessionModifiee; }
  // Marks the session modified and raises the event, unless it is modified already or
  // PeutSignalerModification answers false.
  void DeclencherSessionModifiee() override;
  // Clears the mark and raises the event, when the session was modified.
  void ReInitialiserSession() override;
  // Whether a change may be reported: never in this class (the server's session answers).
  virtual bool PeutSignalerModification() { return false; }

  IControleBase* ControleBase() const { return FControleBase.get(); }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  void Signaler();

  TMulticastEventsManager* FGestionnaireEvenements;  // not owned
  bool FSessionModifiee = false;
  IPtr<IControleBase> FControleBase;
};

}  // namespace nv
