// Per-place weekly values: rows of Integers, the week sets, reasons and blocking courses of an
// evaluation, the range walks' bounds and mask table.
#include "engine/placement/valeurs_places.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/placement/contexte_contraintes.h"
#include "engine/placement/etat_moteur.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv {

namespace {
using D = TypeDiagnostic;

// The lane masks of 8 weeks: element j is all ones when bit j of the byte is set. Reading a row of
// values 8 weeks at a time through them keeps the loops branch-free, so the compiler can run them on
// vector registers.
using TypeCouloirs = std::array<int32_t, 8>;
constexpr std::array<TypeCouloirs, 256> Couloirs = [] {
  std::array<TypeCouloirs, 256> table{};
  // Lane 0 answers for the lowest bit: the byte 5 (bits 0 and 2) gives -1, 0, -1, 0, 0, 0, 0, 0.
  // As -1 has all its bits set, v & m gives v or 0 with no test.
  for (uint32_t octet = 0; octet < 256; ++octet)
    for (uint32_t j = 0; j < 8; ++j) table[octet][j] = (octet >> j & 1) ? -1 : 0;
  return table;
}();
// The mask of weeks 8c + 1 .. 8c + 8.
const TypeCouloirs& CouloirsDe(uint64_t AMot, uint32_t AChunk) { return Couloirs[(AMot >> (8 * AChunk + 1)) & 0xFF]; }
constexpr uint32_t SemainesParChunk = 8;
constexpr uint32_t ChunksEntiers = TypeDomaine::SemaineMax / SemainesParChunk;  // 6, then 4 weeks

// The weeks of the domain as the bits of a 64-bit word, from week 1.
template <class F>
void PourChaqueBit(uint64_t AMot, F&& AAction) {
  // Clearing the lowest set bit at each turn makes the loop run once per week present, in
  // ascending order: bits 2 and 4 give AAction(2), then AAction(4). An empty word calls nothing.
  // AAction receives the bit number, which is the week number, so a lane index is that number
  // minus 1.
  while (AMot) {
    AAction(std::countr_zero(AMot));
    AMot &= AMot - 1;
  }
}
}  // namespace

// --- TValeursHebdoParPlace ------------------------------------------------------------------------------

TValeursHebdoParPlace::TValeursHebdoParPlace(uint32_t ANbPlaces)
    : FNombrePlaces(ANbPlaces), FValeurs(size_t{ANbPlaces} * Semaines, 0), FLignesEcrites((ANbPlaces + 63) / 64, 0) {}

// A row has the same width whatever the number of places, so the rows kept stay where they were
// and the added ones start at 0. After a shrink the last word of FLignesEcrites may still carry
// marks of dropped rows; Vider stops at FNombrePlaces for that reason.
void TValeursHebdoParPlace::Redimensionner(uint32_t ANbPlaces) {
  FNombrePlaces = ANbPlaces;
  FValeurs.resize(size_t{ANbPlaces} * Semaines, 0);
  FLignesEcrites.resize((size_t{ANbPlaces} + 63) / 64, 0);
}

// Writes AValeur in the weeks of the domain and leaves the other weeks of the row as they were,
// unlike InitialiserValeurs, which zeroes them. Vider clears just the rows and weeks noted as
// written, so the row is fetched together with the weeks about to change.
void TValeursHebdoParPlace::AffecterValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
  const uint64_t mot = ADomaine.ValeurMasquee();
  int32_t* ligne = Ligne(APlace, mot);
  if (mot == TypeDomaine::Masque) {
    std::fill_n(ligne, Semaines, AValeur);
    return;
  }
  // Whole chunks of 8 weeks, then the last 4: loops of fixed length over copies of the lanes (which the
  // row cannot overlap), run on vector registers.
  for (uint32_t c = 0; c < ChunksEntiers; ++c) {
    const TypeCouloirs m = CouloirsDe(mot, c);
    int32_t* l = ligne + c * SemainesParChunk;
    // A blend without a branch: where the mask is -1 the old value is wiped and AValeur kept,
    // where it is 0 the reverse. With m = -1, 0 and old values 7, 8, writing 3 gives 3, 8.
    for (uint32_t j = 0; j < SemainesParChunk; ++j) l[j] = (l[j] & ~m[j]) | (AValeur & m[j]);
  }
  // The last byte read from the word covers bits 49 to 56 but a row ends at week 52, so the loop
  // stops after 4 lanes; going to 8 would write into the next place's row.
  const TypeCouloirs fin = CouloirsDe(mot, ChunksEntiers);
  int32_t* l = ligne + ChunksEntiers * SemainesParChunk;
  for (uint32_t j = 0; j < Semaines - ChunksEntiers * SemainesParChunk; ++j)
    l[j] = (l[j] & ~fin[j]) | (AValeur & fin[j]);
}

// Gives the whole domain as 52 masks, -1 for a week it holds and 0 for the others, with element w
// - 1 standing for week w as in a row of values. The array starts uninitialised: the 6 chunks of 8
// and the final 4 fill it exactly.
std::array<int32_t, TValeursHebdoParPlace::Semaines> TValeursHebdoParPlace::CouloirsDomaine(
    const TypeDomaine& ADomaine) {
  std::array<int32_t, Semaines> couloirs;
  const uint64_t mot = ADomaine.ValeurMasquee();
  for (uint32_t c = 0; c < ChunksEntiers; ++c)
    std::copy_n(CouloirsDe(mot, c).begin(), SemainesParChunk, couloirs.begin() + c * SemainesParChunk);
  std::copy_n(CouloirsDe(mot, ChunksEntiers).begin(), Semaines - ChunksEntiers * SemainesParChunk,
              couloirs.begin() + ChunksEntiers * SemainesParChunk);
  return couloirs;
}

// A week outside the valid range is ignored without a word, and the row is then not even fetched,
// so nothing is noted as written.
void TValeursHebdoParPlace::AffecterValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
  if (SemaineValide(ASemaine)) Ligne(APlace, uint64_t{1} << ASemaine)[ASemaine - 1] = AValeur;
}

// Every place ends with the same row: AValeur in the weeks of the domain and 0 elsewhere, so
// earlier values do not survive. The row of place 0 is built week by week, then copied onto the
// others.
void TValeursHebdoParPlace::InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) {
  // With no place there is no row 0 to build the model in.
  if (FNombrePlaces == 0) return;
  NoterToutEcrit();
  int32_t* premiere = Ligne(0);
  const uint64_t mot = ADomaine.ValeurMasquee();
  for (uint32_t w = 1; w <= Semaines; ++w) premiere[w - 1] = (mot >> w & 1) ? AValeur : 0;
  for (uint32_t p = 1; p < FNombrePlaces; ++p) std::memcpy(Ligne(p), premiere, Semaines * sizeof(int32_t));
}

// Adds with Somme rather than +, so a value near the limits saturates instead of overflowing, and
// a value at -MaxInt stays there.
void TValeursHebdoParPlace::IncrementerValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur) {
  if (!SemaineValide(ASemaine)) return;
  int32_t& v = Ligne(APlace, uint64_t{1} << ASemaine)[ASemaine - 1];
  v = Somme(v, AValeur);
}

