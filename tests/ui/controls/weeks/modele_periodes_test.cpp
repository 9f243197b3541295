// Tests of the periods and months of the week-domain editor without a window: the markers and labels
// of the starts [10, 20] on a 52-week strip of 10-pixel cells, their colours, the drops of a marker on
// the previous and next starts and at the end with where the weeks go, a refused move, a click, the
// double-clicks on the band and the strip; then the month band's scale and the choice of months.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/date_heure.h"
#include "ui/controls/weeks/modele_mois.h"
#include "ui/controls/weeks/modele_periodes.h"

using namespace nv;

namespace NV_FICHIER {

// Takes single weeks, not the two ends of a range: {10, 20} holds two weeks.
TypeDomaine Semaines(std::initializer_list<int32_t> ASemaines) {
  TypeDomaine d;
  for (int32_t w : ASemaines) d.Inclure(w);
  return d;
}

class ModelePeriodes : public ::testing::Test {
 protected:
  ModelePeriodes() : FDomaine(EncoderDate(2026, 9, 7)), FPeriodes(FDomaine) {
    FDomaine.AjusterLargeurCellule(521);
    FDomaine.SetHauteurBande(20);
    FPeriodes.Disposer(521, 12);
    FPeriodes.SetDomainePeriodes(Semaines({10, 20}));
    // The flag tells which neighbour takes over the weeks: true for the previous period, false for
    // the next.
    FPeriodes.SurSuppressionPeriode = [this](int32_t ASemaine, bool AAgrandir) {
      FVus.push_back("suppression " + std::to_string(ASemaine) + (AAgrandir ? " precedent" : " suivant"));
    };
    FPeriodes.SurModificationPeriode = [this](int32_t AAvant, int32_t AApres) {
      FVus.push_back("modification " + std::to_string(AAvant) + " " + std::to_string(AApres));
    };
    FPeriodes.SurCreationPeriode = [this](int32_t ASemaine) { FVus.push_back("creation " + std::to_string(ASemaine)); };
    FPeriodes.SurSelectionPeriode = [this](int32_t ASemaine) {
      FVus.push_back("selection " + std::to_string(ASemaine));
    };
    FPeriodes.SurPostModificationDomaine = [this] { FVus.push_back("post"); };
  }
  // The marker of that week pressed at its centre and released at x.
  void Deposer(int32_t ASemaine, int32_t AX) {
    const int32_t centre = (ASemaine - 1) * 10;
    // Marker ranks count from 1 and marker 1 cannot move, so a marker to drag answers 2 or more. A
    // failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_GE(FPeriodes.Appuyer(centre), 2);
    FPeriodes.Glisser(AX);
    FPeriodes.Relacher(AX);
  }

