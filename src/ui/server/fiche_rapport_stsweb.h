// The construction report of a base built from an STS-Web file (`TFicheRapportSTSWEB`, "Rapport de
// construction"): the heading text over the report's lines (exchange/national/rapport_stsweb.h), a main
// heading in bold, 5 more pixels after a line that asks it, and "&Fermer" bottom right, which closes the
// window accepted. A skinned rounded form, shown modally by the build.
//
// Ownership: a Qt widget (its parent deletes it). Threads: the GUI thread.
#pragma once

#include <QLabel>
#include <vector>

#include "exchange/national/rapport_stsweb.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TFicheRapportSTSWEB : public TNvSkinFormArrondie {
 public:
  explicit TFicheRapportSTSWEB(const std::vector<TLigneRapportSTSWEB>& ALignes, QWidget* AOwner = nullptr);

  QLabel* LabelTitre;
  std::vector<QLabel*> Lignes;
  TNvbsSkinButton* BtnFermer;
};

}  // namespace nv
