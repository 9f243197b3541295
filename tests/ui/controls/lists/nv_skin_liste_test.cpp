// Tests of the skinned list and its scroll panels: the layout of a 300 x 200 list, its total width with
// and without border and right panel, the level and cell colour tables, a cell hint shown only when its
// text does not fit, the events re-raised through the table, the bars' range and position, the clicks
// at the end that send nothing, the bars standing still during an entry, the levels' rules, the
// counters' sizes, the buttons' layout, and the sort bar's click with one and two sorts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "core/objet.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/lists/gestes_liste.h"
#include "ui/controls/lists/menu_contextuel.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

// Qt widgets need an application object before the first one is built. As a base class this is
// constructed ahead of the fixture's members, so the application exists by the time FListe is
// created.
struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// The order of the bases and members matters: TApplicationAvant runs first, then FListe is built,
// then the constructor body gives the list its size and shows it. Moving the application call into
// the body would come too late for FListe.
class NvSkinListe : public ::testing::Test, private TApplicationAvant {
 protected:
  NvSkinListe() {
    // With no fixed column, column index 0 is already a data column, so the tests use index 0 for
    // "A" and index 1 for "B".
    FListe.Liste().Modele().SetFixedCols(0);
    FListe.resize(300, 200);
    FListe.show();
  }
  // Adds three columns 64 pixels wide with no callbacks. The widths matter: the total width, the
  // hint and the cursor positions are worked out from 64.
  void TroisColonnes() {
    for (const char* nom : {"A", "B", "C"}) FListe.Liste().DefinirColonne(nom, 64, nullptr, nullptr, nullptr, nullptr);
  }
  TNvSkinListe FListe;
};

TEST_F(NvSkinListe, Disposition) {
  // The table starts after a 1 pixel edge and stops where the 17 pixel panels begin: 300 - 17 =
  // 283 = 1 + 282 across, and 200 - 17 = 183 = 1 + 182 down.
  EXPECT_EQ(FListe.Liste().geometry(), QRect(1, 1, 282, 182));
  EXPECT_EQ(FListe.PanelDroite().geometry(), QRect(283, 0, 17, 183));
  EXPECT_EQ(FListe.PanelBas().geometry(), QRect(0, 183, 283, 17));
  // The two panels leave a 17 x 17 square at the bottom right that neither covers, and that is the
  // one corner reported as rounded.
  EXPECT_EQ(FListe.GetCoinsArrondis(), TCoinsArrondis{TCoinsArrondisKind::akBasDroit});
  FListe.SetNombreTris(1);
  // The sort bar takes y = 1 to 13. The right panel then begins at 14 and the table one pixel
  // lower at 15, while both still end at 183: 14 + 169 and 15 + 168.
  EXPECT_EQ(FListe.Liste().geometry(), QRect(1, 15, 282, 168));
  EXPECT_EQ(FListe.PanelDroite().geometry(), QRect(283, 14, 17, 169));
  EXPECT_EQ(FListe.PanelTri().geometry(), QRect(1, 1, 298, 13));
  FListe.SetNombreTris(0);
  FListe.SetScrollBars(TScrollStyle::ssNone);
  EXPECT_EQ(FListe.ScrollBars(), TScrollStyle::ssNone);
  // The two counters sit in the bottom panel, so they are hidden along with the bars before the
  // table is expected to fill everything but the 1 pixel edge: 300 - 2 by 200 - 2.
  FListe.LibelleExtraction().SetVisible(false);
  FListe.LibelleSelection().SetVisible(false);
  EXPECT_EQ(FListe.Liste().geometry(), QRect(1, 1, 298, 198));
  EXPECT_EQ(FListe.GetCoinsArrondis(), TCoinsArrondis{});
}

TEST_F(NvSkinListe, LargeurTotale) {
  TroisColonnes();
  // Three columns make 3 x 64 = 192. The frame adds 4, giving 196 as checked below without the
  // right panel, and the panel adds 16 more: 212.
  EXPECT_EQ(FListe.LargeurTotale(), 212);
  FListe.SetBordureSimple(true);
  // The simple border costs 4 pixels in all, 212 + 4 = 216. It is taken off again before the next
  // case so that the 196 measures the missing panel alone.
  EXPECT_EQ(FListe.LargeurTotale(), 216);
  FListe.SetBordureSimple(false);
  FListe.SetScrollBars(TScrollStyle::ssHorizontal);
  EXPECT_FALSE(FListe.PanelDroite().isVisible());
  EXPECT_EQ(FListe.LargeurTotale(), 196);
  EXPECT_EQ(FListe.LargeurHabillage(), 1 + 2 + 1);
}

