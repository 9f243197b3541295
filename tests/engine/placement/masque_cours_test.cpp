// The mask of a course: the needs, occurrences and course of each offset of a simple course; the
// "before" resource choosing the relations entered and the "after" one those counted as needed; a
// single-place mask; potential weeks missing the requested ones; a father's children at their places
// (two at one offset giving 2147483647 only where both are); the same week twice at an offset counted
// once in durations and twice in weights; the week masks of places; the text dump; a mask computed again
// for other courses and resources (each time the mask a new one would be); a resource's relations merged
// only for a resource of several occurrences; masks sharing a memory, kept while the base stands; and
// what a resource lies within (a table of cases).
#include "engine/placement/masque_cours.h"

#include <gtest/gtest.h>

#include <iterator>

#include "engine/placement/poids_cours.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

class MasqueCours : public ::testing::Test {
 protected:
  MasqueCours() {
    CreerTablePoidsCours(*B);
    P = B.Professeur();
    C = B.Classe();
    C1 = B.Partie(C);
    C2 = B.Partie(C);
    B.LienParties(C1, C2);
    D = B.Classe();
    Gr = B.Groupe();
    B.Composante(Gr, G::PartieDivision, C1);
    a = B.Salle();
    RG = B.Salle(2);
    B.MembreDeGroupeDeSalles(RG, a);
  }
  uint32_t Cours(uint32_t ADuree, const TypeDomaine& APotentiel,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0, uint32_t APlace = 0) {
    TypeCours c = B.NouveauCours();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Etat = TypeEtatCours::Pose;
    c.Duree = ADuree;
    c.Place = APlace;
    c.DomaineCours = APotentiel;
    c.DomainePotentiel = APotentiel;
    c.Periode = TypeGenrePeriode::SemaineQ;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    const uint32_t numero = B.CreerCours(c);
    if (APere != 0) {
      TypeRelationCours lien;
      B->FRelationCours->InitialiserArticle(lien);
      lien.Ident = 5000 + numero;
      lien.NumeroCoursPere = APere;
      lien.NumeroCoursFils = numero;
      B->FRelationCours->CreerArticle(lien);
    }
    return numero;
  }
  TBaseZyvEssai B;
  uint32_t P = 0, C = 0, C1 = 0, C2 = 0, D = 0, Gr = 0, a = 0, RG = 0;
};

TEST_F(MasqueCours, TheOffsetsOfASimpleCourse) {
  const uint32_t k = Cours(3, W(1, 10));
  B.Relation(k, G::Professeur, P, W(1, 10));
  B.Relation(k, G::Classe, C, W(1, 5));
  const TMasqueCours m(*B, k, 0, 0, G::Professeur, G::Professeur, false, W(1, 20));
  ASSERT_EQ(m.Duree(), 3u);
  EXPECT_EQ(m.Domaine(), W(1, 10));
  for (uint32_t o = 0; o < 3; ++o) {
    SCOPED_TRACE(o);
    EXPECT_EQ(m.GetDomaine(o), W(1, 10));
    EXPECT_EQ(m.GetNombreNecessairesHebdomadaire(3, o), 2u);
    EXPECT_EQ(m.GetNombreNecessairesHebdomadaire(7, o), 1u);
    EXPECT_EQ(m.GetNombreNecessaires(W(4, 12), o), 2u);
    EXPECT_EQ(m.GetNumeroCoursHebdomadaire(9, o), k);
    EXPECT_EQ(m.GetNumeroCours(W(11, 12), o), 0u);
  }
  EXPECT_EQ(m.GetDomaine(3), TypeDomaine()) << "past the last offset";
  EXPECT_EQ(m.DureesHebdomadaires().Valeur(4), 3) << "two resources, one offset each";
  EXPECT_EQ(m.PlacesDebut().Valeur(4), 0);
  EXPECT_EQ(m.PlacesFin().Valeur(4), 2);
  EXPECT_EQ(m.PlacesDebut().Valeur(15), 3) << "requested, not potential: empty";
  EXPECT_EQ(m.PlacesFin().Valeur(15), 0);
  EXPECT_FALSE(m.EstVide());
  EnsemblePlacesJour places;
  places.InclureIntervalle(16, 18);
  EXPECT_EQ(m.MasqueHebdomadaire(3, 16), places);
  EXPECT_TRUE(m.MasqueHebdomadaire(15, 16).EstVide());
  EnsemblePlacesJour bord;
  bord.InclureIntervalle(254, 255);
  EXPECT_EQ(m.MasqueHebdomadaire(3, 254), bord) << "past 255 left out";
}

