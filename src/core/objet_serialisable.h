// Serialisable objects, their instantiators, and the memory stream that travels as an object.
//
// A serialisable class derives from `TObjetSerialisable` (or a descendant), declares itself in its
// body with NV_OBJET_SERIALISABLE(Classe, Mere) instead of NV_CLASSE, has a constructor taking
// `bool ADetacher` (the virtual constructor the instantiators call), and overrides `SerialiserTout`
// and `DeserialiserTout` when it adds fields (inherited part first, then its own fields in one fixed
// order). Its .cpp declares it at start-up with NV_SERIALISABLE(Classe): that registers the class
// meta-information and its instantiators during static initialisation (safe: the registry is created
// on first access), so a reader can recreate the class from its name before any object of it was
// written. A class is also declared on its first serialisation.
//   class TMonObjet : public TObjetSerialisable {
//     NV_OBJET_SERIALISABLE(TMonObjet, TObjetSerialisable)
//    public:
//     explicit TMonObjet(bool ADetacher) : TObjetSerialisable(ADetacher) {}
//     ...
//   };
//   NV_SERIALISABLE(TMonObjet)   // in the .cpp, at namespace scope
//
// Class-level operations: `DeclarerMetaInfoClasse` and `DeclarerInstanciateurs` are static; the
// macro binds each class to its own, and a descendant that registers other instantiators declares
// its own static `DeclarerInstanciateurs(IMetaInfoClasse*, TFabriqueObjetSerialisable)`.
//
// Ownership: an object made by an instantiator for a reader is created owned (ADetacher false): the
// receiver frees it, unless it travelled marked temporary, in which case the garbage collector holds
// it. Instantiators live in the class meta-information until the registry is freed.
// `TFluxSerialisable` counts no references: its owner frees it.
#pragma once

#include <type_traits>

#include "core/binary_formatter.h"
#include "core/ramasse_miettes.h"
#include "core/serialisation.h"

namespace nv {

// The refusal to write an object whose class did not declare its own meta-information (it would
// travel under its parent's name; see GetMetaInfoClasse).
inline constexpr const char* MsgClasseNonDeclaree =
    "La classe %s ne déclare pas ses méta-informations de classe sérialisable";

class TObjetSerialisable;
// The virtual constructor of a serialisable class.
using TFabriqueObjetSerialisable = TObjetSerialisable* (*)(bool ADetacher);

struct IInstanciateurObjetSerialisable : virtual IInterface {
  static constexpr TGUID IID = Guid("{A664AAF8-770B-407F-A93F-BDA33DEF5137}");
  // A new instance of the registered class, created with ADetacher.
  virtual TObject* InstancierAvecDetacher(bool ADetacher) = 0;
};

class TObjetSerialisable : public TObjetTemporaire,
                           public virtual IObjetSerialisable,
                           public virtual IAvecMetaInfoClasse {
  NV_CLASSE(TObjetSerialisable, TObjetTemporaire)
 public:
  explicit TObjetSerialisable(bool ADetacher) : TObjetTemporaire(ADetacher) {}

  // The EstTemporaire flag, one Boolean.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Reads the flag and sets it: true hands the object to the garbage collector.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Registers two TInstanciateurObjetSerialisable of the class: under IInstanciateur and under
  // IInstanciateurObjetSerialisable. Nothing for an abstract class (no factory).
  static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse, TFabriqueObjetSerialisable AFabrique);
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() { return DeclarerMetaInfoClasseDe<TObjetSerialisable>(); }

  // The class meta-information of the object's own class; raises EFormatterError when the class did
  // not declare itself with NV_OBJET_SERIALISABLE (it would travel under its parent's name).
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override;

