// Tests of the period chooser's rules without a window: a new chooser, the periods of the starts [10, 20]
// with their colours, names and drawing states, a click and a label click, the starts added from runs
// of weeks, the dates, the layout of a 521-pixel chooser and of a 100-pixel composite, the composite's
// selections and refusals, and the fitting of a text's size.
#include <gtest/gtest.h>

#include <vector>

#include "core/date_heure.h"
#include "ui/controls/weeks/modele_choix_periode.h"

using namespace nv;

namespace NV_FICHIER {

TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

// These are first weeks, not a range: each start opens a period that runs to the week before the
// next start, so {10, 20} gives 1..9, 10..19 and 20..52.
TypeDomaine Debuts(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t w : ASemaines) d.Inclure(w);
  return d;
}

const TDateTime Lundi = EncoderDate(2026, 9, 7);

// A chooser 521 pixels wide: strip of 417 pixels, cells of 8.
class ChoixPeriode : public ::testing::Test {
 protected:
  ChoixPeriode() : FChoix(Lundi) {
    // The strip keeps 521 - 100 - 4 = 417 pixels, and 417 / 52 rounds down to 8. The x values
    // clicked below rest on this width.
    FChoix.DisposerPanneaux(521, 40, 0);
    FChoix.SurSelectionPeriode = [this](TypeDomaine& ADomaine) { FVus.push_back(ADomaine); };
  }
  // Centre of a week's cell, counted from the strip's left edge and not the chooser's: week 15
  // gives 14 * 8 + 4 = 116.
  static int32_t X(int32_t ASemaine) { return (ASemaine - 1) * 8 + 4; }

  TModeleChoixPeriode FChoix;
  std::vector<TypeDomaine> FVus;
};

TEST_F(ChoixPeriode, NouveauSansPeriode) {
  EXPECT_EQ(FChoix.NombreSemaines(), 52);
  EXPECT_EQ(FChoix.Libelle, "Année");
  EXPECT_TRUE(FChoix.Periodes().empty());
  FChoix.SetDomainePeriodes(TypeDomaine());
  EXPECT_TRUE(FChoix.Periodes().empty());
  // With no period to hit, the click still counts: it notifies an empty domain, empties the mask
  // and leaves the chooser selected.
  FChoix.Cliquer(X(15));
  ASSERT_EQ(FVus.size(), 1u);
  EXPECT_TRUE(FVus[0].EstVide());
  EXPECT_TRUE(FChoix.MaskDomaine().EstVide());
  EXPECT_TRUE(FChoix.Selectionne());
}

TEST_F(ChoixPeriode, EffacerLaisseUnePeriode) {
  FChoix.SetDomainePeriodes(Debuts({10}));
  FChoix.EffacerLesDomaines();
  // No start is defined, yet the list below holds one period over all the weeks; on a new chooser
  // the list is empty instead.
  EXPECT_TRUE(FChoix.SansPeriodeDefinie());
  const std::vector<TypeDomaine> periodes = FChoix.Periodes();
  ASSERT_EQ(periodes.size(), 1u);
  EXPECT_EQ(periodes[0], Semaines(1, 52));
  EXPECT_EQ(TModeleChoixPeriode::NomPeriode(periodes[0]), "[1..52]");
  EXPECT_EQ(TModeleChoixPeriode::CouleurPeriode(1), 0x800080);
}

