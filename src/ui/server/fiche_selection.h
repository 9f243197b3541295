// The selection form (`TFicheSelection`, "Sélectionner"): the product's all-purpose picking window. A
// caller prepares it for a kind (`ReInitialiserSelection`: the selection table filled for that kind,
// engine/domain/table_selection.h), may then change its caption, buttons and list, shows it beside the
// control that asked (`Afficher`), which runs a loop of its own until the operator validates or cancels,
// and reads the selected rows of `ListeSelection` (for the kinds the table fills, through
// `ContexteSelection().AllerALigne`).
//
// The form: the sort-option frame above the list for the kinds that group their rows (1, 2, 4, 5, 7, 8,
// 9, 11, 12, 13), the "Uniquement les extraits" check box for the kinds that offer it, for the classes on
// the councils' tab "Uniquement les classes sans conseil" (the process's filter), the list (one
// column of the lines' names, row height 17; title rows of the calendars and category headers drawn in
// the list's title colours), and Nouveau, Annuler and Valider at the bottom right. Its size
// (`CalculTailleFenetre`): the list at least 9 rows high, the height cut by the two-thirds rule of the
// monitor (engine/domain/regles_fiche_selection.h), the width the largest of the list's, 130 with the
// check box, the minimum width asked and the buttons'.
//
// Valider is enabled at the display for the modalities, for the other kinds when rows are selected on
// the national files' groups list ("GEP", "GROUPE", "LISTE"), else by the list's rules.
//
// The loop: the form ends with OK through Valider when it is modal, has no check, or the caller's check
// accepts (a check that refuses keeps it open); with Cancel through Annuler, Escape, the close button,
// its hiding, the application's end, or when another window of the program becomes active (except a drag
// ghost or the wait window, which the fills show). The first display after start-up places it beside
// the rectangle given; later ones keep where the operator left it.
//
// The list's rules (engine/domain/regles_fiche_selection.h) apply after each selection change when the
// operator may act (the rights grant the kind's right, nil rights granting all, or the form was shown
// for a selection in the class-councils work mode or with the planning open; without the right, and but
// for the planning open for a selection, the list loses its options): title rows never stay
// selected, Valider follows the lines selected; Enter gives the focus to Valider when the first selected
// line may be validated; the arrows enable Valider by the line reached; a click on a category header
// expands or collapses it. Typed text goes to the type-ahead routine (the resources' search by name for
// the kinds the table fills, none for kind 0), whose row the list selects. The fills read the display's
// work mode, current tab and display (ui/display), the current list's kind and the current meeting
// session, which the form gives the table at each preparation; the items of the current list are the
// caller's to give (`ContexteSelection().ElementsListeCourante`).
//
// The simultaneous assignment panel ("Affecter simultanément": `RBTout`, `RBSelection`) shows for a kind
// whose options ask it; at each display the radio buttons take the kind's stored choice (`RBSelection`
// enabled only when permitted) and a click stores it back, the one True, the other False.
//
// Skin: the form's skin data gives the sort panel's bevels the skin's medium colour (the sort frame's
// popup takes its own colours from its panel's). The form follows the application's window-colour event
// (`TCouleurFenetreGlobaleAMettreAJourEvent`): its skin data is reset and the skin manager's current one
// taken again; it leaves that event when it is freed.
//
// One form per process (`FicheSelection`), made at start-up by the main window's creation through the
// skin manager when there is one (`CreerFicheSelection`) and freed with it. Ownership: a Qt widget; its controls are
// its children; the base and the rights are borrowed. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/couleurs.h"
#include "core/interface.h"
#include "engine/domain/regles_fiche_selection.h"
#include "kernel/utilisateurs_droits.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/server/frame_options_tri.h"

class QEventLoop;
class QPainter;

