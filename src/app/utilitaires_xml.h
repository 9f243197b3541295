// Small routines over the XML DOM (libxml2) and its XPath 1.0 selection, shared by the readers and
// builders of XML texts: selecting nodes under a node, reading a node's value or text, an integer
// with a default, setting or removing an attribute, appending an element with its text.
//
// A node is libxml2's `xmlNode*` (a document may be passed as its node). A selection that fails (a
// bad expression, no node) gives the empty answer, never an error. Texts are UTF-8.
//
// Ownership: `TDocumentXml` owns its document; the routines own nothing they answer (the nodes belong
// to their document). Threads: one document per thread.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace nv {

using TNoeudXml = _xmlNode;

// A parsed document, freed with its holder.
class TDocumentXml {
 public:
  TDocumentXml() = default;
  // Parses the text (no network access, no entity expansion); false when it is not well-formed XML.
  bool Charger(std::string_view ATexte);
  // A new empty document.
  void Creer();
  _xmlDoc* Document() const { return FDocument.get(); }
  // The document as a node (for the selections), nil when none.
  TNoeudXml* Noeud() const;
  // The document element, nil when none.
  TNoeudXml* Racine() const;

 private:
  struct TLiberer {
    void operator()(_xmlDoc* ADocument) const;
  };
  std::unique_ptr<_xmlDoc, TLiberer> FDocument;
};

// The name of a node ("" for nil).
std::string NomNoeud(const TNoeudXml* ANoeud);
// Element and text nodes.
bool EstElement(const TNoeudXml* ANoeud);
bool EstTexte(const TNoeudXml* ANoeud);

std::vector<TNoeudXml*> SelectionnerNoeuds(TNoeudXml* ANoeud, const std::string& AXPath);
// The first node selected, or nil.
TNoeudXml* SelectionnerNoeud(TNoeudXml* ANoeud, const std::string& AXPath);
// The value of a node as the DOM gives it: the content of a text, attribute, comment or processing
// node; empty for an element or a document.
std::string ValeurNoeud(const TNoeudXml* ANoeud);
// The value of the selected node, or "" when none.
std::string ValeurNoeudSelectionne(TNoeudXml* ANoeud, const std::string& AXPath);
// The value of the node's child selected by "text()", or "".
std::string TexteNoeud(TNoeudXml* ANoeud);
// TexteNoeud of the selected node, or "".
std::string TexteNoeudSelectionne(TNoeudXml* ANoeud, const std::string& AXPath);
// The text of the selected node as a decimal integer; ADefaut when it is not one.
int32_t EntierNoeudSelectionne(TNoeudXml* ANoeud, const std::string& AXPath, int32_t ADefaut);
// Sets the attribute to the value, or removes it when there is no value.
void EcrireAttributXml(TNoeudXml* ANoeud, const std::string& ANom, const std::optional<std::string>& AValeur);
// Creates the element in the parent's document, with a text child when the text is not empty, appends
// it to the parent and answers it.
TNoeudXml* AjouterElementXml(TNoeudXml* AParent, const std::string& ANom, const std::string& ATexte);
TNoeudXml* AjouterElementXmlEntier(TNoeudXml* AParent, const std::string& ANom, int64_t AValeur);

// A decimal integer of 32 bits, blanks around allowed; nothing for any other text.
std::optional<int32_t> TexteEnEntier(std::string_view ATexte);

}  // namespace nv
