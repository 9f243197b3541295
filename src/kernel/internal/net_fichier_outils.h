// Helpers shared by the files of the net file: the stream of its disk file and whether that stream is
// open for writing.
#pragma once

#include "core/flux.h"
#include "kernel/fichiers_partages.h"

namespace nv::internal {

// The stream of an open disk file, nil for a memory file or none.
TFileStream* FluxDisque(TFichierReseau* AFichier);
// Whether the disk file's stream (nil: none) is open for writing: created, or opened to write.
bool FluxEnEcriture(const TFileStream* AFlux);

}  // namespace nv::internal
