// Tests of the controls' drag and drop over the platform's drag events, driven by sending the drag
// events themselves (no drag runs): an entry and a move refused without a handler and answered by it,
// the exit reported at the last point, the drop with its point, the end of a drag raised by the code
// that ran it, and a widget that publishes its drag events once. As in a drag, a drop reaches only a
// widget that took the entry; a refusal is the widget's own, no parent is asked after it. A control in
// automatic mode starts a drag from mouse events sent to it, through a launcher that stands for the
// platform's drag (whose loop would block) and names where the drag ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QDragLeaveEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include "ui/controls/skins/glisser_deposer.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/glisser_essai.h"

using namespace nv;

namespace NV_FICHIER {

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

const char* NomEtat(TDragState AEtat) {
  switch (AEtat) {
    case TDragState::dsDragEnter: return "E";
    case TDragState::dsDragMove: return "M";
    case TDragState::dsDragLeave: return "L";
  }
  return "?";
}

class GlisserDeposer : public ::testing::Test, private TApplicationAvant {
 protected:
  GlisserDeposer() : FGlisser(TGlisserControle::Attacher(FControle)) { FDonnees.setText("x"); }

  bool Survoler(QEvent::Type AType, QPoint APoint) { return test::EnvoyerSurvol(FControle, APoint, FDonnees, AType); }
  void Journaliser() {
    FGlisser.Evenements().OnDragOver = [this](QObject* ASender, QObject*, int32_t X, int32_t Y, TDragState AEtat,
                                              bool& AAccept) {
      EXPECT_EQ(ASender, &FControle);
      EXPECT_TRUE(AAccept);
      FJournal += std::string(NomEtat(AEtat)) + "(" + std::to_string(X) + "," + std::to_string(Y) + ")";
      AAccept = X < 50;
    };
  }

  QWidget FControle;
  TGlisserControle& FGlisser;
  QMimeData FDonnees;
  std::string FJournal;
};

TEST_F(GlisserDeposer, UnWidgetPublieSesEvenementsUneFois) {
  QWidget autre;
  EXPECT_EQ(TGlisserControle::De(autre), nullptr);
  EXPECT_FALSE(autre.acceptDrops());
  EXPECT_EQ(TGlisserControle::De(FControle), &FGlisser);
  EXPECT_EQ(&TGlisserControle::Attacher(FControle), &FGlisser);
  EXPECT_TRUE(FControle.acceptDrops());
  // Events kept by the caller.
  TEvenementsGlisser propres;
  EXPECT_EQ(&TGlisserControle::Attacher(autre, &propres).Evenements(), &propres);
}

TEST_F(GlisserDeposer, SansGestionnaireLeSurvolEstRefuse) {
  EXPECT_FALSE(Survoler(QEvent::DragEnter, QPoint(5, 5)));
  EXPECT_FALSE(Survoler(QEvent::DragMove, QPoint(6, 5)));
  EXPECT_FALSE(FGlisser.Evenements().DragOver(&FControle, nullptr, 1, 1, TDragState::dsDragMove));
}

TEST_F(GlisserDeposer, LeGestionnaireDecideEtLaSortieGardeLeDernierPoint) {
  Journaliser();
  EXPECT_TRUE(Survoler(QEvent::DragEnter, QPoint(5, 7)));
  EXPECT_TRUE(Survoler(QEvent::DragMove, QPoint(40, 8)));
  EXPECT_FALSE(Survoler(QEvent::DragMove, QPoint(60, 9)));
  QDragLeaveEvent sortie;
  QCoreApplication::sendEvent(&FControle, &sortie);
  EXPECT_EQ(FJournal, "E(5,7)M(40,8)M(60,9)L(60,9)");
}

TEST_F(GlisserDeposer, DepotEtFinDeGlisser) {
  QWidget cible;
  FGlisser.Evenements().OnDragDrop = [this](QObject* ASender, QObject* ASource, int32_t X, int32_t Y) {
    EXPECT_EQ(ASender, &FControle);
    EXPECT_EQ(ASource, nullptr);  // no drag runs: the platform names no source
    FJournal += "D(" + std::to_string(X) + "," + std::to_string(Y) + ")";
  };
  FGlisser.Evenements().OnEndDrag = [this, &cible](QObject* ASender, QObject* ATarget, int32_t X, int32_t Y) {
    EXPECT_EQ(ASender, &FControle);
    EXPECT_EQ(ATarget, &cible);
    FJournal += "F(" + std::to_string(X) + "," + std::to_string(Y) + ")";
  };
  Journaliser();
  EXPECT_TRUE(Survoler(QEvent::DragEnter, QPoint(12, 3)));
  EXPECT_TRUE(test::EnvoyerDepot(FControle, QPoint(12, 3), FDonnees));
  FGlisser.FinirGlisser(&cible, QPoint(2, 4));
  EXPECT_EQ(FJournal, "E(12,3)D(12,3)F(2,4)");
}

TEST_F(GlisserDeposer, UnRefusNInterrogeNiLeParentNiLeDepot) {
  QWidget enfant(&FControle);
  TGlisserControle& glisserEnfant = TGlisserControle::Attacher(enfant);
  Journaliser();
  glisserEnfant.Evenements().OnDragOver = [this](QObject*, QObject*, int32_t, int32_t, TDragState, bool& AAccept) {
    FJournal += "e";
    AAccept = false;
  };
  glisserEnfant.Evenements().OnDragDrop = [this](QObject*, QObject*, int32_t, int32_t) { FJournal += "d"; };
  EXPECT_FALSE(test::EnvoyerSurvol(enfant, QPoint(1, 1), FDonnees));
  EXPECT_FALSE(test::EnvoyerDepot(enfant, QPoint(1, 1), FDonnees));
  EXPECT_EQ(FJournal, "e");
}

// A widget that counts the presses and moves that reach it.
class TControleSouris : public QWidget {
 public:
  int32_t Pressions = 0;
  int32_t Mouvements = 0;

