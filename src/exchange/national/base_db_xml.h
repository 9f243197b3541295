// The XML exchange base: an object database (exchange/objectdb/base.h) that receives the XML files of a
// national exchange and hands their content on. A subclass declares its file classes and its tables
// (table class, article class), lets the user choose the files and implements the transfer; the base
// drives the import: open the files and tables, read every file marked to import with one reader
// (lecteur_db_xml.h), walk the tables for their treatment, build the result, and report success or
// failure in the import trace and on the wait window.
//
// The import (`Importer`): nothing unless `ChoisirDonneesUtilisateur`; then the files and tables are
// opened and the files read in declaration order (`ChargerFichiers`: a missing file stops the loading
// with "Le fichier %s n'existe pas !" and the folder is not remembered; a parse failure stops the
// reading of the files after it); without status, `CreerLaNouvelleBase` then `Traiter` (each table not
// filtered, in creation order: its `PreTraitement` then its `Traiter`; an error or a cancellation ends
// the walk without `PostTraitement`, a warning is traced and the walk goes on) and `ConstruireBase`.
// Failures are reported, never returned: in the trace when the import is traced, else in one message
// box.
//
// The trace (`AddTrace`): nothing unless `FAvecTrace`. A line is the prefix of its kind ("WARNING : ",
// "ERREUR : ", none for ST_OK) and the message; it goes to the tracer, and a user message also to the
// wait window's log unless it equals the last one sent there. A status is traced only when it carries
// TS_TRACEDEBUG or TS_TRACEUSER.
//
// The wait window is reached through `IEcranPatienceImport`: the windowed program registers a maker
// (`IFabriqueEcranPatienceImport`, extension registry); without one the headless window keeps its log
// and sends each line to the application's journal.
//
// Class-level operations of an article class (declaring its associations to a reader, its key) are
// virtual members answered by a blank transient copy of the class.
//
// Ownership: the creator owns the base (Creer<>); the base owns its files, its tracer, its wait window
// and, as any base, its tables. Threads: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/erreur_statut.h"
#include "core/date_heure.h"
#include "core/interface.h"
#include "core/traceur.h"
#include "exchange/national/lecteur_db_xml.h"
#include "exchange/objectdb/base.h"

namespace nv {

inline constexpr const char* MsgFichierXMLInexistant = "Le fichier %s n'existe pas !";
inline constexpr const char* MsgImportationFichier = "Importation du fichier %s";
inline constexpr const char* MsgImportTermine = "Import terminé";
inline constexpr const char* MsgWarningTransfertGEP = "%s - Erreur lors du transfert vers PointeurGEP - %s";
inline constexpr const char* PrefixeTraceWarning = "WARNING : ";
inline constexpr const char* PrefixeTraceErreur = "ERREUR : ";

enum TypeStatutTrace : uint8_t { ST_OK, ST_WARNING, ST_ERROR };

// A file's creation time (its birth time, else its last modification); 0 for a file that is not there.
TDateTime DateCreationFichier(const std::string& AChemin);

// The wait window of an import: a text, a count of operations and a log.
struct IEcranPatienceImport : virtual IInterface {
  static constexpr TGUID IID = Guid("{6C0B8E0A-5A8D-4E53-9D7B-2F4A3C1E7B21}");
  // The window's caption.
  virtual void SetTitre(const std::string& ATitre) = 0;
  virtual void SetTexte(const std::string& ATexte) = 0;
  virtual void SetNombreOperations(int32_t ANombre) = 0;
  virtual int32_t NumeroOperation() = 0;
  virtual void SetNumeroOperation(int32_t ANumero) = 0;
  virtual void SetPourcentage(int32_t APourcentage) = 0;
  // Appends a line to the log (the line break included).
  virtual void Tracer(const std::string& ALigne) = 0;
  virtual void Afficher() = 0;
  virtual void Masquer() = 0;
  virtual bool EstVisible() = 0;
  // Lets the user end the treatment; returns when the window is closed.
  virtual void TerminerTraitement() = 0;
  // Shows a message box (the failure of an untraced import).
  virtual void AfficherMessage(const std::string& AMessage) = 0;
};

struct IFabriqueEcranPatienceImport : virtual IInterface {
  static constexpr TGUID IID = Guid("{0F7F4C22-8B51-4C3B-A7C3-5E1D2B9A6F10}");
  virtual IPtr<IEcranPatienceImport> CreerEcranPatience() = 0;
};

// The caption of an exchange's wait window, formatted with the exchange's name ("SCONET", "STSWEB").
inline constexpr const char* CleTitreDlgPatience = "ImportExportTitreDlgPatience";
inline constexpr const char* DefautTitreDlgPatience = "Échange de données %s";
// That caption for the exchange AEchange.
std::string TitreDlgPatience(const std::string& AEchange);

// The window of the registered maker, else a headless one; never nil.
IPtr<IEcranPatienceImport> CreerEcranPatienceImport();

// The headless wait window: nothing shown; its log and messages kept, each line sent to the journal.
class TEcranPatienceSansAffichage : public TObjetInterfacable, public virtual IEcranPatienceImport {
  NV_CLASSE(TEcranPatienceSansAffichage, TObjetInterfacable)
 public:
  TEcranPatienceSansAffichage() : TObjetInterfacable(true) {}
  void SetTitre(const std::string& ATitre) override { FTitre = ATitre; }
  void SetTexte(const std::string& ATexte) override { FTexte = ATexte; }
  void SetNombreOperations(int32_t ANombre) override { FNombreOperations = ANombre; }
  int32_t NumeroOperation() override { return FNumeroOperation; }
  void SetNumeroOperation(int32_t ANumero) override { FNumeroOperation = ANumero; }
  void SetPourcentage(int32_t APourcentage) override { FPourcentage = APourcentage; }
  void Tracer(const std::string& ALigne) override;
  void Afficher() override { FVisible = true; }
  void Masquer() override { FVisible = false; }
  bool EstVisible() override { return FVisible; }
  void TerminerTraitement() override { ++FNombreFins; }
  void AfficherMessage(const std::string& AMessage) override;

