// A small owner of libxml2 documents read with safe options.
//
// `TDocumentXML` owns one document: it reads files and texts without network access, without loading
// any DTD or external entity and without substituting entities, drops whitespace-only text between
// elements, and turns every parser failure into an `EExceptionDocumentXML` carrying the parser's
// message. The elements of the document belong to it and die with it. One thread at a time.
#pragma once

#include <libxml/tree.h>

#include <string>
#include <string_view>

#include "core/objet.h"

namespace nv {

NV_EXCEPTION(EExceptionDocumentXML, Exception)

class TDocumentXML {
 public:
  TDocumentXML() = default;
  ~TDocumentXML();
  TDocumentXML(const TDocumentXML&) = delete;
  TDocumentXML& operator=(const TDocumentXML&) = delete;

  // Replace the document with the one read; EExceptionDocumentXML when it cannot be read or is not
  // well-formed.
  void ChargerFichier(const std::string& AFichier);
  void ChargerTexte(std::string_view ATexte);
  // A new empty document whose root element is named ANomRacine; answers the root.
  xmlNodePtr CreerRacine(const char* ANomRacine);
  // The root element, or null.
  xmlNodePtr Racine() const;
  // Writes the document indented, in UTF-8; EExceptionDocumentXML on failure.
  void SauverFichier(const std::string& AFichier) const;
  std::string Texte() const;

 private:
  void Remplacer(xmlDocPtr ADocument);
  xmlDocPtr FDocument = nullptr;
};

}  // namespace nv
