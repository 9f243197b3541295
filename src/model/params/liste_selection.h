// Selection lists: what a display or query object fills for a selection control, one line per article,
// the text shown and the number of the article it stands for. Lines are appended in the order the
// filling operation states; a list may already hold lines, which stay in front.
//
// Plain values, no ownership. Threads: the caller's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace nv {

// One line: its text and the article's number.
struct TypeLigneListe {
  std::string Texte;
  uint32_t Numero = 0;
  friend bool operator==(const TypeLigneListe&, const TypeLigneListe&) = default;
};
using TListeLignes = std::vector<TypeLigneListe>;

}  // namespace nv
