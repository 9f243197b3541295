// Short strings of fixed capacity: byte layouts, truncation, damaged lengths, comparers, text forms,
// the comparison of two values ignoring case, and the type information and attributes of the whole
// family.
#include "core/chaine_courte.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/chaine_courte_sans_casse.h"
#include "core/support/collation_temoin.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

using test::Hex;

// Builds a T from the text and gives its raw bytes in hexadecimal, length and unused characters
// included. Each type yields a function of the same signature, which lets one table mix the two
// layouts.
template <class T>
std::string OctetsDe(std::string_view ATexte) {
  T valeur(ATexte);
  return Hex(&valeur, sizeof(T));
}

// ATaille zero bytes, in the form of Hex.
std::string Zeros(size_t ATaille) {
  // The separator goes before each pair but the first, because the result is compared as text with
  // that of Hex.
  std::string r;
  for (size_t i = 0; i < ATaille; ++i) r += i ? " 00" : "00";
  return r;
}

// The UTF-16 layout is a two-byte length, low byte first, then N two-byte units. The ANSI layout
// is a one-byte length, then N bytes. In both, what the text does not fill is zero.
TEST(ChaineCourte, TextToBytesFollowsBothLayouts) {
  struct Cas {
    const char* libelle;
    std::string (*octets)(std::string_view);
    std::string texte;
    std::string attendu;
  };
  // With capacity 2, "a" leaves one unit and the pair needs two, so the pair is dropped whole and
  // the length is 1. With capacity 3 it fits as D83D DE00. "Ω" has no Windows-1252 byte and
  // becomes "?" (3F) before the cut, so it uses one of the two places: "?a". The literals are
  // split before "b" because b would be read as part of the hexadecimal escape.
  const Cas cas[] = {
      {"empty, capacity 1", &OctetsDe<TypeChaineCourte1>, "", "00 00 00 00"},
      {"short text zero-filled", &OctetsDe<TypeChaineCourte5>, "abc", "03 00 61 00 62 00 63 00 00 00 00 00"},
      {"cut at the capacity", &OctetsDe<TypeChaineCourte5>, "abcdefg", "05 00 61 00 62 00 63 00 64 00 65 00"},
      {"accented letters are one unit", &OctetsDe<TypeChaineCourte3>, "été", "03 00 E9 00 74 00 E9 00"},
      {"a pair is never split", &OctetsDe<TypeChaineCourte2>,
       "a\xF0\x9F\x98\x80"
       "b",
       "01 00 61 00 00 00"},
      {"a whole pair fits", &OctetsDe<TypeChaineCourte3>,
       "a\xF0\x9F\x98\x80"
       "b",
       "03 00 61 00 3D D8 00 DE"},
      {"ANSI, Windows-1252 bytes", &OctetsDe<TypeChaineCourte3Ansi>, "é€x", "03 E9 80 78"},
      {"ANSI zero-filled", &OctetsDe<TChaineCourteAnsi<4>>, "ab", "02 61 62 00 00"},
      {"ANSI lossy before the cut", &OctetsDe<TChaineCourteAnsi<2>>, "Ωab", "02 3F 61"},
      {"ANSI cut counts bytes", &OctetsDe<TypeChaineCourte3Ansi>, "éèàù", "03 E9 E8 E0"},
  };
  for (const Cas& c : cas) EXPECT_EQ(c.octets(c.texte), c.attendu) << c.libelle;
  // The size is 2 + 2 * 40 = 82 bytes, all zero for an empty text.
  EXPECT_EQ(OctetsDe<TypeChaineCourte40>(""), Zeros(82));
}

