// The rounded windows' common part (see fenetre_arrondie.h).
#include "ui/controls/dialogs/fenetre_arrondie.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "ui/controls/skinned/outils_couleurs_dessin.h"

namespace nv {

// A frameless dialog that paints its own background and rounded border, and passes title settings
// on to its title bar when it has one. While shown, it filters the whole application's events to
// catch Escape; the filter goes when it is hidden or destroyed.
TFenetreArrondie::TFenetreArrondie(QWidget* AOwner, Qt::WindowFlags AFlags)
    : QDialog(AOwner, AFlags | Qt::FramelessWindowHint), TArrondiDelegue(this) {}

TFenetreArrondie::~TFenetreArrondie() { RetirerFiltre(); }

void TFenetreArrondie::InitialiserFenetre(TColor ACouleurBordure) {
  TNvCustomArrondi& arrondi = Arrondi();
  arrondi.SetRayonCourbure(8);
  arrondi.SetParentRayonCourbure(false);
  arrondi.SetParentCoinsArrondis(false);
  arrondi.SetMAJRegion(true);
  arrondi.SetBordure(true);
  arrondi.SetLargeurBordure(2);
  arrondi.GetCouleurBordure()->SetCouleurActive(ACouleurBordure);
  resize(424, 211);
}

void TFenetreArrondie::SetAide(bool AValue) {
  if (FTitre) FTitre->SetBoutonAide(AValue);
}

void TFenetreArrondie::SetConfiguration(bool AValue) {
  if (FTitre) FTitre->SetBouton(EnumBoutonTitre::Configuration, AValue);
}

// Kept in the field even without a title bar, unlike the help and configuration switches, which
// are then dropped.
void TFenetreArrondie::SetIdentifiantAide(const std::string& AValue) {
  FIdentifiantAide = AValue;
  if (FTitre) FTitre->SetIdentifiantAide(AValue);
}

void TFenetreArrondie::SetAvecTitre(bool AValue) {
  if (AValue == FTitreVisible) return;
  // Read before the flag changes and given back after, so that the height is taken in the old
  // state and applied in the new one.
  const int32_t gardee = HauteurGardee();
  FTitreVisible = AValue;
  if (FTitre) FTitre->setVisible(AValue);
  SetHauteurGardee(gardee);
  update();
}

void TFenetreArrondie::AjouterUnBoutonDansTitre(int32_t APosition, const std::string& ANomBouton) {
  if (FTitre) FTitre->AjouterUnBouton(APosition, ANomBouton);
}

void TFenetreArrondie::SupprimerUnBoutonDansTitre(const std::string& ANomBouton) {
  if (FTitre) FTitre->SupprimerUnBouton(ANomBouton);
}

void TFenetreArrondie::SetCouleurFenetre(TColor AValue) {
  FCouleur = AValue;
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, CouleurQt(AValue));
  setPalette(palette);
  InvalidateNC();
  update();
}

// The fill comes first, otherwise it would cover the border.
void TFenetreArrondie::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.fillRect(rect(), CouleurQt(FCouleur));
  AppliquerArrondis(true, peintre, FRegion, rect(), false);
}

void TFenetreArrondie::resizeEvent(QResizeEvent* AEvenement) {
  QDialog::resizeEvent(AEvenement);
  Disposer();
}

void TFenetreArrondie::showEvent(QShowEvent* AEvenement) {
  if (!FFiltreInstalle) {
    qApp->installEventFilter(this);
    FFiltreInstalle = true;
  }
  QDialog::showEvent(AEvenement);
}

void TFenetreArrondie::hideEvent(QHideEvent* AEvenement) {
  RetirerFiltre();
  QDialog::hideEvent(AEvenement);
}

void TFenetreArrondie::RetirerFiltre() {
  if (!FFiltreInstalle) return;
  qApp->removeEventFilter(this);
  FFiltreInstalle = false;
}

// Sees the key before the focused child does. The `window()` test lets Escape through when it is
// meant for another window, such as a dialog opened above this one. Returning True also keeps
// `QDialog` from rejecting on Escape by itself: `Echap` alone decides.
bool TFenetreArrondie::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(AEvenement)->key() == Qt::Key_Escape) {
    auto* cible = qobject_cast<QWidget*>(AObjet);
    if (cible && cible->window() == this && isVisible()) {
      Echap();
      return true;
    }
  }
  return QDialog::eventFilter(AObjet, AEvenement);
}

}  // namespace nv
