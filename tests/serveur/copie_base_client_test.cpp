// The client's copy of the published base, read from the base stream of a product base on file: the
// copy holds the base's records under their idents (its journal replayed), its context names its own
// stored tables; a base of
// the 15 format is brought to the current layouts; a cut stream gives nothing, and a whole one read
// after it loads.
#include "serveur/copie_base_client.h"

#include <gtest/gtest.h>

#include <string>

#include "app/information_application.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "kernel/net_donnees.h"
#include "kernel/support/identifiants_doubles.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/flux_base.h"
#include "storage/timetable/support/base_format15_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class CopieBaseClient : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDossier.Valide());
    // A new base with its predefined articles, then a civility created, journalled into the file: the
    // stream holds the file's bytes.
    TBaseZYVEssai b(FDossier / "Base.zyv");
    const IPtr<IErreur> erreur = b.CreerSurFichier();
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    FFichierNeuf = LireFichier(b.NomFichier);
    TypeCivilite civilite;
    b.BaseXi->FCivilite->InitialiserArticle(civilite);
    civilite.Nom = "Docteur";
    const uint32_t numero = b.NetBase->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
    FIdentCivilite = b.BaseXi->FCivilite->NumeroEnIdent(numero);
    FIdentProfesseurVide = b.BaseXi->FProfesseur->NumeroEnIdent(b.BaseXi->FProfesseur->FNumeroArticleVide);
    TMemoryStream flux;
    EcrireBaseDansFlux(*b.NetBase, flux);
    FFlux = flux.Contenu();
    FFichier = LireFichier(b.NomFichier);
    b.NetBase->FermerBase();
    b.NetBase->FermerFichiers();
  }

  ApplicationEnregistree FApplication;
  TChiffrementTestInstalle FChiffrement;
  DossierTemporaire FDossier;
  std::string FFlux;
  std::string FFichier;
  // The file as created, before any change is journalled into it.
  std::string FFichierNeuf;
  uint32_t FIdentCivilite = 0, FIdentProfesseurVide = 0;
};

TEST_F(CopieBaseClient, TheCopyHoldsTheBaseAndItsContextNamesItsOwnTables) {
  TCopieBaseClient copie;
  std::string erreur;
  ASSERT_TRUE(copie.Lire(FFlux, erreur)) << erreur;
  EXPECT_TRUE(copie.Chargee());
  // The journalled change replayed, the predefined articles read, under the base's idents.
  const uint32_t docteur = copie.BaseXi().FCivilite->NumeroArticleDeNom("Docteur");
  ASSERT_NE(docteur, 0u);
  EXPECT_EQ(copie.BaseXi().FCivilite->NumeroEnIdent(docteur), FIdentCivilite);
  TXiProfesseur& professeurs = *copie.BaseXi().FProfesseur;
  ASSERT_NE(FIdentProfesseurVide, 0u);
  EXPECT_EQ(professeurs.IdentEnNumero(FIdentProfesseurVide), professeurs.FNumeroArticleVide);
  for (const char* nom : {"PROFESSEUR", "VIOLATION", "COURS"}) {
    SCOPED_TRACE(nom);
    auto* donnee = ConversionDynamique<TNetXi>(copie.Contexte()->GetObjetConnu(nom));
    ASSERT_NE(donnee, nullptr);
    EXPECT_EQ(donnee, copie.NetBase().NetXiParNomDonnee(nom)) << "the copy's own stored table";
  }
  EXPECT_EQ(ConversionDynamique<TNetXi>(copie.Contexte()->GetObjetConnu("PROFESSEUR"))->XiObj(),
            static_cast<TXiClientServeur_*>(&professeurs));
}

TEST_F(CopieBaseClient, ABaseOfTheFifteenFormatIsBroughtToTheCurrentLayouts) {
  const TypeVersion quinze = VersionZYV(15, 0, 1, 0);
  // The stream: the base's name, then the file's bytes as one value.
  const std::string nom = FDossier / "Base.zyv";
  ASSERT_EQ(Hex(FFlux), Hex(Compte(nom) + Compte(FFichier)));
  const std::string flux = Compte(nom) + Compte(FichierFormat15(FFichierNeuf, quinze));
  TCopieBaseClient copie;
  std::string erreur;
  ASSERT_TRUE(copie.Lire(flux, erreur)) << erreur;
  EXPECT_TRUE(VersionsEgales(copie.NetBase().GetVersionLue(), quinze, 4));
  EXPECT_TRUE(VersionsEgales(copie.NetBase().GetVersion(), VersionProduitZYV(), 4));
}

TEST_F(CopieBaseClient, ACutStreamGivesNothingAndAWholeOneReadAfterItLoads) {
  TCopieBaseClient copie;
  for (size_t coupe : {size_t{0}, size_t{3}, FFlux.size() / 2, FFlux.size() - 1}) {
    SCOPED_TRACE(coupe);
    std::string erreur;
    EXPECT_FALSE(copie.Lire(FFlux.substr(0, coupe), erreur));
    EXPECT_EQ(erreur, MsgCopieBaseIllisible);
    EXPECT_FALSE(copie.Chargee());
    EXPECT_EQ(copie.BaseXi().FCivilite->NumeroArticleDeNom("Docteur"), 0u);
  }
  std::string erreur;
  ASSERT_TRUE(copie.Lire(FFlux, erreur)) << erreur;
  EXPECT_NE(copie.BaseXi().FCivilite->NumeroArticleDeNom("Docteur"), 0u);
  // A copy read again starts from an empty base: a cut stream leaves nothing of the first.
  EXPECT_FALSE(copie.Lire(FFlux.substr(0, FFlux.size() / 2), erreur));
  EXPECT_EQ(copie.BaseXi().FCivilite->NumeroArticleDeNom("Docteur"), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
