// `TEvaluationRessource`: how good each possible place of each week is for the day of one resource of
// the course being evaluated. It extends the resource's occupation picture and evaluates a day twice,
// without the course and with the course at the candidate place; both days become the values of the
// optimisation criteria (`TypeOptions`), and the weighted difference is added to the place's value. The
// result steers the placement towards places that keep the resource's day grouped, without gaps and
// within its wishes.
//
// A day's statistics (`EvaluerJournee`, journee_ressource.h): the free runs of the morning and of the
// evening and the gaps between courses, each free block adding its square to the grouping and counting
// when it is odd or shorter than a sequence; the wished places occupied; the places of the twin week
// free here; a day without course is a free day. With grouping around the meal, a run covering the meal
// window counts only the window's excess over the first meal service.
//
// Caches: the day without the course is computed once per (day, week, resource, course) and reused for
// every place of the day; `Initialiser` forgets it. `Appliquer` goes further: the value of a place depends
// only on the day's record of the week (the picture shares one record among the weeks holding the same),
// the twin week's record and the course's offsets that week, so the weeks alike are evaluated once for
// each place and given the value together. The day without the course is cut into its free regions once
// for them, and the day with the course at each place is worked out from the regions the course falls in
// (`TJourneeDecoupee`) instead of being walked again; `ValeurPlaceRessource` walks it in full. It reads
// the resource's weights once, follows the regions only when a weight of the grouping, the gaps or the
// odd blocks counts, and computes nothing when no weight counts at all (every value the bounded 0). The
// resource's occupation rate is read only when a half-hour gap makes it count. What the evaluation reads
// of the grid and calculator parameters is read when it is made or taken up again for a new course
// evaluation (`Reprendre`); whether odd courses are left out of the criteria is read the first time a
// value needs it after that, from the share of odd courses that the course table keeps
// (`PoidsCoursImpairParDefaut`). The bounds of a value and the meal window of each day belong to the
// course evaluation under way, which sets them (`ParametresEvaluation`), the defaults being the full
// Integer range and the grid's window.
//
// The cousins' occupation kept: a course evaluation feeds the picture the occupation of each cousin of the
// resource; what that made of the picture is kept for the resource, the cousins (their relations, in
// order), the weeks and the way their places were read, and given back to a later evaluation of the
// resource that meets the same cousins on the same weeks (`ReprendreOccupationCousins`), instead of being
// fed again, while the course and relation tables hold the change stamps they had (cle_tables.h). What
// an evaluation adds after the cousins (wishes, unavailabilities) is added to the picture given back.
// With linear criteria, the values of a kept picture's starts are kept with it too, for the additions
// after the cousins, the day, its record and its twin's, the course's offsets and duration, the
// coefficients, the bounds and the day's parameters they were worked out for (a value that read the
// resource's occupation rate is not kept): a later evaluation meeting them all takes them instead of
// cutting the day and working its starts out again. The kept pictures and values go with the
// evaluation, made again for another grid, number of places or weeks.
//
// Values: Integers where 2147483647 is plus infinity; every product and sum saturates.
// Ownership: a plain object owned by the course evaluation (kept from one evaluation to the next), on a
// base it does not own. Threads: the main thread; an evaluation is not re-entrant.
#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <deque>
#include <span>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/cle_tables.h"
#include "engine/placement/journee_ressource.h"
#include "engine/placement/occupation_ressource.h"
#include "model/params/types_parametres.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;
class TContexteContraintesCours;
class TDomainesEvaluation;
class TMasqueCours;
class TValeursPlaces;

// The start and end of the meal window of a day.
struct TypeDebutFinDemiPension {
  uint32_t Debut = 0;
  uint32_t Fin = 0;
};

// What the evaluation reads of the grid and calculator parameters, and what the course evaluation sets.
struct TypeParametresEvaluationRessource {
  uint32_t PlacesParJour = 0;
  uint32_t PlacesParSequence = 0;
  uint32_t JoursParSemaine = 0;
  uint32_t DebutDemiPension = 0;
  uint32_t FinDemiPension = 0;
  bool AvecHeuresPleinesApresMidi = false;
  // Minutes of half a day: the sequence's minutes times the sequences of a day, halved.
  int32_t MinutesDemiJournee = 0;
  // The first meal service's length when half-board is active, else 0.
  uint32_t LongueurPremierService = 0;
  bool RegrouperAutourDemiPension = false;
  TypeOptions Poids{};
  // Set by the course evaluation before it evaluates a course.
  int32_t BorneMin = -2147483647;
  int32_t BorneMax = 2147483647;
  std::array<TypeDebutFinDemiPension, NombreJoursHebdo> DebutsFinsDemiPensionParJour{};

