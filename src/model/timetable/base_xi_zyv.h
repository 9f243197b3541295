// The timetable product's base (`TBaseXiZYV`): the shared school base with the product's nine parameter
// blocks, its 87 timetable tables, the tables of its genres, and its 24 query objects and 8 display-query
// objects, each created after the shared ones.
//
// As in the shared base, everything it creates is a row of a list, in creation order: class, the field
// of the base that keeps it, and the base objects its constructor takes, in the constructor's order
// (`NV_PARAMETRES_ZYV`, `NV_BASE_ZYV`, `NV_REQUETES_ZYV`, `NV_REQUETES_VISU_ZYV`); every object a row
// takes was created by an earlier row of either base, with one exception: the family relations are
// created before the courses and get no course table (they reach courses through the genre `FamCours`).
// Blocks and queries come from the constructors registered under their class names, else stand-ins.
//
// Genres: for each of the eleven genre enumerations its tables name, one array of tables by value (the
// table of a value, nil when it has none). The `TableDuGenre...` methods read the base's declarations;
// the `ClasseTableDuGenre...` class functions answer the same classes without a base.
//
// Ownership and threads: as `TBaseXiDrv`.
#pragma once

#include <cstdint>

#include "model/shared/base_xi_drv.h"
#include "model/timetable/parametres_nouvelle_base.h"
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

