// The reader of an STS-Web file: the document's checks, then the walk into the exchange tables.
#include "exchange/national/lecteur_xml_sts.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <exception>
#include <memory>

#include "core/document_xml.h"
#include "core/fichiers.h"
#include "core/formatter.h"
#include "core/textes_traduits.h"
#include "exchange/national/base_db_xml.h"
#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"
#include "exchange/objectdb/transitoires.h"

namespace nv {

namespace {

// The longest piece of an element's XML text a trace line quotes.
constexpr size_t LongueurMaxCitation = 400;

IPtr<IErreurStatut> StatutLecture(const std::string& AMessage, TypeErreurStatuts AStatuts) {
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(AMessage, AStatuts));
}

// xmlChar is an unsigned byte type holding UTF-8, so the cast changes the pointer's type and not
// the text. A null name gives an empty string, which a std::string could not be built from
// directly.
std::string Nom(const xmlChar* ANom) { return ANom ? reinterpret_cast<const char*>(ANom) : std::string(); }

// The text of a node, its descendants' text joined; an entity reference is left out (none is declared in a
// file read, a DTD being refused).
void AjouterTexte(xmlNodePtr ANoeud, std::string& ATexte) {
  // The walk covers ANoeud and the siblings after it, so callers pass a node's first child:
  // passing the node itself would also collect the text of the elements that follow it. A null
  // pointer adds nothing.
  for (xmlNodePtr n = ANoeud; n; n = n->next) {
    if (n->type == XML_TEXT_NODE || n->type == XML_CDATA_SECTION_NODE) {
      if (n->content) ATexte += reinterpret_cast<const char*>(n->content);
    } else if (n->type == XML_ELEMENT_NODE) {
      AjouterTexte(n->children, ATexte);
    }
  }
}

// libxml2 keeps an attribute's value as child text nodes, as it does an element's text, so both
// are read the same way. An element holding "Du", then a child element holding "pont", gives
// "Dupont"; a node of another type gives an empty text.
std::string TexteNoeudSTS(xmlNodePtr ANoeud) {
  std::string texte;
  if (ANoeud->type == XML_ATTRIBUTE_NODE || ANoeud->type == XML_ELEMENT_NODE) AjouterTexte(ANoeud->children, texte);
  return texte;
}

// The element as XML, cut at a character boundary past LongueurMaxCitation bytes.
std::string CitationXML(xmlNodePtr ANoeud) {
  std::string texte;
  if (xmlBufferPtr tampon = xmlBufferCreate()) {
    // A negative result means the dump failed: the quotation then stays empty, and the buffer is
    // freed all the same.
    if (xmlNodeDump(tampon, ANoeud->doc, ANoeud, 0, 0) >= 0)
      texte.assign(reinterpret_cast<const char*>(xmlBufferContent(tampon)),
                   static_cast<size_t>(xmlBufferLength(tampon)));
    xmlBufferFree(tampon);
  }
  if (texte.size() > LongueurMaxCitation) {
    // texte[fin] is the first byte dropped. If it is a UTF-8 continuation byte (10xxxxxx), the cut
    // would split a character, so fin moves back to that character's first byte. With an "é" on
    // bytes 399 and 400, fin goes from 400 to 399 and the whole "é" is dropped; the three dots
    // then bring the result to 402 bytes.
    size_t fin = LongueurMaxCitation;
    while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xC0) == 0x80) --fin;
    texte.resize(fin);
    texte += "...";
  }
  return texte;
}

// Every node under ANoeud: the elements, their attributes and their texts.
int32_t NombreTotalNoeudsFils(xmlNodePtr ANoeud) {
  // ANoeud and its own attributes are left out. For a root with one attribute and one child
  // element, itself holding one attribute and one text, the total is 3: the child, its attribute
  // and its text. The walk takes no step for texts, so this total can exceed the steps made; Lire
  // sets the window to 100 percent at the end.
  int32_t total = 0;
  for (xmlNodePtr n = ANoeud->children; n; n = n->next) {
    ++total;
    if (n->type == XML_ELEMENT_NODE) {
      for (xmlAttrPtr a = n->properties; a; a = a->next) ++total;
      total += NombreTotalNoeudsFils(n);
    }
  }
  return total;
}

