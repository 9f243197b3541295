// The course placement service over the real engine on a small base (Monday to Friday, odd weeks A, even
// weeks B, the whole year one calendar period), the course interface and the writer's interface being the
// engine's recording doubles (engine/placement/support/services_placement_essai.h) that apply their
// writes: the argument errors of a placement and of a child's, what is answered without placing (weeks
// out of the potential ones, a duration too short, weeks without any of the fortnight), a placement by
// the engine; the refusals of a removal one row per code, a father of A weeks whose split is refused
// taken off its whole weeks; the change of potential weeks (weeks added and removed refused before
// anything, all removed deletes, an overlap counted and the course untouched, the course placed back on
// its new weeks); the violations refused without a manager.
#include "services/courses/service_placement_cours_direct.h"
#include "model/params/support/services_non_attendus_modele.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/support/octets.h"
#include "engine/domain/codes_refus.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/support/jeu_contraintes_essai.h"
#include "engine/placement/support/services_placement_essai.h"
#include "kernel/base_xi.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"
#include "net/services/droits_services.h"
#include "net/services/interfaces_declarees.h"
#include "services/timetable/support/absences_cours_essai.h"
#include "services/timetable/support/declarations_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using C = TypeCodeRefus;
using E = TypeEtatCours;
using G = TypeGenreRessource;
using OD = TypeOptionDeposeCours;
using P = TypeGenrePeriode;
using R = TypeObstacleSuperposition;

// Both ends count: W(1, 20) is twenty weeks, and W(2, 2) is week 2 alone.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
// The weeks of kind A between two bounds, since the fixture's base alternates with odd weeks as A.
// Impaires(1, 20) gives 1, 3, 5 up to 19: ten weeks, none of kind B.
TypeDomaine Impaires(int ADebut, int AFin) {
  TypeDomaine d;
  for (int w = ADebut; w <= AFin; ++w)
    if (w % 2 == 1) d.Inclure(w);
  return d;
}
// The service takes its weeks as a TypeDomaineHebdomadaire while the records hold a TypeDomaine,
// so the tests convert at each call and compare records without converting.
TypeDomaineHebdomadaire Hebdo(const TypeDomaine& ADomaine) { return ADomaine.EnDomaineHebdomadaire(); }
// What "untouched" means in these tests: no differing field in the table's own comparison, and the
// same failure reason, which is compared on its own so that a refused call that left a reason
// behind would show.
bool Identiques(const TypeCours& A, const TypeCours& B) {
  return TXiCours::ChampsDifferentsEntreCours(A, B).EstVide() && A.RaisonEchec == B.RaisonEchec;
}

// The engine's doubles with what a change of potential weeks asks of the course interface: a course
// deleted, a relation's weeks set, a course locked again, each noted and applied.
class TServicesDomaineEssai : public TServicesPlacementEssai {
  NV_CLASSE(TServicesDomaineEssai, TServicesPlacementEssai)
 public:
  // Keeps a second pointer to the base, because the overrides below write their changes through
  // FBaseCours. It must run before any of them is called, as the pointer is null until then.
  void Enregistrer(TBaseXiZYV* ABase) {
    FBaseCours = ABase;
    TServicesPlacementEssai::Enregistrer(ABase);
  }
  // The number of splits still to refuse with CODE_REFUS_FRACTIONNEMENT, nothing split.
  int FractionnementsARefuser = 0;
  // Refuses as many splits as FractionnementsARefuser says, then hands the next ones to the parent
  // double, which splits. With 1, the first call answers the refusal and the second really splits.
  // A refused call is still noted, its line ending in "refusé", so a test can tell it from a split
  // that was made.
  TypeRefus Fractionner(uint32_t ACours, TypeDomaine ADomaine, uint32_t& ANumeroCree) override {
    // Zeroed first, so that a refused split hands back no course number.
    ANumeroCree = 0;
    if (FractionnementsARefuser > 0) {
      // The count is used up by the refusal itself: a test that wants another one must set it
      // again before its next call.
      --FractionnementsARefuser;
      Appels.push_back("Cours.Fractionner " + std::to_string(ACours) + " " + ADomaine.ToString() + " refusé");
      return TypeRefus{TypeCodeRefus::CODE_REFUS_FRACTIONNEMENT};
    }
    return TServicesPlacementEssai::Fractionner(ACours, ADomaine, ANumeroCree);
  }
  // Deletes for real, whatever the options, and has no refusal to give; the tests then look for
  // the course in the base.
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours) override {
    Appels.push_back("Cours.Supprimer " + std::to_string(ACours));
    // The relations go before the course, so that none is left naming a course number that no
    // longer exists.
    for (uint32_t r : FBaseCours->FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours))
      FBaseCours->FRelationCoursRessource->DetruireCS(r);
    FBaseCours->FCours->DetruireCS(ACours);
    return {};
  }
  // Writes the weeks exactly as received, with no widening to a period and no check, so that a
  // test reads in the relation what the service asked for and not what the double made of it.
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, TypeDomaine ADomaine, TypeOptionsModifRessource,
                                             const TCardinalDynArray&) override {
    Appels.push_back("Cours.SetDomaineRelationCoursRessource " + std::to_string(ARelation) + " " + ADomaine.ToString());
    TypeRelationCoursRessource r = FBaseCours->FRelationCoursRessource->Get(ARelation);
    r.DomaineRelation = ADomaine;
    FBaseCours->FRelationCoursRessource->ModifierCS(ARelation, r);
    return {};
  }
  // The kind of lock received is not read: the course ends as Impose in all cases. Its other
  // fields are written back as they were read.
  TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou) override {
    Appels.push_back("Cours.ModifierVerrou " + std::to_string(ACours));
    TypeCours c = FBaseCours->FCours->Get(ACours);
    c.Etat = E::Impose;
    FBaseCours->FCours->ModifierCS(ACours, c);
    return {};
  }

 private:
  // Not owned; it points to the base held by the fixture's M, which outlives this double.
  TBaseXiZYV* FBaseCours = nullptr;
};

