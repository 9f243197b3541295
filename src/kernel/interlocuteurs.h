// Interlocutors: to whom an order goes (the local process, all logged-in clients, all connected
// clients, one client connection or a server link), the sending interface of the transport that
// network interlocutors hand their orders to, and the process-wide interlocutor slots.
//
// The transport (`ICommuniquantReseau`) is given to a network interlocutor, which holds one reference
// on it until it is destroyed; it writes the order in request form into a binary formatter carrying
// the interlocutor's serialisation context, sends it with the exchange information and, for a
// synchronous send, reads the reply back into the order (LireReponseOrdreReseau). On the receiving
// side it reads the order (LireOrdreReseau), sets IdentConnexion, runs TraiterLocalement and writes
// the order back in reply form when ReponseAttendue is set.
//
// Ownership: interlocutors are created owned (not counted). Each slot of `TGestionnaireInterlocuteurs`
// owns the interlocutor it holds: a setter frees the previous one (so orders must not outlive the
// interlocutor they name); all slots are freed by the finalisation sweep. The local interlocutor (slot
// 1) is created on first use. Threads: main thread only; the slots are not locked.
#pragma once

#include <cstdint>

#include "core/formatter.h"
#include "kernel/comportements_reseau.h"
#include "kernel/ordres_reseau.h"

namespace nv {

inline constexpr const char* MsgEnvoiConnexionClose = "Tentative d'envoi sur connexion close";

enum TypeGenreEchange : uint8_t {
  GE_TousConnectes = 0,
  GE_TousLogues = 1,
  GE_Unique = 2,
  GE_TousConnectesSauf = 3,
  GE_TousLoguesSauf = 4,
  GE_Diffusion = 5
};

// Given to the transport with every send: the target connection when one is named, and to whom.
#pragma pack(push, 1)
struct TypeInfosEchange {
  int32_t IdentConnexion = 0;
  TypeGenreEchange Genre = GE_TousConnectes;
};
#pragma pack(pop)
static_assert(sizeof(TypeInfosEchange) == 5);

// The sending interface of the transport.
struct ICommuniquantReseau : virtual IInterface {
  static constexpr TGUID IID = Guid("{9ED433DF-DEEB-47A2-A762-50FB163D5590}");
  // Sends the order and, when it expects a reply, waits for it and answers the order's parameter 0.
  virtual IPtr<IResultat> EnvoyerOrdreReseauSynchrone(const TypeInfosEchange& aInfosEchange, TOrdreReseau* aOrdreReseau,
                                                      int32_t aAutorisationsSpeciales) = 0;
  // Sends the order; no result.
  virtual IPtr<IResultat> EnvoyerOrdreReseauAsynchrone(const TypeInfosEchange& aInfosEchange,
                                                       TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) = 0;
  // The presence side of the link is active (not used by the orders).
  virtual bool GetActifUdp() = 0;
  virtual bool GetActifTcp() = 0;
  virtual bool GetModeExclusif() = 0;
};

class TInterlocuteur : public TObjetInterfacable {
  NV_CLASSE(TInterlocuteur, TObjetInterfacable)
 public:
  explicit TInterlocuteur(TypeClasseComportementCS aComportementParDefaut)
      : TObjetInterfacable(false), FComportementParDefaut(aComportementParDefaut) {}
  ~TInterlocuteur() override;

  // The context the transport gives the formatters it creates for this peer.
  IPtr<IContexteSerialisation> ContexteSerialisation() const { return FContexteSerialisation; }
  void SetContexteSerialisation(IContexteSerialisation* AValeur) { FContexteSerialisation = AValeur; }
  TypeClasseComportementCS Comportement() const { return FComportementParDefaut; }
  void SetComportement(TypeClasseComportementCS AValeur) { FComportementParDefaut = AValeur; }

 private:
  IPtr<IContexteSerialisation> FContexteSerialisation;
  TypeClasseComportementCS FComportementParDefaut;
};

class TInterlocuteurReseau : public TInterlocuteur, public virtual IEnvoiSynchrone, public virtual IEnvoiAsynchrone {
  NV_CLASSE(TInterlocuteurReseau, TInterlocuteur)
 public:
  TInterlocuteurReseau(TypeClasseComportementCS aComportementParDefaut, IPtr<ICommuniquantReseau> aCommuniquantReseau);
  // Releases the transport.
  ~TInterlocuteurReseau() override;

  // The link's TCP side is active; its exclusive mode (false without a transport).
  bool Actif() const;
  bool ModeExclusif() const;
  ICommuniquantReseau* CommuniquantReseau() const { return FCommuniquantReseau.get(); }

