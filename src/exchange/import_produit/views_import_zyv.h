// The product's import views: the tables the import window offers (`TViewImportBaseZYV`) and the preview
// view that keeps the product's format options with the rest (`TViewImportSimulationZYV`).
//
// Tables, in this order, each with its options: "Matieres", "Enseignants", "Classes" always; "Salles" when
// the user holds functional right 65, "Cours" right 64; "MEF" always; "Etudiants" when the base manages
// pupils and the user may see them; "Planning" for a text file only. Without a rights object (the
// server's own operator, headless or at its window) every right is held.
//
// Ownership: the views own their tables' views and options. Threads: the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/importexport/simulation_import.h"
#include "exchange/importexport/views_import_export.h"

namespace nv {

// The functional rights that offer the rooms' and the courses' imports.
inline constexpr uint8_t DroitFonctionnelImportSalles = 65;
inline constexpr uint8_t DroitFonctionnelImportCours = 64;

class TViewImportBaseZYV : public TViewImportBase {
  NV_CLASSE(TViewImportBaseZYV, TViewImportBase)
 public:
  explicit TViewImportBaseZYV(TypeSourceImport ATypeSource) : FTypeSource(ATypeSource) {}

  void DeclarerTables() override;
  // The table of the list the main window shows, or -1 when it is not offered.
  int32_t ChoisirTableSelonContexte() const;
  // The current table's options; none without current table.
  TSetOptionsImport GetOptionsActivesTableCourante() const;

  TypeSourceImport FTypeSource;
  std::map<std::string, TSetOptionsImport> FViewOptions;
};

class TViewImportSimulationZYV : public TViewImportSimulation {
  NV_CLASSE(TViewImportSimulationZYV, TViewImportSimulation)
 public:
  explicit TViewImportSimulationZYV(TypeSourceImport ATypeSource);

  TOptionsFormatImportZYV* OptionsFormatZYV() const;
  void LireOptions(const TProprietes* AProprietes) override;
  void EcrireOptions(TProprietes* AProprietes) override;
};

}  // namespace nv
