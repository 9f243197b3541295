// The binary formatters byte for byte: every simple value, strings in each encoding, GUIDs, streams,
// class names, values by type information, blocks; read back to equal values; the -1 rule, range
// errors, unsupported kinds, and truncated or corrupt input.
#include "core/binary_formatter.h"
#include "core/support/aller_retour.h"
#include "core/support/flux_essai.h"
#include "core/support/octets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace nv::test_formatter {

// The underlying types give enumerations stored on one, two and four bytes. TypeDix has ten
// values, so that a set of them needs a second byte: V0 is bit 0 and V9 is bit 9, hence the bytes
// 01 02 for the two together.
NV_ENUM(TypeCouleur, uint8_t, Rouge, Vert, Bleu)
NV_ENUM(TypeLarge, uint16_t, A, B)
NV_ENUM(TypeQuatre, uint32_t, X, Y, Z)
NV_ENUM(TypeDix, uint8_t, V0, V1, V2, V3, V4, V5, V6, V7, V8, V9)
using EnsembleDix = TEnsemble<TypeDix, 10>;
struct TypeRecordTest {
  int32_t A;
};
// Has to stay without an NV_RECORD line: an array of it is the case where the element type has no
// type information and the formatter must refuse.
struct SansTypeInfo {
  int32_t X;
};

}  // namespace nv::test_formatter

// With its type information the record is refused for its kind, tkRecord. Without this line the
// test of unsupported kinds would no longer exercise that path.
NV_RECORD(nv::test_formatter::TypeRecordTest, A)

