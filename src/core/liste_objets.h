// The object list: an ordered list of objects that may own them (an owned element is freed with
// Free() when it is deleted from the list, replaced, or when the list is cleared or destroyed).
// Positions start at 0; a position out of range raises EListError "Argument hors limites".
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "core/objet.h"

namespace nv {

class TObjectList : public TObject {
  NV_CLASSE(TObjectList, TObject)
 public:
  explicit TObjectList(bool AOwnsObjects = true) : FOwnsObjects(AOwnsObjects) {}
  ~TObjectList() override { Clear(); }

  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool valeur) { FOwnsObjects = valeur; }

  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  TObject* Items(int32_t index) const {
    Verifier(index);
    return FItems[static_cast<size_t>(index)];
  }
  const std::vector<TObject*>& Elements() const { return FItems; }

  int32_t Add(TObject* objet) {
    FItems.push_back(objet);
    return Count() - 1;
  }
  void Insert(int32_t index, TObject* objet) {
    if (index < 0 || index > Count()) throw EListError(MsgArgumentHorsLimites);
    FItems.insert(FItems.begin() + index, objet);
  }
  int32_t IndexOf(const TObject* objet) const {
    auto it = std::find(FItems.begin(), FItems.end(), objet);
    return it == FItems.end() ? -1 : static_cast<int32_t>(it - FItems.begin());
  }
  // Deletes the element at `index`, freeing it when the list owns its elements.
  void Delete(int32_t index) {
    TObject* o = Extraire(index);
    if (FOwnsObjects && o) o->Free();
  }
  // Removes the first occurrence (freeing it when owned); its former position, -1 when absent.
  int32_t Remove(TObject* objet) {
    int32_t i = IndexOf(objet);
    if (i >= 0) Delete(i);
    return i;
  }
  // Takes the first occurrence out without freeing it; the object, nullptr when absent.
  TObject* Extract(TObject* objet) {
    int32_t i = IndexOf(objet);
    return i >= 0 ? Extraire(i) : nullptr;
  }
  // Takes the element at `index` out without freeing it.
  TObject* Extraire(int32_t index) {
    Verifier(index);
    TObject* o = FItems[static_cast<size_t>(index)];
    FItems.erase(FItems.begin() + index);
    return o;
  }
  // Removes every element, freeing them when owned (last first).
  void Clear() {
    while (!FItems.empty()) {
      TObject* o = FItems.back();
      FItems.pop_back();
      if (FOwnsObjects && o) o->Free();
    }
  }

 private:
  void Verifier(int32_t index) const {
    if (index < 0 || index >= Count()) throw EListError(MsgArgumentHorsLimites);
  }

  std::vector<TObject*> FItems;
  bool FOwnsObjects;
};

}  // namespace nv
