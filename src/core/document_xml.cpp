// The owner of a libxml2 document read with safe options; see document_xml.h.
#include "core/document_xml.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include <cstdint>

namespace nv {

namespace {

constexpr int OptionsLecture = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

const xmlChar* X(const char* ATexte) { return reinterpret_cast<const xmlChar*>(ATexte); }

// The context, then the parser's last message and its line; the parser's error is reset.
std::string DerniereErreurXML(const std::string& AContexte) {
  const xmlError* erreur = xmlGetLastError();
  std::string message = AContexte;
  if (erreur && erreur->message) {
    std::string texte = erreur->message;
    while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r')) texte.pop_back();
    message += " : " + texte;
    if (erreur->line > 0) message += " (ligne " + std::to_string(erreur->line) + ")";
  }
  xmlResetLastError();
  return message;
}

}  // namespace

TDocumentXML::~TDocumentXML() { Remplacer(nullptr); }

void TDocumentXML::Remplacer(xmlDocPtr ADocument) {
  if (FDocument) xmlFreeDoc(FDocument);
  FDocument = ADocument;
}

void TDocumentXML::ChargerFichier(const std::string& AFichier) {
  xmlResetLastError();
  xmlDocPtr document = xmlReadFile(AFichier.c_str(), nullptr, OptionsLecture);
  if (!document) throw EExceptionDocumentXML(DerniereErreurXML("Lecture du fichier XML " + AFichier + " impossible"));
  Remplacer(document);
}

void TDocumentXML::ChargerTexte(std::string_view ATexte) {
  xmlResetLastError();
  if (ATexte.size() > static_cast<size_t>(INT32_MAX)) throw EExceptionDocumentXML("Document XML trop volumineux");
  xmlDocPtr document =
      xmlReadMemory(ATexte.data(), static_cast<int>(ATexte.size()), "document.xml", nullptr, OptionsLecture);
  if (!document) throw EExceptionDocumentXML(DerniereErreurXML("Document XML mal formé"));
  Remplacer(document);
}

xmlNodePtr TDocumentXML::CreerRacine(const char* ANomRacine) {
  Remplacer(xmlNewDoc(X("1.0")));
  if (!FDocument) throw EExceptionDocumentXML("Création du document XML impossible");
  xmlNodePtr racine = xmlNewDocNode(FDocument, nullptr, X(ANomRacine), nullptr);
  xmlDocSetRootElement(FDocument, racine);
  return racine;
}

xmlNodePtr TDocumentXML::Racine() const { return FDocument ? xmlDocGetRootElement(FDocument) : nullptr; }

void TDocumentXML::SauverFichier(const std::string& AFichier) const {
  if (!FDocument) throw EExceptionDocumentXML("Aucun document XML à écrire");
  xmlResetLastError();
  if (xmlSaveFormatFileEnc(AFichier.c_str(), FDocument, "UTF-8", 1) < 0)
    throw EExceptionDocumentXML(DerniereErreurXML("Ecriture du fichier XML " + AFichier + " impossible"));
}

std::string TDocumentXML::Texte() const {
  if (!FDocument) return {};
  xmlChar* texte = nullptr;
  int taille = 0;
  xmlDocDumpFormatMemoryEnc(FDocument, &texte, &taille, "UTF-8", 1);
  std::string r =
      texte ? std::string(reinterpret_cast<const char*>(texte), static_cast<size_t>(taille)) : std::string();
  xmlFree(texte);
  return r;
}

}  // namespace nv
