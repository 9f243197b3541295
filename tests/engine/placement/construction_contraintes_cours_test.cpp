// The children of a subject couple by the kinds of record it has and the diagnostics switched off: a
// table of couples built on records of class C, each under a mother in a set whose context switches off
// the case's diagnostics; then the children of an evaluation's couple, made, initialised and freed with
// it.
#include "engine/placement/construction_contraintes_cours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/placement/contraintes_cumul_demi_journee.h"
#include "engine/placement/contraintes_matieres.h"
#include "engine/placement/contraintes_matieres_maxima.h"
#include "engine/placement/contraintes_successions.h"
#include "engine/placement/support/contraintes_matieres_essai.h"

namespace nv::test {
namespace {

constexpr uint32_t S1 = 11, X = 20;

// A child's class, and for the cumuls whether it counts over twin weeks ("AB") or week by week ("Q").
std::string Nom(const TContrainteIndirecteCours& AFille) {
  std::string nom = AFille.ClassType().Nom;
  if (AFille.ClassType().HeriteDe(TContrainteCumulDemiJournee::ClasseStatique()) &&
      AFille.ClassType().HeriteDe(TContrainteMaxHeuresMatiere::ClasseStatique()))
    nom += static_cast<const TContrainteCumulDemiJournee&>(AFille).CumulerSemainesJumelles() ? " AB" : " Q";
  return nom;
}

class ConstructionMatieres : public MatieresEssai {
 protected:
  // The children of a couple of (S1, X) with records of the kinds, the diagnostics switched off; each
  // child's mother is checked to be the couple.
  std::vector<std::string> Filles(const std::vector<I>& AGenres, const TypeDiagnostics& AInactifs = {}) {
    for (uint32_t n : B->FContrainteMatiereClasse->NumerosArticlesDeClasseNumero(C))
      B->FContrainteMatiereClasse->DetruireArticle(n);
    uint32_t premier = 0;
    for (I genre : AGenres) {
      const uint32_t n = Regle(C, S1, X, genre, 2);
      if (premier == 0) premier = n;
    }
    B->FContrainteMatiereClasse->AccederParNumero(premier);
    Jeu->ContexteCours().SetDiagnosticsInactifs(AInactifs);
    UniqueObjet<TContrainteCoupleMatieres> couple(Creer<TContrainteCoupleMatieres>(&*B, Mere->Diagnostics(), Mere));
    ConstruireContraintesMatieres(*couple);
    std::vector<std::string> noms;
    for (TContrainteIndirecteCours* fille : couple->ContraintesFilles()) {
      EXPECT_EQ(fille->ContrainteMere(), couple.get());
      EXPECT_EQ(fille->Jeu(), Jeu.get()) << "in the couple's set, unlisted";
      noms.push_back(Nom(*fille));
    }
    // Built again: the first children are replaced, not kept beside the new ones.
    ConstruireContraintesMatieres(*couple);
    EXPECT_EQ(couple->ContraintesFilles().size(), noms.size());
    return noms;
  }
};

using Noms = std::vector<std::string>;

TypeDiagnostics Diags(std::initializer_list<TypeDiagnostic> ADiagnostics) {
  TypeDiagnostics d;
  for (TypeDiagnostic x : ADiagnostics) d.Inclure(x);
  return d;
}

TEST_F(ConstructionMatieres, ChildrenByKindsInTheirOrderOfApplication) {
  const std::string maxAB = "TContrainteMaxHeuresMatiere AB", maxQ = "TContrainteMaxHeuresMatiere Q",
                    deuxJours = "TContrainteDeuxJoursMatiere", imposee = "TContrainteSuccessionImposee",
                    ordre = "TContrainteOrdreHebdo", interdite = "TContrainteSuccessionMatieres",
                    incompatibilite = "TContrainteIncompatibiliteMatiere";
  struct Cas {
    const char* Nom;
    std::vector<I> Genres;
    Noms Attendus;
  };
  const std::vector<Cas> cas = {
      {"Rien alone", {I::Rien}, {}},
      {"a day maximum alone: both variants", {I::MaxHJournee}, {maxAB, maxQ}},
      {"both maxima: still two", {I::MaxHDemiJournee, I::MaxHJournee}, {maxAB, maxQ}},
      {"same half-day and same day: one", {I::MemeDemiJournee, I::MemeJournee}, {incompatibilite}},
      {"Rien beside the weekly order", {I::Rien, I::OrdreHebdo}, {ordre}},
      {"every kind",
       {I::MemeDemiJournee, I::MemeJournee, I::DeuxJours, I::SuccessionInterdite, I::MaxHDemiJournee, I::MaxHJournee,
        I::OrdreHebdo, I::SuccessionImposee, I::Rien},
       {maxAB, maxQ, deuxJours, imposee, ordre, interdite, incompatibilite}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Filles(c.Genres), c.Attendus);
  }
}

TEST_F(ConstructionMatieres, AKindIsLeftOutOnlyWhenEveryDiagnosticItCanReportIsOff) {
  struct Cas {
    const char* Nom;
    I Genre;
    TypeDiagnostics Inactifs;
    size_t Attendus;
  };
  const Cas cas[] = {
      {"two days off", I::DeuxJours, Diags({D::DiagMatieresIncompatiblesDeuxJours}), 0},
      {"two days: its violation diagnostic off is not enough", I::DeuxJours,
       Diags({D::DiagMatieresIncompatiblesJournee}), 1},
      {"same day off", I::MemeJournee, Diags({D::DiagMatieresIncompatiblesJournee}), 0},
      {"same half-day with the evening on", I::MemeDemiJournee,
       Diags({D::DiagMatieresIncompatiblesMatin, D::DiagMatieresIncompatiblesMatinOuSoir}), 1},
      {"same half-day off", I::MemeDemiJournee,
       Diags({D::DiagMatieresIncompatiblesMatin, D::DiagMatieresIncompatiblesSoir,
              D::DiagMatieresIncompatiblesMatinOuSoir}),
       0},
      {"forbidden succession off", I::SuccessionInterdite, Diags({D::DiagSuccessionMatiere}), 0},
      {"weekly order off", I::OrdreHebdo, Diags({D::DiagOrdreHebdo}), 0},
      {"imposed succession with the half-day one on", I::SuccessionImposee, Diags({D::DiagEnchainementImposeJournee}),
       1},
      {"imposed succession off", I::SuccessionImposee,
       Diags({D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee}), 0},
      {"day maximum with Q on", I::MaxHJournee, Diags({D::DiagMaximumHoraireMatiereJourneeAB}), 2},
      {"day maximum off", I::MaxHJournee,
       Diags({D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereJourneeQ}), 0},
      {"half-day maximum with one on", I::MaxHDemiJournee,
       Diags({D::DiagMaximumHoraireMatiereMatinAB, D::DiagMaximumHoraireMatiereSoirAB,
              D::DiagMaximumHoraireMatiereMatinOuSoirAB, D::DiagMaximumHoraireMatiereMatinQ,
              D::DiagMaximumHoraireMatiereSoirQ}),
       2},
      {"half-day maximum off", I::MaxHDemiJournee,
       Diags({D::DiagMaximumHoraireMatiereMatinAB, D::DiagMaximumHoraireMatiereSoirAB,
              D::DiagMaximumHoraireMatiereMatinOuSoirAB, D::DiagMaximumHoraireMatiereMatinQ,
              D::DiagMaximumHoraireMatiereSoirQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ}),
       0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    EXPECT_EQ(Filles({c.Genre}, c.Inactifs).size(), c.Attendus);
  }
}

TEST_F(ConstructionMatieres, ChildrenCarryTheirDiagnosticsAndViolationDiagnostics) {
  Regle(C, S1, X, I::MaxHJournee, 3);
  Regle(C, S1, X, I::DeuxJours);
  Regle(C, S1, X, I::SuccessionImposee);
  Regle(C, S1, X, I::OrdreHebdo);
  Regle(C, S1, X, I::SuccessionInterdite);
  Regle(C, S1, X, I::MemeJournee);
  const auto intervalle = [](D ADebut, D AFin) {
    TypeDiagnostics d;
    for (size_t i = static_cast<size_t>(ADebut); i <= static_cast<size_t>(AFin); ++i) d.Inclure(static_cast<D>(i));
    return d;
  };
  Evaluer(CoursDeClasse(S1));
  ASSERT_EQ(Journal.Vus.size(), 1u);
  const TypeCoupleVu& vu = Journal.Vus[0];
  EXPECT_EQ(vu.DiagnosticsFilles,
            (std::vector<TypeDiagnostics>{
                intervalle(D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereMatinOuSoirAB),
                intervalle(D::DiagMaximumHoraireMatiereJourneeQ, D::DiagMaximumHoraireMatiereMatinOuSoirQ),
                Diags({D::DiagMatieresIncompatiblesDeuxJours}),
                Diags({D::DiagEnchainementImposeJournee, D::DiagEnchainementImposeDemiJournee}),
                Diags({D::DiagOrdreHebdo}),
                Diags({D::DiagSuccessionMatiere}),
                intervalle(D::DiagMatieresIncompatiblesJournee, D::DiagMatieresIncompatiblesDeuxJours),
            }));
  EXPECT_EQ(vu.ViolationsFilles,
            (std::vector<D>{D::DiagMaximumHoraireMatiereJourneeAB, D::DiagMaximumHoraireMatiereJourneeAB,
                            D::DiagMatieresIncompatiblesJournee, D::DiagEnchainementImposeJournee, D::DiagOrdreHebdo,
                            D::DiagSuccessionMatiere, D::DiagMatieresIncompatiblesJournee}));
  for (const TContrainte* mere : vu.MeresFilles) EXPECT_EQ(mere, vu.Adresse);
  EXPECT_EQ(Journal.Vivants, 0) << "the couple and its children are gone with the evaluation";
}

}  // namespace
}  // namespace nv::test
