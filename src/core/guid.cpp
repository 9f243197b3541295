/*
 * Converts GUIDs to braced text and back, sharing detail::ParseGuid with the compile-time
 * literals.
 */
#include "core/guid.h"

#include <cstdio>

namespace nv {

std::string TGUID::ToString() const {
  // 38 characters plus the terminating zero that snprintf writes.
  char buf[39];
  std::snprintf(buf, sizeof buf, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", D1, D2, D3, D4[0], D4[1], D4[2],
                D4[3], D4[4], D4[5], D4[6], D4[7]);
  return std::string(buf, 38);
}

std::optional<TGUID> TGUID::Parse(std::string_view texte) {
  TGUID g;
  if (!detail::ParseGuid(texte, g)) return std::nullopt;
  return g;
}

}  // namespace nv
