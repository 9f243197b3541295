// The STS-Web exchange engine, `TImportExport`: one object per run of an import of the national file or
// an export towards it. It owns the run's exchange tables (those of the schema of its processing kind, in
// the engine's order, tables_import_export.h) and offers the reader, the writer, the records and the
// tables their look-ups: a table by kind, a record's number by its key (created on demand), a record's key
// by its number, the translation of numbers, the element tree of the current schema; the unique numbers of
// imported services, the teachers an import created or updated, the export's warnings, the trace.
//
// The trace is off unless a caller turns it on (`SetAvecTrace`); on, its lines go to the tracer.
//
// Ownership: the engine owns its tables and its element tree. Threads: main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/erreur_statut.h"
#include "app/utilitaires_xml.h"
#include "exchange/national/associations_sts.h"
#include "exchange/national/base_db_xml.h"
#include "exchange/national/tables_import_export.h"

namespace nv {

inline constexpr const char* MsgNumeroArticleInvalide = "Le numero %d d'article de type %s est invalide";
inline constexpr const char* MsgNumeroArticleInexistant = "L'article numero %d de type %s n'existe pas";
inline constexpr const char* MsgCleArticleInexistante = "L'article de type %s et de clé primaire %s n'existe pas !";
inline constexpr const char* MsgSTSXMLNonGenere =
    "Erreur à l'écriture du XML pour STS : le XML n'a pas été correctement généré.";
inline constexpr const char* MsgSTSErreurEcritureXML =
    "Erreur à l'écriture du fichier XML : erreur lors de l'écriture du fichier %s";
inline constexpr const char* TitreSTSErreurEcriture = "Import Export : Erreur d'écriture";
inline constexpr const char* MsgSTSEcritureOK = "Import Export : Erreur du fichier OK";
// The session value of the folder of the last export of an establishment (its UAJ), and the name of an
// exported file (UAJ, year).
inline constexpr const char* ValeurSessionExportSTSWEB = "Export STSWEB %s";
inline constexpr const char* NomFichierExportSTSWEB = "ZYV_vers_STS_%s_%s.xml";
inline constexpr const char* MsgSTSDebutPreparation = "Début traitement préparation des données";
inline constexpr const char* MsgSTSFinPreparation = "Fin traitement préparation des données";
inline constexpr const char* MsgSTSExportReussi =
    "Les services des enseignants et leurs emplois du temps ont été exportés vers STS.";
inline constexpr const char* MsgSTSRepertoireFichier = "Le fichier XML se trouve dans le répertoire : \r\n%s";
inline constexpr const char* MsgSTSAnneeNonConforme =
    "L'année scolaire de votre base ZYV (%d) ne correspond pas à l'année scolaire des données STSWEB importées "
    "(%d).%sVous devez vérifier l'année scolaire de votre base ZYV dans Paramètres > Etablissement > Année "
    "scolaire.";
inline constexpr const char* MsgSTSRNENonConforme =
    "Le numero de votre établissement ZYV (%s) ne correspond pas au numéro des données STSWEB importées "
    "(%s).%sVous devez vérifier le numéro de votre établissement dans Paramètres > Etablissement > Identité.";
inline constexpr const char* MsgSTSRNELongueur =
    "Le numero de votre établissement ZYV (%s) doit comporter 8 caractères.Vous devez vérifier le numéro de "
    "votre établissement dans Paramètres > Etablissement > Identité.";
inline constexpr const char* MsgSTSDonneesIncorrectes =
    "Vos données STSWEB sont incorrectes.\r\nVeuillez exporter le fichier XML depuis le logiciel STSWEB et "
    "lancer la commande Fichier > STSWEB > Etablir les correspondances dans ZYV.";

NV_ENUM(TypeImportExport, uint8_t, IE_STSWEB, IE_GEP)
NV_ENUM(TypeWarningDonneesInvalideSTSWEB, uint8_t, WDIS_CoursNonConformesAuxMEF, WDIS_TauxPonderationNonIssuDeSTSWEB,
        WDIS_NomDeGroupeModifie, WDIS_ARENegatif, WDIS_TauxPonderationNulle, WDIS_ARENonConformes,
        WDIS_ExcesProfPrincParClasse, WDIS_ExcesIndemniteProfPPParProf)

// The switch that tells an export to rename the base's groups to the names it sends to STS-Web; off at
// start, set by the export assistant's page of renamed groups and the GEP export.
bool RenommerGroupesSelonSTSWEB();
void SetRenommerGroupesSelonSTSWEB(bool AValeur);

// In its own namespace: the generic import/export engine's table (exchange/importexport) has the name.
namespace sts {

class TImportExport {
 public:
  explicit TImportExport(TypeTraitementGEP ATypeTraitement);
  ~TImportExport();
  TImportExport(const TImportExport&) = delete;
  TImportExport& operator=(const TImportExport&) = delete;

