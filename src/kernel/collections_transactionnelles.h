// Transactional collections: arrays of small values that journal their changes while a transaction
// level is open, so that a level can be rolled back exactly or committed into its parent.
//
// `TCollection_Transactionnelle<T>` holds values of a trivially copyable type of at most 8 bytes
// (32-bit numbers, or pointers to the article objects of a table). Every insertion, deletion,
// replacement and move records its undo operation in the journal (journal_rollback.h) while a level is
// open; a `Clear` inside a level keeps the former array itself in the journal and the level records
// nothing more. `TListe_Transactionnelle<T>` is an ordered list; `TEnsemble_Transactionnel` a set of
// Cardinal values kept in ascending order without duplicates, searched by bisection.
//
// Invariants: 0 <= Count <= Capacity (the places from the first value to the end of the array, which may
// keep free places before its first value after deletions near the start); the array is null exactly
// when Capacity is 0. A level opened is only counted until the collection changes inside it: the first
// change opens every counted level on the journal at once, before it records anything, so that the
// counted levels are always the innermost ones, and a level closed while only counted costs nothing (a
// table opens a level on its arrays and on each of its indexes at every commit that writes to it, and
// most of them do not change). What a level commits or rolls back is the same either way. A journal is
// in use exactly while at least one level is open on it (once the last closes, the collection keeps it
// emptied, with its last block when small, for the next level to open). Levels are closed in the reverse
// order of their opening, each by one Commit or one Rollback. A position outside the collection raises
// EListError ("Argument hors limites"); closing a level when none is open raises EListError too.
//
// Ownership and threads: the collection owns its array (malloc'd, as the journal keeps and frees
// saved arrays) and its journal; it does not own what its values may point to. No lock.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/garde_echec.h"
#include "kernel/journal_rollback.h"

namespace nv {

inline constexpr const char* MsgAucunNiveauTransaction = "Aucun niveau de transaction ouvert";
inline constexpr const char* MsgListeNonTriee = "Liste non triée en argument de TEnsemble_Transactionnel.AssignSorted";

// The untyped array management shared by every collection (malloc'd arrays).
namespace collections_detail {
// Reallocates AAncien to ATaille bytes (frees it and answers null for 0); raises std::bad_alloc.
void* Reallouer(void* AAncien, size_t ATaille);
void LibererTableau(void* ATableau);
[[noreturn]] void HorsLimites();
[[noreturn]] void AucunNiveau();
}  // namespace collections_detail

template <class T>
class TCollection_Transactionnelle : private TCibleRollback {
  static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= sizeof(uint64_t),
                "values are copied bytewise and journalled in 64 bits");

 public:
  TCollection_Transactionnelle() = default;
  TCollection_Transactionnelle(const TCollection_Transactionnelle&) = delete;
  TCollection_Transactionnelle& operator=(const TCollection_Transactionnelle&) = delete;
  virtual ~TCollection_Transactionnelle() {
    collections_detail::LibererTableau(Allocation());
    delete FJournal;
    delete FJournalLibre;
  }

  int32_t Count() const { return FCount; }
  int32_t Capacity() const { return FCapacity; }
  T Item(int32_t APosition) const {
    Verifier(APosition, FCount);
    return FItems[APosition];
  }
  T operator[](int32_t APosition) const { return Item(APosition); }
  std::span<const T> Valeurs() const { return {FItems, static_cast<size_t>(FCount)}; }
  // A copy of the values.
  std::vector<T> Items() const { return {FItems, FItems + FCount}; }

