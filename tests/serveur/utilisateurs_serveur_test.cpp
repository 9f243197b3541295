// The users as the server component reads them from the users table.
#include "serveur/utilisateurs_serveur.h"

#include <gtest/gtest.h>

#include "app/support/utilisateurs_doubles.h"
#include "net/transport/support/sockets_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// Three users are added to a table double, then read through the adapter: their numbers, the guest
// and the super-user, and the group each has on a profile. The adapter is built last, on a table
// already filled.
TEST(UtilisateursDeTable, InviteSuperviseurEtGroupesDuProfilZero) {
  TChiffrementInstalle chiffrement;
  IPtr<TTableUtilisateursTest> table(Creer<TTableUtilisateursTest>());
  table->Ajouter("DUPONT", "x", GU_Standard);
  const uint32_t invite = table->Ajouter("INVITE", "", GU_Invite);
  const uint32_t spr = table->Ajouter("SPR", "y", GU_SuperUtilisateur);
  table->NumeroSuperviseur = spr;
  TUtilisateursDeTable u(table.get());
  EXPECT_EQ(u.Numeros(), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(u.NumeroInvite(), invite);
  EXPECT_EQ(u.NumeroSuperviseur(), spr);
  struct Cas {
    uint32_t Numero;
    uint32_t Profil;
    bool Groupe;
    TypeGenreAutorisation Genre;
    bool Admin;
  };
  // On profile 0 the standard user modifies and the super-user administers. On profile 4 even the
  // super-user has no group, and number 9 exceeds the three users.
  const Cas cas[] = {
      {1, 0, true, TypeGenreAutorisation::GA_Modif, false},  {3, 0, true, TypeGenreAutorisation::GA_Admin, true},
      {1, 4, false, TypeGenreAutorisation::GA_Modif, false}, {3, 4, false, TypeGenreAutorisation::GA_Modif, false},
      {9, 0, false, TypeGenreAutorisation::GA_Modif, false},
  };
  for (const Cas& x : cas) {
    TypeGenreAutorisation genre = TypeGenreAutorisation::GA_Modif;
    EXPECT_EQ(u.GroupePourProfil(x.Numero, x.Profil, genre), x.Groupe) << x.Numero << " " << x.Profil;
    // Without a group the kind isn't compared, so Genre has no meaning in the rows where Groupe is
    // false.
    if (x.Groupe) {
      EXPECT_EQ(genre, x.Genre) << x.Numero;
    }
    EXPECT_EQ(u.EstAdministrateurDuProfil(x.Numero, x.Profil), x.Admin) << x.Numero << " " << x.Profil;
  }
  // Without a table the adapter answers no users and 0 as the guest's number.
  TUtilisateursDeTable vide(nullptr);
  EXPECT_TRUE(vide.Numeros().empty());
  EXPECT_EQ(vide.NumeroInvite(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
