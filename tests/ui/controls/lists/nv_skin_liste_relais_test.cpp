// Tests of what the skinned list and the sorted string list forward and re-raise: the inner list's mouse
// and key events with the wrapper as sender (a key set to 0 kept from the list), the context-menu key
// opening the skinned list's menu at its corner and a click on an unselected row opening nothing, the
// sort menu made with two sorts in the "Olive" colours and then the skin's, the forwarded column
// operations and extra buttons, the non-editable colour the skinned list gives its inner list's
// columns, and the sorted list's column definitions of each kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include "core/objet.h"
#include "ui/controls/dialogs/flat_bouton_image.h"
#include "ui/controls/lists/liste_triee.h"
#include "ui/controls/lists/nv_skin_liste.h"
#include "ui/controls/lists/panneaux_defilement.h"
#include "ui/controls/skinned/nv_popup_menu.h"
#include "ui/controls/skins/nvbs_skin_data.h"
#include "ui/controls/support/application_qt.h"

using namespace nv;

namespace NV_FICHIER {

struct TApplicationAvant {
  TApplicationAvant() { test::AssurerApplicationQt(); }
};

// What a wrapper raised, as "<event>(<x>,<y>)" with its sender checked.
template <class TListe>
void EnregistrerSourisClavier(TListe& AListe, std::string& AJournal) {
  QObject* emetteur = &AListe;
  AListe.OnMouseDown = [&AJournal, emetteur](QObject* ASender, Qt::MouseButton, Qt::KeyboardModifiers, int32_t X,
                                             int32_t Y) {
    EXPECT_EQ(ASender, emetteur);
    AJournal += "D(" + std::to_string(X) + "," + std::to_string(Y) + ")";
  };
  AListe.OnMouseUp = [&AJournal](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int32_t, int32_t) {
    AJournal += "U";
  };
  AListe.OnMouseMove = [&AJournal](QObject*, Qt::KeyboardModifiers, int32_t X, int32_t) {
    AJournal += "M" + std::to_string(X);
  };
  AListe.OnMouseEnter = [&AJournal](QObject*) { AJournal += "E"; };
  AListe.OnMouseLeave = [&AJournal](QObject*) { AJournal += "L"; };
  AListe.OnKeyDown = [&AJournal, emetteur](QObject* ASender, int32_t& AKey, Qt::KeyboardModifiers) {
    EXPECT_EQ(ASender, emetteur);
    AJournal += "K";
    AKey = 0;
  };
}

void SourisSur(QWidget* ACible, QEvent::Type AType, QPoint APoint) {
  QMouseEvent evenement(
      AType, APoint, ACible->mapToGlobal(APoint), Qt::LeftButton,
      AType == QEvent::MouseButtonRelease || AType == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, {});
  QApplication::sendEvent(ACible, &evenement);
}

// What the wrapper raised for an entry, a click, a move and an exit over its inner list, then for a key.
template <class TListe>
std::string Journaliser(TListe& AListe) {
  std::string journal;
  EnregistrerSourisClavier(AListe, journal);
  QWidget* vue = AListe.Liste().viewport();
  QEvent entree(QEvent::Enter);
  QApplication::sendEvent(vue, &entree);
  SourisSur(vue, QEvent::MouseButtonPress, QPoint(10, 30));
  SourisSur(vue, QEvent::MouseButtonRelease, QPoint(10, 30));
  SourisSur(vue, QEvent::MouseMove, QPoint(12, 30));
  QEvent sortie(QEvent::Leave);
  QApplication::sendEvent(vue, &sortie);
  journal += "|";
  QTest::keyClick(&AListe.Liste(), Qt::Key_Down);
  return journal;
}

class NvSkinListeRelais : public ::testing::Test, private TApplicationAvant {
 protected:
  NvSkinListeRelais() {
    FListe.Liste().Modele().SetFixedCols(0);
    for (const char* nom : {"A", "B", "C"}) FListe.DefinirColonne(nom, 64, nullptr, nullptr, nullptr, nullptr);
    FListe.Liste().Modele().SetRowCount(8);
    FListe.resize(300, 200);
    FListe.show();
  }
  TNvSkinListe FListe;
};

TEST_F(NvSkinListeRelais, SourisEtClavierRelayes) {
  EXPECT_EQ(Journaliser(FListe), "ED(10,30)UM12L|K");
  // A key set to 0 by the handler never reaches the list: Down moved no selection.
  EXPECT_EQ(FListe.NombreLignesSelectionnees(), 1u);  // the press above selected a row
  EXPECT_EQ(FListe.GetLigneSelectionnee(1), 1u);
}

TEST_F(NvSkinListeRelais, ToucheMenuOuvreLeMenuAuCoinDeLaListe) {
  TNvSkinPopupMenu* menu = FListe.PopupContextuel();
  menu->addAction("Action");
  // A click on a row that is not selected opens nothing.
  const TListRect cellule = FListe.CellRect(0, 3);
  const QPoint point(cellule.Left + 5, cellule.Top + 5);
  QContextMenuEvent clic(QContextMenuEvent::Mouse, point, FListe.Liste().viewport()->mapToGlobal(point));
  QApplication::sendEvent(FListe.Liste().viewport(), &clic);
  EXPECT_FALSE(menu->isVisible());
  bool ouvert = false;
  QPoint coin;
  QTimer::singleShot(0, [&] {
    ouvert = menu->isVisible();
    coin = menu->pos();
    menu->close();
  });
  QContextMenuEvent touche(QContextMenuEvent::Keyboard, QPoint(), QPoint());
  QApplication::sendEvent(&FListe.Liste(), &touche);
  EXPECT_TRUE(ouvert);
  EXPECT_EQ(menu->PopupComponent(), &FListe);
  EXPECT_EQ(coin, FListe.mapToGlobal(QPoint(0, 0)));
}

TEST_F(NvSkinListeRelais, MenuDeTriAuxCouleursDuSkin) {
  FListe.SetNombreTris(1);
  EXPECT_EQ(FListe.PopupMenuTri(), nullptr);
  FListe.SetNombreTris(2);
  TNvSkinPopupMenu* menu = FListe.PopupMenuTri();
  ASSERT_NE(menu, nullptr);
  const TJeuxCouleurs olive = JeuxCouleursOlive();
  EXPECT_EQ(menu->FColor, olive.CouleurMoyen1);
  EXPECT_EQ(menu->FBarColor, olive.CouleurMoyen1);
  EXPECT_EQ(menu->FSelectedColor, olive.CouleurFoncee);
  EXPECT_EQ(menu->FSelectedBorderColor, olive.CouleurMoyen1);
  EXPECT_EQ(menu->FBarWidth, 10);
  EXPECT_FALSE(menu->FDegrade);
  ASSERT_EQ(menu->actions().size(), 2);
  EXPECT_EQ(menu->actions()[0]->text(), "Trier");
  // Rebuilt at each write of the number of sorts, even an unchanged one.
  FListe.SetLibelleTri(2, "Date");
  FListe.SetNombreTris(2);
  EXPECT_EQ(menu->actions()[1]->text(), "Date");
  FListe.SetNombreTris(1);
  EXPECT_EQ(menu->actions().size(), 1);
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  const TJeuxCouleurs azur = JeuxCouleurs(EnumJeuCouleurs::Azur);
  skin->SetSkinJeuxCouleurs(azur);
  FListe.NvSkinInformations().SetNvSkinData(skin.get());
  EXPECT_EQ(menu->FColor, azur.CouleurMoyen1);
  EXPECT_EQ(menu->FSelectedColor, azur.CouleurFoncee);
  FListe.NvSkinInformations().SetNvSkinData(nullptr);
}

TEST_F(NvSkinListeRelais, OperationsTransmises) {
  EXPECT_EQ(FListe.Liste().TotalColCount(), 3);
  EXPECT_EQ(FListe.GetNumeroColonneParNom("B"), 2);
  EXPECT_EQ(FListe.GetNomColonneAffichee(3), "C");
  EXPECT_EQ(FListe.GetNumeroColonneParNom("Z"), -1);
  FListe.SetLargeurColonneParNom("Z", 99);
  EXPECT_EQ(FListe.GetLargeurColonneParNom("Z"), FListe.GetColWidths(0));
  EXPECT_EQ(FListe.GetLargeurColonnePourRemplir(2), FListe.width() + 64 - FListe.LargeurTotale());
  FListe.SetLargeurColonne(2, FListe.GetLargeurColonnePourRemplir(2));
  EXPECT_EQ(FListe.LargeurTotale(), FListe.width());
  // A column defined through the skinned list widens the bottom bar's range.
  const int32_t avant = FListe.PanelBas().Barre().maximum();
  FListe.DefinirColonne("D", 300, nullptr, nullptr, nullptr, nullptr);
  EXPECT_GT(FListe.PanelBas().Barre().maximum(), avant);
  const auto boutons = [](QWidget& APanel) { return APanel.findChildren<TNvFlatBoutonImage*>().size(); };
  const auto bas = boutons(FListe.PanelBas()), droite = boutons(FListe.PanelDroite());
  TNvFlatBoutonImage* bouton = FListe.AjouterUnBouton(Qt::Horizontal, 0);
  ASSERT_NE(bouton, nullptr);
  EXPECT_EQ(bouton->parentWidget(), &FListe.PanelBas());
  EXPECT_EQ(boutons(FListe.PanelBas()), bas + 1);
  FListe.EnleverUnBouton(Qt::Horizontal, bouton);
  EXPECT_EQ(boutons(FListe.PanelBas()), bas);
  FListe.EnleverUnBouton(Qt::Vertical, FListe.AjouterUnBouton(Qt::Vertical, 5));
  EXPECT_EQ(boutons(FListe.PanelDroite()), droite);
}

TEST_F(NvSkinListeRelais, CouleurNonEditableDesColonnes) {
  ASSERT_TRUE(FListe.Liste().SurCouleurNonEditable);
  EXPECT_EQ(FListe.Liste().SurCouleurNonEditable(), 0x00808080u);
  UniqueObjet<TNvbsSkinData> skin(Creer<TNvbsSkinData>());
  const TJeuxCouleurs azur = JeuxCouleurs(EnumJeuCouleurs::Azur);
  skin->SetSkinJeuxCouleurs(azur);
  FListe.NvSkinInformations().SetNvSkinData(skin.get());
  EXPECT_EQ(FListe.Liste().SurCouleurNonEditable(), azur.CouleurLegere);
  FListe.NvSkinInformations().SetNvSkinData(nullptr);
  TZyVStringList seule;
  EXPECT_FALSE(seule.SurCouleurNonEditable);
}

class ListeTrieeRelais : public ::testing::Test, private TApplicationAvant {
 protected:
  ListeTrieeRelais() {
    FListe.Liste().setFrameShape(QFrame::NoFrame);
    FListe.Liste().Modele().SetFixedCols(0);
    FListe.resize(300, 200);
    FListe.show();
  }

