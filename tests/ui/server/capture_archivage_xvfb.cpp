// The screen capture of the archive commands' wait window, on the Xvfb display capture_ecran.sh starts:
// the window the dialogs give a restore, halfway through its entries, its picture taken as the screen
// shows it and kept beside the test program (archivage.png): shown, drawn (more than the background's
// colours), the size the window took, its gauge at 50 in percentage.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <set>

#include "ui/controls/dialogs/patience.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/dialogues_archivage.h"

using namespace nv;

namespace {

TEST(CaptureEcran, FenetreDAttenteDUneRestauration) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  TDialoguesArchivageFenetres dialogues;
  const IPtr<IProgression> attente = dialogues.CreerAttente();
  // varies: the dialogs hand the wait window as the kernel's progress interface
  auto* fenetre = dynamic_cast<TNvCustomPatienceSkinnable*>(attente.get());
  ASSERT_NE(fenetre, nullptr);
  {
    TUtilitaireZip utilitaire(attente.get());
    utilitaire.SetTitreProgression(TexteDecompactageBaseCours);
    utilitaire.DebuterEntrees(4);
    utilitaire.EntreeExtraite();
    utilitaire.EntreeExtraite();
    ASSERT_TRUE(fenetre->isVisible());
    EXPECT_EQ(fenetre->Valeur(), 50u);
    EXPECT_EQ(fenetre->Caption(), TexteDecompactageBaseCours);
    const QImage capture = test::CaptureFenetreMontree(*fenetre);
    ASSERT_FALSE(capture.isNull());
    EXPECT_EQ(capture.size(), fenetre->size());
    std::set<QRgb> couleurs;
    for (int y = 0; y < capture.height(); y += 2)
      for (int x = 0; x < capture.width(); x += 2) couleurs.insert(capture.pixel(x, y));
    EXPECT_GT(couleurs.size(), 3u) << "the window drew its texts and gauge";
    EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/archivage.png", "PNG"));
  }
  EXPECT_FALSE(fenetre->isVisible()) << "hidden with the step";
}

}  // namespace
