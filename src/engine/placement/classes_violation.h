// The classes of potential violation that refine what the current course contributes to a broken
// relaxable rule (see `TViolationPotentielle`, violations_potentielles.h, for the plain contribution:
// weeks shared with the violation's resource, places shared with the complicity range):
//
// - between two courses (`TViolationMaitreEsclave`): the master contributes the plain contribution and
//   names the slave as its accomplice (with the slave's father); the slave contributes its own weeks but
//   no quantity, and names the master; any other course contributes nothing. Two such violations merge
//   only with the same identity and the same two courses. `TViolationSuccessionMatiere` counts 1 on the
//   weeks the master teaches the first subject and the slave the second; `TViolationSite` counts 1;
// - per subject of a class's subject rule (`TViolationCumulMatiere`): the weeks on which the current
//   course teaches each of the rule's two subjects to the violation's resource (`DomaineMat1`,
//   `DomaineMat2`); the symmetric rules (`TViolationCumulMatiereSymetrique`: maximum hours of subjects)
//   contribute on either subject's weeks, incompatible subjects and imposed sequences count at most 1;
//   the weekly order (`TViolationOrdreHebdo`, subject 1 before subject 2) counts at most 1 and keeps the
//   place of the course evaluated, against which each accomplice contributes only when it stands on the
//   wrong side of it;
// - `TViolationPoidsPedagogiques`: the places times the course's pedagogical weight for the resource;
//   `TViolationPicOccurrences`: the course's relations with the resource on the violation's weeks;
//   `TViolationRepartitionDemiJournees`: the morning, midday and afternoon of the course's day that it
//   meets, by the grid's meal-time bounds; `TViolationJoursEcourtesGarantis`: whether the course starts
//   before the guaranteed late start or ends after the guaranteed early end of a teacher or class (a
//   class part has its class's), no weeks otherwise; `TViolationDemiPension`: the active meal services
//   the course meets, no weeks when none.
//
// The quantity of each contribution is read as its diagnostic reads it
// (model/timetable/quantite_violation.h); every count wraps in 8 bits. The subject weeks of a course
// (`SemainesMatieresDuCours`): its weeks (tested: the potential weeks of the frequency tested; read
// where it stands: its own, or the potential ones of the frequency when it has none) when its subject,
// or its father's, is the subject, with the weeks of its relations that carry the subject.
//
// `DeclarerClassesViolation` empties the registry of violation classes and declares each class above
// for the diagnostics it stands for; the program does it once at start-up.
//
// Ownership: violation objects belong to whoever instantiated them. They read the current base (its
// current course) and put back every current record they move. Threads: the main thread.
#pragma once

#include <cstdint>
#include <limits>

#include "core/domaine.h"
#include "engine/placement/violations_potentielles.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class TBaseXiZYV;

// The weeks on which a course teaches the first and the second subject of a subject rule.
struct TypeSemainesMatieres {
  TypeDomaine Matiere1;
  TypeDomaine Matiere2;
};
// Both empty for a missing course or rule. The frequency and the test come from AInfosPose.
TypeSemainesMatieres SemainesMatieresDuCours(TBaseXiZYV& ABase, uint32_t ANumeroCours,
                                             uint32_t ANumeroContrainteMatiere,
                                             const TypeInfosPoseViolation& AInfosPose);

// --- violations between two courses ---------------------------------------------------------------------

class TViolationMaitreEsclave : public TViolationPotentielle {
  NV_CLASSE(TViolationMaitreEsclave, TViolationPotentielle)
 public:
  explicit TViolationMaitreEsclave(const TypePreViolation& APreViolation);

  uint32_t CoursMaitre() const { return FCoursMaitre; }
  uint32_t CoursEsclave() const { return FCoursEsclave; }

  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
  // The same identity and the same master and slave courses.
  bool EstFusionnableAvec(const TViolationPotentielle* AViolation) const override;

 protected:
  uint32_t FCoursMaitre;
  uint32_t FCoursEsclave;
};

class TViolationSuccessionMatiere : public TViolationMaitreEsclave {
  NV_CLASSE(TViolationSuccessionMatiere, TViolationMaitreEsclave)
 public:
  using TViolationMaitreEsclave::TViolationMaitreEsclave;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationSite : public TViolationMaitreEsclave {
  NV_CLASSE(TViolationSite, TViolationMaitreEsclave)
 public:
  using TViolationMaitreEsclave::TViolationMaitreEsclave;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

// --- violations of a subject rule -----------------------------------------------------------------------

class TViolationCumulMatiere : public TViolationPotentielle {
  NV_CLASSE(TViolationCumulMatiere, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;

  // The weeks of each subject found by the last contribution.
  const TypeDomaine& DomaineMat1() const { return FDomaineMat1; }
  const TypeDomaine& DomaineMat2() const { return FDomaineMat2; }

  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;

 protected:
  TypeDomaine FDomaineMat1;
  TypeDomaine FDomaineMat2;
};

class TViolationCumulMatiereSymetrique : public TViolationCumulMatiere {
  NV_CLASSE(TViolationCumulMatiereSymetrique, TViolationCumulMatiere)
 public:
  using TViolationCumulMatiere::TViolationCumulMatiere;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationIncompatibiliteMatieres : public TViolationCumulMatiereSymetrique {
  NV_CLASSE(TViolationIncompatibiliteMatieres, TViolationCumulMatiereSymetrique)
 public:
  using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationSuccessionImposee : public TViolationCumulMatiereSymetrique {
  NV_CLASSE(TViolationSuccessionImposee, TViolationCumulMatiereSymetrique)
 public:
  using TViolationCumulMatiereSymetrique::TViolationCumulMatiereSymetrique;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationOrdreHebdo : public TViolationCumulMatiere {
  NV_CLASSE(TViolationOrdreHebdo, TViolationCumulMatiere)
 public:
  // No course evaluated yet: the place kept is the largest Cardinal.
  explicit TViolationOrdreHebdo(const TypePreViolation& APreViolation);

  bool ComplicesSontMat1() const { return FComplicesSontMat1; }
  uint32_t PlaceCoursEvalue() const { return FPlaceCoursEvalue; }

  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;

 protected:
  bool FComplicesSontMat1;
  uint32_t FPlaceCoursEvalue = std::numeric_limits<uint32_t>::max();
};

// --- violations of a resource's day ---------------------------------------------------------------------

class TViolationPoidsPedagogiques : public TViolationPotentielle {
  NV_CLASSE(TViolationPoidsPedagogiques, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationPicOccurrences : public TViolationPotentielle {
  NV_CLASSE(TViolationPicOccurrences, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationRepartitionDemiJournees : public TViolationPotentielle {
  NV_CLASSE(TViolationRepartitionDemiJournees, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationJoursEcourtesGarantis : public TViolationPotentielle {
  NV_CLASSE(TViolationJoursEcourtesGarantis, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

class TViolationDemiPension : public TViolationPotentielle {
  NV_CLASSE(TViolationDemiPension, TViolationPotentielle)
 public:
  using TViolationPotentielle::TViolationPotentielle;
  TypeContributionViolation ContributionCoursCourant(TypeInfosPoseViolation& AInfosPose, bool AEstCoursEvalue,
                                                     uint32_t& ANumeroMaitre) override;
};

// --- start-up -------------------------------------------------------------------------------------------

// Empties the registry of violation classes, then declares each class above for its diagnostics. False
// if a declaration was refused (a diagnostic the diagnostics table gives the plain class).
bool DeclarerClassesViolation();

}  // namespace nv
