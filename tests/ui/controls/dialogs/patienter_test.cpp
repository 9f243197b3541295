// Tests of the wait hooks: a hook set before the first call is kept, the skinned hooks' window gone and
// `PatienceCourante` cleared when the processing raises, the counter counting down by tens, the engine's
// `Patienter` reaching the hooks once installed, the sizes of the small wait windows and the one
// picture that all the `TPatience2` windows share.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include <QApplication>
#include <QPainter>

#include "app/cache_images.h"
#include "app/fenetres_attente.h"
#include "app/graphiques.h"
#include "core/extensions.h"
#include "ui/controls/dialogs/patienter.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// The shown skinned wait window; nil when none.
TNvSkinPatience* PatienceMontree() {
  // A window that is hidden but still alive is passed over, so a nil answer means that none is
  // shown, not that none exists.
  for (QWidget* w : QApplication::topLevelWidgets())
    // varies: the program's top-level windows are of every class
    if (auto* p = dynamic_cast<TNvSkinPatience*>(w); p && p->isVisible()) return p;
  return nullptr;
}

class Patienter : public ::testing::Test {
 protected:
  void SetUp() override {
    test::AssurerApplicationQt();
    // The hooks are shared by the whole process, and the tests put lambdas in them that refer to
    // their own locals. Without `TearDown` a later test could call one whose locals are gone. The
    // order follows the struct's fields: `P` and `P2` have the same type, so swapping them would
    // compile.
    FAvant = {ProcPatienter(), ProcPatienter2(), ProcPatienterParametre(), ProcPatienterCompteur()};
  }
  void TearDown() override {
    ProcPatienter() = FAvant.P;
    ProcPatienter2() = FAvant.P2;
    ProcPatienterParametre() = FAvant.Parametre;
    ProcPatienterCompteur() = FAvant.Compteur;
  }
  struct {
    TProcPatienter P, P2;
    TProcPatienterParametre Parametre;
    TProcPatienterCompteur Compteur;
  } FAvant;
};

TEST_F(Patienter, UnCrochetDonneAvantLePremierAppelEstGarde) {
  std::vector<std::string> appels;
  // The hook replaces the whole wait, so it has to run the processing itself; otherwise
  // `traitements` would stay at 0.
  ProcPatienter2() = [&](const std::string& ATexte, const TTraitement& ATraitement) {
    appels.push_back(ATexte);
    ATraitement();
  };
  int traitements = 0;
  Patienter2("un", [&] { ++traitements; });
  Patienter2("deux", [&] { ++traitements; });
  EXPECT_EQ(appels, (std::vector<std::string>{"un", "deux"}));
  EXPECT_EQ(traitements, 2);
  // An empty hook is not an error: the next call fills it with the default and still runs the
  // processing, hence 3.
  ProcPatienter2() = nullptr;
  Patienter2("trois", [&] { ++traitements; });
  EXPECT_TRUE(ProcPatienter2()) << "the default, set at the first call with an empty hook";
  EXPECT_EQ(traitements, 3);
}

TEST_F(Patienter, UneExceptionPasseApresQueLaFenetreSoitPartie) {
  InstallerCrochetsPatienceSkinnes();
  bool vue = false;
  EXPECT_THROW(ProcPatienterParametre()(
                   "Calcul",
                   [&](int32_t AParametre) {
                     EXPECT_EQ(AParametre, 7);
                     // Noted before the throw, since both must be nil once the exception has left
                     // the hook.
                     vue = PatienceCourante() != nullptr && PatienceMontree() != nullptr;
                     throw std::runtime_error("échec");
                   },
                   7),
               std::runtime_error);
  EXPECT_TRUE(vue) << "the window is the current one while it runs";
  EXPECT_EQ(PatienceCourante(), nullptr);
  EXPECT_EQ(PatienceMontree(), nullptr);
  QWidget principale;
  principale.show();
  EXPECT_THROW(ProcPatienter()("Calcul", [] { throw std::runtime_error("échec"); }), std::runtime_error);
  EXPECT_TRUE(principale.isEnabled()) << "the other windows enabled again";
}

TEST_F(Patienter, LeCompteurDescendParDizaines) {
  InstallerCrochetsPatienceSkinnes();
  std::vector<uint32_t> valeurs;
  uint32_t maximum = 0;
  int appels = 0;
  ProcPatienterCompteur()(
      "Compte",
      [&] {
        ++appels;
        TNvSkinPatience* p = PatienceMontree();
        // In a lambda, ASSERT leaves only the current call; the counter goes on with the next one.
        ASSERT_NE(p, nullptr);
        maximum = p->ValeurMax();
        // Equal values in a row are kept once, so 25 calls give three entries. The window stops on
        // multiples of ten, 25, 20, 10, and does not take ten off the start, which would give 25,
        // 15, 5.
        if (valeurs.empty() || valeurs.back() != p->Valeur()) valeurs.push_back(p->Valeur());
        EXPECT_TRUE(p->GetOptions().Contient(NvPOChiffreProgression));
      },
      25);
  EXPECT_EQ(appels, 25);
  EXPECT_EQ(maximum, 25u);
  EXPECT_EQ(valeurs, (std::vector<uint32_t>{25, 20, 10}));
  EXPECT_EQ(PatienceMontree(), nullptr);
}