  // The class meta-information of C from the registry, its instantiators registered on first use; kept
  // for the next calls once complete (TMetaInfoRetenue).
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseDe() {
    TVerrouMetaInfo verrou;
    static TMetaInfoRetenue retenue;
    if (IMetaInfoClasse* connue = retenue.Valeur()) return IPtr<IMetaInfoClasse>(connue);
    IPtr<IMetaInfoClasse> metaInfo = TSingletonMetaInfo::GetMetaInfoClasse(C::ClasseStatique());
    if (!Supports<IInstanciateur>(metaInfo)) C::DeclarerInstanciateurs(metaInfo.get(), FabriqueDe<C>());
    // An abstract class registers no instantiator: its entry is asked again each time.
    if (Supports<IInstanciateur>(metaInfo)) retenue.Retenir(metaInfo.get());
    return metaInfo;
  }
  template <class C>
  static TFabriqueObjetSerialisable FabriqueDe() {
    if constexpr (std::is_abstract_v<C> || !std::is_constructible_v<C, bool>)
      return nullptr;
    else
      return [](bool ADetacher) -> TObjetSerialisable* { return Creer<C>(ADetacher); };
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // The meta-information of the class the object was declared with (see NV_OBJET_SERIALISABLE).
  virtual IPtr<IMetaInfoClasse> MetaInfoClasseDeclaree() { return DeclarerMetaInfoClasse(); }
};

#define NV_OBJET_SERIALISABLE(Classe, ClasseMere)                                                          \
  NV_CLASSE(Classe, ClasseMere)                                                                            \
                                                                                                           \
 public:                                                                                                   \
  static ::nv::IPtr<::nv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                                      \
    return ::nv::TObjetSerialisable::DeclarerMetaInfoClasseDe<Classe>();                                   \
  }                                                                                                        \
                                                                                                           \
 protected:                                                                                                \
  ::nv::IPtr<::nv::IMetaInfoClasse> MetaInfoClasseDeclaree() override { return DeclarerMetaInfoClasse(); } \
                                                                                                           \
 private:

#define NV_CONCAT_AIDE(a, b) a##b
#define NV_CONCAT(a, b) NV_CONCAT_AIDE(a, b)
// Declares a serialisable class at start-up (at namespace scope in the class's .cpp).
#define NV_SERIALISABLE(Classe)                                                                                  \
  namespace {                                                                                                    \
  [[maybe_unused]] const bool NV_CONCAT(nvSerialisableDeclare_,                                                  \
                                        __LINE__) = (static_cast<void>(Classe::DeclarerMetaInfoClasse()), true); \
  }

// Creates instances of a serialisable class with ADetacher false; created self-destroying.
class TInstanciateurObjetSerialisable : public TCustomInstanciateur, public virtual IInstanciateurObjetSerialisable {
  NV_CLASSE(TInstanciateurObjetSerialisable, TCustomInstanciateur)
 public:
  TInstanciateurObjetSerialisable(const TClasse& AClasse, TFabriqueObjetSerialisable AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

  TObject* Instancier() override { return InstancierAvecDetacher(false); }
  TObject* InstancierAvecDetacher(bool ADetacher) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TFabriqueObjetSerialisable FFabrique;
};

// A memory stream that travels as an object: its whole content, then its position (binary
// formatters only; another formatter raises EIntfCastError before anything moves).
class TFluxSerialisable : public TMemoryStream, public virtual IObjetSerialisable, public virtual IAvecMetaInfoClasse {
  NV_CLASSE(TFluxSerialisable, TMemoryStream)
 public:
  TFluxSerialisable() = default;

  HRESULT QueryInterface(const TGUID& iid, IInterface** obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }

  // 4-byte size N, the N bytes, then the 8-byte position; the position is kept.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The bytes go in at the current position; a position read that lies outside the content is a
  // corrupt stream (EReadError).
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Registers one TInstanciateurFluxSerialisable under IInstanciateur.
  static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse);
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse();
  IPtr<IMetaInfoClasse> GetMetaInfoClasse() override { return DeclarerMetaInfoClasse(); }
};

class TInstanciateurFluxSerialisable : public TCustomInstanciateur {
  NV_CLASSE(TInstanciateurFluxSerialisable, TCustomInstanciateur)
 public:
  TInstanciateurFluxSerialisable() : TCustomInstanciateur(TFluxSerialisable::ClasseStatique()) {}
  TObject* Instancier() override { return new TFluxSerialisable(); }
};

}  // namespace nv
