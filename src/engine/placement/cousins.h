// The cousin search: two courses are cousins when they hold a common resource (a teacher, a class or a
// class part with the groups and the class they reach, a room, or with room-group expansion any room of
// the same room-group tree) on common weeks.
//
// From a resource, or from every resource of a course, the linked resources are gathered first, each kind
// sorted without duplicates, so that each resource's relations are walked once; then, kind by kind
// (teachers, classes, class parts, rooms; groups are gathered but never searched) and number by number,
// each relation of the resource whose course has an allowed status and whose weeks meet the searched weeks
// is visited, the course, the relation and the resource's table positioned on it. The visit gets the
// resource's genre and the weeks concerned: the searched weeks within the relation's, plus the searched
// weeks that lie outside the potential weeks of the course current when the search began. A visit that
// answers true stops the search, which answers true.
//
// Filters (`TFiltreCousin`) test the current course. `CousinsDeRessource` collects cousins as course or
// relation numbers, sorted without duplicates.
//
// Every table position the search moves is put back on every way out, a visit's exception included.
//
// The search by number (`ParcoursCousinsRessourceCouranteParNumero`) finds the same cousins in the same
// order for a caller that reads them by number (the evaluation of a course): it moves no table, so saves
// and puts back none, and works in the caller's `TypeTamponsCousins`, which it empties and never frees,
// so that a search allocates nothing once the storage has grown. Its visit must not change the
// course-resource relations (their index is read in place).
//
// `ParcoursCousinsCoursParNumero` is the same for the whole-course search: the course by number, its
// resources read from the relation index, nothing positioned but the rooms' table while a room-group tree
// is gathered (put back); each resource's relations are read one by one, so that a visit that stops
// early reads no further.
//
// No state beyond the caller's storage. Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet.h"
#include "core/tableau_indices.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;
struct TypeCours;
struct TypeRelationCoursRessource;

// A visit or a filter: true stops a search (for a filter: keeps the cousin).
using TypeMethodeParcoursGenreDomaine =
    std::function<bool(TBaseXiZYV& ABase, TypeGenreRessource AGenre, const TypeDomaine& ADomaine, void* AParam)>;

class TFiltreCousin : public TObject {
 public:
  TFiltreCousin() = delete;
  // Not a father, placed (imposed or placed) and its weeks meet the domain.
  static bool FiltreNonPerePlace(TBaseXiZYV& ABase, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                 void* AParam);
  // Not a father and its potential weeks meet the domain.
  static bool FiltreNonPere(TBaseXiZYV& ABase, TypeGenreRessource AGenre, const TypeDomaine& ADomaine, void* AParam);
  // Not a child and its potential weeks meet the domain.
  static bool FiltreNonFils(TBaseXiZYV& ABase, TypeGenreRessource AGenre, const TypeDomaine& ADomaine, void* AParam);
  // Not a child and its weeks do not meet the domain.
  static bool FiltreNonFilsNonPlace(TBaseXiZYV& ABase, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                    void* AParam);
};

// The cousins of the current article of the genre's table.
bool ParcoursCousinsRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, TypeEnsembleStatut AStatuts,
                                      const TypeDomaine& ADomaine, const TypeMethodeParcoursGenreDomaine& AMethode,
                                      void* AParam, bool AAvecGroupeSalles);
// The cousins through every resource of the current course, each linked resource searched on the weeks
// of the course's resource that led to it.
bool ParcoursCousinsCoursCourant(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, TypeEnsembleStatut AStatuts,
                                 void* AParam, const TypeMethodeParcoursGenreDomaine& AMethode, bool AAvecGroupeSalles);
// A relation of a resource met by the search by number, and its course once its weeks are kept.
struct TypeCandidatCousin {
  uint32_t NumeroRelation = 0;
  const TypeRelationCoursRessource* Relation = nullptr;
  const TypeCours* Cours = nullptr;
  // Once its weeks are kept: its course's number and the relation's weeks (as bits).
  uint32_t NumeroCours = 0;
  uint64_t SemainesRelation = 0;
};
// A relation of a resource as a caller of the search by number may keep it: its number, its course's and
// its weeks (as bits), so that the search reads no relation record to choose the cousins.
struct TypeRelationDeRessource {
  uint32_t NumeroRelation = 0;
  uint32_t NumeroCours = 0;
  uint64_t Semaines = 0;
  bool operator==(const TypeRelationDeRessource&) const = default;
};
// The storage a search by number reuses: the linked resources to search, by kind, and the relations of
// the resource searched.
struct TypeTamponsCousins {
  std::array<std::vector<uint32_t>, 5> Ressources;
  std::vector<TypeCandidatCousin> Candidats;
  // The whole-course search: per kind, each linked resource with the weeks (as bits) it is searched on.
  std::array<std::vector<std::pair<uint32_t, uint64_t>>, 5> RessourcesEtSemaines;
  // The courses a choice of resource gave.
  std::vector<uint32_t> CoursChoisis;
};

