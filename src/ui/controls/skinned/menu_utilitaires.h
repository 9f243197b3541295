// What the library's popup menus and its main menu share: their drawing settings
// (`TParametresDessinMenu`), the helpers of their items (`TMenuUtilitaires`) and the one renderer of
// their items (`TRenduElementMenu`, a QProxyStyle given to the menu and its sub-menus).
//
// Items: a separator is a QAction separator; a title is an item marked as one (`AjouterTitre`,
// `MarquerTitre`: it has no click and no sub-menu), drawn centred in the title font without its
// ampersands and never highlighted; every other item is a normal item. A column break is an item's
// mark as well (`SetSautColonne`). The plain functions (visible items, the last item of a column, the
// menu window's region and its placement) need no display.
//
// The renderer (the measures and the drawing of the items): an item is MenuItemHeight high
// (SeparatorHeight for a separator), 4 more for the first item of its menu, whose content also starts
// 4 lower; as wide as its caption and shortcut plus the bar and FMargeLargeur (20; the main menu's 40). Its background:
// the selected colour framed (a selected enabled normal item), or the side bar then the gradient from Color to
// EndGradientColor (or plain Color); its picture or check mark at the bar; its text after the bar.
// The window of a flat menu has three rounded corners, the top-left one square. A menu may hand the
// renderer its backgrounds (`FFondBarre` for a menu bar, `FFondSousMenus` for its drop-down menus;
// without them a bar is plain Color and a drop-down EndGradientColor with the gradient, Color without)
// and its tick list (`FImagesCoche`: a ticked item without a picture shows its first image, greyed when
// disabled; without it the renderer draws a tick of its own). The renderer reads the settings at each
// drawing; they belong to the menu and must outlive it.
//
// The system's menu animation is the application's menu effect, which the platform's menus honour
// when they open (`AnimationMenus`, `SetAnimationMenus`) and the renderer when they close (a menu
// fades out only while it is on); the library's menus switch it off while they are open and back on
// after, when it was on.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QAction>
#include <QBrush>
#include <QIcon>
#include <QMenu>
#include <QPainter>
#include <QProxyStyle>
#include <QRegion>
#include <QStyleOptionMenuItem>

#include "app/graphiques.h"
#include "core/couleurs.h"
#include "core/jeux_couleurs.h"
#include "ui/controls/skins/police.h"

namespace nv {

// The pictures a menu's items refer to by number (an image list); not owned by the menus.
using TListeImagesMenu = std::vector<QIcon>;

// Queries about the item being drawn.
using TypeFunctionQueryText = std::function<std::string(QAction* ASender)>;
using TypeFunctionQueryColor = std::function<TColor(QAction* ASender)>;
using TypeFunctionQueryFontStyle = std::function<TFontStyles(QAction* ASender)>;

struct TParametresDessinMenu {
  int32_t FHeight = 21;  // MenuItemHeight
  int32_t FSeparatorHeight = 21;
  TColor FBarColor = clBtnFace;
  int32_t FBarWidth = 20;
  TColor FColor = clGreen;
  TColor FEndGradientColor = clBlack;
  TColor FSeparatorColor = clBlue;
  TColor FCheckedColor = clBlack;
  TColor FSelectedBorderColor = clFuchsia;
  TColor FSelectedColor = clRed;
  TColor FSelectedFontColor = clWhite;
  TColor FFontColor = clBlack;
  TColor FBorderColor = clYellow;  // kept; the menu does not use it
  bool FFlatMenu = true;
  std::string FFontName = "Arial";
  int32_t FFontSize = 9;
  uint8_t FFontCharset = 1;
  bool FUseSystemFont = true;
  int32_t FRayonCourbure = 8;
  bool FDegrade = true;
  bool FPositionnementLikeBarMenu = false;
  int32_t FMargeLargeur = 20;  // added to an item's caption, shortcut and bar (40 in the main menu)
  TFont FFontMenuTitre{"Arial", 8, {TFontStyle::fsBold}, clMenuText};
  const QBrush* FFondBarre = nullptr;                // the menu bar's background, not owned
  const QBrush* FFondSousMenus = nullptr;            // the drop-down menus' background, not owned
  const std::vector<QIcon>* FImagesCoche = nullptr;  // the tick mark is its first image; not owned
  TypeFunctionQueryColor FOnCustomFontColorNonSelected;
  TypeFunctionQueryText FOnCustomText;
  TypeFunctionQueryFontStyle FOnCustomStyleColorNonSelected;
};

enum class EnumGenreElementMenu : uint8_t { Normal, Separateur, Titre };

// An item's visibility and column break, for the rules below.
struct TEtatElementMenu {
  bool Visible = true;
  bool SautColonne = false;
};

class TMenuUtilitaires {
 public:
  TMenuUtilitaires() = delete;

