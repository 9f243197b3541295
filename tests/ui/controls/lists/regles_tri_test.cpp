// Tests of the sort rules over a string list of five columns A..E: the sort-change cases as one table
// of (sorts, starting columns, action, events raised, columns after), the admissible-column search in
// the column order, the number of sorts' limits, the bar's abscissas, a cursor's drag along the bar and
// the sort menu's captions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/lists/liste_chaines.h"
#include "ui/controls/lists/regles_tri.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

enum class TAction { Deposer, DoubleClic, Numero };

struct TCasTri {
  const char* Nom;
  int32_t NombreTris;
  int32_t Colonne1, Colonne2;  // before the action, 0 for none
  TypeTrisChanges TrisAvant;   // the changed sorts left by the previous action
  TAction Action;
  int32_t Curseur;
  int32_t Cible;           // a column number (Deposer: its name)
  std::string Evenements;  // "T12" sort again with [1, 2], "I1" invert [1], "" none
  int32_t Colonne1Apres, Colonne2Apres;
  TypeTrisChanges TrisApres;
};

class CasTri : public ::testing::TestWithParam<TCasTri>, private TApplicationAvant {
 protected:
  CasTri() {
    for (const char* nom : {"A", "B", "C", "D", "E"})
      FListe.DefinirColonne(nom, 40, nullptr, nullptr, nullptr, nullptr);
    const auto noter = [this](char AGenre) {
      return [this, AGenre](TypeTrisChanges ATris) {
        FEvenements += AGenre;
        if (ATris & Tri1) FEvenements += '1';
        if (ATris & Tri2) FEvenements += '2';
      };
    };
    FRegles.SurTrierColonnes = noter('T');
    FRegles.SurInverserTri = noter('I');
  }
  TZyVStringList FListe;
  TReglesTri FRegles{FListe};
  std::string FEvenements;
};

TEST_P(CasTri, Regle) {
  const TCasTri& cas = GetParam();
  FRegles.SetNombreTris(cas.NombreTris);
  if (cas.Colonne1) FRegles.SetNumeroColonne(1, cas.Colonne1);
  if (cas.Colonne2) FRegles.SetNumeroColonne(2, cas.Colonne2);
  FEvenements.clear();
  FRegles.TrisChanges = cas.TrisAvant;
  switch (cas.Action) {
    case TAction::Deposer: FRegles.Deposer(cas.Curseur, FListe.GetNomColonne(static_cast<uint32_t>(cas.Cible))); break;
    case TAction::DoubleClic: FRegles.DoubleClic(cas.Curseur); break;
    case TAction::Numero: FRegles.SetNumeroColonne(cas.Curseur, cas.Cible); break;
  }
  EXPECT_EQ(FEvenements, cas.Evenements);
  EXPECT_EQ(FRegles.NumeroColonne(1), cas.Colonne1Apres);
  EXPECT_EQ(FRegles.NumeroColonne(2), cas.Colonne2Apres);
  EXPECT_EQ(FRegles.TrisChanges, cas.TrisApres);
  EXPECT_FALSE(FRegles.Inversion);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CasTri,
    ::testing::Values(
        // Two sorts, cursor 2 without a column: no event, [1] kept; then cursor 2 gets one: both sorted.
        TCasTri{"DeuxTrisSecondSansColonne", 2, 1, 0, 0, TAction::Deposer, 1, 3, "", 3, 0, Tri1},
        TCasTri{"SecondCurseurCompleteLeTri", 2, 3, 0, Tri1, TAction::Deposer, 2, 4, "T12", 3, 4, Tri1 | Tri2},
        // A cursor dropped on its own column inverts its sort, even when the other has none.
        TCasTri{"DeposeSurSaColonneInverse", 2, 2, 0, 0, TAction::Deposer, 1, 2, "I1", 2, 0, Tri1},
        TCasTri{"DeposeAilleursTrie", 1, 2, 0, 0, TAction::Deposer, 1, 5, "T1", 5, 0, Tri1},
        // A double click sorts again when every shown cursor has a column, and never inverts.
        TCasTri{"DoubleClicComplet", 2, 2, 4, 0, TAction::DoubleClic, 1, 0, "T1", 2, 4, Tri1},
        TCasTri{"DoubleClicIncomplet", 2, 2, 0, 0, TAction::DoubleClic, 1, 0, "", 2, 0, Tri1},
        // Cursor 2 dropped on cursor 1's column: they swap, one event with both numbers.
        TCasTri{"EchangeDesCurseurs", 2, 3, 5, 0, TAction::Deposer, 2, 3, "T12", 5, 3, Tri1 | Tri2},
        // Out-of-range numbers change nothing; cursor 2 alone with one sort raises nothing.
        TCasTri{"NumeroNulIgnore", 1, 2, 0, 0, TAction::Numero, 1, 0, "", 2, 0, 0},
        TCasTri{"NumeroTropGrandIgnore", 1, 2, 0, 0, TAction::Numero, 1, 6, "", 2, 0, 0},
        TCasTri{"SecondCurseurAvecUnTri", 1, 2, 0, 0, TAction::Numero, 2, 4, "", 2, 4, Tri2}),
    [](const auto& AInfo) { return std::string(AInfo.param.Nom); });

