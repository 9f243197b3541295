// Tests of the week-domain editor's rules without a window: the union of rectangles, the choice by
// press, drag and release in each mode on a 52-week strip of 10-pixel cells, the confinement of a drag,
// the days and weeks of the school year, the value box and the masked choice.
#include <gtest/gtest.h>

#include "core/date_heure.h"
#include "ui/controls/weeks/modele_domaine.h"

using namespace nv;

namespace NV_FICHIER {

using M = TypeModeEditionCustomDomaine;
constexpr TModificateursDomaine Rien{};
constexpr TModificateursDomaine Shift{true, false};
constexpr TModificateursDomaine Ctrl{false, true};

TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

TEST(UnionRectangles, LesVidesCommeLesAutres) {
  TRectangle u;
  UnionRectangles({10, 0, 20, 5}, {40, 2, 50, 8}, u);
  EXPECT_EQ(u, (TRectangle{10, 0, 50, 8}));
  // An empty rectangle still takes part (a general union would drop it).
  UnionRectangles({10, 0, 20, 5}, {0, 0, 0, 0}, u);
  EXPECT_EQ(u, (TRectangle{0, 0, 20, 5}));
  UnionRectangles({30, 30, 30, 30}, {10, 0, 20, 5}, u);
  EXPECT_EQ(u, (TRectangle{10, 0, 30, 30}));
}

// A 521-pixel strip of 52 weeks: cells of 10 pixels, week i from (i - 1) * 10 + 1.
class ModeleDomaine : public ::testing::Test {
 protected:
  ModeleDomaine() : FModele(EncoderDate(2026, 9, 7)) {
    FModele.AjusterLargeurCellule(521);
    FModele.SetHauteurBande(20);
  }
  static int32_t X(int32_t ASemaine) { return (ASemaine - 1) * 10 + 5; }
  void Clic(int32_t ASemaine, TModificateursDomaine AShift = Rien) {
    FModele.Appuyer(X(ASemaine), AShift);
    EXPECT_TRUE(FModele.Relacher(X(ASemaine), AShift));
  }

