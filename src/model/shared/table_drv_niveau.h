// Table units of the levels of the school (`TXiNiveau`) and of next year's forecast classes
// (`TXiClassePrev`).
//
// - Levels: seven predefined ones, marked by their creation origin (lower secondary "6EME" to "3EME",
//   upper secondary "2NDE" to "TERMINALE"), can be neither modified nor deleted; the initial-articles
//   manager registers their numbers (`AjouterNiveauPredefini`), from which a class name proposes its
//   level (`GetNiveauPourNom`). Index 4 is the display order: the predefined levels by origin, then the
//   user levels by label, case ignored. Lower and upper secondary levels are told apart by their labels.
// - Forecast classes: each of an optional level; the reserved class of empty name (`NumeroArticleVide`)
//   can be neither modified nor deleted.
//
// Invariants: the registered levels and the reserved class are 0 until registered, 0 again after Vider,
// and follow rollbacks. The tables refuse nothing themselves: the services ask first.
// Threads: the tables' (main thread only).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationNiveau, uint8_t, OCN_Utilisateur, OCN_Pre_6EME, OCN_Pre_5EME, OCN_Pre_4EME, OCN_Pre_3EME,
        OCN_Pre_2ND, OCN_Pre_1ERE, OCN_Pre_TERMINALE)
inline constexpr size_t NombreNiveauxPredefinis = 7;

// The labels of the origins; the level rules look levels up by them.
inline constexpr std::array<std::string_view, NombreNiveauxPredefinis + 1> LibellesOrigineCreationNiveau = {
    "", "6EME", "5EME", "4EME", "3EME", "2NDE", "1ERE", "TERMINALE"};

#define NV_TABLE_Niveau(E)                                               \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationNiveau, OrigineCreation)                   \
  E(Champ, std::string, Libelle)                                         \
  E(Champ, std::string, TexteInformatif)                                 \
  E(Champ, bool, PublierTexteInformatif)                                 \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                       \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(Niveau)

// Indexed by origin (one level per predefined origin); only live user levels can be changed.
class TXiNiveau : public TAvecIndexOrigineCreation<TXiNiveau_Base> {
  NV_CLASSE(TXiNiveau, TXiNiveau_Base)
 public:
  using O = TypeOrigineCreationNiveau;

  // The base's indexes, then index 4: the display order.
  TXiNiveau();

  TIndexComparaison<TypeNiveau>* IndexAffichage() const { return FIndexAffichage; }

  // 0 for an empty label; else the level of that label.
  uint32_t GetNumeroNiveauDeLibelle(std::string_view ALibelle);
  uint32_t GetNumeroNiveauQuatrieme() { return GetNumeroNiveauDeLibelle(Libelle(O::OCN_Pre_4EME)); }
  uint32_t GetNumeroNiveauTroisieme() { return GetNumeroNiveauDeLibelle(Libelle(O::OCN_Pre_3EME)); }
  // ANumero is a live level carrying the label "6EME" ... "3EME" (lower secondary) or "2NDE" ...
  // "TERMINALE" (upper secondary); the labels decide, not the origins.
  bool EstUnNiveauCollege(uint32_t ANumero);
  bool EstUnNiveauLycee(uint32_t ANumero);
  // The level of empty label (0 when none), which bases of an older version carry.
  uint32_t NumeroAncienArticleVideTBX() { return NumeroArticleDeLibelle(std::string()); }

  // Registers the level of a predefined origin (the user origin is ignored).
  void AjouterNiveauPredefini(TypeOrigineCreationNiveau AOrigine, uint32_t ANumero);
  // The level registered for a predefined origin, 0 while none (and for the user origin).
  uint32_t GetNiveauPredefiniDeRang(TypeOrigineCreationNiveau AOrigine) const;
  // The rank (1 for 6EME ... 7 for TERMINALE) of the first predefined origin whose registered level is
  // ANumeroNiveau; 0 when none, and for 0, which is no level.
  uint32_t RangNiveauPredefini(uint32_t ANumeroNiveau) const;
  // The registered predefined level proposed for a class name: by its first character ("6" ... "1",
  // "T" or "t"), or 2NDE for a name beginning with "SEC" in any case; 0 otherwise and for an empty name.
  uint32_t GetNiveauPourNom(std::string_view ANom) const;

  // Only live user levels can be modified or deleted.
  bool EstSupprimable(uint32_t ANumero) override;
  bool EstModifiable(uint32_t ANumero) override { return EstSupprimable(ANumero); }
  // Emptied record, a user level.
  void InitialiserArticle(TypeNiveau& AArticle) override;
  void Vider() override;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override;

 private:
  static std::string Libelle(TypeOrigineCreationNiveau AOrigine) {
    return std::string(LibellesOrigineCreationNiveau[static_cast<size_t>(AOrigine)]);
  }
  // The display order: predefined levels first, by origin; then user levels by label, case ignored.
  int ComparerAffichage(const TypeNiveau& A, const TypeNiveau& B, int32_t ALevel);
  bool PorteUnLibelle(uint32_t ANumero, TypeOrigineCreationNiveau ADe, TypeOrigineCreationNiveau AA);

  TIndexComparaison<TypeNiveau>* FIndexAffichage = nullptr;
  std::array<uint32_t, NombreNiveauxPredefinis> FNiveauxParDefaut{};
};

#define NV_TABLE_ClassePrev(E)                       \
  E(Champ, uint32_t, Ident)                          \
  E(Champ, std::string, Nom)                         \
  E(Champ, uint32_t, NumeroNiveau)                   \
  E(Table, Niveau)                                   \
  E(Index, Nom, Unique, "Nom")                       \
  E(Reference, "NumeroNiveau", Niveau, NullAutorise) \
  E(Cle, NumeroArticleDeNom, Nom, Nom)               \
  E(Liste, NumerosArticlesDeNiveauNumero, NumeroNiveau)

NV_TABLE(ClassePrev)

class TXiClassePrev : public TAvecArticleVide<TXiClassePrev_Base> {
  NV_CLASSE(TXiClassePrev, TXiClassePrev_Base)
 public:
  explicit TXiClassePrev(TXiNiveau* ATableNiveau) : TAvecArticleVide<TXiClassePrev_Base>(ATableNiveau) {}

  uint32_t GetParNom(const std::string& ANom) { return NumeroArticleDeNom(ANom); }
  // Emptied record: empty name, no level.
  void InitialiserArticle(TypeClassePrev& AArticle) override { ViderArticle(AArticle); }
};

}  // namespace nv
