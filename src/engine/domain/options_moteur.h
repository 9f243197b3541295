// The expert options the engine reads, bound in the product's option set under their keys:
// "evaluateur.activer_surdiagnostics" (the indirect constraints also write their over-diagnostics, read
// each time such a constraint is applied) and "dev.SansTestTop" (the resource evaluation computes no
// occupation rate and always weighs half-hour gaps three times). Both are off by default.
//
// State: one set of values for the process (`OptionsExpertMoteurCourantes`), a setting of the process
// like the other option sets. Threads: set by the main thread when the options are read, read by the
// engine on the main thread afterwards.
#pragma once

#include "app/options.h"

namespace nv {

inline constexpr const char* CleActiverSurdiagnostics = "evaluateur.activer_surdiagnostics";
inline constexpr const char* CleSansTestTop = "dev.SansTestTop";

struct TypeOptionsExpertMoteur {
  bool ActiverSurdiagnostics = false;
  bool SansTestTop = false;
};
inline const TypeOptionsExpertMoteur OptionsExpertMoteurParDefaut{};
extern TypeOptionsExpertMoteur OptionsExpertMoteurCourantes;

// Binds the two options in an option set: the product's set calls it from its BindOptions.
void LierOptionsExpertMoteur(TOptionsWrapper& AOptions, TypeModeLiaison AMode);

}  // namespace nv
