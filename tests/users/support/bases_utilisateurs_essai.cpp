/*
 * Builds a users-base manager without a file and lets tests register it, then create and delete
 * users in it. Orders and tables are declared before the manager is made, and its bases are
 * instantiated before their net tables. Creation and deletion change the table first and notify
 * afterwards, so an operation that fails announces nothing.
 */
#include "users/support/bases_utilisateurs_essai.h"

#include "core/extensions.h"
#include "users/instanciateur_base_utilisateurs.h"
#include "users/ordres_modification_base_utilisateurs.h"

namespace nv::test {

IPtr<IGestionBaseUtilisateurs> GestionnaireUtilisateursEssai(TypeModeBaseUtilisateur AMode) {
  DeclarerOrdresModificationBaseUtilisateurs();
  InstallerTablesUtilisateurs();
  IPtr<TGestionBaseUtilisateurs> g(Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(AMode), ""));
  g->InstancierBases();
  // The net tables, as a base read from a file or from the server's stream has them.
  g->GetNetBaseUTI()->InstancierNetDonnees();
  return IPtr<IGestionBaseUtilisateurs>(g.get());
}

void EnregistrerGestionnaireUtilisateurs(IGestionBaseUtilisateurs* AGestion) {
  // Any earlier registration is removed first, so a null AGestion simply leaves none.
  TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  if (AGestion) TSingletonDictionnaireExtensions::AjouterExtension(IGestionBaseUtilisateurs::IID, AGestion);
}

uint32_t CreerUtilisateurAnnonce(IGestionBaseUtilisateurs& AGestion, const TypeUtilisateur& AUtilisateur) {
  TXiUtilisateur* table = AGestion.GetBaseXiUTI()->FXiUtilisateur;
  const uint32_t numero = table->CreerArticle_Untyped(&AUtilisateur);
  if (numero != 0) NotificationsUtilisateurs().Notifier(GM_Creation, AUtilisateur.Ident, table);
  return numero;
}

bool SupprimerUtilisateurAnnonce(IGestionBaseUtilisateurs& AGestion, uint32_t AIdent) {
  TXiUtilisateur* table = AGestion.GetBaseXiUTI()->FXiUtilisateur;
  // The table deletes by number, so the ident is translated first; 0 means that no such user
  // exists.
  const uint32_t numero = table->IdentEnNumero(AIdent);
  if (numero == 0 || !table->DetruireArticle(numero)) return false;
  NotificationsUtilisateurs().Notifier(GM_Suppression, AIdent, table);
  return true;
}

}  // namespace nv::test
