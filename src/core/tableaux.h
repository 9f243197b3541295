// Serialisable typed arrays: the abstract base `TCustomArray`, the meta-information links between an
// array class and its element type, and the array instantiator.
//
// A typed array is a growable array of one element type that can be kept sorted by a comparison mode
// and parameter, can refuse duplicates, searches by binary search when it is sorted in the asked
// order (by a linear scan otherwise), traces itself and travels through a formatter. The base holds
// every algorithm that does not depend on the element type (sort, duplicate detection, the sorted
// state bookkeeping, the serialised header, tracing, meta-information) and reaches the elements only
// through the virtual element operations that the template `ARRAY_Classe` (tableaux_modele.h)
// implements once for every element type. The published classes are in tableaux_instances.h.
//
// Invariants: 0 <= NombreElements <= Taille; when ToujoursTrie is true the array is sorted (Trie) by
// the current mode and parameter; DoublonsAutorises false implies ToujoursTrie true. Taille is the
// capacity the array reports and grows by IncrementTaille (linear growth); the memory actually
// reserved never exceeds what the elements use by more than a bounded margin, so a capacity read
// from a stream costs nothing until elements fill it.
//
// Ownership: the array owns its storage; it owns object elements only when LibererElements is true;
// interface elements hold one counted reference each; ParamComparaison is not owned, except the object
// that DeserialiserTout created for it, which the array keeps until its next read or its destruction
// (an array assigned from it must not outlive it). An array is created owned by its creator (not
// counted); destruction empties it first.
// Threads: an array is used by one thread at a time; only the meta-information declaration goes
// through the registry's critical section.
#pragma once

#include <cstdint>
#include <string>

#include "core/methodes_types.h"
#include "core/objet_serialisable.h"
#include "core/parametres.h"
#include "core/traceur.h"

namespace nv {

class TCustomArray;

// The capacity and growth step nearly every creator uses.
inline constexpr int32_t IncrementTailleParDefaut = 100;

// Attached to an array class's meta-information: the element type's meta-information.
struct IAvecMetaInfoTypeElements : virtual IInterface {
  static constexpr TGUID IID = Guid("{C17A4618-D683-42C5-85E5-6285F0F5B769}");
  virtual IPtr<IMetaInfo> GetMetaInfoTypeElements() = 0;
  virtual void SetMetaInfoTypeElements(IMetaInfo* AValeur) = 0;
};

// Attached to an element type's meta-information: the array class of that element type.
struct IAvecClasseArray : virtual IInterface {
  static constexpr TGUID IID = Guid("{14F7B0CA-E007-4A70-8067-41095DC5570F}");
  virtual IMetaInfoClasse* GetMetaInfoClasseArray() = 0;
  virtual void SetMetaInfoClasseArray(IMetaInfoClasse* AValeur) = 0;
  // Kept for the interface's layout: does nothing.
  virtual void SetClasseArray(const TClasse* AClasse) = 0;
};

// Creates arrays of one class with a capacity and a growth step.
struct IInstanciateurArray : virtual IInterface {
  static constexpr TGUID IID = Guid("{65445E66-90EF-4136-8080-2B19AF453AB7}");
  virtual TCustomArray* InstancierArray(int32_t ATaille, int32_t AIncrementTaille) = 0;
};

// The element type's meta-information, held counted. Destroying it clears the element type's array
// class when that class is the one whose meta-information held this extension.
class TAvecMetaInfoTypeElements : public TObjetInterfacable, public virtual IAvecMetaInfoTypeElements {
  NV_CLASSE(TAvecMetaInfoTypeElements, TObjetInterfacable)
 public:
  // AMetaInfoClasseArray: the array class's meta-information this extension is attached to.
  TAvecMetaInfoTypeElements(IMetaInfo* AMetaInfoTypeElements, IMetaInfoClasse* AMetaInfoClasseArray);
  ~TAvecMetaInfoTypeElements() override;

