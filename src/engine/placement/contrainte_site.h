// The site rule of a course evaluation (`TContrainteSite`): a school spread over several sites keeps the
// course evaluated away from the places where a teacher, a class or a class part would change site
// without time to travel, outside the pauses allowed for changes, or more often in a day than allowed.
// An indirect course constraint of stage 3 (built with the three site diagnostics, its violations under
// `DiagSitesIncompatiblesHeureTransition`), applied to teachers, classes and class parts only (never to
// groups or rooms), and only while the base's site parameters allow changes (`ToutMoment`, `SurPauses`).
//
// Sites of a course for the resource evaluated (a set, ascending, without 0): nothing on weeks where the
// resource has no part in it; otherwise the course's own site and, for each room of the course on those
// weeks, the room's site and that of the room group holding it directly (for a room evaluated, that room
// and its group). A set is coded 0 when empty, by its site when single, -1 when it holds several. Two
// codes make a change of site when both are non-zero and they differ or one is -1; two sets differ the
// same way (two sets of several sites differ even when equal).
//
// Protocol of one resource: `Applicable` gathers every site of the course evaluated over the weeks (a
// heterogeneous father: the union of its children's) and refuses when there is none; `Initialiser` sets,
// week by week, the sites the course starts and ends on (a father: its first and last child holding a
// site, walked through the course mask, and the changes between its children); `Appliquer`, for each
// placed cousin, records what it puts at its place and, when its sites differ from the course's start or
// end, forbids on its day the starts that would need a change outside the pauses' window
// (`DiagSitesIncompatiblesHeureTransition`, only with `SurPauses`; a pause past the day's end closes the
// window at the day's end) or too close for the travel time (`DiagSitesIncompatiblesDureeTrajet`; no
// travel record between two different sites: the rest of the day on that side); `Finaliser` counts each
// day's changes per week and forbids the gaps where the course would pass the day's maximum
// (`DiagSitesIncompatiblesNbTransitions`; the teachers' maximum for a teacher, the pupils' otherwise). A
// cousin other than a simple course keeps the sites of its first week for all its weeks. The forbids are
// per week (weeks alike forbidden together), for the course's duration and mask, for the resource, blue
// range managed, under a violation spanning the day, whose master and slave are the course evaluated and
// the cousin (the one before the change first).
//
// Which relations give a course's sites: a cousin's, on the weeks of the relation that made it a cousin
// (a part's cousin may hold the whole class); the course evaluated's (and its children's), on the weeks of
// its relations with a resource related to the one evaluated, as its mask counts them (a child holding
// the whole class counts for the part evaluated). `SetSiteImpose` makes the course stand on one site
// alone (the question of which sites a placed course could move to); 0 gives it back its own.
//
// Ownership: the object belongs to its course set; its work storage (site sets by week, the occupation
// per week and place, the cousin's sites, the travel times read) is emptied at each `Initialiser` and
// kept, so that a warm evaluation allocates nothing once it has grown to the grid. Threads: the main
// thread; one evaluation at a time, like its set.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/contraintes_cours.h"
#include "model/timetable/diagnostic.h"

