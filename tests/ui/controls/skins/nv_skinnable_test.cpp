// Tests of skinning over a tree of widgets: the skin data pushed down to the children without one (a
// child's own kept with its subtree), a reset reaching every skinnable descendant, the initialisation
// event, the lookup in the parents, the initialisation at the first show, and the adapter of the skin
// engine's controls.
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "ui/controls/skins/controles_skin.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// A skinnable panel (the makers' own controls keep their skin data themselves).
class TPanneauSkinnable : public QWidget, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  explicit TPanneauSkinnable(QWidget* AParent = nullptr) : QWidget(AParent), TSkinnableDelegue(this) {
    SetOnInitialiseSkinData([this](TNvbsSkinData*) { ++Initialisations; });
  }
  int Initialisations = 0;
};

// A control of the skin engine with the adapter of the engine's controls.
template <class T>
class TAvecAdaptateurPack : public T, public TSkinnableDelegue<TNvBSCustomSkinnable> {
 public:
  explicit TAvecAdaptateurPack(QWidget* AParent = nullptr) : T(AParent), TSkinnableDelegue(this) {}
};
using TEditionSkinnable = TAvecAdaptateurPack<TSkinEdit>;

class Skinnable : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    FSkinA.reset(Creer<TNvbsSkinData>());
    FSkinB.reset(Creer<TNvbsSkinData>());
  }
  UniqueObjet<TNvbsSkinData> FSkinA, FSkinB;
};

// form > panel (skinnable) > plain widget > child (skinnable); form > own (skinnable, own skin) > leaf
TEST_F(Skinnable, PropagationGardeLeSkinPropreEtRemiseAZeroPartout) {
  TPanneauSkinnable fiche;
  auto* panneau = new TPanneauSkinnable(&fiche);
  auto* simple = new QWidget(panneau);
  auto* enfant = new TPanneauSkinnable(simple);
  auto* propre = new TPanneauSkinnable(&fiche);
  auto* feuille = new TPanneauSkinnable(propre);
  propre->SetNvSkinData(FSkinB.get());
  EXPECT_EQ(feuille->GetNvSkinData(), FSkinB.get());

  fiche.SetNvSkinData(FSkinA.get());
  EXPECT_EQ(panneau->GetNvSkinData(), FSkinA.get());
  EXPECT_EQ(enfant->GetNvSkinData(), FSkinA.get()) << "through a widget that is not skinnable";
  EXPECT_EQ(propre->GetNvSkinData(), FSkinB.get());
  EXPECT_EQ(feuille->GetNvSkinData(), FSkinB.get());
  EXPECT_EQ(panneau->Initialisations, 1);
  // The same skin data again: nothing, no event.
  panneau->SetNvSkinData(FSkinA.get());
  EXPECT_EQ(panneau->Initialisations, 1);

  fiche.ResetSkinData(true);
  for (TPanneauSkinnable* p : {&fiche, panneau, enfant, propre, feuille}) EXPECT_FALSE(p->IsInitialized());
  // Without the descendants: only the control forgets it.
  fiche.SetNvSkinData(FSkinA.get());
  fiche.ResetSkinData(false);
  EXPECT_FALSE(fiche.IsInitialized());
  EXPECT_EQ(panneau->GetNvSkinData(), FSkinA.get());
}

TEST_F(Skinnable, RechercheDansLesParents) {
  TPanneauSkinnable fiche;
  auto* simple = new QWidget(&fiche);
  auto* enfant = new TPanneauSkinnable(simple);
  TNvbsSkinData* trouve = FSkinB.get();
  EXPECT_FALSE(TOutilSkinnable::ChercherSkinDataParent(enfant, trouve));
  EXPECT_EQ(trouve, nullptr);
  fiche.SetNvSkinData(FSkinA.get());
  enfant->ResetSkinData(false);
  ASSERT_TRUE(TOutilSkinnable::ChercherSkinDataParent(enfant, trouve));
  EXPECT_EQ(trouve, FSkinA.get());
  ASSERT_TRUE(TOutilSkinnable::ChercherSkinData(simple, trouve));
  EXPECT_EQ(trouve, FSkinA.get());
  enfant->SetNvSkinData(FSkinB.get());
  ASSERT_TRUE(TOutilSkinnable::ChercherSkinData(enfant, trouve));
  EXPECT_EQ(trouve, FSkinB.get());
}

TEST_F(Skinnable, InitialiseAuPremierAffichage) {
  TPanneauSkinnable fiche;
  fiche.SetNvSkinData(FSkinA.get());
  // Added after the form got its skin data: the control takes it when it is first shown.
  auto* tardif = new TPanneauSkinnable(&fiche);
  EXPECT_FALSE(tardif->IsInitialized());
  fiche.show();
  QApplication::processEvents();
  EXPECT_EQ(tardif->GetNvSkinData(), FSkinA.get());
  EXPECT_EQ(tardif->Initialisations, 1);
  // Without a skinned parent the control stays unskinned.
  TPanneauSkinnable seul;
  seul.show();
  QApplication::processEvents();
  EXPECT_FALSE(seul.IsInitialized());
}

TEST_F(Skinnable, AdaptateurDesControlesDuMoteur) {
  TPanneauSkinnable fiche;
  auto* edition = new TEditionSkinnable(&fiche);
  auto* fenetre = new TAvecAdaptateurPack<TSkinControleFenetre>(&fiche);
  auto* dedans = new TPanneauSkinnable(fenetre);
  auto* autre = new TAvecAdaptateurPack<QWidget>(&fiche);
  fiche.SetNvSkinData(FSkinA.get());
  EXPECT_EQ(edition->SkinData(), FSkinA.get());
  EXPECT_EQ(edition->GetNvSkinData(), FSkinA.get());
  EXPECT_EQ(fenetre->SkinData(), FSkinA.get());
  EXPECT_EQ(dedans->GetNvSkinData(), FSkinA.get()) << "pushed down from the engine's control";
  // Another kind of control is left untouched: it never gets a skin data.
  EXPECT_FALSE(autre->IsInitialized());
  fenetre->SetNumeroObjetSkin(3);
  edition->SetNumeroObjetSkin(3);
  fenetre->ResetSkinData(false);
  edition->ResetSkinData(false);
  EXPECT_EQ(fenetre->SkinData(), nullptr);
  EXPECT_EQ(fenetre->NumeroObjetSkin(), -1);
  EXPECT_EQ(edition->NumeroObjetSkin(), 3) << "only the windowed and graphic controls lose their number";
  EXPECT_EQ(dedans->GetNvSkinData(), FSkinA.get());
}

}  // namespace NV_FICHIER
