// The cousinage of a father's children on a small base: which resources make cousins, the cliques and the
// arrangement estimate, the walk of the arrangements (cousins never overlapping, the fortnight of a
// fortnightly father, every child put back, also on a throw), the evaluation of a father with volatile
// children under every arrangement (the best kept place by place, the current arrangement evaluated once,
// at most 121 others), the binding from the course evaluation, and the placing of the children by a
// double of the course services. A naive enumeration of every relative place and fortnight checks the
// walk finds the same arrangements and the evaluation the same best values.
#include "engine/placement/cousinage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/evaluation_cours.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "kernel/base_xi.h"
#include "kernel/objets_transactionnels.h"
#include "kernel/xi.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/support/services_cours_essai.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;
using M = TypeModeEvaluationCours;

// Both ends are included, so W(1, 1) is the single week 1 and W(1, 52) the range the walks below
// run on.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

using TScript = std::function<void(TValeursPlaces&, const TypeDomaine&)>;

// Stage 0: runs the test's script on the values.
class ScriptEssai : public TContrainteCours {
  NV_CLASSE(ScriptEssai, TContrainteCours)
 public:
  // The script is held by reference to the fixture's member. A test can assign Script after the
  // constraint has joined its set, and the next evaluation runs the new one.
  ScriptEssai(TBaseXiZYV& ABase, TScript& AScript)
      : TContrainteCours(&ABase, {}, TypeDiagnostic::DiagOccupe, nullptr), FScript(AScript) {}
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
    TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
    // An empty script leaves the values alone, as in the tests of the walk, which never assign
    // one.
    if (FScript) FScript(AValeursPlaces, ADomaine);
  }

 private:
  TScript& FScript;
};

// The children of a father as "place/fortnight" per child: "0A 2B".
std::string Texte(const TypeDispositionPere& ADisposition) {
  // Children appear in the order of the arrangement, separated by a blank. A SemaineAB child gets
  // no letter, so two weekly children at 1 and 2 read "1 2", while "1A 2B" names the fortnight of
  // each.
  std::string texte;
  for (const TypeInfoFils& f : ADisposition)
    texte += (texte.empty() ? "" : " ") + std::to_string(f.PlaceRelative) +
             (f.Periode == P::SemaineA   ? "A"
              : f.Periode == P::SemaineB ? "B"
              : f.Periode == P::SemaineQ ? "Q"
                                         : "");
  return texte;
}

// Odd weeks A, even weeks B; the fixture's set, holding the scripted constraint, is the base's normal set.
class Cousinage : public ::testing::Test {
 protected:
  // The weeks have to alternate before anything is evaluated, or fortnights A and B would not have
  // weeks of their own. The engine state is handed the bare pointer of the set, which E.Jeu goes
  // on owning.
  Cousinage() {
    E.B.AnneeComplete();
    E.B.AlternerSemaines();
    E.NouveauJeu({{0, Creer<ScriptEssai>(*E.B, Script)}});
    Etat().EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, E.Jeu.get());
  }
  // Takes the set out of the engine state before E destroys it, so the state is not left with a
  // pointer to a freed object.
  ~Cousinage() override { Etat().EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, nullptr); }
  TEtatMoteur& Etat() { return EtatMoteur(*E.B); }
  TBaseXiZYV& Base() { return *E.B; }

  uint32_t Pere(uint32_t ADuree, P APeriode = P::SemaineAB) {
    return E.CreerCours({.Duree = ADuree, .Periode = APeriode, .Parente = TypeParenteCours::CoursPere});
  }
  // APlace is counted from the start of the father, not from the start of the week: 0 is the
  // father's first place. It comes last, so a test that gives a place has to spell out the
  // fortnight too.
  uint32_t Fils(uint32_t APere, uint32_t ADuree, std::vector<std::pair<G, uint32_t>> ARessources = {},
                P APeriode = P::SemaineAB, uint32_t APlace = 0) {
    return E.CreerCours({.Place = APlace,
                         .Duree = ADuree,
                         .Periode = APeriode,
                         .Parente = TypeParenteCours::CoursFils,
                         .Pere = APere,
                         .Ressources = std::move(ARessources)});
  }
  // Collects the arrangements in the order the walk gives them. The routine answers false each
  // time, because a true would end the walk. The true after it asks for a placed father to be
  // taken off for the time of the walk.
  std::vector<std::string> Dispositions(uint32_t APere) {
    std::vector<std::string> vues;
    ParcourirDispositionsFils(
        Base(), APere,
        [&](const TypeDispositionPere& A) {
          vues.push_back(Texte(A));
          return false;
        },
        true, W(1, 52));
    return vues;
  }
  // The children as the base holds them.
  std::string Actuelle(uint32_t APere) {
    // Read from the stored courses, so comparing it before and after a walk shows whether the
    // children were put back.
    TypeDispositionPere d;
    DispositionsFilsActuelles(Base(), APere, d);
    return Texte(d);
  }

  TJeuContraintesEssai E;
  TScript Script;
};

// --- cousins ---------------------------------------------------------------------------------------------

TEST_F(Cousinage, ASharedGroupMakesNoCousinsATeacherOrALinkedClassDoes) {
  const uint32_t prof = E.B.Professeur(), groupe = E.B.Groupe(), classe = E.B.Classe();
  const uint32_t partie = E.B.Partie(classe), autreProf = E.B.Professeur(), double_ = E.B.Professeur(2);
  struct Cas {
    const char* Nom;
    std::vector<std::pair<G, uint32_t>> Premier, Second;
    bool Unique, Cousins;
  };
  // The last two cases have the same children and differ in the final argument of FilsCousins
  // alone: the teacher entered twice on the first child makes cousins with false and none with
  // true. The part and its class show that the two resources need not be the same one, a link
  // between them is enough.
  const std::vector<Cas> cas = {
      {"a shared group", {{G::Groupe, groupe}}, {{G::Groupe, groupe}}, true, false},
      {"a shared teacher", {{G::Professeur, prof}}, {{G::Professeur, prof}}, true, true},
      {"different teachers", {{G::Professeur, prof}}, {{G::Professeur, autreProf}}, true, false},
      {"a part and its class", {{G::PartieDivision, partie}}, {{G::Classe, classe}}, true, true},
      {"a teacher twice, single occurrence",
       {{G::Professeur, double_}, {G::Professeur, double_}},
       {{G::Professeur, double_}},
       true,
       false},
      {"a teacher twice, any occurrence",
       {{G::Professeur, double_}, {G::Professeur, double_}},
       {{G::Professeur, double_}},
       false,
       true},
  };
  const uint32_t pere = Pere(4);
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The children pile up under one father from case to case. This does no harm, since
    // FilsCousins compares just the two courses it is given.
    const uint32_t a = Fils(pere, 1, c.Premier), b = Fils(pere, 1, c.Second);
    EXPECT_EQ(FilsCousins(Base(), a, b, c.Unique), c.Cousins);
  }
  // The numbers 0 and 0xFFFFFFFF are answered with false, not with a throw.
  EXPECT_FALSE(FilsCousins(Base(), 0, pere, false));
  EXPECT_FALSE(FilsCousins(Base(), pere, 0xFFFFFFFFu, false));
}

