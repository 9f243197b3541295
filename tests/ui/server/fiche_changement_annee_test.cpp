// The change-of-school-year window offscreen: the defaults shown, the dates coupled (a start moved to its
// Monday with the end kept 21 to 363 days after it, an end moved symmetrically), an invalid date put back
// with its message, the boxes that depend on the course, council, period, student and letter choices,
// the options read back from the controls, Annuler closing with 2; the captions from their translation
// keys, no two controls overlapping, and the menu command's wait window shown for the change.
#include "ui/server/fiche_changement_annee.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <string>
#include <vector>

#include "core/textes_traduits.h"

#include "engine/domain/support/base_zyv_courante.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/support/application_qt.h"
#include "ui/display/support/affichage_essai.h"

namespace nv::test {
namespace NV_FICHIER {

class FicheChangementAnnee : public ::testing::Test {
 protected:
  FicheChangementAnnee() {
    AssurerApplicationQt();
    DefinirSemaineEtAnneeEssai(B);
    Fiche = std::make_unique<TFicheChangementAnneeScolaire>(*B.operator->(), Mercredi);
  }
  static inline const TDateTime Mercredi = JourEssai(2025, 6, 18), Lundi = JourEssai(2025, 6, 16);
  TBaseZyvCourante B;
  std::unique_ptr<TFicheChangementAnneeScolaire> Fiche;
};

TEST_F(FicheChangementAnnee, TheDefaultsShown) {
  const TypeChangementAnneeScolaire& p = Fiche->Parametres();
  EXPECT_EQ(Fiche->DateDebutPicker->Date(), Lundi) << "the Monday of today's week";
  EXPECT_EQ(Fiche->DateFinPicker->Date(), FinDeSemaine(B.operator->(), Mercredi + 362));
  EXPECT_TRUE(Fiche->RBConserverCours->Checked());
  EXPECT_TRUE(Fiche->RBConserverConseils->Checked() && Fiche->CBDepositionnerConseils->Checked());
  EXPECT_TRUE(Fiche->RBGarderElevesHistorique->Checked());
  EXPECT_TRUE(p.IgnorerElevesSortisDEtablissement);
  EXPECT_FALSE(Fiche->DateEnvoyesAvantLe->isEnabled()) << "letters kept";
  EXPECT_FALSE(Fiche->ComboPeriodeCalendrier1->isEnabled()) << "periods kept";
}

TEST_F(FicheChangementAnnee, TheDatesCoupled) {
  struct TCas {
    const char* Quoi;
    bool Debut;
    TDateTime Saisie, Autre;
    TDateTime DebutAttendu, FinAttendue;
  };
  const TCas cas[] = {
      {"a start moved to its Monday, the end kept", true, Lundi + 2, Lundi + 100, Lundi, Lundi + 100},
      {"an end too close to the start: 21 days", true, Lundi, Lundi + 10, Lundi, Lundi + 21},
      {"an end more than a year away: 363 days", true, Lundi, Lundi + 400, Lundi, Lundi + 363},
      {"an end moved to its Sunday, the start kept", false, Lundi + 200, Lundi, Lundi, Lundi + 202},
      {"a start too close to the end: 21 days before", false, Lundi + 200, Lundi + 195, Lundi + 181, Lundi + 202},
  };
  for (const TCas& c : cas) {
    TypeChangementAnneeScolaire p = Fiche->Parametres();
    p.DateDebut = c.Debut ? Lundi : c.Autre;
    p.DateFin = c.Debut ? c.Autre : Lundi + 200;
    Fiche->AfficherParametres(p);
    (c.Debut ? Fiche->DateDebutPicker : Fiche->DateFinPicker)->SetDate(c.Saisie);
    EXPECT_EQ(Fiche->DateDebutPicker->Date(), c.DebutAttendu) << c.Quoi;
    EXPECT_EQ(Fiche->DateFinPicker->Date(), c.FinAttendue) << c.Quoi;
    EXPECT_EQ(Fiche->Parametres().DateDebut, c.DebutAttendu) << c.Quoi << ": read back";
    EXPECT_EQ(Fiche->Parametres().DateFin, c.FinAttendue) << c.Quoi << ": read back";
  }
}

TEST_F(FicheChangementAnnee, AnInvalidDatePutBackWithItsMessage) {
  std::vector<std::string> messages;
  TCrochetMessagesTemporaire crochet([&](bool, const std::string& AMessage, const std::string& ATitre, TZyVMsgDlgType,
                                         TZyVMsgDlgButtons, QWidget*, int32_t, int32_t, int32_t, bool) {
    messages.push_back(ATitre + ": " + AMessage);
    return 1;
  });
  const TDateTime debut = Fiche->Parametres().DateDebut;
  Fiche->DateDebutPicker->SetDate(-5);
  EXPECT_EQ(Fiche->DateDebutPicker->Date(), debut);
  EXPECT_EQ(messages, (std::vector<std::string>{std::string(CleDateInvalideChangementAnnee) + ": " +
                                                MsgDateInvalideChangementAnnee}));
}

TEST_F(FicheChangementAnnee, TheDependentControls) {
  Fiche->RBSupprimerCours->SetChecked(true);
  EXPECT_FALSE(Fiche->CBDepositionnerCours->isEnabled());
  EXPECT_FALSE(Fiche->CBEnleverSallesCours->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().ConserverLesCours);
  Fiche->RBConserverCours->SetChecked(true);
  EXPECT_TRUE(Fiche->CBDepositionnerCours->isEnabled());
  Fiche->CBDepersonnaliserCoursComplexe->SetChecked(true);
  EXPECT_TRUE(Fiche->Parametres().DepersonnaliserCoursComplexes);
  Fiche->CBConserverSltCoursSimples->SetChecked(true);
  EXPECT_FALSE(Fiche->CBDepersonnaliserCoursComplexe->Checked()) << "unchecked by the simple courses";
  EXPECT_FALSE(Fiche->CBDepersonnaliserCoursComplexe->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().DepersonnaliserCoursComplexes);
  Fiche->RBSupprimerConseils->SetChecked(true);
  EXPECT_FALSE(Fiche->CBDepositionnerConseils->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().DepositionnerLesConseils);
  Fiche->RBSupprimerEleves->SetChecked(true);
  EXPECT_FALSE(Fiche->CBGarderElevesSortis->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().ConserverLesEleves);
  Fiche->RBSupprimerCourriers->SetChecked(true);
  EXPECT_TRUE(Fiche->DateEnvoyesAvantLe->isEnabled());
  EXPECT_FALSE(Fiche->Parametres().ConserverLettresEnvoyes);
  Fiche->RBSupprimerIndisposProfs->SetChecked(true);
  EXPECT_EQ(Fiche->Parametres().IndisponibilitesProfesseurs, TypeEnumereDisponibilites::dis_Supprimer);
  Fiche->RBSupprimerPeriodes->SetChecked(true);
  EXPECT_FALSE(Fiche->Parametres().ConserverLesPeriodes);
}

TEST_F(FicheChangementAnnee, AnnulerClosesWithTwo) {
  Fiche->BtnAnnulerClick();
  EXPECT_EQ(Fiche->result(), ResultatChangementAnneeAnnule);
}

// Every key of the window answered as "<key>", the others unknown.
std::string TraductionEssai(const std::string& ACle) {
  return ACle.rfind("FicChangementAnneeScolaire", 0) == 0 || ACle.rfind("ficChangementAnneeScolaire", 0) == 0 ||
                 ACle.rfind("WinParametreEtablissement", 0) == 0
             ? "<" + ACle + ">"
             : std::string();
}

// The hook installed for the object's life.
class TTraductionTemporaire {
 public:
  TTraductionTemporaire() : FPrecedent(InstallerHookTexteTraduit(TraductionEssai)) {}
  ~TTraductionTemporaire() { InstallerHookTexteTraduit(FPrecedent); }

