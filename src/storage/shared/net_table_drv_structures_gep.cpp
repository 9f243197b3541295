// Storage of the national structure tables: the codecs made from the declarations and the hooks of the
// older layouts.
#include "storage/shared/net_table_drv_structures_gep.h"

#include "core/conversion_dynamique.h"
#include "kernel/convertisseurs.h"

namespace nv {

// Turns what the older layouts stored for an establishment or a statistical group into the table
// numbers that the records hold, and expands the four declarations into their codecs. A hook
// receives the raw stored value from the decoding, fills one field of the record and reports
// problems through the context's error.
void TReglesNetMatiereGEP::EtablissementAncien(stockage::TContexteCodec& AContexte, const uint32_t& AIdent,
                                               TypeMatiereGEP& AArticle) {
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs();
  // A table without converters gives 0 as well, not the untranslated Ident.
  const uint32_t ident =
      convertisseurs ? convertisseurs->Translater(NomConvertisseurSuppressionEtablissementZYV, AIdent) : 0;
  AArticle.NumeroEtablissementBase = ConvertirIdentEnNumero(stockage::TableDe<TXiEtablissementBase>(AContexte), ident,
                                                            true, AContexte.Xi(), AContexte.Erreur, false, 0);
}

void TReglesNetMEFGEP::CodeMEFStat4Ancien(stockage::TContexteCodec& AContexte, const std::string& ACode,
                                          TypeMEFGEP& AArticle) {
  auto* groupes = ConversionDynamique<TXiMEFStat4GEP>(stockage::TableDe<TXiMEFStat4GEP>(AContexte));
  uint32_t numero = 0;
  if (groupes && !ACode.empty()) groupes->Existe(ACode, numero);
  AArticle.NumeroMEFStat4 = numero;
  // A missing group table also leaves numero at 0, so a non-empty code is then reported like an
  // unknown one.
  if (!ACode.empty() && numero == 0)
    AContexte.Table.AjouterErreurDeserialisation(AContexte.Erreur, MsgCodeMEFStat4Inexistant);
}

NV_STOCKAGE_DEFINITIONS(MatiereGEP)
NV_STOCKAGE_DEFINITIONS(MEFGEP)
NV_STOCKAGE_DEFINITIONS(MEFStat4GEP)
NV_STOCKAGE_DEFINITIONS(ModaliteGEP)

}  // namespace nv