namespace nv {

// The product's parameter blocks in creation order: E(class, field, blocks its constructor takes...).
#define NV_PARAMETRES_ZYV(E)                                           \
  E(TParametresSite, FParametresSite)                                  \
  E(TParametresTachesAuto, FParametresTachesAuto)                      \
  E(TParametresProprietes, FParametresProprietes, FParametresAnnee)    \
  E(TParametresStatistiques, FParametresStatistiques)                  \
  E(TParametresGEP, FParametresGEP)                                    \
  E(TParametresConfiguration, FParametresConfiguration)                \
  E(TParametresCalculateur, FParametresCalculateur, FParametresGrille) \
  E(TParametresIdentite, FParametresIdentite)                          \
  E(TParametresLibelle, FParametresLibelle, FParametresGrille)

// The timetable tables in creation order: E(class, field, constructor arguments...).
#define NV_BASE_ZYV(E)                                                                                                \
  E(TXiJourFerie, FJourFerie)                                                                                         \
  E(TXiModalite, FModalite, FModaliteGEP)                                                                             \
  E(TXiResponsablesEleveGEP, FResponsablesEleveGEP, FLienParente, FResponsableGEP)                                    \
  E(TXiEleveGEP, FEleveGEP, FDivisionGEP, FMEFGEP, FMotifDeSortie, FPays, FProvenance, FRegimeEleve, FRegimeSortie,   \
    FResponsablesEleveGEP, FStatutEleve, FVille)                                                                      \
  E(TXiRelationGroupeEleveGEP, FRelationGroupeEleveGEP, FEleveGEP, FGroupeGEP)                                        \
  E(TXiServiceGEP, FServiceGEP, FDisciplineGEP, FEtablissementBase, FGroupeGEP, FMatiereGEP, FModaliteGEP,            \
    FProfesseurGEP)                                                                                                   \
  E(TXiRelationDivisionMEFGEP, FRelationDivisionMEFGEP, FDivisionGEP, FMEFGEP)                                        \
  E(TXiMotifAbsenceRessource, FMotifAbsenceRessource)                                                                 \
  E(TXiLibelleCours, FLibelleCours)                                                                                   \
  E(TXiRelationProfesseurProfesseurGEP, FRelationProfesseurProfesseurGEP, FProfesseur, FProfesseurGEP)                \
  E(TXiGroupe, FGroupe, FContrat, FGroupeGEP, FNiveau)                                                                \
  E(TXiClasse, FClasse, FCalendrier, FContraintesClasse, FDivisionGEP, FEtablissementBase, FNiveau, FProfesseur,      \
    FParametresGrille)                                                                                                \
  E(TXiPartition, FPartition, FClasse)                                                                                \
  E(TXiPartieDeClasse, FPartieDeClasse, FClasse, FDivisionGEP, FMatiere, FPartition)                                  \
  E(TXiRelationGroupeComposante, FRelationGroupeComposante, FClasse, FGroupe, FPartieDeClasse)                        \
  E(TXiRelationPartiesDeClasse, FRelationPartiesDeClasse, FPartieDeClasse)                                            \
  E(TXiPonderation, FPonderation)                                                                                     \
  E(TXiAbsenceRessource, FAbsenceRessource, FClasse, FMotifAbsenceRessource, FProfesseur)                             \
  E(TXiRelationProfMatiere, FRelationProfMatiere, FMatiere, FProfesseur)                                              \
  E(TXiRelationClasseMatiere, FRelationClasseMatiere, FClasse, FMatiere)                                              \
  E(TXiRelationProfAHE, FRelationProfAHE, FAHE, FProfesseur)                                                          \
  E(TXiContrainteMatiereClasse, FContrainteMatiereClasse, FClasse, FMatiere)                                          \
  E(TXiStructurePRV, FStructurePRV, FDiscipline, FMatiere, FNiveau, FPonderation)                                     \
  E(TXiRelationDisciplineStructurePRV, FRelationDisciplineStructurePRV, FDiscipline, FStructurePRV)                   \
  E(TXiMEF, FMEF, FMEFGEP, FNiveau, FParametresPrevisionnel)                                                          \
  E(TXiRelationClassePrevMef, FRelationClassePrevMef, FClassePrev, FMEF)                                              \
  E(TXiEleve, FEleve, FCoordonnees, FDivisionGEP, FEleveGEP, FEtablissementBase, FMEF, FMotifDeSortie, FPays,         \
    FProvenance, FRegimeEleve, FRegimeSortie, FStatutEleve, FVille)                                                   \
  E(TXiRelationClasseMEF, FRelationClasseMEF, FClasse, FMEF)                                                          \
  E(TXiRelationMatiereMEF, FRelationMatiereMEF, FDiscipline, FMatiere, FMEF, FPonderation, FParametresPrevisionnel)   \
  E(TXiRelationStructureMatiereMEF, FRelationStructureMatiereMEF, FRelationMatiereMEF, FStructurePRV)                 \
  E(TXiRelationRelationsMatiereMEF, FRelationRelationsMatiereMEF, FRelationMatiereMEF)                                \
  E(TXiFamille, FFamille)                                                                                             \
  E(TXiSousFamille, FSousFamille, FFamille)                                                                           \
  E(TXiRelationFamille, FRelationFamille, FClasse, /* FCours, created later */ nullptr, FEleve, FFamille, FGroupe,    \
    FMatiere, FProfesseur, FSalle, FSousFamille)                                                                      \
  E(TXiPeriodeNotation, FPeriodeNotation)                                                                             \
  E(TXiSessionConseil, FSessionConseil, FPeriodeNotation, FParametresGrille, FParametresAnnee)                        \
  E(TXiPresidentConseil, FPresidentConseil, FCivilite, FCoordonnees)                                                  \
  E(TXiHoraireSession, FHoraireSession, FSessionConseil)                                                              \
  E(TXiAutreParticipantConseil, FAutreParticipantConseil, FCivilite, FCoordonnees)                                    \
  E(TXiIndisponibiliteParticipantConseil, FIndisponibiliteParticipantConseil, FAutreParticipantConseil, FEleve,       \
    FPresidentConseil, FProfesseur, FResponsable, FSessionConseil)                                                    \
  E(TXiCours, FCours, FAlternance, FCalendrier, FLibelleCours, FMatiere, FModalite, FPonderation, FPresidentConseil,  \
    FSite)                                                                                                            \
  E(TXiRelationCoursEtiquette, FRelationCoursEtiquette, FCours, FEtiquetteCours)                                      \
  E(TXiRelationCours, FRelationCours, FCours)                                                                         \
  E(TXiAnnulationCours, FAnnulationCours, FAbsenceRessource, FCours)                                                  \
  E(TXiRelationCoursSubstitut, FRelationCoursSubstitut, FCours)                                                       \
  E(TXiDisponibilite, FDisponibilite, FClasse, FCours, FProfesseur, FSalle)                                           \
  E(TXiConseilDeClasse, FConseilDeClasse, FCours, FSessionConseil)                                                    \
  E(TXiIndisponibiliteConseil, FIndisponibiliteConseil, FConseilDeClasse)                                             \
  E(TXiConvocationConseil, FConvocationConseil, FAutreParticipantConseil, FConseilDeClasse, FEleve, FResponsable)     \
  E(TXiCoursGenantSession, FCoursGenantSession, FCours, FSessionConseil)                                              \
  E(TXiRelationCoursRessource, FRelationCoursRessource, FAlternance, FClasse, FCours, FGroupe, FMatiere,              \
    FPartieDeClasse, FPonderation, FProfesseur, FSalle)                                                               \
  E(TXiSessionRencontre, FSessionRencontre, FPeriodeCalendrier, FParametresAnnee)                                     \
  E(TXiRencontre, FRencontre, FClasse, FEleve, FMatiere, FProfesseur, FSessionRencontre)                              \
  E(TXiRelationClasseSessionRencontre, FRelationClasseSessionRencontre, FClasse, FSessionRencontre)                   \
  E(TXiResponsablesEleve, FResponsablesEleve, FEleve, FLienParente, FResponsable)                                     \
  E(TXiRelationRencontreResponsable, FRelationRencontreResponsable, FRencontre, FResponsable)                         \
  E(TXiRelationSessionRencontreProfSalle, FRelationSessionRencontreProfSalle, FProfesseur, FSalle, FSessionRencontre) \
  E(TXiDisponibiliteRencontre, FDisponibiliteRencontre, FProfesseur, FRencontre, FResponsable, FSessionRencontre)     \
  E(TXiRelationProfsIncompatibles, FRelationProfsIncompatibles, FProfesseur)                                          \
  E(TXiRelationProfNiveau, FRelationProfNiveau, FNiveau, FProfesseur)                                                 \
  E(TXiRelationRemplacantMatiere, FRelationRemplacantMatiere, FMatiere, FProfesseur)                                  \
  E(TXiRelationCoursServiceGEP, FRelationCoursServiceGEP, FCours, FServiceGEP)                                        \
  E(TXiRelationMatiereEleveGEP, FRelationMatiereEleveGEP, FEleveGEP, FMatiereGEP)                                     \
  E(TXiRelationMatiereMEFGEP, FRelationMatiereMEFGEP, FMatiereGEP, FMEFGEP)                                           \
  E(TXiRelationGroupeDivisionGEP, FRelationGroupeDivisionGEP, FDivisionGEP, FGroupeGEP)                               \
  E(TXiRelationRessourceEleve, FRelationRessourceEleve, FClasse, FEleve, FPartieDeClasse)                             \
  E(TXiRelationMatiereEleve, FRelationMatiereEleve, FEleve, FMatiere)                                                 \
  E(TXiAlignementPrevisionnel, FAlignementPrevisionnel, FMatiere)                                                     \
  E(TXiAlignementMatierePrevisionnel, FAlignementMatierePrevisionnel, FAlignementPrevisionnel, FMatiere)              \
  E(TXiServicePrevisionnel, FServicePrevisionnel, FAlignementMatierePrevisionnel, FClassePrev, FDiscipline, FMatiere, \
    FPonderation)                                                                                                     \
  E(TXiRelationServicesPrevisionnels, FRelationServicesPrevisionnels, FServicePrevisionnel)                           \
  E(TXiCoursPrevisionnel, FCoursPrevisionnel, FAlignementPrevisionnel, FNiveau, FServicePrevisionnel)                 \
  E(TXiProfesseurPrevisionnel, FProfesseurPrevisionnel, FAlignementMatierePrevisionnel, FDiscipline, FProfesseur)     \
  E(TXiRelationProfesseurPrevisionnel, FRelationProfesseurPrevisionnel, FProfesseurPrevisionnel)                      \
  E(TXiRelationServicePrevisionnelMatiereMEF, FRelationServicePrevisionnelMatiereMEF, FRelationMatiereMEF,            \
    FServicePrevisionnel)                                                                                             \
  E(TXiViolation, FViolation, FClasse, FContrainteMatiereClasse, FPartieDeClasse, FProfesseur, FSalle)                \
  E(TXiRelationViolationCours, FRelationViolationCours, FCours, FViolation)                                           \
  E(TXiRelationAssouplissementMatiereRessource, FRelationAssouplissementMatiereRessource, FClasse, FMatiere)          \
  E(TXiPrioriteRessourceGroupeDeSalles, FPrioriteRessourceGroupeDeSalles, FClasse, FGroupe, FPartieDeClasse,          \
    FProfesseur, FSalle)                                                                                              \
  E(TXiPoleDisciplinaire, FPoleDisciplinaire, FProfesseur)                                                            \
  E(TXiRelationProfPoleDisciplinaire, FRelationProfPoleDisciplinaire, FPoleDisciplinaire, FProfesseur)                \
  E(TXiRelationStructureServiceClassePrev, FRelationStructureServiceClassePrev, FServicePrevisionnel,                 \
    FStructureClassePrev)                                                                                             \
  E(TXiPublication, FPublication, FCalendrier, FClasse, FEleve, FGroupe, FPartieDeClasse, FProfesseur, FResponsable,  \
    FSalle)                                                                                                           \
  E(TXiModificationRessource, FModificationRessource, FClasse, FEleve, FGroupe, FPartieDeClasse, FProfesseur,         \
    FResponsable, FSalle)                                                                                             \
  E(TXiSaisiePrecision, FSaisiePrecision, FAlternance, FMatiere, FPartition, FPonderation, FRelationCoursRessource)   \
  E(TXiPrefsOptim, FPrefsOptim, FClasse, FProfesseur)                                                                 \
  E(TXiRelationAbsenceProf, FRelationAbsenceProf, FAbsenceRessource, FProfesseur)

// The product's queries, then its display queries, in creation order: E(class, field, arguments...).
#define NV_REQUETES_ZYV(E)                                                                                             \
  E(TRequetesPlaces, FRequetesPlaces, FJourFerie, FParametresGrille, FParametresAnnee)                                 \
  E(TRequetesRessource, FRequetesRessource, FProfesseur, FGroupe, FClasse, FPartieDeClasse, FSalle,                    \
    FRelationGroupeComposante, FCalendrier, FRelationPartiesDeClasse, FRelationSalles, FAbsenceRessource,              \
    FRelationCoursRessource, FCours, FMatiere, FPartition, InfoParGenre())                                             \
  E(TRequetesModificationRessource, FRequetesModificationRessource, FModificationRessource, FRelationRessourceEleve,   \
    FRequetesRessource)                                                                                                \
  E(TRequetesAlternance, FRequetesAlternance, FAlternance, FCalendrier, FCours,                                        \
    FRelationAlternancePeriodeCalendrierCalendrier, FRelationCoursRessource)                                           \
  E(TRequetesDomaines, FRequetesDomaines, FCalendrier, FPeriodeCalendrier,                                             \
    FRelationAlternancePeriodeCalendrierCalendrier, FParametresAnnee)                                                  \
  E(TRequetesCours, FRequetesCours, FAlternance, FProfesseur, FGroupe, FClasse, FPartieDeClasse, FSalle,               \
    FRelationAlternancePeriodeCalendrierCalendrier, FRelationGroupeComposante, FCalendrier, FRelationPartiesDeClasse,  \
    FRelationSalles, FRelationCoursRessource, FCours, FMatiere, FParametresGrille, FParametresAnnee,                   \
    FRequetesAlternance, FRequetesDomaines, FRequetesPlaces, FRequetesRessource)                                       \
  E(TRequetesSessionsConseil, FRequetesSessionsConseil, FSessionConseil, FConseilDeClasse, FCours,                     \
    FCoursGenantSession, FRelationCoursRessource, FParametresGrille, FParametresAnnee, FRequetesPlaces,                \
    FRequetesRessource)                                                                                                \
  E(TRequetesConseils, FRequetesConseils, FConseilDeClasse, FSessionConseil, FHoraireSession, FCours, FClasse,         \
    FRelationCoursRessource, FConvocationConseil, FParametresGrille, FRequetesSessionsConseil)                         \
  E(TRequetesContrat, FRequetesContrat, FClasse, FContrat, FDivisionGEP, FGroupe, FRelationGroupeComposante)           \
  E(TRequetesDisponibilite, FRequetesDisponibilite, FProfesseur, FClasse, FSalle, FCours, FDisponibilite,              \
    FPartieDeClasse, FRelationSalles, FParametresAnnee, FRequetesDomaines)                                             \
  E(TRequetesAbsenceRessource, FRequetesAbsenceRessource, FAbsenceRessource, FRelationAbsenceProf,                     \
    FMotifAbsenceRessource, FParametresGrille, FParametresAnnee, FJourFerie, FRequetesPlaces)                          \
  E(TRequetesPrecisions, FRequetesPrecisions, FCours, FAlternance, FRelationCoursRessource, FRelationGroupeComposante, \
    FSalle, FMatiere, FProfesseur, FRelationRessourceEleve, FPartieDeClasse, FParametresSite, FRequetesRessource)      \
  E(TRequetesPrevisionnels, FRequetesPrevisionnels, FCoursPrevisionnel, FPonderation, FServicePrevisionnel,            \
    FProfesseurPrevisionnel, FRelationProfesseurPrevisionnel, FAlignementMatierePrevisionnel, FClassePrev,             \
    FRelationClassePrevMef, FRelationServicePrevisionnelMatiereMEF, FRelationMatiereMEF, FMEF, FStructurePRV,          \
    FDiscipline, FProfesseur, FMatiere)                                                                                \
  E(TRequetesRencontres, FRequetesRencontres, FResponsablesEleve, FRencontre, FSessionRencontre,                       \
    FRelationRencontreResponsable, FPeriodeCalendrier)                                                                 \
  E(TRequetesEleves, FRequetesEleves, FRequetesPrecisions, FRelationCoursRessource, FRelationRessourceEleve,           \
    FRelationGroupeComposante, FProfesseur, FCours, FEleve)                                                            \
  E(TRequetesSubstituts, FRequetesSubstituts, FCours, FRelationCoursSubstitut, FRelationCoursRessource,                \
    FAnnulationCours, FRequetesRessource, FRequetesPlaces, FParametresAnnee, FRequetesSessionsConseil,                 \
    FRequetesConseils)                                                                                                 \
  E(TRequetesAnnulationsCours, FRequetesAnnulationsCours, FAnnulationCours, FCours, FRelationCoursSubstitut,           \
    FRelationCoursRessource, FAbsenceRessource, FRequetesRessource, FRequetesPlaces, FRequetesAbsenceRessource)        \
  E(TRequetesStructuresGEP, FRequetesStructuresGEP, FDivisionGEP, FRelationGroupeDivisionGEP, FRelationGroupeEleveGEP, \
    FEleveGEP)                                                                                                         \
  E(TRequetesZYVPersonne, FRequetesZYVPersonne, FAutreParticipantConseil, FPresidentConseil, FEleve, FProfesseur,      \
    FResponsable, FPersonnel, FInspecteurPedagogique, FRequetesCoordonnees)                                            \
  E(TRequetesZYVSconet, FRequetesZYVSconet, FResponsable, FEleve)                                                      \
  E(TRequetesEtiquetteCours, FRequetesEtiquetteCours, FEtiquetteCours, FCours, FRequetesSubstituts)                    \
  E(TRequetesContraintes, FRequetesContraintes, FProfesseur, FContraintesProfesseur, FClasse, FContraintesClasse,      \
    FPartieDeClasse, FGroupe, FSalle)                                                                                  \
  E(TRequetesRelationPartiesDeClasse, FRequetesRelationPartiesDeClasse, FRelationGroupeComposante,                     \
    FRelationCoursRessource, FCours, FPartieDeClasse, FRequetesRessource)                                              \
  E(TRequetesRelationRessourceEleve, FRequetesRelationRessourceEleve, FPartieDeClasse, FRelationRessourceEleve,        \
    FRequetesRelationPartiesDeClasse)
#define NV_REQUETES_VISU_ZYV(E)                                                                                        \
  E(TRequetesVisuFamille, FRequetesVisuFamille, FFamille, FRelationFamille, FSousFamille)                              \
  E(TRequetesVisuGroupeGEP, FRequetesVisuGroupeGEP, FGroupeGEP)                                                        \
  E(TRequetesVisuRessource, FRequetesVisuRessource, FCalendrier, FCivilite, FClasse, FEleve, FGroupe, FNiveau,         \
    FPartieDeClasse, FPartition, FProfesseur, FRelationRessourceEleve, FResponsable, FSalle, FRequetesRessource)       \
  E(TRequetesVisuProfils, FRequetesVisuProfils, FAutorisationProfesseur)                                               \
  E(TRequetesVisuEtiquetteCours, FRequetesVisuEtiquettes, FEtiquetteCours, FCours, FAnnulationCours,                   \
    FAbsenceRessource, FRelationCoursEtiquette, FRelationCoursRessource, FRelationCoursSubstitut, FRequetesSubstituts, \
    FRequetesAbsenceRessource, FRequetesVisuRessource)                                                                 \
  E(TRequetesVisuZYVPersonne, FRequetesVisuZYVPersonne, FProfesseur, FPresidentConseil, FAutreParticipantConseil,      \
    FCivilite, FDepartement, FRequetesZYVPersonne, FRequetesVisuVille)                                                 \
  E(TRequetesVisuCours, FRequetesVisuCours, FCours, FRelationCoursRessource, FRequetesCours)                           \
  E(TRequetesVisuZYVMessage, FRequetesVisuZYVMessage, FFichierExterne, FLettreType, FLettreEnvoyee, FSMSType,          \
    FSMSEnvoye, FProfesseur, FEleve, FResponsable, FPresidentConseil, FAutreParticipantConseil,                        \
    FInspecteurPedagogique, FCivilite)

class TBaseXiZYV : public TBaseXiDrv {
  NV_CLASSE(TBaseXiZYV, TBaseXiDrv)
 public:
  explicit TBaseXiZYV(uint32_t ARangBase) : TBaseXiDrv(ARangBase) {}

