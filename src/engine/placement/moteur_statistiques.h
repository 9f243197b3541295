// The statistics and scoring engine: the quality of a resource's timetable over the analysed weeks (its
// gaps, isolated courses, free half-days and days, wasted time, fortnight imbalance, span of the day) as
// a `TypeStatistique` record, and a score from it weighted per resource genre, the cost an optimisation
// minimises and the teacher and class lists display.
//
// Genres here: 0 `Professeur`, 2 `Classe`, 3 `PartieDivision`; genre 1 (the ordinal of `Groupe`) stands
// for a clique of class parts (`cliques_parties.h`), its number a clique number. Rooms get no statistics.
//
// `TAssociationRessourceStats` caches the records by genre and resource number and keeps their totals per
// genre 0..3 (`TypeStatsGlobales`), added and taken out on every set and delete, so a resource set twice
// counts once. A record is found, set and deleted in constant time: the numbers below
// `LimiteNumerosDenses` index a table per genre (grown to the largest number set, kept when cleared), a
// larger number goes to an ordered map. `TMoteurStatistiques` computes a resource's record from a
// `TOccupationRessource` on demand and caches it; `TMoteurV15`, the engine the server uses, adds the mean
// and deviation of the day span and scores the gaps against the hours of gaps each resource tolerates.
//
// A resource's record covers the weeks of the two fortnights among the working and usable weeks of the
// base, each open day of the grid: a teacher's or class's placed normal courses and unavailabilities as
// the occupation reads them from the base, a class part's own courses, a clique's the courses of its
// class and of its parts, a course once whatever the number of its relations. Gaps run between the
// courses of a zone (morning, afternoon) or, when the base counts them around the meal window, of the
// whole day with the meal window taken; hard-unavailable places are never a gap. A day is worked out
// once for each distinct record its analysed weeks share in the occupation, and counted for each of them.
//
// State: the engine of a base is kept with that base (`MoteurStatistiques`, one per base among its
// transactional singletons, so the cache goes with its base and each open base has its own);
// `MoteurStatistiquesCourant` is the one of the current base. The cache is derived, never stored or sent:
// `Initialiser` (the base emptied) and a rolled-back transaction clear it, a teacher or class about to be
// deleted loses its records (the engine subscribed to its base's publisher), and the callers clear it
// when they change what it measures (`ClearStats`, `ClearStatsRessource`). A clique has statistics once
// its class's cliques are computed (`TClique`). The weights (`Params`) start at zero until
// `SetParametres`: every score is then 0. An engine made apart (`Creer`) and bound to a base with
// `SetBase` must go before that base.
//
// Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "core/chaine_courte.h"
#include "core/domaine.h"
#include "core/mappings.h"
#include "engine/domain/accumulateurs_statistiques.h"
#include "engine/placement/occupation_ressource.h"
#include "kernel/objets_transactionnels.h"
#include "model/shared/genres_ressource.h"

