// Tests of the hints: the events that hide one, the radius and the rectangles of the balloon and of
// the rounded box, the balloon's place and pointer against its control on a monitor, its shape, the
// manager's choice of class (the control's own, its exact class's, the default), and a hint shown by
// the manager that keys keep and a click hides when its settings are not sensitive to the keyboard.
#include <gtest/gtest.h>

#include <QHelpEvent>
#include <QLineEdit>
#include <QTest>

#include "ui/controls/dialogs/fenetres_hint.h"
#include "ui/controls/dialogs/gestion_hint.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

using P = TypePositionPointe;

TEST(Hints, MessagesQuiMasquent) {
  for (QEvent::Type type :
       {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick, QEvent::Wheel,
        QEvent::WindowActivate, QEvent::WindowDeactivate, QEvent::Shortcut, QEvent::NonClientAreaMouseMove}) {
    EXPECT_TRUE(EstMessageHint(type, false)) << type;
    EXPECT_TRUE(EstMessageHint(type, true)) << type;
  }
  for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease, QEvent::ShortcutOverride}) {
    EXPECT_FALSE(EstMessageHint(type, false)) << type;
    EXPECT_TRUE(EstMessageHint(type, true)) << type;
  }
  for (QEvent::Type type : {QEvent::MouseMove, QEvent::Paint, QEvent::Timer}) EXPECT_FALSE(EstMessageHint(type, true));
}

TEST(Hints, RayonEtRectangles) {
  int32_t r = 0;
  EXPECT_EQ(RectBulle(QRect(0, 0, 30, 16), r), QRect(0, 0, 56, 26));
  EXPECT_EQ(r, 8);
  EXPECT_EQ(RayonHint(QRect(0, 0, 40, 10)), 5);
  EXPECT_EQ(RayonHint(QRect(0, 0, 6, 40)), 3);
  EXPECT_EQ(RectArrondi(QRect(0, 0, 40, 10), r), QRect(0, 0, 50, 10));
  EXPECT_EQ(r, 5);
}

TEST(Hints, PlaceEtPointeDeLaBulle) {
  const QRect moniteur(0, 0, 1000, 800);
  // The control runs from (100, 100) to (200, 130).
  const QPoint p1(100, 100), p2(200, 130);
  TypePositionPointe pointe;
  // Below the control, starting inside it horizontally: brought up against its bottom, pointer top left.
  EXPECT_EQ(PositionnerBulle(QRect(150, 160, 56, 26), p1, p2, moniteur, pointe), QRect(150, 130, 56, 26));
  EXPECT_EQ(pointe, P::ppTopLeft);
  // Above it: brought down to end at its top; the pointer at the bottom.
  EXPECT_EQ(PositionnerBulle(QRect(150, 20, 56, 26), p1, p2, moniteur, pointe), QRect(150, 74, 56, 26));
  EXPECT_EQ(pointe, P::ppBottomLeft);
  // Past the monitor's right edge: moved left, still starting inside the control.
  EXPECT_EQ(PositionnerBulle(QRect(980, 160, 56, 26), QPoint(900, 100), QPoint(1000, 130), moniteur, pointe),
            QRect(944, 130, 56, 26));
  EXPECT_EQ(pointe, P::ppTopLeft);
  // Starting before the control and ending inside it: the pointer on the right.
  EXPECT_EQ(PositionnerBulle(QRect(80, 160, 56, 26), p1, p2, moniteur, pointe), QRect(80, 130, 56, 26));
  EXPECT_EQ(pointe, P::ppTopRight);
  // Wider than the control: its right end at the control's middle.
  EXPECT_EQ(PositionnerBulle(QRect(90, 160, 200, 26), p1, p2, moniteur, pointe), QRect(-50, 130, 200, 26));
  EXPECT_EQ(pointe, P::ppTopRight);
  // Past the monitor's bottom: moved up.
  EXPECT_EQ(PositionnerBulle(QRect(150, 790, 56, 26), QPoint(100, 760), QPoint(200, 800), moniteur, pointe),
            QRect(150, 774, 56, 26));
  EXPECT_EQ(pointe, P::ppTopLeft);
  // Starting above the control and ending below it: its bottom at the control's middle.
  EXPECT_EQ(PositionnerBulle(QRect(150, 750, 56, 40), QPoint(100, 760), QPoint(200, 780), moniteur, pointe),
            QRect(150, 730, 56, 40));
  EXPECT_EQ(pointe, P::ppBottomLeft);
}

