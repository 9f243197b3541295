// The violation manager of the main base (`TGestionViolations`): it keeps the base's stored violations
// (`TXiViolation`) and their links to the courses that contribute to them (`TXiRelationViolationCours`)
// true as courses are posed, removed, split and compacted, answers the engine's counting questions
// (`IGestionViolations`), holds the forced violations, switches violation management on and off and
// rebuilds every violation.
//
// Writes: every change to the two tables goes through the base's violation service (`IServiceViolation`),
// so that it is journaled and notified; a service that raises, or a base without the service, makes the
// write answer false (a creation answers 0) and the caller goes on with the next record. Reads go straight
// to the tables, by number: no operation here moves a current record of the violation tables. The course
// table's current record is moved only where a violation object reads the current course (its
// contribution, `ContributionCoursCourant`), and is put back on every way out.
//
// Invariants the updates keep, for every stored violation V and every week w of its weeks
// (`FDomaineViole`):
//   1. V has at least one link, and every link names V and a course that exists;
//   2. `FQuantiteHebdo[w]` is the sum, read as V's diagnostic reads it, of the contributed quantities of
//      V's links whose contributed weeks hold w;
//   3. `FNbComplicesHebdo[w]` is the number of those links, a link naming a slave accomplice counting 2.
// When a violation is recomputed both the quantities and the counts of the weeks concerned are rebuilt
// from its links (`RecalculerSemaines`), so that the accomplice thresholds (2 and 3) read the number of
// contributing courses. `VerifierInvariants` checks 1 to 3 (for the tests).
//
// Order: a violation may be seen from one of its courses only (an oriented subject rule is read when the
// course of its first subject is evaluated). So that the result of a batch does not depend on the order
// of its courses, the rebuild records each course without withdrawing it first (the tables start empty),
// and the updates of a list of courses (`MajViolationsListeCours`, the resource and specific updates)
// withdraw every course before recording any.
//
// Commit mode (`TPersistable`): the manager is persistent; activation, emptying and rebuilding act on the
// tables only in `cCommitLocal`; in the other modes `Activer` and `ReconstruireXis` ask the server through
// the course service (`ActiverViolations`), and `cCommitInterdit` rebuilds nothing.
//
// The current base: the violation objects read the current base (`BaseZyvCourante`); the manager's base
// must be it while an update runs (it is for the main base, whose manager this is).
//
// Forced violations: a table in memory only, one record per identity (sorted by identity, compared byte
// by byte), with a current record for the relaxations (`ChercherViolationForcee`); it lives from
// `FixerLesViolationsForcees` to `LibererLesViolationsForcees` (also freed by `Activer(false)`,
// `ReconstruireXis` and the destructor).
//
// Ownership: the manager lives in the engine-state slot `GestionViolationsCourante` of the main base
// (`FabriquerGestionViolations`), which frees it before the relaxation set; the base and the course-
// constraint set (the slot `JeuDeContraintesCoursCourant`, made before it) are borrowed and outlive it.
// Threads: the main thread, like the engine (no lock); the rebuild lets the application process its
// messages every 10 courses: a course deleted meanwhile is skipped, and the links the courses before it
// made to it are withdrawn at the end; nothing else may change the violation tables meanwhile.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/domaine.h"
#include "engine/placement/gestion_violations_requetes.h"
#include "engine/placement/violations_potentielles.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class TAssouplissement;
class TBaseXiZYV;
class TJeuDAssouplissements;
class TJeuDeContraintesCours;
class TValeursPlacesAssouplies;

// Why a stored violation is forced: beyond its relaxation's plus threshold, too many similar violations
// on the resource, too many rules broken by the resource.
struct TypeCauseViolationForcee {
  bool vfForceeParSeuil = false;
  bool vfForceeParNombre = false;
  bool vfForceeParNombreDiagnostics = false;
  bool EstVide() const { return !vfForceeParSeuil && !vfForceeParNombre && !vfForceeParNombreDiagnostics; }
};

// One list of resource numbers per resource kind (teachers, groups, classes, class parts, rooms).
using TypeTableauDeRessources = std::array<std::vector<uint32_t>, 5>;

