// The users as the server component reads them, over the users table.
#include "serveur/utilisateurs_serveur.h"

namespace nv {

// The numbers come from the article count alone: 3 articles give 1, 2, 3, and no table gives an
// empty list.
std::vector<uint32_t> TUtilisateursDeTable::Numeros() {
  std::vector<uint32_t> numeros;
  const uint32_t nombre = FTable ? FTable->NombreArticles() : 0;
  for (uint32_t n = 1; n <= nombre; ++n) numeros.push_back(n);
  return numeros;
}

bool TUtilisateursDeTable::TryGet(uint32_t ANumero, TypeUtilisateurServeur& AUtilisateur) {
  TypeUtilisateur u;
  // The article is read into a local first, so AUtilisateur keeps its contents on failure.
  if (!FTable || ANumero == 0 || !FTable->TryGet(ANumero, u)) return false;
  AUtilisateur.Ident = u.Ident;
  AUtilisateur.Genre = u.GenreUtilisateur;
  AUtilisateur.Login = u.LoginUtilisateur;
  AUtilisateur.MotDePasse = u.MotDePasse;
  AUtilisateur.AdminPotentiel = u.GenreUtilisateur == GU_SuperUtilisateur;
  return true;
}

uint32_t TUtilisateursDeTable::NumeroInvite() {
  for (uint32_t n : Numeros()) {
    TypeUtilisateur u;
    // FTable needs no test here, since the loop has no turn without a table.
    if (FTable->TryGet(n, u) && u.GenreUtilisateur == GU_Invite) return n;
  }
  return 0;
}

bool TUtilisateursDeTable::GroupePourProfil(uint32_t ANumeroUtilisateur, uint32_t AIdentProfil,
                                            TypeGenreAutorisation& AGenre) {
  TypeUtilisateurServeur u;
  // The owner's function is asked only about a user the table knows. A profile other than 0
  // without that function falls to the next test and gets false.
  if (AIdentProfil != 0 && FGroupePourProfil && TryGet(ANumeroUtilisateur, u))
    return FGroupePourProfil(ANumeroUtilisateur, AIdentProfil, AGenre);
  if (AIdentProfil != 0 || !TryGet(ANumeroUtilisateur, u)) return false;
  AGenre = u.AdminPotentiel ? TypeGenreAutorisation::GA_Admin : TypeGenreAutorisation::GA_Modif;
  return true;
}

bool TUtilisateursDeTable::EstAdministrateurDuProfil(uint32_t ANumeroUtilisateur, uint32_t AIdentProfil) {
  TypeUtilisateurServeur u;
  // FGroupePourProfil is not consulted here, so a profile other than 0 gives false.
  return AIdentProfil == 0 && TryGet(ANumeroUtilisateur, u) && u.AdminPotentiel;
}

}  // namespace nv
