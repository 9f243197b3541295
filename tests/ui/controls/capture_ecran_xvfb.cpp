// The screen-capture tests of the colours and the controls, run on a real X display (Xvfb, started by
// capture_ecran.sh; never on the offscreen platform): a window shows the 21 colour sets as rows of
// 20 x 20 swatches and a picture drawn in "Olive" recoloured into "Fraise", drawn with its $00FF00FF
// pixels left out; the screen's pixels must be the colours themselves. A white form skinned in
// "Souris" (the build's skin file) shows a rounded panel (its square corner in the border colour, the
// form's white at the rounded ones), a main title strip running from CouleurFoncee to CouleurMoyen1
// with its close and help buttons, and a short skinned button 75 pixels wide. An unskinned
// confirmation with Oui, Non and Annuler shows the screen behind at its rounded corners, a 3-pixel
// outline in $00737373 around the box's $00F2F2F2 and its white display panel, its buttons packed to
// the right 2 pixels apart, "&Oui" focused; Escape then answers 2. A white gallery form without skin
// shows a 200 x 100 memo with both bars (its text area 182 x 82 at (1, 1), the bars beside and under
// it), a group box's title black and then $00B3B3B3 once disabled, a bullet title "W" 16 high with its
// 8 x 8 grey disc and its line to the right edge, and a calendar's 6 x 7 grid with the selected day
// marked in the highlight colour, a forbidden Sunday in grey and another day in the day colour (its
// strokes as anti-aliased text shows them, whatever the font).
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>
#include <cstdlib>

#include "ui/controls/dialogs/messages.h"
#include "ui/controls/skinned/nv_calendrier.h"
#include "ui/controls/skinned/nv_group_box.h"
#include "ui/controls/skinned/nv_memo_scroll_bars.h"
#include "ui/controls/skinned/nv_puce_titre.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/controls/skinned/outils_couleurs_dessin.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/controls/skins/moteur_skin.h"
#include "ui/controls/skins/nv_skinnable.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/skins/panel_arrondi.h"
#include "ui/controls/skins/skin_panel_titre.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/skin_essai.h"

using namespace nv;

namespace {

// Swatch i of set j at (MargeGalerie + i × PasGalerie, MargeGalerie + j × PasGalerie), 20 x 20.
constexpr int MargeGalerie = 10, PasGalerie = 24, CoteCase = 20;
// The recoloured picture, each of its pixels drawn as a 10 x 10 block, at (OrigineImage, MargeGalerie).
constexpr int OrigineImage = 200, Agrandissement = 10;
constexpr TColor Fond = 0x406080;

class TGalerie : public QWidget {
 public:
  TGalerie() {
    resize(OrigineImage + 12 * Agrandissement, MargeGalerie * 2 + NombreJeuxCouleursPredefinis * PasGalerie);
    UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
    FImage.reset(test::NuancierOlive());
    const TJeuxCouleurs fraise = JeuxCouleurs(EnumJeuCouleurs::Fraise);
    skin->ChangeCouleurBitmap(FImage.get(), JeuxCouleursOlive(), &fraise, false);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter peintre(this);
    peintre.fillRect(rect(), QColor(PixelDeCouleur(Fond)));
    for (int32_t j = 0; j < NombreJeuxCouleursPredefinis; ++j) {
      const std::vector<TColor> teintes = test::TeintesDe(JeuxCouleurs(static_cast<EnumJeuCouleurs>(j)));
      for (size_t i = 0; i < teintes.size(); ++i)
        peintre.fillRect(
            QRect(MargeGalerie + static_cast<int>(i) * PasGalerie, MargeGalerie + j * PasGalerie, CoteCase, CoteCase),
            QColor(PixelDeCouleur(teintes[i])));
    }
    const QImage image = ImageTransparente(*FImage, QRect(0, 0, FImage->Largeur(), FImage->Hauteur()), clFuchsia);
    peintre.drawImage(QRect(OrigineImage, MargeGalerie, image.width() * Agrandissement, Agrandissement), image);
  }

