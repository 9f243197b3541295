// The event-journal service of the process, found through the extension registry.
//
// The application registers its journal collection under the identifier of `IJournauxEvenements` when
// it starts and removes it when it stops; outside that span the accessor answers nil and callers write
// nothing. The operations of the service are declared with the application framework that implements
// it; this header only gives its identity, so that the data layer can look it up.
#pragma once

#include "core/extensions.h"
#include "core/interface.h"

namespace nv {

struct IJournauxEvenements : virtual IInterface {
  static constexpr TGUID IID = Guid("{1BDF5D05-4FA1-4F53-8A36-8E61D8EABA88}");
};

// The registered event-journal service: nil when nothing is registered under its identifier; raises
// EIntfCastError when the registered object lacks the interface.
inline IPtr<IJournauxEvenements> GetJournauxEvenements() {
  return As<IJournauxEvenements>(TSingletonDictionnaireExtensions::GetExtension(IJournauxEvenements::IID));
}

}  // namespace nv
