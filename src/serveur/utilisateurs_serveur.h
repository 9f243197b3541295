// What the server component reads of the users database: the users in article order with what a
// login needs (kind, enciphered login and password, whether the user may administer), the guest and
// the super-user, and the kind of the group of a user for a server profile (`TypeGenreAutorisation`).
//
// `TUtilisateursDeTable` answers from the users table of the users-base manager: the super-user is
// the table's supervisor, the guest the first user of kind GU_Invite, a user may administer when it is
// the super-user; the table knows no groups, so a user has a group for no profile other than 0, unless
// the owner gives the groups of the other profiles (`FGroupePourProfil`).
//
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "app/base_utilisateurs.h"
#include "kernel/utilisateurs_droits.h"
#include "model/params/droits_fonctionnels.h"

namespace nv {

struct TypeUtilisateurServeur {
  uint32_t Ident = 0;
  TypeGenreUtilisateur Genre = GU_Standard;
  TypeLoginCrypte Login;
  TypeMotDePasseCrypte MotDePasse;
  bool AdminPotentiel = false;
};

class IUtilisateursServeur {
 public:
  virtual ~IUtilisateursServeur() = default;
  // The article numbers in article order.
  virtual std::vector<uint32_t> Numeros() = 0;
  virtual bool TryGet(uint32_t ANumero, TypeUtilisateurServeur& AUtilisateur) = 0;
  // 0 when there is none.
  virtual uint32_t NumeroInvite() = 0;
  virtual uint32_t NumeroSuperviseur() = 0;
  virtual uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) = 0;
  virtual uint32_t IdentEnNumero(uint32_t AIdent) = 0;
  // The kind of the user's group for the profile of that ident; false when the user has none.
  virtual bool GroupePourProfil(uint32_t ANumeroUtilisateur, uint32_t AIdentProfil, TypeGenreAutorisation& AGenre) = 0;
  virtual bool EstAdministrateurDuProfil(uint32_t ANumeroUtilisateur, uint32_t AIdentProfil) = 0;
};

class TUtilisateursDeTable : public IUtilisateursServeur {
 public:
  // The table is borrowed and outlives the object (nil: no user at all).
  explicit TUtilisateursDeTable(ITableUtilisateurs* ATable) : FTable(ATable) {}
  std::vector<uint32_t> Numeros() override;
  bool TryGet(uint32_t ANumero, TypeUtilisateurServeur& AUtilisateur) override;
  uint32_t NumeroInvite() override;
  uint32_t NumeroSuperviseur() override { return FTable ? FTable->NumeroArticleSuperviseur() : 0; }
  uint32_t NumeroDeLogin(const TypeLoginCrypte& ALogin) override { return FTable ? FTable->NumeroDeLogin(ALogin) : 0; }
  uint32_t IdentEnNumero(uint32_t AIdent) override { return FTable ? FTable->IdentEnNumero(AIdent) : 0; }
  // Profile 0 only, as an administrators' group for the super-user and a modifiers' one for the others.
  bool GroupePourProfil(uint32_t ANumeroUtilisateur, uint32_t AIdentProfil, TypeGenreAutorisation& AGenre) override;
  bool EstAdministrateurDuProfil(uint32_t ANumeroUtilisateur, uint32_t AIdentProfil) override;

  // The kind of the user's group for a profile ident other than 0; false when it has none.
  std::function<bool(uint32_t ANumeroUtilisateur, uint32_t AIdentProfil, TypeGenreAutorisation& AGenre)>
      FGroupePourProfil;

 private:
  ITableUtilisateurs* FTable;
};

}  // namespace nv
