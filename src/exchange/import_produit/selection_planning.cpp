/*
 * Lays out the list columns of the planning import over the source file's columns and switches
 * grid places in or out of the mapping. FModele holds the mapping; the column counts and
 * FShowChampsSource are a cache that Disposer derives from it, and the display queries read that
 * cache. Basculer and ChoisirChamp change the mapping, then call Disposer, without which titles
 * and cells would still follow the former layout. Init has to come first, since it sets the table
 * that supplies the grid places.
 */
#include "exchange/import_produit/selection_planning.h"

#include <algorithm>

#include "core/textes_traduits.h"
#include "exchange/importexport/simulation_import.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

namespace {

const TChaineRessource& GMsgChampIgnorePlanning =
    DeclarerChaineRessource("ImportExport", "ChampIgnorePlanning", "Champ ignoré");

// ChampSourceAffiche returns a reference, so its out-of-range answer needs a string that outlives
// the call.
const std::string GAucuneColonne;

}  // namespace

void TModeleSelectionPlanning::Init(TViewImportSimulation* ASource, TViewImportExportTable* AViewDestin,
                                    TImport* ATableDestin, TCorrespondanceImport* ACorrespSauvee,
                                    bool AChangementSource) {
  // The type test precedes any assignment: a rejected table leaves the model as it was, and the
  // static_cast below is valid for one that passes.
  if (!ATableDestin || !ATableDestin->InheritsFrom(TImportPlanning::ClasseStatique()))
    throw EInvalidCast("La table n'est pas l'importation du planning");
  FTableDestin = static_cast<TImportPlanning*>(ATableDestin);
  FModele.Init(ASource, AViewDestin, ATableDestin, ACorrespSauvee, AChangementSource);
  Disposer();
}

// Returns null outside the grid. That also covers the state before Init: with FNbColGrille at 0 no
// column counts as a grid place, so FTableDestin is not dereferenced.
TChampImportGrilleZYV* TModeleSelectionPlanning::Place(int32_t ACol) const {
  if (TypeColonne(ACol) != CIP_GrilleZYV) return nullptr;
  return FTableDestin->GetChampGrille(ACol - FNbColAvantGrille);
}

int32_t TModeleSelectionPlanning::IndexSource(const std::string& ANom) const {
  for (int32_t i = 0; i < FModele.NbColonnes(); ++i)
    if (FModele.NomColonne(i) == ANom) return i;
  return -1;
}

bool TModeleSelectionPlanning::PlaceUtilisee(int32_t APlace) const {
  const TCorrespondanceImport* corresp = GetCorrespondance();
  return corresp && corresp->ConcerneChamp(FTableDestin->GetChampGrille(APlace));
}

void TModeleSelectionPlanning::Disposer() {
  const int32_t nbSources = FModele.NbColonnes();
  FNbColGrille = FTableDestin ? FTableDestin->GetNbChampsGrille() : 0;
  int32_t associees = 0;
  for (int32_t p = 0; p < FNbColGrille; ++p) associees += PlaceUtilisee(p) ? 1 : 0;
  // Each place in use takes one source column from the trailing ones: 10 source columns with 3
  // places in use leave 10 - 2 - 3 = 5. The floor of 0 serves a source with fewer than two
  // columns.
  FNbColApresGrille = std::max(nbSources - FNbColAvantGrille - associees, 0);
  FShowChampsSource.assign(static_cast<size_t>(NbColonnes()), std::string());
  int32_t reste = nbSources;
  for (int32_t i = 0; i < NbColonnes(); ++i) {
    // reste counts the source columns not yet shown. At 0 the remaining entries stay empty, which
    // also keeps the leading columns from reading past a source with a single column.
    if (reste < 1) continue;
    std::string& affiche = FShowChampsSource[static_cast<size_t>(i)];
    switch (TypeColonne(i)) {
      case CIP_CorrespManu:
        affiche = FModele.NomColonne(i);
        --reste;
        break;
      case CIP_GrilleZYV:
        if (PlaceUtilisee(i - FNbColAvantGrille)) {
          affiche = GetCorrespondance()->ChampSourceOf(Place(i));
          --reste;
        }
        break;
      case CIP_Ignorer:
        // nbSources - reste is the number of columns already shown. With 10 columns, 2 leading and
        // 3 in the grid, reste is 5 here, so the first trailing column shows index 5.
        affiche = FModele.NomColonne(nbSources - reste);
        --reste;
        break;
    }
  }
}

