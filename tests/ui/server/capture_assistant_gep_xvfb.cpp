// The screen capture of the GEP export assistant on the Xvfb display capture_ecran.sh starts: step 4's
// result over a fake base with two subjects and one teacher without their GEP counterpart (the teal step
// column with its current step in black, the title, the counts in their grid, the faulty ones on the
// alert colour), its picture kept beside the test program (assistant_gep_etape4.png).
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>

#include "engine/domain/etablissements.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_assistant_gep.h"

using namespace nv;

namespace {

// Stands in for the base behind the assistant with fixed answers, so the picture doesn't depend on
// real data. Only the resource counts and the conformity check feed the values the test reads
// back; the empty overrides are there because a class with a pure virtual left over can't be
// instantiated.
class TBaseEtape4 : public IBaseAssistantGEP {
 public:
  bool PlusieursEtablissements() override { return false; }
  bool VersionGEP13() override { return false; }
  uint32_t NombreSemainesAnnee() override { return 36; }
  std::string AnneeCourte() override { return "07"; }
  std::string CheminBaseGEPRetenu() override { return {}; }
  bool SemainesDifferentes() override { return false; }
  void EtablirCorrespondances() override {}
  void CoursComplexes(TCardinalDynArray&, const std::function<void(uint32_t)>&) override {}
  void CoursSansAlternance(TCardinalDynArray&, const std::function<void(uint32_t)>&) override {}
  bool FichiersNationauxDuJour(std::string&) override { return true; }
  std::array<uint32_t, 3> NombresRessources() override { return {12, 30, 8}; }
  void ControlerConformite(IVueControlesGEP& AVue) override {
    using C = TypeControleGEP;
    // Each faulty resource is reported on its own, then the total is requested for its kind. The
    // display counts reports, not the numbers passed: subjects 2 and 5 show as "2", teacher 9 as
    // "1".
    AVue.AjouterNonConforme(C::ControleMatieres, 2);
    AVue.AjouterNonConforme(C::ControleMatieres, 5);
    AVue.AfficherNombreNonConformes(C::ControleMatieres);
    AVue.AjouterNonConforme(C::ControleProfesseurs, 9);
    AVue.AfficherNombreNonConformes(C::ControleProfesseurs);
  }
  void CoursNonConformesMEF(TCardinalDynArray&, const std::function<void(uint32_t)>&) override {}
  std::vector<std::pair<std::string, std::string>> GroupesRenommes() override { return {}; }
  std::vector<std::pair<std::string, std::string>> SallesRenommees() override { return {}; }
  bool EcrireFichiers(const std::string&, IVueTransfertGEP&) override { return true; }
  void ExtraireCours(const TCardinalDynArray&, bool) override {}
  void ExtraireDonnees(const TCardinalDynArray&, const TCardinalDynArray&, const TCardinalDynArray&) override {}
  void Afficher(const std::string&, const std::string&, const std::string&) override {}
  void Terminer() override {}
};

// Counts the pixels of one widget that satisfy AEst. The capture is in the window's coordinates,
// so the widget's corner is first mapped to AFenetre; points outside the picture are skipped,
// since QImage has no pixel to return there.
template <class F>
int Pixels(const QImage& ACapture, QWidget& AFenetre, QWidget& AWidget, F AEst) {
  const QRect r(AWidget.mapTo(&AFenetre, QPoint(0, 0)), AWidget.size());
  int n = 0;
  // QRect's bottom and right are inclusive, hence <=: a widget 20 high at y 10 covers rows 10 to
  // 29.
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (ACapture.rect().contains(x, y) && AEst(ACapture.pixel(x, y))) ++n;
  return n;
}

}  // namespace

TEST(CaptureEcran, AssistantGEPEtape4AvecSesComptes) {
  test::AssurerApplicationQt();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb") << "run by capture_ecran.sh on its Xvfb display";
  FixerChainesImportExport("GEP", "");
  TBaseEtape4 base;
  TVueTransfertGEPOperateur operateur;
  // The assistant is built on base and operateur, and the window on the assistant; locals are
  // destroyed in reverse order, so the window goes first.
  TEtapeGep assistant(base, operateur, TypeDossiersGEP{"/absent/", "/absent/", "/absent/", "/absent/", "/"});
  assistant.SetModeExport(TypeModeImportExport::ExportGEP);
  TFicheEtapeGep fiche(assistant);
  fiche.move(20, 20);
  fiche.show();
  // Calls the button's handler directly, without a mouse event; the check below requires that this
  // one step lands on P4B before anything is captured.
  fiche.BtnSuivant->OnClick(fiche.BtnSuivant);
  ASSERT_EQ(assistant.PanelAffiche(), ValeurFenetre(TFenetre::P4B));
  const QImage capture = test::CaptureEcran(fiche);
  ASSERT_FALSE(capture.isNull());
  QWidget& colonne = *fiche.PanelPrincipal;
  const int teal = Pixels(capture, fiche, colonne,
                          [](QRgb p) { return qRed(p) < 30 && qGreen(p) > 110 && qGreen(p) < 150 && qBlue(p) > 110; });
  EXPECT_GT(teal, colonne.width() * colonne.height() / 2) << "the step column is teal";
  // The current step's label in black on the teal.
  const QRect etape4 = fiche.PanelPrincipal->RectangleLibelle(3);
  // The black threshold can't catch the background: a pixel passing the teal test has green and
  // blue of at least 111, which gives qGray 72 or more, well above 40.
  int noirs = 0;
  for (int y = etape4.top(); y <= etape4.bottom(); ++y)
    for (int x = etape4.left(); x <= etape4.right(); ++x) {
      // The label's rectangle is relative to the column, so each point is mapped to the window
      // before reading the capture.
      const QPoint p = colonne.mapTo(&fiche, QPoint(x, y));
      if (capture.rect().contains(p) && qGray(capture.pixel(p)) < 40) ++noirs;
    }
  EXPECT_GT(noirs, 10);
  EXPECT_EQ(fiche.Comptes[0]->text().toStdString(), "12");
  EXPECT_EQ(fiche.Comptes[1]->text().toStdString(), "2");
  EXPECT_EQ(fiche.Comptes[3]->text().toStdString(), "1");
  // The two faulty counts drawn on the alert colour, the classes' not.
  const auto alerte = [](QRgb p) { return qRed(p) > 220 && qGreen(p) > 80 && qGreen(p) < 130 && qBlue(p) < 80; };
  EXPECT_GT(Pixels(capture, fiche, *fiche.Comptes[1], alerte), 100);
  EXPECT_GT(Pixels(capture, fiche, *fiche.Comptes[3], alerte), 100);
  // No classes were reported as faulty, so not a single alert pixel is tolerated here, whereas the
  // two faulty counts need over 100 each.
  EXPECT_EQ(Pixels(capture, fiche, *fiche.Comptes[5], alerte), 0);
  EXPECT_GT(Pixels(capture, fiche, *fiche.LabelTitre, [](QRgb p) { return qGray(p) < 100; }), 20);
  EXPECT_TRUE(capture.save(QCoreApplication::applicationDirPath() + "/assistant_gep_etape4.png", "PNG"));
  // Puts empty strings back in place of the "GEP" set at the start.
  FixerChainesImportExport("", "");
}
