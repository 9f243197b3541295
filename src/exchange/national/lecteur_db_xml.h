// The XML database reader: loads one XML file into the tables of an exchange base (base_db_xml.h) while
// the SAX layer (exchange/objectdb/sax.h) parses it.
//
// A reader is driven by two association lists: the tag associations (which element names are the root,
// tables, articles, containers) and the field names (the element or attribute name of each field number
// of the reader's article class). The file class fills the root reader's lists; when an element opens a
// table, a child reader bound to that table takes over the parse until the element ends, its lists
// filled by the table's article class. An article is created in its table with the values of its field
// elements at its end, earlier when a table nested in it opens (its nested articles then refer to it) or
// when the file stops; the values read after that are written at its end.
//
// Traces: an unknown element is reported at its start and at its end ("Table %s = Noeud %s non connu"
// inside a table, "Noeud %s non connu" at the first level); an attribute that is not a field name gives
// "Attribut non géré %s"; a table element whose class has no table gives "La Table %s n'est pas
// ouverte" and the same text as a traced status. A field element met with no article open is a warning
// ("Champ %s hors article"), never a write. A file whose root element is not the root the file class
// declared is not read: "%s n'est pas un fichier %s." with the file's name and that root. Text split by comments or
// child elements is joined; text made only of blanks is dropped; a text longer than libxml2's limit of a text node ends
// the file as a parse failure. Only a parse failure ends a file: "%s est corrompu." with the file's name; the tables
// keep what was read before the failure.
//
// Ownership: the base owns the root reader; a reader owns its child readers (a child that has ended is
// freed at its parent's next event or with its parent). Threads: main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "app/erreur_statut.h"
#include "exchange/objectdb/sax.h"
#include "exchange/objectdb/types_noyau.h"

namespace nv {

class TBaseDbXML;
class TTableDbXML;
class TArticleDbXML;

inline constexpr const char* MsgNoeudNonConnuTable = "Table %s = Noeud %s non connu";
inline constexpr const char* MsgNoeudNonConnu = "Noeud %s non connu";
inline constexpr const char* MsgLectureDonnees = "Lecture des données %s.";
inline constexpr const char* MsgTableNonOuverte = "La Table %s n'est pas ouverte";
inline constexpr const char* MsgAttributNonGere = "Attribut non géré %s";
inline constexpr const char* MsgChampSansCorrespondant = "Champ sans correspondant %s";
inline constexpr const char* MsgChampHorsArticle = "Champ %s hors article";
inline constexpr const char* MsgFichierCorrompu = "%s est corrompu.";
inline constexpr const char* MsgRacineInattendue = "%s n'est pas un fichier %s.";
inline constexpr const char* MsgOuvertureFichier = "Ouverture du fichier %s. Patientez...";
inline constexpr const char* MsgLectureFichier = "Lecture du fichier %s";

// The role of an element name.
enum TypeNoeud : uint8_t {
  TN_Aucun,
  TN_NoeudRacine,
  TN_NoeudTable,
  TN_NoeudArticle,
  TN_NoeudConteneur,
  TN_NoeudChamp,
  TN_NoeudTableChamp,
  TN_NoeudTableArticle,
  TN_NoeudValeurConstante
};

enum EnumEventSAX : uint8_t { ES_STARTELEMENT, ES_ENDELEMENT };

// An article class of an exchange base: its class record (a descendant of TArticleDbXML's).
using TypeClasseArticleDbXML = TypeClasseArticle;

struct TAssociationCleBaseDbXML {
  std::string FNom;
  TypeNoeud FType = TN_Aucun;
  TypeClasseArticleDbXML FArticleDbXML = nullptr;  // the table's article class for kinds 2 and 7
};

// One element as the reader sees it: its local name, its text and its attributes as (name, value), read
// where the parse keeps them, for the time of the element's event.
struct TNoeudXML {
  const std::string& FNodeName;
  const std::string& FText;
  const TAttributsSax& FAttributs;
};

class TDbXMLReader : public TTraitementSax {
  NV_CLASSE(TDbXMLReader, TTraitementSax)
 public:
  // The root reader: no table, no class, no parent. A child: bound to ATableOwner, its associations
  // declared by AArticle, sharing its parent's parser and root name, appended to the parent's children.
  TDbXMLReader(TBaseDbXML* ABaseDbXML, TTableDbXML* ATableOwner, TypeClasseArticleDbXML AArticle,
               TDbXMLReader* AReaderPere);
  ~TDbXMLReader() override;

