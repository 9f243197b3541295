// The border style of the framed controls (panels, drawn lists): none, or a single line.
#pragma once

#include <cstdint>

namespace nv {

enum class TBorderStyle : uint8_t { bsNone, bsSingle };

}  // namespace nv