// The tags of the courses, which the writer keeps on the weeks a course takes: no course has any.
class TEtiquettesEssai : public TObjetInterfacable, public virtual TNonAttendu<IServiceRelationCoursEtiquette> {
  NV_CLASSE(TEtiquettesEssai, TObjetInterfacable)
 public:
  TEtiquettesEssai() : TObjetInterfacable(false) {}
  // An empty body is enough: the writer may call it while it places a course, and there is no tag
  // whose weeks could change.
  void AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(uint32_t, TypeDomaine, TypeDomaine) override {}

 protected:
  // Answers for the tag interface first and leaves other identifiers to the parent; the second
  // lookup runs only when the first finds nothing.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IServiceRelationCoursEtiquette>(this, iid, obj) ||
           TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

// Builds the base, plugs the constraint set and the doubles into it, then creates the service
// under test, which the tests reach only through the proxy list, as a real caller would. M owns
// the base and the constraint set; the engine state and the proxy list only refer to objects of
// the fixture, hence the destructor that unplugs them.
class PlacementDirect : public ::testing::Test {
 protected:
  PlacementDirect() : M(true) {
    M.B.AnneeComplete();
    M.B.AlternerSemaines();
    // Makes the constraint set that the next line plugs into the engine state, so the two lines
    // cannot be swapped: M.Jeu would not be this set yet.
    M.NouveauJeu({});
    // The engine state receives a bare pointer, and M keeps the ownership.
    Etat().EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, M.Jeu.get());
    S.Enregistrer(&Base());
    Base().ListeProxies()->SetProxy(
        IServiceRelationCoursEtiquette::IID,
        NouveauProxy(IServiceRelationCoursEtiquette::IID, static_cast<IServiceRelationCoursEtiquette*>(&Etiquettes)));
    // The created service is not kept in a member; it is found again through its interface in the
    // base's proxy list.
    Creer<TServicePlacementCoursDirect>(Base().ListeProxies(), nullptr, static_cast<TBaseXi*>(&Base()));
    // Places are numbered from 0, so the number of places in a week is the first value past the
    // grid. It serves as the place of a course that is not placed.
    NonPlace = Base().FParametresGrille->PlacesParSemaine();
    Prof = M.B.Professeur();
    Matiere = M.B.Article(Base().FMatiere, [](TypeMatiere& m) { m.Code = "MATH"; });
    Ponderation = M.B.Article(Base().FPonderation, [](TypePonderation&) {});
    // The alternation of empty origin, also declared as the standard one of that origin just
    // below. The courses of the tests all carry its number.
    Alternance = M.B.Article(Base().FAlternance,
                             [](TypeAlternance& a) { a.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide; });
    Base().FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, Alternance);
    Modalite = M.B.Article(Base().FModalite, [](TypeModalite&) {});
  }
  // The members are destroyed after this body, so the proxies and the constraint set are withdrawn
  // here, while the objects behind them are still alive. Without it the base would keep pointers
  // to a service, a tag double and a constraint set that are gone.
  ~PlacementDirect() override {
    Base().ListeProxies()->SetProxy(IServicePlacementCoursDirect::IID, nullptr);
    Base().ListeProxies()->SetProxy(IServiceRelationCoursEtiquette::IID, nullptr);
    Etat().EchangerObjet(TypeObjetMoteur::JeuDeContraintesCoursCourant, nullptr);
  }
  TEtatMoteur& Etat() { return EtatMoteur(*M.B); }
  TBaseXiZYV& Base() { return *M.B; }
  TypeCours Cours(uint32_t ANumero) { return Base().FCours->Get(ANumero); }
  // Looked up at each call rather than stored, so each test also goes through the registration
  // made by the constructor.
  IPtr<IServicePlacementCoursDirect> Service() {
    return ServiceDeListe<IServicePlacementCoursDirect>(Base().ListeProxies());
  }

  // A course of the test, with the references every course needs.
  uint32_t Nouveau(TypeCoursEssai ACours) {
    // The caller's function is copied out before ACours.Completer is replaced. The new lambda
    // holds that copy; if it called ACours.Completer instead, it would call itself without end.
    const std::function<void(TypeCours&)> completer = ACours.Completer;
    ACours.Completer = [&, completer](TypeCours& k) {
      // The four references are filled before the caller's function runs, so a test can still
      // replace any of them in its own Completer.
      k.NumeroMatiere = Matiere;
      k.NumeroPonderation = Ponderation;
      k.NumeroAlternance = Alternance;
      k.NumeroModalite = Modalite;
      // A test may give no function, and calling an empty std::function throws.
      if (completer) completer(k);
    };
    return M.CreerCours(ACours);
  }
  // The ordinary course of these tests: no parent, and always the same teacher. Two of them at the
  // same place on common weeks therefore block each other, which the overlap tests rely on. APlace
  // counts only for a placed state: Simple(1, E::APoser, 7) would still be off the grid.
  uint32_t Simple(uint32_t ADuree = 1, E AEtat = E::APoser, uint32_t APlace = 0, P APeriode = P::SemaineAB,
                  TypeDomaine ASemaines = W(1, 52)) {
    return Nouveau({.Etat = AEtat,
                    .Place = AEtat == E::APoser ? NonPlace : APlace,
                    .Duree = ADuree,
                    .Semaines = ASemaines,
                    .Periode = APeriode,
                    .Ressources = {{G::Professeur, Prof}},
                    .Completer = [&](TypeCours& k) {
                      // DomaineCours holds the weeks on which a course is placed, apart from its
                      // potential weeks. It must be empty for a course to place, otherwise the
                      // record would claim weeks without a place.
                      if (!EstPlace(AEtat)) k.DomaineCours = TypeDomaine();
                    }});
  }
  // A duration of 0 keeps the course's own: a course of two places placed this way still lasts
  // two. The weeks are asked for, not imposed, since a course is only placed on those that are
  // also potential ones.
  TypeObstaclesSuperposition Placer(uint32_t ACours, uint32_t APlace, P APeriode = P::SemaineAB, uint32_t ADuree = 0,
                                    TypeDomaine ADomaine = W(1, 52)) {
    // The list is an output shared by the calls of a test, so it is emptied first; a blocker found
    // by an earlier placement would otherwise be taken for one of this call.
    Cousins.clear();
    return Service()->Placer(ACours, APlace, APeriode, ADuree, Hebdo(ADomaine), {}, Cousins);
  }

  // Declared before the doubles, hence destroyed after them: S keeps a pointer to the base that M
  // holds.
  TJeuContraintesEssai M;
  TServicesDomaineEssai S;
  TEtiquettesEssai Etiquettes;
  uint32_t NonPlace = 0;
  uint32_t Prof = 0;
  uint32_t Matiere = 0, Ponderation = 0, Alternance = 0, Modalite = 0;
  TCardinalDynArray Cousins;
};

