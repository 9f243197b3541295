// Tests of the context menu built from a form's menu items: the order by group, rank and caption with
// a separator between groups, hidden copies of hidden items or of items under a disabled one, the
// copies running the form's command with its tag, the pictures of a disabled item, the general
// entries copied by group, and the skin's colours.
#include <gtest/gtest.h>

#include <QMenu>

#include "ui/controls/lists/menu_contextuel.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// The application comes first: the fixture's menus are widgets.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// Base classes are constructed before data members, so the application exists by the time the two
// menus below are built; a call in the body of the fixture's own constructor would come too late
// for them.
class MenuContextuel : public ::testing::Test, private TApplicationAvant {
 protected:
  // The captions of the popup menu's items, "-" for a separator, "(caché)" after a hidden one.
  static std::vector<std::string> Legendes(const QMenu& AMenu) {
    std::vector<std::string> legendes;
    // Hidden items stay in the result with a suffix, so a test can tell a copy that is hidden from
    // one that was never made.
    for (QAction* action : AMenu.actions())
      legendes.push_back(
          action->isSeparator() ? "-" : action->text().toStdString() + (action->isVisible() ? "" : " (caché)"));
    return legendes;
  }
  QMenu FMenuFiche;
  TNvPopupMenu FPopup;
};

// Stands for the control the menu opens on: a widget that also carries skin data, from which the
// popup takes its colours.
class TPanneauSkinnable : public QWidget, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  TPanneauSkinnable() : TSkinnableDelegue(this) {}
};

TEST_F(MenuContextuel, OrdreEtSeparateurs) {
  TMenuContextuel contextuel(&FPopup);
  EXPECT_EQ(FPopup.MenuItemHeight(), 20);
  EXPECT_EQ(FPopup.SeparatorHeight(), 10);
  contextuel.AjouterMenuItem(FMenuFiche.addAction("B"), 1, 2);
  contextuel.AjouterMenuItem(FMenuFiche.addAction("Z"), 0, 5);
  contextuel.AjouterMenuItem(FMenuFiche.addAction("a"), 1, 2);
  int avant = 0;
  contextuel.OnBeforePopup = [&](TMenuContextuel* ASender) {
    EXPECT_EQ(ASender, &contextuel);
    ++avant;
  };
  // Calls the popup's hook directly, which fills the menu without having to open it.
  FPopup.OnInitBeforePopup(&FPopup);
  // "Z" comes first despite its rank of 5, because the group (0 before 1) is compared before the
  // rank. "a" and "B" tie on group 1 and rank 2, so the caption decides, and "a" before "B" shows
  // that case is ignored: by character code "B" would come first.
  EXPECT_EQ(Legendes(FPopup), (std::vector<std::string>{"Z", "-", "a", "B"}));
  EXPECT_EQ(avant, 1);
  // Built again at each opening.
  FPopup.OnInitBeforePopup(&FPopup);
  // Three items and one separator; entries left over from the first opening would make the count
  // larger.
  EXPECT_EQ(FPopup.actions().size(), 4);
  contextuel.Vider();
  EXPECT_TRUE(FPopup.actions().isEmpty());
  EXPECT_EQ(contextuel.ItemListe().Count(), 0u);
}

TEST_F(MenuContextuel, CopiesCacheesEtCommandeDeLaFiche) {
  TMenuContextuel contextuel(&FPopup);
  QAction* cache = FMenuFiche.addAction("Caché");
  cache->setVisible(false);
  QMenu* sousMenu = FMenuFiche.addMenu("Parent");
  // The submenu's own action is disabled, not the item under it, so the copy can be hidden only by
  // looking at the item's parent.
  sousMenu->menuAction()->setEnabled(false);
  QAction* sousParentInactif = sousMenu->addAction("Sous un parent inactif");
  QAction* commande = FMenuFiche.addAction("Commande");
  commande->setData(42);
  int tag = 0;
  QObject::connect(commande, &QAction::triggered, [&] { tag = commande->data().toInt(); });
  contextuel.AjouterMenuItem(cache, 0, 1);
  contextuel.AjouterMenuItem(sousParentInactif, 0, 2);
  contextuel.AjouterMenuItem(commande, 0, 3);
  FPopup.OnInitBeforePopup(&FPopup);
  EXPECT_EQ(Legendes(FPopup),
            (std::vector<std::string>{"Caché (caché)", "Sous un parent inactif (caché)", "Commande"}));
  // Index 2 counts the two hidden copies before it. The handler is connected to the form's action
  // alone, so the tag becomes 42 only if triggering the copy runs that action.
  FPopup.actions()[2]->trigger();
  EXPECT_EQ(tag, 42);
  EXPECT_EQ(FPopup.actions()[2]->data().toInt(), 42);
  // A change of the form's item shows at the next opening.
  commande->setEnabled(false);
  // The copies are remade here, so the action is fetched again from the popup instead of being
  // kept from the first opening.
  FPopup.OnInitBeforePopup(&FPopup);
  EXPECT_FALSE(FPopup.actions()[2]->isEnabled());
}

