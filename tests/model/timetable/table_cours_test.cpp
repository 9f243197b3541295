// The course table's own rules: the defaults of a new course (the reserved articles of the other
// tables), the real place and state of a child through its father (a cycle read from a file
// included), the selections by status, the overlapping siblings (a course of no duration overlaps
// nothing), the fields that differ between two records, the identifier counter, and the father's
// self-reference that does not block its deletion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "model/shared/genres_semaines.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using S = TypeStatutCours;
using P = TypeParenteCours;
using E = TypeEtatCours;
using G = TypeGenrePeriode;

// Checks the course table on a base built anew for each test, with the reserved articles already
// registered because a default course refers to them. Tests create courses through `Nouveau`, bend
// single fields with `Modifier`, then question the table through `T()`. Both helpers go through
// the table's own CreerCS and ModifierCS, so the lists by status, subject, father or identifier
// are tested on records that were really stored and changed.
class Cours : public ::testing::Test {
 protected:
  Cours() : FReserves(EnregistrerArticlesReserves(*B.BaseXi)) {}

  TXiCours& T() { return *B->FCours; }

  // A course of that status, parentage (the father: 0 for itself), state and placement.
  uint32_t Nouveau(S AStatut = S::EnseignementNormal, P AParente = P::CoursSimple, uint32_t APere = 0,
                   E AEtat = E::EnEchec, uint32_t APlace = 0, uint32_t ADuree = 1, G APeriode = G::SemaineAB) {
    // The defaults must come first: they fill in the reserved subject, weighting, alternation and
    // modality, without which the creation would be refused.
    TypeCours c;
    T().InitialiserArticle(c);
    c.StatutCours = AStatut;
    c.Parente = AParente;
    c.Etat = AEtat;
    c.Place = APlace;
    c.Duree = ADuree;
    c.Periode = APeriode;
    c.NumeroCoursPere = APere;
    const uint32_t numero = T().CreerCS(c);
    EXPECT_NE(numero, 0u);
    // A course can name itself only once its number is known, so the record is first stored with
    // father 0 and then corrected by a second write.
    if (APere == 0) Modifier(numero, [numero](TypeCours& ACours) { ACours.NumeroCoursPere = numero; });
    return numero;
  }
  template <class F>
  void Modifier(uint32_t ANumero, F AChangement) {
    // Works on a copy of the whole record and writes it back, so the fields the change does not
    // touch keep their stored values.
    TypeCours c = T().Get(ANumero);
    AChangement(c);
    T().ModifierCS(ANumero, c);
  }

  // Must be declared before `FReserves`: members are built in this order, and registering the
  // reserved articles needs the base.
  TBaseEssai<TBaseXiZYV> B;
  TArticlesReserves FReserves;
};

// A new course names the reserved articles of the other tables; before they are registered it names
// none and cannot be created.
TEST(CoursSansArticlesReserves, ADefaultCourseIsRefusedUntilTheReservedArticlesExist) {
  // Uses its own base instead of the fixture, whose constructor would already have registered the
  // reserved articles.
  TBaseEssai<TBaseXiZYV> base;
  TypeCours c;
  base->FCours->InitialiserArticle(c);
  EXPECT_EQ(c.NumeroMatiere, 0u);
  EXPECT_EQ(c.NumeroPonderation, 0u);
  EXPECT_EQ(c.NumeroAlternance, 0u);
  EXPECT_EQ(c.NumeroModalite, 0u);
  EXPECT_THROW(base->FCours->CreerCS(c), EExceptionReferencementInvalide);
  // The refused creation leaves nothing behind in the table.
  EXPECT_EQ(base->FCours->NombreArticles(), 0u);

  const TArticlesReserves reserves = EnregistrerArticlesReserves(*base.BaseXi);
  // The record still holds the zeros from the first initialisation, so it has to be initialised
  // again to pick up the reserved numbers.
  base->FCours->InitialiserArticle(c);
  EXPECT_EQ(c.NumeroMatiere, reserves.MatiereVide);
  EXPECT_EQ(c.NumeroPonderation, reserves.PonderationNeutre);
  EXPECT_EQ(c.NumeroAlternance, reserves.AlternanceVide);
  EXPECT_EQ(c.NumeroModalite, reserves.ModaliteCG);
  EXPECT_NE(base->FCours->CreerCS(c), 0u);
}

