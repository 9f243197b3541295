// The counts of a child's resources within its parent, on a Monday-to-Friday grid of 10 places a day
// (50 places a week, place 50 is "not placed"): with the parent unplaced only its own children count, at
// their relative places; with the parent placed every placed normal course of a single-occurrence
// resource counts, a child of another parent at its absolute place, never a cancelled course or a
// parent course; a two-occurrence room blocks an offset only where two occurrences are taken; a course
// of weeks A raises only the A counts; a class part brings the parts linked to it (as first part); a short
// array is never written past its end.
#include "engine/placement/ressources_fils.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;
using V = std::vector<int32_t>;

constexpr uint32_t NonPlace = 50;

class RessourcesFils : public ::testing::Test {
 protected:
  RessourcesFils() {
    Prof = B.Article(*B->FProfesseur, [](TypeProfesseur& p) {
      p.Nom = "Prof";
      p.NombreDoccurences = 1;
    });
    Salle2 = B.Article(*B->FSalle, [](TypeSalle& s) {
      s.Nom = "Salle double";
      s.NombreDOccurences = 2;
    });
  }

  uint32_t Cours(uint32_t APlace, uint32_t ADuree, P APeriode = P::SemaineAB,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                 TypeStatutCours AStatut = TypeStatutCours::EnseignementNormal) {
    const uint32_t cours = B.Article(*B->FCours, [&](TypeCours& c) {
      c.StatutCours = AStatut;
      c.Etat = APlace < NonPlace ? TypeEtatCours::Pose : c.Etat;
      c.Place = APlace;
      c.Duree = ADuree;
      c.Periode = APeriode;
      c.Parente = AParente;
      c.NumeroCoursPere = APere;
    });
    if (APere != 0)
      B.Article(*B->FRelationCours, [&](TypeRelationCours& l) {
        l.NumeroCoursPere = APere;
        l.NumeroCoursFils = cours;
      });
    return cours;
  }
  uint32_t Pere(uint32_t APlace) { return Cours(APlace, 4, P::SemaineAB, TypeParenteCours::CoursPere); }
  uint32_t Fils(uint32_t APere, uint32_t APlace, uint32_t ADuree, P APeriode = P::SemaineAB) {
    return Cours(APlace, ADuree, APeriode, TypeParenteCours::CoursFils, APere);
  }

  // The counts of the child, the course table standing on it, which the call must leave there.
  TypeOccupationFilsDansPere Compter(uint32_t AFils, size_t ATaille = 4) {
    TypeOccupationFilsDansPere occupation{V(ATaille, 0), V(ATaille, 0)};
    B->FCours->AccederParNumero(AFils);
    OccupationRessourcesFilsDansPere(*B.B, occupation);
    EXPECT_EQ(B->FCours->NumArticleCourant(), AFils);
    return occupation;
  }

  TBaseZyvCourante B;
  uint32_t Prof = 0, Salle2 = 0;
};

TEST_F(RessourcesFils, UnplacedParentCountsOnlyItsOwnChildrenAtTheirRelativePlaces) {
  const uint32_t pere = Pere(NonPlace);
  const uint32_t fils = Fils(pere, NonPlace, 1);
  B.Relation(fils, G::Professeur, Prof);
  B.Relation(Fils(pere, 1, 2), G::Professeur, Prof);
  B.Relation(Fils(pere, 3, 1, P::SemaineB), G::Professeur, Prof);
  // The teacher's courses outside the parent do not count while it is unplaced.
  B.Relation(Cours(0, 4), G::Professeur, Prof);
  const TypeOccupationFilsDansPere o = Compter(fils);
  EXPECT_EQ(o.A, (V{0, 1, 1, 0}));
  EXPECT_EQ(o.B, (V{0, 1, 1, 1}));
}

TEST_F(RessourcesFils, PlacedParentWithSingleOccurrenceResourceCountsEveryPlacedNormalCourse) {
  const uint32_t pere = Pere(10);
  const uint32_t fils = Fils(pere, NonPlace, 1);
  B.Relation(fils, G::Professeur, Prof);
  B.Relation(Cours(10, 1, P::SemaineA), G::Professeur, Prof);  // offset 0, weeks A only
  B.Relation(Cours(11, 1), G::Professeur, Prof);               // offset 1
  B.Relation(Cours(12, 1, P::SemaineAB, TypeParenteCours::CoursSimple, 0, TypeStatutCours::EnseignementAnnule),
             G::Professeur, Prof);
  B.Relation(Cours(12, 2, P::SemaineAB, TypeParenteCours::CoursPere), G::Professeur, Prof);
  B.Relation(Cours(NonPlace, 1), G::Professeur, Prof);  // unplaced: never
  // A child of another placed parent, at its parent's place plus its own: 12 + 1, offset 3.
  const uint32_t autre = Pere(12);
  B.Relation(Fils(autre, 1, 1), G::Professeur, Prof);
  // A child of an unplaced parent has no absolute place.
  B.Relation(Fils(Pere(NonPlace), 0, 1), G::Professeur, Prof);
  // Partly outside the window: only offset 3 (places 13 and 14).
  B.Relation(Cours(13, 2, P::SemaineB), G::Professeur, Prof);
  const TypeOccupationFilsDansPere o = Compter(fils);
  EXPECT_EQ(o.A, (V{1, 1, 0, 1}));
  EXPECT_EQ(o.B, (V{0, 1, 0, 2}));
}

