// Tests of the month calendar and the date edit under QTest: the months offered from DateMin, the month
// and year changes from the header, DateMax moving the date, a click on a forbidden day, the grid of
// 6 × 7 cells, and in the date edit the typed digits kept or refused, a complete forbidden date
// refused and InitDate without its event.
#include <gtest/gtest.h>

#include <QTest>

#include "ui/controls/skinned/nv_calendrier.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// Takes day, month, year, as the dates are written in the edit, and turns them round for
// EncoderDate: D(10, 5, 2023) is 10 May 2023.
TDateTime D(int j, int m, int a) { return EncoderDate(a, m, j); }

class Calendrier : public ::testing::Test {
 protected:
  // A QApplication has to exist before the calendars and edits are built.
  void SetUp() override { test::AssurerApplicationQt(); }
};

TEST_F(Calendrier, MoisOffertsEtChangements) {
  TNvbsSkinMonthCalendar calendrier;
  calendrier.SetDate(D(10, 5, 2023));
  calendrier.SetDateMin(D(15, 3, 2024));
  EXPECT_EQ(calendrier.Date(), D(15, 3, 2024)) << "raised to DateMin";
  // In the year of DateMin the list starts at its month: March to December is 12 - 3 + 1 = 10
  // entries. An index in the list is therefore not a month number.
  EXPECT_EQ(calendrier.ComboMois()->count(), 10);
  EXPECT_EQ(calendrier.ComboMois()->itemText(0).toStdString(), "mars");
  int clics = 0;
  calendrier.OnClick = [&clics](QObject*) { ++clics; };
  // This SetDate comes after the handler is installed, and the count is still 1 after the year
  // change below: setting the date from code raises no OnClick.
  calendrier.SetDate(D(31, 12, 2024));
  calendrier.SpinAnnee()->setValue(2025);
  EXPECT_EQ(calendrier.Date(), D(31, 12, 2025));
  EXPECT_EQ(calendrier.ComboMois()->count(), 12);
  EXPECT_EQ(clics, 1);
  calendrier.SetDate(D(31, 1, 2025));
  // January 2025 is past DateMin's year, so the list starts at January and index 1 is February.
  // Day 31 is brought back to 28, the last day of that month in 2025.
  calendrier.ComboMois()->setCurrentIndex(1);
  EXPECT_EQ(calendrier.Date(), D(28, 2, 2025)) << "31 January to the end of February";
  EXPECT_EQ(clics, 2);
  calendrier.SetDateMax(D(10, 2, 2025));
  EXPECT_EQ(calendrier.Date(), D(10, 2, 2025)) << "DateMax before the date moves it";
}

TEST_F(Calendrier, AnneesHorsLimitesIgnorees) {
  TNvbsSkinMonthCalendar calendrier;
  calendrier.SetDate(D(1, 6, 2024));
  // 1760 leaves the date alone and 1761 is taken, which places the lower limit exactly between
  // them.
  calendrier.SpinAnnee()->setValue(1760);
  EXPECT_EQ(calendrier.Date(), D(1, 6, 2024));
  calendrier.SpinAnnee()->setValue(1761);
  EXPECT_EQ(calendrier.Date(), D(1, 6, 1761));
}

TEST_F(Calendrier, ClicSurUnJourInterdit) {
  TNvbsSkinMonthCalendar calendrier;
  // The cells take their positions from the widget's size, so it is set before any of their
  // centres is used.
  calendrier.resize(200, 150);
  calendrier.SetDate(D(10, 3, 2024));
  calendrier.Regles().SetJourInterdit(Dimanche, true);
  int clics = 0;
  calendrier.OnNumberClick = [&clics](QObject*) { ++clics; };
  // March 2024 from Monday: Sunday the 17th is row 2, column 6; Monday the 18th row 3, column 0.
  ASSERT_EQ(calendrier.JourAuPoint(calendrier.Cellule(2, 6).center()), 17);
  QTest::mouseClick(&calendrier, Qt::LeftButton, {}, calendrier.Cellule(2, 6).center());
  EXPECT_EQ(calendrier.Date(), D(10, 3, 2024)) << "a forbidden Sunday changes nothing";
  EXPECT_EQ(clics, 0);
  QTest::mouseClick(&calendrier, Qt::LeftButton, {}, calendrier.Cellule(3, 0).center());
  EXPECT_EQ(calendrier.Date(), D(18, 3, 2024));
  EXPECT_EQ(clics, 1);
  // The same sum gives 0 + 0 - 3, before the 1st, and the answer for no day is 0. A point outside
  // the widget gives 0 too.
  EXPECT_EQ(calendrier.JourAuPoint(calendrier.Cellule(0, 0).center()), 0) << "an empty cell";
  EXPECT_EQ(calendrier.JourAuPoint(QPoint(-5, 5)), 0);
}

TEST_F(Calendrier, SaisieDeLaDate) {
  QWidget fenetre;
  auto* edit = new TNvbsSkinDateEdit(&fenetre);
  edit->SetJourInterdit(Dimanche, true);
  int changements = 0;
  // Installed before InitDate, so that the zero count below really tests its silence.
  edit->OnDateChange = [&changements](QObject*) { ++changements; };
  edit->InitDate(D(18, 3, 2024));
  EXPECT_EQ(edit->text().toStdString(), "18/03/2024");
  EXPECT_EQ(changements, 0) << "InitDate is silent";
  EXPECT_EQ(edit->Calendrier()->Date(), D(18, 3, 2024));
  fenetre.show();
  edit->setFocus();
  edit->clear();
  edit->setCursorPosition(0);
  // A day goes up to 31, so its first digit can be 0 to 3. The refused key leaves the mask blank,
  // and 3 is then accepted in the same place.
  QTest::keyClicks(edit, "4");
  EXPECT_EQ(edit->displayText().toStdString(), "  /  /    ") << "4 cannot start a day";
  QTest::keyClicks(edit, "3");
  EXPECT_EQ(edit->displayText().toStdString(), "3 /  /    ");
  edit->clear();
  edit->setCursorPosition(0);
  // Seven digits leave the date incomplete and are all kept. The 4 would complete Sunday 17 March
  // 2024, which is forbidden, so that last digit alone is dropped.
  QTest::keyClicks(edit, "1703202");
  QTest::keyClicks(edit, "4");
  EXPECT_EQ(edit->displayText().toStdString(), "17/03/202 ") << "a complete forbidden date is refused";
  QTest::keyClick(edit, Qt::Key_Backspace);
  edit->clear();
  edit->setCursorPosition(0);
  QTest::keyClicks(edit, "18032024");
  // The 18th is a Monday, so the eighth digit is accepted and the date is taken.
  EXPECT_EQ(edit->Date(), D(18, 3, 2024));
  // The exact number of events while typing is left open; at least one must come.
  EXPECT_GE(changements, 1);
}

TEST_F(Calendrier, ListePartageeAvecLeCalendrier) {
  TNvbsSkinDateEdit edit;
  // The period runs over the end of a year. It is added to the edit alone, and the calendar must
  // answer for 25 December, inside it, without being told.
  edit.AjouterPeriodeInterdite(D(20, 12, 2024), D(2, 1, 2025));
  EXPECT_EQ(edit.Calendrier()->Regles().DateInterdites(), edit.Regles().DateInterdites());
  EXPECT_TRUE(edit.Calendrier()->EstInterdite(D(25, 12, 2024)));
}

}  // namespace NV_FICHIER
