// The shared school base (`TBaseXiDrv`): the in-memory base of the school data that the maker's
// products share, holding the shared tables (and, as their subsystems come, the shared parameter and
// query objects). It is the parent of the timetable product's base. Here in its least form: the tables
// that exist so far.
//
// Its place in the base is each table's row of `NV_BASE_DRV`: the table's class, the field of the base
// that keeps it, and the base objects its constructor takes, in the constructor's order. The rows are
// in creation order: every object a constructor takes was created by an earlier row (the compiler
// refuses a field used before its row). `InstancierTables` creates each table and registers it at once,
// so the base's table list has the rows' order; the kernel then declares every table's references.
//
// Ownership: the base owns its tables (through `TBaseXi`); the fields are shortcuts. The forecast, grid
// and resource parameters are borrowed (nil until the parameter objects exist: a new subject's group
// size is then 0, a new constraints article takes no value from the grid, and a new teacher's service
// quota is 0).
// Threads: the base's thread.
#pragma once

#include <cstdint>

#include "kernel/base_xi.h"
#include "model/shared/nomenclature_matieres_gep.h"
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
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"

namespace nv {

// The shared tables in creation order: E(class, field, constructor arguments...).
#define NV_BASE_DRV(E)                                                                                             \
  E(TXiDisciplineGEP, FDisciplineGEP)                                                                              \
  E(TXiDiscipline, FDiscipline, FDisciplineGEP)                                                                    \
  E(TXiMetaMatiere, FMetaMatiere)                                                                                  \
  E(TXiMatiere, FMatiere, FParametresPrevisionnel, FDiscipline, FMetaMatiere)                                      \
  E(TXiPays, FPays)                                                                                                \
  E(TXiDepartement, FDepartement)                                                                                  \
  E(TXiVille, FVille, FDepartement)                                                                                \
  E(TXiZone, FZone)                                                                                                \
  E(TXiCoordonnees, FCoordonnees, FDepartement, FPays, FVille)                                                     \
  E(TXiGenreEtablissement, FGenreEtablissement)                                                                    \
  E(TXiEtablissement, FEtablissement, FCoordonnees, FGenreEtablissement, FZone)                                    \
  E(TXiEtablissementBase, FEtablissementBase, FEtablissement)                                                      \
  E(TXiMatiereGEP, FMatiereGEP, FEtablissementBase)                                                                \
  E(TXiRelationMatiereMatiereGEP, FRelationMatiereMatiereGEP, FMatiere, FMatiereGEP)                               \
  E(TXiProvenance, FProvenance)                                                                                    \
  E(TXiSite, FSite)                                                                                                \
  E(TXiSalleGEP, FSalleGEP)                                                                                        \
  E(TXiSalle, FSalle, FSalleGEP, FSite)                                                                            \
  E(TXiRelationSalles, FRelationSalles, FSalle)                                                                    \
  E(TXiCivilite, FCivilite)                                                                                        \
  E(TXiAuthentifiant, FAuthentifiant)                                                                              \
  E(TXiProfession, FProfession)                                                                                    \
  E(TXiSituation, FSituation)                                                                                      \
  E(TXiRelationProfessionSituation, FRelationProfessionSituation, FProfession, FSituation)                         \
  E(TXiCalendrier, FCalendrier)                                                                                    \
  E(TXiPeriodeCalendrier, FPeriodeCalendrier)                                                                      \
  E(TXiAlternance, FAlternance)                                                                                    \
  E(TXiAlternanceGEP, FAlternanceGEP)                                                                              \
  E(TXiRelationAlternancePeriodeCalendrierCalendrier, FRelationAlternancePeriodeCalendrierCalendrier, FAlternance, \
    FCalendrier, FPeriodeCalendrier)                                                                               \
  E(TXiSequence, FSequence)                                                                                        \
  E(TXiSequenceGrille, FSequenceGrille)                                                                            \
  E(TXiContraintesClasse, FContraintesClasse, FParametresGrille)                                                   \
  E(TXiContraintesProfesseur, FContraintesProfesseur, FParametresGrille)                                           \
  E(TXiControleDemiPension, FControleDemiPension)                                                                  \
  E(TXiEtiquetteCours, FEtiquetteCours)                                                                            \
  E(TXiConstanteGEP, FConstanteGEP)                                                                                \
  E(TXiMEFStat4GEP, FMEFStat4GEP)                                                                                  \
  E(TXiMEFGEP, FMEFGEP, FMEFStat4GEP)                                                                              \
  E(TXiModaliteGEP, FModaliteGEP)                                                                                  \
  E(TXiAHE, FAHE)                                                                                                  \
  E(TXiContrat, FContrat)                                                                                          \
  E(TXiGroupeGEP, FGroupeGEP, FContrat, FEtablissementBase)                                                        \
  E(TXiSurMatiere, FSurMatiere)                                                                                    \
  E(TXiOption, FOption)                                                                                            \
  E(TXiLV1, FLV1)                                                                                                  \
  E(TXiNiveau, FNiveau)                                                                                            \
  E(TXiClassePrev, FClassePrev, FNiveau)                                                                           \
  E(TXiAvisOrientation, FAvisOrientation)                                                                          \
  E(TXiOrientation, FOrientation)                                                                                  \
  E(TXiDomaineProfessionnel, FDomaineProfessionnel)                                                                \
  E(TXiSujetDeStage, FSujetDeStage)                                                                                \
  E(TXiFonctionEntreprise, FFonctionEntreprise)                                                                    \
  E(TXiFonctionPersonnel, FFonctionPersonnel)                                                                      \
  E(TXiAutorisationPersonnel, FAutorisationPersonnel)                                                              \
  E(TXiPersonnel, FPersonnel, FAuthentifiant, FAutorisationPersonnel, FCivilite, FCoordonnees, FFonctionPersonnel) \
  E(TXiFonctionProf, FFonctionProf)                                                                                \
  E(TXiAutorisationProfesseur, FAutorisationProfesseur)                                                            \
  E(TXiInspecteurPedagogique, FInspecteurPedagogique, FAuthentifiant, FCivilite, FCoordonnees)                     \
  E(TXiProfesseurGEP, FProfesseurGEP, FDisciplineGEP, FEtablissementBase)                                          \
  E(TXiProfesseurHistorique, FProfesseurHistorique, FCivilite)                                                     \
  /* Teachers: grades, statuses, career modalities, the teacher table; kinship links. */                           \
  E(TXiGrade, FGrade)                                                                                              \
  E(TXiStatut, FStatut)                                                                                            \
  E(TXiModaliteAffectation, FModaliteAffectation)                                                                  \
  E(TXiModaliteService, FModaliteService)                                                                          \
  E(TXiNatureSupport, FNatureSupport)                                                                              \
  E(TXiProfesseur, FProfesseur, FAuthentifiant, FAutorisationProfesseur, FCivilite, FContraintesProfesseur,        \
    FCoordonnees, FDiscipline, FEtablissement, FFonctionProf, FGrade, FInspecteurPedagogique, FMatiere,            \
    FModaliteAffectation, FModaliteService, FNatureSupport, FStatut, FParametresRessources)                        \
  E(TXiLienParente, FLienParente)                                                                                  \
  /* Pupils' history and statuses; national divisions; forecast class structures. */                               \
  E(TXiClasseHistorique, FClasseHistorique)                                                                        \
  E(TXiEleveHistorique, FEleveHistorique)                                                                          \
  E(TXiStatutEleve, FStatutEleve)                                                                                  \
  E(TXiDivisionGEP, FDivisionGEP, FContrat, FEtablissementBase, FProfesseurGEP)                                    \
  E(TXiStructureClassePrev, FStructureClassePrev, FDiscipline)                                                     \
  E(TXiResponsable, FResponsable, FAuthentifiant, FCivilite, FCoordonnees, FProfession, FSituation)                \
  E(TXiResponsableGEP, FResponsableGEP, FCivilite, FPays, FProfession, FSituation)                                 \
  /* External files, letters and SMS. */                                                                           \
  E(TXiFichierExterne, FFichierExterne)                                                                            \
  E(TXiLettreTypeDRV, FLettreType, FFichierExterne)                                                                \
  E(TXiLettreEnvoyeeDRV, FLettreEnvoyee, FFichierExterne, FLettreType)                                             \
  E(TXiSMSTypeDRV, FSMSType)                                                                                       \
  E(TXiSMSEnvoyeDRV, FSMSEnvoye, FSMSType)                                                                         \
  /* Web portal. */                                                                                                \
  E(TXiInternetAliment, FInternetAliment)                                                                          \
  E(TXiInternetRepas, FInternetRepas)                                                                              \
  E(TXiInternetRelationRepasAliment, FInternetRelationRepasAliment, FInternetAliment, FInternetRepas)              \
  E(TXiInternetEvenement, FInternetEvenement)                                                                      \
  E(TXiInternetEnumere, FInternetEnumere)                                                                          \
  E(TXiInternetListeReponse, FInternetListeReponse, FInternetEnumere)                                              \
  E(TXiStatsPageInternet, FStatsPageInternet)                                                                      \
  /* Competences. */                                                                                               \
  E(TXiPilierDeCompetence, FPilierDeCompetence)                                                                    \
  E(TXiElementPilierDeCompetence, FElementPilierDeCompetence, FPilierDeCompetence)                                 \
  E(TXiCompetence, FCompetence, FElementPilierDeCompetence)                                                        \
  /* Medical records. */                                                                                           \
  E(TXiActeMedical, FActeMedical)                                                                                  \
  E(TXiDossierMedical, FDossierMedical)                                                                            \
  E(TXiInfoMedicale, FInfoMedicale)                                                                                \
  E(TXiRelationDossierInfoMedical, FRelationDossierInfoMedical, FDossierMedical, FInfoMedicale)                    \
  /* Case files. */                                                                                                \
  E(TXiActeurDossier, FActeurDossier)                                                                              \
  E(TXiLieuDossier, FLieuDossier)                                                                                  \
  E(TXiObjetDossier, FObjetDossier)                                                                                \
  /* Regimes, leaving reasons and exams. */                                                                        \
  E(TXiRegimeEleve, FRegimeEleve)                                                                                  \
  E(TXiRegimeSortie, FRegimeSortie)                                                                                \
  E(TXiMotifDeSortie, FMotifDeSortie)                                                                              \
  E(TXiExamenScolaire, FExamenScolaire)

// The field of a row, and its creation and registration (the product's base uses them for its rows).
#define NV_BDRV_CHAMP(Classe, Champ, ...) Classe* Champ = nullptr;
#define NV_BDRV_CREER(Classe, Champ, ...) \
  Champ = Creer<Classe>(__VA_ARGS__);     \
  AjouterTable(Champ);

class TBaseXiDrv : public TBaseXi {
  NV_CLASSE(TBaseXiDrv, TBaseXi)
 public:
  explicit TBaseXiDrv(uint32_t ARangBase) : TBaseXi(ARangBase) {}

  NV_BASE_DRV(NV_BDRV_CHAMP)
  const TParametresPrevisionnelMatiere* FParametresPrevisionnel = nullptr;
  const TParametresGrilleContraintes* FParametresGrille = nullptr;
  const TParametresRessourcesProfesseur* FParametresRessources = nullptr;

  // The national subjects as the conversion of older bases needs them: the national subjects' table.
  virtual TNomenclatureMatieresGEP* NomenclatureMatieresGEP() { return FMatiereGEP; }

 protected:
  // The rows of NV_BASE_DRV, in order. A product base calls it first, then adds its own tables.
  void InstancierTables() override;
};

}  // namespace nv
