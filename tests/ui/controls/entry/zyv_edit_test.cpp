// Tests of the numeric edit: its key filter as a table of (text, caret, selection, key) cases, then the
// same paths through simulated keys read back from the widget, the clipboard's paste, the decimals'
// clamp and format, and the range check on leaving.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "core/date_heure.h"
#include "ui/controls/entry/zyv_edit.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// One key applied to one state. Positions count characters from 0, the comma included: in "56,00"
// caret 2 is just before the separator and 3 just after it.
struct TCasFiltre {
  const char* Nom;
  std::string Texte;
  int32_t Caret;
  // DebutSelection is read only when LongueurSelection is not zero; otherwise the test puts the
  // start at the caret.
  int32_t DebutSelection, LongueurSelection;
  char Key;
  int32_t Decimals;
  std::string TexteAttendu;
  int32_t CaretAttendu;
};

// An alias of the edit's own constant, so the table follows it if its value changes.
constexpr char BS = CarRetourArriereZyVEdit;
// The Delete key in the table (its own code is the full stop's).
constexpr char SUPPR = 0x7F;

// Needs no application: the filter works on a plain state structure, without a widget.
class FiltreZyVEdit : public ::testing::TestWithParam<TCasFiltre> {};

TEST_P(FiltreZyVEdit, Touche) {
  const TCasFiltre& cas = GetParam();
  // A state without selection starts it at the caret: caret 2 and length 0 give start 2, whatever
  // the row holds.
  TEtatZyVEdit etat{cas.Texte, cas.Caret, cas.LongueurSelection ? cas.DebutSelection : cas.Caret,
                    cas.LongueurSelection};
  // Delete has its own function, while typed characters and Backspace share the filter. SUPPR only
  // chooses the path and is never passed on.
  if (cas.Key == SUPPR)
    DeleteCharZyVEdit(etat, ToucheSupprZyVEdit, cas.Decimals);
  else
    FiltrerCaractereZyVEdit(etat, cas.Key, cas.Decimals);
  EXPECT_EQ(etat.Texte, cas.TexteAttendu);
  EXPECT_EQ(etat.Caret, cas.CaretAttendu);
  // Holds for every row, even when the key is refused: the letter typed over a selection is
  // dropped, but the selection is still deleted.
  EXPECT_EQ(etat.LongueurSelection, 0);
}

// In the integer part a digit overwrites the one under the caret, except just before the
// separator, where it is inserted: '9' at 2 in "123,45" gives "129,45", at 3 "1239,45". Decimals
// are always overwritten, so their count stays fixed and a digit at the very end is refused.
// Deletions keep the separator and refill with zeros: removing "2,5" from "12,50" gives "1,00".
INSTANTIATE_TEST_SUITE_P(
    Cas, FiltreZyVEdit,
    ::testing::Values(TCasFiltre{"PremierChiffreRemplaceLeZero", "0,00", 0, 0, 0, '5', 2, "5,00", 1},
                      TCasFiltre{"InsereAvantLeSeparateur", "5,00", 1, 0, 0, '6', 2, "56,00", 2},
                      TCasFiltre{"VirguleVaALaPremiereDecimale", "56,00", 2, 0, 0, ',', 2, "56,00", 3},
                      TCasFiltre{"PointVaALaPremiereDecimale", "56,00", 0, 0, 0, '.', 2, "56,00", 3},
                      TCasFiltre{"DecimaleEcrasee", "56,00", 3, 0, 0, '7', 2, "56,70", 4},
                      TCasFiltre{"ChiffreEnFinRefuse", "56,70", 5, 0, 0, '1', 2, "56,70", 5},
                      TCasFiltre{"EcraseEnTete", "123,45", 0, 0, 0, '9', 2, "923,45", 1},
                      TCasFiltre{"EcraseDansLaPartieEntiere", "123,45", 2, 0, 0, '9', 2, "129,45", 3},
                      TCasFiltre{"InsereJusteAvantLeSeparateur", "123,45", 3, 0, 0, '9', 2, "1239,45", 4},
                      TCasFiltre{"RetourApresLeSeparateurDeplace", "12,50", 3, 0, 0, BS, 2, "12,50", 2},
                      TCasFiltre{"SupprAvantLeSeparateurDeplace", "12,50", 2, 0, 0, SUPPR, 2, "12,50", 3},
                      TCasFiltre{"SupprPremiereDecimale", "12,50", 3, 0, 0, SUPPR, 2, "12,00", 3},
                      TCasFiltre{"RetourSurLaSelection", "12,50", 4, 1, 3, BS, 2, "1,00", 1},
                      TCasFiltre{"RetourSeulChiffreEntier", "5,00", 1, 0, 0, BS, 2, "0,00", 1},
                      TCasFiltre{"RetourSeulChiffreSansDecimales", "5", 1, 0, 0, BS, 0, "0", 1},
                      TCasFiltre{"RetourEnTeteSansEffet", "5,00", 0, 0, 0, BS, 2, "5,00", 0},
                      TCasFiltre{"SupprEnFinSansEffet", "5,00", 4, 0, 0, SUPPR, 2, "5,00", 4},
                      TCasFiltre{"LettreRefuseeMaisSelectionEffacee", "12,50", 4, 1, 3, 'a', 2, "1,00", 1},
                      TCasFiltre{"SeparateurRefuseSansDecimales", "12", 1, 0, 0, ',', 0, "12", 1},
                      TCasFiltre{"SansDecimalesInsere", "12", 2, 0, 0, '3', 0, "123", 3}),
    [](const ::testing::TestParamInfo<TCasFiltre>& AInfo) { return std::string(AInfo.param.Nom); });

