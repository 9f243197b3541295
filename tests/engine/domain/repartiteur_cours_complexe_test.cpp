// The splitter of complex courses, piece by piece: the signature of a sharing against the option's limit
// (default 2, changed), the subjects seen in a part, the modes possible for a course, the ten rules that
// order the two parts of a split partition and the measures they read, the quicksort's order of equal
// keys, the sharing search of a partition (best levels first, linked and excluded parts, groups without
// teacher, the trial counter over 120), and the coverage of a parent course by its children (halves of a
// split partition included). Then whole splittings of a course of two places: existing partitions
// reused, new partitions named from the naming block, split partitions reused in the order their other
// lessons give, groups reused unless their parts are linked, the limit of new parts, fantoms alone, a
// class split in three, the modes refused, and the creation of the lessons without a service.
#include "engine/domain/repartiteur_cours_complexe.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/domain/precisions_cours_complexe.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_ressources.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using M = TypeModeRepartitionCours;
using P = TypeGenrePeriode;
using R = TRepartiteurCoursComplexe;
// Choice of a group that takes no part at all. It differs from 0, which stands for a new part to
// create.
constexpr uint32_t Sans = R::ChoixSansPartie;

TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// Builds a sharing in which every group is already decided. The two lists run in parallel, one
// entry per group, so they must have the same length.
R::TSolutionPartitionPartage Solution(std::vector<uint32_t> AChoix,
                                      std::vector<R::TypeCompatibilitePartieProf> ANiveaux) {
  R::TSolutionPartitionPartage s(static_cast<int32_t>(AChoix.size()));
  s.ChoixParties = AChoix;
  s.CompatibilitesParties = ANiveaux;
  s.NbGroupesResolus = static_cast<int32_t>(AChoix.size());
  return s;
}

// The signature adds one decimal digit per good level: 1000 for a part at level 0, 100 at level 1,
// 10 at level 2, and nothing for weaker levels, new parts or groups left out. The first case gives
// 1000 + 100 + 10 = 1110. A result of -1 refuses the sharing, either for too many new parts or for
// a new part beside a reused one below level 0.
TEST(RepartiteurSolutionPartage, SignatureEtLimiteDeNouvellesParties) {
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Choix;
    std::vector<R::TypeCompatibilitePartieProf> Niveaux;
    int32_t Limite;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {"three reused parts",
       {4, 5, 6},
       {R::rCompatibleMatiereExclusiveVoyantProf, R::rCompatibleMatiereExclusive, R::rCompatibleVoyantProfMemeMatiere},
       2,
       1110},
      {"a group out and two weak levels",
       {Sans, 5, 6},
       {R::rIncompatibleVoyantAutreMatiere, R::rCompatibleNomDeMatiere, R::rIncompatibleVoyantAutreMatiere},
       2,
       0},
      {"two new parts beside a level-0 part",
       {0, 0, 6},
       {R::rIncompatibleVoyantAutreMatiere, R::rIncompatibleVoyantAutreMatiere,
        R::rCompatibleMatiereExclusiveVoyantProf},
       2,
       1000},
      {"a new part beside a part below level 0",
       {0, 5, 6},
       {R::rIncompatibleVoyantAutreMatiere, R::rCompatibleMatiereExclusive, R::rCompatibleMatiereExclusiveVoyantProf},
       2,
       -1},
      {"three new parts over the default limit",
       {0, 0, 0},
       {R::rIncompatibleVoyantAutreMatiere, R::rIncompatibleVoyantAutreMatiere, R::rIncompatibleVoyantAutreMatiere},
       2,
       -1},
      {"three new parts within a limit of 3",
       {0, 0, 0},
       {R::rIncompatibleVoyantAutreMatiere, R::rIncompatibleVoyantAutreMatiere, R::rIncompatibleVoyantAutreMatiere},
       3,
       0},
  };
  ASSERT_EQ(OptionsCoursComplexesParDefaut.LimiteNbPartiesCompletantPartition, 2);
  for (const Cas& k : cas) {
    // The limit is a global option read by GetSignature, so it is set before each call and put
    // back after the loop; otherwise the last limit of 3 would leak into the later tests.
    OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition = k.Limite;
    EXPECT_EQ(Solution(k.Choix, k.Niveaux).GetSignature(static_cast<int32_t>(k.Choix.size())), k.Attendu) << k.Nom;
  }
  OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;

  // Only the decided groups count; Assign leaves the trial counter.
  R::TSolutionPartitionPartage s =
      Solution({7, Sans, 0}, {R::rCompatibleMatiereExclusiveVoyantProf, R::rIncompatibleVoyantAutreMatiere,
                              R::rIncompatibleVoyantAutreMatiere});
  // Part 7 and the new part 0 both count as an assigned teacher, the group left out does not: 2 of
  // the 3 groups.
  EXPECT_EQ(s.NbProfsAffectes(), 2);
  s.NbGroupesResolus = 1;
  EXPECT_EQ(s.NbProfsAffectes(), 1);
  R::TSolutionPartitionPartage copie(3);
  // A value unlike that of the source, so that a copied counter would be noticed.
  copie.CompteurEssais = 9;
  copie.Assign(s);
  EXPECT_EQ(copie.NbGroupesResolus, 1);
  EXPECT_EQ(copie.ChoixParties, s.ChoixParties);
  EXPECT_EQ(copie.CompteurEssais, 9);
}

TEST(RepartiteurSolutionPartage, LOptionEstDansUnJeuDOptions) {
  TOptionsWrapperCoursComplexes options;
  options.Initialiser();
  // The option is looked up by its full key, prefix included; a renamed key would no longer be
  // found here.
  const TAutreInfo* info = options.AutreInfo("CoursComplexes.LimiteNbPartiesCompletantPartition");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Description, "Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties");
  EXPECT_EQ(options.NomOptions(), "Options ZYV");
}