TEST_F(Cousinage, PairsAreStoredBothWaysAndCliquesSumTheOtherMembers) {
  const uint32_t prof = E.B.Professeur(), salle = E.B.Salle();
  const uint32_t pere = Pere(6);
  // The teacher links a, b and c with one another, the room links a with d. That gives the pairs
  // ab, ac, bc and ad, and so two cliques around a.
  const uint32_t a = Fils(pere, 1, {{G::Professeur, prof}, {G::Salle, salle}});
  const uint32_t b = Fils(pere, 2, {{G::Professeur, prof}});
  const uint32_t c = Fils(pere, 3, {{G::Professeur, prof}}, P::SemaineA);
  const uint32_t d = Fils(pere, 1, {{G::Salle, salle}});
  TCousinage cousinage{Base()};
  cousinage.InitialiserCousinageFilsDuPereNumero(pere);
  EXPECT_TRUE(cousinage.CousinageEntreFils(b, a));
  EXPECT_TRUE(cousinage.CousinageEntreFils(a, d));
  // Being cousins does not carry over: b and d are both cousins of a, but share no resource
  // themselves.
  EXPECT_FALSE(cousinage.CousinageEntreFils(b, d));
  EXPECT_EQ(cousinage.ListeCousinsDuFils(a, false), (TCardinalDynArray{b, c, d}));
  // With true the list keeps the cousins that come after the child: a is a cousin of b too, but
  // stands before it and is left out.
  EXPECT_EQ(cousinage.ListeCousinsDuFils(b, true), (TCardinalDynArray{c}));
  // a's cliques: {a, b, c} sums 2 + 3, {a, d} 1.
  EXPECT_EQ(cousinage.DureeMaximumCliquesDeCours(a, false), 5u);
  // d's: {d, a} only.
  EXPECT_EQ(cousinage.DureeMaximumCliquesDeCours(d, false), 1u);
  // c's: {c, a, b} with the weekly a and b counted twice.
  EXPECT_EQ(cousinage.DureeMaximumCliquesDeCours(c, true), 6u);
  // The pair is already stored as a with b, so adding it the other way round changes nothing and
  // answers false.
  EXPECT_FALSE(cousinage.AjouterCousinage(b, a));
}

// --- the estimate ----------------------------------------------------------------------------------------

TEST_F(Cousinage, TheEstimateOfArrangementsAndItsThreshold) {
  const uint32_t prof = E.B.Professeur();
  {
    SCOPED_TRACE("two weekly cousins of 2 in a father of 4: each factor 4 - 2 + 1 - 2");
    const uint32_t pere = Pere(4);
    const uint32_t a = Fils(pere, 2, {{G::Professeur, prof}}), b = Fils(pere, 2, {{G::Professeur, prof}});
    TCousinage cousinage{Base()};
    cousinage.InitialiserCousinageFilsDuPereNumero(pere);
    EXPECT_EQ(cousinage.DureeMaximumCliquesDeCours(a, false), 2u);
    EXPECT_EQ(cousinage.DureeMaximumCliquesDeCours(b, false), 2u);
    // Each child counts 4 - 2 + 1 - 2 = 1 position, and 1 x 1 gives 1. The walk finds two
    // arrangements, "0 2" and "2 0", so the estimate must not be used as an exact count or as an
    // upper limit.
    EXPECT_EQ(NombreDispositionsFils(Base(), pere), 1u);
    EXPECT_EQ(Dispositions(pere).size(), 2u) << "the estimate is only an estimate";
  }
  {
    SCOPED_TRACE("two free children of 1 in a father of 10");
    const uint32_t pere = Pere(10);
    Fils(pere, 1);
    Fils(pere, 1);
    // Without cousins a child of 1 has 10 - 1 + 1 = 10 positions, hence 10 x 10. A third child
    // brings the product to 1000, which passes the threshold that 100 does not reach.
    EXPECT_EQ(NombreDispositionsFils(Base(), pere), 100u);
    EXPECT_FALSE(CombinaisonsFilsExcessives(Base(), pere));
    Fils(pere, 1);
    EXPECT_GT(NombreDispositionsFils(Base(), pere), SeuilDispositionsFils);
    EXPECT_TRUE(CombinaisonsFilsExcessives(Base(), pere));
    // The variant without a number works on the current article, so the father has to be made
    // current first.
    Base().FCours->AccederParNumero(pere);
    EXPECT_TRUE(CombinaisonsFilsExcessivesCoursCourant(Base()));
  }
  {
    SCOPED_TRACE("a fortnightly child has twice the positions");
    const uint32_t pere = Pere(3);
    Fils(pere, 1, {}, P::SemaineA);
    // The child has 3 - 1 + 1 = 3 positions, doubled for the two fortnights.
    EXPECT_EQ(NombreDispositionsFils(Base(), pere), 6u);
  }
  // A course that is not a father counts as one arrangement, not as none.
  EXPECT_EQ(NombreDispositionsFils(Base(), E.CreerCours({.Duree = 4})), 1u) << "not a father";
}

// --- the walk --------------------------------------------------------------------------------------------

TEST_F(Cousinage, CousinsNeverOverlapAndEveryChildIsPutBack) {
  const uint32_t prof = E.B.Professeur();
  const uint32_t pere = Pere(4);
  // The first two children share the teacher and may not overlap. The third has no resource, so it
  // can stand on top of either of them.
  Fils(pere, 2, {{G::Professeur, prof}}, P::SemaineAB, 1);
  Fils(pere, 1, {{G::Professeur, prof}}, P::SemaineAB, 3);
  Fils(pere, 1);
  EXPECT_EQ(Actuelle(pere), "1 3 0");
  Base().FCours->AccederParNumero(E.CreerCours({}));  // any article: the walk must put it back
  const uint32_t courant = Base().FCours->NumArticleCourant();
  std::vector<std::string> vues = Dispositions(pere);
  // First child at 0, 1, 2; the second past it; the third anywhere.
  std::vector<std::string> attendues;
  // The first child lasts 2. At 0 it covers 0 and 1 and leaves 2 and 3 to its cousin; at 1 it
  // leaves 0 and 3; at 2 it leaves 0 and 1. Each of these 6 pairs is met with the 4 places of the
  // free child, 24 in all. The comparison is on the order as well: the last child moves fastest.
  for (const char* deux : {"0 2", "0 3", "1 0", "1 3", "2 0", "2 1"})
    for (int t = 0; t < 4; ++t) attendues.push_back(std::string(deux) + " " + std::to_string(t));
  EXPECT_EQ(vues, attendues);
  EXPECT_EQ(Actuelle(pere), "1 3 0");
  EXPECT_EQ(Base().FCours->NumArticleCourant(), courant);
}

TEST_F(Cousinage, TheFatherIsCurrentWhenTheRoutineSeesAnArrangementWrittenInTheChildren) {
  const uint32_t pere = Pere(2);
  const uint32_t a = Fils(pere, 1), b = Fils(pere, 1);
  int vues = 0;
  ParcourirDispositionsFils(
      Base(), pere,
      [&](const TypeDispositionPere& A) {
        // A routine can rely on two things: the father is the current article, and the children in
        // the table already stand as the arrangement says. An evaluation called from it therefore
        // needs no argument for the arrangement.
        EXPECT_EQ(Base().FCours->NumArticleCourant(), pere);
        EXPECT_EQ(Base().FCours->Get(a).Place, A[0].PlaceRelative);
        EXPECT_EQ(Base().FCours->Get(b).Place, A[1].PlaceRelative);
        // Two children of 1 in a father of 2 have 4 arrangements, so stopping at the third leaves
        // one that is not visited.
        return ++vues == 3;
      },
      false, W(1, 52));
  EXPECT_EQ(vues, 3) << "the walk stops at the first true";
  // The null routine is never called here: the walk answers false before the first arrangement
  // when the course is not a father or does not exist.
  EXPECT_FALSE(ParcourirDispositionsFils(Base(), E.CreerCours({.Duree = 2}), nullptr, false, W(1, 52)))
      << "not a father";
  EXPECT_FALSE(ParcourirDispositionsFils(Base(), 999, nullptr, false, W(1, 52))) << "no course";
}

// A hook of the course table noting the place each modification writes, by course.
class THookPlaces : public THookXi {
 public:
  // Keeps a reference to the map of the test, so the test reads what the hook noted while the walk
  // is still running.
  explicit THookPlaces(std::map<uint32_t, uint32_t>& APlaces) : FPlaces(APlaces) {}
  bool HookAvantModification(uint32_t ANumero, const void*, const void* ANouveau) override {
    // The cast holds for the course table alone, whose records are TypeCours. A later write of the
    // same course replaces the earlier one, so the map gives the last place written.
    FPlaces[ANumero] = static_cast<const TypeCours*>(ANouveau)->Place;
    return true;
  }
  TObject* HookInitTrans() override { return nullptr; }
  void HookRollback(TObject*) override {}
  void HookCommit(TObject*) override {}

