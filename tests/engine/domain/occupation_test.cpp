// Resource occupation and its deferred updates over a current timetable base: what each resource's
// occupation and placed durations count (father courses nothing, a room group its rooms' courses, a class
// not its parts', an unplaced class course its occupation only); the first read computes and a second one
// walks nothing until a course's resources are marked; a refresh inside a simulation leaves the resource
// marked; a teacher's weighted occupation, half-days of absence, AHE and discharge; a teacher of several
// occurrences by its busiest place; the marks of a genre value modulo 128, of number 0 and of missing
// articles; two bases keep their own marks.
#include "engine/domain/occupation.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/outil_duree.h"
#include "model/params/requetes_cours.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using TSemaines = std::array<uint32_t, TypeDomaine::SemaineMax>;

const TypeDomaine Plein = TypeDomaine::DomainePlein();

// Element w-1 is AValeur for the weeks w of the domain, 0 elsewhere.
TSemaines ParSemaine(const TypeDomaine& ASemaines, uint32_t AValeur) {
  TSemaines s{};
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w)
    if (ASemaines.Contient(w)) s[static_cast<size_t>(w - 1)] = AValeur;
  return s;
}
TSemaines Plus(TSemaines A, const TSemaines& B) {
  for (size_t i = 0; i < A.size(); ++i) A[i] += B[i];
  return A;
}

class Occupation : public ::testing::Test {
 protected:
  Occupation() : Courant(E) {}

  // A normal course of that state, duration (places) and weeks, holding the resource on its weeks.
  uint32_t CoursDe(G AGenre, uint32_t ARessource, uint32_t ADuree, TypeEtatCours AEtat = TypeEtatCours::Pose,
                   const TypeDomaine& ASemaines = Plein, uint32_t APlace = 0) {
    const uint32_t cours = E.CoursPlace(TypeStatutCours::EnseignementNormal, AEtat, APlace, ADuree, ASemaines);
    E.Relation(cours, AGenre, ARessource, ASemaines);
    return cours;
  }
  void Parente(uint32_t ACours, TypeParenteCours AParente, uint32_t APere = 0) {
    TypeCours c = E->FCours->Get(ACours);
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    E->FCours->ModifierArticle(ACours, c);
  }
  // The course's duration as a weekly duration (a course of every week occupies that much a week).
  double Duree(uint32_t ACours) const { return E->FRequetesCours->DureeCoursNumero(ACours).EnJours(); }
  double Lue(G AGenre, uint32_t ANumero) const {
    TypeDuree d;
    OccupationRessource(AGenre, ANumero, d);
    return d.EnJours();
  }

  TBaseZyvEssai E;
  TBaseZyvCouranteEssai Courant;
};

