// Short strings of fixed capacity: texts stored inline in table records, so that a record has a fixed
// size, copies as a block and is stored and sent as it is.
//
// Two layouts, little-endian, no padding:
//   TChaineCourte<N>      (UTF-16)  2 + 2N bytes: FLongueur (Word, 0..N) then N UTF-16 code units;
//   TChaineCourteAnsi<N>  (ANSI)    1 + N bytes:  FLongueur (Byte, 0..N) then N Windows-1252 bytes.
// Invariant kept by every write: the units (bytes) beyond the length are 0, so two values holding the
// same text are equal byte for byte. Conversions from a text never fail: the text is cut at the
// capacity (an ANSI text is converted first, lossily, then cut). Conversions to a text raise
// `Exception` when the stored length exceeds the capacity (damaged data); no routine ever reads beyond
// the capacity of its value. A UTF-16 text is never cut between the two halves of a surrogate pair:
// the cut falls before the pair, which would otherwise come back as a replacement character.
//
// The shared routines work on the bytes of a value with its capacity given; the templates bind them to
// one capacity. Each capacity declares its type information (kind tkRecord with the fields FLongueur
// and FCaracteres for the UTF-16 layout, kind tkString for the ANSI layout) and its attributes: the
// case-insensitive locale comparer, the serialiser (a short string travels as an ordinary text, cut at
// the capacity when read back) and the text form. The family's aliases `TypeChaineCourte`N and
// `TypeChaineCourte`N`Ansi` are at the end.
//
// Values are plain bytes with no allocation; the routines are pure and thread-safe.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "core/assertions.h"
#include "core/comparateurs.h"
#include "core/serialiseurs.h"
#include "core/type_info.h"

namespace nv {

static_assert(std::endian::native == std::endian::little, "short strings are stored little-endian");

// The capacity-independent headers of the two layouts (the "FChaineCourte" view of any capacity).
struct TypeChaineCourte {
  uint16_t FLongueur;
  char16_t FPremierCaractere;
};
struct TypeChaineCourteAnsi {
  uint8_t FLongueur;
  char FPremierCaractere;
};

inline constexpr const char* MsgChaineCourteTropLongue =
    "Une chaîne courte de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:d";
inline constexpr const char* MsgChaineCourteAnsiTropLongue =
    "Une chaîne courte ANSI de taille %0:d ne peut être traitée en tant que TypeChaineCourte%1:dAnsi";
inline constexpr const char* MsgTailleChaineCourteIncorrecte = "Taille incorrecte pour une chaîne courte (%d)";

// --- shared routines, on the bytes of a value of capacity N -----------------------------------------

// The text of the stored length; raises Exception when that length exceeds N.
std::string ChaineCourteEnString(const void* AChaine, size_t N);
// Stores the text cut at N code units, zeroing the remaining units.
void StringEnChaineCourte(void* AChaine, std::string_view ATexte, size_t N);
// The size in bytes S must be even and within 4..512 (else Exception); then capacity S / 2 - 1.
std::string ChaineCourteEnStringParTaille(const void* AChaine, int32_t ATaille);
// The ANSI layout (N <= 255), converted from and to Windows-1252.
std::string ChaineCourteAnsiEnString(const void* AChaine, size_t N);
void StringEnChaineCourteAnsi(void* AChaine, std::string_view ATexte, size_t N);

// Serialisation at capacity N: the text written as a string; a string read is stored cut at N.
int32_t SerialiserChaineCourteTaille(size_t N, TypeModeSerialisation AMode, void* AContenu,
                                     IFormatterTypesSimples* AFormatter);
int32_t SerialiserChaineCourteAnsiTaille(size_t N, TypeModeSerialisation AMode, void* AContenu,
                                         IFormatterTypesSimples* AFormatter);

// The comparisons of the comparers of capacity N: the two texts ignoring case, by the locale collation
// (-1, 0 or 1), identical values and ASCII texts compared in place; raise when a stored length exceeds N.
int ComparerChainesCourtes(const void* AChaine1, const void* AChaine2, size_t N);
int ComparerChainesCourtesAnsi(const void* AChaine1, const void* AChaine2, size_t N);
// The order-keeping images of those comparisons (TImageOrdre_): ImageAsciiSansCasse of the text with the
// high bit set; 0 for a text holding another character and for a stored length beyond N.
uint64_t ImageChaineCourte(const void* AChaine, size_t N);
uint64_t ImageChaineCourteAnsi(const void* AChaine, size_t N);

// Tie-break helpers of the table comparers: AResultat receives the locale comparison (-1, 0, 1),
// ignoring case or case-sensitive; the answer tells whether the texts differ.
bool ComparerTextes(std::string_view ATexte1, std::string_view ATexte2, int& AResultat);
bool ComparerTextesSensibleCasse(std::string_view ATexte1, std::string_view ATexte2, int& AResultat);

// --- the two layouts --------------------------------------------------------------------------------

template <size_t N>
struct TChaineCourteAnsi;

template <size_t N>
struct TChaineCourte {
  static_assert(N >= 1 && N <= 255);
  static constexpr size_t Capacite = N;

