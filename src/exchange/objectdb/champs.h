// The fields of the exchange object database: one field object per declared property of a table's
// article class, holding the property's value for every article of the table in one dense typed array.
//
// `TCustomChamp` is the base the tables and indexes talk to; `_CHAMP_CLASS_<M, A, P>` is the typed field
// over a value type's method table M (methodes_types.h), array class A and parameter class P, and the
// twelve published field classes are its instances, each a class of its own. A field reads and writes by
// article index: the table's article positions (gestionnaire_indices.h), shared by all its fields, turn
// the index into the position of the value; reading an index not in use gives the empty value, writing
// one does nothing. The table keeps the arrays of its fields aligned: a new article inserts the empty value
// at its position in every field, a deleted one removes its position from every field.
//
// Values: the empty value (what an emptied slot holds) and the null value differ for the reals and
// durations (0 is empty, NaN null); integers and Booleans are never null. Comparisons answer -1, 0 or 1 by
// the method table, mode 1 reversing all but durations; strings compare without case in the French
// collation (a text field keeps beside each stored text its order-keeping ASCII image, chaines.h, which
// decides most comparisons of two stored texts without the collation). A field of another value type, a parameter of
// another class or an array of another class given to a typed operation raises EInvalidCast.
//
// Meta-information: `DeclarerMetaInfoClasse` of each field class registers its instantiator (the field
// factory) on the class's entry and links the value type's entry to the field class, so that a table
// finds the field class of a property from the property's type name. The declarations run under the
// registry's lock.
//
// Virtual fields (values computed along an access path) are object fields of their own (infos_acces.h):
// `Virtuel` tells them apart, and the tables neither copy nor compare their values.
// Reference fields (TChampReference) are declared at the end; their operations live in references.cpp.
//
// Ownership: a field belongs to its table (never freed by reference counting); it owns its values array
// and its modification event; the article positions are the table's. Threads: one at a time.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/evenements.h"
#include "core/parametres.h"
#include "core/tableaux_instances.h"
#include "core/traceur.h"
#include "exchange/objectdb/conteneurs_reference.h"
#include "exchange/objectdb/gestionnaire_indices.h"
#include "exchange/objectdb/types_noyau.h"

namespace nv {

class TCustomChamp;

// The table as its fields see it: how many fields it has, whether it is a table of transient copies,
// the original reference of one of its indices and its field of a number. TCustomTable is the one
// descendant.
class TTableDesChamps : public TObjetInterfacable {
  NV_CLASSE(TTableDesChamps, TObjetInterfacable)
 public:
  using TObjetInterfacable::TObjetInterfacable;

  virtual int32_t NombreChamps() const = 0;
  virtual bool EstTransitoire() const = 0;
  // The table and index of the article whose values count for AIndice (itself for an ordinary table).
  virtual TypeReferenceArticle ReferenceOriginal(TypeIndiceArticle AIndice) = 0;
  // The field of that number; nil out of range.
  virtual TCustomChamp* Champ(int32_t ANumeroChamp) const = 0;
  virtual TypeClasseArticle ClasseArticle() const = 0;
  // The article positions the table's fields share.
  virtual const TGestionnaireIndicesExternes& GestionnaireIndices() const = 0;
};

// The handlers of a field's modification.
using TSurModificationChamp = TMulticastEvent<void(TCustomChamp* AChamp)>;

// The field-class link a value type's meta-information carries.
struct IAvecClasseChamp : virtual IInterface {
  static constexpr TGUID IID = Guid("{5BB09CBC-14F3-4437-A8D2-95F5BF9E7B91}");
  virtual IMetaInfoClasse* GetMetaInfoClasseChamp() = 0;
  virtual void SetMetaInfoClasseChamp(IMetaInfoClasse* AValeur) = 0;
};

// The factory of a field class, registered on the class's meta-information.
struct IInstanciateurChamp : virtual IInterface {
  static constexpr TGUID IID = Guid("{FFEB1EA7-1277-4935-914A-4B0495D1096E}");
  virtual TCustomChamp* InstancierChamp(const std::string& ANom, TTableDesChamps* ATable,
                                        TGestionnaireIndicesExternes* AGestionnaire, bool ALibererValeurs) = 0;
};

// The value type's meta-information of a field class.
struct IAvecMetaInfoTypeValeurs : virtual IInterface {
  static constexpr TGUID IID = Guid("{B5C4F3E1-5F39-4C4B-9E1D-3B1A6E0F7C21}");
  virtual IPtr<IMetaInfo> GetMetaInfoTypeValeurs() = 0;
};

class TCustomChamp : public TObjetInterfacable, public virtual ITracable {
  NV_CLASSE(TCustomChamp, TObjetInterfacable)
 public:
  // Stores the name, the table and its article positions; the number is the table's count of fields.
  // The typed constructor builds the values array (its objects freed with it when ALibererValeurs).
  TCustomChamp(const std::string& ANom, TTableDesChamps* ATable, TGestionnaireIndicesExternes* AGestionnaire);
  ~TCustomChamp() override;

