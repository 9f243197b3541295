// Tests of the controls' drag and drop over the platform's drag events, driven by sending the drag
// events themselves (no drag runs): an entry and a move refused without a handler and answered by it,
// the exit reported at the last point, the drop with its point, the end of a drag raised by the code
// that ran it, and a widget that publishes its drag events once. As in a drag, a drop reaches only a
// widget that took the entry; a refusal is the widget's own, no parent is asked after it.
#include <gtest/gtest.h>

#include <string>

#include <QDragLeaveEvent>
#include <QMimeData>
#include <QWidget>

#include "ui/controls/skins/glisser_deposer.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/glisser_essai.h"

using namespace nv;

namespace {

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

}  // namespace
