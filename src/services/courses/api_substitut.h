// The substitute-course interface of the server (`TAPISubstitut`, `IServiceSubstitut`, on the course
// writer, services/courses/acces_cours_direct.h): decides which courses stand in the way of a substitute
// course and makes room for it (a normal course in the way is cancelled on those weeks for the cause
// `gcaPourFairePlace`, a substitute in the way loses them), keeps those cancellations matched to the
// substitutes that still need them, cancels and un-cancels courses for a cause, and publishes the weekly
// timetable's notices. The substitute records are written through the direct substitute service
// (`IServiceSubstitutDirect`, service_substitut_direct.h) and the course writer, the cancellations through
// the cancellation services; every call runs inside the caller's transaction.
//
// - The making-room lock: a counter (`VerrouillerMajAnnulationsPourFairePlace` /
//   `DeverrouillerMajAnnulationsPourFairePlace`); while it is held, `MettreAJourAnnulationsPourFairePlace`
//   only gathers its weeks, and the last unlock runs one update over their union. Every operation that
//   makes several changes holds it through a guard (`TVerrouMajAnnulations`), released on every path.
// - `MettreAJourAnnulationsPourFairePlace`: each making-room cancellation keeps, of the weeks asked, only
//   those where a substitute still stands in the course's slot (a collective overload keeps it whole); a
//   cancellation of a course that is gone, or left without week, is deleted.
// - `FairePlaceSubstitutCourant`: room made for a course (a substitute, a temporary one, or a dummy one
//   for a resource) at a place on weeks: "Le cours dépasse de la grille" when the slot passes the day's
//   end by more than one place; `EErreurPoseSubstitutFairePlace` (blocking courses, zone, obstacles) when
//   a refusing obstacle is met (not forced: any blocking course, absent resource, public holiday or
//   collective overload; forced: the last three only); otherwise every simple blocking course is cancelled
//   (a normal one) or loses the weeks (a substitute), and the normal courses already cancelled in the slot
//   get a making-room cancellation too. The normal course being replaced is hidden on its replaced weeks
//   meanwhile (`TModifCoursLocal`), so it never blocks its own substitute.
// - Cancelling a course (`AnnulerCours`) adds the weeks to its cancellation for the cause (and makes, for
//   an absence, the substitutes of the parts of the slot the absence leaves); cancelling a substitute takes
//   the weeks off it. `DesannulerCours` takes them off the cancellation and makes room again for the
//   course, answering false when it cannot. The list forms follow the array rules (`TypeOptionOperationTableau`).
// - Temporary substitutes (`CreerSubstitutTmp`, `LibererSubstitutTmp`): courses and relations in memory
//   only (engine/placement/cours_locaux.h), negative identifiers, never journalled nor seen by clients;
//   every operation that makes one destroys it on every path.
// - Changes through a temporary substitute of a course on the replaced weeks (`ModifierParSubstitutTmp`):
//   another place or duration (`ModifierPlaceEtDomaineDeCoursNumero`); a resource replaced, the rooms
//   kept (0), left out (0xFFFFFFFF) or replaced by one, a substitute of the course with exactly the same
//   resources that touches the new one joined to it (`ModifierRessourceCoursNumero`); the resources an
//   absence concerns left out, the week labels carried over, a model substitute losing those weeks. The
//   pupils of a course brought to another course's slot with its resources (`TransfererElevesVersCours`).
// - Compaction: `CompacterTousSubstituts` merges the identical substitutes of each normal course (the
//   direct substitute service's `CompacterSubstitut`). A substitute merged away is deleted through the
//   course interface, whose unlock of the course compaction asks for every substitute's compaction
//   again: while a compaction of substitutes runs (`TCompactageSubstitutsEnCours`), that nested request
//   does nothing.
// - Notices (none in simulation): a course cancelled on weeks, a substitute changed, before and after a
//   substitute's deletion, each on the base's publisher ("HEBDO") with the application's change notice.
//
// Registration: `IServiceSubstitut`, a local proxy only (a remote call is refused); the server's own code
// reaches the object with `GetAPISubstitut`. The public-holiday obstacle is always on: no switch of the
// server turns it off.
//
// Ownership: counted (kept alive by its proxy); the bases are borrowed. State: the lock counter and the
// weeks waiting for the last unlock, back to 0 and empty after each outermost locked operation. Threads:
// the main thread, one call at a time (the counter is a re-entrancy counter, not a thread lock).
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <unordered_map>

#include "core/domaine.h"
#include "core/mappings.h"
#include "model/timetable/collections_genre_ressource.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/maj_annulations_verrouillee.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "services/courses/acces_cours_direct.h"

