// The national services and structure: a division and a group of one number kept apart, the discipline
// of a subject's first service, the Boolean view of a service's genre, the parts of a division and the
// division of a part.
#include <gtest/gtest.h>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using GS = TypeGenreGroupeServiceGEP;
using GL = TypeGenreRelationRessourceGEP;

// Each test runs on a base of its own, into which a maker of records puts divisions, groups and
// subjects, while Service and Lien add the services and links that tie them together. The tests
// rely on divisions and groups being numbered in separate tables: one number can then name a
// division or a group, and only the genre stored beside it tells which. The queries under test
// must therefore look at the genre, and their results are compared whole, order included, or by
// size. CreerCS gives the new number, or 0 when the record repeats a unique key.
class StructureGEP : public ::testing::Test {
 protected:
  StructureGEP() : FFabrique(*B.BaseXi, JeuZYV()) {}

  uint32_t Service(GS AGenre, uint32_t AGroupe, uint32_t AMatiere, uint32_t ADiscipline = 0) {
    TypeServiceGEP s;
    B->FServiceGEP->InitialiserArticle(s);
    s.NumeroEtablissement = FEtablissement;
    s.NumeroModalite = FModalite;
    s.NumeroMatiere = AMatiere;
    s.GenreGroupe = AGenre;
    s.NumeroGroupe = AGroupe;
    s.NumeroDiscipline = ADiscipline;
    // The establishment and the Matricule together form a unique key of the service table, and the
    // services made here share FEtablissement. The counter gives "1", "2", "3" and so on within a
    // test, so no service is refused for that key.
    s.Matricule = std::to_string(++FMatricule);
    return B->FServiceGEP->CreerCS(s);
  }
  uint32_t Lien(GL AGenre, uint32_t AGroupe, uint32_t ADivision) {
    TypeRelationGroupeDivisionGEP l;
    B->FRelationGroupeDivisionGEP->InitialiserArticle(l);
    l.GenreRelationRessourceGEP = AGenre;
    l.NumeroGroupe = AGroupe;
    l.NumeroDivision = ADivision;
    return B->FRelationGroupeDivisionGEP->CreerCS(l);
  }

  // B must stay the first member: the maker is built on *B.BaseXi, and the two numbers below are
  // made by the maker in their own initialisers, which run in the order of declaration.
  TBaseEssai<TBaseXiZYV> B;
  TFabriqueArticles FFabrique;
  uint32_t FEtablissement = FFabrique.Creer("TXiEtablissementBase");
  uint32_t FModalite = FFabrique.Creer("TXiModaliteGEP");
  int FMatricule = 0;
};

TEST_F(StructureGEP, ADivisionAndAGroupOfOneNumberAreKeptApart) {
  const uint32_t division = FFabrique.Creer("TXiDivisionGEP");
  const uint32_t groupe = FFabrique.Creer("TXiGroupeGEP");
  // Each is the first record of its table, so the numbers coincide. Had they differed, the queries
  // below would pass even without looking at the genre.
  ASSERT_EQ(division, groupe);
  const uint32_t matiere = FFabrique.Creer("TXiMatiereGEP");
  const uint32_t aLaDivision = Service(GS::EstUneDivisionGEP, division, matiere);
  const uint32_t auGroupe = Service(GS::EstUnGroupeGEP, groupe, matiere);
  auto* services = B->FServiceGEP;
  EXPECT_EQ(services->NumerosArticlesDeDivisionGEPNumero(division), (TCardinalDynArray{aLaDivision}));
  EXPECT_EQ(services->NumerosArticlesDeGroupeGEPNumero(groupe), (TCardinalDynArray{auGroupe}));
  EXPECT_EQ(services->NumerosArticlesDeGroupeNumero(groupe), (TCardinalDynArray{auGroupe}));

  TypeServiceGEP s = services->Get(auGroupe);
  EXPECT_TRUE(EstDonneAUnGroupe(s));
  DefinirDonneAUnGroupe(s, false);
  EXPECT_EQ(s.GenreGroupe, GS::EstUneDivisionGEP);
  EXPECT_FALSE(EstDonneAUnGroupe(s));
  DefinirDonneAUnGroupe(s, true);
  EXPECT_EQ(s.GenreGroupe, GS::EstUnGroupeGEP);

  TypeServiceGEP nouveau;
  services->InitialiserArticle(nouveau);
  EXPECT_EQ(nouveau.GenreGroupe, GS::EstUneDivisionGEP);
  EXPECT_EQ(nouveau.ModaliteDElection, TypeModaliteDElection::SansModalite);
  EXPECT_FALSE(nouveau.Traite);
}