// No skin is attached here, so the colours come from the list's own starting set. The last two
// lines check the way back from an inner widget to the skinned list that holds it.
TEST_F(NvSkinListe, CouleursOliveALaConstruction) {
  const TJeuxCouleurs olive = JeuxCouleursOlive();
  EXPECT_EQ(FListe.Color(), olive.CouleurMoyen1);
  EXPECT_EQ(FListe.Liste().FixedColor(), olive.CouleurLight);
  EXPECT_EQ(FListe.Liste().Color(), clWhite);
  EXPECT_EQ(FListe.Liste().CouleurFontFixe(), olive.CouleurFoncee);
  EXPECT_EQ(FListe.PanelDroite().Color(), olive.CouleurMoyen1);
  EXPECT_EQ(FListe.PanelBas().Color(), olive.CouleurMoyen1);
  EXPECT_EQ(TNvSkinListe::GetNvSkinListeFromZyvStringList(&FListe.Liste()), &FListe);
  // The starting point is the scroll bar inside the bottom panel, not the panel itself, so the
  // search has to go up through more than one parent.
  EXPECT_EQ(TNvSkinListe::GetNvSkinListeMere(&FListe.PanelBas().Barre()), &FListe);
}

TEST_F(NvSkinListe, CouleursDuSkin) {
  FListe.SetAvecBoutonCle(true);
  using TB = TNvAscenseurVListe::TBouton;
  // The button's picture is kept as it was before the skin arrives, to prove below that the
  // picture is recoloured too and not just the panels' backgrounds.
  const QImage avant = FListe.PanelDroite().Bouton(TB::Cle)->Bitmap()->Image();
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  const TJeuxCouleurs azur = JeuxCouleurs(EnumJeuCouleurs::Azur);
  skin->SetSkinJeuxCouleurs(azur);
  FListe.NvSkinInformations().SetNvSkinData(skin.get());
  EXPECT_TRUE(FListe.SkinInitialized());
  EXPECT_EQ(FListe.Color(), azur.CouleurMoyen1);
  EXPECT_EQ(FListe.Liste().FixedColor(), azur.CouleurLight);
  EXPECT_EQ(FListe.PanelBas().Color(), azur.CouleurMoyen1);
  // The creation colour is white with the skin attached, unlike the other colours, which follow
  // the colour set.
  EXPECT_EQ(FListe.Liste().CreateColor(), 0x00FFFFFFu);
  EXPECT_NE(FListe.PanelDroite().Bouton(TB::Cle)->Bitmap()->Image(), avant);
  // The skin is a local object and dies at the end of the test body, while FListe lives until the
  // fixture is destroyed. Detaching it first keeps the list from being left with a pointer to a
  // destroyed skin.
  FListe.NvSkinInformations().SetNvSkinData(nullptr);
}

// One row of the level table. The colour is named by a pointer to a member of the colour set, so a
// row says which field is expected rather than a fixed value.
struct TCasNiveau {
  int32_t Niveau;
  TColor TJeuxCouleurs::*Teinte;  // null: white
};

TEST_F(NvSkinListe, CouleursDesNiveaux) {
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  skin->SetSkinJeuxCouleurs(JeuxCouleurs(EnumJeuCouleurs::Azur));
  FListe.NvSkinInformations().SetNvSkinData(skin.get());
  FListe.SetNombreNiveaux(3);
  const TJeuxCouleurs jeu = JeuxCouleurs(EnumJeuCouleurs::Azur);
  // With three levels, 3 and 4 share the lightest colour and the shade changes at each step down
  // to 0. Level 5 lies outside the table's range and falls back to white.
  const TCasNiveau cas[] = {{3, &TJeuxCouleurs::CouleurLight},  {4, &TJeuxCouleurs::CouleurLight},
                            {2, &TJeuxCouleurs::CouleurClaire}, {1, &TJeuxCouleurs::CouleurMoyen2},
                            {0, &TJeuxCouleurs::CouleurFoncee}, {5, nullptr}};
  for (const TCasNiveau& c : cas)
    EXPECT_EQ(TNvSkinListe::GetCouleurSelonNiveau(&FListe.Liste(), c.Niveau, -1),
              c.Teinte ? jeu.*c.Teinte : 0x00FFFFFFu)
        << c.Niveau;
  // A table that belongs to no skinned list gets white, even for level 0, which has the set's dark
  // colour inside a skinned list.
  TZyVStringList autre;
  EXPECT_EQ(TNvSkinListe::GetCouleurSelonNiveau(&autre, 0, 3), 0x00FFFFFFu);
  FListe.NvSkinInformations().SetNvSkinData(nullptr);
}

