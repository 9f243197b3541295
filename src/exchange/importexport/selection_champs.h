// What the column-mapping frame of the import window shows and does, without any control: one column per
// source column, its header the field mapped to it, its cells the first lines as the preview reads them,
// each painted by what the import would do (`TModeleSelectionChamps`); and the choice of the columns an
// SQL or LDAP source keeps (`TModeleChoixColonnes`). The thin forms over src/ui/controls paint and click
// through these models.
//
// Mapping: `Init` with a source change asks the preview view for a new source (its preview lines) and
// lets it list its columns, then the window's saved mapping is restored by column name (a field follows
// its column's name, wherever it now stands). Each choice of a field updates both mappings, calls the
// change callback and runs the preview again. The preview runs the real table in simulation mode over
// the real source (simulation_import.h); the mandatory fields left without column give the message
// "%d champ(s) manquant(s).".
//
// Field menu: "Champ ignoré" (tag -2), a separator (tag -1), then each field of the table view in view
// order (tag = its position), placed in one nested submenu per category (tag -3; found by caption without
// regard to case or surrounding spaces). An item's state: required ("* "), missing (red), already used.
//
// Widths: a width the user set survives every rebuild (kept by column name); any other column is sized to
// its header + 50 and its cells + 15, never wider than the list minus 100.
//
// Deletion mode (a caller previewing an SQL or LDAP source): two header rows (the source column's name,
// then its field), a column removed from the source's chosen columns, the column choice.
//
// Ownership: the views, table, saved mapping and a caller's source are the caller's; a source the model
// asked for, and its mapping, are the model's. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/objet.h"
#include "exchange/importexport/import_export.h"
#include "exchange/importexport/refus_import.h"

namespace nv {

class TViewImportExportTable;
class TViewImportSimulation;

struct TypeSimulTailleColonne {
  std::string NomColonne;
  int32_t Taille = 0;
};

inline constexpr int32_t TagChampIgnore = -2;
inline constexpr int32_t TagSeparateur = -1;
inline constexpr int32_t TagSousMenu = -3;

struct TypeElementMenuChamp {
  std::string Libelle;  // "  " + label or category; "-" for the separator
  int32_t Tag = TagSeparateur;
  std::vector<TypeElementMenuChamp> SousMenu;
};

// How an item is drawn now.
struct TypeEtatElementMenu {
  std::string Texte;     // "* " + label when required, "  " + label otherwise
  bool Rouge = false;    // a field still missing
  bool Utilise = false;  // already given a column
};

// How a cell is painted.
struct TypeCelluleSelection {
  std::string Texte;
  TypeSolutionErreurImportation Solution = SEI_OK;
  bool NonEditable = false;  // an unmapped column
  bool Rouge = false;
  bool Gras = false;
  bool Italique = false;
};

class TModeleSelectionChamps {
 public:
  // The width in pixels of a text as the list draws it (bold for the headers).
  using TLargeurTexte = std::function<int32_t(const std::string& ATexte, bool AGras)>;

  TModeleSelectionChamps();
  ~TModeleSelectionChamps();
  TModeleSelectionChamps(const TModeleSelectionChamps&) = delete;
  TModeleSelectionChamps& operator=(const TModeleSelectionChamps&) = delete;

  void Init(TViewImportSimulation* ASource, TViewImportExportTable* AViewDestin, TImport* ATableDestin,
            TCorrespondanceImport* ACorrespSauvee, bool AChangementSource);
  // A caller's source and mapping: the source lists its columns again and the saved mapping is restored.
  void Init(TViewImportSimulation* AViewSource, TViewImportExportTable* AViewDestin, TSourceImport* ASource,
            TImport* ATableDestin, TCorrespondanceImport* ACorrespondance, TCorrespondanceImport* ACorrespSauvee);
  void SetListeAvecSupression() { FModeSuppression = true; }
  bool ModeSuppression() const { return FModeSuppression; }
  void SetSurListeChange(std::function<void()> ASurListeChange) { FSurListeChange = std::move(ASurListeChange); }
  TCorrespondanceImport* GetCorrespondance() const { return FCorrespondance; }
  TSourceImport* Source() const { return FSource; }

