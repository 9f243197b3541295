// Traversals of linked articles: the courses of a resource, the resources of a course, the relations of
// a course or of a weighting, the child courses of a parent course, the courses of a subject, of an
// identifier or of statuses, the overlapping siblings of a child course and the periods of a course's
// calendar, each visited with the current article of its table positioned on it while the caller's
// routine runs. The first routine call that answers true stops the walk; a walk answers the
// last value its routine returned (false when nothing was visited).
//
// Every walk saves the current article of each table it moves and puts it back before returning, also
// when the routine throws (`TSauvegardeCourants`), so walks nest, even over the same table. Routines are
// any callable: `bool(void)` for the course walks, `bool(TypeRessourceParcourue&)` for the resources of a
// course; the named forms are thin forms over the walks. The walks take the base explicitly; the forms
// without a base work on the current base (`BaseZyvCourante`, the base at the kernel's current rank),
// which none of them switches. A form named ...Methode takes an object and its method in place of the
// routine (`Methode`, the walks' counterpart of the kernel's TAppelRoutine).
//
// Multi-occurrence resources (a teacher or a room that stands for several): a course may hold one
// through several relations, which a walk merges into one visit over the union of their weeks unless
// `SansFusion` is set. How many of a visited resource's relations in the course meet the domain is given
// to the routine in the record (`NombreOccurrencesDansCours`) rather than in a process-wide variable.
//
// State: the buffers a walk takes for its numbers past a handful, kept with the base (emptied, never
// freed). Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "kernel/xi_courant.h"
#include "model/params/parametres_proprietes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

// The base at a rank of the kernel's list, as a timetable base; nil when that rank holds none.
TBaseXiZYV* BaseZyvDeRang(uint32_t ARang);

// The base at the kernel's current rank, as a timetable base; nil when that rank holds none.
TBaseXiZYV* BaseZyvCourante();

// The availability genre of a resource's own availabilities: a class's, a room's, a teacher's for the
// other genres.
constexpr TypeGenreArticleDispo GenreArticleDispoDeGenreRessource(TypeGenreRessource AGenre) {
  switch (AGenre) {
    case TypeGenreRessource::Classe: return TypeGenreArticleDispo::GA_Classe;
    case TypeGenreRessource::Salle: return TypeGenreArticleDispo::GA_Salle;
    default: return TypeGenreArticleDispo::GA_Professeur;
  }
}

// Saves the current article of each table given (nil ones are skipped; at most eight, more is refused
// before anything is saved) and restores them, in reverse order, when it goes out of scope, whatever the
// way out.
class TSauvegardeCourants {
 public:
  TSauvegardeCourants(std::initializer_list<TXiCourant*> ATables);
  ~TSauvegardeCourants();
  TSauvegardeCourants(const TSauvegardeCourants&) = delete;
  TSauvegardeCourants& operator=(const TSauvegardeCourants&) = delete;

 private:
  static constexpr size_t Capacite = 8;
  TXiCourant* FTables[Capacite] = {};
  size_t FNombre = 0;
};

namespace parcours_detail {
// Puts each table given back on the article it stood on, whatever the way out, reading that article
// again only when the table was moved (a window edited in place, the table not moved, keeps its edit):
// the walks' hot paths use it where TSauvegardeCourants would read each record back.
class TRetourPositions {
 public:
  TRetourPositions(TXiCourant* ATable1, TXiCourant* ATable2) : FTables{ATable1, ATable2} {
    for (size_t i = 0; i < 2; ++i) FNumeros[i] = FTables[i] ? FTables[i]->NumArticleCourant() : 0;
  }
  ~TRetourPositions() {
    for (size_t i = 2; i-- > 0;)
      if (FTables[i] && FTables[i]->NumArticleCourant() != FNumeros[i]) FTables[i]->AccederParNumero(FNumeros[i]);
  }
  TRetourPositions(const TRetourPositions&) = delete;
  TRetourPositions& operator=(const TRetourPositions&) = delete;

 private:
  TXiCourant* FTables[2];
  uint32_t FNumeros[2];
};
}  // namespace parcours_detail

// What the resource walks hand to the routine.
struct TypeRessourceParcourue {
  void* Donnees = nullptr;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
  // A teacher's or a room's number of occurrences; 1 for the other genres.
  uint32_t NombreOccurrences = 1;
  // The weeks of the visit.
  TypeDomaine Domaine;
  // The resource's relations in the visited course whose weeks meet the domain.
  uint32_t NombreOccurrencesDansCours = 0;
};

// The options of the course-resource walks.
struct TypeOptionsParcoursCours {
  // Visit a relation whose weeks are empty.
  bool Forcer = false;
  // Visit whatever the weeks.
  bool IgnorerDomaine = false;
  // One visit per relation, even for a multi-occurrence resource.
  bool SansFusion = false;
};

// A set of course statuses as a bit mask (bit n for status n).
using TypeMasqueStatuts = uint8_t;
constexpr TypeMasqueStatuts MasqueStatut(TypeStatutCours AStatut) {
  return static_cast<TypeMasqueStatuts>(1u << static_cast<unsigned>(AStatut));
}

