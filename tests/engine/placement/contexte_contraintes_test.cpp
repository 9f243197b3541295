// The evaluation contexts: the diagnostics that can never be switched off, emptying and copying, the
// single place and day; the table of blocking places: the start slots at which a cousin collides with
// the evaluated course (a table of cases), a father cousin seen through its children, the children
// holding the resource following the base from one evaluation to the next, an evaluated father through
// its children and their fortnights, the resource to replace and the phantom parts, the
// table shared by copies and closed by its opener, and a table opened again (empty, its storage reused
// unless a copy still shares it).
#include "engine/placement/contexte_contraintes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;
using D = TypeDiagnostic;
using P = TypeGenrePeriode;
// Both bounds are included: W(1, 4) holds weeks 1, 2, 3 and 4, and W(1, 1) week 1 alone.
TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }
const TypeDomaine Tout = TypeDomaine::DomainePlein();

// Places are numbered through the week, day after day, so a place splits into day = place /
// APlacesParJour and slot = place % APlacesParJour. With 10 places a day, place 13 is slot 3 of
// day 1 and place 33 is slot 3 of day 3. The three counts have to agree, which is why the week's
// total is computed from the day's.
TypeInfoGrilleCalcul Grille(uint32_t APlacesParJour) {
  TypeInfoGrilleCalcul g;
  g.JoursParSemaine = 5;
  g.PlacesParJour = APlacesParJour;
  g.PlacesParSemaine = 5 * APlacesParJour;
  return g;
}

TEST(ContexteContraintes, FourDiagnosticsCanNeverBeSwitchedOff) {
  TContexteContraintes c(Grille(8));
  TypeDiagnostics tous;
  for (size_t i = 0; i < NombreDiagnostics; ++i) tous.Inclure(static_cast<D>(i));
  // The request names every diagnostic, so whatever is still missing from DiagnosticsInactifs()
  // afterwards was refused by the setter and not merely left out by the caller.
  c.SetDiagnosticsInactifs(tous);
  for (size_t i = 0; i < NombreDiagnostics; ++i) {
    const D d = static_cast<D>(i);
    const bool jamais = d == D::DiagOccupeCoursPrioritaire || d == D::DiagOccupe || d == D::DiagOccupeVerrouilleDure ||
                        d == D::DiagHorsGrille;
    // Both operands are booleans, so NE demands that they be opposite: a diagnostic is inactive
    // exactly when it is not one of the four. The index is printed because the loop runs over
    // plain enum positions.
    EXPECT_NE(c.DiagnosticsInactifs().Contient(d), jamais) << i;
  }
}

TEST(ContexteContraintes, EmptyingKeepsTheInactiveDiagnosticsAndACopyTakesEveryField) {
  TContexteContraintes c(Grille(8));
  c.SetDiagnosticsInactifs({D::DiagRecreation});
  c.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecDiagnostic);
  // Each value differs from its neighbours so that a copy mixing up two fields would show. The
  // third one is negative to check that NonUrgence keeps its sign.
  c.CoursAEvaluer = {4, 2, -3, 9};
  c.RessourceAEvaluer = {G::Salle, 5};
  c.RessourceARemplacer = {G::Classe, 6};

  TContexteContraintes* copie = nullptr;
  TContexteContraintes::Duplicate(&c, copie);
  ASSERT_NE(copie, nullptr);
  EXPECT_EQ(copie->InfoBase.PlacesParJour, 8u);
  EXPECT_EQ(copie->CoursAEvaluer.PlaceUnique, 9u);
  EXPECT_EQ(copie->CoursAEvaluer.NonUrgence, -3);
  EXPECT_EQ(copie->RessourceAEvaluer.Numero, 5u);
  EXPECT_EQ(copie->RessourceARemplacer.Genre, G::Classe);
  EXPECT_TRUE(copie->OptionsEvaluation.Contient(TypeOptionEvaluation::oeAvecDiagnostic));
  EXPECT_EQ(copie->DiagnosticsInactifs(), (TypeDiagnostics{D::DiagRecreation}));
  EXPECT_TRUE(copie->AvecCouleursPartielles(1));
  // A null model is accepted and sets the destination to null; the pointer obtained by the first
  // call can no longer be reached through copie after this.
  TContexteContraintes::Duplicate(nullptr, copie);
  EXPECT_EQ(copie, nullptr);

  // Vider resets the grid, the course, the resource and the options, but the inactive diagnostics
  // are a setting that outlives it. A caller wanting them all active again has to set them
  // explicitly.
  c.Vider();
  EXPECT_EQ(c.InfoBase.PlacesParJour, 0u);
  EXPECT_EQ(c.CoursAEvaluer.Numero, 0u);
  EXPECT_EQ(c.RessourceAEvaluer.Numero, 0u);
  EXPECT_TRUE(c.OptionsEvaluation.EstVide());
  EXPECT_EQ(c.DiagnosticsInactifs(), (TypeDiagnostics{D::DiagRecreation}));
}