 public:
  void Dessiner(TZyVStringList*, int32_t, int32_t, QRect&, TListZyVDrawState) {}

 protected:
  TZyVSortedStringList FListe;
};

TEST_F(ListeTrieeRelais, SourisEtClavierRelayes) {
  FListe.DefinirColonne("A", 60, nullptr, nullptr, nullptr, nullptr);
  FListe.Liste().Modele().SetRowCount(5);
  EXPECT_EQ(Journaliser(FListe), "ED(10,30)UM12L|K");
  EXPECT_EQ(FListe.Liste().Modele().GetLigneSelectionnee(1), 1u);
}

TEST_F(ListeTrieeRelais, ColonnesDeChaqueSorte) {
  EXPECT_EQ(FListe.DefinirColonne("A", 60, nullptr, nullptr, nullptr, nullptr), 1u);
  EXPECT_EQ(FListe.DefinirColonne("B", 70, this, nullptr, nullptr, &ListeTrieeRelais::Dessiner, nullptr), 2u);
  EXPECT_EQ(FListe.DefinirColonneMM("C", 80, 25, nullptr, nullptr, nullptr, nullptr), 3u);
  EXPECT_EQ(FListe.DefinirColonneMM("D", 90, 30, this, nullptr, nullptr, &ListeTrieeRelais::Dessiner, nullptr), 4u);
  EXPECT_EQ(FListe.TotalColCount(), 4);
  EXPECT_EQ(FListe.Liste().GetLargeurColonne(4), 90);
  EXPECT_EQ(FListe.Liste().GetNomColonne(3), "C");
}

}  // namespace NV_FICHIER
