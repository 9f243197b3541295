// The MEFs and the subjects they teach: the defaults taken from the forecast parameters, the level and
// national-MEF look-ups, and the answers built on mother and daughter relations.
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

// The forecast parameters as the MEF tables read them.
class TPrevisionnelEssai : public TParametresPrevisionnelMEF {
 public:
  uint32_t NombreElevesParClasseParDefaut() const override { return 28; }
  uint32_t NombreElevesParGroupeParDefaut() const override { return 14; }
};

class MEF : public ::testing::Test {
 protected:
  MEF() : FFabrique(*B.BaseXi, JeuZYV()), FReserves(EnregistrerArticlesReserves(*B.BaseXi)) {
    B->FMEF->FParametresPrevisionnel = &FPrevisionnel;
    B->FRelationMatiereMEF->FParametresPrevisionnel = &FPrevisionnel;
  }

  uint32_t NouveauMEF(const char* ACode, uint32_t ANiveau = 0, uint32_t AMEFGEP = 0) {
    TypeMEF mef;
    B->FMEF->InitialiserArticle(mef);
    mef.Code = ACode;
    mef.NumeroNiveau = ANiveau;
    mef.NumeroMEFGEP = AMEFGEP;
    return B->FMEF->CreerCS(mef);
  }
  // A relation of a MEF; a mother (its own mother) unless AMere is given.
  uint32_t Relation(uint32_t AMEF, uint32_t AMatiere, uint32_t AMere = 0, bool ADesactivee = false,
                    uint32_t AEffectif = 0) {
    TypeRelationMatiereMEF relation;
    B->FRelationMatiereMEF->InitialiserArticle(relation);
    relation.NumeroMEF = AMEF;
    relation.NumeroMatiere = AMatiere;
    relation.Desactivee = ADesactivee;
    relation.Effectif = AEffectif;
    const uint32_t numero = B->FRelationMatiereMEF->CreerCS(relation);
    relation = B->FRelationMatiereMEF->Get(numero);
    relation.NumeroRelationMere = AMere != 0 ? AMere : numero;
    B->FRelationMatiereMEF->ModifierCS(numero, relation);
    if (AMere != 0) {
      TypeRelationRelationsMatiereMEF lien{};
      lien.NumeroRelationMere = AMere;
      lien.NumeroRelationFille = numero;
      EXPECT_NE(B->FRelationRelationsMatiereMEF->CreerCS(lien), 0u);
    }
    return numero;
  }

  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles FFabrique;
  TArticlesReserves FReserves;
  TPrevisionnelEssai FPrevisionnel;
};

TEST_F(MEF, NewArticlesTakeTheForecastDefaultsAndTheNeutralWeighting) {
  TypeMEF mef;
  B->FMEF->InitialiserArticle(mef);
  TypeMEF attendu;
  B->FMEF->ViderArticle(attendu);
  attendu.EffectifParClasse = 28;
  EXPECT_TRUE(B->FMEF->GetInfosChamps()->CompareContenus(&mef, &attendu).empty());

  TypeRelationMatiereMEF relation;
  B->FRelationMatiereMEF->InitialiserArticle(relation);
  TypeRelationMatiereMEF relationAttendue;
  B->FRelationMatiereMEF->ViderArticle(relationAttendue);
  relationAttendue.NumeroPonderation = FReserves.PonderationNeutre;
  relationAttendue.ModaliteDElection = TypeModaliteDElection::SansModalite;
  relationAttendue.EffectifParGroupe = 14;
  EXPECT_TRUE(B->FRelationMatiereMEF->GetInfosChamps()->CompareContenus(&relation, &relationAttendue).empty());

  // Without forecast parameters the sizes are 0.
  B->FMEF->FParametresPrevisionnel = nullptr;
  B->FRelationMatiereMEF->FParametresPrevisionnel = nullptr;
  B->FMEF->InitialiserArticle(mef);
  B->FRelationMatiereMEF->InitialiserArticle(relation);
  EXPECT_EQ(mef.EffectifParClasse, 0u);
  EXPECT_EQ(relation.EffectifParGroupe, 0u);
}

