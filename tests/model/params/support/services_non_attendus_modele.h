// The doubles answering no method (kernel/support/services_non_attendus.h) of the services of the tables
// that the storage and call-wrapper tests fake: teachers, guardians, regimes, rooms, statuses, support
// natures, towns, departments, civilities, subject links to national subjects, relaxations, AHE entries, dated resource
// changes; alternations, calendar periods, teachers' functions, grades, assignment and service modalities, teachers'
// rights profiles, inspectors, establishment kinds, zones, competence sub-items,
// subjects, subject families, levels, course labels, disciplines, classes, groups, class parts and
// partitions; pupils' memberships and subjects,
// teacher-level and teacher-subject links,
// meetings and their guardians; subject-MEF relations and their mother/daughter links,
// level structures and their discipline links; forecast services and courses, their father-son links,
// subject-MEF relations and class-structure links, and the class structures; the services the engine
// calls: courses, substitutes, the direct write of a course, the course cancellations (direct and by cause),
// the substitute relations, the weekly course tags, the absences and their reasons, teacher links and bank
// holidays, the national services, violations, class-subject relations, the
// hindering courses of a session, the grid block; the contact details and the services that detach them
// (pupils, council chairs and other participants); the calendars and their links; and those the services'
// own tests fake: availabilities, sent letters and SMS, publications, the GEP exchange's tables, councils,
// meetings and their sessions, families, precisions, the relations of teachers, classes, groups and MEF.
//
// `TProfesseurParArticleEssai` gives the teacher creation with every field to its doubles as one record.
//
// Header only; no state.
#pragma once

#include "kernel/support/services_non_attendus.h"
#include "model/params/service_drv_etablissement.h"
#include "model/params/service_drv_personnes_salles.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/params/service_parametres_grille.h"
#include "model/shared/service_drv_articles_vocabulaire.h"
#include "model/shared/service_drv_competences.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_dossiers_eleves.h"
#include "model/shared/service_drv_genre_etablissement.h"
#include "model/shared/service_drv_geographie.h"
#include "model/shared/service_drv_matiere.h"
#include "model/shared/service_drv_messages.h"
#include "model/shared/service_drv_niveaux_pays_salles.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/service_drv_personnel.h"
#include "model/shared/service_drv_personnes.h"
#include "model/shared/service_drv_professeur.h"
#include "model/shared/service_drv_relation_calendrier.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/service_drv_nomenclatures_gep.h"
#include "model/timetable/service_drv_responsable_gep.h"
#include "model/timetable/service_zyv_absence_ressource.h"
#include "model/timetable/service_zyv_assouplissement.h"
#include "model/timetable/service_zyv_classes.h"
#include "model/timetable/service_zyv_conseils.h"
#include "model/timetable/service_zyv_contrainte_matiere_classe.h"
#include "model/timetable/service_zyv_cours.h"
#include "model/timetable/service_zyv_disponibilite.h"
#include "model/timetable/service_zyv_eleve.h"
#include "model/timetable/service_zyv_eleve_gep.h"
#include "model/timetable/service_zyv_familles.h"
#include "model/timetable/service_zyv_mef.h"
#include "model/timetable/service_zyv_modification_ressource.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_eleve.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/service_zyv_relation_prof_ahe.h"
#include "model/timetable/service_zyv_relation_ressource_eleve.h"
#include "model/timetable/service_zyv_relations_professeur.h"
#include "model/timetable/service_zyv_rencontre.h"
#include "model/timetable/service_zyv_responsables_eleve.h"
#include "model/timetable/service_zyv_saisie_precision.h"
#include "model/timetable/service_zyv_services_gep.h"
#include "model/timetable/service_zyv_vocabulaire.h"

