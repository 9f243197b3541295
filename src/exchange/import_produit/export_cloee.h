// The three text exports read by the outside course-and-pupil software: the courses of a calendar period
// ("EPX_CRS.TXT", `TExportCLOEE`), the courses with the exact weeks of each for weeks the operator chose
// ("EPX_CRS_SEMAINE.TXT", `TExportCLOEEActualise`) and each pupil's classes, class parts and groups
// ("EPX_ELEVES_APPARTENANCE.TXT", `TExportCLOEEElevesAppartenance`). Each is a product export table
// written through the delimited text target with ";" between fields, a heading line, lines ended by
// CR LF, in Windows-1252.
//
// Course exports. The start saves the base's current articles, locks every course compaction through
// the course service, adds the groups to the courses through the GEP port, collects the rows into
// `Lignes()` (in the order they are made), then unlocks and compacts every course again, whatever
// happens; a failure of the start also restores the current articles before it goes on to the caller.
// A course gives one row per teacher over the export's weeks (numbered "n.01", "n.02" ... when it has
// two teachers or more), one row without teacher when it has none; n counts the courses written, from 1.
// - period export: the weeks of the current calendar period (1 to 52 when it does not exist); the
//   courses in the order of extraction, sort values and parentage while normal, in the period and
//   extracted; a parent course gives its children's rows, a child met alone nothing. Then one row per
//   teacher's non-teaching activity (in teacher, activity order), numbered again from 1.
// - week export: every normal course that is not a parent, in creation order, on the course's weeks
//   within the chosen ones and 1 to 52, less its cancelled weeks and, for a placed course, the weeks
//   where its place falls on a public holiday or outside the school year; a course left without week
//   gives no row; SEMAINES holds the weeks as "[1..5,8]".
// Pupil export: the pupils in national-number order that have one and at least one class; NUMERO the
// national number, then the names of the classes, class parts (with their class and partition) and
// groups, each list joined by the list separator and a blank.
//
// `ExecuterExportCLOEE` runs one export into a file without a window (the program's headless form and
// the windows call it after their dialogs): the file replaced, any failure given back with its reason
// (the file then holds what was written).
//
// Ownership: a table owns its fields and rows; the base is the open one, borrowed. Threads: the main
// thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "exchange/import_produit/import_zyv.h"

namespace nv {

class TChampExportString;
class TChampExportDuree;
class TChampExportRessourcesCoursZYV;
class TOptionsFormatExportZYV;
class TStream;

enum class TypeExportCLOEE : uint8_t { Cours, Semaines, Eleves };

// The default file name of each export.
const char* NomFichierExportCLOEE(TypeExportCLOEE AGenre);

// One row of a course export (the fields without a column here are the course's resource lists).
struct TypeLigneCLOEE {
  uint32_t NumeroCours = 0;  // 0: an activity row
  uint32_t NumeroLigne = 0;
  uint32_t Duree = 0;  // in places of the grid
  std::string StrPeriode, StrProfesseurs, StrAbreviation, StrCodeMatiere, StrLibelleMatiere;
  std::string StrClasses, StrSalles;  // activity rows only
  std::string StrAlternance, StrModalite, StrPonderation, StrRepartition, StrJour, StrHeure, StrType;
  std::string StrNbSemaines, StrSemaines;
  uint32_t SousNumeroCours = 0;  // the teacher's rank from 1 when the course has several, else 0
};

class TExportCLOEEBase : public TExportZYV {
  NV_CLASSE(TExportCLOEEBase, TExportZYV)
 public:
  // The base's binding and the course columns (the last one NB SEMAINES, or SEMAINES for the week export).
  void DeclarerChamps() override;
  // The common start, then the courses prepared around `Collecter`.
  void DebuterExport(TCibleExport* ACible) override;
  void TerminerExport() override;
  bool ChargerProchainTuple(TCibleExport* ACible, TCorrespondanceExport* ACorresp) override;
  std::vector<std::string> GetNomRefChampsParNomColonneAffichage(const std::string& ANomAffichage) override;

  const std::vector<TypeLigneCLOEE>& Lignes() const { return FLignes; }

  const TOptionsFormatExportZYV* FOptions = nullptr;
  TypeDomaine FDomaine;

 protected:
  // What the export gathers while the compactions are locked.
  virtual void Collecter() = 0;
  // Whether the last column is the week list.
  virtual bool AvecSemaines() const { return false; }
  // The rows of the course (the week text for the week export, or its number of weeks in the year).
  void EcrireLignesCours(uint32_t ACours, const std::string& ASemaines);
  // The common part of the start: no limit, the field formats, the current articles saved.
  void DebuterCommun(TCibleExport* ACible);
  // The common end: the rows dropped and the current articles put back (once).
  void TerminerCommun();

  std::vector<TypeLigneCLOEE> FLignes;
  size_t FRang = 0;
  bool FArticlesSauves = false;

 private:
  TChampExportString* FNumero = nullptr;
  TChampExportDuree* FDuree = nullptr;
  TChampExportRessourcesCoursZYV* FClasses = nullptr;
  TChampExportRessourcesCoursZYV* FSalles = nullptr;
  std::vector<TChampExportString*> FTextes;  // PERIODE ... the last column, DISC and the lists apart
};

class TExportCLOEE : public TExportCLOEEBase {
  NV_CLASSE(TExportCLOEE, TExportCLOEEBase)
 protected:
  void Collecter() override;
};

class TExportCLOEEActualise : public TExportCLOEEBase {
  NV_CLASSE(TExportCLOEEActualise, TExportCLOEEBase)
 protected:
  void Collecter() override;
  bool AvecSemaines() const override { return true; }
};

class TExportCLOEEElevesAppartenance : public TExportCLOEEBase {
  NV_CLASSE(TExportCLOEEElevesAppartenance, TExportCLOEEBase)
 public:
  void DeclarerChamps() override;
  bool ChargerProchainTuple(TCibleExport* ACible, TCorrespondanceExport* ACorresp) override;

  std::vector<uint32_t> FEleves;
  int32_t FIndiceCourant = 0;

 protected:
  void Collecter() override;

 private:
  std::vector<TChampExportString*> FColonnes;
};

struct TypeResultatExportCLOEE {
  bool Reussi = false;
  int32_t Lignes = 0;  // lines of data written
  std::string Erreur;  // the failure's reason
};

// One export of the base at the current rank into AStream (the period export on its current calendar
// period, the week export on ASemaines); a failure raises.
int32_t ExporterCLOEE(TypeExportCLOEE AGenre, TStream& AStream, const TypeDomaine& ASemaines);
// The same into the file AFichier (created or replaced); the failure's reason instead of raising.
TypeResultatExportCLOEE ExecuterExportCLOEE(TypeExportCLOEE AGenre, const std::string& AFichier,
                                            const TypeDomaine& ASemaines);

// Registers the program's headless form of the exports in the extension registry (the program's main()
// does it before running). Headless no display has chosen a period nor extracted courses: the period
// export takes every course of the current period (the whole year when none is current), each course's
// period flag computed again and every course marked extracted first.
void EnregistrerExportCLOEEServeurProgramme();

}  // namespace nv
