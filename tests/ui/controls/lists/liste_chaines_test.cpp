// Tests of the string list with named columns on the offscreen platform: columns defined in order with
// their widths, moves in the column order, a title dragged with simulated mouse events following in the
// order, a column resized by its grab zone (and only that raising SurTailleColonneChangee), names by
// pixel position, title groups, the warnings of empty and duplicate names through the message hook,
// the cells drawn through their descriptors, columns defined with methods or with a width in
// millimetres, the queries by name, and the cursors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QTest>

#include "kernel/xi.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/skinned/curseurs_produit.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// As a base class, this runs its constructor before the data members of the class deriving from
// it. That order matters because Qt needs an application object before the first widget is
// constructed.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// Bases are built in the order listed and members after them, so the application exists by the
// time FListe is constructed. Moving the application call into the fixture's constructor body
// would be too late for that member.
class ListeChaines : public ::testing::Test, private TApplicationAvant {
 protected:
  // Builds the layout whose pixel positions the tests rely on. With one-pixel lines between
  // columns, A covers x 0 to 49, B 51 to 130 and C 132 to 191, all inside the 300-pixel width.
  ListeChaines() {
    FListe.setFrameShape(QFrame::NoFrame);
    // With no fixed column, model index 0 is the first defined column, so displayed position p is
    // model index p - 1.
    FListe.Modele().SetFixedCols(0);
    for (auto [nom, largeur] : {std::pair{"A", 50}, {"B", 80}, {"C", 60}})
      FListe.DefinirColonne(nom, largeur, nullptr, nullptr, nullptr, nullptr);
    FListe.resize(300, 150);
    FListe.show();
  }
  // Reads names by displayed position, counted from 1 up to the model's column count. Comparing it
  // with Ordre() shows whether the display and the column order still agree after a move.
  std::string Affichees() const {
    std::string noms;
    for (uint32_t p = 1; p <= static_cast<uint32_t>(FListe.Modele().ColCount()); ++p)
      noms += FListe.GetNomColonneAffichee(p);
    return noms;
  }
  // Goes from position to column number and then to name. A column's number comes from its
  // definition and does not change when it moves: in the order CAB, position 1 gives number 3,
  // which gives "C".
  std::string Ordre() const {
    std::string noms;
    for (uint32_t p = 1; p <= static_cast<uint32_t>(FListe.TotalColCount()); ++p)
      noms += FListe.GetNomColonne(static_cast<uint32_t>(FListe.GetNumeroColonneOrdre(p)));
    return noms;
  }
  // Sends the whole gesture to the viewport, since that is the widget receiving the mouse in a
  // scroll area. Points are therefore in viewport coordinates, and the release repeats the point
  // of the single move.
  void Glisser(QPoint ADepart, QPoint AArrivee) {
    QTest::mousePress(FListe.viewport(), Qt::LeftButton, {}, ADepart);
    QTest::mouseMove(FListe.viewport(), AArrivee);
    QTest::mouseRelease(FListe.viewport(), Qt::LeftButton, {}, AArrivee);
  }
  TZyVStringList FListe;
};

TEST_F(ListeChaines, DefinitionEtOrdre) {
  EXPECT_EQ(FListe.TotalColCount(), 3);
  EXPECT_EQ(FListe.Modele().ColCount(), 3);
  EXPECT_EQ(FListe.Modele().ColWidths(1), 80);
  EXPECT_EQ(Affichees(), "ABC");
  EXPECT_EQ(FListe.GetNumeroColonneParNom("C"), 3);
  EXPECT_EQ(FListe.GetNumeroColonneParNom("Z"), -1);
  // Column numbers start at 1, so with three columns both 0 and 4 are out of range and give an
  // empty name instead of failing.
  EXPECT_EQ(FListe.GetNomColonne(0), "");
  EXPECT_EQ(FListe.GetNomColonne(4), "");
  FListe.SetPositionColonne(3, 1);
  EXPECT_EQ(Affichees(), "CAB");
  EXPECT_EQ(Ordre(), "CAB");
  EXPECT_EQ(FListe.Modele().ColWidths(0), 60);
  // The first argument is the column's number, not its present position. From CAB, number 3 is
  // still C, and sending it to position 3 restores ABC; read as a position, it would have
  // designated B.
  FListe.SetPositionColonne(3, 3);
  EXPECT_EQ(Affichees(), "ABC");
  FListe.SetPositionColonne(1, 3);
  EXPECT_EQ(Affichees(), "BCA");
  EXPECT_EQ(FListe.GetPositionColonne(1), 3);
}

