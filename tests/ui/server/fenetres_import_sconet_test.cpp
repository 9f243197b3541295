// The SCONET import from the main window's Base menu, offscreen, over the BEE fixtures: the windowed side
// installed as the windowed server installs it; the menu's command opens the import window; cancelled,
// nothing is written; the fixture files chosen there and OK run the import, which writes the GEP tables
// and the timetable's pupils and leaves the base managing its pupils, the pupil list of the display tree
// shown; the update of the pupils offered only once the base holds pupils.
#include "ui/server/fenetres_import_sconet.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/extensions.h"
#include "exchange/national/base_db_xml.h"
#include "exchange/national/import_sconet.h"
#include "exchange/national/support/base_sconet_essai.h"
#include "exchange/national/support/base_zyv_sconet_essai.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "serveur/composant_serveur.h"
#include "serveur/utilisateurs_serveur.h"
#include "ui/controls/skinned/nv_check_box.h"
#include "ui/controls/skinned/nv_skin_button.h"
#include "ui/display/moteur_affichage.h"
#include "ui/server/affichages_serveur.h"
#include "ui/server/fiche_import_sconet.h"
#include "ui/server/form_serveur_principal.h"
#include "ui/server/support/fenetres_essai.h"
#include "ui/server/support/utilisateurs_serveur_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The windowed side registered for the life of the object; the import's wait window the headless one.
struct TFenetresSconetInstallees {
  TFenetresSconetInstallees() {
    TSingletonDictionnaireExtensions::SupprimerExtension(IFabriqueEcranPatienceImport::IID);
    InstallerFenetresImportSconet();
  }
  ~TFenetresSconetInstallees() { RetirerFenetresImportSconet(); }
  TFenetresSconetInstallees(const TFenetresSconetInstallees&) = delete;
  TFenetresSconetInstallees& operator=(const TFenetresSconetInstallees&) = delete;
};

// The display engine of the process for the life of the object, its tree holding the annual workgroup's
// subjects and pupils.
struct TMoteurAnnuelEnregistre {
  IPtr<IMoteurAffichage> Moteur;
  TMoteurAnnuelEnregistre() {
    auto* groupes = Creer<TNvGroupesDeTravail>();
    auto* annuel = groupes->Ajouter<TGroupeDeTravail>("ZYVANNUEL");
    for (const char* onglet : {"MAT", "ELEVE"})
      annuel->FCollectionAffichageFils->Ajouter<TOnglet>(onglet)->FCollectionAffichageFils->Ajouter<TAffichage>(
          "LISTE");
    Moteur = IPtr<IMoteurAffichage>(Creer<TMoteurAffichage>(groupes, Creer<TCompositionAffichageServeur>(), ""));
    TSingletonDictionnaireExtensions::AjouterExtension(IMoteurAffichage::IID, Moteur.get());
  }
  ~TMoteurAnnuelEnregistre() { TSingletonDictionnaireExtensions::SupprimerExtension(IMoteurAffichage::IID); }
  TMoteurAnnuelEnregistre(const TMoteurAnnuelEnregistre&) = delete;
  TMoteurAnnuelEnregistre& operator=(const TMoteurAnnuelEnregistre&) = delete;
};

TEST(ImportSconetMenuBase, LaCommandeOuvreLaFenetreEtImporteLesFichiersChoisis) {
  AssurerApplicationQt();
  TUtilisateursServeurEssai U;
  ASSERT_TRUE(U.Valide);
  TDialoguesEspionEnregistres D;
  TUtilisateursDeTable utilisateurs{U.Gestion->GetBaseXiUTI()->TableUtilisateurs()};
  UniqueObjet<TNvServeurDonnees> serveur(Creer<TNvServeurDonnees>(utilisateurs));
  TBaseZYVSconetEssai t;
  t.B.FParametresConfiguration->SetGestionParEleves(false);
  TFenetresSconetInstallees installees;
  TMoteurAnnuelEnregistre moteur;
  TContexteFormServeurPrincipal contexte;
  contexte.Serveur = serveur.get();
  contexte.Confirmer = [](const std::string&) { return true; };
  TFormServeurPrincipal fenetre(std::move(contexte));
  QAction* action = fenetre.ActionCommande("ImporterSconet");
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  EXPECT_EQ(action->text().toStdString(), "Importer les élèves depuis SCONET");

  // The import window answered once its loop runs: Cancel, or the fixture files and OK.
  int ouvertes = 0;
  bool valider = false;
  // Whether each opening offered the update of the pupils.
  std::vector<bool> miseAJour;
  std::function<void()> repondre = [&] {
    // varies: the active modal window is the import window once its loop runs.
    auto* fiche = dynamic_cast<TFicheImportSconet*>(QApplication::activeModalWidget());
    if (!fiche) {
      QTimer::singleShot(10, repondre);
      return;
    }
    ++ouvertes;
    miseAJour.push_back(fiche->CBMAJ->isEnabled());
    if (!valider) {
      fiche->BtnAnnuler->click();
      return;
    }
    std::vector<std::string> chemins;
    for (const auto& fichier : FichiersBEE()) chemins.push_back(fichier.second);
    fiche->ChoisirFichiers(chemins);
    EXPECT_TRUE(fiche->BoutonCharger->isEnabled());
    fiche->BoutonCharger->click();
  };
  const std::vector<std::string> avant = t.Essai.Images();
  QTimer::singleShot(0, repondre);
  action->trigger();
  EXPECT_EQ(ouvertes, 1);
  EXPECT_EQ(t.Essai.Images(), avant);
  ASSERT_TRUE(moteur.Moteur->PermuterSurAffichage("ZYVANNUEL.MAT.LISTE", false));

  valider = true;
  QTimer::singleShot(0, repondre);
  action->trigger();
  EXPECT_EQ(ouvertes, 2);
  EXPECT_GT(t.B.FMatiereGEP->NombreArticles(), 0u);
  EXPECT_GT(t.B.FDivisionGEP->NombreArticles(), 0u);
  EXPECT_GE(t.B.FEleveGEP->NombreArticles(), 3u);
  EXPECT_GE(t.B.FEleve->NombreArticles(), 3u);
  EXPECT_TRUE(t.B.FParametresConfiguration->GestionParEleves());
  EXPECT_EQ(moteur.Moteur->GetIDAffichageCourant(), "ZYVANNUEL.ELEVE.LISTE");
  // The base now holds pupils: the next opening offers their update.
  valider = false;
  QTimer::singleShot(0, repondre);
  action->trigger();
  EXPECT_EQ(miseAJour, (std::vector<bool>{false, false, true}));
}

}  // namespace NV_FICHIER
}  // namespace nv::test
