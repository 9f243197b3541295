// The checks of the parents' meetings, the pupils' guardians, the precisions entered on a course's resource, the
// services imported from the national files, the council and meeting sessions, the sub-families and the constraint
// violations (`Rencontre`, `ResponsablesEleve`, `ResponsablesEleveGEP`, `SaisiePrecision`, `ServiceGEP`,
// `SessionConseil`, `SessionRencontre`, `SousFamille`, `Violation`): the declaration rows of each table's checks, in
// the order they run, and the checks written by hand that the rows name (verifications_horaires.h says what they
// share).
//
// - Meetings: a session, a pupil and a teacher other than the empty one that exist (else the meeting goes), a class
//   and a subject that exist (else the empty ones of the base); a placed meeting (`Impose`, `Pose`) lies within the
//   day (`Place` + `Duree` at most 1440) and is not astride two full hours, else it is taken off (`APoser`, place
//   1440); a meeting not placed has the place 1440. Both corrections go through the meetings' service, and a meeting
//   they leave failing is deleted through it on the second pass.
// - Guardians: each guardian and kinship 0 or existing (else 0), the pupil existing; a record left with no guardian
//   is deleted. The national guardians: the same for the two guardians and the two kinships.
// - Precisions: the course's resource existing (else deleted), the imposed partition 0 or existing (else 0), the
//   subject, alternation and weighting existing (else the empty subject, the empty alternation, the neutral
//   weighting).
// - National services: modality, subject existing, teacher 0 or existing (else deleted); the group of a group's
//   service found in the table the base gives that genre (a division's service passes); the discipline 0 or existing
//   (else 0), the establishment existing (else the main one).
// - Sessions: a council session's marking period (else the continuous assessment's), a meeting session's calendar
//   period (else the whole year). Sub-families: their family (else deleted).
// - Violations: a resource other than a group's found in its genre's table and not its empty article, the subject
//   constraint of a class's or a part's violation 0 or existing in the subject constraints (else deleted); a subject
//   constraint named exactly by the diagnostics of subject rules of classes and parts, at least one course relation,
//   violated weeks within weeks 1 to 52. A violation failing one of these three switches violation management off
//   (`TVerificationArticleViolation`) and ends the walk of the violations with correction: the manager then holds
//   none.
//
// The checks read the tables of their verifier's base (the current base for every caller); their corrections go
// through the services of the current base. Ownership: a check is owned by its table verifier. Threads: the base's.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_violation.h"
#include "verify/declaration_verifications.h"
#include "verify/verifications_horaires.h"

