// Tests of the skin engine's wrappers: the heights after construction, the mask only with a skin
// entry, the gauge's limits at once and its progress colour, the combo box's silent setters, search
// and list width, the numeric edit's decimal key and out-of-range event, and the edit's menu (the
// enabling table, a read-only edit's menu).
#include <gtest/gtest.h>

#include <clocale>

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

#include "core/support/dossier_temporaire.h"
#include "ui/controls/skinned/menu_edition.h"
#include "ui/controls/skinned/nv_bs_controles.h"
#include "ui/controls/skinned/nv_bs_saisies.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/utilitaires_couleur.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace NV_FICHIER {

// Qt requires a QApplication before any QWidget is built, so SetUp obtains one before each test
// body declares its controls. EditionNumerique inherits this; the menu's table test builds no
// widget and does without the fixture.
class Enveloppes : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

// The test skin with a gauge: its trough in the Olive shades, its filled part green.
TNvbsSkinData* SkinAvecJauge(const std::string& ADossier) {
  // The picture is two halves of six columns: 0 to 5 for the trough, 6 to 11 for the filled part.
  // The rectangles in the skin text, 0,0,6,4 and 6,0,12,4, cut it at the same place, so the three
  // must change together.
  std::vector<TColor> jauge(6, JeuxCouleursOlive().CouleurLight);
  jauge.insert(jauge.end(), 6, 0x0033FF33);
  // The text declares a jauge entry and an edit entry and none for a panel; the mask test relies
  // on that absence.
  EcrireFichierSkin(
      ADossier + "/jauge.skn",
      "[images]\nCI_jauge = images/CI_jauge.bmp\nvide = images/vide.bmp\n"
      "[jauge]\nimage = CI_jauge\nnormal = 0,0,6,4\nenfonce = 6,0,12,4\n"
      "[edit]\nimage = vide\nnormal = 0,0,11,4\n",
      {{"CI_jauge", test::ImageNuancier(jauge, 4)}, {"vide", test::ImageNuancier(test::CouleursNuancierOlive(), 4)}});
  // The skin is returned as a bare pointer and belongs to the caller; both tests that call this
  // hand it to a UniqueObjet at once.
  auto* skin = Creer<TNvbsSkinData>();
  skin->LoadFromCompressedFile(ADossier + "/jauge.skn");
  skin->SetSkinJeuxCouleurs(JeuxCouleursOlive());
  return skin;
}

// Copies the six columns from x = 6, the filled half of the gauge's bitmap, and takes their
// dominant colour, so the trough cannot influence the answer.
TColor CouleurRemplissage(const TNvbsSkinGauge& AJauge) {
  TBitmap partie;
  partie.SetImage(AJauge.BitmapJauge().Image().copy(6, 0, 6, 4));
  return TUtilitairesCouleur::CouleurDominante(partie);
}

TEST_F(Enveloppes, HauteursEtMasques) {
  TNvbsSkinGauge jauge;
  TNvbsSkinPanel panneau;
  TNvbsSkinEdit edit;
  TNvbsSkinComboBox combo;
  TNvbsSkinSpinEdit spin;
  TNvbsSkinNumericEdit numerique;
  // The heights are read before any resize and before any skin, so they can come from nothing but
  // construction.
  for (QWidget* controle : std::initializer_list<QWidget*>{&jauge, &panneau, &edit, &combo, &spin, &numerique})
    EXPECT_EQ(controle->height(), HauteurControleSkinne);
  // Without a skin: no mask; with the skin's entry: rounded, or notched for the combo box.
  EXPECT_TRUE(edit.mask().isEmpty());
  test::DossierTemporaire dossier;
  UniqueObjet<TNvbsSkinData> skin(SkinAvecJauge(dossier.Chemin()));
  // The size is fixed first because the points tested below depend on it: in 100 by 17, (0, 0) is
  // a corner and (50, 8) the middle.
  edit.resize(100, 17);
  edit.SetNvSkinData(skin.get());
  EXPECT_FALSE(edit.mask().isEmpty());
  EXPECT_FALSE(edit.mask().contains(QPoint(0, 0)));
  EXPECT_TRUE(edit.mask().contains(QPoint(50, 8)));
  combo.resize(100, 17);
  combo.SetNvSkinData(skin.get());
  // In a width of 100 the last column is 99. Columns 99 and 97 are cut from the top row and 96 is
  // kept, so the notch is three pixels wide there.
  EXPECT_FALSE(combo.mask().contains(QPoint(99, 0)));
  EXPECT_FALSE(combo.mask().contains(QPoint(97, 0)));
  EXPECT_TRUE(combo.mask().contains(QPoint(96, 0)));
  // No entry for a panel in this skin: no mask.
  panneau.SetNvSkinData(skin.get());
  EXPECT_TRUE(panneau.mask().isEmpty());
  TNvbsSkinPanelEdit panneauEdit;
  panneauEdit.resize(80, 17);
  // The text area starts at 2, 2 and runs to the right and bottom edges: 2 + 78 = 80 and 2 + 15 =
  // 17. A duration starts one pixel higher and stops one pixel short on the right: 1 + 16 = 17 but
  // 2 + 77 = 79.
  EXPECT_EQ(panneauEdit.ClientRectEdit(EnumTypeEdition::TE_CHAINE), QRect(2, 2, 78, 15));
  EXPECT_EQ(panneauEdit.ClientRectEdit(EnumTypeEdition::TE_DUREE), QRect(2, 1, 77, 16));
}

