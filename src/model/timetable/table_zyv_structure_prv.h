// Table units of next year's forecast structures and of what they are linked to:
// - `TXiStructurePRV`: how one subject is taught at one level: into how many classes and groups its
//   pupils are divided, with which discipline, duration and weighting. The eight fields of index 2
//   (level, subject, modality, sub-subject, discipline, genre of duration, duration, weighting) are
//   unique; the duration compares within the durations' tolerance.
// - `TXiRelationDisciplineStructurePRV`: the discipline of each class and each group of a structure
//   (rank from 1; discipline 0 is the structure's default), at most one per class or group.
// - `TXiRelationStructureMatiereMEF`: the subject-MEF relations whose pupils a structure takes in.
// - `TXiRelationStructureServiceClassePrev`: links between a forecast class structure and a forecast
//   service.
//
// A new structure is all zero (whole-class genre, SansModalite, duration 0), no discipline; a new link
// is all zero. Look-ups answer 0, False or an empty list for a missing article and never raise, except
// the two that read subject-MEF relations with Get. The tables given to the constructors are borrowed.
// Threads: the base's.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/timetable/types_cours.h"

namespace nv {

// Whether a discipline link is for a class or for a group of a structure.
NV_ENUM(TypeGenreStructure, uint8_t, GS_Classe, GS_Groupe)

#define NV_TABLE_StructurePRV(E)                                                                                    \
  E(Champ, uint32_t, Ident)                                                                                         \
  E(Champ, uint32_t, NumeroNiveau)                                                                                  \
  E(Champ, uint32_t, NumeroMatiere)                                                                                 \
  E(Champ, uint32_t, NumeroSousMatiere)                                                                             \
  E(Champ, uint32_t, NumeroDiscipline)                                                                              \
  E(Champ, uint32_t, NumeroPonderation)                                                                             \
  E(Champ, TypeDuree, DureeMEF)                                                                                     \
  E(Champ, uint32_t, EffectifReel)                                                                                  \
  E(Champ, uint32_t, NombreClasses)                                                                                 \
  E(Champ, uint32_t, NombreGroupes)                                                                                 \
  E(Champ, TypeGenreDureePrev, GenreDuree)                                                                          \
  E(Champ, TypeModaliteDElection, Modalite)                                                                         \
  E(Table, Discipline)                                                                                              \
  E(Table, Matiere)                                                                                                 \
  E(Table, Niveau)                                                                                                  \
  E(Table, Ponderation)                                                                                             \
  E(Index, NiveauEtMatiere, Unique, "NumeroNiveau", "NumeroMatiere", "Modalite", "NumeroSousMatiere",               \
    "NumeroDiscipline", "GenreDuree", "DureeMEF", "NumeroPonderation")                                              \
  E(Index, Matiere, NonUnique, "NumeroMatiere")                                                                     \
  E(Reference, "NumeroDiscipline", Discipline, NullAutorise)                                                        \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                                              \
  E(Reference, "NumeroSousMatiere", Matiere, NullInterdit)                                                          \
  E(Reference, "NumeroNiveau", Niveau, NullAutorise)                                                                \
  E(Reference, "NumeroPonderation", Ponderation, NullInterdit)                                                      \
  E(Cle, NumeroArticleDeNiveauEtMatiere, NiveauEtMatiere, NumeroNiveau, NumeroMatiere, Modalite, NumeroSousMatiere, \
    NumeroDiscipline, GenreDuree, DureeMEF, NumeroPonderation)                                                      \
  E(Liste, NumerosArticlesDeNiveauNumero, NumeroNiveau)                                                             \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                                           \
  E(Liste, NumerosArticlesDeSousMatiereNumero, NumeroSousMatiere)                                                   \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)                                                     \
  E(Liste, NumerosArticlesDePonderationNumero, NumeroPonderation)

NV_TABLE(StructurePRV)

class TXiStructurePRV : public TXiStructurePRV_Base {
  NV_CLASSE(TXiStructurePRV, TXiStructurePRV_Base)
 public:
  using TXiStructurePRV_Base::TXiStructurePRV_Base;

  // The emptied record, no discipline.
  void InitialiserArticle(TypeStructurePRV& AStructurePRV) override;
  // The number of classes (GS_Classe) or of groups (GS_Groupe) of the structure; 0 for a missing one.
  uint32_t NombreStructureDuGenre(uint32_t ANumero, TypeGenreStructure AGenre);
};

#define NV_TABLE_RelationDisciplineStructurePRV(E)                                              \
  E(Champ, uint32_t, Ident)                                                                     \
  E(Champ, uint32_t, NumeroStructure)                                                           \
  E(Champ, uint32_t, IndiceStructure)                                                           \
  E(Champ, uint32_t, NumeroDiscipline)                                                          \
  E(Champ, TypeGenreStructure, GenreStructure)                                                  \
  E(Table, Discipline)                                                                          \
  E(Table, StructurePRV)                                                                        \
  E(Index, Structure, Unique, "NumeroStructure", "GenreStructure", "IndiceStructure")           \
  E(Index, Discipline, NonUnique, "NumeroDiscipline")                                           \
  E(Reference, "NumeroDiscipline", Discipline, NullAutorise)                                    \
  E(Reference, "NumeroStructure", StructurePRV, NullInterdit)                                   \
  E(Cle, NumeroArticleDeStructure, Structure, NumeroStructure, GenreStructure, IndiceStructure) \
  E(Liste, NumerosArticlesDeStructureNumero, NumeroStructure)                                   \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)

NV_TABLE(RelationDisciplineStructurePRV)

