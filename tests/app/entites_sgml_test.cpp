// Tests of the entity and line-break helpers: decoding and its errors, encoding, replacement of
// characters an encoding lacks, line-break normalisation and wrapping.
#include "app/entites_sgml.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_heure.h"

namespace nv {
namespace NV_FICHIER {

TEST(EntitesSgml, DecodageDesEntitesXml) {
  struct Cas {
    std::string Entree;
    // When true, characters in the ASCII range stay as entities: "&#60;" turns into its name
    // "&lt;", "&#65;" has no name and stays as it is, and only 233 becomes real UTF-8 bytes.
    bool GarderAscii;
    std::string Attendu;
  };
  const std::vector<Cas> cas = {
      {"a &amp; b", false, "a & b"},
      {"caf&#233;", false, "caf\xC3\xA9"},
      {"&lt;x&gt; &quot;&apos;", false, "<x> \"'"},
      {"sans entite", false, "sans entite"},
      {"&#60;&#65;&#233;", true, "&lt;&#65;\xC3\xA9"},
      {"&amp;", true, "&amp;"},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(DecoderEntites(c.Entree, TEntitesXml::Instance(), c.GarderAscii), c.Attendu) << c.Entree;
}

TEST(EntitesSgml, ErreursDEntites) {
  struct Cas {
    std::string Entree;
    std::string Message;
  };
  // Positions count from 1: the '&' of 'a & b' is the third character. The number 70000 lies above
  // 65535 and is refused, and so is a number with a letter in it.
  const std::vector<Cas> cas = {
      {"a & b", "Une entité n'est pas terminée dans la chaîne 'a & b' à la position 3"},
      {"x&nbsp;", "L'entité '&nbsp;' est inconnue"},
      {"&#70000;", "L'entité '&#70000;' est invalide, chaîne '&#70000;', position 1"},
      {"ab&#1x;", "L'entité '&#1x;' est invalide, chaîne 'ab&#1x;', position 3"},
  };
  for (const Cas& c : cas) {
    try {
      DecoderEntites(c.Entree, TEntitesXml::Instance(), false);
      // Without this line an input that raises nothing would pass unnoticed.
      ADD_FAILURE() << "no error for " << c.Entree;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
  // "&apos;" is a name of the XML table only.
  EXPECT_THROW(RemplacerNomsEntitesParCodes("&apos;", TEntitesSgml::Instance()), EConvertError);
  EXPECT_EQ(RemplacerNomsEntitesParCodes("&apos;", TEntitesXml::Instance()), "&#39;");
}

TEST(EntitesSgml, CodesEtNoms) {
  // A code without a name in the given table is left untouched: 65 has none at all, and 39 has one
  // in the XML table only.
  EXPECT_EQ(RemplacerCodesEntitesParNoms("&#38;&#65;&#39;", TEntitesSgml::Instance()), "&amp;&#65;&#39;");
  EXPECT_EQ(RemplacerCodesEntitesParNoms("&#39;", TEntitesXml::Instance()), "&apos;");
  EXPECT_EQ(TEntitesXml::Instance().EntiteDuCaractere(U'<'), "&lt;");
  EXPECT_EQ(TEntitesXml::Instance().EntiteDuCaractere(U'\u00E9'), "&#233;");
  EXPECT_EQ(EncoderEntitesXml("<\"&>", true), "&lt;&quot;&amp;&gt;");
  // The flag concerns the double quote alone; '<', '&' and '>' are encoded either way.
  EXPECT_EQ(EncoderEntitesXml("<\"&>", false), "&lt;\"&amp;&gt;");
}

TEST(EntitesSgml, CaracteresHorsCodage) {
  // 20127 is the code page of US-ASCII, which has no 'é'. The encoding is a raw pointer that this
  // test must release itself.
  TEncodage* ascii = EncodageDepuisPageDeCode(20127);
  ASSERT_NE(ascii, nullptr);
  EXPECT_EQ(RemplacerCaracteresHorsCodage("caf\xC3\xA9 \xC3\xA9t\xC3\xA9", *ascii, TEntitesXml::Instance()),
            "caf&#233; &#233;t&#233;");
  EXPECT_EQ(RemplacerCaracteresHorsCodage("simple", *ascii, TEntitesXml::Instance()), "simple");
  LibererEncodage(ascii);
}

TEST(EntitesSgml, FinsDeLigne) {
  EXPECT_EQ(TexteFinDeLigne(0), "\r\n");
  EXPECT_EQ(TexteFinDeLigne(1), "\n");
  EXPECT_EQ(TexteFinDeLigne(2), "\r");
  for (int32_t style : {0, 1, 2}) EXPECT_EQ(NormaliserFinsDeLigne("sans fin", style), "sans fin");
  // Holds all three kinds of break. "\r\n" has to count as one break, otherwise style 0 would give
  // an empty line between a and b.
  const std::string melange = "a\r\nb\rc\nd";
  EXPECT_EQ(NormaliserFinsDeLigne(melange, 0), "a\r\nb\r\nc\r\nd");
  EXPECT_EQ(NormaliserFinsDeLigne(melange, 1), "a\nb\nc\nd");
  EXPECT_EQ(NormaliserFinsDeLigne(melange, 2), "a\rb\rc\rd");
}

TEST(EntitesSgml, Coupure) {
  struct Cas {
    std::string Texte;
    int32_t Largeur;
    std::string Attendu;
  };
  // A line breaks after the last space that fits, and keeps that space: with width 5, "abc d"
  // would split a word, so the line is "abc ". A word longer than the width is cut at the width.
  // An existing break starts the count again. The width counts characters, not bytes: "été " fits
  // in 4 although it takes 6 bytes.
  const std::vector<Cas> cas = {
      {"abc def ghi", 5, "abc \r\ndef \r\nghi"},
      {"court", 10, "court"},
      {"abcdefghij", 4, "abcd\r\nefgh\r\nij"},
      {"abc def\r\nghi jkl", 5, "abc \r\ndef\r\nghi \r\njkl"},
      {"\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9", 4, "\xC3\xA9t\xC3\xA9 \r\n\xC3\xA9t\xC3\xA9"},
  };
  for (const Cas& c : cas) EXPECT_EQ(CouperTexteEnLignes(c.Texte, c.Largeur, 0), c.Attendu) << c.Texte;
  EXPECT_EQ(CouperTexte("abc def", "|", 4), "abc |def");
}

}  // namespace NV_FICHIER
}  // namespace nv