  const std::string& Titre() const { return FTitre; }
  const std::string& Texte() const { return FTexte; }
  const std::string& Journal() const { return FJournal; }
  const std::vector<std::string>& Messages() const { return FMessages; }
  int32_t NombreOperations() const { return FNombreOperations; }
  int32_t Pourcentage() const { return FPourcentage; }
  int32_t NombreFins() const { return FNombreFins; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IEcranPatienceImport>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  std::string FTitre;
  std::string FTexte;
  std::string FJournal;
  std::vector<std::string> FMessages;
  int32_t FNombreOperations = 0;
  int32_t FNumeroOperation = 0;
  int32_t FPourcentage = 0;
  int32_t FNombreFins = 0;
  bool FVisible = false;
};

// One file of an import.
class TFichierXML : public TObject {
  NV_CLASSE(TFichierXML, TObject)
 public:
  std::string FChemin;
  std::string FSchema;
  bool FAImporter = false;
  std::string FNoeudRacine;

  // Declares to the root reader the root element, the containers and the first-level tables.
  virtual void InitialisationAssociationCleBase1erNiveau(TDbXMLReader&) {}
  // The folder to remember for the next choice of files: the folder of FChemin.
  virtual std::string CheminAMemoriser();
};

// A file class: its class record and its maker.
struct TypeClasseFichierXML {
  const TClasse* Classe = nullptr;
  TFichierXML* (*Fabrique)() = nullptr;
};
template <class F>
TypeClasseFichierXML ClasseFichierXML() {
  return {&F::ClasseStatique(), []() -> TFichierXML* { return Creer<F>(); }};
}

class TTableDbXML;
// A table class: its maker.
using TypeClasseTableDbXML = TTableDbXML* (*)(TypeClasseArticleDbXML AClasseArticle, TBaseDbXML* ABase);

struct TDefinitionTable {
  TypeClasseTableDbXML FClasseTable = nullptr;
  TypeClasseArticleDbXML FClasseArticle = nullptr;
};

class TTableDbXML : public TTable {
  NV_CLASSE(TTableDbXML, TTable)
 public:
  TTableDbXML(TypeClasseArticleDbXML AClasseArticle, TBase* ABase) : TTable(AClasseArticle, ABase, true) {}
  virtual IPtr<IErreurStatut> PreTraitement(TBaseDbXML*) { return nullptr; }
  virtual IPtr<IErreurStatut> Traiter(TBaseDbXML*) { return nullptr; }
  virtual IPtr<IErreurStatut> PostTraitement(TBaseDbXML*) { return nullptr; }
  TypeClasseArticleDbXML GetTypeArticleDbXML() const { return ClasseArticle(); }
};

// The visitor of the transfer of an exchange table, for the BEE base and the STS-Web engine alike: each
// article's transfer (nil for an object that is not one of the table's articles); a warning goes to the
// trace and the walk goes on, remembering whether one was not shown to the user; an error is kept and
// stops the walk.
class TTransfertArticle : public TCustomTraiterInstance {
  NV_CLASSE(TTransfertArticle, TCustomTraiterInstance)
 public:
  using TypeTransfert = std::function<IPtr<IErreurStatut>(TObject*)>;
  using TypeTrace = std::function<void(const IPtr<IErreurStatut>&)>;
  TTransfertArticle(TypeTransfert ATransferer, TypeTrace ATracer)
      : FTransferer(std::move(ATransferer)), FTracer(std::move(ATracer)) {}
  bool TraiterInstance(TObject* AInstance) override;

