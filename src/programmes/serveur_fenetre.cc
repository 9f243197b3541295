// The server program, windowed: the headless program's layers, the windows' hooks, and the operator's
// main window made once the server listens.
#include <QApplication>

#include "app/application_client_serveur_graphique.h"
#include "app/plateforme_application.h"
#include "app/programme_serveur.h"
#include "enregistrement_serveur.h"
#include "ui/controls/dialogs/patienter.h"
#include "ui/controls/skins/ecriture_graphique.h"
#include "ui/controls/skins/gestion_skin.h"
#include "ui/server/couche_fenetree_serveur.h"
#include "ui/server/demande_parametres_internet.h"
#include "ui/server/ecran_patience_import.h"
#include "ui/server/fenetres_import_sconet.h"
#include "ui/server/fenetres_programme_serveur.h"
#include "ui/server/fiche_envoi_courrier_assistance.h"
#include "ui/server/filtre_activite_utilisateur.h"

int main(int argc, char** argv) {
  // The platform application is the windowed one: the application's loop turns run its windows' events.
  nv::PreparerApplicationQt();
  QApplication application(argc, argv);
  nv::EnregistrerCouchesServeur();
  nv::InstallerGestionSkinServeur();
  nv::InstallerPeintreEcriture();
  nv::InstallerCrochetsPatienceSkinnes();
  nv::InstallerEcranPatienceImport();
  // The SCONET import's window and its displays after the pupils came in.
  nv::InstallerFenetresImportSconet();
  nv::InstallerFiltreActivite();
  nv::InstallerCoucheFenetree(nv::CoucheFenetreeServeur());
  nv::InstallerFenetresServeurProgramme(nv::FenetresServeurProgramme());
  // The assistance mail's form, which the exchange shows.
  nv::EnregistrerFicheEnvoiCourrierAssistance();
  // The mail parameters' dialog, which the mail opens when they are incomplete or fail.
  nv::EnregistrerDemandeParametresInternet();
  return nv::ProgrammeServeur(argc, argv);
}