  const std::string& Nom() const { return FNom; }
  TTableDesChamps* Table() const { return FTable; }
  int32_t NumeroChamp() const { return FNumeroChamp; }
  TCustomArray* Valeurs() const { return FValeurs; }
  TGestionnaireIndicesExternes* Gestionnaire() const { return FGestionnaire; }
  int32_t NombreElements() const { return GetNombreElements(); }
  // A virtual field's values are computed along an access path (infos_acces.h), never stored nor copied.
  virtual bool Virtuel() const { return false; }
  // A field on its path changed since its last computation.
  virtual bool MettreAJour() const { return false; }
  TSurModificationChamp& EventSurModificationChamp() { return FSurModificationChamp; }

  virtual int32_t GetNombreElements() const = 0;
  virtual bool EstChampReference() const { return false; }
  // Copies the source's values array (settings and elements); EInvalidCast for another value type.
  virtual void Assign(TCustomChamp* AChampSrc);
  // AOffset is an article index.
  virtual bool EstValeurNulle(TypeIndiceArticle AOffset) = 0;
  // Both take an internal position and raise no event.
  virtual void AffecterValeurNulle(int32_t AIndiceInterne) = 0;
  virtual void InsererValeurNulle(int32_t AIndiceInterne) = 0;
  // AChamp's value at AIndiceSrc (first operand) against this field's at AIndiceDest.
  virtual TypeResultatComparaison ComparerValeurChamp(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                                      TypeIndiceArticle AIndiceDest, int32_t AMode,
                                                      TCustomParametre* AParam) = 0;
  // Writes AChamp's value at AIndiceSrc at AIndiceDest, then raises the modification event.
  virtual void AffecterValeurChamp(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                   TypeIndiceArticle AIndiceDest) = 0;
  // The same for the first write of a new article, which no index of the field holds yet.
  virtual void AffecterValeurNouvelArticle(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                           TypeIndiceArticle AIndiceDest) {
    AffecterValeurChamp(AChamp, AIndiceSrc, AIndiceDest);
  }
  virtual bool IndexerChamp(TypeIndiceArticle) { return true; }
  virtual void DesindexerChamp(TypeIndiceArticle, bool) {}
  virtual TypeReferenceArticle GetReference(TypeIndiceArticle) { return ReferenceArticleNulle; }
  virtual void Vider();
  virtual void ExporterVersParametre(TypeIndiceArticle AIndice, TCustomParametre* AParametre) = 0;
  virtual void ImporterDepuisParametre(TypeIndiceArticle AIndice, TCustomParametre* AParametre) = 0;
  // A new array of the value type's class (capacity ATaille, growth 100), owned by the caller.
  virtual TCustomArray* ConstruireArray(int32_t ATaille) = 0;
  // Puts the value at AIndiceArray of AArray, or appends it past its end.
  virtual void ExporterVersArray(TypeIndiceArticle AIndiceChamp, TCustomArray* AArray, int32_t AIndiceArray) = 0;
  // Writes AArray's element at AIndiceArray at the article index, without event (the table's way to put
  // saved values back).
  virtual void ImporterDepuisArray(TCustomArray* AArray, int32_t AIndiceArray, TypeIndiceArticle AIndiceChamp) = 0;
  virtual IPtr<IMetaInfo> DeclarerMetaInfoTypeValeursObjet() = 0;
  // Gives the values array's spare storage back.
  virtual void Collecter();

