// Relaxations: what lets the engine accept a violation of a relaxable rule instead of forbidding a place.
//
// A relaxation (`TAssouplissement`) is bound to one violation diagnostic, a set of resource kinds and a
// set of weeks. For a violation found while a course is evaluated it tells how far the violated quantity
// lies beyond the rule's normal threshold (`DeltaSeuilNormal`), whether its wider plus threshold still
// covers that delta (`DansSeuilPlus`), whether the forced violation the manager holds covers it
// (`DansSeuilForce`), how many violations of its kind a resource may carry, and by how much a counter's
// forbidding threshold may be lowered (`CalculerReincrement`). The concrete relaxations (the thresholds
// of each rule) and the set the engine builds are in classes_assouplissements.h.
//
// Settings: a relaxation keeps none. Its switch, its allowed count and its plus thresholds are the entry
// `FGenre` of the calculator block's `Assouplissements`, read live at each question (no rebuild when a
// setting changes) and changed through the base's calculator-parameters service, one call per setter,
// so that a change is journaled and notified like any other; whatever the service raises passes through.
// A base without a calculator block reads as every relaxation off with nothing allowed; a base without
// that service makes the setters do nothing. The pseudo relaxation (`TPseudoAssouplissement`) keeps its
// switch and allowed count in the object itself and is not persistent.
//
// Deltas: `TypeDeltaSeuilViolation` counts are signed 8-bit and every arithmetic on them wraps in 8 bits
// (they are stored in violations clients read); `DeltaDansLimite` is the rule by which a delta is
// compared with a stored one, by the diagnostic's reading of the record.
//
// Forced violations: `DansSeuilForce` and `CalculerReincrement` with a forced week read the current
// record of the forced table of the base's violation manager (`GestionViolationsCourante`), which the
// caller has positioned on the violation's identity; with no manager or no current record nothing is
// covered (false).
//
// `TJeuDAssouplissements` owns its relaxations: real ones first, pseudo ones after them; `JeuActif`
// switches the whole set. `Element` finds the relaxation of a violation by exact diagnostic, resource
// kind and a week in common.
//
// Ownership: the set owns its elements; a relaxation borrows its base, which outlives it (the set lives in
// the base's engine state). Threads: the main thread, like the engine (no lock).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/delta_seuil_violation.h"
#include "engine/placement/violations_potentielles.h"
#include "model/params/types_parametres.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class TBaseXiZYV;
class TViolable;  // engine/placement/contraintes_cours.h
struct TypeAssouplissement;
struct TypeViolationForcee;

// --- deltas ---------------------------------------------------------------------------------------------

// The reading of a delta a diagnostic chooses.
enum class TypeVarianteDeltaSeuil : uint8_t { PlacesSupp, DJT, PLG, JEG };
TypeVarianteDeltaSeuil VarianteDeltaSeuil(TypeDiagnostic ADiagnostic);

// Whether the delta is within the limit (a stored delta) for a violation of the diagnostic, all compared
// signed: the guaranteed-free-time, worked-half-days and shortened-days readings field by field; the
// places beyond the threshold for the maximum hours of a resource, the incompatible subjects, the maximum
// hours of a subject and the pedagogical weights; always for any other diagnostic.
bool DeltaDansLimite(TypeDiagnostic ADiagnostic, const TypeDeltaSeuilViolation& ADelta,
                     const TypeDeltaSeuilViolation& ALimite);

// A value wrapped into a signed 8-bit count (modulo 256).
constexpr int8_t Enveloppe8(int64_t AValeur) { return static_cast<int8_t>(static_cast<uint8_t>(AValeur & 0xFF)); }

// --- relaxations ----------------------------------------------------------------------------------------

class TAssouplissement : public TPersistable {
  NV_CLASSE(TAssouplissement, TPersistable)
 public:
  // Persistent, on the base's settings entry AGenre.
  TAssouplissement(TBaseXiZYV& ABase, TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                   TypeGenresRessource AGenresRessource, const TypeDomaine& ADomaine);