TEST_F(MasqueCours, BeforeAndAfterResources) {
  const uint32_t k = Cours(2, W(1, 10));
  B.Relation(k, G::Professeur, P, W(1, 10));
  B.Relation(k, G::Classe, C, W(1, 5));
  const TMasqueCours avant(*B, k, C1, 0, G::PartieDivision, G::Professeur, false, W(1, 52));
  EXPECT_EQ(avant.GetDomaine(0), W(1, 5)) << "only the class meets the part";
  EXPECT_EQ(avant.GetNombreNecessairesHebdomadaire(3, 0), 2u) << "needs counted before the choice";
  const TMasqueCours apres(*B, k, 0, C1, G::Professeur, G::PartieDivision, false, W(1, 52));
  EXPECT_EQ(apres.GetDomaine(1), W(1, 10));
  EXPECT_EQ(apres.GetNombreNecessairesHebdomadaire(3, 1), 1u) << "the part's class lies within the part";
  EXPECT_EQ(apres.GetNombreNecessairesHebdomadaire(8, 1), 0u) << "the teacher does not";
  const TMasqueCours seule(*B, k, 0, 0, G::Professeur, G::Professeur, true, W(1, 52));
  EXPECT_EQ(seule.Duree(), 1u);
  const TMasqueCours ailleurs(*B, k, 0, 0, G::Professeur, G::Professeur, false, W(30, 31));
  EXPECT_TRUE(ailleurs.EstVide());
  EXPECT_EQ(ailleurs.PlacesDebut().Valeur(30), 2);
  EXPECT_EQ(ailleurs.PlacesFin().Valeur(30), 0);
  const TMasqueCours aucun(*B, 999, 0, 0, G::Professeur, G::Professeur, false, W(1, 52));
  EXPECT_EQ(aucun.Duree(), 0u);
  EXPECT_TRUE(aucun.EstVide());
}

TEST_F(MasqueCours, AFathersChildrenAtTheirPlaces) {
  const uint32_t pere = Cours(3, W(1, 10), TypeParenteCours::CoursPere);
  const uint32_t f1 = Cours(2, W(1, 10), TypeParenteCours::CoursFils, pere, 0);
  const uint32_t f2 = Cours(2, W(1, 10), TypeParenteCours::CoursFils, pere, 1);
  B.Relation(f1, G::Professeur, P, W(1, 4));
  B.Relation(f2, G::Professeur, P, W(3, 6));
  B->FCours->AccederParNumero(f2);
  const TMasqueCours m(*B, pere, 0, 0, G::Professeur, G::Professeur, false, W(1, 52));
  EXPECT_TRUE(m.CoursPere());
  EXPECT_EQ(B->FCours->NumArticleCourant(), f2) << "position kept";
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(2, 0), f1);
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(2, 1), f1);
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(3, 1), static_cast<uint32_t>(TMasqueCours::PlusieursCours));
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(5, 1), f2);
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(5, 2), f2);
  EXPECT_EQ(m.GetNumeroCoursHebdomadaire(2, 2), 0u);
  EXPECT_EQ(m.GetNombreNecessairesHebdomadaire(3, 1), 2u);
  EXPECT_EQ(m.PlacesDebut().Valeur(5), 1);
  EXPECT_EQ(m.PlacesFin().Valeur(2), 1);
  EXPECT_EQ(m.InfosDebug(W(2, 3), "T"), "T\r\n         2    3 \r\n  0 :    " + std::to_string(f1) + "    " +
                                            std::to_string(f1) + " \r\n  1 :    " + std::to_string(f1) +
                                            " 2147483647 \r\n  2 :    0    " + std::to_string(f2) + " ");
}

