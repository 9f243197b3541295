// The typed import fields: each turns the text of one source column into a typed value (`SetFrom`) and
// refuses what does not fit with an exception of `refus_import.h`, or, with auto-correction, replaces
// it (by its default, a cut text, a bound, the nearest step...). All work on text (`ieFormatString`)
// and do nothing with another format, but the date field, which reads whatever the format.
//
// Trimming removes every character of code 32 or less at both ends. The empty value: a simple,
// mandatory field whose owner is absent or mandatory refuses it ("obligatoire ... est vide"); else the
// date, duration and integer fields refuse it when mandatory without auto-correction and otherwise
// take their default; the string field refuses it only when it does not accept the empty string
// (taking a non-empty default instead under auto-correction).
//
// Numbers and dates are read under the formats of the process (`FormatsChamps`, champs_import_export.h):
// a real first with its decimal separator, then with the other one ("," for "." and back); a date as
// d/m/yyyy; a duration as hours, hours and minutes ("." or the time separator) or decimal hours (the
// decimal separator, at start-up or now).
//
// Ownership: fields as in champs_import_export.h. Threads: the main thread.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/duree.h"
#include "exchange/importexport/refus_import.h"

namespace nv {

class TCorrespondanceImport;

class TChampImportString : public TChampImport {
  NV_CLASSE(TChampImportString, TChampImport)
 public:
  TChampImportString(std::string ANom, bool AObligatoire, int32_t ALgMax = -1, int32_t ALgMin = -1)
      : TChampImport(std::move(ANom), AObligatoire), FLongueurMax(ALgMax), FLongueurMin(ALgMin) {}
  bool ValeurEstRenseignee() override { return FVal != FValDefaut; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  std::string FVal;
  bool FAccepterChaineVide = true;
  int32_t FLongueurMax;  // -1: none
  int32_t FLongueurMin;  // -1: none
  std::string FValDefaut;
  bool FTrim = true;

 protected:
  // The string rules on the text (steps 1 to 5).
  void AppliquerReglesChaine(const std::string& AVal, bool AAutoCorrection);
};

class TChampImportInteger : public TChampImport {
  NV_CLASSE(TChampImportInteger, TChampImport)
 public:
  using TChampImport::TChampImport;
  bool ValeurEstRenseignee() override { return FVal != FValDefaut; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  int32_t FVal = 0, FValDefaut = 0;
  int32_t FValMin = INT32_MIN;  // none
  int32_t FValMax = INT32_MAX;  // none
};

class TChampImportDouble : public TChampImport {
  NV_CLASSE(TChampImportDouble, TChampImport)
 public:
  using TChampImport::TChampImport;
  bool ValeurEstRenseignee() override { return FVal != FValDefaut; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  double FVal = 0, FValDefaut = 0;
  double FValMax = 0;  // 0: no maximum
};

class TChampImportDate : public TChampImport {
  NV_CLASSE(TChampImportDate, TChampImport)
 public:
  using TChampImport::TChampImport;
  bool ValeurEstRenseignee() override { return FVal > 0 && FVal != FValDefaut; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  TDateTime FVal = 0, FValDefaut = 0;
  TDateTime FValMin = -1, FValMax = -1;  // -1: none
};

// Words that stand for a fixed duration, in days: keys compared exactly, -1 for a missing key, and
// storing -1 removes the key.
class TValeursSpecialesDuree {
 public:
  double GetValeur(const std::string& ACle) const;
  void SetValeur(const std::string& ACle, double AValeur);
  int32_t NombreCouples() const { return static_cast<int32_t>(FCouples.size()); }

 private:
  std::map<std::string, double> FCouples;
};

class TChampImportDuree : public TChampImport {
  NV_CLASSE(TChampImportDuree, TChampImport)
 public:
  using TChampImport::TChampImport;
  bool ValeurEstRenseignee() override { return !FVal.EstInfinie(); }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
  void AjouterValeurSpeciale(const std::string& AValeur, TypeDuree ADuree);
  // The text read as a duration without the special words; false when it is not one.
  static bool LireDuree(std::string_view ATexte, TypeDuree& ADuree);

