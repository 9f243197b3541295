// The tree of verifiers of a product base: one base verifier at the root and one table verifier per
// table under it, made generation by generation of the tables a product base is made of:
//   1. `TVerificateurBaseCP`: the letter and SMS tables shared between the products (4), each the last
//      table of the base of the class named, or of a class derived from it;
//   2. `TVerificateurBaseDrv`: the shared school base's tables (99), on its fields `F<Table>`;
//   3. `TVerificateurBaseZYV`: the product base's tables (87), the course table with the course verifier.
// Each level first makes its parent's verifiers, then its own in the alphabetical order of the table
// names (`NV_VERIFICATEURS_DRV`, `NV_VERIFICATEURS_ZYV`); then each level completes, after its parent,
// the verifiers of an earlier generation with the checks that need its tables
// (`CompleterVerificateursTables`). A base of the wrong class makes the second or third level raise
// (EIntfCastError) while the tree is built.
//
// A verification walks the tables in the base's own order (kernel/verificateurs.h): the tree starts
// switched off when a server base makes it, and switches itself off after a run that found something.
//
// Every table verifier but the course table's is a `TVerificateur<Table>` of the declared checks
// (declaration_verifications.h). Ownership: the root owns its table verifiers, which own their checks;
// the base is the caller's. Threads: the base's.
#pragma once

#include "kernel/verificateurs.h"

namespace nv {

class TVerificateurBaseCP : public TVerificateurBase {
  NV_CLASSE(TVerificateurBaseCP, TVerificateurBase)
 public:
  using TVerificateurBase::TVerificateurBase;

 protected:
  void AjouterVerificateursTables() override;
  void CompleterVerificateursTables() override;
};

class TVerificateurBaseDrv : public TVerificateurBaseCP {
  NV_CLASSE(TVerificateurBaseDrv, TVerificateurBaseCP)
 public:
  using TVerificateurBaseCP::TVerificateurBaseCP;

 protected:
  void AjouterVerificateursTables() override;
  void CompleterVerificateursTables() override;
};

class TVerificateurBaseZYV : public TVerificateurBaseDrv {
  NV_CLASSE(TVerificateurBaseZYV, TVerificateurBaseDrv)
 public:
  using TVerificateurBaseDrv::TVerificateurBaseDrv;

 protected:
  void AjouterVerificateursTables() override;
  void CompleterVerificateursTables() override;
};

// The checks a level appends to a table verifier of an earlier generation, after the verifier's own:
// each catalogue that has some registers them (catalogue_verifications.h).
struct TCompletionVerificateur {
  const TClasse* Table;  // the table class passed to TableDeriveeDe
  TVerificationArticle* (*Creer)();
};

}  // namespace nv
