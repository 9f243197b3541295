// The XML formatter: a text formatter whose blocks are elements. Writing gives compact UTF-8 XML with
// no blank or line break: a starting block writes "<name>", an ending block the closing tag of the
// last element opened, a string its text with "&", "<" and ">" as entities, the other values their
// text form (formatteurs_texte.h: decimal numbers, dates "yyyy-mm-ddThh:nn:ss"). The header, a UTF-8
// byte-order mark and `<?xml version="1.0" encoding="UTF-8"?>`, goes in front of the first text
// written at the start of the stream. The header text given to the constructor is kept, not written.
//
// Reading loads the whole stream into a DOM at the first read made at the start of the stream, then
// walks its element and text nodes in document order: a starting block must find the element of
// that name at the current position (and moves past it); a value (a date and time too) is the text node at the current
// position (and moves past it), or nothing when the node there is not a text node, so that an empty
// element reads as an empty string; an ending block does nothing.
//
// Errors (Exception): "XML mal formé" for a stream that is not XML, "Type de noeud inattendu" for a
// starting block that finds another node, "Des balises XML ouvrantes et fermantes ne concordent pas."
// for an ending block with no element open.
//
// Ownership, lifetime and threads: as every formatter; the stream is owned when the constructor says
// so; the document belongs to the formatter.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/formatteurs_texte.h"
#include "app/utilitaires_xml.h"

namespace nv {

inline constexpr const char* EnteteXmlUtf8 = "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
inline constexpr const char* MsgXmlMalForme = "XML mal formé";
inline constexpr const char* MsgTypeNoeudInattendu = "Type de noeud inattendu";
inline constexpr const char* MsgBalisesNeConcordentPas = "Des balises XML ouvrantes et fermantes ne concordent pas.";

// "yyyy-mm-dd" then, from the next digit on, "hh:nn:ss" (so "2012-05-03T10:11:12"); false when the
// text does not hold a valid date and time.
bool TexteIsoEnDateHeure(const std::string& ATexte, TDateTime& AValeur);

class TFormateurXml : public TCustomFormateurTexte {
  NV_CLASSE(TFormateurXml, TCustomFormateurTexte)
 public:
  TFormateurXml(bool AAvecExceptions, std::string AEnteteXml, bool AOwnedStream, TStream* AStream);

  const std::string& EnteteXml() const { return FEnteteXml; }

  int32_t LireTexte(std::string& ATexte) override;
  int32_t WriteString(const std::string& AValeur) override;
  int32_t ReadString(std::string& AValeur) override;
  // The text node read as a date and time (TexteIsoEnDateHeure); a text that is not one raises
  // EConvertError, nothing read leaves the value as it was.
  int32_t ReadTDateTime(TDateTime& AValeur) override;
  int32_t WriteStartingBlock(const std::string& ANom) override;
  int32_t ReadStartingBlock(const std::string& ANom) override;
  int32_t WriteEndingBlock() override;
  int32_t ReadEndingBlock() override { return 0; }

 private:
  // Loads the document at the first read at the start of the stream.
  void Charger();

  std::string FEnteteXml;
  std::vector<std::string> FBalisesAFermer;
  TDocumentXml FDocument;
  std::vector<TNoeudXml*> FListeNoeud;
  size_t FIndiceNoeud = 0;
  bool FCharge = false;
};

}  // namespace nv