namespace nv {

class TMulticastEventsManager;
class TNvLabel;
class TNvSkinRadioButton;
class TNvbsSkinData;
class TZyVPanel;
class TPanneauChoixContraintes;
class TPanneauMEFSelection;
struct IDonneesConformiteMEF;
struct IEditionsCours;
struct IFicheCoursSelection;
class TAffichageOptionsTri;
class TBaseXiZYV;
class TContexteSelection;
class TNvbsSkinButton;
class TNvSkinCheckBox;
class TNvSkinListe;
enum class TypeGenreSelection : uint8_t;

// The typed text: the display row to select, -1 for none.
using TParseurProc = std::function<int32_t(const std::string& ATexte)>;
using TFonctionBooleenne = std::function<bool()>;

class TFicheSelection : public TNvSkinFormArrondie, public IChoixOptionTri {
 public:
  explicit TFicheSelection(QWidget* AOwner = nullptr);
  // AEvenements: the bus whose window-colour event the form follows (nil: the application's, none
  // without an application).
  TFicheSelection(QWidget* AOwner, TMulticastEventsManager* AEvenements);
  ~TFicheSelection() override;

  // AEdition: the kind of reference list that Nouveau creates.
  void ReInitialiserSelection(TypeGenreSelection AGenre, uint8_t AEdition, bool AAvecAucun, bool APourFiche,
                              bool AAvecNouveau, TypeDroitDe AAvecDroitDe, TypeDroitQuoi ADroitDeQuoi);
  TypeResultatModal Afficher(const TypeRectangleFiche& ARect, uint32_t ANombre,
                             const TFonctionBooleenne& AProcFaireSurValidation = nullptr,
                             const TParseurProc& AProcFaireSurParseur = nullptr, bool AEditable = false,
                             bool AEnSelection = false);
  void Actualiser(uint32_t ANombre, int32_t AModeAffichage);
  void ReAfficherSelection();
  void CalculTailleFenetre(bool AHauteurIndefini);
  void ChoisirOptionTri(int32_t ANoOptionTri) override;

  TypeResultatModal ResultatModal() const { return FResultat; }
  // The row selected alone, as a click of the operator selects it (the list's rules applied).
  void SelectionnerRangee(uint32_t ARangee);
  // A display row's rectangle in the form's coordinates (its first column); empty when not shown.
  QRect RectangleRangee(uint32_t ARangee) const;
  // The list's colours of the title rows and of the selected rows.
  TColor CouleurTitres() const;
  TColor CouleurSelection() const;
  // A result other than none ends the loop and hides the form.
  void SetResultatModal(TypeResultatModal AResultat);

  // The handlers, as the controls raise them.
  void ListeSelectionSurSelection();
  void ListeSelectionKeyDown(int32_t& AKey, Qt::KeyboardModifiers AShift);
  void ListeSelectionMouseDown(int32_t X, int32_t Y);
  void ListeSelectionDblClick();
  int32_t ListeSelectionSurParseur(const std::string& ATexte);
  // The activation went to AActive (nil: a window of another program).
  void FormDeactivate(QWidget* AActive);
  void BoutonValiderClick();
  void BoutonAnnulerClick();
  void RBToutMouseUp();
  void RBSelectionMouseUp();
  void NvSkinFormArrondiePostInitSkinData(TNvbsSkinData* ASkinData);
  // The window-colour event: the skin data reset, the skin manager's current one taken.
  void SurCouleurFenetreGlobale();

  // The base the table is filled from (nil: the current base) and the rights asked (nil: all granted).
  TBaseXiZYV* Base = nullptr;
  IDroitDeZYV* Droits = nullptr;
  // Whether a (work group, tab) of the display is current (nil: the display engine's answer).
  std::function<bool(const std::string& AGroupe, const std::string& AOnglet)> EstOngletCourant;
  // Whether the planning display is open (nil: it is not); the classes are then the planning's.
  std::function<bool()> EstPlanningOuvert;
  // Valider closes without calling the caller's check.
  bool EstModale = false;
  TFonctionBooleenne FaireSurValidation;
  TParseurProc FaireSurParseur;
  std::function<void()> FaireSurSelection;
  std::function<void()> SurReactualiserSelection;
  // The minimum client width asked by the caller; 0 again when the form hides.
  uint32_t LargeurMin = 0;
  bool SelectionAvecNouveau = false, SelectionPourFiche = false;
  uint8_t GenreEdition = 0;

