// What the fillers of the STS-Web export's tables share (remplissage_export_sts*.cpp): a new record of one of
// the engine's tables. The base they read is the current one (`BaseZyvCourante`, engine/domain/parcours_articles.h).
#pragma once

#include <cstdint>
#include <functional>

#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"

namespace nv {

// A new record of the table filled by ARemplir, its number (AucunArticle and the table's error when
// refused); AAncien's translation recorded on success when not 0.
uint32_t CreerEnregistrementSTS(TTableImportExport& ATable, sts::TImportExport* AImportExport, uint32_t AAncien,
                                const std::function<void(TArticle&)>& ARemplir, IPtr<IErreurStatut>& AErreur);
// The same without a translation to record.
uint32_t CreerEnregistrementSTS(TTableImportExport& ATable, sts::TImportExport* AImportExport,
                                const std::function<void(TArticle&)>& ARemplir, IPtr<IErreurStatut>& AErreur);

}  // namespace nv
