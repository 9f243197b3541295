// Serialisable objects whose state is a fixed list of typed values declared as published properties.
//
// Declaring a class. A descendant of `TSerializable` declares itself and its published properties in
// its body with NV_SERIALIZABLE (instead of NV_CLASSE / NV_OBJET_SERIALISABLE), and at start-up in its
// .cpp with NV_SERIALISABLE(Classe):
//   class TOrdreExemple : public TSerializable {
//     NV_SERIALIZABLE(TOrdreExemple, TSerializable,
//                     (0, Numero, Cardinal),          // slot 0: a TParametreCardinal named "Numero"
//                     (1, Libelle, String),           // slot 1: a TParametreString
//                     (2, Eleve, Objet<TEleve>),      // an object of class TEleve (TParametreObject)
//                     (3, Resultat, Interface<IResultat>),
//                     (4, Cache, Cardinal, false))    // optional 4th item: false = never stored
//    public:
//     explicit TOrdreExemple(bool ADetacher) : TSerializable(ADetacher) {}
//   };
// Each item is (slot number, property name, type word[, stored]). The macro gives the class:
//   - its run-time record of published properties, `ProprietesPubliees()`: the parent's first, then its
//     own in declaration order (a `TInfosProprietes`, which other code may also build by hand);
//   - typed accessors `GetNumero()` / `SetNumero(v)` over the slot's parameter (GetValeurParametre...);
//   - its class meta-information (`DeclarerMetaInfoClasse`), which builds the slot list on first use.
// Type words (usable unqualified in a TSerializable descendant): Cardinal, LongWord, Integer, LongInt,
// Int64, Boolean, Single, Real, Double, DateTime, String, Duree, Domaine, Objet<C>, Interface<I>. A word
// gives the type name the registry is searched with ("Cardinal", "LongWord", "TDateTime", "string",
// "TypeDuree" ...), the kind, and the parameter class its accessors use; any struct with the same
// members (see `publie::TypeParametre`) is a word too. A template argument must not contain a comma.
//
// The slot list is wire format: every object is written as its `EstTemporaire` Boolean and then each
// parameter in slot order (its content without class name, in the format given), so adding, removing or
// reordering a property changes the messages. Slot numbers must follow one another from 0, inherited
// properties first: a gap (no property for a slot) or a number not above the previous one makes the
// class's first declaration raise, and keeps raising at each later declaration.
//
// Objects: the parameters are created from the class meta-information when construction is over
// (`AfterConstruction`, so create objects with `Creer<T>`); a constructor must not touch them, a
// descendant that gives them initial values overrides AfterConstruction after the inherited one. The
// object owns its parameters. One thread uses an object; declarations take the registry's lock.
#pragma once

#include <climits>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/liste_objets.h"
#include "core/parametres.h"
#include "core/type_info.h"

namespace nv {

class TSerializable;

// The run-time record of one published property.
struct TInfoPropriete {
  // The slot number of a property declared without one.
  static constexpr int32_t IndiceAbsent = INT32_MIN;

