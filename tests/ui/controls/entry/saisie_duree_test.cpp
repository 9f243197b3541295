// Tests of the duration entry: its key filter as sequences of keys on (text, caret) with the hour
// separator "h", the field's lengths from its bounds, the texts and values of both units, then the
// entry itself on a window: the same keys through simulated key presses, the range message through a
// fake message hook, the lowered maximum, a second entry refused and the way each ending is answered.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "core/heures.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/entry/saisie_duree.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

constexpr char BS = CarRetourArriereZyVEdit;

// The hour separator "h" for the test's length, the previous one put back.
class SeparateurH {
 public:
  // The separator is a setting shared by the whole process. The previous one is read in the
  // initialiser, before the body overwrites it.
  SeparateurH() : FPrecedent(TCustomTime::SeparateurHeure()) { TCustomTime::SetSeparateurHeure("h"); }
  ~SeparateurH() { TCustomTime::SetSeparateurHeure(FPrecedent); }

 private:
  std::string FPrecedent;
};

struct TCasSequence {
  // Becomes part of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* Nom;
  int32_t Min, Max;
  bool EnCentiemes;  // text in hours and hundredths (the bounds in minutes either way)
  std::string Texte;
  int32_t Caret;
  // When true, the whole text is selected and the first accepted digit replaces it; otherwise the
  // selection is empty at `Caret`.
  bool ToutSelectionne;
  std::string Touches;
  std::string TexteAttendu;
  int32_t CaretAttendu;
};

class FiltreDuree : public ::testing::TestWithParam<TCasSequence> {
 protected:
  // A member, so the "h" is in force before the test body computes its rules and until the test
  // object is destroyed.
  SeparateurH FSeparateur;
};

TEST_P(FiltreDuree, Sequence) {
  const TCasSequence& cas = GetParam();
  const TReglesSaisieDuree regles = ReglesSaisieDuree(cas.Min, cas.Max, false, cas.EnCentiemes);
  // Text, caret, start of the selection, then its length. A full selection starts at 0 and is as
  // long as the text.
  TEtatZyVEdit etat{cas.Texte, cas.Caret, cas.ToutSelectionne ? 0 : cas.Caret,
                    cas.ToutSelectionne ? static_cast<int32_t>(cas.Texte.size()) : 0};
  // Each key works on the state left by the one before. A refused key also answers `Aucune`, so a
  // refusal shows only in the text and caret.
  for (char touche : cas.Touches) EXPECT_EQ(FiltrerToucheDuree(etat, touche, regles), TIssueToucheDuree::Aucune);
  EXPECT_EQ(etat.Texte, cas.TexteAttendu);
  EXPECT_EQ(etat.Caret, cas.CaretAttendu);
  EXPECT_EQ(etat.LongueurSelection, 0);
}