TEST(ChaineCourte, EveryWriteRewritesTheWholeValue) {
  TypeChaineCourte10 valeur;
  // Starting from FF bytes makes visible any byte that a write leaves alone. The cast to void*
  // tells the compiler that overwriting the object's bytes is intended.
  std::memset(static_cast<void*>(&valeur), 0xFF, sizeof valeur);
  valeur.DeChaine("abcdef");
  // The shorter text follows a longer one, so "def" must be wiped: units 3 to 9 have to be zero
  // again for the value to equal one built directly from "abc".
  valeur.DeChaine("abc");
  EXPECT_EQ(valeur, TypeChaineCourte10("abc"));
  EXPECT_EQ(valeur.FLongueur, 3);
  for (size_t i = 3; i < 10; ++i) EXPECT_EQ(valeur.FCaracteres[i], 0) << i;

  TypeChaineCourte10Ansi ansi;
  std::memset(static_cast<void*>(&ansi), 0xFF, sizeof ansi);
  ansi.AnsiDeChaine("xy");
  EXPECT_EQ(Hex(&ansi, sizeof ansi), "02 78 79 00 00 00 00 00 00 00 00");

  std::string long45(45, 'x');
  // Index 39 is the last character that fits. The marker there would be lost by a cut one place
  // too early.
  long45[39] = 'L';
  TypeChaineCourte40 cap40 = long45;
  EXPECT_EQ(cap40.FLongueur, 40);
  EXPECT_EQ(cap40.VersChaine(), long45.substr(0, 40));
}

TEST(ChaineCourte, DamagedLengthsRaiseNamingBothNumbers) {
  TypeChaineCourte5 valeur("abc");
  // The length is written straight into the field, past the capacity of 5, as data read from a
  // damaged source could hold it.
  valeur.FLongueur = 6;
  try {
    (void)valeur.VersChaine();
    // FAIL leaves the test function, so a missing exception is reported here and the checks below
    // do not run.
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Une chaîne courte de taille 6 ne peut être traitée en tant que TypeChaineCourte5");
  }
  TypeChaineCourte3Ansi ansi("ab");
  ansi.FLongueur = 4;
  try {
    (void)ansi.AnsiVersChaine();
    FAIL() << "no exception";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "Une chaîne courte ANSI de taille 4 ne peut être traitée en tant que TypeChaineCourte3Ansi");
  }
  // The comparer and the text form report the damage instead of reading beyond the value.
  TypeChaineCourte5 sain("abc");
  // One damaged operand is enough to raise, even though the other is intact.
  EXPECT_THROW(TComparerChaineCourte<5>::ComparerChaineCourte(&valeur, &sain), Exception);
  EXPECT_THROW(TStringReprChaineCourte<5>::ToStringRepr(&valeur), Exception);
}

