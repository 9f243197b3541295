// The replacement of resources in a list of courses (`TAuxServiceRessourceCoursDirect`): one call of
// `ModifierRessources` of the course-resource service (services/courses/service_ressource_cours_direct.h),
// its "master", which builds it, runs `Traiter` once and frees it. In every course of the list the replaced
// resources of one genre leave the course over the weeks asked and the replacing resources of that genre
// join it over the same weeks.
// - Every replaced and replacing resource must exist in the table of its genre: a missing one raises
//   EExceptionArticleInexistant before anything is written. The compaction of every course is locked for
//   the whole list.
// - Each course is treated in a transaction of its own: a course refused leaves the base as it was (its
//   transaction rolled back, whatever the code, the multiplicity of a child's teachers and an indivisible
//   group of a father's distribution included) and the next course is treated. The answer counts, per
//   code, the courses refused with it. An exception other than a refusal rolls back the course being
//   treated and goes on to the caller; the courses treated before keep their changes.
// - The weeks treated in a course: its potential weeks (without its calendar's closed weeks unless
//   `cAussiDomaineCloture`) within the calendar periods the weeks asked touch. A father, child or
//   co-teaching course reaching beyond them is split first (not when `cAutoriserAjoutFeriePur` and the
//   weeks hold none of the course's frequency).
// - Removal through the master's change of a relation's weeks; addition checked (single occurrence
//   already there, closed weeks, calendars, already present, a group's components, an overlap tried in a
//   simulation on a simple course of the replacing resource), then the relation written, widened or created;
//   a teacher added to a father gets a child of its own, a child's resource is carried into its father, a
//   father's replacing resource into the children that held the replaced one, a group's components
//   added; a forecast group name given to a simple course's only teacher. A course that is not a father
//   is then cancelled on the weeks where its resources are absent, and a resource other than a group
//   added to a placed course has room made for it at the course's place by the substitute interface
//   (`CODE_REFUS_FAIRE_PLACE_SUBSTITUT` when it cannot; an unplaced course takes no room).
//
// Ownership: built on the master's proxy list and bases, never registered as a proxy; lives for one call.
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <set>

#include "model/shared/genres_semaines.h"
#include "services/courses/acces_cours_direct.h"

namespace nv {

class TServiceRessourceCoursDirect;

class TAuxServiceRessourceCoursDirect : public TServiceAccesCoursDirect {
  NV_CLASSE(TAuxServiceRessourceCoursDirect, TServiceAccesCoursDirect)
 public:
  TAuxServiceRessourceCoursDirect(TServiceRessourceCoursDirect& AServiceMaster, const TCardinalDynArray& AListeCours,
                                  TypeGenreRessource AGenreRessource, const TCardinalDynArray& ARessourcesRemplacees,
                                  const TCardinalDynArray& ARessourcesRemplacantes, const TypeDomaine& ADomaine,
                                  TypeOptionsModifRessource AOptions);

  void Traiter(TypeRefusMultiple& AResultat);

 protected:
  // Never registered: the master is the service its callers reach.
  void DefinirProxies() override {}

 private:
  // The course's refusals (empty: done), its writes left to the course's transaction.
  TypeRefus TraiterCours(uint32_t ACours, TypeRefusMultiple& AResultat);
  // The steps of TraiterCours, in order.
  // A father, child or co-teaching course reaching beyond the weeks treated split to keep those weeks
  // only (ACours read again).
  void FractionnerAuTraitement(uint32_t ANumero, TypeCours& ACours, const TypeDomaine& ATraitement);
  // The resources leaving the course: the replaced ones, and for groups added with nothing replaced
  // the components of those groups that the course (or its father) holds.
  ListeGenreRessourceEtNumero RessourcesARetirer(uint32_t ANumero, const TypeCours& ACours) const;
  // Whether a replaced or replacing class or part is one the father's distribution keeps whole, to be
  // changed in the father and not in one child.
  bool CiteIndivisibleDuPere(const TypeCours& ACours, const TypeDomaine& ATraitement) const;
  // The relations leaving: for each resource, its first row meeting the weeks asked.
  std::set<uint32_t> RelationsAEnlever(uint32_t ANumero, const ListeGenreRessourceEtNumero& ARessources) const;
  // The weeks asked taken off each relation through the master: the first refusal, empty when done.
  TypeRefus EnleverRelations(const TCardinalDynArray& ARelations);
  // Each replacing resource added, and room made for it: the first refusal, empty when done.
  TypeRefus AjouterRemplacantes(uint32_t ANumero, const TCardinalDynArray& AEnleves, const TypeDomaine& ATraitement);
  TypeDomaine DomaineTraitementDuCours(uint32_t ANumero, const TypeCours& ACours) const;
  bool AjoutFeriePurAutorise(const TypeDomaine& ADomaine, TypeGenrePeriode APeriode) const;
  void MarquerRessourceModifiee(uint32_t ACours);
  // The weeks of AFiltre during which the resource belongs to the course (its own relations).
  TypeDomaine DomaineRessource(TypeGenreRessource AGenre, uint32_t ARessource, uint32_t ACours,
                               const TypeDomaine& AFiltre) const;
  // The father's relations of the genre that every child of the father holds over the weeks: its
  // distribution keeps them undivided.
  TCardinalDynArray RelationsIndivisiblesDuPere(uint32_t APere, TypeGenreRessource AGenre,
                                                const TypeDomaine& ADomaine) const;
  // The course holds over the weeks, the relations listed aside, a group sharing a class or class part with
  // the group.
  bool CoursAUnGroupeLieAuGroupeHorsRelations(uint32_t AGroupe, uint32_t ACours, const TypeDomaine& ADomaine,
                                              const TCardinalDynArray& ARelationsAIgnorer) const;
  // Refusals raised as ETransmetteurRefus.
  void AjouterRessourceRemplacante(uint32_t ACours, uint32_t ARessource, const TCardinalDynArray& ARemplacees,
                                   const TypeDomaine& ATraitement);
  // The resource tried over ADomaine at the course's place on a simple course of its own, in a
  // simulation.
  void TesterSuperposition(uint32_t ANumero, const TypeCours& ACours, uint32_t ARessource, const TypeDomaine& ADomaine,
                           const TypeDomaine& ATraitement);
  TypeCodeRefus FinaliserAjout(bool ACree, uint32_t ARelation, TypeRelationCoursRessource& ARelationLue);
  bool AjouterComposantesDuGroupe(const TypeRelationCoursRessource& ARelation);
  bool RemplacerDansFils(const TypeRelationCoursRessource& ARelation);
  TypeCodeRefus ReporterDansPere(const TypeRelationCoursRessource& ARelation);
  // What follows the addition of the resource to a course that is not a father: the course cancelled
  // on the weeks where its resources are absent, room made for the resource at a placed course's place.
  void FairePlace(uint32_t ACours, uint32_t ARessource, const TypeDomaine& ATraitement);

  TServiceRessourceCoursDirect& FServiceMaster;
  TCardinalDynArray FListeCours;
  TypeGenreRessource FGenre;
  TCardinalDynArray FRemplacees;
  TCardinalDynArray FRemplacantes;
  TypeDomaine FDomaine;
  TypeOptionsModifRessource FOptions;
  // The children of a father in which a replaced resource was found, over the whole list.
  std::set<uint32_t> FFilsOuRessourcePereARemplacer;
};

}  // namespace nv
