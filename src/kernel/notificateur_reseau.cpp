// The network notifier and the work session.
#include "kernel/notificateur_reseau.h"

#include "core/conversion_dynamique.h"
#include "kernel/comportements_reseau.h"
#include "kernel/interlocuteurs.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TNetNotifiantReseau

TNetNotifiantReseau::TNetNotifiantReseau(int32_t aSeuil, int32_t aNbNotifications, int32_t aAutorisationsSpeciales)
    : FAutorisationsSpeciales(aAutorisationsSpeciales) {
  SetSeuil(aSeuil);
  SetNbNotifications(aNbNotifications);
}

TNetNotifiantReseau::~TNetNotifiantReseau() {
  for (TOrdreReseau* commande : FBuffer) commande->Free();
}

void TNetNotifiantReseau::SetSeuil(int32_t AValeur) {
  if (AValeur <= 0) return;
  FSeuil = AValeur;
  if (FSeuil < FNbNotifications) FNbNotifications = FSeuil;
}

void TNetNotifiantReseau::SetNbNotifications(int32_t AValeur) {
  if (AValeur > 0 && AValeur <= FSeuil) FNbNotifications = AValeur;
}

void TNetNotifiantReseau::AjouterCommandeModif(TOrdreReseau* aCommande) {
  if (!aCommande) return;
  // The queue frees it: the collector must not.
  if (aCommande->EstTemporaire()) aCommande->SetEstTemporaire(false);
  FBuffer.push_back(aCommande);
  if (!FTraitementReseauEnCours)
    EnvoyerCommandesEnAttente(1);
  else if (static_cast<int32_t>(FBuffer.size()) >= FSeuil)
    EnvoyerCommandesEnAttente(FNbNotifications);
}

void TNetNotifiantReseau::CommencerTraitementReseau() { FTraitementReseauEnCours = true; }

void TNetNotifiantReseau::TerminerTraitementReseau() {
  // The treatment is over even when a send raises.
  struct TFin {
    bool& EnCours;
    ~TFin() { EnCours = false; }
  } fin{FTraitementReseauEnCours};
  EnvoyerCommandesEnAttente(0);
}

void TNetNotifiantReseau::AbandonnerTraitementReseau() {
  FTraitementReseauEnCours = false;
  for (TOrdreReseau* commande : FBuffer) commande->Free();
  FBuffer.clear();
}

void TNetNotifiantReseau::EnvoyerCommandesEnAttente(int32_t ANombre) {
  if (FBuffer.empty()) return;
  if (FTraitementReseauEnCours && FAvantEnvoi && !FAvantEnvoi()) return;
  if (ANombre == 1) {
    UniqueObjet<TOrdreReseau> commande(FBuffer.front());
    FBuffer.pop_front();
    commande->Executer(TComportementAsynchrone::ClasseComportement(), FAutorisationsSpeciales);
    return;
  }
  UniqueObjet<TNotificationsReseau> paquet(
      Creer<TNotificationsReseau>(TGestionnaireInterlocuteurs::GetInterlocuteurClientsLogues()));
  paquet->SetEstTemporaire(false);
  for (int32_t n = 0; !FBuffer.empty() && (ANombre == 0 || n < ANombre); ++n) {
    TOrdreReseau* commande = FBuffer.front();
    FBuffer.pop_front();
    auto* commandeReseau = ConversionDynamique<TCommandeReseau>(commande);
    if (!commandeReseau) {
      // Only commands travel in a bundle: any other order leaves alone.
      UniqueObjet<TOrdreReseau> seul(commande);
      seul->Executer(TComportementAsynchrone::ClasseComportement(), FAutorisationsSpeciales);
      continue;
    }
    paquet->AjouterSousCommande(commandeReseau);
  }
  if (paquet->NombreSousCommandes() > 0)
    paquet->Executer(TComportementAsynchrone::ClasseComportement(), FAutorisationsSpeciales);
}

// ---------------------------------------------------------------------------------------------------
// TNetSessionDeTravail

TNetSessionDeTravail::TNetSessionDeTravail(TMulticastEventsManager* AGestionnaireEvenements,
                                           IControleBase* AControleBase, IInterface* AConteneur)
    : TObjetInterfacable(AConteneur, false),
      FGestionnaireEvenements(AGestionnaireEvenements),
      FControleBase(AControleBase) {}

bool TNetSessionDeTravail::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ISessionDeTravail>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TNetSessionDeTravail::Signaler() {
  if (FGestionnaireEvenements)
    FGestionnaireEvenements->Event<TSessionDeTravailChangeEvent>()->Invoke(static_cast<ISessionDeTravail*>(this));
}

void TNetSessionDeTravail::DeclencherSessionModifiee() {
  if (FSessionModifiee || !PeutSignalerModification()) return;
  FSessionModifiee = true;
  Signaler();
}

void TNetSessionDeTravail::ReInitialiserSession() {
  if (!FSessionModifiee) return;
  FSessionModifiee = false;
  Signaler();
}

}  // namespace nv
