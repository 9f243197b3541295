// Week domains: the value and its texts, the set operations, the school-year calendar with its
// months, and the French date phrases. The school year of the examples starts on Monday 5 September
// 2011.
#include "core/domaine.h"

#include <gtest/gtest.h>

#include "core/comparateurs.h"
#include "core/serialiseurs.h"

#include <initializer_list>

namespace nv {
namespace NV_FICHIER {

// Week n starts 7 * (n - 1) days after this date: week 2 on 12 September 2011, week 18 on 2
// January 2012 and week 52 on 27 August 2012. Many numbers expected below follow from this.
const TDateTime Rentree = EncoderDate(2011, 9, 5);

// Weeks go in one by one through Inclure, which drops a number outside 1 to 52 without an error:
// D({1, 53, 55}) prints as [1].
TypeDomaine D(std::initializer_list<int> semaines) {
  TypeDomaine d;
  for (int w : semaines) d.Inclure(w);
  return d;
}

// Both ends belong to the interval: Plage(1, 52) is the whole year and prints as [1..52].
TypeDomaine Plage(int a, int b) {
  TypeDomaine d;
  d.InclureIntervalle(a, b);
  return d;
}

TEST(DomaineValeur, BracketedTextAndItsReading) {
  struct CasTexte {
    TypeDomaine d;
    const char* texte;
  };
  // The first element names CasTexte so that the type of the braced list can be deduced. Two
  // neighbouring weeks are enough to form a run, as 7..8 shows.
  for (const CasTexte& c : {CasTexte{D({52}), "[52]"},
                            {Plage(1, 52), "[1..52]"},
                            {D({1, 2, 3, 5, 7, 8}), "[1..3,5,7..8]"},
                            {TypeDomaine{}, "[]"},
                            {D({1, 53, 55}), "[1]"}})
    EXPECT_EQ(c.d.ToString(), c.texte);

  struct CasLecture {
    const char* texte;
    bool valide;
    TypeDomaine d;
  };
  // A reversed range is valid and selects nothing, and one comma before the closing bracket is
  // tolerated, while an empty item elsewhere, a missing bracket, an open range or a week outside 1
  // to 52 makes the text invalid.
  const CasLecture cas[] = {{"[3..1]", true, {}},
                            {"[1,]", true, D({1})},
                            {"[]", true, {}},
                            {"[ 2 , 4 ]", true, D({2, 4})},
                            {"[1..3,5,7..8]", true, D({1, 2, 3, 5, 7, 8})},
                            {"[0]", false, {}},
                            {"[53]", false, {}},
                            {"[1,,2]", false, {}},
                            {"1..3", false, {}},
                            {"[a]", false, {}},
                            {"[1..2..3]", false, {}},
                            {"[", false, {}},
                            {"[,]", false, {}},
                            {"[1..]", false, {}}};
  for (const CasLecture& c : cas) {
    // Week 9 is put in first to show that the reader overwrites its output even on failure: a
    // refused text leaves an empty domain, not the old value.
    TypeDomaine d = D({9});
    EXPECT_EQ(TypeDomaine::TryFromString(c.texte, d), c.valide) << c.texte;
    EXPECT_EQ(d, c.d) << c.texte;
  }
  int w = 0;
  EXPECT_TRUE(TypeDomaine::LireNumeroSemaine(" 52 ", w));
  EXPECT_EQ(w, 52);
  EXPECT_FALSE(TypeDomaine::LireNumeroSemaine("-1", w));
}

TEST(DomaineValeur, ValueIsEightBytesComparedUnderTheMask) {
  const TypeDomaine d = D({1, 52});
  // Week w is bit w of the value. Bit 0 stands for no week, so the 52 weeks fill bits 1 to 52,
  // which is the mask 0x001FFFFFFFFFFFFE checked on the next line.
  EXPECT_EQ(d.Valeur(), (1ull << 1) | (1ull << 52));
  EXPECT_EQ(TypeDomaine::DomainePlein().Valeur(), 0x001FFFFFFFFFFFFEull);
  // Sets bits that are no weeks: bit 0, bit 53 and 0xAB in the top byte. Equality and the week
  // count must ignore them, while FEmpty gives back the top byte.
  const TypeDomaine bruite = TypeDomaine::DepuisValeur(d.Valeur() | 1 | (1ull << 53) | (0xABull << 56));
  EXPECT_EQ(bruite, d);
  EXPECT_EQ(bruite.FEmpty, 0xAB);
  EXPECT_EQ(bruite.NombreSemaines(), 2);
  // Passing through the weekly domain clears the top byte, whereas the 64-bit integer conversion
  // on the next line must keep the whole value, extra bits included.
  EXPECT_EQ(TypeDomaine::DepuisDomaineHebdomadaire(bruite.EnDomaineHebdomadaire()).FEmpty, 0);
  EXPECT_EQ(TMethodesDomaine::Int64EnDomaine(TMethodesDomaine::DomaineEnInt64(bruite)).Valeur(), bruite.Valeur());

  TypeDomaine e;
  // Both numbers must be refused before any shift: bit 56 would land in the byte read as FEmpty,
  // and a shift by -1 is undefined.
  e.Inclure(56);
  e.Inclure(-1);
  EXPECT_EQ(e.Valeur(), 0u);
  // Union, difference and intersection, told apart by week 4, which both operands share.
  EXPECT_EQ(D({3, 4}) + D({4, 5}), D({3, 4, 5}));
  EXPECT_EQ(D({3, 4}) - D({4, 5}), D({3}));
  EXPECT_EQ(D({3, 4}) * D({4, 5}), D({4}));
  EXPECT_EQ(D({7, 9}).PremiereSemaine(), 7);
  EXPECT_EQ(D({7, 9}).DerniereSemaine(), 9);
  // An empty domain answers 0, which cannot be mistaken for a week because weeks start at 1.
  EXPECT_EQ(TypeDomaine{}.PremiereSemaine(), 0);
  // Unlike ToString, this form also prints bits 0 and 53, though not the bits of the top byte.
  EXPECT_EQ(ToStringReprDomaine(bruite), "[0,1,52,53]");
}

TEST(DomaineValeur, ComparersOrderByHighestOrFirstDifferingWeek) {
  struct Cas {
    TypeDomaine a, b;
    int ordre, compat;
  };
  // [1,3] against [2] separates the two orders. The highest week that differs is 3, held by the
  // first domain, which makes it the larger for ComparerDomaines. The first week that differs is
  // 1, also held by the first domain, which makes it the smaller for ComparerDomainesCompat. In
  // the last case the operands differ by bit 0 alone and count as equal.
  const Cas cas[] = {{D({1}), D({2}), -1, -1},
                     {D({1, 3}), D({2}), 1, -1},
                     {D({2}), D({1, 3}), -1, 1},
                     {D({5}), TypeDomaine::DepuisValeur(D({5}).Valeur() | 1), 0, 0}};
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerDomaines(&c.a, &c.b), c.ordre) << c.a.ToString() << c.b.ToString();
    EXPECT_EQ(ComparerDomainesCompat(&c.a, &c.b), c.compat) << c.a.ToString() << c.b.ToString();
  }
  // Being later does not depend on how many weeks are held: week 10 alone beats weeks 1 to 3. The
  // relation is strict, so a domain is not later than itself.
  EXPECT_TRUE(TMethodesDomaine::PlusTardQue(D({10}), D({1, 2, 3})));
  EXPECT_FALSE(TMethodesDomaine::PlusTardQue(D({1}), D({1})));
}

