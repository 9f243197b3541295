// XML form of property trees (exact text of the elements, value texts, round trip of every kind,
// hostile and altered documents) and the text form of 256-element sets.
#include "app/proprietes_xml.h"

#include <gtest/gtest.h>

#include <clocale>
#include <fstream>

#include "core/document_xml.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

using test::AttendreErreur;
using V = TProprietes::TypeValeurProp;

// Prepended to the expected texts, so it must match what TDocumentXML writes byte for byte, final
// newline included.
const std::string Prologue = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Writes the tree under a root named "Options" in a fresh document and returns the whole text, so
// two trees can be compared through their texts. Exceptions raised while writing pass through; the
// tests of refused texts rely on it.
std::string EnXML(const TProprietes& p) {
  TDocumentXML document;
  TSauvegardeurXML::EcrireXML(&p, document.CreerRacine("Options"));
  return document.Texte();
}

// Parses the text, then reads the root's children into p. Syntax errors come out of ChargerTexte
// and errors of names, kinds or values out of LireXML; neither is caught here. Entries read before
// a failure stay in p, so callers that expect a failure start from a new tree.
void DepuisXML(const std::string& texte, TProprietes& p) {
  TDocumentXML document;
  document.ChargerTexte(texte);
  TSauvegardeurXML::LireXML(p, document.Racine());
}

// Same names, kinds and values at every level (nested trees compared by content).
void AttendreArbresEgaux(const TProprietes& a, const TProprietes& b, const std::string& niveau = "") {
  // ASSERT leaves this call only, not the calling test. It has to come first: with fewer entries
  // in b, the loop below would ask b for an index it does not have.
  ASSERT_EQ(a.NbProprietes(), b.NbProprietes()) << niveau;
  for (int i = 0; i < a.NbProprietes(); ++i) {
    std::string nomA, nomB;
    V va, vb;
    // Entries are paired by index, so both trees must also list them in the same order.
    a.GetPropNumero(i, nomA, va);
    b.GetPropNumero(i, nomB, vb);
    EXPECT_EQ(nomA, nomB) << niveau;
    // The recursion needs a tree on both sides; a tree facing another kind goes to SontEgales and
    // fails there. niveau collects the path for the messages: a difference on "arbre.sous.feuille"
    // is shown as ".arbre.sous.feuille".
    if (va.TypeProp == TProprietes::tvProprietes && vb.TypeProp == TProprietes::tvProprietes)
      AttendreArbresEgaux(*va.VProprietes, *vb.VProprietes, niveau + "." + nomA);
    else
      EXPECT_TRUE(V::SontEgales(va, vb)) << niveau << "." << nomA;
  }
}

TEST(ProprietesXML, ElementsInNameOrder) {
  TProprietes p;
  // Inserted as b, A, c, while the expected text lists A, b, c: the output follows the names, not
  // the order of insertion.
  p.Ajouter("b", V::DepuisString("x"));
  p.Ajouter("A", V::DepuisInteger(1));
  // Affecter creates the missing tree "c" on the way, hence the nested Proprietes element. True is
  // written as -1, not 1.
  p.Affecter("c.d", V::DepuisBoolean(true));
  EXPECT_EQ(EnXML(p), Prologue +
                          "<Options>\n"
                          "  <Integer nom=\"A\" val=\"1\"/>\n"
                          "  <String nom=\"b\">x</String>\n"
                          "  <Proprietes nom=\"c\">\n"
                          "    <Boolean nom=\"d\" val=\"-1\"/>\n"
                          "  </Proprietes>\n"
                          "</Options>\n");
}