  // The addressing of this interlocutor's sends.
  virtual TypeInfosEchange ConstruireInfosEchange() = 0;
  // The error "Tentative d'envoi sur connexion close" when the link is not active (nothing is sent);
  // otherwise the transport's answer.
  IPtr<IResultat> EnvoyerOrdreSynchrone(TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) override;
  IPtr<IResultat> EnvoyerOrdreAsynchrone(TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IPtr<ICommuniquantReseau> FCommuniquantReseau;
};

// The base of the client-side interlocutors.
class TInterlocuteurClient : public TInterlocuteurReseau {
  NV_CLASSE(TInterlocuteurClient, TInterlocuteurReseau)
 public:
  using TInterlocuteurReseau::TInterlocuteurReseau;
};

// All logged-in clients; asynchronous by default.
class TInterlocuteurClientsLogues : public TInterlocuteurClient {
  NV_CLASSE(TInterlocuteurClientsLogues, TInterlocuteurClient)
 public:
  explicit TInterlocuteurClientsLogues(IPtr<ICommuniquantReseau> aCommuniquantReseau);
  TypeInfosEchange ConstruireInfosEchange() override { return {0, GE_TousLogues}; }
};

// All connected clients; asynchronous by default.
class TInterlocuteurClientsConnectes : public TInterlocuteurClient {
  NV_CLASSE(TInterlocuteurClientsConnectes, TInterlocuteurClient)
 public:
  explicit TInterlocuteurClientsConnectes(IPtr<ICommuniquantReseau> aCommuniquantReseau);
  TypeInfosEchange ConstruireInfosEchange() override { return {0, GE_TousConnectes}; }
};

// One client connection; asynchronous by default.
class TInterlocuteurClientUnique : public TInterlocuteurClient {
  NV_CLASSE(TInterlocuteurClientUnique, TInterlocuteurClient)
 public:
  TInterlocuteurClientUnique(IPtr<ICommuniquantReseau> aCommuniquantReseau, int32_t aIdentConnexion);
  int32_t IdentConnexion() const { return FIdentConnexion; }
  TypeInfosEchange ConstruireInfosEchange() override { return {FIdentConnexion, GE_Unique}; }

 private:
  int32_t FIdentConnexion;
};

// This process: local behaviour by default; a synchronous send runs the order here.
class TInterlocuteurLocal : public TInterlocuteur, public virtual IEnvoiSynchrone {
  NV_CLASSE(TInterlocuteurLocal, TInterlocuteur)
 public:
  TInterlocuteurLocal() : TInterlocuteur(TComportementLocal::ClasseComportement()) {}
  // The order's TraiterLocalement (the special rights are not used).
  IPtr<IResultat> EnvoyerOrdreSynchrone(TOrdreReseau* aOrdreReseau, int32_t aAutorisationsSpeciales) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
};

// The five process-wide interlocutor slots (class operations only).
class TGestionnaireInterlocuteurs : public TClasseFinalisable {
 public:
  // Slot 1, created on first use.
  static TInterlocuteurLocal* InterlocuteurLocalCourant();
  // Slots 2 and 3 (filled by the server's main window). A setter frees the interlocutor the slot held,
  // then keeps the new one (nil empties the slot); setting the interlocutor already held changes nothing.
  static TInterlocuteur* GetInterlocuteurClientsLogues();
  static void SetInterlocuteurClientsLogues(TInterlocuteur* AInterlocuteur);
  static TInterlocuteur* GetInterlocuteurClientsConnectes();
  static void SetInterlocuteurClientsConnectes(TInterlocuteur* AInterlocuteur);
  // Slots 4 and 5: the server links of a program that is a client of a server.
  static TInterlocuteurReseau* GetInterlocuteurServeur();
  static void SetInterlocuteurServeur(TInterlocuteurReseau* AInterlocuteur);
  static TInterlocuteurReseau* GetInterlocuteurServeurSecondaire();
  static void SetInterlocuteurServeurSecondaire(TInterlocuteurReseau* AInterlocuteur);

  // The server link (slot 4) when it is filled and not in exclusive mode, else the local interlocutor.
  static TInterlocuteur* InterlocuteurParDefaut();
  // Slot 5 when it and slot 4 are filled and its link is active, else slot 4; else whichever of 5
  // and 4 is filled; else the local interlocutor.
  static TInterlocuteur* InterlocuteurActif();

  // Frees the five slots.
  static void Finaliser();
};

}  // namespace nv
