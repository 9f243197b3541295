// The sites and rooms tables' own rules: a new room's defaults, the main site, groups of rooms (climbs,
// selections of members, occurrences, priorities, kinds of a room), the refusal of links that would
// make a group contain itself, and climbs and selections that end on a cyclic base read as it is.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_site.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionGroupeDeSalle;

// The bits of a set of kinds (GS_SalleSimple = 1).
int Masque(TypeGenresSalle AGenres) { return AGenres.Octets[0]; }

class Salles : public ::testing::Test {
 protected:
  void SetUp() override {
    TypeSite s;
    B->FSite->InitialiserArticle(s);
    s.Nom = "Principal";
    s.OrigineCreation = TypeOrigineCreationSite::OCS_Pre_Principal;
    s.Couleur = 0xC0C0C0;
    FPrincipal = B->FSite->CreerCS(s);
    B->FSite->SetNumeroSitePrincipal(FPrincipal);
  }
  // A room (a group from two occurrences).
  uint32_t Salle(const std::string& ANom, uint32_t AOccurrences = 1) {
    TypeSalle s;
    B->FSalle->InitialiserArticle(s);
    s.Nom = ANom;
    s.NombreDOccurences = AOccurrences;
    return B->FSalle->CreerCS(s);
  }
  uint32_t Lien(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite = 0) {
    return B->FRelationSalles->CreerCS(TypeRelationSalles{0, AGroupe, ASalle, APriorite});
  }
  // A link made locally, unchecked, as a base read from a file may hold it (with an ident of its own,
  // which a local creation does not give).
  uint32_t LienLocal(uint32_t AGroupe, uint32_t ASalle) {
    return B->FRelationSalles->CreerArticle(TypeRelationSalles{++FIdentLocal, AGroupe, ASalle, 0});
  }
  TXiRelationSalles& R() { return *B->FRelationSalles; }

  TBaseDrvEssai B;
  uint32_t FPrincipal = 0;
  uint32_t FIdentLocal = 1000;
};

TEST_F(Salles, ANewRoomLiesOnTheMainSiteAndThreeOccurrencesMakeAGroup) {
  TypeSalle s;
  s.Capacite = 30;
  s.NumeroSalleGEP = 2;
  B->FSalle->InitialiserArticle(s);
  EXPECT_EQ(s.NombreDOccurences, 1u);
  EXPECT_EQ(s.NumeroSite, FPrincipal);
  EXPECT_EQ(s.NumeroSalleGEP, 0u);
  EXPECT_EQ(s.Capacite, 0u);
  const uint32_t salle = Salle("Salle 12");
  EXPECT_FALSE(B->FSalle->EstUnGroupeDeSalles(salle));
  EXPECT_EQ(Masque(R().GenresSalle(salle)), 1);
  s = B->FSalle->Get(salle);
  s.NombreDOccurences = 3;
  B->FSalle->ModifierCS(salle, s);
  EXPECT_TRUE(B->FSalle->EstUnGroupeDeSalles(salle));
  EXPECT_EQ(Masque(R().GenresSalle(salle)), 2);
  EXPECT_EQ(Masque(R().GenresSalle(salle + 1)), 0);
  EXPECT_FALSE(B->FSalle->EstUnGroupeDeSalles(0));
}

TEST_F(Salles, TheMainSiteMayBeRenamedButNotDeleted) {
  EXPECT_TRUE(B->FSite->EstModifiable(FPrincipal));
  EXPECT_FALSE(B->FSite->EstSupprimable(FPrincipal));
  TypeSite s = B->FSite->Get(FPrincipal);
  s.Nom = "Site central";
  B->FSite->ModifierCS(FPrincipal, s);
  EXPECT_EQ(B->FSite->NumeroArticleDeNom("SITE CENTRAL"), FPrincipal);
  EXPECT_EQ(B->FSite->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationSite::OCS_Pre_Principal),
            FPrincipal);
  EXPECT_EQ(B->FSite->NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationSite::OCS_Utilisateur), 0u);
  // Another site that no room uses may go; one that a room uses may not.
  B->FSite->InitialiserArticle(s);
  s.Nom = "Annexe";
  const uint32_t annexe = B->FSite->CreerCS(s);
  s.Nom = "Gymnase";
  const uint32_t gymnase = B->FSite->CreerCS(s);
  EXPECT_TRUE(B->FSite->EstSupprimable(annexe));
  B->FSite->DetruireCS(annexe);
  TypeSalle salle;
  B->FSalle->InitialiserArticle(salle);
  salle.Nom = "Gymnase A";
  salle.NumeroSite = gymnase;
  const uint32_t a = B->FSalle->CreerCS(salle);
  EXPECT_THROW(B->FSite->DetruireCS(gymnase), EExceptionReferencementArticleSurSuppression);
  EXPECT_EQ(B->FSalle->NumerosArticlesDeSiteNumero(gymnase), (TCardinalDynArray{a}));
}

