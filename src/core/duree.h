// Durations (`TypeDuree`), their texts, and the integer and rounding operations they rest on.
//
// A duration is one double counting days (1.0 is 24 hours, 1/1440 one minute); negative values are
// allowed. Null is a NaN (a failed parse stores the quiet NaN FFF8000000000000); +inf and -inf are
// valid values. Zero is the "empty" duration, distinct from null.
//
// Durations are compared only under a relative tolerance: two values are the same when they differ
// by at most max(min(|a|, |b|) * 1e-12, 1e-12); otherwise the order of the doubles decides. On top of
// that rule:
//   - an infinity equals itself (the bare tolerance test would call +inf different from +inf);
//   - the relations (==, <, <= ...) are false when either side is null, and != is true, as for NaN;
//   - `Comparer` is a total order: null equals null and comes before every other value, so it can sort.
// Arithmetic is plain IEEE arithmetic on the days: null and the infinities propagate.
//
// The operators stand for the value's named operations: + Add, - Subtract, * Multiply/MultiplyReel,
// / DivideParReel (by a real) or Divide (by a duration, giving a ratio), ==, !=, <, <=, >, >= the
// relations with another duration or with a real number of days on either side.
//
// Formatters turn durations into text and back; they hold no state once built and can be shared by
// threads. Parsing never raises: it answers the failure (`TEchecChaineEnDuree`, or as an error object
// `TErreurChaineEnDuree` through `TryChaineEnDuree`) and stores null.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/erreur.h"
#include "core/objet.h"
#include "core/type_info.h"

namespace nv {

// Floating-point faults raised by the checked narrowings of `ReelEnSingle` and `ReelEnDouble`.
NV_EXCEPTION(EMathError, Exception)
NV_EXCEPTION(EOverflow, EMathError)
NV_EXCEPTION(EUnderflow, EMathError)
NV_EXCEPTION(EInexactResult, EMathError)

// The saturated integers that stand for +inf and -inf.
inline constexpr int32_t EntierPlusInfini = 2147483647;
inline constexpr int32_t EntierMoinsInfini = -2147483647;

// True when a and b are the same under the tolerance (an infinity equals itself; NaN equals nothing).
bool MemeValeurTolerante(double a, double b);

enum class TypeArrondi : uint8_t { ArrondiParDefaut, ArrondiAuPlusProche, ArrondiParExces };

class TMethodesMathematique {
 public:
  TMethodesMathematique() = delete;

  // Saturating additions where +/-32767 (+/-2147483647) stand for the infinities; true when the stored
  // value is -inf or the sum overflowed downward (then -32766 / -2147483646 is stored).
  static bool IncrementerSansDebordement(int16_t& AResultat, int16_t AIncrement);
  static bool IncrementerSansDebordement(int32_t& AResultat, int32_t AIncrement);
  // As the 16-bit addition, but an infinite increment is stored even over an infinite result.
  static bool DebordeSurAjout(int16_t& AResultat, int16_t AIncrement);
  static int32_t ProduitSansDebordement(int32_t AVal1, int32_t AVal2);
  // AValeur * AMultiplicateur / AValeur100 truncated toward zero, saturated to +/-2147483647 (0 for
  // 0/0) instead of an undefined conversion when AValeur100 is 0.
  static int32_t PourcentageValeur(int32_t AValeur, int32_t AMultiplicateur, int32_t AValeur100);
  static bool EstNombrePremier(uint32_t ANombre);
  // Floor with tolerance (2.9999999999999996 gives 3), saturated; NaN gives +2147483647.
  static int32_t PartieEntiere(double AReel);
  static int32_t ReelEnEntier(double AReel, TypeArrondi AArrondi);
  static double EntierEnReel(int32_t AEntier);
  // Reflected table of 0xEDB88320, initial value 0, no final exclusive-or.
  static uint32_t Crc32(const void* ABuffer, size_t ATaille);
  static int CompterElements(const void* AEnsemble, size_t ATaille);
  static void Permuter(uint32_t& AVal1, uint32_t& AVal2);
  static void Permuter(int32_t& AVal1, int32_t& AVal2);
  // Floor division and non-negative remainder, for a positive divisor.
  static int32_t DivExact(int32_t ANum, int32_t ADenom);
  static void DivModExact(int32_t ANum, int32_t ADenom, int32_t& ADiv, int32_t& AMod);
};

// Narrowings that raise EOverflow, EUnderflow or EInexactResult when the value does not fit exactly.
float ReelEnSingle(long double AReel);
double ReelEnDouble(long double AReel);
// True when ALimite is 0 or at least a - b (unsigned, wrapping as tick counters do).
bool LimiteNonDepassee(uint32_t a, uint32_t b, uint32_t ALimite);

struct TypeDuree {
  double FValeur = 0.0;

  static constexpr int UnitesHeures = 24;
  static constexpr int UnitesMinutes = 1440;
  static constexpr int UnitesCentiemes = 2400;
  static constexpr int UnitesSecondes = 86400;

