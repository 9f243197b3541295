// Traversals of linked articles: the courses of a resource, the resources of a course and the child
// courses of a parent course, each visited with the current article of its table positioned on it while
// the caller's routine runs. The first routine call that answers true stops the walk; a walk answers the
// last value its routine returned (false when nothing was visited).
//
// Every walk saves the current article of each table it moves and puts it back before returning, also
// when the routine throws (`TSauvegardeCourants`), so walks nest, even over the same table. Routines are
// any callable: `bool(void)` for the course walks, `bool(TypeRessourceParcourue&)` for the resources of a
// course; the named forms are thin forms over the walks. The walks take the base explicitly; the forms
// without a base work on the current base (`BaseZyvCourante`, the base at the kernel's current rank),
// which none of them switches.
//
// Multi-occurrence resources (a teacher or a room that stands for several): a course may hold one
// through several relations, which a walk merges into one visit over the union of their weeks unless
// `SansFusion` is set. How many of a visited resource's relations in the course meet the domain is given
// to the routine in the record (`NombreOccurrencesDansCours`) rather than in a process-wide variable.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <utility>

#include "core/domaine.h"
#include "kernel/xi_courant.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/types_cours.h"

namespace nv {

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

namespace parcours_detail {
// A routine without argument, or one taking the caller's data.
template <class F>
bool AppelerCours(F& ARoutine, void* ADonnees) {
  if constexpr (std::is_invocable_r_v<bool, F&, void*>)
    return ARoutine(ADonnees);
  else
    return ARoutine();
}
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

// --- The children of a parent course ---

// Each child of the parent (its course relations, by father), the course table on the child.
template <class F>
bool ParcoursFilsDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCoursPere, F&& ARoutine, void* ADonnees = nullptr);
template <class F>
bool ParcoursFilsDuCoursCourant(TBaseXiZYV& ABase, F&& ARoutine, void* ADonnees = nullptr) {
  return ParcoursFilsDeCours(ABase, ABase.FCours->NumArticleCourant(), std::forward<F>(ARoutine), ADonnees);
}

// ---------------------------------------------------------------------------------------------------------

namespace parcours_detail {

// The relations of AListe, in order, gathered into visits: one per relation, or, for a resource of
// several occurrences without ASansFusion, the relations that follow one another with the same course
// and resource merged. AVisiter(first relation, last relation, weeks, count of relations meeting
// ADomaine) with the relation table left on the last one; AGarder(record) tells the relations to take.
template <class FGarder, class FVisiter>
bool ParcourirRelations(TXiRelationCoursRessource& ARelations, const TCardinalDynArray& AListe, bool AFusion,
                        const TypeDomaine& ADomaine, bool AAvecDomaine, FGarder AGarder, FVisiter AVisiter) {
  bool resultat = false;
  for (size_t i = 0; i < AListe.size(); ++i) {
    const auto* article = ARelations.GetArticle(AListe[i]);
    if (!article || !AGarder(article->FContenu)) continue;
    const TypeRelationCoursRessource& premiere = article->FContenu;
    auto semainesDe = [&](const TypeRelationCoursRessource& ARelation) {
      return AAvecDomaine ? ARelation.DomaineRelation * ADomaine
                          : ARelation.DomaineRelation * TypeDomaine::DomainePlein();
    };
    TypeDomaine semaines = semainesDe(premiere);
    uint32_t nombre = (premiere.DomaineRelation * ADomaine).EstVide() ? 0 : 1;
    size_t derniere = i;
    if (AFusion)
      while (derniere + 1 < AListe.size()) {
        const auto* suivante = ARelations.GetArticle(AListe[derniere + 1]);
        if (!suivante || suivante->FContenu.NumeroCours != premiere.NumeroCours ||
            suivante->FContenu.GenreRessource != premiere.GenreRessource ||
            suivante->FContenu.NumeroRessource != premiere.NumeroRessource)
          break;
        ++derniere;
        semaines = semaines + semainesDe(suivante->FContenu);
        if (!(suivante->FContenu.DomaineRelation * ADomaine).EstVide()) ++nombre;
      }
    ARelations.AccederParNumero(AListe[derniere]);
    const uint32_t numeroPremiere = AListe[i];
    i = derniere;
    resultat = AVisiter(numeroPremiere, semaines, nombre);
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
        const bool visiter =
            AOptions.IgnorerDomaine || !(ASemaines * ADomaine).EstVide() || (AOptions.Forcer && ASemaines.EstVide());
        if (!visiter) return false;
        cours.AccederParNumero(relations.GetArticle(APremiere)->FContenu.NumeroCours);
        return parcours_detail::AppelerCours(ARoutine, ADonnees);
      });
}

namespace parcours_detail {
template <class F>
bool ParcourirRessourcesDeCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TCardinalDynArray& AListe,
                                const TypeDomaine& ADomaine, TypeOptionsParcoursCours AOptions, F& ARoutine,
                                void* ADonnees) {
  TXiRelationCoursRessource& relations = *ABase.FRelationCoursRessource;
  TSauvegardeCourants sauvegarde{&relations, ABase.FCours};
  // The fusion depends on the resource: decided per relation, before the merge.
  TXiClientServeur_* tableRessource = nullptr;
  uint32_t occurrences = 1;
  bool resultat = false;
  size_t debut = 0;
  while (debut < AListe.size() && !resultat) {
    const auto* article = relations.GetArticle(AListe[debut]);
    if (!article || article->FContenu.NumeroCours != ANumeroCours) {
      ++debut;
      continue;
    }
    const TypeRelationCoursRessource& relation = article->FContenu;
    tableRessource = ABase.TableDuGenreRessource(relation.GenreRessource);
    occurrences = NombreOccurrencesRessource(ABase, relation.GenreRessource, relation.NumeroRessource);
    // The relations of this visit: this one, or the following ones of the same resource when merged.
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
    const TCardinalDynArray visite(AListe.begin() + static_cast<ptrdiff_t>(debut),
                                   AListe.begin() + static_cast<ptrdiff_t>(fin));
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
          const bool visiter =
              AOptions.IgnorerDomaine || !ASemaines.EstVide() || (AOptions.Forcer && ASemaines.EstVide());
          if (!visiter) return false;
          TSauvegardeCourants gardes{ABase.FCours, tableRessource};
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
  const TCardinalDynArray liste = ABase.FRelationCoursRessource->NumerosArticlesDeCoursNumero(ANumeroCours);
  return parcours_detail::ParcourirRessourcesDeCours(ABase, ANumeroCours, liste, ADomaine, AOptions, ARoutine,
                                                     ADonnees);
}

template <class F>
bool ParcoursRessourcesDuGenreDeCoursSurDomaine(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                const TypeDomaine& ADomaine, TypeOptionsParcoursCours AOptions,
                                                F&& ARoutine, void* ADonnees) {
  const TCardinalDynArray liste = ABase.FRelationCoursRessource->NumerosArticlesDuCoursDuGenre(ANumeroCours, AGenre);
  return parcours_detail::ParcourirRessourcesDeCours(ABase, ANumeroCours, liste, ADomaine, AOptions, ARoutine,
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
