// Tests of the week-grid widgets on the offscreen platform: the layout applied to the viewport, the
// cell zone and the title frames; the cells painted by the owner and the pointer events; the selection
// by option and by title click (not with Ctrl); the escape by key and by a click elsewhere; the
// block-creation object's calls in order and a release without a press firing nothing; TopRow keeping
// the column; the skinned grid's bars snapping to cells, its colours from the skin, its context; the
// utilities MesurerLargeurTexte and ControleSuivant.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "core/jeux_couleurs.h"
#include "core/objet.h"
#include "ui/controls/grids/grille.h"
#include "ui/controls/grids/nv_grille.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// A block-creation object that writes down each call.
class TEspionBloc : public ICreationBlocManuelle {
 public:
  void SurMouseDown(Qt::KeyboardModifiers, Qt::MouseButton, int32_t, int32_t, int32_t ALigne,
                    int32_t AColonne) override {
    Appels.push_back("down " + std::to_string(ALigne) + "," + std::to_string(AColonne));
  }
  void SurMouseMove(Qt::KeyboardModifiers, int32_t, int32_t, int32_t ALigne, int32_t AColonne) override {
    Appels.push_back("move " + std::to_string(ALigne) + "," + std::to_string(AColonne));
  }
  void SurMouseUp(Qt::KeyboardModifiers, Qt::MouseButton, int32_t, int32_t, int32_t ALigne, int32_t AColonne) override {
    Appels.push_back("up " + std::to_string(ALigne) + "," + std::to_string(AColonne));
  }
  void AnnulerCreation() override { Appels.emplace_back("annuler"); }
  bool CreationEnCours() override { return EnCours; }
  bool TraiterBoutonGaucheRelache(QWidget*) override { return false; }
  bool EstEngage() override { return false; }
  void Abandonner() override { Appels.emplace_back("abandonner"); }

  std::vector<std::string> Appels;
  bool EnCours = false;
};

class Grille : public ::testing::Test, private TApplicationAvant {
 protected:
  void SetUp() override {
    FGrille = std::make_unique<TCustomGrille>();
    FGrille->SetBevelOuter(TBevelCut::bvNone);
    FGrille->SetColCount(6);
    FGrille->SetRowCount(20);
    FGrille->SetMinRowHeight(40);
    FGrille->resize(300 + 30 + 4 + Barre(), 200 + 30 + 4);
    FGrille->show();
    FGrille->RecalculerPositions();
  }
  // A move of the mouse over the cells with the left button held.
  static void Deplacer(QWidget* AWidget, QPoint APoint) {
    QMouseEvent evenement(QEvent::MouseMove, APoint, AWidget->mapToGlobal(APoint), Qt::NoButton, Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(AWidget, &evenement);
  }
  int32_t Barre() const { return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent); }
  QPoint Centre(int32_t AColonne, int32_t ALigne) const {
    return {AColonne * FGrille->ColWidth() + FGrille->ColWidth() / 2,
            ALigne * FGrille->RowHeight() + FGrille->RowHeight() / 2};
  }
  std::unique_ptr<TCustomGrille> FGrille;
};

TEST_F(Grille, DispositionAppliqueeAuxPieces) {
  EXPECT_EQ(FGrille->ColWidth(), 50);
  EXPECT_EQ(FGrille->RowHeight(), 40);
  EXPECT_EQ(FGrille->VisibleRow(), 5);
  EXPECT_EQ(FGrille->ZoneCliente->size(), QSize(6 * 50 + 2, 20 * 40 + 2));
  EXPECT_EQ(FGrille->PanelClient->geometry(), QRect(30, 30, 302 + Barre(), 202));
  EXPECT_FALSE(FGrille->PanelClient->isHidden());
  EXPECT_EQ(FGrille->PanelColonnes->geometry(), QRect(0, 0, FGrille->width(), 30));
  // No cell fits: the viewport is hidden.
  FGrille->SetMinRowHeight(500);
  EXPECT_TRUE(FGrille->PanelClient->isHidden());
  // A count of 0 hides it too.
  FGrille->SetMinRowHeight(0);
  EXPECT_FALSE(FGrille->PanelClient->isHidden());
  FGrille->SetColCount(0);
  EXPECT_TRUE(FGrille->PanelClient->isHidden());
}

