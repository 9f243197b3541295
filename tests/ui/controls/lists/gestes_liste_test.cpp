// Tests of the list's gestures through simulated mouse and keys on a string list and a fake owner that
// records what the list asks and raises: clicks with Shift and Ctrl, a delete drag dropped inside and
// outside, the ghost shown early by a move, Down with an empty selection, the type-ahead restarting
// after a pause, the double click's editing (refused with Shift, none on a column without editor), the
// continuation table, the creation order, and the context menu over selected rows only.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "ui/controls/lists/fantome.h"
#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

using TTouche = TypeToucheDeValidation;

// One row of the continuation table: whether a creation is running, the key that ended the editor,
// and the step to the next cell, X counted in columns and Y in rows.
struct TCasContinuation {
  bool Creation;
  TTouche Touche;
  TListCoord Offset;
};

class ContinuationParDefaut : public ::testing::TestWithParam<TCasContinuation> {};

TEST_P(ContinuationParDefaut, Offset) {
  const TCasContinuation& cas = GetParam();
  EXPECT_EQ(OffsetContinuationParDefaut(cas.Creation, cas.Touche), cas.Offset);
}

// Out of creation, Enter, Down and Page Down all step one row down, and Tab, End and Right one
// column right, so End and Page Down are single steps here, not jumps. In creation, Enter goes
// right instead of down, and Tab gives no offset at all.
INSTANTIATE_TEST_SUITE_P(
    Table, ContinuationParDefaut,
    ::testing::Values(
        TCasContinuation{false, TTouche::tvAucune, {0, 0}}, TCasContinuation{false, TTouche::tvRetour, {0, 1}},
        TCasContinuation{false, TTouche::tvFlecheBas, {0, 1}}, TCasContinuation{false, TTouche::tvPageBas, {0, 1}},
        TCasContinuation{false, TTouche::tvTabulationAvant, {1, 0}}, TCasContinuation{false, TTouche::tvFin, {1, 0}},
        TCasContinuation{false, TTouche::tvFlecheDroite, {1, 0}},
        TCasContinuation{false, TTouche::tvTabulationArriere, {-1, 0}},
        TCasContinuation{false, TTouche::tvDebut, {-1, 0}}, TCasContinuation{false, TTouche::tvFlecheGauche, {-1, 0}},
        TCasContinuation{false, TTouche::tvFlecheHaut, {0, -1}}, TCasContinuation{false, TTouche::tvPageHaut, {0, -1}},
        TCasContinuation{true, TTouche::tvRetour, {1, 0}}, TCasContinuation{true, TTouche::tvTabulationAvant, {0, 0}},
        TCasContinuation{true, TTouche::tvAucune, {0, 0}}));

// A base class is built before the fixture's members, so the application exists when FListe, a
// widget, is constructed; Qt allows no widget before its QApplication. A call in the fixture's
// constructor body would come too late.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// A string list of 10 data rows and three columns A, B, C (B without editor), and what its owner saw.
class GestesListe : public ::testing::Test, private TApplicationAvant {
 protected:
  // Sets FixedCols to 0 so that A, B and C have the indexes 0, 1 and 2, which the recorded
  // editions and the cell centres rely on.
  GestesListe() {
    FListe.setFrameShape(QFrame::NoFrame);
    FListe.Modele().SetFixedCols(0);
    for (const char* nom : {"A", "B", "C"}) {
      // The name is copied into a string that the lambda captures by value, as the list keeps the
      // lambda after this pass of the loop has ended.
      const std::string colonne = nom;
      TZyVEditCellProc edition = [this, colonne](TZyVStringList*, int32_t ACol, int32_t ARow, TTouche& AToucheFinale,
                                                 bool& AContinuer) {
        // Records the column's name, its index and the row, so that "C2:3" is column C, index 2,
        // row 3. The name comes from the editor called and the index from the list, so a mix-up
        // between the two shows.
        FEditions.push_back(colonne + std::to_string(ACol) + ":" + std::to_string(ARow));
        EXPECT_TRUE(FListe.Gestes().EnEdition());
        // With no scripted key left the editor stops the chain. A test therefore sees one editor
        // more than the keys it gives: two keys in FTouches make three editions, none makes one.
        if (FTouches.empty()) {
          AContinuer = false;
          return;
        }
        AToucheFinale = FTouches.front();
        FTouches.erase(FTouches.begin());
      };
      // B gets a null editor, which makes it the column that editing and creation have to skip.
      FListe.DefinirColonne(nom, 60, nullptr, nullptr, nullptr, colonne == "B" ? nullptr : edition);
    }
    // Row 0 is the title row, so the data rows are 1 to 10.
    FListe.Modele().SetRowCount(11);
    // AvecCreation is left out here; the creation tests replace the whole set of options with
    // their own.
    FListe.Modele().SetZyVOptions(AvecMultiSelec | AvecSuppression | AvecModification);
    FListe.SurSuppression = [this](QObject*) { ++FSuppressions; };
    FListe.SurModification = [this](QObject*) { ++FModifications; };
    FListe.SurSelection = [this](QObject*) { ++FSelections; };
    // Too low for all the rows, so that the End key has to scroll.
    FListe.resize(200, 200);
    // Qt holds back the resize event of a hidden widget until it is shown, so the list is shown
    // and the events handled before a test asks for a cell's place.
    FListe.show();
    QApplication::processEvents();
  }
  // The window system's pending events of the ghost and the list are handled while both still exist.
  ~GestesListe() override {
    // The ghost is a single instance shared by the whole program: one left over here would break
    // the next test's check that none exists yet.
    LibererFantome();
    FListe.hide();
    QApplication::processEvents();
  }

