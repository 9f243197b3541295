// Table units of next year's forecast services and of their tree:
// - `TXiServicePrevisionnel`: a service is one subject for one forecast class with three weekly
//   durations, one per genre (`gdpClasse` the whole class, `gdpDedoublee` the split class, `gdpReduite`
//   a reduced group). A father (`EstPere`) carries the durations of the whole; its children each carry
//   the part of one genre that one group receives; a grouping father (`EstRegroupement`) has fathers as
//   children. The top of a tree, its ancestor, names itself as its father (`NumeroServicePere`).
//   Children are created automatically (`CreationManuelle` clear) or by hand.
// - `TXiRelationServicesPrevisionnels`: one link (father, child) per child; a service is the child of
//   at most one link.
//
// The services that edit the trees keep them whole; the tables only answer from them. On a damaged
// base (a loop of fathers or of links) the walks still end: each service is visited once, and a chain
// of fathers that never reaches a service naming itself has ancestor 0.
//
// A new service is a father with the neutral weighting. Look-ups answer 0, False, a zero duration or
// an empty result for a missing article and never raise, except `FilsDuServicePereNonModifies`, which
// reads the children with Get. The tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "core/listes.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/types_cours.h"

namespace nv {

#define NV_TABLE_ServicePrevisionnel(E)                                                                            \
  E(Champ, uint32_t, Ident)                                                                                        \
  E(Champ, bool, EstPere)                                                                                          \
  E(Champ, bool, EstRegroupement)                                                                                  \
  E(Champ, bool, Desactive)                                                                                        \
  E(Champ, uint32_t, NombreDeFils)                                                                                 \
  E(Champ, uint32_t, NumeroAlignementMatiere)                                                                      \
  E(Champ, uint32_t, NumeroServicePere)                                                                            \
  E(Champ, uint32_t, NumeroDiscipline)                                                                             \
  E(Champ, uint32_t, NumeroClassePrev)                                                                             \
  E(Champ, uint32_t, NumeroMatiere)                                                                                \
  E(Champ, uint32_t, Effectif)                                                                                     \
  E(Champ, TypeDuree, DureeClasse)                                                                                 \
  E(Champ, TypeDuree, DureeDedoublee)                                                                              \
  E(Champ, TypeDuree, DureeReduite)                                                                                \
  E(Champ, uint32_t, NumeroPonderation)                                                                            \
  E(Champ, TypeModaliteDElection, ModaliteDElection)                                                               \
  E(Champ, bool, CreationManuelle)                                                                                 \
  E(Table, AlignementMatierePrevisionnel)                                                                          \
  E(Table, ClassePrev)                                                                                             \
  E(Table, Discipline)                                                                                             \
  E(Table, Matiere)                                                                                                \
  E(Table, Ponderation)                                                                                            \
  E(Index, PereClasseMatiereEtModalite, NonUnique, "!EstPere", "NumeroClassePrev", "NumeroMatiere",                \
    "ModaliteDElection")                                                                                           \
  E(Index, DisciplineClasseEtDuree, NonUnique, "NumeroDiscipline", "NumeroClassePrev", "!DureeClasse")             \
  E(Index, ClasseEtMatiere, NonUnique, "NumeroClassePrev", "NumeroMatiere")                                        \
  E(Index, DisciplineClasseEtMatiere, NonUnique, "NumeroDiscipline", "NumeroClassePrev", "NumeroMatiere")          \
  E(Index, MatiereClasseEtDesactive, NonUnique, "NumeroMatiere", "NumeroClassePrev", "Desactive")                  \
  E(Index, AlignementMatiere, NonUnique, "NumeroAlignementMatiere")                                                \
  E(Index, RegroupementPereClasseMatiereEtModalite, NonUnique, "!EstRegroupement", "!EstPere", "NumeroClassePrev", \
    "NumeroMatiere", "ModaliteDElection")                                                                          \
  E(Reference, "NumeroAlignementMatiere", AlignementMatierePrevisionnel, NullAutorise)                             \
  E(Reference, "NumeroClassePrev", ClassePrev, NullInterdit)                                                       \
  E(Reference, "NumeroDiscipline", Discipline, NullAutorise)                                                       \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                                             \
  E(Reference, "NumeroPonderation", Ponderation, NullAutorise)                                                     \
  E(ReferenceInterne, "NumeroServicePere", NullAutorise)                                                           \
  E(Liste, NumerosArticlesDAlignementMatiereNumero, NumeroAlignementMatiere)                                       \
  E(Liste, NumerosArticlesDeClassePrevNumero, NumeroClassePrev)                                                    \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                                          \
  E(Liste, NumerosArticlesDePonderationNumero, NumeroPonderation)                                                  \
  E(Liste, NumerosArticlesDeServicePereNumero, NumeroServicePere)

NV_TABLE(ServicePrevisionnel)

class TXiServicePrevisionnel : public TXiServicePrevisionnel_Base {
  NV_CLASSE(TXiServicePrevisionnel, TXiServicePrevisionnel_Base)
 public:
  using TXiServicePrevisionnel_Base::TXiServicePrevisionnel_Base;

  // The emptied record, then a father with SansModalite, the neutral weighting, no discipline, created
  // automatically.
  void InitialiserArticle(TypeServicePrevisionnel& AServicePrevisionnel) override;

  // The services of a discipline, by class then subject (index 5).
  TCardinalDynArray NumerosArticlesDeDisciplineNumero(uint32_t ANumero);

