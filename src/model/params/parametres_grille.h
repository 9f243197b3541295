// The grid parameter block (`TParametresGrille`): the weekly timetable grid of a school base. How
// many places (the smallest time slot) make a sequence, how many sequences make a day, how long a
// sequence lasts, which weekdays are worked and which day starts the week, the half-board period with
// its four meal services, the continuous day, the break of each half-day and the free half-days; and
// the figures derived from them (places per day and per week, place duration, bit-set words...) that
// the timetable model and the engine read. It is also the one authority for the day numberings and
// their conversions, for durations in places and for walks over working days.
//
// Day numberings (each operation says which it takes):
//   system day of week   1..7, 1 = Sunday ... 7 = Saturday (core/date_heure.h)
//   weekday number        0..6 from the grid's first day of the week (`PremierJourSemaine`)
//   weekday from Monday   0..6, 0 = Monday
//   timetable day         0..JoursParSemaine-1: the rank of a working day among the working days
// A place is timetable day x places per day + position in the day; half-board bounds, service bounds
// and break places are positions in the day.
//
// Setters follow the modification protocol of every block (descripteurs_parametres.h) with the method
// identifiers and keys listed at their declaration; initialisers store without sending anything.
// Sound forms of what the bare rules leave open: an index out of range (service, half-day, day, week)
// is ignored by the setters and by a received command; without any working day (or with a first day
// of the week outside 1..7) the walks over days answer the date they were given instead of looping;
// the default half-board never goes below position 0 on a grid of fewer than two places a day; the
// afternoon's first position follows the half-board end even when a zero factor leaves the other
// derived figures as they were.
//
// Invariants: the derived figures match the stored fields after every setter and initialiser that
// changes a field they depend on (a zero sequences-per-day, places-per-sequence or working-day count
// leaves them as they were); `PlaceDemiJournee` always equals the half-board end.
//
// The blocks whose lists are sized on the grid (one entry per sequence or per place of the day, the
// labels block) subscribe to its shape, the sequences and places a day (`IAbonneFormeGrille`): a setter
// about to change the shape tells them first, while the grid still has the old one, so that they save
// themselves for a rollback over it; every recompute of the derived figures tells them after, so that
// they follow the new shape whatever changed it (setter, received command, initialiser, stored block).
// Ownership: owned by the base's list of blocks; the storage object (its persistence) is attached by
// the storage layer; the subscribers are not owned (each withdraws itself, and the grid freed first
// makes them forget it). Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/date_heure.h"
#include "core/domaine.h"
#include "core/duree.h"
#include "kernel/parametres_base.h"
#include "model/shared/genres_semaines.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/timetable/parametres_nouvelle_base.h"
#include "model/timetable/parametres_sessions.h"
#include "model/timetable/remplissage_services.h"