TypeColonneImportPlanning TModeleSelectionPlanning::TypeColonne(int32_t ANumCol) const {
  if (ANumCol < FNbColAvantGrille) return CIP_CorrespManu;
  if (ANumCol < FNbColAvantGrille + FNbColGrille) return CIP_GrilleZYV;
  return CIP_Ignorer;
}

const std::string& TModeleSelectionPlanning::ChampSourceAffiche(int32_t ACol) const {
  if (ACol < 0 || static_cast<size_t>(ACol) >= FShowChampsSource.size()) return GAucuneColonne;
  return FShowChampsSource[static_cast<size_t>(ACol)];
}

std::string TModeleSelectionPlanning::TitreColonne(int32_t ACol) const {
  const std::string& source = ChampSourceAffiche(ACol);
  const TChampImport* champ =
      source.empty() || !GetCorrespondance() ? nullptr : GetCorrespondance()->GetAssocie(source);
  if (!champ) return ChargerChaineRessource(GMsgChampIgnorePlanning);
  const int32_t index = IndexSource(source);
  return index >= 0 ? FModele.Entetes(index).back() : champ->FNom;
}

std::string TModeleSelectionPlanning::NomJour(int32_t ANumCol, bool ACourt) const {
  const TChampImportGrilleZYV* place = Place(ANumCol);
  if (!place) return {};
  return ACourt ? place->NomJourCourt() : place->NomJourLong();
}

std::string TModeleSelectionPlanning::NomSequence(int32_t ANumCol) const {
  const TChampImportGrilleZYV* place = Place(ANumCol);
  return place ? std::to_string(place->FNumeroSequence) : std::string();
}

void TModeleSelectionPlanning::IndiceColonnesJoursDeCol(int32_t ANumCol, int32_t& AIndiceDebut,
                                                        int32_t& AIndiceFin) const {
  AIndiceDebut = AIndiceFin = -1;
  const TChampImportGrilleZYV* place = Place(ANumCol);
  if (!place) return;
  FTableDestin->GetIndiceDebutFinJour(place, AIndiceDebut, AIndiceFin);
  // The table answers in grid places while the list also counts the leading columns: places 6 to
  // 11 become columns 8 to 13.
  AIndiceDebut += FNbColAvantGrille;
  AIndiceFin += FNbColAvantGrille;
}

bool TModeleSelectionPlanning::JourEnCorrespondance(int32_t ACol) const {
  int32_t debut = 0, fin = 0;
  IndiceColonnesJoursDeCol(ACol, debut, fin);
  // Outside the grid both bounds are -1, and c >= 0 ends the loop at once.
  for (int32_t c = debut; c >= 0 && c <= fin; ++c)
    if (PlaceUtilisee(c - FNbColAvantGrille)) return true;
  return false;
}

bool TModeleSelectionPlanning::ColonneEnCorrespondance(int32_t ACol) const {
  const std::string& source = ChampSourceAffiche(ACol);
  return !source.empty() && GetCorrespondance() && GetCorrespondance()->GetAssocie(source);
}

bool TModeleSelectionPlanning::ColDemiPension(int32_t ACol, bool& ADebut, bool& AFin) const {
  ADebut = AFin = false;
  const TChampImportGrilleZYV* place = Place(ACol);
  if (!place) return false;
  int32_t debut = 0, fin = 0;
  IndiceColonnesJoursDeCol(ACol, debut, fin);
  ADebut = place->DebutDemiPension() && ACol != debut;
  AFin = place->FinDemiPension() && ACol != fin;
  return ADebut || AFin;
}