// The number of occurrences of a resource: a teacher's or a room's (at least 1), 1 for the other genres
// and for a resource that does not exist.
uint32_t NombreOccurrencesRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero);
// The same for the current article of the genre's table.
uint32_t NombreOccurrencesRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre);

// An object's method as a routine of the walks: one taking the caller's data, or one taking the record
// of a visited resource.
template <class T>
auto Methode(T& AObjet, bool (T::*AMethode)(void*)) {
  return [&AObjet, AMethode](void* ADonnees) { return (AObjet.*AMethode)(ADonnees); };
}
template <class T>
auto Methode(T& AObjet, bool (T::*AMethode)(TypeRessourceParcourue&)) {
  return [&AObjet, AMethode](TypeRessourceParcourue& ARessource) { return (AObjet.*AMethode)(ARessource); };
}

namespace parcours_detail {
// A routine without argument, or one taking the caller's data.
template <class F>
bool AppelerCours(F& ARoutine, void* ADonnees) {
  if constexpr (std::is_invocable_r_v<bool, F&, void*>)
    return ARoutine(ADonnees);
  else
    return ARoutine();
}

// Each number of ANumeros whose article exists and that AGarder(record) keeps, the table positioned on
// it, until the routine answers true; the table's position is put back whatever the way out.
template <class TTable, class FGarder, class F>
bool VisiterArticles(TTable& ATable, const TCardinalDynArray& ANumeros, FGarder&& AGarder, F& ARoutine,
                     void* ADonnees) {
  TSauvegardeCourants sauvegarde{&ATable};
  for (uint32_t numero : ANumeros) {
    const auto* article = ATable.GetArticle(numero);
    if (!article || !AGarder(article->FContenu)) continue;
    ATable.AccederParNumero(numero);
    if (AppelerCours(ARoutine, ADonnees)) return true;
  }
  return false;
}
inline constexpr auto Tous = [](const auto&) { return true; };
// ARoutine(data, count) when it takes them, else as AppelerCours.
template <class F>
bool AppelerAvecNombre(F& ARoutine, void* ADonnees, uint32_t ANombre) {
  if constexpr (std::is_invocable_r_v<bool, F&, void*, uint32_t>)
    return ARoutine(ADonnees, ANombre);
  else
    return AppelerCours(ARoutine, ADonnees);
}
// Whether the child course holds the resource on the domain (the resource queries' search, a class
// through its parts, a part through its class); ANombre: how many relations of the child with the
// resource found, one after the other from the first found, meet the domain.
bool RessourceDansFils(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t ANumeroFils,
                       const TypeDomaine& ADomaine, uint32_t& ANombre);

// The numbers ascending, each once.
TCardinalDynArray Croissants(TCardinalDynArray ANumeros);
// The normal lessons of a subject: those of its teacher relations and those of the subject itself.
TCardinalDynArray NumerosCoursDeMatiere(TBaseXiZYV& ABase, uint32_t ANumeroMatiere, bool AAvecCoursDeLaMatiere,
                                        bool AAvecRelations);
}  // namespace parcours_detail

// --- The courses of a resource ---

// The courses whose status is in AStatuts that hold the resource, in the order of the resource's
// relations, the course and relation tables positioned on each; ARoutine() or ARoutine(ADonnees).
// Nothing with an empty domain unless Forcer or IgnorerDomaine.
template <class F>
bool ParcoursCoursDesStatutsDeRessourceSurDomaine(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeMasqueStatuts AStatuts, const TypeDomaine& ADomaine,
                                                  TypeOptionsParcoursCours AOptions, F&& ARoutine,
                                                  void* ADonnees = nullptr);