  void AssocierNomXMLTypeNoeud(const std::string& ANomBalise, TypeNoeud ANoeud,
                               TypeClasseArticleDbXML AArticle = nullptr);
  // The length of the field-name array (existing entries kept).
  void SetNombreAssociationsIDChampXML(int32_t ANombreAsso);
  // Ignored for a number outside the length set before.
  void AssocierIdChampArticleAuChampXML(int32_t AID_Champ, const std::string& ANom);
  // The tag associations and the field names emptied; the root name kept.
  void ViderAssociations();
  void InitialisationNoeudRacine();
  // Reads one file; ASchema is not applied (no validation). An error status for a missing vendor or a
  // parse failure.
  IPtr<IErreurStatut> Lire(const std::string& AChemin, const std::string& ASchema);

  const std::string& NoeudRacine() const { return FNoeudRacine; }
  TTableDbXML* OwnerTable() const { return FOwnerTable; }
  TArticleDbXML* ArticleTrans() const { return FArticleTrans; }
  TDbXMLReader* ReaderPere() const { return FReaderPere; }
  int32_t NombreReadersFils() const { return static_cast<int32_t>(FListReaderFils.size()); }

  void startElement(const std::string& ANomLocal, const TAttributsSax& AAttributs) override;
  void endElement(const std::string& ANomLocal) override;
  void characters(std::string_view ATexte) override;

 private:
  TypeNoeud TypeDeNoeud(const std::string& ANom, TypeClasseArticleDbXML& AClasse, int32_t& ANumeroChamp);
  // The associations changed: the last name's role is found again.
  void OublierDernierNoeud() {
    FDerniereAssociation = -1;
    FDernierChamp = -1;
  }
  IPtr<IErreurStatut> TraiterNoeud(const TNoeudXML& ANoeud, EnumEventSAX AEvent);
  TTableDbXML* OuvrirTable(const std::string& ANom, TypeClasseArticleDbXML AClasse, IPtr<IErreurStatut>& AErreur);
  IPtr<IErreurStatut> DebuterArticle(const TNoeudXML& ANoeud);
  // The number of the field a tag or an attribute names (-1: none).
  int32_t NumeroDeChamp(const std::string& ANom) const;
  IPtr<IErreurStatut> AffecterChamp(int32_t ANumero, const std::string& ANom, const std::string& ATexte);
  void TerminerArticle();
  void LibererArticle();
  // The fields read since the last write, written into the table; that of the children first.
  IPtr<IErreurStatut> EcrireArticle();
  void EcrireEnAttente();
  void Tracer(const IPtr<IErreurStatut>& AErreur);
  void LibererFilsTermines();
  void Tracer(int32_t AType, const std::string& AMessage);

  TBaseDbXML* FBaseDbXML;    // not owned
  TTableDbXML* FOwnerTable;  // not owned
  TypeClasseArticleDbXML FClasse;
  std::string FNoeudRacine;
  std::string FCurrentText;
  int32_t FNbNoeudOuvert = 0;
  bool FRacineRefusee = false;
  bool FAEcrire = false;            // fields of FArticleTrans not yet written
  bool FACreer = false;             // FArticleTrans not yet created in the table
  bool FArticleRefuse = false;      // FArticleTrans refused by its parent link or its creation
  TLecteurSAX* FParseur = nullptr;  // owned by the root reader during Lire
  TDbXMLReader* FReaderPere;        // not owned
  std::vector<UniqueObjet<TDbXMLReader>> FListReaderFils;
  std::vector<UniqueObjet<TDbXMLReader>> FFilsTermines;
  TArticleDbXML* FArticleTrans = nullptr;  // a transient copy, given back
  std::vector<TAssociationCleBaseDbXML> FListeAssociationCleBase;
  std::vector<std::string> FListeAssociationNomXMLIdArticle;
  // Where the last known name was found (-1: none): an element's end looks up the name its start did.
  int32_t FDerniereAssociation = -1;
  int32_t FDernierChamp = -1;
};

}  // namespace nv
