// The form assistant as the controls see it (`IMonsieurFiche`): the display framework's object that
// shows the program's formatted help messages, registered in the extension registry by the graphical
// application. The title strips, the dialog boxes and the rounded forms use two of its operations:
// `AfficherAide` (shows, modally, the formatted help message of that identifier; nothing for an empty
// one; its loading errors are its own) and `TitreAide` (the title recorded with that message, empty
// when none), the hint of their help button. The two others show and name a formatted message.
//
// `GetMonsieurFiche` answers the registered assistant, nil when none is registered (the help button
// then raises its own click event). Main thread only.
#pragma once

#include <string>

#include "core/guid.h"
#include "core/interface.h"

namespace nv {

struct IMonsieurFiche : virtual IInterface {
  static constexpr TGUID IID = Guid("{DA2A1438-2E27-402D-9781-EA0A61FE00FE}");
  virtual void AfficherMessageFormate(const std::string& AIdentifiant) = 0;
  virtual std::string TitreMessageFormate(const std::string& AIdentifiant) = 0;
  virtual void AfficherAide(const std::string& AIdentifiant) = 0;
  virtual std::string TitreAide(const std::string& AIdentifiant) = 0;
};

// The registered assistant, nil when none. EIntfCastError for a registered object without the
// interface.
IPtr<IMonsieurFiche> GetMonsieurFiche();

}  // namespace nv
