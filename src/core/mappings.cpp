// The named mapping instances, compiled once.
#include "core/mappings.h"

namespace nv {

template class TEMPLATE_MAPPING<uint32_t, uint32_t>;
template class TEMPLATE_MAPPING<uint32_t, EnsembleCardinal>;

}  // namespace nv
