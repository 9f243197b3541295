// Tests of the in-place entries: the end-of-entry rule as a table, then each way of ending an entry
// through simulated keys while the entry function waits in its loop (Enter, Escape, an obligatory field
// emptied, Tab with both key tests, a request to leave, TerminerSaisieEnCours running and idle, an
// exception), the number entry's separator and minus sign, UTF-8 texts, and the refused list kind.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <stdexcept>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "ui/controls/entry/saisies.h"
#include "ui/controls/entry/zyv_edit.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

using TEv = TypeEvenementSaisie;
using TTouche = TypeToucheDeValidation;

// One row of the end-of-entry table: a state, an event, and the exact flags expected afterwards.
// Apres and Resultat are given separately because esValidee alone does not mean success: esValidee
// | esAnnulee must give false.
struct TCasRegle {
  const char* Nom;
  TypeEtatSaisie Avant;
  TEv Evenement;
  // A single flag for both conditions, since the rule only treats a field differently when it is
  // obligatory and empty at the moment of the event.
  bool ObligatoireEtVide;
  TypeEtatSaisie Apres;
  bool Resultat;
};

class RegleFinSaisie : public ::testing::TestWithParam<TCasRegle> {};

// The new state is compared for equality, so one flag too many fails as surely as a missing one.
// SaisieValidee is then given the computed state, not the expected one.
TEST_P(RegleFinSaisie, Ligne) {
  const TCasRegle& cas = GetParam();
  const TypeEtatSaisie apres = AppliquerEvenementSaisie(cas.Avant, cas.Evenement, cas.ObligatoireEtVide);
  EXPECT_EQ(apres, cas.Apres);
  EXPECT_EQ(SaisieValidee(apres), cas.Resultat);
}

// Full state of an entry validated by leaving the field. A validating key gives the same flags
// without esPerteFocus, which is how the tests below tell the two endings apart.
constexpr TypeEtatSaisie Sortie = esValidee | esSortieAcceptee | esPerteFocus;

