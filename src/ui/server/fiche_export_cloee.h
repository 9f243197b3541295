// The week-choice window of the text export of the courses by week (`TFicheExportCloeeActualise`,
// "Export vers CLOEE"), and the three text exports of the courses and pupils as the operator runs them
// (`ExporterCLOEEAvecFenetres`).
//
// The window shows the school year's weeks 1 to 52 in a week-domain editor (from the year's first to its
// last date, each cell's hint the week's dates joined by " - ") and starts with no week chosen:
// "Exporter" is enabled only while a week of 1 to 52 is chosen; it asks the file through the save dialog
// (`ChoisirFichier`, the skinned dialog on `NomFichier`'s folder by default) and, a file chosen, closes
// the window with Accepted; "Annuler" closes it with Rejected.
//
// A run from the windows: the period and membership exports first say, when the base has more than one
// calendar period, which period is exported; each proposes its file in the folder of the last opened
// base ("EPX_CRS.TXT", "EPX_ELEVES_APPARTENANCE.TXT") through the save dialog, the week export through
// the window above ("EPX_CRS_SEMAINE.TXT"); cancelling stops; then the export runs
// (exchange/import_produit/export_cloee.h) and its end or its failure, with the reason, is shown in a
// message box.
//
// Ownership: the window's controls are its children; the base is borrowed. Threads: the GUI thread.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <QLabel>

#include "core/domaine.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/weeks/editeur_domaine.h"

namespace nv {

class TBaseXiZYV;
enum class TypeExportCLOEE : uint8_t;

class TFicheExportCloeeActualise : public TNvSkinFormArrondie {
 public:
  explicit TFicheExportCloeeActualise(TBaseXiZYV& ABase, QWidget* AOwner = nullptr);

  const std::string& NomFichier() const { return FNomFichier; }
  void SetNomFichier(const std::string& ANomFichier) { FNomFichier = ANomFichier; }
  const TypeDomaine& Domaine() const { return ObjetDomaineAbsence->Domaine(); }
  // The weeks shown, "Exporter" enabled accordingly.
  void SetDomaine(const TypeDomaine& ADomaine);
  void BtnExporterClick();

  QLabel* LabelChoixDomaine;
  TCustomDomaine* ObjetDomaineAbsence;
  TNvbsSkinButton *BtnAnnuler, *BtnExporter;
  // The save dialog: the path in and out, true when a file was chosen.
  std::function<bool(std::string& ANomFichier)> ChoisirFichier;

 private:
  void MettreAJourBoutons();

  TBaseXiZYV& FBase;
  std::string FNomFichier;
};

// Shows the window modally for the proposed path and weeks; true with the chosen ones.
bool ChoisirExportCloeeActualise(TBaseXiZYV& ABase, std::string& ANomFichier, TypeDomaine& ADomaine);

// One export from the main window's commands; true when a line of data was written.
bool ExporterCLOEEAvecFenetres(TypeExportCLOEE AGenre);

}  // namespace nv
