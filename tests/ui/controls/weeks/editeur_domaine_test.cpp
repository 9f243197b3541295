// Tests of the week-domain editor's widgets on the offscreen platform: an editor 523 pixels wide whose
// strip is 521 pixels (cells of 10) under simulated clicks, drags and releases in each mode, a press
// outside the mask, the layout of its bands, the period markers placed, dragged (the pointer hidden
// meanwhile) and double-clicked, and months chosen in the month band.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTest>
#include <QTimer>

#include "core/date_heure.h"
#include "ui/controls/entry/saisies.h"
#include "ui/controls/lists/fantome.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/weeks/bulle_domaine.h"
#include "ui/controls/weeks/editeur_domaine.h"

using namespace nv;

namespace NV_FICHIER {

using M = TypeModeEditionCustomDomaine;

// Both bounds are included, so Semaines(8, 8) is week 8 alone. The tests use the same type for
// chosen weeks, for masks and for period starts, and join separate weeks with +.
TypeDomaine Semaines(int32_t ADebut, int32_t AFin) {
  TypeDomaine d;
  d.InclureIntervalle(ADebut, AFin);
  return d;
}

// A base class is built before the members of the class deriving from it. Inheriting from this one
// therefore creates the Qt application before the fixture's FEditeur, since a widget cannot be
// constructed without one.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// The callbacks write into FVus in the order they are raised, so a test can check both which
// events an action raised and their sequence. A test that assigns one of these callbacks again
// loses that entry from the log.
class EditeurDomaine : public ::testing::Test, private TApplicationAvant {
 protected:
  // A width of 523 leaves 521 for the strip, one pixel being kept on each side: 52 cells of 10
  // pixels plus a closing line. Showing the editor and then processing events settles the layout
  // before a test reads any geometry.
  EditeurDomaine() : FEditeur(nullptr, EncoderDate(2026, 9, 7)) {
    FEditeur.resize(523, 40);
    FEditeur.OnMouseDown = [this](QObject*) { FVus.push_back("down"); };
    FEditeur.OnClick = [this](QObject*) { FVus.push_back("click"); };
    FEditeur.SurPreModificationDomaine = [this](QObject*) { FVus.push_back("pre"); };
    FEditeur.SurPostModificationDomaine = [this](QObject*) { FVus.push_back("post"); };
    FEditeur.show();
    QApplication::processEvents();
  }
  QWidget* Bande() { return FEditeur.PanelDomaine(); }
  // Weeks count from 1 and cells are 10 pixels wide: week 8 covers x 70 to 79 and its centre is
  // 75. This holds only while the strip is 521 pixels wide; a label narrows the strip and shifts
  // the cells.
  static QPoint Centre(int32_t ASemaine) { return QPoint((ASemaine - 1) * 10 + 5, 10); }
  void Clic(int32_t ASemaine, Qt::KeyboardModifiers AModificateurs = Qt::NoModifier) {
    QTest::mouseClick(Bande(), Qt::LeftButton, AModificateurs, Centre(ASemaine));
  }
  // ABoutons gives the buttons held once the event has happened: the left one for a press or a
  // drag, none for a release or a hover. This is what lets a test hold a drag open between two
  // checks, which a whole simulated click cannot do. sendEvent delivers synchronously, so the
  // effects can be checked on the next line.
  static void Envoyer(QWidget* AWidget, QEvent::Type AType, QPoint APoint, Qt::MouseButtons ABoutons,
                      Qt::KeyboardModifiers AModificateurs = Qt::NoModifier) {
    // Qt expects a move to name no button as its cause; the held ones are passed separately in
    // ABoutons.
    QMouseEvent evenement(AType, APoint, AWidget->mapToGlobal(APoint),
                          AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, ABoutons, AModificateurs);
    QApplication::sendEvent(AWidget, &evenement);
  }

