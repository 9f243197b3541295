// The object that creates the pair of a rank of the list of open bases: the base of tables and the
// network base that stores it. The application registers its own (the product's base classes); the
// list of open bases calls it when a rank without a network base is asked for.
//
// Ownership: the created objects go to the caller. Threads: the application's main flow.
#pragma once

#include <cstdint>

#include "core/interface.h"
#include "core/objet.h"

namespace nv {

class TBaseXi;
class TNetBase;

struct IInstanciateurBase : virtual IInterface {
  static constexpr TGUID IID = Guid("{306B57BD-4EEB-472F-A0ED-86CC50A73444}");
  // Creates the base of tables and the network base of rank ARang (either may be left nil).
  virtual void InstancierBaseEtNetBase(uint32_t ARang, TBaseXi*& ABaseXi, TNetBase*& ANetBase) = 0;
  // The published network base (the base of rank 0 once published); raises when there is none.
  virtual TNetBase* GetNetBasePubliee() = 0;
  // Makes the base the published one (nil publishes none). Instantiators that never publish keep this
  // default, which refuses.
  virtual void SetNetBasePubliee(TNetBase*) { throw Exception("Publication de base non prise en charge"); }
};

}  // namespace nv
