// Table unit of the establishments the base holds (`TXiEtablissementBase`), one at most per rank (main,
// secondary, transitional), each designating an establishment, with the settings of the national
// imports and of the automatic exports. The establishment of the lowest rank present
// (`NumeroPrincipal`, the main one when it exists) cannot be deleted; every one can be modified.
#pragma once

#include <cstdint>
#include <string>

#include "core/date_heure.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeRangEtablissement, uint8_t, Et_Principal, Et_Secondaire, Et_Transitoire)
NV_ENUM(TypeOrigineConstruction, uint8_t, OC_NouvelleBase, OC_GEP, OC_STSWEB, OC_AUTRE)

#define NV_TABLE_EtablissementBase(E)                               \
  E(Champ, uint32_t, Ident)                                         \
  E(Champ, TypeRangEtablissement, Rang)                             \
  E(Champ, uint32_t, NumeroEtablissement)                           \
  E(Champ, bool, Sensible)                                          \
  E(Champ, TDateTime, DateFichiersSconet)                           \
  E(Champ, std::string, NumeroRNESconet)                            \
  E(Champ, int32_t, AnneeScolaireSconet)                            \
  E(Champ, TypeOrigineConstruction, OrigineConstruction)            \
  E(Champ, std::string, CheminExportationTambrix)                   \
  E(Champ, std::string, NumeroHebergement)                          \
  E(Champ, std::string, CheminExportationSocleEnt)                  \
  E(Table, Etablissement)                                           \
  E(Index, RangEtablissement, Unique, "Rang")                       \
  E(Reference, "NumeroEtablissement", Etablissement, NullInterdit)  \
  E(Cle, NumeroArticleDeRangEtablissement, RangEtablissement, Rang) \
  E(Liste, NumerosArticlesDEtablissementNumero, NumeroEtablissement)

NV_TABLE(EtablissementBase)

class TXiEtablissementBase : public TXiEtablissementBase_Base {
  NV_CLASSE(TXiEtablissementBase, TXiEtablissementBase_Base)
 public:
  using TXiEtablissementBase_Base::TXiEtablissementBase_Base;

  // Emptied record (main rank, empty texts), not sensitive, built as a new base.
  void InitialiserArticle(TypeEtablissementBase& AArticle) override {
    ViderArticle(AArticle);
    AArticle.Sensible = false;
    AArticle.OrigineConstruction = TypeOrigineConstruction::OC_NouvelleBase;
  }
  // The first article of index 2: the establishment of the lowest rank present; 0 when empty.
  uint32_t NumeroPrincipal() {
    TypeEtablissementBase premier;
    return FIndexParRangEtablissement->ArticleDuRang(1, premier);
  }
  // Every establishment but the one of the lowest rank present.
  bool EstSupprimable(uint32_t ANumero) override {
    return ANumero != NumeroPrincipal() && TXiEtablissementBase_Base::EstSupprimable(ANumero);
  }
};

}  // namespace nv
