// What the remote service layer derives from the declaration of an invokable interface
// (kernel/interfaces_invocables.h): the layout of each method in the original 32-bit calling
// convention, the serving-side call, and the calling-side implementation.
//
// Layout of a method, computed from the parameters' types and passing (types_valeurs.h), in
// descriptor order: for an ordinary method with a result, "Result" first, in the register (mode 2,
// offset 0) unless it is a record or set of more than 4 bytes, an interface, a string or a dynamic
// array (then mode 6 at offset 8, a hidden pointer before `Self`); for a `safecall` method "HResult"
// first (mode 2, 4 raw bytes, offset 0) and "Result" last (mode 6); then `Self` (not a descriptor:
// `OffsetInterface`), then the declared parameters. Modes: by value 1 (an object by value 3: its
// content comes back in place), const 5 when the value takes more than 4 bytes else 1, var 7, out 6.
// Each parameter sits at 8 + the stack so far, which grows by 4 for a parameter passed by address and
// otherwise by its size rounded up to 4; `TaillePile` is the total.
//
// NV_INTERFACE_INVOCABLE_DEFINITIONS(I), written once per interface in one .cpp of this library or of
// a library above it (inside namespace nv, after the definitions of I's ancestor interfaces when they
// are declared service interfaces too), defines the calling-side implementation class of I,
// `InterfaceDeclaree<I>()`, and registers the declaration under I's GUID at start-up, so that a proxy
// description read from a peer is bound to it (`TRegistreInterfacesInvocables`).
//
// Lifetime: a TInterfaceDeclaree is built on first use and never freed; the registry is filled during
// static initialisation and only read afterwards. Threads: any for reading.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kernel/interfaces_invocables.h"
#include "net/services/proxies_generiques.h"
#include "net/services/types_valeurs.h"

