// The checks of the forecast services and of the level structures of the forecast (`ServicePrevisionnel`,
// `StructurePRV`): the declaration rows of each table's checks, in the order they run, the checks written by hand that
// the rows name (verifications_horaires.h says what they share) and the single checks the load of an older base runs.
//
// - Forecast services: an alignment, a discipline, a weighting 0 or existing (else 0, the neutral weighting), a
//   forecast class and a subject existing (else deleted); the number of children counted in the father-child links
//   (written into the table itself); every child of a grouping a father (a child that is not is recreated as a father
//   under the grouping, with its own children); an alignment for a service that must have one, none and no forecast
//   course for a father, a forecast course for a service that must have one; the father's number of a father its own,
//   of a child its father's in the links (a child whose links name no father is reported once and kept); the
//   subject-MEF relations a service must have (else deleted); a child's durations of one kind only (two or three kinds
//   reported, the class duration kept first, then the reduced one); at most one class structure per kind of duration
//   (the greatest number kept).
// - Level structures: a level and a discipline 0 or existing (else 0), a subject other than the empty one existing
//   (else deleted), a sub-subject other than the empty one (reported only: no value mends it), a weighting existing
//   (else the neutral one); a level one of the structure's subject's MEFs has (else deleted); as many discipline
//   relations of classes and of groups as the structure counts (the missing ones created with the discipline of its
//   first subject-MEF relation, the extra ones deleted, last in walk order); at least one subject-MEF relation attached
//   (else those of its level, subject and modality attached); the attached relations' establishment duration of the
//   structure's kind equal to its duration (else the structure detached from them).
// Every correction goes through the services of the current base but the children's count, written into the table;
// an article a first correction leaves failing is deleted through its service on the second pass.
//
// The checks read the tables of their verifier's base (the current base for every caller) and put back the current
// article of every table they move. Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/listes.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires.h"

namespace nv {

class TOptionsVerification;

// --- forecast services ---

// The own-correction frame of the forecast services: a service a first correction leaves failing is deleted through
// its service.
class TCorrectionServicePrevisionnel : public TVerificationCorrectionPropre {
  NV_CLASSE(TCorrectionServicePrevisionnel, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;

 protected:
  std::string TexteSuppression() const override { return "Suppression du ServicePrevisionnel"; }
  std::string TexteSuppressionImpossible() const override {
    return "Suppression impossible pour le ServicePrevisionnel";
  }
  bool SupprimerViaService() override;
};
// The same for the level structures.
class TCorrectionStructurePRV : public TVerificationCorrectionPropre {
  NV_CLASSE(TCorrectionStructurePRV, TVerificationCorrectionPropre)
 public:
  using TVerificationCorrectionPropre::TVerificationCorrectionPropre;

 protected:
  std::string TexteSuppression() const override { return "Suppression de la StructurePRV"; }
  std::string TexteSuppressionImpossible() const override { return "Suppression impossible pour la StructurePRV"; }
  bool SupprimerViaService() override;
};

// A check of that frame with a test and a first correction.
#define NV_VH_CORRECTION_DE(C, BASE)                                                    \
  class C : public BASE {                                                               \
    NV_CLASSE(C, BASE)                                                                  \
   public:                                                                              \
    using BASE::BASE;                                                                   \
    IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;               \
                                                                                        \
   protected:                                                                           \
    std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override; \
  };
#define NV_VH_CORRECTION_SERVICE_PREVISIONNEL(C) NV_VH_CORRECTION_DE(C, TCorrectionServicePrevisionnel)
#define NV_VH_CORRECTION_STRUCTURE_PRV(C) NV_VH_CORRECTION_DE(C, TCorrectionStructurePRV)

// The children counted by the test, written by the correction.
class TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel : public TCorrectionServicePrevisionnel {
  NV_CLASSE(TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel, TCorrectionServicePrevisionnel)
 public:
  using TCorrectionServicePrevisionnel::TCorrectionServicePrevisionnel;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  uint32_t FNombreRelation = 0;
};
NV_VH_CORRECTION_SERVICE_PREVISIONNEL(TVerificateurRegroupementServicePrevisionnel)
NV_VH_CORRECTION_SERVICE_PREVISIONNEL(TVerificateurCoherenceAlignementDuServicePrevisionnel)
NV_VH_CORRECTION_SERVICE_PREVISIONNEL(TVerificateurCoherencetDuServicePrevisionnelPere)
NV_VH_CORRECTION_SERVICE_PREVISIONNEL(TVerificateurCoursPrevisionnelDuServicePrevisionnel)

// A child whose father the links do not give is reported and kept as it is.
class TVerificateurNumeroServicePereServicePrevisionnel : public TCorrectionServicePrevisionnel {
  NV_CLASSE(TVerificateurNumeroServicePereServicePrevisionnel, TCorrectionServicePrevisionnel)
 public:
  using TCorrectionServicePrevisionnel::TCorrectionServicePrevisionnel;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;
};
NV_VH_SUPPRESSION(TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel)
NV_VH_CORRECTION_SERVICE_PREVISIONNEL(TVerificateurCoherenceDureeServicePrevisionnelFils)

// The class structures to delete, gathered by the test.
class TVerificateurStructurePrevServicePrevisionnel : public TCorrectionServicePrevisionnel {
  NV_CLASSE(TVerificateurStructurePrevServicePrevisionnel, TCorrectionServicePrevisionnel)
 public:
  using TCorrectionServicePrevisionnel::TCorrectionServicePrevisionnel;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  std::set<uint32_t> FStructuresASupprimer;
};

// Deletes the forecast course of the service through the forecast-course service, when the service and its course
// exist.
void SupprimerCoursPrevisionnelDeServicePrev(TBaseXiZYV& ABase, uint32_t AService);

// Whether the durations of a child service hold more than one kind (class, split, reduced) above zero.
bool DureesDePlusieursGenres(const TypeServicePrevisionnel& AService);

// The single checks: the fathers' alignment and forecast course (AOptions as given), the alignment of the services
// that must have one (with correction); true when the run reported nothing.
bool VerifierServicePrevisionnelDe15000A15011(TBaseXiZYV& ABase, TOptionsVerification* AOptions);
bool CorrigerAlignementInexistantPourFils(TBaseXiZYV& ABase);
// The load's form of the second (the options are its own).
bool CorrigerAlignementInexistantPourFilsApresChargement(TBaseXiZYV& ABase, TOptionsVerification* AOptions);

// --- level structures ---

NV_VH_SUPPRESSION(TVerificateurCoherenceNiveauDeStructurePRV)

// The discipline relations of each genre whose count disagrees with the structure's, kept from the test (empty
// for a genre that agrees).
class TVerificateurCoherenceRelationsDisciplineDeStructurePRV : public TCorrectionStructurePRV {
  NV_CLASSE(TVerificateurCoherenceRelationsDisciplineDeStructurePRV, TCorrectionStructurePRV)
 public:
  using TCorrectionStructurePRV::TCorrectionStructurePRV;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  std::array<bool, 2> FEnDesaccord{};
  std::array<TCardinalDynArray, 2> FListeTableauRelations;
};
NV_VH_CORRECTION_STRUCTURE_PRV(TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle)

// The structure-subject-MEF links whose duration disagrees, kept from the test.
class TVerificateurCoherenceDureeDeStructurePRV : public TCorrectionStructurePRV {
  NV_CLASSE(TVerificateurCoherenceDureeDeStructurePRV, TCorrectionStructurePRV)
 public:
  using TCorrectionStructurePRV::TCorrectionStructurePRV;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override;

