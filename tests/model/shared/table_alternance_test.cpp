// The alternations, the national alternation codes and the links alternation - period - calendar: the
// recorded standard alternations, the origins, and the sets the links derive (the whole-year period
// left out, calendar 0 among the calendars of a period, an alternation on two periods excluded, the
// weekly fallback and "no single alternation"), with the week domain of an alternation on a term
// calendar.
#include "model/shared/table_drv_alternance.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/shared/base_xi_drv.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_calendrier.h"

namespace nv::test {
namespace NV_FICHIER {

using OA = TypeOrigineCreationAlternance;
using OR = TypeOrigineCreationRAPCC;
using TXiLiens = TXiRelationAlternancePeriodeCalendrierCalendrier;

// Checks the tables of alternations and of their links to periods and calendars on a base built
// afresh for each test. The small helpers of the first fixture reset an article to its defaults,
// fill in the fields under test and create it, giving back its number. The second fixture uses
// them to set up a small school year, which the later tests query and sometimes damage. Most
// expectations compare article numbers, with 0 standing for nothing found or creation refused. A
// domain text that cannot be parsed fails the test but lets it run on.
TypeDomaine Domaine(const char* ATexte) {
  TypeDomaine d;
  EXPECT_TRUE(TypeDomaine::TryFromString(ATexte, d)) << ATexte;
  return d;
}

// GoogleTest builds a new fixture object for each test, so articles and recorded numbers never
// pass from one test to the next.
class Alternances : public ::testing::Test {
 protected:
  // The two references are bound to tables owned by the base, so the base has to be created first.
  Alternances()
      : FBase(Creer<TBaseXiDrv>(0)),
        FAlternances(*FBase->FAlternance),
        FLiens(*FBase->FRelationAlternancePeriodeCalendrierCalendrier) {}

  // InitialiserArticle comes before the assignments because it resets the fields, the origin
  // included; called after them it would undo them. The result is 0 when the creation is refused,
  // as for a second alternation of the same predefined origin.
  uint32_t Alternance(const std::string& ACode, OA AOrigine = OA::OCA_Utilisateur) {
    TypeAlternance a;
    FAlternances.InitialiserArticle(a);
    a.Code = ACode;
    a.OrigineCreation = AOrigine;
    return FAlternances.CreerCS(a);
  }
  // The domain is given as text, such as "[1..12]" for weeks 1 to 12, and parsed by Domaine.
  uint32_t Periode(const std::string& ALibelle, const char* ADomaine) {
    TypePeriodeCalendrier p;
    FBase->FPeriodeCalendrier->InitialiserArticle(p);
    p.Libelle = ALibelle;
    p.DomainePeriode = Domaine(ADomaine);
    return FBase->FPeriodeCalendrier->CreerCS(p);
  }
  uint32_t Calendrier(uint32_t ARang, TypeModeleCalendrier AModele) {
    TypeCalendrier c;
    FBase->FCalendrier->InitialiserArticle(c);
    c.Rang = ARang;
    c.ModeleCalendrier = AModele;
    return FBase->FCalendrier->CreerCS(c);
  }
  // The arguments follow the order of the key of a link: alternation, calendar, period. Calendar 0
  // makes a link outside any calendar. Three plain numbers in a row are easily swapped without the
  // compiler noticing.
  uint32_t Lien(uint32_t AAlternance, uint32_t ACalendrier, uint32_t APeriode, OR AOrigine = OR::OCRAPCC_Utilisateur) {
    TypeRelationAlternancePeriodeCalendrierCalendrier l;
    FLiens.InitialiserArticle(l);
    l.NumeroAlternance = AAlternance;
    l.NumeroCalendrier = ACalendrier;
    l.NumeroPeriodeCalendrier = APeriode;
    l.OrigineCreation = AOrigine;
    return FLiens.CreerCS(l);
  }

