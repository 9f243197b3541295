// The reopen menu over a QMenu.
#include "ui/server/menu_rouvrir_qt.h"

namespace nv {

void TMenuRouvrirQt::Vider() {
  FElements.clear();
  FMenu->clear();  // deletes the actions the menu owns
}

IElementMenuRouvrir* TMenuRouvrirQt::AjouterElement(const std::string& ACaption, int32_t ATag, bool AVisible,
                                                    std::function<void()> AClic) {
  QAction* action = FMenu->addAction(QString::fromStdString(ACaption));
  action->setData(ATag);
  action->setVisible(AVisible);
  if (AClic) QObject::connect(action, &QAction::triggered, action, [clic = std::move(AClic)] { clic(); });
  FElements.push_back(std::make_unique<TElementMenuRouvrirQt>(action));
  return FElements.back().get();
}

}  // namespace nv