TEST_F(NvSkinListe, CouleursDesCellules) {
  // Each colour function is checked in three situations: its table inside a skinned list with a
  // skin, the same table without a skin, and a table that belongs to no skinned list.
  struct TCas {
    const char* Nom;
    std::function<TColor(const QObject*)> Fonction;
    TColor AvecSkin, SansSkin, Autre;
  };
  const TJeuxCouleurs j = JeuxCouleurs(EnumJeuCouleurs::Azur);
  // Without a skin the functions all give the same grey, and outside a skinned list all give white
  // but the last, RepetitionsCumul, which stays grey. The lambdas bind the second argument, which
  // selects the variant for a total row.
  const std::vector<TCas> table = {
      {"NonEditable", TNvSkinListe::GetCouleurNonEditable, j.CouleurLegere, 0x808080, 0xFFFFFF},
      {"TotaleNote", [](const QObject* A) { return TNvSkinListe::GetCouleurCelluleTotaleNote(A, false); },
       j.CouleurLegere, 0x808080, 0xFFFFFF},
      {"TotaleNoteDeTotal", [](const QObject* A) { return TNvSkinListe::GetCouleurCelluleTotaleNote(A, true); },
       j.CouleurMoyen2, 0x808080, 0xFFFFFF},
      {"FontTotaleNote", [](const QObject* A) { return TNvSkinListe::GetCouleurFontTotaleNote(A, false); }, 0x000000,
       0x808080, 0xFFFFFF},
      {"FontTotaleNoteDeTotal", [](const QObject* A) { return TNvSkinListe::GetCouleurFontTotaleNote(A, true); },
       0xFFFFFF, 0x808080, 0xFFFFFF},
      {"CelluleTitre", TNvSkinListe::GetCouleurCelluleTitre, j.CouleurLight, 0x808080, 0xFFFFFF},
      {"FontTitre", TNvSkinListe::GetCouleurFontTitre, j.CouleurFoncee, 0x808080, 0xFFFFFF},
      {"CelluleTotale", TNvSkinListe::GetCouleurCelluleTotale, j.CouleurFoncee, 0x808080, 0xFFFFFF},
      {"FontTotale", TNvSkinListe::GetCouleurFontTotale, 0xFFFFFF, 0x808080, 0xFFFFFF},
      {"RepetitionsCumul", TNvSkinListe::GetCouleurRepetitionsCumul, j.CouleurMoyen1, 0x808080, 0x808080},
  };
  TZyVStringList autre;
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  skin->SetSkinJeuxCouleurs(j);
  for (const TCas& cas : table) {
    EXPECT_EQ(cas.Fonction(&FListe.Liste()), cas.SansSkin) << cas.Nom;
    EXPECT_EQ(cas.Fonction(&autre), cas.Autre) << cas.Nom;
    // The skin is attached for one check and removed at once, because the next turn of the loop
    // starts by expecting the colour without a skin.
    FListe.NvSkinInformations().SetNvSkinData(skin.get());
    EXPECT_EQ(cas.Fonction(&FListe.Liste()), cas.AvecSkin) << cas.Nom;
    FListe.NvSkinInformations().SetNvSkinData(nullptr);
  }
  // Without a skin this lookup gives the Souris set, although the list itself is painted with the
  // olive one from construction. The two defaults are distinct.
  EXPECT_EQ(TNvSkinListe::GetJeuxCouleurs(&FListe.Liste()).Nom, JeuxCouleursSouris().Nom);
}