template <class F>
bool ParcoursCoursDeRessourceSurDomaine(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                        TypeStatutCours AStatut, const TypeDomaine& ADomaine,
                                        TypeOptionsParcoursCours AOptions, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursCoursDesStatutsDeRessourceSurDomaine(ABase, AGenre, ANumero, MasqueStatut(AStatut), ADomaine, AOptions,
                                                      std::forward<F>(ARoutine), ADonnees);
}
// The same for the current article of the genre's table.
template <class F>
bool ParcoursCoursDesStatutsDeRessourceCouranteSurDomaine(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                                          TypeMasqueStatuts AStatuts, const TypeDomaine& ADomaine,
                                                          TypeOptionsParcoursCours AOptions, F&& ARoutine,
                                                          void* ADonnees = nullptr) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  return table && ParcoursCoursDesStatutsDeRessourceSurDomaine(ABase, AGenre, table->NumArticleCourant(), AStatuts,
                                                               ADomaine, AOptions, std::forward<F>(ARoutine), ADonnees);
}
template <class F>
bool ParcoursCoursDeRessourceCouranteSurDomaine(TBaseXiZYV& ABase, TypeGenreRessource AGenre, TypeStatutCours AStatut,
                                                const TypeDomaine& ADomaine, TypeOptionsParcoursCours AOptions,
                                                F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursCoursDesStatutsDeRessourceCouranteSurDomaine(ABase, AGenre, MasqueStatut(AStatut), ADomaine, AOptions,
                                                              std::forward<F>(ARoutine), ADonnees);
}
// The four forms with an object's method.
template <class T>
bool ParcoursCoursDeRessourceSurDomaineMethode(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                               TypeStatutCours AStatut, const TypeDomaine& ADomaine,
                                               TypeOptionsParcoursCours AOptions, void* ADonnees, T& AObjet,
                                               bool (T::*AMethode)(void*)) {
  return ParcoursCoursDeRessourceSurDomaine(ABase, AGenre, ANumero, AStatut, ADomaine, AOptions,
                                            Methode(AObjet, AMethode), ADonnees);
}
template <class T>
bool ParcoursCoursDeRessourceCouranteSurDomaineMethode(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                                       TypeStatutCours AStatut, const TypeDomaine& ADomaine,
                                                       TypeOptionsParcoursCours AOptions, void* ADonnees, T& AObjet,
                                                       bool (T::*AMethode)(void*)) {
  return ParcoursCoursDeRessourceCouranteSurDomaine(ABase, AGenre, AStatut, ADomaine, AOptions,
                                                    Methode(AObjet, AMethode), ADonnees);
}
template <class T>
bool ParcoursCoursDesStatutsDeRessourceSurDomaineMethode(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                                         TypeMasqueStatuts AStatuts, const TypeDomaine& ADomaine,
                                                         TypeOptionsParcoursCours AOptions, void* ADonnees, T& AObjet,
                                                         bool (T::*AMethode)(void*)) {
  return ParcoursCoursDesStatutsDeRessourceSurDomaine(ABase, AGenre, ANumero, AStatuts, ADomaine, AOptions,
                                                      Methode(AObjet, AMethode), ADonnees);
}
template <class T>
bool ParcoursCoursDesStatutsDeRessourceCouranteSurDomaineMethode(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                                                 TypeMasqueStatuts AStatuts,
                                                                 const TypeDomaine& ADomaine,
                                                                 TypeOptionsParcoursCours AOptions, void* ADonnees,
                                                                 T& AObjet, bool (T::*AMethode)(void*)) {
  return ParcoursCoursDesStatutsDeRessourceCouranteSurDomaine(ABase, AGenre, AStatuts, ADomaine, AOptions,
                                                              Methode(AObjet, AMethode), ADonnees);
}

// --- The resources of a course ---

// The resources of the course (of one genre with the second form), in the order of its relations, each
// resource's table and the relation table positioned, the course table kept; ARoutine(record).
template <class F>
bool ParcoursRessourcesDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                         TypeOptionsParcoursCours AOptions, F&& ARoutine, void* ADonnees = nullptr);
template <class F>
bool ParcoursRessourcesDuGenreDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                const TypeDomaine& ADomaine, TypeOptionsParcoursCours AOptions,
                                                F&& ARoutine, void* ADonnees = nullptr);
template <class F>
bool ParcoursRessourcesDuCoursCourantSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                TypeOptionsParcoursCours AOptions, F&& ARoutine,
                                                void* ADonnees = nullptr) {
  return ParcoursRessourcesDeCoursSurDomaine(ABase, ABase.FCours->NumArticleCourant(), ADomaine, AOptions,
                                             std::forward<F>(ARoutine), ADonnees);
}
template <class F>
bool ParcoursRessourcesDuGenreDuCoursCourantSurDomaine(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                                       const TypeDomaine& ADomaine, TypeOptionsParcoursCours AOptions,
                                                       F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursRessourcesDuGenreDeCoursSurDomaine(ABase, ABase.FCours->NumArticleCourant(), AGenre, ADomaine,
                                                    AOptions, std::forward<F>(ARoutine), ADonnees);
}
// The distinct resources of the course: the walk above with its merge on, so that a multi-occurrence
// resource held through several relations is visited once, with their count and the union of their
// weeks within the domain in the record; an empty domain visits nothing.
template <class F>
bool ParcoursRessourcesDistinctesDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                   const TypeDomaine& ADomaine, F&& ARoutine,
                                                   void* ADonnees = nullptr) {
  return ParcoursRessourcesDeCoursSurDomaine(ABase, ANumeroCours, ADomaine, {}, std::forward<F>(ARoutine), ADonnees);
}
template <class F>
bool ParcoursRessourcesDistinctesDuCoursCourant(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, F&& ARoutine,
                                                void* ADonnees = nullptr) {
  return ParcoursRessourcesDistinctesDeCoursSurDomaine(ABase, ABase.FCours->NumArticleCourant(), ADomaine,
                                                       std::forward<F>(ARoutine), ADonnees);
}
// The forms with an object's method taking the record.
template <class T>
bool ParcoursRessourcesDeCoursSurDomaineMethode(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                                TypeOptionsParcoursCours AOptions, void* ADonnees, T& AObjet,
                                                bool (T::*AMethode)(TypeRessourceParcourue&)) {
  return ParcoursRessourcesDeCoursSurDomaine(ABase, ANumeroCours, ADomaine, AOptions, Methode(AObjet, AMethode),
                                             ADonnees);
}
template <class T>
bool ParcoursRessourcesDuCoursCourantSurDomaineMethode(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                       TypeOptionsParcoursCours AOptions, void* ADonnees, T& AObjet,
                                                       bool (T::*AMethode)(TypeRessourceParcourue&)) {
  return ParcoursRessourcesDuCoursCourantSurDomaine(ABase, ADomaine, AOptions, Methode(AObjet, AMethode), ADonnees);
}
template <class T>
bool ParcoursRessourcesDuGenreDeCoursSurDomaineMethode(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                       TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                                       TypeOptionsParcoursCours AOptions, void* ADonnees, T& AObjet,
                                                       bool (T::*AMethode)(TypeRessourceParcourue&)) {
  return ParcoursRessourcesDuGenreDeCoursSurDomaine(ABase, ANumeroCours, AGenre, ADomaine, AOptions,
                                                    Methode(AObjet, AMethode), ADonnees);
}