namespace nv {

class TBaseXiZYV;
class TPublisher;
// The mapping key of genre 1: a clique of class parts.
inline constexpr uint32_t GenreStatsClique = 1;
inline constexpr uint32_t NombreGenresStats = 5;          // mappings for genres 0..4
inline constexpr uint32_t NombreGenresStatsGlobales = 4;  // totals for genres 0..3

// The totals of one genre.
struct TypeCumulStats {
  int64_t NBSemaines = 0;
  int64_t TrousGlobal = 0, TrousDemiHeure = 0, Trous1h = 0, TrousNh = 0;
  int64_t DureeTrousHeuresPleines = 0, DureeTrousReliquats = 0, NbTrousAuMoins1h = 0;
  int64_t CoursIsoles = 0;
  int64_t DemiJoursQuinzaine = 0;  // the free half-days
  int64_t Profs1DemiJour = 0, Profs2DemiJour = 0, Profs3DemiJour = 0, ProfsNDemiJour = 0;
  int64_t NombreElementsAnalyses = 0;
  int64_t DesequilibreQuinzaine = 0;  // the sum of the squares
  int64_t DureeTrousExces = 0;
  bool operator==(const TypeCumulStats&) const = default;
};
using TypeStatsGlobales = std::array<TypeCumulStats, NombreGenresStatsGlobales>;

// The weights of one genre.
struct TypeParametreOptimisation {
  int32_t DJLibres = 0, Trous = 0, Isoles = 0, Quinzaine = 0, PerteQualite = 0;
  bool IgnorerEquite = false, UnjourLibreAuMax = false, MinimiserDJLibres = false, SeuilsTrousSouples = false;
  bool operator==(const TypeParametreOptimisation&) const = default;
};
using TypeParametresOptimisation = std::array<TypeParametreOptimisation, NombreGenresRessource>;

// The criteria of the optimisation loop, in their order: the nine a multi-calculation run steps through,
// the calculator's weighted options from `Regroupement` to `CoursImpair`. Each entry is a label of 255
// characters at most, the translation of its key (cut there), followed by 28 bytes that start at zero.
inline constexpr size_t NombreCriteresBoucleOptimisation = 9;
inline constexpr std::array<const char*, NombreCriteresBoucleOptimisation> ClesCriteresBoucleOptimisation = {
    "WinBouclFavoriserDemijourneeslibres", "WinBouclPenaliserLesTrousProfesseur", "WinBouclPenaliserLlesTrousClasse",
    "WinBouclLaisserLesTrousDemiheure",    "WinBouclFavoriserLesJourneesLibres",  "WinBouclFavoriserVoeuxRessource",
    "WinBouclFavoriserVoeuxCours",         "WinBouclRepartirLesMatieres",         "WinBouclCoursImpairSeq"};
struct TypeCritereBoucleOptimisation {
  TypeChaineCourte255 Libelle;
  std::array<uint8_t, 28> Donnees{};
};
using TypeCriteresBoucleOptimisation = std::array<TypeCritereBoucleOptimisation, NombreCriteresBoucleOptimisation>;
// The table with the labels translated now: asked again after a change of language, it follows it.
TypeCriteresBoucleOptimisation CriteresBoucleOptimisation();

// The order of the records as mapping values: field by field (the mapping of the cache keeps no look-up
// by value, but the template wants an order).
struct TOrdreStatistique {
  static int Comparer(const TypeStatistique& A, const TypeStatistique& B);
  static bool Egaux(const TypeStatistique& A, const TypeStatistique& B) { return A == B; }
};
using MappingCardinalStatistique =
    TEMPLATE_MAPPING<uint32_t, TypeStatistique, TOrdreMapping<uint32_t>, TOrdreStatistique>;

class TAssociationRessourceStats {
 public:
  TAssociationRessourceStats();

  // Totals to zero, every mapping emptied.
  void Clear();
  // The cached record; zeros when absent (and for a genre past 4).
  TypeStatistique GetStats(uint32_t AGenreRessource, uint32_t ANumeroRessource) const;
  // Stores the record, taking a former one of the resource out of the totals first. A genre past 4 is
  // ignored.
  void SetStats(uint32_t AGenreRessource, uint32_t ANumeroRessource, const TypeStatistique& AStats);
  bool HasKey(uint32_t AGenreRessource, uint32_t ANumeroRessource) const;
  // Takes the record out of the totals and deletes it.
  void DelKey(uint32_t AGenreRessource, uint32_t ANumeroRessource);
  // The resource numbers of a genre, ascending.
  std::vector<uint32_t> Keys(uint32_t AGenreRessource) const;
  // A copy of the source's mappings and totals.
  void Assign(const TAssociationRessourceStats& ASource);
  // Every record of the source set here (SetStats).
  void Import(const TAssociationRessourceStats& ASource);
  int32_t Count() const;
  int32_t Count(uint32_t AGenre) const;

  const TypeStatsGlobales& StatsGlobales() const { return FStatsGlobales; }
  // The cached record, nil when absent.
  const TypeStatistique* Trouver(uint32_t AGenreRessource, uint32_t ANumeroRessource) const;

  // The numbers stored in a table indexed by number (article numbers are small and dense).
  static constexpr uint32_t LimiteNumerosDenses = 1u << 14;

 private:
  void Cumuler(uint32_t AGenre, const TypeStatistique& AStats, int64_t ASigne);

  // The records of one genre: below the limit by number (Presents[n] set when Valeurs[n] is one), above
  // it in the ordered map.
  struct TStockGenre {
    std::vector<TypeStatistique> Valeurs;
    std::vector<uint8_t> Presents;
    int32_t NombrePresents = 0;
    std::map<uint32_t, TypeStatistique> Autres;
  };
  std::array<TStockGenre, NombreGenresStats> FStatsParGenre;
  TypeStatsGlobales FStatsGlobales{};
};

class TMoteurStatistiques : public TObjetTransactionnel {
  NV_CLASSE(TMoteurStatistiques, TObjetTransactionnel)
 public:
  TMoteurStatistiques();
  // Leaves the base's publisher.
  void BeforeDestruction() override;

  // The base emptied: the cache cleared.
  void Initialiser() override;
  // A level rolled back: what the records measured may have changed back, the cache is cleared.
  void Rollback() override;

  static const char* GetDebugName() { return "Production_14_0"; }
  virtual const char* DebugName() const { return GetDebugName(); }

