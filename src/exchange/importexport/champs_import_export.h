// The fields of the import/export engine: the shared types (problem codes, the problem handler, the
// format options), the base field (`TChampImportExport`) with its tree of sub-fields, its look-ups and
// its two value checks, the import and export fields' bases (`TChampImport`, `TChampExport`), the
// depth-first walk over the simple fields of a list, and the engine's own exceptions.
//
// A field is composite exactly when it has sub-fields; a composite owns them (freeing it frees them).
// Names are compared without regard to case (the French collation ignoring case). A field's path is
// the names from its top-level field down to it, joined by "~".
//
// The obligation check of a field (used by the checks of values and of correspondences) takes a
// predicate telling whether a simple field has a value: a simple mandatory field needs it; an
// optional top-level group needs nothing; a group with a mandatory direct sub-field needs every
// sub-field to pass; a group without one needs one member with a value. A failure gives code 1 to the
// handler with the field as sender.
//
// The number and date formats the typed fields read under are settings of the process
// (`FormatsChamps`): `SetLocaleMode` loads the program's French ones (",", ":", "dd/mm/yyyy"), whatever
// the locale number; tests put others with `DefinirFormatsChamps`.
//
// Ownership: fields are made with `Creer` and freed with `Free`; a table owns its top-level fields.
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/objet.h"

namespace nv {

class TChampImportExport;
class TIterateurSousChamps;

using TypeCodeValidationImportExport = int32_t;

// The problem codes the engine gives its handler.
inline constexpr TypeCodeValidationImportExport CodeChampObligatoireSansValeur = 1;
inline constexpr TypeCodeValidationImportExport CodeGroupeIncomplet = 2;
inline constexpr TypeCodeValidationImportExport CodeValeurRefuseeOuCorrigee = 4;
inline constexpr TypeCodeValidationImportExport CodeCorrespondanceIncomplete = 11;
inline constexpr TypeCodeValidationImportExport CodeTupleIllisible = 21;
inline constexpr TypeCodeValidationImportExport CodeLigneNonEcrite = 22;
inline constexpr TypeCodeValidationImportExport CodeTupleSansValeurObligatoire = 31;
inline constexpr TypeCodeValidationImportExport CodeTupleRefuse = 32;

// Every expected problem of an import or export; the engine catches this family only.
NV_EXCEPTION(EExceptionImportExport, Exception)

// Another exception met in a field, carried with the column (import) or field (export) name; its
// message is the replaced exception's.
class EWrappeurExceptionChampImportExport : public EExceptionImportExport {
 public:
  EWrappeurExceptionChampImportExport(std::string AChampSource, const std::exception& AException)
      : EExceptionImportExport(AException.what()), FChampSource(std::move(AChampSource)) {}
  const char* NomClasse() const noexcept override { return "EWrappeurExceptionChampImportExport"; }
  std::string FChampSource;
};

// An export walk that reached a field that is not an export field (a programming fault).
class EChampExportVide : public EExceptionImportExport {
 public:
  explicit EChampExportVide(std::string AChampSource);
  const char* NomClasse() const noexcept override { return "EChampExportVide"; }
  std::string FChampSource;
};

// The handler of problems: code, sender, the exception (or null), the tuple or line number. It counts
// as given when it holds a function.
using TypeHandlerImportExport = std::function<void(TypeCodeValidationImportExport ACode, TObject* ASender,
                                                   const EExceptionImportExport* AExcept, int32_t ANumeroTuple)>;

// The form of the values exchanged with fields: every source and target here exchanges text.
enum TypeFormatImportExport : uint8_t { ieFormatString, ieFormatNatif, ieFormatXML };
// How a list-valued field is exported.
enum TypeFormatExportListe : uint8_t { tfelValeurUnique, tfelUneParColonne, tfelUneParLigne, tfelEnListe };

class TProprietes;

// Values exchanged as text (no options: text too).
class TOptionsFormatImportExport;
bool EstFormatTexte(const TOptionsFormatImportExport* AFormat);

// The options of one import or export format; sources and targets only refer to them.
class TOptionsFormatImportExport : public TObject {
  NV_CLASSE(TOptionsFormatImportExport, TObject)
 public:
  TypeFormatImportExport FTypeFormat = ieFormatString;
  bool FDureeEnDecimal = false;  // durations written as decimal hours
  TypeFormatExportListe FOptionListe = tfelValeurUnique;
  char FSeparateurListe = '\0';
  bool FFermerApresAction = false;

  virtual void LireOptions(TProprietes* AProprietes);
  virtual void EcrireOptions(TProprietes* AProprietes);
};

// The number and date formats the typed fields read and write with.
struct TypeFormatsChamps {
  char SeparateurDecimal = ',';
  char SeparateurHeure = ':';
  std::string SeparateurMilliers = " ";
};
// The formats in force, and those of the start-up (the French ones).
const TypeFormatsChamps& FormatsChamps();
const TypeFormatsChamps& FormatsChampsDemarrage();
// Puts the formats in force; answers the previous ones.
TypeFormatsChamps DefinirFormatsChamps(const TypeFormatsChamps& AFormats);

using TListeChampsImportExport = std::vector<TChampImportExport*>;

class TChampImportExport : public TObject {
  NV_CLASSE(TChampImportExport, TObject)
 public:
  TChampImportExport(std::string ANom, bool AObligatoire);
  ~TChampImportExport() override;
  TChampImportExport(const TChampImportExport&) = delete;
  TChampImportExport& operator=(const TChampImportExport&) = delete;