TEST_F(ListeChaines, TitreGlisseSuitDansLOrdre) {
  // Title dragging depends on this option; it is added to the existing ones so that the others
  // stay set.
  FListe.Modele().SetOptions(FListe.Modele().Options() | goColMoving);
  std::vector<std::pair<int, int>> deplacements;
  FListe.OnColumnMoved = [&](QObject*, int32_t AFrom, int32_t ATo) { deplacements.push_back({AFrom, ATo}); };
  ASSERT_TRUE(FListe.Modele().DeplacerCourante(0, 1, true));
  // Passing false leaves the anchor where the previous call put it, in column 0, while the current
  // cell goes to column 2. Keeping them apart lets the drag show that each is adjusted on its own.
  ASSERT_TRUE(FListe.Modele().DeplacerCourante(2, 1, false));
  // x = 20 lies in A and x = 150 in C, so the title goes from index 0 to index 2. B and C each
  // shift one place left, which takes the current column from 2 to 1.
  Glisser(QPoint(20, 10), QPoint(150, 10));
  EXPECT_EQ(deplacements, (std::vector<std::pair<int, int>>{{0, 2}}));
  // The anchor goes with the moved column; the current one, passed over, one place to the left.
  EXPECT_EQ(FListe.Modele().Anchor(), (TListCoord{2, 1}));
  EXPECT_EQ(FListe.Modele().Col(), 1);
  EXPECT_EQ(Affichees(), "BCA");
  EXPECT_EQ(Ordre(), "BCA");
  EXPECT_EQ(FListe.Modele().ColWidths(2), 50);
  // The model is asked by displayed index, here 2, while GetLargeurColonne takes the column
  // number, which is still 1 for A. Both must find the same 50 pixels.
  EXPECT_EQ(FListe.GetLargeurColonne(1), 50);
}

TEST_F(ListeChaines, RedimensionnementParLaZoneDePrise) {
  FListe.Modele().SetOptions(FListe.Modele().Options() | goColSizing);
  std::vector<uint32_t> changees;
  FListe.SurTailleColonneChangee = [&](QObject*, uint32_t ANumero) { changees.push_back(ANumero); };
  // The press is 2 pixels before A's line at x = 50, within the grab zone. The 30-pixel drag is
  // added to the width: 50 + 30 = 80.
  Glisser(QPoint(48, 10), QPoint(78, 10));
  EXPECT_EQ(FListe.Modele().ColWidths(0), 80);
  EXPECT_EQ(FListe.GetLargeurColonne(1), 80);
  EXPECT_EQ(changees, (std::vector<uint32_t>{1}));
  // Outside the zone nothing is resized.
  Glisser(QPoint(70, 10), QPoint(120, 10));
  // After the first drag A's line is at x = 80, so a press at 70 is 10 pixels away and misses the
  // zone.
  EXPECT_EQ(FListe.Modele().ColWidths(0), 80);
  // A width of 1 pixel or less is ignored.
  Glisser(QPoint(80, 10), QPoint(-1, 10));
  EXPECT_EQ(FListe.Modele().ColWidths(0), 80);
  // A width set through the list raises nothing.
  FListe.SetLargeurColonne(2, 100);
  EXPECT_EQ(FListe.Modele().ColWidths(1), 100);
  // The count is still the single entry from the first drag: neither the missed grab, the refused
  // width nor the programmatic change added one.
  EXPECT_EQ(changees.size(), 1u);
}

TEST_F(ListeChaines, NomsParPositionEtLargeurTotale) {
  EXPECT_EQ(FListe.NomColonneALaPosition(0), "A");
  EXPECT_EQ(FListe.NomColonneALaPosition(51), "A");
  // Positions here include one leading edge pixel: B starts at 1 + 50 + 1 = 52, so 51 still
  // belongs to A. Beyond the last column the answer stays C, whereas a negative position gives an
  // empty name.
  EXPECT_EQ(FListe.NomColonneALaPosition(52), "B");
  EXPECT_EQ(FListe.NomColonneALaPosition(1000), "C");
  EXPECT_EQ(FListe.NomColonneALaPosition(-1), "");
  EXPECT_EQ(FListe.PositionColParNom("B"), 52);
  FListe.setFrameShape(QFrame::StyledPanel);
  EXPECT_EQ(FListe.NomColonneALaPosition(1), "A");
  // The frame shifts the columns by its 2-pixel left side, so A starts at 1 + 2 = 3. Both sides
  // together account for the 4 added to the total width below.
  EXPECT_EQ(FListe.PositionColParNom("A"), 3);
  // The vertical scroll bar is turned off before measuring so that the expected sum holds only the
  // edge pixel, the columns with their lines, and the frame.
  FListe.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(FListe.LargeurTotale(), 1 + 51 + 81 + 61 + 4);
}

