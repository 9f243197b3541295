// The collection of named export streams in which an export gathers its files before they are zipped,
// sealed or uploaded: the streams in the order of their addition, each name held once whatever the case
// of its letters A to Z.
//
// Ownership: the collection holds a reference to each stream it holds and lives as long as a reference to
// it is held. Threads: the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/interface.h"
#include "core/objet_interfacable.h"
#include "exchange/gep/flux_import_export.h"

namespace nv {

struct ICollectionFluxImportExport : virtual IInterface {
  static constexpr TGUID IID = Guid("{7B3ACB5B-4E35-40D6-83D7-40130F392EFF}");
  virtual int32_t Nombre() = 0;
  // The stream at that position from 0, in the order of addition; nil out of range.
  virtual IPtr<IFluxImportExport> FluxDuRang(int32_t ARang) = 0;
  // The stream whose name equals ANom without regard to the case of A to Z; nil when none.
  virtual IPtr<IFluxImportExport> FluxDuNom(const std::string& ANom) = 0;
  // False, and nothing changes, when a stream of that name is held (or AFlux is nil); else appended.
  virtual bool Ajouter(const IPtr<IFluxImportExport>& AFlux) = 0;
  virtual bool Existe(const std::string& ANom) = 0;
};

class TCollectionFluxImportExport : public TObjetInterfacable, public virtual ICollectionFluxImportExport {
  NV_CLASSE(TCollectionFluxImportExport, TObjetInterfacable)
 public:
  TCollectionFluxImportExport() : TObjetInterfacable(true) {}
  int32_t Nombre() override;
  IPtr<IFluxImportExport> FluxDuRang(int32_t ARang) override;
  IPtr<IFluxImportExport> FluxDuNom(const std::string& ANom) override;
  bool Ajouter(const IPtr<IFluxImportExport>& AFlux) override;
  bool Existe(const std::string& ANom) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::vector<IPtr<IFluxImportExport>> FFlux;
  // The lower-cased name of each stream to its rank in FFlux.
  std::map<std::string, size_t> FLookup;
};

}  // namespace nv