// The exclusive subject goes from empty to one subject, then to "several", and does not come back.
// Both fields take part in the comparison, so {0, 5} and {3, 5} are two subjects.
TEST(RepartiteurDiagnosticPartie, MatiereExclusiveEtVisibilite) {
  UTDiagnosticPartie d;
  EXPECT_TRUE(d.MatiereExclusive.EstVide());
  d.InclureMatiere({0, 5});
  d.InclureMatiere({0, 5});
  EXPECT_EQ(d.MatiereExclusive, (TypeMatiereEtendue{0, 5}));
  d.InclureMatiere({3, 5});
  EXPECT_EQ(d.MatiereExclusive, TypeMatiereEtendue::Plusieurs()) << "the general subject counts too";
  d.InclureMatiere({0, 5});
  EXPECT_EQ(d.MatiereExclusive, TypeMatiereEtendue::Plusieurs());

  // The two sightings of teacher 8 add up instead of the second replacing the first.
  d.Inclure(8, UTDiagnosticPartie::VoitMemeMatiere);
  d.Inclure(8, UTDiagnosticPartie::VoitAutreMatiere);
  bool meme = false, autre = false;
  d.GetVisibiliteProf(8, meme, autre);
  EXPECT_TRUE(meme && autre);
  // Both variables are still true from the previous call, so this also shows that
  // GetVisibiliteProf writes them when the teacher was never seen.
  d.GetVisibiliteProf(9, meme, autre);
  EXPECT_FALSE(meme || autre);

  for (const TypeMatiereEtendue& m : {TypeMatiereEtendue{7, 12}, TypeMatiereEtendue::Plusieurs(), TypeMatiereEtendue{}})
    EXPECT_EQ(TypeMatiereEtendue::DeCodage(m.Codage()), m);
  // The first field goes in the high 32 bits and the second in the low ones, so {1, 2} gives
  // 4294967296 + 2. The loop above checks that decoding gives back the same value, for the empty
  // and "several" values too.
  EXPECT_EQ((TypeMatiereEtendue{1, 2}).Codage(), (int64_t{1} << 32) | 2);
}

// Starting from two groups with two teachers on both weeks, where all four modes are offered, the
// next cases each take something away. A single teacher loses alternation by fortnights, a single
// place loses both alternations, and a course that is not on weeks A and B loses the fortnights.
// Three groups need three places to alternate.
TEST(RepartiteurModes, ModesPossiblesSelonLeCours) {
  using E = TypeModesRepartitionCours;
  const struct {
    P Periode;
    uint32_t Duree;
    int32_t Groupes, Profs;
    E Attendu;
  } cas[] = {
      {P::SemaineAB,
       2,
       2,
       2,
       {M::rModeRepartitionStd, M::rModeRepartitionQuinzaines, M::rModeRepartitionAlternance,
        M::rModeRepartitionAlternanceQuinzaines}},
      {P::SemaineAB, 2, 2, 1, {M::rModeRepartitionStd, M::rModeRepartitionQuinzaines, M::rModeRepartitionAlternance}},
      {P::SemaineAB, 1, 2, 2, {M::rModeRepartitionStd, M::rModeRepartitionQuinzaines}},
      {P::SemaineA, 2, 2, 2, {M::rModeRepartitionStd, M::rModeRepartitionAlternance}},
      {P::SemaineQ, 4, 2, 2, {M::rModeRepartitionStd, M::rModeRepartitionAlternance}},
      {P::SemaineAB, 2, 3, 3, {M::rModeRepartitionStd}},
      {P::SemaineAB, 3, 3, 3, {M::rModeRepartitionStd, M::rModeRepartitionAlternance}},
  };
  for (const auto& k : cas) {
    const E modes = R::ModesRepartitionPossibles(k.Periode, k.Duree, k.Groupes, k.Profs);
    EXPECT_EQ(modes, k.Attendu) << static_cast<int>(k.Periode) << " " << k.Duree << " " << k.Groupes;
    // The unspecified mode is not a choice offered to the user: it must be missing from the set in
    // every case.
    EXPECT_FALSE(modes.Contient(M::rModeRepartitionQuelconque));
  }
}

// True means that the first group takes the second half, P2. Subjects are spread out: with 5 weeks
// of subject 1 on P1 against 2 on P2, the exchange moves group 1 to the half that has had less of
// it. Teachers seen on one half only are instead brought back to it, as rules 5 and 6 show. The
// order of the rules matters, since the first that applies decides.
TEST(RepartiteurDedoublement, LesDixReglesDEchange) {
  using Mes = TypeMesurePartieDedoublement;  // T1, T2, S1, S2
  const struct {
    const char* Regle;
    Mes P1, P2;
    bool Echange;
  } cas[] = {
      {"1 subject 1 on P1", {0, 0, 5, 0}, {0, 0, 2, 0}, true},
      {"2 subject 2 on P2", {0, 0, 0, 1}, {0, 0, 0, 4}, true},
      {"3 subject 2 on P1", {0, 0, 0, 4}, {0, 0, 0, 1}, false},
      {"4 subject 1 on P2", {0, 0, 1, 0}, {0, 0, 3, 0}, false},
      {"1 before 5: subjects decide over teachers", {0, 9, 5, 0}, {9, 0, 2, 0}, true},
      {"5 only teacher 2 on P1", {0, 3, 0, 0}, {0, 0, 0, 0}, true},
      {"6 only teacher 1 on P2", {0, 0, 0, 0}, {3, 0, 0, 0}, true},
      {"7 only teacher 1 on P1", {3, 0, 0, 0}, {3, 3, 0, 0}, false},
      {"8 only teacher 2 on P2", {2, 2, 0, 0}, {0, 3, 0, 0}, false},
      {"9 more of teacher 1 on P1", {5, 1, 0, 0}, {2, 1, 0, 0}, true},
      {"10 otherwise keep", {5, 3, 0, 0}, {2, 1, 0, 0}, false},
      {"10 nothing measured", {}, {}, false},
  };
  // The measures are given directly, without a base: the decision depends only on these eight
  // numbers.
  for (const auto& k : cas) EXPECT_EQ(R::EchangerPartiesDedoublement(k.P1, k.P2), k.Echange) << k.Regle;
}