TEST_F(Cours, TheOtherDefaultsOfANewCourse) {
  TypeCours c;
  // These fields are given other values first, to prove that the initialisation resets a used
  // record and does not rely on a fresh one.
  c.Place = 9;
  c.NumeroSite = 3;
  c.CoEnseignement = true;
  c.ImpressionMonoBloc.Inclure(TypeImpMonoBloc::TISC_Groupes);
  c.StatusExportationTamBrix = TypeStatusExportationTamBrix::STB_NonExporte;
  c.DomaineCours.Inclure(4);
  T().InitialiserArticle(c);
  EXPECT_EQ(c.StatutCours, S::EnseignementNormal);
  EXPECT_EQ(c.Etat, E::EnEchec);
  // The table's defaults differ from those of `Nouveau`: week A and duration 0 here, weeks AB and
  // duration 1 there.
  EXPECT_EQ(c.Periode, G::SemaineA);
  EXPECT_EQ(c.Parente, P::CoursSimple);
  EXPECT_EQ(c.RaisonEchec, TypeRaisonEchec::Indetermine);
  EXPECT_EQ(c.Place, 0u);
  EXPECT_EQ(c.Duree, 0u);
  EXPECT_EQ(c.IdentifiantCours, 0u);
  EXPECT_TRUE(c.DomaineCours.EstVide());
  EXPECT_EQ(c.NumeroSite + c.NumeroLibelle + c.NumeroCalendrier + c.NumeroPresident, 0u);
  EXPECT_EQ(c.StatusExportationTamBrix, TypeStatusExportationTamBrix::STB_ExporterNotation);
  EXPECT_EQ(c.StatutExportationSTSWEB, TypeStatutExportationSTSWEB::SESTS_ManuelAutoriserExportAPriori);
  EXPECT_FALSE(c.CoEnseignement || c.PersonnaliseForce);
  EXPECT_TRUE(c.ImpressionMonoBloc.EstVide());
  EXPECT_EQ(c.ImpressionSeancesProfs, TypeImpSeancesProfs::TISP_Aucun);
}