// A domain field of a record: the comparer the indexes use, the 8 bytes serialised as one integer,
// and the bracketed text form both ways.
TEST(DomaineValeur, TypeInformationOfADomainField) {
  const TTypeInfo* info = InfoType<TypeDomaine>();
  EXPECT_EQ(info->Nom, "TypeDomaine");
  EXPECT_EQ(info->Taille, 8);
  // The lookup takes both the type and its size, and must return the very function tested above,
  // so that indexes on such a field sort by the highest differing week.
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(info, info->Taille), &ComparerDomaines);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(info, info->Taille), &TBaseSerialiseur::SerialiserInt64);
  const TStringReprDecl* texte = TInfosGlobalesStringRepr::GetInfo(info, info->Taille);
  // ASSERT stops the test here on a null pointer, which the following lines would otherwise
  // dereference.
  ASSERT_NE(texte, nullptr);
  const TypeDomaine d = D({1, 2, 3, 7});
  EXPECT_EQ(texte->ToStringRepr(&d), "[1..3,7]");
  // Week 40 is there to show that a well-formed text replaces the old weeks instead of adding to
  // them.
  TypeDomaine lu = D({40});
  EXPECT_TRUE(texte->FromStrinRepr(&lu, "[5,9..10]"));
  EXPECT_EQ(lu, D({5, 9, 10}));
  EXPECT_FALSE(texte->FromStrinRepr(&lu, "5,9"));
  EXPECT_EQ(lu, D({5, 9, 10}));  // a malformed text leaves the value
}