void TValeursHebdoParPlace::IncrementerValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) {
  const uint64_t mot = ADomaine.ValeurMasquee();
  // Nothing would change, so the row is left out of those noted as written and Vider has less to
  // clear.
  if (AValeur == 0 || mot == 0) return;
  int32_t* ligne = Ligne(APlace, mot);
  if (mot == TypeDomaine::Masque) {
    for (uint32_t i = 0; i < Semaines; ++i) ligne[i] = Somme(ligne[i], AValeur);
    return;
  }
  // Somme with the sign of the addition settled once: the bound past which a sum saturates.
  if (AValeur > 0) {
    // Testing against the bound before adding keeps the addition itself from overflowing. With
    // AValeur = 100, a value from MaxInt - 100 upwards becomes MaxInt, and any lower one is added
    // plainly and stays under MaxInt. A value already at MaxInt is past the bound and remains
    // there.
    const int32_t borne = MaxInt - AValeur;
    PourChaqueBit(mot, [&](int w) {
      int32_t& v = ligne[w - 1];
      // -MaxInt absorbs: once a week holds it, no later cost lifts it.
      if (v != -MaxInt) v = v >= borne ? MaxInt : v + AValeur;
    });
    return;
  }
  // AValeur is negative here, so the bound lies above -MaxInt: for -100 it is -MaxInt + 100. A
  // value at or under it is clamped to MinIntNonAbsorbant and not to -MaxInt, because a sum of
  // ordinary costs must not turn into the absorbing value.
  const int32_t borne = -MaxInt - AValeur;
  PourChaqueBit(mot, [&](int w) {
    int32_t& v = ligne[w - 1];
    if (v != -MaxInt) v = v <= borne ? MinIntNonAbsorbant : v + AValeur;
  });
}

// Adds a different amount to each week, read at the same index as in the row: AValeurs[w - 1] for
// week w. Entries for weeks outside ASemaines are ignored and may hold anything.
void TValeursHebdoParPlace::IncrementerValeurs(uint64_t ASemaines, uint32_t APlace,
                                               const std::array<int32_t, Semaines>& AValeurs) {
  // Bits outside the weeks are dropped first; one left in would make w - 1 run off both the row
  // and AValeurs.
  const uint64_t mot = ASemaines & TypeDomaine::Masque;
  if (mot == 0) return;
  int32_t* ligne = Ligne(APlace, mot);
  PourChaqueBit(mot, [&](int w) { ligne[w - 1] = Somme(ligne[w - 1], AValeurs[w - 1]); });
}

// Resets the values at a cost that follows what was written and not the size of the grid: just the
// marked rows are visited, and in them one span of weeks. This holds as long as each write notes
// its row and its weeks; an unmarked write would survive into the next evaluation.
void TValeursHebdoParPlace::Vider() {
  // The lanes from the first week written to the last (all of them when a bit outside the weeks is set):
  // the others of every row hold 0.
  const uint64_t semaines = FSemainesEcrites;
  FSemainesEcrites = 0;
  size_t debut = 0, nombre = Semaines;
  if (semaines == 0) {
    nombre = 0;
  } else if ((semaines & ~TypeDomaine::Masque) == 0) {
    // Bit w stands for week w and lane w - 1. With weeks 3 and 10 written, debut is 2 and nombre
    // is 10 - 2 = 8, so lanes 2 to 9 are cleared, the untouched weeks between them included.
    debut = static_cast<size_t>(std::countr_zero(semaines)) - 1;
    nombre = static_cast<size_t>(63 - std::countl_zero(semaines)) - debut;
  }
  for (size_t i = 0; i < FLignesEcrites.size(); ++i) {
    for (uint64_t mot = FLignesEcrites[i]; mot && nombre; mot &= mot - 1) {
      const size_t place = i * 64 + static_cast<size_t>(std::countr_zero(mot));
      // Places come in ascending order within a word, so the first one past the end means the rest
      // of the word is past it too.
      if (place >= FNombrePlaces) break;
      std::fill_n(FValeurs.data() + place * Semaines + debut, nombre, 0);
    }
    // The marks are dropped even when nombre is 0, so that the next evaluation starts with no row
    // noted.
    FLignesEcrites[i] = 0;
  }
}

// Mean of the values over the weeks of the domain, rounded towards zero, and 0 for an empty
// domain. Two quick readings, one for the full year and one by chunks, add without watching for
// overflow and check afterwards that this was allowed; if not, the week by week loop at the end
// does the sum again with saturation.
int32_t TValeursHebdoParPlace::ValeurMoyenne(const TypeDomaine& ADomaine, uint32_t APlace) const {
  const int32_t* ligne = Ligne(APlace);
  const uint64_t mot = ADomaine.ValeurMasquee();
  // Values far from the infinities cannot saturate a sum of 52: a plain sum gives the same mean.
  // (52 values below 2^24 sum below 2^31.)
  constexpr uint32_t Petit = 1u << 24;
  // The sums are taken modulo 2^32 and read back as signed only when every value was small.
  if (mot == TypeDomaine::Masque) {
    uint32_t total = 0;
    uint32_t grande = 0;
    for (uint32_t i = 0; i < Semaines; ++i) {
      total += static_cast<uint32_t>(ligne[i]);
      // The OR gathers the high bits of every shifted value, so one test after the loop covers
      // them all. -1 becomes 2^24 - 1 and passes; 2^24 becomes 2^25 and sets bit 25; a value under
      // -2^24 wraps round to a huge number and sets bits above 24.
      grande |= static_cast<uint32_t>(ligne[i]) + Petit;
    }
    // When a value is too large the full year goes on through the chunked reading, which meets the
    // same large value and so ends in the saturating loop.
    if ((grande >> 25) == 0) return static_cast<int32_t>(total) / static_cast<int32_t>(Semaines);
  }
  std::array<uint32_t, SemainesParChunk> sommes{};
  std::array<uint32_t, SemainesParChunk> grandes{};
  for (uint32_t c = 0; c < ChunksEntiers; ++c) {
    const TypeCouloirs& m = CouloirsDe(mot, c);
    const int32_t* l = ligne + c * SemainesParChunk;
    for (uint32_t j = 0; j < SemainesParChunk; ++j) {
      // A week outside the domain counts as 0: it adds nothing to the sum, and 0 + 2^24 passes the
      // size test, so a large value there does not force the slow reading.
      const auto v = static_cast<uint32_t>(l[j] & m[j]);
      sommes[j] += v;
      grandes[j] |= v + Petit;
    }
  }
  uint32_t total = 0;
  uint32_t grande = 0;
  for (uint32_t j = 0; j < SemainesParChunk; ++j) {
    // The eight partial sums can be joined in any order, since addition modulo 2^32 does not
    // depend on it.
    total += sommes[j];
    grande |= grandes[j];
  }
  const TypeCouloirs& fin = CouloirsDe(mot, ChunksEntiers);
  for (uint32_t j = 0; j < Semaines - ChunksEntiers * SemainesParChunk; ++j) {
    const auto v = static_cast<uint32_t>(ligne[ChunksEntiers * SemainesParChunk + j] & fin[j]);
    total += v;
    grande |= v + Petit;
  }
  // v + 2^24 stays below 2^25 exactly when -2^24 <= v < 2^24.
  if ((grande >> 25) == 0) {
    const auto compte = static_cast<int32_t>(std::popcount(mot));
    // The test on compte avoids a division by zero for an empty domain.
    return compte ? static_cast<int32_t>(total) / compte : 0;
  }
  // At least one week of the domain holds a large value here. The loop stops as soon as the sum
  // reaches an infinity, so later weeks of the opposite sign cannot pull it back, and nombre then
  // counts the weeks read up to that point.
  int32_t somme = 0;
  int32_t nombre = 0;
  for (uint32_t w = 1; w <= Semaines; ++w) {
    if (!ADomaine.Contient(static_cast<int>(w))) continue;
    TMethodesMathematique::IncrementerSansDebordement(somme, ligne[w - 1]);
    ++nombre;
    if (somme == MaxInt || somme == -MaxInt) break;
  }
  return nombre ? somme / nombre : 0;
}