TEST(ProprietesXML, ValueTexts) {
  TProprietes p;
  TypeSetOfByte zero{};
  // Element 0 is the lowest bit of byte 0, so the 32 bytes are written as "01" followed by 31 zero
  // bytes, which makes the 62 zeros expected below.
  SetInclure(zero, 0);
  p.AjouterSet("s", zero.data(), 32);
  // An empty blob is still written, as an element without text, and must not vanish from the tree.
  p.AjouterBlob("vide", nullptr, 0);
  p.AjouterBlob("blob", "\x01\xAB", 2);
  // The largest 32-bit unsigned value; going through a signed integer would write -1.
  p.Ajouter("c", V::DepuisCardinal(4294967295u));
  p.Ajouter("faux", V::DepuisBoolean(false));
  p.Ajouter("texte", V::DepuisString(""));
  // Too large for 32 bits, so a narrowing anywhere on the way would change the text.
  p.Ajouter("l", V::DepuisInt64(-9000000000));
  p.Ajouter("date", V::DepuisTDateTime(45000.25));
  EXPECT_EQ(EnXML(p), Prologue +
                          "<Options>\n"
                          "  <Blob nom=\"blob\">01AB</Blob>\n"
                          "  <Cardinal nom=\"c\" val=\"4294967295\"/>\n"
                          "  <TDateTime nom=\"date\" val=\"45000.25\"/>\n"
                          "  <Boolean nom=\"faux\" val=\"0\"/>\n"
                          "  <Int64 nom=\"l\" val=\"-9000000000\"/>\n"
                          "  <Set nom=\"s\">01" +
                          std::string(62, '0') +
                          "</Set>\n"
                          "  <String nom=\"texte\"/>\n"
                          "  <Blob nom=\"vide\"/>\n"
                          "</Options>\n");

  // Reading accepts shorter hexadecimal than writing produces. The single pair "01" fills byte 0
  // and the other 31 bytes are zero, which gives the same set as the full text.
  TProprietes lu;
  DepuisXML(
      "<Options><Set nom=\"s\">01</Set><Blob nom=\"vide\"/><TDateTime nom=\"d\" val=\"2.5\"/>"
      "<Set nom=\"coupe\">FFzz0F</Set><Blob nom=\"impair\">ABC</Blob></Options>",
      lu);
  EXPECT_EQ(lu.GetAvecException("s").EnSet(), zero);
  EXPECT_EQ(lu.GetAvecException("vide").TypeProp, TProprietes::tvBlob);
  EXPECT_EQ(lu.GetAvecException("vide").VTaille, 0);
  EXPECT_EQ(lu.GetAvecException("d").TypeProp, TProprietes::tvTDateTime);
  // The second argument is the default and also selects the overload by its type. 0 differs from
  // the expected 2.5, so a missing entry would fail here.
  EXPECT_EQ(lu.Get("d", TDateTime{0}), 2.5);
  // "FFzz0F" gives FF for byte 0, then stops at "zz"; the valid pair "0F" after it is not read, so
  // the rest stays zero.
  TypeSetOfByte coupe{};
  coupe[0] = 0xFF;
  EXPECT_EQ(lu.GetAvecException("coupe").EnSet(), coupe) << "reading stops at the first pair that is not hexadecimal";
  // "ABC" holds one whole pair, AB; the lone C is dropped without an error.
  EXPECT_EQ(lu.GetBlob("impair"), (std::vector<uint8_t>{0xAB}));
}

// The locale belongs to the whole process. setlocale returns null for one that is not installed,
// so the loop stops at the first that is.
TEST(ProprietesXML, ExtendedTextsWhateverTheLocale) {
  // A locale with a decimal comma, when the machine has one: the texts must not follow it.
  for (const char* locale : {"fr_FR.UTF-8", "de_DE.UTF-8", "C.UTF-8"})
    if (std::setlocale(LC_ALL, locale)) break;
  // Texts carry at most 15 significant digits. Plain notation runs from 0.0001 up to below 1E15:
  // 123456789012345 is written in full, while 1E15 and 1E-5 take an exponent. 123456789012345678
  // is rounded to 1.23456789012346E17.
  const struct {
    long double valeur;
    const char* texte;
  } cas[] = {{0.1L, "0.1"},
             {-2.5L, "-2.5"},
             {100, "100"},
             {0.0001L, "0.0001"},
             {1E-5L, "1E-5"},
             {1.5E-7L, "1.5E-7"},
             {1E15L, "1E15"},
             {123456789012345.0L, "123456789012345"},
             {1.0L / 3, "0.333333333333333"},
             {123456789012345678.0L, "1.23456789012346E17"},
             {0, "0"}};
  for (const auto& c : cas) {
    EXPECT_EQ(ReelEnTexteXML(c.valeur), c.texte);
    // The tolerance is relative because 15 digits lose the tail: 0.333333333333333 is about
    // 3.3E-16 below 1/3, within the 3.3E-15 allowed. For 0 the tolerance is 0, so the match must
    // be exact.
    EXPECT_NEAR(static_cast<double>(TexteXMLEnReel(c.texte)), static_cast<double>(c.valeur),
                std::abs(static_cast<double>(c.valeur)) * 1E-14);
  }
  TProprietes p;
  p.Ajouter("e", V::DepuisExtended(0.1L));
  EXPECT_NE(EnXML(p).find("<Extended nom=\"e\" val=\"0.1\"/>"), std::string::npos);
  TProprietes lu;
  DepuisXML(EnXML(p), lu);
  // Equality is exact here: "0.1" must be read at long double precision, since going through
  // double would give a value different from 0.1L wherever long double is wider.
  EXPECT_EQ(lu.Get("e", 0.0L), 0.1L);
  // Puts back the locale a C program starts with, so later tests in the same process are not
  // affected.
  std::setlocale(LC_ALL, "C");
}