  TBaseXiZYV& Base() const { return *FBase; }
  TypeGenreAssouplissement Genre() const { return FGenre; }
  TypeDiagnostic Diagnostic() const { return FDiagnostic; }
  TypeGenresRessource GenresRessource() const { return FGenresRessource; }
  const TypeDomaine& Domaine() const { return FDomaine; }
  // Whether the kind is one of the relaxation's (a kind above 7 never is).
  bool ConcerneGenre(TypeGenreRessource AGenre) const;

  bool Actif() const { return GetActif(); }
  uint8_t NbViolationsAutoriseesParRessource() const { return GetNbViolationsAutoriseesParRessource(); }

  // --- the virtual operations ---
  // The settings entry's `NbViolations` and `Actif`.
  virtual uint8_t GetNbViolationsAutoriseesParRessource() const;
  virtual bool GetActif() const;
  // Puts the plus threshold(s) to 1 when AForcer or when still 0.
  virtual void MettreSeuilPlusParDefaut(bool AForcer) = 0;
  // One service call; switching on then puts a threshold still 0 to 1.
  virtual void SetActif(bool AVal);
  virtual void SetNbViolations(uint8_t AVal);
  // The places beyond 0; respected when there are none.
  virtual TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                                   const TypeQuantiteViolation& AQuantite) const;
  // The delta against the plus threshold (here: respected).
  virtual void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const;
  // What the plus threshold further requires of the violation (here: nothing).
  virtual bool ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const;
  // By how much the forbidding threshold of the violable's responsible counter may be lowered at the week
  // and place. Here only a forced week of the current forced record can: through
  // `CalculerReincrementForce` with that week's stored delta.
  virtual bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, TViolable* AViolable,
                                   int32_t& AIncrement) const;
  // `CalculerReincrement` for every week of ASemaines (bit w: week w, weeks 1 to 52 only; AForcees: the
  // forced ones) at the place: the weeks it accepts, the increment of each in AIncrements[w - 1] (the
  // other elements left as they are). Here week by week; a relaxation whose rule reads the same settings
  // and the same counter for every week weighs them in one pass, with the same answers.
  virtual uint64_t CalculerReincrements(uint64_t ASemaines, uint64_t AForcees, uint32_t APlace, TViolable* AViolable,
                                        std::array<int32_t, TypeDomaine::SemaineMax>& AIncrements) const;
  // An excess within the stored places beyond the threshold: the increment is their difference plus one.
  // AIncrement is left as it is on false.
  virtual bool CalculerReincrementForce(int32_t ADepassement, const TypeDeltaSeuilViolation& ADeltaMax,
                                        int32_t& AIncrement) const;

  // --- the questions of the relaxed values and the violation manager ---
  // The normal delta, adjusted for the plus threshold when the relaxation is on.
  TypeDeltaSeuilViolation DeltaSeuilPlus(const TypeIdentiteViolation& AIdentite,
                                         const TypeQuantiteViolation& AQuantite) const;
  // The normal delta's own respect when off; else the respect of the delta adjusted for the plus threshold.
  bool DansSeuilPlus(const TypeDeltaSeuilViolation& ADeltaSeuilNormal) const;
  // The delta within the current forced record's delta on every week common to the weeks asked, the
  // forced weeks and the relaxation's (true when there are none); false without a current record.
  bool DansSeuilForce(const TypeDeltaSeuilViolation& ADeltaSeuilNormal, const TypeDomaine& ADomaine) const;
  // Called when a violation's weeks change; nothing to do.
  void ReviserDomaine(const TypeDomaine& /*ANouveauDomaine*/, const TypeDomaine& /*AAncienDomaine*/) {}

 protected:
  // Not persistent (the pseudo relaxations).
  TAssouplissement(TBaseXiZYV& ABase, TypeGenreAssouplissement AGenre, TypeDiagnostic ADiagnostic,
                   TypeGenresRessource AGenresRessource, const TypeDomaine& ADomaine, bool AEstPersistant);

  // The settings entry of the relaxation; all zero when the base has no calculator block.
  TypeAssouplissement Reglages() const;
  // The forced record the manager holds current; nil when none.
  const TypeViolationForcee* ViolationForceeCourante() const;
  // The settings entry's changes, each one call on the calculator-parameters service.
  void ModifierSeuil1(int8_t AValeur);
  void ModifierSeuils(int8_t AValeur1, int8_t AValeur2);

  TBaseXiZYV* FBase;
  TypeGenreAssouplissement FGenre;
  TypeDiagnostic FDiagnostic;
  TypeGenresRessource FGenresRessource;
  TypeDomaine FDomaine;
};

