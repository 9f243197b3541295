// The evaluation of one course over the week grid, and the two bases of every course constraint.
//
// `TJeuDeContraintesCours` is the staged constraint set (contraintes.h) specialised for courses. Given a
// course, an application domain (weeks of the year) and a mode, `AppliquerContraintesCoursNumero` fills
// the course context, resets the caller's per-place values, applies stages 0 and 1 once to the course,
// then walks the course's distinct resources (groups never; a heterogeneous father's class through the
// parts of that class its children use, the class itself when they use none): for each, on the weeks the
// course's mask needs it, stage 2, then the cousins (the courses sharing the resource on those weeks,
// kept by `RetenirCousin`) and stage 3 over them; a room also gets stage 4 over the cousins of each room
// group holding it, innermost group first. The values are validated at the end, also when no resource
// step ran. Whether a forbidden week becomes impossible or only suspect is the values' own business:
// the constraint only prepares its violable (`TViolable`) and registers it through the values' hook
// (`TValeursPlaces::SetContrainteViolable`, which the plain values ignore).
//
// Bases: `TContrainteCours` (direct: `Appliquer` prepares the violable first) and
// `TContrainteIndirecteCours` (over the cousins: one `Initialiser`, one `Appliquer` per cousin relation
// with that relation's weeks, the cousin and its relation current, one `Finaliser`; the day tables of
// blocking places are emptied by each `Initialiser` and kept from one resource to the next). A
// constraint that only gathers (`RecueilSeulement`) gets the cousin current but not its relation, and
// no violable prepared per cousin; one that reads its cousins by number (`CousinsParNumero`) gets
// `AppliquerCousin` instead of `Appliquer`, with no table moved. In a single-place evaluation a
// constraint whose cousins act only where their span meets the course's (`CousinsSurLaPlaceSeulement`)
// is given only the cousins whose span meets the course's from that place.
//
// Cousins, for an evaluated course: a relation of another course on the resource on common weeks, of
// status normal (substitute set: also replacement, cancelled, supervision, but a normal one cancelled
// on every visited week is left out), neither a heterogeneous father nor a phantom part, and not to be
// ignored: never the course itself nor one of its children, nor the cousin to ignore (or a child of it)
// on visited weeks within its domain; for a child of an unplaced father only its siblings, unplaced ones
// included; otherwise only placed courses whose real weeks meet the visited weeks.
//
// Best place (`meEvaluerCoursMeilleurePlace`, `meEvaluerCoursSolutionEchec`): the resource evaluation
// is reached through `TEvaluationMeilleurePlace`, made per evaluation by the set's maker (a set starts
// with the resource evaluation's, evaluation_cours.h; `SetFabriqueEvaluationMeilleurePlace` replaces
// it); without a maker those steps are skipped. A best-place evaluation also keeps the list of the
// courses the subject incompatibilities have met (`NoterCoursIncompatibleDejaTraite`), so that each
// lowers the days the course evaluation reserves for them once.
//
// Ownership: a set owns its context and its constraints (contraintes.h); per evaluation it owns the
// cousin-to-ignore list, the course mask, the holiday cache and the best-place object, all released on
// every way out (the context's pointers to them cleared). Its working storage (the cousin search's, the
// cousin list, the incompatible courses met, the spare mask, the subjects' storage of its context) is
// emptied, never freed, from one evaluation to the next, so that a warm evaluation allocates nothing for
// it. The caller owns the per-place values. The two sets of the engine are slots of the engine state of the main base
// (`JeuDeContraintesCoursCourant`, `JeuDeContraintesCoursSubstituts`); their builder is elsewhere.
//
// Failure: a missing course raises the course table's EExceptionArticleInexistant before anything is
// changed; an exception from a constraint propagates, with the current articles moved by the set put
// back and the holiday cache closed; the values are left as far as they got.
// Threads: the main thread; one evaluation at a time per set (not re-entrant, not from a constraint).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "core/tableau_indices.h"
#include "engine/domain/tableau_domaine.h"
#include "engine/placement/cle_tables.h"
#include "engine/placement/contraintes.h"
#include "engine/placement/cousins.h"
#include "engine/placement/delta_seuil_violation.h"
#include "engine/placement/masque_cours.h"
#include "engine/placement/types_moteur.h"
#include "engine/placement/violations_potentielles.h"
#include "model/params/requetes_ressource.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class TBaseXiZYV;
class TContexteContraintesCours;
class TMasqueCours;
class TValeursIntermediaires;
class TValeursPlaces;
struct TypeCours;
struct TypeRessourceParcourue;

