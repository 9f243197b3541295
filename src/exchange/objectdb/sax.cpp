/*
 * Turns libxml2's SAX2 callbacks into calls on a replaceable content handler and error handler.
 * Parser and ParserTexte each build a libxml2 context and pass it to Lancer, which installs the
 * callbacks, runs the whole parse and frees the context. The callbacks and Arreter share FHandler
 * and FArrete, so a handler can be swapped or the parse ended from inside an event. Parsers are
 * handed out by vendor name, which the process's registration first resolves to a version.
 */
#include "exchange/objectdb/sax.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>

#include "core/formatter.h"

namespace nv {

void TTraitementSax::startElement(const std::string&, const TAttributsSax&) { ++FProfondeur; }
// A handler installed in the middle of an element gets that element's end without its start, so
// its depth goes from 0 to -1.
void TTraitementSax::endElement(const std::string&) { --FProfondeur; }

void TCompteurNoeuds::startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) {
  TTraitementSax::startElement(ANomLocal, AAttributs);
  // Adds the same amount as compterElement, for an element reported with its names: two attributes
  // add 3, none adds 1.
  FNombreDeNoeuds += static_cast<int32_t>(AAttributs.size()) + 1;
}

void TTrouveNoeudRacine::startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) {
  TTraitementSax::startElement(ANomLocal, AAttributs);
  // Stored before the stop, which keeps later elements from replacing it. The end of this element
  // is then dropped too, so the depth stays at 1.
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
  // FArrete is not tested here, so a stop does not by itself hold back endDocument.
  static void FinDocument(void* AContexte) {
    if (TTraitementSax* h = Lecteur(AContexte)->FHandler) h->endDocument();
  }
  static void DebutElement(void* AContexte, const xmlChar* ANomLocal, const xmlChar*, const xmlChar*, int,
                           const xmlChar**, int ANombreAttributs, int, const xmlChar** AAttributs) {
    TLecteurSAX* lecteur = Lecteur(AContexte);
    if (!lecteur->FHandler || lecteur->FArrete) return;
    // Taken before any string is built, so a counting handler costs no copies of names or values.
    // startElement is not called on this path; DebutElementSansNoms moves the depth instead.
    if (lecteur->FHandler->SansNoms()) return lecteur->FHandler->DebutElementSansNoms(ANombreAttributs);
    TAttributsSax attributs;
    // Each attribute: local name, prefix, URI, start and end of the value.
    for (int i = 0; i < ANombreAttributs; ++i) {
      // The attributes come as one flat array, five pointers each, so the second one (i = 1)
      // starts at pointer 5. The value is not zero-terminated: its length is a[4] - a[3], and
      // reading a[3] as a C string would run on into the rest of the tag.
      const xmlChar** a = AAttributs + 5 * i;
      attributs.emplace_back(Texte(a[0]),
                             std::string(reinterpret_cast<const char*>(a[3]), static_cast<size_t>(a[4] - a[3])));
    }
    lecteur->FHandler->startElement(Texte(ANomLocal), attributs);
  }
  static void FinElement(void* AContexte, const xmlChar* ANomLocal, const xmlChar*, const xmlChar*) {
    TLecteurSAX* lecteur = Lecteur(AContexte);
    if (!lecteur->FHandler || lecteur->FArrete) return;
    if (lecteur->FHandler->SansNoms()) return lecteur->FHandler->FinElementSansNoms();
    lecteur->FHandler->endElement(Texte(ANomLocal));
  }
  // Serves plain text and CDATA sections alike, so a handler cannot tell them apart. One run of
  // text may come in several calls, and the view is only good during the call: a handler must copy
  // what it keeps.
  static void Caracteres(void* AContexte, const xmlChar* ATexte, int ALongueur) {
    TLecteurSAX* lecteur = Lecteur(AContexte);
    if (lecteur->FHandler && !lecteur->FArrete && !lecteur->FHandler->SansNoms())
      lecteur->FHandler->characters(
          std::string_view(reinterpret_cast<const char*>(ATexte), static_cast<size_t>(ALongueur)));
  }
  // An entity is never looked up: its references stay unexpanded and reach no handler.
  static xmlEntityPtr Entite(void*, const xmlChar*) { return nullptr; }
  static void Reference(void*, const xmlChar*) {}
  static void ErreurStructuree(void* AContexte, xmlErrorPtr AErreur) {
    TLecteurSAX* lecteur = Lecteur(AContexte);
    if (!lecteur || !lecteur->FErreurs || !AErreur) return;
    // libxml2 usually ends its messages with a newline, removed below. It gives the column of a
    // parser error in int2.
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

// Meant to be called from inside an event. The flag makes the callbacks drop element and text
// events that may still come for the current tag. Called between parses it does not affect the
// next one, since Lancer clears the flag.
void TLecteurSAX::Arreter() {
  FArrete = true;
  if (FContexte) xmlStopParser(static_cast<xmlParserCtxtPtr>(FContexte));
}

bool TLecteurSAX::Lancer(void* AContexte) {
  auto* contexte = static_cast<xmlParserCtxtPtr>(AContexte);
  if (!contexte) return false;
  xmlSAXHandler& sax = *contexte->sax;
  // Clearing the table removes libxml2's default callbacks, which would build a document tree and
  // record entity declarations.
  std::memset(&sax, 0, sizeof sax);
  // Without this mark libxml2 ignores startElementNs, endElementNs and serror.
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
  // Must be set before the parse, as the callbacks cast their first argument to this class.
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
  // Cleared before the context is freed, so that a later Arreter does not reach it.
  FContexte = nullptr;
  // xmlFreeParserCtxt leaves the document alone, so it is freed separately.
  xmlFreeDoc(contexte->myDoc);
  contexte->myDoc = nullptr;
  xmlFreeParserCtxt(contexte);
  // A deliberate stop also gives false, so a caller whose handler stops the parse must look at the
  // handler's result instead.
  return resultat == 0 && bienForme && !FArrete;
}

bool TLecteurSAX::Parser(const std::string& AFichier) { return Lancer(xmlCreateFileParserCtxt(AFichier.c_str())); }

bool TLecteurSAX::ParserTexte(std::string_view ATexte) {
  return Lancer(xmlCreateMemoryParserCtxt(ATexte.data(), static_cast<int>(ATexte.size())));
}

// --- the vendors -----------------------------------------------------------------------------------

const TypeConstantesVersionMsXml& ConstantesVersionMsXml(TypeVersionMsXml AVersion) {
  static const TypeConstantesVersionMsXml constantes[NombreVersionsMsXml] = {
      {"MSXML30", "SAXXMLReader30", "{3124C396-FB13-4836-A6AD-1317F1713688}", "XMLSchemaCache30"},
      {"MSXML40", "SAXXMLReader40", "{7C6E29BC-8B8B-4C3D-859E-AF6CD158BE0F}", "XMLSchemaCache40"},
      {"MSXML60", "SAXXMLReader60", "{88D96A0C-F192-11D4-A65F-0040963251E5}", "XMLSchemaCache60"},
      {"MSXML_OTHER", "SAXXMLReader", "{079AA557-4A18-424A-8EEE-E39F0A8D41B9}", "XMLSchemaCache"},
  };
  // The enum value is the row index, so the rows must keep the enum's order. A value out of range,
  // such as 7, gives the version-independent row.
  return constantes[AVersion < NombreVersionsMsXml ? AVersion : MsXmlOther];
}

// With a probe that accepts 3.0 and 6.0, both are registered, FEffectif ends as MsXml60 and the
// version-independent reader is not even probed. A null probe registers nothing and leaves
// FGenerique false.
TEnregistrementVendeursSax::TEnregistrementVendeursSax(TypeSondeVersion ASonde) {
  bool aucun = true;
  for (int v = 0; v < NombreVersionsMsXml; ++v) {
    const auto version = static_cast<TypeVersionMsXml>(v);
    // The version-independent reader only when none of the others is there.
    const bool candidat = version != MsXmlOther || aucun;
    if (!candidat || !ASonde || !ASonde(version)) continue;
    FVersions[v] = true;
    FEffectif = version;
    aucun = false;
  }
  FGenerique = !aucun;
  if (FDescriptionParDefaut.empty()) FDescriptionParDefaut = DescriptionVendeurEffectif();
}

// AVersion is written only when the result is true. The common name is known only if at least one
// version was registered, because FEffectif means nothing otherwise.
bool TEnregistrementVendeursSax::VersionDe(const std::string& ADescription, TypeVersionMsXml& AVersion) const {
  if (FGenerique && ADescription == VendeurSaxMsXml) {
    AVersion = FEffectif;
    return true;
  }
  for (int v = 0; v < NombreVersionsMsXml; ++v) {
    if (!FVersions[v] || ADescription != ConstantesVersionMsXml(static_cast<TypeVersionMsXml>(v)).Description) continue;
    AVersion = static_cast<TypeVersionMsXml>(v);
    return true;
  }
  return false;
}

bool TEnregistrementVendeursSax::EstEnregistre(const std::string& ADescription) const {
  TypeVersionMsXml version = MsXmlOther;
  return VersionDe(ADescription, version);
}

std::string TEnregistrementVendeursSax::DescriptionVendeurEffectif() const {
  return FGenerique ? ConstantesVersionMsXml(FEffectif).Description : std::string();
}

const TEnregistrementVendeursSax& TEnregistrementVendeursSax::Processus() {
  // libxml2, this platform's one SAX2 parser, is the version-independent reader.
  static const TEnregistrementVendeursSax enregistrement(
      [](TypeVersionMsXml AVersion) { return AVersion == MsXmlOther; });
  return enregistrement;
}

TLecteurSAX* TUtilitairesSAX::GetXMLReader(const std::string& AVendeur, std::string& AMessage) {
  TypeVersionMsXml version = MsXmlOther;
  if (TEnregistrementVendeursSax::Processus().VersionDe(AVendeur, version)) return Creer<TLecteurSAX>(version);
  AMessage = FormaterMessage(MsgVendeurNonInstalle, {AVendeur});
  return nullptr;
}

std::string TUtilitairesSAX::NoeudRacine(const std::string& AFichier, std::string& AMessageErreur,
                                         TLecteurSAX* ALecteur) {
  // Owns the parser only when it is created here; one passed by the caller is never freed.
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
  // The result is ignored: finding the root stops the parse, which makes Parser return false.
  lecteur->Parser(AFichier);
  // Both handlers are locals, so a caller's parser must not keep pointers to them. It comes back
  // with no handler installed, whatever it had before.
  lecteur->SetContentHandler(nullptr);
  lecteur->SetErrorHandler(nullptr);
  return racine.NoeudRacine();
}

}  // namespace nv
