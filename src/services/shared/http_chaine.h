// The plain texts of the web exchanges (`_THttpChaine`): values written to and read from the text of
// the web parameters and fields, and the decoders that take separated fields off the front of a text.
//
// `_THttpChaine` is never instantiated; its class functions keep nothing between calls. The readers
// of numbers, dates, sets and domains never raise: a text they cannot read gives False, 0 or the empty
// value. Only `StringToTColor` lets its conversion error (`EConvertError`) through.
//
// Two characters depend on the locale: the decimal separator and the date separator. They are not
// read from the process: every function that needs them takes a `TSeparateursLocaux`, whose defaults
// are the French ones the server's texts use (decimal "," and date "/"). A caller serving another
// locale passes its own.
//
// Positions and sizes are counted in bytes of the UTF-8 text (the separators and digits the functions
// look for are ASCII, so a multi-byte character is never cut by a match).
//
// Everything here is pure: thread-safe.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/graphiques.h"
#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/objet_interfacable.h"
#include "core/type_info.h"
#include "model/shared/table_famille.h"

namespace nv {

// A web field of bits, one Boolean per element.
using TypeChampsDeBits = std::vector<bool>;

// The small integers 0 to 87 in 11 bytes (bit k of the bytes, low bit of the first byte first, is k);
// the texts only ever carry the integers 1 and up.
using TypeEnsembleHttp = TEnsemble<uint8_t, 88>;
inline constexpr uint32_t ElementMaxEnsembleHttp = 87;

// Text alignment and font styles as the web fields name them.
enum class TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };
// The font styles are the pictures' (app/graphiques.h).

// The locale's separators; the defaults are the French ones.
struct TSeparateursLocaux {
  char DecimalSeparator = ',';
  char DateSeparator = '/';
};

// "'%s' n'est pas une couleur hexadécimale": the text of a colour that is not hexadecimal.
inline constexpr const char* MsgCouleurIncorrecte = "'%s' n'est pas une couleur hexadécimale";

class _THttpChaine : public TClasseNonInstanciable {
 public:
  // The field: the text before the first occurrence of ASeparateur (the whole text when it does not
  // occur; an empty separator never occurs). ATexteADecoder keeps what follows that occurrence.
  static std::string DecodageInformation(std::string& ATexteADecoder, std::string_view ASeparateur);

  // The decoders consume the next field whatever they answer; on False the value is left unchanged.
  static bool DecoderString(std::string& ATexteADecoder, std::string_view ASeparateur, std::string& AString);
  // A decimal 32-bit integer (optional leading blanks and sign).
  static bool DecoderInteger(std::string& ATexteADecoder, std::string_view ASeparateur, int32_t& AInteger);
  // As DecoderInteger; False for a negative number.
  static bool DecoderCardinal(std::string& ATexteADecoder, std::string_view ASeparateur, uint32_t& ACardinal);
  // A field equal to ATexte gives ADefaut; otherwise as DecoderCardinal.
  static bool DecoderCardinalAvecDefaut(std::string& ATexteADecoder, std::string_view ASeparateur, uint32_t& ACardinal,
                                        std::string_view ATexte, uint32_t ADefaut);
  // An empty text gives 0 and True; otherwise as DecoderCardinal.
  static bool DecoderNumeroConnexion(std::string& ATexteADecoder, std::string_view ASeparateur, uint32_t& ACardinal);
  // "1" or "true" (any case) give True, "0" or "false" give False; any other field answers False.
  static bool DecoderBoolean(std::string& ATexteADecoder, std::string_view ASeparateur, bool& ABoolean);
  // The field read by StringToTDateTime with the time (0 for a text that is no date); always True.
  static bool DecoderDate(std::string& ATexteADecoder, std::string_view ASeparateur, TDateTime& ADate,
                          const TSeparateursLocaux& ASeparateurs = {});

  // The number that starts at byte ADeb (from 1; 0 counts as 1): its digits and its first "." or ",";
  // 0 when nothing there reads as a number.
  static double ExtraireNombre(std::string_view AChaine, uint32_t ADeb, const TSeparateursLocaux& ASeparateurs = {});

  // "1" or "TRUE" in any case.
  static bool StringToBoolean(std::string_view AValeur);
  static std::string BooleanToString(bool AValeur);

  // ATaille characters, character k (from 1) "1" when k (at most 87) is in the set.
  static std::string TypeEnsembleToString(const TypeEnsembleHttp& AEnsemble, uint32_t ATaille);
  // The integers k + 1 (at most 87) of the characters k (from 0) among the first ATaille that are "1".
  static TypeEnsembleHttp StringToTypeEnsemble(std::string_view AChaine, uint32_t ATaille);

  // The domain's runs "a..b" and single weeks separated by "," between brackets, and back (the empty
  // domain for a text that does not read).
  static std::string TypeDomaineToStringCourte(const TypeDomaine& ADomaine);
  static TypeDomaine StringCourteToTypeDomaine(std::string_view AValeur);
  // 52 characters, character i "1" when week i is in the domain; and back (characters after the 52nd
  // ignored, missing ones "0").
  static std::string TypeDomaineToString(const TypeDomaine& ADomaine);
  static TypeDomaine StringToTypeDomaine(std::string_view AValeur);

  // "#RRGGBB" to a colour whose low byte is red; raises EConvertError when the pairs are not hexadecimal.
  static TColor StringToTColor(std::string_view ACouleur);
  // "#RRGGBB" of a colour below 16777216 (above, the pairs are taken from its 8 hexadecimal digits).
  static std::string TColorToString(TColor ACouleur);

  // A decimal integer kept to its low 32 bits ("-1" gives 4294967295); 0 when it is not one.
  static uint32_t StringToCardinal(std::string_view AValeur);
  // Padded on the left with "0" to ATaille characters, never cut.
  static std::string CardinalToString(uint32_t AValeur, uint32_t ATaille);

  // "dd/mm/yyyy", followed by " hh:nn:ss" when asked and the time is not midnight.
  static std::string TDateTimeToString(TDateTime ADate, bool AAvecHeure);
  // Day, month and year separated by ".", "/" or the date separator, then (when asked) after a blank
  // hour, minute and second separated by ":"; 0 for a text that is not a valid date.
  static TDateTime StringToTDateTime(std::string_view ADate, bool AAvecHeure,
                                     const TSeparateursLocaux& ASeparateurs = {});

  // "taCenter", "taRightJustify"; any other text is left justified.
  static TAlignment StringToTAlignment(std::string_view AValeur);
  static std::string TAlignmentToString(TAlignment AValeur);
  // The styles whose names occur in the text (exact case), and their names joined without separator.
  static TFontStyles StringToTFontStyles(std::string_view AValeur);
  static std::string TFontStylesToString(const TFontStyles& AValeur);

  static std::string TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur);

  // A real number written with the decimal separator (optional sign and exponent); 0 when it is not one.
  static double StringToDouble(std::string_view AValeur, const TSeparateursLocaux& ASeparateurs = {});
  // The general form with at most 15 significant digits and the decimal separator ("1E20" beyond 15
  // integer digits or below 0.00001).
  static std::string DoubleToString(double AValeur, const TSeparateursLocaux& ASeparateurs = {});
  // Every "." and "," replaced by the decimal separator.
  static std::string FormaterNombre(std::string_view AChaine, const TSeparateursLocaux& ASeparateurs = {});
  // Every "." and "/" replaced by the date separator.
  static std::string FormaterDate(std::string_view AChaine, const TSeparateursLocaux& ASeparateurs = {});
};

}  // namespace nv
