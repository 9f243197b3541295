// Arrays of week domains: creation empty, copies from a shorter and a longer array (with and without a
// domain), inversion, single weeks at the bounds of the year (0, 1, 52, 53, 56 and negative ignored
// outside 1..52), domains on one, listed and every element (an empty domain changes nothing), removal
// and intersection between arrays of different lengths, presence, the positions of a week and of a
// domain, the union of listed elements, the weeks in no element and in every element (length 0 too).
#include "engine/domain/tableau_domaine.h"

#include <gtest/gtest.h>

namespace nv {
namespace NV_FICHIER {

TypeDomaine S(int ADebut, int AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

TEST(TableauDomaine, CreationVideEtInitialisation) {
  TTableauDomaine t(3);
  EXPECT_EQ(t.GetNombreElements(), 3u);
  for (uint32_t i = 0; i < 3; ++i) EXPECT_TRUE(t.GetDomaine(i).EstVide());
  t.Initialiser(S(2, 4));
  for (uint32_t i = 0; i < 3; ++i) EXPECT_EQ(t.GetDomaine(i), S(2, 4));
  t.SetDomaine(1, S(7, 7));
  EXPECT_EQ(t.GetDomaine(1), S(7, 7));
  t.Vider();
  for (uint32_t i = 0; i < 3; ++i) EXPECT_TRUE(t.GetDomaine(i).EstVide());
}

TEST(TableauDomaine, CopierSurLaPlusPetiteLongueur) {
  TTableauDomaine court(2), longue(4);
  court.Initialiser(S(1, 3));
  longue.Initialiser(S(10, 12));
  longue.Copier(court);
  EXPECT_EQ(longue.GetDomaine(0), S(1, 3));
  EXPECT_EQ(longue.GetDomaine(1), S(1, 3));
  EXPECT_EQ(longue.GetDomaine(2), S(10, 12)) << "beyond the shorter array the elements keep their weeks";
  EXPECT_EQ(longue.GetDomaine(3), S(10, 12));
  TTableauDomaine autre(2);
  autre.Copier(longue, S(11, 20));  // the longer source: only two elements copied, within the domain
  EXPECT_TRUE(autre.GetDomaine(0).EstVide());
  EXPECT_TRUE(autre.GetDomaine(1).EstVide());
  longue.Copier(court, S(2, 2));
  EXPECT_EQ(longue.GetDomaine(0), S(2, 2));
  EXPECT_EQ(longue.GetDomaine(3), S(10, 12));
}

TEST(TableauDomaine, InverserDonneLesSemainesValides) {
  TTableauDomaine t(2);
  t.Inverser();
  EXPECT_EQ(t.GetDomaine(0), S(1, 52));
  t.SetDomaine(1, S(1, 50));
  t.Inverser();
  EXPECT_TRUE(t.GetDomaine(0).EstVide());
  EXPECT_EQ(t.GetDomaine(1), S(51, 52));
}

TEST(TableauDomaine, SemainesIsoleesAuxBornesDeLAnnee) {
  struct TCas {
    int32_t Semaine;
    bool Gardee;
  };
  for (const TCas& c : {TCas{-1, false}, TCas{0, false}, TCas{1, true}, TCas{52, true}, TCas{53, false},
                        TCas{55, false}, TCas{56, false}, TCas{1000, false}}) {
    SCOPED_TRACE(c.Semaine);
    TTableauDomaine t(3);
    t.Ajouter(c.Semaine, 1u);
    EXPECT_EQ(t.Present(1, c.Semaine), c.Gardee);
    EXPECT_EQ(t.GetDomaine(1).EstVide(), !c.Gardee);
    EXPECT_EQ(t.GetDomaine(1).Valeur() == 0, !c.Gardee) << "nothing outside 1..52 is ever stored";
    t.Ajouter(c.Semaine, TCardinalDynArray{0, 2});
    EXPECT_EQ(t.IndicesDeLaSemaine(c.Semaine), c.Gardee ? TCardinalDynArray({0, 1, 2}) : TCardinalDynArray{});
    t.Enlever(c.Semaine, TCardinalDynArray{0, 1});
    t.Enlever(c.Semaine, 2u);
    EXPECT_TRUE(t.IndicesDeLaSemaine(c.Semaine).empty());
  }
}

TEST(TableauDomaine, DomainesSurPositionsListeesEtPartout) {
  TTableauDomaine t(4);
  t.Ajouter(TypeDomaine::DomaineVide(), TCardinalDynArray{0, 1});
  EXPECT_TRUE(t.IndicesAuDomaine(S(1, 52)).empty());
  t.Ajouter(S(3, 5), TCardinalDynArray{1, 3});
  EXPECT_EQ(t.IndicesAuDomaine(S(5, 9)), (TCardinalDynArray{1, 3}));
  EXPECT_TRUE(t.IndicesAuDomaine(TypeDomaine::DomaineVide()).empty());
  t.Enlever(S(4, 4), TCardinalDynArray{3});
  EXPECT_FALSE(t.Present(3, 4));
  EXPECT_TRUE(t.Present(3, S(5, 6)));
  EXPECT_FALSE(t.Present(3, S(6, 52)));
  t.Ajouter(S(40, 41), 2u);
  t.Enlever(S(41, 41), 2u);
  EXPECT_EQ(t.GetDomaine(2), S(40, 40));
  t.Ajouter(S(50, 52));
  for (uint32_t i = 0; i < 4; ++i) EXPECT_TRUE(t.Present(i, 51));
  t.Enlever(S(1, 50));
  EXPECT_EQ(t.GetDomaine(1), S(51, 52));
  EXPECT_EQ(t.DomaineAuxIndices({0, 2}), S(51, 52));
}

TEST(TableauDomaine, EnleverEtIntersectionEntreTableaux) {
  TTableauDomaine a(3), b(2);
  a.Initialiser(S(1, 10));
  b.SetDomaine(0, S(1, 5));
  b.SetDomaine(1, S(8, 20));
  TTableauDomaine c(3);
  c.Copier(a);
  a.Enlever(b);
  EXPECT_EQ(a.GetDomaine(0), S(6, 10));
  EXPECT_EQ(a.GetDomaine(1), S(1, 7));
  EXPECT_EQ(a.GetDomaine(2), S(1, 10));
  c.CalculerIntersection(b);
  EXPECT_EQ(c.GetDomaine(0), S(1, 5));
  EXPECT_EQ(c.GetDomaine(1), S(8, 10));
  EXPECT_EQ(c.GetDomaine(2), S(1, 10)) << "the longer array's last element keeps its value";
}

TEST(TableauDomaine, SemainesSansIndiceEtCommunes) {
  TTableauDomaine vide(0);
  EXPECT_EQ(vide.DomaineSansIndice(), S(1, 52));
  EXPECT_EQ(vide.IntersectionElements(), S(1, 52));
  TTableauDomaine t(3);
  t.SetDomaine(0, S(1, 30));
  t.SetDomaine(1, S(20, 40));
  t.SetDomaine(2, S(25, 26));
  EXPECT_EQ(t.DomaineSansIndice(), S(41, 52));
  EXPECT_EQ(t.IntersectionElements(), S(25, 26));
  t.SetDomaine(2, TypeDomaine::DomaineVide());
  EXPECT_TRUE(t.IntersectionElements().EstVide());
}

}  // namespace NV_FICHIER
}  // namespace nv
