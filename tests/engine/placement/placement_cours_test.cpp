// Placing and removing courses on a small base (Monday to Friday, odd weeks A, even weeks B) with a
// recording double of the course services that applies its writes: the order of the service calls of a
// placement, the state, place, duration, fortnight and weeks written (duration 0 kept, `cConserverVerrou`,
// a removal, an unplaced course left as it was), a week-A course taking the unpaired B weeks, a father's
// children (a weekly child under a fortnightly father goes to week A; each course marked once when a
// father moves), making room (a red-locked blocker stops an automatic placement and nothing changes, a
// manual one removes it; a substitute blocker loses its weeks or the course is cancelled there), a
// refused split rolling back the room made, exceptions (the lock released, the cancellations brought up
// to date, the automatic mode put back), the failure state of the courses of the same resources reset.
#include "engine/placement/placement_cours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/application_commune.h"
#include "core/erreur.h"
#include "core/extensions.h"
#include "engine/domain/codes_refus.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/assouplissements.h"
#include "engine/placement/classes_assouplissements.h"
#include "engine/placement/classes_violation.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/gestion_violations.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/support/service_violation_essai.h"
#include "engine/placement/support/services_placement_essai.h"
#include "engine/placement/valeurs_places_assouplies.h"
#include "kernel/base_xi.h"
#include "kernel/objets_transactionnels.h"
#include "model/params/parametres_calculateur.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_violation.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using P = TypeGenrePeriode;
using E = TypeEtatCours;
using O = TypeOptionPlacementCours;

// Both bounds are included: W(1, 52) is the whole school year of these tests, and W(3, 4) is two
// weeks.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// Keeps the odd weeks of an inclusive range, which are the week-A weeks of the fixtures.
// Impaires(1, 16) gives 1, 3, 5 and so on up to 15; an even upper bound is simply dropped.
TypeDomaine Impaires(int ADebut, int AFin) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; ++w)
    if (w % 2 == 1) d.Inclure(w);
  return d;
}
// Course numbers are spelled this way inside the expected journal lines, so the text must match
// what the recording doubles write, character for character.
std::string N(uint32_t AValeur) { return std::to_string(AValeur); }
// No field of the course differs (its date of last change included).
bool Identiques(const TypeCours& A, const TypeCours& B) {
  // Two conditions are needed: the set of differing fields is empty and the failure reasons are
  // equal. The reason is compared by hand so that a reset of it also counts as a change.
  return TXiCours::ChampsDifferentsEntreCours(A, B).EstVide() && A.RaisonEchec == B.RaisonEchec;
}

// A transaction noting how it ends, and the transactional base that opens them.
class TransactionNotee : public TObjetInterfacable, public virtual ITransactionBase {
  NV_CLASSE(TransactionNotee, TObjetInterfacable)
 public:
  // AJournal is kept by reference, so the vector must outlive the transaction. AAnnuler may be
  // empty, in which case a rollback is noted but undoes nothing. The object is created with new
  // and handed out in an IPtr, unlike the stack-held BaseTransNotee, hence the opposite flag given
  // to the base constructor.
  TransactionNotee(std::vector<std::string>& AJournal, std::function<void()> AAnnuler)
      : TObjetInterfacable(true), FJournal(AJournal), FAnnuler(std::move(AAnnuler)) {}
  // The line is written before the undo runs, so the journal shows the rollback even if restoring
  // the courses fails.
  void Rollback() override {
    FJournal.push_back("Rollback");
    if (FAnnuler) FAnnuler();
  }
  void Commit() override { FJournal.push_back("Commit"); }
  // Nested levels are not modelled: a caller asking for a sub-transaction gets null, as does one
  // asking for the parent.
  IPtr<ITransactionBase> CreerSousTransaction() override { return nullptr; }
  void AddInfos(std::vector<UniqueObjet<TInfosTransactionSupplementaire>>) override {}
  TInfosTransactionSupplementaire* GetInfos(const std::string&) override { return nullptr; }
  void AddCommandes(const std::vector<TCommandeModification*>&) override {}
  IPtr<ITransactionBase> GetTransactionMere() override { return nullptr; }
  bool GetPourSimulation() override { return false; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ITransactionBase>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::vector<std::string>& FJournal;
  std::function<void()> FAnnuler;
};

// With ACours, a rollback also puts the course table back as it was when the level was opened (the
// courses changed since written back, those created since deleted), the rest of the base left as it is.
class BaseTransNotee : public TObjetInterfacable, public virtual IBaseTrans {
  NV_CLASSE(BaseTransNotee, TObjetInterfacable)
 public:
  // FPrecedente is read in the initializer list, before the body installs this object in the base.
  // Reading it after SetBaseTrans would store the object itself, and the destructor could no
  // longer put the former one back.
  BaseTransNotee(TBaseXi& ABase, std::vector<std::string>& AJournal, TXiCours* ACours = nullptr)
      : TObjetInterfacable(false), FBase(ABase), FPrecedente(ABase.BaseTrans()), FJournal(AJournal), FCours(ACours) {
    TSetupBaseXi::SetBaseTrans(&ABase, this);
  }
  // Puts the former transactional base back, so the object has to be destroyed while ABase is
  // alive. A local variable of a test meets this, as the fixture owning the base is destroyed
  // later.
  ~BaseTransNotee() override { TSetupBaseXi::SetBaseTrans(&FBase, FPrecedente); }
  // Notes the opening, then builds the undo action for this level. Without a course table the
  // action stays empty and the transaction merely records how it ended; the argument is ignored.
  IPtr<ITransactionBase> CreerTransaction(bool) override {
    FJournal.push_back("Transaction");
    std::function<void()> annuler;
    if (FCours) {
      // The photo holds full copies of the courses, not references, because the table goes on
      // changing while the transaction is open.
      std::vector<std::pair<uint32_t, TypeCours>> photo;
      for (uint32_t k : FCours->NumerosArticles()) photo.emplace_back(k, FCours->Get(k));
      // The photo is copied into the closure, so each transaction restores its own starting point.
      // The closure also keeps a raw pointer to this object, which must therefore outlive the
      // transactions it opens.
      annuler = [this, photo] {
        for (uint32_t k : FCours->NumerosArticles())
          if (std::none_of(photo.begin(), photo.end(), [&](const auto& AAvant) { return AAvant.first == k; }))
            FCours->DetruireArticle(k);
        // Courses present at the opening are all rewritten, changed or not, which avoids having to
        // track which ones were touched.
        for (const auto& [k, avant] : photo) FCours->ModifierArticle(k, avant);
      };
    }
    return IPtr<ITransactionBase>(new TransactionNotee(FJournal, std::move(annuler)));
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
  TXiCours* FCours;
};

// Fixture joining a constraint set on a small base (M) with the recording services (S). Tests
// create courses, call the placement functions through Placer and Deposer, then compare the
// journal S.Appels and the course read back from the table. Creations by Simple share one teacher,
// which is what makes two of them collide at the same place.
class PlacementCours : public ::testing::Test {
 protected:
  PlacementCours() : M(true) {
    M.B.AnneeComplete();
    M.B.AlternerSemaines();
    M.NouveauJeu({});
    // The set has to exist before this exchange, so NouveauJeu comes first. The engine state
    // receives a bare pointer while M stays the owner.
    Etat().EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, M.Jeu.get());
    S.Enregistrer(&Base());
    // The number of places in a week doubles as the place of an unplaced course: it is what
    // creation gives such a course here and what a removal is expected to write back.
    NonPlace = Base().FParametresGrille->PlacesParSemaine();
    Prof = M.B.Professeur();
  }
  // The body runs before the members are destroyed, so the engine state lets go of the set before
  // M frees it.
  ~PlacementCours() override { Etat().EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, nullptr); }
  TEtatMoteur& Etat() { return EtatMoteur(*M.B); }
  TBaseXiZYV& Base() { return *M.B; }
  // Returns a fresh reading of the table, so a copy taken before an operation can be compared with
  // one taken after it.
  TypeCours Cours(uint32_t ANumero) { return Base().FCours->Get(ANumero); }