 protected:
  void mousePressEvent(QMouseEvent*) override { ++Pressions; }
  void mouseMoveEvent(QMouseEvent*) override { ++Mouvements; }
};

void EnvoyerSouris(QWidget& AWidget, QEvent::Type AType, QPoint APoint, Qt::MouseButton AButton,
                   Qt::MouseButtons AButtons) {
  QMouseEvent evenement(AType, APoint, AWidget.mapToGlobal(APoint), AButton, AButtons, Qt::NoModifier);
  QCoreApplication::sendEvent(&AWidget, &evenement);
}

// A drag from AWidget: its source and the shape of its cursor ("G<shape>"), ended on ACible at (7, 8).
class GlisserAutomatique : public ::testing::Test, private TApplicationAvant {
 protected:
  void Brancher(QWidget& ASource, QWidget& ACible) {
    TGlisserControle& glisser = TGlisserControle::Attacher(ASource);
    glisser.LancerGlisser = [this, &ASource, &ACible](QWidget& ALance, const QCursor& ACurseur) {
      EXPECT_EQ(&ALance, &ASource);
      FJournal += "G" + std::to_string(ACurseur.shape());
      return TFinGlisser{&ACible, QPoint(7, 8)};
    };
    glisser.Evenements().OnEndDrag = [this, &ASource](QObject* ASender, QObject* ATarget, int32_t X, int32_t Y) {
      EXPECT_EQ(ASender, &ASource);
      FJournal += std::string(ATarget ? "F" : "f") + "(" + std::to_string(X) + "," + std::to_string(Y) + ")";
    };
  }

