// The value types with which the timetable tables, queries, engine and services pass sets of resources:
// a resource is its genre (`TypeGenreRessource`) and its article number in the table of that genre.
//
// - `TypeGenreRessourceEtNumero`: the pair (`GenreRessourceEtNumero` makes one), ordered by genre
//   ordinal, then by number (unsigned).
// - `ListeGenreRessourceEtNumero`: append order kept, duplicates allowed, linear membership.
// - `EnsembleGenreRessourceEtNumero`: sorted by the pair order, each pair once (binary search).
// - `TypeListesRessources` / `TypeEnsemblesRessources`: one list / sorted set of numbers per genre.
// The collections are the list and sorted-set templates of the core (copy-on-write values; one thread
// at a time).
#pragma once

#include <cstdint>
#include <vector>

#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/genres_ressource.h"

namespace nv {

struct TypeGenreRessourceEtNumero {
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;

  bool operator==(const TypeGenreRessourceEtNumero&) const = default;
};

// The pair, as a value or into a record given.
constexpr TypeGenreRessourceEtNumero GenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero) {
  return {AGenre, ANumero};
}
constexpr void GenreRessourceEtNumero(TypeGenreRessource AGenre, uint32_t ANumero,
                                      TypeGenreRessourceEtNumero& AResultat) {
  AResultat = {AGenre, ANumero};
}

// Genre ordinal first, then number (unsigned).
struct TOrdreGenreRessourceEtNumero {
  static int Comparer(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
    const auto genreA = static_cast<uint8_t>(A.Genre);
    const auto genreB = static_cast<uint8_t>(B.Genre);
    if (genreA != genreB) return genreA < genreB ? -1 : 1;
    return A.Numero < B.Numero ? -1 : (A.Numero > B.Numero ? 1 : 0);
  }
  static bool Egaux(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) { return A == B; }
};

inline bool operator<(const TypeGenreRessourceEtNumero& A, const TypeGenreRessourceEtNumero& B) {
  return TOrdreGenreRessourceEtNumero::Comparer(A, B) < 0;
}

using TGenreRessourceEtNumeroDynArray = std::vector<TypeGenreRessourceEtNumero>;
using ListeGenreRessourceEtNumero = TEMPLATE_LISTE<TypeGenreRessourceEtNumero, TOrdreGenreRessourceEtNumero>;
using EnsembleGenreRessourceEtNumero = TEMPLATE_ENSEMBLE<TypeGenreRessourceEtNumero, TOrdreGenreRessourceEtNumero>;

// One list of numbers per genre.
struct TypeListesRessources {
  ListeCardinal Listes[NombreGenresRessource];

  ListeCardinal& operator[](TypeGenreRessource AGenre) { return Listes[static_cast<size_t>(AGenre)]; }
  const ListeCardinal& operator[](TypeGenreRessource AGenre) const { return Listes[static_cast<size_t>(AGenre)]; }
  // Empties the five lists.
  void Vider();
};

// One sorted set of numbers per genre.
struct TypeEnsemblesRessources {
  EnsembleCardinal Ensembles[NombreGenresRessource];

  EnsembleCardinal& operator[](TypeGenreRessource AGenre) { return Ensembles[static_cast<size_t>(AGenre)]; }
  const EnsembleCardinal& operator[](TypeGenreRessource AGenre) const { return Ensembles[static_cast<size_t>(AGenre)]; }
  // Empties the five sets.
  void Vider();
};

}  // namespace nv

NV_RECORD(nv::TypeGenreRessourceEtNumero, Genre, Numero)
