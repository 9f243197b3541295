// The conversion of the forecast of next year in a base written before the 15 format, run once after such
// a base is read (the server's after-load corrections call `Lancer`). The old model attached services to
// forecast classes through old tables and teachers to subject alignments through an old relation table;
// the conversion rebuilds and repairs the current forecast tables from them, in this order:
//   1. `ReparerRelationsMatiereMEF`: subject-MEF relations rounded to the place step, each relation
//      without a coherent mother made its own mother (its link as a daughter deleted when it has daughters);
//   2. with at least one forecast class (the table holds more than its empty article)
//      `ConvertirServicesClassePrev`, otherwise `ReparerServicesSansClassePrev`;
//   3. `ReparerStructuresPRV`, 4. `ReparerRelationsStructureMatiereMEF`, 5. `CompleterRelationsProfNiveau`,
//   6. `CompleterRelationsProfMatiere`.
// An exception out of a step ends the conversion with false, the changes already made staying; the
// message is kept (`Erreur`) for the caller's journal.
//
// Conventions of every step: tables are walked by ascending article number, the numbers taken before the
// walk and an article gone when its turn comes skipped; changes the model checks go through the services
// of the current base (the call wrappers, or `AppelGarde` for the services without wrapper), a service
// that raises being a failed call that never stops the step; plain field repairs and orphan relations are
// written into the in-memory tables directly. Rounded to the place step: `DureeArrondieSelonPasHoraire`
// with the grid's place duration, by default and by excess below one step.
//
// Step 3: a level structure whose level takes no MEF of its subject is deleted, one without subject-MEF
// relation is tied to those it should have or deleted; its class and group discipline links then follow
// the counts it declares (the extra ones deleted directly, the missing ones created with the discipline
// of its first subject-MEF relation).
//
// Step 2 without forecast classes: with no forecast service at all the dependent tables are emptied;
// otherwise the services' durations are rounded, a father without discipline takes the one its subject-MEF
// relations agree on, the subject-MEF links of services that must not carry any move to their ancestor
// (or go, when the ancestor already has that relation), and each forecast course takes the level of its
// service's class (of its alignment without service; 0 for a level that does not exist).
//
// Step 2 with forecast classes: the current forecast tables are emptied and one father service is created
// per old class service (durations rounded, its own father), remembered old number -> new number; the old
// father-son links become links of the new services (the father a grouping counting its sons), fathers that
// must have a son get one, the old subject-MEF links are carried to the new services that must carry them;
// services left with no valid subject-MEF link are deleted; the class-structure links are re-keyed to the
// new services; the class structures are repaired (one per service, a shared one split, counts by kind,
// one discipline per service, the missing ones created); each class gets a deactivated service for every
// leaf subject-MEF relation of its MEFs that none of its services covers.
//
// Step 2 without forecast classes, the repairs through the services: a course without service and
// alignment, of no duration or of an alignment no service uses goes, its lengths are rounded to the place
// step, its teachers' durations set to its weighted yearly duration, its service given the alignment it
// needs; forecast teachers are made from the old teacher-alignment links; the forecast classes are created
// from the school's classes (the services they imply deactivated) and each old service takes the class
// its name was recorded for, or goes (a service the classes made beside it goes); the fathers that the
// classes made are deactivated up to the first one already deactivated; each service then gets its
// default size, its sons, its alignment and course as it must; unused alignments go; a subject alignment
// without teacher gets one.
//
// "The current base" of the services is the base at the kernel's current rank, which must be the base
// given. No state beyond one run. Threads: the main thread, while the base is being loaded.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/duree.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_previsionnel_ancien.h"