namespace nv {

inline constexpr const char* MsgCoursDepasseGrille = "Le cours dépasse de la grille";
inline constexpr const char* MsgImpossiblePoserSubstitut = "Erreur : impossible de poser le substitut";
inline constexpr const char* MsgCoursPasMemeJourInitial = "Les cours ne sont pas tous du même jour initial";
// What an operation answers when a service it needs is not on the base's list, after "<class>.<operation>".
inline constexpr const char* MsgSubstitutNonDisponible = " non disponible sur ce serveur";

// Weeks of courses and of their relations hidden in memory (no command, no notice) for one search, put
// back by `ToutRetablir` and at the latest when the object goes.
class TModifCoursLocal {
 public:
  explicit TModifCoursLocal(TBaseXiZYV& ABase) : FBaseXi(ABase) {}
  ~TModifCoursLocal();
  TModifCoursLocal(const TModifCoursLocal&) = delete;
  TModifCoursLocal& operator=(const TModifCoursLocal&) = delete;

  // The course's relations meeting the weeks, then the course itself, lose them; each domain is
  // remembered before its first change.
  void IgnorerCours(uint32_t ANoCours, const TypeDomaine& ADomaine);
  // Every remembered domain written back (courses first, then relations), the memory emptied.
  void ToutRetablir();

 private:
  TBaseXiZYV& FBaseXi;
  std::unordered_map<uint32_t, TypeDomaine> FAssocCours;
  std::unordered_map<uint32_t, TypeDomaine> FAssocRelations;
};

class TAPISubstitut : public TServiceAccesCoursDirect, public virtual IServiceSubstitut {
  NV_CLASSE(TAPISubstitut, TServiceAccesCoursDirect)
 public:
  static constexpr uint32_t Visibilite = VisibiliteLocale;

  using TServiceAccesCoursDirect::TServiceAccesCoursDirect;

