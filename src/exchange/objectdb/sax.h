// The SAX layer of the exchange readers, over libxml2's SAX2 parser: the base class of the program's
// content handlers, an error handler that keeps the last fatal error, two small handlers (an element
// counter, a root finder), the parser and the routine that hands one out by vendor name.
//
// Vendors: the registration (`TEnregistrementVendeursSax`) walks the four versions of the table of
// versions in order (3.0, 4.0, 6.0, then the version-independent reader, a candidate only when none of the
// three was registered) and registers one vendor per installed version under the version's description;
// the last registered is the effective vendor, and a common vendor "MSXML" stands for it. The process's
// registration probes this platform's one SAX2 parser, libxml2, as the version-independent reader: the
// vendors "MSXML_OTHER" and "MSXML" exist, both giving libxml2 parsers. Any other name gives no parser and
// the message "%s n'est pas installé". The class identifiers and schema-cache classes of the table only
// name, on the platform they come from, what each version's parser is.
//
// The parser (`TLecteurSAX`) sends each event to the content handler installed at that moment: a
// handler may install another during a parse, which receives the next event. A handler stops the parse
// with `TLecteurSAX::Arreter` (the root finder does so at the first element).
//
// Safety: outside files are read without network access, without loading any DTD or external entity
// and without substituting entities (a reference to one reaches no handler as text), within libxml2's
// size limits. A billion-laughs file, an external entity naming a local file or an external DTD give an
// error or nothing, never that file's content.
//
// Ownership: handlers belong to their creator; the parser does not own them. Threads: main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/objet.h"
#include "core/objet_interfacable.h"

namespace nv {

inline constexpr const char* MsgVendeurNonInstalle = "%s n'est pas installé";
inline constexpr const char* VendeurSaxMsXml = "MSXML";

// The versions of the table of versions, in registration order.
enum TypeVersionMsXml : uint8_t { MsXml30, MsXml40, MsXml60, MsXmlOther };
inline constexpr int NombreVersionsMsXml = 4;

// One row of the table of versions.
struct TypeConstantesVersionMsXml {
  const char* Description;        // the vendor's name
  const char* ClasseLecteur;      // the SAX reader class
  const char* ClsidLecteur;       // its class identifier, probed for the version's installation
  const char* ClasseCacheSchema;  // the schema cache class of the version
};
const TypeConstantesVersionMsXml& ConstantesVersionMsXml(TypeVersionMsXml AVersion);

// The vendors registered from a probe of the installed versions.
class TEnregistrementVendeursSax {
 public:
  // Whether that version's reader is installed.
  using TypeSondeVersion = bool (*)(TypeVersionMsXml AVersion);
  explicit TEnregistrementVendeursSax(TypeSondeVersion ASonde);

  bool EstEnregistre(const std::string& ADescription) const;
  // The version whose parsers the vendor of that description gives ("MSXML": the effective one); false for
  // a description not registered.
  bool VersionDe(const std::string& ADescription, TypeVersionMsXml& AVersion) const;
  // The effective vendor's description; empty when no version is installed.
  std::string DescriptionVendeurEffectif() const;
  // The platform's default vendor: the effective vendor's description when none was set before.
  const std::string& DescriptionParDefaut() const { return FDescriptionParDefaut; }

  // The process's registration, over libxml2.
  static const TEnregistrementVendeursSax& Processus();

 private:
  bool FVersions[NombreVersionsMsXml] = {};
  bool FGenerique = false;
  TypeVersionMsXml FEffectif = MsXmlOther;
  std::string FDescriptionParDefaut;
};

// The attributes of an element: (local name, value) pairs in document order.
using TAttributsSax = std::vector<std::pair<std::string, std::string>>;

class TTraitementSax : public TObject {
  NV_CLASSE(TTraitementSax, TObject)
 public:
  explicit TTraitementSax(bool ASansNoms = false) : FSansNoms(ASansNoms) {}

  int32_t Profondeur() const { return FProfondeur; }
  virtual void startDocument() {}
  virtual void endDocument() {}
  // Depth plus one; subclasses call it first.
  virtual void startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs);
  // Depth minus one; subclasses call it first.
  virtual void endElement(const std::string& ANomLocal);
  virtual void characters(std::string_view) {}