  // Members are initialised in the order of their declaration, whatever the order written in the
  // constructor, so FBase must stay above the two references taken from it.
  UniqueObjet<TBaseXiDrv> FBase;
  TXiAlternance& FAlternances;
  TXiLiens& FLiens;
};

TEST_F(Alternances, NewAlternationsAndCodes) {
  TypeAlternance a;
  // The article is filled with other values beforehand so that the checks show InitialiserArticle
  // overwriting them, not merely leaving a new article as it was.
  a.Numerateur = 4;
  a.OrigineCreation = OA::OCA_Pre_Q;
  FAlternances.InitialiserArticle(a);
  EXPECT_EQ(a.OrigineCreation, OA::OCA_Utilisateur);
  EXPECT_EQ(a.ChoixFrequence, (TypeChoixFrequencePlace{TypeFrequencePlace::H}));
  EXPECT_TRUE(a.DomaineAlternance.EstVide());
  EXPECT_EQ(a.Numerateur, 0u);

  const uint32_t q1 = Alternance("Q1");
  // Starting from 99 shows that the number is written in both cases: the article found, then 0
  // when the code is unknown. The search for "q1" also finds "Q1", so case does not count.
  uint32_t numero = 99;
  EXPECT_TRUE(FAlternances.ExisteParCode("q1", numero));
  EXPECT_EQ(numero, q1);
  EXPECT_FALSE(FAlternances.ExisteParCode("Q3", numero));
  EXPECT_EQ(numero, 0u);

  TypeAlternanceGEP gep;
  FBase->FAlternanceGEP->InitialiserArticle(gep);
  gep.Code = "H";
  gep.LibelleLong = "Toutes les semaines";
  const uint32_t h = FBase->FAlternanceGEP->CreerCS(gep);
  // The national codes ignore case as well, and an unknown code gives 0.
  EXPECT_EQ(FBase->FAlternanceGEP->NumeroArticleDeCode("h"), h);
  EXPECT_EQ(FBase->FAlternanceGEP->NumeroArticleDeCode("Q"), 0u);
}

TEST_F(Alternances, RecordedStandardAlternations) {
  struct Cas {
    OA origine;
    // A pointer to a member function fits here and is called with the table as its argument, so
    // one loop can read all thirteen properties.
    std::function<uint32_t(const TXiAlternance&)> lire;
  };
  const Cas cas[] = {
      {OA::OCA_Vide, &TXiAlternance::NumeroArticleVide},
      {OA::OCA_Pre_H, &TXiAlternance::NumeroAlternanceH},
      {OA::OCA_Pre_Q, &TXiAlternance::NumeroAlternanceQ},
      {OA::OCA_Pre_Q1, &TXiAlternance::NumeroAlternanceQ1},
      {OA::OCA_Pre_Q2, &TXiAlternance::NumeroAlternanceQ2},
      {OA::OCA_PreSiTrim_T1, &TXiAlternance::NumeroAlternanceT1},
      {OA::OCA_PreSiTrim_T2, &TXiAlternance::NumeroAlternanceT2},
      {OA::OCA_PreSiTrim_T3, &TXiAlternance::NumeroAlternanceT3},
      {OA::OCA_PreSiTrim_T12, &TXiAlternance::NumeroAlternanceT12},
      {OA::OCA_PreSiTrim_T13, &TXiAlternance::NumeroAlternanceT13},
      {OA::OCA_PreSiTrim_T23, &TXiAlternance::NumeroAlternanceT23},
      {OA::OCA_PreSiSem_S1, &TXiAlternance::NumeroAlternanceS1},
      {OA::OCA_PreSiSem_S2, &TXiAlternance::NumeroAlternanceS2},
  };
  const uint32_t utilisateur = Alternance("U");
  // Filled in the order of cas, so that the same index designates a case and its alternation
  // further down.
  std::vector<uint32_t> enregistrees;
  for (const Cas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.origine));
    // Nothing is recorded yet for this origin, although other origins have been in the earlier
    // turns of the loop.
    EXPECT_EQ(c.lire(FAlternances), 0u);
    const uint32_t numero = Alternance("A" + std::to_string(static_cast<int>(c.origine)), c.origine);
    ASSERT_NE(numero, 0u);
    EXPECT_FALSE(FAlternances.EstAlternanceStdAnnuelle(numero));  // created, not yet recorded
    // Creating an alternation with a predefined origin does not make it the recorded one; this
    // separate call does, and the property, the general lookup by origin and the yearly standard
    // test then all agree on the number.
    FAlternances._AffecterAlternanceStd(c.origine, numero);
    EXPECT_EQ(c.lire(FAlternances), numero);
    EXPECT_EQ(FAlternances.NumeroAlternanceStd(c.origine), numero);
    EXPECT_TRUE(FAlternances.EstAlternanceStdAnnuelle(numero));
    // One alternation per predefined origin, found by its origin.
    EXPECT_EQ(Alternance("B" + std::to_string(static_cast<int>(c.origine)), c.origine), 0u);
    // The refused second creation has left the first alternation in place under its origin.
    EXPECT_EQ(FAlternances.NumeroArticleDOrigineCreationSaufUtilisateur(c.origine), numero);
    enregistrees.push_back(numero);
  }
  // Each property reads its own origin.
  for (size_t i = 0; i < std::size(cas); ++i) EXPECT_EQ(cas[i].lire(FAlternances), enregistrees[i]);
  // Neither a user's alternation nor the number 0 counts as standard, even with all thirteen
  // origins recorded.
  EXPECT_FALSE(FAlternances.EstAlternanceStdAnnuelle(utilisateur));
  EXPECT_FALSE(FAlternances.EstAlternanceStdAnnuelle(0));