TEST(DomaineMethodes, RunsRanksAndSelections) {
  // The starting values differ from the expected results, so an output that Decomposer forgot to
  // write would show.
  int debut = -1, fin = -1;
  bool complet = true;
  TMethodesDomaine::Decomposer(D({3, 4, 5, 9}), debut, fin, complet);
  // Two results checked as one number: 305 is first week 3 and last week 5. Only the first run is
  // reported, and complet is false because week 9 lies outside it.
  EXPECT_EQ(debut * 100 + fin, 305);
  EXPECT_FALSE(complet);
  TMethodesDomaine::Decomposer(TypeDomaine{}, debut, fin, complet);
  EXPECT_EQ(debut + fin, 0);
  // An empty domain does not count as continuous, so callers need no separate test before relying
  // on a first and a last week.
  EXPECT_FALSE(TMethodesDomaine::EstContinu(TypeDomaine{}));
  EXPECT_TRUE(TMethodesDomaine::EstContinu(Plage(4, 6)));
  // A run that touches week 52 has no following week to close it, which makes it the edge case of
  // the scan.
  EXPECT_TRUE(TMethodesDomaine::EstContinu(Plage(50, 52)));

  EXPECT_EQ(TMethodesDomaine::RangSemaine(5, D({2, 5, 7})), 2);
  // A week that is not in the domain still gets a positive number, so the result does not tell
  // whether the week belongs.
  EXPECT_EQ(TMethodesDomaine::RangSemaine(4, D({2, 5, 7})), 3);
  // Ranks start at 1: the second week of [2,5,7] is 5. A rank past the end gives 0.
  EXPECT_EQ(TMethodesDomaine::ChercherLaIemeSemaine(D({2, 5, 7}), 2), 5);
  EXPECT_EQ(TMethodesDomaine::ChercherLaIemeSemaine(D({2, 5, 7}), 4), 0);
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(D({2, 5, 7}), 2), D({2, 5}));
  // Asking for more weeks than the domain holds returns it whole.
  EXPECT_EQ(TMethodesDomaine::PremieresSemaines(D({2, 5, 7}), 9), D({2, 5, 7}));

  // The steps below keep working on the same d, so their order matters: an expected value holds
  // only after the calls before it.
  TypeDomaine d = D({3, 9});
  TMethodesDomaine::RendreContinu(d);
  EXPECT_EQ(d, Plage(3, 9));
  TMethodesDomaine::SupprimerLesSemaines(5, 6, d);
  EXPECT_EQ(d, D({3, 4, 7, 8, 9}));
  // A reversed range removes nothing; the ends are not swapped.
  TMethodesDomaine::SupprimerLesSemaines(9, 3, d);
  EXPECT_EQ(d, D({3, 4, 7, 8, 9}));
  // Weeks named in the second domain are toggled: 1 was absent and comes in, 3 was present and
  // goes out, and the others stay as they were.
  TMethodesDomaine::InverserLesSemaines(d, D({1, 3}));
  EXPECT_EQ(d, D({1, 4, 7, 8, 9}));
  d = TypeDomaine{};
  // With no first and last week there is nothing to fill between, and the domain must stay empty.
  TMethodesDomaine::RendreContinu(d);
  EXPECT_TRUE(d.EstVide());
}

TEST(DomaineMethodes, FortnightlyPatterns) {
  struct Cas {
    TypeDomaine d;
    int debut, fin;
    bool quinzaine;
  };
  // The search starts at the first week and advances by two. From 4, 6, 8, 11 it stops at 8, since
  // 11 is three weeks on. With 9 present, week 8 has a direct neighbour and is left out, so the
  // pattern ends at 6. When the first two weeks touch, the plain run 4..5 is returned and
  // quinzaine is false; an isolated week is a run of one.
  for (const Cas& c : {Cas{D({4, 6, 8, 11}), 4, 8, true},
                       {D({4, 6, 8, 9}), 4, 6, true},
                       {D({4, 5, 7}), 4, 5, false},
                       {D({4}), 4, 4, false},
                       {D({4, 7}), 4, 4, false},
                       {TypeDomaine{}, 0, 0, false}}) {
    int debut = -1, fin = -1;
    // Starts as the opposite of the expected answer, so the check fails if the call leaves it
    // unset.
    bool quinzaine = !c.quinzaine;
    TMethodesDomaine::EstEnQuinzaine(c.d, debut, fin, quinzaine);
    EXPECT_EQ(debut, c.debut) << c.d.ToString();
    EXPECT_EQ(fin, c.fin) << c.d.ToString();
    EXPECT_EQ(quinzaine, c.quinzaine) << c.d.ToString();
  }
  // The gaps inside 4, 6, 8 and 30, 32 are filled. Week 11, alone, and the plain run 20..21 stay
  // as they are, and the gaps between patterns are not touched.
  TypeDomaine d = D({4, 6, 8, 11, 20, 21, 30, 32});
  TMethodesDomaine::RemplirLesSemainesEnQuinzaine(d);
  EXPECT_EQ(d.ToString(), "[4..8,11,20..21,30..32]");
}

TEST(DomaineMethodes, WideningAndAlternation) {
  struct Cas {
    int avant, apres;
    TypeDomaine d;
    const char* etendu;
    bool change;
  };
  // A week w becomes the interval from w - avant to w + apres, cut to 1 to 52, and the intervals
  // are merged: with 0 and 3, weeks 5 and 7 give 5..8 and 7..10, hence 5..10. With avant at -2 the
  // interval for week 5 would run from 7 to 5, so it is empty and the domain vanishes.
  for (const Cas& c : {Cas{1, 1, D({5, 10}), "[4..6,9..11]", true},
                       {2, 2, D({1, 52}), "[1..3,50..52]", true},
                       {0, 0, D({5, 10}), "[5,10]", false},
                       {0, 3, D({5, 7, 20}), "[5..10,20..23]", true},
                       {-2, 0, D({5, 10}), "[]", true},
                       {1, 1, TypeDomaine{}, "[]", false}}) {
    // Week 40 must disappear in every case, including those that return false: the output is
    // written even when it equals the source. The return value tells whether the two differ.
    TypeDomaine e = D({40});
    EXPECT_EQ(TMethodesDomaine::Etendre(c.avant, c.apres, c.d, e), c.change) << c.d.ToString();
    EXPECT_EQ(e.ToString(), c.etendu) << c.d.ToString();
  }

  struct CasAlterner {
    bool allume, au_debut;
    int nombre, sur;
    TypeDomaine d;
    const char* resultat;
  };
  // The span from the first to the last week is cut into groups of sur weeks, and nombre weeks of
  // a group are switched on or off, at its start or its end. Switching on 1 of 2 from 1 to 8 adds
  // 3, 5 and 7 and keeps 8; switching off the last 1 of 3 from 1 to 6 removes 3 and 6. A sur of 0
  // changes nothing, so no division by it may take place.
  for (const CasAlterner& c : {CasAlterner{true, true, 1, 2, D({1, 8}), "[1,3,5,7..8]"},
                               {false, true, 1, 2, Plage(1, 6), "[2,4,6]"},
                               {false, false, 1, 3, Plage(1, 6), "[1..2,4..5]"},
                               {true, true, 1, 0, D({1, 8}), "[1,8]"},
                               {true, true, 1, 2, TypeDomaine{}, "[]"}}) {
    TypeDomaine d = c.d;
    TMethodesDomaine::Alterner(c.allume, c.au_debut, c.nombre, c.sur, d);
    EXPECT_EQ(d.ToString(), c.resultat) << c.d.ToString();
  }
}