  // From the base's grid and calculator blocks (all zero without them); every day the grid's window.
  static TypeParametresEvaluationRessource DeBase(TBaseXiZYV& ABase);
};

class TEvaluationRessource : public TOccupationRessource {
 public:
  // The occupation of the resource on the weeks, as the occupation picture makes it from the base;
  // odd courses are left out of the criteria when the base has a tenth or more of them.
  TEvaluationRessource(TBaseXiZYV& ABase, uint32_t ANombrePlaces, const TypeDomaine& ADomaineEvaluation,
                       TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
  // An empty picture on the grid given, for a course evaluation that initialises it for each resource.
  TEvaluationRessource(TBaseXiZYV& ABase, const TypeGrilleOccupation& AGrille, uint32_t ANombrePlaces,
                       const TypeDomaine& ADomaineEvaluation);

  // A new course evaluation: the parameters read again from the base (the bounds and meal windows back
  // to their defaults), the odd courses' share to be read again, the cached day forgotten.
  void Reprendre();

  // A new picture for a resource; the cached day forgotten.
  void Initialiser(TypeGenreRessource AGenre, uint32_t ANumero);

  // Right after Initialiser, before the cousins' occupations: true when the occupation kept for the
  // resource (genre, number) stands for the cousins of relations ARelations (in this order) on the weeks
  // ADomaine, read as AFilsDePereNonPlace says (a child of an unplaced father: cousins at their own
  // places on their potential weeks), from tables that did not change since; the picture then holds it,
  // and no occupation of a cousin is to be added. False: the caller adds them, then keeps what they made
  // with GarderOccupationCousins.
  bool ReprendreOccupationCousins(TypeGenreRessource AGenre, uint32_t ANumero, std::span<const uint32_t> ARelations,
                                  const TypeDomaine& ADomaine, bool AFilsDePereNonPlace);
  void GarderOccupationCousins();
  // The picture's additions, noted once the cousins' occupation is kept or given back (the values kept
  // stand for the additions made after it).
  void AjouterVoeu(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines);
  void AjouterIndisponibilite(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines);
  void AjouterIndisponibiliteSouple(uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines);
  void AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, const TypeDomaine& ASemaines);

