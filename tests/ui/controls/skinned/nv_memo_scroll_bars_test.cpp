// Tests of the memo with skinned scroll bars: the bars' state and the layout as plain functions, the
// limit rules as a table, then under QTest keys and pastes: the line limit's message and caret, the
// eleventh character, Delete joining two lines, a paste refused or inserted by the room left, the
// forbidden paste, a change past a limit undone whole, the bars kept visible, the wheel, the edit
// menu's state and the memo's events raised by the panel.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "app/application_norvane.h"
#include "ui/controls/skinned/limites_memo.h"
#include "ui/controls/skinned/menu_edition.h"
#include "ui/controls/skinned/nv_memo_scroll_bars.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;
using T = TToucheLimite;

namespace NV_FICHIER {

// An application that keeps the simple messages it is asked to show.
class TApplicationMessagesEssai : public TApplicationNorvane {
  NV_CLASSE(TApplicationMessagesEssai, TApplicationNorvane)
 public:
  using TApplicationNorvane::TApplicationNorvane;
  // Recording in place of showing keeps a key press from waiting on a dialog. Title and text are
  // joined by "|", so a message with an empty title reads "|3 lignes maximum.".
  void AfficherMessageSimple(const std::string& ATitre, const std::string& AMessage) override {
    Messages.push_back(ATitre + "|" + AMessage);
  }
  std::vector<std::string> Messages;
};

TEST(MemoScrollBars, BarreVerticaleEtDisposition) {
  // 82 / 16 gives 5 whole lines. A line height of 0 is not divided by, and a height below one line
  // still counts as 1, so the result is never 0 in these cases.
  EXPECT_EQ(LignesVisiblesMemo(82, 16), 5);
  EXPECT_EQ(LignesVisiblesMemo(82, 0), 1);
  EXPECT_EQ(LignesVisiblesMemo(3, 16), 1);
  // The maximum is the number of lines, 9, the position stays 2 and the page is 5 + 1 = 6. With 5
  // lines for 5 visible, the state is the default one, which is hidden.
  EXPECT_EQ(EtatBarreVerticale(5, 9, 2), (TEtatBarre{0, 9, 2, 6, true})) << "page = visible lines + 1";
  EXPECT_EQ(EtatBarreVerticale(5, 5, 0), TEtatBarre{}) << "all fits: hidden";
  // A border of 1 pixel surrounds everything: the memo is 200 - 2 - 16 = 182 wide and 100 - 2 - 16
  // = 82 high. The bars start where it ends, at 1 + 182 = 183 and 1 + 82 = 83, and the 16 × 16
  // corner between them belongs to neither.
  const TDispositionMemo d = DisposerMemo(200, 100, 16, 16, true, true);
  EXPECT_EQ(d.Memo, QRect(1, 1, 182, 82));
  EXPECT_EQ(d.BarreVerticale, QRect(183, 1, 16, 82));
  EXPECT_EQ(d.BarreHorizontale, QRect(1, 83, 182, 16));
  EXPECT_EQ(DisposerMemo(200, 100, 16, 16, false, false).Memo, QRect(1, 1, 198, 98));
}

TEST(MemoScrollBars, ReglesDesLimites) {
  const QStringList trois{"un", "deux", "trois"};
  // A caret of -1, -1 means the decision leaves the caret alone, and an empty message means a
  // silent refusal or none. A limit of 0 means no limit.
  struct TCas {
    QStringList Lignes;
    int32_t Ligne, Colonne;
    T Touche;
    int32_t MaxLignes, MaxCar;
    bool Refusee;
    int32_t LigneCurseur, ColonneCurseur;
    const char* Message;
  };
  // Enter on the last of three lines is refused with a message and the caret goes to the line's
  // end, column 5 of "trois"; on an earlier line it goes silently to the start of the next. Delete
  // joins lines only at a line's end: 6 + 5 = 11 passes 10 and is refused, 6 + 4 = 10 is allowed,
  // and at column 3 nothing is joined. With a line limit of 1, the same join of 11 is let through.
  // Backspace at column 0 follows the same sum but gives no message.
  const TCas cas[] = {
      {trois, 2, 1, T::tlEntree, 3, 0, true, 2, 5, "3 lignes maximum."},
      {trois, 0, 1, T::tlEntree, 3, 0, true, 1, 0, ""},
      {{"un", "deux"}, 1, 0, T::tlEntree, 3, 0, false, -1, -1, ""},
      {trois, 2, 1, T::tlEntree, 0, 0, false, -1, -1, ""},
      {{"0123456789"}, 0, 10, T::tlCaractere, 0, 10, true, -1, -1, ""},
      {{"012345678"}, 0, 9, T::tlCaractere, 0, 10, false, -1, -1, ""},
      {{"abcdef", "ghijk"}, 0, 6, T::tlSuppr, 0, 10, true, -1, -1, "10 caractères maximum par ligne."},
      {{"abcdef", "ghij"}, 0, 6, T::tlSuppr, 0, 10, false, -1, -1, ""},
      {{"abcdef", "ghijk"}, 0, 3, T::tlSuppr, 0, 10, false, -1, -1, ""},
      {{"abcdef", "ghijk"}, 0, 6, T::tlSuppr, 1, 10, false, -1, -1, ""},
      {{"abcdef", "ghijk"}, 1, 0, T::tlRetourArriere, 0, 10, true, -1, -1, ""},
      {{"abcdef", "ghij"}, 1, 0, T::tlRetourArriere, 0, 10, false, -1, -1, ""},
  };
  for (const TCas& c : cas) {
    const TDecisionLimite d = DecisionToucheMemo(c.Lignes, c.Ligne, c.Colonne, c.Touche, c.MaxLignes, c.MaxCar);
    const std::string nom = c.Lignes.join('/').toStdString() + " " + std::to_string(static_cast<int>(c.Touche));
    EXPECT_EQ(d.Refusee, c.Refusee) << nom;
    EXPECT_EQ(d.LigneCurseur, c.LigneCurseur) << nom;
    EXPECT_EQ(d.ColonneCurseur, c.ColonneCurseur) << nom;
    EXPECT_EQ(d.Message.toStdString(), c.Message) << nom;
  }
  // The line and the clipboard add up to 7 + 5 = 12: over 10, exactly at 12, and unlimited with 0.
  EXPECT_TRUE(DecisionCollage("abcdefg", "12345", 10).Refusee);
  EXPECT_FALSE(DecisionCollage("abcdefg", "12345", 12).Refusee);
  EXPECT_FALSE(DecisionCollage("abcdefg", "12345", 0).Refusee);
  EXPECT_TRUE(DepasseLimites({"a", "b", "c", "d"}, 3, 0));
  EXPECT_FALSE(DepasseLimites({"a", "b", "c"}, 3, 0));
  EXPECT_TRUE(DepasseLimites({"0123456789x"}, 0, 10));
}

class MemoSousQTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    // The application is registered before the memo is built, so that the messages of the limits
    // reach the recording object.
    FApplication.reset(Creer<TApplicationMessagesEssai>(std::vector<std::string>{"/chemin/essai"}));
    TInstanceApplicationNorvane::Enregistrer(FApplication.get());
    FFenetre = std::make_unique<QWidget>();
    FFenetre->resize(300, 200);
    // The window owns the panel through Qt's parenting; FMemo is a plain pointer that must not be
    // used once the window is gone.
    FMemo = new TNvSkinMemoScrollBars(FFenetre.get());
    FMemo->setGeometry(10, 10, 200, 100);
    FFenetre->show();
    FFenetre->activateWindow();
    QApplication::setActiveWindow(FFenetre.get());
    // Qt gives keyboard focus only within the active window, so the test waits for it before
    // focusing the inner memo, the widget that receives the keys.
    ASSERT_TRUE(QTest::qWaitForWindowActive(FFenetre.get()));
    FMemo->Memo()->setFocus();
  }
  // The window goes first, so the memo is destroyed while the application is still registered.
  void TearDown() override {
    FFenetre.reset();
    TInstanceApplicationNorvane::Oublier();
  }
  TMemoArrondi* Memo() { return FMemo->Memo(); }
  // Turns a line and column into a document position: the start of the block plus the column. The
  // line must exist and the column lie within it. Moving without KeepAnchor also drops the
  // selection.
  void Curseur(int ALigne, int AColonne) {
    QTextCursor c = Memo()->textCursor();
    c.setPosition(Memo()->document()->findBlockByNumber(ALigne).position() + AColonne);
    Memo()->setTextCursor(c);
  }
  std::pair<int, int> Position() {
    return {Memo()->textCursor().blockNumber(), Memo()->textCursor().positionInBlock()};
  }
  UniqueObjet<TApplicationMessagesEssai> FApplication;
  std::unique_ptr<QWidget> FFenetre;
  TNvSkinMemoScrollBars* FMemo = nullptr;
};

