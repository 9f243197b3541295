// The pupils' memberships of resources: the class of a pupil (the membership of lowest number, class
// parts not counting), the class parts, and a class and a class part of one number kept apart.
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv::test {
namespace NV_FICHIER {

using GR = TypeGenreRessource;

class AppartenancesEleves : public ::testing::Test {
 protected:
  AppartenancesEleves() : FFabrique(*B.BaseXi, JeuZYV()) { EnregistrerArticlesReserves(*B.BaseXi); }

  uint32_t Appartenance(GR AGenre, uint32_t ARessource, uint32_t AEleve) {
    TypeRelationRessourceEleve r;
    B->FRelationRessourceEleve->InitialiserArticle(r);
    r.GenreRessource = AGenre;
    r.NumeroRessource = ARessource;
    r.NumeroEleve = AEleve;
    return B->FRelationRessourceEleve->CreerCS(r);
  }

  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles FFabrique;
};

TEST_F(AppartenancesEleves, TheClassIsThatOfTheClassMembershipOfLowestNumber) {
  TypeRelationRessourceEleve nouvelle;
  B->FRelationRessourceEleve->InitialiserArticle(nouvelle);
  EXPECT_EQ(nouvelle.GenreRessource, GR::Classe);

  const uint32_t eleve = FFabrique.Creer("TXiEleve");
  const uint32_t classe1 = FFabrique.Creer("TXiClasse");
  const uint32_t classe2 = FFabrique.Creer("TXiClasse");
  const uint32_t partie1 = FFabrique.Creer("TXiPartieDeClasse");
  const uint32_t partie2 = FFabrique.Creer("TXiPartieDeClasse");
  auto* table = B->FRelationRessourceEleve;

  // Class parts only: no class.
  Appartenance(GR::PartieDivision, partie2, eleve);
  Appartenance(GR::PartieDivision, partie1, eleve);
  EXPECT_EQ(table->NumeroDerniereClasseDeLEleve(eleve), 0u);
  EXPECT_EQ(table->NumerosPartiesDeEleveNumero(eleve), (TCardinalDynArray{partie1, partie2}));
  EXPECT_EQ(table->NombrePartiesDeClasseDEleveNumero(eleve), 2u);

  // Two class memberships: the lower article number wins, not the later one.
  const uint32_t premiere = Appartenance(GR::Classe, classe2, eleve);
  const uint32_t seconde = Appartenance(GR::Classe, classe1, eleve);
  ASSERT_LT(premiere, seconde);
  EXPECT_EQ(table->NumeroDerniereClasseDeLEleve(eleve), classe2);
  EXPECT_EQ(Appartenance(GR::Classe, classe2, eleve), 0u);  // once per resource

  // The freed number is given again: the new membership becomes the one answered.
  table->DetruireCS(premiere);
  EXPECT_EQ(table->NumeroDerniereClasseDeLEleve(eleve), classe1);
  const uint32_t reprise = Appartenance(GR::Classe, classe2, eleve);
  EXPECT_EQ(reprise, premiere);
  EXPECT_EQ(table->NumeroDerniereClasseDeLEleve(eleve), classe2);
  EXPECT_EQ(table->NumerosArticlesDeEleveNumeroDansGenreRessource(eleve, GR::Classe),
            (TCardinalDynArray{seconde, reprise}));
  EXPECT_EQ(table->NumeroDerniereClasseDeLEleve(eleve + 1), 0u);
}

TEST_F(AppartenancesEleves, AClassAndAClassPartOfOneNumberAreKeptApart) {
  const uint32_t a = FFabrique.Creer("TXiEleve"), b = FFabrique.Creer("TXiEleve");
  const uint32_t classe = FFabrique.Creer("TXiClasse");
  while (B->FPartieDeClasse->NumeroMax() < classe) FFabrique.Creer("TXiPartieDeClasse");
  ASSERT_TRUE(B->FPartieDeClasse->Existe(classe));  // a class part of the class's number
  const uint32_t partie = FFabrique.Creer("TXiPartieDeClasse");
  Appartenance(GR::Classe, classe, b);
  Appartenance(GR::Classe, classe, a);
  Appartenance(GR::PartieDivision, classe, b);
  Appartenance(GR::PartieDivision, partie, a);
  auto* table = B->FRelationRessourceEleve;
  EXPECT_EQ(table->NumerosElevesDeRessourceNumeroEtGenre(classe, GR::Classe), (TCardinalDynArray{a, b}));
  EXPECT_EQ(table->NumerosElevesDeRessourceNumeroEtGenre(classe, GR::PartieDivision), (TCardinalDynArray{b}));
  EXPECT_EQ(table->NumerosArticlesDEleveNumero(a).size(), 2u);
  EXPECT_EQ(table->NumeroArticleDeGenreRessourceEtEleve(GR::PartieDivision, classe, a), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
