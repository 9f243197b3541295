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
#include <QToolTip>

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
  bool EstEngage() override { return Engage; }
  void Abandonner() override { Appels.emplace_back("abandonner"); }

  std::vector<std::string> Appels;
  bool EnCours = false;
  bool Engage = false;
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

// Scrolling by cells: a thumb track less than a cell from where the bar is leaves it there, a longer one
// puts it on the cell boundary at or before the thumb; line and page requests are the bar's; a move to
// either end is ignored. Every move of the bar tells OnTopLeftMoved, from the cell noted before it. By
// pixels the thumb goes where it is put.
TEST_F(Grille, DefilementParCellulesDuPouce) {
  auto* vue = static_cast<QScrollArea*>(FGrille->PanelClient);
  QScrollBar* barre = vue->verticalScrollBar();
  ASSERT_EQ(FGrille->RowHeight(), 40);
  ASSERT_EQ(barre->singleStep(), 40);
  std::vector<std::pair<TGrilleCoord, TGrilleCoord>> deplacements;
  FGrille->OnTopLeftMoved = [&](QObject*, TGrilleCoord AAncien, TGrilleCoord ANouveau) {
    deplacements.emplace_back(AAncien, ANouveau);
  };
  FGrille->SetScrollingOption(TScrollingOption::so_Increments);
  struct Cas {
    const char* Quoi;
    int32_t Pouce;  // a thumb track to this position; -1: the request below
    QAbstractSlider::SliderAction Requete;
    int32_t Position;  // the bar's position after it
    int32_t TopRow;
  };
  const Cas cas[] = {
      {"less than a cell: stays", 39, QAbstractSlider::SliderNoAction, 0, 0},
      {"a cell and more: on its boundary", 95, QAbstractSlider::SliderNoAction, 80, 2},
      {"back less than a cell", 50, QAbstractSlider::SliderNoAction, 80, 2},
      {"back a whole cell", 40, QAbstractSlider::SliderNoAction, 40, 1},
      {"a line: the bar's own", -1, QAbstractSlider::SliderSingleStepAdd, 80, 2},
      {"the end: ignored", -1, QAbstractSlider::SliderToMaximum, 80, 2},
      {"the start: ignored", -1, QAbstractSlider::SliderToMinimum, 80, 2},
  };
  TGrilleCoord avant{0, 0};
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    deplacements.clear();
    if (c.Pouce >= 0)
      barre->setSliderPosition(c.Pouce);
    else
      barre->triggerAction(c.Requete);
    EXPECT_EQ(barre->value(), c.Position);
    EXPECT_EQ(FGrille->TopRow(), c.TopRow);
    EXPECT_EQ(FGrille->LeftCol(), 0);
    if (c.TopRow == avant.Y) {
      EXPECT_TRUE(deplacements.empty());
    } else {
      ASSERT_EQ(deplacements.size(), 1u);
      EXPECT_EQ(deplacements[0].first, avant);
      EXPECT_EQ(deplacements[0].second, (TGrilleCoord{0, c.TopRow}));
    }
    avant = {0, c.TopRow};
  }
  FGrille->SetScrollingOption(TScrollingOption::so_Continu);
  barre->setSliderPosition(95);
  EXPECT_EQ(barre->value(), 95);
}

// A screen point over the cell zone: the cell under it, clamped into the grid, and where it lies in the
// cell; outside the zone's client rectangle, false.
TEST_F(Grille, ScreenPointToCoord) {
  struct Cas {
    QPoint Point;  // in the cell zone's pixels
    bool Dedans;
    TCoordonneeGrille Cellule;
    double X, Y;
  };
  const QSize zone = FGrille->ZoneCliente->size();  // 6 x 50 + 2 by 20 x 40 + 2
  const Cas cas[] = {
      {{0, 0}, true, {0, 0}, 0.0, 0.0},
      {{75, 50}, true, {1, 1}, 0.5, 0.25},
      {{249, 799}, true, {4, 19}, 49.0 / 50, 39.0 / 40},
      {{zone.width() - 1, zone.height() - 1}, true, {5, 19}, 1.0 / 50, 1.0 / 40},  // past the last cell
      {{-1, 10}, false, {}, 0, 0},
      {{10, -1}, false, {}, 0, 0},
      {{zone.width(), 10}, false, {}, 0, 0},
      {{10, zone.height()}, false, {}, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Point.x() << "," << c.Point.y());
    TCoordonneeGrille cellule{-7, -7};
    double x = -1, y = -1;
    EXPECT_EQ(FGrille->ScreenPointToCoord(FGrille->ZoneCliente->mapToGlobal(c.Point), cellule, x, y), c.Dedans);
    if (!c.Dedans) continue;
    EXPECT_EQ(cellule, c.Cellule);
    EXPECT_DOUBLE_EQ(x, c.X);
    EXPECT_DOUBLE_EQ(y, c.Y);
  }
}