class ReglesTri : public ::testing::Test, private TApplicationAvant {
 protected:
  ReglesTri() {
    for (const char* nom : {"A", "B", "C", "D", "E"})
      FListe.DefinirColonne(nom, 40, nullptr, nullptr, nullptr, nullptr);
    FRegles.SurTrierColonnes = [this](TypeTrisChanges) { ++FTris; };
  }
  TZyVStringList FListe;
  TReglesTri FRegles{FListe};
  int FTris = 0;
};

TEST_F(ReglesTri, NombreTrisLimite) {
  EXPECT_TRUE(FRegles.SetNombreTris(3));
  EXPECT_EQ(FRegles.NombreTris(), 2);
  EXPECT_TRUE(FRegles.SetNombreTris(-1));
  EXPECT_EQ(FRegles.NombreTris(), 0);
  EXPECT_FALSE(FRegles.SetNombreTris(0));
}

TEST_F(ReglesTri, ColonneAdmissiblePrecedenteDansLOrdrePuisSuivante) {
  FRegles.SetNombreTris(1);
  // The order becomes E A B C D: the column before C in that order is B, before E there is none.
  FListe.SetPositionColonne(5, 1);
  FRegles.SetColonneInterdite(1, 3);
  FRegles.SetNumeroColonne(1, 3);
  EXPECT_EQ(FRegles.NumeroColonne(1), 2);
  FRegles.SetColonneInterdite(1, 5);
  FRegles.SetNumeroColonne(1, 5);
  EXPECT_EQ(FRegles.NumeroColonne(1), 1);
  EXPECT_EQ(FTris, 2);
}

TEST_F(ReglesTri, CurseursSepares) {
  FRegles.SetNombreTris(2);
  FRegles.SetNumeroColonne(1, 2);
  FRegles.SetNumeroColonne(2, 4);
  FTris = 0;
  FRegles.ActualiserCurseursTri();
  EXPECT_EQ(FRegles.NumeroColonne(1), 2);
  EXPECT_EQ(FRegles.NumeroColonne(2), 4);
  EXPECT_EQ(FTris, 0);
  EXPECT_EQ(FRegles.ColonneInterdite(1), 0);
  EXPECT_EQ(FRegles.ColonneInterdite(2), 0);
}

TEST_F(ReglesTri, NomColonne) {
  FRegles.SetNombreTris(1);
  FRegles.SetNomColonne(1, "D");
  EXPECT_EQ(FRegles.NomColonne(1), "D");
  FRegles.SetNomColonne(1, "Z");
  EXPECT_EQ(FRegles.NomColonne(1), "D");
  EXPECT_EQ(FRegles.NomColonne(2), "");
}

TEST(AbscissesTri, BandeauEtListe) {
  EXPECT_EQ(XBandeauVersListe(10, 20, 100), 10);
  EXPECT_EQ(XBandeauVersListe(30, 20, 100), 130);
  EXPECT_EQ(XListeVersBandeau(130, 20, 100), 30);
  EXPECT_EQ(XListeVersBandeau(5, 20, 100), 5);
}

TEST(GlisserCurseurTri, CentreGardeDansLaBarre) {
  // A 16-pixel picture (h = 8), a cursor 30 wide on a bar 200 wide.
  EXPECT_EQ(GlisserCurseur(50, 16, 200, 30).Gauche, 42);
  EXPECT_EQ(GlisserCurseur(50, 16, 200, 30).Defiler, 0);
  const TGlisserCurseur gauche = GlisserCurseur(3, 16, 200, 30);
  EXPECT_EQ(gauche.Gauche, 1);
  EXPECT_EQ(gauche.Defiler, -1);
  const TGlisserCurseur droite = GlisserCurseur(190, 16, 200, 30);
  EXPECT_EQ(droite.Gauche, 169);
  EXPECT_EQ(droite.Defiler, 1);
  EXPECT_EQ(AbscisseDepot(0, 16, 200, 30), 9);
  EXPECT_EQ(AbscisseDepot(500, 16, 200, 30), 178);
  EXPECT_EQ(AbscisseDepot(60, 16, 200, 30), 60);
}

TEST(MenuTri, LibellesOuTrier) { EXPECT_EQ(LibellesMenuTri({"Nom", ""}), (std::vector<std::string>{"Nom", "Trier"})); }

}  // namespace NV_FICHIER
