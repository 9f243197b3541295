// Table units of the forecast of the bases before the 15 format, read with such a base only and never
// written: the old forecast services of a forecast class (`TXiServiceClassePrev`), their subject-MEF
// relations (`TXiRelationServiceClassePrevMatiereMef`), their father-son links
// (`TXiRelationServicesClassePrev`) and the teachers of a subject alignment
// (`TXiRelationAlignementMatiere`). None is one of the base's own tables: the storage adds each to the
// base when the file holds it (storage/timetable/net_table_zyv_previsionnel.h), and the forecast
// conversion after the read builds the current forecast from them. Each has its ident index only; the
// numbers they hold are not checked as references (an old service may name an article that the read
// could not resolve, 0 then).
//
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/types_cours.h"

namespace nv {

#define NV_TABLE_ServiceClassePrev(E)   \
  E(Champ, uint32_t, Ident)             \
  E(Champ, bool, EstPere)               \
  E(Champ, uint32_t, NumeroClassePrev)  \
  E(Champ, uint32_t, NumeroMatiere)     \
  E(Champ, uint32_t, NumeroDiscipline)  \
  E(Champ, uint32_t, NumeroModalite)    \
  E(Champ, uint32_t, NumeroPonderation) \
  E(Champ, bool, Desactive)             \
  E(Champ, uint32_t, Effectif)          \
  E(Champ, TypeDuree, DureeClasse)      \
  E(Champ, TypeDuree, DureeReduite)     \
  E(Champ, TypeDuree, DureeDedoublee)   \
  E(Champ, uint32_t, EffectifReduit)    \
  E(Champ, TypeModaliteDElection, ModaliteDElection)

NV_TABLE(ServiceClassePrev)

class TXiServiceClassePrev : public TXiServiceClassePrev_Base {
  NV_CLASSE(TXiServiceClassePrev, TXiServiceClassePrev_Base)
 public:
  TXiServiceClassePrev() = default;
};

#define NV_TABLE_RelationServiceClassePrevMatiereMef(E) \
  E(Champ, uint32_t, Ident)                             \
  E(Champ, uint32_t, NumeroServiceClassePrev)           \
  E(Champ, uint32_t, NumeroRelationMatiereMef)

NV_TABLE(RelationServiceClassePrevMatiereMef)

class TXiRelationServiceClassePrevMatiereMef : public TXiRelationServiceClassePrevMatiereMef_Base {
  NV_CLASSE(TXiRelationServiceClassePrevMatiereMef, TXiRelationServiceClassePrevMatiereMef_Base)
 public:
  TXiRelationServiceClassePrevMatiereMef() = default;
};

#define NV_TABLE_RelationServicesClassePrev(E) \
  E(Champ, uint32_t, Ident)                    \
  E(Champ, uint32_t, NumeroServicePere)        \
  E(Champ, uint32_t, NumeroServiceFils)

NV_TABLE(RelationServicesClassePrev)

class TXiRelationServicesClassePrev : public TXiRelationServicesClassePrev_Base {
  NV_CLASSE(TXiRelationServicesClassePrev, TXiRelationServicesClassePrev_Base)
 public:
  TXiRelationServicesClassePrev() = default;
};

#define NV_TABLE_RelationAlignementMatiere(E) \
  E(Champ, uint32_t, Ident)                   \
  E(Champ, uint32_t, NumeroProfesseur)        \
  E(Champ, uint32_t, NumeroAlignementMatiere)

NV_TABLE(RelationAlignementMatiere)

class TXiRelationAlignementMatiere : public TXiRelationAlignementMatiere_Base {
  NV_CLASSE(TXiRelationAlignementMatiere, TXiRelationAlignementMatiere_Base)
 public:
  TXiRelationAlignementMatiere() = default;
};

}  // namespace nv
