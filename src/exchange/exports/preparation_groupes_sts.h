// The installation of the STS-Web export's preparation of the group names for the dBase export, apart
// from export_base_dbase.h so that a program installs it without the export's declarations (their
// `TChampExport` is not the generic import/export engine's).
#pragma once

namespace nv {

// The engine prepares the groups of the establishment (`PreparerLesGroupes`) and the names it records
// are the files'. The programs install it at start-up (SetPreparationGroupesSTS, export_base_dbase.h).
void InstallerPreparationGroupesSTS();

}  // namespace nv
