// Comparison routines of the simple types and the three per-type registries.
#include "core/comparateurs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/chaine_courte.h"
#include "core/date_heure.h"
#include "core/serialiseurs.h"

namespace nv::test_comparateurs {
// The one-byte and four-byte enumerations exist to show that the default comparator depends on the
// size as well as the kind. TypeUnOctet also serves as the element type of the sets tested below.
NV_ENUM(TypeUnOctet, uint8_t, A, B, C)
NV_ENUM(TypeQuatreOctets, uint32_t, A, B)
NV_ENUM(TypeAvecComparateur, uint8_t, X, Y)
struct TypePaire {
  int32_t a, b;
};
// Reverses the byte order. What the tests check is its address, which differs from that of every
// standard routine and so shows where an answer came from.
int ComparerAlEnvers(const void* A, const void* B) { return -TBaseComparer::ComparerByte(A, B); }
class TComparerAlEnvers : public TComparerDecl {
 public:
  // Must be constexpr, because the result ends up in a constexpr member of the AttributsType
  // specialisation below.
  static constexpr TComparateur_ GetComparateur() { return &ComparerAlEnvers; }
};
}  // namespace nv::test_comparateurs

// The test namespace is closed before this point because a template of nv can be specialised only
// from a namespace that encloses it. The specialisation also has to come before the first use that
// would instantiate the general template for the type.
NV_RECORD(nv::test_comparateurs::TypePaire, a, b)
template <>
struct nv::AttributsType<nv::test_comparateurs::TypeAvecComparateur> {
  // Only the comparator is supplied; the two null members leave this type without a serialiser or
  // text representation attribute.
  static constexpr TComparateur_ Comparateur = DefaultComparer<nv::test_comparateurs::TComparerAlEnvers>();
  static constexpr TSerialiseur_ Serialiseur = nullptr;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};

