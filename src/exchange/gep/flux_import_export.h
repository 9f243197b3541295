// A named export stream: how the exports hand their files (a dBase file built in memory, a text) to the
// zip archive of an export, its sealed envelope and the upload.
//
// Ownership: the stream belongs to the object that answers the interface and lives as long as a
// reference to it is held. Threads: the main thread.
#pragma once

#include <string>

#include "core/flux.h"
#include "core/interface.h"

namespace nv {

struct IFluxImportExport : virtual IInterface {
  static constexpr TGUID IID = Guid("{FF3FD71D-2EA1-40F9-BAE3-7DA002BD29D0}");
  // What the stream holds, as text (a dBase file: the listing of its fields).
  virtual std::string GetDescription() = 0;
  // The name of the file the stream stands for ("ZYV_COURS.DBF").
  virtual std::string GetNom() = 0;
  // The bytes; nil when the object has none (yet).
  virtual TStream* GetFlux() = 0;
};

}  // namespace nv