// Ties round to the even digit: 12.5 becomes "12" and -3.75 becomes "-3,8". Reading accepts either
// separator, though writing uses the comma.
TEST(FormatZyVEdit, ConversionsEtErreur) {
  EXPECT_EQ(FormaterZyVEdit(0, 2), "0,00");
  EXPECT_EQ(FormaterZyVEdit(12.5, 0), "12");
  EXPECT_EQ(FormaterZyVEdit(-3.75, 1), "-3,8");
  EXPECT_DOUBLE_EQ(LireNombreZyVEdit("56,70"), 56.7);
  EXPECT_DOUBLE_EQ(LireNombreZyVEdit("56.70"), 56.7);
  // A trailing letter rejects the whole text instead of yielding 12, and an empty text is an
  // error, not zero.
  EXPECT_THROW(LireNombreZyVEdit("12a"), EConvertError);
  EXPECT_THROW(LireNombreZyVEdit(""), EConvertError);
}

// The application comes first: the fixture's edit is a widget.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

class ZyVEdit : public ::testing::Test, private TApplicationAvant {
 protected:
  // The window is shown after its children are built, so they appear with it. FAutre gives Tab
  // somewhere else to go.
  ZyVEdit() {
    FFenetre.resize(200, 80);
    FAutre.move(0, 40);
    FFenetre.show();
    FEdit.setFocus();
  }
  // Moving the caret this way also drops any selection.
  void Caret(int32_t APosition) { FEdit.setCursorPosition(APosition); }
  std::string Texte() const { return FEdit.AsString(); }
  // Declared before its two children so that it is destroyed after them; they then leave the
  // window themselves before it could delete them.
  QWidget FFenetre;
  TZyVEdit FEdit{&FFenetre};
  QLineEdit FAutre{&FFenetre};
};

TEST_F(ZyVEdit, Construction) {
  EXPECT_EQ(Texte(), "0,00");
  EXPECT_EQ(FEdit.width(), 73);
  EXPECT_TRUE(FEdit.Alignment() & Qt::AlignRight);
  // The mask is written with a full stop although the text shows a comma.
  EXPECT_EQ(FEdit.FormatMask(), "0.00");
  FEdit.SetDecimals(0);
  EXPECT_EQ(Texte(), "0");
  EXPECT_EQ(FEdit.FormatMask(), "0");
  // The number of decimals is clamped to 0..9, so 12 becomes 9 and, below, -3 becomes 0; the text
  // is reformatted each time.
  FEdit.SetDecimals(12);
  EXPECT_EQ(FEdit.Decimals(), 9);
  EXPECT_EQ(Texte(), "0,000000000");
  FEdit.SetDecimals(-3);
  EXPECT_EQ(FEdit.Decimals(), 0);
  // With no decimals 7.9 is shown as "8", and AsInteger reads that text. With one decimal the text
  // is "-7,9", which is truncated towards zero to -7.
  FEdit.SetValue(7.9);
  EXPECT_EQ(FEdit.AsInteger(), 8);
  FEdit.SetDecimals(1);
  FEdit.SetAsFloat(-7.9);
  EXPECT_EQ(Texte(), "-7,9");
  EXPECT_EQ(FEdit.AsInteger(), -7);
  // Setting a text does not check it; the error only comes when it is read as a number.
  FEdit.SetAsString("abc");
  EXPECT_THROW(FEdit.AsFloat(), EConvertError);
}

