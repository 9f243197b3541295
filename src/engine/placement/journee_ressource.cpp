// A resource's day: its statistics walked in full, and cut into free regions.
#include "engine/placement/journee_ressource.h"

#include <algorithm>
#include <bit>

namespace nv {

void ViderStatistiquesJournee(TypeStatistiquesSurJournee& AStats) { AStats = {}; }

namespace {

// The wished places occupied (AOccupees within AVoeux), and the places of the twin week's day among the
// first ANombre that are not taken here (AJumelle less APrises), added to the statistics.
void CompterVoeuxEtJumelle(const TypeMotsPlaces& AOccupees, const TypeMotsPlaces& APrises, const TypeMotsPlaces& AVoeux,
                           const TypeMotsPlaces& AJumelle, int32_t ANombre, TypeStatistiquesSurJournee& AStats) {
  AStats.VoeuRessource += (AOccupees & AVoeux).Nombre();
  AStats.TrouQuinzaine += (AJumelle.Sauf(APrises) & TypeMotsPlaces::Premieres(ANombre)).Nombre();
}

void Soustraire(TypeStatistiquesSurJournee& AStats, const TypeStatistiquesSurJournee& AApport) {
  AStats.Regroupement -= AApport.Regroupement;
  AStats.DureeTrous -= AApport.DureeTrous;
  AStats.NombreTrous -= AApport.NombreTrous;
  AStats.JourneeLibre -= AApport.JourneeLibre;
  AStats.CoursImpair -= AApport.CoursImpair;
  AStats.TrousDemiH -= AApport.TrousDemiH;
}
void AjouterJourneeRessource(TypeStatistiquesSurJournee& AStats, const TypeStatistiquesSurJournee& AApport) {
  AStats.Regroupement += AApport.Regroupement;
  AStats.DureeTrous += AApport.DureeTrous;
  AStats.NombreTrous += AApport.NombreTrous;
  AStats.JourneeLibre += AApport.JourneeLibre;
  AStats.CoursImpair += AApport.CoursImpair;
  AStats.TrousDemiH += AApport.TrousDemiH;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// The full walk

void EvaluerJournee(const TypeParametresJournee& AParametres, const TypeMotsPlaces& AOccupees,
                    const TypeMotsPlaces& AJumelle, const TypeMotsPlaces& AIndisponibles, const TypeMotsPlaces& AVoeux,
                    TypeStatistiquesSurJournee& AStats) {
  const int32_t n = std::min(AParametres.Places, 256);
  if (n <= 0) return;
  const TypeMotsPlaces& O = AOccupees;
  const TypeMotsPlaces& U = AIndisponibles;
  const TypeMotsPlaces A = U.Sauf(O);  // unavailable and free
  const TypeMotsPlaces B = U | O;      // taken
  const auto bloc = [&](int32_t ALongueur, bool ACompterImpair) {
    AjouterBlocLibre(AStats, ALongueur, ACompterImpair, AParametres.PlacesParSequence);
  };

  // The meal window of the day, when courses are grouped around it.
  const bool regrouper = AParametres.Regrouper;
  const int32_t ds = regrouper ? AParametres.DebutRepas : 0;
  const int32_t de = regrouper ? AParametres.FinRepas : 0;
  const int32_t L = de - ds;
  const int32_t u = regrouper ? AParametres.LongueurService : 0;

  CompterVoeuxEtJumelle(O, B, AVoeux, AJumelle, n, AStats);

  // The free runs of the morning, up to the first course.
  int32_t x = 0;
  while (x < n && !O.Contient(x)) {
    const int32_t a = A.Suivante<false>(x, n);
    x = B.Suivante<true>(a, n);
    int32_t reste = x - a;
    if (regrouper && a <= ds && ds < x) {
      if (x > de) {
        if (L > u) bloc(L - u, true);
        reste = x - de;
      } else {
        reste = x - ds - u > 0 ? x - ds - u : 0;
      }
      if (a < ds) bloc(ds - a, true);
    }
    if (reste > 0) bloc(reste, true);
  }
  if (x >= n) {
    ++AStats.JourneeLibre;
    return;
  }

  // The first block of courses.
  x = O.Suivante<false>(x, n);
  if (x >= n) return;
  const int32_t F = x;

  // The free runs of the evening, down to the last course (one lies before: the first block).
  int32_t y = n - 1;
  while (y >= 0 && !O.Contient(y)) {
    const int32_t e = A.Precedente<false>(y);
    const int32_t b = B.Precedente<true>(e);
    int32_t reste = e - b;
    if (regrouper && b + 1 < de && de <= e + 1) {
      if (b < ds) {
        if (L > u) bloc(L - u, true);
        reste = ds - 1 - b;
      } else {
        reste = (de - 1 - b) - u > 0 ? (de - 1 - b) - u : 0;
      }
      if (e - (de - 1) > 0) bloc(e - (de - 1), true);
    }
    if (reste > 0) bloc(reste, true);
    y = b;
  }

  // The gaps between the first and the last course.
  while (y >= F) {
    const int32_t g = O.Precedente<false>(y);
    const bool libre = !U.Contient(g);
    const int32_t h = libre ? B.Precedente<true>(g) : g;
    int32_t trou = g - h;
    if (trou > 0) {
      trou = std::min(trou, AParametres.MaxDureeLibre);
      bloc(trou, true);
      AStats.DureeTrous += trou;
      ++AStats.NombreTrous;
    }
    const int32_t indispos = h - A.Precedente<false>(h);
    if (libre && indispos > 0) bloc(indispos, false);
    y = h - indispos;
  }
}

// ---------------------------------------------------------------------------------------------------
// The day cut into regions

// The runs of a region are those of the full walk: the region's places are free, the places around it
// occupied (or past the day's ends), so the walk's searches for a taken place stop at its bounds.

void TJourneeDecoupee::PlageLibreMatin(int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const {
  const TypeParametresJournee& P = FParametres;
  int32_t reste = AFin - ADebut;
  const int32_t ds = P.DebutRepas, de = P.FinRepas;
  if (P.Regrouper && ADebut <= ds && ds < AFin) {
    const int32_t L = de - ds, u = P.LongueurService;
    if (AFin > de) {
      if (L > u) AjouterBlocLibre(AStats, L - u, true, P.PlacesParSequence);
      reste = AFin - de;
    } else {
      reste = AFin - ds - u > 0 ? AFin - ds - u : 0;
    }
    if (ADebut < ds) AjouterBlocLibre(AStats, ds - ADebut, true, P.PlacesParSequence);
  }
  if (reste > 0) AjouterBlocLibre(AStats, reste, true, P.PlacesParSequence);
}

void TJourneeDecoupee::PlageLibreSoir(int32_t AAvant, int32_t ADerniere, TypeStatistiquesSurJournee& AStats) const {
  const TypeParametresJournee& P = FParametres;
  const int32_t b = AAvant, e = ADerniere;
  int32_t reste = e - b;
  const int32_t ds = P.DebutRepas, de = P.FinRepas;
  if (P.Regrouper && b + 1 < de && de <= e + 1) {
    const int32_t L = de - ds, u = P.LongueurService;
    if (b < ds) {
      if (L > u) AjouterBlocLibre(AStats, L - u, true, P.PlacesParSequence);
      reste = ds - 1 - b;
    } else {
      reste = (de - 1 - b) - u > 0 ? (de - 1 - b) - u : 0;
    }
    if (e - (de - 1) > 0) AjouterBlocLibre(AStats, e - (de - 1), true, P.PlacesParSequence);
  }
  if (reste > 0) AjouterBlocLibre(AStats, reste, true, P.PlacesParSequence);
}

void TJourneeDecoupee::Trou(int32_t ALongueur, TypeStatistiquesSurJournee& AStats) const {
  const int32_t trou = std::min(ALongueur, FParametres.MaxDureeLibre);
  AjouterBlocLibre(AStats, trou, true, FParametres.PlacesParSequence);
  AStats.DureeTrous += trou;
  ++AStats.NombreTrous;
}

void TJourneeDecoupee::ApporterMatin(int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const {
  const TypeMotsPlaces& U = FIndisponibles;
  const int32_t fin = AFin + 1;
  for (int32_t x = ADebut;;) {
    const int32_t a = U.Suivante<false>(x, fin);
    if (a >= fin) return;
    x = U.Suivante<true>(a, fin);
    PlageLibreMatin(a, x, AStats);
  }
}

void TJourneeDecoupee::ApporterSoir(int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const {
  const TypeMotsPlaces& U = FIndisponibles;
  const int32_t avant = ADebut - 1;
  for (int32_t y = AFin; y > avant;) {
    const int32_t e = std::max(U.Precedente<false>(y), avant);
    if (e == avant) return;
    const int32_t b = std::max(U.Precedente<true>(e), avant);
    PlageLibreSoir(b, e, AStats);
    y = b;
  }
}

void TJourneeDecoupee::ApporterTrou(int32_t ADebut, int32_t AFin, TypeStatistiquesSurJournee& AStats) const {
  const TypeMotsPlaces& U = FIndisponibles;
  const int32_t avant = ADebut - 1;
  int32_t y = AFin;
  // The unavailable places just below the course above count for nothing.
  if (U.Contient(y)) y = std::max(U.Precedente<false>(y), avant);
  while (y > avant) {
    const int32_t h = std::max(U.Precedente<true>(y), avant);
    Trou(y - h, AStats);
    if (h == avant) return;
    const int32_t indispos = h - std::max(U.Precedente<false>(h), avant);
    AjouterBlocLibre(AStats, indispos, false, FParametres.PlacesParSequence);
    y = h - indispos;
  }
}

void TJourneeDecoupee::Apporter(TypeRegion AGenre, int32_t ADebut, int32_t AFin,
                                TypeStatistiquesSurJournee& AStats) const {
  if (AFin < ADebut) return;
  // Without an unavailable place, a region is one run.
  const bool uneSeule = FIndisponibles.Suivante<true>(ADebut, AFin + 1) > AFin;
  switch (AGenre) {
    case TypeRegion::Matin:
      if (uneSeule)
        PlageLibreMatin(ADebut, AFin + 1, AStats);
      else
        ApporterMatin(ADebut, AFin, AStats);
      break;
    case TypeRegion::Soir:
      if (uneSeule)
        PlageLibreSoir(ADebut - 1, AFin, AStats);
      else
        ApporterSoir(ADebut, AFin, AStats);
      break;
    case TypeRegion::Trou:
      if (uneSeule)
        Trou(AFin - ADebut + 1, AStats);
      else
        ApporterTrou(ADebut, AFin, AStats);
      break;
    case TypeRegion::Journee:
      if (uneSeule)
        PlageLibreMatin(ADebut, AFin + 1, AStats);
      else
        ApporterMatin(ADebut, AFin, AStats);
      ++AStats.JourneeLibre;
      break;
  }
}

void TJourneeDecoupee::AjouterRegion(TypeRegion AGenre, int32_t ADebut, int32_t AFin) {
  TypeRegionLibre& r = FRegions[FNombreRegions];
  r.Debut = static_cast<int16_t>(ADebut);
  r.Fin = static_cast<int16_t>(AFin);
  r.Genre = AGenre;
  r.Apport = {};
  Apporter(AGenre, ADebut, AFin, r.Apport);
  AjouterJourneeRessource(FStatistiques, r.Apport);
  std::fill(FRegionDePlace.begin() + ADebut, FRegionDePlace.begin() + AFin + 1, static_cast<uint8_t>(FNombreRegions));
  ++FNombreRegions;
}

void TJourneeDecoupee::Decouper(const TypeParametresJournee& AParametres, const TypeMotsPlaces& AOccupees,
                                const TypeMotsPlaces& AJumelle, const TypeMotsPlaces& AIndisponibles,
                                const TypeMotsPlaces& AVoeux) {
  FParametres = AParametres;
  const int32_t n = std::clamp(AParametres.Places, 0, 256);
  FParametres.Places = n;
  if (!AParametres.Regrouper) FParametres.DebutRepas = FParametres.FinRepas = FParametres.LongueurService = 0;
  FOccupees = AOccupees;
  FIndisponibles = AIndisponibles;
  FStatistiques = {};
  FNombreRegions = 0;
  FLibres = FVoeuxLibres = FJumelleLibre = TypeMotsPlaces();
  FMots = 0;
  if (n == 0) return;  // nothing to count, the wishes neither
  // The words of the day's places, and of its wishes past them.
  FMots = (n + 63) / 64;
  for (int32_t i = FMots; i < 4; ++i)
    if ((AVoeux.M[i] & ~AOccupees.M[i]) != 0) FMots = i + 1;
  for (int32_t i = 0; i < FMots; ++i) {
    const uint64_t dansJournee = TypeMotsPlaces::MotIntervalle(i, 0, n - 1);
    FLibres.M[i] = dansJournee & ~AOccupees.M[i];
    FVoeuxLibres.M[i] = AVoeux.M[i] & ~AOccupees.M[i];
    FJumelleLibre.M[i] = AJumelle.M[i] & ~(AOccupees.M[i] | AIndisponibles.M[i]) & dansJournee;
    FStatistiques.VoeuRessource += TypeMotsPlaces::NombreBits(AOccupees.M[i] & AVoeux.M[i]);
    FStatistiques.TrouQuinzaine += TypeMotsPlaces::NombreBits(FJumelleLibre.M[i]);
  }
  for (int32_t i = FMots; i < 4; ++i)
    FStatistiques.VoeuRessource += TypeMotsPlaces::NombreBits(AOccupees.M[i] & AVoeux.M[i]);

  const TypeMotsPlaces& O = FOccupees;
  const int32_t premiere = O.Suivante<true>(0, n);
  if (premiere >= n) {
    AjouterRegion(TypeRegion::Journee, 0, n - 1);
    return;
  }
  if (premiere > 0) AjouterRegion(TypeRegion::Matin, 0, premiere - 1);
  for (int32_t x = O.Suivante<false>(premiere, n); x < n;) {
    const int32_t fin = O.Suivante<true>(x, n);
    if (fin >= n) {
      AjouterRegion(TypeRegion::Soir, x, n - 1);
      break;
    }
    AjouterRegion(TypeRegion::Trou, x, fin - 1);
    x = O.Suivante<false>(fin, n);
  }
}

void TJourneeDecoupee::StatistiquesAvec(const TypeMotsPlaces& AMasque, int32_t ADecalage, bool ARegions,
                                        TypeStatistiquesSurJournee& AStats) const {
  AStats = FStatistiques;
  // The course's places word by word; the words past FMots hold no place of the day and no wish.
  const int32_t mots = ADecalage >> 6, bits = ADecalage & 63;
  TypeMotsPlaces nouvelles;
  uint64_t toutes = 0;
  int32_t voeux = 0, jumelle = 0;
  for (int32_t i = mots; i < FMots; ++i) {
    const int32_t j = i - mots;
    const uint64_t cours = AMasque.M[j] << bits | (bits != 0 && j > 0 ? AMasque.M[j - 1] >> (64 - bits) : 0);
    if (cours == 0) continue;
    voeux += TypeMotsPlaces::NombreBitsEpars(cours & FVoeuxLibres.M[i]);
    jumelle += TypeMotsPlaces::NombreBitsEpars(cours & FJumelleLibre.M[i]);
    nouvelles.M[i] = cours & FLibres.M[i];
    toutes |= nouvelles.M[i];
  }
  AStats.VoeuRessource += voeux;
  AStats.TrouQuinzaine -= jumelle;
  if (toutes == 0) return;
  if (!ARegions) {
    // The day holds a course now: a whole free day was its only region.
    if (FRegions[0].Genre == TypeRegion::Journee) --AStats.JourneeLibre;
    return;
  }
  if (FMots == 1) {
    // The usual day: the new places in one word, often one block in one region, replaced by the pieces
    // before and after the block.
    const uint64_t m = nouvelles.M[0];
    const int32_t premiere = std::countr_zero(m), derniere = 63 - std::countl_zero(m);
    const uint64_t bloc = m >> premiere;
    if ((bloc & (bloc + 1)) == 0 && FRegionDePlace[premiere] == FRegionDePlace[derniere]) {
      const TypeRegionLibre& r = FRegions[FRegionDePlace[premiere]];
      Soustraire(AStats, r.Apport);
      const bool matin = r.Genre == TypeRegion::Matin || r.Genre == TypeRegion::Journee;
      const bool soir = r.Genre == TypeRegion::Soir || r.Genre == TypeRegion::Journee;
      Apporter(matin ? TypeRegion::Matin : TypeRegion::Trou, r.Debut, premiere - 1, AStats);
      Apporter(soir ? TypeRegion::Soir : TypeRegion::Trou, derniere + 1, r.Fin, AStats);
      return;
    }
  }
  // Each region the course falls in, replaced by the pieces the course leaves of it.
  for (int32_t p = nouvelles.Suivante<true>(0, 256); p < 256;) {
    const TypeRegionLibre& r = FRegions[FRegionDePlace[p]];
    Soustraire(AStats, r.Apport);
    const int32_t fin = r.Fin + 1;
    const bool matin = r.Genre == TypeRegion::Matin || r.Genre == TypeRegion::Journee;
    const bool soir = r.Genre == TypeRegion::Soir || r.Genre == TypeRegion::Journee;
    int32_t debut = r.Debut;
    while (p < fin) {
      Apporter(debut == r.Debut && matin ? TypeRegion::Matin : TypeRegion::Trou, debut, p - 1, AStats);
      debut = std::min(nouvelles.Suivante<false>(p, fin), fin);
      p = nouvelles.Suivante<true>(debut, fin);
    }
    Apporter(soir ? TypeRegion::Soir : TypeRegion::Trou, debut, r.Fin, AStats);
    p = nouvelles.Suivante<true>(fin, 256);
  }
}

}  // namespace nv
