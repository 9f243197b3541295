// Generated part of the sequence tables.
#include "model/shared/table_drv_sequence.h"

namespace nv {

NV_TABLE_DEFINITIONS(Sequence)
NV_TABLE_DEFINITIONS(SequenceGrille)

}  // namespace nv
