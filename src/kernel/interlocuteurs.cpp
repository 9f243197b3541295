// Interlocutors and the process-wide interlocutor slots.
#include "kernel/interlocuteurs.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TInterlocuteur and the network interlocutors

TInterlocuteur::~TInterlocuteur() = default;

// The reference on the transport is moved in, and it may be null: Actif and ModeExclusif then
// answer false and both sends answer the closed-connection error.
TInterlocuteurReseau::TInterlocuteurReseau(TypeClasseComportementCS aComportementParDefaut,
                                           IPtr<ICommuniquantReseau> aCommuniquantReseau)
    : TInterlocuteur(aComportementParDefaut), FCommuniquantReseau(std::move(aCommuniquantReseau)) {}

TInterlocuteurReseau::~TInterlocuteurReseau() { FCommuniquantReseau = nullptr; }

// The two sending interfaces are tried first, and a query for another interface goes on to the
// base class. A sending interface added to this class must join the list here to be found.
bool TInterlocuteurReseau::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IEnvoiSynchrone, IEnvoiAsynchrone>(this, iid, obj) ||
         TInterlocuteur::ObtenirInterface(iid, obj);
}

bool TInterlocuteurReseau::Actif() const { return FCommuniquantReseau && FCommuniquantReseau->GetActifTcp(); }

bool TInterlocuteurReseau::ModeExclusif() const {
  return FCommuniquantReseau && FCommuniquantReseau->GetModeExclusif();
}

IPtr<IResultat> TInterlocuteurReseau::EnvoyerOrdreSynchrone(TOrdreReseau* aOrdreReseau,
                                                            int32_t aAutorisationsSpeciales) {
  // Actif is also false without a transport, so this test guards the dereference that follows. A
  // refusal comes back as an error result, not as an exception, and the order is left untouched.
  if (!Actif()) return IPtr<IResultat>(NouvelleErreur(MsgEnvoiConnexionClose));
  // ConstruireInfosEchange is virtual, so the derived class chooses the recipients: a
  // TInterlocuteurClientUnique built with connection 7 passes {7, GE_Unique}.
  return FCommuniquantReseau->EnvoyerOrdreReseauSynchrone(ConstruireInfosEchange(), aOrdreReseau,
                                                          aAutorisationsSpeciales);
}

IPtr<IResultat> TInterlocuteurReseau::EnvoyerOrdreAsynchrone(TOrdreReseau* aOrdreReseau,
                                                             int32_t aAutorisationsSpeciales) {
  // An asynchronous send can thus still give back a result, the error, when the link is closed.
  if (!Actif()) return IPtr<IResultat>(NouvelleErreur(MsgEnvoiConnexionClose));
  return FCommuniquantReseau->EnvoyerOrdreReseauAsynchrone(ConstruireInfosEchange(), aOrdreReseau,
                                                           aAutorisationsSpeciales);
}

TInterlocuteurClientsLogues::TInterlocuteurClientsLogues(IPtr<ICommuniquantReseau> aCommuniquantReseau)
    : TInterlocuteurClient(TComportementAsynchrone::ClasseComportement(), std::move(aCommuniquantReseau)) {}

TInterlocuteurClientsConnectes::TInterlocuteurClientsConnectes(IPtr<ICommuniquantReseau> aCommuniquantReseau)
    : TInterlocuteurClient(TComportementAsynchrone::ClasseComportement(), std::move(aCommuniquantReseau)) {}

TInterlocuteurClientUnique::TInterlocuteurClientUnique(IPtr<ICommuniquantReseau> aCommuniquantReseau,
                                                       int32_t aIdentConnexion)
    : TInterlocuteurClient(TComportementAsynchrone::ClasseComportement(), std::move(aCommuniquantReseau)),
      FIdentConnexion(aIdentConnexion) {}

// ---------------------------------------------------------------------------------------------------
// TInterlocuteurLocal

bool TInterlocuteurLocal::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  // Only the synchronous interface is offered; a query for IEnvoiAsynchrone falls through to the
  // base class.
  return TrouverInterface<IEnvoiSynchrone>(this, iid, obj) || TInterlocuteur::ObtenirInterface(iid, obj);
}

// The order runs in the calling thread and is finished when this returns. A null order gives a
// null result, not an error.
IPtr<IResultat> TInterlocuteurLocal::EnvoyerOrdreSynchrone(TOrdreReseau* aOrdreReseau, int32_t) {
  return aOrdreReseau ? aOrdreReseau->TraiterLocalement(aOrdreReseau) : nullptr;
}

// ---------------------------------------------------------------------------------------------------
// TGestionnaireInterlocuteurs

