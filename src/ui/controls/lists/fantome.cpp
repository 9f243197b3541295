/*
 * Works out where the drag ghost goes, how big it is and what outline it has, then paints it and
 * manages the one live instance. The functions at the top work from their arguments alone and
 * touch no window. TFantome feeds them its state: PlacerFantome sets position and width, while a
 * title bubble's final size is settled in paintEvent. Each creation routine goes through Nouveau,
 * which frees the previous ghost, and returns the window hidden. A skinned ghost also carries a
 * mask, which must follow its size, its bubble flag and its tail side.
 */
#include "ui/controls/lists/fantome.h"

#include <algorithm>

#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>

#include "ui/controls/entry/dessin_texte.h"
#include "ui/controls/lists/liste_dessinee.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

TPlaceFantome CalculerPlaceFantome(QPoint APoint, bool ABulle, bool ASkinne, bool APourListe, bool APourZyVHint,
                                   int32_t ALargeur, int32_t AHauteur, int32_t ALargeurTexte, const QRect& AEcran) {
  TPlaceFantome place;
  // Integer arithmetic: a height of 23 gives 17, so a ghost not made for a list has its top 17
  // pixels above the pointer.
  const int32_t h = AHauteur * 3 / 4;
  const int32_t gauche = AEcran.left(), haut = AEcran.top(), largeur = AEcran.width(), hauteur = AEcran.height();
  QPoint p = APoint;
  if (ASkinne) {
    if (APourZyVHint) p.ry() += 5;
    // The limit uses the current width, not the new one computed below: on a monitor from 0 to
    // 1920, a 132-pixel ghost stops at 1785. A bubble keeps the pointer's abscissa even beyond
    // that, because its own overflow test comes later.
    if (p.x() < gauche)
      place.Left = gauche + 3;
    else if (p.x() <= gauche + largeur - ALargeur - 3 || ABulle)
      place.Left = p.x();
    else
      place.Left = gauche + largeur - ALargeur - 3;
    const int32_t marge = APourListe ? 3 : h;
    if (p.y() < haut)
      place.Top = haut + marge;
    else if (p.y() > haut + hauteur - AHauteur - marge)
      place.Top = haut + hauteur - AHauteur - marge;
    else
      place.Top = APourListe ? p.y() : p.y() - h;
    place.Width = ALargeurTexte + 26;
    if (ABulle) {
      // Example on a monitor 1920 wide: Left 1850 and Width 126 end at 1976, past 1917, so the
      // bubble flips and Left becomes 1724. Its right edge, where the tail now is, stays at 1850
      // under the pointer.
      place.InverserBulle = place.Left + place.Width > gauche + largeur - 3;
      if (place.InverserBulle) place.Left -= place.Width;
      // Applied after the flip, so a bubble too wide for the monitor overflows on the right and
      // keeps the start of its text visible.
      place.Left = std::max(place.Left, gauche + 3);
      if (place.Top + AHauteur > haut + hauteur - 3) place.Top = haut + hauteur - AHauteur - 3;
      // Also catches a pointer exactly on the top edge, which the `p.y() < haut` test above lets
      // through.
      place.Top = std::max(place.Top, haut + 3);
    }
    return place;
  }
  // The desktop's width and height stand for its right and bottom edges, as the placement has them.
  if (p.x() < gauche)
    place.Left = gauche + 3;
  else if (p.x() > largeur - ALargeur - 3)
    place.Left = largeur - ALargeur - 3;
  else
    place.Left = p.x() + 3;
  const int32_t marge = APourListe ? 3 : h;
  if (p.y() < haut)
    place.Top = haut + marge;
  else if (p.y() > hauteur - AHauteur - marge)
    place.Top = hauteur - AHauteur - marge;
  else
    place.Top = APourListe ? p.y() + 3 : p.y() - h;
  place.Width = ALargeurTexte + 10;
  if (ABulle) {
    // The first clamp used the old width; this one repeats it with the width just derived from the
    // text. A desktop bubble is pushed back and not flipped, so InverserBulle stays false in this
    // branch.
    if (place.Left + place.Width > largeur - 3) place.Left = largeur - place.Width - 3;
    place.Left = std::max(place.Left, gauche + 3);
    if (place.Top + AHauteur > hauteur - 3) place.Top = hauteur - AHauteur - 3;
    place.Top = std::max(place.Top, haut + 3);
  }
  return place;
}