  // APlace counts only for a course that is already placed: with the state APoser it is ignored
  // and NonPlace is used. Simple(1, E::APoser, 7) is thus unplaced, while Simple(1, E::Impose, 7)
  // sits at place 7.
  uint32_t Simple(uint32_t ADuree = 1, E AEtat = E::APoser, uint32_t APlace = 0, P APeriode = P::SemaineAB) {
    return M.CreerCours({.Etat = AEtat,
                         .Place = AEtat == E::APoser ? NonPlace : APlace,
                         .Duree = ADuree,
                         .Periode = APeriode,
                         .Ressources = {{G::Professeur, Prof}}});
  }
  // The order of the arguments differs from that of PlacerCours, which takes the options before
  // the duration, weeks and fortnight. With no options the placement is automatic;
  // cAutoriserFairePlaceVerrouilles makes it manual.
  TypeResultatPlacement Placer(uint32_t ACours, uint32_t APlace, P APeriode = P::SemaineAB, uint32_t ADuree = 0,
                               TypeOptionsPlacementCours AOptions = {}, TypeDomaine ADomaine = W(1, 52)) {
    TypeResultatPlacement r;
    PlacerCours(Base(), ACours, APlace, r, AOptions, ADuree, ADomaine, APeriode);
    return r;
  }
  // Returns the refusals gathered by the removal; an empty set means it went through. The weeks
  // default to the whole year.
  TypeRefus Deposer(uint32_t ACours, TypeDomaine ADomaine = W(1, 52)) {
    TypeRefus refus;
    DeposerCours(Base(), ACours, ADomaine, refus, false, false, false);
    return refus;
  }

  // Declared before S, so that S, which is registered in the base held by M, is destroyed while
  // that base still exists.
  TJeuContraintesEssai M;
  TServicesPlacementEssai S;
  uint32_t NonPlace = 0;
  uint32_t Prof = 0;
};

// --- the main road ---------------------------------------------------------------------------------------

TEST_F(PlacementCours, APlacementSplitsWritesFollowsUpAndMarksInsideTheCompactionLock) {
  const uint32_t k = Simple(2);
  const TypeResultatPlacement r = Placer(k, 3);
  // Equality with a default result covers the refusals and the blocking conditions at once.
  EXPECT_EQ(r, TypeResultatPlacement());
  const std::string an = W(1, 52).ToString();
  // The whole journal is compared, so an extra, missing or displaced call fails. The split comes
  // before the lock is taken; the write, the removal of the arrangements and the marking lie
  // between lock and unlock; the refresh of the cancellations closes the sequence.
  EXPECT_EQ(S.Appels, (std::vector<std::string>{
                          "Cours.Fractionner " + N(k) + " " + an,
                          "Cours.VerrouillerTousCompactages",
                          "CoursDirect.DoModifierCours " + N(k),
                          "Substitut.SupprimerAmenagements " + N(k) + " 0",
                          "Marque " + N(k) + " " + an,
                          "Cours.DeverrouillerCompactage " + N(k),
                          "Substitut.MettreAJourAnnulationsPourFairePlace " + an,
                      }));
  const TypeCours c = Cours(k);
  EXPECT_EQ(c.Etat, E::Pose);
  EXPECT_EQ(c.Place, 3u);
  EXPECT_EQ(c.Duree, 2u) << "a duration of 0 keeps the course's";
  EXPECT_EQ(c.Periode, P::SemaineAB);
  EXPECT_EQ(c.DomaineCours, W(1, 52));
  // A weekly course carries both fortnight choices, S1 and S2, whereas a week-A course carries S1
  // alone, as the table of the next test shows.
  EXPECT_EQ(c.ChoixSemaine, (TypeChoixSemaine{TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}));
  EXPECT_EQ(c.RaisonEchec, TypeRaisonEchec::Indetermine);
}