// Turns the domain into a list of lane indices once, so that the mean of many places over the same
// weeks need not decode the word each time. Weeks 3 and 10 give Indices 2, 9 and Nombre 2. The
// domain stays beside the list for the cases ValeurMoyenne hands over to the other overload.
TValeursHebdoParPlace::TypeSemainesListees::TypeSemainesListees(const TypeDomaine& ADomaine) : Domaine(ADomaine) {
  PourChaqueBit(ADomaine.ValeurMasquee(), [&](int w) { Indices[Nombre++] = static_cast<uint8_t>(w - 1); });
}

int32_t TValeursHebdoParPlace::ValeurMoyenne(const TypeSemainesListees& ASemaines, uint32_t APlace) const {
  // Past this many weeks the word-wide reading of the domain is the quicker.
  constexpr uint32_t PeuDeSemaines = 16;
  const uint32_t nombre = ASemaines.Nombre;
  // The empty list goes to the other overload too, which returns 0; dividing by nombre below would
  // fail.
  if (nombre == 0 || nombre > PeuDeSemaines) return ValeurMoyenne(ASemaines.Domaine, APlace);
  // As in the word-wide reading: a plain sum modulo 2^32 when every value is far from the infinities.
  constexpr uint32_t Petit = 1u << 24;
  const int32_t* ligne = Ligne(APlace);
  uint32_t total = 0;
  uint32_t grande = 0;
  for (uint32_t i = 0; i < nombre; ++i) {
    const auto v = static_cast<uint32_t>(ligne[ASemaines.Indices[i]]);
    total += v;
    grande |= v + Petit;
  }
  // One large value among the listed weeks and the plain sum is discarded: the domain overload
  // starts again and reaches its saturating loop.
  if ((grande >> 25) != 0) return ValeurMoyenne(ASemaines.Domaine, APlace);
  return static_cast<int32_t>(total) / static_cast<int32_t>(nombre);
}

int32_t TValeursHebdoParPlace::ValeurMax(const TypeDomaine& ADomaine, uint32_t APlace) const {
  const int32_t* ligne = Ligne(APlace);
  // Starts one below -MaxInt, so an empty domain returns a number that cannot be confused with a
  // week holding -MaxInt.
  int32_t max = -MaxInt - 1;
  for (uint32_t w = 1; w <= Semaines; ++w) {
    if (!ADomaine.Contient(static_cast<int>(w))) continue;
    // Nothing exceeds MaxInt, so the remaining weeks need not be read.
    if (ligne[w - 1] == MaxInt) return MaxInt;
    max = std::max(max, ligne[w - 1]);
  }
  return max;
}

// --- TValeursHebdoParPlacePlus --------------------------------------------------------------------------

TValeursHebdoParPlacePlus::TValeursHebdoParPlacePlus(const TypeInfoGrilleCalcul& AInfoBase)
    : TValeursHebdoParPlace(AInfoBase.PlacesParSemaine), FInfoBase(AInfoBase), FTableMasque(AInfoBase.PlacesParJour) {}

// First start from which a course of ADuree places still covers ADebut without beginning on the
// day before. With 10 places a day, ADebut 12 and ADuree 4, the plain answer 9 belongs to the
// previous day, so 10 is returned. The signed 64-bit type matters: near the start of the week the
// subtraction goes below zero. A zero duration stands for the place alone.
int64_t TValeursHebdoParPlacePlus::DebutPlage(uint32_t ADebut, uint32_t ADuree) const {
  if (ADuree == 0) return ADebut;
  return std::max<int64_t>(PremierePlaceDuJour(FInfoBase, ADebut), int64_t{ADebut} - ADuree + 1);
}

// Last start not after AFin whose course still ends within AFin's day: with 10 places a day, AFin
// 18 and ADuree 4 give min(18, 20 - 4) = 16. For a course longer than the day the result falls
// before DebutPlage, possibly below zero, so callers looping from one to the other do nothing;
// keep that loop signed.
int64_t TValeursHebdoParPlacePlus::FinPlage(uint32_t AFin, uint32_t ADuree) const {
  return std::min<int64_t>(AFin, int64_t{PremierePlaceDuJourSuivant(FInfoBase, AFin)} - ADuree);
}

// Fills ATable, indexed from the first place of ADebut's day, with the weeks to forbid at each
// start. A start takes the weeks of one position of the course: the first that shares weeks with W
// and lands between ADebut and AFin. For a range 3 to 4, a duration of 3 and a full mask, position
// 0 serves starts 4 and 3, position 1 serves start 2 and position 2 serves start 1.
void TValeursHebdoParPlacePlus::DomainesMasqueParDebut(const TypeDomaine& W, uint32_t ADebut,
                                                       const TMasqueCours& AMasque, uint32_t ADuree, uint32_t AFin,
                                                       std::vector<TypeDomaine>& ATable) const {
  ATable.assign(FInfoBase.PlacesParJour, TypeDomaine());
  const int64_t debutJour = PremierePlaceDuJour(FInfoBase, ADebut);
  // Lowest start served so far. Each position resumes just under it, which is what keeps a start
  // from being served twice.
  int64_t plusBas = int64_t{AFin} + 1;
  // A position further than AFin is from the start of the day could reach the range only from a
  // start on an earlier day.
  const int64_t derniere = std::min<int64_t>(int64_t{ADuree} - 1, int64_t{AFin} - debutJour);
  for (int64_t k = 0; k <= derniere; ++k) {
    // The first start of the day has been served, so no lower one is left for the later positions.
    if (plusBas == debutJour) break;
    const TypeDomaine dk = W * AMasque.GetDomaine(static_cast<uint32_t>(k));
    if (dk.EstVide()) continue;
    for (int64_t t = std::min(int64_t{AFin} - k, plusBas - 1); t >= debutJour && t + k >= ADebut; --t) {
      // The table holds a single day, so starts beyond it, when AFin lies on a later day, are left
      // out.
      if (static_cast<size_t>(t - debutJour) < ATable.size()) ATable[t - debutJour] = ATable[t - debutJour] + dk;
      plusBas = t;
    }
  }
}

// --- TValeursPlaces: life -------------------------------------------------------------------------------

TValeursPlaces::TValeursPlaces(const TypeInfoGrilleCalcul& AInfoBase, TReservesValeurs& AReserves)
    : TValeursHebdoParPlacePlus(AInfoBase),
      FReserves(AReserves),
      FPlacesImpossibles(AInfoBase.PlacesParSemaine),
      FPlacesSuspectes(AInfoBase.PlacesParSemaine),
      FPlacesJusteImpossibles(AInfoBase.PlacesParSemaine),
      FPlacesJusteSuspectes(AInfoBase.PlacesParSemaine),
      FPlaceJusteNotee(AInfoBase.PlacesParSemaine, 0),
      FRaisons(size_t{AInfoBase.PlacesParSemaine} * NombreDiagnostics, 0),
      FCausesPresentes(AInfoBase.PlacesParSemaine, std::array<uint64_t, 2>{}),
      FGenantsParPlace(AInfoBase.PlacesParSemaine),
      FGenantsCollectifsParPlace(AInfoBase.PlacesParSemaine) {
  // NoterJuste lists a place at most once, so this capacity covers the longest list it can build.
  FPlacesJustesNotees.reserve(AInfoBase.PlacesParSemaine);
}