// Rows starting from 0 describe an entry still running. The last two start from a finished one: an
// empty obligatory field losing focus turns Sortie into esAnnulee, but leaves esValidee |
// esSortieAcceptee as it was. Each Nom becomes part of a test name, so it must be unique and hold
// only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RegleFinSaisie,
    ::testing::Values(TCasRegle{"ToucheValidante", 0, TEv::ToucheValidante, false, esValidee | esSortieAcceptee, true},
                      TCasRegle{"Entree", 0, TEv::Entree, false, esValidee, true},
                      TCasRegle{"ToucheSurObligatoireVide", 0, TEv::ToucheValidante, true, 0, false},
                      TCasRegle{"EntreeSurObligatoireVide", 0, TEv::Entree, true, 0, false},
                      TCasRegle{"Echap", 0, TEv::Echap, false, esAnnulee, false},
                      TCasRegle{"PerteFocus", 0, TEv::PerteFocus, false, Sortie, true},
                      TCasRegle{"SortirValide", 0, TEv::SortirValide, false, Sortie, true},
                      TCasRegle{"PerteFocusObligatoireVide", 0, TEv::PerteFocus, true, esAnnulee, false},
                      TCasRegle{"SortirValideObligatoireVide", 0, TEv::SortirValide, true, esAnnulee, false},
                      TCasRegle{"SortirAnnule", 0, TEv::SortirAnnule, false, esAnnulee, false},
                      TCasRegle{"Terminer", 0, TEv::Terminer, false, Sortie, true},
                      TCasRegle{"TerminerObligatoireVideAnnule", 0, TEv::Terminer, true, esValidee | esAnnulee, false},
                      TCasRegle{"TerminerAnnule", 0, TEv::TerminerAnnule, false, esValidee | esAnnulee, false},
                      TCasRegle{"Exception", 0, TEv::Exception, false, esErreur, false},
                      TCasRegle{"PerteFocusApresSortieObligatoireVide", Sortie, TEv::PerteFocus, true, esAnnulee,
                                false},
                      TCasRegle{"PerteFocusApresValidationGardee", esValidee | esSortieAcceptee, TEv::PerteFocus, true,
                                esValidee | esSortieAcceptee, true}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

// The two key tests differ on Tab: the first refuses it, the second accepts it and reports
// tvTabulationAvant.
TEST(TestsValidation, RetourEtTabulation) {
  TTouche finale = TTouche::tvAucune;
  EXPECT_TRUE(TestValidationParRetour(VK_RETURN, {}, false, false, finale));
  EXPECT_EQ(finale, TTouche::tvRetour);
  // Reset so that tvAucune after the next call shows that a refused key writes nothing into the
  // output.
  finale = TTouche::tvAucune;
  EXPECT_FALSE(TestValidationParRetour(VK_TAB, {}, false, false, finale));
  EXPECT_EQ(finale, TTouche::tvAucune);
  EXPECT_TRUE(TestValidationParRetourOuTabulation(VK_TAB, {}, false, false, finale));
  EXPECT_EQ(finale, TTouche::tvTabulationAvant);
  EXPECT_FALSE(TestValidationParRetourOuTabulation(VK_DOWN, {}, false, false, finale));
}

// Has to be a base of the fixture and not a member: bases are built before members, and the
// QWidget member cannot exist without a QApplication.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// A window holding a string list and an other field to take the focus.
class Saisies : public ::testing::Test, private TApplicationAvant {
 protected:
  // Neither control gets a parent here. Adding it to the layout installed on FFenetre makes the
  // window its owner, which is why the destructor deletes nothing.
  Saisies() {
    auto* disposition = new QVBoxLayout(&FFenetre);
    FListe = new TZyVStringList();
    FAutre = new QLineEdit();
    disposition->addWidget(FListe);
    disposition->addWidget(FAutre);
    FFenetre.resize(400, 300);
    FFenetre.show();
    FFenetre.activateWindow();
    QApplication::setActiveWindow(&FFenetre);
    FListe->setFocus();
    // Delivers the pending show, activation and focus events now, so that they do not arrive later
    // inside an entry's loop and look like a loss of focus.
    QApplication::processEvents();
  }
  // EtatSaisie() gives access to a state shared by the whole program; clearing it keeps the flags
  // of one test out of the next.
  ~Saisies() override { EtatSaisie() = 0; }

  // AAction runs inside the entry's loop, on the running simple field.
  static void Pendant(std::function<void(TChampsSaisieSimple&)> AAction) {
    // The entry function blocks in its own loop, so the action must be queued before the call; a
    // zero timer fires once that loop runs. AAction is captured by value because Pendant has
    // returned by then. The action has to end the entry, otherwise the call under test keeps
    // waiting.
    QTimer::singleShot(0, [AAction] {
      // A failed ASSERT returns from this lambda alone, which is enough to avoid dereferencing a
      // null field.
      ASSERT_NE(ChampSaisieSimpleEnCours(), nullptr);
      AAction(*ChampSaisieSimpleEnCours());
    });
  }
  // Same mechanism as Pendant for the number entry, whose running field is reached through its own
  // accessor.
  static void PendantNumerique(std::function<void(TChampsSaisieNumerique&)> AAction) {
    QTimer::singleShot(0, [AAction] {
      ASSERT_NE(ChampSaisieNumeriqueEnCours(), nullptr);
      AAction(*ChampSaisieNumeriqueEnCours());
    });
  }
  // ATexte is both the initial text and the result, and should change only when the call returns
  // true. With no ATest the default key test applies: Return validates, while Tab is left to the
  // focus handling.
  bool SaisirDansListe(std::string& ATexte, bool AObligatoire = false,
                       const TypeFctTestToucheDeValidation& ATest = nullptr) {
    return SaisieTexteDansListe(*FListe, TypeDonneeSimple::sftString, 1, 1, 50, true, AObligatoire, ATest,
                                FToucheFinale, ATexte);
  }
  // Opens the number entry directly on the window, without a list. ATexte goes in and out as for
  // the text entry, and Return ends it since no key test is given.
  bool SaisirNombre(std::string& ATexte, bool AAutoriseNegatif) {
    return SaisieNumeriqueDansRectangle(FFenetre, TypeDonneeNumerique::nftReal, QRect(10, 10, 80, 20), "", true, true,
                                        false, nullptr, FToucheFinale, ATexte, AAutoriseNegatif);
  }

  QWidget FFenetre;
  TZyVStringList* FListe;
  QLineEdit* FAutre;
  // Starts at tvAucune, the value that entries ended by Escape or by a loss of focus are expected
  // to leave.
  TTouche FToucheFinale = TTouche::tvAucune;
};

// The field opens with its whole text selected, which the other tests rely on: a first typed
// character replaces the text, and one Backspace empties it.
TEST_F(Saisies, EntreeValideAvecRetour) {
  std::string texte = "abc";
  Pendant([](TChampsSaisieSimple& AChamp) {
    EXPECT_TRUE(AChamp.isVisible());
    EXPECT_TRUE(EstSaisieEnCours());
    EXPECT_EQ(AChamp.selectedText(), "abc");
    // End drops the selection, so that "d" is appended to "abc" instead of replacing it.
    QTest::keyClick(&AChamp, Qt::Key_End);
    QTest::keyClicks(&AChamp, "d");
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirDansListe(texte));
  EXPECT_EQ(texte, "abcd");
  EXPECT_EQ(FToucheFinale, TTouche::tvRetour);
  // These are the flags of the table's ToucheValidante row, not of its Entree row: Return goes
  // through the key test here.
  EXPECT_EQ(EtatSaisie(), esValidee | esSortieAcceptee);
  EXPECT_EQ(ChampSaisieSimpleEnCours(), nullptr);
  EXPECT_FALSE(EstSaisieEnCours());
}

// The field must cover the cell less one pixel in width and height: a cell from 10 to 60 gives a
// field 49 wide.
TEST_F(Saisies, ChampSurLaCellule) {
  std::string texte = "x";
  const TListRect cellule = FListe->CellRect(1, 1);
  Pendant([cellule](TChampsSaisieSimple& AChamp) {
    EXPECT_EQ(AChamp.geometry(),
              QRect(cellule.Left, cellule.Top, cellule.Right - cellule.Left - 1, cellule.Bottom - cellule.Top - 1));
    EXPECT_EQ(AChamp.textMargins().left(), 2);
    EXPECT_FALSE(AChamp.hasFrame());
    // Only the geometry matters, so Escape simply ends the loop and the result of the call is
    // ignored.
    QTest::keyClick(&AChamp, Qt::Key_Escape);
  });
  SaisirDansListe(texte);
}

// When Escape comes the field holds "zz", typed over the selected "abc", yet the caller's string
// must keep its initial value and no final key is reported.
TEST_F(Saisies, EchapGardeLeTexte) {
  std::string texte = "abc";
  Pendant([](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "zz");
    QTest::keyClick(&AChamp, Qt::Key_Escape);
  });
  EXPECT_FALSE(SaisirDansListe(texte));
  EXPECT_EQ(texte, "abc");
  EXPECT_EQ(FToucheFinale, TTouche::tvAucune);
  EXPECT_EQ(EtatSaisie(), esAnnulee);
}

TEST_F(Saisies, ObligatoireVidePuisRetourContinue) {
  std::string texte = "abc";
  Pendant([](TChampsSaisieSimple& AChamp) {
    QTest::keyClick(&AChamp, Qt::Key_Backspace);
    QTest::keyClick(&AChamp, Qt::Key_Return);
    // The refused Return leaves the state at 0, hence the loop still waiting; the action must end
    // the entry by another way.
    EXPECT_EQ(EtatSaisie(), 0);
    EXPECT_TRUE(AChamp.isVisible());
    // A click elsewhere in the list then cancels it.
    AChamp.SortirSiPossible(true);
  });
  EXPECT_FALSE(SaisirDansListe(texte, true));
  EXPECT_EQ(texte, "abc");
  EXPECT_EQ(EtatSaisie(), esAnnulee);
}

// Tab is accepted as a validating key and consumed: the state has no esPerteFocus and the focus
// does not move on to FAutre.
TEST_F(Saisies, TabulationAvecLeTestDeTabulation) {
  std::string texte = "abc";
  Pendant([](TChampsSaisieSimple& AChamp) { QTest::keyClick(&AChamp, Qt::Key_Tab); });
  EXPECT_TRUE(SaisirDansListe(texte, false, TestValidationParRetourOuTabulation));
  EXPECT_EQ(FToucheFinale, TTouche::tvTabulationAvant);
  EXPECT_EQ(EtatSaisie(), esValidee | esSortieAcceptee);
  EXPECT_FALSE(FAutre->hasFocus());
}

TEST_F(Saisies, TabulationAvecLeTestParDefautQuitteLeChamp) {
  std::string texte = "abc";
  Pendant([this](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "x");
    QTest::keyClick(&AChamp, Qt::Key_Tab);
    // A state still at 0 means that Tab brought no loss of focus to the field.
    if (EtatSaisie() == 0) {
      // Without an active window the platform gives no focus event: the field is left as it would be.
      FAutre->setFocus();
      QFocusEvent sortie(QEvent::FocusOut, Qt::TabFocusReason);
      // sendEvent calls the handler directly, so the state is already set when the action returns
      // to the loop.
      QApplication::sendEvent(&AChamp, &sortie);
    }
  });
  EXPECT_TRUE(SaisirDansListe(texte));
  EXPECT_EQ(texte, "x");
  // The default test refused Tab, so the entry was validated by leaving the field and not by a
  // key.
  EXPECT_EQ(FToucheFinale, TTouche::tvAucune);
  EXPECT_EQ(EtatSaisie(), Sortie);
}