  TCustomDomaine FEditeur;
  std::vector<std::string> FVus;
};

TEST_F(EditeurDomaine, DispositionDeLaBande) {
  EXPECT_EQ(Bande()->geometry(), QRect(1, 1, 521, 38));
  EXPECT_EQ(FEditeur.Modele().LargeurCellule(), 10);
  EXPECT_FALSE(FEditeur.PanelPeriodes()->isVisible());
  FEditeur.SetLibelle("Semaines");
  // The label takes 64 pixels from x 1, so the strip starts at 65 and keeps 523 - 65 = 458 pixels.
  EXPECT_EQ(FEditeur.PanelLibelle()->geometry(), QRect(1, 1, 64, 38));
  EXPECT_EQ(Bande()->geometry(), QRect(65, 1, 458, 38));
}

TEST_F(EditeurDomaine, CommeListeSousLesClics) {
  FEditeur.SetModeEdition(M::meDomaineCommeListe);
  Clic(8);
  EXPECT_EQ(FEditeur.Domaine(), Semaines(8, 8));
  EXPECT_EQ(FVus, (std::vector<std::string>{"down", "click", "pre", "post"}));
  // Ctrl toggles: week 8 is already chosen, so the same click takes it out and leaves nothing
  // chosen.
  Clic(8, Qt::ControlModifier);
  EXPECT_TRUE(FEditeur.Domaine().EstVide());
  Clic(5);
  // Shift extends from the anchor set by the plain click on week 5. The second Shift-click on week
  // 7 gives 5 to 7, so the anchor stays on 5 and the new range replaces the former one instead of
  // being added to it.
  Clic(9, Qt::ShiftModifier);
  EXPECT_EQ(FEditeur.Domaine(), Semaines(5, 9));
  Clic(7, Qt::ShiftModifier);
  EXPECT_EQ(FEditeur.Domaine(), Semaines(5, 7));
}

TEST_F(EditeurDomaine, GlisserDepuisLAncre) {
  std::vector<int32_t> cellules;
  FEditeur.SurCelluleMouseMove = [&cellules](QObject*, int32_t ACellule) { cellules.push_back(ACellule); };
  // The press fixes the anchor on week 3. Each later position recomputes the range from it, so the
  // choice can shrink as well as grow: 3 to 6, then 3 to 52, then 3 to 8.
  Envoyer(Bande(), QEvent::MouseButtonPress, Centre(3), Qt::LeftButton);
  Envoyer(Bande(), QEvent::MouseMove, Centre(6), Qt::LeftButton);
  EXPECT_TRUE(FEditeur.Modele().EnCoursDEdition());
  EXPECT_EQ(FEditeur.Domaine(), Semaines(3, 6));
  // Beyond the strip the position is clamped to its last cell.
  Envoyer(Bande(), QEvent::MouseMove, QPoint(900, 10), Qt::LeftButton);
  EXPECT_EQ(FEditeur.Domaine(), Semaines(3, 52));
  // The release position counts too: the range ends on week 8, where the button is let go, and not
  // on the last week moved over.
  Envoyer(Bande(), QEvent::MouseButtonRelease, Centre(8), Qt::NoButton);
  EXPECT_EQ(FEditeur.Domaine(), Semaines(3, 8));
  EXPECT_FALSE(FEditeur.Modele().EnCoursDEdition());
  // Only the moves report a cell. The press on week 3 and the release on week 8 add nothing to the
  // list.
  EXPECT_EQ(cellules, (std::vector<int32_t>{6, 52}));
  EXPECT_EQ(FVus.back(), "post");
}

// In this mode there is no range to extend: the week under the pointer replaces the previous one,
// so pressing on 3, passing over 12 and releasing on 14 leaves 14 alone.
TEST_F(EditeurDomaine, UneSeuleSemaine) {
  FEditeur.SetModeEdition(M::meUneSeuleSemaine);
  Envoyer(Bande(), QEvent::MouseButtonPress, Centre(3), Qt::LeftButton);
  Envoyer(Bande(), QEvent::MouseMove, Centre(12), Qt::LeftButton);
  Envoyer(Bande(), QEvent::MouseButtonRelease, Centre(14), Qt::NoButton);
  EXPECT_EQ(FEditeur.Domaine(), Semaines(14, 14));
}

TEST_F(EditeurDomaine, AppuiHorsDuMasque) {
  FEditeur.SetMaskDomaine(Semaines(1, 10));
  Clic(20);
  // OnMouseDown is raised even for a press outside the mask, but the action stops there: no click,
  // no pre- or post-modification, and the choice is untouched.
  EXPECT_EQ(FVus, (std::vector<std::string>{"down"}));
  EXPECT_TRUE(FEditeur.Domaine().EstVide());
  // In mePeriode the strip chooses nothing, and raises nothing on a press.
  FVus.clear();
  FEditeur.SetModeEdition(M::mePeriode);
  // Week 5 lies inside the mask of weeks 1 to 10 still in force, so the silence comes from the
  // mode and not from the mask.
  Clic(5);
  EXPECT_TRUE(FVus.empty());
  EXPECT_TRUE(FEditeur.Domaine().EstVide());
}

TEST_F(EditeurDomaine, SemainesEtValeur) {
  FEditeur.SetNombreSemaines(0);
  EXPECT_EQ(FEditeur.Modele().NombreSemaines(), 52);
  FEditeur.SetValeur(-1);
  EXPECT_EQ(FEditeur.Modele().TexteValeur(), "xxx");
  FEditeur.SetValeur(3);
  // Raising the minimum pulls the current value up with it: 3 becomes 5.
  FEditeur.SetValeurMinimale(5);
  EXPECT_EQ(FEditeur.Modele().Valeur(), 5);
  EXPECT_TRUE(FEditeur.PanelValeur()->isEnabled());
  FEditeur.SetDomaine(Semaines(1, 20));
  FEditeur.SetMaskDomaine(Semaines(1, 10));
  // Writing the masked domain replaces only the weeks inside the mask. With weeks 1 to 20 chosen
  // and a mask of 1 to 10, an empty write clears 1 to 10 and keeps 11 to 20.
  FEditeur.SetDomaineMasque(TypeDomaine());
  EXPECT_EQ(FEditeur.Domaine(), Semaines(11, 20));
}

// Adds two period starts to the editor already built and shown by the base fixture. Starts at 10
// and 20 cut the year into three periods, 1 to 9, 10 to 19 and 20 to 52, since week 1 opens the
// first one without being listed.
class PeriodesEditeur : public EditeurDomaine {
 protected:
  PeriodesEditeur() {
    FEditeur.SetModeEdition(M::mePeriode);
    FEditeur.SetDomainePeriodes(Semaines(10, 10) + Semaines(20, 20));
    FEditeur.SurSelectionPeriode = [this](QObject*, int32_t ASemaine) {
      FVus.push_back("selection " + std::to_string(ASemaine));
    };
    QApplication::processEvents();
  }
  QWidget* BandePeriodes() { return FEditeur.PanelPeriodes(); }
};

TEST_F(PeriodesEditeur, MarqueursPlaces) {
  ASSERT_TRUE(BandePeriodes()->isVisible());
  EXPECT_EQ(BandePeriodes()->x(), Bande()->x());
  // An assertion and not an expectation, because the lines below index into the list. Entry 0
  // belongs to the period opening on week 1 and its marker stays hidden.
  ASSERT_EQ(FEditeur.ListePeriodes().size(), 3u);
  EXPECT_FALSE(FEditeur.ListePeriodes()[0]->isVisible());
  EXPECT_TRUE(FEditeur.ListePeriodes()[1]->isVisible());
  // A marker is 8 pixels wide and centred on the left edge of its week: week 10 begins at 90,
  // hence x 86, and week 20 at 190, hence 186.
  EXPECT_EQ(FEditeur.ListePeriodes()[1]->geometry(), QRect(86, 0, 8, BandePeriodes()->height()));
  EXPECT_EQ(FEditeur.ListePeriodes()[2]->x(), 186);
  // Period numbers start at 1 while the list starts at 0: week 15 is in period 2, whose marker is
  // entry 1.
  EXPECT_EQ(FEditeur.ModelePeriodes().SemaineToPeriode(15), 2);
  // The triangle drawn: black near its top, over the left edge of week 10.
  const QImage image = FEditeur.ListePeriodes()[1]->grab().toImage();
  EXPECT_EQ(image.pixelColor(4, 1), QColor(Qt::black));
}

// Bands and markers are graphic panels: a caller's OnPaint draws over what they painted.
TEST_F(PeriodesEditeur, LePeintDuPanneauPasseApresSonDessin) {
  TGraphicPanel* marqueur = FEditeur.ListePeriodes()[1];
  std::vector<TGraphicPanel*> emetteurs;
  marqueur->OnPaint = [&emetteurs](TGraphicPanel* ASender) {
    emetteurs.push_back(ASender);
    QPainter canvas(ASender);
    canvas.fillRect(0, 0, 2, 2, Qt::white);
  };
  const QImage image = marqueur->grab().toImage();
  // Comparing the whole list checks the sender and also that one grab calls the handler exactly
  // once. The marker's triangle does not depend on OnPaint, so it is still there at (4, 1) beside
  // the white corner.
  EXPECT_EQ(emetteurs, std::vector<TGraphicPanel*>{marqueur});
  EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::white));
  EXPECT_EQ(image.pixelColor(4, 1), QColor(Qt::black));
  // The label band: its own drawing (the text on the band), then the caller's.
  FEditeur.SetLibelle("Semaines");
  TGraphicPanel* libelle = FEditeur.PanelLibelle();
  const QImage avant = libelle->grab().toImage();
  // Unlike a marker's triangle, the label's text is itself drawn by an OnPaint handler, and
  // assigning another would erase it. The handler is copied first and called from the new one;
  // calling libelle->OnPaint there instead would recurse without end.
  const std::function<void(TGraphicPanel*)> dessin = libelle->OnPaint;
  int32_t appels = 0;
  libelle->OnPaint = [&dessin, &appels](TGraphicPanel* ASender) {
    dessin(ASender);
    ++appels;
  };
  EXPECT_EQ(libelle->grab().toImage(), avant);
  EXPECT_EQ(appels, 1);
}