// A cousin as the search by number gives it: its relation and its course, by number and record, and the
// weeks concerned (those a visit gets).
struct TypeCousinTrouve {
  uint32_t NumeroRelation = 0;
  const TypeRelationCoursRessource* Relation = nullptr;
  uint32_t NumeroCours = 0;
  const TypeCours* Cours = nullptr;
  TypeDomaine Semaines;
};
// A visit of the search by number: true stops the search.
using TypeVisiteCousinTrouve = bool (*)(void* AParam, const TypeCousinTrouve& ACousin);

// What a search by number does with a linked resource: walk its relations, leave them unread, or read
// only the relations to it of the courses the choice gave (ascending, without duplicates), which it
// meets in the walk's order.
enum class TypeChoixRessource : uint8_t { Parcourir, Laisser, CoursDonnes };
using TypeRessourceAParcourir = TypeChoixRessource (*)(void* AParam, TypeGenreRessource AGenre, uint32_t ANumero,
                                                       std::vector<uint32_t>& ACours);
// What a caller of the search by number may give it: the choice of each linked resource (it gets the
// search's AParam; nil: every one walked), the course's relation numbers as its index gives them (when
// the caller has just read them), the rooms of a room's tree (nil: gathered from the tables; else it must
// answer what they give, the root last), the relation numbers of a course the choice gave (nil: read
// from the index; else in the index's order), the relations of a resource searched (nil: read from the
// index; else in the order of the index by resource and course, as they stand).
struct TypeAidesCousins {
  TypeRessourceAParcourir Choix = nullptr;
  const std::span<const uint32_t>* RelationsDuCours = nullptr;
  const std::vector<uint32_t>& (*SallesDeLArbre)(void* AParam, uint32_t ASalle) = nullptr;
  const std::vector<uint32_t>& (*RelationsDeCours)(void* AParam, uint32_t ANumeroCours) = nullptr;
  const std::vector<TypeRelationDeRessource>& (*RelationsDeRessource)(void* AParam, TypeGenreRessource AGenre,
                                                                      uint32_t ANumero) = nullptr;
};
// The cousins of the current article of the genre's table, as ParcoursCousinsRessourceCourante finds
// them, given by number; the weeks a cousin gets beyond its relation's are counted from the course
// ANumeroCoursReference (none for 0) instead of the current course. Of the caller's aids, only
// RelationsDeRessource is read.
bool ParcoursCousinsRessourceCouranteParNumero(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                               TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                               uint32_t ANumeroCoursReference, TypeVisiteCousinTrouve AVisite,
                                               void* AParam, bool AAvecGroupeSalles, TypeTamponsCousins& ATampons,
                                               const TypeAidesCousins& AAides = {});
// The cousins through every resource of the course ANumeroCours, as ParcoursCousinsCoursCourant finds
// them with that course current, given by number, with the caller's aids.
bool ParcoursCousinsCoursParNumero(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                   TypeEnsembleStatut AStatuts, TypeVisiteCousinTrouve AVisite, void* AParam,
                                   bool AAvecGroupeSalles, TypeTamponsCousins& ATampons,
                                   const TypeAidesCousins& AAides = {});
// Adds to AListe each cousin of the resource that the filter keeps (every one without a filter): its
// relation's number with ARelations, else its course's. Nothing for a resource that does not exist.
void CousinsDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, TypeEnsembleStatut AStatuts,
                        const TypeDomaine& ADomaine, TypeTableauIndices& AListe,
                        const TypeMethodeParcoursGenreDomaine& AFiltre, void* AParamFiltre, bool ARelations,
                        bool AAvecGroupeSalles);
// The same collection, ascending.
TCardinalDynArray CousinsDeRessourceEnTableau(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                              TypeEnsembleStatut AStatuts, const TypeDomaine& ADomaine,
                                              const TypeMethodeParcoursGenreDomaine& AFiltre, void* AParamFiltre,
                                              bool ARelations, bool AAvecGroupeSalles);

}  // namespace nv
