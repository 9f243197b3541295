// The server program, with its base and its network side.
#include "app/programme_serveur.h"
#include "schoolyear/utilitaire_annee_scolaire.h"
#include "serveur/base_programme.h"
#include "serveur/bases_utilisateurs_serveur.h"
#include "serveur/depositionnement_apres_chargement.h"
#include "serveur/options_produit_serveur.h"
#include "serveur/reseau_programme.h"
#include "serveur/services_integres.h"
#include "services/shared/installation_services_utilisateurs.h"
#include "services/shared/service_periode_calendrier.h"
#include "users/objets_serveur_programme.h"
#include "verify/verifications_apres_chargement.h"

int main(int argc, char** argv) {
  // The product's options (the weightings' scale among them), before any base is read.
  nv::InitialiserOptionsProduitServeur();
  nv::EnregistrerBaseServeurProgramme();
  // The load's steps of the verifiers, in front of the forecast's conversion.
  nv::EnregistrerVerificationsApresChargement();
  // The placement repairs of version 16 bases, in front of them.
  nv::EnregistrerDepositionnementApresChargement();
  nv::EnregistrerReseauServeurProgramme();
  nv::EnregistrerObjetsServeurUtilisateurs();
  nv::EnregistrerUtilisateursBasesServeur();
  // The shift of week domains that the calendar periods take when the school year's dates move.
  nv::InstallerFabriqueDecalageAnneeScolaire(&nv::FabriqueDecalageAnneeScolaire);
  // The users base's local services: its five, then the proxy management.
  nv::InstallerServicesBaseUtilisateurs(
      [](nv::TListeProxiesServicesInvocables* AListe) { nv::Creer<nv::TServiceGestionProxies>(AListe); });
  return nv::ProgrammeServeur(argc, argv);
}
