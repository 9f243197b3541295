// The rights of each logged-in connection of the server.
#include "serveur/droits_connexions.h"

#include <algorithm>
#include <vector>

#include "app/gestion_base_utilisateurs.h"
#include "core/conversion_dynamique.h"
#include "core/extensions.h"
#include "engine/domain/verifications_cours.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_eleve.h"
#include "users/tables_utilisateurs.h"

namespace nv {

namespace {

// Looked up again at each computation rather than kept, so a users base registered or replaced
// later is the one read. Null when no manager is registered.
TBaseXiUtilisateurs* BaseUtilisateursEnregistree() {
  IPtr<IGestionBaseUtilisateurs> g =
      As<IGestionBaseUtilisateurs>(TSingletonDictionnaireExtensions::GetExtension(IGestionBaseUtilisateurs::IID));
  return g ? g->GetBaseXiUTI() : nullptr;
}

}  // namespace

bool GroupeUtilisateurPourProfil(TBaseXiUtilisateurs* ABase, uint32_t ANumeroUtilisateur, uint32_t AIdentProfil,
                                 TypeGenreAutorisation& AGenre) {
  if (!ABase || !ABase->FXiProfilServeur || !ABase->FXiAffectationUtilisateur) return false;
  // The caller gives the profile's ident, while assignments are searched by its number in this
  // base; 0 means the profile is unknown here.
  const uint32_t profil = ABase->FXiProfilServeur->IdentEnNumero(AIdentProfil);
  TypeGroupeUtilisateurs groupe;
  // AGenre is written only after both lookups succeed, so on false the caller's value is
  // untouched.
  if (profil == 0 ||
      ABase->FXiAffectationUtilisateur->GroupeDeLUtilisateurPourLeProfil(ANumeroUtilisateur, profil, groupe) == 0)
    return false;
  AGenre = groupe.Autorisations;
  return true;
}

// The result has three levels: Reussi false for an unknown user, Reussi true without a group for a
// user who has no assignment, and Reussi true with the group's kind and rights. Each early return
// leaves the fields not yet reached at their defaults.
TSourceDroitsInitiaux SourceDroitsUtilisateur(TBaseXiUtilisateurs* ABase, uint32_t ANumeroUtilisateur) {
  TSourceDroitsInitiaux source;
  if (!ABase || !ABase->FXiUtilisateur || ANumeroUtilisateur == 0) return source;
  TypeUtilisateur utilisateur;
  if (!ABase->FXiUtilisateur->TryGet(ANumeroUtilisateur, utilisateur)) return source;
  // Set before the group is searched: a known user without a group is still a known user.
  source.Reussi = true;
  source.Superviseur = TXiUtilisateur::EstSuperUtilisateur(utilisateur);
  if (!ABase->FXiAffectationUtilisateur || !ABase->FXiProfilServeur) return source;
  TypeGroupeUtilisateurs groupe;
  const uint32_t profil = ABase->FXiProfilServeur->NumeroMonoProfil();
  if (ABase->FXiAffectationUtilisateur->GroupeDeLUtilisateurPourLeProfil(ANumeroUtilisateur, profil, groupe) == 0)
    return source;
  TSourceDroitsInitiaux::TGroupe g;
  g.Genre = groupe.Autorisations;
  // Bytes missing from a short record grant nothing.
  std::copy_n(groupe.Droits.begin(), std::min(groupe.Droits.size(), g.Droits.size()), g.Droits.begin());
  source.Groupe = g;
  return source;
}

bool RencontresPossibles(TBaseXi* ABase) {
  // varies: the published base is the timetable product's, or a base of another product
  TBaseXiZYV* base = ConversionDynamique<TBaseXiZYV>(ABase);
  // The conversion gives null for a null base or one of another product, so the tests after it can
  // rely on the timetable tables. The configuration is checked before the counts, which saves
  // counting courses when pupils are not managed individually.
  if (!base || !base->FParametresConfiguration || !base->FParametresConfiguration->GestionParEleves()) return false;
  return base->FEleve->NombreArticles() != 0 && base->FResponsable->NombreArticles() != 0 &&
         NombreCoursNormauxNonFils(*base) != 0;
}

// The same notifier is added to the three change lists, so a change to users, groups or
// assignments ends in the single counter FGeneration.
TDroitsConnexionsServeur::TDroitsConnexionsServeur(TNvServeur& AServeur) : FServeur(AServeur) {
  const auto changement =
      TypeNotifierChangementUtilisateurs::De(this, &TDroitsConnexionsServeur::ChangementBaseUtilisateurs);
  NotificationsUtilisateurs().Ajouter(changement, nullptr);
  NotificationsGroupesUtilisateurs().Ajouter(changement, nullptr);
  NotificationsAffectationsUtilisateurs().Ajouter(changement, nullptr);
}

TDroitsConnexionsServeur::~TDroitsConnexionsServeur() {
  // Rebuilt from the same object and method as in the constructor, so that it designates the same
  // registrations. Without the removal the lists would keep calling a destroyed object.
  const auto changement =
      TypeNotifierChangementUtilisateurs::De(this, &TDroitsConnexionsServeur::ChangementBaseUtilisateurs);
  NotificationsUtilisateurs().Retirer(changement);
  NotificationsGroupesUtilisateurs().Retirer(changement);
  NotificationsAffectationsUtilisateurs().Retirer(changement);
}

// Nothing is recomputed here. Raising the counter makes every stored entry stale, and Calculer
// renews each one when its connection next asks.
void TDroitsConnexionsServeur::ChangementBaseUtilisateurs(TypeGenreModif, uint32_t, TObject*) { ++FGeneration; }

void TDroitsConnexionsServeur::OublierConnexionsFermees() {
  TXiClientConnecte* table = FServeur.Tcp().ClientsConnectes();
  // A number of 0 means the component's table no longer holds that connection, and its entry goes
  // with the rights computed for it.
  std::erase_if(FConnexions, [table](const auto& AEntree) { return table->NumeroDe(AEntree.first) == 0; });
}

// An up-to-date entry only has its exclusive mode refreshed. Otherwise a complete new entry is
// built and stored, replacing any old one.
void TDroitsConnexionsServeur::Calculer(const TypeContexteRequete& AContexte, IDroitDeZYV& ADroits) {
  const bool modeExclusif = FServeur.GetModeExclusif();
  auto trouvee = FConnexions.find(AContexte.IdentConnexion);
  if (trouvee != FConnexions.end()) {
    TConnexion& c = trouvee->second;
    // The address of the rights object is compared too, because the stored user fills the object
    // it was created with. If the connection now brings another object, that one has received
    // nothing yet and needs a full computation.
    if (c.Generation == FGeneration && c.NumeroUtilisateur == AContexte.NumeroUtilisateur &&
        c.Statut == AContexte.Statut && c.Utilisateur->DroitDeZYV() == &ADroits) {
      // Exclusive mode is not part of the comparison above; it is passed on at each question,
      // without reading the initial rights again.
      c.Utilisateur->SetModeExclusif(modeExclusif);
      return;
    }
  } else {
    // Closed connections are purged only when an unknown one appears, that is, just before the map
    // would grow.
    OublierConnexionsFermees();
  }
  TBaseXiUtilisateurs* base = BaseUtilisateursEnregistree();
  TConnexion c;
  c.Generation = FGeneration;
  c.NumeroUtilisateur = AContexte.NumeroUtilisateur;
  c.Statut = AContexte.Statut;
  // The null or missing user case is left to SourceDroitsUtilisateur, whose result then has Reussi
  // false; the entry is still created, so the next question does not search again.
  c.Utilisateur = std::make_unique<TInfoUtilisateurLogueZyV>(SourceDroitsUtilisateur(base, AContexte.NumeroUtilisateur),
                                                             AContexte.Login, 0, &ADroits);
  ++FCalculsInitiaux;
  TContexteDroitsEffectifs contexte;
  contexte.Statut = static_cast<TypeStatutConnection>(AContexte.Statut);
  contexte.NumeroAccesBaseConsult = -1;
  contexte.BaseDeDonnees = true;
  // An unset function would throw if called, hence the test first; it then counts as false.
  contexte.RencontresPossibles = FRencontresPossibles && FRencontresPossibles();
  contexte.ModeMono = base && base->Mode() == modeMono;
  contexte.ModeExclusif = modeExclusif;
  // The login is signalled once the context is complete, and the entry is stored only afterwards,
  // so an exception here leaves no half-computed entry behind.
  c.Utilisateur->SignalerLogin(contexte);
  FConnexions[AContexte.IdentConnexion] = std::move(c);
}

}  // namespace nv
