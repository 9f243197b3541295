// `TOccupationRessource`: the week-by-week, day-by-day picture of one resource that the statistics and
// the resource evaluation read. For each week 1..52 and day 0..6: how many courses touch the morning,
// the half-board window and the afternoon; whether a zone holds one isolated short course; the places
// occupied; the places unavailable, softly unavailable and wished. And two totals over the course places
// given: their place-weeks and a preference score.
//
// The day's zones come from the half-board window of the grid (`TypeGrilleOccupation`, read once from
// the grid parameters): the morning before it, the afternoon from its end up to one past the day's last
// place. Everything added is cut to the evaluation weeks; nothing is ever taken away (a new picture
// starts with `Initialiser`). The weeks holding the
// same record of a day share it, so that an addition over many weeks works once for each distinct record
// it meets, and a new picture is a few bytes to clear.
//
// Not the cached occupation of the domain model (engine/domain/occupation.h), which marks a resource's
// places for the lists; this one is the engine's own, built for one evaluation.
//
// Ownership: a plain object owned by its user. Threads: the main thread.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "core/type_info.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;
struct TypeCours;

// A set of the places of one day, 0 to 255 (bit n is place n).
struct EnsemblePlacesJour {
  std::array<uint8_t, 32> Octets{};

  bool Contient(uint32_t APlace) const { return APlace < 256 && (Octets[APlace >> 3] >> (APlace & 7) & 1) != 0; }
  // A place past 255 is ignored.
  void Inclure(uint32_t APlace) {
    if (APlace < 256) Octets[APlace >> 3] = static_cast<uint8_t>(Octets[APlace >> 3] | 1u << (APlace & 7));
  }
  void Exclure(uint32_t APlace) {
    if (APlace < 256) Octets[APlace >> 3] = static_cast<uint8_t>(Octets[APlace >> 3] & ~(1u << (APlace & 7)));
  }
  // The places first to last (both included).
  void InclureIntervalle(uint32_t APremiere, uint32_t ADerniere);
  // Places 64 i to 64 i + 63 as a word (i 0 to 3), place 64 i + k its bit k.
  uint64_t Mot(int32_t i) const {
    uint64_t m;
    std::memcpy(&m, Octets.data() + 8 * i, sizeof m);
    return m;
  }
  void FixerMot(int32_t i, uint64_t AMot) { std::memcpy(Octets.data() + 8 * i, &AMot, sizeof AMot); }
  // Word by word (the bytes of a set are independent).
  void Unir(const EnsemblePlacesJour& AAutre) {
    uint64_t a[4], b[4];
    std::memcpy(a, Octets.data(), sizeof a);
    std::memcpy(b, AAutre.Octets.data(), sizeof b);
    for (int i = 0; i < 4; ++i) a[i] |= b[i];
    std::memcpy(Octets.data(), a, sizeof a);
  }
  void Retirer(const EnsemblePlacesJour& AAutre) {
    uint64_t a[4], b[4];
    std::memcpy(a, Octets.data(), sizeof a);
    std::memcpy(b, AAutre.Octets.data(), sizeof b);
    for (int i = 0; i < 4; ++i) a[i] &= ~b[i];
    std::memcpy(Octets.data(), a, sizeof a);
  }
  bool EstVide() const;
  int32_t Nombre() const;
  // -1 for an empty set.
  int32_t Premiere() const;
  int32_t Derniere() const;
  bool operator==(const EnsemblePlacesJour&) const = default;
};
EnsemblePlacesJour operator+(EnsemblePlacesJour a, const EnsemblePlacesJour& b);

// A day's set of places as four words (place p: bit p % 64 of word p / 64), with the searches the day's
// statistics walk by: the first place from a place up to an end, the last place from a place down to 0,
// in the set or out of it (the end, or -1, when there is none).
static_assert(std::endian::native == std::endian::little, "a day's set is read as words, low byte first");
struct TypeMotsPlaces {
  uint64_t M[4];

  TypeMotsPlaces() : M{} {}
  explicit TypeMotsPlaces(const EnsemblePlacesJour& AEnsemble) { std::memcpy(M, AEnsemble.Octets.data(), sizeof M); }
  // The places 0 to ANombre - 1 (ANombre 0 to 256).
  static TypeMotsPlaces Premieres(int32_t ANombre) {
    TypeMotsPlaces p;
    for (int i = 0; i < 4; ++i) {
      const int32_t dans = std::clamp(ANombre - i * 64, 0, 64);
      p.M[i] = dans == 64 ? ~uint64_t{0} : (uint64_t{1} << dans) - 1;
    }
    return p;
  }