TEST_F(StructureGEP, TheDisciplineOfASubjectIsThatOfItsFirstService) {
  const uint32_t d1 = FFabrique.Creer("TXiDivisionGEP"), d2 = FFabrique.Creer("TXiDivisionGEP");
  const uint32_t groupe = FFabrique.Creer("TXiGroupeGEP");
  const uint32_t discipline = FFabrique.Creer("TXiDisciplineGEP");
  const uint32_t matiere = FFabrique.Creer("TXiMatiereGEP");
  const uint32_t sansService = FFabrique.Creer("TXiMatiereGEP");
  const uint32_t autre = FFabrique.Creer("TXiMatiereGEP");
  auto* services = B->FServiceGEP;

  // Created first, but a group's service comes after the divisions'; the lower division first.
  Service(GS::EstUnGroupeGEP, groupe, matiere, discipline);
  Service(GS::EstUneDivisionGEP, d2, matiere, discipline);
  EXPECT_EQ(services->NumeroDisciplineAffecteALaMatiereDansLesServices(matiere), discipline);
  // d1 is below d2, so this service becomes the first one and its discipline 0 is the answer,
  // although the two services behind it still name a discipline.
  Service(GS::EstUneDivisionGEP, d1, matiere, 0);
  EXPECT_EQ(services->NumeroDisciplineAffecteALaMatiereDansLesServices(matiere), 0u);
  EXPECT_EQ(services->NumeroDisciplineAffecteALaMatiereDansLesServices(sansService), 0u);
  Service(GS::EstUnGroupeGEP, groupe, autre, discipline);
  EXPECT_EQ(services->NumeroDisciplineAffecteALaMatiereDansLesServices(autre), discipline);
  EXPECT_EQ(services->NumerosArticlesDeMatiereNumero(matiere).size(), 3u);
}

TEST_F(StructureGEP, PartsOfADivisionAndTheDivisionOfAPart) {
  uint32_t d[5];
  for (uint32_t& n : d) n = FFabrique.Creer("TXiDivisionGEP");
  const uint32_t groupe = FFabrique.Creer("TXiGroupeGEP");
  ASSERT_EQ(groupe, d[0]);
  Lien(GL::tgr_ClassePartie, d[0], d[3]);
  Lien(GL::tgr_ClassePartie, d[0], d[2]);
  Lien(GL::tgr_GroupeComposante, groupe, d[1]);  // a composition, not a part, under the same number
  Lien(GL::tgr_ClassePartie, d[4], d[2]);        // d[2] is a part of two divisions
  // A link with this genre, group and division exists already, so this one is a duplicate; the
  // next differs from it in the genre alone and is accepted.
  EXPECT_EQ(Lien(GL::tgr_ClassePartie, d[0], d[2]), 0u);
  EXPECT_NE(Lien(GL::tgr_GroupeComposante, groupe, d[2]), 0u);  // another kind between the same two

  auto* liens = B->FRelationGroupeDivisionGEP;
  // d[3] was linked before d[2], so the expected order is that of the numbers and not that of
  // creation.
  EXPECT_EQ(liens->NumerosPartiesGEPDeDivisionGEPNumero(d[0]), (TCardinalDynArray{d[2], d[3]}));
  EXPECT_EQ(liens->NumerosPartiesGEPDeDivisionGEPNumero(d[1]), TCardinalDynArray{});
  EXPECT_EQ(liens->NumeroDivisionGEPDePartieGEPNumero(d[2]), d[0]);  // the lowest
  EXPECT_EQ(liens->NumeroDivisionGEPDePartieGEPNumero(d[3]), d[0]);
  EXPECT_EQ(liens->NumeroDivisionGEPDePartieGEPNumero(d[1]), 0u);  // only in a group
  EXPECT_EQ(liens->NumeroDivisionGEPDePartieGEPNumero(d[0]), 0u);
  EXPECT_EQ(liens->NumerosArticlesDeGroupeNumeroEtGenre(groupe, GL::tgr_GroupeComposante).size(), 2u);
  // Three links reach d[2]: as a part of d[0], as a part of d[4], and as a component of the group.
  EXPECT_EQ(liens->NumerosArticlesDeDivisionNumero(d[2]).size(), 3u);

  // The MEFs of a division, ascending.
  const uint32_t m1 = FFabrique.Creer("TXiMEFGEP"), m2 = FFabrique.Creer("TXiMEFGEP");
  // m2 is linked first so that the ascending result below cannot be mistaken for the order of
  // creation.
  for (uint32_t m : {m2, m1}) {
    TypeRelationDivisionMEFGEP l{};
    l.NumeroDivision = d[0];
    l.NumeroMEF = m;
    EXPECT_NE(B->FRelationDivisionMEFGEP->CreerCS(l), 0u);
  }
  EXPECT_EQ(B->FRelationDivisionMEFGEP->NumerosMEFDeDivisionNumero(d[0]), (TCardinalDynArray{m1, m2}));
  EXPECT_EQ(B->FRelationDivisionMEFGEP->NumerosDivisionsDeMEFNumero(m2), (TCardinalDynArray{d[0]}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