 private:
  UniqueObjet<TBitmap> FImage;
};

TEST(CaptureEcran, JeuxDeCouleursEtImageRecoloree) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TGalerie galerie;
  const QImage capture = test::CaptureEcran(galerie);
  ASSERT_EQ(capture.size(), galerie.size());
  for (int32_t j = 0; j < NombreJeuxCouleursPredefinis; ++j) {
    const TJeuxCouleurs jeu = JeuxCouleurs(static_cast<EnumJeuCouleurs>(j));
    const std::vector<TColor> teintes = test::TeintesDe(jeu);
    for (size_t i = 0; i < teintes.size(); ++i) {
      const int x = MargeGalerie + static_cast<int>(i) * PasGalerie + CoteCase / 2,
                y = MargeGalerie + j * PasGalerie + CoteCase / 2;
      EXPECT_EQ(test::CouleurAu(capture, x, y), teintes[i]) << jeu.Nom << " " << i;
    }
  }
  // The picture: Fraise's seven shades, then the background where it was $00FF00FF, then white,
  // black and the grey it kept.
  std::vector<TColor> attendues = test::TeintesDe(JeuxCouleurs(EnumJeuCouleurs::Fraise));
  attendues.insert(attendues.end(), {Fond, clWhite, clBlack, test::GrisEssai});
  for (size_t i = 0; i < attendues.size(); ++i)
    EXPECT_EQ(test::CouleurAu(capture, OrigineImage + static_cast<int>(i) * Agrandissement + Agrandissement / 2,
                              MargeGalerie + Agrandissement / 2),
              attendues[i])
        << i;
}

// A white form that takes part in skinning.
class TFicheBlanche : public QWidget, public TSkinnableDelegue<TNvCustomSkinnable> {
 public:
  TFicheBlanche() : TSkinnableDelegue(this) {
    resize(420, 220);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);
  }
};

// The colours are within one step of each other on every byte (the gradient's last pixel).
bool Proches(TColor a, TColor b) {
  return std::abs(RougeDe(a) - RougeDe(b)) <= 1 && std::abs(VertDe(a) - VertDe(b)) <= 1 &&
         std::abs(BleuDe(a) - BleuDe(b)) <= 1;
}

TEST(CaptureEcran, PanneauArrondiTitreEtBoutonSkinnes) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  // The skin file the build wrote beside the programs.
  IPtr<IGestionSkin> gestion(Creer<TGestionSkinServeurGraphiqueZYV>("ZYVSkin2010.skn", nullptr));
  gestion->SetJeuxCouleursParDefaut(1, JeuxCouleursSouris());
  const TJeuxCouleurs souris = JeuxCouleursSouris();
  TFicheBlanche fiche;
  auto* panneau = new TNvPanelArrondi(&fiche);
  panneau->setGeometry(10, 10, 120, 60);
  panneau->SetRayonCourbure(8);
  panneau->SetBordure(true);
  panneau->SetLargeurBordure(1);
  panneau->SetColor(souris.CouleurLight);
  auto* titre = new TNvSkinPanelTitre(&fiche);
  titre->setGeometry(10, 90, 300, 22);
  titre->SetBoutonFermer(true);
  titre->SetBoutonAide(true);
  auto* bouton = new TNvbsSkinButton(&fiche);
  bouton->move(10, 150);
  bouton->SetCaption("OK");
  fiche.SetNvSkinData(gestion->GetSkinData(1));
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_EQ(capture.size(), fiche.size());

  EXPECT_EQ(test::CouleurAu(capture, 10, 10), souris.CouleurMoyen1) << "the square corner in the border colour";
  for (QPoint coin : {QPoint(129, 10), QPoint(10, 69), QPoint(129, 69)})
    EXPECT_EQ(test::CouleurAu(capture, coin.x(), coin.y()), clWhite) << coin.x() << "," << coin.y();
  EXPECT_EQ(test::CouleurAu(capture, 10, 40), souris.CouleurMoyen1) << "the border";
  EXPECT_EQ(test::CouleurAu(capture, 70, 40), souris.CouleurLight);

  const int milieu = 90 + titre->height() / 2;
  EXPECT_EQ(test::CouleurAu(capture, 10, milieu), souris.CouleurFoncee);
  EXPECT_TRUE(Proches(test::CouleurAu(capture, 309, milieu), souris.CouleurMoyen1))
      << std::hex << test::CouleurAu(capture, 309, milieu);
  EXPECT_EQ(titre->ControleBouton(EnumBoutonTitre::Fermer)->geometry(), QRect(274, 2, 18, 18));
  EXPECT_EQ(titre->ControleBoutonAide()->geometry(), QRect(248, 2, 18, 18));
  // The close button's cross, recoloured with the skin, over the gradient.
  EXPECT_EQ(test::CouleurAu(capture, 10 + 274 + 9, 90 + 2 + 9), souris.CouleurFoncee);

  EXPECT_EQ(bouton->width(), 75);
  const int ligne = 150 + bouton->height() / 2;
  EXPECT_EQ(test::CouleurAu(capture, 10, ligne), souris.CouleurSombre) << "the button's left edge";
  EXPECT_EQ(test::CouleurAu(capture, 84, ligne), souris.CouleurSombre) << "its right edge, 75 pixels on";
  EXPECT_EQ(test::CouleurAu(capture, 85, ligne), clWhite);
  EXPECT_EQ(test::CouleurAu(capture, 9, ligne), clWhite);
}

