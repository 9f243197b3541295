// The web texts, each function as a table of cases, both directions where there are two: fields taken
// off a text (a separator of two characters, a partial match, an empty separator), numbers refused
// and left unchanged, sets and week domains cut or padded, colours red in the low byte, dates with and
// without time (midnight, invalid days), reals in the French form and in another locale's.
#include "services/shared/http_chaine.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace nv::test {
namespace NV_FICHIER {

using H = _THttpChaine;

// The separator is searched from the left. What precedes it goes to champ, what follows stays in
// texte. "a;;;b" with ";;" matches at the second character, so the field is "a" and ";b" remains.
// When the separator is not found, as with "ab;cd" or a separator longer than the text, the whole
// text is the field and nothing remains. An empty separator counts as not found, and the result is
// still true for an empty text.
TEST(HttpChaine, DecodageInformationCoupeAuPremierSeparateur) {
  struct Cas {
    const char* Texte;
    const char* Separateur;
    const char* Champ;
    const char* Reste;
  };
  const Cas cas[] = {
      {"ab;;cd", ";;", "ab", "cd"}, {"ab;cd", ";;", "ab;cd", ""},
      {"a;x;;b", ";;", "a;x", "b"}, {"a;;;b", ";;", "a", ";b"},
      {"a;b", "", "a;b", ""},       {";x", ";", "", "x"},
      {"a;;", ";", "a", ";"},       {"", ";", "", ""},
      {"é|è", "|", "é", "è"},       {"ab;", ";", "ab", ""},
      {"a;b;c", ";", "a", "b;c"},   {"xx", "xxx", "xx", ""},
  };
  for (const Cas& c : cas) {
    // champ starts filled so that rows expecting an empty field, such as ";x", prove the decoder
    // assigns it rather than leaving it alone.
    std::string texte = c.Texte, champ = "inchangé";
    EXPECT_TRUE(H::DecoderString(texte, c.Separateur, champ));
    EXPECT_EQ(champ, c.Champ) << c.Texte << " / " << c.Separateur;
    EXPECT_EQ(texte, c.Reste) << c.Texte << " / " << c.Separateur;
  }
}

// The four decoders differ in their value types and extra arguments, so each is wrapped in a
// lambda of one common signature. A refused field must still be taken off the text: a caller that
// goes on reading after a false finds the next field, not the bad one again.
TEST(HttpChaine, DecodeursDeNombresConsommentLeChampMemeRefuse) {
  using FDecodeur = std::function<bool(std::string&, int64_t&)>;
  // The value travels as int64_t because no 32-bit type holds both -2147483648 and the whole
  // unsigned range. It is copied in before the call and back after it, so the starting 99
  // reappears when the decoder refuses to write.
  auto entier = [](std::string& t, int64_t& v) {
    int32_t i = static_cast<int32_t>(v);
    const bool r = H::DecoderInteger(t, "|", i);
    v = i;
    return r;
  };
  auto cardinal = [](std::string& t, int64_t& v) {
    uint32_t c = static_cast<uint32_t>(v);
    const bool r = H::DecoderCardinal(t, "|", c);
    v = c;
    return r;
  };
  // "*" is the mark that stands for the default and 5 is that default. The mark must be the entire
  // field: "*" gives 5, "**" is refused, and an ordinary number such as "8" is still read as
  // itself.
  auto avecDefaut = [](std::string& t, int64_t& v) {
    uint32_t c = static_cast<uint32_t>(v);
    const bool r = H::DecoderCardinalAvecDefaut(t, "|", c, "*", 5);
    v = c;
    return r;
  };
  // Unlike the plain integer decoder, this one accepts an empty field and gives 0. Letters are
  // refused as usual.
  auto connexion = [](std::string& t, int64_t& v) {
    uint32_t c = static_cast<uint32_t>(v);
    const bool r = H::DecoderNumeroConnexion(t, "|", c);
    v = c;
    return r;
  };
  struct Cas {
    const char* Nom;
    FDecodeur Decodeur;
    const char* Texte;
    bool Resultat;
    int64_t Valeur;  // 99 = left unchanged
    const char* Reste;
  };
  // The limits are those of 32 bits: "-2147483648" is the lowest value accepted, while
  // "2147483648" is one above the highest and is refused without wrapping. A blank after the
  // digits is enough for a refusal, and a cardinal takes no minus sign.
  const Cas cas[] = {
      {"entier négatif", entier, "-3|x", true, -3, "x"},
      {"entier lettres", entier, "abc|y", false, 99, "y"},
      {"entier vide", entier, "|y", false, 99, "y"},
      {"entier trop grand", entier, "2147483648", false, 99, ""},
      {"entier mini", entier, "-2147483648", true, -2147483648LL, ""},
      {"entier blanc après", entier, "12 |", false, 99, ""},
      {"cardinal négatif", cardinal, "-3|x", false, 99, "x"},
      {"cardinal", cardinal, "12|x", true, 12, "x"},
      {"défaut", avecDefaut, "*|7", true, 5, "7"},
      {"défaut nombre", avecDefaut, "8|7", true, 8, "7"},
      {"défaut autre texte", avecDefaut, "**|7", false, 99, "7"},
      {"connexion vide", connexion, "", true, 0, ""},
      {"connexion", connexion, "4|z", true, 4, "z"},
      {"connexion lettres", connexion, "z", false, 99, ""},
  };
  for (const Cas& c : cas) {
    // A fresh copy per row is needed since decoding shortens the text in place.
    std::string texte = c.Texte;
    int64_t valeur = 99;
    EXPECT_EQ(c.Decodeur(texte, valeur), c.Resultat) << c.Nom;
    EXPECT_EQ(valeur, c.Valeur) << c.Nom;
    EXPECT_EQ(texte, c.Reste) << c.Nom;
  }
}

TEST(HttpChaine, BooleensEnTexteEtRetour) {
  struct Cas {
    const char* Champ;
    bool Resultat;
    bool Valeur;  // starts as the opposite of what a refusal must keep
  };
  // Case does not matter for the two words, and "1" and "0" are their equivalents. valeur enters
  // as true, so the refused rows ("yes", "", "2") expect true, and "0" and "False" are the rows
  // that must change it.
  const Cas cas[] = {{"TRUE", true, true},   {"1", true, true},    {"tRuE", true, true}, {"0", true, false},
                     {"False", true, false}, {"yes", false, true}, {"", false, true},    {"2", false, true}};
  for (const Cas& c : cas) {
    std::string texte = std::string(c.Champ) + ";suite";
    bool valeur = true;
    EXPECT_EQ(H::DecoderBoolean(texte, ";", valeur), c.Resultat) << c.Champ;
    EXPECT_EQ(valeur, c.Valeur) << c.Champ;
    EXPECT_EQ(texte, "suite");
  }
  EXPECT_TRUE(H::StringToBoolean("1"));
  EXPECT_TRUE(H::StringToBoolean("true"));
  // This form has no separate success result: false means either a text read as false or one that
  // was not recognised, such as "vrai".
  EXPECT_FALSE(H::StringToBoolean("0"));
  EXPECT_FALSE(H::StringToBoolean("vrai"));
  EXPECT_EQ(H::BooleanToString(true), "true");
  EXPECT_EQ(H::BooleanToString(false), "false");
}

// Debut counts characters from 1, and 0 acts like 1. From position 3 of "ab12,5cm" the digits and
// one separator are collected up to "c", giving 12.5. A second separator ends the number, so
// "1.2.3" gives 1.2 and "1,2,3" from position 3 gives 2.3. A start past the end, or on a character
// that cannot begin a number, gives 0; the minus sign is one of these.
TEST(HttpChaine, ExtraireNombreSArreteAuSecondSeparateur) {
  struct Cas {
    const char* Texte;
    uint32_t Debut;
    double Nombre;
  };
  const Cas cas[] = {{"ab12,5cm", 3, 12.5}, {"1.2.3", 1, 1.2}, {"abc", 1, 0}, {"12", 0, 12},
                     {"12", 10, 0},         {".5", 1, 0.5},    {"7,", 1, 7},  {",", 1, 0},
                     {"x-4", 2, 0},         {"1,2,3", 3, 2.3}, {"", 1, 0},    {"00012", 1, 12}};
  // No locale is passed here, so the default one applies; "." and "," in the rows are both read as
  // the decimal separator under it.
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(H::ExtraireNombre(c.Texte, c.Debut), c.Nombre) << c.Texte;
  // Another locale's separator: the collected "." and "," both become it.
  EXPECT_DOUBLE_EQ(H::ExtraireNombre("ab12,5cm", 3, {'.', '/'}), 12.5);
}

// Character number k of the text, counted from 1, is "1" when the set holds k. The size argument
// gives the length of the text written, or how many characters are read at most.
TEST(HttpChaine, EnsemblesDeAun87) {
  TypeEnsembleHttp e;
  // 0 is put in on purpose: it belongs to the set but has no place in the text, so it is lost on
  // writing. 87 is the last element that has one.
  for (uint8_t k : {0, 1, 3, 87}) e.Inclure(k);
  const std::string t = H::TypeEnsembleToString(e, 90);
  ASSERT_EQ(t.size(), 90u);
  EXPECT_EQ(t.substr(0, 4), "1010");  // 0 has no character
  EXPECT_EQ(t[86], '1');
  EXPECT_EQ(t.substr(87), "000");  // past 87: always "0"
  // A size smaller than the set's contents cuts the text: 3 and 87 vanish here without an error.
  EXPECT_EQ(H::TypeEnsembleToString(e, 2), "10");
  EXPECT_EQ(H::TypeEnsembleToString(e, 0), "");

  struct Cas {
    std::string Texte;
    uint32_t Taille;
    std::vector<uint8_t> Elements;
  };
  // Reading stops at the size or at the end of the text, whichever comes first: "1011" read over 3
  // characters loses element 4, and over 10 the missing ones count as absent. A character other
  // than "1" also counts as absent, hence {2, 4} for "x1y1". In the long row the two "1" sit at
  // positions 87 and 88, and the second is ignored.
  const Cas cas[] = {{"1011", 3, {1, 3}},
                     {"1011", 10, {1, 3, 4}},
                     {"x1y1", 4, {2, 4}},
                     {std::string(86, '0') + "11", 200, {87}},
                     {"", 5, {}}};
  for (const Cas& c : cas) {
    TypeEnsembleHttp attendu;
    for (uint8_t k : c.Elements) attendu.Inclure(k);
    EXPECT_TRUE(H::StringToTypeEnsemble(c.Texte, c.Taille) == attendu) << c.Texte << " " << c.Taille;
  }
  // Both ways: the integers 1 to 87 survive.
  TypeEnsembleHttp plein;
  // Taking every other element leaves both "1" and "0" in the text, so a shift by one position
  // would show. The step ends exactly on 87, the upper bound.
  for (uint8_t k = 1; k <= 87; k += 2) plein.Inclure(k);
  EXPECT_TRUE(H::StringToTypeEnsemble(H::TypeEnsembleToString(plein, 87), 87) == plein);
}

// The text has 52 characters, one per week starting at week 1. Weeks 1 and 3 give "101" followed
// by 49 zeros.
TEST(HttpChaine, DomainesDeSemaines) {
  TypeDomaine d;
  d.Inclure(1);
  d.Inclure(3);
  EXPECT_EQ(H::TypeDomaineToString(d), "101" + std::string(49, '0'));
  EXPECT_EQ(H::StringToTypeDomaine("101"), d);  // missing characters count as "0"
  EXPECT_EQ(H::StringToTypeDomaine(""), TypeDomaine::DomaineVide());
  EXPECT_EQ(H::StringToTypeDomaine("101" + std::string(49, '0') + "1111"), d);  // after the 52nd: ignored
  // An unknown character is read as an absent week and does not shift the following ones: the
  // third character still means week 3.
  EXPECT_EQ(H::StringToTypeDomaine("1x1"), d);
  const TypeDomaine plein = TypeDomaine::DomainePlein();
  EXPECT_EQ(H::StringToTypeDomaine(H::TypeDomaineToString(plein)), plein);

  // The short form writes consecutive weeks as first..last and an isolated week alone, separated
  // by commas inside brackets.
  TypeDomaine runs;
  runs.InclureIntervalle(1, 3);
  runs.Inclure(5);
  EXPECT_EQ(H::TypeDomaineToStringCourte(runs), "[1..3,5]");
  EXPECT_EQ(H::StringCourteToTypeDomaine("[1..3,5]"), runs);
  // An unreadable short form gives the empty domain instead of an exception, so a caller cannot
  // tell it from a domain that really is empty. The brackets are required: "1..3" is refused
  // although its interval is well formed.
  for (const char* illisible : {"1..3", "[1..", "[a]", ""})
    EXPECT_EQ(H::StringCourteToTypeDomaine(illisible), TypeDomaine::DomaineVide()) << illisible;
}

// The text is in the order red, green, blue, while the integer has red lowest, so the byte pairs
// are reversed: "#123456" becomes 0x563412.
TEST(HttpChaine, CouleursRougeDansLOctetBas) {
  struct Cas {
    const char* Texte;
    TColor Couleur;
  };
  const Cas cas[] = {{"#FF0000", 255},      {"#00FF00", 0x00FF00}, {"#0000FF", 0xFF0000},
                     {"#123456", 0x563412}, {"#abcdef", 0xEFCDAB}, {"#000000", 0}};
  for (const Cas& c : cas) {
    EXPECT_EQ(H::StringToTColor(c.Texte), c.Couleur) << c.Texte;
    std::string majuscules = c.Texte;
    // The hexadecimal digits are read in either case but written in capitals, so the expected text
    // is raised first. The cast to unsigned char is needed because toupper is undefined for
    // negative char values.
    for (char& ch : majuscules) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    EXPECT_EQ(H::TColorToString(c.Couleur), majuscules) << c.Couleur;
  }
  EXPECT_EQ(H::StringToTColor("FF0000"), 255);  // no "#"
  EXPECT_EQ(H::StringToTColor("#FF"), 255);     // short: missing pairs are empty
  EXPECT_EQ(H::StringToTColor(""), 0);
  // A pair that is present must be two hexadecimal digits; blanks, a second "#" and a sign throw.
  // This differs from a missing pair, which counts as zero, so "#FF" is accepted and "#FF 000" is
  // not.
  for (const char* faux : {"#GG0000", "#FF 000", "##FF0000", "#-10000"})
    EXPECT_THROW(H::StringToTColor(faux), EConvertError) << faux;
  // Above 24 bits the pairs come from the 8 digits (0x1FFFFFFF: "1FFFFFFF").
  EXPECT_EQ(H::TColorToString(0x1FFFFFFF), "#FFFF1F");
}

TEST(HttpChaine, Cardinaux) {
  struct Cas {
    const char* Texte;
    uint32_t Valeur;
  };
  // Values that fit in 64 bits are reduced modulo 2^32: "-1" gives 4294967295 and "4294967297"
  // gives 1. The twenty nines do not fit and give 0 as unreadable; wrapping could not produce it,
  // since that number is odd. A leading blank or "+" is accepted, a trailing letter is not.
  const Cas cas[] = {{"42", 42}, {"-1", 4294967295u},         {"4294967296", 0}, {"4294967297", 1}, {"x", 0},
                     {"", 0},    {"99999999999999999999", 0}, {"12a", 0},        {" 7", 7},         {"+8", 8},
                     {"-", 0}};
  for (const Cas& c : cas) EXPECT_EQ(H::StringToCardinal(c.Texte), c.Valeur) << c.Texte;
  // The second argument is a minimum width filled with zeros on the left. A longer number is kept
  // whole, so 1234 on 2 characters loses no digit.
  EXPECT_EQ(H::CardinalToString(7, 3), "007");
  EXPECT_EQ(H::CardinalToString(1234, 2), "1234");
  EXPECT_EQ(H::CardinalToString(0, 0), "0");
  EXPECT_EQ(H::CardinalToString(4294967295u, 12), "004294967295");
}

// A TDateTime counts days, so the time is added as a fraction of 86400 seconds: 14:07 is 50820 /
// 86400, about 0.588.
TDateTime Date(int a, int m, int j, int h = 0, int mn = 0, int s = 0) {
  return EncoderDate(a, m, j) + (h * 3600.0 + mn * 60.0 + s) / 86400.0;
}

TEST(HttpChaine, DatesEnTexte) {
  struct Cas {
    TDateTime Date;
    bool AvecHeure;
    const char* Texte;
  };
  // At midnight the time is left out even when it is asked for, and one second later it appears in
  // full. Day and month take two digits; the year is not padded to four, so year 1 is written
  // "01".
  const Cas cas[] = {{Date(2024, 3, 5), true, "05/03/2024"},
                     {Date(2024, 3, 5, 14, 7), true, "05/03/2024 14:07:00"},
                     {Date(2024, 3, 5, 14, 7), false, "05/03/2024"},
                     {Date(2024, 12, 31, 0, 0, 1), true, "31/12/2024 00:00:01"},
                     {Date(1, 1, 1), false, "01/01/01"}};
  for (const Cas& c : cas) EXPECT_EQ(H::TDateTimeToString(c.Date, c.AvecHeure), c.Texte) << c.Texte;
}

// 0 is the answer for every text refused here. A time that is asked for must be valid or the whole
// text is refused, date included; when it is not asked for, what follows the date is not examined.
// That is why "05/03/2024 xx" gives 0 in one row and the date in the other.
TEST(HttpChaine, TextesEnDates) {
  struct Cas {
    const char* Texte;
    bool AvecHeure;
    TDateTime Date;
  };
  // Days are checked against their month and year: 29 February passes in 2024 and fails in 2023.
  // Single digits are accepted for day and month, seconds may be missing, and text after complete
  // seconds is ignored.
  const Cas cas[] = {
      {"05.03.2024 14:07", true, Date(2024, 3, 5, 14, 7)},
      {"05.03.2024 14:07", false, Date(2024, 3, 5)},
      {"05/03/2024 14:07:09 reste", true, Date(2024, 3, 5, 14, 7, 9)},
      {"5/3/2024", true, Date(2024, 3, 5)},
      {"29/02/2024", true, Date(2024, 2, 29)},
      {"29/02/2023", true, 0},
      {"31/04/2024", true, 0},
      {"05/03", true, 0},
      {"05/03/", true, 0},
      {"aa", true, 0},
      {"", true, 0},
      {"05/03/2024 25:00", true, 0},
      {"05/03/2024 10:60", true, 0},
      {"05/03/2024 xx", true, 0},
      {"05/03/2024 xx", false, Date(2024, 3, 5)},
      {"-5/03/2024", true, 0},
      {"05/13/2024", true, 0},
      {"05/03/0", true, 0},
  };
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(H::StringToTDateTime(c.Texte, c.AvecHeure), c.Date) << c.Texte;
  // Another locale's date separator is accepted beside "." and "/".
  EXPECT_DOUBLE_EQ(H::StringToTDateTime("05-03-2024", true, {',', '-'}), Date(2024, 3, 5));
  EXPECT_DOUBLE_EQ(H::StringToTDateTime("05.03.2024", true, {',', '-'}), Date(2024, 3, 5));
  // Both ways.
  const TDateTime d = Date(2026, 12, 18, 5, 4, 3);
  // The comparison allows for rounding, because the time is rebuilt from a fraction of a day and
  // the last bits may differ.
  EXPECT_DOUBLE_EQ(H::StringToTDateTime(H::TDateTimeToString(d, true), true), d);
  std::string texte = "18/12/2026 05:04:03|suite";
  // -1 is neither the expected date nor the 0 of a refusal, so the checks below show that the
  // decoder wrote the value.
  TDateTime lue = -1;
  EXPECT_TRUE(H::DecoderDate(texte, "|", lue));
  EXPECT_DOUBLE_EQ(lue, d);
  EXPECT_EQ(texte, "suite");
}

TEST(HttpChaine, AlignementsEtStyles) {
  struct CasAlignement {
    const char* Texte;
    TAlignment Alignement;
  };
  for (const CasAlignement& c :
       {CasAlignement{"taCenter", TAlignment::taCenter}, CasAlignement{"taRightJustify", TAlignment::taRightJustify},
        CasAlignement{"taLeftJustify", TAlignment::taLeftJustify}}) {
    EXPECT_EQ(H::StringToTAlignment(c.Texte), c.Alignement);
    EXPECT_EQ(H::TAlignmentToString(c.Alignement), c.Texte);
  }
  // Names must match exactly, including case and trailing blanks; whatever else is given falls
  // back to left alignment without an error.
  for (const char* autre : {"", "tacenter", "center", "taCenter "})
    EXPECT_EQ(H::StringToTAlignment(autre), TAlignment::taLeftJustify) << autre;

  using S = TFontStyle;
  struct CasStyles {
    TFontStyles Styles;
    const char* Texte;
  };
  // Names are joined without a separator, in a fixed order that does not depend on how the set was
  // filled: strike-out then bold is still written "fsBoldfsStrikeOut".
  const CasStyles cas[] = {
      {{}, ""},
      {{S::fsBold, S::fsItalic}, "fsBoldfsItalic"},
      {{S::fsStrikeOut, S::fsBold}, "fsBoldfsStrikeOut"},
      {{S::fsBold, S::fsItalic, S::fsUnderline, S::fsStrikeOut}, "fsBoldfsItalicfsUnderlinefsStrikeOut"}};
  for (const CasStyles& c : cas) {
    EXPECT_EQ(H::TFontStylesToString(c.Styles), c.Texte);
    EXPECT_TRUE(H::StringToTFontStyles(c.Texte) == c.Styles) << c.Texte;
  }
  // Reading looks for each style name inside the text, so order, brackets and unknown words do not
  // matter, but case does.
  EXPECT_TRUE(H::StringToTFontStyles("fsbold").EstVide());
  EXPECT_TRUE(H::StringToTFontStyles("[fsUnderline, x]") == TFontStyles{S::fsUnderline});
  // The extra parentheses are required: the preprocessor does not treat braces as grouping, and
  // the comma between the styles would split the macro's argument.
  EXPECT_TRUE(H::StringToTFontStyles("fsItalicfsBold") == (TFontStyles{S::fsBold, S::fsItalic}));
}

TEST(HttpChaine, ChampsDeBits) {
  EXPECT_EQ(H::TypeChampsDeBitsToString({}), "");
  EXPECT_EQ(H::TypeChampsDeBitsToString({true, false, true, true}), "1011");
}

TEST(HttpChaine, ReelsLusAvecLeSeparateurDeLaLocale) {
  struct Cas {
    const char* Texte;
    double Valeur;
  };
  // The whole text must be one number, apart from blanks around it: "1,2,3" gives 0 here, where
  // ExtraireNombre would stop at the second comma. Infinity, NaN, hexadecimal and overflowing
  // values such as "1e400" also give 0, which therefore cannot be told from a real zero.
  const Cas cas[] = {{"12,5", 12.5}, {"12.5", 0}, {"-1,5E3", -1500}, {"abc", 0},  {"", 0},        {"1e400", 0},
                     {" 3 ", 3},     {"inf", 0},  {"nan", 0},        {",5", 0.5}, {"7,", 7},      {"1E", 0},
                     {"+2", 2},      {"0x10", 0}, {"1,2,3", 0},      {"-", 0},    {"2e-3", 0.002}};
  for (const Cas& c : cas) EXPECT_DOUBLE_EQ(H::StringToDouble(c.Texte), c.Valeur) << c.Texte;
  EXPECT_DOUBLE_EQ(H::StringToDouble("12.5", {'.', '/'}), 12.5);
  EXPECT_DOUBLE_EQ(H::StringToDouble("12,5", {'.', '/'}), 0);
}

TEST(HttpChaine, ReelsEcritsSur15Chiffres) {
  struct Cas {
    double Valeur;
    const char* Texte;
  };
  // Rounding to 15 significant digits hides binary noise, so 0.1 + 0.2 is written "0,3". 1e14
  // still fits in 15 digits; 1e15 needs 16 and switches to the exponent form. On the small side
  // 0.00001 is the last row written plainly. The exponent carries no "+" and no leading zeros.
  const Cas cas[] = {{12.5, "12,5"},
                     {0.1 + 0.2, "0,3"},
                     {100, "100"},
                     {0, "0"},
                     {-2.5, "-2,5"},
                     {1e14, "100000000000000"},
                     {1e15, "1E15"},
                     {1e20, "1E20"},
                     {1.5e20, "1,5E20"},
                     {0.00001, "0,00001"},
                     {0.000001, "1E-6"},
                     {1.5e-7, "1,5E-7"},
                     {1234567.125, "1234567,125"},
                     {1.0 / 3, "0,333333333333333"},
                     {2.0 / 3, "0,666666666666667"},
                     {123456789012345.6, "123456789012346"}};
  for (const Cas& c : cas) EXPECT_EQ(H::DoubleToString(c.Valeur), c.Texte) << c.Texte;
  EXPECT_EQ(H::DoubleToString(12.5, {'.', '/'}), "12.5");
  // These values have at most 15 significant digits, so the text keeps all of them. A value such
  // as 1.0 / 3 would lose its last bits on the way.
  for (double v : {12.5, -0.001, 3.14159, 1e-9, 6.02e23})
    EXPECT_DOUBLE_EQ(H::StringToDouble(H::DoubleToString(v)), v) << v;
}

TEST(HttpChaine, FormatageDesSeparateurs) {
  // Both characters become the decimal separator wherever they stand, with no notion of thousands:
  // "1.234,5" ends up with two commas and is no longer a readable number.
  EXPECT_EQ(H::FormaterNombre("1.234,5"), "1,234,5");
  EXPECT_EQ(H::FormaterNombre("1.234,5", {'.', '/'}), "1.234.5");
  // For dates "." and "/" are the characters replaced. A comma is left as it is, even when it is
  // the locale's decimal separator, as the next case shows.
  EXPECT_EQ(H::FormaterDate("05.03/2024"), "05/03/2024");
  EXPECT_EQ(H::FormaterDate("05.03/2024,1", {',', '-'}), "05-03-2024,1");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
