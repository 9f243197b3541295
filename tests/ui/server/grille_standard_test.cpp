// Tests of the standard grid's drawing and layout rules: the line styles counted from the end of the
// half-board when the afternoon starts on full hours, the hatch lines of a cell against a golden list,
// uniform cells filled and partial ones hatched in the categories' colours of both accessibility modes,
// and the row titles: on rows 1, 3, 5 ... with two places per sequence, 11 boundary titles for ten
// places with hour labels.
#include "ui/server/grille_standard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/grids/canevas_grille.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

TypeDomaine Semaines(std::initializer_list<int> ASemaines) {
  TypeDomaine d;
  for (int s : ASemaines) d.Inclure(s);
  return d;
}

TEST(GrilleStandard, StylesDesLignesDepuisLaFinDeLaDemiPension) {
  test::AssurerApplicationQt();
  TCustomGrille grille;
  grille.SetCellulesParLigne(4);
  ASSERT_EQ(grille.Direction(), TDirectionStyle::ssVertical);
  TFormeSemaine pleines;
  pleines.HeuresPleinesApresMidi = true;
  pleines.FinDemiPension = 6;
  const TFormeSemaine matin;
  struct TCas {
    int32_t Ligne;
    TSeparateurGrille AvecPleines, Sans;
  };
  const TCas cas[] = {{0, TSeparateurGrille::ssPlein, TSeparateurGrille::ssPlein},
                      {1, TSeparateurGrille::ssTiers, TSeparateurGrille::ssTiers},
                      {2, TSeparateurGrille::ssDemi, TSeparateurGrille::ssDemi},
                      {4, TSeparateurGrille::ssPlein, TSeparateurGrille::ssPlein},
                      {5, TSeparateurGrille::ssTiers, TSeparateurGrille::ssTiers},
                      {6, TSeparateurGrille::ssPlein, TSeparateurGrille::ssDemi},
                      {8, TSeparateurGrille::ssDemi, TSeparateurGrille::ssPlein},
                      {10, TSeparateurGrille::ssPlein, TSeparateurGrille::ssDemi}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Ligne);
    EXPECT_EQ(SeparateurLigneGrilleStandard(grille, {0, c.Ligne}, pleines), c.AvecPleines);
    EXPECT_EQ(SeparateurLigneGrilleStandard(grille, {0, c.Ligne}, matin), c.Sans);
  }
}

TTraceGrille Trait(TColor ACouleur, int32_t AX0, int32_t AY0, int32_t AX1, int32_t AY1) {
  TTraceGrille t;
  t.Couleur = ACouleur;
  t.X0 = AX0;
  t.Y0 = AY0;
  t.X1 = AX1;
  t.Y1 = AY1;
  return t;
}

TEST(GrilleStandard, HachuresDUneCellule) {
  const TColor vert = RGB(0, 255, 0);
  TCanevasEnregistreur canevas;
  HachurerCellule(canevas, QRect(0, 0, 20, 10), 0, 0, {vert, clNone, clNone});
  // Pairs of lines 12 pixels apart from offset 3, from the left or bottom edge to the top or right one.
  const std::vector<TTraceGrille> attendu{Trait(vert, 0, 3, 3, 0),    Trait(vert, 0, 4, 4, 0),
                                          Trait(vert, 5, 10, 15, 0),  Trait(vert, 6, 10, 16, 0),
                                          Trait(vert, 17, 10, 20, 7), Trait(vert, 18, 10, 20, 8)};
  EXPECT_EQ(canevas.Lignes(), attendu);
  // An odd row is shifted one pixel and starts further on (offset 3 + the row's shift 2).
  TCanevasEnregistreur impaire;
  HachurerCellule(impaire, QRect(0, 10, 20, 10), 0, 1, {vert, clNone, clNone});
  ASSERT_FALSE(impaire.Lignes().empty());
  EXPECT_EQ(impaire.Lignes().front(), Trait(vert, 1, 10 + 5 - 1, 6, 10 - 1));
  // Each category its own phase: optional at 7, hard at 11.
  TCanevasEnregistreur trois;
  HachurerCellule(trois, QRect(0, 0, 20, 10), 0, 0, {vert, RGB(255, 255, 0), RGB(255, 0, 0)});
  const std::vector<TTraceGrille> lignes = trois.Lignes();
  ASSERT_EQ(lignes.size(), 6u + 4u + 4u);
  EXPECT_EQ(lignes[6], Trait(RGB(255, 255, 0), 0, 7, 7, 0));
  EXPECT_EQ(lignes[10], Trait(RGB(255, 0, 0), 1, 10, 11, 0));
}

