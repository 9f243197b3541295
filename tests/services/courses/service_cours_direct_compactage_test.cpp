// The compaction of the direct course service: two pieces of one course (one identifier, disjoint weeks,
// the same place and teacher) merge back once nothing locks the base, the substitutes compacted first,
// the union of their weeks and relations kept and the other piece deleted; a base locked twice and
// unlocked once merges nothing; one row per criterion keeps the pieces apart, the distribution mode
// alone does not; a lock rolled back with its transaction leaves neither the counter nor the client's
// record; a course taken out of compaction never merges with its former pieces.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_site.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "model/timetable/verrous_compactage.h"
#include "services/courses/compactage_cours.h"
#include "services/courses/service_cours_direct.h"
#include "services/courses/support/cours_direct_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using E = TypeEtatCours;
using G = TypeGenreRessource;

class CompactageCours : public ::testing::Test, public TCoursDirectEssai {
 protected:
  CompactageCours() {
    Prof = F.Prof();
    Premier = Morceau(SemainesEssai(1, 10));
    Second = Morceau(SemainesEssai(11, 20));
  }
  // A placed piece of the first piece's identifier on the weeks, with the teacher on them.
  uint32_t Morceau(const TypeDomaine& ASemaines) {
    const uint32_t k = Nouveau(E::Pose, ASemaines);
    TypeCours c = F.B->FCours->Get(k);
    c.AlternanceAutomatique = true;
    if (Premier != 0) c.IdentifiantCours = F.B->FCours->Get(Premier).IdentifiantCours;
    Direct->DoModifierCours(k, c);
    Relation(k, G::Professeur, Prof, ASemaines);
    return k;
  }
  void Changer(uint32_t ACours, const std::function<void(TypeCours&)>& AChanger) {
    TypeCours c = F.B->FCours->Get(ACours);
    AChanger(c);
    F.B->FCours->ModifierCS(ACours, c);
  }
  void Verrouiller(int32_t ASens, const TCardinalDynArray& ACours, uint32_t AConnexion = 0) {
    Direct->TServiceCoursDirect::VerrouillerCompactage(ASens, ACours, AConnexion);
  }
  TVerrousCompactage& Verrous() { return VerrousCompactage(*F.B.operator->()); }

  uint32_t Prof = 0;
  uint32_t Premier = 0, Second = 0;
  uint32_t Matiere = 0, Ponderation = 0, Modalite = 0, Site = 0, Libelle = 0;
};

TEST_F(CompactageCours, TwoPiecesMergeIntoOneHoldingTheUnionOfTheirWeeksAndRelations) {
  // The course listed takes the other piece in.
  Verrouiller(0, {Premier});
  EXPECT_FALSE(Existe(Second));
  const TypeCours c = F.B->FCours->Get(Premier);
  EXPECT_EQ(c.DomainePotentiel, SemainesEssai(1, 20));
  EXPECT_EQ(c.DomaineCours, SemainesEssai(1, 20));
  const TCardinalDynArray relations = F.B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(Premier);
  ASSERT_EQ(relations.size(), 1u);
  EXPECT_EQ(F.B->FRelationCoursRessource->Get(relations.front()).DomaineRelation, SemainesEssai(1, 20));
  EXPECT_EQ(Api.Appels,
            (std::vector<std::string>{"Substitut.CompacterTousSubstituts",
                                      "Substitut.TransfererAmenagementsCours " + std::to_string(Second) + " " +
                                          std::to_string(Premier) + " " + TexteSemaines(SemainesEssai(11, 20)),
                                      "Cours.Supprimer " + std::to_string(Second)}));
  EXPECT_EQ(Verrous().Compteur(), 0);
}

TEST_F(CompactageCours, ABaseLockedTwiceAndUnlockedOnceMergesNothingUntilTheLastUnlock) {
  Verrouiller(1, {});
  Verrouiller(1, {});
  Verrouiller(-1, {Premier});
  EXPECT_TRUE(Existe(Second));
  EXPECT_EQ(Verrous().Compteur(), 1);
  Verrouiller(-1, {Premier});
  EXPECT_FALSE(Existe(Second));
  // Unlocking an unlocked base leaves it at 0 and compacts.
  Verrouiller(-1, {});
  EXPECT_EQ(Verrous().Compteur(), 0);
}

