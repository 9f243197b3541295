// The courses and relations in memory: the identifiers -1, -2 ... given in turn and given again once
// free, never taken from the table's ident counter; a course its own father; its relations destroyed
// with it; a relation made for a course an initialised one (the empty subject, the resource required)
// on its weeks with the first alternation; the resources of a set taken out on some weeks; a group's
// components added to a course that lacks them and destroyed with the group's relation.
#include "engine/placement/cours_locaux.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

class CoursLocaux : public ::testing::Test {
 protected:
  TBaseXiZYV& Base() { return *B.operator->(); }
  uint32_t Local() {
    TypeCours c{};
    Base().FCours->InitialiserArticle(c);
    c.StatutCours = TypeStatutCours::EnseignementRemplacement;
    return CreerCoursLocal(Base(), c);
  }
  std::vector<uint32_t> Idents(uint32_t ACours) {
    std::vector<uint32_t> idents;
    for (uint32_t r :
         Base().FRelationCoursRessource->NumerosArticlesDuCoursSurDomaine(ACours, TypeDomaine::DomainePlein()))
      idents.push_back(Base().FRelationCoursRessource->Get(r).Ident);
    return idents;
  }
  // The resources of the course's relations, in relation-number order.
  std::vector<uint32_t> Ressources(uint32_t ACours) {
    std::vector<uint32_t> ressources;
    for (uint32_t r : Base().FRelationCoursRessource->NumerosArticles()) {
      const TypeRelationCoursRessource relation = Base().FRelationCoursRessource->Get(r);
      if (relation.NumeroCours == ACours) ressources.push_back(relation.NumeroRessource);
    }
    return ressources;
  }

  TBaseZyvCourante B;
};

TEST_F(CoursLocaux, IdentifiersCountDownFromMinusOneAndAreGivenAgainOnceFree) {
  const uint32_t compteur = Base().FCours->CompteurIdent();
  const uint32_t a = Local();
  const uint32_t b = Local();
  EXPECT_EQ(Base().FCours->Get(a).Ident, 0xFFFFFFFFu);
  EXPECT_EQ(Base().FCours->Get(b).Ident, 0xFFFFFFFEu);
  EXPECT_EQ(Base().FCours->Get(a).NumeroCoursPere, a) << "a course of its own family";
  EXPECT_EQ(Base().FCours->CompteurIdent(), compteur) << "the stored identifiers are not touched";

  const uint32_t prof = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  CreerRelationCoursRessource(Base(), a, G::Professeur, prof, SemainesEssai(3, 4));
  CreerRelationCoursRessource(Base(), a, G::Professeur, prof, SemainesEssai(6, 6));
  EXPECT_EQ(Idents(a), (std::vector<uint32_t>{0xFFFFFFFFu, 0xFFFFFFFEu}));

  DetruireCoursLocal(Base(), a);
  EXPECT_FALSE(Base().FCours->Existe(a));
  EXPECT_TRUE(Base().FRelationCoursRessource->NumerosArticles().empty()) << "its relations went with it";
  const uint32_t c = Local();
  EXPECT_EQ(Base().FCours->Get(c).Ident, 0xFFFFFFFFu);
  { TCoursLocalGarde garde(Base(), b); }
  EXPECT_FALSE(Base().FCours->Existe(b));
}

TEST_F(CoursLocaux, TheResourcesOfASetAreTakenOutOnlyWhereTheirRelationMeetsTheWeeks) {
  const uint32_t cours = Local();
  const uint32_t p1 = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  const uint32_t p2 = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  const uint32_t classe = B.Classe();
  CreerRelationCoursRessource(Base(), cours, G::Professeur, p1, SemainesEssai(3, 4));
  CreerRelationCoursRessource(Base(), cours, G::Professeur, p2, SemainesEssai(3, 4));
  CreerRelationCoursRessource(Base(), cours, G::Professeur, p1, SemainesEssai(8, 9));
  CreerRelationCoursRessource(Base(), cours, G::Classe, classe, SemainesEssai(3, 4));
  TypeEnsemblesRessources sets;
  sets[G::Professeur].Add(p1);
  EnleverRessourcesDeCoursSurDomaine(Base(), cours, sets, SemainesEssai(4, 5));
  EXPECT_EQ(Ressources(cours), (std::vector<uint32_t>{p2, p1, classe})) << "p1 stays on weeks 8-9";
}

TEST_F(CoursLocaux, ARelationMadeForACourseIsAnInitialisedOneOnTheWeeksWithTheFirstAlternation) {
  // The empty subject is what a stored relation names when it has no subject of its own: a relation
  // naming none could not be copied to a stored course.
  const uint32_t vide = B.Article(*B->FMatiere, [](TypeMatiere&) {});
  Base().FMatiere->SetNumeroArticleVide(vide);
  const uint32_t premiere = B.Article(*B->FAlternance, [](TypeAlternance&) {});
  B.Article(*B->FAlternance, [](TypeAlternance&) {});
  const uint32_t prof = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  const TypeRelationCoursRessource r = Base().FRelationCoursRessource->Get(
      CreerRelationCoursRessource(Base(), Local(), G::Professeur, prof, SemainesEssai(3, 4)));
  EXPECT_EQ(r.NumeroMatiere, vide);
  EXPECT_EQ(r.NumeroAlternance, premiere);
  EXPECT_EQ(r.DomaineRelation, SemainesEssai(3, 4));
  EXPECT_TRUE(r.RessourceObligatoire);
}

TEST_F(CoursLocaux, AGroupBringsTheComponentsTheCourseLacksAndTakesThemAway) {
  const uint32_t cours = Local();
  const uint32_t c1 = B.Classe(), c2 = B.Classe();
  const uint32_t groupe = B.Groupe();
  B.Composante(groupe, G::Classe, c1);
  B.Composante(groupe, G::Classe, c2);
  CreerRelationCoursRessource(Base(), cours, G::Classe, c1, SemainesEssai(3, 4));
  const uint32_t rg = CreerRelationCoursRessource(Base(), cours, G::Groupe, groupe, SemainesEssai(3, 4));
  CompleterComposantesGroupeLocal(Base(), rg);
  EXPECT_EQ(Ressources(cours), (std::vector<uint32_t>{c1, groupe, c2})) << "c1 was there already";
  DetruireRelationLocaleEtComposantes(Base(), rg);
  EXPECT_TRUE(Ressources(cours).empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