  // Clearing a record (as the calendar service does for the term alternations).
  FAlternances._AffecterAlternanceStd(OA::OCA_PreSiTrim_T2, 0);
  // Recording 0 clears the entry while the alternation itself stays in the table.
  EXPECT_EQ(FAlternances.NumeroAlternanceT2(), 0u);
  // Index 6 is the T2 alternation, the seventh case of the table above, which becomes modifiable
  // once its record is cleared. Reordering the cases would make this line test another one.
  EXPECT_TRUE(FAlternances.EstModifiable(enregistrees[6]));

  // Emptying the table has to clear the recorded numbers too, or they would designate articles
  // that are gone.
  FAlternances.Vider();
  for (const Cas& c : cas) EXPECT_EQ(c.lire(FAlternances), 0u);
}

TEST_F(Alternances, OriginsOfTheWeeklyGeneratedAlternations) {
  // Unlike the predefined origins, this one may be shared: both creations succeed.
  const uint32_t s1 = Alternance("S1", OA::OCA_Expl_Hebdo);
  const uint32_t s2 = Alternance("S2", OA::OCA_Expl_Hebdo);
  ASSERT_NE(s2, 0u);
  Alternance("U");
  const uint32_t trouvee = FAlternances.NumeroParOrigineCreation(OA::OCA_Expl_Hebdo);
  // With two alternations of the same origin either is accepted, so the test does not depend on
  // which one the search meets first.
  EXPECT_TRUE(trouvee == s1 || trouvee == s2);
  // The lookup through the non-uniform index ignores this origin and gives 0 although two
  // alternations have it, so such origins need the other search.
  EXPECT_EQ(FAlternances.NumeroArticleDOrigineCreationSaufUtilisateur(OA::OCA_Expl_Hebdo), 0u);
  // User alternations are not searched by origin: one exists, and the answer is still 0.
  EXPECT_EQ(FAlternances.NumeroParOrigineCreation(OA::OCA_Utilisateur), 0u);
  EXPECT_EQ(FAlternances.NumeroParOrigineCreation(OA::OCA_Pre_Q), 0u);
  uint32_t numero = 99;
  EXPECT_TRUE(FAlternances.ExisteParOrigineCreation(OA::OCA_Expl_Hebdo, numero));
  EXPECT_EQ(numero, trouvee);
  EXPECT_FALSE(FAlternances.ExisteParOrigineCreation(OA::OCA_PreSiSem_S1, numero));
  EXPECT_EQ(numero, 0u);
  // A number that designates no alternation is no recorded alternation: deletable.
  EXPECT_TRUE(FAlternances.EstSupprimable(FAlternances.NumeroMax() + 1));
  EXPECT_TRUE(FAlternances.EstSupprimable(0));
}