TEST_F(ListeChaines, GroupesDeTitres) {
  QRect rect(51, 0, 80, 24);
  // The return value is the group's number, 0 meaning none, and the rectangle is changed in place.
  // With a single title row there is nothing to span, so it stays as given.
  EXPECT_EQ(FListe.CalcRectPeintureTitre("B", 2, rect, 0), 0u);
  EXPECT_EQ(rect, QRect(51, 0, 80, 24));
  for (const char* nom : {"A", "B", "C"}) FListe.AjouterColonneDansGroupeColonnes(nom, 7, 0);
  // The assignment inside the call resets rect and still passes it as a modifiable variable.
  // Starting from any column of the group, the result is the whole group: A grows rightwards over
  // B and C, and B's left edge goes back to 0.
  EXPECT_EQ(FListe.CalcRectPeintureTitre("A", 1, rect = QRect(0, 0, 50, 24), 0), 7u);
  EXPECT_EQ(rect, QRect(0, 0, 50 + 81 + 61, 24));
  EXPECT_EQ(FListe.CalcRectPeintureTitre("B", 2, rect = QRect(51, 0, 80, 24), 0), 7u);
  EXPECT_EQ(rect.left(), 0);
  // A column with no group spans every title row.
  FListe.Modele().SetFixedRows(3);
  FListe.DefinirColonne("D", 40, nullptr, nullptr, nullptr, nullptr);
  rect = QRect(193, 25, 40, 24);
  EXPECT_EQ(FListe.CalcRectPeintureTitre("D", 4, rect, 1), 0u);
  EXPECT_EQ(rect.top(), 0);
  // Three title rows of 24 pixels with two lines between them cover y 0 to 73. QRect's bottom is
  // inclusive, hence 23 rather than 24 in the sum.
  EXPECT_EQ(rect.bottom(), 25 + 23 + 25);
  // A column grouped on another row keeps its rectangle.
  FListe.AjouterColonneDansGroupeColonnes("D", 2, 0);
  rect = QRect(193, 25, 40, 24);
  EXPECT_EQ(FListe.CalcRectPeintureTitre("D", 4, rect, 1), 0u);
  EXPECT_EQ(rect, QRect(193, 25, 40, 24));
}

TEST_F(ListeChaines, NomsVidesOuEnDouble) {
  std::vector<std::string> messages;
  // The hook answers 1 in place of a dialog, which would otherwise wait for a user. It is declared
  // after messages, which it captures by reference, so it is destroyed first.
  TCrochetMessagesTemporaire crochet([&](bool, const std::string& AMessage, const std::string&, TZyVMsgDlgType,
                                         TZyVMsgDlgButtons, QWidget*, int32_t, int32_t, int32_t, bool) {
    messages.push_back(AMessage);
    return 1;
  });
  // The warnings do not prevent the definition: both columns are added and numbered 4 and 5. A
  // search for the duplicate name still finds the earlier column, number 2.
  EXPECT_EQ(FListe.DefinirColonne("", 10, nullptr, nullptr, nullptr, nullptr), 4u);
  EXPECT_EQ(FListe.DefinirColonne("B", 10, nullptr, nullptr, nullptr, nullptr), 5u);
  EXPECT_EQ(messages, (std::vector<std::string>{"ATTENTION : impossible de gérer une colonne nommée '' ",
                                                "ATTENTION : la colonne nommée 'B' existe déjà "}));
  EXPECT_EQ(FListe.TotalColCount(), 5);
  EXPECT_EQ(FListe.GetNumeroColonneParNom("B"), 2);
}

