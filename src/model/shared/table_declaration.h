// The declaration of a table unit, written once, from which the compiler produces the record
// `Type<X>`, its field descriptions and the class `TXi<X>_Base` (no generator step: the declaration is
// a list macro read by several expansions, as the field information of records is).
//
// A table X is declared by a macro `NV_TABLE_<X>(E)` whose body is a list of entries `E(Kind, ...)`:
//
//   E(Champ, Type, Nom)                       a field of the record, in layout order (`Ident` first;
//                                             a type holding a comma goes through an alias)
//   E(Table, Y)                               a referenced table: constructor argument `TXi<Y>*
//                                             ATable<Y>`, field `FTable<Y>`, in declaration order
//   E(Index, Nom, Unique|NonUnique, "A", "!B", "C.D", ...)
//                                             numbered index `FIndexPar<Nom>` (2, 3, ... in order)
//   E(IndexNonUniforme, Nom, "A", ...)        numbered index holding the articles that the table's
//                                             ModeIndexationNonUniforme admits (abstract in _Base)
//   E(Reference, "Champ", Y, NullAutorise|NullInterdit)
//   E(ReferenceParIdent, "Champ", Y, NullAutorise|NullInterdit)
//   E(ReferenceInterne, "Champ", NullAutorise|NullInterdit)        to the table itself
//   E(ReferenceParIdentInterne, "Champ", NullAutorise|NullInterdit) to the table itself, by ident
//   E(ReferenceDuGenre, "Champ", ChampGenre, NullAutorise|NullInterdit)
//   E(ReferenceParIdentDuGenre, "Champ", ChampGenre, NullAutorise|NullInterdit)
//   E(Cle, NumeroArticleDe<Cle>, IndexNom, Champ1, Champ2, ...)
//                                             `Cardinal NumeroArticleDe<Cle>(A<Champ1>, ...)`: the
//                                             first article equal on every field of the index
//   E(CleNonUniforme, Nom, IndexNom, Champ)   the same on a non-uniform index, 0 at once for a value
//                                             the index does not admit uniquely
//   E(Liste, NumerosArticlesDe<Ref>Numero, Champ)
//                                             the articles whose field equals ANumero: through the
//                                             first numbered index that starts with the field, else a
//                                             walk of the creation order
//   E(Parcours, Nom, IndexNom, Champ1, ...)   a walk of the index from the key (TypeIter)
//   E(ModeGestionIdent, NonIndexe|Unique|NonUnique)
//
// Then, in namespace nv: `NV_TABLE(X)` in the unit's header (record, its members for the service
// descriptions, forward declarations of the referenced tables, class `TXi<X>_Base`), and
// `NV_TABLE_DEFINITIONS(X)` in its .cpp, after including the headers of the referenced tables (the
// record's field descriptions, constructor and references; the lookups are defined in the class). The
// field descriptions stand in the .cpp because every file that includes a base reads every table header.
// The hand-written `TXi<X>` derives from `TXi<X>_Base` (through the protection policies it needs).
//
// Adding an entry kind (stored layouts by version, service) means one handler `NV_TD<pass>_<Kind>`
// per expansion below, empty where the pass has nothing to say about it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/table_famille.h"

// --- constants of the entries ---

#define NV_TD_UNIQUE_Unique true
#define NV_TD_UNIQUE_NonUnique false
#define NV_TD_NULL_NullAutorise true
#define NV_TD_NULL_NullInterdit false
#define NV_TD_IDENT_NonIndexe 0
#define NV_TD_IDENT_Unique 1
#define NV_TD_IDENT_NonUnique 2

// `const decltype(TypeArticle::a)& Aa, ...` for the key fields a, ...
#define NV_TD_PARAMS(...) NV_EXPAND(NV_TD_PARAMS_AIDE(__VA_ARGS__))
#define NV_TD_PARAMS_AIDE(a1, ...) \
  const decltype(TypeArticle::a1)& A##a1 __VA_OPT__(, NV_TD_PARAMS_ENCORE NV_PARENS(__VA_ARGS__))
#define NV_TD_PARAMS_ENCORE() NV_TD_PARAMS_AIDE
#define NV_TD_AFFECTER(masque, champ) masque.champ = A##champ;
#define NV_TD_PLUS_UN(_, champ) +1

// --- record: the fields ---

