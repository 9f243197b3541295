// Comparison routines of the simple types and the defaults of the per-type registries.
//
// Defaults by kind, chosen by size as well so that no routine reads beyond its value:
//   integer           1 byte: ShortInt / Byte, 2 bytes: SmallInt / Word, by the signedness of the type;
//                     4 bytes: ComparerInteger for Integer and Cardinal alike (the tables' comparison
//                     orders rank Cardinal fields as signed 32-bit numbers, so an all-bits-set value
//                     comes first); serialisers by signedness (the bytes are the same);
//   character         2 bytes (Char): ComparerChar / SerialiserChar; 1 byte (AnsiChar):
//                     ComparerAnsiChar / SerialiserAnsiChar;
//   enumeration, set  1 byte: ComparerByte, no serialiser; wider: none;
//   floating point    Single: ComparerSingle / SerialiserSingle; Double: ComparerReal / SerialiserReal;
//                     Extended: ComparerExtended / SerialiserExtended; Comp and Currency: none;
//   ANSI short string only the 256-byte classic short string: ComparerShortTexte / SerialiserShortString
//                     (the routines of the other capacities come from their types' attributes);
//   Unicode text      ComparerTexte / SerialiserString;
//   any other kind    none.
#include "core/comparateurs.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "core/chaines.h"
#include "core/date_heure.h"
#include "core/encodage.h"
#include "core/serialiseurs.h"

