// The MEF panel of the selection form (`PanelMEF`): "Conformes aux MEF" (`CheckBoxMEF`) with its legend
// under it, shown for a course sheet's subjects, classes and parts when their kind has the MEF conformity
// (`AvecConformiteMEF`), the box enabled when that conformity is applicable; and below, for a course sheet
// of two courses or more chosen in a list (mode 0), the free-period buttons "Libre sur toute la période"
// (`BtnTotalementLibre`) and "Partiellement libre sur la période" (`BtnPartiellementLibre`), the one of
// the kind's choice (`TotalementLibre`) down. The legend reads, for the
// classes, the classes conforming or not to the course's subject; when the conformity is applicable, the
// subjects conforming or not to the course's classes, each after its colour; otherwise, in red without
// colours, that a class of the course has no MEF. Ticking the box keeps only the conforming lines
// (`ConformesMEFSeulement` of the selection context) and asks the form to list again; a free-period button
// puts itself down, the other up, and asks the same with its choice. The panel is 54 pixels high with the
// box, plus 34 with the buttons, plus 2.
// Ownership: a Qt widget of the form. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QWidget>

#include "core/couleurs.h"
#include "engine/domain/matieres_selection.h"
#include "engine/domain/table_selection.h"

class QLabel;

namespace nv {

class TNvSkinCheckBox;
class TNvbsSkinButton;

// The legend's two keys and their French defaults, and whether it reads in red without colours.
struct TypeLegendeMEF {
  const char* CleConformes;
  const char* DefautConformes;
  const char* CleNonConformes;
  const char* DefautNonConformes;
  bool EnRouge;
};
TypeLegendeMEF LegendeMEF(TypeGenreSelection AGenre, bool AApplicable);
// The colour of a line's MEF conformity (its name drawn in it); clBlack for an undefined one.
TColor CouleurConformiteMEF(TypeConformiteMEF AConformite);
// The box's caption: with the conformity from the national files, key "FicSelecConformeMEFGEP" with the
// product's import/export name in place of "%s"; else key "FicSelecConformeMEFZyV".
std::string CaptionCheckBoxMEF(bool ADepuisGEP, const std::string& AProduit);

class TPanneauMEFSelection : public QWidget {
 public:
  explicit TPanneauMEFSelection(QWidget* AParent);

  // The box shown when AEtat has the conformity, enabled when it is applicable and ticked as
  // AConformesSeulement; the buttons shown with ABoutonsLibres, ATotalementLibre's down; the panel hidden
  // without either.
  void Preparer(TypeGenreSelection AGenre, const TypeEtatMEFSelection& AEtat, bool AConformesSeulement,
                const std::string& ACaption, bool ABoutonsLibres = false, bool ATotalementLibre = false);
  int32_t Hauteur() const;
  // Called after a click with the box's state (the form lists again).
  std::function<void(bool AConformesSeulement)> SurChangement;
  // Called after a click on a free-period button with its choice (the form lists again).
  std::function<void(bool ATotalementLibre)> SurLibre;

  TNvSkinCheckBox* CheckBoxMEF;
  TNvbsSkinButton *BtnTotalementLibre, *BtnPartiellementLibre;
  QWidget *CouleurConformes, *CouleurNonConformes;
  QLabel *LabelConformes, *LabelNonConformes;

 protected:
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  void Disposer();
};

}  // namespace nv
