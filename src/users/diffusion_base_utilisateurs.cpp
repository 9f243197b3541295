// The server's broadcast of the users-base changes.
#include "users/diffusion_base_utilisateurs.h"

#include "core/extensions.h"
#include "kernel/comportements_reseau.h"
#include "kernel/interlocuteurs.h"
#include "users/ordres_modification_base_utilisateurs.h"

namespace nv {

namespace {

TBaseXiUtilisateurs* BaseEnregistree() {
  IPtr<IGestionBaseUtilisateurs> g =
      As<IGestionBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
  return g ? g->GetBaseXiUTI() : nullptr;
}

// The record of that ident in the table (left empty for a deletion or an ident no longer there).
template <class T>
T Enregistrement(TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable) {
  T article{};
  // varies: the change names its table as any object
  auto* table = dynamic_cast<TXiClientServeur<T>*>(ATable);
  if (ACommande != GM_Suppression && table) {
    const uint32_t numero = table->IdentEnNumero(AIdent);
    if (numero != 0) table->TryGet(numero, article);
  }
  return article;
}

// The interlocutor to send to, when the server's users base changed and its link is active.
TInterlocuteur* Destinataire(bool ATousConnectes) {
  TBaseXiUtilisateurs* base = BaseEnregistree();
  if (!base || base->Mode() != modeSrv) return nullptr;
  TInterlocuteur* i = ATousConnectes ? TGestionnaireInterlocuteurs::GetInterlocuteurClientsConnectes()
                                     : TGestionnaireInterlocuteurs::GetInterlocuteurClientsLogues();
  // varies: the kernel's interlocutor of the clients is local or on the network
  auto* reseau = dynamic_cast<TInterlocuteurReseau*>(i);
  return reseau && reseau->Actif() ? reseau : nullptr;
}

template <class O, class T>
void Diffuser(bool ATousConnectes, TypeGenreModif ACommande, uint32_t AIdent, TObject* ATable) {
  TInterlocuteur* destinataire = Destinataire(ATousConnectes);
  if (!destinataire) return;
  UniqueObjet<O> ordre(Creer<O>(destinataire, ACommande, AIdent, Enregistrement<T>(ACommande, AIdent, ATable)));
  ordre->Executer(TComportementAsynchrone::ClasseComportement());
}

}  // namespace

TDiffusionModificationsBaseUtilisateurs::TDiffusionModificationsBaseUtilisateurs() {
  NotificationsUtilisateurs().Ajouter(
      TypeNotifierChangementUtilisateurs::De(this, &TDiffusionModificationsBaseUtilisateurs::ChangementUtilisateur),
      nullptr);
  NotificationsGroupesUtilisateurs().Ajouter(
      TypeNotifierChangementUtilisateurs::De(this,
                                             &TDiffusionModificationsBaseUtilisateurs::ChangementGroupeUtilisateurs),
      nullptr);
  NotificationsAffectationsUtilisateurs().Ajouter(
      TypeNotifierChangementUtilisateurs::De(
          this, &TDiffusionModificationsBaseUtilisateurs::ChangementAffectationUtilisateur),
      nullptr);
  NotificationsProfilsServeurs().Ajouter(
      TypeNotifierChangementUtilisateurs::De(this, &TDiffusionModificationsBaseUtilisateurs::ChangementProfilServeur),
      nullptr);
}

TDiffusionModificationsBaseUtilisateurs::~TDiffusionModificationsBaseUtilisateurs() {
  NotificationsUtilisateurs().Retirer(
      TypeNotifierChangementUtilisateurs::De(this, &TDiffusionModificationsBaseUtilisateurs::ChangementUtilisateur));
  NotificationsGroupesUtilisateurs().Retirer(TypeNotifierChangementUtilisateurs::De(
      this, &TDiffusionModificationsBaseUtilisateurs::ChangementGroupeUtilisateurs));
  NotificationsAffectationsUtilisateurs().Retirer(TypeNotifierChangementUtilisateurs::De(
      this, &TDiffusionModificationsBaseUtilisateurs::ChangementAffectationUtilisateur));
  NotificationsProfilsServeurs().Retirer(
      TypeNotifierChangementUtilisateurs::De(this, &TDiffusionModificationsBaseUtilisateurs::ChangementProfilServeur));
}

void TDiffusionModificationsBaseUtilisateurs::ChangementUtilisateur(TypeGenreModif ACommande, uint32_t AIdent,
                                                                    TObject* ATable) {
  Diffuser<TOrdreModificationUtilisateur, TypeUtilisateur>(false, ACommande, AIdent, ATable);
}

void TDiffusionModificationsBaseUtilisateurs::ChangementGroupeUtilisateurs(TypeGenreModif ACommande, uint32_t AIdent,
                                                                           TObject* ATable) {
  Diffuser<TOrdreModificationGroupeUtilisateurs, TypeGroupeUtilisateurs>(false, ACommande, AIdent, ATable);
}

void TDiffusionModificationsBaseUtilisateurs::ChangementAffectationUtilisateur(TypeGenreModif ACommande,
                                                                               uint32_t AIdent, TObject* ATable) {
  Diffuser<TOrdreModificationAffectationUtilisateur, TypeAffectationUtilisateur>(false, ACommande, AIdent, ATable);
}

void TDiffusionModificationsBaseUtilisateurs::ChangementProfilServeur(TypeGenreModif ACommande, uint32_t AIdent,
                                                                      TObject* ATable) {
  Diffuser<TOrdreModificationProfilServeur, TypeProfilServeur>(true, ACommande, AIdent, ATable);
}

}  // namespace nv