TEST_F(ChoixPeriode, TroisPeriodesPuisClicEtLibelle) {
  FChoix.SetDomainePeriodes(Debuts({10, 20}));
  const std::vector<TypeDomaine> periodes = FChoix.Periodes();
  ASSERT_EQ(periodes.size(), 3u);
  EXPECT_EQ(TModeleChoixPeriode::NomPeriode(periodes[0]), "[1..9]");
  EXPECT_EQ(TModeleChoixPeriode::NomPeriode(periodes[1]), "[10..19]");
  EXPECT_EQ(TModeleChoixPeriode::NomPeriode(periodes[2]), "[20..52]");
  EXPECT_EQ(TModeleChoixPeriode::CouleurPeriode(2), 0x008080);
  EXPECT_EQ(TModeleChoixPeriode::CouleurPeriode(3), 0x808000);
  // The chooser's colours are not those of CouleursPeriodesDomaine throughout: entry 5 of that
  // table is 0x00FFFF in the editor's tests, while rank 5 gives 0x99FFFF here.
  EXPECT_EQ(TModeleChoixPeriode::CouleurPeriode(5), 0x99FFFF);
  EXPECT_EQ(TModeleChoixPeriode::CouleurPeriode(10), 0x008000);
  // Indexes start at 0 here. The first period ends at 9 * 8 = 72; the third begins at 19 * 8 + 1 =
  // 153 and runs to the strip's width, 417, not to 52 * 8 = 416.
  EXPECT_EQ(FChoix.RectanglePeriode(0, 30), (TRectangle{1, 0, 72, 30}));
  EXPECT_EQ(FChoix.RectanglePeriode(2, 30), (TRectangle{153, 0, 417, 30}));
  EXPECT_EQ(FChoix.EtatPeriode(periodes[1]), TEtatPeriodeChoix::SansSelection);
  FChoix.Cliquer(X(15));
  EXPECT_EQ(FVus, (std::vector<TypeDomaine>{Semaines(10, 19)}));
  EXPECT_EQ(FChoix.DomaineSelectionne(), Semaines(10, 19));
  EXPECT_EQ(FChoix.MaskDomaine(), Semaines(10, 19));
  EXPECT_TRUE(FChoix.Selectionne());
  EXPECT_EQ(FChoix.EtatPeriode(periodes[1]), TEtatPeriodeChoix::Choisie);
  EXPECT_EQ(FChoix.EtatPeriode(periodes[0]), TEtatPeriodeChoix::NonChoisie);
  FChoix.CliquerLibelle();
  EXPECT_FALSE(FChoix.Selectionne());
  EXPECT_EQ(FChoix.MaskDomaine(), Semaines(1, 52));
  EXPECT_EQ(FVus.back(), Semaines(1, 52));
  // Not selected, or without a label: the label click does nothing.
  FChoix.CliquerLibelle();
  EXPECT_EQ(FVus.size(), 2u);
  // Selecting again first means that only the missing label can explain why the next label click
  // leaves the selection in place.
  FChoix.Cliquer(X(3));
  FChoix.LeftDomaine = 0;
  FChoix.CliquerLibelle();
  EXPECT_TRUE(FChoix.Selectionne());
}

TEST_F(ChoixPeriode, SemaineUnDonneUnSecondDebut) {
  FChoix.SetDomainePeriodes(Debuts({1, 10}));
  // Week 1 is put in front even when it is among the given starts. The first period then runs from
  // 1 to 0 and is empty, and 1..9 moves to index 1.
  EXPECT_EQ(FChoix.Debuts(), (std::vector<int32_t>{1, 1, 10}));
  EXPECT_TRUE(FChoix.Periodes()[0].EstVide());
}

TEST_F(ChoixPeriode, AjouterDomaine) {
  // A run marks the week after its end, not its own first week: 1..9 marks 10, 10..20 marks 21,
  // and 5..8 below marks 9 alone.
  EXPECT_TRUE(FChoix.AjouterDomaine(Semaines(1, 9)));
  EXPECT_TRUE(FChoix.AjouterDomaine(Semaines(10, 20)));
  EXPECT_EQ(FChoix.DomainePeriodes(), Debuts({10, 21}));
  TModeleChoixPeriode seul(Lundi);
  EXPECT_TRUE(seul.AjouterDomaine(Semaines(5, 8)));
  EXPECT_EQ(seul.DomainePeriodes(), Debuts({9}));
  TModeleChoixPeriode fin(Lundi);
  // No week follows 52, so a run that reaches the last week marks its own first week, 40, instead.
  EXPECT_TRUE(fin.AjouterDomaine(Semaines(40, 52)));
  EXPECT_EQ(fin.DomainePeriodes(), Debuts({40}));
  TModeleChoixPeriode vide(Lundi);
  EXPECT_FALSE(vide.AjouterDomaine(TypeDomaine()));
  EXPECT_TRUE(vide.SansPeriodeDefinie());
  // Two runs: each marks its end; the result is the last run's.
  EXPECT_TRUE(vide.AjouterDomaine(Semaines(3, 4) + Semaines(30, 31)));
  EXPECT_EQ(vide.DomainePeriodes(), Debuts({5, 32}));
  TModeleChoixPeriode court(Lundi);
  court.SetNombreSemaines(10);
  // The run passes the last of the 10 weeks, so it is refused whole and weeks 8 to 10 leave no
  // start either.
  EXPECT_FALSE(court.AjouterDomaine(Semaines(8, 12)));
  EXPECT_TRUE(court.SansPeriodeDefinie());
}

TEST_F(ChoixPeriode, Dates) {
  EXPECT_TRUE(FChoix.SetDernierJour(Lundi + 69));
  EXPECT_EQ(FChoix.NombreSemaines(), 10);
  EXPECT_FALSE(FChoix.SetDernierJour(Lundi - 1));
  EXPECT_EQ(FChoix.NombreSemaines(), 10);
  EXPECT_EQ(FChoix.DernierJour(), Lundi + 69);
  EXPECT_FALSE(FChoix.SetNombreSemaines(0));
  EXPECT_TRUE(FChoix.SetNombreSemaines(4));
  EXPECT_EQ(FChoix.DernierJour(), Lundi + 27);
  // Moving the first day keeps the 4 weeks, so the last day moves with it: 7 + 27 = 34.
  FChoix.SetPremierJour(Lundi + 7);
  EXPECT_EQ(FChoix.DernierJour(), Lundi + 34);
}