// An empty set is the answer of a successful placement, so the expected obstacles are built as a
// set and compared whole: an obstacle too many fails as surely as a missing one.
TypeObstaclesSuperposition Obstacles(std::initializer_list<R> AObstacles) {
  TypeObstaclesSuperposition o;
  for (R r : AObstacles) o.Inclure(r);
  return o;
}

// --- Placer, PoserFils ------------------------------------------------------------------------------------------

TEST_F(PlacementDirect, APlacementPutsTheCourseAtItsPlaceOnItsWeeksThroughTheEngine) {
  // Two places long and off the grid, with no other course in the base, so nothing can stand in
  // its way.
  const uint32_t k = Simple(2);
  EXPECT_EQ(Placer(k, 3), TypeObstaclesSuperposition());
  EXPECT_TRUE(Cousins.empty());
  const TypeCours c = Cours(k);
  EXPECT_EQ(c.Etat, E::Pose);
  EXPECT_EQ(c.Place, 3u);
  EXPECT_EQ(c.Duree, 2u);
  // The record is written once, and through the writer's interface; a direct write to the table
  // would leave this line missing.
  EXPECT_EQ(S.Lignes("CoursDirect.DoModifierCours").size(), 1u);
}

// These are caller's mistakes, thrown with a message rather than answered as obstacles. Each row
// breaks one rule only, so the message tells which check fired.
TEST_F(PlacementDirect, TheArgumentsOfAPlacementAreCheckedBeforeAnythingChanges) {
  const uint32_t pere = Simple(3, E::APoser, 0, P::SemaineAB);
  const uint32_t fils = Nouveau({.Place = 0, .Parente = TypeParenteCours::CoursFils, .Pere = pere});
  const uint32_t place = Simple(1, E::Pose, 4);
  // Off the grid, so that the row using it fails for its fortnight alone: place 2 is a real place.
  const uint32_t libre = Simple();
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    uint32_t Place;
    P Periode;
    const char* Message;
  };
  const uint32_t nonPlace = NonPlace;
  for (const Cas& c : {Cas{"a child", fils, 2, P::SemaineAB, MsgPlacerFils},
                       Cas{"the no-place on a placed course", place, nonPlace, P::SemaineAB, MsgPlacerPourDeposer},
                       Cas{"a real place in the fortnight Q", libre, 2, P::SemaineQ, MsgPlacementSemaineQ}}) {
    SCOPED_TRACE(c.Nom);
    // Taken again for each row, as the rows use different courses.
    const TypeCours avant = Cours(c.Cours);
    EXPECT_EQ(MessageErreur([&] { Placer(c.Cours, c.Place, c.Periode); }), c.Message);
    EXPECT_TRUE(Identiques(Cours(c.Cours), avant));
  }
  // Checked once for all rows: none of the three calls reached the doubles, so the arguments are
  // judged before the engine or the writer is asked for anything.
  EXPECT_TRUE(S.Appels.empty());
}