TEST_F(MEF, LevelAndNationalMEFLookUps) {
  const uint32_t niveau = FFabrique.Creer("TXiNiveau");
  const uint32_t gep1 = FFabrique.Creer("TXiMEFGEP");
  const uint32_t gep2 = FFabrique.Creer("TXiMEFGEP");
  const uint32_t avecGep = NouveauMEF("A", niveau, gep1);
  EXPECT_EQ(B->FMEF->NumeroMEFDeMEFGEPNumero(0), 0u);  // every MEF has a national MEF
  const uint32_t sansGep2 = NouveauMEF("B");
  const uint32_t sansGep1 = NouveauMEF("C");
  const uint32_t autreGep = NouveauMEF("D", 0, gep2);
  const uint32_t memeGep = NouveauMEF("E", 0, gep1);

  EXPECT_EQ(B->FMEF->NumeroNiveau(avecGep), niveau);
  EXPECT_EQ(B->FMEF->NumeroNiveau(sansGep1), 0u);
  EXPECT_EQ(B->FMEF->NumeroNiveau(B->FMEF->NumeroMax() + 1), 0u);

  // The first MEF of index 3: the lowest number among those of the national MEF (0: none).
  EXPECT_EQ(B->FMEF->NumeroMEFDeMEFGEPNumero(0), sansGep2);
  EXPECT_EQ(B->FMEF->NumeroMEFDeMEFGEPNumero(gep1), avecGep);
  EXPECT_EQ(B->FMEF->NumeroMEFDeMEFGEPNumero(gep2), autreGep);
  EXPECT_EQ(B->FMEF->NumerosArticlesDeMEFGEPNumero(gep1), (TCardinalDynArray{avecGep, memeGep}));
  EXPECT_EQ(B->FMEF->NumerosArticlesDeMEFGEPNumero(0), (TCardinalDynArray{sansGep2, sansGep1}));

  // Codes: the same Code with another Code2 coexists; the pair is unique.
  TypeMEF mef;
  B->FMEF->InitialiserArticle(mef);
  mef.Code = "A";
  mef.Code2 = "X";
  const uint32_t ax = B->FMEF->CreerCS(mef);
  EXPECT_NE(ax, 0u);
  EXPECT_EQ(B->FMEF->CreerCS(mef), 0u);
  EXPECT_EQ(B->FMEF->NumeroArticleDesParCodes("A", "X"), ax);
  EXPECT_EQ(B->FMEF->NumeroArticleDesParCodes("A", ""), avecGep);
}

TEST_F(MEF, SubjectsOfMothersAndDaughters) {
  const uint32_t mef = NouveauMEF("A");
  const uint32_t francais = FFabrique.Creer("TXiMatiere");
  const uint32_t latin = FFabrique.Creer("TXiMatiere");
  const uint32_t mere = Relation(mef, francais);
  const uint32_t fille = Relation(mef, latin, mere);

  struct TCas {
    const char* Nom;
    uint32_t Relation;
    uint32_t Matiere, SousMatiere;
  };
  TypeRelationMatiereMEF sansMere;
  B->FRelationMatiereMEF->InitialiserArticle(sansMere);
  sansMere.NumeroMEF = mef;
  sansMere.NumeroMatiere = latin;
  const uint32_t orpheline = B->FRelationMatiereMEF->CreerCS(sansMere);  // NumeroRelationMere 0
  const TCas cas[] = {
      {"missing", B->FRelationMatiereMEF->NumeroMax() + 1, 0, 0},
      {"mother", mere, francais, francais},
      {"daughter", fille, francais, latin},
      {"no mother set", orpheline, latin, latin},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    uint32_t matiere = 99, sousMatiere = 99;
    B->FRelationMatiereMEF->MatieresDeRelationMatiereMEF(c.Relation, matiere, sousMatiere);
    EXPECT_EQ(matiere, c.Matiere);
    EXPECT_EQ(sousMatiere, c.SousMatiere);
  }
  // The mother is listed among the relations of which it is the mother.
  EXPECT_EQ(B->FRelationMatiereMEF->NumerosArticlesDeRelationMereNumero(mere), (TCardinalDynArray{mere, fille}));
}

