// Typed parameters: a named value of one type that is itself a serialisable object.
//
// `TCustomParametre` holds what every parameter has (name, ownership of an object value, a position for
// its owner's walks) and writes it in the complete format; `_PARAM_Classe<T, M>` adds the value of type
// T and does everything else through the method table M (methodes_types.h). Each parameter class is the
// template's instance under its own name, declared with NV_PARAMETRE:
//   class TParametreCardinal : public _PARAM_Classe<uint32_t, TMethodesCardinal> { NV_PARAMETRE(TParametreCardinal) };
//
// Wire form (after the class name, which the formatter writes): complete format: EstTemporaire,
// Nom (string), LibererValeur (bool), IndiceParcours (integer), the value; `TFSElements`: the value alone.
//
// Meta-information: a parameter class registers two `TInstanciateurParametre` (under IInstanciateur
// and IInstanciateurParametre) and is linked to its value type's meta-information both ways: the class
// carries a `TAvecMetaInfoTypeDonnee` (a counted reference to the value type's entry), the value type
// carries a `TAvecClasseParametre` naming its parameter class (no reference: the class entry keeps the
// value type alive, not the other way round). The first parameter class declared for a value type stays
// its parameter class; the link is cleared when that class's entry dies.
//
// Ownership and lifetime: a parameter belongs to whoever holds it (created owned, ADetacher false).
// `Create(AValeur)` makes an unnamed parameter marked temporary: the garbage collector holds it until the
// owner takes it back (`SetEstTemporaire(false)`) or frees it. An object value is freed with the
// parameter, or when replaced, only when `LibererValeur` is true. One thread uses a parameter.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/methodes_types.h"
#include "core/objet_serialisable.h"

namespace nv {

class TCustomParametre;
// A dynamic array of parameters (not owning by itself: its holder frees them).
using TCustomParametres = std::vector<TCustomParametre*>;
// The virtual constructor of a parameter class: a new parameter named ANom, created owned, marked
// temporary when ATemporaire.
using TFabriqueParametre = TCustomParametre* (*)(const std::string& ANom, bool ATemporaire);

struct IInstanciateurParametre : virtual IInterface {
  static constexpr TGUID IID = Guid("{B69D7FFA-9184-4D80-A2AE-8C2B59264A76}");
  virtual TCustomParametre* InstancierParametre(const std::string& ANom, bool ATemporaire) = 0;
};

// The meta-information of a parameter class's value type.
struct IAvecMetaInfoTypeDonnee : virtual IInterface {
  static constexpr TGUID IID = Guid("{562E19EB-E9DE-4043-8C4C-C79148289B61}");
  virtual IPtr<IMetaInfo> GetMetaInfoTypeDonnee() = 0;
  virtual void SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) = 0;
};

// The parameter class of a value type (held without a reference).
struct IAvecClasseParametre : virtual IInterface {
  static constexpr TGUID IID = Guid("{C4474EA3-44F0-4A50-B99A-5DFF3744F4F9}");
  virtual IMetaInfoClasse* GetMetaInfoClasseParametre() = 0;
  virtual void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfoClasse) = 0;
};

// The answers of the trace switch of an object that keeps it in a delegate created on first use.
bool TraceActiveDelegue(const UniqueObjet<TCustomTracable>& ADelegue);
void SetTraceActiveDelegue(UniqueObjet<TCustomTracable>& ADelegue, bool AValeur);
// An object's trace paragraph: "classe" named ANomClasse, then AContenu one level deeper (restored on
// every way out), then the paragraph's end. The default tracer when ATraceur is nil.
std::string TracerParagrapheClasse(const std::string& ANomClasse, TCustomTraceur* ATraceur,
                                   const std::function<std::string(TCustomTraceur*)>& AContenu);

