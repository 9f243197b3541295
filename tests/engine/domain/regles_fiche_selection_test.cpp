// The selection form's rules without a window: the height rule around 2U/3 (kept, cut to 2U/3, or to the
// room left under the top, never under 90); the first position beside the rectangle, at its left when
// the right has no room, centred when neither fits or the bottom leaves the screen; Valider ending with
// OK when modal, without check or when the check accepts, and keeping the form open when it refuses; the
// list's selection rules per kind (any selection for the caller-filled kinds, the examination of the
// selected lines cutting a mixed selection to its first line, teachers by their availability, the
// calendar titles never selected and a line of another calendar refusing Valider); the operator's right
// without the kind's right (the councils mode or the open planning for a selection) and the list's
// options kept.
#include "engine/domain/regles_fiche_selection.h"

#include <gtest/gtest.h>

#include "engine/domain/table_selection.h"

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

using GS = TypeGenreSelection;

// Lines 1 to 4 of classes (or teachers), shown in number order: 1 and 2 free, 3 not free but available,
// 4 neither; 1 and 3 of calendar 1, 2 and 4 of calendar 2 and 4 of a calendar that does not fit.
void RemplirQuatreLignes(TContexteSelection& C, GS AGenre, bool ATitres) {
  C.RecreerTableSelection();
  C.GenreSelectionCourant = AGenre;
  C.AvecTitresCalendriers = ATitres;
  for (uint32_t n = 1; n <= 4; ++n) {
    TypeSelection l;
    l.EstExtrait = true;
    l.EstLibre = n <= 2;
    l.EstDispo = n != 4;
    l.EstCalendrier = n != 4;
    l.GenrePointeur = GenreSelectionRessource(AGenre);
    l.NumeroPointeur = n;
    l.ValeurTriRessource = static_cast<int32_t>(100 * n);
    l.RangCalendrier = ATitres ? 2 - n % 2 : 0;
    ASSERT_TRUE(C.CreerLigneSelection(l));
  }
  if (ATitres) C.CalculerTitresCalendriers();
}

TEST(ReglesFicheSelection, LaSelectionDeLaListeSelonLeGenre) {
  struct Cas {
    const char* Nom;
    GS Genre;
    bool Titres;
    std::vector<uint32_t> Rangees;
    bool Valider;
    std::vector<uint32_t> Restent;
  };
  const Cas cas[] = {
      {"nothing selected", GS::SelectionClasses, false, {}, false, {}},
      {"kind 0: any row", GS::SelectionSimple, false, {4}, true, {4}},
      {"kind 11: any row", GS::SelectionClassePourCorrespondance, false, {3, 4}, true, {3, 4}},
      {"a free class", GS::SelectionClasses, false, {1}, true, {1}},
      {"a class not free", GS::SelectionClasses, false, {3}, false, {3}},
      {"free classes", GS::SelectionClasses, false, {1, 2}, true, {1, 2}},
      {"a mixed selection is cut to its first row", GS::SelectionClasses, false, {2, 3, 4}, false, {2}},
      {"a group not free but available", GS::SelectionGroupes, false, {3}, true, {3}},
      {"a group neither", GS::SelectionGroupes, false, {1, 4}, false, {1}},
      {"teachers: one available among them", GS::SelectionProfesseurs, false, {3}, true, {3}},
      {"teachers: none available", GS::SelectionProfesseurs, false, {4}, false, {4}},
      // Rows: title 1, lines 1 and 3, title 2, lines 2 and 4.
      {"the title rows are unselected", GS::SelectionClasses, true, {1, 2, 4}, true, {2}},
      {"a title alone", GS::SelectionClasses, true, {4}, false, {}},
      {"a line of a calendar that does not fit", GS::SelectionGroupes, true, {6}, false, {6}},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TContexteSelection C;
    RemplirQuatreLignes(C, c.Genre, c.Titres);
    const TypeReponseSelection r = ReglesSelection(C, c.Rangees);
    EXPECT_EQ(r.Valider, c.Valider);
    EXPECT_EQ(r.Rangees, c.Restent);
  }
}

TEST(ReglesFicheSelection, UneSelectionReduiteRendASaPremiereLigneSaDisponibiliteDeLiberte) {
  TContexteSelection C;
  RemplirQuatreLignes(C, GS::SelectionGroupes, false);
  ReglesSelection(C, {3, 4});
  ASSERT_TRUE(C.AllerALigne(3));
  EXPECT_FALSE(C.Table().ArticleCourant().EstDispo) << "line 3 was available but not free";
  EXPECT_TRUE(ReglesSelection(C, {2}).Valider);
  EXPECT_TRUE(ReglesSelection(C, {3, 4}, false, true).Valider) << "no examination in the planning's selection";
}

TEST(ReglesFicheSelection, LaToucheEntreeEtLesFleches) {
  TContexteSelection C;
  RemplirQuatreLignes(C, GS::SelectionClasses, false);
  EXPECT_TRUE(ValiderSurLigne(C, 1));
  EXPECT_FALSE(ValiderSurLigne(C, 3));
  C.GenreSelectionCourant = GS::SelectionSimple;
  EXPECT_TRUE(ValiderSurLigne(C, 3));
}

TEST(ReglesFicheSelection, LeDroitDAgirSansLeDroitDuGenre) {
  struct Cas {
    bool Droit, EnSelection;
    int32_t Mode;
    bool Planning, Agit, GardeOptions;
  };
  const Cas cas[] = {
      {true, false, 0, false, true, true},    {false, false, 0, false, false, false},
      {false, true, 0, false, false, false},  {false, true, 6, false, true, false},
      {false, false, 6, false, false, false}, {false, true, 0, true, true, true},
      {false, false, 0, true, false, false},  {false, true, 7, false, false, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << c.Droit << c.EnSelection << c.Mode << c.Planning);
    EXPECT_EQ(OperateurPeutAgirSelection(c.Droit, c.EnSelection, c.Mode, c.Planning), c.Agit);
    EXPECT_EQ(ListeGardeSesOptions(c.Droit, c.EnSelection, c.Planning), c.GardeOptions);
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