TEST_F(PeriodesEditeur, GlisserUnMarqueurCacheLePointeur) {
  std::vector<std::string> modifications;
  FEditeur.ModelePeriodes().SurModificationPeriode = [&modifications](int32_t AAvant, int32_t AApres) {
    modifications.push_back(std::to_string(AAvant) + "->" + std::to_string(AApres));
  };
  // x 90 is the tip of week 10's marker. Moving to 120 puts the tip on the left edge of week 13,
  // since 120 / 10 + 1 = 13, and the marker's own left side at 120 - 4 = 116.
  Envoyer(BandePeriodes(), QEvent::MouseButtonPress, QPoint(90, 3), Qt::LeftButton);
  EXPECT_EQ(BandePeriodes()->cursor().shape(), Qt::BlankCursor);
  Envoyer(BandePeriodes(), QEvent::MouseMove, QPoint(120, 3), Qt::LeftButton);
  EXPECT_EQ(FEditeur.ListePeriodes()[1]->x(), 116);
  Envoyer(BandePeriodes(), QEvent::MouseButtonRelease, QPoint(120, 3), Qt::NoButton);
  EXPECT_NE(BandePeriodes()->cursor().shape(), Qt::BlankCursor);
  // The whole drag gives a single report, from the old start to the new one.
  EXPECT_EQ(modifications, (std::vector<std::string>{"10->13"}));
  EXPECT_EQ(FEditeur.ModelePeriodes().DomainePeriodes(), Semaines(13, 13) + Semaines(20, 20));
  EXPECT_EQ(FEditeur.ListePeriodes()[1]->x(), 116);
  // A drop on the previous start deletes this one.
  Envoyer(BandePeriodes(), QEvent::MouseButtonPress, QPoint(120, 3), Qt::LeftButton);
  Envoyer(BandePeriodes(), QEvent::MouseMove, QPoint(0, 3), Qt::LeftButton);
  // x 0 is the left edge of week 1, where the first period begins. The start at 13 disappears, and
  // the two periods left are 1 to 19 and 20 to 52.
  Envoyer(BandePeriodes(), QEvent::MouseButtonRelease, QPoint(0, 3), Qt::NoButton);
  EXPECT_EQ(FEditeur.ModelePeriodes().DomainePeriodes(), Semaines(20, 20));
  EXPECT_EQ(FEditeur.ListePeriodes().size(), 2u);
}