// A relaxation whose switch and allowed count are its own: no settings entry, not persistent, no plus
// margin, no re-increment. Switching it on with nothing allowed allows one; allowing none switches it off.
class TPseudoAssouplissement : public TAssouplissement {
  NV_CLASSE(TPseudoAssouplissement, TAssouplissement)
 public:
  TPseudoAssouplissement(TBaseXiZYV& ABase, TypeDiagnostic ADiagnostic, TypeGenresRessource AGenresRessource,
                         const TypeDomaine& ADomaine);

  uint8_t GetNbViolationsAutoriseesParRessource() const override { return FNbViolations; }
  bool GetActif() const override { return FActif; }
  void MettreSeuilPlusParDefaut(bool /*AForcer*/) override {}
  void SetActif(bool AVal) override;
  void SetNbViolations(uint8_t AVal) override;
  // Respected when no place lies beyond the normal threshold.
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
  bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, TViolable* AViolable,
                           int32_t& AIncrement) const override;

 private:
  bool FActif = false;
  uint8_t FNbViolations = 0;
};

// --- the set --------------------------------------------------------------------------------------------

class TJeuDAssouplissements : public TObject {
  NV_CLASSE(TJeuDAssouplissements, TObject)
 public:
  // Takes the relaxations and their ownership (nil entries are dropped); on.
  explicit TJeuDAssouplissements(std::vector<TAssouplissement*> AListeAssouplissements);
  ~TJeuDAssouplissements() override;

  int32_t Count() const { return static_cast<int32_t>(FTab.size()); }
  // Nil outside 0 .. Count - 1.
  TAssouplissement* Element(int32_t ANumero) const;
  // The first relaxation, in order, of that diagnostic, concerning that kind and meeting the weeks (under
  // the mask of weeks 1 to 52); nil when none.
  TAssouplissement* Element(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, const TypeDomaine& ADomaine) const;
  // By the violation's identity (diagnostic, kind) and weeks; nil for nil.
  TAssouplissement* Element(const TViolationPotentielle* AViolation) const;
  // By a stored violation's identity and violated weeks.
  TAssouplissement* Element(const TypeViolation& AViolation) const;
  // The position of the first pseudo relaxation; Count when none.
  int32_t IndicePremierPseudo() const;

  // The real relaxations: plus thresholds to 1 and one violation allowed; the pseudo ones: none allowed.
  void MettreSeuilsParDefaut();
  // The set's switch, then every real relaxation's (the pseudo ones keep theirs).
  void ToutActiver(bool AVal);

  bool JeuActif() const { return FJeuActif; }
  void SetJeuActif(bool AVal) { FJeuActif = AVal; }

 private:
  std::vector<TAssouplissement*> FTab;  // owned
  bool FJeuActif = true;
};

// The relaxation set of the base's engine state (slot `JeuDAssouplissementsCourant`); nil when the slot
// is empty or holds something else.
TJeuDAssouplissements* JeuDAssouplissementsCourant(TBaseXiZYV& ABase);

}  // namespace nv
