// Durations: tolerant comparison, saturated integer conversions, the minutes/hundredths grids, and the
// integer helpers of TMethodesMathematique. The texts of durations live in duree_texte.cpp.
#include "core/duree.h"

#include <array>
#include <bit>
#include <cfenv>
#include <cmath>
#include <cstring>

#include "core/comparateurs.h"
#include "core/serialiseurs.h"

namespace nv {

// Implements the arithmetic under durations: tolerant equality, saturating integer operations,
// checked floating-point narrowing and the conversion between minute and hundredth grids. Nearly
// all rounding goes through PartieEntiere, whose floor relies on the tolerant equality defined
// first, so changing that tolerance also changes rounding, grid blocks and comparisons. TypeDuree
// builds on these helpers, and its byte-level comparer and type information at the end expose the
// same ordering to generic code. Apart from tables built once, no state is kept between calls.
bool MemeValeurTolerante(double a, double b) {
  if (a == b) return true;
  // NaN equals nothing; an infinity only itself (the relative bound would be infinite too).
  if (!std::isfinite(a) || !std::isfinite(b)) return false;
  // The bound is relative above 1 and fixed at 1e-12 below it. Around 1000 it is 1e-9, so 1000 and
  // 1000.0000000005 are the same.
  const double epsilon = std::max(std::min(std::fabs(a), std::fabs(b)) * 1e-12, 1e-12);
  return std::fabs(a - b) <= epsilon;
}

// ---- TMethodesMathematique -------------------------------------------------------------------------

namespace {

template <class T, int64_t Infini>
bool IncrementerSature(T& AResultat, T AIncrement, bool AIncrementDAbord) {
  const auto infini = [](int64_t v) { return v == Infini || v == -Infini; };
  // The flag decides between opposite infinities. With +inf stored and -inf added, DebordeSurAjout
  // stores -inf and returns true, while the plain addition keeps +inf and returns false.
  if (AIncrementDAbord && infini(AIncrement)) {
    AResultat = AIncrement;
    return AResultat == -Infini;
  }
  if (infini(AResultat)) return AResultat == -Infini;
  if (infini(AIncrement)) {
    AResultat = AIncrement;
    return AResultat == -Infini;
  }
  // The sum is taken in 64 bits, so it cannot overflow before it is tested.
  const int64_t somme = int64_t{AResultat} + int64_t{AIncrement};
  if (somme > Infini) {
    AResultat = static_cast<T>(Infini);
    return false;
  }
  if (somme <= -Infini) {
    // A finite sum that is too low stops one above -inf, so it is not later read as infinite:
    // -32000 - 1000 stores -32766 and returns true. Upward, 32000 + 1000 does become +inf, with
    // false.
    AResultat = static_cast<T>(-Infini + 1);
    return true;
  }
  AResultat = static_cast<T>(somme);
  return false;
}

constexpr std::array<uint32_t, 256> TableCrc32() {
  std::array<uint32_t, 256> t{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    // Each step shifts one bit out at the low end and applies the polynomial when that bit was 1;
    // eight steps process one byte value.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    t[i] = c;
  }
  return t;
}

}  // namespace

bool TMethodesMathematique::IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement) {
  return IncrementerSature<int16_t, 32767>(AResultat, AIncrement, false);
}

bool TMethodesMathematique::IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement) {
  return IncrementerSature<int32_t, 2147483647>(AResultat, AIncrement, false);
}

bool TMethodesMathematique::DebordeSurAjout(int16_t& AResultat, int16_t AIncrement) {
  return IncrementerSature<int16_t, 32767>(AResultat, AIncrement, true);
}

int32_t TMethodesMathematique::ProduitSansDebordement(int32_t AVal1, int32_t AVal2) {
  // Protects the division by a1 below.
  if (AVal1 == 0) return 0;
  const int64_t a1 = std::llabs(AVal1), a2 = std::llabs(AVal2);
  // Staying strictly under the quotient proves that the 32-bit product fits. For 50000 * 50000 the
  // quotient is 42949, so the result saturates; the signs then choose which infinity. The absolute
  // values are 64-bit because that of the lowest int32_t does not fit in 32 bits.
  if (a2 < EntierPlusInfini / a1) return AVal1 * AVal2;
  return (AVal1 < 0) != (AVal2 < 0) ? EntierMoinsInfini : EntierPlusInfini;
}

