// The keys and references of the timetable tables as their design gives them, and the reserved
// articles of a new course.
#include "model/timetable/support/cles_references_zyv.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_etiquette_cours.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_historiques_eleves.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_nomenclatures_gep.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_provenance.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_responsable_gep.h"
#include "model/shared/table_drv_salle.h"
#include "model/shared/table_drv_site.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_absences.h"
#include "model/timetable/table_zyv_alignement_previsionnel.h"
#include "model/timetable/table_zyv_annulation_cours.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_conseils.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"
#include "model/timetable/table_zyv_convocations_conseil.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_cours_previsionnel.h"
#include "model/timetable/table_zyv_disponibilite.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_etiquettes_services_cours.h"
#include "model/timetable/table_zyv_famille.h"
#include "model/timetable/table_zyv_groupe.h"
#include "model/timetable/table_zyv_libelle_cours.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_modifications_publications.h"
#include "model/timetable/table_zyv_participants_conseil.h"
#include "model/timetable/table_zyv_partie_de_classe.h"
#include "model/timetable/table_zyv_pole_disciplinaire.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_preferences_placement.h"
#include "model/timetable/table_zyv_professeur_previsionnel.h"
#include "model/timetable/table_zyv_relation_classe_matiere.h"
#include "model/timetable/table_zyv_relation_classe_mef.h"
#include "model/timetable/table_zyv_relation_classe_prev_mef.h"
#include "model/timetable/table_zyv_relation_cours.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "model/timetable/table_zyv_relations_professeur.h"
#include "model/timetable/table_zyv_relations_rencontre.h"
#include "model/timetable/table_zyv_rencontres.h"
#include "model/timetable/table_zyv_saisie_precision.h"
#include "model/timetable/table_zyv_service_gep.h"
#include "model/timetable/table_zyv_service_previsionnel.h"
#include "model/timetable/table_zyv_structure_gep.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "model/timetable/table_zyv_violation.h"

#include <gtest/gtest.h>