// The witness is built at secondary strength, where accents count and case does not, which is the
// rule the comparers of both layouts must follow.
TEST(ChaineCourte, ComparersAnswerAsTheCollationOfTheirTexts) {
  // Each pair in both orders, against the witness on the texts each layout keeps (cut at 8 units or
  // bytes; the ANSI layout keeps what Windows-1252 can hold).
  const test::TCollationTemoin temoin(UCOL_SECONDARY);
  struct Cas {
    const char *a, *b;
  };
  // Each row aims at one trait of the collation. In the row with the control character the literal
  // is split because "\x01b" would be read as a single escape.
  const Cas cas[] = {
      {"", ""},
      {"", "a"},
      {"abc", "ABC"},         // case only
      {"abc", "abd"},         // ASCII, both sides
      {"Elève", "eleve"},     // accents count
      {"élève", "ÉLÈVE"},     // accents and case
      {"cote", "côte"},       // ASCII against accented
      {"côte", "coté"},       // no backward accent ordering
      {"oeuvre", "œuvre"},    // ligatures
      {"Œuvre", "oeuvrf"},    //
      {"aelig", "ælig"},      //
      {"fin", "ﬁn"},          // a compatibility ligature (UTF-16 layout only)
      {"co-op", "coop"},      // punctuation is not ignored
      {"du Pont", "Dupont"},  // nor blanks
      {"a\tb", "a b"},        //
      {"a\x01"
       "b",
       "ab"},                         // an ignorable control
      {"item10", "item9"},            // no numeric ordering
      {"abcdefgh", "ABCDEFGH"},       // full capacity
      {"abcdefghX", "abcdefghY"},     // cut at the capacity: equal
      {"abcdefg\u00e9", "abcdefge"},  // full, the last one accented
      {"a😀", "a"},                    // a pair of surrogates
      {"😀", "😁"},                     //
  };
  for (const Cas& c : cas) {
    // The expected answer comes from what the values hold after the cut, not from the source
    // texts. "abcdefghX" and "abcdefghY" both become "abcdefgh", so 0 is expected.
    const TypeChaineCourte8 a(c.a), b(c.b);
    const int attendu = temoin.Comparer(a.VersChaine(), b.VersChaine());
    // The comparer is taken from the type information rather than called by name, so its
    // registration for this type is exercised as well.
    TComparateur_ comparer = InfoType<TypeChaineCourte8>()->Comparateur;
    EXPECT_EQ(comparer(&a, &b), attendu) << c.a << " / " << c.b;
    // Swapping the operands must change the sign of the answer, or a sort using the comparer would
    // have no consistent order.
    EXPECT_EQ(comparer(&b, &a), -attendu) << c.b << " / " << c.a;
    EXPECT_EQ(comparer(&a, &a), 0) << c.a;

    const TChaineCourteAnsi<8> aa(c.a), ab(c.b);
    // The expected answer is worked out again because the ANSI value can hold another text: the
    // ligature "ﬁ", for one, does not exist in Windows-1252.
    const int attenduAnsi = temoin.Comparer(aa.AnsiVersChaine(), ab.AnsiVersChaine());
    TComparateur_ comparerAnsi = InfoType<TChaineCourteAnsi<8>>()->Comparateur;
    EXPECT_EQ(comparerAnsi(&aa, &ab), attenduAnsi) << c.a << " / " << c.b << " (ANSI)";
    EXPECT_EQ(comparerAnsi(&ab, &aa), -attenduAnsi) << c.b << " / " << c.a << " (ANSI)";
  }
  // A value inside a record need not be aligned.
  alignas(4) char octets[1 + sizeof(TypeChaineCourte8)];
  // The buffer is aligned on 4, so octets + 1 is an odd address. Reading 16-bit units there
  // through an ordinary pointer is undefined, so the comparer and the conversion have to cope with
  // any address.
  const TypeChaineCourte8 decale("Élève"), plat("eleve");
  std::memcpy(octets + 1, &decale, sizeof decale);
  // The texts differ by their accents as well as by case. The accented one ranks after the plain
  // one, hence 1.
  EXPECT_EQ(InfoType<TypeChaineCourte8>()->Comparateur(octets + 1, &plat), 1);
  EXPECT_EQ(ChaineCourteEnString(octets + 1, 8), "Élève");
}

