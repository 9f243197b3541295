// The half-board constraints of a course evaluation and the half-day routines the later constraints
// share. Lunch is served in up to four successive meal services inside the grid's half-board window
// (model/params/parametres_grille.h); a pupil or a teacher can eat only in a service whose places are
// all free in their timetable that day.
//
// Stage 0, direct, forbidding nothing (they prepare the evaluation context for the later stages):
// - `TContrainteInitialisationInfosDJ`: every evaluated day and week of the context's `InfosDJ` gets the
//   default half-day limits, the morning running to the end of the half-board window and the afternoon
//   starting at its beginning (the whole window belongs to both half-days, no per-start entries).
// - `TContrainteInitialisationInfosDP` (half-board on): per evaluated meal day and week, the context's
//   `InfosDP` gets the services not yet full and the least filled ones (priority). The fill counts (a
//   class counts 1 in a service on a day when that service is the only one left free in its
//   timetable) are the grid block's, or the substitute service's for the substitutes' set (none
//   without that service), and are only read when the services are distributed (the block's flag or
//   the calculator's); the course's own
//   classes are taken out of them first (the course is about to move), then the N classes the course
//   brings are added to each service and compared with its capacity (percentages rounded to the nearest,
//   halves away from 0). With N = 0 every active service is non-full.
// Stage 3, indirect:
// - `TContrainteDeDemiPension` (a teacher of one occurrence, a class or a class part, half-board on, the
//   course not covering every service wherever it stands): on a meal day, a start place whose course
//   would take away the last service the resource could still attend is forbidden with
//   `DiagDemiPensionPasDeService`, and the last service not yet full with `DiagDemiPensionMaximaDepasses`
//   (a resource left with no free service at all has the whole window forbidden for that cause), the
//   services the placed cousins take counted out as well; on a day outside the resource's own meal days
//   nothing is forbidden (`CauseDemiPension`), the free services and half-day limits being computed all
//   the same. Its `Finaliser` rewrites `InfosDJ` (the half-day limits of each day from the services left
//   free, and per start slot the limits once the course stands there and the course's places in each
//   zone, read by the half-day cumulative constraints: computed once for the days and weeks of the same
//   free services and offsets, into a list of the context they all show) and gives a class or a class part +10 at the
//   start places of a meal day that keep every priority service free (a day without meal service has none to keep). Its
//   violations are recorded per day.
//
// Meal terms: places of the day; the window is [`FDebutDemiPension`, `FFinDemiPension`), service i covers
// [`FDebutService`, `FFinService`). A service counts as active when it is switched on and holds at least
// one place (a service of no place is never free and never taken); ranges of places the constraints write
// are cut at the end of the day, so bounds set past it never reach another day. The joker zone of a day
// is [`FinMatin`, `DebutSoir`): places that may count for the morning or for the afternoon.
//
// Ownership: the constraints belong to their set (contraintes.h); their working storage (the fill copy,
// a class's occupied weeks by place, or for the substitutes' set its annual timetable and its day, the
// classes seen) is theirs and kept from one evaluation to the next, so that a warm evaluation allocates
// nothing for it (the annual timetable is made again only for a grid of another size). The normal set
// reads a class's courses straight from its relations and its parts' (what its annual timetable would
// hold: normal teaching, no father, no duration 0, none running past the week, on the weeks of the
// course and of the relation), and keeps what it found of a class from one evaluation to the next: for
// each day and service, the weeks of the year on which that service alone is free in the class's
// timetable, valid while the course, relation, class and class-part tables hold the stamps they had
// (cle_tables.h) and the grid keeps its window, services and size; the substitutes' set builds the
// annual timetable, which also drops the cancelled weeks and counts the other statuses. The meal-service constraint
// keeps the last few per-start entries it computed with what they were computed from (the grid's window and services,
// the limits and free services of the day, the course's duration, offsets and wholeness), which the evaluations that
// follow take for their days and weeks alike instead of computing them again. The meal-service constraint
// works the weeks that are alike (the same offsets of the course, the same free services) together, and each week on
// its own under relaxed values that weigh its violations. The routines below are stateless. Failure: the constraints
// raise nothing of their own; an exception of the substitute service reaches the evaluation, which lets it through.
// Threads: the main thread; one evaluation at a time per set.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/bits.h"
#include "core/domaine.h"
#include "core/objet.h"
#include "engine/placement/cle_tables.h"
#include "engine/placement/contraintes_cours.h"
#include "engine/placement/occupation_ressource.h"
#include "engine/placement/types_moteur.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/remplissage_services.h"