  // The centre of a cell, in the viewport.
  QPoint Centre(int32_t ACol, int32_t ARow) const {
    // The rectangle depends on the current scroll position, so the centre is computed at each call
    // and the cell has to be in view.
    const TListRect rect = FListe.CellRect(ACol, ARow);
    return QPoint((rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2);
  }
  void Cliquer(int32_t ARow, Qt::KeyboardModifiers AShift = {}) {
    QTest::mouseClick(FListe.viewport(), Qt::LeftButton, AShift, Centre(0, ARow));
  }
  // The selected rows in the order the model numbers them, which starts at 1 and not at 0. The
  // tests compare them with ascending lists, so the order counts as well as the content.
  std::vector<uint32_t> Selection() const {
    std::vector<uint32_t> lignes;
    for (int32_t i = 1; i <= FListe.Modele().NombreLignesSelectionnees(); ++i)
      lignes.push_back(FListe.Modele().GetLigneSelectionnee(static_cast<uint32_t>(i)));
    return lignes;
  }
  // Sends the event straight to the viewport and returns once it is handled. Unlike a real
  // pointer, APoint may lie outside the list. ABoutons is the state after the event: the left
  // button for a press or a move, none for a release.
  void Souris(QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons) {
    QMouseEvent evenement(AType, APoint, FListe.viewport()->mapToGlobal(APoint), Qt::LeftButton, ABoutons, {});
    QApplication::sendEvent(FListe.viewport(), &evenement);
  }
  void DoubleCliquer(int32_t ACol, int32_t ARow, Qt::KeyboardModifiers AShift = {}) {
    QTest::mouseDClick(FListe.viewport(), Qt::LeftButton, AShift, Centre(ACol, ARow));
  }

  TZyVStringList FListe;
  std::vector<std::string> FEditions;
  // The keys the fake editor answers with, taken from the front, one for each edition.
  std::vector<TTouche> FTouches;
  int FSuppressions = 0;
  int FModifications = 0;
  int FSelections = 0;
};

// A second Shift click adds to the block instead of shrinking it: after 3 to 6, Shift on 1 gives 1
// to 6. Ctrl toggles one row, taking 4 out and then adding 8, and a plain click on 2 replaces
// everything.
TEST_F(GestesListe, ClicShiftEtCtrl) {
  Cliquer(3);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{3}));
  Cliquer(6, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{3, 4, 5, 6}));
  Cliquer(1, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{1, 2, 3, 4, 5, 6}));
  Cliquer(4, Qt::ControlModifier);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{1, 2, 3, 5, 6}));
  Cliquer(8, Qt::ControlModifier);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{1, 2, 3, 5, 6, 8}));
  Cliquer(2);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{2}));
  // At least one notification for each of the six clicks; the exact number is left open.
  EXPECT_GE(FSelections, 6);
}

// The owner is asked about each row of the block, not only the clicked one. From 2 to 5 it refuses
// 3 and 5, and the refusal of 3 does not stop 4 from being selected.
TEST_F(GestesListe, SelectionRefuseeParLeProprietaire) {
  FListe.SurRequeteSelection = [](QObject*, TListCoord ACellule) { return ACellule.Y % 2 == 0; };
  Cliquer(2);
  Cliquer(5, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{2, 4}));
}

