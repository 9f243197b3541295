// Storage of the national services: the codecs made from the declaration and the older layouts'
// discipline and establishment.
#include "storage/timetable/net_table_zyv_service_gep.h"

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "storage/timetable/net_table_zyv_etablissements_anciens.h"

namespace nv {

void TReglesNetServiceGEP::DisciplineAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                               TypeServiceGEP& AArticle) {
  const uint32_t numero = ConvertirIdentEnNumero(stockage::TableDe<TXiDisciplineGEP>(AContexte), AIdent, false,
                                                 AContexte.Xi(), AContexte.Erreur, false, 0);
  // The old empty article of the disciplines table, not of the national disciplines, as the older bases
  // compared it.
  auto* disciplines = ConversionDynamique<TXiDiscipline>(stockage::TableDe<TXiDiscipline>(AContexte));
  if (numero != 0 && disciplines && numero == disciplines->NumeroAncienArticleVideZYV()) return;
  AArticle.NumeroDiscipline = numero;
}

void TReglesNetServiceGEP::EtablissementAvant1600(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                                  TypeServiceGEP& AArticle) {
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs();
  const uint32_t ident = convertisseurs ? convertisseurs->Translater(NomTranslateurEtablissementZYV, AIdent) : 0;
  AArticle.NumeroEtablissement = ConvertirIdentEnNumero(stockage::TableDe<TXiEtablissementBase>(AContexte), ident, true,
                                                        AContexte.Xi(), AContexte.Erreur, false, 0);
}

NV_STOCKAGE_DEFINITIONS(ServiceGEP)

}  // namespace nv
