// The planning mapping frame's model over a preview of a text on the test base's grid: 2 + G + 3 columns
// laid out as two leading, G places and 3 ignored, a place switched off shifting the later ones one
// column left, a day switched on taking the first unmapped columns after the two leading ones, the day's
// bounds and half-board marks, the titles of the leading columns, the hand over the places' headers.
#include "exchange/import_produit/selection_planning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/flux.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/import_produit/views_import_zyv.h"

namespace nv::test {
namespace NV_FICHIER {

struct SelectionPlanning : ::testing::Test {
  TBaseImportEssai E;
  UniqueObjet<TViewImportBaseZYV> tables{Creer<TViewImportBaseZYV>(tsiTexteAvecSeparateur)};
  UniqueObjet<TViewImportSimulationZYV> vue{Creer<TViewImportSimulationZYV>(tsiTexteAvecSeparateur)};
  TMemoryStream flux;
  TCorrespondanceImport sauvee{false};
  TModeleSelectionPlanning modele;
  int32_t G = 0;

  // A file of 2 + G + AApres columns; with every place mapped in grid order when asked.
  void Lire(int32_t AApres, bool AToutesLesPlaces) {
    tables->SetTableActive(tables->GetPositionParNomRefTable("Planning"));
    G = Table()->GetNbChampsGrille();
    std::string ligne;
    for (int32_t i = 0; i < 2 + G + AApres; ++i) ligne += (i ? ";" : "") + std::string("v") + std::to_string(i + 1);
    const std::string texte = ligne + "\r\n" + ligne + "\r\n";
    flux.Write(texte.data(), static_cast<int64_t>(texte.size()));
    flux.SetPosition(0);
    vue->GetViewSourceTxt()->FSeparateurChamps = ';';
    vue->GetViewSourceTxt()->FAvecEntete = false;
    vue->SetFichier(&flux, "planning.txt");
    if (AToutesLesPlaces)
      for (int32_t p = 0; p < G; ++p) sauvee.Associer(std::to_string(p + 3), Table()->GetChampGrille(p));
    modele.Init(vue.get(), tables->FViewTable.get(), Table(), &sauvee, true);
  }
  TImportPlanning* Table() const { return static_cast<TImportPlanning*>(tables->GetTable()); }
  // The source column each place shows ("" when off).
  std::vector<std::string> Places() const {
    std::vector<std::string> places;
    for (int32_t p = 0; p < G; ++p) places.push_back(modele.ChampSourceAffiche(2 + p));
    return places;
  }
};

TEST_F(SelectionPlanning, DeuxPlusGPlusTroisColonnes) {
  Lire(3, true);
  ASSERT_GT(G, 8);
  EXPECT_EQ(modele.NbColonnes(), 2 + G + 3);
  EXPECT_EQ(modele.NbColApresGrille(), 3);
  EXPECT_EQ(modele.TypeColonne(1), CIP_CorrespManu);
  EXPECT_EQ(modele.TypeColonne(2), CIP_GrilleZYV);
  EXPECT_EQ(modele.TypeColonne(2 + G), CIP_Ignorer);
  EXPECT_EQ(modele.ChampSourceAffiche(0), "1");
  EXPECT_EQ(modele.ChampSourceAffiche(2), "3");
  EXPECT_EQ(modele.ChampSourceAffiche(2 + G), std::to_string(G + 3));
  EXPECT_EQ(modele.ChampSourceAffiche(2 + G + 2), std::to_string(G + 5));
  EXPECT_EQ(modele.Cellule(2, 0).Texte, "v3");
  EXPECT_TRUE(modele.Cellule(2 + G, 0).NonEditable);
  EXPECT_EQ(modele.TitreColonne(0), "Champ ignoré");
  EXPECT_EQ(modele.NomSequence(2), std::to_string(Table()->GetChampGrille(0)->FNumeroSequence));
}

TEST_F(SelectionPlanning, UnePlaceEteinteDecaleLesSuivantes) {
  Lire(3, true);
  modele.Basculer(2, false);  // Monday's first place off
  std::vector<std::string> attendues{""};
  for (int32_t p = 1; p < G; ++p) attendues.push_back(std::to_string(p + 2));
  EXPECT_EQ(Places(), attendues);
  EXPECT_EQ(modele.NbColApresGrille(), 4);
  EXPECT_EQ(modele.ChampSourceAffiche(2 + G), std::to_string(G + 2));
  EXPECT_FALSE(modele.ColonneEnCorrespondance(2));
  // On again: it takes the next place's column back, the later ones shift right.
  modele.Basculer(2, false);
  attendues.clear();
  for (int32_t p = 0; p < G; ++p) attendues.push_back(std::to_string(p + 3));
  EXPECT_EQ(Places(), attendues);
  EXPECT_EQ(modele.NbColApresGrille(), 3);
}

TEST_F(SelectionPlanning, UnJourAllumePrendLesPremieresColonnesLibres) {
  Lire(0, false);
  EXPECT_EQ(Places(), std::vector<std::string>(static_cast<size_t>(G)));
  EXPECT_EQ(modele.NbColApresGrille(), G);
  EXPECT_FALSE(modele.JourEnCorrespondance(2));
  int32_t debut = 0, fin = 0;
  modele.IndiceColonnesJoursDeCol(2, debut, fin);
  EXPECT_EQ(debut, 2);
  ASSERT_GT(fin, debut);
  modele.Basculer(2, true);
  EXPECT_TRUE(modele.JourEnCorrespondance(fin));
  for (int32_t c = debut; c <= fin; ++c) EXPECT_EQ(modele.ChampSourceAffiche(c), std::to_string(c + 1)) << c;
  EXPECT_EQ(modele.ChampSourceAffiche(fin + 1), "");
  EXPECT_EQ(modele.NbColApresGrille(), G - (fin - debut + 1));
  // The whole day off again.
  modele.Basculer(debut + 1, true);
  EXPECT_FALSE(modele.JourEnCorrespondance(debut));
}

TEST_F(SelectionPlanning, LesColonnesDeTeteSeChoisissentParLeMenu) {
  Lire(0, true);
  const int32_t mat = tables->FViewTable->GetPositionChampParNom("MAT");
  modele.ChoisirChamp(0, mat);
  EXPECT_EQ(modele.TitreColonne(0), "* " + tables->FViewTable->GetLibelleChampParNom("MAT", false));  // mandatory
  EXPECT_NE(sauvee.GetAssocie("1"), nullptr);
  // A place's column is not chosen by the menu.
  modele.ChoisirChamp(2, mat);
  EXPECT_EQ(modele.ChampSourceAffiche(2), "3");
  EXPECT_EQ(modele.GetCorrespondance()->ChampSourceOf(Table()->GetChampParPath("MAT")), "1");
}

// The pointer's hand over the two header rows of a place, not over a leading or trailing column, a data
// row or outside the list.
TEST_F(SelectionPlanning, LaMainSurLesEntetesDesPlacesSeulement) {
  Lire(3, true);
  struct TCas {
    int32_t Col, Row;
    bool Main;
  };
  const TCas cas[] = {{2, 0, true},      {2, 1, true},   {2 + G - 1, 1, true}, {2, 2, false},        {1, 0, false},
                      {2 + G, 0, false}, {-1, 0, false}, {2, -1, false},       {2 + G + 3, 0, false}};
  for (const TCas& c : cas) EXPECT_EQ(modele.PointeurSurEntete(c.Col, c.Row), c.Main) << c.Col << ", " << c.Row;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