TEST_F(Salles, RoomsByNationalRoomAndExtractedRoomsFirst) {
  const uint32_t gep = B->FSalleGEP->CreerCS(TypeSalleGEP{0, "S101", false});
  TypeSalle s;
  B->FSalle->InitialiserArticle(s);
  s.Nom = "B";
  s.NumeroSalleGEP = gep;
  const uint32_t b = B->FSalle->CreerCS(s);
  s.Nom = "A";
  s.EstExtraite = true;
  const uint32_t a = B->FSalle->CreerCS(s);
  s.Nom = "C";
  s.NumeroSalleGEP = 0;
  const uint32_t c = B->FSalle->CreerCS(s);
  EXPECT_EQ(B->FSalle->NumerosArticlesDeSalleGEPNumero(gep), (TCardinalDynArray{b, a}));
  EXPECT_EQ(B->FSalle->FIndexParExtraitEtNom->NumerosArticles(), (std::vector<uint32_t>{a, c, b}));
  EXPECT_EQ(B->FSalle->NumeroArticleDeNom("c"), c);
  EXPECT_EQ(B->FSalleGEP->NumeroArticleDeNom("s101"), gep);
}

TEST_F(Salles, ARoomInAGroupOfGroupsAndItsClimbs) {
  const uint32_t a = Salle("A");
  const uint32_t g1 = Salle("G1", 2);
  const uint32_t g2 = Salle("G2", 2);
  const uint32_t seule = Salle("Seule");
  Lien(g1, a);
  Lien(g2, g1);
  EXPECT_EQ(Masque(R().GenresSalle(a)), 13);
  EXPECT_EQ(Masque(R().GenresSalle(g1)), 6);
  EXPECT_EQ(Masque(R().GenresSalle(g2)), 2);
  EXPECT_EQ(Masque(R().GenresSalle(seule)), 1);
  EXPECT_EQ(Masque(R().GenresSalle(0)), 0);
  struct Cas {
    const char* nom;
    uint32_t salle, groupeRacine, salleRacine;
  };
  const Cas cas[] = {{"A", a, g2, g2}, {"G1", g1, g2, g2}, {"G2", g2, 0, g2}, {"alone", seule, 0, seule}};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    EXPECT_EQ(R().NumeroGroupeDeSallesRacine(c.salle), c.groupeRacine);
    EXPECT_EQ(R().NumeroSalleRacineDeSalleNumero(c.salle), c.salleRacine);
  }
  EXPECT_TRUE(R().LaSalleFaitPartieDuGroupe(a, g2));
  EXPECT_TRUE(R().LaSalleFaitPartieDuGroupe(a, g1));
  EXPECT_TRUE(R().LaSalleFaitPartieDuGroupe(a, a));
  EXPECT_FALSE(R().LaSalleFaitPartieDuGroupe(g2, a));
  EXPECT_FALSE(R().LaSalleFaitPartieDuGroupe(seule, g2));
  EXPECT_FALSE(R().LaSalleFaitPartieDuGroupe(0, 0));
  // A group keeps its members' links until they go.
  EXPECT_THROW(B->FSalle->DetruireCS(g1), EExceptionReferencementArticleSurSuppression);
}

TEST_F(Salles, ARoomInTwoGroupsClimbsByTheLowestGroupNumber) {
  std::vector<uint32_t> salles;
  for (int i = 1; i <= 8; ++i) salles.push_back(Salle("R" + std::to_string(i), i == 4 || i == 7 ? 2 : 1));
  ASSERT_EQ(salles[3], 4u);
  ASSERT_EQ(salles[6], 7u);
  const uint32_t x = salles[0];
  Lien(7, x);
  Lien(4, x);
  EXPECT_EQ(R().NumeroGroupeDeSalles(x), 4u);
  EXPECT_EQ(R().NumerosGroupesDeSalleNumero(x), (TCardinalDynArray{4, 7}));
  EXPECT_EQ(R().NumeroGroupeDeSalles(salles[1]), 0u);
}

