// What the dialog boxes and the rounded forms share (`TFenetreArrondie`): a borderless window of one
// colour clipped to its rounded outline (nv_arrondi.h), through which it implements `IArrondi`, with a
// title strip (panel_titre.h) made by the window, its help identifier, and Escape seen before the
// window's controls (the platform's key preview): Escape pressed on the window or any control of it,
// wherever the focus is, runs the window's `Echap` and goes no further.
//
// Painting: the window's colour, then the outline (the mask rebuilt after every resize) and its border.
// Each resize lays the window out again (`Disposer`). `PremierParentDe` is the nearest parent of a
// class among a control's parents.
//
// A Qt widget; it owns its key filter. Main thread only.
#pragma once

#include <string>

#include <QDialog>

#include "core/couleurs.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/panel_titre.h"

namespace nv {

class TFenetreArrondie : public QDialog, public TArrondiDelegue {
 public:
  ~TFenetreArrondie() override;

  TColor Couleur() const { return FCouleur; }
  TNvCustomPanelTitre* Titre() const { return FTitre; }
  // The title strip shown; hiding it keeps the height the window keeps (`HauteurGardee`) and shrinks
  // the window by the strip.
  bool AvecTitre() const { return FTitreVisible; }
  void SetAvecTitre(bool AValue);
  // The title strip's help and configuration buttons shown.
  bool Aide() const { return FTitre && FTitre->BoutonAide(); }
  void SetAide(bool AValue);
  bool Configuration() const { return FTitre && FTitre->Bouton(EnumBoutonTitre::Configuration); }
  void SetConfiguration(bool AValue);
  const std::string& IdentifiantAide() const { return FIdentifiantAide; }
  // Stored; the strip shows the assistant's help of it, or raises its help click.
  void SetIdentifiantAide(const std::string& AValue);
  void AjouterUnBoutonDansTitre(int32_t APosition, const std::string& ANomBouton);
  void SupprimerUnBoutonDansTitre(const std::string& ANomBouton);

 protected:
  TFenetreArrondie(QWidget* AOwner, Qt::WindowFlags AFlags);
  // The outline of a new window (radius 8 of its own, a border 2 wide in that colour) and its size
  // (424 × 211).
  void InitialiserFenetre(TColor ACouleurBordure);
  // The window's colour, painted under its controls.
  void SetCouleurFenetre(TColor AValue);
  // The answer to Escape.
  virtual void Echap() = 0;
  // Lays the window out after a resize.
  virtual void Disposer() = 0;
  // The height that showing or hiding the title keeps: the frame's or the client area's.
  virtual int32_t HauteurGardee() const = 0;
  virtual void SetHauteurGardee(int32_t AValue) = 0;

  void paintEvent(QPaintEvent* AEvenement) override;
  void resizeEvent(QResizeEvent* AEvenement) override;
  void showEvent(QShowEvent* AEvenement) override;
  void hideEvent(QHideEvent* AEvenement) override;
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

  TNvCustomPanelTitre* FTitre = nullptr;
  bool FTitreVisible = true;

 private:
  void RetirerFiltre();

  TColor FCouleur = 0;
  QRegion FRegion;
  std::string FIdentifiantAide;
  bool FFiltreInstalle = false;
};

// The nearest parent of the control that is a T (never the object itself); nil when none, when the
// object is nil or is no widget.
template <class T>
T* PremierParentDe(QObject* AObject) {
  auto* controle = qobject_cast<QWidget*>(AObject);
  for (QWidget* parent = controle ? controle->parentWidget() : nullptr; parent; parent = parent->parentWidget())
    // varies: any widget may hold the control; only a T ends the walk
    if (auto* trouve = dynamic_cast<T*>(parent)) return trouve;
  return nullptr;
}

}  // namespace nv
