// The reader of an STS-Web file, `TXMLReader`: it loads the whole file into a libxml2 document (the safe
// options of core/document_xml.h: no network, no DTD loaded, no entity substituted), refuses a file that
// declares a DTD or whose root is not that of the engine's schema, validates it against the schema of the
// program's "schema" folder ("sts_edt.xsd" for the file received, "edt_sts.xsd" for the file written), then
// walks the tree once into the engine's exchange tables (import_export.h).
//
// The walk follows the element tree of the engine's schema (associations_sts.h): a table element gets a
// child reader bound to its table, whose article elements each become one record, made as a transient
// copy, filled from the record's attributes and child elements (the tags its class declares), linked to the
// record of the level above, created in its table, and only then are the tables nested in it read, so that
// their records can refer to it whatever their place among the fields. A table element under a plain
// container inside a record is read at once. A record refused (a failed conversion, a duplicate key, a
// failing child table) is traced and skipped; the following records are read. Unknown elements and
// attributes and fields without tag are warnings; a table the engine has not made stops the enclosing
// element with "La Table %s n'est pas ouverte". Tables the engine filters are skipped without a word.
//
// The file's checks, in order, each a status that ends the reading with nothing read: the file cannot be
// read or is not well-formed, it declares a DTD, its root is not the schema's (the message the engine gives
// for that root, else the translation of "XMLReaderMauvaisFichier"), the schema file is missing or cannot
// be read, the document does not validate. Then "Les données ne sont pas valides." (error) or "Les données
// sont valides." is traced.
//
// The kind of each element name met is looked up once per record kind and reading: the root reader keeps
// the field tags of each kind and the names known so far (by libxml2's interned name, then by text), which
// its child readers share; an unknown name is looked up, and traced, each time.
//
// Ownership: the engine, its tables and the wait window are not owned; the root reader owns the tags and
// the names it keeps, a reader the transient record it holds and its child readers while they read.
// Threads: main thread only.
#pragma once

#include <libxml/tree.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/erreur_statut.h"
#include "core/date_heure.h"
#include "exchange/national/associations_sts.h"
#include "exchange/national/base_db_xml.h"

namespace nv {

namespace sts {
class TImportExport;
}
class TTableImportExport;

inline constexpr const char* MsgXMLDonneesInvalides = "Les données ne sont pas valides.";
inline constexpr const char* MsgXMLDonneesValides = "Les données sont valides.";
inline constexpr const char* MsgXMLInformationsLues = "-> %d informations de type %s lues.";
inline constexpr const char* MsgXMLErreurLectureArticle = "Erreur lors la lecture de l'article %s";
inline constexpr const char* MsgXMLErreurTablesFilles = "Erreur lors de lecture de tables filles";
inline constexpr const char* MsgXMLDTDRefusee = "Le fichier %s déclare une DTD : il n'est pas lu.";
inline constexpr const char* MsgXMLSchemaIllisible = "Le schéma %s est absent ou illisible.";
inline constexpr const char* MsgXMLNonConforme = "Le fichier %s n'est pas conforme au schéma %s : %s";
// The French texts of the wrong-root messages, when no translation gives them.
inline constexpr const char* DefautXMLReaderMauvaisFichier = "Ce fichier n'est pas un fichier STS-Web attendu.";
inline constexpr const char* DefautErreurChoixFichierExportation =
    "Ce fichier est un fichier d'exportation vers STS-Web : choisissez le fichier reçu de STS-Web.";

// The message for a file whose root is ANodeRacineValue; empty: the reader's own.
using TypeFunctionQueryMsgBadFile = std::function<std::string(const std::string& ANodeRacineValue)>;

// The engine's message for a wrong root: a file written by the export ("EDT_STS") chosen to build a base,
// an additional GEP base or the correspondences gets the translation of
// "ImportExportErreurChoixFichierExportation"; empty in every other case.
std::string GetMessageErreurMauvaisFichier(TypeTraitementGEP ATypeTraitement, const std::string& ANodeRacineValue);

// The schema file of a schema: "<program folder>schema/sts_edt.xsd" or ".../edt_sts.xsd".
std::string CheminSchemaSTS(TypeSchemaImportExport ASchema);

class TXMLReader : public TCustomReader {
 public:
  // The root reader: no table, kind AR_AUCUN, no parent.
  TXMLReader(sts::TImportExport* AImportExport, TTableImportExport* ATableOwner, TypeArticle AArticleType,
             TXMLReader* AReaderPere);
  ~TXMLReader() override;

