// The catalogue of the tables' checks: the headers declaring the rows of each table
// (NV_VERIFICATIONS, declaration_verifications.h) are included here, so that the tree's table verifiers
// are made of them; a table without rows checks the references it declares. Each catalogue of checks
// adds its header below, the checks a level of the tree appends to the sent letters' and SMS's
// verifiers to `CompletionsLettresEtSMS`, and the single checks of the load's steps to
// `NV_VERIFICATIONS_APRES_CHARGEMENT`.
#pragma once

#include <vector>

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

// The steps of a load that run a single check, E(step, check): the step of `TypeEtapeApresChargement`
// and a `bool (TBaseXiZYV&, TOptionsVerification*)` (verifications_apres_chargement.h), each catalogue's
// list in turn, in the order of the tables.
#define NV_VERIFICATIONS_APRES_CHARGEMENT(E) \
  NV_VERIFICATIONS_APRES_CHARGEMENT_PARTAGE_A_P(E) NV_VERIFICATIONS_APRES_CHARGEMENT_PARTAGE_P_Z(E)

}  // namespace nv
