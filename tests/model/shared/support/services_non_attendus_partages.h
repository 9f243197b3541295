// The doubles answering no method (kernel/support/services_non_attendus.h) of the services that src/model/shared
// declares (the tables shared by both bases). The layers above include them through
// model/params/support/services_non_attendus_modele.h.
//
// Header only; no state.
#pragma once

#include "kernel/support/services_non_attendus.h"
#include "model/shared/service_cp_fichier_externe.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_competences.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/service_drv_genre_etablissement.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_internet.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/service_drv_nomenclatures_contact.h"
#include "model/shared/service_drv_nomenclatures_eleve.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/service_drv_relation_calendrier.h"

namespace nv::test {

NV_NON_ATTENDU(IServiceActeMedical)
NV_NON_ATTENDU(IServiceActeurDossier)
NV_NON_ATTENDU(IServiceAlternance)
NV_NON_ATTENDU(IServiceAuthentifiant)
NV_NON_ATTENDU(IServiceAutorisationPersonnel)
NV_NON_ATTENDU(IServiceAutorisationProfesseur)
NV_NON_ATTENDU(IServiceAvisOrientation)
NV_NON_ATTENDU(IServiceCalendrier)
NV_NON_ATTENDU(IServiceCivilite)
NV_NON_ATTENDU(IServiceClasseHistorique)
NV_NON_ATTENDU(IServiceClassePrev)
NV_NON_ATTENDU(IServiceCompetence)
NV_NON_ATTENDU(IServiceContrat)
NV_NON_ATTENDU(IServiceControleDemiPension)
NV_NON_ATTENDU(IServiceCoordonnees)
NV_NON_ATTENDU(IServiceDepartement)
NV_NON_ATTENDU(IServiceDiscipline)
NV_NON_ATTENDU(IServiceDisciplineInterne)
NV_NON_ATTENDU(IServiceDomaineProfessionnel)
NV_NON_ATTENDU(IServiceDossierMedical)
NV_NON_ATTENDU(IServiceElementPilierDeCompetence)
NV_NON_ATTENDU(IServiceEleveHistorique)
NV_NON_ATTENDU(IServiceEtiquetteCours)
NV_NON_ATTENDU(IServiceExamenScolaire)
NV_NON_ATTENDU(IServiceFichierExterne)
NV_NON_ATTENDU(IServiceFonctionEntreprise)
NV_NON_ATTENDU(IServiceFonctionPersonnel)
NV_NON_ATTENDU(IServiceFonctionProf)
NV_NON_ATTENDU(IServiceGenreEtablissement)
NV_NON_ATTENDU(IServiceGrade)
NV_NON_ATTENDU(IServiceInfoMedicale)
NV_NON_ATTENDU(IServiceInspecteurPedagogique)
NV_NON_ATTENDU(IServiceInspecteurPedagogiqueInterne)
NV_NON_ATTENDU(IServiceInternetAliment)
NV_NON_ATTENDU(IServiceInternetEnumere)
NV_NON_ATTENDU(IServiceInternetEvenement)
NV_NON_ATTENDU(IServiceInternetListeReponse)
NV_NON_ATTENDU(IServiceInternetRelationRepasAliment)
NV_NON_ATTENDU(IServiceInternetRepas)
NV_NON_ATTENDU(IServiceLV1)
NV_NON_ATTENDU(IServiceLettreEnvoyee)
NV_NON_ATTENDU(IServiceLettreEnvoyeeDRV)
NV_NON_ATTENDU(IServiceLettreEnvoyeeServeur)
NV_NON_ATTENDU(IServiceLettreTypeDrv)
NV_NON_ATTENDU(IServiceLettreTypeServeur)
NV_NON_ATTENDU(IServiceLienParente)
NV_NON_ATTENDU(IServiceLieuDossier)
NV_NON_ATTENDU(IServiceMatiere)
NV_NON_ATTENDU(IServiceMatiereGEP)
NV_NON_ATTENDU(IServiceMetaMatiere)
NV_NON_ATTENDU(IServiceModaliteAffectation)
NV_NON_ATTENDU(IServiceModaliteService)
NV_NON_ATTENDU(IServiceMotifDeSortie)
NV_NON_ATTENDU(IServiceNatureSupport)
NV_NON_ATTENDU(IServiceNiveau)
NV_NON_ATTENDU(IServiceObjetDossier)
NV_NON_ATTENDU(IServiceOption)
NV_NON_ATTENDU(IServiceOrientation)
NV_NON_ATTENDU(IServicePalier)
NV_NON_ATTENDU(IServiceParametresAnnee)
NV_NON_ATTENDU(IServicePays)
NV_NON_ATTENDU(IServicePeriodeCalendrier)
NV_NON_ATTENDU(IServicePersonnel)
NV_NON_ATTENDU(IServicePilierDeCompetence)
NV_NON_ATTENDU(IServiceProfesseurHistorique)
NV_NON_ATTENDU(IServiceProfession)
NV_NON_ATTENDU(IServiceProvenance)
NV_NON_ATTENDU(IServiceRelationAlternancePeriodeCalendrierCalendrier)
NV_NON_ATTENDU(IServiceRelationDossierInfoMedical)
NV_NON_ATTENDU(IServiceRelationPalierPilierDeCompetence)
NV_NON_ATTENDU(IServiceRelationProfessionSituation)
NV_NON_ATTENDU(IServiceRelationSalles)
NV_NON_ATTENDU(IServiceSMSEnvoye)
NV_NON_ATTENDU(IServiceSMSEnvoyeDRV)
NV_NON_ATTENDU(IServiceSMSType)
NV_NON_ATTENDU(IServiceSMSTypeDRV)
NV_NON_ATTENDU(IServiceSequence)
NV_NON_ATTENDU(IServiceSequenceGrille)
NV_NON_ATTENDU(IServiceSituation)
NV_NON_ATTENDU(IServiceSousItem)
NV_NON_ATTENDU(IServiceStatsPageInternet)
NV_NON_ATTENDU(IServiceStatut)
NV_NON_ATTENDU(IServiceStatutEleve)
NV_NON_ATTENDU(IServiceSujetDeStage)
NV_NON_ATTENDU(IServiceSurMatiere)
NV_NON_ATTENDU(IServiceVille)
NV_NON_ATTENDU(IServiceVilleLocal)
NV_NON_ATTENDU(IServiceZone)

}  // namespace nv::test
