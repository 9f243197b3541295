// The layers of the server program.
#include "enregistrement_serveur.h"

#include "app/positions_courantes.h"
#include "exchange/exports/preparation_groupes_sts.h"
#include "exchange/gep/import_gep_serveur_programme.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/gep/utilitaire_zip.h"
#include "exchange/import_produit/export_cloee.h"
#include "exchange/import_produit/import_serveur_programme.h"
#include "exchange/merge/courrier_assistance_zyv.h"
#include "exchange/merge/fusion_serveur_programme.h"
#include "exchange/merge/transfert_etablissement_programme.h"
#include "exchange/national/export_sts_serveur_programme.h"
#include "exchange/national/import_sconet_serveur.h"
#include "exchange/national/import_stsweb_serveur.h"
#include "exchange/stsweb/stsweb_serveur_programme.h"
#include "exchange/transfert/export_serveur_programme.h"
#include "schoolyear/changement_annee_serveur.h"
#include "schoolyear/utilitaire_annee_scolaire.h"
#include "serveur/base_programme.h"
#include "serveur/bases_utilisateurs_serveur.h"
#include "serveur/depositionnement_apres_chargement.h"
#include "serveur/options_produit_serveur.h"
#include "serveur/reseau_programme.h"
#include "serveur/services_integres.h"
#include "services/shared/installation_services_utilisateurs.h"
#include "services/shared/service_periode_calendrier.h"
#include "ui/display/enregistrement_moteurs_affichage.h"
#include "ui/display/moteur_affichage.h"
#include "users/objets_serveur_programme.h"
#include "verify/verifications_apres_chargement.h"

namespace nv {

void EnregistrerCouchesServeur() {
  // The product's options (the weightings' scale among them), before any base is read.
  InitialiserOptionsProduitServeur();
  EnregistrerBaseServeurProgramme();
  // The current articles of the current base saved before each processing of pending messages that long
  // work runs, and put back after it.
  InstallerCrochetsTraitementMessages();
  // The headless forms of the archive of a base and of its restore.
  EnregistrerArchivageBaseProgramme();
  // The engine's look-ups in the GEP tables, over the exchanges' model routines.
  EnregistrerEchangesGEPModele();
  // The outside changes of a GEP folder's reading, over the base's services.
  EnregistrerActionsLectureGEP();
  // The import of a GEP folder into the base without a window (--importer-gep).
  EnregistrerImportGEPServeurProgramme();
  // The load's steps of the verifiers, in front of the forecast's conversion.
  EnregistrerVerificationsApresChargement();
  // The placement repairs of version 16 bases, in front of them.
  EnregistrerDepositionnementApresChargement();
  EnregistrerReseauServeurProgramme();
  // The import of a text file into the base without a window (--importer).
  EnregistrerImportServeurProgramme();
  // The text exports of the courses and pupils without a window (--exporter-cloee).
  EnregistrerExportCLOEEServeurProgramme();
  // The STS-Web export without the assistant and without a window (--exporter-stsweb).
  EnregistrerExportSTSWebServeurProgramme();
  // The STS-Web names of the groups that the whole base's dBase export writes.
  InstallerPreparationGroupesSTS();
  // The STS-Web viewer and export assistant without a window (--visionner-stsweb, --assistant-stsweb).
  EnregistrerSTSWebServeurProgramme();
  // The merge of a base file into the base without a window (--fusionner-base).
  EnregistrerFusionServeurProgramme();
  // The STS-Web import into the base without a window (--importer-stsweb <file> --traitement <kind>).
  EnregistrerImportSTSWEBServeurProgramme();
  // The SCONET import of BEE files or archives into the base without a window (--importer-sconet <files>).
  EnregistrerImportSconetServeurProgramme();
  // The GEP, PROSEC and Charlemagne exports without a window (--exporter <kind> --vers <target>).
  EnregistrerExportServeurProgramme();
  // The assistance mail with the served base, its form answered by the command line (--envoyer-assistance).
  EnregistrerAssistanceServeurProgramme();
  // The transfer of one establishment into the other (--transferer-etablissement --conserver <RNE>).
  EnregistrerTransfertEtablissementServeurProgramme();
  EnregistrerObjetsServeurUtilisateurs();
  EnregistrerUtilisateursBasesServeur();
  // The shift of week domains that the calendar periods take when the school year's dates move.
  InstallerFabriqueDecalageAnneeScolaire(&FabriqueDecalageAnneeScolaire);
  // The change of school year of the command line, the display engine told of the new year.
  EnregistrerChangementAnneeServeur([] { TUtilitaireMoteurAffichage::NotifierChangementAnneeScolaire(); });
  // The display engines the application registers at its initialisation, over the display tree's classes.
  InstallerMoteursAffichage(MoteursAffichageApplication());
  // The users base's local services: its five, then the proxy management.
  InstallerServicesBaseUtilisateurs(
      [](TListeProxiesServicesInvocables* AListe) { Creer<TServiceGestionProxies>(AListe); });
}

}  // namespace nv
