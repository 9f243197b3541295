// A merge member written as a declaration: the references it translates, in order, each to its target
// table (or to the table a genre field of the record names) as required, optional or cleared; its way of
// writing (find or create through an index and a search limit, predefined records first through their
// own index, or a second index after the first; plain creation; or its own rule); and hooks for what a table does
// beyond that. Most members of the product are one declaration; the special ones override a hook.
//
// The shape of one record: its copy's references translated in the declared order (the first failing
// one leaves the record out: nothing written, nothing recorded, no error; a cleared reference that fails
// becomes 0, except in a conversion, where it leaves the record out), then AjusterArticle (false leaves
// the record out), then the declared writing, then ApresEcriture with the destination number (0 when
// nothing was found nor created).
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/merge/fusion_bases.h"

namespace nv {

enum class TypeGenreReferenceFusion : uint8_t { Obligatoire, Optionnelle, Effacee };
enum class TypeEcritureFusion : uint8_t { TrouverOuCreer, Creer, Propre };

template <class T>
struct TypeReferenceFusion {
  // The field read and written (a reference field of the record).
  uint32_t (*Lire)(const T& AArticle);
  void (*Ecrire)(T& AArticle, uint32_t ANumero);
  // The target table's class; or, when nil, the class the record's genre field names.
  const TClasse* Cible;
  const TClasse* (*CibleSelonGenre)(const T& AArticle);
  TypeGenreReferenceFusion Genre;
};

template <class T, class TXi>
struct TypeDeclarationFusion {
  std::vector<TypeReferenceFusion<T>> References;
  TypeEcritureFusion Ecriture = TypeEcritureFusion::TrouverOuCreer;
  // The destination index of find or create, and its search limit (0: all its fields).
  TIndexXi* (*Index)(TXi& ATable) = nullptr;
  int32_t LimiteRecherche = 0;
  // A second destination index tried on all its fields when the first finds nothing (nil: none).
  TIndexXi* (*IndexSuivant)(TXi& ATable) = nullptr;
  // Predefined records (nil: none) go first by their own index on its first field.
  bool (*EstPredefini)(const T& AArticle) = nullptr;
  TIndexXi* (*IndexPredefinis)(TXi& ATable) = nullptr;
};

template <class T, class TXi>
class TFusionTableDeclaree : public TFusionTable<T, TXi> {
 public:
  TFusionTableDeclaree(TypeModesFusion AModesFusion, TypeDeclarationFusion<T, TXi> ADeclaration)
      : TFusionTable<T, TXi>(AModesFusion), FDeclaration(std::move(ADeclaration)) {}

  const TypeDeclarationFusion<T, TXi>& Declaration() const { return FDeclaration; }

 protected:
  // The member's adjustments of its copy once translated; false leaves the record out.
  virtual bool AjusterArticle(uint32_t /*ANumeroSrc*/, T& /*AArticle*/, IPtr<IErreur>& /*AErreur*/) { return true; }
  // The writing of a member whose way is its own.
  virtual uint32_t EcrirePropre(uint32_t /*ANumeroSrc*/, T& /*AArticle*/, IPtr<IErreur>& /*AErreur*/) { return 0; }
  virtual void ApresEcriture(uint32_t /*ANumeroSrc*/, uint32_t /*ANumeroDest*/, const T& /*AArticle*/) {}

  void FusionnerArticleT(uint32_t ANumeroSrc, T AArticle, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    if (!TranslaterReferences(AArticle)) return;
    if (!AjusterArticle(ANumeroSrc, AArticle, AErreur)) return;
    uint32_t dest = 0;
    switch (FDeclaration.Ecriture) {
      case TypeEcritureFusion::TrouverOuCreer: dest = TrouverOuCreer(ANumeroSrc, AArticle, AErreur); break;
      case TypeEcritureFusion::Creer: this->CreerArticleDest(ANumeroSrc, &AArticle, dest, AErreur); break;
      case TypeEcritureFusion::Propre: dest = EcrirePropre(ANumeroSrc, AArticle, AErreur); break;
    }
    ApresEcriture(ANumeroSrc, dest, AArticle);
  }

 private:
  bool TranslaterReferences(T& AArticle) const {
    const bool conversion = this->Parametres()->Mode() == MF_Conversion;
    for (const TypeReferenceFusion<T>& r : FDeclaration.References) {
      const TClasse* cible = r.Cible ? r.Cible : r.CibleSelonGenre(AArticle);
      if (!cible) return false;
      uint32_t numero = r.Lire(AArticle);
      if (this->FusionBases()->TranslaterCle(*cible, numero, r.Genre == TypeGenreReferenceFusion::Obligatoire)) {
        r.Ecrire(AArticle, numero);
        continue;
      }
      if (r.Genre != TypeGenreReferenceFusion::Effacee || conversion) return false;
      r.Ecrire(AArticle, 0);
    }
    return true;
  }

  uint32_t TrouverOuCreer(uint32_t ANumeroSrc, T& AArticle, IPtr<IErreur>& AErreur) {
    TIndexXi* index = FDeclaration.Index(*this->TableDest());
    if (FDeclaration.IndexSuivant)
      return this->TrouverOuCreerArticleMultiIndex({index, FDeclaration.IndexSuivant(*this->TableDest())}, {0, 0},
                                                   ANumeroSrc, AArticle, AErreur);
    if (FDeclaration.EstPredefini && FDeclaration.EstPredefini(AArticle))
      return this->TrouverOuCreerArticleMultiIndex({FDeclaration.IndexPredefinis(*this->TableDest()), index},
                                                   {1, FDeclaration.LimiteRecherche}, ANumeroSrc, AArticle, AErreur);
    return this->TrouverOuCreerArticle(index, ANumeroSrc, AArticle, FDeclaration.LimiteRecherche, AErreur);
  }

  TypeDeclarationFusion<T, TXi> FDeclaration;
};

}  // namespace nv