namespace nv::test {

NV_NON_ATTENDU(IServiceNatureSupport)
NV_NON_ATTENDU(IServiceProfesseur)
NV_NON_ATTENDU(IServiceRegimeEleve)
NV_NON_ATTENDU(IServiceRegimeSortie)
NV_NON_ATTENDU(IServiceRelationAssouplissementMatiereRessource)
NV_NON_ATTENDU(IServiceRelationMatiereMatiereGEP)
NV_NON_ATTENDU(IServiceResponsable)
NV_NON_ATTENDU(IServiceCoordonnees)
NV_NON_ATTENDU(IServiceEleve)
NV_NON_ATTENDU(IServicePresidentConseil)
NV_NON_ATTENDU(IServiceAutreParticipantConseil)
NV_NON_ATTENDU(IServiceAuthentifiant)
NV_NON_ATTENDU(IServicePersonnel)
NV_NON_ATTENDU(IServiceAutorisationPersonnel)
NV_NON_ATTENDU(IServiceFonctionPersonnel)
NV_NON_ATTENDU(IServiceContrat)
NV_NON_ATTENDU(IServiceSalle)
NV_NON_ATTENDU(IServiceSite)
NV_NON_ATTENDU(IServiceStatut)
NV_NON_ATTENDU(IServiceVille)
NV_NON_ATTENDU(IServiceDepartement)
NV_NON_ATTENDU(IServiceZone)
NV_NON_ATTENDU(IServiceSousItem)
NV_NON_ATTENDU(IServiceCivilite)
NV_NON_ATTENDU(IServiceRelationProfAHE)
NV_NON_ATTENDU(IServiceModificationRessource)
NV_NON_ATTENDU(IServiceCours)
NV_NON_ATTENDU(IServiceSubstitut)
NV_NON_ATTENDU(IServiceAnnulationCoursDirect)
NV_NON_ATTENDU(IServiceAnnulationCours)
NV_NON_ATTENDU(IServiceRelationCoursSubstitut)
NV_NON_ATTENDU(IServiceRelationCoursEtiquette)
NV_NON_ATTENDU(IServiceLibelleCours)
NV_NON_ATTENDU(IServiceAbsenceRessource)
NV_NON_ATTENDU(IServiceRelationAbsenceProf)
NV_NON_ATTENDU(IServiceMotifAbsenceRessource)
NV_NON_ATTENDU(IServiceJourFerie)
NV_NON_ATTENDU(IServiceServiceGEP)
NV_NON_ATTENDU(IServicePonderation)
NV_NON_ATTENDU(IServiceCours_DirectBasNiveau)
NV_NON_ATTENDU(IServiceCoursDirect)
NV_NON_ATTENDU(IServicePlacementCoursDirect)
NV_NON_ATTENDU(IServiceRessourceCoursDirect)
NV_NON_ATTENDU(IServiceViolation)
NV_NON_ATTENDU(IServiceRelationClasseMatiere)
NV_NON_ATTENDU(IServiceCoursGenantSession)
NV_NON_ATTENDU(IServiceParametresGrille)
NV_NON_ATTENDU(IServiceParametresAnnee)
NV_NON_ATTENDU(IServiceParametresCalculateur)
NV_NON_ATTENDU(IServiceAlternance)
NV_NON_ATTENDU(IServiceFonctionProf)
NV_NON_ATTENDU(IServiceGrade)
NV_NON_ATTENDU(IServiceModaliteAffectation)
NV_NON_ATTENDU(IServiceAvisOrientation)
NV_NON_ATTENDU(IServiceEtablissement)
NV_NON_ATTENDU(IServiceEtablissementBase)
NV_NON_ATTENDU(IServiceModaliteService)
NV_NON_ATTENDU(IServiceAutorisationProfesseur)
NV_NON_ATTENDU(IServiceInspecteurPedagogique)
NV_NON_ATTENDU(IServiceGenreEtablissement)
NV_NON_ATTENDU(IServiceMatiere)
NV_NON_ATTENDU(IServiceDiscipline)
NV_NON_ATTENDU(IServiceClasse)
NV_NON_ATTENDU(IServiceGroupe)
NV_NON_ATTENDU(IServicePartieDeClasse)
NV_NON_ATTENDU(IServicePartition)
NV_NON_ATTENDU(IServiceRelationRessourceEleve)
NV_NON_ATTENDU(IServiceRelationMatiereEleve)
NV_NON_ATTENDU(IServiceRelationProfNiveau)
NV_NON_ATTENDU(IServiceRelationProfMatiere)
NV_NON_ATTENDU(IServiceRencontre)
NV_NON_ATTENDU(IServiceRelationRencontreResponsable)
NV_NON_ATTENDU(IServiceRelationMatiereMEF)
NV_NON_ATTENDU(IServiceRelationRelationsMatiereMEF)
NV_NON_ATTENDU(IServiceStructurePRV)
NV_NON_ATTENDU(IServiceRelationDisciplineStructurePRV)
NV_NON_ATTENDU(IServiceServicePrevisionnel)
NV_NON_ATTENDU(IServiceRelationServicesPrevisionnels)
NV_NON_ATTENDU(IServiceRelationServicePrevisionnelMatiereMEF)
NV_NON_ATTENDU(IServiceRelationStructureServiceClassePrev)
NV_NON_ATTENDU(IServiceStructureClassePrev)
NV_NON_ATTENDU(IServiceCoursPrevisionnel)
NV_NON_ATTENDU(IServiceAlignementPrevisionnel)
NV_NON_ATTENDU(IServiceProfesseurPrevisionnel)
NV_NON_ATTENDU(IServiceRelationStructureMatiereMEF)
NV_NON_ATTENDU(IServiceClassePrev)
NV_NON_ATTENDU(IServiceMetaMatiere)
NV_NON_ATTENDU(IServiceNiveau)
NV_NON_ATTENDU(IServiceEtiquetteCours)
NV_NON_ATTENDU(IServiceCalendrier)
NV_NON_ATTENDU(IServiceRelationAlternancePeriodeCalendrierCalendrier)
NV_NON_ATTENDU(IServicePeriodeCalendrier)
NV_NON_ATTENDU(IServiceInfoMedicale)
NV_NON_ATTENDU(IServiceLieuDossier)
NV_NON_ATTENDU(IServiceActeurDossier)
NV_NON_ATTENDU(IServiceObjetDossier)
NV_NON_ATTENDU(IServiceAlignementMatierePrevisionnel)
NV_NON_ATTENDU(IServiceConseilDeClasse)
NV_NON_ATTENDU(IServiceContrainteMatiereClasse)
NV_NON_ATTENDU(IServiceConvocationConseil)
NV_NON_ATTENDU(IServiceDisponibilite)
NV_NON_ATTENDU(IServiceDisponibiliteRencontre)
NV_NON_ATTENDU(IServiceDivisionGEP)
NV_NON_ATTENDU(IServiceEleveGEP)
NV_NON_ATTENDU(IServiceGroupeGEP)
NV_NON_ATTENDU(IServiceIndisponibiliteParticipantConseil)
NV_NON_ATTENDU(IServiceLettreEnvoyee)
NV_NON_ATTENDU(IServiceLettreEnvoyeeDRV)
NV_NON_ATTENDU(IServiceMEF)
NV_NON_ATTENDU(IServiceModalite)
NV_NON_ATTENDU(IServicePoleDisciplinaire)
NV_NON_ATTENDU(IServicePrefsOptim)
NV_NON_ATTENDU(IServicePrioriteRessourceGroupeDeSalles)
NV_NON_ATTENDU(IServiceProfesseurHistorique)
NV_NON_ATTENDU(IServicePublication)
NV_NON_ATTENDU(IServiceRelationClasseMEF)
NV_NON_ATTENDU(IServiceRelationClassePrevMef)
NV_NON_ATTENDU(IServiceRelationClasseSessionRencontre)
NV_NON_ATTENDU(IServiceRelationCoursServiceGEP)
NV_NON_ATTENDU(IServiceRelationDivisionMEFGEP)
NV_NON_ATTENDU(IServiceRelationFamille)
NV_NON_ATTENDU(IServiceRelationGroupeComposante)
NV_NON_ATTENDU(IServiceRelationGroupeDivisionGEP)
NV_NON_ATTENDU(IServiceRelationGroupeEleveGEP)
NV_NON_ATTENDU(IServiceRelationMatiereEleveGEP)
NV_NON_ATTENDU(IServiceRelationMatiereMEFGEP)
NV_NON_ATTENDU(IServiceRelationProfPoleDisciplinaire)
NV_NON_ATTENDU(IServiceRelationProfesseurProfesseurGEP)
NV_NON_ATTENDU(IServiceRelationProfsIncompatibles)
NV_NON_ATTENDU(IServiceRelationRemplacantMatiere)
NV_NON_ATTENDU(IServiceRelationSessionRencontreProfSalle)
NV_NON_ATTENDU(IServiceResponsableGEP)
NV_NON_ATTENDU(IServiceResponsablesEleve)
NV_NON_ATTENDU(IServiceResponsablesEleveGEP)
NV_NON_ATTENDU(IServiceSMSEnvoye)
NV_NON_ATTENDU(IServiceSMSEnvoyeDRV)
NV_NON_ATTENDU(IServiceSaisiePrecision)

// A teachers' double that receives the creation with every field as one record: the 54 values are put
// back into a record (`ProfesseurDesArguments` over a record with every field zero) and handed to
// `CreerAvecArticle`, which the double overrides; not overridden, the call raises like any other.
struct TProfesseurParArticleEssai : virtual TNonAttendu<IServiceProfesseur> {
  virtual void CreerAvecArticle(const TypeProfesseur& /*AProfesseur*/, uint32_t& /*ANumeroCree*/) {
    MethodeNonAttendue("CreerAvecInfosCompletAvecAuthEtContraintesDef");
  }
  void CreerAvecInfosCompletAvecAuthEtContraintesDef(NV_II_VIRGULES(NV_II_P_DECL, NV_PARAMETRES_CREATION_PROFESSEUR),
                                                     uint32_t& ANumeroCree) override {
    TypeProfesseur professeur{};
    ProfesseurDesArguments(professeur, NV_II_VIRGULES(NV_II_P_ARG, NV_PARAMETRES_CREATION_PROFESSEUR));
    CreerAvecArticle(professeur, ANumeroCree);
  }
};

}  // namespace nv::test
