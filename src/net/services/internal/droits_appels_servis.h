// The rights check of a call the serving side of a generic proxy runs, shared by that proxy and the
// rights of the services only: TDroitsServices::VerifierAppel, the base the service works on found of
// its implementing object (a service base's) only when a teacher's record asks for it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/guid.h"
#include "core/interface.h"

namespace nv {

void VerifierAppelServi(const TGUID& AService, const std::string& AMethode,
                        const std::function<bool(const std::string& AParametre, uint32_t& AValeur)>& ALireValeur,
                        IInterface* AImplementation, int32_t AAutorisations);

}  // namespace nv