TEST(RepartiteurOrdre, TriRapideDesPositions) {
  // Hoare partition around the middle key: equal keys do not keep their order.
  EXPECT_EQ(R::OrdonnerPositions(std::vector<int32_t>{1, 1, 0}), (std::vector<int32_t>{2, 1, 0}));
  const std::vector<int32_t> cles{4, 0, 2, 0, 4, 1, 3, 0};
  const std::vector<int32_t> ordre = R::OrdonnerPositions(cles);
  ASSERT_EQ(ordre.size(), cles.size());
  std::vector<bool> vues(cles.size());
  // For the longer list, only the rising keys and the presence of each position are checked. With
  // the size already compared, marking every position once proves that none is lost or repeated.
  for (size_t i = 0; i < ordre.size(); ++i) {
    vues[ordre[i]] = true;
    if (i > 0) {
      EXPECT_LE(cles[ordre[i - 1]], cles[ordre[i]]);
    }
  }
  EXPECT_EQ(std::count(vues.begin(), vues.end(), true), static_cast<long>(cles.size()));
  EXPECT_TRUE(R::OrdonnerPositions(std::vector<int32_t>{}).empty());
}

class RepartiteurBase : public ::testing::Test {
 protected:
  TBaseZyvEssai B;
  // Built from B, so it must stay declared after it: members are built in order of declaration and
  // destroyed in reverse. The splitter's own calls below receive no base.
  TBaseZyvCouranteEssai Courante{B};
};

class RepartiteurPartage : public RepartiteurBase {
 protected:
  // One class and one partition of six parts, kept in order of creation. Parts without a
  // registered compatibility are not candidates for a teacher, which lets each test choose how
  // many are in play.
  RepartiteurPartage() {
    classe = B.Classe();
    partition = B.Partition(classe);
    for (int i = 0; i < 6; ++i) parties.push_back(B.PartieDePartition(classe, partition));
  }
  // AProfs holds one teacher per group, 0 for a group without teacher. True means that a usable
  // sharing was found; its choices come back in the order of the groups.
  bool Chercher(std::vector<uint32_t> AProfs, R::TSolutionPartitionPartage& ASolution,
                const EnsembleCardinal& AExclues = {}) {
    return Rep.ChercherSolutionPartition(partition, AProfs, AExclues, ASolution);
  }
  uint32_t classe, partition;
  std::vector<uint32_t> parties;
  R Rep;
};

TEST_F(RepartiteurPartage, MeilleursNiveauxDAbord) {
  const uint32_t p1 = parties[0], p2 = parties[1];
  Rep.AjouterCompatibilite(10, p2, R::rCompatibleMatiereExclusiveVoyantProf);
  Rep.AjouterCompatibilite(20, p1, R::rCompatibleVoyantProfMemeMatiere);
  Rep.AjouterCompatibilite(20, p2, R::rCompatibleMatiereExclusive);
  // Teacher 20 has two parts, and the better level wins. Teacher 30, who has none registered, gets
  // the incompatible level, which places him last in the search.
  EXPECT_EQ(Rep.MeilleurNiveau(20), R::rCompatibleMatiereExclusive);
  EXPECT_EQ(Rep.MeilleurNiveau(30), R::rIncompatibleVoyantAutreMatiere);
  R::TSolutionPartitionPartage s;
  // Teacher 10 (best level 0) chooses first and takes p2; teacher 20 falls back on p1; teacher 30 has no
  // part: a new one.
  ASSERT_TRUE(Chercher({30, 20, 10}, s));
  // The choices follow the order of AProfs, not the order of exploration: teacher 30 has the new
  // part, 20 has p1 and 10 has p2.
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{0, p1, p2}));
  EXPECT_EQ(s.CompatibilitesParties[1], R::rCompatibleVoyantProfMemeMatiere);
  // The search succeeds although the signature refuses the result. Finding a sharing and accepting
  // it are two steps, so a caller must look at the signature as well.
  EXPECT_EQ(s.GetSignature(3), -1) << "a new part beside a part below level 0";

  // Both teachers want p2 only: the better level chooses first, unless the groups go in group order.
  R parOrdre;
  parOrdre.AjouterCompatibilite(10, p2, R::rCompatibleMatiereExclusiveVoyantProf);
  parOrdre.AjouterCompatibilite(20, p2, R::rCompatibleMatiereExclusive);
  ASSERT_TRUE(parOrdre.ChercherSolutionPartition(partition, std::vector<uint32_t>{20, 10}, {}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{0, p2}));
  // With this option the groups are explored in their own order. Teacher 20 comes first and takes
  // p2, although teacher 10 has the better level for it.
  parOrdre.SetOptions({TypeOptionRepartition::rIgnorerCousins});
  ASSERT_TRUE(parOrdre.ChercherSolutionPartition(partition, std::vector<uint32_t>{20, 10}, {}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{p2, 0}));
}

TEST_F(RepartiteurPartage, ArretAuPremierPartageCompletEtGroupesSansProf) {
  Rep.AjouterCompatibilite(10, parties[0], R::rCompatibleMatiereExclusiveVoyantProf);
  Rep.AjouterCompatibilite(20, parties[1], R::rCompatibleMatiereExclusive);
  R::TSolutionPartitionPartage s;
  ASSERT_TRUE(Chercher({10, 0, 20}, s));
  // A group without teacher gets Sans and not 0: it takes no part, and no new part is to be
  // created for it.
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{parties[0], Sans, parties[1]}));
  EXPECT_EQ(s.CompteurEssais, 2) << "the first complete sharing, received by the two levels with a teacher";
  // Level 0 for teacher 10 and level 1 for teacher 20 give 1000 + 100; the group without teacher
  // adds nothing.
  EXPECT_EQ(s.GetSignature(3), 1100);
}