  TypeImportExport ModeImportExport() const { return FModeImportExport; }
  TypeTraitementGEP TypeTraitement() const { return FTypeTraitement; }
  void SetTypeTraitement(TypeTraitementGEP AValeur) { FTypeTraitement = AValeur; }
  // The received file's for building a base, an additional GEP base, the correspondences and the teachers'
  // services; the written file's for every other kind.
  TypeSchemaImportExport SchemaImportExport() const;
  bool ExporterLZYV() const { return FExporterLZYV; }
  void SetExporterLZYV(bool AValeur) { FExporterLZYV = AValeur; }
  // Made on first use with the timetable flag of that moment; follows the schema of the current kind.
  TListeAssociationsCleBase& ListeAssociationsCleBase();

  // --- the tables ---
  // The tables of the current schema, in order, made anew (the previous set freed).
  void ConstruireLesTables();
  void LibererLesTables();
  const std::vector<std::unique_ptr<TTableImportExport, LiberateurObjet>>& ListeDesTables() const {
    return FListeDesTables;
  }
  TTableImportExport* TrouverTableDeTypeArticle(TypeArticle AArticleType) const;
  // The first table of exactly that class; nullptr when none.
  TTableImportExport* GetTableOfClassType(const TClasse& ATableClasse) const;
  // Import: with the tables to read set, every other table's elements are skipped; else those of the
  // tables to filter.
  bool EstUneTableAFiltrer(const TClasse& AClassType) const;
  std::vector<const TClasse*>& ListTableAFiltrer() { return FListTableAFiltrer; }
  void SetListTableALire(std::unique_ptr<std::vector<const TClasse*>> AListe) { FListTableALire = std::move(AListe); }
  // ANouveauNumero 0 unless the table of that kind finds a number other than 0.
  bool Translater(TypeArticle AArticleType, uint32_t AAncienNumero, uint32_t& ANouveauNumero) const;
  // The number of the record of that kind whose key is AChaine; 2147483647 for an empty key, a kind without
  // table, or an unknown key (then, unless AAvecCreation makes it, the status "L'article de type %s et de
  // clé primaire %s n'existe pas !", an error for a part of the key, a warning otherwise).
  uint32_t GetNumeroArticle(const std::string& AChaine, TypeArticle ATypeArticle, bool AEstPartieClePrimaire,
                            IPtr<IErreurStatut>* AErreur, bool AAvecCreation);
  // While a file is read into the tables (TXMLReader::Lire), its records are only added: a key found or
  // made keeps its number, which GetNumeroArticle remembers by kind and key text until the reading ends
  // instead of searching the key's index again at every reference.
  void DebuterLecture();
  void TerminerLecture();
  // The key of record ANumeroArticle of that kind; empty with the warning "Le numero %d d'article de type %s
  // est invalide" for 0 and 2147483647, the error "L'article numero %d de type %s n'existe pas" for a
  // number without record.
  std::string GetClePrimaireArticle(uint32_t ANumeroArticle, TypeArticle ATypeArticle, IPtr<IErreurStatut>* AErreur);

  // --- numbers and collections ---
  // Every read a new number, in 5 upper-case hexadecimal digits: "00001", "00002"...
  std::string MatriculeServiceUnique();
  // An imported teacher is among those created; another among those updated unless created.
  void AjouteProf(uint32_t ANumeroArticle, bool AImporte);
  const std::set<uint32_t>& ProfsImportes() const { return FProfsImportes; }
  const std::set<uint32_t>& ProfMAJ() const { return FProfMAJ; }
  void AddWarning(TypeWarningDonneesInvalideSTSWEB AWarning);
  bool ContientWarning(TypeWarningDonneesInvalideSTSWEB AWarning) const;
  uint8_t WarningsDonneesInvalideSTSWEB() const { return FWarningsDonneesInvalideSTSWEB; }

