// The product-rights object as the layers above find it: through the extensions registry, answering
// whether a rights subject may be seen (the users subsystem's object stands in a test's double).
#include <gtest/gtest.h>

#include "app/support/utilisateurs_doubles.h"
#include "app/utilisateurs_droits.h"
#include "core/extensions.h"

namespace nv::test_droits_produit {
namespace {

using namespace ::nv::test;

TEST(DroitsProduit, TheRegisteredRightsObjectAnswersForTheSubjectsItShows) {
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsProduit::IID);
  EXPECT_FALSE(GetExtensionDroitDeZYV());
  auto* droits = Creer<TDroitDeZYVTest>();
  droits->Visibles.Inclure(TypeDroitQuoi::DQ_Conseil);
  droits->Visibles.Inclure(TypeDroitQuoi::DQ_SMSType);
  TSingletonDictionnaireExtensions::AjouterExtension(IDroitsProduit::IID, static_cast<IDroitsProduit*>(droits));
  IPtr<IDroitsProduit> trouve = GetExtensionDroitDeZYV();
  ASSERT_TRUE(trouve);
  EXPECT_TRUE(trouve->PeutVoir(TypeDroitQuoi::DQ_Conseil));
  EXPECT_TRUE(trouve->PeutVoir(TypeDroitQuoi::DQ_SMSType));
  EXPECT_FALSE(trouve->PeutVoir(TypeDroitQuoi::DQ_Conseil_Session));
  EXPECT_FALSE(trouve->PeutVoir(TypeDroitQuoi::DQ_SansDroit));
  trouve.reset();
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitsProduit::IID);
  EXPECT_FALSE(GetExtensionDroitDeZYV());
}

}  // namespace
}  // namespace nv::test_droits_produit
