// XML form of property trees.
//
// `TSauvegardeurXML` writes a tree as the children of a given element and reads it back. Each entry
// of a level is one child element, in the tree's order: its name is the kind tag ("Integer",
// "Cardinal", "Int64", "Extended", "String", "Boolean", "Proprietes", "Set", "Blob", "TDateTime"), the
// attribute "nom" holds the entry's name and the attribute "val" the value's text when the kind has
// one and it is not empty; "String", "Set" and "Blob" hold their text as the element's content, and
// "Proprietes" holds the nested tree as its own children. Numbers are written and read with "." as
// decimal separator whatever the locale; extended reals with at most 15 significant digits; Boolean
// as "-1" / "0"; sets as 64 upper-case hexadecimal digits, blobs as two digits per byte.
//
// The element (and its document, usually a `TDocumentXML` of core/document_xml.h) belongs to the
// caller. One thread at a time.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "app/sauvegardeur.h"

namespace nv {

NV_EXCEPTION(EExceptionSauvegardeurXML, EExceptionSauvegardeur)

// The kind tag of a value kind (0 to 9).
const char* TagTypeProp(TProprietes::TypeTypeProp AType);

class TSauvegardeurXML : public TSauvegardeur {
  NV_CLASSE(TSauvegardeurXML, TSauvegardeur)
 public:
  explicit TSauvegardeurXML(xmlNodePtr ANode) : FNode(ANode) {}

  // Empties AProps, then fills it from the children of the element; answers 0. A child that is not an
  // element named by a kind tag raises EExceptionSauvegardeurXML ("Tag de type inconnu : ..."); a
  // missing or malformed number or Boolean raises EConvertError; two entries with equal names fail as
  // duplicates. The tree keeps the entries read before an error.
  int Lire(TProprietes& AProps) override;
  // Appends one child element per entry of AProps. A name or a text that XML 1.0 cannot carry
  // (control characters other than tab, CR and LF, ill-formed UTF-8) raises EExceptionSauvegardeurXML,
  // rather than giving a document that could not be read back.
  void Ecrire(const TProprietes* AProps) override;
  void Rewind() override {}

  static int LireXML(TProprietes& AProps, xmlNodePtr ANode);
  static void EcrireXML(const TProprietes* AProps, xmlNodePtr ANode);
  static int MettreAJourXML(TProprietes& APropsRef, xmlNodePtr ANode, TProprietes* APropsInconnues);

 private:
  xmlNodePtr FNode;
};

// The texts of the values, shared with the option editor.
std::string ReelEnTexteXML(long double AValeur);
long double TexteXMLEnReel(std::string_view ATexte);

}  // namespace nv