TEST(DomaineMethodes, FlatAndCalendarTexts) {
  TypeDomaine d = D({1, 52});
  const std::string plat = TMethodesDomaine::ToStringWithoutBracket(d);
  // One character per week, week 1 first: the two ones and the 50 zeros between them make 52.
  EXPECT_EQ(plat, "1" + std::string(50, '0') + "1");
  EXPECT_EQ(TMethodesDomaine::CreerDepuisString(plat), d);
  // The x in the last place still selects week 52, so the reader does not insist on the digit 1.
  // On the next line, 51 characters are one too few and give an empty domain.
  EXPECT_EQ(TMethodesDomaine::CreerDepuisString("1" + std::string(50, '0') + "x"), d);
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisString(std::string(51, '1')).EstVide());

  EXPECT_EQ(TMethodesDomaine::ToStrDomaine(D({16, 17, 18, 20}), false, Rentree), "[16..18,20]");
  // With the flag set, the numbers are those of the calendar: school week 1 is calendar week 36,
  // so 16, 17, 18 and 20 become 51, 52, 1 and 3. The run is built on consecutive weeks, not on the
  // printed numbers, which is why it may read 51..1.
  EXPECT_EQ(TMethodesDomaine::ToStrDomaine(D({16, 17, 18, 20}), true, Rentree), "[51..1,3]");
  EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine("[51..1,3]", true, Rentree), D({16, 17, 18, 20}));
  EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine("[16..18,20]", false, Rentree), D({16, 17, 18, 20}));
  // Week 60 does not exist and is dropped, while the rest of the text is kept.
  EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine("[1..3,60]", false, Rentree), D({1, 2, 3}));
  EXPECT_EQ(TMethodesDomaine::CreerDepuisStrDomaine("[53]", true, Rentree), TypeDomaine{});  // no ISO week 53 in 2011

  struct CasNumeros {
    const char* texte;
    std::vector<int> numeros;
  };
  // The numbers turn in a circle from 1 to 53. A range with equal ends goes all the way round, so
  // [5..5] gives 5 to 53 and then 1 to 5, with 5 present twice.
  std::vector<int> cycle;
  for (int n = 5; n <= 53; ++n) cycle.push_back(n);
  for (int n = 1; n <= 5; ++n) cycle.push_back(n);
  for (const CasNumeros& c : {CasNumeros{"[50..2]", {50, 51, 52, 53, 1, 2}},
                              {" [1, 2] ", {1, 2}},
                              {"[5..5]", cycle},
                              {"[1,x]", {}},
                              {"[0..3]", {}},
                              {"[1..54]", {}},
                              {"1,2", {}},
                              {"[]", {}}}) {
    // The 99 must go in every case: a malformed text empties the list instead of leaving the old
    // content.
    std::vector<int> numeros = {99};
    TMethodesDomaine::ExtraireNumerosSemaines(c.texte, numeros);
    EXPECT_EQ(numeros, c.numeros) << c.texte;
  }

  EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(Plage(5, 9), Rentree, false), "semaine 5 - 9");
  // School week 5 starts on 3 October 2011, which is calendar week 36 + 4 = 40.
  EXPECT_EQ(TMethodesDomaine::ToStrSemaineDomaine(D({5}), Rentree, true), "semaine 40");
  const uint8_t bits[2] = {0x27, 0x01};  // bits 0, 1, 2, 5 and 8
  // The second argument is the last bit looked at, inclusive: 7 stays within the first byte, and 8
  // takes in the lowest bit of the second.
  EXPECT_EQ(TMethodesDomaine::TraceDebug(bits, 7), "[0..2,5]");
  EXPECT_EQ(TMethodesDomaine::TraceDebug(bits, 8), "[0..2,5,8]");
}