  void Inserer(int32_t APosition, T AValeur) {
    Verifier(APosition, FCount + 1);
    if (FCount == FCapacity) Reserver(FCapacity == 0 ? 20 : FCapacity + FCapacity / 2 + 1);
    Journaliser(TypeGenreRollback::opDel, APosition, Info(AValeur));
    InsererSansJournal(APosition, AValeur);
  }
  T Delete(int32_t APosition) {
    Verifier(APosition, FCount);
    const T valeur = FItems[APosition];
    Journaliser(TypeGenreRollback::opInsert, APosition, Info(valeur));
    SupprimerSansJournal(APosition);
    return valeur;
  }
  // Answers the old value.
  T Remplacer(int32_t APosition, T AValeur) {
    Verifier(APosition, FCount);
    const T ancienne = FItems[APosition];
    Journaliser(TypeGenreRollback::opSet, APosition, Info(ancienne));
    FItems[APosition] = AValeur;
    return ancienne;
  }
  // Moves the value at ADe so that it ends at AVers.
  void Deplacer(int32_t ADe, int32_t AVers) {
    Verifier(ADe, FCount);
    Verifier(AVers, FCount);
    if (ADe == AVers) return;
    Journaliser(TypeGenreRollback::opMove, AVers, static_cast<uint64_t>(ADe));
    DeplacerSansJournal(ADe, AVers);
  }
  // Same count and same values in order.
  bool IsEqual(std::span<const T> AValeurs) const {
    return AValeurs.size() == static_cast<size_t>(FCount) && std::equal(AValeurs.begin(), AValeurs.end(), FItems);
  }
  // Inside a level: the array goes to the journal (or is freed when the level saved one already) and
  // the collection is left without array. Outside: the count goes to 0, the array stays.
  void Clear() {
    OuvrirNiveauxComptes();
    if (!FJournal) {
      FCount = 0;
      Recaler();
      return;
    }
    Recaler();
    if (!FJournal->SauvegarderTableau(FCount, FItems)) collections_detail::LibererTableau(FItems);
    FItems = nullptr;
    FCount = 0;
    FCapacity = 0;
  }
  // Room for ANombre more values, made at once (the values, the count and the journal unchanged): a
  // run of insertions then moves nothing. Without effect for ANombre <= 0 or when the room is there.
  void PrevoirAjouts(int32_t ANombre) {
    const int64_t voulu = int64_t{FCount} + ANombre;
    if (ANombre > 0 && voulu > FCapacity) Reserver(static_cast<int32_t>(std::min<int64_t>(voulu, INT32_MAX)));
  }
  // The values added at the end in order, as that many insertions at the end would (each journalled
  // inside a level), the room made once with the usual growth. AValeurs must not lie in this collection.
  void AjouterALaFin(std::span<const T> AValeurs) {
    const auto n = static_cast<int64_t>(AValeurs.size());
    if (n == 0) return;
    if (int64_t{FCount} + n > INT32_MAX) collections_detail::HorsLimites();
    OuvrirNiveauxComptes();
    const auto voulu = static_cast<int32_t>(FCount + n);
    if (voulu > FCapacity)
      Reserver(static_cast<int32_t>(std::clamp<int64_t>(int64_t{FCapacity} + FCapacity / 2 + 1, voulu, INT32_MAX)));
    if (!FJournal) {
      std::memcpy(FItems + FCount, AValeurs.data(), sizeof(T) * AValeurs.size());
      FCount = voulu;
      return;
    }
    // Each value is added once its undo is journalled: a journal that fails leaves the values before.
    for (const T valeur : AValeurs) {
      Journaliser(TypeGenreRollback::opDel, FCount, Info(valeur));
      FItems[FCount++] = valeur;
    }
  }
  // Each AValeurs[i] inserted before the value now at APositions[i] (Count: at the end), the
  // positions non-decreasing and values of one position kept in their order: the list that inserting
  // them one by one at their final places makes. Outside a level the values already there move once,
  // each at most by the number of values inserted before it; inside a level each insertion is made and
  // journalled in turn. AValeurs must not lie in this collection.
  void InsererEnOrdre(std::span<const int32_t> APositions, std::span<const T> AValeurs) {
    const auto n = static_cast<int64_t>(AValeurs.size());
    if (n == 0) return;
    if (APositions.size() != AValeurs.size() || int64_t{FCount} + n > INT32_MAX) collections_detail::HorsLimites();
    for (size_t i = 0; i < APositions.size(); ++i)
      if (APositions[i] < (i ? APositions[i - 1] : 0) || APositions[i] > FCount) collections_detail::HorsLimites();
    OuvrirNiveauxComptes();
    if (FJournal) {
      for (size_t i = 0; i < AValeurs.size(); ++i) Inserer(APositions[i] + static_cast<int32_t>(i), AValeurs[i]);
      return;
    }
    const auto voulu = static_cast<int32_t>(FCount + n);
    if (voulu > FCapacity)
      Reserver(static_cast<int32_t>(std::clamp<int64_t>(int64_t{FCapacity} + FCapacity / 2 + 1, voulu, INT32_MAX)));
    // From the end: each stretch of old values moves up by the count of new values before it.
    int32_t fin = FCount;
    for (auto i = static_cast<int32_t>(n) - 1; i >= 0; --i) {
      const int32_t position = APositions[static_cast<size_t>(i)];
      if (fin > position) std::memmove(FItems + position + i + 1, FItems + position, sizeof(T) * (fin - position));
      FItems[position + i] = AValeurs[static_cast<size_t>(i)];
      fin = position;
    }
    FCount = voulu;
  }
  // Capacity := ALongueur; values beyond it are deleted (journalled).
  void Grow(int32_t ALongueur) {
    if (ALongueur < 0) collections_detail::HorsLimites();
    while (FCount > ALongueur) Delete(FCount - 1);
    Reserver(ALongueur);
  }