TEST_F(CompactageCours, EachCriterionKeepsThePiecesApartAndTheDistributionModeAloneDoesNot) {
  struct Cas {
    uint32_t Bit;
    std::function<void(TypeCours&)> Changer;
  };
  TBaseXiZYV& b = *F.B.operator->();
  Matiere = F.B.Article(*F.B->FMatiere, [](TypeMatiere& m) { m.Code = "FR"; });
  Ponderation = F.B.Article(*F.B->FPonderation, [](TypePonderation& p) { p.Numerateur = 3; });
  Modalite = F.B.Article(*F.B->FModalite, [](TypeModalite& m) { m.Code = "M2"; });
  Site = F.B.Article(*F.B->FSite, [](TypeSite& s) { s.Nom = "S2"; });
  Libelle = F.B.Article(*F.B->FLibelleCours, [](TypeLibelleCours& l) { l.Libelle = "L2"; });
  const std::vector<Cas> cas = {
      {0, [](TypeCours& c) { c.Parente = TypeParenteCours::CoursPere; }},
      {2, [&](TypeCours& c) { c.NumeroMatiere = Matiere; }},
      {3, [&](TypeCours& c) { c.NumeroSite = Site; }},
      {4, [&](TypeCours& c) { c.NumeroPonderation = Ponderation; }},
      {5, [](TypeCours& c) { c.AlternanceAutomatique = false; }},
      {6, [&](TypeCours& c) { c.NumeroModalite = Modalite; }},
      {7, [](TypeCours& c) { c.CoEnseignement = true; }},
      {8, [](TypeCours& c) { c.ModaliteDElection = static_cast<TypeModaliteDElection>(1); }},
      {9, [](TypeCours& c) { c.AvecInterClasse = !c.AvecInterClasse; }},
      {10, [](TypeCours& c) { c.InfosCours.Inclure(3); }},
      {11, [&](TypeCours& c) { c.NumeroLibelle = Libelle; }},
      {12, [](TypeCours& c) { c.Etat = E::Impose; }},
      {13, [](TypeCours& c) { c.Place += 1; }},
      {14, [](TypeCours& c) { c.Duree += 1; }},
      {15,
       [](TypeCours& c) {
         c.Periode = c.Periode == TypeGenrePeriode::SemaineA ? TypeGenrePeriode::SemaineB : TypeGenrePeriode::SemaineA;
       }},
      {16, [](TypeCours& c) { c.ChoixSemaine = TypeChoixSemaine{TypeSemaineFrequence::S1}; }},
      {17, [](TypeCours& c) { c.DomaineCours = SemainesEssai(5, 15); }},
      {18, [](TypeCours& c) { c.DomainePotentiel = SemainesEssai(5, 15); }},
      {21, [](TypeCours& c) { c.StatutExportationSTSWEB = static_cast<TypeStatutExportationSTSWEB>(1); }},
  };
  ASSERT_TRUE(CoursCompatiblesPourCompactage(b, Premier, Second, MasqueCompactage));
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Bit);
    const TypeCours avant = F.B->FCours->Get(Second);
    Changer(Second, c.Changer);
    EXPECT_FALSE(CoursCompatiblesPourCompactage(b, Premier, Second, 1u << c.Bit));
    EXPECT_FALSE(CoursCompatiblesPourCompactage(b, Premier, Second, MasqueCompactage));
    EXPECT_TRUE(CoursCompatiblesPourCompactage(b, Premier, Second, MasqueCompactage & ~(1u << c.Bit)));
    F.B->FCours->ModifierCS(Second, avant);
  }
  // A teacher's relation with a group name on one piece only.
  const uint32_t relation = F.B->FRelationCoursRessource->NumerosArticlesDeCoursNumero(Second).front();
  TypeRelationCoursRessource r = F.B->FRelationCoursRessource->Get(relation);
  r.NomGroupe = "G1";
  F.B->FRelationCoursRessource->ModifierCS(relation, r);
  EXPECT_FALSE(CoursCompatiblesPourCompactage(b, Premier, Second, 1u << 20));
  r.NomGroupe = "";
  F.B->FRelationCoursRessource->ModifierCS(relation, r);
  // A site apart keeps them apart; the distribution mode alone does not.
  Changer(Second, [&](TypeCours& c) { c.NumeroSite = Site; });
  Verrouiller(0, {Premier});
  EXPECT_TRUE(Existe(Second));
  Changer(Second, [](TypeCours& c) {
    c.NumeroSite = 0;
    c.ModeRepartition = TypeModeRepartition::Alterne;
  });
  EXPECT_FALSE(CoursCompatiblesPourCompactage(b, Premier, Second, 1u << 19));
  Verrouiller(0, {Premier});
  EXPECT_FALSE(Existe(Second));
  EXPECT_FALSE(CoursCompatiblesPourCompactage(b, Premier, 999, MasqueCompactage));
}

