// The list of articles: the references (index, table) that an index or a search of referencing articles
// lists in its order, walked as the tables' own article objects, pruned of the references that no longer
// designate an article. The per-article treatments over transient copies are not built yet.
//
// Ownership: created temporary (the collector frees a list its caller does not); the caller that takes
// it frees it. Threads: main thread only.
#pragma once

#include <cstdint>

#include "exchange/objectdb/conteneurs_reference.h"
#include "exchange/objectdb/types_noyau.h"

namespace nv {

class TListeArticles : public TObjetTemporaire {
  NV_CLASSE(TListeArticles, TObjetTemporaire)
 public:
  // AElementsParPage: the array's growth step (1 at least).
  explicit TListeArticles(int32_t AElementsParPage);

  int32_t NombreElements() const { return FReferences.NombreElements(); }
  TypeReferenceArticle Reference(int32_t APosition) const { return FReferences.Elements(APosition); }
  void Ajouter(const TypeReferenceArticle& AReference) { FReferences.AjouterElement(AReference); }
  TArrayOfReferenceArticle& References() { return FReferences; }

  // Visits each article's object of its table (maTable), in list order, until a visit answers true,
  // which it answers. AObjetArticle turns a reference into that object. A reference whose table no
  // longer knows its index leaves the list untreated, and so does one the visit deleted: afterwards the
  // list holds only the references found valid up to where the walk stopped.
  bool Parcourir(TCustomTraiterInstance* ATraiter, TObject* (*AObjetArticle)(const TypeReferenceArticle&));
  // Deletes each article (its own Supprimer, whose error is dropped); true when the count changed (the
  // deleted articles left the list).
  bool SupprimerArticles();

 private:
  TArrayOfReferenceArticle FReferences;
};

}  // namespace nv
