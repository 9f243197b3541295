/*
 * Shows and drags a sort marker, an image with a label, along the strip above a list. One template
 * serves two list classes, and their traits supply the image, the scrolling and the small
 * differences in behaviour. Mouse events on the child widgets reach Glisser through the event
 * filter; it moves the marker and, on release, gives the name of the column under it to the list's
 * sort rules. In the other direction, PlacerCurseur reads the rules to align the marker with its
 * column.
 */
#include "ui/controls/lists/curseur_tri.h"

#include <QMouseEvent>
#include <QResizeEvent>

#include "app/graphiques.h"
#include "core/objet.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/lists/liste_triee.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/lists/regles_tri.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// The two lists' traits

QPixmap TTraitsCurseurTri<TNvSkinListe>::Image(TNvSkinListe& AListe, int32_t) {
  // Loaded afresh on each call, so recolouring starts from the stock image and not from an already
  // tinted one. The pixmap is made from it before the owner frees the bitmap on return.
  UniqueObjet<TBitmap> image(ChargerBitmapListe("TriCurseur"));
  AListe.ChangeCouleurBitmap(*image);
  return QPixmap::fromImage(image->Image());
}

void TTraitsCurseurTri<TNvSkinListe>::Defiler(TNvSkinListe& AListe, TScrollCode ACode) {
  // Scrolls only when the list's style includes a horizontal bar.
  const TScrollStyle barres = AListe.ScrollBars();
  if (barres == TScrollStyle::ssHorizontal || barres == TScrollStyle::ssBoth) AListe.PanelBas().Defiler(ACode);
}

void TTraitsCurseurTri<TZyVSortedStringList>::Preparer(TZyVCustomPanel& ACurseur) {
  ACurseur.SetBevelOuter(TBevelCut::bvNone);
  ACurseur.SetBevelInner(TBevelCut::bvNone);
}

QPixmap TTraitsCurseurTri<TZyVSortedStringList>::Image(TZyVSortedStringList&, int32_t ANumeroTri) {
  return QPixmap(QString::fromStdString(ANumeroTri == 2 ? ":/images/CURSEURTRI2.bmp" : ":/images/CURSEURTRI1.bmp"));
}

void TTraitsCurseurTri<TZyVSortedStringList>::Defiler(TZyVSortedStringList& AListe, TScrollCode ACode) {
  TZyVStringList& liste = AListe.Liste();
  if (liste.horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) liste.ModifyScrollBar(true, ACode, 0);
}

// ---------------------------------------------------------------------------------------------------
// The cursor

template <class TListe>
TCurseurTri<TListe>::TCurseurTri(TListe& AListe, QWidget* ABandeau, int32_t ANumeroTri)
    : TTraits::TBase(ABandeau),
      FListe(AListe),
      FImage(new QLabel(this)),
      FLabel(new QLabel(this)),
      FNumeroTri(ANumeroTri) {
  TTraits::Preparer(*this);
  // Must come before the size is read, since the size is taken from the pixmap. It is read only
  // here, so later images need the same dimensions.
  RecolorerImage();
  FLargeurImage = FImage->pixmap().width();
  FHauteurImage = FImage->pixmap().height();
  FImage->resize(FLargeurImage, FHauteurImage);
  FImage->setAttribute(Qt::WA_TranslucentBackground);
  FImage->installEventFilter(this);
  if constexpr (TTraits::GlisseParLibelle) FLabel->installEventFilter(this);
  FLabel->adjustSize();
  // Hidden before LargeurCurseur runs, so the empty label does not count in the width.
  if constexpr (TTraits::LibelleCacheSansTexte) FLabel->hide();
  // Leaves one pixel of the strip free above and below: a strip 24 high gives a marker 22 high.
  this->setGeometry(0, 1, LargeurCurseur(), ABandeau->height() - 2);
}

template <class TListe>
void TCurseurTri<TListe>::RecolorerImage() {
  FImage->setPixmap(TTraits::Image(FListe, FNumeroTri));
}

template <class TListe>
int32_t TCurseurTri<TListe>::LargeurCurseur() const {
  // isVisibleTo answers for the label's own state even before the marker is shown. An image of 12,
  // a gap of 2 and a label of 40 give 54, or 14 with the label hidden.
  return FLargeurImage + TTraits::EcartImageLibelle + (FLabel->isVisibleTo(this) ? FLabel->width() : 0);
}

