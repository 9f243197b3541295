// The invariant checkers as assertions: `SansFaute(InvariantsXi(table))` passes when the checker finds
// nothing, and fails with every fault found, one a line; the examination of the files the tests'
// own database formatter classes write, and the assertion that such a file is one the server opens.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/octets.h"
#include "kernel/format_fichier_base.h"
#include "kernel/inspection_fichier_base.h"

namespace nv::test {

inline ::testing::AssertionResult SansFaute(const std::vector<std::string>& AFautes) {
  if (AFautes.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult echec = ::testing::AssertionFailure();
  echec << AFautes.size() << " invariant(s) rompu(s) :";
  for (const std::string& faute : AFautes) echec << "\n  " << faute;
  return echec;
}

// The tests' database formatter classes lay their files out as the class that writes new files does
// (base header, UTF-8, the current journal form) under signatures of their own: their files are
// examined under that class's signature.
inline TResultatInspection InspecterFichierEssai(std::string AOctets, const std::string& ANom) {
  if (AOctets.size() >= 2) EcrirePetitBoutiste(AOctets.data(), ClasseFormatEcriture.Signature);
  return InspecterFichierBase(AOctets, ANom);
}

// A file the server opens: sound, or with a journal torn at its end, and breaking no invariant.
inline ::testing::AssertionResult FichierOuvrable(const TResultatInspection& AResultat) {
  if ((AResultat.EstSain() || AResultat.Verdict == TypeVerdictInspection::JournalTronque) &&
      AResultat.Invariants.empty())
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << RaisonInspection(AResultat);
}

}  // namespace nv::test
