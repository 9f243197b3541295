// What the tests of broken references share: the run of one check alone on one article of a table, as
// report lines (the dumps they compare are images_tables.h's).
// Header only; one thread.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/base_xi.h"
#include "kernel/verificateurs.h"
#include "verify/verifications_declarees.h"

namespace nv::test {

// The check (owned) run on article ANumero of the table only, the table's current article kept.
inline std::vector<std::string> VerifierArticle(TVerificationArticle* ACheck, TBaseXi* ABase, TXiClientServeur_* ATable,
                                                uint32_t ANumero, TypeOptionsVerification AOptions) {
  UniqueObjet<TVerificateurTable> verificateur(Creer<TVerificateurTable>(ABase, ATable, false));
  verificateur->AjouterVerificationArticle(ACheck);
  UniqueObjet<TOptionsVerification> options(Creer<TOptionsVerification>(AOptions, false));
  IPtr<IErreur> erreur;
  IPtr<IVerifiable> verifiable = Supports<IVerifiable>(static_cast<IVerifiable*>(verificateur.get()));
  ATable->SauverCourant();
  TVerificationArticles::VerifierLesArticles(options.get(), verificateur->VerificationsArticles(), erreur, {ANumero},
                                             ATable, verifiable.get());
  ATable->RestaurerCourant();
  return LignesDuRapport(erreur);
}

}  // namespace nv::test
