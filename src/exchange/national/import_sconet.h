// The SCONET import into the school base: the BEE exchange base (base_sconet.h) whose loaded articles
// write themselves into the current base's GEP staging tables and shared nomenclatures through the
// services, then the GEP-to-timetable transfer of the pupils of the establishments the run touched.
//
// Two runs: `tisEleves` (the seven files, pupils and structures) and `tisSYNCHROEleves` (geography,
// common, nomenclatures, pupils and responsibles, codifications only). Setting the kind resets the run's
// option word (`OptionsImportGEP`): 0x30 for the pupils' import (import the new pupils, update the
// others), 0x80 for the synchronisation.
//
// The establishment check (`PreTraitement`): the UAJ of the files names a base establishment by its RNE
// number; when none has it and the principal establishment's RNE number is empty, the UAJ is written
// into it. Otherwise the import stops before any write with "BaseDbXMLSconetZYVNumeroRNEIncompatible".
//
// Before the walk the GEP staging tables are prepared for the run as a GEP reading prepares them
// (`ViderTablesGEP`: emptied in a base of one establishment, the current establishment's records only in
// a base of several); the timetable's pupils are then matched by the transfer, so that a second import
// creates nothing twice.
//
// Each treatment finds its record by key, else creates it with the service's `CreerSurModele`; field 0 of
// the BEE article receives the school article's number. A record that cannot be written leaves the
// transfer warning and the run goes on. A GEP subject or MEF found whose update fails keeps the record
// found (a warning, no second record). A pupil's update writes each field through its own call: each
// refused write is a warning of its own.
//
// The import runs with the automatic tasks held and exclusive mode asked (`Importer`).
//
// The files: a run given its file list (`FChemins`, the server program's `--importer-sconet`) takes
// them; a run without one asks the import window that the windowed server registers at its start
// (`IFenetresImportSconet`, extension registry), which sets the run's option word on OK; without a
// registered window nothing is chosen and nothing imported. The wait window of the run keeps every line
// and message and sends each to the application's journal, whether or not a window shows them.
//
// The pupils' transfer runs under the wait window (app/fenetres_attente.h). The end of a run that
// brought pupils (`PasserEnGestionParElevesSconet`): a base not yet managing its pupils is switched to
// it unless the transfer was abandoned; the registered window then refreshes the displays and opens the
// pupil list (headless: the switch only).
//
// Entry point: `ImporterFichiersSconet`, called by the main window's Base menu and by the server
// program's `--importer-sconet`.
//
// Threads: main thread only, on the current base.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/interface.h"
#include "core/listes.h"
#include "exchange/national/base_sconet.h"
#include "model/timetable/types_cours.h"

namespace nv {

inline constexpr const char* CleNumeroRNEIncompatible = "BaseDbXMLSconetZYVNumeroRNEIncompatible";
inline constexpr const char* DefautNumeroRNEIncompatible =
    "Le numéro UAJ des fichiers ne correspond à aucun établissement de la base !";
inline constexpr const char* MsgTransfertDesDonnees = "Transfert des données";
inline constexpr const char* MsgPreparationImport = "Préparation de l'import";
// The wait window of the pupils' transfer: this text and " SCONET".
inline constexpr const char* CleTraductionFichiers = "FicBaseGep1StrTraductionFichiers";
inline constexpr const char* DefautTraductionFichiers = "Traduction des fichiers";

enum TypeImportDbXMLSconetZYV : uint8_t { tisEleves = 0, tisSYNCHROEleves = 1 };

// The bits of the run's option word.
enum : uint16_t {
  OptionSconetImporterEleves = 0x10,
  OptionSconetMettreAJourEleves = 0x20,
  OptionSconetSynchronisation = 0x80,
  OptionSconetAppartenancesGroupes = 0x100,
};

class TTableDbXMLSconetZYV;
class TBaseDbXMLSconetZYV;
class TBaseXiZYV;

// The windowed server's side of a SCONET import.
struct IFenetresImportSconet : virtual IInterface {
  static constexpr TGUID IID = Guid("{3C42891C-46AC-49C0-BFEE-901719FCA7A6}");
  // The import window over the run's file objects, modal, its file list on ADossier when it exists:
  // true on OK, the run's option word then set. AAvecTrace: the trace switch, in and out.
  virtual bool ChoisirLesFichiers(TBaseDbXMLSconetZYV& AImport, std::vector<UniqueObjet<TFichierXML>>& AListe,
                                  const std::string& ADossier, bool& AAvecTrace) = 0;
  // The displays refreshed and the pupil list ("ZYVANNUEL" / "ELEVE" / "LISTE") opened.
  virtual void AfficherListeEleves() = 0;
};
// The registered window; nil when none.
IPtr<IFenetresImportSconet> GetFenetresImportSconet();

class TBaseDbXMLSconetZYV : public TBaseDbXMLSconet {
  NV_SERIALIZABLE(TBaseDbXMLSconetZYV, TBaseDbXMLSconet)
 public:
  TBaseDbXMLSconetZYV() = default;

  TypeImportDbXMLSconetZYV TypeImport() const { return FTypeImport; }
  void SetTypeImport(TypeImportDbXMLSconetZYV AType);
  uint16_t OptionsImportGEP() const { return FOptionsImportGEP; }
  void SetOptionsImportGEP(uint16_t AOptions) { FOptionsImportGEP = AOptions; }

  // The files of the run, by path (an XML file or a ZIP archive unzipped by the caller): each path is
  // given to the file class whose root it holds.
  std::vector<std::string> FChemins;

