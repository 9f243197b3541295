// Per-type method tables: the empty/null/compare rules of the twelve tables from one table of cases,
// their traces, their meta-information, the tolerant real comparison, the narrowing of singles read
// from the wire, object ordering through IComparable and the freeing of owned objects.
#include "core/methodes_types.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "core/binary_formatter.h"

namespace nv::test_methodes_types {
namespace {

// The null sample of the Real and DateTime tables, and in the comparison cases a value that must
// sort below negative infinity.
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// What a table answers on a few values: the emptied value's null test, a null sample's null test, and
// Comparer(a, b) in both modes and Comparer(a, a2) for a2 equal to a under the table's rule.
struct Regles {
  // Emptying and being null are separate rules: an emptied Real is not null, since only its NaN
  // sample is, whereas an emptied String is.
  bool VideEstNul;
  bool NulEstNul;
  int Avant;
  // Mode 1 turns the mode 0 answer round, so a row normally holds opposite signs here and in
  // Avant. Duree is the exception, with -1 in both.
  int AvantInverse;
  int Egal;
  // Lets a row be checked with one EXPECT_EQ; the stream operator below then prints both sets of
  // answers when they differ.
  bool operator==(const Regles&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Regles& r) {
  return os << "{vide nul " << r.VideEstNul << ", nul " << r.NulEstNul << ", " << r.Avant << ", " << r.AvantInverse
            << ", " << r.Egal << "}";
}

// The type_identity_t parameters take no part in deduction, so T comes from the table's TypeValeur
// alone and each argument converts to it. Without this, a plain 0 beside int64_t values, or
// nullptr beside an IPtr, would make the call fail to compile.
template <class M, class T = typename M::TypeValeur>
Regles Observer(std::type_identity_t<T> a, std::type_identity_t<T> b, std::type_identity_t<T> a2,
                std::type_identity_t<T> nul) {
  // Starts from a rather than from a default value, so that Vider has something to clear.
  T vide = a;
  // The false matters for the Object table: the samples are members of a local DeuxObjets and must
  // not be freed here.
  M::Vider(vide, false);
  return {M::EstValeurNulle(vide), M::EstValeurNulle(nul), M::Comparer(a, b, 0, nullptr), M::Comparer(a, b, 1, nullptr),
          M::Comparer(a, a2, 0, nullptr)};
}

// Two objects in increasing address order.
struct DeuxObjets {
  TObject premier, second;
  TObject* Bas() { return &premier < &second ? &premier : &second; }
  TObject* Haut() { return &premier < &second ? &second : &premier; }
};

// Passing false keeps reference counting from destroying the object, so the tests can place it on
// the stack and still hand out IPtr references to it.
struct TInterfacableTest : TObjetInterfacable {
  TInterfacableTest() : TObjetInterfacable(false) {}
};

TypeDomaine Domaine(std::initializer_list<int> semaines) {
  TypeDomaine d;
  // Week s sets bit s of the domain's value, so {1} gives 2 and {2} gives 4. An empty list leaves
  // the default domain.
  for (int s : semaines) d.Inclure(s);
  return d;
}

}  // namespace

TEST(MethodesTypes, EmptyNullAndCompareRulesOfEveryTable) {
  // These samples are captured by reference in the rows below and must stay alive until the loop
  // has run the last observer.
  DeuxObjets objets;
  TInterfacableTest i1, i2;
  IPtr<IInterface> ia(static_cast<IInterface*>(&i1)), ib(static_cast<IInterface*>(&i2));
  // The Interface row expects -1 for (ia, ib), which is address order. The stack layout of i1 and
  // i2 is not fixed, so the references are swapped when needed.
  if (ia.get() > ib.get()) std::swap(ia, ib);
  // One twenty-fourth of a day, as durations count in days.
  const TypeDuree uneHeure = TypeDuree::CreerDepuisEntier(1, 24);

  struct Cas {
    const char* table;
    // The std::function hides the value type, which lets tables over integers, strings and objects
    // share one vector.
    std::function<Regles()> observer;
    Regles attendu;
  };
  // The samples are chosen to expose wrong conversions. 0xFFFFFFFF read as signed would be -1 and
  // sort before 1; plus and minus 2^40 cut to 32 bits would both be 0 and compare equal. For Real,
  // 1E-13 is within the tolerance and 1E-9 is not; for Single, 0.00005 is within and 0.001 is not.
  // "ABC" equals "abc" because the String table ignores case.
  const std::vector<Cas> cas = {
      {"Booleen", [] { return Observer<TMethodesBooleen>(false, true, false, false); }, {false, false, -1, 1, 0}},
      {"Cardinal", [] { return Observer<TMethodesCardinal>(1u, 0xFFFFFFFFu, 1u, 0u); }, {false, false, -1, 1, 0}},
      {"Integer", [] { return Observer<TMethodesInteger>(-5, 3, -5, 0); }, {false, false, -1, 1, 0}},
      {"Int64",
       [] { return Observer<TMethodesInt64>(-(int64_t{1} << 40), int64_t{1} << 40, -(int64_t{1} << 40), 0); },
       {false, false, -1, 1, 0}},
      {"Real", [] { return Observer<TMethodesReal>(1.0, 1.0 + 1E-9, 1.0 + 1E-13, NaN); }, {false, true, -1, 1, 0}},
      {"Single",
       [] { return Observer<TMethodesSingle>(1.0f, 1.001f, 1.00005f, std::nanf("")); },
       {false, true, -1, 1, 0}},
      {"DateTime",
       [] { return Observer<TMethodesDateTime>(40000.5, 40000.75, 40000.5 + 1E-9, NaN); },
       {false, true, -1, 1, 0}},
      {"String", [] { return Observer<TMethodesString>("abc", "abd", "ABC", ""); }, {true, true, -1, 1, 0}},
      // The duration's own order whatever the mode.
      {"Duree",
       [&] { return Observer<TMethodesDuree>(uneHeure, uneHeure * 2.0, uneHeure, TypeDuree::Nulle()); },
       {false, true, -1, -1, 0}},
      // Descending by 64-bit value: week 1 (value 2) comes after week 2 (value 4).
      {"Domaine",
       [] { return Observer<TMethodesTypeDomaine>(Domaine({1}), Domaine({2}), Domaine({1}), TypeDomaine{}); },
       {true, true, 1, -1, 0}},
      {"Interface", [&] { return Observer<TMethodesInterface>(ia, ib, ia, nullptr); }, {true, true, -1, 1, 0}},
      {"Object",
       [&] { return Observer<TMethodesObject>(objets.Bas(), objets.Haut(), objets.Bas(), nullptr); },
       {true, true, -1, 1, 0}},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.table);
    // The observer runs only here, inside the trace scope, so a failure names its table.
    EXPECT_EQ(c.observer(), c.attendu);
  }
}

TEST(MethodesTypes, TracesAreADonneeParagraphWithTheValue) {
  TInterfacableTest nonTracable;
  // Declared after nonTracable, so it gives its reference back while that object still exists.
  IPtr<IInterface> reference(static_cast<IInterface*>(&nonTracable));
  TObject objet;
  UniqueObjet<TCustomTracable> tracable(Creer<TCustomTracable>());
  // A whole number of days. Adding 0.5 gives noon, which is traced with its time, while the bare
  // date is traced without one.
  const TDateTime date = EncoderDate(2011, 9, 5);

  struct Cas {
    const char* table;
    // The lambdas below take auto* and are instantiated with this TCustomTraceur* when they are
    // stored.
    std::function<std::string(TCustomTraceur*)> tracer;
    std::string attendu;
  };
  // Each text is a title line, then the value indented by two spaces, with CR LF line ends.
  // 4000000000 would show as -294967296 if it passed through a signed 32-bit integer. Rows about
  // live references build their text with TexteReference, because it depends on the object traced.
  const std::vector<Cas> cas = {
      {"Booleen", [](auto* t) { return TMethodesBooleen::Tracer(true, false, t); }, "BOOLEAN\r\n  Valeur = TRUE\r\n"},
      {"Cardinal", [](auto* t) { return TMethodesCardinal::Tracer(4000000000u, false, t); },
       "CARDINAL\r\n  Valeur = 4000000000\r\n"},
      {"Integer", [](auto* t) { return TMethodesInteger::Tracer(-7, false, t); }, "INTEGER\r\n  Valeur = -7\r\n"},
      {"Int64", [](auto* t) { return TMethodesInt64::Tracer(-(int64_t{1} << 40), false, t); },
       "INT64\r\n  Valeur = -1099511627776\r\n"},
      {"Real", [](auto* t) { return TMethodesReal::Tracer(1.5, false, t); }, "REAL\r\n  Valeur = 1.5\r\n"},
      {"Real NaN", [](auto* t) { return TMethodesReal::Tracer(NaN, false, t); }, "REAL\r\n  Valeur = NAN\r\n"},
      {"Single", [](auto* t) { return TMethodesSingle::Tracer(0.1f, false, t); }, "SINGLE\r\n  Valeur = 0.1\r\n"},
      {"DateTime", [&](auto* t) { return TMethodesDateTime::Tracer(date + 0.5, false, t); },
       "TDateTime\r\n  Valeur = 05/09/2011 12:00:00\r\n"},
      {"DateTime day", [&](auto* t) { return TMethodesDateTime::Tracer(date, false, t); },
       "TDateTime\r\n  Valeur = 05/09/2011\r\n"},
      {"String", [](auto* t) { return TMethodesString::Tracer("élève", false, t); }, "STRING\r\n  Valeur = élève\r\n"},
      {"Duree", [](auto* t) { return TMethodesDuree::Tracer(TypeDuree::Create(1.5), false, t); },
       "TypeDuree\r\n  Valeur = 1.5 soit 1 jour 12 heures\r\n"},
      {"Domaine",
       [](auto* t) {
         // Consecutive weeks fold into a range: 1, 2, 3 become 1..3 and the isolated 5 stays
         // alone.
         return TMethodesTypeDomaine::Tracer(Domaine({1, 2, 3, 5}), false, t);
       },
       "TypeDomaine\r\n  Valeur = [1..3,5]\r\n"},
      {"Interface nil", [](auto* t) { return TMethodesInterface::Tracer(nullptr, false, t); },
       "IINTERFACE\r\n  Valeur = NIL\r\n"},
      {"Interface", [&](auto* t) { return TMethodesInterface::Tracer(reference, false, t); },
       "IINTERFACE\r\n  Valeur = " + TexteReference(reference.get()) + "\r\n  Interface non traçable\r\n"},
      {"Object", [&](auto* t) { return TMethodesObject::Tracer(&objet, false, t); },
       "TOBJECT\r\n  Valeur = " + TexteReference(&objet) + "\r\n  Objet non traçable\r\n"},
      {"Object traceable", [&](auto* t) { return TMethodesObject::Tracer(tracable.get(), false, t); },
       "TOBJECT\r\n  Valeur = " + TexteReference(tracable.get()) + "\r\n  TCustomTracable\r\n"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.table);
    // A new tracer for each row keeps the text and indentation of one table out of the next.
    UniqueObjet<TTraceurTexte> traceur(Creer<TTraceurTexte>());
    EXPECT_EQ(c.tracer(traceur.get()), c.attendu);
    // A paragraph that was opened but not closed would leave the indentation above zero.
    EXPECT_EQ(traceur->Indentation(), 0);
  }
}

TEST(MethodesTypes, MetaInformationNamesAliasesAndGuids) {
  struct Cas {
    // A plain function pointer is enough, as the rows take the address of static functions without
    // captures.
    IPtr<IMetaInfo> (*declarer)();
    std::string nom;
    std::vector<std::string> alias;
    TGUID guid;
  };
  // The Interface GUID is the well-known one of COM's IUnknown. TMethodesObject has no row,
  // because its meta-information is checked against that of the TObject class after the loop.
  const std::vector<Cas> cas = {
      {&TMethodesBooleen::DeclarerMetaInfo, "BOOLEAN", {}, Guid("{D5381AE6-CC50-4DE4-A078-91796D74706F}")},
      {&TMethodesCardinal::DeclarerMetaInfo,
       "CARDINAL",
       {"LONGWORD", "LongCard", "uint32"},
       Guid("{D4B4E294-DF27-413D-9616-D75D69765B60}")},
      {&TMethodesInteger::DeclarerMetaInfo, "INTEGER", {"LONGINT"}, Guid("{E1964C5D-A1DE-4C43-B074-B4E5071FCDA2}")},
      {&TMethodesInt64::DeclarerMetaInfo, "INT64", {}, Guid("{D15B85B0-D6DE-4430-BC7C-300B6B69116C}")},
      {&TMethodesReal::DeclarerMetaInfo, "REAL", {"Double"}, Guid("{D7216D02-09B3-4B38-9C83-F7435A77B025}")},
      {&TMethodesSingle::DeclarerMetaInfo, "SINGLE", {}, Guid("{0201C41D-0A02-4722-A7D9-EC276EA5E949}")},
      {&TMethodesDateTime::DeclarerMetaInfo, "TDateTime", {}, Guid("{C975B4F3-007D-4FC7-BC86-0EF14028FD5D}")},
      {&TMethodesString::DeclarerMetaInfo, "STRING", {}, Guid("{D1A6AC12-502B-45F7-ACB9-66CBE41680B7}")},
      {&TMethodesDuree::DeclarerMetaInfo, "TypeDuree", {}, Guid("{A826BDB1-A2DC-4F9F-8691-1B72E32AE392}")},
      {&TMethodesTypeDomaine::DeclarerMetaInfo, "TypeDomaine", {}, Guid("{B4FD8BFA-4CC8-44D2-94F4-409DEE7B6160}")},
      {&TMethodesInterface::DeclarerMetaInfo, "IINTERFACE", {}, Guid("{00000000-0000-0000-C000-000000000046}")},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    IPtr<IMetaInfo> meta = c.declarer();
    // ASSERT rather than EXPECT, since the next lines dereference meta.
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->GetNom(), c.nom);
    EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(meta), c.guid);
    EXPECT_EQ(c.declarer(), meta);  // declared once
    EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(c.nom), meta);
    // Comparing the pointers shows that an alias leads to the very same meta-information and not
    // to a copy with equal content.
    for (const auto& alias : c.alias) EXPECT_EQ(TSingletonMetaInfo::GetMetaInfoParNom(alias), meta) << alias;
  }
  // The object table declares nothing of its own: it must answer the meta-information registered
  // for the class TObject.
  IPtr<IMetaInfo> objet = TMethodesObject::DeclarerMetaInfo();
  EXPECT_EQ(objet, IPtr<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(TObject::ClasseStatique())));
  EXPECT_EQ(objet->GetNom(), "TOBJECT");
}

