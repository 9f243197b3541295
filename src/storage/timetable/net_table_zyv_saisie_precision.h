// Storage of the precisions entered on a course-resource relation ("SAISIEPRECISION"): the current
// 553-byte block and the 300-byte aligned layout before the 15 format (bare 7-byte week set, ANSI group
// name whose length byte beyond 255 reads the slot). Both are one block.
//
// The relation is mandatory; the imposed partition optional; the precised subject, alternation and
// weighting are mandatory when read from the current layout, optional in the older one. Writing checks
// them as every other reference: a subject, alternation or weighting of 0 or unknown is reported when
// the base is written (it is still written as Ident 0, so the bytes are those of a silent write), rather
// than being left to show up as three errors when the base is read again. The form of a precision is
// copied as it is stored.
//
// Threads: the base's.
#pragma once

#include "model/timetable/table_zyv_saisie_precision.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/net_xi_zyv.h"

namespace nv {

// clang-format off
#define NV_STOCKAGE_SaisiePrecision(E)                                                                  \
  E(Nom, "SAISIEPRECISION")                                                                             \
  E(Famille, ZYV)                                                                                       \
  E(Choix, ZYVAvant1500, TousProduits, 14, 0, 99, 0)                                                    \
                                                                                                        \
  E(Courante, TNetSaisiePrecision, "TypeNetSaisiePrecision", Bloc, 553)                                 \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)                                                  \
  E(Champ, Courante, 4, Cardinal, IdentRelationCoursRessource, NumeroRelationCoursRessource,            \
    Ident(RelationCoursRessource, Oui, Non, 0))                                                         \
  E(Champ, Courante, 8, Integer, IndiceGroupePrecision, IndiceGroupePrecision, Copie)                   \
  E(Champ, Courante, 12, Octet, FormePrecision, FormePrecision, Copie)                                  \
  E(Champ, Courante, 13, Cardinal, IdentPartitionImposee, NumeroPartitionImposee, Ident(Partition, Non, Non, 0)) \
  E(Champ, Courante, 17, Integer, PartitionPredefinie, PartitionPredefinie, Copie)                      \
  E(Champ, Courante, 21, Cardinal, IdentMatierePrecisee, NumeroMatierePrecisee, Ident(Matiere, Oui, Non, 0)) \
  E(Champ, Courante, 25, Cardinal, IdentAlternancePrecisee, NumeroAlternancePrecisee,                   \
    Ident(Alternance, Oui, Non, 0))                                                                     \
  E(Champ, Courante, 29, Cardinal, IdentPonderationPrecisee, NumeroPonderationPrecisee,                 \
    Ident(Ponderation, Oui, Non, 0))                                                                    \
  E(Champ, Courante, 33, Brut(8), DomainePrecise, DomainePrecise, Copie)                                \
  E(Champ, Courante, 41, W(255), NomGroupePrecise, NomGroupePrecise, Copie)                             \
                                                                                                        \
  E(Ancienne, ZYVAvant1500, TNetSaisiePrecisionZYVAvant1500, "TypeNetSaisiePrecisionZYVAvant1500", Bloc, 300) \
  E(Champ, ZYVAvant1500, 0, Cardinal, Ident, Ident, Copie)                                              \
  E(Champ, ZYVAvant1500, 4, Cardinal, IdentRelationCoursRessource, NumeroRelationCoursRessource,        \
    Ident(RelationCoursRessource, Oui, Non, 0))                                                         \
  E(Champ, ZYVAvant1500, 8, Integer, IndiceGroupePrecision, IndiceGroupePrecision, Copie)               \
  E(Champ, ZYVAvant1500, 12, Octet, FormePrecision, FormePrecision, Copie)                              \
  E(Bourrage, ZYVAvant1500, 13, 3)                                                                      \
  E(Champ, ZYVAvant1500, 16, Cardinal, IdentPartitionImposee, NumeroPartitionImposee, Ident(Partition, Non, Non, 0)) \
  E(Champ, ZYVAvant1500, 20, Integer, PartitionPredefinie, PartitionPredefinie, Copie)                  \
  E(Champ, ZYVAvant1500, 24, Cardinal, IdentMatierePrecisee, NumeroMatierePrecisee, Ident(Matiere, Non, Non, 0)) \
  E(Champ, ZYVAvant1500, 28, Cardinal, IdentAlternancePrecisee, NumeroAlternancePrecisee,               \
    Ident(Alternance, Non, Non, 0))                                                                     \
  E(Champ, ZYVAvant1500, 32, Cardinal, IdentPonderationPrecisee, NumeroPonderationPrecisee,             \
    Ident(Ponderation, Non, Non, 0))                                                                    \
  E(Champ, ZYVAvant1500, 36, Brut(7), DomainePrecise, DomainePrecise, Semaines)                         \
  E(Champ, ZYVAvant1500, 43, ASat(255), NomGroupePrecise, NomGroupePrecise, Copie)                      \
  E(Bourrage, ZYVAvant1500, 299, 1)
// clang-format on

NV_STOCKAGE(SaisiePrecision)

}  // namespace nv