TEST(Hints, FormeDeLaBulle) {
  const QRegion hautGauche = RegionBulle(56, 26, 8, P::ppTopLeft);
  EXPECT_TRUE(hautGauche.contains(QPoint(1, 1))) << "the pointer's tip";
  EXPECT_FALSE(hautGauche.contains(QPoint(55, 1)));
  EXPECT_TRUE(hautGauche.contains(QPoint(30, 18)));
  const QRegion basDroite = RegionBulle(56, 26, 8, P::ppBottomRight);
  EXPECT_TRUE(basDroite.contains(QPoint(54, 24)));
  EXPECT_FALSE(basDroite.contains(QPoint(1, 24)));
  EXPECT_EQ(RectTexteBulle(QRect(0, 0, 56, 26), 8, P::ppTopLeft), QRect(18, 11, 30, 14));
}

class GestionHints : public ::testing::Test {
 protected:
  void SetUp() override { test::AssurerApplicationQt(); }
};

class TEditionParticuliere : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;
};

TEST_F(GestionHints, OrdreDeRecherche) {
  THintManager gestion;
  gestion.SetDefautTypeHint(TNvHintBulle::Classe());
  gestion.AjouterAssociationClasseHint<QLineEdit>(TNvHintArrondi::Classe());
  QLineEdit propre, deClasse;
  TEditionParticuliere derivee;
  gestion.AjouterAssociationObjetHint(&propre, TNvHintArrondiBlanc::Classe());
  const auto classe = [&](QWidget* AControle) {
    std::string texte = "aide";
    bool afficher = true;
    THintInfo info;
    info.HintControl = AControle;
    gestion.OnShowHint(texte, afficher, info);
    EXPECT_TRUE(info.HintData);
    EXPECT_EQ(info.HintData->HintControl, AControle);
    EXPECT_EQ(info.HintData->Proprietes, &gestion.HintPropriete());
    return info.HintWindowClass;
  };
  EXPECT_EQ(classe(&propre), TNvHintArrondiBlanc::Classe()) << "the control's own before its class's";
  EXPECT_EQ(classe(&deClasse), TNvHintArrondi::Classe());
  EXPECT_EQ(classe(&derivee), TNvHintBulle::Classe()) << "the exact class only";
  gestion.SupprimerAssociationObjetHint(&propre);
  EXPECT_EQ(classe(&propre), TNvHintArrondi::Classe());
  // An empty hint changes nothing.
  std::string vide;
  bool afficher = true;
  THintInfo info;
  gestion.OnShowHint(vide, afficher, info);
  EXPECT_EQ(info.HintWindowClass, nullptr);
  EXPECT_FALSE(info.HintData);
}

TEST_F(GestionHints, ClavierSansEffetClicQuiMasque) {
  THintManager gestion;
  gestion.SetDefautTypeHint(TNvHintBulle::Classe());
  gestion.Installer();
  QWidget fenetre;
  fenetre.resize(200, 100);
  auto* saisie = new QLineEdit(&fenetre);
  saisie->setGeometry(10, 10, 120, 22);
  saisie->setToolTip("Une aide");
  fenetre.show();
  const auto montrer = [&] {
    QHelpEvent evenement(QEvent::ToolTip, QPoint(5, 5), saisie->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(saisie, &evenement);
    return gestion.HintAffiche();
  };
  gestion.HintPropriete().SetSensibleClavier(false);
  THintWindow* hint = montrer();
  ASSERT_TRUE(hint);
  // varies: the manager makes the window of the class it chose
  auto* bulle = dynamic_cast<TNvHintBulle*>(hint);
  ASSERT_TRUE(bulle) << "the default class";
  EXPECT_EQ(bulle->Caption(), "Une aide");
  EXPECT_TRUE(hint->isVisible());
  QTest::keyClick(saisie, Qt::Key_A);
  EXPECT_EQ(gestion.HintAffiche(), hint) << "keys keep it";
  QTest::mouseClick(saisie, Qt::LeftButton);
  EXPECT_EQ(gestion.HintAffiche(), nullptr) << "a click hides it";
  // Sensitive to the keyboard: a key hides it.
  gestion.HintPropriete().SetSensibleClavier(true);
  ASSERT_TRUE(montrer());
  QTest::keyClick(saisie, Qt::Key_B);
  EXPECT_EQ(gestion.HintAffiche(), nullptr);
}

}  // namespace NV_FICHIER