// A term calendar C (the whole year Y and the terms T1 to T3), a custom calendar E holding only the
// whole year, and a term T4 in no calendar. A12 is linked to two terms of C.
class LiensTrimestriels : public Alternances {
 protected:
  // Periods, calendars and alternations are created before the links, which hold their numbers.
  // The whole year and the two standard alternations are also recorded, because the defaults and
  // the weekly fallback tested below read those records.
  void SetUp() override {
    Y = Periode("Année", "[1..52]");
    FBase->FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(Y);
    T1 = Periode("T1", "[1..12]");
    T2 = Periode("T2", "[13..24]");
    T3 = Periode("T3", "[25..36]");
    T4 = Periode("T4", "[37..52]");
    C = Calendrier(1, TypeModeleCalendrier::Trimestriel);
    E = Calendrier(2, TypeModeleCalendrier::Personnalise);
    Vide = Alternance("", OA::OCA_Vide);
    FAlternances._AffecterAlternanceStd(OA::OCA_Vide, Vide);
    H = Alternance("H", OA::OCA_Pre_H);
    FAlternances._AffecterAlternanceStd(OA::OCA_Pre_H, H);
    A1 = Alternance("A1");
    A2 = Alternance("A2");
    A3 = Alternance("A3");
    A3b = Alternance("A3b");
    A12 = Alternance("A12");
    // The empty link joins the empty alternation to the whole year outside any calendar, and is
    // then recorded as the empty article of its table.
    LienVide = Lien(Vide, 0, Y, OR::OCRAPCC_Vide);
    FLiens.SetNumeroArticleVide(LienVide);
    LienHC = Lien(H, C, Y, OR::OCRAPCC_Expl_AltAnnuellesPeAnnuelle);
    LienA1 = Lien(A1, C, T1, OR::OCRAPCC_Expl_Trimestrielles);
    Lien(A2, C, T2, OR::OCRAPCC_Expl_Trimestrielles);
    Lien(A3, C, T3, OR::OCRAPCC_Expl_Trimestrielles);
    // T3 gets a second alternation, so that it has no single one.
    Lien(A3b, C, T3);
    LienA12T1 = Lien(A12, C, T1);
    LienA12T2 = Lien(A12, C, T2);
    LienHE = Lien(H, E, Y);
    // A fatal failure here keeps the test body from running, so the tests do not go on without
    // this last link.
    ASSERT_NE(LienHE, 0u);
  }

  uint32_t Y, T1, T2, T3, T4, C, E, Vide, H, A1, A2, A3, A3b, A12;
  uint32_t LienVide, LienHC, LienA1, LienA12T1, LienA12T2, LienHE;
};

TEST_F(LiensTrimestriels, PeriodsAndCalendarsOfTheLinks) {
  using V = TCardinalDynArray;
  struct CasPeriodes {
    const char* nom;
    uint32_t calendrier;
    bool anneeEnPlus;
    V attendu;
  };
  // Calendar C has seven links but only four distinct periods, as T1, T2 and T3 each carry two;
  // each period is expected once, and in this order since whole lists are compared. The whole year
  // is dropped only when other periods remain.
  const CasPeriodes periodes[] = {
      {"terms without the whole year", C, false, {T1, T2, T3}},
      {"terms with the whole year", C, true, {Y, T1, T2, T3}},
      {"a calendar of the whole year alone keeps it", E, false, {Y}},
      {"links outside any calendar", 0, false, {Y}},
      {"a calendar without links", 99, true, {}},
  };
  for (const CasPeriodes& c : periodes) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FLiens.NumerosPeriodesCalendrierDeCalendrier(c.calendrier, c.anneeEnPlus), c.attendu);
    EXPECT_EQ(FLiens.NombrePeriodesCalendrierDeCalendrier(c.calendrier, c.anneeEnPlus), c.attendu.size());
  }
  // Calendar 0 is one of the calendars of a period linked outside any calendar.
  EXPECT_EQ(FLiens.NumerosCalendriersDePeriodeCalendrier(Y), (V{0, C, E}));
  EXPECT_EQ(FLiens.NumerosCalendriersDePeriodeCalendrier(T1), (V{C}));
  EXPECT_EQ(FLiens.NumerosCalendriersDePeriodeCalendrier(T4), V{});
  // The whole year belongs to three calendars, so to neither C nor E alone.
  EXPECT_EQ(FLiens.NumerosPeriodesCalendrierUniquementdeCalendrier(C), (V{T1, T2, T3}));
  // The only period of E is the whole year, which C and calendar 0 share, so nothing is left.
  EXPECT_EQ(FLiens.NumerosPeriodesCalendrierUniquementdeCalendrier(E), V{});

  EXPECT_TRUE(FLiens.LaPeriodeCalendrierAppartientAucalendrier(T1, C));
  EXPECT_FALSE(FLiens.LaPeriodeCalendrierAppartientAucalendrier(T1, E));
  EXPECT_FALSE(FLiens.LaPeriodeCalendrierAppartientAucalendrier(Y, 99));
  EXPECT_EQ(FLiens.NumerosArticlesDAlternanceEtDeCalendrier(A12, C), (V{LienA12T1, LienA12T2}));
  EXPECT_EQ(FLiens.NombreDePeriodesCalendrierDAlternanceDansCalendrier(A12, C), 2u);
  EXPECT_EQ(FLiens.NombreDePeriodesCalendrierDAlternanceDansCalendrier(A12, E), 0u);
  EXPECT_EQ(FLiens.NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(A12, T2, C), LienA12T2);
  EXPECT_EQ(FLiens.NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(A12, T3, C), 0u);
  // Both A1 and A12 run on T1, so two links are expected; the lookup that also names the
  // alternation gives a single number, or 0.
  EXPECT_EQ(FLiens.NumerosArticlesDePeriodeCalendrierEtDeCalendrier(T1, C), (V{LienA1, LienA12T1}));
  EXPECT_EQ(FLiens.NumerosArticlesDAlternanceNumero(H), (V{LienHC, LienHE}));
  EXPECT_EQ(FLiens.NumerosArticlesDeCalendrierNumero(E), (V{LienHE}));
  EXPECT_EQ(FLiens.NumerosArticlesDePeriodeCalendrierNumero(Y), (V{LienVide, LienHC, LienHE}));
}

