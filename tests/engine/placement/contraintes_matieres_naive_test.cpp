// The engine's normal course set on the placed base given subjects and ten subject rules of mixed kinds
// per class (engine/placement/support/matieres_naive.h), restricted by its inactive reasons to the rules
// the naive references cover (non-simultaneity, availabilities, the subjects' day maxima and same-day
// rule), against those references: every course on every place over 52 weeks, the same impossible weeks.
// The same with the subjects' reasons off too, which must change what is found.
#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>
#include <iterator>
#include <string>

#include "engine/domain/support/import_fet.h"
#include "engine/placement/support/matieres_naive.h"
#include "model/params/support/base_placee.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_cours.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;

std::string CausesMoteur(const TValeursPlaces& AValeurs, uint32_t APlace) {
  std::string t;
  for (size_t d = 0; d < NombreDiagnostics; ++d)
    if (const TypeDomaine s = AValeurs.DomaineDuDiagnostic(APlace, static_cast<D>(d)); !s.EstVide())
      t += " " + InfoType<TypeDiagnostic>()->NomsValeurs[d] + ":" + s.ToString();
  return t;
}
std::string CausesNaives(const TPlacesCausees& APlaces, uint32_t APlace) {
  std::string t;
  for (size_t d = 0; d < NombreDiagnostics; ++d)
    if (!APlaces.Causes[APlace][d].EstVide())
      t += " " + InfoType<TypeDiagnostic>()->NomsValeurs[d] + ":" + APlaces.Causes[APlace][d].ToString();
  return t;
}

constexpr D CausesMatieres[] = {D::DiagMaximumHoraireMatiereJourneeQ, D::DiagMaximumHoraireMatiereJourneeAB,
                                D::DiagMatieresIncompatiblesJournee};

struct Bilan {
  uint32_t Cours = 0;
  uint64_t Impossibles = 0;   // (place, week) pairs over the courses
  uint64_t ParMatieres = 0;   // of which the subjects' rules forbid
  uint64_t ParCause[3] = {};  // the weeks of each cause of the naive subject rules
};

Bilan Comparer(TBaseXiZYV& B, const TypeDomaine& ASemaines, const TypeDiagnostics& AInactifs, bool AAvecMatieres) {
  TEvaluationJeuNormal evaluation(B);
  const TypeInfoGrilleCalcul& grille = evaluation.Grille;
  const TValeursPlaces& V = evaluation.Valeurs;
  const TypeDomaine& annee = ASemaines;
  TNonSimultaneiteNaive travail;
  TMatieresNaives travailMatieres;
  TPlacesCausees naive;
  Bilan bilan;
  for (uint32_t k = 1; k <= B.FCours->NumeroMax(); ++k) {
    if (!B.FCours->GetArticle(k)) continue;
    evaluation.Evaluer(k, annee, AInactifs);
    EvaluerDisponibilitesNaivement(B, k, annee, grille, AInactifs, travail, naive);
    const TPlacesCausees sansMatieres = naive;
    if (AAvecMatieres) EvaluerMatieresNaivement(B, k, annee, grille, travailMatieres, naive);
    ++bilan.Cours;
    for (uint32_t p = 0; p < grille.PlacesParSemaine; ++p) {
      const TypeDomaine moteur = V.DomaineImpossible(p);
      EXPECT_EQ(moteur, naive.Impossibles[p])
          << "course " << k << " at " << p << ": engine" << CausesMoteur(V, p) << " | naive" << CausesNaives(naive, p);
      if (::testing::Test::HasFailure()) return bilan;
      bilan.Impossibles += static_cast<uint64_t>(moteur.NombreSemaines());
      bilan.ParMatieres += static_cast<uint64_t>((naive.Impossibles[p] - sansMatieres.Impossibles[p]).NombreSemaines());
      for (size_t i = 0; i < std::size(CausesMatieres); ++i)
        bilan.ParCause[i] +=
            static_cast<uint64_t>(naive.Causes[p][static_cast<size_t>(CausesMatieres[i])].NombreSemaines());
    }
  }
  return bilan;
}

TEST(ContraintesMatieresNaive, TheRestrictedNormalSetForbidsWhatTheNaiveReferencesForbid) {
  const base_placee::BasePlacee base(base_placee::TailleDifferentielle);
  TBaseXiZYV& B = *base.B;
  PoserMatieresEtRegles(B);
  TypeDiagnostics sansMatieres = DiagnosticsHorsReferences();
  for (size_t d = 0; d < NombreDiagnostics; ++d)
    if (DiagnosticsMatieresNaives.Contient(static_cast<D>(d))) sansMatieres.Inclure(static_cast<D>(d));

  const Bilan avec = Comparer(B, TypeDomaine::DomainePlein(), DiagnosticsHorsReferences(), true);
  ASSERT_FALSE(HasFailure());
  const Bilan sans = Comparer(B, TypeDomaine::DomainePlein(), sansMatieres, false);
  ASSERT_FALSE(HasFailure());
  EXPECT_EQ(avec.Cours, base.Bilan.Cours);
  // The subjects' rules forbid weeks the other rules leave open.
  EXPECT_GT(avec.ParMatieres, 0u);
  EXPECT_GT(avec.Impossibles, sans.Impossibles);
  // Both the day maximum and the same-day rule bite (the rule over twin weeks never alone: implied).
  EXPECT_GT(avec.ParCause[0], 0u);
  EXPECT_GT(avec.ParCause[2], 0u);
  std::cout << avec.Cours << " courses: " << avec.Impossibles
            << " impossible place-weeks with the subjects' day rules (" << avec.ParMatieres << " by them alone), "
            << sans.Impossibles << " without\n";
}

TEST(ContraintesMatieresNaive, OnEveryExampleSchoolTheRestrictedNormalSetForbidsWhatTheNaiveReferencesForbid) {
  const uint32_t retenues = fet::PourChaqueEcoleExemple(
      [&](const std::string& AEcole, TBaseXiZYV& B, const TypeDomaine& ASemaines) {
        SCOPED_TRACE(AEcole);
        PoserMatieresEtRegles(B);
        const Bilan bilan = Comparer(B, ASemaines, DiagnosticsHorsReferences(), true);
        std::cout << AEcole << ": " << bilan.Cours << " courses, " << bilan.Impossibles << " impossible place-weeks ("
                  << bilan.ParMatieres << " by the subjects' rules alone)\n";
        return !HasFailure();
      },
      true);
  EXPECT_GT(retenues, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