TEST_F(Cours, TheRealPlaceOfAChildCountsFromAPlacedFather) {
  // The father starts at place 30 and the child's own place 2 is an offset inside it, so the real
  // place is 30 + 2 = 32.
  const uint32_t pere = Nouveau(S::EnseignementNormal, P::CoursPere, 0, E::Pose, 30, 4);
  const uint32_t fils = Nouveau(S::EnseignementNormal, P::CoursFils, pere, E::Pose, 2, 1, G::SemaineB);
  struct Cas {
    E etatPere;
    uint32_t place;
  };
  // The offset counts only while the father is placed or imposed. In the two other states the
  // answer is 30, the father's place without the child's 2.
  for (const Cas& c : {Cas{E::Pose, 32}, Cas{E::Impose, 32}, Cas{E::APoser, 30}, Cas{E::EnEchec, 30}}) {
    SCOPED_TRACE(static_cast<int>(c.etatPere));
    Modifier(pere, [&](TypeCours& ACours) { ACours.Etat = c.etatPere; });
    EXPECT_EQ(T().PlaceVraie(fils), c.place);
    EXPECT_EQ(T().PlaceVraie(T().Get(fils)), c.place);
  }
  // A father names itself as its father, yet its place is not added twice: the answer is 30, not
  // 60.
  EXPECT_EQ(T().PlaceVraie(pere), 30u);
  EXPECT_EQ(T().PlaceVraie(999u), 0u);

  // The loop above left the father in failure; it must be placed again for the expected place 32
  // below.
  Modifier(pere, [](TypeCours& ACours) { ACours.Etat = E::Pose; });
  TypeDomaine semaines;
  semaines.InclureIntervalle(1, 10);
  Modifier(fils, [&](TypeCours& ACours) { ACours.DomaineCours = semaines; });
  // Only the place is combined with the father's. The duration 1, week B and weeks 1 to 10 are the
  // child's own, not the father's duration of 4.
  const TypePlaceEtDuree attendu = TypePlaceEtDuree::Create(32, 1, G::SemaineB, semaines);
  const TypePlaceEtDuree placement = T().PlaceVraieEtDuree(fils);
  // Compares raw bytes, so both values must agree in every byte of the structure, not just in the
  // fields a test would name.
  EXPECT_EQ(std::memcmp(&placement, &attendu, sizeof attendu), 0);
  // An unknown number gives an empty placement, with weeks AB as its period, and no exception.
  const TypePlaceEtDuree vide = T().PlaceVraieEtDuree(999);
  EXPECT_EQ(vide.Periode, G::SemaineAB);
  EXPECT_EQ(vide.Place + vide.Duree, 0u);
  EXPECT_TRUE(vide.Domaine.EstVide());

  EXPECT_EQ(T().NumeroPere(fils), pere);
  EXPECT_EQ(T().NumeroPere(pere), pere);
  EXPECT_EQ(T().GetPere(fils).Place, 30u);
  // Unlike the place queries, asking for the father's record of an unknown course raises, as there
  // is no record to return.
  EXPECT_THROW(T().GetPere(999), EExceptionArticleInexistant);
  EXPECT_TRUE(T().EstPere(pere));
  EXPECT_FALSE(T().EstPere(fils));
  EXPECT_TRUE(T().EstUnCoursFils(fils));
  EXPECT_FALSE(T().EstUnCoursFils(999));
  // The father refers to itself too, but is not listed among its own children.
  EXPECT_EQ(T().ListeFils(pere), (TCardinalDynArray{fils}));
  EXPECT_EQ(T().NombreFils(pere), 1u);
}

TEST_F(Cours, TheStateOfAChildFollowsTheChainAndEndsOnACycle) {
  const uint32_t grandPere = Nouveau(S::EnseignementNormal, P::CoursPere, 0, E::Impose);
  const uint32_t pere = Nouveau(S::EnseignementNormal, P::CoursFils, grandPere, E::APoser);
  // Each level holds a different state, so the answer Impose can come only from the top of the
  // chain, two steps up.
  const uint32_t fils = Nouveau(S::EnseignementNormal, P::CoursFils, pere, E::Pose);
  EXPECT_EQ(T().EtatCours(fils), E::Impose);
  EXPECT_EQ(T().EtatCours(pere), E::Impose);
  EXPECT_EQ(T().EtatCours(grandPere), E::Impose);
  // An unknown course counts as being in failure.
  EXPECT_EQ(T().EtatCours(999), E::EnEchec);

  // Records as a file could hold them: the top of the chain made a child of the bottom, then a child
  // of itself.
  Modifier(grandPere, [&](TypeCours& ACours) {
    // Closes the loop child, father, grandfather, child. The walk must still end, and the answer
    // is failure although none of the three stored states is EnEchec.
    ACours.Parente = P::CoursFils;
    ACours.NumeroCoursPere = fils;
  });
  for (uint32_t n : {fils, pere, grandPere}) EXPECT_EQ(T().EtatCours(n), E::EnEchec) << n;
  // Now the loop is the grandfather alone. A walk that starts at the child never returns to its
  // starting point, so comparing with the start would not be enough to stop it.
  Modifier(grandPere, [&](TypeCours& ACours) { ACours.NumeroCoursPere = grandPere; });
  EXPECT_EQ(T().EtatCours(fils), E::EnEchec);
}

