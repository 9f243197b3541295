// References between articles: the index of a reference field's values, the filters that decide which
// referencing articles a search keeps, and the deletion rules they carry.
//
// A search of the articles that reference a given article asks each reference field of the referenced
// class (and of its ancestors, whose fields may reference it too) for the articles of its table whose
// value is that reference; the field puts its filter on each found article (`ReferenceArticle`) and keeps
// it when `SelectionnerArticle`(the field) answers true. The deletion of an article uses two filters:
// `TFiltreSuppressionReferencant` selects the articles that would be deleted with it (RSR_Suppression)
// and notes a refusal (RSR_SuppressionInterdite); `TFiltreDestructionReferencant`, during the deletion
// itself, redirects the references held under RSR_ValeurParDefaut to the referenced class's default
// article (none: the null reference) and selects those held under RSR_Suppression.
//
// Cycles: articles that reference one another under RSR_Suppression are each tested and deleted once per
// deletion: the articles under test or under deletion are recorded while it runs, and a search meeting
// one of them again leaves it out.
//
// Ownership: filters belong to their caller. Threads: main thread only.
#pragma once

#include <cstdint>

#include "core/erreur.h"
#include "exchange/objectdb/index.h"

namespace nv {

class TCustomFiltreArticle : public TObject {
  NV_CLASSE(TCustomFiltreArticle, TObject)
 public:
  explicit TCustomFiltreArticle(bool ASeulementArticlesDeTable)
      : FSeulementArticlesDeTable(ASeulementArticlesDeTable) {}

  bool SeulementArticlesDeTable() const { return FSeulementArticlesDeTable; }
  // The referencing article under examination.
  const TypeReferenceArticle& ReferenceArticle() const { return FReferenceArticle; }
  void SetReferenceArticle(const TypeReferenceArticle& AValeur) { FReferenceArticle = AValeur; }
  // Whether the referencing article is kept; AChamp is the reference field searched. True here.
  virtual bool SelectionnerArticle(TChampReference* AChamp);

 private:
  bool FSeulementArticlesDeTable;
  TypeReferenceArticle FReferenceArticle;
};

class TFiltreSuppressionReferencant : public TCustomFiltreArticle {
  NV_CLASSE(TFiltreSuppressionReferencant, TCustomFiltreArticle)
 public:
  TFiltreSuppressionReferencant() : TCustomFiltreArticle(true) {}
  bool SuppressionImpossible() const { return FSuppressionImpossible; }
  // RSR_Suppression: true; RSR_SuppressionInterdite: notes the refusal, true; RSR_ValeurParDefaut: false.
  bool SelectionnerArticle(TChampReference* AChamp) override;

 private:
  bool FSuppressionImpossible = false;
};

class TFiltreDestructionReferencant : public TCustomFiltreArticle {
  NV_CLASSE(TFiltreDestructionReferencant, TCustomFiltreArticle)
 public:
  TFiltreDestructionReferencant() : TCustomFiltreArticle(true) {}
  // RSR_Suppression: true; RSR_SuppressionInterdite: false; RSR_ValeurParDefaut: the reference moves to
  // the default article of the referenced table (none: null), false.
  bool SelectionnerArticle(TChampReference* AChamp) override;
};

// The index of one reference field: no name, no uniqueness rule, one ascending key, the field itself.
// Articles enter it as their references are written.
class TIndexReferences : public TIndex {
  NV_CLASSE(TIndexReferences, TIndex)
 public:
  explicit TIndexReferences(TChampReference* AChampReference);

  // The article indices whose reference equals AReference, in ascending order of article index.
  std::vector<TypeIndiceArticle> IndicesReferencants(const TypeReferenceArticle& AReference);

 private:
  TChampReference* FChampReference;  // not owned
};

// Nil when the article at AReference can be deleted; otherwise "Suppression article Impossible : <class>"
// with the refusal of the article that would be deleted with it as a sub-error.
IPtr<IErreur> ErreurSuppressionImpossible(const TypeReferenceArticle& AReference);
// Applies the deletion rules to the articles that reference AReference: redirects, then deletes those
// held under RSR_Suppression through their own tables; false at the first that fails.
bool DetruireReferencants(const TypeReferenceArticle& AReference);
// Whether the article is being deleted by a deletion under way (its cascade leaves it alone).
bool EnCoursDeSuppression(const TypeReferenceArticle& AReference);

// Records an article as being deleted for the lifetime of the object.
class TSuppressionEnCours {
 public:
  explicit TSuppressionEnCours(const TypeReferenceArticle& AReference);
  ~TSuppressionEnCours();
  TSuppressionEnCours(const TSuppressionEnCours&) = delete;
  TSuppressionEnCours& operator=(const TSuppressionEnCours&) = delete;

 private:
  TypeReferenceArticle FReference;
};

}  // namespace nv