namespace nv {

class TBaseXiZYV;
class TContexteContraintesCours;
class TMasqueCours;
class TValeursIntermediaires;
class TValeursPlaces;
class TZyVAnnuelRessource;
struct TypeRessourceParcourue;

// --- half-day routines -------------------------------------------------------------------------------

// The offsets a course uses on one week, seen from its start: the first and the last (none when the
// last is below the first) and the set of them.
struct TypeMasqueSemaine {
  int32_t Premiere = 1;
  int32_t Derniere = 0;
  EnsemblePlacesJour Places;
  bool operator==(const TypeMasqueSemaine&) const = default;
};

// The active services of the half-board (switched on, at least one place), a bit each.
BitSet ServicesDemiPensionActifs(const TypeDemiPension& ADemiPension);

// Over the services of AServices that the block [ADebutBloc, ADebutBloc + ALongueur) leaves whole
// (every one for ALongueur 0): `FinMatin` is the smallest start and `DebutSoir` the greatest end. They
// start from `FFinDemiPension` and `FDebutDemiPension`, so that no such service gives the window
// reversed (`DebutSoir` < `FinMatin` when the window is not empty).
TypeLimitesDemiJournees FenetreServicesCompatibles(const TypeDemiPension& ADemiPension, BitSet AServices,
                                                   uint32_t ADebutBloc, uint32_t ALongueur);

// The places of a course in each zone of the day for the limits given: the block of relative places
// APremiere .. ADerniere shifted by ADecalage. With AEntier the block is taken whole; otherwise the holes
// of AMasque (the offsets the course uses) split it into runs whose counts add up, the three counters
// ending in PlusTrous alone spanning the holes. Nothing for ADerniere < APremiere.
TypeDJEmpietees CalculerDJEmpietees(const TypeDemiPension& ADemiPension, uint32_t ADecalage, uint32_t APremiere,
                                    bool AEntier, const TypeLimitesDemiJournees& ALimites,
                                    const EnsemblePlacesJour& AMasque, uint32_t ADerniere);

// The per-start entries of `InfosDJ` of the day and week from its `DJAvant` and the free services of
// `InfosDP`, for the evaluated course's mask and duration: with a joker zone, `DJApres` (the limits
// from the services the course leaves whole when it meets the zone); always `DJEmpietees`, both computed
// into a new list of the context that the record shows. Nothing (both empty) when the context has no
// mask, the course uses no offset that week, or it does not fit in a day. AEntier: the course is not a
// heterogeneous father.
void CalculerInfosDJJourSemaine(TContexteContraintesCours& AContexte, const TypeDemiPension& ADemiPension,
                                uint32_t APlacesParJour, uint32_t AJour, int32_t ASemaine, bool AEntier);

// --- stage 0 -----------------------------------------------------------------------------------------

class TContrainteInitialisationInfosDJ : public TContrainteCours {
  NV_CLASSE(TContrainteInitialisationInfosDJ, TContrainteCours)
 public:
  TContrainteInitialisationInfosDJ(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation = TypeDiagnostic::DiagAucun,
                                   TContrainte* AContrainteMere = nullptr);

  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
};

class TContrainteInitialisationInfosDP : public TContrainteCours {
  NV_CLASSE(TContrainteInitialisationInfosDP, TContrainteCours)
 public:
  // APourSubstituts: the constraint of the substitutes' set (the fill asked of the substitute service).
  TContrainteInitialisationInfosDP(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation = TypeDiagnostic::DiagAucun,
                                   TContrainte* AContrainteMere = nullptr, bool APourSubstituts = false);
  ~TContrainteInitialisationInfosDP() override;