  uint16_t FLongueur = 0;
  char16_t FCaracteres[N] = {};

  TChaineCourte() = default;
  // The implicit conversions from a text (the text is cut at N).
  TChaineCourte(std::string_view ATexte) { DeChaine(ATexte); }
  TChaineCourte(const char* ATexte) { DeChaine(ATexte); }
  TChaineCourte(const std::string& ATexte) { DeChaine(ATexte); }

  // The implicit conversion to a text.
  operator std::string() const { return VersChaine(); }
  std::string VersChaine() const { return ChaineCourteEnString(this, N); }
  void DeChaine(std::string_view ATexte) { StringEnChaineCourte(this, ATexte, N); }
  // From the ANSI layout of any capacity (the classic short string is capacity 255).
  template <size_t M>
  void DeChaineCourteAnsi(const TChaineCourteAnsi<M>& AChaine) {
    DeChaine(AChaine.AnsiVersChaine());
  }
  void DeShortString(const TChaineCourteAnsi<255>& AChaine) { DeChaineCourteAnsi(AChaine); }

  // Exact comparison of the text with a string (case-sensitive).
  bool EgalChaine(std::string_view ATexte) const { return VersChaine() == ATexte; }
  bool DifferentChaine(std::string_view ATexte) const { return !EgalChaine(ATexte); }

  // Index 0 is the length word; 1..N the code units. The length is not changed by SetCaractere.
  char16_t Caractere(size_t AIndice) const {
    NvAssert(AIndice <= N, "Indice de caractère hors de la chaîne courte");
    return AIndice == 0 ? static_cast<char16_t>(FLongueur) : FCaracteres[AIndice - 1];
  }
  void SetCaractere(size_t AIndice, char16_t ACaractere) {
    NvAssert(AIndice <= N, "Indice de caractère hors de la chaîne courte");
    if (AIndice == 0)
      FLongueur = ACaractere;
    else
      FCaracteres[AIndice - 1] = ACaractere;
  }

  // Egal / Different: the 2N + 2 bytes.
  friend bool operator==(const TChaineCourte& A, const TChaineCourte& B) {
    return std::memcmp(&A, &B, sizeof(TChaineCourte)) == 0;
  }
  // EgalChaine (exact text), never a comparison of the text cut to the capacity.
  friend bool operator==(const TChaineCourte& A, std::string_view B) { return A.EgalChaine(B); }
  friend bool operator==(const TChaineCourte& A, const char* B) { return A.EgalChaine(B); }
  friend bool operator==(const TChaineCourte& A, const std::string& B) { return A.EgalChaine(B); }
  // ConcatCourteEtChaine and ConcatChaineEtCourte.
  friend std::string operator+(const TChaineCourte& A, std::string_view B) { return A.VersChaine().append(B); }
  friend std::string operator+(std::string_view A, const TChaineCourte& B) { return std::string(A) + B.VersChaine(); }
};

template <size_t N>
struct TChaineCourteAnsi {
  static_assert(N >= 1 && N <= 255);
  static constexpr size_t Capacite = N;

