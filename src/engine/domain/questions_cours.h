// The everyday questions about courses and the cache invalidation that follows a course change:
//   - `TCours`: facts about one course or one father course (the fortnight a course stands for, whether
//     a father has children, the substitutes of a course, a father's minimal duration, the course of an
//     ident, the failure reason, the printing modes, the closure of a course on weeks, the classes a
//     course concerns) and the display deployment of children (`DeployerFils`, the only writes here:
//     the children's `EstExtrait` in the course table, a local change nothing journals or sends);
//   - `TCoursDomaine`: the resources, pupils and guardians of a course over a week domain, one sorted
//     list per genre or all the resources as a mapping by genre ordinal, and the comparison of a course's
//     resources with such a mapping;
//   - `TNotifCours::OnChangeCours_InvaliderCaches`: the subscriber of the course table's events that marks
//     the resources of a normal course whose cached values (occupations) must be recomputed, on creation,
//     deletion and on the modifications of the fields those values read (potential weeks, duration,
//     fortnight, alternation);
//   - two reads of the base: the count of its GEP constants and its grid-parameters service.
//
// Every routine takes the base it reads (the callers give `BaseZyvCourante()`). A missing course gives a
// neutral answer (0, empty, false, `PasEnEchec`, true for the closure) except `GetPeriode` by number,
// which raises `EExceptionArticleInexistant`, like the read of a missing father of an unplaced child. No
// routine moves a table's current article. Periods and week domains are compared on weeks 1 to 52.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/objet_interfacable.h"
#include "engine/domain/relation_cours_ressource.h"
#include "kernel/chemins_evenements.h"
#include "model/params/service_parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TListeProxiesServicesInvocables;
class TPublisher;

class TCours : public TClasseNonInstanciable {
 public:
  // A course that is not a child, a placed (or imposed) child and a child of weeks AB give their own
  // period; an unplaced child of A, B or Q weeks gives Q unless its father is of weeks AB (then its own).
  static TypeGenrePeriode GetPeriode(TBaseXiZYV& ABase, const TypeCours& ACours);
  static TypeGenrePeriode GetPeriode(TBaseXiZYV& ABase, uint32_t ANumero);
  static bool ExisteAuMoinsUnFils(TBaseXiZYV& ABase, uint32_t ANumeroPere);
  // Every substitute course of the normal course, ascending, once each (the weeks given are not a filter).
  static TCardinalDynArray ListeDeCoursSubstituts(TBaseXiZYV& ABase, uint32_t ANoCoursNormal,
                                                  const TypeDomaine& ADomaineRef);
  // The smallest duration of a father that holds its children: the greatest relative place plus duration
  // of a child, at least 1.
  static uint32_t DureeMinimale(TBaseXiZYV& ABase, uint32_t ANumeroPere);
  // The course of that ident and its number; 0 and an initialised record when none.
  static TypeCours GetByIdent(TBaseXiZYV& ABase, uint32_t AIdent, uint32_t& ANumero);
  static TypeCours GetByIdent(TBaseXiZYV& ABase, uint32_t AIdent);
  // The normal course a substitute course replaces; 0 when none.
  static uint32_t NumeroCoursRemplace(TBaseXiZYV& ABase, uint32_t ANumeroCoursSubstitution);
  // The failure reason of a course in failure, else PasEnEchec.
  static TypeRaisonEchec NouvelleRaisonEchec(TBaseXiZYV& ABase, uint32_t ANumeroCours);
  // A simple course prints no teacher session; a father its own mode; a child its father's.
  static TypeImpSeancesProfs ImpressionSeancesProfsDeCours(TBaseXiZYV& ABase, const TypeCours& ACours);
  // A child its father's, any other course its own.
  static TypeImpsMonoBloc ImpressionMonoBlocDeCours(TBaseXiZYV& ABase, const TypeCours& ACours);
  // The label of the course's subject; empty for a missing course.
  static std::string StrMatiere(TBaseXiZYV& ABase, uint32_t ANumero);
  // The course has no week to process on the domain (closed periods left out); true for a missing course.
  static bool EstClotureSurDomaine(TBaseXiZYV& ABase, uint32_t ANumero, const TypeDomaine& ADomaine);
  // The classes of the course's groups' components, classes and class parts (all weeks), ascending,
  // once each.
  static TCardinalDynArray ListeClassesConcernees(TBaseXiZYV& ABase, uint32_t ANumeroCours);

