// The traversals of linked articles over a small timetable base: the courses of a teacher of two
// occurrences (merged visits, one per relation without fusion, statuses, an empty domain, forced visits
// of empty weeks, stopping), the resources of a course in genre order with their weeks and counts, the
// children of a parent course; for each family, a routine that throws leaves every table where it was.
#include "engine/domain/parcours_articles.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace {

using G = TypeGenreRessource;
using ST = TypeStatutCours;

TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Teacher P2 (two occurrences) holds K1 through two relations (weeks 1-10 and 11-20) and K2 (30-40);
// the substitute course K3 (every week); teacher P1 holds K4 through a relation without weeks. K1 also
// holds class C, its part C.1 and room R. Parent course K5 has children K6 and K7.
class ParcoursArticles : public ::testing::Test {
 protected:
  ParcoursArticles() {
    P1 = B.Professeur();
    P2 = B.Professeur(2);
    C = B.Classe();
    C1 = B.Partie(C);
    R = B.Salle();
    K1 = B.Cours();
    K2 = B.Cours();
    K3 = B.Cours(ST::EnseignementRemplacement);
    K4 = B.Cours();
    K5 = B.Cours(ST::EnseignementNormal, TypeParenteCours::CoursPere);
    K6 = B.Cours(ST::EnseignementNormal, TypeParenteCours::CoursFils, K5);
    K7 = B.Cours(ST::EnseignementNormal, TypeParenteCours::CoursFils, K5);
    // Created out of order: the walks follow the indexes, not the creation.
    B.Relation(K1, G::Salle, R, S(1, 52));
    R1b = B.Relation(K1, G::Professeur, P2, S(11, 20));
    R1a = B.Relation(K1, G::Professeur, P2, S(1, 10));
    B.Relation(K1, G::PartieDivision, C1, S(1, 30));
    B.Relation(K1, G::Classe, C, S(1, 52));
    B.Relation(K2, G::Professeur, P2, S(30, 40));
    B.Relation(K3, G::Professeur, P2, S(1, 52));
    B.Relation(K4, G::Professeur, P1, TypeDomaine::DomaineVide());
  }

  // The course table's current article at each call; the routine stops at the course AArret.
  std::function<bool()> Noter(std::vector<uint32_t>& AVisites, uint32_t AArret = 0) {
    return [this, &AVisites, AArret] {
      AVisites.push_back(B->FCours->NumArticleCourant());
      return AVisites.back() == AArret;
    };
  }

  TBaseZyvEssai B;
  uint32_t P1 = 0, P2 = 0, C = 0, C1 = 0, R = 0, K1 = 0, K2 = 0, K3 = 0, K4 = 0, K5 = 0, K6 = 0, K7 = 0;
  uint32_t R1a = 0, R1b = 0;
};

TEST_F(ParcoursArticles, TheCoursesOfAResource) {
  const TypeMasqueStatuts normaux = MasqueStatut(ST::EnseignementNormal);
  const TypeMasqueStatuts avecRemplacements = normaux | MasqueStatut(ST::EnseignementRemplacement);
  struct TCas {
    const char* Nom;
    uint32_t Professeur;
    TypeMasqueStatuts Statuts;
    TypeDomaine Domaine;
    TypeOptionsParcoursCours Options;
    std::vector<uint32_t> Attendus;
  };
  const TCas cas[] = {
      {"two relations of two occurrences merge", P2, normaux, S(1, 52), {}, {K1, K2}},
      {"without fusion, one visit per relation", P2, normaux, S(1, 52), {.SansFusion = true}, {K1, K1, K2}},
      {"the merged weeks meet the domain", P2, normaux, S(15, 15), {}, {K1}},
      {"without fusion, only the relation that meets it", P2, normaux, S(15, 15), {.SansFusion = true}, {K1}},
      {"an empty domain visits nothing", P2, normaux, TypeDomaine::DomaineVide(), {}, {}},
      {"an empty domain, weeks ignored", P2, normaux, TypeDomaine::DomaineVide(), {.IgnorerDomaine = true}, {K1, K2}},
      {"two statuses", P2, avecRemplacements, S(35, 52), {}, {K2, K3}},
      {"a relation without weeks is not on the domain", P1, normaux, S(1, 52), {}, {}},
      {"a relation without weeks, forced", P1, normaux, S(1, 52), {.Forcer = true}, {K4}},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<uint32_t> visites;
    EXPECT_FALSE(ParcoursCoursDesStatutsDeRessourceSurDomaine(*B, G::Professeur, c.Professeur, c.Statuts, c.Domaine,
                                                              c.Options, Noter(visites)));
    EXPECT_EQ(visites, c.Attendus);
  }
  // The first true stops the walk, which answers it.
  std::vector<uint32_t> visites;
  EXPECT_TRUE(ParcoursCoursDeRessourceSurDomaine(*B, G::Professeur, P2, ST::EnseignementNormal, S(1, 52), {},
                                                 Noter(visites, K1)));
  EXPECT_EQ(visites, (std::vector<uint32_t>{K1}));
}