TEST_F(ListeChaines, DescripteursEtEdition) {
  auto colonne = FListe.CreerColonne("E", 30, " aide ");
  // Editing needs both a procedure and the Editable flag: the column is refused without the
  // procedure, accepted once it is set, and refused again when the flag is cleared.
  EXPECT_FALSE(colonne->EditableAvecProcedureEdition());
  colonne->ProcedureEdition = [](TZyVStringList*, int32_t, int32_t, TypeToucheDeValidation&, bool&) {};
  EXPECT_TRUE(colonne->EditableAvecProcedureEdition());
  colonne->Editable = false;
  EXPECT_FALSE(colonne->EditableAvecProcedureEdition());
  FListe.AjouterColonne(std::move(colonne));
  EXPECT_TRUE(FListe.LaColonneAUnHint(4));
  // A hint made only of spaces counts as no hint, and an unknown column number such as 9 simply
  // answers false.
  FListe.DefinirHintColonne(4, "  ");
  EXPECT_FALSE(FListe.LaColonneAUnHint(4));
  EXPECT_FALSE(FListe.LaColonneAUnHint(9));
}

TEST_F(ListeChaines, CellulesParLeursDescripteurs) {
  TZyVStringList liste;
  liste.Modele().SetFixedCols(0);
  liste.Modele().SetRowCount(3);
  std::vector<std::string> appels;
  liste.DefinirColonne(
      "N", 50,
      [&](QObject*, int32_t, int32_t ARow, QRect&, TListZyVDrawState) {
        appels.push_back("titre " + std::to_string(ARow));
      },
      nullptr,
      [&](QObject*, int32_t, int32_t ARow, QRect&, TListZyVDrawState) {
        // The exception leaves before the cell is recorded, and the list's painting must absorb
        // it. OnDrawCell is still raised for that cell, giving 3 calls: the title and two rows.
        if (ARow == 2) throw EExceptionArticleInexistant(nullptr, 2);
        appels.push_back("cellule " + std::to_string(ARow));
      },
      nullptr);
  int dessinees = 0;
  liste.OnDrawCell = [&](QObject*, int32_t, int32_t, QRect&, TListZyVDrawState) { ++dessinees; };
  liste.resize(200, 150);
  liste.show();
  liste.viewport()->grab();
  EXPECT_EQ(appels, (std::vector<std::string>{"titre 0", "cellule 1"}));
  EXPECT_EQ(dessinees, 3);
}

// A form drawing its columns with its methods.
struct TFicheEssai {
  std::vector<std::string> Appels;
  void Titre(TZyVStringList* AListe, int32_t ACol, int32_t, QRect&, TListZyVDrawState) {
    // The suffix records whether a list was passed, which tells a column drawn by its list from
    // one that was created but never added.
    Appels.push_back("titre " + std::to_string(ACol) + (AListe ? " liste" : ""));
  }
  void Cellule(TZyVStringList*, int32_t ACol, int32_t ARow, QRect&, TListZyVDrawState) {
    Appels.push_back("cellule " + std::to_string(ACol) + " " + std::to_string(ARow));
  }
  void Edition(TZyVStringList*, int32_t, int32_t, TypeToucheDeValidation& AToucheFinale, bool&) {
    AToucheFinale = TypeToucheDeValidation::tvRetour;
  }
};