// Fixture with a course of two places on all weeks, holding one teacher, on a grid of 10 places a
// day. Each test adds cousins or children to the base and reads, through Departs, the slots of the
// day at which the evaluated course could not start because of them.
class ContexteCours : public ::testing::Test {
 protected:
  ContexteCours() : C(*B, Grille(10)) {
    Prof = B.Professeur();
    Evalue = Place(0, 2, Tout);
    REvalue = B.Relation(Evalue, G::Professeur, Prof, Tout);
    // The context carries its own number and duration for the evaluated course beside the record
    // in the base. A test that changes the evaluated course must keep the two in step, or the
    // search works on a course that does not exist.
    C.CoursAEvaluer.Numero = Evalue;
    C.CoursAEvaluer.Duree = 2;
  }
  uint32_t Place(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ASemaines,
                 TypeParenteCours AParente = TypeParenteCours::CoursSimple, uint32_t APere = 0,
                 P APeriode = P::SemaineQ) {
    TypeCours c = B.NouveauCours();
    c.StatutCours = TypeStatutCours::EnseignementNormal;
    c.Etat = TypeEtatCours::Pose;
    c.Place = APlace;
    c.Duree = ADuree;
    c.DomaineCours = ASemaines;
    c.DomainePotentiel = ASemaines;
    c.Periode = APeriode;
    c.Parente = AParente;
    const uint32_t numero = B.CreerCours(c);
    // A course without a father names itself as its father. Its number is known only once the
    // record is created, so the field is filled by a second write on the record just reached.
    B->FCours->AccederParNumero(numero);
    B->FCours->ArticleCourant().NumeroCoursPere = APere != 0 ? APere : numero;
    B->FCours->ModifierArticleCourant();
    // A child is tied to its father twice: by the father number in its own record, and by this
    // link record between the two courses. Both are filled so that the family can be followed from
    // either side.
    if (APere != 0)
      B.Article(B->FRelationCours, [&](TypeRelationCours& ALien) {
        ALien.NumeroCoursPere = APere;
        ALien.NumeroCoursFils = numero;
      });
    return numero;
  }
  // The cousin searched through the evaluated course's relation, then read back from the cousin (or a
  // child of it) and that relation: the start slots holding weeks, each with the weeks expected.
  std::set<uint32_t> Departs(uint32_t ACousin, uint32_t ALu, const TypeDomaine& ASemaines, bool AFantomes = false) {
    // Opening first gives each call an empty table, so the entry read below can only come from the
    // search made just after, never from an earlier call in the same test.
    C.OuvrirPlacesOuCousinGenant();
    // The search takes the resource from the relation that is current, hence this positioning. The
    // same relation then serves as half of the key when the entry is read back, so the check after
    // the search matters: a cursor left elsewhere would make the read miss its entry.
    B->FRelationCoursRessource->AccederParNumero(REvalue);
    C.RechercherPlacesGenantesPourRelationCoursCousinCourantEtCoursNumero(ACousin, AFantomes);
    EXPECT_EQ(B->FRelationCoursRessource->NumArticleCourant(), REvalue) << "the relation is put back";
    // The read goes by the current course, which may be a child although the search was made for
    // its father. The course has to be positioned here because the search may have moved that
    // cursor.
    B->FCours->AccederParNumero(ALu);
    std::set<uint32_t> departs;
    // A missing entry is a failure, distinct from an entry whose slots hold no weeks. A test
    // expecting an empty set therefore still proves that the cousin was recorded.
    if (!C.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants()) {
      ADD_FAILURE() << "no entry for the cousin";
      return departs;
    }
    for (uint32_t k = 0; k < C.Genants()->GetNombreElements(); ++k) {
      // The index k is a start slot within the day, and its domain the weeks on which starting
      // there collides. Slots without weeks are free and left out; the others must hold exactly
      // the weeks expected, not just some of them.
      if (C.Genants()->GetDomaine(k).EstVide()) continue;
      departs.insert(k);
      EXPECT_EQ(C.Genants()->GetDomaine(k), ASemaines) << k;
    }
    return departs;
  }

  // B must stay declared before C: members are built in declaration order, and the constructor
  // hands *B to C.
  TBaseZyvEssai B;
  TContexteContraintesCours C;
  uint32_t Prof = 0, Evalue = 0, REvalue = 0;
};