TEST_F(LiensTrimestriels, TheAlternationsOfAPeriod) {
  using V = TCardinalDynArray;
  constexpr uint32_t Aucune = TXiLiens::AucuneAlternanceUnique;
  // Fixes the value of the marker at compile time. It differs from 0, which the fallback gives
  // when no weekly alternation is recorded.
  static_assert(Aucune == 0x7FFFFFFF);
  struct Cas {
    const char* nom;
    uint32_t periode, calendrier;
    V alternances;        // NumerosAlternancesDePeriodeCalendrierDansCalendrier
    uint32_t alternance;  // NumeroAlternanceDePeriodeCalendrierDansCalendrier
  };
  // T1 carries A1 and A12, but A12 also runs on T2 and is left out, so A1 is the single one. For
  // the whole year outside calendars the answer is its own alternation, not the weekly one,
  // although that set trivially equals itself.
  const Cas cas[] = {
      {"one alternation; A12, on two terms, is left out", T1, C, {A1}, A1},
      {"A12 left out again", T2, C, {A2}, A2},
      {"two alternations: no single one", T3, C, {A3, A3b}, Aucune},
      {"the whole year in its calendar", Y, C, {H}, H},
      {"the whole year outside calendars", Y, 0, {Vide}, Vide},
      {"no alternation, while the whole year has one outside calendars", T4, C, {}, Aucune},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(FLiens.NumerosAlternancesDePeriodeCalendrierDansCalendrier(c.periode, c.calendrier), c.alternances);
    EXPECT_EQ(FLiens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(c.periode, c.calendrier), c.alternance);
  }

  // The weekly fallback: the period's alternations are those of the whole year outside calendars.
  const uint32_t X = Alternance("X");
  // X joins the empty alternation on the whole year outside calendars, and the next two links give
  // T4 the same pair in E.
  Lien(X, 0, Y);
  Lien(Vide, E, T4);
  Lien(X, E, T4);
  EXPECT_EQ(FLiens.NumerosAlternancesDePeriodeCalendrierDansCalendrier(T4, E), (V{Vide, X}));
  // Two alternations would normally mean no single one, but {Vide, X} equals the set of the whole
  // year outside calendars, so the weekly alternation H is returned.
  EXPECT_EQ(FLiens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(T4, E), H);
  // Two empty lists are equal too.
  FLiens.Vider();
  // The same call gave the marker earlier, when T4 had no alternation but the whole year had one
  // outside calendars. With all links gone both sets are empty, and H is returned.
  EXPECT_EQ(FLiens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(T4, C), H);
  FAlternances._AffecterAlternanceStd(OA::OCA_Pre_H, 0);
  // The fallback reads the recorded weekly alternation: once that record is cleared it gives 0,
  // although H is still in its table.
  EXPECT_EQ(FLiens.NumeroAlternanceDePeriodeCalendrierDansCalendrier(T4, C), 0u);
}

