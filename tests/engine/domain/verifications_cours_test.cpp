// The read-only course checks: a course placeable where nothing blocks it and not where a placed course
// of its teacher stands (a supervision course never), a father whose children all share its duration
// and fortnight, a course placed over a domain, a substitute without resource, one group covering the
// classes and parts of a course, and the counts of the course table; the course table's current article
// put back.
#include "engine/domain/verifications_cours.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/placement/support/jeu_contraintes_essai.h"
#include "model/params/requetes_domaines.h"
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

TEST(VerificationsCours, FatherWithAResourceNoChildHolds) {
  struct Cas {
    const char* Nom;
    std::vector<std::pair<G, uint32_t>> Pere;
    std::vector<std::vector<std::pair<G, uint32_t>>> Fils;
    bool AvecSalles;
    bool Attendu;
  };
  // Resources are numbered in a fixture made fresh for each case: teachers 1, 2; class 1 with part 1;
  // room 1; group 1.
  const Cas cas[] = {
      {"every teacher in a child",
       {{G::Professeur, 1}, {G::Professeur, 2}},
       {{{G::Professeur, 1}}, {{G::Professeur, 2}}},
       false,
       false},
      {"a teacher in no child", {{G::Professeur, 1}, {G::Professeur, 2}}, {{{G::Professeur, 1}}}, false, true},
      {"the class through a child's part", {{G::Classe, 1}}, {{{G::PartieDivision, 1}}}, false, false},
      {"a group left over never counts", {{G::Groupe, 1}}, {{{G::Professeur, 1}}}, false, false},
      {"a room left over, rooms ignored", {{G::Salle, 1}}, {{{G::Professeur, 1}}}, false, false},
      {"a room left over, rooms counted", {{G::Salle, 1}}, {{{G::Professeur, 1}}}, true, true},
      {"no child", {{G::Professeur, 1}}, {}, false, true},
  };
  for (const Cas& c : cas) {
    TMoteurEssai M;
    std::map<G, std::vector<uint32_t>> numeros;
    const uint32_t classe = M.B.Classe();
    numeros[G::Professeur] = {M.B.Professeur(), M.B.Professeur()};
    numeros[G::Classe] = {classe};
    numeros[G::PartieDivision] = {M.B.Partie(classe)};
    numeros[G::Salle] = {M.B.Salle()};
    numeros[G::Groupe] = {M.B.Groupe()};
    const auto reelles = [&](const std::vector<std::pair<G, uint32_t>>& ARessources) {
      std::vector<std::pair<G, uint32_t>> r;
      for (const auto& [genre, rang] : ARessources) r.emplace_back(genre, numeros.at(genre).at(rang - 1));
      return r;
    };
    const uint32_t pere = M.CreerCours({.Parente = Pa::CoursPere, .Ressources = reelles(c.Pere)});
    for (const auto& fils : c.Fils) M.CreerCours({.Parente = Pa::CoursFils, .Pere = pere, .Ressources = reelles(fils)});
    EXPECT_EQ(PereAvecRessourceHorsFils(*M.B, pere, c.AvecSalles), c.Attendu) << c.Nom;
  }
  TMoteurEssai M;
  const uint32_t prof = M.B.Professeur();
  EXPECT_FALSE(PereAvecRessourceHorsFils(*M.B, M.CreerCours({.Ressources = {{G::Professeur, prof}}}), true))
      << "a simple course";
  EXPECT_FALSE(PereAvecRessourceHorsFils(*M.B, 999, true));
}