class TXiRelationDisciplineStructurePRV : public TXiRelationDisciplineStructurePRV_Base {
  NV_CLASSE(TXiRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV_Base)
 public:
  using TXiRelationDisciplineStructurePRV_Base::TXiRelationDisciplineStructurePRV_Base;

  // The structure's discipline links (classes first, then groups, each by rank) whose discipline is
  // the default (0) or ANumeroDiscipline.
  TCardinalDynArray GetTableauDeStructurePRVEtDisciplineParDefautOuDiscipline(uint32_t ANumeroStructurePRV,
                                                                              uint32_t ANumeroDiscipline);
  // The same for each structure of the subject (index 3 order), one after the other.
  TCardinalDynArray GetTableauDeMatiereEtDisciplineParDefautOuDiscipline(uint32_t ANumeroMatiere,
                                                                         uint32_t ANumeroDiscipline);
};

#define NV_TABLE_RelationStructureMatiereMEF(E)                                                              \
  E(Champ, uint32_t, Ident)                                                                                  \
  E(Champ, uint32_t, NumeroStructure)                                                                        \
  E(Champ, uint32_t, NumeroRelationMatiereMEF)                                                               \
  E(Table, RelationMatiereMEF)                                                                               \
  E(Table, StructurePRV)                                                                                     \
  E(Index, StructureEtRelation, Unique, "NumeroStructure", "NumeroRelationMatiereMEF")                       \
  E(Index, RelationEtStructure, NonUnique, "NumeroRelationMatiereMEF", "NumeroStructure")                    \
  E(Reference, "NumeroRelationMatiereMEF", RelationMatiereMEF, NullInterdit)                                 \
  E(Reference, "NumeroStructure", StructurePRV, NullInterdit)                                                \
  E(Cle, NumeroArticleDeStructureEtRelation, StructureEtRelation, NumeroStructure, NumeroRelationMatiereMEF) \
  E(Liste, NumerosArticlesDeStructureNumero, NumeroStructure)                                                \
  E(Liste, NumerosArticlesDeRelationMatiereMEFNumero, NumeroRelationMatiereMEF)

NV_TABLE(RelationStructureMatiereMEF)

class TXiRelationStructureMatiereMEF : public TXiRelationStructureMatiereMEF_Base {
  NV_CLASSE(TXiRelationStructureMatiereMEF, TXiRelationStructureMatiereMEF_Base)
 public:
  using TXiRelationStructureMatiereMEF_Base::TXiRelationStructureMatiereMEF_Base;

  // The relations of a structure, ascending; the structures of a relation, ascending.
  TCardinalDynArray NumerosRelationsMatiereMEFDeStructureNumero(uint32_t ANumero);
  TCardinalDynArray NumerosStructuresDeRelationMatiereMEFNumero(uint32_t ANumero);
  // The link of exactly that structure and relation; 0 when none.
  uint32_t NumeroParStructureEtRelation(uint32_t ANumeroStructurePRV, uint32_t ANumeroRelationMatiereMEF) {
    return NumeroArticleDeStructureEtRelation(ANumeroStructurePRV, ANumeroRelationMatiereMEF);
  }
  // The MEF of each relation of the structure, by relation number (a MEF reached through two relations
  // twice); the relations are read with Get (EExceptionArticleInexistant for a missing one).
  TCardinalDynArray NumerosMEFDeStructurePRVNumero(uint32_t ANumeroStructure);
  // Whether the structure has exactly one subject-MEF link.
  bool StructurePRVNumeroLieeARelationUnique(uint32_t ANumeroStructurePRV) {
    return NumerosMEFDeStructurePRVNumero(ANumeroStructurePRV).size() == 1;
  }
};

#define NV_TABLE_RelationStructureServiceClassePrev(E)                                                        \
  E(Champ, uint32_t, Ident)                                                                                   \
  E(Champ, uint32_t, NumeroStructure)                                                                         \
  E(Champ, uint32_t, NumeroService)                                                                           \
  E(Table, ServicePrevisionnel)                                                                               \
  E(Table, StructureClassePrev)                                                                               \
  E(Index, RelationsStructureServiceClasseParStructureEtService, Unique, "NumeroStructure", "NumeroService")  \
  E(Index, RelationsStructureServicePrevParServiceEtStructure, NonUnique, "NumeroService", "NumeroStructure") \
  E(Reference, "NumeroService", ServicePrevisionnel, NullInterdit)                                            \
  E(Reference, "NumeroStructure", StructureClassePrev, NullInterdit)                                          \
  E(Cle, NumeroArticleDeRelationsStructureServiceClasseParStructureEtService,                                 \
    RelationsStructureServiceClasseParStructureEtService, NumeroStructure, NumeroService)                     \
  E(Liste, NumerosArticlesDeStructureNumero, NumeroStructure)                                                 \
  E(Liste, NumerosArticlesDeServiceNumero, NumeroService)

NV_TABLE(RelationStructureServiceClassePrev)

class TXiRelationStructureServiceClassePrev : public TXiRelationStructureServiceClassePrev_Base {
  NV_CLASSE(TXiRelationStructureServiceClassePrev, TXiRelationStructureServiceClassePrev_Base)
 public:
  using TXiRelationStructureServiceClassePrev_Base::TXiRelationStructureServiceClassePrev_Base;

  // The services of a class structure, ascending; the class structures of a service, ascending.
  TCardinalDynArray NumerosServicesDeStructureNumero(uint32_t ANumero);
  TCardinalDynArray NumerosStructuresDeServiceNumero(uint32_t ANumero);
  // The service's class structures that exist and have that discipline (0 included), ascending.
  TCardinalDynArray NumerosStructuresClassePrevDeServiceEtDiscipline(uint32_t ANumeroService,
                                                                     uint32_t ANumeroDiscipline);
};

}  // namespace nv
