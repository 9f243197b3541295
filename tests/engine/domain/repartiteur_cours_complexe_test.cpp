// The splitter of complex courses, piece by piece: the signature of a sharing against the option's limit
// (default 2, changed), the subjects seen in a part, the modes possible for a course, the ten rules that
// order the two parts of a split partition and the measures they read, the quicksort's order of equal
// keys, the sharing search of a partition (best levels first, linked and excluded parts, groups without
// teacher, the trial counter over 120), and the coverage of a parent course by its children (halves of a
// split partition included).
#include "engine/domain/repartiteur_cours_complexe.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/params/support/base_zyv_essai.h"

namespace nv::test {
namespace {

using G = TypeGenreRessource;
using M = TypeModeRepartitionCours;
using P = TypeGenrePeriode;
using R = TRepartiteurCoursComplexe;
constexpr uint32_t Sans = R::ChoixSansPartie;

TypeDomaine S(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

R::TSolutionPartitionPartage Solution(std::vector<uint32_t> AChoix, std::vector<R::TypeCompatibilitePartieProf> ANiveaux) {
  R::TSolutionPartitionPartage s(static_cast<int32_t>(AChoix.size()));
  s.ChoixParties = AChoix;
  s.CompatibilitesParties = ANiveaux;
  s.NbGroupesResolus = static_cast<int32_t>(AChoix.size());
  return s;
}

TEST(RepartiteurSolutionPartage, SignatureEtLimiteDeNouvellesParties) {
  struct Cas {
    const char* Nom;
    std::vector<uint32_t> Choix;
    std::vector<R::TypeCompatibilitePartieProf> Niveaux;
    int32_t Limite;
    int32_t Attendu;
  };
  const Cas cas[] = {
      {"three reused parts", {4, 5, 6}, {R::rCompatibleMatiereExclusiveVoyantProf, R::rCompatibleMatiereExclusive,
                                          R::rCompatibleVoyantProfMemeMatiere}, 2, 1110},
      {"a group out and two weak levels", {Sans, 5, 6}, {R::rIncompatibleVoyantAutreMatiere, R::rCompatibleNomDeMatiere,
                                                         R::rIncompatibleVoyantAutreMatiere}, 2, 0},
      {"two new parts beside a level-0 part", {0, 0, 6}, {R::rIncompatibleVoyantAutreMatiere,
                                                          R::rIncompatibleVoyantAutreMatiere,
                                                          R::rCompatibleMatiereExclusiveVoyantProf}, 2, 1000},
      {"a new part beside a part below level 0", {0, 5, 6}, {R::rIncompatibleVoyantAutreMatiere,
                                                             R::rCompatibleMatiereExclusive,
                                                             R::rCompatibleMatiereExclusiveVoyantProf}, 2, -1},
      {"three new parts over the default limit", {0, 0, 0}, {R::rIncompatibleVoyantAutreMatiere,
                                                             R::rIncompatibleVoyantAutreMatiere,
                                                             R::rIncompatibleVoyantAutreMatiere}, 2, -1},
      {"three new parts within a limit of 3", {0, 0, 0}, {R::rIncompatibleVoyantAutreMatiere,
                                                          R::rIncompatibleVoyantAutreMatiere,
                                                          R::rIncompatibleVoyantAutreMatiere}, 3, 0},
  };
  ASSERT_EQ(OptionsCoursComplexesParDefaut.LimiteNbPartiesCompletantPartition, 2);
  for (const Cas& k : cas) {
    OptionsCoursComplexesCourantes.LimiteNbPartiesCompletantPartition = k.Limite;
    EXPECT_EQ(Solution(k.Choix, k.Niveaux).GetSignature(static_cast<int32_t>(k.Choix.size())), k.Attendu) << k.Nom;
  }
  OptionsCoursComplexesCourantes = OptionsCoursComplexesParDefaut;

  // Only the decided groups count; Assign leaves the trial counter.
  R::TSolutionPartitionPartage s = Solution({7, Sans, 0}, {R::rCompatibleMatiereExclusiveVoyantProf,
                                                           R::rIncompatibleVoyantAutreMatiere,
                                                           R::rIncompatibleVoyantAutreMatiere});
  EXPECT_EQ(s.NbProfsAffectes(), 2);
  s.NbGroupesResolus = 1;
  EXPECT_EQ(s.NbProfsAffectes(), 1);
  R::TSolutionPartitionPartage copie(3);
  copie.CompteurEssais = 9;
  copie.Assign(s);
  EXPECT_EQ(copie.NbGroupesResolus, 1);
  EXPECT_EQ(copie.ChoixParties, s.ChoixParties);
  EXPECT_EQ(copie.CompteurEssais, 9);
}

TEST(RepartiteurSolutionPartage, LOptionEstDansUnJeuDOptions) {
  TOptionsWrapperCoursComplexes options;
  options.Initialiser();
  const TAutreInfo* info = options.AutreInfo("CoursComplexes.LimiteNbPartiesCompletantPartition");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Description, "Ne pas réutiliser une partition s'il faut y créer plus de N nouvelles parties");
  EXPECT_EQ(options.NomOptions(), "Options ZYV");
}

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

