// Sorted number arrays: searches and insertions with positions from 1, page growth and shrinking,
// merges, inclusion and intersection walks, sorts, walks, the byte form and its bad input, and the
// record routines with their iterator.
#include "core/tableau_indices.h"
#include "core/support/aller_retour.h"
#include "core/support/octets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace nv::test_tableau_indices {
namespace {

using ::nv::test::Compte;
using ::nv::test::H;

using Valeurs = std::vector<uint32_t>;

// Appends the values one by one without sorting, so duplicates and the given order are kept. A
// test of the sorted routines must therefore pass its values in ascending order.
UniqueObjet<TTableauIndices> Tableau(const Valeurs& v, uint32_t page = 16) {
  UniqueObjet<TTableauIndices> t(Creer<TTableauIndices>(page));
  for (uint32_t x : v) t->AjouterUnIndiceNonTrie(x);
  return t;
}

using ::nv::test::FormatterSur;

// A record freed at the end of the test.
struct Record {
  TypeTableauIndices T;
  explicit Record(const Valeurs& v) : T(CreerTableauIndicesDepuisValeurs(std::span<const uint32_t>(v))) {}
  // Releases the table T points to. A Record must not be copied: the copy would hold the same
  // pointer and release it a second time.
  ~Record() { LibererTableauIndices(T); }
  Valeurs Items() const { return TableauIndicesEnTableauCardinal(T); }
};

}  // namespace

// The position answered is that of the value when found, otherwise the place where it would be
// inserted: 25 in {10, 20, 30} gives 3, 40 gives 4, one past the end, and an empty array gives 1.
TEST(TableauIndices, RecherchesTriees) {
  struct Cas {
    Valeurs Contenu;
    uint32_t Valeur;
    bool Trouve;
    uint32_t Position;
  };
  const std::vector<Cas> cas = {
      {{}, 5, false, 1},
      {{10, 20, 30}, 25, false, 3},
      {{10, 20, 30}, 40, false, 4},
      {{10, 20, 30}, 20, true, 2},
      {{10, 20, 30}, 5, false, 1},
      {{10, 20, 30}, 10, true, 1},
      {{10, 20, 30}, 30, true, 3},
      {{0, 0xFFFFFFFF}, 0xFFFFFFFF, true, 2},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Valeur);
    auto t = Tableau(c.Contenu);
    // 99 is the position of no row, so a search that fails to set it is noticed.
    uint32_t position = 99;
    EXPECT_EQ(t->TrouverIndice(c.Valeur, position), c.Trouve);
    EXPECT_EQ(position, c.Position);
    // The record form must give the same answers as the object, so one table of cases checks both.
    Record r(c.Contenu);
    EXPECT_EQ(TrouverIndiceDansTableau(c.Valeur, r.T, position), c.Trouve);
    EXPECT_EQ(position, c.Position);
    EXPECT_EQ(IndiceEstDansTableau(r.T, c.Valeur), c.Trouve);
  }
  // The search without sorting answers the first occurrence: 7 stands at 1 and 3, and 1 is
  // expected. The failed search for 8 must then keep that 1.
  auto t = Tableau({7, 3, 7});
  uint32_t position = 42;
  EXPECT_TRUE(t->TrouverIndiceNonTrie(7, position));
  EXPECT_EQ(position, 1u);
  EXPECT_FALSE(t->TrouverIndiceNonTrie(8, position));
  EXPECT_EQ(position, 1u);  // left unchanged
}

