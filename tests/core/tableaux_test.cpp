// Typed arrays: construction, searches (binary and linear, both directions), insertion in plain and
// always-sorted mode, removals, the sorted-state and duplicate rules of the setters, positional
// operations, the element comparisons of each instance, sorting, copies between arrays, the Param
// operations, ownership of object elements and the iterator.
#include "core/tableaux_instances.h"

#include "core/erreur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace nv::test_tableaux {
namespace {

using Entiers = std::vector<int32_t>;

template <class A>
UniqueObjet<A> Nouveau() {
  // Capacity 0 with a step of 100: nothing is reserved until the first addition, which then takes
  // the capacity to 100.
  return UniqueObjet<A>(Creer<A>(0, 100));
}

// An array of integers holding v, appended as given (then marked sorted when asked).
UniqueObjet<TArrayOfInteger> Entiers_(const Entiers& v, bool toujoursTrie = false, bool doublons = true) {
  auto t = Nouveau<TArrayOfInteger>();
  // The values go in while the array is still in plain mode, so they keep the given order.
  // Switching always-sorted on afterwards sorts them: {3, 1, 2} becomes {1, 2, 3}.
  for (int32_t x : v) t->AjouterElement(x);
  t->SetToujoursTrie(toujoursTrie);
  // Called only to refuse duplicates, and last: the setter can itself sort the array and switch
  // always-sorted on, and switching always-sorted off would allow duplicates again.
  if (!doublons) t->SetDoublonsAutorises(false);
  return t;
}

template <class A>
auto Contenu(A& t) {
  // decltype does not evaluate the call, so taking the element type this way is fine on an empty
  // array.
  std::vector<decltype(t.Elements(0))> r;
  for (int32_t i = 0; i < t.NombreElements(); ++i) r.push_back(t.Elements(i));
  return r;
}

// Counts its living instances.
class TObjetCompte : public TObject {
  NV_CLASSE(TObjetCompte, TObject)
 public:
  TObjetCompte() { ++Vivants; }
  // Virtual, so an array that deletes its elements as TObject still lowers the count.
  ~TObjetCompte() override { --Vivants; }
  // Shared by all tests of the file; ObjetsPossedes resets it before counting.
  static inline int Vivants = 0;
};

// Ordered by Rang through IComparable.
class TRang : public TCustomComparable {
  NV_CLASSE(TRang, TCustomComparable)
 public:
  explicit TRang(int r) : TCustomComparable(false), Rang(r) {}
  TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) override {
    // The cast is unchecked, so an array sorted with this class must hold only TRang objects.
    const int autre = static_cast<TRang*>(AObjet)->Rang;
    // Gives -1, 0 or 1 without a subtraction that could overflow: rank 3 against 1 gives 1 - 0 =
    // 1. AppliquerMode then adapts the sign to the mode; mode 1 reverses the order.
    return AppliquerMode((Rang > autre) - (Rang < autre), AMode);
  }
  int Rang;
};

// Integers where two negative values cannot be compared (the comparison answers 2).
class TMethodesPartielles : public TMethodes<int32_t> {
 public:
  static TypeResultatComparaison Comparer(int32_t a, int32_t b, int32_t AMode, TObject* AParam) {
    // 2 lies outside the -1..1 range of a real answer. A negative value against a positive one
    // still compares normally, so an array can be partly sortable.
    if (a < 0 && b < 0) return 2;
    return TMethodesInteger::Comparer(a, b, AMode, AParam);
  }
  // From here on the operations are passed on unchanged to the integer ones, so that only the
  // comparison differs from TArrayOfInteger.
  static std::string Tracer(int32_t v, bool c, TCustomTraceur* t) { return TMethodesInteger::Tracer(v, c, t); }
  static void Serialiser(int32_t v, IFormatter* f, TypeClasseFormatSerialisation fmt) {
    TMethodesInteger::Serialiser(v, f, fmt);
  }
  static int32_t Deserialiser(IFormatter* f, TypeClasseFormatSerialisation fmt) {
    return TMethodesInteger::Deserialiser(f, fmt);
  }
  static IPtr<IMetaInfo> DeclarerMetaInfo() { return TMethodesInteger::DeclarerMetaInfo(); }
};
using TArrayPartiel = _ARRAY_Classe<TMethodesPartielles, TParametreInteger>;

}  // namespace

