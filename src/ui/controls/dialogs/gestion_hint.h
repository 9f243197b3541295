// The hint manager (`THintManager`): which hint window draws each hint about to be shown, and the
// showing of the hints of the application's controls.
//
// `OnShowHint` chooses the class (the application's show-hint event): the class registered for the
// very control, else the class registered for the control's exact class (no inheritance), else the
// default class; it gives the hint a hint data carrying the manager's settings and the control. An
// empty hint changes nothing.
//
// Installed on the application (`Installer`), the manager is fed by an event filter: a control's
// tool-tip event with a tool tip becomes a hint of the chosen class, owned by the control, below the
// cursor, in the application's hint colour. The hint goes when an event its window counts as a hint
// message arrives (keys only when its settings say so), when the mouse leaves the control, after
// `PauseMasquageHint`, or with its control.
//
// The graphical application makes one manager, sets its default class, registers the classes of its
// controls, installs it and frees it at the end. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "ui/controls/dialogs/fenetres_hint.h"

namespace nv {

// What the application knows of a hint about to be shown.
struct THintInfo {
  QWidget* HintControl = nullptr;
  THintWindowClass HintWindowClass = nullptr;
  QPoint HintPos;  // the window's top-left on the screen
  int32_t HintMaxWidth = 0;
  std::unique_ptr<TNvHintData> HintData;
};

class THintManager : public QObject {
 public:
  THintManager();
  ~THintManager() override;

  void AjouterAssociationObjetHint(const QObject* AObject, THintWindowClass AClass);
  void SupprimerAssociationObjetHint(const QObject* AObject);
  // The class of the hints of the controls of that exact class (nil removes it).
  void AjouterAssociationClasseHint(const std::type_index& AClasseControle, THintWindowClass AClass);
  template <class TControle>
  void AjouterAssociationClasseHint(THintWindowClass AClass) {
    AjouterAssociationClasseHint(std::type_index(typeid(TControle)), AClass);
  }
  THintWindowClass DefautTypeHint() const { return FDefautTypeHint; }
  void SetDefautTypeHint(THintWindowClass AClass) { FDefautTypeHint = AClass; }
  TNvHintProprietes& HintPropriete() { return FHintPropriete; }

  void OnShowHint(std::string& AHintStr, bool& ACanShow, THintInfo& AHintInfo);

  // Shows the hints of every control of the application from now on.
  void Installer();
  // The hint shown, nil when none.
  THintWindow* HintAffiche() const { return FHint; }
  void MasquerHint();

 protected:
  bool eventFilter(QObject* AObjet, QEvent* AEvenement) override;

 private:
  void AfficherHint(QWidget* AControle, const QPoint& APositionCurseur);

  std::map<const QObject*, THintWindowClass> FAssociationObjetHint;
  std::map<std::type_index, THintWindowClass> FAssociationClasseHint;
  THintWindowClass FDefautTypeHint;
  TNvHintProprietes FHintPropriete;
  bool FInstalle = false;
  QPointer<THintWindow> FHint;
  QPointer<QWidget> FControleHint;
  QTimer FMinuterie;
};

}  // namespace nv
