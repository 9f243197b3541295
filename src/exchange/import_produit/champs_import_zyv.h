// The product's typed import fields: those whose accepted values or reading depend on the open base (its
// levels, working days, weighting scale, number of weeks, grid), or on the product's notations of classes,
// groups, sites and alternations; the export field of a course's resources; and the three refusals they
// add to those of exchange/importexport/refus_import.h. Each keeps the rules of its engine class and adds
// what its comment says; the name, obligation and column are the declaring import's.
//
// Notations: "<6A>" is a class, "<6A><Groupes>G1" the part G1 of its partition Groupes, "[Latin]" a group
// before an optional class or part, "Annexe (B12)" the room B12 of the site Annexe.
//
// The values of the base are those of the base at the kernel's current rank, read when the comment says
// (at creation, at each reset); without such a base a field reads an empty grid, 52 weeks and no levels.
// Reals are rounded half up, within the 32-bit signed range.
//
// Ownership: fields as in exchange/importexport/champs_import_export.h. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "core/duree.h"
#include "core/type_info.h"
#include "exchange/importexport/champs_types_export.h"
#include "exchange/importexport/champs_types_import.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv {

// --- refusals -------------------------------------------------------------------------------------------

// An alternation that is not a code, or a code with its weeks "(n/N)", N the year's weeks.
class EExceptionImportExportAlternance : public EExceptionImportStatut {
 public:
  EExceptionImportExportAlternance(const std::string& AValeur, uint32_t ANombreSemaines);
  const char* NomClasse() const noexcept override { return "EExceptionImportExportAlternance"; }
};
// A weighting that is neither "n/d" (d not 0) nor a real.
class EExceptionImportExportPonderation : public EExceptionImportStatut {
 public:
  EExceptionImportExportPonderation(const std::string& AValeur, uint32_t ANombreSemaines);
  const char* NomClasse() const noexcept override { return "EExceptionImportExportPonderation"; }
};
// A start time that is no place of the day.
class EExceptionImportExportHeureCours : public EExceptionImportStatut {
 public:
  explicit EExceptionImportExportHeureCours(const std::string& AValeur);
  const char* NomClasse() const noexcept override { return "EExceptionImportExportHeureCours"; }
};

// --- shared records -------------------------------------------------------------------------------------

// One value of a structure field.
struct typeStructure {
  std::string FGroupe, FClasse, FPartition, FPartie;
  TypeGenreRessource FGenre = TypeGenreRessource::Classe;
};
// One value of a site field.
struct typeSiteDeSalle {
  std::string FSite, FSalle;
};
// What an export writes of a resource.
enum TypeInfoRessourceExterne : uint8_t {
  tireNom,
  tireCode,
  tirePrenom,
  tirePerso,
  tireClasse,
  tireParties,
  tireAbreviation,
  tireCLOEE
};

// "<class>" or "<class><partition>part" cut (t the trimmed value): the class alone (the text between "<"
// and the first ">", else t), the rest (at most 255 characters) as the part; a rest itself "<...>..." gives
// the partition and the part, and the kind `PartieDivision`.
void DecouperClasse(const std::string& AValeur, std::string& AClasse, std::string& APartition, std::string& APartie,
                    TypeGenreRessource& AGenre);
// "[group]" before an optional class or part: the group alone has kind `Groupe` and no class.
typeStructure DecouperStructure(const std::string& AValeur);
// "site (room)" when "(" comes after the first character, else the site alone.
typeSiteDeSalle DecouperSite(const std::string& AValeur);

// --- fields ---------------------------------------------------------------------------------------------