namespace {

// The five slots, each owning its interlocutor.
struct TEmplacementsInterlocuteurs {
  TInterlocuteurLocal* Local = nullptr;
  TInterlocuteur* ClientsLogues = nullptr;
  TInterlocuteur* ClientsConnectes = nullptr;
  TInterlocuteurReseau* Serveur = nullptr;
  TInterlocuteurReseau* ServeurSecondaire = nullptr;
};
// The slots are raw pointers, so the end of the program frees nothing by itself: the interlocutors
// are freed by Remplacer or by Finaliser.
TEmplacementsInterlocuteurs GEmplacements;

// Registers the manager so that the finalisation sweep reaches Finaliser. It runs again at each
// fill of a slot.
void Inscrire() { TClasseFinalisable::AjouterClasse<TGestionnaireInterlocuteurs>(); }

template <class T>
void Remplacer(T*& AEmplacement, T* AInterlocuteur) {
  // Without this test, setting the interlocutor already held would free it and then store the
  // freed pointer again.
  if (AEmplacement == AInterlocuteur) return;
  Liberer(AEmplacement);
  AEmplacement = AInterlocuteur;
  // Emptying a slot needs no registration, since it leaves nothing new to free.
  if (AInterlocuteur) Inscrire();
}

}  // namespace

TInterlocuteurLocal* TGestionnaireInterlocuteurs::InterlocuteurLocalCourant() {
  if (!GEmplacements.Local) {
    GEmplacements.Local = Creer<TInterlocuteurLocal>();
    Inscrire();
  }
  return GEmplacements.Local;
}

TInterlocuteur* TGestionnaireInterlocuteurs::GetInterlocuteurClientsLogues() { return GEmplacements.ClientsLogues; }

void TGestionnaireInterlocuteurs::SetInterlocuteurClientsLogues(TInterlocuteur* AInterlocuteur) {
  Remplacer(GEmplacements.ClientsLogues, AInterlocuteur);
}

TInterlocuteur* TGestionnaireInterlocuteurs::GetInterlocuteurClientsConnectes() {
  return GEmplacements.ClientsConnectes;
}

void TGestionnaireInterlocuteurs::SetInterlocuteurClientsConnectes(TInterlocuteur* AInterlocuteur) {
  Remplacer(GEmplacements.ClientsConnectes, AInterlocuteur);
}

TInterlocuteurReseau* TGestionnaireInterlocuteurs::GetInterlocuteurServeur() { return GEmplacements.Serveur; }

void TGestionnaireInterlocuteurs::SetInterlocuteurServeur(TInterlocuteurReseau* AInterlocuteur) {
  Remplacer(GEmplacements.Serveur, AInterlocuteur);
}

TInterlocuteurReseau* TGestionnaireInterlocuteurs::GetInterlocuteurServeurSecondaire() {
  return GEmplacements.ServeurSecondaire;
}

void TGestionnaireInterlocuteurs::SetInterlocuteurServeurSecondaire(TInterlocuteurReseau* AInterlocuteur) {
  Remplacer(GEmplacements.ServeurSecondaire, AInterlocuteur);
}

// Only the exclusive mode is looked at, not the activity of the link: a closed server link is
// still returned, and a send through it then answers the closed-connection error.
TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurParDefaut() {
  TInterlocuteurReseau* serveur = GEmplacements.Serveur;
  if (serveur && !serveur->ModeExclusif()) return serveur;
  return InterlocuteurLocalCourant();
}

// Unlike InterlocuteurParDefaut, this ignores the exclusive mode. Activity decides only between
// two filled slots: with slot 5 closed, slot 4 is returned even if it is closed too, and a link
// alone is returned untested.
TInterlocuteur* TGestionnaireInterlocuteurs::InterlocuteurActif() {
  TInterlocuteurReseau* serveur = GEmplacements.Serveur;
  TInterlocuteurReseau* secondaire = GEmplacements.ServeurSecondaire;
  if (serveur && secondaire) return secondaire->Actif() ? secondaire : serveur;
  if (secondaire) return secondaire;
  if (serveur) return serveur;
  return InterlocuteurLocalCourant();
}

// The slots are freed in the reverse of their order, server links first and the local interlocutor
// last.
void TGestionnaireInterlocuteurs::Finaliser() {
  Liberer(GEmplacements.ServeurSecondaire);
  Liberer(GEmplacements.Serveur);
  Liberer(GEmplacements.ClientsConnectes);
  Liberer(GEmplacements.ClientsLogues);
  Liberer(GEmplacements.Local);
}

}  // namespace nv
