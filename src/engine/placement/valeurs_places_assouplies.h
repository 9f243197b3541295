// The per-place values of an evaluation when relaxations and violations are managed
// (`TValeursPlacesAssouplies`), and their counters (`TValeursIntermediairesAssouplies`).
//
// While a constraint is applied it registers its violable (contraintes_cours.h). A forbid at a place
// under a violable is first weighed as a potential violation: the violable's pending pre-violation is
// made into a violation object of its diagnostic's class (violations_potentielles.h), kept in the
// place's list (merged into the first kept one it is mergeable with, which takes the union of the
// weeks), and the relaxation of the set that covers it decides on which of the weeks it can be
// accepted. Accepted weeks become suspect only (the cause recorded, the store of relaxed diagnostics
// told); the others are forbidden as in the plain values. Without a violable, or for a cause that is
// not violable in the single-week forbid, the plain values' behaviour is kept exactly. A range forbid
// under a violable is weighed and forbidden in one pass over its starts, with the outcome of each start
// forbidden alone in order; without a counter responsible for it, a start whose kept violation has the
// identity and weeks of the last one weighed takes the same accepted weeks.
//
// A violable is kept only when its diagnostic is one of the 36 violable ones and the violation manager
// of the base manages violations or asks potential violations to be kept. A week is accepted only when
// management is on, the set has a relaxation for the violation, and the resource may still carry one:
// forced violations (the manager's forced table, looked up by identity, then for a class part by its
// class's identity) and the relaxation's allowance give the number allowed; the similar violations the
// manager stores (the course evaluated left out) must stay below it; the relaxation's plus threshold,
// its extra condition, the stored violations on the same days and the calculator's maximum of violated
// rules per resource decide the other weeks; a counter responsible for the forbid must then accept to
// lower its threshold on each week (`ReincrementerDomaine`). What the manager answers of an identity on
// some weeks, the course evaluated left out, is kept from one violable and one evaluation to the next
// until the manager's change stamp moves (gestion_violations_requetes.h).
//
// Counters: a relaxed counter keeps a forbidding threshold per place and week (1 after
// initialisation), lowered by the relaxation's re-increment, and the weeks whose re-increment was
// refused, which stay refused at that place until the counters are initialised again. While one of its
// decrements runs, the owner's violable names it as responsible (nil again afterwards, whatever the way
// out).
//
// Ownership: the values own their violation lists (a place's list holds storage only from its first
// violation; an emptied list keeps its storage for the next evaluation); violations are freed by
// `Initialiser`, `Copier` and the destructor, or moved by `TransfererViolationsDe`, except the plain
// violations the values made themselves from the violable's pre-violation: those stay in their place's
// list out of use, and a later forbid at that place fills one again instead of making a new one (a run
// of evaluations makes them by the thousand). A violation read from the values is valid until the values are
// initialised, copied or freed, or its place's list transferred. The relaxation set, the violable and the
// base are only pointed at. Relaxed counters come from the pool
// `ReserveValeursIntermediairesAssouplies` of the pools the values were made with (in the engine
// state of the main base, `EtatMoteur(base).Reserves()`) and go back there. The engine's own values
// (`ValeursPlacesCourantes`) are made by `FabriquerValeursPlacesCourantes` over the relaxation set of
// the base's engine state.
//
// Failure: `Copier` from plain values raises EInvalidCast before anything changes; a violation whose
// weeks do not meet the weeks asked is dropped and those weeks are forbidden.
// Threads: the main thread; evaluations are not re-entrant.
#pragma once

#include <cstdint>
#include <typeinfo>
#include <vector>

#include "core/domaine.h"
#include "core/objet.h"
#include "engine/domain/tableau_domaine.h"
#include "engine/placement/delta_seuil_violation.h"
#include "engine/placement/valeurs_intermediaires.h"
#include "engine/placement/valeurs_places.h"
#include "engine/placement/violations_potentielles.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class IGestionViolations;
struct TypeViolationForcee;
class TAssouplissement;
class TBaseXiZYV;
class TJeuDAssouplissements;
class TValeursIntermediairesAssouplies;