  IPtr<IErreurStatut> FErreur;
  bool FSignaleWarningToUser = false;

 private:
  TypeTransfert FTransferer;
  TypeTrace FTracer;
};

template <class T>
TTableDbXML* FabriqueTableDbXML(TypeClasseArticleDbXML AClasseArticle, TBaseDbXML* ABase);

// The article of an exchange base: field 0 is the number of the school base's article it stands for.
class TArticleDbXML : public TArticle {
  NV_ARTICLE(TArticleDbXML, TArticle, (0, NumeroArticleTableXi, Cardinal))
 public:
  // Index "NumeroArticleTableXi" on field 0, without uniqueness rule.
  static void DeclarerIndexParDefaut(TTable& ATable);
  // Its number in the tables (the same in every table of an exchange base).
  static int32_t IndexNumeroArticleTableXi() { return 1; }

  TArticleDbXML* FArticleParent = nullptr;  // the article read around this one (a transient), not owned
  TBaseDbXML* FBaseDbXML = nullptr;         // not owned

  // --- class-level: answered by a blank copy ---
  // The element names of the class's subtree (article element, nested tables).
  virtual void InitialisationAssociationCleBase2emeNiveau(TDbXMLReader&) {}
  // The number of field names and the element or attribute name of each field.
  virtual void InitialiserLesAssociationsPourLaTable(TDbXMLReader&) {}

  // Stores the text as the field's value.
  virtual IPtr<IErreurStatut> Convertir(int32_t, const std::string&) { return nullptr; }
  virtual IPtr<IErreurStatut> GetValeurAttribut(int32_t, std::string& AValeur) {
    AValeur.clear();
    return nullptr;
  }
  virtual std::string GetClePrimaire() { return std::string(); }
  // Sets the key fields from a text; the key index's number (AucunArticle: no key).
  virtual void InitialiserClePrimaire(const std::string&, int32_t& AIndexClePrimaire) {
    AIndexClePrimaire = AucunArticle;
  }
  virtual IPtr<IErreurStatut> Traiter() { return nullptr; }
  virtual IPtr<IErreurStatut> LierArticleASonParent() { return nullptr; }
  virtual IPtr<IErreurStatut> TraitementApresLecture() { return nullptr; }
  virtual bool QueryAvantExport(IPtr<IErreurStatut>&) { return true; }
  virtual bool EstValeurParDefautParNumeroChamp(int32_t, IPtr<IErreurStatut>&) { return false; }
  virtual void InitNoeudRacine(const std::string&) {}

  // The base's table of that article class.
  TTableDbXML* GetTableDeTypeArticle(TypeClasseArticleDbXML AArticle);
  // {TS_WARNING, TS_TRACEDEBUG} "<class> - Erreur lors du transfert vers PointeurGEP - <debug trace>".
  IPtr<IErreurStatut> CreateWarningTransfertGEP();
};

// A blank transient copy of the class, given back at the end of the scope.
class TPrototypeArticleDbXML {
 public:
  explicit TPrototypeArticleDbXML(TypeClasseArticleDbXML AClasse);
  ~TPrototypeArticleDbXML();
  TPrototypeArticleDbXML(const TPrototypeArticleDbXML&) = delete;
  TPrototypeArticleDbXML& operator=(const TPrototypeArticleDbXML&) = delete;
  TArticleDbXML* operator->() const { return FArticle; }
  TArticleDbXML* get() const { return FArticle; }

 private:
  TArticleDbXML* FArticle;
};

class TBaseDbXML : public TBase {
  NV_SERIALIZABLE(TBaseDbXML, TBase)
 public:
  TBaseDbXML();
  ~TBaseDbXML() override;

