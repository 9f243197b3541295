// Traversals of a resource and of the resources linked to it: a group's components and classes, a class's
// containing groups, parts and partitions, a partition's parts, a class part's groups, class and related
// parts, a room group's rooms; and the positioning of the room table on a room's group. Each visited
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
// The two with an object's method.
template <class T>
bool ParcoursRessourceCouranteMethode(TBaseXiZYV& ABase, TypeGenreRessource AGenre, void* ADonnees,
                                      TypeOptionsParcoursRessource AOptions, T& AObjet,
                                      bool (T::*AMethode)(TypeRessourceParcourue&)) {
  return ParcoursRessourceCourante(ABase, AGenre, Methode(AObjet, AMethode), ADonnees, AOptions);
}
template <class T>
bool ParcoursRessourceNumeroMethode(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, void* ADonnees,
                                    TypeOptionsParcoursRessource AOptions, T& AObjet,
                                    bool (T::*AMethode)(TypeRessourceParcourue&)) {
  return ParcoursRessourceNumero(ABase, AGenre, ANumero, Methode(AObjet, AMethode), ADonnees, AOptions);
}

// The parts of a class, in the order of the class's list; class-parts table.
bool ParcoursPartiesDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, const TRoutineArticle& ARoutine);
bool ParcoursPartiesDeClasseCourante(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine);
// The parts of a partition, ascending; class-parts table.
bool ParcoursPartiesDePartition(TBaseXiZYV& ABase, uint32_t ANumeroPartition, const TRoutineArticle& ARoutine);
bool ParcoursPartiesDePartitionCourante(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine);
// The partitions of a class, in the order of the partitions' index by class; partitions table.
bool ParcoursPartitionsDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, const TRoutineArticle& ARoutine);
bool ParcoursPartitionsDeClasseCourante(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine);
// The components of a group (classes before parts, by number), the relation table and the class or
// class-parts table positioned; the record holds the component (one occurrence, the empty domain).
bool ParcoursComposantesDeGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const TRoutineRessource& ARoutine,
                                 void* ADonnees = nullptr);
bool ParcoursComposantesDeGroupeCourant(TBaseXiZYV& ABase, const TRoutineRessource& ARoutine, void* ADonnees = nullptr);
// The classes of a group: its class components, then the class of each part component, each once, in
// ascending order; class table.
bool ParcoursClassesDeGroupe(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const TRoutineArticle& ARoutine);
bool ParcoursClassesDeGroupeCourant(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine);
// The groups having a class or a class part as a component (nothing for another genre); group table.
bool ParcoursGroupesDeComposante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                 const TRoutineArticle& ARoutine);
bool ParcoursGroupesDeComposanteCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre, const TRoutineArticle& ARoutine);
// The parts related to a part (as its first part), the class-parts table on each.
bool ParcoursPartiesLieesDePartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie, const TRoutineArticle& ARoutine);
bool ParcoursPartiesLieesDePartieCourante(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine);

// The members of a room group (by group then room), the room table on each: plain rooms with option
// SallesSimples, member groups with GroupesDeSalles, and with Recursion each member group's plain rooms.
enum : uint32_t { SallesSimples = 1, GroupesDeSalles = 2, Recursion = 4 };
bool ParcoursSallesDeGroupeDeSalles(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, const TRoutineArticle& ARoutine,
                                    uint32_t AOptions);
// The same for the room that is the current article of the room table.
bool ParcoursSallesDuGroupeDeSallesCourant(TBaseXiZYV& ABase, const TRoutineArticle& ARoutine, uint32_t AOptions);
template <class T>
bool ParcoursSallesDeGroupeDeSallesMethode(TBaseXiZYV& ABase, uint32_t ANumeroGroupe, void* ADonnees, uint32_t AOptions,
                                           T& AObjet, bool (T::*AMethode)(void*)) {
  return ParcoursSallesDeGroupeDeSalles(
      ABase, ANumeroGroupe, [&AObjet, AMethode, ADonnees] { return (AObjet.*AMethode)(ADonnees); }, AOptions);
}

// Positions the room table on the group that directly contains the room (the lowest group number), or on
// its outermost group; true when there is one. The table does not move when there is none.
bool AccederGroupeDeSallesDeSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle);
bool AccederGroupeDeSallesDeSalleCourante(TBaseXiZYV& ABase);
bool AccederGroupeDeSallesRacineDeSalle(TBaseXiZYV& ABase, uint32_t ANumeroSalle);
bool AccederGroupeDeSallesRacineDeSalleCourante(TBaseXiZYV& ABase);

}  // namespace nv
