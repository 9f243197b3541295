#include "exchange/objectdb/sax.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>

#include "core/formatter.h"

namespace nv {

void TTraitementSax::startElement(const std::string&, const TAttributsSax&) { ++FProfondeur; }
void TTraitementSax::endElement(const std::string&) { --FProfondeur; }

void TCompteurNoeuds::startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) {
  TTraitementSax::startElement(ANomLocal, AAttributs);
  FNombreDeNoeuds += static_cast<int32_t>(AAttributs.size()) + 1;
}

void TTrouveNoeudRacine::startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) {
  TTraitementSax::startElement(ANomLocal, AAttributs);
  FNoeudRacine = ANomLocal;
  if (FLecteur) FLecteur->Arreter();
}

// The one dispatcher: each libxml2 event goes to the handler installed at that moment.
struct TLecteurSAX::TRappels {
  // The events' first argument is the parser's user data, this parser (not the libxml2 context, which
  // would let libxml2 look entities up by itself).
  static TLecteurSAX* Lecteur(void* AContexte) { return static_cast<TLecteurSAX*>(AContexte); }
  static std::string Texte(const xmlChar* ATexte) {
    return ATexte ? std::string(reinterpret_cast<const char*>(ATexte)) : std::string();
  }
  static void DebutDocument(void* AContexte) {
    if (TTraitementSax* h = Lecteur(AContexte)->FHandler) h->startDocument();
  }
  static void FinDocument(void* AContexte) {
    if (TTraitementSax* h = Lecteur(AContexte)->FHandler) h->endDocument();
  }
  static void DebutElement(void* AContexte, const xmlChar* ANomLocal, const xmlChar*, const xmlChar*, int,
                           const xmlChar**, int ANombreAttributs, int, const xmlChar** AAttributs) {
    TLecteurSAX* lecteur = Lecteur(AContexte);
    if (!lecteur->FHandler || lecteur->FArrete) return;
    TAttributsSax attributs;
    // Each attribute: local name, prefix, URI, start and end of the value.
    for (int i = 0; i < ANombreAttributs; ++i) {
      const xmlChar** a = AAttributs + 5 * i;
      attributs.emplace_back(Texte(a[0]),
                             std::string(reinterpret_cast<const char*>(a[3]), static_cast<size_t>(a[4] - a[3])));
    }
    lecteur->FHandler->startElement(Texte(ANomLocal), attributs);
  }
  static void FinElement(void* AContexte, const xmlChar* ANomLocal, const xmlChar*, const xmlChar*) {
    TLecteurSAX* lecteur = Lecteur(AContexte);
    if (lecteur->FHandler && !lecteur->FArrete) lecteur->FHandler->endElement(Texte(ANomLocal));
  }
  static void Caracteres(void* AContexte, const xmlChar* ATexte, int ALongueur) {
    TLecteurSAX* lecteur = Lecteur(AContexte);
    if (lecteur->FHandler && !lecteur->FArrete)
      lecteur->FHandler->characters(
          std::string_view(reinterpret_cast<const char*>(ATexte), static_cast<size_t>(ALongueur)));
  }
  // An entity is never looked up: its references stay unexpanded and reach no handler.
  static xmlEntityPtr Entite(void*, const xmlChar*) { return nullptr; }
  static void Reference(void*, const xmlChar*) {}
  static void ErreurStructuree(void* AContexte, xmlErrorPtr AErreur) {
    TLecteurSAX* lecteur = Lecteur(AContexte);
    if (!lecteur || !lecteur->FErreurs || !AErreur) return;
    std::string message = AErreur->message ? AErreur->message : "";
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
    const TErreurSax erreur{message, AErreur->line, AErreur->int2};
    if (AErreur->level == XML_ERR_FATAL)
      lecteur->FErreurs->fatalError(erreur);
    else if (AErreur->level == XML_ERR_ERROR)
      lecteur->FErreurs->error(erreur);
    else
      lecteur->FErreurs->warning(erreur);
  }
};

void TLecteurSAX::Arreter() {
  FArrete = true;
  if (FContexte) xmlStopParser(static_cast<xmlParserCtxtPtr>(FContexte));
}

bool TLecteurSAX::Lancer(void* AContexte) {
  auto* contexte = static_cast<xmlParserCtxtPtr>(AContexte);
  if (!contexte) return false;
  xmlSAXHandler& sax = *contexte->sax;
  std::memset(&sax, 0, sizeof sax);
  sax.initialized = XML_SAX2_MAGIC;
  sax.startDocument = &TRappels::DebutDocument;
  sax.endDocument = &TRappels::FinDocument;
  sax.startElementNs = &TRappels::DebutElement;
  sax.endElementNs = &TRappels::FinElement;
  sax.characters = &TRappels::Caracteres;
  sax.cdataBlock = &TRappels::Caracteres;
  sax.getEntity = &TRappels::Entite;
  sax.reference = &TRappels::Reference;
  sax.serror = &TRappels::ErreurStructuree;
  contexte->userData = this;
  // No network, no DTD, no entity substitution; libxml2's size limits kept (no XML_PARSE_HUGE).
  xmlCtxtUseOptions(contexte, XML_PARSE_NONET | XML_PARSE_NOWARNING | XML_PARSE_NOERROR);
  contexte->replaceEntities = 0;
  contexte->loadsubset = 0;
  contexte->validate = 0;
  FContexte = contexte;
  FArrete = false;
  const int resultat = xmlParseDocument(contexte);
  const bool bienForme = contexte->wellFormed != 0;
  FContexte = nullptr;
  xmlFreeDoc(contexte->myDoc);
  contexte->myDoc = nullptr;
  xmlFreeParserCtxt(contexte);
  return resultat == 0 && bienForme && !FArrete;
}

bool TLecteurSAX::Parser(const std::string& AFichier) { return Lancer(xmlCreateFileParserCtxt(AFichier.c_str())); }

bool TLecteurSAX::ParserTexte(std::string_view ATexte) {
  return Lancer(xmlCreateMemoryParserCtxt(ATexte.data(), static_cast<int>(ATexte.size())));
}

TLecteurSAX* TUtilitairesSAX::GetXMLReader(const std::string& AVendeur, std::string& AMessage) {
  if (AVendeur == VendeurSaxMsXml) return Creer<TLecteurSAX>();
  AMessage = FormaterMessage(MsgVendeurNonInstalle, {AVendeur});
  return nullptr;
}

std::string TUtilitairesSAX::NoeudRacine(const std::string& AFichier, std::string& AMessageErreur,
                                         TLecteurSAX* ALecteur) {
  UniqueObjet<TLecteurSAX> propre;
  TLecteurSAX* lecteur = ALecteur;
  if (!lecteur) {
    propre.reset(GetXMLReader(VendeurSaxMsXml, AMessageErreur));
    lecteur = propre.get();
  }
  if (!lecteur) return std::string();
  TGestionnaireErreurSax erreurs;
  TTrouveNoeudRacine racine(lecteur);
  lecteur->SetErrorHandler(&erreurs);
  lecteur->SetContentHandler(&racine);
  lecteur->Parser(AFichier);
  lecteur->SetContentHandler(nullptr);
  lecteur->SetErrorHandler(nullptr);
  return racine.NoeudRacine();
}

}  // namespace nv
