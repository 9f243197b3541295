// The published typed arrays: one instance of `_ARRAY_Classe` per element type, each under the class
// name that travels on the wire and keys the class registry.
//
//   TArrayOfObject     object references (owned only when LibererElements is true)
//   TArrayOfString     texts, compared ignoring case in the French collation
//   TArrayOfCardinal   unsigned 32-bit numbers, with Items, SetItems, AjouterElements, MemesValeursQue
//   TArrayOfNumero     article numbers: a TArrayOfCardinal with its own constructor
//   TArrayOfInteger    signed 32-bit numbers
//   TArrayOfDateTime   date-times, equal within a relative tolerance of 1E-12
//   TArrayOfInterface  counted interface references, ordered by address
//   TArrayOfBooleen    Booleans, false before true
//
// Every class is declared at start-up (tableaux_instances.cpp), so a reader can recreate it from its
// name. Ownership, lifetime and threads: see tableaux.h.
#pragma once

#include <cstdint>
#include <span>

#include "core/listes.h"
#include "core/tableaux_modele.h"

namespace nv {

using _ARRAY_ArrayOfObject = _ARRAY_Classe<TMethodesObject, TParametreObject>;
using _ARRAY_ArrayOfString = _ARRAY_Classe<TMethodesString, TParametreString>;
using _ARRAY_ArrayOfCardinal = _ARRAY_Classe<TMethodesCardinal, TParametreCardinal>;
using _ARRAY_ArrayOfInteger = _ARRAY_Classe<TMethodesInteger, TParametreInteger>;
using _ARRAY_ArrayOfDateTime = _ARRAY_Classe<TMethodesDateTime, TParametreDateTime>;
using _ARRAY_ArrayOfInterface = _ARRAY_Classe<TMethodesInterface, TParametreInterface>;
using _ARRAY_ArrayOfBooleen = _ARRAY_Classe<TMethodesBooleen, TParametreBooleen>;

class TArrayOfObject : public _ARRAY_ArrayOfObject {
  NV_ARRAY(TArrayOfObject, _ARRAY_ArrayOfObject)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

class TArrayOfString : public _ARRAY_ArrayOfString {
  NV_ARRAY(TArrayOfString, _ARRAY_ArrayOfString)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

class TArrayOfCardinal : public _ARRAY_ArrayOfCardinal {
  NV_ARRAY(TArrayOfCardinal, _ARRAY_ArrayOfCardinal)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;

  // A copy of the used elements.
  TCardinalDynArray GetItems() const;
  TCardinalDynArray Items() const { return GetItems(); }
  // The content becomes exactly AItems (count and capacity = its length, same order); the array is
  // marked not sorted; neither ToujoursTrie nor the duplicates rule applies.
  void SetItems(std::span<const uint32_t> AItems);
  // AjouterElement of each value in order.
  void AjouterElements(std::span<const uint32_t> ATableau);
  // Same count and, position by position, the same values.
  bool MemesValeursQue(const TArrayOfCardinal& ATableau) const;
};

// An array of article numbers.
class TArrayOfNumero : public TArrayOfCardinal {
  NV_ARRAY(TArrayOfNumero, TArrayOfCardinal)
 public:
  using TArrayOfCardinal::TArrayOfCardinal;
  // Capacity 0, step 100, then DoublonsAutorises := AAvecDoublons, then ToujoursTrie := AToujoursTrie
  // (so an array that is not always sorted allows duplicates whatever AAvecDoublons says).
  TArrayOfNumero(bool AAvecDoublons, bool AToujoursTrie);
};

class TArrayOfInteger : public _ARRAY_ArrayOfInteger {
  NV_ARRAY(TArrayOfInteger, _ARRAY_ArrayOfInteger)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

class TArrayOfDateTime : public _ARRAY_ArrayOfDateTime {
  NV_ARRAY(TArrayOfDateTime, _ARRAY_ArrayOfDateTime)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

class TArrayOfInterface : public _ARRAY_ArrayOfInterface {
  NV_ARRAY(TArrayOfInterface, _ARRAY_ArrayOfInterface)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

class TArrayOfBooleen : public _ARRAY_ArrayOfBooleen {
  NV_ARRAY(TArrayOfBooleen, _ARRAY_ArrayOfBooleen)
 public:
  using _ARRAY_Classe::_ARRAY_Classe;
};

}  // namespace nv
