// The protocol trace window on the offscreen platform: its caption, columns and size, the cells of a
// line, live rows as orders are received (the trace's 2000-line bound seen through it), the button that
// closes it, and the process's window created once and hidden on demand.
#include "ui/server/fiche_protocole.h"

#include <gtest/gtest.h>

#include "core/date_heure.h"
#include "ui/server/support/fenetres_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class FicheProtocoleEssai : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    CreerTraceProtocole();
    TraceProtocole()->FHorloge = [this] { return FMaintenant; };
    FOrdres->AjouterOrdreReseau(12, "CM_DEMANDER_HOST", 0, 10, {});
  }
  void TearDown() override {
    LibererFicheProtocole();
    LibererTraceProtocole();
  }
  void Recevoir(int32_t AIdent) {
    FOrdres->TraiterOrdreReseauRecu(AdresseSocket("192.168.1.20", 5000), TypeInfosEchange{AIdent, {}}, 12, nullptr, 0);
  }

  TDateTime FMaintenant = EncoderDate(2026, 12, 15) + (9 * 3600 + 5 * 60 + 7) / 86400.0;
  UniqueObjet<TXiOrdreReseau> FOrdres{Creer<TXiOrdreReseau>()};
};

TEST_F(FicheProtocoleEssai, CellsOfALine) {
  TypeTraceProtocole l;
  l.LaDate = FMaintenant;
  l.OrdreID = 12;
  l.OrdreStr = TypeChaineCourte50("CM_DEMANDER_HOST");
  l.Adresse = AdresseSocket("10.0.0.3", 80);
  l.IdentClient = -4;
  const char* attendus[] = {"09:05:07", "CM_DEMANDER_HOST (12)", "<--", "???", "10.0.0.3", "-4"};
  for (int c = 0; c < 6; ++c) EXPECT_EQ(TexteCelluleTraceProtocole(l, c), attendus[c]) << c;
  l.EnEmission = true;
  EXPECT_EQ(TexteCelluleTraceProtocole(l, 2), "-->");
}

TEST_F(FicheProtocoleEssai, TheWindowShowsTheTraceLive) {
  EXPECT_EQ(FicheProtocole(), nullptr);
  Recevoir(1);
  AfficherTraceProtocole();
  TFicheProtocole* f = FicheProtocole();
  ASSERT_NE(f, nullptr);
  EXPECT_TRUE(f->isVisible());
  EXPECT_EQ(f->windowTitle().toStdString(), "Trace Protocole Communication");
  EXPECT_EQ(f->BtnFermer->text().toStdString(), "Fermer");
  EXPECT_EQ(f->BtnFermer->size(), QSize(73, 25));
  const char* titres[] = {"Heure", "Ordre", "Sens", "Proto.", "IP", "Processus"};
  const int largeurs[] = {50, 220, 50, 70, 100, 100};
  ASSERT_EQ(f->Modele()->columnCount(), 6);
  for (int c = 0; c < 6; ++c) {
    EXPECT_EQ(f->Modele()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString().toStdString(), titres[c]);
    EXPECT_EQ(f->ListeTraces->Liste().Modele().ColWidths(c), largeurs[c]);
    EXPECT_EQ(f->ListeTraces->Liste().GetNomColonne(static_cast<uint32_t>(c + 1)), titres[c]);
  }
  EXPECT_EQ(f->width(), 590 + 10);
  EXPECT_EQ(f->ListeTraces->Liste().Modele().DefaultRowHeight(), 18);

  EXPECT_EQ(f->Modele()->rowCount(), 1);
  EXPECT_EQ(f->ListeTraces->Liste().Modele().RowCount(), 2);
  FMaintenant += 1.0 / 86400;
  Recevoir(2);
  ASSERT_EQ(f->Modele()->rowCount(), 2);
  EXPECT_EQ(f->Modele()->index(1, 0).data().toString().toStdString(), "09:05:08");
  EXPECT_EQ(f->Modele()->index(1, 5).data().toString().toStdString(), "2");
  EXPECT_EQ(f->Modele()->index(0, 1).data().toString().toStdString(), "CM_DEMANDER_HOST (12)");
  EXPECT_EQ(f->Modele()->index(0, 2).data(Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignCenter);
  // Hidden, it stops following; shown again, it catches up. The same window each time.
  MasquerTraceProtocole();
  EXPECT_FALSE(f->isVisible());
  Recevoir(3);
  EXPECT_EQ(f->Modele()->rowCount(), 2);
  AfficherTraceProtocole();
  EXPECT_EQ(FicheProtocole(), f);
  EXPECT_EQ(f->Modele()->rowCount(), 3);
  // Past the bound, the oldest lines go: the first row is the 501st order.
  for (int i = 4; i <= 2500; ++i) Recevoir(i);
  ASSERT_EQ(f->Modele()->rowCount(), 2000);
  EXPECT_EQ(f->Modele()->index(0, 5).data().toString().toStdString(), "501");
  EXPECT_EQ(f->Modele()->index(1999, 5).data().toString().toStdString(), "2500");
  f->BtnFermer->click();
  EXPECT_FALSE(f->isVisible());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