  // --- the trace ---
  bool AvecTrace() const { return FAvecTrace; }
  void SetAvecTrace(bool AValeur) { FAvecTrace = AValeur; }
  // The lines traced ("WARNING : " and "ERREUR : " before a warning's and an error's message).
  const std::vector<std::string>& LignesTrace() const { return FLignesTrace; }
  void AddTrace(TypeStatutTrace ATypeStatut, const std::string& AMessage, bool AMessageUtilisateur, int32_t AIdent = 0);
  // Only a status to trace (TS_TRACEDEBUG or TS_TRACEUSER).
  void AddTrace(const IPtr<IErreurStatut>& AErreur);
  void AddTraceBlank() { AddTrace(ST_OK, std::string(), false); }
  // The wait window of the run, made on first use (the registered one, else a headless one); it shows
  // the run's message boxes.
  IEcranPatienceImport& EcranPatience();

  // --- the document and its file (import_export_fichier.cpp) ---
  // The row of the base's establishments exported; 0 until chosen.
  uint32_t NumeroEtablissementBase() const { return FNumeroEtablissementBase; }
  void SetNumeroEtablissementBase(uint32_t AValeur) { FNumeroEtablissementBase = AValeur; }
  // The creation time of the file an import read; 0 before.
  TDateTime DateFichier() const { return FDateFichier; }
  void SetDateFichier(TDateTime AValeur) { FDateFichier = AValeur; }
  // The operator's entry of the establishment an import without national number adds (its number, name
  // and kind of establishment); false: cancelled, as it is without a way to ask.
  using TypeSaisieEtablissement = std::function<bool(std::string&, std::string&, uint32_t&)>;
  bool SaisirEtablissement(std::string& ANumeroRNE, std::string& ANom, uint32_t& AGenre) const {
    return FSaisieEtablissement && FSaisieEtablissement(ANumeroRNE, ANom, AGenre);
  }
  void SetSaisieEtablissement(TypeSaisieEtablissement AValeur) { FSaisieEtablissement = std::move(AValeur); }
  // The document the last export built; nullptr before.
  TDocumentXml* XMLDoc() const { return FXMLDocument.get(); }
  void SetXMLDoc(std::unique_ptr<TDocumentXml> ADocument) { FXMLDocument = std::move(ADocument); }
  // The document written to AChemin (beside it first, then renamed over it); without document, or when
  // the file cannot be written, an error and no file.
  IPtr<IErreurStatut> SaveXMLToFile(const std::string& AChemin);
  // SaveXMLToFile; a failure traced and shown ("Import Export : Erreur d'écriture"); a success remembers
  // the folder for the establishment ("Export STSWEB <UAJ>").
  IPtr<IErreurStatut> SaveToFile(const std::string& AFilePath);
  // The remembered folder of the establishment while it exists, else the current base's folder, with
  // "ZYV_vers_STS_<UAJ>_<year of the school year's first date>.xml".
  std::string GetDefaultFilePathExport();

  // One more step of the wait window.
  void PatienceStepIt();

  // --- the export run (export_sts.cpp) ---
  // Exports the establishment to AFichier (the file the export form gives; headless, the caller's):
  // without the assistant, the checks, the document built from the tables, the file saved, the warnings
  // shown; each failure shown and the run ended. The assistant's kinds are the export assistant's.
  // False when the file was not written.
  bool Exporter(TypeImportExport ATypeImportExport, TypeTraitementGEP ATypeTraitement, uint32_t ANumeroEtablissement,
                const std::string& AFichier);
  // The export tables built and filled (preparation and post passes) and kept; a failure frees them and
  // is shown.
  IPtr<IErreurStatut> ConstruireTablesSTSWEB();
  // The document from the tables (built first unless kept), then the tables freed; a failure shown.
  IPtr<IErreurStatut> TraitementExportationSTSWEB();
  // One message per warning collected (none from the assistant, which shows them itself).
  void AfficheWarningExportation(bool ADepuisAssistant);
  bool TestConformiteAuxMEFs() const { return FTestConformiteAuxMEF; }
  void SetTestConformiteAuxMEFs(bool AValeur) { FTestConformiteAuxMEF = AValeur; }
  uint32_t NbCoursAvecPondNulle() const { return FNbCoursAvecPondNulle; }
  void SetNbCoursAvecPondNulle(uint32_t AValeur) { FNbCoursAvecPondNulle = AValeur; }