TEST(MethodesTypes, TolerantRealComparison) {
  struct Cas {
    double a, b, epsilon;
    int attendu;
  };
  // The bound scales with the operands. At 1E6 and epsilon 1E-12 it is 1E-6, so a gap of 1E-7 is
  // equal and one of 1E-5 is not. Around zero, scaling would shrink it to about 1E-25, so the gap
  // of 1E-13 is equal only thanks to the floor. NaN equals itself and precedes everything else,
  // even negative infinity.
  const std::vector<Cas> cas =
      {
          {1.0, 1.0 + 5E-13, 1E-12, 0}, {1.0, 1.0 + 3E-12, 1E-12, -1},
          {1E6, 1E6 + 1E-7, 1E-12, 0},                            // relative: within 1E6 * 1E-12
          {1E6, 1E6 + 1E-5, 1E-12, -1}, {0.0, -1E-13, 1E-12, 0},  // absolute floor near zero
          {1.0, 1.00009, 1E-4, 0},      {1.0, 1.0003, 1E-4, -1},
          {NaN, NaN, 1E-12, 0},         {NaN, -Inf, 1E-12, -1},
          {5.0, NaN, 1E-12, 1},         {Inf, Inf, 1E-12, 0},
          {-Inf, Inf, 1E-12, -1},  // the relative bound would call them equal
          {Inf, 1E308, 1E-12, 1},
      };
  for (const auto& c : cas) {
    SCOPED_TRACE(std::to_string(c.a) + " / " + std::to_string(c.b));
    EXPECT_EQ(ComparerReelsTolerants(c.a, c.b, c.epsilon), c.attendu);
    // Swapping the operands must flip the sign, otherwise a sort using this comparison would have
    // no consistent order.
    EXPECT_EQ(ComparerReelsTolerants(c.b, c.a, c.epsilon), -c.attendu);
  }
}

