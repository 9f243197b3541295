// The read-only course checks: a course placeable where nothing blocks it and not where a placed course
// of its teacher stands (a supervision course never), a father whose children all share its duration
// and fortnight, a course placed over a domain, a substitute without resource, one group covering the
// classes and parts of a course, and the counts of the course table; the course table's current article
// put back.
#include "engine/domain/verifications_cours.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace {

using G = TypeGenreRessource;
using S = TypeStatutCours;
using E = TypeEtatCours;
using P = TypeGenrePeriode;
using Pa = TypeParenteCours;

TEST(VerificationsCours, PlaceableWithoutBlockingCourseOnlyForANormalCourseWhereNothingStands) {
  TMoteurEssai M;
  M.B.AlternerSemaines();
  const uint32_t prof = M.B.Professeur();
  const uint32_t place = M.CreerCours({.Etat = E::Pose, .Place = 3, .Ressources = {{G::Professeur, prof}}});
  const uint32_t etudie = M.CreerCours({.Ressources = {{G::Professeur, prof}}});
  const uint32_t permanence =
      M.CreerCours({.Statut = S::EnseignementPermanence, .Ressources = {{G::Professeur, prof}}});
  const TypeDomaine annee = SemainesEssai(1, 52);
  EXPECT_TRUE(CoursPlacableSansGenant(*M.B, etudie, 1, 1, annee, P::SemaineAB));
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, etudie, 3, 1, annee, P::SemaineAB)) << "its teacher's course";
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, etudie, 2, 2, annee, P::SemaineAB)) << "overlaps place 3";
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, etudie, 9, 2, annee, P::SemaineAB)) << "runs past the day";
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, permanence, 1, 1, annee, P::SemaineAB)) << "not a normal lesson";
  EXPECT_FALSE(CoursPlacableSansGenant(*M.B, 999, 1, 1, annee, P::SemaineAB));
  M.B->FCours->AccederParNumero(etudie);
  EXPECT_TRUE(CoursCourantPlacableSansGenant(*M.B, 1, 1, annee, P::SemaineAB));
  EXPECT_EQ(M.B->FCours->NumArticleCourant(), etudie);
  (void)place;
}

TEST(VerificationsCours, ChildrenOfSameDurationAndPeriodAsTheirFather) {
  struct Cas {
    const char* Nom;
    std::vector<std::pair<uint32_t, P>> Fils;  // duration, period of each child (placed)
    bool Attendu;
  };
  const Cas cas[] = {
      {"no child", {}, true},
      {"two alike", {{2, P::SemaineA}, {2, P::SemaineA}}, true},
      {"one shorter", {{2, P::SemaineA}, {1, P::SemaineA}}, false},
      {"one of weeks AB", {{2, P::SemaineA}, {2, P::SemaineAB}}, false},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    const uint32_t pere = M.CreerCours({.Etat = E::Pose, .Duree = 2, .Periode = P::SemaineA, .Parente = Pa::CoursPere});
    for (const auto& [duree, periode] : c.Fils)
      M.CreerCours({.Etat = E::Pose, .Duree = duree, .Periode = periode, .Parente = Pa::CoursFils, .Pere = pere});
    EXPECT_EQ(FilsDeMemeDureeEtPeriodeQueLePere(*M.B, pere), c.Attendu) << c.Nom;
  }
  TMoteurEssai M;
  EXPECT_FALSE(FilsDeMemeDureeEtPeriodeQueLePere(*M.B, M.CreerCours({.Duree = 2}))) << "a simple course";
  EXPECT_FALSE(FilsDeMemeDureeEtPeriodeQueLePere(*M.B, 999));
}

TEST(VerificationsCours, PlacedOverADomainNeedsEveryWeekPlaced) {
  struct Cas {
    const char* Nom;
    TypeCoursEssai Cours;
    bool Attendu;
  };
  const TypeDomaine d = SemainesEssai(3, 6);
  const Cas cas[] = {
      {"placed on 1-10", {.Etat = E::Pose, .Semaines = SemainesEssai(1, 10)}, true},
      {"imposed on 3-6", {.Etat = E::Impose, .Semaines = SemainesEssai(3, 6)}, true},
      {"placed, week 6 missing", {.Etat = E::Pose, .Semaines = SemainesEssai(1, 5)}, false},
      {"unplaced", {.Etat = E::APoser, .Semaines = SemainesEssai(1, 10)}, false},
      {"a father", {.Etat = E::Pose, .Semaines = SemainesEssai(1, 10), .Parente = Pa::CoursPere}, false},
      {"a substitute",
       {.Etat = E::Pose, .Semaines = SemainesEssai(1, 10), .Statut = S::EnseignementRemplacement},
       false},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    const uint32_t cours = M.CreerCours(c.Cours);
    EXPECT_EQ(CoursPlaceSurDomaine(*M.B, cours, d), c.Attendu) << c.Nom;
  }
  TMoteurEssai M;
  EXPECT_FALSE(CoursPlaceSurDomaine(*M.B, 999, d));
}

