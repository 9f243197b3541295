// The windows of a merge: the options window (`TFicheChoixOptionsFusion`) over its view-model
// (exchange/merge/options_fusion.h) and the report window (`TFicheRapportFusion`) over the report
// (exchange/merge/rapport_fusion.h). The rules are the view-models'; the forms show them with the
// skinned controls: the panels the contexts leave to ask, stacked top-down (the period lists, the adding
// of courses when the years differ, the absence box and the session lists, the establishment), and the
// report's list of counts (its header, its rows, the red cells) above the grid's changes of a conversion
// and the warnings.
//
// Ownership: the controls are the form's children; the view-model and the report are borrowed and
// outlive the form. Threads: the GUI thread.
#pragma once

#include <functional>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"

namespace nv {

class TRapportFusion;
class TVueChoixOptionsFusion;
class TVueListeEtablissement;
enum class TypeListeSessions : uint8_t;

class TFicheChoixOptionsFusion : public TNvSkinFormArrondie {
 public:
  explicit TFicheChoixOptionsFusion(TVueChoixOptionsFusion& AVue, QWidget* AOwner = nullptr);

  // The controls' states from the view-model.
  void Actualiser();
  TVueChoixOptionsFusion& Vue() const { return FVue; }

  QWidget *PanelChoixPeriode, *PanelDateIncompatibles, *PanelAutresDonnees, *PanelAbsence, *PanelListesSessions,
      *PanelEtablissement;
  QLabel *LabelInfoPeriodeTitre, *LabelInfosDatesIncompatibles, *LabelAutresDonneesTitre, *LabelNomEtablissement;
  TNvSkinListe *ListePeriodesCalendrier1, *ListePeriodesCalendrier2, *ListeSessionsConseils, *ListeSessionsRencontres;
  TNvSkinCheckBox *CBAjouterCours, *CBAbsences, *CBConseils, *CBRencontres;
  TNvbsSkinButton *BtnFusionner, *BtnAnnuler, *BtnChoixEtablissement;
  // The establishment list opened by BtnChoixEtablissement; true when validated.
  std::function<bool(TVueListeEtablissement& AVue)> OuvrirListeEtablissement;

 private:
  void CreerChoixPeriode(QVBoxLayout* AColonne);
  void CreerAutresDonnees(QVBoxLayout* AColonne);
  void DefinirListePeriodes(TNvSkinListe* AListe, int ARang);
  void DefinirListeSessions(TNvSkinListe* AListe, TypeListeSessions AGenre);

  TVueChoixOptionsFusion& FVue;
};

// The establishment list (`TFicheListeEtablissement`): the code and the establishment's text in two
// columns; a click selects a row, "Valider" takes it.
class TFicheListeEtablissement : public TNvSkinFormArrondie {
 public:
  explicit TFicheListeEtablissement(TVueListeEtablissement& AVue, QWidget* AOwner = nullptr);

  TNvSkinListe* ZYVListe;
  TNvbsSkinButton *BtnValider, *BtnAnnuler;

 private:
  TVueListeEtablissement& FVue;
};

class TFicheRapportFusion : public TNvSkinFormArrondie {
 public:
  explicit TFicheRapportFusion(const TRapportFusion& ARapport, QWidget* AOwner = nullptr);

  QLabel *LabelInfo1, *LabelNomBase1, *LabelInfo2, *LabelNomBase2;
  QWidget* PanelModifSurConversion;
  TNvSkinListe* ListeDonnees;
  QLabel *LabelCoursNonImportes, *LabelRelationSallesNonImportees;
  TNvbsSkinButton* BtnFermer;

 private:
  const TRapportFusion& FRapport;
};

}  // namespace nv