  void DeclarerLesFichiers(std::vector<TypeClasseFichierXML>& AListe) override;
  bool ChoisirLesFichiers(std::vector<UniqueObjet<TFichierXML>>& AListe, const std::string& AChemin) override;
  bool ChoisirDonneesUtilisateur() override { return true; }
  bool CreerLaNouvelleBase() override { return true; }
  IPtr<IErreurStatut> ConstruireBase() override { return nullptr; }
  IPtr<IErreurStatut> RedefinirTable(TDefinitionTable& ADefinition) override;
  IPtr<IErreurStatut> PreTraitement() override;
  IPtr<IErreurStatut> Traiter() override;
  IPtr<IErreurStatut> PostTraitement() override;
  // The automatic tasks held, exclusive mode asked; when granted the inherited import.
  IPtr<IErreurStatut> Importer(bool& AAnnulation) override;
  // The run's wait window: the registered one, when any, with the log kept and journalled.
  IEcranPatienceImport* GetEcranPatience() override;
  // The lines and messages of the run's wait window.
  const TEcranPatienceSansAffichage& Journal();

  bool EstUnEleveAIgnorer(const TArticle& AEleve) const;
  void AjouterEleveAIgnorer(const TArticle& AEleve);
  // A BEE pupil written to that GEP pupil: those written to it before are ignored from now on (the
  // later one by the walk's order wins), and this one is noted in their place.
  void EcarterElevesBEEPrecedents(uint32_t ANumeroEleveGEP, const TArticle& AEleve);
  void NoterEleveBEE(uint32_t ANumeroEleveGEP, const TArticle& AEleve);
  void AjouterNumeroEtab(uint32_t ANumero);
  const TCardinalDynArray& TableauEtab() const { return FTableauEtab; }
  // The current establishment the pre-treatment chose (0 without UAJ).
  uint32_t EtablissementCourant() const { return FEtablissement; }
  // Whether the responsibles' file takes part in the run.
  bool AvecResponsables();
  // The pupils imported and updated by the transfer, its report.
  int32_t FElevesImportes = 0, FElevesMisAJour = 0;
  std::string FBilan;

 private:
  TypeImportDbXMLSconetZYV FTypeImport = tisEleves;
  uint16_t FOptionsImportGEP = OptionSconetImporterEleves | OptionSconetMettreAJourEleves;
  TCardinalDynArray FTableauEtab;
  std::set<TypeNumeroArticle> FElevesAIgnorer;
  std::map<uint32_t, std::vector<TypeNumeroArticle>> FElevesBEEParEleveGEP;
  uint32_t FEtablissement = 0;
  IPtr<TEcranPatienceSansAffichage> FJournal;
};

// The table of BEE pupils of the product side: walked by modification date, ties by national identifier.
class TTableDbXMLSconetZYV : public TTableDbXMLSconet {
  NV_CLASSE(TTableDbXMLSconetZYV, TTableDbXMLSconet)
 public:
  using TTableDbXMLSconet::TTableDbXMLSconet;
  int32_t GetIndexTable() override;
  IPtr<IErreurStatut> TraiterArticle(TArticleDbXMLSconet& AArticle) override;
};

// What the caller of an import gives and gets.
struct TParametresImportSconet {
  std::vector<std::string> Chemins;  // XML files (already unzipped)
  TypeImportDbXMLSconetZYV TypeImport = tisEleves;
  // The option word when not the kind's default (0: the default).
  uint16_t Options = 0;
  bool AvecTrace = false;
};
struct TResultatImportSconet {
  bool Reussi = false;
  bool Annule = false;
  // The trace lines and the messages of the run, in order.
  std::vector<std::string> Lignes;
  int32_t ElevesImportes = 0, ElevesMisAJour = 0;
};
// One SCONET import over the current base; failures are in the result, never raised. Without paths
// the registered window chooses the files (and the options).
TResultatImportSconet ImporterFichiersSconet(const TParametresImportSconet& AParametres);

// The end of a run that brought pupils: unless the base managed its pupils before the run
// (AGestionAvant) or the transfer was abandoned, the base is switched to the management by pupils and
// the registered window shows the pupil list. True when the base now manages its pupils that way.
bool PasserEnGestionParElevesSconet(TBaseXiZYV& ABase, bool AGestionAvant, bool AAbandonne);

// The treatment of one BEE article of the product side (nil: the article's class writes nothing).
using TypeTraitementSconet = IPtr<IErreurStatut> (*)(TBaseDbXMLSconetZYV&, TArticleDbXMLSconet&);
TypeTraitementSconet TraitementSconet(TypeImportDbXMLSconetZYV AType, TypeClasseArticle AClasse);

// The treatments of import_sconet_eleves.cpp.
IPtr<IErreurStatut> TraiterEleveSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterStructuresEleveSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterOptionEleveSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterScolariteAnDernierSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterResponsableEleveSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterEleveSynchroSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterPaysSynchroSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterDepartementSynchroSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterCommuneSynchroSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
IPtr<IErreurStatut> TraiterPersonneSynchroSconet(TBaseDbXMLSconetZYV& ABase, TArticleDbXMLSconet& AArticle);
// The modality of a pupil's option by its code: "O" obligatory; "F", "N", "X" optional; else none.
TypeModaliteDElection ModaliteOptionEleveSconet(const std::string& ACode);
// The modality of a programme by its code: S, O, F, N, X; else none.
TypeModaliteDElection ModaliteProgrammeSconet(const std::string& ACode);

}  // namespace nv