  std::string Nom;
  std::string NomDuType;  // as declared
  TTypeKind Kind = TTypeKind::tkUnknown;
  const TClasse* Classe = nullptr;                      // object-typed: the property's class
  IPtr<IMetaInfoClasse> (*MetaInfoClasse)() = nullptr;  // object-typed: that class's meta-information
  int32_t Indice = IndiceAbsent;
  bool Stockee = true;
  // The parameter class the declaring code chose for the type, declared before the slots are looked up
  // (so that a class declared at start-up does not depend on the order of the units); nil when none.
  IPtr<IMetaInfoClasse> (*DeclarerClasseParametre)() = nullptr;
};
using TInfosProprietes = std::vector<TInfoPropriete>;

// The unqualified name of a C++ type ("IResultat" for nv::IResultat).
std::string NomDeType(const std::type_info& AType);

namespace publie {

// A type word held by the parameter class P.
template <class P, TTypeKind K>
struct TypeParametre {
  using Parametre = P;
  using Valeur = typename P::TypeValeur;
  static constexpr TTypeKind Kind = K;
  static const TClasse* Classe() { return nullptr; }
  static constexpr IPtr<IMetaInfoClasse> (*MetaInfoClasse)() = nullptr;
  static IPtr<IMetaInfoClasse> DeclarerClasseParametre() { return P::DeclarerMetaInfoClasse(); }
  template <class O>
  static Valeur Lire(O& AObjet, int32_t ANumero) {
    return AObjet.template GetValeurParametre<P>(ANumero);
  }
  template <class O>
  static void Ecrire(O& AObjet, int32_t ANumero, const Valeur& AValeur) {
    AObjet.template SetValeurParametre<P>(ANumero, AValeur);
  }
};

#define NV_MOT_TYPE_PUBLIE(Mot, Parametre, Kind, Nom)      \
  struct Mot : TypeParametre<Parametre, TTypeKind::Kind> { \
    static std::string NomDuType() { return Nom; }         \
  };
NV_MOT_TYPE_PUBLIE(Cardinal, TParametreCardinal, tkInteger, "Cardinal")
NV_MOT_TYPE_PUBLIE(LongWord, TParametreCardinal, tkInteger, "LongWord")
NV_MOT_TYPE_PUBLIE(Integer, TParametreInteger, tkInteger, "Integer")
NV_MOT_TYPE_PUBLIE(LongInt, TParametreInteger, tkInteger, "LongInt")
NV_MOT_TYPE_PUBLIE(Int64, TParametreInt64, tkInt64, "Int64")
NV_MOT_TYPE_PUBLIE(Boolean, TParametreBooleen, tkEnumeration, "Boolean")
NV_MOT_TYPE_PUBLIE(Single, TParametreSingle, tkFloat, "Single")
NV_MOT_TYPE_PUBLIE(Real, TParametreReal, tkFloat, "Real")
NV_MOT_TYPE_PUBLIE(Double, TParametreReal, tkFloat, "Double")
NV_MOT_TYPE_PUBLIE(DateTime, TParametreDateTime, tkFloat, "TDateTime")
NV_MOT_TYPE_PUBLIE(String, TParametreString, tkUString, "string")
NV_MOT_TYPE_PUBLIE(Duree, TParametreDuree, tkRecord, "TypeDuree")
NV_MOT_TYPE_PUBLIE(Domaine, TParametreDomaine, tkRecord, "TypeDomaine")
#undef NV_MOT_TYPE_PUBLIE

// An object of class C (or a descendant): the getter raises EInvalidCast for an object of another class.
template <class C>
struct Objet {
  using Valeur = C*;
  static constexpr TTypeKind Kind = TTypeKind::tkClass;
  static std::string NomDuType() { return C::ClasseStatique().Nom; }
  static const TClasse* Classe() { return &C::ClasseStatique(); }
  // The class's own declaration when it offers one (serialisable classes), the registry's entry otherwise.
  static IPtr<IMetaInfoClasse> MetaInfoClasse() {
    if constexpr (requires {
                    { C::DeclarerMetaInfoClasse() } -> std::convertible_to<IPtr<IMetaInfoClasse>>;
                  })
      return C::DeclarerMetaInfoClasse();
    else
      return TSingletonMetaInfo::GetMetaInfoClasse(C::ClasseStatique());
  }
  template <class O>
  static C* Lire(O& AObjet, int32_t ANumero) {
    TObject* objet = AObjet.GetValeurParametreObject(ANumero);
    if (!objet) return nullptr;
    auto* resultat = ConversionDynamique<C>(objet);
    if (!resultat) throw EInvalidCast(MsgTranstypageIncorrect);
    return resultat;
  }
  template <class O>
  static void Ecrire(O& AObjet, int32_t ANumero, C* AValeur) {
    AObjet.SetValeurParametreObject(ANumero, AValeur);
  }
};

// An interface reference: the getter raises EIntfCastError when the object lacks I.
template <class I>
struct Interface {
  using Valeur = IPtr<I>;
  static constexpr TTypeKind Kind = TTypeKind::tkInterface;
  static std::string NomDuType() { return NomDeType(typeid(I)); }
  static const TClasse* Classe() { return nullptr; }
  static constexpr IPtr<IMetaInfoClasse> (*MetaInfoClasse)() = nullptr;
  template <class O>
  static IPtr<I> Lire(O& AObjet, int32_t ANumero) {
    return As<I>(AObjet.GetValeurParametreInterface(ANumero));
  }
  template <class O>
  static void Ecrire(O& AObjet, int32_t ANumero, const IPtr<I>& AValeur) {
    AObjet.SetValeurParametreInterface(ANumero, IPtr<IInterface>(AValeur.get()));
  }
};

}  // namespace publie

// The record of a property of type word M.
template <class M>
TInfoPropriete InfoProprieteDe(const char* ANom, int32_t AIndice, bool AStockee) {
  TInfoPropriete infos{ANom, M::NomDuType(), M::Kind, M::Classe(), M::MetaInfoClasse, AIndice, AStockee};
  if constexpr (requires { M::DeclarerClasseParametre(); }) infos.DeclarerClasseParametre = &M::DeclarerClasseParametre;
  return infos;
}

// --- descriptors of published properties -----------------------------------------------------------

class TProprietePubliee;
// The class of the descriptors a list creates: their virtual constructor.
using TypeClasseProprietePubliee = TProprietePubliee* (*)(const TClasse* AClasseParente, const TInfoPropriete& AInfos);

// The description of one published property; owned by its list.
class TProprietePubliee : public TObjetInterfacable, public virtual ITracable {
  NV_CLASSE(TProprietePubliee, TObjetInterfacable)
 public:
  // AClasse nil stands for the root object class; the type name is upper-cased.
  TProprietePubliee(const TClasse* AClasseParente, const std::string& ALibelle, const std::string& ANomDuType,
                    TTypeKind AType, const TClasse* AClasse, bool AStockee);
  TProprietePubliee(const TClasse* AClasseParente, const TInfoPropriete& AInfosPropriete);
  ~TProprietePubliee() override;