// --- The relations of a course, of a weighting, of a resource in a course ---

// The relations of the course whose weeks meet the domain, in the order of the index by course, the
// relation table on each.
template <class F>
bool ParcoursRelationsDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                        F&& ARoutine, void* ADonnees = nullptr) {
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  const TCardinalDynArray liste = relations.NumerosArticlesDuCoursSurDomaine(ANumeroCours, ADomaine);
  return parcours_detail::VisiterArticles(relations, liste, parcours_detail::Tous, ARoutine, ADonnees);
}
template <class T>
bool ParcoursRelationsDeCoursSurDomaineMethode(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                               void* ADonnees, T& AObjet, bool (T::*AMethode)(void*)) {
  return ParcoursRelationsDeCoursSurDomaine(ABase, ANumeroCours, ADomaine, Methode(AObjet, AMethode), ADonnees);
}
template <class F>
bool ParcoursRelationsDuCoursCourantSurDomaineParRoutine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, F&& ARoutine,
                                                         void* ADonnees = nullptr) {
  return ParcoursRelationsDeCoursSurDomaine(ABase, ABase.FCours->NumArticleCourant(), ADomaine,
                                            std::forward<F>(ARoutine), ADonnees);
}
template <class T>
bool ParcoursRelationsDuCoursCourantSurDomaine(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, void* ADonnees,
                                               T& AObjet, bool (T::*AMethode)(void*)) {
  return ParcoursRelationsDuCoursCourantSurDomaineParRoutine(ABase, ADomaine, Methode(AObjet, AMethode), ADonnees);
}

// The relations whose weighting is that number, in creation order, the relation table on each.
template <class F>
bool ParcoursRelationsDePonderation(TBaseXiZYV& ABase, uint32_t ANumeroPonderation, F&& ARoutine,
                                    void* ADonnees = nullptr) {
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  const TCardinalDynArray liste = relations.NumerosArticlesDePonderationNumero(ANumeroPonderation);
  return parcours_detail::VisiterArticles(
      relations, liste,
      [ANumeroPonderation](const TypeRelationCoursRessource& ARelation) {
        return ARelation.NumeroPonderation == ANumeroPonderation;
      },
      ARoutine, ADonnees);
}

// What the walk of a resource's relations in a course under the week lock gives its routine.
struct TypeContexteRelationVerrouillee {
  TypeDomaine Domaine;
  TypeGenreRessource Genre = TypeGenreRessource::Professeur;
  uint32_t Numero = 0;
  // The relation's weeks within the lock's weeks.
  TypeDomaine Semaines;
};
// The relations of the resource in the course, the relation table on each; ARoutine(context) for each
// whose weeks within the lock's are not empty.
template <class F>
bool ParcoursRelationsDeRessourceDuCoursDansDomaineVerrouille(TBaseXiZYV& ABase, TypeGenreRessource AGenre,
                                                              uint32_t ANumero, uint32_t ANumeroCours,
                                                              const TypeParametresVerrouSemaines& AVerrou,
                                                              const TypeDomaine& ADomaine, F&& ARoutine) {
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  const TCardinalDynArray liste = relations.NumerosArticlesDuCoursDeRessource(ANumeroCours, AGenre, ANumero);
  TypeContexteRelationVerrouillee contexte{ADomaine, AGenre, ANumero, {}};
  auto appel = [&] { return static_cast<bool>(ARoutine(contexte)); };
  return parcours_detail::VisiterArticles(
      relations, liste,
      [&](const TypeRelationCoursRessource& ARelation) {
        contexte.Semaines = ARelation.DomaineRelation * AVerrou.FDomaineVerrouillage;
        return !contexte.Semaines.EstVide();
      },
      appel, nullptr);
}

// --- The children of a parent course ---