TEST(GrilleCachee, DisposeeAvantDEtreMontree) {
  test::AssurerApplicationQt();
  TCustomGrille grille;
  grille.SetBevelOuter(TBevelCut::bvNone);
  grille.SetRowCount(6);
  grille.resize(6 * 40 + 30 + 4, 6 * 20 + 30 + 4);
  grille.RecalculerPositions();
  EXPECT_EQ(grille.ColWidth(), 40);
  EXPECT_EQ(grille.RowHeight(), 20);
}

TEST_F(Grille, CellulesPeintesParLeProprietaire) {
  std::vector<TCoordonneeGrille> cellules;
  FGrille->OnDrawCell = [&](QObject* ASender, ICanevasGrille& ACanevas, int32_t ACol, int32_t ARow,
                            const QRect& ARect) {
    EXPECT_EQ(ASender, FGrille->ZoneCliente);
    ACanevas.Remplir(ARect, clRed);
    cellules.push_back({ACol, ARow});
  };
  TCanevasEnregistreur canevas;
  FGrille->PeindreZone(canevas);
  EXPECT_EQ(cellules.size(), 6u * 20u);
  EXPECT_EQ(canevas.Traces().front().Rect, QRect(1, 1, 50, 40));
  // The zone painted on screen shows the owner's colour inside the cells.
  const QImage image = FGrille->ZoneCliente->grab().toImage();
  EXPECT_EQ(image.pixelColor(25, 20), QColor(255, 0, 0));
}

TEST_F(Grille, SelectionParOptionEtParTitre) {
  struct TCas {
    TGrilleOption Option;
    int32_t Ligne, Colonne;
  };
  const TCas cas[] = {{TGrilleOption::go_NoSelection, 0, 0},
                      {TGrilleOption::go_RowSelection, 3, 0},
                      {TGrilleOption::go_ColSelection, 0, 3},
                      {TGrilleOption::go_Selection, 3, 3}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(static_cast<int>(c.Option));
    FGrille->SetGrilleOption(TGrilleOption::go_NoSelection);
    FGrille->SetGrilleOption(c.Option);
    std::vector<TCoordonneeGrille> evenements;
    FGrille->SurRowSelectionChange = [&](QObject*, TCoordonneeGrille ACoord) { evenements.push_back(ACoord); };
    FGrille->SurColSelectionChange = FGrille->SurRowSelectionChange;
    QTest::mousePress(FGrille->ZoneCliente, Qt::LeftButton, {}, Centre(2, 2));
    QTest::mouseRelease(FGrille->ZoneCliente, Qt::LeftButton, {}, Centre(2, 2));
    EXPECT_EQ(FGrille->RowSelection(), c.Ligne);
    EXPECT_EQ(FGrille->ColSelection(), c.Colonne);
    EXPECT_EQ(evenements.size(), static_cast<size_t>((c.Ligne ? 1 : 0) + (c.Colonne ? 1 : 0)));
    FGrille->SurRowSelectionChange = nullptr;
    FGrille->SurColSelectionChange = nullptr;
  }
  // A click on a column title selects that column; with Ctrl held, nothing.
  FGrille->SetGrilleOption(TGrilleOption::go_Selection);
  QWidget* titres = FGrille->PanelColonnes->ZoneLibelles();
  QTest::mouseClick(titres, Qt::LeftButton, Qt::ControlModifier, QPoint(4 * 50 + 10, 5));
  EXPECT_EQ(FGrille->ColSelection(), 3);
  QTest::mouseClick(titres, Qt::LeftButton, {}, QPoint(4 * 50 + 10, 5));
  EXPECT_EQ(FGrille->ColSelection(), 5);
  // Changing the option clears what it no longer allows, without events.
  FGrille->SetGrilleOption(TGrilleOption::go_RowSelection);
  EXPECT_EQ(FGrille->ColSelection(), 0);
  EXPECT_EQ(FGrille->RowSelection(), 3);
}