// The diagnostics under which a constraint's violation may be relaxed: 4 to 19, 21 to 28, 33 to 38,
// the meal service, the occupation peak, the weekly order, the shortened days and the imposed
// sequences.
inline constexpr TypeDiagnostics DiagnosticsViolables = [] {
  using D = TypeDiagnostic;
  TypeDiagnostics ensemble;
  const auto intervalle = [&](D ADe, D AA) {
    for (auto d = static_cast<size_t>(ADe); d <= static_cast<size_t>(AA); ++d) ensemble.Inclure(static_cast<D>(d));
  };
  intervalle(D::DiagMaximumHoraireRessourceJourneeAB, D::DiagMatieresIncompatiblesDeuxJours);
  intervalle(D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirQ);
  intervalle(D::DiagPoidsPedagogiquesJournee, D::DiagSitesIncompatiblesDureeTrajet);
  for (D d : {D::DiagDemiPensionPasDeService, D::DiagPicOccupation, D::DiagOrdreHebdo, D::DiagJoursEcourtesGarantis,
              D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee})
    ensemble.Inclure(d);
  return ensemble;
}();

class TValeursPlacesAssouplies : public TValeursPlaces {
  NV_CLASSE(TValeursPlacesAssouplies, TValeursPlaces)
 public:
  // On the grid; counters from the pools; the set (may be nil) and the base (whose violation manager,
  // calculator parameters and store of relaxed diagnostics are read; nil: none) only pointed at.
  TValeursPlacesAssouplies(const TypeInfoGrilleCalcul& AInfoBase, TReservesValeurs& AReserves,
                           TJeuDAssouplissements* AAssouplissements, TBaseXiZYV* ABase);
  // On the grid, pools, set and base of the model; nothing else is taken.
  explicit TValeursPlacesAssouplies(const TValeursPlacesAssouplies& AModele);
  ~TValeursPlacesAssouplies() override;

  TJeuDAssouplissements* Assouplissements() const { return FAssouplissements; }
  TViolable* ContrainteViolable() const { return FContrainteViolable; }
  TBaseXiZYV* Base() const { return FBase; }

  // --- life ---
  // The violable forgotten, the plain initialisation, every violation freed.
  void Initialiser(const TContexteContraintes* AContexte, TDiagnostics* ADiagnostics, const TypeDomaine& ADomaine,
                   bool AAvecSurDiagnostic) override;
  // Kept when violable (see the top of this file), nil otherwise.
  void SetContrainteViolable(TViolable* AViolable) override;
  // The plain copy, the source's set taken when these values have none, then every own violation freed
  // (violations are not copied). EInvalidCast when the source is not relaxed values.
  void Copier(const TValeursPlaces& ASource) override;

  // --- counters ---
  // A free relaxed counter table of the pool attached to these values, or a new one.
  TValeursIntermediaires* InstancierValeursIntermediaires() override;
  // The relaxed pool emptied, then the plain one.
  void ViderValeursIntermediaires() override;