  // A level opens: counted only, until the collection changes in it.
  void InitTrans() {
    if (FNiveauxComptes == INT32_MAX) collections_detail::HorsLimites();
    ++FNiveauxComptes;
  }
  void Commit() {
    if (FNiveauxComptes > 0) {
      --FNiveauxComptes;
      return;
    }
    if (!FJournal) collections_detail::AucunNiveau();
    if (!FJournal->ValiderNiveau()) LibererJournal();
  }
  void Rollback() {
    // Nothing changed in the level: nothing to undo.
    if (FNiveauxComptes > 0) {
      --FNiveauxComptes;
      return;
    }
    if (!FJournal) collections_detail::AucunNiveau();
    // Detached during the replay, so that the undo operations journal nothing.
    TJournalRollback* journal = std::exchange(FJournal, nullptr);
    bool reste;
    {
      auto destruction = EnCasDEchec([&] { delete journal; });
      reste = journal->AnnulerNiveau(*this);
    }
    FJournal = journal;
    if (!reste) LibererJournal();
  }
  bool EnTransaction() const { return FJournal != nullptr || FNiveauxComptes > 0; }
  int32_t NiveauTransaction() const { return (FJournal ? FJournal->NbTrans() : 0) + FNiveauxComptes; }
  // The journal of the levels opened on it: null outside any level and while every open level is only
  // counted (nothing changed in it yet).
  const TJournalRollback* Journal() const { return FJournal; }

  static std::vector<uint32_t> TableauCardinauxDepuisValeurs(
      std::span<const T> AValeurs) requires std::is_integral_v<T> {
    return {AValeurs.begin(), AValeurs.end()};
  }

 protected:
  // Room for ACount values written directly, without journalling each: only right after a Clear
  // (which, inside a level, leaves the level holding a restore, so no later change of the level needs
  // an undo). The array grows to count + 20 when it must. The caller sets the count once written.
  T* PreparerApresClear(int32_t ACount) {
    if (ACount > FCapacity) Reserver(ACount + 20);
    return FItems;
  }
  void DefinirCount(int32_t ACount) { FCount = ACount; }
  // A copy when AValeurs lies in this collection's own array (which a Clear may free).
  std::vector<T> CopieSiInterne(std::span<const T> AValeurs) const {
    const bool interne = FItems && AValeurs.data() >= FItems && AValeurs.data() < FItems + FCapacity;
    return interne ? std::vector<T>(AValeurs.begin(), AValeurs.end()) : std::vector<T>();
  }