TEST(ProprietesXML, ReadingConversions) {
  TProprietes p;
  DepuisXML(
      "<Options><Cardinal nom=\"c\" val=\"4294967297\"/><Boolean nom=\"t\" val=\"True\"/>"
      "<Boolean nom=\"f\" val=\"FALSE\"/><Boolean nom=\"n\" val=\"5\"/><Boolean nom=\"z\" val=\"0\"/>"
      "<Integer nom=\"i\" val=\"-12\"/><String nom=\"s\"/><Integer nom=\"x.y\" val=\"3\"/></Options>",
      p);
  // 4294967297 is 2^32 + 1, so 1 is left.
  EXPECT_EQ(p.Get("c", 0u), 1u) << "low 32 bits";
  // Words are accepted in any case, and a number is true unless it is 0. Each default is the
  // opposite of the expected value, so an entry that was not read cannot pass.
  EXPECT_TRUE(p.Get("t", false));
  EXPECT_FALSE(p.Get("f", true));
  EXPECT_TRUE(p.Get("n", false));
  EXPECT_FALSE(p.Get("z", true));
  EXPECT_EQ(p.Get("i", 0), -12);
  // The default "d" tells an entry stored with an empty text from a missing one.
  EXPECT_EQ(p.Get("s", "d"), "");
  EXPECT_EQ(p.Get("x.y", 0), 3) << "a name with a path is stored in nested trees";
}

TEST(ProprietesXML, RoundTripOfEveryKind) {
  TProprietes p;
  // Smallest 32-bit integer, written as a subtraction because the literal 2147483648 does not fit
  // in an int.
  p.Ajouter("entier", V::DepuisInteger(-2147483647 - 1));
  p.Ajouter("cardinal", V::DepuisCardinal(4294967295u));
  p.Ajouter("int64", V::DepuisInt64(INT64_MIN));
  p.Ajouter("reel", V::DepuisExtended(-1.25E-300L));
  // Besides the markup characters, the text holds CR LF. An XML parser turns a raw CR LF into a
  // single LF, so the CR survives only if it is written as a character reference.
  p.Ajouter("texte", V::DepuisString("a & b <c> \"d\" 'e'\r\nf\tg é 😀"));
  // Text made only of blanks is lost if the reader treats it as indentation between elements.
  p.Ajouter("blancs", V::DepuisString("   "));
  p.Ajouter("vrai", V::DepuisBoolean(true));
  p.Affecter("arbre.sous.feuille", V::DepuisString("f"));
  // A tree without entries, added inside the "arbre" that the line above has just created.
  p.Ajouter("arbre.vide", V::DepuisProprietes(nullptr));
  TypeSetOfByte set{};
  // 7 and 8 lie on either side of a byte border; 0 and 255 are the first and last bits of the 32
  // bytes.
  for (int e : {0, 7, 8, 100, 255}) SetInclure(set, e);
  p.AjouterSet("ensemble", set.data(), 32);
  // Starts with a zero byte, so the explicit length 3 is needed: taken as a C string the blob
  // would be empty.
  p.AjouterBlob("blob", "\x00\xFF\x10", 3);
  p.Ajouter("date", V::DepuisTDateTime(45292.75));
  // The name goes into an attribute, where quotes need escaping as well as & and <.
  p.Ajouter("nom & \"spécial\" <x>", V::DepuisInteger(1));
  p.AjouterIntegers("tableau", {3, 1, 2});

  const std::string texte = EnXML(p);
  TProprietes lu;
  DepuisXML(texte, lu);
  AttendreArbresEgaux(p, lu);
  // Writing the tree again must give the same text, which also covers order and notation, not just
  // values.
  EXPECT_EQ(EnXML(lu), texte);
  EXPECT_EQ(lu.GetIntegers("tableau", {}), (std::vector<int32_t>{3, 1, 2}));

  // Through a file too.
  test::DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  TDocumentXML document;
  TSauvegardeurXML::EcrireXML(&p, document.CreerRacine("Options"));
  document.SauverFichier(dossier / "arbre.xml");
  TDocumentXML relu;
  relu.ChargerFichier(dossier / "arbre.xml");
  TProprietes depuisFichier;
  EXPECT_EQ(TSauvegardeurXML::LireXML(depuisFichier, relu.Racine()), 0);
  AttendreArbresEgaux(p, depuisFichier);
}