TypeCelluleSelection TModeleSelectionPlanning::Cellule(int32_t ACol, int32_t ARow) const {
  const int32_t index = IndexSource(ChampSourceAffiche(ACol));
  // The empty name is tested on its own because IndexSource would match a source column whose name
  // is empty.
  if (ChampSourceAffiche(ACol).empty() || index < 0) {
    TypeCelluleSelection vide;
    vide.NonEditable = true;
    return vide;
  }
  return FModele.Cellule(index, ARow);
}

void TModeleSelectionPlanning::ChoisirChamp(int32_t ACol, int32_t ATag) {
  const int32_t index = IndexSource(ChampSourceAffiche(ACol));
  if (TypeColonne(ACol) != CIP_CorrespManu || index < 0) return;
  FModele.ChoisirChamp(index, ATag);
  Disposer();
}

void TModeleSelectionPlanning::BasculerPlace(int32_t APlace) {
  TCorrespondanceImport* corresp = GetCorrespondance();
  const int32_t nbSources = FModele.NbColonnes();
  std::vector<int32_t> suivantes;  // the later places in use, in grid order
  // Collected before any change, because the reassignments below alter what PlaceUtilisee answers.
  for (int32_t q = APlace + 1; q < FNbColGrille; ++q)
    if (PlaceUtilisee(q)) suivantes.push_back(q);
  TChampImportGrilleZYV* place = FTableDestin->GetChampGrille(APlace);
  if (PlaceUtilisee(APlace)) {
    // The column's index is read before the association goes, since it is found through that
    // association. If places 3, 4 and 5 hold columns 5, 6 and 7, switching 3 off gives column 5 to
    // place 4 and column 6 to place 5.
    int32_t c = IndexSource(corresp->ChampSourceOf(place));
    corresp->Associer(corresp->ChampSourceOf(place), nullptr);
    for (const int32_t q : suivantes) {
      if (c < 0 || c >= nbSources) break;
      corresp->Associer(FModele.NomColonne(c++), FTableDestin->GetChampGrille(q));
    }
    return;
  }
  int32_t f = -1;
  if (!suivantes.empty()) {
    f = IndexSource(corresp->ChampSourceOf(FTableDestin->GetChampGrille(suivantes.front())));
  } else {
    for (int32_t c = FNbColAvantGrille; c < nbSources && f < 0; ++c)
      if (!corresp->GetAssocie(FModele.NomColonne(c))) f = c;
  }
  // No column is available, so the mapping stays as it was.
  if (f < 0) return;
  corresp->Associer(FModele.NomColonne(f), place);
  // With places 4 and 5 on columns 5 and 6, switching 3 on gives it column 5, then 6 to place 4
  // and 7 to place 5. If column 6 is the last one, place 5 ends without a column.
  for (const int32_t q : suivantes) {
    TChampImportGrilleZYV* champ = FTableDestin->GetChampGrille(q);
    if (++f >= nbSources) {
      const std::string colonne = corresp->ChampSourceOf(champ);
      if (!colonne.empty()) corresp->Associer(colonne, nullptr);
      break;
    }
    corresp->Associer(FModele.NomColonne(f), champ);
  }
}

void TModeleSelectionPlanning::Basculer(int32_t ACol, bool AJourEntier) {
  const TChampImportGrilleZYV* place = Place(ACol);
  if (!place || !GetCorrespondance()) return;
  const int32_t numero = ACol - FNbColAvantGrille;
  if (AJourEntier) {
    // One place in use is enough for the whole day to go off: with 2 of 6 in use those 2 are
    // switched off, and the next call switches the 6 on as far as the columns allow.
    const bool voulu = !JourEnCorrespondance(ACol);
    // PlaceUtilisee is asked afresh at each step, since switching one place on can drop a later
    // one when the columns run out.
    for (int32_t p = 0; p < FNbColGrille; ++p)
      if (FTableDestin->GetChampGrille(p)->FNumeroJour == place->FNumeroJour && PlaceUtilisee(p) != voulu)
        BasculerPlace(p);
  } else {
    BasculerPlace(numero);
  }
  FModele.Actualiser();
  Disposer();
}

}  // namespace nv
