// The cumuls that feed the counters of an evaluation (`TCumulParPlace`): per place and week the values
// the cousins add and the courses that gave them, a day's values kept once for the whole day.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <memory>

#include "core/domaine.h"
#include "engine/domain/tableau_domaine.h"
#include "engine/placement/diagnostics.h"
#include "engine/placement/valeurs_intermediaires.h"

namespace nv {

namespace {

// Per four weeks' bits (a nibble), the mask of each of the four: all ones for a week given, 0 otherwise.
constexpr std::array<std::array<int32_t, 4>, 16> MasquesQuatreSemaines = [] {
  // Bit k of the nibble n gives mask k: n = 5 (binary 0101) gives {-1, 0, -1, 0}, so that a value
  // ANDed with its mask is kept whole or becomes 0.
  std::array<std::array<int32_t, 4>, 16> m{};
  for (uint32_t n = 0; n < 16; ++n)
    for (uint32_t k = 0; k < 4; ++k) m[n][k] = (n >> k & 1) != 0 ? -1 : 0;
  return m;
}();
// The two IncrementerJour walk a row in whole groups of four, so a remainder would leave the last
// weeks out.
static_assert(TypeDomaine::SemaineMax % 4 == 0);

}  // namespace

// --- TCumulParPlace -------------------------------------------------------------------------------------

TCumulParPlace::TCumulParPlace(const TypeInfoGrilleCalcul& AInfoBase)
    : TValeursHebdoParPlace(AInfoBase.PlacesParSemaine),
      FInfoBase(AInfoBase),
      FGenants(Creer<TGenantsParPlace>(AInfoBase.PlacesParSemaine)),
      FValeursJours(size_t{NombreJours()} * Semaines, 0),
      FGenantsJours(Creer<TGenantsParPlace>(NombreJours())) {}

// Rounds up, so that a last day cut short still counts: 50 places at 12 a day give (50 + 11) / 12
// = 5 days, the fifth with 2 places. A grid without places per day has no day, which also avoids
// the division by zero.
uint32_t TCumulParPlace::NombreJours() const {
  if (FInfoBase.PlacesParJour == 0) return 0;
  return (NombrePlaces() + FInfoBase.PlacesParJour - 1) / FInfoBase.PlacesParJour;
}

void TCumulParPlace::Adapter(const TypeInfoGrilleCalcul& AInfoBase) {
  // With the same number of places per week the blocking courses' storage stays, and the node
  // blocks it has already allocated serve again.
  if (AInfoBase.PlacesParSemaine != FInfoBase.PlacesParSemaine) {
    FGenants.reset(Creer<TGenantsParPlace>(AInfoBase.PlacesParSemaine));
    Redimensionner(AInfoBase.PlacesParSemaine);
  }
  const uint32_t jours = NombreJours();
  FInfoBase = AInfoBase;
  if (NombreJours() != jours) {
    FValeursJours.assign(size_t{NombreJours()} * Semaines, 0);
    FGenantsJours.reset(Creer<TGenantsParPlace>(NombreJours()));
  }
}

// Liberer calls this before a cumul joins the pile, so what Instancier takes back holds no value
// and no blocking course.
void TCumulParPlace::Vider() {
  FGenants->Vider();
  // Only the places' own rows written are cleared: a cumul of an evaluation usually gets a few, or none,
  // the rest going to the days' rows.
  TValeursHebdoParPlace::Vider();
  // Both IncrementerJour set the day's bit before they write, so no bit means that the days' rows
  // and their blocking courses are still empty.
  if (FJoursTenus == 0) return;
  FGenantsJours->Vider();
  // Each turn drops the lowest bit set: with bits 1 and 4, only the rows of days 1 and 4 are
  // zeroed.
  for (uint64_t jours = FJoursTenus; jours; jours &= jours - 1)
    std::fill_n(FValeursJours.begin() + static_cast<ptrdiff_t>(std::countr_zero(jours) * size_t{Semaines}), Semaines,
                0);
  FJoursTenus = 0;
}

// Adds to the one row of the day instead of the row of each of its places. A reader must therefore
// count the day's row as well as the place's own row.
void TCumulParPlace::IncrementerJour(const TypeDomaine& ASemaines, uint32_t AJour,
                                     const std::array<int32_t, TypeDomaine::SemaineMax>& AValeurs,
                                     uint32_t ANumeroCours) {
  // FJoursTenus has one bit per day, so a day from 64 up is dropped like one beyond the grid;
  // shifting by it would be undefined.
  if (ASemaines.EstVide() || AJour >= NombreJours() || AJour >= 64) return;
  FJoursTenus |= uint64_t{1} << AJour;
  int32_t* ligne = FValeursJours.data() + size_t{AJour} * Semaines;
  // Week w is bit w here but index w - 1 in a row, as weeks count from 1.
  const uint64_t semaines = ASemaines.ValeurMasquee();
  // Values and sums all below 2^30 neither saturate nor meet an infinity: the engine's sum is then the
  // plain one, and the row takes every week at once, those not given adding 0 (four weeks at a time, by
  // the masks of their bits).
  std::array<int32_t, Semaines> ajouts;
  uint32_t bits = 0;
  for (uint32_t b = 0; b < Semaines / 4; ++b) {
    // The shift by 4 * b + 1 skips the unused bit 0: week 6 is bit 6, found with b = 1 (shift 5)
    // as k = 1, which is index 5 of the row.
    const std::array<int32_t, 4>& masque = MasquesQuatreSemaines[semaines >> (4 * b + 1) & 15];
    for (uint32_t k = 0; k < 4; ++k) ajouts[4 * b + k] = AValeurs[4 * b + k] & masque[k];
  }
  // ORing everything tests all the numbers at once. A negative one has its top bit set, so it
  // takes the other branch too, as does a large value already in the row for a week not given.
  for (uint32_t i = 0; i < Semaines; ++i) bits |= static_cast<uint32_t>(ligne[i]) | static_cast<uint32_t>(ajouts[i]);
  if (bits >> 30 == 0) {
    for (uint32_t i = 0; i < Semaines; ++i) ligne[i] += ajouts[i];
  } else {
    // Only the weeks given are touched here, one by one through Somme, which handles the large
    // values that a plain addition could overflow.
    for (uint64_t mot = semaines; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      ligne[w - 1] = Somme(ligne[w - 1], AValeurs[w - 1]);
    }
  }
  // The day's number serves as the place in FGenantsJours, so the course is noted once for the
  // day, not once per place.
  FGenantsJours->AjouterGenant(ANumeroCours, AJour, ASemaines);
}

void TCumulParPlace::IncrementerJour(const TypeDomaine& ASemaines, uint32_t AJour, int32_t AValeur,
                                     uint32_t ANumeroCours) {
  if (ASemaines.EstVide() || AJour >= NombreJours() || AJour >= 64) return;
  FJoursTenus |= uint64_t{1} << AJour;
  int32_t* ligne = FValeursJours.data() + size_t{AJour} * Semaines;
  // The same bit layout as in the form above: bit w is week w, index w - 1 in the row.
  const uint64_t semaines = ASemaines.ValeurMasquee();
  // As the form above: plain sums while the value and the row all lie below 2^30.
  uint32_t bits = static_cast<uint32_t>(AValeur);
  for (uint32_t i = 0; i < Semaines; ++i) bits |= static_cast<uint32_t>(ligne[i]);
  if (bits >> 30 == 0) {
    for (uint32_t b = 0; b < Semaines / 4; ++b) {
      const std::array<int32_t, 4>& masque = MasquesQuatreSemaines[semaines >> (4 * b + 1) & 15];
      // A mask of all ones keeps AValeur and a mask of 0 adds nothing, so the weeks not given stay
      // as they were.
      for (uint32_t k = 0; k < 4; ++k) ligne[4 * b + k] += AValeur & masque[k];
    }
  } else {
    for (uint64_t mot = semaines; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      ligne[w - 1] = Somme(ligne[w - 1], AValeur);
    }
  }
  FGenantsJours->AjouterGenant(ANumeroCours, AJour, ASemaines);
}

// The caller owns the result and hands it back through Liberer. FCumulsCrees rises only when the
// pile is empty and a new object is made.
TCumulParPlace* TCumulParPlace::Instancier(TReservesValeurs& AReserves, const TypeInfoGrilleCalcul& AInfoBase) {
  if (AReserves.FPileCumulsLibres.empty()) {
    ++AReserves.FCumulsCrees;
    return Creer<TCumulParPlace>(AInfoBase);
  }
  // release comes before pop_back, which would otherwise destroy the object along with its owner
  // in the pile.
  TCumulParPlace* cumul = AReserves.FPileCumulsLibres.back().release();
  AReserves.FPileCumulsLibres.pop_back();
  cumul->Adapter(AInfoBase);
  return cumul;
}

// Nil is accepted, and the caller's pointer becomes nil, so that a second call with it does
// nothing.
void TCumulParPlace::Liberer(TReservesValeurs& AReserves, TCumulParPlace*& AInstance) {
  if (!AInstance) return;
  // From here a local owner holds the object, which is destroyed rather than lost if a later step
  // throws.
  UniqueObjet<TCumulParPlace> cumul(AInstance);
  AInstance = nullptr;
  cumul->Vider();
  AReserves.FPileCumulsLibres.push_back(std::move(cumul));
}

// AGenants is indexed by the place within the day, not within the week; nil, or a table shorter
// than the day, excludes nothing for the places it lacks. Writes the places' own rows, never the
// day's row.
void TCumulParPlace::IncrementerValeursSurJourSaufGenants(int32_t ASemaine, uint32_t AJour,
                                                          const TTableauDomaine* AGenants, int32_t AValeur,
                                                          uint32_t ANumeroCours) {
  for (uint32_t i = 0; i < FInfoBase.PlacesParJour; ++i) {
    const uint32_t place = AJour * FInfoBase.PlacesParJour + i;
    // The last day may have fewer places than PlacesParJour.
    if (place >= NombrePlaces()) break;
    if (AGenants && i < AGenants->GetNombreElements() && AGenants->Present(i, ASemaine)) continue;
    IncrementerValeur(ASemaine, place, AValeur);
    FGenants->AjouterGenant(ANumeroCours, place, ASemaine);
  }
}

// The same walk as above, without noting a blocking course.
void TCumulParPlace::IncrementerValeursSurJourSauf(int32_t ASemaine, uint32_t AJour, const TTableauDomaine* AExclus,
                                                   int32_t AValeur) {
  const uint32_t exclus = AExclus ? AExclus->GetNombreElements() : 0;
  for (uint32_t i = 0; i < FInfoBase.PlacesParJour; ++i) {
    const uint32_t place = AJour * FInfoBase.PlacesParJour + i;
    if (place >= NombrePlaces()) break;
    if (i < exclus && AExclus->Present(i, ASemaine)) continue;
    IncrementerValeur(ASemaine, place, AValeur);
  }
}

// Takes several weeks at once, each with its own value. No course is noted:
// AjouterGenantSurJourSauf, given the same weeks, day and exclusions, reaches the same places and
// weeks.
void TCumulParPlace::IncrementerValeursSurJourSauf(const TypeDomaine& ASemaines, uint32_t AJour,
                                                   const TTableauDomaine* AExclus,
                                                   const std::array<int32_t, TypeDomaine::SemaineMax>& AValeurs) {
  if (ASemaines.EstVide()) return;
  const uint32_t exclus = AExclus ? AExclus->GetNombreElements() : 0;
  for (uint32_t i = 0; i < FInfoBase.PlacesParJour; ++i) {
    const uint32_t place = AJour * FInfoBase.PlacesParJour + i;
    if (place >= NombrePlaces()) break;
    // The exclusion is made per place: weeks 1 to 3 with week 2 excluded leave bits 1 and 3, so
    // indices 0 and 2 of the row change.
    const uint64_t semaines =
        i < exclus ? (ASemaines - AExclus->GetDomaine(i)).ValeurMasquee() : ASemaines.ValeurMasquee();
    int32_t* ligne = Ligne(place);
    for (uint64_t mot = semaines; mot; mot &= mot - 1) {
      const int w = std::countr_zero(mot);
      ligne[w - 1] = Somme(ligne[w - 1], AValeurs[w - 1]);
    }
  }
}

void TCumulParPlace::AjouterGenantSurJourSauf(const TypeDomaine& ASemaines, uint32_t AJour,
                                              const TTableauDomaine* AExclus, uint32_t ANumeroCours) {
  if (ASemaines.EstVide()) return;
  const uint32_t exclus = AExclus ? AExclus->GetNombreElements() : 0;
  for (uint32_t i = 0; i < FInfoBase.PlacesParJour; ++i) {
    const uint32_t place = AJour * FInfoBase.PlacesParJour + i;
    if (place >= NombrePlaces()) break;
    const TypeDomaine semaines = i < exclus ? ASemaines - AExclus->GetDomaine(i) : ASemaines;
    // A place whose weeks are all excluded gets no node, so that no course is listed there with an
    // empty domain.
    if (!semaines.EstVide()) FGenants->AjouterGenant(ANumeroCours, place, semaines);
  }
}

}  // namespace nv