TEST_F(Cours, SelectionsByStatus) {
  const uint32_t pere1 = Nouveau(S::EnseignementNormal, P::CoursPere);
  const uint32_t pere2 = Nouveau(S::EnseignementNormal, P::CoursPere);
  const uint32_t simple = Nouveau();
  const uint32_t fils1 = Nouveau(S::EnseignementNormal, P::CoursFils, pere1);
  const uint32_t fils2 = Nouveau(S::EnseignementNormal, P::CoursFils, pere1);
  const uint32_t fils3 = Nouveau(S::EnseignementNormal, P::CoursFils, pere2);
  const uint32_t annule = Nouveau(S::EnseignementAnnule);
  const uint32_t conseil = Nouveau(S::ConseilDeClasse);

  // Counts 3 although six courses have this status: the two fathers and the simple course count,
  // the three children do not.
  EXPECT_EQ(T().NombreCoursDeStatut(S::EnseignementNormal), 3u);
  EXPECT_EQ(T().NombreCoursDeStatut(S::EnseignementAnnule), 1u);
  EXPECT_EQ(T().NombreCoursDeStatut(S::EnseignementPermanence), 0u);
  // Each status in index 6 order (simple courses, fathers, children), the normal ones first.
  EXPECT_EQ(T().NumerosArticlesDeStatuts({S::EnseignementAnnule, S::EnseignementNormal}),
            (TCardinalDynArray{simple, pere1, pere2, fils1, fils2, fils3, annule}));
  EXPECT_EQ(T().NumerosArticlesDeStatut(S::ConseilDeClasse), (TCardinalDynArray{conseil}));
  // The annual courses include the children and leave out the cancelled course and the class
  // council. Sorting makes the comparison independent of the order of the list.
  std::vector<uint32_t> annuels = T().ListeCoursAnnuels().ToArray();
  std::sort(annuels.begin(), annuels.end());
  EXPECT_EQ(annuels, (std::vector<uint32_t>{pere1, pere2, simple, fils1, fils2, fils3}));

  // The working selection: in the domain, extracted, in failure; the children are left out.
  for (uint32_t n : {pere1, simple, fils1, annule})
    Modifier(n, [](TypeCours& ACours) { ACours.DansDomaine = ACours.EstExtrait = true; });
  ListeCardinal echecs;
  // A leftover entry, to show that the method replaces the content of the list it receives and
  // does not append to it.
  echecs.Add(77);
  T().ListeDesEchecsDeCours(echecs);
  // The cancelled course carries both flags and is in failure as well, but its status keeps it
  // out.
  EXPECT_EQ(echecs.ToArray(), (std::vector<uint32_t>{pere1, simple}));

  EXPECT_TRUE(T().IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace());
  // The cancelled course keeps its flags and is not imposed, yet the answer below becomes false:
  // it does not count here either.
  for (uint32_t n : {pere1, simple, fils1}) Modifier(n, [](TypeCours& ACours) { ACours.Etat = E::Impose; });
  EXPECT_FALSE(T().IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace());
  // Flagging a child that is not imposed is enough to make the answer true again, whereas the list
  // of failures leaves children out.
  Modifier(fils3, [](TypeCours& ACours) { ACours.DansDomaine = ACours.EstExtrait = true; });
  EXPECT_TRUE(T().IlYAAuMoinsUnCoursExtraitEtNonVerrouilleeDePlace());
}

TEST_F(Cours, TheNormalLessonsOfASubject) {
  TypeMatiere m;
  B->FMatiere->InitialiserArticle(m);
  m.Code = "MATH";
  const uint32_t maths = B->FMatiere->CreerCS(m);
  const uint32_t a = Nouveau();
  // A replacement lesson: it belongs to the subject's full list but not to the list of its normal
  // lessons.
  const uint32_t b = Nouveau(S::EnseignementRemplacement);
  const uint32_t c = Nouveau();
  for (uint32_t n : {a, b, c}) Modifier(n, [&](TypeCours& ACours) { ACours.NumeroMatiere = maths; });
  EXPECT_EQ(T().NumerosArticlesDeStatutNormalDeMatiereNumero(maths), (TCardinalDynArray{a, c}));
  EXPECT_EQ(T().NumerosArticlesDeMatiereNumero(maths), (TCardinalDynArray{a, b, c}));
  // The courses were created under the reserved empty subject, so an empty answer shows that
  // changing the subject also removed them from their former selection.
  EXPECT_TRUE(T().NumerosArticlesDeStatutNormalDeMatiereNumero(FReserves.MatiereVide).empty());
}