  uint8_t FLongueur = 0;
  char FCaracteres[N] = {};

  TChaineCourteAnsi() = default;
  // The implicit conversions from a text (converted to ANSI, then cut at N bytes).
  TChaineCourteAnsi(std::string_view ATexte) { AnsiDeChaine(ATexte); }
  TChaineCourteAnsi(const char* ATexte) { AnsiDeChaine(ATexte); }
  TChaineCourteAnsi(const std::string& ATexte) { AnsiDeChaine(ATexte); }

  operator std::string() const { return AnsiVersChaine(); }
  std::string AnsiVersChaine() const { return ChaineCourteAnsiEnString(this, N); }
  void AnsiDeChaine(std::string_view ATexte) { StringEnChaineCourteAnsi(this, ATexte, N); }

  bool AnsiEgalChaine(std::string_view ATexte) const { return AnsiVersChaine() == ATexte; }
  bool AnsiDifferentChaine(std::string_view ATexte) const { return !AnsiEgalChaine(ATexte); }

  friend bool operator==(const TChaineCourteAnsi& A, const TChaineCourteAnsi& B) {
    return std::memcmp(&A, &B, sizeof(TChaineCourteAnsi)) == 0;
  }
  friend bool operator==(const TChaineCourteAnsi& A, std::string_view B) { return A.AnsiEgalChaine(B); }
  friend bool operator==(const TChaineCourteAnsi& A, const char* B) { return A.AnsiEgalChaine(B); }
  friend bool operator==(const TChaineCourteAnsi& A, const std::string& B) { return A.AnsiEgalChaine(B); }
  // AnsiConcatCourteEtChaine.
  friend std::string operator+(const TChaineCourteAnsi& A, std::string_view B) { return A.AnsiVersChaine().append(B); }
};

// --- declaring classes ------------------------------------------------------------------------------

// The comparers of a capacity: the two texts, each of its stored length, compared ignoring case by
// the locale collation, and the images of that order. Bound to one capacity so that a damaged length is
// reported, never over-read.
template <size_t N>
class TComparerChaineCourte : public TComparerDecl {
 public:
  static int ComparerChaineCourte(const void* AValeur1, const void* AValeur2) {
    return ComparerChainesCourtes(AValeur1, AValeur2, N);
  }
  static uint64_t ImageChaineCourteDe(const void* AValeur) { return ImageChaineCourte(AValeur, N); }
  static constexpr TComparateur_ GetComparateur() { return &ComparerChaineCourte; }
};
template <size_t N>
class TComparerChaineCourteAnsi : public TComparerDecl {
 public:
  static int ComparerChaineCourteAnsi(const void* AValeur1, const void* AValeur2) {
    return ComparerChainesCourtesAnsi(AValeur1, AValeur2, N);
  }
  static uint64_t ImageChaineCourteAnsiDe(const void* AValeur) { return ImageChaineCourteAnsi(AValeur, N); }
  static constexpr TComparateur_ GetComparateur() { return &ComparerChaineCourteAnsi; }
};

// Base of the per-capacity serialiser declaring classes.
class TAuxSerializerChaineCourte : public TSerializerDecl {};

template <size_t N>
class TSerializerChaineCourte : public TAuxSerializerChaineCourte {
 public:
  static int32_t SerialiserChaineCourte(TypeModeSerialisation AMode, void* AContenu,
                                        IFormatterTypesSimples* AFormatter) {
    return SerialiserChaineCourteTaille(N, AMode, AContenu, AFormatter);
  }
  static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourte; }
};
template <size_t N>
class TSerializerChaineCourteAnsi : public TAuxSerializerChaineCourte {
 public:
  static int32_t SerialiserChaineCourteAnsi(TypeModeSerialisation AMode, void* AContenu,
                                            IFormatterTypesSimples* AFormatter) {
    return SerialiserChaineCourteAnsiTaille(N, AMode, AContenu, AFormatter);
  }
  static constexpr TSerialiseur_ GetSerialiseur() { return &SerialiserChaineCourteAnsi; }
};

