// The kind of list a display shows, as the display layer's list-kind properties carry it (the list kind
// of a display object, the primary list kind of a display composition): one unsigned byte, whose
// values are the display layer's list kinds. 0 is the reset value, the one `Vider` sets; the record
// gives the other values no meaning of its own. Copied by value, owns nothing.
#pragma once

#include <cstdint>

namespace nv {

struct TypeWrapperGenreListe {
  uint8_t FValeur = 0;

  void Vider() { FValeur = 0; }
};

}  // namespace nv
