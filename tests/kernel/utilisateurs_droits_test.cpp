// The product-rights object as the layers above find it: through the extensions registry, answering
// whether a rights subject may be seen (the users subsystem's object stands in a test's double).
#include <gtest/gtest.h>

#include "core/extensions.h"
#include "kernel/support/identifiants_doubles.h"
#include "kernel/utilisateurs_droits.h"

namespace nv::test_droits_produit {
namespace {

using namespace ::nv::test;

TEST(DroitsProduit, TheRegisteredRightsObjectAnswersForTheSubjectsItShows) {
  // The registry outlives a test, so the entry is removed first to start from a known state.
  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeZYV::IID);
  EXPECT_FALSE(GetExtensionDroitDeZYV());
  IPtr<TDroitDeZYVTest> droits(Creer<TDroitDeZYVTest>());
  droits->Visibles.Inclure(TypeDroitQuoi::DQ_Conseil);
  droits->Visibles.Inclure(TypeDroitQuoi::DQ_SMSType);
  TSingletonDictionnaireExtensions::AjouterExtension(IDroitDeZYV::IID, static_cast<IDroitDeZYV*>(droits.get()));
  IPtr<IDroitDeZYV> trouve = GetExtensionDroitDeZYV();
  ASSERT_TRUE(trouve);
  EXPECT_TRUE(trouve->PeutVoir(TypeDroitQuoi::DQ_Conseil));
  EXPECT_TRUE(trouve->PeutVoir(TypeDroitQuoi::DQ_SMSType));
  EXPECT_FALSE(trouve->PeutVoir(TypeDroitQuoi::DQ_Conseil_Session));
  EXPECT_FALSE(trouve->PeutVoir(TypeDroitQuoi::DQ_SansDroit));
  trouve.reset();

  // While a remote call runs, its connection's rights answer; outside one, the registered object.
  IPtr<TDroitDeZYVTest> requete(Creer<TDroitDeZYVTest>());
  requete->Visibles.Inclure(TypeDroitQuoi::DQ_Salle);
  bool dansRequete = true;
  // The source captures the flag and the object by reference: flipping dansRequete changes its
  // answer without installing it again.
  TSourceDroitDeZYVRequete precedente = InstallerSourceDroitDeZYVRequete(
      [&]() { return dansRequete ? IPtr<IDroitDeZYV>(requete.get()) : IPtr<IDroitDeZYV>(); });
  EXPECT_TRUE(GetExtensionDroitDeZYV()->PeutVoir(TypeDroitQuoi::DQ_Salle));
  EXPECT_FALSE(GetExtensionDroitDeZYV()->PeutVoir(TypeDroitQuoi::DQ_Conseil));
  // From here the source gives a null pointer, and the lookup falls back to the registered object:
  // DQ_Salle is refused again and DQ_Conseil granted.
  dansRequete = false;
  EXPECT_FALSE(GetExtensionDroitDeZYV()->PeutVoir(TypeDroitQuoi::DQ_Salle));
  EXPECT_TRUE(GetExtensionDroitDeZYV()->PeutVoir(TypeDroitQuoi::DQ_Conseil));
  // The source refers to locals of this test, so the previous one must be back before they go.
  InstallerSourceDroitDeZYVRequete(std::move(precedente));

  TSingletonDictionnaireExtensions::SupprimerExtension(IDroitDeZYV::IID);
  EXPECT_FALSE(GetExtensionDroitDeZYV());
}

TEST(DroitsProduit, TheMakerInstalledMakesTheRightsObjects) {
  // An empty maker makes nothing, and the one it replaces is kept for the end of the test.
  TFabriqueDroitDeZYV precedente = InstallerFabriqueDroitDeZYV({});
  EXPECT_FALSE(CreerDroitDeZYV());
  int faits = 0;
  InstallerFabriqueDroitDeZYV([&faits]() {
    ++faits;
    return IPtr<IDroitDeZYV>(Creer<TDroitDeZYVTest>());
  });
  IPtr<IDroitDeZYV> un = CreerDroitDeZYV();
  IPtr<IDroitDeZYV> deux = CreerDroitDeZYV();
  // Two requests give two distinct objects and two runs of the maker: no object is kept and handed
  // out again.
  EXPECT_TRUE(un && deux && un.get() != deux.get());
  EXPECT_EQ(faits, 2);
  // The maker installed above counts in a local of this test and must not outlive it.
  InstallerFabriqueDroitDeZYV(std::move(precedente));
}

}  // namespace
}  // namespace nv::test_droits_produit