TEST_F(Salles, TheMembersOfAGroupSelectedInOrder) {
  // G2 = {B (priority 5), G1 (priority 9)}, G1 = {C, D}; the numbers follow the creation order.
  const uint32_t g2 = Salle("G2", 2);
  const uint32_t b = Salle("B");
  const uint32_t g1 = Salle("G1", 3);
  const uint32_t c = Salle("C");
  const uint32_t d = Salle("D");
  const uint32_t lienG1 = Lien(g2, g1, 9);
  const uint32_t lienB = Lien(g2, b, 5);
  const uint32_t lienD = Lien(g1, d, 1);
  const uint32_t lienC = Lien(g1, c, 2);
  struct Cas {
    const char* nom;
    TypeOptionsGroupeDeSalle options;
    TCardinalDynArray liens;
  };
  const Cas cas[] = {
      {"roots", {O::TOGS_Racine}, {lienB}},
      {"daughters", {O::TOGS_Filles}, {lienG1}},
      {"granddaughters", {O::TOGS_PetitesFilles}, {lienC, lienD}},
      {"all", {O::TOGS_Racine, O::TOGS_Filles, O::TOGS_PetitesFilles}, {lienB, lienG1, lienC, lienD}},
      {"none", {}, {}},
  };
  for (const Cas& k : cas) {
    SCOPED_TRACE(k.nom);
    EXPECT_EQ(R().NumerosArticlesDeGroupeDeSallesNumero(g2, k.options), k.liens);
    TCardinalDynArray salles;
    for (uint32_t lien : k.liens) salles.push_back(R().Get(lien).NumeroSalle);
    EXPECT_EQ(R().ListeSallesDeGroupeDeSallesNumero(g2, k.options), salles);
    // The same links walked without a list, and the walk stopped at each of them in turn.
    TCardinalDynArray parcourus;
    EXPECT_FALSE(R().ParcourirMembres(g2, k.options, [&](uint32_t ALien) {
      parcourus.push_back(ALien);
      return false;
    }));
    EXPECT_EQ(parcourus, k.liens);
    for (size_t arret = 1; arret <= k.liens.size(); ++arret) {
      size_t vus = 0;
      EXPECT_TRUE(R().ParcourirMembres(g2, k.options, [&](uint32_t) { return ++vus == arret; }));
      EXPECT_EQ(vus, arret);
    }
  }
  EXPECT_EQ(R().PrioriteMaxDeGroupeDeSallesNumero(g2), 9u);
  EXPECT_EQ(R().PrioriteMaxDeGroupeDeSallesNumero(c), 0u);
  // The direct lists: by priority, by member number, and the link of a member.
  EXPECT_EQ(R().NumerosArticlesDeGroupeNumero(g2), (TCardinalDynArray{lienB, lienG1}));
  EXPECT_EQ(R().NumerosArticlesDeGroupeNumeroParPriorite(g1), (TCardinalDynArray{lienD, lienC}));
  EXPECT_EQ(R().NumerosSallesDeGroupeNumero(g2), (TCardinalDynArray{b, g1}));
  EXPECT_EQ(R().NumerosArticlesDeSalleNumero(c), (TCardinalDynArray{lienC}));
  EXPECT_EQ(R().NumeroArticleDeGroupeEtSalle(g1, d), lienD);
  EXPECT_EQ(R().NumeroArticleDeGroupeEtSalle(g2, d), 0u);
}

TEST_F(Salles, OccurrencesOfTheMembersAreSummed) {
  const uint32_t groupe = Salle("Groupe", 2);
  Lien(groupe, Salle("S1"));
  Lien(groupe, Salle("S2"));
  const uint32_t sousGroupe = Salle("Sous-groupe", 3);
  Lien(groupe, sousGroupe);
  Lien(sousGroupe, Salle("S3"));
  EXPECT_EQ(R().NombreSallesDeGroupeDeSallesNumero(groupe, {O::TOGS_Racine, O::TOGS_Filles}), 5u);
  EXPECT_EQ(R().NombreSallesDeGroupeDeSallesNumero(groupe, {O::TOGS_Racine, O::TOGS_Filles, O::TOGS_PetitesFilles}),
            6u);
  EXPECT_EQ(R().NombreSallesDeGroupeDeSallesNumero(groupe, {}), 0u);
}