TEST_F(MasqueCours, AWeekEnteredTwiceCountsOnceInDurationsAndTwiceInWeights) {
  const uint32_t k = Cours(2, W(1, 10));
  TMasqueCours m(*B, k, 0, 0, G::Professeur, G::Professeur, false, W(1, 52));
  m.Ajouter(W(3, 3), 1, k, 4);
  m.Ajouter(W(3, 4), 1, k, 4);
  m.Ajouter(W(3, 3), 1, 0, 4);
  EXPECT_EQ(m.DureesHebdomadaires().Valeur(3), 1);
  EXPECT_EQ(m.PoidsHebdomadaires().Valeur(3), 8);
  EXPECT_EQ(m.DureesHebdomadaires().Valeur(4), 1);
  EXPECT_EQ(m.PoidsHebdomadaires().Valeur(4), 4);
}

// Every value a mask gives: its figures, and per offset and week its needs and courses, per week its
// durations, weights and first and last offsets.
void ExpectMemesMasques(const TMasqueCours& A, const TMasqueCours& B) {
  ASSERT_EQ(A.Duree(), B.Duree());
  EXPECT_EQ(A.Domaine(), B.Domaine());
  EXPECT_EQ(A.CoursPere(), B.CoursPere());
  EXPECT_EQ(A.CoursPereEnHebdo(), B.CoursPereEnHebdo());
  EXPECT_EQ(A.EstVide(), B.EstVide());
  for (int w = 1; w <= TypeDomaine::SemaineMax; ++w) {
    SCOPED_TRACE(w);
    EXPECT_EQ(A.DureesHebdomadaires().Valeur(w), B.DureesHebdomadaires().Valeur(w));
    EXPECT_EQ(A.PoidsHebdomadaires().Valeur(w), B.PoidsHebdomadaires().Valeur(w));
    EXPECT_EQ(A.PlacesDebut().Valeur(w), B.PlacesDebut().Valeur(w));
    EXPECT_EQ(A.PlacesFin().Valeur(w), B.PlacesFin().Valeur(w));
    for (uint32_t o = 0; o < A.Duree(); ++o) {
      EXPECT_EQ(A.GetNombreNecessairesHebdomadaire(w, o), B.GetNombreNecessairesHebdomadaire(w, o)) << o;
      EXPECT_EQ(A.GetNumeroCoursHebdomadaire(w, o), B.GetNumeroCoursHebdomadaire(w, o)) << o;
    }
  }
  for (uint32_t o = 0; o < A.Duree(); ++o) EXPECT_EQ(A.GetDomaine(o), B.GetDomaine(o)) << o;
}

TEST_F(MasqueCours, AMaskComputedAgainIsTheMaskANewOneWouldBe) {
  const uint32_t pere = Cours(3, W(1, 10), TypeParenteCours::CoursPere);
  const uint32_t f1 = Cours(2, W(1, 10), TypeParenteCours::CoursFils, pere, 0);
  const uint32_t f2 = Cours(2, W(1, 10), TypeParenteCours::CoursFils, pere, 1);
  B.Relation(f1, G::Professeur, P, W(1, 4));
  B.Relation(f2, G::Professeur, P, W(3, 6));
  B.Relation(f2, G::PartieDivision, C1, W(3, 6));
  const uint32_t long4 = Cours(4, W(2, 30));
  B.Relation(long4, G::Professeur, P, W(2, 30));
  B.Relation(long4, G::Classe, C, W(5, 9));
  const uint32_t court = Cours(1, W(20, 40));
  B.Relation(court, G::Salle, a, W(20, 40));
  struct Cas {
    uint32_t cours, avant, apres;
    G genreAvant, genreApres;
    bool seule;
    TypeDomaine domaine;
  };
  // Longer, shorter, a father, a missing course, a single place, empty weeks: each after another.
  const Cas cas[] = {
      {long4, 0, 0, G::Professeur, G::Professeur, false, W(1, 52)},
      {court, 0, RG, G::Professeur, G::Salle, false, W(1, 52)},
      {pere, 0, 0, G::Professeur, G::Professeur, false, W(1, 52)},
      {long4, C1, 0, G::PartieDivision, G::Professeur, false, W(1, 52)},
      {999, 0, 0, G::Professeur, G::Professeur, false, W(1, 52)},
      {pere, C1, C1, G::PartieDivision, G::PartieDivision, false, W(4, 8)},
      {long4, 0, 0, G::Professeur, G::Professeur, true, W(1, 52)},
      {long4, 0, 0, G::Professeur, G::Professeur, false, W(40, 45)},
      {pere, 0, 0, G::Professeur, G::Professeur, false, W(1, 52)},
  };
  TMasqueCours reutilise(*B, court, 0, 0, G::Professeur, G::Professeur, false, W(1, 52));
  B->FCours->AccederParNumero(f2);
  for (size_t i = 0; i < std::size(cas); ++i) {
    SCOPED_TRACE(i);
    const Cas& c = cas[i];
    reutilise.Calculer(c.cours, c.avant, c.apres, c.genreAvant, c.genreApres, c.seule, c.domaine);
    const TMasqueCours neuf(*B, c.cours, c.avant, c.apres, c.genreAvant, c.genreApres, c.seule, c.domaine);
    ExpectMemesMasques(reutilise, neuf);
    EXPECT_EQ(B->FCours->NumArticleCourant(), f2) << "position kept";
  }
}

