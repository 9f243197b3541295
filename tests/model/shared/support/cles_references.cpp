// The keys and references of the shared tables as their design gives them, and the maker of records.
#include "model/shared/support/cles_references.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <set>
#include <tuple>
#include <utility>

#include "core/chaines.h"
#include "core/domaine.h"
#include "core/duree.h"
#include "kernel/identifiants_cryptes.h"
#include "model/shared/table_cp_fichier_externe.h"
#include "model/shared/table_cp_lettres.h"
#include "model/shared/table_cp_sms.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_authentifiant.h"
#include "model/shared/table_drv_autorisation_personnel.h"
#include "model/shared/table_drv_autorisation_professeur.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_competences.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_dossiers.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_fonction_personnel.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_genre_etablissement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_internet.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_medical.h"
#include "model/shared/table_drv_meta_matiere.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_options.h"
#include "model/shared/table_drv_orientation.h"
#include "model/shared/table_drv_paliers.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_personnel.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_professeur_historique.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_relation_matiere_matiere_gep.h"
#include "model/shared/table_drv_relation_profession_situation.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_salle_gep.h"
#include "model/shared/table_drv_sequence.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_trajet_site.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"

namespace nv::test {

// --- The rows, from the design --------------------------------------------------------------------------

const std::vector<std::string>& TablesDrv() {
  static const std::vector<std::string> tables = {
      // Calendars, alternations, sequences, constraints, course labels.
      "TXiCalendrier", "TXiPeriodeCalendrier", "TXiAlternance", "TXiAlternanceGEP",
      "TXiRelationAlternancePeriodeCalendrierCalendrier", "TXiSequence", "TXiSequenceGrille", "TXiContraintesClasse",
      "TXiContraintesProfesseur", "TXiControleDemiPension", "TXiEtiquetteCours",
      // National nomenclatures.
      "TXiConstanteGEP", "TXiDisciplineGEP", "TXiMEFStat4GEP", "TXiMEFGEP", "TXiModaliteGEP", "TXiGroupeGEP", "TXiAHE",
      // Subjects, options and levels.
      "TXiDiscipline", "TXiSurMatiere", "TXiOption", "TXiLV1", "TXiNiveau", "TXiClassePrev",
      // Orientation, internship and contracts.
      "TXiAvisOrientation", "TXiOrientation", "TXiDomaineProfessionnel", "TXiSujetDeStage", "TXiFonctionEntreprise",
      "TXiContrat",
      // National subjects and their links with the school's subjects.
      "TXiMatiereGEP", "TXiRelationMatiereMatiereGEP",
      // Staff, teachers' side tables and guardians.
      "TXiFonctionPersonnel", "TXiAutorisationPersonnel", "TXiPersonnel", "TXiFonctionProf",
      "TXiAutorisationProfesseur", "TXiInspecteurPedagogique", "TXiProfesseurGEP", "TXiProfesseurHistorique",
      "TXiResponsable", "TXiResponsableGEP",
      // External files, letters and SMS.
      "TXiFichierExterne", "TXiLettreTypeDRV", "TXiLettreEnvoyeeDRV", "TXiSMSTypeDRV", "TXiSMSEnvoyeDRV",
      // Web portal.
      "TXiInternetAliment", "TXiInternetRepas", "TXiInternetRelationRepasAliment", "TXiInternetEvenement",
      "TXiInternetEnumere", "TXiInternetListeReponse", "TXiStatsPageInternet",
      // Competences.
      "TXiPilierDeCompetence", "TXiElementPilierDeCompetence", "TXiCompetence",
      // Medical records.
      "TXiActeMedical", "TXiDossierMedical", "TXiInfoMedicale", "TXiRelationDossierInfoMedical",
      // Case files.
      "TXiActeurDossier", "TXiLieuDossier", "TXiObjetDossier",
      // Regimes, leaving reasons and exams.
      "TXiRegimeEleve", "TXiRegimeSortie", "TXiMotifDeSortie", "TXiExamenScolaire",
      // Teachers: grades, statuses, career modalities, the teacher table; kinship links.
      "TXiGrade", "TXiStatut", "TXiModaliteAffectation", "TXiModaliteService", "TXiNatureSupport", "TXiProfesseur",
      "TXiLienParente",
      // Pupils' history and statuses; national divisions; forecast class structures.
      "TXiClasseHistorique", "TXiEleveHistorique", "TXiStatutEleve", "TXiDivisionGEP", "TXiStructureClassePrev",
      // Rooms (a resource of the timetable's courses).
      "TXiSalle",
      // Journeys between sites; competence stages, their pillars and sub-items.
      "TXiTrajetSite", "TXiPalier", "TXiRelationPalierPilierDeCompetence", "TXiSousItem",
      // Geography and addresses; national rooms and sites; the rooms' groups.
      "TXiPays", "TXiDepartement", "TXiVille", "TXiCoordonnees", "TXiSalleGEP", "TXiSite", "TXiRelationSalles",
      // Civilities, guardians' professions and situations and their links; pupils' origins; logins.
      "TXiCivilite", "TXiProfession", "TXiSituation", "TXiRelationProfessionSituation", "TXiProvenance",
      "TXiAuthentifiant",
      // Establishments, their zones and kinds, the base's establishments; subjects and their meta-subjects.
      "TXiZone", "TXiGenreEtablissement", "TXiEtablissement", "TXiEtablissementBase", "TXiMetaMatiere", "TXiMatiere"};
  return tables;
}

const std::vector<TCleUnique>& ClesUniquesDrv() {
  static const std::vector<TCleUnique> cles = {
      {"TXiCalendrier", {"Rang"}},
      {"TXiPeriodeCalendrier", {"DomainePeriode", "Libelle"}},
      {"TXiAlternance", {"Code"}},
      {"TXiAlternanceGEP", {"Code"}},
      {"TXiRelationAlternancePeriodeCalendrierCalendrier",
       {"NumeroAlternance", "NumeroCalendrier", "NumeroPeriodeCalendrier"}},
      {"TXiSequence", {"CodeSequence"}},
      {"TXiControleDemiPension", {"Date"}},
      {"TXiEtiquetteCours", {"Raison"}},
      {"TXiDisciplineGEP", {"Nom"}},
      {"TXiMEFStat4GEP", {"Code"}},
      {"TXiMEFGEP", {"Code", "Code2"}},
      {"TXiModaliteGEP", {"Code"}},
      {"TXiGroupeGEP", {"NumeroEtablissementBase", "Nom"}},
      {"TXiAHE", {"Code", "Libelle"}},
      {"TXiDiscipline", {"Nom"}},
      {"TXiSurMatiere", {"Libelle"}},
      {"TXiOption", {"Option1", "Option2", "Option3"}},
      {"TXiLV1", {"Libelle"}},
      {"TXiNiveau", {"Libelle"}},
      {"TXiClassePrev", {"Nom"}},
      {"TXiAvisOrientation", {"Libelle"}},
      {"TXiOrientation", {"Libelle"}},
      {"TXiDomaineProfessionnel", {"Libelle"}},
      {"TXiSujetDeStage", {"Libelle"}},
      {"TXiFonctionEntreprise", {"Nom"}},
      {"TXiContrat", {"Code"}},
      {"TXiMatiereGEP", {"NumeroEtablissementBase", "Code"}},
      {"TXiMatiereGEP", {"NumeroEtablissementBase", "Matricule"}},
      {"TXiRelationMatiereMatiereGEP", {"NumeroMatiere", "NumeroMatiereGEP"}},
      {"TXiRelationMatiereMatiereGEP", {"NumeroMatiereGEP", "NumeroMatiere"}},
      {"TXiFonctionPersonnel", {"Nom"}},
      {"TXiAutorisationPersonnel", {"Libelle"}},
      {"TXiPersonnel", {"Nom", "Prenom"}},
      {"TXiPersonnel", {"NumeroFonction", "Nom", "Prenom"}},
      {"TXiFonctionProf", {"Libelle"}},
      {"TXiAutorisationProfesseur", {"Libelle"}},
      {"TXiInspecteurPedagogique", {"Nom", "Prenom"}},
      {"TXiProfesseurGEP", {"NumeroEtablissementBase", "NumeroIndividu"}},
      {"TXiProfesseurHistorique", {"Nom", "Prenom"}},
      {"TXiResponsable", {"Nom", "Prenoms", "NumeroCivilite", "NumeroCoordonnees"}},
      {"TXiResponsableGEP", {"Nom", "Prenoms", "Adresse1", "NumeroCivilite"}},
      // What the groups, the GEP teachers and the national subjects need of the establishments: one base
      // establishment per rank; what the links need of the subjects: one label and code per subject.
      {"TXiEtablissementBase", {"Rang"}},
      {"TXiMatiere", {"Libelle", "Code"}},
      // What the guardians' keys need of the civilities: distinct names.
      {"TXiCivilite", {"Nom"}},
      // External files, letters and SMS.
      {"TXiFichierExterne", {"Genre", "CheminRelatif"}},
      {"TXiLettreTypeDRV", {"Libelle", "_GenreDestinataire"}},
      {"TXiSMSTypeDRV", {"_GenreDestinataire", "Libelle"}},
      {"TXiSMSTypeDRV", {"_Categorie", "Libelle"}},
      {"TXiSMSEnvoyeDRV", {"TBSMID"}},
      // Web portal.
      {"TXiInternetAliment", {"Nom"}},
      {"TXiInternetRepas", {"Date"}},
      {"TXiInternetRelationRepasAliment", {"NumeroInternetRepas", "NumeroInternetAliment"}},
      {"TXiInternetEnumere", {"Nom"}},
      {"TXiInternetListeReponse", {"NumeroEnumere", "Texte"}},
      {"TXiStatsPageInternet", {"Onglet", "Espace", "Date"}},
      // Competences.
      {"TXiPilierDeCompetence", {"Code"}},
      {"TXiPilierDeCompetence", {"Ordre"}},
      {"TXiElementPilierDeCompetence", {"NumeroPilierDeCompetence", "Ordre"}},
      {"TXiCompetence", {"NumeroElementPilierDeCompetence", "Ordre"}},
      {"TXiCompetence", {"IDCompetence"}},
      // Medical records.
      {"TXiActeMedical", {"Libelle"}},
      {"TXiInfoMedicale", {"TypeInfo", "Libelle"}},
      {"TXiRelationDossierInfoMedical", {"NumeroDossierMedical", "NumeroInfoMedicale"}},
      // Case files.
      {"TXiActeurDossier", {"Nom"}},
      {"TXiLieuDossier", {"GenreLieu", "Nom"}},
      {"TXiObjetDossier", {"GenreCategorieDossier", "Libelle"}},
      // Regimes, leaving reasons and exams.
      {"TXiRegimeEleve", {"LibelleLong"}},
      {"TXiRegimeSortie", {"Code"}},
      {"TXiMotifDeSortie", {"LibelleLong"}},
      {"TXiExamenScolaire", {"Abreviation", "LibelleLong"}},
      // Teachers: grades, statuses, career modalities, the teacher table; kinship links.
      {"TXiGrade", {"Libelle"}},
      {"TXiStatut", {"Libelle"}},
      {"TXiModaliteAffectation", {"Libelle"}},
      {"TXiModaliteService", {"Libelle"}},
      {"TXiNatureSupport", {"Libelle"}},
      {"TXiProfesseur", {"Nom", "Prenom"}},
      {"TXiLienParente", {"LibelleLong"}},
      // Pupils' history and statuses; national divisions.
      {"TXiClasseHistorique", {"Nom"}},
      {"TXiEleveHistorique", {"Nom", "Prenom", "DateDeNaissance"}},
      {"TXiStatutEleve", {"LibelleLong"}},
      {"TXiDivisionGEP", {"NumeroEtablissementBase", "Partie", "Nom"}},
      // Rooms.
      {"TXiSalle", {"Nom"}},
      // Journeys between sites (the sites, by name, for the maker); competence stages, their pillars and
      // sub-items.
      {"TXiSite", {"Nom"}},
      {"TXiTrajetSite", {"NumeroSiteA", "NumeroSiteB"}},
      {"TXiPalier", {"Libelle"}},
      {"TXiPalier", {"Code"}},
      {"TXiRelationPalierPilierDeCompetence", {"NumeroPalier", "NumeroPilierDeCompetence"}},
      {"TXiSousItem", {"Libelle", "NumeroCompetence", "NumeroPalier"}},
      {"TXiSousItem", {"Code"}},
      // Geography; national rooms; the rooms' groups (a group is a room).
      {"TXiPays", {"Nom"}},
      {"TXiPays", {"Nationalite"}},
      {"TXiDepartement", {"Code"}},
      {"TXiVille", {"Libelle", "NumeroDepartement"}},
      {"TXiSalleGEP", {"Nom"}},
      {"TXiRelationSalles", {"NumeroGroupe", "NumeroSalle"}},
      // Guardians' professions and situations and their links; pupils' origins; logins, per connection and
      // kind of login.
      {"TXiProfession", {"LibelleLong"}},
      {"TXiSituation", {"LibelleLong"}},
      {"TXiRelationProfessionSituation", {"NumeroProfession", "NumeroSituation"}},
      {"TXiProvenance", {"LibelleLong"}},
      {"TXiAuthentifiant", {"Login", "GenreConnexion", "GenreAuthentifiant"}},
      // The establishments' zones and kinds; meta-subjects.
      {"TXiZone", {"Libelle"}},
      {"TXiGenreEtablissement", {"Libelle"}},
      {"TXiMetaMatiere", {"Libelle"}},
  };
  return cles;
}

const std::vector<TReferenceDeclaree>& ReferencesDrv() {
  static const std::vector<TReferenceDeclaree> references = {
      {"TXiRelationAlternancePeriodeCalendrierCalendrier", "NumeroAlternance", "TXiAlternance", false},
      {"TXiRelationAlternancePeriodeCalendrierCalendrier", "NumeroCalendrier", "TXiCalendrier", true},
      {"TXiRelationAlternancePeriodeCalendrierCalendrier", "NumeroPeriodeCalendrier", "TXiPeriodeCalendrier", false},
      {"TXiMEFGEP", "NumeroMEFStat4", "TXiMEFStat4GEP", true},
      {"TXiGroupeGEP", "NumeroContrat", "TXiContrat", false},
      {"TXiGroupeGEP", "NumeroEtablissementBase", "TXiEtablissementBase", false},
      {"TXiDiscipline", "NumeroDisciplineGEP", "TXiDisciplineGEP", true},
      {"TXiClassePrev", "NumeroNiveau", "TXiNiveau", true},
      {"TXiEtablissementBase", "NumeroEtablissement", "TXiEtablissement", false},
      {"TXiMatiereGEP", "NumeroEtablissementBase", "TXiEtablissementBase", false},
      {"TXiRelationMatiereMatiereGEP", "NumeroMatiere", "TXiMatiere", false},
      {"TXiRelationMatiereMatiereGEP", "NumeroMatiereGEP", "TXiMatiereGEP", true},
      {"TXiPersonnel", "NumeroAuthentifiant", "TXiAuthentifiant", false},
      {"TXiPersonnel", "NumeroAuthentifiantCAS", "TXiAuthentifiant", true},
      {"TXiPersonnel", "NumeroAutorisation", "TXiAutorisationPersonnel", true},
      {"TXiPersonnel", "NumeroCivilite", "TXiCivilite", true},
      {"TXiPersonnel", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiPersonnel", "NumeroFonction", "TXiFonctionPersonnel", true},
      {"TXiInspecteurPedagogique", "NumeroAuthentifiant", "TXiAuthentifiant", false},
      {"TXiInspecteurPedagogique", "NumeroAuthentifiantCAS", "TXiAuthentifiant", true},
      {"TXiInspecteurPedagogique", "NumeroCivilite", "TXiCivilite", true},
      {"TXiInspecteurPedagogique", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiProfesseurGEP", "NumeroDiscipline", "TXiDisciplineGEP", true},
      {"TXiProfesseurGEP", "NumeroEtablissementBase", "TXiEtablissementBase", false},
      {"TXiProfesseurHistorique", "NumeroCivilite", "TXiCivilite", true},
      {"TXiResponsable", "NumeroAuthentifiant", "TXiAuthentifiant", false},
      {"TXiResponsable", "NumeroAuthentifiantCAS", "TXiAuthentifiant", true},
      {"TXiResponsable", "NumeroAuthentifiantENT", "TXiAuthentifiant", false},
      {"TXiResponsable", "NumeroCivilite", "TXiCivilite", true},
      {"TXiResponsable", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiResponsable", "NumeroProfession", "TXiProfession", true},
      {"TXiResponsable", "NumeroSituation", "TXiSituation", true},
      {"TXiResponsableGEP", "NumeroCivilite", "TXiCivilite", true},
      {"TXiResponsableGEP", "NumeroPays", "TXiPays", true},
      {"TXiResponsableGEP", "NumeroProfession", "TXiProfession", true},
      {"TXiResponsableGEP", "NumeroSituation", "TXiSituation", true},
      // External files, letters and SMS.
      {"TXiLettreTypeDRV", "NumeroFichierExterne", "TXiFichierExterne", false},
      {"TXiLettreTypeDRV", "IdentLettreTypeSuivante", "TXiLettreTypeDRV", true, true},
      {"TXiLettreEnvoyeeDRV", "NumeroFichierExterne", "TXiFichierExterne", false},
      {"TXiLettreEnvoyeeDRV", "NumeroLettreType", "TXiLettreTypeDRV", true},
      {"TXiSMSEnvoyeDRV", "NumeroSMSType", "TXiSMSTypeDRV", true},
      // Web portal.
      {"TXiInternetRelationRepasAliment", "NumeroInternetAliment", "TXiInternetAliment", false},
      {"TXiInternetRelationRepasAliment", "NumeroInternetRepas", "TXiInternetRepas", false},
      {"TXiInternetListeReponse", "NumeroEnumere", "TXiInternetEnumere", false},
      // Competences.
      {"TXiElementPilierDeCompetence", "NumeroPilierDeCompetence", "TXiPilierDeCompetence", false},
      {"TXiCompetence", "NumeroElementPilierDeCompetence", "TXiElementPilierDeCompetence", false},
      // Medical records.
      {"TXiRelationDossierInfoMedical", "NumeroDossierMedical", "TXiDossierMedical", false},
      {"TXiRelationDossierInfoMedical", "NumeroInfoMedicale", "TXiInfoMedicale", false},
      // Teachers.
      {"TXiProfesseur", "NumeroAuthentifiant", "TXiAuthentifiant", false},
      {"TXiProfesseur", "NumeroAuthentifiantCAS", "TXiAuthentifiant", true},
      {"TXiProfesseur", "NumeroAuthentifiantENT", "TXiAuthentifiant", false},
      {"TXiProfesseur", "NumeroAuthentifiantVestrel", "TXiAuthentifiant", false},
      {"TXiProfesseur", "NumeroAutorisation", "TXiAutorisationProfesseur", false},
      {"TXiProfesseur", "NumeroCivilite", "TXiCivilite", true},
      {"TXiProfesseur", "NumeroContraintes", "TXiContraintesProfesseur", false},
      {"TXiProfesseur", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiProfesseur", "NumeroDiscipline", "TXiDiscipline", true},
      {"TXiProfesseur", "NumeroDisciplineRecrut", "TXiDiscipline", true},
      {"TXiProfesseur", "NumeroEtablissementVS", "TXiEtablissement", true},
      {"TXiProfesseur", "NumeroFonctionProf", "TXiFonctionProf", true},
      {"TXiProfesseur", "NumeroGrade", "TXiGrade", true},
      {"TXiProfesseur", "NumeroInspecteur", "TXiInspecteurPedagogique", true},
      {"TXiProfesseur", "NumeroMatierePref", "TXiMatiere", false},
      {"TXiProfesseur", "NumeroModaliteAffectation", "TXiModaliteAffectation", true},
      {"TXiProfesseur", "NumeroModaliteService", "TXiModaliteService", true},
      {"TXiProfesseur", "NumeroNatureSupport", "TXiNatureSupport", true},
      {"TXiProfesseur", "NumeroStatut", "TXiStatut", false},
      // National divisions; forecast class structures.
      {"TXiDivisionGEP", "NumeroContrat", "TXiContrat", false},
      {"TXiDivisionGEP", "NumeroEtablissementBase", "TXiEtablissementBase", false},
      {"TXiDivisionGEP", "NumeroProfPrincipal", "TXiProfesseurGEP", true},
      {"TXiStructureClassePrev", "NumeroDiscipline", "TXiDiscipline", true},
      // Rooms.
      {"TXiSalle", "NumeroSalleGEP", "TXiSalleGEP", true},
      {"TXiSalle", "NumeroSite", "TXiSite", false},
      // Journeys between sites; competence stages, their pillars and sub-items (the teacher and staff
      // numbers of a sub-item are no references).
      {"TXiTrajetSite", "NumeroSiteA", "TXiSite", false},
      {"TXiTrajetSite", "NumeroSiteB", "TXiSite", false},
      {"TXiRelationPalierPilierDeCompetence", "NumeroPalier", "TXiPalier", false},
      {"TXiRelationPalierPilierDeCompetence", "NumeroPilierDeCompetence", "TXiPilierDeCompetence", false},
      {"TXiSousItem", "NumeroCompetence", "TXiCompetence", false},
      {"TXiSousItem", "NumeroPalier", "TXiPalier", false},
      // Addresses; the rooms' groups; guardians' professions and situations.
      {"TXiVille", "NumeroDepartement", "TXiDepartement", true},
      {"TXiCoordonnees", "NumeroDepartement", "TXiDepartement", true},
      {"TXiCoordonnees", "NumeroPays", "TXiPays", true},
      {"TXiCoordonnees", "NumeroVille", "TXiVille", true},
      {"TXiRelationSalles", "NumeroGroupe", "TXiSalle", false},
      {"TXiRelationSalles", "NumeroSalle", "TXiSalle", false},
      {"TXiRelationProfessionSituation", "NumeroProfession", "TXiProfession", false},
      {"TXiRelationProfessionSituation", "NumeroSituation", "TXiSituation", false},
      // Establishments; subjects.
      {"TXiEtablissement", "NumeroCoordonnees", "TXiCoordonnees", true},
      {"TXiEtablissement", "NumeroGenreEtablissement", "TXiGenreEtablissement", true},
      {"TXiEtablissement", "NumeroZone", "TXiZone", true},
      {"TXiMatiere", "NumeroDiscipline", "TXiDiscipline", true},
      {"TXiMatiere", "NumeroMetaMatiere", "TXiMetaMatiere", true},
  };
  return references;
}

const std::vector<TReferenceDeclaree>& ReferencesStockeesDrv() {
  // A person of the genre's table, which the storage writes and reads by its Ident; the maker's messages
  // go to a guardian (genre 1), a table of every school base.
  static const std::vector<TReferenceDeclaree> references = {
      {"TXiLettreEnvoyeeDRV", "NumeroDestinataire", "TXiResponsable", false, false, "_GenreDestinataire", 1},
      {"TXiLettreEnvoyeeDRV", "NumeroCible", "TXiResponsable", false, false, "_GenreCible", 1},
      {"TXiSMSEnvoyeDRV", "NumeroDestinataire", "TXiResponsable", false, false, "_GenreDestinataire", 1},
      {"TXiSMSEnvoyeDRV", "NumeroCible", "TXiResponsable", false, false, "_GenreCible", 1},
  };
  return references;
}

const TJeuClesReferences& JeuDrv() {
  static const TJeuClesReferences jeu{TablesDrv(), ClesUniquesDrv(), ReferencesDrv()};
  return jeu;
}

// --- Records -------------------------------------------------------------------------------------------

namespace {

constexpr std::align_val_t AlignementEnregistrement{alignof(std::max_align_t)};

// "A", "B" ... "Z", "Ba" ...: distinct for distinct indexes.
std::string Lettres(uint32_t AIndice) {
  std::string t;
  uint32_t n = AIndice;
  do {
    t.insert(t.begin(), static_cast<char>('a' + n % 26));
    n /= 26;
  } while (n != 0);
  t[0] = MajusculeAscii(t[0]);
  return t;
}

bool EstTexteCourt(const TInfoChamp& AChamp) {
  return AChamp.TypeInfo() && AChamp.StringRepr() && AChamp.TypeInfo()->Nom.starts_with("TypeChaineCourte");
}
bool EstTexte(const TInfoChamp& AChamp) { return AChamp.TypeKind() == TTypeKind::tkUString || EstTexteCourt(AChamp); }

}  // namespace

TEnregistrementEssai::TEnregistrementEssai(TXiClientServeur_& ATable) : FTable(ATable) {
  const TypeGestionContenuArticle& gestion = FTable.GestionContenu();
  FContenu = ::operator new(static_cast<size_t>(gestion.FTailleContenu), AlignementEnregistrement);
  gestion.FProcInitialise(FContenu);
  FTable.InitialiserArticle_(FContenu);
}

TEnregistrementEssai::TEnregistrementEssai(TXiClientServeur_& ATable, const void* AContenu) : FTable(ATable) {
  const TypeGestionContenuArticle& gestion = FTable.GestionContenu();
  FContenu = ::operator new(static_cast<size_t>(gestion.FTailleContenu), AlignementEnregistrement);
  gestion.FProcInitialise(FContenu);
  gestion.FProcCopie(AContenu, FContenu);
}

TEnregistrementEssai::TEnregistrementEssai(const TEnregistrementEssai& AAutre) : FTable(AAutre.FTable) {
  const TypeGestionContenuArticle& gestion = FTable.GestionContenu();
  FContenu = ::operator new(static_cast<size_t>(gestion.FTailleContenu), AlignementEnregistrement);
  gestion.FProcInitialise(FContenu);
  gestion.FProcCopie(AAutre.FContenu, FContenu);
}

TEnregistrementEssai::~TEnregistrementEssai() {
  FTable.GestionContenu().FProcFinalise(FContenu, false);
  ::operator delete(FContenu, AlignementEnregistrement);
}

TInfoChamp* TEnregistrementEssai::Champ(std::string_view ANom) const {
  TInfoChamp* champ = TInfosChamps::GetInfoChamp(FTable.GetInfosChamps(), ANom);
  EXPECT_NE(champ, nullptr) << FTable.ClassName() << " has no field " << ANom;
  return champ;
}

void TEnregistrementEssai::AffecterValeur(std::string_view ANom, uint32_t AIndice) {
  TInfoChamp* champ = Champ(ANom);
  if (!champ) return;
  void* valeur = static_cast<char*>(FContenu) + champ->Offset();
  const TTypeInfo* info = champ->TypeInfo();
  if (champ->TypeKind() == TTypeKind::tkUString) {
    *static_cast<std::string*>(valeur) = Lettres(AIndice);
  } else if (EstTexteCourt(*champ)) {
    champ->StringRepr()->FromStrinRepr(valeur, Lettres(AIndice));
  } else if (info == TypeInfoDe<TypeDomaine>::Get()) {
    champ->StringRepr()->FromStrinRepr(valeur, "[" + std::to_string(AIndice % 52 + 1) + "]");
  } else if (info == TypeInfoDe<TypeLoginCrypte>::Get()) {
    *static_cast<TypeLoginCrypte*>(valeur) = LoginCrypteDe(Lettres(AIndice));
  } else if (info == TypeInfoDe<TypeDuree>::Get()) {
    *static_cast<TypeDuree*>(valeur) = TypeDuree::CreerDepuisEntier(AIndice + 1, TypeDuree::UnitesHeures);
  } else if (champ->TypeKind() == TTypeKind::tkInteger && champ->Size() == 4) {
    *static_cast<uint32_t*>(valeur) = AIndice + 1;
  } else if (champ->TypeKind() == TTypeKind::tkInteger && champ->Size() == 1) {
    *static_cast<uint8_t*>(valeur) = static_cast<uint8_t>(AIndice);
  } else if (champ->TypeKind() == TTypeKind::tkFloat && champ->Size() == 8) {
    *static_cast<double*>(valeur) = 40000.0 + AIndice;
  } else if (champ->TypeKind() == TTypeKind::tkEnumeration && champ->Size() == 1) {
    *static_cast<uint8_t*>(valeur) = static_cast<uint8_t>(AIndice % static_cast<uint32_t>(info->Max + 1));
  } else {
    ADD_FAILURE() << "no value for the field " << champ->ToString();
  }
}

void TEnregistrementEssai::AffecterNombre(std::string_view ANom, uint32_t AValeur) {
  if (TInfoChamp* champ = Champ(ANom))
    std::memcpy(static_cast<char*>(FContenu) + champ->Offset(), &AValeur, sizeof AValeur);
}

uint32_t TEnregistrementEssai::Nombre(std::string_view ANom) const {
  uint32_t valeur = 0;
  if (TInfoChamp* champ = Champ(ANom))
    std::memcpy(&valeur, static_cast<const char*>(FContenu) + champ->Offset(), sizeof valeur);
  return valeur;
}

void TEnregistrementEssai::CopierChamp(std::string_view ANom, const TEnregistrementEssai& ASource) {
  TInfoChamp* champ = Champ(ANom);
  if (!champ) return;
  void* cible = static_cast<char*>(FContenu) + champ->Offset();
  const void* source = static_cast<const char*>(ASource.FContenu) + champ->Offset();
  if (champ->TypeKind() == TTypeKind::tkUString)
    *static_cast<std::string*>(cible) = *static_cast<const std::string*>(source);
  else
    std::memcpy(cible, source, static_cast<size_t>(champ->TailleOctets()));
}

void TEnregistrementEssai::InverserCasse(std::string_view ANom) {
  TInfoChamp* champ = Champ(ANom);
  if (!champ || !EstTexte(*champ)) return;
  void* valeur = static_cast<char*>(FContenu) + champ->Offset();
  std::string texte = champ->StrContenuChamp(FContenu);
  for (char& c : texte) c = c == MajusculeAscii(c) ? MinusculeAscii(c) : MajusculeAscii(c);
  if (champ->TypeKind() == TTypeKind::tkUString)
    *static_cast<std::string*>(valeur) = texte;
  else
    champ->StringRepr()->FromStrinRepr(valeur, texte);
}

std::string TEnregistrementEssai::Texte(std::string_view ANom) const {
  TInfoChamp* champ = Champ(ANom);
  return champ ? champ->StrContenuChamp(FContenu) : std::string();
}

// --- The maker -----------------------------------------------------------------------------------------

namespace {

// The genre value of a row of a reference by genre, written into its genre field (an enumeration's byte
// or an integer).
void AffecterGenre(TEnregistrementEssai& AEnregistrement, const TReferenceDeclaree& AReference) {
  TInfoChamp* champ = AEnregistrement.Champ(AReference.ChampGenre);
  if (!champ) return;
  uint8_t* valeur = static_cast<uint8_t*>(AEnregistrement.Contenu()) + champ->Offset();
  if (champ->Size() == 4) {
    const int32_t genre = AReference.Genre;
    std::memcpy(valeur, &genre, sizeof genre);
  } else {
    *valeur = AReference.Genre;
  }
}

}  // namespace

TXiClientServeur_& TFabriqueArticles::Table(std::string_view AClasse) const {
  for (int32_t i = 0; i < FBase.NombreTables(); ++i)
    if (FBase.TableDIndice(i)->ClassName() == AClasse) return *FBase.TableDIndice(i);
  ADD_FAILURE() << "no table " << AClasse << " in the base";
  throw Exception("table absente");
}

TEnregistrementEssai TFabriqueArticles::Nouveau(std::string_view AClasse, bool AVarier) {
  const std::string classe(AClasse);
  TEnregistrementEssai enregistrement(Table(classe));
  const uint32_t indice = FCompteurs[classe]++;
  // The rows of this table, in the set and the sets below it.
  std::vector<TCleUnique> cles;
  std::vector<TReferenceDeclaree> references;
  for (const TJeuClesReferences* jeu = &FJeu; jeu; jeu = jeu->Dessous) {
    for (const TCleUnique& cle : jeu->Cles)
      if (cle.Table == classe) cles.push_back(cle);
    for (const TReferenceDeclaree& reference : jeu->References)
      if (reference.Table == classe) references.push_back(reference);
  }
  for (const TReferenceDeclaree& reference : ReferencesStockeesDrv())
    if (reference.Table == classe) references.push_back(reference);
  // A reference by genre keeps its first row only (one genre per record made); its genre field goes
  // with it.
  std::vector<TReferenceDeclaree> uniques;
  for (const TReferenceDeclaree& reference : references)
    if (std::none_of(uniques.begin(), uniques.end(),
                     [&](const TReferenceDeclaree& r) { return r.Champ == reference.Champ; }))
      uniques.push_back(reference);
  references = uniques;
  auto estReference = [&](const std::string& AChamp) {
    return std::any_of(references.begin(), references.end(),
                       [&](const TReferenceDeclaree& r) { return r.Champ == AChamp || r.ChampGenre == AChamp; });
  };
  auto estEnumeration = [&](const std::string& AChamp) {
    const TInfoChamp* champ = enregistrement.Champ(AChamp);
    return champ && champ->TypeKind() == TTypeKind::tkEnumeration;
  };
  // Per reference field of a key: whether it must designate a fresh article. In a key of references
  // and enumerations, whose few values would soon repeat, the last reference does.
  std::map<std::string, bool> referencesDeCle;
  for (const TCleUnique& cle : cles) {
    const bool queDesReferences = std::all_of(cle.Champs.begin(), cle.Champs.end(), estReference);
    std::string derniere;
    if (std::all_of(cle.Champs.begin(), cle.Champs.end(),
                    [&](const std::string& c) { return estReference(c) || estEnumeration(c); }))
      for (const std::string& champ : cle.Champs)
        if (std::any_of(references.begin(), references.end(),
                        [&](const TReferenceDeclaree& r) { return r.Champ == champ; }))
          derniere = champ;
    for (const std::string& champ : cle.Champs) {
      const TInfoChamp* info = enregistrement.Champ(champ);
      if (estReference(champ)) {
        referencesDeCle[champ] = AVarier || queDesReferences || champ == derniere;
      } else if (info && info->TypeKind() == TTypeKind::tkRecord && !info->StringRepr() && info->TypeInfo() &&
                 !info->TypeInfo()->Champs.empty() && info->TypeInfo() != TypeInfoDe<TypeLoginCrypte>::Get()) {
        // A record compared whole (not a text or a domain, which have their own values): each of its
        // fields but its references and genres takes a value.
        for (const TChampType& sousChamp : info->TypeInfo()->Champs) {
          const std::string chemin = champ + "." + sousChamp.Nom;
          if (!estReference(chemin)) enregistrement.AffecterValeur(chemin, indice);
        }
      } else {
        enregistrement.AffecterValeur(champ, indice);
      }
    }
  }
  for (const TReferenceDeclaree& reference : references) {
    uint32_t numero = 0;
    if (referencesDeCle[reference.Champ])
      numero = Creer(reference.Cible);
    else if (!reference.NullAutorise)
      numero = Partage(reference.Cible);
    if (!reference.ChampGenre.empty()) AffecterGenre(enregistrement, reference);
    if (numero != 0)
      enregistrement.AffecterNombre(reference.Champ,
                                    reference.ParIdent ? Table(reference.Cible).NumeroEnIdent(numero) : numero);
  }
  return enregistrement;
}

uint32_t TFabriqueArticles::Creer(std::string_view AClasse, bool AVarier) {
  TEnregistrementEssai enregistrement = Nouveau(AClasse, AVarier);
  const uint32_t numero = enregistrement.Table().CreerCS_(enregistrement.Contenu());
  EXPECT_NE(numero, 0u) << "a new " << AClasse << " refused";
  return numero;
}

uint32_t TFabriqueArticles::Capacite(std::string_view AClasse) {
  uint64_t capacite = UINT32_MAX;
  const TEnregistrementEssai enregistrement(Table(AClasse));
  for (const TJeuClesReferences* jeu = &FJeu; jeu; jeu = jeu->Dessous)
    for (const TCleUnique& cle : jeu->Cles) {
      if (cle.Table != AClasse) continue;
      uint64_t valeurs = 1;
      for (const std::string& nom : cle.Champs) {
        const TInfoChamp* champ = enregistrement.Champ(nom);
        if (!champ || champ->TypeKind() != TTypeKind::tkEnumeration) {
          valeurs = UINT32_MAX;
          break;
        }
        valeurs = std::min<uint64_t>(valeurs * static_cast<uint64_t>(champ->TypeInfo()->Max + 1), UINT32_MAX);
      }
      capacite = std::min(capacite, valeurs);
    }
  return static_cast<uint32_t>(capacite);
}

uint32_t TFabriqueArticles::Partage(const std::string& AClasse) {
  const std::vector<uint32_t> numeros = Table(AClasse).NumerosArticles();
  return numeros.empty() ? Creer(AClasse) : *std::min_element(numeros.begin(), numeros.end());
}

TProfesseursReserves EnregistrerProfesseursReserves(TBaseXiDrv& ABase) {
  TFabriqueArticles fabrique(ABase);
  auto creer = [&](const std::string& ANom) {
    TypeProfesseur professeur = fabrique.Nouveau("TXiProfesseur").Copie<TypeProfesseur>();
    professeur.Nom = ANom;
    professeur.Prenom = "";
    const uint32_t numero = ABase.FProfesseur->CreerCS(professeur);
    EXPECT_NE(numero, 0u) << "the reserved teacher \"" << ANom << "\" refused";
    return numero;
  };
  TProfesseursReserves r;
  r.Vide = creer("");
  r.NonDesigne = creer(TXiProfesseur::NomProfesseurNonDesigne());
  ABase.FProfesseur->SetNumeroArticleVide(r.Vide);
  ABase.FProfesseur->SetNumeroProfesseurNonDesigne(r.NonDesigne);
  return r;
}

// --- The checks ----------------------------------------------------------------------------------------

namespace {

using TypeCle = std::vector<std::string>;
using TypeReference = std::tuple<std::string, std::string, bool, bool, std::string, int>;

// What a reference field holds to designate an article of its target: its number, or its ident.
uint32_t Designation(const TReferenceDeclaree& AReference, TXiClientServeur_& ACible, uint32_t ANumero) {
  return AReference.ParIdent ? ACible.NumeroEnIdent(ANumero) : ANumero;
}

// The declaring and the referenced table of a reference row, the base emptied first.
std::pair<TXiClientServeur_*, TXiClientServeur_*> TablesVidees(TBaseXi& ABase, TFabriqueArticles& AFabrique,
                                                               const TReferenceDeclaree& AReference) {
  ABase.Vider();
  return {&AFabrique.Table(AReference.Table), &AFabrique.Table(AReference.Cible)};
}

}  // namespace

void VerifierDeclarationsDesClesEtReferences(TBaseXi& ABase, const TJeuClesReferences& AJeu) {
  TFabriqueArticles fabrique(ABase, AJeu);
  for (const std::string& classe : AJeu.Tables) {
    SCOPED_TRACE(classe);
    TXiClientServeur_& table = fabrique.Table(classe);
    std::set<TypeCle> declarees, attendues;
    for (int32_t n = 2; n <= table.NombreIndexesComparaison(); ++n) {
      TIndexComparaison_* index = table.IndexComparaison(n);
      if (!index || !index->Uniforme() || !index->UniformementUnique()) continue;
      TypeCle cle;
      for (const TInfoChamp* champ : index->ChampsCompares()) cle.push_back(champ->NomChamp());
      declarees.insert(cle);
    }
    for (const TCleUnique& cle : AJeu.Cles)
      if (cle.Table == classe) attendues.insert(cle.Champs);
    EXPECT_EQ(declarees, attendues);

    std::set<TypeReference> referencesDeclarees, referencesAttendues;
    for (const TReferencement* reference : table.Referencements()) {
      // varies: a table's references are simple or by genre
      if (const auto* parGenre = dynamic_cast<const TReferencementParGenre*>(reference)) {
        // One row per genre value that has a table.
        for (size_t g = 0; g < parGenre->FTables.size(); ++g)
          if (parGenre->FTables[g])
            referencesDeclarees.insert({reference->FChamp->NomChamp(), parGenre->FTables[g]->ClassName(),
                                        reference->FNullAutorise, reference->FParIdent,
                                        parGenre->FChampGenre->NomChamp(), static_cast<int>(g)});
        continue;
      }
      // varies: a table's references are simple or by genre
      const auto* simple = dynamic_cast<const TReferencementSimple*>(reference);
      ASSERT_NE(simple, nullptr);
      referencesDeclarees.insert({reference->FChamp->NomChamp(), simple->FTableDest->ClassName(),
                                  reference->FNullAutorise, reference->FParIdent, std::string(), 0});
    }
    for (const TReferenceDeclaree& reference : AJeu.References)
      if (reference.Table == classe)
        referencesAttendues.insert({reference.Champ, reference.Cible, reference.NullAutorise, reference.ParIdent,
                                    reference.ChampGenre, reference.Genre});
    EXPECT_EQ(referencesDeclarees, referencesAttendues);
  }
}

void VerifierClesUniques(TBaseXi& ABase, const TJeuClesReferences& AJeu) {
  TFabriqueArticles fabrique(ABase, AJeu);
  for (const TCleUnique& cle : AJeu.Cles) {
    SCOPED_TRACE(cle.Table);
    ABase.Vider();  // each row on empty tables
    TXiClientServeur_& table = fabrique.Table(cle.Table);
    TEnregistrementEssai premier = fabrique.Nouveau(cle.Table);
    const uint32_t numero = table.CreerCS_(premier.Contenu());
    ASSERT_NE(numero, 0u);
    const uint32_t nombre = table.NombreArticles();

    // Another record with the same key, its texts in the other case: refused at creation and at
    // modification, the table unchanged.
    TEnregistrementEssai autre = fabrique.Nouveau(cle.Table, true);
    TEnregistrementEssai doublon = autre;
    for (const std::string& champ : cle.Champs) {
      doublon.CopierChamp(champ, premier);
      doublon.InverserCasse(champ);
    }
    EXPECT_EQ(table.CreerCS_(doublon.Contenu()), 0u);
    EXPECT_EQ(table.NombreArticles(), nombre);
    const uint32_t second = table.CreerCS_(autre.Contenu());
    ASSERT_NE(second, 0u);
    TEnregistrementEssai modifie = doublon;
    if (table.IndexParIdent())  // a table that keeps idents refuses a changed one first
      modifie.AffecterNombre("Ident", *static_cast<const uint32_t*>(table.ContenuArticle_(second)));
    EXPECT_THROW(table.ModifierCS_(second, modifie.Contenu()), EExceptionModificationImpossible);
    table.DetruireCS_(second);

    // The same key but one field: accepted, unless the fields left equal hold another unique key.
    for (const std::string& different : cle.Champs) {
      // A genre field alone would make its reference name another table: it changes with its reference.
      if (std::any_of(AJeu.References.begin(), AJeu.References.end(),
                      [&](const TReferenceDeclaree& r) { return r.Table == cle.Table && r.ChampGenre == different; }))
        continue;
      SCOPED_TRACE(different);
      TEnregistrementEssai proche = autre;
      for (const std::string& champ : cle.Champs)
        if (champ != different) proche.CopierChamp(champ, premier);
      const bool autreCleEgale = std::any_of(AJeu.Cles.begin(), AJeu.Cles.end(), [&](const TCleUnique& c) {
        return c.Table == cle.Table && c.Champs != cle.Champs &&
               std::none_of(c.Champs.begin(), c.Champs.end(), [&](const std::string& champ) {
                 return champ == different ||
                        std::find(cle.Champs.begin(), cle.Champs.end(), champ) == cle.Champs.end();
               });
      });
      const uint32_t accepte = table.CreerCS_(proche.Contenu());
      EXPECT_EQ(accepte != 0, !autreCleEgale);
      if (accepte != 0) table.DetruireCS_(accepte);
    }
  }
}

void VerifierReferencesNullesEtInconnues(TBaseXi& ABase, const TJeuClesReferences& AJeu) {
  TFabriqueArticles fabrique(ABase, AJeu);
  for (const TReferenceDeclaree& reference : AJeu.References) {
    SCOPED_TRACE(reference.Table + "." + reference.Champ);
    auto [table, cible] = TablesVidees(ABase, fabrique, reference);  // each row on empty tables

    TEnregistrementEssai nul = fabrique.Nouveau(reference.Table);
    if (!reference.ChampGenre.empty()) AffecterGenre(nul, reference);
    nul.AffecterNombre(reference.Champ, 0);
    if (reference.NullAutorise) {
      const uint32_t numero = table->CreerCS_(nul.Contenu());
      EXPECT_NE(numero, 0u);
      if (numero != 0) table->DetruireCS_(numero);
    } else {
      EXPECT_THROW(table->CreerCS_(nul.Contenu()), EExceptionReferencementInvalide);
    }

    TEnregistrementEssai inconnu = fabrique.Nouveau(reference.Table);
    if (!reference.ChampGenre.empty()) AffecterGenre(inconnu, reference);
    inconnu.AffecterNombre(reference.Champ, (reference.ParIdent ? cible->CompteurIdent() : cible->NumeroMax()) + 7);
    const uint32_t avant = table->NombreArticles();
    EXPECT_THROW(table->CreerCS_(inconnu.Contenu()), EExceptionReferencementInvalide);
    EXPECT_EQ(table->NombreArticles(), avant);

    // By genre: the genre changed alone checks the same number against each other genre's table.
    if (reference.ChampGenre.empty()) continue;
    for (const TReferenceDeclaree& autre : AJeu.References) {
      if (autre.Table != reference.Table || autre.Champ != reference.Champ || autre.Genre == reference.Genre) continue;
      SCOPED_TRACE(autre.Cible);
      ABase.Vider();
      TXiClientServeur_& autreCible = fabrique.Table(autre.Cible);
      TEnregistrementEssai valide = fabrique.Nouveau(reference.Table, true);
      AffecterGenre(valide, reference);
      uint32_t designe = 0;
      for (int essai = 0; essai < 50 && designe <= autreCible.NumeroMax(); ++essai)
        designe = fabrique.Creer(reference.Cible);
      ASSERT_GT(designe, autreCible.NumeroMax());
      valide.AffecterNombre(reference.Champ, Designation(reference, *cible, designe));
      const uint32_t numero = table->CreerCS_(valide.Contenu());
      ASSERT_NE(numero, 0u);

      TEnregistrementEssai bascule = valide;
      if (table->IndexParIdent())
        bascule.AffecterNombre("Ident", *static_cast<const uint32_t*>(table->ContenuArticle_(numero)));
      AffecterGenre(bascule, autre);
      EXPECT_THROW(table->ModifierCS_(numero, bascule.Contenu()), EExceptionReferencementInvalide);
      for (int essai = 0; essai < 50 && autreCible.NumeroMax() < designe; ++essai) fabrique.Creer(autre.Cible);
      ASSERT_TRUE(autreCible.Existe(designe));
      EXPECT_NO_THROW(table->ModifierCS_(numero, bascule.Contenu()));
    }
  }
}

void VerifierArticlesReferencesNonSupprimables(TBaseXi& ABase, const TJeuClesReferences& AJeu) {
  TFabriqueArticles fabrique(ABase, AJeu);
  for (const TReferenceDeclaree& reference : AJeu.References) {
    SCOPED_TRACE(reference.Table + "." + reference.Champ);
    auto [table, cible] = TablesVidees(ABase, fabrique, reference);  // each row on empty tables
    // The record first: the articles it needs share the oldest ones, so the referenced article, made
    // after them, is referenced by the record alone.
    TEnregistrementEssai enregistrement = fabrique.Nouveau(reference.Table);
    // A target table whose records the rows cannot tell apart takes no second article: the record's
    // own shared article is then the one it designates.
    TEnregistrementEssai cibleNouvelle = fabrique.Nouveau(reference.Cible);
    uint32_t reference_ = cible->CreerCS_(cibleNouvelle.Contenu());
    if (reference_ == 0 && cible->NombreArticles() > 0) {
      const std::vector<uint32_t> numeros = cible->NumerosArticles();
      reference_ = *std::min_element(numeros.begin(), numeros.end());
    }
    ASSERT_NE(reference_, 0u);
    if (!reference.ChampGenre.empty()) AffecterGenre(enregistrement, reference);
    enregistrement.AffecterNombre(reference.Champ, Designation(reference, *cible, reference_));
    const uint32_t numero = table->CreerCS_(enregistrement.Contenu());
    ASSERT_NE(numero, 0u);

    EXPECT_THROW(cible->DetruireCS_(reference_), EExceptionReferencementArticleSurSuppression);
    EXPECT_TRUE(cible->Existe(reference_));
    table->DetruireCS_(numero);
    // The articles the record needed may share the referenced article (a deeper table's record makes
    // several): it goes only once nothing else names it.
    if (cible->ArticleEstReference(reference_)) continue;
    EXPECT_NO_THROW(cible->DetruireCS_(reference_));
    EXPECT_FALSE(cible->Existe(reference_));
  }
}

void VerifierConformiteDeTable(TBaseXi& ABase, TXiClientServeur_& ATable, const TJeuClesReferences& AJeu) {
  TFabriqueArticles fabrique(ABase, AJeu);
  VerifierDeclaration(ATable, ABase);
  // A table with room for few records keeps one value free for the record created inside the
  // rolled-back transaction.
  const uint32_t capacite = fabrique.Capacite(ATable.ClassName());
  const int nombre = capacite > 12 ? 12 : static_cast<int>(capacite) - 1;
  const TypeGestionContenuArticle& gestion = ATable.GestionContenu();
  VerifierModificationsArticles(
      ATable, ABase,
      [&](int, void* AContenu) { gestion.FProcCopie(fabrique.Nouveau(ATable.ClassName()).Contenu(), AContenu); },
      nombre);
}

}  // namespace nv::test
