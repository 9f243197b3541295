// The subject rules' mother and its couples, run through the evaluation of a course of class C on weeks
// 1 to 4 in a set that holds only the mother: which records make a couple (direction, kinds, `Rien`, the
// class of a part, another class), what a couple reads of its pair, which subjects a cousin brings, the
// presence of the couple's subjects in a heterogeneous father and the counts restricted to them, and
// the tree's release when a child's Finaliser raises.
#include "engine/placement/contraintes_matieres.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/placement/support/contraintes_matieres_essai.h"
#include "model/params/support/base_zyv_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

// Subject numbers, all distinct, so a pair's text names one pair only. S1 to S3 are given to
// courses and teachers. X and Y mostly appear only as the other side of a rule, though X is also a
// cousin's subject in the reuse tests.
constexpr uint32_t S1 = 11, S2 = 12, S3 = 13, X = 20, Y = 21;

// The order counts: Paire(S1, X) gives "11-20" and Paire(X, S1) gives "20-11", so a couple taken
// in the wrong direction fails the comparison. Couples() builds its texts here too, which keeps
// expected and found texts in one format.
std::string Paire(uint32_t A, uint32_t B) { return std::to_string(A) + "-" + std::to_string(B); }

// Fixture for the tests below. Each one writes its rules, creates a course, calls Evaluer, then
// reads what the journal recorded. Rules and journal hooks must be in place before Evaluer, since
// couples are made and hooks run during that call.
class CouplesMatieres : public MatieresEssai {
 protected:
  // The couples of the last evaluation, "first-second", in their order.
  std::vector<std::string> Couples() const {
    std::vector<std::string> couples;
    for (const TypeCoupleVu& vu : Journal.Vus) couples.push_back(Paire(vu.Matiere1, vu.Matiere2));
    return couples;
  }
  // A course of class C of subject S1, with a teacher of S2 when asked (its subjects then S1 and S2).
  uint32_t CoursS1(bool AAvecS2) {
    const uint32_t k = CoursDeClasse(S1);
    // The second subject comes from the teacher's relation and not from the course itself, so S2
    // counts as a subject of the course through its teacher on weeks 1 to 4.
    if (AAvecS2) B.RelationDeMatiere(k, G::Professeur, Prof, Semaines14, S2);
    return k;
  }
};

// A type of its own, so that EXPECT_THROW accepts only the child's raise and not another exception
// of the engine.
NV_EXCEPTION(EFilleEssai, Exception)

// A child that counts itself alive and its Finaliser calls, and may raise in its Finaliser.
class FilleEssai : public TContrainteIndirecteCours {
  NV_CLASSE(FilleEssai, TContrainteIndirecteCours)
 public:
  // The increment here and the decrement in the destructor make Vivants a balance: a child never
  // freed leaves it above zero. The journal is held by reference and is written by the destructor,
  // so it must outlive the set that keeps the children. ALeve is fixed at construction, so
  // changing a test's flag later affects only children made afterwards.
  FilleEssai(TBaseXiZYV* ABase, TContrainte* AMere, JournalCouples& AJournal, bool ALeve)
      : TContrainteIndirecteCours(ABase, {}, TypeDiagnostic::DiagAucun, AMere), FJournal(AJournal), FLeve(ALeve) {
    ++FJournal.Vivants;
  }
  ~FilleEssai() override { --FJournal.Vivants; }
  // The call is counted and the inherited work done before the raise. The raising child is thus
  // included in Finalisees and has already finished its own part, which leaves the release of the
  // others as the thing being tested.
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    ++FJournal.Finalisees;
    TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
    if (FLeve) throw EFilleEssai("fille");
  }

 private:
  JournalCouples& FJournal;
  bool FLeve;
};

// --- which records make a couple ------------------------------------------------------------------------