namespace nv::test_formatter {
namespace {

using ::nv::test::AttendreErreur;
using ::nv::test::H;

// A 4-byte count then the bytes: the form of strings and streams.
using ::nv::test::Compte;

enum class Genre { Binaire, AvecTaille };
// The tests loop over this array, so a formatter kind added to Genre is covered only once it is
// listed here too. NomGenre needs the same care: it answers TBinaryFormatterWithSize for whatever
// is not Binaire.
constexpr Genre Genres[] = {Genre::Binaire, Genre::AvecTaille};
// More than a trace label: the test of unsupported kinds builds the expected error messages from
// this name, so it must match the formatter's class name exactly.
const char* NomGenre(Genre g) { return g == Genre::Binaire ? "TBinaryFormatter" : "TBinaryFormatterWithSize"; }

// The stream stays the caller's. Many tests use the returned formatter as a temporary and examine
// the stream after it is gone, which works only if the formatter does not own it.
IPtr<IBinaryFormatter> Nouveau(Genre g, TStream& flux, bool exceptions = true, TEncodage* encodage = nullptr) {
  return test::FormatterSur(flux, g == Genre::AvecTaille, exceptions, encodage);
}

// One simple value: how to write it, its bytes in TBinaryFormatter, whether TBinaryFormatterWithSize
// prefixes it with its size, and how to read it back and compare.
struct CasSimple {
  std::string Nom;
  // Type erasure lets values of different types share one vector. The result is the number of
  // bytes written, a size prefix included.
  std::function<int32_t(IBinaryFormatter&)> Ecrire;
  std::string Octets;
  // False for strings and class names: they already carry a 4-byte count, so both formatters write
  // them with the same bytes.
  bool Prefixe;
  // Does the comparison itself, because the value's type is known only inside the closure. The
  // caller checks just the byte count and the position.
  std::function<int32_t(IBinaryFormatter&)> Relire;
};

template <class T, class W, class R>
CasSimple Cas(std::string nom, T valeur, W ecrire, R lire, std::string octets, bool prefixe = true) {
  // Capture is by copy because the closures outlive this call. A reference to valeur or nom would
  // dangle by the time a test runs them.
  return {nom, [=](IBinaryFormatter& f) { return ecrire(f, valeur); }, octets, prefixe,
          [=](IBinaryFormatter& f) {
            // For false, the empty string and the nil class, this fresh value already equals the
            // expected one. There the returned count and the final stream position are what show
            // that the bytes were read.
            T lu{};
            int32_t r = lire(f, lu);
            EXPECT_EQ(lu, valeur) << nom;
            return r;
          }};
}
// Wraps an interface method in a generic lambda, so that Cas can pass it a value of whatever type
// the case holds. The reading form takes a non-const reference, since the method fills its
// argument.
#define NV_W(M) [](IBinaryFormatter& f, const auto& v) { return f.M(v); }
#define NV_R(M) [](IBinaryFormatter& f, auto& v) { return f.M(v); }

// Multi-byte values are little-endian. Extended takes ten bytes, eight of mantissa then two of
// sign and exponent: -2.5 is -1.25 x 2, so the mantissa starts with A0 in its highest byte, the
// exponent is 0x4000, and the sign bit makes it 0xC000, written 00 C0.
std::vector<CasSimple> CasSimples() {
  // Its digits all differ by position, which shows the mixed order: the first three groups are
  // byte-swapped (00112233 gives 33 22 11 00), the last eight bytes keep the order of the text.
  const TGUID guid = Guid("{00112233-4455-6677-8899-AABBCCDDEEFF}");
  return {
      Cas("Bool vrai", true, NV_W(WriteBool), NV_R(ReadBool), H("01")),
      Cas("Bool faux", false, NV_W(WriteBool), NV_R(ReadBool), H("00")),
      Cas("Char é", char16_t{0xE9}, NV_W(WriteChar), NV_R(ReadChar), H("E9 00")),
      Cas("Char €", char16_t{0x20AC}, NV_W(WriteChar), NV_R(ReadChar), H("AC 20")),
      Cas("ShortInt", int8_t{-2}, NV_W(WriteShortInt), NV_R(ReadShortInt), H("FE")),
      Cas("SmallInt", int16_t{-2}, NV_W(WriteSmallInt), NV_R(ReadSmallInt), H("FE FF")),
      Cas("LongInt", int32_t{5}, NV_W(WriteLongInt), NV_R(ReadLongInt), H("05 00 00 00")),
      Cas("LongInt négatif", int32_t{-1}, NV_W(WriteLongInt), NV_R(ReadLongInt), H("FF FF FF FF")),
      Cas("Int64", int64_t{0x0102030405060708}, NV_W(WriteInt64), NV_R(ReadInt64), H("08 07 06 05 04 03 02 01")),
      Cas("Integer", int32_t{-300}, NV_W(WriteInteger), NV_R(ReadInteger), H("D4 FE FF FF")),
      Cas("Byte", uint8_t{200}, NV_W(WriteByte), NV_R(ReadByte), H("C8")),
      Cas("Word", uint16_t{0xBEEF}, NV_W(WriteWord), NV_R(ReadWord), H("EF BE")),
      Cas("LongWord", uint32_t{0xDEADBEEF}, NV_W(WriteLongWord), NV_R(ReadLongWord), H("EF BE AD DE")),
      Cas("Cardinal", uint32_t{7}, NV_W(WriteCardinal), NV_R(ReadCardinal), H("07 00 00 00")),
      Cas("Single", 1.5f, NV_W(WriteSingle), NV_R(ReadSingle), H("00 00 C0 3F")),
      Cas("Double", 1.5, NV_W(WriteDouble), NV_R(ReadDouble), H("00 00 00 00 00 00 F8 3F")),
      Cas("Real", -2.0, NV_W(WriteReal), NV_R(ReadReal), H("00 00 00 00 00 00 00 C0")),
      Cas("TDateTime", 2.5, NV_W(WriteTDateTime), NV_R(ReadTDateTime), H("00 00 00 00 00 00 04 40")),
      Cas("Extended 1", 1.0L, NV_W(WriteExtended), NV_R(ReadExtended), H("00 00 00 00 00 00 00 80 FF 3F")),
      Cas("Extended -2.5", -2.5L, NV_W(WriteExtended), NV_R(ReadExtended), H("00 00 00 00 00 00 00 A0 00 C0")),
      Cas("GUID", guid, NV_W(WriteGUID), NV_R(ReadGUID), H("33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF")),
      Cas("String vide", std::string(), NV_W(WriteString), NV_R(ReadString), H("00 00 00 00"), false),
      Cas("String abc", std::string("abc"), NV_W(WriteString), NV_R(ReadString), H("03 00 00 00 61 62 63"), false),
      Cas("String accentuée", std::string("é"), NV_W(WriteString), NV_R(ReadString), H("02 00 00 00 C3 A9"), false),
      Cas("TClass nil", static_cast<const TClasse*>(nullptr), NV_W(WriteTClass), NV_R(ReadTClass), Compte("NIL"),
          false),
      Cas("TClass", &TMemoryStream::ClasseStatique(), NV_W(WriteTClass), NV_R(ReadTClass), Compte("TMEMORYSTREAM"),
          false),
  };
}

TEST(BinaryFormatter, ValeursSimplesOctetPourOctetEtRelues) {
  for (Genre g : Genres) {
    for (const CasSimple& c : CasSimples()) {
      SCOPED_TRACE(std::string(NomGenre(g)) + " " + c.Nom);
      // With sizes, LongInt 5 is 04 00 00 00 05 00 00 00 and the call answers 8; without them it
      // is the last four bytes and the call answers 4.
      const std::string attendu = (g == Genre::AvecTaille && c.Prefixe) ? Compte(c.Octets) : c.Octets;
      TMemoryStream flux;
      EXPECT_EQ(c.Ecrire(*Nouveau(g, flux)), static_cast<int32_t>(attendu.size()));
      EXPECT_EQ(flux.Contenu(), attendu);

      // Reads from the expected bytes and not from what was just written, so a writing error
      // cannot hide a reading error that mirrors it.
      TStringStream lecture(attendu);
      EXPECT_EQ(c.Relire(*Nouveau(g, lecture)), static_cast<int32_t>(attendu.size()));
      // The value must take all its bytes, prefix included; a byte left over would shift whatever
      // follows it in a real stream.
      EXPECT_EQ(lecture.Position(), lecture.Size());
    }
  }
}

TEST(BinaryFormatter, ChainesSelonEncodage) {
  // Relu defaults to Texte, which works because Texte is declared before it. Only the malformed
  // text reads back differently: its C3 announces a second byte but '(' is not one, so C3 alone
  // becomes U+FFFD (EF BF BD) and '(' is kept.
  struct Cas {
    int PageDeCode;
    std::string Texte;
    std::string Octets;
    std::string Relu = Texte;  // what reading the bytes back gives
  } cas[] = {
      {65001, "aé€", H("61 C3 A9 E2 82 AC")},
      {0, "aé€", H("61 E9 80")},
      {1200, "aé€", H("61 00 E9 00 AC 20")},
      {1200, "", ""},
      {1200, "\xF0\x9F\x98\x80", H("3D D8 00 DE")},  // a surrogate pair
      // A text that is not well-formed UTF-8 is written repaired, never as its own bytes.
      {65001, "a\xC3(b", H("61 EF BF BD 28 62"), "a\uFFFD(b"},
  };
  for (Genre g : Genres) {
    for (const Cas& c : cas) {
      SCOPED_TRACE(std::string(NomGenre(g)) + " page " + std::to_string(c.PageDeCode) + " " + c.Texte);
      TEncodage* encodage = EncodageDepuisPageDeCode(c.PageDeCode);
      TMemoryStream flux;
      // The count is in encoded bytes, not characters. The three characters of "aé€" take 6 bytes
      // in UTF-8, 3 on page 0 and 6 in UTF-16, so the results are 10, 7 and 10.
      EXPECT_EQ(Nouveau(g, flux, true, encodage)->WriteString(c.Texte), 4 + static_cast<int32_t>(c.Octets.size()));
      EXPECT_EQ(flux.Contenu(), Compte(c.Octets));
      TStringStream lecture(flux.Contenu());
      // Starts non-empty so that the empty text proves something: reading a count of zero must
      // clear the old content.
      std::string lu = "garbage";
      Nouveau(g, lecture, true, encodage)->ReadString(lu);
      EXPECT_EQ(lu, c.Relu);
    }
  }
}

TEST(BinaryFormatter, FluxEntierPuisCopieALaPosition) {
  for (Genre g : Genres) {
    SCOPED_TRACE(NomGenre(g));
    TStringStream source("xyz");
    source.Seek(2, soBeginning);  // written from its first byte whatever the position
    TMemoryStream flux;
    EXPECT_EQ(Nouveau(g, flux)->WriteStream(source), 7);
    EXPECT_EQ(flux.Contenu(), H("03 00 00 00 78 79 7A"));

    TStringStream vide;
    TMemoryStream fluxVide;
    // An empty stream still writes its count, otherwise the reader would take the next value's
    // bytes for it.
    EXPECT_EQ(Nouveau(g, fluxVide)->WriteStream(vide), 4);
    EXPECT_EQ(fluxVide.Contenu(), H("00 00 00 00"));

    // The extra byte shows that reading stops at the count: the position ends at 7 of 8, with "!"
    // left for the next read.
    TStringStream lecture(std::string(flux.Contenu()) + "!");
    TStringStream destination("AB-");
    // The copy starts here, over the "-", and neither rewinds nor appends: "AB-" becomes "ABxyz".
    destination.Seek(2, soBeginning);
    EXPECT_EQ(Nouveau(g, lecture)->ReadStream(destination), 7);
    EXPECT_EQ(destination.DataString(), "ABxyz");
    EXPECT_EQ(lecture.Position(), 7);
  }
}

// --- values by run-time type information ------------------------------------------------------------

struct CasPrm {
  std::string Nom;
  std::function<int32_t(IBinaryFormatter&)> Ecrire;
  std::string Binaire;
  // Spelled out apart from Binaire because it is not one prefix around the whole. An array has its
  // length and its elements prefixed one by one: three Cardinals take 16 bytes in Binaire and 32
  // here.
  std::string AvecTaille;
  std::function<int32_t(IBinaryFormatter&)> Relire;
};

template <class T>
CasPrm Prm(std::string nom, T valeur, std::string binaire, std::string avecTaille) {
  // PrmWrite and PrmRead take an untyped address, so the compiler cannot check it against the type
  // information. Deriving both from the same T is what keeps them in agreement.
  return {nom, [=](IBinaryFormatter& f) { return f.PrmWrite(&valeur, InfoType<T>()); }, binaire, avecTaille,
          [=](IBinaryFormatter& f) {
            T lu{};
            int32_t r = f.PrmRead(&lu, InfoType<T>());
            EXPECT_TRUE(lu == valeur) << nom;
            return r;
          }};
}
// The size-prefixed form of the given values.
std::string P(std::initializer_list<std::string> valeurs) {
  // One count per value, not one for the list: two 4-byte values give 16 bytes, each with its own
  // 04 00 00 00.
  std::string r;
  for (const auto& v : valeurs) r += Compte(v);
  return r;
}

// Booleans and enumerations go out as 4-byte integers whatever their storage: Bleu, held in one
// byte, is 02 00 00 00. Sets go out as their own bytes, and dynamic arrays as a 4-byte length
// followed by the elements, recursively for arrays of arrays.
TEST(BinaryFormatter, PrmWriteEtPrmReadParGenreDeType) {
  const std::string un = H("01 00 00 00"), deux = H("02 00 00 00"), trois = H("03 00 00 00");
  const CasPrm cas[] = {
      Prm("ShortInt", int8_t{-1}, H("FF"), P({H("FF")})),
      Prm("Byte", uint8_t{7}, H("07"), P({H("07")})),
      Prm("SmallInt", int16_t{-2}, H("FE FF"), P({H("FE FF")})),
      Prm("Word", uint16_t{3}, H("03 00"), P({H("03 00")})),
      Prm("Integer", int32_t{-2}, H("FE FF FF FF"), P({H("FE FF FF FF")})),
      Prm("Cardinal", uint32_t{0xFFFFFFFE}, H("FE FF FF FF"), P({H("FE FF FF FF")})),
      Prm("Int64", int64_t{-2}, H("FE FF FF FF FF FF FF FF"), P({H("FE FF FF FF FF FF FF FF")})),
      Prm("Single", 2.0f, H("00 00 00 40"), P({H("00 00 00 40")})),
      Prm("Double", 2.0, H("00 00 00 00 00 00 00 40"), P({H("00 00 00 00 00 00 00 40")})),
      Prm("Extended", 1.0L, H("00 00 00 00 00 00 00 80 FF 3F"), P({H("00 00 00 00 00 00 00 80 FF 3F")})),
      Prm("string", std::string("ab"), Compte("ab"), Compte("ab")),
      Prm("Boolean", true, un, P({un})),
      Prm("enum 1 octet", TypeCouleur::Bleu, deux, P({deux})),
      Prm("enum 2 octets", TypeLarge::B, un, P({un})),
      Prm("enum 4 octets", TypeQuatre::Z, deux, P({deux})),
      Prm("set de 10 valeurs", EnsembleDix{TypeDix::V0, TypeDix::V9}, H("01 02"), P({H("01 02")})),
      Prm("set vide", EnsembleDix{}, H("00 00"), P({H("00 00")})),
      Prm("tableau de 3 Cardinal", std::vector<uint32_t>{1, 2, 3}, trois + un + deux + trois,
          P({trois, un, deux, trois})),
      Prm("tableau vide", std::vector<uint32_t>{}, H("00 00 00 00"), P({H("00 00 00 00")})),
      Prm("tableau de chaînes", std::vector<std::string>{"a", ""}, deux + Compte("a") + Compte(""),
          P({deux}) + Compte("a") + Compte("")),
      Prm("tableau de tableaux", std::vector<std::vector<uint8_t>>{{9}, {}}, deux + un + H("09") + H("00 00 00 00"),
          P({deux, un, H("09"), H("00 00 00 00")})),
  };
  for (Genre g : Genres) {
    for (const CasPrm& c : cas) {
      SCOPED_TRACE(std::string(NomGenre(g)) + " " + c.Nom);
      const std::string& attendu = g == Genre::Binaire ? c.Binaire : c.AvecTaille;
      TMemoryStream flux;
      EXPECT_EQ(c.Ecrire(*Nouveau(g, flux)), static_cast<int32_t>(attendu.size()));
      EXPECT_EQ(flux.Contenu(), attendu);
      TStringStream lecture(attendu);
      EXPECT_EQ(c.Relire(*Nouveau(g, lecture)), static_cast<int32_t>(attendu.size()));
      EXPECT_EQ(lecture.Position(), lecture.Size());
    }
  }
}

TEST(BinaryFormatter, CompEtCurrencyNEcriventRien) {
  // Built by hand to reach the two float types that the InfoType cases above do not cover. Taille
  // is 8, the size of the int64_t whose address is passed.
  TTypeInfo comp;
  comp.Kind = TTypeKind::tkFloat;
  comp.FloatType = TFloatType::ftComp;
  comp.Taille = 8;
  TTypeInfo currency = comp;
  currency.FloatType = TFloatType::ftCurr;
  int64_t valeur = 42;
  for (Genre g : Genres) {
    TMemoryStream flux;
    auto f = Nouveau(g, flux);
    EXPECT_EQ(f->PrmWrite(&valeur, &comp), 0);
    EXPECT_EQ(f->PrmWrite(&valeur, &currency), 0);
    // The stream is empty and the formatter raises on errors, so a result of 0 without an
    // exception shows that no read was attempted.
    EXPECT_EQ(f->PrmRead(&valeur, &comp), 0);
    EXPECT_EQ(flux.Size(), 0);
  }
}

TEST(BinaryFormatter, EnumerationsEtEnsemblesHorsLimites) {
  for (Genre g : Genres) {
    SCOPED_TRACE(NomGenre(g));
    EnsembleDix bit10;
    // Bit 2 of the second byte is bit 10 of the set, the first one past V9. The two bytes have
    // room for it, so only a range check can tell that it is invalid.
    bit10.Octets[1] = 0x04;
    // The last declared value, Bleu, is 2.
    const auto horsEnum = static_cast<TypeCouleur>(7);
    {
      TMemoryStream flux;
      auto f = Nouveau(g, flux, true);
      AttendreErreur<ERangeError>([&] { f->PrmWrite(&bit10, InfoType<EnsembleDix>()); },
                                  "Erreur d'écriture dans le flux");
      AttendreErreur<ERangeError>([&] { f->PrmWrite(&horsEnum, InfoType<TypeCouleur>()); },
                                  "Erreur d'écriture dans le flux");
      // The check comes before any output: a refused value leaves no partial bytes, not even a
      // size prefix.
      EXPECT_EQ(flux.Size(), 0);
    }
    // Without exceptions the value is written as it is, and reading it back is refused all the same.
    TMemoryStream flux;
    auto f = Nouveau(g, flux, false);
    f->PrmWrite(&bit10, InfoType<EnsembleDix>());
    f->PrmWrite(&horsEnum, InfoType<TypeCouleur>());
    TStringStream lecture(flux.Contenu());
    auto l = Nouveau(g, lecture, false);
    EnsembleDix ensemble;
    // Vert differs both from the zero value and from the 7 in the stream, so an assignment made
    // before the range check would show below.
    TypeCouleur couleur = TypeCouleur::Vert;
    AttendreErreur<ERangeError>([&] { l->PrmRead(&ensemble, InfoType<EnsembleDix>()); }, "Erreur de lecture du flux");
    AttendreErreur<ERangeError>([&] { l->PrmRead(&couleur, InfoType<TypeCouleur>()); }, "Erreur de lecture du flux");
    EXPECT_TRUE(ensemble.EstVide());
    EXPECT_EQ(couleur, TypeCouleur::Vert);
  }
}

TEST(BinaryFormatter, GenresNonGeresEtTableauSansTypeInfo) {
  TypeRecordTest record{1};
  char caractere = 'a';
  const TClasse* classe = &TObject::ClasseStatique();
  std::vector<SansTypeInfo> tableau(1);
  // The last case passes no type information at all. The formatter must report it as tkUnknown,
  // without dereferencing the null Info.
  struct Cas {
    const void* Valeur;
    const TTypeInfo* Info;
    const char* Kind;
  } cas[] = {{&record, InfoType<TypeRecordTest>(), "tkRecord"},
             {&caractere, InfoType<char>(), "tkChar"},
             {&classe, InfoType<const TClasse*>(), "tkClassRef"},
             {nullptr, nullptr, "tkUnknown"}};
  for (Genre g : Genres) {
    const std::string classeFormatter = NomGenre(g);
    TMemoryStream flux;
    auto f = Nouveau(g, flux);
    for (const Cas& c : cas) {
      AttendreErreur<EFormatterError>([&] { f->PrmWrite(c.Valeur, c.Info); },
                                      classeFormatter + ".Write () ne sait pas écrire une donnée de type " + c.Kind);
      // PrmRead wants a writable address. The cast is legitimate because the objects behind Valeur
      // are non-const locals, or null in the last case.
      AttendreErreur<EFormatterError>([&] { f->PrmRead(const_cast<void*>(c.Valeur), c.Info); },
                                      classeFormatter + ".Read () ne sait pas lire une donnée de type " + c.Kind);
    }
    const std::string sansInfo =
        "Les éléments d'un tableau de type TArray<?> n'ont pas d'informations de type à l'exécution";
    // One element is enough to need the element's type. The refusal comes before the length is
    // written, as the final check on the size shows.
    AttendreErreur<EFormatterError>([&] { f->PrmWrite(&tableau, InfoType<std::vector<SansTypeInfo>>()); }, sansInfo);
    // Nothing was written, so the stream is empty. Trying to read a length first would raise
    // EReadError in place of this error.
    AttendreErreur<EFormatterError>([&] { f->PrmRead(&tableau, InfoType<std::vector<SansTypeInfo>>()); }, sansInfo);
    EXPECT_EQ(flux.Size(), 0);
  }
}

// --- short transfers and the -1 rule ---------------------------------------------------------------

TEST(BinaryFormatter, LecturesCourtesSansExceptionsRendentMoinsUn) {
  for (Genre g : Genres) {
    SCOPED_TRACE(NomGenre(g));
    // Two bytes are too few for the values read below, and too few for a 4-byte size prefix as
    // well, so both formatters fail on the first thing they read.
    TStringStream court(H("01 02"));
    auto f = Nouveau(g, court, false);
    int32_t entier = 11;
    uint32_t cardinal = 12;
    double reel = 13;
    EXPECT_EQ(f->ReadInteger(entier), -1);
    // A short read consumes what was left, so the position has to be reset for the next attempt to
    // find the same two bytes.
    court.Seek(0, soBeginning);
    EXPECT_EQ(f->ReadCardinal(cardinal), -1);
    court.Seek(0, soBeginning);
    EXPECT_EQ(f->ReadReal(reel), -1);
    // A failed read leaves a number untouched. The distinct starting values 11, 12 and 13 make a
    // stray assignment visible.
    EXPECT_EQ(entier, 11);
    EXPECT_EQ(cardinal, 12u);
    EXPECT_EQ(reel, 13);
    std::string texte = "x";
    TStringStream vide;
    EXPECT_EQ(Nouveau(g, vide, false)->ReadString(texte), -1);
    // Strings behave differently from the numbers above: the old text is cleared even though the
    // count could not be read.
    EXPECT_EQ(texte, "");

    TStringStream court2(H("01 02"));
    AttendreErreur<EReadError>([&] { Nouveau(g, court2, true)->ReadInteger(entier); }, "Erreur de lecture du flux");
  }
}

TEST(BinaryFormatter, EcrituresRefuseesSelonWithExceptions) {
  for (Genre g : Genres) {
    SCOPED_TRACE(NomGenre(g));
    test::TFluxEssai flux;
    // The stream then accepts no byte, so the very first write comes up short.
    flux.FinEcriture = 0;
    EXPECT_EQ(Nouveau(g, flux, false)->WriteLongInt(1), -1);
    EXPECT_EQ(Nouveau(g, flux, false)->WriteString("abc"), -1);  // the size fails: nothing more
    AttendreErreur<EWriteError>([&] { Nouveau(g, flux, true)->WriteLongInt(1); }, "Erreur d'écriture dans le flux");
  }
}

TEST(BinaryFormatter, ComptesCorrompusEchouentSansAllouer) {
  // As signed little-endian integers, the two counts are 2147483647 and -5.
  const std::string deuxGo = H("FF FF FF 7F");
  const std::string negatif = H("FB FF FF FF");
  for (Genre g : Genres) {
    SCOPED_TRACE(NomGenre(g));
    for (bool exceptions : {false, true}) {
      // Strings and streams: the content raises whatever WithExceptions says.
      for (const std::string& compte : {deuxGo, negatif, H("05 00 00 00")}) {
        TStringStream flux(compte + "abc");
        std::string texte;
        AttendreErreur<EReadError>([&] { Nouveau(g, flux, exceptions)->ReadString(texte); },
                                   "Erreur de lecture du flux");
        TStringStream flux2(compte + "abc");
        TMemoryStream destination;
        AttendreErreur<EReadError>([&] { Nouveau(g, flux2, exceptions)->ReadStream(destination); },
                                   "Erreur de lecture du flux");
        // The count is checked against the rest before copying: the 3 bytes that were available
        // are not copied either.
        EXPECT_EQ(destination.Size(), 0);
      }
    }
    // Dynamic arrays: a length the rest cannot hold is a short read; nothing is allocated.
    const std::string prefixe = g == Genre::AvecTaille ? H("04 00 00 00") : "";
    for (const std::string& longueur : {deuxGo, negatif, H("03 00 00 00")}) {
      std::vector<uint32_t> tableau{9};
      // Six bytes follow the length, one Cardinal and a half, while a length of 3 needs at least
      // 12.
      TStringStream flux(prefixe + longueur + H("01 00 00 00 02 00"));
      EXPECT_EQ(Nouveau(g, flux, false)->PrmRead(&tableau, InfoType<std::vector<uint32_t>>()), -1);
      // The array is replaced only once the length is accepted, so the old content survives a
      // refusal.
      EXPECT_EQ(tableau, std::vector<uint32_t>{9});
      TStringStream flux2(prefixe + longueur);
      AttendreErreur<EReadError>([&] { Nouveau(g, flux2, true)->PrmRead(&tableau, InfoType<std::vector<uint32_t>>()); },
                                 "Erreur de lecture du flux");
    }
  }
}

TEST(BinaryFormatter, BooleenLuDUnOctetQuelconque) {
  TStringStream flux(H("02"));
  bool b = false;
  EXPECT_EQ(Nouveau(Genre::Binaire, flux)->ReadBool(b), 1);
  EXPECT_TRUE(b);
}

// --- TBinaryFormatterWithSize: sizes and blocks ------------------------------------------------------

TEST(BinaryFormatterWithSize, TailleDifferenteSauteLaValeurSansExceptions) {
  TMemoryStream flux;
  auto f = Nouveau(Genre::AvecTaille, flux);
  f->WriteBool(true);
  f->WriteLongInt(77);
  TStringStream lecture(flux.Contenu());
  auto l = Nouveau(Genre::AvecTaille, lecture, false);
  int32_t v = 5;
  // The Boolean occupies 5 bytes, a size of 1 then 01. The size differs from the 4 expected, so
  // that one byte is skipped and the position lands on the next value's prefix, which is why the
  // second read succeeds with 8.
  EXPECT_EQ(l->ReadLongInt(v), -1);
  EXPECT_EQ(v, 5);
  EXPECT_EQ(l->ReadLongInt(v), 8);
  EXPECT_EQ(v, 77);

  TStringStream lecture2(flux.Contenu());
  AttendreErreur<EReadError>([&] { Nouveau(Genre::AvecTaille, lecture2, true)->ReadLongInt(v); },
                             "Erreur de lecture du flux");
}

TEST(BinaryFormatterWithSize, TailleCorrompueSauteJusquALaFin) {
  // The sizes are -1 and 2147483647, with 8 bytes left. The skip has to be bounded to the rest: it
  // may neither move backwards nor go past the end.
  for (const std::string& taille : {H("FF FF FF FF"), H("FF FF FF 7F")}) {
    TStringStream flux(taille + H("01 02 03 04 05 06 07 08"));
    auto f = Nouveau(Genre::AvecTaille, flux, false);
    int32_t v = 0;
    EXPECT_EQ(f->ReadLongInt(v), -1);
    EXPECT_EQ(flux.Position(), flux.Size());
  }
}

TEST(BinaryFormatterWithSize, BlocsImbriques) {
  TMemoryStream flux;
  auto f = Nouveau(Genre::AvecTaille, flux);
  // Starting a block answers 0 because its size is not known yet. The content is held back per
  // level, and the bytes are counted by WriteEndingBlock.
  EXPECT_EQ(f->WriteStartingBlock("A"), 0);
  f->WriteLongInt(1);
  EXPECT_EQ(f->WriteStartingBlock("B"), 0);
  f->WriteByte(2);
  // The block's own 4-byte size, plus the byte with its prefix.
  EXPECT_EQ(f->WriteEndingBlock(), 4 + 5);
  f->WriteString("z");
  // A holds its integer (8), the whole of block B (9) and "z" (5), after its own size: 26 bytes.
  // An inner block counts in the outer one with its size included.
  EXPECT_EQ(f->WriteEndingBlock(), 4 + 8 + 9 + 5);
  // A second block at the same depth reuses the emptied level buffer.
  f->WriteStartingBlock("C");
  f->WriteLongInt(3);
  f->WriteLongInt(4);
  EXPECT_EQ(f->WriteEndingBlock(), 4 + 16);
  f->WriteBool(true);

  // The inner count belongs to the byte, the outer one to the block: 05 00 00 00 01 00 00 00 02.
  const std::string blocB = Compte(Compte(H("02")));
  const std::string blocA = Compte(Compte(H("01 00 00 00")) + blocB + Compte("z"));
  const std::string blocC = H("10 00 00 00 04 00 00 00 03 00 00 00 04 00 00 00 04 00 00 00");
  // Stops the test here on a mismatch, since the reads below depend on this exact layout.
  ASSERT_EQ(flux.Contenu(), blocA + blocC + Compte(H("01")));

  TStringStream lecture(flux.Contenu());
  auto l = Nouveau(Genre::AvecTaille, lecture);
  int32_t a = 0, c1 = 0, c2 = 0;
  bool b = false;
  // The result is the size of the whole block, its 4-byte count included, although only the count
  // has been consumed so far.
  EXPECT_EQ(l->ReadStartingBlock("A"), static_cast<int32_t>(blocA.size()));
  EXPECT_EQ(l->ReadLongInt(a), 8);
  EXPECT_EQ(l->ReadStartingBlock("B"), static_cast<int32_t>(blocB.size()));
  EXPECT_EQ(l->ReadEndingBlock(), 0);  // the byte of B is dropped
  EXPECT_EQ(l->ReadEndingBlock(), 0);  // and the string of A
  // Proves that ending A moved past the unread "z". Otherwise the string's count, 1, would be
  // taken for the size of this block.
  EXPECT_EQ(l->ReadStartingBlock("C"), 20);
  EXPECT_EQ(l->ReadLongInt(c1), 8);
  EXPECT_EQ(l->ReadLongInt(c2), 8);
  EXPECT_EQ(l->ReadEndingBlock(), 0);
  EXPECT_EQ(l->ReadBool(b), 5);
  EXPECT_EQ(std::tuple(a, c1, c2, b), std::tuple(1, 3, 4, true));
}

TEST(BinaryFormatterWithSize, FinDeBlocHorsBlocEtBlocTropLong) {
  TMemoryStream flux;
  auto f = Nouveau(Genre::AvecTaille, flux, false);
  // An end without a matching start is reported as -1 and writes nothing.
  EXPECT_EQ(f->WriteEndingBlock(), -1);
  EXPECT_EQ(f->ReadEndingBlock(), -1);
  EXPECT_EQ(flux.Size(), 0);

  // The block announces 64 bytes and 2 follow. This raises even without exceptions, as for the
  // content of strings, whereas an unreadable size just gives -1.
  TStringStream court(H("40 00 00 00 01 02"));
  AttendreErreur<EReadError>([&] { Nouveau(Genre::AvecTaille, court, false)->ReadStartingBlock("X"); },
                             "Erreur de lecture du flux");
  TStringStream vide;
  auto v = Nouveau(Genre::AvecTaille, vide, false);
  EXPECT_EQ(v->ReadStartingBlock("X"), -1);
  EXPECT_EQ(v->ReadEndingBlock(), -1);  // the failed start opened nothing
}

// The plain formatter accepts the block calls but writes nothing for them and keeps no depth, so
// the unmatched second end answers 0 where the sized formatter answers -1.
TEST(BinaryFormatter, BlocsSansTrace) {
  TMemoryStream flux;
  auto f = Nouveau(Genre::Binaire, flux);
  EXPECT_EQ(f->WriteStartingBlock("A"), 0);
  f->WriteByte(1);
  EXPECT_EQ(f->WriteEndingBlock(), 0);
  EXPECT_EQ(f->WriteEndingBlock(), 0);
  EXPECT_EQ(flux.Contenu(), H("01"));
}

TEST(BinaryFormatter, FluxPossedeOuNon) {
  // Without a stream the formatter makes and owns a memory stream.
  IPtr<IBinaryFormatter> f(Creer<TBinaryFormatter>(nullptr, true));
  f->WriteWord(0x0102);
  // varies: the formatter's own stream, of the class it chose
  auto* memoire = dynamic_cast<TMemoryStream*>(f->GetStream());
  ASSERT_NE(memoire, nullptr);
  EXPECT_EQ(memoire->Contenu(), H("02 01"));
  // Compares pointers: the same page must give the same encoding object. UTF-8 is the encoding
  // when none is passed.
  EXPECT_EQ(f->GetEncodage(), EncodageDepuisPageDeCode(65001));
  EXPECT_TRUE(Supports<IFormatter>(f));
  EXPECT_TRUE(Supports<IFormatterTypesSimples>(f));
}

}  // namespace
}  // namespace nv::test_formatter