namespace nv {

class TBaseXiZYV;
class TValeursPlaces;

// A set of sites, ascending, each once, never 0.
using TypeEnsembleSites = std::vector<uint32_t>;

// 0 for no site, the site for one, -1 for several.
int32_t CodeSites(const TypeEnsembleSites& ASites);
bool ChangementDeSite(int32_t ACode1, int32_t ACode2);
bool SitesDifferents(const TypeEnsembleSites& ASites1, const TypeEnsembleSites& ASites2);

// The sites of the course evaluated in one week.
struct TypeSitesSemaineCAE {
  TypeEnsembleSites SitesDebut;  // of its first part holding a site (the course itself unless a father)
  TypeEnsembleSites SitesFin;    // of its last such part
  uint32_t NbChangementsInternes = 0;
};

// What the cousin starting at a place puts there in one week (all zero: none).
struct TypeOccupationSite {
  int32_t CodeSite = 0;
  uint16_t Duree = 0;
  bool DifferentDuDebut = false;  // its sites differ from the week's SitesDebut
  bool DifferentDeLaFin = false;  // from its SitesFin
};

class TContrainteSite : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteSite, TContrainteIndirecteCours)
 public:
  TContrainteSite(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                  TContrainte* AContrainteMere);

  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // With the cousin course and its relation current, on the weeks of that relation.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // The sites of the current course for the resource evaluated, on the weeks.
  void SitesDuCoursCourant(const TypeDomaine& ADomaine, TypeEnsembleSites& ASites);

  // The course evaluated seen on that site alone, whatever its own (0: its own sites).
  void SetSiteImpose(uint32_t ASite) { FSiteImpose = ASite; }
  uint32_t SiteImpose() const { return FSiteImpose; }

  const TypeEnsembleSites& TousSitesCAE() const { return FTousSitesCAE; }
  // Of week 1 to 52 (week 1's for another number).
  const TypeSitesSemaineCAE& SitesDuCAE(int ASemaine) const;
  // What the cousins applied since the last Initialiser put at the place in the week (none outside the
  // grid or the weeks); the storage, kept from one Initialiser to the next for a grid of the same size.
  TypeOccupationSite OccupationSite(int ASemaine, uint32_t APlace) const;
  const TypeOccupationSite* StockageOccupation() const { return FOccupationSites.data(); }

 private:
  // A site and the weeks the course stands on it.
  struct TypeSiteSurSemaines {
    uint32_t Site;
    TypeDomaine Semaines;
  };
  // A run of a cousin's weeks treated alike: the same sites for it, the same sites of the course.
  struct TypeGroupeSemaines {
    uint64_t Cle;
    int SemaineCAE;
    TypeDomaine Semaines;
  };
  // The sites already read of a child of the course evaluated (FSitesFils[Debut, Fin)).
  struct TypeSitesFils {
    uint32_t Cours;
    uint32_t Debut, Fin;
  };
  struct TypeTrajet {
    uint32_t SiteA, SiteB;
    int32_t Places;
  };

  // The weeks of ADomaine on which the course holds a resource related to the one evaluated.
  TypeDomaine Participation(uint32_t ACours, const TypeDomaine& ADomaine) const;
  // Appends to AReleve, from ADebut on, the course's sites with their weeks within AParticipation.
  void ReleverSites(uint32_t ACours, const TypeDomaine& AParticipation, std::vector<TypeSiteSurSemaines>& AReleve,
                    size_t ADebut) const;
  static void AjouterSite(std::vector<TypeSiteSurSemaines>& AReleve, size_t ADebut, uint32_t ASite,
                          const TypeDomaine& ASemaines);
  // The sites of the survey's entries [ADebut, AFin) that meet the weeks, ascending.
  static void SitesSurSemaines(const std::vector<TypeSiteSurSemaines>& AReleve, size_t ADebut, size_t AFin,
                               const TypeDomaine& ASemaines, TypeEnsembleSites& ASites);
  // The sites of a child of the course evaluated in one week (read once per Initialiser).
  void SitesDuFils(uint32_t AFils, const TypeDomaine& ADomaine, int ASemaine, TypeEnsembleSites& ASites);
  void CalculerSitesDuCAE(const TypeDomaine& ADomaine);
  // Travel in places from a site to another: -1 when no record (unlimited).
  int32_t Trajet(uint32_t ASiteA, uint32_t ASiteB);
  // The longest travel from a site of the first set to a different one of the second; -1 when a pair of
  // different sites has no record.
  int32_t TrajetMax(const TypeEnsembleSites& ADepart, const TypeEnsembleSites& AArrivee);
  // [ADebut, AFin] of the week forbidden to the course evaluated (nothing when empty).
  void InterdirePlage(TValeursPlaces& AValeursPlaces, const TypeDomaine& ASemaines, int64_t ADebut, int64_t AFin,
                      TypeDiagnostic ACause, uint32_t AMaitre, uint32_t AEsclave);
  TypeOccupationSite& Occupation(int ASemaine, uint32_t APlace) {
    return FOccupationSites[static_cast<size_t>(ASemaine - 1) * FPlacesParSemaine + APlace];
  }

  uint32_t FSiteImpose = 0;
  TypeEnsembleSites FTousSitesCAE;
  std::array<TypeSitesSemaineCAE, TypeDomaine::SemaineMax> FSitesDuCAE;
  // Per week, the first week of the domain whose start and end sites are the same (0 outside the domain).
  std::array<int, TypeDomaine::SemaineMax> FSemaineCAE{};
  // Week-major: FPlacesParSemaine entries per week, weeks 1 to 52.
  std::vector<TypeOccupationSite> FOccupationSites;
  uint32_t FPlacesParSemaine = 0;
  // Per day, the weeks on which a cousin starts that day.
  std::array<TypeDomaine, 7> FSemainesCousinsParJour{};
  // Work storage, emptied and kept.
  std::vector<TypeSiteSurSemaines> FReleve;
  std::vector<TypeSiteSurSemaines> FSitesFils;
  std::vector<TypeSitesFils> FFilsLus;
  std::vector<TypeGroupeSemaines> FGroupes;
  std::vector<TypeTrajet> FTrajets;
  std::vector<uint8_t> FCouts;
  TypeEnsembleSites FSitesCousin, FSitesTravail;
};

}  // namespace nv