  // Removes the value at that internal position (later ones move down), then raises the event.
  void SupprimerValeurALIndice(int32_t AIndiceInterne);
  // Empties the value at that place, which stays as a hole, then raises the event.
  void ViderPlace(int32_t APlace);
  // Removes the last ANombre places (holes), without event.
  void CouperFin(int32_t ANombre);
  // Removes the values at those places (ascending, their values emptied) in one pass, the others moved
  // down in order.
  virtual void RetirerPlaces(const std::vector<int32_t>& APlaces) = 0;
  // Told after a position was removed from the values array.
  virtual void ValeurRetiree(int32_t) {}
  // Adds the element "champ" named after the field; field values are never written here.
  std::string NomElementXML() const { return "champ"; }

  bool GetTraceActive() override;
  void SetTraceActive(bool AValeur) override;
  std::string TracerAttributs(TCustomTraceur*) override { return std::string(); }
  std::string TracerElements(bool AComplet, TCustomTraceur* ATraceur) override;
  // Paragraph "classe" with the class name, the attributes and elements one level deeper, when the trace
  // is active.
  std::string Tracer(bool AComplet, TCustomTraceur* ATraceur) override;
  std::string TraceDebug() override;

  // Declares the class meta-information of the twelve field classes, in their order.
  static void DeclarerMetaInfoChamps();

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  // The place of an article index in the values array; false when it is not in use.
  bool Position(TypeIndiceArticle AIndice, int32_t& APosition) const {
    return FGestionnaire && FGestionnaire->IndiceExterneEnPlace(AIndice, APosition);
  }
  // Packs the values array before a view of it whole.
  void CompacterPlaces() const {
    if (FGestionnaire) FGestionnaire->CompacterPlaces();
  }

  TCustomArray* FValeurs = nullptr;  // owned; built by the typed constructor

 private:
  UniqueObjet<TCustomTracable> FDelegueTracable;
  std::string FNom;
  TTableDesChamps* FTable;  // not owned
  int32_t FNumeroChamp;
  TGestionnaireIndicesExternes* FGestionnaire;  // the table's
  TSurModificationChamp FSurModificationChamp;
};

// The values array of a typed field: an array of the value type's class that also lends its stored
// elements by reference, so that comparisons do not copy them.
template <class A>
class TValeursChamp final : public A {
 public:
  using A::A;
  const auto& Valeur(int32_t APosition) const { return this->Case(APosition); }
  // Drops the cases at those places (ascending), the others moved down by exchanges, so that an owned
  // element changes no hands; the emptied cases end the array and are cut from its end.
  void RetirerCases(const std::vector<int32_t>& APlaces) {
    const int32_t n = this->GetNombreElements();
    int32_t destination = 0;
    size_t k = 0;
    for (int32_t i = 0; i < n; ++i) {
      if (k < APlaces.size() && APlaces[k] == i) {
        ++k;
        continue;
      }
      if (destination != i) std::swap(this->Case(destination), this->Case(i));
      ++destination;
    }
    for (int32_t i = n - 1; i >= destination; --i) this->ExtraireElement(i);
  }
};

// The typed field over method table M, array class A and parameter class P. Its members are defined once,
// in champs.cpp, for the twelve instances.
template <class M, class A, class P>
class _CHAMP_CLASS_ : public TCustomChamp {
 public:
  using T = typename M::TypeValeur;
  using TypeMethodes = M;
  using TypeArray = A;
  using TypeParametre = P;

  _CHAMP_CLASS_(const std::string& ANom, TTableDesChamps* ATable, TGestionnaireIndicesExternes* AGestionnaire,
                bool ALibererValeurs);