  // The base the engine measures (the one it is kept with); an engine bound to a base clears the
  // records of a teacher or class about to be deleted from it, subscribed to its publisher until the
  // engine goes or is bound to another base.
  void SetBase(TBaseXiZYV* ABase);
  TBaseXiZYV* Base() const { return FBaseXi; }

  // The weeks the statistics are asked for; a change clears the cache.
  void SetDomaineStats(const TypeDomaine& ADomaine);
  const TypeDomaine& DomaineStats() const { return FDomaineStats; }
  // The weights; the class parts' are the classes'.
  void SetParametres(const TypeParametresOptimisation& APrefs);
  // The weights with `MinimiserDJLibres` of teachers and classes taken from the calculator's spreading
  // of the courses over the week, the class parts' the classes'.
  TypeParametresOptimisation GetParametres() const;
  TypeParametresOptimisation Params{};

  // The cached record, computed and cached when absent (nothing computed, zeros, for a resource without
  // statistics or that does not exist).
  TypeStatistique GetStatsRessource(uint32_t AGenre, uint32_t ANumero);
  uint32_t CalculerScoreRessource(uint32_t AGenre, uint32_t ANumero);
  void ClearStats();
  // A class part stands for its class: the class's (or the teacher's) record deleted, and for a class
  // those of its parts.
  void ClearStatsRessource(uint32_t AGenre, uint32_t ANumero);

  // Every teacher, then every class followed by its parts, computed again and cached; their totals.
  TypeStatsGlobales RecalculerStatsGlobales();
  virtual void PreparerPourOptimisation();
  // The record of a resource computed from the base, without the cache.
  TypeStatistique CalculerStatsRessource(uint32_t AGenreRessource, uint32_t ANumeroRessource);
  // The record of the occupation of one resource over ADomaine and the occupation's weeks.
  virtual void CalculerStats(const TypeDomaine& ADomaine, const TOccupationRessource& AOccup, TypeStatistique& AStats);
  virtual double _Evaluer_Reel(uint32_t AGenreRess, uint32_t ANumeroRess, const TypeStatistique& AStats);

  // False for the empty article of its table and for the teacher not yet designated.
  bool RessourceAvecStatistiques(uint32_t AGenre, uint32_t ANumero) const;

  TAssociationRessourceStats& Statistiques() { return FStatistiques; }

 protected:
  void Abonner(bool AAbonner);
  void AvantSuppressionProfesseur(TPublisher*, std::span<const std::string> AMots, void*);
  void AvantSuppressionClasse(TPublisher*, std::span<const std::string> AMots, void*);

  TypeDomaine FDomaineStats;
  TAssociationRessourceStats FStatistiques;
  // The spans of the days holding a course (first to last place), gathered by the last CalculerStats.
  TypeCumul FEtenduesJours;
  TBaseXiZYV* FBaseXi = nullptr;
  // The picture each record is computed from, made again for each (its storage kept between records).
  std::unique_ptr<TOccupationRessource> FOccupation;
};

class TMoteurV15 : public TMoteurStatistiques {
  NV_CLASSE(TMoteurV15, TMoteurStatistiques)
 public:
  TMoteurV15();

  static const char* GetDebugName() { return "Production_15_0"; }
  const char* DebugName() const override { return GetDebugName(); }

  void SetCoeffProf(uint32_t ANumero, double AVal);
  void SetCoeffClasse(uint32_t ANumero, double AVal);
  void ResetCoeffs();
  // The tolerated hours of gaps per week of each resource, by genre 0..3 (absent: 0).
  std::array<MappingCardinalReel, NombreGenresStatsGlobales> TrousToleres;

  void PreparerPourOptimisation() override;
  void CalculerStats(const TypeDomaine& ADomaine, const TOccupationRessource& AOccup, TypeStatistique& AStats) override;
  double _Evaluer_Reel(uint32_t AGenreRess, uint32_t ANumeroRess, const TypeStatistique& AStats) override;
};

// The engine of a base, created on first use bound to it, with no free day at most asked for teachers,
// classes and parts.
TMoteurV15& MoteurStatistiques(TBaseXiZYV& ABase);
// The engine of the current base; nil without one.
TMoteurV15* MoteurStatistiquesCourant();

// The gaps of a day between places APremier and ADernier counted into the record (P places a sequence):
// nothing when ADernier is 0; the range narrowed to the first and last places of AOccupees; each maximal
// run of places in neither AOccupees nor AUtilisees lying between two places of either within the range
// is one gap.
void CompterTrous(const EnsemblePlacesJour& AOccupees, const EnsemblePlacesJour& AUtilisees, uint32_t APremier,
                  TypeStatistique& AStats, uint32_t ADernier, uint32_t APlacesParSequence);

}  // namespace nv