// A part linked to an earlier one of the same partition is dropped even when that earlier part is
// itself excluded, as the second search shows: it goes straight to parties[2].
TEST_F(RepartiteurPartage, PartiesLieesEtExclues) {
  B.LienParties(parties[0], parties[1]);
  for (uint32_t p : {parties[0], parties[1], parties[2]})
    Rep.AjouterCompatibilite(10, p, R::rCompatibleMatiereExclusive);
  R::TSolutionPartitionPartage s;
  // parties[1] is linked to parties[0], taken before it: never offered.
  ASSERT_TRUE(Chercher({10}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{parties[0]}));
  EnsembleCardinal exclues;
  exclues.Add(parties[0]);
  ASSERT_TRUE(Chercher({10}, s, exclues));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{parties[2]}));
  exclues.Add(parties[2]);
  // A sharing made of new parts alone does not reuse the partition at all, so the search answers
  // false and leaves the caller to create another one.
  EXPECT_FALSE(Chercher({10}, s, exclues)) << "only a new part is left";
}

TEST_F(RepartiteurPartage, CompteurDEssaisAuDelaDe120) {
  // Every option of every group hands back a complete sharing (a new part is always possible), so each
  // node of the exploration counts one trial: 3 + 7 + 13 nodes for three groups and two parts, 4 + 13 +
  // 34 + 73 = 124 for four groups and three parts, stopped at 121 without a sharing for every group.
  for (uint32_t prof : {1u, 2u, 3u, 4u})
    for (int i = 0; i < 3; ++i) Rep.AjouterCompatibilite(prof, parties[i], R::rCompatibleVoyantProfMemeMatiere);
  R::TSolutionPartitionPartage s;
  EXPECT_FALSE(Chercher({1, 2, 3, 4}, s)) << "the partial sharings remembered are not given";
  // The counter ends one above the limit, at 121, because the trial that goes over it is counted
  // before the search stops.
  EXPECT_EQ(s.CompteurEssais, R::LimiteEssaisPartage + 1);

  // Without the third part two remain, so the tree has 23 nodes and is explored to its end. At the
  // second level, for example, the two branches that used a part leave 2 options each and the
  // new-part branch leaves 3: 2 + 2 + 3 = 7.
  EnsembleCardinal sansLaTroisieme;
  sansLaTroisieme.Add(parties[2]);
  ASSERT_TRUE(Chercher({1, 2, 3}, s, sansLaTroisieme));
  EXPECT_EQ(s.CompteurEssais, 23);
  // Equal levels: the quicksort explores the last group first; the first of the best partial sharings.
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{0, parties[1], parties[0]}));

  ASSERT_TRUE(Chercher({1, 2, 3}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{parties[2], parties[1], parties[0]}));
  // One trial per group: with three parts for three groups, the very first descent gives each
  // group a part and nothing is left to improve.
  EXPECT_EQ(s.CompteurEssais, 3) << "stopped at the first sharing with a part for every group";
}

class RepartiteurMesures : public RepartiteurBase {
 protected:
  // A lesson on weeks 1 to 52 attended by the measured part. A subject of 0 leaves the lesson
  // without one, so that the subject can come from a teacher's relation instead.
  uint32_t Lecon(P APeriode, uint32_t AMatiere, TypeParenteCours AParente = TypeParenteCours::CoursSimple,
                 uint32_t APere = 0) {
    TypeCours c = B.NouveauCours();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Periode = APeriode;
    c.NumeroMatiere = AMatiere;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.DomaineCours = c.DomainePotentiel = S(1, 52);
    const uint32_t cours = B.CreerCours(c);
    B.Relation(cours, G::PartieDivision, partie, S(1, 52));
    return cours;
  }
  uint32_t partie = B.Partie(B.Classe());
};

TEST_F(RepartiteurMesures, SemainesDesProfsEtDesMatieres) {
  // The subjects are plain numbers without an article: the measure only compares them. The last
  // course is the one being split, whose children must not be counted.
  const uint32_t t1 = B.Professeur(), t2 = B.Professeur(), m1 = 41, m2 = 42, repartir = B.Cours();
  // Teacher 1 in subject 1 on weeks 1-10; teacher 2 without subject in a lesson of subject 2 on 1-4 (the
  // lesson's other weeks count for subject 2 too); teacher 1 on fortnights (half the weeks).
  B.RelationDeMatiere(Lecon(P::SemaineAB, 0), G::Professeur, t1, S(1, 10), m1);
  B.Relation(Lecon(P::SemaineAB, m2), G::Professeur, t2, S(1, 4));
  B.Relation(Lecon(P::SemaineA, 0), G::Professeur, t1, S(1, 10));
  // Left out: a child of the course being split, a parent course.
  B.Relation(Lecon(P::SemaineAB, m1, TypeParenteCours::CoursFils, repartir), G::Professeur, t1, S(1, 52));
  // With its 52 weeks, this lesson or the child before it would push T1 and S1 far above the
  // expected values if it were counted.
  B.Relation(Lecon(P::SemaineAB, m1, TypeParenteCours::CoursPere), G::Professeur, t1, S(1, 52));
  const TypeMesurePartieDedoublement m = R::MesurerPartieDedoublement(partie, S(1, 52), repartir, t1, m1, t2, m2);
  // Ten weeks from the weekly lesson, plus half of the ten weeks from the fortnightly one: 10 + 5
  // = 15.
  EXPECT_EQ(m.T1, 15u);
  EXPECT_EQ(m.T2, 4u);
  EXPECT_EQ(m.S1, 10u);
  // The lesson itself carries subject 2, so all its 52 weeks count for S2, although teacher 2 is
  // there for only 4 of them.
  EXPECT_EQ(m.S2, 52u);
  // The same half measured on weeks 1 to 20. Subject 1 keeps its 10 weeks, which all lie inside;
  // the second teacher and subject are passed as 0, meaning none.
  const TypeMesurePartieDedoublement sur20 = R::MesurerPartieDedoublement(partie, S(1, 20), repartir, t1, m1, 0, 0);
  EXPECT_EQ(sur20.S1, 10u);
  EXPECT_EQ(sur20.T2, 0u) << "no second teacher";
  EXPECT_EQ(sur20.S2, 0u) << "no second subject: the lessons without subject do not count";
}