namespace nv {

// What the read of an old file kept of the old forecast: each table is null when the file did not hold
// it (the step that reads it then does nothing); the forecast class of an old service by its Ident (0 when
// none; none at all without function).
struct TAnciennesTablesPrevisionnel {
  TXiServiceClassePrev* ServicesClassePrev = nullptr;
  TXiRelationServicesClassePrev* RelationsServicesClassePrev = nullptr;
  TXiRelationServiceClassePrevMatiereMef* RelationsServiceClassePrevMatiereMef = nullptr;
  TXiRelationAlignementMatiere* RelationsAlignementMatiere = nullptr;
  std::function<uint32_t(uint32_t AIdentService)> NumeroClassePrevDeService;
};

class TConversionPrevisionnelAvantV15 {
 public:
  TConversionPrevisionnelAvantV15(TBaseXiZYV& ABase, TAnciennesTablesPrevisionnel AAnciennes);
  virtual ~TConversionPrevisionnelAvantV15() = default;
  TConversionPrevisionnelAvantV15(const TConversionPrevisionnelAvantV15&) = delete;
  TConversionPrevisionnelAvantV15& operator=(const TConversionPrevisionnelAvantV15&) = delete;

  // One conversion of the base: true when no step raised; AErreur (optional) receives the message of the
  // exception that ended it.
  static bool Lancer(TBaseXiZYV& ABase, const TAnciennesTablesPrevisionnel& AAnciennes, std::string* AErreur = nullptr);
  // The steps in order; false when one raised.
  bool Executer();
  const std::string& Erreur() const { return FErreur; }

  // A call of a service without wrapper: false when it raised.
  template <class F>
  static bool AppelGarde(F&& AAppel) {
    try {
      AAppel();
      return true;
    } catch (...) {
      return false;
    }
  }
  // The article numbers of a table in ascending order, each still existing when its turn comes.
  static void Parcourir(TXi& ATable, const std::function<void(uint32_t ANumero)>& AAction);
  // A duration rounded to the base's place step.
  TypeDuree ArrondiAuPas(TypeDuree ADuree) const;

 protected:
  // The steps (each true when it returns).
  virtual bool ReparerRelationsMatiereMEF();
  virtual bool ConvertirServicesClassePrev();
  virtual bool ReparerServicesSansClassePrev();
  virtual bool ReparerStructuresPRV();
  virtual bool ReparerRelationsStructureMatiereMEF();
  virtual bool CompleterRelationsProfNiveau();
  virtual bool CompleterRelationsProfMatiere();
  // The path with forecast classes; the old class service -> new service association.
  using TAssociationServices = std::map<uint32_t, uint32_t>;
  void ViderTablesPrevisionnel();
  void CreerServicesDepuisServicesClassePrev(TAssociationServices& AAssociation);
  void CreerRelationsServicesDepuisAnciennes(const TAssociationServices& AAssociation);
  void CreerFilsDesServicesPeres();
  void CreerRelationsMatiereMEFDepuisAnciennes(const TAssociationServices& AAssociation);
  void RattacherStructuresAuxNouveauxServices(const TAssociationServices& AAssociation);
  bool ReparerStructuresClassePrev();
  // Shared by both paths: a service and its forecast course deleted through the services (false when the
  // service does not exist or its deletion failed); the services whose subject-MEF links are not valid
  // for their class deleted with their forecast courses (the set of the deleted services and their direct
  // sons given back); a deactivated service created for each uncovered leaf relation of a class's MEFs.
  bool SupprimerServiceEtCoursPrev(uint32_t ANumeroService);
  std::set<uint32_t> SupprimerServicesSansRelationValide();
  void CreerServicesManquantsDesMEF();
  // The path without forecast classes (AAnciens: the services that existed before the classes were made).
  void ReparerCoursPrevisionnels();
  void CreerProfesseursPrevDepuisAnciennesAffectations();
  void AffecterClassesAuxServices(std::set<uint32_t> AAnciens);
  void ReparerServicesPrevisionnels();
  void SupprimerAlignementsSansService();
  void CreerProfesseursPrevManquants();
  // The plain repairs of the path without forecast classes.
  void ArrondirDureesServices();
  void CompleterDisciplinesServicesPeres();
  void RattacherRelationsAuxServicesAncetres();
  void ReparerNiveauxCoursPrevisionnels();

  TBaseXiZYV& FBaseXiZYV;
  TAnciennesTablesPrevisionnel FAnciennes;

 private:
  std::string FErreur;
};

}  // namespace nv