  // --- the groups' names (verification_noms_groupes_sts.cpp) ---
  // Timetable group number -> the name written to STS-Web; replaced at each export.
  const std::map<uint32_t, std::string>& ExportGroupes() const { return FExportGroupes; }
  // Records the STS-Web name of the current base's group ANumeroGroupe: the name of its national group
  // when it is linked to one with a name (given out in *ANumeroGroupeGEP), else its own name made free
  // (noms_groupes_sts.h) against the export establishment's national groups and whole classes and the
  // names recorded already (0 given out). True when the name kept is the group's own in upper case;
  // otherwise the warning WDIS_NomDeGroupeModifie.
  bool VerifierNomGroupe(uint32_t ANumeroGroupe, uint32_t* ANumeroGroupeGEP);
  // Whether a course the export sends (normal teaching, not kept from the export by hand, of a weighting
  // above 0) has the group; with several establishments, whether one of its classes is of the export
  // establishment instead.
  bool LeGroupeNumeroEstUtiliseDansUnCoursExportePourSTS(uint32_t ANumeroGroupe);
  // Whether the current base's current group keeps a contract its classes do not call for (with
  // ATestUtilisation, only a group of an exported course is tested): a contract they call for is given to
  // it through the groups' service, and the group counts only when that change failed.
  bool LeContratDuGroupeCourantEstNonConforme(bool ATestUtilisation);
  // The STS-Web names of the establishment's groups alone (those the dBase export writes): the base
  // prepared for the groups, then each group of an exported course with a component named (ExportGroupes),
  // the compactions released.
  void PreparerLesGroupes(uint32_t ANumeroEtablissement, bool APlusieursEtablissement);
  // The base prepared for an export, the course compactions locked: the groups added to the courses, then,
  // unless for the groups alone, the sizes computed again; the classes and groups linked again to their
  // national divisions and groups.
  void PreTraitementExportationSTSWEB(bool AUniquementPourGroupe);
  // The course compactions unlocked and everything compacted again.
  void LibererCompactagesCours();
  bool PlusieursEtablissements() const { return FPlusieursEtablissements; }

  // --- the export's checks (controles_export_sts.cpp) ---
  // The base's school year against the imported STS-Web data's, the establishment's RNE (8 characters,
  // equal to the imported UAJ when there is one); false with the messages, a blank line between them;
  // false without message when the row or its establishment is missing.
  bool LesDonneesDeLEtablissementAExporterSontConformes(uint32_t ANumeroEtablissement, std::string& AMessage);
  // Every national subject of the export establishment has a matricule of 6 characters.
  bool ToutesLesDonneesSCONETSontConformesAuxSchemas();

 private:
  TypeImportExport FModeImportExport = TypeImportExport::IE_STSWEB;
  TypeTraitementGEP FTypeTraitement;
  std::vector<std::unique_ptr<TTableImportExport, LiberateurObjet>> FListeDesTables;
  uint32_t FNumeroServiceUnique = 0;
  bool FAvecTrace = false;
  bool FExporterLZYV = false;
  uint8_t FWarningsDonneesInvalideSTSWEB = 0;
  std::set<uint32_t> FProfsImportes;
  std::set<uint32_t> FProfMAJ;
  std::unique_ptr<TListeAssociationsCleBase> FListeAssociationsCleBase;
  std::vector<std::string> FLignesTrace;
  std::vector<const TClasse*> FListTableAFiltrer;
  std::unique_ptr<std::vector<const TClasse*>> FListTableALire;
  // The numbers GetNumeroArticle found or made during the reading, by kind and key text.
  bool FLectureEnCours = false;
  std::array<std::unordered_map<std::string, uint32_t>, NombreTypesArticle> FNumerosLus;
  IPtr<IErreurStatut> PasseDePreparation();
  IPtr<IErreurStatut> PasseDePostTraitement();

  uint32_t FNumeroEtablissementBase = 0;
  TDateTime FDateFichier = 0;
  TypeSaisieEtablissement FSaisieEtablissement;
  bool FPlusieursEtablissements = false;
  bool FCompactagesVerrouilles = false;
  std::map<uint32_t, std::string> FExportGroupes;
  bool FTablesConstruites = false;
  bool FTestConformiteAuxMEF = false;
  uint32_t FNbCoursAvecPondNulle = 0;
  std::unique_ptr<TDocumentXml> FXMLDocument;
  IPtr<IEcranPatienceImport> FEcranPatience;
};

// Exclusive mode asked of the application for an import or export run (ACommande names it); granted where
// no application runs (nobody to keep out). A grant is left on at the run's end.
bool ModeExclusifEchangeAccorde(const char* ACommande);

// The name the export asks exclusive mode under.
inline constexpr const char* MsgModeExclusifExportSTSWEB = "Export STSWEB";

}  // namespace sts

// The main establishment of the current base (0 when it has no establishments' table); false when the
// current rank holds no base of the product family.
bool EtablissementPrincipalBaseCourante(uint32_t& ANumero);

}  // namespace nv
