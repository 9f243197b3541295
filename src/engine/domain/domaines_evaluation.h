// Evaluation parameters and week domains of a timetable base: the twin weeks of the fortnights (each
// block of the year's weeks pairs its first week A with its first week B), the weeks that have a twin,
// the fortnights without twins of each calendar (a period whose twinned weeks are all of one kind),
// the current calendar period with its weeks and the processing domain of each calendar rank for it,
// the `DansDomaine` flag of the courses (whether a course concerns the current period), the weeks of
// the period chosen for display, the working weeks of the model and the usable weeks of the year
// (`DomaineTravailCourant`, `DomaineSemainesUtilisables`), and the period kinds of weeks.
//
// State: everything but the courses' flag is kept with its base (`TDomainesEvaluation`, one per base
// among the base's transactional singletons, created on first use with full domains, no twins and the
// period number 0), so two open bases keep their own; it is derived, never stored or sent, and callers
// recompute it after opening a base or changing calendars, periods or frequency domains. The routines
// that read it answer full domains for no base. The per-calendar stores hold ranks 0..2: a base with
// more calendars has its ranks above 2 ignored, never written beyond.
//
// The fortnights without twins are kept as the in-memory table the engine reads: records numbered 1,
// 2, ... in creation order, one per calendar, recreated by every computation.
//
// Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "kernel/objets_transactionnels.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/genres_semaines.h"

namespace nv {

class TBaseXiZYV;

// Three domains by calendar rank: 0 = no calendar, 1 and 2 = the calendars of the base in display order.
inline constexpr uint32_t RangMaxCalendrierDomaines = 2;
using TypeDomaineTraitement = std::array<TypeDomaine, RangMaxCalendrierDomaines + 1>;

struct TypeQuinzainesSansJumelles {
  uint32_t NumeroCalendrier = 0;
  TypeDomaine DomaineQuinzainesSansJumelles;
};

class TDomainesEvaluation : public TObjetTransactionnel {
  NV_CLASSE(TDomainesEvaluation, TObjetTransactionnel)
 public:
  TDomainesEvaluation();

  // Twin weeks.
  TypeDomaine DomaineSemainesJumelees;
  std::array<uint32_t, TypeDomaine::SemaineMax> SemainesJumelles{};  // element w-1: the twin of week w
  std::vector<TypeQuinzainesSansJumelles> QuinzainesSansJumelles;    // record n at element n-1
  // Current period.
  TypeDomaine DomainePeriodeCourante;
  uint32_t NumeroPeriodeCourante = 0;
  TypeDomaineTraitement DomainesTraitementParCalendrier{};
  // The period chosen for display: its weeks, and by calendar rank.
  TypeDomaine DomainePeriodeChoisie;
  TypeDomaineTraitement DomainesPeriodeChoisieParCalendrier{};
  // The working weeks of the model and the usable weeks of the year.
  TypeDomaine DomaineTravail;
  TypeDomaine SemainesUtilisables;

  // The twin of a week; 0 outside 1..52.
  uint32_t SemaineJumelle(int ASemaine) const {
    return ASemaine >= 1 && ASemaine <= TypeDomaine::SemaineMax ? SemainesJumelles[ASemaine - 1] : 0;
  }
};

// The state of the base, created on first use.
TDomainesEvaluation& DomainesEvaluation(TBaseXiZYV& ABase);

// --- Evaluation: twin weeks ---
void CalculerSemainesJumelles(TBaseXiZYV& ABase);
// The number of the calendar's record (0 when none) and its weeks (empty when none).
void DomaineQuinzainesSansJumellesDuCalendrier(TBaseXiZYV& ABase, uint32_t ANumeroCalendrier, uint32_t& ANumeroArticle,
                                               TypeDomaine& ADomaine);
// The course's processing domain from ADomaine, within the twinned weeks.
TypeDomaine DomaineSemainesJumeleesDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine,
                                           bool AModeAutomatique, bool ASaufDomaineCloture);

// --- Week domains: current period ---
// For each frequency H, QZ1, QZ2 whose new weeks differ from the year block's, the year service's
// ModifierDomainesFrequences (without updating the courses); then the twin weeks. Nothing is sent
// without a service.
void ModifierDomainesFrequences(TBaseXiZYV& ABase, const TypeDomaine& ADomaineH, const TypeDomaine& ADomaineQZ1,
                                const TypeDomaine& ADomaineQZ2);
// The processing domain of the rank of the resource's calendar (full for no base).
TypeDomaine DomaineCalendrierRessource(TBaseXiZYV* ABase, TypeGenreRessource AGenre, uint32_t ANumero);
TypeDomaine DomaineTraitementCalendrierRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero,
                                                 const TypeDomaine& ADomaine, bool ASaufDomaineCloture);
// The whole year becomes current: with a base, the whole-year period, every course's flag and the
// closed weeks are recomputed; the calendar domains become full. Nothing for no base.
void ReinitialiserPeriodeCalendrier(TBaseXiZYV* ABase);
void ReinitialiserDomainesCalendriers(TBaseXiZYV& ABase);
void CalculerDomainesCalendriers(TBaseXiZYV& ABase);
// Makes a period current: its weeks (empty for a period that does not exist) and number.
void DefinirPeriodeCourante(TBaseXiZYV& ABase, uint32_t ANumeroPeriode);

// --- DansDomaine ---
void MettreAJourDansDomaineDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours);
void RecalculerCoursDansDomaine(TBaseXiZYV& ABase);
void RecalculerCoursDansDomaineDePeriode(TBaseXiZYV& ABase, uint32_t ANumeroPeriode);

// --- The period chosen for display (full domains for no base until the display sets them) ---
TypeDomaine DomainePeriodeChoisie(const TBaseXiZYV* ABase);
TypeDomaine DomainePeriodeChoisieParCalendrier(const TBaseXiZYV* ABase, uint32_t ARang);
void DefinirPeriodeChoisie(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, const TypeDomaineTraitement& AParCalendrier);

// --- The working weeks and the usable weeks (full domains for no base until they are set) ---
TypeDomaine DomaineTravailCourant(const TBaseXiZYV* ABase);
TypeDomaine DomaineSemainesUtilisables(const TBaseXiZYV* ABase);
void DefinirDomainesTravail(TBaseXiZYV& ABase, const TypeDomaine& ATravail, const TypeDomaine& AUtilisables);

// --- Period kinds ---
// SemaineA: weeks A, SemaineB: weeks B, SemaineAB: every week, SemaineQ: empty; any other value leaves
// ADomaine untouched.
void DomaineDuGenrePeriode(TBaseXiZYV& ABase, TypeGenrePeriode AGenre, TypeDomaine& ADomaine);
// The same for the timetable base of a rank; nothing for a rank without one.
void DomaineDuGenrePeriodeDeBase(TypeGenrePeriode AGenre, uint32_t ARangBase, TypeDomaine& ADomaine);
TypeGenrePeriode GenrePeriodeDeSemaine(TBaseXiZYV& ABase, int ASemaine);
std::string LibelleGenrePeriode(TypeGenrePeriode AGenre);

}  // namespace nv
