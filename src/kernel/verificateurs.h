// The table verifier (`TVerificateurTable`: the ordered checks of one table, run on every live
// article) and the base verifier (`TVerificateurBase`: one table verifier per table class of a base,
// run in the base's table order). The product's verifiers derive from both: a product base verifier
// creates its table verifiers in AjouterVerificateursTables and adds the checks spanning two tables in
// CompleterVerificateursTables; a product table verifier creates its checks in Initialiser.
//
// Ownership: a table verifier owns its checks; a base verifier owns its table verifiers (through its
// dictionary keyed by the verified table's class name). Both also list them as children, without
// owning them, so that option changes and traces reach them. Neither owns the base nor the tables.
// Construction runs the virtual steps in AfterConstruction: create verifiers with Creer<>.
// Threads: the calling thread; a base verification polls the thread's pending input between tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/associations.h"
#include "kernel/verification.h"

namespace nv {

inline constexpr const char* MsgBaseTraiterAvantVerifier = "TVerificateurBase.Verifier : TraiterAvantVerifier";
inline constexpr const char* MsgBaseErreurVerification = "TVerificateurBase.Verifier : Erreur de vérification";
inline constexpr const char* MsgBaseTraiterApresVerifier = "TVerificateurBase.Verifier : TraiterApresVerifier";

class TVerificateurTable : public TCustomVerifiable {
  NV_CLASSE(TVerificateurTable, TCustomVerifiable)
 public:
  // Active, options 13; AAvecInit: Initialiser runs once the verifier is built.
  TVerificateurTable(TBaseXi* ABaseXi, TXiClientServeur_* AXi, bool AAvecInit);
  ~TVerificateurTable() override;
  void AfterConstruction() override;

  // Frees the checks (the product's verifiers then add theirs again).
  virtual void Initialiser();
  // Appends the check (owned) and binds it to the verifier's base and table.
  void AjouterVerificationArticle(TVerificationArticle* AVerificationArticle);
  // Removes and frees the first check of that class or of a subclass.
  void EnleverVerificationArticle(const TClasse& AVerificationArticle);
  // Removes and frees that check (nothing when the verifier does not hold it).
  void EnleverVerificationArticle(TVerificationArticle* AVerificationArticle);

  // Runs the checks on every live article in ascending number order; one error whose message holds
  // one line per finding, nil when nothing was found. The verifier stays active after errors.
  IPtr<IErreur> Verifier(TOptionsVerification* AOptions) override;

  // Runs one check alone on one table through a verifier of class V built without its own checks;
  // the check is freed with that verifier. Nil when every article passed.
  template <class V = TVerificateurTable>
  static IPtr<IErreur> VerifierUnitaire(TBaseXi* ABaseXi, TXiClientServeur_* AXi, TOptionsVerification* AOptions,
                                        TVerificationArticle* AVerificationArticle) {
    UniqueObjet<TVerificationArticle> check(AVerificationArticle);
    UniqueObjet<V> verificateur(Creer<V>(ABaseXi, AXi, false));
    verificateur->AjouterVerificationArticle(check.release());
    return verificateur->Verifier(AOptions);
  }

  TBaseXi* BaseXi() const { return FBaseXi; }
  TXiClientServeur_* XiObj() const { return FXiObj; }
  // The class name of the verified table (empty without a table).
  std::string ClassXi() const { return FXiObj ? FXiObj->ClassName() : std::string(); }
  const std::vector<TVerificationArticle*>& VerificationsArticles() const { return FVerificateursArticles; }

 private:
  TBaseXi* FBaseXi;
  TXiClientServeur_* FXiObj;
  bool FAvecInit;
  std::vector<TVerificationArticle*> FVerificateursArticles;  // owned
  IPtr<IErreur> FErreur;
};

class TVerificateurBase : public TCustomVerifiable {
  NV_CLASSE(TVerificateurBase, TCustomVerifiable)
 public:
  // Active, options 13; the table verifiers are created once the verifier is built.
  explicit TVerificateurBase(TBaseXi* ABaseXi);
  ~TVerificateurBase() override;
  void AfterConstruction() override;

  // Stores the table verifier (owned) under its table's class name; one already stored under that
  // name is freed.
  void AjouterVerificateurTable(TVerificateurTable* AVerificateurTable);
  // The table verifier stored under the class name of the table; nil when none.
  TVerificateurTable* GetVerificateurTable(const TXiClientServeur_* AXi) const;

  // Verifies the tables in the base's order (see the implementation); switches itself off when
  // something was found. Every table's current article is restored afterwards.
  IPtr<IErreur> Verifier(TOptionsVerification* AOptions) override;

  TBaseXi* BaseXi() const { return FBaseXi; }

 protected:
  // Creates the table verifiers (AjouterVerificateurTable).
  virtual void AjouterVerificateursTables() = 0;
  // Adds the checks that involve two tables (nothing here).
  virtual void CompleterVerificateursTables() {}
  // Run before and after the tables; no error here.
  virtual IPtr<IErreur> TraiterAvantVerifier(TOptionsVerificationBase* AOptions);
  virtual IPtr<IErreur> TraiterApresVerifier(TOptionsVerificationBase* AOptions);

 private:
  UniqueObjet<TAssociationStringObject> FDictionnaireVerificateurTable;
  TBaseXi* FBaseXi;
};

}  // namespace nv
