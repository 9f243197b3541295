// Generated parts of the thirteen ordinary test tables.
#include "model/shared/support/tables_essai_blocs.h"

namespace nv {

// Expands the definitions of the thirteen tables declared in tables_essai_blocs.h, one line per
// table; a table added to that header needs its line here as well.
NV_TABLE_DEFINITIONS(EssaiBloc08)
NV_TABLE_DEFINITIONS(EssaiBloc09)
NV_TABLE_DEFINITIONS(EssaiBloc10)
NV_TABLE_DEFINITIONS(EssaiBloc11)
NV_TABLE_DEFINITIONS(EssaiBloc12)
NV_TABLE_DEFINITIONS(EssaiBloc13)
NV_TABLE_DEFINITIONS(EssaiBloc14)
NV_TABLE_DEFINITIONS(EssaiBloc15)
NV_TABLE_DEFINITIONS(EssaiBloc16)
NV_TABLE_DEFINITIONS(EssaiBloc17)
NV_TABLE_DEFINITIONS(EssaiBloc18)
NV_TABLE_DEFINITIONS(EssaiBloc19)
NV_TABLE_DEFINITIONS(EssaiBloc20)

}  // namespace nv
