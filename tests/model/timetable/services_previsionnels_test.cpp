// The forecast services and their tree: ancestors, descendants, totals by genre and the child that
// absorbs a change, what a service must have, the services of an alignment, the order of the index by
// duration, and the deletion of a top that names itself.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/support/previsionnel_essai.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_service_previsionnel.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreDureePrev;

class ServicesPrevisionnels : public PrevisionnelEssai {
 protected:
  TXiServicePrevisionnel& Services() { return *B->FServicePrevisionnel; }
  TXiRelationServicesPrevisionnels& Liens() { return *B->FRelationServicesPrevisionnels; }
};

// Grouping A (its own father), father B under A, child C of B; D names no father, E a missing one.
TEST_F(ServicesPrevisionnels, AncestorsFollowTheFathersToTheServiceNamingItself) {
  const uint32_t a = Ancetre([](auto& s) { s.EstRegroupement = true; });
  const uint32_t b = Enfant(a, [](auto& s) { s.EstPere = true; });
  const uint32_t c = Enfant(b);
  const uint32_t d = Service();
  const uint32_t e = Service();
  TypeServicePrevisionnel orphelin = B->FServicePrevisionnel->Get(e);
  orphelin.NumeroServicePere = 999;  // a local change: not checked
  ASSERT_TRUE(B->FServicePrevisionnel->ModifierArticle(e, orphelin));

  const struct {
    const char* cas;
    uint32_t service, ancetre;
    bool estAncetre;
  } cas[] = {{"the top", a, a, true},   {"a father under the top", b, a, false}, {"a child", c, a, false},
             {"father 0", d, 0, false}, {"a missing father", e, 0, false},       {"a missing service", 999, 0, false},
             {"number 0", 0, 0, true}};
  for (const auto& c_ : cas) {
    SCOPED_TRACE(c_.cas);
    EXPECT_EQ(Services().NumeroAncetre(c_.service), c_.ancetre);
    EXPECT_EQ(Services().CEstUnAncetre(c_.service), c_.estAncetre);
  }
  // The top is among the services naming it as father.
  EXPECT_EQ(Services().NumerosArticlesDeServicePereNumero(a), (TCardinalDynArray{a, b}));
  EXPECT_EQ(Liens().NumeroServicePereDeServiceFils(c), b);
  EXPECT_EQ(Liens().NumeroServicePereDeServiceFils(a), 0u);
  EXPECT_EQ(Liens().EnsembleServicesFilsDeServicePrevNumero(a, false).ToArray(), (TCardinalDynArray{b}));
  EXPECT_EQ(Liens().EnsembleServicesFilsDeServicePrevNumero(a, true).ToArray(), (TCardinalDynArray{b, c}));
  EXPECT_EQ(Liens().EnsembleServicesFilsDeServicePrevNumero(c, true).Count(), 0);
}

// Father F of the whole class with C1 (1 h, automatic) and C2 (2 h, by hand).
TEST_F(ServicesPrevisionnels, TheTotalOfAGenreAndTheChildThatAbsorbsAChange) {
  const uint32_t f = Ancetre([](auto& s) { s.DureeClasse = Heures(3); });
  const uint32_t c1 = Enfant(f, [](auto& s) { s.DureeClasse = Heures(1); });
  const uint32_t c2 = Enfant(f, [](auto& s) {
    s.DureeClasse = Heures(2);
    s.CreationManuelle = true;
  });
  EXPECT_EQ(Liens().ValeurTotalDureeDuGenreFilsDePereNumero(f, G::gdpClasse), Heures(3));
  EXPECT_EQ(Liens().ValeurTotalDureeDuGenreFilsDePereNumero(f, G::gdpReduite), TypeDuree{});

  uint32_t fils = 99;
  EXPECT_TRUE(Liens().ExisteFilsCreationAutoDeGenreDuree(f, G::gdpClasse, fils));
  EXPECT_EQ(fils, c1);
  EXPECT_FALSE(Liens().ExisteFilsCreationAutoDeGenreDuree(f, G::gdpReduite, fils));
  EXPECT_EQ(fils, 0u);
  EXPECT_FALSE(Liens().FilsDuServicePereNonModifies(f));
  Modifier(c2, [](auto& s) { s.CreationManuelle = false; });
  EXPECT_TRUE(Liens().FilsDuServicePereNonModifies(f));

  // Neither a child, nor a grouping, nor a missing service is such a father.
  const uint32_t g = Ancetre([](auto& s) { s.EstRegroupement = true; });
  Enfant(g, [](auto& s) {
    s.EstPere = true;
    s.DureeClasse = Heures(4);
  });
  for (uint32_t pere : {c1, g, 999u}) {
    SCOPED_TRACE(pere);
    EXPECT_EQ(Liens().ValeurTotalDureeDuGenreFilsDePereNumero(pere, G::gdpClasse), TypeDuree{});
    EXPECT_FALSE(Liens().ExisteFilsCreationAutoDeGenreDuree(pere, G::gdpClasse, fils));
    EXPECT_FALSE(Liens().FilsDuServicePereNonModifies(pere));
  }
  // A father without children has none modified.
  EXPECT_TRUE(Liens().FilsDuServicePereNonModifies(Ancetre()));
}