TEST(ChaineCourte, ImagesNeverContradictTheComparers) {
  // Every pair of tricky texts in both orders, in both layouts: images that differ order the values as
  // the comparer does, equal images holding whole texts mean equal values; texts of another script and
  // damaged lengths have none. The texts: case and ignorable controls; punctuation, blanks and digits
  // (no numeric ordering); the edge of an image (nine characters weigh in it); other scripts.
  std::vector<std::string> textes = {"", "a", "A", "b", "ab", "aB", "a\001b", "ab\001", "Zz", "zZz"};
  textes.insert(textes.end(), {"a-b", "a b", "a\tb", "O'HARA", "ohara", "co-op", "coop", "~", "0", "9a", "a9"});
  textes.insert(textes.end(), {"item10", "item9", "abcdefgh", "abcdefgh ", "abcdefghi", "ABCDEFGHI", "abcdefghij"});
  textes.insert(textes.end(), {"abcdefghiJ", "abcdefghik", "abcdefghijklmnop"});
  textes.insert(textes.end(), {"Élève", "eleve", "côte", "cote", "œuvre", "oeuvre", "a\u00a0b"});
  // The parameter serves only to give the lambda its type, so the same checks run on both layouts.
  auto verifier = [&](auto AValeur, const char* ALayout) {
    using T = decltype(AValeur);
    const TTypeInfo* info = InfoType<T>();
    // Inside the lambda a failed ASSERT leaves the lambda only, so the other layout is still
    // checked.
    ASSERT_NE(info->ImageOrdre, nullptr) << ALayout;
    std::vector<T> valeurs;
    for (const std::string& t : textes) valeurs.emplace_back(t);
    int decidees = 0, entieres = 0;
    for (size_t i = 0; i < valeurs.size(); ++i)
      for (size_t j = 0; j < valeurs.size(); ++j) {
        const uint64_t a = info->ImageOrdre(&valeurs[i]), b = info->ImageOrdre(&valeurs[j]);
        const int attendu = info->Comparateur(&valeurs[i], &valeurs[j]);
        // An image of 0 means that the value has none. Such a pair proves nothing and is left to
        // the comparer.
        if (a == 0 || b == 0) continue;
        // Bit 63 is set in each real image, so even the empty text has an image that cannot be
        // taken for the 0 of "no image".
        EXPECT_NE(a & b & (uint64_t{1} << 63), 0u);
        if (a != b) {
          ++decidees;
          // Images are compared as unsigned numbers. With bit 63 set, a signed comparison would
          // see them all as negative.
          EXPECT_EQ(a < b ? -1 : 1, attendu) << ALayout << " [" << textes[i] << "] [" << textes[j] << "]";
        } else if ((a & 0x7F) == 0) {
          // Below bit 63 there is room for nine ranks of seven bits, 9 * 7 = 63. A last rank of 0
          // means that the text ended before the ninth place, so the image holds all of it. A text
          // with nine weighing characters fills the image and stays undecided here, even when
          // nothing follows.
          ++entieres;
          EXPECT_EQ(attendu, 0) << ALayout << " [" << textes[i] << "] [" << textes[j] << "]";
        }
      }
    // These two floors keep the test from passing because most pairs were skipped for want of an
    // image.
    EXPECT_GT(decidees, static_cast<int>(valeurs.size() * valeurs.size() / 2)) << ALayout;
    EXPECT_GT(entieres, static_cast<int>(valeurs.size() / 2)) << ALayout;
    // These texts are appended to the same vector, so this must come after the floors above, which
    // use its size.
    for (const char* autre : {"Élève", "côte", "œuvre"}) EXPECT_EQ(info->ImageOrdre(&valeurs.emplace_back(autre)), 0u);
  };
  verifier(TypeChaineCourte16{}, "UTF-16");
  verifier(TypeChaineCourte16Ansi{}, "ANSI");
  // A damaged length has no image (its comparer raises).
  TypeChaineCourte5 abime("abc");
  // Here the image function answers 0 where the comparer raises, so it can be called on a damaged
  // value without an exception.
  abime.FLongueur = 6;
  EXPECT_EQ(InfoType<TypeChaineCourte5>()->ImageOrdre(&abime), 0u);
  TypeChaineCourte3Ansi abimeAnsi("ab");
  abimeAnsi.FLongueur = 4;
  EXPECT_EQ(InfoType<TypeChaineCourte3Ansi>()->ImageOrdre(&abimeAnsi), 0u);
  // A value inside a record need not be aligned.
  alignas(4) char octets[1 + sizeof(TypeChaineCourte16)];
  const TypeChaineCourte16 decale("Martin"), plat("MARTIN");
  std::memcpy(octets + 1, &decale, sizeof decale);
  // The two texts differ by case only, so the unaligned value and the aligned one must give the
  // same image.
  EXPECT_EQ(InfoType<TypeChaineCourte16>()->ImageOrdre(octets + 1), InfoType<TypeChaineCourte16>()->ImageOrdre(&plat));
}