namespace nv {

namespace {

template <class T>
T Lire(const void* AValeur) {
  T v;
  std::memcpy(&v, AValeur, sizeof(T));
  return v;
}

template <class T>
int Ordre(T a, T b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

template <class T>
int ComparerOrdinal(const void* AValeur1, const void* AValeur2) {
  return Ordre(Lire<T>(AValeur1), Lire<T>(AValeur2));
}

// Exact order of reals; NaNs sort first and are equal to one another, so the order stays total.
template <class T>
int OrdreReel(T a, T b) {
  bool nanA = std::isnan(a), nanB = std::isnan(b);
  if (nanA || nanB) return nanA == nanB ? 0 : (nanA ? -1 : 1);
  return Ordre(a, b);
}

// The tolerant order of ComparerReal, for any width of real.
template <class T, size_t NOctets = sizeof(T)>
int ComparerReelTolerant(const void* AValeur1, const void* AValeur2) {
  if (std::memcmp(AValeur1, AValeur2, NOctets) == 0) return 0;
  T a = Lire<T>(AValeur1), b = Lire<T>(AValeur2);
  if (std::isnan(a) || std::isnan(b)) return OrdreReel(a, b);
  T tolerance = std::max(std::min(std::fabs(a), std::fabs(b)) * T(1E-12), T(1E-12));
  if (std::fabs(a - b) <= tolerance) return 0;
  return a < b ? -1 : 1;
}

// The text of a classic ANSI short string (length byte, then up to 255 characters).
std::string TexteShortString(const void* AValeur) {
  const auto* octets = static_cast<const char*>(AValeur);
  auto longueur = static_cast<uint8_t>(octets[0]);
  return AnsiVersUtf8(std::string_view(octets + 1, longueur));
}

int MoisDe(double ADate) {
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(ADate, annee, mois, jour);
  return annee * 12 + mois;
}

}  // namespace

int ComparerTextesLocale(std::string_view ATexte1, std::string_view ATexte2, bool ASensibleCasse) {
  return ComparerChainesSelonLocale(
      ATexte1, ATexte2, ASensibleCasse ? TypeComparaisonLocale::Exacte : TypeComparaisonLocale::IgnorerCasse);
}

int TBaseComparer::ComparerAnsiChar(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<uint8_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerBoolean(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<uint8_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerByte(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<uint8_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerShortInt(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<int8_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerChar(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<uint16_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerWord(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<uint16_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerSmallInt(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<int16_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerCardinal(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<uint32_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerInteger(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<int32_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerLongInt(const void* AValeur1, const void* AValeur2) {
  return ComparerOrdinal<int32_t>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerDate(const void* AValeur1, const void* AValeur2) {
  return OrdreReel(Lire<double>(AValeur1), Lire<double>(AValeur2));
}
int TBaseComparer::ComparerDouble(const void* AValeur1, const void* AValeur2) {
  return OrdreReel(Lire<double>(AValeur1), Lire<double>(AValeur2));
}
int TBaseComparer::ComparerMois(const void* AValeur1, const void* AValeur2) {
  return Ordre(MoisDe(Lire<double>(AValeur1)), MoisDe(Lire<double>(AValeur2)));
}
int TBaseComparer::ComparerReal(const void* AValeur1, const void* AValeur2) {
  return ComparerReelTolerant<double>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerSingle(const void* AValeur1, const void* AValeur2) {
  return ComparerReelTolerant<float>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerExtended(const void* AValeur1, const void* AValeur2) {
  // Only the significant bytes: the 80-bit x87 value leaves the rest of its storage as padding.
  constexpr size_t octets = std::numeric_limits<long double>::digits == 64 ? 10 : sizeof(long double);
  return ComparerReelTolerant<long double, octets>(AValeur1, AValeur2);
}
int TBaseComparer::ComparerShortString(const void* AValeur1, const void* AValeur2) {
  return ComparerTextesLocale(TexteShortString(AValeur1), TexteShortString(AValeur2), true);
}
int TBaseComparer::ComparerShortTexte(const void* AValeur1, const void* AValeur2) {
  return ComparerTextesLocale(TexteShortString(AValeur1), TexteShortString(AValeur2), false);
}
int TBaseComparer::ComparerString(const void* AValeur1, const void* AValeur2) {
  return ComparerTextesLocale(*static_cast<const std::string*>(AValeur1), *static_cast<const std::string*>(AValeur2),
                              true);
}
int TBaseComparer::ComparerTexte(const void* AValeur1, const void* AValeur2) {
  return ComparerTextesLocale(*static_cast<const std::string*>(AValeur1), *static_cast<const std::string*>(AValeur2),
                              false);
}

int TBaseComparer::ComparerOctets(const void* AOctets1, const void* AOctets2, size_t ALongueur) {
  const auto* a = static_cast<const uint8_t*>(AOctets1);
  const auto* b = static_cast<const uint8_t*>(AOctets2);
  for (size_t i = 0; i < ALongueur; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

// --- defaults by kind and size ---------------------------------------------------------------------

namespace {
bool EstSigne(const TTypeInfo* AInfo) {
  return AInfo->OrdType == TOrdType::otSByte || AInfo->OrdType == TOrdType::otSWord ||
         AInfo->OrdType == TOrdType::otSLong;
}
}  // namespace

TComparateur_ TInfosGlobalesComparateurs::CalculerInfo(const TTypeInfo* AInfo, int32_t ATaille) {
  if (AInfo->Comparateur) return AInfo->Comparateur;
  using B = TBaseComparer;
  switch (AInfo->Kind) {
    case TTypeKind::tkInteger:
      switch (ATaille) {
        case 1: return EstSigne(AInfo) ? &B::ComparerShortInt : &B::ComparerByte;
        case 2: return EstSigne(AInfo) ? &B::ComparerSmallInt : &B::ComparerWord;
        case 4: return &B::ComparerInteger;
        default: return nullptr;
      }
    case TTypeKind::tkWChar: return ATaille == 2 ? &B::ComparerChar : nullptr;
    case TTypeKind::tkChar: return ATaille == 1 ? &B::ComparerAnsiChar : (ATaille == 2 ? &B::ComparerChar : nullptr);
    case TTypeKind::tkEnumeration:
    case TTypeKind::tkSet: return ATaille == 1 ? &B::ComparerByte : nullptr;
    case TTypeKind::tkFloat:
      switch (AInfo->FloatType) {
        case TFloatType::ftSingle: return ATaille == 4 ? &B::ComparerSingle : nullptr;
        case TFloatType::ftDouble: return ATaille == 8 ? &B::ComparerReal : nullptr;
        case TFloatType::ftExtended:
          return ATaille == static_cast<int32_t>(sizeof(long double)) ? &B::ComparerExtended : nullptr;
        default: return nullptr;
      }
    case TTypeKind::tkString: return ATaille == 256 ? &B::ComparerShortTexte : nullptr;
    case TTypeKind::tkUString: return &B::ComparerTexte;
    default: return nullptr;
  }
}

TSerialiseur_ TInfosGlobalesSerialiseurs::CalculerInfo(const TTypeInfo* AInfo, int32_t ATaille) {
  if (AInfo->Serialiseur) return AInfo->Serialiseur;
  using B = TBaseSerialiseur;
  switch (AInfo->Kind) {
    case TTypeKind::tkInteger:
      switch (ATaille) {
        case 1: return EstSigne(AInfo) ? &B::SerialiserShortInt : &B::SerialiserByte;
        case 2: return EstSigne(AInfo) ? &B::SerialiserSmallInt : &B::SerialiserWord;
        case 4: return EstSigne(AInfo) ? &B::SerialiserInteger : &B::SerialiserCardinal;
        default: return nullptr;
      }
    case TTypeKind::tkWChar: return ATaille == 2 ? &B::SerialiserChar : nullptr;
    case TTypeKind::tkChar:
      return ATaille == 1 ? &B::SerialiserAnsiChar : (ATaille == 2 ? &B::SerialiserChar : nullptr);
    case TTypeKind::tkFloat:
      switch (AInfo->FloatType) {
        case TFloatType::ftSingle: return ATaille == 4 ? &B::SerialiserSingle : nullptr;
        case TFloatType::ftDouble: return ATaille == 8 ? &B::SerialiserReal : nullptr;
        case TFloatType::ftExtended:
          return ATaille == static_cast<int32_t>(sizeof(long double)) ? &B::SerialiserExtended : nullptr;
        default: return nullptr;
      }
    case TTypeKind::tkString: return ATaille == 256 ? &B::SerialiserShortString : nullptr;
    case TTypeKind::tkUString: return &B::SerialiserString;
    default: return nullptr;
  }
}

TClassStringReprDecl TInfosGlobalesStringRepr::CalculerInfo(const TTypeInfo* AInfo, int32_t) {
  return AInfo->StringRepr;
}

}  // namespace nv
