// The renderer of the menus' items (see menu_utilitaires.h).
#include <QEvent>
#include <QMenu>
#include <QStyleFactory>
#include <QStyleOption>

#include "ui/controls/skinned/menu_utilitaires.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"

namespace nv {

namespace {

// The item an option stands for: the menus of the library name it in the option; another menu's item
// is found by its text.
QAction* ActionDe(const QStyleOptionMenuItem& AOption, const QMenu* AMenu) {
  // varies: the option names the styled object, an item of the library's menus or a menu
  if (auto* action = qobject_cast<QAction*>(AOption.styleObject)) return action;
  // Without a menu there is no list of items to search, and the callers fall back to the base
  // style on null.
  if (!AMenu) return nullptr;
  for (QAction* action : AMenu->actions()) {
    // Separators are matched only with separators, so an item with an empty text is not taken for
    // one.
    if (action->isSeparator() != (AOption.menuItemType == QStyleOptionMenuItem::Separator)) continue;
    QString texte = action->text();
    // QMenu puts the shortcut after a tab in the option's text, so the same text is rebuilt here
    // before the comparison. The first item that matches is returned.
    if (!action->shortcut().isEmpty())
      texte += QLatin1Char('\t') + action->shortcut().toString(QKeySequence::NativeText);
    if (texte == AOption.text) return action;
  }
  return nullptr;
}

// Used for both the measure and the drawing, so the width reserved is that of the text drawn.
// Without a shortcut it is empty.
QString TexteRaccourci(const QAction* AAction) { return AAction->shortcut().toString(QKeySequence::NativeText); }

// A gradient over the rectangle, in screen order left to right.
void Degrade(QPainter& APeintre, const QRect& ARect, TColor ADebut, TColor AFin) {
  APeintre.save();
  // The origin moves to the rectangle's corner because the gradient is drawn from (0, 0); the
  // restore puts the painter back for the caller.
  APeintre.translate(ARect.topLeft());
  TNvDessinerObjet::DrawGradient(APeintre, QRect(0, 0, ARect.width(), ARect.height()),
                                 {ColorToRGB(ADebut), ColorToRGB(AFin)}, true);
  APeintre.restore();
}

// The tick mark: the first image of the menu's tick list, or a tick of 13 × 13 without one.
void DessinerCoche(QPainter& APeintre, const QPoint& AOrigine, bool AActif, const TListeImagesMenu* AImagesCoche) {
  // The list's image is drawn in 16 × 16 at the origin given, greyed through the icon's disabled
  // mode. A null list and an empty one both lead to the drawn tick.
  if (AImagesCoche && !AImagesCoche->empty()) {
    AImagesCoche->front().paint(&APeintre, QRect(AOrigine, QSize(16, 16)), Qt::AlignCenter,
                                AActif ? QIcon::Normal : QIcon::Disabled);
    return;
  }
  APeintre.save();
  APeintre.setPen(QPen(AActif ? QColor(Qt::black) : QColor(Qt::gray), 2));
  APeintre.drawPolyline(QPolygon{AOrigine + QPoint(3, 6), AOrigine + QPoint(5, 9), AOrigine + QPoint(10, 3)});
  APeintre.restore();
}

}  // namespace

// What the overrides below do not handle goes to Fusion, which the proxy style owns. The
// parameters are kept by pointer and read at each call, so a change shows at the next painting;
// they must not be null and must outlive the renderer.
TRenduElementMenu::TRenduElementMenu(const TParametresDessinMenu* AParametres)
    : QProxyStyle(QStyleFactory::create("Fusion")), FParametres(AParametres) {}

// A QFont carries no colour, so the code that uses this font sets the pen itself.
QFont TRenduElementMenu::PoliceElement() const {
  TFont police(FParametres->FFontName, FParametres->FFontSize, {}, FParametres->FFontColor);
  if (FParametres->FUseSystemFont) TMenuUtilitaires::Menu_GetSystemFont(police);
  return police.EnQFont();
}

QSize TRenduElementMenu::sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                                          const QWidget* AWidget) const {
  const auto* option = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
  const auto* menu = qobject_cast<const QMenu*>(AWidget);
  QAction* action = option && menu ? ActionDe(*option, menu) : nullptr;
  // Other contents, and options for which no item is found, keep the base style's size. For an
  // item found, ATaille is not used.
  if (AType != CT_MenuItem || !action) return QProxyStyle::sizeFromContents(AType, AOption, ATaille, AWidget);
  // A sub-menu measured gets the renderer too.
  if (action->menu()) TMenuUtilitaires::Menu_SetItemEvent(action->menu(), const_cast<TRenduElementMenu*>(this));
  const bool separateur = TMenuUtilitaires::Genre(action) == EnumGenreElementMenu::Separateur;
  int32_t hauteur = separateur ? FParametres->FSeparatorHeight : FParametres->FHeight;
  // The first item is four pixels taller, the same four by which DessinerElement lowers its
  // content. Change both together.
  if (menu->actions().indexOf(action) == 0) hauteur += 4;
  const QFontMetrics mesure(menu->font());
  // The width is a sum: a text of 80, a shortcut of 40, a bar of 24 and a margin of 30 give 174.
  const int32_t largeur = mesure.horizontalAdvance(action->text()) + mesure.horizontalAdvance(TexteRaccourci(action)) +
                          FParametres->FBarWidth + FParametres->FMargeLargeur;
  return {largeur, hauteur};
}