 private:
  std::map<uint32_t, uint32_t>& FPlaces;
};

// The walk writes the children's places leaving out the course table's hooks that follow no place: a
// hook added between two walks is told of every write of the second, the putting back included.
TEST_F(Cousinage, AHookAddedBetweenTwoWalksIsToldOfEveryWriteOfTheSecond) {
  const uint32_t prof = E.B.Professeur();
  const uint32_t pere = Pere(4);
  const uint32_t a = Fils(pere, 2, {{G::Professeur, prof}}, P::SemaineAB, 1);
  const uint32_t b = Fils(pere, 1, {{G::Professeur, prof}}, P::SemaineAB, 3);
  // Walks once before the hook is added. A list of hooks remembered from this walk would lack the
  // new one in the second. The size of the result is also the number of calls expected there.
  const std::vector<std::string> avant = Dispositions(pere);
  std::map<uint32_t, uint32_t> places;
  Base().FCours->AjouterHook(new THookPlaces(places));
  int vues = 0;
  ParcourirDispositionsFils(
      Base(), pere,
      [&](const TypeDispositionPere& A) {
        ++vues;
        // The writes come before the routine is called, so the map already has to show this
        // arrangement. A write hidden from the hook would leave the place of an earlier one.
        EXPECT_EQ(places[a], A[0].PlaceRelative) << Texte(A);
        EXPECT_EQ(places[b], A[1].PlaceRelative) << Texte(A);
        return false;
      },
      true, W(1, 52));
  EXPECT_EQ(vues, static_cast<int>(avant.size()));
  // The last writes the hook saw are those that restore the children, at 1 and 3, and not those of
  // the last arrangement.
  EXPECT_EQ(places[a], 1u) << "put back";
  EXPECT_EQ(places[b], 3u) << "put back";
  EXPECT_EQ(Actuelle(pere), "1 3");
}

TEST_F(Cousinage, FortnightsOfTheFather) {
  const uint32_t prof = E.B.Professeur();
  {
    SCOPED_TRACE("a SemaineQ father: every child in the first child's fortnight");
    const uint32_t pere = Pere(2, P::SemaineQ);
    Fils(pere, 1, {}, P::SemaineA);
    Fils(pere, 1, {}, P::SemaineB);
    // Two free children with 2 places each give 4 arrangements per fortnight, 8 in all. Both
    // always carry the same letter, although the second is stored in week B. They have no resource
    // in common, so "0A 0A" is allowed.
    EXPECT_EQ(Dispositions(pere),
              (std::vector<std::string>{"0A 0A", "0A 1A", "1A 0A", "1A 1A", "0B 0B", "0B 1B", "1B 0B", "1B 1B"}));
  }
  {
    SCOPED_TRACE("a weekly father: fortnightly cousins meet only in different fortnights");
    const uint32_t pere = Pere(1);
    Fils(pere, 1, {{G::Professeur, prof}}, P::SemaineA);
    Fils(pere, 1, {{G::Professeur, prof}}, P::SemaineA);
    // The father has a single place, so the cousins must share it and can do so in opposite
    // fortnights alone. Both are stored in week A, which shows that a weekly father lets a
    // fortnightly child change fortnight.
    EXPECT_EQ(Dispositions(pere), (std::vector<std::string>{"0A 0B", "0B 0A"}));
  }
  {
    SCOPED_TRACE("weekly cousins that cannot both fit: nothing");
    const uint32_t pere = Pere(1);
    Fils(pere, 1, {{G::Professeur, prof}});
    Fils(pere, 1, {{G::Professeur, prof}});
    // Each weekly child needs the one place in both fortnights, so no arrangement is left and the
    // routine is not called at all.
    EXPECT_TRUE(Dispositions(pere).empty());
  }
  {
    SCOPED_TRACE("a week-A father keeps its children in week A");
    const uint32_t pere = Pere(2, P::SemaineA);
    Fils(pere, 1, {}, P::SemaineB);
    // The fortnight of the father wins over the one stored in the child: the child is in week B
    // and is tried in week A, at both places.
    EXPECT_EQ(Dispositions(pere), (std::vector<std::string>{"0A", "1A"}));
  }
}

TEST_F(Cousinage, AThrowPutsEveryChildAndTheCurrentArticleBack) {
  const uint32_t pere = Pere(3, P::SemaineQ);
  const uint32_t a = Fils(pere, 1, {}, P::SemaineA, 2);
  Fils(pere, 2, {}, P::SemaineA, 0);
  // The current article is one of the children the walk moves, and it must be current again
  // afterwards, not the father.
  Base().FCours->AccederParNumero(a);
  int vues = 0;
  EXPECT_THROW(ParcourirDispositionsFils(
                   Base(), pere,
                   [&](const TypeDispositionPere&) -> bool {
                     // The walk has 3 x 2 positions in 2 fortnights, 12 arrangements, so the fifth
                     // call falls in the middle, when the children are away from "2A 0A".
                     if (++vues == 5) throw std::runtime_error("arrêt");
                     return false;
                   },
                   true, W(1, 52)),
               std::runtime_error);
  EXPECT_EQ(vues, 5);
  EXPECT_EQ(Actuelle(pere), "2A 0A");
  EXPECT_EQ(Base().FCours->NumArticleCourant(), a);
}

// --- the evaluation --------------------------------------------------------------------------------------

// Father of 4 (weekly) with two free weekly children of 1 at 1 and 2. The script values place p by the
// children's places: even places gain 10 * first + second, odd places lose as much, place 1 is forbidden
// unless the first child is at 3, place 2 always.
class EvaluationFilsVolatils : public Cousinage {
 protected:
  EvaluationFilsVolatils() {
    pere = Pere(4);
    a = Fils(pere, 1, {}, P::SemaineAB, 1);
    b = Fils(pere, 1, {}, P::SemaineAB, 2);
    // The script reads the children from the table each time it runs, so its values follow the
    // arrangement the walk has just written. It runs once per evaluation, which makes the length
    // of Vues the number of evaluations.
    Script = [this](TValeursPlaces& V, const TypeDomaine& D) {
      const uint32_t ra = Base().FCours->Get(a).Place, rb = Base().FCours->Get(b).Place;
      Vues.push_back(std::to_string(ra) + " " + std::to_string(rb));
      // Counted after the entry is noted, so Lancer = 4 throws during the fourth evaluation. A
      // size is never 0 here, so 0 switches the throw off.
      if (Lancer && Vues.size() == Lancer) throw std::runtime_error("arrêt");
      // With the children at "3 0" this is 30: even places gain 30 and odd ones lose 30. Even
      // places therefore prefer children far to the right, odd places children at 0.
      const auto v = static_cast<int32_t>(10 * ra + rb);
      for (uint32_t p = 0; p < V.InfoBase().PlacesParSemaine; ++p) {
        // Place 1 tells apart a place forbidden under the current arrangement, "1 2", from one
        // forbidden under all of them, which is place 2.
        if (p == 2 || (p == 1 && ra != 3)) {
          V.InterdirePlace(D, p, TypeDiagnostic::DiagOccupe, TypeGenreDiagnostic::DiagnoPourCours, false);
          continue;
        }
        V.IncrementerPlace(D, p, p % 2 == 0 ? v : -v, TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourCours);
      }
    };
  }
  // Weeks 1 to 4 hold two weeks of each fortnight. The merged result of all arrangements is left
  // in E.V, and the arrangements kept are read back with Meilleure.
  void Evaluer(bool AAvecDiagnostic = false) {
    EvaluerCoursAFilsVolatiles(Base(), pere, W(1, 4), M::meEvaluerCoursMeilleurePlace, E.V, {}, AAvecDiagnostic);
  }
  std::string Meilleure(uint32_t APlace, P APeriode = P::SemaineA) {
    TypeDispositionPere d;
    MeilleureDispositionFils(Base(), APlace, APeriode, d);
    return Texte(d);
  }