TEST_F(ChoixPeriode, Disposition) {
  EXPECT_EQ(FChoix.PlacementLibelle(), (TPlacement{4, 4, 104, 32}));
  EXPECT_EQ(FChoix.PlacementBande(), (TPlacement{100, 4, 417, 32}));
  EXPECT_EQ(FChoix.LargeurCellule(), 8);
  // Without month information the month panel is parked at the bottom right corner, one pixel in
  // size.
  EXPECT_EQ(FChoix.PlacementMois(), (TPlacement{521, 40, 1, 1}));
  FChoix.InfosMois = true;
  FChoix.InfosMoisDessus = true;
  FChoix.DisposerPanneaux(521, 40, 10);
  // The height of 10 gives a month band of 13, taken from the strip, whose top becomes 4 + 13 = 17
  // and whose height becomes 32 - 13 = 19.
  EXPECT_EQ(FChoix.PlacementMois(), (TPlacement{100, 4, 417, 13}));
  EXPECT_EQ(FChoix.PlacementBande(), (TPlacement{100, 17, 417, 19}));
  FChoix.InfosMoisDessus = false;
  FChoix.DisposerPanneaux(521, 40, 10);
  // Placed below, the month band starts at 22, one row before the strip's end at 4 + 19 = 23, so
  // the two share a row.
  EXPECT_EQ(FChoix.PlacementMois(), (TPlacement{100, 22, 417, 13}));
  EXPECT_EQ(FChoix.PlacementBande(), (TPlacement{100, 4, 417, 19}));
  EXPECT_EQ(FChoix.SemaineEnX(-3), 1);
  EXPECT_EQ(FChoix.SemaineEnX(9), 2);
  EXPECT_EQ(FChoix.SemaineEnX(4000), 52);
  // The hit test reaches 425, which is the strip's 417 plus one cell of 8; SemaineEnX clamps such
  // an x to week 52.
  EXPECT_TRUE(FChoix.EstDansBande(425, 3, 19));
  EXPECT_FALSE(FChoix.EstDansBande(426, 3, 19));
}

TEST(TexteAjuste, GrandiRetreciOuAGauche) {
  // A text 5 pixels wide and 2 high per point of size.
  const auto mesure = [](int32_t ATaille, int32_t& ALargeur, int32_t& AHauteur) {
    ALargeur = 5 * ATaille;
    AHauteur = 2 * ATaille;
  };
  const TTexteAjuste grand = AjusterTexte({0, 0, 400, 100}, 7, 20, 8, true, mesure);
  EXPECT_EQ(grand.Taille, 20);
  EXPECT_TRUE(grand.Centre);
  EXPECT_EQ(grand.Rectangle, (TRectangle{0, 0, 400, 100}));
  // Size 11 takes 55 pixels; size 12 would take exactly 60, the full width, and is not accepted.
  const TTexteAjuste juste = AjusterTexte({0, 0, 60, 100}, 7, 20, 8, true, mesure);
  EXPECT_EQ(juste.Taille, 11);
  // Even the minimum size, 8, needs 40 pixels where there are 20. The size stops there, centring
  // is dropped and the rectangle loses 3 pixels on each side.
  const TTexteAjuste etroit = AjusterTexte({10, 0, 30, 100}, 12, 20, 8, true, mesure);
  EXPECT_EQ(etroit.Taille, 8);
  EXPECT_FALSE(etroit.Centre);
  EXPECT_EQ(etroit.Rectangle, (TRectangle{13, 0, 27, 100}));
  // Not centred: nothing is adjusted.
  EXPECT_EQ(AjusterTexte({10, 0, 30, 100}, 12, 20, 8, false, mesure).Taille, 12);
}

// ---------------------------------------------------------------------------------------------------
// Two calendars

class ChoixPeriodes : public ::testing::Test {
 protected:
  ChoixPeriodes() : FChoix(Lundi) {
    // The rank tells which calendar was clicked, counted from 1; 0 comes with a click on the
    // common label.
    FChoix.SurSelectionPeriode = [this](uint32_t ACalendrier, TypeDomaine& ADomaine) {
      FVus.emplace_back(ACalendrier, ADomaine);
    };
  }
  TModeleChoixPeriodes FChoix;
  std::vector<std::pair<uint32_t, TypeDomaine>> FVus;
};