  static TypeDuree Create(double AJours) { return TypeDuree{AJours}; }
  static TypeDuree Nulle();
  static TypeDuree PlusInfini();
  static TypeDuree MoinsInfini();

  double EnJours() const { return FValeur; }
  double EnReel(int AUnitesParJour) const { return FValeur * AUnitesParJour; }
  // The nearest whole count of units, saturated to +/-2147483647.
  int32_t EnEntier(int AUnitesParJour) const;
  static TypeDuree CreerDepuisReel(double ANombre, int AUnitesParJour) { return {ANombre / AUnitesParJour}; }
  static TypeDuree CreerDepuisEntier(int64_t ANombre, int AUnitesParJour) {
    return {static_cast<double>(ANombre) / AUnitesParJour};
  }
  // Whole minutes map to whole hundredths of an hour and back: 1 min -> 2, 2 -> 3, 3 -> 5.
  int32_t EnCentiemesDHeure() const;
  static TypeDuree CreerDepuisCentiemesDHeure(double ANombre);
  static TypeDuree MinutesEnCentiemes(TypeDuree ADuree);
  static TypeDuree CentiemesEnMinutes(TypeDuree ADuree);

  bool EstNulle() const;
  bool EstInfinie() const;

  static int Comparer(TypeDuree a, TypeDuree b);
  static int ComparerReel(TypeDuree a, double b);

  void Ajouter(TypeDuree ADuree) { FValeur += ADuree.FValeur; }
  void Retrancher(TypeDuree ADuree) { FValeur -= ADuree.FValeur; }
  // The floor of a / b with tolerance; 2147483647 when b is exactly zero.
  static int32_t IntDivide(TypeDuree a, TypeDuree b);

  friend TypeDuree operator+(TypeDuree a, TypeDuree b) { return {a.FValeur + b.FValeur}; }
  friend TypeDuree operator-(TypeDuree a, TypeDuree b) { return {a.FValeur - b.FValeur}; }
  friend TypeDuree operator*(TypeDuree a, double r) { return {a.FValeur * r}; }
  friend TypeDuree operator*(double r, TypeDuree a) { return {r * a.FValeur}; }
  friend TypeDuree operator/(TypeDuree a, double r) { return {a.FValeur / r}; }
  friend double operator/(TypeDuree a, TypeDuree b) { return a.FValeur / b.FValeur; }

  friend bool operator==(TypeDuree a, TypeDuree b) { return MemeValeurTolerante(a.FValeur, b.FValeur); }
  friend bool operator==(TypeDuree a, double b) { return MemeValeurTolerante(a.FValeur, b); }
  friend bool operator<(TypeDuree a, TypeDuree b);
  friend bool operator<=(TypeDuree a, TypeDuree b);
  friend bool operator>(TypeDuree a, TypeDuree b) { return b < a; }
  friend bool operator>=(TypeDuree a, TypeDuree b) { return b <= a; }
  friend bool operator<(TypeDuree a, double b) { return a < TypeDuree{b}; }
  friend bool operator<=(TypeDuree a, double b) { return a <= TypeDuree{b}; }
  friend bool operator>(TypeDuree a, double b) { return TypeDuree{b} < a; }
  friend bool operator>=(TypeDuree a, double b) { return TypeDuree{b} <= a; }
  friend bool operator<(double a, TypeDuree b) { return TypeDuree{a} < b; }
  friend bool operator<=(double a, TypeDuree b) { return TypeDuree{a} <= b; }
  friend bool operator>(double a, TypeDuree b) { return b < TypeDuree{a}; }
  friend bool operator>=(double a, TypeDuree b) { return b <= TypeDuree{a}; }
};
static_assert(sizeof(TypeDuree) == 8 && std::is_trivially_copyable_v<TypeDuree>);

// The comparer of durations by address: 0 when the 8 bytes are identical, else TypeDuree::Comparer.
int ComparerDurees(const void* a, const void* b);

// The type information of a duration (a record of its own, "TypeDuree"), so that a table can index a
// duration field: its comparer is ComparerDurees, its serialiser the 8 bytes as one double.
template <>
struct TypeInfoDe<TypeDuree> {
  static const TTypeInfo* Get();
};

// Why a text is not a duration. Its message is "Impossible de convertir en durée la chaîne "<text>"."
// followed, when there is a detail, by a blank and the detail.
struct TEchecChaineEnDuree {
  std::string Chaine;
  std::string Detail;
  std::string Message() const;
};
std::string MessageErreurChaineEnDuree(std::string_view AChaine, std::string_view ADetail);

// The error answered by TryChaineEnDuree: a TErreur whose message is MessageErreurChaineEnDuree of the
// text and the detail.
class TErreurChaineEnDuree : public TErreur {
  NV_OBJET_SERIALISABLE(TErreurChaineEnDuree, TErreur)
 public:
  explicit TErreurChaineEnDuree(bool ADetacher) : TErreur(ADetacher) {}
  TErreurChaineEnDuree(std::string_view AChaine, std::string_view AMessage)
      : TErreur(MessageErreurChaineEnDuree(AChaine, AMessage)) {}
  explicit TErreurChaineEnDuree(const TEchecChaineEnDuree& AEchec)
      : TErreurChaineEnDuree(AEchec.Chaine, AEchec.Detail) {}