  TModeleDomaine FDomaine;
  TModelePeriodesDomaine FPeriodes;
  std::vector<std::string> FVus;
};

TEST_F(ModelePeriodes, MarqueursEtiquettesEtCouleurs) {
  const std::vector<TMarqueurPeriode>& m = FPeriodes.Marqueurs();
  ASSERT_EQ(m.size(), 3u);
  EXPECT_FALSE(m[0].Visible);
  EXPECT_EQ(m[0].NumeroSemaine, 1);
  EXPECT_EQ(m[1].NumeroSemaine, 10);
  EXPECT_EQ(m[2].NumeroSemaine, 20);
  // The triangle's tip, at Left + LargeurImage / 2, on the left edge of the week's cell.
  EXPECT_EQ(m[1].LargeurImage, 8);
  // Week 10 starts at 9 * 10 = 90, and 90 - 8 / 2 = 86. The same sum would put the marker of week
  // 1 at -4; it stands at 1 instead.
  EXPECT_EQ(m[1].Left, 86);
  EXPECT_EQ(m[2].Left, 186);
  EXPECT_EQ(m[0].Left, 1);
  ASSERT_EQ(FPeriodes.Etiquettes().size(), 3u);
  // A label fills the space between two markers, here from 86 + 8 = 94 to the next marker's 186;
  // the last one runs to the strip's end.
  EXPECT_EQ(FPeriodes.Etiquettes()[1], (TRectangle{94, 0, 186, 12}));
  EXPECT_EQ(FPeriodes.Etiquettes()[2], (TRectangle{194, 0, 521, 12}));
  EXPECT_EQ(FPeriodes.SemaineToPeriode(15), 2);
  EXPECT_EQ(FPeriodes.SemaineToPeriode(9), 1);
  EXPECT_EQ(FPeriodes.SemaineToPeriode(52), 3);
  EXPECT_EQ(FPeriodes.PeriodeEnX(90), 2);
  // PeriodeEnX looks for a marker, not a period: x 120 lies in week 13, inside period 2, but on no
  // marker, hence 0.
  EXPECT_EQ(FPeriodes.PeriodeEnX(120), 0);
  // Week 5 is in period 1 and gets entry 1 of CouleursPeriodesDomaine; the colour passed in is not
  // what comes back.
  EXPECT_EQ(FPeriodes.CouleurPeriode(5, 0x008000), 0x800080);
  EXPECT_EQ(FPeriodes.CouleurPeriode(19, 0x008000), 0x008080);
  EXPECT_EQ(FPeriodes.CouleurPeriode(20, 0x008000), 0x808000);
  // A start beyond the strip gets no marker.
  FDomaine.SetNombreSemaines(15);
  FPeriodes.SetDomainePeriodes(Semaines({10, 20, 30}));
  EXPECT_EQ(FPeriodes.Marqueurs().size(), 2u);
}

TEST_F(ModelePeriodes, SemaineUnParCodeDonneUnSecondMarqueur) {
  FPeriodes.SetDomainePeriodes(Semaines({1, 10}));
  ASSERT_EQ(FPeriodes.Marqueurs().size(), 3u);
  EXPECT_TRUE(FPeriodes.Marqueurs()[1].Visible);
  // The given week 1 gets a visible marker of its own behind the hidden first one, so two markers
  // stand for the same week.
  EXPECT_EQ(FPeriodes.Marqueurs()[1].NumeroSemaine, 1);
}

TEST_F(ModelePeriodes, DeposerSurLaPrecedente) {
  Deposer(10, 2);
  // The starts left are the same {20} as after a drop on the next marker; only the flag, false
  // here, tells the two cases apart.
  EXPECT_EQ(FVus, (std::vector<std::string>{"suppression 10 suivant", "post"}));
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({20}));
  EXPECT_EQ(FPeriodes.Marqueurs().size(), 2u);
  EXPECT_EQ(FPeriodes.NumeroPeriodeDragging(), 0);
}

TEST_F(ModelePeriodes, DeposerSurLaSuivanteEtALaFin) {
  Deposer(10, 250);  // clamped before the next marker's centre: onto week 20
  EXPECT_EQ(FVus, (std::vector<std::string>{"suppression 10 precedent", "post"}));
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({20}));
  FVus.clear();
  // 600 is past the strip's end at 521, so weeks 20 to 52 join the previous period and no start
  // remains.
  Deposer(20, 600);
  EXPECT_EQ(FVus, (std::vector<std::string>{"suppression 20 precedent", "post"}));
  EXPECT_TRUE(FPeriodes.DomainePeriodes().EstVide());
}

TEST_F(ModelePeriodes, DeplacementAccepteOuRefuse) {
  // 120 / 10 + 1 gives week 13, between the neighbouring starts, so this is a move; the event
  // carries the old week, then the new one.
  Deposer(10, 120);
  EXPECT_EQ(FVus, (std::vector<std::string>{"modification 10 13", "post"}));
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({13, 20}));
  EXPECT_EQ(FPeriodes.Marqueurs()[1].NumeroSemaine, 13);
  FVus.clear();
  std::vector<int32_t> demandes;
  FPeriodes.SurRequeteModificationPeriode = [&demandes](int32_t ASemaine) {
    demandes.push_back(ASemaine);
    return false;
  };
  Deposer(13, 160);
  // The request carries the week where the marker stands, 13, and not the 17 it was dropped on
  // (160 / 10 + 1).
  EXPECT_EQ(demandes, (std::vector<int32_t>{13}));
  // The post event ends a refused drop as well, so receiving it does not prove that a start
  // changed.
  EXPECT_EQ(FVus, (std::vector<std::string>{"post"}));
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({13, 20}));
  EXPECT_EQ(FPeriodes.Marqueurs()[1].NumeroSemaine, 13);
  EXPECT_EQ(FPeriodes.Marqueurs()[1].Left, 116);
}

