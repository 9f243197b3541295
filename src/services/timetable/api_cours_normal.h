// The server's own course interface (`TAPICoursNormal`, `IServiceCours`): the one entry through which the
// server's code (the other services, the placement engine, the substitutes' tools, the imports) creates,
// deletes, duplicates, modifies, places, takes off the grid, splits and compacts courses and changes their
// resources. It writes no table itself: each operation is handed to a direct course service
// (`IServiceCoursDirect`, `IServicePlacementCoursDirect`, `IServiceRessourceCoursDirect`, fetched from the
// base's proxy list at each call), and what it adds is the announcement of the operation to the
// subscribers of the base's publisher, on the path ("API", "TAPICoursNormal", the operation's word, the
// course), the argument the course's record (an empty record for a course no longer in the table).
//
// The brackets around an operation: a modification (or deletion) of a list first announces "Avant..." for
// each course of the list that exists, blocks the API and mutes each such course's "Apres..." node while
// the direct services work (so their own announcements of these courses are not delivered), then, whatever
// the operation did or raised, gives back what it muted, unblocks the API and announces "Apres..." for
// every course of the list (a course gone meanwhile as "ApresSuppression"); a creation announces nothing
// before and "ApresCreation" for each new course after. Brackets nest (a direct service may call back into
// this interface); the API-blocking counter then counts the depth. In simulation nothing is announced and
// nothing is blocked or muted. The publisher's tables' current records (courses, course-resource
// relations) are saved around each announcement, so that a subscriber cannot move the caller's cursor.
//
// The interface is local to the server: a client's call is refused by its local-only proxy. Single-course
// variants build the one-course list, call the list method and reduce its counted refusals to their set.
//
// Ownership: counted (kept alive by its proxy in the base's list); the bases are borrowed.
// Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "core/exceptions_serialisables.h"
#include "kernel/chemins_evenements.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "net/services/proxies_services_locaux.h"
#include "net/services/services_parametres_zyv.h"

namespace nv {

inline constexpr const char* NomClasseApiCours = "TAPICoursNormal";
inline constexpr const char* MsgTropCoursCrees = " a anormalement créé plus d'un cours";
inline constexpr const char* ContexteDupliquerUnique = "TAPICoursNormal.DupliquerUnique";
inline constexpr const char* ContexteDupliquerCoursEnSimple = "TAPICoursNormal.DupliquerCoursEnSimple";

// A duplication expected to make one course made several: the courses made (they stay created).
class ETropCoursCrees : public EExceptionSerialisable {
  NV_EXCEPTION_SERIALISABLE(ETropCoursCrees, EExceptionSerialisable)
 public:
  ETropCoursCrees(const std::string& AContexte, TCardinalDynArray AListeCours);

  const TCardinalDynArray& ListeCours() const { return FListeCours; }

  // The message, then the number of courses and each course (32 bits each).
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

 private:
  TCardinalDynArray FListeCours;
};

class TAPICoursNormal : public TServiceZYV, public virtual IServiceCours {
  NV_CLASSE(TAPICoursNormal, TServiceZYV)
 public:
  static constexpr uint32_t Visibilite = VisibiliteLocale;

  TAPICoursNormal(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXi* ABaseXi);

  // The connection under which the compaction locks of this interface are taken.
  uint32_t IdentConnexion() const { return FIdentConnexion; }