TEST_F(CouplesMatieres, RecordsMakeOneCouplePerPairByDirectionAndKind) {
  struct UneRegle {
    uint32_t Classe1Sinon2;  // 1: class C, 2: another class
    uint32_t M1, M2;
    I Genre;
  };
  struct Cas {
    const char* Nom;
    bool AvecS2;
    std::vector<UneRegle> Regles;
    std::vector<std::string> Attendus;
  };
  // The direction cases turn on the kind. With X as first subject and the course's S1 as second,
  // weekly order and both successions make the couple X-S1, while same day, two days and the day
  // maximum make none. When the course holds both S1 and S2, a same-day rule recorded both ways
  // gives one couple, but a forbidden succession recorded both ways gives two.
  const std::vector<Cas> cas = {
      {"a rule from the course's subject", false, {{1, S1, X, I::MemeJournee}}, {Paire(S1, X)}},
      {"only Rien", false, {{1, S1, X, I::Rien}}, {}},
      {"Rien beside a rule", false, {{1, S1, X, I::Rien}, {1, S1, X, I::DeuxJours}}, {Paire(S1, X)}},
      {"another class's rule", false, {{2, S1, X, I::MemeJournee}}, {}},
      {"one couple per second subject",
       false,
       {{1, S1, X, I::MemeJournee}, {1, S1, X, I::DeuxJours}, {1, S1, Y, I::OrdreHebdo}},
       {Paire(S1, X), Paire(S1, Y)}},
      {"a subject with itself", false, {{1, S1, S1, I::MaxHJournee}}, {Paire(S1, S1)}},
      {"a symmetric rule kept both ways between two subjects of the course",
       true,
       {{1, S1, S2, I::MemeJournee}, {1, S2, S1, I::MemeJournee}},
       {Paire(S1, S2)}},
      {"a forbidden succession taken either way",
       true,
       {{1, S1, S2, I::SuccessionInterdite}, {1, S2, S1, I::SuccessionInterdite}},
       {Paire(S1, S2), Paire(S2, S1)}},
      {"weekly order towards the course's subject", false, {{1, X, S1, I::OrdreHebdo}}, {Paire(X, S1)}},
      {"imposed succession towards it", false, {{1, X, S1, I::SuccessionImposee}}, {Paire(X, S1)}},
      {"forbidden succession towards it", false, {{1, X, S1, I::SuccessionInterdite}}, {Paire(X, S1)}},
      {"same day towards it", false, {{1, X, S1, I::MemeJournee}}, {}},
      {"two days towards it", false, {{1, X, S1, I::DeuxJours}}, {}},
      {"day maximum towards it", false, {{1, X, S1, I::MaxHJournee}}, {}},
      {"two sequencing kinds of one pair towards it",
       false,
       {{1, X, S1, I::OrdreHebdo}, {1, X, S1, I::SuccessionImposee}},
       {Paire(X, S1)}},
  };
  // All cases share one base. Each adds its own rules and a new course, and the rules are
  // destroyed at the end of the turn, as one left behind could add a couple to the next case. The
  // courses stay.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    for (const UneRegle& r : c.Regles) Regle(r.Classe1Sinon2 == 1 ? C : Autre, r.M1, r.M2, r.Genre);
    Evaluer(CoursS1(c.AvecS2));
    std::vector<std::string> couples = Couples();
    std::vector<std::string> attendus = c.Attendus;
    // The order of the couples does not matter here, so both lists are sorted. Sorting keeps
    // duplicates: a pair made twice would still fail, which is what "one couple per second
    // subject" relies on.
    std::sort(couples.begin(), couples.end());
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(couples, attendus);
    EXPECT_TRUE(Mere->ContraintesFilles().empty()) << "the couples are in use for one evaluation";
    // The next case starts without rules.
    for (uint32_t n : B->FContrainteMatiereClasse->NumerosArticlesDeClasseNumero(C))
      B->FContrainteMatiereClasse->DetruireArticle(n);
    // The case with another class's rule stores its record under Autre, which the loop over class
    // C does not reach.
    for (uint32_t n : B->FContrainteMatiereClasse->NumerosArticlesDeClasseNumero(Autre))
      B->FContrainteMatiereClasse->DetruireArticle(n);
  }
}

