/*
 * Translates places, durations, ranges and day tables of the grid S into those of the grid D. A
 * weekly place is split into a day, which goes through weekday numbers and `Rebaser`, and a place
 * within the day, which goes through `Conv`; both are then recombined with D's places per day.
 * Session places follow calendar dates instead, corrected for the days worked in one grid alone.
 * Depending on the method, a value without counterpart is reported by false, -1 or a special
 * place, or is moved to a bound.
 */
#include "exchange/merge/conversion_grilles.h"

#include <algorithm>
#include <cmath>

#include "engine/domain/jours_ouvres.h"
#include "engine/domain/outil_duree.h"

namespace nv {

namespace {

int32_t JourDeDate(TDateTime ADate) { return static_cast<int32_t>(std::floor(ADate)); }

// The weekday number of the n-th working day of the grid (7 when there are not that many).
uint32_t NiemeJourOuvreGrille(const TParametresGrille& AGrille, uint32_t AN) {
  return NiemeVrai(AN, AGrille.JoursOuvres());
}

}  // namespace

// Converts through minutes and drops the remainder: 5 places of 30 minutes make 150 minutes, hence
// 2 places of 60. The product is taken on 64 bits so that a long duration does not overflow.
uint32_t TConversionGrilles::DureeCorrespondante(uint32_t ADuree) const {
  const uint32_t minutesDest = D.DureePlaceEnMinutes();
  if (minutesDest == 0) return 0;
  return static_cast<uint32_t>(static_cast<uint64_t>(ADuree) * S.DureePlaceEnMinutes() / minutesDest);
}

// Turns a weekday counted from S's first day into one counted from D's. With first days 1 in S and
// 0 in D, day 0 becomes (0 + 7 - 0 + 1) % 7 = 1. The 7 is added before the subtraction to keep the
// unsigned value from wrapping.
uint32_t TConversionGrilles::Rebaser(uint32_t AJourHebdoSrc) const {
  return (AJourHebdoSrc + 7 - D.PremierJourSemaine() + S.PremierJourSemaine()) % 7;
}

// D's number of places per week, one past its last place, is the answer for a place without
// counterpart. With 10 places per day in S, place 23 is place 3 of the working day of index 2.
uint32_t TConversionGrilles::PlaceCorrespondante(uint32_t APlace, int32_t ANbSequencesDebut) const {
  const uint32_t ppjS = S.PlacesParJour();
  if (ppjS == 0) return D.PlacesParSemaine();
  const uint32_t h = Rebaser(NiemeJourOuvreGrille(S, APlace / ppjS));
  // Signed, because a negative ANbSequencesDebut can move the place before the start of the day;
  // such a place is rejected, not carried over to the day before.
  const int32_t e = Conv(APlace % ppjS) + static_cast<int32_t>(D.PlacesParSequence()) * ANbSequencesDebut;
  if (!OuvreD(h) || e < 0 || e >= static_cast<int32_t>(D.PlacesParJour())) return D.PlacesParSemaine();
  return static_cast<uint32_t>(D.JourHebdoEnJourZyV(static_cast<int32_t>(h))) * D.PlacesParJour() +
         static_cast<uint32_t>(e);
}

// Converts the range in place. The parameters may already be altered when the answer is false, so
// they are to be used after true alone; a reversed range returns before AChevalSur2Semaines is
// even set.
bool TConversionGrilles::ConvertirPlacesIndisponibilite(uint32_t& APlaceDebut, uint32_t& APlaceFin,
                                                        bool& AChevalSur2Semaines) const {
  if (APlaceDebut > APlaceFin) return false;
  AChevalSur2Semaines = false;
  const uint32_t ppjS = S.PlacesParJour();
  const int32_t ppjD = static_cast<int32_t>(D.PlacesParJour());
  if (ppjS == 0 || ppjD == 0) return false;
  const uint32_t hd = NiemeJourOuvreGrille(S, APlaceDebut / ppjS);
  const uint32_t hf = NiemeJourOuvreGrille(S, APlaceFin / ppjS);
  // Days left between start and end, shared by both searches below: each closed day skipped at
  // either side uses one, so the two days never cross. From day 1 to day 3, two skips at most are
  // possible.
  int32_t n = static_cast<int32_t>(hf) - static_cast<int32_t>(hd);
  bool cheval = FConversion && hd + 2 < D.PremierJourSemaine();

  // The start day: the first usable day of the range, once on the next week's first day in a conversion.
  uint32_t h = Rebaser(hd);
  // A start moved to a later day begins with that day's first place, not at the hour of the closed
  // day.
  if (!OuvreD(h)) APlaceDebut = 0;
  bool semaineSuivante = false;
  while (!OuvreD(h)) {
    if (h < 6 && n > 0) {
      ++h;
      --n;
    } else if (FConversion && !semaineSuivante && n > 0) {
      // The search may enter the next week once. The range then no longer straddles two weeks,
      // hence `cheval` is withdrawn.
      semaineSuivante = true;
      h = 0;
      --n;
      cheval = false;
    } else {
      return false;
    }
  }
  const int32_t dd = D.JourHebdoEnJourZyV(static_cast<int32_t>(h));
  const uint32_t p = APlaceDebut % ppjS;
  int32_t c = p == 0 && FK > 0 ? 0 : std::max(0, Conv(p) + Decalage());
  // Capped at ppjD and not ppjD - 1: a start after D's last place of the day becomes the first
  // place of the next day. With 8 places per day and dd = 1, c = 8 gives place 16; on the last day
  // of the week the test below refuses it.
  c = std::min(c, ppjD);
  APlaceDebut = static_cast<uint32_t>(c + dd * ppjD);
  if (APlaceDebut >= D.PlacesParSemaine()) return false;

  AChevalSur2Semaines = cheval && hf + 2 >= D.PremierJourSemaine();

  // The end day: the last usable day of the range.
  uint32_t g = Rebaser(hf);
  if (!OuvreD(g)) APlaceFin = static_cast<uint32_t>(ppjD - 1);
  while (!OuvreD(g)) {
    if (g == 0 || n == 0) return false;
    --n;
    --g;
  }
  int32_t df = D.JourHebdoEnJourZyV(static_cast<int32_t>(g));
  // The end is inclusive, so the bound just after it is converted and 1 is taken off again. A
  // range that stops on the last place of S's day stops on the last place of D's day, whatever the
  // two lengths.
  int32_t o = (APlaceFin + 1) % ppjS == 0 ? ppjD - 1 : Conv(APlaceFin % ppjS + 1) + Decalage() - 1;
  if (o < 0) {
    // The range ends with the previous day.
    o = ppjD - 1;
    // There is no earlier day to fall back to, or going back would put the end before the start
    // day.
    if (df == 0 || df == dd) return false;
    --df;
  }
  o = std::min(o, ppjD - 1);
  APlaceFin = std::min(static_cast<uint32_t>(o + df * ppjD), D.PlacesParSemaine() - 1);
  // An end before the start is accepted just for a range over two weeks, where the end belongs to
  // the following week.
  return APlaceFin >= APlaceDebut || AChevalSur2Semaines;
}

int32_t TConversionGrilles::NombreJoursOuvresCorrespondant(TDateTime ADebutSession, TDateTime ADate) const {
  // Without a working day in D nothing corresponds (and no day would end the search below).
  if (D.JoursParSemaine() == 0 ||
      std::none_of(D.JoursOuvres().begin(), D.JoursOuvres().end(), [](bool b) { return b; }))
    return 0;
  // The inner maximum keeps the bounds ordered, as `std::clamp` requires, even if the year's last
  // date precedes its first.
  TDateTime d2 = std::clamp(ADate, FAnnee.PremiereDate, std::max(FAnnee.PremiereDate, FAnnee.DerniereDate));
  for (int32_t i = 0; i < 7 && !D.EstUnJourOuvre(d2); ++i) d2 += 1;
  if (!D.EstUnJourOuvre(d2)) return 0;
  const TDateTime premier = std::max(ADebutSession, FAnnee.PremiereDate);
  // S's count is corrected day by day, both ends included. A count of 5 with one day worked in S
  // alone and two in D alone gives 5 - 1 + 2 = 6.
  int32_t c = S.NombreJoursOuvres(premier, d2);
  for (int32_t jour = JourDeDate(premier); jour <= JourDeDate(d2); ++jour) {
    const bool ouvreS = S.EstUnJourOuvre(jour), ouvreD = D.EstUnJourOuvre(jour);
    if (ouvreS && !ouvreD) --c;
    if (ouvreD && !ouvreS) ++c;
  }
  return c;
}

// Rounds up for AExces and down otherwise. The callers round starts up and ends down, so that a
// converted range does not spill over the original hours. A sequence without places gives 0 and
// avoids the division.
int32_t TConversionGrilles::ArrondirSession(uint32_t ANombre, const TypeSessionConseilConversion& ASession,
                                            bool AExces) const {
  if (ASession.PlaceParSequenceSrc == 0 || ASession.PlaceParSequenceDest == 0) return 0;
  const TypeDuree pasS = TypeDuree::Create(S.DureeSequence().FValeur / ASession.PlaceParSequenceSrc);
  const TypeDuree pasD = TypeDuree::Create(D.DureeSequence().FValeur / ASession.PlaceParSequenceDest);
  return TOutilDuree::NombrePlacesArrondieSelonPasHoraire(
      ANombre, pasS, pasD,
      TypeArrondisSelonPasHoraire{AExces ? TypeArrondiSelonPasHoraire::asph_Exces
                                         : TypeArrondiSelonPasHoraire::asph_Defaut});
}

uint32_t TConversionGrilles::PlaceCorrespondanteDansSessionConseil(const TypeSessionConseilConversion& ASession,
                                                                   TDateTime ADateDebutSession, uint32_t APlace) const {
  if (ASession.DureeParJourSrc == 0) return AucunePlaceSessionConseil;
  const TDateTime date2 =
      S.DatePlusXJoursOuvres(static_cast<int32_t>(APlace / ASession.DureeParJourSrc), ADateDebutSession);
  // A place whose day is closed in D or outside the year is refused, not moved to another day.
  if (!D.EstUnJourOuvre(date2) || date2 < FAnnee.PremiereDate || date2 > FAnnee.DerniereDate)
    return AucunePlaceSessionConseil;
  int64_t place = APlace;
  if (ADateDebutSession < FAnnee.PremiereDate)
    place -= static_cast<int64_t>(ASession.DureeParJourSrc) *
             (JourDeDate(FAnnee.PremiereDate) - JourDeDate(ADateDebutSession));
  int64_t r = ArrondirSession(static_cast<uint32_t>(std::max<int64_t>(0, place)), ASession, true);
  // The days strictly before the place's own shift it by whole days of D. With DureeParJourDest =
  // 8 and r = 30, one day worked in S alone leaves 22. The sum may fall below 0, hence the signed
  // type and the floor at the end.
  for (int32_t jour = JourDeDate(std::max(ADateDebutSession, FAnnee.PremiereDate)); jour < date2; ++jour) {
    const bool ouvreS = S.EstUnJourOuvre(jour), ouvreD = D.EstUnJourOuvre(jour);
    if (ouvreS && !ouvreD) r -= ASession.DureeParJourDest;
    if (ouvreD && !ouvreS) r += ASession.DureeParJourDest;
  }
  return static_cast<uint32_t>(std::max<int64_t>(0, r));
}

bool TConversionGrilles::PlageCorrespondanteDansSessionConseil(const TypeSessionConseilConversion& ASession,
                                                               TDateTime ADateDebutSession, uint32_t& APlaceDebut,
                                                               uint32_t& APlaceFin) const {
  const uint32_t dpjS = ASession.DureeParJourSrc;
  if (dpjS == 0) return false;
  const auto dpjD = static_cast<int32_t>(ASession.DureeParJourDest);
  uint32_t p = APlaceDebut % dpjS;
  TDateTime date = S.DatePlusXJoursOuvres(static_cast<int32_t>(APlaceDebut / dpjS), ADateDebutSession);
  // On such a day the start becomes the first place of the day that
  // `NombreJoursOuvresCorrespondant` moves on to.
  if (!D.EstUnJourOuvre(date) || date < FAnnee.PremiereDate) p = 0;
  const int32_t d = NombreJoursOuvresCorrespondant(ADateDebutSession, date);
  // The day number d counts from 1, so d - 1 full days precede the start; 0 means that no day
  // corresponds.
  APlaceDebut =
      d <= 0 ? AucunePlaceSessionConseil : static_cast<uint32_t>(ArrondirSession(p, ASession, true) + (d - 1) * dpjD);

  int32_t q = static_cast<int32_t>(APlaceFin % dpjS);
  date = S.DatePlusXJoursOuvres(static_cast<int32_t>(APlaceFin / dpjS), ADateDebutSession);
  // With q at -1 the end has no part of its own day: for e = 3 and dpjD = 8, a rounded part of 0
  // gives 16 - 1 = 15, the last place of the second day. On the first day nothing would precede
  // it, so the range is refused by marking its start.
  if (!D.EstUnJourOuvre(date)) q = -1;
  const int32_t e = NombreJoursOuvresCorrespondant(ADateDebutSession, date);
  if (e > 1 || (e == 1 && q >= 0))
    APlaceFin =
        static_cast<uint32_t>(ArrondirSession(static_cast<uint32_t>(q + 1), ASession, false) + (e - 1) * dpjD - 1);
  else
    APlaceDebut = AucunePlaceSessionConseil;
  return !(APlaceFin < APlaceDebut || APlaceDebut == AucunePlaceSessionConseil ||
           APlaceFin == AucunePlaceSessionConseil);
}

TypeDemiPension TConversionGrilles::DemiPensionConvertie(const TypeDemiPension& ADemiPension,
                                                         bool AJourneeContinue) const {
  TypeDemiPension r = ADemiPension;
  const auto ppj = static_cast<int32_t>(D.PlacesParJour());
  const auto pps = static_cast<int32_t>(D.PlacesParSequence());
  auto c = [&](uint32_t x) { return std::max(0, Conv(x) + Decalage()); };
  // A continuous day pushes the break and its services to the end of the day and disables them;
  // each service still spans one place, so its end stays after its start.
  if (AJourneeContinue) {
    r.FDebutDemiPension = r.FFinDemiPension = static_cast<uint32_t>(ppj);
    for (TypeServiceDemiPension& s : r.FServices) {
      s.FDebutService = static_cast<uint32_t>(ppj);
      s.FFinService = static_cast<uint32_t>(ppj + 1);
      s.FEffectifService = 0;
      s.FServiceActif = false;
      s.FRemplissage = {};
    }
    return r;
  }
  int32_t fin = c(r.FFinDemiPension);
  int32_t debut = c(r.FDebutDemiPension);
  // A start beyond D's day falls back to the middle of the day; an unusable end is then set one
  // sequence after it, or on the start itself if that sequence does not fit.
  if (debut >= ppj) debut = ppj / 2;
  if (fin > ppj || fin == 0) fin = debut + pps <= ppj ? debut + pps : debut;
  // An active break shorter than a sequence is lengthened backwards: with pps = 2, a break from 4
  // to 5 starts at 3.
  if (r.FActivation && fin < debut + pps && fin >= pps) debut = fin - pps;
  for (TypeServiceDemiPension& s : r.FServices) {
    int32_t sd = c(s.FDebutService), sf = c(s.FFinService);
    // Limits are applied after the break's own are final. With a break from 4 to 8, a service from
    // 2 to 6 becomes 4 to 6, and one from 9 to 10 takes the whole break.
    if (sd == sf) sf = sd + 1;
    if (sd < debut || sd >= fin) sd = debut;
    if (sf <= debut || sf > fin) sf = fin;
    s.FDebutService = static_cast<uint32_t>(sd);
    s.FFinService = static_cast<uint32_t>(sf);
  }
  r.FDebutDemiPension = static_cast<uint32_t>(debut);
  r.FFinDemiPension = static_cast<uint32_t>(fin);
  return r;
}

// Keeps the pause strictly inside the day, between 1 and ppj - 1, as long as D's day has at least
// two places.
uint32_t TConversionGrilles::PositionPauseConvertie(uint32_t APosition) const {
  int32_t p = std::max(0, Conv(APosition) + Decalage());
  if (p == 0) p = 1;
  const auto ppj = static_cast<int32_t>(D.PlacesParJour());
  if (p >= ppj) p = ppj - 1;
  return static_cast<uint32_t>(p);
}

uint8_t TConversionGrilles::PlaceInterClasseConvertie(uint8_t APlace) const {
  // 255 is passed through unchanged, and the final cap at 254 keeps a converted place from being
  // mistaken for it.
  if (APlace == 255) return 255;
  int32_t p = std::max(0, Conv(APlace) + Decalage());
  if (APlace > D.PlacesParJour()) p = static_cast<int32_t>(D.PlacesParJour());
  return static_cast<uint8_t>(std::min(p, 254));
}

bool TConversionGrilles::PlaceLibelleHoraireCorrespondante(uint32_t AJ, bool AFin, uint32_t& APlace) const {
  const uint32_t minutesD = D.DureePlaceEnMinutes();
  if (minutesD == 0) return false;
  const uint32_t m = S.DureePlaceEnMinutes() * (AFin ? AJ + 1 : AJ);
  // A time label must fall exactly on a boundary of D. From 30 to 60 minutes, the start of place 3
  // is at 90 and is refused; its end is at 120 and gives 2 before the shift, less 1 for an end.
  // APlace is written on success alone.
  if (m % minutesD != 0) return false;
  const int32_t q = static_cast<int32_t>(m / minutesD) + Decalage() - (AFin ? 1 : 0);
  if (q < 0 || q > static_cast<int32_t>(D.PlacesParJour())) return false;
  APlace = static_cast<uint32_t>(q);
  return true;
}

// Goes through the system's weekday, common to both grids, because their day numbers may start
// from different days; -1 when the day is not open in D.
int32_t TConversionGrilles::JourDestDuMemeJour(uint32_t AJourZyVSrc) const {
  const int32_t systeme = S.JourHebdoEnJourSemaineSysteme(S.JourZYVEnJourHebdo(static_cast<int32_t>(AJourZyVSrc)));
  const int32_t h = D.JourSemaineSystemeEnJourHebdo(systeme);
  if (h < 0 || !OuvreD(static_cast<uint32_t>(h))) return -1;
  return D.JourHebdoEnJourZyV(h);
}

TypeDemiJoursLibres TConversionGrilles::JoursLibresConvertis(const TypeDemiJoursLibres& AJoursLibres) const {
  TypeDemiJoursLibres r{};
  for (uint32_t j = 0; j < S.JoursParSemaine() && j < NombreJoursHebdo; ++j) {
    const int32_t c = JourDestDuMemeJour(j);
    // A day of S without counterpart is dropped, and a day of D that none maps to keeps the zero
    // value.
    if (c < 0) continue;
    for (size_t demi = 0; demi < 2; ++demi) r[demi][static_cast<size_t>(c)] = AJoursLibres[demi][j];
  }
  return r;
}

TypeTableauJours TConversionGrilles::JoursConcernesDemiPensionConvertis(const TypeTableauJours& AJours) const {
  TypeTableauJours r{};
  for (uint32_t i = 0; i < NombreJoursHebdo; ++i) r[i] = i <= D.JoursParSemaine();
  // Runs after the defaults, so a matched day takes its value from AJours and the others keep the
  // default.
  for (uint32_t j = 0; j < S.JoursParSemaine() && j < NombreJoursHebdo; ++j) {
    const int32_t c = JourDestDuMemeJour(j);
    if (c >= 0) r[static_cast<size_t>(c)] = AJours[j];
  }
  return r;
}

// Takes a week off when the dates are more than 363 days apart: from day 1000, a last date of 1364
// becomes 1357, while 1363 is kept.
TDateTime TConversionGrilles::DerniereDateConvertie(TDateTime APremiereDate, TDateTime ADerniereDate) {
  return JourDeDate(ADerniereDate) - JourDeDate(APremiereDate) > 363 ? ADerniereDate - 7 : ADerniereDate;
}

}  // namespace nv
