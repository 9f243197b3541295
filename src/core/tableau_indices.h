// Sorted number arrays: compact arrays of unsigned 32-bit numbers (mostly article numbers) with
// positions counted from 1.
//
// Two forms share one set of algorithms:
//   - `TTableauIndices`, a serialisable object whose storage grows and shrinks by a page of slots
//     (16 by default); it travels in messages as its count followed by its values;
//   - `TypeTableauIndices`, a plain record handled by the free routines below, whose storage grows and
//     shrinks by 5 slots; it lives inside other records and is walked with `TIterateurIndices`.
// Neither keeps a sorted flag: the sorted operations assume an ascending array and keep it ascending,
// the "NonTrie" operations append or search without any order; mixing them is the caller's business.
//
// Invariants: count <= capacity; the storage holds exactly `capacity` slots (none, and a null pointer,
// when the capacity is 0) and the slots above the count hold 0. Values compare unsigned.
// Positional operations given a position outside the array do nothing (removals) or answer 0 (reads),
// so a wrong position never reaches memory outside the storage.
//
// Ownership: a `TTableauIndices` owns its storage. A `TypeTableauIndices` owns nothing by itself: it
// must be set up with `InitTableauIndices` (or one of the routines that give it a storage) and released
// with `LibererTableauIndices`; copying the record by assignment shares the storage, so only one copy
// may be released. `Intersection` answers a new array owned by the caller.
// Threads: an array is used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>

#include "core/listes.h"
#include "core/objet_serialisable.h"

namespace nv {

using TypePtrTableauCardinaux = uint32_t*;

// The record form. Copying it shares the storage.
struct TypeTableauIndices {
  uint32_t NombreMaxElements = 0;
  uint32_t NombreElements = 0;
  TypePtrTableauCardinaux Table = nullptr;  // position p is Table[p - 1]
};

class TTableauIndices;

// The routine of a walk: true stops it.
using TypeMethodeParcoursIndice = std::function<bool(TTableauIndices* ASender, uint32_t AIndice, TObject* AParametre)>;

inline constexpr uint32_t TaillePageTableauIndices = 16;
inline constexpr uint32_t TaillePageTypeTableauIndices = 5;

class TTableauIndices : public TObjetSerialisable {
  NV_OBJET_SERIALISABLE(TTableauIndices, TObjetSerialisable)
 public:
  // An empty array (no storage) growing by ATaillePage slots; a page size of 0 stands for 16.
  explicit TTableauIndices(uint32_t ATaillePage = TaillePageTableauIndices);
  // Page size 16, then a copy of ATableauSrc when one is given.
  explicit TTableauIndices(const TTableauIndices* ATableauSrc);
  ~TTableauIndices() override;

  int32_t NombreElements() const { return static_cast<int32_t>(FNombreElements); }
  int32_t NombreMaxElements() const { return static_cast<int32_t>(FNombreMaxElements); }
  uint32_t TaillePage() const { return FTaillePage; }

  // Frees the storage: count and capacity 0, the page size stays.
  void Vider();

  // The binary search: the position of an equal value, else of the first greater one (count + 1
  // when none).
  uint32_t RangIndice(uint32_t AIndice) const;
  bool TrouverIndice(uint32_t AIndice, uint32_t& APositionTrouvee) const;
  bool TrouverIndice(uint32_t AIndice) const;
  // Linear scan from position 1; the position is left unchanged when the value is absent.
  bool TrouverIndiceNonTrie(uint32_t AIndice, uint32_t& APositionTrouvee) const;

  bool AjouterUnIndice(uint32_t AIndice);
  bool AjouterUnIndiceAvecDoublon(uint32_t AIndice);
  bool AjouterUnIndiceNonTrie(uint32_t AIndice);
  // Puts the value at APosition, filling the gap above the count with zeros; false for position 0.
  bool AjouterEnIemePosition(uint32_t AIndice, uint32_t APosition);
  void SupprimerIemeElement(uint32_t APosition);
  bool SupprimerUnIndice(uint32_t AIndice);
  bool SupprimerUnIndiceNonTrie(uint32_t AIndice);
  // Keeps the first occurrence of each value, in the existing order.
  virtual void SupprimerDoublons();