TEST(ProprietesXML, TextsThatXmlCannotCarryAreRefusedWhenWriting) {
  // Two control characters, a UTF-8 lead byte without its continuation, and a zero byte, whose
  // length must be given or the string would be empty. The octal \001 ends after three digits,
  // whereas \x01b would take the b as a hexadecimal digit.
  for (const std::string& texte :
       {std::string("a\001b"), std::string("\x1F"), std::string("\xC3"), std::string("\0", 1)}) {
    TProprietes p;
    p.Ajouter("s", V::DepuisString(texte));
    AttendreErreur<EExceptionSauvegardeurXML>([&] { EnXML(p); },
                                              "Texte non représentable en XML dans la propriété \"s\"");
    // The same text as a property name, which must be refused as well; only the exception type is
    // checked.
    TProprietes q;
    q.Ajouter(texte, V::DepuisInteger(1));
    EXPECT_THROW(EnXML(q), EExceptionSauvegardeurXML);
  }
}

TEST(ProprietesXML, BadElementsAndValues) {
  // Tags are case-sensitive: "integer" is refused although "Integer" is a kind. Comments and stray
  // text between elements are refused too, under the names "comment" and "text", and the check
  // applies inside nested trees as well.
  const struct {
    const char* xml;
    const char* message;  // nullptr: a conversion error whatever its text
  } erreurs[] = {
      {"<Options><integer nom=\"a\" val=\"1\"/></Options>", "Tag de type inconnu : integer"},
      {"<Options><Integer nom=\"a\" val=\"1\"/><!-- note --></Options>", "Tag de type inconnu : comment"},
      {"<Options><Integer nom=\"a\" val=\"1\"/>texte</Options>", "Tag de type inconnu : text"},
      {"<Options><Proprietes nom=\"p\"><Truc nom=\"a\"/></Proprietes></Options>", "Tag de type inconnu : Truc"},
  };
  for (const auto& c : erreurs) {
    TProprietes p;
    AttendreErreur<EExceptionSauvegardeurXML>([&] { DepuisXML(c.xml, p); }, c.message);
  }
  // In turn: no value, no name, a trailing character, a number beyond 32 bits, an unknown boolean
  // word, a decimal comma, a date without value. The tags are known, so these raise a conversion
  // error and not the unknown-tag error above.
  for (const char* xml :
       {"<Options><Integer nom=\"a\"/></Options>", "<Options><Integer val=\"1\"/></Options>",
        "<Options><Integer nom=\"a\" val=\"1x\"/></Options>",
        "<Options><Integer nom=\"a\" val=\"99999999999\"/></Options>",
        "<Options><Boolean nom=\"a\" val=\"oui\"/></Options>", "<Options><Extended nom=\"a\" val=\"0,5\"/></Options>",
        "<Options><TDateTime nom=\"a\"/></Options>"}) {
    TProprietes p;
    EXPECT_THROW(DepuisXML(xml, p), EConvertError) << xml;
  }
  // Duplicates (case ignored) fail; the entries read before stay.
  TProprietes p;
  EXPECT_THROW(DepuisXML("<Options><Integer nom=\"A\" val=\"1\"/><Integer nom=\"a\" val=\"2\"/></Options>", p),
               EListError);
  // Looking up "a" finds the entry stored as "A", with the first value and not the 2 of the
  // refused duplicate.
  EXPECT_EQ(p.Get("a", 0), 1);
}

TEST(ProprietesXML, HostileDocuments) {
  // The malformed documents themselves: tests/core/document_xml_test.cpp.
  test::DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());

  // External entities are neither loaded nor substituted.
  const std::string secret = dossier.Ecrire("secret.txt", "SECRET");
  // The document declares an entity x that points to the local file and uses it in the middle of a
  // property's text.
  const std::string xml = "<?xml version=\"1.0\"?><!DOCTYPE Options [<!ENTITY x SYSTEM \"file://" + secret +
                          "\">]><Options><String nom=\"s\">avant&x;apres</String></Options>";
  TProprietes p;
  try {
    DepuisXML(xml, p);
    // If the document is accepted, the file's content must not show up in the value; what stands
    // in place of the entity is left open.
    EXPECT_EQ(p.Get("s", "").find("SECRET"), std::string::npos);
  } catch (const EExceptionDocumentXML&) {
    // Refusing the document is as good.
  } catch (const EExceptionSauvegardeur&) {
    // So is refusing the tree.
  }
}

