// The protection forms of the tables, as small policies a hand-written table class derives through:
//
//   class TXiMatiere : public TAvecArticleVide<TXiMatiere_Base> { ... };
//   class TXiMetaMatiere : public TAvecOrigineCreation<TXiMetaMatiere_Base> { ... };
//   class TXiX : public TAvecArticlesPreExistants<TXiX_Base> { ... };
//
// - `TAvecArticleVide`: the reserved empty article, `FNumeroArticleVide` (0 while unknown).
// - `TAvecIndexOrigineCreation`: predefined articles marked by the record's `OrigineCreation` (ordinal
//   0: created by a user; 1..NombreOriginesPredefinies: a predefined article), without protection:
//   supplies the filter of the non-uniform index, so that at most one article exists per predefined
//   origin, and `EstPreExistant`. For tables that protect their predefined articles another way.
// - `TAvecOrigineCreation`: the same, and those predefined articles are protected.
// - `TAvecArticlesPreExistants`: predefined articles registered by number in `FArticlesPreExistants`.
//
// In every form EstModifiable / EstSupprimable answer False for a protected article; the table itself
// refuses nothing (the services ask first). The numbers are set by the initial-articles managers after
// a load (through the setters, which open the table's pending transaction level first), cleared by
// Vider and given back by a rollback. Policies stack (each derives from its base).
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/table_famille.h"

namespace nv {

template <class TBase>
class TAvecArticleVide : public TBase {
 public:
  using TBase::TBase;

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) {
    this->AvantChangementEtatPropre();
    FNumeroArticleVide = ANumero;
  }

  bool EstModifiable(uint32_t ANumero) override {
    return ANumero != FNumeroArticleVide && TBase::EstModifiable(ANumero);
  }
  bool EstSupprimable(uint32_t ANumero) override {
    return ANumero != FNumeroArticleVide && TBase::EstSupprimable(ANumero);
  }
  void Vider() override {
    TBase::Vider();
    FNumeroArticleVide = 0;
  }

  uint32_t FNumeroArticleVide = 0;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override {
    TBase::SauverEtatPropre(ARestaurations);
    auto* table = const_cast<TAvecArticleVide*>(this);
    ARestaurations.push_back([table, numero = FNumeroArticleVide] { table->FNumeroArticleVide = numero; });
  }
};

template <class TBase>
class TAvecIndexOrigineCreation : public TBase {
 public:
  using TBase::TBase;
  using typename TBase::TypeArticle;
  using TypeOrigine = decltype(TypeArticle::OrigineCreation);

  // The predefined origins are the ordinals 1..N; by default every value but the user's.
  virtual uint32_t NombreOriginesPredefinies() const { return static_cast<uint32_t>(NbValeurs<TypeOrigine>()) - 1; }
  bool EstOriginePredefinie(TypeOrigine AOrigine) const {
    const auto ordinal = static_cast<uint32_t>(AOrigine);
    return ordinal >= 1 && ordinal <= NombreOriginesPredefinies();
  }
  // True when the article exists and has a predefined origin.
  bool EstPreExistant(uint32_t ANumero) const {
    const TArticleXi<TypeArticle>* article = this->GetArticle(ANumero);
    return article && EstOriginePredefinie(article->FContenu.OrigineCreation);
  }

  TypeModeIndexation ModeIndexationNonUniforme(const TypeArticle& AArticle) override {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? TypeModeIndexation::modeUnique
                                                          : TypeModeIndexation::modeNonIndexe;
  }
};

template <class TBase>
class TAvecOrigineCreation : public TAvecIndexOrigineCreation<TBase> {
  using TIndexee = TAvecIndexOrigineCreation<TBase>;

 public:
  using TIndexee::TIndexee;

  bool EstModifiable(uint32_t ANumero) override {
    return !this->EstPreExistant(ANumero) && TIndexee::EstModifiable(ANumero);
  }
  bool EstSupprimable(uint32_t ANumero) override {
    return !this->EstPreExistant(ANumero) && TIndexee::EstSupprimable(ANumero);
  }
};

template <class TBase>
class TAvecArticlesPreExistants : public TBase {
 public:
  using TBase::TBase;

  void AjouterPreExistants(uint32_t ANumero) {
    this->AvantChangementEtatPropre();
    FArticlesPreExistants.Add(ANumero);
  }
  bool EstPreExistant(uint32_t ANumero) const {
    int32_t position;
    return FArticlesPreExistants.Find(ANumero, position);
  }

  bool EstModifiable(uint32_t ANumero) override { return !EstPreExistant(ANumero) && TBase::EstModifiable(ANumero); }
  bool EstSupprimable(uint32_t ANumero) override { return !EstPreExistant(ANumero) && TBase::EstSupprimable(ANumero); }
  void Vider() override {
    TBase::Vider();
    FArticlesPreExistants.Clear();
  }

  EnsembleCardinal FArticlesPreExistants;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override {
    TBase::SauverEtatPropre(ARestaurations);
    auto* table = const_cast<TAvecArticlesPreExistants*>(this);
    // The sets share their storage until one changes, so the copy is cheap.
    ARestaurations.push_back([table, ensemble = FArticlesPreExistants] { table->FArticlesPreExistants = ensemble; });
  }
};

}  // namespace nv