  uint32_t pere = 0, a = 0, b = 0;
  std::vector<std::string> Vues;
  size_t Lancer = 0;
};

TEST_F(EvaluationFilsVolatils, TheBestArrangementIsKeptPlaceByPlace) {
  Evaluer();
  // Two free children of 1 in a father of 4 have 4 x 4 = 16 arrangements. The current one comes
  // first, and the walk then has to leave it out.
  ASSERT_EQ(Vues.size(), 16u) << "the current arrangement, then the 15 others";
  EXPECT_EQ(Vues[0], "1 2");
  EXPECT_EQ(std::count(Vues.begin(), Vues.end(), "1 2"), 1) << "the current arrangement is evaluated once";
  // Both children at 3 give 10 * 3 + 3 = 33, the most an even place can gain.
  EXPECT_EQ(E.V.GetValeur(1, 0), 33);
  EXPECT_EQ(Meilleure(0), "3 3");
  EXPECT_EQ(E.V.GetValeur(1, 3), 0) << "odd places: both children at 0";
  EXPECT_EQ(Meilleure(3), "0 0");
  EXPECT_TRUE(E.V.Possible(1, 1)) << "a place possible only under another arrangement";
  // Only arrangements with the first child at 3 open place 1, and an odd place loses 10 * 3 +
  // second. The least loss is with the second child at 0, so -30 is kept although the value is
  // negative.
  EXPECT_EQ(E.V.GetValeur(1, 1), -30);
  EXPECT_EQ(Meilleure(1), "3 0");
  EXPECT_EQ(Meilleure(1, P::SemaineAB), "3 0") << "weekly, week A and SemaineQ read the same array";
  EXPECT_EQ(Meilleure(1, P::SemaineQ), "3 0");
  // Where no arrangement was recorded, the answer is the one the children have in the base.
  EXPECT_EQ(Meilleure(1, P::SemaineB), "1 2") << "a weekly father records nothing for week B";
  EXPECT_FALSE(E.V.Possible(1, 2));
  // Place 2 is forbidden under all 16 arrangements. None is better than another, so the current
  // arrangement stands.
  EXPECT_EQ(Meilleure(2), "1 2");
  EXPECT_EQ(Actuelle(pere), "1 2");
}

TEST_F(EvaluationFilsVolatils, AtMost121ArrangementsAreEvaluated) {
  Fils(pere, 1);
  Fils(pere, 1);  // 4^4 = 256 arrangements
  Evaluer();
  // Of the 255 arrangements besides the current one, 121 are evaluated. The limit does not count
  // the current arrangement, which makes 122 entries.
  EXPECT_EQ(Vues.size(), 1u + 121u);
}

// The scratch values of a walk are kept for the next one: a walk after the walk of a father of another
// duration (other out-of-grid starts) answers what it answers on new values, and so does that father's.
TEST_F(EvaluationFilsVolatils, ValuesKeptFromTheLastWalkAnswerAsNewOnes) {
  const uint32_t autre = Pere(7);
  Fils(autre, 1);
  Fils(autre, 2, {}, P::SemaineAB, 3);
  const TypeDomaine D = W(1, 4);
  // Turns all that a walk leaves in the values into text, place by place: whether it is possible
  // with and without relaxation, its mean value, and the weeks on which it falls outside the grid.
  // While the other father is walked, the script still reads a and b, which stay at "1 2".
  const auto evaluer = [&](uint32_t APere) {
    EvaluerCoursAFilsVolatiles(Base(), APere, D, M::meEvaluerCoursMeilleurePlace, E.V, {}, false);
    std::vector<std::string> lu;
    for (uint32_t p = 0; p < E.Grille().PlacesParSemaine; ++p)
      lu.push_back(std::to_string(E.V.PossibleSansAssouplissement(D, p)) + std::to_string(E.V.Possible(D, p)) + " " +
                   std::to_string(E.V.ValeurMoyenne(D, p)) + " " +
                   std::to_string(E.V.DomaineDuDiagnostic(p, TypeDiagnostic::DiagHorsGrille).ValeurMasquee()));
    return lu;
  };
  const auto oublier = [&] {
    // Takes the kept values out of the engine state, and they are destroyed at the end of the
    // lambda. The next walk has to start from new ones.
    UniqueObjet<TValeursPlaces> gardees = Etat().PrendreValeursDeTravail(E.Grille(), Etat().Reserves());
    EXPECT_TRUE(gardees) << "the walk kept its values";
  };
  const std::vector<std::string> pereSeul = evaluer(pere);
  // This walk reuses the values left by the father of 4, so it is the one that would show remains
  // of that father.
  const std::vector<std::string> autreApresPere = evaluer(autre);
  oublier();
  // The same father on new values must give the same text. The line after it makes the check in
  // the other direction, the father of 4 reusing the values of the father of 7.
  EXPECT_EQ(evaluer(autre), autreApresPere);
  EXPECT_EQ(evaluer(pere), pereSeul);
  // If both fathers gave the same text, the comparisons above would prove nothing.
  EXPECT_NE(pereSeul, autreApresPere);
}

TEST_F(EvaluationFilsVolatils, AThrowRollsBackChildrenAndDiagnosticsStores) {
  // The addresses are noted before the evaluation. Finding the same ones after the throw shows
  // that the stores in use at the start are in place again.
  TObject* courants = Etat().Objet(TypeObjetMoteur::DiagnosticsCourants);
  TObject* assouplis = Etat().Objet(TypeObjetMoteur::DiagnosticsAssouplis);
  // The fourth evaluation is the third arrangement after the current one, so the children have
  // already been moved when the throw comes.
  Lancer = 4;
  EXPECT_THROW(Evaluer(true), std::runtime_error);
  EXPECT_EQ(Actuelle(pere), "1 2");
  EXPECT_EQ(Etat().Objet(TypeObjetMoteur::DiagnosticsCourants), courants);
  EXPECT_EQ(Etat().Objet(TypeObjetMoteur::DiagnosticsAssouplis), assouplis);
}

TEST_F(EvaluationFilsVolatils, WithDiagnosticsTheBestPlacesReasonsGoToTheStores) {
  Evaluer(true);
  auto* diagnostics = static_cast<TDiagnostics*>(Etat().Objet(TypeObjetMoteur::DiagnosticsCourants));
  ASSERT_NE(diagnostics, nullptr);
  EXPECT_EQ(Meilleure(1), "3 0");
  EXPECT_TRUE(
      diagnostics->DiagnosticsEntree(W(1, 1), 2, TDiagnostics::EntreeCours).Contient(TypeDiagnostic::DiagOccupe))
      << "forbidden under every arrangement";
  // Place 1 is occupied under the current arrangement, which is evaluated first, but free under "3
  // 0", which is kept. Its reasons must follow the arrangement kept and not gather those of all
  // arrangements.
  EXPECT_FALSE(
      diagnostics->DiagnosticsEntree(W(1, 1), 1, TDiagnostics::EntreeCours).Contient(TypeDiagnostic::DiagOccupe))
      << "place 1's reasons are those of the arrangement kept";
}

