// The places queries: encodings of a place, dates, the test of a place and the searches.
#include "model/params/requetes_places.h"

#include <algorithm>

namespace nv {

namespace {

// Division rounding toward minus infinity: the day of a negative annual place is before week 1.
int64_t DivisionPlancher(int64_t ANumerateur, int64_t ADenominateur) {
  // C++ division truncates toward zero, so a remainder with operands of opposite signs means the
  // quotient is one too high: -1 / 8 gives 0 and is corrected to -1, while -8 / 8 leaves no
  // remainder and stays at -1.
  const int64_t quotient = ANumerateur / ADenominateur;
  return (ANumerateur % ADenominateur != 0 && (ANumerateur < 0) != (ADenominateur < 0)) ? quotient - 1 : quotient;
}

// Drops the time of day, so that the year's bounds compare with place dates as whole days and
// adding a number of days lands on a whole day.
TDateTime JourDe(TDateTime ADate) { return static_cast<TDateTime>(JourEntier(ADate)); }

}  // namespace

TRequetesPlaces::TRequetesPlaces(TXiJourFerie* AXiJourFerie, TParametresGrille* AParametresGrille,
                                 TParametresAnnee* AParametresAnnee)
    : FXiJourFerie(AXiJourFerie), FParametresGrille(AParametresGrille), FParametresAnnee(AParametresAnnee) {}

// The position in the day decides: with 8 places per day and a half-day limit of 4, place 13 has
// position 5 and is in the afternoon. Without places the answer is the morning, given before the
// modulo could divide by zero.
TypeDemiJournee TRequetesPlaces::PlaceAnnuelleEnDemiJournee(uint32_t APlaceAnnuelle) const {
  const int64_t ppj = PlacesParJour();
  if (ppj == 0) return TypeDemiJournee::Matin;
  return static_cast<int64_t>(APlaceAnnuelle) % ppj >= FParametresGrille->PlaceDemiJournee()
             ? TypeDemiJournee::ApresMidi
             : TypeDemiJournee::Matin;
}

bool TRequetesPlaces::JourPossible(TDateTime ADate) const {
  if (FXiJourFerie && FXiJourFerie->CEstUnFerie(ADate)) return false;
  // Both bounds are cut to whole days, so the first and last days of the year count as inside
  // whatever time their dates carry.
  if (ADate < JourDe(FParametresAnnee->PremiereDate()) || ADate > JourDe(FParametresAnnee->DerniereDate()))
    return false;
  // The weekday is checked before it serves as an index: a negative number cast to size_t would
  // read far outside the table of working days.
  const int32_t hebdo = FParametresGrille->DateEnJourHebdo(ADate);
  return hebdo >= 0 && hebdo < static_cast<int32_t>(NombreJoursHebdo) &&
         FParametresGrille->JoursOuvres()[static_cast<size_t>(hebdo)];
}

// Expects a non-zero number of places per day and a date that already passed JourPossible. It
// divides by the first and indexes with the timetable day unchecked, so both callers make these
// tests beforehand.
bool TRequetesPlaces::SurDemiJourLibre(int64_t APlaceAnnuelle, TDateTime ADate) const {
  const int64_t ppj = PlacesParJour();
  // The floored quotient keeps the position between 0 and ppj - 1 even before week 1: with 8
  // places per day, place -3 is on day -1 at position 5, where a plain modulo would give -3.
  const int64_t position = APlaceAnnuelle - DivisionPlancher(APlaceAnnuelle, ppj) * ppj;
  const size_t demiJournee = position >= FParametresGrille->PlaceDemiJournee() ? 1 : 0;
  const int32_t jourZyv = FParametresGrille->JourHebdoEnJourZyV(FParametresGrille->DateEnJourHebdo(ADate));
  return FParametresGrille->JoursLibres()[demiJournee][static_cast<size_t>(jourZyv)];
}

bool TRequetesPlaces::PlaceAnnuelleSurJoursLibres(int64_t APlaceAnnuelle) const {
  if (PlacesParJour() == 0) return false;
  const TDateTime date = PlaceAnnuelleEnDate(APlaceAnnuelle);
  return JourPossible(date) && SurDemiJourLibre(APlaceAnnuelle, date);
}

bool TRequetesPlaces::EstUnePlaceAnnuellePossible(int64_t APlaceAnnuelle, bool AAvecJoursLibres) const {
  if (PlacesParJour() == 0) return false;
  const TDateTime date = PlaceAnnuelleEnDate(APlaceAnnuelle);
  if (!JourPossible(date)) return false;
  return !AAvecJoursLibres || !SurDemiJourLibre(APlaceAnnuelle, date);
}

bool TRequetesPlaces::EstUnePlaceZyvPossible(uint32_t APlaceZyv, uint32_t ASemaine, bool AAvecJoursLibres) const {
  return EstUnePlaceAnnuellePossible(PlaceZyVEnPlaceAnnuelle(APlaceZyv, ASemaine), AAvecJoursLibres);
}

// APas is 1 or -1 and gives both the direction and the step. The starting place is not tested
// again, since both callers have just rejected it.
int64_t TRequetesPlaces::Chercher(int64_t APlaceAnnuelle, bool AAvecJoursLibres, int64_t APas) const {
  const int64_t ppj = PlacesParJour();
  if (ppj == 0) return APlaceAnnuelle;
  const bool enAvant = APas > 0;
  // Forward, the guard is the last place of the year's last day: a day starting at 2000 with 8
  // places gives 2007. Backward it lies inside the first day, and a place below it is returned
  // without being tested.
  const int64_t garde =
      enAvant ? DateEnPlaceAnnuelle(FParametresAnnee->DerniereDate()) + ppj - 1
              : DateEnPlaceAnnuelle(FParametresAnnee->PremiereDate()) +
                    (AAvecJoursLibres ? static_cast<int64_t>(FParametresGrille->PlaceDemiJournee()) : ppj - 1);
  int64_t place = APlaceAnnuelle + APas;
  // Every turn moves the place or stops: a free half-day is crossed one place at a time, a closed day
  // as a whole; an open place that is not on a free half-day is possible.
  for (;;) {
    if (AAvecJoursLibres && PlaceAnnuelleSurJoursLibres(place)) place += APas;
    if (!EstUnePlaceAnnuellePossible(place, false)) {
      // Leaves a closed day in one jump and enters the next one from the side the search comes
      // from. With 8 places per day, place 43 is on day 5: forward goes to 48, the first place of
      // day 6, backward to 39, the last place of day 4.
      const int64_t jour = DivisionPlancher(place, ppj) + APas;
      place = enAvant ? jour * ppj : jour * ppj + ppj - 1;
    }
    if (enAvant) {
      if (place >= garde || EstUnePlaceAnnuellePossible(place, AAvecJoursLibres)) return place;
    } else {
      // The test against 0 stops the search even when the guard itself is negative, which happens
      // if the year's first date precedes week 1.
      if (place < 0 || place < garde || EstUnePlaceAnnuellePossible(place, AAvecJoursLibres)) return place;
    }
  }
}

uint32_t TRequetesPlaces::PremierePlacePossible(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const {
  if (EstUnePlaceAnnuellePossible(APlaceAnnuelle, AAvecJoursLibres)) return APlaceAnnuelle;
  return static_cast<uint32_t>(std::max<int64_t>(0, Chercher(APlaceAnnuelle, AAvecJoursLibres, 1)));
}

// The result is signed because the search can leave week 1: from place 3 on a closed day 0 with 8
// places per day, it jumps to -1 and returns that.
int32_t TRequetesPlaces::DernierePlacePossible(uint32_t APlaceAnnuelle, bool AAvecJoursLibres) const {
  if (EstUnePlaceAnnuellePossible(APlaceAnnuelle, AAvecJoursLibres)) return static_cast<int32_t>(APlaceAnnuelle);
  return static_cast<int32_t>(Chercher(APlaceAnnuelle, AAvecJoursLibres, -1));
}

int32_t TRequetesPlaces::DateEnPlaceAnnuelle(TDateTime ALaDate) const {
  const int64_t jours = JourEntier(ALaDate) - JourEntier(FParametresAnnee->DateDebutPremiereSemaine());
  return static_cast<int32_t>(jours * PlacesParJour());
}

TDateTime TRequetesPlaces::PlaceAnnuelleEnDate(int64_t APlaceAnnuelle) const {
  const int64_t ppj = PlacesParJour();
  const int64_t jours = ppj == 0 ? 0 : DivisionPlancher(APlaceAnnuelle, ppj);
  return JourDe(FParametresAnnee->DateDebutPremiereSemaine()) + static_cast<TDateTime>(jours);
}

uint32_t TRequetesPlaces::PlaceAnnuelleEnJourHebdo(uint32_t APlaceAnnuelle) const {
  return DateEnIJoursOuvres(PlaceAnnuelleEnDate(APlaceAnnuelle));
}

TDateTime TRequetesPlaces::PlaceZyvEnDate(uint32_t APlace, uint32_t ASemaine) const {
  // The week's first day, then the weekday of the place: the annual place, read back as a date.
  return PlaceAnnuelleEnDate(PlaceZyVEnPlaceAnnuelle(APlace, ASemaine));
}

void TRequetesPlaces::PlaceZyvEnDate(uint32_t APlace, uint32_t ASemaine, uint16_t& AYear, uint16_t& AMonth,
                                     uint16_t& ADay) const {
  // DecoderDate fills int variables, so the 16-bit outputs need these temporaries.
  int annee = 0, mois = 0, jour = 0;
  DecoderDate(PlaceZyvEnDate(APlace, ASemaine), annee, mois, jour);
  AYear = static_cast<uint16_t>(annee);
  AMonth = static_cast<uint16_t>(mois);
  ADay = static_cast<uint16_t>(jour);
}

TDateTime TRequetesPlaces::JourZyvEnDate(uint32_t AJourZyv, uint32_t ASemaine) const {
  // Raising the week to 1 before subtracting keeps the unsigned subtraction from wrapping on week
  // 0. Week 3 with weekday 2 gives 7 x 2 + 2 = 16 days after the start.
  const int64_t semaine = std::max<uint32_t>(ASemaine, 1) - 1;
  const int32_t hebdo = FParametresGrille->JourZYVEnJourHebdo(static_cast<int32_t>(AJourZyv));
  return JourDe(FParametresAnnee->DateDebutPremiereSemaine()) + static_cast<TDateTime>(7 * semaine + hebdo);
}

uint32_t TRequetesPlaces::DateEnIJoursOuvres(TDateTime ADate) const {
  // A negative weekday becomes 0, so the caller cannot tell it from the first day of the week.
  return static_cast<uint32_t>(std::max(0, FParametresGrille->DateEnJourHebdo(ADate)));
}

uint32_t TRequetesPlaces::PlaceZyVEnPlaceHebdo(uint32_t APlaceZyV) const {
  const uint32_t ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return 0;
  const uint32_t rang = APlaceZyV / ppj;
  const TypeJoursOuvres& ouvres = FParametresGrille->JoursOuvres();
  uint32_t ouvresVus = 0, chomes = 0;
  // Counts the closed days met before the working day of rank rang. With the third weekday closed
  // and 8 places per day, place 17 has rank 2: the loop stops after weekday 3 with one closed day,
  // giving 17 + 8 = 25.
  for (size_t jour = 0; jour < NombreJoursHebdo && ouvresVus <= rang; ++jour) ouvres[jour] ? ++ouvresVus : ++chomes;
  return APlaceZyV + ppj * chomes;
}

uint32_t TRequetesPlaces::PlaceZyVEnPlaceAnnuelle(uint32_t APlaceZyV, uint32_t ASemaine) const {
  return PlaceZyVEnPlaceHebdo(APlaceZyV) +
         FParametresGrille->PlacesParSemaineComplete() * (std::max<uint32_t>(ASemaine, 1) - 1);
}

uint32_t TRequetesPlaces::PlaceHebdoEnPlaceZyV(uint32_t APlaceHebdo, bool& ATrouve) const {
  ATrouve = false;
  const uint32_t ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return 0;
  const uint32_t jour = APlaceHebdo / ppj;
  const TypeJoursOuvres& ouvres = FParametresGrille->JoursOuvres();
  // The range test must precede the table access, as a weekly place beyond the seventh day would
  // index outside it.
  if (jour >= NombreJoursHebdo || !ouvres[jour]) return FParametresGrille->PlacesParSemaine();
  // Reverses PlaceZyVEnPlaceHebdo by removing the closed days that precede: with the third weekday
  // closed, 25 becomes 17.
  const auto chomes = static_cast<uint32_t>(std::count(ouvres.begin(), ouvres.begin() + jour, false));
  ATrouve = true;
  return APlaceHebdo - ppj * chomes;
}

uint32_t TRequetesPlaces::PlaceAnnuelleEnPlaceZyV(uint32_t APlaceAnnuelle, uint32_t& ASemaine, bool& ATrouve) const {
  const uint32_t psc = FParametresGrille->PlacesParSemaineComplete();
  if (psc == 0) {
    ASemaine = 1;
    ATrouve = false;
    return 0;
  }
  // With 56 places per full week, annual place 137 is in week 137 / 56 + 1 = 3, at weekly place
  // 25. The week is set even when the place is then not found.
  ASemaine = APlaceAnnuelle / psc + 1;
  return PlaceHebdoEnPlaceZyV(APlaceAnnuelle % psc, ATrouve);
}

uint32_t TRequetesPlaces::PlaceZYVEnJourHebdo(uint32_t APlaceZYV) const {
  const uint32_t ppj = FParametresGrille->PlacesParJour();
  if (ppj == 0) return FParametresGrille->JoursParSemaine();
  const uint32_t rang = APlaceZYV / ppj;
  const TypeJoursOuvres& ouvres = FParametresGrille->JoursOuvres();
  uint32_t ouvresVus = 0;
  // The short-circuit matters: the counter advances on working days only, so it equals the rank
  // exactly on the wanted day.
  for (uint32_t jour = 0; jour < NombreJoursHebdo; ++jour)
    if (ouvres[jour] && ouvresVus++ == rang) return jour;
  return FParametresGrille->JoursParSemaine();
}

bool TRequetesPlaces::IntervalleAnnuelEnIntervalleZyV(uint32_t APlaceDebutAnnuelle, uint32_t APlaceFinAnnuelle,
                                                      uint32_t& ADebut, uint32_t& AFin, uint32_t& ASemaineDebut,
                                                      uint32_t& ASemaineFin) const {
  bool debutTrouve = false, finTrouvee = false;
  uint32_t debut = APlaceDebutAnnuelle;
  for (;; ++debut) {
    ADebut = PlaceAnnuelleEnPlaceZyV(debut, ASemaineDebut, debutTrouve);
    if (debutTrouve || debut >= APlaceFinAnnuelle) break;
  }
  // Stops at debut at the latest, which also keeps the unsigned counter from passing below 0. An
  // interval wholly on closed days ends with both flags false, though the outputs have been
  // written.
  for (uint32_t fin = APlaceFinAnnuelle;; --fin) {
    AFin = PlaceAnnuelleEnPlaceZyV(fin, ASemaineFin, finTrouvee);
    if (finTrouvee || fin <= debut) break;
  }
  return debutTrouve && finTrouvee;
}

TypeDomaine TRequetesPlaces::DomaineOuPlaceZYVSurJourFerie(uint32_t APlace, const TypeDomaine& ADomaine) const {
  TypeDomaine resultat;
  if (!FXiJourFerie) return resultat;
  // The place is converted again for each week, since the same timetable place has a different
  // date in each.
  for (int semaine = 1; semaine <= TypeDomaine::SemaineMax; ++semaine)
    if (ADomaine.Contient(semaine) && FXiJourFerie->CEstUnFerie(PlaceZyvEnDate(APlace, static_cast<uint32_t>(semaine))))
      resultat.Inclure(semaine);
  return resultat;
}

}  // namespace nv
