// The direct course service (`TServiceCoursDirect`, on the course writer, services/courses/acces_cours_direct.h):
// the service the course interface (`IServiceCours`) and the clients call to create, duplicate and delete
// courses (`IServiceCoursDirect`, its methods in their slot order). Every write goes through the writer.
// - `CreerCoursSurModele`: the record as given, its alternation computed when 0.
// - `CreerCoursSimples`: nothing for 0 courses; the weeks, duration, frequency, resources and calendar
//   checked (`EArgumentInvalide`, fixed messages), then the courses made in one transaction, each with its
//   own identifier, their alternation applied, their resources attached (in simulation directly, with a
//   group's components; otherwise through the course interface): a resource refused raises
//   `ERessourceRefuseeDansCours`, nothing made.
// - `Supprimer`: compaction locked for the whole call and always released; in one transaction each course
//   in turn: an absent one counts `CODE_REFUS_COURS_INEXISTANT`, an imposed one without the option
//   `CODE_REFUS_COURS_VERROUILLE`; a placed normal course is taken off the grid first (a refusal counted
//   under its lowest code, the course kept), a father's children deleted first (their refusals merged,
//   the father kept); the others deleted by the writer. Then, in the same transaction, the rooms of several
//   occurrences of the normal courses treated have their occurrences spread again
//   (`MettreAJourOccurrencesSalle`, services/shared/groupes_de_salles.h).
// - `Dupliquer`: one entry per model, the duplicate's number or 0 for a model refused (absent, not a normal
//   course, a child without father given, weeks out of its own or empty); each duplicate in a transaction
//   of its own, with its resource relations cut to its weeks (their precisions), its availabilities, its
//   alternation when its weeks changed, a father's children; a serialisable failure refuses that model
//   alone. Compaction locked meanwhile.
// - `CreerFils`, `DupliquerFils`: a child course in its father (a simple father becomes a father in the
//   `Personnalise` distribution, its session hindrances deleted, its cancellations passed to the child).
// - The imports' creations: courses of lessons cut to at most a day's places, their teachers, modality,
//   group name and co-teaching.
// - `Fractionner`: an absent course answers `CODE_REFUS_COURS_INEXISTANT`; weeks that cut a calendar period
//   of the course's calendar in the middle raise `EArgumentInvalide`; otherwise the engine's split
//   (engine/placement/fractionnement_cours.h) in a transaction, rolled back when it refuses.
// - `VerrouillerCompactage`: the base's lock counter (never below 0) changed, and the connection's record
//   with it (model/timetable/verrous_compactage.h, both restored by a rollback); once the counter is 0
//   every substitute course is compacted first (`IServiceSubstitut.CompacterTousSubstituts`, when the
//   base has that service), then the fathers of the courses listed (every normal simple or father course
//   for [0]) are compacted, the
//   counter raised meanwhile: each merges in turn the lowest course of its identifier compatible with it
//   (services/courses/compactage_cours.h) and its children their partners, the relations' and weeks'
//   union taken, the arrangements passed on, the merged course deleted.
// - `DesactiverRecompactageCoursNumero`: a course (a child's father) that shares its identifier gets new
//   identifiers, its children too, so that it never merges with its former pieces.
// - The changes over weeks (co-teaching, inter-class, export status, week choice, site, weighting,
//   alternation, modality, label, lock): references checked first; per course, an absent one counted, one
//   whose weeks reach beyond the calendar periods the weeks touch split first (a refused split counted),
//   one the change's filter rejects counted `CODE_REFUS_CONDITIONS_SPECIFIQUES`; the others changed,
//   children too where the change says so; the changed courses then offered to compaction.
// - The changes without weeks (distribution mode, exports, prints, calendar, subject, lock, yellow lock,
//   failure reason, splittability, anchoring): per course, an absent one and one the change's check
//   refuses counted; the accepted ones, then the children of accepted fathers where the change says so,
//   changed. A course rewritten on a model keeps its ident.
// - `FractionnerCoursDuTableau`: every listed course of the period's calendar (else `EArgumentInvalide`
//   before anything) split on the period less its closed weeks, refusals ignored.
// - `CoursFilsEnSimples`: compaction locked; per father, in a transaction, its children made simple at
//   their true places (a single teacher's group name cleared unless it is the course's national group's),
//   the father deleted (a refusal raises `EEtapeRefusee`; a failure counts `CODE_REFUS_TRANSACTION` and goes
//   on to the caller).
// - `CoursPeresEnSimples`: compaction locked; a placed father is tried in a simulation always rolled back
//   (taken off, duplicated as a simple course, that course tested at the father's place): when it could
//   not stay, `CODE_REFUS_SUPERPOSITION` unless taking it off is allowed; then in a transaction its
//   children's cancellations pass to it, its children are deleted (their refusals counted, the father
//   kept), it becomes a simple course (taken off when it must), cancelled where its resources are absent.
// - `TesterPermutabilite` (0 permutable; 1 not a father; 2 fewer than two teachers on the weeks or a child
//   without teacher; 3 a real distribution other than `Simple`; 4 weeks other than its potential ones; 5
//   closed potential weeks), `DupliquerPermuter`: n - 1 copies of a permutable father of n children, the
//   groups, classes and parts of each copy's children (ordered by their first teacher) moved on by one.
// - `MajDomainesTousCoursSurModificationPeriode`: the boundary between two consecutive periods of a
//   calendar moves. Refused (`EArgumentInvalide`) when the two periods' weeks before and after differ in
//   sum or hold a closed week of the calendar; nothing when the first period keeps its weeks. Otherwise,
//   compaction locked, in one transaction: the courses whose potential weeks were the whole of a first
//   period left empty deleted (their children with them); each course of one period only follows it
//   (`TransformerSemainesPeriodes`), taken off the grid first (its father) when it keeps no week of its
//   frequency, its placed weeks and its relations' weeks on the two periods following (a relation left
//   without weeks deleted); courses of both periods keep their weeks. The substitute courses of the weeks
//   that change period make room again, every resource is marked to be brought up to date and the
//   half-board filling recomputed. A refused deletion, taking off or making room raises `EEtapeRefusee`,
//   the transaction rolled back.
//
// Registration: `IServiceCoursDirect` with mask 2 and its record-number parameters travelling as idents;
// the writer's `IServiceCours_DirectBasNiveau`, which writes whole records with no check of lock, closed
// week or placement, as a local-only proxy (every remote call refused). Rights: subject `DQ_Cours`, the
// action by method (`Actions` for the names that do not give it).
//
// Ownership: counted (kept alive by its proxies); the bases are borrowed. Threads: the main thread, one call
// at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "model/shared/genres_semaines.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/droits_services.h"
#include "services/courses/acces_cours_direct.h"
#include "services/shared/service_table.h"

