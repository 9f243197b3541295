// Table unit of the precision entries (`TXiSaisiePrecision`): what the user entered to make precise how
// a resource takes part in a course, for one course-resource link and group index (negative indexes
// are valid keys): the weeks concerned, the form of the precision, an imposed partition (0 for none) or
// a predefined one, and the subject, alternation, weighting and group name of that group.
//
// A new entry names the empty subject, the empty alternation and the neutral weighting: it passes its
// reference checks once those initial articles are registered, not before. No state beyond the
// articles; the tables given to the constructor are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/domaine.h"
#include "core/listes.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeFormePrecision, uint8_t, fpRessourcePrimaire, fpRessourceExclusive, fpClasseAPartager,
        fpClassePartiePredefinie)

#define NV_TABLE_SaisiePrecision(E)                                                                               \
  E(Champ, uint32_t, Ident)                                                                                       \
  E(Champ, uint32_t, NumeroRelationCoursRessource)                                                                \
  E(Champ, int32_t, IndiceGroupePrecision)                                                                        \
  E(Champ, TypeDomaine, DomainePrecise)                                                                           \
  E(Champ, TypeFormePrecision, FormePrecision)                                                                    \
  E(Champ, uint32_t, NumeroPartitionImposee)                                                                      \
  E(Champ, int32_t, PartitionPredefinie)                                                                          \
  E(Champ, uint32_t, NumeroMatierePrecisee)                                                                       \
  E(Champ, uint32_t, NumeroAlternancePrecisee)                                                                    \
  E(Champ, uint32_t, NumeroPonderationPrecisee)                                                                   \
  E(Champ, TypeChaineCourte255, NomGroupePrecise)                                                                 \
  E(Table, Alternance)                                                                                            \
  E(Table, Matiere)                                                                                               \
  E(Table, Partition)                                                                                             \
  E(Table, Ponderation)                                                                                           \
  E(Table, RelationCoursRessource)                                                                                \
  E(Index, RelationCoursRessourceEtIndiceGroupe, Unique, "NumeroRelationCoursRessource", "IndiceGroupePrecision") \
  E(Reference, "NumeroAlternancePrecisee", Alternance, NullInterdit)                                              \
  E(Reference, "NumeroMatierePrecisee", Matiere, NullInterdit)                                                    \
  E(Reference, "NumeroPartitionImposee", Partition, NullAutorise)                                                 \
  E(Reference, "NumeroPonderationPrecisee", Ponderation, NullInterdit)                                            \
  E(Reference, "NumeroRelationCoursRessource", RelationCoursRessource, NullInterdit)                              \
  E(Cle, NumeroArticleDeRelationCoursRessourceEtIndiceGroupe, RelationCoursRessourceEtIndiceGroupe,               \
    NumeroRelationCoursRessource, IndiceGroupePrecision)                                                          \
  E(Liste, NumerosArticlesDeRelationCoursRessourceNumero, NumeroRelationCoursRessource)                           \
  E(Liste, NumerosArticlesDAlternancePreciseeNumero, NumeroAlternancePrecisee)                                    \
  E(Liste, NumerosArticlesDeMatierePreciseeNumero, NumeroMatierePrecisee)                                         \
  E(Liste, NumerosArticlesDePartitionImposeeNumero, NumeroPartitionImposee)                                       \
  E(Liste, NumerosArticlesDePonderationPreciseeNumero, NumeroPonderationPrecisee)

NV_TABLE(SaisiePrecision)

class TXiSaisiePrecision : public TXiSaisiePrecision_Base {
  NV_CLASSE(TXiSaisiePrecision, TXiSaisiePrecision_Base)
 public:
  using TXiSaisiePrecision_Base::TXiSaisiePrecision_Base;

  // Every field zero or empty, then the empty subject, the empty alternation and the neutral weighting
  // (0 while their tables have not registered them).
  void InitialiserArticle(TypeSaisiePrecision& ASaisiePrecision) override;
};

}  // namespace nv
