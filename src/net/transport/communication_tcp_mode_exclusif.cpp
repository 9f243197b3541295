// The TCP server's exclusive mode, its lock and long processing, and the notification of a change in
// the connected clients.
#include "net/transport/communication_tcp.h"

#include "net/transport/codes_ordres.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// Exclusive mode, its lock and long processing

void TCommunicationTcpServeur::EnvoyerSignalModeExclusif(const TypeInfosEchange& AInfos, TypeGenreProcess AGenre,
                                                         bool AValeur) {
  TypeSignalModeExclusif s{};
  s.GenreProcess = AGenre;
  s.Valeur = AValeur ? 1 : 0;
  s.ChangementsValides = FChangementsModeExclusifValides ? 1 : 0;
  s.Action = FActionModeExclusif;
  s.IdentDemandeur = FIdentDemandeurModeExclusif;
  EnvoyerOrdre(AInfos, CM_SIGNALER_MODE_EXCLUSIF, &s, sizeof s);
}

bool TCommunicationTcpServeur::SetModeExclusif(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion) {
  TypeInfosEchange destinataires;
  if (aGenre == GP_Serveur) {
    if (aValeur == FModeExclusif || FModeExclusifVerrouille) return false;
    FModeExclusif = aValeur;
    destinataires = ATousLesClientsLogues();
  } else if (aGenre == GP_Client) {
    FClients->SauverCourant();
    bool change = false;
    if (TrouverClientConnecte(aIdentConnexion)) {
      TypeClient& c = FClients->ArticleCourant();
      if (c.ModeExclusif != aValeur && !FModeExclusifVerrouille) {
        c.ModeExclusif = aValeur;
        FClients->ModifierArticleCourant();
        change = true;
      }
    }
    FClients->RestaurerCourant();
    if (!change) return false;
    destinataires = AuClient(aIdentConnexion);
  } else {
    return false;
  }
  if (FOnChangementModeExclusif)
    FOnChangementModeExclusif(this, aValeur, aGenre, aIdentConnexion, FChangementsModeExclusifValides,
                              FActionModeExclusif, FIdentDemandeurModeExclusif);
  if (aGenre == GP_Client) Recalculer(true, false, false);
  if (Actif()) EnvoyerSignalModeExclusif(destinataires, aGenre, aValeur);
  return true;
}

bool TCommunicationTcpServeur::SetVerrouModeExclusif(bool aValeur, TypeGenreProcess aGenre, int32_t aIdentConnexion) {
  TypeInfosEchange destinataires;
  bool change = false;
  if (aGenre == GP_Serveur) {
    if (aValeur == FModeExclusifVerrouille) return false;
    FModeExclusifVerrouille = aValeur;
    destinataires = ATousLesClientsLogues();
    change = true;
  } else if (aGenre == GP_Client) {
    bool unVerrouille = false;
    for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
      TypeClient c = *FClients->Client(n);
      const bool genreConcerne =
          c.GenreClient == GP_Client || c.GenreClient == GP_ServeurHttp || c.GenreClient == GP_ServiceWeb;
      if ((aIdentConnexion == 0 || aIdentConnexion == c.IdentConnexion) && c.ModeExclusifVerrouille != aValeur &&
          c.EstLogue() && genreConcerne) {
        c.ModeExclusifVerrouille = aValeur;
        FClients->ModifierArticle(n, c);
        change = true;
      }
      if (c.ModeExclusifVerrouille) unVerrouille = true;
    }
    SetVerrouModeExclusif(unVerrouille, GP_Serveur, 0);
    destinataires = aIdentConnexion != 0 ? AuClient(aIdentConnexion) : ATousLesClientsConnectes();
  } else {
    return false;
  }
  if (!change) return false;
  if (FOnChangementVerrouModeExclusif) FOnChangementVerrouModeExclusif(this, aValeur, aGenre, aIdentConnexion);
  if (Actif()) {
    const TypeSignalVerrouModeExclusif s{static_cast<uint8_t>(aGenre), static_cast<uint8_t>(aValeur ? 1 : 0)};
    EnvoyerOrdre(destinataires, CM_SIGNALER_VERROU_MODE_EXCLUSIF, &s, sizeof s);
  }
  return true;
}

