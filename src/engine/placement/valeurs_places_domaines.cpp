// The per-place values of an evaluation (valeurs_places.h): whether they still hold for a course, and
// the domains still worth evaluating, at a place or over the grid.
#include <algorithm>

#include "engine/domain/domaines_evaluation.h"
#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/valeurs_places.h"
#include "model/params/parametres_annee.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

// --- validity -------------------------------------------------------------------------------------------

void TValeursPlaces::ValiderSurContexte() {
  // Without a context nothing is copied, and the course, place and diagnostics already recorded
  // stay in force.
  if (Contexte) {
    CoursEvalue.Numero = Contexte->CoursAEvaluer.Numero;
    CoursEvalue.PlaceUnique = Contexte->CoursAEvaluer.PlaceUnique;
    CoursEvalue.DiagnosticsNonAppliques = Contexte->DiagnosticsInactifs();
  }
  // The context is dropped only after its fields have been read. From here on the per-place values
  // answer from CoursEvalue alone, and the context condition of EstValidePourCoursSurPlaceUnique
  // is met by default.
  Contexte = nullptr;
}

void TValeursPlaces::InvaliderSaufCours(uint32_t ANumeroCoursPlace) {
  // Number 0 marks the values as belonging to no course: both validity tests compare this number
  // first, so they fail for any real course. Placing the evaluated course itself keeps its values.
  if (ANumeroCoursPlace != CoursEvalue.Numero) CoursEvalue.Numero = 0;
}

bool TValeursPlaces::EstValidePourCoursSurToutesPlaces(TBaseXiZYV& ABase, uint32_t ANumeroCoursAEvaluer,
                                                       const TypeDomaine& ADomaine,
                                                       const TypeDiagnostics& ADiagnosticsNonAppliques) const {
  // Only the requested weeks that are also in DomaineSemainesJumelees have to be covered. A
  // requested week outside that set cannot make the values stale.
  const TypeDomaine jumelees = ADomaine * DomainesEvaluation(ABase).DomaineSemainesJumelees;
  // The empty difference is an inclusion test, not an equality: values computed for weeks 1 to 10
  // still serve a request for weeks 3 and 4. A PlaceUnique at or beyond PlacesParSemaine stands
  // for an evaluation of the whole grid, which is what this method requires.
  return CoursEvalue.Numero == ANumeroCoursAEvaluer && (jumelees - CoursEvalue.Domaine).EstVide() &&
         CoursEvalue.DiagnosticsNonAppliques == ADiagnosticsNonAppliques &&
         CoursEvalue.PlaceUnique >= FInfoBase.PlacesParSemaine;
}

bool TValeursPlaces::EstValidePourCoursSurPlaceUnique(TBaseXiZYV& ABase, uint32_t ANumeroCoursAEvaluer,
                                                      const TypeDomaine& ADomaine,
                                                      const TypeDiagnostics& ADiagnosticsNonAppliques,
                                                      uint32_t APlaceUnique) const {
  const TypeDomaine jumelees = ADomaine * DomainesEvaluation(ABase).DomaineSemainesJumelees;
  // Values of the whole grid serve any single place, while values of one place serve that place
  // alone. A context still attached must also be for the same course.
  return CoursEvalue.Numero == ANumeroCoursAEvaluer && (jumelees - CoursEvalue.Domaine).EstVide() &&
         CoursEvalue.DiagnosticsNonAppliques == ADiagnosticsNonAppliques &&
         (CoursEvalue.PlaceUnique >= FInfoBase.PlacesParSemaine || CoursEvalue.PlaceUnique == APlaceUnique) &&
         (!Contexte || Contexte->CoursAEvaluer.Numero == ANumeroCoursAEvaluer);
}

// --- domains worth evaluating ---------------------------------------------------------------------------

namespace {
// The calendar's periods (without the whole year when there are several) that leave a week of the
// frequency out of the working domain take all their weeks out of it.
void RetirerPeriodesIncompletes(TBaseXiZYV& ABase, const TCardinalDynArray& APeriodes, TypeDomaine& ATravail,
                                const TypeDomaine& AFrequence) {
  for (uint32_t numero : APeriodes) {
    const TypePeriodeCalendrier* periode =
        ABase.FPeriodeCalendrier ? ABase.FPeriodeCalendrier->Contenu(numero) : nullptr;
    if (!periode) continue;
    // Only weeks of the frequency can condemn a period, but the whole period then goes. With a
    // period of weeks 1 to 4, a frequency of 1 and 3 and working weeks 1, 2, 4, 5, week 3 is
    // missing and only week 5 remains. ATravail shrinks during the loop, so where periods overlap,
    // a removal can make a later one incomplete.
    if (!((periode->DomainePeriode * AFrequence) - ATravail).EstVide()) ATravail = ATravail - periode->DomainePeriode;
  }
}

const TypeDomainesFrequences& FrequencesDeBase(TBaseXiZYV& ABase) {
  // Static because callers keep the returned reference; a local table would be gone by the time
  // they read it.
  static const TypeDomainesFrequences aucun{};
  return ABase.FParametresAnnee ? ABase.FParametresAnnee->DomainesFrequences() : aucun;
}
}  // namespace

