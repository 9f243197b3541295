/*
 * Builds the 52-week alternation of the two fortnights, turns it into the year's three frequency
 * sets and carries a change of holiday weeks through to the availabilities, the calendar and the
 * courses. Data goes one way: holiday weeks and stored sets give a table, the table gives new
 * sets, and AppliquerAlternance stores them and refreshes what depends on them. The free functions
 * work on values alone, while the class keeps only the borrowed base and dialogues, so its steps
 * hand over their results through the base. The old sets must therefore be read before the new
 * ones are written.
 */
#include "schoolyear/semaines_feriees.h"

#include <exception>

#include "core/chaines.h"
#include "engine/domain/appels_gardes.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/jours_feries.h"
#include "engine/domain/occupation.h"
#include "engine/domain/ponderations_calendriers.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "model/params/requetes_cours.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_vocabulaire.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "net/services/exceptions_services.h"
#include "schoolyear/intervalles_disponibilite.h"
#include "schoolyear/services_annee_scolaire.h"

namespace nv {

namespace {

using Z = TypeZoneDeVacances;
using F = TypeFrequencePlace;

// A list of fewer than seven departments is filled up with zeros, so 0 means no department;
// Toulouse takes all seven places. A row added here must go with the count asserted below the
// table.
constexpr TypeAcademie TableAcademies[] = {
    {"Aix-Marseille", Z::ZoneB, {4, 5, 13, 84}},
    {"Amiens", Z::ZoneB, {2, 60, 80}},
    {"Besançon", Z::ZoneB, {25, 39, 70, 90}},
    {"Bordeaux", Z::ZoneC, {24, 33, 40, 47, 64}},
    {"Caen", Z::ZoneA, {14, 50, 61}},
    {"Clermont-Ferrand", Z::ZoneA, {3, 15, 43, 63}},
    {"Corse", Z::ZoneCorse, {20}},
    {"Créteil", Z::ZoneC, {77, 93, 94}},
    {"Dijon", Z::ZoneB, {21, 58, 71, 89}},
    {"Grenoble", Z::ZoneA, {7, 26, 38, 73, 74}},
    {"Guadeloupe", Z::ZoneGuadeloupe, {971}},
    {"Guyane", Z::ZoneGuyane, {973}},
    {"Lille", Z::ZoneB, {59, 62}},
    {"Limoges", Z::ZoneB, {19, 23, 87}},
    {"Lyon", Z::ZoneA, {1, 42, 69}},
    {"Martinique", Z::ZoneMartinique, {972}},
    {"Mayotte", Z::ZoneMayotte, {976}},
    {"Montpellier", Z::ZoneA, {11, 30, 34, 48, 66}},
    {"Nancy-Metz", Z::ZoneA, {54, 55, 57, 88}},
    {"Nantes", Z::ZoneA, {44, 49, 53, 72, 85}},
    {"Nice", Z::ZoneB, {6, 83}},
    {"Nouvelle Calédonie", Z::ZoneCaledonie, {988}},
    {"Orléans-Tours", Z::ZoneB, {18, 28, 36, 37, 41}},
    {"Paris", Z::ZoneC, {75}},
    {"Poitiers", Z::ZoneB, {16, 17, 79, 86}},
    {"Polynésie française", Z::ZonePolynesie, {987}},
    {"Reims", Z::ZoneB, {8, 10, 51, 52}},
    {"Rennes", Z::ZoneA, {22, 29, 35, 56}},
    {"Réunion", Z::ZoneReunion, {974, 978}},
    {"Rouen", Z::ZoneB, {27, 76}},
    {"St Pierre et Miquelon", Z::ZoneStPierreMiquelon, {975}},
    {"Strasbourg", Z::ZoneB, {67, 68}},
    {"Toulouse", Z::ZoneA, {9, 12, 31, 32, 46, 65, 81}},
    {"Versailles", Z::ZoneC, {78, 91, 92, 95}},
    {"Wallis et Futuna", Z::ZoneWallisFutuna, {986}},
};
static_assert(std::size(TableAcademies) == 35);

constexpr int SemaineMax = TypeDomaine::SemaineMax;

// Weeks count from 1 and the array from 0, so week 1 is element 0 and week 52 element 51. The
// access relies on callers keeping ASemaine within 1 to SemaineMax.
int32_t& Element(TypeTableAlternance& ATable, int ASemaine) { return ATable[static_cast<size_t>(ASemaine - 1)]; }
int32_t Element(const TypeTableAlternance& ATable, int ASemaine) { return ATable[static_cast<size_t>(ASemaine - 1)]; }

// An empty a is included in everything, which is why DeposerHorsQuinzaine tests separately that a
// course has weeks in the fortnight.
bool Inclus(const TypeDomaine& a, const TypeDomaine& b) { return (a - b).EstVide(); }

}  // namespace

// --- the alternation ------------------------------------------------------------------------------------

TypeTableAlternance CalculerAlternance(const TypeDomaine& ASemainesFeriees) {
  TypeTableAlternance table{};
  int32_t compteur = 1;
  for (int w = 1; w <= SemaineMax; ++w) {
    Element(table, w) = compteur;
    // The count moves after the week is written, and only on a working week. With week 3 a
    // holiday, weeks 1 to 5 get 1, 2, 1, 1, 2: weeks 3 and 4 share a number.
    if (!ASemainesFeriees.Contient(w)) compteur = compteur % NombreQuinzaines + 1;
  }
  return table;
}

TypeTableAlternance ChargerAlternance(const TypeDomainesFrequences& ADomaines) {
  TypeTableAlternance table{};
  // Starting from 2 gives 1 to the holiday weeks that come before the first working week, and to
  // the whole table when both fortnights are empty.
  int32_t courant = 2;
  for (int w = 1; w <= SemaineMax; ++w) {
    if (ADomaines[1].Contient(w)) {
      Element(table, w) = courant = 1;
    } else if (ADomaines[2].Contient(w)) {
      Element(table, w) = courant = 2;
    } else {
      // courant stays as it is here, so a whole run of holidays gets one number. With week 5 in
      // QZ2 and weeks 6 and 7 in neither set, both get 1, the number week 8 has when the
      // alternation simply resumes.
      Element(table, w) = courant == 2 ? 1 : 2;
    }
  }
  return table;
}

// ADe itself is excluded, so ADe equal to AA changes nothing, and bounds outside the year are
// clamped to it.
void InverserAlternance(TypeTableAlternance& ATable, int32_t ADe, int32_t AA, int32_t ANombre, int32_t ADecalage) {
  if (ANombre <= 0) return;
  // The 64-bit count keeps ADe + 1 from overflowing at the largest int32_t.
  for (int64_t w = std::max<int64_t>(int64_t{ADe} + 1, 1); w <= std::min<int64_t>(AA, SemaineMax); ++w) {
    int32_t& e = Element(ATable, static_cast<int>(w));
    // The number is brought to base 0, shifted, reduced and brought back to base 1. Adding ANombre
    // before the second remainder keeps a negative shift in range: with two fortnights, a shift of
    // -1 on 1 gives -1, then 1, then fortnight 2.
    e = static_cast<int32_t>(((int64_t{ADecalage} + e - 1) % ANombre + ANombre) % ANombre) + 1;
  }
}

TypeDomainesFrequences DomainesFrequencesDeAlternance(const TypeTableAlternance& ATable,
                                                      const TypeDomaine& ASemainesFeriees) {
  TypeDomainesFrequences domaines{};
  for (int w = 1; w <= SemaineMax; ++w) {
    if (ASemainesFeriees.Contient(w)) continue;
    domaines[0].Inclure(w);
    // Each working week goes into H and exactly one fortnight, so QZ1 and QZ2 never overlap and
    // together make H.
    domaines[Element(ATable, w) == 1 ? 1 : 2].Inclure(w);
  }
  return domaines;
}

void AjusterAlternance(TypeTableAlternance& ATable, const TypeDomaine& AAnciennes, const TypeDomaine& ANouvelles,
                       bool ARealigner) {
  for (int w = 1; w <= SemaineMax; ++w) {
    const bool ancienne = AAnciennes.Contient(w), nouvelle = ANouvelles.Contient(w);
    if (ARealigner) {
      // The changed week keeps its own number and the weeks after it flip, so two changes cancel
      // out beyond the second. If weeks 10, 11 and 12 hold 2, 1, 2 and the first two become
      // holidays, week 11 flips once to 2 and week 12 twice, back to 2.
      if (ancienne != nouvelle) InverserAlternance(ATable, w, SemaineMax, NombreQuinzaines, 1);
    } else if (ancienne && !nouvelle) {
      // The end of the run is sought in the old holidays, from w onwards, even if some of those
      // weeks remain holidays.
      int f = w;
      while (f < SemaineMax && AAnciennes.Contient(f + 1)) ++f;
      // Overlapping flips restore the alternation inside the run. If weeks 10 to 12 held 1, 1, 1
      // and all become working weeks, week 10 flips 11 and 12, then week 11 flips 12 back, giving
      // 1, 2, 1. Week 13 and later keep their fortnight.
      InverserAlternance(ATable, w, f, NombreQuinzaines, 1);
    }
  }
}

// --- the academies ----------------------------------------------------------------------------------------

std::span<const TypeAcademie> Academies() { return TableAcademies; }

// AAcademie is left untouched when no name matches. The name in the copy still points to the
// table's literals, so it stays valid after the call.
bool ChercherAcademie(std::string_view ANom, TypeAcademie& AAcademie) {
  for (const TypeAcademie& a : TableAcademies)
    if (ComparerChainesLocale(a.Nom, ANom) == 0) {
      AAcademie = a;
      return true;
    }
  return false;
}

// --- the base's fortnights --------------------------------------------------------------------------------

TypeDomaine TSemainesFeriees::SemainesFerieesDesFrequences() const {
  const TParametresAnnee& annee = *FBase.FParametresAnnee;
  const TypeDomaine h = annee.DomainesFrequences()[0];
  // The complement of an empty H would make all 52 weeks holidays, so the year block's own value
  // serves instead.
  if (h.EstVide()) return annee.SemainesCompletesFeriees();
  return TypeDomaine::DomainePlein() - h;
}

bool TSemainesFeriees::MettreAJourSemainesFeriees(bool AAvecQuestion, bool AActualiserCours, bool AAvecCalendrier,
                                                  bool AModeControle) {
  // Taken before the recomputation, because with an empty H this value comes from the very field
  // that the next call rewrites.
  const TypeDomaine anciennes = SemainesFerieesDesFrequences();
  MettreAJourSemainesCompletesFeriees(FBase);
  const TypeDomaine nouvelles = FBase.FParametresAnnee->SemainesCompletesFeriees();
  if (nouvelles == anciennes) return false;
  // The question comes only after a real difference is found, so an unchanged year never disturbs
  // the operator.
  const bool realigner = AAvecQuestion && FDialogues && FDialogues->Realigner();
  TypeTableAlternance table = ChargerAlternance(FBase.FParametresAnnee->DomainesFrequences());
  AjusterAlternance(table, anciennes, nouvelles, realigner);
  AppliquerAlternance(table, AActualiserCours, AAvecCalendrier, AModeControle);
  if (AActualiserCours) RecalculerCoursDansDomaine(FBase);
  return true;
}

// The first call is there to refresh the stored holiday weeks, and its answer does not matter. The
// fresh alternation then replaces any adjusted one, even when no holiday changed. The weekly
// calendar is left to the second application, so it is updated at most once.
void TSemainesFeriees::RecalculerFrequences(bool AActualiserCours, bool AAvecCalendrier) {
  MettreAJourSemainesFeriees(false, AActualiserCours, false, false);
  AppliquerAlternance(CalculerAlternance(FBase.FParametresAnnee->SemainesCompletesFeriees()), AActualiserCours,
                      AAvecCalendrier, false);
}

void TSemainesFeriees::AppliquerDomaineFrequence(TypeFrequencePlace AFrequence, const TypeDomaine& ADomaine,
                                                 bool AActualiserCours) {
  const TypeDomaine stocke = FBase.FParametresAnnee->DomainesFrequences()[static_cast<size_t>(AFrequence)];
  // An unchanged set returns before the service is requested, so a base without that service
  // raises the exception only when there is something to write.
  if (stocke == ADomaine) return;
  IPtr<IServiceParametresAnnee> service = FBase.GetService<IServiceParametresAnnee>();
  if (!service) throw EOperationNonApplicable("IServiceParametresAnnee");
  service->ModifierDomainesFrequences(AFrequence, ADomaine, AActualiserCours);
}

void TSemainesFeriees::AppliquerAlternance(const TypeTableAlternance& ATable, bool AActualiserCours,
                                           bool AAvecCalendrier, bool AModeControle) {
  const TypeDomainesFrequences nouveaux =
      DomainesFrequencesDeAlternance(ATable, FBase.FParametresAnnee->SemainesCompletesFeriees());
  // A copy, not a reference: the writes below replace the stored sets, and the courses and
  // substitutes still need the old ones for comparison.
  const TypeDomainesFrequences anciens = FBase.FParametresAnnee->DomainesFrequences();
  if (AActualiserCours) {
    const TypeDomaine frequences[3] = {nouveaux[0], nouveaux[1], nouveaux[2]};
    // The re-cut has to come before the three writes, since it compares the new sets with those
    // still stored.
    TIntervallesDisponibilite(FBase).RedecouperSelonPeriodes(frequences);
  }
  AppliquerDomaineFrequence(F::H, nouveaux[0], AActualiserCours);
  AppliquerDomaineFrequence(F::QZ1, nouveaux[1], AActualiserCours);
  AppliquerDomaineFrequence(F::QZ2, nouveaux[2], AActualiserCours);
  if (AAvecCalendrier) MettreAJourHebdomadaireSurChangementFrequences();
  ActualiserApresFrequences(AModeControle);
  if (!AActualiserCours) return;
  TraiterCoursSurChangementFrequences(anciens, nouveaux);
  if (!AModeControle) CreerAnnulationsManquantesDues(FBase);
  TypeDomaine entrees;
  // H alone would miss a week that only changes fortnight: one going from QZ1 to QZ2 leaves H as
  // it was but appears in the third difference.
  for (size_t f = 0; f < 3; ++f) entrees = entrees + (nouveaux[f] - anciens[f]);
  try {
    if (IPtr<IServiceSubstitut> substitut = FBase.GetService<IServiceSubstitut>())
      substitut->FairePlaceATousSubstitutsSurDomaine(entrees);
  } catch (...) {
    // Making room again is a courtesy to the substitutes: the new fortnights stand without it.
  }
}

TCardinalDynArray TSemainesFeriees::TraiterCoursSurChangementFrequences(const TypeDomainesFrequences& AAnciens,
                                                                        const TypeDomainesFrequences& ANouveaux) {
  TCardinalDynArray deposes;
  TCardinalDynArray periodes;
  ListePeriodesDuCalendrier(0, periodes);
  if (periodes.empty()) return deposes;
  // Only weeks entering a fortnight count. A week that merely becomes a holiday enters neither
  // set, so it does not make a period touched.
  const TypeDomaine entreQZ1 = ANouveaux[1] - AAnciens[1], entreQZ2 = ANouveaux[2] - AAnciens[2];
  TCardinalDynArray touchees;
  for (uint32_t p : periodes) {
    if (!FBase.FPeriodeCalendrier->Existe(p)) continue;
    const TypeDomaine d = FBase.FPeriodeCalendrier->Get(p).DomainePeriode;
    if (!(d * entreQZ1).EstVide() || !(d * entreQZ2).EstVide()) touchees.push_back(p);
  }
  if (touchees.empty()) return deposes;
  // The courses placed on one fortnight's weeks of a period whose fortnight changed.
  TCardinalDynArray concernes;
  for (uint32_t n : FBase.FCours->NumerosArticles()) {
    const TypeCours& c = FBase.FCours->Get(n);
    if (c.StatutCours != TypeStatutCours::EnseignementNormal || c.NumeroCoursPere != 0 || !EstPlace(c.Etat) ||
        c.Periode != TypeGenrePeriode::SemaineAB || c.DomainePotentiel == TypeDomaine::DomainePlein())
      continue;
    for (uint32_t p : touchees) {
      const TypeDomaine d = FBase.FPeriodeCalendrier->Get(p).DomainePeriode;
      // The whole period must lie within the course's potential weeks, not just part of it. The
      // break below keeps a course that matches several periods from being listed twice.
      if (Inclus(d, c.DomainePotentiel) && FBase.FRequetesCours->LeCoursNumeroEstDuCalendrierDeLaPeriodeNumero(n, p)) {
        concernes.push_back(n);
        break;
      }
    }
  }
  if (concernes.empty()) return deposes;
  if (FDialogues) FDialogues->DebutTraitementCours();
  try {
    // The end of treatment is announced on both the normal and the exception path, so each
    // DebutTraitementCours gets its FinTraitementCours before the exception goes on.
    DeposerHorsQuinzaine(concernes, AAnciens, ANouveaux, deposes);
  } catch (...) {
    if (FDialogues) FDialogues->FinTraitementCours();
    throw;
  }
  if (FDialogues) FDialogues->FinTraitementCours();
  if (!deposes.empty() && FDialogues) FDialogues->CoursDeposes(deposes);
  return deposes;
}

void TSemainesFeriees::DeposerHorsQuinzaine(const TCardinalDynArray& AConcernes, const TypeDomainesFrequences& AAnciens,
                                            const TypeDomainesFrequences& ANouveaux, TCardinalDynArray& ADeposes) {
  IPtr<IServiceCours> service = FBase.GetService<IServiceCours>();
  for (uint32_t n : AConcernes) {
    if (!service || !FBase.FCours->Existe(n)) continue;
    // Copied because Deposer acts on this same course, whose weeks are passed to it as an
    // argument.
    const TypeCours c = FBase.FCours->Get(n);
    const TypeDomaine semaines = c.DomaineCours * ANouveaux[0];
    bool horsQuinzaine = false;
    // With old fortnights {1, 3} and {2, 4} and new ones {1, 4} and {2, 3}, a course on {1, 3} is
    // taken off because week 3 left its fortnight. Had week 3 become a holiday, only week 1 would
    // be compared and the course would stay. A course spread over both old fortnights matches
    // neither and is left alone.
    for (size_t f = 1; f <= 2; ++f)
      if (!(c.DomaineCours * AAnciens[f]).EstVide() && Inclus(c.DomaineCours * AAnciens[0], AAnciens[f]) &&
          !Inclus(semaines, ANouveaux[f]))
        horsQuinzaine = true;
    if (!horsQuinzaine) continue;
    try {
      // An empty answer is what counts as accepted; otherwise the course is not reported as taken
      // off.
      if (service->Deposer(n, c.DomaineCours, TypeOptionsDeposeCours{}).EstVide()) ADeposes.push_back(n);
    } catch (...) {
      // A course that cannot be taken off stays where it was; the others are treated.
    }
  }
}

bool TSemainesFeriees::MettreAJourHebdomadaireSurChangementFrequences() {
  return AppelGarde<IServiceCalendrier>(
      FBase, [](IServiceCalendrier& s) { s.MettreAJourhebdomadaireSurChangementFrequences(); });
}

void TSemainesFeriees::ActualiserApresFrequences(bool AModeControle) {
  // The half-board filling is recalculated only for the base of rank 0, while the two steps after
  // it run for every base.
  if (FBase.RangBase() == 0) CalculerRemplissageDemiPension(FBase, AModeControle);
  MarquerToutesRessourcesAMettreAJour();
  CalculerSemainesJumelles(FBase);
}

bool TSemainesFeriees::SupprimerJourFerie(uint32_t ANumero) {
  return AppelGarde<IServiceJourFerie>(FBase, [&](IServiceJourFerie& s) { s.Supprimer(ANumero); });
}

bool TSemainesFeriees::SupprimerJourFerieCourant() { return SupprimerJourFerie(FBase.FJourFerie->NumArticleCourant()); }

// The service's own answer is passed to the guard here, whereas the deletion of a single holiday
// shows a refusal only through an exception.
bool TSemainesFeriees::SupprimerTousLesJoursFeries() {
  return AppelGarde<IServiceJourFerie>(
      FBase, [](IServiceJourFerie& s) { return s.SupprimerTous(TypeOptionOperationTableau::OOT_ContinuerSiErreur); });
}

}  // namespace nv