TEST(ChaineCourte, ConversionBySizeChecksTheSize) {
  TypeChaineCourte5 valeur("abcde");
  // The size is that of the whole value, length included: 2 + 2 * 5 = 12 for capacity 5, and 2 + 2
  // * 1 = 4 for capacity 1.
  EXPECT_EQ(ChaineCourteEnStringParTaille(&valeur, 12), "abcde");
  TypeChaineCourte1 un("z");
  EXPECT_EQ(ChaineCourteEnStringParTaille(&un, 4), "z");
  // 3 and 7 are odd, 514 would mean capacity 256, 2 would mean capacity 0, and the last two are
  // not sizes at all. None may be read as a short string.
  for (int32_t taille : {3, 7, 514, 2, 0, -4}) {
    try {
      (void)ChaineCourteEnStringParTaille(&valeur, taille);
      // ADD_FAILURE lets the loop go on, so one accepted size does not hide the others.
      ADD_FAILURE() << taille;
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), "Taille incorrecte pour une chaîne courte (" + std::to_string(taille) + ")");
    }
  }
  // Size 10 means capacity 4: the stored length 5 is then too long.
  EXPECT_THROW((void)ChaineCourteEnStringParTaille(&valeur, 10), Exception);
}

TEST(ChaineCourte, ExactEqualityVersusCaseInsensitiveComparers) {
  TypeChaineCourte20 a("Élève"), b("éLÈVE"), c("Elève");
  EXPECT_TRUE(a.EgalChaine("Élève"));
  EXPECT_TRUE(a == "Élève");
  EXPECT_FALSE(a == "élève");
  EXPECT_TRUE(a.DifferentChaine("élève"));
  // Equality between values is exact, while the comparer further down answers 0 for this same
  // pair. Code that needs to ignore case must go through the comparer.
  EXPECT_FALSE(a == b);
  // Comparing with a longer text is never a comparison of that text cut to the capacity.
  TypeChaineCourte3 trois("abcdef");
  // The value holds "abc". Cutting the argument to three characters as well would wrongly find
  // them equal.
  EXPECT_FALSE(trois == "abcdef");
  EXPECT_TRUE(trois == "abc");

  TComparateur_ comparer = InfoType<TypeChaineCourte20>()->Comparateur;
  // The pointer is called just below, so the test stops here if the type has no comparer.
  ASSERT_NE(comparer, nullptr);
  EXPECT_EQ(comparer(&a, &b), 0);
  EXPECT_NE(comparer(&a, &c), 0);  // accents still count
  TypeChaineCourte20 x("abc"), y("ABD");
  EXPECT_EQ(comparer(&x, &y), -1);
  EXPECT_EQ(comparer(&y, &x), 1);

  TypeChaineCourte40Ansi ax("Élève"), ay("ÉLÈVE");
  EXPECT_EQ(InfoType<TypeChaineCourte40Ansi>()->Comparateur(&ax, &ay), 0);
  EXPECT_FALSE(ax == "ÉLÈVE");

  // Starting from 9 shows that the result is written even when the function answers false.
  int resultat = 9;
  // The function answers whether the texts differ, and the order comes back in the last parameter.
  // It is the reverse of an equality test.
  EXPECT_FALSE(ComparerTextes("abc", "ABC", resultat));
  EXPECT_EQ(resultat, 0);
  EXPECT_TRUE(ComparerTextesSensibleCasse("abc", "ABC", resultat));
  EXPECT_NE(resultat, 0);
}

TEST(ChaineCourte, CaseInsensitiveComparisonOfTwoValues) {
  struct TCas {
    const char *A, *B;
    int Attendu;
  };
  // "Elève" against "Élève" differs by an accent on the first letter and the plain letter ranks
  // first, hence -1. Rows that differ by case alone give 0.
  for (const TCas& c : {TCas{"MEF", "mef", 0}, TCas{"Élève", "éLÈVE", 0}, TCas{"Elève", "Élève", -1},
                        TCas{"abc", "ABD", -1}, TCas{"ABD", "abc", 1}, TCas{"", "a", -1}, TCas{"2nde", "2NDE", 0}}) {
    SCOPED_TRACE(std::string(c.A) + " / " + c.B);
    EXPECT_EQ(ComparerChainesCourtesSansCasse(TypeChaineCourte16(c.A), TypeChaineCourte16(c.B)), c.Attendu);
  }
  // Identical bytes are equal before any text is read: a damaged length does not raise then.
  TypeChaineCourte5 abime("abc"), autre("abc");
  abime.FLongueur = 9;
  // The copy carries the damaged length, so both values have the same bytes.
  TypeChaineCourte5 copie = abime;
  EXPECT_EQ(ComparerChainesCourtesSansCasse(abime, copie), 0);
  // The characters are the same but the stored lengths are 9 and 3. The bytes differ, the texts
  // have to be read, and the damaged length raises.
  EXPECT_THROW(ComparerChainesCourtesSansCasse(abime, autre), Exception);
}

