// The checks of the letter and SMS tables shared between the products: the rows of their table verifiers
// (letter templates, sent letters, SMS templates, sent SMS), and the checks of the addressee and of the
// target of a sent letter or SMS, which the shared school base's level of the tree appends to the sent
// messages' verifiers after their own (`NV_COMPLETIONS_LETTRES_SMS`).
//
// Rows: a template's following template (an ident, 0 for none) and a sent letter's template and a sent
// SMS's template (0 for none) must name an article of the template tables, a template's and a sent
// letter's document one of the external files; each is mended by putting 0 (a document's reference,
// which 0 does not satisfy, is then reported once with its outcome). The SMS templates have no check.
//
// Addressee and target: when a sent message has an addressee (its number not 0), the addressee's number
// and then the target's must name a live article of the table their kind of person chooses (teachers,
// guardians and inspectors of the shared school base, students, council presidents and the other
// council participants of the product base; a training supervisor's number, or a kind beyond the known
// ones, is not tested). A failing message is reported "NumeroDestinataire incorrect" or "NumeroCible
// incorrect" (standard form) and, with correction, deleted, so that its target is not tested once its
// addressee failed. The people are looked up in the verifier's base (the current base for every caller
// of the tree).
//
// Ownership: the checks are owned by their table verifier. Threads: the base's.
#pragma once

#include "kernel/verification.h"
#include "model/shared/messages_cp.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "verify/declaration_verifications.h"

namespace nv {

#define NV_VERIFICATIONS_LettreType(E)                                                    \
  E(Reference, IdentLettreTypeSuivante, IdentZeroOuConnu, TXiLettreTypeDRV, Modification) \
  E(Reference, NumeroFichierExterne, Existe, TXiFichierExterne, Modification)
NV_VERIFICATIONS(TXiLettreType, NV_VERIFICATIONS_LettreType)

#define NV_VERIFICATIONS_LettreEnvoyee(E)                                     \
  E(Reference, NumeroFichierExterne, Existe, TXiFichierExterne, Modification) \
  E(Reference, NumeroLettreType, ZeroOuExiste, TXiLettreTypeDRV, Modification)
NV_VERIFICATIONS(TXiLettreEnvoyee, NV_VERIFICATIONS_LettreEnvoyee)

#define NV_VERIFICATIONS_SMSEnvoye(E) E(Reference, NumeroSMSType, ZeroOuExiste, TXiSMSTypeDRV, Modification)
NV_VERIFICATIONS(TXiSMSEnvoye, NV_VERIFICATIONS_SMSEnvoye)

// The table of the people of a kind in the base; nil for a kind whose numbers are not tested, or when
// the base holds no such table.
TXiClientServeur_* TableDePersonnesDeMessage(TBaseXi* ABaseXi, TypeGenreIndividuMessage AGenre);

// The check of the person a sent message names: nothing to test without an addressee.
class TVerificationPersonneDeMessage : public TVerificationArticleCorrectionSuppression {
  NV_CLASSE(TVerificationPersonneDeMessage, TVerificationArticleCorrectionSuppression)
 public:
  using TVerificationArticleCorrectionSuppression::TVerificationArticleCorrectionSuppression;
  IPtr<IErreur> Tester(TOptionsVerificationArticle* AOptions) override;

 protected:
  struct TPersonne {
    uint32_t NumeroDestinataire = 0;  // 0: the message has no addressee, nothing is tested
    TypeGenreIndividuMessage Genre{};
    uint32_t Numero = 0;  // the number tested
  };
  // The person of the current article; false when the table has none current.
  virtual bool Personne(TPersonne& APersonne) const = 0;
  // The field tested, the first word of the message.
  virtual const char* Champ() const = 0;
};

// The person of a record R: its kind as AGenre reads it, its number in the field ANumero.
template <class R, TypeGenreIndividuMessage (*AGenre)(const R&), uint32_t R::*ANumero>
class TVerificationPersonneDe : public TVerificationPersonneDeMessage {
 public:
  using TVerificationPersonneDeMessage::TVerificationPersonneDeMessage;

 protected:
  bool Personne(TPersonne& APersonne) const override {
    const R* message = ArticleEnPlace<R>();
    if (!message) return false;
    APersonne = {message->NumeroDestinataire, AGenre(*message), message->*ANumero};
    return true;
  }
};

// A check class of the person of a record R read by AGenre in its field CHAMP.
#define NV_VERIFICATION_PERSONNE(CLASSE, R, XI, GENRE, CHAMP)                         \
  class CLASSE : public TVerificationPersonneDe<R, &XI::GENRE, &R::CHAMP> {           \
    NV_CLASSE(CLASSE, TVerificationPersonneDeMessage)                                 \
   public:                                                                            \
    using TVerificationPersonneDe<R, &XI::GENRE, &R::CHAMP>::TVerificationPersonneDe; \
                                                                                      \
   protected:                                                                         \
    const char* Champ() const override { return #CHAMP; }                             \
  };

NV_VERIFICATION_PERSONNE(TVerificateurDestinataireDeLettreEnvoyee, TypeLettreEnvoyee, TXiLettreEnvoyeeDRV,
                         GenreDestinataire, NumeroDestinataire)
NV_VERIFICATION_PERSONNE(TVerificateurCibleDeLettreEnvoyee, TypeLettreEnvoyee, TXiLettreEnvoyeeDRV, GenreCible,
                         NumeroCible)
NV_VERIFICATION_PERSONNE(TVerificateurDestinataireDeSMSEnvoye, TypeSMSEnvoye, TXiSMSEnvoyeDRV, GenreDestinataire,
                         NumeroDestinataire)
NV_VERIFICATION_PERSONNE(TVerificateurCibleDeSMSEnvoye, TypeSMSEnvoye, TXiSMSEnvoyeDRV, GenreCible, NumeroCible)

// The checks appended to the sent messages' verifiers, in order, E(table class, check class): each is
// created without a filter.
#define NV_COMPLETIONS_LETTRES_SMS(E)                              \
  E(TXiLettreEnvoyeeDRV, TVerificateurDestinataireDeLettreEnvoyee) \
  E(TXiLettreEnvoyeeDRV, TVerificateurCibleDeLettreEnvoyee)        \
  E(TXiSMSEnvoyeDRV, TVerificateurDestinataireDeSMSEnvoye)         \
  E(TXiSMSEnvoyeDRV, TVerificateurCibleDeSMSEnvoye)

}  // namespace nv