// A child that is itself a father is not counted in the total; a link to a missing child is read with
// Get by the test of children modified by hand.
TEST_F(ServicesPrevisionnels, ChildrenThatAreFathersOrMissingInTheTotals) {
  const uint32_t f = Ancetre([](auto& s) { s.DureeDedoublee = Heures(2); });
  Enfant(f, [](auto& s) { s.DureeDedoublee = Heures(2); });
  Enfant(f, [](auto& s) {
    s.EstPere = true;
    s.DureeDedoublee = Heures(5);
  });
  EXPECT_EQ(Liens().ValeurTotalDureeDuGenreFilsDePereNumero(f, G::gdpDedoublee), Heures(2));

  TypeRelationServicesPrevisionnels lien{};
  lien.NumeroServicePere = f;
  lien.NumeroServiceFils = 999;
  lien.Ident = 999;  // a local creation gives no ident
  ASSERT_NE(Liens().CreerArticle(lien), 0u);
  EXPECT_EQ(Liens().ValeurTotalDureeDuGenreFilsDePereNumero(f, G::gdpDedoublee), Heures(2));
  EXPECT_THROW(Liens().FilsDuServicePereNonModifies(f), EExceptionArticleInexistant);
}

TEST_F(ServicesPrevisionnels, ANewServiceIsAFatherWithTheNeutralWeighting) {
  TypeServicePrevisionnel service;
  Services().InitialiserArticle(service);
  TypeServicePrevisionnel attendu;
  Services().ViderArticle(attendu);
  attendu.EstPere = true;
  attendu.NumeroPonderation = FReserves.PonderationNeutre;
  EXPECT_TRUE(Services().GetInfosChamps()->CompareContenus(&service, &attendu).empty());
  EXPECT_FALSE(TXiServicePrevisionnel::DoitAvoirUneStructureClassPrev(service));
  EXPECT_FALSE(TXiServicePrevisionnel::PereDoitAvoirUnFils(service));
  EXPECT_FALSE(TXiServicePrevisionnel::DoitAvoirUnCoursPrev(service));
  EXPECT_FALSE(TXiServicePrevisionnel::DoitAvoirUnAlignement(service));
}

// What a service must have, from its flags and total duration.
TEST_F(ServicesPrevisionnels, WhatAServiceMustHave) {
  const struct {
    const char* cas;
    bool pere, regroupement, desactive;
    TypeDuree dedoublee;
    bool structure, fils, cours, alignement;
  } cas[] = {
      {"an active father", true, false, false, Heures(2), true, true, false, false},
      {"a father without hours", true, false, false, {}, false, false, false, false},
      {"a deactivated father", true, false, true, Heures(2), false, false, false, false},
      {"a grouping", true, true, false, Heures(2), false, false, false, false},
      {"a child", false, false, false, Heures(2), false, false, true, true},
      {"a deactivated child", false, false, true, Heures(2), false, false, true, false},
      {"a child without hours", false, false, false, {}, false, false, false, false},
      {"a child with a trace of hours", false, false, false, TypeDuree{1e-15}, false, false, false, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.cas);
    TypeServicePrevisionnel s;
    Services().InitialiserArticle(s);
    s.EstPere = c.pere;
    s.EstRegroupement = c.regroupement;
    s.Desactive = c.desactive;
    s.DureeDedoublee = c.dedoublee;
    EXPECT_EQ(TXiServicePrevisionnel::DoitAvoirUneStructureClassPrev(s), c.structure);
    EXPECT_EQ(TXiServicePrevisionnel::PereDoitAvoirUnFils(s), c.fils);
    EXPECT_EQ(TXiServicePrevisionnel::DoitAvoirUnCoursPrev(s), c.cours);
    EXPECT_EQ(TXiServicePrevisionnel::DoitAvoirUnAlignement(s), c.alignement);
  }
  const uint32_t pere = Ancetre([](auto& s) { s.DureeReduite = Minutes(30); });
  EXPECT_TRUE(Services().DoitAvoirUneStructureClassPrev(pere));
  EXPECT_FALSE(Services().DoitAvoirUneStructureClassPrev(999));
}