// Without margins the items reach the panel's edge, so their bar and background leave no strip
// around them. The one pixel of panel width is the room for the border that drawPrimitive draws
// when the menu is not flat.
int TRenduElementMenu::pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const {
  switch (AMetric) {
    case PM_MenuHMargin:
    case PM_MenuVMargin: return 0;
    case PM_MenuPanelWidth: return FParametres->FFlatMenu ? 0 : 1;
    default: return QProxyStyle::pixelMetric(AMetric, AOption, AWidget);
  }
}

int TRenduElementMenu::styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                                 QStyleHintReturn* ARetour) const {
  if (AHint == SH_Menu_FadeOutOnHide) return TMenuUtilitaires::AnimationMenus() ? 1 : 0;
  return QProxyStyle::styleHint(AHint, AOption, AWidget, ARetour);
}

void TRenduElementMenu::drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                                      const QWidget* AWidget) const {
  if (AElement == PE_PanelMenu) {
    // A brush set for the sub-menus wins over the colours. With a gradient the panel takes its end
    // colour.
    if (FParametres->FFondSousMenus)
      APeintre->fillRect(AOption->rect, *FParametres->FFondSousMenus);
    else
      APeintre->fillRect(AOption->rect,
                         CouleurQt(FParametres->FDegrade ? FParametres->FEndGradientColor : FParametres->FColor));
    return;
  }
  if (AElement == PE_PanelMenuBar) {
    APeintre->fillRect(AOption->rect, FondBarre());
    return;
  }
  if (AElement == PE_FrameMenu) {
    // In a flat menu nothing is drawn, and the return still keeps the base style from adding its
    // own frame.
    if (!FParametres->FFlatMenu) TMenuUtilitaires::Menu_DrawBorder(*APeintre, AOption->rect, clBtnShadow);
    return;
  }
  QProxyStyle::drawPrimitive(AElement, AOption, APeintre, AWidget);
}