TEST_F(NvSkinListe, HintSeulementQuandLeTexteDeborde) {
  TroisColonnes();
  FListe.Liste().Modele().SetRowCount(5);
  std::string texte = "ab";
  int appels = 0;
  // The handler captures the text by reference, so changing it between calls changes the next
  // answer. The call count shows when the list really asked and when it reused what it knew.
  FListe.SurAccederHint = [&](QObject*, uint32_t, uint32_t, std::string& ANomCol, int32_t&) {
    ++appels;
    ANomCol = "B";
    return texte;
  };
  // Column index 1 and row 2 are aimed at their centre. Columns are reported from 1, with 0 for
  // "no hint", so this cell comes back as column 2, row 2.
  const TListRect cellule = FListe.Liste().CellRect(1, 2);
  const QPoint point((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2);
  FListe.MettreAJourHintCellule(point);
  EXPECT_EQ(appels, 1);
  // The owner was asked, but "ab" fits in 64 pixels: nothing is shown and no cell is remembered.
  // That is why the second call on the same point asks again.
  EXPECT_EQ(FListe.DerniereColonneHint(), 0);
  EXPECT_TRUE(FListe.Liste().toolTip().isEmpty());
  texte = std::string(40, 'W');
  FListe.MettreAJourHintCellule(point);
  EXPECT_EQ(FListe.DerniereColonneHint(), 2);
  EXPECT_EQ(FListe.DerniereLigneHint(), 2);
  EXPECT_EQ(FListe.Liste().toolTip().toStdString(), texte);
  // The same cell again asks nothing, unless forced.
  FListe.MettreAJourHintCellule(point);
  EXPECT_EQ(appels, 2);
  // The force flag makes the list ask again about a cell it already remembers. The text now fits,
  // so the hint survives only because SurAutoriserHint returns true and overrides the width test.
  FListe.ForcerMAJZyVHint = true;
  texte = "ab";
  FListe.SurAutoriserHint = [](QObject*, uint32_t, const std::string&) { return true; };
  FListe.MettreAJourHintCellule(point);
  EXPECT_EQ(appels, 3);
  EXPECT_EQ(FListe.DerniereColonneHint(), 2);
  // Over a title: cleared.
  FListe.MettreAJourHintCellule(QPoint(point.x(), 2));
  EXPECT_EQ(FListe.DerniereColonneHint(), 0);
}

TEST_F(NvSkinListe, EvenementsRelayes) {
  const std::vector<std::string> noms = NomsRelaisEvenements();
  EXPECT_NE(std::find(noms.begin(), noms.end(), "SurRequeteSelection"), noms.end());
  EXPECT_NE(std::find(noms.begin(), noms.end(), "OnTopLeftChanged"), noms.end());
  // The inner table's events are called directly, as the table itself would raise them, so that
  // the relay is tested without any mouse or keyboard input.
  TZyVStringList& interne = FListe.Liste();
  // Unassigned: the requests granted, the type-ahead finds nothing, no ghost text.
  EXPECT_TRUE(interne.SurRequeteSelection(&interne, {0, 1}));
  EXPECT_TRUE(interne.SurRequeteCreation(&interne, {0, 0}));
  EXPECT_EQ(interne.SurParseur(&interne, "a"), -1);
  EXPECT_EQ(interne.SurAccederInfoFantome(&interne, 0, 1), "");
  EXPECT_FALSE(interne.SurAccederAuPremier(&interne, {0, 1}));
  EXPECT_FALSE(interne.SurAvancer(&interne, {0, 2}));
  EXPECT_TRUE(interne.SurTerminerCreation(&interne));
  TListCoord offset;
  interne.SurContinuerEdition(&interne, {0, 1}, TypeToucheDeValidation::tvTabulationAvant, offset);
  // Validating with a forward tab asks for a move of one column on the same row, the default when
  // the owner has no handler.
  EXPECT_EQ(offset, (TListCoord{1, 0}));
  TColor fond = 0, forme = 0;
  interne.SurAccederCouleursFantome(&interne, fond, forme);
  EXPECT_EQ(forme, 0x00FFFFFFu);
  int curseurs = 0;
  FListe.SurRestaurerPointeurs = [&curseurs](QObject* ASender) { curseurs += ASender != nullptr; };
  interne.SurRestaurerPointeurs(&interne);
  EXPECT_EQ(curseurs, 1);
  QObject* emetteur = nullptr;
  FListe.SurRequeteSuppression = [&emetteur](QObject* ASender, TListCoord) {
    emetteur = ASender;
    return false;
  };
  EXPECT_FALSE(interne.SurRequeteSuppression(&interne, {0, 1}));
  // The relay replaces the sender: the owner receives the skinned list, never the inner table that
  // raised the event. The handler's false also comes back unchanged as the answer.
  EXPECT_EQ(emetteur, &FListe);
  FListe.SurSuppression = [&emetteur](QObject* ASender) { emetteur = ASender; };
  // Cleared first, since the previous handler left the same address here and the next check would
  // pass without the event being relayed.
  emetteur = nullptr;
  interne.SurSuppression(&interne);
  EXPECT_EQ(emetteur, &FListe);
  // The counters are updated before the list's own SurAfficherInfos.
  interne.Modele().SetRowCount(8);
  std::string compteur;
  FListe.SurAfficherInfos = [&](QObject* ASender) {
    EXPECT_EQ(ASender, &FListe);
    compteur = FListe.LibelleExtraction().Caption();
  };
  interne.SurAfficherInfos(&interne);
  EXPECT_EQ(compteur, "7");
  EXPECT_EQ(FListe.LibelleSelection().Caption(), "0");
}

TEST(PlageAscenseur, MaxPageEtEtat) {
  test::AssurerApplicationQt();
  TModeleListe modele;
  modele.SetRowCount(11);
  // Ten data rows of 25 pixels make 250, hence a maximum of 249. The page is the 120 pixels less
  // the 25 of the title row, 95, and the bar is enabled because the rows do not all fit.
  EXPECT_EQ(CalculerPlageAscenseur(modele, true, 1, 120), (TPlageAscenseur{249, 95, true}));
  modele.SetRowCount(4);
  // Three data rows make 75 pixels, so the maximum is 74. The page is cut down to that same 74 and
  // the bar is disabled.
  EXPECT_EQ(CalculerPlageAscenseur(modele, true, 1, 120), (TPlageAscenseur{74, 74, false}));
  modele.SetRowCount(11);
  modele.SetTopLeft({1, 3});
  // Positions count from 1. With row 3 on top, two rows of 25 pixels have gone by: 1 + 50 = 51.
  EXPECT_EQ(PositionAscenseur(modele, true, 1), 1 + 2 * 25);
  // The thumb at its end: one past the row whose bottom reaches it.
  EXPECT_EQ(LigneDepuisPosition(modele, true, 1, 249 - 95 + 1, 249, 95), 8);
  // Away from the end there is no extra row: position 30 lies inside row 2, which covers 25 to 50.
  EXPECT_EQ(LigneDepuisPosition(modele, true, 1, 30, 249, 95), 2);
}

TEST(PlageAscenseur, ClicsEnBout) {
  // The page covers the whole range, so no movement is possible in either direction.
  EXPECT_FALSE(DefilementPermis(74, 74, 1, TScrollCode::scLineUp));
  EXPECT_TRUE(DefilementPermis(249, 95, 1, TScrollCode::scLineDown));
  // 155 is the last position for this range and page. Going further down is refused by line and by
  // page, while going back up stays allowed.
  EXPECT_FALSE(DefilementPermis(249, 95, 155, TScrollCode::scLineDown));
  EXPECT_FALSE(DefilementPermis(249, 95, 155, TScrollCode::scPageDown));
  EXPECT_TRUE(DefilementPermis(249, 95, 155, TScrollCode::scLineUp));
}

TEST_F(NvSkinListe, BarreVerticaleSuitLaListe) {
  TroisColonnes();
  FListe.Liste().Modele().SetRowCount(11);
  // The height is the sum of the 1 pixel edges, the 17 pixel bottom panel and 120. The viewport
  // gets 139 - 17 - 1 = 121, so the page is 121 - 25 = 96, one more than in the pure calculation
  // above.
  FListe.resize(300, 1 + 120 + 17 + 1);
  const TBarreAscenseurListe& barre = FListe.PanelDroite().Barre();
  EXPECT_EQ(FListe.Liste().viewport()->height(), 121);
  EXPECT_EQ(barre.maximum(), 249);
  EXPECT_EQ(barre.pageStep(), 96);
  EXPECT_TRUE(barre.isEnabled());
  FListe.PanelDroite().Defiler(TScrollCode::scLineDown);
  EXPECT_EQ(FListe.Liste().Modele().TopRow(), 2);
  // Row 2 on top is one row of 25 pixels past the start: 1 + 25 = 26. The bar follows the table,
  // even though the scroll request came from the panel.
  EXPECT_EQ(barre.value(), 26);
  // At the end nothing is sent.
  FListe.Liste().DeplacerHautGauche(0, 8);
  const int32_t haut = FListe.Liste().Modele().TopRow();
  FListe.PanelDroite().Defiler(TScrollCode::scLineDown);
  EXPECT_EQ(FListe.Liste().Modele().TopRow(), haut);
}

TEST_F(NvSkinListe, BarresImmobilesPendantUneSaisie) {
  TroisColonnes();
  FListe.Liste().Modele().SetRowCount(30);
  FListe.Liste().Modele().SetZyVOptions(AvecModification);
  // The checks that matter run inside the validation callback. This flag proves that it was
  // called, otherwise the test could pass without checking anything.
  bool vu = false;
  auto& colonne = *FListe.Liste().ColonneAffichee(1);
  (void)colonne;
  // The callback can be given only when a column is defined, so the first three columns are
  // dropped and one is created with it.
  FListe.Liste().SupprimerColonnes();
  FListe.Liste().DefinirColonne("A", 64, nullptr, nullptr, nullptr,
                                [&](TZyVStringList*, int32_t, int32_t, TypeToucheDeValidation&, bool& AContinuer) {
                                  TBarreAscenseurListe& barre = FListe.PanelDroite().Barre();
                                  const int32_t avant = barre.value();
                                  // The entry is still open during the callback, so the bar
                                  // refuses the new position and keeps its value. The same call is
                                  // accepted at the end of the test, once the entry is over.
                                  EXPECT_FALSE(barre.DefinirPosition(avant + 50));
                                  EXPECT_EQ(barre.value(), avant);
                                  vu = true;
                                  AContinuer = false;
                                });
  const TListRect cellule = FListe.Liste().CellRect(0, 2);
  // A double click on an editable cell starts the entry, which leads to the callback above.
  QTest::mouseDClick(FListe.Liste().viewport(), Qt::LeftButton, {},
                     QPoint((cellule.Left + cellule.Right) / 2, (cellule.Top + cellule.Bottom) / 2));
  EXPECT_TRUE(vu);
  EXPECT_TRUE(FListe.PanelDroite().Barre().DefinirPosition(20));
}

TEST_F(NvSkinListe, Niveaux) {
  // Numbers out of range are ignored, not brought back to the nearest limit: both 6 and -1 leave
  // the count at 0.
  FListe.SetNombreNiveaux(6);
  EXPECT_EQ(FListe.NombreNiveaux(), 0);
  FListe.SetNombreNiveaux(-1);
  EXPECT_EQ(FListe.NombreNiveaux(), 0);
  FListe.SetNombreNiveaux(3);
  EXPECT_EQ(FListe.NombreNiveaux(), 3);
  EXPECT_EQ(FListe.NiveauCourant(), 1);
  // The buttons run from the highest level down: with three levels, index 0 carries "3" and index
  // 2 carries "1". The click below on index 1 therefore selects level 2.
  EXPECT_EQ(FListe.PanelDroite().BoutonCumul(0)->Caption(), "3");
  EXPECT_EQ(FListe.PanelDroite().BoutonCumul(2)->Caption(), "1");
  FListe.SetNiveauCourant(0);
  EXPECT_EQ(FListe.NiveauCourant(), 1);
  // Level 0 exists only with the button for no subtotal. The same assignment is ignored before
  // this line and accepted after it, and 4 is refused as beyond the three levels.
  FListe.SetAvecBoutonSansCumul(true);
  FListe.SetNiveauCourant(0);
  EXPECT_EQ(FListe.NiveauCourant(), 0);
  FListe.SetNiveauCourant(4);
  EXPECT_EQ(FListe.NiveauCourant(), 0);
  int clics = 0;
  FListe.OnBoutonNiveauClick = [&clics](QObject*) { ++clics; };
  FListe.PanelDroite().BoutonCumul(1)->Click();
  EXPECT_EQ(FListe.NiveauCourant(), 2);
  EXPECT_EQ(clics, 1);
}

TEST_F(NvSkinListe, BoutonsDuPanneauDroit) {
  // Counted beforehand because the panel may already hold buttons of its own. Asking for the key
  // button twice must add only one, hence avant + 2 with the bin.
  const auto avant = FListe.PanelDroite().findChildren<TNvFlatBoutonImage*>(Qt::FindDirectChildrenOnly).size();
  FListe.SetAvecBoutonCle(true);
  FListe.SetAvecBoutonCle(true);
  FListe.SetAvecBoutonPoubelle(true);
  EXPECT_EQ(FListe.PanelDroite().findChildren<TNvFlatBoutonImage*>(Qt::FindDirectChildrenOnly).size(), avant + 2);
  FListe.PanelDroite().resize(17, 183);
  FListe.PanelDroite().DisposerElements();
  using TB = TNvAscenseurVListe::TBouton;
  EXPECT_EQ(FListe.PanelDroite().Bouton(TB::Cle)->geometry(), QRect(1, 1, 15, 15));
  // Each button is 15 high with a 4 pixel gap: 1 + 15 + 4 = 20. The bar takes what is left below,
  // from 38 down to 182, one pixel short of the panel's end.
  EXPECT_EQ(FListe.PanelDroite().Bouton(TB::Poubelle)->geometry(), QRect(1, 20, 15, 15));
  EXPECT_EQ(FListe.PanelDroite().Barre().geometry(), QRect(0, 38, 16, 183 - 39));
  FListe.SetAvecBoutonCle(false);
  EXPECT_FALSE(FListe.AvecBoutonCle());
  // Turning the option off removes the button itself, so code that asks for it must expect null.
  EXPECT_EQ(FListe.PanelDroite().Bouton(TB::Cle), nullptr);
  FListe.SetHintPourBoutonPoubelle("Supprimer");
  EXPECT_EQ(FListe.HintPourBoutonPoubelle(), "Supprimer");
  FListe.SetAvecBoutonPoubelle(false);
  // Without a bin button both do nothing.
  FListe.SetHintPourBoutonPoubelle("x");
  FListe.SetBoutonPoubelleEnabled(true);
  EXPECT_EQ(FListe.HintPourBoutonPoubelle(), "");
  EXPECT_FALSE(FListe.BoutonPoubelleEnabled());
}

TEST_F(NvSkinListe, BoutonsDeploiementEtStatistiques) {
  // The expanded state and the hint are held by their buttons. Until those exist, setting them
  // does nothing and reading them gives false and an empty text.
  FListe.SetEstDeployee(true);
  EXPECT_FALSE(FListe.EstDeployee());
  FListe.SetHintBoutonStat("x");
  EXPECT_EQ(FListe.HintBoutonStat(), "");
  FListe.SetAvecBoutonPoubelle(true);
  FListe.SetAvecBoutonDeploiement(true);
  FListe.SetAvecBoutonStat(true);
  FListe.PanelDroite().resize(17, 183);
  FListe.PanelDroite().DisposerElements();
  using TB = TNvAscenseurVListe::TBouton;
  // Bin, expand and statistics one under the other, 4 pixels apart.
  EXPECT_EQ(FListe.PanelDroite().Bouton(TB::Deploiement)->geometry(), QRect(1, 20, 15, 15));
  EXPECT_EQ(FListe.PanelDroite().Bouton(TB::Stat)->geometry(), QRect(1, 39, 15, 15));
  EXPECT_EQ(FListe.PanelDroite().Bouton(TB::Stat)->Caption(), "%");
  FListe.SetEstStatistique(true);
  EXPECT_TRUE(FListe.EstStatistique());
  FListe.SetHintBoutonDeploiement("Déployer");
  EXPECT_EQ(FListe.HintBoutonDeploiement(), "Déployer");
  int clics = 0;
  FListe.OnBoutonDeploiementClick = [&clics](QObject* ASender) {
    EXPECT_NE(ASender, nullptr);
    ++clics;
  };
  FListe.PanelDroite().Bouton(TB::Deploiement)->Click();
  EXPECT_EQ(clics, 1);
}

TEST_F(NvSkinListe, CompteursEtAutosize) {
  TNvAscenseurHListe& bas = FListe.PanelBas();
  EXPECT_EQ(bas.LabelSelection().geometry(), QRect(1, 1, 20, 15));
  // Each part starts where the previous one ends: 1 + 20 plus a 1 pixel gap gives 22, and 22 + 50
  // = 72 is the start of the bar, which stops 1 pixel before the panel's edge.
  EXPECT_EQ(bas.LabelExtraction().geometry(), QRect(22, 1, 50, 15));
  EXPECT_EQ(bas.Barre().geometry(), QRect(72, 0, bas.width() - 73, 16));
  TInfosLibelle& compteur = FListe.LibelleExtraction();
  const int32_t texte = bas.LabelExtraction().fontMetrics().horizontalAdvance("12");
  compteur.SetAutosize(true);
  compteur.SetCaption("12");
  // A new caption under autosize gives the text's width plus 10, and an explicit width is then
  // ignored.
  EXPECT_EQ(compteur.Width(), texte + 10);
  compteur.SetWidth(80);
  EXPECT_EQ(compteur.Width(), texte + 10);
  compteur.SetAutosize(false);
  compteur.SetAutosize(true);
  // Switching autosize on again measures the text alone, without the 10 pixels that a caption
  // change adds.
  EXPECT_EQ(compteur.Width(), texte);
}

TEST_F(NvSkinListe, ClicSurLeBandeauDeTri) {
  TroisColonnes();
  std::string evenements;
  FListe.SurTrierColonnes = [&evenements](void*, TypeTrisChanges ATris) { evenements += "T" + std::to_string(ATris); };
  FListe.SetNombreTris(1);
  FListe.SetNomColonneTri(1, "A");
  // Setting the column by name raises a sort event of its own, so the record is emptied before the
  // click under test.
  evenements.clear();
  // With one sort there is nothing to choose: the click moves the cursor at once, raises the sort
  // and returns no menu entries.
  EXPECT_TRUE(FListe.ClicBandeauTri(FListe.Liste().PositionColParNom("C") + 10).empty());
  EXPECT_EQ(FListe.GetNomColonneTri(1), "C");
  EXPECT_EQ(evenements, "T1");
  FListe.SetNombreTris(2);
  FListe.SetLibelleTri(1, "Nom");
  // With two sorts the click changes nothing yet. It returns one caption per cursor, "Trier"
  // standing in for the one without a label, and the clicked column is applied when MenuTriClick
  // names the cursor.
  EXPECT_EQ(FListe.ClicBandeauTri(FListe.Liste().PositionColParNom("B") + 10),
            (std::vector<std::string>{"Nom", "Trier"}));
  EXPECT_EQ(FListe.GetNomColonneTri(1), "C");
  FListe.MenuTriClick(2);
  EXPECT_EQ(FListe.GetNomColonneTri(2), "B");
  // A click on the bar itself opens the menu of the two sorts; its second entry moves cursor 2.
  std::vector<std::string> entrees;
  // Sending the click does not return until the menu closes, so the work on the menu must be
  // queued beforehand to run while it is open. Closing it is what lets the test go on.
  QTimer::singleShot(0, [&] {
    TNvSkinPopupMenu* menu = FListe.PopupMenuTri();
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) entrees.push_back(action->text().toStdString());
    menu->actions()[1]->trigger();
    menu->close();
  });
  const QPoint point(FListe.Liste().PositionColParNom("A") + 10, 5);
  QMouseEvent relache(QEvent::MouseButtonRelease, point, FListe.PanelTri().mapToGlobal(point), Qt::LeftButton,
                      Qt::NoButton, {});
  QApplication::sendEvent(&FListe.PanelTri(), &relache);
  EXPECT_EQ(entrees, (std::vector<std::string>{"Nom", "Trier"}));
  EXPECT_EQ(FListe.GetNomColonneTri(2), "A");
}