  // Also the half-board on.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  bool PourSubstituts() const { return FPourSubstituts; }
  // The fill of the last application, the course's classes taken out ([service][week - 1][day]).
  const TypeTableauRemplissage& RemplissageDP() const { return FRemplissageDP; }
  // The classes of the course taken out at the last application.
  uint32_t NombreClassesDuCours() const { return FParamParcours.NbClassesDuCours; }

  // One class-day (ACasesJour: the cells of the day's places, from an annual timetable) counted into
  // (AAjouter) or out of the working fill, in the cell of its only free active service; a class with
  // no free service or several changes nothing, and a cell already at 0 is not lowered. A week outside
  // 1..52 or a day outside 0..6 changes nothing.
  void AjusterRemplissageServiceUnique(const uint32_t* ACasesJour, uint32_t ASemaine, uint32_t AJour, bool AAjouter);

 private:
  struct TypeParamParcours {
    std::vector<uint32_t> ClassesDejaTraitees;  // ascending, kept from one application to the next
    uint32_t NumeroPartitionMere = 0;
    uint32_t NbClassesDuCours = 0;
    TypeDomaine Domaine;
  };
  // The walk's visit: a class (a class part's class) of the course taken out of the fill once.
  bool RetirerClasseDuRemplissage(TypeRessourceParcourue& ARessource);
  // The normal set's way of it: the class's days read straight from its relations and its parts'.
  void RetirerJoursDeClasse(uint32_t AClasse, const TypeDomaine& ASemaines);

  // The normal set's record of a class: per day and service, the weeks of the year on which the service
  // alone is free in the class's timetable (bit w: week w).
  struct TypeServicesSeulsClasse {
    uint64_t Generation = 0;  // that of the kept records when computed (0: never)
    std::array<std::array<uint64_t, NombreServicesDemiPension>, NombreJoursHebdo> Semaines{};
  };
  // What the kept records were computed from, besides the tables: the grid's size, window and services.
  struct TypeGrilleServicesSeuls {
    uint32_t PlacesParSemaine = 0, PlacesParJour = 0, JoursParSemaine = 0;
    uint32_t DebutDemiPension = 0, FinDemiPension = 0;
    std::array<uint32_t, NombreServicesDemiPension> DebutService{}, FinService{};
    std::array<bool, NombreServicesDemiPension> ServiceActif{};
    bool operator==(const TypeGrilleServicesSeuls&) const = default;
  };
  // The services not full and the priority ones of a day and week, and those of every day and week.
  struct TypeJugementServices {
    BitSet NonPleins;
    BitSet Prioritaires;
  };
  using TypeJugementsServices = std::array<TypeJugementServices, NombreJoursSemainesInfos>;
  // The judgements of the grid's own fills for the half-board given and N, the first AJours days (made
  // with AJuger(fills) when not kept).
  template <class F>
  const TypeJugementsServices& JugementsDeLaGrille(const TypeDemiPension& ADemiPension, uint32_t AN, uint32_t AJours,
                                                   F&& AJuger);
  // The judge of the services of a day and week from its fills (defined with Appliquer).
  class TJugeServices;
  // The working fill for an application: the course's classes taken out when the distribution is on
  // (then true), zero otherwise; the walk's record and the touched weeks reset.
  bool PreparerRemplissage(TBaseXiZYV& ABase, const TContexteContraintesCours& AContexte, const TypeDomaine& ADomaine);
  // The classes the course brings to a service, the class to replace by a new one counted.
  uint32_t ClassesApporteesParLeCours(const TContexteContraintesCours& AContexte) const;
  // The kept records forgotten unless the tables and the grid are those they were computed from.
  void ValiderServicesSeuls();
  // The record of the class (computed when not kept), null for a class that is not in its table.
  const TypeServicesSeulsClasse* ServicesSeulsDeClasse(uint32_t AClasse);