TEST_F(EvaluationFilsVolatils, AFortnightlyFatherComparesWeekAAndWeekBApart) {
  E.Modifier(pere, [](TypeCours& k) { k.Periode = P::SemaineQ; });
  for (uint32_t f : {a, b}) E.Modifier(f, [](TypeCours& k) { k.Periode = P::SemaineA; });
  // Week B weeks are worth 100 more to the children in week B.
  TScript base = Script;
  Script = [this, base](TValeursPlaces& V, const TypeDomaine& D) {
    base(V, D);
    // Looking at one child is enough: under a SemaineQ father all children are in the same
    // fortnight.
    if (Base().FCours->Get(a).Periode != P::SemaineB) return;
    TypeDomaine semainesB;
    for (int w = 2; w <= 4; w += 2) semainesB.Inclure(w);
    for (uint32_t p = 0; p < V.InfoBase().PlacesParSemaine; ++p)
      V.IncrementerPlace(D * semainesB, p, 100, TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourCours);
  };
  Evaluer();
  // The 16 placements exist in each of the 2 fortnights, 32 arrangements. The current one is
  // evaluated first and not a second time, hence the plus and minus 1.
  EXPECT_EQ(Vues.size(), 1u + 2u * 16u - 1u);
  EXPECT_EQ(Meilleure(0, P::SemaineA), "3A 3A");
  EXPECT_EQ(Meilleure(0, P::SemaineB), "3B 3B");
  // In week 2 the children at "3B 3B" give 33 and the bonus of 100. Week 1 gets no bonus, whatever
  // the fortnight of the children, and stays at 33.
  EXPECT_EQ(E.V.GetValeur(2, 0), 133);
  EXPECT_EQ(E.V.GetValeur(1, 0), 33);
}

TEST_F(EvaluationFilsVolatils, TheCourseEvaluationGoesThroughIt) {
  E.Modifier(pere, [](TypeCours& k) { k.CoursFilsVolatiles = true; });
  CalculerSemainesJumelles(Base());
  UniqueObjet<TValeursPlaces> valeurs(Creer<TValeursPlaces>(E.Grille(), Etat().Reserves()));
  // The evaluation works on the values registered in the engine state. The object found there is
  // kept so that it can be put back.
  TObject* avant = Etat().EchangerObjet(TypeObjetMoteur::ValeursPlacesCourantes, valeurs.get());
  TypeResultatEvaluationCours r;
  EvaluerCours(Base(), pere, M::meEvaluerCoursMeilleurePlace, false, {}, W(1, 4), false, r);
  // Has to come before valeurs is replaced or destroyed, or the state would keep a pointer to
  // freed values.
  Etat().EchangerObjet(TypeObjetMoteur::ValeursPlacesCourantes, avant);
  EXPECT_EQ(Vues.size(), 16u);
  // Several even places reach 33, and the test does not depend on which of them is chosen.
  EXPECT_EQ(r.Place % 2, 0u) << "an even place, worth 33 under the best arrangement";
  Vues.clear();
  valeurs.reset(Creer<TValeursPlaces>(E.Grille(), Etat().Reserves()));
  avant = Etat().EchangerObjet(TypeObjetMoteur::ValeursPlacesCourantes, valeurs.get());
  // The one argument that differs from the first call is the true before the result. It turns the
  // walk off although the father is still marked as having volatile children, so the script runs
  // once.
  EvaluerCours(Base(), pere, M::meEvaluerCoursMeilleurePlace, false, {}, W(1, 4), true, r);
  Etat().EchangerObjet(TypeObjetMoteur::ValeursPlacesCourantes, avant);
  EXPECT_EQ(Vues.size(), 1u) << "without volatile children: the children where they are";
}

// --- placing the children --------------------------------------------------------------------------------

// A transaction that notes how it ends.
class TransactionEssai : public TObjetInterfacable, public virtual ITransactionBase {
  NV_CLASSE(TransactionEssai, TObjetInterfacable)
 public:
  TransactionEssai(std::vector<std::string>& AJournal, bool ASimulation)
      : TObjetInterfacable(true), FJournal(AJournal), FSimulation(ASimulation) {}
  // The journal is shared with the other doubles of a test, so the end of a transaction shows in
  // its place among the calls made inside it.
  void Rollback() override { FJournal.push_back("Rollback"); }
  void Commit() override { FJournal.push_back("Commit"); }
  IPtr<ITransactionBase> CreerSousTransaction() override { return nullptr; }
  void AddInfos(std::vector<UniqueObjet<TInfosTransactionSupplementaire>>) override {}
  TInfosTransactionSupplementaire* GetInfos(const std::string&) override { return nullptr; }
  void AddCommandes(const std::vector<TCommandeModification*>&) override {}
  IPtr<ITransactionBase> GetTransactionMere() override { return nullptr; }
  bool GetPourSimulation() override { return FSimulation; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    // Offers the transaction interface first and leaves any other to the base class.
    return TrouverInterface<ITransactionBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
  bool FSimulation;
};

// The transactional base of the test base for its lifetime (the base's own put back after), noting each
// transaction opened; it keeps the base's services as they are during a simulation.
class BaseTransEssai : public TObjetInterfacable, public virtual IBaseTrans {
  NV_CLASSE(BaseTransEssai, TObjetInterfacable)
 public:
  // The previous transactional base is read in the initialiser list, before the body installs this
  // one; read later, it would be this object itself.
  BaseTransEssai(TBaseXi& ABase, std::vector<std::string>& AJournal)
      : TObjetInterfacable(false), FBase(ABase), FPrecedente(ABase.BaseTrans()), FJournal(AJournal) {
    TSetupBaseXi::SetBaseTrans(&ABase, this);
  }
  // Puts back what was found at construction. Such objects therefore have to be nested, the last
  // one made being the first to go.
  ~BaseTransEssai() override { TSetupBaseXi::SetBaseTrans(&FBase, FPrecedente); }
  IPtr<ITransactionBase> CreerTransaction(bool APourSimulation) override {
    // The word written tells a simulation from a real transaction, which the tests rely on.
    FJournal.push_back(APourSimulation ? "Simulation" : "Transaction");
    return IPtr<ITransactionBase>(new TransactionEssai(FJournal, APourSimulation));
  }
  bool EnSimulation() override { return false; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IBaseTrans>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TBaseXi& FBase;
  IBaseTrans* FPrecedente;
  std::vector<std::string>& FJournal;
};

// Stands in for the course services: it places nothing and notes each call as text, with its
// numbers in the order of the parameters. Both kinds of call go to one list, so a test can check
// their order.
class ServicesPoserFils : public TServicesCoursEssai {
  NV_CLASSE(ServicesPoserFils, TServicesCoursEssai)
 public:
  TypeRefus Deposer(uint32_t ACours, TypeDomaine ADomaine, TypeOptionsDeposeCours AOptions) override {
    // The last letter is "V" when locked courses may be taken off too.
    Appels.push_back("Deposer " + std::to_string(ACours) + " " + ADomaine.ToString() + " " +
                     (AOptions.Contient(TypeOptionDeposeCours::cAutoriserDeposeVerrouilles) ? "V" : "-"));
    return {};
  }
  TypeResultatPlacement PoserFils(uint32_t AFils, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                                  TypeDomaine ADomaine, TypeOptionsPlacementCours AOptions) override {
    // The fortnight is written as its enum number, and the last letter is "R" when the call allows
    // reorganising volatile children.
    Appels.push_back("PoserFils " + std::to_string(AFils) + " " + std::to_string(APlace) + " " +
                     std::to_string(static_cast<int>(AQuinzaine)) + " " + std::to_string(ADuree) + " " +
                     ADomaine.ToString() + " " +
                     (AOptions.Contient(TypeOptionPlacementCours::cReorganiserSiFilsVolatiles) ? "R" : "-"));
    TypeResultatPlacement r;
    if (AFils == Refuse) r.Refus.Inclure(TypeCodeRefus::CODE_REFUS_SUPERPOSITION);
    return r;
  }
  // Number of the child to refuse. The default 0 refuses none of the children in these tests.
  uint32_t Refuse = 0;
};

TEST_F(Cousinage, ChildrenArePlacedInOrderTheFirstRefusalStopping) {
  const uint32_t pere = Pere(3);
  const uint32_t a = Fils(pere, 1), b = Fils(pere, 1), c = Fils(pere, 1);
  ServicesPoserFils services;
  services.Enregistrer(&Base());
  // The arrangement gives each child a place and a fortnight of its own. The expected texts show
  // them as they reach the service: a at 2, weekly (2), b at 0 in week A (0), c at 1 in week B
  // (1), each with the duration passed as 0.
  const TypeDispositionPere d = {{a, 2, P::SemaineAB}, {b, 0, P::SemaineA}, {c, 1, P::SemaineB}};
  const std::string semaines = W(1, 52).ToString();
  EXPECT_TRUE(PoserFilsSelonDisposition(Base(), pere, d).Refus.EstVide());
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{"PoserFils " + std::to_string(a) + " 2 2 0 " + semaines + " R",
                                      "PoserFils " + std::to_string(b) + " 0 0 0 " + semaines + " R",
                                      "PoserFils " + std::to_string(c) + " 1 1 0 " + semaines + " R"}));
  services.Appels.clear();
  services.Refuse = b;
  EXPECT_TRUE(PoserFilsSelonDisposition(Base(), pere, d).Refus.Contient(TypeCodeRefus::CODE_REFUS_SUPERPOSITION));
  // The refusal of b ends the placing: a and b were tried, c was not.
  EXPECT_EQ(services.Appels.size(), 2u);
  services.Appels.clear();
  // Here a is a child itself, so the placing answers without a refusal and without calling the
  // service.
  EXPECT_TRUE(PoserFilsSelonDisposition(Base(), a, d).Refus.EstVide()) << "not a father: nothing";
  EXPECT_TRUE(services.Appels.empty());
}