TEST_F(Occupation, WhatEachResourceCounts) {
  const uint32_t prof = E.Professeur();
  // A father course (a long one) holding the teacher adds nothing; its child adds its own duration.
  const uint32_t pere = CoursDe(G::Professeur, prof, 6);
  Parente(pere, TypeParenteCours::CoursPere);
  const uint32_t fils = CoursDe(G::Professeur, prof, 2);
  Parente(fils, TypeParenteCours::CoursFils, pere);
  // A room group (two occurrences) of rooms R1 and R2: its own course and its rooms' courses.
  const uint32_t groupe = E.Salle(2), r1 = E.Salle(), r2 = E.Salle();
  E.MembreDeGroupeDeSalles(groupe, r1);
  E.MembreDeGroupeDeSalles(groupe, r2);
  const uint32_t duGroupe = CoursDe(G::Salle, groupe, 1);
  const uint32_t deR1 = CoursDe(G::Salle, r1, 3);
  const uint32_t deR2 = CoursDe(G::Salle, r2, 4);
  // Class X and its part X1: X counts none of X1's courses; its courses still to place or in failure
  // count in its occupation but not in its placed durations; a course of another status counts nowhere.
  const uint32_t x = E.Classe(), x1 = E.Partie(x);
  const TypeDomaine fin = SemainesEssai(30, 40);
  const uint32_t pose = CoursDe(G::Classe, x, 2, TypeEtatCours::Pose);
  const uint32_t impose = CoursDe(G::Classe, x, 1, TypeEtatCours::Impose);
  const uint32_t aPoser = CoursDe(G::Classe, x, 3, TypeEtatCours::APoser);
  const uint32_t enEchec = CoursDe(G::Classe, x, 5, TypeEtatCours::EnEchec);
  const uint32_t annule = E.CoursPlace(TypeStatutCours::EnseignementAnnule, TypeEtatCours::Pose, 0, 7, Plein);
  E.Relation(annule, G::Classe, x, Plein);
  const uint32_t dePartie = CoursDe(G::PartieDivision, x1, 4, TypeEtatCours::Pose);
  const uint32_t dePartieFin = CoursDe(G::PartieDivision, x1, 1, TypeEtatCours::Pose, fin);
  ASSERT_GT(Duree(fils), 0);

  const struct {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    double Occupation;  // in days; negative: not checked
    TSemaines Placee;
  } cas[] = {
      {"a teacher: the child, not the father", G::Professeur, prof, Duree(fils), {}},
      {"a room group: its own and its rooms' courses",
       G::Salle,
       groupe,
       Duree(duGroupe) + Duree(deR1) + Duree(deR2),
       {}},
      {"a room of the group: its own only", G::Salle, r1, Duree(deR1), {}},
      {"a class: not its part's courses, unplaced ones not by week", G::Classe, x,
       Duree(pose) + Duree(impose) + Duree(aPoser) + Duree(enEchec), ParSemaine(Plein, 2 + 1)},
      {"a class part: the weeks of each course", G::PartieDivision, x1, -1,
       Plus(ParSemaine(Plein, 4), ParSemaine(fin, 1))},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    if (c.Occupation >= 0) {
      EXPECT_NEAR(Lue(c.Genre, c.Numero), c.Occupation, 1e-9);
    }
    EXPECT_EQ(DureePlaceeRessource(c.Genre, c.Numero), c.Placee);
  }
  // The part's course of part of the year adds less than a whole week's duration.
  EXPECT_GT(Lue(G::PartieDivision, x1), Duree(dePartie));
  EXPECT_LT(Lue(G::PartieDivision, x1), Duree(dePartie) + Duree(dePartieFin));
}

TEST_F(Occupation, ASecondReadWalksNothingUntilTheCourseMarksItsResources) {
  const uint32_t prof = E.Professeur(), salle = E.Salle();
  const uint32_t premier = CoursDe(G::Professeur, prof, 2);
  E.Relation(premier, G::Salle, salle, Plein);
  EXPECT_FALSE(RessourceAMettreAJour(G::Professeur, prof));
  EXPECT_NEAR(Lue(G::Professeur, prof), Duree(premier), 1e-9);  // the first read computes
  EXPECT_FALSE(RessourceAMettreAJour(G::Professeur, prof));
  // A second course that marks nothing is not seen: the stored value is read, no course walked.
  const uint32_t second = CoursDe(G::Professeur, prof, 3);
  E.Relation(second, G::Salle, salle, Plein);
  EXPECT_NEAR(Lue(G::Professeur, prof), Duree(premier), 1e-9);
  EXPECT_NEAR(Lue(G::Salle, salle), Duree(premier) + Duree(second), 1e-9);  // its first read
  // Marking the course's resources: both genres are marked, and the next read recomputes.
  MarquerRessourcesDuCoursAMettreAJour(second);
  EXPECT_TRUE(RessourceAMettreAJour(G::Professeur, prof));
  EXPECT_TRUE(RessourceAMettreAJour(G::Salle, salle));
  EXPECT_EQ(StrOccupationRessource(G::Professeur, prof),
            TOutilDuree::DureeEnChaine(TypeDuree{Duree(premier) + Duree(second)}));
  EXPECT_FALSE(RessourceAMettreAJour(G::Professeur, prof));
  // A new table forgets the rows and the marks; the next read computes again.
  MarquerToutesRessourcesAMettreAJour();
  EXPECT_TRUE(RessourceAMettreAJour(G::Salle, salle));
  RecreerTableOccupations();
  EXPECT_FALSE(RessourceAMettreAJour(G::Salle, salle));
  EXPECT_NEAR(Lue(G::Salle, salle), Duree(premier) + Duree(second), 1e-9);
}