  // The bits of word i (places 64 i to 64 i + 63) among the places APremiere to ADerniere.
  static uint64_t MotIntervalle(int32_t i, int32_t APremiere, int32_t ADerniere) {
    const int32_t debut = std::max(APremiere - 64 * i, 0), fin = std::min(ADerniere - 64 * i, 63);
    return debut > fin ? 0 : (~uint64_t{0} >> (63 - fin + debut)) << debut;
  }

  bool Contient(int32_t APlace) const {
    return static_cast<uint32_t>(APlace) < 256 && (M[APlace >> 6] >> (APlace & 63) & 1) != 0;
  }
  bool EstVide() const { return (M[0] | M[1] | M[2] | M[3]) == 0; }
  int32_t Nombre() const { return NombreBits(M[0]) + NombreBits(M[1]) + NombreBits(M[2]) + NombreBits(M[3]); }
  template <bool Dedans>
  int32_t Suivante(int32_t ADepuis, int32_t AFin) const {
    if (ADepuis >= AFin) return AFin;
    int32_t i = ADepuis >> 6;
    uint64_t m = (Dedans ? M[i] : ~M[i]) & (~uint64_t{0} << (ADepuis & 63));
    while (m == 0) {
      if (++i * 64 >= AFin) return AFin;
      m = Dedans ? M[i] : ~M[i];
    }
    return std::min(AFin, i * 64 + std::countr_zero(m));
  }
  template <bool Dedans>
  int32_t Precedente(int32_t ADepuis) const {
    if (ADepuis < 0) return -1;
    int32_t i = ADepuis >> 6;
    const int32_t b = ADepuis & 63;
    uint64_t m = (Dedans ? M[i] : ~M[i]) & (b == 63 ? ~uint64_t{0} : (uint64_t{1} << (b + 1)) - 1);
    while (m == 0) {
      if (--i < 0) return -1;
      m = Dedans ? M[i] : ~M[i];
    }
    return i * 64 + 63 - std::countl_zero(m);
  }

  // The places moved up by ADecalage (0 to 255), those past 255 left out.
  TypeMotsPlaces Decalage(int32_t ADecalage) const {
    TypeMotsPlaces d;
    const int32_t mots = ADecalage >> 6, bits = ADecalage & 63;
    for (int32_t i = 3; i >= mots; --i) {
      const int32_t j = i - mots;
      d.M[i] = M[j] << bits | (bits != 0 && j > 0 ? M[j - 1] >> (64 - bits) : 0);
    }
    return d;
  }
  friend TypeMotsPlaces operator|(const TypeMotsPlaces& a, const TypeMotsPlaces& b) {
    TypeMotsPlaces u;
    for (int i = 0; i < 4; ++i) u.M[i] = a.M[i] | b.M[i];
    return u;
  }
  friend TypeMotsPlaces operator&(const TypeMotsPlaces& a, const TypeMotsPlaces& b) {
    TypeMotsPlaces u;
    for (int i = 0; i < 4; ++i) u.M[i] = a.M[i] & b.M[i];
    return u;
  }
  // The places of this set that are not in AAutre.
  TypeMotsPlaces Sauf(const TypeMotsPlaces& AAutre) const {
    TypeMotsPlaces u;
    for (int i = 0; i < 4; ++i) u.M[i] = M[i] & ~AAutre.M[i];
    return u;
  }
  void Copier(EnsemblePlacesJour& AEnsemble) const { std::memcpy(AEnsemble.Octets.data(), M, sizeof M); }

