// Window placements: the stored text, the placement modes, and saving and restoring over a form that
// is a plain record.
#include "core/position_fenetre.h"

#include <gtest/gtest.h>

#include "core/fichiers.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/valeurs_session.h"

namespace nv {
namespace NV_FICHIER {

using test::DossierTemporaire;

// A form on a desktop of two monitors: the primary screen 0,0-1920,1080 and a second one on its left.
struct FormeEssai : IFormePlacable {
  // Part of the name under which a placement is stored: class name plus suffix, "TFormEssai" and
  // "_1" giving "TFormEssai_1".
  std::string NomClasseForme() const override { return "TFormEssai"; }
  // The outputs are filled even when the answer is false, so a caller must go by the result and
  // not by the values.
  bool LirePlacement(bool& AMaximisee, TRectangleEcran& ARectangle) const override {
    AMaximisee = Maximisee;
    ARectangle = Normal;
    return PlacementLisible;
  }
  void AppliquerPlacement(bool AMaximisee, const TRectangleEcran& ARectangle) override {
    Maximisee = AMaximisee;
    Normal = ARectangle;
    Actuel = ARectangle;
    // Counts the placements applied, which tells a form that was only moved from one that received
    // a stored placement.
    ++Applications;
  }
  TRectangleEcran Limites() const override { return Actuel; }
  // Only the current bounds move; Normal stays. The new rectangle is complete before it is
  // assigned, so Largeur and Hauteur still use the old bounds: 100,50,500,350 moved to 760,390
  // becomes 760,390,1160,690.
  void Deplacer(int32_t ALeft, int32_t ATop) override {
    Actuel = {ALeft, ATop, ALeft + Actuel.Largeur(), ATop + Actuel.Hauteur()};
  }
  TRectangleEcran Bureau() const override { return {-1280, 0, 1920, 1080}; }
  TRectangleEcran Ecran() const override { return {0, 0, 1920, 1080}; }
  bool FormePrincipale(TRectangleEcran& R) const override {
    R = Principale;
    return APrincipale;
  }
  bool FormeProprietaire(TRectangleEcran& R) const override {
    R = Proprietaire;
    return AProprietaire;
  }