  // --- forbids ---
  bool InterdireSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                             TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs) override;
  // Answers the weeks actually forbidden.
  TypeDomaine InterdireDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                    TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs) override;

  // --- the relaxed path ---
  struct TypeEvaluationViolation {
    int32_t Increment = 0;
    TypeDomaine Refusees;
    TypeDomaine Acceptees;
  };
  // The violable's pre-violation made a violation at the place and weighed on the weeks (a violable
  // must be set).
  TypeEvaluationViolation EvaluerViolation(const TypeDomaine& ADomaine, uint32_t APlace);
  // The violation restricted to the weeks, then kept at the place or merged into the first kept one it
  // is mergeable with (which takes its weeks): answers the kept object, or nil when nothing of it met
  // the weeks (it is then freed).
  TViolationPotentielle* AjouterViolationALaPlace(const TypeDomaine& ADomaine, uint32_t APlace,
                                                  UniqueObjet<TViolationPotentielle> AViolation);
  // The weeks of ADomaine on which the violation may be accepted at the place.
  TypeDomaine DomaineViolationAcceptee(const TypeDomaine& ADomaine, const TViolationPotentielle& AViolation,
                                       const TypeDeltaSeuilViolation& ADelta, uint32_t APlace);

  // The places of the range, walked as the range forbids walk them, each noting the violable's
  // violation on its weeks that are not suspect yet; nothing is decided or forbidden.
  void ViolationDelocalisee(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                            const TMasqueCours* AMasque, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                            TypeGenreDiagnostic AGenreDiagno);
  void ViolationDelocalisee(int32_t ASemaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                            const TMasqueCours* AMasque, const TTableauDomaine* AExclus, TypeDiagnostic ACauseDiagno,
                            TypeGenreDiagnostic AGenreDiagno);
  void NoterViolationDelocalisee(const TypeDomaine& ADomaine, uint32_t APlace);
  void NoterViolationDelocalisee(int32_t ASemaine, uint32_t APlace);

  // --- the violations found ---
  // The walk of a place's list, in order; nil at its end or for a place outside the grid.
  TViolationPotentielle* PremiereViolationALaPlace(uint32_t APlace) {
    FIndiceParcours = 0;
    FListeParcours = APlace < FViolations.size() ? &FViolations[APlace] : nullptr;
    return ViolationSuivanteMemePlace();
  }
  TViolationPotentielle* ViolationSuivanteMemePlace() {
    if (!FListeParcours) return nullptr;
    while (FIndiceParcours < FListeParcours->Nombre)
      if (TViolationPotentielle* v = FListeParcours->Gardees[FIndiceParcours++].Objet.get()) return v;
    return nullptr;
  }
  uint32_t NombreViolationsALaPlace(uint32_t APlace) const {
    return APlace < FViolations.size() ? FViolations[APlace].Nombre : 0;
  }
  // This place's list freed, then the source's violations there moved into it, in order (the source's
  // list left empty). ADomaine is not used.
  void TransfererViolationsDe(TValeursPlacesAssouplies& ASource, const TypeDomaine& ADomaine, uint32_t APlace);

  // The base's violation manager; nil when none.
  IGestionViolations* Gestion() const;

 private:
  // A kept violation and whether the values made it themselves as a plain violation: such a one merges
  // by identity alone (the plain class's rule) and stays in its place's list for reuse when the list is
  // emptied.
  struct TypeViolationGardee {
    UniqueObjet<TViolationPotentielle> Objet;
    bool Reutilisable = false;
  };
  // A place's list: its violations are the first `Nombre` entries, in order, never nil; the entries after
  // them hold reusable violations out of use, or nothing. `AvecAutres`: one of the violations is not
  // reusable (it is freed when the list is emptied).
  struct TypeListeViolations {
    std::vector<TypeViolationGardee> Gardees;
    uint32_t Nombre = 0;
    bool AvecAutres = false;
  };
  // What the relaxation and the manager decide of a violation's identity and weeks, whatever the place:
  // its relaxation, whether nothing can be accepted (no relaxation, management off, the allowance used
  // up), the forced weeks (and the identity of the forced record found), the weeks the plus threshold
  // may grant. Kept for the last identity, weeks and course asked while the violable is kept: a range
  // forbid asks at each of its places, and the stored violations do not change while a constraint is
  // applied.
  struct TypeDecision {
    bool Valide = false;
    TypeIdentiteViolation Identite;
    TypeDomaine DomaineViolation, Semaines;
    uint32_t SaufCours = 0;
    TAssouplissement* Assouplissement = nullptr;
    bool Refusee = true;
    TypeDomaine Forcees, Plus;
    TypeIdentiteViolation IdentiteForcee;
  };
  // The kept decision when it holds (inlined), else `DeciderANouveau`.
  [[gnu::always_inline]] const TypeDecision& Decider(const TViolationPotentielle& AViolation,
                                                     const TypeDomaine& ASemaines);
  [[gnu::noinline]] const TypeDecision& DeciderANouveau(const TViolationPotentielle& AViolation,
                                                        const TypeDomaine& ASemaines);
  // What the manager answered of an identity on weeks, the course evaluated left out, under its change
  // stamp: the forced record found (the class's for a class part; nil when none meets the weeks) and the
  // forced violations of its resource on the weeks; the counts of stored violations, asked when the
  // decision first needs them (-1: not yet). Generation 0: never filled.
  struct TypeReponsesGestion {
    uint64_t Generation = 0;
    TypeIdentiteViolation Identite;
    uint64_t Semaines = 0;
    uint32_t SaufCours = 0;
    const TypeViolationForcee* Forcee = nullptr;
    int32_t ForceesDeRessource = 0;
    int32_t Semblables = -1;
    int32_t Diagnostics = -1;
    int8_t MemesJours = -1;
  };
  // The answers kept for the identity, weeks and course, or new ones whose forced part is asked (the
  // forced table is then positioned as the look-up left it); every kept answer is dropped when the
  // manager's stamp moves or another manager answers.
  TypeReponsesGestion& Reponses(IGestionViolations& AGestion, const TypeIdentiteViolation& AIdentite,
                                const TypeDomaine& ASemaines, uint32_t ASaufCours);

  // Every place's list emptied (the places that hold some are listed).
  void LibererViolations();
  void LibererViolationsALaPlace(uint32_t APlace);
  // A place gets its first violation: it joins the listed ones.
  [[gnu::always_inline]] void NoterPlaceAvecViolations(uint32_t APlace);
  // The first kept violation at the place mergeable with the one given, which it takes the weeks of;
  // nil when none.
  TViolationPotentielle* Fusionner(uint32_t APlace, const TViolationPotentielle& AViolation);
  // The first kept violation at the place mergeable with a plain violation of the pre-violation on the
  // weeks, which takes them; nil when none. The same as `Fusionner` for that violation, without making it.
  [[gnu::always_inline]] TViolationPotentielle* FusionnerPreViolation(uint32_t APlace,
                                                                      const TypePreViolation& APreViolation,
                                                                      const TypeDomaine& ASemaines);
  // The violation put at the end of the place's list (a reusable one out of use moved after it).
  TViolationPotentielle* Garder(uint32_t APlace, UniqueObjet<TViolationPotentielle> AViolation,
                                bool AReutilisable = false);
  // A plain violation of the pre-violation on the weeks at the end of the place's list: the reusable one
  // out of use there filled again, or a new one.
  [[gnu::always_inline]] TViolationPotentielle* GarderViolationSimple(uint32_t APlace,
                                                                      const TypePreViolation& APreViolation,
                                                                      const TypeDomaine& ASemaines);
  // Whether the diagnostic's violations are of a declared class (the answer for the last diagnostic
  // asked is kept while the violable is).
  bool ClasseDeclaree(TypeDiagnostic ADiagnostic);
  // `InterdireDomainePlace` under a violable, for weeks asked.
  [[gnu::noinline]] TypeDomaine InterdireDomainePlaceViolable(const TypeDomaine& ADomaine, uint32_t APlace,
                                                              TypeDiagnostic ACauseDiagno,
                                                              TypeGenreDiagnostic AGenreDiagno,
                                                              const TypeArgsEtendus* AArgs);
  // The forbid of a range under a violable, its starts weighed in one pass (without a violable: the plain walk).
  TypeDomaine InterdirePlageDomaine(const TypeDomaine& ADomaine, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                    const TMasqueCours* AMasque, const TTableauDomaine* AExclus,
                                    TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno,
                                    const TypeArgsEtendus& AArgs) override;
  // The body of `InterdireDomainePlaceViolable`, inlined into the range's pass.
  // What a range's pass weighed last: the weeks accepted for a kept violation of an identity, its weeks
  // and the weeks asked of it. Without a counter responsible for the forbid, they depend on nothing else.
  struct TypePeseePlage {
    bool Valide = false;
    TypeIdentiteViolation Identite;
    uint64_t DomaineViolation = 0, Semaines = 0, Acceptees = 0;
  };
  // The body of `InterdireDomainePlaceViolable`, inlined into the range's pass (APlage: the range's last
  // weighing, nil for a forbid alone or under a counter).
  [[gnu::always_inline]] TypeDomaine InterdireSousViolable(const TypeDomaine& ADomaine, uint32_t APlace,
                                                           TypeDiagnostic ACauseDiagno,
                                                           TypeGenreDiagnostic AGenreDiagno,
                                                           const TypeArgsEtendus* AArgs,
                                                           TypePeseePlage* APlage = nullptr);
  // The violable's violation noted at the place on the weeks (APesee: a violation was kept there) and
  // the weeks of them on which it is accepted, as a word (bit w: week w); AIncrement: the violable's.
  // (The weighing's steps are inlined into the forbids: a forbid under a violable pays one call frame.)
  [[gnu::always_inline]] uint64_t PeserViolation(const TypeDomaine& ADomaine, uint32_t APlace, int32_t& AIncrement,
                                                 bool& APesee, TypePeseePlage* APlage = nullptr);
  // `DomaineViolationAcceptee` as a word.
  [[gnu::always_inline]] uint64_t SemainesViolationAcceptees(const TypeDomaine& ADomaine,
                                                             const TViolationPotentielle& AViolation,
                                                             const TypeDeltaSeuilViolation& ADelta, uint32_t APlace);
  // `AjouterViolationALaPlace` for the violable's pending violation (its delta and increment given back).
  [[gnu::always_inline]] TViolationPotentielle* AjouterViolationDuViolable(const TypeDomaine& ADomaine, uint32_t APlace,
                                                                           int32_t& AIncrement,
                                                                           TypeDeltaSeuilViolation& ADelta);
  // The weeks accepted made suspect at the place, with the cause, the increment and the relaxed store.
  void RendreSuspectes(const TypeDomaine& AAcceptees, const TypeDomaine& ARaisons, uint32_t APlace, int32_t AIncrement,
                       TypeDiagnostic ACauseDiagno, TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus* AArgs);
  TDiagnostics* StoreAssouplis() const;
  // Whether these values are of this class itself (not of a kind derived from it).
  bool EstDeCetteClasse() const;
  // The course evaluated (0: none), left out of the manager's counts.
  uint32_t CoursEvalueNumero() const;

  TypeListeViolations* FListeParcours = nullptr;
  size_t FIndiceParcours = 0;
  TViolable* FContrainteViolable = nullptr;
  // The manager that let the violable be kept (its questions go there while it is kept).
  IGestionViolations* FGestion = nullptr;
  TypeDecision FDecision;
  // The manager's answers kept, in pairs of entries (an answer goes in the pair its key chooses); the
  // table grows while more answers are asked under one stamp than half of it holds.
  std::vector<TypeReponsesGestion> FReponses;
  IGestionViolations* FGestionReponses = nullptr;
  uint64_t FEstampilleReponses = 0, FGenerationReponses = 0;
  uint32_t FReponsesSousEstampille = 0;
  TJeuDAssouplissements* FAssouplissements = nullptr;
  TBaseXiZYV* FBase = nullptr;
  // One list per place of the week.
  std::vector<TypeListeViolations> FViolations;
  // The places whose list got a violation since the last emptying, and whether each is listed.
  std::vector<uint32_t> FPlacesAvecViolations;
  std::vector<uint8_t> FPlaceListee;
  // The slot's object at the last look for the manager, its dynamic type and the manager found in it.
  mutable const TObject* FObjetGestion = nullptr;
  mutable const std::type_info* FTypeObjetGestion = nullptr;
  mutable IGestionViolations* FGestionTrouvee = nullptr;
  // The last diagnostic whose class was asked, valid while FClasseConnue.
  TypeDiagnostic FDiagnosticClasse = TypeDiagnostic::DiagAucun;
  bool FClasseConnue = false;
  bool FClasseDeclaree = false;
};

