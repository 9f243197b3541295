// The root object class, class references and the base exception.
//
// Every class of the system that needs its class name at run time (serialisation by class name, the
// meta-information registry, traces, serialisable exceptions) derives from `TObject` and declares itself
// with NV_CLASSE(Classe, Parent). That gives it:
//   - a class reference `Classe::ClasseStatique()`: one `TClasse` per C++ class, identified by address,
//     holding the class name as written and the parent's reference;
//   - the virtual `ClassType()` answering the object's own class reference.
//
// Life cycle, in the order callers rely on:
//   - objects are created with `Creer<T>(args...)`, which runs the constructor and then
//     `AfterConstruction()` (the interfaced objects use that hook to know their construction is over);
//   - objects are freed with `Free()` (or `Liberer`, or an `UniqueObjet<T>`), which runs
//     `BeforeDestruction()` and then the destructor. Plain `delete` skips BeforeDestruction.
#pragma once

#include <exception>
#include <memory>
#include <string>
#include <utility>

#include "core/garde_echec.h"

namespace nv {

// A class reference: identity by address, never copied.
struct TClasse {
  const char* Nom;
  const TClasse* Parent;  // nullptr for the root class

  TClasse(const char* nom, const TClasse* parent) : Nom(nom), Parent(parent) {}
  TClasse(const TClasse&) = delete;
  TClasse& operator=(const TClasse&) = delete;

  // True when this class is `autre` or derives from it.
  bool HeriteDe(const TClasse& autre) const {
    for (const TClasse* c = this; c; c = c->Parent)
      if (c == &autre) return true;
    return false;
  }
};

#define NV_CLASSE(Classe, ClasseMere)                                          \
 public:                                                                       \
  static const ::nv::TClasse& ClasseStatique() {                               \
    static const ::nv::TClasse classe(#Classe, &ClasseMere::ClasseStatique()); \
    return classe;                                                             \
  }                                                                            \
  const ::nv::TClasse& ClassType() const override { return ClasseStatique(); } \
                                                                               \
 private:

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static const TClasse& ClasseStatique() {
    static const TClasse classe("TObject", nullptr);
    return classe;
  }
  virtual const TClasse& ClassType() const { return ClasseStatique(); }
  std::string ClassName() const { return ClassType().Nom; }
  bool InheritsFrom(const TClasse& classe) const { return ClassType().HeriteDe(classe); }

  virtual void AfterConstruction() {}
  virtual void BeforeDestruction() {}

  // Frees the object: BeforeDestruction, then the destructor. Nothing for a null object.
  void Free() {
    BeforeDestruction();
    delete this;
  }
};

// Creates an object and completes its construction (AfterConstruction). The object is freed by
// the destructor when AfterConstruction raises.
template <class T, class... Args>
T* Creer(Args&&... args) {
  T* objet = new T(std::forward<Args>(args)...);
  auto destruction = EnCasDEchec([&] { delete objet; });
  objet->AfterConstruction();
  return objet;
}

// Frees an object and forgets it (nothing for a null pointer).
template <class T>
void Liberer(T*& objet) {
  T* o = objet;
  objet = nullptr;
  if (o) o->Free();
}

struct LiberateurObjet {
  void operator()(TObject* o) const {
    if (o) o->Free();
  }
};
// Sole ownership of an object freed with Free().
template <class T>
using UniqueObjet = std::unique_ptr<T, LiberateurObjet>;

// The base exception: a French message. Exceptions are thrown by value and caught by reference.
class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : FMessage(std::move(message)) {}
  const std::string& Message() const noexcept { return FMessage; }
  void SetMessage(std::string message) { FMessage = std::move(message); }
  const char* what() const noexcept override { return FMessage.c_str(); }
  virtual const char* NomClasse() const noexcept { return "Exception"; }

 private:
  std::string FMessage;
};

#define NV_EXCEPTION(Nom, Mere)                                      \
  class Nom : public Mere {                                          \
   public:                                                           \
    using Mere::Mere;                                                \
    const char* NomClasse() const noexcept override { return #Nom; } \
  };

// Errors of the lists: positions out of range ("Argument hors limites"), refused duplicates
// ("Doublons non autorisés").
NV_EXCEPTION(EListError, Exception)
// An interface cast on an object that lacks the interface.
NV_EXCEPTION(EIntfCastError, Exception)
// A class cast on an object of another class (a typed parameter read as another type, for instance).
NV_EXCEPTION(EInvalidCast, Exception)

inline constexpr const char* MsgArgumentHorsLimites = "Argument hors limites";
inline constexpr const char* MsgDoublonsNonAutorises = "Doublons non autorisés";
inline constexpr const char* MsgInterfaceNonSupportee = "Interface non supportée";
inline constexpr const char* MsgTranstypageIncorrect = "Transtypage de classe incorrect";

}  // namespace nv