TEST(DomaineCalendrier, SchoolWeeksAndDays) {
  // The Sunday before the start belongs to week 0, so the day difference must be divided rounding
  // down: -1 day gives -1, plus 1 is 0. Rounding towards zero would put this day in week 1. Eight
  // days before, the same sum gives -1.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(EncoderDate(2011, 9, 4), Rentree, false), 0);
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(EncoderDate(2011, 9, 12), Rentree, false), 2);
  // The time of day does not count: late on Sunday is still week 1.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(EncoderDate(2011, 9, 11) + 0.9, Rentree, false), 1);
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(EncoderDate(2011, 8, 28), Rentree, false), -1);
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaine(EncoderDate(2011, 9, 12), Rentree, true), 37);
  int semaine = 0, jour = 0;
  TMethodesCalendrier::DateEnSemaineEtJour(EncoderDate(2011, 9, 14), Rentree, semaine, jour);
  // Week and day are checked as one number: 22 is week 2, day 2. Days count from 0 on Monday, so 2
  // is Wednesday; the 6 below is Sunday of week 0.
  EXPECT_EQ(semaine * 10 + jour, 22);
  TMethodesCalendrier::DateEnSemaineEtJour(EncoderDate(2011, 9, 4), Rentree, semaine, jour);
  EXPECT_EQ(semaine * 10 + jour, 6);

  EXPECT_EQ(TMethodesCalendrier::Date(2, Lundi, Rentree), EncoderDate(2011, 9, 12));
  EXPECT_EQ(TMethodesCalendrier::Date(1, Dimanche, Rentree), EncoderDate(2011, 9, 11));
  // When the start falls on a Wednesday, Monday of week 1 is the first Monday after it, not the
  // one before.
  EXPECT_EQ(TMethodesCalendrier::Date(1, Lundi, EncoderDate(2011, 9, 7)), EncoderDate(2011, 9, 12));
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(1, Rentree, true), "36");
  // Week 17 starts on 26 December and is calendar week 52; week 18 starts on 2 January and begins
  // again at 1.
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(17, Rentree, true), "52");
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(18, Rentree, true), "1");
  EXPECT_EQ(TMethodesCalendrier::NumeroSemaineEnChaine(5, Rentree, false), "5");
  EXPECT_EQ(TMethodesCalendrier::PlusXSemainesEnChaine(Rentree, 2), "19/09/2011");
  EXPECT_EQ(TMethodesCalendrier::ChaineEnDate("19/09/2011"), EncoderDate(2011, 9, 19));
  // A text that cannot be read as a date is reported by -1, not by an exception, so callers have
  // to test for it.
  EXPECT_EQ(TMethodesCalendrier::ChaineEnDate("19 septembre"), -1);
  EXPECT_EQ(TMethodesCalendrier::StrAnneeScolaire(Rentree), "2011-2012");
}

TEST(DomaineCalendrier, NearestMondaysAndDefaultFirstDates) {
  struct Cas {
    TDateTime date, attendu;
  };
  // Thursday is three days after its Monday and goes back; Friday is three days before the next
  // one and goes forward. The result is a whole date even when the input carries a time, as for
  // Sunday at noon.
  for (const Cas& c : {Cas{EncoderDate(2011, 9, 8), EncoderDate(2011, 9, 5)},
                       {EncoderDate(2011, 9, 9), EncoderDate(2011, 9, 12)},
                       {EncoderDate(2011, 9, 11) + 0.5, EncoderDate(2011, 9, 12)},
                       {Rentree, Rentree}}) {
    EXPECT_EQ(TMethodesCalendrier::LundiLePlusProche(c.date), c.attendu) << c.date;
    EXPECT_EQ(TMethodesCalendrier::PremierJourSemaineLePlusProche(Lundi, c.date), c.attendu) << c.date;
  }
  // With weeks starting on Monday the last day is Sunday, and the nearest one may lie on either
  // side: from Thursday 8 it is the 11th, from Monday 5 it is the day before.
  EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(Lundi, EncoderDate(2011, 9, 8)),
            EncoderDate(2011, 9, 11));
  EXPECT_EQ(TMethodesCalendrier::DernierJourSemaineLePlusProche(Lundi, Rentree), EncoderDate(2011, 9, 4));

  // The school year is chosen first, with August already counting for the new one, then a Monday
  // near 1 September. From a Tuesday or Wednesday the start goes back to the Monday before; from a
  // Thursday it goes forward, to 5 September in 2011. This differs from LundiLePlusProche, which
  // goes back from a Thursday, so neither method can replace the other.
  for (const Cas& c : {Cas{EncoderDate(2011, 10, 15), Rentree},               // 1 September on a Thursday
                       {EncoderDate(2012, 7, 10), Rentree},                   // before August: the year before
                       {EncoderDate(2015, 8, 1), EncoderDate(2015, 8, 31)},   // a Tuesday
                       {EncoderDate(2010, 12, 1), EncoderDate(2010, 8, 30)},  // a Wednesday
                       {EncoderDate(2014, 9, 30), EncoderDate(2014, 9, 1)}})  // a Monday
    EXPECT_EQ(TMethodesCalendrier::PremierJourAnneeScolaireParDefaut(c.date), c.attendu) << c.date;
}