  TypeDuree FVal, FValDefaut;
  TypeDuree FValMin = TypeDuree::PlusInfini();  // infinite: none
  TypeDuree FValMax = TypeDuree::PlusInfini();
  TypeDuree FDureePasHoraire = TypeDuree::PlusInfini();
  TValeursSpecialesDuree FValeursSpeciale;
};

// The hours-and-minutes text of a duration, "." as hours unit (75 minutes: "1.15").
std::string DureeEnHeuresPointMinutes(TypeDuree ADuree);

class TChampImportListe : public TChampImport {
  NV_CLASSE(TChampImportListe, TChampImport)
 public:
  TChampImportListe(std::string ANom, bool AObligatoire, int32_t ALgMax = 0)
      : TChampImport(std::move(ANom), AObligatoire), FTailleMax(ALgMax) {}
  bool ValeurEstRenseignee() override { return !FVal.empty(); }
  void InitialiserValeur() override { FVal.clear(); }
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
  int32_t GetNbValeurs() const { return static_cast<int32_t>(FVal.size()); }
  // The value at that position, trimmed (empty out of range).
  std::string GetValeur(int32_t AIndex) const;

  int32_t FTailleMax;  // 0: none
  bool FAvecBlancAutorise = true;
  std::vector<std::string> FVal;
  int32_t FCurrentIndex = -1;
};

class TChampImportEnumere : public TChampImportString {
  NV_CLASSE(TChampImportEnumere, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  bool ValeurEstRenseignee() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
  void AjouterValeur(const std::string& AValeur, TObject* AObjet = nullptr);
  // The object of the accepted value equal to the value, or null.
  TObject* GetValeurObjet() const;

  std::vector<std::pair<std::string, TObject*>> FListeValeurs;  // objects not owned
};

class TChampImportBoolean : public TChampImport {
  NV_CLASSE(TChampImportBoolean, TChampImport)
 public:
  TChampImportBoolean(std::string ANom, bool AObligatoire);
  bool ValeurEstRenseignee() override { return true; }
  void InitialiserValeur() override { FVal = FValDefaut; }
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  bool FVal = false, FValDefaut = false;
  std::vector<std::pair<std::string, bool>> FListeValeurs;  // the accepted words, in order
};

// Family and sub-family of a resource: one column, or several (one list sub-field each).
class TChampImportFamille : public TChampImportListe {
  NV_CLASSE(TChampImportFamille, TChampImportListe)
 public:
  using TChampImportListe::TChampImportListe;
  bool ValeurEstRenseignee() override { return !FVal.empty() || EstComposite(); }
  // Several columns may feed it.
  bool AutoriseAssociationMultiple() override { return true; }
  // Before a run: the counters to 0, and with two or more columns associated with a field of this
  // name, one optional list sub-field per column, the column associated with it.
  void InitialiserImport(TCorrespondanceImport* ACorresp);
  // After a record was written: `AssocierFamille` with each trimmed value.
  void CreerEtAssocierFamilles(uint32_t ARessource);
  // "<family> sub-family" (the sub-family at most 255 characters), else no family.
  static void DecouperFamille(const std::string& AValeur, std::string& AFamille, std::string& ASousFamille);
  virtual void AssocierFamille(const std::string& AValeur, uint32_t ARessource);

  int32_t FNbCreationFamille = 0, FNbCreationSousFamille = 0;
};

// "<group> room" (the room at most 255 characters), else a room without group.
void DecouperGroupeEtSalle(const std::string& AValeur, std::string& AGroupe, std::string& ASalle);

class TChampImportSalle : public TChampImportString {
  NV_CLASSE(TChampImportSalle, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;

  std::string FGroupe, FSalle;
};

class TChampImportSalles : public TChampImportListe {
  NV_CLASSE(TChampImportSalles, TChampImportListe)
 public:
  using TChampImportListe::TChampImportListe;
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
  std::string GetGroupe(int32_t AIndex) const;
  std::string GetSalle(int32_t AIndex) const;

  std::vector<std::string> FGroupe, FSalle;
};

// A column that holds several sub-values separated by a character, each with its label and maximum.
class TChampImportMulti : public TChampImportString {
  NV_CLASSE(TChampImportMulti, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  void InitialiserValeur() override;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
  void InitSousChamps(char ASeparateur, std::vector<std::string> ALibelles, std::vector<int32_t> ATailles);
  std::string GetSousValeur(int32_t AIndex) const;

  char FMultiSepare = '\0';
  std::vector<std::string> FArrayLibelle;
  std::vector<int32_t> FArrayTaille;
  std::vector<std::string> FValeurs;
};

// Digits and "+" only; with auto-correction every other character is dropped.
class TChampImportTelephone : public TChampImportString {
  NV_CLASSE(TChampImportTelephone, TChampImportString)
 public:
  using TChampImportString::TChampImportString;
  void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection) override;
};

}  // namespace nv