  // True here; a typed field answers whether a value other than its default was given.
  virtual bool ValeurEstRenseignee();
  // Both forward to every sub-field here; a typed field resets its value to its default.
  virtual void Initialiser(const TOptionsFormatImportExport* AFormat);
  virtual void InitialiserValeur();
  // False here: the field may be associated with one source column only.
  virtual bool AutoriseAssociationMultiple();

  std::string GetPath() const;
  // 1 for a simple field, the number of simple fields below a composite.
  int32_t GetNbChamps() const;
  bool EstComposite() const { return !FSousChamps.empty(); }
  bool AUnFilsDirectObligatoire() const;
  const TListeChampsImportExport& GetListeSousChamps() const { return FSousChamps; }
  std::unique_ptr<TIterateurSousChamps> GetIterateur() const;
  // Appends and becomes the sub-field's owner.
  void AddSousChamp(TChampImportExport* ASousChamp);
  void DeleteTousLesSousChamps();
  // Forgets every sub-field without freeing it (their owner becomes null).
  void DetacherSousChamp();
  // The field itself for an empty text, else the descendant by "~"-separated names (the last match
  // wins), or null.
  TChampImportExport* GetSousChamp(std::string_view ASousNoms);
  // A simple, mandatory field whose owner is absent or mandatory.
  bool EstEffectivementObligatoire() const;

  // The obligation check with `ValeurEstRenseignee`, reporting row 0.
  bool ObligationsValeursValidees(const TypeHandlerImportExport& AHandlerErreur);
  // The check of a group once one of its fields received a value (codes 1 and 2, row ANumTuple).
  bool VerificationDependances(const TypeHandlerImportExport& AHandlerErreur, int32_t ANumTuple);

  // The obligation check with a predicate of its own (see the top of this file).
  static bool VerifierObligation(TChampImportExport* AChamp, const std::function<bool(TChampImportExport*)>& APredicat,
                                 const TypeHandlerImportExport* AHandlerErreur, int32_t ANumTuple);
  // Loads the number and date formats of the locale (the program's French ones).
  static void SetLocaleMode(int32_t ALCID);

  std::string FNom;
  TChampImportExport* FPereComposite = nullptr;
  bool FEstObligatoire = false;
  TListeChampsImportExport FSousChamps;
};

// A composite of class T: T(ANom, AObligatoire) whose sub-fields are the given ones.
template <class T>
T* CreerComposite(std::string ANom, bool AObligatoire, std::initializer_list<TChampImportExport*> ASousChamps) {
  T* champ = Creer<T>(std::move(ANom), AObligatoire);
  for (TChampImportExport* sousChamp : ASousChamps) champ->AddSousChamp(sousChamp);
  return champ;
}

// A field that receives imported values.
class TChampImport : public TChampImportExport {
  NV_CLASSE(TChampImport, TChampImportExport)
 public:
  using TChampImportExport::TChampImportExport;
  // With ieFormatString the value is a text; nothing here.
  virtual void SetFrom(const std::string& AVal, const TOptionsFormatImportExport* AFormat, bool AAutoCorrection);
};

// A field that gives exported values under a column heading.
class TChampExport : public TChampImportExport {
  NV_CLASSE(TChampExport, TChampImportExport)
 public:
  TChampExport(std::string ANom, std::string ANomColonne, bool AObligatoire);
  // The composite form, without heading.
  TChampExport(std::string ANom, bool AObligatoire) : TChampExport(std::move(ANom), std::string(), AObligatoire) {}
  // Nothing here.
  virtual void GetAs(std::string& AVal, const TOptionsFormatImportExport* AFormat);
  virtual std::string GetNomColonne();

  std::string FNomColonne;
};

// Depth-first walk over the simple fields below a list; only simple fields are ever current.
class TIterateurSousChamps {
 public:
  explicit TIterateurSousChamps(const TListeChampsImportExport& ASousChamps) : FSousChamps(ASousChamps) {}
  bool MoveNext();
  TChampImportExport* GetCurrent() const;

 private:
  const TListeChampsImportExport& FSousChamps;
  std::unique_ptr<TIterateurSousChamps> FIterComposite;
  int32_t FIdxCourant = -1;
};

// Names of fields and columns compared without regard to case: -1, 0 or 1.
int ComparerNomsChamps(std::string_view a, std::string_view b);
inline bool MemesNomsChamps(std::string_view a, std::string_view b) { return ComparerNomsChamps(a, b) == 0; }

}  // namespace nv