int32_t TMethodesMathematique::PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100) {
  // The cast applies before the multiplication, so the product is a double and cannot overflow as
  // an integer. 7 * 50 / 100 gives 3, and -7 gives -3.
  const double r = std::trunc(static_cast<double>(AValeur) * AMultiplicateur / AValeur100);
  if (std::isnan(r)) return 0;
  if (r >= EntierPlusInfini) return EntierPlusInfini;
  if (r <= EntierMoinsInfini) return EntierMoinsInfini;
  return static_cast<int32_t>(r);
}

bool TMethodesMathematique::EstNombrePremier(uint32_t ANombre) {
  if (ANombre % 2 == 0) return ANombre == 2;
  // The divisor is 64-bit so that its square cannot wrap for numbers near the top of the 32-bit
  // range, which would keep the loop going.
  for (uint64_t d = 3; d * d <= ANombre; d += 2)
    if (ANombre % d == 0) return false;
  return true;
}

int32_t TMethodesMathematique::PartieEntiere(double AReel) {
  // NaN and out-of-range values must leave before the final cast, whose result would be undefined
  // for them.
  if (std::isnan(AReel) || AReel > EntierPlusInfini) return EntierPlusInfini;
  if (AReel < EntierMoinsInfini) return EntierMoinsInfini;
  double f = std::floor(AReel);
  // Moves up to the next integer when the value is within tolerance of it. The margin grows with
  // size: 999999999.9995 gives 1000000000. The first test keeps the increment within range.
  if (f + 1 <= EntierPlusInfini && MemeValeurTolerante(f + 1, AReel)) f += 1;
  return static_cast<int32_t>(f);
}

// Nearest rounding sends halves upward: 2.5 gives 3 and -2.5 gives -2. Rounding up negates a
// floor, so it inherits the tolerance, and 3.0000000000000004 gives 3. The negation cannot
// overflow because PartieEntiere never goes below -2147483647.
int32_t TMethodesMathematique::ReelEnEntier(double AReel, TypeArrondi AArrondi) {
  switch (AArrondi) {
    case TypeArrondi::ArrondiAuPlusProche: return PartieEntiere(AReel + 0.5);
    case TypeArrondi::ArrondiParExces: return -PartieEntiere(-AReel);
    case TypeArrondi::ArrondiParDefaut: break;
  }
  return PartieEntiere(AReel);
}

double TMethodesMathematique::EntierEnReel(int32_t AEntier) {
  if (AEntier == EntierMoinsInfini) return -HUGE_VAL;
  if (AEntier == EntierPlusInfini) return HUGE_VAL;
  return AEntier;
}