TEST_F(MEF, MothersWithoutDaughtersAndTheRelationsOfAMEF) {
  const uint32_t mef = NouveauMEF("A");
  const uint32_t autreMef = NouveauMEF("B");
  const uint32_t m1 = FFabrique.Creer("TXiMatiere");
  const uint32_t m2 = FFabrique.Creer("TXiMatiere");
  const uint32_t m3 = FFabrique.Creer("TXiMatiere");
  const uint32_t mereAvecFilles = Relation(mef, m1);
  const uint32_t fille1 = Relation(mef, m2, mereAvecFilles);
  const uint32_t fille2 = Relation(mef, m3, mereAvecFilles, true, 25);
  const uint32_t mereSeule = Relation(mef, m2, 0, false, 25);
  const uint32_t desactivee = Relation(mef, m3, 0, true);
  const uint32_t ailleurs = Relation(autreMef, m1);

  auto* liens = B->FRelationRelationsMatiereMEF;
  EXPECT_EQ(liens->NombreFillesDeRelationMatiereMEFNumero(mereAvecFilles), 2u);
  EXPECT_TRUE(liens->RelationMereSansFille(mereSeule));
  EXPECT_FALSE(liens->RelationMereSansFille(mereAvecFilles));
  EXPECT_FALSE(liens->RelationMereSansFille(fille1));  // a daughter, though it has no daughter itself
  EXPECT_FALSE(liens->RelationMereSansFille(B->FRelationMatiereMEF->NumeroMax() + 1));

  struct TCas {
    bool AvecMeres, AvecDesactive;
    TCardinalDynArray Attendu;
  };
  const TCas cas[] = {
      {true, true, {mereAvecFilles, fille1, fille2, mereSeule, desactivee}},
      {false, true, {fille1, fille2, mereSeule, desactivee}},
      {true, false, {mereAvecFilles, fille1, mereSeule}},
      {false, false, {fille1, mereSeule}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.AvecMeres << c.AvecDesactive);
    EXPECT_EQ(liens->EnsembleRelationMatiereMEFDeMEFNumero(mef, c.AvecMeres, c.AvecDesactive).ToArray(), c.Attendu);
  }
  EXPECT_EQ(liens->EnsembleRelationMatiereMEFDeMEFNumero(autreMef, false, false).ToArray(),
            (TCardinalDynArray{ailleurs}));

  // Index 5 order (subject, modality...), then the headcount filter.
  EXPECT_EQ(B->FRelationMatiereMEF->NumerosArticlesDeMEFNumeroEtEffectif(mef, 25),
            (TCardinalDynArray{mereSeule, fille2}));
  EXPECT_EQ(B->FRelationMatiereMEF->NumerosArticlesDeMEFNumero(mef),
            (TCardinalDynArray{mereAvecFilles, fille1, mereSeule, fille2, desactivee}));

  // A second mother link for one daughter is refused.
  TypeRelationRelationsMatiereMEF doublon{};
  doublon.NumeroRelationMere = mereSeule;
  doublon.NumeroRelationFille = fille1;
  EXPECT_EQ(liens->CreerCS(doublon), 0u);
}

TEST_F(MEF, TheMEFsOfAClassAndTheClassesOfAMEF) {
  const uint32_t c1 = FFabrique.Creer("TXiClasse"), c2 = FFabrique.Creer("TXiClasse");
  const uint32_t a = NouveauMEF("A"), b = NouveauMEF("B");
  auto lier = [&](uint32_t AClasse, uint32_t AMEF) {
    TypeRelationClasseMEF l{};
    l.NumeroClasse = AClasse;
    l.NumeroMEF = AMEF;
    return B->FRelationClasseMEF->CreerCS(l);
  };
  lier(c2, b);
  lier(c2, a);
  lier(c1, b);
  EXPECT_EQ(lier(c2, a), 0u);  // a class follows a MEF once
  EXPECT_EQ(B->FRelationClasseMEF->NumerosMEFDeClasseNumero(c2), (TCardinalDynArray{a, b}));
  EXPECT_EQ(B->FRelationClasseMEF->NumerosClassesDeMEFNumero(b), (TCardinalDynArray{c1, c2}));
  EXPECT_EQ(B->FRelationClasseMEF->NumerosMEFDeClasseNumero(c1 + c2 + 1), TCardinalDynArray{});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