  template <class C>
  static TProprietePubliee* Fabrique(const TClasse* AClasseParente, const TInfoPropriete& AInfos) {
    return Creer<C>(AClasseParente, AInfos);
  }

  const TClasse* ClasseParente() const { return FClasseParente; }
  const std::string& Libelle() const { return FLibelle; }
  const std::string& NomDuType() const { return FNomDuType; }
  TTypeKind LeType() const { return FType; }
  const TClasse& Classe() const { return *FClasse; }
  bool Stockee() const { return FStockee; }
  // Object-typed: the class meta-information of the property's class (its own declaration when it has
  // one, else the registry's entry); nil for other kinds.
  IPtr<IMetaInfoClasse> MetaInfoClasse() const;

  // Checks of a descriptor by descendants; nothing here.
  virtual void Verifier(const std::string& ALibelle, const std::string& ANomDuType, TTypeKind AType,
                        const TClasse* AClasse, bool AStockee);
  virtual void Verifier(const TInfoPropriete& AInfosPropriete);

  bool GetTraceActive() override { return TraceActiveDelegue(FDelegueTracable); }
  void SetTraceActive(bool AValeur) override { SetTraceActiveDelegue(FDelegueTracable, AValeur); }
  // "Libelle", "NomDuType", "Type" (the kind's name) and, object-typed, "Classe".
  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  UniqueObjet<TCustomTracable> FDelegueTracable;
  const TClasse* FClasseParente;
  std::string FLibelle;
  std::string FNomDuType;
  TTypeKind FType;
  const TClasse* FClasse;
  bool FStockee;
  IPtr<IMetaInfoClasse> (*FMetaInfoClasse)() = nullptr;
};

// The descriptors of a class's published properties, one per slot: position N holds the property of
// slot N, positions without a property hold empty descriptors (no name, no type, kind tkUnknown).
class TListeProprietesPubliees : public TObjectList {
  NV_CLASSE(TListeProprietesPubliees, TObjectList)
 public:
  // AClasseElements nil creates TProprietePubliee.
  TListeProprietesPubliees(const TClasse& AClasseParente, const TInfosProprietes& AProprietes,
                           TypeClasseProprietePubliee AClasseElements = nullptr);