TEST_F(Patienter, LePatienterDuMoteurPasseParLeCrochetUneFoisInstalle) {
  InstallerCrochetsPatience();
  std::vector<std::string> appels;
  ProcPatienter() = [&](const std::string& ATexte, const TTraitement& ATraitement) {
    appels.push_back(ATexte);
    ATraitement();
  };
  bool fait = false;
  // The `nv::` is needed: inside the fixture, `Patienter` alone names the class.
  nv::Patienter("Tri", [&] { fait = true; });
  // The extension is removed before the checks, so a failing one does not leave it registered for
  // the tests that follow.
  TSingletonDictionnaireExtensions::SupprimerExtension(IFenetrePatience::IID);
  EXPECT_TRUE(fait);
  EXPECT_EQ(appels, (std::vector<std::string>{"Tri"}));
}

TEST_F(Patienter, LesPetitesFenetresDAttente) {
  TPatienter court(nullptr, "Calcul");
  EXPECT_EQ(court.width(), 172);
  TPatienter large(nullptr, std::string(40, 'W'));
  EXPECT_GT(large.width(), 172);
  QFont mesure("Arial", 10);
  mesure.setBold(true);
  // The title sets the width once it needs more than the minimum of 172: its length in Arial 10
  // bold plus 16 pixels.
  EXPECT_EQ(large.width(), QFontMetrics(mesure).horizontalAdvance(QString(40, 'W')) + 16);
  TPatience2 centre(nullptr, "Un");
  EXPECT_GT(centre.Texte()->y(), 0);
  // Centring four lines would give a negative top, which is held at 0 so the first line stays
  // readable.
  TPatience2 haut(nullptr, "Une ligne\nune autre\nune troisieme\net une quatrieme");
  EXPECT_EQ(haut.Texte()->y(), 0) << "taller than the panel: at the top";
}

TEST_F(Patienter, LImageDePatience2EstChargeeUneFoisPourToutesLesFenetres) {
  // Drops a picture left by an earlier test, which would otherwise be used without calling the
  // loader counted here.
  TImagePatience2::Finaliser();
  std::vector<std::string> chargements;
  DefinirChargeurRessource([&](TClasseGraphique AClasse, const std::string& ANom) {
    chargements.push_back(ANom + "/" + AClasse->Nom);
    TGraphique* g = AClasse->Creer();
    g->SetTaille(38, 32);
    g->Image().fill(Qt::red);
    return g;
  });
  // Declared after `chargements` and before the windows, so it is destroyed after them and while
  // the list still exists. The loader, which refers to that list, is thus removed even if the test
  // ends early.
  struct TRemise {
    ~TRemise() {
      DefinirChargeurRessource({});
      TImagePatience2::Finaliser();
    }
  } remise;
  const TGraphique* partagee = nullptr;
  {
    TPatience2 premiere(nullptr, "Un");
    // The address is kept to show later that the same object is still in use, not an equal one
    // loaded again.
    partagee = TImagePatience2::Image();
    TPatience2 seconde(nullptr, "Deux");
    for (TPatience2* fenetre : {&premiere, &seconde}) {
      const QImage montree = fenetre->Image1()->pixmap().toImage();
      EXPECT_EQ(montree.size(), QSize(38, 32));
      EXPECT_EQ(CouleurDePixel(montree.pixel(5, 5)), clRed);
    }
  }
  TPatience2 apres(nullptr, "Trois");
  EXPECT_EQ(TImagePatience2::Image(), partagee) << "kept when the windows are gone";
  EXPECT_EQ(chargements, (std::vector<std::string>{std::string("PATIENCE2/") + TBitmap::ClasseStatique().Nom}));
  EXPECT_TRUE(TClasseFinalisable::EstEnregistree(&TImagePatience2::Finaliser)) << "freed by the sweep";
  TImagePatience2::Finaliser();
  TPatience2 nouvelle(nullptr, "Quatre");
  EXPECT_EQ(chargements.size(), 2u) << "a window after the sweep loads it again";
}

TEST_F(Patienter, LImageDePatience2DesRessources) {
  TImagePatience2::Finaliser();
  // No test loader is set here, so the picture comes from the program's own resources and must
  // have the size the windows expect.
  const TGraphique* image = TImagePatience2::Image();
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->Image().size(), QSize(38, 32));
  TImagePatience2::Finaliser();
}

TEST_F(Patienter, LePanneauGraphiqueDessineSurLePanneauFini) {
  TGraphicPanel panneau;
  panneau.resize(40, 20);
  panneau.setAutoFillBackground(true);
  panneau.setPalette(QPalette(Qt::white));
  int appels = 0;
  panneau.OnPaint = [&](TGraphicPanel* ASender) {
    ++appels;
    // The temporary painter ends with the statement, before the panel's own painting finishes. The
    // 5 x 5 square covers the pixel (2, 2) and leaves (20, 10) in the white background.
    QPainter(ASender).fillRect(QRect(0, 0, 5, 5), Qt::blue);
  };
  const QImage image = panneau.grab().toImage();
  // At least once, not exactly: Qt may paint the panel more than once for a single grab.
  EXPECT_GE(appels, 1);
  EXPECT_EQ(CouleurDePixel(image.pixel(2, 2)), clBlue) << "drawn over the panel";
  EXPECT_EQ(CouleurDePixel(image.pixel(20, 10)), clWhite);
}

}  // namespace NV_FICHIER
