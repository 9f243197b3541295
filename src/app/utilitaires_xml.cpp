// XML DOM and XPath routines over libxml2.
#include "app/utilitaires_xml.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xpath.h>

#include <charconv>

namespace nv {

namespace {

// The pointer borrows the string's buffer and is valid only while that string lives unchanged.
const xmlChar* X(const std::string& ATexte) { return reinterpret_cast<const xmlChar*>(ATexte.c_str()); }

std::string Texte(const xmlChar* ATexte) { return ATexte ? std::string(reinterpret_cast<const char*>(ATexte)) : ""; }

}  // namespace

// Defined here because the header only declares the document type.
void TDocumentXml::TLiberer::operator()(_xmlDoc* ADocument) const { xmlFreeDoc(ADocument); }

// The previous document is freed even when the new text is refused, so nodes obtained from it must
// no longer be used.
bool TDocumentXml::Charger(std::string_view ATexte) {
  constexpr int options = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;
  FDocument.reset(xmlReadMemory(ATexte.data(), static_cast<int>(ATexte.size()), "document.xml", nullptr, options));
  return FDocument != nullptr;
}

// The new document has no element yet, so Racine answers nil until one is added.
void TDocumentXml::Creer() { FDocument.reset(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"))); }

// The cast works because libxml2 gives documents and nodes the same leading fields. A document's
// own `doc` field points to itself, so it passes the test in SelectionnerNoeuds.
TNoeudXml* TDocumentXml::Noeud() const { return reinterpret_cast<TNoeudXml*>(FDocument.get()); }

TNoeudXml* TDocumentXml::Racine() const { return FDocument ? xmlDocGetRootElement(FDocument.get()) : nullptr; }

std::string NomNoeud(const TNoeudXml* ANoeud) { return ANoeud ? Texte(ANoeud->name) : ""; }

bool EstElement(const TNoeudXml* ANoeud) { return ANoeud && ANoeud->type == XML_ELEMENT_NODE; }

bool EstTexte(const TNoeudXml* ANoeud) {
  return ANoeud && (ANoeud->type == XML_TEXT_NODE || ANoeud->type == XML_CDATA_SECTION_NODE);
}

std::vector<TNoeudXml*> SelectionnerNoeuds(TNoeudXml* ANoeud, const std::string& AXPath) {
  std::vector<TNoeudXml*> noeuds;
  if (!ANoeud || !ANoeud->doc) return noeuds;
  xmlXPathContextPtr contexte = xmlXPathNewContext(ANoeud->doc);
  if (!contexte) return noeuds;
  // Relative expressions start from this node; one beginning with "/" starts from the document.
  contexte->node = ANoeud;
  if (xmlXPathObjectPtr resultat = xmlXPathEvalExpression(X(AXPath), contexte)) {
    // An expression such as "count(a)" gives a number, not nodes, and so answers an empty list.
    if (resultat->type == XPATH_NODESET && resultat->nodesetval)
      for (int i = 0; i < resultat->nodesetval->nodeNr; ++i) noeuds.push_back(resultat->nodesetval->nodeTab[i]);
    // Frees the result but not the document's nodes, which stay valid in the list.
    xmlXPathFreeObject(resultat);
  }
  xmlXPathFreeContext(contexte);
  return noeuds;
}

TNoeudXml* SelectionnerNoeud(TNoeudXml* ANoeud, const std::string& AXPath) {
  std::vector<TNoeudXml*> noeuds = SelectionnerNoeuds(ANoeud, AXPath);
  return noeuds.empty() ? nullptr : noeuds.front();
}

std::string ValeurNoeud(const TNoeudXml* ANoeud) {
  if (!ANoeud) return "";
  switch (ANoeud->type) {
    case XML_TEXT_NODE:
    case XML_CDATA_SECTION_NODE:
    case XML_COMMENT_NODE:
    case XML_PI_NODE: return Texte(ANoeud->content);
    case XML_ATTRIBUTE_NODE: {
      // An attribute keeps its value in child nodes; libxml2 assembles it into a new buffer that
      // must be freed here.
      xmlChar* contenu = xmlNodeGetContent(ANoeud);
      std::string valeur = Texte(contenu);
      xmlFree(contenu);
      return valeur;
    }
    default: return "";
  }
}

std::string ValeurNoeudSelectionne(TNoeudXml* ANoeud, const std::string& AXPath) {
  return ValeurNoeud(SelectionnerNoeud(ANoeud, AXPath));
}

// Only the first text child is read: `<a>x<b/>y</a>` gives "x".
std::string TexteNoeud(TNoeudXml* ANoeud) { return ValeurNoeud(SelectionnerNoeud(ANoeud, "text()")); }

// Attributes have no children in XPath, so "@id" gives "" here; ValeurNoeudSelectionne reads them.
std::string TexteNoeudSelectionne(TNoeudXml* ANoeud, const std::string& AXPath) {
  TNoeudXml* noeud = SelectionnerNoeud(ANoeud, AXPath);
  return noeud ? TexteNoeud(noeud) : "";
}

std::optional<int32_t> TexteEnEntier(std::string_view ATexte) {
  while (!ATexte.empty() && (ATexte.front() == ' ' || ATexte.front() == '\t')) ATexte.remove_prefix(1);
  while (!ATexte.empty() && (ATexte.back() == ' ' || ATexte.back() == '\t')) ATexte.remove_suffix(1);
  // std::from_chars refuses a leading "+", so " +42 " is reduced to "42" first.
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  int32_t valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  // The whole text must be consumed: "12a" stops at "a" and gives nothing, as does "3000000000",
  // which exceeds 32 bits.
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size()) return std::nullopt;
  return valeur;
}

int32_t EntierNoeudSelectionne(TNoeudXml* ANoeud, const std::string& AXPath, int32_t ADefaut) {
  return TexteEnEntier(TexteNoeudSelectionne(ANoeud, AXPath)).value_or(ADefaut);
}

void EcrireAttributXml(TNoeudXml* ANoeud, const std::string& ANom, const std::optional<std::string>& AValeur) {
  if (!ANoeud || ANoeud->type != XML_ELEMENT_NODE) return;
  // An empty string is still a value: it writes an empty attribute instead of removing it.
  if (AValeur)
    xmlSetProp(ANoeud, X(ANom), X(*AValeur));
  else
    xmlUnsetProp(ANoeud, X(ANom));
}

TNoeudXml* AjouterElementXml(TNoeudXml* AParent, const std::string& ANom, const std::string& ATexte) {
  if (!AParent) return nullptr;
  TNoeudXml* element = xmlNewDocNode(AParent->doc, nullptr, X(ANom), nullptr);
  if (!element) return nullptr;
  // Added as a text node, so "&" and "<" are taken literally and escaped on writing.
  if (!ATexte.empty()) xmlAddChild(element, xmlNewDocText(AParent->doc, X(ATexte)));
  xmlAddChild(AParent, element);
  return element;
}

// Zero is written as "0". Values beyond 32 bits can be written, but EntierNoeudSelectionne would
// answer its default for them.
TNoeudXml* AjouterElementXmlEntier(TNoeudXml* AParent, const std::string& ANom, int64_t AValeur) {
  return AjouterElementXml(AParent, ANom, std::to_string(AValeur));
}

}  // namespace nv