// Sorts the elements: the areas without items are filled here, bar items go to
// DessinerElementBarre and menu items to DessinerElement. Whatever has no option of the right type
// or no item found goes to the base style.
void TRenduElementMenu::drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                                    const QWidget* AWidget) const {
  const auto* option = qstyleoption_cast<const QStyleOptionMenuItem*>(AOption);
  const auto* menu = qobject_cast<const QMenu*>(AWidget);
  if (AElement == CE_MenuEmptyArea && option) {
    // What the items leave: the bar and the background, as under the items.
    const bool l2r = !menu || menu->layoutDirection() == Qt::LeftToRight;
    const QRect r = option->rect;
    if (FParametres->FDegrade)
      Degrade(*APeintre, r, FParametres->FColor, FParametres->FEndGradientColor);
    else
      APeintre->fillRect(r, CouleurQt(FParametres->FColor));
    const int32_t b = FParametres->FBarWidth;
    // No bar over a gradient. QRect::right() is the last pixel inside, hence the + 1: for a width
    // of 100 from 0 and a bar of 24, the right-hand bar starts at 99 - 24 + 1 = 76 and covers 76
    // to 99.
    if (b > 0 && !FParametres->FDegrade)
      APeintre->fillRect(
          l2r ? QRect(r.left(), r.top(), b, r.height()) : QRect(r.right() - b + 1, r.top(), b, r.height()),
          CouleurQt(FParametres->FBarColor));
    return;
  }
  if (AElement == CE_MenuBarEmptyArea) {
    APeintre->fillRect(AOption->rect, FondBarre());
    return;
  }
  if (AElement == CE_MenuBarItem && option) {
    DessinerElementBarre(*APeintre, *option);
    return;
  }
  QAction* action = option && menu ? ActionDe(*option, menu) : nullptr;
  if (AElement != CE_MenuItem || !action) {
    QProxyStyle::drawControl(AElement, AOption, APeintre, AWidget);
    return;
  }
  DessinerElement(*APeintre, option->rect, option->state & State_Selected, option->state & State_Enabled, menu, action);
}

// One background for the bar's panel, its empty area and its unselected items, so that the three
// match. FFondBarre, when set, replaces the plain colour.
QBrush TRenduElementMenu::FondBarre() const {
  return FParametres->FFondBarre ? *FParametres->FFondBarre : QBrush(CouleurQt(FParametres->FColor));
}

void TRenduElementMenu::DessinerElementBarre(QPainter& APeintre, const QStyleOptionMenuItem& AOption) const {
  // An item of a menu bar: no side bar, no gradient; Color (the bar's background) or the selection.
  const TParametresDessinMenu& p = *FParametres;
  const bool actif = AOption.state & State_Enabled;
  // A disabled item is not shown as selected, even under the mouse; its text is grey.
  const bool selectionne = actif && (AOption.state & State_Selected);
  const QRect c = AOption.rect;
  APeintre.save();
  if (selectionne) {
    APeintre.fillRect(c, CouleurQt(p.FSelectedColor));
    TMenuUtilitaires::Menu_DrawBorder(APeintre, c, p.FSelectedBorderColor);
  } else {
    APeintre.fillRect(c, FondBarre());
  }
  APeintre.setFont(PoliceElement());
  APeintre.setPen(CouleurQt(!actif ? clGray : selectionne ? p.FSelectedFontColor : p.FFontColor));
  // TextShowMnemonic turns the "&" of the text into an underlined letter instead of drawing it.
  APeintre.drawText(c, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, AOption.text);
  APeintre.restore();
}

