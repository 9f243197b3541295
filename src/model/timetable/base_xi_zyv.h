// The timetable product's base (`TBaseXiZYV`): the shared school base with the timetable tables added
// after the shared ones. Here in its least form: the tables that exist so far, and the genres of the
// references by genre that they hold.
//
// Its tables are the rows of `NV_BASE_ZYV`, as the shared base's are those of `NV_BASE_DRV`: class, the
// field of the base that keeps it, and the base objects its constructor takes, in the constructor's
// order; every object a constructor takes was created by an earlier row (of either list). The shared
// rows are created first.
//
// Ownership and threads: as `TBaseXiDrv`.
#pragma once

#include <cstdint>

#include "model/shared/base_xi_drv.h"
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

// The forecast tables (alignments, services and their tree, courses, teachers, structures, MEF links),
// the last rows of NV_BASE_ZYV.
#define NV_BASE_ZYV_PREVISIONNEL(E)                                                                                   \
  E(TXiAlignementPrevisionnel, FAlignementPrevisionnel, FMatiere)                                                     \
  E(TXiAlignementMatierePrevisionnel, FAlignementMatierePrevisionnel, FAlignementPrevisionnel, FMatiere)              \
  E(TXiServicePrevisionnel, FServicePrevisionnel, FAlignementMatierePrevisionnel, FClassePrev, FDiscipline, FMatiere, \
    FPonderation)                                                                                                     \
  E(TXiRelationServicesPrevisionnels, FRelationServicesPrevisionnels, FServicePrevisionnel)                           \
  E(TXiCoursPrevisionnel, FCoursPrevisionnel, FAlignementPrevisionnel, FNiveau, FServicePrevisionnel)                 \
  E(TXiProfesseurPrevisionnel, FProfesseurPrevisionnel, FAlignementMatierePrevisionnel, FDiscipline, FProfesseur)     \
  E(TXiRelationProfesseurPrevisionnel, FRelationProfesseurPrevisionnel, FProfesseurPrevisionnel)                      \
  E(TXiStructurePRV, FStructurePRV, FDiscipline, FMatiere, FNiveau, FPonderation)                                     \
  E(TXiRelationDisciplineStructurePRV, FRelationDisciplineStructurePRV, FDiscipline, FStructurePRV)                   \
  E(TXiRelationStructureMatiereMEF, FRelationStructureMatiereMEF, FRelationMatiereMEF, FStructurePRV)                 \
  E(TXiRelationStructureServiceClassePrev, FRelationStructureServiceClassePrev, FServicePrevisionnel,                 \
    FStructureClassePrev)                                                                                             \
  E(TXiRelationClassePrevMef, FRelationClassePrevMef, FClassePrev, FMEF)                                              \
  E(TXiRelationServicePrevisionnelMatiereMEF, FRelationServicePrevisionnelMatiereMEF, FRelationMatiereMEF,            \
    FServicePrevisionnel)