// Siblings overlap when they share a place of their own (not their real places) and their week kinds
// meet; a course of no duration occupies no place.
TEST_F(Cours, OverlappingSiblings) {
  const uint32_t pere = Nouveau(S::EnseignementNormal, P::CoursPere, 0, E::Pose, 100, 8);
  // Occupies places 4 and 5 of the father, in week A; each case below is measured against these
  // two places.
  const uint32_t cours = Nouveau(S::EnseignementNormal, P::CoursFils, pere, E::Pose, 4, 2, G::SemaineA);
  struct Cas {
    const char* cas;
    uint32_t place, duree;
    G periode;
    bool voisin;
  };
  // The last place is start + duration - 1. A sibling at 2 lasting 3 covers 2 to 4 and shares
  // place 4; lasting 2 it stops at 3 and shares nothing. With duration 0 at place 4 it covers no
  // place, although 4 lies inside the course.
  const Cas cas[] = {
      {"same place, week B", 4, 2, G::SemaineB, false},   {"same place, week A", 4, 2, G::SemaineA, true},
      {"same place, weeks AB", 5, 1, G::SemaineAB, true}, {"ends where it starts", 2, 3, G::SemaineA, true},
      {"starts where it ends", 5, 3, G::SemaineA, true},  {"ends just before", 2, 2, G::SemaineAB, false},
      {"starts just after", 6, 1, G::SemaineAB, false},   {"no duration inside", 4, 0, G::SemaineA, false},
      {"no duration at 0", 0, 0, G::SemaineAB, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.cas);
    const uint32_t frere = Nouveau(S::EnseignementNormal, P::CoursFils, pere, E::Pose, c.place, c.duree, c.periode);
    // Asked from both sides, since overlapping must be symmetric whichever of the two courses has
    // the lower place.
    EXPECT_EQ(T().NumerosCoursFreresVoisins(cours), c.voisin ? TCardinalDynArray{frere} : TCardinalDynArray{});
    EXPECT_EQ(T().NumerosCoursFreresVoisins(frere), c.voisin ? TCardinalDynArray{cours} : TCardinalDynArray{});
    // Removed before the next case, so that each lookup sees just the one pair it is about.
    T().DetruireCS(frere);
  }
  // A course of no duration at place 0 overlaps no sibling (its last place is not the highest one).
  const uint32_t autre = Nouveau(S::EnseignementNormal, P::CoursFils, pere, E::Pose, 7, 1, G::SemaineAB);
  // In unsigned arithmetic 0 + 0 - 1 would wrap to 4294967295, and this course would then seem to
  // cover the places of both siblings.
  const uint32_t vide = Nouveau(S::EnseignementNormal, P::CoursFils, pere, E::Pose, 0, 0, G::SemaineAB);
  EXPECT_TRUE(T().NumerosCoursFreresVoisins(vide).empty());
  EXPECT_EQ(T().NumerosCoursFreresVoisins(autre), TCardinalDynArray{});
  // The father has no siblings: neither its children nor its reference to itself make it one.
  EXPECT_TRUE(T().NumerosCoursFreresVoisins(pere).empty());
  EXPECT_TRUE(T().NumerosCoursFreresVoisins(999).empty());
}