  int32_t GetNombreElements() const override;
  bool EstValeurNulle(TypeIndiceArticle AOffset) override;
  void AffecterValeurNulle(int32_t AIndiceInterne) override;
  void InsererValeurNulle(int32_t AIndiceInterne) override;
  TypeResultatComparaison ComparerValeurChamp(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                              TypeIndiceArticle AIndiceDest, int32_t AMode,
                                              TCustomParametre* AParam) override;
  void AffecterValeurChamp(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc, TypeIndiceArticle AIndiceDest) override;
  // A text: an empty one over the empty text the new article was given only raises the event.
  void AffecterValeurNouvelArticle(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                   TypeIndiceArticle AIndiceDest) override;
  void ExporterVersParametre(TypeIndiceArticle AIndice, TCustomParametre* AParametre) override;
  void ImporterDepuisParametre(TypeIndiceArticle AIndice, TCustomParametre* AParametre) override;
  TCustomArray* ConstruireArray(int32_t ATaille) override;
  void ExporterVersArray(TypeIndiceArticle AIndiceChamp, TCustomArray* AArray, int32_t AIndiceArray) override;
  void ImporterDepuisArray(TCustomArray* AArray, int32_t AIndiceArray, TypeIndiceArticle AIndiceChamp) override;
  IPtr<IMetaInfo> DeclarerMetaInfoTypeValeursObjet() override { return M::DeclarerMetaInfo(); }
  void Assign(TCustomChamp* AChampSrc) override;
  void Vider() override;
  void ValeurRetiree(int32_t AIndiceInterne) override;
  void RetirerPlaces(const std::vector<int32_t>& APlaces) override;

  virtual T LireValeur(TypeIndiceArticle AIndice);
  // Stores the value at the index's position; raises no event.
  virtual void EcrireValeur(TypeIndiceArticle AIndice, const T& AValeur);

  // From AIndiceDepart inclusive (AucunArticle: the first position ascending, the last descending), a
  // linear scan for a value equal to AValeur; the article index found, else AucunArticle and false.
  bool ChercherElement(const T& AValeur, TypeIndiceArticle& AIndiceTrouve, TypeIndiceArticle AIndiceDepart,
                       bool ACroissant);
  // AValeur (first operand) against the value at AIndice.
  TypeResultatComparaison ComparerAvecValeur(const T& AValeur, TypeIndiceArticle AIndice, int32_t AMode,
                                             TCustomParametre* AParam);

  static IPtr<IMetaInfo> DeclarerMetaInfoTypeValeurs() { return M::DeclarerMetaInfo(); }

 protected:
  TValeursChamp<A>& Tableau() const { return *static_cast<TValeursChamp<A>*>(FValeurs); }

 private:
  T LireValeurStockee(TypeIndiceArticle AIndice) const;
  void EcrireValeurStockee(TypeIndiceArticle AIndice, const T& AValeur);
  // The same instantiation, else EInvalidCast.
  static _CHAMP_CLASS_& MemeType(TCustomChamp* AChamp);