class TValeursIntermediairesAssouplies : public TValeursIntermediaires {
  NV_CLASSE(TValeursIntermediairesAssouplies, TValeursIntermediaires)
 public:
  explicit TValeursIntermediairesAssouplies(TValeursPlacesAssouplies& AValPlaces);
  ~TValeursIntermediairesAssouplies() override;

  // The owner; nil while free in its pool; EInvalidCast when attached to values that are not relaxed.
  TValeursPlacesAssouplies* ValeursPlaces() const;
  TAssouplissement* Assouplissement() const { return FAssouplissement; }
  const TTableauDomaine& DomaineInterdictionFerme() const { return FDomaineInterdictionFerme; }

  // The plain initialisation; every threshold 1 on the weeks (0 elsewhere); no refused week; the
  // relaxation of the owner's violable for the resource kind evaluated, when the set is active.
  void InitialiserValeurs(int32_t AValeur, const TypeDomaine& ADomaine) override;
  int32_t Seuil(int32_t ASemaine, uint32_t APlace) const override {
    return FSeuilsAssouplis.GetValeur(ASemaine, APlace);
  }
  // The plain setting; a threshold above the value comes down to it (over a domain: when the largest
  // threshold of the weeks is above it, every week's).
  void AffecterValeur(int32_t ASemaine, uint32_t APlace, int32_t AValeur) override;
  void AffecterValeur(const TypeDomaine& ADomaine, uint32_t APlace, int32_t AValeur) override;