  TControleSouris FControle;
  QWidget FCible;
  std::string FJournal;
};

TEST_F(GlisserAutomatique, UnePressionEtUnDeplacementAuDelaDeLaDistanceLancentUnGlisser) {
  const int32_t d = QApplication::startDragDistance();
  const QPoint depart(20, 20);
  struct TCas {
    const char* Nom;
    TDragMode Mode;
    Qt::MouseButton Bouton;  // pressed then held through the moves; NoButton: no press
    bool Relache;            // released before the moves
    std::vector<QPoint> Mouvements;
    bool Lance;  // one drag started, and ended
  };
  const std::vector<TCas> cas = {
      {"manuel", TDragMode::dmManual, Qt::LeftButton, false, {depart + QPoint(d, d)}, false},
      {"en deca", TDragMode::dmAutomatic, Qt::LeftButton, false, {depart + QPoint(d - 1, 0)}, false},
      {"au dela",
       TDragMode::dmAutomatic,
       Qt::LeftButton,
       false,
       {depart + QPoint(1, 0), depart + QPoint(d / 2, d - d / 2)},
       true},
      {"une fois",
       TDragMode::dmAutomatic,
       Qt::LeftButton,
       false,
       {depart + QPoint(d, 0), depart + QPoint(2 * d, 0)},
       true},
      {"sans pression", TDragMode::dmAutomatic, Qt::NoButton, false, {depart + QPoint(d, d)}, false},
      {"bouton droit", TDragMode::dmAutomatic, Qt::RightButton, false, {depart + QPoint(d, d)}, false},
      {"relache", TDragMode::dmAutomatic, Qt::LeftButton, true, {depart + QPoint(d, d)}, false},
  };
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TControleSouris controle;
    Brancher(controle, FCible);
    TGlisserControle::De(controle)->SetDragMode(c.Mode);
    FJournal.clear();
    Qt::MouseButtons tenus = c.Bouton;
    if (c.Bouton != Qt::NoButton) {
      EnvoyerSouris(controle, QEvent::MouseButtonPress, depart, c.Bouton, c.Bouton);
      if (c.Relache) {
        EnvoyerSouris(controle, QEvent::MouseButtonRelease, depart, c.Bouton, Qt::NoButton);
        tenus = Qt::LeftButton;  // held again without a press
      }
    }
    for (const QPoint& p : c.Mouvements) EnvoyerSouris(controle, QEvent::MouseMove, p, Qt::NoButton, tenus);
    EXPECT_EQ(FJournal, c.Lance ? "G" + std::to_string(Qt::DragMoveCursor) + "F(7,8)" : "");
  }
}

TEST_F(GlisserAutomatique, LaPressionAtteintLeControleMaisPasLeDeplacementQuiLanceLeGlisser) {
  Brancher(FControle, FCible);
  TGlisserControle& glisser = *TGlisserControle::De(FControle);
  glisser.SetDragMode(TDragMode::dmAutomatic);
  glisser.SetDragCursor(QCursor(Qt::PointingHandCursor));
  const int32_t d = QApplication::startDragDistance();
  EnvoyerSouris(FControle, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(FControle, QEvent::MouseMove, QPoint(6, 5), Qt::NoButton, Qt::LeftButton);
  EnvoyerSouris(FControle, QEvent::MouseMove, QPoint(5 + d, 5), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(FControle.Pressions, 1);
  EXPECT_EQ(FControle.Mouvements, 1);
  EXPECT_EQ(FJournal, "G" + std::to_string(Qt::PointingHandCursor) + "F(7,8)");
  // Dropped nowhere: the end of the drag names no target; a new press starts another drag.
  glisser.LancerGlisser = [](QWidget&, const QCursor&) { return TFinGlisser{nullptr, QPoint(1, 2)}; };
  EnvoyerSouris(FControle, QEvent::MouseButtonPress, QPoint(5, 5), Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(FControle, QEvent::MouseMove, QPoint(5, 5 + d), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(FJournal, "G" + std::to_string(Qt::PointingHandCursor) + "F(7,8)f(1,2)");
  EXPECT_EQ(glisser.DragCursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(TGlisserControle::Attacher(FCible).DragMode(), TDragMode::dmManual);
  EXPECT_EQ(TGlisserControle::De(FCible)->DragCursor().shape(), Qt::DragMoveCursor);
}

TEST_F(GlisserAutomatique, UneZoneDefilanteGlisseDepuisSaVue) {
  QAbstractScrollArea zone;
  Brancher(zone, FCible);
  TGlisserControle::De(zone)->SetDragMode(TDragMode::dmAutomatic);
  const int32_t d = QApplication::startDragDistance();
  EnvoyerSouris(*zone.viewport(), QEvent::MouseButtonPress, QPoint(3, 3), Qt::LeftButton, Qt::LeftButton);
  EnvoyerSouris(*zone.viewport(), QEvent::MouseMove, QPoint(3 + d, 3), Qt::NoButton, Qt::LeftButton);
  EXPECT_EQ(FJournal, "G" + std::to_string(Qt::DragMoveCursor) + "F(7,8)");
}

}  // namespace NV_FICHIER