TEST_F(NvSkinListe, GlisserUnCurseurSkinne) {
  TroisColonnes();
  std::string evenements;
  FListe.SurTrierColonnes = [&evenements](void*, TypeTrisChanges ATris) { evenements += "T" + std::to_string(ATris); };
  FListe.SurInverserTri = [&evenements](void*, TypeTrisChanges ATris) { evenements += "I" + std::to_string(ATris); };
  FListe.SetNombreTris(1);
  FListe.SetNomColonneTri(1, "A");
  evenements.clear();
  QLabel* image = FListe.ImageCurseurTri(1);
  ASSERT_NE(image, nullptr);
  // The events go straight to the picture, in its own coordinates. The button state matches what
  // Qt reports: still held during a press or a move, already up on release.
  const auto souris = [image](QEvent::Type AType, QPoint APoint) {
    QMouseEvent evenement(AType, APoint, image->mapToGlobal(APoint), Qt::LeftButton,
                          AType == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, {});
    QApplication::sendEvent(image, &evenement);
  };
  const QPoint centre(image->width() / 2, 5);
  souris(QEvent::MouseButtonPress, centre);
  // The target is chosen in the sort bar, 30 pixels into column C, then converted to the picture's
  // coordinates because the picture receives the events.
  const QPoint arrivee = image->mapFrom(&FListe.PanelTri(), QPoint(FListe.Liste().PositionColParNom("C") + 30, 5));
  souris(QEvent::MouseMove, arrivee);
  souris(QEvent::MouseButtonRelease, arrivee);
  EXPECT_EQ(FListe.GetNomColonneTri(1), "C");
  EXPECT_EQ(evenements, "T1");
  QTest::mouseDClick(image, Qt::LeftButton);
  // The first "T1" comes from the drag, the second from the double click, which must sort again
  // first and not invert, or "I1" would stand there. Later events are not checked.
  EXPECT_EQ(evenements.substr(0, 4), "T1T1");
}

