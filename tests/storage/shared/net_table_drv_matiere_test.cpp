// Storage of the subjects table.
#include <gtest/gtest.h>

#include "storage/shared/support/base_stockage_essai.h"
#include "storage/shared/support/conformite_stockage.h"

namespace nv::test {
namespace {

TEST(StockageMatiere, Fumee) {
  TStockageEssai f;
  ASSERT_NE(f.NetMatieres(), nullptr);
  EXPECT_EQ(f.NetMatieres()->ClassName(), "TNetMatiere");
}

}  // namespace
}  // namespace nv::test