TEST_F(Enveloppes, LimitesDeLaJaugeEnUneFois) {
  TNvbsSkinGauge jauge;
  // The spy is in place before the first call, so the count of zero at the end covers both changes
  // of limits.
  QSignalSpy valeurs(&jauge, &QProgressBar::valueChanged);
  // A maximum of 5 under a minimum of 10 is raised to 10, and the value 20 is then held to that
  // single possible value.
  jauge.InitialiserLimites(10, 5, 20);
  EXPECT_EQ(jauge.minimum(), 10);
  EXPECT_EQ(jauge.maximum(), 10);
  EXPECT_EQ(jauge.value(), 10);
  // The value is held from below too: -4 becomes the minimum, 0.
  jauge.InitialiserLimites(0, 100, -4);
  EXPECT_EQ(jauge.value(), 0);
  EXPECT_EQ(valeurs.count(), 0);
}

TEST_F(Enveloppes, CouleurDeLaJauge) {
  test::DossierTemporaire dossier;
  UniqueObjet<TNvbsSkinData> skin(SkinAvecJauge(dossier.Chemin()));
  TNvbsSkinGauge jauge;
  // The colour is set before any skin on purpose: the gauge has no bitmap yet and must remember
  // red until SetNvSkinData gives it one.
  jauge.SetNvCouleur(clRed);
  EXPECT_TRUE(jauge.BitmapJauge().Vide()) << "only stored without a skin";
  jauge.SetNvSkinData(skin.get());
  // The default is measured on the skin's picture, so it stays green even while red is the colour
  // in force.
  EXPECT_EQ(jauge.CouleurDefaut(), 0x0033FF33);
  EXPECT_EQ(CouleurRemplissage(jauge), clRed) << "shown once a skin applies";
  // Column 8 lies in the filled half. Finding it still green shows that the gauge recolours its
  // own bitmap and leaves alone the picture held by the skin.
  const int32_t numero = skin->ChercherEntree("jauge")->NumeroImage;
  EXPECT_EQ(CouleurDePixel(skin->ActivePicture(numero)->Image().pixel(8, 1)), 0x0033FF33) << "the skin's own picture";
  // Giving back the measured default is how a caller undoes a custom colour; no separate reset is
  // needed.
  jauge.SetNvCouleur(jauge.CouleurDefaut());
  EXPECT_EQ(CouleurRemplissage(jauge), 0x0033FF33) << "back to the measured colour";
}

TEST_F(Enveloppes, ComboSilencieuxEtRecherche) {
  TNvbsSkinComboBox combo;
  // Both spies stay connected for the whole test, so every count below is a running total, not the
  // result of the last call.
  QSignalSpy index(&combo, &QComboBox::currentIndexChanged);
  QSignalSpy texte(&combo, &QComboBox::currentTextChanged);
  combo.SetInitAddStrComboBox("Lundi");
  combo.SetInitAddStrComboBox("Mardi");
  combo.SetInitIndex(1);
  // The list is emptied while Mardi is selected, the case in which a plain clear would change the
  // current index and signal it.
  combo.InitClear();
  combo.SetInitAddStrComboBox("Lundi");
  combo.SetInitAddStrComboBox("Mardi");
  combo.SetInitIndex(0);
  EXPECT_EQ(index.count(), 0);
  EXPECT_EQ(texte.count(), 0);
  EXPECT_EQ(combo.currentIndex(), 0);
  // The search ignores case: "mardi" finds "Mardi" at index 1.
  EXPECT_EQ(combo.FindItem("mardi"), 1);
  EXPECT_EQ(combo.SelectItem("Jeudi"), -1);
  EXPECT_EQ(combo.currentIndex(), 0) << "an absent item leaves the selection";
  // The selection moves from 0 to 1, which gives the one signal counted next; that total also
  // shows that the search and the failed selection above emitted none.
  EXPECT_EQ(combo.SelectItem("Mardi"), 1);
  EXPECT_EQ(index.count(), 1) << "the plain operations signal";
  combo.Clear();
  EXPECT_EQ(combo.count(), 0);
  EXPECT_EQ(combo.currentIndex(), -1);
}

