// The teacher lists' sort (`TrierLesProfs`): the display framework keeps its teacher lists sorted and
// registers `IListesProfesseurs` in the extension registry; the flag that a sort is pending lives there
// too. `TrierLesProfs`(mode, with wait window, refresh) re-sorts the lists (under the wait window with
// the translated text of "WinTriEnCours" when asked), clears the pending flag, and, when asked and no
// refresh of the displays is under way, refreshes the lists of the current display.
//
// Without a registered framework (the headless server, the tests) there are no teacher lists: no sort
// is pending and nothing is sorted; the refresh of the current display's lists is still asked (itself
// nothing without list displays).
//
// Ownership: counted references. Threads: the main thread, as the displays.
#pragma once

#include <cstdint>

#include "core/interface.h"

namespace nv {

inline constexpr const char* CleTexteTriEnCours = "WinTriEnCours";

struct IListesProfesseurs : virtual IInterface {
  static constexpr TGUID IID = Guid("{AF06F167-3B8B-4A46-AE5B-8F363D5FCE83}");
  // Re-sorts the teacher lists in the mode and updates their list display.
  virtual void Trier(int32_t AModeTri) = 0;
  virtual bool TriEnAttente() = 0;
  virtual void SetTriEnAttente(bool AEnAttente) = 0;
  // A refresh of the displays is under way.
  virtual bool ActualisationEnCours() = 0;
};

// The registered teacher lists; nil when none.
IPtr<IListesProfesseurs> GetListesProfesseurs();
void TrierLesProfs(int32_t AModeTri, bool AAvecPatienter, bool AActualiser);

}  // namespace nv
