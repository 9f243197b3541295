// The menu helpers (see menu_utilitaires.h).
#include "ui/controls/skinned/menu_utilitaires.h"

#include <iterator>

#include <QApplication>
#include <QVariant>

#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/nv_arrondi.h"
#include "ui/controls/skins/utilitaires_couleur.h"

namespace nv {

namespace {

// Provides the static helpers with which menus mark, query, paint and place their items and
// windows. The marks are dynamic properties stored on the QAction itself under these names, so a
// plain action can carry them and each setter must share its name with its reader. The rule for
// the last item of a column works on a plain list of flags, which the QMenu overload fills from
// the actions and their marks. Painting code computes right and bottom edges as left + width and
// top + height, one past the last pixel.
constexpr const char* ProprieteTitre = "nvTitreMenu";
constexpr const char* ProprieteSautColonne = "nvSautColonne";
constexpr const char* ProprieteImage = "nvImageIndex";

// The hue is kept and the shifted values are passed on without clamping here.
TColor Decalee(TColor AColor, double ADecalageSaturation, double ADecalageLuminance) {
  double h, s, l;
  TUtilitairesCouleur::RGBtoHSL(AColor, h, s, l);
  return TUtilitairesCouleur::HSLtoRGB(h, s + ADecalageSaturation, l + ADecalageLuminance);
}

}  // namespace

void TMenuUtilitaires::Menu_SetItemEvent(QMenu* AMenu, QStyle* ARendu) {
  if (!AMenu) return;
  // Setting a style repolishes the menu, so it is skipped when the renderer is already in place.
  // setStyle does not take ownership: ARendu must outlive the menus. The recursion below stops at
  // items without a sub-menu, whose menu() is null.
  if (AMenu->style() != ARendu) AMenu->setStyle(ARendu);
  for (QAction* action : AMenu->actions()) Menu_SetItemEvent(action->menu(), ARendu);
}

bool TMenuUtilitaires::AnimationMenus() { return QApplication::isEffectEnabled(Qt::UI_AnimateMenu); }

void TMenuUtilitaires::SetAnimationMenus(bool AValue) { QApplication::setEffectEnabled(Qt::UI_AnimateMenu, AValue); }

void TMenuUtilitaires::Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, TColor AColor) {
  ACanvas.fillRect(ARect, CouleurQt(AColor));
}

void TMenuUtilitaires::Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, TColor AColor) {
  ACanvas.save();
  ACanvas.setPen(CouleurQt(AColor));
  ACanvas.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than its rectangle each way, so the rectangle is
  // shrunk by 1 to keep the frame inside ARect.
  ACanvas.drawRect(ARect.adjusted(0, 0, -1, -1));
  ACanvas.restore();
}

void TMenuUtilitaires::Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, TColor ALineColor, int32_t ABarWidth,
                                         bool AL2R) {
  const int32_t y = (ARect.top() + ARect.top() + ARect.height()) / 2;
  const int32_t droite = ARect.left() + ARect.width();
  // For a rectangle 100 wide at 0 and a bar of 20, the line runs from 24 up to 98, or from 2 up to
  // 76 when mirrored. The end is exclusive, and a rectangle too narrow for the margins gets no
  // line.
  const int32_t debut = AL2R ? ARect.left() + ABarWidth + 4 : ARect.left() + 2;
  const int32_t fin = AL2R ? droite - 2 : droite - ABarWidth - 4;
  if (fin > debut) ACanvas.fillRect(QRect(debut, y, fin - debut, 1), CouleurQt(ALineColor));
}

void TMenuUtilitaires::Menu_GetSystemFont(TFont& AFont) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  const QFont police = QApplication::font("QMenu");
  AFont.Nom = police.family().toStdString();
  // pointSize() is -1 for a font sized in pixels; the size already in AFont is then kept.
  AFont.Taille = police.pointSize() > 0 ? police.pointSize() : AFont.Taille;
  AFont.Style = {};
  if (police.bold()) AFont.Style.Inclure(TFontStyle::fsBold);
  if (police.italic()) AFont.Style.Inclure(TFontStyle::fsItalic);
  AFont.Couleur = clMenuText;
}

