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
// The places: the slots of the fields' arrays. A deleted article's index is freed at once, but its place
// stays in the arrays as a hole (its values emptied) until the table compacts its fields, in one pass for
// all holes, when they pass a quarter of the places or when a caller needs the arrays packed (a field's
// linear search, its trace, a collection): a deletion moves no later value. The place of an index in use
// is its position plus the holes below it; an index handed out that was a hole gets its place back. The
// positions (what callers see) never count the holes.
//
// The place of every index up to the highest is kept in a table (-1 for a free index), so that the
// fields' reads, which go through it on every comparison of an index's search, find it at once. A
// deletion that keeps its place, a hole handed out again and an index added at the end change one entry;
// an index taken back or handed out without a hole moves the places above it by one, as the fields'
// arrays move their values; a compaction numbers the places again.
//
// Ownership: one manager per table, shared by the table's fields (not owned by them). Threads: used by one
// thread at a time. Nothing raises: invalid indices are answered by false.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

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
  // The same, and whether the index keeps a hole's place (APlace; otherwise the place to insert at).
  int32_t NouvelIndice(bool& APlaceGardee, int32_t& APlace);
  // False for an index out of 0..highest or already free.
  bool LibererIndiceExterne(int32_t AIndice);
  // Frees an index in use whose place stays as a hole; ANombrePlacesFinales is the number of places that
  // end the arrays and belong to no index any more (the highest index freed), to be dropped at once.
  bool LibererEnGardantLaPlace(int32_t AIndice, int32_t& ANombrePlacesFinales);

  // The place of an index in use in the fields' arrays; false when it is not in use.
  bool IndiceExterneEnPlace(int32_t AIndiceExterne, int32_t& APlace) const {
    if (FNombreLibres == 0) return IndiceExterneEnIndiceInterne(AIndiceExterne, APlace);
    if (AIndiceExterne < 0 || static_cast<size_t>(AIndiceExterne) >= FPlaces.size()) return false;
    APlace = FPlaces[static_cast<size_t>(AIndiceExterne)];
    return APlace >= 0;
  }
  int32_t NombreTrous() const { return static_cast<int32_t>(FTrous.size()); }
  // The holes' places, ascending.
  std::vector<int32_t> PlacesDesTrous() const;
  // Whether the holes pass the share at which the table compacts.
  bool CompactageDu() const {
    return NombreTrous() > 16 && NombreTrous() * 4 > NombreIndicesUtilises() + NombreTrous();
  }
  // After the table removed the holes' places from its arrays.
  void OublierTrous();
  // What the table does to compact its fields (removes the holes' places, then OublierTrous).
  void SetCompactage(std::function<void()> ACompactage) { FCompactage = std::move(ACompactage); }
  // Packs the arrays when holes are left (whole-array views of a field).
  void CompacterPlaces() const {
    if (!FTrous.empty() && FCompactage) FCompactage();
  }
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
  // The number of holes below the index.
  int32_t TrousSous(int32_t AIndice) const;
  // The free list's part of a free: false for an index out of 0..highest or already free.
  bool RetirerIndice(int32_t AIndice);
  // The places above AIndice move by ADecalage (the index itself is left alone).
  void DecalerPlacesAuDessus(int32_t AIndice, int32_t ADecalage);

  int32_t FPlusGrandIndiceExterneAttribue = -1;
  TArrayOfInteger FIndicesExternesARecycler;
  int32_t FNombreLibres = 0;  // the free list's count, read on every look-up
  // The free indices whose places are still in the arrays, ascending (a part of the free list).
  std::vector<int32_t> FTrous;
  std::vector<int32_t> FPlaces;  // one per index from 0 to the highest: its place, -1 when free
  std::function<void()> FCompactage;
};

}  // namespace nv
