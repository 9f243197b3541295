// Writing a text over a picture (see ecriture_graphique.h).
#include "ui/controls/skins/ecriture_graphique.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/application_serveur_graphique.h"
#include "ui/controls/skins/police.h"

namespace nv {

// Draws a text once, centred, on a canvas taken from the picture, then gives the canvas back to
// it. Halves are truncated separately: a 31 x 13 text in a 100 x 40 picture goes to x = 50 - 15 =
// 35, y = 20 - 6 = 14. A text larger than the picture gets a negative position and is cut on both
// sides.
QPoint PositionTexteDansGraphique(const QSize& AGraphique, const QSize& ATexte) {
  return {AGraphique.width() / 2 - ATexte.width() / 2, AGraphique.height() / 2 - ATexte.height() / 2};
}

void EcrireTexteDansGraphique(TGraphique& AGraphic, const std::string& ATexte, const std::string& AFontName,
                              TFontStyles AFontStyle, TColor AFontColor, int32_t AFontSize) {
  const bool bitmap = AGraphic.InheritsFrom(TBitmap::ClasseStatique());
  QImage toile;
  if (bitmap) {
    toile = AGraphic.Image();
  } else {
    toile = QImage(AGraphic.Largeur(), AGraphic.Hauteur(), QImage::Format_RGB32);
    toile.fill(PixelDeCouleur(clFuchsia));
    if (!AGraphic.Vide()) {
      QPainter fond(&toile);
      fond.drawImage(0, 0, AGraphic.Image());
    }
  }
  // A picture without width or height gives a null canvas, on which no painter can be opened.
  if (!toile.isNull()) {
    QPainter peintre(&toile);
    const QFont police = TFont(AFontName, AFontSize, AFontStyle, AFontColor).EnQFont();
    peintre.setFont(police);
    peintre.setPen(QColor(PixelDeCouleur(AFontColor)));
    peintre.setBrush(Qt::NoBrush);
    const QString texte = QString::fromStdString(ATexte);
    const QFontMetrics mesure(police, &toile);
    const QPoint position =
        PositionTexteDansGraphique(toile.size(), QSize(mesure.horizontalAdvance(texte), mesure.height()));
    // drawText places the baseline, not the top of the text, hence the ascent added to y.
    peintre.drawText(position + QPoint(0, mesure.ascent()), texte);
  }
  AGraphic.SetImage(toile);
  if (!bitmap && AGraphic.InheritsFrom(TNvPngImage::ClasseStatique()))
    static_cast<TNvPngImage&>(AGraphic).TransparentColor = clFuchsia;
}

void InstallerPeintreEcriture() { TTraitementImageEcriture::SetPeintre(&EcrireTexteDansGraphique); }

}  // namespace nv