  TNvSkinListe* ListeSelection;
  QWidget* PanelListe;
  TZyVPanel* PanelTri;
  TFrameOptionsTri* FrameOptionsTri;
  TNvSkinCheckBox* CheckBoxExtrait;
  // "Uniquement les classes sans conseil": kind 4 on the councils' tab, under the extract check box.
  TNvSkinCheckBox* cbClassesSansConseil;
  // The constraint choice, shown for a course sheet's candidates (kinds 2 to 7).
  TPanneauChoixContraintes* PanelChoixContraintes;
  // "Conformes aux MEF" with its legend, shown for a course sheet's subjects, classes and parts with the MEF
  // conformity.
  TPanneauMEFSelection* PanelMEF;
  QWidget* PanelCheckBoxAffectation;
  TNvLabel* LabelTitreAffectation;
  TNvSkinRadioButton *RBTout, *RBSelection;
  QWidget* PanelBoutons;
  TNvbsSkinButton *BoutonValider, *BoutonAnnuler, *BoutonNouveau;
  // The correspondence mode's panels above and under the list, and the export label under it
  // (selection_correspondance.h); nil until made, shown only for their kinds.
  QWidget* PanelCorrespondance1 = nullptr;
  QWidget* PanelCorrespondance2 = nullptr;
  QWidget* LabelExportTambrix = nullptr;

  // The form holding that list (the list or one of its parts); nil when none.
  static TFicheSelection* GetFicheSelectionFromListe(QObject* ASender);

 protected:
  void changeEvent(QEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;

 private:
  // The extract check box, the classes' council filter and the constraint choice, above the list.
  void CreerControlesDuHaut(QWidget* AClient);
  TContexteSelection& Contexte() const;
  TBaseXiZYV& BaseSelection() const;
  bool DroitDuGenreAccorde() const;
  bool OperateurPeutAgir() const;
  // The controls that show the kind's stored options, as the form is shown.
  void PrendreOptionsDuGenre();
  int32_t HauteurPanelAffectation() const;
  // The kind's MEF state for the course sheet served (none without one), the MEF data it reads and the
  // MEF box.
  void PreparerConformiteMEF(TypeGenreSelection AGenre, TBaseXiZYV* ABase);
  // The table refilled under the wait window, the deactivation ignored meanwhile.
  void RemplirSousPatience();
  // A class or partition line selected first, without Shift or Ctrl: its lines shown or hidden.
  void OuvrirFermerSelection(const std::vector<uint32_t>& ARangees);
  void DisposerControles();
  void DessinerCellule(int32_t ARow, QRect& ARect, uint8_t AEtat);
  // The title colours of the list for a calendar's title or a category's header.
  void PeindreTitre(QPainter& ACanvas, const QRect& ARect);
  std::vector<uint32_t> RangeesSelectionnees() const;

  std::unique_ptr<TAffichageOptionsTri> FMenuTri;
  // Shown for a course sheet: the answers of its candidates over the base, the course editions and the
  // engine's course-constraint set of the moment.
  std::unique_ptr<IFicheCoursSelection> FFicheCours;
  // Shown for a course sheet: the MEF data its subjects and classes are checked against (the national
  // ones when the conformity comes from the national files, else the base's).
  std::unique_ptr<IDonneesConformiteMEF> FDonneesMEF;
  IPtr<IEditionsCours> FEditionsCours;
  TypeResultatModal FResultat = TypeResultatModal::mrAucun;
  QEventLoop* FBoucle = nullptr;
  bool FDesactivationIgnoree = false;
  bool FEnSelection = false;
  int32_t FDernierDeplacementParFleche = 0;
  bool FSelectionViaParseur = false;
  TMulticastEventsManager* FEvenementsCouleur = nullptr;
};

// The process's form; nil before its creation.
TFicheSelection* FicheSelection();
// Makes the process's form (a former one freed first).
TFicheSelection* CreerFicheSelection(QWidget* AOwner = nullptr);
void LibererFicheSelection();
// The next display is again the first after start-up (placed beside its rectangle).
void OublierPremierAffichageSelection();

}  // namespace nv
