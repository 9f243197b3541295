// The base parameter blocks as the base of tables sees them: what a base needs of a parameter object
// and of the publisher of parameter events. Only that much is declared here; the storage of the
// blocks, their journal commands and their transaction backups come with the network base.
//
// Ownership: a base of tables owns its parameter objects (created owned, freed with Free()); a
// parameter object does not own its publisher (the base's publisher outlives it). Threads: the base's
// thread.
#pragma once

#include "core/objet_interfacable.h"
#include "kernel/chemins_evenements.h"

namespace nv {

// The publisher of parameter events. The base's own publisher derives from it so that parameter
// objects can be handed the publisher of their base.
class TPublisherParametresBase : public TPublisherStd {
  NV_CLASSE(TPublisherParametresBase, TPublisherStd)
};

// A parameter object of a base (week grid, school year...): plain fields with defaults.
class TParametresBase : public TObjetInterfacable {
  NV_CLASSE(TParametresBase, TObjetInterfacable)
 public:
  TParametresBase() : TObjetInterfacable(false) {}

  TPublisherParametresBase* Publisher() const { return FPublisher; }
  void SetPublisher(TPublisherParametresBase* APublisher) { FPublisher = APublisher; }

  // Sets the default values.
  virtual void Initialiser() = 0;

 private:
  TPublisherParametresBase* FPublisher = nullptr;  // not owned
};

}  // namespace nv