  // Capacity, count and values of ASrc; the page size is not copied.
  void Assign(const TTableauIndices& ASrc);
  // Sorted merge of ASrc (no value of ASrc equal to one already here is added).
  void Add(const TTableauIndices& ASrc);
  void Sub(const TTableauIndices& ASrc);
  void AddNonTries(const TTableauIndices& ASrc);
  // Adds ASrc position by position (modulo 2^32) when both counts are equal.
  void Sommer(const TTableauIndices& ASrc);

  // Calls ATraitement for positions 1, 2 ... until it answers true; ARetour is the last position
  // visited (0 on an empty array). Answers the routine's last answer.
  bool Parcourir(const TypeMethodeParcoursIndice& ATraitement, TObject* AParametre, uint32_t& ARetour);

  void TrierRapidement();
  void TrierABulle();

  bool EstInclusDans(const TTableauIndices& ASrc) const;
  bool AUnIndiceEnCommun(const TTableauIndices& ASrc) const;
  // A new array (page size of ASrc), owned by the caller, of the values common to both.
  TTableauIndices* Intersection(const TTableauIndices& ASrc) const;

  void AjouterIndices(std::span<const uint32_t> AIndices);
  void AjouterIndices(std::initializer_list<uint32_t> AIndices) {
    AjouterIndices(std::span<const uint32_t>(AIndices.begin(), AIndices.size()));
  }
  TCardinalDynArray Items() const;
  // The value at a position; 0 outside 1..count.
  uint32_t GetIeme(uint32_t APosition) const;

  // Integer count, then the values (WriteCardinal). The inherited part is not written.
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  // The capacity becomes the count rounded up to whole pages. A count that the rest of the stream
  // cannot hold is a read error (or leaves the array empty for a formatter without exceptions).
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

  // Registers a TInstanciateurTableauIndices under IInstanciateur.
  static void DeclarerInstanciateurs(IMetaInfoClasse* AMetaInfoClasse, TFabriqueObjetSerialisable AFabrique);

 private:
  uint32_t FNombreMaxElements = 0;
  uint32_t FNombreElements = 0;
  uint32_t FTaillePage = TaillePageTableauIndices;
  TypePtrTableauCardinaux FTable = nullptr;  // owned, FNombreMaxElements slots
};

// Creates the arrays read from a stream, with page size 16.
class TInstanciateurTableauIndices : public TCustomInstanciateur {
  NV_CLASSE(TInstanciateurTableauIndices, TCustomInstanciateur)
 public:
  TInstanciateurTableauIndices() : TCustomInstanciateur(TTableauIndices::ClasseStatique()) {}
  TObject* Instancier() override;
};

// --- routines of the record form (pages of 5 slots) -------------------------------------------------

// A zeroed record with a zeroed storage of 5 slots, count 0.
void InitTableauIndices(TypeTableauIndices& ATableau);
// Frees the storage; count and capacity 0.
void LibererTableauIndices(TypeTableauIndices& ATableau);
void ReinitTableauIndices(TypeTableauIndices& ATableau);
uint32_t RangIndiceDansTableau(uint32_t AIndice, const TypeTableauIndices& ATableau);
bool TrouverIndiceDansTableau(uint32_t AIndice, const TypeTableauIndices& ATableau, uint32_t& APosition);
bool IndiceEstDansTableau(const TypeTableauIndices& ATableau, uint32_t AIndice);
bool AjouterIndiceDansTableau(uint32_t AIndice, TypeTableauIndices& ATableau);
bool AjouterIndiceAuTableau(TypeTableauIndices& ATableau, uint32_t AIndice);
bool AjouterIndiceAvecDoublonDansTableau(uint32_t AIndice, TypeTableauIndices& ATableau);
bool AjouterIndiceNonTrieDansTableau(uint32_t AIndice, TypeTableauIndices& ATableau);
bool AjouterIndiceEnIemePositionDansTableau(uint32_t AIndice, uint32_t APosition, TypeTableauIndices& ATableau);
void SupprimerIemeIndiceDuTableau(uint32_t APosition, TypeTableauIndices& ATableau);
bool SupprimerIndiceDuTableau(uint32_t AIndice, TypeTableauIndices& ATableau);
// The target takes the source's capacity, count and a copy of its storage. A storage the target held
// before must have been released by the caller.
void CopierTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ACible);
void FusionnerTableauxIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ACible);
void SoustraireTableauIndices(const TypeTableauIndices& ASource, TypeTableauIndices& ACible);
// Keeps in ATableau the values present in the sorted AAutre; true when values remain.
bool IntersecterTableauIndices(TypeTableauIndices& ATableau, const TypeTableauIndices& AAutre);
// -1, 0 or 1: fewer values first, then the first differing value (unsigned).
int32_t ComparerTableauxIndices(const TypeTableauIndices& A, const TypeTableauIndices& B);
TCardinalDynArray TableauIndicesEnTableauCardinal(const TypeTableauIndices& ATableau);
// The values in the order given, capacity (n div 5) * 5 + 5.
TypeTableauIndices CreerTableauIndicesDepuisValeurs(std::span<const uint32_t> AValeurs);
inline TypeTableauIndices CreerTableauIndicesDepuisValeurs(std::initializer_list<uint32_t> AValeurs) {
  return CreerTableauIndicesDepuisValeurs(std::span<const uint32_t>(AValeurs.begin(), AValeurs.size()));
}
// The value at a position; 0 outside 1..count.
uint32_t IemeIndiceDuTableau(const TypeTableauIndices& ATableau, uint32_t APosition);

