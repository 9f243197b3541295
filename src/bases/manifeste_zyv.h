// The manifest of the timetable product's base: every object `TBaseXiZYV` adds to the shared base, one
// row each, in creation order (the kinds of rows: manifeste_drv.h). The product's assembly creates the
// shared rows, then these; its file holds the shared data, then the data placed here.
#pragma once

#include "bases/assemblage.h"
#include "bases/lignes.h"
#include "bases/manifeste_drv.h"
#include "engine/domain/info_generation_seances.h"
#include "model/params/parametres_calculateur.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_identite.h"
#include "model/params/parametres_libelle.h"
#include "model/params/parametres_proprietes.h"
#include "model/params/parametres_taches_auto.h"
#include "model/params/requetes_alternance.h"
#include "model/params/requetes_conseils.h"
#include "model/params/requetes_contraintes.h"
#include "model/params/requetes_cours.h"
#include "model/params/requetes_domaines.h"
#include "model/params/requetes_eleves.h"
#include "model/params/requetes_etiquette_cours.h"
#include "model/params/requetes_modification_ressource.h"
#include "model/params/requetes_personne.h"
#include "model/params/requetes_places.h"
#include "model/params/requetes_precisions.h"
#include "model/params/requetes_previsionnels.h"
#include "model/params/requetes_rencontres.h"
#include "model/params/requetes_ressource.h"
#include "model/params/requetes_structures_gep.h"
#include "model/params/requetes_substituts.h"
#include "model/params/requetes_visu_cours.h"
#include "model/params/requetes_visu_messages.h"
#include "model/params/requetes_visu_ressource.h"
#include "model/params/requetes_visu_zyv_personne.h"
#include "model/params/service_parametres_calculateur.h"
#include "model/params/services_parametres_zyv.h"
#include "model/shared/service_cp_fichier_externe.h"
#include "model/timetable/base_xi_zyv.h"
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
#include "net/services/service_fichier_externe.h"
#include "net/services/services_parametres_zyv.h"
#include "serveur/infos_fichiers_serveur.h"
#include "serveur/services_integres.h"
#include "services/courses/api_substitut.h"
#include "services/courses/service_annulation_cours_direct.h"
#include "services/courses/service_cours_complexe.h"
#include "services/courses/service_cours_conseil.h"
#include "services/courses/service_cours_direct.h"
#include "services/courses/service_placement_cours_direct.h"
#include "services/courses/service_ressource_cours_direct.h"
#include "services/courses/service_substitut_direct.h"
#include "services/timetable/api_cours_normal.h"
#include "services/timetable/service_absence_ressource.h"
#include "services/timetable/service_classe.h"
#include "services/timetable/service_conseil_de_classe.h"
#include "services/timetable/service_contrainte_matiere_classe.h"
#include "services/timetable/service_eleve.h"
#include "services/timetable/service_eleve_gep.h"
#include "services/timetable/service_relation_cours_service_gep.h"
#include "services/timetable/service_relation_matiere_eleve.h"
#include "services/timetable/service_relation_matiere_mef.h"
#include "services/timetable/service_relation_ressource_eleve.h"
#include "services/timetable/service_rencontre.h"
#include "services/timetable/service_service_previsionnel.h"
#include "services/timetable/service_session_conseil.h"
#include "services/timetable/services_alignements_previsionnels.h"
#include "services/timetable/services_annulations_substituts.h"
#include "services/timetable/services_convocations_conseil.h"
#include "services/timetable/services_cours_genants_horaires.h"
#include "services/timetable/services_cours_previsionnels.h"
#include "services/timetable/services_disponibilites.h"
#include "services/timetable/services_familles.h"
#include "services/timetable/services_gep_produit.h"
#include "services/timetable/services_groupes.h"
#include "services/timetable/services_libelles_etiquettes.h"
#include "services/timetable/services_liens_relations_matiere_mef.h"
#include "services/timetable/services_mef_modalites.h"
#include "services/timetable/services_modifications_publications.h"
#include "services/timetable/services_motifs_feries.h"
#include "services/timetable/services_participants_conseil.h"
#include "services/timetable/services_parties_partitions.h"
#include "services/timetable/services_poles_relations_professeurs.h"
#include "services/timetable/services_ponderations_preferences.h"
#include "services/timetable/services_priorites_salles.h"
#include "services/timetable/services_professeurs_previsionnels.h"
#include "services/timetable/services_relations_classe.h"
#include "services/timetable/services_relations_gep.h"
#include "services/timetable/services_relations_parties_classe.h"
#include "services/timetable/services_relations_previsionnel.h"
#include "services/timetable/services_relations_professeurs_matieres_niveaux.h"
#include "services/timetable/services_responsables_eleve.h"
#include "services/timetable/services_sessions_rencontre.h"
#include "services/timetable/services_structures_prv.h"
#include "services/timetable/services_violations_precisions.h"
#include "storage/shared/net_table_drv_lettres.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/shared/net_table_drv_sms.h"
#include "storage/timetable/net_base_zyv.h"
#include "storage/timetable/net_parametres_zyv.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_conseils.h"
#include "storage/timetable/net_table_zyv_conseils_classe.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/net_table_zyv_eleve.h"
#include "storage/timetable/net_table_zyv_eleve_gep.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"
#include "storage/timetable/net_table_zyv_etablissements_anciens.h"
#include "storage/timetable/net_table_zyv_groupes.h"
#include "storage/timetable/net_table_zyv_infos_professeur.h"
#include "storage/timetable/net_table_zyv_mef.h"
#include "storage/timetable/net_table_zyv_previsionnel.h"
#include "storage/timetable/net_table_zyv_relation_cours_ressource.h"
#include "storage/timetable/net_table_zyv_relation_matiere_mef.h"
#include "storage/timetable/net_table_zyv_relations_cours.h"
#include "storage/timetable/net_table_zyv_relations_gep.h"
#include "storage/timetable/net_table_zyv_relations_professeur.h"
#include "storage/timetable/net_table_zyv_relations_services_previsionnels.h"
#include "storage/timetable/net_table_zyv_relations_structure.h"
#include "storage/timetable/net_table_zyv_rencontres.h"
#include "storage/timetable/net_table_zyv_ressources_datees.h"
#include "storage/timetable/net_table_zyv_saisie_precision.h"
#include "storage/timetable/net_table_zyv_service_gep.h"
#include "storage/timetable/net_table_zyv_service_previsionnel.h"
#include "storage/timetable/net_table_zyv_sessions_structures.h"
#include "storage/timetable/net_table_zyv_violation.h"
#include "storage/timetable/net_table_zyv_vocabulaire.h"

