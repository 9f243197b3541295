// The invariant checkers as assertions: `SansFaute(InvariantsXi(table))` passes when the checker finds
// nothing, and fails with every fault found, one a line.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv::test {

inline ::testing::AssertionResult SansFaute(const std::vector<std::string>& AFautes) {
  if (AFautes.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult echec = ::testing::AssertionFailure();
  echec << AFautes.size() << " invariant(s) rompu(s) :";
  for (const std::string& faute : AFautes) echec << "\n  " << faute;
  return echec;
}

}  // namespace nv::test
