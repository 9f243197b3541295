// Block allocators: fixed-size elements handed out from large heap blocks, with a free list.
//
// `TAllocateurParBloc` hands out elements of one size. Blocks grow by half each time (3, 5, 8, 13, 20
// ... elements for a first block of 3) up to about 2 MiB (never fewer than 64 elements), then keep
// that count, so that a large table leaves little of its last block unused; a run of elements
// announced by `Prevoir` (a load) takes one block of its own. Every block comes zeroed from calloc
// (unless its elements are written whole before they are read: `SetBlocsSansMiseAZero`) and its pages
// are made present at once (core/zones_memoire.h). A freed element goes on
// a free list linked through its first word: the last freed element is the first reused. No heap call
// is made per element, and every element goes away at once when the blocks are freed
// (`LibererBlocs`, and the destructor).
//
// `TAllocateurRawObjects` builds objects of one class in such elements. When the objects need their
// destructor (the creator asks for it, or the class has fields that own memory or references) each
// element carries an owner word, placed after the instance: it holds the allocator while the object
// lives and null once it went back, so that `DetruireTousLesObjets` finds the living objects and a
// second give-back of the same object is harmless. Without the destructor the objects are simply
// forgotten when the blocks go.
// A class whose building zeroes the whole instance (`TypeClasseObjets::ConstructionAZero`) and whose
// elements hold nothing else has its blocks and elements left unzeroed.
//
// Layout and alignment: every block is one malloc'd area: a `TypeBlocMemoire` header, then its elements.
// Element sizes are rounded up to `AlignementElements`, so every element (and the room that
// `AgrandirElement` appends) is aligned for any fundamental type. The owner word is pointer-sized.
//
// Ownership and threads: an allocator owns its blocks; elements must not outlive it. No lock: an
// allocator belongs to one owner (a table) and is used by one thread at a time. Out-of-memory raises
// std::bad_alloc.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>

#include "core/objet.h"

namespace nv {

// Alignment of every element (and of the element sizes).
inline constexpr int32_t AlignementElements = static_cast<int32_t>(alignof(std::max_align_t));

// Header of one block; its elements follow it (at `Adresse`).
struct TypeBlocMemoire {
  void* Adresse;                   // first element
  int32_t NbElems;                 // elements of the block that may have been handed out
  int32_t TailleElement;           // element size when the block was made (see AgrandirElement)
  TypeBlocMemoire* BlocPrecedent;  // the block made before this one, null for the first
};

class TAllocateurParBloc : public TObject {
  NV_CLASSE(TAllocateurParBloc, TObject)
 public:
  // ATailleElement: bytes of one element (at least one pointer); ANbElemsPremierBloc: element count of
  // the first block (at least 1).
  TAllocateurParBloc(int32_t ATailleElement, int32_t ANbElemsPremierBloc);
  ~TAllocateurParBloc() override;

  // A new element (its content is whatever was there: not zeroed).
  void* Allouer();
  // At most ANombre (>= 1) never-used elements in a row, handed out as that many Allouer would: the
  // first one's address, their count in ANombre (their size apart: TailleElement()). Taken from the
  // current block, or a new one when it is used up; null when freed elements wait for reuse (they go
  // first, one by one) and nothing is handed out then.
  char* AllouerSuite(int32_t& ANombre);
  // The next ANombre elements are to come in a row (a load): when the current block cannot give them,
  // the next block holds exactly what it lacks (at most the largest block), instead of the blocks of
  // the usual growth; the growth takes up after it where it stood. A hint: nothing is allocated here.
  void Prevoir(int32_t ANombre);
  // Gives an element back (nothing for null; nothing for an element already given back when the
  // elements carry an owner word).
  void Liberer(void* AElement);
  // Appends ATaille bytes (rounded up to the alignment) to every element handed out from now on;
  // answers the former element size, i.e. the offset of the new room inside an element. Elements
  // already handed out keep their size; freed elements of the former size are no longer reused.
  int32_t AgrandirElement(int32_t ATaille);
  // Frees every block at once; every element handed out is gone. The next block has the first count.
  void LibererBlocs();
  // Every element handed out is gone, as with LibererBlocs, but the most recent block stays, whole, for
  // the next elements when it holds at most ANbElemsMax of the current size (the growth then goes on
  // after it); the other blocks are freed.
  void Recommencer(int32_t ANbElemsMax) noexcept;