namespace nv {

struct TParametreDeclareDescription {
  std::string Nom;
  int32_t Offset = 0;
  uint8_t Modes = 0;
  const TTypeValeur* Type = nullptr;
  // The record-number kind its row gives; nil for none.
  const TGenreNumeroDeclare* Genre = nullptr;
};

struct TMethodeDeclaree {
  std::string Nom;
  TypeConventionAppel Convention = TypeConventionAppel::ccStdcall;
  uint16_t TaillePile = 0;
  bool ResultatDansEax = false;
  int32_t OffsetInterface = 0;
  // Descriptor order (see above).
  std::vector<TParametreDeclareDescription> Parametres;
  // Index in Parametres of the first declared parameter, and of the result (-1 for none); how many
  // parameters are declared.
  int32_t PremierDeclare = 0;
  int32_t IndiceResultat = -1;
  int32_t NombreDeclares = 0;
  // The word of each descriptor's address in the image (its offset / 4), in descriptor order.
  std::vector<int32_t> Mots;
  // The serving-side call: the service (its IInterface part) and the image, whose words at the
  // parameters' offsets hold the values' addresses.
  void (*Appeler)(IInterface* AService, TImagePile AImage, const TMethodeDeclaree& AMethode) = nullptr;
};

struct TInterfaceDeclaree {
  TGUID Guid;
  std::string Nom;
  // From slot 3: the ancestors' methods, then the interface's own.
  std::vector<TMethodeDeclaree> Methodes;
  // A new calling-side implementation for the proxy.
  TConcentrateurServiceInvocable* (*CreerImplementation)(TProxyGeneriqueServiceInvocable* AProxy) = nullptr;
};

// The declared interfaces by GUID.
class TRegistreInterfacesInvocables : public TClasseNonInstanciable {
 public:
  static void Enregistrer(const TInterfaceDeclaree* ADeclaration);
  // Nil when the GUID is not a declared interface of this program.
  static const TInterfaceDeclaree* Chercher(const TGUID& AGuid);
};

// Whether a result of that type comes back in the register.
bool ResultatDansRegistre(const TTypeValeur* AType);
// The modes of a parameter of that type and passing.
uint8_t ModesParametre(TypePassage APassage, const TTypeValeur* AType);

// A declared parameter before its layout: its passing, and the function that gives its type.
struct TParametreADecrire {
  TypePassage Passage = TypePassage::Valeur;
  const TTypeValeur* (*Type)() = nullptr;
  const TGenreNumeroDeclare* Genre = nullptr;
};
// The layout of a method (see above) from its name, convention, result type (nil: none) and the kind of
// its result (nil: none), the names of its declared parameters and their passing and types (ANombre of
// them), and its serving-side call.
TMethodeDeclaree DecrireMethodeDe(const char* ANom, TypeConventionAppel AConvention, const TTypeValeur* (*AResultat)(),
                                  const TGenreNumeroDeclare* AGenreResultat, const char* const* ANoms,
                                  const TParametreADecrire* AParametres, size_t ANombre,
                                  void (*AAppeler)(IInterface*, TImagePile, const TMethodeDeclaree&));

namespace declarees_detail {

template <class L, class M>
struct IndiceDans;
template <class M, class... R>
struct IndiceDans<TListeTypes<M, R...>, M> {
  static constexpr int32_t Valeur = 0;
};
template <class P, class... R, class M>
struct IndiceDans<TListeTypes<P, R...>, M> {
  static constexpr int32_t Valeur = 1 + IndiceDans<TListeTypes<R...>, M>::Valeur;
};

template <class I>
constexpr int32_t NombreMethodesTotal() {
  if constexpr (std::is_same_v<I, IInterface>)
    return 0;
  else
    return NombreMethodesTotal<typename TDeclarationInterface<I>::Ancetre>() +
           static_cast<int32_t>(TDeclarationInterface<I>::Methodes::Taille);
}

template <class I, class M, class... P, size_t... J>
void AppelerServeurAvec(IInterface* AService, TImagePile AImage, const TMethodeDeclaree& AMethode, TListeTypes<P...>*,
                        std::index_sequence<J...>) {
  I* service = ConversionDynamique<I>(AService);
  if (!service) throw EServiceInvocable(FormaterMessage(MsgServiceSansImplementation, {TDeclarationInterface<I>::Nom}));
  auto adresse = [&](int32_t AIndice) { return AImage[AMethode.Mots[static_cast<size_t>(AIndice)]]; };
  using R = typename M::Resultat;
  if (AMethode.Convention == TypeConventionAppel::ccSafecall) *static_cast<int32_t*>(adresse(0)) = 0;
  if constexpr (std::is_void_v<R>) {
    (service->*M::Pointeur)(*static_cast<typename P::Type*>(adresse(AMethode.PremierDeclare + int32_t(J)))...);
  } else {
    *static_cast<R*>(adresse(AMethode.IndiceResultat)) =
        (service->*M::Pointeur)(*static_cast<typename P::Type*>(adresse(AMethode.PremierDeclare + int32_t(J)))...);
  }
}

template <class I, class M>
void AppelerServeur(IInterface* AService, TImagePile AImage, const TMethodeDeclaree& AMethode) {
  using Parametres = typename M::Parametres;
  AppelerServeurAvec<I, M>(AService, AImage, AMethode, static_cast<Parametres*>(nullptr),
                           std::make_index_sequence<Parametres::Taille>());
}

// The layout of method M (see above), from the types of its parameters: the parameters as a table,
// read by one function for every method (DecrireMethodeDe).
template <class I, class M, class... P>
TMethodeDeclaree DecrireMethode(TListeTypes<P...>*) {
  using R = typename M::Resultat;
  static constexpr TParametreADecrire parametres[sizeof...(P) + 1] = {
      {P::Passage, &TypeValeurDe<typename P::Type>, P::Genre}..., {}};
  const TTypeValeur* (*resultat)() = nullptr;
  if constexpr (!std::is_void_v<R>) resultat = &TypeValeurDe<R>;
  return DecrireMethodeDe(M::Nom, M::Convention, resultat, M::GenreResultat, M::NomsParametres, parametres,
                          sizeof...(P), &AppelerServeur<I, M>);
}

template <class I, class M>
TMethodeDeclaree DecrireMethodeDeclaree() {
  return DecrireMethode<I, M>(static_cast<typename M::Parametres*>(nullptr));
}

template <class I, class... M>
void DecrireMethodes(std::vector<TMethodeDeclaree>& AMethodes, TListeTypes<M...>*) {
  static constexpr TMethodeDeclaree (*const decrire[sizeof...(M) + 1])() = {&DecrireMethodeDeclaree<I, M>..., nullptr};
  for (size_t k = 0; k < sizeof...(M); ++k) AMethodes.push_back(decrire[k]());
}

template <class I>
void DecrireInterface(std::vector<TMethodeDeclaree>& AMethodes) {
  if constexpr (!std::is_same_v<I, IInterface>) {
    DecrireInterface<typename TDeclarationInterface<I>::Ancetre>(AMethodes);
    DecrireMethodes<I>(AMethodes, static_cast<typename TDeclarationInterface<I>::Methodes*>(nullptr));
  }
}

}  // namespace declarees_detail

template <class I>
const TInterfaceDeclaree* ConstruireInterfaceDeclaree(
    TConcentrateurServiceInvocable* (*ACreerImplementation)(TProxyGeneriqueServiceInvocable*)) {
  auto* declaree = new TInterfaceDeclaree();  // lives for the whole process
  declaree->Guid = I::IID;
  declaree->Nom = TDeclarationInterface<I>::Nom;
  declarees_detail::DecrireInterface<I>(declaree->Methodes);
  declaree->CreerImplementation = ACreerImplementation;
  return declaree;
}

// The calling-side implementation of I, defined by NV_INTERFACE_INVOCABLE_DEFINITIONS(I).
template <class I>
class TImplementationDistante;

// The base of TImplementationDistante<I>: that of I's ancestor, and the call of one declared method.
template <class I, class A = typename TDeclarationInterface<I>::Ancetre>
class TImplementationDistanteBase : public TImplementationDistante<A> {
 public:
  using TImplementationDistante<A>::TImplementationDistante;