 private:
  THookTexteTraduit FPrecedent;
};

TEST_F(FicheChangementAnnee, TheCaptionsComeFromTheirKeys) {
  struct TCas {
    bool Traduit;
    std::string Fenetre, Radio, Coche, Titre, Libelle, Bouton;
  };
  const TCas cas[] = {
      {false, "Changement d'année scolaire", "Conserver les cours", "En enlevant les salles des cours", "Cours",
       "Date de début :", "Valider"},
      {true, "<ficChangementAnneeScolaireTitre>", "<ficChangementAnneeScolaireConserverCours>",
       "<ficChangementAnneeScolaireEnleverSallesCours>", "<ficChangementAnneeScolaireCours>",
       "<ficChangementAnneeScolaireDateDeDebut>", "<ficChangementAnneeScolaireValider>"},
  };
  for (const TCas& c : cas) {
    std::unique_ptr<TTraductionTemporaire> traduction(c.Traduit ? new TTraductionTemporaire : nullptr);
    TFicheChangementAnneeScolaire fiche(*B.operator->(), Mercredi);
    EXPECT_EQ(fiche.Caption(), c.Fenetre);
    EXPECT_EQ(fiche.RBConserverCours->Caption(), c.Radio);
    EXPECT_EQ(fiche.CBEnleverSallesCours->Caption(), c.Coche);
    QLabel* titre = fiche.Client()->findChild<QLabel*>("TitreCours");
    QLabel* libelle = fiche.Client()->findChild<QLabel*>("LabelDateDebut");
    ASSERT_TRUE(titre && libelle);
    EXPECT_EQ(titre->text().toStdString(), c.Titre);
    EXPECT_EQ(libelle->text().toStdString(), c.Libelle);
    EXPECT_EQ(fiche.BtnValider->Caption(), c.Bouton);
    // The students' texts are the program's own, translated or not.
    EXPECT_EQ(fiche.RBSupprimerEleves->Caption(), "Supprimer les élèves");
  }
}

// Shown on the test screen (800 x 600), unscaled: every control inside the window, at least its minimum
// size, over no other.
TEST_F(FicheChangementAnnee, NoTwoControlsOverlapAndAllLieInTheWindow) {
  const QSize taille = Fiche->size();
  Fiche->show();
  QApplication::processEvents();
  EXPECT_EQ(Fiche->size(), taille) << "the window fits the screen, not scaled down";
  std::vector<QWidget*> controles;
  for (QWidget* w : Fiche->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (w->isVisible()) controles.push_back(w);
  ASSERT_GT(controles.size(), 40u);
  const QRect client = Fiche->Client()->rect();
  const auto nom = [](const QWidget* w) {
    return w->objectName().isEmpty() ? std::string(w->metaObject()->className()) : w->objectName().toStdString();
  };
  for (size_t i = 0; i < controles.size(); ++i) {
    const QRect a = controles[i]->geometry();
    const QSize minimum = controles[i]->minimumSize().expandedTo(controles[i]->minimumSizeHint());
    EXPECT_TRUE(client.contains(a)) << nom(controles[i]) << " outside the window";
    EXPECT_TRUE(a.width() >= minimum.width() && a.height() >= minimum.height()) << nom(controles[i]) << " cut";
    for (size_t j = i + 1; j < controles.size(); ++j)
      EXPECT_FALSE(a.intersects(controles[j]->geometry())) << nom(controles[i]) << " over " << nom(controles[j]);
  }
}

TEST(SuiviChangementAnneeFenetres, TheWaitWindowShownForTheChange) {
  AssurerApplicationQt();
  struct TCas {
    bool Traduit;
    std::string Texte;
  };
  const TCas cas[] = {{false, "Changement d'année scolaire en cours"},
                      {true, "<WinParametreEtablissementAnneeScolairePatientez>"}};
  for (const TCas& c : cas) {
    std::unique_ptr<TTraductionTemporaire> traduction(c.Traduit ? new TTraductionTemporaire : nullptr);
    TSuiviChangementAnneeFenetres suivi;
    EXPECT_EQ(suivi.Attente(), nullptr);
    suivi.DebutAttente();
    // varies: the wait window is reached through its progress interface.
    auto* attente = dynamic_cast<TNvMerePatience*>(suivi.Attente());
    ASSERT_NE(attente, nullptr);
    EXPECT_TRUE(attente->isVisible());
    EXPECT_EQ(attente->Caption(), c.Texte);
    EXPECT_NE(attente->JaugeInfinie(), nullptr) << "the endless gauge";
    QPointer<QWidget> fenetre(attente);
    suivi.FinAttente();
    EXPECT_EQ(suivi.Attente(), nullptr);
    EXPECT_TRUE(fenetre.isNull() || !fenetre->isVisible()) << "hidden at the end";
  }
}

// The recomputed periods reach the display: the current display is switched to again, forced, so that it
// is rebuilt on the new working period domains.
TEST(SuiviChangementAnneeFenetres, TheRecomputedPeriodsReloadTheCurrentDisplay) {
  TGroupesEssai* groupes = Creer<TGroupesEssai>();
  IPtr<TMoteurAffichage> moteur = Creer<TMoteurAffichage>(groupes, Creer<TCompositionEssai>(), "H.V.W");
  TControleGroupesEssai controleGroupes;
  TControleOngletsEssai onglets;
  TZoneClientAffichage zone;
  moteur->SetControles(&onglets, &controleGroupes);
  TMoteurEnregistre enregistrement(moteur.get());
  moteur->ChangerAffichage(groupes->Affichage("G.T.E"), &zone);
  TSuiviChangementAnneeFenetres suivi;
  suivi.PeriodesRecalculees();
  EXPECT_EQ(controleGroupes.Appels, (std::vector<TAppelPermutation>{{"G.T.E", true}}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
