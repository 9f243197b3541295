// Multicast events: one event object per handler signature, holding an ordered list of handlers that
// are all called, in order, with the same arguments.
//
// A handler is a method reference `TMethode<Sig>`: the pair (code, target object). Two handlers are the
// same when both members are equal, so one object may subscribe the same method several times and
// `Remove` takes out the first occurrence only. Build them with
//   TMethode<void(int)>::De(&objet, &TClasse::Methode)   or   TMethode<void(int)>::De(&FonctionLibre).
//
// Event types: `TMulticastEvent<T>` takes either a handler signature (void(Args...)) or a tag type that
// names one in `using Signature = void(Args...)`. The events manager keys its events by the identity of
// T, so two tag types with the same signature are two different events.
//
// Dispatch invariants:
//   - a disabled event (Disable count above 0) calls nothing;
//   - the dispatch walks a snapshot of the list taken when it starts: a handler added meanwhile is not
//     called by that dispatch, and a handler removed meanwhile is not called any more (its subscriber
//     may already be gone);
//   - an exception raised by a handler stops the dispatch and reaches the caller of `Invoke`.
// Lifetime: the manager owns its events; handlers never own their targets (subscribers remove their
// handlers before they die). No lock: events belong to the thread that drives them.
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/objet.h"

namespace nv {

namespace detail {
// The class whose method a member-function pointer designates.
template <class M>
struct ClasseDeMethode;
template <class R, class C, class... A>
struct ClasseDeMethode<R (C::*)(A...)> {
  using Type = C;
};
template <class R, class C, class... A>
struct ClasseDeMethode<R (C::*)(A...) const> {
  using Type = C;
};
template <class R, class C, class... A>
struct ClasseDeMethode<R (C::*)(A...) noexcept> {
  using Type = C;
};
template <class R, class C, class... A>
struct ClasseDeMethode<R (C::*)(A...) const noexcept> {
  using Type = C;
};
}  // namespace detail

template <class Sig>
class TMethode;

template <class R, class... Args>
class TMethode<R(Args...)> {
 public:
  TMethode() = default;

  // The method `AMethode` of the object `ACible` (the object is taken as the class that declares the
  // method, so a derived pointer and a base pointer to the same object give the same handler).
  template <class C, class M>
  requires std::is_member_function_pointer_v<M>
  static TMethode De(C* ACible, M AMethode) {
    using B = typename detail::ClasseDeMethode<M>::Type;
    static_assert(std::is_base_of_v<B, std::remove_const_t<C>>, "the target does not have this method");
    static_assert(std::is_invocable_r_v<R, M, B*, Args...>, "the method does not match the signature");
    static_assert(sizeof(M) <= sizeof(FCode) && std::is_trivially_copyable_v<M>);
    TMethode m;
    B* cible = const_cast<B*>(static_cast<const B*>(ACible));
    m.FCible = static_cast<void*>(cible);
    std::memcpy(m.FCode, &AMethode, sizeof(M));
    m.FAppel = &AppelerMembre<B, M>;
    return m;
  }

  // A free function (no target object).
  static TMethode De(R (*AFonction)(Args...)) {
    TMethode m;
    if (!AFonction) return m;
    std::memcpy(m.FCode, &AFonction, sizeof(AFonction));
    m.FAppel = &AppelerFonction;
    return m;
  }

  bool EstAssignee() const { return FAppel != nullptr; }
  const void* Cible() const { return FCible; }

  // Calls the handler; an unassigned handler does nothing and answers R's default value.
  R operator()(Args... AArgs) const {
    if (!FAppel) return R();
    return FAppel(FCible, FCode, std::forward<Args>(AArgs)...);
  }

  bool operator==(const TMethode& autre) const {
    return FAppel == autre.FAppel && FCible == autre.FCible && std::memcmp(FCode, autre.FCode, sizeof(FCode)) == 0;
  }

 private:
  using TAppel = R (*)(void* ACible, const unsigned char* ACode, Args... AArgs);

  template <class B, class M>
  static R AppelerMembre(void* ACible, const unsigned char* ACode, Args... AArgs) {
    M methode;
    std::memcpy(&methode, ACode, sizeof(M));
    return std::invoke(methode, static_cast<B*>(ACible), std::forward<Args>(AArgs)...);
  }
  static R AppelerFonction(void*, const unsigned char* ACode, Args... AArgs) {
    R (*fonction)(Args...);
    std::memcpy(&fonction, ACode, sizeof(fonction));
    return fonction(std::forward<Args>(AArgs)...);
  }

