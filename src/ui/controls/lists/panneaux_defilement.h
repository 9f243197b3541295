// The scroll panels of the skinned list (nv_skin_liste.h): the right panel (`TNvAscenseurVListe`), a
// skinned vertical bar below a column of image buttons (key, pencil, bin, expand, statistics, the level buttons with
// the no-cumulation one, extra buttons), and the bottom panel (`TNvAscenseurHListe`), a skinned horizontal bar right of
// the selection and row counters (`TInfosLibelle`) and extra buttons.
//
// Each panel keeps its bar in step with the inner list: the range from the row heights or column widths
// (`CalculerPlageAscenseur`, pixels from 1), the position from the top-left cell, the clicks turned into
// the inner list's own scroll actions (nothing when the end is in view), the thumb's drag into a new top
// row or left column. The bar refuses every change of position while the inner list edits a cell
// (`TBarreAscenseurListe::OnChangementPositionAutorise`), so the bars stand still during an entry.
//
// Ownership: children of their list; the extra buttons are the panel's. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QLabel>
#include <QPointer>
#include <QWidget>

#include "core/couleurs.h"
#include "ui/controls/lists/geometrie_liste.h"
#include "ui/controls/skinned/nv_bs_controles.h"

namespace nv {

class TNvSkinListe;
class TNvFlatBoutonImage;
class TBitmap;

// The bitmap resource of that name, the caller's (a 2 x 2 placeholder when it cannot be loaded).
TBitmap* ChargerBitmapListe(const std::string& ANom);

// The range of a bar for an extent (rows or columns): pixels from 1 to Max, a page of the visible part.
struct TPlageAscenseur {
  int32_t Max = 1;
  int32_t Page = 1;
  bool Enabled = false;
  bool operator==(const TPlageAscenseur&) const = default;
};
// AVertical: rows and AHauteurListe; else columns and the list's width. ALigne the line between two.
TPlageAscenseur CalculerPlageAscenseur(const TModeleListe& AModele, bool AVertical, int32_t ALigne,
                                       int32_t ATailleListe);
// The bar's position for the inner list's top row (left column).
int32_t PositionAscenseur(const TModeleListe& AModele, bool AVertical, int32_t ALigne);
// The top row (left column) for a thumb dragged to APosition.
int32_t LigneDepuisPosition(const TModeleListe& AModele, bool AVertical, int32_t ALigne, int32_t APosition,
                            int32_t AMax, int32_t APage);
// Whether a click on the bar scrolls: not when everything shows, nor towards the end when it is in view.
bool DefilementPermis(int32_t AMax, int32_t APage, int32_t APosition, TScrollCode ACode);

// A skinned bar that asks before its position changes.
class TBarreAscenseurListe : public TNvbsSkinScrollBar {
 public:
  explicit TBarreAscenseurListe(QWidget* AParent);
  // Consulted before every change; while it answers false the position stays as it is.
  std::function<bool(QObject* ASender)> OnChangementPositionAutorise;
  bool PositionAutorisee() { return !OnChangementPositionAutorise || OnChangementPositionAutorise(this); }
  // The position set when allowed; false otherwise.
  bool DefinirPosition(int32_t APosition);
};

class TNvAscenseurListe : public QWidget {
 public:
  TNvAscenseurListe(QWidget* AParent, TNvSkinListe& AListe, Qt::Orientation AKind);

  TBarreAscenseurListe& Barre() const { return *FScrollBar; }
  bool Dragging() const { return FDragging; }
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  // An extra image button at APosition of the extra buttons (appended when out of range).
  TNvFlatBoutonImage* AjouterUnBouton(int32_t APosition);
  void EnleverUnBouton(TNvFlatBoutonImage* ABouton);

  virtual void DisposerElements() = 0;
  // A click on the bar: the inner list scrolls as its own bar would make it.
  void Defiler(TScrollCode ACode);
  virtual void MettreAJourPlage();
  void SynchroniserPosition();
  virtual void MettreAJourVisibilite() = 0;

 protected:
  bool Vertical() const { return FKind == Qt::Vertical; }
  void resizeEvent(QResizeEvent* AEvenement) override;
  void paintEvent(QPaintEvent* AEvenement) override;
  void SuiviPouce();

