// Conversions between place frequencies and period week kinds.
#include "model/shared/genres_semaines.h"

#include <gtest/gtest.h>

namespace nv {
namespace NV_FICHIER {

TEST(GenresSemaines, FrequencyToWeekKind) {
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(TypeFrequencePlace::QZ1), TypeGenrePeriode::SemaineA);
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(TypeFrequencePlace::QZ2), TypeGenrePeriode::SemaineB);
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(TypeFrequencePlace::H), TypeGenrePeriode::SemaineAB);
}

TEST(GenresSemaines, WeekKindToFrequency) {
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineA), TypeFrequencePlace::QZ1);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineB), TypeFrequencePlace::QZ2);
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineAB), TypeFrequencePlace::H);
  // A Q week has no frequency of its own, and does not come back.
  EXPECT_EQ(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineQ), TypeFrequencePlace::H);
  EXPECT_EQ(GenrePeriodeDeFrequencePlace(FrequencePlaceDeGenrePeriode(TypeGenrePeriode::SemaineQ)),
            TypeGenrePeriode::SemaineAB);
}

TEST(GenresSemaines, FortnightWeeksAreInverse) {
  for (TypeFrequencePlace f : {TypeFrequencePlace::QZ1, TypeFrequencePlace::QZ2})
    EXPECT_EQ(FrequencePlaceDeGenrePeriode(GenrePeriodeDeFrequencePlace(f)), f);
  EXPECT_EQ(InfoType<TypeGenrePeriode>()->NomsValeurs.back(), "SemaineQ");
}

}  // namespace NV_FICHIER
}  // namespace nv