// --- the violation a course constraint would cause ----------------------------------------------------

class TViolable : public TObject {
  NV_CLASSE(TViolable, TObject)
 public:
  TViolable(TypeDiagnostic ADiagnostic, TContrainte* AMere)
      : FDiagnosticPourViolation(ADiagnostic), FContrainteMere(AMere) {}

  TypeDiagnostic DiagnosticPourViolation() const { return FDiagnosticPourViolation; }
  TContrainte* ContrainteMere() const { return FContrainteMere; }

  // A new pre-violation for the resource evaluated, the whole week (days 0 to 6) on the weeks, no meal
  // range; the delta respected; registered with the values (their hook).
  void PreparerViolation(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine);
  // The complicity range [ADebutComplicite, AFinComplicite] and its days; the meal range from the day's
  // end of morning and start of afternoon (places within the day; 0xFFFFFFFF or equal: none; a morning
  // ending after the afternoon starts: the grid's half-board when it concerns the day; a gap: the gap).
  void PlagerViolationSurPlage(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                               uint32_t AFinMatin, uint32_t ADebutSoir);
  void PlagerViolationSemaine();
  // Asked by relaxed values when a relaxation is consulted.
  // (Inline: relaxed values ask it at every forbid under the violable.)
  void SurRequeteViolation(TypePreViolation& APreViolation, TypeDeltaSeuilViolation& ADeltaSeuilViolation,
                           int32_t& AIncrement) const {
    APreViolation = PreViolation;
    ADeltaSeuilViolation = DeltaSeuilViolation;
    AIncrement = 0;
  }

  TypePreViolation PreViolation;
  TypeDeltaSeuilViolation DeltaSeuilViolation;
  // Set by the relaxation machinery.
  TValeursIntermediaires* ValeursIntermediairesResponsable = nullptr;

 private:
  TypeDiagnostic FDiagnosticPourViolation;
  TContrainte* FContrainteMere;
  // The grid of the values last prepared (the ranges are counted on it).
  TypeInfoGrilleCalcul FInfoGrille;
};

// --- the bases of the course constraints ----------------------------------------------------------------

class TContrainteCours : public TContrainte {
  NV_CLASSE(TContrainteCours, TContrainte)
 public:
  TContrainteCours(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                   TContrainte* AContrainteMere);

  // Prepares the violable: every concrete direct constraint calls this first.
  void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The set's context when it is a course context; nil otherwise.
  TContexteContraintesCours* ContexteCours() const;
  TViolable& Violable() const { return *FViolable; }
  // Whether the constraint reads the context's subjects of the resource (`NumerosMatieresAEvaluer`);
  // a set none of whose constraints does skips their search.
  virtual bool LitMatieresAEvaluer() const { return true; }

 protected:
  UniqueObjet<TViolable> FViolable;
};

class TContrainteIndirecteCours : public TContrainteIndirecte {
  NV_CLASSE(TContrainteIndirecteCours, TContrainteIndirecte)
 public:
  TContrainteIndirecteCours(TBaseXiZYV* ABase, const TypeDiagnostics& ADiagnostics,
                            TypeDiagnostic ADiagnosticPourViolation, TContrainte* AContrainteMere);