  // Reads the whole file into the engine's tables; on the root reader, once.
  IPtr<IErreurStatut> Lire(const std::string& AChemin) override;
  // The content of one element: its attributes when asked, then its children; the tables met are noted
  // in AListeNodeTablesEtAssociations when given (read after the record), else read at once.
  struct TNoeudDiffere {
    xmlNodePtr Noeud;
    const TAssociationCleBase* Association;
  };
  IPtr<IErreurStatut> LireXML(xmlNodePtr ANoeudXML, bool ALireAttributs,
                              std::vector<TNoeudDiffere>* AListeNodeTablesEtAssociations);

  sts::TImportExport* ImportExport() const { return FImportExport; }
  void SetImportExport(sts::TImportExport* AValeur) { FImportExport = AValeur; }
  const TypeFunctionQueryMsgBadFile& QueryMessageErreurMauvaisFichier() const {
    return FQueryMessageErreurMauvaisFichier;
  }
  void SetQueryMessageErreurMauvaisFichier(TypeFunctionQueryMsgBadFile AValeur) {
    FQueryMessageErreurMauvaisFichier = std::move(AValeur);
  }
  // The wait window advanced once per attribute and child read (none: no progress shown).
  void SetEcranPatience(IEcranPatienceImport* AEcran) { FEcranPatience = AEcran; }
  // The creation time of the file read (0 before a successful check).
  TDateTime DateFichier() const { return FDateFichier; }

 private:
  IPtr<IErreurStatut> VerifierRacine(xmlNodePtr ARacine);
  IPtr<IErreurStatut> Valider(xmlDocPtr ADocument, const std::string& AChemin);
  // The kind of a name met under this reader's element, its association and its field number.
  TypeNoeud TypeDeNoeud(xmlDocPtr ADocument, const xmlChar* ANom, const TAssociationCleBase*& AAssociation,
                        int32_t& AIdChamp);
  IPtr<IErreurStatut> LireTable(xmlNodePtr ANoeud, const TAssociationCleBase& AAssociation);
  IPtr<IErreurStatut> LireTableArticle(xmlNodePtr ANoeud, const TAssociationCleBase& AAssociation);
  IPtr<IErreurStatut> LireArticle(xmlNodePtr ANoeud);
  IPtr<IErreurStatut> LireChamp(const char* ANom, int32_t AIdChamp, const std::string& ATexte);
  void LibererArticle();
  void PatienceStepIt();
  void Tracer(TypeStatutTrace AType, const std::string& AMessage);
  void Tracer(const IPtr<IErreurStatut>& AStatut);
  TXMLReader& Racine();

  sts::TImportExport* FImportExport;  // not owned
  TTableImportExport* FOwnerTable;    // not owned; nullptr for the root reader
  TypeArticle FArticleType;
  // A name known to a record kind: its kind, its association, its field number.
  struct TNomConnu {
    const xmlChar* Nom;  // in the dictionary of FDocumentConnu
    std::string Texte;
    TypeNoeud Type;
    const TAssociationCleBase* Association;
    int32_t IdChamp;
  };
  TypeFunctionQueryMsgBadFile FQueryMessageErreurMauvaisFichier;
  // The field tags of FArticleType (the root reader's, not owned).
  const TListeAssociationsIDChampNomBalise* FListeAssociationNomXMLIdArticle = nullptr;
  // On the root reader: the tags of each record kind made so far and the names known to each.
  std::array<std::unique_ptr<TListeAssociationsIDChampNomBalise>, NombreTypesArticle> FTagsParType;
  std::array<std::vector<TNomConnu>, NombreTypesArticle> FNomsConnus;
  xmlDocPtr FDocumentConnu = nullptr;
  IEcranPatienceImport* FEcranPatience = nullptr;  // not owned; the root reader's
  TDateTime FDateFichier = 0;
};

}  // namespace nv