TEST_F(LiensTrimestriels, WeekDomainOfAnAlternation) {
  struct Cas {
    const char* nom;
    uint32_t alternance, calendrier;  // calendrier 0xFFFFFFFF: every calendar
    const char* domaine;
  };
  // Zero cannot stand for every calendar, since it already designates the links outside any
  // calendar, which one of the cases asks for.
  constexpr uint32_t Tous = 0xFFFFFFFF;
  // A12 joins weeks 1 to 12 and 13 to 24, which touch and so read as the single range [1..24]. H
  // has the same period in two calendars and its weeks are not repeated. With no link in the
  // calendar asked for, the domain is empty.
  const Cas cas[] = {
      {"two terms", A12, Tous, "[1..24]"},
      {"two terms of the term calendar", A12, C, "[1..24]"},
      {"not in the custom calendar", A12, E, "[]"},
      {"one term", A3b, Tous, "[25..36]"},
      {"the whole year, in two calendars", H, Tous, "[1..52]"},
      {"the whole year outside calendars", Vide, 0, "[1..52]"},
      {"no link", Alternance("Z"), Tous, "[]"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    const TypeDomaine domaine = c.calendrier == Tous
                                    ? FLiens.DomaineDeLAlternance(c.alternance)
                                    : FLiens.DomaineDeLAlternanceDansCalendrier(c.alternance, c.calendrier);
    EXPECT_EQ(domaine.ToString(), c.domaine);
  }
  // A link whose period is gone (a damaged base, made by a local deletion) raises.
  FBase->FPeriodeCalendrier->DetruireArticle(T3);
  // A3b is linked to T3 alone, so its domain cannot be computed without the deleted period; the
  // call raises instead of giving an empty domain.
  EXPECT_THROW(FLiens.DomaineDeLAlternance(A3b), EExceptionArticleInexistant);
}

TEST_F(LiensTrimestriels, OriginsDefaultsAndTheEmptyLink) {
  TypeRelationAlternancePeriodeCalendrierCalendrier l;
  // The calendar and the origin are set beforehand to show that they are reset, to 0 and to the
  // user's origin.
  l.NumeroCalendrier = C;
  l.OrigineCreation = OR::OCRAPCC_Expl_Hebdo;
  FLiens.InitialiserArticle(l);
  EXPECT_EQ(l.OrigineCreation, OR::OCRAPCC_Utilisateur);
  // The default alternation and period are not 0 but the recorded empty alternation and whole
  // year, so a new link starts with the same three numbers as the empty one.
  EXPECT_EQ(l.NumeroAlternance, Vide);
  EXPECT_EQ(l.NumeroPeriodeCalendrier, Y);
  EXPECT_EQ(l.NumeroCalendrier, 0u);

  EXPECT_EQ(FLiens.NumeroArticleDOrigineCreationSaufUtilisateur(OR::OCRAPCC_Vide), LienVide);
  // Three links share this origin, so the lookup reserved for single origins gives 0, while the
  // next one returns LienA1, the first of them created.
  EXPECT_EQ(FLiens.NumeroArticleDOrigineCreationSaufUtilisateur(OR::OCRAPCC_Expl_Trimestrielles), 0u);
  EXPECT_EQ(FLiens.NumeroArticleDOrigineCreation(OR::OCRAPCC_Expl_Trimestrielles), LienA1);
  EXPECT_EQ(FLiens.NumeroArticleDOrigineCreation(OR::OCRAPCC_Vide), LienVide);
  EXPECT_EQ(FLiens.NumeroArticleDOrigineCreation(OR::OCRAPCC_Expl_Hebdo), 0u);
  // User links exist, such as the one of A3b, but this search does not look for the user's origin.
  EXPECT_EQ(FLiens.NumeroArticleDOrigineCreation(OR::OCRAPCC_Utilisateur), 0u);
  // A second empty link is refused; the key of the links is the three numbers.
  EXPECT_EQ(Lien(A1, 0, Y, OR::OCRAPCC_Vide), 0u);
  EXPECT_EQ(FLiens.NumeroArticleDAlternanceCalendrierEtPeriodeCalendrier(A1, C, T1), LienA1);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
