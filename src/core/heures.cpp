// Hour texts in minutes and hundredths: settings, conversions, masked times and formatted seconds.
#include "core/heures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>

#include "core/chaines.h"

namespace nv {

namespace {

constexpr const char* MsgValeurEntiereIncorrecte = "'%s' n'est pas une valeur entière correcte";
constexpr const char* MsgArgumentCodageHeure = "Argument incorrect pour le codage de l'heure";
constexpr int64_t MillisecondesParJour = 86400000;

// The decimal separator of the user's locale (from the environment), "." when it cannot be read.
std::string SeparateurDecimalLocal() {
  // std::locale("") throws when the environment names a locale the system does not have; the
  // caller still gets a usable separator.
  try {
    const char c = std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point();
    return std::string(1, c);
  } catch (const std::exception&) {
    return ".";
  }
}

struct TParametresHeures {
  std::string SeparateurHeure = ".";
  std::string SeparateurCentiemes = SeparateurDecimalLocal();
  std::string UniteMinutes = "mn";
  std::string UniteSecondes = "s";
};

// Built on the first call, which is also when the locale is read. Only that construction is
// protected against concurrent threads; later reads and writes of the strings are not
// synchronised.
TParametresHeures& Parametres() {
  static TParametresHeures parametres;
  return parametres;
}

// The text is spliced in by hand rather than through a formatting call, so a "%" typed by the user
// stays an ordinary character.
[[noreturn]] void ErreurEntier(const std::string& ATexte) {
  std::string message = MsgValeurEntiereIncorrecte;
  const size_t position = message.find("%s");
  message = message.substr(0, position) + ATexte + message.substr(position + 2);
  throw EConvertError(message);
}

// A whole number made of decimal digits, blanks allowed around it; EConvertError otherwise.
int64_t LireEntier(const std::string& ATexte) {
  const std::string_view chiffres = Rogner(ATexte);
  if (chiffres.empty()) ErreurEntier(ATexte);
  int64_t valeur = 0;
  for (const char c : chiffres) {
    // A sign is refused here too: LireHeure has already removed the first "-", so a second one in
    // the text raises the error.
    if (c < '0' || c > '9') ErreurEntier(ATexte);
    valeur = valeur * 10 + (c - '0');
    // Tested after each digit, so the value never passes 21474836479 and the 64-bit variable
    // cannot overflow, however long the text.
    if (valeur > std::numeric_limits<int32_t>::max()) ErreurEntier(ATexte);
  }
  return valeur;
}

// The range is symmetric: -2147483648 is refused although it fits in 32 bits. "-35791394h08" is
// that number of minutes and raises the error.
int32_t VersEntier32(int64_t AValeur, const std::string& ATexte) {
  if (AValeur > std::numeric_limits<int32_t>::max() || AValeur < -int64_t{std::numeric_limits<int32_t>::max()})
    ErreurEntier(ATexte);
  return static_cast<int32_t>(AValeur);
}

// Writes the tens and units of a non-negative number; higher digits would be lost, so callers pass
// 0 to 99.
std::string DeuxChiffres(int64_t AValeur) {
  return std::string{static_cast<char>('0' + AValeur / 10 % 10), static_cast<char>('0' + AValeur % 10)};
}

// Reads "<hours><sep><units>" or "<units>" with the sign rule of the hour texts: a "-" anywhere makes
// the result negative and only what follows the first "-" is read.
int32_t LireHeure(const std::string& AChaine, const std::string& ASeparateur, const std::string& AAutreSeparateur,
                  int64_t AUnitesParHeure) {
  std::string texte = AChaine;
  // The sign is kept apart from the numbers because zero hours cannot carry it: "-0h45" is read as
  // 0 * 60 + 45 = 45, then negated.
  bool negatif = false;
  if (size_t moins = texte.find('-'); moins != std::string::npos) {
    negatif = true;
    texte = texte.substr(moins + 1);
  }
  std::string separateur = ASeparateur;
  // The main separator wins when the text contains it; the other one is only a fallback. With "."
  // set, "1h30" has no ".", so it is cut at "h": 1 * 60 + 30 = 90.
  if (separateur.empty() || texte.find(separateur) == std::string::npos) separateur = AAutreSeparateur;
  // An empty separator would be found at position 0 of any text, hence the explicit "not found".
  const size_t position = separateur.empty() ? std::string::npos : texte.find(separateur);
  int64_t resultat;
  // Both sides must then be numbers: "1h" raises the error because nothing follows the separator.
  if (position != std::string::npos && position >= 1) {
    resultat = LireEntier(texte.substr(0, position)) * AUnitesParHeure +
               LireEntier(texte.substr(position + separateur.size()));
  } else {
    // A leading separator means no hours: ".30" is read as 30 units.
    if (position == 0) texte = texte.substr(separateur.size());
    resultat = LireEntier(texte);
  }
  // The range error quotes the whole text received, whereas LireEntier quotes only the part it was
  // reading.
  return VersEntier32(negatif ? -resultat : resultat, AChaine);
}

// Whole milliseconds of a date-time's absolute value, rounded to the nearest and saturated.
int64_t MillisecondesDe(double AJours) {
  const double ms = std::round(std::fabs(AJours) * static_cast<double>(MillisecondesParJour));
  // Written as a negation so that NaN, for which every comparison is false, is saturated as well.
  // Converting such values to a 64-bit integer would be undefined behaviour.
  if (!(ms < 9.2e18)) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(ms);
}

// The hours with blanks between groups of three digits.
std::string GrouperMilliers(const std::string& AChiffres) {
  std::string resultat;
  const size_t n = AChiffres.size();
  for (size_t k = 0; k < n; ++k) {
    // A blank goes in where the digits still to be written form whole groups: in "1234" that is
    // before the 2, giving "1 234". The k > 0 test keeps "123" from starting with a blank.
    if (k > 0 && (n - k) % 3 == 0) resultat += ' ';
    resultat += AChiffres[k];
  }
  return resultat;
}

}  // namespace

// The getters return references to the live settings, so a reference kept by a caller shows the
// new text after a later Set call.
const std::string& TCustomTime::SeparateurHeure() { return Parametres().SeparateurHeure; }
void TCustomTime::SetSeparateurHeure(const std::string& AValeur) { Parametres().SeparateurHeure = AValeur; }
const std::string& TCustomTime::SeparateurCentiemes() { return Parametres().SeparateurCentiemes; }
void TCustomTime::SetSeparateurCentiemes(const std::string& AValeur) { Parametres().SeparateurCentiemes = AValeur; }
const std::string& TCustomTime::UniteMinutes() { return Parametres().UniteMinutes; }
void TCustomTime::SetUniteMinutes(const std::string& AValeur) { Parametres().UniteMinutes = AValeur; }
const std::string& TCustomTime::UniteSecondes() { return Parametres().UniteSecondes; }
void TCustomTime::SetUniteSecondes(const std::string& AValeur) { Parametres().UniteSecondes = AValeur; }

std::string TCustomTime::SeparateurHeureEtranger() { return SeparateurHeure() == "h" ? "." : "h"; }

std::string TCustomTime::MinuteToString(int32_t AMinutes) {
  const int64_t m = std::llabs(int64_t{AMinutes});
  // The sign is written from the argument itself, since the hours of -45 are 0 and would show
  // none: the result is "-0.45" with the initial separator.
  return (AMinutes < 0 ? "-" : "") + std::to_string(m / 60) + SeparateurHeure() + DeuxChiffres(m % 60);
}

int32_t TCustomTime::StringToMinute(const std::string& AChaine) {
  return LireHeure(AChaine, SeparateurHeure(), SeparateurHeureEtranger(), 60);
}

std::string TCustomTime::CentihourToString(int32_t ACentihours, bool Minimiser) {
  const int64_t c = std::llabs(int64_t{ACentihours});
  const int64_t centiemes = c % 100;
  std::string texte = (ACentihours < 0 ? "-" : "") + std::to_string(c / 100);
  if (Minimiser && centiemes == 0) return texte;
  texte += SeparateurCentiemes();
  if (Minimiser && centiemes % 10 == 0)
    texte += static_cast<char>('0' + centiemes / 10);
  else
    texte += DeuxChiffres(centiemes);
  return texte;
}

int32_t TCustomTime::StringToCentihour(const std::string& AChaine) {
  // The same separator is passed twice, so there is no fallback: with "," set, "1h50" raises the
  // error, while "150" is read as 150 hundredths.
  return LireHeure(AChaine, SeparateurCentiemes(), SeparateurCentiemes(), 100);
}

int32_t TCustomTime::MinuteToCentihour(int32_t AMinutes) {
  const int64_t m = std::llabs(int64_t{AMinutes});
  // Adding 30, half the divisor, rounds to the nearest: 59 minutes give (5900 + 30) / 60 = 98, so
  // the hundredths never reach 100. The cap matters because hundredths outnumber minutes:
  // 2147483647 minutes would be more than 3.5 thousand million.
  const int64_t c = std::min<int64_t>(m / 60 * 100 + (m % 60 * 100 + 30) / 60, std::numeric_limits<int32_t>::max());
  return static_cast<int32_t>(AMinutes < 0 ? -c : c);
}

int32_t TCustomTime::CentihourToMinute(int32_t ACentihours) {
  const int64_t c = std::llabs(int64_t{ACentihours});
  // No cap is needed, as the result is smaller than the input. Minutes converted by
  // MinuteToCentihour and not capped come back unchanged here, because the rounding error is at
  // most 0.3 minute: 29 gives 48, then (2880 + 50) / 100 = 29.
  const int64_t m = c / 100 * 60 + (c % 100 * 60 + 50) / 100;
  return static_cast<int32_t>(ACentihours < 0 ? -m : m);
}

// The result keeps the rounding to hundredths: one minute gives 0.02, not 1/60.
double TCustomTime::MinuteToHour(int32_t AMinutes) { return MinuteToCentihour(AMinutes) / 100.0; }

std::string TCustomTime::HeureEnChaine(int32_t HeureCentieme, bool EnCentiemes, bool Format,
                                       const std::string& CarSepar) {
  const int64_t h = std::llabs(int64_t{HeureCentieme});
  const int64_t centiemes = h % 100;
  std::string separateur;
  if (Format) separateur = EnCentiemes ? SeparateurCentiemes() : (CarSepar.empty() ? SeparateurHeure() : CarSepar);
  // Minutes are rounded as in CentihourToMinute: 175 gives (75 * 60 + 50) / 100 = 45, so "1.45"
  // with the initial separator. 99 hundredths give 59, so no carry into the hours is needed.
  return (HeureCentieme < 0 ? "-" : "") + std::to_string(h / 100) + separateur +
         DeuxChiffres(EnCentiemes ? centiemes : (centiemes * 60 + 50) / 100);
}

std::string TCustomTime::DureeEnChaineSelonFormat(int32_t ADuree, bool ADureeEnCentieme, bool AFormatCentieme) {
  // Minutes pass through centihours even when the text shows minutes; the round trip is exact
  // unless MinuteToCentihour had to cap the value.
  return HeureEnChaine(ADureeEnCentieme ? ADuree : MinuteToCentihour(ADuree), AFormatCentieme, true, "");
}

int32_t TCustomTime::DifferenceDateTime(TDateTime D1, TDateTime D2) {
  // Rounding to milliseconds comes before the truncating division: an hour computed as slightly
  // less than 1/24 of a day still counts 60 minutes, not 59.
  const int64_t minutes = MillisecondesDe(D1 - D2) / 60000;
  return minutes > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                       : static_cast<int32_t>(minutes);
}

int64_t TCustomTime::DifferenceDateTimeMS(TDateTime D1, TDateTime D2) { return MillisecondesDe(D1 - D2); }

TDateTime TCustomTime::EncoderHeures(int32_t AHeures, int32_t AMinutes) {
  // The minutes are checked before the hours above 23 are replaced, so 24:75 raises the error
  // while 30:15 gives 1.0.
  if (AMinutes < 0 || AMinutes > 59 || AHeures < 0) throw EConvertError(MsgArgumentCodageHeure);
  if (AHeures > 23) return 1.0;
  return (AHeures * 60 + AMinutes) / 1440.0;
}

int32_t TCustomTime::DateTimeEnMinutes(TDateTime ADateTime) {
  // The remainder is taken after rounding, so a time that rounds up to midnight gives 0 and not
  // 1440. A negative date-time counts its fraction forward from midnight: -1.25 is 06:00, or 360.
  const int64_t msDuJour = MillisecondesDe(ADateTime) % MillisecondesParJour;
  return static_cast<int32_t>(msDuJour / 60000);
}

// Any negative number raises the error, since the quotient or the remainder is then negative.
TDateTime TCustomTime::MinutesEnDateTime(int32_t AMinutes) { return EncoderHeures(AMinutes / 60, AMinutes % 60); }

bool TCustomTime::EmptyTime(std::string& Chaine) {
  const std::u32string c = CaracteresDe(Chaine);
  // The third character, the separator, is not examined. Positions count characters of the
  // converted text, not bytes.
  if (c.size() != 5 || c[0] != U' ' || c[1] != U' ' || c[3] != U' ' || c[4] != U' ') return false;
  Chaine.clear();
  return true;
}

bool TCustomTime::ValideTime(std::string& AChaine, const std::string& AAbreviationHeure) {
  // All changes are made on this copy and stored at the end, which is what leaves the text
  // unchanged on a refusal.
  std::u32string c = CaracteresDe(AChaine);
  const std::u32string abreviation = CaracteresDe(AAbreviationHeure);
  if (c.size() != 5 || abreviation.empty() || !TMethodesChaine::CaracteresIdentiques(c[2], abreviation[0]))
    return false;
  // Must come before the blanks are filled, or an empty entry would be accepted as " 0h00".
  if (c[0] == U' ' && c[1] == U' ' && c[3] == U' ' && c[4] == U' ') return false;
  const auto chiffre = [](char32_t x, char32_t max) { return x >= U'0' && x <= max; };
  // Must come before the zeros are filled in: "8 h3 " becomes " 8h30", whereas filling first would
  // turn "8 " into "80".
  if (chiffre(c[0], U'9') && c[1] == U' ') {
    c[1] = c[0];
    c[0] = U' ';
  }
  for (int k : {1, 3, 4})
    if (c[k] == U' ') c[k] = U'0';
  if (c[0] != U' ' && !chiffre(c[0], U'2')) return false;
  // The limit of the second digit depends on the first: after a 2 it is 3, which refuses 24 to 29.
  if (!chiffre(c[1], c[0] == U'2' ? U'3' : U'9') || !chiffre(c[3], U'5') || !chiffre(c[4], U'9')) return false;
  AChaine = TexteDe(c);
  return true;
}

// Digits are consumed from the lowest while the mask is walked backwards. With "[0:]00", 123 gives
// "1:23"; 7 gives "07", because no digit is left at "]" and the bracketed part is skipped.
std::string TCustomTime::FormaterNombreMasque(uint64_t ANombre, const std::string& AMasque) {
  std::string chiffres;  // lowest digit first
  for (uint64_t n = ANombre; n > 0; n /= 10) chiffres += static_cast<char>('0' + n % 10);
  size_t suivant = 0;
  const auto reste = [&] { return suivant < chiffres.size(); };
  const size_t premiereEtoile = AMasque.find('*');
  // The fill character stays in the mask and is also copied in its own place: 5 through "-**0"
  // gives "---5".
  const char remplissage =
      premiereEtoile != std::string::npos && premiereEtoile > 0 ? AMasque[premiereEtoile - 1] : ' ';
  std::string sortie;  // built from the end, reversed at the close
  for (size_t k = AMasque.size(); k-- > 0;) {
    const char m = AMasque[k];
    switch (m) {
      case '0': sortie += reste() ? chiffres[suivant++] : '0'; break;
      case '#': sortie += reste() ? chiffres[suivant++] : ' '; break;
      case '*': sortie += reste() ? chiffres[suivant++] : remplissage; break;
      case '[': break;
      case ']':
        if (!reste()) {
          // The depth count finds the matching "[" across nested parts; without one, the skip
          // stops at the start of the mask.
          int profondeur = 1;
          while (k > 0 && profondeur > 0) {
            --k;
            if (AMasque[k] == ']') ++profondeur;
            if (AMasque[k] == '[') --profondeur;
          }
        }
        break;
      default: sortie += m;
    }
  }
  while (reste()) sortie += chiffres[suivant++];
  // Copied mask text was appended byte by byte from its end, so this reversal restores its order,
  // multi-byte characters included.
  return std::string(sortie.rbegin(), sortie.rend());
}

std::string TCustomTime::FormaterHeure(int64_t ASecondes, TypeFormatHeure AFormat, const std::string& ASeparateur,
                                       const std::string& AStrFormatH, const std::string& AStrFormatM,
                                       const std::string& AStrFormatS) {
  // Negating in unsigned arithmetic is defined even for the lowest 64-bit value, which has no
  // positive signed counterpart.
  const uint64_t s = ASecondes < 0 ? 0 - static_cast<uint64_t>(ASecondes) : static_cast<uint64_t>(ASecondes);
  // Each conditional yields a temporary string, and binding it to the reference keeps it alive
  // until the method returns.
  const std::string& masqueH = AStrFormatH.empty() ? std::string("0") : AStrFormatH;
  const std::string& masqueM = AStrFormatM.empty() ? std::string("00") : AStrFormatM;
  const std::string& masqueS = AStrFormatS.empty() ? std::string("00") : AStrFormatS;
  const uint64_t heures = s / 3600, minutes = s % 3600 / 60, secondes = s % 60;
  std::string texte = FormaterNombreMasque(heures, masqueH);
  switch (AFormat) {
    case FH_HeuresMinutesSecondes:
      texte +=
          ASeparateur + FormaterNombreMasque(minutes, masqueM) + ASeparateur + FormaterNombreMasque(secondes, masqueS);
      break;
    case FH_HeuresMinutes: texte += ASeparateur + FormaterNombreMasque(minutes, masqueM); break;
    case FH_CentiemesHeures:
      // Truncated, not rounded: 59 minutes 59 seconds give 99, never 100. One minute gives 1 here
      // but 2 in TempsEnChaine, which rounds.
      texte += (ASeparateur.empty() ? std::string(",") : ASeparateur) +
               FormaterNombreMasque((minutes * 60 + secondes) * 100 / 3600, masqueM);
      break;
  }
  return ASecondes < 0 ? "-" + texte : texte;
}

std::string TCustomTime::TempsEnChaine(int64_t ASecondes, const std::string& ARemplissage, bool AEnCentiemes,
                                       bool AGrouperMilliers) {
  // Only an exact zero is replaced: 59 seconds give "0mn" and -30 seconds "-0mn".
  if (ASecondes == 0 && !ARemplissage.empty()) return ARemplissage;
  const uint64_t s = ASecondes < 0 ? 0 - static_cast<uint64_t>(ASecondes) : static_cast<uint64_t>(ASecondes);
  const uint64_t minutes = s / 60;
  const auto heures = [&](uint64_t h) {
    const std::string chiffres = std::to_string(h);
    return AGrouperMilliers ? GrouperMilliers(chiffres) : chiffres;
  };
  std::string texte;
  if (AEnCentiemes) {
    // The seconds are already dropped, and the rounding is that of MinuteToCentihour, without its
    // 32-bit cap.
    const uint64_t centiemes = minutes / 60 * 100 + (minutes % 60 * 100 + 30) / 60;
    texte = heures(centiemes / 100) + SeparateurCentiemes() + DeuxChiffres(static_cast<int64_t>(centiemes % 100));
  } else if (minutes < 60) {
    texte = std::to_string(minutes) + "mn";
  } else {
    texte = heures(minutes / 60) + SeparateurHeure() + DeuxChiffres(static_cast<int64_t>(minutes % 60));
  }
  return ASecondes < 0 ? "-" + texte : texte;
}

std::string TCustomTime::DureePlaceEnChaine(int32_t ANombrePlaces, int32_t AMinutesParPlace,
                                            const std::string& ARemplissage, bool AEnCentiemes, bool AGrouperMilliers) {
  // The first factor is widened so that the products are computed in 64 bits: 100000 places of
  // 1440 minutes make 8640000000 seconds.
  return TempsEnChaine(int64_t{ANombrePlaces} * AMinutesParPlace * 60, ARemplissage, AEnCentiemes, AGrouperMilliers);
}

}  // namespace nv
