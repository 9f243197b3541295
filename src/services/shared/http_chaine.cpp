/*
 * Converts between the text fields of a message and typed values: numbers, booleans, dates, sets,
 * week domains, colours, alignments and font styles. The decoding methods each take one field off
 * the front of the caller's string, so they must be called in the order of the fields, and a field
 * that fails to convert is consumed all the same. They report failure by their result, whereas the
 * plain string conversions fall back to zero, an empty set or a default, except the colour one,
 * which throws on a character that is not hexadecimal. Decimal and date separators come from the
 * caller's `TSeparateursLocaux`, and no state is kept between calls.
 */
#include "services/shared/http_chaine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/formatter.h"

namespace nv {

namespace {

bool EstChiffre(char c) { return c >= '0' && c <= '9'; }

char Majuscule(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool EgalSansCasse(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Majuscule(a[i]) != Majuscule(b[i])) return false;
  return true;
}

// A decimal integer: optional leading blanks, an optional sign, then digits only, within 64 bits.
bool LireEntier64(std::string_view AChaine, int64_t& AValeur) {
  size_t i = 0;
  while (i < AChaine.size() && AChaine[i] == ' ') ++i;
  bool negatif = false;
  if (i < AChaine.size() && (AChaine[i] == '+' || AChaine[i] == '-')) negatif = AChaine[i++] == '-';
  // An empty text or a lone sign is refused here; the digit loop would otherwise accept it as 0.
  if (i == AChaine.size()) return false;
  uint64_t v = 0;
  // The negative side reaches one further than the positive one, so the smallest 64-bit value can
  // be read.
  const uint64_t limite = negatif ? uint64_t{1} << 63 : (uint64_t{1} << 63) - 1;
  for (; i < AChaine.size(); ++i) {
    if (!EstChiffre(AChaine[i])) return false;
    const uint64_t chiffre = static_cast<uint64_t>(AChaine[i] - '0');
    // Tests before multiplying that v * 10 + digit stays within the limit, so the accumulation
    // never wraps. With the positive limit 9223372036854775807, the prefix 922337203685477580
    // accepts a final 7 and refuses an 8.
    if (v > (limite - chiffre) / 10) return false;
    v = v * 10 + chiffre;
  }
  // The negation is done on the unsigned value, because the magnitude 2^63 has no positive signed
  // counterpart.
  AValeur = negatif ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
  return true;
}

bool LireEntier32(std::string_view AChaine, int32_t& AValeur) {
  int64_t v;
  // `v` is set only when the 64-bit reading succeeds, so the range tests must stay after it in the
  // condition.
  if (!LireEntier64(AChaine, v) || v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    return false;
  AValeur = static_cast<int32_t>(v);
  return true;
}

std::string Remplacer(std::string_view AChaine, char a, char b, char AParCeci) {
  std::string t(AChaine);
  for (char& c : t)
    if (c == a || c == b) c = AParCeci;
  return t;
}

// The time of day as a fraction, added away from the epoch as the dates before it count.
TDateTime AvecHeure(TDateTime AJour, uint32_t AHeure, uint32_t AMinute, uint32_t ASeconde) {
  // Six o'clock is the fraction 0.25: day 2 becomes 2.25 and day -1 becomes -1.25.
  const double fraction = (AHeure * 3600.0 + AMinute * 60.0 + ASeconde) / 86400.0;
  return AJour < 0 ? AJour - fraction : AJour + fraction;
}

}  // namespace

// Returns the text before the first separator and leaves what follows it: "12;5" with ";" gives
// "12" and leaves "5". Without a separator in the text, or with an empty one, the whole text is
// the field and nothing is left. Two separators in a row give an empty field.
std::string _THttpChaine::DecodageInformation(std::string& ATexteADecoder, std::string_view ASeparateur) {
  const size_t position = ASeparateur.empty() ? std::string::npos : ATexteADecoder.find(ASeparateur);
  if (position == std::string::npos) {
    std::string champ = std::move(ATexteADecoder);
    // A moved-from string has no specified content, so it is cleared explicitly for the next call
    // to find it empty.
    ATexteADecoder.clear();
    return champ;
  }
  std::string champ = ATexteADecoder.substr(0, position);
  ATexteADecoder.erase(0, position + ASeparateur.size());
  return champ;
}

bool _THttpChaine::DecoderString(std::string& ATexteADecoder, std::string_view ASeparateur, std::string& AString) {
  AString = DecodageInformation(ATexteADecoder, ASeparateur);
  return true;
}

bool _THttpChaine::DecoderInteger(std::string& ATexteADecoder, std::string_view ASeparateur, int32_t& AInteger) {
  return LireEntier32(DecodageInformation(ATexteADecoder, ASeparateur), AInteger);
}

bool _THttpChaine::DecoderCardinal(std::string& ATexteADecoder, std::string_view ASeparateur, uint32_t& ACardinal) {
  int32_t v;
  // Reading goes through the signed 32-bit form, so values above 2147483647 are refused as well as
  // negative ones. The output is written only on success.
  if (!DecoderInteger(ATexteADecoder, ASeparateur, v) || v < 0) return false;
  ACardinal = static_cast<uint32_t>(v);
  return true;
}

bool _THttpChaine::DecoderCardinalAvecDefaut(std::string& ATexteADecoder, std::string_view ASeparateur,
                                             uint32_t& ACardinal, std::string_view ATexte, uint32_t ADefaut) {
  const std::string champ = DecodageInformation(ATexteADecoder, ASeparateur);
  // The field is compared whole and with its case against the agreed text before any attempt to
  // read it as a number.
  if (champ == ATexte) {
    ACardinal = ADefaut;
    return true;
  }
  int32_t v;
  if (!LireEntier32(champ, v) || v < 0) return false;
  ACardinal = static_cast<uint32_t>(v);
  return true;
}

bool _THttpChaine::DecoderNumeroConnexion(std::string& ATexteADecoder, std::string_view ASeparateur,
                                          uint32_t& ACardinal) {
  // Only a wholly empty remaining text means 0. An empty field followed by a separator goes on to
  // `DecoderCardinal`, which refuses it.
  if (ATexteADecoder.empty()) {
    ACardinal = 0;
    return true;
  }
  return DecoderCardinal(ATexteADecoder, ASeparateur, ACardinal);
}

bool _THttpChaine::DecoderBoolean(std::string& ATexteADecoder, std::string_view ASeparateur, bool& ABoolean) {
  // The field is not trimmed, so " 1" is refused; on a refusal the output keeps its former value.
  const std::string champ = DecodageInformation(ATexteADecoder, ASeparateur);
  if (champ == "1" || EgalSansCasse(champ, "true")) {
    ABoolean = true;
    return true;
  }
  if (champ == "0" || EgalSansCasse(champ, "false")) {
    ABoolean = false;
    return true;
  }
  return false;
}

bool _THttpChaine::DecoderDate(std::string& ATexteADecoder, std::string_view ASeparateur, TDateTime& ADate,
                               const TSeparateursLocaux& ASeparateurs) {
  // The result is true even for an unreadable date, which comes out as 0, so a caller must test
  // the value itself.
  ADate = StringToTDateTime(DecodageInformation(ATexteADecoder, ASeparateur), true, ASeparateurs);
  return true;
}

double _THttpChaine::ExtraireNombre(std::string_view AChaine, uint32_t ADeb, const TSeparateursLocaux& ASeparateurs) {
  std::string nombre;
  bool avecSeparateur = false;
  // `ADeb` counts from 1, with 0 treated as 1. Reading stops at the first character that is
  // neither a digit nor the first decimal mark: "12.5.3" gives 12.5, and a sign at the start
  // position gives 0.
  for (size_t i = ADeb == 0 ? 0 : ADeb - 1; i < AChaine.size(); ++i) {
    const char c = AChaine[i];
    if (EstChiffre(c)) {
      nombre += c;
    } else if ((c == '.' || c == ',') && !avecSeparateur) {
      avecSeparateur = true;
      nombre += c;
    } else {
      break;
    }
  }
  // Either mark was accepted above, so it is changed to the local separator, the only one
  // `StringToDouble` recognises.
  return StringToDouble(FormaterNombre(nombre, ASeparateurs), ASeparateurs);
}

bool _THttpChaine::StringToBoolean(std::string_view AValeur) {
  return AValeur == "1" || EgalSansCasse(AValeur, "TRUE");
}

std::string _THttpChaine::BooleanToString(bool AValeur) { return AValeur ? "true" : "false"; }

std::string _THttpChaine::TypeEnsembleToString(const TypeEnsembleHttp& AEnsemble, uint32_t ATaille) {
  std::string t(ATaille, '0');
  // Element k is the character at index k - 1: the set {1, 3} over a size of 5 gives "10100".
  // Positions past `ElementMaxEnsembleHttp` stay '0'.
  for (uint32_t k = 1; k <= ATaille && k <= ElementMaxEnsembleHttp; ++k)
    if (AEnsemble.Contient(static_cast<uint8_t>(k))) t[k - 1] = '1';
  return t;
}

TypeEnsembleHttp _THttpChaine::StringToTypeEnsemble(std::string_view AChaine, uint32_t ATaille) {
  TypeEnsembleHttp e;
  // The shorter of the text and the stated size bounds the reading; missing characters count as
  // absent elements.
  const size_t n = std::min<size_t>(AChaine.size(), ATaille);
  for (size_t k = 0; k < n && k + 1 <= ElementMaxEnsembleHttp; ++k)
    if (AChaine[k] == '1') e.Inclure(static_cast<uint8_t>(k + 1));
  return e;
}

std::string _THttpChaine::TypeDomaineToStringCourte(const TypeDomaine& ADomaine) { return ADomaine.ToString(); }

TypeDomaine _THttpChaine::StringCourteToTypeDomaine(std::string_view AValeur) {
  TypeDomaine d;
  try {
    // The domain is reset on a failed reading and on an exception alike, so nothing partly read is
    // returned.
    if (!TypeDomaine::TryFromString(AValeur, d)) d = TypeDomaine::DomaineVide();
  } catch (const std::exception&) {
    d = TypeDomaine::DomaineVide();
  }
  return d;
}

std::string _THttpChaine::TypeDomaineToString(const TypeDomaine& ADomaine) {
  return TMethodesDomaine::ToStringWithoutBracket(ADomaine);
}

TypeDomaine _THttpChaine::StringToTypeDomaine(std::string_view AValeur) {
  TypeDomaine d;
  // Week w is read from the character at index w - 1, so "0110" gives weeks 2 and 3. Characters
  // past `SemaineMax` are ignored.
  for (int w = 1; w <= TypeDomaine::SemaineMax && static_cast<size_t>(w) <= AValeur.size(); ++w)
    if (AValeur[static_cast<size_t>(w - 1)] == '1') d.Inclure(w);
  return d;
}

TColor _THttpChaine::StringToTColor(std::string_view ACouleur) {
  std::string t(ACouleur);
  if (const size_t diese = t.find('#'); diese != std::string::npos) t.erase(diese, 1);
  auto paire = [&t](size_t ADebut) { return ADebut < t.size() ? t.substr(ADebut, 2) : std::string(); };
  // The text is in red, green, blue order and the colour holds blue in the higher byte, so the
  // pairs are taken backwards: "#FF8000" becomes "000080FF". A missing pair is left empty rather
  // than read out of range, so an empty text gives 0.
  const std::string hexa = "00" + paire(4) + paire(2) + paire(0);
  uint32_t v = 0;
  for (char c : hexa) {
    int chiffre;
    if (EstChiffre(c))
      chiffre = c - '0';
    else if (Majuscule(c) >= 'A' && Majuscule(c) <= 'F')
      chiffre = Majuscule(c) - 'A' + 10;
    else
      throw EConvertError(FormaterMessage(MsgCouleurIncorrecte, {ACouleur}));
    v = v << 4 | static_cast<uint32_t>(chiffre);
  }
  return static_cast<TColor>(v);
}

std::string _THttpChaine::TColorToString(TColor ACouleur) {
  char hexa[16];
  // Padding to six digits guarantees that the three pairs below exist. The value 0x0080FF prints
  // as "0080FF" and comes out as "#FF8000".
  std::snprintf(hexa, sizeof hexa, "%06X", static_cast<uint32_t>(ACouleur));
  const std::string t(hexa);
  return "#" + t.substr(4, 2) + t.substr(2, 2) + t.substr(0, 2);
}

uint32_t _THttpChaine::StringToCardinal(std::string_view AValeur) {
  int64_t v;
  // Keeps the low 32 bits of the 64-bit reading, so "-1" gives 4294967295, and the whole unsigned
  // range is accepted, unlike in `DecoderCardinal`.
  return LireEntier64(AValeur, v) ? static_cast<uint32_t>(static_cast<uint64_t>(v)) : 0;
}

std::string _THttpChaine::CardinalToString(uint32_t AValeur, uint32_t ATaille) {
  std::string t = std::to_string(AValeur);
  // The size is a minimum: a longer number is never cut, so the year 2024 asked on 2 digits stays
  // "2024".
  if (t.size() < ATaille) t.insert(0, ATaille - t.size(), '0');
  return t;
}

std::string _THttpChaine::TDateTimeToString(TDateTime ADate, bool AAvecHeure) {
  int annee, mois, jour, heure, minute, seconde, milliseconde;
  // The qualification is needed because the member `DecoderDate` hides the free function of that
  // name.
  nv::DecoderDate(ADate, annee, mois, jour);
  DecoderHeure(ADate, heure, minute, seconde, milliseconde);
  std::string t = CardinalToString(static_cast<uint32_t>(jour), 2) + "/" +
                  CardinalToString(static_cast<uint32_t>(mois), 2) + "/" +
                  CardinalToString(static_cast<uint32_t>(annee), 2);
  // Midnight is written without its time, even when the time is asked for; `StringToTDateTime`
  // reads a missing time as 00:00:00, so the two agree.
  if (AAvecHeure && heure + minute + seconde != 0)
    t += " " + CardinalToString(static_cast<uint32_t>(heure), 2) + ":" +
         CardinalToString(static_cast<uint32_t>(minute), 2) + ":" + CardinalToString(static_cast<uint32_t>(seconde), 2);
  return t;
}

TDateTime _THttpChaine::StringToTDateTime(std::string_view ADate, bool AAvecHeure,
                                          const TSeparateursLocaux& ASeparateurs) {
  std::string texte(ADate);
  std::string partieDate = DecodageInformation(texte, " ");
  std::string partieHeure = DecodageInformation(texte, " ");
  // Points and slashes both become the local date separator before the split, so either is
  // accepted whatever the settings.
  partieDate = Remplacer(partieDate, '.', '/', ASeparateurs.DateSeparator);
  const std::string separateurDate(1, ASeparateurs.DateSeparator);
  uint32_t jour, mois, annee, heure = 0, minute = 0, seconde = 0;
  if (!DecoderCardinal(partieDate, separateurDate, jour) || !DecoderCardinal(partieDate, separateurDate, mois) ||
      !DecoderCardinal(partieDate, separateurDate, annee))
    return 0;
  if (AAvecHeure) {
    for (uint32_t* v : {&heure, &minute, &seconde}) {
      // Missing trailing parts keep their 0: "8" is 08:00:00 and "8:30" is 08:30:00. A part that
      // is present but unreadable makes the whole result 0.
      if (partieHeure.empty()) break;
      if (!DecoderCardinal(partieHeure, ":", *v)) return 0;
    }
  }
  // The upper bounds are tested before the casts to int. A day absent from its month, such as
  // 30/02, passes here and is left to `TryEncoderDate`.
  if (heure > 23 || minute > 59 || seconde > 59 || annee > 9999 || mois > 12 || jour > 31) return 0;
  TDateTime d;
  if (!TryEncoderDate(static_cast<int>(annee), static_cast<int>(mois), static_cast<int>(jour), d)) return 0;
  return AvecHeure(d, heure, minute, seconde);
}

TAlignment _THttpChaine::StringToTAlignment(std::string_view AValeur) {
  if (AValeur == "taCenter") return TAlignment::taCenter;
  if (AValeur == "taRightJustify") return TAlignment::taRightJustify;
  // An unknown or empty name gives left alignment.
  return TAlignment::taLeftJustify;
}

std::string _THttpChaine::TAlignmentToString(TAlignment AValeur) {
  switch (AValeur) {
    case TAlignment::taCenter: return "taCenter";
    case TAlignment::taRightJustify: return "taRightJustify";
    case TAlignment::taLeftJustify: break;
  }
  return "taLeftJustify";
}

namespace {
struct TNomStyle {
  TFontStyle Style;
  const char* Nom;
};
// Both directions use this one table, so a style added here is read and written alike.
constexpr TNomStyle NomsStyles[] = {{TFontStyle::fsBold, "fsBold"},
                                    {TFontStyle::fsItalic, "fsItalic"},
                                    {TFontStyle::fsUnderline, "fsUnderline"},
                                    {TFontStyle::fsStrikeOut, "fsStrikeOut"}};
}  // namespace

TFontStyles _THttpChaine::StringToTFontStyles(std::string_view AValeur) {
  TFontStyles styles;
  for (const TNomStyle& s : NomsStyles)
    if (AValeur.find(s.Nom) != std::string_view::npos) styles.Inclure(s.Style);
  return styles;
}

std::string _THttpChaine::TFontStylesToString(const TFontStyles& AValeur) {
  std::string t;
  for (const TNomStyle& s : NomsStyles)
    if (AValeur.Contient(s.Style)) t += s.Nom;
  return t;
}

std::string _THttpChaine::TypeChampsDeBitsToString(const TypeChampsDeBits& AValeur) {
  std::string t;
  t.reserve(AValeur.size());
  for (bool b : AValeur) t += b ? '1' : '0';
  return t;
}

double _THttpChaine::StringToDouble(std::string_view AValeur, const TSeparateursLocaux& ASeparateurs) {
  // [blanks] [sign] digits [separator digits] [E [sign] digits] [blanks], with at least one digit
  // before the exponent; the separator is the only decimal mark accepted.
  size_t debut = 0, fin = AValeur.size();
  while (debut < fin && AValeur[debut] == ' ') ++debut;
  while (fin > debut && AValeur[fin - 1] == ' ') --fin;
  // The number is rebuilt in the form `std::from_chars` expects, with a point as decimal mark and
  // no leading plus. With a comma as separator, "+1,5E3" becomes "1.5e3" and gives 1500.
  std::string texte;
  size_t i = debut;
  if (i < fin && (AValeur[i] == '+' || AValeur[i] == '-')) {
    if (AValeur[i] == '-') texte += '-';
    ++i;
  }
  bool chiffres = false;
  for (; i < fin && EstChiffre(AValeur[i]); ++i, chiffres = true) texte += AValeur[i];
  if (i < fin && AValeur[i] == ASeparateurs.DecimalSeparator) {
    texte += '.';
    for (++i; i < fin && EstChiffre(AValeur[i]); ++i, chiffres = true) texte += AValeur[i];
  }
  // A lone sign or separator has no digit and gives 0, while ".5" and "5." style forms pass with
  // the local separator.
  if (!chiffres) return 0;
  if (i < fin && (AValeur[i] == 'e' || AValeur[i] == 'E')) {
    texte += 'e';
    ++i;
    if (i < fin && (AValeur[i] == '+' || AValeur[i] == '-')) texte += AValeur[i++];
    bool exposant = false;
    for (; i < fin && EstChiffre(AValeur[i]); ++i, exposant = true) texte += AValeur[i];
    if (!exposant) return 0;
  }
  // Anything left after the number voids it: "12abc" gives 0, not 12.
  if (i != fin) return 0;
  double v = 0;
  const auto [fin_lue, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), v);
  // A value outside the range of a double is also turned into 0, so a caller cannot tell a failure
  // from a real zero.
  if (erreur != std::errc() || fin_lue != texte.data() + texte.size() || !std::isfinite(v)) return 0;
  return v;
}

std::string _THttpChaine::DoubleToString(double AValeur, const TSeparateursLocaux& ASeparateurs) {
  if (std::isnan(AValeur)) return "NAN";
  if (std::isinf(AValeur)) return AValeur < 0 ? "-INF" : "INF";
  // Negative zero compares equal to 0 and so loses its sign here.
  if (AValeur == 0) return "0";
  // 15 significant digits: "d.dddddddddddddde[+-]x".
  char tampon[40];
  std::snprintf(tampon, sizeof tampon, "%.14e", AValeur);
  std::string_view s(tampon);
  std::string signe;
  if (s.front() == '-') {
    signe = "-";
    s.remove_prefix(1);
  }
  const size_t e = s.find('e');
  // Takes the digits without the decimal mark, whose position the exponent gives. 1234.5 prints as
  // "1.23450000000000e+03" and leaves, once the trailing zeros are gone, "12345" with exponent 3.
  std::string chiffres = std::string(1, s[0]) + std::string(s.substr(2, e - 2));
  int exposant = 0;
  // `std::from_chars` does not accept a plus sign, so it is skipped, while a minus is left for it
  // to read.
  std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exposant);
  while (chiffres.size() > 1 && chiffres.back() == '0') chiffres.pop_back();
  const char sep = ASeparateurs.DecimalSeparator;
  std::string t;
  // Scientific form is used from 1E15 upwards and below 0.00001: that last value is still written
  // in full, while 0.000001 becomes "1E-6".
  if (exposant >= 15 || exposant < -5) {
    t = chiffres.substr(0, 1);
    if (chiffres.size() > 1) t += sep + chiffres.substr(1);
    t += "E" + std::to_string(exposant);
  } else if (exposant >= 0) {
    const size_t entiers = static_cast<size_t>(exposant) + 1;
    // With digits "12" and exponent 3, two zeros are appended to give "1200"; with "12345" the
    // separator falls after the fourth digit.
    if (chiffres.size() <= entiers) {
      t = chiffres + std::string(entiers - chiffres.size(), '0');
    } else {
      t = chiffres.substr(0, entiers) + sep + chiffres.substr(entiers);
    }
  } else {
    // The zeros after the mark number one less than the size of the exponent: 0.00012 has exponent
    // -4, hence three zeros before "12".
    t = std::string("0") + sep + std::string(static_cast<size_t>(-exposant - 1), '0') + chiffres;
  }
  return signe + t;
}

std::string _THttpChaine::FormaterNombre(std::string_view AChaine, const TSeparateursLocaux& ASeparateurs) {
  return Remplacer(AChaine, '.', ',', ASeparateurs.DecimalSeparator);
}

std::string _THttpChaine::FormaterDate(std::string_view AChaine, const TSeparateursLocaux& ASeparateurs) {
  return Remplacer(AChaine, '.', '/', ASeparateurs.DateSeparator);
}

}  // namespace nv