class TCustomParametre : public TObjetSerialisable, public virtual ISerialisationElements, public virtual ITracable {
  NV_CLASSE(TCustomParametre, TObjetSerialisable)
 public:
  // The unnamed parameter (Create with ADetacher).
  explicit TCustomParametre(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  ~TCustomParametre() override;

  // CreateParNom: a parameter of class C created owned, marked temporary when ATemporaire, named ANom.
  template <class C>
  static C* CreateParNom(const std::string& ANom, bool ATemporaire) {
    UniqueObjet<C> parametre(Creer<C>(false));
    parametre->FNom = ANom;
    if (ATemporaire) parametre->SetEstTemporaire(true);
    return parametre.release();
  }
  template <class C>
  static TCustomParametre* FabriqueParametre(const std::string& ANom, bool ATemporaire) {
    return CreateParNom<C>(ANom, ATemporaire);
  }

  const std::string& Nom() const { return FNom; }
  void SetNom(const std::string& AValeur) { FNom = AValeur; }
  bool LibererValeur() const { return FLibererValeur; }
  void SetLibererValeur(bool AValeur) { FLibererValeur = AValeur; }
  int32_t IndiceParcours() const { return FIndiceParcours; }
  void SetIndiceParcours(int32_t AValeur) { FIndiceParcours = AValeur; }

  // EstTemporaire, Nom, LibererValeur, IndiceParcours, then the value.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The value alone (the elements format).
  void SerialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override = 0;
  void DeserialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override = 0;

  // Copies Nom and LibererValeur; the typed classes then copy the value. A source of another parameter
  // class (or nil) raises EInvalidCast in the typed classes before anything is copied: its flag does
  // not describe this parameter's value.
  virtual void Assign(const TCustomParametre* ASrc);

  bool GetTraceActive() override { return TraceActiveDelegue(FDelegueTracable); }
  void SetTraceActive(bool AValeur) override { SetTraceActiveDelegue(FDelegueTracable, AValeur); }
  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override;

  // Registers two TInstanciateurParametre of the class: under IInstanciateur and IInstanciateurParametre.
  static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse, TFabriqueParametre AFabrique);
  // The class meta-information of a parameter class, declared on first use with its instantiators and
  // its links to the value type (see the top of this file).
  static IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseParametre(const TClasse& AClasse, TFabriqueParametre AFabrique,
                                                               IPtr<IMetaInfo> (*AMetaInfoTypeDonnee)());
  // The parameter class linked to a value type's meta-information; nil when none.
  static IPtr<IMetaInfoClasse> MetaInfoClasseParametreDe(IMetaInfo* AMetaInfoTypeDonnee);
  // The value type linked to a parameter class's meta-information; nil when none.
  static IPtr<IMetaInfo> MetaInfoTypeDonneeDe(IMetaInfoClasse* AMetaInfoClasse);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // Assign's class check: EInvalidCast unless ASrc is of this object's class.
  void VerifierMemeClasse(const TCustomParametre* ASrc) const;
  // Empties the value under the current flag (an owned object freed): done before a complete read
  // replaces the flag.
  virtual void ViderValeur() {}

 private:
  UniqueObjet<TCustomTracable> FDelegueTracable;  // holds the trace switch; created on first use
  std::string FNom;
  bool FLibererValeur = false;
  int32_t FIndiceParcours = 0;
};

// The parameter template: one value of type T handled by the method table M.
template <class T, MethodesType M>
class _PARAM_Classe : public TCustomParametre {
  static_assert(std::is_same_v<T, typename M::TypeValeur>);

 public:
  using TypeValeur = T;
  using TypeMethodes = M;

  explicit _PARAM_Classe(bool ADetacher) : TCustomParametre(ADetacher) {}
  ~_PARAM_Classe() override { M::Vider(FValeur, LibererValeur()); }

  const T& GetValeur() const { return FValeur; }
  void ViderValeur() override { M::Vider(FValeur, LibererValeur()); }
  // Empties the old value (freeing an owned object), then stores the new one. Storing the value already
  // held changes nothing (an owned object is not freed under its holder).
  void SetValeur(const T& AValeur) {
    if constexpr (std::is_pointer_v<T>)
      if (AValeur == FValeur) return;
    M::Vider(FValeur, LibererValeur());
    FValeur = AValeur;
  }

  void SerialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    M::Serialiser(FValeur, AFormatter, AFormat);
  }
  // The old value is emptied first (an owned object freed). An object read is a new object that
  // nobody else holds: the parameter owns it, whatever the flag read with it says.
  void DeserialiserValeur(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    M::Vider(FValeur, LibererValeur());
    FValeur = M::Deserialiser(AFormatter, AFormat);
    if constexpr (std::is_pointer_v<T>)
      if (FValeur) SetLibererValeur(true);
  }

  // A copied object value is shared, not owned: the copy's LibererValeur is false, so that the object
  // is freed once.
  void Assign(const TCustomParametre* ASrc) override {
    if (ASrc == this) return;
    VerifierMemeClasse(ASrc);
    M::Vider(FValeur, LibererValeur());
    TCustomParametre::Assign(ASrc);
    FValeur = static_cast<const _PARAM_Classe*>(ASrc)->FValeur;
    if constexpr (std::is_pointer_v<T>) SetLibererValeur(false);
  }

  std::string TracerAttributs(TCustomTraceur* ATraceur) override {
    std::string r = TCustomParametre::TracerAttributs(ATraceur);
    if (GetTraceActive()) r += M::Tracer(FValeur, false, ATraceur);
    return r;
  }

  static IPtr<IMetaInfo> DeclarerMetaInfoTypeDonnee() { return M::DeclarerMetaInfo(); }

 protected:
  T FValeur{};
};

// Declares a parameter class in its body: class reference, virtual constructor, Create (AValeur),
// class meta-information.
#define NV_PARAMETRE(Classe)                                                                                           \
  NV_CLASSE(Classe, ::nv::TCustomParametre)                                                                            \
                                                                                                                       \
 public:                                                                                                               \
  using _PARAM_Classe::_PARAM_Classe;                                                                                  \
  /* An unnamed parameter holding AValeur, marked temporary. */                                                        \
  static Classe* Create(const TypeValeur& AValeur) {                                                                   \
    Classe* parametre = CreateParNom<Classe>(std::string(), true);                                                     \
    parametre->SetValeur(AValeur);                                                                                     \
    return parametre;                                                                                                  \
  }                                                                                                                    \
  static ::nv::IPtr<::nv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                                                  \
    return DeclarerMetaInfoClasseParametre(ClasseStatique(), &FabriqueParametre<Classe>, &DeclarerMetaInfoTypeDonnee); \
  }                                                                                                                    \
                                                                                                                       \
 protected:                                                                                                            \
  ::nv::IPtr<::nv::IMetaInfoClasse> MetaInfoClasseDeclaree() override { return DeclarerMetaInfoClasse(); }             \
                                                                                                                       \
 private:

class TParametreBooleen : public _PARAM_Classe<bool, TMethodesBooleen> {
  NV_PARAMETRE(TParametreBooleen)
};
class TParametreCardinal : public _PARAM_Classe<uint32_t, TMethodesCardinal> {
  NV_PARAMETRE(TParametreCardinal)
};
class TParametreInteger : public _PARAM_Classe<int32_t, TMethodesInteger> {
  NV_PARAMETRE(TParametreInteger)
};
class TParametreInt64 : public _PARAM_Classe<int64_t, TMethodesInt64> {
  NV_PARAMETRE(TParametreInt64)
};
class TParametreReal : public _PARAM_Classe<double, TMethodesReal> {
  NV_PARAMETRE(TParametreReal)
};
class TParametreSingle : public _PARAM_Classe<float, TMethodesSingle> {
  NV_PARAMETRE(TParametreSingle)
};
class TParametreDateTime : public _PARAM_Classe<TDateTime, TMethodesDateTime> {
  NV_PARAMETRE(TParametreDateTime)
};
class TParametreString : public _PARAM_Classe<std::string, TMethodesString> {
  NV_PARAMETRE(TParametreString)
};
class TParametreDuree : public _PARAM_Classe<TypeDuree, TMethodesDuree> {
  NV_PARAMETRE(TParametreDuree)
};
class TParametreDomaine : public _PARAM_Classe<TypeDomaine, TMethodesTypeDomaine> {
  NV_PARAMETRE(TParametreDomaine)
};
class TParametreInterface : public _PARAM_Classe<IPtr<IInterface>, TMethodesInterface> {
  NV_PARAMETRE(TParametreInterface)
};
class TParametreObject : public _PARAM_Classe<TObject*, TMethodesObject> {
  NV_PARAMETRE(TParametreObject)
};

// Creates parameters of one class through its virtual constructor; created self-destroying.
class TInstanciateurParametre : public TCustomInstanciateur, public virtual IInstanciateurParametre {
  NV_CLASSE(TInstanciateurParametre, TCustomInstanciateur)
 public:
  TInstanciateurParametre(const TClasse& AClasse, TFabriqueParametre AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

  // An unnamed parameter, not temporary.
  TObject* Instancier() override { return InstancierParametre(std::string(), false); }
  TCustomParametre* InstancierParametre(const std::string& ANom, bool ATemporaire) override {
    return FFabrique(ANom, ATemporaire);
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TFabriqueParametre FFabrique;
};

// Extension of a parameter class's meta-information: its value type. When it dies while the value
// type still names that class as its parameter class, that link is cleared.
class TAvecMetaInfoTypeDonnee : public TObjetInterfacable, public virtual IAvecMetaInfoTypeDonnee {
  NV_CLASSE(TAvecMetaInfoTypeDonnee, TObjetInterfacable)
 public:
  // AClasseParametre: the entry that will hold this extension (not referenced).
  TAvecMetaInfoTypeDonnee(IPtr<IMetaInfo> AMetaInfoTypeDonnee, IMetaInfoClasse* AClasseParametre)
      : TObjetInterfacable(true),
        FMetaInfoTypeDonnee(std::move(AMetaInfoTypeDonnee)),
        FClasseParametre(AClasseParametre) {}
  ~TAvecMetaInfoTypeDonnee() override;

  IPtr<IMetaInfo> GetMetaInfoTypeDonnee() override { return FMetaInfoTypeDonnee; }
  void SetMetaInfoTypeDonnee(const IPtr<IMetaInfo>& AMetaInfo) override { FMetaInfoTypeDonnee = AMetaInfo; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IPtr<IMetaInfo> FMetaInfoTypeDonnee;
  IMetaInfoClasse* FClasseParametre;  // weak
};

// Extension of a value type's meta-information: its parameter class.
class TAvecClasseParametre : public TObjetInterfacable, public virtual IAvecClasseParametre {
  NV_CLASSE(TAvecClasseParametre, TObjetInterfacable)
 public:
  explicit TAvecClasseParametre(IMetaInfoClasse* AMetaInfoClasseParametre)
      : TObjetInterfacable(true), FMetaInfoClasseParametre(AMetaInfoClasseParametre) {}

  IMetaInfoClasse* GetMetaInfoClasseParametre() override { return FMetaInfoClasseParametre; }
  void SetMetaInfoClasseParametre(IMetaInfoClasse* AMetaInfoClasse) override {
    FMetaInfoClasseParametre = AMetaInfoClasse;
  }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IMetaInfoClasse* FMetaInfoClasseParametre;  // weak
};

}  // namespace nv