// The messages of a schema's parse or of a validation, the first kept.
struct TErreursSchema {
  std::string Premiere;
  static void Recevoir(void* AContexte, xmlErrorPtr AErreur) {
    auto* erreurs = static_cast<TErreursSchema*>(AContexte);
    // libxml2 may call this several times for one document; the later messages are often
    // consequences of the first, so they are dropped until Premiere is emptied. AContexte must be
    // the TErreursSchema given when the callback was set.
    if (!erreurs->Premiere.empty() || !AErreur || !AErreur->message) return;
    std::string texte = AErreur->message;
    while (!texte.empty() && (texte.back() == '\n' || texte.back() == '\r')) texte.pop_back();
    // A line of zero or less means libxml2 knows no position, and the suffix is then left out.
    if (AErreur->line > 0) texte += " (ligne " + std::to_string(AErreur->line) + ")";
    erreurs->Premiere = texte;
  }
};

// The engine's reading, from the walk's start to its end however it ends.
class TLectureEnCours {
 public:
  explicit TLectureEnCours(sts::TImportExport& AMoteur) : FMoteur(AMoteur) { FMoteur.DebuterLecture(); }
  ~TLectureEnCours() { FMoteur.TerminerLecture(); }
  // A copy would call TerminerLecture a second time for a single DebuterLecture.
  TLectureEnCours(const TLectureEnCours&) = delete;
  TLectureEnCours& operator=(const TLectureEnCours&) = delete;

 private:
  sts::TImportExport& FMoteur;
};

// One deleter serves the three libxml2 types: the pointer's type picks the matching free function.
// std::unique_ptr does not call it for a null pointer.
struct TLibererSchema {
  void operator()(xmlSchemaPtr A) const { xmlSchemaFree(A); }
  void operator()(xmlSchemaParserCtxtPtr A) const { xmlSchemaFreeParserCtxt(A); }
  void operator()(xmlSchemaValidCtxtPtr A) const { xmlSchemaFreeValidCtxt(A); }
};

}  // namespace

std::string GetMessageErreurMauvaisFichier(TypeTraitementGEP ATypeTraitement, const std::string& ANodeRacineValue) {
  using enum TypeTraitementGEP;
  const bool construction = ATypeTraitement == TG_ConstruireBase ||
                            ATypeTraitement == TG_ImporterBaseGEPSupplementaire ||
                            ATypeTraitement == TG_EtablirCorrespondances;
  if (construction && ANodeRacineValue == "EDT_STS")
    return TexteTraduitOuDefaut("ImportExportErreurChoixFichierExportation", DefautErreurChoixFichierExportation);
  return std::string();
}

std::string CheminSchemaSTS(TypeSchemaImportExport ASchema) {
  return RepertoireExecutable() + "schema/" +
         (ASchema == TypeSchemaImportExport::sieSTSVersZYV ? "sts_edt.xsd" : "edt_sts.xsd");
}

TXMLReader::TXMLReader(sts::TImportExport* AImportExport, TTableImportExport* ATableOwner, TypeArticle AArticleType,
                       TXMLReader* AReaderPere)
    : TCustomReader(AReaderPere), FImportExport(AImportExport), FOwnerTable(ATableOwner), FArticleType(AArticleType) {
  // The tags of the kind's records, as the article class of the engine's table of that kind declares them,
  // made once per reading.
  auto& tags = Racine().FTagsParType[static_cast<size_t>(AArticleType)];
  // The slot belongs to the root reader, so a table element met a thousand times builds its tags
  // once. While the root itself is being constructed, Racine() returns this, whose arrays are
  // already initialised. The list stays empty for AR_AUCUN or for a kind without a table: no name
  // is then found as a field.
  if (!tags) {
    tags = std::make_unique<TListeAssociationsIDChampNomBalise>(AImportExport->SchemaImportExport(),
                                                                AImportExport->TypeTraitement());
    if (AArticleType != TypeArticle::AR_AUCUN)
      if (TTableImportExport* table = AImportExport->TrouverTableDeTypeArticle(AArticleType))
        TArticleImportExport::InitialiserLesAssociationsPourLaTable(table->ClasseArticle(), *tags);
  }
  // A plain pointer is enough: the list belongs to the root reader, and the child readers are
  // local variables of calls made during the root's walk, so they end before it.
  FListeAssociationNomXMLIdArticle = tags.get();
}

TXMLReader::~TXMLReader() { LibererArticle(); }

TXMLReader& TXMLReader::Racine() {
  TXMLReader* r = this;
  // exact: a reader's parent is always a TXMLReader, set by the reader that made it.
  while (r->FReaderPere) r = static_cast<TXMLReader*>(r->FReaderPere);
  return *r;
}