// The timetable tables in creation order: E(class, field, constructor arguments...).
#define NV_BASE_ZYV(E)                                                                                                \
  E(TXiLibelleCours, FLibelleCours)                                                                                   \
  E(TXiModalite, FModalite, FModaliteGEP)                                                                             \
  /* The class structure: groups, classes, partitions, parts, group components, part links. */                        \
  E(TXiGroupe, FGroupe, FContrat, FGroupeGEP, FNiveau)                                                                \
  E(TXiClasse, FClasse, FCalendrier, FContraintesClasse, FDivisionGEP, FEtablissementBase, FNiveau, FProfesseur,      \
    FParametresGrille)                                                                                                \
  E(TXiPartition, FPartition, FClasse)                                                                                \
  E(TXiPartieDeClasse, FPartieDeClasse, FClasse, FDivisionGEP, FMatiere, FPartition)                                  \
  E(TXiRelationGroupeComposante, FRelationGroupeComposante, FClasse, FGroupe, FPartieDeClasse)                        \
  E(TXiRelationPartiesDeClasse, FRelationPartiesDeClasse, FPartieDeClasse)                                            \
  E(TXiPonderation, FPonderation)                                                                                     \
  E(TXiPresidentConseil, FPresidentConseil, FCivilite, FCoordonnees)                                                  \
  E(TXiAutreParticipantConseil, FAutreParticipantConseil, FCivilite, FCoordonnees)                                    \
  E(TXiCours, FCours, FAlternance, FCalendrier, FLibelleCours, FMatiere, FModalite, FPonderation, FPresidentConseil,  \
    FSite)                                                                                                            \
  E(TXiRelationCours, FRelationCours, FCours)                                                                         \
  E(TXiRelationCoursSubstitut, FRelationCoursSubstitut, FCours)                                                       \
  E(TXiRelationCoursRessource, FRelationCoursRessource, FAlternance, FClasse, FCours, FGroupe, FMatiere,              \
    FPartieDeClasse, FPonderation, FProfesseur, FSalle)                                                               \
  /* MEFs, national services, course tags and services. */                                                            \
  E(TXiServiceGEP, FServiceGEP, FDisciplineGEP, FEtablissementBase, FGroupeGEP, FMatiereGEP, FModaliteGEP,            \
    FProfesseurGEP)                                                                                                   \
  E(TXiMEF, FMEF, FMEFGEP, FNiveau, FPrevisionnelMEF)                                                                 \
  E(TXiRelationMatiereMEF, FRelationMatiereMEF, FDiscipline, FMatiere, FMEF, FPonderation, FPrevisionnelMEF)          \
  E(TXiRelationRelationsMatiereMEF, FRelationRelationsMatiereMEF, FRelationMatiereMEF)                                \
  E(TXiRelationCoursEtiquette, FRelationCoursEtiquette, FCours, FEtiquetteCours)                                      \
  E(TXiRelationCoursServiceGEP, FRelationCoursServiceGEP, FCours, FServiceGEP)                                        \
  E(TXiRelationMatiereMEFGEP, FRelationMatiereMEFGEP, FMatiereGEP, FMEFGEP)                                           \
  /* National pupils and structure; pupils, their responsibles, subjects and memberships. */                          \
  E(TXiResponsablesEleveGEP, FResponsablesEleveGEP, FLienParente, FResponsableGEP)                                    \
  E(TXiEleveGEP, FEleveGEP, FDivisionGEP, FMEFGEP, FMotifDeSortie, FPays, FProvenance, FRegimeEleve, FRegimeSortie,   \
    FResponsablesEleveGEP, FStatutEleve, FVille)                                                                      \
  E(TXiRelationGroupeEleveGEP, FRelationGroupeEleveGEP, FEleveGEP, FGroupeGEP)                                        \
  E(TXiRelationMatiereEleveGEP, FRelationMatiereEleveGEP, FEleveGEP, FMatiereGEP)                                     \
  E(TXiRelationDivisionMEFGEP, FRelationDivisionMEFGEP, FDivisionGEP, FMEFGEP)                                        \
  E(TXiRelationGroupeDivisionGEP, FRelationGroupeDivisionGEP, FDivisionGEP, FGroupeGEP)                               \
  E(TXiEleve, FEleve, FCoordonnees, FDivisionGEP, FEleveGEP, FEtablissementBase, FMEF, FMotifDeSortie, FPays,         \
    FProvenance, FRegimeEleve, FRegimeSortie, FStatutEleve, FVille)                                                   \
  E(TXiRelationClasseMEF, FRelationClasseMEF, FClasse, FMEF)                                                          \
  E(TXiResponsablesEleve, FResponsablesEleve, FEleve, FLienParente, FResponsable)                                     \
  E(TXiRelationRessourceEleve, FRelationRessourceEleve, FClasse, FEleve, FPartieDeClasse)                             \
  E(TXiRelationMatiereEleve, FRelationMatiereEleve, FEleve, FMatiere)                                                 \
  /* Teachers' links, poles and class subjects; families (the relation table gets no course table). */                \
  E(TXiRelationProfesseurProfesseurGEP, FRelationProfesseurProfesseurGEP, FProfesseur, FProfesseurGEP)                \
  E(TXiRelationProfMatiere, FRelationProfMatiere, FMatiere, FProfesseur)                                              \
  E(TXiRelationClasseMatiere, FRelationClasseMatiere, FClasse, FMatiere)                                              \
  E(TXiRelationProfAHE, FRelationProfAHE, FAHE, FProfesseur)                                                          \
  E(TXiFamille, FFamille)                                                                                             \
  E(TXiSousFamille, FSousFamille, FFamille)                                                                           \
  E(TXiRelationFamille, FRelationFamille, FClasse, nullptr, FEleve, FFamille, FGroupe, FMatiere, FProfesseur, FSalle, \
    FSousFamille)                                                                                                     \
  E(TXiRelationProfsIncompatibles, FRelationProfsIncompatibles, FProfesseur)                                          \
  E(TXiRelationProfNiveau, FRelationProfNiveau, FNiveau, FProfesseur)                                                 \
  E(TXiRelationRemplacantMatiere, FRelationRemplacantMatiere, FMatiere, FProfesseur)                                  \
  E(TXiPoleDisciplinaire, FPoleDisciplinaire, FProfesseur)                                                            \
  E(TXiRelationProfPoleDisciplinaire, FRelationProfPoleDisciplinaire, FPoleDisciplinaire, FProfesseur)                \
  /* Absences and cancellations, subject constraints and violations, availabilities and holidays, */                  \
  /* modification and publication dates, placement preferences, precision entries. */                                 \
  E(TXiMotifAbsenceRessource, FMotifAbsenceRessource)                                                                 \
  E(TXiAbsenceRessource, FAbsenceRessource, FClasse, FMotifAbsenceRessource, FProfesseur)                             \
  E(TXiRelationAbsenceProf, FRelationAbsenceProf, FAbsenceRessource, FProfesseur)                                     \
  E(TXiAnnulationCours, FAnnulationCours, FAbsenceRessource, FCours)                                                  \
  E(TXiContrainteMatiereClasse, FContrainteMatiereClasse, FClasse, FMatiere)                                          \
  E(TXiViolation, FViolation, FClasse, FContrainteMatiereClasse, FPartieDeClasse, FProfesseur, FSalle)                \
  E(TXiRelationViolationCours, FRelationViolationCours, FCours, FViolation)                                           \
  E(TXiDisponibilite, FDisponibilite, FClasse, FCours, FProfesseur, FSalle)                                           \
  E(TXiJourFerie, FJourFerie)                                                                                         \
  E(TXiModificationRessource, FModificationRessource, FClasse, FEleve, FGroupe, FPartieDeClasse, FProfesseur,         \
    FResponsable, FSalle)                                                                                             \
  E(TXiPublication, FPublication, FCalendrier, FClasse, FEleve, FGroupe, FPartieDeClasse, FProfesseur, FResponsable,  \
    FSalle)                                                                                                           \
  E(TXiPrefsOptim, FPrefsOptim, FClasse, FProfesseur)                                                                 \
  E(TXiPrioriteRessourceGroupeDeSalles, FPrioriteRessourceGroupeDeSalles, FClasse, FGroupe, FPartieDeClasse,          \
    FProfesseur, FSalle)                                                                                              \
  E(TXiRelationAssouplissementMatiereRessource, FRelationAssouplissementMatiereRessource, FClasse, FMatiere)          \
  E(TXiSaisiePrecision, FSaisiePrecision, FAlternance, FMatiere, FPartition, FPonderation, FRelationCoursRessource)   \
  /* Parents' meetings and their links; marking periods, council sessions, councils and what surrounds them. */       \
  E(TXiSessionRencontre, FSessionRencontre, FPeriodeCalendrier, FParametresAnneeSessions)                             \
  E(TXiRencontre, FRencontre, FClasse, FEleve, FMatiere, FProfesseur, FSessionRencontre)                              \
  E(TXiRelationClasseSessionRencontre, FRelationClasseSessionRencontre, FClasse, FSessionRencontre)                   \
  E(TXiRelationRencontreResponsable, FRelationRencontreResponsable, FRencontre, FResponsable)                         \
  E(TXiRelationSessionRencontreProfSalle, FRelationSessionRencontreProfSalle, FProfesseur, FSalle,                    \
    /* its session */ FSessionRencontre)                                                                              \
  E(TXiDisponibiliteRencontre, FDisponibiliteRencontre, FProfesseur, FRencontre, FResponsable, FSessionRencontre)     \
  E(TXiPeriodeNotation, FPeriodeNotation)                                                                             \
  E(TXiSessionConseil, FSessionConseil, FPeriodeNotation, FParametresGrilleSessions, FParametresAnneeSessions)        \
  E(TXiConseilDeClasse, FConseilDeClasse, FCours, FSessionConseil)                                                    \
  E(TXiHoraireSession, FHoraireSession, FSessionConseil)                                                              \
  E(TXiConvocationConseil, FConvocationConseil, FAutreParticipantConseil, FConseilDeClasse, FEleve, FResponsable)     \
  E(TXiIndisponibiliteConseil, FIndisponibiliteConseil, FConseilDeClasse)                                             \
  E(TXiIndisponibiliteParticipantConseil, FIndisponibiliteParticipantConseil, FAutreParticipantConseil, FEleve,       \
    FPresidentConseil, FProfesseur, FResponsable, FSessionConseil)                                                    \
  E(TXiCoursGenantSession, FCoursGenantSession, FCours, FSessionConseil)                                              \
  NV_BASE_ZYV_PREVISIONNEL(E)

