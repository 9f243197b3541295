// The text export of a calendar period for Charlemagne: one file in the system's ANSI code page
// (Windows-1252), lines ended by CR LF, fields separated by one tab, in sections each opened by its
// header line: "PROFESSEUR", "CLASSE", "GROUPE", "PARTIE", "MATIERE" (each with its count), "ETABLISSEMENT",
// "SEMAINE" (weeks 1 to 53 with their letter), "CONGES" (with its count), "COURS" (with its count; one line
// per course, teacher and class concerned). The teachers, classes, groups, parts and subjects listed are
// those of the exported courses (in the period's weeks, normal teaching, not a parent, placed or imposed),
// with every class a course line names (a part's, a group's); "SEMAINE" and "CONGES" need the main
// establishment's RNE. References are the tables' persistent idents.
//
// A file that cannot be created gives one alert and the export answers false; a line that cannot be
// written likewise (nothing after it is attempted). What the export shows goes through
// `IVueExportCharlemagne`.
//
// `PreparerCoursExport` and `TerminerPreparationCoursExport` frame an export that reads the courses: the
// courses concerned listed with the compactions locked, then unlocked and every course compacted again.
//
// No state. Threads: the main thread.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/listes.h"

namespace nv {

class TBaseXiZYV;

class IVueExportCharlemagne {
 public:
  virtual ~IVueExportCharlemagne() = default;
  virtual void Alerte(const std::string& AMessage) = 0;
  // The wait window's secondary text.
  virtual void TexteAttente(const std::string& ATexte) = 0;
};

// The operator's alert box; the wait texts to the application's wait window when one is registered.
class TVueExportCharlemagneOperateur : public IVueExportCharlemagne {
 public:
  void Alerte(const std::string& AMessage) override;
  void TexteAttente(const std::string&) override {}
};

inline constexpr const char* MsgNomFichierIncorrect = "Nom de fichier incorrect.";
inline constexpr const char* MsgEcritureFichierImpossible = "Ecriture du fichier impossible.";

// The text file: bound and emptied, then appended one line at a time.
class TFichierExportTXT {
 public:
  // False when the file cannot be created.
  bool AffecterFichier(const std::string& ANomFichier);
  // The line in Windows-1252 followed by CR LF; false when it cannot be written.
  bool AjouterLigne(const std::string& ALigne);
  const std::string& NomFichier() const { return FNomFichier; }

 private:
  std::string FNomFichier;
  std::ofstream FFichier;
};

// The lines of the export of the period (its calendar-period number) on the current base, in order.
std::vector<std::string> LignesExportCharlemagne(uint32_t APeriode);
// The file of the period; false, after one alert, when it could not be written.
bool ExporterCharlemagne(const std::string& ANomFichier, uint32_t APeriode, IVueExportCharlemagne& AVue);

// The courses an export reads (not child courses, normal teaching; with the filter, with a class of the
// current establishment), the compactions locked through the course service. ASimplifier is kept for the
// callers' form.
void PreparerCoursExport(bool ASimplifier, bool AFiltreEtablissement, TCardinalDynArray& ACours);
void TerminerPreparationCoursExport();

}  // namespace nv