  void TransfererAnnulations(uint32_t ASource, uint32_t ACible, TypeDomaine ADomaine, bool ASupprimerSource) override;
  void MettreAJourAnnulationsPourFairePlace(TypeDomaine ADomaine) override;
  void FairePlaceATousSubstitutsSurDomaine(TypeDomaine ADomaine) override;
  void VerrouillerMajAnnulationsPourFairePlace() override;
  void DeverrouillerMajAnnulationsPourFairePlace() override;
  void AnnulerCours(uint32_t ACoursInitial, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                    uint32_t ANumeroCauseAnnulation, bool ACreerSubstitutsAutomatiquesSiAbsence) override;
  bool DesannulerCours(uint32_t ACours, TypeDomaine ADomaine, TypeGenreCauseAnnulation AGenreCauseAnnulation,
                       uint32_t ANumeroCauseAnnulation, bool ASupprimerSubstitutsStandardSiAbsence) override;
  IPtr<IResultat> AnnulerOuSupprimerLesCours(const TCardinalDynArray& ANumerosCours, TypeDomaine ADomaine,
                                             TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                             uint32_t ANumeroCauseAnnulation,
                                             TypeOptionOperationTableau AOption) override;
  IPtr<IResultat> DesannulerLesCoursNormaux(const TCardinalDynArray& ANumerosCours, TypeDomaine ADomaine,
                                            TypeGenreCauseAnnulation AGenreCauseAnnulation,
                                            uint32_t ANumeroCauseAnnulation,
                                            TypeOptionOperationTableau AOption) override;
  uint32_t CreerSubstitutPlace(uint32_t ACoursNormal, TypeDomaine ADomaineAnnule, TypeDomaine ADomaineSubstitue,
                               uint32_t APlace, uint32_t ADuree, bool AForcer, bool APourPermanence,
                               bool AEnleverRessourcesGenantes) override;
  uint32_t CreerSubstitutTmp(uint32_t ACoursModele, TypeDomaine ADomaineModele, TypeDomaine ADomainePotentiel,
                             uint32_t ADuree) override;
  void LibererSubstitutTmp(uint32_t ASubstitut) override;
  uint32_t ModifierPlaceEtDomaineDeCoursNumero(uint32_t ACoursModele, TypeDomaine ADomaineRemplace,
                                               TypeDomaine ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
                                               bool AForcer) override;
  uint32_t ModifierRessourceCoursNumero(uint32_t ACoursModele, TypeGenreRessource AGenreRessource,
                                        uint32_t ANumeroRessourceRemplacee, uint32_t ANumeroRessourceRemplacante,
                                        uint32_t ASalleRemplacante, TypeDomaine ADomaineRemplace,
                                        TypeDomaine ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
                                        bool AForcer) override;
  uint32_t ModifierMatiereCoursNumero(uint32_t ACoursModele, uint32_t AMatiere, uint32_t APourProf,
                                      TypeDomaine ADomaine) override;
  void FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ARessource, TypeDomaine ADomaine, uint32_t APlace,
                           uint32_t ADuree, uint32_t ACoursGenantNormal, bool AForcer) override;
  bool LeSubstitutTmpCourantEstPlacable(uint32_t APlace, uint32_t ACoursGenantAccepte,
                                        TypeDomaine ADomaineOuCoursGenantAccepte) override;
  uint32_t CreerSubstitutComplementaire(uint32_t ACoursInitial, uint32_t ASemaine, bool AForcer) override;
  void TrouerSubstitut(uint32_t ASubstitut, const TypePlaceEtDuree& AZone) override;
  void PoserSubstitutNumero(uint32_t ANumeroCours, TypeDomaine ADomaineDepart, TypeDomaine ADomaineCible,
                            uint32_t APlace, uint32_t ADuree, bool AForcer) override;
  void TraiterDeplacementCoursNumero(uint32_t ANumeroCours, uint32_t& ANumeroSubstitut, TypeDomaine ADomaineDepart,
                                     TypeDomaine ADomaineArrivee, uint32_t APlace, uint32_t ADuree,
                                     bool AForcer) override;
  uint32_t PoserSubstitutTmpCourant(uint32_t& ACoursRef, TypeDomaine ADomaineRemplace, uint32_t APlace,
                                    bool AForcer) override;
  void EnleverDomaineDeSubstitutNumero(uint32_t ASubstitut, TypeDomaine ADomaine, uint32_t ADeposePar) override;
  void EvaluerSubstitutDeCoursNumero(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                     bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs,
                                     uint32_t ADureeEvaluee, TypeDomaine ADomaineSubstitution,
                                     TypeDomaine ADomaineEvaluation) override;
  void EvaluerSubstitutDeCoursNumero(uint32_t ANumeroCours, TypeModeEvaluationCours AModeEvaluation,
                                     bool AAvecDiagnostic, const TypeDiagnostics& ADiagnosticsInactifs,
                                     uint32_t ADureeEvaluee, TypeDomaine ADomaine) override;
  void TransfererAmenagementsCours(uint32_t ADepuisCours, uint32_t AVersCours, TypeDomaine ADomaine) override;
  void CompacterTousSubstituts() override;
  void AjouterRemplacantsPourCours(uint32_t ACoursNormal, TypeDomaine ADomaine,
                                   TypeDeterminationRemplacement ADeterminationRemplacement,
                                   TMultiAssociationCardinalCardinal* ASubstitutsParRemplacant,
                                   TTableauIndices* AListeRemplacants, TTableauIndices* AListeMatieres) override;
  void AjouterRemplacantsSurPlacePourCours(uint32_t ACoursInitial, TypeDomaine ADomaine,
                                           TTableauIndices* ACousinsRemplacementSimple) override;
  uint32_t GetMatierePourSubstitut(uint32_t AProf, uint32_t ASubstitut) override;
  uint32_t MettreEnPermanence(uint32_t ACours, TypeDomaine ADomaine, uint32_t APlace, uint32_t ADuree) override;
  void EnleverPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) override;
  void MettreSubstitutEnPermanence(uint32_t ASubstitut, TypeDomaine ADomaine) override;
  void ModifierPonderationDeSusbstitutNumero(uint32_t ASubstitut, uint32_t APonderation, TypeDomaine ADomaine) override;
  void SupprimerAmenagementsALaSemaineDeCoursNumero(uint32_t ACours, bool AConserverAnnulations) override;
  uint32_t TransfererElevesVersCours(uint32_t ACoursSource, uint32_t ACoursCible, TypeDomaine ADomaineSource,
                                     TypeDomaine ADomaineCible, uint32_t ASalleRemplacante, bool AForcer) override;
  TypeTableauRemplissage GetRemplissageServices(TypeDomaine ADomaine) override;
  TCardinalDynArray DeplacerCoursSolidairement(const TCardinalDynArray& AListeCours,
                                               const TCardinalDynArray& ACoursAAnnuler, TypeDomaine ADomaineRemplace,
                                               TypeDomaine ADomaineRemplacant, int32_t ADeltaPlace,
                                               bool AForcer) override;
  TCardinalDynArray DeplacerCoursSolidairementSurJour(const TCardinalDynArray& AListeCours,
                                                      const TCardinalDynArray& ACoursAAnnuler,
                                                      TypeDomaine ADomaineRemplace, TypeDomaine ADomaineRemplacant,
                                                      int32_t AJourCible, bool AForcer) override;
  void NotifierApresModificationCours(uint32_t ANoCours, TypeDomaine ADomaineInitial, uint32_t ANoCoursFinal) override;

  // --- Operations of the object, for this service and the direct substitute service ---
  // Room made for the course ACours (see the header) at APlace for ADuree on ADomaine; ACousinGenantNormal
  // (0: none) is hidden on ADomaineGenantNormal meanwhile and keeps those weeks.
  void FairePlaceSubstitutCourant(uint32_t ACours, const TypeDomaine& ADomaine, uint32_t APlace, uint32_t ADuree,
                                  bool AForcer, uint32_t ACousinGenantNormal, const TypeDomaine& ADomaineGenantNormal,
                                  bool APourCoursBidon);
  // A copy of the substitute on ADomaineInchange, which leaves it (0 when none was made).
  uint32_t FractionnerSubstitutNumero(uint32_t ASubstitut, const TypeDomaine& ADomaineInchange,
                                      uint32_t ACoursNormalPartieFractionnee);
  void SupprimerSubstitut(uint32_t ASubstitut, uint32_t ADeposePar);
  // The parts of the slot left either side of the hole; false when the hole misses it or covers it.
  static bool CalculerPlacesReliquats(uint32_t ADebutInitial, uint32_t ADureeInitial, uint32_t ADebutTrou,
                                      uint32_t ADureeTrou, uint32_t& ADebutAvant, uint32_t& ADureeAvant,
                                      uint32_t& ADebutApres, uint32_t& ADureeApres);
  // The relations of the source meeting ADomaineDepart (but those whose resource is in ASauf) copied to
  // the target on ADomaineCible, in memory when the target is a temporary course.
  void TransfererRelationsCoursRessource(uint32_t ANoSource, uint32_t ANoCible, const TypeDomaine& ADomaineDepart,
                                         const TypeDomaine& ADomaineCible, const TypeEnsemblesRessources* ASauf,
                                         bool ACibleEstLocalTmp);
  void TransfererRelationsVersDomainePotentielCible(uint32_t ANoSource, uint32_t ANoCible, const TypeDomaine& ADomaine,
                                                    const TypeEnsemblesRessources* ASauf, bool ACibleEstLocalTmp);
  // The resources, on ADomaineSubstitue, of the courses that would block a substitute of the normal
  // course at the place (the normal course aside), and those its absences concern.
  void RemplirRessourcesOccupeesParCoursGenantsdeACousinNormal(const TypeDomaine& ADomaineAnnule,
                                                               const TypeDomaine& ADomaineSubstitue, uint32_t APlace,
                                                               uint32_t ADuree, uint32_t ACousinGenantNormal,
                                                               TypeEnsemblesRessources& ARessourcesOccupees);
  bool SubstitutNumeroPasChangeDeSemaine(uint32_t ASubstitut);
  // The substitute ANoCours is identical to the reference course (its subject, real place and duration
  // or the imposed ones, status, weeks kept, weighting, resources and teachers' subjects).
  bool SubstitutCourantCompatibleAvecCours(uint32_t ARef, uint32_t ANoCours, uint32_t APlaceImposee,
                                           uint32_t ADureeImposee);
  // The week labels of the map given to the course on the weeks, errors ignored.
  void AffecterEtiquettesSemaines(uint32_t ACours, const TypeDomaine& ADomaine, const MappingCardinalCardinal& AMap);

  void NotifierAnnulationCours(uint32_t ACours, const TypeDomaine& ADomaine);
  void NotifierApresModifSubstitut(uint32_t ASubstitut, const TypeDomaine& ADomaine);
  void NotifierAvantSupprSubstitut(uint32_t ASubstitut, uint32_t ADeposePar);
  void NotifierApresSupprSubstitut();

  // The substitutes of the parts of the course's slot an absence leaves (ACreer), or those taken back.
  void GererSubstitutsReliquatsAbsence(bool ACreer, uint32_t ACours, const TypeDomaine& ADomaine, uint32_t AAbsence);
  void GererReliquatsSemaine(bool ACreer, uint32_t ACours, uint32_t ADebutTrou, uint32_t ASemaine, uint32_t AFinTrou);
  // The substitute of the overlap of the slot and the absence, without the resources it concerns.
  void GererSubstitutsAbsencePartielle(bool ACreer, uint32_t ACours, const TypeDomaine& ADomaine, uint32_t AAbsence);
  void GererSubstitutAbsencePartielleSemaine(bool ACreer, uint32_t ACours, uint32_t AAbsence, uint32_t AFinTrou,
                                             uint32_t ADebutTrou, const TypeDomaine& ADomaine);
  void EnleverDomaineDesSubstitutsCompatibles(uint32_t ACours, uint32_t ACoursReference, uint32_t ADureeImposee,
                                              uint32_t APlaceImposee, const TypeDomaine& ADomaine);
  // The absent resource and those linked to it (for a class, the groups its parts compose too).
  void RessourcesConcerneesParAbsence(uint32_t AAbsence, TypeEnsemblesRessources& ARessources);
  bool ToutesRessourcesDuGenreAbsentes(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ADomaine);
  bool CoursMaintenuMalgreAbsence(uint32_t ACours, uint32_t AAbsence, const TypeDomaine& ADomaine);
  // PoserSubstitutTmpCourant for the temporary substitute ATmp.
  uint32_t PoserSubstitutTmpCourant(uint32_t ATmp, uint32_t& ACoursRef, const TypeDomaine& ADomaineRemplace,
                                    uint32_t APlace, bool AForcer);

  int32_t VerrousMajAnnulations() const { return FVerrousMajAnnulations; }
  bool CompactageSubstitutsEnCours() const { return FCompactagesEnCours > 0; }
  const TypeDomaine& DomaineMajAnnulations() const { return FDomaineMajAnnulations; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  IPtr<IServiceSubstitutDirect> Direct() const;
  uint32_t PlacesParSemaine() const;
  // A new substitute of the model at APlace for ADuree (0: the model's) on the replacing weeks, made
  // through a temporary substitute of the model on the replaced weeks: AChanger (may be empty) changes it
  // before the resources an absence concerns leave it, AAjuster (may be empty) after, and may move its
  // place, lengthen it and force its posing. Publication is blocked and the lock held meanwhile; the
  // model's week labels on the replaced weeks pass to the new substitute, and a model substitute loses the
  // replaced weeks. The new substitute or 0 (a father model: nothing is made).
  uint32_t ModifierParSubstitutTmp(uint32_t ACoursModele, const TypeDomaine& ADomaineRemplace,
                                   const TypeDomaine& ADomaineRemplacant, uint32_t APlace, uint32_t ADuree,
                                   bool AForcer, const std::function<void(uint32_t ATmp)>& AChanger,
                                   const std::function<void(uint32_t ATmp, uint32_t& APlace, bool& AForcer)>& AAjuster);

  int32_t FVerrousMajAnnulations = 0;
  TypeDomaine FDomaineMajAnnulations;
  // The temporary substitute made current by CreerSubstitutTmp (0: none), for the interface's methods
  // that work on "the current temporary substitute".
  uint32_t FSubstitutTmpCourant = 0;
  // The compactions of substitutes under way (see TCompactageSubstitutsEnCours).
  int32_t FCompactagesEnCours = 0;

  friend class TCompactageSubstitutsEnCours;
};

