// A sound base of the 14 format (the one with forecast classes the forecast's conversion is tried on) read
// by a real server base with the treatments after the load the server program registers (the forecast's
// conversion over the real services, the verifiers' rows, the placement repairs): the load reports
// nothing, and the base's own tree of verifiers, run without correction as the operator runs it, runs
// every table verifier of the tree on its table and finds nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bases/support/services_previsionnel_reels.h"
#include "core/extensions.h"
#include "kernel/verificateurs.h"
#include "serveur/depositionnement_apres_chargement.h"
#include "serveur/support/conversion_previsionnel_fichiers_essai.h"
#include "verify/verifications_apres_chargement.h"

namespace nv::test {
namespace NV_FICHIER {

using namespace fichiers14;

class Base14Saine : public ConversionFichiers14Essai {
 protected:
  void SetUp() override {
    ConversionFichiers14Essai::SetUp();
    // In the program's order, after the forecast's conversion.
    EnregistrerVerificationsApresChargement();
    EnregistrerDepositionnementApresChargement();
  }
};

TEST_F(Base14Saine, ChaqueVerificateurDeLArbreTourneSansRienSignaler) {
  Ecrire(BaseAvecClasses());
  TBaseLue lue(0);
  TServicesReels services(lue);
  IPtr<IErreur> erreur;
  lue.Base->LireBaseDepuisFichiers(FNom, {}, nullptr, 0, 0, nullptr, erreur);
  EXPECT_EQ(erreur, nullptr) << TexteErreur(erreur);
  ASSERT_TRUE(lue.Base->GetBaseChargee());
  EXPECT_EQ(lue.Base->GetVersionLue().NoVersion, 14u);
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});

  auto* arbre = ConversionDynamique<TVerificateurBase>(lue.Base->Verifiable());
  ASSERT_NE(arbre, nullptr);
  EXPECT_STREQ(arbre->ClassName().c_str(), "TVerificateurBaseZYV");
  // As the operator runs it, without correction.
  arbre->SetVerificationActive(true);
  arbre->ActiverOptionsVerification(TypeOptionsVerification{OV_InvocationManuelle});
  UniqueObjet<TOptionsVerification> options(
      Creer<TOptionsVerification>(TypeOptionsVerification{OV_AvecMessage, OV_InvocationManuelle}, false));
  const IPtr<IErreur> rapport = arbre->Verifier(options.get());
  EXPECT_EQ(rapport, nullptr) << TexteErreur(rapport);

  // Each table of the base with its verifier, run alone: nothing found; every verifier of the tree met once.
  size_t verifiees = 0;
  for (int32_t i = 0; i < lue.BaseXi->NombreTables(); ++i) {
    TVerificateurTable* verificateur = arbre->GetVerificateurTable(lue.BaseXi->TableDIndice(i));
    if (!verificateur) continue;
    ++verifiees;
    const IPtr<IErreur> table = verificateur->Verifier(options.get());
    EXPECT_EQ(table, nullptr) << verificateur->ClassName() << " : " << TexteErreur(table);
  }
  EXPECT_EQ(verifiees, arbre->Elements().size());
  EXPECT_EQ(verifiees, 190u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
