// The command line as the application reads it: the items before a "--" item are the program's own,
// the items after it are kept apart (`ParamsDbg`) for whoever debugs the program.
//
// `ParamCount` is the position of the first "--" item (so the "--" item itself is the last one it
// counts: for "-a x -- -svc y" it is 3), or the number of items after the program's path when there
// is none. It is computed on first use and cached; a cached 0 is computed again at each call.
//
// The items are the process's own (/proc/self/cmdline) until `DefinirLigneDeCommande` gives others
// (the main program and tests), which also drops the cache.
//
// Threads: main thread (the cache and the items are process-wide, unguarded).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/objet_interfacable.h"

namespace nv {

inline constexpr const char* SeparateurParamsDbg = "--";

class TCmdLine : public TClasseNonInstanciable {
 public:
  static int32_t ParamCount();
  // The item at the position (0: the program's path); empty above ParamCount or below 0.
  static std::string ParamStr(int32_t APosition);
  // The items after the "--" item, in order.
  static std::vector<std::string> ParamsDbg();
  // At the first item of positions 0..ParamCount equal to "-" or "/" followed by the switch (exact
  // case), the next item (empty past the end) and true; false when none matches.
  static bool ValeurParam(const std::string& aCommutateur, std::string& aValeur);

  // Replaces the items (program path first); an empty list returns to the process's own.
  static void DefinirLigneDeCommande(const std::vector<std::string>& AItems);
};

}  // namespace nv