bool TCommunicationTcpServeur::SetTraitementLongEnCours(bool aValeur, TypeGenreProcess aGenre,
                                                        int32_t aIdentConnexion) {
  if (aGenre == GP_Serveur) {
    if (aValeur == FTraitementLongEnCours) return false;
    FTraitementLongEnCours = aValeur;
  } else if (aGenre == GP_Client) {
    FClients->SauverCourant();
    bool change = false;
    if (TrouverClientConnecte(aIdentConnexion) && FClients->ArticleCourant().TraitementLongEnCours != aValeur) {
      FClients->ArticleCourant().TraitementLongEnCours = aValeur;
      FClients->ModifierArticleCourant();
      change = true;
    }
    FClients->RestaurerCourant();
    if (!change) return false;
  } else {
    return false;
  }
  if (FOnChangementTraitementLongEnCours) FOnChangementTraitementLongEnCours(this, aValeur, aGenre, aIdentConnexion);
  if (aGenre == GP_Client) {
    Recalculer(false, false, true);
  } else if (Actif()) {
    TypeEtatTraitementLong e{};
    e.Active = aValeur ? 1 : 0;
    EnvoyerOrdre(ATousLesClientsLogues(), CM_SIGNALER_TRAITEMENT_LONG, &e, sizeof e);
  }
  return true;
}

bool TCommunicationTcpServeur::AccorderModeExclusif(int32_t aIdentConnexion, TypeActionExclusive aAction) {
  FChangementsModeExclusifValides = false;
  if (FModeExclusif || FModeExclusifVerrouille) return false;
  FActionModeExclusif = aAction;
  FIdentDemandeurModeExclusif = aIdentConnexion;
  return SetModeExclusif(true, GP_Client, aIdentConnexion);
}

void TCommunicationTcpServeur::QuitterModeExclusif(int32_t aIdentConnexion, bool aChangementsValides) {
  if (aChangementsValides) FChangementsModeExclusifValides = true;
  SetModeExclusif(false, GP_Client, aIdentConnexion);
  if (FChangementsModeExclusifValides) {
    SetVerrouModeExclusif(true, GP_Client, 0);
    SetVerrouModeExclusif(false, GP_Client, aIdentConnexion);
  } else {
    SetVerrouModeExclusif(true, GP_Client, aIdentConnexion);
  }
}

bool TCommunicationTcpServeur::AccorderModeExclusifOperateur(TypeActionExclusive aAction) {
  if (FModeExclusif || FModeExclusifVerrouille) return false;
  FChangementsModeExclusifValides = false;
  FActionModeExclusif = aAction;
  FIdentDemandeurModeExclusif = 0;
  FModeExclusifOperateur = true;
  SetModeExclusif(true, GP_Serveur, 0);
  return true;
}

bool TCommunicationTcpServeur::QuitterModeExclusifOperateur() {
  if (!FModeExclusifOperateur) return false;
  FModeExclusifOperateur = false;
  Recalculer(true, false, false);
  return true;
}

void TCommunicationTcpServeur::Recalculer(bool AModeExclusif, bool AVerrou, bool ATraitementLong) {
  bool exclusif = FModeExclusifOperateur, verrou = false, traitementLong = false;
  for (uint32_t n : FClients->Numeros(TXiClientConnecte::IndexIdent)) {
    const TypeClient& c = *FClients->Client(n);
    if (!c.EstLogue()) continue;
    exclusif = exclusif || c.ModeExclusif;
    verrou = verrou || c.ModeExclusifVerrouille;
    traitementLong = traitementLong || c.TraitementLongEnCours;
  }
  if (AModeExclusif) SetModeExclusif(exclusif, GP_Serveur, 0);
  if (AVerrou) SetVerrouModeExclusif(verrou, GP_Serveur, 0);
  if (ATraitementLong) SetTraitementLongEnCours(traitementLong, GP_Serveur, 0);
}

void TCommunicationTcpServeur::NotifierChangementClientsConnectes(uint32_t aIdentProfilServeur,
                                                                  TypeGenreChangementClientsConnectes aChangement,
                                                                  int32_t aIdentConnexion) {
  if (aChangement != GCCC_Initialisation && aChangement != GCCC_Finalisation) Recalculer(true, true, true);
  if (FSurChangementClientsConnectes) FSurChangementClientsConnectes(aIdentProfilServeur, aChangement, aIdentConnexion);
}

}  // namespace nv
