// Tests of the owner-drawn list's painting walk over 10,000 rows for an owner that records its
// cursor's events: one save, one first, one advance per further visible row and one restore per zone
// that meets a data row; cells outside the clip skipped while the cursor still walks; the selected
// state; a row that vanished while drawn keeps its filled background.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "kernel/xi.h"
#include "ui/controls/lists/parcours_liste.h"

using namespace nv;

namespace NV_FICHIER {

class ParcoursListe : public ::testing::Test {
 protected:
  ParcoursListe() {
    FModele.SetColCount(8);
    FModele.SetRowCount(10001);
    FFenetre.Largeur = 400;
    FFenetre.BordureSimple = false;
    CalcDrawInfo(FModele, FFenetre, 400, 300, FInfo);
    FParcours.SauverPointeurs = [this] { FEvenements.push_back("sauver"); };
    FParcours.AccederAuPremier = [this](TListCoord ACellule) {
      FEvenements.push_back("premier " + std::to_string(ACellule.X) + "," + std::to_string(ACellule.Y));
    };
    FParcours.Avancer = [this](TListCoord ACellule) { FEvenements.push_back("avancer " + std::to_string(ACellule.Y)); };
    FParcours.RestaurerPointeurs = [this] { FEvenements.push_back("restaurer"); };
    FParcours.Fond = [this](int32_t ACol, int32_t ARow, const TListRect&, TListZyVDrawState, const TZoneListe&) {
      FFonds.push_back({ACol, ARow});
    };
    FParcours.Peindre = [this](int32_t ACol, int32_t ARow, const TListRect&, TListZyVDrawState AEtat) {
      FPeintes.push_back({ACol, ARow});
      if (AEtat & gdSelected) FSelectionnees.push_back({ACol, ARow});
    };
  }
  // The events the owner sees for a zone starting at column ACol: rows 1 to 11 are visible.
  static std::vector<std::string> EvenementsZone(int32_t ACol) {
    std::vector<std::string> evenements{"sauver", "premier " + std::to_string(ACol) + ",1"};
    for (int32_t row = 2; row <= 11; ++row) evenements.push_back("avancer " + std::to_string(row));
    evenements.push_back("restaurer");
    return evenements;
  }
  TModeleListe FModele;
  TFenetreListe FFenetre;
  TListZyVDrawInfo FInfo;
  TParcoursCellules FParcours;
  std::vector<std::string> FEvenements;
  std::vector<TListCoord> FFonds, FPeintes, FSelectionnees;
};

TEST_F(ParcoursListe, UnCurseurParZone) {
  ParcourirCellules(FModele, FInfo, clWindow, clBtnFace, FParcours);
  std::vector<std::string> attendus = EvenementsZone(0);
  const std::vector<std::string> donnees = EvenementsZone(1);
  attendus.insert(attendus.end(), donnees.begin(), donnees.end());
  EXPECT_EQ(FEvenements, attendus);
  // Columns 0 to 6 begin inside the 400 pixels (the seventh is cut), over 12 rows.
  EXPECT_EQ(FPeintes.size(), 7u * 12u);
}

TEST_F(ParcoursListe, CellulesHorsDeLaRegionSautees) {
  FParcours.Visible = [](const TListRect& ARect) { return ARect.Left < 130 && ARect.Top < 100; };
  ParcourirCellules(FModele, FInfo, clWindow, clBtnFace, FParcours);
  // Columns 0 and 1, rows 0 to 3; the cursor still walks every visible row.
  EXPECT_EQ(FPeintes.size(), 2u * 4u);
  EXPECT_EQ(FEvenements.size(), 2u * 13u);
}

TEST_F(ParcoursListe, EtatSelectionne) {
  FModele.AjouterSelection(2);
  FParcours.Visible = [](const TListRect& ARect) { return ARect.Left < 130; };
  ParcourirCellules(FModele, FInfo, clWindow, clBtnFace, FParcours);
  EXPECT_EQ(FSelectionnees, (std::vector<TListCoord>{{0, 2}, {1, 2}}));
  FSelectionnees.clear();
  FModele.SetZyVOptions(SansSelection);
  ParcourirCellules(FModele, FInfo, clWindow, clBtnFace, FParcours);
  EXPECT_TRUE(FSelectionnees.empty());
}

TEST_F(ParcoursListe, LigneDisparueResteRemplie) {
  FParcours.Visible = [](const TListRect& ARect) { return ARect.Left > 60 && ARect.Left < 130; };
  const auto peindre = FParcours.Peindre;
  FParcours.Peindre = [&](int32_t ACol, int32_t ARow, const TListRect& ARect, TListZyVDrawState AEtat) {
    if (ARow == 5) throw EExceptionArticleInexistant(nullptr, 5);
    peindre(ACol, ARow, ARect, AEtat);
  };
  ParcourirCellules(FModele, FInfo, clWindow, clBtnFace, FParcours);
  EXPECT_EQ(FFonds.size(), 12u);
  EXPECT_EQ(FPeintes.size(), 11u);
  EXPECT_EQ(FEvenements.back(), "restaurer");
  // Any other error goes on.
  FParcours.Peindre = [](int32_t, int32_t, const TListRect&, TListZyVDrawState) { throw std::runtime_error("autre"); };
  EXPECT_THROW(ParcourirCellules(FModele, FInfo, clWindow, clBtnFace, FParcours), std::runtime_error);
}

TEST_F(ParcoursListe, ZonesVidesNeParcourentRien) {
  FModele.SetFixedCols(0);
  FModele.SetRowCount(1);
  CalcDrawInfo(FModele, FFenetre, 400, 300, FInfo);
  ParcourirCellules(FModele, FInfo, clWindow, clBtnFace, FParcours);
  EXPECT_TRUE(FEvenements.empty());
  EXPECT_EQ(FPeintes.size(), 7u);
}

}  // namespace NV_FICHIER