template <class TListe>
void TCurseurTri<TListe>::SetLibelle(const std::string& AValue) {
  FLabel->setText(QString::fromStdString(AValue));
  FLabel->adjustSize();
  if constexpr (TTraits::LibelleCacheSansTexte) FLabel->setVisible(!AValue.empty());
  // The label must have its new size and visibility by now, as the marker's width depends on both.
  PlacerCurseur();
}

template <class TListe>
void TCurseurTri<TListe>::resizeEvent(QResizeEvent* AEvenement) {
  TTraits::TBase::resizeEvent(AEvenement);
  FImage->move(0, (this->height() - FHauteurImage) / 2);
  FLabel->move(FLargeurImage + TTraits::EcartImageLibelle, (this->height() - FLabel->height()) / 2);
}

template <class TListe>
void TCurseurTri<TListe>::PlacerCurseur() {
  const int32_t colonne = FListe.Regles().NumeroColonne(FNumeroTri);
  // No column carries this sort, so the marker stays where it is.
  if (colonne <= 0) return;
  const int32_t gauche = GaucheCurseurTri(FListe.Liste(), colonne, FLargeurImage);
  const int32_t largeur = LargeurCurseur();
  if (gauche != this->x() || largeur != this->width()) this->setGeometry(gauche, this->y(), largeur, this->height());
}

template <class TListe>
bool TCurseurTri<TListe>::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // Returning false lets Qt deliver the event to the widget as usual; true consumes it.
  if (AObjet != FImage && AObjet != FLabel) return false;
  const QEvent::Type type = AEvenement->type();
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease &&
      type != QEvent::MouseButtonDblClick)
    return false;
  const int32_t x = static_cast<QMouseEvent*>(AEvenement)->position().toPoint().x();
  return Glisser(AEvenement, x, AObjet == FLabel ? TTraits::EcartImageLibelle : 0);
}

template <class TListe>
bool TCurseurTri<TListe>::Glisser(QEvent* AEvenement, int32_t AX, int32_t AEcart) {
  const QWidget* bandeau = this->parentWidget();
  const int32_t barre = bandeau ? bandeau->width() : this->width();
  TReglesTri& regles = FListe.Regles();
  switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
      if (static_cast<QMouseEvent*>(AEvenement)->button() != Qt::LeftButton) return true;
      // A press while an in-place entry runs only ends the entry.
      if (TerminerSaisieEnCours(false)) return true;
      // Distance from the grabbed point to the image centre, so the image does not jump under the
      // mouse. Grabbed at 3 on an image 12 wide, X0 is 3; a move to 8 then gives x() + 11, which
      // is 5 past the old centre.
      X0 = FLargeurImage / 2 - AX - AEcart;
      this->raise();
      this->setCursor(Qt::BlankCursor);
      FDragging = true;
      return true;
    case QEvent::MouseMove: {
      if (!FDragging) return false;
      const TGlisserCurseur glisser = GlisserCurseur(this->x() + AX + X0, FLargeurImage, barre, this->width());
      if (glisser.Defiler != 0)
        TTraits::Defiler(FListe, glisser.Defiler < 0 ? TScrollCode::scLineUp : TScrollCode::scLineDown);
      if (glisser.Gauche != this->x()) this->move(glisser.Gauche, this->y());
      return true;
    }
    case QEvent::MouseButtonRelease: {
      if (!FDragging) return false;
      // The drag is closed before Deposer runs, so whatever the rules trigger finds the marker no
      // longer dragging.
      this->unsetCursor();
      FDragging = false;
      // The traits decide whether the drop counts at the image centre or at the mouse itself.
      const int32_t depot = this->x() + AX + (TTraits::DepotAuCentre ? X0 : 0);
      const int32_t a = AbscisseDepot(depot, FLargeurImage, barre, this->width());
      const TZyVStringList& liste = FListe.Liste();
      // The drop is measured along the strip and converted to the list's own abscissa before the
      // column is looked up.
      regles.Deposer(FNumeroTri, liste.NomColonneALaPosition(XBandeauVersListe(liste, a)));
      return true;
    }
    // The second press arrives as this event, so FDragging stays false and the release after it
    // drops nothing.
    case QEvent::MouseButtonDblClick: regles.DoubleClic(FNumeroTri); return true;
    default: return false;
  }
}

// The member templates are defined in this source file, so each list class used with the marker
// needs its instantiation here, besides its traits.
template class TCurseurTri<TNvSkinListe>;
template class TCurseurTri<TZyVSortedStringList>;

}  // namespace nv