// A class, or a part of a class, in one value.
class TChampImportClasseZYV : public TChampImportString {
  NV_CLASSE(TChampImportClasseZYV, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
  // The value without its "<" and ">" differs from the default.
  bool ValeurEstRenseignee() override;

  std::string FClasse, FPartition, FPartie;
  TypeGenreRessource FGenre = TypeGenreRessource::Classe;
};

// A level by its label: the labels of the base's levels at creation, in label order; the empty text
// accepted exactly when the field is optional.
class TChampImportNiveauZYV : public TChampImportEnumere {
  NV_CLASSE(TChampImportNiveauZYV, TChampImportEnumere)
 public:
  TChampImportNiveauZYV(std::string ANom, bool AObligatoire);
};

// A discipline's code (at most 8) and label (at most 15), separated by a blank, in one value.
class TChampImportDisciplineZYV : public TChampImportMulti {
  NV_CLASSE(TChampImportDisciplineZYV, TChampImportMulti)
 public:
  TChampImportDisciplineZYV(std::string ANom, bool AObligatoire);
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  std::string FNom, FLib;
};

// The sex of a person: true for female ("F", "Feminin", "Fille"...), false for male.
class TChampImportSexeZYV : public TChampImportBoolean {
  NV_CLASSE(TChampImportSexeZYV, TChampImportBoolean)
 public:
  TChampImportSexeZYV(std::string ANom, bool AObligatoire);
};

// A weekly alternation: a code (at most 3 characters), optionally "(n/N)" with N the year's weeks; the
// numerator is n, or the code read as a number within 1..N, else N. Reset: "H" of N weeks.
class TChampImportAlternanceZYV : public TChampImportString {
  NV_CLASSE(TChampImportAlternanceZYV, TChampImportString)
 public:
  TChampImportAlternanceZYV(std::string ANom, bool AObligatoire);
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  std::string FCodeAlternance;
  int32_t FNumerateur = 0;
};

// A weighting "n/d" or a real, on the bases' scale: where weights are kept in sixtieths
// (storage/timetable/net_table_zyv_vocabulaire.h) n/d becomes round(n × 60 ÷ d)/60 and a real r
// round(r × 60)/60; "." and "," both read as the decimal separator.
// Reset: the neutral weight (60/60 or 1/1).
class TChampImportPonderationZYV : public TChampImportString {
  NV_CLASSE(TChampImportPonderationZYV, TChampImportString)
 public:
  TChampImportPonderationZYV(std::string ANom, bool AObligatoire);
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  double FNumerateur = 1, FDenominateur = 1;
};

// The day of a course by its long name (case ignored), or the not-placed text: the first place of that
// day (0, then the places of a day more for each working day), the places of the week for not placed.
class TChampImportJourOuvresZYV : public TChampImportEnumere {
  NV_CLASSE(TChampImportJourOuvresZYV, TChampImportEnumere)
 public:
  TChampImportJourOuvresZYV(std::string ANom, bool AObligatoire);
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  uint32_t FPlacesDebutJour = 0;
  std::vector<uint32_t> FPlaces;  // the first place of each accepted value, in their order
};

// The start time of a course: the place of the day whose start time (the label parameters') is not zero
// and within half a place of the time read; the not-placed text, or no time, for not placed (the places
// of the week). A time near no place is refused, or not placed with auto-correction.
class TChampImportHeureCoursZYV : public TChampImportDuree {
  NV_CLASSE(TChampImportHeureCoursZYV, TChampImportDuree)
 public:
  TChampImportHeureCoursZYV(std::string ANom, bool AObligatoire);
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  uint32_t FPlaceDansJour = 0;
};

// Several classes, parts or groups in one column, one `typeStructure` per value.
class TChampImportStructuresZYV : public TChampImportListe {
  NV_CLASSE(TChampImportStructuresZYV, TChampImportListe)
 public:
  TChampImportStructuresZYV(std::string ANom, bool AObligatoire);
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
  // By position from 0; outside, empty texts and `Classe`.
  TypeGenreRessource GetGenre(int32_t AIndex) const;
  std::string GetGroupe(int32_t AIndex) const;
  std::string GetClasse(int32_t AIndex) const;
  std::string GetPartition(int32_t AIndex) const;
  std::string GetPartie(int32_t AIndex) const;