// The argument chooses the ending: true cancels, false validates. The first entry leaves "abc"
// untouched, so the second starts from the same text.
TEST_F(Saisies, TerminerSaisieEnCoursAnnuleOuValide) {
  std::string texte = "abc";
  Pendant([](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "q");
    EXPECT_TRUE(TerminerSaisieEnCours(true));
  });
  EXPECT_FALSE(SaisirDansListe(texte));
  EXPECT_EQ(texte, "abc");
  Pendant([](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "q");
    EXPECT_TRUE(TerminerSaisieEnCours(false));
  });
  EXPECT_TRUE(SaisirDansListe(texte));
  EXPECT_EQ(texte, "q");
  // The equality also shows that esAnnulee from the first entry is not carried into the second.
  EXPECT_EQ(EtatSaisie(), Sortie);
}

TEST_F(Saisies, TerminerSaisieEnCoursSansSaisie) {
  // A marker value: with no entry running, both calls must return false and leave the shared state
  // unwritten.
  EtatSaisie() = esErreur;
  EXPECT_FALSE(TerminerSaisieEnCours(false));
  EXPECT_FALSE(TerminerSaisieEnCours(true));
  EXPECT_EQ(EtatSaisie(), esErreur);
}

TEST_F(Saisies, TerminerSurObligatoireVideAnnuleDansUnRectangle) {
  std::string texte = "abc";
  Pendant([](TChampsSaisieSimple& AChamp) {
    QTest::keyClick(&AChamp, Qt::Key_Backspace);
    EXPECT_TRUE(TerminerSaisieEnCours(false));
  });
  EXPECT_FALSE(SaisieTexteDansRectangle(FFenetre, TypeDonneeSimple::sftString, QRect(5, 5, 100, 20), 20, false, true,
                                        true, nullptr, FToucheFinale, texte));
  EXPECT_EQ(texte, "abc");
  // One bit is tested because esValidee may be set as well: the table expects esValidee |
  // esAnnulee for this ending, and the call still returns false.
  EXPECT_TRUE(EtatSaisie() & esAnnulee);
}

