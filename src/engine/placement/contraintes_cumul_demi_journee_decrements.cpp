// The half-day cumulative constraints: the decrements of a Finaliser, the plain counters of a day lowered
// over its weeks at once, the derived ones and the starts with per-start entries week by week.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/contraintes_cumul_demi_journee.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"

namespace nv {

namespace {

using O = TypeOptionEvaluation;
using P = TypePlageViolation;

TypeDomaine UneSemaine(int32_t ASemaine) {
  TypeDomaine d;
  d.Inclure(ASemaine);
  return d;
}

// Whether the day's starts from APremiere (ADeparts of them) have something to judge on the week: a sum
// to lower them by, or a counter already short of capacity (the course alone over the threshold). The
// plain threshold: a relaxed one is only ever lower, and a counter between the two is judged too.
bool JourneeAJuger(const TCumulParPlace& ACumul, const TValeursIntermediaires& AJournee, int32_t ASemaine,
                   uint32_t APremiere, uint32_t ADeparts) {
  for (uint32_t p = APremiere; p < APremiere + ADeparts; ++p)
    if (ACumul.GetValeur(ASemaine, p) != 0 ||
        AJournee.GetValeur(ASemaine, p) < AJournee.TValeursIntermediaires::Seuil(ASemaine, p))
      return true;
  return false;
}

}  // namespace

bool TContrainteCumulDemiJournee::DecrementerDepart(TValeursIntermediaires& ATable, int32_t ASemaine, uint32_t APlace,
                                                    int32_t AValeur, TypeDiagnostic ACause, TypeGenreDiagnostic AGenre,
                                                    const TCumulParPlace* AGenantsDe) {
  // The courses in the way are gathered only when the counter is about to fall.
  std::span<const uint32_t> genants;
  if (AGenantsDe &&
      TValeursHebdoParPlace::Somme(ATable.GetValeur(ASemaine, APlace), -AValeur) < ATable.Seuil(ASemaine, APlace)) {
    FGenants = AGenantsDe->GetGenants(APlace, ASemaine);
    genants = FGenants;
  }
  return ATable.DecrementerValPlace(ASemaine, APlace, AValeur, ACause, AGenre, false, genants, FMatiere1, FMatiere2);
}

void TContrainteCumulDemiJournee::AppliquerCumuls(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                                  TypeGenreDiagnostic AGenre, TypeDiagnostic ACauseMatin,
                                                  TypeDiagnostic ACauseSoir, TypeDiagnostic ACauseMatinOuSoir,
                                                  TypeDiagnostic ACauseJournee) {
  const TContexteContraintesCours* contexte = ContexteCours();
  // No cumul: no threshold was set by this evaluation.
  if (!contexte || FPlacesParJour == 0 || !(FCumulMatin || FCumulSoir || FCumulJournee)) return;
  const uint32_t duree = contexte->CoursAEvaluer.Duree;
  if (duree == 0 || duree > FPlacesParJour) return;
  TypeApplicationCumuls A;
  A.Valeurs = &AValeursPlaces;
  A.Genre = AGenre;
  A.CauseMatin = ACauseMatin;
  A.CauseSoir = ACauseSoir;
  A.CauseMatinOuSoir = ACauseMatinOuSoir;
  A.CauseJournee = ACauseJournee;
  A.Matin = FSeuilMatinActif ? ValeursIntermediairesNumero(TableMatin) : nullptr;
  A.Soir = FSeuilSoirActif ? ValeursIntermediairesNumero(TableSoir) : nullptr;
  A.MatinOuSoir = FSeuilMatinActif && FSeuilSoirActif ? ValeursIntermediairesNumero(TableMatinOuSoir) : nullptr;
  A.Journee = FSeuilJourneeActif ? ValeursIntermediairesNumero(TableJournee) : nullptr;
  A.Duree = duree;
  A.Departs = FPlacesParJour - duree + 1;
  const TypeOptionsEvaluation& options = contexte->OptionsEvaluation;
  A.SauterGenants = !options.Contient(O::oeAvecDiagnostic) || options.Contient(O::oeAvecPermutations);
  // Plain counters are lowered over the weeks of a day at once, as every week of derived counters is
  // lowered week by week: each decrement empties the just-notified sets before it reads them, so that
  // only the last one decides what they hold. The day's decrement of the last day comes last and walks
  // the domain's last week last; without one, the last week goes week by week at the end.
  const TValeursIntermediaires* une = A.Matin ? A.Matin : A.Soir ? A.Soir : A.Journee;
  const bool enBloc = une && &une->ClassType() == &TValeursIntermediaires::ClasseStatique();
  const int derniere = ADomaine.DerniereSemaine();
  if (enBloc) {
    TypeDomaine semaines = ADomaine;
    if (!A.Journee) semaines.Exclure(derniere);
    for (uint32_t d = 0; d < FJours; ++d)
      if (contexte->JourEstAEvaluer(d)) AppliquerCumulsJour(A, d, semaines);
    if (A.Journee || derniere == 0) return;
  }
  for (uint32_t d = 0; d < FJours; ++d) {
    if (!contexte->JourEstAEvaluer(d)) continue;
    if (enBloc)
      AppliquerCumulsSemaine(A, d, derniere);
    else
      PourChaqueSemaine(ADomaine, [&](int w) { AppliquerCumulsSemaine(A, d, w); });
  }
}

const TTableauDomaine* TContrainteCumulDemiJournee::GenantsDuJour(uint32_t AJour) const {
  return AJour < PlacesOuCousinGenantParJour.size() ? PlacesOuCousinGenantParJour[AJour].get() : nullptr;
}

void TContrainteCumulDemiJournee::AppliquerCumulsSemaine(const TypeApplicationCumuls& A, uint32_t AJour,
                                                         int32_t ASemaine) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t a = AJour * FPlacesParJour, b = a + FPlacesParJour - 1;
  const uint32_t departs = A.Departs;
  const TTableauDomaine* genantsJour = GenantsDuJour(AJour);
  const TypeInfoDJ& info = contexte.InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(ASemaine))];
  const TypeLimitesDemiJournees& avant = info.DJAvant;
  const int32_t w = ASemaine;
  if (A.Matin || A.Soir) {
    if (info.DJApres.size() >= departs && info.DJEmpietees.size() >= departs) {
      AppliquerCumulsDemiJourneesParDepart(A, AJour, ASemaine);
    } else {
      if (A.Matin && avant.FinMatin != 0) {
        const uint32_t finMatin = std::min(a + avant.FinMatin - 1, b);
        PlagerViolation(a, finMatin, P::pvMatin, avant.FinMatin, avant.DebutSoir);
        A.Matin->DecrementerVal(w, a, finMatin, A.Duree, nullptr, *FCumulMatin, genantsJour, A.CauseMatin, A.Genre,
                                true, FMatiere1, FMatiere2);
      }
      if (A.Soir && b >= a + avant.DebutSoir) {
        PlagerViolation(a + avant.DebutSoir, b, P::pvSoir, avant.FinMatin, avant.DebutSoir);
        A.Soir->DecrementerVal(w, a + avant.DebutSoir, b, A.Duree, nullptr, *FCumulSoir, genantsJour, A.CauseSoir,
                               A.Genre, true, FMatiere1, FMatiere2);
      }
    }
  }
  if (!A.Journee) return;
  // Day counters kept as one row for every start are given it here, where they are read start by start.
  if (FJourneeParCapacites)
    for (uint32_t j = 0; j < departs; ++j) A.Journee->AffecterLigne(a + j, FCapacitesJournee);
  if (!JourneeAJuger(*FCumulJournee, *A.Journee, w, a, departs)) {
    // Nothing to lower and no start short of capacity: the decrement would only empty the places just
    // notified.
    A.Valeurs->ViderPlacesJusteNotifiees();
    return;
  }
  // Every start of the day lowered by the day's sum; the places where the course would leave the day are
  // out of the grid already and get no reason of their own.
  PlagerViolation(a, b, P::pvJournee, avant.FinMatin, avant.DebutSoir);
  A.Journee->DecrementerVal(w, a, a + departs - 1, 0, nullptr, *FCumulJournee, genantsJour, A.CauseJournee, A.Genre,
                            true, FMatiere1, FMatiere2);
}

