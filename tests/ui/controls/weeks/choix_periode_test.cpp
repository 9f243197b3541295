// Tests of the period chooser's widgets on the offscreen platform: a 521-pixel chooser's layout, its
// periods drawn in their colours, a click on week 15 and on the label through simulated clicks, a
// composite of two calendars 100 pixels high with its white unnamed periods and forwarded selections,
// and the text fitted from 20 points down to 8.
#include <gtest/gtest.h>

#include <vector>

#include <QImage>
#include <QPainter>
#include <QTest>

#include "core/date_heure.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/weeks/choix_periode.h"

using namespace nv;

namespace NV_FICHIER {

const TDateTime Lundi = EncoderDate(2026, 9, 7);

TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

TColor Pixel(QWidget& AWidget, int AX, int AY) { return CouleurDePixel(AWidget.grab().toImage().pixel(AX, AY)); }

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

class ChoixPeriodeWidget : public ::testing::Test, private TApplicationAvant {
 protected:
  ChoixPeriodeWidget() : FChoix(nullptr, Lundi) {
    FChoix.resize(521, 40);
    FChoix.SurSelectionPeriode = [this](QObject*, TypeDomaine& ADomaine) { FVus.push_back(ADomaine); };
    FChoix.show();
    QApplication::processEvents();
  }
  TNvChoixPeriode FChoix;
  std::vector<TypeDomaine> FVus;
};

TEST_F(ChoixPeriodeWidget, Disposition) {
  EXPECT_EQ(FChoix.PanelLibelle()->geometry(), QRect(4, 4, 104, 32));
  EXPECT_EQ(FChoix.PanelDomaine()->geometry(), QRect(100, 4, 417, 32));
  EXPECT_EQ(FChoix.Modele().LargeurCellule(), 8);
}

TEST_F(ChoixPeriodeWidget, NouveauPuisUnePeriode) {
  EXPECT_EQ(Pixel(*FChoix.PanelDomaine(), 200, 16), 0x99FFFF);
  QTest::mouseClick(FChoix.PanelDomaine(), Qt::LeftButton, Qt::NoModifier, QPoint(116, 16));
  ASSERT_EQ(FVus.size(), 1u);
  EXPECT_TRUE(FVus[0].EstVide());
  EXPECT_TRUE(FChoix.Modele().MaskDomaine().EstVide());
  EXPECT_TRUE(FChoix.Modele().Selectionne());
  FChoix.SetDomainePeriodes(Semaines(10, 10));
  FChoix.EffacerLesDomaines();
  FChoix.SelectionDirecteDuDomaine(Semaines(1, 52));
  EXPECT_EQ(Pixel(*FChoix.PanelDomaine(), 203, 16), 0x800080);
  // A week boundary: a line in the background colour.
  EXPECT_EQ(Pixel(*FChoix.PanelDomaine(), 200, 16), 0x99FFFF);
}

TEST_F(ChoixPeriodeWidget, ClicSurLaSemaine15PuisLeLibelle) {
  FChoix.SetDomainePeriodes(Semaines(10, 10) + Semaines(20, 20));
  EXPECT_EQ(Pixel(*FChoix.PanelDomaine(), 30, 16), 0x800080);
  EXPECT_EQ(Pixel(*FChoix.PanelDomaine(), 100, 16), 0x008080);
  EXPECT_EQ(Pixel(*FChoix.PanelDomaine(), 300, 16), 0x808000);
  QTest::mouseClick(FChoix.PanelDomaine(), Qt::LeftButton, Qt::NoModifier, QPoint(14 * 8 + 4, 16));
  EXPECT_EQ(FVus, (std::vector<TypeDomaine>{Semaines(10, 19)}));
  EXPECT_EQ(FChoix.Modele().MaskDomaine(), Semaines(10, 19));
  // The chosen period keeps its colour; the others take the selection colour.
  EXPECT_EQ(Pixel(*FChoix.PanelDomaine(), 100, 16), 0x008080);
  EXPECT_EQ(Pixel(*FChoix.PanelDomaine(), 30, 16), ColorToRGB(FChoix.CouleurSelection()));
  QTest::mouseClick(FChoix.PanelLibelle(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
  EXPECT_FALSE(FChoix.Modele().Selectionne());
  EXPECT_EQ(FChoix.Modele().MaskDomaine(), Semaines(1, 52));
  EXPECT_EQ(FVus.back(), Semaines(1, 52));
}

TEST(ChoixPeriodesWidget, DeuxCalendriers) {
  test::AssurerApplicationQt();
  TNvChoixPeriodes choix(nullptr, Lundi);
  std::vector<std::pair<uint32_t, TypeDomaine>> vus;
  choix.SurSelectionPeriode = [&vus](QObject*, uint32_t ACalendrier, TypeDomaine& ADomaine) {
    vus.emplace_back(ACalendrier, ADomaine);
  };
  EXPECT_FALSE(choix.SetNombreCalendrier(3));
  ASSERT_TRUE(choix.SetNombreCalendrier(2));
  choix.resize(521, 100);
  choix.show();
  QApplication::processEvents();
  EXPECT_EQ(choix.Calendrier(1).geometry(), QRect(100, 4, 417, 44));
  EXPECT_EQ(choix.Calendrier(2).geometry(), QRect(100, 52, 417, 44));
  EXPECT_FALSE(choix.Calendrier(1).PanelLibelle()->isVisible());
  EXPECT_TRUE(choix.AjouterDomaineCalendrier(1, Semaines(1, 9)));
  EXPECT_FALSE(choix.AjouterDomaineCalendrier(3, Semaines(1, 9)));
  QApplication::processEvents();
  // Without the colour event every period is white.
  EXPECT_EQ(Pixel(*choix.Calendrier(1).PanelDomaine(), 30, 20), clWhite);
  QTest::mouseClick(choix.Calendrier(1).PanelDomaine(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 20));
  EXPECT_EQ(vus, (std::vector<std::pair<uint32_t, TypeDomaine>>{{1, Semaines(1, 9)}}));
  EXPECT_TRUE(choix.Modele().Selectionne);
  EXPECT_FALSE(choix.SelectionDirecteDuDomaine(3, Semaines(1, 9)));
}

// The single chooser's label takes its text at each write of Selectionne too: Libelle, or nothing when
// LeftDomaine is 0; a new Libelle waits for the next write.
TEST_F(ChoixPeriodeWidget, TexteDuLibelleAChaqueSelection) {
  EXPECT_EQ(FChoix.TexteLibelle(), "");
  const QImage vide = FChoix.PanelLibelle()->grab().toImage();
  FChoix.SetSelectionne(false);
  EXPECT_EQ(FChoix.TexteLibelle(), "Année");
  EXPECT_NE(FChoix.PanelLibelle()->grab().toImage(), vide);
  FChoix.SetLibelle("Semestre");
  EXPECT_EQ(FChoix.TexteLibelle(), "Année");
  FChoix.SetSelectionne(true);
  EXPECT_EQ(FChoix.TexteLibelle(), "Semestre");
  FChoix.Modele().LeftDomaine = 0;
  FChoix.DisposerPanneaux();
  FChoix.SetSelectionne(false);
  EXPECT_EQ(FChoix.TexteLibelle(), "");
}

// The common label takes its text at each write of Selectionne: Libelle, or nothing when LeftDomaine is 0.
TEST(ChoixPeriodesWidget, TexteDuLibelleAChaqueSelection) {
  test::AssurerApplicationQt();
  TNvChoixPeriodes choix(nullptr, Lundi);
  ASSERT_TRUE(choix.SetNombreCalendrier(2));
  choix.resize(521, 100);
  choix.show();
  QApplication::processEvents();
  EXPECT_EQ(choix.TexteLibelle(), "");
  const QImage vide = choix.PanelLibelle()->grab().toImage();
  choix.SetSelectionne(false);
  EXPECT_EQ(choix.TexteLibelle(), "Année");
  EXPECT_NE(choix.PanelLibelle()->grab().toImage(), vide);
  choix.SetLibelle("Semestre");
  EXPECT_EQ(choix.TexteLibelle(), "Année");
  choix.Modele().LeftDomaine = 0;
  choix.DisposerPanneaux();
  EXPECT_EQ(choix.TexteLibelle(), "Année");
  choix.SetSelectionne(false);
  EXPECT_EQ(choix.TexteLibelle(), "");
  choix.Modele().LeftDomaine = -1;
  choix.DisposerPanneaux();
  choix.SetSelectionne(false);
  EXPECT_EQ(choix.TexteLibelle(), "Semestre");
  choix.SetSelectionne(true);
  EXPECT_EQ(choix.TexteLibelle(), "Semestre");
}

TEST(DessinerTexteAjuste, VingtEtHuitPoints) {
  test::AssurerApplicationQt();
  QImage image(400, 200, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter canvas(&image);
  QFont police("Arial");
  police.setPointSize(10);
  canvas.setFont(police);
  DessinerTexteAjuste(canvas, QRect(0, 0, 400, 200), "ab", 20, 8, DT_CENTER | DT_VCENTER);
  EXPECT_EQ(canvas.font().pointSize(), 20);
  // Wider than the rectangle even at 8 points: drawn from 3 pixels inside the left edge.
  canvas.setFont(police);
  image.fill(Qt::white);
  DessinerTexteAjuste(canvas, QRect(50, 0, 20, 200), "un texte bien trop long", 20, 8, DT_CENTER | DT_VCENTER);
  EXPECT_EQ(canvas.font().pointSize(), 8);
  canvas.end();
  int premier = -1;
  for (int x = 0; x < 400 && premier < 0; ++x)
    for (int y = 0; y < 200; ++y)
      if (qGray(image.pixel(x, y)) < 128) {
        premier = x;
        break;
      }
  EXPECT_GE(premier, 53);
  EXPECT_LE(premier, 56);
}

}  // namespace NV_FICHIER

namespace NV_FICHIER {

TEST_F(ChoixPeriodeWidget, DatesEnTexte) {
  EXPECT_EQ(FChoix.PremierJourTexte(), "07/09/2026");
  EXPECT_EQ(FChoix.DernierJourTexte(), "05/09/2027");
  EXPECT_TRUE(FChoix.SetDernierJourTexte("15/11/2026"));
  EXPECT_EQ(FChoix.Modele().NombreSemaines(), 10);
  EXPECT_THROW(FChoix.SetDernierJourTexte("demain"), EConvertError);
  EXPECT_FALSE(FChoix.SetDernierJourTexte("01/01/2026"));
  EXPECT_EQ(FChoix.Modele().NombreSemaines(), 10);
  FChoix.SetPremierJourTexte("");
  EXPECT_EQ(FChoix.PremierJourTexte(), "07/09/2026");
}

}  // namespace NV_FICHIER
