// What the planning import's mapping frame shows and does, without any control
// (`TModeleSelectionPlanning`): the source's two leading columns mapped by hand, then one list column per
// place of the timetable grid (two header rows: the days, then the sequences), then the trailing source
// columns, ignored. A double click switches a place, or a whole day, in or out of the file's layout; the
// source columns then shift so that the places present keep the file's order.
//
// Columns: 2 + G (the table's grid fields) + T, T = the source's columns - 2 - those given to a place (0
// at least). Each list column shows one source column (`ChampSourceAffiche`): the leading ones theirs, a
// place the column mapped to it (none when the place is off), the trailing ones the rest in order.
//
// Toggling a place off gives each later place in use the column of the one before it; on, the place takes
// the column of the first later place in use (else the first column from the third on without a field)
// and the later places in use each the next one, the last keeping none when the columns run out.
//
// The field menu, the preview, the saved mapping restored by name and the change callback are those of the
// column-mapping frame (`TModeleSelectionChamps`, which this model drives). The pointer over a place's
// two header rows takes its pointing shape: a double click there switches it.
//
// Ownership: as `TModeleSelectionChamps`. Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/import_produit/import_planning.h"
#include "exchange/importexport/selection_champs.h"

namespace nv {

enum TypeColonneImportPlanning : uint8_t { CIP_CorrespManu, CIP_GrilleZYV, CIP_Ignorer };

class TModeleSelectionPlanning {
 public:
  // EInvalidCast when the table is not a planning import.
  void Init(TViewImportSimulation* ASource, TViewImportExportTable* AViewDestin, TImport* ATableDestin,
            TCorrespondanceImport* ACorrespSauvee, bool AChangementSource);
  void SetSurListeChange(std::function<void()> ASurListeChange) {
    FModele.SetSurListeChange(std::move(ASurListeChange));
  }
  TCorrespondanceImport* GetCorrespondance() const { return FModele.GetCorrespondance(); }
  TModeleSelectionChamps& Colonnes() { return FModele; }

  int32_t NbColonnes() const { return FNbColAvantGrille + FNbColGrille + FNbColApresGrille; }
  int32_t NbColAvantGrille() const { return FNbColAvantGrille; }
  int32_t NbColGrille() const { return FNbColGrille; }
  int32_t NbColApresGrille() const { return FNbColApresGrille; }
  TypeColonneImportPlanning TypeColonne(int32_t ANumCol) const;
  // The source column the list column shows, or empty.
  const std::string& ChampSourceAffiche(int32_t ACol) const;
  // The leading and trailing columns' title: the field of their source column, or "Champ ignoré".
  std::string TitreColonne(int32_t ACol) const;
  std::string NomJour(int32_t ANumCol, bool ACourt) const;
  std::string NomSequence(int32_t ANumCol) const;
  // The list columns of the column's day.
  void IndiceColonnesJoursDeCol(int32_t ANumCol, int32_t& AIndiceDebut, int32_t& AIndiceFin) const;
  bool JourEnCorrespondance(int32_t ACol) const;
  // The list's pointer takes its pointing shape over the two header rows (ARow 0 or 1) of a place.
  bool PointeurSurEntete(int32_t ACol, int32_t ARow) const {
    return ARow >= 0 && ARow < 2 && ACol >= 0 && ACol < NbColonnes() && TypeColonne(ACol) == CIP_GrilleZYV;
  }
  bool ColonneEnCorrespondance(int32_t ACol) const;
  // Whether the place starts or ends the half-board period (not at its day's edge).
  bool ColDemiPension(int32_t ACol, bool& ADebut, bool& AFin) const;
  TypeCelluleSelection Cellule(int32_t ACol, int32_t ARow) const;

  // A double click: the whole day on the first header row, the place elsewhere.
  void Basculer(int32_t ACol, bool AJourEntier);
  // The field menu's choice for a leading column.
  void ChoisirChamp(int32_t ACol, int32_t ATag);

 private:
  TChampImportGrilleZYV* Place(int32_t ACol) const;
  int32_t IndexSource(const std::string& ANom) const;
  bool PlaceUtilisee(int32_t APlace) const;
  void BasculerPlace(int32_t APlace);
  void Disposer();

  TModeleSelectionChamps FModele;
  TImportPlanning* FTableDestin = nullptr;
  int32_t FNbColAvantGrille = 2;
  int32_t FNbColGrille = 0;
  int32_t FNbColApresGrille = 0;
  std::vector<std::string> FShowChampsSource;
};

}  // namespace nv
