// The forecast structures: numbers of classes and groups, discipline links with the default
// discipline, the MEFs of a structure's subject-MEF links, the eight-field key holding a duration, and
// the class structures of a service by discipline.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/support/previsionnel_essai.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"

namespace nv::test {
namespace NV_FICHIER {

using GS = TypeGenreStructure;

class StructuresPrevisionnelles : public PrevisionnelEssai {
 protected:
  TXiStructurePRV& Structures() { return *B->FStructurePRV; }
  TXiRelationDisciplineStructurePRV& Disciplines() { return *B->FRelationDisciplineStructurePRV; }
  TXiRelationStructureMatiereMEF& LiensMEF() { return *B->FRelationStructureMatiereMEF; }

  TypeStructurePRV NouvelleStructure(const std::function<void(TypeStructurePRV&)>& AReglage = {}) {
    TypeStructurePRV structure;
    Structures().InitialiserArticle(structure);
    structure.NumeroMatiere = structure.NumeroSousMatiere = FMatiere;
    structure.NumeroPonderation = FReserves.PonderationNeutre;
    if (AReglage) AReglage(structure);
    return structure;
  }
  uint32_t Structure(const std::function<void(TypeStructurePRV&)>& AReglage = {}) {
    return Structures().CreerCS(NouvelleStructure(AReglage));
  }
  uint32_t LienDiscipline(uint32_t AStructure, GS AGenre, uint32_t AIndice, uint32_t ADiscipline) {
    TypeRelationDisciplineStructurePRV lien{};
    lien.NumeroStructure = AStructure;
    lien.GenreStructure = AGenre;
    lien.IndiceStructure = AIndice;
    lien.NumeroDiscipline = ADiscipline;
    return Disciplines().CreerCS(lien);
  }
  uint32_t LienMEF(uint32_t AStructure, uint32_t ARelation) {
    TypeRelationStructureMatiereMEF lien{};
    lien.NumeroStructure = AStructure;
    lien.NumeroRelationMatiereMEF = ARelation;
    return LiensMEF().CreerCS(lien);
  }
};

TEST_F(StructuresPrevisionnelles, ANewStructureAndItsNumbersOfClassesAndGroups) {
  TypeStructurePRV neuve;
  Structures().InitialiserArticle(neuve);
  TypeStructurePRV vide;
  Structures().ViderArticle(vide);
  EXPECT_TRUE(Structures().GetInfosChamps()->CompareContenus(&neuve, &vide).empty());

  const uint32_t s = Structure([](auto& s) {
    s.NombreClasses = 3;
    s.NombreGroupes = 5;
  });
  EXPECT_EQ(Structures().NombreStructureDuGenre(s, GS::GS_Classe), 3u);
  EXPECT_EQ(Structures().NombreStructureDuGenre(s, GS::GS_Groupe), 5u);
  EXPECT_EQ(Structures().NombreStructureDuGenre(999, GS::GS_Classe), 0u);
}

// Structure S: class 1 of the default discipline, class 2 of D1, group 1 of D2.
TEST_F(StructuresPrevisionnelles, DisciplineLinksKeepTheDefaultAndTheDisciplineAsked) {
  const uint32_t d1 = FFabrique.Creer("TXiDiscipline"), d2 = FFabrique.Creer("TXiDiscipline");
  const uint32_t s = Structure();
  const uint32_t groupe1 = LienDiscipline(s, GS::GS_Groupe, 1, d2);
  const uint32_t classe2 = LienDiscipline(s, GS::GS_Classe, 2, d1);
  const uint32_t classe1 = LienDiscipline(s, GS::GS_Classe, 1, 0);
  EXPECT_EQ(Disciplines().NumerosArticlesDeStructureNumero(s), (TCardinalDynArray{classe1, classe2, groupe1}));
  const struct {
    const char* cas;
    uint32_t discipline;
    TCardinalDynArray liens;
  } cas[] = {{"D1", d1, {classe1, classe2}}, {"D2", d2, {classe1, groupe1}}, {"0", 0, {classe1}}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    EXPECT_EQ(Disciplines().GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(s, c.discipline), c.liens);
  }
  // Over the subject: each structure's links, one structure after the other.
  const uint32_t t = Structure([](auto& s) {
    s.GenreDuree = TypeGenreDureePrev::gdpDedoublee;
    s.NombreClasses = 1;
  });
  const uint32_t classeT = LienDiscipline(t, GS::GS_Classe, 1, d1);
  EXPECT_EQ(Disciplines().GetTableauDeMatiereEtDisciplineParDefautOuDiscipline(FMatiere, d1),
            (TCardinalDynArray{classe1, classe2, classeT}));
  // One link per class or group of a structure; the structure cannot go while linked.
  EXPECT_EQ(LienDiscipline(s, GS::GS_Classe, 2, d2), 0u);
  EXPECT_THROW(Structures().DetruireCS(s), EExceptionReferencementArticleSurSuppression);
}

// Relations R1 and R2 of one MEF M, R3 of another.
TEST_F(StructuresPrevisionnelles, TheMEFsOfAStructure) {
  const uint32_t m = FFabrique.Creer("TXiMEF"), n = FFabrique.Creer("TXiMEF");
  const uint32_t r1 = RelationMatiereMEF(m), r2 = RelationMatiereMEF(m), r3 = RelationMatiereMEF(n);
  const uint32_t s = Structure();
  EXPECT_TRUE(LiensMEF().NumerosMEFDeStructurePRVNumero(s).empty());
  EXPECT_FALSE(LiensMEF().StructurePRVNumeroLieeARelationUnique(s));
  const uint32_t lien1 = LienMEF(s, r1);
  EXPECT_TRUE(LiensMEF().StructurePRVNumeroLieeARelationUnique(s));
  LienMEF(s, r3);
  LienMEF(s, r2);
  EXPECT_EQ(LiensMEF().NumerosMEFDeStructurePRVNumero(s), (TCardinalDynArray{m, m, n}));
  EXPECT_FALSE(LiensMEF().StructurePRVNumeroLieeARelationUnique(s));
  EXPECT_EQ(LiensMEF().NumerosRelationsMatiereMEFDeStructureNumero(s), (TCardinalDynArray{r1, r2, r3}));
  EXPECT_EQ(LiensMEF().NumerosStructuresDeRelationMatiereMEFNumero(r2), (TCardinalDynArray{s}));
  EXPECT_EQ(LiensMEF().NumeroParStructureEtRelation(s, r1), lien1);
  EXPECT_EQ(LiensMEF().NumeroParStructureEtRelation(s, 999), 0u);
  EXPECT_EQ(LienMEF(s, r1), 0u);

  // A link to a missing relation (a local creation) is read with Get.
  TypeRelationStructureMatiereMEF perdu{};
  perdu.NumeroStructure = s;
  perdu.NumeroRelationMatiereMEF = 999;
  ASSERT_NE(LiensMEF().CreerArticle(perdu), 0u);
  EXPECT_THROW(LiensMEF().NumerosMEFDeStructurePRVNumero(s), EExceptionArticleInexistant);
}

// The eight key fields; DureeMEF compares within the tolerance (1e-12 of a day below a day).
TEST_F(StructuresPrevisionnelles, TheEightFieldKeyHoldsADurationComparedWithinTheTolerance) {
  const double deuxHeures = Heures(2).FValeur;
  const uint32_t premiere = Structure([&](auto& s) {
    s.DureeMEF = TypeDuree{deuxHeures};
    s.EffectifReel = 24;
  });
  ASSERT_NE(premiere, 0u);
  const struct {
    const char* cas;
    double duree;
    bool acceptee;
  } cas[] = {{"equal, another headcount", deuxHeures, false},
             {"within the tolerance", deuxHeures + 0.5e-12, false},
             {"beyond the tolerance", deuxHeures + 3e-12, true}};
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    const uint32_t numero = Structure([&](auto& s) {
      s.DureeMEF = TypeDuree{c.duree};
      s.EffectifReel = 30;
    });
    EXPECT_EQ(numero != 0, c.acceptee);
  }
  const TypeStructurePRV cle = Structures().Get(premiere);
  EXPECT_EQ(Structures().NumeroArticleDeNiveauEtMatiere(cle.NumeroNiveau, cle.NumeroMatiere, cle.Modalite,
                                                        cle.NumeroSousMatiere, cle.NumeroDiscipline, cle.GenreDuree,
                                                        TypeDuree{deuxHeures + 0.5e-12}, cle.NumeroPonderation),
            premiere);
  // Another genre of duration makes another key.
  EXPECT_NE(Structure([&](auto& s) {
              s.DureeMEF = TypeDuree{deuxHeures};
              s.GenreDuree = TypeGenreDureePrev::gdpReduite;
            }),
            0u);
}

// Durations chained within the tolerance (each equal to its neighbours, not to those further) are no
// consistent order: created in a scrambled order, modified and deleted, the unique index still holds
// each live structure once, refuses exactly what equals a live key, and finds each live key.
TEST_F(StructuresPrevisionnelles, AChainOfDurationsWithinTheToleranceKeepsTheKeyIndexWhole) {
  const double base = Heures(2).FValeur;
  std::vector<uint32_t> vivantes;
  for (int i = 0; i < 120; ++i) {
    const double duree = base + (i * 37 % 120) * 0.4e-12;
    const uint32_t numero = Structure([&](auto& s) { s.DureeMEF = TypeDuree{duree}; });
    // Refused exactly when a live structure holds an equal duration.
    const bool egale = std::any_of(vivantes.begin(), vivantes.end(),
                                   [&](uint32_t n) { return Structures().Get(n).DureeMEF == TypeDuree{duree}; });
    EXPECT_EQ(numero == 0, egale) << i;
    if (numero != 0) vivantes.push_back(numero);
  }
  ASSERT_GT(vivantes.size(), 2u);
  for (size_t i = 0; i < vivantes.size(); i += 3) Structures().DetruireCS(vivantes[i]);
  std::erase_if(vivantes, [&](uint32_t n) { return !Structures().Existe(n); });

  std::vector<uint32_t> tenues;
  TypeIter<TypeStructurePRV> iter = Structures().FIndexParNiveauEtMatiere->FromStart();
  while (iter.Suivant()) tenues.push_back(iter.Numero());
  std::sort(tenues.begin(), tenues.end());
  EXPECT_EQ(tenues, vivantes);
  for (uint32_t n : vivantes) {
    const TypeStructurePRV s = Structures().Get(n);
    const uint32_t trouvee =
        Structures().NumeroArticleDeNiveauEtMatiere(s.NumeroNiveau, s.NumeroMatiere, s.Modalite, s.NumeroSousMatiere,
                                                    s.NumeroDiscipline, s.GenreDuree, s.DureeMEF, s.NumeroPonderation);
    ASSERT_NE(trouvee, 0u) << n;
    EXPECT_EQ(Structures().Get(trouvee).DureeMEF, s.DureeMEF) << n;
  }
}

// Class structures C0 (discipline 0), C1 (D1), and one deleted from under a local link.
TEST_F(StructuresPrevisionnelles, TheClassStructuresOfAServiceByDiscipline) {
  const uint32_t d1 = FFabrique.Creer("TXiDiscipline");
  auto classe = [&](uint32_t ADiscipline) {
    TypeStructureClassePrev structure;
    B->FStructureClassePrev->InitialiserArticle(structure);
    structure.NumeroDiscipline = ADiscipline;
    return B->FStructureClassePrev->CreerCS(structure);
  };
  const uint32_t c1 = classe(d1), c0 = classe(0);
  const uint32_t service = Ancetre([](auto& s) { s.DureeClasse = Heures(2); });
  TXiRelationStructureServiceClassePrev& liens = *B->FRelationStructureServiceClassePrev;
  for (uint32_t c : {c0, c1}) {
    TypeRelationStructureServiceClassePrev lien{};
    lien.NumeroStructure = c;
    lien.NumeroService = service;
    ASSERT_NE(liens.CreerCS(lien), 0u);
  }
  TypeRelationStructureServiceClassePrev perdu{};
  perdu.NumeroStructure = 999;
  perdu.NumeroService = service;
  ASSERT_NE(liens.CreerArticle(perdu), 0u);

  EXPECT_EQ(liens.NumerosStructuresDeServiceNumero(service), (TCardinalDynArray{c1, c0, 999}));
  EXPECT_EQ(liens.NumerosStructuresClassePrevDeServiceEtDiscipline(service, 0), (TCardinalDynArray{c0}));
  EXPECT_EQ(liens.NumerosStructuresClassePrevDeServiceEtDiscipline(service, d1), (TCardinalDynArray{c1}));
  EXPECT_EQ(liens.NumerosServicesDeStructureNumero(c0), (TCardinalDynArray{service}));
  EXPECT_NE(liens.NumeroArticleDeRelationsStructureServiceClasseParStructureEtService(c0, service), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