// Requests that are valid but cannot lead to a placement: the answer is an obstacle and not an
// exception, and no write follows.
TEST_F(PlacementDirect, WhatIsAnsweredWithoutPlacingLeavesTheCourseAsItWas) {
  const uint32_t k = Simple(3, E::APoser, 0, P::SemaineAB, W(1, 20));
  // Weeks 2 and 4 only, both even. Asked for week A, the course keeps the odd weeks of 1 to 52
  // that are also its own, which are none.
  const uint32_t b = Simple(1, E::APoser, 0, P::SemaineAB, W(2, 2) + W(4, 4));
  // A father of three places whose child ends at its third place.
  const uint32_t pere = Nouveau({.Place = NonPlace,
                                 .Duree = 3,
                                 .Semaines = W(1, 20),
                                 .Parente = TypeParenteCours::CoursPere,
                                 .Completer = [](TypeCours& c) { c.DomaineCours = TypeDomaine(); }});
  // A child's place is counted from the start of its father. From place 1 over two places it fills
  // 1 and 2, so the father cannot last less than 1 + 2 = 3.
  Nouveau({.Place = 1, .Duree = 2, .Semaines = W(1, 20), .Parente = TypeParenteCours::CoursFils, .Pere = pere});
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    P Periode;
    uint32_t Duree;
    TypeDomaine Semaines;
    TypeObstaclesSuperposition Attendu;
  };
  // First row: 30 to 40 has no week in common with the potential 1 to 20. Second row: a father cut
  // to two places would no longer hold its child, which needs three, so the siblings are the
  // obstacle.
  for (const Cas& c :
       {Cas{"weeks outside the potential ones", k, P::SemaineAB, 0, W(30, 40), Obstacles({R::rasDomaineCoursVide})},
        Cas{"a duration shorter than the father's and its minimal one", pere, P::SemaineAB, 2, W(1, 20),
            Obstacles({R::rasGenantsFreres})},
        Cas{"week A on a course of B weeks only", b, P::SemaineA, 0, W(1, 52), Obstacles({R::rasDomaineCoursVide})}}) {
    SCOPED_TRACE(c.Nom);
    const TypeCours avant = Cours(c.Cours);
    EXPECT_EQ(Placer(c.Cours, 2, c.Periode, c.Duree, c.Semaines), c.Attendu);
    EXPECT_TRUE(Identiques(Cours(c.Cours), avant));
  }
  EXPECT_TRUE(S.Appels.empty());
  // A shorter duration that still holds the children is placed.
  EXPECT_EQ(Placer(k, 2, P::SemaineAB, 1, W(1, 20)), TypeObstaclesSuperposition());
  // A duration other than 0 is written to the record: the course of three places now lasts one.
  EXPECT_EQ(Cours(k).Duree, 1u);
}

// A placement that would place nothing is never a success: the no-place value, or any place beyond the
// grid, on a course off the grid answers that it is off the grid, and the course is left as it was.
TEST_F(PlacementDirect, APlaceOffTheGridOnAnUnplacedCourseIsAnsweredOffTheGrid) {
  const uint32_t k = Simple();
  const TypeCours avant = Cours(k);
  // The limit itself, the value after it, and the largest 32-bit number. The last matters because
  // adding a duration of 1 to it wraps to 0, and an end computed that way would seem to fall
  // inside the grid.
  for (uint32_t place : {NonPlace, NonPlace + 1, 0xFFFFFFFFu}) {
    SCOPED_TRACE(place);
    EXPECT_EQ(Placer(k, place), Obstacles({R::rasHorsGrille}));
    EXPECT_TRUE(Identiques(Cours(k), avant));
  }
  // None of the three places led to a write, nor even to a question put to the doubles.
  EXPECT_TRUE(S.Appels.empty());
}

