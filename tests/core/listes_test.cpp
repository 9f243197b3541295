// List and set records. Lists: growth, positions from the end, searches, the editing operations,
// copy on write, snapshot iterators, the shared array of TrimAndGetArray, sorting and the UTF-16 order
// of strings. Sets: sorted insertion and its growth, AssignSorted, the set algebra and its counts, and a
// randomised comparison with std::set.
#include "core/listes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "core/formatter.h"

namespace nv {
namespace NV_FICHIER {

using Cardinaux = std::vector<uint32_t>;
using Textes = std::vector<std::string>;

// The values go through the normal growth, so a short list built here has a capacity of 20, not
// its own length. Several capacity checks below depend on that.
ListeCardinal Liste(std::initializer_list<uint32_t> valeurs) {
  ListeCardinal l;
  l.AddValues(valeurs);
  return l;
}
ListeString ListeTextes(std::initializer_list<std::string> valeurs) {
  ListeString l;
  l.AddValues(valeurs);
  return l;
}

// The range error with the run time's message.
template <class F>
void AttendreErreurEtendue(F f) {
  // An f that returns normally is reported as a failure. An exception of another type is not
  // caught here and leaves the helper, so it fails the test too.
  try {
    f();
    ADD_FAILURE() << "no ERangeError";
  } catch (const ERangeError& e) {
    EXPECT_EQ(e.Message(), "Erreur de vérification d'étendue");
  }
}

// After the first 20 slots, a full list grows to its capacity plus half, rounded down, plus one:
// 20 + 10 + 1 = 31, 31 + 15 + 1 = 47, 47 + 23 + 1 = 71. The counts chosen fall on both sides of
// these steps.
TEST(ListeCroissance, FirstInsertionGivesTwentySlotsThenHalfPlusOne) {
  struct Cas {
    int ajouts;
    int32_t capacite;
  };
  for (const Cas& c : std::vector<Cas>{{0, 0}, {1, 20}, {20, 20}, {21, 31}, {31, 31}, {32, 47}, {48, 71}}) {
    ListeCardinal l;
    for (int i = 0; i < c.ajouts; ++i) l.Add(static_cast<uint32_t>(i));
    EXPECT_EQ(l.Capacite(), c.capacite) << c.ajouts << " additions";
    EXPECT_EQ(l.Count(), c.ajouts);
    EXPECT_EQ(l.ToArray().size(), static_cast<size_t>(c.ajouts));
  }
}

TEST(ListeCroissance, RemovalsAndClearKeepTheStorageClearAndFreeReleasesIt) {
  ListeCardinal l = Liste({1, 2, 3, 4});
  // Delete takes a position and Remove a value: here 1 goes first, then 3, leaving 2 and 4.
  l.Delete(0);
  l.Remove(3);
  EXPECT_EQ(l.Capacite(), 20);
  l.Clear();
  EXPECT_EQ(l.Count(), 0);
  EXPECT_EQ(l.Capacite(), 20);
  l.ClearAndFree();
  EXPECT_EQ(l.Capacite(), 0);
  l.Add(9);
  EXPECT_EQ(l.ToArray(), Cardinaux{9});
}

// Position -1 is the last element and -count the first. With three elements the accepted range is
// -3 to 2, and an empty list accepts no position, not even 0.
TEST(ListePositions, GetItemCountsNegativePositionsFromTheEnd) {
  const ListeCardinal l = Liste({10, 20, 30});
  struct Cas {
    int32_t position;
    uint32_t attendu;  // 0: range error
  };
  for (const Cas& c : std::vector<Cas>{{0, 10}, {2, 30}, {-1, 30}, {-3, 10}, {3, 0}, {-4, 0}, {100, 0}}) {
    if (c.attendu)
      EXPECT_EQ(l.GetItem(c.position), c.attendu) << c.position;
    else
      AttendreErreurEtendue([&] { (void)l.GetItem(c.position); });
  }
  AttendreErreurEtendue([] { (void)ListeCardinal().GetItem(0); });
}

// A missing value gives -(count + 1), here -6, so callers must test for a negative result and not
// for -1, which is the answer of an empty list alone. A negative start counts from the end: from
// -3 the scan begins at 2 and finds the second 5. A start before the list, such as -10, begins at
// 0, and one past the end finds nothing.
TEST(ListePositions, IndexOfScansFromTheStartAndAnswersMinusCountPlusOne) {
  const ListeCardinal l = Liste({5, 7, 5, 9, 1});
  struct Cas {
    uint32_t valeur;
    int32_t depart;
    int32_t attendu;
  };
  for (const Cas& c : std::vector<Cas>{{5, 0, 0},
                                       {5, 1, 2},
                                       {5, 3, -6},
                                       {5, -3, 2},
                                       {5, -2, -6},
                                       {4, 0, -6},
                                       {1, 4, 4},
                                       {1, -1, 4},
                                       {5, -10, 0},
                                       {5, 7, -6}}) {
    EXPECT_EQ(l.IndexOf(c.valeur, c.depart), c.attendu) << c.valeur << " from " << c.depart;
  }
  EXPECT_TRUE(l.Contains(9));
  EXPECT_FALSE(l.Contains(8));
  EXPECT_EQ(ListeCardinal().IndexOf(3), -1);
}

// Insert also accepts the count itself as a position, to append, and a negative position inserts
// before the element it designates: -1 puts "x" ahead of "c". The target of Move is the element's
// position once the move is done, so Move(0, 2) gives b, c, a.
TEST(ListeEdition, InsertMoveDeleteAndSetItem) {
  struct Cas {
    const char* nom;
    std::function<void(ListeString&)> operation;
    Textes attendu;  // empty: range error, list unchanged
  };
  const std::vector<Cas> cas = {
      {"insert at 0", [](ListeString& l) { l.Insert(0, "x"); }, {"x", "a", "b", "c"}},
      {"insert at count", [](ListeString& l) { l.Insert(3, "x"); }, {"a", "b", "c", "x"}},
      {"insert at -1", [](ListeString& l) { l.Insert(-1, "x"); }, {"a", "b", "x", "c"}},
      {"insert past count", [](ListeString& l) { l.Insert(4, "x"); }, {}},
      {"move forward", [](ListeString& l) { l.Move(0, 2); }, {"b", "c", "a"}},
      {"move backward", [](ListeString& l) { l.Move(2, 0); }, {"c", "a", "b"}},
      {"move in place", [](ListeString& l) { l.Move(1, 1); }, {"a", "b", "c"}},
      {"move out of range", [](ListeString& l) { l.Move(0, 3); }, {}},
      {"delete first", [](ListeString& l) { EXPECT_EQ(l.Delete(0), "a"); }, {"b", "c"}},
      {"delete last by -1", [](ListeString& l) { EXPECT_EQ(l.Delete(-1), "c"); }, {"a", "b"}},
      {"delete out of range", [](ListeString& l) { l.Delete(3); }, {}},
      {"set item", [](ListeString& l) { l.SetItem(1, "y"); }, {"a", "y", "c"}},
      {"set item -3", [](ListeString& l) { l.SetItem(-3, "y"); }, {"y", "b", "c"}},
      {"set item out of range", [](ListeString& l) { l.SetItem(-4, "y"); }, {}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ListeString l = ListeTextes({"a", "b", "c"});
    // An empty expectation marks an error, so an operation that really empties the list cannot be
    // described in this table.
    if (c.attendu.empty()) {
      AttendreErreurEtendue([&] { c.operation(l); });
      // The position must be checked before anything is shifted or overwritten, or a refused call
      // would leave a half-edited list.
      EXPECT_EQ(l.ToArray(), (Textes{"a", "b", "c"}));
    } else {
      c.operation(l);
      EXPECT_EQ(l.ToArray(), c.attendu);
    }
  }
}

TEST(ListeEdition, InsertIntoAFullListGrowsIt) {
  ListeCardinal l;
  for (uint32_t i = 0; i < 20; ++i) l.Add(i);
  // The list is full at 20, so this insertion must both enlarge the storage and open the gap: the
  // old element 5 moves to 6 and the last one, 19, stays last.
  l.Insert(5, 99);
  EXPECT_EQ(l.Capacite(), 31);
  EXPECT_EQ(l.Count(), 21);
  EXPECT_EQ(l.GetItem(5), 99u);
  EXPECT_EQ(l.GetItem(6), 5u);
  EXPECT_EQ(l.GetItem(-1), 19u);
}

// Remove takes out the first match and answers the position it had, or -(count + 1) when there is
// none: four elements remain, hence -5. RemoveAll answers how many went, so zero means that
// nothing matched.
TEST(ListeEdition, RemoveAndRemoveAll) {
  ListeCardinal l = Liste({4, 1, 4, 2, 4});
  EXPECT_EQ(l.Remove(4), 0);
  EXPECT_EQ(l.ToArray(), (Cardinaux{1, 4, 2, 4}));
  EXPECT_EQ(l.Remove(8), -5);
  EXPECT_EQ(l.RemoveAll(4), 2);
  EXPECT_EQ(l.ToArray(), (Cardinaux{1, 2}));

  ListeCardinal m = Liste({3, 1, 2});
  EXPECT_EQ(m.RemoveAll(7), 0);
  EXPECT_EQ(m.ToArray(), (Cardinaux{3, 1, 2}));
  EXPECT_EQ(m.Capacite(), 20);  // rebuilt through Add
}

TEST(ListeEdition, AddListAppendsAnotherListOrItself) {
  ListeCardinal l = Liste({1, 2});
  l.AddList(Liste({3}));
  EXPECT_EQ(l.ToArray(), (Cardinaux{1, 2, 3}));
  // The list is both source and target. The number of elements to append has to be fixed before
  // the first one is added, or the loop would chase an end that keeps moving.
  l.AddList(l);
  EXPECT_EQ(l.ToArray(), (Cardinaux{1, 2, 3, 1, 2, 3}));
  ListeCardinal copie = l;
  l.AddList(ListeCardinal());
  EXPECT_EQ(l.Count(), 6);
  EXPECT_EQ(copie.Count(), 6);
}

// The result holds one element per position given, so positions may repeat, leave elements out or
// be absent altogether: {2, 0} turns a, b, c into c, a.
TEST(ListeEdition, PermuteRebuildsFromPositions) {
  struct Cas {
    std::vector<int32_t> positions;
    Textes attendu;
  };
  for (const Cas& c :
       std::vector<Cas>{{{2, 0}, {"c", "a"}}, {{1, 1, 1}, {"b", "b", "b"}}, {{}, {}}, {{0, 1, 2}, {"a", "b", "c"}}}) {
    ListeString l = ListeTextes({"a", "b", "c"});
    l.Permute(c.positions);
    EXPECT_EQ(l.ToArray(), c.attendu);
  }
  ListeString l = ListeTextes({"a", "b"});
  // The first position is valid and the second is not, yet the list must come out unchanged, so
  // the new content cannot be written over the old one as it is built. Unlike GetItem, Permute
  // refuses negative positions.
  AttendreErreurEtendue([&] { l.Permute({0, 2}); });
  AttendreErreurEtendue([&] { l.Permute({-1}); });
  EXPECT_EQ(l.ToArray(), (Textes{"a", "b"}));
}

TEST(ListeEdition, ConcatToGivesAFreshStorageOfTheExactLength) {
  const ListeCardinal a = Liste({1, 2});
  const ListeCardinal b = Liste({3});
  ListeCardinal r = Liste({9, 9, 9, 9});
  // The former content of r is replaced, storage included: its capacity drops from 20 to 2 + 1 =
  // 3.
  a.ConcatTo(b, r);
  EXPECT_EQ(r.ToArray(), (Cardinaux{1, 2, 3}));
  EXPECT_EQ(r.Capacite(), 3);
  ListeCardinal c = Liste({5});
  // Both operands and the result are the same object, so the sum must be complete before it
  // replaces the target.
  c.ConcatTo(c, c);
  EXPECT_EQ(c.ToArray(), (Cardinaux{5, 5}));
  ListeCardinal vide;
  ListeCardinal().ConcatTo(ListeCardinal(), vide);
  EXPECT_EQ(vide.Count(), 0);
}

TEST(ListeAffectation, AssignFromArrayAndEquality) {
  ListeCardinal l = Liste({1, 2, 3});
  ListeCardinal m;
  m.Assign(l);
  EXPECT_TRUE(m.Equals(l));
  EXPECT_EQ(m.Capacite(), l.Capacite());
  // The assigned list may be changed without the source seeing it, even though both had the same
  // content and capacity.
  m.SetItem(0, 7);
  EXPECT_EQ(l.GetItem(0), 1u);

  ListeString partagee, copiee;
  ListeString s = ListeTextes({"x", "y"});
  // The flag chooses between sharing the storage and copying it. The two results must look alike
  // after s changes, because a change to a list with shared storage first gives that list its own.
  s.AssignTo(true, partagee);
  s.AssignTo(false, copiee);
  s.SetItem(0, "z");
  EXPECT_EQ(partagee.ToArray(), (Textes{"x", "y"}));
  EXPECT_EQ(copiee.ToArray(), (Textes{"x", "y"}));
  EXPECT_EQ(copiee.Capacite(), 20);

  // FromArray sizes the storage to the array, here 2, while AssignValues goes through the normal
  // growth and ends at 20.
  l.FromArray(Cardinaux{4, 5});
  EXPECT_EQ(l.ToArray(), (Cardinaux{4, 5}));
  EXPECT_EQ(l.Capacite(), 2);
  l.AssignValues({8, 9, 10});
  EXPECT_EQ(l.ToArray(), (Cardinaux{8, 9, 10}));
  EXPECT_EQ(l.Capacite(), 20);

  struct Cas {
    ListeCardinal a, b;
    bool egales;
  };
  for (const Cas& c : std::vector<Cas>{{Liste({}), Liste({}), true},
                                       {Liste({1, 2}), Liste({1, 2}), true},
                                       {Liste({1, 2}), Liste({2, 1}), false},
                                       {Liste({1}), Liste({1, 1}), false}}) {
    // Equality is checked both ways round, which matters for {1} against {1, 1}, where one list is
    // the beginning of the other.
    EXPECT_EQ(c.a.Equals(c.b), c.egales);
    EXPECT_EQ(c.b.Equals(c.a), c.egales);
  }
  EXPECT_TRUE(ListeTextes({"a"}).NotEquals(ListeTextes({"A"})));
}

// Copying a list shares its storage, so an operation that writes must first separate the list it
// changes. A new editing operation belongs in this table, since forgetting that step shows up as a
// change in the copy.
TEST(ListePartage, ACopyKeepsItsContentWhenTheOriginalChanges) {
  struct Cas {
    const char* nom;
    std::function<void(ListeCardinal&)> changement;
  };
  const std::vector<Cas> cas = {
      {"Add", [](ListeCardinal& l) { l.Add(9); }},
      {"Add when full",
       [](ListeCardinal& l) {
         // With 3 elements to start with, 30 more pass the capacities 20 and 31. This covers the
         // path where growth replaces the storage, while the plain Add above writes into a free
         // slot.
         for (int i = 0; i < 30; ++i) l.Add(9);
       }},
      {"Delete", [](ListeCardinal& l) { l.Delete(0); }},
      {"Sort", [](ListeCardinal& l) { l.Sort(); }},
      {"SetItem", [](ListeCardinal& l) { l.SetItem(1, 0); }},
      {"Insert", [](ListeCardinal& l) { l.Insert(0, 4); }},
      {"Move", [](ListeCardinal& l) { l.Move(0, 2); }},
      {"Remove", [](ListeCardinal& l) { l.Remove(2); }},
      {"RemoveAll", [](ListeCardinal& l) { l.RemoveAll(3); }},
      {"Permute",
       [](ListeCardinal& l) {
         l.Permute({2, 1, 0});
       }},
      {"Clear and Add",
       [](ListeCardinal& l) {
         // After Clear the next value goes to position 0. Written into storage still shared, it
         // would turn the copy's first element from 3 into 5.
         l.Clear();
         l.Add(5);
       }},
      {"AddList", [](ListeCardinal& l) { l.AddList(l); }},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    ListeCardinal original = Liste({3, 1, 2});
    const ListeCardinal copie = original;
    c.changement(original);
    EXPECT_EQ(copie.ToArray(), (Cardinaux{3, 1, 2}));
  }
}

// The list trims its capacity to its count and hands out the very storage it uses, so writing
// through the pointer changes the list. This lasts until the list is modified: SetItem separates
// the two, leaving 7, 8, 3 in the list and 7, 2, 9 in the array.
TEST(ListePartage, TrimAndGetArrayHandsOutTheStorageUntilTheNextChange) {
  ListeCardinal l = Liste({1, 2, 3});
  TStockageListe<uint32_t> tableau = l.TrimAndGetArray();
  EXPECT_EQ(*tableau, (Cardinaux{1, 2, 3}));
  EXPECT_EQ(l.Capacite(), 3);
  (*tableau)[0] = 7;
  EXPECT_EQ(l.GetItem(0), 7u);  // the same storage
  l.SetItem(1, 8);              // the list takes its own copy first
  (*tableau)[2] = 9;
  EXPECT_EQ(l.ToArray(), (Cardinaux{7, 8, 3}));
  EXPECT_EQ(*tableau, (Cardinaux{7, 2, 9}));

  ListeCardinal vide;
  // An empty list still answers a valid pointer to an empty array, and the list can grow
  // afterwards as usual.
  EXPECT_TRUE(vide.TrimAndGetArray()->empty());
  vide.Add(1);
  EXPECT_EQ(vide.Capacite(), 20);
}

TEST(ListeIterateur, SeesTheContentItWasMadeOn) {
  ListeCardinal l = Liste({1, 2});
  // The iterator keeps the content of this moment, so the Add and the SetItem that follow do not
  // reach it.
  ListeCardinal::TIterateurListeFwd it = l.GetEnumerator();
  l.Add(3);
  l.SetItem(0, 9);
  Cardinaux vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, (Cardinaux{1, 2}));
  // Once MoveNext has answered false there is no current element, and asking for one raises the
  // range error.
  AttendreErreurEtendue([&] { it.GetCurrent(); });

  Cardinaux parcourus;
  for (uint32_t v : l) {
    parcourus.push_back(v);
    l.Add(v);  // the loop walks the content it started on
  }
  EXPECT_EQ(parcourus, (Cardinaux{9, 2, 3}));
  EXPECT_EQ(l.Count(), 6);

  ListeObjet objets;
  EXPECT_FALSE(objets.GetEnumerator().MoveNext());
}

// The list holds addresses and does not own the objects. Here they live on the stack, so freeing
// them from ClearAndFree would be an invalid delete.
TEST(ListeObjets, ReferencesAreComparedAndNeverFreed) {
  TObject a, b;
  ListeObjet l;
  l.AddValues({&a, &b, &a});
  EXPECT_EQ(l.RemoveAll(&a), 2);
  EXPECT_EQ(l.ToArray(), (TObjectDynArray{&b}));
  l.ClearAndFree();
  EXPECT_EQ(a.ClassName(), "TObject");  // still alive
}

// A comparison method bound to an object, as Sort receives it.
struct Decroissant {
  int appels = 0;
  // A negative result places x first, so answering -1 for the larger value gives a descending
  // order. The values are compared rather than subtracted because an unsigned difference wraps
  // around: 0 - 1 is 0xFFFFFFFF.
  int Comparer(const uint32_t& x, const uint32_t& y) {
    ++appels;
    return x > y ? -1 : (x < y ? 1 : 0);
  }
};

TEST(ListeTri, NaturalOrderOrAGivenRoutine) {
  ListeCardinal l = Liste({3, 0xFFFFFFFFu, 1, 3, 0});
  l.Sort();
  EXPECT_EQ(l.ToArray(), (Cardinaux{0, 1, 3, 3, 0xFFFFFFFFu}));  // unsigned order

  Decroissant d;
  l.Sort(ListeCardinal::TypeComparaison::De(&d, &Decroissant::Comparer));
  EXPECT_EQ(l.ToArray(), (Cardinaux{0xFFFFFFFFu, 3, 3, 1, 0}));
  EXPECT_GT(d.appels, 0);

  // The counter restarts so that the check below concerns the one-element list alone, for which
  // the routine must not be called.
  d.appels = 0;
  ListeCardinal un = Liste({4});
  un.Sort(ListeCardinal::TypeComparaison::De(&d, &Decroissant::Comparer));
  EXPECT_EQ(d.appels, 0);

  // The order is by character code, without regard to language: capitals come before small
  // letters, and "é", U+00E9, after "b".
  ListeString s = ListeTextes({"b", "a", "B", "é", "A", ""});
  s.Sort();
  EXPECT_EQ(s.ToArray(), (Textes{"", "A", "B", "a", "b", "é"}));
}

TEST(ListeTri, RandomListsAreSortedPermutations) {
  // The seed is fixed and the standard defines the sequence of mt19937, so the trial number in a
  // failure message leads back to the same list.
  std::mt19937 alea(1141);
  for (int essai = 0; essai < 200; ++essai) {
    // Lengths run from 0 to 69, which takes in the empty list, a single element and lists that
    // grew several times.
    const int n = static_cast<int>(alea() % 70);
    const uint32_t etendue = 1 + alea() % 40;  // small ranges give many equal elements
    ListeCardinal l;
    Cardinaux attendu;
    for (int i = 0; i < n; ++i) {
      const uint32_t v = alea() % etendue;
      l.Add(v);
      attendu.push_back(v);
    }
    l.Sort();
    std::sort(attendu.begin(), attendu.end());
    ASSERT_EQ(l.ToArray(), attendu) << "trial " << essai;
  }
}

// Routines that are no order at all must not take the sort out of the list.
int ToujoursMoins(const uint32_t&, const uint32_t&) { return -1; }
int ToujoursPlus(const uint32_t&, const uint32_t&) { return 1; }

// No sorted order can be expected here, so the elements are sorted again before the comparison:
// the test checks that none was lost, repeated or read from outside the list. A sort that relied
// on the routine to stop its scans could run past either end.
TEST(ListeTri, AnInconsistentRoutineStillGivesAPermutation) {
  for (auto routine : {&ToujoursMoins, &ToujoursPlus}) {
    ListeCardinal l = Liste({5, 3, 8, 1, 9, 2, 7});
    l.Sort(ListeCardinal::TypeComparaison::De(routine));
    Cardinaux v = l.ToArray();
    std::sort(v.begin(), v.end());
    EXPECT_EQ(v, (Cardinaux{1, 2, 3, 5, 7, 8, 9}));
  }
}

// Byte order in UTF-8 follows the code points and differs from this order when a character above
// U+FFFF meets one from U+E000 to U+FFFF. U+1F600 is the larger code point, yet its first unit,
// D83D, is below FFFD, so it sorts first. A plain std::string comparison would therefore fail
// these cases.
TEST(OrdreUtf16, TextsCompareByTheirUtf16CodeUnits) {
  struct Cas {
    std::string a, b;
    int attendu;
  };
  const std::vector<Cas> cas = {
      {"", "", 0},
      {"a", "a", 0},
      {"A", "a", -1},
      {"a", "ab", -1},
      {"b", "ab", 1},
      {"z", "é", -1},                            // U+007A < U+00E9
      {"\xE2\x82\xAC", "\xC3\xA9", 1},           // U+20AC > U+00E9
      {"\xF0\x9F\x98\x80", "\xEF\xBF\xBD", -1},  // U+1F600 is D83D DE00, before U+FFFD
      {"\xEE\x80\x80", "\xF0\x90\x80\x80", 1},   // U+E000 after U+10000 (D800 DC00)
      {"\xED\x9F\xBF", "\xF0\x90\x80\x80", -1},  // U+D7FF before U+10000
      {"\xF0\x90\x80\x80", "\xF0\x90\x80\x81", -1},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerOrdinalUtf16(c.a, c.b), c.attendu) << c.a << " / " << c.b;
    // Exchanging the operands must give the opposite sign. The results are compared as exact
    // values, so -1, 0 and 1 are the answers required.
    EXPECT_EQ(ComparerOrdinalUtf16(c.b, c.a), -c.attendu) << c.b << " / " << c.a;
  }
}

// ---------------------------------------------------------------------------------------------------
// Sets

EnsembleCardinal Ens(std::initializer_list<uint32_t> valeurs) {
  // The values may come in any order and with repeats; the set sorts them as they are added.
  EnsembleCardinal e;
  e.AddValues(valeurs);
  return e;
}

TEST(EnsembleAjout, KeepsAscendingOrderWithoutDuplicatesAndGrowsBySix) {
  EnsembleCardinal e;
  EXPECT_EQ(e.Capacite(), 0);
  for (uint32_t v : {5u, 1u, 9u, 3u, 7u, 0xFFFFFFFFu}) EXPECT_TRUE(e.Add(v));
  EXPECT_EQ(e.Capacite(), 6);
  EXPECT_TRUE(e.EqualsValues({1, 3, 5, 7, 9, 0xFFFFFFFFu}));
  // The set is full at this point, yet adding a value it already holds must not enlarge it: the
  // search comes before the growth. The new value 4 then takes the capacity from 6 to 12.
  EXPECT_FALSE(e.Add(5));
  EXPECT_EQ(e.Count(), 6);
  EXPECT_EQ(e.Capacite(), 6);
  EXPECT_TRUE(e.Add(4));
  EXPECT_EQ(e.Capacite(), 12);
  EXPECT_EQ(e.ToArray(), (Cardinaux{1, 3, 4, 5, 7, 9, 0xFFFFFFFFu}));
}

// IndexOf answers -(count + 1), here -5, wherever the missing value would fall. Find gives the
// place to insert it instead: 2 for 25, between 20 and 30, and 4, the count, for 50.
TEST(EnsembleRecherche, ContainsIndexOfFindAndGetItem) {
  const EnsembleCardinal e = Ens({10, 20, 30, 40});
  struct Cas {
    uint32_t valeur;
    bool present;
    int32_t indice;
    int32_t insertion;
  };
  for (const Cas& c : std::vector<Cas>{
           {10, true, 0, 0}, {40, true, 3, 3}, {25, false, -5, 2}, {5, false, -5, 0}, {50, false, -5, 4}}) {
    EXPECT_EQ(e.Contains(c.valeur), c.present) << c.valeur;
    EXPECT_EQ(e.IndexOf(c.valeur), c.indice) << c.valeur;
    // The initial -1 is no valid answer, so the check below shows that Find sets the position even
    // when the value is missing.
    int32_t p = -1;
    EXPECT_EQ(e.Find(c.valeur, p), c.present);
    EXPECT_EQ(p, c.insertion) << c.valeur;
  }
  int32_t p = -1;
  EXPECT_FALSE(e.Find(10, p, 1));  // the search starts at the low bound
  EXPECT_EQ(e.GetItem(-1), 40u);
  AttendreErreurEtendue([&] { (void)e.GetItem(4); });
  EXPECT_FALSE(EnsembleCardinal().Contains(0));
  EXPECT_EQ(EnsembleCardinal().IndexOf(0), -1);
}

TEST(EnsembleRetrait, RemoveAnswersWhetherTheValueWasThere) {
  EnsembleCardinal e = Ens({1, 2, 3});
  const EnsembleCardinal copie = e;
  EXPECT_TRUE(e.Remove(2));
  EXPECT_FALSE(e.Remove(2));
  EXPECT_TRUE(e.EqualsValues({1, 3}));
  EXPECT_TRUE(copie.EqualsValues({1, 2, 3}));
  EXPECT_EQ(e.Capacite(), 6);
}

// Equal neighbours are merged, so {1, 2, 2, 5} gives three elements. A value smaller than the one
// before it raises the error, and the set ends empty: neither its old content nor the part already
// read remains.
TEST(EnsembleAssignSorted, TakesAnAscendingSequenceOrLeavesTheSetEmpty) {
  struct Cas {
    Cardinaux sequence;
    Cardinaux attendu;
    bool erreur;
  };
  for (const Cas& c : std::vector<Cas>{{{1, 2, 2, 5}, {1, 2, 5}, false},
                                       {{}, {}, false},
                                       {{7}, {7}, false},
                                       {{3, 3, 3}, {3}, false},
                                       {{1, 3, 2}, {}, true},
                                       {{2, 1}, {}, true}}) {
    // The set starts with other values, so that a result which merely kept or completed the old
    // content would be noticed.
    EnsembleCardinal e = Ens({8, 9});
    if (c.erreur) {
      try {
        e.AssignSorted(c.sequence);
        ADD_FAILURE() << "no error";
      } catch (const ERangeError& x) {
        EXPECT_EQ(x.Message(), "Liste non triée en argument de TEMPLATE_ENSEMBLE.AssignSorted");
      }
    } else {
      e.AssignSorted(c.sequence);
    }
    EXPECT_EQ(e.ToArray(), c.attendu);
  }
}

// Union answers how many values were added and Subtract how many were removed, not the size of the
// result: {1, 3, 5} with {3, 4} gains only 4 and loses only 3, so both answer 1.
TEST(EnsembleAlgebre, UnionSubtractIntersectAndTheirCounts) {
  struct Cas {
    EnsembleCardinal a, b;
    Cardinaux reunion, difference, intersection;
    int32_t ajoutes, retires;
  };
  const std::vector<Cas> cas = {
      {Ens({1, 3}), Ens({2, 3}), {1, 2, 3}, {1}, {3}, 1, 1},
      {Ens({1, 3, 5}), Ens({3, 4}), {1, 3, 4, 5}, {1, 5}, {3}, 1, 1},
      {Ens({}), Ens({2}), {2}, {}, {}, 1, 0},
      {Ens({2}), Ens({}), {2}, {2}, {}, 0, 0},
      {Ens({1, 2}), Ens({1, 2}), {1, 2}, {}, {1, 2}, 0, 2},
      {Ens({1, 2}), Ens({3, 4}), {1, 2, 3, 4}, {1, 2}, {}, 2, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(::testing::PrintToString(c.a.ToArray()) + " " + ::testing::PrintToString(c.b.ToArray()));
    EnsembleCardinal r = c.a;
    EXPECT_EQ(r.Union(c.b), c.ajoutes);
    EXPECT_EQ(r.ToArray(), c.reunion);
    EnsembleCardinal d = c.a;
    EXPECT_EQ(d.Subtract(c.b), c.retires);
    EXPECT_EQ(d.ToArray(), c.difference);
    EnsembleCardinal i = c.a;
    i.Intersect(c.b);
    EXPECT_EQ(i.ToArray(), c.intersection);
    EXPECT_EQ(c.a.Count(), static_cast<int32_t>(c.a.ToArray().size()));  // inputs untouched
  }
}

TEST(EnsembleAlgebre, ValueSequencesAndMergesIntoAnOperand) {
  EnsembleCardinal e = Ens({2, 4});
  // These sequences need be neither sorted nor free of repeats. EqualsValues is stricter and
  // expects the set's own ascending order, which is why {4, 1} is refused below.
  e.UnionValues({9, 1, 9, 4});
  EXPECT_TRUE(e.EqualsValues({1, 2, 4, 9}));
  e.IntersectValues({4, 7, 1, 1});
  EXPECT_TRUE(e.EqualsValues({1, 4}));
  EXPECT_FALSE(e.EqualsValues({4, 1}));
  EXPECT_FALSE(e.EqualsValues({1}));

  EnsembleCardinal a = Ens({1, 5});
  // The target is also an operand here and in the two calls that follow, so the merge must finish
  // reading its inputs before it replaces the target's storage.
  EnsembleCardinal::MakeUnion(a, Ens({3}), a);
  EXPECT_TRUE(a.EqualsValues({1, 3, 5}));
  EXPECT_EQ(a.Capacite(), 3);  // sized count a + count b
  EnsembleCardinal::MakeDifference(a, a, a);
  EXPECT_EQ(a.Count(), 0);
  EnsembleCardinal b = Ens({1, 2, 3});
  EnsembleCardinal::MakeIntersection(Ens({2}), b, b);
  EXPECT_TRUE(b.EqualsValues({2}));
  EXPECT_EQ(b.Capacite(), 3);  // sized by the larger count
}

// Each pair is checked from both sides, since ContainsAll is IsSubsetOf with the operands
// exchanged. The last pair puts a small set against one with a long run of values between its two
// elements.
TEST(EnsembleInclusion, ContainsAllAndIsSubsetOf) {
  struct Cas {
    EnsembleCardinal s, t;
    bool inclus;  // s is a subset of t
  };
  for (const Cas& c : std::vector<Cas>{{Ens({}), Ens({}), true},
                                       {Ens({}), Ens({1}), true},
                                       {Ens({1}), Ens({}), false},
                                       {Ens({1, 3}), Ens({1, 2, 3}), true},
                                       {Ens({1, 4}), Ens({1, 2, 3}), false},
                                       {Ens({1, 2, 3}), Ens({1, 2}), false},
                                       {Ens({0, 9}), Ens({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}), true}}) {
    EXPECT_EQ(c.s.IsSubsetOf(c.t), c.inclus);
    EXPECT_EQ(c.t.ContainsAll(c.s), c.inclus);
  }
}

TEST(EnsembleAffectation, AssignAssignToAndIterators) {
  EnsembleCardinal e = Ens({3, 1});
  EnsembleCardinal copie, partage;
  copie.Assign(e);
  e.AssignTo(true, partage);
  EnsembleCardinal::TIterateurEnsembleFwd it = e.GetEnumerator();
  // The new value falls between 1 and 3, so an insertion into storage still shared would shift the
  // elements under the copy, the shared set and the iterator.
  e.Add(2);
  EXPECT_TRUE(copie.EqualsValues({1, 3}));
  EXPECT_TRUE(partage.EqualsValues({1, 3}));
  Cardinaux vus;
  while (it.MoveNext()) vus.push_back(it.GetCurrent());
  EXPECT_EQ(vus, (Cardinaux{1, 3}));
  e.AssignValues({6, 5, 6});
  EXPECT_TRUE(e.EqualsValues({5, 6}));
  EXPECT_TRUE(e.Equals(Ens({6, 5})));
  e.Clear();
  EXPECT_EQ(e.Capacite(), 6);
  e.ClearAndFree();
  EXPECT_EQ(e.Capacite(), 0);
}

// Sets of strings use the same order by UTF-16 units as the sort of lists, so the emoji comes
// before U+FFFD and "A" and "a" are distinct values.
TEST(EnsembleChaines, OrdinalCaseSensitiveOrder) {
  EnsembleString e;
  e.AddValues({"a", "A", "b", "a", "\xEF\xBF\xBD", "\xF0\x9F\x98\x80"});
  EXPECT_EQ(e.ToArray(), (Textes{"A", "a", "b", "\xF0\x9F\x98\x80", "\xEF\xBF\xBD"}));
  EXPECT_TRUE(e.Contains("A"));
  EXPECT_FALSE(e.Contains("B"));
  EnsembleString f;
  f.AddValues({"B", "a"});
  // "a" is already there, so one value is added; "B" then takes its place between "A" and "a".
  EXPECT_EQ(e.Union(f), 1);
  EXPECT_EQ(e.GetItem(0), "A");
  EXPECT_EQ(e.GetItem(1), "B");
}

// Random operations on a set and on std::set give the same content at every step.
TEST(EnsembleAleatoire, BehavesLikeStdSet) {
  std::mt19937 alea(2024);
  EnsembleCardinal e;
  std::set<uint32_t> modele;
  // Values stay below 60 so that repeats, removals that succeed and overlapping sets come up often
  // in 4000 steps.
  auto au_hasard = [&] { return static_cast<uint32_t>(alea() % 60); };
  // The same values go into both the set and its model, so that the pair stays comparable whatever
  // was drawn.
  auto ensemble_au_hasard = [&](EnsembleCardinal& x, std::set<uint32_t>& m) {
    const int n = static_cast<int>(alea() % 12);
    for (int i = 0; i < n; ++i) {
      const uint32_t v = au_hasard();
      x.Add(v);
      m.insert(v);
    }
  };
  for (int pas = 0; pas < 4000; ++pas) {
    const uint32_t v = au_hasard();
    EnsembleCardinal autre;
    std::set<uint32_t> modeleAutre;
    switch (alea() % 9) {
      case 0:
      case 1: ASSERT_EQ(e.Add(v), modele.insert(v).second); break;
      case 2: ASSERT_EQ(e.Remove(v), modele.erase(v) == 1); break;
      case 3: {
        const auto it = modele.find(v);
        ASSERT_EQ(e.Contains(v), it != modele.end());
        // The model gives the expected index as the distance from its beginning, because std::set
        // is ascending too.
        ASSERT_EQ(e.IndexOf(v), it == modele.end() ? -(static_cast<int32_t>(modele.size()) + 1)
                                                   : static_cast<int32_t>(std::distance(modele.begin(), it)));
        break;
      }
      case 4: {
        ensemble_au_hasard(autre, modeleAutre);
        // The size is taken before the model is merged; the growth is the count Union must answer.
        const size_t avant = modele.size();
        modele.insert(modeleAutre.begin(), modeleAutre.end());
        ASSERT_EQ(e.Union(autre), static_cast<int32_t>(modele.size() - avant));
        break;
      }
      case 5: {
        ensemble_au_hasard(autre, modeleAutre);
        size_t retires = 0;
        for (uint32_t x : modeleAutre) retires += modele.erase(x);
        ASSERT_EQ(e.Subtract(autre), static_cast<int32_t>(retires));
        break;
      }
      case 6: {
        ensemble_au_hasard(autre, modeleAutre);
        for (uint32_t x : modele) modeleAutre.insert(x);  // make it likely to be a superset
        // Removing v half the time also gives cases where the other set lacks one element, when v
        // belongs to the model.
        if (alea() % 2) modeleAutre.erase(v);
        autre.AssignSorted(Cardinaux(modeleAutre.begin(), modeleAutre.end()));
        std::set<uint32_t> inter;
        for (uint32_t x : modele)
          if (modeleAutre.count(x)) inter.insert(x);
        const bool inclus = inter.size() == modele.size();
        ASSERT_EQ(e.IsSubsetOf(autre), inclus);
        ASSERT_EQ(autre.ContainsAll(e), inclus);
        if (alea() % 2) {
          e.Intersect(autre);
          modele = inter;
        }
        break;
      }
      case 7:
        // Clearing happens in about one draw out of ten, which leaves the set time to grow in
        // between.
        if (alea() % 10 == 0) {
          e.Clear();
          modele.clear();
        }
        break;
      case 8: {
        const EnsembleCardinal copie = e;
        e.Add(v);
        // The copy was made before the Add, so it is compared with the model before v is inserted
        // there; the order of these lines matters.
        ASSERT_TRUE(copie.EqualsValues(Cardinaux(modele.begin(), modele.end())));
        modele.insert(v);
        break;
      }
    }
    // The full content is compared after each step, so a failure points to the operation that
    // caused it and not to a later one.
    ASSERT_EQ(e.ToArray(), Cardinaux(modele.begin(), modele.end())) << "step " << pas;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
