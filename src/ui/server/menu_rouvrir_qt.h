// The reopen menu of the main window over Qt Widgets: `IMenuRouvrir` over a QMenu, each item a QAction
// (caption = text, visible, tag kept in the action's data). The rules are app/menu_reouverture_bases.h.
//
// Ownership: the actions belong to the QMenu (Vider deletes them); the adapter borrows the menu, which
// must outlive it. Threads: the GUI thread.
#pragma once

#include <QAction>
#include <QMenu>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/menu_reouverture_bases.h"

namespace nv {

class TElementMenuRouvrirQt : public IElementMenuRouvrir {
 public:
  explicit TElementMenuRouvrirQt(QAction* AAction) : FAction(AAction) {}
  std::string Caption() const override { return FAction->text().toStdString(); }
  void SetCaption(const std::string& ACaption) override { FAction->setText(QString::fromStdString(ACaption)); }
  bool Visible() const override { return FAction->isVisible(); }
  void SetVisible(bool AVisible) override { FAction->setVisible(AVisible); }
  int32_t Tag() const override { return FAction->data().toInt(); }
  QAction* Action() const { return FAction; }

 private:
  QAction* FAction;
};

class TMenuRouvrirQt : public IMenuRouvrir {
 public:
  explicit TMenuRouvrirQt(QMenu* AMenu) : FMenu(AMenu) {}

  void Vider() override;
  IElementMenuRouvrir* AjouterElement(const std::string& ACaption, int32_t ATag, bool AVisible,
                                      std::function<void()> AClic) override;
  void AjouterSeparateur() override { FMenu->addSeparator(); }

  QMenu* Menu() const { return FMenu; }

 private:
  QMenu* FMenu;
  std::vector<std::unique_ptr<TElementMenuRouvrirQt>> FElements;
};

}  // namespace nv
