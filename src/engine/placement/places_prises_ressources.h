// `TPlacesPrisesRessources`: for each resource (teacher, class, class part, group, room), the weeks on
// which each place of the week is taken by a placed course holding it, the one family taking it there
// (several: `FamillesMultiples`) and the courses (two at most, else several), so that a search of what
// blocks a course at a place reads a word per place of a resource, then the relations of the courses
// there only, instead of every relation of that resource.
//
// What a course takes: nothing for a father, a course not placed (nor imposed), of no duration or no
// weeks, a child whose father is missing; otherwise, through each of its relations (whatever the
// relation's weeks), its real place (a child's from its father's) for its duration, on the course's
// weeks (`DomaineCours`), its family being its father for a child and itself otherwise. A place past
// `PlacesMax` is not kept: the resource then answers taken everywhere. A resource number past its
// table's (a damaged relation) is computed at each reading, never kept.
//
// Upkeep: hooks on the course and relation tables (installed on first use, only while none of the four
// tables has a transaction level open, so that every later level rolls back under their eye). A course placed that
// took nothing adds what it takes to the resources already known; any other change of a course's state,
// place, duration, weeks or parentage, any change of the state or place of a course that children name
// as their father (whatever its own parentage: their places count from its), any creation or deletion of
// a course or relation, any change of a relation's course or resource, marks the resources concerned to
// be computed again at their next reading; an emptying, a series of creations (a load) or a rollback
// marks them all. A resource is computed from its relations when it is read marked, so that what is read
// always equals `CalculerPlacesPrises`.
//
// Beside them, each course's relation numbers as the relations' index by course gives them, forgotten by
// any change of one of its relations (a creation, deletion, or change of its course or resource), and each
// resource's relations (number, course, weeks) as the index by resource gives them, forgotten by the same
// changes and by a change of one's weeks; all by an emptying, a load or a rollback; and for each room:
// the rooms of its room-group tree (its root, and every room and group under it, as the cousin search gathers them) and
// whether it or a group above it has several occurrences, forgotten by any change of the room table or of the
// room-group relations (a third and fourth hook).
//
// Ownership: the state is shared by the hooks, which their tables own; `PlacesPrisesRessources`
// answers it borrowed. Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/placement/cousins.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;

// One place of a resource: the weeks taken there, the family taking them (0 none,
// `TPlacesPrisesRessources::FamillesMultiples` several) and the courses, ascending (a second 0 for one
// course; a first `FamillesMultiples` for more than two).
struct TypePlacePrise {
  uint64_t Semaines = 0;
  uint32_t Famille = 0;
  uint32_t Cours = 0, Cours2 = 0;
  bool operator==(const TypePlacePrise&) const = default;
};

// What a resource takes, place by place from 0 (the places past the last taken one left out); with
// Deborde, a place past PlacesMax was met.
struct TypePlacesPrises {
  std::vector<TypePlacePrise> Places;
  bool Deborde = false;
  bool operator==(const TypePlacesPrises&) const = default;
};

class TPlacesPrisesRessources {
 public:
  static constexpr uint32_t FamillesMultiples = 0xFFFFFFFFu;
  static constexpr uint32_t PlacesMax = 4096;

  explicit TPlacesPrisesRessources(TBaseXiZYV& ABase) : FBase(ABase) {}

  // Whether a course of a family other than AFamille1 and AFamille2 (0: none) may take a place from
  // APlace for ADuree on one of the weeks (as bits) at the resource; a resource that does not exist
  // takes nothing. With ACours, the courses that may (each place held by at most two), ascending
  // without duplicates; when a place is held by more, ACours is left empty and the answer is true.
  bool PriseParAutres(TypeGenreRessource AGenre, uint32_t ANumero, uint32_t APlace, uint32_t ADuree, uint64_t ASemaines,
                      uint32_t AFamille1, uint32_t AFamille2, std::vector<uint32_t>* ACours = nullptr);
  // What the resource takes, computed first when it is marked.
  const TypePlacesPrises& Lire(TypeGenreRessource AGenre, uint32_t ANumero);

  // The rooms of the room's tree, the root last.
  const std::vector<uint32_t>& SallesDeLArbre(uint32_t ASalle);
  // Whether the room, or a room group above it, has several occurrences.
  bool AtteintPlusieursOccurrences(uint32_t ASalle);
  // The course's relation numbers in the order of the relations' index by course and resource.
  const std::vector<uint32_t>& RelationsDuCours(uint32_t ANumeroCours);
  // The resource's relations (number, course and weeks) in the order of the relations' index by resource
  // and course.
  const std::vector<TypeRelationDeRessource>& RelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero);

  // The upkeep the hooks call.
  void Invalider(TypeGenreRessource AGenre, uint32_t ANumero);
  void InvaliderTout();
  void OublierSalles() { FSalles.clear(); }
  void OublierRelationsDuCours(uint32_t ANumeroCours) {
    if (ANumeroCours < FRelationsDuCours.size()) FRelationsDuCours[ANumeroCours] = {};
  }
  void OublierRelationsDeRessource(TypeGenreRessource AGenre, uint32_t ANumero) {
    if (TEntree* entree = Entree(AGenre, ANumero, false)) entree->RelationsConnues = false;
  }
  void OublierRelations();
  // Every resource of the course's relations marked (or, with AAjouter, given what the course now
  // takes); then, with AFils, every resource of its children's relations marked.
  void CoursChange(uint32_t ANumeroCours, bool AAjouter, bool AFils);

 private:
  struct TRelations {
    bool Connues = false;
    std::vector<uint32_t> Numeros;
  };
  struct TEntree {
    bool Valide = false;
    TypePlacesPrises Prises;
    // Kept apart from Valide: only a change of the resource's relations forgets them.
    bool RelationsConnues = false;
    std::vector<TypeRelationDeRessource> Relations;
  };
  struct TSalle {
    bool Connue = false;
    bool PlusieursOccurrences = false;
    std::vector<uint32_t> Arbre;
  };
  TEntree* Entree(TypeGenreRessource AGenre, uint32_t ANumero, bool ACreer);

  TSalle& Salle(uint32_t ASalle);
  bool DansLaTable(TypeGenreRessource AGenre, uint32_t ANumero);
  void InvaliderRelationsDuCours(uint32_t ANumeroCours);

  TBaseXiZYV& FBase;
  std::array<std::vector<TEntree>, 5> FEntrees;
  std::vector<TSalle> FSalles;                // by room number
  std::vector<TRelations> FRelationsDuCours;  // by course number
  // What a number past its table's answers, computed at each reading.
  TypePlacesPrises FHorsTable;
  TSalle FSalleHorsTable;
  TRelations FRelationsHorsTable;
  std::vector<TypeRelationDeRessource> FRelationsRessourceHorsTable;
};

// What a course takes at each of its resources: false when it takes nothing (see the header).
struct TypeApportCours {
  uint32_t Place = 0, Duree = 0, Famille = 0, Cours = 0;
  uint64_t Semaines = 0;
};
bool ApportCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeApportCours& AApport);
// Adds a course's taking to a resource's places.
void AjouterApport(TypePlacesPrises& APrises, const TypeApportCours& AApport);
// What the resource takes, from its relations and their courses.
TypePlacesPrises CalculerPlacesPrises(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero);

// The base's places taken, the hooks installed on first use; nil without a course, relation, room or
// room-group table, or while one of them has a transaction level open and the hooks are not there yet.
TPlacesPrisesRessources* PlacesPrisesRessources(TBaseXiZYV& ABase);

}  // namespace nv
