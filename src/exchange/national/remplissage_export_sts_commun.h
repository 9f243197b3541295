// What the fillers of the STS-Web export's tables share (remplissage_export_sts*.cpp): the product's base they
// read, and a new record of one of the engine's tables.
#pragma once

#include <cstdint>
#include <functional>

#include "exchange/national/import_export.h"
#include "exchange/national/tables_import_export.h"

namespace nv {

class TBaseXiZYV;

// The current base when it is the product's; nil otherwise.
TBaseXiZYV* BaseProduitExportSTS();

// A new record of the table filled by ARemplir, its number (AucunArticle and the table's error when
// refused); AAncien's translation recorded on success when not 0.
uint32_t CreerEnregistrementSTS(TTableImportExport& ATable, sts::TImportExport* AImportExport, uint32_t AAncien,
                                const std::function<void(TArticle&)>& ARemplir, IPtr<IErreurStatut>& AErreur);
// The same without a translation to record.
uint32_t CreerEnregistrementSTS(TTableImportExport& ATable, sts::TImportExport* AImportExport,
                                const std::function<void(TArticle&)>& ARemplir, IPtr<IErreurStatut>& AErreur);

}  // namespace nv
