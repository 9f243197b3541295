// Helpers shared by the files of the course verifiers (verificateur_cours.h): a course's status and
// state, the base of the checks (the bound base and the course under test, a deletion through the direct
// course service), and the makers of the checks of verificateur_cours_groupes_substituts.cpp. Internal
// to the engine's domain library.
#pragma once

#include <cstdint>
#include <string>

#include "engine/domain/verificateur_cours.h"
#include "kernel/options_verification.h"
#include "kernel/verification.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"

namespace nv::verification_cours {

inline bool EstPlace(const TypeCours& ACours) {
  return ACours.Etat == TypeEtatCours::Impose || ACours.Etat == TypeEtatCours::Pose;
}
inline bool EstSubstitut(const TypeCours& ACours) {
  return ACours.StatutCours == TypeStatutCours::EnseignementRemplacement ||
         ACours.StatutCours == TypeStatutCours::EnseignementAnnule ||
         ACours.StatutCours == TypeStatutCours::EnseignementPermanence;
}
inline bool EstNormal(const TypeCours& ACours) { return ACours.StatutCours == TypeStatutCours::EnseignementNormal; }

// The base of the checks below: the bound base and the course under test.
template <class B>
class TVerificationCours : public B {
 public:
  using B::B;

 protected:
  // The bound base as a timetable base, cast once per binding: a check runs on every course of a pass.
  TBaseXiZYV* Base() const {
    if (this->BaseXi() != FBaseVue) {
      FBaseVue = this->BaseXi();
      FBase = BaseZyvDeVerification(FBaseVue);
    }
    return FBase;
  }
  // The course under test where it lies (the tests only read it, a correction takes its own copy); the
  // empty record Article answers when the table has no current article.
  const TypeCours& Cours() const {
    if (const TypeCours* cours = this->template ArticleEnPlace<TypeCours>()) return *cours;
    FSansArticle = this->template Article<TypeCours>();
    return FSansArticle;
  }
  static IPtr<IErreur> Erreur(const std::string& ATexte) { return NouvelleErreurVerification(ATexte); }

 public:
  // The course goes with what names it, through the direct course service's deletion; from its table
  // alone when the base has no such service.
  IPtr<IErreur> SuppressionArticle(uint32_t ANumeroArticle) override {
    TBaseXiZYV* base = Base();
    IPtr<IServiceCours_DirectBasNiveau> service =
        base && base->FCours ? base->GetService<IServiceCours_DirectBasNiveau>() : nullptr;
    if (!service) return B::SuppressionArticle(ANumeroArticle);
    bool fait = false;
    try {
      service->DoSupprimerCours(ANumeroArticle);
      fait = !base->FCours->Existe(ANumeroArticle);
    } catch (...) {
      fait = false;
    }
    return this->GenerationErreurStandard(fait ? MsgSuppressionArticleEffectuee : MsgSuppressionArticleImpossible,
                                          ANumeroArticle);
  }

 private:
  mutable TBaseXi* FBaseVue = nullptr;
  mutable TBaseXiZYV* FBase = nullptr;
  mutable TypeCours FSansArticle;
};
using TModification = TVerificationCours<TVerificationArticleCorrectionModification>;
using TModificationAvecNumero = TVerificationCours<TVerificationArticleCorrectionModificationAvecNumero>;
using TSuppression = TVerificationCours<TVerificationArticleCorrectionSuppression>;
using TRapport = TVerificationCours<TVerificationArticle>;

// Ends the retests of the article and skips its other checks.
void TerminerArticle(TOptionsVerificationArticle* AOptions);

// The checks of group names, group precisions, substitutes and children's identifiers
// (verificateur_cours_groupes_substituts.cpp), each made with what it ignores (nil: nothing).
TVerificationArticle* CreerVerificateurNomDeGroupePreciseDeCours(IIgnorerVerificationArticle* AIgnorer);
TVerificationArticle* CreerVerificateurPrecisionDeGroupeUnSeulProfesseur(IIgnorerVerificationArticle* AIgnorer);
TVerificationArticle* CreerVerificateurCoursNormalDeCoursSubstitut(IIgnorerVerificationArticle* AIgnorer);
TVerificationArticle* CreerVerificateurEtatDeCoursSubstitut(IIgnorerVerificationArticle* AIgnorer);
TVerificationArticle* CreerVerificateurIdentifiantCoursFils(IIgnorerVerificationArticle* AIgnorer);

}  // namespace nv::verification_cours