TEST_F(PeriodesEditeur, ClicsEtDoubleClics) {
  FVus.clear();
  Envoyer(BandePeriodes(), QEvent::MouseButtonPress, QPoint(90, 3), Qt::LeftButton);
  Envoyer(BandePeriodes(), QEvent::MouseButtonRelease, QPoint(90, 3), Qt::NoButton);
  // A press and release without a move select the period and raise the post-modification event,
  // but neither the pre-modification nor the click one.
  EXPECT_EQ(FVus, (std::vector<std::string>{"down", "selection 10", "post"}));
  // The period band picks the nearest week edge, not the cell under the pointer: 136 falls in week
  // 14's cell (130 to 139) but is closer to 140, the left edge of week 15.
  QTest::mouseDClick(BandePeriodes(), Qt::LeftButton, Qt::NoModifier, QPoint(136, 3));
  EXPECT_TRUE(FEditeur.ModelePeriodes().DomainePeriodes().Contient(15));
  QTest::mouseDClick(Bande(), Qt::LeftButton, Qt::NoModifier, Centre(30));
  EXPECT_TRUE(FEditeur.ModelePeriodes().DomainePeriodes().Contient(30));
  // Starts at 10, 15, 20 and 30, plus the period opening on week 1, make five. The double-click on
  // week 1 that follows adds none, as a period already begins there.
  EXPECT_EQ(FEditeur.ListePeriodes().size(), 5u);
  QTest::mouseDClick(Bande(), Qt::LeftButton, Qt::NoModifier, Centre(1));
  EXPECT_EQ(FEditeur.ListePeriodes().size(), 5u);
}