TEST_F(Occupation, ARefreshInASimulationLeavesTheResourceMarked) {
  const uint32_t prof = E.Professeur();
  const uint32_t cours = CoursDe(G::Professeur, prof, 2);
  MarquerRessourceAMettreAJour(G::Professeur, prof);
  {
    IPtr<ITransactionBase> simulation = E.B.NetBase->CreerTransactionSimulation();
    ASSERT_TRUE(E->EnSimulation());
    EXPECT_NEAR(Lue(G::Professeur, prof), Duree(cours), 1e-9);
    EXPECT_TRUE(RessourceAMettreAJour(G::Professeur, prof));
    ASSERT_TRUE(E->FProfesseur->AccederParNumero(prof));
    DemarquerRessourceCourante(G::Professeur);
    EXPECT_TRUE(RessourceAMettreAJour(G::Professeur, prof));
    E.B.NetBase->RollbackSiSimulation();
  }
  ASSERT_FALSE(E->EnSimulation());
  EXPECT_TRUE(RessourceAMettreAJour(G::Professeur, prof));
  EXPECT_TRUE(RafraichirRessourceSiMarquee(G::Professeur, prof));
  EXPECT_FALSE(RessourceAMettreAJour(G::Professeur, prof));
  EXPECT_FALSE(RafraichirRessourceSiMarquee(G::Professeur, prof));
}

TEST_F(Occupation, ATeachersDerivedValues) {
  const uint32_t prof = E.Professeur();
  const uint32_t ponderation = E.Article(E->FPonderation, [](TypePonderation& p) {
    p.Numerateur = 3;
    p.Denominateur = 2;
  });
  const uint32_t cours = CoursDe(G::Professeur, prof, 2);
  TypeCours c = E->FCours->Get(cours);
  c.NumeroPonderation = ponderation;
  E->FCours->ModifierArticle(cours, c);
  const auto ahe = [&](const char* ACode, TypeGenreAHE AGenre, double AHeures) {
    const uint32_t entree = E.Article(E->FAHE, [&](TypeAHE& a) {
      a.Code = ACode;
      a.Genre = AGenre;
    });
    E.Article(E->FRelationProfAHE, [&](TypeRelationProfAHE& r) {
      r.NumeroAHE = entree;
      r.NumeroProfesseur = prof;
      r.DureeAHE = TypeDuree::Create(AHeures / 24);
    });
  };
  ahe("ET", TypeGenreAHE::Etablissement, 1.5);
  ahe("AC", TypeGenreAHE::Academie, 2);
  E.Absence(G::Professeur, prof, 0, 9);    // the whole first Monday: two half-days
  E.Absence(G::Professeur, prof, 11, 13);  // Tuesday morning
  OccupationsRessources(*E).TriProfesseursARefaire = false;
  MarquerRessourceAMettreAJour(G::Professeur, prof);
  ASSERT_TRUE(E->FProfesseur->AccederParNumero(prof));
  TypeDuree duree;
  OccupationPondereeProfesseurCourant(duree);
  EXPECT_NEAR(duree.EnJours(), Duree(cours) * 1.5, 1e-9);
  EXPECT_TRUE(OccupationsRessources(*E).TriProfesseursARefaire);
  AHEProfesseurCourant(duree);
  EXPECT_NEAR(duree.EnJours() * 24, 1.5, 1e-9);
  DechargeProfesseurCourant(duree);
  EXPECT_NEAR(duree.EnJours() * 24, 2, 1e-9);
  EXPECT_EQ(DemiJourneesAbsenceProfesseurCourant(), 3u);
  EXPECT_FALSE(RessourceAMettreAJour(G::Professeur, prof));
  EXPECT_EQ(E->FProfesseur->NumArticleCourant(), prof);
}