int32_t DiametreCoinsFantome(int32_t ALargeur, int32_t AHauteur) {
  // A window of 40 x 12 gives 12, so the corners cannot be larger than the window itself.
  return ALargeur < 16 || AHauteur < 16 ? std::min(ALargeur, AHauteur) : 16;
}

QRect BornesBulle(const QRect& AActuelles, QSize ATexte, bool ASkinne, bool AInverserBulle, bool ABasFixe) {
  const int32_t largeurTexte = ATexte.width() + 6, hauteurTexte = ATexte.height() + 4;
  if (!ASkinne) return QRect(AActuelles.left(), AActuelles.top(), largeurTexte, hauteurTexte);
  const int32_t largeur = largeurTexte + 21, hauteur = hauteurTexte + 5;
  if (largeur == AActuelles.width() && hauteur == AActuelles.height()) return AActuelles;
  // With the tail at the right, the left edge absorbs the change: bounds at 1724, 126 wide, that
  // need 121 move to 1729, and the right edge stays at 1850.
  const int32_t gauche = AInverserBulle ? AActuelles.left() + AActuelles.width() - largeur : AActuelles.left();
  const int32_t haut = ABasFixe ? AActuelles.top() + AActuelles.height() - hauteur : AActuelles.top();
  return QRect(gauche, haut, largeur, hauteur);
}

QRegion RegionFantome(int32_t ALargeur, int32_t AHauteur, bool APourZyVHint, bool AInverserBulle) {
  const int32_t c = DiametreCoinsFantome(ALargeur, AHauteur);
  const auto arrondi = [c](int32_t AGauche, int32_t AHaut, int32_t ADroite, int32_t ABas) {
    QPainterPath chemin;
    // The lambda takes edges, not sizes, and Qt expects radii, hence half of the diameter.
    chemin.addRoundedRect(QRectF(AGauche, AHaut, ADroite - AGauche, ABas - AHaut), c / 2.0, c / 2.0);
    return QRegion(chemin.toFillPolygon().toPolygon());
  };
  if (!APourZyVHint) return arrondi(0, 0, ALargeur + 1, AHauteur + 1);
  // The body stops short of the bottom and of the tail's side; the triangle fills that gap, with
  // its tip on the window's bottom corner and its base overlapping the body so that the union is
  // one shape.
  if (AInverserBulle)
    return arrondi(0, 0, ALargeur - 4, AHauteur - 4)
        .united(QRegion(QPolygon(
            {QPoint(ALargeur - 5, AHauteur - 13), QPoint(ALargeur, AHauteur), QPoint(ALargeur - 13, AHauteur - 5)})));
  return arrondi(5, 0, ALargeur + 1, AHauteur - 4)
      .united(QRegion(QPolygon({QPoint(5, AHauteur - 13), QPoint(0, AHauteur), QPoint(13, AHauteur - 5)})));
}

int32_t LargeurMaxLignes(const QFontMetrics* AMesure, const std::string& ATexte) {
  if (!AMesure) return 0;
  int32_t largeur = 0;
  size_t debut = 0;
  // After a final CR LF, debut equals the size; substr accepts that position and yields an empty
  // last line of width 0.
  while (debut <= ATexte.size()) {
    const size_t fin = ATexte.find("\r\n", debut);
    const std::string ligne = ATexte.substr(debut, fin == std::string::npos ? std::string::npos : fin - debut);
    largeur = std::max(largeur, AMesure->horizontalAdvance(QString::fromStdString(ligne)));
    if (fin == std::string::npos) break;
    debut = fin + 2;
  }
  return largeur;
}

// ---------------------------------------------------------------------------------------------------
// TFantome

TFantome::TFantome() : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
  setAttribute(Qt::WA_ShowWithoutActivating);
  // CreerFantomeSelection changes only the height, so its ghost starts with this width.
  resize(132, 23);
  QFont police(QStringLiteral("System"));
  police.setPixelSize(13);
  setFont(police);
}

// The window is not resized here: the width follows at the next PlacerFantome, or for a bubble at
// the next paint.
void TFantome::SetCaption(const std::string& AValue) {
  FCaption = AValue;
  update();
}

