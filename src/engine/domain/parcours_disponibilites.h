// Traversals of the availabilities (wishes, unavailabilities, priorities) of a teacher, a class, a room
// or a course, and of those that apply to a resource of any genre: the availability table is positioned
// on each visited availability while the routine runs; the first routine call that answers true stops the
// walk, which answers it (false when nothing stopped it). An article's availabilities come in the order
// of the table's index by article and genre of availability, so grouped by genre of availability.
//
// Weeks: without `Forcer`, only the availabilities whose weeks meet the domain are visited; with it,
// every one. Routines are any callable, `bool()` or `bool(void*)` (the caller's data); the ...Methode
// forms take an object and its method. Positions are put back on every way out, also when the routine
// throws. No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <utility>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_ressources.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv {

// The current article of the table of that availability genre; 0 for a genre without table.
uint32_t NumeroArticleCourantDuGenreDispo(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre);

namespace parcours_detail {
// The availabilities of the article, of one genre of availability when AGenreDispo is given, that
// meet the domain (all with AForcer).
TCardinalDynArray NumerosDisponibilites(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                        const TypeGenreDisponibilite* AGenreDispo, const TypeDomaine& ADomaine,
                                        bool AForcer);
}  // namespace parcours_detail

// Every availability of the article.
template <class F>
bool ParcoursDisponibilitesDeArticle(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                     const TypeDomaine& ADomaine, bool AForcer, F&& ARoutine,
                                     void* ADonnees = nullptr) {
  const TCardinalDynArray liste =
      parcours_detail::NumerosDisponibilites(ABase, AGenre, ANumero, nullptr, ADomaine, AForcer);
  return parcours_detail::VisiterArticles(*ABase.FDisponibilite, liste, parcours_detail::Tous, ARoutine, ADonnees);
}
// The same for the current article of the genre's table (nothing for a genre without table).
template <class F>
bool ParcoursDisponibilitesDeArticleCourant(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre,
                                            const TypeDomaine& ADomaine, bool AForcer, F&& ARoutine,
                                            void* ADonnees = nullptr) {
  const uint32_t numero = NumeroArticleCourantDuGenreDispo(ABase, AGenre);
  return numero != 0 &&
         ParcoursDisponibilitesDeArticle(ABase, AGenre, numero, ADomaine, AForcer, std::forward<F>(ARoutine), ADonnees);
}
template <class T>
bool ParcoursDisponibilitesDeArticleMethode(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                            const TypeDomaine& ADomaine, bool AForcer, void* ADonnees, T& AObjet,
                                            bool (T::*AMethode)(void*)) {
  return ParcoursDisponibilitesDeArticle(ABase, AGenre, ANumero, ADomaine, AForcer, Methode(AObjet, AMethode),
                                         ADonnees);
}
template <class T>
bool ParcoursDisponibilitesDeArticleCourantMethode(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre,
                                                   const TypeDomaine& ADomaine, bool AForcer, void* ADonnees, T& AObjet,
                                                   bool (T::*AMethode)(void*)) {
  return ParcoursDisponibilitesDeArticleCourant(ABase, AGenre, ADomaine, AForcer, Methode(AObjet, AMethode), ADonnees);
}

// The availabilities of the article of one genre of availability.
template <class F>
bool ParcoursDisponibilitesDuGenreDeArticle(TBaseXiZYV& ABase, TypeGenreArticleDispo AGenre, uint32_t ANumero,
                                            TypeGenreDisponibilite AGenreDispo, const TypeDomaine& ADomaine,
                                            bool AForcer, F&& ARoutine, void* ADonnees = nullptr) {
  const TCardinalDynArray liste =
      parcours_detail::NumerosDisponibilites(ABase, AGenre, ANumero, &AGenreDispo, ADomaine, AForcer);
  return parcours_detail::VisiterArticles(*ABase.FDisponibilite, liste, parcours_detail::Tous, ARoutine, ADonnees);
}

// The availabilities of the current course, of every genre or of one.
template <class F>
bool ParcoursDisponibilitesDuCoursCourant(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, bool AForcer, F&& ARoutine,
                                          void* ADonnees = nullptr) {
  return ParcoursDisponibilitesDeArticle(ABase, TypeGenreArticleDispo::GA_Cours, ABase.FCours->NumArticleCourant(),
                                         ADomaine, AForcer, std::forward<F>(ARoutine), ADonnees);
}
template <class T>
bool ParcoursDisponibilitesDuGenreDuCoursCourant(TBaseXiZYV& ABase, TypeGenreDisponibilite AGenreDispo,
                                                 const TypeDomaine& ADomaine, bool AForcer, void* AArgument, T& AObjet,
                                                 bool (T::*AMethode)(void*)) {
  return ParcoursDisponibilitesDuGenreDeArticle(ABase, TypeGenreArticleDispo::GA_Cours,
                                                ABase.FCours->NumArticleCourant(), AGenreDispo, ADomaine, AForcer,
                                                Methode(AObjet, AMethode), AArgument);
}

// The availabilities of one genre that apply to a resource: a class's, a teacher's or a plain room's
// own; a class part's class's; a room in a room group its outermost group's. A group has none of its
// own: with AAvecComposantes, those of each of its components (the class of a part component), in the
// order of its components.
template <class F>
bool ParcoursDisponibilitesDuGenreDeRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                              TypeGenreDisponibilite AGenreDispo, bool AAvecComposantes,
                                              const TypeDomaine& ADomaine, bool AForcer, F&& ARoutine,
                                              void* ADonnees = nullptr) {
  switch (AGenre) {
    case TypeGenreRessource::Groupe: {
      if (!AAvecComposantes) return false;
      TypeOptionsParcoursRessource options;
      options.AvecLies = true;
      return ParcoursRessourceNumero(
          ABase, TypeGenreRessource::Groupe, ANumero,
          [&](TypeRessourceParcourue& AComposante) {
            return AComposante.Genre != TypeGenreRessource::Groupe &&
                   ParcoursDisponibilitesDuGenreDeRessource(ABase, AComposante.Genre, AComposante.Numero, AGenreDispo,
                                                            false, ADomaine, AForcer, ARoutine, ADonnees);
          },
          nullptr, options);
    }
    case TypeGenreRessource::PartieDivision:
      return ParcoursDisponibilitesDuGenreDeArticle(ABase, TypeGenreArticleDispo::GA_Classe,
                                                    ABase.FPartieDeClasse->NumeroClasseDePartieDeClasseNumero(ANumero),
                                                    AGenreDispo, ADomaine, AForcer, ARoutine, ADonnees);
    case TypeGenreRessource::Salle: {
      const uint32_t racine = ABase.FRelationSalles->NumeroGroupeDeSallesRacine(ANumero);
      return ParcoursDisponibilitesDuGenreDeArticle(ABase, TypeGenreArticleDispo::GA_Salle,
                                                    racine != 0 ? racine : ANumero, AGenreDispo, ADomaine, AForcer,
                                                    ARoutine, ADonnees);
    }
    default:
      return ParcoursDisponibilitesDuGenreDeArticle(ABase, GenreArticleDispoDeGenreRessource(AGenre), ANumero,
                                                    AGenreDispo, ADomaine, AForcer, ARoutine, ADonnees);
  }
}

}  // namespace nv