TEST_F(GestesListe, GlisserSuppressionDedansPuisDehors) {
  const QPoint depart = Centre(0, 2);
  Souris(QEvent::MouseButtonPress, depart, Qt::LeftButton);
  // The press only arms the drag: the mode is set and the timer runs, but no ghost exists yet.
  EXPECT_EQ(FListe.Gestes().ModeState(), AvecSuppression);
  EXPECT_TRUE(FListe.Gestes().MinuterieActive());
  EXPECT_EQ(Fantome(), nullptr);
  // Six pixels away: the ghost shows at once, well before 400 ms.
  Souris(QEvent::MouseMove, depart + QPoint(6, 0), Qt::LeftButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_TRUE(FListe.Gestes().Dragging());
  EXPECT_FALSE(FListe.Gestes().MinuterieActive());
  // Dropped inside the list, the drag is given up: nothing is deleted, the ghost is freed and the
  // mode returns to 0.
  Souris(QEvent::MouseButtonRelease, depart + QPoint(6, 0), Qt::NoButton);
  EXPECT_EQ(FSuppressions, 0);
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_EQ(FListe.Gestes().ModeState(), 0);

  Souris(QEvent::MouseButtonPress, depart, Qt::LeftButton);
  // Seven pixels down are enough too, so the distance counts on either axis.
  Souris(QEvent::MouseMove, depart + QPoint(0, 7), Qt::LeftButton);
  // Thirty pixels past the list's right edge at the same height, so only the horizontal position
  // puts the drop outside.
  const QPoint dehors(FListe.width() + 30, depart.y());
  Souris(QEvent::MouseMove, dehors, Qt::LeftButton);
  Souris(QEvent::MouseButtonRelease, dehors, Qt::NoButton);
  EXPECT_EQ(FSuppressions, 1);
}

TEST_F(GestesListe, PetitDeplacementNeMontrePasLeFantome) {
  const QPoint depart = Centre(0, 2);
  Souris(QEvent::MouseButtonPress, depart, Qt::LeftButton);
  // Each axis is compared by itself: (5, 5) is about 7 pixels away in a straight line and still
  // shows nothing, while (6, 0) in the test above does.
  Souris(QEvent::MouseMove, depart + QPoint(5, 5), Qt::LeftButton);
  EXPECT_EQ(Fantome(), nullptr);
  // The widget's drag timer runs for 400 ms, then shows it.
  const QTimer* minuterie = FListe.findChild<QTimer*>();
  ASSERT_NE(minuterie, nullptr);
  EXPECT_TRUE(minuterie->isActive());
  EXPECT_EQ(minuterie->interval(), 400);
  // Called directly in place of the timer, so that the test does not wait 400 ms.
  FListe.Gestes().AfficherFantome();
  EXPECT_NE(Fantome(), nullptr);
  Souris(QEvent::MouseButtonRelease, depart, Qt::NoButton);
  EXPECT_EQ(FSuppressions, 0);
}

TEST_F(GestesListe, SuppressionRefuseeSansFantome) {
  FListe.SurRequeteSuppression = [](QObject*, TListCoord) { return false; };
  const QPoint depart = Centre(0, 2);
  Souris(QEvent::MouseButtonPress, depart, Qt::LeftButton);
  // Forty pixels are well past the distance that shows a ghost, so its absence comes from the
  // owner's refusal. The release outside then deletes nothing either.
  Souris(QEvent::MouseMove, depart + QPoint(0, 40), Qt::LeftButton);
  EXPECT_EQ(Fantome(), nullptr);
  Souris(QEvent::MouseButtonRelease, QPoint(-50, -50), Qt::NoButton);
  EXPECT_EQ(FSuppressions, 0);
}

TEST_F(GestesListe, ToucheSupprDemandeLaSuppression) {
  // Nothing is selected yet, so the key deletes nothing.
  QTest::keyClick(&FListe, Qt::Key_Delete);
  EXPECT_EQ(FSuppressions, 0);
  Cliquer(4);
  bool pendant = false;
  FListe.SurRequeteSuppression = [&](QObject*, TListCoord ACellule) {
    // SuppressionClavier is true only while the key is being handled, so it is read inside the
    // owner's callback, and checked again as false once the key is done.
    pendant = FListe.Gestes().SuppressionClavier();
    EXPECT_EQ(ACellule.Y, 4);
    return true;
  };
  QTest::keyClick(&FListe, Qt::Key_Delete);
  EXPECT_EQ(FSuppressions, 1);
  EXPECT_TRUE(pendant);
  EXPECT_FALSE(FListe.Gestes().SuppressionClavier());
}

TEST_F(GestesListe, BasSansSelectionSelectionneSansBouger) {
  // Makes row 3 current without selecting it. The first Down then selects row 3 where it stands,
  // and only the second one moves to 4.
  FListe.Modele().DeplacerCourante(0, 3, true);
  QTest::keyClick(&FListe, Qt::Key_Down);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{3}));
  QTest::keyClick(&FListe, Qt::Key_Down);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{4}));
  EXPECT_EQ(FListe.Modele().Row(), 4);
  QTest::keyClick(&FListe, Qt::Key_Up);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{3}));
  QTest::keyClick(&FListe, Qt::Key_End);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{10}));
  EXPECT_GT(FListe.Modele().TopRow(), 1);
  QTest::keyClick(&FListe, Qt::Key_Home);
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{1}));
  EXPECT_EQ(FListe.Modele().TopRow(), 1);
}