  // The menu and every sub-menu below it drawn by the renderer.
  static void Menu_SetItemEvent(QMenu* AMenu, QStyle* ARendu);
  static void Menu_DrawBackGround(QPainter& ACanvas, const QRect& ARect, TColor AColor);
  // A one-pixel frame.
  static void Menu_DrawBorder(QPainter& ACanvas, const QRect& ARect, TColor AColor);
  // The separator's line at mid-height, from past the bar to 2 before the end (or mirrored).
  static void Menu_DrawLineItem(QPainter& ACanvas, const QRect& ARect, TColor ALineColor, int32_t ABarWidth, bool AL2R);
  // The desktop's menu font in the menu text colour (unchanged when there is no windowed application).
  static void Menu_GetSystemFont(TFont& AFont);
  // The border of a menu window whose rectangle is ARect, in the border and form colours.
  static void Menu_DrawWindowBorder(QPainter& ACanvas, const QRect& ARect, TColor ABorderColor, TColor AFormColor);

  // The index of the first (last) visible item, 0 when there is none.
  static int32_t GetFirstVisibleMenuIndex(const QMenu* AMenu);
  static int32_t GetLastVisibleMenuIndex(const QMenu* AMenu);
  // The item is visible and no visible item follows it in its column.
  static bool IsLastMenuVisible(const std::vector<TEtatElementMenu>& AElements, size_t AIndex);
  static bool IsLastMenuVisible(const QMenu* AMenu, const QAction* AAction);

  static EnumGenreElementMenu Genre(const QAction* AAction);
  static void MarquerTitre(QAction* AAction, bool ATitre);
  static QAction* AjouterTitre(QMenu* AMenu, const std::string& ATexte);
  static bool SautColonne(const QAction* AAction);
  static void SetSautColonne(QAction* AAction, bool ASaut);
  // An item's picture number in its menu's image list, -1 for none; setting it shows that picture
  // (none for a number outside the list).
  static int32_t ImageIndex(const QAction* AAction);
  static void SetImageIndex(QAction* AAction, int32_t AIndex, const TListeImagesMenu* AImages);
  // The item, and each item above it in its menus, is visible and enabled.
  static bool ParentsVisiblesEtActifs(const QAction* AAction);

  // The region of a menu window of rectangle AFenetre (its own coordinates): rounded with a square
  // top-left corner for a flat menu with a radius, the rectangle for a menu placed like a bar's,
  // empty (no mask) otherwise.
  static QRegion RegionMenu(const QRect& AFenetre, bool AFlatMenu, int32_t ARayonCourbure,
                            bool APositionnementLikeBarMenu);
  // Where a menu of that size shown at APopup goes so as not to leave the monitor, aligned left (or
  // right); false when it stays.
  static bool PlacementMenuBarre(const QPoint& APopup, const QSize& ATaille, const QRect& AMoniteur, bool AAligneGauche,
                                 QPoint& APosition);
  // The system's menu animation.
  static bool AnimationMenus();
  static void SetAnimationMenus(bool AValue);
  // The gradient's colours from a set: CouleurLight with its saturation and luminance 0.3 and 0.07
  // percentage points lower, CouleurMoyen1 with them as much higher.
  static void CouleursDegrade(const TJeuxCouleurs& AJeu, TColor& AColor, TColor& AEndGradientColor);
};

class TRenduElementMenu : public QProxyStyle {
 public:
  explicit TRenduElementMenu(const TParametresDessinMenu* AParametres);

  QSize sizeFromContents(ContentsType AType, const QStyleOption* AOption, const QSize& ATaille,
                         const QWidget* AWidget) const override;
  void drawControl(ControlElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                   const QWidget* AWidget) const override;
  void drawPrimitive(PrimitiveElement AElement, const QStyleOption* AOption, QPainter* APeintre,
                     const QWidget* AWidget) const override;
  int pixelMetric(PixelMetric AMetric, const QStyleOption* AOption, const QWidget* AWidget) const override;
  int styleHint(StyleHint AHint, const QStyleOption* AOption, const QWidget* AWidget,
                QStyleHintReturn* ARetour) const override;
  void polish(QWidget* AWidget) override;
  using QProxyStyle::polish;
  void unpolish(QWidget* AWidget) override;
  using QProxyStyle::unpolish;

  // The font of a normal item.
  QFont PoliceElement() const;

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void DessinerElement(QPainter& APeintre, const QRect& R, bool ASelectionne, bool AActif, const QMenu* AMenu,
                       QAction* AAction) const;
  void DessinerElementBarre(QPainter& APeintre, const QStyleOptionMenuItem& AOption) const;
  QBrush FondBarre() const;

  const TParametresDessinMenu* FParametres;
};

}  // namespace nv
