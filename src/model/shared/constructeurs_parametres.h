// The constructors of the parameter blocks by class name. The bases of the school data create their
// parameter blocks in a fixed order from a list of class names and arguments; the blocks themselves
// live in a layer above the bases, so each block's unit registers its constructor here under its
// class name, and a base asks for it by that name.
//
// A constructor takes the blocks created before it that the block keeps (the year block takes the
// grid block) and answers a new block, owned by the caller.
//
// Process-wide state: the registry, created on first use and never freed (registrations happen during
// static initialisation, in any order of the units). Threads: registrations at static initialisation,
// look-ups on the main thread afterwards.
#pragma once

#include <span>
#include <string_view>

#include "kernel/parametres_base.h"

namespace nv {

// A new block given the blocks it takes, in the order its class states; nil when they are not of the
// classes it needs.
using TConstructeurParametresBase = TParametresBase* (*)(std::span<TParametresBase* const> AArguments);

class TConstructeursParametresBase : public TClasseNonInstanciable {
 public:
  // Registers (or replaces) the constructor of a class name; names compare exactly.
  static void Enregistrer(std::string_view ANomClasse, TConstructeurParametresBase AConstructeur);
  // The constructor registered under the name; nil when none.
  static TConstructeurParametresBase Constructeur(std::string_view ANomClasse);
  // A new block of that class (the caller owns it); nil when no constructor is registered for the name
  // or the arguments do not suit it.
  static TParametresBase* Creer(std::string_view ANomClasse, std::span<TParametresBase* const> AArguments = {});
};

}  // namespace nv