 protected:
  template <class M, class... Arguments>
  typename M::Resultat AppelerDistant(Arguments&... AArguments) {
    constexpr int32_t indice = 3 + declarees_detail::NombreMethodesTotal<A>() +
                               declarees_detail::IndiceDans<typename TDeclarationInterface<I>::Methodes, M>::Valeur;
    void* const arguments[sizeof...(Arguments) + 1] = {
        const_cast<void*>(static_cast<const void*>(std::addressof(AArguments)))..., nullptr};
    const TMethodeDeclaree& methode = InterfaceDeclaree<I>().Methodes[indice - 3];
    using R = typename M::Resultat;
    if constexpr (std::is_void_v<R>) {
      this->AppelerMethode(indice, methode, arguments, nullptr);
    } else {
      R resultat{};
      this->AppelerMethode(indice, methode, arguments, &resultat);
      return resultat;
    }
  }
};

template <>
class TImplementationDistante<IInterface> : public TConcentrateurServiceInvocable {
 public:
  TImplementationDistante(TProxyGeneriqueServiceInvocable* AProxy, const TGUID& AInterface)
      : TConcentrateurServiceInvocable(AProxy, AInterface) {}
};

#define NV_IID_METHODE(K, ...) NV_IID_METHODE_##K(__VA_ARGS__)
#define NV_IID_METHODE_Guid(G)
// RCPP: the C++ type of the result.
#define NV_IID_METHODE_CPP(NOM, RCPP, ...)                                                                     \
  RCPP NOM(NV_II_VIRGULES(NV_II_P_DECL, __VA_ARGS__)) override {                                               \
    return this->template AppelerDistant<typename ::nv::TDeclarationInterface<InterfaceImplementee>::M_##NOM>( \
        NV_II_VIRGULES(NV_II_P_ARG, __VA_ARGS__));                                                             \
  }
#define NV_IID_METHODE_Methode(NOM, R, ...) NV_IID_METHODE_CPP(NOM, NV_II_CPP(R), __VA_ARGS__)
#define NV_IID_METHODE_MethodeSafecall(NOM, R, ...) NV_IID_METHODE_Methode(NOM, R, __VA_ARGS__)
#define NV_IID_METHODE_Tableau(NOM, UNIQUE, OPERATION, ...) \
  NV_IID_METHODE_CPP(NOM, ::nv::IPtr<::nv::IResultat>, __VA_ARGS__)
#define NV_IID_METHODE_MethodeSurchargee(NOM, CLE, R, ...)                                                             \
  NV_II_CPP(R) NOM(NV_II_VIRGULES(NV_II_P_DECL, __VA_ARGS__)) override {                                               \
    return this->template AppelerDistant<typename ::nv::TDeclarationInterface<InterfaceImplementee>::M_##NOM##_##CLE>( \
        NV_II_VIRGULES(NV_II_P_ARG, __VA_ARGS__));                                                                     \
  }

// In one .cpp, inside namespace nv: the calling-side implementation of I and its registration.
#define NV_INTERFACE_INVOCABLE_DEFINITIONS(I)                                                                      \
  template <>                                                                                                      \
  class TImplementationDistante<I> : public TImplementationDistanteBase<I>, public virtual I {                     \
   public:                                                                                                         \
    using InterfaceImplementee = I;                                                                                \
    using TImplementationDistanteBase<I>::TImplementationDistanteBase;                                             \
    NV_INTERFACE_##I(NV_IID_METHODE)                                                                               \
  };                                                                                                               \
  template <>                                                                                                      \
  const TInterfaceDeclaree& InterfaceDeclaree<I>() {                                                               \
    static const TInterfaceDeclaree* const declaree = ConstruireInterfaceDeclaree<I>(                              \
        [](TProxyGeneriqueServiceInvocable* AProxy) -> TConcentrateurServiceInvocable* {                           \
          return Creer<TImplementationDistante<I>>(AProxy, I::IID);                                                \
        });                                                                                                        \
    return *declaree;                                                                                              \
  }                                                                                                                \
  namespace {                                                                                                      \
  [[maybe_unused]] const bool NV_CONCAT(nvInterfaceEnregistree_,                                                   \
                                        I) = (TRegistreInterfacesInvocables::Enregistrer(&InterfaceDeclaree<I>()), \
                                              true);                                                               \
  }

// A new automatic proxy of I, its service GUID set to I's.
template <class I>
IPtr<TProxyAutoServiceInvocable> NouveauProxyAuto() {
  IPtr<TProxyAutoServiceInvocable> proxy(Creer<TProxyAutoServiceInvocable>());
  proxy->SetService(I::IID);
  proxy->ChargerDepuisDeclaration(InterfaceDeclaree<I>());
  return proxy;
}

}  // namespace nv