namespace nv::test {

// Holds the expected keys and references of the timetable tables as data, and creates the reserved
// records that other records fall back on. JeuZYV gives a maker of records, such as the FFabrique
// of a fixture, one constant set chained to that of JeuDrv; nothing in it touches a base.
// EnregistrerArticlesReserves and EnregistrerStructureReservee do: they create records with
// CreerCS, hand each number to its table as a reserved one, and return the numbers to the caller.
// A record goes in before those that refer to it, so the order of steps matters, and a refused
// creation, number 0, shows up as a test failure.
const TJeuClesReferences& JeuZYV() {
  // The set has four parts: tables, unique keys, references and the base set. A table with two
  // keys has two rows, as TXiServiceGEP does; TXiCours has none, so no key is expected of it. A
  // reference row gives table, field, target and the optional flag, true where the field may stay
  // 0, as NumeroDiscipline of a service may. The genre field and value that can end a row limit it
  // to that value: NumeroGroupe of TXiServiceGEP names a TXiDivisionGEP when GenreGroupe is 0 and
  // a TXiGroupeGEP when it is 1.
  static const TJeuClesReferences jeu{
      {"TXiLibelleCours", "TXiModalite", "TXiPonderation", "TXiPresidentConseil", "TXiAutreParticipantConseil",
       "TXiCours", "TXiRelationCours", "TXiRelationCoursSubstitut",
       // The class structure and the course-resource relation.
       "TXiGroupe", "TXiClasse", "TXiPartition", "TXiPartieDeClasse", "TXiRelationGroupeComposante",
       "TXiRelationPartiesDeClasse", "TXiRelationCoursRessource",
       // MEFs, national services, course tags and services.
       "TXiServiceGEP", "TXiMEF", "TXiRelationMatiereMEF", "TXiRelationRelationsMatiereMEF",
       "TXiRelationCoursEtiquette", "TXiRelationCoursServiceGEP", "TXiRelationMatiereMEFGEP",
       // National pupils and structure; pupils, their responsibles, subjects and memberships.
       "TXiResponsablesEleveGEP", "TXiEleveGEP", "TXiRelationGroupeEleveGEP", "TXiRelationMatiereEleveGEP",
       "TXiRelationDivisionMEFGEP", "TXiRelationGroupeDivisionGEP", "TXiEleve", "TXiRelationClasseMEF",
       "TXiResponsablesEleve", "TXiRelationRessourceEleve", "TXiRelationMatiereEleve",
       // Teachers' links, poles and class subjects; families.
       "TXiRelationProfesseurProfesseurGEP", "TXiRelationProfMatiere", "TXiRelationClasseMatiere", "TXiRelationProfAHE",
       "TXiFamille", "TXiSousFamille", "TXiRelationFamille", "TXiRelationProfsIncompatibles", "TXiRelationProfNiveau",
       "TXiRelationRemplacantMatiere", "TXiPoleDisciplinaire", "TXiRelationProfPoleDisciplinaire",
       // Absences, cancellations, subject constraints, violations, availabilities, dates, preferences,
       // precisions.
       "TXiMotifAbsenceRessource", "TXiAbsenceRessource", "TXiRelationAbsenceProf", "TXiAnnulationCours",
       "TXiContrainteMatiereClasse", "TXiViolation", "TXiRelationViolationCours", "TXiDisponibilite", "TXiJourFerie",
       "TXiModificationRessource", "TXiPublication", "TXiPrefsOptim", "TXiPrioriteRessourceGroupeDeSalles",
       "TXiRelationAssouplissementMatiereRessource", "TXiSaisiePrecision",
       // Parents' meetings and their links; marking periods, council sessions, councils and what surrounds them.
       "TXiSessionRencontre", "TXiRencontre", "TXiRelationClasseSessionRencontre", "TXiRelationRencontreResponsable",
       "TXiRelationSessionRencontreProfSalle", "TXiDisponibiliteRencontre", "TXiPeriodeNotation", "TXiSessionConseil",
       "TXiConseilDeClasse", "TXiHoraireSession", "TXiConvocationConseil", "TXiIndisponibiliteConseil",
       "TXiIndisponibiliteParticipantConseil", "TXiCoursGenantSession",
       // The forecast: alignments, services and their tree, courses, teachers, structures, MEF links.
       "TXiAlignementPrevisionnel", "TXiAlignementMatierePrevisionnel", "TXiServicePrevisionnel",
       "TXiRelationServicesPrevisionnels", "TXiCoursPrevisionnel", "TXiProfesseurPrevisionnel",
       "TXiRelationProfesseurPrevisionnel", "TXiStructurePRV", "TXiRelationDisciplineStructurePRV",
       "TXiRelationStructureMatiereMEF", "TXiRelationStructureServiceClassePrev", "TXiRelationClassePrevMef",
       "TXiRelationServicePrevisionnelMatiereMEF"},
      {
          {"TXiLibelleCours", {"Libelle"}},
          {"TXiModalite", {"Code"}},
          {"TXiPonderation", {"Numerateur", "Denominateur"}},
          {"TXiPresidentConseil", {"Nom", "Prenom"}},
          {"TXiAutreParticipantConseil", {"Nom", "Prenom"}},
          {"TXiRelationCours", {"NumeroCoursFils"}},
          {"TXiRelationCoursSubstitut", {"NumeroCoursNormal", "NumeroCoursSubstitut"}},
          // The class structure.
          {"TXiGroupe", {"Nom"}},
          {"TXiClasse", {"Nom"}},
          {"TXiPartition", {"NumeroClasse", "Nom"}},
          {"TXiPartieDeClasse", {"NumeroPartition", "Nom"}},
          {"TXiRelationGroupeComposante", {"NumeroGroupe", "GenreComposante", "NumeroComposante"}},
          {"TXiRelationPartiesDeClasse", {"NumeroPartie1", "NumeroPartie2"}},
          // MEFs, national services, course tags and services.
          {"TXiServiceGEP",
           {"NumeroEtablissement", "NumeroProfesseur", "GenreGroupe", "NumeroGroupe", "NumeroMatiere", "NumeroModalite",
            "ModaliteDElection"}},
          {"TXiServiceGEP", {"NumeroEtablissement", "Matricule"}},
          {"TXiMEF", {"Code", "Code2"}},
          {"TXiRelationRelationsMatiereMEF", {"NumeroRelationFille"}},
          {"TXiRelationCoursEtiquette", {"NumeroCours", "Semaine"}},
          {"TXiRelationCoursServiceGEP", {"NumeroCoursEdt", "NumeroServiceGEP"}},
          {"TXiRelationMatiereMEFGEP", {"NumeroMatiere", "NumeroMEF", "ModaliteDElection"}},
          // National pupils and structure; pupils, their responsibles, subjects and memberships.
          {"TXiResponsablesEleveGEP", {"NumeroEREGEP"}},
          {"TXiEleveGEP", {"Nom", "Prenom", "InfoNaissance.Date"}},
          {"TXiRelationGroupeEleveGEP", {"NumeroEleveGEP", "NumeroGroupeGEP"}},
          {"TXiRelationMatiereEleveGEP", {"NumeroEleveGEP", "Rang", "NumeroMatiereGEP"}},
          {"TXiRelationDivisionMEFGEP", {"NumeroDivision", "NumeroMEF"}},
          {"TXiRelationGroupeDivisionGEP", {"GenreRelationRessourceGEP", "NumeroGroupe", "NumeroDivision"}},
          {"TXiEleve", {"Nom", "Prenom", "InfoNaissance.Date"}},
          {"TXiRelationClasseMEF", {"NumeroClasse", "NumeroMEF"}},
          {"TXiResponsablesEleve", {"NumeroEleve"}},
          {"TXiRelationRessourceEleve", {"GenreRessource", "NumeroRessource", "NumeroEleve"}},
          {"TXiRelationMatiereEleve", {"GenreAnnee", "NumeroEleve", "NumeroMatiere"}},
          // Teachers' links, poles and class subjects; families.
          {"TXiRelationProfesseurProfesseurGEP", {"NumeroProfesseur", "NumeroProfesseurGEP"}},
          {"TXiRelationProfMatiere", {"NumeroMatiere", "NumeroProf"}},
          {"TXiRelationClasseMatiere", {"NumeroClasse", "NumeroMatiere"}},
          {"TXiRelationProfAHE", {"NumeroProfesseur", "NumeroAHE"}},
          {"TXiFamille", {"GenreFamille", "Nom"}},
          {"TXiSousFamille", {"NumeroFamille", "Nom"}},
          {"TXiRelationFamille", {"NumeroFamille", "NumeroElement"}},
          {"TXiRelationProfsIncompatibles", {"NumeroProf1", "NumeroProf2"}},
          {"TXiRelationProfNiveau", {"NumeroProf", "NumeroNiveau"}},
          {"TXiRelationRemplacantMatiere", {"NumeroRemplacant", "NumeroMatiere"}},
          {"TXiPoleDisciplinaire", {"Libelle"}},
          {"TXiRelationProfPoleDisciplinaire", {"NumeroPole", "NumeroProf"}},
          // Absences, cancellations, subject constraints, violations, availabilities, dates, preferences,
          // precisions.
          {"TXiMotifAbsenceRessource", {"Libelle"}},
          {"TXiAbsenceRessource", {"GenreRessource", "NumeroRessource", "NumeroMotif", "PlaceDebut"}},
          {"TXiRelationAbsenceProf", {"NumeroAbsence", "NumeroProf"}},
          {"TXiRelationAbsenceProf", {"NumeroProf", "NumeroAbsence"}},
          {"TXiAnnulationCours", {"NumeroCours", "GenreCauseAnnulation", "NumeroCauseAnnulation"}},
          {"TXiContrainteMatiereClasse", {"NumeroClasse", "NumeroMatiere1", "NumeroMatiere2", "Incompatibilite"}},
          {"TXiViolation", {"FIdentite"}},
          {"TXiRelationViolationCours", {"FNumeroViolation", "FNumeroCours", "FContribution.FNumeroCompliceEsclave"}},
          {"TXiJourFerie", {"DateDebut"}},
          {"TXiModificationRessource", {"GenreRessource", "NumeroRessource", "GenreModification"}},
          {"TXiPublication", {"GenrePublication", "GenreRessource", "NumeroRessource", "NumeroCalendrier"}},
          {"TXiPrefsOptim", {"GenreRessource", "NumeroRessource"}},
          {"TXiPrioriteRessourceGroupeDeSalles", {"NumeroGroupeDeSalles", "GenreRessource", "NumeroRessource"}},
          {"TXiRelationAssouplissementMatiereRessource",
           {"Diagnostic", "GenreRessource", "NumeroRessource", "NumeroMatiere"}},
          {"TXiSaisiePrecision", {"NumeroRelationCoursRessource", "IndiceGroupePrecision"}},
          // The forecast.
          {"TXiAlignementMatierePrevisionnel", {"NumeroMatiere", "NumeroAlignementPrev"}},
          {"TXiRelationServicesPrevisionnels", {"NumeroServiceFils"}},
          {"TXiCoursPrevisionnel", {"NumeroServicePrev", "NumeroAlignementPrev"}},
          {"TXiRelationProfesseurPrevisionnel", {"NumeroPere", "NumeroFils"}},
          {"TXiRelationProfesseurPrevisionnel", {"NumeroFils"}},
          {"TXiStructurePRV",
           {"NumeroNiveau", "NumeroMatiere", "Modalite", "NumeroSousMatiere", "NumeroDiscipline", "GenreDuree",
            "DureeMEF", "NumeroPonderation"}},
          {"TXiRelationDisciplineStructurePRV", {"NumeroStructure", "GenreStructure", "IndiceStructure"}},
          {"TXiRelationStructureMatiereMEF", {"NumeroStructure", "NumeroRelationMatiereMEF"}},
          {"TXiRelationStructureServiceClassePrev", {"NumeroStructure", "NumeroService"}},
          {"TXiRelationClassePrevMef", {"NumeroClassePrev", "NumeroMef"}},
          {"TXiRelationServicePrevisionnelMatiereMEF", {"NumeroServicePrev", "NumeroRelationMatiereMEF"}},
          // Parents' meetings and their links; marking periods, council sessions, councils and what
          // surrounds them.
          {"TXiSessionRencontre", {"Libelle"}},
          {"TXiRelationClasseSessionRencontre", {"NumeroSession", "NumeroClasse"}},
          {"TXiRelationRencontreResponsable", {"NumeroRencontre", "NumeroResponsable"}},
          {"TXiRelationSessionRencontreProfSalle", {"NumeroProfesseur", "NumeroSessionRencontre", "NumeroSalle"}},
          {"TXiDisponibiliteRencontre", {"NumeroSessionRencontre", "GenreElement", "NumeroElement"}},
          {"TXiPeriodeNotation", {"Libelle"}},
          {"TXiSessionConseil", {"Libelle"}},
          {"TXiConseilDeClasse", {"NumeroCours"}},
          {"TXiHoraireSession", {"NumeroSession", "PlaceDansJour", "PositionPlage"}},
          {"TXiConvocationConseil", {"GenreConvoque", "NumeroConvoque", "NumeroConseil"}},
          {"TXiCoursGenantSession", {"NumeroSession", "NumeroCours"}},
      },
      {
          {"TXiModalite", "NumeroModaliteGEP", "TXiModaliteGEP", true},
          {"TXiPresidentConseil", "NumeroCivilite", "TXiCivilite", true},
          {"TXiPresidentConseil", "NumeroCoordonnees", "TXiCoordonnees", true},
          {"TXiAutreParticipantConseil", "NumeroCivilite", "TXiCivilite", true},
          {"TXiAutreParticipantConseil", "NumeroCoordonnees", "TXiCoordonnees", true},
          {"TXiCours", "NumeroAlternance", "TXiAlternance", false},
          {"TXiCours", "NumeroCalendrier", "TXiCalendrier", true},
          {"TXiCours", "NumeroCoursPere", "TXiCours", true},
          {"TXiCours", "NumeroLibelle", "TXiLibelleCours", true},
          {"TXiCours", "NumeroMatiere", "TXiMatiere", false},
          {"TXiCours", "NumeroModalite", "TXiModalite", false},
          {"TXiCours", "NumeroPonderation", "TXiPonderation", false},
          {"TXiCours", "NumeroPresident", "TXiPresidentConseil", true},
          {"TXiCours", "NumeroSite", "TXiSite", true},
          {"TXiRelationCours", "NumeroCoursFils", "TXiCours", false},
          {"TXiRelationCours", "NumeroCoursPere", "TXiCours", false},
          {"TXiRelationCoursSubstitut", "NumeroCoursNormal", "TXiCours", false},
          {"TXiRelationCoursSubstitut", "NumeroCoursSubstitut", "TXiCours", false},
          // The class structure. The genre values are ordinals: TypeGenreRessource Professeur 0, Groupe 1,
          // Classe 2, PartieDivision 3, Salle 4; TypeGenreGenerationAutomatiquePartie GAPMatiere 1.
          {"TXiGroupe", "NumeroContrat", "TXiContrat", true},
          {"TXiGroupe", "NumeroGroupeGEP", "TXiGroupeGEP", true},
          {"TXiGroupe", "NumeroNiveau", "TXiNiveau", true},
          {"TXiClasse", "NumeroCalendrier", "TXiCalendrier", true},
          {"TXiClasse", "NumeroContraintes", "TXiContraintesClasse", false},
          {"TXiClasse", "NumeroDivisionGEP", "TXiDivisionGEP", true},
          {"TXiClasse", "NumeroEtablissement", "TXiEtablissementBase", false},
          {"TXiClasse", "NumeroNiveau", "TXiNiveau", true},
          {"TXiClasse", "NumeroProfPrincipal", "TXiProfesseur", false},
          {"TXiClasse", "NumeroProfPrincipal2", "TXiProfesseur", false},
          {"TXiPartition", "NumeroClasse", "TXiClasse", false},
          {"TXiPartieDeClasse", "NumeroClasse", "TXiClasse", false},
          {"TXiPartieDeClasse", "NumeroDivisionGEP", "TXiDivisionGEP", true},
          {"TXiPartieDeClasse", "NumeroPartition", "TXiPartition", true},
          {"TXiPartieDeClasse", "ValeurGeneration", "TXiMatiere", false, false, "GenerationAutomatique", 1},
          {"TXiRelationGroupeComposante", "NumeroGroupe", "TXiGroupe", false},
          // Classes first: the records the maker makes are class components.
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiClasse", false, false, "GenreComposante", 2},
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiPartieDeClasse", false, false, "GenreComposante", 3},
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiProfesseur", false, false, "GenreComposante", 0},
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiGroupe", false, false, "GenreComposante", 1},
          {"TXiRelationGroupeComposante", "NumeroComposante", "TXiSalle", false, false, "GenreComposante", 4},
          {"TXiRelationPartiesDeClasse", "NumeroPartie1", "TXiPartieDeClasse", false},
          {"TXiRelationPartiesDeClasse", "NumeroPartie2", "TXiPartieDeClasse", false},
          // The course-resource relation.
          {"TXiRelationCoursRessource", "NumeroAlternance", "TXiAlternance", false},
          {"TXiRelationCoursRessource", "NumeroCours", "TXiCours", false},
          {"TXiRelationCoursRessource", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationCoursRessource", "NumeroPonderation", "TXiPonderation", true},
          {"TXiRelationCoursRessource", "NumeroProfesseurProprietaire", "TXiProfesseur", true},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource", 3},
          {"TXiRelationCoursRessource", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          // MEFs, national services, course tags and services.
          {"TXiServiceGEP", "NumeroDiscipline", "TXiDisciplineGEP", true},
          {"TXiServiceGEP", "NumeroEtablissement", "TXiEtablissementBase", false},
          {"TXiServiceGEP", "NumeroMatiere", "TXiMatiereGEP", false},
          {"TXiServiceGEP", "NumeroModalite", "TXiModaliteGEP", false},
          {"TXiServiceGEP", "NumeroProfesseur", "TXiProfesseurGEP", true},
          {"TXiServiceGEP", "NumeroGroupe", "TXiDivisionGEP", false, false, "GenreGroupe", 0},
          {"TXiServiceGEP", "NumeroGroupe", "TXiGroupeGEP", false, false, "GenreGroupe", 1},
          {"TXiMEF", "NumeroMEFGEP", "TXiMEFGEP", true},
          {"TXiMEF", "NumeroNiveau", "TXiNiveau", true},
          {"TXiRelationMatiereMEF", "NumeroDiscipline", "TXiDiscipline", true},
          {"TXiRelationMatiereMEF", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationMatiereMEF", "NumeroMEF", "TXiMEF", false},
          {"TXiRelationMatiereMEF", "NumeroPonderation", "TXiPonderation", false},
          {"TXiRelationMatiereMEF", "NumeroRelationMere", "TXiRelationMatiereMEF", true},
          {"TXiRelationRelationsMatiereMEF", "NumeroRelationFille", "TXiRelationMatiereMEF", false},
          {"TXiRelationRelationsMatiereMEF", "NumeroRelationMere", "TXiRelationMatiereMEF", false},
          {"TXiRelationCoursEtiquette", "NumeroCours", "TXiCours", false},
          {"TXiRelationCoursEtiquette", "NumeroEtiquetteCours", "TXiEtiquetteCours", false},
          {"TXiRelationCoursServiceGEP", "NumeroCoursEdt", "TXiCours", false},
          {"TXiRelationCoursServiceGEP", "NumeroServiceGEP", "TXiServiceGEP", false},
          {"TXiRelationMatiereMEFGEP", "NumeroMatiere", "TXiMatiereGEP", false},
          {"TXiRelationMatiereMEFGEP", "NumeroMEF", "TXiMEFGEP", false},
          // National pupils and structure; pupils, their responsibles, subjects and memberships.
          {"TXiResponsablesEleveGEP", "NumeroLienParente1", "TXiLienParente", true},
          {"TXiResponsablesEleveGEP", "NumeroLienParente2", "TXiLienParente", true},
          {"TXiResponsablesEleveGEP", "NumeroResponsableGEP1", "TXiResponsableGEP", true},
          {"TXiResponsablesEleveGEP", "NumeroResponsableGEP2", "TXiResponsableGEP", true},
          {"TXiEleveGEP", "NumeroDivision", "TXiDivisionGEP", true},
          {"TXiEleveGEP", "InfosAnnees[IA_EnCours].NumeroMEF", "TXiMEFGEP", true},
          {"TXiEleveGEP", "InfosAnnees[IA_Precedente].NumeroMEF", "TXiMEFGEP", true},
          {"TXiEleveGEP", "NumeroMotifDeSortie", "TXiMotifDeSortie", true},
          {"TXiEleveGEP", "InfoNaissance.NumeroPaysNaissance", "TXiPays", true},
          {"TXiEleveGEP", "InfoNaissance.NumeroPaysNat", "TXiPays", true},
          {"TXiEleveGEP", "NumeroPays", "TXiPays", true},
          {"TXiEleveGEP", "NumeroProvenance", "TXiProvenance", true},
          {"TXiEleveGEP", "InfosAnnees[IA_EnCours].NumeroRegimeEleve", "TXiRegimeEleve", true},
          {"TXiEleveGEP", "InfosAnnees[IA_Precedente].NumeroRegimeEleve", "TXiRegimeEleve", true},
          {"TXiEleveGEP", "InfosAnnees[IA_EnCours].NumeroRegimeSortie", "TXiRegimeSortie", false},
          {"TXiEleveGEP", "InfosAnnees[IA_Precedente].NumeroRegimeSortie", "TXiRegimeSortie", false},
          {"TXiEleveGEP", "NumeroResponsablesEleveGEP", "TXiResponsablesEleveGEP", true},
          {"TXiEleveGEP", "InfosAnnees[IA_EnCours].NumeroStatutEleve", "TXiStatutEleve", true},
          {"TXiEleveGEP", "InfosAnnees[IA_Precedente].NumeroStatutEleve", "TXiStatutEleve", true},
          {"TXiEleveGEP", "InfoNaissance.NumeroVilleNaissance", "TXiVille", true},
          {"TXiEleveGEP", "NumeroVille", "TXiVille", true},
          {"TXiRelationGroupeEleveGEP", "NumeroEleveGEP", "TXiEleveGEP", false},
          {"TXiRelationGroupeEleveGEP", "NumeroGroupeGEP", "TXiGroupeGEP", false},
          {"TXiRelationMatiereEleveGEP", "NumeroEleveGEP", "TXiEleveGEP", false},
          {"TXiRelationMatiereEleveGEP", "NumeroMatiereGEP", "TXiMatiereGEP", false},
          {"TXiRelationDivisionMEFGEP", "NumeroDivision", "TXiDivisionGEP", false},
          {"TXiRelationDivisionMEFGEP", "NumeroMEF", "TXiMEFGEP", false},
          {"TXiRelationGroupeDivisionGEP", "NumeroDivision", "TXiDivisionGEP", false},
          {"TXiRelationGroupeDivisionGEP", "NumeroGroupe", "TXiDivisionGEP", false, false, "GenreRelationRessourceGEP",
           0},
          {"TXiRelationGroupeDivisionGEP", "NumeroGroupe", "TXiGroupeGEP", false, false, "GenreRelationRessourceGEP",
           1},
          {"TXiEleve", "NumeroCoordonnees", "TXiCoordonnees", true},
          {"TXiEleve", "NumeroEleveGEP", "TXiEleveGEP", true},
          {"TXiEleve", "NumeroDefautEtablissement", "TXiEtablissementBase", true},
          {"TXiEleve", "InfosAnnees[IA_EnCours].NumeroMEF", "TXiMEF", true},
          {"TXiEleve", "InfosAnnees[IA_Precedente].NumeroMEF", "TXiMEF", true},
          {"TXiEleve", "NumeroMotifDeSortie", "TXiMotifDeSortie", true},
          {"TXiEleve", "InfoNaissance.NumeroPaysNaissance", "TXiPays", true},
          {"TXiEleve", "InfoNaissance.NumeroPaysNat", "TXiPays", true},
          {"TXiEleve", "NumeroProvenance", "TXiProvenance", true},
          {"TXiEleve", "InfosAnnees[IA_EnCours].NumeroRegimeEleve", "TXiRegimeEleve", true},
          {"TXiEleve", "InfosAnnees[IA_Precedente].NumeroRegimeEleve", "TXiRegimeEleve", true},
          {"TXiEleve", "InfosAnnees[IA_EnCours].NumeroRegimeSortie", "TXiRegimeSortie", false},
          {"TXiEleve", "InfosAnnees[IA_Precedente].NumeroRegimeSortie", "TXiRegimeSortie", false},
          {"TXiEleve", "InfosAnnees[IA_EnCours].NumeroStatutEleve", "TXiStatutEleve", true},
          {"TXiEleve", "InfosAnnees[IA_Precedente].NumeroStatutEleve", "TXiStatutEleve", true},
          {"TXiEleve", "InfoNaissance.NumeroVilleNaissance", "TXiVille", true},
          {"TXiRelationClasseMEF", "NumeroClasse", "TXiClasse", false},
          {"TXiRelationClasseMEF", "NumeroMEF", "TXiMEF", false},
          {"TXiResponsablesEleve", "NumeroEleve", "TXiEleve", false},
          {"TXiResponsablesEleve", "NumeroLienParente1", "TXiLienParente", true},
          {"TXiResponsablesEleve", "NumeroLienParente2", "TXiLienParente", true},
          {"TXiResponsablesEleve", "NumeroResponsable1", "TXiResponsable", true},
          {"TXiResponsablesEleve", "NumeroResponsable2", "TXiResponsable", true},
          {"TXiRelationRessourceEleve", "NumeroEleve", "TXiEleve", false},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource", 3},
          {"TXiRelationRessourceEleve", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          {"TXiRelationMatiereEleve", "NumeroEleve", "TXiEleve", false},
          {"TXiRelationMatiereEleve", "NumeroMatiere", "TXiMatiere", false},
          // Teachers' links, poles and class subjects; families. TypeGenreFamille: FamAucun 0 (no table, the
          // element unchecked), FamMatiere 1, FamProfesseur 2, FamGroupe 3, FamClasse 4, FamSalle 5,
          // FamCours 6, FamEleve 7.
          {"TXiRelationProfesseurProfesseurGEP", "NumeroProfesseur", "TXiProfesseur", false},
          {"TXiRelationProfesseurProfesseurGEP", "NumeroProfesseurGEP", "TXiProfesseurGEP", true},
          {"TXiRelationProfMatiere", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationProfMatiere", "NumeroProf", "TXiProfesseur", false},
          {"TXiRelationClasseMatiere", "NumeroClasse", "TXiClasse", false},
          {"TXiRelationClasseMatiere", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationProfAHE", "NumeroAHE", "TXiAHE", false},
          {"TXiRelationProfAHE", "NumeroProfesseur", "TXiProfesseur", false},
          {"TXiSousFamille", "NumeroFamille", "TXiFamille", false},
          {"TXiRelationFamille", "NumeroFamille", "TXiFamille", false},
          {"TXiRelationFamille", "NumeroSousFamille", "TXiSousFamille", false},
          {"TXiRelationFamille", "NumeroElement", "TXiMatiere", false, false, "GenreFamille", 1},
          {"TXiRelationFamille", "NumeroElement", "TXiProfesseur", false, false, "GenreFamille", 2},
          {"TXiRelationFamille", "NumeroElement", "TXiGroupe", false, false, "GenreFamille", 3},
          {"TXiRelationFamille", "NumeroElement", "TXiClasse", false, false, "GenreFamille", 4},
          {"TXiRelationFamille", "NumeroElement", "TXiSalle", false, false, "GenreFamille", 5},
          {"TXiRelationFamille", "NumeroElement", "TXiCours", false, false, "GenreFamille", 6},
          {"TXiRelationFamille", "NumeroElement", "TXiEleve", false, false, "GenreFamille", 7},
          {"TXiRelationProfsIncompatibles", "NumeroProf1", "TXiProfesseur", false},
          {"TXiRelationProfsIncompatibles", "NumeroProf2", "TXiProfesseur", false},
          {"TXiRelationProfNiveau", "NumeroNiveau", "TXiNiveau", false},
          {"TXiRelationProfNiveau", "NumeroProf", "TXiProfesseur", false},
          {"TXiRelationRemplacantMatiere", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationRemplacantMatiere", "NumeroRemplacant", "TXiProfesseur", false},
          {"TXiPoleDisciplinaire", "NumeroCoordinateur", "TXiProfesseur", true},
          {"TXiRelationProfPoleDisciplinaire", "NumeroPole", "TXiPoleDisciplinaire", false},
          {"TXiRelationProfPoleDisciplinaire", "NumeroProf", "TXiProfesseur", false},
          // Absences, cancellations, subject constraints, violations, availabilities, dates, preferences,
          // precisions. TypeGenreArticleDispo: GA_Professeur 0, GA_Classe 1, GA_Salle 2, GA_Cours 3;
          // TypeGenreCauseAnnulation: only gcaAbsence (3) has a table; TypeGenreRessourceEx: the five
          // resource genres, then greEleve 5 and greResponsable 6.
          {"TXiAbsenceRessource", "NumeroMotif", "TXiMotifAbsenceRessource", false},
          {"TXiAbsenceRessource", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiAbsenceRessource", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiAbsenceRessource", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiAbsenceRessource", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource", 3},
          {"TXiAbsenceRessource", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          {"TXiRelationAbsenceProf", "NumeroAbsence", "TXiAbsenceRessource", false},
          {"TXiRelationAbsenceProf", "NumeroProf", "TXiProfesseur", false},
          {"TXiAnnulationCours", "NumeroCours", "TXiCours", false},
          {"TXiAnnulationCours", "NumeroCauseAnnulation", "TXiAbsenceRessource", true, false, "GenreCauseAnnulation",
           3},
          {"TXiContrainteMatiereClasse", "NumeroClasse", "TXiClasse", true},
          {"TXiContrainteMatiereClasse", "NumeroMatiere1", "TXiMatiere", false},
          {"TXiContrainteMatiereClasse", "NumeroMatiere2", "TXiMatiere", false},
          {"TXiViolation", "FIdentite.FNumeroRessource", "TXiProfesseur", false, false, "FIdentite.FGenreRessource", 0},
          {"TXiViolation", "FIdentite.FNumeroRessource", "TXiGroupe", false, false, "FIdentite.FGenreRessource", 1},
          {"TXiViolation", "FIdentite.FNumeroRessource", "TXiClasse", false, false, "FIdentite.FGenreRessource", 2},
          {"TXiViolation", "FIdentite.FNumeroRessource", "TXiPartieDeClasse", false, false, "FIdentite.FGenreRessource",
           3},
          {"TXiViolation", "FIdentite.FNumeroRessource", "TXiSalle", false, false, "FIdentite.FGenreRessource", 4},
          {"TXiViolation", "FIdentite.FNumeroContrainteMatiere", "TXiContrainteMatiereClasse", true},
          {"TXiRelationViolationCours", "FContribution.FNumeroCompliceEsclave", "TXiCours", true},
          {"TXiRelationViolationCours", "FContribution.FNumeroPereDeCompliceEsclave", "TXiCours", true},
          {"TXiRelationViolationCours", "FNumeroCours", "TXiCours", false},
          {"TXiRelationViolationCours", "FNumeroCoursPere", "TXiCours", false},
          {"TXiRelationViolationCours", "FNumeroViolation", "TXiViolation", false},
          {"TXiDisponibilite", "NumeroArticle", "TXiProfesseur", false, false, "GenreArticle", 0},
          {"TXiDisponibilite", "NumeroArticle", "TXiClasse", false, false, "GenreArticle", 1},
          {"TXiDisponibilite", "NumeroArticle", "TXiSalle", false, false, "GenreArticle", 2},
          {"TXiDisponibilite", "NumeroArticle", "TXiCours", false, false, "GenreArticle", 3},
          {"TXiModificationRessource", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiModificationRessource", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiModificationRessource", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiModificationRessource", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource", 3},
          {"TXiModificationRessource", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          {"TXiModificationRessource", "NumeroRessource", "TXiEleve", false, false, "GenreRessource", 5},
          {"TXiModificationRessource", "NumeroRessource", "TXiResponsable", false, false, "GenreRessource", 6},
          {"TXiPublication", "NumeroCalendrier", "TXiCalendrier", true},
          {"TXiPublication", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiPublication", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiPublication", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiPublication", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource", 3},
          {"TXiPublication", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          {"TXiPublication", "NumeroRessource", "TXiEleve", false, false, "GenreRessource", 5},
          {"TXiPublication", "NumeroRessource", "TXiResponsable", false, false, "GenreRessource", 6},
          {"TXiPrefsOptim", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiPrefsOptim", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiPrefsOptim", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiPrefsOptim", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource", 3},
          {"TXiPrefsOptim", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          {"TXiPrioriteRessourceGroupeDeSalles", "NumeroGroupeDeSalles", "TXiSalle", false},
          {"TXiPrioriteRessourceGroupeDeSalles", "NumeroRessource", "TXiClasse", false, false, "GenreRessource", 2},
          {"TXiPrioriteRessourceGroupeDeSalles", "NumeroRessource", "TXiProfesseur", false, false, "GenreRessource", 0},
          {"TXiPrioriteRessourceGroupeDeSalles", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource", 1},
          {"TXiPrioriteRessourceGroupeDeSalles", "NumeroRessource", "TXiPartieDeClasse", false, false, "GenreRessource",
           3},
          {"TXiPrioriteRessourceGroupeDeSalles", "NumeroRessource", "TXiSalle", false, false, "GenreRessource", 4},
          {"TXiRelationAssouplissementMatiereRessource", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRelationAssouplissementMatiereRessource", "NumeroRessource", "TXiClasse", false, false, "GenreRessource",
           2},
          {"TXiRelationAssouplissementMatiereRessource", "NumeroRessource", "TXiProfesseur", false, false,
           "GenreRessource", 0},
          {"TXiRelationAssouplissementMatiereRessource", "NumeroRessource", "TXiGroupe", false, false, "GenreRessource",
           1},
          {"TXiRelationAssouplissementMatiereRessource", "NumeroRessource", "TXiPartieDeClasse", false, false,
           "GenreRessource", 3},
          {"TXiRelationAssouplissementMatiereRessource", "NumeroRessource", "TXiSalle", false, false, "GenreRessource",
           4},
          {"TXiSaisiePrecision", "NumeroAlternancePrecisee", "TXiAlternance", false},
          {"TXiSaisiePrecision", "NumeroMatierePrecisee", "TXiMatiere", false},
          {"TXiSaisiePrecision", "NumeroPartitionImposee", "TXiPartition", true},
          {"TXiSaisiePrecision", "NumeroPonderationPrecisee", "TXiPonderation", false},
          {"TXiSaisiePrecision", "NumeroRelationCoursRessource", "TXiRelationCoursRessource", false},
          // The forecast (an ancestor service names itself as father).
          {"TXiAlignementPrevisionnel", "NumeroMatiere", "TXiMatiere", false},
          {"TXiAlignementMatierePrevisionnel", "NumeroAlignementPrev", "TXiAlignementPrevisionnel", false},
          {"TXiAlignementMatierePrevisionnel", "NumeroMatiere", "TXiMatiere", false},
          {"TXiServicePrevisionnel", "NumeroAlignementMatiere", "TXiAlignementMatierePrevisionnel", true},
          {"TXiServicePrevisionnel", "NumeroClassePrev", "TXiClassePrev", false},
          {"TXiServicePrevisionnel", "NumeroDiscipline", "TXiDiscipline", true},
          {"TXiServicePrevisionnel", "NumeroMatiere", "TXiMatiere", false},
          {"TXiServicePrevisionnel", "NumeroPonderation", "TXiPonderation", true},
          {"TXiServicePrevisionnel", "NumeroServicePere", "TXiServicePrevisionnel", true},
          {"TXiRelationServicesPrevisionnels", "NumeroServiceFils", "TXiServicePrevisionnel", false},
          {"TXiRelationServicesPrevisionnels", "NumeroServicePere", "TXiServicePrevisionnel", false},
          {"TXiCoursPrevisionnel", "NumeroAlignementPrev", "TXiAlignementPrevisionnel", true},
          {"TXiCoursPrevisionnel", "NumeroNiveau", "TXiNiveau", true},
          {"TXiCoursPrevisionnel", "NumeroServicePrev", "TXiServicePrevisionnel", true},
          {"TXiProfesseurPrevisionnel", "NumeroAlignementMatiere", "TXiAlignementMatierePrevisionnel", true},
          {"TXiProfesseurPrevisionnel", "NumeroDiscipline", "TXiDiscipline", true},
          {"TXiProfesseurPrevisionnel", "NumeroProfPropose", "TXiProfesseur", true},
          {"TXiProfesseurPrevisionnel", "NumeroProfSouhaite", "TXiProfesseur", true},
          {"TXiRelationProfesseurPrevisionnel", "NumeroFils", "TXiProfesseurPrevisionnel", false},
          {"TXiRelationProfesseurPrevisionnel", "NumeroPere", "TXiProfesseurPrevisionnel", false},
          {"TXiStructurePRV", "NumeroDiscipline", "TXiDiscipline", true},
          {"TXiStructurePRV", "NumeroMatiere", "TXiMatiere", false},
          {"TXiStructurePRV", "NumeroSousMatiere", "TXiMatiere", false},
          {"TXiStructurePRV", "NumeroNiveau", "TXiNiveau", true},
          {"TXiStructurePRV", "NumeroPonderation", "TXiPonderation", false},
          {"TXiRelationDisciplineStructurePRV", "NumeroDiscipline", "TXiDiscipline", true},
          {"TXiRelationDisciplineStructurePRV", "NumeroStructure", "TXiStructurePRV", false},
          {"TXiRelationStructureMatiereMEF", "NumeroRelationMatiereMEF", "TXiRelationMatiereMEF", false},
          {"TXiRelationStructureMatiereMEF", "NumeroStructure", "TXiStructurePRV", false},
          {"TXiRelationStructureServiceClassePrev", "NumeroService", "TXiServicePrevisionnel", false},
          {"TXiRelationStructureServiceClassePrev", "NumeroStructure", "TXiStructureClassePrev", false},
          {"TXiRelationClassePrevMef", "NumeroClassePrev", "TXiClassePrev", false},
          {"TXiRelationClassePrevMef", "NumeroMef", "TXiMEF", false},
          {"TXiRelationServicePrevisionnelMatiereMEF", "NumeroRelationMatiereMEF", "TXiRelationMatiereMEF", false},
          {"TXiRelationServicePrevisionnelMatiereMEF", "NumeroServicePrev", "TXiServicePrevisionnel", false},
          // Parents' meetings and their links. TypeGenreRencontre: GR_Aucun 0 (no table), GR_Session 1,
          // GR_Professeur 2, GR_Responsable 3, GR_Rencontre 4.
          {"TXiSessionRencontre", "NumeroPeriodeCalendrier", "TXiPeriodeCalendrier", false},
          {"TXiRencontre", "NumeroClasse", "TXiClasse", false},
          {"TXiRencontre", "NumeroEleve", "TXiEleve", false},
          {"TXiRencontre", "NumeroMatiere", "TXiMatiere", false},
          {"TXiRencontre", "NumeroProfesseur", "TXiProfesseur", false},
          {"TXiRencontre", "NumeroSessionRencontre", "TXiSessionRencontre", false},
          {"TXiRelationClasseSessionRencontre", "NumeroClasse", "TXiClasse", false},
          {"TXiRelationClasseSessionRencontre", "NumeroSession", "TXiSessionRencontre", false},
          {"TXiRelationRencontreResponsable", "NumeroRencontre", "TXiRencontre", false},
          {"TXiRelationRencontreResponsable", "NumeroResponsable", "TXiResponsable", false},
          {"TXiRelationSessionRencontreProfSalle", "NumeroProfesseur", "TXiProfesseur", false},
          {"TXiRelationSessionRencontreProfSalle", "NumeroSalle", "TXiSalle", false},
          {"TXiRelationSessionRencontreProfSalle", "NumeroSessionRencontre", "TXiSessionRencontre", false},
          {"TXiDisponibiliteRencontre", "NumeroSessionRencontre", "TXiSessionRencontre", false},
          {"TXiDisponibiliteRencontre", "NumeroElement", "TXiProfesseur", false, false, "GenreElement", 2},
          {"TXiDisponibiliteRencontre", "NumeroElement", "TXiSessionRencontre", false, false, "GenreElement", 1},
          {"TXiDisponibiliteRencontre", "NumeroElement", "TXiResponsable", false, false, "GenreElement", 3},
          {"TXiDisponibiliteRencontre", "NumeroElement", "TXiRencontre", false, false, "GenreElement", 4},
          // Councils. TypeGenreParticipantConseil: pcProfesseur 0, pcPresident 1, pcEleve 2, pcParentDEleve 3,
          // pcAutre 4.
          {"TXiSessionConseil", "NumeroPeriodeNotation", "TXiPeriodeNotation", false},
          {"TXiConseilDeClasse", "NumeroCours", "TXiCours", false},
          {"TXiConseilDeClasse", "NumeroSession", "TXiSessionConseil", false},
          {"TXiHoraireSession", "NumeroSession", "TXiSessionConseil", false},
          {"TXiConvocationConseil", "NumeroConseil", "TXiConseilDeClasse", false},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiProfesseur", false, false, "GenreConvoque", 0},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiPresidentConseil", false, false, "GenreConvoque", 1},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiEleve", false, false, "GenreConvoque", 2},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiResponsable", false, false, "GenreConvoque", 3},
          {"TXiConvocationConseil", "NumeroConvoque", "TXiAutreParticipantConseil", false, false, "GenreConvoque", 4},
          {"TXiIndisponibiliteConseil", "NumeroConseil", "TXiConseilDeClasse", false},
          {"TXiIndisponibiliteParticipantConseil", "NumeroSession", "TXiSessionConseil", false},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiProfesseur", false, false,
           "GenreParticipant", 0},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiPresidentConseil", false, false,
           "GenreParticipant", 1},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiEleve", false, false, "GenreParticipant",
           2},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiResponsable", false, false,
           "GenreParticipant", 3},
          {"TXiIndisponibiliteParticipantConseil", "NumeroParticipant", "TXiAutreParticipantConseil", false, false,
           "GenreParticipant", 4},
          {"TXiCoursGenantSession", "NumeroCours", "TXiCours", false},
          {"TXiCoursGenantSession", "NumeroSession", "TXiSessionConseil", false},
      },
      &JeuDrv()};
  // The static is built on the first call, together with the call to JeuDrv in its initialiser;
  // later calls return the same object, so makers can share it and keep the reference. A further
  // table takes a name in the first list, one row per unique key and one row per reference, or one
  // per genre value where a genre picks the target. Genre numbers belong to the enumeration of
  // their own field: 1 is a group under GenreRessource, but a class under GenreArticle of
  // TXiDisponibilite and a subject under GenreFamille.
  return jeu;
}

// Makes the records for the four references that TXiCours carries without the optional flag:
// NumeroMatiere, NumeroPonderation, NumeroAlternance and NumeroModalite. Each block prepares a
// record, creates it, then tells its table which number is the reserved one; the modality table
// gets a second one, "CG". Run it once on a base, and before anything makes a 1/1 weighting:
// numerator and denominator form a unique key, so a second such record is a duplicate, and the 0
// that stands for a refusal would be handed on as the reserved number.
TArticlesReserves EnregistrerArticlesReserves(TBaseXiZYV& ABase) {
  // The numbers are collected as they are made, because tests need them for records of their own:
  // a forecast structure, for instance, is given the neutral weighting by its number.
  TArticlesReserves r;
  TypeMatiere matiere;
  // The local record has no initialiser of its own, so this call has to come before any use of it.
  // Nothing is changed afterwards: the empty subject is a new subject saved with the defaults it
  // gets here.
  ABase.FMatiere->InitialiserArticle(matiere);
  // A refused creation does not stop the function. It leaves 0 in the field, the remaining records
  // are still made, and the loop at the end reports it.
  r.MatiereVide = ABase.FMatiere->CreerCS(matiere);
  // Nothing set in the record above says that it is the empty one. The table is told so here, by
  // number, and the number exists only once the record has been created.
  ABase.FMatiere->SetNumeroArticleVide(r.MatiereVide);

  // The braces value-initialise the record, in place of the InitialiserArticle used for the other
  // tables. The two members that make up the key are then given explicitly, so the neutral
  // weighting does not depend on what a new weighting holds by default.
  TypePonderation neutre{};
  // 1/1 is the ratio that changes nothing: 120 weighted by it gives 120 * 1 / 1 = 120. Both
  // members must be set, since the denominator would otherwise not be a usable divisor.
  neutre.Numerateur = neutre.Denominateur = 1;
  // The pair (1, 1) is the whole key of TXiPonderation, so a base holds one such record. A test
  // that wants a weighting of 1/1 should take this number and not create another.
  r.PonderationNeutre = ABase.FPonderation->CreerCS(neutre);
  // The table has a call of its own for this record, where the subject table uses
  // SetNumeroArticleVide: 1/1 is a real ratio that can be calculated with, not a record without
  // content.
  ABase.FPonderation->SetNumeroPonderationNeutre(r.PonderationNeutre);

  TypeAlternance alternance;
  // The defaults come first and the origin after them, as this call could otherwise overwrite it.
  ABase.FAlternance->InitialiserArticle(alternance);
  // The same origin is used again below, when the number is registered. The two must agree, or the
  // table would hold under OCA_Vide an alternation whose own record names another origin.
  alternance.OrigineCreation = TypeOrigineCreationAlternance::OCA_Vide;
  r.AlternanceVide = ABase.FAlternance->CreerCS(alternance);
  // This table registers its standard alternations by origin: the first argument says which of
  // them is meant, the second gives its number. Only OCA_Vide is assigned by this function; a test
  // that works with another origin has to see to that one itself.
  ABase.FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide, r.AlternanceVide);

  // One variable serves for both modalities. The empty one is created while Code and Libelle still
  // hold what InitialiserArticle gave them, and the other from the same variable once both have
  // been replaced.
  TypeModalite modalite;
  // Called once for the two records. Repeated after Code and Libelle have been set further down,
  // it could wipe them out again.
  ABase.FModalite->InitialiserArticle(modalite);
  // This creation must stay ahead of the change of Code below. In the other order, the record
  // registered as the empty modality would carry the code and label of the second one.
  r.ModaliteVide = ABase.FModalite->CreerCS(modalite);
  // A course has to name a modality, as that reference lacks the optional flag. The number
  // registered here is what stands for "no particular modality", in place of a 0 that would point
  // at no record.
  ABase.FModalite->SetNumeroArticleVide(r.ModaliteVide);
  // Code is the key of TXiModalite, and the variable still holds the code of the empty modality.
  // Without this line the second creation would repeat the key of the first.
  modalite.Code = "CG";
  // The label has no part in the key, so a change to it has no bearing on whether the record is
  // accepted.
  modalite.Libelle = "Cours général";
  // Apart from code and label, the record is saved with whatever the variable held after the first
  // creation. A field set for the empty modality further up would therefore turn up in this one
  // too, unless it is set again in between.
  r.ModaliteCG = ABase.FModalite->CreerCS(modalite);
  // The modality table keeps two reserved numbers, and each has its own call: the first record
  // went to SetNumeroArticleVide, this one goes to SetNumeroCG. If the two numbers were exchanged,
  // the check below would still pass, since it only looks for zeros.
  ABase.FModalite->SetNumeroCG(r.ModaliteCG);

  // One pass checks the numbers after they have been registered. EXPECT_NE notes a failure and
  // goes on, so a single run reports each refused creation. ASSERT_NE would not compile here:
  // GoogleTest's fatal checks leave the function by a return without a value, and this function
  // returns a record.
  for (uint32_t numero : {r.MatiereVide, r.PonderationNeutre, r.AlternanceVide, r.ModaliteVide, r.ModaliteCG})
    EXPECT_NE(numero, 0u);
  // The result is returned even after a failed check, with 0 in place of the number concerned.
  // Later failures of the same test can follow from that 0, so the first one in the output is the
  // one to look at.
  return r;
}

}  // namespace nv::test

namespace nv::test {

// Makes the empty class, part and group, after the reserved teachers. The order follows the
// references of the set above: a class names teachers, an establishment and a constraints record,
// and a part names its class. AFabrique supplies the plain records, the establishment and the
// constraints; the reserved ones are created directly through their tables, where their numbers
// are then registered. AFabrique must work on the same base as ABase, because the numbers it makes
// are stored in records created through ABase; a number from another base would name nothing here,
// or a different record.
TStructureReservee EnregistrerStructureReservee(TBaseXiZYV& ABase, TFabriqueArticles& AFabrique) {
  // Gathers numbers from two sources: the teachers come from EnregistrerProfesseursReserves, the
  // class, part and group from the creations below.
  TStructureReservee r;
  // This has to come before the class. TXiClasse refers to a teacher twice, by NumeroProfPrincipal
  // and NumeroProfPrincipal2, neither with the optional flag, and no line below sets them. The
  // class is saved with the values InitialiserArticle gives them, so the teachers have to be in
  // the base by then.
  const TProfesseursReserves professeurs = EnregistrerProfesseursReserves(ABase);
  // The helper has created the teachers already; their numbers are only passed on here, so that
  // the caller finds the whole reserved structure in one result.
  r.ProfesseurVide = professeurs.Vide;
  // Kept as a field of its own beside ProfesseurVide, so that a test says by name which of the two
  // teachers it means.
  r.ProfesseurNonDesigne = professeurs.NonDesigne;

  // A new class takes the main establishment.
  if (ABase.FEtablissementBase->NumeroPrincipal() == 0) AFabrique.Creer("TXiEtablissementBase");
  // The establishment was either there already, in which case NumeroPrincipal gave something other
  // than 0 and the maker was not called, or it has just been made. Its number is not kept, because
  // the class receives it when it is initialised.
  TypeClasse classe;
  // NumeroEtablissement lacks the optional flag and no line below fills it in, so it has to come
  // from this call. That is why the call cannot move above the step that makes sure of an
  // establishment.
  ABase.FClasse->InitialiserArticle(classe);
  // NumeroContraintes must name a record too, and here the record is made on the spot. The line
  // belongs between InitialiserArticle, which could overwrite the number, and CreerCS, after which
  // it would come too late to be saved with the class.
  classe.NumeroContraintes = AFabrique.Creer("TXiContraintesClasse");
  // Nom is the one key listed for TXiClasse, and no line here sets it: the empty class is saved
  // under the name InitialiserArticle gives it. A test's own classes therefore need names that
  // differ from that one.
  r.ClasseVide = ABase.FClasse->CreerCS(classe);
  // The number is registered straight after the creation, before the part and the group are
  // initialised, so both are prepared on a base that already knows its empty class.
  ABase.FClasse->SetNumeroArticleVide(r.ClasseVide);

  TypePartieDeClasse partie;
  // Of the part's references, NumeroPartition and NumeroDivisionGEP carry the optional flag, and
  // ValeurGeneration is a subject number only when GenerationAutomatique is 1. That leaves
  // NumeroClasse, set on the next line, as the one that has to name a record in any case.
  ABase.FPartieDeClasse->InitialiserArticle(partie);
  // The empty part belongs to the empty class, hence the order of the two blocks. Had the class
  // been refused, r.ClasseVide would be 0 and the part would name no class, so a failure on the
  // part can be a mere consequence of one on the class.
  partie.NumeroClasse = r.ClasseVide;
  // The key of a part is its partition together with its name; the class is not in it. No
  // partition is chosen here, so the empty part is told from the others by that pair as
  // InitialiserArticle left it.
  r.PartieVide = ABase.FPartieDeClasse->CreerCS(partie);
  // Tables number their records separately, so PartieVide may well equal ClasseVide. Each table is
  // told its own reserved number, and neither may be used for the other even when a test shows
  // them to be the same.
  ABase.FPartieDeClasse->SetNumeroArticleVide(r.PartieVide);

  TypeGroupe groupe;
  // The group's references, NumeroContrat, NumeroGroupeGEP and NumeroNiveau, all carry the
  // optional flag. The defaults are therefore enough, and the block uses no number made above,
  // unlike the part, which is tied to its class.
  ABase.FGroupe->InitialiserArticle(groupe);
  // No component is added. The members of a group are records of TXiRelationGroupeComposante, and
  // this function writes none, so the group is empty in that sense as well.
  r.GroupeVide = ABase.FGroupe->CreerCS(groupe);
  // With this call the class, part and group tables each know their reserved record. What a test
  // creates afterwards is prepared on that state, so this function belongs before a test's own
  // classes, parts and groups.
  ABase.FGroupe->SetNumeroArticleVide(r.GroupeVide);

  // Checked without stopping, as in the function above. The empty teacher comes from the helper,
  // so the check covers that path too. When class and part fail together, start with the class, as
  // the part was given its number.
  for (uint32_t numero : {r.ProfesseurVide, r.ClasseVide, r.PartieVide, r.GroupeVide}) EXPECT_NE(numero, 0u);
  // The caller receives numbers only. The records stay in the base behind ABase, so the result has
  // a meaning for that base and for no other.
  return r;
}

}  // namespace nv::test