class RepartiteurCoursPere : public RepartiteurBase {
 protected:
  // The parent takes two slots on weeks A and B, in subject 5, with a teacher, a class and a
  // group. The children made by the tests never receive the group, so a full result shows that it
  // is not required.
  RepartiteurCoursPere() {
    TypeCours c = B.NouveauCours();
    c.Parente = TypeParenteCours::CoursPere;
    c.Duree = 2;
    c.Periode = P::SemaineAB;
    c.NumeroMatiere = 5;
    pere = B.CreerCours(c);
    B.Relation(pere, G::Professeur, prof, S(1, 52));
    B.Relation(pere, G::Classe, classe, S(1, 52));
    B.Relation(pere, G::Groupe, B.Groupe(), S(1, 52));
  }
  // APlace counts from the start of the parent: 0 is its first slot and 1 its second. The child is
  // created with default values, then rewritten through a copy of its article.
  uint32_t Fils(uint32_t APlace, uint32_t ADuree, P APeriode = P::SemaineAB, uint32_t AMatiere = 5) {
    const uint32_t f = B.Cours(TypeStatutCours::EnseignementNormal, TypeParenteCours::CoursFils, pere);
    TypeCours c = B->FCours->Get(f);
    c.Place = APlace;
    c.Duree = ADuree;
    c.Periode = APeriode;
    c.NumeroMatiere = AMatiere;
    B->FCours->ModifierArticle(f, c);
    return f;
  }
  // The teacher and the class are created by these initialisers, before the constructor body runs,
  // so the body can already attach them to the parent.
  uint32_t prof = B.Professeur(), classe = B.Classe(), pere = 0;
};

TEST_F(RepartiteurCoursPere, FilsCouvrantLePere) {
  using H = TypeHomogeneite;
  const uint32_t f = Fils(0, 2);
  B.Relation(f, G::Professeur, prof, S(1, 52));
  EXPECT_TRUE(R::AnalyserCoursPere(pere).EstVide()) << "the class is not covered";
  B.Relation(f, G::Classe, classe, S(1, 52));
  // One child now fills both slots of both weeks with the teacher and the class, and it has the
  // parent's subject: the three homogeneities are reached.
  EXPECT_EQ(R::AnalyserCoursPere(pere),
            (TypeHomogeneiteCours{H::hHomogeneOccupation, H::hHomogeneMatiere, H::hHomogeneSite}))
      << "the parent's group is not looked at";
  TypeCours c = B->FCours->Get(f);
  c.NumeroMatiere = 6;
  B->FCours->ModifierArticle(f, c);
  // Subject 6 against the parent's 5 only removes the subject's homogeneity; occupation and site
  // do not depend on it.
  EXPECT_EQ(R::AnalyserCoursPere(pere), (TypeHomogeneiteCours{H::hHomogeneOccupation, H::hHomogeneSite}));
  EXPECT_TRUE(R::AnalyserCoursPere(999).EstVide());
}

// Coverage is checked slot by slot and week by week. The first child fills slot 0, the second
// fills slot 1 on week A only, and the third completes week B; until then the whole result is
// empty.
TEST_F(RepartiteurCoursPere, CreneauOuSemaineManquants) {
  const uint32_t f = Fils(0, 1);
  B.Relation(f, G::Professeur, prof, S(1, 52));
  B.Relation(f, G::Classe, classe, S(1, 52));
  EXPECT_TRUE(R::AnalyserCoursPere(pere).EstVide()) << "the second slot is empty";
  const uint32_t g = Fils(1, 2, P::SemaineA);  // runs past the parent's end: its slot 2 is ignored
  B.Relation(g, G::Professeur, prof, S(1, 52));
  B.Relation(g, G::Classe, classe, S(1, 52));
  EXPECT_TRUE(R::AnalyserCoursPere(pere).EstVide()) << "week B of the second slot is empty";
  const uint32_t h = Fils(1, 1, P::SemaineB);
  B.Relation(h, G::Professeur, prof, S(1, 52));
  B.Relation(h, G::Classe, classe, S(1, 52));
  EXPECT_FALSE(R::AnalyserCoursPere(pere).EstVide());
}

TEST_F(RepartiteurCoursPere, ClasseCouverteParSesDeuxMoities) {
  // The class has a second partition whose part is in no child. Covering all the parts of one
  // partition is enough.
  const uint32_t moities = B.Partition(classe), autre = B.Partition(classe);
  const uint32_t m1 = B.PartieDePartition(classe, moities), m2 = B.PartieDePartition(classe, moities);
  B.PartieDePartition(classe, autre);
  const uint32_t f1 = Fils(0, 2), f2 = Fils(0, 2);
  B.Relation(f1, G::Professeur, prof, S(1, 52));
  B.Relation(f1, G::PartieDivision, m1, S(1, 52));
  EXPECT_TRUE(R::AnalyserCoursPere(pere).EstVide()) << "one half only";
  // The second child has no teacher: he is already covered by the first. Each resource of the
  // parent is looked for among all the children together, not in each child.
  B.Relation(f2, G::PartieDivision, m2, S(1, 52));
  EXPECT_TRUE(R::AnalyserCoursPere(pere).Contient(TypeHomogeneite::hHomogeneOccupation));
}

// A course of two places on every week, the naming block's partition names set, and makers of the
// course's teachers (a subject each, a precised group name), classes and outside lessons of a part.
class RepartiteurScenarios : public RepartiteurBase {
 protected:
  using Res = TypeResultatRepartition;