TEST_F(ZyVEdit, FrappesAuClavier) {
  // In front of the zero, so 5 replaces it and moves the caret to 1, where 6 is then inserted
  // before the comma.
  Caret(0);
  QTest::keyClick(&FEdit, Qt::Key_5);
  EXPECT_EQ(Texte(), "5,00");
  QTest::keyClick(&FEdit, Qt::Key_6);
  EXPECT_EQ(Texte(), "56,00");
  QTest::keyClick(&FEdit, Qt::Key_Comma);
  EXPECT_EQ(FEdit.cursorPosition(), 3);
  QTest::keyClick(&FEdit, Qt::Key_7);
  EXPECT_EQ(Texte(), "56,70");
  QTest::keyClick(&FEdit, Qt::Key_End);
  QTest::keyClick(&FEdit, Qt::Key_1);
  EXPECT_EQ(Texte(), "56,70");
  // A letter is refused; the arrows still move the caret.
  QTest::keyClick(&FEdit, Qt::Key_A);
  EXPECT_EQ(Texte(), "56,70");
  QTest::keyClick(&FEdit, Qt::Key_Home);
  EXPECT_EQ(FEdit.cursorPosition(), 0);

  FEdit.SetAsString("123,45");
  for (auto [caret, attendu] : {std::pair{0, "923,45"}, {2, "129,45"}, {3, "1239,45"}}) {
    // Set again on each turn, because the previous key changed the text.
    FEdit.SetAsString("123,45");
    Caret(caret);
    QTest::keyClick(&FEdit, Qt::Key_9);
    EXPECT_EQ(Texte(), attendu) << caret;
  }

  FEdit.SetAsString("12,50");
  // Just after the comma, Backspace only steps back to 2 and Delete only steps forward to 3. The
  // second Delete then removes the 5, and a zero fills the place.
  Caret(3);
  QTest::keyClick(&FEdit, Qt::Key_Backspace);
  EXPECT_EQ(Texte(), "12,50");
  EXPECT_EQ(FEdit.cursorPosition(), 2);
  QTest::keyClick(&FEdit, Qt::Key_Delete);
  EXPECT_EQ(Texte(), "12,50");
  EXPECT_EQ(FEdit.cursorPosition(), 3);
  QTest::keyClick(&FEdit, Qt::Key_Delete);
  EXPECT_EQ(Texte(), "12,00");

  FEdit.SetAsString("12,50");
  // Selects "2,5" and leaves the caret at 4, as in the table's selection row.
  FEdit.setSelection(1, 3);
  QTest::keyClick(&FEdit, Qt::Key_Backspace);
  EXPECT_EQ(Texte(), "1,00");

  FEdit.SetAsString("5,00");
  Caret(1);
  QTest::keyClick(&FEdit, Qt::Key_Backspace);
  EXPECT_EQ(Texte(), "0,00");
  // Tab neither types nor leaves.
  QTest::keyClick(&FEdit, Qt::Key_Tab);
  EXPECT_EQ(Texte(), "0,00");
  // A widget has the focus only in an active window, so the check counts only where the platform
  // has activated this one.
  EXPECT_TRUE(FEdit.hasFocus() || !FFenetre.isActiveWindow());
}

// Pasted text obeys the typing rules: over "0" with no decimals, "12a3" loses its letter and
// replaces the zero, giving "123".
TEST_F(ZyVEdit, CollerPasseParLeFiltre) {
  FEdit.SetDecimals(0);
  Caret(1);
  QApplication::clipboard()->setText("12a3");
  QTest::keyClick(&FEdit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Texte(), "123");
  FEdit.setSelection(1, 1);
  // Cutting the selected "2" must both copy it to the clipboard and remove it from the text.
  QTest::keyClick(&FEdit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(Texte(), "13");
  EXPECT_EQ(QApplication::clipboard()->text(), "2");
}

TEST_F(ZyVEdit, ControleDeLaPlageEnSortant) {
  int invalides = 0, sorties = 0;
  FEdit.OnInvalidEntry = [&](QObject* ASender) {
    EXPECT_EQ(ASender, &FEdit);
    // No exit has been counted yet, so the range check has to come before OnExit.
    EXPECT_EQ(sorties, 0);
    ++invalides;
  };
  FEdit.OnExit = [&](QObject*) { ++sorties; };
  FEdit.SetMinValue(1);
  FEdit.SetMaxValue(10);
  // Sent straight to the edit, so the test does not depend on the window being active.
  QFocusEvent sortie(QEvent::FocusOut, Qt::OtherFocusReason);
  QApplication::sendEvent(&FEdit, &sortie);
  EXPECT_EQ(invalides, 1);
  EXPECT_EQ(sorties, 1);
  // A value outside the range is reported but not corrected, and leaving is not prevented.
  EXPECT_EQ(Texte(), "0,00");
  FEdit.SetValue(5);
  QApplication::sendEvent(&FEdit, &sortie);
  EXPECT_EQ(invalides, 1);
  // Equal bounds switch the check off: 0 lies outside 5..5, yet no further invalid entry is
  // counted, while OnExit still runs for the third time.
  FEdit.SetMinValue(5);
  FEdit.SetMaxValue(5);
  FEdit.SetValue(0);
  QApplication::sendEvent(&FEdit, &sortie);
  EXPECT_EQ(invalides, 1);
  EXPECT_EQ(sorties, 3);
}

}  // namespace NV_FICHIER
