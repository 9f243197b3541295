// The selection form's rules without a window: the height rule around 2U/3 (kept, cut to 2U/3, or to the
// room left under the top, never under 90); the first position beside the rectangle, at its left when
// the right has no room, centred when neither fits or the bottom leaves the screen; Valider ending with
// OK when modal, without check or when the check accepts, and keeping the form open when it refuses.
#include "engine/domain/regles_fiche_selection.h"

#include <gtest/gtest.h>

namespace nv::test {
namespace NV_FICHIER {

TEST(ReglesFicheSelection, LaHauteurAutourDesDeuxTiersDeLEcran) {
  // Monitor of 1040: U = 1000, 2U/3 = 666.
  struct Cas {
    const char* Nom;
    int32_t Hauteur, Haut, Attendu;
  };
  const Cas cas[] = {
      {"under 2U/3", 600, 500, 600},
      {"over 2U/3 but fitting", 800, 100, 800},
      {"over 2U/3 and leaving: cut to 2U/3", 800, 300, 666},
      {"2U/3 does not fit under the top: the room left", 800, 400, 600},
      {"the room left is under 90", 800, 950, 90},
      {"a negative top counts as 0", 1200, -50, 666},
      {"exactly 2U/3 is kept", 666, 900, 666},
  };
  for (const Cas& c : cas) EXPECT_EQ(HauteurFicheSelection(c.Hauteur, 1040, c.Haut), c.Attendu) << c.Nom;
}

TEST(ReglesFicheSelection, LePremierAffichageACoteDuRectangle) {
  const TypeRectangleFiche ecran{0, 0, 1000, 800};
  const TypePositionFiche actuelle{300, 200};
  struct Cas {
    const char* Nom;
    TypeRectangleFiche Rect;
    int32_t Largeur, Hauteur;
    TypePositionFiche Attendu;
  };
  const Cas cas[] = {
      {"at the right, 12 pixels above", {100, 50, 200, 70}, 300, 400, {200, 38}},
      {"no room at the right: at the left", {700, 50, 800, 70}, 300, 400, {400, 38}},
      {"no room either side: centred", {100, 50, 900, 70}, 300, 400, {350, 38}},
      {"the bottom would leave: centred vertically", {100, 600, 200, 620}, 300, 400, {200, 200}},
      {"a rectangle at the origin keeps the position", {0, 0, 0, 0}, 300, 400, {300, 200}},
  };
  for (const Cas& c : cas)
    EXPECT_EQ(PositionPremierAffichage(c.Rect, actuelle, c.Largeur, c.Hauteur, ecran), c.Attendu) << c.Nom;
}

TEST(ReglesFicheSelection, ValiderNeFinitAvecOKQueSiLaValidationEstAcceptee) {
  using R = TypeResultatModal;
  int appels = 0;
  auto accepte = [&] { return ++appels, true; };
  auto refuse = [&] { return ++appels, false; };
  EXPECT_EQ(ResultatValider(false, nullptr), R::mrOk);
  EXPECT_EQ(ResultatValider(false, accepte), R::mrOk);
  EXPECT_EQ(ResultatValider(false, refuse), R::mrAucun) << "a refused validation keeps the form open";
  EXPECT_EQ(appels, 2);
  EXPECT_EQ(ResultatValider(true, refuse), R::mrOk) << "a modal form does not ask";
  EXPECT_EQ(appels, 2);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