TEST(VerificationsCours, ClassAndClassPartOfTheCalendar) {
  TMoteurEssai M;
  const uint32_t calendrier = M.B.Calendrier(1), autre = M.B.Calendrier(2);
  const auto classe = [&](uint32_t ACalendrier) {
    const uint32_t numero = M.B.Classe();
    TypeClasse c = M.B->FClasse->Get(numero);
    c.NumeroCalendrier = ACalendrier;
    M.B->FClasse->ModifierArticle(numero, c);
    return numero;
  };
  const uint32_t dedans = classe(calendrier), dedans2 = classe(calendrier), dehors = classe(autre);
  const uint32_t partieDedans = M.B.Partie(dedans2), partieDehors = M.B.Partie(dehors);
  struct Cas {
    const char* Nom;
    std::vector<std::pair<G, uint32_t>> Ressources;
    bool Attendu;
  };
  const Cas cas[] = {
      {"class and part of the calendar", {{G::Classe, dedans}, {G::PartieDivision, partieDedans}}, true},
      {"part of another calendar", {{G::Classe, dedans}, {G::PartieDivision, partieDehors}}, false},
      {"class of another calendar", {{G::Classe, dehors}, {G::PartieDivision, partieDedans}}, false},
      {"either among others",
       {{G::Classe, dehors}, {G::Classe, dedans}, {G::PartieDivision, partieDehors}, {G::PartieDivision, partieDedans}},
       true},
      {"a class without part", {{G::Classe, dedans}}, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(CoursAvecClasseEtPartieDuCalendrier(*M.B, M.CreerCours({.Ressources = c.Ressources}), calendrier),
              c.Attendu)
        << c.Nom;
  EXPECT_FALSE(CoursAvecClasseEtPartieDuCalendrier(*M.B, 999, calendrier));
}

TEST(VerificationsCours, ExtractedAndSimpleOrFatherCounts) {
  TMoteurEssai M;
  const auto cours = [&](Pa AParente, uint32_t APere, bool ADansDomaine, bool AEstExtrait, E AEtat = E::APoser,
                         S AStatut = S::EnseignementNormal) {
    return M.CreerCours(
        {.Etat = AEtat, .Parente = AParente, .Pere = APere, .Statut = AStatut, .Completer = [=](TypeCours& k) {
           k.DansDomaine = ADansDomaine;
           k.EstExtrait = AEstExtrait;
         }});
  };
  const uint32_t pere = cours(Pa::CoursPere, 0, true, true);
  cours(Pa::CoursFils, pere, true, true);
  cours(Pa::CoursFils, pere, true, true);
  cours(Pa::CoursSimple, 0, true, true);
  cours(Pa::CoursSimple, 0, true, true, E::Pose);
  cours(Pa::CoursSimple, 0, false, true);                                   // outside the period
  cours(Pa::CoursSimple, 0, true, false);                                   // not extracted
  cours(Pa::CoursSimple, 0, true, true, E::APoser, S::EnseignementAnnule);  // not a lesson
  EXPECT_EQ(NombreCoursExtraits(*M.B, true), 5u);
  EXPECT_EQ(NombreCoursExtraits(*M.B, false), 3u);

  struct Cas {
    S Statut;
    E Etat;
    bool DansDomaine, EstExtrait;
    uint32_t Attendu;
  };
  const Cas cas[] = {
      {S::EnseignementNormal, E::APoser, true, true, 2},   {S::EnseignementNormal, E::Pose, true, true, 1},
      {S::EnseignementNormal, E::APoser, false, true, 1},  {S::EnseignementNormal, E::APoser, true, false, 1},
      {S::EnseignementNormal, E::APoser, false, false, 0}, {S::EnseignementAnnule, E::APoser, true, true, 1},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(NombreCoursSimplesOuPeres(*M.B, c.Statut, c.Etat, c.DansDomaine, c.EstExtrait), c.Attendu)
        << static_cast<int>(c.Statut) << " " << static_cast<int>(c.Etat) << " " << c.DansDomaine << c.EstExtrait;
}

TEST(VerificationsCours, RealSpreadOfAFatherOrOfClosedWeeks) {
  TMoteurEssai M;
  const uint32_t calendrier = M.B.Calendrier(1);
  M.B.Lien(M.B.Alternance("A"), calendrier, M.B.Periode("Close", SemainesEssai(3, 6), true));
  M.B->FRequetesDomaines->InitialiserDomainesClotures();
  const uint32_t prof = M.B.Professeur(), salle = M.B.Salle();
  const auto pere = [&](const TypeDomaine& ASemaines, std::vector<std::pair<G, uint32_t>> ARessources) {
    const uint32_t numero = M.CreerCours({.Semaines = ASemaines,
                                          .Parente = Pa::CoursPere,
                                          .Ressources = std::move(ARessources),
                                          .Completer = [&](TypeCours& k) { k.NumeroCalendrier = calendrier; }});
    M.CreerCours(
        {.Semaines = ASemaines, .Parente = Pa::CoursFils, .Pere = numero, .Ressources = {{G::Professeur, prof}}});
    return M.B->FCours->Get(numero);
  };
  const TypeCours profHorsFils = pere(SemainesEssai(1, 52), {{G::Professeur, prof}, {G::Professeur, M.B.Professeur()}});
  const TypeCours salleHorsFils = pere(SemainesEssai(1, 52), {{G::Professeur, prof}, {G::Salle, salle}});
  const TypeCours clos = pere(SemainesEssai(3, 5), {{G::Professeur, prof}});
  const TypeCours ouvert = pere(SemainesEssai(5, 8), {{G::Professeur, prof}});
  struct Cas {
    const char* Nom;
    const TypeCours& Cours;
    bool Cloture, Salles, Attendu;
  };
  const Cas cas[] = {
      {"a teacher in no child", profHorsFils, false, false, true},
      {"a room, rooms ignored", salleHorsFils, false, false, false},
      {"a room, rooms counted", salleHorsFils, false, true, true},
      {"a room counts when closure is checked", salleHorsFils, true, false, true},
      {"closed weeks not asked", clos, false, false, false},
      {"every week closed", clos, true, false, true},
      {"weeks 7 and 8 open", ouvert, true, false, false},
  };
  for (const Cas& c : cas) EXPECT_EQ(ControleRepartitionReelle(*M.B, c.Cours, c.Cloture, c.Salles), c.Attendu) << c.Nom;
}

}  // namespace
}  // namespace nv::test