// Starting from 0 without a final inversion means the result differs from the usual CRC-32, an
// empty buffer gives 0, and leading zero bytes leave the value unchanged.
uint32_t TMethodesMathematique::Crc32(const void* ABuffer, size_t ATaille) {
  static constexpr std::array<uint32_t, 256> table = TableCrc32();
  const auto* o = static_cast<const uint8_t*>(ABuffer);
  uint32_t crc = 0;
  for (size_t i = 0; i < ATaille; ++i) crc = table[(crc ^ o[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

// Counts the set bits over all bytes of a set stored as a bit mask: bytes 0x05 and 0x80 give 3.
int TMethodesMathematique::CompterElements(const void* AEnsemble, size_t ATaille) {
  const auto* o = static_cast<const uint8_t*>(AEnsemble);
  int n = 0;
  for (size_t i = 0; i < ATaille; ++i) n += std::popcount(o[i]);
  return n;
}

void TMethodesMathematique::Permuter(uint32_t& AVal1, uint32_t& AVal2) { std::swap(AVal1, AVal2); }
void TMethodesMathematique::Permuter(int32_t& AVal1, int32_t& AVal2) { std::swap(AVal1, AVal2); }

int32_t TMethodesMathematique::DivExact(int32_t ANum, int32_t ADenom) {
  int32_t d = 0, m = 0;
  DivModExact(ANum, ADenom, d, m);
  return d;
}

void TMethodesMathematique::DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod) {
  if (ADenom <= 0) throw EMathError("Division entière par un diviseur non positif");
  int32_t q = ANum / ADenom, r = ANum % ADenom;
  // C++ division truncates toward zero, so a negative remainder needs one step down: -7 by 3 first
  // gives -2 and -1, then -3 and 2.
  if (r < 0) {
    q -= 1;
    r += ADenom;
  }
  ADiv = q;
  AMod = r;
}

namespace {

// Narrows under cleared exception flags, restores the caller's flags, then raises what the
// narrowing signalled.
template <class T>
T Retrecir(long double AReel) {
  fexcept_t sauves;
  fegetexceptflag(&sauves, FE_ALL_EXCEPT);
  feclearexcept(FE_ALL_EXCEPT);
  // The volatile copies force the conversion to happen at run time, between the clearing and the
  // reading of the flags.
  volatile long double source = AReel;
  volatile T resultat = static_cast<T>(source);
  const int signales = fetestexcept(FE_OVERFLOW | FE_UNDERFLOW | FE_INEXACT);
  // Restored before any throw, so the caller's flags survive failure as well as success.
  fesetexceptflag(&sauves, FE_ALL_EXCEPT);
  // Overflow and underflow normally signal inexact too, so the specific faults are tested first.
  // Narrowing 0.1 to float ends at the inexact case, while 0.5 passes.
  if (signales & FE_OVERFLOW) throw EOverflow("Débordement de capacité en virgule flottante");
  if (signales & FE_UNDERFLOW) throw EUnderflow("Débordement négatif en virgule flottante");
  if (signales & FE_INEXACT) throw EInexactResult("Résultat inexact en virgule flottante");
  return resultat;
}

}  // namespace

float ReelEnSingle(long double AReel) { return Retrecir<float>(AReel); }
double ReelEnDouble(long double AReel) { return Retrecir<double>(AReel); }

// The subtraction survives a counter wrap: a = 5 and b = 4294967290 are 11 apart.
bool LimiteNonDepassee(uint32_t a, uint32_t b, uint32_t ALimite) {
  return ALimite == 0 || ALimite >= static_cast<uint32_t>(a - b);
}

// ---- TypeDuree -------------------------------------------------------------------------------------

TypeDuree TypeDuree::Nulle() { return {std::bit_cast<double>(uint64_t{0xFFF8000000000000u})}; }
TypeDuree TypeDuree::PlusInfini() { return {HUGE_VAL}; }
TypeDuree TypeDuree::MoinsInfini() { return {-HUGE_VAL}; }

// Any NaN is null, whatever its bits, so arithmetic such as +inf minus +inf also yields a null
// duration.
bool TypeDuree::EstNulle() const { return std::isnan(FValeur); }
bool TypeDuree::EstInfinie() const { return std::isinf(FValeur); }

// A null duration gives 2147483647, the same as +inf, so callers that must tell them apart test
// EstNulle first.
int32_t TypeDuree::EnEntier(int AUnitesParJour) const {
  return TMethodesMathematique::ReelEnEntier(FValeur * AUnitesParJour, TypeArrondi::ArrondiAuPlusProche);
}

int32_t TypeDuree::EnCentiemesDHeure() const { return MinutesEnCentiemes(*this).EnEntier(UnitesCentiemes); }

TypeDuree TypeDuree::CreerDepuisCentiemesDHeure(double ANombre) {
  return CentiemesEnMinutes(CreerDepuisReel(ANombre, UnitesCentiemes));
}

// Both grids work on blocks of three minutes (twelve quarter-minutes), which are five hundredths
// (twenty quarter-hundredths); the ends of a block stay in place and the inside is mapped piecewise
// linearly so that every whole minute lands on a whole hundredth.
TypeDuree TypeDuree::MinutesEnCentiemes(TypeDuree ADuree) {
  const double v = ADuree.FValeur;
  // Beyond this bound the count of quarter-minutes would leave the 32-bit range; such durations,
  // like null and the infinities, come back unchanged.
  if (std::isnan(v) || std::fabs(v) > 2147483647.0 / 5760) return ADuree;
  const double q = v * 5760;
  // The floor keeps the position inside the block non-negative for negative durations too. For -1
  // minute, q is -4, k is -1 and r is 8, so s is 12 and the result is -8 quarter-hundredths, or -2
  // hundredths.
  const int32_t k = TMethodesMathematique::PartieEntiere(q / 12);
  const double r = q - 12.0 * k;
  double s;
  if (r < 3)
    s = r;
  else if (r < 4)
    s = 5 * r - 12;
  else if (r < 8)
    s = r + 4;
  else if (r < 9)
    s = 5 * r - 28;
  else
    s = r + 8;
  return {(20.0 * k + s) / 9600};
}

TypeDuree TypeDuree::CentiemesEnMinutes(TypeDuree ADuree) {
  const double v = ADuree.FValeur;
  if (std::isnan(v) || std::fabs(v) > 2147483647.0 / 9600) return ADuree;
  const double c = v * 9600;
  const int32_t k = TMethodesMathematique::PartieEntiere(c / 20);
  const double s = c - 20.0 * k;
  double r;
  if (s < 3)
    r = s;
  else if (s < 8)
    r = (s + 12) / 5;
  else if (s < 12)
    r = s - 4;
  else if (s < 17)
    r = (s + 28) / 5;
  else
    r = s - 8;
  return {(12.0 * k + r) / 5760};
}

int TypeDuree::Comparer(TypeDuree a, TypeDuree b) {
  const bool na = a.EstNulle(), nb = b.EstNulle();
  if (na || nb) return na && nb ? 0 : (na ? -1 : 1);
  // Tolerance is tested before order, so values that differ only by rounding noise sort as equal.
  if (MemeValeurTolerante(a.FValeur, b.FValeur)) return 0;
  return a.FValeur < b.FValeur ? -1 : 1;
}

int TypeDuree::ComparerReel(TypeDuree a, double b) { return Comparer(a, TypeDuree{b}); }

int32_t TypeDuree::IntDivide(TypeDuree a, TypeDuree b) {
  // Only an exact zero is caught, whatever the sign of a; without this, a negative a over zero
  // would give -2147483647.
  if (b.FValeur == 0.0) return EntierPlusInfini;
  return TMethodesMathematique::PartieEntiere(a.FValeur / b.FValeur);
}

bool operator<(TypeDuree a, TypeDuree b) {
  if (a.EstNulle() || b.EstNulle()) return false;
  // Excluding tolerant equals keeps < and == from both being true for the same pair.
  return !MemeValeurTolerante(a.FValeur, b.FValeur) && a.FValeur < b.FValeur;
}

bool operator<=(TypeDuree a, TypeDuree b) {
  if (a.EstNulle() || b.EstNulle()) return false;
  return MemeValeurTolerante(a.FValeur, b.FValeur) || a.FValeur < b.FValeur;
}

template <>
struct AttributsType<TypeDuree> {
  static constexpr TComparateur_ Comparateur = &ComparerDurees;
  static constexpr TSerialiseur_ Serialiseur = &TBaseSerialiseur::SerialiserDouble;
  static constexpr const TStringReprDecl* StringRepr = nullptr;
};

const TTypeInfo* TypeInfoDe<TypeDuree>::Get() {
  // Built on the first call and kept, so every caller gets the same pointer.
  static const TTypeInfo* info = detail::NouvelleInfo<TypeDuree>("TypeDuree", TTypeKind::tkRecord);
  return info;
}

int ComparerDurees(const void* a, const void* b) {
  // Identical bytes settle the common case quickly. Differing bytes can still compare equal, such
  // as two NaNs with different payloads or 0.0 and -0.0.
  if (std::memcmp(a, b, sizeof(TypeDuree)) == 0) return 0;
  TypeDuree da, db;
  // Copying the bytes avoids requiring that the addresses be aligned for a double.
  std::memcpy(&da, a, sizeof da);
  std::memcpy(&db, b, sizeof db);
  return TypeDuree::Comparer(da, db);
}

}  // namespace nv
