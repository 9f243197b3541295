// The sort-option frame: its labels laid out 3 pixels apart after the button, the popup filled in order
// with each item's position as its tag and the default item's caption shown (empty when no item has
// that position), a new choice shown and told to the owner with its position, the option already shown
// told nothing; the popup opens under the frame; emptying a popup frees its items; the skin of the
// frame's panel colours the popup (CouleurLight, CouleurMoyen1 for the bar and the selection, CouleurMoyen2
// for the gradient's end), again at a new skin.
#include "ui/server/frame_options_tri.h"

#include <gtest/gtest.h>

#include <QAction>

#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/skinned/nv_label.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skinned/nv_skin_panel.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

class TProprietaire : public QObject, public IChoixOptionTri {
 public:
  void ChoisirOptionTri(int32_t ANoOptionTri) override { Choix.push_back(ANoOptionTri); }
  std::vector<int32_t> Choix;
};

TEST(FrameOptionsTri, LesLibellesEtLeMenu) {
  AssurerApplicationQt();
  TProprietaire proprietaire;
  QWidget parent;
  TFrameOptionsTri cadre(&proprietaire, &parent);
  EXPECT_EQ(cadre.LabelPar->text(), "Cumul par : ");
  EXPECT_EQ(cadre.LabelPar->x(), cadre.imgBtnPopupTri->x() + cadre.imgBtnPopupTri->width() + 3);
  EXPECT_EQ(cadre.LabelPar->y(), 1);
  EXPECT_EQ(cadre.LabelTri->x(), cadre.LabelPar->x() + cadre.LabelPar->width() + 3);
  EXPECT_EQ(cadre.popupTri->MenuItemHeight(), 21);
  struct Cas {
    const char* Nom;
    std::vector<std::string> Libelles;
    int32_t Defaut;
    std::string Affiche;
  };
  const Cas cas[] = {
      {"the default item", {"Sans cumul", "Nom (Initiale)", "Filières"}, 1, "Nom (Initiale)"},
      {"no item at that position", {"Sans cumul"}, 3, ""},
      {"no item", {}, 0, ""},
  };
  for (const Cas& c : cas) {
    cadre.RemplirPopupTri(c.Libelles, c.Defaut);
    const QList<QAction*> items = cadre.popupTri->actions();
    ASSERT_EQ(items.size(), static_cast<qsizetype>(c.Libelles.size())) << c.Nom;
    for (qsizetype i = 0; i < items.size(); ++i) {
      EXPECT_EQ(items[i]->text().toStdString(), c.Libelles[static_cast<size_t>(i)]) << c.Nom;
      EXPECT_EQ(items[i]->data().toInt(), i) << c.Nom;
    }
    EXPECT_EQ(cadre.LabelTri->text().toStdString(), c.Affiche) << c.Nom;
  }
  cadre.RemplirPopupTri({"Sans cumul", "Nom (Initiale)", "Code"}, 0);
  cadre.ChoisirItem(0);
  EXPECT_TRUE(proprietaire.Choix.empty()) << "the option shown";
  cadre.popupTri->actions()[2]->trigger();
  cadre.ChoisirItem(2);
  EXPECT_EQ(cadre.LabelTri->text(), "Code");
  EXPECT_EQ(proprietaire.Choix, (std::vector<int32_t>{2}));
  parent.move(30, 40);
  cadre.move(0, 0);
  cadre.resize(150, 17);
  EXPECT_EQ(cadre.PointPopup(), parent.mapToGlobal(QPoint(0, 17)));
}

TEST(FrameOptionsTri, SansProprietaireLeChoixSAfficheSeulement) {
  AssurerApplicationQt();
  QWidget parent;
  TFrameOptionsTri cadre(&parent, &parent);
  cadre.RemplirPopupTri({"Sans cumul", "Code"}, 0);
  cadre.ChoisirItem(1);
  EXPECT_EQ(cadre.LabelTri->text(), "Code");
  ViderPopupMenu(*cadre.popupTri);
  EXPECT_TRUE(cadre.popupTri->actions().isEmpty());
}

TEST(FrameOptionsTri, LePanneauSkinneColoreLeMenu) {
  AssurerApplicationQt();
  QWidget parent;
  TFrameOptionsTri cadre(&parent, &parent);
  for (const TJeuxCouleurs& jeu : {JeuxCouleursMenthe(), JeuxCouleursOlive()}) {
    UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
    skin->SetSkinJeuxCouleurs(jeu);
    cadre.PanelTri->NvSkinInformations().SetNvSkinData(skin.get());
    const TNvSkinPopupMenu& menu = *cadre.popupTri;
    EXPECT_EQ(menu.FColor, jeu.CouleurLight) << jeu.Nom;
    EXPECT_EQ(menu.FBarColor, jeu.CouleurMoyen1) << jeu.Nom;
    EXPECT_EQ(menu.FSelectedColor, jeu.CouleurMoyen1) << jeu.Nom;
    EXPECT_EQ(menu.FSelectedBorderColor, jeu.CouleurMoyen1) << jeu.Nom;
    EXPECT_EQ(menu.FEndGradientColor, jeu.CouleurMoyen2) << jeu.Nom;
    cadre.PanelTri->NvSkinInformations().ResetSkinData(true);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
