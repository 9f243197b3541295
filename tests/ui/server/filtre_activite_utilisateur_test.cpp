// The activity filter on the offscreen platform: key and mouse events sent to a widget reach the
// running controller (a move only when the cursor moved), nothing reaches a stopped one, and the filter
// is installed once.
#include "ui/server/filtre_activite_utilisateur.h"

#include <gtest/gtest.h>

#include "app/controleur_activite_utilisateur.h"
#include "ui/controls/support/application_qt.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

namespace nv::test {
namespace NV_FICHIER {

// A timer that never fires on its own: the test reads how often the period was restarted.
class THorlogeComptee : public THorlogeActivite {
 public:
  explicit THorlogeComptee(int& ARelances) : FRelances(ARelances) {}
  TDateTime Maintenant() override { return 0; }
  void Armer(uint32_t) override {
    FArme = true;
    ++FRelances;
  }
  void Desarmer() override { FArme = false; }
  bool Arme() override { return FArme; }

 private:
  int& FRelances;
  bool FArme = false;
};

class TControleurCompte : public TControleurActiviteUtilisateur {
  NV_CLASSE(TControleurCompte, TControleurActiviteUtilisateur)
 public:
  explicit TControleurCompte(int& ARelances)
      : TControleurActiviteUtilisateur(nullptr, 60, std::make_unique<THorlogeComptee>(ARelances)) {}
  void SurInactivite() override {}
};

void Souris(QWidget& AWidget, QEvent::Type AType, QPointF APosition) {
  QMouseEvent e(AType, APosition, AWidget.mapToGlobal(APosition), Qt::LeftButton,
                AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&AWidget, &e);
}

TEST(FiltreActiviteUtilisateur, LesEntreesAtteignentLeControleurEnMarche) {
  AssurerApplicationQt();
  ASSERT_TRUE(InstallerFiltreActivite());
  ASSERT_TRUE(InstallerFiltreActivite());
  int filtres = 0;
  // varies: the application's children are objects of every class
  for (QObject* enfant : qApp->children()) filtres += dynamic_cast<TFiltreActiviteUtilisateur*>(enfant) != nullptr;
  EXPECT_EQ(filtres, 1);
  int relances = 0;
  IPtr<TControleurCompte> controleur(Creer<TControleurCompte>(relances));
  QWidget widget;
  QKeyEvent touche(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  // Stopped: nothing restarts.
  QApplication::sendEvent(&widget, &touche);
  Souris(widget, QEvent::MouseButtonPress, {3, 4});
  EXPECT_EQ(relances, 0);
  controleur->Demarrer();
  ASSERT_EQ(relances, 1);
  QApplication::sendEvent(&widget, &touche);
  EXPECT_EQ(relances, 2);
  Souris(widget, QEvent::MouseButtonPress, {3, 4});
  EXPECT_EQ(relances, 3);
  // Moves count only while the application is active and the cursor moved.
  const bool active = QGuiApplication::applicationState() == Qt::ApplicationActive;
  Souris(widget, QEvent::MouseMove, {10, 10});
  Souris(widget, QEvent::MouseMove, {10, 10});
  EXPECT_EQ(relances, active ? 4 : 3);
  QEvent autre(QEvent::Show);
  QApplication::sendEvent(&widget, &autre);
  EXPECT_EQ(relances, active ? 4 : 3);
  controleur.reset();
  EXPECT_EQ(TControleurActiviteUtilisateur::Courant(), nullptr);
  QApplication::sendEvent(&widget, &touche);  // no controller: nothing happens
}

}  // namespace NV_FICHIER
}  // namespace nv::test
