// The colour grids of the colour dialog (see grille_couleurs.h).
#include "ui/controls/dialogs/grille_couleurs.h"

#include <algorithm>

#include <QMouseEvent>
#include <QPainter>

#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_couleur.h"

namespace nv {

namespace {

// Lays out, draws and handles clicks on a grid of colour cells, and computes the basic palette.
// CelluleGrille is the single source of the geometry: painting and hit testing both go through it
// with the widget's current size, so what is drawn is what can be clicked. The selection is an
// index into the colour list, -1 for none, and the colour list holds one entry per cell.
constexpr int32_t MargeGrille = 4;
constexpr int32_t EcartCellules = 2;

}  // namespace

TColor CouleurDeBase(int32_t ALigne, int32_t AColonne) {
  if (ALigne >= 7) return TUtilitairesCouleur::HSLtoRGB(0, 0, 20.0 * AColonne);
  // Row 3, column 2 gives hue 120 at luminance 50, a pure green. In the grey row above, column 5
  // gives luminance 100, which is white.
  return TUtilitairesCouleur::HSLtoRGB(60.0 * AColonne, 100, 12.5 * (ALigne + 1));
}

QRect CelluleGrille(const QSize& ATaille, int32_t ALignes, int32_t AColonnes, int32_t AIndex) {
  if (ALignes <= 0 || AColonnes <= 0 || AIndex < 0 || AIndex >= ALignes * AColonnes) return {};
  // The division drops the remainder, which stays as extra space at the right and bottom. A width
  // of 200 with 6 columns gives (200 - 8 - 10) / 6 = 30, with 2 pixels left over.
  const int32_t largeur = (ATaille.width() - 2 * MargeGrille - (AColonnes - 1) * EcartCellules) / AColonnes;
  const int32_t hauteur = (ATaille.height() - 2 * MargeGrille - (ALignes - 1) * EcartCellules) / ALignes;
  if (largeur <= 0 || hauteur <= 0) return {};
  const int32_t ligne = AIndex / AColonnes, colonne = AIndex % AColonnes;
  return {MargeGrille + colonne * (largeur + EcartCellules), MargeGrille + ligne * (hauteur + EcartCellules), largeur,
          hauteur};
}

int32_t CelluleAuPoint(const QSize& ATaille, int32_t ALignes, int32_t AColonnes, const QPoint& APoint) {
  for (int32_t i = 0; i < ALignes * AColonnes; ++i)
    if (CelluleGrille(ATaille, ALignes, AColonnes, i).contains(APoint)) return i;
  return -1;
}

TGrilleCouleurs::TGrilleCouleurs(QWidget* AParent, int32_t ALignes, int32_t AColonnes, std::vector<TColor> ACouleurs)
    : QWidget(AParent),
      FLignes(ALignes),
      FColonnes(AColonnes),
      FCouleurs(std::move(ACouleurs)),
      FCouleurCadre(clBtnShadow) {
  // Cuts a list that is too long and pads a short one with white, so that painting and clicks can
  // index it by cell without a test.
  FCouleurs.resize(static_cast<size_t>(ALignes * AColonnes), clWhite);
}

void TGrilleCouleurs::SetCouleur(TColor AColor) {
  // The top byte is dropped before comparing, as AjouterCouleur does before storing.
  const auto trouvee = std::find(FCouleurs.begin(), FCouleurs.end(), AColor & 0x00FFFFFF);
  FSelection = trouvee == FCouleurs.end() ? -1 : static_cast<int32_t>(trouvee - FCouleurs.begin());
  update();
}

void TGrilleCouleurs::AjouterCouleur(TColor AColor) {
  if (FCouleurs.empty()) return;
  // With twelve cells, counts 0 to 11 give the cell of that number and 12 gives cell 0.
  const auto place = static_cast<size_t>(FNombre) % FCouleurs.size();
  FCouleurs[place] = AColor & 0x00FFFFFF;
  FNombre = std::min(FNombre + 1, static_cast<int32_t>(FCouleurs.size()));
  FSelection = static_cast<int32_t>(place);
  update();
}

void TGrilleCouleurs::SetCouleurCadre(TColor AColor) {
  FCouleurCadre = AColor;
  update();
}

void TGrilleCouleurs::paintEvent(QPaintEvent*) {
  QPainter peintre(this);
  peintre.setPen(CouleurQt(FCouleurCadre));
  peintre.setBrush(Qt::NoBrush);
  peintre.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  for (int32_t i = 0; i < FLignes * FColonnes; ++i) {
    const QRect cellule = CelluleGrille(size(), FLignes, FColonnes, i);
    if (cellule.isEmpty()) continue;
    peintre.fillRect(cellule, CouleurQt(FCouleurs[static_cast<size_t>(i)]));
    peintre.setPen(QColor(128, 128, 128));
    // drawRect covers one pixel more than the rectangle's width and height, hence the -1.
    peintre.drawRect(cellule.adjusted(0, 0, -1, -1));
    if (i == FSelection) {
      peintre.setPen(Qt::white);
      // The white ring lies one pixel outside the cell and the black one two pixels outside:
      // together they fill the gap between cells without touching the neighbours.
      peintre.drawRect(cellule.adjusted(-1, -1, 0, 0));
      peintre.setPen(Qt::black);
      peintre.drawRect(cellule.adjusted(-2, -2, 1, 1));
    }
  }
}

void TGrilleCouleurs::mousePressEvent(QMouseEvent* AEvenement) {
  if (AEvenement->button() != Qt::LeftButton) return;
  const int32_t index = CelluleAuPoint(size(), FLignes, FColonnes, AEvenement->position().toPoint());
  if (index < 0) return;
  FSelection = index;
  update();
  // Raised by a click alone; SetCouleur and AjouterCouleur change the selection silently, so a
  // handler may call them without looping.
  if (OnChange) OnChange(FCouleurs[static_cast<size_t>(index)]);
}

}  // namespace nv