namespace nv::test_comparateurs {
namespace {

using B = TBaseComparer;

// Room for any simple value, filled byte-wise.
struct Valeur {
  // Zero-filled and aligned on 16 bytes, so that a routine can read its own type straight from the
  // address, up to the width of a long double.
  alignas(16) unsigned char octets[16] = {};
  // T decides how many bytes are stored and must match what the routine reads. That is why small
  // integers name it explicitly: a plain De(200) would store an int, whereas De(1.0) already
  // deduces double.
  template <class T>
  static Valeur De(T x) {
    Valeur v;
    std::memcpy(v.octets, &x, sizeof(T));
    return v;
  }
};

TEST(Comparateurs, BaseRoutinesReadTheirWidthAndSignedness) {
  struct Cas {
    const char* libelle;
    TComparateur_ routine;
    Valeur a, b;
    int attendu;
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Several pairs fix a boundary. Byte 200 ranks above 100, but the same bits read as a signed
  // ShortInt are -56 and rank below. Around 1e6, ComparerReal treats a gap of 1e-7 as equal and
  // 1e-5 as different; near zero, 5e-13 is equal and 2e-12 is not. NaN ranks below every number
  // and equals another NaN, whatever its sign. Months compare by year first: January 2024 comes
  // after December 2023.
  const Cas cas[] = {
      {"Byte unsigned", &B::ComparerByte, Valeur::De<uint8_t>(200), Valeur::De<uint8_t>(100), 1},
      {"ShortInt signed", &B::ComparerShortInt, Valeur::De<int8_t>(-56), Valeur::De<int8_t>(100), -1},
      {"AnsiChar", &B::ComparerAnsiChar, Valeur::De<char>('\xE9'), Valeur::De<char>('e'), 1},
      {"Boolean", &B::ComparerBoolean, Valeur::De<bool>(false), Valeur::De<bool>(true), -1},
      {"Word unsigned", &B::ComparerWord, Valeur::De<uint16_t>(0xFFFF), Valeur::De<uint16_t>(1), 1},
      {"SmallInt signed", &B::ComparerSmallInt, Valeur::De<int16_t>(-1), Valeur::De<int16_t>(1), -1},
      {"Char code unit", &B::ComparerChar, Valeur::De<char16_t>(u'é'), Valeur::De<char16_t>(u'z'), 1},
      {"Cardinal unsigned", &B::ComparerCardinal, Valeur::De<uint32_t>(0x80000000u), Valeur::De<uint32_t>(1), 1},
      {"Integer signed", &B::ComparerInteger, Valeur::De<int32_t>(INT32_MIN), Valeur::De<int32_t>(1), -1},
      {"LongInt equal", &B::ComparerLongInt, Valeur::De<int32_t>(7), Valeur::De<int32_t>(7), 0},
      {"Double exact", &B::ComparerDouble, Valeur::De(1.0), Valeur::De(1.0 + 1e-13), -1},
      {"Date exact", &B::ComparerDate, Valeur::De(45000.5), Valeur::De(45000.25), 1},
      {"Real within relative tolerance", &B::ComparerReal, Valeur::De(1e6), Valeur::De(1e6 + 1e-7), 0},
      {"Real beyond relative tolerance", &B::ComparerReal, Valeur::De(1e6), Valeur::De(1e6 + 1e-5), -1},
      {"Real within absolute floor", &B::ComparerReal, Valeur::De(0.0), Valeur::De(5e-13), 0},
      {"Real beyond absolute floor", &B::ComparerReal, Valeur::De(2e-12), Valeur::De(0.0), 1},
      {"Real signed zeros", &B::ComparerReal, Valeur::De(0.0), Valeur::De(-0.0), 0},
      {"Real NaN first", &B::ComparerReal, Valeur::De(nan), Valeur::De(-1e300), -1},
      {"Real NaNs equal", &B::ComparerReal, Valeur::De(nan), Valeur::De(-nan), 0},
      {"Double NaN first", &B::ComparerDouble, Valeur::De(1.0), Valeur::De(nan), 1},
      {"Single tolerant", &B::ComparerSingle, Valeur::De(1.0f), Valeur::De(1.0f), 0},
      {"Single ordered", &B::ComparerSingle, Valeur::De(1.0f), Valeur::De(1.5f), -1},
      {"Extended tolerant", &B::ComparerExtended, Valeur::De(1.0L), Valeur::De(1.0L + 1e-15L), 0},
      {"Month same", &B::ComparerMois, Valeur::De(EncoderDate(2024, 3, 1)), Valeur::De(EncoderDate(2024, 3, 31) + 0.9),
       0},
      {"Month next", &B::ComparerMois, Valeur::De(EncoderDate(2024, 3, 31)), Valeur::De(EncoderDate(2024, 4, 1)), -1},
      {"Month across years", &B::ComparerMois, Valeur::De(EncoderDate(2024, 1, 5)),
       Valeur::De(EncoderDate(2023, 12, 5)), 1},
  };
  // The results are compared with exactly -1, 0 or 1, so a routine returning another value of the
  // right sign would fail.
  for (const Cas& c : cas) EXPECT_EQ(c.routine(c.a.octets, c.b.octets), c.attendu) << c.libelle;
}

TEST(Comparateurs, TextsByLocaleCollation) {
  struct Cas {
    std::string a, b;
    int texte, chaine;  // ignoring case, case-sensitive
  };
  // The order follows collation, not character codes: "abc" comes before "ABC" when case counts,
  // although 'a' has the higher code. With case ignored the two are equal, while "élève" and
  // "eleve" still differ.
  const Cas cas[] = {
      {"abc", "ABC", 0, -1},    {"élève", "ÉLÈVE", 0, -1},
      {"élève", "eleve", 1, 1},  // accents count in both
      {"a", "b", -1, -1},       {"", "", 0, 0},
      {"Zoé", "abc", 1, 1},
  };
  for (const Cas& c : cas) {
    // The routines receive the address of the string object, not of its characters.
    EXPECT_EQ(B::ComparerTexte(&c.a, &c.b), c.texte) << c.a << " / " << c.b;
    EXPECT_EQ(B::ComparerString(&c.a, &c.b), c.chaine) << c.a << " / " << c.b;
    // The same texts as short strings must give the same answers, which ties the two families of
    // routines together.
    TypeChaineCourte255Ansi sa(c.a), sb(c.b);
    EXPECT_EQ(B::ComparerShortTexte(&sa, &sb), c.texte) << c.a << " / " << c.b;
    EXPECT_EQ(B::ComparerShortString(&sa, &sb), c.chaine) << c.a << " / " << c.b;
  }
}

TEST(Comparateurs, ComparerOctetsStopsAtTheFirstDifference) {
  const uint8_t a[] = {1, 2, 3, 0xFF}, b[] = {1, 2, 4, 0}, c[] = {1, 2, 3, 0xFF};
  // The third byte decides, 3 against 4; the last byte, where a is the larger, is not taken into
  // account.
  EXPECT_EQ(B::ComparerOctets(a, b, 4), -1);
  EXPECT_EQ(B::ComparerOctets(b, a, 4), 1);
  EXPECT_EQ(B::ComparerOctets(a, c, 4), 0);
  // The length bounds the comparison: the first two bytes match, and the difference just after
  // them is ignored. A length of zero makes any two buffers equal.
  EXPECT_EQ(B::ComparerOctets(a, b, 2), 0);
  EXPECT_EQ(B::ComparerOctets(a, b, 0), 0);
}

TEST(Comparateurs, DefaultsByKindAndSize) {
  using S = TBaseSerialiseur;
  struct Cas {
    const char* libelle;
    const TTypeInfo* info;
    TComparateur_ comparateur;
    TSerialiseur_ serialiseur;
  };
  // The default is not always the routine named after the type. uint32_t goes to ComparerInteger,
  // so 0x80000000 ranks below 1, where ComparerCardinal would rank it above. double takes the
  // tolerant ComparerReal rather than the exact ComparerDouble, bool takes ComparerByte, and
  // std::string ignores case. A null entry means that the registry has no default for that kind
  // and size.
  const Cas cas[] = {
      {"ShortInt", InfoType<int8_t>(), &B::ComparerShortInt, &S::SerialiserShortInt},
      {"Byte", InfoType<uint8_t>(), &B::ComparerByte, &S::SerialiserByte},
      {"SmallInt", InfoType<int16_t>(), &B::ComparerSmallInt, &S::SerialiserSmallInt},
      {"Word", InfoType<uint16_t>(), &B::ComparerWord, &S::SerialiserWord},
      {"Integer", InfoType<int32_t>(), &B::ComparerInteger, &S::SerialiserInteger},
      {"Cardinal (ordered as signed)", InfoType<uint32_t>(), &B::ComparerInteger, &S::SerialiserCardinal},
      {"Int64", InfoType<int64_t>(), nullptr, nullptr},
      {"Char", InfoType<char16_t>(), &B::ComparerChar, &S::SerialiserChar},
      {"AnsiChar", InfoType<char>(), &B::ComparerAnsiChar, &S::SerialiserAnsiChar},
      {"Boolean", InfoType<bool>(), &B::ComparerByte, nullptr},
      {"enumeration of one byte", InfoType<TypeUnOctet>(), &B::ComparerByte, nullptr},
      {"enumeration of four bytes", InfoType<TypeQuatreOctets>(), nullptr, nullptr},
      {"set of one byte", InfoType<TEnsemble<TypeUnOctet, 3>>(), &B::ComparerByte, nullptr},
      {"set of two bytes", InfoType<TEnsemble<TypeUnOctet, 10>>(), nullptr, nullptr},
      {"Single", InfoType<float>(), &B::ComparerSingle, &S::SerialiserSingle},
      {"Double", InfoType<double>(), &B::ComparerReal, &S::SerialiserReal},
      {"Extended", InfoType<long double>(), &B::ComparerExtended, &S::SerialiserExtended},
      {"string", InfoType<std::string>(), &B::ComparerTexte, &S::SerialiserString},
      {"record", InfoType<TypePaire>(), nullptr, nullptr},
      {"GUID", InfoType<TGUID>(), nullptr, nullptr},
  };
  for (const Cas& c : cas) {
    EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(c.info, c.info->Taille), c.comparateur) << c.libelle;
    EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(c.info, c.info->Taille), c.serialiseur) << c.libelle;
    // No type in this table has a text representation, so this registry must answer null
    // throughout.
    EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(c.info, c.info->Taille), nullptr) << c.libelle;
  }
  // The classic 256-byte short string takes the defaults of its kind; the other capacities never do.
  TTypeInfo shortString;
  // Descriptors are filled in by hand here to vary the size alone: 256 bytes is a length byte plus
  // 255 characters, and the copy differs only in Taille.
  shortString.Kind = TTypeKind::tkString;
  shortString.Taille = 256;
  TTypeInfo autreCapacite = shortString;
  autreCapacite.Taille = 11;
  // Calls the computation directly instead of GetInfo, which remembers the types it is asked
  // about; these descriptors are locals that vanish with the test.
  EXPECT_EQ(TInfosGlobalesComparateurs::CalculerInfo(&shortString, 256), &B::ComparerShortTexte);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::CalculerInfo(&shortString, 256), &S::SerialiserShortString);
  EXPECT_EQ(TInfosGlobalesComparateurs::CalculerInfo(&autreCapacite, 11), nullptr);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::CalculerInfo(&autreCapacite, 11), nullptr);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(nullptr, -1), nullptr);
}

