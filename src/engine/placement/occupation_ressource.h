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

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "core/type_info.h"
#include "model/params/parametres_grille.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;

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
  void Unir(const EnsemblePlacesJour& AAutre);
  void Retirer(const EnsemblePlacesJour& AAutre);
  bool EstVide() const;
  int32_t Nombre() const;
  // -1 for an empty set.
  int32_t Premiere() const;
  int32_t Derniere() const;
  bool operator==(const EnsemblePlacesJour&) const = default;
};
EnsemblePlacesJour operator+(EnsemblePlacesJour a, const EnsemblePlacesJour& b);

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
 public:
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

  // Weeks 1..52, days 0..6.
  TypeOccupationParJour GetOccupationJour(int ASemaine, uint32_t AJour) const;
  // Weeks 1..52, days 0..6: two weeks of the same number for the day hold the same record.
  uint8_t VarianteJour(int ASemaine, uint32_t AJour) const { return FVarianteDeSemaine[ASemaine - 1][AJour]; }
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

 private:
  // Every day of every week empty.
  void ViderJours();
  // The record of a day of a week, to read.
  const TypeOccupationParJour& JourLu(int ASemaine, uint32_t AJour) const {
    return FVariantes[AJour][FVarianteDeSemaine[ASemaine - 1][AJour]].Jour;
  }
  // AModifier(record, number of weeks) on the day of the weeks, once for each group of weeks holding the
  // same record: a group that holds it alone changes it in place, another gets a record of its own.
  template <class F>
  void ModifierJour(const TypeDomaine& ASemaines, uint32_t AJour, F&& AModifier);
  void AjouterPlaces(EnsemblePlacesJour TypeOccupationParJour::*AEnsemble, uint32_t APremiere, uint32_t ADerniere,
                     const TypeDomaine& ASemaines);

  TypeGrilleOccupation FGrille;
  uint32_t FNumeroRessource = 0;
  TypeGenreRessource FGenreRessource = TypeGenreRessource::Professeur;
  TypeDomaine FDomaineEvaluation;
  uint32_t FNombrePlaces = 0;
  // By day, its distinct records (the first one empty, never changed), how many weeks hold each, and
  // which one each week holds.
  struct TypeVarianteJour {
    TypeOccupationParJour Jour;
    uint8_t Semaines;
  };
  std::array<std::vector<TypeVarianteJour>, NombreJoursHebdo> FVariantes;
  std::array<std::array<uint8_t, NombreJoursHebdo>, TypeDomaine::SemaineMax> FVarianteDeSemaine{};
  TypePlacesZone FPlacesZones;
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