TEST_F(ServicesPrevisionnels, DurationsByGenreAndInTotal) {
  const uint32_t s = Ancetre([](auto& s) {
    s.DureeClasse = Heures(3);
    s.DureeDedoublee = Heures(1);
    s.DureeReduite = Minutes(30);
  });
  EXPECT_EQ(Services().Duree(s), Minutes(270));
  EXPECT_EQ(Services().ValeurDureeDuGenre(G::gdpClasse, s), Heures(3));
  EXPECT_EQ(Services().ValeurDureeDuGenre(G::gdpDedoublee, s), Heures(1));
  EXPECT_EQ(Services().ValeurDureeDuGenre(G::gdpReduite, s), Minutes(30));
  EXPECT_EQ(Services().Duree(999u), TypeDuree{});
  EXPECT_EQ(Services().ValeurDureeDuGenre(G::gdpClasse, 999u), TypeDuree{});
}

// Services S1, S2 in subject alignments of alignment L, S3 in another; S4 without subject alignment.
TEST_F(ServicesPrevisionnels, TheServicesOfAnAlignment) {
  const uint32_t am1 = AlignementMatiere();
  const uint32_t l = B->FAlignementMatierePrevisionnel->Get(am1).NumeroAlignementPrev;
  const uint32_t am2 = AlignementMatiere(l, FFabrique.Creer("TXiMatiere"));
  const uint32_t autre = AlignementMatiere();
  const uint32_t s2 = Enfant(Ancetre(), [&](auto& s) { s.NumeroAlignementMatiere = am2; });
  const uint32_t s1 = Enfant(Ancetre(), [&](auto& s) { s.NumeroAlignementMatiere = am1; });
  const uint32_t s3 = Enfant(Ancetre(), [&](auto& s) { s.NumeroAlignementMatiere = autre; });
  const uint32_t s4 = Ancetre();

  EXPECT_EQ(Services().NumerosArticlesDeAlignementPrevNumero(l), (TCardinalDynArray{s2, s1}));
  EXPECT_EQ(Services().NombreServicesPrevisionnelDeAlignementPrevNumero(l), 2);
  EXPECT_EQ(Services().NombreServicesPrevisionnelDAlignementMatiereNumero(am1), 1);
  EXPECT_EQ(Services().NumeroAlignementPrevisionnel(s1), l);
  EXPECT_EQ(Services().NumeroAlignementPrevisionnel(s4), 0u);
  EXPECT_EQ(Services().EnsembleServicesDansAlignementDeService(s1).ToArray(), (TCardinalDynArray{s2, s1}));
  EXPECT_EQ(Services().EnsembleServicesDansAlignementDeService(s3).ToArray(), (TCardinalDynArray{s3}));
  EXPECT_EQ(Services().NombreServicesDansAlignementDeService(s1), 2);
  EXPECT_EQ(Services().NombreServicesDansAlignementDeService(s4), 1);
  EXPECT_EQ(Services().NombreServicesDansAlignementDeService(999), 0);
  // A record not in the table still answers its subject alignment's alignment.
  TypeServicePrevisionnel libre{};
  libre.NumeroAlignementMatiere = am2;
  EXPECT_EQ(Services().EnsembleServicesDansAlignementDeService(libre).ToArray(), (TCardinalDynArray{s2, s1}));
}