TEST(GrilleStandard, CellulesPleinesOuHachureesSelonLesSemaines) {
  const TypeDomaine edition = Semaines({1, 2, 3});
  TAffZYV_EditionIndispo donnees(2, 2, edition);
  donnees.SetDomaine(0, TypeAffDispo::indDure, edition);             // Monday, place 0: every edited week
  donnees.SetDomaine(1, TypeAffDispo::indVoeu, Semaines({1}));       // Monday, place 1: one week
  donnees.SetDomaine(3, TypeAffDispo::indSouple, Semaines({2, 3}));  // Tuesday, place 1: two weeks
  for (bool accessibilite : {false, true}) {
    SCOPED_TRACE(accessibilite);
    const TCouleursDispo couleurs = CouleursDispo(accessibilite);
    auto peindre = [&](int32_t AColonne, int32_t ALigne) {
      TCanevasEnregistreur canevas;
      DessinerCelluleStandard(canevas, QRect(0, 0, 20, 10), donnees, AColonne, ALigne, couleurs);
      return canevas.Traces();
    };
    const auto pleine = peindre(0, 0);
    ASSERT_EQ(pleine.size(), 1u);
    EXPECT_EQ(pleine[0].Couleur, accessibilite ? RGB(153, 0, 0) : RGB(255, 0, 0));
    const auto voeu = peindre(0, 1);
    ASSERT_GT(voeu.size(), 1u);
    EXPECT_EQ(voeu[0].Couleur, clNone);  // the neutral fill, then the hatching
    EXPECT_EQ(voeu[1].Couleur, accessibilite ? RGB(0, 204, 0) : RGB(0, 255, 0));
    const auto souple = peindre(1, 1);
    EXPECT_EQ(souple[1].Couleur, accessibilite ? RGB(255, 204, 0) : RGB(255, 255, 0));
    const auto vide = peindre(1, 0);
    ASSERT_EQ(vide.size(), 1u);
    EXPECT_EQ(vide[0].Couleur, clNone);
  }
  EXPECT_EQ(CouleursDispo(false).Plein[0], RGB(0, 128, 0));
  EXPECT_EQ(CouleursDispo(false).Plein[1], RGB(255, 191, 0));
}

TLibellesSemaine LibellesEssai(std::vector<int32_t> AHeuresCachees = {}) {
  TLibellesSemaine l;
  l.SequenceAffichee = [](int32_t) { return true; };
  l.LibelleSequence = [](int32_t s) { return "S" + std::to_string(s + 1); };
  l.HeureDebutAffichee = [AHeuresCachees](int32_t p) {
    return std::find(AHeuresCachees.begin(), AHeuresCachees.end(), p) == AHeuresCachees.end();
  };
  l.Heure = [](bool AFin, int32_t p) { return (AFin ? "f" : "d") + std::to_string(p); };
  return l;
}

TEST(GrilleStandard, TitresDesSequencesUneLigneSurDeux) {
  TFormeSemaine forme;
  forme.PlacesParSequence = 2;
  forme.SequencesParJour = 4;
  forme.PlacesParJour = 8;
  forme.AfficherSequences = true;
  const TListeTitres titres = TitresLignesSemaine(forme, 8, LibellesEssai());
  std::vector<std::string> textes;
  for (const TTitreGrille& t : titres) textes.push_back(t.Texte);
  EXPECT_EQ(textes, (std::vector<std::string>{"", "S1", "", "S2", "", "S3", "", "S4"}));
  const auto* infos = static_cast<const TInfosLibelleSequence*>(titres[3].Infos.get());
  ASSERT_NE(infos, nullptr);
  EXPECT_EQ(infos->FSequence, 1);
}

TEST(GrilleStandard, TitresDesHeuresSurLesLignes) {
  TFormeSemaine forme;
  forme.PlacesParJour = 10;
  const TListeTitres titres = TitresLignesSemaine(forme, 10, LibellesEssai({4}));
  ASSERT_EQ(titres.size(), 11u);
  std::vector<std::string> textes;
  for (const TTitreGrille& t : titres) textes.push_back(t.Texte);
  EXPECT_EQ(textes, (std::vector<std::string>{"d0", "d1", "d2", "d3", "", "d5", "d6", "d7", "d8", "d9", "f9"}));
  const auto* fin = static_cast<const TInfosLibelleHoraire*>(titres[10].Infos.get());
  ASSERT_NE(fin, nullptr);
  EXPECT_TRUE(fin->FFin);
  EXPECT_EQ(fin->FPlace, 9);
}

}  // namespace NV_FICHIER