TEST(VerificationsCours, SubstituteWithoutResourceKeepsOneHoldingARoom) {
  TMoteurEssai M;
  const uint32_t salle = M.B.Salle();
  const uint32_t vide = M.CreerCours({.Statut = S::EnseignementAnnule});
  const uint32_t avecSalle = M.CreerCours({.Statut = S::EnseignementAnnule, .Ressources = {{G::Salle, salle}}});
  const uint32_t horsDomaine = M.CreerCours(
      {.Semaines = SemainesEssai(40, 42), .Statut = S::EnseignementPermanence, .Ressources = {{G::Salle, salle}}});
  const uint32_t normal = M.CreerCours({});
  const TypeDomaine d = SemainesEssai(1, 10);
  EXPECT_TRUE(CoursSubstitutSansRessource(*M.B, vide, d));
  EXPECT_FALSE(CoursSubstitutSansRessource(*M.B, avecSalle, d));
  EXPECT_FALSE(CoursSubstitutSansRessource(*M.B, horsDomaine, d)) << "a relation of any weeks counts";
  EXPECT_FALSE(CoursSubstitutSansRessource(*M.B, normal, d)) << "a normal lesson is no substitute";
  EXPECT_FALSE(CoursSubstitutSansRessource(*M.B, 999, d));
}

TEST(VerificationsCours, OneGroupCoversTheClassesAndPartsOfTheCourse) {
  struct Cas {
    const char* Nom;
    bool AvecClasse3;
    bool DeuxiemeGroupe;
    bool Attendu;
  };
  const Cas cas[] = {
      {"classes 1 and 2 in the group", false, false, true},
      {"class 3 outside the group", true, false, false},
      {"two groups", false, true, false},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    const uint32_t c1 = M.B.Classe(), c2 = M.B.Classe(), c3 = M.B.Classe();
    const uint32_t groupe = M.B.Groupe(), autre = M.B.Groupe();
    M.B.Composante(groupe, G::Classe, c1);
    M.B.Composante(groupe, G::Classe, c2);
    M.B.Composante(autre, G::Classe, c1);
    std::vector<std::pair<G, uint32_t>> ressources{{G::Groupe, groupe}, {G::Classe, c1}, {G::Classe, c2}};
    if (c.AvecClasse3) ressources.emplace_back(G::Classe, c3);
    if (c.DeuxiemeGroupe) ressources.emplace_back(G::Groupe, autre);
    const uint32_t cours = M.CreerCours({.Ressources = ressources});
    M.B->FCours->AccederParNumero(cours);
    EXPECT_EQ(ClassesEtPartiesCouvertesParLeGroupe(*M.B, SemainesEssai(1, 52)), c.Attendu) << c.Nom;
  }
}

TEST(VerificationsCours, CountsByStatusParentageAndIdentifier) {
  TMoteurEssai M;
  const uint32_t pere = M.CreerCours({.Parente = Pa::CoursPere});
  M.CreerCours({.Parente = Pa::CoursFils, .Pere = pere});
  M.CreerCours({.Parente = Pa::CoursFils, .Pere = pere});
  const uint32_t simple = M.CreerCours({});
  M.CreerCours({.Statut = S::EnseignementAnnule});
  M.CreerCours({.Statut = S::EnseignementAnnule});
  M.CreerCours({.Statut = S::ConseilDeClasse});
  EXPECT_EQ(NombreCoursNormauxNonFils(*M.B), 2u);
  EXPECT_EQ(NombreCoursDuStatut(*M.B, S::EnseignementNormal), 4u) << "children included";
  EXPECT_EQ(NombreCoursDuStatut(*M.B, S::EnseignementAnnule), 2u) << "the last present status, up to the end";
  EXPECT_EQ(NombreCoursDuStatut(*M.B, S::EnseignementPermanence), 0u);
  EXPECT_EQ(NombreCoursDuStatut(*M.B, S::EnseignementRemplacement), 0u);

  const auto identifiant = [&](uint32_t ACours, uint32_t AIdentifiant) {
    TypeCours k = M.B->FCours->Get(ACours);
    k.IdentifiantCours = AIdentifiant;
    M.B->FCours->ModifierArticle(ACours, k);
  };
  const uint32_t copie1 = M.CreerCours({}), copie2 = M.CreerCours({});
  identifiant(simple, 77);
  identifiant(copie1, 77);
  identifiant(copie2, 77);
  M.B->FCours->AccederParNumero(simple);
  EXPECT_EQ(NombreCoursDeMemeIdentifiant(*M.B), 2u);
  EXPECT_EQ(M.B->FCours->NumArticleCourant(), simple);
}

}  // namespace
}  // namespace nv::test
