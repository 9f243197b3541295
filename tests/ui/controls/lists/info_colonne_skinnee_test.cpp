// Tests of the skinned column descriptors on the offscreen platform: a standard text column draws its
// cells from GetTexte (asked with DT_VCENTER), filled in its non-editable colour when it may not be
// edited unless the row is selected, in the skinned list's colour when the list gives one, and its
// title from GetTitre, filled and with its text in it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QImage>

#include "app/graphiques.h"
#include "ui/controls/lists/info_colonne_skinnee.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/utilitaires_affichage.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/liste_essai.h"

using namespace nv;

namespace NV_FICHIER {

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

class TColonneEssai : public TNvInfoColonneZYV_TexteStandard {
 public:
  TColonneEssai(const std::string& ANom, bool AEditable, std::vector<std::string>& ADemandes)
      : TNvInfoColonneZYV_TexteStandard(ANom, 80, ""), FDemandes(ADemandes) {
    Editable = AEditable;
  }
  std::string GetTitre() override { return "WWWW"; }
  std::string GetTexte(int32_t ARow, uint16_t& AFormat) override {
    FDemandes.push_back(Nom + std::to_string(ARow) + (AFormat == DT_VCENTER ? " centre" : ""));
    return "";
  }

 private:
  std::vector<std::string>& FDemandes;
};

class InfoColonneSkinnee : public ::testing::Test, private TApplicationAvant {
 protected:
  InfoColonneSkinnee() {
    test::ListeSansCadreNiAscenseurs(FListe);
    FListe.Modele().SetFixedCols(0);
    FListe.Modele().SetRowCount(3);
    FListe.AjouterColonne(std::make_unique<TColonneEssai>("E", true, FDemandes));
    auto nonEditable = std::make_unique<TColonneEssai>("N", false, FDemandes);
    FNonEditable = nonEditable.get();
    FListe.AjouterColonne(std::move(nonEditable));
    FListe.resize(250, 100);
    FListe.show();
  }
  QImage Rendu() { return FListe.viewport()->grab().toImage(); }
  static TColor Pixel(const QImage& AImage, int X, int Y) { return CouleurDePixel(AImage.pixel(X, Y)); }
  std::vector<std::string> FDemandes;
  TZyVStringList FListe;
  TColonneEssai* FNonEditable = nullptr;  // the list's
};

TEST_F(InfoColonneSkinnee, CellulesNonEditablesEtSelection) {
  FListe.Modele().AjouterSelection(2);
  const QImage rendu = Rendu();
  EXPECT_EQ(FDemandes, (std::vector<std::string>{"E1 centre", "N1 centre", "E2 centre", "N2 centre"}));
  // Row 1 (25 .. 49): the editable column in the list's colour, the other in its non-editable one.
  EXPECT_EQ(Pixel(rendu, 10, 30), ColorToRGB(clWindow));
  EXPECT_EQ(Pixel(rendu, 90, 30), 0x808080);
  // Row 2 selected: both in the selection colour.
  EXPECT_EQ(Pixel(rendu, 10, 55), ColorToRGB(clHighlight));
  EXPECT_EQ(Pixel(rendu, 90, 55), ColorToRGB(clHighlight));
}

TEST_F(InfoColonneSkinnee, CouleurDeLaListeSkinnee) {
  TNvInfoColonneClientGraphique simple("S", 10, "");
  EXPECT_EQ(simple.CouleurNonEditable(), 0x808080);
  EXPECT_EQ(FNonEditable->CouleurNonEditable(), 0x808080);
  FListe.SurCouleurNonEditable = [] { return clYellow; };
  const QImage rendu = Rendu();
  EXPECT_EQ(FNonEditable->CouleurNonEditable(), clYellow);
  EXPECT_EQ(Pixel(rendu, 90, 30), clYellow);
}

TEST_F(InfoColonneSkinnee, TitreCentre) {
  const QImage rendu = Rendu();
  // The title cell filled in the fixed colour, its text dark in the middle, its corners clear.
  EXPECT_EQ(Pixel(rendu, 3, 3), ColorToRGB(clBtnFace));
  int sombres = 0;
  for (int x = 20; x < 60; ++x)
    for (int y = 4; y < 20; ++y) sombres += Pixel(rendu, x, y) == clBlack;
  EXPECT_GT(sombres, 10);
  // Outside a paint nothing is drawn and nothing fails.
  QRect rect(0, 0, 10, 10);
  FListe.ColonneAffichee(1)->DessinerCelluleTitre(0, 0, rect, gdFixed);
  FListe.ColonneAffichee(1)->DessinerCellule(0, 1, rect, 0);
}

}  // namespace NV_FICHIER
