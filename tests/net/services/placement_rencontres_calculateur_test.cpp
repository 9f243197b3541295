// The solver's placement behind the guardian imports: a guardian busy at the current meeting is blocked,
// a free one is not, and taking the meeting off the grid frees its place, even an imposed one.
#include "net/services/placement_rencontres_calculateur.h"

#include <gtest/gtest.h>

#include "engine/placement/support/rencontres_essai.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(PlacementRencontresCalculateur, ABlockedGuardianTakesTheMeetingOffTheGrid) {
  TBaseRencontresEssai b;
  const uint32_t session = b.Session(18 * 60, 60);
  const uint32_t occupe = b.Responsable(), libre = b.Responsable();
  const uint32_t rencontre = b.Rencontre({.Session = session,
                                          .Professeur = b.Professeur(),
                                          .Responsables = {occupe, libre},
                                          .Etat = TypeEtatCours::Impose,
                                          .Place = 18 * 60});
  b.Rencontre({.Session = session,
               .Professeur = b.Professeur(),
               .Responsables = {occupe},
               .Etat = TypeEtatCours::Pose,
               .Place = 18 * 60 + 5});
  TPlacementRencontresCalculateur placement;
  IPlacementRencontres& seam = placement;
  ASSERT_TRUE(b->FRencontre->AccederParNumero(rencontre));
  EXPECT_FALSE(seam.RessourceBloqueeSurRencontreCourante(*b, libre));
  ASSERT_TRUE(seam.RessourceBloqueeSurRencontreCourante(*b, occupe));
  seam.RetirerRencontreCouranteDeLaGrille(*b);
  EXPECT_EQ(b.R(rencontre).Etat, TypeEtatCours::APoser);
  EXPECT_EQ(b.R(rencontre).Place, MinutesParJour);
  EXPECT_EQ(b->FRencontre->NumArticleCourant(), rencontre);
  EXPECT_FALSE(seam.RessourceBloqueeSurRencontreCourante(*b, occupe)) << "off the grid, nobody is blocked";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