  std::vector<typeStructure> FTableStructure;
};

// The families of a resource of one kind: each value "<family> sub-family" finds or creates the family
// ("A renommer" for an empty name) and the sub-family, counted, and links the resource to it unless it is
// already in that family.
class TChampImportFamillesZYV : public TChampImportFamille {
  NV_CLASSE(TChampImportFamillesZYV, TChampImportFamille)
 public:
  TChampImportFamillesZYV(std::string ANom, bool AObligatoire, TypeGenreFamille AGenre);
  void AssocierFamille(const std::string& AValeur, uint32_t ARessource) override;

  TypeGenreFamille FGenre;
};

// Sites, or a room of a site, one `typeSiteDeSalle` per value.
class TChampImportSitesZYV : public TChampImportListe {
  NV_CLASSE(TChampImportSitesZYV, TChampImportListe)
 public:
  TChampImportSitesZYV(std::string ANom, bool AObligatoire);
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
  std::string GetSite(int32_t AIndex) const;
  std::string GetSalle(int32_t AIndex) const;

  std::vector<typeSiteDeSalle> FTableSites;
};

// One place of the timetable grid in a planning import: a list field (blank values allowed) that knows
// its weekday (numbered as the grid numbers them), its sequence and first place, and its half-board marks.
class TChampImportGrilleZYV : public TChampImportListe {
  NV_CLASSE(TChampImportGrilleZYV, TChampImportListe)
 public:
  enum TypeGrilleDemiPension : uint8_t { GDP_DemiPension, GDP_DebutDemiPension, GDP_FinDemiPension };
  using TypesGrilleDemiPension = TEnsemble<TypeGrilleDemiPension, 3>;

  TChampImportGrilleZYV(std::string ANom, bool AObligatoire);
  // The short and long names of the weekday in the current base's grid.
  std::string NomJourCourt() const;
  std::string NomJourLong() const;
  uint32_t NumeroJour() const { return FNumeroJour; }
  uint32_t NumeroSequence() const { return FNumeroSequence; }
  uint32_t NumeroPlace() const { return FNumeroPlace; }
  TypesGrilleDemiPension GrilleDemiPension() const { return FDemiPension; }
  bool DemiPension() const { return FDemiPension.Contient(GDP_DemiPension); }
  bool DebutDemiPension() const { return FDemiPension.Contient(GDP_DebutDemiPension); }
  bool FinDemiPension() const { return FDemiPension.Contient(GDP_FinDemiPension); }

  uint32_t FNumeroJour = 0, FNumeroPlace = 0, FNumeroSequence = 0;
  TypesGrilleDemiPension FDemiPension;
};

// A duration that the import options may ask in sequences of the grid (`TOptionsFormatImportZYV`):
// a real number of sequences, within the field's bounds, a multiple of one place, giving that many places.
// Otherwise, or for a format other than text, the duration rules.
class TChampImportDureeZYV : public TChampImportDuree {
  NV_CLASSE(TChampImportDureeZYV, TChampImportDuree)
 public:
  using TChampImportDuree::TChampImportDuree;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
};

// The resources of a course over some weeks, as a list of texts.
class TChampExportRessourcesCoursZYV : public TChampExportListe {
  NV_CLASSE(TChampExportRessourcesCoursZYV, TChampExportListe)
 public:
  using TChampExportListe::TChampExportListe;
  // Teachers (name, first name or abbreviation); groups then the classes and parts outside them (a group
  // "[name]", or with `tireCLOEE` "name{components}", or with `tireParties` one "[name]component" per
  // component); rooms. The relations of the course on a week of ADomaine count.
  void SetValeurs(uint32_t ANumCours, const TypeDomaine& ADomaine, TypeGenreRessource ACategorieRes,
                  TypeInfoRessourceExterne AParametres);
  void SetValeurUnique(const std::string& ATexte);
  // Always the values joined as a list, whatever the format's mode.
  void GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat) override;
};

}  // namespace nv