  // Three names of the naming block are replaced in a copy of the current settings, so the others
  // keep their values. The block can be absent, hence the test on the pointer.
  RepartiteurScenarios() {
    TypeCours c = B.NouveauCours();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Duree = 2;
    c.Periode = P::SemaineAB;
    c.DomaineCours = c.DomainePotentiel = S(1, 52);
    cours = B.CreerCours(c);
    TParametresRessources* ressources = BlocParametresDeClasse<TParametresRessources>(&*B);
    if (ressources) {
      TypeNommagePartie n = ressources->NommagePartiesGenerees();
      n.FPartitionDedoublement = "Moities";
      n.FPartitionGarconsFilles = "FillesGarcons";
      n.FPartitionArbitraire = "Arbitraire";
      ressources->SetNommagePartiesGenerees(n);
    }
  }
  uint32_t Matiere(const char* ACode) {
    return B.Article(B->FMatiere, [&](TypeMatiere& m) {
      m.Code = ACode;
      m.Libelle = ACode;
    });
  }
  // A teacher of the course in a subject of its own; its relation.
  uint32_t Prof(const char* AGroupe = "") {
    // The returned number is that of the relation, not of the teacher: the precisions and the
    // other helpers work with relations. Codes M1, M2 and so on follow the number of teachers, so
    // each has his own subject.
    const uint32_t prof = B.Professeur();
    profs.push_back(prof);
    const uint32_t relation = B.RelationDeMatiere(cours, G::Professeur, prof, S(1, 52),
                                                  Matiere(("M" + std::to_string(profs.size())).c_str()));
    TypeRelationCoursRessource r = B->FRelationCoursRessource->Get(relation);
    r.NomGroupe = AGroupe;
    B->FRelationCoursRessource->ModifierArticle(relation, r);
    return relation;
  }
  // Also records the class in the fixture. It must be called before PartitionNommee, which makes
  // its partition in that class.
  uint32_t RClasse() {
    classe = B.Classe();
    return B.Relation(cours, G::Classe, classe, S(1, 52));
  }
  uint32_t PartitionNommee(const char* ANom) {
    const uint32_t partition = B.Partition(classe);
    TypePartition p = B->FPartition->Get(partition);
    p.Nom = ANom;
    B->FPartition->ModifierArticle(partition, p);
    return partition;
  }
  // A lesson outside the course: a teacher in a subject, and the part.
  void LeconAilleurs(uint32_t AProf, uint32_t AMatiere, uint32_t APartie) {
    const uint32_t lecon = B.CoursPose(20, 1, S(1, 52), TypeStatutCours::EnseignementNormal, P::SemaineAB);
    B.RelationDeMatiere(lecon, G::Professeur, AProf, S(1, 52), AMatiere);
    B.Relation(lecon, G::PartieDivision, APartie, S(1, 52));
  }
  // The same with the teacher and subject of a relation of the course.
  void LeconAilleurs(uint32_t ARProf, uint32_t APartie) {
    // The teacher and subject are read from the reference and passed by value, before the other
    // overload adds relations to the same table; the reference is not used after that.
    const TypeRelationCoursRessource& modele = B->FRelationCoursRessource->Get(ARProf);
    LeconAilleurs(modele.NumeroRessource, modele.NumeroMatiere, APartie);
  }
  // The default precisions are computed from the course's resources at the time of the call, so
  // the teachers and the class must have been added before.
  std::unique_ptr<TPrecisionsCoursComplexe> Precisions() {
    auto precisions = std::make_unique<TPrecisionsCoursComplexe>(cours, S(1, 52));
    precisions->AffecterPrecisionsParDefaut();
    return precisions;
  }
  // Gives the part chosen for a group in the sharing of a class: a positive number is an existing
  // part, a negative one a part still to generate, and 0 means no solution.
  static int32_t Partage(const TPrecisionsCoursComplexe& APrec, int32_t AGroupe, uint32_t ARClasse) {
    int32_t partie = 0;
    return APrec.GroupeDePrecision(AGroupe).SolutionPartage(ARClasse, partie) ? partie : 0;
  }
  static int32_t Dedoublement(const TPrecisionsCoursComplexe& APrec, int32_t AGroupe, uint32_t ARClasse) {
    int32_t partie = 0;
    return APrec.GroupeDePrecision(AGroupe).SolutionDedoublement(ARClasse, partie) ? partie : 0;
  }
  // Each call uses a new splitter, so two successive splittings share only the base and the
  // precisions, where the result is written.
  Res Repartir(TPrecisionsCoursComplexe& APrec, M AMode = M::rModeRepartitionStd) {
    return R().Repartir(APrec, AMode, {});
  }

  uint32_t cours = 0, classe = 0;
  std::vector<uint32_t> profs;
};

TEST_F(RepartiteurScenarios, PartitionExistanteReutiliseeSelonLesCompatibilites) {
  const uint32_t r1 = Prof(), r2 = Prof(), rc = RClasse();
  const uint32_t langues = PartitionNommee("Langues");
  const uint32_t qa = B.PartieDePartition(classe, langues), qb = B.PartieDePartition(classe, langues);
  // qb is taught by the first teacher in its subject, qa by the second.
  LeconAilleurs(r1, qb);
  LeconAilleurs(r2, qa);
  auto prec = Precisions();
  // Explicitly asks for a sharing between groups 0 and 1. Left to the defaults, two teachers and
  // one class would give a split, as in the next test.
  prec->PreciserRClasseAPartager(rc, std::vector<int32_t>{0, 1});
  ASSERT_EQ(Repartir(*prec), Res::rRepartitionOK);
  // The first group gets qb, although qa was created first: the lessons given elsewhere decide,
  // not the order of the parts.
  EXPECT_EQ(Partage(*prec, 0, rc), static_cast<int32_t>(qb));
  EXPECT_EQ(Partage(*prec, 1, rc), static_cast<int32_t>(qa));
  EXPECT_EQ(prec->PartitionsAGenerer().NombreCouples(), 0);
  EXPECT_TRUE(prec->GroupeDePrecision(0).FPartiesGenerees.empty());
}

