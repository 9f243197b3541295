// Tests of the skinned list's drag forwarding, driven by sending the drag events to its parts (no drag
// runs): an entry over a part asks the list's own OnDragOver in the list's coordinates and takes its
// answer, a drop keeps the part's coordinates, a source or target inside the list is named as the list,
// and the parts made after the list (sort cursors, extra buttons) keep their own drag events. In
// automatic mode the inner list starts a drag from a press and move on its rows, through a launcher
// standing for the platform's drag, and the drag's end is the list's.
#include <gtest/gtest.h>

#include <string>

#include <QApplication>
#include <QMimeData>
#include <QMouseEvent>

#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/skins/glisser_deposer.h"
#include "ui/controls/support/application_qt.h"
#include "ui/controls/support/glisser_essai.h"

using namespace nv;

namespace NV_FICHIER {

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

std::string Point(int32_t X, int32_t Y) { return "(" + std::to_string(X) + "," + std::to_string(Y) + ")"; }

class NvSkinListeGlisser : public ::testing::Test, private TApplicationAvant {
 protected:
  NvSkinListeGlisser() {
    FDonnees.setText("x");
    FListe.SetNombreTris(1);
    FListe.resize(300, 200);
    FListe.show();
    FListe.OnDragOver = [this](QObject* ASender, QObject* ASource, int32_t X, int32_t Y, TDragState AEtat,
                               bool& AAccept) {
      EXPECT_EQ(ASender, &FListe);
      FSource = ASource;
      FJournal += (AEtat == TDragState::dsDragEnter ? "E" : "O") + Point(X, Y);
      AAccept = FAccepter;
    };
    FListe.OnDragDrop = [this](QObject* ASender, QObject* ASource, int32_t X, int32_t Y) {
      EXPECT_EQ(ASender, &FListe);
      FSource = ASource;
      FJournal += "D" + Point(X, Y);
    };
    FListe.OnEndDrag = [this](QObject* ASender, QObject* ATarget, int32_t X, int32_t Y) {
      EXPECT_EQ(ASender, &FListe);
      FSource = ATarget;
      FJournal += "F" + Point(X, Y);
    };
  }
  bool Entrer(QWidget* APartie, QPoint APoint) { return test::EnvoyerSurvol(*APartie, APoint, FDonnees); }
  TEvenementsGlisser& EvenementsDe(QWidget& APartie) {
    TGlisserControle* glisser = TGlisserControle::De(APartie);
    EXPECT_NE(glisser, nullptr);
    return glisser->Evenements();
  }

