// Table unit of next year's forecast courses (`TXiCoursPrevisionnel`) and their composition lists.
//
// A forecast course says how weekly hours are cut into courses: a list of compositions, each a number
// of courses of one length (fortnightly or not, for the split class or not). It is the course of one
// service outside any alignment (`NumeroServicePrev` set, `NumeroAlignementPrev` 0) or the common course
// of an alignment (`NumeroServicePrev` 0, `NumeroAlignementPrev` set); the pair is unique.
//
// The composition list is a value inside the record, on the core's list template: copying a record
// gives an independent list (a shared storage is copied before it changes); the storage starts at 20
// items and a full one grows to count + count div 2 + 1; an index outside the list (after counting a
// negative one from the end) raises ERangeError. A new course is all zero, its list empty.
//
// Look-ups answer 0 or False for a missing article and never raise. The tables given to the
// constructor are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// One composition of a forecast course.
struct TypeCompositionCoursPrev {
  uint32_t NombreCours = 0;   // courses of this kind per week
  TypeDuree DureeCours{};     // the length of each
  bool Quinzaine = false;     // every other week
  bool Dedoublement = false;  // given to the class split in two
};

// Two compositions match when their lengths are equal (within the durations' tolerance) and their
// fortnight and split flags are equal; the numbers of courses are not compared.
bool CompositionsCompatibles(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B);

// The order of compositions in their list: by length, then fortnight, then split; equal when they match.
struct TOrdreCompositionCoursPrev {
  static int Comparer(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B);
  static bool Egaux(const TypeCompositionCoursPrev& A, const TypeCompositionCoursPrev& B) {
    return CompositionsCompatibles(A, B);
  }
};

using TypeListeCompositionCoursPrev = TEMPLATE_LISTE<TypeCompositionCoursPrev, TOrdreCompositionCoursPrev>;

}  // namespace nv

NV_RECORD(nv::TypeCompositionCoursPrev, NombreCours, DureeCours, Quinzaine, Dedoublement)

// The composition list described as a dynamic array of compositions, so that the field catalogue of a
// course compares and shows the list by its items, not by its storage handle. Reaching an item through
// the description first gives the list its own storage (a write through it cannot reach a copy).
template <>
struct nv::TypeInfoDe<nv::TypeListeCompositionCoursPrev> {
  static const ::nv::TTypeInfo* Get() {
    using L = ::nv::TypeListeCompositionCoursPrev;
    static const ::nv::TTypeInfo* info = [] {
      auto* i = ::nv::detail::NouvelleInfo<L>("TypeListeCompositionCoursPrev", ::nv::TTypeKind::tkDynArray);
      i->TypeElement = ::nv::InfoType<::nv::TypeCompositionCoursPrev>();
      i->Longueur = [](const void* t) { return static_cast<size_t>(static_cast<const L*>(t)->Count()); };
      i->Element = [](void* t, size_t k) -> void* {
        L& liste = *static_cast<L*>(t);
        const auto indice = static_cast<int32_t>(k);
        liste.SetItem(indice, liste.GetItem(indice));
        return const_cast<::nv::TypeCompositionCoursPrev*>(&liste.GetItem(indice));
      };
      return i;
    }();
    return info;
  }
};

namespace nv {

#define NV_TABLE_CoursPrevisionnel(E)                                                                      \
  E(Champ, uint32_t, Ident)                                                                                \
  E(Champ, uint32_t, NumeroNiveau)                                                                         \
  E(Champ, uint32_t, NumeroServicePrev)                                                                    \
  E(Champ, uint32_t, NumeroAlignementPrev)                                                                 \
  E(Champ, TypeListeCompositionCoursPrev, ListeCompositions)                                               \
  E(Table, AlignementPrevisionnel)                                                                         \
  E(Table, Niveau)                                                                                         \
  E(Table, ServicePrevisionnel)                                                                            \
  E(Index, ServiceEtAlignement, Unique, "NumeroServicePrev", "NumeroAlignementPrev")                       \
  E(Index, AlignementEtService, NonUnique, "NumeroAlignementPrev", "NumeroServicePrev")                    \
  E(Index, Niveau, NonUnique, "NumeroNiveau")                                                              \
  E(Reference, "NumeroAlignementPrev", AlignementPrevisionnel, NullAutorise)                               \
  E(Reference, "NumeroNiveau", Niveau, NullAutorise)                                                       \
  E(Reference, "NumeroServicePrev", ServicePrevisionnel, NullAutorise)                                     \
  E(Cle, NumeroArticleDeServiceEtAlignement, ServiceEtAlignement, NumeroServicePrev, NumeroAlignementPrev) \
  E(Liste, NumerosArticlesDeServicePrevNumero, NumeroServicePrev)                                          \
  E(Liste, NumerosArticlesDAlignementPrevNumero, NumeroAlignementPrev)                                     \
  E(Liste, NumerosArticlesDeNiveauNumero, NumeroNiveau)

NV_TABLE(CoursPrevisionnel)

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
  NV_CLASSE(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base)
 public:
  using TXiCoursPrevisionnel_Base::TXiCoursPrevisionnel_Base;

  // The alignments of a service's courses, ascending; the services of an alignment's courses, ascending.
  TCardinalDynArray NumerosAlignementPrevsDeServicePrevNumero(uint32_t ANumero);
  TCardinalDynArray NumerosServicePrevsDAlignementPrevNumero(uint32_t ANumero);

  // The weighting of a course: that of its service, or else that of the lowest-numbered service of its
  // alignment; 0 when that service is missing or the alignment has none. 0 for a missing course.
  uint32_t NumeroPonderation(const TypeCoursPrevisionnel& ACoursPrevisionnel);
  uint32_t NumeroPonderation(uint32_t ANumeroCoursPrev);
  // The course of exactly that service and alignment; the course of the alignment (service 0).
  uint32_t NumeroArticleParServiceEtAlignement(uint32_t ANumeroService, uint32_t ANumeroAlignement) {
    return NumeroArticleDeServiceEtAlignement(ANumeroService, ANumeroAlignement);
  }
  uint32_t NumeroCoursPrevParAlignement(uint32_t ANumeroAlignement) {
    return NumeroArticleDeServiceEtAlignement(0, ANumeroAlignement);
  }
  // Whether two courses cut their hours the same way: as many compositions, matching place by place
  // (the numbers of courses aside). 0 and 0 are identical; a missing course is identical to nothing.
  bool DecompositionIdentique(uint32_t ANumeroCoursPrev1, uint32_t ANumeroCoursPrev2);
};

}  // namespace nv
