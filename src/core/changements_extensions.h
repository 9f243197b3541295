// The count of the changes of the extension registries (core/extensions.h), for code that keeps what it
// found in the process-wide registry: what it found stays registered, and so alive, as long as the count
// has not moved.
//
// Every registration, removal and emptying of a registry (the process-wide one included, its
// finalisation too) moves the count, before any reference the registry held is released. Threads: any
// (an atomic read); the registries themselves keep their own rule (main thread).
#pragma once

#include <cstdint>

namespace nv {

// The number of changes made to the extension registries so far.
uint64_t ChangementsExtensions();

}  // namespace nv
