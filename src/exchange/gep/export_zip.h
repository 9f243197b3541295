// The zip archive of an export, built in memory: the dBase streams of the base export go into it one by
// one, and its bytes are then sealed in the export's envelope or uploaded. `TExportTamBrix` is the same
// archive under the name the hosted export uses.
//
// The archive is libzip's, over a memory source; entries are deflated and keep the order of their
// addition. `Flux` writes the archive's directory and answers the stream of its bytes (owned by the
// object); an entry added afterwards goes into the archive after the others, and the next `Flux` writes
// it all again. Threads: one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/flux.h"
#include "core/objet.h"

struct zip;
struct zip_source;

namespace nv {

NV_EXCEPTION(EExportZip, Exception)

inline constexpr const char* NomArchiveExportZip = "ExportZip";
inline constexpr const char* MsgExportZipImpossible = "L'archive de l'export ne peut pas être construite : %s.";

class TExportZip : public TObject {
  NV_CLASSE(TExportZip, TObject)
 public:
  TExportZip();
  ~TExportZip() override;

  // Adds the whole content of the stream (rewound first: a stream read to its end is added whole) as
  // the entry ANom; an entry of that name already added is replaced, the last one given wins.
  // EExportZip when the library refuses it.
  void AjouterDonnee(const std::string& ANom, TStream& AContenu);
  // The archive's bytes, directory written (none for an archive without entry), at position 0;
  // EExportZip when the library cannot write it.
  TStream& Flux();

 private:
  void Ouvrir();

  ::zip_source* FSource = nullptr;  // the memory the archive is written into; one reference held here
  ::zip* FZipper = nullptr;         // open on FSource; nil once written until the next addition
  TMemoryStream FStream;
  bool FAJour = false;  // FStream holds the archive as it stands
};

// The archive of the hosted export: nothing of its own.
class TExportTamBrix : public TExportZip {
  NV_CLASSE(TExportTamBrix, TExportZip)
};

}  // namespace nv
