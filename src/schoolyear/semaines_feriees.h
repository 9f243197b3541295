// The public-holiday weeks and the fortnights of the school year (`TSemainesFeriees`): the weeks the
// holidays cover from end to end, the alternation of the two fortnights over weeks 1 to 52, and the
// three frequency week sets of the year (H every working week, QZ1 and QZ2 the two fortnights) kept
// consistent with each other and with the courses; and the table of the 35 academies with their holiday
// zones.
//
// The alternation is a table of 52 fortnight numbers (1 or 2), element w - 1 for week w, built afresh
// for each use and never kept:
// - `CalculerAlternance`: 1, 2, 1, 2... from week 1, a holiday week taking the fortnight of the week
//   after it (the count does not move on a holiday week);
// - `ChargerAlternance`: read back from the stored fortnights, a week in neither taking the fortnight
//   opposite to the last one met;
// - `InverserAlternance`: weeks ADe + 1 to AA shifted by ADecalage among ANombre fortnights;
// - `DomainesFrequencesDeAlternance`: H the weeks 1 to 52 that are not holidays, QZ1 and QZ2 the working
//   weeks of each fortnight (a holiday week is in none);
// - `AjusterAlternance`: when the holiday weeks change, with realignment every week that became or stopped
//   being a holiday inverts the fortnights of every week after it; without, a week that stopped being one
//   inverts only the weeks after it up to the end of its old run of holidays.
//
// `MettreAJourSemainesFeriees` recomputes the holiday weeks from the year's dates and the holiday table
// and stores them in the year block; when they differ from the weeks the stored fortnights were built on
// (the weeks out of H; the block's own value when H is empty), it adjusts the alternation (asking the
// operator whether to realign, when asked to and an operator is there) and applies it. Applying it
// re-cuts the availabilities along the calendar periods, stores each changed frequency through the
// year-parameters service, updates the weekly calendar, refreshes what the engine derives from the
// fortnights, and, with the courses, re-evaluates the placed courses whose fortnight changed under them
// (a course placed on the weeks of one fortnight that are no longer that fortnight's is taken off),
// creates the cancellations due to absences and makes room for the substitutes on the new weeks.
//
// The frequency writes and the year block's setter pass their exceptions on; the holiday helpers and the
// weekly update answer false instead. The operator's side (`IDialoguesQuinzaines`) is optional: without
// it no question is asked (no realignment) and nothing is shown.
//
// Ownership: the base and the dialogues are borrowed. Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "core/domaine.h"
#include "core/listes.h"
#include "model/params/parametres_annee.h"
#include "model/params/vacances_scolaires.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

inline constexpr int32_t NombreQuinzaines = 2;
using TypeTableAlternance = std::array<int32_t, TypeDomaine::SemaineMax>;

TypeTableAlternance CalculerAlternance(const TypeDomaine& ASemainesFeriees);
TypeTableAlternance ChargerAlternance(const TypeDomainesFrequences& ADomaines);
void InverserAlternance(TypeTableAlternance& ATable, int32_t ADe, int32_t AA, int32_t ANombre, int32_t ADecalage);
TypeDomainesFrequences DomainesFrequencesDeAlternance(const TypeTableAlternance& ATable,
                                                      const TypeDomaine& ASemainesFeriees);
void AjusterAlternance(TypeTableAlternance& ATable, const TypeDomaine& AAnciennes, const TypeDomaine& ANouvelles,
                       bool ARealigner);

struct TypeAcademie {
  std::string_view Nom;
  TypeZoneDeVacances Zone = TypeZoneDeVacances::ZoneNulle;
  std::array<uint16_t, 7> Departements{};
};
// The 35 academies, in their order.
std::span<const TypeAcademie> Academies();
// The first academy whose name equals ANom, case and accents aside.
bool ChercherAcademie(std::string_view ANom, TypeAcademie& AAcademie);

// The operator's side of the fortnights' update.
struct IDialoguesQuinzaines {
  virtual ~IDialoguesQuinzaines() = default;
  // The holiday weeks changed: whether to realign every fortnight after a changed week.
  virtual bool Realigner() = 0;
  // Around the re-evaluation of the courses.
  virtual void DebutTraitementCours() = 0;
  virtual void FinTraitementCours() = 0;
  // Courses the re-evaluation took off.
  virtual void CoursDeposes(const TCardinalDynArray& ACours) = 0;
};

inline constexpr const char* CleQuestionSemainesFeriees = "FicEtatModifSemainesFeriees";
inline constexpr const char* CleTraitementFrequences = "FicAffFrequenceTraitementEnCours";
inline constexpr const char* CleCoursDeposesFrequences = "FicAffFrequenceDesCoursDepositionnes";

class TSemainesFeriees {
 public:
  explicit TSemainesFeriees(TBaseXiZYV& ABase, IDialoguesQuinzaines* ADialogues = nullptr)
      : FBase(ABase), FDialogues(ADialogues) {}

  // True when the holiday weeks changed (and the fortnights were applied).
  bool MettreAJourSemainesFeriees(bool AAvecQuestion, bool AActualiserCours, bool AAvecCalendrier, bool AModeControle);
  void RecalculerFrequences(bool AActualiserCours, bool AAvecCalendrier);
  void AppliquerAlternance(const TypeTableAlternance& ATable, bool AActualiserCours, bool AAvecCalendrier,
                           bool AModeControle);
  void AppliquerDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine, bool AActualiserCours);
  // The courses taken off.
  TCardinalDynArray TraiterCoursSurChangementFrequences(const TypeDomainesFrequences& AAnciens,
                                                        const TypeDomainesFrequences& ANouveaux);
  bool MettreAJourHebdomadaireSurChangementFrequences();
  void ActualiserApresFrequences(bool AModeControle);

  bool SupprimerJourFerie(uint32_t ANumero);
  bool SupprimerJourFerieCourant();
  bool SupprimerTousLesJoursFeries();

  // The holiday weeks the stored fortnights stand on.
  TypeDomaine SemainesFerieesDesFrequences() const;

 private:
  // Each course that still exists, placed on the old weeks of one fortnight that are no longer all that
  // fortnight's, taken off (its number added to ADeposes when the course service accepts).
  void DeposerHorsQuinzaine(const TCardinalDynArray& AConcernes, const TypeDomainesFrequences& AAnciens,
                            const TypeDomainesFrequences& ANouveaux, TCardinalDynArray& ADeposes);

  TBaseXiZYV& FBase;
  IDialoguesQuinzaines* FDialogues;
};

}  // namespace nv