  d.Inclure(8, UTDiagnosticPartie::VoitMemeMatiere);
  d.Inclure(8, UTDiagnosticPartie::VoitAutreMatiere);
  bool meme = false, autre = false;
  d.GetVisibiliteProf(8, meme, autre);
  EXPECT_TRUE(meme && autre);
  d.GetVisibiliteProf(9, meme, autre);
  EXPECT_FALSE(meme || autre);

  for (const TypeMatiereEtendue& m : {TypeMatiereEtendue{7, 12}, TypeMatiereEtendue::Plusieurs(), TypeMatiereEtendue{}})
    EXPECT_EQ(TypeMatiereEtendue::DeCodage(m.Codage()), m);
  EXPECT_EQ((TypeMatiereEtendue{1, 2}).Codage(), (int64_t{1} << 32) | 2);
}

TEST(RepartiteurModes, ModesPossiblesSelonLeCours) {
  using E = TypeModesRepartitionCours;
  const struct {
    P Periode;
    uint32_t Duree;
    int32_t Groupes, Profs;
    E Attendu;
  } cas[] = {
      {P::SemaineAB, 2, 2, 2,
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
    EXPECT_FALSE(modes.Contient(M::rModeRepartitionQuelconque));
  }
}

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
  for (const auto& k : cas) EXPECT_EQ(R::EchangerPartiesDedoublement(k.P1, k.P2), k.Echange) << k.Regle;
}

TEST(RepartiteurOrdre, TriRapideDesPositions) {
  // Hoare partition around the middle key: equal keys do not keep their order.
  EXPECT_EQ(R::OrdonnerPositions(std::vector<int32_t>{1, 1, 0}), (std::vector<int32_t>{2, 1, 0}));
  const std::vector<int32_t> cles{4, 0, 2, 0, 4, 1, 3, 0};
  const std::vector<int32_t> ordre = R::OrdonnerPositions(cles);
  ASSERT_EQ(ordre.size(), cles.size());
  std::vector<bool> vues(cles.size());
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
  TBaseZyvCouranteEssai Courante{B};
};

class RepartiteurPartage : public RepartiteurBase {
 protected:
  RepartiteurPartage() {
    classe = B.Classe();
    partition = B.Partition(classe);
    for (int i = 0; i < 6; ++i) parties.push_back(B.PartieDePartition(classe, partition));
  }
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
  EXPECT_EQ(Rep.MeilleurNiveau(20), R::rCompatibleMatiereExclusive);
  EXPECT_EQ(Rep.MeilleurNiveau(30), R::rIncompatibleVoyantAutreMatiere);
  R::TSolutionPartitionPartage s;
  // Teacher 10 (best level 0) chooses first and takes p2; teacher 20 falls back on p1; teacher 30 has no
  // part: a new one.
  ASSERT_TRUE(Chercher({30, 20, 10}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{0, p1, p2}));
  EXPECT_EQ(s.CompatibilitesParties[1], R::rCompatibleVoyantProfMemeMatiere);
  EXPECT_EQ(s.GetSignature(3), -1) << "a new part beside a part below level 0";

  // Both teachers want p2 only: the better level chooses first, unless the groups go in group order.
  R parOrdre;
  parOrdre.AjouterCompatibilite(10, p2, R::rCompatibleMatiereExclusiveVoyantProf);
  parOrdre.AjouterCompatibilite(20, p2, R::rCompatibleMatiereExclusive);
  ASSERT_TRUE(parOrdre.ChercherSolutionPartition(partition, std::vector<uint32_t>{20, 10}, {}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{0, p2}));
  parOrdre.SetOptions({TypeOptionRepartition::rIgnorerCousins});
  ASSERT_TRUE(parOrdre.ChercherSolutionPartition(partition, std::vector<uint32_t>{20, 10}, {}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{p2, 0}));
}

TEST_F(RepartiteurPartage, ArretAuPremierPartageCompletEtGroupesSansProf) {
  Rep.AjouterCompatibilite(10, parties[0], R::rCompatibleMatiereExclusiveVoyantProf);
  Rep.AjouterCompatibilite(20, parties[1], R::rCompatibleMatiereExclusive);
  R::TSolutionPartitionPartage s;
  ASSERT_TRUE(Chercher({10, 0, 20}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{parties[0], Sans, parties[1]}));
  EXPECT_EQ(s.CompteurEssais, 2) << "the first complete sharing, received by the two levels with a teacher";
  EXPECT_EQ(s.GetSignature(3), 1100);
}

TEST_F(RepartiteurPartage, PartiesLieesEtExclues) {
  B.LienParties(parties[0], parties[1]);
  for (uint32_t p : {parties[0], parties[1], parties[2]}) Rep.AjouterCompatibilite(10, p, R::rCompatibleMatiereExclusive);
  R::TSolutionPartitionPartage s;
  // parties[1] is linked to parties[0], taken before it: never offered.
  ASSERT_TRUE(Chercher({10}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{parties[0]}));
  EnsembleCardinal exclues;
  exclues.Add(parties[0]);
  ASSERT_TRUE(Chercher({10}, s, exclues));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{parties[2]}));
  exclues.Add(parties[2]);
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
  EXPECT_EQ(s.CompteurEssais, R::LimiteEssaisPartage + 1);

  EnsembleCardinal sansLaTroisieme;
  sansLaTroisieme.Add(parties[2]);
  ASSERT_TRUE(Chercher({1, 2, 3}, s, sansLaTroisieme));
  EXPECT_EQ(s.CompteurEssais, 23);
  // Equal levels: the quicksort explores the last group first; the first of the best partial sharings.
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{0, parties[1], parties[0]}));

  ASSERT_TRUE(Chercher({1, 2, 3}, s));
  EXPECT_EQ(s.ChoixParties, (std::vector<uint32_t>{parties[2], parties[1], parties[0]}));
  EXPECT_EQ(s.CompteurEssais, 3) << "stopped at the first sharing with a part for every group";
}