  TNvSkinListe& FListeMere;
  TBarreAscenseurListe* FScrollBar;
  std::vector<TNvFlatBoutonImage*> FListeBoutonSup;
  bool FDragging = false;

 private:
  Qt::Orientation FKind;
  TColor FColor = clBtnFace;
};

class TNvAscenseurHListe : public TNvAscenseurListe {
 public:
  TNvAscenseurHListe(QWidget* AParent, TNvSkinListe& AListe);
  QLabel& LabelExtraction() const { return *FLabelExtraction; }
  QLabel& LabelSelection() const { return *FLabelSelection; }
  void DisposerElements() override;
  void MettreAJourVisibilite() override;

 private:
  QLabel* FLabelExtraction;
  QLabel* FLabelSelection;
};

class TNvAscenseurVListe : public TNvAscenseurListe {
 public:
  TNvAscenseurVListe(QWidget* AParent, TNvSkinListe& AListe);
  ~TNvAscenseurVListe() override;

  enum class TBouton : uint8_t { Cle, Crayon, Poubelle, Deploiement, Stat };
  TNvFlatBoutonImage* Bouton(TBouton AKind) const { return *const_cast<TNvAscenseurVListe*>(this)->Champ(AKind); }
  TNvFlatBoutonImage* BoutonCumul(int32_t ARang) const { return FBoutonCumul[ARang]; }
  // The button exists and is visible.
  bool AvecBouton(TBouton AKind) const;
  // Created on true (made visible), freed on false; the panel's visibility follows.
  void SetAvecBouton(TBouton AKind, bool AAvec);
  int32_t NombreNiveaux() const { return FNombreNiveaux; }
  void SetNombreNiveaux(int32_t AValue);
  int32_t NiveauCourant() const { return FNiveauCourant; }
  void SetNiveauCourant(int32_t AValue);
  bool AvecBoutonSansCumul() const;
  void SetAvecBoutonSansCumul(bool AValue);
  // Every button's picture loaded again through the list's recolouring (after the skin applied).
  void RecolorerImages();
  // The level buttons' captions: the number of levels less their rank.
  void ActualiserLibellesNiveaux();
  void DisposerElements() override;
  void MettreAJourVisibilite() override;

 private:
  TNvFlatBoutonImage* CreerBouton(const std::string& AImage);
  TNvFlatBoutonImage** Champ(TBouton AKind);
  void CliquerNiveau(int32_t ATag);

  TNvFlatBoutonImage* FBoutonCle = nullptr;
  TNvFlatBoutonImage* FBoutonCrayon = nullptr;
  TNvFlatBoutonImage* FBoutonPoubelle = nullptr;
  TNvFlatBoutonImage* FBoutonDeploiement = nullptr;
  TNvFlatBoutonImage* FBoutonStat = nullptr;
  TNvFlatBoutonImage* FBoutonCumul[6] = {};
  // Each button's picture resource; a freed button's entry reads null.
  std::vector<std::pair<QPointer<TNvFlatBoutonImage>, std::string>> FImages;
  int32_t FNombreNiveaux = 0;
  int32_t FNiveauCourant = 0;
};

// A counter of the bottom panel.
class TInfosLibelle {
 public:
  TInfosLibelle(TNvSkinListe& AListe, QLabel& ALabel) : FListeMere(AListe), FLabel(ALabel) {}

  std::string Caption() const { return FLabel.text().toStdString(); }
  // With Autosize the label becomes the text's width + 10.
  void SetCaption(const std::string& AValue);
  bool Autosize() const { return FAutosize; }
  // On: the label becomes the text's width.
  void SetAutosize(bool AValue);
  int32_t Width() const { return FLabel.width(); }
  // Ignored while Autosize is on.
  void SetWidth(int32_t AValue);
  bool Visible() const { return FLabel.isVisibleTo(FLabel.parentWidget()); }
  void SetVisible(bool AValue);
  bool Automatique = true;
  QLabel& Label() const { return FLabel; }

 private:
  TNvSkinListe& FListeMere;
  QLabel& FLabel;
  bool FAutosize = false;
};

}  // namespace nv