TEST_F(RepartiteurScenarios, MoitiesCreeesPuisReutiliseesDansLOrdreDesAutresLecons) {
  const uint32_t r1 = Prof(), r2 = Prof(), rc = RClasse();
  auto prec = Precisions();  // two teachers, one class: the class split
  ASSERT_EQ(Repartir(*prec), Res::rRepartitionOK);
  // Nothing has been written to the base yet. The partition to create is only recorded, under the
  // relation of the class.
  EXPECT_EQ(prec->PartitionsAGenerer().GetValeur(rc), "Moities") << "named from the naming block";
  // The negative numbers count inside each group's own list of generated parts. Both groups
  // therefore have -1, yet their entries are two different halves, as the linked subjects below
  // show.
  EXPECT_EQ(Dedoublement(*prec, 0, rc), -1);
  EXPECT_EQ(Dedoublement(*prec, 1, rc), -1) << "the first part generated for each group";
  ASSERT_EQ(prec->GroupeDePrecision(1).FPartiesGenerees.size(), 1u);
  EXPECT_EQ(prec->GroupeDePrecision(0).FPartiesGenerees[0].MatiereLiee, MatiereLieePremiereMoitie);
  EXPECT_EQ(prec->GroupeDePrecision(1).FPartiesGenerees[0].MatiereLiee, MatiereLieeSecondeMoitie);

  // A partition with the same name as the one planned, and with two parts, is now in the base. The
  // next splitting finds it, reuses its halves and forgets the creation planned before.
  const uint32_t moities = PartitionNommee("Moities");
  const uint32_t h1 = B.PartieDePartition(classe, moities), h2 = B.PartieDePartition(classe, moities);
  ASSERT_EQ(Repartir(*prec), Res::rRepartitionOK);
  EXPECT_EQ(Dedoublement(*prec, 0, rc), static_cast<int32_t>(h1));
  EXPECT_EQ(Dedoublement(*prec, 1, rc), static_cast<int32_t>(h2));
  EXPECT_EQ(prec->PartitionsAGenerer().NombreCouples(), 0);

  // The first teacher already teaches the second half, in another subject: the halves are exchanged.
  const uint32_t t1 = B->FRelationCoursRessource->Get(r1).NumeroRessource;
  LeconAilleurs(t1, Matiere("M9"), h2);
  // Teacher 1 is known on the second half only, which is rule 6 of the exchange: group 0 moves to
  // h2 and keeps its teacher with the same pupils.
  ASSERT_EQ(Repartir(*prec), Res::rRepartitionOK);
  EXPECT_EQ(Dedoublement(*prec, 0, rc), static_cast<int32_t>(h2));
  EXPECT_EQ(Dedoublement(*prec, 1, rc), static_cast<int32_t>(h1));

  // The second half also has the first group's subject elsewhere: the subjects decide first, kept.
  LeconAilleurs(B.Professeur(), B->FRelationCoursRessource->Get(r1).NumeroMatiere, h2);
  // Subject 1 now weighs on the second half, which is rule 4. It comes before the teachers' rules,
  // so the exchange seen just above no longer takes place.
  ASSERT_EQ(Repartir(*prec), Res::rRepartitionOK);
  EXPECT_EQ(Dedoublement(*prec, 0, rc), static_cast<int32_t>(h1));
  EXPECT_EQ(Dedoublement(*prec, 1, rc), static_cast<int32_t>(h2));
  (void)r2;
}

TEST_F(RepartiteurScenarios, GroupesReutilisesSaufPartiesLiees) {
  Prof("GA");
  Prof("GB");
  const uint32_t rc = RClasse();
  const uint32_t q = PartitionNommee("Options");
  const uint32_t pa = B.PartieDePartition(classe, q), pb = B.PartieDePartition(classe, q);
  // The group's name is what ties it to a teacher: it equals the group name precised on his
  // relation to the course. Its single component is the part that the splitting will then choose.
  const auto groupe = [&](const char* ANom, uint32_t APartie) {
    const uint32_t g = B.Article(B->FGroupe, [&](TypeGroupe& AG) { AG.Nom = ANom; });
    B.Composante(g, G::PartieDivision, APartie);
    return g;
  };
  const uint32_t ga = groupe("GA", pa), gb = groupe("GB", pb);
  auto prec = Precisions();
  prec->PreciserRClasseAPartager(rc, std::vector<int32_t>{0, 1});
  ASSERT_EQ(Repartir(*prec), Res::rRepartitionOK);
  EXPECT_EQ(prec->GroupeDePrecision(0).FGroupeReutilise, ga);
  EXPECT_EQ(prec->GroupeDePrecision(1).FGroupeReutilise, gb);
  EXPECT_EQ(Partage(*prec, 0, rc), static_cast<int32_t>(pa));
  EXPECT_EQ(Partage(*prec, 1, rc), static_cast<int32_t>(pb));

  // Linked parts: every reused group and chosen part forgotten; the partition, whose second part is
  // linked to its first, offers no sharing; a new partition is made.
  B.LienParties(pa, pb);
  ASSERT_EQ(Repartir(*prec), Res::rRepartitionOK);
  // The value 0 means that no group is reused. One link between the two parts is enough to drop
  // both groups, since the pupils of one could then be in the other.
  EXPECT_EQ(prec->GroupeDePrecision(0).FGroupeReutilise, 0u);
  EXPECT_EQ(prec->GroupeDePrecision(1).FGroupeReutilise, 0u);
  EXPECT_LT(Partage(*prec, 0, rc), 0);
  EXPECT_LT(Partage(*prec, 1, rc), 0);
  // A single partition is planned, and both groups draw their generated part from it.
  EXPECT_EQ(prec->PartitionsAGenerer().NombreCouples(), 1);
}

