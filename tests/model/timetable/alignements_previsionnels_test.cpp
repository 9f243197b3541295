// The forecast alignments: the default colour, a subject once per alignment, and the walks between
// alignments and subjects.
#include <gtest/gtest.h>

#include "model/shared/table_drv_matiere.h"
#include "model/timetable/support/previsionnel_essai.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"

namespace nv::test {
namespace NV_FICHIER {

class AlignementsPrevisionnels : public PrevisionnelEssai {
 protected:
  uint32_t Alignement() {
    TypeAlignementPrevisionnel alignement;
    B->FAlignementPrevisionnel->InitialiserArticle(alignement);
    alignement.NumeroMatiere = FMatiere;
    return B->FAlignementPrevisionnel->CreerCS(alignement);
  }
};

TEST_F(AlignementsPrevisionnels, TheDefaultColourIsNoColourWhileANewAlignmentHasColourZero) {
  static_assert(TXiAlignementPrevisionnel::CouleurParDefaut() == 0x1FFFFFFF);
  const uint32_t alignement = Alignement();
  EXPECT_EQ(B->FAlignementPrevisionnel->Get(alignement).Couleur, 0);
  EXPECT_EQ(B->FAlignementPrevisionnel->NumerosArticlesDeMatiereNumero(FMatiere), (TCardinalDynArray{alignement}));
}

// Subjects M and N in alignment L1, M in L2 too; M twice in L1 is refused.
TEST_F(AlignementsPrevisionnels, ASubjectAppearsOncePerAlignment) {
  const uint32_t m = FMatiere, n = FFabrique.Creer("TXiMatiere");
  const uint32_t l1 = Alignement(), l2 = Alignement();
  const uint32_t ml1 = AlignementMatiere(l1, m);
  const uint32_t nl1 = AlignementMatiere(l1, n);
  const uint32_t ml2 = AlignementMatiere(l2, m);
  ASSERT_NE(ml2, 0u);
  EXPECT_EQ(AlignementMatiere(l1, m), 0u);

  TXiAlignementMatierePrevisionnel& table = *B->FAlignementMatierePrevisionnel;
  EXPECT_EQ(table.NumeroParMatiereEtAlignementPrev(m, l1), ml1);
  EXPECT_EQ(table.NumeroParMatiereEtAlignementPrev(n, l2), 0u);
  EXPECT_EQ(table.NumerosAlignementPrevsDeMatiereNumero(m), (TCardinalDynArray{l1, l2}));
  EXPECT_EQ(table.NumerosMatieresDAlignementPrevNumero(l1), (TCardinalDynArray{m, n}));
  EXPECT_EQ(table.NumerosArticlesDAlignementPrevNumero(l1), (TCardinalDynArray{ml1, nl1}));
  EXPECT_EQ(table.NumerosArticlesDeMatiereNumero(m), (TCardinalDynArray{ml1, ml2}));
  // An alignment named by a subject alignment, and a subject alignment named by a service, stay.
  EXPECT_THROW(B->FAlignementPrevisionnel->DetruireCS(l2), EExceptionReferencementArticleSurSuppression);
  Ancetre([&](auto& s) { s.NumeroAlignementMatiere = ml2; });
  EXPECT_THROW(table.DetruireCS(ml2), EExceptionReferencementArticleSurSuppression);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