// Paints from back to front: background and bar or selection, then text, shortcut, check mark and
// image. Separators and titles return early, each after its own restore, which must stay paired
// with the save.
void TRenduElementMenu::DessinerElement(QPainter& APeintre, const QRect& R, bool ASelectionne, bool AActif,
                                        const QMenu* AMenu, QAction* AAction) const {
  const TParametresDessinMenu& p = *FParametres;
  const bool l2r = AMenu->layoutDirection() == Qt::LeftToRight;
  const EnumGenreElementMenu genre = TMenuUtilitaires::Genre(AAction);
  const bool premier = AMenu->actions().indexOf(AAction) == 0;
  const int32_t largeurImage = AAction->icon().isNull() ? 0 : 16;
  // The bar widens to 18 when an item has an image and FBarWidth is below 16; a bar of 17 stays at
  // 17. Without an image the width is taken as set. The text and the separator's line follow this
  // b, not FBarWidth.
  const int32_t b = p.FBarWidth < largeurImage ? largeurImage + 2 : p.FBarWidth;
  const QRect f = R;
  QRect c = R;
  // Only the top edge moves, so the height shrinks by the four pixels that sizeFromContents added.
  if (premier) c.setTop(c.top() + 4);
  APeintre.save();
  // The selection fills only c, so the gradient is laid first over the whole of R to cover the
  // four pixels above it.
  if (premier && p.FDegrade) Degrade(APeintre, R, p.FColor, p.FEndGradientColor);
  // Separators and titles are never highlighted, nor are disabled items.
  const bool selectionne = ASelectionne && AActif && genre == EnumGenreElementMenu::Normal;
  if (selectionne) {
    APeintre.fillRect(c, CouleurQt(p.FSelectedColor));
    TMenuUtilitaires::Menu_DrawBorder(APeintre, c, p.FSelectedBorderColor);
  } else {
    const QRect barre =
        l2r ? QRect(c.left(), c.top(), b, c.height()) : QRect(c.left() + c.width() - b, c.top(), b, c.height());
    if (b > 0) APeintre.fillRect(barre, CouleurQt(p.FBarColor));
    // The gradient covers the whole rectangle, bar included. The plain fill stops at the bar: for
    // a width of 200 from 0 and a bar of 24, it covers 24 to 199 from left to right, or 0 to 175
    // when the bar is on the right.
    if (p.FDegrade)
      Degrade(APeintre, f, p.FColor, p.FEndGradientColor);
    else
      APeintre.fillRect(l2r ? c.adjusted(b, 0, 0, 0) : c.adjusted(0, 0, -b, 0), CouleurQt(p.FColor));
  }
  if (genre == EnumGenreElementMenu::Separateur) {
    TMenuUtilitaires::Menu_DrawLineItem(APeintre, c, p.FSeparatorColor, b, l2r);
    APeintre.restore();
    return;
  }
  // The callback, when set, replaces the text of titles as well as of normal items. Separators
  // have already returned and do not reach it.
  QString texte = p.FOnCustomText ? QString::fromStdString(p.FOnCustomText(AAction)) : AAction->text();
  QFont police = genre == EnumGenreElementMenu::Titre ? p.FFontMenuTitre.EnQFont() : PoliceElement();
  if (genre == EnumGenreElementMenu::Titre) {
    // A title is drawn without TextShowMnemonic, so a "&" left in would appear as a character.
    texte.remove(QLatin1Char('&'));
    APeintre.setFont(police);
    APeintre.setPen(CouleurQt(p.FFontMenuTitre.Couleur));
    APeintre.drawText(c, Qt::AlignCenter | Qt::TextSingleLine, texte);
    APeintre.restore();
    return;
  }
  TColor couleur = p.FFontColor;
  // The order sets the priority: disabled, then selected, then the callback's colour, then
  // FFontColor. The callback is therefore not called for a disabled or selected item.
  if (!AActif)
    couleur = clGray;
  else if (selectionne)
    couleur = p.FSelectedFontColor;
  else if (p.FOnCustomFontColorNonSelected)
    couleur = p.FOnCustomFontColorNonSelected(AAction);
  // With the callback set, its styles alone decide, and the default item is no longer made bold by
  // itself. Styles are only added: one absent from the set does not remove what the font already
  // has.
  if (p.FOnCustomStyleColorNonSelected) {
    const TFontStyles styles = p.FOnCustomStyleColorNonSelected(AAction);
    if (styles.Contient(TFontStyle::fsBold)) police.setBold(true);
    if (styles.Contient(TFontStyle::fsItalic)) police.setItalic(true);
    if (styles.Contient(TFontStyle::fsUnderline)) police.setUnderline(true);
    if (styles.Contient(TFontStyle::fsStrikeOut)) police.setStrikeOut(true);
  } else if (AMenu->defaultAction() == AAction) {
    police.setBold(true);
  }
  APeintre.setFont(police);
  APeintre.setPen(CouleurQt(couleur));
  const QRect zoneTexte = l2r ? QRect(QPoint(c.left() + b + 4, c.top()), c.bottomRight())
                              : QRect(QPoint(c.left(), c.top() + 4), QPoint(c.right() - b, c.bottom()));
  const Qt::Alignment alignement = (l2r ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter;
  APeintre.drawText(zoneTexte, static_cast<int>(alignement) | Qt::TextSingleLine | Qt::TextShowMnemonic, texte);
  if (const QString raccourci = TexteRaccourci(AAction); !raccourci.isEmpty()) {
    // Measured with the font as styled above, since bold widens the text. The shortcut ends 16
    // pixels from the far edge: for a width of 200 and a shortcut of 40, x is 200 - 40 - 16 = 144.
    const int32_t w = QFontMetrics(police).horizontalAdvance(raccourci);
    const int32_t x = l2r ? c.left() + c.width() - w - 16 : c.left() + 16;
    APeintre.drawText(QRect(x, zoneTexte.top(), w, zoneTexte.height()), static_cast<int>(alignement), raccourci);
  }
  // Leaves four pixels between the 16-pixel image and the edge on either side, hence 20 = 16 + 4
  // from right to left.
  const int32_t x = l2r ? c.left() + 4 : c.left() + c.width() - 20;
  if (AAction->isChecked()) {
    if (largeurImage > 0) {
      // A checked item with an image gets a frame instead of a tick: a black square of 19 × 19,
      // then one of 17 × 17 inside it, which leaves a one-pixel border. The image is painted
      // afterwards, over the square.
      APeintre.fillRect(QRect(QPoint(x - 2, c.top() + 1), QPoint(x + 16, c.top() + 19)), Qt::black);
      APeintre.fillRect(QRect(QPoint(x - 1, c.top() + 2), QPoint(x + 15, c.top() + 18)), CouleurQt(p.FCheckedColor));
    } else {
      DessinerCoche(APeintre, QPoint(x, c.top() + 3), AActif, p.FImagesCoche);
    }
  }
  if (largeurImage > 0)
    AAction->icon().paint(&APeintre, QRect(x, c.top() + 3, 16, 16), Qt::AlignCenter,
                          AActif ? QIcon::Normal : QIcon::Disabled);
  APeintre.restore();
}

void TRenduElementMenu::polish(QWidget* AWidget) {
  QProxyStyle::polish(AWidget);
  // Only menus are watched, as the filter exists to shape their windows.
  if (qobject_cast<QMenu*>(AWidget)) AWidget->installEventFilter(this);
}

void TRenduElementMenu::unpolish(QWidget* AWidget) {
  // Removing a filter that was not installed does nothing, so widgets other than menus need no
  // test.
  AWidget->removeEventFilter(this);
  QProxyStyle::unpolish(AWidget);
}

bool TRenduElementMenu::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  // The menu window's shape follows its size.
  if ((AEvenement->type() == QEvent::Show || AEvenement->type() == QEvent::Resize) && AObjet->isWidgetType()) {
    auto* menu = static_cast<QWidget*>(AObjet);
    const QRegion region = TMenuUtilitaires::RegionMenu(
        menu->rect(), FParametres->FFlatMenu, FParametres->FRayonCourbure, FParametres->FPositionnementLikeBarMenu);
    // An empty region means a plain rectangle. Passing on to clearMask also removes the mask of an
    // earlier shape.
    if (region.isEmpty())
      menu->clearMask();
    else
      menu->setMask(region);
  }
  return QProxyStyle::eventFilter(AObjet, AEvenement);
}

}  // namespace nv
