// The catalogue of the tables' checks: the headers declaring the rows of each table
// (NV_VERIFICATIONS, declaration_verifications.h) are included here, so that the tree's table verifiers
// are made of them; a table without rows checks the references it declares. Each catalogue of checks
// adds its header below, the checks a level of the tree appends to the sent letters' and SMS's
// verifiers to `CompletionsLettresEtSMS`, and the single checks of the load's steps to
// `NV_VERIFICATIONS_APRES_CHARGEMENT`.
#pragma once

#include <vector>

#include "verify/catalogue_horaires_a_c.h"
#include "verify/catalogue_horaires_c_d.h"
#include "verify/catalogue_horaires_e_i.h"
#include "verify/catalogue_horaires_i_p.h"
#include "verify/catalogue_horaires_p_r.h"
#include "verify/catalogue_horaires_prv.h"
#include "verify/catalogue_horaires_r_r.h"
#include "verify/catalogue_horaires_r_v.h"
#include "verify/catalogue_horaires_rencontres.h"
#include "verify/catalogue_lettres_sms.h"
#include "verify/catalogue_partage_a_l.h"
#include "verify/catalogue_partage_m_p.h"
#include "verify/catalogue_partage_p_z.h"
#include "verify/declaration_verifications.h"
#include "verify/verificateurs_base.h"

namespace nv {

// The checks appended to the verifiers of the sent letters and SMS by the shared school base's level,
// in order.
inline std::vector<TCompletionVerificateur> CompletionsLettresEtSMS() {
#define NV_CV_COMPLETION(XI, C) {&XI::ClasseStatique(), []() -> TVerificationArticle* { return Creer<C>(nullptr); }},
  return {NV_COMPLETIONS_LETTRES_SMS(NV_CV_COMPLETION)};
#undef NV_CV_COMPLETION
}

// A single check of the shared tables run on the loaded product base.
template <bool (*Verifier)(TBaseXiDrv&, TOptionsVerification*)>
bool SurBaseChargee(TBaseXiZYV& ABase, TOptionsVerification* AOptions) {
  return Verifier(ABase, AOptions);
}

// The steps of a load that run a single check, E(step, check): the step of `TypeEtapeApresChargement`
// and a `bool (TBaseXiZYV&, TOptionsVerification*)` (verifications_apres_chargement.h), in the order each
// step runs them: the course-resource relations of a 14 or 15 base, the names and keys trimmed below the
// 15 format, the split structures counted again below 15.0.1.1, the fathers' alignments and forecast
// courses below 15.0.1.2 (in the 15 format), the alignments of the services that must have one and the
// forecast services of subject-MEF relations that may carry none below 15.0.1.3, the cancellations whose
// absence no longer concerns their course deleted below 15.0.1.1 and again below 16.0.3.6, the
// all-classes constraints made below 15.0.1.2, the hours and imposed successions of the subject
// constraints and the whole-year links of the calendars below 16.0.1.1, the level structures' durations
// below 16.0.3.5, the class parts sharing pupils linked (their courses now blocked taken off) below
// 15.0.1.4, the linked parts of the groups below 15.0.1.5, the absence reasons' class status given to
// groups and parts below 15.0.1.7, the holidays within the school year in the 16 format below 16.0.3.1.
#define NV_VERIFICATIONS_APRES_CHARGEMENT(E)                                                                     \
  E(L02_VerifierRelationsCoursRessource, VerifierRelationsCoursRessourceApresChargement)                         \
  E(L16_VerifierNomsAvecTrim, VerifierSiNomPrenomEleveAvecTrim)                                                  \
  E(L16_VerifierNomsAvecTrim, VerifierSiNomPrenomEleveGEPAvecTrim)                                               \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiCodeEtLibelleMatiereAvecTrim>)                           \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiCodeEtLibelleMatiereGEPAvecTrim>)                        \
  E(L16_VerifierNomsAvecTrim, VerifierSiNomClasseAvecTrim)                                                       \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiNomDivisionGEPAvecTrim>)                                 \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiNomOuPrenomProfesseurAvecTrim>)                          \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiNomOuPrenomProfesseurGEPAvecTrim>)                       \
  E(L16_VerifierNomsAvecTrim, VerifierSiNomGroupeAvecTrim)                                                       \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiNomGroupeGEPAvecTrim>)                                   \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiNomSalleAvecTrim>)                                       \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiNomSalleGEPAvecTrim>)                                    \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiClesUniquesDeResponsableAvecTrim>)                       \
  E(L16_VerifierNomsAvecTrim, SurBaseChargee<&VerifierSiClesUniquesDeResponsableGEPAvecTrim>)                    \
  E(L17_VerifierNbStructuresDedStructureClassePrev, SurBaseChargee<&VerifierNbStructuresDedStructureClassePrev>) \
  E(L17_VerifierServicePrevisionnelDe15000A15011, VerifierServicePrevisionnelDe15000A15011)                      \
  E(L18_AlignementInexistantPourFils, CorrigerAlignementInexistantPourFilsApresChargement)                       \
  E(L17_VerifierCoherenceRelationServicePrevisionnelMatiereMEF,                                                  \
    VerifierCoherenceRelationServicePrevisionnelMatiereMEFAvant15013)                                            \
  E(L19_AnnulationsInvalides, VerifierSiAnnulationsInvalides)                                                    \
  E(L20_ContraintesAvecClasseNulle, VerifierSiContraintesAvecClasseNulleExistent)                                \
  E(L22_StatutMotifClasse, VerifierStatutMotifClasseDeMotifAbsence)                                              \
  E(L24_MaxHeuresEtCalendrier, VerifierMaxHeuresNullEtGenreSuccessionAucune)                                     \
  E(L24_MaxHeuresEtCalendrier, SurBaseChargee<&VerifierRelationsOKAvecAnneeComplete>)                            \
  E(L26_JoursFeries, VerifierJoursFeriesDansAnneeScolaire)                                                       \
  E(L28_DureeStructuresPRV, VerifierCoherenceDureeDesStructuresPRV)                                              \
  E(L29_AnnulationsInvalides, VerifierSiAnnulationsInvalides)                                                    \
  E(PartiesDeClassePartageantEleves, CorrigerPartiesAvecElevesCommuns)                                           \
  E(LiensPartiesGroupes, CorrigerLiensPartiesDeGroupes)

}  // namespace nv