TEST_F(GestesListe, RechercheRecommenceApresUneSeconde) {
  int64_t maintenant = 10000;
  // A fake clock in milliseconds lets the test cross the one-second pause without sleeping.
  FListe.Gestes().Horloge = [&maintenant] { return maintenant; };
  std::vector<std::string> chaines;
  FListe.SurParseur = [&chaines](QObject*, const std::string& AChaine) {
    chaines.push_back(AChaine);
    return AChaine == "c" ? 7 : -1;
  };
  QTest::keyClicks(&FListe, "ab");
  // From 10000 to 11001, just over a second after the last key: the search restarts, and the
  // parser gets "c" and not "abc".
  maintenant += 1001;
  QTest::keyClicks(&FListe, "c");
  EXPECT_EQ(chaines, (std::vector<std::string>{"a", "ab", "c"}));
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{7}));
  // Only half a second later, so the search is still the same one: Backspace takes the "c" off and
  // the parser is asked again with an empty string.
  maintenant += 500;
  QTest::keyClick(&FListe, Qt::Key_Backspace);
  EXPECT_EQ(chaines.back(), "");
}

TEST_F(GestesListe, RechercheAmeneLaLigneEnHautCommeLeClavier) {
  FListe.Modele().SetRowCount(31);
  int32_t cherchee = 15;
  // The parser ignores what was typed and names the row, so the test controls which row is
  // reached.
  FListe.SurParseur = [&cherchee](QObject*, const std::string&) { return cherchee; };
  QTest::keyClicks(&FListe, "a");
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{15}));
  // The row left the page: it is the top row now, not the last one shown.
  EXPECT_EQ(FListe.Modele().TopRow(), 15);
  EXPECT_EQ(FListe.Modele().Row(), 15);
  cherchee = 29;
  QTest::keyClicks(&FListe, "b");
  // Near the end the top row stops where the last row is still shown whole.
  EXPECT_EQ(FListe.DrawInfo().LastFullVisibleRow, 30);
  EXPECT_LE(FListe.Modele().TopRow(), 29);
}

TEST_F(GestesListe, CreationAmeneLaCelluleEnVuePuisRevient) {
  // Narrower than the three columns of 60, so C starts out of view.
  FListe.resize(100, 200);
  FListe.Modele().SetZyVOptions(AvecMultiSelec | AvecCreation);
  FListe.Modele().SetRowCount(12);
  // Row 0 keeps the titles and row 1, also fixed, is the one where a new line is entered; the ten
  // data rows now start at 2.
  FListe.Modele().SetFixedRows(2);
  // Columns are numbered from 1 here: column 3 is C, index 2 in the model, and its rank 1 makes it
  // the first edited.
  FListe.DefinirOrdreCreation(3, 1);
  std::vector<int32_t> gauches;
  // Keeps the left column at each scroll: the first must bring C into view, the second return to
  // column 0 when the creation ends.
  FListe.OnTopLeftChanged = [this, &gauches](QObject*) { gauches.push_back(FListe.Modele().LeftCol()); };
  // C is edited first, out of view to the right; its editor ends the creation.
  QTest::mouseClick(FListe.viewport(), Qt::LeftButton, {}, Centre(0, 1));
  EXPECT_EQ(FEditions, (std::vector<std::string>{"C2:1"}));
  ASSERT_EQ(gauches.size(), 2u);
  EXPECT_GT(gauches[0], 0);
  EXPECT_EQ(gauches[1], 0);
}