TEST_F(PlacementCours, TheTargetStateDurationFortnightAndWeeks) {
  struct Cas {
    const char* Nom;
    E Etat;
    P Periode;
    uint32_t Duree;
    TypeOptionsPlacementCours Options;
    E EtatAttendu;
    uint32_t DureeAttendue;
    TypeDomaine Semaines;
    TypeChoixSemaine Choix;
  };
  // In the cases starting at Impose, the option decides whether the lock survives the move. The
  // last case shows that the option keeps an existing lock but does not create one: an unplaced
  // course ends as Pose.
  const std::vector<Cas> cas = {
      {"unplaced, duration given",
       E::APoser,
       P::SemaineAB,
       3,
       {},
       E::Pose,
       3,
       W(1, 52),
       {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}},
      {"week A", E::APoser, P::SemaineA, 0, {}, E::Pose, 1, Impaires(1, 52), {TypeSemaineFrequence::S1}},
      {"imposed, lock kept",
       E::Impose,
       P::SemaineAB,
       0,
       {O::cConserverVerrou},
       E::Impose,
       1,
       W(1, 52),
       {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}},
      {"imposed, lock not kept",
       E::Impose,
       P::SemaineAB,
       0,
       {},
       E::Pose,
       1,
       W(1, 52),
       {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}},
      {"unplaced, lock kept: placed",
       E::APoser,
       P::SemaineAB,
       0,
       {O::cConserverVerrou},
       E::Pose,
       1,
       W(1, 52),
       {TypeSemaineFrequence::S1, TypeSemaineFrequence::S2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The two imposed cases start at place 7 and move to 4; for the unplaced ones the 7 has no
    // effect. The initial duration is 1, so the first case also proves that a given duration of 3
    // replaces it.
    const uint32_t k = Simple(1, c.Etat, 7);
    const TypeResultatPlacement r = Placer(k, 4, c.Periode, c.Duree, c.Options);
    EXPECT_TRUE(r.Refus.EstVide());
    const TypeCours apres = Cours(k);
    EXPECT_EQ(apres.Etat, c.EtatAttendu);
    EXPECT_EQ(apres.Place, 4u);
    EXPECT_EQ(apres.Duree, c.DureeAttendue);
    EXPECT_EQ(apres.Periode, c.Periode);
    EXPECT_EQ(apres.DomaineCours, c.Semaines);
    EXPECT_EQ(apres.ChoixSemaine, c.Choix);
    // Frees place 4 before the next case. The courses of the loop share one teacher, so the next
    // one would otherwise meet this one as a blocker.
    Deposer(k);
  }
}

TEST_F(PlacementCours, ARemovalLeavesNoPlaceNoWeeksAndAnUnchosenFortnightItsDurationKept) {
  struct Cas {
    P Periode;
    P Attendue;
  };
  // Weeks A and B both fall back to SemaineQ, the fortnight not yet chosen, because the removed
  // course may later go to either one. A weekly course has no such choice to lose and stays
  // SemaineAB.
  for (const Cas& c : {Cas{P::SemaineA, P::SemaineQ}, Cas{P::SemaineB, P::SemaineQ}, Cas{P::SemaineAB, P::SemaineAB}}) {
    SCOPED_TRACE(static_cast<int>(c.Periode));
    const uint32_t k = Simple(3, E::Pose, 5, c.Periode);
    EXPECT_TRUE(Deposer(k).EstVide());
    const TypeCours apres = Cours(k);
    EXPECT_EQ(apres.Etat, E::APoser);
    EXPECT_EQ(apres.Place, NonPlace);
    EXPECT_TRUE(apres.DomaineCours.EstVide());
    EXPECT_EQ(apres.Periode, c.Attendue);
    EXPECT_EQ(apres.Duree, 3u);
  }
}

TEST_F(PlacementCours, RemovingAnUnplacedCourseAsItIsOnlyRefreshesTheCancellations) {
  const uint32_t k = Simple(1, E::APoser, 0, P::SemaineAB);
  const TypeCours avant = Cours(k);
  EXPECT_TRUE(Deposer(k, W(3, 4)).EstVide());
  // Comparing the whole journal shows that no lock, write or mark took place: a course with
  // nothing to remove takes a short path, yet the cancellations are still brought up to date.
  EXPECT_EQ(S.Appels,
            (std::vector<std::string>{"Substitut.MettreAJourAnnulationsPourFairePlace " + W(1, 52).ToString()}))
      << "the weeks widened to the whole period of the year";
  EXPECT_TRUE(Identiques(Cours(k), avant));
}

TEST_F(PlacementCours, AWeekACourseAlsoTakesTheUnpairedWeekBWeeksOfItsCalendar) {
  // A calendar of three periods whose fortnights without twins are weeks 1 to 4: placing weeks 9 to 12 in
  // week A also processes the B weeks 2 and 4, so that the first period is concerned too.
  const uint32_t calendrier = M.B.Calendrier(1), alternance = M.B.Alternance("A");
  M.B.Lien(alternance, calendrier, M.B.Periode("P1", W(1, 8)));
  M.B.Lien(alternance, calendrier, M.B.Periode("P2", W(9, 16)));
  M.B.Lien(alternance, calendrier, M.B.Periode("P3", W(17, 52)));
  // The entry is set directly in the evaluation domains, keyed by calendar, so the case depends on
  // these weeks alone and not on how unpaired fortnights are computed.
  DomainesEvaluation(Base()).QuinzainesSansJumelles = {{calendrier, W(1, 4)}};
  struct Cas {
    P Periode;
    TypeDomaine Fractionne, Semaines;
  };
  // Weeks 9 to 12 lie in P2, which is widened to 9 to 16. In week A, weeks 2 and 4 bring in P1 as
  // well, so the split covers 1 to 16 and the course keeps the odd weeks 1 to 15. In SemaineAB
  // nothing is added: split and course both stay at 9 to 16.
  for (const Cas& c : {Cas{P::SemaineA, W(1, 16), Impaires(1, 16)}, Cas{P::SemaineAB, W(9, 16), W(9, 16)}}) {
    SCOPED_TRACE(static_cast<int>(c.Periode));
    // The course may use weeks 1 to 16, but Completer empties its actual weeks, so the weeks read
    // at the end come from the placement. It names no resource, so the courses of the two cases
    // have none in common at place 2.
    const uint32_t k = M.CreerCours({.Place = NonPlace, .Semaines = W(1, 16), .Completer = [&](TypeCours& AC) {
                                       AC.NumeroCalendrier = calendrier;
                                       AC.DomaineCours = {};
                                     }});
    // Without this, front() would return the split recorded by the previous case.
    S.Appels.clear();
    Placer(k, 2, c.Periode, 0, {}, W(9, 12));
    ASSERT_FALSE(S.Lignes("Cours.Fractionner").empty());
    EXPECT_EQ(S.Lignes("Cours.Fractionner").front(), "Cours.Fractionner " + N(k) + " " + c.Fractionne.ToString());
    EXPECT_EQ(Cours(k).DomaineCours, c.Semaines);
  }
}

// --- fathers and children --------------------------------------------------------------------------------

TEST_F(PlacementCours, AFatherCarriesItsChildrenAndAMoveMarksEachCourseOnce) {
  // A child stores its place relative to the father: with the father at 1, a (relative 0) is
  // really at 1 and b (relative 2) at 3. The father's duration of 3 covers both.
  const uint32_t pere = M.CreerCours({.Place = NonPlace, .Duree = 3, .Parente = TypeParenteCours::CoursPere});
  const uint32_t a = M.CreerCours({.Place = 0,
                                   .Duree = 1,
                                   .Periode = P::SemaineAB,
                                   .Parente = TypeParenteCours::CoursFils,
                                   .Pere = pere,
                                   .Ressources = {{G::Professeur, Prof}}});
  const uint32_t b = M.CreerCours({.Place = 2,
                                   .Duree = 1,
                                   .Periode = P::SemaineB,
                                   .Parente = TypeParenteCours::CoursFils,
                                   .Pere = pere,
                                   .Ressources = {{G::Salle, M.B.Salle()}}});
  // SemaineQ makes the father fortnightly without choosing the week. That is enough to push the
  // weekly child a to week A, while b, already in week B, stays there.
  Placer(pere, 1, P::SemaineQ);
  EXPECT_EQ(Cours(pere).Etat, E::Pose);
  EXPECT_EQ(Cours(pere).Place, 1u);
  EXPECT_EQ(Cours(a).Periode, P::SemaineA) << "a weekly child under a fortnightly father goes to week A";
  EXPECT_EQ(Cours(a).DomaineCours, Impaires(1, 52));
  EXPECT_EQ(Cours(a).Place, 0u) << "a child keeps its relative place";
  EXPECT_EQ(Cours(b).Periode, P::SemaineB);
  EXPECT_EQ(Cours(b).Place, 2u);
  EXPECT_EQ(Base().FCours->PlaceVraie(b), 3u);

  S.Appels.clear();
  // This time the father is already placed, so the move concerns both the old and the new
  // position. The counts below check that the two do not give two marks for one course.
  Placer(pere, 10, P::SemaineQ);
  EXPECT_EQ(Cours(pere).Place, 10u);
  EXPECT_EQ(Base().FCours->PlaceVraie(a), 10u);
  const std::vector<std::string> marques = S.Lignes("Marque");
  ASSERT_EQ(marques.size(), 3u);
  // The searched prefix ends with a space, so that course 1 is not confused with course 12.
  for (uint32_t k : {pere, a, b})
    EXPECT_EQ(std::count_if(marques.begin(), marques.end(),
                            [&](const std::string& l) { return l.rfind("Marque " + N(k) + " ", 0) == 0; }),
              1)
        << k;

  // Removal empties the weeks of the child but leaves its relative place, so the father can be
  // placed again later with the same inner layout.
  S.Appels.clear();
  EXPECT_TRUE(Deposer(pere).EstVide());
  EXPECT_EQ(Cours(pere).Etat, E::APoser);
  EXPECT_EQ(Cours(pere).Place, NonPlace);
  EXPECT_TRUE(Cours(a).DomaineCours.EstVide());
  EXPECT_EQ(Cours(a).Place, 0u);
  EXPECT_EQ(S.Lignes("Cours.DeverrouillerTousCompactages").size(), 2u) << "one lock per child";
}

TEST_F(PlacementCours, AChildIsPositionedInsideItsPlacedFatherInTheFathersState) {
  const uint32_t pere = M.CreerCours({.Place = NonPlace, .Duree = 4, .Parente = TypeParenteCours::CoursPere});
  const uint32_t a = M.CreerCours({.Place = 0,
                                   .Duree = 1,
                                   .Parente = TypeParenteCours::CoursFils,
                                   .Pere = pere,
                                   .Ressources = {{G::Professeur, Prof}}});
  Placer(pere, 10, P::SemaineAB, 0, {O::cConserverVerrou});
  // The state is forced in the table because placing an unplaced course with cConserverVerrou
  // gives Pose, not Impose. The child then has a father's state to take that differs from the
  // usual one.
  M.Modifier(pere, [](TypeCours& c) { c.Etat = E::Impose; });
  S.Appels.clear();
  TypeResultatPlacement r;
  // The place given is inside the father: 10 + 2 = 12 in the week. The options are followed here
  // by the weeks and then the duration, the reverse of PlacerCours; the 0 again keeps the child's
  // duration.
  PoserCoursFils(Base(), a, 2, r, {O::cAutoriserFairePlaceVerrouilles}, W(1, 52), 0, P::SemaineAB);
  EXPECT_FALSE(PlacementRefuse(r));
  EXPECT_EQ(Cours(a).Place, 2u) << "the place is relative";
  EXPECT_EQ(Base().FCours->PlaceVraie(a), 12u);
  EXPECT_EQ(Cours(a).Etat, E::Impose) << "the father's state";
  EXPECT_EQ(Cours(a).DomaineCours, W(1, 52));
  EXPECT_TRUE(S.Lignes("Cours.Fractionner").empty()) << "a child is never split";
  EXPECT_EQ(S.Lignes("Cours.DeverrouillerTousCompactages").size(), 1u);
  EXPECT_EQ(S.Lignes("Marque"), (std::vector<std::string>{"Marque " + N(a) + " " + W(1, 52).ToString()}));
}

// --- making room -----------------------------------------------------------------------------------------

TEST_F(PlacementCours, ARedLockedBlockerStopsAnAutomaticPlacementAndIsRemovedInManualMode) {
  // The blocker holds the teacher shared by the Simple courses at the place aimed at, and its
  // Impose state is what makes it red-locked.
  const uint32_t genant = Simple(1, E::Impose, 4);
  const uint32_t k = Simple(1);
  const TypeCours avant = Cours(k);
  TypeResultatPlacement r = Placer(k, 4);
  EXPECT_TRUE(r.ConditionsBloquantes.Contient(TypeObstacleSuperposition::rasGenantsVerrouillesRouges));
  EXPECT_TRUE(Identiques(Cours(k), avant)) << "nothing changed";
  EXPECT_EQ(Cours(genant).Etat, E::Impose);
  EXPECT_TRUE(S.Lignes("CoursDirect").empty());
  EXPECT_TRUE(S.Lignes("Cours.Deposer").empty());
  // The refresh comes last even though the placement was refused, so callers find the
  // cancellations up to date in both outcomes.
  EXPECT_EQ(S.Appels.back(), "Substitut.MettreAJourAnnulationsPourFairePlace " + W(1, 52).ToString());

  S.Appels.clear();
  // Same course and same place: the option alone changes the outcome, and the locked blocker goes
  // back to the unplaced state.
  r = Placer(k, 4, P::SemaineAB, 0, {O::cAutoriserFairePlaceVerrouilles});
  EXPECT_FALSE(PlacementRefuse(r));
  EXPECT_EQ(S.Lignes("Cours.Deposer"),
            (std::vector<std::string>{"Cours.Deposer " + N(genant) + " " + W(1, 52).ToString() + " 1"}));
  EXPECT_EQ(Cours(genant).Etat, E::APoser);
  EXPECT_EQ(Cours(k).Etat, E::Pose);
  // Manual mode makes room before the split.
  const auto deposer = std::find(S.Appels.begin(), S.Appels.end(), S.Lignes("Cours.Deposer").front());
  const auto fractionner = std::find(S.Appels.begin(), S.Appels.end(), S.Lignes("Cours.Fractionner").front());
  EXPECT_LT(deposer, fractionner);
}

TEST_F(PlacementCours, AnUnchosenFortnightMakesNoRoom) {
  const uint32_t genant = Simple(1, E::Impose, 4);
  const uint32_t k = Simple(1);
  // The setting is that of the preceding test, with only the fortnight changed. As long as the
  // week is not chosen, the course is written at place 4 beside the locked blocker and neither is
  // disturbed.
  const TypeResultatPlacement r = Placer(k, 4, P::SemaineQ);
  EXPECT_EQ(r, TypeResultatPlacement()) << "no blocker looked for";
  EXPECT_EQ(Cours(k).Etat, E::Pose);
  EXPECT_EQ(Cours(genant).Etat, E::Impose);
  EXPECT_TRUE(S.Lignes("Cours.Deposer").empty());
}

TEST_F(PlacementCours, ASubstituteBlockerLosesItsWeeksOrTheCourseIsCancelledThere) {
  // The substitute holds the teacher at place 6 on weeks 5 to 8 only, while k is to be placed on
  // the whole year. This partial overlap lets the test tell the weeks asked for from the weeks in
  // conflict.
  const uint32_t substitut = M.CreerCours({.Etat = E::Pose,
                                           .Place = 6,
                                           .Semaines = W(5, 8),
                                           .Statut = TypeStatutCours::EnseignementRemplacement,
                                           .Ressources = {{G::Professeur, Prof}}});
  const uint32_t k = Simple(1);
  // The call that takes weeks from the substitute receives all the weeks of the placement, 1 to
  // 52, not just the four shared ones.
  Placer(k, 6, P::SemaineAB, 0, {O::cAutoriserFairePlaceVerrouilles});
  EXPECT_EQ(S.Lignes("Substitut.EnleverDomaineDeSubstitutNumero"),
            (std::vector<std::string>{"Substitut.EnleverDomaineDeSubstitutNumero " + N(substitut) + " " +
                                      W(1, 52).ToString() + " " + N(k)}));
  // Puts k back among the unplaced courses so that the second option can be tried at the same
  // place; the journal is then emptied to keep the two runs apart.
  Deposer(k);
  S.Appels.clear();
  // Keeping the arrangements reverses who gives way: the substitute stays, and k is cancelled on
  // the overlap alone, weeks 5 to 8, with the cause "to make room".
  Placer(k, 6, P::SemaineAB, 0, {O::cAutoriserFairePlaceVerrouilles, O::cConserverTousAmenagements});
  EXPECT_TRUE(S.Lignes("Substitut.EnleverDomaineDeSubstitutNumero").empty());
  EXPECT_EQ(S.Lignes("Substitut.AnnulerCours"),
            (std::vector<std::string>{"Substitut.AnnulerCours " + N(k) + " " + W(5, 8).ToString() + " " +
                                      N(static_cast<uint32_t>(TypeGenreCauseAnnulation::gcaPourFairePlace))}));
  EXPECT_TRUE(S.Lignes("Substitut.SupprimerAmenagements").empty()) << "the arrangements kept";
}

// --- refusals and exceptions -----------------------------------------------------------------------------

TEST_F(PlacementCours, ARefusedSplitLeavesTheCourseAndRollsBackTheRoomMade) {
  const uint32_t genant = Simple(1, E::Pose, 4);
  const uint32_t k = Simple(1);
  const TypeCours avant = Cours(k);
  // The double writes into the journal of the services, so transaction events and service calls
  // appear in one ordered list. No course table is given, so the rollback is only noted; this is
  // why the test checks the journal and not the blocker's state afterwards.
  BaseTransNotee trans{Base(), S.Appels};
  // The blocker is removed (applied), then the split refused.
  S.RefusFractionnement = TypeRefus{TypeCodeRefus::CODE_REFUS_FRACTIONNEMENT};
  // Manual mode is essential here: it makes room before the split, so there is already a removal
  // to roll back when the refusal arrives.
  const TypeResultatPlacement r = Placer(k, 4, P::SemaineAB, 0, {O::cAutoriserFairePlaceVerrouilles});
  EXPECT_TRUE(r.Refus.Contient(TypeCodeRefus::CODE_REFUS_FRACTIONNEMENT));
  EXPECT_TRUE(PlacementRefuse(r));
  EXPECT_TRUE(Identiques(Cours(k), avant));
  ASSERT_FALSE(S.Appels.empty());
  EXPECT_EQ(S.Appels.front(), "Transaction");
  EXPECT_TRUE(S.Contient("Cours.Deposer " + N(genant) + " " + W(1, 52).ToString() + " 1"));
  EXPECT_TRUE(S.Contient("Rollback"));
  EXPECT_FALSE(S.Contient("Commit"));
  EXPECT_TRUE(S.Lignes("CoursDirect").empty());
  // The refusal comes before the compaction lock is taken, hence neither a lock nor a course write
  // in the journal.
  EXPECT_TRUE(S.Lignes("Cours.VerrouillerTousCompactages").empty());
  EXPECT_EQ(S.Appels.back(), "Substitut.MettreAJourAnnulationsPourFairePlace " + W(1, 52).ToString());
}

TEST_F(PlacementCours, AnAutomaticPlacementThatCannotMakeRoomUndoesItsSplit) {
  // The course's calendar in two periods: placed on the first, it is split, a copy taking the second;
  // then the red-locked course at the place stops the automatic placement.
  const uint32_t calendrier = M.B.Calendrier(1), alternance = M.B.Alternance("A");
  M.B.Lien(alternance, calendrier, M.B.Periode("P1", W(1, 26)));
  M.B.Lien(alternance, calendrier, M.B.Periode("P2", W(27, 52)));
  const uint32_t genant = Simple(1, E::Impose, 4);
  const uint32_t k =
      M.CreerCours({.Place = NonPlace, .Ressources = {{G::Professeur, Prof}}, .Completer = [&](TypeCours& AC) {
                      AC.NumeroCalendrier = calendrier;
                      AC.DomaineCours = {};
                    }});
  const TypeCours avant = Cours(k);
  // Taken after the creations and before the placement, so a copy left behind by the split would
  // show as an extra number.
  const TCardinalDynArray coursAvant = Base().FCours->NumerosArticles();
  // The course table is passed this time, so a rollback really restores it and the test can
  // compare the courses themselves.
  BaseTransNotee trans{Base(), S.Appels, Base().FCours};
  // Weeks 1 to 26 are only part of the course's calendar, which forces a split. In automatic mode
  // the split precedes the search for room, so the blocker is met when the copy for weeks 27 to 52
  // already exists.
  const TypeResultatPlacement r = Placer(k, 4, P::SemaineAB, 0, {}, W(1, 26));
  EXPECT_TRUE(r.ConditionsBloquantes.Contient(TypeObstacleSuperposition::rasGenantsVerrouillesRouges));
  EXPECT_EQ(S.Lignes("Cours.Fractionner"),
            (std::vector<std::string>{"Cours.Fractionner " + N(k) + " " + W(1, 26).ToString()}));
  EXPECT_TRUE(Identiques(Cours(k), avant)) << "the split undone";
  EXPECT_EQ(Base().FCours->NumerosArticles(), coursAvant) << "the copy gone";
  EXPECT_FALSE(S.Contient("Commit"));
  EXPECT_EQ(Cours(genant).Etat, E::Impose);
  EXPECT_TRUE(S.Lignes("CoursDirect").empty());
}

TEST_F(PlacementCours, AnExceptionReleasesTheLockRefreshesTheCancellationsAndRestoresTheAutomaticMode) {
  const uint32_t k = Simple(1);
  // In both parts the starting mode is the opposite of the one the call asks for: false before an
  // automatic placement, true before a manual one. A mode left unrestored would therefore be seen.
  M.Jeu->SetEnModeAutomatique(false);
  {
    SCOPED_TRACE("the split raises");
    S.Reponse = TypeReponseDouble::Lever;
    EXPECT_THROW(Placer(k, 4), Exception);
    EXPECT_FALSE(M.Jeu->EnModeAutomatique());
    EXPECT_EQ(S.Appels.back(), "Substitut.MettreAJourAnnulationsPourFairePlace " + W(1, 52).ToString());
    // The exception comes from the split, before the lock, so there is nothing to release; the
    // second part covers the case where the lock is held.
    EXPECT_TRUE(S.Lignes("Cours.VerrouillerTousCompactages").empty());
  }
  S.Appels.clear();
  // The general answer goes back to applying the calls, so that the split succeeds; LeverEcriture
  // then makes the course write alone raise, once the lock is held.
  S.Reponse = TypeReponseDouble::Appliquer;
  M.Jeu->SetEnModeAutomatique(true);
  {
    SCOPED_TRACE("the write raises inside the lock");
    S.LeverEcriture = true;
    EXPECT_THROW(Placer(k, 4, P::SemaineAB, 0, {O::cAutoriserFairePlaceVerrouilles}), Exception);
    EXPECT_TRUE(M.Jeu->EnModeAutomatique());
    // Only the end of the journal matters: the failed write, the release of the lock, then the
    // refresh. The order shows that the lock is released before the cancellations are brought up
    // to date.
    const std::vector<std::string> fin(S.Appels.end() - 3, S.Appels.end());
    EXPECT_EQ(fin, (std::vector<std::string>{"CoursDirect.DoModifierCours " + N(k) + " levée",
                                             "Cours.DeverrouillerCompactage " + N(k),
                                             "Substitut.MettreAJourAnnulationsPourFairePlace " + W(1, 52).ToString()}));
  }
}

// --- follow-ups ------------------------------------------------------------------------------------------

TEST_F(PlacementCours, TheFailedCoursesOfTheSameResourcesHaveTheirFailureReset) {
  const uint32_t echec = M.CreerCours({.Etat = E::EnEchec, .Ressources = {{G::Professeur, Prof}}});
  // A definite reason is stored first, so the return to Indetermine is a real change and not the
  // value the course already had.
  M.Modifier(echec, [](TypeCours& c) { c.RaisonEchec = TypeRaisonEchec::PasDePlace; });
  // This course has another teacher and must not appear among the ModifierEchec lines: the reset
  // follows the resources shared with the placed course.
  const uint32_t autre = M.CreerCours({.Etat = E::EnEchec, .Ressources = {{G::Professeur, M.B.Professeur()}}});
  const uint32_t k = Simple(1);
  Placer(k, 2);
  EXPECT_EQ(S.Lignes("Cours.ModifierEchec"),
            (std::vector<std::string>{"Cours.ModifierEchec " + N(echec) + " " +
                                      N(static_cast<uint32_t>(TypeRaisonEchec::Indetermine))}));
  EXPECT_EQ(Cours(echec).RaisonEchec, TypeRaisonEchec::Indetermine);
  (void)autre;
}

// --- violations ------------------------------------------------------------------------------------------

// A class whose subjects A and B may not meet on one day, the course set holding the subject rules, relaxed
// values over the base's relaxation set and the violation manager in the engine state, with the violation
// service's double beside the course services'.
class PlacementCoursViolations : public ::testing::Test {
 protected:
  PlacementCoursViolations() {
    // The extension dictionary is shared by the whole process, so the destructor must withdraw
    // this entry; otherwise it would outlive the Mode object it points to.
    TSingletonDictionnaireExtensions::AjouterExtension(IModeCommitApplication::IID,
                                                       static_cast<IModeCommitApplication*>(Mode.get()));
    DeclarerClassesViolation();
    B.AnneeComplete();
    B.AlternerSemaines();
    CalculerSemainesJumelles(*B);
    // Grille must be filled before the constraint context and the relaxed values are built from
    // it.
    B->FParametresGrille->ExtractInfosBase(Grille);
    TFabriquesObjetsMoteur fabriques{};
    // Just the two diagnostic slots get a factory. The set, the values and the manager are built
    // below and put in place by Echanger.
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsCourants)] = FabriquerDiagnosticsMoteur;
    fabriques[static_cast<size_t>(TypeObjetMoteur::DiagnosticsAssouplis)] = FabriquerDiagnosticsMoteur;
    EtatMoteur(*B).Construire(*B, fabriques);
    TypeDiagnostics matieres;
    // Both ends of the range are included, and the loop relies on the subject diagnostics having
    // consecutive numbers in the enumeration.
    for (auto i = static_cast<size_t>(TypeDiagnostic::DiagMatieresIncompatiblesJournee);
         i <= static_cast<size_t>(TypeDiagnostic::DiagMatieresIncompatiblesDeuxJours); ++i)
      matieres.Inclure(static_cast<TypeDiagnostic>(i));
    Jeu.reset(
        Creer<TJeuDeContraintesCours>(*B, Creer<TContexteContraintesCours>(*B, Grille), TypeDiagnostics(), false));
    Jeu->SetFabriqueEvaluationMeilleurePlace({});
    Jeu->AjouterContraintes(3, {Creer<TContraintesMatieres>(&*B, matieres, TypeDiagnostic::DiagAucun, nullptr)});
    Assouplissements.reset(ConstruireJeuDAssouplissements(*B));
    R = std::make_unique<TValeursPlacesAssouplies>(Grille, EtatMoteur(*B).Reserves(), Assouplissements.get(), &*B);
    Gestion.reset(Creer<TGestionViolations>(*B, Jeu.get()));
    Echanger();
    Violations->Enregistrer(&*B);
    // Registered before the proxy of IServiceViolation is set, so that the violation double has
    // the last word for that interface whatever this registration installs.
    Services.Enregistrer(&*B);
    // The manager writes through the violation double.
    B->ListeProxies()->SetProxy(
        IServiceViolation::IID,
        NouveauProxy(IServiceViolation::IID, static_cast<IServiceViolation*>(Violations.get())));
    B->FParametresCalculateur->SetViolationsActives(true);
    Classe = B.Classe();
    for (uint32_t* m : {&A, &Bm})
      *m = B.Article(B->FMatiere, [&](TypeMatiere& AMatiere) { AMatiere.Code = "M" + std::to_string(B.FIdent); });
    // The order of the two subjects matters: A is the first subject, and the test relies on the
    // violation being found from the course of A, not from that of Bm.
    B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
      r.NumeroClasse = Classe;
      r.NumeroMatiere1 = A;
      r.NumeroMatiere2 = Bm;
      r.Incompatibilite = TypeIncompatibiliteMatiereClasse::MemeJournee;
    });
  }
  // The engine state gets its former objects back before the members are destroyed, so it does not
  // keep pointers to the freed set, values or manager.
  ~PlacementCoursViolations() override {
    Echanger();
    TSingletonDictionnaireExtensions::SupprimerExtension(IModeCommitApplication::IID);
  }
  // The set, the values and the manager put in the engine state, then what it held put back.
  void Echanger() {
    TEtatMoteur& etat = EtatMoteur(*B);
    const TypeObjetMoteur slots[3] = {TypeObjetMoteur::JeuDeContraintesCoursCourant,
                                      TypeObjetMoteur::ValeursPlacesCourantes,
                                      TypeObjetMoteur::GestionViolationsCourante};
    TObject* nouveaux[3] = {Jeu.get(), R.get(), Gestion.get()};
    // The argument is read before the result is stored, so one array serves both directions: on
    // the second call the former object goes in, and the fixture's own pointer replaces it in
    // Precedents. Ownership stays with the fixture members.
    for (int i = 0; i < 3; ++i) Precedents[i] = etat.EchangerObjet(slots[i], Installes ? Precedents[i] : nouveaux[i]);
    Installes = !Installes;
  }
  // A course of the class and the subject on weeks 1 and 2, unplaced.
  uint32_t Cours(uint32_t AMatiere) {
    TypeCours k = B.NouveauCours();
    k.StatutCours = TypeStatutCours::EnseignementNormal;
    k.Etat = E::APoser;
    k.Place = Grille.PlacesParSemaine;
    k.Duree = 1;
    k.DomainePotentiel = W(1, 2);
    k.Periode = P::SemaineAB;
    k.NumeroMatiere = AMatiere;
    // The number is known only once the course exists, so it is created first, read back, then
    // rewritten with itself as father. Reading it back keeps whatever the creation stored.
    const uint32_t n = B.CreerCours(k);
    k = B->FCours->Get(n);
    k.NumeroCoursPere = n;
    B->FCours->ModifierArticle(n, k);
    // The rule is attached to a class, so without this relation on weeks 1 and 2 the two courses
    // would have nothing linking them to it.
    B.Relation(n, G::Classe, Classe, W(1, 2));
    return n;
  }
  // Places in manual mode, on weeks 1 and 2, the only weeks the courses created here may use.
  TypeResultatPlacement Placer(uint32_t ACours, uint32_t APlace) {
    TypeResultatPlacement r;
    PlacerCours(*B, ACours, APlace, r, {O::cAutoriserFairePlaceVerrouilles}, 0, W(1, 2), P::SemaineAB);
    return r;
  }

  // Declared first, hence destroyed last, after the objects built under this commit mode.
  IPtr<TModeCommitApplication> Mode{Creer<TModeCommitApplication>()};
  TBaseZyvEssai B;
  TBaseZyvCouranteEssai Courante{B};
  TypeInfoGrilleCalcul Grille{};
  // The order of these members counts, since destruction runs in reverse: the manager goes before
  // the constraint set it was given, the values before the relaxations they point to, and all of
  // them before the base.
  UniqueObjet<TJeuDeContraintesCours> Jeu;
  UniqueObjet<TJeuDAssouplissements> Assouplissements;
  std::unique_ptr<TValeursPlacesAssouplies> R;
  UniqueObjet<TGestionViolations> Gestion;
  UniqueObjet<TServiceViolationEssai> Violations{Creer<TServiceViolationEssai>()};
  TServicesPlacementEssai Services;
  TObject* Precedents[3] = {};
  bool Installes = false;
  uint32_t Classe = 0, A = 0, Bm = 0;
};

