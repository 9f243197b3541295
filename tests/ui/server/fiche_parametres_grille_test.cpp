// The grid form offscreen over its model: the lists and buttons the model allows (55 minutes: 2 to 24
// sequences and "Aucun" only), a click on a working-day cell toggling the day drawn, OK refused without a
// working day (the alert, the form still open), OK asking the file and creating the base before closing
// with Accepted, a failed creation leaving it open; in a conversion the start and end choices shown, the
// count list disabled, a start count chosen in its list reaching the model.
#include "ui/server/fiche_parametres_grille.h"

#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "core/duree.h"
#include "model/params/parametres_grille.h"
#include "ui/controls/support/application_qt.h"

namespace nv::test {
namespace NV_FICHIER {

TypeParametresGrilleNouvelleBase GrilleFiche(uint32_t ASequences, uint32_t AMinutes) {
  TypeParametresGrilleNouvelleBase grille;
  TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
  grille.SequencesParJour = ASequences;
  grille.DureeSequence = TypeDuree::CreerDepuisEntier(AMinutes, TypeDuree::UnitesMinutes);
  return grille;
}

class FicheParametresGrille : public ::testing::Test {
 protected:
  void Ouvrir(bool AConversion, uint32_t AMinutes = 55) {
    AssurerApplicationQt();
    Modele = std::make_unique<TModeleParametresGrille>(GrilleFiche(10, AMinutes), AConversion);
    Fiche = std::make_unique<TFicheParametresGrille>(*Modele);
    Fiche->Informer = [this](const TypeMessageGrille& AMessage, bool AAlerte) {
      Messages.push_back((AAlerte ? "alerte: " : "info: ") + AMessage.Texte);
    };
    Fiche->ChoisirFichier = [](std::string& AFichier) {
      AFichier = "/tmp/Nouvelle.zyv";
      return true;
    };
    Fiche->CreerBase = [this](const std::string& AFichier, const TypeParametresGrilleNouvelleBase& AGrille,
                              std::string& ARaison) {
      Creees.push_back(AFichier + " " + std::to_string(AGrille.SequencesParJour));
      ARaison = "disque plein";
      return CreationReussie;
    };
  }
  std::unique_ptr<TModeleParametresGrille> Modele;
  std::unique_ptr<TFicheParametresGrille> Fiche;
  std::vector<std::string> Messages, Creees;
  bool CreationReussie = true;
};

TEST_F(FicheParametresGrille, LesListesEtLesPasSontCeuxQueLaDureePermet) {
  Ouvrir(false);
  EXPECT_EQ(Fiche->CBSequences->count(), 23) << "2 to 24 sequences of 55 minutes";
  EXPECT_EQ(Fiche->CBSequences->itemText(0).toStdString(), " 2 séquences");
  EXPECT_EQ(Fiche->CBSequences->currentData().toUInt(), 10u);
  EXPECT_TRUE(Fiche->RBUnePlace->isEnabled());
  EXPECT_TRUE(Fiche->RBUnePlace->Checked());
  for (TNvSkinRadioButton* r : {Fiche->RB2Places, Fiche->RB4Places, Fiche->RB6Places}) EXPECT_FALSE(r->isEnabled());
  EXPECT_EQ(Fiche->CBPremierJour->itemText(0).toStdString(), "lundi");
  EXPECT_FALSE(Fiche->PanelDebutFin->isVisibleTo(Fiche.get()));
  // 90 minutes typed: 16 sequences at most, steps 2 and 6.
  Fiche->EditDureeSequence->setValue(90);
  emit Fiche->EditDureeSequence->editingFinished();
  EXPECT_EQ(Fiche->CBSequences->count(), 15);
  EXPECT_TRUE(Fiche->RB2Places->isEnabled());
  EXPECT_FALSE(Fiche->RB4Places->isEnabled());
  // The third day chosen becomes the first.
  Fiche->CBPremierJour->setCurrentIndex(2);
  EXPECT_EQ(Fiche->CBPremierJour->itemText(0).toStdString(), "mercredi");
  EXPECT_EQ(Modele->PremierJourSemaine(), 4u);
}

TEST_F(FicheParametresGrille, UnClicSurUneCelluleBasculeLeJourDessine) {
  Ouvrir(false);
  const bool avant = Modele->JourOuvre(3);
  QTest::mouseClick(Fiche->ListeJoursOuvres, Qt::LeftButton, {},
                    QPoint(3 * TCellulesJoursOuvres::LargeurCellule + 10, 10));
  EXPECT_NE(Modele->JourOuvre(3), avant);
  EXPECT_EQ(TCellulesJoursOuvres::CelluleEn(QPoint(6 * TCellulesJoursOuvres::LargeurCellule + 48, 5)), 6);
  EXPECT_EQ(TCellulesJoursOuvres::CelluleEn(QPoint(7 * TCellulesJoursOuvres::LargeurCellule, 5)), -1);
}

TEST_F(FicheParametresGrille, OKRefuseSansJourOuvreEtCreeLaBaseSinon) {
  Ouvrir(false);
  for (uint32_t c = 0; c < NombreJoursHebdo; ++c)
    if (Modele->JourOuvre(c)) Modele->BasculerJourOuvre(c);
  Fiche->OKBtn->click();
  EXPECT_EQ(Messages, std::vector<std::string>{"alerte: Il faut au moins un jour ouvré"});
  EXPECT_TRUE(Creees.empty());
  EXPECT_NE(Fiche->result(), QDialog::Accepted);
  Modele->BasculerJourOuvre(0);
  CreationReussie = false;
  EXPECT_FALSE(Fiche->CreerBaseABlanc());
  EXPECT_EQ(Messages.back(), "alerte: disque plein");
  EXPECT_NE(Fiche->result(), QDialog::Accepted);
  CreationReussie = true;
  EXPECT_TRUE(Fiche->CreerBaseABlanc());
  EXPECT_EQ(Creees.back(), "/tmp/Nouvelle.zyv 10");
  EXPECT_EQ(Fiche->FichierCree(), "/tmp/Nouvelle.zyv");
  EXPECT_EQ(Fiche->result(), QDialog::Accepted);
}

TEST_F(FicheParametresGrille, EnConversionLesSequencesSeChangentAuxDeuxBouts) {
  Ouvrir(true);
  EXPECT_TRUE(Fiche->PanelDebutFin->isVisibleTo(Fiche.get()));
  EXPECT_FALSE(Fiche->CBSequences->isEnabled());
  EXPECT_TRUE(Fiche->RBAjouterDebut->Checked());
  Fiche->CBSequencesDebut->setCurrentIndex(2);
  EXPECT_EQ(Modele->NbSequencesDebutSigne(), 2);
  Fiche->RBEnleverFin->Click();
  EXPECT_FALSE(Modele->Ajout(false));
  Fiche->CBSequencesFin->setCurrentIndex(1);
  EXPECT_EQ(Modele->SequencesNouvelleGrille(), 11u);
  EXPECT_EQ(Fiche->LabelCalculDureeTotale->text().toStdString(), "10h05");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