TValeursPlaces::TValeursPlaces(const TValeursPlaces& AModele) : TValeursPlaces(AModele.InfoBase(), AModele.FReserves) {}

TValeursPlaces::~TValeursPlaces() {
  // A counter table still attached to these values would point at nothing.
  FReserves.ReserveValeursIntermediaires.DetacherDe(*this);
}

void TValeursPlaces::Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics,
                                 const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
  // Without a context the duration is 0, and the out-of-grid forbids further down are skipped.
  const uint32_t duree = AContexte ? AContexte->CoursAEvaluer.Duree : 0;
  // A store is told of the out-of-grid forbids and a derived kind weighs them: those start afresh.
  const bool gardable = FEtatInitial && !ADiagnostics && &ClassType() == &TValeursPlaces::ClasseStatique();
  TValeursHebdoParPlace::Vider();
  FGenantsParPlace.Vider();
  FGenantsCollectifsParPlace.Vider();
  Contexte = AContexte;
  FDiagnostics = ADiagnostics;
  FAvecSurdiagnostic = false;
  FAvecSurdiagnosticSiActif = AAvecSurDiagnostic;
  CoursEvalue.Numero = 0;
  CoursEvalue.Domaine = ADomaine;
  CoursEvalue.DiagnosticsNonAppliques = {};
  // This comes after the fields above are set, because the kept state does not hold them: the
  // context, the store, the flags and CoursEvalue belong to the new evaluation in both cases.
  if (gardable && RepartirDeLEtatInitial(duree, ADomaine, AAvecSurDiagnostic)) return;
  FPlacesImpossibles.Vider();
  FPlacesSuspectes.Vider();
  FPlacesJusteImpossibles.Vider();
  FPlacesJusteSuspectes.Vider();
  FPlacesJustesNotees.clear();
  std::fill(FPlaceJusteNotee.begin(), FPlaceJusteNotee.end(), 0);
  if (ADiagnostics) ADiagnostics->Initialiser(AContexte);
  for (uint32_t p = 0; p < NombrePlaces(); ++p) ViderRaisons(p);
  // A course of several places cannot start in the last duree - 1 places of a day. With 10 places
  // a day and a duration of 3, places 8 and 9 of each day are forbidden; a course longer than the
  // day has every start forbidden through the min. The final false keeps each call from emptying
  // the just-notified places, so they build up over the whole loop.
  if (duree > 1 && FInfoBase.PlacesParJour != 0)
    for (uint32_t fin = FInfoBase.PlacesParJour; fin <= FInfoBase.PlacesParSemaine; fin += FInfoBase.PlacesParJour)
      for (uint32_t p = fin - std::min(duree - 1, FInfoBase.PlacesParJour); p < fin; ++p)
        InterdirePlace(ADomaine, p, D::DiagHorsGrille, TypeGenreDiagnostic::DiagnoPourCours, false);
  // Taken once the out-of-grid forbids are in, so that a later call with the same duration, domain
  // and flag can skip them.
  if (gardable) NoterEtatInitial(duree, ADomaine, AAvecSurDiagnostic);
}

void TValeursPlaces::GarderEtatInitial(bool AGarder) {
  if (!AGarder)
    FEtatInitial.reset();
  else if (!FEtatInitial)
    FEtatInitial = std::make_unique<TypeEtatInitial>(NombrePlaces());
}

// The sets, causes and just-notified list taken back whole; the reasons of the evaluation since emptied
// and those of the kept state written back.
bool TValeursPlaces::RepartirDeLEtatInitial(uint32_t ADuree, const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
  const TypeEtatInitial& e = *FEtatInitial;
  // These three inputs decide the kept state; if one differs, or nothing has been noted yet, the
  // caller builds the state afresh.
  if (!e.Connu || e.Duree != ADuree || !(e.Domaine == ADomaine) || e.AvecSurDiagnostic != AAvecSurDiagnostic)
    return false;
  FPlacesImpossibles.Copier(e.Impossibles);
  FPlacesSuspectes.Copier(e.Suspectes);
  FPlacesJusteImpossibles.Copier(e.JusteImpossibles);
  FPlacesJusteSuspectes.Copier(e.JusteSuspectes);
  FPlacesJustesNotees = e.PlacesJustesNotees;
  std::copy(e.PlaceJusteNotee.begin(), e.PlaceJusteNotee.end(), FPlaceJusteNotee.begin());
  // The reasons must be emptied while FCausesPresentes still describes the evaluation just ended,
  // since those bits tell which words are filled. Copying the kept bits first would leave old
  // reasons in place with nothing pointing at them.
  for (uint32_t p = 0; p < NombrePlaces(); ++p) ViderRaisons(p);
  std::copy(e.CausesPresentes.begin(), e.CausesPresentes.end(), FCausesPresentes.begin());
  // Only the filled words were kept, each with its index in FRaisons, and the others have just
  // been zeroed.
  for (const auto& [indice, semaines] : e.Raisons) FRaisons[indice] = semaines;
  return true;
}

// Keeps what Initialiser has just built, for RepartirDeLEtatInitial. Blocking courses are not
// kept: Initialiser empties both collections first and its out-of-grid forbids name none.
void TValeursPlaces::NoterEtatInitial(uint32_t ADuree, const TypeDomaine& ADomaine, bool AAvecSurDiagnostic) {
  TypeEtatInitial& e = *FEtatInitial;
  e.Impossibles.Copier(FPlacesImpossibles);
  e.Suspectes.Copier(FPlacesSuspectes);
  e.JusteImpossibles.Copier(FPlacesJusteImpossibles);
  e.JusteSuspectes.Copier(FPlacesJusteSuspectes);
  e.PlacesJustesNotees = FPlacesJustesNotees;
  e.PlaceJusteNotee = FPlaceJusteNotee;
  e.CausesPresentes = FCausesPresentes;
  e.Raisons.clear();
  for (uint32_t p = 0; p < NombrePlaces(); ++p)
    PourChaqueCause(p, [&](size_t d) {
      // The index is absolute in FRaisons, place and cause together, so that it can be written
      // back with no further computation.
      const size_t indice = IndiceRaison(p, D::DiagAucun) + d;
      e.Raisons.emplace_back(indice, FRaisons[indice]);
    });
  e.Duree = ADuree;
  e.Domaine = ADomaine;
  e.AvecSurDiagnostic = AAvecSurDiagnostic;
  // Set last, once every part has been noted.
  e.Connu = true;
}