TEST_F(EditeurDomaine, MoisChoisisDansLaBandeDesMois) {
  FEditeur.SetModeEdition(M::meMois);
  EXPECT_TRUE(FEditeur.InfosMois());
  QWidget* mois = FEditeur.PanelMois();
  ASSERT_GT(mois->height(), 1);
  TModeleMoisDomaine& modele = FEditeur.ModeleMois();
  // The month rectangles depend on this scale, so it is computed before centre reads them. The
  // last argument is the strip's offset from the month band, which keeps the months aligned with
  // the weeks.
  modele.CalculerEchelle(mois->width(), mois->height(), Bande()->x() - mois->x());
  const auto centre = [&](int32_t AMois) {
    return QPoint((modele.RectangleMois(AMois).Left + modele.RectangleMois(AMois).Right) / 2, mois->height() / 2);
  };
  Envoyer(mois, QEvent::MouseButtonPress, centre(2), Qt::LeftButton);
  Envoyer(mois, QEvent::MouseMove, centre(4), Qt::LeftButton);
  Envoyer(mois, QEvent::MouseButtonRelease, centre(4), Qt::NoButton);
  // Bit n stands for month n. The drag from 2 to 4 also takes in month 3, which received no event
  // of its own: 4 + 8 + 16 = 28.
  EXPECT_EQ(FEditeur.Modele().Mois().FMois, (1u << 2) | (1u << 3) | (1u << 4));
  EXPECT_FALSE(FEditeur.Domaine().EstVide());
  EXPECT_EQ(FVus.back(), "post");
}

}  // namespace NV_FICHIER

