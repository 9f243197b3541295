// The checks of the table verifiers as the verifiers declare them: the three kinds of check (a report,
// a fix by modification, a fix by deletion) with the three forms of their messages, the frame of the
// checks that correct through the table's service, and the checks of the references a table declares.
//
// Kinds and messages:
//   - a report only reports, unless the check has a correction of its own (`TVerificationCorrectionPropre`);
//   - a fix by modification rewrites the record it mended, a fix by deletion deletes the article;
//   - the message is standard ("<text> (Table <class> ArticleNumero <n>)"), numbered ("<text> Numero =
//     <n>", a text ending with a blank keeping it) or plain (the text alone).
// A correction that leaves its article failing reports once: the declared checks end their own retest
// after a correction whose article still fails (`ArreterRetestSiEchec`), rather than leaving it to the
// kernel's bound on the corrections of one article.
//
// References: every reference a table declares to the kernel (`TReferencement`) gives one check, in the
// order of the declarations: "<field> incorrect" in the standard form when the kernel's own test of the
// reference fails (0 where the reference allows none, a number or ident naming no article); a reference
// that allows 0 is mended by putting 0, one that does not by deleting the article. A table's declaration
// rows (declaration_verifications.h) may give a reference another test, target or correction (the
// value a fix by modification puts, taken from the target table), and their order.
//
// Ownership: a check is owned by its table verifier (or by the single run that made it); it keeps the
// kernel's reference, which the table owns. Threads: the thread of the base.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kernel/verificateurs.h"
#include "kernel/verification.h"
#include "kernel/xi_client_serveur.h"

namespace nv {

enum class TypeGenreVerification : uint8_t { Rapport, Modification, Suppression };
enum class TypeMessageVerification : uint8_t { Standard, Numerote, Simple };

// The lines of a report (a table's lines are joined with CR LF); none for nil.
std::vector<std::string> LignesDuRapport(const IPtr<IErreur>& AErreur);

class TBaseXiDrv;

// The shared school base of a check's verifier (EIntfCastError for a base of another class).
TBaseXiDrv& BaseDrvDe(const TVerificationArticle& ACheck);

// The message of a check on its table's current article, in the form asked.
IPtr<IErreur> MessageVerification(const TVerificationArticle& ACheck, TypeMessageVerification AForme,
                                  const std::string& ATexte);
// The message with the number of the check's current article (TypeMessageVerification::Numerote).
IPtr<IErreur> Numerote(const TVerificationArticle& ACheck, const std::string& ATexte);

// After a correction: the check is tested once more, quietly; when the article still fails, its retest
// ends (the article was reported with its correction, and would be reported again at each retest).
void ArreterRetestSiEchec(TVerificationArticle& ACheck, TOptionsVerificationArticle* AOptions);

// A fix by modification that ends its retest when its correction left the article failing.
class TVerificationModificationDeclaree : public TVerificationArticleCorrectionModification {
  NV_CLASSE(TVerificationModificationDeclaree, TVerificationArticleCorrectionModification)
 public:
  using TVerificationArticleCorrectionModification::TVerificationArticleCorrectionModification;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;
};

// The frame of a check correcting through the table's service: the first correction of an article
// mends it (`CorrigerArticleCourant`, its text reported numbered) and asks for a retest; a second one
// (the first did not make the test pass) deletes the article through the service and reports the
// table's deletion text, or its failure text, followed by " numero <n>"; no further check then runs
// on the article.
class TVerificationCorrectionPropre : public TVerificationArticle {
  NV_CLASSE(TVerificationCorrectionPropre, TVerificationArticle)
 public:
  using TVerificationArticle::TVerificationArticle;
  IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override;

 protected:
  // The two deletion texts of the table ("Suppression de l'alternance", "Suppression impossible pour
  // l'Alternance").
  virtual std::string TexteSuppression() const = 0;
  virtual std::string TexteSuppressionImpossible() const = 0;
  // Deletes the current article through the table's service; whether the call went through.
  virtual bool SupprimerViaService() = 0;
  // Mends the current article (through the service); the correction text.
  virtual std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) = 0;
};

// Check classes of one kind, each declared by one line; their bodies are written with the check:
//   NV_VD_SUPPRESSION(C)         a test, the article deleted;
//   NV_VD_MODIFICATION(C)        a test and the record mended (`CorrigerArticle`), its retest ended when it
//                                still fails;
//   NV_VD_TEST_ET_CORRECTION(C)  a test and a correction of its own (`Corriger`);
//   NV_VD_CORRECTION_PROPRE(C, SUPPRESSION, IMPOSSIBLE)  a test and the own-correction frame, with the table's
//                                two deletion texts (the deletion call and the first correction written too).
#define NV_VD_TEST_ET_CORRECTION(C)                                         \
  class C : public TVerificationArticle {                                   \
    NV_CLASSE(C, TVerificationArticle)                                      \
   public:                                                                  \
    using TVerificationArticle::TVerificationArticle;                       \
    IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;   \
    IPtr<IErreur> Corriger(TOptionsVerificationArticle* AOptions) override; \
  };