// Takes over the sets, reasons, blocking courses, values and evaluated course of another
// evaluation, but neither its context nor its store. If the grids differ in size the common first
// places are copied. The just-notified weeks are emptied, not copied.
void TValeursPlaces::Copier(const TValeursPlaces& ASource) {
  // Copying onto itself would otherwise empty the just-notified places.
  if (&ASource == this) return;
  FPlacesImpossibles.Copier(ASource.FPlacesImpossibles);
  FPlacesSuspectes.Copier(ASource.FPlacesSuspectes);
  std::copy_n(ASource.FRaisons.begin(), std::min(FRaisons.size(), ASource.FRaisons.size()), FRaisons.begin());
  std::copy_n(ASource.FCausesPresentes.begin(), std::min(FCausesPresentes.size(), ASource.FCausesPresentes.size()),
              FCausesPresentes.begin());
  FGenantsParPlace.Copier(ASource.FGenantsParPlace);
  FGenantsCollectifsParPlace.Copier(ASource.FGenantsCollectifsParPlace);
  const uint32_t places = std::min(NombrePlaces(), ASource.NombrePlaces());
  for (uint32_t p = 0; p < places; ++p) std::copy_n(ASource.Ligne(p), Semaines, Ligne(p));
  CoursEvalue = ASource.CoursEvalue;
  ViderPlacesJusteNotifiees();
}

// Replaces one place within the weeks of the domain. The values are not the source's: each week of
// the domain receives AMoyenne, computed by the caller. The impossible and suspect sets are merged
// by week, whereas the reasons and blocking courses are replaced for the whole place.
void TValeursPlaces::CopierValeursDe(const TValeursPlaces& ASource, const TypeDomaine& ADomaine, uint32_t APlace,
                                     int32_t AMoyenne) {
  const int32_t moyenne = AMoyenne;
  if (ADomaine.ValeurMasquee() == TypeDomaine::Masque)
    std::fill_n(Ligne(APlace), Semaines, moyenne);
  else
    AffecterValeur(ADomaine, APlace, moyenne);
  const auto reprendre = [&](TTableauDomaine& ADest, const TTableauDomaine& ASrc) {
    // Weeks outside the domain keep what the destination had, those inside take what the source
    // has. With weeks 1 and 5 here, 2 and 9 in the source and a domain of weeks 1 to 4, the result
    // is weeks 2 and 5.
    ADest.SetDomaine(APlace, (ADest.GetDomaine(APlace) - ADomaine) + (ASrc.GetDomaine(APlace) * ADomaine));
  };
  reprendre(FPlacesImpossibles, ASource.FPlacesImpossibles);
  // The copy that follows writes just the causes present in the source, so the destination's own
  // must be cleared beforehand.
  ViderRaisons(APlace);
  ASource.PourChaqueCause(APlace, [&](size_t d) {
    FRaisons[IndiceRaison(APlace, D::DiagAucun) + d] = ASource.FRaisons[IndiceRaison(APlace, D::DiagAucun) + d];
  });
  FCausesPresentes[APlace] = ASource.FCausesPresentes[APlace];
  FGenantsParPlace.CopierALaPlace(ASource.FGenantsParPlace, APlace);
  FGenantsCollectifsParPlace.CopierALaPlace(ASource.FGenantsCollectifsParPlace, APlace);
  reprendre(FPlacesSuspectes, ASource.FPlacesSuspectes);
}

// --- counters -------------------------------------------------------------------------------------------

TValeursIntermediaires* TValeursPlaces::InstancierValeursIntermediaires() {
  // Reuses a counter table from the reserve when it finds one and creates one otherwise. The
  // reserve owns the table; the caller gets a plain pointer to give back through
  // LibererValeursIntermediaires.
  TReserveVI& reserve = FReserves.ReserveValeursIntermediaires;
  if (TValeursIntermediaires* libre = reserve.ChercherInstance(*this)) return libre;
  UniqueObjet<TValeursIntermediaires> nouvelle(Creer<TValeursIntermediaires>(*this));
  // The pointer is read before the move, which leaves nouvelle empty.
  TValeursIntermediaires* resultat = nouvelle.get();
  reserve.AjouterInstance(std::move(nouvelle));
  return resultat;
}

// Detaches the table without destroying it, as it still belongs to the reserve, and clears the
// caller's pointer so that it cannot be used again. A null pointer is accepted.
void TValeursPlaces::LibererValeursIntermediaires(TValeursIntermediaires*& AVI) {
  if (AVI) AVI->FValeursPlaces = nullptr;
  AVI = nullptr;
}

// Acts on the whole reserve, which values built on the same FReserves share, and not just on the
// tables of this object.
void TValeursPlaces::ViderValeursIntermediaires() { FReserves.ReserveValeursIntermediaires.Vider(); }

// --- costs ----------------------------------------------------------------------------------------------

bool TValeursPlaces::IncrementerSemainePlace(int32_t ASemaine, uint32_t APlace, int32_t AValeur,
                                             TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  // A cost leaves the impossible and suspect sets alone: it changes the value and records the
  // cause. Hence the false returned, where InterdireSemainePlace returns true.
  IncrementerValeur(ASemaine, APlace, AValeur);
  TypeDomaine semaine;
  semaine.Inclure(ASemaine);
  AjouterRaison(semaine, APlace, ACauseDiagno);
  if (FDiagnostics) FDiagnostics->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno, 0, 0);
  return false;
}

TypeDomaine TValeursPlaces::IncrementerDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur,
                                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  IncrementerValeur(ADomaine, APlace, AValeur);
  AjouterRaison(ADomaine, APlace, ACauseDiagno);
  if (FDiagnostics) FDiagnostics->Ajouter(ADomaine, APlace, ACauseDiagno, AGenreDiagno, 0, 0);
  // An empty domain, since a cost forbids no week.
  return {};
}

void TValeursPlaces::Incrementer(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                 const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  // The walk chooses the starts concerned, and the action applied to each is the one for a single
  // week and place.
  ParcourirPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](int32_t w, uint32_t p) {
    return IncrementerSemainePlace(w, p, AValeur, ACauseDiagno, AGenreDiagno);
  });
}

void TValeursPlaces::Incrementer(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                 const TMasqueCours* AMasque, int32_t AValeur, const TTableauDomaine* AExclus,
                                 TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](const TypeDomaine& w, uint32_t p) {
    return IncrementerDomainePlace(w, p, AValeur, ACauseDiagno, AGenreDiagno);
  });
}

// --- forbids --------------------------------------------------------------------------------------------

void TValeursPlaces::NoterJuste(uint32_t APlace) {
  // The flag and the list go together: the flag avoids duplicates without a search, the list lets
  // ViderPlacesJusteNotifiees visit just the places touched. Changing one without the other would
  // leave weeks that are never emptied.
  if (FPlaceJusteNotee[APlace]) return;
  FPlaceJusteNotee[APlace] = 1;
  FPlacesJustesNotees.push_back(APlace);
}

// Adds the weeks both to the total of the evaluation and to the just-notified set, which
// NotifierPlageBleue reads to tell what the latest forbids did.
void TValeursPlaces::AjouterImpossibles(const TypeDomaine& ADomaine, uint32_t APlace) {
  FPlacesImpossibles.SetDomaine(APlace, FPlacesImpossibles.GetDomaine(APlace) + ADomaine);
  FPlacesJusteImpossibles.SetDomaine(APlace, FPlacesJusteImpossibles.GetDomaine(APlace) + ADomaine);
  NoterJuste(APlace);
}

void TValeursPlaces::AjouterSuspectes(const TypeDomaine& ADomaine, uint32_t APlace) {
  FPlacesSuspectes.SetDomaine(APlace, FPlacesSuspectes.GetDomaine(APlace) + ADomaine);
  FPlacesJusteSuspectes.SetDomaine(APlace, FPlacesJusteSuspectes.GetDomaine(APlace) + ADomaine);
  NoterJuste(APlace);
}

