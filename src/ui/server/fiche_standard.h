// The window of the standard availability grid of the teachers or of the classes (`TFicheStandard`):
// the week grid of the base painted with three pens (hard unavailability, optional unavailability,
// wish) over the weeks of the displayed period that are every-week weeks of the year. A stroke from a
// cell over a rectangle of cells adds the pen's weeks, or removes them when its first cell held them
// already; moving back shrinks the rectangle. Valider sends the whole grid in one call of the
// availability service; Annuler writes nothing.
//
// A refused Valider keeps the window open with its edits and shows the service's refusal under the
// grid, so that nothing painted is lost without a word.
//
// Its texts are translation keys, the French texts standing in for a key the dictionary lacks; the
// pens' pictures are the program's pictures "PinceauRougeAncien", "PinceauOrange" and "PinceauVertAncien"
// (their colour-blind variants in that mode), each drawn in the six looks of a flat button.
//
// A rounded skinned form, modal (`AfficherFicheStandard`), made by the skin manager's form factory over
// the current base for the kind the display shows; the base is borrowed. Main thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <QLabel>

#include "core/domaine.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/dialogs/form_arrondie.h"
#include "ui/controls/grids/nv_grille.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/server/edition_indispo.h"
#include "ui/server/grille_standard.h"

namespace nv {

class TBaseXiZYV;

class TFicheStandard : public TNvSkinFormArrondie {
 public:
  struct TypeDragInfo {
    QPoint StartPos;  // X the row, Y the column of the cell where the stroke began
    std::unique_ptr<TAffZYV_EditionIndispo> BuffData;
    TypeAffDispo Indisp = TypeAffDispo::indDure;
    bool Add = false;
  };

  // AGenre: GA_Professeur or GA_Classe; ADomaine: the weeks edited.
  TFicheStandard(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre, const TypeDomaine& ADomaine,
                 QWidget* AOwner = nullptr);
  // Over the current base (net/services/appels_services.h), for the kind the display shows, on the weeks
  // of DomaineGrilleStandard: what the form factory makes.
  explicit TFicheStandard(QWidget* AOwner);
  ~TFicheStandard() override;

  // The weeks of the window: the displayed period's ∩ the year's every-week weeks ∩ weeks 1 to 52.
  static TypeDomaine DomaineGrilleStandard(const TBaseXiZYV& ABase);

  TNvCustomGrille* GrilleStandard() const { return FGrille; }
  TAffZYV_EditionIndispo& DataIndispo() { return *FDataIndispo; }
  TypeAffDispo Pinceau() const { return FDragInfo.Indisp; }
  void ChoisirPinceau(TypeAffDispo APinceau);
  TNvFlatBoutonImage* BoutonPinceau(TypeAffDispo APinceau) const;
  QLabel* LabelPinceau(TypeAffDispo APinceau) const;
  QLabel* LabelCommentaire() const { return FLabelCommentaire; }
  TypeGenreArticleDispo GenreArticle() const { return FGenreArticle; }
  TNvbsSkinButton* BtnValider() const { return FBtnValider; }
  TNvbsSkinButton* BtnFermer() const { return FBtnFermer; }
  // The service's refusal of the last Valider, shown under the grid (empty when none).
  QString Refus() const { return FLabelRefus->text(); }
  bool AccessibiliteCouleurs() const { return FAccessibilite; }
  void SetAccessibiliteCouleurs(bool AValue);

  void BtnValiderClick();
  void BtnAnnulerClick();
  // The strokes, by cell (row, column) of the grid.
  void DebuterTrait(int32_t ALigne, int32_t AColonne);
  void ContinuerTrait(int32_t ALigne, int32_t AColonne);
  void TerminerTrait();

 protected:
  // A press on a pen's label chooses the pen as its button does.
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void CreerGrille(const TBaseXiZYV& ABase);
  void TracerVers(int32_t ALigne, int32_t AColonne);

  TBaseXiZYV& FBaseXiZYV;
  TypeGenreArticleDispo FGenreArticle;
  TypeDomaine FDomaineGrilleStandard;
  TFormeSemaine FForme;
  std::unique_ptr<TAffZYV_EditionIndispo> FDataIndispo;
  bool FDragging = false;
  TypeDragInfo FDragInfo;
  bool FAccessibilite = false;
  TNvCustomGrille* FGrille = nullptr;
  TNvFlatBoutonImage* FBtnIndisponibilites = nullptr;
  TNvFlatBoutonImage* FBtnOptionnelles = nullptr;
  TNvFlatBoutonImage* FBtnVoeux = nullptr;
  QLabel* FLabelDisponibilites = nullptr;
  QLabel* FLabelOptionnelles = nullptr;
  QLabel* FLabelVoeux = nullptr;
  QLabel* FLabelCommentaire = nullptr;
  QLabel* FLabelRefus = nullptr;
  TNvbsSkinButton* FBtnFermer = nullptr;
  TNvbsSkinButton* FBtnValider = nullptr;
};

// The grid of the kind the display shows (ui/display/etat_affichage.h): the classes' one for the classes,
// the teachers' one otherwise.
TypeGenreArticleDispo GenreFicheStandardCourant();
// The window over the current base for that kind, made by the registered skin manager's form factory and
// given the windows' skin (made plainly, without skin, when no manager is registered); the caller's.
TFicheStandard* CreerFicheStandard(QWidget* AOwner = nullptr);
// Makes the window, shows it modally, then frees it; its result is not used.
void AfficherFicheStandard(QWidget* AOwner = nullptr);

// The program's picture of that name and class (a single look, its colour-blind variant in that mode) given
// to the flat button as the strip of its six looks; nothing when the picture cannot be loaded. The pens
// here, the change of year's buttons that open this window.
void DonnerImageUnique(TNvFlatBoutonImage& ABouton, TClasseGraphique AClasse, const std::string& ANom);

}  // namespace nv