class RepartiteurMesures : public RepartiteurBase {
 protected:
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
  const uint32_t t1 = B.Professeur(), t2 = B.Professeur(), m1 = 41, m2 = 42, repartir = B.Cours();
  // Teacher 1 in subject 1 on weeks 1-10; teacher 2 without subject in a lesson of subject 2 on 1-4 (the
  // lesson's other weeks count for subject 2 too); teacher 1 on fortnights (half the weeks).
  B.RelationDeMatiere(Lecon(P::SemaineAB, 0), G::Professeur, t1, S(1, 10), m1);
  B.Relation(Lecon(P::SemaineAB, m2), G::Professeur, t2, S(1, 4));
  B.Relation(Lecon(P::SemaineA, 0), G::Professeur, t1, S(1, 10));
  // Left out: a child of the course being split, a parent course.
  B.Relation(Lecon(P::SemaineAB, m1, TypeParenteCours::CoursFils, repartir), G::Professeur, t1, S(1, 52));
  B.Relation(Lecon(P::SemaineAB, m1, TypeParenteCours::CoursPere), G::Professeur, t1, S(1, 52));
  const TypeMesurePartieDedoublement m = R::MesurerPartieDedoublement(partie, S(1, 52), repartir, t1, m1, t2, m2);
  EXPECT_EQ(m.T1, 15u);
  EXPECT_EQ(m.T2, 4u);
  EXPECT_EQ(m.S1, 10u);
  EXPECT_EQ(m.S2, 52u);
  const TypeMesurePartieDedoublement sur20 = R::MesurerPartieDedoublement(partie, S(1, 20), repartir, t1, m1, 0, 0);
  EXPECT_EQ(sur20.S1, 10u);
  EXPECT_EQ(sur20.T2, 0u) << "no second teacher";
  EXPECT_EQ(sur20.S2, 0u) << "no second subject: the lessons without subject do not count";
}

class RepartiteurCoursPere : public RepartiteurBase {
 protected:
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
  uint32_t prof = B.Professeur(), classe = B.Classe(), pere = 0;
};

TEST_F(RepartiteurCoursPere, FilsCouvrantLePere) {
  using H = TypeHomogeneite;
  const uint32_t f = Fils(0, 2);
  B.Relation(f, G::Professeur, prof, S(1, 52));
  EXPECT_TRUE(R::AnalyserCoursPere(pere).EstVide()) << "the class is not covered";
  B.Relation(f, G::Classe, classe, S(1, 52));
  EXPECT_EQ(R::AnalyserCoursPere(pere), (TypeHomogeneiteCours{H::hHomogeneOccupation, H::hHomogeneMatiere,
                                                               H::hHomogeneSite}))
      << "the parent's group is not looked at";
  TypeCours c = B->FCours->Get(f);
  c.NumeroMatiere = 6;
  B->FCours->ModifierArticle(f, c);
  EXPECT_EQ(R::AnalyserCoursPere(pere), (TypeHomogeneiteCours{H::hHomogeneOccupation, H::hHomogeneSite}));
  EXPECT_TRUE(R::AnalyserCoursPere(999).EstVide());
}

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
  const uint32_t moities = B.Partition(classe), autre = B.Partition(classe);
  const uint32_t m1 = B.PartieDePartition(classe, moities), m2 = B.PartieDePartition(classe, moities);
  B.PartieDePartition(classe, autre);
  const uint32_t f1 = Fils(0, 2), f2 = Fils(0, 2);
  B.Relation(f1, G::Professeur, prof, S(1, 52));
  B.Relation(f1, G::PartieDivision, m1, S(1, 52));
  EXPECT_TRUE(R::AnalyserCoursPere(pere).EstVide()) << "one half only";
  B.Relation(f2, G::PartieDivision, m2, S(1, 52));
  EXPECT_TRUE(R::AnalyserCoursPere(pere).Contient(TypeHomogeneite::hHomogeneOccupation));
}

}  // namespace
}  // namespace nv::test
