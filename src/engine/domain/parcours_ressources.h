// Traversals of a resource and of the resources linked to it: a group's components, a class's containing
// groups and parts, a class part's groups, class and related parts, a room group's rooms. Each visited
// article is the current article of its table while the routine runs; the first true stops the walk,
// which answers the last value returned. Positions are saved and restored on every way out, as the other
// traversals do (parcours_articles.h).
//
// Options of the resource walks:
//   GroupeDeSallesEntier   a room group, or a room in a group, is visited as its outermost group followed
//                          by the rooms of that group
//   AvecGroupesContenants  a class or a class part also visits the groups that contain it
//   AvecParents            a class part also visits its class; a room in a group its direct group
//   AvecLies               a group also visits its components, a class its parts, a class part its related
//                          parts, a room group its rooms and sub-groups
// The routine gets the article's record (genre, number, occurrences, the full domain). A class part is
// never visited twice by one walk.
//
// No state (the walks of room groups keep no process-wide flag: a routine that needs to know it runs
// inside one is told by its caller). Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/domain/parcours_articles.h"

namespace nv {

struct TypeOptionsParcoursRessource {
  bool GroupeDeSallesEntier = false;
  bool AvecGroupesContenants = false;
  bool AvecParents = false;
  bool AvecLies = false;
};

using TRoutineRessource = std::function<bool(TypeRessourceParcourue&)>;
using TRoutineArticle = std::function<bool()>;

// The resource that is the current article of the genre's table, then the resources linked to it.
bool ParcoursRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, const TRoutineRessource& ARoutine,
                               void* ADonnees, TypeOptionsParcoursRessource AOptions);
// The same after positioning the genre's table on the number; false when it does not exist.
bool ParcoursRessourceNumero(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                             const TRoutineRessource& ARoutine, void* ADonnees, TypeOptionsParcoursRessource AOptions);

// The parts of a class, in the order of the class's list; class-parts table.
bool ParcoursPartiesDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, const TRoutineArticle& ARoutine);
// The components of a group (classes before parts, by number), the relation table and the class or
// class-parts table positioned; the record holds the component (one occurrence, the empty domain).
bool ParcoursComposantesDeGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const TRoutineRessource& ARoutine,
                                 void* ADonnees = nullptr);
// The groups having a class or a class part as a component (nothing for another genre); group table.
bool ParcoursGroupesDeComposante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TRoutineArticle& ARoutine);
// The parts related to a part (as its first part), the class-parts table on each.
bool ParcoursPartiesLieesDePartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie, const TRoutineArticle& ARoutine);

// The members of a room group (by group then room), the room table on each: plain rooms with option
// SallesSimples, member groups with GroupesDeSalles, and with Recursion each member group's plain rooms.
enum : uint32_t { SallesSimples = 1, GroupesDeSalles = 2, Recursion = 4 };
bool ParcoursSallesDeGroupeDeSalles(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const TRoutineArticle& ARoutine,
                                    uint32_t AOptions);

}  // namespace nv