  NV_PARAMETRES_ZYV(NV_BDRV_CHAMP_PARAMETRES)
  NV_BASE_ZYV(NV_BDRV_CHAMP)
  NV_REQUETES_ZYV(NV_BDRV_CHAMP_REQUETE)
  NV_REQUETES_VISU_ZYV(NV_BDRV_CHAMP_REQUETE)

  // The initial values of every block of a new base, shared ones included: the grid from AValeursDepart,
  // then the year, forecast, contact, properties, national, statistics, calculator, label and identity
  // blocks, the site block for a day of AValeursDepart's places, then the automatic tasks, configuration
  // and resources blocks. A stand-in block is left as it is.
  void InitialiserParametres(const TypeParametresGrilleNouvelleBase& AValeursDepart);

  // The table of a genre value in this base; nil when the value has none.
  TXiClientServeur_* TableDuGenreRessource(TypeGenreRessource AGenreRessource);
  TXiClientServeur_* TableDuGenreRessourceEx(TypeGenreRessourceEx AGenreRessourceEx);
  TXiClientServeur_* TableDeGenreFamille(TypeGenreFamille AGenreFamille);
  TXiClientServeur_* TableDuGenreRencontre(TypeGenreRencontre AGenre);
  TXiClientServeur_* TableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenreParticipant);
  TXiClientServeur_* TableArticleDispoDuGenre(TypeGenreArticleDispo AGenreArticleDispo);