TEST_F(MemoSousQTest, TroisLignesAuPlus) {
  FMemo->SetNombreMaxLignes(3);
  FMemo->SetText("un\ndeux\ntrois");
  // In the middle of "trois", so that the refused Enter has to move the caret from column 2 to 5.
  Curseur(2, 2);
  QTest::keyClick(Memo(), Qt::Key_Return);
  EXPECT_EQ(FMemo->Text(), "un\ndeux\ntrois");
  EXPECT_EQ(FApplication->Messages, (std::vector<std::string>{"|3 lignes maximum."}));
  EXPECT_EQ(Position(), std::make_pair(2, 5)) << "the caret at the line's end";
  Curseur(0, 1);
  QTest::keyClick(Memo(), Qt::Key_Return);
  EXPECT_EQ(FMemo->Text(), "un\ndeux\ntrois") << "no line added";
  EXPECT_EQ(Position(), std::make_pair(1, 0));
  // Still the one message from before: an Enter above the last line only moves the caret.
  EXPECT_EQ(FApplication->Messages.size(), 1u);
}

TEST_F(MemoSousQTest, DixCaracteresParLigne) {
  FMemo->SetNombreMaxCaracteresParLigne(10);
  FMemo->SetText("0123456789");
  Curseur(0, 10);
  QTest::keyClick(Memo(), Qt::Key_X);
  EXPECT_EQ(FMemo->Text(), "0123456789") << "the eleventh is ignored";
  FMemo->SetText("abcdef\nghijk");
  Curseur(0, 6);
  QTest::keyClick(Memo(), Qt::Key_Delete);
  EXPECT_EQ(FMemo->Text(), "abcdef\nghijk");
  EXPECT_EQ(FApplication->Messages, (std::vector<std::string>{"|10 caractères maximum par ligne."}));
  // The caret is still at the end of "abcdef" after the refused Delete. The limit counts each line
  // alone, so a seventh character fits although the text holds eleven.
  QTest::keyClick(Memo(), Qt::Key_Y);
  EXPECT_EQ(FMemo->Text(), "abcdefy\nghijk") << "room left: typed";
}