// Each child of the parent (its course relations, by father), the course table on the child.
template <class F>
bool ParcoursFilsDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCoursPere, F&& ARoutine, void* ADonnees = nullptr);
template <class F>
bool ParcoursFilsDuCoursCourant(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursFilsDeCours(ABase, ABase.FCours->NumArticleCourant(), std::forward<F>(ARoutine), ADonnees);
}
// The normal children of the current course, when it is a father and the domain is not empty, that
// hold the resource (or a part of a class, the class of a part) on the domain, the course table on each
// and back on the father afterwards. A routine taking (data, count) is also told how many relations of
// the child with the resource found, one after the other from the first found, meet the domain.
template <class F>
bool ParcoursFilsDuCoursCourantAvecRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                             const TypeDomaine& ADomaine, F&& ARoutine, void* ADonnees = nullptr) {
  TXiCours& cours = *ABase.FCours;
  const uint32_t pere = cours.NumArticleCourant();
  const auto* article = cours.GetArticle(pere);
  if (ADomaine.EstVide() || !article || article->FContenu.Parente != TypeParenteCours::CoursPere) return false;
  TSauvegardeCourants sauvegarde{ABase.TableDuGenreRessource(AGenre), ABase.FRelationCoursRessource, &cours};
  for (uint32_t fils : cours.ListeFils(pere)) {
    uint32_t nombre = 0;
    if (!parcours_detail::RessourceDansFils(ABase, AGenre, ANumero, fils, ADomaine, nombre) ||
        !cours.AccederParNumero(fils))
      continue;
    if (parcours_detail::AppelerAvecNombre(ARoutine, ADonnees, nombre)) return true;
  }
  return false;
}

template <class T>
bool ParcoursFilsDeCoursMethode(TBaseXiZYV& ABase, uint32_t ANumeroCoursPere, void* ADonnees, T& AObjet,
                                bool (T::*AMethode)(void*)) {
  return ParcoursFilsDeCours(ABase, ANumeroCoursPere, Methode(AObjet, AMethode), ADonnees);
}
template <class T>
bool ParcoursFilsDuCoursCourantAvecContexte(TBaseXiZYV& ABase, void* ADonnees, T& AObjet, bool (T::*AMethode)(void*)) {
  return ParcoursFilsDuCoursCourant(ABase, Methode(AObjet, AMethode), ADonnees);
}

// --- Other walks of courses (the course table on each visited course) ---

// The normal lessons of a subject, ascending, each once: with AAvecRelations those of its teacher
// relations, with AAvecCoursDeLaMatiere those whose own subject it is.
template <class F>
bool ParcoursCoursDeMatiere(TBaseXiZYV& ABase, uint32_t ANumeroMatiere, bool AAvecCoursDeLaMatiere, bool AAvecRelations,
                            F&& ARoutine, void* ADonnees = nullptr) {
  const TCardinalDynArray liste =
      parcours_detail::NumerosCoursDeMatiere(ABase, ANumeroMatiere, AAvecCoursDeLaMatiere, AAvecRelations);
  return parcours_detail::VisiterArticles(*ABase.FCours, liste, parcours_detail::Tous, ARoutine, ADonnees);
}
template <class F>
bool ParcoursCoursDeMatiereCourante(TBaseXiZYV& ABase, bool AAvecCoursDeLaMatiere, bool AAvecRelations, F&& ARoutine,
                                    void* ADonnees = nullptr) {
  return ParcoursCoursDeMatiere(ABase, ABase.FMatiere->NumArticleCourant(), AAvecCoursDeLaMatiere, AAvecRelations,
                                std::forward<F>(ARoutine), ADonnees);
}

// The other courses of the current course's identifier, ascending. The course table then goes back to
// the current course, unless AResterSurLeCoursTrouve and a routine answered true: it stays on that one.
template <class F>
bool ParcoursCoursDeMemeIdentifiant(TBaseXiZYV& ABase, bool AResterSurLeCoursTrouve, F&& ARoutine,
                                    void* ADonnees = nullptr) {
  TXiCours& cours = *ABase.FCours;
  const uint32_t depart = cours.NumArticleCourant();
  const auto* article = cours.GetArticle(depart);
  if (!article) return false;
  TCardinalDynArray autres =
      parcours_detail::Croissants(cours.ListeCoursDIdentifiant(article->FContenu.IdentifiantCours));
  std::erase(autres, depart);
  uint32_t trouve = 0;
  auto appel = [&] {
    trouve = cours.NumArticleCourant();
    return parcours_detail::AppelerCours(ARoutine, ADonnees);
  };
  const bool resultat = parcours_detail::VisiterArticles(cours, autres, parcours_detail::Tous, appel, nullptr);
  if (resultat && AResterSurLeCoursTrouve) cours.AccederParNumero(trouve);
  return resultat;
}

// The other children of the current child course's father whose places overlap its own in a compatible
// week kind (a course of no duration overlaps nothing); nothing for a course that is not a child.
template <class F>
bool ParcoursFreresChevauchantsDuCoursCourant(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees = nullptr) {
  TXiCours& cours = *ABase.FCours;
  const TCardinalDynArray freres = cours.NumerosCoursFreresVoisins(cours.NumArticleCourant());
  return parcours_detail::VisiterArticles(cours, freres, parcours_detail::Tous, ARoutine, ADonnees);
}

