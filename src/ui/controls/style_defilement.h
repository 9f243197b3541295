// The scroll bars a scrolling control shows (memos, drawn lists): none, one of the two, or both.
#pragma once

#include <cstdint>

namespace nv {

enum class TScrollStyle : uint8_t { ssNone, ssHorizontal, ssVertical, ssBoth };

}  // namespace nv