TEST_F(MemoSousQTest, CollageSelonLaPlaceRestante) {
  QGuiApplication::clipboard()->setText("12345");
  FMemo->SetNombreMaxCaracteresParLigne(10);
  FMemo->SetText("abcdefg");
  QTextCursor c = Memo()->textCursor();
  c.setPosition(2);
  c.setPosition(4, QTextCursor::KeepAnchor);
  // "cd" is selected, yet its length is not taken off: replacing it would leave 7 - 2 + 5 = 10
  // characters, but the rule counts 7 + 5 = 12 and refuses.
  Memo()->setTextCursor(c);
  QTest::keyClick(Memo(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(FMemo->Text(), "abcdefg") << "refused: text and selection as they were";
  EXPECT_EQ(Memo()->textCursor().selectedText(), "cd");
  ASSERT_EQ(FApplication->Messages.size(), 1u);
  EXPECT_EQ(FApplication->Messages[0],
            "|Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");
  // 7 + 5 = 12 now just fits. The caret stands before "g", so the paste goes in at 6 and leaves
  // the caret at 6 + 5 = 11.
  FMemo->SetNombreMaxCaracteresParLigne(12);
  Curseur(0, 6);
  QTest::keyClick(Memo(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(FMemo->Text(), "abcdef12345g") << "the last character kept after the paste";
  EXPECT_EQ(Memo()->textCursor().position(), 11);
}

TEST_F(MemoSousQTest, CollageInterdit) {
  QGuiApplication::clipboard()->setText("xyz");
  FMemo->SetInterdireEvenementColler(true);
  FMemo->SetText("abc");
  // The ban has to hold on both ways in, the shortcut and the paste operation called directly.
  QTest::keyClick(Memo(), Qt::Key_V, Qt::ControlModifier);
  OperationsEdition(*Memo()).Coller();
  EXPECT_EQ(FMemo->Text(), "abc");
}

TEST_F(MemoSousQTest, UnChangementQuiDepasseEstDefaitEntier) {
  FMemo->SetNombreMaxLignes(3);
  FMemo->SetText("un\ndeux");
  Curseur(1, 4);
  // Inserting by code skips the key rules, so the check made after the change must catch it. Four
  // lines pass the limit of 3, and the whole insertion is undone, "trois" included although it
  // alone would fit, as the next insertion shows.
  Memo()->insertPlainText("\ntrois\nquatre");
  EXPECT_EQ(FMemo->Text(), "un\ndeux") << "nothing typed before is deleted";
  Memo()->insertPlainText("\ntrois");
  EXPECT_EQ(FMemo->Text(), "un\ndeux\ntrois");
}

TEST_F(MemoSousQTest, BarresEtMolette) {
  FMemo->SetScrollBars(TScrollStyle::ssVertical);
  TNvbsSkinScrollBar* barre = FMemo->VScrollBar();
  EXPECT_TRUE(barre->isHidden()) << "all fits";
  EXPECT_EQ(Memo()->geometry(), QRect(1, 1, 198, 98));
  QString texte;
  // Each of the 40 lines ends with a newline, which leaves an empty last line: 41 lines in all,
  // hence the maximum of 41 below.
  for (int i = 0; i < 40; ++i) texte += QStringLiteral("ligne %1\n").arg(i);
  FMemo->SetText(texte.toStdString());
  EXPECT_FALSE(barre->isHidden());
  EXPECT_EQ(barre->pageStep(), Memo()->LignesVisibles() + 1);
  EXPECT_EQ(barre->maximum(), 41);
  EXPECT_EQ(Memo()->geometry(), QRect(1, 1, 182, 98));
  const int avant = Memo()->verticalScrollBar()->value();
  // Qt counts 120 for one wheel notch, so -360 is three notches downwards.
  QWheelEvent molette(QPointF(5, 5), Memo()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, -360), Qt::NoButton, {},
                      Qt::NoScrollPhase, false);
  QApplication::sendEvent(Memo()->viewport(), &molette);
  EXPECT_EQ(Memo()->verticalScrollBar()->value(), avant + 1) << "three notches: one line";
  FMemo->SetText("court");
  EXPECT_TRUE(barre->isHidden());
  FMemo->SetScrollBarsTjsVisible(true);
  EXPECT_FALSE(barre->isHidden());
  EXPECT_FALSE(barre->isEnabled()) << "kept visible, disabled while all fits";
  FMemo->SetText(texte.toStdString());
  EXPECT_TRUE(barre->isEnabled());
  FMemo->SetScrollBars(TScrollStyle::ssBoth);
  EXPECT_FALSE(FMemo->HScrollBar()->isHidden());
  // The horizontal bar takes 16 from the height, 98 - 16 = 82, as in the plain layout test.
  EXPECT_EQ(Memo()->geometry(), QRect(1, 1, 182, 82)) << "both bars: 182 × 82";
}

TEST_F(MemoSousQTest, EtatDuMenuEdition) {
  FMemo->SetText("abc");
  FMemo->SelectAll();
  EXPECT_FALSE(ActivationMenuEdition(EtatEdition(*Memo())).ToutSelectionner) << "the whole text selected";
  // With one letter of three selected in a read-only memo, copying and selecting all stay
  // possible, while the three operations that change the text are off.
  FMemo->SetReadOnly(true);
  QTextCursor c = Memo()->textCursor();
  c.setPosition(0);
  c.setPosition(1, QTextCursor::KeepAnchor);
  Memo()->setTextCursor(c);
  const TActivationMenuEdition a = ActivationMenuEdition(EtatEdition(*Memo()));
  EXPECT_TRUE(a.Copier);
  EXPECT_TRUE(a.ToutSelectionner);
  EXPECT_FALSE(a.Couper);
  EXPECT_FALSE(a.Coller);
  EXPECT_FALSE(a.Supprimer);
}

TEST_F(MemoSousQTest, EvenementsDuMemoLevesParLePanneau) {
  std::vector<std::string> recus;
  QObject* const panneau = FMemo;
  // Builds a handler that notes its name and adds "?" when the sender is not the panel, which the
  // search further down relies on. The name is captured by value because the handler outlives this
  // call; the list is captured by reference.
  const auto noter = [&](const char* ANom) {
    return [&recus, panneau, ANom](QObject* ASender) {
      recus.push_back(std::string(ANom) + (ASender == panneau ? "" : "?"));
    };
  };
  FMemo->OnChange = noter("Change");
  FMemo->OnClick = noter("Click");
  FMemo->OnDblClick = noter("DblClick");
  FMemo->OnEnter = noter("Enter");
  FMemo->OnExit = noter("Exit");
  FMemo->OnMouseEnter = noter("MouseEnter");
  FMemo->OnMouseLeave = noter("MouseLeave");
  // The key arrives by reference, so the handler can change it: setting 0 keeps the letter out,
  // and "b" raises no Change. Its release is still reported.
  FMemo->OnKeyDown = [&](QObject* ASender, int32_t& AKey, Qt::KeyboardModifiers) {
    recus.push_back("KeyDown " + std::to_string(AKey) + (ASender == FMemo ? "" : "?"));
    if (AKey == Qt::Key_B) AKey = 0;  // swallowed
  };
  FMemo->OnKeyUp = [&](QObject* ASender, int32_t& AKey, Qt::KeyboardModifiers) {
    recus.push_back("KeyUp " + std::to_string(AKey) + (ASender == FMemo ? "" : "?"));
  };
  FMemo->OnMouseDown = [&](QObject* ASender, Qt::MouseButton AButton, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
    recus.push_back("MouseDown " + std::to_string(AButton) + " " + std::to_string(X) + "," + std::to_string(Y) +
                    (ASender == FMemo ? "" : "?"));
  };
  FMemo->OnMouseUp = [&](QObject* ASender, Qt::MouseButton AButton, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
    recus.push_back("MouseUp " + std::to_string(AButton) + " " + std::to_string(X) + "," + std::to_string(Y) +
                    (ASender == FMemo ? "" : "?"));
  };
  FMemo->OnMouseMove = [&](QObject* ASender, Qt::KeyboardModifiers, int32_t X, int32_t Y) {
    recus.push_back("MouseMove " + std::to_string(X) + "," + std::to_string(Y) + (ASender == FMemo ? "" : "?"));
  };
  QTest::keyClick(Memo(), Qt::Key_A);
  QTest::keyClick(Memo(), Qt::Key_B);
  EXPECT_EQ(FMemo->Text(), "a") << "a key set to 0 stays out of the memo";
  // The order matters: Change comes between the press and the release of the same key.
  EXPECT_EQ(recus, (std::vector<std::string>{"KeyDown 65", "Change", "KeyUp 65", "KeyDown 66", "KeyUp 66"}));
  recus.clear();
  QWidget* zone = Memo()->viewport();
  QTest::mouseMove(zone, QPoint(20, 10));
  QTest::mouseClick(zone, Qt::LeftButton, {}, QPoint(20, 10));
  QTest::mouseDClick(zone, Qt::LeftButton, {}, QPoint(20, 10));
  const auto compter = [&](const std::string& ANom) { return std::count(recus.begin(), recus.end(), ANom); };
  // The double click sends presses and releases of its own, so these counts are minimums; DblClick
  // itself must come exactly once.
  EXPECT_GE(compter("MouseMove 20,10"), 1);
  EXPECT_GE(compter("MouseDown 1 20,10"), 1);
  EXPECT_GE(compter("MouseUp 1 20,10"), 1);
  EXPECT_GE(compter("Click"), 1);
  EXPECT_EQ(compter("DblClick"), 1);
  for (const std::string& recu : recus) EXPECT_EQ(recu.find('?'), std::string::npos) << recu << ": the panel sends";
  recus.clear();
  // Sent by hand, so the result does not depend on where the real pointer is.
  QEvent entree(QEvent::Enter), sortie(QEvent::Leave);
  QApplication::sendEvent(Memo(), &entree);
  QApplication::sendEvent(Memo(), &sortie);
  // A second field that can take the focus: giving it away raises Exit, and taking it back raises
  // Enter.
  auto* autre = new QLineEdit(FFenetre.get());
  autre->setGeometry(220, 150, 60, 20);  // away from the mouse
  autre->show();
  autre->setFocus();
  QApplication::processEvents();
  Memo()->setFocus();
  QApplication::processEvents();
  EXPECT_EQ(recus, (std::vector<std::string>{"MouseEnter", "MouseLeave", "Exit", "Enter"}));
  // TearDown runs after the local list is gone, too late for an Exit that still writes to it. Its
  // own reset then finds the window already empty.
  FFenetre.reset();  // while the handlers' list lives: the memo loses its focus as it goes
}

}  // namespace NV_FICHIER
