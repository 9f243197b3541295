// The in-place date entry offscreen: the keys that end it, each posted once its loop runs, and what it
// answers: Enter validates the date typed (not an obligatory empty one), Escape cancels, Delete clears a
// date that is not obligatory, a key the test accepts validates with its final key; the field placed
// 2 pixels in from the sides and 1 from the top and bottom; an exception ends the entry, not validated.
#include "ui/controls/entry/saisie_date.h"

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

struct TResultatSaisie {
  bool Valide;
  TDateTime Date;
  TypeToucheDeValidation Touche;
  QRect Place;
};

// The entry over a 200x24 rectangle at (10, 5), AAction run on its field once the loop turns.
TResultatSaisie Saisir(bool AObligatoire, TDateTime ADate, const std::function<void(TChampsSkinSaisieDate&)>& AAction,
                       const TypeFctTestToucheDeValidation& ATest = nullptr) {
  QWidget proprietaire;
  proprietaire.resize(300, 100);
  proprietaire.show();
  QRect place;
  QTimer::singleShot(0, [&] {
    auto* champ = proprietaire.findChild<TChampsSkinSaisieDate*>("ChampsSkinSaisieDate");
    if (!champ) return;
    place = champ->geometry();
    AAction(*champ);
  });
  TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
  TDateTime date = ADate;
  const bool valide = SaisieDateDansRectangle(proprietaire, QRect(10, 5, 200, 24), AObligatoire, date, touche, ATest,
                                              false, EncoderDate(2025, 7, 5), EncoderDate(2024, 9, 2));
  return {valide, date, touche, place};
}

TEST(SaisieDate, LesTouchesQuiTerminentLaSaisie) {
  AssurerApplicationQt();
  const TDateTime depart = EncoderDate(2025, 1, 15);
  const TResultatSaisie entree = Saisir(true, depart, [](TChampsSkinSaisieDate& c) {
    c.SetDate(EncoderDate(2025, 3, 3));
    QTest::keyClick(&c, Qt::Key_Return);
  });
  EXPECT_TRUE(entree.Valide);
  EXPECT_EQ(entree.Date, EncoderDate(2025, 3, 3));
  EXPECT_EQ(entree.Touche, TypeToucheDeValidation::tvRetour);
  EXPECT_EQ(entree.Place, QRect(12, 6, 196, 22));

  const TResultatSaisie echap = Saisir(false, depart, [](TChampsSkinSaisieDate& c) {
    c.SetDate(EncoderDate(2025, 3, 3));
    QTest::keyClick(&c, Qt::Key_Escape);
  });
  EXPECT_FALSE(echap.Valide);
  EXPECT_EQ(echap.Date, depart);

  const TResultatSaisie efface =
      Saisir(false, depart, [](TChampsSkinSaisieDate& c) { QTest::keyClick(&c, Qt::Key_Delete); });
  EXPECT_TRUE(efface.Valide);
  EXPECT_EQ(efface.Date, 0);
  EXPECT_EQ(efface.Touche, TypeToucheDeValidation::tvRetour);

  // Obligatory: Delete does not clear it; Escape then cancels.
  const TResultatSaisie obligatoire = Saisir(true, depart, [](TChampsSkinSaisieDate& c) {
    QTest::keyClick(&c, Qt::Key_Delete);
    EXPECT_NE(c.Date(), 0);
    QTest::keyClick(&c, Qt::Key_Escape);
  });
  EXPECT_FALSE(obligatoire.Valide);
  EXPECT_EQ(obligatoire.Date, depart);

  const TResultatSaisie tabulation = Saisir(
      false, depart, [](TChampsSkinSaisieDate& c) { QTest::keyClick(&c, Qt::Key_Tab); },
      TestValidationParRetourOuTabulation);
  EXPECT_TRUE(tabulation.Valide);
  EXPECT_EQ(tabulation.Touche, TypeToucheDeValidation::tvTabulationAvant);
  EXPECT_EQ(tabulation.Date, depart);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