  // The counters, then one day table of blocking places per day of the week.
  void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  // The cousin protocol; the course and relation tables are put back whatever the way out.
  void AppliquerSurCousins(const TypeTableauIndices& ACousins, TValeursPlaces& AValeursPlaces,
                           const TypeDomaine& ADomaine) override;
  // The violable unregistered, the counters given back (the day tables kept for the next Initialiser).
  void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
  virtual void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                               uint32_t AFinMatin, uint32_t ADebutSoir);

  // As TContrainteCours::LitMatieresAEvaluer.
  virtual bool LitMatieresAEvaluer() const { return true; }
  // How the cousin walk serves the constraint (each answer fixed for the constraint's life).
  // RecueilSeulement: Appliquer only gathers. It reads neither the values nor its violable, and of the
  // cousin only the course table's current article (its number and record): the walk then leaves the
  // relation table where it is and prepares no violable per cousin.
  virtual bool RecueilSeulement() const { return false; }
  // CousinsParNumero: the constraint reads each cousin through AppliquerCousin, by number; the walk
  // moves no table for it (the violable is still prepared per cousin).
  virtual bool CousinsParNumero() const { return false; }
  // CousinsSurLaPlaceSeulement: what a cousin does to a start of the course (a forbid, a cost, a
  // blocker) lies only at the starts from which the course's span meets the cousin's, its place for
  // its duration (an occupation rule); the walk of a single-place evaluation then leaves out, before
  // moving any table, the cousins whose span the course's from that place does not meet.
  virtual bool CousinsSurLaPlaceSeulement() const { return false; }
  // One cousin (number, record, its weeks), the context's blocking places of the cousin current. The
  // base puts the course table on the cousin and calls Appliquer.
  virtual void AppliquerCousin(TValeursPlaces& AValeursPlaces, uint32_t ANumeroCousin, const TypeCours& ACousin,
                               const TypeDomaine& ASemaines);

  TContexteContraintesCours* ContexteCours() const;
  TViolable& Violable() const { return *FViolable; }

  // Per day, per place of the day, the weeks on which a cousin blocks (filled between Initialiser and
  // Finaliser).
  std::vector<UniqueObjet<TTableauDomaine>> PlacesOuCousinGenantParJour;
  // Every day's table emptied (the missing ones made).
  void ViderPlacesOuCousinGenantParJour();
  // The context's blocking weeks of the current cousin, added slot by slot to the table of the day of the
  // current course's real place (nothing when the context keeps none or the place is off the grid).
  void NoterPlacesOuCousinGenantDuJour();
  void LibererPlacesOuCousinGenantParJour() { PlacesOuCousinGenantParJour.clear(); }

 protected:
  UniqueObjet<TViolable> FViolable;

 private:
  TypeInfoGrilleCalcul FInfoGrille;
};

// --- the set ---------------------------------------------------------------------------------------------

// The mode of an evaluation request (`TypeModeEvaluationCours`, model/timetable/diagnostic.h) selects the
// evaluation options.

// What the best-place evaluation needs of the resource evaluation: per measured resource (teachers,
// classes, class parts) it is initialised, told the occupation of each cousin, then adds its values to
// the possible places.
class TEvaluationMeilleurePlace {
 public:
  virtual ~TEvaluationMeilleurePlace() = default;
  virtual void Initialiser(TypeGenreRessource AGenre, uint32_t ANumero) = 0;
  virtual void AjouterOccupation(uint32_t APlaceDebut, uint32_t APlaceFin, uint32_t ANumeroCousin,
                                 const TypeDomaine& ASemaines) = 0;
  // Right after Initialiser, before the cousins' occupations: true when an occupation kept from an earlier
  // evaluation of the resource stands for these cousins (the relations ARelations, in order, on the weeks
  // ADomaine, their places read as AFilsDePereNonPlace says), no AjouterOccupation being needed then;
  // false: the caller adds each cousin's occupation, then calls GarderOccupationCousins. An evaluation
  // that keeps nothing answers false.
  virtual bool ReprendreOccupationCousins(TypeGenreRessource /*AGenre*/, uint32_t /*ANumero*/,
                                          std::span<const uint32_t> /*ARelations*/, const TypeDomaine& /*ADomaine*/,
                                          bool /*AFilsDePereNonPlace*/) {
    return false;
  }
  virtual void GarderOccupationCousins() {}
  // The resource's wishes and unavailabilities, week places first to last, as the availability
  // constraint of stage 2 meets them (an evaluation that weighs none ignores them).
  virtual void AjouterVoeu(uint32_t /*APremiere*/, uint32_t /*ADerniere*/, const TypeDomaine& /*ASemaines*/) {}
  virtual void AjouterIndisponibilite(uint32_t /*APremiere*/, uint32_t /*ADerniere*/,
                                      const TypeDomaine& /*ASemaines*/) {}
  virtual void AjouterIndisponibiliteSouple(uint32_t /*APremiere*/, uint32_t /*ADerniere*/,
                                            const TypeDomaine& /*ASemaines*/) {}
  // AMasqueCoursARetirer: the father's mask for a child, else the course's own.
  virtual void Appliquer(TValeursPlaces& AValeursPlaces, const TContexteContraintesCours& AContexte,
                         const TMasqueCours& AMasqueCoursAEvaluer, const TMasqueCours& AMasqueCoursARetirer,
                         const TypeDomaine& ADomaine, uint32_t ADuree) = 0;
};
// Makes the evaluation of one request: places per week, the application domain.
using TFabriqueEvaluationMeilleurePlace = std::function<std::unique_ptr<TEvaluationMeilleurePlace>(
    TBaseXiZYV& ABase, uint32_t ANombrePlaces, const TypeDomaine& ADomaine)>;