TEST_F(CompactageCours, ALockRolledBackLeavesNeitherTheCounterNorTheClientsRecord) {
  Verrouiller(1, {}, 7);
  EXPECT_EQ(MessageErreur([&] {
              EnTransaction(*Direct, [&] {
                Verrouiller(1, {}, 7);
                Verrouiller(1, {}, 8);
                throw EEtapeRefusee("abandon");
              });
            }),
            "abandon");
  EXPECT_EQ(Verrous().Compteur(), 1);
  EXPECT_EQ(Verrous().VerrousDeConnexion(7), 1);
  EXPECT_EQ(Verrous().VerrousDeConnexion(8), 0);
  // Connection 8 going gives back nothing; connection 7 its own lock.
  Verrous().EnleverConnexion(8);
  EXPECT_EQ(Verrous().Compteur(), 1);
  Verrous().EnleverConnexion(7);
  EXPECT_EQ(Verrous().Compteur(), 0);
}

TEST_F(CompactageCours, ACourseTakenOutOfCompactionNeverMergesWithItsFormerPieces) {
  const uint32_t seul = Nouveau(E::Pose, SemainesEssai(30, 40));
  const uint32_t identifiant = F.B->FCours->Get(seul).IdentifiantCours;
  Direct->DesactiverRecompactageCoursNumero(seul);
  EXPECT_EQ(F.B->FCours->Get(seul).IdentifiantCours, identifiant);
  Direct->DesactiverRecompactageCoursNumero(Second);
  EXPECT_NE(F.B->FCours->Get(Second).IdentifiantCours, F.B->FCours->Get(Premier).IdentifiantCours);
  Verrouiller(0, {Premier});
  EXPECT_TRUE(Existe(Second));
  Direct->DesactiverRecompactageCoursNumero(999);
}

}  // namespace NV_FICHIER
}  // namespace nv::test

namespace nv::test {
namespace NV_FICHIER {

TEST_F(CompactageCours, TheFirstFreeRunOfAFatherIsOfTheWeeksItsFirstPlaceIsFreeIn) {
  const uint32_t pere = Nouveau(E::APoser, SemainesEssai(1, 20), TypeParenteCours::CoursPere);
  Changer(pere, [](TypeCours& c) {
    c.Duree = 4;
    c.Periode = TypeGenrePeriode::SemaineAB;
  });
  auto fils = [&](uint32_t APlace, TypeGenrePeriode APeriode) {
    const uint32_t f = Nouveau(E::APoser, SemainesEssai(1, 20), TypeParenteCours::CoursFils, pere);
    Changer(f, [&](TypeCours& c) {
      c.Place = APlace;
      c.Duree = 1;
      c.Periode = APeriode;
    });
    return f;
  };
  const uint32_t a = fils(0, TypeGenrePeriode::SemaineA);
  fils(2, TypeGenrePeriode::SemaineAB);
  uint32_t debut = 0, longueur = 0;
  TypeGenrePeriode periode = TypeGenrePeriode::SemaineQ;
  // Place 0 is free in B weeks only: a run of B weeks, on to place 1, stopped by the child at place 2.
  ASSERT_TRUE(Direct->TServiceCoursDirect::PlaceLibreDansPere(a, debut, longueur, periode));
  EXPECT_EQ(debut, 0u);
  EXPECT_EQ(longueur, 2u);
  EXPECT_EQ(periode, TypeGenrePeriode::SemaineB);
  // Every place taken: none, the start the places per week.
  fils(0, TypeGenrePeriode::SemaineB);
  fils(1, TypeGenrePeriode::SemaineAB);
  fils(3, TypeGenrePeriode::SemaineAB);
  EXPECT_FALSE(Direct->TServiceCoursDirect::PlaceLibreDansPere(a, debut, longueur, periode));
  EXPECT_EQ(debut, F.B->FParametresGrille->PlacesParSemaine());
  EXPECT_EQ(longueur, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
