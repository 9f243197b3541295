// The kernel's small values as values of the template containers, each with its method table, typed
// parameter and typed array: class references, access-path items and (base, table) pairs (the article
// reference's trio is in conteneurs_reference.h).
//
// Class references compare by class name (as strings, without case) and travel as classes through the
// formatter. An access-path item (article class, field number, filter) empties to (TArticle, AucunArticle,
// nil), is never null, compares by class name then field number and travels as its class and number. A
// (base, table) pair empties to (nil, nil), is never null, compares by the bases only (as objects, by
// address) and travels as its two objects. Each traces as a paragraph "Donnee" of its type name.
// Threads: as the containers.
#pragma once

#include "core/parametres.h"
#include "core/tableaux_modele.h"
#include "exchange/objectdb/types_noyau.h"

namespace nv {

class TMethodesClass : public TCustomMethodes {
 public:
  using TypeValeur = const TClasse*;
  static void Vider(const TClasse*& AValeur, bool) { AValeur = nullptr; }
  static bool EstValeurNulle(const TClasse* AValeur) { return AValeur == nullptr; }
  static TypeResultatComparaison Comparer(const TClasse* a, const TClasse* b, int32_t AMode, TObject* AParam);
  static std::string Tracer(const TClasse* AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TClasse* AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static const TClasse* Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

// One step of an access path.
struct TypeItemInfoAcces {
  TypeClasseArticle ClasseArticle = &ClasseArticleRacine();
  int32_t NumeroChamp = AucunArticle;
  TObject* FiltreArticle = nullptr;  // not owned
};

class TMethodesItemInfoAcces : public TCustomMethodes {
 public:
  using TypeValeur = TypeItemInfoAcces;
  static void Vider(TypeItemInfoAcces& AValeur, bool) { AValeur = TypeItemInfoAcces{}; }
  static bool EstValeurNulle(const TypeItemInfoAcces&) { return false; }
  static TypeResultatComparaison Comparer(const TypeItemInfoAcces& a, const TypeItemInfoAcces& b, int32_t AMode,
                                          TObject* AParam);
  static std::string Tracer(const TypeItemInfoAcces& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TypeItemInfoAcces& AValeur, IFormatter* AFormateur,
                         TypeClasseFormatSerialisation AFormat);
  static TypeItemInfoAcces Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

// A base and one of its tables (the referential's entries).
struct TypeBaseEtTable {
  TObject* Base = nullptr;           // the base (a TBase), not owned
  TTableDesChamps* Table = nullptr;  // not owned
};

class TMethodesBaseEtTable : public TCustomMethodes {
 public:
  using TypeValeur = TypeBaseEtTable;
  static void Vider(TypeBaseEtTable& AValeur, bool) { AValeur = TypeBaseEtTable{}; }
  static bool EstValeurNulle(const TypeBaseEtTable&) { return false; }
  static TypeResultatComparaison Comparer(const TypeBaseEtTable& a, const TypeBaseEtTable& b, int32_t AMode,
                                          TObject* AParam);
  static std::string Tracer(const TypeBaseEtTable& AValeur, bool AComplet, TCustomTraceur* ATraceur);
  static void Serialiser(const TypeBaseEtTable& AValeur, IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static TypeBaseEtTable Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat);
  static IPtr<IMetaInfo> DeclarerMetaInfo();
};

class TParametreClass : public _PARAM_Classe<const TClasse*, TMethodesClass> {
  NV_PARAMETRE(TParametreClass)
};
class TParametreItemInfoAcces : public _PARAM_Classe<TypeItemInfoAcces, TMethodesItemInfoAcces> {
  NV_PARAMETRE(TParametreItemInfoAcces)
};
class TParametreBaseEtTable : public _PARAM_Classe<TypeBaseEtTable, TMethodesBaseEtTable> {
  NV_PARAMETRE(TParametreBaseEtTable)
};

using _ARRAY_ArrayOfClass = _ARRAY_Classe<TMethodesClass, TParametreClass>;
using _ARRAY_ArrayOfItemInfoAcces = _ARRAY_Classe<TMethodesItemInfoAcces, TParametreItemInfoAcces>;
using _ARRAY_ArrayOfBaseEtTable = _ARRAY_Classe<TMethodesBaseEtTable, TParametreBaseEtTable>;
extern template class _ARRAY_Classe<TMethodesClass, TParametreClass>;
extern template class _ARRAY_Classe<TMethodesItemInfoAcces, TParametreItemInfoAcces>;
extern template class _ARRAY_Classe<TMethodesBaseEtTable, TParametreBaseEtTable>;

class TArrayOfClass : public _ARRAY_ArrayOfClass {
  NV_ARRAY(TArrayOfClass, _ARRAY_ArrayOfClass)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};
class TArrayOfItemInfoAcces : public _ARRAY_ArrayOfItemInfoAcces {
  NV_ARRAY(TArrayOfItemInfoAcces, _ARRAY_ArrayOfItemInfoAcces)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};
class TArrayOfBaseEtTable : public _ARRAY_ArrayOfBaseEtTable {
  NV_ARRAY(TArrayOfBaseEtTable, _ARRAY_ArrayOfBaseEtTable)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace nv