TEST(MethodesTypes, SinglesReadBeyondTheirRangeBecomeInfinite) {
  // Held as a double, so the product with 1 + 1E-9 below is computed in double precision and
  // really exceeds the largest single.
  const double max = std::numeric_limits<float>::max();
  struct Cas {
    double lu;
    float attendu;
  };
  // Singles near the maximum are 2^104 apart, about 2E31. The last case exceeds it by only about
  // 3.4E29, far less than half a step, so it rounds down and does not become infinite.
  const std::vector<Cas> cas = {
      {1.5, 1.5f},
      {1E300, std::numeric_limits<float>::infinity()},
      {-1E300, -std::numeric_limits<float>::infinity()},
      {max, std::numeric_limits<float>::max()},
      {max * (1 + 1E-9), std::numeric_limits<float>::max()},  // rounds back to the largest single
  };
  for (const auto& c : cas) {
    // Declared before the formatter that uses it, so the stream is destroyed after it.
    TMemoryStream flux;
    IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true, &flux, false));
    // A single travels as a double, which is how a value outside its range can arrive.
    f->WriteDouble(c.lu);
    // Writing left the position at the end; without rewinding, the read would find no data.
    flux.Seek(0, soBeginning);
    EXPECT_EQ(TMethodesSingle::Deserialiser(f.get(), nullptr), c.attendu) << c.lu;
  }
  // Nothing is written to this stream, so the read meets its end at once and the result falls back
  // to 0.
  TMemoryStream vide;
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, false, &vide, false));
  EXPECT_EQ(TMethodesCardinal::Deserialiser(f.get(), nullptr), 0u);  // short read without exceptions
}