  // A handler that needs no names, attributes nor texts: the parser then tells it only of each
  // element's start with its number of attributes (`compterElement`) and of its end, the depth kept.
  bool SansNoms() const { return FSansNoms; }
  void DebutElementSansNoms(int32_t ANombreAttributs) {
    ++FProfondeur;
    compterElement(ANombreAttributs);
  }
  void FinElementSansNoms() { --FProfondeur; }

 protected:
  virtual void compterElement(int32_t) {}

 private:
  int32_t FProfondeur = 0;
  bool FSansNoms;
};

// A fatal error: message, line and column.
struct TErreurSax {
  std::string Message;
  int32_t Ligne = 0;
  int32_t Colonne = 0;
};

class TGestionnaireErreurSax : public TObject {
  NV_CLASSE(TGestionnaireErreurSax, TObject)
 public:
  // Warnings and recoverable errors are ignored.
  void warning(const TErreurSax&) {}
  void error(const TErreurSax&) {}
  void fatalError(const TErreurSax& AErreur) {
    FDerniereErreur = AErreur;
    FAErreur = true;
  }
  bool AErreur() const { return FAErreur; }
  const TErreurSax& DerniereErreur() const { return FDerniereErreur; }

 private:
  TErreurSax FDerniereErreur;
  bool FAErreur = false;
};

// Counts the elements and their attributes, told of them without their names by the parser.
class TCompteurNoeuds : public TTraitementSax {
  NV_CLASSE(TCompteurNoeuds, TTraitementSax)
 public:
  TCompteurNoeuds() : TTraitementSax(true) {}
  int32_t NombreDeNoeuds() const { return FNombreDeNoeuds; }
  void startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) override;

 protected:
  void compterElement(int32_t ANombreAttributs) override { FNombreDeNoeuds += ANombreAttributs + 1; }

 private:
  int32_t FNombreDeNoeuds = 0;
};

class TLecteurSAX;

// Keeps the first element's local name and stops the parse.
class TTrouveNoeudRacine : public TTraitementSax {
  NV_CLASSE(TTrouveNoeudRacine, TTraitementSax)
 public:
  explicit TTrouveNoeudRacine(TLecteurSAX* ALecteur) : FLecteur(ALecteur) {}
  const std::string& NoeudRacine() const { return FNoeudRacine; }
  void startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) override;

 private:
  TLecteurSAX* FLecteur;  // not owned
  std::string FNoeudRacine;
};

class TLecteurSAX : public TObject {
  NV_CLASSE(TLecteurSAX, TObject)
 public:
  explicit TLecteurSAX(TypeVersionMsXml AVersion = MsXmlOther) : FVersion(AVersion) {}
  // The version of the table of versions its vendor stands for.
  TypeVersionMsXml Version() const { return FVersion; }
  // Nil uninstalls the handler (events are then dropped).
  void SetContentHandler(TTraitementSax* AHandler) { FHandler = AHandler; }
  TTraitementSax* ContentHandler() const { return FHandler; }
  void SetErrorHandler(TGestionnaireErreurSax* AHandler) { FErreurs = AHandler; }
  // False when the parse failed (the error handler was told) or was stopped.
  bool Parser(const std::string& AFichier);
  bool ParserTexte(std::string_view ATexte);
  // Stops the parse under way after the current event.
  void Arreter();
  bool Arrete() const { return FArrete; }

 private:
  struct TRappels;
  bool Lancer(void* AContexte);

  TypeVersionMsXml FVersion;
  TTraitementSax* FHandler = nullptr;          // not owned
  TGestionnaireErreurSax* FErreurs = nullptr;  // not owned
  void* FContexte = nullptr;                   // the libxml2 parser context during a parse
  bool FArrete = false;
};

class TUtilitairesSAX : public TClasseNonInstanciable {
 public:
  // A new parser of that vendor of the process's registration, owned by the caller; nil and "<vendor>
  // n'est pas installé" for a vendor not registered.
  static TLecteurSAX* GetXMLReader(const std::string& AVendeur, std::string& AMessage);
  // The local name of the file's first element, read without the rest of the file; empty when the
  // parse failed before any element (no message then). With ALecteur nil, a parser of "MSXML".
  static std::string NoeudRacine(const std::string& AFichier, std::string& AMessageErreur,
                                 TLecteurSAX* ALecteur = nullptr);
};

}  // namespace nv