TEST_F(CouplesMatieres, ACoupleReadsEveryKindOfItsPairAndNothingElse) {
  // The record numbers are kept because the couple must report them by kind. A `Rien` record makes
  // no couple by itself, but once another rule has made one, its number is read like the others.
  const uint32_t rien = Regle(C, S1, X, I::Rien);
  const uint32_t jour = Regle(C, S1, X, I::MaxHJournee, 3);
  const uint32_t demi = Regle(C, S1, X, I::MaxHDemiJournee, 2);
  const uint32_t meme = Regle(C, S1, X, I::MemeJournee);
  // The thresholds 7 and 9 occur nowhere in the expected values, so reading either of these two
  // records by mistake shows in Seuils.
  Regle(C, X, S1, I::MaxHJournee, 7);    // the mirror: another pair
  Regle(Autre, S1, X, I::DeuxJours, 9);  // another class
  Evaluer(CoursS1(false));
  ASSERT_EQ(Journal.Vus.size(), 1u);
  const TypeCoupleVu& vu = Journal.Vus[0];
  // Both tables start at zero, so every kind not filled in below is also checked: it must have no
  // record and no threshold.
  TypeParIncompatibiliteMatiere numeros{}, seuils{};
  numeros[static_cast<size_t>(I::Rien)] = rien;
  numeros[static_cast<size_t>(I::MaxHJournee)] = jour;
  numeros[static_cast<size_t>(I::MaxHDemiJournee)] = demi;
  numeros[static_cast<size_t>(I::MemeJournee)] = meme;
  seuils[static_cast<size_t>(I::MaxHJournee)] = 3;
  seuils[static_cast<size_t>(I::MaxHDemiJournee)] = 2;
  seuils[static_cast<size_t>(I::MemeJournee)] = 1;  // set by its incompatibility child
  EXPECT_EQ(vu.NumerosContraintes, numeros);
  EXPECT_EQ(vu.Seuils, seuils);
  EXPECT_EQ(vu.Presence, Semaines14) << "a simple course holds its subjects on every evaluated week";
}

