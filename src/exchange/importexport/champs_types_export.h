// The typed export fields: each gives its value as text (`GetAs` with `ieFormatString`; nothing with
// another format). A duration is written in hours and minutes with "." as hours unit (75 minutes:
// "1.15"), or in decimal hours with two decimals when the format asks for it; a list gives one value
// a line or a column, or all its values joined by the list separator and a blank ("a, b, c").
//
// Ownership: fields as in champs_import_export.h. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/duree.h"
#include "exchange/importexport/champs_import_export.h"

namespace nv {

class TChampExportString : public TChampExport {
  NV_CLASSE(TChampExportString, TChampExport)
 public:
  using TChampExport::TChampExport;
  void GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat) override;

  std::string FVal;
};

class TChampExportDuree : public TChampExport {
  NV_CLASSE(TChampExportDuree, TChampExport)
 public:
  using TChampExport::TChampExport;
  void GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat) override;

  TypeDuree FVal, FValDefaut;
};

class TChampExportListe : public TChampExport {
  NV_CLASSE(TChampExportListe, TChampExport)
 public:
  using TChampExport::TChampExport;
  // With one value a line or the single value: the value at FCurrentIndex (then the next one), empty
  // outside the list; by column or as a list: every value joined by the separator and a blank.
  void GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat) override;
  int32_t GetNombreDeValeurs() const { return static_cast<int32_t>(FVal.size()); }

  std::vector<std::string> FVal;
  int32_t FCurrentIndex = -1;
};

}  // namespace nv
