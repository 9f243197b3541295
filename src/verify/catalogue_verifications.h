// The catalogue of the tables' checks: the headers declaring the rows of each table
// (NV_VERIFICATIONS, declaration_verifications.h) are included here, so that the tree's table verifiers
// are made of them; a table without rows checks the references it declares. Each catalogue of checks
// adds its header below, and the checks a level of the tree appends to the sent letters' and SMS's
// verifiers to `CompletionsLettresEtSMS`.
#pragma once

#include <vector>

#include "verify/declaration_verifications.h"
#include "verify/verificateurs_base.h"

namespace nv {

// The checks appended to the verifiers of the sent letters and SMS by the shared school base's level,
// in order (none declared yet).
inline std::vector<TCompletionVerificateur> CompletionsLettresEtSMS() { return {}; }

}  // namespace nv