namespace NV_FICHIER {

TEST_F(EditeurDomaine, UneSeuleBulleDansLeProgramme) {
  FEditeur.Modele().CellHint = true;
  FEditeur.SurAccederInfoFantome = [](QObject*, int32_t ASemaine) { return "semaine " + std::to_string(ASemaine); };
  // No button is held, so this is a hover and not a drag. The hint needs CellHint to be on, and
  // its text is asked for again when the pointer reaches another cell.
  Envoyer(Bande(), QEvent::MouseMove, Centre(3), Qt::NoButton);
  ASSERT_NE(Fantome(), nullptr);
  EXPECT_EQ(Fantome()->Caption(), "semaine 3");
  EXPECT_EQ(EtatBulleDomaine().PanelBulle, Bande());
  Envoyer(Bande(), QEvent::MouseMove, Centre(4), Qt::NoButton);
  EXPECT_EQ(Fantome()->Caption(), "semaine 4");
  // A hint on another editor's strip ends this one.
  TCustomDomaine autre(nullptr, EncoderDate(2026, 9, 7));
  autre.resize(523, 40);
  autre.Modele().CellHint = true;
  autre.SurAccederInfoFantome = [](QObject*, int32_t) { return std::string("autre"); };
  autre.show();
  QApplication::processEvents();
  Envoyer(autre.PanelDomaine(), QEvent::MouseMove, Centre(7), Qt::NoButton);
  EXPECT_EQ(EtatBulleDomaine().PanelBulle, autre.PanelDomaine());
  EXPECT_EQ(Fantome()->Caption(), "autre");
  // Leaving the cells ends it.
  Envoyer(autre.PanelDomaine(), QEvent::MouseMove, QPoint(600, 10), Qt::NoButton);
  // x 600 is past the 521-pixel strip. A hover there is on no cell and closes the hint, whereas a
  // drag beyond the end is clamped to week 52.
  EXPECT_EQ(Fantome(), nullptr);
  EXPECT_FALSE(EtatBulleDomaine().BulleActive);
}

}  // namespace NV_FICHIER