TEST(Tableaux, Construction) {
  auto t = Nouveau<TArrayOfCardinal>();
  EXPECT_EQ(t->NombreElements(), 0);
  EXPECT_EQ(t->Taille(), 0);
  EXPECT_EQ(t->IncrementTaille(), 100);
  // An empty array counts as sorted; plain appends clear the flag.
  EXPECT_TRUE(t->Trie());
  EXPECT_TRUE(t->DoublonsAutorises());
  EXPECT_TRUE(t->GetTraceActive());
  EXPECT_FALSE(t->ToujoursTrie());
  EXPECT_FALSE(t->LibererElements());
  EXPECT_EQ(t->ModeComparaison(), 0);
  EXPECT_EQ(t->ParamComparaison(), nullptr);

  // The constructor taking a single bool leaves the step at 0 and the sorted and duplicate flags
  // off, unlike the one taking a capacity and a step.
  UniqueObjet<TArrayOfCardinal> nu(Creer<TArrayOfCardinal>(false));
  EXPECT_EQ(nu->IncrementTaille(), 0);
  EXPECT_FALSE(nu->Trie());
  EXPECT_FALSE(nu->DoublonsAutorises());
  nu->AjouterElement(4);  // a step of 0 still grows by one slot
  EXPECT_EQ(nu->Taille(), 1);

  UniqueObjet<TArrayOfString> avecTaille(Creer<TArrayOfString>(10, 5));
  EXPECT_EQ(avecTaille->Taille(), 10);
  EXPECT_EQ(avecTaille->IncrementTaille(), 5);
}

TEST(Tableaux, Recherches) {
  struct Cas {
    const char* Nom;
    Entiers Contenu;
    bool Trie;  // always sorted (binary search) or not (scan)
    // Depart is where the search starts: it covers Depart to the end when ascending, and Depart
    // down to 0 when descending. With {3, 3, 3, 7}, looking for 3 from index 2 answers 2 and not
    // 0.
    int32_t Valeur, Mode, Depart;
    bool Croissant;
    bool Trouve;
    // Also checked when nothing is found. An ascending binary search gives the insertion point: 4
    // in {1, 3, 7} gives 2. A descending one gives the last smaller element: 5 gives 1, and 0
    // gives -1. A failed scan ends just past the last index it could visit, the count or -1. A
    // start outside the array comes back unchanged.
    int32_t Position;
  };
  // Among equal values, a binary search returns the first one in its direction. In {1, 3, 3, 3,
  // 7}, 3 is found at 1 ascending and at 3 descending from the end. When the requested mode is not
  // the one the array is sorted in, the order cannot be relied on and the array is scanned.
  const std::vector<Cas> cas = {
      {"vide", {}, true, 5, 0, 3, true, false, 3},
      {"depart negatif", {1, 2}, true, 1, 0, -1, true, false, -1},
      {"depart au-dela", {1, 2}, true, 1, 0, 2, true, false, 2},
      {"dicho premier egal", {1, 3, 3, 3, 7}, true, 3, 0, 0, true, true, 1},
      {"dicho absent", {1, 3, 7}, true, 4, 0, 0, true, false, 2},
      {"dicho apres tout", {1, 3, 7}, true, 9, 0, 0, true, false, 3},
      {"dicho depuis 2", {3, 3, 3, 7}, true, 3, 0, 2, true, true, 2},
      {"dicho decroissant dernier egal", {1, 3, 3, 3, 7}, true, 3, 0, 4, false, true, 3},
      {"dicho decroissant borne", {1, 3, 3, 3, 7}, true, 3, 0, 2, false, true, 2},
      {"dicho decroissant absent", {1, 3, 7}, true, 5, 0, 2, false, false, 1},
      {"dicho decroissant avant tout", {1, 3, 7}, true, 0, 0, 2, false, false, -1},
      {"autre mode: balayage", {1, 3, 7}, true, 7, 1, 0, true, true, 2},
      {"balayage absent", {9, 1, 5}, false, 4, 0, 0, true, false, 3},
      {"balayage trouve", {9, 1, 5, 1}, false, 1, 0, 2, true, true, 3},
      {"balayage decroissant", {9, 1, 5, 1}, false, 9, 0, 3, false, true, 0},
      {"balayage decroissant absent", {9, 1, 5}, false, 4, 0, 2, false, false, -1},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto t = Entiers_(c.Contenu, c.Trie);
    // 99 is no expected position in the table, so a search that forgets to set the output is
    // noticed.
    int32_t position = 99;
    EXPECT_EQ(t->ChercherElement(c.Valeur, c.Mode, nullptr, position, c.Depart, c.Croissant), c.Trouve);
    EXPECT_EQ(position, c.Position);
  }
}