// The courses of a status whose weeks meet the domain, ascending; of each status of a set in turn.
template <class F>
bool ParcoursCoursDuStatutSurDomaine(TBaseXiZYV& ABase, TypeStatutCours AStatut, const TypeDomaine& ADomaine,
                                     F&& ARoutine, void* ADonnees = nullptr) {
  TXiCours& cours = *ABase.FCours;
  const TCardinalDynArray liste = parcours_detail::Croissants(cours.NumerosArticlesDeStatut(AStatut));
  return parcours_detail::VisiterArticles(
      cours, liste,
      [&](const TypeCours& ACours) {
        return ACours.StatutCours == AStatut && !(ACours.DomaineCours * ADomaine).EstVide();
      },
      ARoutine, ADonnees);
}
template <class F>
bool ParcoursCoursDesStatutsSurDomaine(TBaseXiZYV& ABase, TypeMasqueStatuts AStatuts, const TypeDomaine& ADomaine,
                                       F&& ARoutine, void* ADonnees = nullptr) {
  for (unsigned statut = 0; statut < NombreStatutsCours; ++statut)
    if ((AStatuts >> statut & 1u) != 0 &&
        ParcoursCoursDuStatutSurDomaine(ABase, static_cast<TypeStatutCours>(statut), ADomaine, ARoutine, ADonnees))
      return true;
  return false;
}

// The periods of the current course's calendar (ascending, each once) whose weeks meet the course's
// potential weeks and that AFiltre(period record) accepts, the period table on each.
template <class F, class FFiltre>
bool ParcoursPeriodesCalendrierDuCoursCourant(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees, FFiltre&& AFiltre) {
  TXiCours& cours = *ABase.FCours;
  const auto* article = cours.GetArticle(cours.NumArticleCourant());
  if (!article) return false;
  const TypeDomaine potentiel = article->FContenu.DomainePotentiel;
  const TCardinalDynArray periodes =
      ABase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
          article->FContenu.NumeroCalendrier, true);
  return parcours_detail::VisiterArticles(
      *ABase.FPeriodeCalendrier, periodes,
      [&](const TypePeriodeCalendrier& APeriode) {
        return !(APeriode.DomainePeriode * potentiel).EstVide() && static_cast<bool>(AFiltre(APeriode));
      },
      ARoutine, ADonnees);
}
template <class F>
bool ParcoursPeriodesCalendrierDuCoursCourant(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursPeriodesCalendrierDuCoursCourant(ABase, std::forward<F>(ARoutine), ADonnees, parcours_detail::Tous);
}

// --- Small routines to give the walks ---

// Counts the visits; never stops the walk.
inline auto RoutineCompter(uint32_t& ACompteur) {
  return [&ACompteur] {
    ++ACompteur;
    return false;
  };
}
// Stops at the first visit: the walk then answers whether there is anything to visit.
inline auto RoutineExiste() {
  return [] { return true; };
}
// Adds the table's current article to the set; never stops the walk.
inline auto RoutineAjouterCourant(TXiCourant& ATable, EnsembleCardinal& AEnsemble) {
  return [&ATable, &AEnsemble] {
    AEnsemble.Add(ATable.NumArticleCourant());
    return false;
  };
}
// Adds the current course when it is a normal lesson that is not a father (AAuPereDesFils false), or the
// father of the current course when it is a normal child (AAuPereDesFils true); never stops the walk.
inline auto RoutineAjouterCoursCourant(TXiCours& ACours, EnsembleCardinal& AEnsemble, bool AAuPereDesFils) {
  return [&ACours, &AEnsemble, AAuPereDesFils] {
    const auto* article = ACours.GetArticle(ACours.NumArticleCourant());
    if (!article || article->FContenu.StatutCours != TypeStatutCours::EnseignementNormal) return false;
    const TypeParenteCours parente = article->FContenu.Parente;
    if (!AAuPereDesFils && parente != TypeParenteCours::CoursPere) AEnsemble.Add(ACours.NumArticleCourant());
    if (AAuPereDesFils && parente == TypeParenteCours::CoursFils) AEnsemble.Add(article->FContenu.NumeroCoursPere);
    return false;
  };
}
// Adds the visited weeks of each resource to AUnion; never stops the walk.
inline auto RoutineUnirSemaines(TypeDomaine& AUnion) {
  return [&AUnion](TypeRessourceParcourue& ARessource) {
    AUnion = AUnion + ARessource.Domaine * TypeDomaine::DomainePlein();
    return false;
  };
}

// ---------------------------------------------------------------------------------------------------------