// PoserFils moves a child inside its father. Place, duration and weeks are all judged against the
// father's: 3 places and weeks 1 to 30 here.
TEST_F(PlacementDirect, AChildIsPutInItsFatherWithinItsDurationAndWeeks) {
  const uint32_t pere = Nouveau({.Etat = E::Pose,
                                 .Place = 8,
                                 .Duree = 3,
                                 .Semaines = W(1, 30),
                                 .Parente = TypeParenteCours::CoursPere,
                                 .Ressources = {{G::Professeur, Prof}}});
  const uint32_t fils = Nouveau({.Etat = E::Pose,
                                 .Place = 0,
                                 .Duree = 1,
                                 .Semaines = W(1, 30),
                                 .Parente = TypeParenteCours::CoursFils,
                                 .Pere = pere});
  TCardinalDynArray cousins;
  // The father's own number is given in place of a child's, which is an argument error.
  EXPECT_EQ(MessageErreur([&] { Service()->PoserFils(pere, 0, P::SemaineAB, 1, Hebdo(W(1, 30)), {}, cousins); }),
            MsgPoserFilsNonFils);
  // 2 + 2 = 4 is more than the father's 3 places.
  EXPECT_EQ(MessageErreur([&] { Service()->PoserFils(fils, 2, P::SemaineAB, 2, Hebdo(W(1, 30)), {}, cousins); }),
            MsgFilsDepassePere);
  // Place and duration fit this time, but weeks 31 to 40 lie outside the father's 1 to 30.
  EXPECT_EQ(MessageErreur([&] { Service()->PoserFils(fils, 1, P::SemaineAB, 1, Hebdo(W(1, 40)), {}, cousins); }),
            MsgFilsHorsDomainePere);
  EXPECT_EQ(Service()->PoserFils(fils, 1, P::SemaineAB, 1, Hebdo(TypeDomaine()), {}, cousins),
            Obstacles({R::rasDomaineCoursVide}))
      << "no week: nothing placed";
  // After three errors and one empty answer the child is still where it was created.
  EXPECT_EQ(Cours(fils).Place, 0u);
  EXPECT_TRUE(S.Appels.empty());
  // 2 + 1 = 3 ends exactly with the father, and this limit is allowed.
  EXPECT_EQ(Service()->PoserFils(fils, 2, P::SemaineAB, 1, Hebdo(W(1, 30)), {}, cousins), TypeObstaclesSuperposition());
  // The place is stored relative to the father: 2, not the 10 it comes to on the grid for a father
  // placed at 8.
  EXPECT_EQ(Cours(fils).Place, 2u);
}

// --- Deposer ---------------------------------------------------------------------------------------------------

TEST_F(PlacementDirect, EachRefusalOfARemovalIsCountedUnderItsCodeAndTheOthersAreTakenOff) {
  // The placed courses share a teacher and so stand at different places: 8 to 9, 16, 20 and 24.
  const uint32_t pere = Simple(2, E::Pose, 8);
  const uint32_t fils = Nouveau({.Etat = E::Pose, .Parente = TypeParenteCours::CoursFils, .Pere = pere});
  const uint32_t impose = Simple(1, E::Impose, 16);
  // Placed on weeks 30 to 40 only, so a removal asked on weeks 1 to 20 has nothing to take off.
  const uint32_t ailleurs = Simple(1, E::Pose, 20, P::SemaineAB, W(30, 40));
  const uint32_t pose = Simple(1, E::Pose, 24);
  struct Cas {
    const char* Nom;
    uint32_t Cours;
    TypeRefusMultiple Attendu;
  };
  // Each row removes one course, to see its code alone. A course with no placed week among those
  // asked is not a refusal: the answer is empty.
  for (const Cas& c :
       {Cas{"absent", 999, {{C::CODE_REFUS_COURS_INEXISTANT, 1}}},
        Cas{"a child", fils, {{C::CODE_REFUS_COURS_FILS, 1}}},
        Cas{"imposed", impose, {{C::CODE_REFUS_COURS_VERROUILLE, 1}}}, Cas{"not placed on the weeks", ailleurs, {}}}) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Service()->Deposer({c.Cours}, Hebdo(W(1, 20)), {}), c.Attendu);
  }
  EXPECT_EQ(Cours(impose).Etat, E::Impose);
  // Still placed on all of its weeks.
  EXPECT_EQ(Cours(ailleurs).DomaineCours, W(30, 40));
  // One number that does not exist does not stop the others: 999 is counted and the other course
  // is taken off.
  EXPECT_EQ(Service()->Deposer({pose, 999}, Hebdo(W(1, 52)), {}),
            (TypeRefusMultiple{{C::CODE_REFUS_COURS_INEXISTANT, 1}}));
  EXPECT_EQ(Cours(pose).Etat, E::APoser);
  // Taken off all its weeks, the course has no placed week left and goes back to the courses to
  // place.
  EXPECT_TRUE(Cours(pose).DomaineCours.EstVide());
  // Nothing for an empty list or no week.
  EXPECT_TRUE(Service()->Deposer({}, Hebdo(W(1, 52)), {}).empty());
  // Without a week, the list is not even looked at: 999 is not counted as missing, though it was
  // above.
  EXPECT_TRUE(Service()->Deposer({999}, Hebdo(TypeDomaine()), {}).empty());
}