TEST_F(Cousinage, PlacingRunsInATransactionRolledBackOnARefusal) {
  const uint32_t pere = Pere(2);
  const uint32_t a = Fils(pere, 1), b = Fils(pere, 1);
  ServicesPoserFils services;
  // Transactions and services write in the same list, so one sequence shows both.
  BaseTransEssai trans{Base(), services.Appels};
  services.Enregistrer(&Base());
  const TypeDispositionPere d = {{a, 1, P::SemaineAB}, {b, 0, P::SemaineAB}};
  PoserFilsSelonDisposition(Base(), pere, d);
  // The four entries are the opening, the two children and the commit.
  ASSERT_EQ(services.Appels.size(), 4u);
  EXPECT_EQ(services.Appels.front(), "Transaction");
  EXPECT_EQ(services.Appels.back(), "Commit");
  services.Appels.clear();
  services.Refuse = a;
  PoserFilsSelonDisposition(Base(), pere, d);
  // The refusal of the first child leaves the opening, that one call and the rollback: the second
  // child is not tried and nothing is committed.
  ASSERT_EQ(services.Appels.size(), 3u);
  EXPECT_EQ(services.Appels.back(), "Rollback");
}

TEST_F(Cousinage, APlacedFatherIsTakenOffInsideASimulationRolledBackAlsoOnAThrow) {
  const uint32_t pere = Pere(2);
  // The walk opens a transaction only when the father is placed, so the state is set directly and
  // checked before going on.
  E.Modifier(pere, [](TypeCours& k) { k.Etat = TypeEtatCours::Pose; });
  ASSERT_EQ(Base().FCours->Get(pere).Etat, TypeEtatCours::Pose);
  Fils(pere, 1);
  ServicesPoserFils services;
  BaseTransEssai trans{Base(), services.Appels};
  services.Enregistrer(&Base());
  Dispositions(pere);
  // The father is taken off inside the simulation, locked or not, on the weeks of the walk. The
  // rollback at the end is what puts it back, so it has to come after the last arrangement.
  EXPECT_EQ(services.Appels,
            (std::vector<std::string>{
                "Simulation", "Deposer " + std::to_string(pere) + " " + W(1, 52).ToString() + " V", "Rollback"}));
  services.Appels.clear();
  {
    SCOPED_TRACE("without a transactional base the father stays: nothing could put it back");
    // The base returned here is trans, which has to be installed again for the throw tested below.
    IBaseTrans* propre = Base().BaseTrans();
    TSetupBaseXi::SetBaseTrans(&Base(), nullptr);
    Dispositions(pere);
    TSetupBaseXi::SetBaseTrans(&Base(), propre);
    EXPECT_TRUE(services.Appels.empty());
  }
  // With false the father is not taken off, but the simulation is still opened for a placed
  // father, and it must end in a rollback when the routine throws.
  EXPECT_THROW(
      ParcourirDispositionsFils(
          Base(), pere, [](const TypeDispositionPere&) -> bool { throw std::runtime_error("arrêt"); }, false, W(1, 52)),
      std::runtime_error);
  EXPECT_EQ(services.Appels, (std::vector<std::string>{"Simulation", "Rollback"})) << "no taking off when not asked";
}

// --- against a naive enumeration -------------------------------------------------------------------------

// Every relative place and fortnight of every child, kept when no two cousins meet.
std::vector<TypeDispositionPere> ListeDispositionsNaives(TBaseXiZYV& ABase, uint32_t APere) {
  // Builds the arrangements by plain recursion, one child per level, and tests the rules when all
  // children are set. It is slow on purpose of clarity: it shares with the walk no more than
  // FilsCousins, so the two can be compared.
  const TypeCours pere = ABase.FCours->Get(APere);
  const TCardinalDynArray fils = ABase.FCours->ListeFils(APere);
  std::vector<TypeDispositionPere> resultat;
  std::vector<TypeInfoFils> courante(fils.size());
  const auto choix = [&](size_t k) {
    std::vector<P> q;
    const P f = ABase.FCours->Get(fils[k]).Periode;
    // Both fortnights are tried for a SemaineQ father, and for a fortnightly child of a weekly
    // father. In the other cases the child takes the fortnight of the father: AB for a weekly
    // child, A under a week-A father.
    if (pere.Periode == P::SemaineQ || (pere.Periode == P::SemaineAB && f != P::SemaineAB))
      q = {P::SemaineA, P::SemaineB};
    else
      q = {pere.Periode};
    return q;
  };
  // A std::function is used because the lambda has to call itself by name.
  std::function<void(size_t)> suivre = [&](size_t k) {
    if (k == fils.size()) {
      // Under a SemaineQ father the children were given fortnights one by one, so mixed
      // arrangements come up here and are dropped.
      if (pere.Periode == P::SemaineQ)
        for (const TypeInfoFils& f : courante)
          if (f.Periode != courante[0].Periode) return;
      for (size_t x = 0; x < fils.size(); ++x)
        for (size_t y = 0; y < x; ++y) {
          // Asked in both directions, because with single occurrences the answer could depend on
          // which child comes first.
          if (!FilsCousins(ABase, fils[x], fils[y], true) && !FilsCousins(ABase, fils[y], fils[x], true)) continue;
          const TypeInfoFils &u = courante[x], &v = courante[y];
          // Two children can meet if one of them is weekly or both are in the same fortnight.
          const bool memesSemaines = u.Periode == P::SemaineAB || v.Periode == P::SemaineAB || u.Periode == v.Periode;
          const uint32_t du = ABase.FCours->Get(u.Numero).Duree, dv = ABase.FCours->Get(v.Numero).Duree;
          // Each child covers its places from the first up to, but not including, place plus
          // duration. A child of 2 at 0 and one of 1 at 2 just touch: 0 < 3 holds but 2 < 2 does
          // not, so they are kept.
          if (memesSemaines && u.PlaceRelative < v.PlaceRelative + dv && v.PlaceRelative < u.PlaceRelative + du) return;
        }
      resultat.push_back(courante);
      return;
    }
    // The test below adds j and d instead of subtracting, so a child longer than the father gets
    // no place, where an unsigned subtraction would wrap round.
    const uint32_t d = ABase.FCours->Get(fils[k]).Duree;
    for (P q : choix(k))
      for (uint32_t j = 0; j + d <= pere.Duree; ++j) {
        // Each try overwrites the slot of this level, and the deeper levels overwrite theirs, so
        // nothing has to be undone on the way back.
        courante[k] = {fils[k], j, q};
        suivre(k + 1);
      }
  };
  suivre(0);
  return resultat;
}
// A set forgets the order, which the naive enumeration does not share with the walk.
std::set<std::string> DispositionsNaives(TBaseXiZYV& ABase, uint32_t APere) {
  std::set<std::string> textes;
  for (const TypeDispositionPere& d : ListeDispositionsNaives(ABase, APere)) textes.insert(Texte(d));
  return textes;
}