TEST_F(ChoixPeriodes, DispositionDeDeuxCalendriers) {
  EXPECT_FALSE(FChoix.SetNombreCalendrier(3));
  EXPECT_EQ(FChoix.NombreCalendrier(), 0u);
  ASSERT_TRUE(FChoix.SetNombreCalendrier(2));
  FChoix.DisposerPanneaux(521, 100, 0);
  // Two heights of 44 and three gaps of 4 fill the 100 pixels, so the second calendar starts at 4
  // + 44 + 4 = 52.
  EXPECT_EQ(FChoix.PlacementCalendrier(1), (TPlacement{100, 4, 417, 44}));
  EXPECT_EQ(FChoix.PlacementCalendrier(2), (TPlacement{100, 52, 417, 44}));
  EXPECT_EQ(FChoix.PlacementLibelle(), (TPlacement{4, 4, 96, 92}));
  EXPECT_FALSE(FChoix.Calendrier(1).LibelleVisible());
  EXPECT_EQ(FChoix.Calendrier(1).LargeurCellule(), 8);
  // 4 weeks of 417 / 52 pixels: 32.
  EXPECT_TRUE(FChoix.LeTexteRentreDansLeDomaine(31, Semaines(1, 4)));
  EXPECT_FALSE(FChoix.LeTexteRentreDansLeDomaine(32, Semaines(1, 4)));
}

TEST_F(ChoixPeriodes, SelectionDansUnCalendrier) {
  FChoix.SetNombreCalendrier(2);
  FChoix.DisposerPanneaux(521, 100, 0);
  FChoix.Calendrier(1).SetDomainePeriodes(Debuts({10}));
  FChoix.Calendrier(2).SetDomainePeriodes(Debuts({20}));
  FChoix.Calendrier(1).Cliquer(30);
  EXPECT_EQ(FVus, (std::vector<std::pair<uint32_t, TypeDomaine>>{{1, Semaines(1, 9)}}));
  EXPECT_TRUE(FChoix.Selectionne);
  EXPECT_EQ(FChoix.Calendrier(1).MaskDomaine(), Semaines(1, 9));
  // Choosing in one calendar empties the other's mask, so the selection shows in a single
  // calendar.
  EXPECT_TRUE(FChoix.Calendrier(2).MaskDomaine().EstVide());
  FChoix.Calendrier(2).Cliquer(300);
  EXPECT_TRUE(FChoix.Calendrier(1).MaskDomaine().EstVide());
  EXPECT_EQ(FChoix.Calendrier(2).MaskDomaine(), Semaines(20, 52));
  FChoix.CliquerLibelle();
  EXPECT_FALSE(FChoix.Selectionne);
  EXPECT_EQ(FVus.back(), (std::pair<uint32_t, TypeDomaine>{0, Semaines(1, 52)}));
  EXPECT_EQ(FChoix.Calendrier(2).MaskDomaine(), Semaines(1, 52));
}

TEST_F(ChoixPeriodes, RangsRefuses) {
  FChoix.SetNombreCalendrier(1);
  // Rank 2 is above the count of 1 and is refused, though Calendrier(2) can still be read.
  EXPECT_FALSE(FChoix.AjouterDomaineCalendrier(2, Semaines(1, 9)));
  EXPECT_TRUE(FChoix.Calendrier(2).SansPeriodeDefinie());
  EXPECT_TRUE(FChoix.AjouterDomaineCalendrier(1, Semaines(1, 9)));
  EXPECT_FALSE(FChoix.SelectionDirecteDuDomaine(3, Semaines(1, 9)));
  EXPECT_FALSE(FChoix.Selectionne);
  EXPECT_TRUE(FChoix.SelectionDirecteDuDomaine(1, Semaines(1, 9)));
  EXPECT_TRUE(FChoix.Selectionne);
  EXPECT_EQ(FChoix.Calendrier(1).DomaineSelectionne(), Semaines(1, 9));
  // A direct selection changes the state without calling SurSelectionPeriode.
  EXPECT_TRUE(FVus.empty());
  FChoix.SelectionDirecteDuDomaine(0, Semaines(1, 52));
  EXPECT_FALSE(FChoix.Selectionne);
  EXPECT_FALSE(FChoix.Calendrier(1).Selectionne());
  FChoix.Calendrier(1).SetDomaineGrise(Semaines(1, 3));
  FChoix.EffacerTousLesDomaines();
  EXPECT_TRUE(FChoix.Calendrier(1).SansPeriodeDefinie());
  EXPECT_TRUE(FChoix.Calendrier(1).DomaineGrise().EstVide());
  EXPECT_FALSE(FChoix.SetDernierJour(Lundi - 3));
  EXPECT_TRUE(FChoix.SetDernierJour(Lundi + 69));
  // The dates reach the second calendar too, even though the count is 1.
  EXPECT_EQ(FChoix.Calendrier(2).NombreSemaines(), 10);
}

}  // namespace NV_FICHIER