  // DureeClasse + DureeDedoublee + DureeReduite, added in that order; zero for a missing service.
  static TypeDuree Duree(const TypeServicePrevisionnel& AServicePrevisionnel);
  TypeDuree Duree(uint32_t ANumeroService);
  // The duration of one genre of the service; zero for a missing service.
  static TypeDuree ValeurDureeDuGenre(TypeGenreDureePrev AGenreDuree, const TypeServicePrevisionnel& AService);
  TypeDuree ValeurDureeDuGenre(TypeGenreDureePrev AGenreDuree, uint32_t ANumero);

  // What a service must have, from the record alone ("positive": a total duration above zero).
  // A class structure: active, positive, a father and not a grouping (False for a missing service).
  static bool DoitAvoirUneStructureClassPrev(const TypeServicePrevisionnel& AServicePrevisionnel);
  bool DoitAvoirUneStructureClassPrev(uint32_t ANumero);
  // A forecast course: not a father and positive (a deactivated child too).
  static bool DoitAvoirUnCoursPrev(const TypeServicePrevisionnel& AServicePrevisionnel);
  // An alignment: active and DoitAvoirUnCoursPrev.
  static bool DoitAvoirUnAlignement(const TypeServicePrevisionnel& AServicePrevisionnel);
  // A child: a father, not a grouping, positive and active.
  static bool PereDoitAvoirUnFils(const TypeServicePrevisionnel& AServicePere);

  // The top of the service's tree (the first father met that names itself); 0 for a missing service,
  // a missing father, a father 0, or a chain that loops without reaching a service naming itself.
  uint32_t NumeroAncetre(uint32_t ANumero);
  // NumeroAncetre(ANumero) == ANumero: True for an ancestor, and for 0.
  bool CEstUnAncetre(uint32_t ANumero) { return NumeroAncetre(ANumero) == ANumero; }

  // The alignment of the service's subject alignment; 0 when there is none.
  uint32_t NumeroAlignementPrevisionnel(uint32_t ANumeroService);
  // The services of every subject alignment of an alignment, ascending, and their number; the number of
  // services of one subject alignment.
  TCardinalDynArray NumerosArticlesDeAlignementPrevNumero(uint32_t ANumeroAlignementPrev);
  int32_t NombreServicesPrevisionnelDeAlignementPrevNumero(uint32_t ANumeroAlignementPrev);
  int32_t NombreServicesPrevisionnelDAlignementMatiereNumero(uint32_t ANumeroAlignementMatierePrev);
  // The services of the alignment of the record's subject alignment; empty when it has none.
  EnsembleCardinal EnsembleServicesDansAlignementDeService(const TypeServicePrevisionnel& AService);
  // As above for an article; the service alone when that is empty; empty for a missing service.
  EnsembleCardinal EnsembleServicesDansAlignementDeService(uint32_t ANumeroService);
  // The size of the previous set: at least 1 for an existing service, 0 for a missing one.
  int32_t NombreServicesDansAlignementDeService(uint32_t ANumeroService);

  // The services of a forecast class in the order of index 4 (by subject); with AUniquementAncetres
  // only the fathers that name themselves.
  TCardinalDynArray NumerosArticlesDeClassePrevNumeroSelonAncetre(uint32_t ANumero, bool AUniquementAncetres);
};

#define NV_TABLE_RelationServicesPrevisionnels(E)                           \
  E(Champ, uint32_t, Ident)                                                 \
  E(Champ, uint32_t, NumeroServicePere)                                     \
  E(Champ, uint32_t, NumeroServiceFils)                                     \
  E(Table, ServicePrevisionnel)                                             \
  E(Index, PereEtFils, NonUnique, "NumeroServicePere", "NumeroServiceFils") \
  E(Index, Fils, Unique, "NumeroServiceFils")                               \
  E(Reference, "NumeroServiceFils", ServicePrevisionnel, NullInterdit)      \
  E(Reference, "NumeroServicePere", ServicePrevisionnel, NullInterdit)      \
  E(Cle, NumeroArticleDeServiceFilsNumero, Fils, NumeroServiceFils)         \
  E(Liste, NumerosArticlesDeServiceFilsNumero, NumeroServiceFils)           \
  E(Liste, NumerosArticlesDeServicePereNumero, NumeroServicePere)

NV_TABLE(RelationServicesPrevisionnels)

class TXiRelationServicesPrevisionnels : public TXiRelationServicesPrevisionnels_Base {
  NV_CLASSE(TXiRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels_Base)
 public:
  using TXiRelationServicesPrevisionnels_Base::TXiRelationServicesPrevisionnels_Base;

  // The father of the link whose child is the service; 0 when it is no link's child.
  uint32_t NumeroServicePereDeServiceFils(uint32_t ANumeroServiceFils);
  // The children of the father's links (the services are not read), or with AAvecTousLesDescendants
  // every service reached through links below it, each once; the father itself is not in the latter.
  EnsembleCardinal EnsembleServicesFilsDeServicePrevNumero(uint32_t ANumeroServicePere, bool AAvecTousLesDescendants);
  // For a father that is not a grouping, the sum of the durations of that genre of its direct children
  // that exist and are not fathers, in ascending order; zero otherwise.
  TypeDuree ValeurTotalDureeDuGenreFilsDePereNumero(uint32_t ANumeroPere, TypeGenreDureePrev AGenreDuree);
  // The first direct child (ascending) of a father that is not a grouping, created automatically, with
  // a positive duration of that genre: the child that absorbs a change of the father's duration.
  bool ExisteFilsCreationAutoDeGenreDuree(uint32_t ANumeroServicePere, TypeGenreDureePrev AGenreDuree,
                                          uint32_t& ANumeroFils);
  // For a father that is not a grouping: no child created by hand (children read with Get:
  // EExceptionArticleInexistant for a link to a missing child). False for anything else.
  bool FilsDuServicePereNonModifies(uint32_t ANumeroServicePere);
};

}  // namespace nv