  int32_t NbElemsAlloues() const { return FNbElemsAlloues; }
  int32_t TailleElement() const { return FTailleBloc; }
  int32_t NbElementsProchaineAlloc() const { return FNbElementsProchaineAlloc; }
  // The most recent block (null when none); blocks chain through BlocPrecedent.
  const TypeBlocMemoire* DernierBloc() const { return FDernierBloc; }
  int32_t NombreBlocs() const;
  bool AvecProprietaire() const { return FOffsetOwner > 0; }
  // Whether the blocks made from now on are left unzeroed (SetBlocsSansMiseAZero).
  bool BlocsSansMiseAZero() const { return FBlocsSansMiseAZero; }
  // The owner word of an element: the allocator while it is handed out, null once given back.
  // Only for allocators whose elements carry one.
  TAllocateurParBloc* Proprietaire(const void* AElement) const;

 protected:
  // Makes the elements carry an owner word at AOffset, a multiple of the pointer size: the element
  // grows to hold it. Only before the first allocation.
  void DefinirOffsetOwner(int32_t AOffset);
  // Sets the owner word of an element handed out (after its content was overwritten).
  void MarquerProprietaire(void* AElement);
  // The blocks made from now on need not come zeroed (every element is written whole before it is
  // read); they do by default. Reset by AgrandirElement.
  void SetBlocsSansMiseAZero(bool AValeur) { FBlocsSansMiseAZero = AValeur; }
  // Calls AVisiteur on every element that may have been handed out: each element of every block,
  // only the used part of the current one.
  template <class F>
  void PourChaqueElement(F AVisiteur) const;

 private:
  void NouveauBloc();

  TypeBlocMemoire* FDernierBloc = nullptr;
  int32_t FNbElemsAlloues = 0;
  int32_t FTailleBloc;       // size of one element
  int32_t FOffsetOwner = 0;  // 0: no owner word
  int32_t FNbElementsProchaineAlloc;
  int32_t FNbElementsPrevus = 0;  // the count of the next block set by Prevoir (0: the growth's)
  int32_t FNbElemsAvantNouvelleAlloc = 0;
  void* FAddrRecyclage = nullptr;     // head of the free list
  char* FAddrElementLibre = nullptr;  // next never-used element of the current block
  int32_t FNbElemsPremierBloc;
  bool FBlocsSansMiseAZero = false;
};

template <class F>
void TAllocateurParBloc::PourChaqueElement(F AVisiteur) const {
  for (const TypeBlocMemoire* b = FDernierBloc; b; b = b->BlocPrecedent) {
    int32_t n = b->NbElems;
    if (b == FDernierBloc) n -= FNbElemsAvantNouvelleAlloc;
    char* e = static_cast<char*>(b->Adresse);
    for (int32_t i = 0; i < n; ++i, e += b->TailleElement) AVisiteur(static_cast<void*>(e));
  }
}

// A class whose objects an allocator builds: size, whether destroying an object matters, where its
// TObject part lies inside an instance, and the routines that build an object in an element and find
// the object living in one.
struct TypeClasseObjets {
  const TClasse* Classe = nullptr;
  int32_t TailleInstance = 0;
  bool ChampsGeres = true;
  int32_t DecalageObjet = 0;  // offset of the TObject part from the start of the instance
  TObject* (*Construire)(void* AElement) = nullptr;
  TObject* (*Objet)(void* AElement) = nullptr;
  // Whether Construire zeroes the whole instance itself (an object value-initialised whose class
  // declares no default constructor of its own is zero-initialised first): its element then needs no
  // zeroing beforehand when it holds nothing else.
  bool ConstructionAZero = false;
};

// A class declares that its destruction (and that of its ancestors) releases nothing, so that its
// objects may be forgotten with their blocks, by specialising this for itself (exactly; a subclass
// that owns strings or references must not inherit the declaration):
//   template <> inline constexpr bool ObjetSansChampsGeres<TMonObjet> = true;
template <class T>
inline constexpr bool ObjetSansChampsGeres = false;

template <class T>
TypeClasseObjets ClasseObjets() {
  static_assert(std::is_base_of_v<TObject, T>, "allocated objects derive from TObject");
  static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned objects are not supported");
  TypeClasseObjets c;
  c.Classe = &T::ClasseStatique();
  c.TailleInstance = static_cast<int32_t>(sizeof(T));
  c.ChampsGeres = !ObjetSansChampsGeres<T>;
  // The conversion to a (non-virtual) base only adjusts the address: no object needs to exist.
  alignas(T) static unsigned char modele[sizeof(T)];
  T* instance = reinterpret_cast<T*>(modele);
  c.DecalageObjet = static_cast<int32_t>(reinterpret_cast<unsigned char*>(static_cast<TObject*>(instance)) - modele);
  c.Construire = [](void* e) -> TObject* { return ::new (e) T(); };
  c.Objet = [](void* e) -> TObject* { return std::launder(static_cast<T*>(e)); };
  return c;
}

class TAllocateurRawObjects : public TAllocateurParBloc {
  NV_CLASSE(TAllocateurRawObjects, TAllocateurParBloc)
 public:
  // ADestructeurNecessaire forces the objects to be destroyed one by one; it is also on when the
  // class has fields that own something.
  TAllocateurRawObjects(const TypeClasseObjets& AClasse, bool ADestructeurNecessaire, int32_t ANbElemsPremierBloc);
  ~TAllocateurRawObjects() override;