TEST_F(ContexteCours, ASinglePlaceAndASingleDayAreAllThatIsEvaluated) {
  TContexteContraintesCours c(*B, Grille(8));
  // Without the option, place 9 passes although no single place was chosen; the restriction starts
  // only once oeAvecPlaceUnique is included.
  EXPECT_TRUE(c.PlaceEstAEvaluer(9));
  c.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecPlaceUnique);
  c.CoursAEvaluer.PlaceUnique = 10;
  EXPECT_FALSE(c.PlaceEstAEvaluer(9));
  EXPECT_TRUE(c.PlaceEstAEvaluer(10));
  // With 8 places a day, place 9 falls on day 9 / 8 = 1, so it passes for JourUnique 1 and is
  // refused for 0 and 2.
  for (uint32_t jour : {0u, 1u, 2u}) {
    c.CoursAEvaluerPlus.JourUnique = jour;
    EXPECT_EQ(c.JourDeLaPlaceEstAEvaluer(9), jour == 1) << jour;
  }
}

TEST_F(ContexteCours, TheStartSlotsAtWhichACousinCollidesWithTheCourse) {
  struct Cas {
    uint32_t Creneau, DureeCousin, DureeCours;
    std::set<uint32_t> Attendus;
  };
  // A cousin at slot s lasting d blocks a course lasting e from start s - e + 1 to s + d - 1, cut
  // at the beginning of the day. First case: 3 - 2 + 1 = 2 to 3 + 2 - 1 = 4. Second case: 0 - 3 +
  // 1 = -2 to 0, of which only slot 0 exists.
  const Cas cas[] = {
      {3, 2, 2, {2, 3, 4}},
      {0, 1, 3, {0}},
      {8, 2, 1, {8, 9}},
      {5, 1, 4, {2, 3, 4, 5}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Creneau);
    // The duration is changed in the context and in the record alike. Cousins of earlier cases
    // stay in the base with the same teacher, but each search names a single cousin, so they do
    // not add to the result.
    C.CoursAEvaluer.Duree = c.DureeCours;
    B->FCours->AccederParNumero(Evalue);
    B->FCours->ArticleCourant().Duree = c.DureeCours;
    B->FCours->ModifierArticleCourant();
    // Adding 20 puts the cousin on day 2 at the wanted slot: the slots expected are those within
    // the day, whatever the day is.
    const uint32_t cousin = Place(20 + c.Creneau, c.DureeCousin, W(1, 10));
    B.Relation(cousin, G::Professeur, Prof, W(1, 10));
    EXPECT_EQ(Departs(cousin, cousin, W(1, 10)), c.Attendus);
  }
}

TEST_F(ContexteCours, AFatherCousinIsSeenThroughItsChildrenHoldingTheResource) {
  const uint32_t pere = Place(20, 3, W(1, 4), TypeParenteCours::CoursPere);
  // A child's place is an offset from its father's start: the father begins at place 20, slot 0,
  // so this child occupies slot 2. The evaluated course of two places meets it when starting at 1
  // or 2.
  const uint32_t fils = Place(2, 1, W(1, 4), TypeParenteCours::CoursFils, pere);
  const uint32_t autre = Place(0, 1, W(1, 4), TypeParenteCours::CoursFils, pere);
  B.Relation(fils, G::Professeur, Prof, W(1, 4));
  // This child sits at slot 0 but holds another teacher. Start 0 staying free shows that neither
  // it nor the father's whole span of three places is counted.
  B.Relation(autre, G::Professeur, B.Professeur(), W(1, 4));
  EXPECT_EQ(Departs(pere, fils, W(1, 4)), (std::set<uint32_t>{1, 2})) << "recorded under the father";
}

