// The XML routines: selections under a node, values and texts, integers with their default,
// attributes set and removed, elements appended with or without text.
#include "app/utilitaires_xml.h"

#include <gtest/gtest.h>
#include <libxml/tree.h>

#include <string>

namespace nv {
namespace NV_FICHIER {

TEST(UtilitairesXml, SelectionsValuesAndIntegers) {
  TDocumentXml d;
  ASSERT_TRUE(d.Charger("<R a=\"v\"><N>12</N><N>x</N><V></V></R>"));
  TNoeudXml* r = d.Racine();
  EXPECT_EQ(SelectionnerNoeuds(r, "N").size(), 2u);
  EXPECT_EQ(SelectionnerNoeud(r, "Z"), nullptr);
  // A lone parenthesis is not a valid XPath expression; the selection has to answer it with null,
  // exactly as for a name that matches nothing.
  EXPECT_EQ(SelectionnerNoeud(r, "("), nullptr);
  EXPECT_EQ(ValeurNoeudSelectionne(r, "@a"), "v");
  // Read as a value, an element gives an empty string where an attribute gives its content; its
  // text takes the other function, which answers 12 from the first of the two N.
  EXPECT_EQ(ValeurNoeudSelectionne(r, "N"), "");
  EXPECT_EQ(TexteNoeudSelectionne(r, "N"), "12");
  EXPECT_EQ(TexteNoeudSelectionne(r, "V"), "");
  // Only N[1] parses; the letter x, the empty V and the absent Z all fall back to the default -1.
  const struct {
    const char* XPath;
    int32_t Attendu;
  } entiers[] = {{"N[1]", 12}, {"N[2]", -1}, {"V", -1}, {"Z", -1}};
  for (const auto& k : entiers) EXPECT_EQ(EntierNoeudSelectionne(r, k.XPath, -1), k.Attendu) << k.XPath;
  EXPECT_FALSE(d.Charger("<R>"));
}

TEST(UtilitairesXml, AttributesAndElements) {
  TDocumentXml d;
  d.Creer();
  TNoeudXml* r = AjouterElementXml(d.Noeud(), "R", "");
  AjouterElementXmlEntier(r, "N", -5);
  TNoeudXml* vide = AjouterElementXml(r, "V", "");
  EcrireAttributXml(r, "a", std::string("1 & 2"));
  EXPECT_EQ(ValeurNoeudSelectionne(d.Noeud(), "/R/@a"), "1 & 2");
  // An empty optional removes the attribute itself, so the selection finds no node instead of an
  // empty value.
  EcrireAttributXml(r, "a", std::nullopt);
  EXPECT_EQ(SelectionnerNoeud(d.Noeud(), "/R/@a"), nullptr);
  EXPECT_EQ(TexteNoeudSelectionne(d.Noeud(), "/R/N"), "-5");
  // An empty text adds no text node at all.
  EXPECT_EQ(vide->children, nullptr);
}

}  // namespace NV_FICHIER
}  // namespace nv
