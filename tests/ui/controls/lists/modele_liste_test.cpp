// Tests of the owner-drawn list's model: the setters' rules and messages as one table, a refused size
// change keeping the counts, the extents with their minimum and moves, the current cell and anchor,
// and the selection set read by rank.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ui/controls/lists/modele_liste.h"

using namespace nv;

namespace NV_FICHIER {

// One row of the table: a fresh model is prepared, one write is made, then the message and all
// five counts are compared. The rows are filled by position, so the order of the fields matters.
struct TCasSetter {
  // Becomes part of the test's name, so it must be unique in the table and hold only letters and
  // digits.
  const char* Nom;
  // May be null, in which case the write is made on a model in its initial state.
  std::function<void(TModeleListe&)> Preparer;
  std::function<void(TModeleListe&)> Ecrire;
  const char* Message;  // nullptr: accepted
  // The counts expected after the write, for accepted and refused writes alike.
  int32_t ColCount, RowCount, FixedCols, RightFixedCols, FixedRows;
};

class SettersModeleListe : public ::testing::TestWithParam<TCasSetter> {};

TEST_P(SettersModeleListe, Regle) {
  const TCasSetter& cas = GetParam();
  TModeleListe modele;
  if (cas.Preparer) cas.Preparer(modele);
  // A try block is used because the message is compared as well as the type. An exception of
  // another type is not caught here and fails the test.
  if (cas.Message) {
    try {
      cas.Ecrire(modele);
      ADD_FAILURE() << "accepted";
    } catch (const EInvalidListOperation& e) {
      EXPECT_STREQ(e.what(), cas.Message);
    }
  } else
    cas.Ecrire(modele);
  // Reached after a refusal too, which proves that a refused write has changed none of the counts.
  EXPECT_EQ(modele.ColCount(), cas.ColCount);
  EXPECT_EQ(modele.RowCount(), cas.RowCount);
  EXPECT_EQ(modele.FixedCols(), cas.FixedCols);
  EXPECT_EQ(modele.RightFixedCols(), cas.RightFixedCols);
  EXPECT_EQ(modele.FixedRows(), cas.FixedRows);
}

// Each of these makes a setter call to be run later. N is captured by value because the inner
// lambda outlives the call that made it.
const auto Colonnes = [](int32_t N) { return [N](TModeleListe& AModele) { AModele.SetColCount(N); }; };
const auto Lignes = [](int32_t N) { return [N](TModeleListe& AModele) { AModele.SetRowCount(N); }; };
const auto Fixes = [](int32_t N) { return [N](TModeleListe& AModele) { AModele.SetFixedCols(N); }; };
const auto FixesDroite = [](int32_t N) { return [N](TModeleListe& AModele) { AModele.SetRightFixedCols(N); }; };
const auto Titres = [](int32_t N) { return [N](TModeleListe& AModele) { AModele.SetFixedRows(N); }; };

// The initial model has 5 columns, 5 rows, 1 fixed column and 1 fixed row. The two fixed-column
// setters have different limits: SetFixedCols needs left plus right below the count (3 + 2 is
// refused for 5), while SetRightFixedCols lets the sum reach it (1 + 4 is accepted). Shrinking the
// counts is not refused but cuts the fixed parts: 4 title rows become 2 when 2 rows remain. The
// oversize cases first set one size so that an extent array exists, and the last shows that the
// valid column count of 2 is not applied when the rows are refused.
INSTANTIATE_TEST_SUITE_P(
    Cas, SettersModeleListe,
    ::testing::Values(
        TCasSetter{"ColCountZeroSansColonneFixe", nullptr, Colonnes(0), nullptr, 0, 5, 0, 0, 1},
        TCasSetter{"ColCountNegatifDonneUneColonne", nullptr, Colonnes(-3), nullptr, 1, 5, 0, 0, 1},
        TCasSetter{"ColCountSousLesFixesDeDroite", FixesDroite(3), Colonnes(3), nullptr, 3, 5, 1, 0, 1},
        TCasSetter{"RowCountZeroDonneUneLigne", Titres(3), Lignes(0), nullptr, 5, 1, 1, 0, 1},
        TCasSetter{"RowCountSousLesTitres", Titres(4), Lignes(2), nullptr, 5, 2, 1, 0, 2},
        TCasSetter{"FixedRowsEgalRowCountAdmis", nullptr, Titres(5), nullptr, 5, 5, 1, 0, 5},
        TCasSetter{"FixedRowsAuDelaRefuse", nullptr, Titres(6), MsgLignesFixesTropNombreuses, 5, 5, 1, 0, 1},
        TCasSetter{"FixedRowsNegatifRefuse", nullptr, Titres(-1), MsgIndiceGrilleHorsLimites, 5, 5, 1, 0, 1},
        TCasSetter{"FixedColsEgalColCountRefuse", nullptr, Fixes(5), MsgColonnesFixesTropNombreuses, 5, 5, 1, 0, 1},
        TCasSetter{"FixedColsNegatifRefuse", nullptr, Fixes(-2), MsgIndiceGrilleHorsLimites, 5, 5, 1, 0, 1},
        TCasSetter{"FixedColsAdmis", nullptr, Fixes(4), nullptr, 5, 5, 4, 0, 1},
        TCasSetter{"RightFixedColsJusquAuCompte", nullptr, FixesDroite(4), nullptr, 5, 5, 1, 4, 1},
        TCasSetter{"RightFixedColsAuDelaRefuse", nullptr, FixesDroite(5), MsgColonnesFixesTropNombreuses, 5, 5, 1, 0,
                   1},
        TCasSetter{"FixedColsAvecDroiteRefuse", FixesDroite(2), Fixes(3), MsgColonnesFixesTropNombreuses, 5, 5, 1, 2,
                   1},
        TCasSetter{"TailleTropGrandeRefusee", [](TModeleListe& AModele) { AModele.SetColWidths(0, 10); },
                   Colonnes(NombreMaxExtents), MsgGrilleTropGrande, 5, 5, 1, 0, 1},
        TCasSetter{"LignesTropNombreusesRefusees", [](TModeleListe& AModele) { AModele.SetRowHeights(0, 10); },
                   [](TModeleListe& AModele) { AModele.ChangerDimensions(2, NombreMaxExtents + 4); },
                   MsgGrilleTropGrande, 5, 5, 1, 0, 1}),
    [](const ::testing::TestParamInfo<TCasSetter>& AInfo) { return std::string(AInfo.param.Nom); });

TEST(ModeleListe, EtatInitialEtInitialiser) {
  TModeleListe modele;
  EXPECT_EQ(modele.DefaultColWidth(), 64);
  EXPECT_EQ(modele.DefaultRowHeight(), 24);
  EXPECT_EQ(modele.ColCount() * modele.DefaultColWidth(), 320);
  EXPECT_EQ(modele.TopLeft(), (TListCoord{1, 1}));
  EXPECT_EQ(modele.ZyVOptions(), AvecMultiSelec);
  EXPECT_FALSE(modele.TableauLargeurs().Existe());
  // The second fixed column covers the current cell's column, so both the first scrollable cell
  // and the current column move to 2.
  modele.SetFixedCols(2);
  EXPECT_EQ(modele.TopLeft(), (TListCoord{2, 1}));
  EXPECT_EQ(modele.Col(), 2);
}

TEST(ModeleListe, RowCountSignaleToujours) {
  TModeleListe modele;
  int signaux = 0;
  modele.NombreLignesModifie = [&] { ++signaux; };
  // The count is already 5, yet this write signals like the one that changes it.
  modele.SetRowCount(5);
  modele.SetRowCount(8);
  EXPECT_EQ(signaux, 2);
}

TEST(ModeleListe, LargeursEtHauteurs) {
  TModeleListe modele;
  int largeurs = 0;
  modele.LargeursColonnesModifiees = [&] { ++largeurs; };
  // The width of 3 is raised to the initial minimum of 5; the row height of 2 further down is kept
  // as given.
  modele.SetColWidths(2, 3);
  EXPECT_EQ(modele.ColWidths(2), 5);
  EXPECT_EQ(modele.ColWidths(1), 64);
  // Reading past the last column gives the default width, whereas writing there throws.
  EXPECT_EQ(modele.ColWidths(9), 64);
  EXPECT_EQ(largeurs, 1);
  modele.SetRowHeights(1, 2);
  EXPECT_EQ(modele.RowHeights(1), 2);
  EXPECT_THROW(modele.SetColWidths(5, 10), EInvalidListOperation);
  EXPECT_THROW(modele.SetRowHeights(-1, 10), EInvalidListOperation);
  // New columns take the default; a move shifts those between.
  modele.SetColCount(7);
  EXPECT_EQ(modele.TableauLargeurs().Nombre(), 7);
  EXPECT_EQ(modele.ColWidths(6), 64);
  modele.SetColWidths(0, 10);
  modele.SetColWidths(1, 11);
  // The widths 10, 11, 5 become 11, 5, 10: the moved width lands on its destination and those
  // between shift down by one. The opposite move restores them.
  modele.DeplacerLargeur(0, 2);
  EXPECT_EQ(modele.ColWidths(0), 11);
  EXPECT_EQ(modele.ColWidths(1), 5);
  EXPECT_EQ(modele.ColWidths(2), 10);
  modele.DeplacerLargeur(2, 0);
  EXPECT_EQ(modele.ColWidths(0), 10);
  EXPECT_EQ(modele.ColWidths(1), 11);
  // A new minimum widens the narrower columns; a default width drops the array.
  modele.SetDefaultMinColWidth(20);
  EXPECT_EQ(modele.ColWidths(0), 20);
  EXPECT_EQ(modele.ColWidths(3), 64);
  // 12 is below the minimum of 20, so the default becomes 20, and the widths set column by column
  // are gone.
  modele.SetDefaultColWidth(12);
  EXPECT_FALSE(modele.TableauLargeurs().Existe());
  EXPECT_EQ(modele.DefaultColWidth(), 20);
  // The default below the former minimum is raised to that one, not to the new one.
  TModeleListe autre;
  autre.SetDefaultColWidth(2);
  EXPECT_EQ(autre.DefaultColWidth(), 5);
  autre.SetDefaultMinColWidth(30);
  EXPECT_EQ(autre.DefaultColWidth(), 5);
  // The minimum applies to the width read for a column, even though the default itself still reads
  // 5.
  EXPECT_EQ(autre.ColWidths(0), 30);
}

TEST(ModeleListe, OptionsDuProduit) {
  TModeleListe modele;
  // The two options exclude each other, and SansSelection wins.
  modele.SetZyVOptions(AvecMultiSelec | SansSelection);
  EXPECT_EQ(modele.ZyVOptions(), SansSelection);
  modele.SetFixedRows(0);
  // AvecCreation needs a title row, so the model puts one back after the count was set to 0.
  modele.SetZyVOptions(AvecCreation);
  EXPECT_EQ(modele.FixedRows(), 1);
}

TEST(ModeleListe, CelluleCouranteEtAncre) {
  TModeleListe modele;
  // With false as last argument the anchor stays at (1, 1) and the selection stretches from there
  // to the new cell; with true, as in the next move, the anchor follows and one cell is selected.
  EXPECT_TRUE(modele.DeplacerCourante(3, 4, false));
  EXPECT_EQ(modele.Selection(), (TListRect{1, 1, 3, 4}));
  EXPECT_TRUE(modele.DeplacerCourante(2, 2, true));
  EXPECT_EQ(modele.Selection(), (TListRect{2, 2, 2, 2}));
  EXPECT_THROW(modele.DeplacerCourante(5, 0, true), EInvalidListOperation);
  modele.PeutSelectionnerCellule = [](int32_t ACol, int32_t) { return ACol != 4; };
  // A refusal by the callback returns false and leaves the current cell in place, unlike an index
  // out of range, which throws.
  EXPECT_FALSE(modele.DeplacerCourante(4, 1, true));
  EXPECT_EQ(modele.Col(), 2);
  // These options replace the initial ones and leave out range selection, so the anchor follows
  // the current cell even when false is passed.
  modele.SetOptions(goVertLine);
  modele.PeutSelectionnerCellule = nullptr;
  EXPECT_TRUE(modele.DeplacerCourante(4, 3, false));
  EXPECT_EQ(modele.Anchor(), (TListCoord{4, 3}));
}

TEST(ModeleListe, CouranteEtAncreSuiventUnDeplacement) {
  // (origin, destination, index before, index after)
  const struct {
    // Moving column 1 to 3 sends 1 to 3, shifts 2 to 1 and 3 to 2, and leaves 4 alone; moving 3 to
    // 1 shifts the columns between the other way.
    int32_t Origine, Destination, Avant, Apres;
  } cas[] = {{1, 3, 1, 3}, {1, 3, 2, 1}, {1, 3, 3, 2}, {1, 3, 4, 4}, {3, 1, 3, 1},
             {3, 1, 1, 2}, {3, 1, 2, 3}, {3, 1, 0, 0}, {2, 2, 2, 2}};
  for (const auto& c : cas) {
    TModeleListe modele;
    modele.SetColCount(6);
    // Row 5, used below, exists only once there are six rows.
    modele.SetRowCount(6);
    ASSERT_TRUE(modele.DeplacerCourante(c.Avant, 5, true));
    modele.SuivreDeplacement(true, c.Origine, c.Destination);
    EXPECT_EQ(modele.Col(), c.Apres) << c.Origine << " " << c.Destination << " " << c.Avant;
    EXPECT_EQ(modele.Anchor(), (TListCoord{c.Apres, 5}));
    // The rows stay.
    EXPECT_EQ(modele.Row(), 5);
    modele.SuivreDeplacement(false, 5, 0);
    EXPECT_EQ(modele.Row(), 0);
  }
}

TEST(ModeleListe, ExtentsSauvesAvecLaFiche) {
  TModeleListe modele;
  // A model whose sizes were never set has nothing to store, so the result is empty rather than a
  // list of defaults.
  EXPECT_FALSE(modele.ExtentsSauves(true));
  EXPECT_FALSE(modele.ExtentsSauves(false));
  modele.SetColWidths(1, 80);
  modele.SetRowHeights(4, 10);
  EXPECT_EQ(modele.ExtentsSauves(true), (std::vector<int32_t>{64, 80, 64, 64, 64}));
  EXPECT_EQ(modele.ExtentsSauves(false), (std::vector<int32_t>{24, 24, 24, 24, 10}));
  // Read back into another list.
  TModeleListe lue;
  lue.LireExtents(true, *modele.ExtentsSauves(true));
  lue.LireExtents(false, *modele.ExtentsSauves(false));
  EXPECT_EQ(lue.ExtentsSauves(true), modele.ExtentsSauves(true));
  EXPECT_EQ(lue.RowHeights(4), 10);
  // The list of an inherited form stores only what differs from its ancestor's.
  EXPECT_FALSE(modele.ExtentsSauves(true, &lue));
  // A different column count is enough to make the widths differ from the ancestor's, and so is an
  // ancestor with no sizes of its own, checked below.
  lue.SetColCount(6);
  EXPECT_TRUE(modele.ExtentsSauves(true, &lue));
  TModeleListe sansTailles;
  EXPECT_TRUE(modele.ExtentsSauves(true, &sansTailles));
  // Read through the setters: the minimum width, and no column past the count.
  TModeleListe petite;
  petite.LireExtents(true, {2, 70});
  EXPECT_EQ(petite.ColWidths(0), 5);
  EXPECT_THROW(petite.LireExtents(true, {1, 2, 3, 4, 5, 6}), EInvalidListOperation);
}

TEST(ModeleListe, EnsembleDeSelection) {
  TModeleListe modele;
  EXPECT_FALSE(modele.LaLigneEstSelectionnee(1));
  EXPECT_EQ(modele.GetLigneSelectionnee(1), 0u);
  EXPECT_TRUE(modele.AjouterSelection(7));
  EXPECT_TRUE(modele.AjouterSelection(3));
  EXPECT_FALSE(modele.AjouterSelection(7));
  EXPECT_EQ(modele.NombreLignesSelectionnees(), 2);
  // Ranks start at 1 and follow the row numbers, not the order of adding: 7 was added before 3 but
  // has rank 2. A rank outside 1 to the count gives 0.
  EXPECT_EQ(modele.GetLigneSelectionnee(0), 0u);
  EXPECT_EQ(modele.GetLigneSelectionnee(1), 3u);
  EXPECT_EQ(modele.GetLigneSelectionnee(2), 7u);
  EXPECT_EQ(modele.GetLigneSelectionnee(3), 0u);
  EXPECT_TRUE(modele.EnleverSelection(3));
  EXPECT_FALSE(modele.EnleverSelection(3));
  EXPECT_EQ(modele.LigneDeNumero(1), 1);
  modele.SetFixedRows(2);
  // Numbers count from the first row under the titles: with 2 fixed rows, number 1 is row 2, and
  // row 4 is number 4 - 2 + 1 = 3.
  EXPECT_EQ(modele.LigneDeNumero(1), 2);
  EXPECT_EQ(modele.NumeroDeLigne(4), 3u);
  modele.DeselectionnerLignes();
  EXPECT_EQ(modele.NombreLignesSelectionnees(), 0);
}

}  // namespace NV_FICHIER