TEST_F(GestesListe, DoubleClicAvecShiftNEditePas) {
  // With Shift held, neither the owner's SurModification nor an editor is called.
  DoubleCliquer(0, 2, Qt::ShiftModifier);
  EXPECT_EQ(FModifications, 0);
  EXPECT_TRUE(FEditions.empty());
}

TEST_F(GestesListe, ColonneNonEditableSeulementSurModification) {
  // The owner is still told of the modification although B has no editor, and the mode returns to
  // 0 without an edition.
  DoubleCliquer(1, 2);
  EXPECT_EQ(FModifications, 1);
  EXPECT_TRUE(FEditions.empty());
  EXPECT_EQ(FListe.Gestes().ModeState(), 0);
}

TEST_F(GestesListe, ModificationSuitLesTouches) {
  // A: Tab skips B (no editor) to C; C: Enter goes one row down in C; there the editor stops.
  FTouches = {TTouche::tvTabulationAvant, TTouche::tvRetour};
  // Raised once for the whole chain, not once for each of its three editors.
  int terminees = 0;
  FListe.SurTerminerEdition = [&terminees](TZyVStringList*) { ++terminees; };
  DoubleCliquer(0, 2);
  EXPECT_EQ(FModifications, 1);
  EXPECT_EQ(FEditions, (std::vector<std::string>{"A0:2", "C2:2", "C2:3"}));
  EXPECT_EQ(Selection(), (std::vector<uint32_t>{3}));
  EXPECT_EQ(terminees, 1);
  EXPECT_FALSE(FListe.Gestes().EnEdition());
}

TEST_F(GestesListe, ModificationRefuseeParLeProprietaire) {
  FListe.SurRequeteModification = [](QObject*, TListCoord) { return false; };
  // When the owner refuses the modification, the double click goes to the ordinary OnDblClick
  // handler instead.
  int doubles = 0;
  FListe.OnDblClick = [&doubles](QObject*) { ++doubles; };
  DoubleCliquer(0, 2);
  EXPECT_EQ(FModifications, 0);
  EXPECT_TRUE(FEditions.empty());
  EXPECT_EQ(doubles, 1);
}

TEST_F(GestesListe, CreationDansLOrdreDeCreation) {
  FListe.Modele().SetZyVOptions(AvecMultiSelec | AvecCreation);
  FListe.Modele().SetRowCount(12);
  FListe.Modele().SetFixedRows(2);
  FListe.DefinirOrdreCreation(3, 1);
  FListe.DefinirOrdreCreation(1, 2);
  FListe.DefinirOrdreCreation(2, 3);
  // C, then A, then B is skipped; a second row starts with C, whose editor ends the creation.
  FTouches = {TTouche::tvRetour, TTouche::tvRetour};
  // Counts finished rows only: the first row counts once B is skipped, the second, stopped in C,
  // does not. Both are edited in row 1.
  int creations = 0;
  FListe.SurTerminerCreation = [&creations](TZyVStringList*) {
    ++creations;
    return true;
  };
  QTest::mouseClick(FListe.viewport(), Qt::LeftButton, {}, Centre(0, 1));
  EXPECT_EQ(FEditions, (std::vector<std::string>{"C2:1", "A0:1", "C2:1"}));
  EXPECT_EQ(creations, 1);
  EXPECT_EQ(FListe.Gestes().ModeState(), 0);
  // Editing is switched on in the model's options only for the creation and must be off again
  // after it.
  EXPECT_FALSE(FListe.Modele().Options() & goEditing);
}