// Ordered by its number; records the modes it was asked for.
class TComparableTest : public TCustomComparable {
  NV_CLASSE(TComparableTest, TCustomComparable)
 public:
  explicit TComparableTest(int32_t ANumero) : TCustomComparable(false), Numero(ANumero) {}
  TypeResultatComparaison ComparerAvec(TObject* AObjet, int32_t AMode) override {
    Modes.push_back(AMode);
    // varies: the object compared with is of any class
    auto* autre = dynamic_cast<TComparableTest*>(AObjet);
    // An object of another class, or nullptr, counts as number 0, so the comparison still has an
    // answer.
    const int32_t n = autre ? autre->Numero : 0;
    // The two tests give -1, 0 or 1 without a subtraction that could overflow. For 3 against 5
    // this is 0 - 1 = -1, which AppliquerMode turns into 1 in mode 1.
    return AppliquerMode((Numero > n) - (Numero < n), AMode);
  }
  int32_t Numero;
  std::vector<int32_t> Modes;
};

TEST(MethodesTypes, ObjectsCompareThroughIComparableFirst) {
  UniqueObjet<TComparableTest> trois(Creer<TComparableTest>(3)), cinq(Creer<TComparableTest>(5));
  TObject simple;
  EXPECT_TRUE(TCustomComparable::EstComparable(trois.get()));
  EXPECT_FALSE(TCustomComparable::EstComparable(&simple));
  EXPECT_FALSE(TCustomComparable::EstComparable(nullptr));

  EXPECT_EQ(TMethodesObject::Comparer(trois.get(), cinq.get(), 0, nullptr), -1);
  EXPECT_EQ(TMethodesObject::Comparer(trois.get(), cinq.get(), 1, nullptr), 1);  // the object applies the mode
  // One entry for each comparison: the table hands the mode on unchanged and asks the object once.
  // Had it also applied mode 1 itself, the sign would have flipped twice and come back to -1.
  EXPECT_EQ(trois->Modes, (std::vector<int32_t>{0, 1}));
  // Only the second offers IComparable: the opposite of its answer.
  EXPECT_EQ(TMethodesObject::Comparer(&simple, cinq.get(), 0, nullptr), -1);
  // A single entry, from the comparison with simple, where 5 against 0 gave 1 and was negated. In
  // the two earlier comparisons only trois was asked.
  EXPECT_EQ(cinq->Modes, (std::vector<int32_t>{0}));
}

