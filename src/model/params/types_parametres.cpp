// The forecast preferences' defaults.
#include "model/params/types_parametres.h"

namespace nv {

void InitialiserPreferencesPrev(TypePreferencesPrev& APreferences) { APreferences = TypePreferencesPrev{}; }

}  // namespace nv
