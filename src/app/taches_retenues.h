// The server's automatic tasks held while a command works on the served base as a whole (a merge, an
// STS-Web import or export): held at construction, released on every way out; nothing when the program
// registered no hold (`IRetenueTachesAutoServeur`, app/programme_serveur.h). Holds nest.
#pragma once

#include "core/interface.h"

namespace nv {

struct IRetenueTachesAutoServeur;

class TTachesAutoRetenues {
 public:
  TTachesAutoRetenues();
  ~TTachesAutoRetenues();
  TTachesAutoRetenues(const TTachesAutoRetenues&) = delete;
  TTachesAutoRetenues& operator=(const TTachesAutoRetenues&) = delete;

 private:
  IPtr<IRetenueTachesAutoServeur> FRetenue;
};

}  // namespace nv