namespace parcours_detail {

// The relations of AListe, in order, gathered into visits: one per relation, or, for a resource of
// several occurrences without ASansFusion, the relations that follow one another with the same course
// and resource merged. AVisiter(first relation, last relation, weeks, count of relations meeting
// ADomaine) with the relation table left on the last one; AGarder(record) tells the relations to take.

template <class FGarder, class FVisiter>
bool ParcourirRelations(TXiRelationCoursRessource& ARelations, std::span<const uint32_t> AListe, bool AFusion,
                        const TypeDomaine& ADomaine, bool AAvecDomaine, FGarder AGarder, FVisiter AVisiter) {
  bool resultat = false;
  const uint64_t domaine = ADomaine.ValeurMasquee();
  const uint64_t filtre = AAvecDomaine ? domaine : TypeDomaine::Masque;
  for (size_t i = 0; i < AListe.size(); ++i) {
    const auto* article = ARelations.GetArticle(AListe[i]);
    if (!article || !AGarder(article->FContenu)) continue;
    const TypeRelationCoursRessource& premiere = article->FContenu;
    const uint64_t semainesPremiere = premiere.DomaineRelation.ValeurMasquee();
    uint64_t semaines = semainesPremiere & filtre;
    uint32_t nombre = (semainesPremiere & domaine) != 0 ? 1 : 0;
    size_t derniere = i;
    if (AFusion)
      while (derniere + 1 < AListe.size()) {
        const auto* suivante = ARelations.GetArticle(AListe[derniere + 1]);
        if (!suivante || suivante->FContenu.NumeroCours != premiere.NumeroCours ||
            suivante->FContenu.GenreRessource != premiere.GenreRessource ||
            suivante->FContenu.NumeroRessource != premiere.NumeroRessource)
          break;
        ++derniere;
        const uint64_t semainesSuivante = suivante->FContenu.DomaineRelation.ValeurMasquee();
        semaines |= semainesSuivante & filtre;
        if ((semainesSuivante & domaine) != 0) ++nombre;
      }
    ARelations.AccederParNumero(AListe[derniere]);
    const uint32_t numeroPremiere = AListe[i];
    i = derniere;
    resultat = AVisiter(numeroPremiere, TypeDomaine::DepuisValeur(semaines), nombre);
    if (resultat) break;
  }
  return resultat;
}

}  // namespace parcours_detail

template <class F>
bool ParcoursCoursDesStatutsDeRessourceSurDomaine(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                                  TypeMasqueStatuts AStatuts, const TypeDomaine& ADomaine,
                                                  TypeOptionsParcoursCours AOptions, F&& ARoutine, void* ADonnees) {
  if (!AOptions.Forcer && !AOptions.IgnorerDomaine && ADomaine.EstVide()) return false;
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TXiCours& cours = *ABase.FCours;
  const bool fusion = !AOptions.SansFusion && NombreOccurrencesRessource(ABase, AGenre, ANumero) >= 2;
  const TCardinalDynArray liste = relations.NumerosArticlesDeRessourceNumeroEtGenre(ANumero, AGenre);
  TSauvegardeCourants sauvegarde{&relations, &cours};
  return parcours_detail::ParcourirRelations(
      relations, liste, fusion, ADomaine, false,
      [&](const TypeRelationCoursRessource& ARelation) {
        if (ARelation.GenreRessource != AGenre || ARelation.NumeroRessource != ANumero) return false;
        const auto* article = cours.GetArticle(ARelation.NumeroCours);
        return article && (AStatuts >> static_cast<unsigned>(article->FContenu.StatutCours) & 1u) != 0;
      },
      [&](uint32_t APremiere, const TypeDomaine& ASemaines, uint32_t) {
        const uint64_t semaines = ASemaines.ValeurMasquee();
        const bool visiter =
            AOptions.IgnorerDomaine || (semaines & ADomaine.ValeurMasquee()) != 0 || (AOptions.Forcer && semaines == 0);
        if (!visiter) return false;
        cours.AccederParNumero(relations.GetArticle(APremiere)->FContenu.NumeroCours);
        return parcours_detail::AppelerCours(ARoutine, ADonnees);
      });
}

namespace parcours_detail {

// A buffer of the base's walks: taken by a walk whose numbers do not fit in place (a nested walk takes
// another), given back emptied when it ends, never freed, so that a warm walk allocates nothing.
std::vector<uint32_t>& EmprunterTampon(TBaseXiZYV& ABase);
void RendreTampon(TBaseXiZYV& ABase, std::vector<uint32_t>& ATampon) noexcept;

// The numbers one walk gathers before its visits: in place up to a handful, in a buffer of the base
// beyond.
class TNumerosDuParcours {
 public:
  explicit TNumerosDuParcours(TBaseXiZYV& ABase) : FBase(ABase) {}
  ~TNumerosDuParcours() {
    if (FTas) RendreTampon(FBase, *FTas);
  }
  TNumerosDuParcours(const TNumerosDuParcours&) = delete;
  TNumerosDuParcours& operator=(const TNumerosDuParcours&) = delete;

  void Ajouter(uint32_t ANumero) {
    if (FTaille < Capacite) {
      FLocaux[FTaille] = ANumero;
    } else {
      if (FTaille == Capacite) {
        FTas = &EmprunterTampon(FBase);
        FTas->assign(FLocaux, FLocaux + Capacite);
      }
      FTas->push_back(ANumero);
    }
    ++FTaille;
  }
  std::span<const uint32_t> Vue() const {
    return FTaille <= Capacite ? std::span<const uint32_t>(FLocaux, FTaille) : std::span<const uint32_t>(*FTas);
  }