 private:
  TCardinalDynArray FRelationsStructuresMatiereMef;
};
#undef NV_VH_CORRECTION_STRUCTURE_PRV
#undef NV_VH_CORRECTION_SERVICE_PREVISIONNEL
#undef NV_VH_CORRECTION_DE

// The single check of the structures' durations; true when the run reported nothing.
bool VerifierCoherenceDureeDesStructuresPRV(TBaseXiZYV& ABase, TOptionsVerification* AOptions);

// --- the rows ---

#define NV_VERIFICATIONS_ServicePrevisionnel(E)                                                       \
  E(Reference, NumeroAlignementMatiere, ZeroOuExiste, TXiAlignementMatierePrevisionnel, Modification) \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDiscipline, Modification)                           \
  E(Reference, NumeroClassePrev, Existe, TXiClassePrev, Suppression)                                  \
  E(Reference, NumeroMatiere, Existe, TXiMatiere, Suppression)                                        \
  E(ReferenceVers, NumeroPonderation, ZeroOuExiste, TXiPonderation, y.NumeroPonderationNeutre())      \
  E(RetraitReference, NumeroServicePere)                                                              \
  E(Verification, TVerificateurCoherenceNombreDeFilsDuServicePrevisionnel)                            \
  E(Verification, TVerificateurRegroupementServicePrevisionnel)                                       \
  E(Verification, TVerificateurCoherenceAlignementDuServicePrevisionnel)                              \
  E(Verification, TVerificateurCoherencetDuServicePrevisionnelPere)                                   \
  E(Verification, TVerificateurCoursPrevisionnelDuServicePrevisionnel)                                \
  E(Verification, TVerificateurNumeroServicePereServicePrevisionnel)                                  \
  E(Verification, TVerificateurRelationServicePrevisionnelMatiereMEFServicePrevisionnel)              \
  E(Verification, TVerificateurCoherenceDureeServicePrevisionnelFils)                                 \
  E(Verification, TVerificateurStructurePrevServicePrevisionnel)
NV_VERIFICATIONS(TXiServicePrevisionnel, NV_VERIFICATIONS_ServicePrevisionnel)

// The sub-subject's reference reports only: the value its correction would write names no article.
#define NV_VERIFICATIONS_StructurePRV(E)                                                   \
  E(Reference, NumeroNiveau, ZeroOuExiste, TXiNiveau, Modification)                        \
  E(Reference, NumeroMatiere, ExisteNonVide, TXiMatiere, Suppression)                      \
  E(Reference, NumeroSousMatiere, ExisteNonVide, TXiMatiere, Rapport)                      \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDiscipline, Modification)                \
  E(ReferenceVers, NumeroPonderation, Existe, TXiPonderation, y.NumeroPonderationNeutre()) \
  E(Verification, TVerificateurCoherenceNiveauDeStructurePRV)                              \
  E(Verification, TVerificateurCoherenceRelationsDisciplineDeStructurePRV)                 \
  E(Verification, TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle)      \
  E(Verification, TVerificateurCoherenceDureeDeStructurePRV)
NV_VERIFICATIONS(TXiStructurePRV, NV_VERIFICATIONS_StructurePRV)

}  // namespace nv
