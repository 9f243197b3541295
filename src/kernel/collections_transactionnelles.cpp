// Transactional collections: array management and the sorted set of Cardinal values.
#include "kernel/collections_transactionnelles.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#include "core/formatter.h"
#include "core/zones_memoire.h"

namespace nv {

namespace collections_detail {

void* Reallouer(void* AAncien, size_t ATaille) {
  if (ATaille == 0) {
    std::free(AAncien);
    return nullptr;
  }
  void* nouveau = std::realloc(AAncien, ATaille);
  if (!nouveau) throw std::bad_alloc();
  // A grown array is filled as values come: its new pages at once rather than a fault each.
  PrechargerPages(nouveau, ATaille);
  return nouveau;
}

void LibererTableau(void* ATableau) { std::free(ATableau); }

void HorsLimites() { throw EListError(MsgArgumentHorsLimites); }

void AucunNiveau() { throw EListError(MsgAucunNiveauTransaction); }

}  // namespace collections_detail

template class TCollection_Transactionnelle<uint32_t>;
template class TListe_Transactionnelle<uint32_t>;

bool TEnsemble_Transactionnel::Chercher(uint32_t AValeur, int32_t ADebut, int32_t& APosition) const {
  const uint32_t* valeurs = Valeurs().data();
  int32_t bas = ADebut < 0 ? 0 : ADebut;
  const int32_t dernier = Count() - 1;
  int32_t haut = dernier;
  if (bas <= haut) {
    // Distinct values in ascending order: a value lies no further after the first of the range than it
    // is above it, nor further before the last than it is below it; in a run of consecutive values
    // (the numbers of a table's articles) exactly there.
    if (AValeur < valeurs[bas]) {
      APosition = bas;
      return false;
    }
    if (AValeur > valeurs[dernier]) {
      APosition = dernier + 1;
      return false;
    }
    haut = static_cast<int32_t>(std::min<int64_t>(haut, int64_t{bas} + (AValeur - valeurs[bas])));
    bas = static_cast<int32_t>(std::max<int64_t>(bas, int64_t{dernier} - (valeurs[dernier] - AValeur)));
  }
  while (bas <= haut) {
    const int32_t milieu = bas + (haut - bas) / 2;
    if (valeurs[milieu] < AValeur) {
      bas = milieu + 1;
    } else if (valeurs[milieu] > AValeur) {
      haut = milieu - 1;
    } else {
      APosition = milieu;
      return true;
    }
  }
  APosition = bas;
  return false;
}

int32_t TEnsemble_Transactionnel::Find(uint32_t AValeur) const {
  int32_t position;
  return Chercher(AValeur, 0, position) ? position : -position - 1;
}

bool TEnsemble_Transactionnel::Contains(uint32_t AValeur) const { return Find(AValeur) >= 0; }

bool TEnsemble_Transactionnel::Add(uint32_t AValeur) {
  // Values mostly come in ascending order (new article numbers): one comparison then.
  const std::span<const uint32_t> valeurs = Valeurs();
  if (valeurs.empty() || valeurs.back() < AValeur) {
    Inserer(Count(), AValeur);
    return true;
  }
  int32_t position;
  if (Chercher(AValeur, 0, position)) return false;
  Inserer(position, AValeur);
  return true;
}

bool TEnsemble_Transactionnel::Remove(uint32_t AValeur) {
  int32_t position;
  if (!Chercher(AValeur, 0, position)) return false;
  Delete(position);
  return true;
}

void TEnsemble_Transactionnel::AssignSorted(std::span<const uint32_t> AValeurs) {
  const std::vector<uint32_t> copie = CopieSiInterne(AValeurs);
  if (!copie.empty()) AValeurs = copie;
  Clear();
  uint32_t* tableau = PreparerApresClear(static_cast<int32_t>(AValeurs.size()));
  int32_t n = 0;
  for (uint32_t v : AValeurs) {
    if (n > 0 && v == tableau[n - 1]) continue;
    if (n > 0 && v < tableau[n - 1]) throw ERangeError(MsgListeNonTriee);
    tableau[n++] = v;
  }
  DefinirCount(n);
}

}  // namespace nv
