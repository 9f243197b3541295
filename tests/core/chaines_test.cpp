// String utilities: searches, padding, cleaning, trimming and its one definition of a blank, ASCII and
// French case, delimited lists, the French collation order of accented and mixed-case names, ASCII
// folding, encodings and file names.
#include "core/chaines.h"
#include "core/cle_locale.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "core/support/collation_temoin.h"

namespace nv {
namespace NV_FICHIER {

// Positions count from 1, which leaves 0 free to mean "not found".
TEST(ChainesMethodes, SearchesFromTheEndAnswerBytePositions) {
  EXPECT_EQ(TMethodesChaine::PositionDernierCaractere(U'a', "banana"), 6);
  EXPECT_EQ(TMethodesChaine::PositionDernierCaractere(U'z', "banana"), 0);
  // The first "é" takes bytes 1 and 2 and "t" byte 3, so the last "é" starts at byte 4, although
  // it is the third character.
  EXPECT_EQ(TMethodesChaine::PositionDernierCaractere(U'é', "été"), 4);  // "é" is two bytes
  EXPECT_EQ(TMethodesChaine::PositionDernierBlanc("a b c"), 4);
  EXPECT_EQ(TMethodesChaine::PositionDernierBlanc(""), 0);
  struct Cas {
    const char* sous;
    const char* chaine;
    int attendu;
  };
  // An empty searched text is found just after the last byte, 3 + 1 = 4. Occurrences may overlap:
  // the last "aa" of "aaa" starts at 2. A searched text longer than the other gives 0.
  for (const Cas& c : {Cas{"ab", "abcab", 4}, {"", "abc", 4}, {"abcd", "abc", 0}, {"x", "abc", 0}, {"aa", "aaa", 2}})
    EXPECT_EQ(TMethodesChaine::PositionDerniereChaine(c.sous, c.chaine), c.attendu) << c.sous << " in " << c.chaine;
}

TEST(ChainesMethodes, PaddingCountsCharactersAndNeverSplitsOne) {
  std::string d;
  TMethodesChaine::CopierEtBourrerDeBlancs("abc", d, 5);
  EXPECT_EQ(d, "abc  ");
  // "été" is three characters in five bytes. Padding to 5 adds two blanks, where a count of bytes
  // would add none.
  TMethodesChaine::CopierEtBourrerDeBlancs("été", d, 5);
  EXPECT_EQ(d, "été  ");
  // This form does not cut: a text longer than the width is copied whole.
  TMethodesChaine::CopierEtBourrerDeBlancs("abcdef", d, 3);
  EXPECT_EQ(d, "abcdef");

  struct Cas {
    const char* source;
    int n;
    std::string attendu;
  };
  // The buffer form cuts at n + 1 bytes. For "aé" with n = 1 there are two bytes, "a" takes one
  // and "é" needs two, so the remaining byte becomes a blank rather than half a character.
  for (const Cas& c : {Cas{"ab", 3, "ab  "}, {"abcdef", 2, "abc"}, {"aé", 1, "a "}, {"", 0, " "}}) {
    // The buffer has one byte more than may be written. The "#" found there afterwards shows that
    // the copy stopped in time.
    std::string tampon(static_cast<size_t>(c.n) + 2, '#');
    TMethodesChaine::CopierEtBourrerDeBlancs(c.source, tampon.data(), c.n);
    EXPECT_EQ(tampon, c.attendu + "#") << c.source;  // n + 1 bytes written, no terminating zero
  }
}

TEST(ChainesMethodes, RemovingReplacingAndTrimming) {
  std::string s = "a-b_c-é";
  // The second argument is a list of characters, not a text to look for, and "é" is removed with
  // both its bytes.
  TMethodesChaine::EnleverCaracteres(s, "-é");
  EXPECT_EQ(s, "ab_c");
  s = "a.b";
  // The characters are handled one after the other over the whole text: "." first gives "axxb",
  // then each "x" becomes "xx", which makes "axxxxb". The order of the list therefore matters.
  TMethodesChaine::RemplacerCaracteres(s, ".x", "xx");  // the "x" inserted for "." is replaced too
  EXPECT_EQ(s, "axxxxb");
  s = "a1b2 3é";
  TMethodesChaine::EnleverCaracteresNonNumerique(s);
  EXPECT_EQ(s, "123");
  // All that follows the text found goes with it, here ".old". When it is absent the source comes
  // back unchanged.
  EXPECT_EQ(TMethodesChaine::RemplacerEnPosition("base.old", ".", ".zyv"), "base.zyv");
  EXPECT_EQ(TMethodesChaine::RemplacerEnPosition("base", ".", ".zyv"), "base");
  s = "été!";
  // There is one mask per character, so the six bytes of "été!" give four stars.
  TMethodesChaine::Masquer(s, U'*');
  EXPECT_EQ(s, "****");

  struct Cas {
    const char* texte;
    int debut, fin;
    const char* reste;
  };
  // In a text made of blanks alone they are counted once, as leading ones, so the total is 3 and
  // not 6.
  for (const Cas& c : {Cas{"\t  ab  ", 3, 2, "ab"}, {"   ", 3, 0, ""}, {"ab", 0, 0, "ab"}, {" a b\t", 1, 1, "a b"}}) {
    std::string t = c.texte;
    EXPECT_EQ(TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(t), c.debut + c.fin) << c.texte;
    EXPECT_EQ(t, c.reste);
    // The previous call has already trimmed t, so it is set again before the next count.
    t = c.texte;
    EXPECT_EQ(TMethodesChaine::CompterEtEnleverLesBlancsAuDebut(t), c.debut) << c.texte;
  }
  s = "ab \t";
  EXPECT_EQ(TMethodesChaine::CompterEtEnleverLesBlancsALaFin(s), 2);
  EXPECT_EQ(s, "ab");
}

// One definition of a blank: every byte up to the space. UTF-8 bytes, DEL and blanks inside stay.
TEST(Blancs, TrimmingRemovesEveryByteUpToTheSpaceAtTheEnds) {
  using namespace std::string_literals;
  struct Cas {
    std::string texte;
    std::string rogne, debut, fin;
  };
  // The s suffix keeps the NUL bytes, where a plain literal would end at the first one. The
  // no-break space is the two bytes C2 A0, both above the space, so it stays, and so does DEL. Its
  // literals are split before "a" because a is a hexadecimal digit.
  const Cas cas[] = {
      {"", "", "", ""},
      {" \t\r\n"s, "", "", ""},
      {"\0\x01 a b \x1F\0"s, "a b", "a b \x1F\0"s, "\0\x01 a b"s},
      {"\r\nab\r\n", "ab", "ab\r\n", "\r\nab"},
      {"\xC2\xA0"
       "a"
       "\xC2\xA0",
       "\xC2\xA0"
       "a"
       "\xC2\xA0",
       "\xC2\xA0"
       "a"
       "\xC2\xA0",
       "\xC2\xA0"
       "a"
       "\xC2\xA0"},
      {"\x7F"
       "a"
       "\x7F",
       "\x7F"
       "a"
       "\x7F",
       "\x7F"
       "a"
       "\x7F",
       "\x7F"
       "a"
       "\x7F"},
      {" é ", "é", "é ", " é"},
  };
  for (const Cas& c : cas) {
    // Bytes must be compared as unsigned: where char is signed, the C2 of a no-break space or the
    // C3 of "é" would be negative, fall below the space and be trimmed away.
    EXPECT_EQ(Rogner(c.texte), c.rogne) << c.texte;
    EXPECT_EQ(RognerDebut(c.texte), c.debut) << c.texte;
    EXPECT_EQ(RognerFin(c.texte), c.fin) << c.texte;
  }
  // The counted trims are the narrower form: spaces and tabs only, line ends stay.
  std::string ligne = "\r\n ab \n";
  // The text begins with a carriage return and ends with a line feed. Neither is a blank for this
  // trim, so it stops at once on both sides and the inner spaces are not reached.
  EXPECT_EQ(TMethodesChaine::CompterEtEnleverLesBlancsAuDebutEtALaFin(ligne), 0);
  EXPECT_EQ(ligne, "\r\n ab \n");
}

// Two texts and whether a comparison ignoring case finds them equal.
struct Paire {
  const char* a;
  const char* b;
  bool egaux;
};

// Only A-Z and a-z change: the neighbours of the letter ranges and every byte of a UTF-8 character stay.
TEST(CasseAscii, FoldsTheTwentySixLettersOnly) {
  struct Cas {
    const char* texte;
    const char* minuscules;
    const char* majuscules;
  };
  // "@" and "[" surround A-Z, while "`" and "{" surround a-z. In "Élève" the ASCII letters change
  // around the accented ones, which gives "ÉLèVE". The last row is not valid UTF-8 and must pass
  // through untouched.
  for (const Cas& c : {Cas{"", "", ""},
                       {"AZaz09", "azaz09", "AZAZ09"},
                       {"@[`{", "@[`{", "@[`{"},
                       {"Élève Ÿ ß", "Élève Ÿ ß", "ÉLèVE Ÿ ß"},
                       {"\x80\xFF", "\x80\xFF", "\x80\xFF"}}) {
    EXPECT_EQ(MinusculesAscii(c.texte), c.minuscules) << c.texte;
    EXPECT_EQ(MajusculesAscii(c.texte), c.majuscules) << c.texte;
  }
  // "@" and "`" differ by 0x20, exactly as "A" and "a" do, and so do "[" and "{". A comparison
  // that dropped this bit without checking for a letter would find them equal.
  for (const Paire& p : {Paire{"", "", true},
                         {"Base.ZYV", "base.zyv", true},
                         {"@", "`", false},
                         {"[", "{", false},
                         {"É", "é", false},
                         {"ab", "abc", false}})
    EXPECT_EQ(EgauxSansCasseAscii(p.a, p.b), p.egaux) << p.a << " / " << p.b;
}

// The user's text: French case mapping, and equality by Unicode case folding (accents matter).
TEST(CasseLocale, MapsAndFoldsEveryLetter) {
  EXPECT_EQ(MinusculesLocale("ÉLÈVE À L'ÉCOLE"), "élève à l'école");
  EXPECT_EQ(MajusculesLocale("élève ÿ"), "ÉLÈVE Ÿ");
  // One letter becomes two, so the result can have more characters than the source and a mapping
  // character for character would not do.
  EXPECT_EQ(MajusculesLocale("straße"), "STRASSE");
  EXPECT_EQ(MinusculesLocale(""), "");
  // Case folding turns "ß" into "ss", which makes "straße" equal to "STRASSE". Accents are kept,
  // so "élève" and "eleve" stay different.
  for (const Paire& p : {Paire{"élève", "ÉLÈVE", true},
                         {"STRASSE", "straße", true},
                         {"Base 1", "BASE 1", true},
                         {"élève", "eleve", false},
                         {"Base 1", "Base 10", false},
                         {"", "", true}})
    EXPECT_EQ(EgauxSansCasse(p.a, p.b), p.egaux) << p.a << " / " << p.b;
}

// ASCII texts, mapped without ICU, come out as ICU's French mapping gives them, every character.
TEST(CasseLocale, AsciiTextsMapAsTheFrenchRulesDo) {
  std::string tous;
  // All 128 characters go into one text, starting with NUL, which is why its length is handed to
  // ICU explicitly below.
  for (int c = 0; c < 128; ++c) tous += static_cast<char>(c);
  for (const std::string& texte : {tous, std::string("Base 1 - l'Ecole_iI")}) {
    const icu::UnicodeString u =
        icu::UnicodeString::fromUTF8(icu::StringPiece(texte.data(), static_cast<int32_t>(texte.size())));
    std::string majuscules, minuscules;
    // toUpper and toLower change the string in place, so each works on its own copy of u.
    // toUTF8String appends, so both results must start empty.
    icu::UnicodeString(u).toUpper(icu::Locale::getFrench()).toUTF8String(majuscules);
    icu::UnicodeString(u).toLower(icu::Locale::getFrench()).toUTF8String(minuscules);
    EXPECT_EQ(MajusculesLocale(texte), majuscules);
    EXPECT_EQ(MinusculesLocale(texte), minuscules);
  }
}

TEST(ChainesMethodes, ExtraireChaineDelimConsumesTheList) {
  struct Cas {
    const char* liste;
    const char* tete;
    const char* reste;
  };
  // The list loses its head and the separator after it. Without a separator the whole text is the
  // head and the list becomes empty. "a;" also leaves an empty list, so the empty element at its
  // end cannot be told from no element at all.
  for (const Cas& c : {Cas{"a;b;c", "a", "b;c"}, {"abc", "abc", ""}, {";x", "", "x"}, {"", "", ""}, {"a;", "a", ""}}) {
    std::string l = c.liste;
    EXPECT_EQ(TMethodesChaine::ExtraireChaineDelim(l, U';'), c.tete) << c.liste;
    EXPECT_EQ(l, c.reste) << c.liste;
  }
  std::string l = "a::b::c";
  // The separator can be a text of several characters and is consumed whole, so the rest does not
  // start with ":".
  EXPECT_EQ(TMethodesChaine::ExtraireChaineDelim(l, "::"), "a");
  EXPECT_EQ(l, "b::c");
  l = "a§b";
  // "§" is two bytes in UTF-8. Skipping one would leave a broken character at the start of the
  // rest.
  EXPECT_EQ(TMethodesChaine::ExtraireChaineDelim(l, U'§'), "a");
  EXPECT_EQ(l, "b");
}

TEST(ChainesMethodes, CharacterTests) {
  EXPECT_TRUE(TMethodesChaine::EstUnChiffre(U'7'));
  EXPECT_FALSE(TMethodesChaine::EstUnChiffre(U'a'));
  // The answer is true when the character belongs to the list. An empty list contains nothing, so
  // it gives false.
  EXPECT_TRUE(TMethodesChaine::FiltrerCaractere(U'é', "aé"));
  EXPECT_FALSE(TMethodesChaine::FiltrerCaractere(U'e', "aé"));
  EXPECT_FALSE(TMethodesChaine::FiltrerCaractere(U'x', ""));
  // Identical here means ignoring case but not accents.
  EXPECT_TRUE(TMethodesChaine::CaracteresIdentiques(U'a', U'A'));
  EXPECT_TRUE(TMethodesChaine::CaracteresIdentiques(U'é', U'É'));
  EXPECT_FALSE(TMethodesChaine::CaracteresIdentiques(U'e', U'é'));
  std::string s;
  // The line break goes in before the new line, and only when the text already holds something, so
  // there is none at the start or at the end.
  TMethodesChaine::AjouterNouvelleLigne(s, "un");
  TMethodesChaine::AjouterNouvelleLigne(s, "deux");
  EXPECT_EQ(s, "un\r\ndeux");
}

TEST(ChainesCollation, FrenchOrderIgnoresCaseAndAccentsAndCountsPunctuation) {
  // The blank and the apostrophe weigh less than letters, which puts "d'Artagnan" and "du Pont"
  // before "Dupont". "Élise" comes before "eloi" because i precedes o, the accent being ignored.
  const std::vector<std::string> attendu = {"abel",  "d'Artagnan", "du Pont", "Dupont", "Dupont-Aignan",
                                            "Élise", "eloi",       "Émile",   "Ève",    "Zoé"};
  std::vector<std::string> noms = {"Zoé",   "Ève",  "Dupont-Aignan", "eloi",  "du Pont",
                                   "Émile", "abel", "Dupont",        "Élise", "d'Artagnan"};
  // std::sort does not keep the order of equal elements. No two of these names are equal for the
  // comparison, so just one result is possible.
  std::sort(noms.begin(), noms.end(),
            [](const std::string& a, const std::string& b) { return ComparerChainesLocale(a, b) < 0; });
  EXPECT_EQ(noms, attendu);

  EXPECT_EQ(ComparerChainesLocale("Elève", "eleve"), 0);
  EXPECT_EQ(ComparerChainesLocale("ZOÉ", "zoe"), 0);
  EXPECT_EQ(ComparerChainesLocale("a", "B"), -1);
  EXPECT_EQ(ComparerChainesLocale("b", "A"), 1);

  struct Cas {
    const char *a, *b;
    int primaire, secondaire, tertiaire;
  };
  // The three columns go from the loosest to the strictest comparison. "eleve" and "Elève" are
  // equal until accents count. "Eleve" and "eleve" part only in the exact one, where the lower
  // case comes first. For "côte" and "coté" the first accent from the left decides, hence 1.
  const Cas cas[] = {{"eleve", "Elève", 0, -1, -1},
                     {"Eleve", "eleve", 0, 0, 1},
                     {"élève", "e\u0301le\u0300ve", 0, 0, 0},  // composed and decomposed
                     {"cote", "côte", 0, -1, -1},
                     {"côte", "coté", 0, 1, 1}};  // no backward accent ordering
  for (const Cas& c : cas) {
    EXPECT_EQ(ComparerChainesSelonLocale(c.a, c.b, TypeComparaisonLocale::IgnorerCasseEtAccents), c.primaire) << c.a;
    EXPECT_EQ(ComparerChainesSelonLocale(c.a, c.b, TypeComparaisonLocale::IgnorerCasse), c.secondaire) << c.a;
    EXPECT_EQ(ComparerChainesSelonLocale(c.a, c.b, TypeComparaisonLocale::Exacte), c.tertiaire) << c.a;
  }
}

// The keys are equal exactly where the comparison finds the texts equal, and ordered as it orders them.
TEST(Chaines, LocaleKeysAreEqualExactlyWhereTheComparisonIs) {
  // Besides accents and case, the list has an empty text, an ignorable control inside "ab", and a
  // long text whose only accent comes after 200 characters, which a key of limited length would
  // miss.
  const std::vector<std::string> textes = {"eleve",
                                           "Elève",
                                           "élève",
                                           "e\u0301le\u0300ve",
                                           "cote",
                                           "côte",
                                           "coté",
                                           "Dupont",
                                           "du Pont",
                                           "Dupont-Aignan",
                                           "d'Artagnan",
                                           "",
                                           "a\x01b",
                                           "ab",
                                           std::string(200, 'x') + "é"};
  for (const TypeComparaisonLocale force : {TypeComparaisonLocale::IgnorerCasseEtAccents,
                                            TypeComparaisonLocale::IgnorerCasse, TypeComparaisonLocale::Exacte})
    for (const std::string& a : textes)
      for (const std::string& b : textes) {
        const std::string ca = CleLocale(a, force), cb = CleLocale(b, force);
        // A key without a zero byte can also be passed on as zero-terminated text without being
        // cut short.
        EXPECT_EQ(ca.find('\0'), std::string::npos) << a;
        // std::string compares its bytes as unsigned values, so this is the plain byte order that
        // the keys must reproduce.
        const int ordre = ca < cb ? -1 : ca == cb ? 0 : 1;
        EXPECT_EQ(ordre, ComparerChainesSelonLocale(a, b, force)) << a << " / " << b;
      }
}

// Checks a comparison against the witness over texts sorted by the witness: the comparison under test
// orders texts by the sequence of their characters' weights, a total preorder, so answering as the
// witness on every pair of neighbours (equal or less) means answering as the witness on every pair.
void ComparerVoisinsCommeLeTemoin(std::vector<std::string> textes, const test::TCollationTemoin& temoin,
                                  TypeComparaisonLocale AType) {
  // The list is a copy, so sorting it leaves the caller's alone. Equal texts end up next to one
  // another and are checked for an answer of 0.
  std::stable_sort(textes.begin(), textes.end(),
                   [&](const std::string& a, const std::string& b) { return temoin.Comparer(a, b) < 0; });
  int ecarts = 0;
  // Going over neighbours makes the work grow with the number of texts rather than with its
  // square. The loop stops after ten differences so that a broken comparison does not flood the
  // output.
  for (size_t i = 1; i < textes.size() && ecarts < 10; ++i) {
    const std::string &a = textes[i - 1], &b = textes[i];
    const int attendu = temoin.Comparer(a, b);
    // Both orders are tried, as a comparison could be right one way and wrong the other.
    if (ComparerChainesSelonLocale(a, b, AType) != attendu || ComparerChainesSelonLocale(b, a, AType) != -attendu) {
      ADD_FAILURE() << "[" << a << "] [" << b << "] witness " << attendu;
      ++ecarts;
    }
  }
}

TEST(ChainesCollation, AsciiTextsIgnoringCaseCompareAsTheCollationDoes) {
  const test::TCollationTemoin temoin(UCOL_SECONDARY);
  // Every ASCII text of up to two characters, controls and NUL included.
  std::vector<std::string> textes = {""};
  // This makes 1 + 128 + 128 * 128 = 16513 texts. Each is built from characters rather than from a
  // literal, so NUL counts as a character like the others.
  for (int c = 0; c < 128; ++c) {
    textes.emplace_back(1, static_cast<char>(c));
    for (int d = 0; d < 128; ++d) textes.push_back({static_cast<char>(c), static_cast<char>(d)});
  }
  ComparerVoisinsCommeLeTemoin(textes, temoin, TypeComparaisonLocale::IgnorerCasse);

  // Longer texts over the characters where the order has its turns: ignorable controls, blanks,
  // punctuation, digits, both cases.
  const char alphabetBrut[] = "\0\x01\x1F\x7F\t\n \"'-_.,;:!?()[]{}@*/\\&#%`^+<=>|~$0189aAbBeEoOzZ";
  // The alphabet starts with NUL, so the length has to be given: built from the pointer alone it
  // would be empty. The - 1 drops the terminating zero of the literal.
  const std::string alphabet(alphabetBrut, sizeof(alphabetBrut) - 1);
  // Some share a long start, byte for byte or ignoring case, ignorable characters on either side of
  // where they part.
  const std::vector<std::string> debuts = {"", "NOM3X12", "nom3x12", std::string("ab\x01", 3), "1234 rue-des "};
  std::vector<std::string> longs;
  // The seed is fixed, so each run draws the same texts and a failure can be reproduced.
  uint32_t graine = 12345;
  for (int i = 0; i < 20000; ++i) {
    // The starts are taken in turn, so each of the five serves 4000 of the 20000 texts.
    std::string t = debuts[static_cast<size_t>(i) % debuts.size()];
    // The multiplication is meant to overflow, which is defined for unsigned numbers. The draws
    // use the bits from 16 up because the low bits of such a generator repeat after a short cycle.
    graine = graine * 1103515245u + 12345u;
    // From 3 to 8 characters are added after the start.
    const size_t longueur = 3 + (graine >> 16) % 6;
    for (size_t k = 0; k < longueur; ++k) {
      graine = graine * 1103515245u + 12345u;
      t += alphabet[(graine >> 16) % alphabet.size()];
    }
    longs.push_back(t);
  }
  ComparerVoisinsCommeLeTemoin(longs, temoin, TypeComparaisonLocale::IgnorerCasse);
}

// The images of ASCII texts never contradict the comparison ignoring case: different images order as
// the texts, equal images whose last rank is 0 mean equal texts; texts longer than the image that share
// its characters have equal images and are told apart by the comparison only.
TEST(ChainesCollation, AsciiImagesOrderAsTheComparisonIgnoringCase) {
  const char alphabetBrut[] = "\x01\x1F\x7F\t -_.,'!09aAbBzZ";
  const std::string alphabet(alphabetBrut, sizeof(alphabetBrut) - 1);
  // These texts sit around the ninth character, the last that weighs in the first image:
  // "NOM0X2999" has nine and "NOM0X29990" one more. The control in "ABCDEFGH\x01I" is ignorable
  // and takes no place, so the "I" is still the ninth.
  std::vector<std::string> textes = {"",          "ABCDEFGH",   "abcdefgh",   "ABCDEFGHI",
                                     "abcdefghi", "ABCDEFGHIJ", "abcdefghiK", "ABCDEFGH\x01I",
                                     "NOM0X2999", "NOM0X29990", "NOM0X299"};
  uint32_t graine = 777;
  for (int i = 0; i < 1500; ++i) {
    // A third of the texts start with the same seven letters, so that the drawn characters fall
    // right where the image ends.
    std::string t = i % 3 == 0 ? "ABCDEFG" : "";
    graine = graine * 1103515245u + 12345u;
    // From 0 to 13 characters are drawn, so empty texts and texts longer than one image both
    // occur.
    for (size_t k = (graine >> 16) % 14; k > 0; --k) {
      graine = graine * 1103515245u + 12345u;
      t += alphabet[(graine >> 16) % alphabet.size()];
    }
    textes.push_back(t);
  }
  // Texts sharing their first nine characters, told apart by the next ones or not.
  for (const char* t : {"ABCDEFGHIJKLMNOPQ", "abcdefghijklmnopqr", "ABCDEFGHIJKLMNOPQRS", "abcdefghijklmnopqrT",
                        "ABCDEFGH\x01IJKLMNOPQR", "utilisateur0001", "UTILISATEUR0002", "utilisateur00010"})
    textes.push_back(t);
  // For each text: the image of the one-word form, then the first and second words of the two-word
  // form.
  std::vector<uint64_t> images(textes.size()), tetes(textes.size()), suites(textes.size());
  for (size_t i = 0; i < textes.size(); ++i) {
    // The function answers false when a text has no image. That would make the comparisons below
    // meaningless, so the test stops there.
    ASSERT_TRUE(ImageAsciiSansCasse(textes[i], images[i])) << textes[i];
    // The two-word image begins with the one-word image.
    ASSERT_TRUE(ImageAsciiSansCasse(textes[i], tetes[i], suites[i])) << textes[i];
    ASSERT_EQ(tetes[i], images[i]) << textes[i];
  }
  int exactes = 0, indecises = 0, parSuites = 0, indecisesSuites = 0;
  for (size_t i = 0; i < textes.size(); ++i)
    for (size_t j = 0; j < textes.size(); ++j) {
      const int attendu = ComparerChainesSelonLocale(textes[i], textes[j], TypeComparaisonLocale::IgnorerCasse);
      if (images[i] != images[j]) {
        // When the images differ they must decide alone, and in the same direction as the full
        // comparison.
        ASSERT_EQ(images[i] < images[j] ? -1 : 1, attendu) << "[" << textes[i] << "] [" << textes[j] << "]";
      } else if ((images[i] & 0x7F) == 0) {
        ASSERT_EQ(attendu, 0) << "[" << textes[i] << "] [" << textes[j] << "]";
        // Counts the pairs settled as equal by the images alone, each short text against itself
        // included.
        ++exactes;
      } else {
        // Here the nine ranks are the same and the last one is taken, so the first image cannot
        // tell whether more follows. The pairs whose texts do differ are counted, to prove that
        // the case occurs.
        indecises += attendu != 0;
        // The same first nine ranks and more: the next images decide as the texts compare.
        if (suites[i] != suites[j]) {
          ASSERT_EQ(suites[i] < suites[j] ? -1 : 1, attendu) << "[" << textes[i] << "] [" << textes[j] << "]";
          ++parSuites;
        } else if ((suites[i] & 0x7F) == 0) {
          ASSERT_EQ(attendu, 0) << "[" << textes[i] << "] [" << textes[j] << "]";
        } else {
          // Both words are full and equal, so eighteen ranks agree and only the comparison of the
          // texts can still separate them.
          indecisesSuites += attendu != 0;
        }
      }
    }
  // A text paired with itself adds at most one each, so passing this floor takes pairs of
  // different entries found equal by their images.
  EXPECT_GT(exactes, static_cast<int>(textes.size()));
  EXPECT_GT(indecises, 0);  // "ABCDEFGHIJ" and "abcdefghiK" among others
  EXPECT_GT(parSuites, 0);
  EXPECT_GT(indecisesSuites, 0);  // "ABCDEFGHIJKLMNOPQRS" and "abcdefghijklmnopqrT"
  uint64_t image = 0, suite = 0;
  // In "ABCDEFGHIJKLMé" the accent comes after the first nine characters, yet the image is
  // refused: the whole text must be ASCII, not just the part that weighs in the image.
  for (const char* autre : {"Élodie", "ABCDEFGHIJKLMé", "a\u00A0b"}) {
    EXPECT_FALSE(ImageAsciiSansCasse(autre, image));
    EXPECT_FALSE(ImageAsciiSansCasse(autre, image, suite));
  }
  // Ten digits and 26 letters without case already take 36 ranks, and punctuation needs its own.
  // The highest must still fit the seven bits that an image gives to a rank.
  EXPECT_GT(RangAsciiMaximal(), 36);
  EXPECT_LE(RangAsciiMaximal(), 0x7F);
}

TEST(ChainesCollation, SharedCollatorsGiveTheSameAnswersOnEveryThread) {
  // The vector has its final size before the threads start and each thread changes its own element
  // only, so no lock is needed.
  std::vector<int> erreurs(4, 0);
  std::vector<std::thread> fils;
  // t is captured by value because the loop changes it while the threads run.
  for (size_t t = 0; t < erreurs.size(); ++t)
    fils.emplace_back([&erreurs, t] {
      for (int i = 0; i < 500; ++i)
        if (ComparerChainesLocale("Élise", "eloi") != -1 || ComparerChainesLocale("Elève", "eleve") != 0 ||
            !TMethodesChaine::CaracteresIdentiques(U'é', U'É'))
          ++erreurs[t];
    });
  // The counts may be read only once all the threads have ended.
  for (std::thread& f : fils) f.join();
  EXPECT_EQ(erreurs, std::vector<int>(4, 0));
}

TEST(ChainesEncodages, SharedEncodingsTurnTextIntoTheirBytes) {
  const std::string texte = "Élève €";
  struct Cas {
    // The page asked for and the page the encoding reports are kept apart because page 0 answers
    // as 1252.
    int page, page_annoncee;
    std::string octets;
    std::string relu;
  };
  // The UTF-16 rows contain zero bytes, so their lengths are given. Page 1200 puts the low byte
  // first and 1201 the high byte: "€" is AC 20, then 20 AC. Page 20127 loses information, the
  // accents being dropped and "€" turned into "?", so the text read back is not the original.
  const Cas cas[] = {
      {0, 1252, "\xC9l\xE8ve \x80", texte},
      {1200, 1200, std::string("\xC9\0l\0\xE8\0v\0e\0 \0\xAC\x20", 14), texte},
      {1201, 1201, std::string("\0\xC9\0l\0\xE8\0v\0e\0 \x20\xAC", 14), texte},
      {20127, 20127, "Eleve ?", "Eleve ?"},
      {65000, 65000, "+AMk-l+AOg-ve +IKw-", texte},
      {65001, 65001, texte, texte},
  };
  for (const Cas& c : cas) {
    TEncodage* e = EncodageDepuisPageDeCode(c.page);
    ASSERT_NE(e, nullptr);
    EXPECT_TRUE(e->EstStandard()) << c.page;
    // A second request returns the same object, so a pointer obtained here may be in use elsewhere
    // too.
    EXPECT_EQ(e, EncodageDepuisPageDeCode(c.page)) << "shared";
    EXPECT_EQ(e->PageDeCode(), c.page_annoncee);
    EXPECT_EQ(e->GetBytes(texte), c.octets) << c.page;
    EXPECT_EQ(e->GetString(c.octets), c.relu) << c.page;
    // The conversion must give the text as it looks after a trip through the encoding, losses
    // included.
    EXPECT_EQ(ConvertirSelonEncodage(texte, *e), c.relu) << c.page;
    TEncodage* copie = e;
    // The pointer is taken by reference and comes back null for a shared encoding as well.
    LibererEncodage(copie);
    EXPECT_EQ(copie, nullptr);
  }
  // Malformed input is replaced, never an error.
  EXPECT_EQ(EncodageDepuisPageDeCode(65001)->GetString("a\xFF"), "a\uFFFD");
  // Two bytes make one unit, so "a\0" is read as "a". The third byte is half a unit and becomes
  // the replacement character.
  EXPECT_EQ(EncodageDepuisPageDeCode(1200)->GetString(std::string("a\0b", 3)), "a\uFFFD");
}

TEST(ChainesEncodages, OtherCodePagesAreOwnedByTheCaller) {
  // Page 850 is not among the shared encodings, so each one obtained this way has to be given back
  // with LibererEncodage.
  TEncodage* e = EncodageDepuisPageDeCode(850);
  ASSERT_NE(e, nullptr);
  EXPECT_FALSE(e->EstStandard());
  // "é" is 82 in this page, and "☺" has no byte and becomes "?".
  EXPECT_EQ(e->GetBytes("é☺"), "\x82?");
  EXPECT_EQ(e->GetString("\x82"), "é");
  LibererEncodage(e);
  EXPECT_EQ(e, nullptr);
  e = EncodageDepuisPageDeCode(1252);
  // Page 0 also reports 1252 but gives the shared object. Asked for by its own number, the page
  // belongs to the caller, so the page number does not tell who must release it: EstStandard does.
  EXPECT_FALSE(e->EstStandard());
  EXPECT_EQ(e->GetBytes("€"), "\x80");
  LibererEncodage(e);
  e = EncodageDepuisPageDeCode(28605);  // ISO-8859-15
  EXPECT_EQ(e->GetBytes("€"), "\xA4");
  LibererEncodage(e);
  // An unknown or negative page raises instead of giving a null pointer, so the result needs no
  // test for null.
  EXPECT_THROW(EncodageDepuisPageDeCode(12345), Exception);
  EXPECT_THROW(EncodageDepuisPageDeCode(-1), Exception);
}

TEST(ChainesEncodages, ByteOrderMarksAnnounceTheEncoding) {
  // This encoding is handed back when no mark is found, which is why the rows without a mark
  // expect page 1252.
  TEncodage* defaut = EncodageDepuisPageDeCode(0);
  struct Cas {
    std::string tampon;
    int page;
    size_t longueur;
  };
  // The length is the number of bytes to skip before the text, and 0 when there is no mark. The
  // first two bytes of the UTF-8 mark without the third are not a mark, so they stay part of the
  // text.
  const Cas cas[] = {{"\xEF\xBB\xBF"
                      "abc",
                      65001, 3},
                     {std::string("\xFF\xFE"
                                  "a\0",
                                  4),
                      1200, 2},
                     {std::string("\xFE\xFF\0a", 4), 1201, 2},
                     {"abc", 1252, 0},
                     {"", 1252, 0},
                     {"\xEF\xBB", 1252, 0}};
  for (const Cas& c : cas) {
    // Starting from null shows that the function sets the encoding even when it finds nothing.
    TEncodage* e = nullptr;
    EXPECT_EQ(DetecterEncodage(c.tampon, e, defaut), c.longueur);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->PageDeCode(), c.page);
  }
}

TEST(ChainesEncodages, AsciiFoldsLettersAndTypography) {
  const TEncodage& ascii = *EncodageDepuisPageDeCode(20127);
  EXPECT_EQ(ascii.GetBytes("àâäçéèêëîïôöùûüÿ ÀÇÉ"), "aaaceeeeiioouuuy ACE");
  // Ligatures and "ß" give two letters, so the result can have more characters than the source.
  // The text ends with two blanks: the separator, then the no-break space turned into an ordinary
  // one.
  EXPECT_EQ(ascii.GetBytes("œ Æ ß ’ “ ” – — \u00A0"), "oe AE ss ' \" \" - -  ");
  // "𝄞" takes two UTF-16 units but gives a single "?", one per character.
  EXPECT_EQ(ascii.GetBytes("Ω ☺ 𝄞"), "? ? ?");
  // When reading, a byte above 7F does not belong to ASCII and becomes "?".
  EXPECT_EQ(ascii.GetString("a\xE9"), "a?");
  EXPECT_FALSE(ContientCaracteresNonAscii("plain text ~"));
  EXPECT_TRUE(ContientCaracteresNonAscii("élève"));
}

TEST(ChainesEncodages, FileNamesAreCleanedAscii) {
  struct Cas {
    const char* texte;
    const char* nom;
  };
  // A blank becomes "_", while the characters unfit for a name are removed without a substitute.
  // In the second row the accents are folded, ":", the quotation marks and "☺" vanish, and both
  // blanks remain as "_". The dot is kept, so an extension survives.
  for (const Cas& c : {Cas{"a b/c?", "a_bc"},
                       {"Élève: «test» ☺.txt", "Eleve_test_.txt"},
                       {"x*y,z\"w~v\\u<t>s|r", "xyzwvutsr"},
                       {"", ""}})
    EXPECT_EQ(ChaineEnNomDeFichier(c.texte), c.nom) << c.texte;
}

}  // namespace NV_FICHIER
}  // namespace nv