TEST_F(PlacementDirect, AFatherOfAWeeksWhoseSplitIsRefusedIsTakenOffItsWholeWeeksWhenAsked) {
  // Placed on the whole year. Taking it off ten odd weeks would leave it on the 42 others, so it
  // has to be split, and the double refuses that.
  const uint32_t pere = Nouveau({.Etat = E::Pose,
                                 .Place = 8,
                                 .Duree = 2,
                                 .Semaines = W(1, 52),
                                 .Parente = TypeParenteCours::CoursPere,
                                 .Ressources = {{G::Professeur, Prof}}});
  S.FractionnementsARefuser = 1;
  // Without the option the split's refusal is counted and the father stays.
  EXPECT_EQ(Service()->Deposer({pere}, Hebdo(Impaires(1, 20)), {}),
            (TypeRefusMultiple{{C::CODE_REFUS_FRACTIONNEMENT, 1}}));
  // The refusal leaves the father whole: still placed, with nothing taken off the weeks asked for.
  EXPECT_EQ(Cours(pere).Etat, E::Pose);
  // With it, the father is taken off its whole potential weeks instead.
  S.FractionnementsARefuser = 1;
  // The same request with the option. Since only weeks of kind A are asked for, the removal is
  // extended to the father's whole weeks, which leaves no remainder to split off and gives no
  // refusal.
  EXPECT_TRUE(
      Service()
          ->Deposer({pere}, Hebdo(Impaires(1, 20)), TypeOptionsDeposeCours{OD::cEtendreDeposeQuinzaineNonPlacee})
          .empty());
  EXPECT_EQ(Cours(pere).Etat, E::APoser);
  // Weeks of both kinds are not extended.
  const uint32_t autre = Nouveau({.Etat = E::Pose,
                                  .Place = 16,
                                  .Semaines = W(1, 52),
                                  .Parente = TypeParenteCours::CoursPere,
                                  .Ressources = {{G::Professeur, Prof}}});
  // Armed once more, so that this father meets the same refused split as the first one.
  S.FractionnementsARefuser = 1;
  // Weeks 1 to 20 mix odd and even ones, so the option has no effect and the refusal is counted as
  // if it were not there.
  EXPECT_EQ(Service()->Deposer({autre}, Hebdo(W(1, 20)), TypeOptionsDeposeCours{OD::cEtendreDeposeQuinzaineNonPlacee}),
            (TypeRefusMultiple{{C::CODE_REFUS_FRACTIONNEMENT, 1}}));
  EXPECT_EQ(Cours(autre).Etat, E::Pose);
}

// --- ModifierDomaine -------------------------------------------------------------------------------------------

TEST_F(PlacementDirect, WeeksAddedAndRemovedInCommonAreRefusedBeforeAnyCourseIsTouched) {
  // Week 30 is both in the added 21 to 30 and in the removed 30 to 31. The request contradicts
  // itself, so it is thrown as an argument error and not counted as a refusal of the course.
  const uint32_t k = Simple(1, E::Pose, 2, P::SemaineAB, W(1, 20));
  const TypeCours avant = Cours(k);
  EXPECT_EQ(MessageErreur([&] { Service()->ModifierDomaine({k}, Hebdo(W(21, 30)), Hebdo(W(30, 31)), 0, false); }),
            MsgDomainesNonDisjoints);
  EXPECT_TRUE(Identiques(Cours(k), avant));
  EXPECT_TRUE(S.Appels.empty());
}

TEST_F(PlacementDirect, RemovingEveryPotentialWeekDeletesTheCourse) {
  // Weeks 1 to 20 less weeks 1 to 52 leave nothing, and a course without a potential week is
  // deleted rather than kept empty.
  const uint32_t k = Simple(1, E::APoser, 0, P::SemaineAB, W(1, 20));
  // The missing 999 is counted while the other course of the list is treated all the same.
  EXPECT_TRUE(Service()->ModifierDomaine({k, 999}, {}, Hebdo(W(1, 52)), 0, false) ==
              (TypeRefusMultiple{{C::CODE_REFUS_COURS_INEXISTANT, 1}}));
  EXPECT_FALSE(Base().FCours->Existe(k));
  // Deleted by one call to the course interface, which takes the relations away along with the
  // course.
  EXPECT_EQ(S.Lignes("Cours.Supprimer").size(), 1u);
}

TEST_F(PlacementDirect, AnOverlapOnTheNewWeeksIsCountedAndTheCourseLeftAlone) {
  const uint32_t k = Simple(1, E::Pose, 2, P::SemaineAB, W(1, 20));
  // Same teacher and same place as the first course, on the weeks about to be added to it: 21 to
  // 25 would put the teacher in two courses at once.
  Simple(1, E::Pose, 2, P::SemaineAB, W(21, 30));
  const TypeCours avant = Cours(k);
  EXPECT_EQ(Service()->ModifierDomaine({k}, Hebdo(W(21, 25)), {}, 0, false),
            (TypeRefusMultiple{{C::CODE_REFUS_SUPERPOSITION, 1}}));
  EXPECT_TRUE(Identiques(Cours(k), avant));
}

