// The mark of the courses removed by hand: only the listed courses up to the last index, their other
// families kept, a missing course, an empty list and an index beyond the list harmless.
#include "engine/domain/marques_cours.h"

#include <gtest/gtest.h>

#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(MarquesCours, Famille7OfTheListedCoursesUpToTheLastIndex) {
  TBaseZyvEssai B;
  const uint32_t k1 = B.Cours(), k2 = B.Cours(), k3 = B.Cours();
  TypeCours c;
  B->FCours->TryGet(k2, c);
  c.Familles.Inclure(2);
  B->FCours->ModifierArticle(k2, c);
  auto familles = [&](uint32_t ACours) { return B->FCours->GetArticle(ACours)->FContenu.Familles; };

  MarquerFamille7DesCours(*B, {k2, 999, k1, k3}, 2);
  EXPECT_EQ(familles(k1), TypeSmallSet({7}));
  EXPECT_EQ(familles(k2), TypeSmallSet({2, 7}));
  EXPECT_TRUE(familles(k3).EstVide()) << "beyond the last index";
  MarquerFamille7DesCours(*B, {k3}, 5);
  EXPECT_EQ(familles(k3), TypeSmallSet({7}));
  MarquerFamille7DesCours(*B, {}, 0);
  MarquerFamille7DesCours(*B, {k1}, -1);
  EXPECT_EQ(familles(k1), TypeSmallSet({7}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
