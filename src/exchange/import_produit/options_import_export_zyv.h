// The option sets of the product's import and export formats, over the engine's generic one
// (exchange/importexport/champs_import_export.h): the product's own switches, and every option read and
// written as a named property of a property tree (app/proprietes.h), as the import window and the saved
// formats keep them. Keys are upper-case ASCII; enumerations and the list separator are stored as
// integers (the ordinal, the character's code), switches as Booleans. A missing key, or a stored value
// outside its enumeration, reads as that key's default.
//
// Also here: the kinds of option an import table offers (`TypeOptionsImport`) and the set each of the
// product's import tables offers, by the table's key, for the import window to show or hide its option
// controls.
//
// No state. Threads: the main thread.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "core/type_info.h"
#include "exchange/importexport/champs_import_export.h"

namespace nv {

// The options of a product import: the generic ones, and durations that may be read as a number of
// sequences of the grid.
class TOptionsFormatImportZYV : public TOptionsFormatImportExport {
  NV_CLASSE(TOptionsFormatImportZYV, TOptionsFormatImportExport)
 public:
  // Text values, one value a list, ',' between values, durations as times.
  TOptionsFormatImportZYV();

  bool FDureeEnSequence = false;
  // A run without operator may switch the base to management by pupils (read only; the windowed
  // import asks the operator).
  bool FAccepterGestionParEleves = false;

  // Every field from the tree, each absent key giving its default; nothing for a null tree.
  void LireOptions(TProprietes* AProprietes) override;
  // Every key of the set, replaced when present, added otherwise.
  void EcrireOptions(TProprietes* AProprietes) override;
};

// The options of a product export: the generic ones, the full name of the options, the class written
// alone, groups written with their components, and the week domain the export covers (never stored).
class TOptionsFormatExportZYV : public TOptionsFormatImportExport {
  NV_CLASSE(TOptionsFormatExportZYV, TOptionsFormatImportExport)
 public:
  // Text values, lists joined by ',', the three switches off, domain 0.
  TOptionsFormatExportZYV();

  bool FNomCompletTDOptions = false;
  bool FClasseSeule = false;
  bool FAvecComposantes = false;
  uint32_t FNumDomaine = 0;

  // As the import set; an absent list mode reads as one value (not as the joined list a new set has),
  // absent components as true.
  void LireOptions(TProprietes* AProprietes) override;
  void EcrireOptions(TProprietes* AProprietes) override;
};

// What an import table offers the import window: the list separator (multi-valued fields), decimal
// durations (duration fields), the planning frame instead of the column frame (a table mapped on a week
// grid), durations in sequences.
enum TypeOptionsImport : uint8_t { toiAvecListe, toiDureeEnDecimal, toiPlanning, toiDureeEnSequence };
using TSetOptionsImport = TEnsemble<TypeOptionsImport, 4>;

// One product import table: its key as the import view declares it, the class of its import, its options.
struct TypeOptionsTableImport {
  const char* Cle;
  const char* ClasseImport;
  TSetOptionsImport Options;
};
// The product's import tables, in the order of the view.
std::span<const TypeOptionsTableImport> OptionsDesTablesImport();
// The options of the table of that key (compared exactly); none for a table the product does not offer.
std::optional<TSetOptionsImport> OptionsDeTableImport(std::string_view ACleTable);

}  // namespace nv