void TContrainteCumulDemiJournee::AppliquerCumulsDemiJourneesParDepart(const TypeApplicationCumuls& A, uint32_t AJour,
                                                                       int32_t ASemaine) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t a = AJour * FPlacesParJour, b = a + FPlacesParJour - 1;
  const TTableauDomaine* genantsJour = GenantsDuJour(AJour);
  const TypeInfoDJ& info = contexte.InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(ASemaine))];
  const TypeLimitesDemiJournees& avant = info.DJAvant;
  const int32_t w = ASemaine;
  A.Valeurs->ViderPlacesJusteNotifiees();
  for (uint32_t j = 0; j < A.Departs; ++j) {
    if (A.SauterGenants && genantsJour && j < genantsJour->GetNombreElements() && genantsJour->Present(j, w)) continue;
    const uint32_t p = a + j;
    const TypeLimitesDemiJournees& apres = info.DJApres[j];
    const TypeDJEmpietees& empietees = info.DJEmpietees[j];
    if (A.Matin && empietees.NbPlacesMatin != 0 && apres.FinMatin != 0) {
      const uint32_t m = apres.FinMatin;
      PlagerViolation(a, std::min(a + m - 1, b), P::pvMatin, apres.FinMatin, apres.DebutSoir);
      int32_t V = FCumulMatin->GetValeur(w, p);
      if (m > avant.FinMatin) V = TValeursHebdoParPlace::Somme(V, FCumulJoker->GetValeur(w, p));
      if (apres.DebutSoir < m && avant.FinMatin < avant.DebutSoir)
        V = TValeursHebdoParPlace::Somme(V, FCumulJokerSoir->GetValeur(w, p));
      DecrementerDepart(*A.Matin, w, p, V, A.CauseMatin, A.Genre, FCumulMatin);
    }
    if (A.Soir && empietees.NbPlacesSoir != 0 && b >= a + apres.DebutSoir) {
      const uint32_t e = apres.DebutSoir;
      PlagerViolation(a + e, b, P::pvSoir, apres.FinMatin, apres.DebutSoir);
      int32_t V = FCumulSoir->GetValeur(w, p);
      if (e < avant.DebutSoir) V = TValeursHebdoParPlace::Somme(V, FCumulJoker->GetValeur(w, p));
      if (e < apres.FinMatin && avant.FinMatin < avant.DebutSoir)
        V = TValeursHebdoParPlace::Somme(V, FCumulJokerMatin->GetValeur(w, p));
      DecrementerDepart(*A.Soir, w, p, V, A.CauseSoir, A.Genre, FCumulSoir);
    }
    if (A.MatinOuSoir && apres.FinMatin < apres.DebutSoir && empietees.NbPlacesJoker != 0) {
      PlagerViolation(a, b, P::pvMatinOuSoir, apres.FinMatin, apres.DebutSoir);
      // A joker place may fall in either half-day: it weighs twice, less one.
      int64_t K = 2 * int64_t{FCumulJoker->GetValeur(w, p)};
      if (K > 1) --K;
      const int32_t V = TValeursHebdoParPlace::Somme(
          TValeursHebdoParPlace::Somme(FCumulMatin->GetValeur(w, p), FCumulSoir->GetValeur(w, p)),
          static_cast<int32_t>(std::min<int64_t>(K, MaxInt)));
      DecrementerDepart(*A.MatinOuSoir, w, p, V, A.CauseMatinOuSoir, A.Genre, nullptr);
    }
  }
  A.Valeurs->NotifierPlageBleue(UneSemaine(w), a, b, A.Duree, A.CauseJournee, A.Genre);
}