// The children of a father holding the resource are kept from one evaluation to the next: a child given
// the resource counts from the next evaluation on, for a father cousin and for the evaluated father.
TEST_F(ContexteCours, TheChildrenHoldingTheResourceFollowTheBaseFromOneEvaluationToTheNext) {
  const uint32_t pere = Place(20, 3, W(1, 4), TypeParenteCours::CoursPere);
  const uint32_t fils = Place(2, 1, W(1, 4), TypeParenteCours::CoursFils, pere);
  const uint32_t autre = Place(0, 1, W(1, 4), TypeParenteCours::CoursFils, pere);
  B.Relation(fils, G::Professeur, Prof, W(1, 4));
  EXPECT_EQ(Departs(pere, fils, W(1, 4)), (std::set<uint32_t>{1, 2}));
  // The child at offset 0 now holds the teacher too and blocks start 0; start -1 would also reach
  // it but lies before the day. The father was already searched above, so a list of children kept
  // from that search without being brought up to date would still give {1, 2}.
  B.Relation(autre, G::Professeur, Prof, W(1, 4));
  EXPECT_EQ(Departs(pere, fils, W(1, 4)), (std::set<uint32_t>{0, 1, 2})) << "a father cousin";

  const uint32_t evalue = Place(0, 2, Tout, TypeParenteCours::CoursPere);
  const uint32_t premier = Place(1, 1, Tout, TypeParenteCours::CoursFils, evalue);
  const uint32_t second = Place(0, 1, Tout, TypeParenteCours::CoursFils, evalue);
  B.Relation(evalue, G::Professeur, Prof, Tout);
  B.Relation(premier, G::Professeur, Prof, Tout);
  // The evaluated course becomes this father, while Departs goes on using REvalue, which names the
  // same teacher. The duration in the context needs no change, since this father also lasts two
  // places.
  C.CoursAEvaluer.Numero = evalue;
  const uint32_t cousin = Place(33, 1, W(5, 6));
  B.Relation(cousin, G::Professeur, Prof, W(5, 6));
  // The cousin is at slot 3 and only the child at offset 1 holds the teacher so far, so the
  // collision comes from start 3 - 1 = 2. Start 3 would put the other child on the cousin, which
  // does not count until that child gets the teacher.
  EXPECT_EQ(Departs(cousin, cousin, W(5, 6)), (std::set<uint32_t>{2}));
  // With the child at offset 0 holding the teacher, start 3 - 0 = 3 collides as well.
  B.Relation(second, G::Professeur, Prof, Tout);
  EXPECT_EQ(Departs(cousin, cousin, W(5, 6)), (std::set<uint32_t>{2, 3})) << "the evaluated father";
}