TEST_F(NvSkinListe, CurseurSkinneEtSonLibelle) {
  TroisColonnes();
  FListe.SetNombreTris(1);
  FListe.SetNomColonneTri(1, "B");
  TCurseurTri<TNvSkinListe>& curseur = *FListe.GetCurseurTri(1);
  // Only the picture is centred on the 64 pixel column. The label is left out of the calculation,
  // so it extends the cursor to the right without moving the picture.
  EXPECT_EQ(curseur.x(), FListe.Liste().PositionColParNom("B") + (64 - curseur.LargeurImage()) / 2);
  // No label yet: the picture and its gap only.
  EXPECT_FALSE(curseur.Label()->isVisibleTo(&curseur));
  EXPECT_EQ(curseur.width(), curseur.LargeurImage() + 3);
  curseur.SetLibelle("Nom");
  EXPECT_TRUE(curseur.Label()->isVisibleTo(&curseur));
  EXPECT_EQ(curseur.Label()->x(), curseur.LargeurImage() + 3);
  EXPECT_EQ(curseur.width(), curseur.LargeurImage() + 3 + curseur.Label()->width());
  EXPECT_EQ(FListe.GetCurseurTri(1), &curseur);
}

TEST_F(NvSkinListe, MenuContextuelALaDemande) {
  TroisColonnes();
  FListe.Liste().Modele().SetRowCount(6);
  TNvSkinPopupMenu* menu = FListe.PopupContextuel();
  ASSERT_NE(menu, nullptr);
  // The menu is made on request and then kept: a second request returns the same object, which is
  // also the one attached to the table.
  EXPECT_EQ(FListe.PopupContextuel(), menu);
  EXPECT_EQ(FListe.Liste().PopupMenu, menu);
  ASSERT_NE(FListe.MenuContextuel(), nullptr);
  EXPECT_EQ(FListe.MenuContextuel(), FListe.MenuContextuel());
}

TEST_F(NvSkinListe, SimulerClicLignes) {
  TroisColonnes();
  FListe.Liste().Modele().SetRowCount(6);
  FListe.SimulerClicLigne(2);
  EXPECT_EQ(FListe.Liste().Modele().NombreLignesSelectionnees(), 1);
  FListe.SimulerClicLignes({1, 3, 4});
  // Several rows are added to the selection already there: row 2 plus 1, 3 and 4 makes four. A
  // list of a single row acts like a plain click and replaces the selection.
  EXPECT_EQ(FListe.Liste().Modele().NombreLignesSelectionnees(), 4);
  FListe.SimulerClicLignes({5});
  EXPECT_EQ(FListe.Liste().Modele().NombreLignesSelectionnees(), 1);
  // A row beyond the rows shown is skipped.
  FListe.SimulerClicLigne(40);
  // Selected rows are numbered from 1. Row 5 is still selected, so the skipped click did not clear
  // the selection either.
  EXPECT_EQ(FListe.Liste().Modele().GetLigneSelectionnee(1), 5u);
}

}  // namespace NV_FICHIER