TEST(DomaineCalendrier, MonthRanksAndTheirWeeks) {
  struct CasMois {
    int rang, annee, mois, premier, dernier;
  };
  // Rank 1 is the month of the start date and begins on its day, here the 5th. Rank 13 is the same
  // month one year later, cut on the 4th, the day before the anniversary. February ends on the
  // 29th because 2012 is a leap year.
  for (const CasMois& c : {CasMois{1, 2011, 9, 5, 30},
                           {4, 2011, 12, 1, 31},
                           {5, 2012, 1, 1, 31},
                           {6, 2012, 2, 1, 29},
                           {13, 2012, 9, 1, 4}}) {
    int a = 0, m = 0, p = 0, d = 0;
    TMethodesCalendrier::AnalyserMois(c.rang, Rentree, a, m, p, d);
    EXPECT_EQ(a * 10000 + m * 100, c.annee * 10000 + c.mois * 100) << c.rang;
    EXPECT_EQ(p * 100 + d, c.premier * 100 + c.dernier) << c.rang;
    EXPECT_EQ(TMethodesCalendrier::GetNumeroMoisAbsolu(c.rang, Rentree), c.mois);
    EXPECT_EQ(TMethodesCalendrier::NumeroDuMoisDeRang(Rentree, c.rang), c.mois);
  }
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree, 2, false), EncoderDate(2011, 10, 1));
  // 1 October 2011 is a Saturday; with the flag set, the result goes back to the Monday of its
  // week, 26 September.
  EXPECT_EQ(TMethodesCalendrier::PremierJourDuMois(Rentree, 2, true), EncoderDate(2011, 9, 26));

  struct CasSemaines {
    int rang;
    bool corriger;
    int debut, fin;
  };
  // Months overlap here: the week from 26 September to 2 October is both the last of rank 1 and
  // the first of rank 2. The last days of the year reach 3 September 2012, in week 53, and
  // corriger brings that end back to 52.
  for (const CasSemaines& c : {CasSemaines{1, true, 1, 4}, {2, true, 4, 9}, {13, true, 52, 52}, {13, false, 52, 53}}) {
    int debut = 0, fin = 0;
    TMethodesCalendrier::CalculerSemainesDuMoisNumero(c.rang, Rentree, debut, fin, c.corriger);
    EXPECT_EQ(debut * 100 + fin, c.debut * 100 + c.fin) << c.rang;
  }

  struct CasSemaine {
    int semaine, debut, fin, mois, rang;
  };
  // Here a week has a single month, the one that holds most of its days: week 4 has five days in
  // September, while week 9 has one in October and six in November. October thus covers 5 to 8,
  // not the 4 to 9 of the test above. Week 52 goes to August, rank 12.
  for (const CasSemaine& c : {CasSemaine{4, 1, 4, 9, 1},
                              {5, 5, 8, 10, 2},
                              {9, 9, 12, 11, 3},
                              {17, 13, 17, 12, 4},
                              {18, 18, 21, 1, 5},
                              {52, 48, 52, 8, 12}}) {
    int debut = 0, fin = 0, mois = 0, rang = 0;
    TMethodesCalendrier::CalculerSemainesEtMoisPourLaSemaineNumero(c.semaine, Rentree, debut, fin, mois, rang);
    EXPECT_EQ(debut * 100 + fin, c.debut * 100 + c.fin) << c.semaine;
    EXPECT_EQ(mois * 100 + rang, c.mois * 100 + c.rang) << c.semaine;
  }
}

TEST(DomaineCalendrier, FrenchMonthNames) {
  // The first flag chooses the full name over the abbreviation, the second a capital first letter.
  // A month outside 1 to 12 gives an empty text.
  EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(9, true, true), "Septembre");
  EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(2, false, false), "févr.");
  EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(8, true, true), "Août");
  EXPECT_EQ(TMethodesCalendrier::StrNumeroMoisEnFrancais(13, true, true), "");
  // The second word is taken as the month number and replaced in place, with the text around it
  // kept. In "lundi 12" the 12 is therefore read as December, not as a day.
  std::string t = "05 09 2011";
  TMethodesCalendrier::ConvertirLeMoisEnFrancais(t, true, false);
  EXPECT_EQ(t, "05 septembre 2011");
  t = "lundi 12";
  TMethodesCalendrier::ConvertirLeMoisEnFrancais(t, false, true);
  EXPECT_EQ(t, "lundi Déc.");
  // The month must be a separate word of two digits from 01 to 12, so "05 1" fails as well as "05
  // 13 2011".
  for (const char* faux : {"05 xx 2011", "0509", "05 13 2011", "05 1", ""}) {
    std::string s = faux;
    EXPECT_THROW(TMethodesCalendrier::ConvertirLeMoisEnFrancais(s, true, false), EConvertError) << faux;
  }
}