namespace NV_FICHIER {

// A choice's post-modification handler that changes the cell hint leaves it as it was after the release.
TEST_F(EditeurDomaine, LaBulleRevientApresLaPostModification) {
  FEditeur.SetModeEdition(M::meDomaineCommeListe);
  // Both starting values are tried, since a single one would not tell restoring the hint from
  // forcing it on or off. The handler must see the value in force before the click, flip it, and
  // find its change undone once the click is over.
  for (const bool bulle : {true, false}) {
    FEditeur.Modele().CellHint = bulle;
    std::vector<bool> vues;
    FEditeur.SurPostModificationDomaine = [this, &vues](QObject*) {
      vues.push_back(FEditeur.Modele().CellHint);
      FEditeur.Modele().CellHint = !FEditeur.Modele().CellHint;
    };
    Clic(bulle ? 8 : 9);
    // One entry also proves that the handler ran once; a second call would have flipped the hint
    // back and hidden a missing restoration.
    EXPECT_EQ(vues, std::vector<bool>{bulle});
    EXPECT_EQ(FEditeur.Modele().CellHint, bulle);
    EXPECT_EQ(FEditeur.Domaine(), Semaines(bulle ? 8 : 9, bulle ? 8 : 9));
  }
}

// Each font goes into its band; the month band's and the period band's lay the editor out again.
TEST_F(EditeurDomaine, LesPolicesVontDansLeursBandes) {
  FEditeur.resize(523, 80);
  FEditeur.SetInfosMois(true);
  FEditeur.SetModeEdition(M::mePeriode);
  QFont mois("Arial");
  mois.setPixelSize(30);
  FEditeur.SetFontInfosMois(mois);
  // The font's height depends on the platform, so the expected geometry is derived from it. With a
  // height of 34, the month band starts at 80 - 34 - 5 = 41 and is 36 high.
  const int32_t hm = QFontMetrics(mois).height();
  EXPECT_EQ(FEditeur.PanelMois()->font(), mois);
  EXPECT_EQ(FEditeur.HauteurInfos(), 4 + hm);
  EXPECT_EQ(FEditeur.PanelMois()->geometry(), QRect(1, 80 - hm - 5, 521, hm + 2));
  // What is left above the month band, on which the period band and the strip are laid out. The
  // strip ends at (hp + 1) + (a - hp - 2) = a - 1, which is exactly where the month band starts.
  const int32_t a = 80 - (hm + 2) - 2;
  QFont periodes("Arial");
  periodes.setPixelSize(20);
  const int32_t hp = QFontMetrics(periodes).height();
  // The font has to be taller than this bound, or the height checked below would not show that it
  // comes from the font.
  ASSERT_GT(hp, std::min(a / 3, 8));
  FEditeur.SetFontInfosPeriodes(periodes);
  EXPECT_EQ(FEditeur.PanelPeriodes()->font(), periodes);
  EXPECT_EQ(FEditeur.PanelPeriodes()->height(), hp);
  EXPECT_EQ(Bande()->geometry(), QRect(1, hp + 1, 521, a - hp - 2));
  // Pairs a setter with its getter and the panel that must receive the font, so that one loop
  // covers three bands. The font of the numbers goes to the strip itself.
  struct Cas {
    void (TCustomDomaine::*Ecrire)(const QFont&);
    const QFont& (TCustomDomaine::*Lire)() const;
    QWidget* Panneau;
  };
  for (const Cas& cas : {Cas{&TCustomDomaine::SetFontLibelle, &TCustomDomaine::FontLibelle, FEditeur.PanelLibelle()},
                         Cas{&TCustomDomaine::SetFontValeur, &TCustomDomaine::FontValeur, FEditeur.PanelValeur()},
                         Cas{&TCustomDomaine::SetFontNombres, &TCustomDomaine::FontNombres, Bande()}}) {
    QFont police("Arial");
    police.setPixelSize(17);
    police.setItalic(true);
    (FEditeur.*cas.Ecrire)(police);
    EXPECT_EQ(cas.Panneau->font(), police);
    EXPECT_EQ((FEditeur.*cas.Lire)(), police);
  }
  // The week-number band keeps its own.
  EXPECT_EQ(FEditeur.PanelSemaines()->font().pointSize(), 7);
}

TEST_F(EditeurDomaine, DatesEnTexte) {
  EXPECT_EQ(FEditeur.PremierJourTexte(), "07/09/2026");
  // The last day is extended to the end of its week: the 23rd is a Wednesday, so the range closes
  // on Sunday the 27th and holds three weeks from 7 September.
  EXPECT_TRUE(FEditeur.SetDernierJourTexte("23/09/2026"));
  EXPECT_EQ(FEditeur.DernierJourTexte(), "27/09/2026");
  EXPECT_EQ(FEditeur.Modele().NombreSemaines(), 3);
  // Text that is not a date throws, while a valid date before the first day is refused with false.
  // Either way the three weeks stay as they were.
  EXPECT_THROW(FEditeur.SetDernierJourTexte("xx"), EConvertError);
  EXPECT_FALSE(FEditeur.SetDernierJourTexte("01/09/2026"));
  EXPECT_EQ(FEditeur.Modele().NombreSemaines(), 3);
  // Moving the first day keeps the number of weeks, not the last day: three weeks from 14
  // September end on 4 October.
  FEditeur.SetPremierJourTexte("14/09/2026");
  EXPECT_EQ(FEditeur.DernierJourTexte(), "04/10/2026");
  FEditeur.SetPremierJourTexte("");
  EXPECT_EQ(FEditeur.PremierJourTexte(), "07/09/2026");
  EXPECT_TRUE(FEditeur.SetDernierJourTexte(""));
  EXPECT_EQ(FEditeur.DernierJourTexte(), "27/09/2026");
}

}  // namespace NV_FICHIER