  // Code: which trampoline, and the bytes of the method or function pointer (zero-filled past them, so
  // equal pointers compare equal byte for byte). Target: the object, nullptr for a free function.
  TAppel FAppel = nullptr;
  alignas(void*) unsigned char FCode[2 * sizeof(void*)] = {};
  void* FCible = nullptr;
};

// The handler signature of an event type: T itself, or T::Signature for a tag type.
template <class T>
struct SignatureEvenement {
  using Type = T;
};
template <class T>
requires requires { typename T::Signature; }
struct SignatureEvenement<T> {
  using Type = typename T::Signature;
};

// `TMulticastEvent<>` is the part common to every signature; `TMulticastEvent<T>` the typed event.
template <class T = void, class Sig = typename SignatureEvenement<T>::Type>
class TMulticastEvent;

template <>
class TMulticastEvent<void, void> : public TObject {
  NV_CLASSE(TMulticastEvent, TObject)
 public:
  // Calls nest: an event disabled twice needs two Enable calls. No lower bound: callers pair them.
  void Disable() { ++FDisableCount; }
  void Enable() { --FDisableCount; }
  int32_t DisableCount() const { return FDisableCount; }

  virtual int32_t Count() const = 0;

 protected:
  int32_t FDisableCount = 0;
};

template <class T, class... Args>
class TMulticastEvent<T, void(Args...)> : public TMulticastEvent<> {
  NV_CLASSE(TMulticastEvent, TMulticastEvent<>)
 public:
  using TypeMethode = TMethode<void(Args...)>;

  // Appends the handler, even when it is already there.
  void Add(const TypeMethode& AMethod) { FHandlers.push_back(std::make_shared<Entree>(Entree{AMethod, false})); }

  // Removes the first occurrence; its former position, -1 when absent.
  int32_t Remove(const TypeMethode& AMethod) {
    int32_t i = IndexOf(AMethod);
    if (i >= 0) {
      FHandlers[static_cast<size_t>(i)]->Retiree = true;
      FHandlers.erase(FHandlers.begin() + i);
    }
    return i;
  }

  // Position of the first occurrence, -1 when absent.
  int32_t IndexOf(const TypeMethode& AMethod) const {
    for (size_t i = 0; i < FHandlers.size(); ++i)
      if (FHandlers[i]->Methode == AMethod) return static_cast<int32_t>(i);
    return -1;
  }

  int32_t Count() const override { return static_cast<int32_t>(FHandlers.size()); }

  // The handler at a position; raises EListError out of range.
  const TypeMethode& Items(int32_t AIndex) const {
    if (AIndex < 0 || AIndex >= Count()) throw EListError(MsgArgumentHorsLimites);
    return FHandlers[static_cast<size_t>(AIndex)]->Methode;
  }

  // The dispatch: every handler of the list at the start, in order, unless removed meanwhile.
  void Invoke(Args... AArgs) const {
    if (FDisableCount > 0) return;
    const std::vector<std::shared_ptr<Entree>> instantane = FHandlers;
    for (const auto& entree : instantane)
      if (!entree->Retiree) entree->Methode(AArgs...);
  }
  void operator()(Args... AArgs) const { Invoke(AArgs...); }

 private:
  // Shared with the snapshots of running dispatches, which read `Retiree` once the entry has left the
  // list.
  struct Entree {
    TypeMethode Methode;
    bool Retiree;
  };
  std::vector<std::shared_ptr<Entree>> FHandlers;
};

// One event per event type, created on its first request; the manager owns them.
class TMulticastEventsManager : public TObject {
  NV_CLASSE(TMulticastEventsManager, TObject)
 public:
  template <class T>
  TMulticastEvent<T>* Event() {
    auto& place = FMultiCastEventDict[std::type_index(typeid(T))];
    if (!place) place.reset(new TMulticastEvent<T>());
    return static_cast<TMulticastEvent<T>*>(place.get());
  }

  int32_t NombreEvenements() const { return static_cast<int32_t>(FMultiCastEventDict.size()); }

 private:
  std::unordered_map<std::type_index, UniqueObjet<TMulticastEvent<>>> FMultiCastEventDict;
};

}  // namespace nv