TEST(DomaineMethodes, DomainsFromDatesAndMonths) {
  const TDateTime mercredi2 = EncoderDate(2011, 9, 14);
  // The third argument takes the weeks before the date, the fourth the week of the date itself:
  // for a day in week 2 they give [1] and [2].
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(mercredi2, Rentree, true, true), D({1, 2}));
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(mercredi2, Rentree, true, false), D({1}));
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(mercredi2, Rentree, false, true), D({2}));
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDate(EncoderDate(2011, 9, 4), Rentree, true, true).EstVide());
  // A date after the last week has the whole year before it, hence the full domain; without the
  // earlier weeks nothing is left.
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDate(EncoderDate(2012, 10, 1), Rentree, true, true),
            TypeDomaine::DomainePlein());
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDate(EncoderDate(2012, 10, 1), Rentree, false, true).EstVide());
  // The two dates may come in either order: 20 September is in week 3 and 6 September in week 1.
  EXPECT_EQ(TMethodesDomaine::CreerDepuisDates(EncoderDate(2011, 9, 20), EncoderDate(2011, 9, 6), Rentree),
            Plage(1, 3));
  // A date before the school year empties the result; it is not moved up to week 1.
  EXPECT_TRUE(TMethodesDomaine::CreerDepuisDates(EncoderDate(2011, 9, 4), EncoderDate(2011, 9, 6), Rentree).EstVide());

  EXPECT_EQ(TMethodesDomaine::SemainesDuMois(1, Rentree), Plage(1, 4));
  // The month weeks come out with the end limited to 52, so week 53 does not appear for rank 13.
  // Ranks outside 1 to 13 give an empty domain.
  EXPECT_EQ(TMethodesDomaine::SemainesDuMois(13, Rentree), D({52}));
  EXPECT_TRUE(TMethodesDomaine::SemainesDuMois(0, Rentree).EstVide());
  EXPECT_TRUE(TMethodesDomaine::SemainesDuMois(14, Rentree).EstVide());

  const TypeDomaineMensuel mois = TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuel(D({1, 5, 18, 52}), Rentree);
  // Rank m is bit m - 1. Weeks 1, 5, 18 and 52 fall in ranks 1, 2, 5 and 12.
  EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(mois), (1u << 0) | (1u << 1) | (1u << 4) | (1u << 11));
  EXPECT_EQ(TMethodesDomaine::ChercherLePremierMois(mois), 1);
  EXPECT_EQ(TMethodesDomaine::ChercherLeDernierMois(mois), 12);
  EXPECT_EQ(TMethodesDomaine::CompterMois(mois), 4);
  EXPECT_EQ(TMethodesDomaine::CardinalToTypeDomaineMensuel(TMethodesDomaine::TypeDomaineMensuelToCardinal(mois)), mois);
  EXPECT_EQ(TMethodesDomaine::ChercherLePremierMois(TypeDomaineMensuel{}), 0);

  struct CasComplet {
    TypeDomaine d;
    bool selection;
    uint32_t mois;  // as a Cardinal: rank m is bit m - 1
  };
  // Without selection, a month needs all the weeks it touches: October needs 4 to 9, so 5 to 8 is
  // not enough. With selection, the weeks assigned to it are enough, and 5 to 8 gives rank 2. The
  // full year then yields 12 ranks, because week 52 belongs to August; without selection rank 13
  // counts too, as week 52 is all it needs.
  for (const CasComplet& c : {CasComplet{Plage(1, 4), false, 0b1},
                              {Plage(1, 9), false, 0b11},
                              {Plage(5, 8), false, 0},
                              {Plage(1, 4), true, 0b1},
                              {Plage(5, 8), true, 0b10},
                              {TypeDomaine{}, true, 0},
                              {Plage(1, 52), true, 0xFFF},
                              {Plage(1, 52), false, 0x1FFF}}) {
    const TypeDomaineMensuel m =
        TMethodesDomaine::DomaineHebdomadaireEnDomaineMensuelSiMoisComplet(c.d, Rentree, c.selection);
    EXPECT_EQ(TMethodesDomaine::TypeDomaineMensuelToCardinal(m), c.mois) << c.d.ToString() << " " << c.selection;
  }
  // Going back takes all the weeks a month touches, 1 to 4 and 4 to 9, so converting to months and
  // back may add weeks.
  EXPECT_EQ(TMethodesDomaine::DomaineMensuelEnDomaineHebdomadaire(TMethodesDomaine::CardinalToTypeDomaineMensuel(0b11),
                                                                  Rentree),
            Plage(1, 9));
}

