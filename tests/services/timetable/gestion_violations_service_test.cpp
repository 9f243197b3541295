// The violation manager over the real violation service (the calculator block and the course service
// left to the engine's recording double): on a class of five days of ten places whose subjects A and B
// may not meet on one day, two courses breaking the rule make one violation with two links, each record
// given its ident and each link its father, through the service's checked writes; a partial removal, a
// split and a full removal keep the tables true; after random poses, removals and splits the tables
// equal the rebuild's.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/placement/gestion_violations.h"
#include "engine/placement/support/gestion_violations_essai.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/types_cours.h"
#include "services/timetable/services_violations_precisions.h"

namespace nv::test {
namespace NV_FICHIER {

using D = TypeDiagnostic;
using G = TypeGenreRessource;
using E = TypeEtatCours;

TypeDomaine W(int ADebut, int AFin) { return SemainesEssai(ADebut, AFin); }

// The fixture's recording violation service replaced by the real one on the base's list.
class GestionViolationsService : public TGestionViolationsEssai<TGestionViolations> {
 protected:
  GestionViolationsService()
      : Reel(Creer<TServiceViolation>(B->ListeProxies(), B.B.NetBase, static_cast<TBaseXi*>(&*B))) {}

  // Every record of both tables carries an ident, and no two of a table the same.
  bool IdentsDistincts() const {
    const auto distincts = [](std::vector<uint32_t> AIdents) {
      std::sort(AIdents.begin(), AIdents.end());
      return std::find(AIdents.begin(), AIdents.end(), 0u) == AIdents.end() &&
             std::adjacent_find(AIdents.begin(), AIdents.end()) == AIdents.end();
    };
    std::vector<uint32_t> violations, liens;
    for (uint32_t n : Violations()) violations.push_back(Violation(n).Ident);
    for (uint32_t n : Liens()) liens.push_back(Lien(n).Ident);
    return distincts(violations) && distincts(liens);
  }

  IPtr<TServiceViolation> Reel;
};

TEST_F(GestionViolationsService, TheManagerKeepsItsRecordsThroughTheRealService) {
  ASSERT_EQ(B->GetService<IServiceViolation>().get(), static_cast<IServiceViolation*>(Reel.get()));
  const uint32_t a = Cours(A, 2), b = Cours(Bm, 5);
  Enregistrer(b);
  Enregistrer(a);
  ASSERT_EQ(Violations().size(), 1u);
  const uint32_t v = Violations()[0];
  EXPECT_EQ(Violation(v).FIdentite.FDiagnostic, D::DiagMatieresIncompatiblesJournee);
  EXPECT_EQ(Violation(v).FIdentite.FNumeroContrainteMatiere, Regle);
  EXPECT_EQ(Violation(v).FDomaineViole, Semaines12);
  ASSERT_EQ(Liens().size(), 2u);
  ASSERT_NE(LienDe(a), nullptr);
  ASSERT_NE(LienDe(b), nullptr);
  EXPECT_EQ(LienDe(a)->FNumeroCoursPere, a);
  EXPECT_EQ(LienDe(b)->FNumeroCoursPere, b);
  EXPECT_TRUE(IdentsDistincts());
  EXPECT_EQ(Service->Nombre("Violation."), 0) << "nothing reached the double";
  EXPECT_EQ(Service->Nombre("Lien."), 0);
  EXPECT_EQ(Gestion->VerifierInvariants(), "");

  const std::string avant = Image();
  Enregistrer(a);
  EXPECT_EQ(Image(), avant) << "recording again changes nothing";

  Deposer(a, W(2, 2));
  ASSERT_EQ(Violations().size(), 1u) << "a partial removal keeps the other weeks";
  EXPECT_EQ(Violation(v).FDomaineViole, W(1, 1));
  EXPECT_EQ(Gestion->VerifierInvariants(), "");

  // A split of B: its links go to the copy, whose father is itself.
  const uint32_t copie = Fractionner(b, W(2, 2));
  Enregistrer(b);
  EXPECT_EQ(Gestion->VerifierInvariants(), "");
  EXPECT_TRUE(IdentsDistincts());
  for (uint32_t l : Liens()) EXPECT_EQ(Lien(l).FNumeroCoursPere, Lien(l).FNumeroCours);
  (void)copie;

  Deposer(a, W(1, 1));
  EXPECT_TRUE(Violations().empty()) << "no week left: the violation goes";
  EXPECT_TRUE(Liens().empty()) << "with its links";
}

TEST_F(GestionViolationsService, AfterRandomPosesRemovalsAndSplitsTheTablesEqualTheRebuild) {
  B.Article(B->FContrainteMatiereClasse, [&](TypeContrainteMatiereClasse& r) {
    r.NumeroClasse = Classe;
    r.NumeroMatiere1 = C;
    r.NumeroMatiere2 = C;
    r.Incompatibilite = TypeIncompatibiliteMatiereClasse::MaxHJournee;
    r.MaxHeures = 1;
  });
  for (uint32_t graine = 1; graine <= 4; ++graine) {
    SCOPED_TRACE(graine);
    std::mt19937 alea(graine);
    auto tirer = [&](uint32_t n) { return static_cast<uint32_t>(alea() % n); };
    std::vector<uint32_t> cours;
    for (uint32_t i = 0; i < 6; ++i) {
      const uint32_t k = Cours(C, NonPlace(), {});
      Modifier(k, [&](TypeCours& c) { c.Etat = E::APoser; });
      cours.push_back(k);
    }
    const TypeDomaine choix[] = {Semaines12, W(1, 1), W(2, 2), Semaines12, W(1, 1)};
    for (int pas = 0; pas < 60; ++pas) {
      const uint32_t k = cours[tirer(static_cast<uint32_t>(cours.size()))];
      const TypeCours c = B->FCours->Get(k);
      const uint32_t operation = tirer(3);
      if (c.Etat == E::APoser) {
        Modifier(k, [&](TypeCours& m) {
          m.Etat = E::Pose;
          m.Place = tirer(2) * 10 + tirer(10);
          m.DomaineCours = choix[tirer(5)];
        });
        Enregistrer(k);
      } else if (operation == 0 || operation == 1) {
        Deposer(k, operation == 0 ? c.DomaineCours : choix[tirer(5)] * c.DomaineCours);
      } else if (c.DomaineCours == Semaines12) {
        cours.push_back(Fractionner(k, W(2, 2)));
        Enregistrer(k);
      }
      ASSERT_EQ(Gestion->VerifierInvariants(), "") << "step " << pas;
    }
    const std::string incremental = Image();
    EXPECT_FALSE(Violations().empty()) << "the walk made violations";
    EXPECT_TRUE(IdentsDistincts());
    Gestion->ReconstruireXis(*R);
    EXPECT_EQ(Image(), incremental);
    EXPECT_EQ(Gestion->VerifierInvariants(), "");
    Gestion->ViderViolations();
    EXPECT_TRUE(Violations().empty());
    EXPECT_TRUE(Liens().empty());
    for (uint32_t k : cours) B->FCours->DetruireArticle(k);
  }
  EXPECT_EQ(Service->Nombre("Violation."), 0);
  EXPECT_EQ(Service->Nombre("Lien."), 0);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