// The text forms: the text of the value; any text is accepted, cut at the capacity.
class TAuxStringReprChaineCourte {
 public:
  static std::string ToStringReprTaille(size_t N, const void* AContenu) { return ChaineCourteEnString(AContenu, N); }
  static bool FromStrinReprTaille(size_t N, void* AContenu, const std::string& ARepr) {
    StringEnChaineCourte(AContenu, ARepr, N);
    return true;
  }
};
class TAuxStringReprChaineCourteAnsi {
 public:
  static std::string ToStringReprTaille(size_t N, const void* AContenu) {
    return ChaineCourteAnsiEnString(AContenu, N);
  }
  static bool FromStrinReprTaille(size_t N, void* AContenu, const std::string& ARepr) {
    StringEnChaineCourteAnsi(AContenu, ARepr, N);
    return true;
  }
};

template <size_t N>
class TStringReprChaineCourte : public TAuxStringReprChaineCourte {
 public:
  static std::string ToStringRepr(const void* AContenu) { return ToStringReprTaille(N, AContenu); }
  static bool FromStrinRepr(void* AContenu, const std::string& ARepr) {
    return FromStrinReprTaille(N, AContenu, ARepr);
  }
};
template <size_t N>
class TStringReprChaineCourteAnsi : public TAuxStringReprChaineCourteAnsi {
 public:
  static std::string ToStringRepr(const void* AContenu) { return ToStringReprTaille(N, AContenu); }
  static bool FromStrinRepr(void* AContenu, const std::string& ARepr) {
    return FromStrinReprTaille(N, AContenu, ARepr);
  }
};

// --- attributes and type information ----------------------------------------------------------------

template <size_t N>
struct AttributsType<TChaineCourte<N>> {
  static constexpr TComparateur_ Comparateur = DefaultComparer<TComparerChaineCourte<N>>();
  static constexpr TSerialiseur_ Serialiseur = DefaultSerializer<TSerializerChaineCourte<N>>();
  static constexpr const TStringReprDecl* StringRepr = DefaultStringRepr<TStringReprChaineCourte<N>>();
  static constexpr TImageOrdre_ ImageOrdre = &TComparerChaineCourte<N>::ImageChaineCourteDe;
};
template <size_t N>
struct AttributsType<TChaineCourteAnsi<N>> {
  static constexpr TComparateur_ Comparateur = DefaultComparer<TComparerChaineCourteAnsi<N>>();
  static constexpr TSerialiseur_ Serialiseur = DefaultSerializer<TSerializerChaineCourteAnsi<N>>();
  static constexpr const TStringReprDecl* StringRepr = DefaultStringRepr<TStringReprChaineCourteAnsi<N>>();
  static constexpr TImageOrdre_ ImageOrdre = &TComparerChaineCourteAnsi<N>::ImageChaineCourteAnsiDe;
};