TEST(TableauIndices, InsertionsEtSuppressions) {
  struct Cas {
    const char* Nom;
    Valeurs Depart;
    std::function<bool(TTableauIndices&)> Operation;
    bool Resultat;
    Valeurs Attendu;
  };
  // Adding a value already there is refused (false) by the sorted insertion but accepted by the
  // one with duplicates. Removing 9 from the unsorted {9, 1, 9} takes only the first one and gives
  // {1, 9}.
  const std::vector<Cas> cas = {
      {"trie au milieu", {1, 5, 9}, [](auto& t) { return t.AjouterUnIndice(6); }, true, {1, 5, 6, 9}},
      {"trie en tete", {1, 5, 9}, [](auto& t) { return t.AjouterUnIndice(0); }, true, {0, 1, 5, 9}},
      {"trie present", {1, 5, 9}, [](auto& t) { return t.AjouterUnIndice(5); }, false, {1, 5, 9}},
      {"avec doublon", {1, 5, 9}, [](auto& t) { return t.AjouterUnIndiceAvecDoublon(5); }, true, {1, 5, 5, 9}},
      {"non trie", {9, 1}, [](auto& t) { return t.AjouterUnIndiceNonTrie(5); }, true, {9, 1, 5}},
      {"supprimer trie", {1, 5, 9}, [](auto& t) { return t.SupprimerUnIndice(5); }, true, {1, 9}},
      {"supprimer absent", {1, 5, 9}, [](auto& t) { return t.SupprimerUnIndice(4); }, false, {1, 5, 9}},
      {"supprimer non trie", {9, 1, 9}, [](auto& t) { return t.SupprimerUnIndiceNonTrie(9); }, true, {1, 9}},
      {"supprimer ieme hors limites",
       {1, 2},
       [](auto& t) {
         // Valid positions here are 1 and 2, so 3 and 0 fall just outside on either side and must
         // change nothing.
         t.SupprimerIemeElement(3);
         t.SupprimerIemeElement(0);
         return true;
       },
       true,
       {1, 2}},
      {"doublons",
       {3, 1, 3, 2, 1},
       [](auto& t) {
         // Keeps the first occurrence of each value in its place, without needing sorted input: in
         // {3, 1, 3, 2, 1} the second 3 and the second 1 go.
         t.SupprimerDoublons();
         return true;
       },
       true,
       {3, 1, 2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto t = Tableau(c.Depart);
    EXPECT_EQ(c.Operation(*t), c.Resultat);
    EXPECT_EQ(t->Items(), c.Attendu);
  }
}

TEST(TableauIndices, AjouterEnIemePositionDansLesDeuxFormes) {
  struct Cas {
    Valeurs Depart;
    uint32_t Position;
    bool Resultat;
    Valeurs Attendu;
  };
  // A position past the end fills the gap with zeros: 7 at position 4 of an empty array gives {0,
  // 0, 0, 7}. Position 0 is refused and leaves the content as it was, while count + 1 is a plain
  // append.
  const std::vector<Cas> cas = {
      {{}, 4, true, {0, 0, 0, 7}},
      {{1}, 0, false, {1}},
      {{1, 2, 3}, 2, true, {1, 7, 2, 3}},
      {{1, 2}, 3, true, {1, 2, 7}},
      {{1, 2, 3, 4, 5}, 1, true, {7, 1, 2, 3, 4, 5}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Position);
    auto t = Tableau(c.Depart);
    EXPECT_EQ(t->AjouterEnIemePosition(7, c.Position), c.Resultat);
    EXPECT_EQ(t->Items(), c.Attendu);
    Record r(c.Depart);
    EXPECT_EQ(AjouterIndiceEnIemePositionDansTableau(7, c.Position, r.T), c.Resultat);
    EXPECT_EQ(r.Items(), c.Attendu);
    // Whatever growth the insertion needed, the count must never exceed the capacity.
    EXPECT_GE(r.T.NombreMaxElements, r.T.NombreElements);
  }
}

TEST(TableauIndices, PagesDeCapacite) {
  auto t = Tableau({});
  EXPECT_EQ(t->NombreMaxElements(), 0);
  for (uint32_t v = 1; v <= 17; ++v) t->AjouterUnIndice(v);
  // The seventeenth value does not fit in one page of 16, so a second page is added.
  EXPECT_EQ(t->NombreMaxElements(), 32);
  std::vector<int32_t> capacites;
  while (t->NombreElements() > 0) {
    t->SupprimerIemeElement(1);
    // Entry k is the capacity once 16 - k values remain: entry 0 is for 16 values, entry 14 for 2
    // and the last, entry 16, for none.
    capacites.push_back(t->NombreMaxElements());
  }
  EXPECT_EQ(capacites.front(), 16);  // count 16: one page spare
  EXPECT_EQ(capacites[14], 16);      // count 2
  EXPECT_EQ(capacites.back(), 0);    // count 0: storage released
  // Reading a position of an empty array answers 0 rather than failing.
  EXPECT_EQ(t->GetIeme(1), 0u);

  auto u = Tableau({}, 4);
  // Ten elements in pages of 4 need three pages, hence a capacity of 12. The count becomes 10, the
  // nine places before the new value included.
  EXPECT_TRUE(u->AjouterEnIemePosition(1, 10));  // grows by whole pages up to the position
  EXPECT_EQ(u->NombreMaxElements(), 12);
  EXPECT_EQ(u->NombreElements(), 10);
  EXPECT_EQ(Tableau({}, 0)->TaillePage(), 16u);  // a page of 0 would never grow
}

TEST(TableauIndices, OperationsEnsemblistes) {
  struct Cas {
    const char* Nom;
    Valeurs T, S;
    std::function<void(TTableauIndices&, TTableauIndices&)> Operation;
    Valeurs Attendu;
  };
  // Sommer adds element by element, modulo 2^32: 1 + 2 gives 3 and 0xFFFFFFFF + 2 gives 1; with
  // different counts it changes nothing. Sub accepts a source in any order, here {9, 1, 4}. The
  // rows named "soi" ignore s and pass the array to itself, so that reading and writing the same
  // storage is covered.
  const std::vector<Cas> cas = {
      {"Add", {1, 5, 9}, {2, 5}, [](auto& t, auto& s) { t.Add(s); }, {1, 2, 5, 9}},
      {"Add fin", {1, 5}, {0, 7, 8}, [](auto& t, auto& s) { t.Add(s); }, {0, 1, 5, 7, 8}},
      {"Add vide", {1}, {}, [](auto& t, auto& s) { t.Add(s); }, {1}},
      {"Add soi", {1, 2}, {}, [](auto& t, auto&) { t.Add(t); }, {1, 2}},
      {"Sub", {1, 5, 9}, {9, 1, 4}, [](auto& t, auto& s) { t.Sub(s); }, {5}},
      {"Sub soi", {1, 5}, {}, [](auto& t, auto&) { t.Sub(t); }, {}},
      {"AddNonTries", {5, 1}, {3, 1}, [](auto& t, auto& s) { t.AddNonTries(s); }, {5, 1, 3, 1}},
      {"AddNonTries soi", {5, 1}, {}, [](auto& t, auto&) { t.AddNonTries(t); }, {5, 1, 5, 1}},
      {"Sommer", {1, 0xFFFFFFFF}, {2, 2}, [](auto& t, auto& s) { t.Sommer(s); }, {3, 1}},
      {"Sommer comptes differents", {1, 2}, {1}, [](auto& t, auto& s) { t.Sommer(s); }, {1, 2}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    auto t = Tableau(c.T);
    auto s = Tableau(c.S);
    c.Operation(*t, *s);
    EXPECT_EQ(t->Items(), c.Attendu);
  }
  // Into an array of capacity 0, Add, AddNonTries and Sommer copy the source with its capacity.
  for (auto op : {&TTableauIndices::Add, &TTableauIndices::AddNonTries, &TTableauIndices::Sommer}) {
    // The page sizes differ on purpose: the target takes over the source's capacity of 16 yet
    // keeps its own page size of 4.
    auto t = Tableau({}, 4);
    auto s = Tableau({3, 1}, 16);
    ((*t).*op)(*s);
    EXPECT_EQ(t->Items(), (Valeurs{3, 1}));
    EXPECT_EQ(t->NombreMaxElements(), 16);
    EXPECT_EQ(t->TaillePage(), 4u);
  }
}

TEST(TableauIndices, InclusionEtIntersection) {
  struct Cas {
    Valeurs T, S;
    bool Inclus, Commun;
    Valeurs Intersection;
  };
  // The empty array is included in any other but has nothing in common with it. Repeated values
  // need no matching count: {1, 1} is included in {1}, and their intersection holds 1 once.
  const std::vector<Cas> cas = {
      {{}, {}, true, false, {}},
      {{}, {1}, true, false, {}},
      {{2, 4}, {1, 2, 3, 4}, true, true, {2, 4}},
      {{2, 5}, {1, 2, 3, 4}, false, true, {2}},
      {{0}, {1, 2}, false, false, {}},
      {{1, 1}, {1}, true, true, {1}},
  };
  for (const Cas& c : cas) {
    auto t = Tableau(c.T);
    auto s = Tableau(c.S, 8);
    EXPECT_EQ(t->EstInclusDans(*s), c.Inclus);
    EXPECT_EQ(t->AUnIndiceEnCommun(*s), c.Commun);
    // The intersection is a new object that the caller must free. It takes its page size from the
    // argument (8), not from the array it is called on (16).
    UniqueObjet<TTableauIndices> i(t->Intersection(*s));
    EXPECT_EQ(i->Items(), c.Intersection);
    EXPECT_EQ(i->TaillePage(), 8u);
  }
}

TEST(TableauIndices, TrisEtParcours) {
  // The fixed seed gives the same values at every run, so a failure can be reproduced.
  std::mt19937 alea(7);
  std::vector<Valeurs> entrees = {{}, {1}, {2, 1}, {3, 3, 3}, {5, 4, 3, 2, 1}, {1, 9, 1, 9, 0, 0xFFFFFFFF}};
  Valeurs hasard(500);
  // 500 values drawn from only 50 possible ones guarantee many duplicates.
  for (auto& v : hasard) v = alea() % 50;
  entrees.push_back(hasard);
  Valeurs croissant(20000);
  for (uint32_t k = 0; k < croissant.size(); ++k) croissant[k] = k;
  entrees.push_back(croissant);  // the worst case of the pivot: the recursion must stay shallow
  for (const Valeurs& e : entrees) {
    Valeurs attendu = e;
    std::sort(attendu.begin(), attendu.end());
    auto rapide = Tableau(e);
    rapide->TrierRapidement();
    EXPECT_EQ(rapide->Items(), attendu);
    // The 20000-value entry goes to the quick sort only, since the work of a bubble sort can grow
    // with the square of the count.
    if (e.size() < 1000) {
      auto bulle = Tableau(e);
      bulle->TrierABulle();
      EXPECT_EQ(bulle->Items(), attendu);
    }
  }

  auto t = Tableau({4, 8, 15, 16});
  std::vector<uint32_t> vus;
  uint32_t retour = 99;
  // Answering true stops the walk. It stops at 15, the third element, so retour is 3 and 16 is
  // never visited.
  auto jusqua15 = [&](TTableauIndices* sender, uint32_t v, TObject*) {
    EXPECT_EQ(sender, t.get());
    vus.push_back(v);
    return v == 15;
  };
  EXPECT_TRUE(t->Parcourir(jusqua15, nullptr, retour));
  EXPECT_EQ(retour, 3u);
  EXPECT_EQ(vus, (Valeurs{4, 8, 15}));
  // A walk that nothing stops answers false and leaves the number of elements in retour: 4 here,
  // and 0 for the empty array below.
  EXPECT_FALSE(t->Parcourir([](auto*, uint32_t, TObject*) { return false; }, nullptr, retour));
  EXPECT_EQ(retour, 4u);
  EXPECT_FALSE(Tableau({})->Parcourir(jusqua15, nullptr, retour));
  EXPECT_EQ(retour, 0u);
}

TEST(TableauIndices, FormeBinaire) {
  auto t = Tableau({10, 20, 0xFFFFFFFF});
  TMemoryStream flux;
  FormatterSur(flux)->SerialiserObjet(t.get(), TFSComplet::ClasseFormat());
  // The class name comes first, preceded by its length, then the count 3, then each value in four
  // bytes, low byte first: 10 is written 0A000000.
  EXPECT_EQ(flux.Contenu(), Compte("TTABLEAUINDICES") + H("03000000 0A000000 14000000 FFFFFFFF"));

  for (bool avecTaille : {false, true}) {
    TMemoryStream ecrit;
    FormatterSur(ecrit, avecTaille)->SerialiserObjet(t.get(), TFSComplet::ClasseFormat());
    TStringStream lecture(ecrit.Contenu());
    UniqueObjet<TObject> lu(FormatterSur(lecture, avecTaille)->DeserialiserObjet(TFSComplet::ClasseFormat()));
    // varies: read back from bytes, the object is of the class they name
    auto* copie = dynamic_cast<TTableauIndices*>(lu.get());
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->Items(), t->Items());
    // Three values read back take one whole page of 16, as they would if added one by one.
    EXPECT_EQ(copie->NombreMaxElements(), 16);
    EXPECT_EQ(copie->TaillePage(), 16u);
  }
  // An empty array reads back without storage; 32 values fill two pages exactly.
  for (uint32_t n : {0u, 32u}) {
    auto source = Tableau({});
    for (uint32_t k = 0; k < n; ++k) source->AjouterUnIndiceNonTrie(k);
    TMemoryStream ecrit;
    FormatterSur(ecrit)->SerialiserObjet(source.get(), nullptr);
    TStringStream lecture(ecrit.Contenu());
    UniqueObjet<TObject> lu(FormatterSur(lecture)->DeserialiserObjet(nullptr));
    // The capacity must equal n in both cases: 0 values take no page, and 32 take two pages of 16
    // with no third one added.
    EXPECT_EQ(static_cast<TTableauIndices*>(lu.get())->NombreMaxElements(), static_cast<int32_t>(n));
  }
}

TEST(TableauIndices, LectureCorrompue) {
  TTableauIndices::DeclarerMetaInfoClasse();
  const std::string nom = Compte("TTABLEAUINDICES");
  const std::vector<std::string> corrompus = {
      nom + H("FFFFFFFF"),                  // negative count
      nom + H("FFFFFF7F 01000000"),         // a count the stream cannot hold
      nom + H("02000000 01000000 020000"),  // a value cut short
  };
  // Each text is read twice, first with exceptions, where EReadError is expected, then with them
  // turned off, where an object must still come back, without partial content or storage.
  for (const std::string& octets : corrompus) {
    TStringStream lecture(octets);
    EXPECT_THROW(UniqueObjet<TObject>(FormatterSur(lecture)->DeserialiserObjet(nullptr)), EReadError);
    // Without exceptions the array reads back empty.
    TStringStream encore(octets);
    UniqueObjet<TObject> lu(FormatterSur(encore, false, false)->DeserialiserObjet(nullptr));
    // varies: read back from bytes, the object is of the class they name
    auto* t = dynamic_cast<TTableauIndices*>(lu.get());
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->NombreElements(), 0);
    EXPECT_EQ(t->NombreMaxElements(), 0);
  }
}

TEST(TableauIndicesRecord, RoutinesDeBase) {
  TypeTableauIndices t;
  InitTableauIndices(t);
  EXPECT_EQ(t.NombreMaxElements, 5u);
  EXPECT_EQ(t.NombreElements, 0u);
  // The second 3 is refused, leaving {3, 6, 9}. With 1, then 6 added as a duplicate, the array
  // holds five values and exactly fills its first page of 5.
  for (uint32_t v : {9u, 3u, 6u, 3u}) AjouterIndiceDansTableau(v, t);
  AjouterIndiceAuTableau(t, 1);
  AjouterIndiceAvecDoublonDansTableau(6, t);
  EXPECT_EQ(TableauIndicesEnTableauCardinal(t), (Valeurs{1, 3, 6, 6, 9}));
  EXPECT_EQ(t.NombreMaxElements, 5u);
  // The sixth value needs a second page. It goes after the 9, so the array is no longer sorted
  // until it is removed again below.
  AjouterIndiceNonTrieDansTableau(2, t);
  EXPECT_EQ(t.NombreMaxElements, 10u);
  EXPECT_EQ(IemeIndiceDuTableau(t, 6), 2u);
  // 4 is absent, and the answer is the place it would take, between the 3 at position 2 and the
  // first 6 at position 3.
  EXPECT_EQ(RangIndiceDansTableau(4, t), 3u);
  SupprimerIemeIndiceDuTableau(6, t);
  EXPECT_EQ(t.NombreMaxElements, 5u);  // a whole page spare is given back
  EXPECT_TRUE(SupprimerIndiceDuTableau(6, t));
  EXPECT_FALSE(SupprimerIndiceDuTableau(7, t));
  // Reinitialising empties the record but keeps a table, so it can be filled again; releasing
  // leaves a null table and a capacity of 0.
  ReinitTableauIndices(t);
  EXPECT_EQ(t.NombreElements, 0u);
  EXPECT_NE(t.Table, nullptr);
  LibererTableauIndices(t);
  EXPECT_EQ(t.Table, nullptr);
  EXPECT_EQ(t.NombreMaxElements, 0u);

  // Built from values, a record gets one page more than its full pages: five values give 10, where
  // adding them one by one stops at 5, and no value gives 5.
  Record cinq({5, 4, 3, 2, 1});
  EXPECT_EQ(cinq.T.NombreMaxElements, 10u);
  EXPECT_EQ(cinq.Items(), (Valeurs{5, 4, 3, 2, 1}));  // the order given
  Record vide({});
  EXPECT_EQ(vide.T.NombreMaxElements, 5u);
}

TEST(TableauIndicesRecord, FusionsSoustractionsIntersections) {
  struct Cas {
    Valeurs Source, Cible;
    Valeurs Fusion, Soustraction, Intersection;
  };
  // The last row shows how duplicates count: with {3} against {3, 3}, the merge adds nothing, the
  // subtraction removes a single 3 and the intersection keeps both.
  const std::vector<Cas> cas = {
      {{2, 5}, {1, 5, 9}, {1, 2, 5, 9}, {1, 9}, {5}},
      {{}, {1, 2}, {1, 2}, {1, 2}, {}},
      {{1, 2, 3, 4, 5, 6, 7}, {0}, {0, 1, 2, 3, 4, 5, 6, 7}, {0}, {}},
      {{3}, {3, 3}, {3, 3}, {3}, {3, 3}},
  };
  for (const Cas& c : cas) {
    // Every operation changes its target, so each one gets its own copy of Cible.
    Record source(c.Source), fusion(c.Cible), soustraction(c.Cible), intersection(c.Cible);
    FusionnerTableauxIndices(source.T, fusion.T);
    EXPECT_EQ(fusion.Items(), c.Fusion);
    EXPECT_EQ(fusion.T.NombreMaxElements % 5, 0u);
    SoustraireTableauIndices(source.T, soustraction.T);
    EXPECT_EQ(soustraction.Items(), c.Soustraction);
    // Here the record that is changed comes first and the source second, the reverse of the two
    // calls above. The result tells whether anything is left.
    EXPECT_EQ(IntersecterTableauIndices(intersection.T, source.T), !c.Intersection.empty());
    EXPECT_EQ(intersection.Items(), c.Intersection);
  }
  // Into a record without storage: a copy of the source; subtracting from it initialises it.
  Record source({4, 8});
  // The braces zero the record, which gives it a null table and a capacity of 0 without calling
  // InitTableauIndices.
  TypeTableauIndices cible{};
  FusionnerTableauxIndices(source.T, cible);
  EXPECT_EQ(TableauIndicesEnTableauCardinal(cible), (Valeurs{4, 8}));
  // The copy must have its own table, since source and cible are each released separately.
  EXPECT_NE(cible.Table, source.T.Table);
  LibererTableauIndices(cible);
  // The release just above left cible without storage. Subtracting gives it an empty first page of
  // 5, which is why it has to be released again.
  SoustraireTableauIndices(source.T, cible);
  EXPECT_EQ(cible.NombreMaxElements, 5u);
  LibererTableauIndices(cible);
  // A record copied by assignment shares its storage: merging it into the original stays sound.
  Record plein({1, 2, 3, 4, 5});
  // The alias is not released: it holds the same table pointer as plein, whose destructor frees
  // it.
  TypeTableauIndices alias = plein.T;
  FusionnerTableauxIndices(alias, plein.T);
  EXPECT_EQ(plein.Items(), (Valeurs{1, 2, 3, 4, 5}));
}

TEST(TableauIndicesRecord, ComparaisonsEtGroupes) {
  struct Cas {
    Valeurs A, B;
    int32_t Attendu;
  };
  // The first difference decides, and when one array is the start of the other the shorter comes
  // first: {1, 2} before {1, 2, 0}. Values compare as unsigned, so 0xFFFFFFFF is above 1 and not a
  // -1 below it.
  const std::vector<Cas> cas = {
      {{1, 2}, {1, 2, 0}, -1}, {{1, 3}, {1, 2}, 1}, {{}, {}, 0}, {{7, 8}, {7, 8}, 0}, {{0xFFFFFFFF}, {1}, 1},
  };
  for (const Cas& c : cas) {
    Record a(c.A), b(c.B);
    EXPECT_EQ(ComparerTableauxIndices(a.T, b.T), c.Attendu);
  }

  TypeCinqTableauxIndices g1, g2;
  InitCinqTableauxIndices(g1);
  InitCinqTableauxIndices(g2);
  AjouterIndiceDansTableau(3, g1[2]);
  AjouterIndiceDansTableau(4, g2[4]);
  EXPECT_EQ(ComparerCinqTableauxIndices(g1, g2), 1);  // the third pair decides first
  // g2 now holds 3 in its third array as g1 does, so the decision passes to the fifth pair, empty
  // against {4}, and gives -1.
  FusionnerCinqTableauxIndices(g1, g2);
  EXPECT_EQ(ComparerCinqTableauxIndices(g1, g2), -1);
  // Source and target are the same group, and every array must come out empty.
  SoustraireCinqTableauxIndices(g2, g2);
  EXPECT_EQ(g2[2].NombreElements + g2[4].NombreElements, 0u);
  TypeTableauIndices dix[10];
  // The ten records are seen as two groups of five, the second starting at dix[5], so dix[2] and
  // dix[7] both receive a copy of g1[2].
  CopierCinqTableauxIndices(g1, *reinterpret_cast<TypeCinqTableauxIndices*>(&dix[0]));
  CopierCinqTableauxIndices(g1, *reinterpret_cast<TypeCinqTableauxIndices*>(&dix[5]));
  EXPECT_EQ(ComparerTableauxIndices(dix[2], dix[7]), 0);
  LibererDixTableauxIndices(dix);
  ReinitCinqTableauxIndices(g1);
  EXPECT_EQ(g1[2].NombreElements, 0u);
  LibererCinqTableauxIndices(g1);
  LibererCinqTableauxIndices(g2);
}

TEST(TableauIndicesRecord, Iterateurs) {
  Record r({10, 20, 30});
  Valeurs avant, arriere;
  for (uint32_t v : IterateurTableauIndices(r.T)) avant.push_back(v);
  EXPECT_EQ(avant, (Valeurs{10, 20, 30}));
  // The reverse iterator starts beyond the last element: MoveNext has to be called before the
  // first Current, as the loop does.
  auto rev = TIterateurIndices::CreateRev(r.T);
  while (rev.MoveNext()) arriere.push_back(rev.Current());
  EXPECT_EQ(arriere, (Valeurs{30, 20, 10}));
  // Once at its end, the iterator keeps answering false instead of starting over.
  EXPECT_FALSE(rev.MoveNext());
  Record vide({});
  EXPECT_FALSE(TIterateurIndices(vide.T).MoveNext());
  EXPECT_FALSE(TIterateurIndices::CreateRev(vide.T).MoveNext());
}

}  // namespace nv::test_tableau_indices