class TGestionViolations : public TPersistable, public IGestionViolations {
  NV_CLASSE(TGestionViolations, TPersistable)
 public:
  // Persistent; no forced table, no forced rebuild. AContraintes (may be nil: no re-diagnosis) is the set
  // that re-diagnoses a course at its place.
  TGestionViolations(TBaseXiZYV& ABase, TJeuDeContraintesCours* AContraintes);
  ~TGestionViolations() override;

  TBaseXiZYV& Base() const { return *FBase; }
  TJeuDeContraintesCours* Contraintes() const { return FContraintes; }

  // --- IGestionViolations ---
  bool GestionActive() const override;
  bool RetenirViolationsPotentielles() const override { return FRetenirViolationsPotentielles; }
  void SetRetenirViolationsPotentielles(bool AValeur) { FRetenirViolationsPotentielles = AValeur; }
  // Moves when one of the tables the answers read (violations, links, courses, classes, class parts and
  // their relations) holds another stamp or is another table, and when the forced table is fixed or
  // freed.
  uint64_t Estampille() const override;
  bool AViolationsForcees() const override { return FTableForceeTenue; }
  const TypeViolationForcee* ChercherViolationForcee(const TypeIdentiteViolation& AIdentite) override;
  const TypeViolationForcee* ViolationForceeCourante() const override;
  int32_t NombreDeViolationsForceesFixeesPourRessource(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                                       const TypeDomaine& ADomaine) override;
  int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                       uint32_t ASaufCours) override;
  bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                    uint32_t ASaufCours) override;
  uint32_t NombreDiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                const TypeDomaine& ADomaine, uint32_t ASaufCours) override;

  // --- the service-backed writes (false, or 0, when the service is missing or raised) ---
  uint32_t CreerViolation(TypeViolation& AViolation);
  bool ModifierViolation(uint32_t ANumero, TypeViolation& AViolation);
  bool SupprimerViolation(uint32_t ANumero);
  uint32_t CreerRelationViolationCours(TypeRelationViolationCours& ARelation);
  bool ModifierRelationViolationCours(uint32_t ANumero, TypeRelationViolationCours& ARelation);
  // The link deleted; then its violation too when no other link refers to it.
  bool SupprimerRelationViolationCours(uint32_t ANumero);

  // --- weeks and forced violations ---
  // The weeks on which the stored violation would still stand without the course (0: none left out): its
  // weeks within the weeks-if-absent of the course's links (for a father course, the links whose root or
  // slave's root it is; else those whose contributing course or slave accomplice it is).
  TypeDomaine DomaineVioleSansCours(uint32_t ANumeroViolation, uint32_t ASaufCours) const;
  // Why the stored violation (given by number: the tables keep no current record here) is forced on the
  // weeks under the relaxation; with no relaxation, by its threshold.
  TypeCauseViolationForcee LaViolationCouranteEstForcee(uint32_t ANumeroViolation,
                                                        const TAssouplissement* AAssouplissement,
                                                        const TypeDomaine& ADomaine);
  // Nothing when management is off. A new forced table: each stored violation that has a relaxation in
  // the set and that the set (when active) says is forced, on its weeks within ADomaine.
  void FixerLesViolationsForcees(const TJeuDAssouplissements* AAssouplissements, const TypeDomaine& ADomaine);
  void LibererLesViolationsForcees();

  // --- management ---
  // Nothing when switching on what is on. Local mode: the calculator parameter changed through its
  // service, then off: everything emptied and the forced table freed; on: every violation rebuilt.
  // Other modes: asked of the server through the course service.
  void Activer(bool AVal);
  // Every violation and link deleted through the service (local mode), then both tables emptied.
  void ViderViolations();
  // Local mode: the forced table freed, the tables emptied, every normal course's violations recorded
  // again at its place; distant mode: asks the server; forbidden mode: nothing.
  void ReconstruireXis(TValeursPlacesAssouplies& AValeursPlaces);
  // `ReconstruireXis` with the engine's relaxed values of the base (private ones when it has none).
  void ReconstruireViolationsCourantes();
  // Once a load: when management is off and a rebuild was asked, switches it on; the request forgotten.
  virtual void ApresChargementBase();
  void ForcerReconstructionApresChargement() { FForcerReconstructionApresChargement = true; }
  bool ApresSauverBase();
  bool AvantRestaurerBase() { return true; }
  bool ApresRestaurerBase() { return true; }
  bool VerifierRecursiviteRepas() const { return FCoursDejaRevusSiRepasTouche.empty(); }

  // --- updates on course changes (gestion_violations_maj.cpp; each does nothing when management is off)
  // The course's previous contributions withdrawn (AAnciennePlaceVraie not the grid's no-place), then,
  // when it is placed, its violations at its place recorded (re-diagnosed when the values do not hold
  // its evaluation there).
  void MajViolationsCoursCourant(const TypeDomaine& ADomaineModifie, TValeursPlacesAssouplies& AValeursPlaces,
                                 uint32_t AAnciennePlaceVraie);
  void MajViolationsCoursNumero(uint32_t ANumeroCours, const TypeDomaine& ADomaineModifie,
                                TValeursPlacesAssouplies& AValeursPlaces, uint32_t AAnciennePlaceVraie);
  // Each course removed, then each recorded again.
  void MajViolationsListeCours(const std::vector<uint32_t>& AListeCours, const TypeDomaine& ADomaineModifie,
                               TValeursPlacesAssouplies& AValeursPlaces);
  // The potential violations the values keep at the current course's place recorded on its weeks.
  void MajSurPoseCoursCourant(const TypeDomaine& ADomainePlacement, TValeursPlacesAssouplies& AValeursPlaces);
  // The course's contributions on the weeks withdrawn; violations no longer standing go.
  void MajSurDeposeCoursCourant(const TypeDomaine& ADomaineDepose, const TJeuDAssouplissements* AAssouplissements,
                                uint32_t AAnciennePlaceVraie);
  void MajSurDeposeCours(uint32_t ANumeroCours, const TypeDomaine& ADomaineDepose,
                         const TJeuDAssouplissements* AAssouplissements, uint32_t AAnciennePlaceVraie);
  // The copy takes every link of the origin, then withdraws its contributions on the weeks that stay
  // with the origin.
  void MajSurFractionnementCours(uint32_t ANumeroCopie, uint32_t ANumeroOrigine, const TypeDomaine& ADomaineOrigine,
                                 const TJeuDAssouplissements* AAssouplissements);
  // The current course absorbs the merged course's links.
  void MajSurCompactageCoursCourant(uint32_t ANumeroFusionne);
  // The normal placed courses of the resources removed, then recorded again, on the weeks.
  void MajViolationsRessources(const TypeTableauDeRessources& ATabRessources, const TypeDomaine& ADomaine,
                               TValeursPlacesAssouplies& AValeursPlaces);
  void MajViolationsRessource(TypeGenreRessource AGenre, uint32_t ANumero, const TypeDomaine& ADomaine,
                              TValeursPlacesAssouplies& AValeursPlaces);
  // The contributing courses of the stored violations of the resource (ANumeroRessource 0: of the kind;
  // the kind `Groupe`: any kind) of the diagnostics (empty: any) recorded again.
  void MajViolationsSpecifiques(const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnostics,
                                TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource,
                                TValeursPlacesAssouplies& AValeursPlaces);
  // The potential violations kept at the father's place tested recorded for the current course (each
  // child of a father).
  void SimulerCoursCourantPose(const TypeDomaine& ADomaine, uint32_t APlacePere, TypeGenrePeriode AFrequencePere,
                               TValeursPlacesAssouplies& AValeursPlaces);
  // The links of the current course on the weeks (and diagnostics, empty: any): as master (contributing
  // or root course) and as slave accomplice, by number.
  void AjouterRelationsViolationsCoursCourant(const TypeDomaine& ADomaine, const TypeDiagnostics& ADiagnostics,
                                              std::vector<uint32_t>& AListeOuMaitre,
                                              std::vector<uint32_t>& AListeOuEsclave);

  // --- checks ---
  // The invariants of the header on every stored violation; empty when they hold, else the first fault.
  std::string VerifierInvariants() const;

 private:
  struct TypeContributionCalculee;
  struct TypeViolationEnCours;

  // Service.
  IPtr<IServiceViolation> Service() const;
  // Queries.
  // The resource, then the resources linked to it (a class's parts, a class part's class); a resource
  // that no longer exists is still visited by its number.
  void ParcourirRessourcesLiees(TypeGenreRessource AGenre, uint32_t ANumero,
                                const std::function<void(TypeGenreRessource, uint32_t)>& AVisite) const;
  std::vector<uint32_t> ViolationsDeRessourceEtDiagnostic(TypeGenreRessource AGenre, uint32_t ANumero,
                                                          TypeDiagnostic ADiagnostic) const;
  // Updates (gestion_violations_maj.cpp).
  uint32_t NonPlace() const;
  bool CalculerContribution(TViolationPotentielle& AViolation, TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                            TypeDomaine& ASemaines, TypeContributionViolation& AContribution, uint32_t& ANumeroMaitre);
  void AjouterContribution(TypeViolationEnCours& AViolation, uint32_t ACours, const TypeContributionViolation& AC,
                           bool ARecalcul);
  bool EnregistrerViolation(const TypeDomaine& ADomaine, TViolationPotentielle& AViolation,
                            TypeInfosPoseViolation AInfosPose, const TJeuDAssouplissements* AJeu);
  void SupprimerViolationAvecRelations(uint32_t ANumeroViolation);
  void RecalculerSemaines(TypeViolation& AViolation, uint32_t ANumeroViolation, const TypeDomaine& ASemaines) const;
  void CalculerDomainesSiCoursAbsent(uint32_t ANumeroViolation, const TAssouplissement* AAssouplissement,
                                     const std::vector<uint32_t>& AExclus);
  void RetirerContributionLien(uint32_t ALien, const TypeDomaine& AX, const TJeuDAssouplissements* AJeu,
                               std::vector<uint32_t>& AASupprimer);
  void MajSiRepasTouche(uint32_t APlace, uint32_t ADuree, const TypeDomaine& ADomaine,
                        const TJeuDAssouplissements* AAssouplissements, bool AApresPose);
  uint32_t PlaceVraie(uint32_t ANumeroCours) const;
  // The links of courses (or slave accomplices) that no longer exist withdrawn, as a removal would.
  void RetirerLiensOrphelins(const TJeuDAssouplissements* AAssouplissements);

  TBaseXiZYV* FBase;
  TJeuDeContraintesCours* FContraintes;
  bool FRetenirViolationsPotentielles = false;
  bool FForcerReconstructionApresChargement = false;
  // The courses being re-examined by a meal-time re-check (guards its recursion).
  std::vector<uint32_t> FCoursDejaRevusSiRepasTouche;
  // The forced table: held or not, its records sorted by identity, the current one (-1: none).
  bool FTableForceeTenue = false;
  std::vector<TypeViolationForcee> FForcees;
  int32_t FForceeCourante = -1;
  // The change stamp, and the tables (and their stamps) it was last given for.
  static constexpr size_t NombreTablesLues = 6;
  mutable uint64_t FEstampille = 1;
  mutable std::array<const void*, NombreTablesLues> FTablesVues{};
  mutable std::array<uint64_t, NombreTablesLues> FEstampillesVues{};
};

// The manager in the base's engine-state slot; nil when the slot holds none (or another object).
TGestionViolations* GestionViolationsDeBase(TBaseXiZYV& ABase);

// The maker of the engine-state slot `GestionViolationsCourante`: a manager over the course-constraint
// set of the slot `JeuDeContraintesCoursCourant`.
TObject* FabriquerGestionViolations(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille);

// The engine's part of the application's reinitialisation after a load of the main base, run once a
// load: the statistics cleared when the base keeps any, the manager told (`ApresChargementBase`) unless
// the load is silent, then the relaxation set's active flag set to whether management is on. Nothing
// more for a base with no engine objects.
void ApresChargementBaseMoteur(TBaseXiZYV& ABase, bool ASilencieux);

}  // namespace nv