  // A new instance of the class, built in a zeroed element (with the room added by AgrandirElement).
  TObject* AllouerObjet();
  // At most ANombre (>= 1) new instances as AllouerObjet makes them, in AObjets; answers how many (at
  // least one). A run of never-used elements is zeroed at once.
  int32_t AllouerObjets(int32_t ANombre, TObject** AObjets);
  // Destroys an object of this allocator (when the objects need their destructor: BeforeDestruction,
  // then the destructor) and gives its element back. Nothing for null or an object already destroyed
  // (when the elements carry an owner word).
  void DetruireObjet(TObject* AObjet);
  // Destroys and gives back every living object (only when the objects need their destructor).
  void DetruireTousLesObjets();
  // Destroys every object when needed, then frees every block.
  void Clear();

  const TClasse& Classe() const { return *FClass.Classe; }
  bool DestructeurNecessaire() const { return FDestructeurNecessaire; }

 private:
  // Whether building an object writes its whole element (ConstructionAZero, no byte of the element
  // beyond the instance): the element is not zeroed before.
  bool ConstructionCouvreElement() const {
    return FClass.ConstructionAZero && TailleElement() == FClass.TailleInstance;
  }

  TypeClasseObjets FClass;
  bool FDestructeurNecessaire;
};

// Allocator of the article objects of a table.
class TAllocateurArticlesXi : public TAllocateurRawObjects {
  NV_CLASSE(TAllocateurArticlesXi, TAllocateurRawObjects)
 public:
  using TAllocateurRawObjects::TAllocateurRawObjects;
};

// Allocator of the backup copies of articles, kept while a transaction level is open.
class TAllocateurBackups : public TAllocateurRawObjects {
  NV_CLASSE(TAllocateurBackups, TAllocateurRawObjects)
 public:
  using TAllocateurRawObjects::TAllocateurRawObjects;
};

// Allocator of temporary content records (search masks and the like).
class TAllocateurBufferTmp : public TAllocateurParBloc {
  NV_CLASSE(TAllocateurBufferTmp, TAllocateurParBloc)
 public:
  using TAllocateurParBloc::TAllocateurParBloc;

  // A buffer of TailleElement() bytes, zero-filled when asked.
  void* AllouerBuffer(bool AMettreAZero);
  void LibererBuffer(void* ABuffer) { Liberer(ABuffer); }
};

}  // namespace nv