TEST(Tableaux, AjoutsEtSuppressions) {
  struct Cas {
    const char* Nom;
    Entiers Depart;
    bool ToujoursTrie, Doublons;
    // Returns what the tested method returns, or 0 when the case is only about the contents.
    std::function<int32_t(TArrayOfInteger&)> Operation;
    int32_t Resultat;
    Entiers Attendu;
    bool Trie;
  };
  // An addition returns the index of the value. In sorted mode a duplicate goes before its equals,
  // so a third 3 in {1, 3, 3, 5} lands at 1; when refused, the index of the existing one is
  // returned. The second argument of SupprimerValeur limits the removals: 0 removes nothing, 1
  // only the first match, -1 all of them. It returns how many were removed.
  const std::vector<Cas> cas = {
      {"ajout simple", {5, 1}, false, true, [](auto& t) { return t.AjouterElement(3); }, 2, {5, 1, 3}, false},
      {"ajout trie vide", {}, true, true, [](auto& t) { return t.AjouterElement(3); }, 0, {3}, true},
      {"ajout trie", {1, 5}, true, true, [](auto& t) { return t.AjouterElement(3); }, 1, {1, 3, 5}, true},
      {"doublon avant les egaux",
       {1, 3, 3, 5},
       true,
       true,
       [](auto& t) { return t.AjouterElement(3); },
       1,
       {1, 3, 3, 3, 5},
       true},
      {"doublon refuse", {1, 3, 5}, true, false, [](auto& t) { return t.AjouterElement(3); }, 1, {1, 3, 5}, true},
      {"supprimer 0", {3, 1, 3}, false, true, [](auto& t) { return t.SupprimerValeur(3, 0); }, 0, {3, 1, 3}, false},
      {"supprimer 1", {3, 1, 3}, false, true, [](auto& t) { return t.SupprimerValeur(3, 1); }, 1, {1, 3}, false},
      {"supprimer tous", {3, 1, 3}, false, true, [](auto& t) { return t.SupprimerValeur(3, -1); }, 2, {1}, false},
      {"supprimer trie", {1, 3, 3, 5}, true, true, [](auto& t) { return t.SupprimerValeur(3, -1); }, 2, {1, 5}, true},
      {"supprimer element absent",
       {1},
       false,
       true,
       [](auto& t) { return int32_t(t.SupprimerElement(2)); },
       0,
       {1},
       false},
      {"inserer",
       {1, 2},
       false,
       true,
       [](auto& t) {
         // An index equal to the count is still valid and appends; the next case uses 3, one past
         // that, and nothing is inserted.
         t.InsererElement(9, 2);
         return 0;
       },
       0,
       {1, 2, 9},
       false},
      {"inserer hors limites",
       {1, 2},
       false,
       true,
       [](auto& t) {
         t.InsererElement(9, 3);
         return 0;
       },
       0,
       {1, 2},
       false},
      {"inserer toujours trie",
       {1, 2},
       true,
       true,
       [](auto& t) {
         // Refused although 0 in front of 1 would keep the order: an always-sorted array takes no
         // positional insertion at all.
         t.InsererElement(0, 0);
         return 0;
       },
       0,
       {1, 2},
       true},
      {"ecrire",
       {1, 2},
       false,
       true,
       [](auto& t) {
         t.SetElements(0, 7);
         // Reading past the end does not fail; it yields the default value, here 0.
         return t.Elements(5);
       },
       0,
       {7, 2},
       false},
      {"ecrire toujours trie",
       {1, 2},
       true,
       true,
       [](auto& t) {
         // Ignored, because writing 7 at index 0 would put it in front of 2 and break the order.
         t.SetElements(0, 7);
         return 0;
       },
       0,
       {1, 2},
       true},
      {"extraire",
       {1, 2, 3},
       true,
       true,
       [](auto& t) {
         t.ExtraireElement(1);
         // Two elements remain by now, so index 3 is outside the array and the call does nothing.
         t.ExtraireElement(3);
         return 0;
       },
       0,
       {1, 3},
       true},
      {"deplacer",
       {1, 2, 3},
       false,
       true,
       [](auto& t) {
         // The destination is counted after the removal: taking out 1 leaves {2, 3}, and inserting
         // it at 2 gives {2, 3, 1}.
         t.DeplacerElement(0, 2);
         return 0;
       },
       0,
       {2, 3, 1},
       false},
      {"deplacer refuse",
       {1, 2, 3},
       true,
       true,
       [](auto& t) {
         // A move is a removal followed by an insertion. An always-sorted array refuses the
         // insertion, so the element is gone: {2, 3} remains.
         t.DeplacerElement(0, 2);
         return 0;
       },
       0,
       {2, 3},
       true},
      {"deplacer hors limites",
       {1, 2, 3},
       false,
       true,
       [](auto& t) {
         // Once the element is removed only two are left, and index 3 is past the end, so here too
         // the moved element is not put back.
         t.DeplacerElement(0, 3);
         return 0;
       },
       0,
       {2, 3},
       false},
      {"echanger toujours trie",
       {1, 2},
       true,
       true,
       [](auto& t) {
         // Unlike insertion and writing, a swap is carried out in always-sorted mode and leaves
         // Trie set. The second call has an index outside the array and changes nothing.
         t.EchangerElements(0, 1);
         t.EchangerElements(0, 5);
         return 0;
       },
       0,
       {2, 1},
       true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto t = Entiers_(c.Depart, c.ToujoursTrie, c.Doublons);
    EXPECT_EQ(c.Operation(*t), c.Resultat);
    EXPECT_EQ(Contenu(*t), c.Attendu);
    EXPECT_EQ(t->Trie(), c.Trie);
  }
}

TEST(Tableaux, ReglagesDeTriEtDoublons) {
  // TArrayOfNumero's constructor: duplicates first, then always-sorted mode.
  struct CasNumero {
    bool AvecDoublons, ToujoursTrie, Doublons;
  };
  // Only the first combination ends up refusing duplicates. With {false, false}, the refusal is
  // set first, then switching always-sorted off allows duplicates again, which explains the last
  // true.
  for (const CasNumero& c :
       std::vector<CasNumero>{{false, true, false}, {true, true, true}, {true, false, true}, {false, false, true}}) {
    UniqueObjet<TArrayOfNumero> n(Creer<TArrayOfNumero>(c.AvecDoublons, c.ToujoursTrie));
    EXPECT_EQ(n->ToujoursTrie(), c.ToujoursTrie);
    EXPECT_EQ(n->DoublonsAutorises(), c.Doublons);
    EXPECT_EQ(n->IncrementTaille(), 100);
  }

  // Refusing duplicates on an array that holds some sorts it, switches always-sorted on and keeps
  // duplicates allowed; without duplicates they become refused.
  auto t = Entiers_({5, 1, 5});
  t->SetDoublonsAutorises(false);
  EXPECT_TRUE(t->ToujoursTrie());
  EXPECT_TRUE(t->DoublonsAutorises());
  EXPECT_EQ(Contenu(*t), (Entiers{1, 5, 5}));
  auto u = Entiers_({5, 1, 3});
  u->SetDoublonsAutorises(false);
  EXPECT_FALSE(u->DoublonsAutorises());
  EXPECT_EQ(Contenu(*u), (Entiers{1, 3, 5}));
  // Changing the mode of an always-sorted array sorts it in the new order.
  u->SetModeComparaison(1);
  EXPECT_EQ(Contenu(*u), (Entiers{5, 3, 1}));
  EXPECT_TRUE(u->Trie());
  // Switching always-sorted off allows duplicates again; a new mode then leaves the array unsorted.
  u->SetToujoursTrie(false);
  EXPECT_TRUE(u->DoublonsAutorises());
  TObjetCompte param;
  // A new comparison parameter may change the order, so the array is no longer considered sorted.
  // Its elements are not moved, since always-sorted is off by now.
  u->SetParamComparaison(&param);
  EXPECT_FALSE(u->Trie());
  EXPECT_EQ(Contenu(*u), (Entiers{5, 3, 1}));

  struct CasDoublons {
    Entiers Contenu;
    bool Trie;
    bool Attendu;
  };
  // Arrays of zero or one element have no duplicates. {1, 2, 1} shows that equal values need not
  // be neighbours when the array is not sorted.
  for (const CasDoublons& c : std::vector<CasDoublons>{{{}, false, false},
                                                       {{1}, false, false},
                                                       {{1, 2, 1}, false, true},
                                                       {{1, 2, 3}, false, false},
                                                       {{1, 1, 2}, true, true}}) {
    auto a = Entiers_(c.Contenu, c.Trie);
    EXPECT_EQ(a->IlYADesDoublons(), c.Attendu);
  }
}

TEST(Tableaux, CapaciteLineaire) {
  UniqueObjet<TArrayOfInteger> t(Creer<TArrayOfInteger>(0, 3));
  std::vector<int32_t> tailles;
  for (int32_t k = 0; k < 7; ++k) {
    t->AjouterElement(k);
    tailles.push_back(t->Taille());
  }
  // The capacity grows by the fixed step of 3, and only when it is full: at the 1st, 4th and 7th
  // additions.
  EXPECT_EQ(tailles, (std::vector<int32_t>{3, 3, 3, 6, 6, 6, 9}));
  t->SetTaille(2);  // below the count: ignored
  EXPECT_EQ(t->Taille(), 9);
  // Emptying keeps the reserved capacity; Compacter, further down, is what brings it down to the
  // count.
  t->Vider();
  EXPECT_EQ(t->NombreElements(), 0);
  EXPECT_EQ(t->Taille(), 9);
  t->AjouterElement(1);
  t->Compacter();
  EXPECT_EQ(t->Taille(), 1);
  // An index outside the array counts as null, even for integers.
  EXPECT_TRUE(t->EstValeurNulle(4));
  EXPECT_FALSE(t->EstValeurNulle(0));  // integers are never null
}

TEST(Tableaux, ComparaisonsParType) {
  auto s = Nouveau<TArrayOfString>();
  s->SetToujoursTrie(true);
  s->SetDoublonsAutorises(false);
  EXPECT_EQ(s->AjouterElement("Élève"), 0);
  // Sorts before "Élève" and therefore takes index 0. The refused "ABC" below also answers 0, the
  // index of the "abc" already there.
  EXPECT_EQ(s->AjouterElement("abc"), 0);
  EXPECT_EQ(s->AjouterElement("ABC"), 0);  // equal ignoring case: refused
  EXPECT_EQ(s->NombreElements(), 2);
  // Case is ignored for accented letters too, not only for ASCII ones.
  EXPECT_TRUE(s->ElementExiste("élève"));
  EXPECT_TRUE(s->EstValeurNulle(5));
  // The empty string sorts before all the others, so it ends up at index 0, where it reads as
  // null.
  s->AjouterElement("");
  EXPECT_TRUE(s->EstValeurNulle(0));

  auto d = Nouveau<TArrayOfDateTime>();
  d->AjouterElement(45000.25);
  // Dates are compared with a small tolerance. The first value is off by about 4.5E-9 and still
  // matches; the second is off by about 4.5E-7 and does not.
  EXPECT_TRUE(d->ElementExiste(45000.25 * (1 + 1E-13)));
  EXPECT_FALSE(d->ElementExiste(45000.25 * (1 + 1E-11)));
  d->AjouterElement(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(d->EstValeurNulle(1));
  EXPECT_FALSE(d->EstValeurNulle(0));
  EXPECT_EQ(d->Elements(9), 0.0);

  auto b = Nouveau<TArrayOfBooleen>();
  for (bool v : {true, false, true}) b->AjouterElement(v);
  b->Trier();
  // false sorts before true in mode 0, and mode 1 gives the reverse.
  EXPECT_EQ(Contenu(*b), (std::vector<bool>{false, true, true}));
  b->Trier(1, nullptr);
  EXPECT_EQ(Contenu(*b), (std::vector<bool>{true, true, false}));

  // These objects live on the stack, which is fine because the array does not free its elements
  // unless LibererElements is set.
  TRang r1(1), r2(2), r3(3);
  auto o = Nouveau<TArrayOfObject>();
  for (TObject* x : {static_cast<TObject*>(&r3), static_cast<TObject*>(&r1), static_cast<TObject*>(&r2)})
    o->AjouterElement(x);
  o->Trier();
  EXPECT_EQ(Contenu(*o), (std::vector<TObject*>{&r1, &r2, &r3}));
  o->Trier(1, nullptr);
  EXPECT_EQ(Contenu(*o), (std::vector<TObject*>{&r3, &r2, &r1}));

  // Objects without IComparable and interfaces: by address.
  TObjetCompte a1, a2;
  auto parAdresse = Nouveau<TArrayOfObject>();
  // The higher address is added first, so the array starts in the wrong order and the sort really
  // has to exchange the two.
  parAdresse->AjouterElement(std::max<TObject*>(&a1, &a2));
  parAdresse->AjouterElement(std::min<TObject*>(&a1, &a2));
  parAdresse->Trier();
  EXPECT_LT(parAdresse->Elements(0), parAdresse->Elements(1));
}

TEST(Tableaux, TriComplet) {
  std::mt19937 alea(3);
  for (int essai = 0; essai < 20; ++essai) {
    Entiers v(1 + alea() % 300);
    // Values run from -50 to 49, so the longer arrays are bound to contain many equal elements.
    for (auto& x : v) x = static_cast<int32_t>(alea() % 100) - 50;
    auto t = Entiers_(v);
    // Makes the array's own mode differ from the one requested next, so Trier(0) has to sort by
    // the mode it is given and not by the array's setting.
    t->SetModeComparaison(1);  // not sorted in mode 1 yet
    t->Trier(0, nullptr);
    Entiers attendu = v;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(Contenu(*t), attendu);
    EXPECT_TRUE(t->Trie());
  }
  // A sorted array of 100000 elements sorts quickly and without deep recursion.
  Entiers grand(100000);
  for (int32_t k = 0; k < 100000; ++k) grand[k] = k;
  // Ordered input sorted in reverse is the worst case for a quicksort with a badly chosen pivot,
  // which would take quadratic time and recurse once per element.
  auto t = Entiers_(grand);
  t->Trier(1, nullptr);
  EXPECT_EQ(t->Elements(0), 99999);
  // A sort that meets equal elements records that duplicates exist.
  auto u = Nouveau<TArrayOfCardinal>();
  u->SetDoublonsAutorises(false);
  // SetItems applies no duplicate rule, so two 2s get in although duplicates are refused; the sort
  // then finds them.
  u->SetItems(std::vector<uint32_t>{2, 1, 2});
  EXPECT_FALSE(u->DoublonsAutorises());
  u->Trier();
  EXPECT_TRUE(u->DoublonsAutorises());
  EXPECT_EQ(u->GetItems(), (TCardinalDynArray{1, 2, 2}));

  // A comparison outside -1..1 abandons the range being sorted (the other ranges are still sorted)
  // and stops searches where it happens.
  UniqueObjet<TArrayPartiel> p(Creer<TArrayPartiel>(0, 100));
  for (int32_t v : {6, -2, 4, -1, 5}) p->AjouterElement(v);
  p->Trier();
  EXPECT_TRUE(p->Trie());
  // -1 and -2 stay in the order the sort left them, since comparing them answers 2. The positive
  // values are sorted, and the array is still marked as sorted.
  EXPECT_EQ(Contenu(*p), (Entiers{-1, -2, 4, 5, 6}));
  int32_t position = 0;
  EXPECT_FALSE(p->ChercherElement(-2, position, 0, true));  // binary: stops at once
  // -2 compares normally with 4, at index 2, but not with the negatives before it. The search
  // stops there with 2 as its position, although -2 is present at index 1.
  EXPECT_EQ(position, 2);
  EXPECT_FALSE(p->ChercherElement(-2, position, 4, false));
  // In the descending direction the position stays at the starting index when the search is
  // abandoned.
  EXPECT_EQ(position, 4);
  // The new mode leaves the array unsorted, so the next search is a scan. Its first comparison,
  // with -1, already answers 2, hence position 0.
  p->SetModeComparaison(5);
  EXPECT_FALSE(p->ChercherElement(-2, position, 0, true));  // scan: stops at the first element
  EXPECT_EQ(position, 0);
}

TEST(Tableaux, CopiesEntreTableaux) {
  auto source = Entiers_({3, 1, 2}, true);
  source->SetIncrementTaille(7);
  auto copie = Nouveau<TArrayOfInteger>();
  // An element that must disappear, since Assign replaces the contents and does not add to them.
  copie->AjouterElement(99);
  copie->Assign(source.get());
  EXPECT_EQ(Contenu(*copie), (Entiers{1, 2, 3}));
  EXPECT_TRUE(copie->ToujoursTrie());
  EXPECT_EQ(copie->IncrementTaille(), 7);
  // The settings follow the source, but the capacity is fitted to the 3 elements copied.
  EXPECT_EQ(copie->Taille(), 3);

  // Dupliquer returns a new array that the caller owns, of the same class as the source even when
  // called through the base class.
  UniqueObjet<TCustomArray> double_(source->Dupliquer());
  EXPECT_EQ(&double_->ClassType(), &TArrayOfInteger::ClasseStatique());
  EXPECT_EQ(double_->Taille(), 3);
  EXPECT_EQ(double_->IncrementTaille(), 7);

  auto cible = Entiers_({5}, true);
  cible->Ajouter(source.get());
  EXPECT_EQ(Contenu(*cible), (Entiers{1, 2, 3, 5}));
  // The array grows while it is being read, so the elements to add must be those present at the
  // start: 4 become 8.
  cible->Ajouter(cible.get());  // with itself: each element once more
  EXPECT_EQ(cible->NombreElements(), 8);
  // Every occurrence of each source value goes, not one per element: both copies of 1, 2 and 3 are
  // removed and only the two 5s remain.
  cible->Enlever(source.get());
  EXPECT_EQ(Contenu(*cible), (Entiers{5, 5}));
  // Removing an array from itself must cope with elements disappearing while they are being
  // listed.
  cible->Enlever(cible.get());
  EXPECT_EQ(cible->NombreElements(), 0);

  // Another instantiation: the settings are copied and the array emptied before the cast fails.
  auto chaines = Nouveau<TArrayOfString>();
  chaines->AjouterElement("x");
  EXPECT_THROW(chaines->Assign(source.get()), EInvalidCast);
  EXPECT_EQ(chaines->NombreElements(), 0);
  EXPECT_TRUE(chaines->ToujoursTrie());
  EXPECT_THROW(chaines->Ajouter(source.get()), EInvalidCast);
  // A TArrayOfNumero is a TArrayOfCardinal.
  UniqueObjet<TArrayOfNumero> numeros(Creer<TArrayOfNumero>(false, true));
  numeros->AjouterElements(std::vector<uint32_t>{4, 2});
  auto cardinaux = Nouveau<TArrayOfCardinal>();
  cardinaux->Assign(numeros.get());
  EXPECT_TRUE(cardinaux->MemesValeursQue(*numeros));
}

TEST(Tableaux, AdditionsDesCardinaux) {
  auto t = Nouveau<TArrayOfCardinal>();
  t->SetToujoursTrie(true);
  t->SetDoublonsAutorises(false);
  t->SetItems(std::vector<uint32_t>{9, 1, 9});
  EXPECT_EQ(t->GetItems(), (TCardinalDynArray{9, 1, 9}));  // no rule applied
  // The capacity is set to the number of items given, and the sorted flag is cleared although the
  // array is in always-sorted mode.
  EXPECT_EQ(t->Taille(), 3);
  EXPECT_FALSE(t->Trie());
  auto u = Nouveau<TArrayOfCardinal>();
  u->AjouterElements(std::vector<uint32_t>{9, 1, 9});
  // Compares the values in order and ignores the settings: t is always-sorted and refuses
  // duplicates, u does neither.
  EXPECT_TRUE(t->MemesValeursQue(*u));
  u->SetElements(0, 8);
  EXPECT_FALSE(t->MemesValeursQue(*u));
  // Leaves {1, 9}, so this time the counts differ as well.
  u->ExtraireElement(0);
  EXPECT_FALSE(t->MemesValeursQue(*u));

  auto vide = Nouveau<TArrayOfCardinal>();
  // An empty array is included in nothing, not even in itself.
  EXPECT_FALSE(vide->EstInclusDans(*vide));
  // Inclusion looks only at whether each value is present: {1, 9} is in {9, 1, 9} whatever the
  // order and the repetitions.
  EXPECT_TRUE(u->EstInclusDans(*t));
  u->AjouterElement(2);
  EXPECT_FALSE(u->EstInclusDans(*t));
}

TEST(Tableaux, OperationsParam) {
  auto t = Nouveau<TArrayOfCardinal>();
  UniqueObjet<TParametreCardinal> p(TParametreCardinal::CreateParNom<TParametreCardinal>("p", false));
  p->SetValeur(7);
  EXPECT_EQ(t->AjouterElementParam(p.get()), 0);
  // Inserted in front of the first one, so the array is now {7, 7}.
  t->InsererElementParam(p.get(), 0);
  EXPECT_TRUE(t->ElementParamExiste(p.get()));
  int32_t position = -5;
  // Starts at index 1, so the equal element at 0 is not considered and the position is 1.
  EXPECT_TRUE(t->ChercherElementParam(p.get(), position, 1, true));
  EXPECT_EQ(position, 1);
  p->SetValeur(3);
  t->SetElementParam(1, p.get());
  // Copies element 0 back into the parameter: its 3 is replaced by 7, and the removal below
  // therefore targets 7.
  t->GetElementParam(0, p.get());
  EXPECT_EQ(p->GetValeur(), 7u);
  // The array is {7, 3} at this point, so a single element goes, and a second attempt finds
  // nothing.
  EXPECT_EQ(t->SupprimerValeurParam(p.get(), -1), 1);
  EXPECT_FALSE(t->SupprimerElementParam(p.get()));
  EXPECT_EQ(t->GetItems(), (TCardinalDynArray{3}));

  UniqueObjet<TParametreInteger> autre(TParametreInteger::CreateParNom<TParametreInteger>("q", false));
  // A parameter of another type is rejected by a cast both when its value is read and when it is
  // to be written.
  EXPECT_THROW(t->AjouterElementParam(autre.get()), EInvalidCast);
  EXPECT_THROW(t->GetElementParam(0, autre.get()), EInvalidCast);
}

TEST(Tableaux, ObjetsPossedes) {
  TObjetCompte::Vivants = 0;
  {
    auto t = Nouveau<TArrayOfObject>();
    t->SetLibererElements(true);
    for (int k = 0; k < 5; ++k) t->AjouterElement(new TObjetCompte());
    EXPECT_EQ(TObjetCompte::Vivants, 5);
    // Extracting frees the element when the array owns it; the pointer is not handed back to the
    // caller.
    t->ExtraireElement(0);
    EXPECT_EQ(TObjetCompte::Vivants, 4);
    t->SetElements(0, new TObjetCompte());  // the old element is freed
    EXPECT_EQ(TObjetCompte::Vivants, 4);
    t->DeplacerElement(0, 9);  // refused: removed and freed
    EXPECT_EQ(TObjetCompte::Vivants, 3);
    t->DeplacerElement(0, 1);  // moved, not freed
    EXPECT_EQ(TObjetCompte::Vivants, 3);
    // The argument is itself an element of the array, so it must stay alive until the search that
    // uses it is over.
    t->SupprimerElement(t->Elements(0));  // compared with the others before being freed
    EXPECT_EQ(TObjetCompte::Vivants, 2);
    t->Enlever(t.get());
    EXPECT_EQ(TObjetCompte::Vivants, 0);
    // Left in the array on purpose, for the destructor to free at the end of the block.
    t->AjouterElement(new TObjetCompte());
  }
  EXPECT_EQ(TObjetCompte::Vivants, 0);  // the last one freed with the array

  TObjetCompte garde;
  {
    auto t = Nouveau<TArrayOfObject>();
    // A stack object in an array that does not own its elements: deleting it would be an error,
    // both in Vider and in the destructor.
    t->AjouterElement(&garde);
    t->Vider();
  }
  EXPECT_EQ(TObjetCompte::Vivants, 1);  // not owned

  auto* resultat = Creer<TResultat>();
  // This pointer holds the one reference outside the array, which keeps resultat valid for reading
  // the counter to the end.
  IPtr<IInterface> i(resultat);
  {
    auto t = Nouveau<TArrayOfInterface>();
    t->AjouterElement(i);
    t->AjouterElement(i);
    // One reference for i and one for each of the two elements; the same interface stored twice is
    // counted twice.
    EXPECT_EQ(resultat->CompteurReferences(), 3);
    t->ExtraireElement(0);
    EXPECT_EQ(resultat->CompteurReferences(), 2);
  }
  // The array's destructor releases its elements even though LibererElements was never set, since
  // interfaces are reference-counted.
  EXPECT_EQ(resultat->CompteurReferences(), 1);
}

TEST(Tableaux, Iterateur) {
  auto t = Entiers_({1, 2, 3});
  Entiers vus;
  for (int32_t v : t->GetEnumerator()) {
    vus.push_back(v);
    if (v == 1) t->AjouterElement(4);  // seen: the count is read at every step
  }
  EXPECT_EQ(vus, (Entiers{1, 2, 3, 4}));
  // The iterator is taken while the array still holds four elements. After Vider it must see the
  // new count and stop, not walk through the old elements.
  auto it = t->GetEnumerator();
  t->Vider();
  EXPECT_FALSE(it.MoveNext());
}

}  // namespace nv::test_tableaux
