// The collection of named export streams (collection_flux_import_export.h).
#include "exchange/gep/collection_flux_import_export.h"

#include "core/chaines.h"

namespace nv {

int32_t TCollectionFluxImportExport::Nombre() { return static_cast<int32_t>(FFlux.size()); }

IPtr<IFluxImportExport> TCollectionFluxImportExport::FluxDuRang(int32_t ARang) {
  if (ARang < 0 || static_cast<size_t>(ARang) >= FFlux.size()) return nullptr;
  return FFlux[static_cast<size_t>(ARang)];
}

IPtr<IFluxImportExport> TCollectionFluxImportExport::FluxDuNom(const std::string& ANom) {
  // The map gives a rank, not a stream; it stays right because streams are only appended, never
  // removed or reordered.
  const auto trouve = FLookup.find(MinusculesAscii(ANom));
  return trouve == FLookup.end() ? nullptr : FFlux[trouve->second];
}

bool TCollectionFluxImportExport::Ajouter(const IPtr<IFluxImportExport>& AFlux) {
  if (!AFlux) return false;
  // The size before the append is the rank the stream is about to take: with 2 held, the third
  // gets 2. On a duplicate, emplace leaves the map as it was, so "A.xml" then "a.XML" keeps the
  // first.
  if (!FLookup.emplace(MinusculesAscii(AFlux->GetNom()), FFlux.size()).second) return false;
  FFlux.push_back(AFlux);
  return true;
}

bool TCollectionFluxImportExport::Existe(const std::string& ANom) { return FLookup.count(MinusculesAscii(ANom)) != 0; }

bool TCollectionFluxImportExport::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ICollectionFluxImportExport>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

}  // namespace nv