  TModeleDomaine FModele;
};

TEST_F(ModeleDomaine, Geometrie) {
  EXPECT_EQ(FModele.LargeurCellule(), 10);
  EXPECT_EQ(FModele.RectangleSemaine(1), (TRectangle{1, 0, 11, 20}));
  EXPECT_EQ(FModele.RectangleSemaine(12), (TRectangle{111, 0, 121, 20}));
  EXPECT_EQ(FModele.RectangleSemaine(0), FModele.RectangleSemaine(1));
  EXPECT_EQ(FModele.RectangleSemaine(60), FModele.RectangleSemaine(52));
  EXPECT_EQ(FModele.SemaineEnX(-15), 1);
  EXPECT_EQ(FModele.SemaineEnX(0), 1);
  EXPECT_EQ(FModele.SemaineEnX(10), 2);
  EXPECT_EQ(FModele.SemaineEnX(5000), 52);
  EXPECT_TRUE(FModele.EstDansBande(1, 0));
  EXPECT_TRUE(FModele.EstDansBande(521, 20));
  EXPECT_FALSE(FModele.EstDansBande(0, 5));
  EXPECT_FALSE(FModele.EstDansBande(522, 5));
  // A strip narrower than the weeks still has cells of one pixel.
  FModele.AjusterLargeurCellule(30);
  EXPECT_EQ(FModele.LargeurCellule(), 1);
  EXPECT_EQ(FModele.SemaineEnX(30), 31);
}

TEST_F(ModeleDomaine, CommeListeCtrlEtShift) {
  FModele.ModeEdition = M::meDomaineCommeListe;
  Clic(8);
  EXPECT_EQ(FModele.Domaine(), TypeDomaine::DeSemaine(8));
  Clic(8, Ctrl);
  EXPECT_TRUE(FModele.Domaine().EstVide());
  Clic(5);
  Clic(9, Shift);
  EXPECT_EQ(FModele.Domaine(), Semaines(5, 9));
  Clic(7, Shift);
  EXPECT_EQ(FModele.Domaine(), Semaines(5, 7));
  // Ctrl adds a week alone to the choice, then Shift extends from that anchor.
  Clic(20, Ctrl);
  EXPECT_EQ(FModele.Domaine(), Semaines(5, 7) + TypeDomaine::DeSemaine(20));
  Clic(22, Shift);
  EXPECT_EQ(FModele.Domaine(), Semaines(5, 7) + Semaines(20, 22));
}

TEST_F(ModeleDomaine, CommeListeSeulesLesSemainesDuMasque) {
  FModele.ModeEdition = M::meDomaineCommeListe;
  FModele.SetMaskDomaine(Semaines(1, 52) - TypeDomaine::DeSemaine(7));
  Clic(5);
  Clic(9, Shift);
  EXPECT_EQ(FModele.Domaine(), Semaines(5, 9) - TypeDomaine::DeSemaine(7));
}

TEST_F(ModeleDomaine, DomaineGlisseDepuisLAncre) {
  FModele.SetDomaine(Semaines(10, 14));
  ASSERT_TRUE(FModele.Appuyer(X(10), Rien));
  EXPECT_TRUE(FModele.EnCoursDEdition());
  EXPECT_EQ(FModele.Glisser(X(13), Rien), 13);
  EXPECT_EQ(FModele.Domaine(), TypeDomaine::DeSemaine(14));
  EXPECT_EQ(FModele.Glisser(X(13) + 2, Rien), -1);  // the same week
  // Released left of the anchor: the range from that week to the anchor.
  EXPECT_TRUE(FModele.Relacher(X(8), Rien));
  EXPECT_EQ(FModele.Domaine(), Semaines(11, 14));
  EXPECT_FALSE(FModele.EnCoursDEdition());
  // From an unchosen anchor the range is added.
  FModele.SetDomaine(TypeDomaine());
  FModele.Appuyer(X(3), Rien);
  FModele.Glisser(X(6), Rien);
  EXPECT_EQ(FModele.Domaine(), Semaines(3, 6));
  // The repaint covers the changed range and the previous drag cell.
  EXPECT_EQ(FModele.ZoneAInvalider(), (TRectangle{21, 0, 61, 20}));
  FModele.Relacher(X(6), Rien);
}

TEST_F(ModeleDomaine, UneSeuleSemaine) {
  FModele.ModeEdition = M::meUneSeuleSemaine;
  FModele.SetMaskDomaine(Semaines(1, 30));
  FModele.Appuyer(X(4), Rien);
  FModele.Glisser(X(12), Rien);
  EXPECT_EQ(FModele.Domaine(), TypeDomaine::DeSemaine(12));
  FModele.Relacher(X(20), Rien);
  EXPECT_EQ(FModele.Domaine(), TypeDomaine::DeSemaine(20));
  // Released outside the mask: nothing chosen.
  FModele.Appuyer(X(4), Rien);
  FModele.Relacher(X(40), Rien);
  EXPECT_TRUE(FModele.Domaine().EstVide());
}

TEST_F(ModeleDomaine, AppuiHorsDuMasqueSansEffet) {
  FModele.SetMaskDomaine(Semaines(1, 10));
  FModele.SetDomaine(Semaines(2, 3));
  EXPECT_FALSE(FModele.Appuyer(X(20), Rien));
  EXPECT_FALSE(FModele.EnCoursDEdition());
  EXPECT_EQ(FModele.Glisser(X(5), Rien), -1);
  EXPECT_FALSE(FModele.Relacher(X(5), Rien));
  EXPECT_EQ(FModele.Domaine(), Semaines(2, 3));
}

TEST_F(ModeleDomaine, ConfinementDuGlisser) {
  FModele.Appuyer(X(5), Rien);
  EXPECT_EQ(FModele.Confinement(), (TRectangle{1, 1, 519, 19}));
  FModele.Relacher(X(5), Rien);
  // A Shift-click keeps the pointer in the pressed cell, even with dragging allowed.
  FModele.Appuyer(X(5), Shift);
  EXPECT_EQ(FModele.Confinement(), (TRectangle{41, 1, 49, 19}));
  EXPECT_EQ(FModele.Glisser(X(30), Shift), -1);
  FModele.Relacher(X(30), Shift);
  FModele.WithDrag = false;
  FModele.CellHint = true;
  FModele.Appuyer(X(2), Rien);
  EXPECT_EQ(FModele.Confinement(), (TRectangle{11, 10, 19, 19}));
  FModele.Relacher(X(2), Rien);
}

TEST_F(ModeleDomaine, SemainesAuDelaDe55JamaisChoisies) {
  FModele.SetNombreSemaines(60);
  FModele.AjusterLargeurCellule(601);
  FModele.SetMaskDomaine(TypeDomaine::DomainePlein());
  FModele.Appuyer(X(50), Rien);
  FModele.Relacher(X(60), Rien);
  EXPECT_EQ(FModele.Domaine(), Semaines(50, 52));
  EXPECT_FALSE(FModele.Appuyer(X(58), Rien));
}

TEST_F(ModeleDomaine, Survol) {
  int32_t s = 0;
  EXPECT_TRUE(FModele.Survoler(X(3), 5, s));
  EXPECT_EQ(s, 3);
  EXPECT_FALSE(FModele.Survoler(X(3) + 1, 5, s));
  EXPECT_TRUE(FModele.Survoler(600, 5, s));
  EXPECT_EQ(s, -1);
}

TEST_F(ModeleDomaine, JoursEtSemaines) {
  // Monday 7 September 2026; the constructor's last day ends the week of that day + 363.
  EXPECT_EQ(FModele.Jour(), 2);
  EXPECT_EQ(FModele.NombreSemaines(), 52);
  EXPECT_EQ(FModele.DernierJour(), EncoderDate(2027, 9, 5));
  EXPECT_FALSE(FModele.SetNombreSemaines(0));
  EXPECT_FALSE(FModele.SetNombreSemaines(-3));
  EXPECT_EQ(FModele.NombreSemaines(), 52);
  EXPECT_TRUE(FModele.SetNombreSemaines(10));
  EXPECT_EQ(FModele.DernierJour(), EncoderDate(2026, 11, 15));
  // A Wednesday becomes the Sunday that ends its week; that Sunday stays.
  EXPECT_TRUE(FModele.SetDernierJour(EncoderDate(2026, 9, 23)));
  EXPECT_EQ(FModele.DernierJour(), EncoderDate(2026, 9, 27));
  EXPECT_EQ(FModele.NombreSemaines(), 3);
  EXPECT_TRUE(FModele.SetDernierJour(EncoderDate(2026, 10, 4)));
  EXPECT_EQ(FModele.DernierJour(), EncoderDate(2026, 10, 4));
  EXPECT_EQ(FModele.NombreSemaines(), 4);
  // A last day before the first day is refused.
  EXPECT_FALSE(FModele.SetDernierJour(EncoderDate(2026, 9, 1)));
  EXPECT_EQ(FModele.NombreSemaines(), 4);
  EXPECT_EQ(FModele.DernierJour(), EncoderDate(2026, 10, 4));
  FModele.SetPremierJour(EncoderDate(2026, 9, 2));  // a Wednesday
  EXPECT_EQ(FModele.Jour(), 4);
  EXPECT_EQ(FModele.DernierJour(), EncoderDate(2026, 9, 29));
}

TEST_F(ModeleDomaine, MoisCouvertsSuivent) {
  // September 2026 from Monday 7: weeks 1 to 4 hold its days from the first day on.
  const TypeDomaine septembre = TMethodesDomaine::SemainesDuMois(1, FModele.PremierJour());
  FModele.SetDomaine(septembre);
  EXPECT_TRUE(FModele.Mois().Contient(1));
  FModele.Appuyer(X(septembre.PremiereSemaine()), Rien);
  FModele.Relacher(X(septembre.PremiereSemaine()), Rien);
  EXPECT_FALSE(FModele.Mois().Contient(1));
}

TEST_F(ModeleDomaine, Valeur) {
  FModele.SetValeur(-1);
  EXPECT_EQ(FModele.TexteValeur(), "xxx");
  EXPECT_FALSE(FModele.ValeurEditable());
  FModele.SetValeur(3);
  FModele.SetValeurMinimale(5);
  EXPECT_EQ(FModele.Valeur(), 5);
  EXPECT_TRUE(FModele.ValeurEditable());
  FModele.SetValeurMinimale(1);
  EXPECT_EQ(FModele.SaisirValeur("60"), TIssueValeurDomaine::HorsIntervalle);
  EXPECT_EQ(FModele.Valeur(), 5);
  EXPECT_EQ(FModele.SaisirValeur("5"), TIssueValeurDomaine::Inchangee);
  EXPECT_EQ(FModele.SaisirValeur("12"), TIssueValeurDomaine::Changee);
  EXPECT_EQ(FModele.TexteValeur(), "12");
  FModele.SetValeurMaximale(10);
  EXPECT_EQ(FModele.Valeur(), 10);
  FModele.SetValeurMinimale(10);
  EXPECT_FALSE(FModele.ValeurEditable());
  // "999" keeps a negative value; a negative bound is no bound.
  FModele.SetValeurMinimale(-1);
  FModele.SetValeur(-4);
  EXPECT_EQ(FModele.SaisirValeur("999"), TIssueValeurDomaine::Inchangee);
  EXPECT_EQ(FModele.SaisirValeur("-2"), TIssueValeurDomaine::Changee);
  EXPECT_THROW(FModele.SaisirValeur("1a"), EConvertError);
}

TEST_F(ModeleDomaine, DomaineMasqueNeChangeQueLeMasque) {
  FModele.SetMaskDomaine(Semaines(1, 20));
  FModele.SetDomaine(Semaines(15, 30));
  EXPECT_EQ(FModele.DomaineMasque(), Semaines(15, 20));
  EXPECT_TRUE(FModele.SetDomaineMasque(Semaines(1, 3) + Semaines(40, 45)));
  EXPECT_EQ(FModele.Domaine(), Semaines(1, 3) + Semaines(21, 30));
  EXPECT_FALSE(FModele.SetDomaine(Semaines(1, 3) + Semaines(21, 30)));
}

TEST(CouleursPeriodesDomaine, Table) {
  EXPECT_EQ(CouleursPeriodesDomaine[0], 0x008000);
  EXPECT_EQ(CouleursPeriodesDomaine[1], 0x800080);
  EXPECT_EQ(CouleursPeriodesDomaine[5], 0x00FFFF);
  EXPECT_EQ(CouleursPeriodesDomaine[9], 0x0000FF);
}

}  // namespace NV_FICHIER
