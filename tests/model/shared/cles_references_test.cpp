// Every unique key and every reference of the shared tables, as the rows of
// model/shared/support/cles_references.h give them (written from the tables' design, not from their
// declarations), checked over the shared base: the declarations hold exactly those keys and
// references; a duplicate key is refused, a key differing only in letter case too, and a key differing
// in any one of its fields is accepted; a required reference refuses 0 and an unknown number, an
// optional one accepts 0 and refuses an unknown number; a referenced article cannot be deleted while it
// is referenced.
#include <gtest/gtest.h>

#include "model/shared/base_xi_drv.h"
#include "model/shared/support/cles_references.h"

namespace nv::test {
namespace {

class ClesEtReferences : public ::testing::Test {
 protected:
  ClesEtReferences() : FBase(Creer<TBaseXiDrv>(0)) {}

  UniqueObjet<TBaseXiDrv> FBase;
};

TEST_F(ClesEtReferences, TheDeclarationsHoldExactlyTheKeysAndReferencesOfTheParts) {
  VerifierDeclarationsDesClesEtReferences(*FBase, JeuDrv());
}

TEST_F(ClesEtReferences, DuplicateKeysAreRefusedEvenInAnotherCase) { VerifierClesUniques(*FBase, JeuDrv()); }

TEST_F(ClesEtReferences, RequiredReferencesRefuseZeroAndUnknownNumbersOptionalOnesAcceptZero) {
  VerifierReferencesNullesEtInconnues(*FBase, JeuDrv());
}

TEST_F(ClesEtReferences, AReferencedArticleCannotBeDeleted) {
  VerifierArticlesReferencesNonSupprimables(*FBase, JeuDrv());
}

}  // namespace
}  // namespace nv::test