 private:
  static constexpr size_t Capacite = 16;
  TBaseXiZYV& FBase;
  uint32_t FLocaux[Capacite];
  size_t FTaille = 0;
  std::vector<uint32_t>* FTas = nullptr;
};

// The relations of a course (of one genre when AAvecGenre), in the order of the index by course.
void RelationsDuCours(TXiRelationCoursRessource& ARelations, uint32_t ANumeroCours, bool AAvecGenre,
                      TypeGenreRessource AGenre, TNumerosDuParcours& ANumeros);

template <class F>
bool ParcourirRessourcesDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, std::span<const uint32_t> AListe,
                                const TypeDomaine& ADomaine, TypeOptionsParcoursCours AOptions, F& ARoutine,
                                void* ADonnees) {
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TRetourPositions sauvegarde{&relations, ABase.FCours};
  // The table of each genre, looked up once per walk.
  TXiClientServeur_* tables[NombreGenresRessource] = {};
  bool tablesCherchees[NombreGenresRessource] = {};
  bool resultat = false;
  size_t debut = 0;
  while (debut < AListe.size() && !resultat) {
    const auto* article = relations.GetArticle(AListe[debut]);
    if (!article || article->FContenu.NumeroCours != ANumeroCours) {
      ++debut;
      continue;
    }
    const TypeRelationCoursRessource& relation = article->FContenu;
    const auto genre = static_cast<size_t>(relation.GenreRessource);
    if (genre >= NombreGenresRessource) {
      ++debut;
      continue;
    }
    if (!tablesCherchees[genre]) {
      tables[genre] = ABase.TableDuGenreRessource(relation.GenreRessource);
      tablesCherchees[genre] = true;
    }
    TXiClientServeur_* tableRessource = tables[genre];
    const uint32_t occurrences = NombreOccurrencesRessource(ABase, relation.GenreRessource, relation.NumeroRessource);
    // The relations of this visit: this one, or the following ones of the same resource when merged
    // (the fusion depends on the resource: decided per relation, before the merge).
    size_t fin = debut + 1;
    const bool fusion = !AOptions.SansFusion && occurrences >= 2;
    if (fusion)
      while (fin < AListe.size()) {
        const auto* suivante = relations.GetArticle(AListe[fin]);
        if (!suivante || suivante->FContenu.NumeroCours != ANumeroCours ||
            suivante->FContenu.GenreRessource != relation.GenreRessource ||
            suivante->FContenu.NumeroRessource != relation.NumeroRessource)
          break;
        ++fin;
      }
    const std::span<const uint32_t> visite = AListe.subspan(debut, fin - debut);
    debut = fin;
    if (!tableRessource || !tableRessource->GetArticle_(relation.NumeroRessource)) continue;
    TypeRessourceParcourue ressource;
    ressource.Donnees = ADonnees;
    ressource.Genre = relation.GenreRessource;
    ressource.Numero = relation.NumeroRessource;
    ressource.NombreOccurrences = occurrences;
    resultat = ParcourirRelations(
        relations, visite, fusion, ADomaine, true, [](const TypeRelationCoursRessource&) { return true; },
        [&](uint32_t, const TypeDomaine& ASemaines, uint32_t ANombre) {
          const bool vide = ASemaines.ValeurMasquee() == 0;
          const bool visiter = AOptions.IgnorerDomaine || !vide || (AOptions.Forcer && vide);
          if (!visiter) return false;
          TRetourPositions gardes{ABase.FCours, tableRessource};
          tableRessource->AccederParNumero(ressource.Numero);
          ressource.Domaine = ASemaines;
          ressource.NombreOccurrencesDansCours = ANombre;
          return static_cast<bool>(ARoutine(ressource));
        });
  }
  return resultat;
}
}  // namespace parcours_detail

template <class F>
bool ParcoursRessourcesDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                         TypeOptionsParcoursCours AOptions, F&& ARoutine, void* ADonnees) {
  parcours_detail::TNumerosDuParcours liste(ABase);
  parcours_detail::RelationsDuCours(*ABase.FRelationCoursRessource, ANumeroCours, false, {}, liste);
  return parcours_detail::ParcourirRessourcesDeCours(ABase, ANumeroCours, liste.Vue(), ADomaine, AOptions, ARoutine,
                                                     ADonnees);
}

template <class F>
bool ParcoursRessourcesDuGenreDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                const TypeDomaine& ADomaine, TypeOptionsParcoursCours AOptions,
                                                F&& ARoutine, void* ADonnees) {
  parcours_detail::TNumerosDuParcours liste(ABase);
  parcours_detail::RelationsDuCours(*ABase.FRelationCoursRessource, ANumeroCours, true, AGenre, liste);
  return parcours_detail::ParcourirRessourcesDeCours(ABase, ANumeroCours, liste.Vue(), ADomaine, AOptions, ARoutine,
                                                     ADonnees);
}

template <class F>
bool ParcoursFilsDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCoursPere, F&& ARoutine, void* ADonnees) {
  TXiRelationCours& liens = *ABase.FRelationCours;
  TXiCours& cours = *ABase.FCours;
  const TCardinalDynArray fils = liens.NumerosArticlesDeCoursPereNumero(ANumeroCoursPere);
  TSauvegardeCourants sauvegarde{&liens, &cours};
  bool resultat = false;
  for (uint32_t lien : fils) {
    const auto* article = liens.GetArticle(lien);
    if (!article || !cours.AccederParNumero(article->FContenu.NumeroCoursFils)) continue;
    liens.AccederParNumero(lien);
    resultat = parcours_detail::AppelerCours(ARoutine, ADonnees);
    if (resultat) break;
  }
  return resultat;
}

}  // namespace nv