  // Texts only: beside each stored text, its order-keeping ASCII image (chaines.h), kept with every write,
  // insertion and removal, so that most comparisons of two stored texts are two integer comparisons.
  struct TImageTexte {
    uint64_t Image = 0;
    uint64_t Suite = 0;
    bool Valide = false;
  };
  static constexpr bool AvecImages = std::is_same_v<T, std::string>;
  static TImageTexte ImageDe(const T& AValeur);
  // The image of the empty value, computed once.
  static const TImageTexte& ImageVide();
  void RecalculerImages();
  std::vector<TImageTexte> FImages;
};

// Declares a field class in its body: class reference, constructor, class meta-information.
#define NV_CHAMP(Classe, Mere)                                                                                        \
  NV_CLASSE(Classe, Mere)                                                                                             \
                                                                                                                      \
 public:                                                                                                              \
  using Mere::Mere;                                                                                                   \
  static ::nv::IPtr<::nv::IMetaInfoClasse> DeclarerMetaInfoClasse() {                                                 \
    return ::nv::DeclarerMetaInfoClasseChamp(ClasseStatique(), &FabriqueChamp<Classe>, &DeclarerMetaInfoTypeValeurs); \
  }                                                                                                                   \
                                                                                                                      \
 private:

// The factory of a field class.
using TFabriqueChamp = TCustomChamp* (*)(const std::string& ANom, TTableDesChamps* ATable,
                                         TGestionnaireIndicesExternes* AGestionnaire, bool ALibererValeurs);
template <class C>
TCustomChamp* FabriqueChamp(const std::string& ANom, TTableDesChamps* ATable,
                            TGestionnaireIndicesExternes* AGestionnaire, bool ALibererValeurs) {
  return Creer<C>(ANom, ATable, AGestionnaire, ALibererValeurs);
}
// Under the registry's lock: the class's entry; when it has no instantiator yet, registers the factory,
// the value type's meta-information on it and, when the value type has no field class yet, the link
// from the value type to this class.
IPtr<IMetaInfoClasse> DeclarerMetaInfoClasseChamp(const TClasse& AClasse, TFabriqueChamp AFabrique,
                                                  IPtr<IMetaInfo> (*AMetaInfoTypeValeurs)());
// The field class registered for a value type's name (case ignored), nil when the name or its link is
// missing.
IPtr<IInstanciateurChamp> InstanciateurChampDuType(const std::string& ANomDuType);

// The arrays of the value types the core has no array class for.
using _ARRAY_ArrayOfInt64 = _ARRAY_Classe<TMethodesInt64, TParametreInt64>;
using _ARRAY_ArrayOfReal = _ARRAY_Classe<TMethodesReal, TParametreReal>;
using _ARRAY_ArrayOfSingle = _ARRAY_Classe<TMethodesSingle, TParametreSingle>;
using _ARRAY_ArrayOfDuree = _ARRAY_Classe<TMethodesDuree, TParametreDuree>;
class TArrayOfInt64 : public _ARRAY_ArrayOfInt64 {
  NV_ARRAY(TArrayOfInt64, _ARRAY_ArrayOfInt64)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};
class TArrayOfReal : public _ARRAY_ArrayOfReal {
  NV_ARRAY(TArrayOfReal, _ARRAY_ArrayOfReal)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};
class TArrayOfSingle : public _ARRAY_ArrayOfSingle {
  NV_ARRAY(TArrayOfSingle, _ARRAY_ArrayOfSingle)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};
class TArrayOfDuree : public _ARRAY_ArrayOfDuree {
  NV_ARRAY(TArrayOfDuree, _ARRAY_ArrayOfDuree)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

#define NV_CHAMP_TYPE(Classe, Methodes, Tableau, Parametre)            \
  using _CHAMP_##Classe = _CHAMP_CLASS_<Methodes, Tableau, Parametre>; \
  extern template class _CHAMP_CLASS_<Methodes, Tableau, Parametre>;   \
  class Classe : public _CHAMP_##Classe {                              \
    NV_CHAMP(Classe, _CHAMP_##Classe)                                  \
  };
NV_CHAMP_TYPE(TChampCardinal, TMethodesCardinal, TArrayOfCardinal, TParametreCardinal)
NV_CHAMP_TYPE(TChampInteger, TMethodesInteger, TArrayOfInteger, TParametreInteger)
NV_CHAMP_TYPE(TChampInt64, TMethodesInt64, TArrayOfInt64, TParametreInt64)
NV_CHAMP_TYPE(TChampBooleen, TMethodesBooleen, TArrayOfBooleen, TParametreBooleen)
NV_CHAMP_TYPE(TChampSingle, TMethodesSingle, TArrayOfSingle, TParametreSingle)
NV_CHAMP_TYPE(TChampReal, TMethodesReal, TArrayOfReal, TParametreReal)
NV_CHAMP_TYPE(TChampString, TMethodesString, TArrayOfString, TParametreString)
NV_CHAMP_TYPE(TChampTDateTime, TMethodesDateTime, TArrayOfDateTime, TParametreDateTime)
NV_CHAMP_TYPE(TChampDuree, TMethodesDuree, TArrayOfDuree, TParametreDuree)
NV_CHAMP_TYPE(TChampObject, TMethodesObject, TArrayOfObject, TParametreObject)
NV_CHAMP_TYPE(TChampInterface, TMethodesInterface, TArrayOfInterface, TParametreInterface)
#undef NV_CHAMP_TYPE

class TIndexReferences;
class TCustomFiltreArticle;
class TListeArticles;

// A field of references to articles of one class (or a descendant). It declares itself to the
// referential as a referencing field of that class, keeps an optional index of its values, through which
// the articles that reference a given article are found, and carries the deletion rule that the deletion
// of a referenced article applies to its articles. With the plain field constructor the field references
// TArticle, without index nor declaration (the meta-information's factory).
using _CHAMP_TChampReference =
    _CHAMP_CLASS_<TMethodesReferenceArticle, TArrayOfReferenceArticle, TParametreReferenceArticle>;
extern template class _CHAMP_CLASS_<TMethodesReferenceArticle, TArrayOfReferenceArticle, TParametreReferenceArticle>;
class TChampReference : public _CHAMP_TChampReference {
  NV_CHAMP(TChampReference, _CHAMP_TChampReference)
 public:
  TChampReference(const std::string& ANom, TTableDesChamps* ATable, TGestionnaireIndicesExternes* AGestionnaire,
                  TypeClasseArticle AClasseReferencee, bool AAvecReferencesVides,
                  TypeRegleSuppressionReference ARegleSuppressionReference, bool AAvecIndexation);
  ~TChampReference() override;