  IPtr<IMetaInfo> GetMetaInfoTypeElements() override { return FMetaInfoTypeElements; }
  void SetMetaInfoTypeElements(IMetaInfo* AValeur) override { FMetaInfoTypeElements = AValeur; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IPtr<IMetaInfo> FMetaInfoTypeElements;
  IMetaInfoClasse* FMetaInfoClasseArray;  // not counted: our container
};

// The array class of an element type, held without a reference.
class TAvecClasseArray : public TObjetInterfacable, public virtual IAvecClasseArray {
  NV_CLASSE(TAvecClasseArray, TObjetInterfacable)
 public:
  explicit TAvecClasseArray(IMetaInfoClasse* AMetaInfoClasseArray)
      : TObjetInterfacable(true), FMetaInfoClasseArray(AMetaInfoClasseArray) {}

  IMetaInfoClasse* GetMetaInfoClasseArray() override { return FMetaInfoClasseArray; }
  void SetMetaInfoClasseArray(IMetaInfoClasse* AValeur) override { FMetaInfoClasseArray = AValeur; }
  void SetClasseArray(const TClasse*) override {}

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  IMetaInfoClasse* FMetaInfoClasseArray;
};

// The constructor of an array class with a capacity and a growth step.
using TFabriqueArray = TCustomArray* (*)(int32_t ATaille, int32_t AIncrementTaille);

// Creates arrays of its class: `Instancier` with capacity 0 and growth step 100.
class TInstanciateurArray : public TCustomInstanciateur, public virtual IInstanciateurArray {
  NV_CLASSE(TInstanciateurArray, TCustomInstanciateur)
 public:
  TInstanciateurArray(const TClasse& AClasse, TFabriqueArray AFabrique)
      : TCustomInstanciateur(AClasse), FFabrique(AFabrique) {}

  TObject* Instancier() override;
  TCustomArray* InstancierArray(int32_t ATaille, int32_t AIncrementTaille) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

 private:
  TFabriqueArray FFabrique;
};

class TCustomArray : public TObjetSerialisable, public virtual ITracable {
  NV_CLASSE(TCustomArray, TObjetSerialisable)
 public:
  // The inherited construction only: every setting zero or false (growth step 0).
  explicit TCustomArray(bool ADetacher) : TObjetSerialisable(ADetacher) {}
  // Owned by its creator; capacity ATaille, growth step AIncrementTaille, sorted, duplicates allowed,
  // trace active.
  TCustomArray(int32_t ATaille, int32_t AIncrementTaille);
  ~TCustomArray() override = default;  // each instantiation empties itself in its destructor

