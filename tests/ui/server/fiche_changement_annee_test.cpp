// The change-of-school-year window offscreen: the defaults shown, the dates coupled (a start moved to its
// Monday with the end kept 21 to 363 days after it, an end moved symmetrically), an invalid date put back
// with its message, the boxes that depend on the course, council, period, student and letter choices,
// the options read back from the controls, Annuler closing with 2; the captions from their translation
// keys, no two controls overlapping, the menu command's wait window shown for the change; the two buttons
// that open the standard grid of the teachers and of the classes, and the grid they validate reaching
// every teacher or class through a change that resets from it.
#include "ui/server/fiche_changement_annee.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <string>
#include <vector>

#include "core/textes_traduits.h"

#include "engine/domain/support/base_zyv_courante.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "net/services/proxies_services_locaux.h"
#include "ui/controls/dialogs/messages.h"
#include "ui/controls/dialogs/patience.h"
#include "ui/controls/support/application_qt.h"
#include "ui/display/etat_affichage.h"
#include "ui/display/support/affichage_essai.h"
#include "ui/server/fiche_standard.h"
#include "ui/server/support/disponibilites_essai.h"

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

// Each grid button shows the program's three dots ("Btn3Points") in the six looks of a flat button, over the
// transparent fuchsia, and stands just after the reset from the standard grid, on its row.
TEST_F(FicheChangementAnnee, TheGridButtonsShowTheThreeDotsBesideTheirReset) {
  struct TCas {
    TNvFlatBoutonImage* Bouton;
    TNvSkinRadioButton* Reinitialiser;
  };
  Fiche->show();
  QApplication::processEvents();
  for (const TCas& c : {TCas{Fiche->BtnShowGrilleProfs, Fiche->RBReinitialiserSelonGrilleStdProfs},
                        TCas{Fiche->BtnShowGrilleClasses, Fiche->RBReinitialiserSelonGrilleStdClasses}}) {
    SCOPED_TRACE(c.Bouton->objectName().toStdString());
    ASSERT_NE(c.Bouton->Bitmap(), nullptr);
    const QImage& bande = c.Bouton->Bitmap()->Image();
    ASSERT_EQ(bande.width(), 6 * 20);  // the 16-pixel picture with 2 pixels around, six times
    EXPECT_EQ(c.Bouton->size(), QSize(20, 20));
    const QRgb fuchsia = qRgb(255, 0, 255);
    EXPECT_EQ(bande.pixel(0, 0), fuchsia);
    const QRgb point = bande.pixel(5, 9);
    EXPECT_NE(point, fuchsia) << "the first dot";
    EXPECT_EQ(bande.pixel(9, 9), point);
    EXPECT_EQ(bande.pixel(13, 9), point);
    EXPECT_EQ(bande.pixel(7, 9), fuchsia) << "between two dots";
    EXPECT_TRUE(c.Bouton->isVisible());
    const QRect radio = c.Reinitialiser->geometry(), bouton = c.Bouton->geometry();
    EXPECT_GT(bouton.left(), radio.right()) << "after its reset";
    EXPECT_TRUE(bouton.top() < radio.bottom() && radio.top() < bouton.bottom()) << "on its row";
  }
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

// The test school's week and year (44 weeks, odd weeks A and even weeks B), two teachers and two classes
// without courses, the model articles of teachers and classes each holding a hard unavailability at its
// first place, and the base's local services.
class GrilleStandardDuChangement : public ::testing::Test {
 protected:
  GrilleStandardDuChangement() {
    AssurerApplicationQt();
    DefinirSemaineEtAnneeEssai(B);
    TypeDomaine a, b;
    for (int w = 1; w <= 44; ++w) (w % 2 == 1 ? a : b).Inclure(w);
    B->FParametresAnnee->InitialiserFrequences({Annee, a, b}, {}, true);
    ProfVide = B.Article(*B->FProfesseur, [](TypeProfesseur& p) { p.Nom = ""; });
    B->FProfesseur->SetNumeroArticleVide(ProfVide);
    ClasseVide = B.Classe();
    B->FClasse->SetNumeroArticleVide(ClasseVide);
    for (const char* nom : {"P1", "P2"})
      Profs.push_back(B.Article(*B->FProfesseur, [&](TypeProfesseur& p) { p.Nom = nom; }));
    for (int i = 0; i < 2; ++i) Classes.push_back(B.Classe());
    for (auto [genre, article] : {std::pair{TypeGenreArticleDispo::GA_Professeur, ProfVide},
                                  std::pair{TypeGenreArticleDispo::GA_Classe, ClasseVide},
                                  std::pair{TypeGenreArticleDispo::GA_Professeur, Profs[0]},
                                  std::pair{TypeGenreArticleDispo::GA_Classe, Classes[1]}})
      B.Article(*B->FDisponibilite, [&, &genre = genre, &article = article](TypeDisponibilite& d) {
        d.GenreArticle = genre;
        d.NumeroArticle = article;
        d.GenreDisponibilite = TypeGenreDisponibilite::GD_IndisponibiliteDure;
        d.PlaceDebut = d.PlaceFin = article == ProfVide || article == ClasseVide ? 0 : 7;
        d.DomaineDisponibilite = Annee;
      });
    Liste.reset(Creer<TProxiesServicesLocauxZYV>(static_cast<TBaseXi*>(B.operator->()), nullptr));
    B->SetListeProxies(Liste.get());
  }
  ~GrilleStandardDuChangement() override {
    B->SetListeProxies(nullptr);
    SetGenreRessourceCourant(GenreAvant);
  }

  const TypeDomaine Annee = SemainesEssai(1, 44);
  TBaseZyvCourante B;
  UniqueObjet<TProxiesServicesLocauxZYV> Liste;
  uint32_t ProfVide = 0, ClasseVide = 0;
  std::vector<uint32_t> Profs, Classes;
  const TypeGenreRessource GenreAvant = GenreRessourceCourant();
};

// Each button opens the standard grid of its kind, modally, over the current base (the model article's
// stored unavailability shown), with the display's kind set first; what the grid validates is stored in
// the model article, and a change of year that resets that kind from the standard grid gives it to every
// teacher or class.
TEST_F(GrilleStandardDuChangement, EachButtonOpensItsGridWhoseValidationTheChangeApplies) {
  using G = TypeGenreArticleDispo;
  struct TCas {
    const char* Quoi;
    TNvFlatBoutonImage* TFicheChangementAnneeScolaire::*Bouton;
    TNvSkinRadioButton* TFicheChangementAnneeScolaire::*Reinitialiser;
    TypeGenreRessource GenreAffiche, GenreAvant;
    G Genre;
    std::string Titre;
    std::vector<uint32_t> Ressources;
  };
  const TCas cas[] = {
      {"teachers", &TFicheChangementAnneeScolaire::BtnShowGrilleProfs,
       &TFicheChangementAnneeScolaire::RBReinitialiserSelonGrilleStdProfs, TypeGenreRessource::Professeur,
       TypeGenreRessource::Classe, G::GA_Professeur, "Grille standard des professeurs", Profs},
      {"classes", &TFicheChangementAnneeScolaire::BtnShowGrilleClasses,
       &TFicheChangementAnneeScolaire::RBReinitialiserSelonGrilleStdClasses, TypeGenreRessource::Classe,
       TypeGenreRessource::Professeur, G::GA_Classe, "Grille standard des classes", Classes},
  };
  const TDateTime premiere = B->FParametresAnnee->PremiereDate(), derniere = B->FParametresAnnee->DerniereDate();
  const std::string annee = Annee.ToString();
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Quoi);
    const uint32_t modele = c.Genre == G::GA_Professeur ? ProfVide : ClasseVide;
    SetGenreRessourceCourant(c.GenreAvant);
    TFicheChangementAnneeScolaire fiche(*B.operator->(), JourEssai(2025, 6, 18));
    G genreOuvert = G::GA_Salle;
    std::string titre;
    bool modal = false, chargee = false;
    QTimer::singleShot(0, &fiche, [&] {
      // varies: the active modal window is the grid's when the button opened it.
      auto* grille = dynamic_cast<TFicheStandard*>(QApplication::activeModalWidget());
      if (!grille) return;
      modal = grille->isModal() && grille->parentWidget() == &fiche;
      genreOuvert = grille->GenreArticle();
      titre = grille->Caption();
      chargee = !grille->DataIndispo().GetDomaine(0, TypeAffDispo::indDure).EstVide();
      // Monday's third place and Tuesday's third, a hard unavailability.
      grille->DebuterTrait(2, 0);
      grille->ContinuerTrait(2, 1);
      grille->TerminerTrait();
      grille->BtnValider()->click();
    });
    (fiche.*c.Bouton)->Click();
    EXPECT_TRUE(modal) << "shown modally over the change's window";
    EXPECT_EQ(genreOuvert, c.Genre);
    EXPECT_EQ(titre, c.Titre);
    EXPECT_TRUE(chargee) << "the current base's standard grid";
    EXPECT_EQ(GenreRessourceCourant(), c.GenreAffiche);
    const std::vector<std::string> standard{"0-0/2:" + annee, "10-10/2:" + annee, "2-2/2:" + annee};
    EXPECT_EQ(LignesDisponibilites(*B.B, modele, c.Genre), standard);

    (fiche.*c.Reinitialiser)->SetChecked(true);
    const TypeChangementAnneeScolaire p = fiche.Parametres();
    EXPECT_EQ(c.Genre == G::GA_Professeur ? p.IndisponibilitesProfesseurs : p.IndisponibilitesClasses,
              TypeEnumereDisponibilites::dis_Reinitialiser);
    TChangementAnneeScolaire changement(*B.operator->());
    changement.ChangerAnneeScolaire(p, premiere, derniere);
    for (uint32_t r : c.Ressources) EXPECT_EQ(LignesDisponibilites(*B.B, r, c.Genre), standard) << r;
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
