// Storage of the national disciplines, disciplines, national divisions and groups: the codecs made from
// the declarations and the translation of the former establishments.
#include "storage/shared/net_table_drv_disciplines.h"

#include "kernel/convertisseurs.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(DisciplineGEP)
NV_STOCKAGE_DEFINITIONS(Discipline)
NV_STOCKAGE_DEFINITIONS(DivisionGEP)
NV_STOCKAGE_DEFINITIONS(GroupeGEP)

uint32_t IdentEtablissementBaseDAncienEtablissement(const stockage::TContexteCodec& AContexte, uint32_t AIdent) {
  TDictionnaireConvertisseurs* convertisseurs = AContexte.Table.Convertisseurs();
  return convertisseurs ? convertisseurs->Translater(NomTranslateurSuppressionEtablissementZYV, AIdent) : 0;
}

}  // namespace nv