  TCardinalDynArray CreerCoursSimples(int32_t ANombreCours, TypeGenrePeriode AQuinzainesPotentielles,
                                      TypeDomaine ADomainePotentiel, uint32_t ADuree, uint32_t AMatiere,
                                      TypeGenreRessource AGenreRessource, const TCardinalDynArray& ANumerosRessources,
                                      uint32_t ACalendrier) override;
  uint32_t CreerCoursSimple(TypeGenrePeriode AQuinzainesPotentielles, TypeDomaine ADomainePotentiel, uint32_t ADuree,
                            uint32_t AMatiere, TypeGenreRessource AGenreRessource,
                            const TCardinalDynArray& ANumerosRessources, uint32_t ACalendrier) override;
  TypeRefusMultiple Supprimer(const TCardinalDynArray& AListeCours, TypeOptionsSuppressionCours AOptions) override;
  TypeRefus Supprimer(uint32_t ACours, TypeOptionsSuppressionCours AOptions) override;
  uint32_t Dupliquer(uint32_t ACoursModele, TypeDomaine ADomainePotentielDuplicata, uint32_t ADuree,
                     bool ASansLesSalles) override;
  TCardinalDynArray Dupliquer(const TCardinalDynArray& AListeCoursModeles, TypeDomaine ADomainePotentielDuplicata,
                              bool ASansLesSalles) override;
  uint32_t DupliquerCoursEnSimple(uint32_t ACoursModele, TypeDomaine ADomainePotentielDuplicata) override;
  uint32_t CreerFils(uint32_t ACoursPere, TypeGenrePeriode AQuinzaine, uint32_t APlaceRelative, uint32_t ADuree,
                     uint32_t AMatiere, uint32_t AAlternance, uint32_t APonderation) override;
  uint32_t DupliquerSeance(uint32_t ACoursFils) override;
  TCardinalDynArray CreerCoursImportCoenseignement(uint32_t ADureeAGenerer, uint32_t AMatiereGenerique,
                                                   const TCardinalDynArray& AClasses, const TCardinalDynArray& AProfs,
                                                   const TCardinalDynArray& AMatieresPrecisees, uint32_t AModalite,
                                                   const std::string& ANomGroupeGEP) override;
  TCardinalDynArray CreerCoursImportNonCoenseignement(uint32_t AMatiere, const TCardinalDynArray& AClasses,
                                                      const TCardinalDynArray& AProfs, const TCardinalDynArray& ADurees,
                                                      uint32_t AModalite, const std::string& ANomGroupeGEP) override;
  TypeRefusMultiple ModifierLibelle(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                    TypeDomaine ADomaine) override;
  TypeRefusMultiple ModifierSite(const TCardinalDynArray& AListeCours, uint32_t ANumero, TypeDomaine ADomaine) override;
  TypeRefusMultiple ModifierPonderation(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                        TypeDomaine ADomaine) override;
  TypeRefusMultiple ModifierAlternance(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                       TypeDomaine ADomaine) override;
  TypeRefusMultiple ModifierModalite(const TCardinalDynArray& AListeCours, uint32_t ANumero,
                                     TypeDomaine ADomaine) override;
  TypeRefusMultiple ModifierCoEnseignement(const TCardinalDynArray& AListeCours, bool AVal,
                                           TypeDomaine ADomaine) override;
  TypeRefusMultiple ModifierInterClasse(const TCardinalDynArray& AListeCours, bool AVal, TypeDomaine ADomaine) override;
  TypeRefusMultiple ModifierModeRepartitionReel(const TCardinalDynArray& AListeCours,
                                                TypeModeRepartition AMode) override;
  TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& AListeCours, uint32_t ACalendrier) override;
  TypeRefusMultiple ModifierStatutExportationTamBrix(const TCardinalDynArray& AListeCours,
                                                     TypeStatusExportationTamBrix AStatutExport) override;
  TypeRefusMultiple ModifierStatutExportationSTS(const TCardinalDynArray& AListeCours,
                                                 TypeStatutExportationSTSWEB AStatutExportSTS,
                                                 TypeDomaine ADomaine) override;
  TypeRefusMultiple ModifierImpressionMonoBloc(const TCardinalDynArray& AListeCours, TypeImpsMonoBloc AMode) override;
  TypeRefusMultiple ModifierImpressionSeancesProfs(const TCardinalDynArray& AListeCours,
                                                   TypeImpSeancesProfs AMode) override;
  TypeRefusMultiple ModifierEchec(const TCardinalDynArray& AListeCours, TypeRaisonEchec ARaison) override;
  TypeRefusMultiple ModifierFractionnabilite(const TCardinalDynArray& AListeCours, bool AFractionnable) override;
  TypeRefusMultiple ModifierMatiereEtModalite(const TCardinalDynArray& AListeCours, uint32_t AMatiere,
                                              TypeModaliteDElection AModaliteDElection) override;
  TypeRefusMultiple ModifierVerrou(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou) override;
  TypeRefusMultiple ModifierVerrouSurDomaine(const TCardinalDynArray& AListeCours, TypeVerrou AVerrou,
                                             TypeDomaine ADomaine) override;
  TypeRefusMultiple SetVerrouJaune(const TCardinalDynArray& AListeCours, bool AVal) override;
  TypeRefus ModifierChoixSemaine(uint32_t ACours, TypeChoixSemaine AChoix, TypeDomaine ADomaine) override;
  TypeRefusMultiple AncrerSeancesPere(uint32_t ACours, bool AAncrer) override;
  TypeRefus ModifierPonderation(uint32_t ACours, uint32_t ANumero, TypeDomaine ADomaine) override;
  TypeRefus ModifierAlternance(uint32_t ACours, uint32_t ANumero, TypeDomaine ADomaine) override;
  TypeRefus ModifierCoEnseignement(uint32_t ACours, bool AVal, TypeDomaine ADomaine) override;
  TypeRefus ModifierModeRepartitionReel(uint32_t ACours, TypeModeRepartition AMode) override;
  TypeRefus ModifierMatiereEtModalite(uint32_t ACours, uint32_t AMatiere,
                                      TypeModaliteDElection AModaliteDElection) override;
  TypeRefus ModifierVerrou(uint32_t ACours, TypeVerrou AVerrou) override;
  TypeRefus ModifierVerrouSurDomaine(uint32_t ACours, TypeVerrou AVerrou, TypeDomaine ADomaine) override;
  TypeRefus SetVerrouJaune(uint32_t ANoCours, bool AVal) override;
  TypeRefus ModifierEchec(uint32_t ACours, TypeRaisonEchec ARaison) override;
  TypeRefus ModifierFractionnabilite(uint32_t ACours, bool AFractionnable) override;
  void MajDomainesTousCoursSurModificationPeriode(uint32_t ANumeroCalendrier, TypeDomaine AAncienDomaine1,
                                                  TypeDomaine ANouveauDomaine1, TypeDomaine AAncienDomaine2,
                                                  TypeDomaine ANouveauDomaine2) override;
  TypeRefusMultiple RemplacerCalendrier(uint32_t ACalendrierInitial, uint32_t ACalendrierRemplacant) override;
  TypeRefusMultiple CoursFilsEnSimples(const TCardinalDynArray& AListeCoursPeres,
                                       TCardinalDynArray& ACoursSimplesFinaux) override;
  TypeRefusMultiple CoursPeresEnSimples(const TCardinalDynArray& AListeCoursPeres, bool AAutoriserDepose) override;
  TypeRefus CoursPereEnSimple(uint32_t ACoursPere, bool AAutoriserDepose) override;
  TCardinalDynArray DupliquerPermuter(uint32_t ACours, TypeDomaine ADomaine) override;
  TypeRefus Fractionner(uint32_t ACours, TypeDomaine ADomaine, uint32_t& ANumeroCree) override;
  void FractionnerCoursDuTableau(const TCardinalDynArray& ATableauCours, uint32_t ANumeroPeriodeFraction) override;
  void VerrouillerTousCompactages() override;
  void DeverrouillerCompactage(const TCardinalDynArray& ACoursARecompacter) override;
  void DeverrouillerTousCompactages() override;
  void Compacter(const TCardinalDynArray& ACoursARecompacter) override;
  void ToutCompacter() override;
  void DesactiverRecompactageCoursNumero(uint32_t ANumeroCours) override;
  TypeResultatPlacement Placer(uint32_t ACours, uint32_t APlace, TypeGenrePeriode AQuinzaine, uint32_t ADuree,
                               TypeDomaine ADomaine, TypeOptionsPlacementCours AOptionsPlacement) override;
  TypeResultatPlacement Placer(uint32_t ACours, const TypePlaceEtDuree& AEmplacement,
                               TypeOptionsPlacementCours AOptionsPlacement) override;
  TypeResultatPlacement PoserFils(uint32_t ACoursFils, uint32_t APlaceRelative, TypeGenrePeriode AQuinzaine,
                                  uint32_t ADuree, TypeDomaine ADomaine, TypeOptionsPlacementCours AOptions) override;
  TypeRefusMultiple Deposer(const TCardinalDynArray& AListeCours, TypeDomaine ADomaine,
                            TypeOptionsDeposeCours AOptionsDepose) override;
  TypeRefus Deposer(uint32_t ACours, TypeDomaine ADomaine, TypeOptionsDeposeCours AOptionsDepose) override;
  TypeRefusMultiple ModifierDomaine(const TCardinalDynArray& AListeCours, TypeDomaine ADomainePotentielAjoute,
                                    TypeDomaine ADomainePotentielEnleve, uint32_t ACalendrier) override;
  TypeRefus ModifierDomaine(uint32_t ACours, TypeDomaine ADomainePotentiel, uint32_t ACalendrier) override;
  void ActiverViolations(TypeOptionViolation AAction) override;
  void MettreAJourViolations(const TCardinalDynArray& ACours, TypeDomaine ADomaineModifie,
                             uint32_t AAnciennePlaceVraie) override;
  TypeRefusMultiple ModifierRessources(const TCardinalDynArray& AListeCours, TypeGenreRessource AGenreRessource,
                                       const TCardinalDynArray& ARessourcesRemplacees,
                                       const TCardinalDynArray& ARessourcesRemplacantes, TypeDomaine ADomaine,
                                       TypeOptionsModifRessource AOptions) override;
  TypeRefus ModifierRessource(uint32_t ACours, TypeGenreRessource AGenreRessource, uint32_t ARessourceRemplacee,
                              uint32_t ARessourceRemplacante, TypeDomaine ADomaine,
                              TypeOptionsModifRessource AOptions) override;
  void AppliquerSubstitutionRessources(TSubstitutionRessources* ASubst) override;
  TypeRefus SetDomaineRelationCoursRessource(uint32_t ARelation, TypeDomaine ADomaine,
                                             TypeOptionsModifRessource AOptions,
                                             const TCardinalDynArray& ARessourcesMemeGenreRemplacantes) override;
  void SupprimerToutesRelationsDeRessourceAvecException(TypeGenreRessource AGenre, uint32_t ANumero) override;
  void ModifierMatiereProfDansCours(uint32_t ACours, uint32_t AProf, uint32_t AMatiere) override;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override;
  void DefinirProxies() override;

