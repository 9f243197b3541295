// Generated parts of the seven test tables that exercise the entry kinds.
#include "model/shared/support/tables_essai.h"

namespace nv {

NV_TABLE_DEFINITIONS(EssaiSalle)
NV_TABLE_DEFINITIONS(EssaiCours)
NV_TABLE_DEFINITIONS(EssaiAbsence)
NV_TABLE_DEFINITIONS(EssaiEleve)
NV_TABLE_DEFINITIONS(EssaiResponsable)
NV_TABLE_DEFINITIONS(EssaiNiveau)
NV_TABLE_DEFINITIONS(EssaiEtiquette)

}  // namespace nv