TEST_F(Cours, TheFieldsThatDifferBetweenTwoRecords) {
  TypeCours a;
  T().InitialiserArticle(a);
  // Filling weeks 1 to 52 lets the cases below remove a week that counts, while weeks 0 and 53
  // remain outside the compared range.
  a.DomaineCours.InclureIntervalle(1, 52);
  // Not compared: the sort values, the former place, the selection flags and the like.
  TypeCours b = a;
  b.ValeurTri1 = 5;
  b.ValeurTri2 = 6;
  b.AnciennePlace = 7;
  b.DansDomaine = b.EstExtrait = b.AlternanceAutomatique = b.VerrouJaune = true;
  b.Familles.Inclure(3);
  b.NumeroServiceEVS = 8;
  b.Homogeneite.Inclure(TypeHomogeneite::hHomogene);
  b.StatutExportationSTSWEB = TypeStatutExportationSTSWEB::SESTS_ManuelNonExporter;
  // Weeks outside 1 to 52 do not count.
  b.DomaineCours.Inclure(0);
  // Week 53 is just past the upper bound, as week 0 is just below the lower one; together they
  // check both ends of the range.
  b.DomaineCours.Inclure(53);
  b.DomainePotentiel.Inclure(55);
  EXPECT_TRUE(TXiCours::ChampsDifferentsEntreCours(a, b).EstVide());

  using C = TypeChampCours;
  struct Cas {
    C champ;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*changer)(TypeCours&);
  };
  const Cas cas[] = {
      {C::chIdent, [](TypeCours& c) { c.Ident = 9; }},
      {C::chStatutCours, [](TypeCours& c) { c.StatutCours = S::ConseilDeClasse; }},
      {C::chChoixSemaine, [](TypeCours& c) { c.ChoixSemaine.Inclure(TypeSemaineFrequence::S2); }},
      {C::chDomaineCours, [](TypeCours& c) { c.DomaineCours.Exclure(52); }},
      {C::chDomainePotentiel, [](TypeCours& c) { c.DomainePotentiel.Inclure(1); }},
      {C::chPlace, [](TypeCours& c) { c.Place = 1; }},
      {C::chDuree, [](TypeCours& c) { c.Duree = 1; }},
      {C::chEtat, [](TypeCours& c) { c.Etat = E::Pose; }},
      {C::chPeriode, [](TypeCours& c) { c.Periode = G::SemaineQ; }},
      {C::chModeRepartitionReel, [](TypeCours& c) { c.ModeRepartitionReel = TypeModeRepartition::AUnProf; }},
      {C::chParente, [](TypeCours& c) { c.Parente = P::CoursPere; }},
      {C::chInfosCours, [](TypeCours& c) { c.InfosCours.Inclure(15); }},
      {C::chDerniereModif, [](TypeCours& c) { c.DerniereModif = 1e-9; }},
      {C::chNumeroPresident, [](TypeCours& c) { c.NumeroPresident = 1; }},
      {C::chImpressionMonoBloc, [](TypeCours& c) { c.ImpressionMonoBloc.Inclure(TypeImpMonoBloc::TISC_Parties); }},
      {C::chImpressionSeancesProfs, [](TypeCours& c) { c.ImpressionSeancesProfs = TypeImpSeancesProfs::TISP_Groupes; }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.champ));
    // Starts from `b`, not `a`, so the ignored fields differ in every case too and must still add
    // nothing to the single expected field.
    TypeCours autre = b;
    c.changer(autre);
    TypeChampsCours attendu;
    attendu.Inclure(c.champ);
    EXPECT_EQ(TXiCours::ChampsDifferentsEntreCours(a, autre), attendu);
  }
  // Two of them at once, and a date compared exactly.
  TypeCours deux = a;
  // Two changed fields must both be reported, which a comparison that stopped at the first
  // difference would miss.
  deux.NumeroMatiere = 99;
  deux.CoEnseignement = true;
  EXPECT_EQ(TXiCours::ChampsDifferentsEntreCours(a, deux), (TypeChampsCours{C::chNumeroMatiere, C::chCoEnseignement}));
  EXPECT_FALSE(TXiCours::ChampsDifferentsEntreCours(a, a).Contient(C::chNumeroDiscipline));
}