  // The plain primitives (their test reading the thresholds directly), with this table named responsible
  // by the owner's violable while they forbid.
  bool DecrementerSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                               TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) override;
  TypeDomaine DecrementerDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno, const TypeArgsEtendus& AArgs) override;
  bool RetirerBitsSemainePlace(int32_t ASemaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                               TypeGenreDiagnostic AGenreDiagno, BitSet ABits) override;
  TypeDomaine RetirerBitsDomainePlace(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACauseDiagno,
                                      TypeGenreDiagnostic AGenreDiagno, BitSet ABits) override;

  // Whether the relaxation lowers the threshold of the week at the place (AForcee: the week is forced);
  // a refusal closes the week at the place until the next initialisation.
  bool Reincrementer(int32_t ASemaine, uint32_t APlace, bool AForcee);
  // AAcceptees: the weeks of AP + AF not closed at the place whose threshold could be lowered, in
  // ascending order (AF: the forced weeks).
  void ReincrementerDomaine(const TypeDomaine& AP, uint32_t APlace, TypeDomaine& AAcceptees, const TypeDomaine& AF);

 private:
  // The owner's violable names this table during the call.
  template <class F>
  auto CommeResponsable(F&& AAction);
  // The plain test of a decrement over the weeks (bits 1 to 52): each counter lowered, the weeks fallen
  // below their threshold that the forbid being notified has not just made impossible.
  uint64_t DecrementerEtTesterSemaines(uint64_t ASemaines, uint32_t APlace, int32_t AValeur);
  // The week not closed at the place, with this table responsible.
  bool ReincrementerSemaine(int32_t ASemaine, uint32_t APlace, bool AForcee, TViolable* AViolable);

  TAssouplissement* FAssouplissement = nullptr;
  // The owner last checked to be relaxed values.
  mutable const TValeursPlaces* FValeursVerifiees = nullptr;
  TTableauDomaine FDomaineInterdictionFerme;
  TValeursHebdoParPlace FSeuilsAssouplis;
  // The weeks the thresholds were last initialised on, and the places whose row of thresholds was written
  // since, each listed once: an initialisation on the same weeks writes those rows again, the others being
  // as it would leave them.
  uint64_t FSemainesSeuils = 0;
  std::vector<uint32_t> FPlacesSeuilsEcrits;
  std::vector<uint8_t> FPlaceSeuilsEcrits;
  void NoterSeuilsEcrits(uint32_t APlace) {
    if (APlace >= FPlaceSeuilsEcrits.size() || FPlaceSeuilsEcrits[APlace]) return;
    FPlaceSeuilsEcrits[APlace] = 1;
    FPlacesSeuilsEcrits.push_back(APlace);
  }
  // Every threshold 1 on the weeks, 0 elsewhere.
  void InitialiserSeuils(const TypeDomaine& ADomaine);
};

// The values as relaxed ones (nil for nil); EInvalidCast ("Transtypage incorrect : " and their class) when
// they are not.
TValeursPlacesAssouplies* CommeValeursPlacesAssouplies(TValeursPlaces* AValeurs);

// The maker of the engine-state slot `ValeursPlacesCourantes`: relaxed values on the grid, over the
// relaxation set of the slot `JeuDAssouplissementsCourant` (none when it holds no set), with the pools
// of the base's engine state, whose relaxed pool is emptied first.
TObject* FabriquerValeursPlacesCourantes(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille);

}  // namespace nv