  // The detail made from a trace format and its arguments (see FormaterTrace).
  template <class... Args>
  static TErreurChaineEnDuree* CreerFmt(std::string_view AChaine, std::string_view AFormat, const Args&... AArguments) {
    const TArgumentTrace arguments[] = {TArgumentTrace(AArguments)..., TArgumentTrace(0)};
    return Creer<TErreurChaineEnDuree>(
        AChaine, FormaterTrace(AFormat, std::span<const TArgumentTrace>(arguments, sizeof...(Args))));
  }
};

class TCustomFormateurDuree : public TObject {
  NV_CLASSE(TCustomFormateurDuree, TObject)
 public:
  virtual std::string DureeEnChaine(TypeDuree ADuree) const = 0;
  // Nothing and the duration, or the failure and the null duration.
  virtual std::optional<TEchecChaineEnDuree> AnalyserChaine(std::string_view AChaine, TypeDuree& ADuree) const = 0;
  // Nil and the duration, or the error describing the failure (a TErreurChaineEnDuree) and the null
  // duration. Never raises for a text that does not parse.
  IPtr<IErreur> TryChaineEnDuree(std::string_view AChaine, TypeDuree& ADuree) const;
  // The duration, or Exception with the failure's message.
  TypeDuree ChaineEnDuree(std::string_view AChaine) const;
  TypeDuree ChaineEnDureeDef(std::string_view AChaine, TypeDuree ADefaut) const;
};

// "1h30", "- 1h30", "1 500h00": hours grouped by three with the thousands separator.
class TFormateurDureeEnHeuresEtMinutes : public TCustomFormateurDuree {
  NV_CLASSE(TFormateurDureeEnHeuresEtMinutes, TCustomFormateurDuree)
 public:
  TFormateurDureeEnHeuresEtMinutes(std::string AUniteHeures, std::string AUniteMinutes,
                                   std::string ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  std::optional<TEchecChaineEnDuree> AnalyserChaine(std::string_view AChaine, TypeDuree& ADuree) const override;

 private:
  std::string FUniteHeures, FUniteMinutes, FSeparateurMilliers;
  std::string FMasqueUnites, FMasqueSeparateurMilliers;  // accepted characters, upper then lower case
};

// "1h 30mn 05s".
class TFormateurDureeEnHeuresEtMinutesEtSecondes : public TCustomFormateurDuree {
  NV_CLASSE(TFormateurDureeEnHeuresEtMinutesEtSecondes, TCustomFormateurDuree)
 public:
  TFormateurDureeEnHeuresEtMinutesEtSecondes(std::string AUniteHeures, std::string AUniteMinutes,
                                             std::string AUniteSecondes, std::string ASeparateurMilliers);
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  std::optional<TEchecChaineEnDuree> AnalyserChaine(std::string_view AChaine, TypeDuree& ADuree) const override;

 private:
  std::string FUniteHeures, FUniteMinutes, FUniteSecondes, FSeparateurMilliers;
  std::string FMasqueUnites, FMasqueSeparateurMilliers;
};

// Hours as a decimal number with two decimals and the French decimal comma: "1,50".
class TFormateurDureeEnNombreDecimalDHeures : public TCustomFormateurDuree {
  NV_CLASSE(TFormateurDureeEnNombreDecimalDHeures, TCustomFormateurDuree)
 public:
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  std::optional<TEchecChaineEnDuree> AnalyserChaine(std::string_view AChaine, TypeDuree& ADuree) const override;
};

// Hours and hundredths on the hundredths grid: 1 h 01 min is "1,02".
class TFormateurDureeEnHeuresEtCentiemes : public TFormateurDureeEnNombreDecimalDHeures {
  NV_CLASSE(TFormateurDureeEnHeuresEtCentiemes, TFormateurDureeEnNombreDecimalDHeures)
 public:
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  std::optional<TEchecChaineEnDuree> AnalyserChaine(std::string_view AChaine, TypeDuree& ADuree) const override;
};

// The trace form: "1.5 soit 1 jour 12 heures", "NAN", "+ infini", "- infini", "0".
class TFormateurDureePourDebogage : public TCustomFormateurDuree {
  NV_CLASSE(TFormateurDureePourDebogage, TCustomFormateurDuree)
 public:
  std::string DureeEnChaine(TypeDuree ADuree) const override;
  std::optional<TEchecChaineEnDuree> AnalyserChaine(std::string_view AChaine, TypeDuree& ADuree) const override;
};

}  // namespace nv