void TContrainteCumulDemiJournee::AppliquerCumulsJour(const TypeApplicationCumuls& A, uint32_t AJour,
                                                      const TypeDomaine& ASemaines) {
  const TContexteContraintesCours& contexte = *ContexteCours();
  const uint32_t a = AJour * FPlacesParJour, b = a + FPlacesParJour - 1;
  const TTableauDomaine* genantsJour = GenantsDuJour(AJour);
  const bool jourSansCumul = (FJoursCumules >> AJour & 1u) == 0;
  // The day alone on plain values without a store to tell: its decrement forbids each week as it would
  // alone (the limits only name the violation range, which nothing reads then), so that the weeks of every
  // group go at once, the violation range left as the group of the last week leaves it.
  if (A.Journee && !A.Matin && !A.Soir && !A.Valeurs->Diagnostics() &&
      &A.Valeurs->ClassType() == &TValeursPlaces::ClasseStatique()) {
    // The weeks 1 to 52 given, as the groups of the day's limits hold them.
    const TypeDomaine annee =
        TypeDomaine::DepuisValeur(ASemaines.ValeurMasquee() & ((uint64_t{1} << TypeDomaine::SemaineMax) - 1) << 1);
    const int derniere = annee.DerniereSemaine();
    if (derniere == 0) return;
    const TypeLimitesDemiJournees& limites =
        contexte.InfosDJ()[IndiceJourSemaine(AJour, static_cast<uint32_t>(derniere))].DJAvant;
    PlagerViolation(a, b, P::pvJournee, limites.FinMatin, limites.DebutSoir);
    if (jourSansCumul && !FSousLeSeuil[TableJournee])
      A.Valeurs->ViderPlacesJusteNotifiees();
    else if (FJourneeParCapacites)
      A.Journee->DecrementerVal(annee, a, a + A.Departs - 1, FCapacitesJournee, *FCumulJournee, genantsJour,
                                A.CauseJournee, A.Genre, FMatiere1, FMatiere2);
    else
      A.Journee->DecrementerVal(annee, a, a + A.Departs - 1, 0, *FCumulJournee, genantsJour, A.CauseJournee, A.Genre,
                                FMatiere1, FMatiere2);
    return;
  }
  // The weeks by the day's limits, which the ranges and the violation range follow, and by whether the
  // day has per-start entries (then the half-days are judged start by start, week by week): the
  // context's groups of the day by their limits, split by the entries, in the order of their first weeks.
  struct Groupe {
    uint32_t FinMatin = 0, DebutSoir = 0;
    bool ParDepart = false;
    TypeDomaine Semaines;
  };
  std::array<Groupe, TypeDomaine::SemaineMax> groupes;
  uint32_t nombre = 0;
  const uint64_t semaines = ASemaines.ValeurMasquee();
  const uint64_t parDepart = contexte.SemainesAvecEntreesDJ(AJour, A.Departs);
  for (const TContexteContraintesCours::TypeGroupeLimitesDJ& g : contexte.GroupesLimitesDJAvant(AJour))
    for (const bool entrees : {false, true})
      if (const uint64_t mot = g.Semaines & semaines & (entrees ? parDepart : ~parDepart); mot != 0)
        groupes[nombre++] = {g.Limites.FinMatin, g.Limites.DebutSoir, entrees, TypeDomaine::DepuisValeur(mot)};
  std::sort(groupes.begin(), groupes.begin() + nombre, [](const Groupe& AA, const Groupe& AB) {
    return AA.Semaines.PremiereSemaine() < AB.Semaines.PremiereSemaine();
  });
  const std::span<const Groupe> lesGroupes(groupes.data(), nombre);
  // A table with no start short of capacity, on a day no cousin added to: its decrements would lower and
  // forbid nothing, only empty the places just notified.
  const auto rienAJuger = [&](int32_t ATable) { return jourSansCumul && !FSousLeSeuil[ATable]; };
  for (const Groupe& g : lesGroupes) {
    if (!A.Matin && !A.Soir) break;
    if (g.ParDepart) {
      PourChaqueSemaine(g.Semaines, [&](int w) { AppliquerCumulsDemiJourneesParDepart(A, AJour, w); });
      continue;
    }
    if (A.Matin && g.FinMatin != 0) {
      const uint32_t finMatin = std::min(a + g.FinMatin - 1, b);
      PlagerViolation(a, finMatin, P::pvMatin, g.FinMatin, g.DebutSoir);
      if (rienAJuger(TableMatin))
        A.Valeurs->ViderPlacesJusteNotifiees();
      else
        A.Matin->DecrementerVal(g.Semaines, a, finMatin, A.Duree, *FCumulMatin, genantsJour, A.CauseMatin, A.Genre,
                                FMatiere1, FMatiere2);
    }
    if (A.Soir && b >= a + g.DebutSoir) {
      PlagerViolation(a + g.DebutSoir, b, P::pvSoir, g.FinMatin, g.DebutSoir);
      if (rienAJuger(TableSoir))
        A.Valeurs->ViderPlacesJusteNotifiees();
      else
        A.Soir->DecrementerVal(g.Semaines, a + g.DebutSoir, b, A.Duree, *FCumulSoir, genantsJour, A.CauseSoir, A.Genre,
                               FMatiere1, FMatiere2);
    }
  }
  if (!A.Journee) return;
  // The group of the last week last.
  const int derniere = ASemaines.DerniereSemaine();
  for (uint32_t g = 0; g + 1 < nombre; ++g)
    if (groupes[g].Semaines.Contient(derniere)) std::swap(groupes[g], groupes[nombre - 1]);
  for (const Groupe& g : lesGroupes) {
    PlagerViolation(a, b, P::pvJournee, g.FinMatin, g.DebutSoir);
    if (rienAJuger(TableJournee))
      A.Valeurs->ViderPlacesJusteNotifiees();
    else if (FJourneeParCapacites)
      A.Journee->DecrementerVal(g.Semaines, a, a + A.Departs - 1, FCapacitesJournee, *FCumulJournee, genantsJour,
                                A.CauseJournee, A.Genre, FMatiere1, FMatiere2);
    else
      A.Journee->DecrementerVal(g.Semaines, a, a + A.Departs - 1, 0, *FCumulJournee, genantsJour, A.CauseJournee,
                                A.Genre, FMatiere1, FMatiere2);
  }
}

}  // namespace nv