 private:
  IPtr<IServiceCoursDirect> ServiceCoursDirect() const;
  IPtr<IServicePlacementCoursDirect> ServicePlacementCoursDirect() const;
  IPtr<IServiceRessourceCoursDirect> ServiceRessourceCoursDirect() const;

  // The opening half of a bracket over the courses: announces ANotification for each course (see the
  // header), and, when AEvenement is not generic, blocks the API and mutes each announced course's
  // AEvenement node (the generic event unblocks instead). Answers the courses whose node it muted.
  TCardinalDynArray NotifierAvantOperation(const TCardinalDynArray& ACours, TypeOperation ANotification,
                                           TypeOperation AEvenement);
  // The closing half: gives back the mutes of its opening half (AMuets), unblocks the API and announces
  // AEvenement for each course.
  void NotifierApresOperation(const TCardinalDynArray& ACours, TypeOperation AEvenement,
                              const TCardinalDynArray& AMuets);
  // "API", "RESSOURCE", the genre's name, the resources as the argument.
  void NotifierModificationRessources(TypeGenreRessource AGenre, const TCardinalDynArray& ARessources);
  // 0 for no course, the course for one; more raise ETropCoursCrees.
  static uint32_t CoursUniqueCree(const TCardinalDynArray& ACrees, const char* AContexte);

  // AFaire between the halves of a modification (or deletion) bracket over the list; the closing half
  // runs whatever AFaire does.
  template <class F>
  auto Crochet(TypeOperation AAvant, TypeOperation AApres, const TCardinalDynArray& AListe, F AFaire);
  template <class F>
  auto Modification(const TCardinalDynArray& AListe, F AFaire) {
    return Crochet(cNotifAvantModification, cNotifApresModification, AListe, AFaire);
  }
  // AFaire answers the courses created (or the one created) between the halves of a creation bracket.
  template <class F>
  auto Creation(F AFaire);

  uint32_t FIdentConnexion = 0;
};

}  // namespace nv