TEST_F(ModelePeriodes, SuppressionRefuseeRemetLeMarqueur) {
  FPeriodes.SurRequeteSuppressionPeriode = [](int32_t) { return false; };
  Deposer(10, 2);
  EXPECT_EQ(FVus, (std::vector<std::string>{"post"}));
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({10, 20}));
  EXPECT_EQ(FPeriodes.Marqueurs()[1].Left, 86);
}

TEST_F(ModelePeriodes, ClicSurUnMarqueurLeSelectionne) {
  // Pressed and released at its centre, the marker keeps its week, which counts as a selection and
  // not as a move.
  Deposer(10, 90);
  EXPECT_EQ(FVus, (std::vector<std::string>{"selection 10", "post"}));
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({10, 20}));
  // Marker 1 never moves.
  EXPECT_EQ(FPeriodes.Appuyer(3), 1);
  FPeriodes.Relacher(300);
  EXPECT_EQ(FPeriodes.NumeroPeriodeDragging(), 0);
  EXPECT_EQ(FPeriodes.Marqueurs()[0].Left, 1);
}

TEST_F(ModelePeriodes, DoubleClicsSurLaBande) {
  // The nearer edge of the cell decides: week 14 spans 130 to 140, so 136 creates a start at 15
  // and 134 one at 14.
  FPeriodes.DoubleClicBande(136);  // right of week 14's middle
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({10, 15, 20}));
  FPeriodes.DoubleClicBande(134);
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({10, 14, 15, 20}));
  EXPECT_EQ(FVus, (std::vector<std::string>{"creation 15", "post", "creation 14", "post"}));
  // On a marker: deleted only when allowed.
  FPeriodes.DoubleClicBande(90);
  EXPECT_TRUE(FPeriodes.DomainePeriodes().Contient(10));
  FPeriodes.AvecSuppressionPeriodeSurDblClick = true;
  FPeriodes.DoubleClicBande(90);
  EXPECT_FALSE(FPeriodes.DomainePeriodes().Contient(10));
}

TEST_F(ModelePeriodes, DoubleClicsSurLaBandeDesSemaines) {
  // Week 1 is ignored entirely, without even the post event that the refused double-clicks below
  // still send.
  FPeriodes.DoubleClicSemaine(1);
  EXPECT_TRUE(FVus.empty());
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({10, 20}));
  FPeriodes.DoubleClicSemaine(14);
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({10, 14, 20}));
  FPeriodes.DoubleClicSemaine(10);
  EXPECT_TRUE(FPeriodes.DomainePeriodes().Contient(10));
  FPeriodes.AvecSuppressionPeriodeSurDblClick = true;
  FPeriodes.SurRequeteCreationPeriode = [](int32_t) { return false; };
  // The refusal set just above concerns creations only, so this deletion goes through while the
  // creation at week 30 is stopped.
  FPeriodes.DoubleClicSemaine(10);
  FPeriodes.DoubleClicSemaine(30);
  EXPECT_EQ(FPeriodes.DomainePeriodes(), Semaines({14, 20}));
  EXPECT_EQ(FVus,
            (std::vector<std::string>{"creation 14", "post", "post", "suppression 10 precedent", "post", "post"}));
}

// ---------------------------------------------------------------------------------------------------
// The month band

class ModeleMois : public ::testing::Test {
 protected:
  ModeleMois() : FDomaine(EncoderDate(2026, 9, 7)), FMois(FDomaine) {
    FDomaine.ModeEdition = TypeModeEditionCustomDomaine::meMois;
    FDomaine.AjusterLargeurCellule(521);
    FMois.CalculerEchelle(521, 16, 0);
  }
  // The x of the 15th of month m.
  int32_t X(int32_t AMois) const { return (FMois.RectangleMois(AMois).Left + FMois.RectangleMois(AMois).Right) / 2; }
  static TypeDomaineMensuel Mois(std::initializer_list<int32_t> AMois) {
    TypeDomaineMensuel m;
    // Month i is bit i, and bit 0 stays clear: {1, 2, 3} gives 2 + 4 + 8 = 14. The cast is needed
    // because the OR is computed in a wider type.
    for (int32_t i : AMois) m.FMois = static_cast<uint16_t>(m.FMois | 1u << i);
    return m;
  }