  bool FPourSubstituts;
  TypeTableauRemplissage FRemplissageDP{};
  TypeParamParcours FParamParcours;
  UniqueObjet<TZyVAnnuelRessource> FZYVTemp;  // the substitutes' set's
  std::vector<uint32_t> FZyVJournee;
  // The normal set's: per place of the week, the weeks a class's courses hold it; the records of the
  // classes by number, their generation, and the key they stand on.
  std::vector<uint64_t> FSemainesOccupees;
  std::vector<TypeServicesSeulsClasse> FServicesSeuls;
  uint64_t FGenerationServicesSeuls = 1;
  TCleTables<4> FCleServicesSeuls;
  TypeGrilleServicesSeuls FGrilleServicesSeuls;
  // The normal set's: by day, the weeks whose fills the course's classes changed in the last application;
  // the judgements of the grid's own fills kept for a few N, and the half-board they were made for.
  std::array<uint64_t, NombreJoursHebdo> FSemainesTouchees{};
  struct TypeJugementsDeN {
    bool Valide = false;
    uint32_t N = 0;
    uint32_t Jours = 0;
    TypeJugementsServices Jugements{};
  };
  std::array<TypeJugementsDeN, 4> FJugementsDeLaGrille{};
  size_t FProchainJugement = 0;
  TypeDemiPension FDemiPensionJugee;
  uint32_t FPlacesParJour = 0;
  uint32_t FJoursParSemaine = 0;
};

// --- stage 3 -----------------------------------------------------------------------------------------

class TContrainteDeDemiPension : public TContrainteIndirecteCours {
  NV_CLASSE(TContrainteDeDemiPension, TContrainteIndirecteCours)
 public:
  TContrainteDeDemiPension(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                           TypeDiagnostic ADiagnosticPourViolation = TypeDiagnostic::DiagDemiPensionPasDeService,
                           TContrainte* AContrainteMere = nullptr);

  // Also: half-board on, not a room, a teacher of one occurrence, the course not covering every service
  // wherever it stands. Sets the resource's meal days.
  bool Applicable(const TypeDomaine& ADomaine) override;
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // One cousin: the services it takes on its day counted out. The walk reads the cousins by number
  // (AppliquerCousin); Appliquer takes the course table's current article.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  bool CousinsParNumero() const override { return true; }
  void AppliquerCousin(TValeursPlaces& AValeursPlaces, uint32_t ANumeroCousin, const TypeCours& ACousin,
                       const TypeDomaine& ASemaines) override;
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

  // Whether the evaluated course overlaps every active service wherever it is placed in the day (for a
  // heterogeneous father: on some week of the domain, by its longest run of places that week).
  bool CoursCouvreToujoursDemiPension(const TypeDomaine& ADomaine) const;
  // DiagAucun when the diagnostic is switched off or the day is not one of the resource's meal days.
  TypeDiagnostic CauseDemiPension(TypeDiagnostic ADiagnostic, uint32_t AJour) const;
  const TypeJoursSemaine& JoursConcernesRessource() const { return FJoursConcernesRessource; }

