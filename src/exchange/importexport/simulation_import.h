// The preview of an import: a grid with one row per source line and one column per source column,
// each cell the value read and, when the real field would refuse or change it, a status and a message.
//
// The simulation runs the engine's real import over the real source with a stand-by table
// (`TImportSimulation`) of optional text fields, one per column of the user's correspondence, that
// accept any text (trimmed); then every value goes to the real field that the user's correspondence
// associates with its column, without auto-correction, and nothing is written. A refusal becomes a
// cell status and never stops the preview.
//
// The grid (`TViewImportSimulation`): row r holds N + 1 cells for N columns, cell 0 for the whole row,
// cell i + 1 for the column at position i. The correspondence check, given `HandlerErreurImportCorrespondance`,
// counts the mandatory fields without column and lists their labels; when it found anything, every row
// is marked `SEI_ImportImpossible` at the end of the run.
//
// Calling order of the import window: the real table's `FEnSimulation` set; a `TImportSimulation` made;
// the source given a progress display; `InitSimulation`; the real table's `ValiderCorrespondance` with
// `HandlerErreurImportCorrespondance`; `LancerImportSimulation` with `HandlerErreurImportSimulation`; the
// grid shown; `FEnSimulation` cleared and the `TImportSimulation` freed.
//
// Source settings in a saved format's "GENERAL" node: "AVECENTETE", "LIGNESENTETE", "SEPARATEUR" (a
// character code) and "TOUTVOIR" for the text and clipboard sources; "CONNEXION" for SQL; "URL",
// "RACINE", "LOGIN", "ANONYME", "MEMORISERMDP" and "PWD" (the password scrambled into 28 bytes, stored
// only when it is to be remembered and not empty) for LDAP. Per table, in "REQUETES": "REQ_<table>"
// (SQL) and "OBJET_<table>", "FILTRE_<table>" (LDAP).
//
// Ownership: the view owns its source view, format options and rows; the stream, the correspondence
// and the table view are the caller's; the stand-by table owns its correspondence and fields. Threads:
// the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/importexport/import_export.h"
#include "exchange/importexport/refus_import.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

class TProprietes;
class TStream;

// The size of the saved password.
inline constexpr int32_t TailleMotDePasseFormat = 28;

struct TypeInfosVisualisationCellule {
  std::string Valeur;
  TypeSolutionErreurImportation Solution = SEI_OK;
  std::string StrMessage;
};

// One row of the grid: cell 0 for the row, cell i + 1 for column i.
class TInfosVisualisationLigne {
 public:
  explicit TInfosVisualisationLigne(int32_t ANbColonnes) : FTableau(static_cast<size_t>(ANbColonnes) + 1) {}
  int32_t GetNbColonnes() const { return static_cast<int32_t>(FTableau.size()) - 1; }

  std::vector<TypeInfosVisualisationCellule> FTableau;
};

enum TypeSourceImport : uint8_t { tsiTexteAvecSeparateur, tsiClipboard, tsiLDAP, tsiSQL };

class TViewImportSimulation : public TObject {
  NV_CLASSE(TViewImportSimulation, TObject)
 public:
  explicit TViewImportSimulation(TypeSourceImport ATypeSource);

  // A new source (the caller's) over the settings, or null (a text file without stream; the SQL and
  // LDAP sources, which the product's view builds). It becomes the source view's source, limited to
  // the preview's lines in a simulation.
  virtual TSourceImport* InitSourceImport(bool EnSimulation);
  virtual void LireOptions(const TProprietes* AProprietes);
  virtual void EcrireOptions(TProprietes* AProprietes);
  virtual void HandlerErreurImportSimulation(TypeCodeValidationImportExport ACode, TObject* ASender,
                                             const EExceptionImportExport* AExcept, int32_t ANumeroTuple);
  virtual void HandlerErreurImportCorrespondance(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                 const EExceptionImportExport* AExcept, int32_t ANumeroTuple);
  // The two handlers as the engine takes them.
  TypeHandlerImportExport HandlerSimulation();
  TypeHandlerImportExport HandlerCorrespondance();