#define NV_TDR(K, ...) NV_TDR_##K(__VA_ARGS__)
#define NV_TDR_Champ(T, N) T N{};
#define NV_TDR_Table(...)
#define NV_TDR_Index(...)
#define NV_TDR_IndexNonUniforme(...)
#define NV_TDR_Reference(...)
#define NV_TDR_ReferenceParIdent(...)
#define NV_TDR_ReferenceInterne(...)
#define NV_TDR_ReferenceParIdentInterne(...)
#define NV_TDR_ReferenceDuGenre(...)
#define NV_TDR_ReferenceParIdentDuGenre(...)
#define NV_TDR_Cle(...)
#define NV_TDR_CleNonUniforme(...)
#define NV_TDR_Liste(...)
#define NV_TDR_Parcours(...)
#define NV_TDR_ModeGestionIdent(...)

// --- field descriptions ---

#define NV_TDI(K, ...) NV_TDI_##K(__VA_ARGS__)
#define NV_TDI_Champ(T, N) \
  ::nv::TChampType{#N, offsetof(TypeRecord, N), sizeof(TypeRecord::N), ::nv::InfoTypeOuNul<T>()},
#define NV_TDI_Table(...)
#define NV_TDI_Index(...)
#define NV_TDI_IndexNonUniforme(...)
#define NV_TDI_Reference(...)
#define NV_TDI_ReferenceParIdent(...)
#define NV_TDI_ReferenceInterne(...)
#define NV_TDI_ReferenceParIdentInterne(...)
#define NV_TDI_ReferenceDuGenre(...)
#define NV_TDI_ReferenceParIdentDuGenre(...)
#define NV_TDI_Cle(...)
#define NV_TDI_CleNonUniforme(...)
#define NV_TDI_Liste(...)
#define NV_TDI_Parcours(...)
#define NV_TDI_ModeGestionIdent(...)

// --- the record's members as pointers, in field order (the record's `Membres`) ---

#define NV_TDMB(K, ...) NV_TDMB_##K(__VA_ARGS__)
#define NV_TDMB_Champ(T, N) , &TypeRecord::N
#define NV_TDMB_Table(...)
#define NV_TDMB_Index(...)
#define NV_TDMB_IndexNonUniforme(...)
#define NV_TDMB_Reference(...)
#define NV_TDMB_ReferenceParIdent(...)
#define NV_TDMB_ReferenceInterne(...)
#define NV_TDMB_ReferenceParIdentInterne(...)
#define NV_TDMB_ReferenceDuGenre(...)
#define NV_TDMB_ReferenceParIdentDuGenre(...)
#define NV_TDMB_Cle(...)
#define NV_TDMB_CleNonUniforme(...)
#define NV_TDMB_Liste(...)
#define NV_TDMB_Parcours(...)
#define NV_TDMB_ModeGestionIdent(...)

// --- forward declarations of the referenced tables ---

#define NV_TDF(K, ...) NV_TDF_##K(__VA_ARGS__)
#define NV_TDF_Champ(...)
#define NV_TDF_Table(Y) class TXi##Y;
#define NV_TDF_Index(...)
#define NV_TDF_IndexNonUniforme(...)
#define NV_TDF_Reference(...)
#define NV_TDF_ReferenceParIdent(...)
#define NV_TDF_ReferenceInterne(...)
#define NV_TDF_ReferenceParIdentInterne(...)
#define NV_TDF_ReferenceDuGenre(...)
#define NV_TDF_ReferenceParIdentDuGenre(...)
#define NV_TDF_Cle(...)
#define NV_TDF_CleNonUniforme(...)
#define NV_TDF_Liste(...)
#define NV_TDF_Parcours(...)
#define NV_TDF_ModeGestionIdent(...)

// --- constructor parameters ---

#define NV_TDP(K, ...) NV_TDP_##K(__VA_ARGS__)
#define NV_TDP_Champ(...)
// clang-format off
#define NV_TDP_Table(Y) TXi##Y* ATable##Y,
// clang-format on
#define NV_TDP_Index(...)
#define NV_TDP_IndexNonUniforme(...)
#define NV_TDP_Reference(...)
#define NV_TDP_ReferenceParIdent(...)
#define NV_TDP_ReferenceInterne(...)
#define NV_TDP_ReferenceParIdentInterne(...)
#define NV_TDP_ReferenceDuGenre(...)
#define NV_TDP_ReferenceParIdentDuGenre(...)
#define NV_TDP_Cle(...)
#define NV_TDP_CleNonUniforme(...)
#define NV_TDP_Liste(...)
#define NV_TDP_Parcours(...)
#define NV_TDP_ModeGestionIdent(...)

// --- members of the class ---

#define NV_TDM(K, ...) NV_TDM_##K(__VA_ARGS__)
#define NV_TDM_Champ(...)
#define NV_TDM_Table(Y) TXi##Y* FTable##Y = nullptr;
#define NV_TDM_Index(N, ...) ::nv::TIndexComparaison<TypeArticle>* FIndexPar##N = nullptr;
#define NV_TDM_IndexNonUniforme(N, ...)                         \
  ::nv::TIndexComparaison<TypeArticle>* FIndexPar##N = nullptr; \
  ::nv::TypeModeIndexation ModeIndexationNonUniforme(const TypeArticle& AArticle) override = 0;
#define NV_TDM_Reference(...)
#define NV_TDM_ReferenceParIdent(...)
#define NV_TDM_ReferenceInterne(...)
#define NV_TDM_ReferenceParIdentInterne(...)
#define NV_TDM_ReferenceDuGenre(...)
#define NV_TDM_ReferenceParIdentDuGenre(...)
#define NV_TDM_Cle(Nom, I, ...)                      \
  uint32_t Nom(NV_TD_PARAMS(__VA_ARGS__)) {          \
    TypeArticle masque{};                            \
    NV_FOR_EACH(NV_TD_AFFECTER, masque, __VA_ARGS__) \
    return FIndexPar##I->TrouverNumero(masque, 0);   \
  }
#define NV_TDM_CleNonUniforme(Nom, I, C)                                                     \
  uint32_t Nom(decltype(TypeArticle::C) A##C) {                                              \
    TypeArticle masque{};                                                                    \
    masque.C = A##C;                                                                         \
    if (ModeIndexationNonUniforme(masque) != ::nv::TypeModeIndexation::modeUnique) return 0; \
    return FIndexPar##I->TrouverNumero(masque, 0);                                           \
  }
#define NV_TDM_Liste(Nom, C)                                                       \
  ::nv::TCardinalDynArray Nom(uint32_t ANumero) {                                  \
    return NumerosArticlesDeReference(                                             \
        #C, [ANumero](TypeArticle& AArticle) { AArticle.C = ANumero; },            \
        [ANumero](const TypeArticle& AArticle) { return AArticle.C == ANumero; }); \
  }
#define NV_TDM_Parcours(Nom, I, ...)                                                       \
  ::nv::TypeIter<TypeArticle> Nom(NV_TD_PARAMS(__VA_ARGS__)) {                             \
    TypeArticle masque{};                                                                  \
    NV_FOR_EACH(NV_TD_AFFECTER, masque, __VA_ARGS__)                                       \
    return FIndexPar##I->InitSearch(masque, 0 NV_FOR_EACH(NV_TD_PLUS_UN, _, __VA_ARGS__)); \
  }
#define NV_TDM_ModeGestionIdent(M) \
  int32_t ModeGestionIdent() const override { return NV_TD_IDENT_##M; }

// --- constructor body ---

#define NV_TDC(K, ...) NV_TDC_##K(__VA_ARGS__)
#define NV_TDC_Champ(...)
#define NV_TDC_Table(Y) FTable##Y = ATable##Y;
#define NV_TDC_Index(N, U, ...) FIndexPar##N = CreerIndex(NV_TD_UNIQUE_##U, {__VA_ARGS__}, ++numero);
#define NV_TDC_IndexNonUniforme(N, ...) FIndexPar##N = CreerIndexNonUniforme({__VA_ARGS__}, ++numero);
#define NV_TDC_Reference(...)
#define NV_TDC_ReferenceParIdent(...)
#define NV_TDC_ReferenceInterne(...)
#define NV_TDC_ReferenceParIdentInterne(...)
#define NV_TDC_ReferenceDuGenre(...)
#define NV_TDC_ReferenceParIdentDuGenre(...)
#define NV_TDC_Cle(...)
#define NV_TDC_CleNonUniforme(...)
#define NV_TDC_Liste(...)
#define NV_TDC_Parcours(...)
#define NV_TDC_ModeGestionIdent(...)

// --- references (InitialiserReferencement) ---

#define NV_TDX(K, ...) NV_TDX_##K(__VA_ARGS__)
#define NV_TDX_Champ(...)
#define NV_TDX_Table(...)
#define NV_TDX_Index(...)
#define NV_TDX_IndexNonUniforme(...)
#define NV_TDX_Reference(C, Y, Null) DeclarerReference(C, FTable##Y, NV_TD_NULL_##Null);
#define NV_TDX_ReferenceParIdent(C, Y, Null) DeclarerReferenceParIdent(C, FTable##Y, NV_TD_NULL_##Null);
#define NV_TDX_ReferenceInterne(C, Null) DeclarerReference(C, this, NV_TD_NULL_##Null);
#define NV_TDX_ReferenceParIdentInterne(C, Null) DeclarerReferenceParIdent(C, this, NV_TD_NULL_##Null);
#define NV_TDX_ReferenceDuGenre(C, G, Null) \
  DeclarerReferenceDuGenre(::nv::InfoType<decltype(TypeArticle::G)>(), false, NV_TD_NULL_##Null, #G, C);
#define NV_TDX_ReferenceParIdentDuGenre(C, G, Null) \
  DeclarerReferenceDuGenre(::nv::InfoType<decltype(TypeArticle::G)>(), true, NV_TD_NULL_##Null, #G, C);
#define NV_TDX_Cle(...)
#define NV_TDX_CleNonUniforme(...)
#define NV_TDX_Liste(...)
#define NV_TDX_Parcours(...)
#define NV_TDX_ModeGestionIdent(...)

// --- the two entry points ---

// In the unit's header, inside namespace nv.
#define NV_TABLE(X)                                                                   \
  struct Type##X {                                                                    \
    NV_TABLE_##X(NV_TDR)                                                              \
  };                                                                                  \
  template <>                                                                         \
  struct TypeInfoDe<Type##X> {                                                        \
    static const TTypeInfo* Get();                                                    \
    template <class V = void>                                                         \
    static constexpr auto Membres() {                                                 \
      using TypeRecord = Type##X;                                                     \
      return detail::TupleMembres(detail::TDebutMembres<V> {} NV_TABLE_##X(NV_TDMB)); \
    }                                                                                 \
  };                                                                                  \
  NV_TABLE_##X(NV_TDF) class TXi##X##_Base : public TXiTableCS<Type##X> {             \
    NV_CLASSE(TXi##X##_Base, TXiTableCS<Type##X>)                                     \
   public:                                                                            \
    /* CreerTableIndexee: the referenced tables, in declaration order. */             \
    explicit TXi##X##_Base(NV_TABLE_##X(NV_TDP) bool AUniciteIndexIdent = true);      \
    void InitialiserReferencement() override;                                         \
    NV_TABLE_##X(NV_TDM)                                                              \
  };

// In the unit's .cpp, inside namespace nv, after the headers of the referenced tables.
#define NV_TABLE_DEFINITIONS(X)                                                                 \
  const TTypeInfo* TypeInfoDe<Type##X>::Get() {                                                 \
    using TypeRecord = Type##X;                                                                 \
    static_assert(std::is_standard_layout_v<TypeRecord>, "Type" #X " must be standard-layout"); \
    static const TTypeInfo* info = [] {                                                         \
      auto* i = detail::NouvelleInfo<TypeRecord>("Type" #X, TTypeKind::tkRecord);               \
      i->Champs = {NV_TABLE_##X(NV_TDI)};                                                       \
      return i;                                                                                 \
    }();                                                                                        \
    return info;                                                                                \
  }                                                                                             \
  TXi##X##_Base::TXi##X##_Base(NV_TABLE_##X(NV_TDP) bool /*AUniciteIndexIdent*/) {              \
    [[maybe_unused]] int32_t numero = 1; /* 1 is the ident index */                             \
    NV_TABLE_##X(NV_TDC)                                                                        \
  }                                                                                             \
  void TXi##X##_Base::InitialiserReferencement() {                                              \
    TXiTableCS<TypeArticle>::InitialiserReferencement();                                        \
    NV_TABLE_##X(NV_TDX)                                                                        \
  }