  TModeleDomaine FDomaine;
  TModeleMoisDomaine FMois;
};

TEST(MulDiv, ArrondiAuPlusProche) {
  EXPECT_EQ(MulDiv(520, 1000, 363), 1433);
  EXPECT_EQ(MulDiv(5, 1, 2), 3);
  // Halves round away from zero, -2.5 to -3 as 2.5 to 3; the zero divisor below returns -1.
  EXPECT_EQ(MulDiv(-5, 1, 2), -3);
  EXPECT_EQ(MulDiv(1, 1, 0), -1);
}

TEST_F(ModeleMois, Echelle) {
  // 520 pixels for the 363 days from 7 September 2026; the band starts on 1 September.
  EXPECT_EQ(FMois.MPixelsParJour(), 1433);
  // 1 September is 6 days before the first day, and 6 * 1.433 = 8.6 rounds to 9, so the first
  // month begins left of the strip.
  EXPECT_EQ(FMois.Gauche(), -9);
  EXPECT_EQ(FMois.LargeurMoisMax(), 44);
  EXPECT_EQ(FMois.XDate(EncoderDate(2026, 9, 7)), 0);
  EXPECT_EQ(FMois.MoisEnX(0), 1);
  EXPECT_EQ(FMois.MoisEnX(FMois.XDate(EncoderDate(2026, 10, 1)) + 1), 2);
  EXPECT_EQ(FMois.RectangleMois(1).Left, -9);
  EXPECT_EQ(FMois.RectangleMois(1).Right, FMois.XDate(EncoderDate(2026, 10, 1)));
}

TEST_F(ModeleMois, GlisserSurTroisMoisChoisisLesRetire) {
  ASSERT_TRUE(FDomaine.SetMois(Mois({1, 2, 3})));
  EXPECT_EQ(FDomaine.Domaine(),
            TMethodesDomaine::DomaineMensuelEnDomaineHebdomadaire(Mois({1, 2, 3}), FDomaine.PremierJour()));
  // Month 1 is already chosen, so the press turns the whole drag into a removal; from an unchosen
  // month, as in the next test, the range is added.
  ASSERT_TRUE(FMois.Appuyer(X(1), {}));
  EXPECT_EQ(FMois.Glisser(X(3), {}), 3);
  EXPECT_TRUE(FMois.Relacher(X(3), {}));
  EXPECT_TRUE(FDomaine.Mois().EstVide());
  EXPECT_TRUE(FDomaine.Domaine().EstVide());
}

TEST_F(ModeleMois, LesSemainesDesMoisChoisisDansLeDomaine) {
  ASSERT_TRUE(FMois.Appuyer(X(2), {}));
  FMois.Relacher(X(4), {});
  EXPECT_EQ(FDomaine.Mois().FMois, Mois({2, 3, 4}).FMois);
  EXPECT_EQ(FDomaine.Domaine(),
            TMethodesDomaine::DomaineMensuelEnDomaineHebdomadaire(Mois({2, 3, 4}), FDomaine.PremierJour()));
  // Without this check the comparison above would also pass with two empty domains.
  EXPECT_FALSE(FDomaine.Domaine().EstVide());
}

TEST_F(ModeleMois, MoisHorsDuMasqueSansEffet) {
  FDomaine.SetMaskDomaine(TMethodesDomaine::SemainesDuMois(1, FDomaine.PremierJour()));
  EXPECT_FALSE(FMois.Appuyer(X(6), {}));
  EXPECT_FALSE(FMois.EnCoursDEdition());
  EXPECT_TRUE(FDomaine.Mois().EstVide());
}

TEST_F(ModeleMois, AuDelaDe15JamaisChoisis) {
  FDomaine.SetNombreSemaines(80);
  FDomaine.AjusterLargeurCellule(801);
  // The scale has to be computed again after the weeks and the width change, because X reads the
  // month rectangles that come from it.
  FMois.CalculerEchelle(801, 16, 0);
  ASSERT_TRUE(FMois.Appuyer(X(12), {}));
  FMois.Relacher(X(18), {});
  // The months are bits of a 16-bit field whose highest bit is 15, so months 16 to 18 of the drag
  // have no place in it.
  EXPECT_EQ(FDomaine.Mois().FMois, Mois({12, 13, 14, 15}).FMois);
}

}  // namespace NV_FICHIER