  bool FAvecTrace = false;
  UniqueObjet<TCustomTraceur> FTraceur;
  std::string FStrMessageLastTrace;
  TDateTime FDateFichier = 0;
  std::vector<const TClasse*> FListTableAFiltrer;
  std::unique_ptr<std::vector<const TClasse*>> FListTableALire;
  std::vector<UniqueObjet<TFichierXML>> FListeDesFichiers;
  bool FMAJCodifications = false;
  bool FMAJNomenclature = false;
  IPtr<IEcranPatienceImport> FEcranPatience;
  // The tables found by class (the base's tables live as long as it does).
  std::unordered_map<TypeClasseArticleDbXML, TTableDbXML*> FTablesParClasse;
  // The last one found: a file's references look up the same few classes over and over.
  TypeClasseArticleDbXML FDerniereClasse = nullptr;
  TTableDbXML* FDerniereTable = nullptr;
  // One transient copy of a class for the key searches, kept from one search to the next.
  std::unordered_map<TypeClasseArticleDbXML, TArticleDbXML*> FCopiesDeRecherche;

  virtual void DeclarerLesFichiers(std::vector<TypeClasseFichierXML>&) {}
  virtual void DeclarerLesTables(std::vector<TDefinitionTable>&) {}
  virtual std::string LireCheminMemorise() { return std::string(); }
  virtual void EcrireCheminMemorise(const std::string&) {}
  virtual void ApresChargementFichiers() {}
  // Fills the file descriptors (paths, FAImporter); false cancels.
  virtual bool ChoisirLesFichiers(std::vector<UniqueObjet<TFichierXML>>&, const std::string&) { return false; }
  virtual bool CreerLaNouvelleBase() { return false; }
  virtual bool ChoisirDonneesUtilisateur() { return false; }
  virtual IPtr<IErreurStatut> ConstruireBase() { return nullptr; }
  virtual IPtr<IErreurStatut> RedefinirTable(TDefinitionTable&) { return nullptr; }
  virtual IPtr<IErreurStatut> PreTraitement() { return nullptr; }
  virtual IPtr<IErreurStatut> Traiter();
  virtual IPtr<IErreurStatut> PostTraitement() { return nullptr; }
  virtual IPtr<IErreurStatut> ChargerFichiers(bool& AAnnulation);
  // Always nil: failures are reported; AAnnulation tells whether the user cancelled.
  virtual IPtr<IErreurStatut> Importer(bool& AAnnulation);
  // The wait window, made on first use (CreerEcranPatienceImport).
  virtual IEcranPatienceImport* GetEcranPatience();

  void AjouterFichier(std::vector<TypeClasseFichierXML>& AListDefinitionFichier, TypeClasseFichierXML AFichierClasse);
  void AjouterTable(std::vector<TDefinitionTable>& AListDefinitionTables, TypeClasseTableDbXML ATableClasse,
                    TypeClasseArticleDbXML AArticleClasse);
  IPtr<IErreurStatut> OuvrirFichiers();
  IPtr<IErreurStatut> FermerFichiers();
  IPtr<IErreurStatut> OuvrirTables();
  TTableDbXML* TrouverTableDeTypeArticle(TypeClasseArticleDbXML AArticleType);
  // The transient copy of the class the key searches write their keys in, made on first use; a search
  // writes every field of the index it searches. Given back at the end of a load and with the base.
  TArticleDbXML* CopieDeRecherche(TypeClasseArticleDbXML AClasse);
  void LibererCopiesDeRecherche();
  // Root names compared without regard to case.
  TFichierXML* TrouverFichierDeNoeudRacine(const std::string& ANoeudRacine);
  bool EstUneTableAFiltrer(const TClasse* AClassArticle);
  void PatienceStepIt();
  void AddTrace(TypeStatutTrace ATypeStatut, const std::string& AMessage, bool AMessageUtilisateur, int32_t AIdent = 0);
  void AddTrace(const IPtr<IErreurStatut>& AErreur);
  void AddTraceBlank();
  virtual std::string GetMessageErreurMauvaisFichier(const std::string&) { return std::string(); }
};

template <class T>
TTableDbXML* FabriqueTableDbXML(TypeClasseArticleDbXML AClasseArticle, TBaseDbXML* ABase) {
  return Creer<T>(AClasseArticle, ABase);
}

}  // namespace nv
