// The placed base at the benchmarks' size (`TailleBench`) against the table checker: every table of the
// base, those the plan fills (courses, their relations, resources, availabilities) and those it leaves
// empty (the pupils' among them), breaks no invariant: each ident index is the table's index number 1
// and says so, and no ident the base was given is above its table's counter.
#include <gtest/gtest.h>

#include <cstdint>

#include "kernel/invariants_xi.h"
#include "kernel/support/invariants_fixtures.h"
#include "model/params/support/base_placee.h"

namespace nv::test {
namespace NV_FICHIER {

TEST(BasePlaceeInvariants, EveryTableOfTheBenchmarksBaseIsSound) {
  const base_placee::BasePlacee base(base_placee::TailleBench);
  ASSERT_EQ(base.Bilan.Cours, base_placee::TailleBench.Cours);
  ASSERT_GT(base.B->NombreTables(), 0);
  for (int32_t i = 0; i < base.B->NombreTables(); ++i) {
    TXiClientServeur_* table = base.B->TableDIndice(i);
    ASSERT_NE(table, nullptr) << i;
    EXPECT_TRUE(SansFaute(InvariantsXi(*table)));
    if (TIndexComparaison_* ident = table->IndexParIdent()) {
      EXPECT_EQ(table->IndexComparaison(1), ident) << table->ClassName();
      EXPECT_EQ(ident->Num(), 1) << table->ClassName();
    }
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