TEST(Comparateurs, AnAttributeWinsOverTheDefaultOfTheKind) {
  const TTypeInfo* info = InfoType<TypeAvecComparateur>();
  // By kind and size this one-byte enumeration would get ComparerByte, as TypeUnOctet does above,
  // so this address can only come from the attribute.
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(info, 1), &ComparerAlEnvers);
  const TTypeInfo* chaine = InfoType<TypeChaineCourte255Ansi>();  // kind tkString, 256 bytes
  // A descriptor of the same kind and size but without attributes gets ComparerShortTexte in the
  // previous test; here the routine attached to the type replaces it.
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(chaine, 256),
            &TComparerChaineCourteAnsi<255>::ComparerChaineCourteAnsi);
  EXPECT_EQ(TInfosGlobalesStringRepr::GetInfo(chaine, 256), chaine->StringRepr);
}

// A registry that counts its computations and answers nil for every type.
int NombreCalculs = 0;
// The class passes itself to its base as a template argument, which lets the inherited GetInfo
// reach this static CalculerInfo without a virtual call.
class TRegistreCompteur : public TSingletonInfosGlobales<TComparateur_, TRegistreCompteur> {
 public:
  static TComparateur_ CalculerInfo(const TTypeInfo* AInfo, int32_t) {
    ++NombreCalculs;
    // TypePaire gets a routine and other types get null, so the test can follow both a found and
    // an absent answer through the cache.
    return AInfo == InfoType<TypePaire>() ? &B::ComparerInteger : nullptr;
  }
};