 private:
  // The figures of one evaluation, read by Initialiser and kept until Finaliser.
  struct TypeBornes {
    uint32_t PlacesParJour = 0;
    uint32_t Jours = 0;  // the days of the grid, at most 7
    uint32_t Duree = 0;  // the evaluated course's
    uint32_t Debut = 0;  // the window, cut at the end of the day
    uint32_t Fin = 0;
    uint32_t DebutService[NombreServicesDemiPension] = {};
    uint32_t FinService[NombreServicesDemiPension] = {};
    BitSet Actifs;
    bool JourRepas[7] = {};  // the grid's meal days
    // Per day, the causes given (CauseDemiPension).
    TypeDiagnostic CausePasDeService[7] = {};
    TypeDiagnostic CauseMaxima[7] = {};
    // The starts the priority bonus looks at on a meal day: PremierBonus to FinBonus - 1.
    uint32_t PremierBonus = 0;
    uint32_t FinBonus = 0;
    // Relaxed values weighing this constraint's violations: each week is forbidden on its own.
    bool ParSemaine = false;
    bool AvecFenetre() const { return Debut < Fin; }
  };
  bool PreparerBornes(const TValeursPlaces& AValeursPlaces);
  // The domain's weeks sorted into kinds (FGenresSemaines, FMasquesGenres) and, per kind and start, the
  // active services the course covers (FCouvertures); the number of kinds.
  uint32_t ClasserSemaines(const TMasqueCours* AMasque, const TypeDomaine& ADomaine);
  // The weeks of a meal day treated alike by Initialiser: one kind, the same free services, their weeks.
  struct TypeGroupeServices {
    uint32_t Genre;
    BitSet Libres;
    uint64_t Semaines;
  };
  using TypeGroupesServices = std::array<TypeGroupeServices, TypeDomaine::SemaineMax>;
  // The meal day of Initialiser: the two counters, its first place, its first start reaching the window
  // and the window's last place, its two causes.
  struct TypeJourServices {
    TValeursIntermediaires* TousServices;
    TValeursIntermediaires* ServicesLibres;
    uint32_t Debut, PremierDepart, FinFenetre;
    TypeDiagnostic CausePasDeService, CauseMaxima;
  };
  // The free services of each week of a meal day set in its records AInfos (element w - 1: week w) and
  // the weeks grouped (none without a window); the number of groups.
  uint32_t GrouperSemainesRepas(TypeInfoDP* AInfos, bool AProfesseur, uint32_t AGenres, const TypeDomaine& ADomaine,
                                TypeGroupesServices& AGroupes);
  // The plain counters' rows of the day's starts APremier .. ADernier - 1 written once for the year.
  void EcrireLignesServices(const TypeJourServices& AJour, const TypeGroupesServices& AGroupes, uint32_t ANombreGroupes,
                            uint32_t APremier, uint32_t ADernier);
  // One group's weeks of the day: a start reaching the window forbidden where it keeps no service, or
  // (counters not written directly) the counters raised by the services and lowered by those covered.
  void CompterServicesGroupe(TValeursPlaces& AValeursPlaces, const TypeJourServices& AJour,
                             const TypeGroupeServices& AGroupe, bool ADirectes);

  TypeJoursSemaine FJoursConcernesRessource;
  TypeBornes FBornes;
  // Per kind of week (the weeks of equal offsets, numbered as first met), the evaluated course's offsets
  // (read by Initialiser, kept until Finaliser), and per kind and start slot the active services its
  // course covers (kept storage).
  std::array<TypeMasqueSemaine, TypeDomaine::SemaineMax + 1> FMasquesGenres{};
  std::array<uint8_t, TypeDomaine::SemaineMax + 1> FGenresSemaines{};  // each week's kind
  std::vector<BitSet> FCouvertures;
  // The per-start entries of a day and week and what they are computed from: the grid's window and
  // services, the limits before the course and the free services, the grid's day, the course's duration,
  // its offsets that week, whether it is taken whole (compared in that order from the last: what tells
  // the days and weeks of one grid apart comes first).
  struct TypeCleEntreesDJ {
    uint32_t Libres = 0, Duree = 0;
    TypeLimitesDemiJournees Avant;
    bool Entier = false;
    TypeMasqueSemaine Masque;
    uint32_t PlacesParJour = 0;
    uint32_t DebutDemiPension = 0, FinDemiPension = 0;
    std::array<uint32_t, NombreServicesDemiPension> DebutService{}, FinService{};
    bool operator==(const TypeCleEntreesDJ&) const = default;
  };
  struct TypeEntreesGardees {
    TypeCleEntreesDJ Cle;
    TypeEntreesDJ Entrees;
  };
  // The entries of the key, computed when not kept. The last few computed are kept from one evaluation to
  // the next (the oldest replaced), for the days and weeks alike of the evaluations that follow: the
  // resources of one course, the courses of one duration.
  const TypeEntreesDJ& EntreesDJ(const TypeCleEntreesDJ& ACle, const TypeDemiPension& ADemiPension);
  // Finaliser's half-day records of the evaluated days and weeks: the limits the free services leave and
  // the per-start entries of each week's kind; the blue range of the window under diagnostics.
  void EcrireInfosDJ(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine, TContexteContraintesCours& AContexte,
                     const TypeDemiPension& ADemiPension);
  // Finaliser's bonus of the starts of the meal days that keep every priority service free.
  void AjouterBonusPrioritaires(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine,
                                const TContexteContraintesCours& AContexte);
  static constexpr size_t NombreEntreesGardees = 8;
  std::vector<TypeEntreesGardees> FEntreesGardees;
  size_t FProchainesEntreesRemplacees = 0;
};

}  // namespace nv