TEST_F(ServicesPrevisionnels, TheServicesOfAClassByAncestry) {
  const uint32_t matiereA = FMatiere;
  FMatiere = FFabrique.Creer("TXiMatiere");
  const uint32_t haut = Ancetre();  // second subject
  const uint32_t enfant = Enfant(haut);
  FMatiere = matiereA;
  const uint32_t premier = Ancetre();  // first subject
  FClasse = FFabrique.Creer("TXiClassePrev");
  Ancetre();  // another class
  EXPECT_EQ(Services().NumerosArticlesDeClassePrevNumeroSelonAncetre(
                B->FServicePrevisionnel->Get(haut).NumeroClassePrev, false),
            (TCardinalDynArray{premier, haut, enfant}));
  EXPECT_EQ(Services().NumerosArticlesDeClassePrevNumeroSelonAncetre(
                B->FServicePrevisionnel->Get(haut).NumeroClassePrev, true),
            (TCardinalDynArray{premier, haut}));
}

// The top's reference to itself does not keep it; a child naming it as father does.
TEST_F(ServicesPrevisionnels, ATopNamingItselfCanBeDeletedUnlessAChildNamesIt) {
  const uint32_t seul = Ancetre();
  B->FServicePrevisionnel->DetruireCS(seul);
  EXPECT_FALSE(Services().Existe(seul));

  const uint32_t haut = Ancetre();
  const uint32_t enfant = Service([&](auto& s) {
    s.EstPere = false;
    s.NumeroServicePere = haut;
  });
  EXPECT_THROW(B->FServicePrevisionnel->DetruireCS(haut), EExceptionReferencementArticleSurSuppression);
  B->FServicePrevisionnel->DetruireCS(enfant);
  B->FServicePrevisionnel->DetruireCS(haut);
  EXPECT_FALSE(Services().Existe(haut));
}

// Index 3 orders a discipline's services of a class by DureeClasse, longest first, durations within
// the tolerance (1e-12 of a day below a day) being equal and then in the order of their numbers.
TEST_F(ServicesPrevisionnels, TheDurationIndexOrdersLongestFirstWithinTheTolerance) {
  const double uneHeure = Heures(1).FValeur;
  const uint32_t h1 = Ancetre([&](auto& s) { s.DureeClasse = TypeDuree{uneHeure}; });
  const uint32_t h2 = Ancetre([](auto& s) { s.DureeClasse = Heures(2); });
  const uint32_t presque = Ancetre([&](auto& s) { s.DureeClasse = TypeDuree{uneHeure + 0.5e-12}; });
  const uint32_t audela = Ancetre([&](auto& s) { s.DureeClasse = TypeDuree{uneHeure + 3e-12}; });
  TypeServicePrevisionnel masque{};
  masque.NumeroClassePrev = FClasse;
  EXPECT_EQ(Services().FIndexParDisciplineClasseEtDuree->TrouverNumeros(masque, 2).ToArray(),
            (TCardinalDynArray{h2, audela, h1, presque}));
  masque.DureeClasse = TypeDuree{uneHeure};
  EXPECT_EQ(Services().FIndexParDisciplineClasseEtDuree->TrouverNumeros(masque, 3).ToArray(),
            (TCardinalDynArray{h1, presque}));
}

// A damaged base made with local creations: fathers in a loop that never reaches a service naming
// itself, and links in a loop. Every walk ends.
TEST_F(ServicesPrevisionnels, WalksEndOnLoops) {
  const uint32_t x = Service();
  const uint32_t y = Service([&](auto& s) { s.NumeroServicePere = x; });
  const uint32_t z = Service([&](auto& s) { s.NumeroServicePere = y; });
  DefinirPere(x, z);
  for (uint32_t service : {x, y, z}) {
    EXPECT_EQ(Services().NumeroAncetre(service), 0u);
    EXPECT_FALSE(Services().CEstUnAncetre(service));
  }
  // A chain entering the loop from outside.
  const uint32_t w = Service([&](auto& s) { s.NumeroServicePere = x; });
  EXPECT_EQ(Services().NumeroAncetre(w), 0u);

  for (auto [pere, enfant] : {std::pair{x, y}, std::pair{y, z}, std::pair{z, x}}) {
    TypeRelationServicesPrevisionnels lien{};
    lien.NumeroServicePere = pere;
    lien.NumeroServiceFils = enfant;
    lien.Ident = 900 + enfant;  // a local creation gives no ident
    ASSERT_NE(Liens().CreerArticle(lien), 0u);
  }
  EXPECT_EQ(Liens().EnsembleServicesFilsDeServicePrevNumero(x, true).ToArray(), (TCardinalDynArray{y, z}));
  EXPECT_EQ(Liens().EnsembleServicesFilsDeServicePrevNumero(x, false).ToArray(), (TCardinalDynArray{y}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