TEST_F(Grille, EchappementParToucheEtParClicAilleurs) {
  std::vector<TEscapeOption> echappements;
  FGrille->SurEscape = [&](QObject*, TEscapeOption AAction) { echappements.push_back(AAction); };
  QTest::keyClick(FGrille.get(), Qt::Key_Escape);
  EXPECT_TRUE(echappements.empty());  // not asked for
  FGrille->SetEscapeOptions(EnsembleEscape(TEscapeOption::es_Clavier) |
                            EnsembleEscape(TEscapeOption::es_ClickAilleurs));
  QTest::keyClick(FGrille.get(), Qt::Key_Escape);
  QTest::mouseClick(FGrille->PanelGrille, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseClick(FGrille->ZoneCliente, Qt::LeftButton, {}, Centre(1, 1));  // in the cells: no escape
  EXPECT_EQ(echappements, (std::vector<TEscapeOption>{TEscapeOption::es_Clavier, TEscapeOption::es_ClickAilleurs}));
  // With a block being created, a click elsewhere does not escape and the key cancels the block.
  auto bloc = std::make_shared<TEspionBloc>();
  bloc->EnCours = true;
  FGrille->SetCreationBlocManuelle(bloc);
  echappements.clear();
  QTest::mouseClick(FGrille->PanelGrille, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::keyClick(FGrille.get(), Qt::Key_Escape);
  EXPECT_EQ(echappements, (std::vector<TEscapeOption>{TEscapeOption::es_Clavier}));
  bloc->EnCours = false;
  QTest::keyClick(FGrille.get(), Qt::Key_Escape);
  EXPECT_EQ(bloc->Appels, (std::vector<std::string>{"annuler", "abandonner"}));
}

TEST_F(Grille, CreationDeBlocAppelsDansLOrdre) {
  std::vector<std::string> grille;
  FGrille->SurGrilleMouseUp = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t,
                                  TCoordonneeGrille) { grille.emplace_back("up"); };
  FGrille->SurGrilleMouseDown = [&](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t,
                                    TCoordonneeGrille) { grille.emplace_back("down"); };
  // A release without a press in the cells fires nothing.
  QTest::mouseRelease(FGrille->ZoneCliente, Qt::LeftButton, {}, Centre(1, 1));
  EXPECT_TRUE(grille.empty());
  auto bloc = std::make_shared<TEspionBloc>();
  FGrille->SetCreationBlocManuelle(bloc);
  EXPECT_EQ(FGrille->EtatCreationBlocManuelle(), TypeModeCreationBlocManuelle::MCBM_Indetermine);
  QTest::mousePress(FGrille->ZoneCliente, Qt::LeftButton, {}, Centre(1, 2));
  EXPECT_EQ(FGrille->EtatCreationBlocManuelle(), TypeModeCreationBlocManuelle::MCBM_Actif);
  Deplacer(FGrille->ZoneCliente, Centre(3, 4));
  QTest::mouseRelease(FGrille->ZoneCliente, Qt::LeftButton, {}, Centre(3, 4));
  EXPECT_EQ(bloc->Appels, (std::vector<std::string>{"down 2,1", "move 4,3", "up 4,3"}));
  EXPECT_EQ(grille, (std::vector<std::string>{"down", "up"}));
  EXPECT_FALSE(FGrille->EnGlissement());
  // Without an object at the first press the state stays inactive for good.
  TCustomGrille autre;
  autre.resize(400, 300);
  autre.RecalculerPositions();
  QTest::mousePress(autre.ZoneCliente, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(autre.ZoneCliente, Qt::LeftButton, {}, QPoint(5, 5));
  autre.SetCreationBlocManuelle(bloc);
  EXPECT_EQ(autre.EtatCreationBlocManuelle(), TypeModeCreationBlocManuelle::MCBM_Inactif);
}

TEST_F(Grille, TopRowGardeLaColonneEtClampInView) {
  FGrille->SetTopRow(7);
  EXPECT_EQ(FGrille->TopRow(), 7);
  EXPECT_EQ(FGrille->LeftCol(), 0);
  std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;
  FGrille->OnTopLeftMoved = [&](QObject*, TGrilleCoord AAncien, TGrilleCoord ANouveau) {
    deplacements.emplace_back(AAncien, ANouveau);
  };
  FGrille->ClampInView({0, 15});
  EXPECT_EQ(FGrille->TopRow(), 11);  // row 15 last of the 5 visible
  ASSERT_FALSE(deplacements.empty());
  EXPECT_EQ(deplacements.back().first, (TGrilleCoord{0, 7}));
  EXPECT_EQ(deplacements.back().second, (TGrilleCoord{0, 11}));
  FGrille->ScrollInView({0, 2, 0, 3});
  EXPECT_EQ(FGrille->TopRow(), 2);
  // The titles follow the cell zone.
  EXPECT_EQ(FGrille->PanelLignes->ZoneLibelles()->y(), FGrille->ZoneCliente->y());
}

TEST_F(Grille, TitresEtDoubleClic) {
  TListeTitres titres = TitresDeTextes({"Lundi", "", "Mercredi"});
  FGrille->SetTitreColonnes(std::move(titres));
  EXPECT_EQ(FGrille->TitreColonnes(), (std::vector<std::string>{"Lundi", "", "Mercredi"}));
  std::vector<int32_t> double_clics;
  FGrille->SurTitreColonneDblClickOnLibelle = [&](QObject*, const QRect&, TInfosLibelleGrille* AInfos, bool&) {
    double_clics.push_back(AInfos ? AInfos->Indice() : -1);
  };
  TCanevasEnregistreur canevas;
  FGrille->PanelColonnes->PeindreTitres(canevas);
  QWidget* zone = FGrille->PanelColonnes->ZoneLibelles();
  const int32_t y = FGrille->PanelColonnes->InfosLibelle(0)->RectLibelle().center().y();
  QTest::mouseDClick(zone, Qt::LeftButton, {}, QPoint(60, y));  // the empty title: nothing
  QTest::mouseDClick(zone, Qt::LeftButton, {}, QPoint(120, y));
  EXPECT_EQ(double_clics, (std::vector<int32_t>{2}));
}

// --- The skinned grid ------------------------------------------------------------------------------

class NvGrille : public ::testing::Test, private TApplicationAvant {
 protected:
  void SetUp() override {
    FGrille = std::make_unique<TNvCustomGrille>();
    FGrille->SetColCount(10);
    FGrille->SetRowCount(10);
    FGrille->SetVisibleCol(4);
    FGrille->SetVisibleRow(4);
    FGrille->resize(4 * 50 + 30 + 4 + HauteurControleSkinne, 4 * 20 + 30 + 4 + HauteurControleSkinne);
    FGrille->show();
    FGrille->RecalculerPositions();
  }
  std::unique_ptr<TNvCustomGrille> FGrille;
};

TEST_F(NvGrille, BarreParCellulesEntieres) {
  ASSERT_EQ(FGrille->ColWidth(), 50);
  ASSERT_EQ(FGrille->RowHeight(), 20);
  QScrollBar* barre = FGrille->Vue()->HorzScrollBar();
  EXPECT_EQ(barre->singleStep(), 50);
  EXPECT_EQ(barre->pageStep(), 3 * 50);
  std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;
  FGrille->OnTopLeftMoved = [&](QObject*, TGrilleCoord AAncien, TGrilleCoord ANouveau) {
    deplacements.emplace_back(AAncien, ANouveau);
  };
  barre->setSliderDown(true);
  barre->setValue(20);
  barre->setValue(45);
  EXPECT_TRUE(deplacements.empty());  // inside the first column
  barre->setValue(70);
  ASSERT_EQ(deplacements.size(), 1u);
  EXPECT_EQ(deplacements[0].first, (TGrilleCoord{0, 0}));
  EXPECT_EQ(deplacements[0].second, (TGrilleCoord{1, 0}));
  EXPECT_EQ(barre->value(), 50);  // back on the boundary
  EXPECT_EQ(FGrille->Vue()->SkinScrollBox()->horizontalScrollBar()->value(), 50);
  // The end of a drag rounds down.
  barre->setValue(95);
  EXPECT_EQ(deplacements.size(), 1u);
  barre->setSliderDown(false);
  FGrille->FinChangementBarreHorizontale();
  EXPECT_EQ(barre->value(), 50);
  EXPECT_EQ(deplacements.size(), 2u);
}

TEST_F(NvGrille, CouleursDuSkinEtContexte) {
  EXPECT_EQ(FGrille->GetCouleurSeparateur(), clBlack);  // no skin data
  EXPECT_EQ(FGrille->ContexteDAffichage(), -1);
  EXPECT_FALSE(FGrille->Cell3D());
  EXPECT_EQ(FGrille->GrilleBevelWidth(), 0);
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  skin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  FGrille->SetNvSkinData(skin.get());
  FGrille->InitialiserCouleursSkin(skin.get());
  EXPECT_EQ(FGrille->Color(), JeuxCouleursOlive().CouleurLight);
  EXPECT_EQ(FGrille->LinesColor(), JeuxCouleursOlive().CouleurLight);
  EXPECT_EQ(FGrille->GetCouleurSeparateur(), JeuxCouleursOlive().CouleurClaire);
  FGrille->SetForceLinesColor(true);
  FGrille->InitialiserCouleursSkin(skin.get());
  EXPECT_EQ(FGrille->LinesColor(), clBlack);
  EXPECT_EQ(FGrille->LinesColorCadre(), clBlack);
  FGrille->SetNvSkinData(nullptr);
}

TEST(UtilitairesGrille, MesurerLargeurTexte) {
  test::AssurerApplicationQt();
  QFont police;
  police.setPointSize(12);
  EXPECT_EQ(MesurerLargeurTexte(police, "Lundi"), QFontMetrics(police).horizontalAdvance("Lundi"));
  EXPECT_GT(MesurerLargeurTexte(police, "Lundi matin"), MesurerLargeurTexte(police, "Lundi"));
  EXPECT_EQ(MesurerLargeurTexte(police, ""), 0);
}

TEST(UtilitairesGrille, ControleSuivantDansLOrdreDeTabulation) {
  test::AssurerApplicationQt();
  QWidget conteneur;
  auto* a = new QLineEdit(&conteneur);
  auto* b = new QLineEdit(&conteneur);
  auto* sansTab = new QPushButton(&conteneur);
  sansTab->setFocusPolicy(Qt::ClickFocus);
  auto* c = new QLineEdit(&conteneur);
  auto* inactif = new QLineEdit(&conteneur);
  inactif->setEnabled(false);
  QWidget::setTabOrder(a, b);
  QWidget::setTabOrder(b, sansTab);
  QWidget::setTabOrder(sansTab, c);
  QWidget::setTabOrder(c, inactif);
  struct TCas {
    QWidget* Courant;
    bool Avant;
    bool TabStop;
    QWidget* Attendu;
  };
  const TCas cas[] = {
      {a, true, true, b},       {b, true, true, c},        {b, true, false, sansTab}, {c, true, true, a},  // wraps
      {a, false, true, c},  // backward from the first wraps to the last acceptable one
      {nullptr, true, true, a}, {nullptr, false, true, c}, {c, false, true, b},
  };
  for (const TCas& k : cas) {
    SCOPED_TRACE(testing::Message() << k.Avant << k.TabStop);
    EXPECT_EQ(ControleSuivant(&conteneur, k.Courant, k.Avant, k.TabStop, true), k.Attendu);
  }
  // Only the container's direct children when the parent is checked.
  QWidget groupe(&conteneur);
  auto* petit = new QLineEdit(&groupe);
  a->setEnabled(false);
  b->setEnabled(false);
  c->setEnabled(false);
  EXPECT_EQ(ControleSuivant(&conteneur, nullptr, true, true, true), nullptr);
  EXPECT_EQ(ControleSuivant(&conteneur, nullptr, true, true, false), petit);
  QWidget vide;
  EXPECT_EQ(ControleSuivant(&vide, nullptr, true, true, false), nullptr);
}

}  // namespace NV_FICHIER