// The weeks wanted are 1 to 20, plus 21 to 25, less 1 to 5, that is 6 to 25. A locked course is
// used in order to see that the change gives it back both its place and its lock.
TEST_F(PlacementDirect, APlacedCourseGetsItsNewWeeksAndIsPlacedBackAtItsPlaceOnThem) {
  const uint32_t k = Simple(1, E::Impose, 2, P::SemaineAB, W(1, 20));
  // The course was created with one resource, so the first relation is its only one.
  const uint32_t relation = Base().FRelationCoursRessource->NumerosArticlesDeCoursNumero(k).front();
  EXPECT_TRUE(Service()->ModifierDomaine({k}, Hebdo(W(21, 25)), Hebdo(W(1, 5)), 0, false).empty());
  // The course's weeks widened to the whole period they meet, the year; its relation's as asked.
  const TypeCours c = Cours(k);
  EXPECT_EQ(c.DomainePotentiel, W(1, 52));
  EXPECT_EQ(c.Place, 2u);
  EXPECT_EQ(c.Etat, E::Impose);
  // The double writes the weeks as it gets them, so this is the service's own computation: 6 to
  // 25, without the widening that the course undergoes.
  EXPECT_EQ(Base().FRelationCoursRessource->Get(relation).DomaineRelation, W(6, 25));
  // Placed back at its place, its own duration, its fortnight, on the new weeks, its lock kept (bit 5).
  EXPECT_EQ(S.Lignes("Cours.Placer"),
            (std::vector<std::string>{"Cours.Placer " + std::to_string(k) + " 2 2 0 " + W(1, 52).ToString() + " 32"}));
  // Locked again once, after the course has been placed back.
  EXPECT_EQ(S.Lignes("Cours.ModifierVerrou").size(), 1u);
}

// --- the wire ---------------------------------------------------------------------------------------------------

TEST(InterfacePlacementCoursDirect, ItsGuidItsMethodsInSlotOrderAndTheOrdinalsOfItsSets) {
  // Callers find the service by this identifier; with another value their lookups would no longer
  // reach it.
  EXPECT_EQ(IServicePlacementCoursDirect::IID, Guid("{040F665B-B507-45C3-B8F7-9FA748FEA9C5}"));
  std::vector<std::string> noms;
  for (const TMethodeDeclaree& m : InterfaceDeclaree<IServicePlacementCoursDirect>().Methodes) noms.push_back(m.Nom);
  // The order counts as much as the names. Placer comes first here and is called as method 3 by
  // the byte test below; a method inserted before it would shift the numbers of those after.
  EXPECT_EQ(noms, (std::vector<std::string>{"Placer", "PoserFils", "Deposer", "ModifierDomaine", "ActiverViolations",
                                            "MettreAJourViolations"}));
  // A name's position is its bit in the set that travels. cConserverVerrou is sixth, hence bit 5
  // and the value 32 seen in the placement noted above.
  EXPECT_EQ(
      InfoType<TypeOptionPlacementCours>()->NomsValeurs,
      (std::vector<std::string>{"cAutoriserFairePlaceVerrouilles", "cReorganiserSiFilsVolatiles", "cExtraireCoursPlace",
                                "cConserverTousAmenagements", "cConserverAnnulationsPlace", "cConserverVerrou"}));
  EXPECT_EQ(InfoType<TypeOptionDeposeCours>()->NomsValeurs,
            (std::vector<std::string>{"cAutoriserDeposeVerrouilles", "cExtraireCoursDepose",
                                      "cSubstitutsGarantisViables", "cAutoriserDeposeCloture", "cAutoriserDeposeFils",
                                      "cEtendreDeposeQuinzaineNonPlacee", "cConserverAnnulationsDepose"}));
  // Twelve obstacles do not fit in one byte, so the set takes two: the first eight names in the
  // first byte, rasHorsGrille and the three after it in the second.
  EXPECT_EQ(InfoType<TypeObstacleSuperposition>()->NomsValeurs,
            (std::vector<std::string>{"rasGenantsVerrouillesRouges", "rasGenantsClotures", "rasGenantsCollectifs",
                                      "rasGenantsSimples", "rasGenantsFreres", "rasGenantsSimplesDontSubstituts",
                                      "rasGenantsSimplesDontNormaux", "rasGenantsAvecResiduIllicite", "rasHorsGrille",
                                      "rasRessourceAbsente", "rasJourFerie", "rasDomaineCoursVide"}));
  EXPECT_EQ(InfoType<TypeOptionViolation>()->NomsValeurs,
            (std::vector<std::string>{"cActiverViolations", "cDesactiverViolations", "cReconstruireViolations"}));
  // Rights: every method a modification.
  const TDroitsServiceDeclares* droits = TDroitsServices::Chercher(IServicePlacementCoursDirect::IID);
  // Asserted, because the next line reads through the pointer.
  ASSERT_NE(droits, nullptr);
  EXPECT_EQ(droits->Sujet, TypeDroitQuoi::DQ_Cours_Place);
}

