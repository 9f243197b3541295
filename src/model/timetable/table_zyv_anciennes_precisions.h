// Table unit of the precisions of the bases before the 14 format (`TXiPrecision`), read with such a base
// only and never written: how many resources of a kind a course relation stands for, and which teacher
// they concern. It is not one of the base's own tables: the storage adds it to the base when the file
// holds it (storage/timetable/net_table_zyv_infos_professeur.h), and the conversion of the old precisions
// after the read finds them by course relation and resource (unique), by course, resource and teacher,
// and by resource and course. The numbers it holds are not checked as references.
//
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>

#include "model/shared/genres_ressource.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Precision(E)                                                                                       \
  E(Champ, uint32_t, Ident)                                                                                         \
  E(Champ, uint32_t, NumeroRelationCours)                                                                           \
  E(Champ, uint32_t, NumeroCours)                                                                                   \
  E(Champ, uint32_t, NumeroProfesseur)                                                                              \
  E(Champ, uint32_t, NumeroRessource)                                                                               \
  E(Champ, uint32_t, NbRessources)                                                                                  \
  E(Champ, TypeGenreRessource, GenreRessource)                                                                      \
  E(Index, RelationCoursEtRessource, Unique, "NumeroRelationCours", "GenreRessource", "NumeroRessource")            \
  E(Index, CoursRessourceEtProf, NonUnique, "NumeroCours", "GenreRessource", "NumeroRessource", "NumeroProfesseur") \
  E(Index, RessourceEtCours, NonUnique, "GenreRessource", "NumeroRessource", "NumeroCours")                         \
  E(Cle, NumeroArticleDeRelationCoursEtRessource, RelationCoursEtRessource, NumeroRelationCours, GenreRessource,    \
    NumeroRessource)

NV_TABLE(Precision)

class TXiPrecision : public TXiPrecision_Base {
  NV_CLASSE(TXiPrecision, TXiPrecision_Base)
 public:
  TXiPrecision() = default;
};

}  // namespace nv
