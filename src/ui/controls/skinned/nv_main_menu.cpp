// The library's menu bar (see nv_main_menu.h).
#include "ui/controls/skinned/nv_main_menu.h"

#include <QActionEvent>
#include <QPainter>
#include <QPixmap>
#include <QTimer>
#include <QVariant>

#include "ui/controls/skinned/outils_couleurs_dessin.h"

namespace nv {

namespace {

// Runs a menu bar whose drop-down menus share one renderer, and tracks the time during which one
// of them is open. The constructor fills the drawing settings before it installs the renderer as
// the bar's style. Menus reach Preparer through actionEvent or MenuAdded; from then on, opening
// one starts the loop through BoucleMenu, and closing one queues VerifierFinBoucle, which ends the
// loop when no menu is visible. The destructor has to detach the renderer from the bar and its
// menus before the members are destroyed.
constexpr const char* ProprieteSurveille = "nvBoucleSurveillee";

// The tick mark of the own image list, 16 × 16 on a transparent background.
QIcon IconeCoche() {
  QPixmap image(16, 16);
  // A new pixmap holds undefined pixels until it is filled.
  image.fill(Qt::transparent);
  QPainter peintre(&image);
  peintre.setPen(QPen(Qt::black, 2));
  peintre.drawPolyline(QPolygon({QPoint(3, 8), QPoint(6, 11), QPoint(12, 4)}));
  return QIcon(image);
}

}  // namespace

// The order of the tests decides: "-" in the bar is a separator, and ("Edit", no click, no
// sub-menu) gives Barre in the bar but Titre in a drop-down menu.
EnumGenreElementPrincipal GenreElementMenuPrincipal(bool ADansBarre, const std::string& ACaption, bool AAvecClic,
                                                    bool AAvecSousMenu) {
  if (ACaption == "-") return EnumGenreElementPrincipal::Separateur;
  if (ADansBarre) return EnumGenreElementPrincipal::Barre;
  if (!AAvecClic && !AAvecSousMenu) return EnumGenreElementPrincipal::Titre;
  return EnumGenreElementPrincipal::Normal;
}

TNvMainMenu::TNvMainMenu(QWidget* AParent) : QMenuBar(AParent), FImages(&FImagesPropres) {
  FHeight = 21;
  FSeparatorHeight = 10;
  FBarColor = clBtnFace;
  FBarWidth = 26;
  FColor = clWhite;
  FEndGradientColor = clBlack;
  FSeparatorColor = clGray;
  FSelectedBorderColor = clHighlight;
  FSelectedColor = clHighlight;
  FSelectedFontColor = clWhite;
  FFontColor = clWhite;
  FBorderColor = clBlack;
  FCheckedColor = clBlack;
  FFlatMenu = false;
  FFontName = "Arial";
  FFontSize = 9;
  FFontCharset = 1;
  FUseSystemFont = true;
  FRayonCourbure = 8;
  FDegrade = true;
  FMargeLargeur = 40;
  FFontMenuTitre = TFont("Arial", 8, {TFontStyle::fsBold}, clMenuText);
  FImagesPropres.push_back(IconeCoche());
  FImagesCoche = &FImagesPropres;
  // The settings hold the addresses of the two brushes, so AppliquerFonds changes their content in
  // place and has nothing to pass on.
  FFondBarre = &FBrush;
  FFondSousMenus = &FBrushSubMenu;
  FRendu = std::make_unique<TRenduElementMenu>(this);
  AppliquerFonds();
  // setStyle takes no ownership: FRendu keeps the renderer alive.
  setStyle(FRendu.get());
}

TNvMainMenu::~TNvMainMenu() {
  // Ended first, while the handler and the fields it uses still exist, so that the menu animation
  // is restored.
  if (FEnBoucle) BoucleMenu(false);
  setStyle(nullptr);
  // The menus, children of the bar, outlive the renderer: they go back to the application's style.
  const std::function<void(QMenu*)> liberer = [&liberer](QMenu* AMenu) {
    if (!AMenu) return;
    AMenu->setStyle(nullptr);
    for (QAction* action : AMenu->actions()) liberer(action->menu());
  };
  for (QAction* action : actions()) liberer(action->menu());
}

QMenu* TNvMainMenu::AjouterMenu(const std::string& ACaption) {
  // actionEvent prepares it.
  return addMenu(QString::fromStdString(ACaption));
}

QAction* TNvMainMenu::AjouterElement(QMenu* AMenu, const std::string& ACaption, std::function<void()> AOnClick) {
  if (!AMenu) return nullptr;
  switch (GenreElementMenuPrincipal(false, ACaption, static_cast<bool>(AOnClick), false)) {
    case EnumGenreElementPrincipal::Separateur: return AMenu->addSeparator();
    case EnumGenreElementPrincipal::Titre: return TMenuUtilitaires::AjouterTitre(AMenu, ACaption);
    default: break;
  }
  QAction* action = AMenu->addAction(QString::fromStdString(ACaption));
  // The action is the connection's context, so the callback goes with it. An empty callback cannot
  // get here: it made the item a title above.
  QObject::connect(action, &QAction::triggered, action, [AOnClick] { AOnClick(); });
  return action;
}

void TNvMainMenu::MenuAdded() {
  for (QAction* action : actions()) Preparer(action->menu());
}

void TNvMainMenu::Preparer(QMenu* AMenu) {
  if (!AMenu) return;
  TMenuUtilitaires::Menu_SetItemEvent(AMenu, FRendu.get());
  // Each menu is watched once.
  if (AMenu->property(ProprieteSurveille).toBool()) return;
  AMenu->setProperty(ProprieteSurveille, true);
  connect(AMenu, &QMenu::aboutToShow, this, [this] {
    AppliquerFonds();
    if (!FEnBoucle) BoucleMenu(true);
  });
  // The next menu of the bar opens after the previous one closed: the loop ends once none is open.
  connect(AMenu, &QMenu::aboutToHide, this, [this] { QTimer::singleShot(0, this, [this] { VerifierFinBoucle(); }); });
}

void TNvMainMenu::VerifierFinBoucle() {
  // Closing a sub-menu with its parent queues two checks; the second finds the loop already ended.
  if (!FEnBoucle) return;
  for (const QMenu* menu : findChildren<QMenu*>())
    if (menu->isVisible()) return;
  BoucleMenu(false);
}

void TNvMainMenu::actionEvent(QActionEvent* AEvenement) {
  QMenuBar::actionEvent(AEvenement);
  // An action without a menu passes null, which Preparer ignores.
  if (AEvenement->type() == QEvent::ActionAdded) Preparer(AEvenement->action()->menu());
}

void TNvMainMenu::paintEvent(QPaintEvent* AEvenement) {
  AppliquerFonds();
  QMenuBar::paintEvent(AEvenement);
}

void TNvMainMenu::AppliquerFonds() {
  FBrush = QBrush(CouleurQt(FColor));
  FBrushSubMenu = QBrush(CouleurQt(FDegrade ? FEndGradientColor : FColor));
}

void TNvMainMenu::BoucleMenu(bool AEntree) {
  // Set before the handler runs, so EnBoucle already gives the new state inside it.
  FEnBoucle = AEntree;
  if (AEntree && !NotifyEnterLoop) NotifyEnterLoop = [this](bool AEnterLoop) { StdNotifyEnterLoop(AEnterLoop); };
  if (NotifyEnterLoop) NotifyEnterLoop(AEntree);
}

void TNvMainMenu::StdNotifyEnterLoop(bool AEnterLoop) {
  if (AEnterLoop) {
    // Remembered for the end of the loop: if the animation was off here, the end changes nothing.
    FMenuAnimation = TMenuUtilitaires::AnimationMenus();
    if (FMenuAnimation) TMenuUtilitaires::SetAnimationMenus(false);
  } else if (FMenuAnimation) {
    TMenuUtilitaires::SetAnimationMenus(true);
  }
}

}  // namespace nv
