// Generated part of the kinds of establishment table.
#include "model/shared/table_drv_genre_etablissement.h"

namespace nv {

NV_TABLE_DEFINITIONS(GenreEtablissement)

}  // namespace nv
