// The list editor (`TFicheListeEdition`, "Edition "): the small modal window in which the operator edits a
// reference list and picks entries from it, over its model without widgets (liste_edition.h). A skinned
// list with the creation line at the top, each cell drawn from the model's column, typing in place
// (`SaisieTexteDansListe`, at most the column's length) handed to the model, the deletion key and the
// selection told to it; the totals' list of the activities, the filter panel; Valider and Fermer at the
// bottom. `EditerListe` makes the form, fills the model for the kind, calls the column-definition
// procedure, sizes the window (8 to 12 visible rows) at the corner given, shows it modally and answers
// its result (OK 1, Cancel 2) and the count of selected rows.
//
// Ownership: a Qt widget; its controls are its children; the base is borrowed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QPoint>

#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/server/liste_edition.h"

namespace nv {

class TBaseXiZYV;
class TNvSkinListe;
class TNvbsSkinButton;
class TNvSkinCheckBox;

class TFicheListeEdition : public TNvSkinFormArrondie {
 public:
  explicit TFicheListeEdition(QWidget* AOwner = nullptr);

  TModeleListeEdition Modele;
  // The base the activities' filter refills from (nil: the current base).
  TBaseXiZYV* Base = nullptr;

  QWidget* PanelListeEdition;
  QWidget* PanelHaut;
  QWidget* PanelBoutons;
  TNvSkinListe* ListeEdition;
  TNvSkinListe* ListeTotalite;
  TNvbsSkinButton *BtnQuitter, *BtnValider;
  TNvSkinCheckBox* CheckFiltreAHE = nullptr;

  // The list's rows, columns, options and sizes from the model.
  void ActualiserListeEdition();
  void RetaillerFenetreEdition(bool AHauteurIndefini, QPoint ACoinHG, TypeGenreEdition AGenre);
  // The filter panel of the establishment's activities, when the model shows it.
  void PreparerPanelHaut();

  // The handlers, as the controls raise them.
  void BtnValiderClick();
  void BtnQuitterClick();
  void ListeEditionSurSelection();
  void ListeEditionSurSuppression();
  // The in-place entry of a cell (data row from 1, 0 the creation line), its text handed to the model.
  void SaisirCellule(uint32_t AColonne, uint32_t ALigne);
  // The skinned list's columns from the model's.
  void DefinirColonnesListe();
  // The model's row of a grid row (0: a fixed row, the creation line).
  uint32_t LigneDeRangee(int32_t ARow) const;
};

using TProcDefinitionColonnesEdition = std::function<void(TFicheListeEdition& AFiche, int32_t ATag)>;

// The window's result (1 OK, 2 Cancel; Cancel at once without a procedure); ANombreSelectionnees the
// rows selected when it closed. ABase nil: the current base.
int32_t EditerListe(QPoint ACoinHG, const std::string& ATitre, const TProcDefinitionColonnesEdition& AProcedure,
                    int32_t ATag, uint32_t& ANombreSelectionnees, bool ADepuisListe, TypeGenreEdition AGenre,
                    TBaseXiZYV* ABase = nullptr);

// The top-left corner of the selection form (the origin without one).
QPoint CoinFicheSelection();

}  // namespace nv
