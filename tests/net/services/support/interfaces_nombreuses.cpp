// The check of the many test interfaces.
#include "net/services/support/interfaces_nombreuses.h"

#include <gtest/gtest.h>

#include "core/support/aller_retour.h"
#include "core/support/octets.h"

namespace nv::test {

namespace {

// Checks that a declared interface survives the trip to a peer. The automatic proxy is serialised
// to bytes, read back as a generic proxy and serialised again, and the two byte strings must be
// equal. The classes are declared first because reading finds them by name, and each ASSERT leaves
// the function before a null pointer is used.
std::string Description(TObject* AProxy) {
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserObjet(AProxy, TFSComplet::ClasseFormat());
  return Octets(flux);
}

}  // namespace

void VerifierInterfaceDeclaree(const TVerificationInterface& AVerification) {
  DeclarerClassesServicesEssai();
  const TInterfaceDeclaree* declaration = AVerification.Declaration;
  ASSERT_TRUE(declaration);
  EXPECT_EQ(declaration->Nom, AVerification.Nom);
  EXPECT_EQ(TRegistreInterfacesInvocables::Chercher(declaration->Guid), declaration);
  EXPECT_EQ(AVerification.Proxy->GetService(), declaration->Guid);
  const std::string octets = Description(AVerification.Proxy.get());
  TStringStream flux(octets);
  IPtr<TProxyServiceInvocable> lu = LireProxyServiceInvocable(FormatterSur(flux).get());
  auto* generique = ConversionDynamique<TProxyGeneriqueServiceInvocable>(lu.get());
  ASSERT_TRUE(generique);
  EXPECT_EQ(Description(generique), octets);
  EXPECT_EQ(generique->Declaration(), declaration);
  // The proxy counts three entries more than the declaration lists, so the loop starts at index 3:
  // with 2 declared methods the count is 5 and entries 3 and 4 are checked.
  ASSERT_EQ(generique->NombreMethodes(), static_cast<int32_t>(declaration->Methodes.size()) + 3);
  for (int32_t i = 3; i < generique->NombreMethodes(); ++i) {
    SCOPED_TRACE(generique->Methode(i)->FNom);
    EXPECT_TRUE(generique->Methode(i)->Appelable());
  }
}

}  // namespace nv::test