// Groups of five arrays side by side (one per resource kind), paired position by position.
using TypeCinqTableauxIndices = TypeTableauIndices[5];
void InitCinqTableauxIndices(TypeCinqTableauxIndices& ATableaux);
void ReinitCinqTableauxIndices(TypeCinqTableauxIndices& ATableaux);
void LibererCinqTableauxIndices(TypeCinqTableauxIndices& ATableaux);
void CopierCinqTableauxIndices(const TypeCinqTableauxIndices& ASources, TypeCinqTableauxIndices& ACibles);
void FusionnerCinqTableauxIndices(const TypeCinqTableauxIndices& ASources, TypeCinqTableauxIndices& ACibles);
void SoustraireCinqTableauxIndices(const TypeCinqTableauxIndices& ASources, TypeCinqTableauxIndices& ACibles);
int32_t ComparerCinqTableauxIndices(const TypeCinqTableauxIndices& A, const TypeCinqTableauxIndices& B);
// Two groups of five side by side.
void LibererDixTableauxIndices(TypeTableauIndices (&ATableaux)[10]);

// Walks a record forwards (from position 1) or backwards (from the last position). The count and the
// storage are taken at creation: the record must not change while the iterator walks it.
class TIterateurIndices {
 public:
  explicit TIterateurIndices(const TypeTableauIndices& ATableau) : TIterateurIndices(ATableau, true) {}
  static TIterateurIndices CreateRev(const TypeTableauIndices& ATableau) { return TIterateurIndices(ATableau, false); }

  bool MoveNext();
  uint32_t GetCurrent() const { return FTable[I - 1]; }
  uint32_t Current() const { return GetCurrent(); }
  TIterateurIndices& GetEnumerator() { return *this; }

  // Range-for over the values.
  struct Sentinelle {};
  struct Curseur {
    TIterateurIndices* It;
    bool Valide;
    uint32_t operator*() const { return It->GetCurrent(); }
    Curseur& operator++() {
      Valide = It->MoveNext();
      return *this;
    }
    bool operator!=(Sentinelle) const { return Valide; }
  };
  Curseur begin() { return Curseur{this, MoveNext()}; }
  Sentinelle end() { return {}; }

 private:
  TIterateurIndices(const TypeTableauIndices& ATableau, bool AForward);

  bool FForward;
  uint32_t I;
  uint32_t FNbElts;
  const uint32_t* FTable;  // not owned
};

inline TIterateurIndices IterateurTableauIndices(const TypeTableauIndices& ATableau) {
  return TIterateurIndices(ATableau);
}

}  // namespace nv