// Opens a second entry from inside the loop of the first. The inner call is refused with its text
// unchanged, but it ends the outer entry, which then returns validated with "n".
TEST_F(Saisies, RectangleTermineLaSaisieEnCours) {
  std::string texte = "abc";
  Pendant([this](TChampsSaisieSimple& AChamp) {
    QTest::keyClicks(&AChamp, "n");
    std::string autre = "autre";
    // No action is queued for this call, so it has to return without waiting for keys.
    EXPECT_FALSE(SaisieTexteDansRectangle(FFenetre, TypeDonneeSimple::sftString, QRect(5, 5, 100, 20), 20, false, false,
                                          true, nullptr, FToucheFinale, autre));
    EXPECT_EQ(autre, "autre");
  });
  EXPECT_TRUE(SaisirDansListe(texte));
  EXPECT_EQ(texte, "n");
}

TEST_F(Saisies, TexteUtf8Garde) {
  std::string texte = "Łódź ΩΨ € œ";
  Pendant([](TChampsSaisieSimple& AChamp) {
    QTest::keyClick(&AChamp, Qt::Key_End);
    // Characters outside ASCII, as the keyboard gives them.
    for (const QString& caractere : {QStringLiteral(" "), QString::fromUtf8("ĉ")}) {
      // The key code is 0, so the field can only take the character from the event's text.
      QKeyEvent touche(QEvent::KeyPress, 0, Qt::NoModifier, caractere);
      QApplication::sendEvent(&AChamp, &touche);
    }
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirDansListe(texte));
  EXPECT_EQ(texte, "Łódź ΩΨ € œ ĉ");
}

// Two blanks on each side of "secret" are removed on validation. The password mode only changes
// the display: the caller gets the plain text.
TEST_F(Saisies, BlancsRetiresEtMotDePasse) {
  std::string texte = "  secret  ";
  Pendant([](TChampsSaisieSimple& AChamp) {
    EXPECT_EQ(AChamp.echoMode(), QLineEdit::Password);
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  EXPECT_TRUE(
      SaisieMotDePasseDansListe(*FListe, TypeDonneeSimple::sftString, 1, 1, 20, false, nullptr, FToucheFinale, texte));
  EXPECT_EQ(texte, "secret");
}

TEST_F(Saisies, ExceptionTermineLaSaisieEnErreur) {
  std::string texte = "abc";
  // Which key is pressed does not matter; it only has to reach the key test, which throws.
  Pendant([](TChampsSaisieSimple& AChamp) { QTest::keyClick(&AChamp, Qt::Key_A); });
  const TypeFctTestToucheDeValidation test = [](uint16_t, Qt::KeyboardModifiers, bool, bool, TTouche&) -> bool {
    throw std::runtime_error("test en panne");
  };
  // Keeps whatever the error path may write to stderr out of the test's output; GetCapturedStderr
  // ends the capture and its text is dropped.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(SaisirDansListe(texte, false, test));
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(texte, "abc");
  EXPECT_TRUE(EtatSaisie() & esErreur);
}

// The list is of the base kind, so the call must throw before any field exists. Nothing is queued,
// as no loop should start.
TEST_F(Saisies, ListeQuiNEstPasUneListeDeChainesRefusee) {
  TZyVDrawAbstractList liste;
  std::string texte = "abc";
  EXPECT_THROW(
      SaisieTexteDansListe(liste, TypeDonneeSimple::sftString, 1, 1, 5, false, false, nullptr, FToucheFinale, texte),
      EInvalidCast);
  EXPECT_EQ(ChampSaisieSimpleEnCours(), nullptr);
}

TEST_F(Saisies, NombreAvecVirguleQuelleQueSoitLaLocale) {
  // Both the C++ and the C locale are set to one whose decimal separator is the full stop, so the
  // comma expected below cannot come from them.
  const std::locale avant = std::locale::global(std::locale::classic());
  std::setlocale(LC_ALL, "C");
  std::string texte = "0";
  PendantNumerique([](TChampsSaisieNumerique& AChamp) {
    EXPECT_EQ(AChamp.selectedText(), "0");
    ASSERT_NE(AChamp.Boutons(), nullptr);
    EXPECT_TRUE(AChamp.Boutons()->isVisible());
    // The buttons touch the field's right edge, start one pixel above it and are two pixels
    // taller: a field 20 high gets buttons 9 wide and 22 high.
    EXPECT_EQ(AChamp.Boutons()->geometry(),
              QRect(AChamp.x() + AChamp.width(), AChamp.y() - 1, AChamp.height() / 2 - 1, AChamp.height() + 2));
    // The "0" is selected, so typing replaces it. The minus is dropped because negatives are not
    // allowed here, and the full stop becomes a comma.
    QTest::keyClicks(&AChamp, "-3.5");
    EXPECT_EQ(AChamp.text(), "3,5");
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirNombre(texte, false));
  EXPECT_EQ(texte, "3,5");
  EXPECT_DOUBLE_EQ(LireNombreZyVEdit(texte), 3.5);
  std::locale::global(avant);
}

TEST_F(Saisies, NombreNegatifSiAutorise) {
  std::string texte = "";
  PendantNumerique([](TChampsSaisieNumerique& AChamp) {
    // Of these keys the letter and the second comma are refused, while the leading minus is kept:
    // "-12,5".
    QTest::keyClicks(&AChamp, "-12a,,5");
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirNombre(texte, true));
  EXPECT_EQ(texte, "-12,5");
  EXPECT_EQ(ChampSaisieNumeriqueEnCours(), nullptr);
}

// The value goes 4, 5, 6, then back to 5. A programmatic click does not move the focus, so the
// entry is still running when Return validates it.
TEST_F(Saisies, BoutonsDuNombre) {
  std::string texte = "4";
  PendantNumerique([](TChampsSaisieNumerique& AChamp) {
    AChamp.Boutons()->Haut()->click();
    AChamp.Boutons()->Haut()->click();
    AChamp.Boutons()->Bas()->click();
    QTest::keyClick(&AChamp, Qt::Key_Return);
  });
  EXPECT_TRUE(SaisirNombre(texte, false));
  EXPECT_EQ(texte, "5");
}

}  // namespace NV_FICHIER
