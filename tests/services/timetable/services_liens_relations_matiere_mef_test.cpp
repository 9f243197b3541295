// The links around the subject-MEF relations on a product base with the product's local proxy lists: a
// mother-daughter link making its mother a mother of itself (even a former daughter) and naming it in its
// daughter, a deleted one making its daughter a mother of itself, every write of a link refused in turn
// leaving nothing; a structure detached from its only relation deleted with its link, from one of two
// relations only unlinked; a link's structure or relation changed after the new one is checked.
#include "services/timetable/services_liens_relations_matiere_mef.h"

#include <gtest/gtest.h>

#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionOperationTableau;

class LiensRelationsMEF : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    Mef = MEF("6G", Sixieme, 25);
    for (uint32_t& r : Rel) r = RelationMEF(Mef);
  }
  IPtr<IServiceRelationRelationsMatiereMEF> MeresFilles() { return Service<IServiceRelationRelationsMatiereMEF>(); }
  IPtr<IServiceRelationStructureMatiereMEF> Liens() { return Service<IServiceRelationStructureMatiereMEF>(); }
  uint32_t Mere(uint32_t ARelation) { return B->FRelationMatiereMEF->Get(ARelation).NumeroRelationMere; }
  uint32_t Structure() {
    uint32_t s = 0;
    Service<IServiceStructurePRV>()->Creer(Sixieme, Francais, Francais, 0, Neutre, H(3), TypeGenreDureePrev::gdpClasse,
                                           TypeModaliteDElection::SansModalite, s);
    return s;
  }
  uint32_t Mef = 0;
  uint32_t Rel[3] = {};
};

TEST_F(LiensRelationsMEF, ALinkNamesTheMotherInItsDaughterAndItsDeletionFreesTheDaughter) {
  // The future mother is the daughter of another: it becomes a mother of itself.
  TypeRelationMatiereMEF r0 = B->FRelationMatiereMEF->Get(Rel[0]);
  r0.NumeroRelationMere = Rel[2];
  B->FRelationMatiereMEF->ModifierArticle(Rel[0], r0);
  uint32_t lien = 0;
  EXPECT_EQ(VerifierRefusPartoutSansTrace([&] { MeresFilles()->Creer(Rel[0], Rel[1], lien); }), 3u);
  EXPECT_EQ(Mere(Rel[0]), Rel[0]);
  EXPECT_EQ(Mere(Rel[1]), Rel[0]);
  EXPECT_EQ(B->FRelationRelationsMatiereMEF->Get(lien).NumeroRelationFille, Rel[1]);
  // On a model, the same.
  TypeRelationRelationsMatiereMEF modele{};
  modele.NumeroRelationMere = Rel[0];
  modele.NumeroRelationFille = Rel[2];
  uint32_t second = 0;
  MeresFilles()->CreerSurModele(modele, second);
  EXPECT_EQ(Mere(Rel[2]), Rel[0]);
  EXPECT_EQ(B->FRelationRelationsMatiereMEF->NombreFillesDeRelationMatiereMEFNumero(Rel[0]), 2u);
  // Deleted: the daughter a mother of itself, the mother left as it is.
  EXPECT_EQ(VerifierRefusPartoutSansTrace([&] { MeresFilles()->Supprimer(lien); }), 2u);
  EXPECT_EQ(Mere(Rel[1]), Rel[1]);
  EXPECT_EQ(Mere(Rel[0]), Rel[0]);
  IPtr<IResultat> r = MeresFilles()->SupprimerTableau({second, lien}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{lien});
  EXPECT_EQ(Mere(Rel[2]), Rel[2]);
  EXPECT_TRUE(B->FRelationRelationsMatiereMEF->RelationMereSansFille(Rel[0]));
}

TEST_F(LiensRelationsMEF, DetachingTheOnlyLinkDeletesTheStructureOneOfTwoOnlyTheLink) {
  const uint32_t s = Structure();
  uint32_t l0 = 0, l1 = 0;
  Liens()->Creer(s, Rel[0], l0);
  Liens()->Creer(s, Rel[1], l1);
  Liens()->DetacherStructure(l0);
  EXPECT_FALSE(B->FRelationStructureMatiereMEF->Existe(l0));
  EXPECT_TRUE(B->FStructurePRV->Existe(s));
  IPtr<IResultat> r = Liens()->DetacherStructureTableau({l1, l0}, O::OOT_ContinuerSiErreur);
  ASSERT_TRUE(r);
  EXPECT_NE(ConversionDynamique<TResultatBaseModificationTableauPartielle>(r.get()), nullptr);
  EXPECT_EQ(Supports<IResultatOperationTableau>(r)->GetEchecs(), TCardinalDynArray{l0});
  EXPECT_FALSE(B->FStructurePRV->Existe(s));
  EXPECT_EQ(B->FRelationStructureMatiereMEF->NombreArticles(), 0u);
}

TEST_F(LiensRelationsMEF, ALinksStructureOrRelationChangesToAnExistingOne) {
  const uint32_t s = Structure();
  const uint32_t t = B.Article(*B->FStructurePRV, [&](TypeStructurePRV& x) {
    x.NumeroNiveau = Sixieme;
    x.NumeroMatiere = Francais;
    x.NumeroSousMatiere = Francais;
    x.NumeroPonderation = Neutre;
    x.DureeMEF = DH(2);
  });
  uint32_t l = 0;
  Liens()->Creer(s, Rel[0], l);
  EXPECT_THROW(Liens()->ModifierStructure(l, 0), EExceptionArticleInexistant);
  EXPECT_THROW(Liens()->ModifierRelationMatiereMEF(l, 0), EExceptionArticleInexistant);
  Liens()->ModifierStructure(l, t);
  Liens()->ModifierRelationMatiereMEF(l, Rel[1]);
  const TypeRelationStructureMatiereMEF lien = B->FRelationStructureMatiereMEF->Get(l);
  EXPECT_EQ(lien.NumeroStructure, t);
  EXPECT_EQ(lien.NumeroRelationMatiereMEF, Rel[1]);
  // One link per pair.
  uint32_t double_ = 0;
  EXPECT_ANY_THROW(Liens()->Creer(t, Rel[1], double_));
  Liens()->Supprimer(l);
  EXPECT_EQ(B->FRelationStructureMatiereMEF->NombreArticles(), 0u);
  EXPECT_TRUE(B->FStructurePRV->Existe(t)) << "a plain deletion leaves the structure";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