TEST_F(ParcoursArticles, WhileTheRoutineRunsTheVisitedArticlesAreCurrent) {
  int data = 0;
  std::vector<uint32_t> relations;
  ParcoursCoursDesStatutsDeRessourceSurDomaine(
      *B, G::Professeur, P2, MasqueStatut(ST::EnseignementNormal), S(1, 52), {.SansFusion = true},
      [&](void* ADonnees) {
        EXPECT_EQ(ADonnees, &data);
        const TypeRelationCoursRessource& r = B->FRelationCoursRessource->ArticleCourant();
        EXPECT_EQ(r.NumeroCours, B->FCours->NumArticleCourant());
        relations.push_back(B->FRelationCoursRessource->NumArticleCourant());
        return false;
      },
      &data);
  ASSERT_EQ(relations.size(), 3u);
  EXPECT_EQ(relations[0], R1b) << "same course and resource: the index keeps creation order";
  EXPECT_EQ(relations[1], R1a);
  // Merged, the relation table stands on the last merged relation.
  relations.clear();
  B->FProfesseur->AccederParNumero(P2);
  ParcoursCoursDesStatutsDeRessourceCouranteSurDomaine(
      *B, G::Professeur, MasqueStatut(ST::EnseignementNormal), S(1, 52), {}, [&] {
        relations.push_back(B->FRelationCoursRessource->NumArticleCourant());
        return true;
      });
  EXPECT_EQ(relations, (std::vector<uint32_t>{R1a}));
}

TEST_F(ParcoursArticles, TheResourcesOfACourse) {
  struct TVisite {
    G Genre;
    uint32_t Numero, Occurrences;
    TypeDomaine Semaines;
    uint32_t DansCours;
    bool operator==(const TVisite&) const = default;
  };
  struct TCas {
    const char* Nom;
    TypeDomaine Domaine;
    TypeOptionsParcoursCours Options;
    std::vector<TVisite> Attendues;
  };
  const TCas cas[] = {
      {"genre order, the two relations merged",
       S(1, 52),
       {},
       {{G::Professeur, P2, 2, S(1, 20), 2},
        {G::Classe, C, 1, S(1, 52), 1},
        {G::PartieDivision, C1, 1, S(1, 30), 1},
        {G::Salle, R, 1, S(1, 52), 1}}},
      {"without fusion",
       S(5, 12),
       {.SansFusion = true},
       {{G::Professeur, P2, 2, S(11, 12), 1},
        {G::Professeur, P2, 2, S(5, 10), 1},
        {G::Classe, C, 1, S(5, 12), 1},
        {G::PartieDivision, C1, 1, S(5, 12), 1},
        {G::Salle, R, 1, S(5, 12), 1}}},
      {"the weeks are those of the domain",
       S(25, 35),
       {},
       {{G::Classe, C, 1, S(25, 35), 1}, {G::PartieDivision, C1, 1, S(25, 30), 1}, {G::Salle, R, 1, S(25, 35), 1}}},
      {"forced: visits out of the domain with no week",
       S(45, 45),
       {.Forcer = true},
       {{G::Professeur, P2, 2, TypeDomaine::DomaineVide(), 0},
        {G::Classe, C, 1, S(45, 45), 1},
        {G::PartieDivision, C1, 1, TypeDomaine::DomaineVide(), 0},
        {G::Salle, R, 1, S(45, 45), 1}}},
  };
  B->FCours->AccederParNumero(K2);
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    std::vector<TVisite> visites;
    EXPECT_FALSE(ParcoursRessourcesDeCoursSurDomaine(*B, K1, c.Domaine, c.Options, [&](TypeRessourceParcourue& AR) {
      visites.push_back({AR.Genre, AR.Numero, AR.NombreOccurrences, AR.Domaine, AR.NombreOccurrencesDansCours});
      EXPECT_EQ(B->TableDuGenreRessource(AR.Genre)->NumArticleCourant(), AR.Numero);
      EXPECT_EQ(B->FCours->NumArticleCourant(), K2) << "the course table is not moved";
      return false;
    }));
    EXPECT_EQ(visites, c.Attendues);
  }
  std::vector<uint32_t> professeurs;
  B->FCours->AccederParNumero(K1);
  EXPECT_TRUE(ParcoursRessourcesDuGenreDeCoursSurDomaine(*B, K1, G::Professeur, S(1, 52), {.SansFusion = true},
                                                         [&](TypeRessourceParcourue& AR) {
                                                           professeurs.push_back(AR.Numero);
                                                           return true;
                                                         }));
  EXPECT_EQ(professeurs, (std::vector<uint32_t>{P2}));
  int visites = 0;
  ParcoursRessourcesDuCoursCourantSurDomaine(*B, S(1, 52), {}, [&](TypeRessourceParcourue&) {
    ++visites;
    return false;
  });
  EXPECT_EQ(visites, 4);
}