// With 8h30 selected, 1 gives 1h00 and 2 gives 12h00, the caret jumping the separator since 23h59
// allows two hour digits; 3 and 0 then overwrite the minutes, and a 9 at the end is refused. When
// the hours are full, a digit pushes out the first one: 5 after the 12 of 12h00 gives 25h00. That
// is over the maximum and still accepted, because the filter checks the shape of the text and
// leaves the range to the validation. A 7 as the tens of minutes is refused, but taken in
// hundredths.
INSTANTIATE_TEST_SUITE_P(
    Cas, FiltreDuree,
    ::testing::Values(
        TCasSequence{"Un", 0, 1439, false, "8h30", 4, true, "1", "1h00", 1},
        TCasSequence{"UnDeux", 0, 1439, false, "8h30", 4, true, "12", "12h00", 3},
        TCasSequence{"UnDeuxTrois", 0, 1439, false, "8h30", 4, true, "123", "12h30", 4},
        TCasSequence{"UnDeuxTroisZero", 0, 1439, false, "8h30", 4, true, "1230", "12h30", 5},
        TCasSequence{"ChiffreDeTropRefuse", 0, 1439, false, "8h30", 4, true, "12309", "12h30", 5},
        TCasSequence{"SeptDizainesDeMinutesRefuse", 0, 1439, false, "12h00", 3, false, "7", "12h00", 3},
        TCasSequence{"SeptCentiemesPris", 0, 1439, true, "12,00", 3, false, "7", "12,70", 4},
        TCasSequence{"HeuresPleinesRoulent", 0, 1439, false, "12h00", 2, false, "5", "25h00", 3},
        TCasSequence{"MoinsRefuseSansMinimumNegatif", 0, 1439, false, "12h00", 1, false, "-+", "12h00", 1},
        TCasSequence{"MoinsBasculeLeSigne", -600, 1439, false, "1h00", 3, false, "-", "-1h00", 2},
        TCasSequence{"MoinsDeuxFoisRevientAuPositif", -600, 1439, false, "1h00", 3, false, "--", "1h00", 1},
        TCasSequence{"PlusRetireLeMoins", -600, 1439, false, "-1h00", 4, false, "+", "1h00", 1},
        TCasSequence{"SeparateurVersLesMinutes", 0, 1439, false, "12h00", 0, false, "h", "12h00", 3},
        TCasSequence{"DeuxPointsSeparateurEnMinutes", 0, 1439, false, "12h00", 0, false, ":", "12h00", 3},
        TCasSequence{"VirguleSeparateurEnCentiemes", 0, 1439, true, "12,00", 0, false, ",", "12,00", 3},
        TCasSequence{"HNestPasSeparateurEnCentiemes", 0, 1439, true, "12,00", 0, false, "h", "12,00", 0},
        TCasSequence{"LettreRefusee", 0, 1439, false, "12h00", 4, false, "a", "12h00", 4},
        TCasSequence{"RetourArriereApresLeSeparateur", 0, 1439, false, "12h30", 3, false, std::string(1, BS), "12h30",
                     2},
        TCasSequence{"RetourArriereDansLesMinutes", 0, 1439, false, "12h30", 5, false, std::string(1, BS), "12h30", 4},
        TCasSequence{"RetourArriereGardeLeSigne", -600, 1439, false, "-1h00", 1, false, std::string(1, BS), "-1h00", 1},
        TCasSequence{"ChiffreApresMoinsDansLesHeures", -600, 1439, false, "-1h00", 2, false, "5", "-15h00", 4}),
    [](const ::testing::TestParamInfo<TCasSequence>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(FiltreDureeTouches, FinsDeSaisieEtEdition) {
  SeparateurH separateur;
  TReglesSaisieDuree regles = ReglesSaisieDuree(0, 1439, false, false);
  TEtatZyVEdit etat{"8h30", 1, 1, 0};
  EXPECT_EQ(FiltrerToucheDuree(etat, '\r', regles), TIssueToucheDuree::Valider);
  EXPECT_EQ(FiltrerToucheDuree(etat, '\t', regles), TIssueToucheDuree::Valider);
  EXPECT_EQ(FiltrerToucheDuree(etat, 27, regles), TIssueToucheDuree::Annuler);
  // The control codes of Ctrl+C, Ctrl+V and Ctrl+X: the filter does not handle them itself but
  // hands them to the field's editing.
  for (char touche : {char{3}, char{22}, char{24}})
    EXPECT_EQ(FiltrerToucheDuree(etat, touche, regles), TIssueToucheDuree::Edition);
  regles.Obligatoire = true;
  // An empty text in a compulsory entry is not validated: Return answers `Aucune` and the entry
  // goes on.
  TEtatZyVEdit vide{"", 0, 0, 0};
  EXPECT_EQ(FiltrerToucheDuree(vide, '\r', regles), TIssueToucheDuree::Aucune);
  regles.LectureSeule = true;
  // Read-only, even a digit that would fit answers `Edition` and leaves the text alone.
  EXPECT_EQ(FiltrerToucheDuree(etat, '5', regles), TIssueToucheDuree::Edition);
  EXPECT_EQ(etat.Texte, "8h30");
}

TEST(FiltreDureeTouches, LongueursDesBornes) {
  SeparateurH separateur;
  // The lengths count the digits of the hours only: 0 gives one, and 1439 minutes, 23h59, gives
  // two.
  const TReglesSaisieDuree minutes = ReglesSaisieDuree(0, 1439, false, false);
  EXPECT_EQ(minutes.LongueurDuMin, 1u);
  EXPECT_EQ(minutes.LongueurDuMax, 2u);
  const TReglesSaisieDuree negatif = ReglesSaisieDuree(-6000, 60000, false, false);  // -100h00, 1000h00
  // The sign is not counted: -6000 / 60 = -100 has three digits.
  EXPECT_EQ(negatif.LongueurDuMin, 3u);
  EXPECT_EQ(negatif.LongueurDuMax, 4u);
  const TReglesSaisieDuree centiemes = ReglesSaisieDuree(0, 99999, true, true);  // 999,99
  EXPECT_EQ(centiemes.LongueurDuMax, 3u);
}

TEST(FiltreDureeTouches, TextesEtValeursDesDeuxUnites) {
  SeparateurH separateur;
  // Only the hour separator is fixed by the test, so this one is read and not written in the
  // expected texts.
  const std::string sep = TCustomTime::SeparateurCentiemes();
  EXPECT_EQ(TexteSaisieDuree(510, false, false), "8h30");
  EXPECT_EQ(TexteSaisieDuree(510, false, true), "8" + sep + "50");
  // The first flag is the unit of the value, the second that of the text. 850 hundredths are 8.5
  // hours, hence the same 8h30 as 510 minutes.
  EXPECT_EQ(TexteSaisieDuree(850, true, false), "8h30");
  EXPECT_EQ(TexteSaisieDuree(850, true, true), "8" + sep + "50");
  EXPECT_EQ(TexteSaisieDuree(-90, false, false), "-1h30");
  EXPECT_EQ(ValeurSaisieDuree("12h30", false, false), 750);
  EXPECT_EQ(ValeurSaisieDuree("12h30", true, false), 1250);
  EXPECT_EQ(ValeurSaisieDuree("1" + sep + "50", false, true), 90);
  EXPECT_EQ(ValeurSaisieDuree("1" + sep + "50", true, true), 150);
  EXPECT_EQ(MessageDureeHorsLimites(0, 1439, false, false), "La durée doit être comprise entre  0h00 et 23h59.");
  // The bounds follow the unit of the value: 150 hundredths are an hour and a half, shown as 1h30.
  EXPECT_EQ(MessageDureeHorsLimites(0, 150, true, false), "La durée doit être comprise entre  0h00 et 1h30.");
}

// ---------------------------------------------------------------------------------------------------
// The entry on a window

struct TApplicationAvant {
  // A base class, because the fixture has a QWidget among its members: bases are built before
  // members, while `SetUp` would run after the widget and so too late for the application.
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

struct TMessageVu {
  int32_t Appels = 0;
  std::string Texte;
  TZyVMsgDlgType Type = TZyVMsgDlgType::MDTInformation;
  // Starts with a text the entry does not give, so that finding "" proves the hook received an
  // empty title.
  std::string Titre = "?";
};

class SaisieDuree : public ::testing::Test, private TApplicationAvant {
 protected:
  SaisieDuree()
      : FCrochet([this](bool, const std::string& AMessage, const std::string& ATitre, TZyVMsgDlgType AType,
                        TZyVMsgDlgButtons ABoutons, QWidget*, int32_t, int32_t, int32_t, bool) {
          ++FMessage.Appels;
          FMessage.Texte = AMessage;
          FMessage.Titre = ATitre;
          FMessage.Type = AType;
          // Returning at once, the hook also keeps a message box from opening and waiting for an
          // answer in the middle of a test.
          EXPECT_TRUE(ABoutons == TZyVMsgDlgButtons{TZyVMsgDlgBtn::MDBOK});
          return 0;
        }) {
    // The layout gives `FAutre` to the window as a child, so the window deletes it and the raw
    // pointer needs no release.
    auto* disposition = new QVBoxLayout(&FFenetre);
    FAutre = new QLineEdit();
    disposition->addWidget(FAutre);
    FFenetre.resize(300, 200);
    FFenetre.show();
    // Keyboard focus works only in the active window, and losing it cancels an entry, so the
    // window is made active before any test starts one.
    FFenetre.activateWindow();
    QApplication::setActiveWindow(&FFenetre);
    QApplication::processEvents();
  }
  // The state is shared by the whole process; reset, it does not carry one test's ending into the
  // next.
  ~SaisieDuree() override { EtatSaisie() = 0; }

  // AAction runs inside the entry's loop, on the running field.
  static void Pendant(std::function<void(TChampsSaisieDuree&)> AAction) {
    // Call this before `Saisir`, which blocks: the timer fires once the entry's loop runs. The
    // action must also end the entry, by a key, by a loss of focus or by `SortirSiPossible`, or
    // `Saisir` does not return.
    QTimer::singleShot(0, [AAction] {
      ASSERT_NE(ChampSaisieDureeEnCours(), nullptr);
      AAction(*ChampSaisieDureeEnCours());
    });
  }
  bool Saisir(int32_t& AValeur, int32_t AMax = 1439, bool ATexteEnCentieme = false) {
    // The values are in minutes and the minimum is 0. `AValeur` gives the starting text and is
    // changed only when the entry succeeds.
    return SaisieDureeDansRectangle(FFenetre, QRect(20, 20, 60, 22), true, false, ATexteEnCentieme, 0, 0, AMax,
                                    AValeur);
  }

  SeparateurH FSeparateur;
  TCrochetMessagesTemporaire FCrochet;
  TMessageVu FMessage;
  QWidget FFenetre;
  QLineEdit* FAutre;
};

TEST_F(SaisieDuree, ChiffresTapesPuisRetour) {
  std::vector<std::string> vus;
  Pendant([&vus](TChampsSaisieDuree& AChamp) {
    EXPECT_TRUE(EstSaisieEnCours());
    EXPECT_TRUE(EstSaisieDureeEnCours());
    EXPECT_EQ(AChamp.text().toStdString(), "8h30");
    EXPECT_EQ(AChamp.selectedText().toStdString(), "8h30");
    // The field is one pixel smaller each way than the 60 x 22 rectangle asked for.
    EXPECT_EQ(AChamp.geometry(), QRect(20, 20, 59, 21));
    for (const char* touche : {"1", "2", "3", "0", "9"}) {
      QTest::keyClicks(&AChamp, touche);
      vus.push_back(AChamp.text().toStdString() + "|" + std::to_string(AChamp.cursorPosition()));
    }
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  int32_t valeur = 510;
  EXPECT_TRUE(Saisir(valeur));
  EXPECT_EQ(valeur, 750);
  // The last two entries are equal because the 9, typed after the last digit, is refused.
  EXPECT_EQ(vus, (std::vector<std::string>{"1h00|1", "12h00|3", "12h30|4", "12h30|5", "12h30|5"}));
  EXPECT_EQ(FMessage.Appels, 0);
  EXPECT_EQ(ChampSaisieDureeEnCours(), nullptr);
  EXPECT_FALSE(EstSaisieEnCours());
}

TEST_F(SaisieDuree, TabulationValideEnCentiemes) {
  Pendant([](TChampsSaisieDuree& AChamp) {
    // End drops the selection and puts the caret at 4; two steps left bring it to 2, just after
    // the separator, so the 7 overwrites the 5 and not the whole text.
    QTest::keyClick(&AChamp, Qt::Key_End);
    QTest::keyClick(&AChamp, Qt::Key_Left);
    QTest::keyClick(&AChamp, Qt::Key_Left);
    QTest::keyClicks(&AChamp, "7");
    QTest::keyClick(&AChamp, Qt::Key_Tab);
  });
  int32_t valeur = 510;  // 8,50
  EXPECT_TRUE(Saisir(valeur, 1439, true));
  // 8.70 hours x 60 = 522 minutes.
  EXPECT_EQ(valeur, 522);  // 8,70 -> 8h42
}

TEST_F(SaisieDuree, HorsLimitesAfficheLaPlageEtGardeLaValeur) {
  Pendant([](TChampsSaisieDuree& AChamp) {
    QTest::keyClicks(&AChamp, "99");
    // The filter takes 99 hours although the maximum is 23h59; the range is checked only when
    // Return validates.
    EXPECT_EQ(AChamp.text().toStdString(), "99h00");
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  int32_t valeur = 510;
  EXPECT_FALSE(Saisir(valeur));
  EXPECT_EQ(valeur, 510);
  EXPECT_EQ(FMessage.Appels, 1);
  EXPECT_EQ(FMessage.Texte, "La durée doit être comprise entre  0h00 et 23h59.");
  EXPECT_EQ(FMessage.Type, TZyVMsgDlgType::MDTAlerte);
  EXPECT_EQ(FMessage.Titre, "");
  // The state is a set of bits, so the error is tested with a mask.
  EXPECT_TRUE(EtatSaisie() & esErreur);
}

TEST_F(SaisieDuree, MaximumAbaisseEtBornesEgalesSansControle) {
  Pendant([](TChampsSaisieDuree& AChamp) {
    // A maximum above what the entry can hold is lowered to `MaximumSaisieDuree` without refusing
    // the entry.
    EXPECT_EQ(AChamp.MaxValue(), MaximumSaisieDuree);
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  int32_t valeur = 90;
  EXPECT_TRUE(Saisir(valeur, 40000000));
  EXPECT_EQ(valeur, 90);
  // Equal bounds: no range check.
  Pendant([](TChampsSaisieDuree& AChamp) {
    QTest::keyClicks(&AChamp, "5");
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisieDureeDansRectangle(FFenetre, QRect(0, 0, 50, 20), true, false, false, 0, 0, 0, valeur));
  // The 5 replaces the selected text and gives 5h00, so 5 x 60 = 300, although both bounds are 0.
  EXPECT_EQ(valeur, 300);
  EXPECT_EQ(FMessage.Appels, 0);
}

TEST_F(SaisieDuree, SecondeSaisieRefusee) {
  // Starts at true, so the check below fails if the second call was not made or was accepted.
  bool seconde = true;
  Pendant([this, &seconde](TChampsSaisieDuree& AChamp) {
    int32_t autre = 0;
    // Called from inside the first entry's loop, it must return at once and leave the first field
    // usable: the Escape that follows is still sent to it.
    seconde = SaisieDureeDansRectangle(FFenetre, QRect(0, 0, 50, 20), true, false, false, 0, 0, 1439, autre);
    QTest::keyClick(&AChamp, Qt::Key_Escape);
  });
  int32_t valeur = 510;
  EXPECT_FALSE(Saisir(valeur));
  EXPECT_FALSE(seconde);
  EXPECT_EQ(valeur, 510);
  EXPECT_EQ(EtatSaisie(), esAnnulee);
}

TEST_F(SaisieDuree, PerteDuFocusAnnule) {
  Pendant([this](TChampsSaisieDuree& AChamp) {
    QTest::keyClicks(&AChamp, "1");
    FAutre->setFocus(Qt::OtherFocusReason);
  });
  int32_t valeur = 510;
  EXPECT_FALSE(Saisir(valeur));
  EXPECT_EQ(valeur, 510);
  // Both bits are set when the focus is lost, whereas Escape sets `esAnnulee` alone. The answer is
  // the same, and the 1h00 typed is dropped.
  EXPECT_EQ(EtatSaisie(), esValidee | esAnnulee);
}

TEST_F(SaisieDuree, SortirSiPossible) {
  Pendant([](TChampsSaisieDuree& AChamp) {
    QTest::keyClicks(&AChamp, "2");
    // True keeps what was typed, as Return would: 2h00 gives 120. False, further down, gives the
    // entry up and leaves that 120.
    AChamp.SortirSiPossible(true);
  });
  int32_t valeur = 510;
  EXPECT_TRUE(Saisir(valeur));
  EXPECT_EQ(valeur, 120);
  Pendant([](TChampsSaisieDuree& AChamp) { AChamp.SortirSiPossible(false); });
  EXPECT_FALSE(Saisir(valeur));
  EXPECT_EQ(valeur, 120);
}

TEST_F(SaisieDuree, ExceptionTermineEnErreur) {
  Pendant([](TChampsSaisieDuree& AChamp) {
    // A text no key could type: its conversion fails in the range check.
    AChamp.SetAsString("xhyy");
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  int32_t valeur = 510;
  // The failed conversion does not come out of the call as an exception: it ends the entry,
  // answers false and leaves the value as it was.
  EXPECT_FALSE(Saisir(valeur));
  EXPECT_EQ(valeur, 510);
  EXPECT_TRUE(EtatSaisie() & esErreur);
}

}  // namespace NV_FICHIER