  // The bits of a word with few of them, one a turn.
  static int32_t NombreBitsEpars(uint64_t m) {
    int32_t n = 0;
    for (; m != 0; m &= m - 1) ++n;
    return n;
  }
  // The bits of a word counted without the processor's instruction, which the build does not assume.
  static int32_t NombreBits(uint64_t m) {
    m = m - (m >> 1 & 0x5555555555555555ull);
    m = (m & 0x3333333333333333ull) + (m >> 2 & 0x3333333333333333ull);
    m = (m + (m >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    return static_cast<int32_t>(m * 0x0101010101010101ull >> 56);
  }
};

NV_ENUM(TypeZoneJournee, uint8_t, ZMatin, ZDemiPension, ZApresMidi)
inline constexpr size_t NombreZonesJournee = 3;

struct TypeOccupationParJour {
  std::array<int32_t, NombreZonesJournee> NBCours{};
  std::array<bool, NombreZonesJournee> CoursIsole{};
  EnsemblePlacesJour Indisponible;
  EnsemblePlacesJour IndispoSouple;
  EnsemblePlacesJour Voeu;
  EnsemblePlacesJour PlacesOccupees;
  bool operator==(const TypeOccupationParJour&) const = default;
};

// What the occupation reads of the grid parameters.
struct TypeGrilleOccupation {
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParSequence = 0;
  bool DemiPensionActive = false;
  uint32_t DebutDemiPension = 0;
  uint32_t FinDemiPension = 0;
  TypeTableauJours JoursDemiPension{};

  static TypeGrilleOccupation DeParametres(const TParametresGrille& AGrille);
};

// The first place and the end place (one past the last) of each zone.
struct TypePlacesZone {
  std::array<uint32_t, NombreZonesJournee> Debut{};
  std::array<uint32_t, NombreZonesJournee> Fin{};
  static TypePlacesZone DeGrille(const TypeGrilleOccupation& AGrille);
};

// A set of the days 0..6 of the week: bit d is day d.
using EnsembleJours = uint8_t;
using TypeJoursParZone = std::array<EnsembleJours, NombreZonesJournee>;

class TOccupationRessource : public TObject {
  // A day's distinct record and the weeks holding it (bit w: week w).
  struct TypeVarianteJour {
    TypeOccupationParJour Jour;
    uint64_t Semaines;
  };
  // A day's records past its first: 51 at most, its weeks 1..52 being shared out among its records.
  static constexpr size_t AutresParJourMax = TypeDomaine::SemaineMax - 1;

 public:
  // What a picture holds (its days' records, its totals), kept to be given back to a picture of the same
  // grid, places and evaluation weeks, which is then what this one was (its resource apart).
  class TEtat {
   private:
    friend class TOccupationRessource;
    std::array<TypeVarianteJour, NombreJoursHebdo> FPremieres;
    std::vector<TypeVarianteJour> FAutres;
    std::array<uint8_t, NombreJoursHebdo> FNombreAutres{};
    std::array<std::array<uint16_t, AutresParJourMax>, NombreJoursHebdo> FRangsAutres;
    std::array<std::array<uint8_t, NombreJoursHebdo>, TypeDomaine::SemaineMax> FVarianteDeSemaine{};
    EnsembleJours FJoursAIndexer = 0;
    EnsembleJours FJoursPremierChange = 0;
    bool FAvecIndispoSouples = false;
    uint32_t FDureeCoursRecenses = 0;
    uint32_t FScorePlacesCours = 0;
  };

  TOccupationRessource(const TypeGrilleOccupation& AGrille, uint32_t ANombrePlaces,
                       const TypeDomaine& ADomaineEvaluation, TypeGenreRessource AGenreRessource,
                       uint32_t ANumeroRessource);

  // The picture of a resource of the base on the evaluation weeks, the grid read from its parameters:
  // the resource's availabilities, then its placed normal courses that are not fathers, each with the
  // weeks of its relations with the resource and its own weeks. A class part is taken as its class;
  // resource 0 is the current article of the genre's table. The tables' positions are kept.
  TOccupationRessource(TBaseXiZYV& ABase, uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation,
                       TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);

  // Clears the picture for a resource; soft unavailabilities count from now on.
  void Initialiser(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
  // The same on a picture whose days are clear already (new, or taken up again by Reprendre).
  void Designer(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
  // The picture made again on another grid, number of places and evaluation weeks, cleared, its totals
  // zero, as the first constructor leaves it (the storage of the days kept: a user that pictures one
  // resource after another allocates nothing once it has grown).
  void Reprendre(const TypeGrilleOccupation& AGrille, uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation,
                 TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
  // What the second constructor reads of the base into a picture so made (new, or taken up again by
  // Reprendre: its days are not cleared again): resource 0 the current article of the genre's table, a
  // class part taken as its class.
  void LireRessource(TBaseXiZYV& ABase, TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
  // The wishes, soft and hard unavailabilities that apply to the resource on the evaluation weeks (a
  // room of a room group: its outermost group's).
  void AjouterIndisponibilitesRessource(TBaseXiZYV& ABase);
  // The courses of course-resource relations: placed normal courses that are not fathers, each with the
  // relation's weeks and its own.
  void AjouterOccupationDesCoursDeRelation(TBaseXiZYV& ABase, std::span<const uint32_t> ARelations);
  // The placed courses, not fathers, of the resource's cousins on the evaluation weeks (its linked
  // resources' courses: a class part's class, ...).
  void AjouterOccupationDesCoursCousins(TBaseXiZYV& ABase);

  // The places first to last (week places) on the weeks, each in its own day; nothing when last < first
  // or no week is evaluated.
  void AjouterVoeu(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines);
  void AjouterIndisponibilite(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines);
  void AjouterIndisponibiliteSouple(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines);
  // A course from its first to its last week place, inside one day, on the weeks.
  void AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ASemaines);
  // What the picture holds, kept (AEtat's storage reused) / given back (the picture's storage reused).
  void Garder(TEtat& AEtat) const;
  void Rendre(const TEtat& AEtat);
  // Off: a course added within the first 64 places of its day changes only what the resource evaluation
  // reads (the places occupied, the zones' counts and the meal window they close); the isolated courses,
  // DureeCoursRecenses and ScorePlacesCours are left as they are. On by default.
  void SetDecompterCours(bool AValeur) { FDecompterCours = AValeur; }

  // Weeks 1..52, days 0..6.
  TypeOccupationParJour GetOccupationJour(int ASemaine, uint32_t AJour) const;
  // Weeks 1..52, days 0..6: two weeks of the same number for the day hold the same record.
  uint8_t VarianteJour(int ASemaine, uint32_t AJour) const {
    if ((FJoursAIndexer >> AJour & 1) != 0) IndexerJour(AJour);
    return FVarianteDeSemaine[ASemaine - 1][AJour];
  }
  // Days 0..6: the day's distinct records, numbered as VarianteJour numbers them, and the weeks holding
  // each (bit w: week w); every week 1..52 lies in exactly one.
  size_t NombreVariantesJour(uint32_t AJour) const { return 1 + size_t{FNombreAutres[AJour]}; }
  uint64_t SemainesVariante(uint32_t AJour, size_t AVariante) const { return VarianteDe(AJour, AVariante).Semaines; }
  const TypeOccupationParJour& Variante(uint32_t AJour, size_t AVariante) const {
    return VarianteDe(AJour, AVariante).Jour;
  }
  // For each zone, the days where it holds a course, in a week or united over weeks.
  TypeJoursParZone OccupationHebdomadaireParZone(int ASemaine) const;
  TypeJoursParZone OccupationHebdomadaireParZone(const TypeDomaine& ASemaines) const;
  // By week (element w - 1) and zone, filled for the weeks given, empty elsewhere.
  std::array<TypeJoursParZone, TypeDomaine::SemaineMax> OccupationAnnuelleParZone(const TypeDomaine& ASemaines) const;
  std::array<TypeJoursParZone, TypeDomaine::SemaineMax> OccupationAnnuelleParZone() const {
    return OccupationAnnuelleParZone(FDomaineEvaluation);
  }

  uint32_t NumeroRessource() const { return FNumeroRessource; }
  TypeGenreRessource GenreRessource() const { return FGenreRessource; }
  const TypeDomaine& DomaineEvaluation() const { return FDomaineEvaluation; }
  uint32_t NombrePlaces() const { return FNombrePlaces; }
  const TypePlacesZone& PlacesZones() const { return FPlacesZones; }
  bool AvecIndispoSouples() const { return FAvecIndispoSouples; }
  uint32_t DureeCoursRecenses() const { return FDureeCoursRecenses; }
  uint32_t ScorePlacesCours() const { return FScorePlacesCours; }

 protected:
  // The record of a day of a week, to read: weeks 1..52, days 0..6.
  const TypeOccupationParJour& JourLu(int ASemaine, uint32_t AJour) const {
    return VarianteDe(AJour, VarianteJour(ASemaine, AJour)).Jour;
  }

 private:
  // A day's record by its number: the first in the picture, the others in FAutres.
  const TypeVarianteJour& VarianteDe(uint32_t AJour, size_t AVariante) const {
    return AVariante == 0 ? FPremieres[AJour] : FAutres[FRangsAutres[AJour][AVariante - 1]];
  }
  TypeVarianteJour& VarianteDe(uint32_t AJour, size_t AVariante) {
    return AVariante == 0 ? FPremieres[AJour] : FAutres[FRangsAutres[AJour][AVariante - 1]];
  }
  // The weeks AGroupe of the day's record AVariante (some of its weeks, not all) given a record of their
  // own, a copy of it, returned to be changed.
  TypeOccupationParJour& Separer(uint32_t AJour, size_t AVariante, uint64_t AGroupe);
  // Every day of every week empty.
  void ViderJours();
  // AModifier(record, number of weeks) on the day of the weeks, once for each group of weeks holding the
  // same record: a group that holds it alone changes it in place, another gets a record of its own.
  template <class F>
  void ModifierJour(const TypeDomaine& ASemaines, uint32_t AJour, F&& AModifier);
  void AjouterPlaces(EnsemblePlacesJour TypeOccupationParJour::*AEnsemble, uint32_t APremiere, uint32_t ADerniere,
                     const TypeDomaine& ASemaines);
  // AjouterOccupation of a course (day, first and last places of the day, length) whose places or meal
  // window do not all lie in the first 64 places of the day; the weeks are evaluated ones.
  void AjouterOccupationLongue(uint32_t AJour, uint32_t s, uint32_t e, uint32_t ALongueur,
                               const TypeDomaine& ASemaines);
  // The record each week of the day holds, written again from the day's records.
  void IndexerJour(uint32_t AJour) const;
  // The day of a week place (7 or more past the week's last day).
  uint32_t JourDePlace(uint32_t APlace) const {
    return FInverseJour != 0 && APlace < 65536 ? static_cast<uint32_t>(APlace * FInverseJour >> 32)
                                               : APlace / FGrille.PlacesParJour;
  }

  TypeGrilleOccupation FGrille;
  uint32_t FNumeroRessource = 0;
  TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
  TypeDomaine FDomaineEvaluation;
  uint32_t FNombrePlaces = 0;
  // By day, its distinct records (a new picture: one empty record holding every week), the weeks
  // holding each, and which one each week holds. A day's first record lies in the picture, the others
  // in FAutres, one list for all the days (a picture allocates once at most, when a day first splits,
  // and nothing while every day's weeks all hold the same record): day d's are the FNombreAutres[d]
  // elements whose places FRangsAutres[d] gives, in their order (the rest of FRangsAutres[d] unused).
  std::array<TypeVarianteJour, NombreJoursHebdo> FPremieres;
  std::vector<TypeVarianteJour> FAutres;
  std::array<uint8_t, NombreJoursHebdo> FNombreAutres{};
  std::array<std::array<uint16_t, AutresParJourMax>, NombreJoursHebdo> FRangsAutres;
  // Written when first read after a change of the day's records (FJoursAIndexer: the days to write again),
  // so that building a picture that is only walked by its records never writes it.
  mutable std::array<std::array<uint8_t, NombreJoursHebdo>, TypeDomaine::SemaineMax> FVarianteDeSemaine{};
  mutable EnsembleJours FJoursAIndexer = 0;
  // The days whose first record was changed since the picture was last cleared.
  EnsembleJours FJoursPremierChange = 0;
  bool FDecompterCours = true;
  TypePlacesZone FPlacesZones;
  // The meal window of a day, taken as unavailable on a half-board day worked morning and afternoon.
  EnsemblePlacesJour FRepas;
  bool FRepasDansPremierMot = true;  // within places 0 to 63
  // Read of the grid once for every addition: the days whose meal window a day worked morning and
  // afternoon takes, and the day of a week place as a product (ceil(2^32 / places a day), exact for
  // the week places below 65,536; 0 when a day has none or 65,536 places or more).
  EnsembleJours FJoursRepas = 0;
  uint64_t FInverseJour = 0;
  bool FAvecIndispoSouples = false;
  uint32_t FDureeCoursRecenses = 0;
  uint32_t FScorePlacesCours = 0;
};

// The day's record read: a zone holds a course; the day holds one.
bool ZoneOccupee(const TypeOccupationParJour& AJour, TypeZoneJournee AZone);
bool JourneeOccupee(const TypeOccupationParJour& AJour);
// Free half-days among those not ignored: a morning or an afternoon without a course; both free but a
// course at lunch count as one.
int32_t NombreDemiJourneesLibres(const TypeOccupationParJour& AJour, bool AIgnorerMatin, bool AIgnorerApresMidi);
// The free, available places inside the zones of the day that hold courses.
int32_t PlacesLibresDansZonesTravaillees(const TypeGrilleOccupation& AGrille, const TypeOccupationParJour& AJour);
EnsemblePlacesJour PlacesPrises(const TypeOccupationParJour& AJour);

}  // namespace nv