TEST_F(Enveloppes, LargeurDeLaListe) {
  TNvbsSkinComboBox combo;
  combo.resize(200, 17);
  combo.addItem("a");
  combo.addItem("bb");
  combo.SetAutoListSize(true);
  combo.AjusterLargeurListe();
  // Zero stands for no width imposed on the list, here because both items fit in the combo's 200
  // pixels.
  EXPECT_EQ(combo.LargeurListe(), 0) << "narrower items: the combo's own width";
  // The text has to be wider than 200 pixels, or the list would keep the combo's width and the
  // next checks would fail.
  const QString long_(QStringLiteral("Un élément bien plus large que la liste déroulante"));
  combo.addItem(long_);
  // The expected width is computed from the list's own font, plus 20 pixels, because text widths
  // change with the fonts installed.
  const int32_t voulue = QFontMetrics(combo.view()->font()).horizontalAdvance(long_) + 20;
  EXPECT_EQ(combo.CalcListWidth(), voulue);
  combo.AjusterLargeurListe();
  EXPECT_EQ(combo.LargeurListe(), voulue);
  // The long text is still the widest item, so any growth beyond the earlier width comes from the
  // number of items, now 23.
  for (int i = 0; i < 20; ++i) combo.addItem(QString::number(i));
  combo.AjusterLargeurListe();
  EXPECT_GT(combo.LargeurListe(), voulue) << "more items than shown: room for the scroll bar";
  combo.SetAutoListSize(false);
}

class EditionNumerique : public Enveloppes {
 protected:
  // Sends the text as separate key presses, because setText would not pass through the key
  // handling under test. The edit is emptied first, so what it holds afterwards is just what it
  // accepted.
  void Saisir(TNvbsSkinNumericEdit& AEdit, const char* ATexte) {
    AEdit.clear();
    QTest::keyClicks(&AEdit, ATexte);
  }
};

TEST_F(EditionNumerique, PointDevientVirguleQuelleQueSoitLaLocale) {
  TNvbsSkinNumericEdit edit;
  edit.SetValueType(TValueType::vtFloat);
  const QLocale precedente;
  // Copied into a string because the pointer returned by setlocale may be invalidated by the next
  // call to it.
  const std::string lcNumeric = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* locale : {"C", "fr_FR.UTF-8"}) {
    std::setlocale(LC_NUMERIC, locale);
    // Qt's default locale is changed along with the C library's, since a conversion could consult
    // either. The part after the dot is cut: "fr_FR.UTF-8" gives "fr_FR", and "C" stays as it is.
    QLocale::setDefault(QLocale(QString::fromLatin1(locale).section('.', 0, 0)));
    Saisir(edit, "1.5");
    EXPECT_EQ(edit.text().toStdString(), "1,5") << locale;
    EXPECT_DOUBLE_EQ(edit.Value(), 1.5) << locale;
    // The a and the x are dropped one by one while the comma is kept, so five keys leave "2,5".
    Saisir(edit, "2a,x5");
    EXPECT_EQ(edit.text().toStdString(), "2,5") << "other keys are refused";
  }
  // Both locales belong to the whole process and would leak into later tests. The checks in the
  // loop are EXPECT, which do not leave the function, so these two lines are reached even when one
  // fails.
  std::setlocale(LC_NUMERIC, lcNumeric.c_str());
  QLocale::setDefault(precedente);
  // An integer takes no separator.
  edit.SetValueType(TValueType::vtInteger);
  // The point is dropped rather than ending the input, so the digits on either side close up:
  // "-1.5" leaves "-15".
  Saisir(edit, "-1.5");
  EXPECT_EQ(edit.text().toStdString(), "-15");
  edit.SetValueType(TValueType::vtFloat);
  edit.SetValue(3.25);
  EXPECT_EQ(edit.text().toStdString(), "3,25");
}