TEST_F(ListeChaines, ColonnesParMethodesEtEnMillimetres) {
  TZyVStringList liste;
  liste.Modele().SetFixedCols(0);
  liste.Modele().SetRowCount(2);
  liste.Modele().SetOptions(liste.Modele().Options() | goColSizing);
  TFicheEssai fiche;
  EXPECT_EQ(liste.DefinirColonne("M", 40, &fiche, &TFicheEssai::Titre, nullptr, &TFicheEssai::Cellule,
                                 &TFicheEssai::Edition, "aide"),
            1u);
  EXPECT_EQ(liste.DefinirColonneMM("N", 50, 12, &fiche, nullptr, nullptr, &TFicheEssai::Cellule, nullptr), 2u);
  int simples = 0;
  EXPECT_EQ(liste.DefinirColonneMM(
                "P", 30, 8, nullptr, nullptr, [&](QObject*, int32_t, int32_t, QRect&, TListZyVDrawState) { ++simples; },
                nullptr),
            3u);
  liste.resize(200, 100);
  liste.show();
  liste.viewport()->grab();
  EXPECT_EQ(fiche.Appels, (std::vector<std::string>{"titre 0 liste", "cellule 0 1", "cellule 1 1"}));
  EXPECT_EQ(simples, 1);
  TInfoColonne* m = liste.ColonneAffichee(1);
  EXPECT_TRUE(m->EditableAvecProcedureEdition());
  auto touche = TypeToucheDeValidation::tvAucune;
  bool continuer = true;
  m->AppliquerProcedureEdition(0, 1, touche, continuer);
  // The method's result comes back through the reference: touche started as tvAucune, so the new
  // value proves that the method ran on the form's object.
  EXPECT_EQ(touche, TypeToucheDeValidation::tvRetour);
  EXPECT_FALSE(liste.ColonneAffichee(2)->EditableAvecProcedureEdition());
  EXPECT_EQ(liste.ColonneAffichee(2)->LargeurMM, 12);
  EXPECT_EQ(liste.ColonneAffichee(3)->LargeurMM, 8);
  // A width set through the list keeps the millimetres; the user's resize clears them.
  liste.SetLargeurColonne(2, 55);
  EXPECT_EQ(liste.ColonneAffichee(2)->LargeurMM, 12);
  // Column M takes 40 pixels and its line, so N starts at 41 and, now 55 wide, has its line at x =
  // 96. Dragging it to 110 adds 14, giving 69.
  QTest::mousePress(liste.viewport(), Qt::LeftButton, {}, QPoint(96, 10));
  QTest::mouseMove(liste.viewport(), QPoint(110, 10));
  QTest::mouseRelease(liste.viewport(), Qt::LeftButton, {}, QPoint(110, 10));
  EXPECT_EQ(liste.GetLargeurColonne(2), 69);
  EXPECT_EQ(liste.ColonneAffichee(2)->LargeurMM, 0);
}

TEST_F(ListeChaines, ProcedureSimpleAvantLaMethode) {
  TFicheEssai fiche;
  TProceduresColonne procedures;
  int simples = 0;
  procedures.DrawCell = [&](QObject*, int32_t, int32_t, QRect&, TListZyVDrawState) { ++simples; };
  procedures.DrawCellObj = [&](TZyVStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect,
                               TListZyVDrawState AState) { fiche.Cellule(AListe, ACol, ARow, ARect, AState); };
  procedures.DrawCellTitreObj = [&](TZyVStringList* AListe, int32_t ACol, int32_t ARow, QRect& ARect,
                                    TListZyVDrawState AState) { fiche.Titre(AListe, ACol, ARow, ARect, AState); };
  // The column is never handed to the list, so its title method receives a null list and records
  // "titre 0" without the suffix.
  auto colonne = FListe.CreerColonne("Q", 20, std::move(procedures));
  QRect rect;
  // Both cell procedures are set, but only the simple one runs. The title has just the method
  // form, which is used, and the creation cell has neither, so drawing it does nothing.
  colonne->DessinerCellule(0, 1, rect, 0);
  colonne->DessinerCelluleTitre(0, 0, rect, 0);
  colonne->DessinerCelluleCreation(0, 0, rect, 0);
  EXPECT_EQ(simples, 1);
  EXPECT_EQ(fiche.Appels, (std::vector<std::string>{"titre 0"}));
}

TEST_F(ListeChaines, LargeursEtAffichageParNom) {
  EXPECT_EQ(FListe.GetLargeurColonneParNom("B"), 80);
  // An unknown name gives 50 when read, and setting a width under it leaves A's width unchanged at
  // 50.
  EXPECT_EQ(FListe.GetLargeurColonneParNom("Z"), 50);
  FListe.SetLargeurColonneParNom("C", 70);
  EXPECT_EQ(FListe.Modele().ColWidths(2), 70);
  FListe.SetLargeurColonneParNom("Z", 10);
  EXPECT_EQ(FListe.Modele().ColWidths(0), 50);
  EXPECT_TRUE(FListe.EstColonneAfficheeParNom("A"));
  EXPECT_FALSE(FListe.EstColonneAfficheeParNom("Z"));
}

TEST_F(ListeChaines, Curseurs) {
  EXPECT_EQ(FListe.HintCursor(), CurseurEcran(2));
  EXPECT_EQ(FListe.NormalCursor().shape(), Qt::ArrowCursor);
  FListe.SetHintCursor(QCursor(Qt::PointingHandCursor));
  EXPECT_EQ(FListe.HintCursor().shape(), Qt::PointingHandCursor);
  EXPECT_GE(CompteurCurseurs(), 1);
}

}  // namespace NV_FICHIER
