// The forms the members of the shared school tables and of the product's tables are written in: a
// reference of a record through its field (`Ref`), the declarations of find or create (with the
// destination's predefined record of the same origin first) and of plain creation, the registration of
// a declared member or of a member class of its own, and the base of the members whose run is the
// product's (`TFusionAjustee`). Read by the units that declare members only.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "exchange/merge/fusion_bases_zyv.h"
#include "exchange/merge/fusion_declaree.h"

namespace nv::membres_fusion {

using GRF = TypeGenreReferenceFusion;
const TypeModesFusion ModesFusionEtConversion{MF_Fusion, MF_Conversion};

template <class M>
struct TArticleDuChamp;
template <class T>
struct TArticleDuChamp<uint32_t T::*> {
  using Type = T;
};

// A reference of the record through its field.
template <auto AChamp>
auto Ref(const TClasse& ACible, GRF AGenre) {
  using T = typename TArticleDuChamp<decltype(AChamp)>::Type;
  return TypeReferenceFusion<T>{[](const T& a) { return a.*AChamp; }, [](T& a, uint32_t n) { a.*AChamp = n; }, &ACible,
                                nullptr, AGenre};
}

template <class TXi>
const TClasse& Table() {
  return TXi::ClasseStatique();
}

// Any origin but the user's is predefined.
template <class T>
bool EstPredefini(const T& AArticle) {
  return static_cast<uint32_t>(AArticle.OrigineCreation) != 0;
}
template <class TXi>
TIndexXi* IndexPredefinis(TXi& ATable) {
  return ATable.FIndexParOrigineCreationSaufUtilisateur;
}

// Find or create through an index (its accessor), references in order.
template <class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> TrouverOuCreer(
    TIndexXi* (*AIndex)(TXi&), std::vector<TypeReferenceFusion<typename TXi::TypeArticle>> AReferences = {}) {
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d;
  d.References = std::move(AReferences);
  d.Index = AIndex;
  return d;
}
// The same with the destination's predefined record of the same origin first.
template <class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> PredefiniPuis(TIndexXi* (*AIndex)(TXi&)) {
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d = TrouverOuCreer<TXi>(AIndex);
  d.EstPredefini = &EstPredefini<typename TXi::TypeArticle>;
  d.IndexPredefinis = &IndexPredefinis<TXi>;
  return d;
}
template <class TXi>
TypeDeclarationFusion<typename TXi::TypeArticle, TXi> CreerToujours(
    std::vector<TypeReferenceFusion<typename TXi::TypeArticle>> AReferences = {}) {
  TypeDeclarationFusion<typename TXi::TypeArticle, TXi> d;
  d.References = std::move(AReferences);
  d.Ecriture = TypeEcritureFusion::Creer;
  return d;
}

template <class TXi>
void Declarer(TCustomFusionBasesZYV& AFusion, TypeDeclarationFusion<typename TXi::TypeArticle, TXi> ADeclaration,
              TypeModesFusion AModes = ModesFusionEtConversion) {
  AFusion.AjouterFusionTable(
      Creer<TFusionTableDeclaree<typename TXi::TypeArticle, TXi>>(AModes, std::move(ADeclaration)));
}

// A member with adjustments of its own: the run is the product's.
template <class TXi>
class TFusionAjustee : public TFusionTableDeclaree<typename TXi::TypeArticle, TXi> {
 public:
  using TFusionTableDeclaree<typename TXi::TypeArticle, TXi>::TFusionTableDeclaree;

 protected:
  TCustomFusionBasesZYV& Fusion() const { return static_cast<TCustomFusionBasesZYV&>(*this->FusionBases()); }
};

template <class TMembre, class TXi>
void DeclarerMembre(TCustomFusionBasesZYV& AFusion, TypeDeclarationFusion<typename TXi::TypeArticle, TXi> ADeclaration,
                    TypeModesFusion AModes = ModesFusionEtConversion) {
  AFusion.AjouterFusionTable(Creer<TMembre>(AModes, std::move(ADeclaration)));
}

// A destination index of the table, by its name.
#define NV_INDEX_FUSION(X, Nom) [](TXi##X& t) -> TIndexXi* { return t.FIndexPar##Nom; }

}  // namespace nv::membres_fusion
