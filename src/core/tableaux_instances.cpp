// The published typed arrays: the additions of TArrayOfCardinal and TArrayOfNumero, and the start-up
// declaration of every class (meta-information, instantiators, element-type links).
#include "core/tableaux_instances.h"

#include <algorithm>

namespace nv {

TCardinalDynArray TArrayOfCardinal::GetItems() const {
  const auto& elements = ElementsNatifs();
  return TCardinalDynArray(elements.begin(), elements.end());
}

void TArrayOfCardinal::SetItems(std::span<const uint32_t> AItems) {
  RemplacerContenu(_ARRAY_TableauNatif(AItems.begin(), AItems.end()));
  SetTrie(false);
}

void TArrayOfCardinal::AjouterElements(std::span<const uint32_t> ATableau) {
  const TCardinalDynArray valeurs(ATableau.begin(), ATableau.end());  // ATableau may view this array's items
  for (uint32_t v : valeurs) AjouterElement(v);
}

bool TArrayOfCardinal::MemesValeursQue(const TArrayOfCardinal& ATableau) const {
  return ElementsNatifs() == ATableau.ElementsNatifs();
}

TArrayOfNumero::TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie) : TArrayOfCardinal(0, IncrementTailleParDefaut) {
  SetDoublonsAutorises(AAvecDoublons);
  SetToujoursTrie(AToujoursTrie);
}

}  // namespace nv

// TArrayOfCardinal first: the first array class declared for an element type stays its array class.
NV_SERIALISABLE(nv::TArrayOfCardinal)
NV_SERIALISABLE(nv::TArrayOfNumero)
NV_SERIALISABLE(nv::TArrayOfObject)
NV_SERIALISABLE(nv::TArrayOfString)
NV_SERIALISABLE(nv::TArrayOfInteger)
NV_SERIALISABLE(nv::TArrayOfDateTime)
NV_SERIALISABLE(nv::TArrayOfInterface)
NV_SERIALISABLE(nv::TArrayOfBooleen)