namespace nv {

// The break place that means "no break".
inline constexpr uint8_t PlaceInterClasseAucune = 255;

// A flag per timetable day 0..6.
using TypeTableauJours = std::array<bool, NombreJoursHebdo>;

struct TypeServiceDemiPension {
  uint32_t FDebutService = 0;
  uint32_t FFinService = 0;
  uint32_t FEffectifService = 0;
  TypeRemplissage FRemplissage{};
  bool FServiceActif = false;
  bool operator==(const TypeServiceDemiPension&) const = default;
};
using TServicesDP = std::array<TypeServiceDemiPension, NombreServicesDemiPension>;

// The half-board: positions below FDebutDemiPension are the morning, from FFinDemiPension on the
// afternoon.
struct TypeDemiPension {
  bool FActivation = false;
  bool FActivationRepartition = false;
  uint32_t FDebutDemiPension = 0;
  uint32_t FFinDemiPension = 0;
  TServicesDP FServices{};
  bool operator==(const TypeDemiPension&) const = default;
};

// Free flag per half-day (Matin, ApresMidi) and timetable day 0..6.
using TypeDemiJoursLibres = std::array<std::array<bool, NombreJoursHebdo>, 2>;

// What a block sized on the grid hears of the grid's shape (its sequences and places a day).
class IAbonneFormeGrille {
 public:
  virtual ~IAbonneFormeGrille() = default;
  // A setter is about to give the grid this shape; the grid still has its old one.
  virtual void AvantChangementFormeGrille(uint32_t ASequencesParJour, uint32_t APlacesParJour) = 0;
  // The derived figures were recomputed: the shape may be another.
  virtual void FormeGrilleRecalculee() = 0;
  // The grid is being freed.
  virtual void OublierGrille() = 0;
};

class TParametresGrille : public TParametresBase,
                          public TParametresGrilleContraintes,
                          public TParametresGrilleSessions,
                          public TParametresGrilleNouvelleBase {
  NV_CLASSE(TParametresGrille, TParametresBase)
 public:
  // Method identifiers of the changes (3 and 5 to 8 are not used).
  enum : int32_t {
    idSetPlacesParSequence = 0,
    idSetSequencesParJour = 1,
    idSetDureeSequence = 2,
    idSetPremierJourSemaine = 4,
    idSetDemiPensionServiceRemplissage = 9,
    idSetDemiPensionServiceActif = 10,
    idSetDemiPensionServicesInactifFrom = 11,
    idSetDemiPensionServiceEffectif = 12,
    idSetDemiPensionServiceDebutFin = 13,
    idSetDemiPensionDebutFin = 14,
    idSetDemiPensionActivations = 15,
    idSetJourneeContinue = 16,
    idSetJoursConcernesDemiPension = 17,
    idSetInterClasseActive = 18,
    idSetInterClassePlace = 19,
    idSetJoursLibres = 20,
    idSetAvecHeuresPleinesApresMidi = 21,
    idSetGrilleImposeeparZYV = 22,
    idSetJoursOuvres = 23
  };

  TParametresGrille() = default;
  // Makes its subscribers forget it.
  ~TParametresGrille() override;

  // Subscribes to (withdraws from) the shape of the grid; nothing for nil or a subscriber already in.
  void AbonnerForme(IAbonneFormeGrille* AAbonne);
  void DesabonnerForme(IAbonneFormeGrille* AAbonne);

  // --- initialisation (stores, never sends) ---
  // The new-base defaults, then the whole default grid.
  void Initialiser() override;
  // Weekday numbers 0 to 5 working, Monday first, 2 places of a sequence, 10 sequences, one hour.
  static void InitialiserParametresGrilleNouvelleBase(TypeParametresGrilleNouvelleBase& AParametres);
  // The whole default grid of a new base with those settings.
  void InitialiserParametresGrille(const TypeParametresGrilleNouvelleBase& AParametres) override;
  void InitialiserSequencesParJour(uint32_t AValeur);
  void InitialiserPlacesParSequence(uint32_t AValeur);
  void InitialiserDureeSequence(TypeDuree AValeur);
  void InitialiserJoursOuvres(const TypeJoursOuvres& AValeur);
  void InitialiserPremierJourSemaine(uint32_t AValeur);
  // Copies; the half-board copy also sets the afternoon's first position.
  void InitialiserDemiPension(const TypeDemiPension& AValeur);
  void InitialiserJoursConcernesDemiPension(const TypeTableauJours& AValeur);
  void InitialiserInterClasse(const TypeInterClasse& AValeur);
  void InitialiserJoursLibres(const TypeDemiJoursLibres& AValeur);
  // The default half-board period and services for the current grid.
  void InitialiserDemiPension();

  // --- setters (identifier: keys sent) ---
  void SetPlacesParSequence(uint32_t AValeur);   // 0: unnamed Cardinal
  void SetSequencesParJour(uint32_t AValeur);    // 1: unnamed Cardinal
  void SetDureeSequence(TypeDuree AValeur);      // 2: unnamed Real (days); compared with the tolerance
  void SetPremierJourSemaine(uint32_t AValeur);  // 4: unnamed Cardinal
  // 23: "JO0".."JO6" Boolean, the changed weekdays only; the derived figures are recomputed always.
  void SetJoursOuvres(const TypeJoursOuvres& AValeur);
  // 9 once per changed cell ("NS", "SE", "JO", "VA"); when local, the whole array is copied.
  void SetDemiPensionServiceRemplissage(uint32_t AService, const TypeRemplissage& AValeur);
  // 9: "NS", "SE", "JO", "VA" Cardinal (week 1..52, day 0..6).
  void SetDemiPensionServiceRemplissage(uint32_t AService, uint32_t ASemaine, uint32_t AJour, uint32_t AValeur);
  void SetDemiPensionServiceActif(uint32_t AService, bool AValeur);  // 10: "NS" Cardinal, "SA" Boolean
  // 11: "NF" Cardinal; this service and every later one become inactive.
  void SetDemiPensionServicesInactifFrom(uint32_t AService);
  void SetDemiPensionServiceEffectif(uint32_t AService, uint32_t AValeur);  // 12: "NS", "EF" Cardinal
  // 13: "NS", "DE", "FI" Cardinal (a change when either bound differs).
  void SetDemiPensionServiceDebutFin(uint32_t AService, uint32_t ADebut, uint32_t AFin);
  void SetDemiPensionDebutFin(uint32_t ADebut, uint32_t AFin);          // 14: "DB", "FN" Cardinal
  void SetDemiPensionActivations(bool AActivation, bool ARepartition);  // 15: "AC", "AR" Boolean
  // 16: unnamed Boolean; true applies the default half-board (its bounds become the places per day).
  void SetJourneeContinue(bool AValeur);
  void SetJoursConcernesDemiPension(uint32_t AJour, bool AValeur);   // 17: "JO" Cardinal, "VA" Boolean
  void SetInterClasseActive(uint32_t ADemiJournee, bool AValeur);    // 18: "IN" Cardinal (1..2), "AC" Boolean
  void SetInterClassePlace(uint32_t ADemiJournee, uint8_t AValeur);  // 19: "IN" Cardinal, "PL" Integer
  // 20: "ND" Cardinal (0 morning, 1 afternoon), "NJ" Cardinal, "VA" Boolean.
  void SetJoursLibres(uint32_t ADemiJournee, uint32_t AJour, bool AValeur);
  void SetAvecHeuresPleinesApresMidi(bool AValeur);  // 21: unnamed Boolean
  void SetGrilleImposeeparZYV(bool AValeur);         // 22: unnamed Boolean

  // Replays a received change on the setter of that identifier; other identifiers do nothing.
  void TraiterCommandeModification(int32_t AIdentifiantMethode, TDictionnaireParametres* AParametres) override;

  // Recomputes the derived figures from the stored fields, then tells the subscribers to its shape.
  void MettreAJourLesChampsCalcules();

  // --- conversions and queries (none changes the block) ---
  int32_t JourSemaineSystemeEnJourHebdo(int32_t AJourSysteme) const;
  int32_t JourHebdoEnJourSemaineSysteme(int32_t AJourHebdo) const;
  int32_t DateEnJourHebdo(TDateTime ADate) const;
  // The timetable day of a weekday number; a non-working day gets that of the last working day
  // before it (0 when none).
  int32_t JourHebdoEnJourZyV(int32_t AJourHebdo) const;
  // -1 and false for a non-working weekday.
  int32_t JourHebdoEnJourZyV(int32_t AJourHebdo, bool& ATrouve) const;
  int32_t DateEnJourZYV(TDateTime ADate) const;
  // The weekday number of the t-th working day; t itself when there are not that many.
  int32_t JourZYVEnJourHebdo(int32_t AJourZyV) const;
  int32_t JourZYVEnJourSemaineSysteme(int32_t AJourZyV) const;
  int32_t JourHebdoLundiEnJourHebdo(int32_t AJourLundi) const;
  // -1 when no day is worked.
  int32_t DernierJourOuvreDeLaSemaineHebdo() const;
  int32_t DernierJourOuvreDeLaSemaineSysteme() const;
  bool EstUnJourOuvre(TDateTime ADate) const;
  // AN times one day on, then on while the day is not worked (backwards for Moins); the date itself
  // when no day of the week can be worked.
  TDateTime DatePlusXJoursOuvres(int32_t AN, TDateTime ADate) const;
  TDateTime DateMoinsXJoursOuvres(int32_t AN, TDateTime ADate) const;
  // The first (last) day of the grid week holding the date; the date itself for a first day of the
  // week outside 1..7.
  TDateTime DateDebutSemaineDeLaDate(TDateTime ADate) const;
  TDateTime DateFinSemaineDeLaDate(TDateTime ADate) const;
  // Working days from ADebut to AFin inclusive; 0 when ADebut is after AFin.
  int32_t NombreJoursOuvres(TDateTime ADebut, TDateTime AFin) const;
  TypeDuree NombrePlacesEnDuree(double ANombrePlaces) const;
  // Whole places (sequences) in the duration; 2147483647 for a zero place (sequence) duration.
  int32_t DureeEnNombrePlaces(TypeDuree ADuree) const;
  int32_t DureeEnSequencesEntieres(TypeDuree ADuree) const;
  // Whole sequences in one day, at most 24.
  int32_t NombreSequencesMaxDansUnJour() const;
  // The week place lies in a free half-day (both halves free: the half-board positions too).
  bool LaPlaceEstDansDemiJNonTravaillee(uint32_t APlace) const;
  TypeJoursSemaine JoursSemaine_DemiPension() const override;
  void ExtractInfosBase(TypeInfoGrilleCalcul& AInfos) const;

  // --- stored fields ---
  uint32_t PlacesParSequence() const override { return FPlacesParSequence; }
  uint32_t SequencesParJour() const { return FSequencesParJour; }
  TypeDuree DureeSequence() const { return FDureeSequence; }
  uint32_t PremierJourSemaine() const { return FPremierJourSemaine; }
  const TypeJoursOuvres& JoursOuvres() const { return FJoursOuvres; }
  const TypeDemiPension& DemiPension() const { return FDemiPension; }
  bool JourneeContinue() const { return FJourneeContinue; }
  const TypeTableauJours& JoursConcernesDemiPension() const { return FJoursConcernesDemiPension; }
  const TypeInterClasse& InterClasse() const { return FInterClasse; }
  const TypeDemiJoursLibres& JoursLibres() const { return FJoursLibres; }
  bool AvecHeuresPleinesApresMidi() const { return FAvecHeuresPleinesApresMidi; }
  bool GrilleImposeeparZYV() const { return FGrilleImposeeparZYV; }
  // --- derived fields ---
  uint32_t JoursParSemaine() const { return FJoursParSemaine; }
  uint32_t PlacesParJour() const override { return FPlacesParJour; }
  uint32_t PlacesParJourMoins1() const { return FPlacesParJourMoins1; }
  TypeDuree DureePlace() const { return FDureePlace; }
  uint32_t JoursParSemaineMoins1() const { return FJoursParSemaineMoins1; }
  uint32_t PlacesParSemaine() const { return FPlacesParSemaine; }
  uint32_t PlacesParSemaineMoins1() const { return FPlacesParSemaineMoins1; }
  uint32_t BitsetsParSemaineMoins1() const { return FBitsetsParSemaineMoins1; }
  uint32_t BitsetsParSemaine() const { return FBitsetsParSemaine; }
  uint32_t DureeSequenceEnMinutes() const { return FDureeSequenceEnMinutes; }
  uint32_t DureePlaceEnMinutes() const { return FDureePlaceEnMinutes; }
  uint32_t PlacesParSemaineComplete() const { return FPlacesParSemaineComplete; }
  uint32_t PlaceDemiJournee() const { return FPlaceDemiJournee; }

 private:
  friend struct TSettersGrille;

  // Stores the fields the shape comes from and recomputes; the subscribers hear of a new shape before.
  void StockerForme(uint32_t ASequencesParJour, uint32_t APlacesParSequence, const TypeJoursOuvres& AJoursOuvres);
  void CalculerChampsDerives();

  // Some day reached from ADate within a week is worked.
  bool UnJourOuvreAtteignable(TDateTime ADate) const;
  // AN working days from ADate, one day of APas at a time.
  TDateTime AvancerJoursOuvres(int32_t AN, TDateTime ADate, double APas) const;

  uint32_t FPlacesParSequence = 0;
  uint32_t FSequencesParJour = 0;
  TypeDuree FDureeSequence;
  uint32_t FPremierJourSemaine = 0;
  TypeJoursOuvres FJoursOuvres{};
  TypeDemiPension FDemiPension;
  bool FJourneeContinue = false;
  TypeTableauJours FJoursConcernesDemiPension{};
  TypeInterClasse FInterClasse;
  TypeDemiJoursLibres FJoursLibres{};
  bool FAvecHeuresPleinesApresMidi = false;
  bool FGrilleImposeeparZYV = false;

  uint32_t FJoursParSemaine = 0;
  uint32_t FPlacesParJour = 0;
  uint32_t FPlacesParJourMoins1 = 0;
  TypeDuree FDureePlace;
  uint32_t FJoursParSemaineMoins1 = 0;
  uint32_t FPlacesParSemaine = 0;
  uint32_t FPlacesParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaineMoins1 = 0;
  uint32_t FBitsetsParSemaine = 0;
  uint32_t FDureeSequenceEnMinutes = 0;
  uint32_t FDureePlaceEnMinutes = 0;
  uint32_t FPlacesParSemaineComplete = 0;
  uint32_t FPlaceDemiJournee = 0;

  std::vector<IAbonneFormeGrille*> FAbonnesForme;  // not owned
};

}  // namespace nv