TEST_F(GestesListe, MenuContextuelSeulementSurUneLigneSelectionnee) {
  QMenu menu;
  menu.addAction("Action");
  FListe.PopupMenu = &menu;
  const auto demander = [this](QContextMenuEvent::Reason ARaison, QPoint APoint) {
    QContextMenuEvent evenement(ARaison, APoint, FListe.viewport()->mapToGlobal(APoint));
    QApplication::sendEvent(FListe.viewport(), &evenement);
  };
  Cliquer(3);
  // The refused cases come first, as a menu once open would stay visible and hide their result: an
  // unselected row, the title row, then the keyboard, refused even over the selected row.
  demander(QContextMenuEvent::Mouse, Centre(0, 5));
  EXPECT_FALSE(menu.isVisible());
  demander(QContextMenuEvent::Mouse, Centre(0, 0));
  EXPECT_FALSE(menu.isVisible());
  demander(QContextMenuEvent::Keyboard, Centre(0, 3));
  EXPECT_FALSE(menu.isVisible());
  demander(QContextMenuEvent::Mouse, Centre(0, 3));
  EXPECT_TRUE(menu.isVisible());
  menu.hide();
}

TEST_F(GestesListe, BulleDeTitreSuitLePointeur) {
  FListe.ShowZyVHint = true;
  // Columns are numbered from 1, so the hints go to A and C, and B has none.
  FListe.DefinirHintColonne(1, "Indice A");
  FListe.DefinirHintColonne(3, "Indice C");
  // The fixture's own helper sends the left button; the title's bubble follows the right one.
  const auto souris = [this](QEvent::Type AType, QPoint APoint) {
    QMouseEvent evenement(AType, APoint, FListe.viewport()->mapToGlobal(APoint), Qt::RightButton,
                          AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::RightButton, {});
    QApplication::sendEvent(FListe.viewport(), &evenement);
  };
  souris(QEvent::MouseButtonPress, Centre(0, 0));
  ASSERT_TRUE(FListe.Gestes().DraggingPourZyVHint());
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), "Indice A");
  // Kept as a reference: the test compares distances between two bubbles, so the list's place on
  // the screen does not matter.
  const int32_t gauche = Fantome()->x();
  // Over C's title the bubble takes C's hint, placed for C, and the hint cursor shows.
  souris(QEvent::MouseMove, Centre(2, 0));
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), "Indice C");
  // At the top-left corner of the cell below the title.
  EXPECT_EQ(Fantome()->x() - gauche, FListe.CellRect(2, 1).Left - FListe.CellRect(0, 1).Left);
  EXPECT_TRUE(Fantome()->isVisible());
  EXPECT_TRUE(FListe.Gestes().CurseurHint());
  EXPECT_EQ(FListe.viewport()->cursor().shape(), FListe.HintCursor().shape());
  // Over B's title, without a hint, it hides; over a data cell too; it comes back over A.
  souris(QEvent::MouseMove, Centre(1, 0));
  ASSERT_NE(Fantome(), nullptr);
  // Hidden but not freed: the instance stays and the hint drag goes on, so that the bubble can
  // return over A.
  EXPECT_FALSE(Fantome()->isVisible());
  EXPECT_EQ(Fantome()->Caption(), "");
  EXPECT_FALSE(FListe.Gestes().CurseurHint());
  EXPECT_TRUE(FListe.Gestes().DraggingPourZyVHint());
  souris(QEvent::MouseMove, Centre(0, 0));
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), "Indice A");
  EXPECT_EQ(Fantome()->x(), gauche);
  // Out of the list it goes for good.
  souris(QEvent::MouseMove, QPoint(-40, -40));
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(FListe.Gestes().DraggingPourZyVHint());
}

TEST_F(GestesListe, CouleursDuFantomeParDefaut) {
  // Start values that differ from the expected colours, so a call that sets nothing fails.
  TColor fond = 0, forme = 0;
  const QPoint depart = Centre(0, 2);
  Souris(QEvent::MouseButtonPress, depart, Qt::LeftButton);
  // The default colours depend on where the pointer is: one background while it is over the list,
  // another once it has left.
  Souris(QEvent::MouseMove, depart + QPoint(10, 0), Qt::LeftButton);
  FListe.Gestes().AccederCouleursFantomeParDefaut(fond, forme);
  EXPECT_EQ(forme, 0x00FFFFFFu);
  EXPECT_EQ(fond, 0x00800000u);
  Souris(QEvent::MouseMove, QPoint(-40, -40), Qt::LeftButton);
  FListe.Gestes().AccederCouleursFantomeParDefaut(fond, forme);
  EXPECT_EQ(fond, 0x000000FFu);
  Souris(QEvent::MouseButtonRelease, depart, Qt::NoButton);
}

}  // namespace NV_FICHIER