#define NV_VD_SUPPRESSION(C)                                                                    \
  class C : public TVerificationArticleCorrectionSuppression {                                  \
    NV_CLASSE(C, TVerificationArticleCorrectionSuppression)                                     \
   public:                                                                                      \
    using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression; \
    IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;                       \
  };
#define NV_VD_MODIFICATION(C)                                                   \
  class C : public TVerificationModificationDeclaree {                          \
    NV_CLASSE(C, TVerificationModificationDeclaree)                             \
   public:                                                                      \
    using TVerificationModificationDeclaree::TVerificationModificationDeclaree; \
    IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;       \
                                                                                \
   protected:                                                                   \
    void CorrigerArticle(void* AArticle) override;                              \
  };
#define NV_VD_CORRECTION_PROPRE(C, SUPPRESSION, IMPOSSIBLE)                             \
  class C : public TVerificationCorrectionPropre {                                      \
    NV_CLASSE(C, TVerificationCorrectionPropre)                                         \
   public:                                                                              \
    using TVerificationCorrectionPropre::TVerificationCorrectionPropre;                 \
    IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;               \
                                                                                        \
   protected:                                                                           \
    std::string TexteSuppression() const override { return SUPPRESSION; }               \
    std::string TexteSuppressionImpossible() const override { return IMPOSSIBLE; }      \
    bool SupprimerViaService() override;                                                \
    std::string CorrigerArticleCourant(TOptionsVerificationArticle* AOptions) override; \
  };

// How a reference is tested (the target table T found in the verifier's base by its class):
//   Existe            the number names a live article of T (0 fails);
//   ZeroOuExiste      0, or a live article of T;
//   ExisteNonVide     a live article of T other than T's empty article;
//   ZeroOuExisteNonVide  0, or a live article of T other than T's empty article;
//   IdentZeroOuConnu  an ident 0, or one T's ident index knows;
//   Declare           the kernel's test of the declared reference (its 0 rule, its target or genre).
enum class TypeTestReference : uint8_t {
  Declare,
  Existe,
  ZeroOuExiste,
  ExisteNonVide,
  ZeroOuExisteNonVide,
  IdentZeroOuConnu
};

// The description of one reference check.
struct TDescriptionReference {
  std::string Champ;   // the record's field, the first word of the message
  int32_t Offset = 0;  // of the 32-bit field in the record
  TypeTestReference Test = TypeTestReference::Declare;
  const TClasse* Cible = nullptr;                         // the target table's class (not for Declare)
  uint32_t (*ArticleVide)(TXiClientServeur_*) = nullptr;  // the target's empty article (ExisteNonVide)
  TypeGenreVerification Genre = TypeGenreVerification::Rapport;
  TReferencement* Reference = nullptr;  // the kernel's reference (Declare)
  // What a fix by modification writes into the field in place of 0 (nil: 0), asked of the check with its
  // target table (nil without one: 0); a value naming no article leaves the test failing.
  uint32_t (*Valeur)(TVerificationArticle& ACheck, TXiClientServeur_* ACible) = nullptr;
  // A check written by hand that tests the reference in its place (nil: the reference check of the
  // description), made with the filter.
  TVerificationArticle* (*Creer)(IIgnorerVerificationArticle* AIgnorer) = nullptr;
};

// The correction a declared reference gets without a row of its own: 0 where 0 is allowed, the
// deletion otherwise.
TDescriptionReference DescriptionReferenceDeclaree(TReferencement* AReference);

// The check of one reference, in each of the three kinds.
template <class TBaseCheck>
class TVerificationReferenceDe : public TBaseCheck {
 public:
  TVerificationReferenceDe(TDescriptionReference ADescription, IIgnorerVerificationArticle* AIgnorer)
      : TBaseCheck(AIgnorer), FDescription(std::move(ADescription)) {}
  IPtr<IErreur> Tester(TOptionsVerificationArticle*) override;
  const TDescriptionReference& Description() const { return FDescription; }

 protected:
  TDescriptionReference FDescription;
  TXiClientServeur_* Cible() const;
};

class TVerificationReferenceRapport : public TVerificationReferenceDe<TVerificationArticle> {
  NV_CLASSE(TVerificationReferenceRapport, TVerificationArticle)
 public:
  using TVerificationReferenceDe::TVerificationReferenceDe;
};

class TVerificationReferenceModification : public TVerificationReferenceDe<TVerificationModificationDeclaree> {
  NV_CLASSE(TVerificationReferenceModification, TVerificationModificationDeclaree)
 public:
  using TVerificationReferenceDe::TVerificationReferenceDe;

 protected:
  void CorrigerArticle(void* AArticle) override;
};

class TVerificationReferenceSuppression : public TVerificationReferenceDe<TVerificationArticleCorrectionSuppression> {
  NV_CLASSE(TVerificationReferenceSuppression, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationReferenceDe::TVerificationReferenceDe;
};

// The check of a reference in the kind its description asks for (the check written by hand that the
// description names, when it names one).
TVerificationArticle* NouvelleVerificationReference(TDescriptionReference ADescription,
                                                    IIgnorerVerificationArticle* AIgnorer);
// The description of a reference check, nil for another check.
const TDescriptionReference* DescriptionDeVerification(const TVerificationArticle* ACheck);

}  // namespace nv