TEST(ChaineCourte, CharactersConcatenationAndAnsiSources) {
  TypeChaineCourte4 s("ab");
  // Index 0 gives the length and the characters start at 1, so position 2 is "b". Position 4 is
  // within the capacity but past the text, and reads the zero fill.
  EXPECT_EQ(s.Caractere(0), 2);
  EXPECT_EQ(s.Caractere(2), u'b');
  EXPECT_EQ(s.Caractere(4), 0);
  // Replacing a character inside the text leaves the length as it was.
  s.SetCaractere(1, u'X');
  EXPECT_EQ(s.VersChaine(), "Xb");
  EXPECT_EQ(s.FLongueur, 2);

  // Concatenation gives a new text and does not modify s, which still reads "Xb" on the next line.
  EXPECT_EQ(s + "!", "Xb!");
  EXPECT_EQ("<" + s, "<Xb");
  TypeChaineCourte3Ansi a("été");
  EXPECT_EQ(a + "!", "été!");
  std::string texte = a;
  EXPECT_EQ(texte, "été");

  TypeChaineCourte2 depuisAnsi;
  // The source holds Windows-1252 bytes, so they are converted to UTF-16 units, then cut at the
  // capacity of 2.
  depuisAnsi.DeChaineCourteAnsi(a);
  EXPECT_EQ(depuisAnsi.VersChaine(), "ét");
  TypeChaineCourte10 depuisShort;
  depuisShort.DeShortString(TypeChaineCourte255Ansi("Noël"));
  EXPECT_EQ(depuisShort.VersChaine(), "Noël");
}

TEST(ChaineCourte, TextFormsParseAndCut) {
  const TStringReprDecl* repr = InfoType<TypeChaineCourte5>()->StringRepr;
  ASSERT_NE(repr, nullptr);
  TypeChaineCourte5 s;
  // Parsing a text that is too long succeeds and cuts it. True therefore does not mean that the
  // whole text was kept.
  EXPECT_TRUE(repr->FromStrinRepr(&s, "abcdefgh"));
  EXPECT_EQ(repr->ToStringRepr(&s), "abcde");

  const TStringReprDecl* reprAnsi = InfoType<TypeChaineCourte255Ansi>()->StringRepr;
  ASSERT_NE(reprAnsi, nullptr);
  TypeChaineCourte255Ansi nom;
  EXPECT_TRUE(reprAnsi->FromStrinRepr(&nom, std::string(300, 'n')));
  // 255 is both the capacity and the highest length that the one-byte field can hold.
  EXPECT_EQ(nom.FLongueur, 255);
  EXPECT_EQ(reprAnsi->ToStringRepr(&nom), std::string(255, 'n'));
}

// --- the family ---------------------------------------------------------------------------------------