TEST(MethodesTypes, EmptyingAnObjectFreesItOnlyWhenAsked) {
  struct TCompte : TObject {
    // The counter lives outside the object, so it can still be read after the destruction.
    int* detruits;
    explicit TCompte(int* d) : detruits(d) {}
    ~TCompte() override { ++*detruits; }
  };
  int detruits = 0;
  TObject* objet = new TCompte(&detruits);
  // Vider sets the variable to nullptr even when it frees nothing, so without this copy the object
  // would be lost after the first call.
  TObject* garde = objet;
  TMethodesObject::Vider(objet, false);
  EXPECT_EQ(objet, nullptr);
  EXPECT_EQ(detruits, 0);
  objet = garde;
  TMethodesObject::Vider(objet, true);
  EXPECT_EQ(objet, nullptr);
  EXPECT_EQ(detruits, 1);
}

// A table lacking an operation is not a method table.
struct TMethodesIncompletes : TMethodes<int32_t> {
  // Deriving from TMethodes and supplying Comparer alone is not enough to satisfy the concept
  // checked below.
  static TypeResultatComparaison Comparer(int32_t, int32_t, int32_t, TObject*) { return 0; }
};
// Checked at compile time: if the concept accepted this table, the test program would not build.
static_assert(!MethodesType<TMethodesIncompletes>);
static_assert(std::is_same_v<TMethodesDuree::TypeValeur, TypeDuree>);

}  // namespace nv::test_methodes_types