void TMenuUtilitaires::Menu_DrawWindowBorder(QPainter& ACanvas, const QRect& ARect, TColor ABorderColor,
                                             TColor AFormColor) {
  const int32_t g = ARect.left(), h = ARect.top(), d = g + ARect.width(), b = h + ARect.height();
  // Frames and lines by their edges, right and bottom exclusive.
  const auto cadre = [&](int32_t AG, int32_t AH, int32_t AD, int32_t AB, TColor AColor) {
    Menu_DrawBorder(ACanvas, QRect(AG, AH, AD - AG, AB - AH), AColor);
  };
  // For a window of 100 by 50 at the origin, this frame covers columns 0 to 98 and rows 1 to 48,
  // and the next one lies a pixel further in. The path below then goes along row 49, up column 99
  // and back along row 0.
  cadre(g, h + 1, d - 1, b - 1, ABorderColor);
  cadre(g + 1, h + 2, d - 2, b - 2, AFormColor);
  const QPoint points[] = {{g, b - 1}, {d - 1, b - 1}, {d - 1, h}, {d, h}, {g, h}};
  const QColor couleur = CouleurQt(AFormColor);
  for (size_t i = 0; i + 1 < std::size(points); ++i) {
    // Each segment without its end point.
    QPoint p = points[i];
    const QPoint q = points[i + 1];
    // The step is -1, 0 or 1 on each axis. The points must stay joined by horizontal or vertical
    // segments: on an uneven slant p would never equal q and the loop would not end.
    const QPoint pas((q.x() > p.x()) - (q.x() < p.x()), (q.y() > p.y()) - (q.y() < p.y()));
    for (; p != q; p += pas) ACanvas.fillRect(QRect(p, QSize(1, 1)), couleur);
  }
}

int32_t TMenuUtilitaires::GetFirstVisibleMenuIndex(const QMenu* AMenu) {
  if (!AMenu) return 0;
  const QList<QAction*> actions = AMenu->actions();
  for (int32_t i = 0; i < actions.size(); ++i)
    if (actions[i]->isVisible()) return i;
  return 0;
}

int32_t TMenuUtilitaires::GetLastVisibleMenuIndex(const QMenu* AMenu) {
  if (!AMenu) return 0;
  const QList<QAction*> actions = AMenu->actions();
  // The test comes before the decrement, so 3 actions are visited as 2, 1, 0 and an empty list
  // ends at once.
  for (auto i = static_cast<int32_t>(actions.size()); i-- > 0;)
    if (actions[i]->isVisible()) return i;
  return 0;
}

bool TMenuUtilitaires::IsLastMenuVisible(const std::vector<TEtatElementMenu>& AElements, size_t AIndex) {
  if (AIndex >= AElements.size() || !AElements[AIndex].Visible) return false;
  // The next visible item decides: if it starts a column, the item at AIndex closes its own.
  // Hidden items are skipped along with their break marks.
  for (size_t i = AIndex + 1; i < AElements.size(); ++i)
    if (AElements[i].Visible) return AElements[i].SautColonne;
  return true;
}

bool TMenuUtilitaires::IsLastMenuVisible(const QMenu* AMenu, const QAction* AAction) {
  if (!AMenu || !AAction) return false;
  std::vector<TEtatElementMenu> elements;
  size_t index = 0;
  const QList<QAction*> actions = AMenu->actions();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    if (actions[i] == AAction) index = static_cast<size_t>(i);
    elements.push_back({actions[i]->isVisible(), SautColonne(actions[i])});
  }
  // index is still 0 when the action is not in the menu; contains() keeps the first item's answer
  // from being given for it.
  return actions.contains(const_cast<QAction*>(AAction)) && IsLastMenuVisible(elements, index);
}

EnumGenreElementMenu TMenuUtilitaires::Genre(const QAction* AAction) {
  if (AAction->isSeparator()) return EnumGenreElementMenu::Separateur;
  // A marked action that has a sub-menu still counts as a normal item.
  if (AAction->property(ProprieteTitre).toBool() && !AAction->menu()) return EnumGenreElementMenu::Titre;
  return EnumGenreElementMenu::Normal;
}

void TMenuUtilitaires::MarquerTitre(QAction* AAction, bool ATitre) {
  // An invalid QVariant removes the dynamic property, leaving the action as if it had never been
  // marked.
  AAction->setProperty(ProprieteTitre, ATitre ? QVariant(true) : QVariant());
}

QAction* TMenuUtilitaires::AjouterTitre(QMenu* AMenu, const std::string& ATexte) {
  QAction* action = AMenu->addAction(QString::fromStdString(ATexte));
  MarquerTitre(action, true);
  return action;
}