TEST_F(Cousinage, TheWalkFindsWhatANaiveEnumerationFinds) {
  const uint32_t prof = E.B.Professeur(), salle = E.B.Salle(), classe = E.B.Classe();
  const uint32_t partie = E.B.Partie(classe);
  struct Cas {
    const char* Nom;
    P Pere;
    uint32_t Duree;
    std::vector<std::tuple<uint32_t, P, std::vector<std::pair<G, uint32_t>>>> Fils;
  };
  // In the first case the teacher links children 1 and 2 and the room links 2 and 3, while 1 and 3
  // may overlap. In the second the links go through a class and its part, and children of opposite
  // fortnights may overlap. In the third two cousins of 2 fill the father of 4.
  const std::vector<Cas> cas = {
      {"weekly, a chain of cousins",
       P::SemaineAB,
       5,
       {{2, P::SemaineAB, {{G::Professeur, prof}}},
        {1, P::SemaineAB, {{G::Professeur, prof}, {G::Salle, salle}}},
        {2, P::SemaineAB, {{G::Salle, salle}}}}},
      {"weekly, fortnightly children",
       P::SemaineAB,
       3,
       {{2, P::SemaineA, {{G::Classe, classe}}},
        {1, P::SemaineB, {{G::PartieDivision, partie}}},
        {1, P::SemaineAB, {{G::Classe, classe}}}}},
      {"SemaineQ",
       P::SemaineQ,
       4,
       {{2, P::SemaineA, {{G::Professeur, prof}}}, {2, P::SemaineA, {{G::Professeur, prof}}}, {1, P::SemaineA, {}}}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    const uint32_t pere = Pere(c.Duree, c.Pere);
    // All children are stored at place 0, so cousins overlap at the start. The walk does not need
    // a valid arrangement to begin from.
    for (const auto& [duree, periode, ressources] : c.Fils) Fils(pere, duree, ressources, periode);
    const std::vector<std::string> vues = Dispositions(pere);
    const std::set<std::string> distinctes(vues.begin(), vues.end());
    // The set has dropped any duplicates, so a smaller size would mean that the walk gave an
    // arrangement twice.
    EXPECT_EQ(distinctes.size(), vues.size()) << "each arrangement once";
    EXPECT_EQ(distinctes, DispositionsNaives(Base(), pere));
    // Two empty results would be equal as well, which would prove nothing.
    EXPECT_FALSE(vues.empty());
  }
}

// The naive evaluation: the father under every arrangement, each place keeping the best clean value.
TEST_F(Cousinage, TheEvaluationKeepsWhatANaiveEnumerationKeeps) {
  const uint32_t prof = E.B.Professeur(), salle = E.B.Salle();
  const uint32_t pere = Pere(5);
  const uint32_t a = Fils(pere, 2, {{G::Professeur, prof}});
  const uint32_t b = Fils(pere, 1, {{G::Professeur, prof}, {G::Salle, salle}}, P::SemaineAB, 2);
  const uint32_t c = Fils(pere, 2, {{G::Salle, salle}}, P::SemaineAB, 3);
  Script = [&](TValeursPlaces& V, const TypeDomaine& D) {
    const uint32_t ra = Base().FCours->Get(a).Place, rb = Base().FCours->Get(b).Place, rc = Base().FCours->Get(c).Place;
    for (uint32_t p = 0; p < V.InfoBase().PlacesParSemaine; ++p) {
      // Forbids a fifth of the places, a different fifth from one arrangement to another. With the
      // children at "0 2 3" the sum is 7, so places 3, 8, 13 and so on are closed.
      if ((ra + 2 * rb + rc + p) % 5 == 0) {
        V.InterdirePlace(D, p, TypeDiagnostic::DiagOccupe, TypeGenreDiagnostic::DiagnoPourCours, false);
        continue;
      }
      // The remainder is 0 to 22, so values run from -11 to 11. It is converted to a signed number
      // before 11 is taken off. At "0 2 3" place 0 gives 113 % 23 = 21, and so 10.
      const auto v = static_cast<int32_t>((ra * 7 + rb * 13 + rc * 29 + p * 31) % 23) - 11;
      V.IncrementerPlace(D, p, v, TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourCours);
    }
  };
  const TypeDomaine D = W(1, 4);
  const std::vector<TypeDispositionPere> toutes = ListeDispositionsNaives(Base(), pere);
  ASSERT_GT(toutes.size(), 10u);
  // The evaluation tries at most 121 arrangements besides the current one. With more, it could
  // miss one that the naive loop finds, and the comparison would not be fair.
  ASSERT_LE(toutes.size(), 121u);
  const uint32_t places = E.Grille().PlacesParSemaine;
  std::vector<bool> possible(places, false);
  std::vector<int32_t> meilleure(places, 0);
  // The loop below writes the children, so their places and fortnights are noted first.
  TypeDispositionPere actuelle;
  DispositionsFilsActuelles(Base(), pere, actuelle);
  for (const TypeDispositionPere& d : toutes) {
    for (const TypeInfoFils& f : d)
      E.Modifier(f.Numero, [&](TypeCours& k) {
        k.Place = f.PlaceRelative;
        k.Periode = f.Periode;
      });
    // New values for each arrangement, so that nothing is carried over from the one before.
    TValeursPlaces w{E.Grille(), Etat().Reserves()};
    E.EvaluerDans(w, pere, D, false, {}, M::meEvaluerCoursMeilleurePlace);
    // A place is taken over when it was not yet possible or when the value is strictly better. The
    // flag is needed because a best value can be negative, and the starting 0 would otherwise hide
    // it.
    for (uint32_t p = 0; p < places; ++p)
      if (w.PossibleSansAssouplissement(D, p) && (!possible[p] || w.ValeurMoyenne(D, p) > meilleure[p])) {
        possible[p] = true;
        meilleure[p] = w.ValeurMoyenne(D, p);
      }
  }
  // The children go back before the evaluation under test, which starts from the current
  // arrangement and has to leave the children in it, as the last check shows.
  for (const TypeInfoFils& f : actuelle)
    E.Modifier(f.Numero, [&](TypeCours& k) {
      k.Place = f.PlaceRelative;
      k.Periode = f.Periode;
    });

  EvaluerCoursAFilsVolatiles(Base(), pere, D, M::meEvaluerCoursMeilleurePlace, E.V, {}, false);
  int possibles = 0;
  for (uint32_t p = 0; p < places; ++p) {
    SCOPED_TRACE(p);
    // Asserted and not just expected: where the two disagree on whether a place is possible,
    // comparing values makes no sense.
    ASSERT_EQ(E.V.PossibleSansAssouplissement(D, p), possible[p]);
    if (!possible[p]) continue;
    ++possibles;
    EXPECT_EQ(E.V.ValeurMoyenne(D, p), meilleure[p]);
    // The arrangement recorded gives that value.
    TypeDispositionPere d;
    MeilleureDispositionFils(Base(), p, P::SemaineAB, d);
    ASSERT_EQ(d.size(), 3u);
    // Repeats the formula of the script for the arrangement recorded, so the two have to be
    // changed together. The value is compared, not the arrangement, because several arrangements
    // may be equally good.
    const int32_t attendu =
        static_cast<int32_t>((d[0].PlaceRelative * 7 + d[1].PlaceRelative * 13 + d[2].PlaceRelative * 29 + p * 31) %
                             23) -
        11;
    EXPECT_EQ(meilleure[p], attendu);
  }
  // Makes sure the loop compared at least one value.
  EXPECT_GT(possibles, 0);
  EXPECT_EQ(Actuelle(pere), "0 2 3");
}

// A fortnightly father is judged on its A weeks and its B weeks apart: each place keeps, on each, the best
// clean value over the arrangements, and the arrangement that gave it, however the other fortnight moved.
TEST_F(Cousinage, AFortnightlyFatherKeepsEachFortnightsBestApart) {
  const uint32_t classe = E.B.Classe();
  const uint32_t pere = Pere(4, P::SemaineQ);
  const uint32_t a = Fils(pere, 2, {{G::Classe, classe}}, P::SemaineA, 0);
  const uint32_t b = Fils(pere, 1, {{G::Classe, classe}}, P::SemaineA, 2);
  const uint32_t c = Fils(pere, 1, {{G::Classe, classe}}, P::SemaineA, 3);
  // Shared by the script and the final check. For the children at "0 2 3" in week A the key is 17,
  // and place 0 gives 221 % 23 = 14, and so 3.
  const auto valeur = [](uint32_t ACle, uint32_t APlace) {
    return static_cast<int32_t>((ACle * 13 + APlace * 31) % 23) - 11;
  };
  // Writes the places as digits in base 7, which are enough for places below 4, and adds 343, that
  // is 7 * 7 * 7, for week B. Each arrangement has its own key: "0 2 3" is 17 in week A and 360 in
  // week B.
  const auto cle = [&](uint32_t ARa, uint32_t ARb, uint32_t ARc, P AQuinzaine) {
    return ARa * 49 + ARb * 7 + ARc + (AQuinzaine == P::SemaineB ? 343 : 0);
  };
  Script = [&](TValeursPlaces& V, const TypeDomaine& D) {
    const TypeCours ka = Base().FCours->Get(a);
    // The fortnight of a stands for all three, since a SemaineQ father keeps its children
    // together.
    const uint32_t k = cle(ka.Place, Base().FCours->Get(b).Place, Base().FCours->Get(c).Place, ka.Periode);
    for (uint32_t p = 0; p < V.InfoBase().PlacesParSemaine; ++p) {
      if ((k + p) % 5 == 0) {
        V.InterdirePlace(D, p, TypeDiagnostic::DiagOccupe, TypeGenreDiagnostic::DiagnoPourCours, false);
        continue;
      }
      V.IncrementerPlace(D, p, valeur(k, p), TypeDiagnostic::DiagAucun, TypeGenreDiagnostic::DiagnoPourCours);
    }
  };
  const TypeDomaine D = W(1, 8);
  const std::vector<TypeDispositionPere> toutes = ListeDispositionsNaives(Base(), pere);
  // The children last 2, 1 and 1, are all cousins and fill the father of 4 exactly. That leaves
  // their 6 orders in 2 fortnights, 12 arrangements, well under the limit of 121.
  ASSERT_GT(toutes.size(), 4u);
  ASSERT_LE(toutes.size(), 121u);
  const uint32_t places = E.Grille().PlacesParSemaine;
  const TypeDomainesFrequences frequences = Base().FParametresAnnee->DomainesFrequences();
  const std::array<P, 2> quinzaines{P::SemaineA, P::SemaineB};
  std::array<TypeDomaine, 2> semaines;
  // Splits the evaluated weeks into those of fortnight A and those of fortnight B, with the same
  // conversion from fortnight to frequency as the model offers.
  for (size_t q = 0; q < 2; ++q)
    semaines[q] = D * frequences[static_cast<size_t>(FrequencePlaceDeGenrePeriode(quinzaines[q]))];
  // With no weeks on one side, half of the comparison would be empty.
  ASSERT_FALSE(semaines[0].EstVide());
  ASSERT_FALSE(semaines[1].EstVide());
  std::array<std::vector<bool>, 2> possible{std::vector<bool>(places, false), std::vector<bool>(places, false)};
  std::array<std::vector<int32_t>, 2> meilleure{std::vector<int32_t>(places, 0), std::vector<int32_t>(places, 0)};
  TypeDispositionPere actuelle;
  DispositionsFilsActuelles(Base(), pere, actuelle);
  for (const TypeDispositionPere& d : toutes) {
    for (const TypeInfoFils& f : d)
      E.Modifier(f.Numero, [&](TypeCours& k) {
        k.Place = f.PlaceRelative;
        k.Periode = f.Periode;
      });
    TValeursPlaces w{E.Grille(), Etat().Reserves()};
    E.EvaluerDans(w, pere, D, false, {}, M::meEvaluerCoursMeilleurePlace);
    // Each arrangement is judged on both halves, whatever the fortnight of its children. The A
    // weeks and the B weeks can therefore keep different arrangements for the same place.
    for (size_t q = 0; q < 2; ++q)
      for (uint32_t p = 0; p < places; ++p)
        if (w.PossibleSansAssouplissement(semaines[q], p) &&
            (!possible[q][p] || w.ValeurMoyenne(semaines[q], p) > meilleure[q][p])) {
          possible[q][p] = true;
          meilleure[q][p] = w.ValeurMoyenne(semaines[q], p);
        }
  }
  // Back to the starting arrangement, from which the evaluation under test has to begin.
  for (const TypeInfoFils& f : actuelle)
    E.Modifier(f.Numero, [&](TypeCours& k) {
      k.Place = f.PlaceRelative;
      k.Periode = f.Periode;
    });

  EvaluerCoursAFilsVolatiles(Base(), pere, D, M::meEvaluerCoursMeilleurePlace, E.V, {}, false);
  int possibles = 0;
  for (size_t q = 0; q < 2; ++q)
    for (uint32_t p = 0; p < places; ++p) {
      SCOPED_TRACE(testing::Message() << "fortnight " << q << " place " << p);
      ASSERT_EQ(E.V.PossibleSansAssouplissement(semaines[q], p), possible[q][p]);
      if (!possible[q][p]) continue;
      ++possibles;
      EXPECT_EQ(E.V.ValeurMoyenne(semaines[q], p), meilleure[q][p]);
      TypeDispositionPere d;
      MeilleureDispositionFils(Base(), p, quinzaines[q], d);
      ASSERT_EQ(d.size(), 3u);
      // The key is built from the recorded arrangement, its fortnight included. A record mixing
      // the places of one arrangement with the fortnight of another would give another key.
      EXPECT_EQ(valeur(cle(d[0].PlaceRelative, d[1].PlaceRelative, d[2].PlaceRelative, d[0].Periode), p),
                meilleure[q][p]);
    }
  EXPECT_GT(possibles, 0);
  EXPECT_EQ(Actuelle(pere), Texte(actuelle));
}

// An index of the course table over the places, made once the table holds a father and its children
// (as a walk of the arrangements might make one), finds every course at its place before any other read.
TEST(IndexDesPlaces, MadeOnTheFilledCourseTableFindsTheChildrenAtTheirPlaces) {
  TMoteurEssai E;
  const uint32_t pere = E.CreerCours({.Duree = 4, .Parente = TypeParenteCours::CoursPere});
  std::vector<uint32_t> fils;
  // Two children share place 0, so the index has to return several courses for one place, and the
  // places are not created in ascending order.
  for (const uint32_t place : {2u, 0u, 3u, 0u})
    fils.push_back(E.CreerCours({.Place = place, .Parente = TypeParenteCours::CoursFils, .Pere = pere}));
  // The expected answer comes from reading each course by number, without the index.
  std::map<uint32_t, std::vector<uint32_t>> parPlace;
  for (const uint32_t numero : E.B->FCours->NumerosArticles())
    parPlace[E.B->FCours->Get(numero).Place].push_back(numero);
  ASSERT_EQ(parPlace[2], (std::vector<uint32_t>{fils[0]}));
  // The index is made when the courses already exist, so it has to take them in at its creation
  // and cannot count on later writes.
  TIndexComparaison<TypeCours>* index = E.B->FCours->CreerIndex(false, {"Place"}, 0);
  for (const auto& [place, cours] : parPlace) {
    // Place is the one field of the index, so the rest of the record can stay at zero.
    TypeCours masque{};
    masque.Place = place;
    EXPECT_EQ(index->TrouverNumeros(masque).ToArray(), cours) << "place " << place;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
