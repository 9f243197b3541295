// The occupation rate of a resource: exact fractions, the course time, the available time, the
// parallelism of a class's parts and the rate itself.
#include "engine/placement/taux_occupation.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

#include "core/duree.h"
#include "engine/domain/acces_articles.h"
#include "engine/domain/domaines_evaluation.h"
#include "engine/domain/parcours_articles.h"
#include "engine/domain/parcours_disponibilites.h"
#include "engine/domain/parcours_ressources.h"
#include "engine/placement/cousins.h"
#include "engine/placement/remplissage_demi_pension.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/place_et_duree.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/types_cours.h"

namespace nv {

namespace {

using G = TypeGenreRessource;

// The negation is done in unsigned arithmetic, so even the lowest 64-bit value has a magnitude,
// where negating it as a signed number would overflow.
uint64_t Absolu(int64_t AValeur) {
  return AValeur < 0 ? uint64_t{0} - static_cast<uint64_t>(AValeur) : static_cast<uint64_t>(AValeur);
}

// Euclid's greatest common divisor; gcd(a, 0) = a.
uint64_t Pgcd(uint64_t a, uint64_t b) {
  // The operands may come in either order: (12, 18) becomes (18, 12), then (12, 6), then (6, 0),
  // giving 6.
  while (b != 0) {
    const uint64_t r = a % b;
    a = b;
    b = r;
  }
  return a;
}

// Calls ARoutine(place) for each place of the week from the availability's first to its last, both
// included; places past the week (a range out of the grid) are none of it.
template <class F>
void PourChaquePlace(const TypeDisponibilite& ADisponibilite, uint32_t APlacesParSemaine, F&& ARoutine) {
  // A range from 38 to 45 in a week of 40 places yields 38 and 39, and a start after the end
  // yields nothing. The week bound also keeps the callers' per-place vectors from being indexed
  // past their end.
  for (uint32_t p = ADisponibilite.PlaceDebut; p < APlacesParSemaine && p <= ADisponibilite.PlaceFin; ++p) ARoutine(p);
}

// Each availability of the genres given that applies to the resource and meets the weeks, the
// availability table positioned.
template <class F>
void ParcoursIndisponibilites(TBaseXiZYV& ABase, G AGenre, uint32_t ANumero,
                              std::initializer_list<TypeGenreDisponibilite> AGenres, const TypeDomaine& ADomaine,
                              F&& ARoutine) {
  // A place covered by several availabilities reaches ARoutine several times. The callers
  // therefore set a flag or join sets of weeks instead of adding numbers.
  for (const TypeGenreDisponibilite genre : AGenres)
    ParcoursDisponibilitesDuGenreDeRessource(ABase, AGenre, ANumero, genre, false, ADomaine, false, [&] {
      if (const auto* article = Courant(ABase.FDisponibilite)) ARoutine(article->FContenu);
      return false;
    });
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Exact fractions

Fraction CreerFraction(int64_t ADenominateur, int64_t ANumerateur) {
  // The denominator is the first argument. The sign is moved to the numerator, so later code can
  // test the sign of the numerator alone: (-4, 6) becomes (4, -6), then -3/2.
  if (ADenominateur < 0) {
    ADenominateur = -ADenominateur;
    ANumerateur = -ANumerateur;
  }
  // A zero denominator is accepted: (0, 5) reduces to 1/0. For 0/0 the divisor is 0, and the test
  // below skips the division.
  const uint64_t diviseur = Pgcd(static_cast<uint64_t>(ADenominateur), Absolu(ANumerateur));
  if (diviseur >= 2) {
    ADenominateur /= static_cast<int64_t>(diviseur);
    ANumerateur /= static_cast<int64_t>(diviseur);
  }
  return {ANumerateur, ADenominateur};
}

// For 1/2 + 1/3 the terms are 3 + 2 over 6, so 5/6. The products are plain 64-bit ones; reducing
// each result keeps the terms small through repeated sums. A zero denominator on either side
// carries into the result.
Fraction AjouterFractions(const Fraction& X, const Fraction& Y) {
  return CreerFraction(X.Denominateur * Y.Denominateur, X.Numerateur * Y.Denominateur + X.Denominateur * Y.Numerateur);
}

// Dividing 3/4 by 1/2 gives 6 over 4, reduced to 3/2. A zero divisor does not trap: it produces a
// zero denominator, which the caller has to test.
Fraction DiviserFractions(const Fraction& X, const Fraction& Y) {
  return CreerFraction(X.Denominateur * Y.Numerateur, X.Numerateur * Y.Denominateur);
}

// ---------------------------------------------------------------------------------------------------
// Course time

Fraction OccupationCoursRessource(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                                  uint32_t ANumero, uint32_t AFlags) {
  const bool seulementPlaces = (AFlags & TauxSeulementCoursPlaces) != 0;
  // The sum is in half-weeks times places, so that courses held every other week stay whole
  // numbers.
  int64_t somme = 0;
  TypeOptionsParcoursRessource options;
  options.GroupeDeSallesEntier = AGenre == G::Salle;
  ParcoursRessourceNumero(
      ABase, AGenre, ANumero,
      [&](TypeRessourceParcourue& ARessource) {
        ParcoursCoursDeRessourceSurDomaine(
            ABase, ARessource.Genre, ARessource.Numero, TypeStatutCours::EnseignementNormal, ADomaine, {}, [&] {
              const auto* article = Courant(ABase.FCours);
              if (!article) return false;
              const TypeCours& cours = article->FContenu;
              // The children of a parent course carry its time, so adding the parent as well would
              // count it twice.
              if (cours.Parente == TypeParenteCours::CoursPere) return false;
              if (seulementPlaces && cours.Etat != TypeEtatCours::Impose && cours.Etat != TypeEtatCours::Pose)
                return false;
              // A course of 2 places on both weeks over 10 common weeks adds 10 * 2 * 2 = 40, and
              // one on weeks A alone adds 20. With a single common week there is no alternation to
              // halve, so that week counts in full.
              int64_t semaines = (cours.DomainePotentiel * ADomaine).NombreSemaines();
              if (cours.Periode == TypeGenrePeriode::SemaineAB || semaines == 1) semaines *= 2;
              somme += semaines * cours.Duree;
              return false;
            });
        return false;
      },
      nullptr, options);
  // The denominator is doubled to match the half-weeks, giving the mean places per week: 40 over 2
  // * 10 is 2. An empty domain leaves a zero denominator.
  Fraction occupation = CreerFraction(2 * int64_t{ADomaine.NombreSemaines()}, somme);

  // Parts that can have courses at the same time should not fill the class's week several times
  // over, so each part's time is divided by its parallelism. Two parts that can run together, with
  // 4 places each, add 4/2 + 4/2 = 4.
  if (AGenre == G::Classe) {
    // The parallelism is computed for the current class, so the table is moved and then restored
    // by the guard. If the class cannot be reached, the result is the time of its own courses
    // alone.
    TSauvegardeCourants sauvegarde{ABase.FClasse};
    if (!Positionner(ABase.FClasse, ANumero)) return occupation;
    TCardinalDynArray parties, nombres;
    ParallelismePartiesDeClasseCourante(ABase, parties, nombres);
    for (size_t i = 0; i < parties.size(); ++i) {
      // The recursion stops after one level, since a part is not of the class genre. The same
      // flags and weeks are passed so that the fractions are comparable.
      const Fraction partie = OccupationCoursRessource(ABase, ADomaine, G::PartieDivision, parties[i], AFlags);
      occupation =
          AjouterFractions(occupation, CreerFraction(partie.Denominateur * int64_t{nombres[i]}, partie.Numerateur));
    }
  }
  return occupation;
}

// ---------------------------------------------------------------------------------------------------
// Parallelism of the parts of a class

void ParallelismePartiesDeClasseCourante(TBaseXiZYV& ABase, TCardinalDynArray& AParties, TCardinalDynArray& ANombres) {
  // The class must be current in its table. The two results match index by index, with the parts
  // in ascending order and without duplicates; a class with no parts leaves both empty.
  AParties.clear();
  ANombres.clear();
  ParcoursPartiesDeClasseCourante(ABase, [&] {
    AParties.push_back(ABase.FPartieDeClasse->NumArticleCourant());
    return false;
  });
  // The order is needed twice: unique removes only adjacent duplicates, and the binary search
  // below requires a sorted array.
  std::sort(AParties.begin(), AParties.end());
  AParties.erase(std::unique(AParties.begin(), AParties.end()), AParties.end());
  const size_t n = AParties.size();
  if (n == 0) return;

  // liees[a * n + b]: a link names part a first and part b second.
  std::vector<bool> liees(n * n, false);
  // Part numbers are turned into indices of the sorted array, and links to parts outside this
  // class are dropped. With 3 parts, a link from index 0 to index 2 sets entry 2.
  for (size_t a = 0; a < n; ++a)
    for (uint32_t seconde : ABase.FRelationPartiesDeClasse->NumerosPartie2sDePartie1Numero(AParties[a])) {
      const auto place = std::lower_bound(AParties.begin(), AParties.end(), seconde);
      if (place != AParties.end() && *place == seconde)
        liees[a * n + static_cast<size_t>(place - AParties.begin())] = true;
    }

  ANombres.resize(n);
  std::vector<size_t> ensemble;
  std::vector<uint32_t> degres;
  // For each part k, estimates how many parts can be taught at once with k included. It starts
  // from k and the parts k has no link to, then removes parts until no link is left among the
  // rest.
  for (size_t k = 0; k < n; ++k) {
    ensemble.clear();
    for (size_t i = 0; i < n; ++i)
      if (i == k || !liees[k * n + i]) ensemble.push_back(i);
    while (ensemble.size() > 1) {
      degres.assign(ensemble.size(), 0);
      for (size_t x = 0; x < ensemble.size(); ++x)
        for (size_t y = x + 1; y < ensemble.size(); ++y) {
          const size_t i = ensemble[x], j = ensemble[y];
          // Pairs with k are skipped because the parts linked to k were already left out. Its
          // degree thus stays 0, it is not removed, and the count is at least 1, which the caller
          // needs as it multiplies a denominator by it.
          if (i == k || j == k || !liees[i * n + j]) continue;
          ++degres[x];
          ++degres[y];
        }
      // Dropping the most linked part first tends to keep more of the others. If k is 0 and part 1
      // is linked to 2 and 3, the degrees are 0, 2, 1, 1; removing part 1 leaves three parts. On a
      // tie the first one goes, so the result is repeatable.
      const size_t plusLie = static_cast<size_t>(std::max_element(degres.begin(), degres.end()) - degres.begin());
      if (degres[plusLie] == 0) break;
      ensemble.erase(ensemble.begin() + static_cast<std::ptrdiff_t>(plusLie));
    }
    ANombres[k] = static_cast<uint32_t>(ensemble.size());
  }
}

// ---------------------------------------------------------------------------------------------------
// Available time

int32_t PlacesDemiJourneesLibres(TBaseXiZYV& ABase) {
  const TParametresGrille* grille = ABase.FParametresGrille;
  if (!grille) return 0;
  const TypeDemiPension& demiPension = grille->DemiPension();
  // The half-board window splits the day: with 20 places and a window from 8 to 10, the morning
  // has 8, the afternoon 10 and the window 2.
  const int64_t matin = demiPension.FDebutDemiPension;
  const int64_t apresMidi = int64_t{grille->PlacesParJour()} - demiPension.FFinDemiPension;
  const int64_t fenetre = int64_t{demiPension.FFinDemiPension} - demiPension.FDebutDemiPension;
  const TypeDemiJoursLibres& libres = grille->JoursLibres();
  const uint32_t jours = std::min(grille->JoursParSemaine(), NombreJoursHebdo);
  int64_t places = 0;
  for (uint32_t jour = 0; jour < jours; ++jour) {
    const bool matinLibre = libres[static_cast<size_t>(TypeDemiJournee::Matin)][jour];
    const bool apresMidiLibre = libres[static_cast<size_t>(TypeDemiJournee::ApresMidi)][jour];
    if (matinLibre) places += matin;
    if (apresMidiLibre) places += apresMidi;
    // The window belongs to neither half-day, so it is free only when both are; the day then adds
    // 8 + 10 + 2 = 20, its full length.
    if (matinLibre && apresMidiLibre) places += fenetre;
  }
  return static_cast<int32_t>(places);
}

// A rank with no base gives 0, the same answer as a base with no grid.
int32_t PlacesDemiJourneesLibres(uint32_t ARangBase) {
  TBaseXiZYV* base = BaseZyvDeRang(ARangBase);
  return base ? PlacesDemiJourneesLibres(*base) : 0;
}

TCardinalDynArray PlacesCoursSurIndisponibilites(TBaseXiZYV& ABase, const TypeDomaine& ADomaine,
                                                 TypeGenreRessource AGenre, uint32_t ANumero,
                                                 bool AAvecIndisponibilitesSouples) {
  const TParametresGrille* grille = ABase.FParametresGrille;
  if (!grille) return {};
  const uint32_t placesParSemaine = grille->PlacesParSemaine();
  using GD = TypeGenreDisponibilite;
  // Weeks are not kept apart here: an availability that meets the domain in a single week marks
  // its places for the whole result.
  std::vector<bool> indisponible(placesParSemaine, false);
  auto marquer = [&](const TypeDisponibilite& ADisponibilite) {
    PourChaquePlace(ADisponibilite, placesParSemaine, [&](uint32_t APlace) { indisponible[APlace] = true; });
  };
  if (AAvecIndisponibilitesSouples)
    ParcoursIndisponibilites(
        ABase, AGenre, ANumero,
        {GD::GD_IndisponibiliteSouple, GD::GD_IndisponibiliteDure, GD::GD_Priorite1, GD::GD_Priorite2}, ADomaine,
        marquer);
  else
    ParcoursIndisponibilites(ABase, AGenre, ANumero, {GD::GD_IndisponibiliteDure, GD::GD_Priorite1, GD::GD_Priorite2},
                             ADomaine, marquer);

  const TCardinalDynArray cousins =
      CousinsDeRessourceEnTableau(ABase, AGenre, ANumero, {TypeStatutCours::EnseignementNormal}, ADomaine,
                                  TFiltreCousin::FiltreNonPerePlace, nullptr, false, AGenre == G::Salle);
  // Flags are used so that a place held by several courses is returned once, and the final scan
  // gives the places in ascending order.
  std::vector<bool> retenue(placesParSemaine, false);
  for (uint32_t cours : cousins) {
    const TypePlaceEtDuree placeEtDuree = ABase.FCours->PlaceVraieEtDuree(cours);
    for (uint32_t i = 0; i < placeEtDuree.Duree; ++i) {
      const uint64_t place = uint64_t{placeEtDuree.Place} + i;
      // The places of a course increase, so the first one past the week ends the loop. The 64-bit
      // sum cannot wrap back to a low place.
      if (place >= placesParSemaine) break;
      const auto p = static_cast<uint32_t>(place);
      if (indisponible[p] || grille->LaPlaceEstDansDemiJNonTravaillee(p)) retenue[p] = true;
    }
  }
  TCardinalDynArray places;
  for (uint32_t p = 0; p < placesParSemaine; ++p)
    if (retenue[p]) places.push_back(p);
  return places;
}

Fraction CapaciteRessource(TBaseXiZYV& ABase, const TypeDomaine& ADomaine, TypeGenreRessource AGenre, uint32_t ANumero,
                           uint32_t AFlags) {
  // Time is counted in places times weeks and divided by the weeks at the end, giving mean places
  // per week, the unit of OccupationCoursRessource. Without a grid the capacity is zero, which
  // TauxOccupationRessource reports as EntierPlusInfini.
  const int64_t semaines = ADomaine.NombreSemaines();
  const TParametresGrille* grille = ABase.FParametresGrille;
  if (!grille) return CreerFraction(semaines, 0);
  const uint32_t placesParSemaine = grille->PlacesParSemaine();
  const uint32_t placesParJour = grille->PlacesParJour();
  int64_t total = int64_t{placesParSemaine} * semaines;
  int64_t demiJourneesLibres = int64_t{PlacesDemiJourneesLibres(ABase)} * semaines;

  // The weeks of each place on which it is unavailable.
  using GD = TypeGenreDisponibilite;
  std::vector<TypeDomaine> indisponibles(placesParSemaine);
  auto ajouter = [&](const TypeDisponibilite& ADisponibilite) {
    // The weeks are joined place by place, so two unavailabilities over the same place and week
    // take it once.
    const TypeDomaine semainesDispo = ADisponibilite.DomaineDisponibilite * ADomaine;
    PourChaquePlace(ADisponibilite, placesParSemaine,
                    [&](uint32_t APlace) { indisponibles[APlace] = indisponibles[APlace] + semainesDispo; });
  };
  if ((AFlags & TauxSansIndisponibilitesSouples) != 0)
    ParcoursIndisponibilites(ABase, AGenre, ANumero, {GD::GD_IndisponibiliteDure}, ADomaine, ajouter);
  else
    ParcoursIndisponibilites(ABase, AGenre, ANumero, {GD::GD_IndisponibiliteDure, GD::GD_IndisponibiliteSouple},
                             ADomaine, ajouter);

  // What unavailabilities take of each half-board window, by day and week.
  const TypeDemiPension& demiPension = grille->DemiPension();
  const TypeTableauJours& joursDemiPension = grille->JoursConcernesDemiPension();
  const uint32_t jours = std::min(grille->JoursParSemaine(), NombreJoursHebdo);
  std::array<std::array<int64_t, TypeDomaine::SemaineMax>, NombreJoursHebdo> pris{};
  for (uint32_t p = 0; p < placesParSemaine; ++p) {
    const TypeDomaine& x = indisponibles[p];
    if (x.EstVide()) continue;
    const int64_t nombre = x.NombreSemaines();
    total -= nombre;
    // The day length is tested because it divides the place on the next line.
    if (demiPension.FActivation && placesParJour != 0) {
      const uint32_t jour = p / placesParJour, position = p % placesParJour;
      if (jour < jours && joursDemiPension[jour] && position >= demiPension.FDebutDemiPension &&
          position <= demiPension.FFinDemiPension)
        for (int s = 1; s <= TypeDomaine::SemaineMax; ++s)
          if (x.Contient(s)) ++pris[jour][static_cast<size_t>(s - 1)];
    }
    // These weeks were just taken from the total as unavailable, so they are removed from the free
    // half-days to avoid taking them twice. A free place unavailable on 4 weeks of 10 costs 4 here
    // and 6 through the half-days.
    if (grille->LaPlaceEstDansDemiJNonTravaillee(p)) demiJourneesLibres -= nombre;
  }

  // The shortest meal service is kept free on each half-board day.
  if (demiPension.FActivation) {
    const int64_t repas = DureeMinimaleServicesActifs(ABase);
    for (uint32_t jour = 0; jour < jours; ++jour) {
      if (!joursDemiPension[jour]) continue;
      for (int s = 1; s <= TypeDomaine::SemaineMax; ++s) {
        // Places already unavailable in the window can serve for the meal, so just the shortfall
        // is taken: with a meal of 4 places, 1 unavailable costs 3 more, and 5 cost nothing.
        const int64_t u = pris[jour][static_cast<size_t>(s - 1)];
        if (ADomaine.Contient(s) && u < repas) total -= repas - u;
      }
    }
  }
  // Has to follow the loop over the places, which lowers this amount.
  total -= demiJourneesLibres;
  // Courses standing on deducted places are counted as occupation, so their places are given back,
  // for every week of the domain: 3 places over 10 weeks add 30. Soft unavailabilities are
  // considered just when they were deducted above.
  if ((AFlags & TauxAvecPlacesCoursSurIndisponibilites) != 0)
    total +=
        semaines * static_cast<int64_t>(PlacesCoursSurIndisponibilites(ABase, ADomaine, AGenre, ANumero,
                                                                       (AFlags & TauxSansIndisponibilitesSouples) == 0)
                                            .size());
  return CreerFraction(semaines, total);
}

// ---------------------------------------------------------------------------------------------------
// The rate

int32_t TauxOccupationRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint32_t AFlags,
                                const TypeDomaine& ADomaine) {
  // Weeks that are entirely holidays are removed before both computations. Occupation and capacity
  // must use the same weeks, or their ratio would compare different periods.
  TypeDomaine semaines = ADomaine;
  if (ABase.FParametresAnnee) semaines = semaines - ABase.FParametresAnnee->SemainesCompletesFeriees();
  const Fraction occupation = OccupationCoursRessource(ABase, semaines, AGenre, ANumero, AFlags);
  Fraction capacite = CapaciteRessource(ABase, semaines, AGenre, ANumero, AFlags);
  // A room can stand for several occurrences, each with its own week: 30 available places and 3
  // occurrences make 90.
  if (AGenre == G::Salle)
    capacite = CreerFraction(capacite.Denominateur,
                             capacite.Numerateur * int64_t{NombreOccurrencesRessource(ABase, G::Salle, ANumero)});
  // No available time: zero, or below when the half-days and the meal services take more than the
  // week leaves.
  if (capacite.Numerateur <= 0) return EntierPlusInfini;
  const Fraction taux = DiviserFractions(occupation, capacite);
  // The capacity's numerator is positive here, so a zero denominator can come only from the
  // occupation. The test must precede the integer division.
  if (taux.Denominateur == 0) return EntierPlusInfini;
  // Multiplying first keeps the precision, and the division drops the remainder: 2/3 gives 66.
  // More course time than capacity goes above 100, as 5/4 gives 125.
  const int64_t pourcent = 100 * taux.Numerateur / taux.Denominateur;
  return static_cast<int32_t>(std::clamp<int64_t>(pourcent, -EntierPlusInfini, EntierPlusInfini));
}

// With flags at 0, courses count whether placed or not, soft unavailabilities reduce the capacity,
// and places under courses are not given back. A genre without a table is passed on with number 0.
int32_t TauxOccupationRessourceCourante(TBaseXiZYV& ABase, TypeGenreRessource AGenre) {
  TXiClientServeur_* table = ABase.TableDuGenreRessource(AGenre);
  return TauxOccupationRessource(ABase, AGenre, table ? table->NumArticleCourant() : 0, 0,
                                 DomaineTravailCourant(&ABase));
}

}  // namespace nv