TEST_F(RepartiteurScenarios, LimiteDesNouvellesPartiesDUnePartitionExistante) {
  const uint32_t r1 = Prof();
  for (int i = 0; i < 3; ++i) Prof();
  const uint32_t rc = RClasse();  // four teachers, one class: shared by every group
  const uint32_t q = PartitionNommee("Groupes");
  const uint32_t q1 = B.PartieDePartition(classe, q);
  B.PartieDePartition(classe, q);
  // Only the first teacher has a lesson with a part of this partition. The other three have no
  // compatible part there and would each need a new one, one more than the default limit.
  LeconAilleurs(r1, q1);
  auto prec = Precisions();

  // Three groups would need a new part in q: over the default limit of 2, a new partition.
  ASSERT_EQ(Repartir(*prec), Res::rRepartitionOK);
  EXPECT_EQ(prec->PartitionsAGenerer().GetValeur(rc), "Arbitraire") << "four subjects: the naming block's name";
  // Even the first group loses q1: a class is shared through a single partition, so refusing q for
  // the others refuses it for all four groups.
  for (int32_t g = 0; g < 4; ++g) EXPECT_LT(Partage(*prec, g, rc), 0) << g;

  OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition = 3;
  const Res resultat = Repartir(*prec);
  // The global options are put back before the assertion, because a failed ASSERT leaves the test
  // at once and would pass the limit of 3 on to the next ones.
  OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;
  ASSERT_EQ(resultat, Res::rRepartitionOK);
  EXPECT_EQ(Partage(*prec, 0, rc), static_cast<int32_t>(q1));
  EXPECT_EQ(prec->PartitionsAGenerer().NombreCouples(), 0);
  for (int32_t g = 1; g < 4; ++g) {
    ASSERT_EQ(prec->GroupeDePrecision(g).FPartiesGenerees.size(), 1u) << g;
    // The new parts are attached to the existing partition, which is why no partition is left to
    // generate: three parts for three groups, within the raised limit.
    EXPECT_EQ(prec->GroupeDePrecision(g).FPartiesGenerees[0].Partition, q) << "q completed";
  }
}

TEST_F(RepartiteurScenarios, FantomesSeulsEtClasseDedoubleeEnTrois) {
  Prof();
  Prof();
  const uint32_t rc = RClasse();
  // No precision gives this room to a group. It stays outside the division, which makes the result
  // incomplete without preventing the groups from being resolved.
  B.Relation(cours, G::Salle, B.Salle(), S(1, 52));
  auto prec = Precisions();
  EXPECT_EQ(Repartir(*prec), Res::rRepartitionIncomplete) << "the room is a fantom";
  EXPECT_TRUE(prec->GroupeDePrecision(0).EstResolu() && prec->GroupeDePrecision(1).EstResolu())
      << "the division is computed all the same";

  Prof();
  auto trois = Precisions();
  // A split only works between two groups. Asking for three is refused as a bad precision, and the
  // checks below make sure that no half-made solution or planned partition stays behind.
  trois->PreciserRClasseADedoubler(rc, std::vector<int32_t>{0, 1, 2});
  EXPECT_EQ(Repartir(*trois), Res::rRepartitionImpossibleMauvaisesPrecisions);
  for (int32_t g = 0; g < 3; ++g) EXPECT_EQ(trois->GroupeDePrecision(g).NombreSolutionsDedoublement(), 0) << g;
  EXPECT_EQ(trois->PartitionsAGenerer().NombreCouples(), 0);
}

TEST_F(RepartiteurScenarios, ModesQuinzainesEtAlternanceProposesOuNon) {
  using E = TypeModesRepartitionCours;
  Prof();
  Prof();
  RClasse();
  auto prec = Precisions();
  EXPECT_EQ(R::ModesRepartitionPossibles(*prec),
            (E{M::rModeRepartitionStd, M::rModeRepartitionQuinzaines, M::rModeRepartitionAlternance,
               M::rModeRepartitionAlternanceQuinzaines}));
  EXPECT_EQ(Repartir(*prec, M::rModeRepartitionQuinzaines), Res::rRepartitionOK);
  // The unspecified mode is not among the possible ones, so asking for it is refused like any
  // forbidden mode.
  EXPECT_EQ(Repartir(*prec, M::rModeRepartitionQuelconque), Res::rRepartitionImpossibleModeInterdit);

  TypeCours c = B->FCours->Get(cours);
  c.Periode = P::SemaineA;
  B->FCours->ModifierArticle(cours, c);
  // The precisions were built before the change to week A and are not rebuilt: the possible modes
  // are read from the course at each splitting. Fortnights need both weeks, alternation only two
  // places.
  EXPECT_EQ(Repartir(*prec, M::rModeRepartitionQuinzaines), Res::rRepartitionImpossibleModeInterdit);
  EXPECT_EQ(Repartir(*prec, M::rModeRepartitionAlternance), Res::rRepartitionOK);

  Prof();
  // New precisions are needed here, since the third teacher adds a group that the earlier ones do
  // not have.
  auto trois = Precisions();
  EXPECT_EQ(Repartir(*trois, M::rModeRepartitionAlternance), Res::rRepartitionImpossibleModeInterdit)
      << "three groups in two places";
}

TEST_F(RepartiteurScenarios, SansCoursNiServiceRienNeSePropage) {
  Prof();
  Prof();
  RClasse();
  auto prec = Precisions();
  EXPECT_EQ(RepartirCoursComplexe(*prec, M::rModeRepartitionStd, false, false), Res::rRepartitionOK);
  // The third argument asks for the lessons to be created. The same division succeeds on the line
  // above without it; here the failure comes back as a result and does not reach the caller as an
  // exception.
  EXPECT_EQ(RepartirCoursComplexe(*prec, M::rModeRepartitionStd, true, false), Res::rRepartitionImpossibleException)
      << "no complex-course service to create the lessons";
  TPrecisionsCoursComplexe sansCours(999, S(1, 52));
  // Starts from the success value, so the final check can only pass if the call really returned
  // its refusal of the missing course.
  Res resultat = Res::rRepartitionOK;
  EXPECT_NO_THROW(resultat = Repartir(sansCours));
  EXPECT_EQ(resultat, Res::rRepartitionImpossibleMauvaisesPrecisions);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