// A resource held through two relations of the course: merged into one visit (the union of its weeks)
// when it has several occurrences, each relation a visit of its own otherwise, as the engine's walk of a
// course's resources gives them.
TEST_F(MasqueCours, TwoRelationsOfAResourceAreOneVisitOnlyForAResourceOfSeveralOccurrences) {
  const uint32_t double_ = B.Professeur(2);
  struct Cas {
    uint32_t professeur;
    uint32_t necessairesEnCommun;
  };
  for (const Cas& c : {Cas{P, 2}, Cas{double_, 1}}) {
    SCOPED_TRACE(c.professeur);
    const uint32_t k = Cours(1, W(1, 20));
    B.Relation(k, G::Professeur, c.professeur, W(1, 10));
    B.Relation(k, G::Professeur, c.professeur, W(5, 15));
    const TMasqueCours m(*B, k, 0, 0, G::Professeur, G::Professeur, false, W(1, 52));
    EXPECT_EQ(m.GetNombreNecessairesHebdomadaire(7, 0), c.necessairesEnCommun);
    EXPECT_EQ(m.GetNombreNecessairesHebdomadaire(3, 0), 1u);
    EXPECT_EQ(m.GetNombreNecessairesHebdomadaire(16, 0), 0u);
    EXPECT_EQ(m.GetDomaine(0), W(1, 15));
    EXPECT_EQ(m.DureesHebdomadaires().Valeur(7), 1);
  }
}

// The masks of one evaluation read each course's resources once through a shared memory: every mask
// computed with it is the mask computed without, and so again after a change of the base once the memory
// is emptied.
TEST_F(MasqueCours, MasksSharingAMemoryAreTheMasksWithout) {
  const uint32_t pere = Cours(3, W(1, 10), TypeParenteCours::CoursPere);
  const uint32_t f1 = Cours(2, W(1, 10), TypeParenteCours::CoursFils, pere, 0);
  const uint32_t f2 = Cours(2, W(1, 10), TypeParenteCours::CoursFils, pere, 1);
  B.Relation(f1, G::Professeur, P, W(1, 4));
  B.Relation(f2, G::Professeur, P, W(3, 6));
  B.Relation(f2, G::PartieDivision, C1, W(3, 6));
  const uint32_t k = Cours(2, W(2, 30));
  B.Relation(k, G::Professeur, P, W(2, 30));
  B.Relation(k, G::Classe, C, W(5, 9));
  B.Relation(k, G::Salle, a, W(2, 30));
  struct Cas {
    uint32_t cours, avant, apres;
    G genreAvant, genreApres;
    TypeDomaine domaine;
  };
  const Cas cas[] = {
      {k, P, P, G::Professeur, G::Professeur, W(1, 52)},
      {k, C, C, G::Classe, G::Classe, W(1, 52)},
      {k, a, a, G::Salle, G::Salle, W(1, 52)},
      {k, 0, RG, G::Salle, G::Salle, W(1, 52)},
      {k, C1, C1, G::PartieDivision, G::PartieDivision, W(4, 8)},
      {pere, P, P, G::Professeur, G::Professeur, W(1, 52)},
      {pere, C1, C1, G::PartieDivision, G::PartieDivision, W(1, 52)},
  };
  TMemoireMasques memoire;
  TMasqueCours partage(*B, 0, 0, 0, G::Professeur, G::Professeur, false, TypeDomaine());
  partage.SetMemoire(&memoire);
  const auto comparer = [&] {
    for (int passe = 0; passe < 2; ++passe)  // the second pass reads the memory only
      for (size_t i = 0; i < std::size(cas); ++i) {
        SCOPED_TRACE(i);
        const Cas& c = cas[i];
        partage.Calculer(c.cours, c.avant, c.apres, c.genreAvant, c.genreApres, false, c.domaine);
        const TMasqueCours seul(*B, c.cours, c.avant, c.apres, c.genreAvant, c.genreApres, false, c.domaine);
        ExpectMemesMasques(partage, seul);
      }
  };
  comparer();
  B.Relation(k, G::PartieDivision, C1, W(8, 12));
  B.Relation(f1, G::Salle, a, W(1, 2));
  memoire.Vider();
  comparer();
}