TEST(Comparateurs, ARegistryComputesOncePerTypeNilIncluded) {
  NombreCalculs = 0;
  const TTypeInfo* paire = InfoType<TypePaire>();
  const TTypeInfo* guid = InfoType<TGUID>();
  EXPECT_EQ(TRegistreCompteur::GetInfo(guid, 16), nullptr);
  EXPECT_EQ(TRegistreCompteur::GetInfo(guid, 16), nullptr);
  // Two requests, one computation: a null answer is remembered like any other instead of being
  // taken for a missing entry.
  EXPECT_EQ(NombreCalculs, 1);
  // EstConnu tells a type already computed as null from one not asked about yet, which the result
  // of GetInfo alone cannot do.
  EXPECT_TRUE(TRegistreCompteur::EstConnu(guid));
  EXPECT_EQ(TRegistreCompteur::GetInfo(paire, 8), &B::ComparerInteger);
  EXPECT_EQ(TRegistreCompteur::GetInfo(paire, 8), &B::ComparerInteger);
  EXPECT_EQ(NombreCalculs, 2);
  EXPECT_EQ(TRegistreCompteur::GetInfo(nullptr, -1), nullptr);
  // A null descriptor is answered at once, without a computation, so the count stays at 2.
  EXPECT_EQ(NombreCalculs, 2);

  // The finalisation sweep frees the cache; the next request computes again.
  TRegistreCompteur::Finaliser();
  EXPECT_FALSE(TRegistreCompteur::EstConnu(guid));
  EXPECT_EQ(TRegistreCompteur::GetInfo(guid, 16), nullptr);
  // With the cache emptied, the type is computed afresh, taking the count from 2 to 3; the
  // registry remains usable after Finaliser.
  EXPECT_EQ(NombreCalculs, 3);
}

}  // namespace
}  // namespace nv::test_comparateurs
