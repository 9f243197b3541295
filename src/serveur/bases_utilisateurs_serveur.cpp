// The users bases of the server's database ranks (see bases_utilisateurs_serveur.h).
#include "serveur/bases_utilisateurs_serveur.h"

#include "core/extensions.h"
#include "users/bases_utilisateurs_zyv.h"

namespace nv {

namespace {

// Used by LoginLocalBase only as a fallback, when the local login fails and has put no reason of
// its own in the message.
inline constexpr const char* MsgPasDeSuperviseurPourLaBase =
    "Le fichier des profils utilisateurs n'a pas de superviseur : la base ne peut être chargée";

// The bound is strict: IxBaseUtilisateurPartagee itself is already refused, so the create and free
// calls below leave that slot and the ones above it alone.
bool RangDeBase(uint32_t ARangBase) { return ARangBase < IxBaseUtilisateurPartagee; }

}  // namespace

bool TUtilisateursBasesServeurZYV::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IUtilisateursBasesServeur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

void TUtilisateursBasesServeurZYV::CreerBaseUtilisateurs(uint32_t ARangBase) {
  if (RangDeBase(ARangBase)) TBasesUtilisateurs::Enregistrer(Creer<TBaseUtilisateurDeBaseZYV>(ARangBase));
}

void TUtilisateursBasesServeurZYV::LibererBaseUtilisateurs(uint32_t ARangBase) {
  if (RangDeBase(ARangBase)) TBasesUtilisateurs::Retirer(ARangBase);
}

TypeStatutConnection TUtilisateursBasesServeurZYV::LoginLocalBase(uint32_t ARangBase, std::string& AMessage) {
  AMessage.clear();
  // The slot is tested before the login is tried, and the rank before the slot, so Base is not
  // asked about an index outside the database ranks.
  if (!RangDeBase(ARangBase) || !TBasesUtilisateurs::Base(ARangBase)) return NonAutorise;
  TInfoUtilisateurLogue* info = TBasesUtilisateurs::LoginLocalBase(ARangBase, AMessage);
  if (info->Reussi()) return info->ConnexionObtenue();
  // AMessage was emptied on entry, so an empty text here means the login gave no reason; a reason
  // it did give is kept.
  if (AMessage.empty()) AMessage = MsgPasDeSuperviseurPourLaBase;
  return NonAutorise;
}

TypeStatutConnection TUtilisateursBasesServeurZYV::StatutConnexion(uint32_t ARangBase) {
  return TBasesUtilisateurs::GetInfoUtilisateurLogue(ARangBase)->ConnexionObtenue();
}

void EnregistrerUtilisateursBasesServeur() {
  // Removing first makes a second call replace the registered object instead of adding to it.
  TSingletonDictionnaireExtensions::SupprimerExtension(IUtilisateursBasesServeur::IID);
  TSingletonDictionnaireExtensions::AjouterExtension(
      IUtilisateursBasesServeur::IID, static_cast<IUtilisateursBasesServeur*>(Creer<TUtilisateursBasesServeurZYV>()));
}

}  // namespace nv