// The memory stands from one evaluation to the next while the base does not change (what it read is not
// read again: a mask then still shows it), and a change of the base empties it at the next Valider.
TEST_F(MasqueCours, AMemoryValidatedStandsUntilTheBaseChanges) {
  const uint32_t k = Cours(2, W(1, 30));
  B.Relation(k, G::Professeur, P, W(1, 30));
  B.Relation(k, G::Classe, C, W(1, 30));
  TMemoireMasques memoire;
  TMasqueCours partage(*B, 0, 0, 0, G::Professeur, G::Professeur, false, TypeDomaine());
  partage.SetMemoire(&memoire);
  const auto calculer = [&] {
    memoire.Valider(*B);
    partage.Calculer(k, 0, 0, G::Professeur, G::Professeur, false, W(1, 52));
    memoire.Valider(*B);
  };
  calculer();
  calculer();
  EXPECT_EQ(partage.GetNombreNecessairesHebdomadaire(5, 0), 2u);
  // A room added without a Valider: the memory still gives the two resources it read.
  B.Relation(k, G::Salle, a, W(1, 30));
  partage.Calculer(k, 0, 0, G::Professeur, G::Professeur, false, W(1, 52));
  EXPECT_EQ(partage.GetNombreNecessairesHebdomadaire(5, 0), 2u);
  calculer();
  const TMasqueCours avecSalle(*B, k, 0, 0, G::Professeur, G::Professeur, false, W(1, 52));
  EXPECT_EQ(partage.GetNombreNecessairesHebdomadaire(5, 0), 3u);
  ExpectMemesMasques(partage, avecSalle);
}

TEST_F(MasqueCours, WhatAResourceLiesWithin) {
  struct Cas {
    G g1;
    uint32_t n1;
    G g2;
    uint32_t n2;
    bool attendu;
  };
  const Cas cas[] = {
      {G::Professeur, P, G::Professeur, P, true},
      {G::Professeur, P, G::Classe, C, false},
      {G::Groupe, Gr, G::PartieDivision, C1, true},
      {G::Groupe, Gr, G::PartieDivision, C2, false},
      {G::Classe, C, G::PartieDivision, C1, true},
      {G::PartieDivision, C1, G::Classe, C, true},
      {G::PartieDivision, C1, G::Classe, D, false},
      {G::PartieDivision, C1, G::PartieDivision, C2, true},
      {G::Salle, RG, G::Salle, a, true},
      {G::Salle, a, G::Salle, RG, false},
      {G::Classe, C, G::Groupe, Gr, false},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(RessourceContient(*B, c.g1, c.n1, c.g2, c.n2), c.attendu)
        << static_cast<int>(c.g1) << " " << c.n1 << " contains " << static_cast<int>(c.g2) << " " << c.n2;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