  TypeClasseArticle ClasseReferencee() const { return FClasseReferencee; }
  bool AvecReferencesVides() const { return FAvecReferencesVides; }
  TypeRegleSuppressionReference RegleSuppressionReference() const { return FRegleSuppressionReference; }
  TIndexReferences* IndexReferences() const { return FIndexReferences; }

  bool EstChampReference() const override { return true; }
  // False for a null reference the field does not accept: the article then stays out of the index.
  bool IndexerChamp(TypeIndiceArticle AIndiceArticle) override;
  void DesindexerChamp(TypeIndiceArticle AIndiceArticle, bool APourSuppression) override;
  // Written, then placed in the index without its old place searched.
  void AffecterValeurNouvelArticle(TCustomChamp* AChamp, TypeIndiceArticle AIndiceSrc,
                                   TypeIndiceArticle AIndiceDest) override;
  TypeReferenceArticle GetReference(TypeIndiceArticle AIndice) override { return LireValeur(AIndice); }
  void Vider() override;
  // The source's values, then the reference index rebuilt over them.
  void Assign(TCustomChamp* AChampSrc) override;
  // The reference index always sees the stored value.
  void EcrireValeur(TypeIndiceArticle AIndice, const TypeReferenceArticle& AValeur) override;

  // (AIndiceSrc, ATableSrc), null when either part is missing.
  void AffecterReference(TypeIndiceArticle AIndiceSrc, TTableDesChamps* ATableSrc, TypeIndiceArticle AIndiceDest);
  // A null reference is valid when the field accepts it; under RSR_ValeurParDefaut a reference with a
  // table is valid only when the referenced class has a default article in that table.
  bool ReferenceValide(const TypeReferenceArticle& AReference);
  // Every stored reference to AReference becomes null; true when at least one did.
  bool Dereferencer(const TypeReferenceArticle& AReference);
  // The articles of this field's table that reference AReference and that the filter selects (every one
  // without filter), in ascending order of value position, whether or not the field is indexed. A new
  // list owned by the caller.
  TListeArticles* ChercherReferencants(const TypeReferenceArticle& AReference, TCustomFiltreArticle* AFiltre);

 private:
  TIndexReferences* FIndexReferences = nullptr;  // owned
  TypeClasseArticle FClasseReferencee = nullptr;
  bool FAvecReferencesVides = true;
  TypeRegleSuppressionReference FRegleSuppressionReference = RSR_ValeurParDefaut;
  bool FDeclare = false;
};

}  // namespace nv