class TJeuDeContraintesCours : public TJeuDeContraintes {
  NV_CLASSE(TJeuDeContraintesCours, TJeuDeContraintes)
 public:
  // The set owns the context from now on.
  TJeuDeContraintesCours(TBaseXiZYV& ABase, TContexteContraintesCours* AContexteCours,
                         const TypeDiagnostics& ADiagnosticsAEliminer, bool APourSubstitut);
  ~TJeuDeContraintesCours() override;

  TContexteContraintesCours& ContexteCours() const;
  bool PourSubstitut() const { return FPourSubstitut; }
  // Off also switches the phantom-parts mode off.
  void SetEnModeAutomatique(bool AValeur);
  bool EnModeAutomatique() const { return FEnModeAutomatique; }
  void SetEnModePartiesFantomes(bool AValeur) { FEnModePartiesFantomes = AValeur; }
  bool EnModePartiesFantomes() const { return FEnModePartiesFantomes; }
  void SetFabriqueEvaluationMeilleurePlace(TFabriqueEvaluationMeilleurePlace AFabrique) {
    FFabriqueEvaluationMeilleurePlace = std::move(AFabrique);
  }
  // 1 while the resource evaluated to find a replacement is neither the resource replaced nor a room
  // group holding it (one more occurrence is then needed at each place), else 0.
  uint32_t OccurrenceRessourceARemplacer() const { return FOccurrenceRessourceARemplacer; }
  // The public-holiday weeks of the cousins' places, kept during an evaluation of the substitute set.
  bool CacheJoursFeriesOuvert() const { return !FCacheJoursFeries.empty(); }
  // The best-place evaluation of the evaluation under way (nil outside a best-place evaluation).
  TEvaluationMeilleurePlace* EvaluationRessource() const { return FEvaluationRessource.get(); }
  // The courses (a child's father in its stead) the subject incompatibilities have met so far, kept
  // only during a best-place evaluation (emptied at its start and end, its storage kept). Noting a
  // course answers true the first time it is noted in the evaluation, false when it was already noted
  // or when the evaluation keeps no list.
  bool NoterCoursIncompatibleDejaTraite(uint32_t ANumeroCours);
  // The subjects the resource teaches in the course, as the resource queries find them
  // (`ChercherMatieresDuCoursNumeroPourLaRessourceNumeroDuGenre`, repeats kept); each answer is kept, and
  // given again while the tables those queries read hold the change stamps they had. Valid until the
  // next call.
  const std::vector<uint32_t>& MatieresDuCoursPourRessource(uint32_t ANumeroCours, TypeGenreRessource AGenre,
                                                            uint32_t ANumeroRessource, bool AAvecMatierePere,
                                                            const TypeDomaine& ADomaine);
  bool CoursIncompatiblesDejaTraitesTenus() const { return FCoursIncompatiblesTenus; }
  const TypeTableauIndices& CoursIncompatiblesDejaTraites() const { return FCoursIncompatiblesDejaTraites; }