  // --- element operations, implemented by ARRAY_Classe ---
  virtual int32_t GetNombreElements() const = 0;
  virtual int32_t GetTaille() const = 0;
  // Values below the count are ignored.
  virtual void SetTaille(int32_t Value) = 0;
  // Gives the slot the element type's empty value; frees an owned object.
  virtual void ViderElement(int32_t AIndice) = 0;
  virtual TypeResultatComparaison ComparerElements(int32_t AIndice1, int32_t AIndice2, int32_t AMode,
                                                   TObject* AParam) = 0;
  virtual std::string TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur) = 0;
  virtual void SerialiserElement(int32_t AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  virtual void DeserialiserElement(int32_t AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) = 0;
  // Removes the element (an owned object is freed); nothing out of range. The sorted flag stays.
  virtual void ExtraireElement(int32_t AIndice) = 0;
  // True out of range, else the element type's null test.
  virtual bool EstValeurNulle(int32_t AIndice) const = 0;
  // Empties this array and copies the settings; the instantiation copies the elements and raises
  // EInvalidCast when ATableau is of another instantiation (after the settings were copied).
  virtual void Assign(TCustomArray* ATableau);
  // A new array of this object's class (owned by the caller), assigned from this one.
  virtual TCustomArray* Dupliquer();
  virtual void Ajouter(TCustomArray* ATableau) = 0;
  virtual void Enlever(TCustomArray* ATableau) = 0;
  // Swaps two elements; nothing when a position is out of range. Allowed in always-sorted mode.
  virtual void EchangerElements(int32_t AIndice1, int32_t AIndice2) = 0;
  virtual void DeplacerElement(int32_t AIndiceSrc, int32_t AIndiceDst) = 0;
  // The Param operations take a parameter of the element type's parameter class (EInvalidCast
  // otherwise).
  virtual void GetElementParam(int32_t AIndice, TCustomParametre* AValeur) = 0;
  virtual void SetElementParam(int32_t AIndice, TCustomParametre* AValeur) = 0;
  virtual void InsererElementParam(TCustomParametre* AValeur, int32_t AIndice) = 0;
  virtual int32_t AjouterElementParam(TCustomParametre* AValeur) = 0;
  virtual int32_t SupprimerValeurParam(TCustomParametre* AValeur, int32_t AMaxElementsASupprimer) = 0;
  virtual bool ChercherElementParam(TCustomParametre* AValeur, int32_t AMode, TObject* AParam, int32_t& AIndiceTrouve,
                                    int32_t AIndiceDepart, bool ACroissant) = 0;

  // --- operations of the base ---
  int32_t NombreElements() const { return GetNombreElements(); }
  int32_t Taille() const { return GetTaille(); }
  // Empties every used slot in position order, then count 0; capacity and sorted flag stay.
  void Vider();
  // Capacity := count.
  void Compacter() { SetTaille(GetNombreElements()); }

  // Sorts by (AMode, AParam) unless already sorted so; a sort that meets equal elements allows
  // duplicates. Not stable.
  void Trier(int32_t AMode, TObject* AParam);
  void Trier() { Trier(FModeComparaison, FParamComparaison); }
  bool IlYADesDoublons(int32_t AMode, TObject* AParam);
  bool IlYADesDoublons() { return IlYADesDoublons(FModeComparaison, FParamComparaison); }

  bool SupprimerElementParam(TCustomParametre* AValeur) { return SupprimerValeurParam(AValeur, -1) > 0; }
  bool ChercherElementParam(TCustomParametre* AValeur, int32_t& AIndiceTrouve, int32_t AIndiceDepart, bool ACroissant) {
    return ChercherElementParam(AValeur, FModeComparaison, FParamComparaison, AIndiceTrouve, AIndiceDepart, ACroissant);
  }
  bool ElementParamExiste(TCustomParametre* AValeur) {
    int32_t trouve = 0;
    return ChercherElementParam(AValeur, trouve, 0, true);
  }

  int32_t IncrementTaille() const { return FIncrementTaille; }
  void SetIncrementTaille(int32_t AValeur) { FIncrementTaille = AValeur; }
  bool LibererElements() const { return FLibererElements; }
  void SetLibererElements(bool AValeur) { FLibererElements = AValeur; }
  bool Trie() const { return FTrie; }
  int32_t ModeComparaison() const { return FModeComparaison; }
  void SetModeComparaison(int32_t AValeur);
  TObject* ParamComparaison() const { return FParamComparaison; }
  void SetParamComparaison(TObject* AValeur);
  bool ToujoursTrie() const { return FToujoursTrie; }
  void SetToujoursTrie(bool AValeur);
  bool DoublonsAutorises() const { return FDoublonsAutorises; }
  void SetDoublonsAutorises(bool AValeur);

  // --- tracing; every text is empty when the trace is off; a nil tracer is the default one ---
  bool GetTraceActive() override { return FTraceActive; }
  void SetTraceActive(bool AValeur) override { FTraceActive = AValeur; }
  std::string TracerAttributs(TCustomTraceur* ATraceur) override;
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override { return Tracer(false, nullptr); }

  // --- serialisation and meta-information ---
  // The inherited part, capacity, step, the seven settings (ParamComparaison as an object), count,
  // then each element.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Reads the settings into the fields as they are (no sorting). A count the rest of the stream
  // cannot hold, or one above the capacity, is a read error (with a formatter without exceptions the
  // array is left empty).
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // Registers a TInstanciateurArray of the class under IInstanciateur and another under
  // IInstanciateurArray.
  static void DeclarerInstanciateursArray(IMetaInfoClasse* AMetaInfoClasse, TFabriqueArray AFabrique);
  // Links the class and its element type (see TAvecMetaInfoTypeElements and TAvecClasseArray), once.
  static void DeclarerTypeElements(IMetaInfoClasse* AMetaInfoClasse, IMetaInfo* AMetaInfoTypeElements);

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;

  // Sets the count only: new slots take the empty value, nothing is emptied or freed.
  virtual void SetNombreElements(int32_t Value) = 0;
  // The smallest number of bytes one element takes in a stream (counts read are checked with it).
  virtual int32_t TailleMinimaleElement() const = 0;
  // For the instantiations: the settings only (Assign's first step after Vider).
  void CopierReglages(const TCustomArray& ASource);
  void SetTrie(bool AValeur) { FTrie = AValeur; }

 private:
  void TrierPlage(int32_t ALo, int32_t AHi, int32_t AMode, TObject* AParam);
  // Keeps alive the comparison parameter that DeserialiserTout created (nobody else holds it).
  void GarderParamLu(TObject* AParam);

  int32_t FIncrementTaille = 0;
  bool FLibererElements = false;
  bool FTrie = false;
  int32_t FModeComparaison = 0;
  TObject* FParamComparaison = nullptr;  // not owned, except the one read from a stream:
  UniqueObjet<TObject> FParamLu;         // an owned object created by the reader
  IPtr<IInterface> FReferenceParamLu;    // or the reference to a self-destroying one
  bool FToujoursTrie = false;
  bool FDoublonsAutorises = false;
  bool FTraceActive = false;
};

// Declares an array class in its body, in place of NV_OBJET_SERIALISABLE: the class reference, the
// meta-information declaration that also links the element type, and the array instantiators. The
// class needs the constructor (ATaille, AIncrementTaille).
#define NV_ARRAY(Classe, ClasseMere)                                                                             \
  NV_CLASSE(Classe, ClasseMere)                                                                                  \
                                                                                                                 \
 public:                                                                                                         \
  static ::nv::IPtr<::nv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                                            \
    ::nv::TVerrouMetaInfo verrou;                                                                                \
    ::nv::IPtr<::nv::IMetaInfoClasse> metaInfo = ::nv::TObjetSerialisable::DeclarerMetaInfoClasseDe<Classe>();   \
    if (!::nv::Supports<::nv::IAvecMetaInfoTypeElements>(metaInfo))                                              \
      ::nv::TCustomArray::DeclarerTypeElements(metaInfo.get(), Classe::DeclarerMetaInfoTypeElements().get());    \
    return metaInfo;                                                                                             \
  }                                                                                                              \
  static void DeclarerInstanciateurs(::nv::IMetaInfoClasse* AMetaInfoClasse, ::nv::TFabriqueObjetSerialisable) { \
    ::nv::TCustomArray::DeclarerInstanciateursArray(                                                             \
        AMetaInfoClasse, [](int32_t ATaille, int32_t AIncrementTaille) -> ::nv::TCustomArray* {                  \
          return ::nv::Creer<Classe>(ATaille, AIncrementTaille);                                                 \
        });                                                                                                      \
  }                                                                                                              \
                                                                                                                 \
 protected:                                                                                                      \
  ::nv::IPtr<::nv::IMetaInfoClasse> MetaInfoClasseDeclaree() override { return DeclarerMetaInfoClasse(); }       \
                                                                                                                 \
 private:

}  // namespace nv