 private:
  static uint64_t Info(T AValeur) {
    uint64_t r = 0;
    std::memcpy(&r, &AValeur, sizeof(T));
    return r;
  }
  static T Valeur(uint64_t AInfo) {
    T v;
    std::memcpy(&v, &AInfo, sizeof(T));
    return v;
  }
  static void Verifier(int32_t APosition, int32_t ALimite) {
    if (APosition < 0 || APosition >= ALimite) collections_detail::HorsLimites();
  }

  void Journaliser(TypeGenreRollback AGenre, int32_t APosition, uint64_t AInfo2) {
    OuvrirNiveauxComptes();
    if (FJournal) FJournal->AjouterOp(AGenre, static_cast<uint64_t>(APosition), AInfo2);
  }
  // The counted levels opened on the journal (made, or taken from the one kept, when there is none)
  // before the change that needs them: each leaves the count once open, so that a failure leaves the
  // levels in order.
  void OuvrirNiveauxComptes() {
    if (FNiveauxComptes > 0) [[unlikely]]
      OuvrirNiveauxComptesHorsLigne();
  }
  [[gnu::noinline]] void OuvrirNiveauxComptesHorsLigne() {
    if (!FJournal) FJournal = FJournalLibre ? std::exchange(FJournalLibre, nullptr) : new TJournalRollback();
    for (; FNiveauxComptes > 0; --FNiveauxComptes) FJournal->OuvrirNiveau();
  }
  // The allocated block: the values start FDebut places into it.
  T* Allocation() const { return FItems ? FItems - FDebut : nullptr; }
  // The values moved back to the start of their block, the room before them given back to the capacity.
  void Recaler() {
    if (FDebut == 0) return;
    T* debut = FItems - FDebut;
    if (FCount > 0) std::memmove(debut, FItems, sizeof(T) * static_cast<size_t>(FCount));
    FItems = debut;
    FCapacity += FDebut;
    FDebut = 0;
  }
  void Reserver(int32_t ACapacite) {
    Recaler();
    FItems = static_cast<T*>(collections_detail::Reallouer(FItems, sizeof(T) * static_cast<size_t>(ACapacite)));
    FCapacity = ACapacite;
    if (FCount > ACapacite) FCount = ACapacite;
  }
  void InsererSansJournal(int32_t APosition, T AValeur) {
    if (FCount == FCapacity) Reserver(FCapacity == 0 ? 20 : FCapacity + FCapacity / 2 + 1);
    if (APosition < FCount) std::memmove(FItems + APosition + 1, FItems + APosition, sizeof(T) * (FCount - APosition));
    FItems[APosition] = AValeur;
    ++FCount;
  }
  // The shorter side moves: a value of the first half is removed by moving the values before it up one
  // place, the room left at the start kept before the values (so that removing values in ascending
  // order, as a run of deletions of a table does in its sorted indexes, moves nearly nothing).
  void SupprimerSansJournal(int32_t APosition) {
    if (APosition < FCount / 2) {
      std::memmove(FItems + 1, FItems, sizeof(T) * static_cast<size_t>(APosition));
      ++FItems;
      ++FDebut;
      --FCapacity;
    } else {
      std::memmove(FItems + APosition, FItems + APosition + 1, sizeof(T) * (FCount - APosition - 1));
    }
    --FCount;
  }
  void DeplacerSansJournal(int32_t ADe, int32_t AVers) {
    const T valeur = FItems[ADe];
    if (ADe < AVers)
      std::memmove(FItems + ADe, FItems + ADe + 1, sizeof(T) * (AVers - ADe));
    else
      std::memmove(FItems + AVers + 1, FItems + AVers, sizeof(T) * (ADe - AVers));
    FItems[AVers] = valeur;
  }
  // The journal of the last level closed, emptied and kept for the next level.
  void LibererJournal() {
    FJournal->Vider();
    delete FJournalLibre;
    FJournalLibre = std::exchange(FJournal, nullptr);
  }