  TNvSkinListe FListe;
  QMimeData FDonnees;
  std::string FJournal;
  QObject* FSource = nullptr;
  bool FAccepter = true;
};

TEST_F(NvSkinListeGlisser, LeSurvolDUnePartieEstCeluiDeLaListe) {
  QWidget* vue = FListe.Liste().viewport();
  const QPoint dansLaListe = vue->mapTo(&FListe, QPoint(5, 6));
  EXPECT_TRUE(Entrer(vue, QPoint(5, 6)));
  // The sort bar at (1, 1), the bottom panel at the left edge.
  EXPECT_TRUE(Entrer(&FListe.PanelTri(), QPoint(5, 6)));
  FAccepter = false;
  EXPECT_FALSE(Entrer(&FListe.PanelBas(), QPoint(5, 6)));
  EXPECT_EQ(FJournal, "E" + Point(dansLaListe.x(), dansLaListe.y()) + "E(6,7)E" +
                          Point(5, FListe.height() - HauteurPanelBasNvSkinListe + 6));
  // Without the list's OnDragOver, nothing is taken over any part.
  FListe.OnDragOver = nullptr;
  EXPECT_FALSE(Entrer(vue, QPoint(5, 6)));
  EXPECT_FALSE(Entrer(&FListe.PanelDroite().Barre(), QPoint(2, 2)));
}

TEST_F(NvSkinListeGlisser, LeDepotGardeLesCoordonneesDeLaPartie) {
  QWidget& bas = FListe.PanelBas();
  ASSERT_TRUE(Entrer(&bas, QPoint(3, 4)));
  EXPECT_TRUE(test::EnvoyerDepot(bas, QPoint(3, 4), FDonnees));
  EXPECT_EQ(FJournal, "E" + Point(3, FListe.height() - HauteurPanelBasNvSkinListe + 4) + "D(3,4)");
}

TEST_F(NvSkinListeGlisser, UneSourceDansLaListeEstLaListe) {
  QWidget* vue = FListe.Liste().viewport();
  QWidget dehors;
  bool accepte = false;
  const QPoint p = vue->mapTo(&FListe, QPoint(1, 1));
  EvenementsDe(*vue).OnDragOver(vue, &FListe.PanelDroite().Barre(), 1, 1, TDragState::dsDragMove, accepte);
  EXPECT_TRUE(accepte);
  EXPECT_EQ(FSource, &FListe);
  EvenementsDe(*vue).OnDragOver(vue, &dehors, 1, 1, TDragState::dsDragMove, accepte);
  EXPECT_EQ(FSource, &dehors);
  EvenementsDe(FListe.PanelTri()).OnDragDrop(&FListe.PanelTri(), vue, 7, 8);
  EXPECT_EQ(FSource, &FListe);
  EvenementsDe(FListe.PanelTri()).OnDragDrop(&FListe.PanelTri(), nullptr, 7, 8);
  EXPECT_EQ(FSource, nullptr);
  // The end of a drag a part ran, on another part or outside.
  TGlisserControle::De(FListe.PanelBas())->FinirGlisser(vue, QPoint(2, 3));
  EXPECT_EQ(FSource, &FListe);
  TGlisserControle::De(FListe.Liste())->FinirGlisser(&dehors, QPoint(4, 5));
  EXPECT_EQ(FSource, &dehors);
  EXPECT_EQ(FJournal, "O" + Point(p.x(), p.y()) + "O" + Point(p.x(), p.y()) + "D(7,8)D(7,8)F(2,3)F(4,5)");
}

TEST_F(NvSkinListeGlisser, LesPartiesFaitesEnsuiteGardentLeursEvenements) {
  TNvSkinListe liste;
  for (QWidget* partie : liste.findChildren<QWidget*>()) EXPECT_NE(TGlisserControle::De(*partie), nullptr);
  EXPECT_NE(TGlisserControle::De(liste), nullptr);
  EXPECT_EQ(TGlisserControle::De(*liste.GetCurseurTri(1)), nullptr);
  EXPECT_EQ(TGlisserControle::De(*liste.AjouterUnBouton(Qt::Vertical, 0)), nullptr);
}

void Souris(QWidget& AWidget, QEvent::Type AType, QPoint APoint) {
  const Qt::MouseButton bouton = AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
  const Qt::MouseButtons tenus = AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
  QMouseEvent evenement(AType, APoint, AWidget.mapToGlobal(APoint), bouton, tenus, Qt::NoModifier);
  QCoreApplication::sendEvent(&AWidget, &evenement);
}

TEST_F(NvSkinListeGlisser, LeModeEtLeCurseurDeGlisserSontCeuxDeLaListeInterieure) {
  TGlisserControle& interieure = *TGlisserControle::De(FListe.Liste());
  EXPECT_EQ(FListe.DragMode(), TDragMode::dmManual);
  FListe.SetDragMode(TDragMode::dmAutomatic);
  EXPECT_EQ(interieure.DragMode(), TDragMode::dmAutomatic);
  EXPECT_EQ(FListe.DragMode(), TDragMode::dmAutomatic);
  EXPECT_EQ(TGlisserControle::De(FListe)->DragMode(), TDragMode::dmManual);
  FListe.SetDragCursor(QCursor(Qt::PointingHandCursor));
  EXPECT_EQ(FListe.DragCursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(interieure.DragCursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(TGlisserControle::De(FListe)->DragCursor().shape(), Qt::PointingHandCursor);
}

TEST_F(NvSkinListeGlisser, UnGlisserDeLaListeInterieureFinitSurLaListe) {
  TGlisserControle& interieure = *TGlisserControle::De(FListe.Liste());
  QWidget dehors;
  QObject* cible = &FListe.PanelBas();
  interieure.LancerGlisser = [&](QWidget& ASource, const QCursor& ACurseur) {
    EXPECT_EQ(&ASource, &FListe.Liste());
    FJournal += "G" + std::to_string(ACurseur.shape());
    return TFinGlisser{cible, QPoint(4, 5)};
  };
  FListe.SetDragMode(TDragMode::dmAutomatic);
  FListe.SetDragCursor(QCursor(Qt::OpenHandCursor));
  const int32_t d = QApplication::startDragDistance();
  QWidget& vue = *FListe.Liste().viewport();
  Souris(vue, QEvent::MouseButtonPress, QPoint(10, 10));
  Souris(vue, QEvent::MouseMove, QPoint(10 + d, 10));
  Souris(vue, QEvent::MouseMove, QPoint(10 + 2 * d, 10));
  Souris(vue, QEvent::MouseButtonRelease, QPoint(10 + 2 * d, 10));
  const std::string lance = "G" + std::to_string(Qt::OpenHandCursor);
  EXPECT_EQ(FJournal, lance + "F(4,5)");
  EXPECT_EQ(FSource, &FListe);
  // On a control outside the list; and the panels, which are not in automatic mode, start nothing.
  cible = &dehors;
  Souris(vue, QEvent::MouseButtonPress, QPoint(10, 10));
  Souris(vue, QEvent::MouseMove, QPoint(10, 10 + d));
  EXPECT_EQ(FSource, &dehors);
  QWidget& barre = FListe.PanelDroite().Barre();
  Souris(barre, QEvent::MouseButtonPress, QPoint(2, 2));
  Souris(barre, QEvent::MouseMove, QPoint(2, 2 + d));
  EXPECT_EQ(FJournal, lance + "F(4,5)" + lance + "F(4,5)");
}

}  // namespace NV_FICHIER