TEST(DomaineMethodes, DatePhrases) {
  // Limits wide enough to cut no date of the table, so that it tests the wording alone; the limits
  // themselves are tested after it.
  const TDateTime min = 0, max = 1e6;
  struct Cas {
    TypeDomaine d;
    int jour_debut, jour_fin;
    const char* format;
    const char* phrase;
  };
  // The phrase runs from jour_debut of the first week to jour_fin of the last, with 0 for Monday:
  // weeks 1 and 2 with 0 and 4 give Monday 5 to Friday 16. In the "du ... au" form a shared month
  // or year is written once, at the end. The fyy form shows the year only when the two dates have
  // different ones. Equal dates give a single "le", and an empty domain gives "?".
  const Cas cas[] = {
      {D({1, 2}), 0, 4, "duau jjjj d mmmm yyyy", "du lundi 5 au vendredi 16 septembre 2011"},
      {D({1}), 0, 0, "DuAu jjjj d mmmm yyyy", "le lundi 5 septembre 2011"},
      {D({1}), 0, 4, "duau jjjj d mmmm yyyy", "du lundi 5 au vendredi 9 septembre 2011"},
      {D({4, 5}), 0, 4, "duau jjjj d mmmm yyyy", "du lundi 26 septembre au vendredi 7 octobre 2011"},
      {D({17, 18}), 0, 4, "duau jjjj d mmmm yyyy", "du lundi 26 décembre 2011 au vendredi 6 janvier 2012"},
      {D({1, 2}), 0, 4, "entrele dd mm yyyy", "entre le 05/09/2011 et le 16/09/2011"},
      {D({1}), 2, 2, "entrele dd mm yyyy", "le 07/09/2011"},
      {D({1, 2}), 0, 4, "tiret dd mm fyy", "05/09 - 16/09"},
      {D({17, 18}), 0, 4, "tiret dd mm fyy", "26/12/11 - 06/01/12"},
      {D({1, 2}), 0, 4, "tiret d mmmm yyyy", "5 septembre 2011 - 16 septembre 2011"},
      {D({1, 2}), 0, 4, "au d mmmm", "5 au 16 septembre"},
      {D({1, 2}), 0, 4, "dd mm yyyy", "05/09/2011 16/09/2011"},
      {TypeDomaine{}, 0, 4, "duau jjjj d mmmm yyyy", "?"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(TMethodesDomaine::ToStrDate(c.d, Rentree, min, max, c.jour_debut, c.jour_fin, c.format), c.phrase)
        << c.format << " " << c.d.ToString();
  // The limits move the ends inwards, and the day names follow the new dates: Monday 5 becomes
  // Wednesday 7, and Friday 16 becomes Wednesday 14.
  EXPECT_EQ(TMethodesDomaine::ToStrDate(D({1, 2}), Rentree, EncoderDate(2011, 9, 7), EncoderDate(2011, 9, 14), 0, 4,
                                        "duau jjjj d mmmm yyyy"),
            "du mercredi 7 au mercredi 14 septembre 2011");

  EXPECT_EQ(TMethodesDomaine::ToStrDatePremiereSemaine(D({2, 3}), Rentree, min, 0, "le jjjj d mmmm yyyy"),
            "le lundi 12 septembre 2011");
  // The lower limit falls inside the first selected week, so the phrase shows the 13th instead of
  // Monday 12.
  EXPECT_EQ(TMethodesDomaine::ToStrDatePremiereSemaine(D({2, 3}), Rentree, EncoderDate(2011, 9, 13), 0, "dd mm yyyy"),
            "13/09/2011");
  EXPECT_EQ(TMethodesDomaine::ToStrDatePremiereSemaine(TypeDomaine{}, Rentree, min, 0, "dd mm yyyy"), "?");
  // A run of neighbouring weeks gives one phrase: week 1 alone, then weeks 3 and 4 together. The
  // separator stands between phrases; ToStrDates puts a plain space there.
  EXPECT_EQ(TMethodesDomaine::ToStrDatesAvecSeparateur(D({1, 3, 4}), Rentree, min, max, 0, 4, "duau d mmmm", "et"),
            "du 5 au 9 septembre et du 19 au 30 septembre");
  EXPECT_EQ(TMethodesDomaine::ToStrDates(D({1, 3, 4}), Rentree, min, max, 0, 4, "duau d mmmm"),
            "du 5 au 9 septembre du 19 au 30 septembre");

  const TFormatDatePhrase f = TMethodesDomaine::AnalyserFormatDate("jjjj dd mm fyy");
  // Four letter counts checked as one number: 4 for the day name, 2 for the day, 2 for the month
  // and 0 for the year, because fyy sets AnneeSiBesoin instead of a year length.
  EXPECT_EQ(f.NomJour * 1000 + f.Jour * 100 + f.Mois * 10 + f.Annee, 4220);
  EXPECT_TRUE(f.AnneeSiBesoin);
  struct CasFormat {
    const char* format;
    const char* motif;
  };
  // The French letters j become d. A numeric month is joined with slashes, a month in letters with
  // spaces, and a part absent from the format leaves no separator behind.
  for (const CasFormat& c : {CasFormat{"jjjj dd mm yyyy", "dddd dd/mm/yyyy"},
                             {"jjjj d mmmm yyyy", "dddd d mmmm yyyy"},
                             {"dd mm", "dd/mm"},
                             {"d mmmm", "d mmmm"},
                             {"", ""}})
    EXPECT_EQ(TMethodesDomaine::FormaterDateSelonFormat(TMethodesDomaine::AnalyserFormatDate(c.format)), c.motif)
        << c.format;
}

TEST(DomaineGrilleEtInterClasse, OwnOperations) {
  TypeInfoGrilleCalcul a, b;
  a.JoursParSemaine = b.JoursParSemaine = 5;
  a.PlacesParJour = b.PlacesParJour = 8;
  // BitsetsParSemaine now differs between a and b, yet they must remain equal: the field plays no
  // part in the comparison, while PlacesParSequence does.
  a.BitsetsParSemaine = 3;
  EXPECT_EQ(a, b);
  b.PlacesParSequence = 2;
  EXPECT_FALSE(a == b);
  TypeInterClasse i;
  // The arrays start at 0 but the getters at 1, so GetActive(2) reads FActive[1] and GetPlace(1)
  // reads FPlace[0].
  i.FActive[1] = true;
  i.FPlace[0] = 4;
  EXPECT_FALSE(i.GetActive(1));
  EXPECT_TRUE(i.GetActive(2));
  EXPECT_EQ(i.GetPlace(1), 4);
  EXPECT_EQ(i.GetPlace(3), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv
