// The forecast level structures and their discipline links on a product base with the product's local proxy
// lists: the groups
// brought from 3 to 1 lose the links of ranks 2 and 3, the classes from 1 to 3 gain two links with the
// discipline of the first subject-MEF relation (none without one), a count changed without the update
// alone; the sub-subject 0xFFFFFFF0 standing for the structure's own subject from inside the server; a
// structure deleted with its links in one transaction; the structure of a subject-MEF relation for one
// kind.
#include "services/timetable/services_structures_prv.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/domain/previsionnel.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/support/previsionnel_services_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using GS = TypeGenreStructure;
using GD = TypeGenreDureePrev;

class StructuresPRV : public PrevisionnelServicesEssai {
 protected:
  void SetUp() override {
    PrevisionnelServicesEssai::SetUp();
    uint32_t cree = 0;
    Structures()->Creer(Sixieme, Francais, Francais, 0, Neutre, H(3), GD::gdpClasse,
                        TypeModaliteDElection::SansModalite, cree);
    S = cree;
  }
  IPtr<IServiceStructurePRV> Structures() { return Service<IServiceStructurePRV>(); }
  void Lien(GS AGenre, uint32_t AIndice, uint32_t ADiscipline = 0) {
    uint32_t cree = 0;
    Service<IServiceRelationDisciplineStructurePRV>()->Creer(S, AIndice, ADiscipline, AGenre, cree);
  }
  std::vector<uint32_t> Rangs(GS AGenre) {
    TCardinalDynArray liens;
    TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
        *B.operator->(), S, AGenre, liens);
    std::vector<uint32_t> rangs;
    for (uint32_t l : liens) rangs.push_back(B->FRelationDisciplineStructurePRV->Get(l).IndiceStructure);
    return rangs;
  }
  // A link of the structure to the relation, through its service.
  uint32_t LienMEF(uint32_t ARelation) {
    uint32_t lien = 0;
    Service<IServiceRelationStructureMatiereMEF>()->Creer(S, ARelation, lien);
    return lien;
  }
  uint32_t S = 0;
};

TEST_F(StructuresPRV, TheCountsBringTheDisciplineLinksInLine) {
  for (uint32_t k : {1u, 2u, 3u}) Lien(GS::GS_Groupe, k);
  Lien(GS::GS_Classe, 1);
  Structures()->ModifierNombreClasses(S, 1, false);
  Structures()->ModifierNombreGroupes(S, 3, false);
  Structures()->ModifierNombreGroupes(S, 1, true);
  EXPECT_EQ(Rangs(GS::GS_Groupe), std::vector<uint32_t>{1});
  EXPECT_EQ(Rangs(GS::GS_Classe), std::vector<uint32_t>{1}) << "one class as counted: kept";
  EXPECT_EQ(B->FStructurePRV->Get(S).NombreGroupes, 1u);
  // Classes from 1 to 3 with no subject-MEF relation: nothing created.
  Structures()->ModifierNombreClasses(S, 3, true);
  EXPECT_EQ(Rangs(GS::GS_Classe), std::vector<uint32_t>{1});
  // With one: the missing ranks created with its discipline.
  const uint32_t relation =
      RelationMEF(MEF("6G", Sixieme, 20), [&](TypeRelationMatiereMEF& r) { r.NumeroDiscipline = Lettres; });
  LienMEF(relation);
  Structures()->ModifierNombreClasses(S, 3, true);
  EXPECT_EQ(Rangs(GS::GS_Classe), (std::vector<uint32_t>{1, 2, 3}));
  TCardinalDynArray classes;
  TRelationDisciplineStructurePRV::RemplirTableauRelationsDisciplineStructurePRVDeStructurePRVNumeroEtGenre(
      *B.operator->(), S, GS::GS_Classe, classes);
  EXPECT_EQ(B->FRelationDisciplineStructurePRV->Get(classes[1]).NumeroDiscipline, Lettres);
  EXPECT_EQ(B->FRelationDisciplineStructurePRV->Get(classes[2]).NumeroDiscipline, Lettres);
  // Without the update flag: the count alone.
  Structures()->ModifierNombreClasses(S, 1, false);
  EXPECT_EQ(B->FStructurePRV->Get(S).NombreClasses, 1u);
  EXPECT_EQ(Rangs(GS::GS_Classe).size(), 3u);
}

// From a client the marker is refused (services_previsionnel_client_test.cpp in tests/bases).
TEST_F(StructuresPRV, TheOwnSubjectMarkerStandsForTheStructuresSubjectInsideTheServer) {
  const uint32_t maths = Matiere("MA");
  Structures()->ModifierSousMatiere(S, maths);
  EXPECT_EQ(B->FStructurePRV->Get(S).NumeroSousMatiere, maths);
  Structures()->ModifierSousMatiere(S, SousMatiereCorrigeeStructurePRV());
  EXPECT_EQ(B->FStructurePRV->Get(S).NumeroSousMatiere, Francais);
  Structures()->ModifierSousMatiereTableau({S}, maths, TypeOptionOperationTableau::OOT_AnnulerSiErreur);
  EXPECT_EQ(B->FStructurePRV->Get(S).NumeroSousMatiere, maths);
  EXPECT_THROW(Structures()->ModifierSousMatiere(S, 9999), EExceptionArticleInexistant);
  EXPECT_THROW(Structures()->ModifierPonderation(S, 0), EExceptionArticleInexistant);
  EXPECT_EQ(B->FStructurePRV->Get(S).NumeroSousMatiere, maths);
}

TEST_F(StructuresPRV, AStructureGoesWithItsLinksInOneTransaction) {
  Lien(GS::GS_Classe, 1);
  Lien(GS::GS_Groupe, 1);
  const uint32_t relation = RelationMEF(MEF("6G", Sixieme, 20));
  const uint32_t lien = LienMEF(relation);
  // A refused write anywhere keeps everything.
  EXPECT_EQ(VerifierRefusPartoutSansTrace([&] { Structures()->Supprimer(S); }), 4u);
  EXPECT_FALSE(B->FStructurePRV->Existe(S));
  EXPECT_FALSE(B->FRelationStructureMatiereMEF->Existe(lien));
  EXPECT_EQ(B->FRelationDisciplineStructurePRV->NombreArticles(), 0u);
  EXPECT_EQ(B->FRelationStructureMatiereMEF->NombreArticles(), 0u);
}

TEST_F(StructuresPRV, TheStructureOfARelationTakesItsDurationOfTheKindAsked) {
  const uint32_t mef = MEF("6G", Sixieme, 20);
  const uint32_t relation = RelationMEF(mef, [&](TypeRelationMatiereMEF& r) {
    r.NumeroDiscipline = Lettres;
    r.DureeClasseEtablissement = DH(3);
    r.DureeReduiteEtablissement = DH(1);
  });
  struct Cas {
    GD Demande;
    GD Genre;
    double Heures;
  };
  for (const Cas& c : {Cas{GD::gdpReduite, GD::gdpReduite, 1}, Cas{GD::gdpDedoublee, GD::gdpClasse, 0},
                       Cas{GD::gdpClasse, GD::gdpClasse, 3}}) {
    SCOPED_TRACE(static_cast<int>(c.Demande));
    uint32_t cree = 0;
    Structures()->CreerDeRelationMatiereMEF(relation, c.Demande, cree);
    ASSERT_NE(cree, 0u);
    const TypeStructurePRV structure = B->FStructurePRV->Get(cree);
    EXPECT_EQ(structure.GenreDuree, c.Genre);
    EXPECT_EQ(structure.DureeMEF, DH(c.Heures));
    EXPECT_EQ(structure.NumeroNiveau, Sixieme);
    EXPECT_EQ(structure.NumeroDiscipline, Lettres);
  }
  // A MEF without level: no structure, number 0.
  const uint32_t sansNiveau = RelationMEF(MEF("XX", 0, 20));
  uint32_t cree = 5;
  Structures()->CreerDeRelationMatiereMEF(sansNiveau, GD::gdpClasse, cree);
  EXPECT_EQ(cree, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
