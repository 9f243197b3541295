// The hint manager (see gestion_hint.h).
#include "ui/controls/dialogs/gestion_hint.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScreen>

namespace nv {

namespace {

// The hint's top-left below the cursor, as the cursor's height leaves it.
constexpr int32_t HauteurCurseur = 20;

}  // namespace

// The timer is single-shot, so one start gives one pause, counted from the moment the hint
// appears. AfficherHint starts it and MasquerHint stops it.
THintManager::THintManager() : FDefautTypeHint(THintWindow::Classe()) {
  FMinuterie.setSingleShot(true);
  FMinuterie.setInterval(PauseMasquageHint);
  QObject::connect(&FMinuterie, &QTimer::timeout, this, [this] { MasquerHint(); });
}

THintManager::~THintManager() {
  // The filter is removed first: MasquerHint deletes the window, and the events of that deletion
  // should not come back to a manager being destroyed. The application object may already be gone,
  // hence the test.
  if (FInstalle && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
  MasquerHint();
}

// The map holds the bare address and does not follow the object's life: an entry stays until a
// null class or SupprimerAssociationObjetHint removes it.
void THintManager::AjouterAssociationObjetHint(const QObject* AObject, THintWindowClass AClass) {
  if (AClass)
    FAssociationObjetHint[AObject] = AClass;
  else
    FAssociationObjetHint.erase(AObject);
}

void THintManager::SupprimerAssociationObjetHint(const QObject* AObject) { FAssociationObjetHint.erase(AObject); }

void THintManager::AjouterAssociationClasseHint(const std::type_index& AClasseControle, THintWindowClass AClass) {
  if (AClass)
    FAssociationClasseHint[AClasseControle] = AClass;
  else
    FAssociationClasseHint.erase(AClasseControle);
}

void THintManager::OnShowHint(std::string& AHintStr, bool&, THintInfo& AHintInfo) {
  if (AHintStr.empty()) return;
  THintWindowClass classe = nullptr;
  if (auto it = FAssociationObjetHint.find(AHintInfo.HintControl); it != FAssociationObjetHint.end())
    classe = it->second;
  else if (AHintInfo.HintControl) {
    // typeid needs the object itself to give the runtime class; applied to the pointer it would
    // give QWidget* for every control.
    QWidget& controle = *AHintInfo.HintControl;
    if (auto c = FAssociationClasseHint.find(std::type_index(typeid(controle))); c != FAssociationClasseHint.end())
      classe = c->second;
  }
  AHintInfo.HintWindowClass = classe ? classe : FDefautTypeHint;
  // The data points at the manager's own settings instead of copying them, so the manager has to
  // outlive the hint; its destructor hides the hint for that reason.
  AHintInfo.HintData = std::make_unique<TNvHintData>(TNvHintData{&FHintPropriete, AHintInfo.HintControl});
}

void THintManager::Installer() {
  if (FInstalle) return;
  QCoreApplication::instance()->installEventFilter(this);
  FInstalle = true;
}

void THintManager::MasquerHint() {
  FMinuterie.stop();
  // Forgotten first: its destruction sends events that come back here.
  THintWindow* hint = FHint.data();
  FHint = nullptr;
  FControleHint = nullptr;
  delete hint;
}

void THintManager::AfficherHint(QWidget* AControle, const QPoint& APositionCurseur) {
  MasquerHint();
  std::string texte = AControle->toolTip().toStdString();
  THintInfo info;
  info.HintControl = AControle;
  info.HintWindowClass = THintWindow::Classe();
  // With the cursor at (300, 200) the window's top-left is (300, 220).
  info.HintPos = APositionCurseur + QPoint(0, HauteurCurseur);
  QScreen* ecran = AControle->screen();
  info.HintMaxWidth = ecran ? ecran->geometry().width() : 1024;
  bool afficher = true;
  OnShowHint(texte, afficher, info);
  if (!afficher || texte.empty() || !info.HintWindowClass) return;
  THintWindow* hint = info.HintWindowClass->Creer(AControle);
  hint->SetColor(clInfoBk);
  // The rectangle is measured from the origin, then moved to HintPos. It must be computed before
  // ActivateHintData takes HintData away.
  const QRect rect = hint->CalcHintRect(info.HintMaxWidth, texte, info.HintData.get()).translated(info.HintPos);
  FHint = hint;
  FControleHint = AControle;
  hint->ActivateHintData(rect, texte, std::move(info.HintData));
  FMinuterie.start();
}

bool THintManager::eventFilter(QObject* AObjet, QEvent* AEvenement) {
  if (AEvenement->type() == QEvent::ToolTip && AObjet->isWidgetType()) {
    auto* controle = static_cast<QWidget*>(AObjet);
    if (controle->toolTip().isEmpty()) return false;
    // Returning true stops the event here, so Qt does not show its own tool tip as well.
    AfficherHint(controle, static_cast<QHelpEvent*>(AEvenement)->globalPos());
    return true;
  }
  if (!FHint) return false;
  // The hint's own events are left out, so that showing or painting it cannot hide it.
  if (AObjet == FHint.data()) return false;
  if ((AEvenement->type() == QEvent::Leave || AEvenement->type() == QEvent::Hide) && AObjet == FControleHint.data()) {
    MasquerHint();
    return false;
  }
  if (FHint->IsHintMsg(*AEvenement) && FHint->ShouldHideHint()) MasquerHint();
  return false;
}

}  // namespace nv
