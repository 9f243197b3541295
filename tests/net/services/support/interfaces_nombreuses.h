// The check of the many test interfaces (interfaces_nombreuses_*_test.cpp): a declaration found in the
// registry by its GUID, and its automatic proxy's description written, read back as a peer reads it,
// written again to the same bytes, with every method bound to the declaration.
//
// Ownership: the proxy is counted. Threads: one.
#pragma once

#include <string>

#include "net/services/interfaces_declarees.h"
#include "net/services/support/services_essai.h"

namespace nv::test {

struct TVerificationInterface {
  std::string Nom;
  const TInterfaceDeclaree* Declaration = nullptr;
  IPtr<TProxyAutoServiceInvocable> Proxy;
};

template <class I>
TVerificationInterface Verification() {
  return {TDeclarationInterface<I>::Nom, &InterfaceDeclaree<I>(), NouveauProxyAuto<I>()};
}

void VerifierInterfaceDeclaree(const TVerificationInterface& AVerification);

}  // namespace nv::test
