// The forecast structures acted on from the server side through the same services as a client: a
// structure deleted, and the structures of every active subject–MEF relation of every MEF that has a
// level created where they are missing. A service that raises gives False; nothing is traced.
//
// Threads: the main thread, on the current base.
#pragma once

#include <cstdint>

namespace nv {

bool SupprimerStructurePRV(uint32_t ANumeroStructurePRV);
// The current article of the base's forecast-structure table.
bool SupprimerStructurePRVCourante();
// MEFs in creation order; each MEF with a level: its relations (parents and deactivated ones included) in
// ascending order, a deactivated one skipped, each asked its structures of the three duration kinds. A
// failing relation does not stop the others; False when one failed.
bool CreerStructuresPRVDesMEF();

}  // namespace nv
