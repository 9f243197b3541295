// The find-or-create policy of the predefined articles, on the meta-subjects (a table of creation
// origins): by origin, then by label with the stated comparison (a match is given the origin), then
// created; a search-only pass creates nothing; a failing creation is journalled and answers 0.
#include "storage/shared/articles_initiaux.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/journaux_espion.h"
#include "model/shared/table_drv_meta_matiere.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOrigineCreationMetaMatiere;

class PolitiqueArticlesInitiaux : public ::testing::Test {
 protected:
  void SetUp() override { Metas.reset(Creer<TXiMetaMatiere>()); }
  uint32_t Meta(const std::string& ALibelle, O AOrigine = O::OCMM_Utilisateur) {
    TypeMetaMatiere m;
    Metas->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    return Metas->CreerCS(m);
  }
  // The row of a predefined meta-subject, as a manager declares it.
  TLignePredefinie Ligne(O AOrigine, const std::string& ALibelle, bool AEchec = false) {
    TLignePredefinie ligne;
    ligne.Nom = "METAMATIERE " + ALibelle;
    ligne.ParOrigine = [=, this] { return Metas->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine); };
    ligne.ParLibelle = [=, this] {
      return NumeroDeLibelle(
          *Metas, [](const TypeMetaMatiere& m) { return m.Libelle.VersChaine(); }, ALibelle,
          TypeComparaisonLibelle::IgnorerCasseEtAccents);
    };
    ligne.MarquerOrigine = [=, this](uint32_t ANumero) {
      TypeMetaMatiere m = Metas->Get(ANumero);
      m.OrigineCreation = AOrigine;
      Metas->ModifierCS(ANumero, m);
    };
    ligne.Creer = [=, this] {
      if (AEchec) throw Exception("service des méta-matières en échec");
      Creations.push_back(ALibelle);
      return Meta(ALibelle, AOrigine);
    };
    return ligne;
  }

  UniqueObjet<TXiMetaMatiere> Metas;
  std::vector<std::string> Creations;
};

TEST_F(PolitiqueArticlesInitiaux, OriginThenLabelThenCreation) {
  const uint32_t francais = Meta("Lettres", O::OCMM_Pre_Francais);  // renamed by a user: found by origin
  const uint32_t maths = Meta("MATHEMATIQUES");                     // a user's article of that label
  const std::vector<TLignePredefinie> lignes = {Ligne(O::OCMM_Pre_Francais, "Français"),
                                                Ligne(O::OCMM_Pre_Mathematiques, "Mathématiques"),
                                                Ligne(O::OCMM_Pre_LV1, "Langue vivante 1")};
  // Only searching: found ones are answered, nothing is created nor tagged.
  EXPECT_EQ(TrouverOuCreer(lignes, true), (std::vector<uint32_t>{francais, maths, 0}));
  EXPECT_EQ(Metas->Get(maths).OrigineCreation, O::OCMM_Utilisateur);
  EXPECT_TRUE(Creations.empty());

  const std::vector<uint32_t> numeros = TrouverOuCreer(lignes, false);
  EXPECT_EQ(numeros[0], francais);
  EXPECT_EQ(numeros[1], maths);
  EXPECT_EQ(Metas->Get(maths).OrigineCreation, O::OCMM_Pre_Mathematiques);
  EXPECT_EQ(Creations, (std::vector<std::string>{"Langue vivante 1"}));
  EXPECT_EQ(Metas->Get(numeros[2]).OrigineCreation, O::OCMM_Pre_LV1);
  // A second pass finds everything by origin.
  EXPECT_EQ(TrouverOuCreer(lignes, false), numeros);
  EXPECT_EQ(Creations.size(), 1u);
}

TEST_F(PolitiqueArticlesInitiaux, TheStatedComparison) {
  Meta("Éducation Musicale");
  EXPECT_TRUE(LibellesEgaux("éducation musicale", "Éducation Musicale", TypeComparaisonLibelle::IgnorerCasse));
  EXPECT_FALSE(LibellesEgaux("education musicale", "Éducation Musicale", TypeComparaisonLibelle::IgnorerCasse));
  EXPECT_TRUE(LibellesEgaux("education musicale", "Éducation Musicale", TypeComparaisonLibelle::IgnorerCasseEtAccents));
  EXPECT_FALSE(LibellesEgaux("éducation musicale", "Éducation Musicale", TypeComparaisonLibelle::Exacte));
  EXPECT_EQ(NumeroDeLibelle(
                *Metas, [](const TypeMetaMatiere& m) { return m.Libelle.VersChaine(); }, "EDUCATION MUSICALE",
                TypeComparaisonLibelle::Exacte),
            0u);
}

TEST_F(PolitiqueArticlesInitiaux, AFailingCreationIsJournalledAndAnswersZero) {
  TJournauxEspionEnregistre espion;
  EXPECT_EQ(TrouverOuCreer(Ligne(O::OCMM_Pre_SVT, "SVT", true), false), 0u);
  EXPECT_EQ(espion->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description, &TEvenementEspion::Detail}),
            (std::vector<std::string>{
                "Base|Création de l'article initial METAMATIERE SVT impossible|service des méta-matières en échec"}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