  // The undo of one journal operation (the journal is detached meanwhile).
  void AnnulerOp(const TypeOpRollback& AOp) override {
    const auto position = static_cast<int32_t>(AOp.Info1);
    switch (AOp.Genre) {
      case TypeGenreRollback::opInsert: InsererSansJournal(position, Valeur(AOp.Info2)); break;
      case TypeGenreRollback::opDel: SupprimerSansJournal(position); break;
      case TypeGenreRollback::opMove: DeplacerSansJournal(position, static_cast<int32_t>(AOp.Info2)); break;
      case TypeGenreRollback::opRestore:
        collections_detail::LibererTableau(Allocation());
        FDebut = 0;
        FItems = reinterpret_cast<T*>(static_cast<uintptr_t>(AOp.Info2));
        FCount = FCapacity = position;
        if (FCapacity == 0) {
          collections_detail::LibererTableau(FItems);
          FItems = nullptr;
        }
        break;
      case TypeGenreRollback::opSet: FItems[position] = Valeur(AOp.Info2); break;
      case TypeGenreRollback::opNewTrans: break;
    }
  }

  int32_t FCount = 0;
  int32_t FCapacity = 0;  // the places from FItems to the end of the block
  int32_t FDebut = 0;     // the free places of the block before FItems
  T* FItems = nullptr;
  TJournalRollback* FJournal = nullptr;
  TJournalRollback* FJournalLibre = nullptr;  // emptied, kept between levels (see the invariants)
  int32_t FNiveauxComptes = 0;                // the innermost levels, not opened on the journal yet
};

// An ordered list.
template <class T>
class TListe_Transactionnelle : public TCollection_Transactionnelle<T> {
  using Base = TCollection_Transactionnelle<T>;

 public:
  // Answers the position of the new value.
  int32_t Append(T AValeur) {
    Base::Inserer(Base::Count(), AValeur);
    return Base::Count() - 1;
  }
  void Insert(int32_t APosition, T AValeur) { Base::Inserer(APosition, AValeur); }
  void MovePos(int32_t ADe, int32_t AVers) { Base::Deplacer(ADe, AVers); }
  // Clear, then the values.
  void Assign(std::span<const T> AValeurs) {
    const std::vector<T> copie = Base::CopieSiInterne(AValeurs);
    if (!copie.empty()) AValeurs = copie;
    Base::Clear();
    const auto n = static_cast<int32_t>(AValeurs.size());
    if (n) std::memcpy(Base::PreparerApresClear(n), AValeurs.data(), sizeof(T) * AValeurs.size());
    Base::DefinirCount(n);
  }
  // Clear, then ACount values that ARemplir (T* destination) writes in place (no intermediate copy).
  template <class F>
  void AssignerPar(int32_t ACount, F ARemplir) {
    if (ACount < 0) collections_detail::HorsLimites();
    Base::Clear();
    if (ACount) ARemplir(Base::PreparerApresClear(ACount));
    Base::DefinirCount(ACount);
  }
};

// A set of Cardinal values in ascending order without duplicates.
class TEnsemble_Transactionnel : public TCollection_Transactionnelle<uint32_t> {
 public:
  // True when added (false when present already: nothing is recorded).
  bool Add(uint32_t AValeur);
  bool Contains(uint32_t AValeur) const;
  // The position of the value; when absent, -(insertion position) - 1 (negative).
  int32_t Find(uint32_t AValeur) const;
  // True when removed.
  bool Remove(uint32_t AValeur);
  // Clear, then the values with duplicates skipped. A value smaller than its predecessor raises
  // ERangeError (MsgListeNonTriee) and leaves the set empty.
  void AssignSorted(std::span<const uint32_t> AValeurs);
  // Bisection between ADebut and the last element: true when found at APosition; otherwise
  // APosition is where the value would be inserted.
  bool Chercher(uint32_t AValeur, int32_t ADebut, int32_t& APosition) const;
};

extern template class TCollection_Transactionnelle<uint32_t>;
extern template class TListe_Transactionnelle<uint32_t>;

}  // namespace nv
