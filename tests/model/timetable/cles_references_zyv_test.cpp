// The timetable tables over what every declared table must do, with no code of their own: every unique
// key and every reference, as the rows of model/timetable/support/cles_references_zyv.h give them
// (written from the tables' design), checked over the product's base: the declarations hold exactly
// those keys and references; a duplicate key is refused (in another letter case too), a key differing
// in one field accepted; a required reference refuses 0 and an unknown number, an optional one accepts
// 0; a referenced article cannot be deleted (a father course named by a child course included); a
// reference by genre is checked for each genre against that genre's table. The conformance checks on
// records made from those rows are walked from the manifest (tests/bases/conformite_manifeste_test.cpp).
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/timetable/support/cles_references_zyv.h"

namespace nv::test {
namespace NV_FICHIER {

class ClesEtReferencesZYV : public ::testing::Test {
 protected:
  TBaseEssai<TBaseXiZYV> B;  // the tests' enciphering installed: a teacher needs logins
  TBaseXiZYV* FBase = B.BaseXi;
};

TEST_F(ClesEtReferencesZYV, TheDeclarationsHoldExactlyTheKeysAndReferencesOfTheDesign) {
  VerifierDeclarationsDesClesEtReferences(*FBase, JeuZYV());
}

TEST_F(ClesEtReferencesZYV, DuplicateKeysAreRefusedEvenInAnotherCase) { VerifierClesUniques(*FBase, JeuZYV()); }

TEST_F(ClesEtReferencesZYV, RequiredReferencesRefuseZeroAndUnknownNumbersOptionalOnesAcceptZero) {
  VerifierReferencesNullesEtInconnues(*FBase, JeuZYV());
}

TEST_F(ClesEtReferencesZYV, AReferencedArticleCannotBeDeleted) {
  VerifierArticlesReferencesNonSupprimables(*FBase, JeuZYV());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
