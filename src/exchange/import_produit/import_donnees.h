// What the import window shows and does, without any control (`TModeleImportDonnees`): a delimited text
// file or the clipboard imported into one of the product's import tables, through the product's views,
// the preview, the saved formats and a mapping frame's model (the planning's for a table with
// `toiPlanning`, the columns' otherwise). The window's form only paints it and forwards its controls.
//
// Opening: the tables the product offers a text file; the table of the list the main window shows (the
// first when that one is not offered); the format of the session value "Format Import", else
// "DefautImport.XML" in the base's folder, read in silence when it is missing. The clipboard starts with
// the tab separator and has no file. The source file is opened read-only.
//
// Every change of an option or of the mapping marks the settings modified; saving or loading a format
// clears the mark, which otherwise asks to save when the window hides (`DoitProposerEnregistrement`).
//
// Import: every line of a new source, each of its columns given the field the frame maps it to, the real
// table's run, its report answered; whatever happens the source and its mapping are freed and the lists
// of the current display refreshed before the import's own error leaves.
//
// Ownership: the model owns its views, format reader, saved mapping, stream and frame model. Threads: the
// main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/objet.h"
#include "exchange/import_produit/selection_planning.h"
#include "exchange/import_produit/views_import_zyv.h"
#include "exchange/importexport/formats_import_export.h"
#include "exchange/importexport/selection_champs.h"

namespace nv {

class TFileStream;

inline constexpr const char* ValeurSessionFormatImport = "Format Import";
inline constexpr const char* FichierFormatImportParDefaut = "DefautImport.XML";

class TModeleImportDonnees {
 public:
  // AAfficherErreur shows a format that cannot be read (loaded by the operator).
  TModeleImportDonnees(bool ASourceClipboard, std::string ADossierBase, TAfficheurErreurFormat AAfficherErreur = {});
  ~TModeleImportDonnees();
  TModeleImportDonnees(const TModeleImportDonnees&) = delete;
  TModeleImportDonnees& operator=(const TModeleImportDonnees&) = delete;

  void ChoisirTableSelonMode();
  // From the combo: the position of a declared table.
  void SelectionnerTable(int32_t APosition);
  // The window shown: the clipboard's settings, then the preview with the source read.
  void Afficher();
  void Rafraichir(bool ARelire);

  // The file the operator confirmed, opened read-only; false, with the reason, when it cannot be.
  bool ChoisirFichier(const std::string& AFichier, std::string& AErreur);

  // The option handlers.
  void ChoisirSeparateur(char ACode, const std::string& AAutre);
  void SetAutre(const std::string& AAutre);
  void SetLignesIgnorees(int32_t ANombre);
  void SetSauterLignes(bool ASauter);
  void SetToutVisualiser(bool ATout);
  void SetDureeEnSequence(bool AEnSequence);
  void SetFermerApresImport(bool AFermer);
  void SetSeparateurListe(const std::string& ASeparateur);
  void SurModificationChamp() { FParametresModifies = true; }

  // What the controls show.
  char Separateur() const;
  int32_t ElementLignesIgnorees() const;  // the combo's item: "1" to "5", or "2" for another value
  bool SauterLignes() const;
  bool ToutVisualiser() const;
  bool FermerApresImport() const;
  bool DureeEnSequence() const;
  char SeparateurListe() const;
  bool PanneauSourceVisible() const { return !FSourceClipboard; }
  bool SeparateurListeVisible() const;
  bool DureeEnSequenceVisible() const;
  std::string NomFormat() const;
  const std::string& FichierFormat() const { return FNomFichierFormatImport; }
  const std::string& FichierSource() const { return FNomFichierSource; }
  bool ParametresModifies() const { return FParametresModifies; }
  bool DoitProposerEnregistrement(bool AAnnule) const { return !AAnnule && FParametresModifies; }

  // The import; its report.
  std::string Importer(IPtr<IProgression> AProgression);
  void EnregistrerFormat(const std::string& AFichier);
  void OuvrirFormat(const std::string& AFichier);

  TViewImportBaseZYV& ViewBase() const { return *FViewBase; }
  TViewImportSimulationZYV& ViewSimul() const { return *FViewSimul; }
  bool EstPlanning() const { return FPlanning != nullptr; }
  // The frame model in use (one of the two).
  TModeleSelectionChamps* Colonnes() const { return FColonnes.get(); }
  TModeleSelectionPlanning* Planning() const { return FPlanning.get(); }
  TCorrespondanceImport* Correspondance() const;
  TImport* TableCourante() const;

 private:
  void AdapterCadre();
  void Modifier(bool ARafraichir);

  bool FSourceClipboard;
  std::string FDossierBase;
  UniqueObjet<TFileStream> FStream;
  std::string FNomFichierSource;
  std::string FNomFichierFormatImport;
  UniqueObjet<TViewImportBaseZYV> FViewBase;
  UniqueObjet<TViewImportSimulationZYV> FViewSimul;
  UniqueObjet<TImportExportSauvegardeFormat> FSauvegardeProps;
  UniqueObjet<TCorrespondanceImport> FCorrespSauvee;
  std::unique_ptr<TModeleSelectionChamps> FColonnes;
  std::unique_ptr<TModeleSelectionPlanning> FPlanning;
  bool FParametresModifies = false;
};

}  // namespace nv