TEST(ProprietesXML, AlteredDocumentsNeverCrash) {
  TProprietes p;
  p.Affecter("a.b", V::DepuisInteger(1));
  p.Ajouter("s", V::DepuisString("texte"));
  p.AjouterBlob("blob", "\x01\x02", 2);
  p.Ajouter("e", V::DepuisExtended(2.5L));
  const std::string complet = EnXML(p);
  const std::string alphabet = "<>/=\"'&;!-?x0 \n";
  // With a fixed seed every run makes the same alterations, so a failure can be replayed. The
  // unsigned multiplication wraps modulo 2^32, which the language defines.
  uint32_t graine = 777;
  auto suivant = [&graine] { return graine = graine * 1103515245u + 12345u; };
  for (int essai = 0; essai < 2000; ++essai) {
    // Each try starts again from the intact text; alterations do not pile up from one try to the
    // next.
    std::string texte = complet;
    // One to three characters are replaced, never inserted or removed: try 0 changes one, try 2
    // three. The character comes from the high bits of the generator, as its low bits repeat with
    // short periods.
    for (int k = 0; k < 1 + essai % 3; ++k)
      texte[suivant() % texte.size()] = alphabet[(suivant() >> 16) % alphabet.size()];
    TProprietes lu;
    try {
      DepuisXML(texte, lu);
    } catch (const std::exception&) {
      // Any clear error will do.
    }
  }
}

TEST(EncodageSetOf, Decoding) {
  auto ensemble = [](std::initializer_list<int> elements) {
    TypeSetOfByte s{};
    for (int e : elements) SetInclure(s, e);
    return s;
  };
  // A refused text keeps the elements read before the fault: "[1,,2]" returns false with {1}.
  // Numbers are reduced to 8 bits, so 256 becomes 0 and -1 becomes 255. A reversed range such as
  // "[5..3]" is accepted and adds nothing, and "[3..]" counts as 3 alone.
  const struct {
    const char* texte;
    bool compris;
    TypeSetOfByte attendu;
  } cas[] = {
      {"[]", true, ensemble({})},        {" [ 1 , 3..5 ] ", true, ensemble({1, 3, 4, 5})},
      {"[1,]", true, ensemble({1})},     {"[1,,2]", false, ensemble({1})},
      {"[,1]", false, ensemble({})},     {"[5..3]", true, ensemble({})},
      {"[256]", true, ensemble({0})},    {"[-1]", true, ensemble({255})},
      {"[3..]", true, ensemble({3})},    {"[1..2..3]", false, ensemble({})},
      {"[1,x,2]", false, ensemble({1})}, {"[0..255]", true, ensemble({})},  // checked below
      {"1,2", false, ensemble({})},      {"[", false, ensemble({})},
      {"", false, ensemble({})},
  };
  for (const auto& c : cas) {
    TypeSetOfByte s{};
    // Filled with a pattern first, to show that the decoder clears the set itself, even when it
    // refuses the text.
    s.fill(0xAA);
    EXPECT_EQ(TEncodageSetOf::DecoderChaineEnSetOf(c.texte, s), c.compris) << c.texte;
    // The table holds an empty set for this case; the real expectation is that all 32 bytes are
    // FF.
    if (std::string(c.texte) == "[0..255]") {
      for (uint8_t o : s) EXPECT_EQ(o, 0xFF);
    } else {
      EXPECT_EQ(s, c.attendu) << c.texte;
    }
  }
}

TEST(EncodageSetOf, EncodingAndRoundTrip) {
  // Two neighbours are enough for a range: 9 and 10 give "9..10", while 0 and 2 stay separate.
  // {254, 255} checks that a run still open at the last element is closed.
  const struct {
    std::vector<int> elements;
    const char* texte;
  } cas[] = {{{}, "[]"},
             {{1, 3, 4, 5, 9, 10}, "[1,3..5,9..10]"},
             {{254, 255}, "[254..255]"},
             {{0}, "[0]"},
             {{0, 2, 255}, "[0,2,255]"}};
  for (const auto& c : cas) {
    TypeSetOfByte s{};
    for (int e : c.elements) SetInclure(s, e);
    std::string texte;
    EXPECT_TRUE(TEncodageSetOf::EncoderSetOfEnCHaine(texte, s));
    EXPECT_EQ(texte, c.texte);
    TypeSetOfByte relu{};
    EXPECT_TRUE(TEncodageSetOf::DecoderChaineEnSetOf(texte, relu));
    EXPECT_EQ(relu, s);
  }
  // One run covering the whole domain, from the first element to the last.
  TypeSetOfByte tous;
  tous.fill(0xFF);
  std::string texte;
  TEncodageSetOf::EncoderSetOfEnCHaine(texte, tous);
  EXPECT_EQ(texte, "[0..255]");
}

}  // namespace NV_FICHIER
}  // namespace nv