TEST_F(ContexteCours, AnEvaluatedFatherIsSeenThroughItsChildrenAndTheirFortnights) {
  struct Cas {
    const char* Nom;
    P PeriodeFils, PeriodeCousin;
    std::set<uint32_t> Attendus;
  };
  const Cas cas[] = {
      {"the child at offset 1 meets the cousin at slot 3 from a start at 2", P::SemaineA, P::SemaineA, {2}},
      {"a child and a cousin in different fortnights never meet", P::SemaineA, P::SemaineB, {}},
      {"a child every fortnight meets them all", P::SemaineAB, P::SemaineB, {2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    // The father itself is on both fortnights and holds the teacher, as does its child. In the
    // second case, a search going by the father's own period would find collisions where none are
    // expected.
    const uint32_t pere = Place(0, 2, Tout, TypeParenteCours::CoursPere, 0, P::SemaineAB);
    const uint32_t fils = Place(1, 1, Tout, TypeParenteCours::CoursFils, pere, c.PeriodeFils);
    B.Relation(pere, G::Professeur, Prof, Tout);
    B.Relation(fils, G::Professeur, Prof, Tout);
    C.CoursAEvaluer.Numero = pere;
    C.CoursAEvaluer.Duree = 2;
    const uint32_t cousin = Place(33, 1, W(5, 6), TypeParenteCours::CoursSimple, 0, c.PeriodeCousin);
    B.Relation(cousin, G::Professeur, Prof, W(5, 6));
    // For fortnights that never meet, the empty set means an entry was recorded with no weeks in
    // it; an absent entry would fail inside Departs.
    EXPECT_EQ(Departs(cousin, cousin, W(5, 6)), c.Attendus);
  }
}

TEST_F(ContexteCours, ACourseToReplaceAResourceOfCountsOnlyTheCousinsHoldingIt) {
  const uint32_t autreProf = B.Professeur();
  const uint32_t cousin = Place(13, 1, W(1, 2));
  B.Relation(cousin, G::Professeur, Prof, W(1, 2));
  C.OptionsEvaluation.Inclure(TypeOptionEvaluation::oeAvecRessourceARemplacer);
  // With the option on, the cousin is checked for RessourceAEvaluer and no longer for the teacher
  // of the current relation. The cousin does hold that teacher, so the empty result below comes
  // from the other resource alone.
  C.RessourceAEvaluer = {G::Professeur, autreProf};
  EXPECT_TRUE(Departs(cousin, cousin, W(1, 2)).empty());
  C.RessourceAEvaluer = {G::Professeur, Prof};
  EXPECT_EQ(Departs(cousin, cousin, W(1, 2)), (std::set<uint32_t>{2, 3}));

  const uint32_t classe = B.Classe();
  // The cousin will hold the class only through this part, which is marked as phantom. The class
  // therefore counts as held or not according to the last argument of Departs, false by default.
  const uint32_t fantome = B.Article(B->FPartieDeClasse, [&](TypePartieDeClasse& APartie) {
    APartie.NumeroClasse = classe;
    APartie.Fantomitude = TypeFantomitudePartie::fPartieFantomeCarToutesSoeursEnsembles;
  });
  B.Relation(cousin, G::PartieDivision, fantome, W(1, 2));
  C.RessourceAEvaluer = {G::Classe, classe};
  EXPECT_TRUE(Departs(cousin, cousin, W(1, 2)).empty()) << "phantom parts not counted";
  EXPECT_EQ(Departs(cousin, cousin, W(1, 2), true), (std::set<uint32_t>{2, 3}));
}

TEST_F(ContexteCours, TheTableIsSharedByCopiesAndClosedByItsOpener) {
  EXPECT_FALSE(C.GerePlacesOuCousinGenant());
  // Reading before any table was opened is allowed and simply returns false.
  EXPECT_FALSE(C.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants());
  const uint32_t cousin = Place(13, 1, W(1, 2));
  B.Relation(cousin, G::Professeur, Prof, W(1, 2));
  EXPECT_EQ(Departs(cousin, cousin, W(1, 2)), (std::set<uint32_t>{2, 3}));

  TContexteContraintesCours copie(*B, Grille(10));
  copie.Copier(C);
  ASSERT_TRUE(copie.GerePlacesOuCousinGenant());
  EXPECT_EQ(copie.PlacesOuCousinGenant(), C.PlacesOuCousinGenant());
  B->FCours->AccederParNumero(Evalue);
  // The table is open, but nobody searched for the evaluated course as a cousin, so the read finds
  // no entry. It also leaves Genants() null, which is why the returned value has to be tested
  // before the window is used, as Departs does.
  EXPECT_FALSE(copie.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants()) << "no entry for that course";
  EXPECT_EQ(copie.Genants(), nullptr) << "the window emptied";

  C.FermerPlacesOuCousinGenant();
  // Closing twice is deliberate: the second call must leave the context closed without harm.
  C.FermerPlacesOuCousinGenant();
  EXPECT_FALSE(C.GerePlacesOuCousinGenant());
  EXPECT_FALSE(copie.GerePlacesOuCousinGenant()) << "the copy sees it closed";
  // The cursor goes back to the cousin, which had an entry before the closing. The read now fails
  // because the table is closed, not because the key is unknown.
  B->FCours->AccederParNumero(cousin);
  EXPECT_FALSE(copie.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants());
}

TEST_F(ContexteCours, ATableOpenedAgainIsEmptyAndACopyKeepsTheOneItShared) {
  const uint32_t cousin = Place(13, 1, W(1, 2));
  B.Relation(cousin, G::Professeur, Prof, W(1, 2));
  const uint32_t autre = Place(12, 1, W(1, 2));
  B.Relation(autre, G::Professeur, Prof, W(1, 2));
  EXPECT_EQ(Departs(cousin, cousin, W(1, 2)), (std::set<uint32_t>{2, 3}));
  // Opened again (its storage reused): the earlier entry is gone, a new search is as on a new table.
  C.OuvrirPlacesOuCousinGenant();
  // Both cursors are placed exactly as for the read that succeeded inside Departs, so a false
  // answer can only come from the entry having gone.
  B->FRelationCoursRessource->AccederParNumero(REvalue);
  B->FCours->AccederParNumero(cousin);
  EXPECT_FALSE(C.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants());
  EXPECT_EQ(Departs(autre, autre, W(1, 2)), (std::set<uint32_t>{1, 2}));
  // Departs opened the table once more before its own search, so only the entry of the last cousin
  // remains, not one for each search made so far.
  EXPECT_EQ(C.PlacesOuCousinGenant()->Nombre(), 1u);

  TContexteContraintesCours copie(*B, Grille(10));
  copie.Copier(C);
  // The address is kept for comparison only. The copy still shares this table, so opening again
  // must give C another one instead of clearing the storage under the copy.
  const TTablePlacesOuCousinGenant* partagee = C.PlacesOuCousinGenant();
  C.OuvrirPlacesOuCousinGenant();
  EXPECT_FALSE(copie.GerePlacesOuCousinGenant()) << "the shared table closed, not reused";
  ASSERT_TRUE(C.GerePlacesOuCousinGenant());
  EXPECT_NE(C.PlacesOuCousinGenant(), partagee);
  EXPECT_EQ(C.PlacesOuCousinGenant()->Nombre(), 0u);
  EXPECT_EQ(Departs(cousin, cousin, W(1, 2)), (std::set<uint32_t>{2, 3}));
}

// Emptying the half-day records but some days and weeks leaves every other record empty whatever was
// written before, through InfoDJ or as records an emptying kept, and the records kept as they were.
TEST_F(ContexteCours, EmptyingTheHalfDayRecordsButSomeLeavesEveryOtherRecordEmptyWhateverWasWritten) {
  struct Etape {
    const char* Nom;
    uint8_t Jours;  // kept: bit d for day d
    TypeDomaine Semaines;
    bool EcrireGardes;                                  // then the records kept written
    std::vector<std::pair<uint32_t, uint32_t>> Ecrits;  // then these (day, week) written through InfoDJ
  };
  const Etape etapes[] = {
      {"Monday and Tuesday, weeks 1 to 4", 0b11, W(1, 4), true, {{3, 10}, {6, 52}, {0, 1}}},
      {"Tuesday, weeks 2 and 3", 0b10, W(2, 3), false, {{4, 1}}},
      {"every day, every week", 0x7F, W(1, 52), false, {}},
      {"Thursday, week 52", 0b10000, W(52, 52), true, {{2, 26}}},
      {"nothing", 0, TypeDomaine(), false, {}},
  };
  // The expected records are carried from one step to the next, like those of the context. What
  // one step writes is thus what the next emptying must either keep or clear: the second step
  // keeps two of the eight records written on kept days by the first.
  std::array<TypeLimitesDemiJournees, NombreJoursSemainesInfos> attendus{};
  uint32_t valeur = 0;
  // The counter gives every write a value of its own, so a record left over from an earlier step,
  // or written at the wrong index, cannot pass for the expected one.
  const auto ecrire = [&](TypeInfoDJ& AInfo, size_t AIndice) { AInfo.DJAvant = attendus[AIndice] = {++valeur, 100}; };
  for (const Etape& etape : etapes) {
    SCOPED_TRACE(etape.Nom);
    C.ViderInfosDJSauf(etape.Jours, etape.Semaines);
    for (uint32_t j = 0; j < 7; ++j)
      for (uint32_t w = 1; w <= 52; ++w)
        if ((etape.Jours >> j & 1) == 0 || !etape.Semaines.Contient(static_cast<int>(w)))
          attendus[IndiceJourSemaine(j, w)] = {};
    for (size_t i = 0; i < attendus.size(); ++i) ASSERT_EQ(C.InfosDJ()[i].DJAvant, attendus[i]) << "record " << i;
    if (etape.EcrireGardes)
      for (uint32_t j = 0; j < 7; ++j)
        if ((etape.Jours >> j & 1) != 0)
          PourChaqueSemaine(etape.Semaines, [&](int w) {
            // InfosDJGardes gives a day's records with week 1 at index 0, hence w - 1. Only weeks
            // just kept by the emptying are written this way; the others go through InfoDJ.
            ecrire(C.InfosDJGardes(j)[w - 1], IndiceJourSemaine(j, static_cast<uint32_t>(w)));
          });
    // These writes come last and may fall on a record written just before: day 0, week 1 is
    // written both ways in the first step, and the later value is the one expected.
    for (const auto& [j, w] : etape.Ecrits) ecrire(C.InfoDJ(j, w), IndiceJourSemaine(j, w));
  }
}

// The groups of weeks by their limits follow the records through every way of writing or emptying them:
// read before each change (so that a grouping kept from before it would show), they are those of a
// plain scan of the records after it.
TEST_F(ContexteCours, TheWeeksGroupedByTheirLimitsFollowEveryWriteOfTheRecords) {
  const auto verifier = [&](const TContexteContraintesCours& AContexte) {
    for (uint32_t j = 0; j < 7; ++j) {
      // Groups are compared by position, so their order counts: each takes its rank from the first
      // week showing its limits. With weeks 10 and 40 of a day set to the same limits and the rest
      // untouched, there are two groups, the untouched weeks first.
      std::vector<TContexteContraintesCours::TypeGroupeLimitesDJ> attendus;
      for (uint32_t w = 1; w <= 52; ++w) {
        const TypeLimitesDemiJournees& L = AContexte.InfosDJ()[IndiceJourSemaine(j, w)].DJAvant;
        auto it = std::find_if(attendus.begin(), attendus.end(), [&](const auto& g) { return g.Limites == L; });
        if (it == attendus.end()) it = attendus.insert(attendus.end(), {0, L});
        // Week w is bit w of the mask, so bit 0 stays unused and week 52 needs a 64-bit value.
        it->Semaines |= uint64_t{1} << w;
      }
      const auto groupes = AContexte.GroupesLimitesDJAvant(j);
      ASSERT_EQ(groupes.size(), attendus.size()) << "day " << j;
      for (size_t g = 0; g < attendus.size(); ++g) {
        EXPECT_EQ(groupes[g].Semaines, attendus[g].Semaines) << "day " << j << ", group " << g;
        EXPECT_EQ(groupes[g].Limites, attendus[g].Limites) << "day " << j << ", group " << g;
      }
    }
  };
  struct Etape {
    const char* Nom;
    std::function<void()> Ecrire;
  };
  const Etape etapes[] = {
      {"a record through InfoDJ",
       [&] {
         C.InfoDJ(2, 10).DJAvant = {3, 5};
       }},
      {"another week of the same day, the same limits",
       [&] {
         C.InfoDJ(2, 40).DJAvant = {3, 5};
       }},
      {"the first week of a day",
       [&] {
         C.InfoDJ(0, 1).DJAvant = {4, 6};
       }},
      {"a kept day through InfosDJGardes",
       [&] {
         TypeInfoDJ* gardes = C.InfosDJGardes(4);
         // The remainder makes three interleaved groups, in the order their first week appears:
         // {1, 7} from week 1, {2, 7} from week 2 and {0, 7} from week 3.
         for (uint32_t w = 1; w <= 52; ++w) gardes[w - 1].DJAvant = {w % 3, 7};
       }},
      {"emptied but Thursday, weeks 1 to 20", [&] { C.ViderInfosDJSauf(0b10000, W(1, 20)); }},
      {"every record emptied", [&] { C.ViderInfosDJ(); }},
      {"the last week of the last day",
       [&] {
         C.InfoDJ(6, 52).DJAvant = {1, 2};
       }},
  };
  for (const Etape& etape : etapes) {
    SCOPED_TRACE(etape.Nom);
    verifier(C);
    etape.Ecrire();
    verifier(C);
  }
  // A copy groups its own records, its groups read before the copy too.
  TContexteContraintesCours copie(*B, Grille(10));
  verifier(copie);
  // The write follows the last reading of C's groups, so at the moment of the copy any grouping C
  // had worked out for day 5 is out of date. The copy must not take it over as valid.
  C.InfoDJ(5, 30).DJAvant = {2, 8};
  copie.Copier(C);
  verifier(copie);
}

// The weeks whose records show per-start entries for a number of starts follow the records through
// every way of writing or emptying them, and the number asked: read before each change, they are those
// of a plain scan of the records after it.
TEST_F(ContexteCours, TheWeeksWithPerStartEntriesFollowEveryWriteOfTheRecordsAndTheStartsAsked) {
  const auto verifier = [&](const TContexteContraintesCours& AContexte) {
    // The number of starts goes up and then back to 2, so an answer remembered for the previous
    // number would show in both directions.
    for (uint32_t departs : {1u, 2u, 3u, 2u})
      for (uint32_t j = 0; j < 7; ++j) {
        uint64_t attendues = 0;
        for (uint32_t w = 1; w <= 52; ++w) {
          const TypeInfoDJ& info = AContexte.InfosDJ()[IndiceJourSemaine(j, w)];
          // Both lists must be long enough for the week to count. A record with three after-limits
          // and one count shows entries for one start, not for two or three.
          if (info.DJApres.size() >= departs && info.DJEmpietees.size() >= departs) attendues |= uint64_t{1} << w;
        }
        EXPECT_EQ(AContexte.SemainesAvecEntreesDJ(j, departs), attendues) << "day " << j << ", " << departs;
      }
  };
  // A list of entries for AApres and AEmpietees starts.
  const auto entrees = [&](size_t AApres, size_t AEmpietees) -> TypeEntreesDJ& {
    // The list comes from the context's own store and is handed back by reference; a record shows
    // it only after PoserEntreesDJ. The two sizes are independent so that uneven lists can be
    // made.
    TypeEntreesDJ& e = C.NouvellesEntreesDJ();
    e.DJApres.assign(AApres, TypeLimitesDemiJournees{3, 4});
    e.DJEmpietees.assign(AEmpietees, TypeDJEmpietees{});
    return e;
  };
  struct Etape {
    const char* Nom;
    std::function<void()> Ecrire;
  };
  const Etape etapes[] = {
      {"entries for two starts through InfoDJ",
       [&] { TContexteContraintesCours::PoserEntreesDJ(C.InfoDJ(2, 10), entrees(2, 2)); }},
      {"more after-limits than counts",
       [&] { TContexteContraintesCours::PoserEntreesDJ(C.InfoDJ(2, 11), entrees(3, 1)); }},
      {"three starts on the first week of a day",
       [&] { TContexteContraintesCours::PoserEntreesDJ(C.InfoDJ(0, 1), entrees(3, 3)); }},
      {"a kept day through InfosDJGardes",
       [&] {
         TypeEntreesDJ& e = entrees(2, 3);
         TypeInfoDJ* gardes = C.InfosDJGardes(4);
         // One list serves every odd week of the day. Even weeks are untouched, so the expected
         // mask alternates and a shift by one week would be seen.
         for (uint32_t w = 1; w <= 52; w += 2) TContexteContraintesCours::PoserEntreesDJ(gardes[w - 1], e);
       }},
      {"the entries of a record taken away", [&] { C.InfoDJ(2, 10) = {}; }},
      {"emptied but Thursday, weeks 1 to 20", [&] { C.ViderInfosDJSauf(0b10000, W(1, 20)); }},
      {"every record emptied", [&] { C.ViderInfosDJ(); }},
      {"the last week of the last day",
       [&] { TContexteContraintesCours::PoserEntreesDJ(C.InfoDJ(6, 52), entrees(1, 1)); }},
  };
  for (const Etape& etape : etapes) {
    SCOPED_TRACE(etape.Nom);
    verifier(C);
    etape.Ecrire();
    verifier(C);
  }
}

TEST_F(ContexteCours, ACopyTakesTheCourseFieldsButNotTheRoomCounts) {
  C.CoursAEvaluerPlus.NumeroPere = 7;
  C.CoursAEvaluerPlus.DomaineUnique = W(3, 4);
  C.NbOccurrencesRessourceNecessaires = 3;
  C.AvecViolationsPotentielles = true;
  C.DomaineCousinAIgnorer = W(1, 1);
  C.InfosDP[IndiceJourSemaine(2, 5)].ServicesLibres = BitSet{0, 2};
  // Two records showing one list of entries, a third another.
  TypeEntreesDJ& entrees = C.NouvellesEntreesDJ();
  // Only one of the two lists is filled here, and only the other one in the second set of entries,
  // so the checks at the end also show that neither kind is taken for the other.
  entrees.DJApres.push_back({3, 4});
  TContexteContraintesCours::PoserEntreesDJ(C.InfoDJ(1, 1), entrees);
  TContexteContraintesCours::PoserEntreesDJ(C.InfoDJ(1, 2), entrees);
  TypeEntreesDJ& autres = C.NouvellesEntreesDJ();
  autres.DJEmpietees.push_back({1, 1, 0, 0, 0, 0, 0, 1, 1});
  TContexteContraintesCours::PoserEntreesDJ(C.InfoDJ(3, 1), autres);
  // The counts are made non-null on the model so that the null pointer found in the copy proves
  // they were left behind, not that there was nothing to take.
  C.NbOccurrencesSallesNecessairesPrecalculees.reset(new TAssociationCardinalCardinal(0, false));
  TContexteContraintesCours copie(*B, Grille(10));
  copie.Copier(C);
  EXPECT_EQ(copie.CoursAEvaluerPlus.NumeroPere, 7u);
  EXPECT_EQ(copie.CoursAEvaluerPlus.DomaineUnique, W(3, 4));
  EXPECT_EQ(copie.NbOccurrencesRessourceNecessaires, 3u);
  EXPECT_TRUE(copie.AvecViolationsPotentielles);
  EXPECT_EQ(copie.DomaineCousinAIgnorer, W(1, 1));
  EXPECT_EQ(copie.InfosDP[IndiceJourSemaine(2, 5)].ServicesLibres, (BitSet{0, 2}));
  EXPECT_EQ(copie.NbOccurrencesSallesNecessairesPrecalculees, nullptr);

  // The copy shows lists of its own, shared as the model's were, that outlive the model's.
  const TypeInfoDJ& un = copie.InfosDJ()[IndiceJourSemaine(1, 1)];
  const TypeInfoDJ& deux = copie.InfosDJ()[IndiceJourSemaine(1, 2)];
  const TypeInfoDJ& trois = copie.InfosDJ()[IndiceJourSemaine(3, 1)];
  EXPECT_NE(un.DJApres.data(), C.InfosDJ()[IndiceJourSemaine(1, 1)].DJApres.data());
  // Equal addresses mean the sharing was rebuilt inside the copy: weeks 1 and 2 still show one
  // list, not two equal ones.
  EXPECT_EQ(un.DJApres.data(), deux.DJApres.data());
  // Emptying the model frees its lists for reuse, and the next list asked for is filled with {8,
  // 9}. Had the copy kept pointing into the model's storage, its {3, 4} would now read {8, 9}.
  C.ViderInfosDJ();
  C.ViderInfosDP();
  C.NouvellesEntreesDJ().DJApres.push_back({8, 9});  // takes the first list of the model again
  // The model's record stays empty although the list it used to show is filled again: emptying cut
  // the record from the list.
  EXPECT_TRUE(C.InfosDJ()[IndiceJourSemaine(1, 1)].DJApres.empty());
  EXPECT_EQ(C.InfosDP[IndiceJourSemaine(2, 5)], TypeInfoDP{});
  // The size is asserted first because the next line indexes the list; on an empty one the test
  // must stop rather than read outside it.
  ASSERT_EQ(un.DJApres.size(), 1u);
  EXPECT_EQ(un.DJApres[0], (TypeLimitesDemiJournees{3, 4}));
  EXPECT_TRUE(un.DJEmpietees.empty());
  ASSERT_EQ(trois.DJEmpietees.size(), 1u);
  EXPECT_EQ(trois.DJEmpietees[0], (TypeDJEmpietees{1, 1, 0, 0, 0, 0, 0, 1, 1}));
  EXPECT_TRUE(trois.DJApres.empty());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