namespace nv {

inline constexpr const char* MsgCreationDomainePotentielVide = "Création cours domaine potentiel vide";
inline constexpr const char* MsgCreationDureeNulle = "Création cours durée 0";
inline constexpr const char* MsgCreationFrequenceIncompatible =
    "Création cours sur fréquence incompatible avec son domaine potentiel";
inline constexpr const char* MsgCreationSansRessource = "Création cours sans ressource sans autorisation";
inline constexpr const char* MsgCreationCalendriersIncompatibles =
    "Création de cours avec ressources de calendriers incompatibles";
inline constexpr const char* MsgCreationSimulationRessourceRefusee =
    "Création de cours en simulation refusée car ressource refusée";
inline constexpr const char* MsgCreationRessourceRefusee = "Création de cours refusée car ressource refusée";
inline constexpr const char* MsgDuplicationDomaineVide = "Duplication de cours sur domaine vide";
inline constexpr const char* MsgDuplicataFractionneVide =
    "Cours placé, duplicata refusé car fractionné sur domaine cours vide";
inline constexpr const char* MsgDuplicataAlternanceRefusee =
    "Cours duplicata abandonné car modification alternance refusée";
inline constexpr const char* MsgDuplicataFilsRefuse = "Cours père duplicata abandonné car duplication fils refusée";
inline constexpr const char* MsgFilsDeFils = "Création de cours fils d'un cours déjà fils";
inline constexpr const char* MsgFilsApresFinPere = "Création de cours fils commençant après la fin du père";
inline constexpr const char* MsgFilsFinitApresPere = "Création de cours fils finissant après son père";
inline constexpr const char* MsgDupliquerFilsNonFils = "DupliquerFils appelé sur cours non fils";
inline constexpr const char* MsgFractionnementIncomplet = "Le domaine de fractionnement est incomplet.";
inline constexpr const char* MsgFractionnementIncompatible = "Demande de fractionnement sur domaine incompatible";
inline constexpr const char* MsgPereRefuseSuppression = "Cours père refusé à la suppression";
inline constexpr const char* MsgDupliquerEnSimpleRefuse = "ANORMAL, DupliquerCoursEnSimple a été refusé";
inline constexpr const char* MsgCoursNonPermutable = "Cours non permutable";
inline constexpr const char* MsgImportCoVide = "Import cours coenseignement: vide de ressources";
inline constexpr const char* MsgImportCoCreation = "Import cours coenseignement: création refusée";
inline constexpr const char* MsgImportCoProfs = "Import cours coenseignement: ajout professeurs refusé";
inline constexpr const char* MsgImportCoModalite = "Import cours coenseignement: modalité refusée";
inline constexpr const char* MsgImportNonCoProfs = "Import cours non coenseignement: plus de profs que de cours";
inline constexpr const char* MsgImportNonCoVide = "Import cours non coenseignement: vide de ressources";
inline constexpr const char* MsgImportNonCoCreation = "Import cours non coenseignement: création refusée";
inline constexpr const char* MsgImportNonCoProf = "Import cours non coenseignement: ajout professeur refusé";
inline constexpr const char* MsgImportNonCoModalite = "Import cours non coenseignement: modalité refusée";
inline constexpr const char* MsgPeriodesNonEquilibrees =
    "Modification périodes non équilibrée, les sommes des domaines avant et après diffèrent";
inline constexpr const char* MsgPeriodesCloturees = "Modification périodes avec semaines clotûrées !?";
inline constexpr const char* MsgPeriodesSuppressionRefusee =
    "Les cours à supprimer pour pouvoir modifier la période ont été refusés";
inline constexpr const char* MsgPeriodesDeposeRefusee =
    "Les cours à déposer pour pouvoir modifier la période ont été refusés";
inline constexpr const char* MsgPeriodesAnnulationsRefusees =
    "Des annulations nécessaires aux aménagements à la semaine ont été refusées";

// A deletion nothing stops: locked courses and closed weeks too.
inline const TypeOptionsSuppressionCours SuppressionComplete{
    TypeOptionSuppressionCours::cAutoriserSuppressionVerrouilles,
    TypeOptionSuppressionCours::cSupprimerAussiSurDomaineCloture};

// A change over weeks: whether a course is accepted on its weeks (none: every course), and the change of a
// record (for a child: true when the child must be rewritten).
using TFiltreModification = std::function<bool(uint32_t ACours, const TypeDomaine& ASemaines)>;
using TModificateurCours = std::function<bool(TypeCours& ACours, bool AFils)>;
// A change without weeks: the refusal of a course (`CODE_REFUS_OK`: accepted; none: every course), and the
// change of a record (AAvant: a child's father before its change, nil for the course listed; false: the
// child is not rewritten).
using TVerificationModification = std::function<TypeCodeRefus(const TypeCours& ACours)>;
using TModificateurListe = std::function<bool(uint32_t ANumero, TypeCours& ACours, const TypeCours* AAvant)>;

class TServiceCoursDirect
    : public TServiceTable<TServiceCoursDirect, IServiceCoursDirect, TypeCours, TServiceAccesCoursDirect> {
  NV_CLASSE(TServiceCoursDirect, TServiceAccesCoursDirect)
 public:
  using TServiceTable::TServiceTable;
  static constexpr const char* Classe = "TServiceCoursDirect";
  static constexpr uint32_t Visibilite = VisibiliteProduit;
  static constexpr bool ArticlesParDefaut = false;
  static const TActionDeclaree Actions[13];
  static TXiClientServeur<TypeCours>* TableDe(TBaseXiZYV& ABase) { return ABase.FCours; }

  // The lesson durations of a duration cut into pieces of at most a day's places, the last one the rest.
  TCardinalDynArray DecouperDureeEnSeances(uint32_t ADuree) const;

  // --- creation, duplication, deletion ---
  void CreerCoursSurModele(TypeCours& AContenuCours, uint32_t& ANumeroCours) override;
  TCardinalDynArray CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                      const TypeDomaineHebdomadaire& ADomainePotentiel, uint32_t ADuree,
                                      uint32_t AMatiere, const TCardinalDynArray& ANumerosRessources,
                                      TypeGenreRessource AGenreRessources, uint32_t ACalendrier,
                                      bool AAutoriserCreationVide) override;
  TypeRefusMultiple Supprimer(const TCardinalDynArray& AListeCours, TypeOptionsSuppressionCours AOptions) override;
  TCardinalDynArray Dupliquer(const TCardinalDynArray& AListeCoursModeles, uint32_t ACoursPereDuplicata,
                              const TypeDomaineHebdomadaire& ADomainePotentielDuplicata, uint32_t ADuree,
                              TypeModeDuplicationCours AMode) override;
  uint32_t CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                     uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;
  uint32_t DupliquerFils(uint32_t ACoursFils) override;
  TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                   const TCardinalDynArray& AClasses, const TCardinalDynArray& AProfs,
                                                   const TCardinalDynArray& AMatieresPrecisees, uint32_t AModalite,
                                                   const std::string& ANomGroupeGEP) override;
  TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t AMatiere, const TCardinalDynArray& AClasses,
                                                      const TCardinalDynArray& AProfs, const TCardinalDynArray& ADurees,
                                                      uint32_t AModalite, const std::string& ANomGroupeGEP) override;

  // The first free run of relative places of the child's father for another child (start, length,
  // period); false when there is none (start the places per week, length 0). The reference period is the
  // father's, the child's for a father of the fortnight Q; for A and B weeks a place free in either starts
  // the run, of the weeks it is free in, and the run goes on while its weeks stay free.
  virtual bool PlaceLibreDansPere(uint32_t ACoursFils, uint32_t& ADebut, uint32_t& ALongueur,
                                  TypeGenrePeriode& APeriode);
  // The permutability code of the father on the weeks (0: permutable).
  int TesterPermutabilite(uint32_t ACours, const TypeDomaine& ADomaine);
  // The weeks of the move of a period boundary: those outside the two periods stay; weeks of the first
  // before give the whole first after, weeks of the second the whole second; the school year's weeks
  // give the whole year.
  TypeDomaine TransformerSemainesPeriodes(const TypeDomaine& ASemaines, const TypeDomaine& AAncien1,
                                          const TypeDomaine& ANouveau1, const TypeDomaine& AAncien2,
                                          const TypeDomaine& ANouveau2) const;

  // --- the changes, the move of a period boundary, splits and compaction ---
  void ModifierCoursSurModele(uint32_t ANumeroCours, const TypeCours& AModele) override;
  TypeRefusMultiple ModifierCoEnseignement(const TCardinalDynArray& AListeCours,
                                           const TypeDomaineHebdomadaire& ADomaine, bool AValeur) override;
  TypeRefusMultiple ModifierAvecInterClasse(const TCardinalDynArray& AListeCours,
                                            const TypeDomaineHebdomadaire& ADomaine, bool AValeur) override;
  TypeRefusMultiple ModifierSite(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                 uint32_t ASite) override;
  TypeRefusMultiple ModifierPonderation(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                        uint32_t APonderation) override;
  TypeRefusMultiple ModifierAlternance(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                       uint32_t AAlternance) override;
  TypeRefusMultiple ModifierModalite(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                     uint32_t AModalite) override;
  TypeRefusMultiple ModifierLibelle(const TCardinalDynArray& AListeCours, const TypeDomaineHebdomadaire& ADomaine,
                                    uint32_t ALibelle) override;
  TypeRefusMultiple ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours,
                                                 TypeStatutExportationSTSWEB AValeur,
                                                 const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierChoixSemaine(const TCardinalDynArray& AListeCours, TypeChoixSemaine AValeur,
                                         const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefusMultiple ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours,
                                                TypeModeRepartition AMode) override;
  TypeRefusMultiple ModifierStatutExportationTamBrix(const TCardinalDynArray& AListeCours,
                                                     TypeStatusExportationTamBrix AStatutExport) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours, TypeImpsMonoBloc AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours,
                                                   TypeImpSeancesProfs AMode) override;
  TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& AListeCours, uint32_t ACalendrier) override;
  TypeRefusMultiple ModifierMatiere(const TCardinalDynArray& AListeCours, uint32_t AMatiere,
                                    TypeModaliteDElection AModaliteDElection) override;
  TypeRefusMultiple ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou) override;
  TypeRefusMultiple ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours,
                                             const TypeDomaineHebdomadaire& ADomaine, TypeVerrou AVerrou) override;
  TypeRefusMultiple SetVerrouJaune(const TCardinalDynArray& AListeCours, bool AVal) override;
  TypeRefusMultiple ModifierRaisonEchec(const TCardinalDynArray& AListeCours, TypeRaisonEchec ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(const TCardinalDynArray& AListeCours, bool AFractionnable) override;
  TypeRefusMultiple AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier,
                                                  const TypeDomaineHebdomadaire& AAncienDomaine1,
                                                  const TypeDomaineHebdomadaire& ANouveauDomaine1,
                                                  const TypeDomaineHebdomadaire& AAncienDomaine2,
                                                  const TypeDomaineHebdomadaire& ANouveauDomaine2) override;
  TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) override;
  TypeRefusMultiple CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                       TCardinalDynArray& ACoursSimplesFinaux) override;
  TypeRefusMultiple CoursPeresEnSimples(const TCardinalDynArray& AListeCoursPeres, bool AAutoriserDepose) override;
  TCardinalDynArray DupliquerPermuter(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine) override;
  TypeRefus Fractionner(uint32_t ACours, const TypeDomaineHebdomadaire& ADomaine, uint32_t& ANumeroCree) override;
  void FractionnerCoursDuTableau(const TCardinalDynArray& ATableauCours, uint32_t ANumeroPeriodeFraction) override;
  void VerrouillerCompactage(int32_t ASens, const TCardinalDynArray& ACours,
                             uint32_t AIdentifiantConnexionVuDuServeur) override;
  void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TServiceTable::ObtenirInterface(iid, obj);
  }
  // The writer's interface local-only, then the course service's with its idents.
  void DefinirProxies() override;

  // The simple and father courses compatible with the course for a merge, ascending (for a father, with
  // each of its children too); none when the course or a child shares its identifier with no other.
  TCardinalDynArray TrouverCoursCompatibles(uint32_t ACours);
  // While candidates remain, the lowest merged into the course.
  void CompacterCours(uint32_t ACours);
  // AFusionne merged into ACours: the partners of the course and its children merged, the arrangements
  // passed on, AFusionne deleted.
  void FusionnerCours(uint32_t ACours, uint32_t AFusionne);
  // The course's partner in AFusionne (itself or its child of the course's identifier): its relations,
  // weeks, state and modes taken by the course.
  void FusionnerPartenaire(uint32_t ACours, uint32_t AFusionne);
  // The changes over weeks and without weeks (service_cours_direct_modifications.cpp).
  TypeRefusMultiple ModifierCoursSurDomaine(const TCardinalDynArray& AListeCours,
                                            const TypeDomaineHebdomadaire& ADomaine, const TFiltreModification& AFiltre,
                                            const TModificateurCours& AModifier);
  TypeRefusMultiple ModifierListe(const TCardinalDynArray& AListeCours, const TVerificationModification& AVerifier,
                                  const TModificateurListe& AModifier, bool AAvecFils);
  // The father of a list of fathers; false, the refusal counted, for an absent course or one that is not a
  // father.
  bool LirePere(uint32_t ACours, TypeCours& APere, TypeRefusMultiple& ARefus);
  // A child made simple: its single teacher's group name cleared, unless it is the course's national group's.
  void EffacerNomGroupeProfUnique(uint32_t ACours);
  // A placed course locked (`Impose`, its yellow lock cleared) or unlocked (`Pose`); whether it changed.
  static bool AppliquerVerrou(TypeCours& ACours, TypeVerrou AVerrou);
  // A relation of the course with the resource on the weeks, from the relation table's defaults.
  uint32_t CreerRelationRessource(uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaine,
                                  uint32_t ARessource);

  // The whole-year constant for weeks that make the school year, other weeks as they are.
  TypeDomaine AnneeOuSemaines(const TypeDomaine& ASemaines) const;

 private:
  // The year's frequency weeks of a period (A: QZ1, B: QZ2, any other: H).
  TypeDomaine DomaineFrequence(TypeGenrePeriode APeriode) const;
  // The duplicate of one model (0 when refused), in a transaction of its own.
  uint32_t DupliquerModele(uint32_t AModele, uint32_t ACoursPere, const TypeDomaine& ADomaine, uint32_t ADuree,
                           TypeModeDuplicationCours AMode);
  // One simple course of the imports: the classes, on the whole year.
  uint32_t CreerCoursImport(uint32_t ADuree, uint32_t AMatiere, const TCardinalDynArray& AClasses,
                            const char* AMessage);
  // The group name on the teacher's relation of each course.
  void DonnerNomGroupe(const TCardinalDynArray& ACours, uint32_t AProf, const std::string& ANomGroupe);
};

}  // namespace nv