class TBaseXiZYV : public TBaseXiDrv {
  NV_CLASSE(TBaseXiZYV, TBaseXiDrv)
 public:
  explicit TBaseXiZYV(uint32_t ARangBase) : TBaseXiDrv(ARangBase) {}

  NV_BASE_ZYV(NV_BDRV_CHAMP)
  // What the MEF tables read of the forecast parameters (borrowed; nil until the parameter objects
  // exist: a new MEF's class size and a new subject-MEF relation's group size are then 0).
  const TParametresPrevisionnelMEF* FPrevisionnelMEF = nullptr;
  // What the meeting and council sessions read of the year and grid parameters (borrowed; nil until the
  // parameter objects exist: a new session's day is then today's, and a council session's grid empty).
  const TParametresAnneeSessions* FParametresAnneeSessions = nullptr;
  const TParametresGrilleSessions* FParametresGrilleSessions = nullptr;

  // The table of a resource genre (teacher, group, class, class part, room); nil when none.
  TXiClientServeur_* TableDuGenreRessource(TypeGenreRessource AGenre);
  // The table of a family genre (subject, teacher, group, class, room, course, pupil); nil for FamAucun.
  TXiClientServeur_* TableDeGenreFamille(TypeGenreFamille AGenre);
  // The same for the extended genres (pupils and responsibles too) and for the articles of availabilities.
  TXiClientServeur_* TableDuGenreRessourceEx(TypeGenreRessourceEx AGenre);
  TXiClientServeur_* TableArticleDispoDuGenre(TypeGenreArticleDispo AGenre);

 protected:
  // The shared rows, then the rows of NV_BASE_ZYV, in order.
  void InstancierTables() override;
  // The tables of the genres the timetable tables reference by genre: the five resource genres, and the
  // subjects for the parts made for a subject's pupils (the other ways of making a part have no table),
  // and the national division or group that a national service is given to or a structure link names;
  // the extended genres, the articles of availabilities and the absences behind cancellations.
  void InstancierInfoParGenre() override;
};

}  // namespace nv
