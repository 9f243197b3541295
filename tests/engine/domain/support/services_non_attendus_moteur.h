// The doubles answering no method (kernel/support/services_non_attendus.h) of the engine's services: the complex
// courses of the session generation.
//
// Header only; no state.
#pragma once

#include "engine/domain/info_generation_seances.h"
#include "kernel/support/services_non_attendus.h"

namespace nv::test {

NV_NON_ATTENDU(IServiceCoursComplexe)

}  // namespace nv::test