TEST_F(MenuContextuel, ImagesDUnElementInactif) {
  TListeImagesMenu images;
  QPixmap rouge(16, 16);
  rouge.fill(Qt::red);
  images.emplace_back(rouge);
  images.emplace_back(rouge);
  TMenuContextuel contextuel(&FPopup);
  contextuel.ItemListe().SetImageList(&images);
  QAction* inactif = FMenuFiche.addAction("Inactif");
  TMenuUtilitaires::SetImageIndex(inactif, 1, &images);
  inactif->setEnabled(false);
  QAction* actif = FMenuFiche.addAction("Actif");
  TMenuUtilitaires::SetImageIndex(actif, 0, &images);
  contextuel.AjouterMenuItem(inactif, 0, 1);
  contextuel.AjouterMenuItem(actif, 0, 2);
  // The same form item is entered a second time, with its own caption and, as last argument,
  // picture 0 for the disabled state. The item's own picture is 1, so the 0 read back below must
  // come from this entry.
  contextuel.ItemListe().Ajouter(inactif, 0, 3, "Avec son image", -1, 0);
  FPopup.OnInitBeforePopup(&FPopup);
  EXPECT_EQ(FPopup.Images(), &images);
  EXPECT_TRUE(FPopup.actions()[0]->icon().isNull()) << "disabled, with no picture for that state";
  EXPECT_EQ(TMenuUtilitaires::ImageIndex(FPopup.actions()[0]), -1);
  EXPECT_FALSE(FPopup.actions()[1]->icon().isNull());
  EXPECT_EQ(TMenuUtilitaires::ImageIndex(FPopup.actions()[2]), 0);
}

TEST_F(MenuContextuel, MenuGeneralParGroupes) {
  TListeMenuContextuelItem general;
  TListeImagesMenu images;
  general.SetImageList(&images);
  for (uint32_t groupe : {3u, 0u, 2u, 1u, 2u})
    general.Ajouter(FMenuFiche.addAction(QString::number(groupe)), groupe, 1, "", -1, -1);
  TMenuContextuel contextuel(&FPopup);
  // Of the groups 3, 0, 2, 1, 2, those asked for give three entries: 0, 2 and 2. The image list
  // comes along with them.
  contextuel.AjouterMenuGeneral({0, 2}, general);
  ASSERT_EQ(contextuel.ItemListe().Count(), 3u);
  EXPECT_EQ(contextuel.ItemListe().Items(0).Groupe(), 0u);
  EXPECT_EQ(contextuel.ItemListe().Items(1).Groupe(), 2u);
  EXPECT_EQ(contextuel.ItemListe().Items(2).Groupe(), 2u);
  EXPECT_EQ(contextuel.ItemListe().ImageList(), &images);
  contextuel.AjouterMenuGeneral({0, 2}, general);
  EXPECT_EQ(contextuel.ItemListe().Count(), 6u) << "twice doubles them";
  // An item made by the menu for the form.
  QAction* nouveau = contextuel.AjouterMenuItem(4, 0);
  ASSERT_TRUE(nouveau);
  // Six entries were present before this call, so a rank of 0 becomes 6 and the new entry sits at
  // index 6.
  EXPECT_EQ(contextuel.ItemListe().Items(6).Rang(), 6u) << "rank 0: the number of entries";
}

TEST_F(MenuContextuel, CouleursDuSkin) {
  TMenuContextuel contextuel(&FPopup);
  contextuel.AjouterMenuItem(FMenuFiche.addAction("Un"), 0, 1);
  TPanneauSkinnable panneau;
  FPopup.SetPopupComponent(&panneau);
  // Set against the value the skin gives, so that the second opening has a visible effect to
  // check.
  FPopup.FDegrade = false;
  FPopup.OnInitBeforePopup(&FPopup);
  EXPECT_FALSE(FPopup.FDegrade) << "no skin data: the colours stay";
  EXPECT_EQ(FPopup.FColor, clGreen);
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  skin->SetSkinJeuxCouleurs(JeuxCouleursSouris());
  panneau.SetNvSkinData(skin.get());
  FPopup.OnInitBeforePopup(&FPopup);
  EXPECT_TRUE(FPopup.FDegrade);
  EXPECT_EQ(FPopup.FBarWidth, 10);
  EXPECT_EQ(FPopup.FBarColor, JeuxCouleursSouris().CouleurMoyen1);
  EXPECT_EQ(FPopup.FSelectedColor, JeuxCouleursSouris().CouleurFoncee);
  TColor c, e;
  // The expected pair comes from the helper itself: this checks that the popup uses its result,
  // not which colours it computes.
  TMenuUtilitaires::CouleursDegrade(JeuxCouleursSouris(), c, e);
  EXPECT_EQ(FPopup.FColor, c);
  EXPECT_EQ(FPopup.FEndGradientColor, e);
}

}  // namespace NV_FICHIER