  // The evaluation: fills AValeursPlaces (the caller's). ACousinAIgnorer: a course (and its children)
  // not seen as a cousin on visited weeks within ADomAnnulationCousin (the application domain when that
  // is empty).
  void AppliquerContraintesCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
                                       TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
                                       const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces,
                                       uint32_t ACousinAIgnorer, const TypeDomaine& ADomAnnulationCousin);
  void AppliquerContraintesCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineApplication,
                                       TypeModeEvaluationCours AModeEvaluation, bool AAvecDiagnostic,
                                       const TypeDiagnostics& ADiagnosticsInactifs, TValeursPlaces& AValeursPlaces) {
    AppliquerContraintesCoursNumero(ANumeroCours, ADomaineApplication, AModeEvaluation, AAvecDiagnostic,
                                    ADiagnosticsInactifs, AValeursPlaces, 0, TypeDomaine());
  }

  // A father not seen as a whole (unless phantom parts and totally homogeneous).
  bool EstCoursPereHeterogene(uint32_t ANumeroCours) const;
  // Not a father, or in automatic and phantom-parts modes a father homogeneous (in occupation).
  bool EstCoursTotalementHomogene(uint32_t ANumeroCours) const;
  bool EstCoursHomogeneOccupation(uint32_t ANumeroCours) const;
  // Phantom-parts mode, a child of a totally homogeneous father.
  bool EstPartieFantome(uint32_t ANumeroCours) const;

  // --- diagnostics and what-if queries (requetes_contraintes_cours.cpp) ---
  // Each leaves the set as a plain evaluation does, on every way out (a throwing constraint included):
  // the evaluation closed, the temporary values, stores, courses and relations gone, the engine's
  // diagnostics stores and the current articles put back. A missing course raises the course table's
  // EExceptionArticleInexistant before anything changes. Not re-entrant, like an evaluation.

  // The course at its own place (a child of a placed father at its real place), on the weeks of
  // ADomaine it holds, without diagnostics store.
  void DiagnosticCoursASaPlace(uint32_t ANumeroCours, const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces,
                               const TypeDiagnostics& ADiagnosticsInactifs);
  // The course at APlace only, on its processing weeks within ADomaine (AFrequence changes nothing).
  void DiagnosticCoursAPlaceUnique(uint32_t ANumeroCours, const TypeDomaine& ADomaine, uint32_t APlace,
                                   TypeFrequencePlace AFrequence, TValeursPlaces& AValeursPlaces,
                                   const TypeDiagnostics& ADiagnosticsInactifs, bool AAvecDiagnostic);
  // The course as a simple course of ADuree places, with the engine's store, into the values; at
  // APlaceUnique only when that is a place of the week and the course is shorter than twice ADuree.
  // The room needs given become the evaluation's (released at its end); the cousins to ignore stay the
  // caller's (never kept past the call).
  void RemplirDiagnosticPlacesCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineDiagnostic,
                                          TValeursPlaces& AValeursPlaces, uint32_t ADuree,
                                          const TTableauIndices* ACousinsAIgnorer,
                                          const TypeDomaine& ADomaineCousinAIgnorer, uint32_t APlaceUnique,
                                          const TypeDiagnostics& ADiagnosticsInactifs,
                                          UniqueObjet<TAssociationCardinalCardinal> ANbOccurrencesSallesNecessaires);
  // Whether a course of the subject, of ADuree places, with the resource alone (a group with its
  // components) could be created at APlace on ADomaine (its week kind's weeks): true when only wishes
  // stand in the way. AResultatDiagnostiques: the reasons found there, less the inactive ones; a place
  // off the grid gives false with DiagHorsGrille; a course the table refuses gives false.
  bool CoursMinimalCreable(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, uint32_t ANumeroMatiere,
                           uint32_t APlace, uint32_t ADuree, TypeGenrePeriode APeriodeCalendrier,
                           const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnosticsInactifs,
                           TypeDiagnostics& AResultatDiagnostiques);
  // The current course evaluated as if the resource (a group with its components) were added to it,
  // replacing the resource given when its number is not 0: stage 0 on the course, then stages 2 to 4
  // for that resource only.
  void ChercherPlacesPossiblesPourCoursCourantAvecAjoutRessourceCouranteDuGenre(
      TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource, TValeursPlaces& AValeursPlaces,
      const TypeDomaine& ADomaine, TypeGenreRessource AGenreRessourceRemplacee, uint32_t ANumeroRessourceRemplacee,
      bool AAvecDiagnostic);
  // The sites of the list on which the current course cannot be, ascending, each once: those missing
  // from its rooms' sites (when asked and it has some), and, for a placed course outside room
  // selection, those on which its place would break a site rule.
  std::vector<uint32_t> SitesImpossiblesPourCoursCourant(const std::vector<uint32_t>& AListeSites,
                                                         bool AAvecRaisonStructurelle, bool APourSelectionSalle,
                                                         const TypeDomaine& ADomaine);
  // Whether the resource cannot serve the current course at its place (true when the course has no
  // week to process within ADomaine). ADiagno: the reasons found at its place.
  bool RessourcePotentielleDuGenreImpossiblePourCoursCourant(TypeGenreRessource AGenre, uint32_t ANumero,
                                                             TypeGenreRessource AGenreRemplacee, uint32_t ARemplacee,
                                                             const TypeDomaine& ADomaine, TypeDiagnostics& ADiagno);
  // The homogeneity of the extracted parents and the phantom status of every class part written into
  // the base; the set then stays in phantom-parts mode until SetEnModeAutomatique(false).
  void OptimiserPartiesFantomes(const TypeDomaine& ADomaine);

 protected:
  // The steps of an evaluation, for the diagnostic and what-if operations built on this set.
  // The course's number, duration, parentage, father, week kind and site; no resource yet.
  void RemplirContexteCours(const TypeCours& ACours, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
  void PreparerContexteEvaluation(TypeModeEvaluationCours AMode, bool AAvecDiagnostic,
                                  const TypeDiagnostics& ADiagnosticsInactifs);
  void AppliquerContraintesCoursCourant(const TypeDomaine& ADomaine, TValeursPlaces& AValeursPlaces);
  bool TraiterRessourceDuCours(TypeRessourceParcourue& ARessource);
  void AppliquerContraintesRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ASemaines);
  void PreparerRessourceEvaluee(const TypeDomaine& ADomaine);
  void CompterOccurrencesNecessairesFils(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
  // The occurrences of the resource the evaluated course needs on the weeks (its relations' count kept by
  // course number with the subjects below, while the resource queries' tables stand).
  uint32_t NombreOccurrencesNecessaires(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine);
  // The search starts from the current article of the genre's table.
  // The relations are those kept for the same question when there are (see FCousinsGardes).
  void ChercherCousinsRessource(TypeGenreRessource AGenre, TypeTableauIndices& AListe, const TypeDomaine& ADomaine);
  // The search itself, into FCousinsRetenus (sorted, each once).
  void ChercherCousinsRessourceDansLaBase(TypeGenreRessource AGenre, const TypeDomaine& ADomaine);
  // The parentage tests above on a course's record.
  bool TotalementHomogene(const TypeCours& ACours) const;
  bool PereHeterogene(const TypeCours& ACours) const;
  bool PartieFantome(const TypeCours& ACours) const;
  // Adds the cousin's relation to the relations kept unless the evaluation leaves the cousin out.
  void RetenirCousin(const TypeCousinTrouve& ACousin, std::vector<uint32_t>& ARetenus);
  bool EstCousinAIgnorer(const TypeCours& ACousin, uint32_t ANumeroCousin, const TypeDomaine& ADomaine) const;
  TypeDomaine DomaineAnnulationCousin(const TypeCours& ACousin, uint32_t ANumeroCousin);
  void OuvrirCacheJoursFeries(const TypeDomaine& ADomaine);
  void FermerCacheJoursFeries() { FCacheJoursFeries.clear(); }
  void PreparerCousins(const TypeTableauIndices& AListe, const TypeDomaine& ADomaine);
  void TerminerEvaluation();
  // Whether some constraint of the set reads the subjects of the resource (any constraint that is no
  // course constraint is taken to).
  bool ContraintesLisentMatieres() const;

  TBaseXiZYV& Base() const { return *BaseXiZYV(); }
  // The evaluated course's mask of the resource step under way (nil between steps).
  UniqueObjet<TMasqueCours> FMasque;
  TValeursPlaces* FValeursPlacesPourParcours = nullptr;
  TypeDomaine FDomaineApplication;

 private:
  struct TypeEntreeCacheJoursFeries {
    TypeDomaine Semaines;
    bool Calcule = false;
  };
  // The mask becomes the context's (or none); the one it replaces is kept for MasqueCalcule.
  void PoserMasque(UniqueObjet<TMasqueCours> AMasque);
  // A mask of the course for the resources, computed in a kept one when there is one.
  UniqueObjet<TMasqueCours> MasqueCalcule(uint32_t ANumeroCours, uint32_t ANoRessourceAvant, uint32_t ANoRessourceApres,
                                          TypeGenreRessource AGenreRessourceAvant,
                                          TypeGenreRessource AGenreRessourceApres, bool ASurUneSeulePlace,
                                          const TypeDomaine& ADomaine);

  bool FPourSubstitut;
  bool FEnModeAutomatique = false;
  bool FEnModePartiesFantomes = false;
  uint32_t FOccurrenceRessourceARemplacer = 0;
  TypeDomaine FDomainePourCache;
  std::vector<TypeEntreeCacheJoursFeries> FCacheJoursFeries;
  TFabriqueEvaluationMeilleurePlace FFabriqueEvaluationMeilleurePlace;
  std::unique_ptr<TEvaluationMeilleurePlace> FEvaluationRessource;
  UniqueObjet<TTableauIndices> FNumerosCousinsAIgnorer;
  // Working storage kept from one evaluation to the next (emptied, never freed before the set).
  TypeTamponsCousins FTamponsCousins;
  TypeTableauIndices FCousins{};          // the cousins of the resource step under way
  std::vector<uint32_t> FCousinsRetenus;  // their relations as the search keeps them
  struct TypeCleGenants {
    uint32_t Cours;
    TypeGenreRessource Genre;
    uint32_t Numero;
    bool operator==(const TypeCleGenants&) const = default;
  };
  std::vector<TypeCleGenants> FClesGenants;                // the entries of blocking places a PreparerCousins met
  std::vector<UniqueObjet<TMasqueCours>> FMasquesReserve;  // the masks of finished steps, computed again
  TMemoireMasques FMemoireMasques;                         // what the masks read, kept while the base stands
  std::vector<uint32_t> FPartiesPere;                      // a heterogeneous father's class parts
  std::vector<uint32_t> FGroupesVus;                       // the room groups holding a room
  ListeCardinal FMatieres;                                 // the subjects of the resource evaluated
  // MatieresDuCoursPourRessource's answers, by course number then question, those of another generation
  // void (their storage taken by the next question of the course), and the key of the generation.
  struct TypeMatieresGardees {
    uint64_t Generation = 0;
    uint32_t Ressource = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    bool AvecMatierePere = false;
    TypeDomaine Domaine;
    std::vector<uint32_t> Matieres;
  };
  std::vector<std::vector<TypeMatieresGardees>> FMatieresGardees;
  // NombreOccurrencesNecessaires's counts, by course number then question, under the same generations.
  struct TypeOccurrencesGardees {
    uint64_t Generation = 0;
    uint32_t Ressource = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    TypeDomaine Domaine;
    uint32_t Nombre = 0;
  };
  std::vector<std::vector<TypeOccurrencesGardees>> FOccurrencesGardees;
  // The generation of the answers of the resource queries kept above, and its key.
  uint64_t FGenerationMatieres = 1;
  TCleTables<TRequetesRessource::NombreTablesLues> FCleMatieres;
  // ChercherCousinsRessource's relations kept (sorted, each once), by evaluated course number then
  // resource, weeks, the evaluated course's father and whether it is unplaced, and the parentage modes;
  // those of another generation void (their storage taken by the next question of the course). They
  // stand while the tables the search reads hold the change stamps they had at the start of an
  // evaluation (ValiderCousinsGardes), and again once the tables' stamps stand for those again after
  // temporary records (cle_tables.h; the same for the answers of the resource queries above). A substitute set, and an
  // evaluation with cousins to ignore, keep and read none.
  struct TypeCousinsGardes {
    uint64_t Generation = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    uint32_t Ressource = 0;
    uint32_t Pere = 0;
    bool FilsDePereNonPlace = false;
    bool Automatique = false;
    bool PartiesFantomes = false;
    TypeDomaine Domaine;
    std::vector<uint32_t> Relations;
  };
  void ValiderCousinsGardes();
  std::vector<std::vector<TypeCousinsGardes>> FCousinsGardes;
  uint64_t FGenerationCousins = 1;
  static constexpr size_t NombreTablesCousins = 11;
  TCleTables<NombreTablesCousins> FCleCousins;
  TypeTableauIndices FCoursIncompatiblesDejaTraites{};  // see NoterCoursIncompatibleDejaTraite
  bool FCoursIncompatiblesTenus = false;
};

// The engine's two sets of the main base (nil until built, or when the slot holds no course set).
TJeuDeContraintesCours* JeuDeContraintesCoursCourant();
TJeuDeContraintesCours* JeuDeContraintesCoursSubstituts();
// The same for a base's own engine state.
TJeuDeContraintesCours* JeuDeContraintesCoursDeBase(TBaseXiZYV& ABase, bool APourSubstitut);

}  // namespace nv