// A window of one colour over the whole screen, behind the boxes.
class TFondEcran : public QWidget {
 public:
  TFondEcran() {
    setWindowFlag(Qt::FramelessWindowHint);
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(PixelDeCouleur(Fond)));
    setPalette(palette);
    setAutoFillBackground(true);
  }
};

TEST(CaptureEcran, ConfirmationSansSkin) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TFondEcran fond;
  fond.show();
  test::TraiterEvenementsPendant(200);
  using B = TNvBDBouton;
  auto* boite = new TNvMessage(EnumFamilleMessage::Confirmation, {B::NvBYes, B::NvBNo, B::NvBCancel}, "",
                               ClasseCadre<TFrameNCheckBox>(), nullptr);
  boite->ConserverApresFermeture = true;
  boite->NvMessage()->SetTexteMessage("Enregistrer les modifications ?");
  QImage capture;
  B focus = B::NvBAucun;
  QTimer::singleShot(0, boite, [&] {
    capture = test::CaptureFenetreMontree(*boite);
    focus = boite->BoutonFocused();
    QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(boite->focusWidget() ? boite->focusWidget() : boite, &echap);
  });
  boite->Afficher(true);
  const int32_t resultat = BoutonEnModalResult(boite->DernierBoutonClique());
  ASSERT_EQ(capture.size(), boite->size());
  const int w = capture.width(), h = capture.height();
  const TColor bordure = 0x00737373, boiteCouleur = 0x00F2F2F2;
  for (QPoint coin : {QPoint(w - 1, 0), QPoint(0, h - 1), QPoint(w - 1, h - 1)})
    EXPECT_EQ(test::CouleurAu(capture, coin.x(), coin.y()), Fond) << "the screen at " << coin.x() << "," << coin.y();
  for (int y = 0; y < 3; ++y) EXPECT_EQ(test::CouleurAu(capture, w / 2, y), bordure) << "outline row " << y;
  EXPECT_EQ(test::CouleurAu(capture, w / 2, h - 2), bordure);
  EXPECT_EQ(test::CouleurAu(capture, w / 2, 4), boiteCouleur) << "the box around its strip";
  EXPECT_EQ(test::CouleurAu(capture, 4, h / 2), boiteCouleur);
  const QRect panneau(boite->PanelAffichage()->mapTo(boite, QPoint(0, 0)), boite->PanelAffichage()->size());
  EXPECT_EQ(test::CouleurAu(capture, panneau.left() + 3, panneau.center().y()), clWhite) << "the display panel";
  EXPECT_EQ(test::CouleurAu(capture, panneau.left() - 2, panneau.center().y()), boiteCouleur);
  TNvbsSkinButton* oui = boite->Bouton(B::NvBYes);
  TNvbsSkinButton* non = boite->Bouton(B::NvBNo);
  TNvbsSkinButton* annuler = boite->Bouton(B::NvBCancel);
  EXPECT_EQ(annuler->x() + annuler->width(), boite->PanelBoutons()->width());
  EXPECT_EQ(non->x() + non->width() + 2, annuler->x());
  EXPECT_EQ(oui->x() + oui->width() + 2, non->x());
  const QPoint entre = non->mapTo(boite, QPoint(non->width(), non->height() / 2));
  EXPECT_EQ(test::CouleurAu(capture, entre.x(), entre.y()), boiteCouleur) << "the gap between two buttons";
  EXPECT_EQ(focus, B::NvBYes) << "\"&Oui\" focused";
  EXPECT_EQ(resultat, 2);
  delete boite;
}

}  // namespace