  bool Maximisee = false;
  TRectangleEcran Normal{100, 50, 500, 350};
  TRectangleEcran Actuel{100, 50, 500, 350};
  bool PlacementLisible = true;
  int Applications = 0;
  bool APrincipale = true;
  TRectangleEcran Principale{-1200, 100, -201, 600};
  bool AProprietaire = false;
  TRectangleEcran Proprietaire{1000, 500, 1300, 700};
};

TEST(PositionFenetre, StoredTextHasExactlyFiveIntegerFields) {
  // The text holds flag, top, left, bottom, right, whereas the rectangle is written left, top,
  // right, bottom. The two orders must not be mixed up when a case is added.
  EXPECT_EQ(TexteDePlacement(true, {-10, 20, 830, 640}), "1;20;-10;640;830");
  struct Cas {
    const char* texte;
    bool valide;
    int32_t drapeau;
    TRectangleEcran rectangle;
  } cas[] = {
      {"1;20;-10;640;830", true, 1, {-10, 20, 830, 640}},
      {"0;0;0;0;0", true, 0, {}},
      {"2;+1;2;3;4", true, 2, {2, 1, 4, 3}},
      {"0;20;10;640", false, 0, {}},
      {"0;20;10;640;830;5", false, 0, {}},
      {"0;20;10;640;", false, 0, {}},
      {"0; 20;10;640;830", false, 0, {}},
      {"0;20;10;640;830 ", false, 0, {}},
      {"0;20;1x;640;830", false, 0, {}},
      {"0;20;10;640;9999999999", false, 0, {}},
      {"0;+-2;10;640;830", false, 0, {}},
      {"", false, 0, {}},
  };
  // A leading plus is accepted and so is a flag of 2, but no blank, no empty or sixth field, and
  // no number beyond 32 bits: 9999999999 is refused, not wrapped. The outputs are looked at only
  // when the text is valid.
  for (const Cas& c : cas) {
    int32_t drapeau = -1;
    TRectangleEcran r{7, 7, 7, 7};
    EXPECT_EQ(PlacementDeTexte(c.texte, drapeau, r), c.valide) << c.texte;
    if (c.valide) {
      EXPECT_EQ(drapeau, c.drapeau) << c.texte;
      EXPECT_EQ(r, c.rectangle) << c.texte;
    }
  }
}

TEST(PositionFenetre, PlacementModesKeepTheSize) {
  struct Cas {
    TypePlacementForme mode;
    bool principale, proprietaire;
    int32_t left, top;
  } cas[] = {
      {TypePlacementForme::Concu, true, false, 100, 50},
      {TypePlacementForme::ParDefaut, true, false, 0, 0},
      {TypePlacementForme::TailleParDefaut, true, false, 0, 0},
      {TypePlacementForme::CentreEcran, true, false, 760, 390},
      {TypePlacementForme::CentreBureau, true, false, 1400, 390},
      // Main form 999 wide: (999 - 400) / 2 = 299 from its left, 100 + (500 - 300) / 2 from its top.
      {TypePlacementForme::CentreFormePrincipale, true, false, -901, 200},
      {TypePlacementForme::CentreFormePrincipale, false, false, 760, 390},
      {TypePlacementForme::CentreFormeProprietaire, true, true, 950, 450},
      {TypePlacementForme::CentreFormeProprietaire, true, false, -901, 200},
  };
  // The form is 400 by 300. On the screen that gives (1920 - 400) / 2 = 760 and (1080 - 300) / 2 =
  // 390. An absent owner falls back to the main form and an absent main form to the screen. Over
  // the owner, 1000 + (300 - 400) / 2 = 950: a form larger than its reference starts before it.
  for (const Cas& c : cas) {
    FormeEssai f;
    f.APrincipale = c.principale;
    f.AProprietaire = c.proprietaire;
    int32_t left = -1, top = -1;
    PositionSelonPlacement(f, c.mode, left, top);
    EXPECT_EQ(left, c.left) << static_cast<int>(c.mode);
    EXPECT_EQ(top, c.top) << static_cast<int>(c.mode);
  }
  // Centring never goes left of or above the desktop's origin, and divides rounding toward zero.
  FormeEssai grande;
  // Wider than the main form by 2901, it would start at -1450, and at -550 in height; both are
  // brought back to the desktop's origin, -1280 and 0.
  grande.Actuel = {0, 0, 3001, 1201};
  grande.Principale = {0, 0, 100, 100};
  int32_t left = 0, top = 0;
  PositionSelonPlacement(grande, TypePlacementForme::CentreFormePrincipale, left, top);
  EXPECT_EQ(left, -1280);
  EXPECT_EQ(top, 0);
  PositionSelonPlacement(grande, TypePlacementForme::CentreBureau, left, top);
  EXPECT_EQ(left, 99) << "(3200 - 3001) / 2";
  EXPECT_EQ(top, -60) << "(1080 - 1201) / 2 rounds toward zero, with no bound";
}

class PositionFenetreRegistre : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(d.Valide());
    // The two registry locations are placed in the temporary folder, so the tests touch no real
    // settings. The name and version given here become part of the key read in the next test.
    InitialiserRegistreApplication(test::Version("X", 3, 2), 10, TEmplacementsRegistre{d / "m", d / "u"});
  }
  void TearDown() override { LibererRegistreApplication(); }
  // Writes a raw text, without SauverPositionFenetre, so that malformed placements can be stored
  // too. The key and name must stay equal to those derived from SousClefs and "_1", or the
  // restoring tests would find nothing.
  void Stocker(const std::string& texte) {
    RegistreApplication()->EcrireUserClef(RacineRegistreApplication() + "Windows\\Cours\\Fiche", "TFormEssai_1", texte);
  }
  const std::vector<std::string> SousClefs{"Cours", "Fiche"};
  DossierTemporaire d;
};

