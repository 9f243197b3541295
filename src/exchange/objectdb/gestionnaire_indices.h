// The article positions of a table: the map from an article's stable index (external) to the position of
// its values in the dense arrays of the table's fields (internal).
//
// A table hands its articles out indices 0, 1, 2 ... and takes back the indices of deleted articles; its
// fields keep their values packed, one per article in use, in the order of the indices. The manager keeps
// the highest index handed out and the free indices below it (sorted, without duplicates), from which
// both directions of the map follow: the internal position of an index in use is the index minus the
// number of free indices below it.
//
// Invariants: every index from 0 to PlusGrandIndiceExterneAttribue is in use or free, the highest itself is
// always in use; the smallest free index is handed out first, so a new index's position is the index
// itself minus nothing below it that is free, and the table inserts the new article's values there.
// Freeing the highest index also drops the free indices that end the range, so a table that grows and
// shrinks at its end keeps an empty free list.
//
// Ownership: one manager per table, shared by the table's fields (not owned by them). Threads: used by one
// thread at a time. Nothing raises: invalid indices are answered by false.
#pragma once

#include <cstdint>

#include "core/tableaux_instances.h"

namespace nv {

class TGestionnaireIndicesExternes : public TObject {
  NV_CLASSE(TGestionnaireIndicesExternes, TObject)
 public:
  // Highest index -1, empty free list.
  TGestionnaireIndicesExternes();

  int32_t PlusGrandIndiceExterneAttribue() const { return FPlusGrandIndiceExterneAttribue; }
  // The number of indices in use (the number of values each field holds).
  int32_t NombreIndicesUtilises() const;
  // The free indices below the highest, ascending.
  const TArrayOfInteger& IndicesExternesARecycler() const { return FIndicesExternesARecycler; }

  // The smallest free index, else one above the highest (0 first).
  int32_t NouvelIndice();
  // False for an index out of 0..highest or already free.
  bool LibererIndiceExterne(int32_t AIndice);
  // False for an index out of 0..highest or free.
  bool IndiceExterneEnIndiceInterne(int32_t AIndiceExterne, int32_t& AIndiceInterne) const {
    if (FNombreLibres == 0) {
      // Without holes, the position is the index itself.
      AIndiceInterne = AIndiceExterne;
      return AIndiceExterne >= 0 && AIndiceExterne <= FPlusGrandIndiceExterneAttribue;
    }
    return IndiceExterneEnIndiceInterneAvecTrous(AIndiceExterne, AIndiceInterne);
  }
  // False for a negative position or one at or past the number of indices in use.
  bool IndiceInterneEnIndiceExterne(int32_t AIndiceInterne, int32_t& AIndiceExterne) const;
  // Whether the index is in use.
  bool EstIndiceUtilise(int32_t AIndiceExterne) const {
    int32_t interne = 0;
    return IndiceExterneEnIndiceInterne(AIndiceExterne, interne);
  }

  void Vider();
  void Assign(const TGestionnaireIndicesExternes& AGestionnaire);
  // Gives the free list's spare storage back.
  void Compacter() { FIndicesExternesARecycler.Compacter(); }

 private:
  // The position of the first free index not below AIndice.
  int32_t PositionLibre(int32_t AIndice) const;
  bool IndiceExterneEnIndiceInterneAvecTrous(int32_t AIndiceExterne, int32_t& AIndiceInterne) const;
  void CompterLibres() { FNombreLibres = FIndicesExternesARecycler.NombreElements(); }

  int32_t FPlusGrandIndiceExterneAttribue = -1;
  TArrayOfInteger FIndicesExternesARecycler;
  int32_t FNombreLibres = 0;  // the free list's count, read on every look-up
};

}  // namespace nv