// Row titles turned by VertCadreOrientation: each drawn at that angle, in its row's rectangle shrunk to the
// text's length about the row's middle.
TEST_F(Grille, TitresDeLignesTournes) {
  FGrille->SetVertCadreAdjust(TCadreAdjust::caCenter);
  FGrille->SetVertCadreOrientation(90);
  FGrille->SetTitreLignes(TitresDeTextes({"8h", "10h30", "", "12h"}));
  TCanevasEnregistreur canevas(6, 13, 8);
  FGrille->PanelLignes->PeindreTitres(canevas);
  const std::vector<TTraceGrille> textes = canevas.Textes();
  ASSERT_EQ(textes.size(), 3u);
  const int32_t lignes[] = {0, 1, 3};
  for (size_t i = 0; i < textes.size(); ++i) {
    SCOPED_TRACE(textes[i].Texte);
    EXPECT_EQ(textes[i].Formats, 90);  // the recording surface keeps the angle
    const int32_t milieu = lignes[i] * 40 + 1 + 40 / 2;
    EXPECT_LE(std::abs(textes[i].Rect.top() + textes[i].Rect.height() / 2 - milieu), 1);
    EXPECT_EQ(textes[i].Rect.height(), 40 - 2 * ((40 - 6 * static_cast<int32_t>(textes[i].Texte.size()) - 1) / 2));
  }
  // Unturned, the same titles are plain centred texts over their whole rows.
  FGrille->SetVertCadreOrientation(0);
  canevas.Vider();
  FGrille->PanelLignes->PeindreTitres(canevas);
  for (const TTraceGrille& t : canevas.Textes()) {
    EXPECT_NE(t.Formats, 90);
    EXPECT_EQ(t.Rect.height(), 40);
  }
}

// Losing the mouse capture with the left button held cancels the block-creation object's drag when it is
// engaged: its creation when one is under way, else it is abandoned; otherwise nothing.
TEST_F(Grille, CapturePerdueAnnuleLeBlocEngage) {
  struct Cas {
    Qt::MouseButtons Boutons;
    bool Engage, EnCours;
    std::vector<std::string> Appels;
  };
  const Cas cas[] = {
      {Qt::LeftButton, true, true, {"annuler"}},
      {Qt::LeftButton, true, false, {"abandonner"}},
      {Qt::LeftButton | Qt::RightButton, true, false, {"abandonner"}},
      {Qt::LeftButton, false, true, {}},
      {Qt::RightButton, true, true, {}},
      {Qt::NoButton, true, true, {}},
  };
  FGrille->ZoneCaptureChangee(Qt::LeftButton);  // without a block-creation object: nothing to cancel
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Boutons.toInt() << c.Engage << c.EnCours);
    auto bloc = std::make_shared<TEspionBloc>();
    bloc->Engage = c.Engage;
    bloc->EnCours = c.EnCours;
    FGrille->SetCreationBlocManuelle(bloc);
    FGrille->ZoneCaptureChangee(c.Boutons);
    EXPECT_EQ(bloc->Appels, c.Appels);
  }
  // The zone's window deactivated with no button held cancels nothing.
  auto bloc = std::make_shared<TEspionBloc>();
  bloc->Engage = true;
  FGrille->SetCreationBlocManuelle(bloc);
  QEvent desactivation(QEvent::WindowDeactivate);
  QApplication::sendEvent(FGrille->ZoneCliente, &desactivation);
  EXPECT_TRUE(bloc->Appels.empty());
}

// The application's hint over the cells: with ShowHint, each new cell under the mouse becomes the last
// hint cell and shows the grid's hint at the cursor; the same cell shows nothing again; OnChangeDeHint,
// when set, decides; entering the cells cancels the hint and forgets the cell. Without ShowHint nothing.
TEST_F(Grille, HintDeLApplicationParCellule) {
  FGrille->setToolTip("bulle");
  // The hint's window hidden at once (QToolTip::hideText lets it linger).
  auto masquer = [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == "qtooltip_label") w->hide();
  };
  auto bouger = [&](int32_t AColonne, int32_t ALigne) {
    masquer();
    const QPoint p = Centre(AColonne, ALigne);
    FGrille->ZoneMouseMove({}, p.x(), p.y());
    return QToolTip::isVisible() && QToolTip::text() == "bulle";
  };
  EXPECT_FALSE(bouger(1, 1));
  EXPECT_EQ(FGrille->DerniereCelluleHint(), (TCoordonneeGrille{0, 0}));
  FGrille->SetShowHint(true);
  EXPECT_TRUE(bouger(1, 1));
  EXPECT_EQ(FGrille->DerniereCelluleHint(), (TCoordonneeGrille{1, 1}));
  EXPECT_FALSE(bouger(1, 1));
  EXPECT_TRUE(bouger(2, 1));
  EXPECT_EQ(FGrille->DerniereCelluleHint(), (TCoordonneeGrille{2, 1}));
  FGrille->ZoneMouseEnter();
  test::TraiterEvenementsPendant(500);  // the cancelled hint goes after its short delay
  EXPECT_FALSE(QToolTip::isVisible());
  EXPECT_EQ(FGrille->DerniereCelluleHint(), (TCoordonneeGrille{0, 0}));
  bool autorise = false;
  FGrille->OnChangeDeHint = [&](QObject*, int32_t, int32_t, TCoordonneeGrille) { return autorise; };
  EXPECT_FALSE(bouger(3, 2));
  autorise = true;
  EXPECT_TRUE(bouger(2, 1));
  EXPECT_TRUE(bouger(2, 1));  // the event decides, the same cell included
  masquer();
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
