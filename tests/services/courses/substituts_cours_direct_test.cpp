// The direct course service's steps that reach the substitute courses, on the real services of a product
// base: the move of a calendar period's boundary makes room again for a substitute standing on a week that
// changed period (the course that now meets it cancelled there for making room), and the last unlock of
// the compaction merges the identical substitutes of a course that the lock kept apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/verrous_compactage.h"
#include "services/courses/support/substituts_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeGenreCauseAnnulation;

TypeDomaine Semaines(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// The lines in order (a freed course number is given again, so the numbers' order says nothing).
std::vector<std::string> Tries(std::vector<std::string> ALignes) {
  std::sort(ALignes.begin(), ALignes.end());
  return ALignes;
}

class SubstitutsCoursDirect : public ::testing::Test {
 protected:
  // B's substitute at the place on the weeks, not forced; its number.
  uint32_t SubstitutDeB(uint32_t APlace, const TypeDomaine& ASemaines) {
    uint32_t cree = 0;
    E.Direct()->CreerSubstitutPlace(B, ASemaines, ASemaines, APlace, 2, false, cree, false, false);
    return cree;
  }
  std::string Annulation(uint32_t ACours, C ACause, const std::string& ASemaines) {
    return std::to_string(ACours) + " " + std::to_string(static_cast<int>(ACause)) + " 0 " + ASemaines;
  }
  IPtr<IServiceCoursDirect> Direct() { return E.F.Service<IServiceCoursDirect>(); }

  TSubstitutsEssai E;
  uint32_t B = 0;
};

TEST_F(SubstitutsCoursDirect, APeriodMoveMakesRoomForASubstituteOnAWeekThatChangedPeriod) {
  // A calendar of two periods, weeks 1 to 10 and 11 to 52; A of the first period on Monday's first places,
  // B of every week on Tuesday's, its substitute on week 12 at A's place.
  const uint32_t calendrier = E.F.B.Article(*E.B().FCalendrier, [](TypeCalendrier& c) {
    c.Rang = 1;
    c.Libelle = "C1";
  });
  for (const TypeDomaine& semaines : {Semaines(1, 10), Semaines(11, 52)}) {
    const uint32_t periode = E.F.B.Article(*E.B().FPeriodeCalendrier, [&](TypePeriodeCalendrier& p) {
      p.Libelle = "P";
      p.DomainePeriode = semaines;
    });
    E.F.B.Article(*E.B().FRelationAlternancePeriodeCalendrierCalendrier,
                  [&](TypeRelationAlternancePeriodeCalendrierCalendrier& l) {
                    l.NumeroAlternance = E.Alternance;
                    l.NumeroCalendrier = calendrier;
                    l.NumeroPeriodeCalendrier = periode;
                  });
  }
  const uint32_t a = E.Cours(TAbsencesCoursEssai::Place(0, 0), 2, Semaines(1, 10), E.Prof1);
  TypeCours cours = E.B().FCours->Get(a);
  cours.NumeroCalendrier = calendrier;
  cours.Periode = TypeGenrePeriode::SemaineAB;
  E.B().FCours->ModifierArticle(a, cours);
  B = E.Cours(TAbsencesCoursEssai::Place(1, 0), 2, Semaines(1, 20), E.Prof2);
  const uint32_t s = SubstitutDeB(TAbsencesCoursEssai::Place(0, 0), Semaines(12, 12));
  ASSERT_NE(s, 0u);
  EXPECT_TRUE(E.TexteAnnulations().empty()) << "A is not on week 12 yet";

  // The first period takes weeks 11 to 14: A follows it and meets the substitute on week 12.
  Direct()->MajDomainesTousCoursSurModificationPeriode(
      calendrier, Semaines(1, 10).EnDomaineHebdomadaire(), Semaines(1, 14).EnDomaineHebdomadaire(),
      Semaines(11, 52).EnDomaineHebdomadaire(), Semaines(15, 52).EnDomaineHebdomadaire());
  EXPECT_EQ(E.B().FCours->Get(a).DomaineCours, Semaines(1, 14));
  EXPECT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 0+2 [12]"}));
  EXPECT_EQ(E.TexteAnnulations(), (std::vector<std::string>{Annulation(a, C::gcaPourFairePlace, "[12]")}));
  EXPECT_TRUE(E.AucunLocal());
}

TEST_F(SubstitutsCoursDirect, TheLastUnlockOfTheCompactionMergesTheSubstitutesTheLockKeptApart) {
  B = E.Cours(TAbsencesCoursEssai::Place(1, 0), 2, Semaines(1, 20), E.Prof2);
  const uint32_t jeudi = TAbsencesCoursEssai::Place(3, 0);
  // Without the lock a second identical substitute takes the first in at once.
  SubstitutDeB(jeudi, Semaines(3, 3));
  const uint32_t quatrieme = SubstitutDeB(jeudi, Semaines(4, 4));
  EXPECT_EQ(E.TexteSubstituts(), (std::vector<std::string>{"2 24+2 [3,4]"}));

  Direct()->VerrouillerCompactage(1, {}, 0);
  Direct()->VerrouillerCompactage(1, {}, 0);
  const uint32_t septieme = SubstitutDeB(jeudi, Semaines(7, 7));
  SubstitutDeB(jeudi, Semaines(8, 8));
  EXPECT_EQ(Tries(E.TexteSubstituts()), (std::vector<std::string>{"2 24+2 [3,4]", "2 24+2 [7]", "2 24+2 [8]"}));
  Direct()->VerrouillerCompactage(-1, {}, 0);
  EXPECT_EQ(E.TexteSubstituts().size(), 3u) << "still locked once";
  Direct()->VerrouillerCompactage(-1, {}, 0);
  const std::vector<std::string> restants = E.TexteSubstituts();
  ASSERT_EQ(restants.size(), 1u) << "the four weeks make one substitute";
  EXPECT_EQ(restants.front(), "2 24+2 [3,4,7,8]");
  const TCardinalDynArray substituts = E.B().FRelationCoursSubstitut->NumerosCoursSubstitutsDeCoursNormalNumero(B);
  ASSERT_EQ(substituts.size(), 1u);
  EXPECT_TRUE(substituts.front() == quatrieme || substituts.front() == septieme);
  EXPECT_EQ(E.B().FRelationCoursSubstitut->DomaineSubstitutionDeSubstitutNumero(substituts.front()),
            Semaines(3, 4) + Semaines(7, 8));
  EXPECT_EQ(VerrousCompactage(E.B()).Compteur(), 0);
  EXPECT_TRUE(E.AucunLocal());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