TEST_F(CouplesMatieres, AClassPartIsJudgedByItsClassRulesOtherResourcesByNone) {
  Regle(C, S1, X, I::MemeJournee);
  Regle(Autre, S1, Y, I::MemeJournee);
  struct Cas {
    const char* Nom;
    G Genre;
    uint32_t Numero;
    std::vector<std::string> Attendus;
  };
  // The rule of Autre on S1-Y is there to be ignored: no case expects that pair. A part of class C
  // gets the same couple as the class itself.
  const Cas cas[] = {
      {"the class", G::Classe, C, {Paire(S1, X)}},
      {"a part of the class", G::PartieDivision, C1, {Paire(S1, X)}},
      {"a teacher", G::Professeur, Prof, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    Evaluer(CoursDeClasse(S1, 1, c.Genre, c.Numero));
    EXPECT_EQ(Couples(), c.Attendus);
  }
  // From here Applicable is asked directly, with the resource written into the course context and
  // no evaluation run. The last check keeps part C2, accepted just before, so only the
  // switched-off diagnostics can explain the refusal.
  Jeu->ContexteCours().RessourceAEvaluer = {G::Salle, 1};
  EXPECT_FALSE(Mere->Applicable(Semaines14));
  Jeu->ContexteCours().RessourceAEvaluer = {G::PartieDivision, C2};
  EXPECT_TRUE(Mere->Applicable(Semaines14));
  Jeu->ContexteCours().SetDiagnosticsInactifs(DiagnosticsMatieres());
  EXPECT_FALSE(Mere->Applicable(Semaines14)) << "every subject diagnostic off";
}

// --- what a cousin brings -------------------------------------------------------------------------------

TEST_F(CouplesMatieres, EachCousinBringsItsSubjectsForTheResource) {
  // The rule does not concern the cousin's subjects. It is needed so that a couple exists, as the
  // hook below is called through a couple.
  Regle(C, S1, X, I::MemeJournee);
  const uint32_t k = CoursS1(false);
  CousinDeClasse(S2, 20, 1, Semaines14, S3);  // a teacher of S3 in a course of S2
  std::vector<std::vector<uint32_t>> vues;
  // The mother's table is copied at each call, so the later comparison sees what it held for that
  // cousin. The outer list then has one entry per call of the hook, and one entry is expected per
  // evaluation.
  Journal.AuCousin = [&](TContrainteCoupleMatieres& ACouple) {
    const TypeTableauIndices& m = ACouple.Mere()->MatieresDuCousin();
    vues.emplace_back(m.Table, m.Table + m.NombreElements);
  };
  Evaluer(k);
  EXPECT_EQ(vues, (std::vector<std::vector<uint32_t>>{{S2, S3}})) << "its teachers' subjects and its own";

  // A child evaluated: the cousin's own subject only when no teacher names one.
  vues.clear();
  const uint32_t pere = Cours(S1, E::Pose, 0, 1, Semaines14, TypeParenteCours::CoursPere);
  B.Relation(pere, G::Classe, C, Semaines14);
  const uint32_t fils = Cours(S1, E::Pose, 0, 1, Semaines14, TypeParenteCours::CoursFils, pere);
  B.Relation(fils, G::Classe, C, Semaines14);
  Evaluer(fils);
  EXPECT_EQ(vues, (std::vector<std::vector<uint32_t>>{{S3}}));
}

// --- a heterogeneous father -----------------------------------------------------------------------------

TEST_F(CouplesMatieres, AFathersPresenceIsItsWeeksWithACoupleSubjectAndCountsAreRestrictedToThem) {
  B.AlternerSemaines();  // a weekly father's children count in their fortnight
  Regle(C, S1, S2, I::MaxHJournee, 2);
  // Father of subject S3 over four places; child a (S1) on places 0-1 of weeks 1-2, child b (S3) on
  // places 2-3 of weeks 1-4, both of part C1.
  const uint32_t pere = Cours(S3, E::APoser, 0, 4, Semaines14, TypeParenteCours::CoursPere);
  B.Relation(pere, G::Classe, C, Semaines14);
  const uint32_t a = Cours(S1, E::APoser, 0, 2, W(1, 2), TypeParenteCours::CoursFils, pere);
  B.Relation(a, G::PartieDivision, C1, W(1, 2));
  const uint32_t b = Cours(S3, E::APoser, 2, 2, Semaines14, TypeParenteCours::CoursFils, pere);
  B.Relation(b, G::PartieDivision, C1, Semaines14);

  // Counts for the father's four places, before any restriction to the couple's subjects. Gaps and
  // jokers are not zero, so a field passed through unchanged would show in the texts built below.
  TypeDJEmpietees e;
  e.NbPlacesMatinPlusTrous = 3;
  e.NbPlacesMatin = 2;
  e.NbPlacesSoirPlusTrous = 2;
  e.NbPlacesSoir = 2;
  e.NbPlacesJournee = 4;
  e.NbPlacesJourneePlusTrous = 4;
  e.NbPlacesJoker = 1;
  e.NbPlacesJokerMatin = 1;
  std::vector<std::string> vus;
  Journal.ApresInitialisation = [&](TContrainteCoupleMatieres& ACouple) {
    for (uint32_t w : {1u, 2u, 3u}) {
      // Child 0 asks for the father as a whole; a and b ask for one child's share. Three weeks by
      // three values give the nine texts expected at the end, in this order.
      for (uint32_t fils : {0u, a, b}) {
        TypeDJEmpietees r;
        r.NbPlacesJokerSoir = 99;  // overwritten
        ACouple.PlacesCoursAEvaluer(w, e, fils, r);
        // Each text holds four counts and then the sum of five others. "1/a 20220" reads as week
        // 1, child a: morning 2, evening 0, day 2, joker 2, and 0 for the sum. The 99 put in r
        // beforehand would show in that sum if it were left there.
        vus.push_back(std::to_string(w) + "/" +
                      (fils == 0   ? "-"
                       : fils == a ? "a"
                                   : "b") +
                      " " + std::to_string(r.NbPlacesMatin) + std::to_string(r.NbPlacesSoir) +
                      std::to_string(r.NbPlacesJournee) + std::to_string(r.NbPlacesJoker) +
                      std::to_string(r.NbPlacesMatinPlusTrous + r.NbPlacesSoirPlusTrous + r.NbPlacesJourneePlusTrous +
                                     r.NbPlacesJokerMatin + r.NbPlacesJokerSoir));
      }
    }
    const std::span<const TypePresenceMatieresPlace> w1 = ACouple.PresenceMatiereDansCoursAEvaluer(1);
    // The size is checked first because reading w1[4] in a shorter span is undefined. An ASSERT
    // here leaves only the lambda; the test itself goes on after Evaluer.
    ASSERT_EQ(w1.size(), 5u) << "one entry per place and the summary";
    // The entry reads: first subject present, second absent, held by child a. S2 is in the rule
    // but no course here carries it, so the second flag stays false.
    EXPECT_EQ(w1[0], (TypePresenceMatieresPlace{true, false, a}));
    EXPECT_EQ(w1[1], (TypePresenceMatieresPlace{true, false, a}));
    EXPECT_EQ(w1[2], TypePresenceMatieresPlace{}) << "b holds no subject of the couple";
    // Index 4 is the summary after the four places. It says that the first subject is present
    // somewhere in the week and names no child.
    EXPECT_EQ(w1[4], (TypePresenceMatieresPlace{true, false, 0}));
    EXPECT_EQ(ACouple.PresenceSemaine(3)->PresenceMatiere1, false);
  };
  Evaluer(pere);
  ASSERT_EQ(Journal.Vus.size(), 1u) << "through part C1 only";
  EXPECT_TRUE(Journal.Vus[0].PereHeterogene);
  // The father and child b are of S3, which is not in the couple S1-S2. Only child a brings S1,
  // and so the presence is exactly its weeks.
  EXPECT_EQ(Journal.Vus[0].Presence, W(1, 2)) << "weeks 3 and 4 hold neither subject";
  EXPECT_EQ(vus, (std::vector<std::string>{
                     // Morning: the 3 places from the first, two of them a's; evening: the last two, b's.
                     "1/- 20220", "1/a 20220", "1/b 00000",  //
                     "2/- 20220", "2/a 20220", "2/b 00000",  //
                     "3/- 00000", "3/a 00000", "3/b 00000",  // outside the presence: zeros
                 }));
}

TEST_F(CouplesMatieres, AFathersOwnSubjectCountsAtEveryPlaceItHolds) {
  B.AlternerSemaines();
  Regle(C, S3, X, I::MaxHJournee, 2);
  const uint32_t pere = Cours(S3, E::APoser, 0, 2, Semaines14, TypeParenteCours::CoursPere);
  B.Relation(pere, G::Classe, C, Semaines14);
  // The child is of S2, which the rule S3-X does not mention. Any presence found at its place can
  // therefore only come from the father's own subject.
  const uint32_t a = Cours(S2, E::APoser, 1, 1, W(3, 4), TypeParenteCours::CoursFils, pere);
  B.Relation(a, G::PartieDivision, C1, W(3, 4));
  std::vector<TypePresenceMatieresPlace> semaine3;
  Journal.ApresInitialisation = [&](TContrainteCoupleMatieres& ACouple) {
    const auto w3 = ACouple.PresenceMatiereDansCoursAEvaluer(3);
    // The span views the couple's own storage, so its entries are copied before being compared
    // after the evaluation.
    semaine3.assign(w3.begin(), w3.end());
  };
  Evaluer(pere);
  ASSERT_EQ(Journal.Vus.size(), 1u);
  EXPECT_EQ(Journal.Vus[0].Presence, W(3, 4)) << "the father's subject, at the places of its children only";
  // Place 0 has no child and stays empty although the father covers it. Place 1 counts for the
  // father's S3 and names child a, and the last entry is the summary.
  EXPECT_EQ(semaine3, (std::vector<TypePresenceMatieresPlace>{{}, {true, false, a}, {true, false, 0}}));
}

// --- release ----------------------------------------------------------------------------------------------

TEST_F(CouplesMatieres, ARaisingChildStillFreesEveryChildAndCoupleAndPutsTheTableBack) {
  Regle(C, S1, X, I::Rien);  // alone: no couple
  Regle(C, S1, Y, I::MemeJournee);
  // S2 is not a subject of the evaluated course, so this record makes no couple. The table is left
  // on it before the evaluation to check that the current record is put back, even after a raise.
  const uint32_t position = Regle(C, S2, Y, I::OrdreHebdo);
  Regle(C, S1, S3, I::DeuxJours);
  const uint32_t k = CoursS1(false);
  CousinDeClasse(S2, 30);
  bool leve = true;
  Journal.FillesEnPlus = [&](TContrainteCoupleMatieres& ACouple, std::vector<TContrainteIndirecteCours*>& AFilles) {
    // The first couple's first extra child raises.
    const bool premier = Journal.Vus.empty();
    AFilles.push_back(Creer<FilleEssai>(&*B, &ACouple, Journal, leve && premier));
    AFilles.push_back(Creer<FilleEssai>(&*B, &ACouple, Journal, false));
  };
  // The rules' own children switched off: only the test's are made.
  TypeDiagnostics sansIncompatibilites;
  // The same-day and two-days rules would add children of their own, which would disturb the count
  // of living objects expected below.
  for (D d : {D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesMatin, D::DiagMatieresIncompatiblesSoir,
              D::DiagMatieresIncompatiblesMatinOuSoir, D::DiagMatieresIncompatiblesDeuxJours})
    sansIncompatibilites.Inclure(d);
  B->FContrainteMatiereClasse->AccederParNumero(position);
  EXPECT_THROW(Evaluer(k, sansIncompatibilites), EFilleEssai);
  EXPECT_EQ(Journal.Vus.size(), 2u) << "two couples were made";
  // Two couples with two children each: the count of 4 includes the child that raised, so the
  // raise did not stop the calls on the remaining three.
  EXPECT_EQ(Journal.Finalisees, 4) << "the others still give their counters back";
  // After a raise nothing is kept for reuse. After the normal evaluation below, the same counter
  // reads 6, since couples and children then stay with the set.
  EXPECT_EQ(Journal.Vivants, 0) << "every couple and child freed";
  EXPECT_EQ(B->FContrainteMatiereClasse->NumArticleCourant(), position);
  EXPECT_TRUE(Mere->ContraintesFilles().empty());

  leve = false;
  EXPECT_NO_THROW(Evaluer(k, sansIncompatibilites)) << "the set serves again";
  EXPECT_EQ(Journal.Vus.size(), 2u);
  EXPECT_EQ(Journal.Vivants, 6) << "two couples and their four children kept idle";
  EXPECT_EQ(B->FContrainteMatiereClasse->NumArticleCourant(), position);
  // Destroying the set runs the children's destructors, which still write to the journal of the
  // fixture.
  Jeu.reset();
  EXPECT_EQ(Journal.Vivants, 0) << "freed with the set";
}

// --- reuse ------------------------------------------------------------------------------------------------

TEST_F(CouplesMatieres, CouplesAndChildrenAreTakenBackUntilWhatTheyWereMadeForChanges) {
  const uint32_t meme = Regle(C, S1, X, I::MemeJournee);
  Regle(C, S1, Y, I::MaxHJournee, 2);
  const uint32_t k = CoursS1(false);
  CousinDeClasse(X, 30);
  int construites = 0;
  // The hook adds no child and only counts how often a couple's children are built. With two
  // couples the first evaluation gives 2, and any later increase means a rebuild.
  Journal.FillesEnPlus = [&](TContrainteCoupleMatieres&, std::vector<TContrainteIndirecteCours*>&) { ++construites; };
  const auto adresses = [&] {
    std::vector<const TContrainte*> a;
    for (const TypeCoupleVu& vu : Journal.Vus) a.push_back(vu.Adresse);
    return a;
  };
  Evaluer(k);
  const std::vector<const TContrainte*> premieres = adresses();
  // A copy, because the next evaluation fills the journal again and the two results are compared
  // item by item.
  const std::vector<TypeCoupleVu> vus = Journal.Vus;
  ASSERT_EQ(premieres.size(), 2u);
  EXPECT_EQ(construites, 2);
  const int vivants = Journal.Vivants;

  Evaluer(k);
  EXPECT_EQ(adresses(), premieres) << "the same couples";
  EXPECT_EQ(construites, 2) << "their children kept";
  EXPECT_EQ(Journal.Vivants, vivants) << "nothing made";
  for (size_t i = 0; i < vus.size(); ++i) {
    EXPECT_EQ(Journal.Vus[i].Filles, vus[i].Filles);
    EXPECT_EQ(Journal.Vus[i].Seuils, vus[i].Seuils);
    EXPECT_EQ(Journal.Vus[i].Presence, vus[i].Presence);
  }

  // Another set of diagnostics switched off: the children built anew for it.
  Evaluer(k, TypeDiagnostics{D::DiagMatieresIncompatiblesJournee});
  // Two more builds: both couples are rebuilt, including S1-Y, whose day maximum is not the
  // diagnostic switched off. The set of inactive diagnostics counts as a whole.
  EXPECT_EQ(construites, 4);
  ASSERT_EQ(Journal.Vus.size(), 2u);
  EXPECT_TRUE(Journal.Vus[0].Filles.empty()) << "same day switched off: no child";

  // The record rewritten between evaluations: the couple reads it again.
  B->FContrainteMatiereClasse->DetruireArticle(meme);
  Regle(C, S1, X, I::MaxHJournee, 5);
  // This call also goes back to the default diagnostics, so the children built without the
  // same-day rule cannot serve here either.
  Evaluer(k);
  ASSERT_EQ(Journal.Vus.size(), 2u);
  // The couple is looked up by its second subject, as the pair's record was destroyed and created
  // again and its place in the list is not assumed.
  const auto couple =
      std::find_if(Journal.Vus.begin(), Journal.Vus.end(), [](const TypeCoupleVu& AVu) { return AVu.Matiere2 == X; });
  ASSERT_NE(couple, Journal.Vus.end());
  EXPECT_EQ(couple->Seuils[static_cast<size_t>(I::MaxHJournee)], 5u);
  // Zero means no record of that kind: the number of the destroyed record must not remain in the
  // couple.
  EXPECT_EQ(couple->NumerosContraintes[static_cast<size_t>(I::MemeJournee)], 0u);
  EXPECT_EQ(couple->Filles.size(), 2u) << "the day maximum's two children";
}

TEST_F(CouplesMatieres, EachCourseOfAClassGetsTheCouplesOfItsOwnSubjectsEvaluatedInTurn) {
  Regle(C, S1, X, I::MemeJournee);
  Regle(C, S2, Y, I::MemeJournee);
  const uint32_t k1 = CoursS1(false), k12 = CoursS1(true), k2 = CoursDeClasse(S2);
  // The first turn makes the couples and the second finds those already kept. Evaluating k2
  // between k1 and k12 checks that couples kept for one course do not leak into another, and that
  // k12 gets those of both its subjects.
  for (int tour = 0; tour < 2; ++tour) {
    SCOPED_TRACE(tour);
    Evaluer(k1);
    EXPECT_EQ(Couples(), (std::vector<std::string>{Paire(S1, X)}));
    Evaluer(k2);
    EXPECT_EQ(Couples(), (std::vector<std::string>{Paire(S2, Y)}));
    Evaluer(k12);
    EXPECT_EQ(Couples(), (std::vector<std::string>{Paire(S1, X), Paire(S2, Y)}));
  }
  // A rule created since: found for the subjects whose couples were kept.
  Regle(C, S1, Y, I::MaxHJournee, 3);
  Evaluer(k1);
  EXPECT_EQ(Couples(), (std::vector<std::string>{Paire(S1, X), Paire(S1, Y)}));
}

TEST_F(CouplesMatieres, ACoupleTakenBackReadsItsRecordAgainOnceTheTableChanged) {
  const uint32_t maximum = Regle(C, S1, X, I::MaxHJournee, 2);
  const uint32_t k = CoursS1(false);
  CousinDeClasse(X, 30);
  // EXPECT_EQ does not stop the test, so the empty case is handled apart to avoid indexing an
  // empty list. It returns 0, which none of the expected thresholds equals.
  const auto seuil = [&] {
    EXPECT_EQ(Journal.Vus.size(), 1u);
    return Journal.Vus.empty() ? 0u : Journal.Vus[0].Seuils[static_cast<size_t>(I::MaxHJournee)];
  };
  Evaluer(k);
  EXPECT_EQ(seuil(), 2u);
  Evaluer(k);
  EXPECT_EQ(seuil(), 2u) << "the table unchanged: what was read";
  // The same record, rewritten where it stands: the couple on it reads it again.
  TypeContrainteMatiereClasse r = B->FContrainteMatiereClasse->Get(maximum);
  // Only the maximum changes, and the record keeps its number. A couple that compared record
  // numbers alone would miss this and still report 2 instead of 4.
  r.MaxHeures = 4;
  B->FContrainteMatiereClasse->ModifierArticle(maximum, r);
  Evaluer(k);
  EXPECT_EQ(seuil(), 4u);
  // Another record of the pair, the first one unchanged: read too.
  const uint32_t meme = Regle(C, S1, X, I::MemeJournee);
  Evaluer(k);
  ASSERT_EQ(Journal.Vus.size(), 1u);
  EXPECT_EQ(Journal.Vus[0].NumerosContraintes[static_cast<size_t>(I::MemeJournee)], meme);
  // The threshold read after the rewrite must still be there once the second record is added:
  // across the four evaluations it goes 2, 2, 4, 4.
  EXPECT_EQ(Journal.Vus[0].Seuils[static_cast<size_t>(I::MaxHJournee)], 4u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