  // The display flag `EstExtrait` of child courses, written in the course table directly (a local change:
  // nothing journalled nor sent). The children of a father whose flag differs take ADeployer.
  static void DeployerFils(TBaseXiZYV& ABase, uint32_t ANumeroPere, bool ADeployer);
  // Every normal father's children take ADeployer when the father is extracted, else false.
  static void DeployerFils(TBaseXiZYV& ABase, bool ADeployer);
  // The same for the courses of the idents given (ascending; an unknown ident is skipped).
  static void DeployerFilsDesExceptions(TBaseXiZYV& ABase, const EnsembleCardinal& AIdentsExceptionsDeploiement,
                                        bool ADeployer);
};

// On the current course (the course table's current article): the display rank of its calendar when it is
// 1 or 2, else 0 (no course, no calendar, another rank); its teacher-session printing mode.
uint32_t RangCalendrierCoursCourant(TBaseXiZYV& ABase);
TypeImpSeancesProfs ImpressionSeancesProfsCoursCourant(TBaseXiZYV& ABase);
// The course's distribution mode; `Aucun` for a missing course.
TypeModeRepartition ModeRepartitionDuCours(TBaseXiZYV& ABase, uint32_t ANumero);
// The course's processing weeks within the weeks of the current working period, in automatic mode, the
// closed periods kept.
TypeDomaine DomaineTraitementCours(TBaseXiZYV& ABase, uint32_t ANumeroCours);
// The courses of that course identifier.
TCardinalDynArray ListeCoursDeLIdentifiant(TBaseXiZYV& ABase, uint32_t AIdentifiant);
// The number of articles of the base's GEP constants table (0 without that table).
uint32_t NombreConstantesGEP(TBaseXiZYV& ABase);
// The grid-parameters service of a base's proxy list; raises as `GetService` (kernel/proxies_services.h)
// when the list is nil or holds no such service.
void GetServiceParametresGrille(TListeProxiesServicesInvocables* AListeProxies,
                                IPtr<IServiceParametresGrille>& AService);

class TCoursDomaine : public TClasseNonInstanciable {
 public:
  // The resources of one genre the course holds on a week of the domain, in the order of the genre's
  // index by name (teachers by name and first name, class parts by partition and name), once per row.
  static TCardinalDynArray ListeRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                           const TypeDomaine& ADomaineCours);
  static TCardinalDynArray ListeProfesseurs(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  static TCardinalDynArray ListeGroupes(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  static TCardinalDynArray ListeClasses(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  static TCardinalDynArray ListeParties(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  static TCardinalDynArray ListeSalles(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // The pupils of the course's groups, classes and class parts on the domain, once each, by name, first
  // name and birth date.
  static TCardinalDynArray ListeEleves(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // The existing first and second guardians of those pupils, once each, by name, first names, civility
  // and contact.
  static TCardinalDynArray ListeResponsables(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  // Per genre ordinal, the genre's list; a genre the course does not hold on the domain has an empty
  // list (a missing course: every list empty).
  static TypeNumerosParGenre MappingDesRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                                  const TypeDomaine& ADomaineCours);
  // The course exists and each genre's list of the mapping is the course's, same values in the same order.
  static bool OntExactementMemeRessources(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                          const TypeNumerosParGenre& AMapRessources, const TypeDomaine& ADomaine);
};

class TNotifCours : public TClasseNonInstanciable {
 public:
  // The subscriber of every event of a base's course table (`TypeCallbackNotification::De(&...)`): the
  // words are the operation and the article number, AArg the new record on a modification. It works on
  // the base of the publisher (a `TPublisherBaseXi` of a timetable base), else on the current base.
  static void OnChangeCours_InvaliderCaches(TPublisher* APublisher, std::span<const std::string> AMots, void* AArg);
  // The same decision on an explicit base and event.
  static void InvaliderCaches(TBaseXiZYV& ABase, TypeOperation AOperation, uint32_t ANumero, const TypeCours* ANouveau);
};

}  // namespace nv