TEST_F(EditionNumerique, CorrectionMinMaxUneFois) {
  QWidget fenetre;
  auto* edit = new TNvbsSkinNumericEdit(&fenetre);
  // The correction takes place when the edit loses the focus, so a second widget is needed to
  // receive it. The window owns both.
  auto* autre = new QLineEdit(&fenetre);
  autre->move(0, 40);
  edit->SetMinValue(0);
  edit->SetMaxValue(10);
  int corrections = 0;
  double lue = -1;
  // The handler reads the value during the call, which is what lets the test tell the order of the
  // event and the correction apart.
  edit->OnAutoCorrectionMinMax = [&](QObject* ASender) {
    EXPECT_EQ(ASender, edit);
    lue = edit->Value();
    ++corrections;
  };
  fenetre.show();
  QApplication::setActiveWindow(&fenetre);
  // Focus events reach a widget only in the active window; without this wait the edit might never
  // gain or lose the focus, so the test stops here if activation fails.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
  edit->setFocus();
  Saisir(*edit, "12");
  autre->setFocus();
  EXPECT_EQ(corrections, 1);
  EXPECT_EQ(lue, 12) << "raised before the edit brings the value back";
  EXPECT_EQ(edit->text().toStdString(), "10");
  edit->setFocus();
  Saisir(*edit, "7");
  autre->setFocus();
  EXPECT_EQ(corrections, 1) << "in range";
  EXPECT_EQ(edit->cursorPosition(), 0) << "the caret back at the start";
  // With no handler set the value must still be corrected: 40 comes back to the maximum, 10.
  edit->OnAutoCorrectionMinMax = nullptr;
  edit->setFocus();
  Saisir(*edit, "40");
  autre->setFocus();
  EXPECT_EQ(edit->text().toStdString(), "10");
}

TEST(MenuEdition, TableDesActivations) {
  struct Cas {
    TEtatEdition Etat;
    // The six results follow the menu's order: undo, cut, copy, paste, delete, select all. In the
    // third case read-only turns off cut, paste and delete but leaves undo and copy.
    TActivationMenuEdition Attendu;
  } const cas[] = {
      // undo, selection, read-only, clipboard, all selected
      {{false, false, false, false, false}, {false, false, false, false, false, true}},
      {{true, true, false, true, false}, {true, true, true, true, true, true}},
      {{true, true, true, true, false}, {true, false, true, false, false, true}},
      {{false, false, true, true, true}, {false, false, false, false, false, false}},
  };
  for (const Cas& c : cas) EXPECT_EQ(ActivationMenuEdition(c.Etat), c.Attendu);
}

TEST_F(Enveloppes, MenuDUneEditionEnLectureSeule) {
  TNvbsSkinEdit edit;
  edit.setText("Bonjour");
  // Three letters of seven are selected, so both Copier and Sélectionner tout have a reason to be
  // enabled.
  edit.setSelection(0, 3);
  edit.setReadOnly(true);
  // Text is put on the clipboard so that Coller can be disabled by the read-only state alone, not
  // by an empty clipboard.
  QApplication::clipboard()->setText("presse-papiers");
  TNvSkinPopupMenu* menu = edit.CreerMenuContextuel();
  // Six commands and two separators. This is an ASSERT because index 7 is used further down and
  // would run past a shorter list.
  ASSERT_EQ(menu->actions().size(), 8);
  std::vector<std::pair<std::string, bool>> elements;
  for (QAction* action : menu->actions())
    elements.emplace_back(action->isSeparator() ? "-" : action->text().toStdString(), action->isEnabled());
  const std::vector<std::pair<std::string, bool>> attendus{
      {"Annuler", false}, {"-", true},          {"Couper", false}, {"Copier", true},
      {"Coller", false},  {"Supprimer", false}, {"-", true},       {"Sélectionner tout", true}};
  EXPECT_EQ(elements, attendus);
  EXPECT_EQ(menu->PopupComponent(), &edit);
  // The items run the edit's operations.
  menu->actions()[7]->trigger();
  EXPECT_EQ(edit.selectedText().toStdString(), "Bonjour");
  // The menu is asked for again because its enabled items reflect the edit at the time of the
  // call: the same item was enabled before the trigger.
  EXPECT_EQ(edit.CreerMenuContextuel()->actions()[7]->isEnabled(), false) << "all selected already";
}

}  // namespace NV_FICHIER