template <size_t N>
void VerifierCapacite() {
  using T = TChaineCourte<N>;
  // Checks one capacity of the UTF-16 layout: size, name, kind, the functions attached to the
  // type, then a full round trip.
  const TTypeInfo* info = InfoType<T>();
  EXPECT_EQ(sizeof(T), 2 + 2 * N);
  EXPECT_EQ(info->Nom, "TypeChaineCourte" + std::to_string(N));
  EXPECT_EQ(info->Kind, TTypeKind::tkRecord);
  EXPECT_EQ(info->Taille, static_cast<int32_t>(2 + 2 * N));
  // Comparing addresses proves that the type carries the function made for its own capacity, not
  // that of a neighbour.
  EXPECT_EQ(info->Comparateur, &TComparerChaineCourte<N>::ComparerChaineCourte);
  EXPECT_EQ(info->ImageOrdre, &TComparerChaineCourte<N>::ImageChaineCourteDe);
  EXPECT_EQ(info->Serialiseur, &TSerializerChaineCourte<N>::SerialiserChaineCourte);
  // The lookups by type and size must lead to the same functions as the attributes read directly.
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(info, info->Taille), info->Comparateur);
  EXPECT_EQ(TInfosGlobalesSerialiseurs::GetInfo(info, info->Taille), info->Serialiseur);
  EXPECT_NE(TInfosGlobalesStringRepr::GetInfo(info, info->Taille), nullptr);
  // Full capacity round trip.
  std::string plein(N, 'z');
  // The text is one character longer than the capacity. Getting exactly N characters back shows
  // both that the last place is used and that "y" is dropped.
  EXPECT_EQ(T(plein + "y").VersChaine(), plein);
}

// The ANSI counterpart: one byte of length plus N bytes, with the kind tkString where the UTF-16
// layout is tkRecord.
template <size_t N>
void VerifierCapaciteAnsi() {
  using T = TChaineCourteAnsi<N>;
  const TTypeInfo* info = InfoType<T>();
  EXPECT_EQ(sizeof(T), 1 + N);
  EXPECT_EQ(info->Nom, "TypeChaineCourte" + std::to_string(N) + "Ansi");
  EXPECT_EQ(info->Kind, TTypeKind::tkString);
  EXPECT_EQ(info->Comparateur, &TComparerChaineCourteAnsi<N>::ComparerChaineCourteAnsi);
  EXPECT_EQ(info->ImageOrdre, &TComparerChaineCourteAnsi<N>::ImageChaineCourteAnsiDe);
  EXPECT_EQ(info->Serialiseur, &TSerializerChaineCourteAnsi<N>::SerialiserChaineCourteAnsi);
  EXPECT_EQ(TInfosGlobalesComparateurs::GetInfo(info, info->Taille), info->Comparateur);
}

// The fold over the comma makes one call per capacity. The index_sequence merely carries the
// numbers as template arguments, so they need not follow one another.
template <size_t... N>
void VerifierCapacites(std::index_sequence<N...>) {
  (VerifierCapacite<N>(), ...);
}
template <size_t... N>
void VerifierCapacitesAnsi(std::index_sequence<N...>) {
  (VerifierCapaciteAnsi<N>(), ...);
}

TEST(ChaineCourte, EveryCapacityHasItsLayoutTypeInformationAndAttributes) {
  VerifierCapacites(std::index_sequence<1, 2, 3, 4, 5, 6, 8, 10, 11, 12, 13, 15, 16, 20, 25, 30, 31, 32, 40, 45, 46, 48,
                                        50, 60, 65, 80, 100, 128, 150, 160, 200, 255>{});
  VerifierCapacitesAnsi(std::index_sequence<3, 10, 12, 16, 30, 31, 40, 50, 100, 255>{});
  // By the two formulas: 2 + 2 * 255 = 512, 2 + 2 * 13 = 28, 2 + 2 * 65 = 132 and 1 + 255 = 256.
  static_assert(sizeof(TypeChaineCourte255) == 512 && sizeof(TypeChaineCourte13) == 28 &&
                sizeof(TypeChaineCourte65) == 132 && sizeof(TypeChaineCourte255Ansi) == 256);

  const TTypeInfo* info = InfoType<TypeChaineCourte13>();
  // The lines below index both fields, so a wrong count must stop the test.
  ASSERT_EQ(info->Champs.size(), 2u);
  EXPECT_STREQ(info->Champs[0].Nom, "FLongueur");
  // The characters start right after the two-byte length and take 13 * 2 = 26 bytes.
  EXPECT_EQ(info->Champs[1].Offset, 2u);
  EXPECT_EQ(info->Champs[1].Taille, 26u);
}

}  // namespace NV_FICHIER
}  // namespace nv
