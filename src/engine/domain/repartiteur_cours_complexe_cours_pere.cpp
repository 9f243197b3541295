// The analysis of a parent course's children for the splitter of complex courses
// (repartiteur_cours_complexe.h): whether the children cover every resource of the parent at each slot and
// period (a class covered through all the parts of one of its partitions), and whether they keep its site
// and its subject.
#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/domain/parcours_articles.h"
#include "engine/domain/repartiteur_cours_complexe.h"
#include "engine/domain/salles.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Decides coverage by building an index of what the children occupy, then looking up every
// resource of the parent in it. Each child resource is recorded under its kind, period and slot;
// each parent resource must then be found at every slot and period of the parent, a class also
// through the parts of one of its partitions. The first gap ends the analysis with the empty set,
// so site and subject are compared only once coverage holds. The index must be complete before the
// lookups, since several children may cover one resource together.
TypeHomogeneiteCours TRepartiteurCoursComplexe::AnalyserCoursPere(uint32_t ACoursPere) {
  TBaseXiZYV* base = BaseZyvCourante();
  if (!base) return {};
  const auto* articlePere = base->FCours->GetArticle(ACoursPere);
  if (!articlePere) return {};
  const TypeCours pere = articlePere->FContenu;
  // A course on both weeks is split into A and B, so that a child in week A and another in week B
  // together cover a parent on both. Any other period is compared only with itself.
  const auto periodes = [](TypeGenrePeriode APeriode) {
    return APeriode == TypeGenrePeriode::SemaineAB
               ? std::vector<TypeGenrePeriode>{TypeGenrePeriode::SemaineA, TypeGenrePeriode::SemaineB}
               : std::vector<TypeGenrePeriode>{APeriode};
  };
  const auto ressources = [&](uint32_t ACours) {
    std::vector<std::pair<TypeGenreRessource, uint32_t>> liste;
    ParcoursRessourcesDeCoursSurDomaine(*base, ACours, TypeDomaine::DomainePlein(), {},
                                        [&](TypeRessourceParcourue& ARessource) {
                                          liste.emplace_back(ARessource.Genre, ARessource.Numero);
                                          return false;
                                        });
    return liste;
  };
  using Cle = std::tuple<TypeGenreRessource, TypeGenrePeriode, uint32_t>;
  std::map<Cle, std::set<uint32_t>> couverts;
  // The children are listed first, so their resources are read outside the traversal that finds
  // them.
  std::vector<uint32_t> fils;
  ParcoursFilsDeCours(
      *base, ACoursPere,
      [&] {
        fils.push_back(base->FCours->NumArticleCourant());
        return false;
      },
      nullptr);
  for (uint32_t numeroFils : fils) {
    const TypeCours& f = base->FCours->Get(numeroFils);
    const auto periodesFils = periodes(f.Periode);
    for (const auto& [genre, numero] : ressources(numeroFils)) {
      // Groups are left out here and in the parent's check below: a group is neither required nor
      // counted as cover.
      if (genre == TypeGenreRessource::Groupe) continue;
      // Place counts from the parent's first slot. The sum is made in 64 bits so that it cannot
      // wrap, and slots past the parent's end are dropped: with a parent of 4 slots, a child at 2
      // lasting 3 records slots 2 and 3.
      for (uint64_t creneau = f.Place; creneau < uint64_t{f.Place} + f.Duree && creneau < pere.Duree; ++creneau)
        for (TypeGenrePeriode periode : periodesFils)
          couverts[Cle{genre, periode, static_cast<uint32_t>(creneau)}].insert(numero);
    }
  }
  const auto contient = [&](TypeGenreRessource AGenre, TypeGenrePeriode APeriode, uint32_t ACreneau, uint32_t ANumero) {
    const auto it = couverts.find(Cle{AGenre, APeriode, ACreneau});
    return it != couverts.end() && it->second.count(ANumero) != 0;
  };
  for (const auto& [genre, numero] : ressources(ACoursPere)) {
    if (genre == TypeGenreRessource::Groupe) continue;
    for (TypeGenrePeriode periode : periodes(pere.Periode))
      for (uint32_t creneau = 0; creneau < pere.Duree; ++creneau) {
        if (contient(genre, periode, creneau, numero)) continue;
        bool parPartition = false;
        if (genre == TypeGenreRessource::Classe)
          for (uint32_t partition : base->FPartition->NumerosArticlesDeClasseNumero(numero)) {
            const TCardinalDynArray parties = base->FPartieDeClasse->NumerosArticlesDePartitionNumero(partition);
            // A partition without parts is refused explicitly, because all_of is true on an empty
            // list.
            if (!parties.empty() && std::all_of(parties.begin(), parties.end(), [&](uint32_t APartie) {
                  return contient(TypeGenreRessource::PartieDivision, periode, creneau, APartie);
                })) {
              parPartition = true;
              break;
            }
          }
        if (!parPartition) return {};
      }
  }
  TypeHomogeneiteCours homogeneite{TypeHomogeneite::hHomogeneOccupation};
  const uint32_t sitePere = NumeroSiteDeCours(ACoursPere, TypeDomaine::DomainePlein());
  // With no children this test and the next are true; that is reached only when the parent has
  // nothing to cover.
  if (std::all_of(fils.begin(), fils.end(),
                  [&](uint32_t AFils) { return NumeroSiteDeCours(AFils, TypeDomaine::DomainePlein()) == sitePere; }))
    homogeneite.Inclure(TypeHomogeneite::hHomogeneSite);
  if (std::all_of(fils.begin(), fils.end(),
                  [&](uint32_t AFils) { return base->FCours->Get(AFils).NumeroMatiere == pere.NumeroMatiere; }))
    homogeneite.Inclure(TypeHomogeneite::hHomogeneMatiere);
  return homogeneite;
}

}  // namespace nv