TEST_F(PlacementCoursViolations, APlacementRecordsTheCoursesViolationsAndARemovalWithdrawsThem) {
  const uint32_t b = Cours(Bm), a = Cours(A);
  // Bm is placed first while A is still unplaced, so no pair exists yet. Places 2 and 5 belong to
  // one day and place 12 to another, which the three placements use in turn.
  EXPECT_FALSE(PlacementRefuse(Placer(b, 5)));
  EXPECT_TRUE(B->FViolation->NumerosArticles().empty()) << "the rule is read from the course of its first subject";
  EXPECT_FALSE(PlacementRefuse(Placer(a, 2)));
  ASSERT_EQ(B->FViolation->NumerosArticles().size(), 1u) << "A and B on the same day";
  // One violation, two relations: it is linked to both courses of the pair, though only the
  // placement of A brought it out.
  EXPECT_EQ(B->FRelationViolationCours->NumerosArticles().size(), 2u);
  // An empty text means the manager found its own records consistent. The check is repeated at the
  // end, after the withdrawal and a new placement.
  EXPECT_EQ(Gestion->VerifierInvariants(), "");
  TypeRefus refus;
  // The weeks given go well beyond the two of the course; the violation and both of its relations
  // must disappear, although the course of Bm stays placed.
  DeposerCours(*B, a, W(1, 52), refus, false, false, false);
  EXPECT_TRUE(refus.EstVide());
  EXPECT_TRUE(B->FViolation->NumerosArticles().empty());
  EXPECT_TRUE(B->FRelationViolationCours->NumerosArticles().empty());
  EXPECT_FALSE(PlacementRefuse(Placer(a, 12)));
  EXPECT_TRUE(B->FViolation->NumerosArticles().empty()) << "another day";
  EXPECT_EQ(Gestion->VerifierInvariants(), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