bool TMenuUtilitaires::SautColonne(const QAction* AAction) { return AAction->property(ProprieteSautColonne).toBool(); }

void TMenuUtilitaires::SetSautColonne(QAction* AAction, bool ASaut) {
  AAction->setProperty(ProprieteSautColonne, ASaut ? QVariant(true) : QVariant());
}

int32_t TMenuUtilitaires::ImageIndex(const QAction* AAction) {
  const QVariant index = AAction->property(ProprieteImage);
  // Validity is tested first because a missing property would convert to 0, which is a usable
  // picture number.
  return index.isValid() ? index.toInt() : -1;
}

void TMenuUtilitaires::SetImageIndex(QAction* AAction, int32_t AIndex, const TListeImagesMenu* AImages) {
  // The number is stored even when the list has no such picture; only the icon is then emptied.
  // AImages is used during this call and not kept.
  AAction->setProperty(ProprieteImage, AIndex);
  const bool dansLaListe = AImages && AIndex >= 0 && static_cast<size_t>(AIndex) < AImages->size();
  AAction->setIcon(dansLaListe ? (*AImages)[static_cast<size_t>(AIndex)] : QIcon());
}

bool TMenuUtilitaires::ParentsVisiblesEtActifs(const QAction* AAction) {
  if (!AAction->isVisible()) return false;
  // Up the menus: the item of each menu that holds the item, while that item stands in a menu or a bar.
  const QAction* action = AAction;
  while (true) {
    const QMenu* conteneur = nullptr;
    // Only a QMenu counts as a container, so the climb ends with true at an item that stands
    // directly in a menu bar.
    for (QObject* objet : action->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(objet)) {
        conteneur = menu;
        break;
      }
    if (!conteneur) return true;
    const QAction* parent = conteneur->menuAction();
    // A menu opened on its own has a menuAction() that stands nowhere, which ends the climb. For
    // an item in its sub-menu, the action that opens the sub-menu has been checked by then.
    if (!parent || parent == action || parent->associatedObjects().isEmpty()) return true;
    if (!parent->isVisible() || !parent->isEnabled()) return false;
    action = parent;
  }
}

QRegion TMenuUtilitaires::RegionMenu(const QRect& AFenetre, bool AFlatMenu, int32_t ARayonCourbure,
                                     bool APositionnementLikeBarMenu) {
  // The flat case comes first and wins when both flags are set; a radius of 0 falls through to the
  // next test. With a radius of 8 the corners get a diameter of 16, and an 8 by 8 square fills the
  // top-left one.
  if (AFlatMenu && ARayonCourbure > 0)
    return RegionRectangleArrondi(AFenetre.adjusted(0, 0, 1, 1), 2 * ARayonCourbure, 2 * ARayonCourbure) +
           QRegion(AFenetre.left(), AFenetre.top(), ARayonCourbure, ARayonCourbure);
  if (APositionnementLikeBarMenu) return QRegion(AFenetre);
  return {};
}

bool TMenuUtilitaires::PlacementMenuBarre(const QPoint& APopup, const QSize& ATaille, const QRect& AMoniteur,
                                          bool AAligneGauche, QPoint& APosition) {
  const int32_t droiteMoniteur = AMoniteur.left() + AMoniteur.width();
  // On a monitor from 0 to 1920, a menu 300 wide at 1700 would end at 2000 and moves to 1620.
  // Aligned right, APopup is the menu's right edge: at 200 it would start at -100 and moves to 0.
  // APosition is written only when the result is true.
  if (AAligneGauche && APopup.x() + ATaille.width() > droiteMoniteur) {
    APosition = QPoint(droiteMoniteur - ATaille.width(), APopup.y());
    return true;
  }
  if (!AAligneGauche && APopup.x() - ATaille.width() < AMoniteur.left()) {
    APosition = QPoint(AMoniteur.left(), APopup.y());
    return true;
  }
  return false;
}

void TMenuUtilitaires::CouleursDegrade(const TJeuxCouleurs& AJeu, TColor& AColor, TColor& AEndGradientColor) {
  AColor = Decalee(AJeu.CouleurLight, -0.3, -0.07);
  AEndGradientColor = Decalee(AJeu.CouleurMoyen1, 0.3, 0.07);
}

}  // namespace nv