namespace {

// Whether the colour shows somewhere in the rectangle of the capture.
bool Contient(const QImage& ACapture, const QRect& AZone, TColor ACouleur) {
  for (int y = AZone.top(); y <= AZone.bottom(); ++y)
    for (int x = AZone.left(); x <= AZone.right(); ++x)
      if (test::CouleurAu(ACapture, x, y) == ACouleur) return true;
  return false;
}

// Whether a stroke of the colour drawn over AFond shows in the rectangle: a pixel that mixes the two,
// at least half of it the colour. Text is anti-aliased, and in a font whose stems fall between two
// pixels no pixel takes the pen's exact colour; the mix still tells the colour apart from another one
// drawn over the same background (a grey stroke over white never gets darker than its grey).
bool ContientTrait(const QImage& ACapture, const QRect& AZone, TColor ACouleur, TColor AFond) {
  const auto canal = [](TColor ACouleurPixel, int ACanal) {
    return static_cast<int>((ACouleurPixel >> (8 * ACanal)) & 0xFF);
  };
  int ecartCarre = 0;
  for (int c = 0; c < 3; ++c)
    ecartCarre += (canal(ACouleur, c) - canal(AFond, c)) * (canal(ACouleur, c) - canal(AFond, c));
  if (ecartCarre == 0) return false;
  for (int y = AZone.top(); y <= AZone.bottom(); ++y)
    for (int x = AZone.left(); x <= AZone.right(); ++x) {
      const TColor pixel = test::CouleurAu(ACapture, x, y);
      // The share of the colour in the mix nearest the pixel, then the pixel's distance to that mix.
      double part = 0;
      for (int c = 0; c < 3; ++c) part += (canal(pixel, c) - canal(AFond, c)) * (canal(ACouleur, c) - canal(AFond, c));
      part /= ecartCarre;
      if (part < 0.5 || part > 1.05) continue;
      bool proche = true;
      for (int c = 0; c < 3; ++c)
        proche = proche &&
                 std::abs(canal(pixel, c) - (canal(AFond, c) + part * (canal(ACouleur, c) - canal(AFond, c)))) <= 16;
      if (proche) return true;
    }
  return false;
}

TEST(CaptureEcran, GalerieMemoGroupBoxPuceEtCalendrier) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TFicheBlanche fiche;
  fiche.resize(640, 340);
  auto* memo = new TNvSkinMemoScrollBars(&fiche);
  memo->setGeometry(10, 10, 200, 100);
  memo->SetScrollBarsTjsVisible(true);
  memo->SetScrollBars(TScrollStyle::ssBoth);
  auto* boite = new TNvCustomGroupBox(&fiche);
  boite->setGeometry(230, 10, 150, 60);
  boite->SetCaption("WWW");
  auto* puce = new TNvSkinPuceTitre(&fiche);
  puce->setGeometry(10, 130, 300, 40);
  TFont police = puce->Police();
  for (int taille = 4; taille < 40 && QFontMetrics(puce->font()).boundingRect(QStringLiteral("W")).height() != 13;
       ++taille) {
    police.Taille = taille;
    puce->SetPolice(police);
  }
  puce->SetCaption("W");
  auto* calendrier = new TNvbsSkinMonthCalendar(&fiche);
  calendrier->setGeometry(400, 100, 220, 200);
  calendrier->Regles().SetJourInterdit(Dimanche, true);
  calendrier->SetDate(EncoderDate(2024, 3, 18));
  QImage capture = test::CaptureEcran(fiche);

  EXPECT_EQ(memo->Memo()->geometry(), QRect(1, 1, 182, 82));
  EXPECT_EQ(memo->VScrollBar()->geometry(), QRect(183, 1, 16, 82)) << "beside the text";
  EXPECT_EQ(memo->HScrollBar()->geometry(), QRect(1, 83, 182, 16)) << "under it";
  EXPECT_FALSE(memo->VScrollBar()->isHidden());
  EXPECT_EQ(test::CouleurAu(capture, 10 + 90, 10 + 40), clWhite) << "the text area";

  const QRect titre(230, 10, 60, boite->HauteurLigne());
  EXPECT_TRUE(Contient(capture, titre, clBlack)) << "the title black";
  boite->setEnabled(false);
  capture = test::CaptureFenetreMontree(fiche);
  EXPECT_TRUE(Contient(capture, titre, 0x00B3B3B3)) << "then grey once disabled";
  EXPECT_FALSE(Contient(capture, titre, clBlack));

  EXPECT_EQ(puce->height(), 16);
  EXPECT_EQ(test::CouleurAu(capture, 10 + 4, 130 + 10), 0x00B3B3B3u) << "the grey disc";
  EXPECT_EQ(test::CouleurAu(capture, 10 + 299, 130 + 12), 0x00B3B3B3u) << "the line to the right edge";

  // March 2024 from Monday: Monday the 18th at row 3, column 0; Sunday the 17th at row 2, column 6.
  const QRect choisi = calendrier->Cellule(3, 0).translated(400, 100);
  EXPECT_TRUE(Contient(capture, choisi, ColorToRGB(clHighlight))) << "the selected day marked";
  const QRect interdit = calendrier->Cellule(2, 6).translated(400, 100);
  EXPECT_TRUE(ContientTrait(capture, interdit, 0x00B3B3B3, calendrier->Color())) << "a forbidden day drawn apart";
  EXPECT_FALSE(ContientTrait(capture, interdit, calendrier->CouleurJours(), calendrier->Color()));
  const QRect autre = calendrier->Cellule(2, 0).translated(400, 100);
  EXPECT_TRUE(ContientTrait(capture, autre, calendrier->CouleurJours(), calendrier->Color()))
      << "another day in the day colour";
  EXPECT_EQ(calendrier->JourAuPoint(calendrier->Cellule(5, 6).center()), 0) << "six rows of seven";
}

}  // namespace