// Can be called with no record held, and twice in a row, since the pointer is reset. The parent
// link is cleared while the copy still exists; FArticleTrans must not be used after the release.
void TXMLReader::LibererArticle() {
  if (!FArticleTrans) return;
  FArticleTrans->SetArticleParent(nullptr);
  FArticleTrans->LibererTransitoire();
  FArticleTrans = nullptr;
}

void TXMLReader::PatienceStepIt() {
  // Child readers go through the root because their own FEcranPatience stays null.
  if (IEcranPatienceImport* ecran = Racine().FEcranPatience) ecran->SetNumeroOperation(ecran->NumeroOperation() + 1);
}

void TXMLReader::Tracer(TypeStatutTrace AType, const std::string& AMessage) {
  FImportExport->AddTrace(AType, AMessage, true);
}

void TXMLReader::Tracer(const IPtr<IErreurStatut>& AStatut) { FImportExport->AddTrace(AStatut); }

IPtr<IErreurStatut> TXMLReader::Lire(const std::string& AChemin) {
  FDateFichier = 0;
  // A new document can be allocated at the address of one already freed. Without this reset,
  // TypeDeNoeud could take the names kept from the earlier reading as belonging to this document,
  // and compare pointers into a dictionary that no longer exists.
  FDocumentConnu = nullptr;
  TDocumentXML document;
  try {
    document.ChargerFichier(AChemin);
  } catch (const EExceptionDocumentXML& e) {
    return StatutLecture(e.Message(), TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  }
  xmlNodePtr racine = document.Racine();
  IPtr<IErreurStatut> resultat;
  if (!racine) {
    resultat = StatutLecture(TexteTraduitOuDefaut("XMLReaderMauvaisFichier", DefautXMLReaderMauvaisFichier),
                             TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  } else if (racine->doc->intSubset || racine->doc->extSubset) {
    // A DTD could declare entities or name outside files: a national file has none.
    resultat = StatutLecture(FormaterMessage(MsgXMLDTDRefusee, {AChemin}), TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  } else {
    // The root is checked before the schema so that a wrong file gets the message meant for its
    // root, and not a list of schema terms. Each check returns null when it passes.
    resultat = VerifierRacine(racine);
    if (!resultat) resultat = Valider(racine->doc, AChemin);
  }
  if (resultat) {
    Tracer(ST_ERROR, MsgXMLDonneesInvalides);
    return resultat;
  }
  Tracer(ST_OK, MsgXMLDonneesValides);
  // Set after every check has passed, so that a refused file leaves the date at 0.
  FDateFichier = TFile::CreationTime(AChemin);
  if (FEcranPatience) {
    FEcranPatience->SetNombreOperations(NombreTotalNoeudsFils(racine));
    FEcranPatience->SetNumeroOperation(0);
  }
  {
    // The inner block makes TerminerLecture run before the window is set to 100 percent.
    TLectureEnCours lecture(*FImportExport);
    resultat = LireXML(racine, false, nullptr);
  }
  if (!resultat && FEcranPatience) FEcranPatience->SetPourcentage(100);
  return resultat;
}

IPtr<IErreurStatut> TXMLReader::VerifierRacine(xmlNodePtr ARacine) {
  const std::string nom = Nom(ARacine->name);
  // Finding the name is not enough: an element known under this kind with another role, such as a
  // table, is refused as a root.
  const TAssociationCleBase* association =
      FImportExport->ListeAssociationsCleBase().ChercherAssociation(FArticleType, nom);
  if (association && association->Type() == TN_NoeudRacine) return nullptr;
  std::string message;
  if (FQueryMessageErreurMauvaisFichier) message = FQueryMessageErreurMauvaisFichier(nom);
  if (message.empty()) message = TexteTraduitOuDefaut("XMLReaderMauvaisFichier", DefautXMLReaderMauvaisFichier);
  return StatutLecture(message, TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
}

IPtr<IErreurStatut> TXMLReader::Valider(xmlDocPtr ADocument, const std::string& AChemin) {
  const std::string chemin = CheminSchemaSTS(FImportExport->SchemaImportExport());
  // Keeps the file name for the message: a path ending in "schema/sts_edt.xsd" gives
  // "sts_edt.xsd".
  const std::string nomSchema = chemin.substr(chemin.rfind('/') + 1);
  // Missing, it is not handed to the parser, which would report it on the standard error.
  if (!TFile::Exists(chemin))
    return StatutLecture(FormaterMessage(MsgXMLSchemaIllisible, {chemin}), TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  // Declared before the libxml2 contexts, which hold its address, so that it outlives them.
  TErreursSchema erreurs;
  std::unique_ptr<xmlSchemaParserCtxt, TLibererSchema> contexte(xmlSchemaNewParserCtxt(chemin.c_str()));
  std::unique_ptr<xmlSchema, TLibererSchema> schema;
  if (contexte) {
    xmlSchemaSetParserStructuredErrors(contexte.get(), &TErreursSchema::Recevoir, &erreurs);
    schema.reset(xmlSchemaParse(contexte.get()));
  }
  // The messages wanted are already in erreurs; libxml2's record of its last error is cleared so
  // that later code using the library does not find this one there.
  xmlResetLastError();
  if (!schema)
    return StatutLecture(FormaterMessage(MsgXMLSchemaIllisible, {chemin}), TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  // Declared after schema and so destroyed before it: the validation context refers to the schema
  // it was made from.
  std::unique_ptr<xmlSchemaValidCtxt, TLibererSchema> validation(xmlSchemaNewValidCtxt(schema.get()));
  if (!validation)
    return StatutLecture(FormaterMessage(MsgXMLSchemaIllisible, {chemin}), TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
  // Recevoir keeps the first message it gets: a warning left from the schema's parse would
  // otherwise hide the first validation error.
  erreurs.Premiere.clear();
  xmlSchemaSetValidStructuredErrors(validation.get(), &TErreursSchema::Recevoir, &erreurs);
  const int code = xmlSchemaValidateDoc(validation.get(), ADocument);
  xmlResetLastError();
  // Zero means valid. A positive value is a validation error and a negative one an internal
  // failure of libxml2; both refuse the file.
  if (code == 0) return nullptr;
  return StatutLecture(FormaterMessage(MsgXMLNonConforme, {AChemin, nomSchema, erreurs.Premiere}),
                       TypeErreurStatuts{TS_ERREUR, TS_TRACEUSER});
}

TypeNoeud TXMLReader::TypeDeNoeud(xmlDocPtr ADocument, const xmlChar* ANom, const TAssociationCleBase*& AAssociation,
                                  int32_t& AIdChamp) {
  TXMLReader& racine = Racine();
  // The names of another document: their pointers mean nothing here.
  if (racine.FDocumentConnu != ADocument) {
    for (auto& liste : racine.FNomsConnus) liste.clear();
    racine.FDocumentConnu = ADocument;
  }
  // One list per record kind, because the same name can play different roles under different
  // kinds.
  std::vector<TNomConnu>& connus = racine.FNomsConnus[static_cast<size_t>(FArticleType)];
  // Names are interned by the parser: the same pointer first, the same text failing that.
  for (const TNomConnu& c : connus)
    if (c.Nom == ANom) {
      AAssociation = c.Association;
      AIdChamp = c.IdChamp;
      return c.Type;
    }
  const std::string nom = Nom(ANom);
  for (const TNomConnu& c : connus)
    if (nom == c.Texte) {
      AAssociation = c.Association;
      AIdChamp = c.IdChamp;
      return c.Type;
    }
  AIdChamp = -1;
  // The associations are searched before the field tags, so a name declared in both takes the
  // association's role, and its field number stays at -1.
  AAssociation = FImportExport->ListeAssociationsCleBase().ChercherAssociation(FArticleType, nom);
  TypeNoeud type = TN_Aucun;
  if (AAssociation) {
    type = AAssociation->Type();
  } else if ((AIdChamp = FListeAssociationNomXMLIdArticle->GetIdChamp(nom)) >= 0) {
    type = TN_NoeudChamp;
  } else {
    if (FOwnerTable)
      Tracer(ST_WARNING, FormaterMessage(MsgNoeudNonConnuTable, {FOwnerTable->ClassName(), nom}));
    else
      Tracer(ST_WARNING, FormaterMessage(MsgNoeudNonConnu, {nom}));
    // Not kept: the names a file may invent are not bounded.
    return TN_Aucun;
  }
  // The text is copied but the association is kept as a pointer into the engine's list, which must
  // therefore stay unchanged while these names are in use.
  connus.push_back({ANom, nom, type, AAssociation, AIdChamp});
  return type;
}

IPtr<IErreurStatut> TXMLReader::LireXML(xmlNodePtr ANoeudXML, bool ALireAttributs,
                                        std::vector<TNoeudDiffere>* AListeNodeTablesEtAssociations) {
  if (FOwnerTable && FImportExport->EstUneTableAFiltrer(FOwnerTable->ClassType())) return nullptr;
  try {
    if (ALireAttributs)
      for (xmlAttrPtr a = ANoeudXML->properties; a; a = a->next) {
        PatienceStepIt();
        const TAssociationCleBase* association = nullptr;
        int32_t id = -1;
        if (TypeDeNoeud(ANoeudXML->doc, a->name, association, id) != TN_NoeudChamp) {
          Tracer(ST_WARNING, FormaterMessage(MsgAttributNonGere, {Nom(a->name)}));
          continue;
        }
        IPtr<IErreurStatut> statut =
            LireChamp(reinterpret_cast<const char*>(a->name), id, TexteNoeudSTS(reinterpret_cast<xmlNodePtr>(a)));
        if (!statut) continue;
        Tracer(statut);
        // A warning lets the next attribute be read. Another status ends the element, and
        // LireArticle then refuses the record.
        if (!statut->GetEstWarning()) return statut;
      }
    for (xmlNodePtr n = ANoeudXML->children; n; n = n->next) {
      // Texts between elements, comments and instructions carry nothing of the format.
      if (n->type != XML_ELEMENT_NODE) continue;
      PatienceStepIt();
      const TAssociationCleBase* association = nullptr;
      int32_t id = -1;
      const TypeNoeud type = TypeDeNoeud(n->doc, n->name, association, id);
      IPtr<IErreurStatut> statut;
      switch (type) {
        case TN_NoeudTable:
        case TN_NoeudTableArticle:
          if (AListeNodeTablesEtAssociations)
            AListeNodeTablesEtAssociations->push_back({n, association});
          else
            statut = type == TN_NoeudTable ? LireTable(n, *association) : LireTableArticle(n, *association);
          break;
        case TN_NoeudArticle: statut = LireArticle(n); break;
        case TN_NoeudConteneur: statut = LireXML(n, false, nullptr); break;
        case TN_NoeudChamp: statut = LireChamp(reinterpret_cast<const char*>(n->name), id, TexteNoeudSTS(n)); break;
        default: break;
      }
      if (!statut) continue;
      Tracer(statut);
      // A cancellation or a stop rises through every level. Otherwise a refused article is passed
      // over, as is a field's warning, and anything else ends this element. If the third of five
      // articles has a duplicate key, the fourth and fifth are still read; if a field's conversion
      // fails, the rest of its record is not read.
      if (statut->GetEstAnnulation() || statut->GetEstStop()) return statut;
      if (type == TN_NoeudArticle || (type == TN_NoeudChamp && statut->GetEstWarning())) continue;
      return statut;
    }
  } catch (const std::exception& e) {
    Tracer(ST_ERROR, e.what());
  }
  return nullptr;
}

IPtr<IErreurStatut> TXMLReader::LireTable(xmlNodePtr ANoeud, const TAssociationCleBase& AAssociation) {
  const std::string nom = Nom(ANoeud->name);
  TTableImportExport* table = FImportExport->TrouverTableDeTypeArticle(AAssociation.ArticleType());
  if (!table) {
    const std::string message = FormaterMessage(MsgTableNonOuverte, {nom});
    Tracer(ST_ERROR, message);
    return StatutLecture(message, TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG});
  }
  // Traced for the tables of the first level alone: a nested table is read again for each record
  // that contains it and would fill the trace.
  if (!FReaderPere) Tracer(ST_OK, FormaterMessage(MsgLectureDonnees, {nom}));
  IPtr<IErreurStatut> statut;
  {
    TXMLReader fils(FImportExport, table, AAssociation.ArticleType(), this);
    statut = fils.LireXML(ANoeud, false, nullptr);
  }
  if (!FReaderPere) {
    std::string message = MsgXMLInformationsLues;
    // The message has two placeholders: the count is put in here, and FormaterMessage then fills
    // "%s" with the element's name. The text must keep its "%d", since replace throws when find
    // gives no position. With 12 records it begins "-> 12 informations".
    message.replace(message.find("%d"), 2, std::to_string(table->NombreArticles()));
    Tracer(ST_OK, FormaterMessage(message, {nom}));
  }
  return statut;
}

IPtr<IErreurStatut> TXMLReader::LireTableArticle(xmlNodePtr ANoeud, const TAssociationCleBase& AAssociation) {
  TTableImportExport* table = FImportExport->TrouverTableDeTypeArticle(AAssociation.ArticleType());
  if (!table) {
    const std::string message = FormaterMessage(MsgTableNonOuverte, {Nom(ANoeud->name)});
    Tracer(ST_ERROR, message);
    return StatutLecture(message, TypeErreurStatuts{TS_ERREUR, TS_TRACEDEBUG});
  }
  IPtr<IErreurStatut> statut;
  {
    TXMLReader fils(FImportExport, table, AAssociation.ArticleType(), this);
    // The element is itself the record, with no table element around it, so the child reader goes
    // straight to LireArticle.
    statut = fils.LireArticle(ANoeud);
  }
  // Unlike LireTable, a refused record is traced here and turned into a null status, so the
  // enclosing element goes on; a cancellation or a stop still rises.
  if (!statut || statut->GetEstAnnulation() || statut->GetEstStop()) return statut;
  Tracer(statut);
  return nullptr;
}

IPtr<IErreurStatut> TXMLReader::LireArticle(xmlNodePtr ANoeud) {
  if (!FOwnerTable) return nullptr;
  // An exception thrown while the previous record was being created can leave it held: LireXML
  // catches it, and when that happens inside a container the same reader goes on to later
  // articles.
  LibererArticle();
  // exact: every table of the engine holds records of the exchange.
  FArticleTrans = static_cast<TArticleImportExport*>(
      TArticle::CreerTransitoire(FOwnerTable->ClasseArticle(), nullptr, AucunArticle));
  // exact: a reader's parent is always a TXMLReader.
  auto* pere = static_cast<TXMLReader*>(FReaderPere);
  // The parent is the record still open in the reader above, or null at the first level. It must
  // be set before LierArticleASonParent, which makes the link from it.
  FArticleTrans->SetArticleParent(pere ? pere->FArticleTrans : nullptr);
  FArticleTrans->SetImportExport(FImportExport);
  std::vector<TNoeudDiffere> differes;
  IPtr<IErreurStatut> statut = FArticleTrans->LierArticleASonParent();
  if (!statut) {
    statut = LireXML(ANoeud, true, &differes);
    if (statut) Tracer(ST_ERROR, FormaterMessage(MsgXMLErreurLectureArticle, {CitationXML(ANoeud)}));
  }
  // Runs once the attributes and fields are in, and before Creer, so that what it does to the
  // record is part of what is created.
  if (!statut) statut = FArticleTrans->TraitementApresLecture();
  if (!statut)
    if (IPtr<IErreur> erreur = FArticleTrans->Creer(FOwnerTable)) {
      statut = TErreurStatut::FactoryFromIErreur(erreur, TypeErreurStatuts{TS_ERREUR});
      // The record's own message: the status's is the generic one of a failure of the base.
      Tracer(ST_ERROR, erreur->GetMessage());
    }
  // The nested tables wait until the record is created. FArticleTrans is kept until they are read,
  // because the child readers take it as their parent. The first failure leaves the remaining
  // tables unread and becomes this record's status, though the record has already been created.
  if (!statut)
    for (const TNoeudDiffere& d : differes) {
      statut = d.Association->Type() == TN_NoeudTable ? LireTable(d.Noeud, *d.Association)
                                                      : LireTableArticle(d.Noeud, *d.Association);
      if (statut) {
        Tracer(ST_ERROR, MsgXMLErreurTablesFilles);
        break;
      }
    }
  LibererArticle();
  return statut;
}

IPtr<IErreurStatut> TXMLReader::LireChamp(const char* ANom, int32_t AIdChamp, const std::string& ATexte) {
  // Reached when an association, and not a field tag, gives the name the role of field:
  // TypeDeNoeud then leaves the number at -1.
  if (AIdChamp < 0) {
    Tracer(ST_WARNING, FormaterMessage(MsgChampSansCorrespondant, {ANom}));
    return nullptr;
  }
  // A field met outside any record (in a table's element, not in one of its records) has nowhere to go.
  if (!FArticleTrans) {
    Tracer(ST_WARNING, FormaterMessage(MsgChampHorsArticle, {ANom}));
    return nullptr;
  }
  return FArticleTrans->Convertir(AIdChamp, ATexte);
}

}  // namespace nv