TEST_F(Occupation, ATeacherOfSeveralOccurrencesByItsBusiestPlace) {
  const uint32_t groupe = E.Professeur(3);
  TypeProfesseur p = E->FProfesseur->Get(groupe);
  p.OccupationPonderee = TypeDuree{0.25};
  E->FProfesseur->ModifierArticle(groupe, p);
  // Places 0-1 on weeks 1-10, places 1-2 on weeks 5-6, place 20 every week: two courses at place 1.
  CoursDe(G::Professeur, groupe, 2, TypeEtatCours::Pose, SemainesEssai(1, 10), 0);
  CoursDe(G::Professeur, groupe, 2, TypeEtatCours::Pose, SemainesEssai(5, 6), 1);
  CoursDe(G::Professeur, groupe, 1, TypeEtatCours::Pose, Plein, 20);
  EXPECT_EQ(Lue(G::Professeur, groupe), 2.0);
  EXPECT_EQ(E->FProfesseur->Get(groupe).OccupationPonderee, TypeDuree{0.25});
  // Over the display's weeks only.
  TypeDomaineTraitement parCalendrier;
  parCalendrier.fill(SemainesEssai(20, 30));
  DefinirPeriodeChoisie(*E, SemainesEssai(20, 30), parCalendrier);
  MarquerRessourceAMettreAJour(G::Professeur, groupe);
  EXPECT_EQ(Lue(G::Professeur, groupe), 1.0);
}

TEST_F(Occupation, MarksOfGenreValuesNumberZeroAndMissingArticles) {
  const uint32_t classe = E.Classe();
  const struct {
    const char* Nom;
    uint32_t Genre;
    bool Marquee;
  } cas[] = {
      {"a genre", static_cast<uint32_t>(G::Classe), true},
      {"a genre above 127", 128 + static_cast<uint32_t>(G::Classe), true},
      {"no genre", 7, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    RecreerTableOccupations();
    MarquerRessourceAMettreAJour(c.Genre, classe);
    EXPECT_EQ(RessourceAMettreAJour(G::Classe, classe), c.Marquee);
    for (const auto& marques : OccupationsRessources(*E).RessourcesAMettreAJour.Ensembles)
      EXPECT_LE(marques.Count(), 1);
  }
  // Number 0 is never refreshed; a missing article is not recomputed and stays marked.
  MarquerRessourceAMettreAJour(G::Classe, 0);
  EXPECT_FALSE(RafraichirRessourceSiMarquee(G::Classe, 0));
  EXPECT_TRUE(RessourceAMettreAJour(G::Classe, 0));
  MarquerRessourceAMettreAJour(G::Classe, 999);
  EXPECT_FALSE(RafraichirRessourceExistanteSiMarquee(G::Classe, 999));
  EXPECT_TRUE(RessourceAMettreAJour(G::Classe, 999));
  EXPECT_FALSE(AccederOccupationRessource(G::Classe, 998));
  EXPECT_TRUE(RessourceAMettreAJour(G::Classe, 998));
  EXPECT_EQ(Lue(G::Classe, 998), 0.0);
  // Every live article of a genre.
  const uint32_t autre = E.Classe();
  RecreerTableOccupations();
  MarquerRessourcesDuGenreAMettreAJour(G::Classe);
  EXPECT_TRUE(RessourceAMettreAJour(G::Classe, classe));
  EXPECT_TRUE(RessourceAMettreAJour(G::Classe, autre));
  EXPECT_FALSE(RessourceAMettreAJour(G::Classe, 999));
}

TEST_F(Occupation, TwoBasesKeepTheirOwnMarksAndRows) {
  TBaseZyvEssai autre;
  const uint32_t prof = E.Professeur();
  MarquerRessourceAMettreAJour(G::Professeur, prof);
  EXPECT_TRUE(OccupationsRessources(*E).RessourcesAMettreAJour[G::Professeur].Contains(prof));
  EXPECT_EQ(OccupationsRessources(*autre).RessourcesAMettreAJour[G::Professeur].Count(), 0);
  EXPECT_FALSE(OccupationsRessources(*autre).TableCreee());
  // Emptying a base frees its table and marks.
  Lue(G::Professeur, prof);
  MarquerRessourceAMettreAJour(G::Professeur, prof);
  ASSERT_TRUE(OccupationsRessources(*E).TableCreee());
  E->Vider();
  EXPECT_FALSE(OccupationsRessources(*E).TableCreee());
  EXPECT_EQ(OccupationsRessources(*E).RessourcesAMettreAJour[G::Professeur].Count(), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