  // Adds the resource's value to every possible place of the weeks (the single place only with
  // oeAvecPlaceUnique on the weeks of the single day), as a cost without diagnostic for the resource: at
  // each place and week, what ValeurPlaceRessource gives with the week's twin.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TContexteContraintesCours& AContexte,
                 const TMasqueCours* AMasqueCoursAEvaluer, const TypeDomaine& ADomaine);

  // The value of the course at the place in the week, ATwin the week whose places free here count as
  // fortnight gaps (the week itself: none); clamped to the bounds.
  int32_t ValeurPlaceRessource(uint32_t ANumeroCours, int ASemaine, uint32_t APlace, int ASemaineJumelle,
                               const TMasqueCours* AMasque);

  // Adds the statistics of day AJour of occupied places AOccupees, twin-week occupied ATwin,
  // unavailable AIndisponibles and wished AVoeux to AStats.
  void EvaluerJournee(const EnsemblePlacesJour& AOccupees, const EnsemblePlacesJour& AJumelle,
                      const EnsemblePlacesJour& AIndisponibles, const EnsemblePlacesJour& AVoeux, uint32_t AJour,
                      TypeStatistiquesSurJournee& AStats) const;

  // The twin of the week within the domain for the resource's genre (the week itself when none).
  int SemaineJumelleEvaluation(int ASemaine, const TypeDomaine& ADomaine, TypeGenreRessource AGenre) const;

  TypeParametresEvaluationRessource& ParametresEvaluation() { return FParametres; }
  const TypeParametresEvaluationRessource& ParametresEvaluation() const { return FParametres; }
  // Read from the base's courses on first request (PoidsCoursImpairParDefaut gives 0).
  bool SansOptionCoursImpairs() const;
  void SetSansOptionCoursImpairs(bool AValeur) { FSansOptionCoursImpairs = AValeur ? 1 : 0; }
  uint32_t MaxDureeLibre() const { return FMaxDureeLibre; }
  // The resource's occupation rate on the evaluation weeks, with the places of courses on unavailable
  // places given back (read on first request after a new picture, a new day of ValeurPlaceRessource or
  // a new Appliquer).
  int32_t Top() const;
  const TypeStatistiquesSurJournee& StatsDepart() const { return FStatsDepart; }

 private:
  void FixerMaxDureeLibre();
  // What the statistics of day AJour read.
  TypeParametresJournee ParametresJournee(uint32_t AJour) const;
  // The weights for the resource's genre, the odd courses' weight as the calculator gives it (the share
  // of odd courses is looked at only where that weight would count).
  TypeOptions PoidsDuGenre() const;
  int SemaineJumelle(const TDomainesEvaluation& ADomaines, int ASemaine, const TypeDomaine& ADomaine,
                     TypeGenreRessource AGenre) const;
  // The statistics of the day without the course become the cached day (d, w, resource, course).
  void RetenirJourDepart(const TypeStatistiquesSurJournee& AStats, uint32_t AJourSemaine, int ASemaine,
                         uint32_t ANumeroCours);
  // The value of the day with the course at APlaceJour (its statistics AApres; its occupied places
  // AOccupees and the course's, AMasque's moved up by APlaceJour), against the cached day: the criteria,
  // the odd half-hour, the weights, the bounds.
  int32_t ValeurAvecCours(const TypeStatistiquesSurJournee& AApres, const TypeMotsPlaces& AOccupees,
                          const TypeMotsPlaces& AMasque, const TypeMotsPlaces& AIndisponiblesDures, int32_t APlaceJour,
                          int32_t ADuree, const TypeOptions& APoids) const;
  // The weights as plain coefficients of the differences of a day's statistics (each criterion's factor
  // folded in), when one place a sequence makes the criteria linear (and leaves no odd half-hour) and
  // weights within +-512 keep every product and sum far from the Integer bounds: the value is then the
  // saturating one, worked out without its checks.
  struct TypeCoefficients {
    bool Lineaires = false;
    int32_t Regroupement = 0, JourneeLibre = 0, Voeux = 0, DureeTrous = 0, DemiHeures = 0, Impairs = 0, Quinzaine = 0;
    bool operator==(const TypeCoefficients&) const = default;
  };
  TypeCoefficients Coefficients(const TypeOptions& APoids) const;
  // ValeurAvecCours with linear coefficients, from the statistics of the day with the course.
  int32_t ValeurLineaire(const TypeCoefficients& AK, const TypeStatistiquesSurJournee& AApres) const;
  // 1 when the course at APlaceJour leaves an odd half-hour before or after it (the places as above).
  int32_t DemiHeureStupide(const TypeMotsPlaces& AOccupees, const TypeMotsPlaces& AMasque,
                           const TypeMotsPlaces& AIndisponiblesDures, int32_t APlaceJour, int32_t ADuree) const;
  // The places of one day, the weeks alike taken together. Without ARegions the runs of the day are not
  // followed: only for weights that leave the grouping, the gaps (with the half-hour ones) and the odd
  // blocks out.
  // ASemainesParPlace: by place of the day, the weeks to evaluate there; AJumelles and AClassesMasque by
  // week: its twin, and its class of the course's offsets (the weeks of a class hold the same offsets);
  // AMasques by class: the course's places from the start of a day.
  void AppliquerJour(TValeursPlaces& AValeursPlaces,
                     const std::array<TypeMotsPlaces, TypeDomaine::SemaineMax>& AMasques, uint32_t ANumeroCours,
                     int32_t ADuree, const TypeOptions& APoids, const TypeCoefficients& ACoefficients, bool ARegions,
                     uint32_t AJourSemaine, std::span<const uint64_t> ASemainesParPlace,
                     const std::array<int, TypeDomaine::SemaineMax + 1>& AJumelles,
                     const std::array<uint8_t, TypeDomaine::SemaineMax + 1>& AClassesMasque);

  // The weeks ASemaines parted by the offsets of the course they hold: each week's class in AClasses, each
  // class's offsets in FMasques (one class of no offset without a mask).
  void ClasserSemainesParMasque(uint64_t ASemaines, const TMasqueCours* AMasqueCoursAEvaluer,
                                std::array<uint8_t, TypeDomaine::SemaineMax + 1>& AClasses);

  TBaseXiZYV& FBase;
  TypeParametresEvaluationRessource FParametres;
  // -1: to be read from the base; 0: the odd courses count; 1: they do not.
  mutable int8_t FSansOptionCoursImpairs = -1;
  TypeStatistiquesSurJournee FStatsDepart;
  mutable TypeOptions FNombresDepart{};
  mutable bool FNombresDepartCalcules = false;
  uint32_t FNumeroRessourceCourante = 0;
  uint32_t FNumeroCoursCourantCalcul = 0;
  uint32_t FJourCourant = 0xFFFFFFFFu;
  int FSemaineCourante = -1;
  uint32_t FMaxDureeLibre = 0;
  mutable int32_t FTop = 0;
  mutable bool FTopLu = false;
  // The day of the week class AppliquerJour evaluates.
  TJourneeDecoupee FJournee;
  // Appliquer's course places of each class of weeks (kept, so that a call clears none of them).
  std::array<TypeMotsPlaces, TypeDomaine::SemaineMax> FMasques;

  // An addition to the picture after the cousins'.
  struct TypeAjout {
    uint8_t Genre = 0;  // a wish, an unavailability, a soft one, an occupation
    uint32_t Premiere = 0, Derniere = 0;
    uint64_t Semaines = 0;
    bool operator==(const TypeAjout&) const = default;
  };
  void NoterAjout(uint8_t AGenre, uint32_t APremiere, uint32_t ADerniere, const TypeDomaine& ASemaines);
  // What the values of a day's starts were worked out for, besides the picture and its additions.
  struct TypeSignatureValeurs {
    uint32_t Variante = 0;  // the day's record, and its twin's plus 1 in the high half (0: none)
    TypeMotsPlaces Masque;
    int32_t Duree = 0;
    TypeCoefficients Coefficients;
    int32_t BorneMin = 0, BorneMax = 0;
    bool Regions = false;
    TypeParametresJournee Parametres;
    bool operator==(const TypeSignatureValeurs& AAutre) const {
      return Variante == AAutre.Variante && std::memcmp(Masque.M, AAutre.Masque.M, sizeof Masque.M) == 0 &&
             Duree == AAutre.Duree && Coefficients == AAutre.Coefficients && BorneMin == AAutre.BorneMin &&
             BorneMax == AAutre.BorneMax && Regions == AAutre.Regions && Parametres == AAutre.Parametres;
    }
  };
  // The values of a day's starts (Absente where not worked out yet).
  struct TypeValeursJour {
    TypeSignatureValeurs Signature;
    std::vector<int32_t> Valeurs;
  };
  static constexpr int32_t Absente = INT32_MIN;    // no value, clamped to the bounds, is ever that
  static constexpr size_t ValeursJourGardees = 8;  // by day, at most

  // The cousins' occupations kept, by genre and number of the resource, then by the cousins and weeks
  // they stand for, those of another generation void (their storage taken by the next of the resource),
  // each with the values of its starts, the additions they stand for and where the next record of a day
  // goes (in deques, so that an entry never moves while the evaluation holds it); the key of the
  // generation; the entry the next GarderOccupationCousins fills; the entry whose picture (with FAjouts
  // after it) the evaluation holds.
  struct TypeOccupationCousins {
    uint64_t Generation = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Numero = 0;
    std::vector<uint32_t> Relations;
    TypeDomaine Semaines;
    bool FilsDePereNonPlace = false;
    TEtat Etat;
    std::vector<TypeAjout> AjoutsDesValeurs;
    std::array<std::vector<TypeValeursJour>, NombreJoursHebdo> Valeurs;
    std::array<uint8_t, NombreJoursHebdo> ProchaineValeur{};
  };
  std::array<std::deque<std::deque<TypeOccupationCousins>>, NombreGenresRessource> FOccupationsCousins;
  uint64_t FGenerationOccupationsCousins = 1;
  TCleTables<2> FCleOccupationsCousins;
  TypeOccupationCousins* FOccupationCousinsAGarder = nullptr;
  TypeOccupationCousins* FOccupationTenue = nullptr;
  std::vector<TypeAjout> FAjouts;
  // The values kept for the picture held, standing for its additions (null when there are none to keep:
  // no picture kept, or criteria that are not linear).
  TypeOccupationCousins* OccupationAvecValeurs(const TypeCoefficients& ACoefficients);
  // The record of the day for the signature (made, empty, when there is none), null without AGardee.
  TypeValeursJour* ValeursJour(TypeOccupationCousins* AGardee, uint32_t AJour, const TypeSignatureValeurs& ASignature);
  // Each reading of the occupation rate, so that a value that read it is not kept.
  mutable uint64_t FLecturesTop = 0;
};

// The criteria of a day's statistics (the others 0).
TypeOptions OptionsDeStatistiques(const TypeStatistiquesSurJournee& AStats, uint32_t APlacesParSequence);
// The weight of odd courses: 0 when a tenth or more of the normal courses that are not children of the
// base last a duration that is not a whole number of sequences, else the default weight. The counts are
// kept by a hook of the course table (installed on first use while the table has no transaction level
// open), forgotten when a course is created, destroyed, rolled back or changes its status, parentage or
// duration.
int32_t PoidsCoursImpairParDefaut(TBaseXiZYV& ABase);

}  // namespace nv
