// Class sizes: the size of a group, a class or a class part is the one entered in its record (`Effectif`)
// when not 0, else the one computed from its pupils (classes and parts, when the base is managed by
// pupils) or from its components (groups). Rooms answer with their capacity, teachers with 0.
//
// The computed sizes live in a transient table of the open base (`TXiEffectif`, one article per sized
// resource: genre, number, computed size; one sorted index on (genre, number), a search on one field
// comparing the genre alone). The base holds the table (`TBaseXiZYV::TableEffectifs`); it is never
// stored nor sent to clients. It is created when the base is opened, rebuilt by `RecalculerEffectifs`
// when its callers see pupils, parts or groups change, and freed when the base is closed; between two
// rebuilds its sizes may be stale, while entered sizes are always read from the records.
//
// The routines work on the current base (`BaseZyvCourante`); without one they do nothing and answer 0.
// A routine that moves a table's current article restores it before returning.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/objet_interfacable.h"
#include "kernel/xi_courant.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;

struct TypeEffectif {
  TypeGenreRessource GenreRessource = TypeGenreRessource::Professeur;  // Groupe, Classe or PartieDivision
  uint32_t NumeroRessource = 0;
  uint32_t EffectifCalcule = 0;
};

class TXiEffectif : public TXiCourantType<TypeEffectif> {
  NV_CLASSE(TXiEffectif, TXiCourant)
 public:
  // The table and its index 1 on (genre, number).
  TXiEffectif();
  TIndexXi* IndexParGenreEtNumero() const { return IndexParNumero(1); }
  // The article of the resource; 0 when none.
  uint32_t NumeroDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);
  void Ajouter(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AEffectifCalcule);
};

// The size table of a base; nil while the base has none.
TXiEffectif* TableEffectifsDeBase(const TBaseXiZYV& ABase);

// Replaces the current base's table by an empty one (when the base is opened).
void CreerTableEffectifs();
// Frees the current base's table (when the base is closed).
void LibererTableEffectifs();
// Rebuilds the current base's table: with management by pupils, every class then every class part, in
// creation order, with its number of attached pupils; then every group, in creation order, with the sum
// of the sizes (EffectifRessourceCourante) of its components.
void RecalculerEffectifs();

// The computed size of the current article of the genre's table; 0 when the table has none for it.
uint32_t EffectifCalculeCourant(TypeGenreRessource AGenre);
// The entered size of the current group, class or part (a room's capacity) when not 0, else its computed
// size; 0 for a teacher.
uint32_t EffectifRessourceCourante(TypeGenreRessource AGenre);
// EffectifRessourceCourante of that resource; 0 when it does not exist.
uint32_t EffectifRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero);
// The same read in ABase and its own size table, whichever base is current; no table moves.
uint32_t EffectifRessourceDeBase(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero);
std::string StrEffectifCalculeCourant(TypeGenreRessource AGenre);
std::string StrEffectifRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero);

class TEffectif : public TClasseNonInstanciable {
 public:
  // The article exists in the current base's table.
  static bool Existe(uint32_t ANumero);
  // The article's content; EExceptionArticleInexistant when there is none.
  static TypeEffectif Get(uint32_t ANumero);
  // The computed size of the resource; 0 when the table holds no article for it.
  static uint32_t EffectifCalculeDeRessourceNumero(TypeGenreRessource AGenre, uint32_t ANumero);
};

}  // namespace nv