namespace NV_FICHIER {

TEST_F(EditeurDomaine, ValeurSaisieHorsDesBornes) {
  FEditeur.SetEditionValeur(true);
  FEditeur.SetValeurMinimale(1);
  FEditeur.SetValeur(5);
  int horsIntervalle = 0;
  FEditeur.SurSaisieValeurHorsInterval = [&horsIntervalle](QObject*) { ++horsIntervalle; };
  ASSERT_TRUE(FEditeur.PanelValeur()->isVisible());
  ASSERT_TRUE(FEditeur.PanelValeur()->isEnabled());
  // The typing is queued before the click because the click does not return until the entry is
  // finished: the timer fires while the field is open, types and confirms with Return.
  QTimer::singleShot(0, [] {
    ASSERT_NE(ChampSaisieNumeriqueEnCours(), nullptr);
    QTest::keyClicks(ChampSaisieNumeriqueEnCours(), "60");
    QTest::keyClick(ChampSaisieNumeriqueEnCours(), Qt::Key_Return);
  });
  QTest::mouseClick(FEditeur.PanelValeur(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // 60 is refused: the out-of-range event is raised and the value stays at 5, yet the
  // post-modification event still comes last.
  EXPECT_EQ(horsIntervalle, 1);
  EXPECT_EQ(FEditeur.Modele().Valeur(), 5);
  EXPECT_EQ(FVus.back(), "post");
  QTimer::singleShot(0, [] {
    QTest::keyClicks(ChampSaisieNumeriqueEnCours(), "12");
    QTest::keyClick(ChampSaisieNumeriqueEnCours(), Qt::Key_Return);
  });
  QTest::mouseClick(FEditeur.PanelValeur(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  // 12 replaces the 5 shown in the field instead of being appended to it, and the out-of-range
  // count does not move.
  EXPECT_EQ(FEditeur.Modele().Valeur(), 12);
  EXPECT_EQ(horsIntervalle, 1);
  // This state is reached through a free function, so it outlives the fixture's editor; it is put
  // back to 0 for the tests that run afterwards.
  EtatSaisie() = 0;
}

}  // namespace NV_FICHIER

namespace NV_FICHIER {

TEST_F(EditeurDomaine, CouleursDesCellulesSuiventLaCouleurJusquACeQuOnLesDonne) {
  FEditeur.SetColor(clSilver);
  EXPECT_EQ(FEditeur.CouleurSelection(), clSilver);
  EXPECT_EQ(FEditeur.CouleurNonSelection(), clSilver);
  FEditeur.SetCouleurSelection(clRed);
  // Setting the selection colour detached it from the general colour, so this write reaches only
  // the unchosen cells' colour, which was never given one of its own.
  FEditeur.SetColor(clWhite);
  EXPECT_EQ(FEditeur.CouleurSelection(), clRed);
  EXPECT_EQ(FEditeur.CouleurNonSelection(), clWhite);
  // An unchosen cell in the unchosen colour, a chosen one in the chosen colour.
  FEditeur.SetDomaine(Semaines(3, 3));
  const QImage image = Bande()->grab().toImage();
  EXPECT_EQ(CouleurDePixel(image.pixel(Centre(2))), clWhite);
  EXPECT_EQ(CouleurDePixel(image.pixel(Centre(3))), clRed);
}

}  // namespace NV_FICHIER