  void SetFichier(TStream* AStream, std::string ANomFichier);
  // The source view as a text source's view, or null.
  TViewSourceImportTxt* GetViewSourceTxt() const;
  std::string GetExtensionSource() const;
  std::string GetFiltreSource() const;
  void LireOptionsTable(const TProprietes* AProprietes, std::string_view ANomTable);
  void EcrireOptionsTable(TProprietes* AProprietes, std::string_view ANomTable) const;

  // Starts a preview: the correspondence kept, the grid and the correspondence problems forgotten.
  void InitSimulation(TCorrespondanceImport* ACorres);
  int32_t GetNbLignes() const { return static_cast<int32_t>(FListInfosVisualisation.size()); }
  int32_t GetNbColonnes() const;
  // ARow from 1: the column's value, and the row's status and message when the row has one, else
  // the cell's; `SEI_OK` before the first row.
  void GetInfosChamp(std::string_view AChampSource, int32_t ARow, std::string& AValeur,
                     TypeSolutionErreurImportation& ASolution, std::string* APtrMessage) const;
  // ARow from 0; an empty column name is the whole row. Only the status and message change.
  void SetInfosChamp(std::string_view AChampSource, int32_t ARow, TypeSolutionErreurImportation ASolution,
                     std::string AMessage);
  // The cell of the column (cell 0 for an empty or unknown name), or null without that row.
  TypeInfosVisualisationCellule* Cellule(std::string_view AChampSource, int32_t ARow);
  const TypeInfosVisualisationCellule* Cellule(std::string_view AChampSource, int32_t ARow) const;

  struct TComparaisonNoms {
    bool operator()(const std::string& a, const std::string& b) const { return ComparerNomsChamps(a, b) < 0; }
  };

  TypeSourceImport FTypeSource;
  UniqueObjet<TViewImportSource> FViewSource;
  UniqueObjet<TOptionsFormatImportExport> FOptionsFormat;
  TStream* FStream = nullptr;
  std::string FNomFichier;
  TCorrespondanceImport* FCorrespondance = nullptr;
  TViewImportExportTable* FViewTable = nullptr;
  std::vector<std::unique_ptr<TInfosVisualisationLigne>> FListInfosVisualisation;
  std::unique_ptr<std::map<std::string, int32_t, TComparaisonNoms>> FOrdreInfos;
  int32_t FNbChampsObligatoiresManquants = 0;
  bool FErreursCorrespondance = false;
  std::string FMsgErreurCorrespondance;

  // The SQL and LDAP sources' settings, kept for their views.
  std::string FConnexion;
  std::string FUrl, FRacine, FLogin;
  bool FAnonyme = true;
  bool FMemoriserMdp = false;
  std::string FMotDePasse;
  std::vector<uint8_t> FMotDePasseBrouille;  // as read or last written
  std::string FRequete, FObjet, FFiltre;

 private:
  std::string LibelleAvecCategories(std::string_view APath) const;
};

// The stand-by table of a preview.
class TImportSimulation : public TImport {
  NV_CLASSE(TImportSimulation, TImport)
 public:
  TImportSimulation(TImport* AImportASimuler, TCorrespondanceImport* ACorrespondance);
  ~TImportSimulation() override;

  void DeclarerChamps() override;
  void DebuterImport(TCorrespondanceImport*) override {}
  bool ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport* ACorresp,
                    const TypeHandlerImportExport& AHandlerErreur) override;
  void ValiderEtTransfererImport(TCorrespondanceImport* ACorresp,
                                 const TypeHandlerImportExport& AHandlerErreur) override;

  // The run over the source into the view's grid; the count of lines read.
  int32_t LancerImportSimulation(TSourceImport* ASource, TViewImportSimulation* AViewSource,
                                 const TypeHandlerImportExport& AHandlerErreur);

  TImport* FImportASimuler;
  TCorrespondanceImport* FCorrespondance;
  UniqueObjet<TCorrespondanceImport> FCorrespondanceSimu;
  TViewImportSimulation* FViewSimulation = nullptr;
  const TOptionsFormatImportExport* FOptions = nullptr;
};

}  // namespace nv