// For weeks that differ between the two sets, with the place noted once. An empty domain in either
// argument leaves the matching sets unchanged.
void TValeursPlaces::AjouterImpossiblesEtSuspectes(const TypeDomaine& AImpossibles, const TypeDomaine& ASuspectes,
                                                   uint32_t APlace) {
  FPlacesImpossibles.SetDomaine(APlace, FPlacesImpossibles.GetDomaine(APlace) + AImpossibles);
  FPlacesJusteImpossibles.SetDomaine(APlace, FPlacesJusteImpossibles.GetDomaine(APlace) + AImpossibles);
  FPlacesSuspectes.SetDomaine(APlace, FPlacesSuspectes.GetDomaine(APlace) + ASuspectes);
  FPlacesJusteSuspectes.SetDomaine(APlace, FPlacesJusteSuspectes.GetDomaine(APlace) + ASuspectes);
  NoterJuste(APlace);
}

// One course that blocks on its own and several that block together are kept apart: {7} goes to
// FGenantsParPlace, while {7, 9} adds both to FGenantsCollectifsParPlace. An empty list adds
// nothing.
void TValeursPlaces::AjouterGenants(const TypeDomaine& ADomaine, uint32_t APlace, std::span<const uint32_t> AGenants) {
  if (AGenants.size() == 1) {
    FGenantsParPlace.AjouterGenant(AGenants[0], APlace, ADomaine);
  } else {
    for (uint32_t genant : AGenants) FGenantsCollectifsParPlace.AjouterGenant(genant, APlace, ADomaine);
  }
}

bool TValeursPlaces::InterdireSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                           TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs) {
  TypeDomaine semaine;
  semaine.Inclure(ASemaine);
  AjouterImpossibles(semaine, APlace);
  // A forbidden week is also counted as suspect. NotifierPlageBleue relies on it when it subtracts
  // the impossible weeks from the suspect ones.
  AjouterSuspectes(semaine, APlace);
  AjouterRaison(semaine, APlace, ACauseDiagno);
  const TypeArgsEtendus args = AArgs ? *AArgs : TypeArgsEtendus{};
  if (!args.Genants.empty() && !semaine.EstVide()) AjouterGenants(semaine, APlace, args.Genants);
  if (FDiagnostics) FDiagnostics->Ajouter(ASemaine, APlace, ACauseDiagno, AGenreDiagno, args.Mat1, args.Mat2);
  return true;
}

TypeDomaine TValeursPlaces::InterdireDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                  TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                                  const TypeArgsEtendus* AArgs) {
  // Leaving here keeps an empty forbid from noting the place, recording a cause or reaching the
  // store.
  if (ADomaine.EstVide()) return ADomaine;
  // AjouterImpossibles and AjouterSuspectes, the place noted once.
  FPlacesImpossibles.SetDomaine(APlace, FPlacesImpossibles.GetDomaine(APlace) + ADomaine);
  FPlacesJusteImpossibles.SetDomaine(APlace, FPlacesJusteImpossibles.GetDomaine(APlace) + ADomaine);
  FPlacesSuspectes.SetDomaine(APlace, FPlacesSuspectes.GetDomaine(APlace) + ADomaine);
  FPlacesJusteSuspectes.SetDomaine(APlace, FPlacesJusteSuspectes.GetDomaine(APlace) + ADomaine);
  NoterJuste(APlace);
  AjouterRaison(ADomaine, APlace, ACauseDiagno);
  const TypeArgsEtendus args = AArgs ? *AArgs : TypeArgsEtendus{};
  if (!args.Genants.empty()) AjouterGenants(ADomaine, APlace, args.Genants);
  if (FDiagnostics) FDiagnostics->Ajouter(ADomaine, APlace, ACauseDiagno, AGenreDiagno, args.Mat1, args.Mat2);
  return ADomaine;
}

bool TValeursPlaces::InterdirePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                    std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2) {
  // DiagAucun means there is no cause to record, so nothing is forbidden.
  if (ACauseDiagno == D::DiagAucun) return false;
  // Emptied before the forbid, so that NotifierPlageBleue sees the weeks of this call alone. A
  // caller passing false lets several forbids build up together.
  if (AGererPlageBleue) ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants};
  const bool resultat = InterdireSemainePlace(ASemaine, APlace, ACauseDiagno, AGenreDiagno, &args);
  if (FDiagnostics && AGererPlageBleue) {
    TypeDomaine semaine;
    semaine.Inclure(ASemaine);
    // The duration 0 makes NotifierPlageBleue take that of the course in the context.
    NotifierPlageBleue(semaine, APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
  }
  return resultat;
}

TypeDomaine TValeursPlaces::InterdirePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                           TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                                           std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2) {
  if (ACauseDiagno == D::DiagAucun) return {};
  if (AGererPlageBleue) ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants};
  const TypeDomaine resultat = InterdireDomainePlace(ADomaine, APlace, ACauseDiagno, AGenreDiagno, &args);
  if (FDiagnostics && AGererPlageBleue) NotifierPlageBleue(ADomaine, APlace, APlace, 0, ACauseDiagno, AGenreDiagno);
  return resultat;
}

bool TValeursPlaces::Interdire(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                               const TMasqueCours* AMasque, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                               TypeGenreDiagnostic AGenreDiagno, bool AGererPlageBleue,
                               std::span<const uint32_t> AGenants, uint32_t APourMat1, uint32_t APourMat2) {
  if (ACauseDiagno == D::DiagAucun) return false;
  // As for a single place: the just-notified weeks must describe this range alone by the time it
  // is reported below.
  if (AGererPlageBleue) ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants};
  const bool resultat = ParcourirPlage(ASemaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](int32_t w, uint32_t p) {
    return InterdireSemainePlace(w, p, ACauseDiagno, AGenreDiagno, &args);
  });
  if (FDiagnostics && AGererPlageBleue) {
    TypeDomaine semaine;
    semaine.Inclure(ASemaine);
    NotifierPlageBleue(semaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  }
  return resultat;
}

TypeDomaine TValeursPlaces::Interdire(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                      const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                      bool AGererPlageBleue, std::span<const uint32_t> AGenants, uint32_t APourMat1,
                                      uint32_t APourMat2) {
  if (ACauseDiagno == D::DiagAucun) return {};
  if (AGererPlageBleue) ViderPlacesJusteNotifiees();
  const TypeArgsEtendus args{0, APourMat1, APourMat2, AGenants};
  // Every branch walks the same starts; what differs is the forbid applied to each and how it is
  // called.
  const TypeDomaine resultat =
      FPlageDerivee || FPrimitiveSimple
          ? InterdirePlageDerivee(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno, AGenreDiagno, args)
          : ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](const TypeDomaine& w, uint32_t p) {
              return InterdireDomainePlace(w, p, ACauseDiagno, AGenreDiagno, &args);
            });
  if (FDiagnostics && AGererPlageBleue) NotifierPlageBleue(ADomaine, ADebut, AFin, ADuree, ACauseDiagno, AGenreDiagno);
  return resultat;
}

