// Helpers shared by the files of the course verifiers (verificateur_cours.h): a course's status and
// state, the base of the checks (the bound base and the course under test, a deletion through the direct
// course service), and the makers of the checks of verificateur_cours_groupes_substituts.cpp. Internal
// to the engine's domain library.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/domain/verificateur_cours.h"
#include "kernel/options_verification.h"
#include "kernel/verification.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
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

// The resource relations of one course, in the order of the relation table's index by course (what
// ParcourirRelationsDuCours walks at level 1), read once and kept while the table holds the same change
// stamp: the checks of one course that walk its relations share one reading.
class TRelationsDuCoursLues {
 public:
  // The numbers of the course's relations; valid until the next call.
  const std::vector<uint32_t>& De(TXiRelationCoursRessource& ATable, uint32_t ANumeroCours) {
    if (&ATable != FTable || ATable.Estampille() != FEstampille || ANumeroCours != FCours) {
      FNumeros.clear();
      ATable.ParcourirRelationsDuCours(ANumeroCours, TypeGenreRessource::Professeur, 0, 1,
                                       [this](uint32_t ANumero, const TypeRelationCoursRessource&) {
                                         FNumeros.push_back(ANumero);
                                         return false;
                                       });
      FTable = &ATable;
      FEstampille = ATable.Estampille();
      FCours = ANumeroCours;
    }
    return FNumeros;
  }
  // Calls AFaire(number, record) on each relation of the course as ParcourirRelationsDuCours at level 1
  // does, until it answers true; whether it did. AFaire must not change the table.
  template <class F>
  bool Parcourir(TXiRelationCoursRessource& ATable, uint32_t ANumeroCours, F&& AFaire) {
    for (uint32_t numero : De(ATable, ANumeroCours))
      if (const TypeRelationCoursRessource* relation = ATable.Contenu(numero); relation && AFaire(numero, *relation))
        return true;
    return false;
  }

 private:
  const TXiRelationCoursRessource* FTable = nullptr;
  uint64_t FEstampille = 0;
  uint32_t FCours = 0;
  std::vector<uint32_t> FNumeros;
};

// What a check that reads a course's relations shares with the other checks of its table verifier.
class TPartageRelationsCours {
 public:
  virtual ~TPartageRelationsCours() = default;
  void PartagerRelations(const std::shared_ptr<TRelationsDuCoursLues>& ARelations) { FRelations = ARelations; }

 protected:
  TRelationsDuCoursLues& Relations() const { return *FRelations; }

 private:
  std::shared_ptr<TRelationsDuCoursLues> FRelations = std::make_shared<TRelationsDuCoursLues>();
};

// The base of the checks below: the bound base and the course under test.
template <class B>
class TVerificationCours : public B, public TPartageRelationsCours {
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