void TFantome::SetColor(TColor AValue) {
  FColor = AValue;
  update();
}

void TFantome::SetCouleurTexte(TColor AValue) {
  FCouleurTexte = AValue;
  update();
}

// Resizing refreshes the mask through resizeEvent, but changing PourZyVHint or FInverserBulle
// alone does not, so the code that changes them must call this.
void TFantome::CalculerRegion() { setMask(RegionFantome(width(), height(), PourZyVHint, FInverserBulle)); }

void TFantome::resizeEvent(QResizeEvent* AEvenement) {
  QWidget::resizeEvent(AEvenement);
  if (FSurNvSkinListe) CalculerRegion();
}

void TFantome::PlacerFantome(QPoint APoint, bool ABulle) {
  // screenAt gives null for a point outside all monitors; the primary screen then serves.
  const QScreen* ecran = FSurNvSkinListe ? QGuiApplication::screenAt(APoint) : nullptr;
  if (!ecran) ecran = QGuiApplication::primaryScreen();
  const QRect zone = FSurNvSkinListe ? ecran->geometry() : ecran->virtualGeometry();
  const QFontMetrics mesure(font());
  const int32_t texte = FSurNvSkinListe ? LargeurMaxLignes(&mesure, FCaption)
                                        : mesure.horizontalAdvance(QString::fromStdString(FCaption));
  const TPlaceFantome place =
      CalculerPlaceFantome(APoint, ABulle, FSurNvSkinListe, PourListe, PourZyVHint, width(), height(), texte, zone);
  const bool inverser = FInverserBulle;
  // Set before setGeometry, so that a resize it triggers builds the mask with the new tail side.
  if (FSurNvSkinListe && ABulle) FInverserBulle = place.InverserBulle;
  setGeometry(place.Left, place.Top, place.Width, height());
  // Covers a flip that leaves the size unchanged, for which no resize event comes.
  if (FSurNvSkinListe && inverser != FInverserBulle) CalculerRegion();
}