TEST_F(PositionFenetreRegistre, SavedPlacementIsRestored) {
  FormeEssai source;
  source.Maximisee = true;
  source.Normal = {-1000, 40, -200, 640};
  SauverPositionFenetre(source, SousClefs, "_1");
  EXPECT_EQ(RegistreApplication()->LireUserClef("Software\\Norvane\\X\\3.2\\Windows\\Cours\\Fiche", "TFormEssai_1"),
            "1;40;-1000;640;-200");

  // Another form of the same class name and suffix, hence the same entry. The mode given is only a
  // fallback and must not move it.
  FormeEssai cible;
  EXPECT_TRUE(RestaurerPositionFenetre(cible, TypePlacementForme::CentreEcran, SousClefs, "_1"));
  EXPECT_TRUE(cible.Maximisee);
  EXPECT_EQ(cible.Normal, source.Normal);

  FormeEssai illisible;
  illisible.PlacementLisible = false;
  SauverPositionFenetre(illisible, SousClefs, "_2");
  // An empty answer could also be a stored empty text; WasError, asked right after, shows that
  // there is no such value.
  EXPECT_EQ(RegistreApplication()->LireUserClef(ClefPositionFenetre(SousClefs), "TFormEssai_2"), "");
  EXPECT_TRUE(RegistreApplication()->WasError()) << "nothing is written when the system gives no placement";
}

TEST_F(PositionFenetreRegistre, StoredPlacementAppliesOnlyWhenUsable) {
  struct Cas {
    const char* nom;
    const char* stocke;  // nullptr: nothing stored
    bool applique, maximisee;
    TRectangleEcran attendu;
  } cas[] = {
      {"inside the desktop", "0;10;-1200;400;-300", true, false, {-1200, 10, -300, 400}},
      {"partly outside, normal", "0;10;1700;400;2100", false, false, {760, 390, 1160, 690}},
      {"partly outside, maximised", "1;10;1700;400;2100", true, true, {1700, 10, 2100, 400}},
      {"flag 2 inside shows maximised", "2;10;20;400;500", true, true, {20, 10, 500, 400}},
      {"flag 2 outside is ignored", "2;-5;20;400;500", false, false, {760, 390, 1160, 690}},
      {"four fields", "0;10;20;400", false, false, {760, 390, 1160, 690}},
      {"not a number", "0;10;20;400;abc", false, false, {760, 390, 1160, 690}},
      {"nothing stored", nullptr, false, false, {760, 390, 1160, 690}},
  };
  // A placement with flag 0 applies only when wholly on the desktop: 2100 exceeds the right edge,
  // 1920. Flag 1 applies even partly outside; flag 2 must be inside, then shows maximised. A
  // refused text leaves the placement mode to act, which centres the 400 by 300 form at 760,390.
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    // Removes what the previous case stored, without which "nothing stored" would read an older
    // text.
    TFile::Delete(d / "u/registre.ini");
    if (c.stocke) Stocker(c.stocke);
    FormeEssai f;
    EXPECT_EQ(RestaurerPositionFenetre(f, TypePlacementForme::CentreEcran, SousClefs, "_1"), c.applique);
    // The fallback goes through Deplacer, so it does not count as an application.
    EXPECT_EQ(f.Applications, c.applique ? 1 : 0);
    EXPECT_EQ(f.Maximisee, c.maximisee);
    EXPECT_EQ(f.Limites(), c.attendu);
  }
}

TEST_F(PositionFenetreRegistre, NothingIsDoneWithoutAnAccessor) {
  // A usable placement is stored first, so that the refusal below can come only from the released
  // accessor.
  Stocker("0;10;20;400;500");
  LibererRegistreApplication();
  FormeEssai f;
  EXPECT_FALSE(RestaurerPositionFenetre(f, TypePlacementForme::CentreEcran, SousClefs, "_1"));
  EXPECT_EQ(f.Limites(), (TRectangleEcran{100, 50, 500, 350})) << "not even the placement mode";
  // Saving has no result to check; it only has to return without failing when there is no
  // accessor.
  SauverPositionFenetre(f, SousClefs, "_1");
}

}  // namespace NV_FICHIER
}  // namespace nv