namespace nv {

// --- meetings ---

#define NV_VH_CORRECTION_RENCONTRE(C) \
  NV_VH_CORRECTION_PROPRE(C, "Suppression de la Rencontre", "Suppression impossible pour la Rencontre")
NV_VH_CORRECTION_RENCONTRE(TVerificateurPlaceDeRencontreSiPlace)
NV_VH_CORRECTION_RENCONTRE(TVerificateurPlaceDeRencontreSiNonPlace)
#undef NV_VH_CORRECTION_RENCONTRE

// --- guardians ---

NV_VH_SUPPRESSION(TVerificateurResponsablesDeResponsablesEleve)

// --- national services ---

NV_VH_REFERENCE_DU_GENRE(TVerificateurGroupeDeServiceGEP)

// --- violations ---

// The checks of a violation whose correction switches violation management off: no further check on the violation,
// the walk of the violations ended after it, the record left as it is (the manager empties the violations when it
// goes off); nothing is reported.
class TVerificationArticleViolation : public TVerificationArticle {
  NV_CLASSE(TVerificationArticleViolation, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;
};

#define NV_VH_VIOLATION(C)                                                \
  class C : public TVerificationArticleViolation {                        \
    NV_CLASSE(C, TVerificationArticleViolation)                           \
   public:                                                                \
    using TVerificationArticleViolation::TVerificationArticleViolation;   \
    IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override; \
  };

NV_VH_REFERENCE_DU_GENRE(TVerificateurRessourceIdentiteDeViolation)
NV_VH_REFERENCE_DU_GENRE(TVerificateurContrainteMatiereDeViolation)
NV_VH_VIOLATION(TVerificateurIdentiteDeViolation)
NV_VH_VIOLATION(TVerificateurExisteRelationsDeViolation)
NV_VH_VIOLATION(TVerificateurDomaineVioleDeViolation)
#undef NV_VH_VIOLATION

// Whether the diagnostic is that of a subject rule, whose violations of classes and parts name their subject
// constraint.
bool EstDiagnosticDeContrainteMatiere(TypeDiagnostic ADiagnostic);

// --- the rows ---

#define NV_VERIFICATIONS_Rencontre(E)                                            \
  E(Reference, NumeroSessionRencontre, Existe, TXiSessionRencontre, Suppression) \
  E(Reference, NumeroEleve, Existe, TXiEleve, Suppression)                       \
  E(ReferenceVers, NumeroClasse, Existe, TXiClasse, y.FNumeroArticleVide)        \
  E(Reference, NumeroProfesseur, ExisteNonVide, TXiProfesseur, Suppression)      \
  E(ReferenceVers, NumeroMatiere, Existe, TXiMatiere, y.FNumeroArticleVide)      \
  E(Verification, TVerificateurPlaceDeRencontreSiPlace)                          \
  E(Verification, TVerificateurPlaceDeRencontreSiNonPlace)
NV_VERIFICATIONS(TXiRencontre, NV_VERIFICATIONS_Rencontre)

#define NV_VERIFICATIONS_ResponsablesEleve(E)                                  \
  E(Reference, NumeroResponsable1, ZeroOuExiste, TXiResponsable, Modification) \
  E(Reference, NumeroLienParente1, ZeroOuExiste, TXiLienParente, Modification) \
  E(Reference, NumeroResponsable2, ZeroOuExiste, TXiResponsable, Modification) \
  E(Reference, NumeroLienParente2, ZeroOuExiste, TXiLienParente, Modification) \
  E(Reference, NumeroEleve, Existe, TXiEleve, Suppression)                     \
  E(Verification, TVerificateurResponsablesDeResponsablesEleve)
NV_VERIFICATIONS(TXiResponsablesEleve, NV_VERIFICATIONS_ResponsablesEleve)

#define NV_VERIFICATIONS_ResponsablesEleveGEP(E)                                     \
  E(Reference, NumeroResponsableGEP1, ZeroOuExiste, TXiResponsableGEP, Modification) \
  E(Reference, NumeroResponsableGEP2, ZeroOuExiste, TXiResponsableGEP, Modification) \
  E(Reference, NumeroLienParente1, ZeroOuExiste, TXiLienParente, Modification)       \
  E(Reference, NumeroLienParente2, ZeroOuExiste, TXiLienParente, Modification)
NV_VERIFICATIONS(TXiResponsablesEleveGEP, NV_VERIFICATIONS_ResponsablesEleveGEP)

#define NV_VERIFICATIONS_SaisiePrecision(E)                                                  \
  E(Reference, NumeroRelationCoursRessource, Existe, TXiRelationCoursRessource, Suppression) \
  E(Reference, NumeroPartitionImposee, ZeroOuExiste, TXiPartition, Modification)             \
  E(ReferenceVers, NumeroMatierePrecisee, Existe, TXiMatiere, y.FNumeroArticleVide)          \
  E(ReferenceVers, NumeroAlternancePrecisee, Existe, TXiAlternance, y.NumeroArticleVide())   \
  E(ReferenceVers, NumeroPonderationPrecisee, Existe, TXiPonderation, y.NumeroPonderationNeutre())
NV_VERIFICATIONS(TXiSaisiePrecision, NV_VERIFICATIONS_SaisiePrecision)

// The group's check, by genre, runs in the place of the group's reference.
#define NV_VERIFICATIONS_ServiceGEP(E)                                         \
  E(Reference, NumeroModalite, Existe, TXiModaliteGEP, Suppression)            \
  E(Reference, NumeroMatiere, Existe, TXiMatiereGEP, Suppression)              \
  E(Reference, NumeroProfesseur, ZeroOuExiste, TXiProfesseurGEP, Suppression)  \
  E(ReferenceParClasse, NumeroGroupe, TVerificateurGroupeDeServiceGEP)         \
  E(Reference, NumeroDiscipline, ZeroOuExiste, TXiDisciplineGEP, Modification) \
  E(ReferenceVers, NumeroEtablissement, Existe, TXiEtablissementBase, y.NumeroPrincipal())
NV_VERIFICATIONS(TXiServiceGEP, NV_VERIFICATIONS_ServiceGEP)

#define NV_VERIFICATIONS_SessionConseil(E) \
  E(ReferenceVers, NumeroPeriodeNotation, Existe, TXiPeriodeNotation, y.NumeroPeriodeControleContinu())
NV_VERIFICATIONS(TXiSessionConseil, NV_VERIFICATIONS_SessionConseil)

#define NV_VERIFICATIONS_SessionRencontre(E) \
  E(ReferenceVers, NumeroPeriodeCalendrier, Existe, TXiPeriodeCalendrier, y.NumeroAnneeComplete())
NV_VERIFICATIONS(TXiSessionRencontre, NV_VERIFICATIONS_SessionRencontre)

#define NV_VERIFICATIONS_SousFamille(E) E(Reference, NumeroFamille, Existe, TXiFamille, Suppression)
NV_VERIFICATIONS(TXiSousFamille, NV_VERIFICATIONS_SousFamille)

#define NV_VERIFICATIONS_Violation(E)                        \
  E(RetraitReferencesDe, FIdentite)                          \
  E(Verification, TVerificateurRessourceIdentiteDeViolation) \
  E(Verification, TVerificateurContrainteMatiereDeViolation) \
  E(Verification, TVerificateurIdentiteDeViolation)          \
  E(Verification, TVerificateurExisteRelationsDeViolation)   \
  E(Verification, TVerificateurDomaineVioleDeViolation)
NV_VERIFICATIONS(TXiViolation, NV_VERIFICATIONS_Violation)

}  // namespace nv