TEST_F(Cours, TheIdentifierCounterOnlyGrows) {
  // On a fresh table the first identifier is 1, which keeps it apart from the 0 of a new course.
  EXPECT_EQ(T().GetNewCompteurIdentifiant(), 1u);
  TBaseEssai<TBaseXiZYV> autre;
  autre->FCours->NourrirCompteurIdentifiant(500);
  EXPECT_EQ(autre->FCours->GetNewCompteurIdentifiant(), 501u);
  // Feeding a lower value changes nothing: after 501 the next identifier is 502, not 401, so one
  // already given out is not repeated.
  autre->FCours->NourrirCompteurIdentifiant(400);
  EXPECT_EQ(autre->FCours->GetNewCompteurIdentifiant(), 502u);

  const uint32_t a = Nouveau();
  const uint32_t b = Nouveau();
  Nouveau();
  // Written in reverse order on purpose: the list still comes back by course number, `a` before
  // `b`, and without the third course, which has kept identifier 0.
  for (uint32_t n : {b, a}) Modifier(n, [](TypeCours& ACours) { ACours.IdentifiantCours = 12; });
  EXPECT_EQ(T().ListeCoursDIdentifiant(12), (TCardinalDynArray{a, b}));
  EXPECT_TRUE(T().ListeCoursDIdentifiant(13).empty());
}

// A course that is not a child names itself as father: that does not keep it from being deleted. A
// father that a child names cannot be deleted while the child is there.
TEST_F(Cours, AFatherWithChildrenCannotBeDeletedALoneCourseCan) {
  const uint32_t seul = Nouveau();
  // If the course did not refer to itself, deleting it would prove nothing about the
  // self-reference, so the test stops here in that case.
  ASSERT_EQ(T().Get(seul).NumeroCoursPere, seul);
  EXPECT_NO_THROW(T().DetruireCS(seul));
  EXPECT_FALSE(T().Existe(seul));

  const uint32_t pere = Nouveau(S::EnseignementNormal, P::CoursPere);
  const uint32_t fils = Nouveau(S::EnseignementNormal, P::CoursFils, pere);
  EXPECT_THROW(T().DetruireCS(pere), EExceptionReferencementArticleSurSuppression);
  // This selection by father number includes the father, which names itself, whereas `ListeFils`
  // gives the children only. The refused deletion has left both courses in place.
  EXPECT_EQ(T().NumerosArticlesDeCoursPereNumero(pere), (TCardinalDynArray{pere, fils}));
  // The child has to go first; its reference is what blocked the father, whose own remaining
  // self-reference does not.
  T().DetruireCS(fils);
  EXPECT_NO_THROW(T().DetruireCS(pere));
}

TEST_F(Cours, FieldsOfACourseNumber) {
  const uint32_t c = Nouveau();
  TypeDomaine semaines;
  semaines.Inclure(7);
  TypeCalendrier calendrier{};
  // A real calendar is created so that the course refers to an existing article when it is written
  // back.
  const uint32_t numeroCalendrier = B->FCalendrier->CreerCS(calendrier);
  Modifier(c, [&](TypeCours& ACours) {
    ACours.DomaineCours = semaines;
    ACours.Duree = 3;
    ACours.NumeroCalendrier = numeroCalendrier;
    ACours.CoEnseignement = true;
  });
  EXPECT_EQ(T().DomaineCoursDeCoursNumero(c), semaines);
  EXPECT_EQ(T().DureeEnPlacesDeCoursNumero(c), 3u);
  EXPECT_EQ(T().NumeroCalendrierDeCoursNumero(c), numeroCalendrier);
  EXPECT_TRUE(T().LeCoursNumeroEstUnCoursDeCoEnseignement(c));
  EXPECT_TRUE(EstUnCoursDeCoEnseignement(T().Get(c)));
  // The co-teaching mark is still set on the record, but the table does not count a father as a
  // co-teaching course.
  Modifier(c, [](TypeCours& ACours) { ACours.Parente = P::CoursPere; });
  EXPECT_FALSE(T().LeCoursNumeroEstUnCoursDeCoEnseignement(c));
  EXPECT_FALSE(EstImpose(T().Get(c)));

  // For an unknown course these field queries answer empty, 0 or false instead of raising, so a
  // caller cannot tell a missing course from one with empty fields.
  EXPECT_TRUE(T().DomaineCoursDeCoursNumero(999).EstVide());
  EXPECT_EQ(T().DureeEnPlacesDeCoursNumero(999), 0u);
  EXPECT_EQ(T().NumeroCalendrierDeCoursNumero(999), 0u);
  EXPECT_FALSE(T().LeCoursNumeroEstUnCoursDeCoEnseignement(999));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