TEST_F(RessourcesFils, TwoOccurrenceRoomBlocksOnlyWhereBothAreTaken) {
  const uint32_t pere = Pere(NonPlace);
  const uint32_t fils = Fils(pere, NonPlace, 1);
  B.Relation(fils, G::Salle, Salle2);
  B.Relation(Fils(pere, 0, 2), G::Salle, Salle2);
  B.Relation(Fils(pere, 1, 2, P::SemaineA), G::Salle, Salle2);
  const TypeOccupationFilsDansPere o = Compter(fils);
  // Taken on A: 1, 2, 1, 0; on B: 1, 1, 0, 0; the child needs one more.
  EXPECT_EQ(o.A, (V{0, 1, 0, 0}));
  EXPECT_EQ(o.B, (V{0, 0, 0, 0}));
}

TEST_F(RessourcesFils, TwoOccurrenceRoomNeededTwiceBlocksWhereOneIsTaken) {
  const uint32_t pere = Pere(NonPlace);
  const uint32_t fils = Fils(pere, NonPlace, 1);
  B.Relation(fils, G::Salle, Salle2);
  B.Relation(fils, G::Salle, Salle2);
  B.Relation(Fils(pere, 2, 1, P::SemaineB), G::Salle, Salle2);
  const TypeOccupationFilsDansPere o = Compter(fils);
  EXPECT_EQ(o.A, (V{0, 0, 0, 0}));
  EXPECT_EQ(o.B, (V{0, 0, 1, 0}));
}

TEST_F(RessourcesFils, TwoOccurrenceRoomOfAPlacedParentReadsItsTimetable) {
  const uint32_t pere = Pere(20);
  const uint32_t fils = Fils(pere, NonPlace, 1);
  B.Relation(fils, G::Salle, Salle2);
  B.Relation(Cours(20, 2), G::Salle, Salle2);
  B.Relation(Cours(21, 2, P::SemaineA), G::Salle, Salle2);
  const TypeOccupationFilsDansPere o = Compter(fils);
  EXPECT_EQ(o.A, (V{0, 1, 0, 0}));
  EXPECT_EQ(o.B, (V{0, 0, 0, 0}));
}

TEST_F(RessourcesFils, ShortArraysAreNeverWrittenPastTheirEnd) {
  const uint32_t pere = Pere(NonPlace);
  const uint32_t fils = Fils(pere, NonPlace, 1);
  B.Relation(fils, G::Professeur, Prof);
  B.Relation(Fils(pere, 0, 4), G::Professeur, Prof);
  const TypeOccupationFilsDansPere o = Compter(fils, 2);
  EXPECT_EQ(o.A, (V{1, 1}));
  EXPECT_EQ(o.B, (V{1, 1}));
}

TEST_F(RessourcesFils, ClassPartBringsThePartsLinkedToIt) {
  const uint32_t classe = B.Classe(), autreClasse = B.Classe();
  const uint32_t partie = B.Partie(classe), liee = B.Partie(autreClasse), lieeInverse = B.Partie(autreClasse);
  auto lien = [&](uint32_t APartie1, uint32_t APartie2) {
    B.Article(*B->FRelationPartiesDeClasse, [&](TypeRelationPartiesDeClasse& l) {
      l.NumeroPartie1 = APartie1;
      l.NumeroPartie2 = APartie2;
    });
  };
  lien(partie, liee);
  lien(lieeInverse, partie);  // the other direction: not reached
  const uint32_t pere = Pere(NonPlace);
  const uint32_t fils = Fils(pere, NonPlace, 1);
  B.Relation(fils, G::PartieDivision, partie);
  B.Relation(Fils(pere, 0, 1), G::PartieDivision, liee);
  B.Relation(Fils(pere, 2, 1, P::SemaineA), G::PartieDivision, lieeInverse);
  const TypeOccupationFilsDansPere o = Compter(fils);
  EXPECT_EQ(o.A, (V{1, 0, 0, 0}));
  EXPECT_EQ(o.B, (V{1, 0, 0, 0}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