template <size_t N>
struct TypeInfoDe<TChaineCourte<N>> {
  static const TTypeInfo* Get() {
    static_assert(sizeof(TChaineCourte<N>) == 2 + 2 * N && std::is_standard_layout_v<TChaineCourte<N>>);
    static const TTypeInfo* info = [] {
      auto* i = detail::NouvelleInfo<TChaineCourte<N>>("", TTypeKind::tkRecord);
      i->Nom = "TypeChaineCourte" + std::to_string(N);
      i->Champs = {{"FLongueur", offsetof(TChaineCourte<N>, FLongueur), 2, InfoType<uint16_t>()},
                   {"FCaracteres", offsetof(TChaineCourte<N>, FCaracteres), 2 * N, InfoType<char16_t[N]>()}};
      return i;
    }();
    return info;
  }
};
template <size_t N>
struct TypeInfoDe<TChaineCourteAnsi<N>> {
  static const TTypeInfo* Get() {
    static_assert(sizeof(TChaineCourteAnsi<N>) == 1 + N && std::is_standard_layout_v<TChaineCourteAnsi<N>>);
    static const TTypeInfo* info = [] {
      auto* i = detail::NouvelleInfo<TChaineCourteAnsi<N>>("", TTypeKind::tkString);
      i->Nom = "TypeChaineCourte" + std::to_string(N) + "Ansi";
      return i;
    }();
    return info;
  }
};

// --- the family -------------------------------------------------------------------------------------

using TypeChaineCourte1 = TChaineCourte<1>;
using TypeChaineCourte2 = TChaineCourte<2>;
using TypeChaineCourte3 = TChaineCourte<3>;
using TypeChaineCourte4 = TChaineCourte<4>;
using TypeChaineCourte5 = TChaineCourte<5>;
using TypeChaineCourte6 = TChaineCourte<6>;
using TypeChaineCourte8 = TChaineCourte<8>;
using TypeChaineCourte10 = TChaineCourte<10>;
using TypeChaineCourte11 = TChaineCourte<11>;
using TypeChaineCourte12 = TChaineCourte<12>;
using TypeChaineCourte13 = TChaineCourte<13>;
using TypeChaineCourte15 = TChaineCourte<15>;
using TypeChaineCourte16 = TChaineCourte<16>;
using TypeChaineCourte20 = TChaineCourte<20>;
using TypeChaineCourte25 = TChaineCourte<25>;
using TypeChaineCourte30 = TChaineCourte<30>;
using TypeChaineCourte31 = TChaineCourte<31>;
using TypeChaineCourte32 = TChaineCourte<32>;
using TypeChaineCourte40 = TChaineCourte<40>;
using TypeChaineCourte45 = TChaineCourte<45>;
using TypeChaineCourte46 = TChaineCourte<46>;
using TypeChaineCourte48 = TChaineCourte<48>;
using TypeChaineCourte50 = TChaineCourte<50>;
using TypeChaineCourte60 = TChaineCourte<60>;
using TypeChaineCourte65 = TChaineCourte<65>;
using TypeChaineCourte80 = TChaineCourte<80>;
using TypeChaineCourte100 = TChaineCourte<100>;
using TypeChaineCourte128 = TChaineCourte<128>;
using TypeChaineCourte150 = TChaineCourte<150>;
using TypeChaineCourte160 = TChaineCourte<160>;
using TypeChaineCourte200 = TChaineCourte<200>;
using TypeChaineCourte255 = TChaineCourte<255>;

using TypeChaineCourte3Ansi = TChaineCourteAnsi<3>;
using TypeChaineCourte10Ansi = TChaineCourteAnsi<10>;
using TypeChaineCourte12Ansi = TChaineCourteAnsi<12>;
using TypeChaineCourte16Ansi = TChaineCourteAnsi<16>;
using TypeChaineCourte30Ansi = TChaineCourteAnsi<30>;
using TypeChaineCourte31Ansi = TChaineCourteAnsi<31>;
using TypeChaineCourte40Ansi = TChaineCourteAnsi<40>;
using TypeChaineCourte50Ansi = TChaineCourteAnsi<50>;
using TypeChaineCourte100Ansi = TChaineCourteAnsi<100>;
using TypeChaineCourte255Ansi = TChaineCourteAnsi<255>;

}  // namespace nv