void TFantome::paintEvent(QPaintEvent*) {
  QPainter canvas(this);
  canvas.fillRect(rect(), CouleurQt(FColor));
  canvas.setFont(font());
  canvas.setPen(CouleurQt(FCouleurTexte));
  const QString texte = QString::fromStdString(FCaption);
  if (PourZyVHint) {
    // The bubble fits its text first; the text is drawn once it has.
    const QRect mesure = DrawTextZyV(canvas, QRect(0, 0, width(), 0), texte, DT_CALCRECT | DT_WORDBREAK);
    const QRect bornes = BornesBulle(geometry(), mesure.size(), FSurNvSkinListe, FInverserBulle, FBottomFixe);
    // The new bounds are wider than the measured text, which leaves room for the same wrapping at
    // the next paint; the bounds then match and the drawing goes on.
    if (bornes != geometry()) {
      setGeometry(bornes);
      update();
      return;
    }
    QRect r(0, 0, mesure.width() + 6, mesure.height() + 4);
    // The body of a bubble with its tail at the left starts 5 pixels in, so 16 there and 11 when
    // flipped are the same inner margin.
    r.translate(FSurNvSkinListe ? (FInverserBulle ? 11 : 16) : 3, 1);
    DrawTextZyV(canvas, r, texte, DT_WORDBREAK | DT_VCENTER);
    if (!FSurNvSkinListe) {
      canvas.setBrush(Qt::NoBrush);
      canvas.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  } else {
    // Text too wide to centre is aligned left, so its beginning stays readable: in 132 pixels, 130
    // is centred and 131 is not.
    const bool centre = canvas.fontMetrics().horizontalAdvance(texte) + 2 <= width();
    DessinerTexte(canvas, rect(), FCaption, static_cast<uint16_t>(DT_VCENTER | (centre ? DT_CENTER : DT_LEFT)));
    if (!PourListe) {
      canvas.setBrush(Qt::NoBrush);
      canvas.drawRect(rect().adjusted(0, 0, -1, -1));
    }
  }
  if (FSurNvSkinListe) {
    canvas.setPen(CouleurQt(clBlack));
    canvas.setBrush(Qt::NoBrush);
    canvas.setClipping(false);
    QPainterPath contour;
    // addRegion adds the mask's rectangles one by one; simplified merges them, otherwise their
    // inner edges would be drawn too.
    contour.addRegion(mask());
    canvas.drawPath(contour.simplified());
  }
}

// ---------------------------------------------------------------------------------------------------
// The single ghost

TFantome*& Fantome() {
  // Returned by reference so that Nouveau and LibererFantome can replace or clear it. The pointer
  // owns the window: deleting the ghost by another way would leave it dangling.
  static TFantome* fantome = nullptr;
  return fantome;
}

namespace {

// Pointers obtained from an earlier creation are invalid after this call.
TFantome* Nouveau() {
  LibererFantome();
  Fantome() = new TFantome();
  return Fantome();
}

}  // namespace

TFantome* CreerFantomeListe(const TZyVCustomAbstractList& AListe, bool ASuppression) {
  TFantome* fantome = Nouveau();
  fantome->FSurNvSkinListe = AListe.EstNvSkinListe();
  fantome->SetCaption("Sélection");
  fantome->SetColor(ASuppression ? clRed : clGreen);
  fantome->PourListe = true;
  fantome->PourZyVHint = false;
  fantome->setFont(AListe.font());
  fantome->SetCouleurTexte(clWhite);
  fantome->setGeometry(0, 0, AListe.Modele().DefaultColWidth() + (fantome->FSurNvSkinListe ? 16 : 0),
                       AListe.Modele().DefaultRowHeight());
  return fantome;
}

TFantome* CreerFantomeBulle(const TZyVCustomAbstractList& AListe, bool ABasFixe) {
  TFantome* fantome = Nouveau();
  fantome->FBottomFixe = ABasFixe;
  fantome->FSurNvSkinListe = AListe.EstNvSkinListe();
  // A bubble counts as a list ghost too, which gives it the 3-pixel margin and no upward shift.
  fantome->PourListe = true;
  fantome->PourZyVHint = true;
  const int32_t largeur = AListe.Modele().DefaultColWidth(), hauteur = AListe.Modele().DefaultRowHeight();
  if (fantome->FSurNvSkinListe)
    fantome->resize(largeur + 21, hauteur + 5);
  else
    fantome->resize(largeur, hauteur);
  QFont police(AListe.font());
  police.setFamily("Arial");
  police.setBold(false);
  police.setItalic(false);
  fantome->setFont(police);
  fantome->SetCouleurTexte(clBlack);
  fantome->SetColor(fantome->FSurNvSkinListe ? clWhite : 0xE1FFFF);
  return fantome;
}

TFantome* CreerFantomeSelection(int32_t AHauteurTotale, int32_t AHauteurInfo, const QFont& APolice, bool ASkinne) {
  TFantome* fantome = Nouveau();
  fantome->SetCaption("Sélection");
  fantome->SetColor(ASkinne ? clWhite : clYellow);
  fantome->PourListe = false;
  fantome->PourZyVHint = false;
  fantome->resize(fantome->width(), AHauteurTotale - AHauteurInfo);
  fantome->setFont(APolice);
  fantome->SetCouleurTexte(clBlack);
  fantome->FSurNvSkinListe = ASkinne;
  // The skinned flag is set after the resize, so the mask is requested explicitly.
  if (ASkinne) fantome->CalculerRegion();
  return fantome;
}

// Both points are the same pointer position: screen coordinates place the ghost, client
// coordinates choose its colours. For a width of 200, 199 is inside and 200 is outside.
void ColorerFantomeSelonPosition(QPoint APointEcran, QPoint APointClient, int32_t ALargeur, int32_t AHauteur) {
  TFantome* fantome = Fantome();
  if (!fantome) return;
  fantome->PlacerFantome(APointEcran, false);
  if (QRect(0, 0, ALargeur, AHauteur).contains(APointClient)) {
    fantome->SetColor(clYellow);
    fantome->SetCouleurTexte(clBlack);
  } else {
    fantome->SetCouleurTexte(clWhite);
    fantome->SetColor(clRed);
  }
}

void LibererFantome() {
  TFantome*& fantome = Fantome();
  if (!fantome) return;
  fantome->hide();
  delete fantome;
  fantome = nullptr;
}

}  // namespace nv