#define NV_MANIFESTE_ZYV(E)                                                                                            \
  /* The parameter blocks. */                                                                                          \
  E(Bloc, TParametresSite, FParametresSite, (), TNetParametresSite, Aucun)                                             \
  E(Bloc, TParametresTachesAuto, FParametresTachesAuto, (), TNetParametresTachesAuto,                                  \
    Construit(TServiceParametresTachesAuto, DQ_Parametre_TraitementsAuto,                                              \
              (IServiceParametresTachesAuto, Produit, Auto)))                                                          \
  E(Bloc, TParametresProprietes, FParametresProprietes, (FParametresAnnee), TNetParametresProprietes,                  \
    Construit(TServiceParametresProprietes, DQ_Parametre, (IServiceParametresProprietes, Produit, Auto)))              \
  E(Bloc, TParametresStatistiques, FParametresStatistiques, (), TNetParametresStatistiques,                            \
    Construit(TServiceParametresStatistiques, DQ_Parametre, (IServiceParametresStatistiques, Produit, Auto)))          \
  E(Bloc, TParametresGEP, FParametresGEP, (), TNetParametresGEP,                                                       \
    Construit(TServiceParametresGEP, DQ_Parametre, (IServiceParametresGEP, Produit, Auto)))                            \
  E(Bloc, TParametresConfiguration, FParametresConfiguration, (), TNetParametresConfiguration,                         \
    Construit(TServiceParametresConfiguration, DQ_Parametre, (IServiceParametresConfiguration, Produit, Auto)))        \
  E(Bloc, TParametresCalculateur, FParametresCalculateur, (FParametresGrille), TNetParametresCalculateur,              \
    Construit(TServiceParametresCalculateur, DQ_Parametre, (IServiceParametresCalculateur, Produit, Auto)))            \
  E(Bloc, TParametresIdentite, FParametresIdentite, (), TNetParametresIdentite,                                        \
    Construit(TServiceParametresIdentite, DQ_Parametre_Identite, (IServiceParametresIdentite, Produit, Auto)))         \
  E(Bloc, TParametresLibelle, FParametresLibelle, (FParametresGrille), TNetParametresLibelle,                          \
    Construit(TServiceParametresLibelle, DQ_Parametre, (IServiceParametresLibelle, Produit, Auto)))                    \
  /* The tables. */                                                                                                    \
  E(Table, TXiJourFerie, FJourFerie, (), Stockee(JourFerie, 2),                                                        \
    Construit(TServiceJourFerie, DQ_Parametre_AnneeScolaire, (IServiceJourFerie, Produit, Auto)))                      \
  E(Table, TXiModalite, FModalite, (FModaliteGEP), Stockee(Modalite, 3),                                               \
    Construit(TServiceModalite, DQ_Matiere, (IServiceModalite, Produit, Auto)))                                        \
  E(Table, TXiResponsablesEleveGEP, FResponsablesEleveGEP, (FLienParente, FResponsableGEP), NonStockee,                \
    Construit(TServiceResponsablesEleveGEP, SansDroits, (IServiceResponsablesEleveGEP, Locale, Local)))                \
  E(Table, TXiEleveGEP, FEleveGEP,                                                                                     \
    (FDivisionGEP, FMEFGEP, FMotifDeSortie, FPays, FProvenance, FRegimeEleve, FRegimeSortie, FResponsablesEleveGEP,    \
     FStatutEleve, FVille),                                                                                            \
    Stockee(EleveGEP, 5), Construit(TServiceEleveGEP, DQ_Eleve, (IServiceEleveGEP, Produit, Auto)))                    \
  E(Table, TXiRelationGroupeEleveGEP, FRelationGroupeEleveGEP, (FEleveGEP, FGroupeGEP),                                \
    Stockee(RelationGroupeEleveGEP, 6),                                                                                \
    Construit(TServiceRelationGroupeEleveGEP, DQ_Eleve, (IServiceRelationGroupeEleveGEP, Produit, Auto)))              \
  E(Table, TXiServiceGEP, FServiceGEP,                                                                                 \
    (FDisciplineGEP, FEtablissementBase, FGroupeGEP, FMatiereGEP, FModaliteGEP, FProfesseurGEP),                       \
    Stockee(ServiceGEP, 7), Construit(TServiceServiceGEP, DQ_ProfesseurGEP, (IServiceServiceGEP, Produit, Auto)))      \
  E(Table, TXiRelationDivisionMEFGEP, FRelationDivisionMEFGEP, (FDivisionGEP, FMEFGEP),                                \
    Stockee(RelationDivisionMEFGEP, 8),                                                                                \
    Construit(TServiceRelationDivisionMEFGEP, DQ_PreRentree, (IServiceRelationDivisionMEFGEP, Produit, Auto)))         \
  E(Table, TXiMotifAbsenceRessource, FMotifAbsenceRessource, (), Stockee(MotifAbsenceRessource, 9),                    \
    Construit(TServiceMotifAbsenceRessource, DQ_Absence_Motif, (IServiceMotifAbsenceRessource, Produit, Auto)))        \
  E(Table, TXiLibelleCours, FLibelleCours, (), Stockee(LibelleCours, 10),                                              \
    Construit(TServiceLibelleCours, DQ_Cours_Caracteristique, (IServiceLibelleCours, Produit, Auto)))                  \
  E(Table, TXiRelationProfesseurProfesseurGEP, FRelationProfesseurProfesseurGEP, (FProfesseur, FProfesseurGEP),        \
    Stockee(RelationProfesseurProfesseurGEP, 12),                                                                      \
    Construit(TServiceRelationProfesseurProfesseurGEP, DQ_ProfesseurGEP,                                               \
              (IServiceRelationProfesseurProfesseurGEP, Produit, Auto)))                                               \
  E(Table, TXiGroupe, FGroupe, (FContrat, FGroupeGEP, FNiveau), Stockee(Groupe, 13),                                   \
    Construit(TServiceGroupe, DQ_Classe, (IServiceGroupe, Produit, Auto)))                                             \
  E(Table, TXiClasse, FClasse,                                                                                         \
    (FCalendrier, FContraintesClasse, FDivisionGEP, FEtablissementBase, FNiveau, FProfesseur, FParametresGrille),      \
    Stockee(Classe, 14), Construit(TServiceClasse, DQ_Classe, (IServiceClasse, Produit, Auto)))                        \
  E(Table, TXiPartition, FPartition, (FClasse), Stockee(Partition, 15),                                                \
    Construit(TServicePartition, DQ_Classe, (IServicePartition, Produit, Auto)))                                       \
  E(Table, TXiPartieDeClasse, FPartieDeClasse, (FClasse, FDivisionGEP, FMatiere, FPartition),                          \
    Stockee(PartieDeClasse, 16),                                                                                       \
    Construit(TServicePartieDeClasse, DQ_Classe, (IServicePartieDeClasse, Produit, Auto)))                             \
  E(Table, TXiRelationGroupeComposante, FRelationGroupeComposante, (FClasse, FGroupe, FPartieDeClasse),                \
    Stockee(RelationGroupeComposante, 17),                                                                             \
    Construit(TServiceRelationGroupeComposante, DQ_Classe, (IServiceRelationGroupeComposante, Produit, Auto)))         \
  E(Table, TXiRelationPartiesDeClasse, FRelationPartiesDeClasse, (FPartieDeClasse),                                    \
    Stockee(RelationPartiesDeClasse, 18),                                                                              \
    Construit(TServiceRelationPartiesDeClasse, DQ_Classe, (IServiceRelationPartiesDeClasse, Produit, Auto)))           \
  E(Table, TXiPonderation, FPonderation, (), Stockee(Ponderation, 19),                                                 \
    Construit(TServicePonderation, DQ_Parametre, (IServicePonderation, Produit, Auto)))                                \
  E(Table, TXiAbsenceRessource, FAbsenceRessource, (FClasse, FMotifAbsenceRessource, FProfesseur),                     \
    Stockee(AbsenceRessource, 20),                                                                                     \
    Construit(TServiceAbsenceRessource, DQ_Absence, (IServiceAbsenceRessource, Produit, Auto)))                        \
  E(Table, TXiRelationProfMatiere, FRelationProfMatiere, (FMatiere, FProfesseur), Stockee(RelationProfMatiere, 21),    \
    Construit(TServiceRelationProfMatiere, DQ_Professeurs_Caracteristique,                                             \
              (IServiceRelationProfMatiere, Produit, Auto)))                                                           \
  E(Table, TXiRelationClasseMatiere, FRelationClasseMatiere, (FClasse, FMatiere), Stockee(RelationClasseMatiere, 22),  \
    Construit(TServiceRelationClasseMatiere, DQ_Classe, (IServiceRelationClasseMatiere, Produit, Auto)))               \
  E(Table, TXiRelationProfAHE, FRelationProfAHE, (FAHE, FProfesseur), Stockee(RelationProfAHE, 23),                    \
    Construit(TServiceRelationProfAHE, DQ_Professeurs_Caracteristique, (IServiceRelationProfAHE, Produit, Auto)))      \
  E(Table, TXiContrainteMatiereClasse, FContrainteMatiereClasse, (FClasse, FMatiere),                                  \
    Stockee(ContrainteMatiereClasse, 24),                                                                              \
    Construit(TServiceContrainteMatiereClasse, DQ_ContrainteMatiere,                                                   \
              (IServiceContrainteMatiereClasse, Produit, Auto)))                                                       \
  E(Table, TXiStructurePRV, FStructurePRV, (FDiscipline, FMatiere, FNiveau, FPonderation), Stockee(StructurePRV, 25),  \
    Construit(TServiceStructurePRV, DQ_PreRentree, (IServiceStructurePRV, Produit, Auto)))                             \
  E(Table, TXiRelationDisciplineStructurePRV, FRelationDisciplineStructurePRV, (FDiscipline, FStructurePRV),           \
    Stockee(RelationDisciplineStructurePRV, 26),                                                                       \
    Construit(TServiceRelationDisciplineStructurePRV, DQ_PreRentree,                                                   \
              (IServiceRelationDisciplineStructurePRV, Produit, Auto)))                                                \
  E(Table, TXiMEF, FMEF, (FMEFGEP, FNiveau, FParametresPrevisionnel), Stockee(MEF, 27),                                \
    Construit(TServiceMEF, DQ_PreRentree, (IServiceMEF, Produit, Auto)))                                               \
  E(Table, TXiRelationClassePrevMef, FRelationClassePrevMef, (FClassePrev, FMEF), Stockee(RelationClassePrevMef, 28),  \
    Construit(TServiceRelationClassePrevMef, DQ_PreRentree, (IServiceRelationClassePrevMef, Produit, Auto)))           \
  E(Table, TXiEleve, FEleve,                                                                                           \
    (FCoordonnees, FDivisionGEP, FEleveGEP, FEtablissementBase, FMEF, FMotifDeSortie, FPays, FProvenance,              \
     FRegimeEleve, FRegimeSortie, FStatutEleve, FVille),                                                               \
    Stockee(Eleve, 29), Construit(TServiceEleve, DQ_Eleve, (IServiceEleve, Produit, Auto)))                            \
  E(Table, TXiRelationClasseMEF, FRelationClasseMEF, (FClasse, FMEF), Stockee(RelationClasseMEF, 30),                  \
    Construit(TServiceRelationClasseMEF, DQ_Classe, (IServiceRelationClasseMEF, Produit, Auto)))                       \
  E(Table, TXiRelationMatiereMEF, FRelationMatiereMEF,                                                                 \
    (FDiscipline, FMatiere, FMEF, FPonderation, FParametresPrevisionnel), Stockee(RelationMatiereMEF, 31),             \
    Construit(TServiceRelationMatiereMEF, DQ_PreRentree, (IServiceRelationMatiereMEF, Produit, Auto)))                 \
  E(Table, TXiRelationStructureMatiereMEF, FRelationStructureMatiereMEF, (FRelationMatiereMEF, FStructurePRV),         \
    Stockee(RelationStructureMatiereMEF, 32),                                                                          \
    Construit(TServiceRelationStructureMatiereMEF, DQ_PreRentree,                                                      \
              (IServiceRelationStructureMatiereMEF, Produit, Auto)))                                                   \
  E(Table, TXiRelationRelationsMatiereMEF, FRelationRelationsMatiereMEF, (FRelationMatiereMEF),                        \
    Stockee(RelationRelationsMatiereMEF, 33),                                                                          \
    Construit(TServiceRelationRelationsMatiereMEF, DQ_PreRentree,                                                      \
              (IServiceRelationRelationsMatiereMEF, Produit, Auto)))                                                   \
  E(Table, TXiFamille, FFamille, (), Stockee(Famille, 34),                                                             \
    Construit(TServiceFamille, DQ_SansDroit, (IServiceFamille, Produit, Auto)))                                        \
  E(Table, TXiSousFamille, FSousFamille, (FFamille), Stockee(SousFamille, 35),                                         \
    Construit(TServiceSousFamille, DQ_SansDroit, (IServiceSousFamille, Produit, Auto)))                                \
  E(Table, TXiRelationFamille, FRelationFamille,                                                                       \
    (FClasse, /* FCours, created later */ nullptr, FEleve, FFamille, FGroupe, FMatiere, FProfesseur, FSalle,           \
     FSousFamille),                                                                                                    \
    Stockee(RelationFamille, 36),                                                                                      \
    Construit(TServiceRelationFamille, DQ_SansDroit, (IServiceRelationFamille, Produit, Auto)))                        \
  E(Table, TXiPeriodeNotation, FPeriodeNotation, (), Stockee(PeriodeNotation, 37),                                     \
    Construit(TServicePeriodeNotation, DQ_Parametre_Periode, (IServicePeriodeNotation, Produit, Auto)))                \
  E(Table, TXiSessionConseil, FSessionConseil, (FPeriodeNotation, FParametresGrille, FParametresAnnee),                \
    Stockee(SessionConseil, 38),                                                                                       \
    Construit(TServiceSessionConseil, DQ_Conseil_Session, (IServiceSessionConseil, Produit, Auto)))                    \
  E(Table, TXiPresidentConseil, FPresidentConseil, (FCivilite, FCoordonnees), Stockee(PresidentConseil, 39),           \
    Construit(TServicePresidentConseil, DQ_Conseil, (IServicePresidentConseil, Produit, Auto)))                        \
  E(Table, TXiHoraireSession, FHoraireSession, (FSessionConseil), Stockee(HoraireSession, 41),                         \
    Construit(TServiceHoraireSession, DQ_Conseil_Session, (IServiceHoraireSession, Produit, Auto)))                    \
  E(Table, TXiAutreParticipantConseil, FAutreParticipantConseil, (FCivilite, FCoordonnees),                            \
    Stockee(AutreParticipantConseil, 43),                                                                              \
    Construit(TServiceAutreParticipantConseil, DQ_Conseil, (IServiceAutreParticipantConseil, Produit, Auto)))          \
  E(Table, TXiIndisponibiliteParticipantConseil, FIndisponibiliteParticipantConseil,                                   \
    (FAutreParticipantConseil, FEleve, FPresidentConseil, FProfesseur, FResponsable, FSessionConseil),                 \
    Stockee(IndisponibiliteParticipantConseil, 44),                                                                    \
    Construit(TServiceIndisponibiliteParticipantConseil, DQ_Conseil_IndispoParticipant,                                \
              (IServiceIndisponibiliteParticipantConseil, Produit, Auto)))                                             \
  E(Table, TXiCours, FCours,                                                                                           \
    (FAlternance, FCalendrier, FLibelleCours, FMatiere, FModalite, FPonderation, FPresidentConseil, FSite),            \
    Stockee(Cours, 45), Aucun)                                                                                         \
  E(Table, TXiRelationCoursEtiquette, FRelationCoursEtiquette, (FCours, FEtiquetteCours),                              \
    Stockee(RelationCoursEtiquette, 46),                                                                               \
    Construit(TServiceRelationCoursEtiquette, DQ_Cours_Caracteristique,                                                \
              (IServiceRelationCoursEtiquette, Produit, Auto)))                                                        \
  E(Table, TXiRelationCours, FRelationCours, (FCours), Stockee(RelationCours, 47), Aucun)                              \
  E(Table, TXiAnnulationCours, FAnnulationCours, (FAbsenceRessource, FCours), Stockee(AnnulationCours, 48),            \
    Construit(TServiceAnnulationCours, SansDroits, (IServiceAnnulationCours, Locale, Local)))                          \
  E(Table, TXiRelationCoursSubstitut, FRelationCoursSubstitut, (FCours), Stockee(RelationCoursSubstitut, 49),          \
    Construit(TServiceRelationCoursSubstitut, DQ_Remplacement_Professeur,                                              \
              (IServiceRelationCoursSubstitut, Produit, Auto)))                                                        \
  E(Table, TXiDisponibilite, FDisponibilite, (FClasse, FCours, FProfesseur, FSalle), Stockee(Disponibilite, 50),       \
    Construit(TServiceDisponibilite, DQ_Professeurs_Indispo, (IServiceDisponibilite, Produit, Auto)))                  \
  E(Table, TXiConseilDeClasse, FConseilDeClasse, (FCours, FSessionConseil), Stockee(ConseilDeClasse, 51),              \
    Construit(TServiceConseilDeClasse, DQ_Conseil, (IServiceConseilDeClasse, Produit, Auto)))                          \
  E(Table, TXiIndisponibiliteConseil, FIndisponibiliteConseil, (FConseilDeClasse),                                     \
    Stockee(IndisponibiliteConseil, 52),                                                                               \
    Construit(TServiceIndisponibiliteConseil, DQ_Conseil_IndispoParticipant,                                           \
              (IServiceIndisponibiliteConseil, Produit, Auto)))                                                        \
  E(Table, TXiConvocationConseil, FConvocationConseil,                                                                 \
    (FAutreParticipantConseil, FConseilDeClasse, FEleve, FResponsable), Stockee(ConvocationConseil, 53),               \
    Construit(TServiceConvocationConseil, DQ_Conseil, (IServiceConvocationConseil, Produit, Auto)))                    \
  E(Table, TXiCoursGenantSession, FCoursGenantSession, (FCours, FSessionConseil), Stockee(CoursGenantSession, 54),     \
    Construit(TServiceCoursGenantSession, DQ_Conseil_PrioriteCours, (IServiceCoursGenantSession, Produit, Auto)))      \
  E(Table, TXiRelationCoursRessource, FRelationCoursRessource,                                                         \
    (FAlternance, FClasse, FCours, FGroupe, FMatiere, FPartieDeClasse, FPonderation, FProfesseur, FSalle),             \
    Stockee(RelationCoursRessource, 55), Aucun)                                                                        \
  E(Table, TXiSessionRencontre, FSessionRencontre, (FPeriodeCalendrier, FParametresAnnee),                             \
    Stockee(SessionRencontre, 57),                                                                                     \
    Construit(TServiceSessionRencontre, DQ_Rencontre_Session, (IServiceSessionRencontre, Produit, Auto)))              \
  E(Table, TXiRencontre, FRencontre, (FClasse, FEleve, FMatiere, FProfesseur, FSessionRencontre),                      \
    Stockee(Rencontre, 58), Construit(TServiceRencontre, DQ_Rencontre, (IServiceRencontre, Produit, Auto)))            \
  E(Table, TXiRelationClasseSessionRencontre, FRelationClasseSessionRencontre, (FClasse, FSessionRencontre),           \
    Stockee(RelationClasseSessionRencontre, 59),                                                                       \
    Construit(TServiceRelationClasseSessionRencontre, DQ_Rencontre_Session,                                            \
              (IServiceRelationClasseSessionRencontre, Produit, Auto)))                                                \
  E(Table, TXiResponsablesEleve, FResponsablesEleve, (FEleve, FLienParente, FResponsable),                             \
    Stockee(ResponsablesEleve, 60),                                                                                    \
    Construit(TServiceResponsablesEleve, DQ_Responsable, (IServiceResponsablesEleve, Produit, Auto)))                  \
  E(Table, TXiRelationRencontreResponsable, FRelationRencontreResponsable, (FRencontre, FResponsable),                 \
    Stockee(RelationRencontreResponsable, 61),                                                                         \
    Construit(TServiceRelationRencontreResponsable, DQ_Rencontre_Session,                                              \
              (IServiceRelationRencontreResponsable, Produit, Auto)))                                                  \
  E(Table, TXiRelationSessionRencontreProfSalle, FRelationSessionRencontreProfSalle,                                   \
    (FProfesseur, FSalle, FSessionRencontre), Stockee(RelationSessionRencontreProfSalle, 62),                          \
    Construit(TServiceRelationSessionRencontreProfSalle, DQ_Rencontre_Session,                                         \
              (IServiceRelationSessionRencontreProfSalle, Produit, Auto)))                                             \
  E(Table, TXiDisponibiliteRencontre, FDisponibiliteRencontre,                                                         \
    (FProfesseur, FRencontre, FResponsable, FSessionRencontre), Stockee(DisponibiliteRencontre, 63),                   \
    Construit(TServiceDisponibiliteRencontre, DQ_Rencontre_IndispoProfesseur,                                          \
              (IServiceDisponibiliteRencontre, Produit, Auto)))                                                        \
  E(Table, TXiRelationProfsIncompatibles, FRelationProfsIncompatibles, (FProfesseur),                                  \
    Stockee(RelationProfsIncompatibles, 64),                                                                           \
    Construit(TServiceRelationProfsIncompatibles, DQ_Professeurs_Caracteristique,                                      \
              (IServiceRelationProfsIncompatibles, Produit, Auto)))                                                    \
  E(Table, TXiRelationProfNiveau, FRelationProfNiveau, (FNiveau, FProfesseur), Stockee(RelationProfNiveau, 65),        \
    Construit(TServiceRelationProfNiveau, DQ_Professeurs_Caracteristique,                                              \
              (IServiceRelationProfNiveau, Produit, Auto)))                                                            \
  E(Table, TXiRelationRemplacantMatiere, FRelationRemplacantMatiere, (FMatiere, FProfesseur),                          \
    Stockee(RelationRemplacantMatiere, 66),                                                                            \
    Construit(TServiceRelationRemplacantMatiere, DQ_Professeurs_Caracteristique,                                       \
              (IServiceRelationRemplacantMatiere, Produit, Auto)))                                                     \
  E(Table, TXiRelationCoursServiceGEP, FRelationCoursServiceGEP, (FCours, FServiceGEP),                                \
    Stockee(RelationCoursServiceGEP, 68),                                                                              \
    Construit(TServiceRelationCoursServiceGEP, DQ_Cours_Caracteristique,                                               \
              (IServiceRelationCoursServiceGEP, Produit, Auto)))                                                       \
  E(Table, TXiRelationMatiereEleveGEP, FRelationMatiereEleveGEP, (FEleveGEP, FMatiereGEP),                             \
    Stockee(RelationMatiereEleveGEP, 69),                                                                              \
    Construit(TServiceRelationMatiereEleveGEP, DQ_Eleve, (IServiceRelationMatiereEleveGEP, Produit, Auto)))            \
  E(Table, TXiRelationMatiereMEFGEP, FRelationMatiereMEFGEP, (FMatiereGEP, FMEFGEP),                                   \
    Stockee(RelationMatiereMEFGEP, 70),                                                                                \
    Construit(TServiceRelationMatiereMEFGEP, DQ_ProfesseurGEP, (IServiceRelationMatiereMEFGEP, Produit, Auto)))        \
  E(Table, TXiRelationGroupeDivisionGEP, FRelationGroupeDivisionGEP, (FDivisionGEP, FGroupeGEP),                       \
    Stockee(RelationGroupeDivisionGEP, 71),                                                                            \
    Construit(TServiceRelationGroupeDivisionGEP, DQ_PreRentree, (IServiceRelationGroupeDivisionGEP, Produit, Auto)))   \
  E(Table, TXiRelationRessourceEleve, FRelationRessourceEleve, (FClasse, FEleve, FPartieDeClasse),                     \
    Stockee(RelationRessourceEleve, 72),                                                                               \
    Construit(TServiceRelationRessourceEleve, DQ_Eleve_Affectation, (IServiceRelationRessourceEleve, Produit, Auto)))  \
  E(Table, TXiRelationMatiereEleve, FRelationMatiereEleve, (FEleve, FMatiere), Stockee(RelationMatiereEleve, 73),      \
    Construit(TServiceRelationMatiereEleve, DQ_Eleve_Scolarite, (IServiceRelationMatiereEleve, Produit, Auto)))        \
  E(Table, TXiAlignementPrevisionnel, FAlignementPrevisionnel, (FMatiere), Stockee(AlignementPrevisionnel, 74),        \
    Construit(TServiceAlignementPrevisionnel, DQ_PreRentree, (IServiceAlignementPrevisionnel, Produit, Auto)))         \
  E(Table, TXiAlignementMatierePrevisionnel, FAlignementMatierePrevisionnel, (FAlignementPrevisionnel, FMatiere),      \
    Stockee(AlignementMatierePrevisionnel, 75),                                                                        \
    Construit(TServiceAlignementMatierePrevisionnel, DQ_PreRentree,                                                    \
              (IServiceAlignementMatierePrevisionnel, Produit, Auto)))                                                 \
  E(Table, TXiServicePrevisionnel, FServicePrevisionnel,                                                               \
    (FAlignementMatierePrevisionnel, FClassePrev, FDiscipline, FMatiere, FPonderation),                                \
    Stockee(ServicePrevisionnel, 76),                                                                                  \
    Construit(TServiceServicePrevisionnel, DQ_PreRentree, (IServiceServicePrevisionnel, Produit, Auto)))               \
  E(Table, TXiRelationServicesPrevisionnels, FRelationServicesPrevisionnels, (FServicePrevisionnel),                   \
    Stockee(RelationServicesPrevisionnels, 77),                                                                        \
    Construit(TServiceRelationServicesPrevisionnels, DQ_PreRentree,                                                    \
              (IServiceRelationServicesPrevisionnels, Produit, Auto)))                                                 \
  E(Table, TXiCoursPrevisionnel, FCoursPrevisionnel, (FAlignementPrevisionnel, FNiveau, FServicePrevisionnel),         \
    Stockee(CoursPrevisionnel, 78),                                                                                    \
    Construit(TServiceCoursPrevisionnel, DQ_PreRentree, (IServiceCoursPrevisionnel, Produit, Auto)))                   \
  E(Table, TXiProfesseurPrevisionnel, FProfesseurPrevisionnel,                                                         \
    (FAlignementMatierePrevisionnel, FDiscipline, FProfesseur), Stockee(ProfesseurPrevisionnel, 79),                   \
    Construit(TServiceProfesseurPrevisionnel, DQ_PreRentree, (IServiceProfesseurPrevisionnel, Produit, Auto)))         \
  E(Table, TXiRelationProfesseurPrevisionnel, FRelationProfesseurPrevisionnel, (FProfesseurPrevisionnel),              \
    Stockee(RelationProfesseurPrevisionnel, 81),                                                                       \
    Construit(TServiceRelationProfesseurPrevisionnel, DQ_PreRentree,                                                   \
              (IServiceRelationProfesseurPrevisionnel, Produit, Auto)))                                                \
  E(Table, TXiRelationServicePrevisionnelMatiereMEF, FRelationServicePrevisionnelMatiereMEF,                           \
    (FRelationMatiereMEF, FServicePrevisionnel), Stockee(RelationServicePrevisionnelMatiereMEF, 82),                   \
    Construit(TServiceRelationServicePrevisionnelMatiereMEF, DQ_PreRentree,                                            \
              (IServiceRelationServicePrevisionnelMatiereMEF, Produit, Auto)))                                         \
  E(Table, TXiViolation, FViolation, (FClasse, FContrainteMatiereClasse, FPartieDeClasse, FProfesseur, FSalle),        \
    Stockee(Violation, 83), Construit(TServiceViolation, DQ_Cours_Place, (IServiceViolation, Produit, Auto)))          \
  E(Table, TXiRelationViolationCours, FRelationViolationCours, (FCours, FViolation),                                   \
    Stockee(RelationViolationCours, 84), Aucun)                                                                        \
  E(Table, TXiRelationAssouplissementMatiereRessource, FRelationAssouplissementMatiereRessource, (FClasse, FMatiere),  \
    Stockee(RelationAssouplissementMatiereRessource, 85),                                                              \
    Construit(TServiceRelationAssouplissementMatiereRessource, DQ_Parametre,                                           \
              (IServiceRelationAssouplissementMatiereRessource, Produit, Auto)))                                       \
  E(Table, TXiPrioriteRessourceGroupeDeSalles, FPrioriteRessourceGroupeDeSalles,                                       \
    (FClasse, FGroupe, FPartieDeClasse, FProfesseur, FSalle), Stockee(PrioriteRessourceGroupeDeSalles, 86),            \
    Construit(TServicePrioriteRessourceGroupeDeSalles, DQ_GroupeSalle,                                                 \
              (IServicePrioriteRessourceGroupeDeSalles, Produit, Auto)))                                               \
  E(Table, TXiPoleDisciplinaire, FPoleDisciplinaire, (FProfesseur), Stockee(PoleDisciplinaire, 87),                    \
    Construit(TServicePoleDisciplinaire, DQ_Pole, (IServicePoleDisciplinaire, Produit, Auto)))                         \
  E(Table, TXiRelationProfPoleDisciplinaire, FRelationProfPoleDisciplinaire, (FPoleDisciplinaire, FProfesseur),        \
    Stockee(RelationProfPoleDisciplinaire, 88),                                                                        \
    Construit(TServiceRelationProfPoleDisciplinaire, DQ_Professeurs_Caracteristique,                                   \
              (IServiceRelationProfPoleDisciplinaire, Produit, Auto)))                                                 \
  E(Table, TXiRelationStructureServiceClassePrev, FRelationStructureServiceClassePrev,                                 \
    (FServicePrevisionnel, FStructureClassePrev), Stockee(RelationStructureServiceClassePrev, 93),                     \
    Construit(TServiceRelationStructureServiceClassePrev, DQ_PreRentree,                                               \
              (IServiceRelationStructureServiceClassePrev, Produit, Auto)))                                            \
  E(Table, TXiPublication, FPublication,                                                                               \
    (FCalendrier, FClasse, FEleve, FGroupe, FPartieDeClasse, FProfesseur, FResponsable, FSalle),                       \
    Stockee(Publication, 95), Construit(TServicePublication, DQ_SansDroit, (IServicePublication, Produit, Auto)))      \
  E(Table, TXiModificationRessource, FModificationRessource,                                                           \
    (FClasse, FEleve, FGroupe, FPartieDeClasse, FProfesseur, FResponsable, FSalle),                                    \
    Stockee(ModificationRessource, 98),                                                                                \
    Construit(TServiceModificationRessource, DQ_SansDroit, (IServiceModificationRessource, Produit, Auto)))            \
  E(Table, TXiSaisiePrecision, FSaisiePrecision,                                                                       \
    (FAlternance, FMatiere, FPartition, FPonderation, FRelationCoursRessource), Stockee(SaisiePrecision, 97),          \
    Construit(TServiceSaisiePrecision, DQ_Cours_Precision, (IServiceSaisiePrecision, Produit, Auto)))                  \
  E(Table, TXiPrefsOptim, FPrefsOptim, (FClasse, FProfesseur), Stockee(PrefsOptim, 96),                                \
    Construit(TServicePrefsOptim, DQ_Parametre, (IServicePrefsOptim, Produit, Auto)))                                  \
  E(Table, TXiRelationAbsenceProf, FRelationAbsenceProf, (FAbsenceRessource, FProfesseur),                             \
    Stockee(RelationAbsenceProf, 94),                                                                                  \
    Construit(TServiceRelationAbsenceProf, DQ_Absence_Professeur, (IServiceRelationAbsenceProf, Produit, Auto)))       \
  /* The data of the shared base and those only older files hold, in the product's file. */                            \
  E(Donnee, Stockee(EtablissementZYVAvantDravon, 1))                                                                   \
  E(Donnee, Stockee(Lieu, 4))                                                                                          \
  E(Donnee, Stockee(EtablissementVS, 11))                                                                              \
  E(Donnee, Stockee(EleveConseil, 40))                                                                                 \
  E(Donnee, Stockee(ParentDEleveConseil, 42))                                                                          \
  E(Donnee, Stockee(Precision, 56))                                                                                    \
  E(Donnee, Stockee(InfosProfesseur, 67))                                                                              \
  E(Donnee, Stockee(RelationAlignementMatiere, 80))                                                                    \
  E(Donnee, Stockee(ServiceClassePrev, 89))                                                                            \
  E(Donnee, Stockee(RelationServicesClassePrev, 90))                                                                   \
  E(Donnee, Stockee(RelationServiceClassePrevMatiereMef, 91))                                                          \
  E(Donnee, Stockee(StructureClassePrev, 92))                                                                          \
  E(Donnee, Stockee(LettreTypeDRV, 99))                                                                                \
  E(Donnee, Stockee(LettreEnvoyeeDRV, 100))                                                                            \
  E(Donnee, Stockee(SMSTypeDRV, 101))                                                                                  \
  E(Donnee, Stockee(SMSEnvoyeDRV, 102))                                                                                \
  /* The queries, then the display queries. */                                                                         \
  E(Requete, TRequetesPlaces, FRequetesPlaces, (FJourFerie, FParametresGrille, FParametresAnnee))                      \
  E(Requete, TRequetesRessource, FRequetesRessource,                                                                   \
    (FProfesseur, FGroupe, FClasse, FPartieDeClasse, FSalle, FRelationGroupeComposante, FCalendrier,                   \
     FRelationPartiesDeClasse, FRelationSalles, FAbsenceRessource, FRelationCoursRessource, FCours, FMatiere,          \
     FPartition, InfoParGenre()))                                                                                      \
  E(Requete, TRequetesModificationRessource, FRequetesModificationRessource,                                           \
    (FModificationRessource, FRequetesRessource, FRelationRessourceEleve))                                             \
  E(Requete, TRequetesAlternance, FRequetesAlternance,                                                                 \
    (FAlternance, FCalendrier, FCours, FRelationAlternancePeriodeCalendrierCalendrier, FRelationCoursRessource))       \
  E(Requete, TRequetesDomaines, FRequetesDomaines,                                                                     \
    (FCalendrier, FPeriodeCalendrier, FRelationAlternancePeriodeCalendrierCalendrier, FParametresAnnee))               \
  E(Requete, TRequetesCours, FRequetesCours,                                                                           \
    (FAlternance, FProfesseur, FClasse, FPartieDeClasse, FSalle, FRelationAlternancePeriodeCalendrierCalendrier,       \
     FRelationCoursRessource, FCours, FParametresGrille, FParametresAnnee, FRequetesAlternance, FRequetesDomaines,     \
     FRequetesPlaces, FRequetesRessource))                                                                             \
  E(Requete, TRequetesSessionsConseil, FRequetesSessionsConseil,                                                       \
    (FSessionConseil, FConseilDeClasse, FCours, FCoursGenantSession, FRelationCoursRessource, FParametresGrille,       \
     FParametresAnnee, FRequetesPlaces, FRequetesRessource))                                                           \
  E(Requete, TRequetesConseils, FRequetesConseils,                                                                     \
    (FConseilDeClasse, FSessionConseil, FHoraireSession, FCours, FClasse, FRelationCoursRessource,                     \
     FConvocationConseil, FParametresGrille, FRequetesSessionsConseil))                                                \
  E(Requete, TRequetesContrat, FRequetesContrat,                                                                       \
    (FClasse, FContrat, FDivisionGEP, FGroupe, FRelationGroupeComposante))                                             \
  E(Requete, TRequetesDisponibilite, FRequetesDisponibilite,                                                           \
    (FProfesseur, FClasse, FSalle, FCours, FDisponibilite, FPartieDeClasse, FRelationSalles, FParametresAnnee,         \
     FRequetesDomaines))                                                                                               \
  E(Requete, TRequetesAbsenceRessource, FRequetesAbsenceRessource,                                                     \
    (FAbsenceRessource, FRelationAbsenceProf, FMotifAbsenceRessource, FParametresGrille, FParametresAnnee, FJourFerie, \
     FRequetesPlaces))                                                                                                 \
  E(Requete, TRequetesPrecisions, FRequetesPrecisions,                                                                 \
    (FCours, FAlternance, FRelationCoursRessource, FRelationGroupeComposante, FSalle, FMatiere, FProfesseur,           \
     FRelationRessourceEleve, FPartieDeClasse, FParametresSite, FRequetesRessource))                                   \
  E(Requete, TRequetesPrevisionnels, FRequetesPrevisionnels,                                                           \
    (FCoursPrevisionnel, FPonderation, FServicePrevisionnel, FProfesseurPrevisionnel, FRelationProfesseurPrevisionnel, \
     FAlignementMatierePrevisionnel, FClassePrev, FRelationClassePrevMef, FRelationServicePrevisionnelMatiereMEF,      \
     FRelationMatiereMEF, FMEF, FStructurePRV, FDiscipline, FProfesseur, FMatiere))                                    \
  E(Requete, TRequetesRencontres, FRequetesRencontres,                                                                 \
    (FResponsablesEleve, FPeriodeCalendrier, FRelationRencontreResponsable, FSessionRencontre, FRencontre))            \
  E(Requete, TRequetesEleves, FRequetesEleves,                                                                         \
    (FRequetesPrecisions, FEleve, FCours, FProfesseur, FRelationGroupeComposante, FRelationRessourceEleve,             \
     FRelationCoursRessource))                                                                                         \
  E(Requete, TRequetesSubstituts, FRequetesSubstituts,                                                                 \
    (FCours, FRelationCoursSubstitut, FRelationCoursRessource, FAnnulationCours, FRequetesRessource, FRequetesPlaces,  \
     FParametresAnnee, FRequetesSessionsConseil, FRequetesConseils))                                                   \
  E(Requete, TRequetesAnnulationsCours, FRequetesAnnulationsCours,                                                     \
    (FAnnulationCours, FCours, FRelationCoursSubstitut, FRelationCoursRessource, FAbsenceRessource,                    \
     FRequetesRessource, FRequetesPlaces, FRequetesAbsenceRessource))                                                  \
  E(Requete, TRequetesStructuresGEP, FRequetesStructuresGEP,                                                           \
    (FDivisionGEP, FEleveGEP, FRelationGroupeEleveGEP, FRelationGroupeDivisionGEP))                                    \
  E(Requete, TRequetesZYVPersonne, FRequetesZYVPersonne,                                                               \
    (FAutreParticipantConseil, FPresidentConseil, FEleve, FProfesseur, FResponsable, FPersonnel,                       \
     FInspecteurPedagogique, FRequetesCoordonnees))                                                                    \
  E(Requete, TRequetesZYVSconet, FRequetesZYVSconet, (FResponsable, FEleve))                                           \
  E(Requete, TRequetesEtiquetteCours, FRequetesEtiquetteCours, (FEtiquetteCours, FCours, FRequetesSubstituts))         \
  E(Requete, TRequetesContraintes, FRequetesContraintes,                                                               \
    (FProfesseur, FContraintesProfesseur, FClasse, FContraintesClasse, FPartieDeClasse, FGroupe, FSalle))              \
  E(Requete, TRequetesRelationPartiesDeClasse, FRequetesRelationPartiesDeClasse,                                       \
    (FRelationGroupeComposante, FRelationCoursRessource, FCours, FPartieDeClasse, FRequetesRessource))                 \
  E(Requete, TRequetesRelationRessourceEleve, FRequetesRelationRessourceEleve,                                         \
    (FPartieDeClasse, FRelationRessourceEleve, FRequetesRelationPartiesDeClasse))                                      \
  E(RequeteVisu, TRequetesVisuFamille, FRequetesVisuFamille, (FFamille, FRelationFamille, FSousFamille))               \
  E(RequeteVisu, TRequetesVisuGroupeGEP, FRequetesVisuGroupeGEP, (FGroupeGEP))                                         \
  E(RequeteVisu, TRequetesVisuRessource, FRequetesVisuRessource,                                                       \
    (FCalendrier, FCivilite, FClasse, FEleve, FGroupe, FNiveau, FPartieDeClasse, FPartition, FProfesseur,              \
     FRelationRessourceEleve, FResponsable, FSalle, FRequetesRessource))                                               \
  E(RequeteVisu, TRequetesVisuProfils, FRequetesVisuProfils, (FAutorisationProfesseur))                                \
  E(RequeteVisu, TRequetesVisuEtiquetteCours, FRequetesVisuEtiquettes,                                                 \
    (FEtiquetteCours, FCours, FAnnulationCours, FAbsenceRessource, FRelationCoursEtiquette, FRelationCoursRessource,   \
     FRelationCoursSubstitut, FRequetesSubstituts, FRequetesAbsenceRessource, FRequetesVisuRessource))                 \
  E(RequeteVisu, TRequetesVisuZYVPersonne, FRequetesVisuZYVPersonne,                                                   \
    (FProfesseur, FPresidentConseil, FAutreParticipantConseil, FCivilite, FDepartement, FRequetesZYVPersonne,          \
     FRequetesVisuVille))                                                                                              \
  E(RequeteVisu, TRequetesVisuCours, FRequetesVisuCours, (FCours, FRelationCoursRessource, FRequetesCours))            \
  E(RequeteVisu, TRequetesVisuZYVMessage, FRequetesVisuZYVMessage,                                                     \
    (FFichierExterne, FLettreType, FLettreEnvoyee, FSMSType, FSMSEnvoye, FProfesseur, FEleve, FResponsable,            \
     FPresidentConseil, FAutreParticipantConseil, FInspecteurPedagogique, FCivilite))                                  \
  E(Service, Construit(TServiceAnnulationCoursDirect, DQ_Cours, (IServiceAnnulationCoursDirect, Produit, Auto)))       \
  E(Service, Construit(TAPICoursNormal, SansDroits, (IServiceCours, Locale, Local)))                                   \
  E(Service, Construit(TServiceCoursDirect, DQ_Cours, (IServiceCoursDirect, Produit, Auto),                            \
                       (IServiceCours_DirectBasNiveau, Locale, Local)))                                                \
  E(Service, Construit(TServicePlacementCoursDirect, DQ_Cours_Place, (IServicePlacementCoursDirect, Produit, Auto)))   \
  E(Service, Construit(TServiceRessourceCoursDirect, DQ_Cours, (IServiceRessourceCoursDirect, Produit, Auto)))         \
  E(Service, Construit(TAPISubstitut, SansDroits, (IServiceSubstitut, Locale, Local)))                                 \
  E(Service, Construit(TServiceSubstitutDirect, DQ_Remplacement_Professeur, (IServiceSubstitutDirect, Produit, Auto))) \
  E(Service, Construit(TServiceCoursComplexe, DQ_Cours, (IServiceCoursComplexe, Produit, Auto)))                       \
  E(Service,                                                                                                           \
    Construit(TServiceInfosFichiersServeur, DQ_UtilisateursServeur, (IServiceInfosFichiersServeur, Produit, Auto)))    \
  E(Service, Construit(TServiceCoursConseilDeClasse, DQ_Conseil_Place, (IServiceCoursConseilDeClasse, Produit, Auto))) \
  E(ServiceServeur, Construit(TServiceGestionProxies, DQ_SansDroit, (IServiceGestionProxies, Locale, Auto)))           \
  E(ServiceFichierExterne, Construit(TServiceFichierExterne, SansDroits, (IServiceFichierExterne, Locale, Local)))

namespace nv::manifeste {
// The product base's assembly (the shared rows, then the product's) and the product's level of its
// file.
NV_ASSEMBLAGE(TAssemblageZYV, TBaseXiZYV, TAssemblageDrv, NV_MANIFESTE_ZYV)
NV_ORDRE_FICHIER(ZYV, TBaseXiZYV, NV_MANIFESTE_ZYV)
// Its table rows as types (lignes.h).
NV_TABLES_MANIFESTE(TablesZYV, NV_MANIFESTE_ZYV)

}  // namespace nv::manifeste