  int32_t NbColonnes() const;
  std::string NomColonne(int32_t ACol) const;
  int32_t NbLignes() const;
  // One header row, or two in deletion mode (the column's name first).
  std::vector<std::string> Entetes(int32_t ACol) const;
  // ARow from 0.
  TypeCelluleSelection Cellule(int32_t ACol, int32_t ARow) const;
  std::string Bulle(int32_t ACol, int32_t ARow) const;
  // "%d champ(s) manquant(s).", or empty.
  const std::string& MessageManquants() const { return FMessageManquants; }

  const std::vector<TypeElementMenuChamp>& Menu() const { return FMenu; }
  TypeEtatElementMenu EtatElement(const TypeElementMenuChamp& AElement) const;
  // The item's field (tag >= 0), or none ("Champ ignoré"), for the column.
  void ChoisirChamp(int32_t ACol, int32_t ATag);

  int32_t Largeur(int32_t ACol, int32_t ALargeurListe, const TLargeurTexte& ALargeurTexte) const;
  void LargeurChangee(int32_t ACol, int32_t ATaille);

  // Deletion mode: the column left out of the source's chosen columns.
  void SupprimerColonne(int32_t ACol);
  // After the column choice: the source's mapping rebuilt, the saved one restored.
  void ColonnesChoisies();
  // After the caller changed the mapping: the menu and the preview again, the source not re-read.
  void Actualiser() { Reconstruire(false); }

  int32_t FSelectCol = 0;
  // The wait window's gauge, given to the source while a preview runs (none: no gauge).
  IPtr<IProgression> FProgression;

 private:
  void Reconstruire(bool ARestaurer);
  void Simuler();
  void ConstruireMenu();
  TChampImport* ChampDeColonne(int32_t ACol) const;
  std::string TexteEnteteChamp(int32_t ACol) const;
  bool EtatSousArbre(const TypeElementMenuChamp& AElement, bool (TModeleSelectionChamps::*ATest)(int32_t) const) const;
  bool Requis(int32_t ATag) const;
  bool Manquant(int32_t ATag) const;
  bool Utilise(int32_t ATag) const;
  TChampImportExport* ChampDuTag(int32_t ATag) const;

  TViewImportSimulation* FViewSimul = nullptr;
  TViewImportExportTable* FViewTable = nullptr;
  TSourceImport* FSource = nullptr;
  bool FOwnSource = false;
  TCorrespondanceImport* FCorrespondance = nullptr;
  TImport* FTableDestin = nullptr;
  TCorrespondanceImport* FCorrespSauvee = nullptr;
  std::vector<TypeSimulTailleColonne> FTailleColonne;
  std::vector<TypeElementMenuChamp> FMenu;
  std::string FMessageManquants;
  bool FModeSuppression = false;
  std::function<void()> FSurListeChange;
};

// The columns an SQL or LDAP source keeps, checked one by one or all at once.
class TModeleChoixColonnes {
 public:
  // EInvalidCast for a source that is neither.
  void InitChamps(TSourceImport* ASource);
  const std::vector<std::string>& Champs() const { return FListeChamps; }
  bool EstCoche(int32_t ARow) const;
  // The header's mark: all, none or some checked.
  enum TypeCocheEntete : uint8_t { tceToutes, tceAucune, tceCertaines };
  TypeCocheEntete CocheEntete() const;
  void Basculer(int32_t ARow);
  void BasculerTout();
  // The checked names, in the order of the full list, become the source's chosen columns.
  void Valider();

 private:
  TSourceImport* FSourceImport = nullptr;
  std::vector<std::string> FListeChamps;
  std::vector<std::string> FChampsSelect;
};

}  // namespace nv