  // The table class of a genre value, without a base; nil when the value has none (FamAucun, GR_Aucun).
  // A value outside its enumeration answers the teachers (resources) or the other participants.
  static const TClasse* ClasseTableDuGenreRessource(TypeGenreRessource AGenreRessource);
  static const TClasse* ClasseTableDuGenreRessourceEx(TypeGenreRessourceEx AGenreRessourceEx);
  static const TClasse* ClasseTableDeGenreFamille(TypeGenreFamille AGenreFamille);
  static const TClasse* ClasseTableDuGenreRencontre(TypeGenreRencontre AGenre);
  static const TClasse* ClasseTableDuGenreParticipantConseil(TypeGenreParticipantConseil AGenreParticipant);
  static const TClasse* ClasseTableArticleDispoDuGenre(TypeGenreArticleDispo AGenreArticleDispo);

  // The transient table of the base's computed sizes (the domain model creates it when the base is
  // opened; it is neither among the tables nor stored). The base owns it: a new one frees the previous
  // one, nil frees it.
  TObject* TableEffectifs() const { return FTableEffectifs.get(); }
  void DefinirTableEffectifs(TObject* ATable) { FTableEffectifs.reset(ATable); }

  // The school years the pupil screens consider in this base (the current year until they choose); each
  // base keeps its own, so switching the current base never mixes them.
  TypeGenresAnnees& AnneesEleveConsiderees() { return FAnneesEleveConsiderees; }

 protected:
  // Each step runs the shared base's step, then creates the rows of its list, in order.
  void InstancierParametresBase() override;
  void InstancierTables() override;
  void InstancierRequetes() override;
  void InstancierRequetesVisu() override;
  // After the shared genres: the message recipients, the articles of availabilities, the absences behind
  // cancellations, the families' elements, the subjects of parts made by subject, the meetings'
  // elements, the resources (and the extended resources), the councils' participants, and the national
  // divisions and groups of services and structure links.
  void InstancierInfoParGenre() override;

 private:
  UniqueObjet<TObject> FTableEffectifs;
  TypeGenresAnnees FAnneesEleveConsiderees{TypeGenreAnnee::IA_EnCours};
};

}  // namespace nv
