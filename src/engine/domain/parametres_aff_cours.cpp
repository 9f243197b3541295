// The display settings of the timetable views: durations and deployment of courses and resources.
#include "engine/domain/parametres_aff_cours.h"

#include "engine/domain/outil_duree.h"
#include "engine/domain/parcours_articles.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

TypeParametresAffCours GParametresAffCours;

// Find also reports a position, which is of no use here; only its answer is kept.
bool Contient(const EnsembleCardinal& AEnsemble, uint32_t AIdent) {
  int32_t position = 0;
  return AEnsemble.Find(AIdent, position);
}

}  // namespace

TypeParametresAffCours& TParametresAffCours::Etat() { return GParametresAffCours; }

void TParametresAffCours::ViderIdentsExceptionsDeploiementCours() {
  GParametresAffCours.IdentsExceptionsDeploiementCours = EnsembleCardinal();
}

void TParametresAffCours::DeployerCoursNumero(TBaseXiZYV* ABase, uint32_t ANumeroCours, bool ADeployer) {
  if (!ABase) return;
  TypeCours cours;
  // The status is read only once TryGet has succeeded, as the short-circuit leaves an unfilled
  // course untested.
  if (!ABase->FCours->TryGet(ANumeroCours, cours) || cours.StatutCours != TypeStatutCours::EnseignementNormal) return;
  const bool fils = cours.Parente == TypeParenteCours::CoursFils;
  // A child goes on without a count, while another course must have at least one child to be
  // treated as a parent.
  if (!fils && ABase->FRelationCours->NombreFilsDeCoursNumero(ANumeroCours) == 0) return;
  const uint32_t ident = ABase->FCours->NumeroEnIdent(fils ? cours.NumeroCoursPere : ANumeroCours);
  // A child whose parent is gone has no ident to stand for.
  if (ident == 0) return;
  // Only a state that departs from the default is recorded: with the default at false, a call with
  // true adds the ident, and with the default at true, a call with false adds it.
  if (ADeployer != GParametresAffCours.ModeDeploiementCours)
    GParametresAffCours.IdentsExceptionsDeploiementCours.Add(ident);
}

void TParametresAffCours::DeployerCoursNumero(uint32_t ANumeroCours, bool ADeployer) {
  DeployerCoursNumero(BaseZyvCourante(), ANumeroCours, ADeployer);
}

bool TParametresAffCours::CoursIdentEstDeploye(uint32_t AIdentCours) {
  // On two booleans, != acts as an exclusive or: with the default at true, an ident among the
  // exceptions gives false and one outside them gives true.
  return GParametresAffCours.ModeDeploiementCours !=
         Contient(GParametresAffCours.IdentsExceptionsDeploiementCours, AIdentCours);
}

void DefinirDureesEnHeuresEtMinutes(bool AValeur) {
  GParametresAffCours.DureesEnHeuresEtMinutes = AValeur;
  TOutilDuree::DefinirModeAffichageDurees(AValeur ? 0 : 1);
}

bool RessourceEstDeployee(TBaseXiZYV* ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  const size_t g = static_cast<size_t>(AGenre);
  // The genre serves as an index into the per-genre arrays, so a value beyond them is answered
  // before the first access.
  if (g >= NombreGenresRessource) return false;
  bool resultat = GParametresAffCours.DeploiementParDefautParGenre[g];
  if (!ABase) return resultat;
  if (AGenre != TypeGenreRessource::Groupe && AGenre != TypeGenreRessource::Classe &&
      AGenre != TypeGenreRessource::Salle)
    return resultat;
  TXiClientServeur_* table = ABase->TableDuGenreRessource(AGenre);
  const uint32_t ident = table ? table->NumeroEnIdent(ANumero) : 0;
  // Membership flips the default: a room whose genre default is false shows deployed once its
  // ident is in that genre's exceptions.
  if (ident != 0) resultat = resultat != Contient(GParametresAffCours.IdentsExceptionsDeploiementParGenre[g], ident);
  return resultat;
}

bool RessourceEstDeployee(TypeGenreRessource AGenre, uint32_t ANumero) {
  return RessourceEstDeployee(BaseZyvCourante(), AGenre, ANumero);
}

void ReinitialiserDeploiementCours(bool AMode) {
  // Exceptions have a meaning only against the default in force. Kept through a change from false
  // to true, an ident that meant deployed would come to mean not deployed.
  TParametresAffCours::ViderIdentsExceptionsDeploiementCours();
  GParametresAffCours.ModeDeploiementCours = AMode;
}

void InitialiserEtatAffichageCours() {
  // Going through the setter also brings the duration tools' mode into step, which writing the
  // field alone would not do. The genres' defaults and exceptions are left as they are.
  DefinirDureesEnHeuresEtMinutes(true);
  ReinitialiserDeploiementCours(false);
}

}  // namespace nv