TypeDomaine TValeursPlaces::DomainePourEvaluation(TBaseXiZYV& ABase, uint32_t APlace,
                                                  const TypeDomaine& ADomaineEvaluation, bool AEstQuinzaine,
                                                  uint32_t ANumeroCalendrier, bool AFractionnable) const {
  const TypeDomainesFrequences& frequences = FrequencesDeBase(ABase);
  const TypeDomaine h = frequences[static_cast<size_t>(TypeFrequencePlace::H)];
  const TypeDomaine qz1 = frequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
  const TypeDomaine qz2 = frequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  const TypeDomaine d = ADomaineEvaluation;
  const TypeDomaine impossibles = FPlacesImpossibles.GetDomaine(APlace);
  const TypeDomaine x = d * impossibles;
  TypeDomaine r = d - impossibles;
  // Either no requested week is impossible and all of them are returned, or all are impossible and
  // the result is empty. The code below handles only places that are partly blocked.
  if (x.EstVide() || r.EstVide()) return r;
  if (AEstQuinzaine) {
    // A fortnightly course needs just one half, so a half with no blocked week is taken whole.
    // With weeks 1 to 6, QZ1 odd and only week 2 impossible, the result is 1, 3, 5. QZ1 is tried
    // first and wins when both qualify.
    if ((x * qz1).EstVide()) return d * qz1;
    if ((x * qz2).EstVide()) return d * qz2;
  }
  TypeDomaine f1, f2;
  if (AFractionnable) {
    TypeDomaine f = d;
    if (AEstQuinzaine) {
      f1 = d * qz1;
      f2 = d * qz2;
    }
    const TCardinalDynArray periodes =
        ABase.FRelationAlternancePeriodeCalendrierCalendrier
            ? ABase.FRelationAlternancePeriodeCalendrierCalendrier->NumerosPeriodesCalendrierDeCalendrier(
                  ANumeroCalendrier, false)
            : TCardinalDynArray{};
    // Each candidate is checked against its own frequency, so a period that is incomplete for
    // every week may survive in f1 or f2. For a weekly course f1 and f2 are empty and stay so.
    RetirerPeriodesIncompletes(ABase, periodes, f, h);
    RetirerPeriodesIncompletes(ABase, periodes, f1, qz1);
    RetirerPeriodesIncompletes(ABase, periodes, f2, qz2);
    r = f;
  }
  if (!AEstQuinzaine) return r;
  // The course will use one half only, so r is rated by its better half and not by its total. With
  // 4 weeks in QZ1 and 3 in QZ2, c is 4: f1 must reach 5 to replace r, and f2 must then reach 6.
  // Ties keep the earlier candidate.
  int c = std::max((r * qz1).NombreSemaines(), (r * qz2).NombreSemaines());
  if (f1.NombreSemaines() > c) {
    r = f1;
    c = f1.NombreSemaines();
  }
  if (f2.NombreSemaines() > c) r = f2;
  return r;
}

TypeDomaine TValeursPlaces::DomainePourEvaluation(TBaseXiZYV& ABase, const TypeDomaine& ADomaineEvaluation,
                                                  bool AEstQuinzaine, uint32_t ANumeroCalendrier,
                                                  bool AFractionnable) const {
  const TypeDomainesFrequences& frequences = FrequencesDeBase(ABase);
  const TypeDomaine e = ADomaineEvaluation * frequences[static_cast<size_t>(TypeFrequencePlace::H)];
  const TypeDomaine surQz1 = ADomaineEvaluation * frequences[static_cast<size_t>(TypeFrequencePlace::QZ1)];
  const TypeDomaine surQz2 = ADomaineEvaluation * frequences[static_cast<size_t>(TypeFrequencePlace::QZ2)];
  TypeDomaine resultat;
  int meilleur = 0;
  bool quinzaine = false;
  for (uint32_t p = 0; p < NombrePlaces(); ++p) {
    const TypeDomaine r = DomainePourEvaluation(ABase, p, e, AEstQuinzaine, ANumeroCalendrier, AFractionnable);
    // An empty answer rules the place out, and one equal to the current result could not improve
    // it.
    if (r.EstVide() || r == resultat) continue;
    // No place can offer more than e, so the search stops at the first one that offers it all.
    if (r == e) return e;
    const int n = r.NombreSemaines();
    if (AEstQuinzaine && (r == surQz1 || r == surQz2)) {
      // The first complete half replaces a partial domain even if that one has more weeks; after
      // that, a complete half must be strictly longer to take over.
      if (!quinzaine || meilleur < n) {
        resultat = r;
        meilleur = n;
        quinzaine = true;
      }
    } else if (AFractionnable && meilleur < n) {
      resultat = r;
      meilleur = n;
    }
  }
  return resultat;
}

}  // namespace nv