TypeDomaine TValeursPlaces::InterdirePlageDerivee(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                  uint32_t ADuree, const TMasqueCours* AMasque,
                                                  const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                                  TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
  if (FPlageDerivee)
    return InterdirePlageDomaine(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, ACauseDiagno, AGenreDiagno, AArgs);
  return ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](const TypeDomaine& w, uint32_t p) {
    // The qualified name calls this class's own forbid directly, whereas InterdirePlageDomaine
    // uses the unqualified one. FPrimitiveSimple must therefore be set just where this class's
    // version is the right one.
    return TValeursPlaces::InterdireDomainePlace(w, p, ACauseDiagno, AGenreDiagno, &AArgs);
  });
}

TypeDomaine TValeursPlaces::InterdirePlageDomaine(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                  uint32_t ADuree, const TMasqueCours* AMasque,
                                                  const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                                                  TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) {
  return ParcourirPlage(ADomaine, ADebut, AFin, ADuree, AMasque, AExclus, [&](const TypeDomaine& w, uint32_t p) {
    return InterdireDomainePlace(w, p, ACauseDiagno, AGenreDiagno, &AArgs);
  });
}

// Forbids the starts that would make the course meet the range, except the start at ADebut itself.
// With 10 places a day, a range of 12 to 13 and a duration of 2, the bounds are 11 and 13: starts
// 11 and 13 are forbidden and 12 is left alone.
void TValeursPlaces::InterdireSurPlageCoursPermutable(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin,
                                                      uint32_t ADuree, const TMasqueCours& AMasque,
                                                      TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  if (ADomaine.EstVide() || ACauseDiagno == D::DiagAucun) return;
  // The member is reused as working space to avoid an allocation per call, so its content lasts
  // until the next call.
  std::vector<TypeDomaine>& table = FTableMasque;
  DomainesMasqueParDebut(ADomaine, ADebut, AMasque, ADuree, AFin, table);
  const uint32_t debutJour = PremierePlaceDuJour(FInfoBase, ADebut);
  const int64_t e = FinPlage(AFin, ADuree);
  for (int64_t p = DebutPlage(ADebut, ADuree); p <= e; ++p) {
    const auto place = static_cast<uint32_t>(p);
    // The table counts from the first place of the day, hence the subtraction. A start with no
    // week in its entry is left untouched by InterdireDomainePlace.
    if (place != ADebut) InterdirePlace(table[place - debutJour], place, ACauseDiagno, AGenreDiagno, false);
  }
  if (FDiagnostics) FDiagnostics->AjouterPourPlage(ADomaine, ADebut, AFin, ACauseDiagno, AGenreDiagno);
}

// Forbids a run of neighbouring places, ADomaines[i] being the weeks of place APremiere + i. When
// nobody has to be told of each forbid, the weeks are first gathered per start and applied once;
// the last non-empty place still takes the ordinary path.
void TValeursPlaces::InterdireSurPlaces(std::span<const TypeDomaine> ADomaines, uint32_t APremiere, uint32_t ADuree,
                                        const TMasqueCours* AMasque, TypeDiagnostic ACauseDiagno,
                                        TypeGenreDiagnostic AGenreDiagno) {
  if (ACauseDiagno == D::DiagAucun) return;
  size_t derniere = ADomaines.size();
  while (derniere > 0 && ADomaines[derniere - 1].EstVide()) --derniere;
  // The trailing empty domains have been dropped. The test reads the count and the decrement then
  // turns it into the index of the last non-empty domain.
  if (derniere-- == 0) return;
  // A store is told of each forbid and a derived kind weighs each one: the sequence itself.
  if (FDiagnostics || &ClassType() != &TValeursPlaces::ClasseStatique()) {
    for (size_t i = 0; i <= derniere; ++i)
      if (!ADomaines[i].EstVide())
        InterdireSurPlace(ADomaines[i], APremiere + static_cast<uint32_t>(i), ADuree, AMasque, ACauseDiagno,
                          AGenreDiagno);
    return;
  }
  // The forbids of these values are unions: each start takes, from every place it meets, the weeks of
  // the position of the course landing there, and is forbidden once on them all.
  std::array<uint64_t, 64> positions{};
  // A course of zero duration still occupies position 0. Durations beyond 64 keep their first 64
  // masks here and ask AMasque for the others.
  const uint32_t nombrePositions = std::min<uint32_t>(std::max<uint32_t>(ADuree, 1), positions.size());
  for (uint32_t k = 0; k < nombrePositions; ++k)
    positions[k] = AMasque ? AMasque->GetDomaine(k).ValeurMasquee() : ~uint64_t{0};
  FSemainesParDebut.assign(NombrePlaces(), 0);
  const int64_t duree = ADuree;
  const uint32_t parJour = FInfoBase.PlacesParJour;
  const uint32_t premierDebut = PremierePlaceDuJour(FInfoBase, APremiere);
  // The places only go forward, so the start of the day is moved along with them instead of being
  // worked out for each place.
  int64_t debutJour = premierDebut;
  for (size_t i = 0; i < derniere; ++i) {
    const uint64_t semaines = ADomaines[i].ValeurMasquee();
    if (semaines == 0) continue;
    const auto place = APremiere + static_cast<uint32_t>(i);
    // The starts DebutPlage and FinPlage give, from the bounds of the place's day.
    while (place >= debutJour + parJour) debutJour += parJour;
    const int64_t e = std::min<int64_t>(place, debutJour + parJour - duree);
    // With 10 places a day, place 5 and a duration of 3, the starts are 3, 4 and 5, where the
    // course meets the place at positions 2, 1 and 0. Place 0 has a single start, 0, as the day
    // bounds it.
    const int64_t debut = duree == 0 ? int64_t{place} : std::max<int64_t>(debutJour, int64_t{place} - duree + 1);
    for (int64_t s = debut; s <= e; ++s) {
      const auto k = static_cast<uint32_t>(place - s);
      // A position past the first 64 takes the mask's weeks one by one.
      const uint64_t masque =
          k < nombrePositions ? positions[k] : (AMasque ? AMasque->GetDomaine(k).ValeurMasquee() : ~uint64_t{0});
      // Several places can meet the same start, so the weeks are joined: with a duration of 2,
      // start 4 receives those of place 4 through position 0 and those of place 5 through position
      // 1. The masks of all ones bring in no stray bit, because semaines is already limited to
      // real weeks.
      FSemainesParDebut[static_cast<size_t>(s)] |= semaines & masque;
    }
  }
  // What InterdireDomainePlace does with neither a store nor courses in the way, without a call per start,
  // over the starts the places met (from the first one's day to the last one). The forbid of the last
  // place below empties the just-notified weeks before its own: none are noted here.
  const auto cause = static_cast<size_t>(ACauseDiagno);
  // Presence bits are split over 64-bit words: cause 70 is bit 6 of word 1.
  const uint64_t bitCause = uint64_t{1} << (cause % 64);
  // A start never lies after the place it meets, so the places handled above cannot have reached
  // further than this.
  const uint32_t finDebuts = std::min<uint32_t>(NombrePlaces(), APremiere + static_cast<uint32_t>(derniere));
  for (uint32_t p = premierDebut; p < finDebuts; ++p) {
    const uint64_t semaines = FSemainesParDebut[p];
    if (semaines == 0) continue;
    const TypeDomaine w = TypeDomaine::DepuisValeur(semaines);
    FPlacesImpossibles.SetDomaine(p, FPlacesImpossibles.GetDomaine(p) + w);
    FPlacesSuspectes.SetDomaine(p, FPlacesSuspectes.GetDomaine(p) + w);
    // The reason word and its presence bit must be set together; PourChaqueCause reads just the
    // causes whose bit is set, both to report and to clear.
    FRaisons[IndiceRaison(p, ACauseDiagno)] |= semaines;
    FCausesPresentes[p][cause / 64] |= bitCause;
  }
  InterdireSurPlace(ADomaines[derniere], APremiere + static_cast<uint32_t>(derniere), ADuree, AMasque, ACauseDiagno,
                    AGenreDiagno);
}