// A compaction of substitutes under way for the guard's life.
class TCompactageSubstitutsEnCours {
 public:
  explicit TCompactageSubstitutsEnCours(TAPISubstitut& AApi) : FApi(AApi) { ++FApi.FCompactagesEnCours; }
  ~TCompactageSubstitutsEnCours() { --FApi.FCompactagesEnCours; }
  TCompactageSubstitutsEnCours(const TCompactageSubstitutsEnCours&) = delete;
  TCompactageSubstitutsEnCours& operator=(const TCompactageSubstitutsEnCours&) = delete;

 private:
  TAPISubstitut& FApi;
};

// The publication of interface events blocked on the base's publisher for the guard's life.
class TBlocageApi {
 public:
  explicit TBlocageApi(TBaseXiZYV& ABase);
  ~TBlocageApi();
  TBlocageApi(const TBlocageApi&) = delete;
  TBlocageApi& operator=(const TBlocageApi&) = delete;

 private:
  TBaseXiZYV& FBase;
};

// The substitutes of an association of replacing teachers to their substitutes, each once, ascending.
std::set<uint32_t> SubstitutsDesRemplacants(TMultiAssociationCardinalCardinal& ASubstitutsParRemplacant);

// The object behind the base's `IServiceSubstitut` (nil when the list holds none).
TAPISubstitut* GetAPISubstitut(TListeProxiesServicesInvocables* AListe);

}  // namespace nv