// Record numbers belong to one base, so those that travel must be declared over a table to be
// turned into idents. A parameter left out of this would send a number meaningless to the other
// side.
TEST_F(PlacementDirect, TheCourseNumbersAndTheCalendarTravelAsIdents) {
  TProxyGeneriqueServiceInvocable* proxy = ProxyGenerique(*Base().ListeProxies(), IServicePlacementCoursDirect::IID);
  ASSERT_NE(proxy, nullptr);
  EXPECT_EQ(proxy->GetVisibilite(), VisibiliteProduit);
  struct Cas {
    const char* Methode;
    const char* Parametre;
    TXiClientServeur_* Table;
  };
  // The last two rows are the counter-examples: a place and a duration are plain numbers and have
  // no table. The ".Elements" names stand for the elements of an array parameter.
  for (const Cas& c :
       {Cas{"Placer", "ACours", Base().FCours}, Cas{"Placer", "ACousinsGenants.Elements", Base().FCours},
        Cas{"PoserFils", "ACoursFils", Base().FCours}, Cas{"PoserFils", "ACousinsGenants.Elements", Base().FCours},
        Cas{"Deposer", "AListeCours.Elements", Base().FCours},
        Cas{"ModifierDomaine", "AListeCours.Elements", Base().FCours},
        Cas{"ModifierDomaine", "ACalendrier", Base().FCalendrier},
        Cas{"MettreAJourViolations", "ACours.Elements", Base().FCours}, Cas{"Placer", "APlace", nullptr},
        Cas{"Placer", "ADuree", nullptr}}) {
    SCOPED_TRACE(std::string(c.Methode) + "." + c.Parametre);
    const TDeclarationParametre d = DeclarationDe(*proxy, c.Methode, c.Parametre);
    EXPECT_EQ(d.Table, c.Table);
    // Only the number is converted; no parameter checked here carries a whole record.
    EXPECT_FALSE(d.Article);
  }
}

TEST_F(PlacementDirect, APlacementIsReadAndAnsweredInBytes) {
  // Locked at place 3 with the same teacher. The other course lasts two places, so at place 3 it
  // would fill 3 and 4 and run into this one.
  const uint32_t genant = Simple(1, E::Impose, 3);
  const uint32_t k = Simple(2);
  // The request carries the ident, which is not the number the tests use elsewhere to name a
  // course.
  const uint32_t ident = Cours(k).Ident;
  // The course's ident, the place, the fortnight (one byte: SemaineAB), the duration, the weeks (7 bytes:
  // weeks 1 to 52), the options (one byte: none).
  const std::string requete =
      Entier(static_cast<int32_t>(ident)) + Entier(3) + H("02") + Entier(0) + H("FEFFFFFFFFFF1F") + H("00");
  // Week w is bit w, counted from the low bit of the first byte. FE leaves bit 0 out and gives
  // weeks 1 to 7, the five FF give 8 to 47, and 1F gives 48 to 52.
  TStringStream flux(requete);
  // The stream serves both ways: the request is read from it, and after the call it holds the
  // answer alone.
  ProxyGenerique(*Base().ListeProxies(), IServicePlacementCoursDirect::IID)->InvoquerLocalement(3, nullptr, flux);
  // The blockers to move (their count, then each one's ident: none, the imposed course may not move), then
  // the obstacles (two bytes): a locked blocker (bit 0), a simple one (bit 3), of normal teaching (bit 6).
  EXPECT_EQ(Hex(flux.DataString()), Hex(Entier(0) + H("4900")));
  // The obstacles add up as 1 + 8 + 64 = 73, which is 49 in hexadecimal, in the first byte. With
  // an obstacle, nothing is placed.
  EXPECT_EQ(Cours(k).Etat, E::APoser);
  EXPECT_EQ(Cours(genant).Place, 3u);
  // Moved to a free place, it is placed and answers nothing.
  TStringStream libre(Entier(static_cast<int32_t>(ident)) + Entier(5) + H("02") + Entier(0) + H("FEFFFFFFFFFF1F") +
                      H("00"));
  ProxyGenerique(*Base().ListeProxies(), IServicePlacementCoursDirect::IID)->InvoquerLocalement(3, nullptr, libre);
  // From place 5 the course fills 5 and 6, clear of the locked one at 3: no blocker and an empty
  // set of obstacles.
  EXPECT_EQ(Hex(libre.DataString()), Hex(Entier(0) + H("0000")));
  EXPECT_EQ(Cours(k).Place, 5u);
}

// --- violations ------------------------------------------------------------------------------------------------

TEST_F(PlacementDirect, TheViolationsAreRefusedWithoutAManager) {
  // The fixture installs no manager of violations. The call is then an error with its own message
  // and not a silent success.
  EXPECT_EQ(MessageErreur([&] { Service()->ActiverViolations(TypeOptionViolation::cActiverViolations); }),
            MsgViolationsSansGestion);
  // The update is refused too, under a message different from that of the activation.
  EXPECT_EQ(MessageErreur([&] { Service()->MettreAJourViolations({1}, Hebdo(W(1, 52)), AucuneAnciennePlaceVraie); }),
            MsgMajViolationsInactives);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