TEST_F(Salles, ALinkThatWouldMakeAGroupContainItselfIsRefused) {
  const uint32_t g1 = Salle("G1", 2);
  const uint32_t g2 = Salle("G2", 2);
  const uint32_t g3 = Salle("G3", 2);
  Lien(g2, g1);
  const uint32_t nombre = R().NombreArticles();
  try {
    Lien(g1, g2);
    FAIL() << "G1 -> G2 -> G1 accepted";
  } catch (const EExceptionGroupeDeSallesCyclique& e) {
    EXPECT_EQ(e.Message(),
              "Le groupe de salles \"G1\" ne peut pas contenir \"G2\", qui est ce groupe ou le contient déjà");
  }
  EXPECT_THROW(Lien(g3, g3), EExceptionGroupeDeSallesCyclique);
  // Deeper: G3 -> G2 -> G1, then G1 -> G3.
  Lien(g3, g2);
  EXPECT_THROW(Lien(g1, g3), EExceptionGroupeDeSallesCyclique);
  EXPECT_EQ(R().NombreArticles(), nombre + 1);
  EXPECT_EQ(R().NumeroArticleDeGroupeEtSalle(g1, g3), 0u);

  // Through a group that a climb does not follow: X is in Ga (lower number) and in Gb; X -> Gb closes
  // Gb -> X -> Gb although the climb from X goes to Ga.
  const uint32_t ga = Salle("Ga", 2);
  const uint32_t gb = Salle("Gb", 2);
  const uint32_t x = Salle("X", 2);
  Lien(ga, x);
  Lien(gb, x);
  ASSERT_EQ(R().NumeroGroupeDeSalles(x), ga);
  EXPECT_FALSE(R().LaSalleFaitPartieDuGroupe(x, gb));  // the climb alone would not see it
  EXPECT_THROW(Lien(x, gb), EExceptionGroupeDeSallesCyclique);

  // A modification is checked the same way: Ga -> X made X -> Gb closes Gb -> X -> Gb.
  const uint32_t lienGaX = R().NumeroArticleDeGroupeEtSalle(ga, x);
  TypeRelationSalles l = R().Get(lienGaX);
  l.NumeroGroupe = x;
  l.NumeroSalle = gb;
  EXPECT_THROW(R().ModifierCS(lienGaX, l), EExceptionGroupeDeSallesCyclique);
  EXPECT_EQ(R().Get(lienGaX).NumeroGroupe, ga);
  // ... without the link it replaces: G2 -> G1 turned round is no cycle.
  const uint32_t lien = R().NumeroArticleDeGroupeEtSalle(g2, g1);
  l = R().Get(lien);
  std::swap(l.NumeroGroupe, l.NumeroSalle);
  EXPECT_NO_THROW(R().ModifierCS(lien, l));
  EXPECT_EQ(R().NumeroGroupeDeSallesRacine(g1), 0u);
  EXPECT_EQ(R().NumeroGroupeDeSallesRacine(g2), g1);
}

TEST_F(Salles, ClimbsAndSelectionsEndOnACyclicBase) {
  // Made locally, as a damaged base read from a file: G1 -> G2 -> G1 with A in G1, and G3 -> G3.
  const uint32_t a = Salle("A");
  const uint32_t g1 = Salle("G1", 2);
  const uint32_t g2 = Salle("G2", 2);
  const uint32_t g3 = Salle("G3", 2);
  const uint32_t b = Salle("B");
  ASSERT_NE(LienLocal(g1, a), 0u);
  ASSERT_NE(LienLocal(g1, g2), 0u);
  ASSERT_NE(LienLocal(g2, g1), 0u);
  ASSERT_NE(LienLocal(g3, g3), 0u);
  ASSERT_NE(LienLocal(g3, b), 0u);
  // The climb from A: G1, G2, then G1 again, where it stops.
  EXPECT_EQ(R().NumeroGroupeDeSallesRacine(a), g2);
  EXPECT_EQ(R().NumeroSalleRacineDeSalleNumero(a), g2);
  EXPECT_EQ(R().NumeroGroupeDeSallesRacine(g1), g2);
  EXPECT_EQ(R().NumeroGroupeDeSallesRacine(g3), 0u);  // only itself above it
  EXPECT_EQ(R().NumeroSalleRacineDeSalleNumero(g3), g3);
  EXPECT_TRUE(R().LaSalleFaitPartieDuGroupe(a, g2));
  EXPECT_FALSE(R().LaSalleFaitPartieDuGroupe(a, g3));
  EXPECT_FALSE(R().LaSalleFaitPartieDuGroupe(b, a));
  EXPECT_EQ(Masque(R().GenresSalle(a)), 13);
  EXPECT_EQ(Masque(R().GenresSalle(g3)), 6);
  const TypeOptionsGroupeDeSalle tout{O::TOGS_Racine, O::TOGS_Filles, O::TOGS_PetitesFilles};
  EXPECT_EQ(R().ListeSallesDeGroupeDeSallesNumero(g1, tout), (TCardinalDynArray{a, g2}));
  EXPECT_EQ(R().ListeSallesDeGroupeDeSallesNumero(g2, tout), (TCardinalDynArray{g1, a}));
  // A group that contains itself is listed once and not entered again.
  EXPECT_EQ(R().ListeSallesDeGroupeDeSallesNumero(g3, tout), (TCardinalDynArray{g3, b}));
  EXPECT_EQ(R().NombreSallesDeGroupeDeSallesNumero(g3, tout), 3u);
  EXPECT_EQ(R().PrioriteMaxDeGroupeDeSallesNumero(g1), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