  // Appends an empty descriptor; its position.
  int32_t AjouterProprieteVide();
  TProprietePubliee* Propriete(int32_t AIndice) const { return static_cast<TProprietePubliee*>(Items(AIndice)); }

 private:
  const TClasse* FClasseParente;
  TypeClasseProprietePubliee FClasseElements;
};

// --- objects with published properties --------------------------------------------------------------

struct IInstanciateurParametres : virtual IInterface {
  static constexpr TGUID IID = Guid("{AD956616-1388-44EB-856F-2999D8559100}");
  // A fresh parameter per slot, in slot order, named after the slot and not temporary; the caller owns them.
  virtual TCustomParametres CreerParametres() = 0;
  // Appends a slot whose parameters AInstanciateur creates (an instantiator of a parameter class).
  virtual void AjouterParametre(const std::string& ANom, IInstanciateurParametre* AInstanciateur) = 0;
};

// The slot list of a class, held by its class meta-information; created self-destroying.
class TInstanciateurParametres : public TObjetInterfacable, public virtual IInstanciateurParametres {
  NV_CLASSE(TInstanciateurParametres, TObjetInterfacable)
 public:
  TInstanciateurParametres() : TObjetInterfacable(true) {}

  TCustomParametres CreerParametres() override;
  void AjouterParametre(const std::string& ANom, IInstanciateurParametre* AInstanciateur) override;
  const std::vector<std::string>& Noms() const { return FNoms; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  std::vector<std::string> FNoms;
  // The objects behind the instantiators (their class meta-information when they are its extensions),
  // released after the instantiators: an extension's last release must not be the one that destroys
  // its container, which would free the extension while it is still releasing.
  std::vector<IPtr<IInterface>> FIdentites;
  std::vector<IPtr<IInstanciateurParametre>> FInstanciateurs;
};

class TSerializable : public TObjetSerialisable, public virtual ITracable {
  NV_CLASSE(TSerializable, TObjetSerialisable)
 public:
  explicit TSerializable(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  // Frees every parameter, then the trace delegate.
  ~TSerializable() override;
  // Creates the parameters of the object's class.
  void AfterConstruction() override;

  // EstTemporaire, then each parameter's content in slot order, in the format given. A parameter read
  // as temporary is taken back at once: the object owns its parameters.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // The eleven parameter classes that published properties use.
  static void DeclarerMetaInfoClassesParametres();
  // Adds one slot to AInstanciateurs per descriptor of the class's list; EFormatterError "Les
  // méta-informations de nom ... manquantes." naming the type (empty for a gap) when a descriptor maps
  // to no parameter class, EFormatterError when a slot number does not follow the previous one.
  static void DeclarerProprietesPubliees(const TClasse& AClasse, const TInfosProprietes& AProprietes,
                                         IInstanciateurParametres* AInstanciateurs);

  static const TInfosProprietes& ProprietesPubliees();
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasse() { return DeclarerMetaInfoClasseSerializable<TSerializable>(); }
  // The class meta-information of C; on first use its instantiators and its slot list, built by C's
  // DeclarerMetaInfoClassesParametres and DeclarerProprietesPubliees (a descendant may hide them) and
  // attached only once complete, so that a failing class fails at every declaration. Kept for the next
  // calls once complete (TMetaInfoRetenue): an object of the class asks for it at its creation.
  template <class C>
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseSerializable() {
    TVerrouMetaInfo verrou;
    static TMetaInfoRetenue retenue;
    if (IMetaInfoClasse* connue = retenue.Valeur()) return IPtr<IMetaInfoClasse>(connue);
    IPtr<IMetaInfoClasse> metaInfo = TObjetSerialisable::DeclarerMetaInfoClasseDe<C>();
    if (!Supports<IInstanciateurParametres>(metaInfo)) {
      auto* emplacements = Creer<TInstanciateurParametres>();
      IPtr<IInstanciateurParametres> reference(emplacements);
      C::DeclarerMetaInfoClassesParametres();
      C::DeclarerProprietesPubliees(C::ClasseStatique(), C::ProprietesPubliees(), emplacements);
      metaInfo->AjouterExtension(IInstanciateurParametres::IID, emplacements);
    }
    retenue.Retenir(metaInfo.get());
    return metaInfo;
  }
  // The parent's properties followed by the class's own.
  static TInfosProprietes Heriter(const TInfosProprietes& AParent, TInfosProprietes APropres);

  const TCustomParametres& Parametres() const { return FParametres; }
  // The parameter of a slot: EListError "Argument hors limites" outside the slots.
  TCustomParametre* Parametre(int32_t ANumeroParametre) const;
  // The parameter of a slot as parameter class P: EInvalidCast when it is of another class.
  template <class P>
  P& ParametreDe(int32_t ANumeroParametre) const {
    auto* parametre = ConversionDynamique<P>(Parametre(ANumeroParametre));
    if (!parametre) throw EInvalidCast(MsgTranstypageIncorrect);
    return *parametre;
  }
  template <class P>
  typename P::TypeValeur GetValeurParametre(int32_t ANumeroParametre) const {
    return ParametreDe<P>(ANumeroParametre).GetValeur();
  }
  template <class P>
  void SetValeurParametre(int32_t ANumeroParametre, const typename P::TypeValeur& AValeur) {
    ParametreDe<P>(ANumeroParametre).SetValeur(AValeur);
  }

  uint32_t GetValeurParametreCardinal(int32_t ANumeroParametre) const;
  void SetValeurParametreCardinal(int32_t ANumeroParametre, uint32_t AValeur);
  int32_t GetValeurParametreInteger(int32_t ANumeroParametre) const;
  void SetValeurParametreInteger(int32_t ANumeroParametre, int32_t AValeur);
  int64_t GetValeurParametreInt64(int32_t ANumeroParametre) const;
  void SetValeurParametreInt64(int32_t ANumeroParametre, int64_t AValeur);
  bool GetValeurParametreBooleen(int32_t ANumeroParametre) const;
  void SetValeurParametreBooleen(int32_t ANumeroParametre, bool AValeur);
  float GetValeurParametreSingle(int32_t ANumeroParametre) const;
  void SetValeurParametreSingle(int32_t ANumeroParametre, float AValeur);
  double GetValeurParametreReal(int32_t ANumeroParametre) const;
  void SetValeurParametreReal(int32_t ANumeroParametre, double AValeur);
  TypeDuree GetValeurParametreDuree(int32_t ANumeroParametre) const;
  void SetValeurParametreDuree(int32_t ANumeroParametre, TypeDuree AValeur);
  std::string GetValeurParametreString(int32_t ANumeroParametre) const;
  void SetValeurParametreString(int32_t ANumeroParametre, const std::string& AValeur);
  TDateTime GetValeurParametreDateTime(int32_t ANumeroParametre) const;
  void SetValeurParametreDateTime(int32_t ANumeroParametre, TDateTime AValeur);
  TObject* GetValeurParametreObject(int32_t ANumeroParametre) const;
  void SetValeurParametreObject(int32_t ANumeroParametre, TObject* AValeur);
  IPtr<IInterface> GetValeurParametreInterface(int32_t ANumeroParametre) const;
  void SetValeurParametreInterface(int32_t ANumeroParametre, const IPtr<IInterface>& AValeur);

  bool GetTraceActive() override { return TraceActiveDelegue(FDelegueTracable); }
  void SetTraceActive(bool AValeur) override { SetTraceActiveDelegue(FDelegueTracable, AValeur); }
  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  // Every parameter's trace, in slot order.
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  IPtr<IMetaInfoClasse> MetaInfoClasseDeclaree() override { return DeclarerMetaInfoClasse(); }

  // The type words, for the declarations of the descendants.
  using Cardinal = publie::Cardinal;
  using LongWord = publie::LongWord;
  using Integer = publie::Integer;
  using LongInt = publie::LongInt;
  using Int64 = publie::Int64;
  using Boolean = publie::Boolean;
  using Single = publie::Single;
  using Real = publie::Real;
  using Double = publie::Double;
  using DateTime = publie::DateTime;
  using String = publie::String;
  using Duree = publie::Duree;
  using Domaine = publie::Domaine;
  template <class C>
  using Objet = publie::Objet<C>;
  template <class I>
  using Interface = publie::Interface<I>;

 private:
  UniqueObjet<TCustomTracable> FDelegueTracable;
  TCustomParametres FParametres;  // owned
};

// --- the declaration macro ---------------------------------------------------------------------------

#define NV_PP_DEPLIER(...) __VA_ARGS__
#define NV_PP_STOCKEE(...) (true __VA_OPT__(&&(__VA_ARGS__)))
#define NV_PP_INFO(Classe, Entree) NV_PP_INFO_AIDE(NV_PP_DEPLIER Entree)
#define NV_PP_INFO_AIDE(...) NV_PP_INFO_ELEMENT(__VA_ARGS__)
#define NV_PP_INFO_ELEMENT(Numero, Nom, Type, ...) \
  ::nv::InfoProprieteDe<Type>(#Nom, Numero, NV_PP_STOCKEE(__VA_ARGS__)),
#define NV_PP_ACCESSEURS(Classe, Entree) NV_PP_ACCESSEURS_AIDE(NV_PP_DEPLIER Entree)
#define NV_PP_ACCESSEURS_AIDE(...) NV_PP_ACCESSEURS_ELEMENT(__VA_ARGS__)
#define NV_PP_ACCESSEURS_ELEMENT(Numero, Nom, Type, ...)                 \
 public:                                                                 \
  typename Type::Valeur Get##Nom() { return Type::Lire(*this, Numero); } \
  void Set##Nom(const typename Type::Valeur& AValeur) { Type::Ecrire(*this, Numero, AValeur); }

// NV_SERIALIZABLE(Classe, ClasseMere, (numéro, Nom, Type[, stockée])...): see the top of this file.
#define NV_SERIALIZABLE(Classe, ClasseMere, ...)                                                                 \
  NV_CLASSE(Classe, ClasseMere)                                                                                  \
                                                                                                                 \
 public:                                                                                                         \
  static ::nv::IPtr<::nv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                                            \
    return ::nv::TSerializable::DeclarerMetaInfoClasseSerializable<Classe>();                                    \
  }                                                                                                              \
  static const ::nv::TInfosProprietes& ProprietesPubliees() {                                                    \
    static const ::nv::TInfosProprietes infos = ::nv::TSerializable::Heriter(                                    \
        ClasseMere::ProprietesPubliees(), ::nv::TInfosProprietes{NV_FOR_EACH(NV_PP_INFO, Classe, __VA_ARGS__)}); \
    return infos;                                                                                                \
  }                                                                                                              \
  NV_FOR_EACH(NV_PP_ACCESSEURS, Classe, __VA_ARGS__)                                                             \
                                                                                                                 \
 protected:                                                                                                      \
  ::nv::IPtr<::nv::IMetaInfoClasse> MetaInfoClasseDeclaree() override { return DeclarerMetaInfoClasse(); }       \
                                                                                                                 \
 private:

}  // namespace nv
