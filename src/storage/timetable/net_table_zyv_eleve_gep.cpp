// Storage of the national pupils: the codecs made from the declaration and the older layouts' pupil
// regime and birth country.
#include "storage/timetable/net_table_zyv_eleve_gep.h"

#include "core/conversion_dynamique.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_ville.h"

namespace nv {

uint32_t RegimeEleveAvant1600(stockage::TContexteCodec& AContexte, uint32_t AIdent) {
  auto* regimes = ConversionDynamique<TXiRegimeEleve>(stockage::TableDe<TXiRegimeEleve>(AContexte));
  const uint32_t numero = ConvertirIdentEnNumero(regimes, AIdent, true, AContexte.Xi(), AContexte.Erreur, false, 0);
  return numero != 0 && regimes && numero == regimes->NumeroAncienArticleVideZYV() ? 0 : numero;
}

void TReglesNetEleveGEP::RegimeAncien_IA_EnCours(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleveGEP& A) {
  A.InfosAnnees[TypeGenreAnnee::IA_EnCours].NumeroRegimeEleve = RegimeEleveAvant1600(C, AIdent);
}

void TReglesNetEleveGEP::RegimeAncien_IA_Precedente(stockage::TContexteCodec& C, const uint32_t& AIdent,
                                                    TypeEleveGEP& A) {
  A.InfosAnnees[TypeGenreAnnee::IA_Precedente].NumeroRegimeEleve = RegimeEleveAvant1600(C, AIdent);
}

void TReglesNetEleveGEP::RegimeSortieNonLu(stockage::TContexteCodec&, const uint32_t&, TypeEleveGEP&) {}

void TReglesNetEleveGEP::PaysNatEtNaissance(stockage::TContexteCodec& C, const uint32_t& AIdent, TypeEleveGEP& A) {
  A.InfoNaissance.NumeroPaysNat =
      ConvertirIdentEnNumero(stockage::TableDe<TXiPays>(C), AIdent, false, C.Xi(), C.Erreur, false, 0);
  A.InfoNaissance.NumeroPaysNaissance = A.InfoNaissance.NumeroPaysNat;
}

NV_STOCKAGE_DEFINITIONS(EleveGEP)

}  // namespace nv
