// Interfaces and interface references.
//
// An interface is an abstract struct that derives VIRTUALLY from its parent interface (ultimately from
// `IInterface`) and names its identifier in `static constexpr TGUID IID`. An object implements the
// three operations of `IInterface` once (see `TObjetInterfacable`); because every interface derives
// virtually, one object has one `IInterface` part whichever interface it is reached through.
//
// `IPtr<I>` is the counted interface reference: copying takes a reference (_AddRef), dropping gives it
// back (_Release). Interfaces are looked up by GUID with `QueryInterface`; `Supports` and `As` are the
// typed forms.
#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "core/conversion_dynamique.h"
#include "core/guid.h"
#include "core/objet.h"

namespace nv {

using HRESULT = int32_t;
inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

struct IInterface {
  static constexpr TGUID IID = Guid("{00000000-0000-0000-C000-000000000046}");
  // On success stores in *obj the IInterface part of the object that implements the asked interface
  // (this object, its container or one of its extensions), with one reference taken; the typed
  // pointer is then had by a dynamic conversion (see Supports). Interfaces derive virtually, so an object has
  // exactly one IInterface part: pointer identity of IInterface is object identity.
  virtual HRESULT QueryInterface(const TGUID& iid, IInterface** obj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;

 protected:
  ~IInterface() = default;  // interfaces are never deleted through; objects free themselves
};

template <class I>
class IPtr {
 public:
  IPtr() = default;
  IPtr(std::nullptr_t) {}
  // Takes a new reference on `p`.
  IPtr(I* p) : FPtr(p) {
    if (FPtr) FPtr->_AddRef();
  }
  IPtr(const IPtr& autre) : IPtr(autre.FPtr) {}
  IPtr(IPtr&& autre) noexcept : FPtr(std::exchange(autre.FPtr, nullptr)) {}
  template <class J, class = std::enable_if_t<std::is_convertible_v<J*, I*>>>
  IPtr(const IPtr<J>& autre) : IPtr(static_cast<I*>(autre.get())) {}
  ~IPtr() { reset(); }

  IPtr& operator=(const IPtr& autre) {
    IPtr(autre).swap(*this);
    return *this;
  }
  IPtr& operator=(IPtr&& autre) noexcept {
    IPtr(std::move(autre)).swap(*this);
    return *this;
  }
  IPtr& operator=(std::nullptr_t) {
    reset();
    return *this;
  }

  // Adopts a pointer that already carries one reference (as QueryInterface answers it).
  static IPtr Adopter(I* p) {
    IPtr r;
    r.FPtr = p;
    return r;
  }
  // Gives up the pointer without releasing it.
  I* Detacher() { return std::exchange(FPtr, nullptr); }

  void reset() {
    if (I* p = std::exchange(FPtr, nullptr)) p->_Release();
  }
  void swap(IPtr& autre) noexcept { std::swap(FPtr, autre.FPtr); }

  I* get() const { return FPtr; }
  I* operator->() const { return FPtr; }
  I& operator*() const { return *FPtr; }
  explicit operator bool() const { return FPtr != nullptr; }
  bool operator==(const IPtr& autre) const { return FPtr == autre.FPtr; }
  bool operator==(std::nullptr_t) const { return FPtr == nullptr; }

 private:
  I* FPtr = nullptr;
};

// Interface lookup: the reference to interface `iid` of `objet`, or nil.
inline IPtr<IInterface> QueryInterfaceParGuid(IInterface* objet, const TGUID& iid) {
  IInterface* p = nullptr;
  if (objet && objet->QueryInterface(iid, &p) == S_OK) return IPtr<IInterface>::Adopter(p);
  return nullptr;
}

// Typed lookup: `I` of `objet`, or nil when it does not implement it.
template <class I, class J>
IPtr<I> Supports(J* objet) {
  IPtr<IInterface> p = QueryInterfaceParGuid(static_cast<IInterface*>(objet), I::IID);
  if constexpr (std::is_same_v<I, IInterface>) {
    return p;
  } else {
    I* type = p ? ConversionDynamique<I>(p.get()) : nullptr;
    return IPtr<I>(type);  // the reference of p is given back when p goes
  }
}
template <class I, class J>
IPtr<I> Supports(const IPtr<J>& objet) {
  return Supports<I>(objet.get());
}
template <class I, class J>
bool Supports(J* objet, IPtr<I>& sortie) {
  sortie = Supports<I>(objet);
  return static_cast<bool>(sortie);
}

// Interface cast: nil for nil; raises EIntfCastError when the object lacks the interface.
template <class I, class J>
IPtr<I> As(J* objet) {
  if (!objet) return nullptr;
  IPtr<I> r = Supports<I>(objet);
  if (!r) throw EIntfCastError(MsgInterfaceNonSupportee);
  return r;
}
template <class I, class J>
IPtr<I> As(const IPtr<J>& objet) {
  return As<I>(objet.get());
}

// The canonical `IInterface` of an object: the one pointer that identifies it.
template <class J>
IPtr<IInterface> Identite(J* objet) {
  return Supports<IInterface>(objet);
}

// Helper for the `ObtenirInterface` overrides of the implementing classes: answers the object's
// `Is...` interface when `iid` is one of them (taking a reference), nothing otherwise.
//   bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
//     return TrouverInterface<IMetaInfo, IMetaInfoGuid>(this, iid, obj) || TParent::ObtenirInterface(iid, obj);
//   }
template <class... Is, class T>
bool TrouverInterface(T* self, const TGUID& iid, IInterface** obj) {
  const bool trouve = ((iid == Is::IID) || ...);
  if (trouve) {
    *obj = static_cast<IInterface*>(self);
    (*obj)->_AddRef();
  }
  return trouve;
}

}  // namespace nv