// Visits the listed places alone, so emptying is cheap after a small forbid and costs nothing when
// the list is empty.
void TValeursPlaces::ViderPlacesJusteNotifiees() {
  for (uint32_t p : FPlacesJustesNotees) {
    FPlacesJusteImpossibles.SetDomaine(p, TypeDomaine());
    FPlacesJusteSuspectes.SetDomaine(p, TypeDomaine());
    FPlaceJusteNotee[p] = 0;
  }
  FPlacesJustesNotees.clear();
}

// Narrows the just-notified weeks to ASemaines and drops the places left with none. The list is
// packed in place: with 4, 9, 12 where 9 becomes empty, 12 moves to the second slot and the size
// becomes 2. gardees never passes the entry being read, so no unread entry is overwritten.
void TValeursPlaces::GarderPlacesJusteNotifiees(const TypeDomaine& ASemaines) {
  size_t gardees = 0;
  for (uint32_t p : FPlacesJustesNotees) {
    const TypeDomaine impossibles = FPlacesJusteImpossibles.GetDomaine(p) * ASemaines;
    const TypeDomaine suspectes = FPlacesJusteSuspectes.GetDomaine(p) * ASemaines;
    FPlacesJusteImpossibles.SetDomaine(p, impossibles);
    FPlacesJusteSuspectes.SetDomaine(p, suspectes);
    // The flag must fall with the list entry, otherwise NoterJuste would take the place as already
    // listed and skip it.
    if (impossibles.EstVide() && suspectes.EstVide())
      FPlaceJusteNotee[p] = 0;
    else
      FPlacesJustesNotees[gardees++] = p;
  }
  FPlacesJustesNotees.resize(gardees);
}

// Reports, for each place of the range, the weeks in which no start covering it remains after the
// latest forbids. It reads the just-notified sets, so they must have been emptied before those
// forbids and not since.
void TValeursPlaces::NotifierPlageBleue(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                        TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno) {
  if (ADomaine.EstVide() || !FDiagnostics) return;
  if (ADuree == 0 && Contexte) ADuree = Contexte->CoursAEvaluer.Duree;
  if (AFin < ADebut) return;
  TDiagnostics* assouplis = DiagnosticsAssouplis();
  // For these causes the whole domain is reported on each place, without looking at the starts.
  const bool surDomaineEntier = DiagnosticsCauseDomaineEntier.Contient(ACauseDiagno);
  for (uint32_t p = ADebut; p <= AFin; ++p) {
    TypeDomaine a = ADomaine, l = ADomaine;
    if (!surDomaineEntier) {
      const int64_t e = FinPlage(p, ADuree);
      for (int64_t s = DebutPlage(p, ADuree); s <= e; ++s) {
        // An intersection, since one start left open is enough to keep the place usable. For two
        // covering starts just forbidden in weeks 1 to 3 and 2 to 4, weeks 2 and 3 remain.
        a = a * FPlacesJusteImpossibles.GetDomaine(static_cast<uint32_t>(s));
        l = l * FPlacesJusteSuspectes.GetDomaine(static_cast<uint32_t>(s));
      }
    }
    FDiagnostics->AjouterPourPlage(a, p, p, ACauseDiagno, AGenreDiagno);
    // l - a holds the weeks where every covering start is suspect but at least one is not
    // impossible. They go to the softened store, if there is one distinct from the main store.
    if (assouplis && assouplis != FDiagnostics) assouplis->AjouterPourPlage(l - a, p, p, ACauseDiagno, AGenreDiagno);
  }
}

// --- reading --------------------------------------------------------------------------------------------

uint32_t TValeursPlaces::NombrePlacesPossibles(const TypeDomaine& ADomaine) const {
  uint32_t nombre = 0;
  for (uint32_t p = 0; p < FInfoBase.PlacesParSemaine; ++p)
    if (Possible(ADomaine, p)) ++nombre;
  return nombre;
}

TypeDomaine TValeursPlaces::DomainePossible(const std::array<TypeDomaine, 3>& ADomainesFrequencesBase,
                                            uint32_t APlace) const {
  // Of the three base domains just the one at index H is used. Suspect weeks are not removed, only
  // impossible ones.
  return ADomainesFrequencesBase[static_cast<size_t>(TypeFrequencePlace::H)] - FPlacesImpossibles.GetDomaine(APlace);
}

template <class F>
void TValeursPlaces::PourChaqueCause(uint32_t APlace, F&& AAction) const {
  // Visits the causes recorded at the place in ascending order and skips the others, so the cost
  // follows the number of causes present. Bit 6 of word 1 is handed over as cause 70.
  const std::array<uint64_t, 2>& presentes = FCausesPresentes[APlace];
  for (size_t i = 0; i < presentes.size(); ++i)
    for (uint64_t mot = presentes[i]; mot; mot &= mot - 1) AAction(i * 64 + std::countr_zero(mot));
}

// Zeroes just the words whose presence bit is set, then the bits themselves. The bits have to go
// last, as they say which words to zero.
void TValeursPlaces::ViderRaisonsPresentes(uint32_t APlace) {
  uint64_t* raisons = FRaisons.data() + IndiceRaison(APlace, D::DiagAucun);
  PourChaqueCause(APlace, [&](size_t d) { raisons[d] = 0; });
  FCausesPresentes[APlace] = {};
}

TypeDiagnostics TValeursPlaces::DiagnosticsALaPlace(uint32_t APlace, const TypeDomaine& ADomaine) const {
  TypeDiagnostics resultat;
  const uint64_t mot = ADomaine.ValeurMasquee();
  const uint64_t* raisons = FRaisons.data() + IndiceRaison(APlace, D::DiagAucun);
  PourChaqueCause(APlace, [&](size_t d) {
    // A cause is reported if at least one of its weeks falls in the domain; causes recorded for
    // other weeks are left out.
    if (raisons[d] & mot) resultat.Inclure(static_cast<TypeDiagnostic>(d));
  });
  // Applied once the set is complete, as it works on the causes found together.
  // DiagnosticsSemainePlace does not apply it and returns the causes as recorded.
  AppliquerRegleDemiPension(resultat);
  return resultat;
}

TypeDiagnostics TValeursPlaces::DiagnosticsSemainePlace(int32_t ASemaine, uint32_t APlace) const {
  TypeDomaine semaine;
  semaine.Inclure(ASemaine);
  TypeDiagnostics resultat;
  const uint64_t mot = semaine.ValeurMasquee();
  const uint64_t* raisons = FRaisons.data() + IndiceRaison(APlace, D::DiagAucun);
  PourChaqueCause(APlace, [&](size_t d) {
    if (raisons[d] & mot) resultat.Inclure(static_cast<TypeDiagnostic>(d));
  });
  return resultat;
}

TValeursPlaces* ValeursPlacesCourantes() {
  // The slot holds the values its maker built: a TValeursPlaces or a kind of it.
  return static_cast<TValeursPlaces*>(ObjetMoteur(TypeObjetMoteur::ValeursPlacesCourantes));
}

}  // namespace nv