TEST_F(ParcoursArticles, TheChildrenOfAParentCourse) {
  std::vector<uint32_t> visites;
  EXPECT_FALSE(ParcoursFilsDeCours(*B, K5, Noter(visites)));
  EXPECT_EQ(visites, (std::vector<uint32_t>{K6, K7}));
  visites.clear();
  B->FCours->AccederParNumero(K1);
  EXPECT_FALSE(ParcoursFilsDuCoursCourant(*B, Noter(visites))) << "a simple course has no child";
  EXPECT_TRUE(visites.empty());
}

// Every family of walks, stopped by an exception of the routine at its first visit, leaves the course,
// relation, teacher and child-link tables on the articles they stood on.
TEST_F(ParcoursArticles, ARoutineThatThrowsLeavesEveryTableWhereItWas) {
  auto lancer = [](auto&&...) -> bool { throw std::runtime_error("routine"); };
  const std::pair<const char*, std::function<void()>> familles[] = {
      {"courses of a resource",
       [&] {
         ParcoursCoursDesStatutsDeRessourceSurDomaine(*B, G::Professeur, P2, MasqueStatut(ST::EnseignementNormal),
                                                      S(1, 52), {}, lancer);
       }},
      {"resources of a course", [&] { ParcoursRessourcesDeCoursSurDomaine(*B, K1, S(1, 52), {}, lancer); }},
      {"children of a course", [&] { ParcoursFilsDeCours(*B, K5, lancer); }},
  };
  for (const auto& [nom, parcours] : familles) {
    SCOPED_TRACE(nom);
    B->FCours->AccederParNumero(K4);
    B->FRelationCoursRessource->AccederParNumero(R1b);
    B->FProfesseur->AccederParNumero(P1);
    B->FRelationCours->AccederAuDernier(B->FRelationCours->IndexCreation());
    const uint32_t lien = B->FRelationCours->NumArticleCourant();
    ASSERT_NE(lien, 0u);
    EXPECT_THROW(parcours(), std::runtime_error);
    EXPECT_EQ(B->FCours->NumArticleCourant(), K4);
    EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), R1b);
    EXPECT_EQ(B->FProfesseur->NumArticleCourant(), P1);
    EXPECT_EQ(B->FRelationCours->NumArticleCourant(), lien);
    EXPECT_TRUE(B->FCours->PileSauvegarde().EstVide());
    EXPECT_TRUE(B->FRelationCoursRessource->PileSauvegarde().EstVide());
  }
}

TEST(GenreArticleDispo, OfAResourceGenre) {
  static_assert(GenreArticleDispoDeGenreRessource(G::Classe) == TypeGenreArticleDispo::GA_Classe);
  static_assert(GenreArticleDispoDeGenreRessource(G::Salle) == TypeGenreArticleDispo::GA_Salle);
  for (G genre : {G::Professeur, G::Groupe, G::PartieDivision})
    EXPECT_EQ(GenreArticleDispoDeGenreRessource(genre), TypeGenreArticleDispo::GA_Professeur);
}

}  // namespace
}  // namespace nv::test
