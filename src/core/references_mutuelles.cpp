// The registry of mutual references and its links.
#include "core/references_mutuelles.h"
#include "core/conversion_dynamique.h"

namespace nv {

// ---------------------------------------------------------------------------------------------------
// TReferencementMutuelDInterfaces

TReferencementMutuelDInterfaces::~TReferencementMutuelDInterfaces() {
  // A link that outlives the registry gets its back pointer cleared, so its own destructor returns
  // early instead of reaching into the freed map. When the last link frees the registry, the map
  // is already empty and the loop does nothing.
  for (auto& [guid, lien] : FAssociations)
    if (auto* l = ConversionDynamique<TLienInterfaces>(lien)) l->FReferencementMutuel = nullptr;
  FAssociations.clear();
}

IPtr<ILienInterfaces> TReferencementMutuelDInterfaces::GetLienInterfaces(const TGUID& AGuid) {
  // The map does not own the link: a link created below lives on the returned reference alone.
  const auto it = FAssociations.find(AGuid);
  if (it != FAssociations.end()) return IPtr<ILienInterfaces>(it->second);
  return IPtr<ILienInterfaces>(Creer<TLienInterfaces>(this, AGuid));
}

void TReferencementMutuelDInterfaces::EnregistrerLien(const TGUID& AGuid, ILienInterfaces* ALien) {
  if (!ALien) {
    FAssociations.erase(AGuid);
    return;
  }
  // emplace leaves a taken entry as it is, so the first link stays registered and the construction
  // of the second one ends with the exception.
  if (!FAssociations.emplace(AGuid, ALien).second) throw EListError(MsgDoublonsNonAutorises);
}

// ---------------------------------------------------------------------------------------------------
// TLienInterfaces

TLienInterfaces::TLienInterfaces(TReferencementMutuelDInterfaces* AReferencementMutuel, const TGUID& AGuid)
    : TObjetInterfacable(true), FReferencementMutuel(AReferencementMutuel), FGuid(AGuid) {
  if (FReferencementMutuel) FReferencementMutuel->EnregistrerLien(FGuid, this);
}

TLienInterfaces::~TLienInterfaces() {
  TReferencementMutuelDInterfaces* referencement = FReferencementMutuel;
  FReferencementMutuel = nullptr;
  if (!referencement) return;
  // Only our own entry: another link may have been registered under the GUID meanwhile.
  const auto it = referencement->FAssociations.find(FGuid);
  if (it != referencement->FAssociations.end() && it->second == static_cast<ILienInterfaces*>(this))
    referencement->EnregistrerLien(FGuid, nullptr);
  // With two links registered, the first to die leaves a count of 1 and the second a count of 0,
  // which frees the registry; referencement must not be used after this.
  if (referencement->NombreLiens() == 0) referencement->Free();
}

bool TLienInterfaces::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<ILienInterfaces>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
}

IPtr<IInterface> TLienInterfaces::GetSourceLiee(const TGUID& AGuid) {
  if (!FReferencementMutuel) return nullptr;
  // A link made for the question goes again with this reference.
  const IPtr<ILienInterfaces> lien = FReferencementMutuel->GetLienInterfaces(AGuid);
  // For an unknown GUID the link was just created with a nil FSource, so the answer is nil. The
  // result is built before lien is released.
  return lien->GetSource();
}

void TLienInterfaces::SetSourceLiee(const TGUID& AGuid, IInterface* ASource) {
  if (!FReferencementMutuel) return;
  const IPtr<ILienInterfaces> lien = FReferencementMutuel->GetLienInterfaces(AGuid);
  lien->SetSource(ASource);
}

}  // namespace nv
