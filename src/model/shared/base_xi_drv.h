// The shared school base (`TBaseXiDrv`): the in-memory base of the school data that the maker's
// products share: its five parameter blocks, its 104 tables, the tables of the genres of message
// recipients, its query objects and its display-query objects. It is the parent of the timetable
// product's base.
//
// Everything it creates is written once as data, in creation order, each row naming the class, the
// field of the base that keeps the object and the base objects its constructor takes, in the
// constructor's order: `NV_PARAMETRES_DRV` (blocks), `NV_BASE_DRV` (tables), `NV_REQUETES_DRV` and
// `NV_REQUETES_VISU_DRV` (queries). Every object a row takes was created by an earlier row; a wrong order
// is a one-row fix. Each object is registered with the base as soon as it is created, so the base's
// lists have the rows' order; the kernel declares every table's references once all tables and genres
// exist (`TBaseXi::AfterConstruction`).
//
// The blocks and queries live in the layers above: each is created through the constructor its unit
// registers under its class name (constructeurs_parametres.h, constructeurs_requetes.h); a class that
// no unit registered gets a named stand-in keeping its arguments (substituts_base.h). A table given a
// block reads it through the narrow interface it declares (the subjects' forecast defaults, the grid of
// the constraints, the teachers' default quota): the block is converted to it when the table is created,
// and a stand-in gives none (the table then takes its defaults of no block).
//
// Ownership: the base owns its blocks, tables and queries (through `TBaseXi`); the fields are shortcuts.
// Threads: the base's thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "kernel/base_xi.h"
#include "model/shared/constructeurs_parametres.h"
#include "model/shared/constructeurs_requetes.h"
#include "model/shared/nomenclature_matieres_gep.h"
#include "model/shared/substituts_base.h"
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

namespace nv {

// The shared parameter blocks in creation order: E(class, field, blocks its constructor takes...).
#define NV_PARAMETRES_DRV(E)                               \
  E(TParametresGrille, FParametresGrille)                  \
  E(TParametresAnnee, FParametresAnnee, FParametresGrille) \
  E(TParametresPrevisionnel, FParametresPrevisionnel)      \
  E(TParametresContact, FParametresContact)                \
  E(TParametresRessources, FParametresRessources)

// The shared tables in creation order: E(class, field, constructor arguments...).
#define NV_BASE_DRV(E)                                                                                             \
  E(TXiFichierExterne, FFichierExterne)                                                                            \
  E(TXiAHE, FAHE)                                                                                                  \
  E(TXiAlternance, FAlternance)                                                                                    \
  E(TXiCalendrier, FCalendrier)                                                                                    \
  E(TXiPeriodeCalendrier, FPeriodeCalendrier)                                                                      \
  E(TXiRelationAlternancePeriodeCalendrierCalendrier, FRelationAlternancePeriodeCalendrierCalendrier, FAlternance, \
    FCalendrier, FPeriodeCalendrier)                                                                               \
  E(TXiAlternanceGEP, FAlternanceGEP)                                                                              \
  E(TXiConstanteGEP, FConstanteGEP)                                                                                \
  E(TXiDisciplineGEP, FDisciplineGEP)                                                                              \
  E(TXiFonctionProf, FFonctionProf)                                                                                \
  E(TXiActeMedical, FActeMedical)                                                                                  \
  E(TXiAvisOrientation, FAvisOrientation)                                                                          \
  E(TXiControleDemiPension, FControleDemiPension)                                                                  \
  E(TXiEtiquetteCours, FEtiquetteCours)                                                                            \
  E(TXiDomaineProfessionnel, FDomaineProfessionnel)                                                                \
  E(TXiInternetAliment, FInternetAliment)                                                                          \
  E(TXiInternetEnumere, FInternetEnumere)                                                                          \
  E(TXiInternetRepas, FInternetRepas)                                                                              \
  E(TXiInternetRelationRepasAliment, FInternetRelationRepasAliment, FInternetAliment, FInternetRepas)              \
  E(TXiInternetEvenement, FInternetEvenement)                                                                      \
  E(TXiInternetListeReponse, FInternetListeReponse, FInternetEnumere)                                              \
  E(TXiOption, FOption)                                                                                            \
  E(TXiOrientation, FOrientation)                                                                                  \
  E(TXiLV1, FLV1)                                                                                                  \
  E(TXiPilierDeCompetence, FPilierDeCompetence)                                                                    \
  E(TXiSequence, FSequence)                                                                                        \
  E(TXiSequenceGrille, FSequenceGrille)                                                                            \
  E(TXiStatsPageInternet, FStatsPageInternet)                                                                      \
  E(TXiSujetDeStage, FSujetDeStage)                                                                                \
  E(TXiSurMatiere, FSurMatiere)                                                                                    \
  E(TXiPays, FPays)                                                                                                \
  E(TXiDepartement, FDepartement)                                                                                  \
  E(TXiVille, FVille, FDepartement)                                                                                \
  E(TXiDossierMedical, FDossierMedical)                                                                            \
  E(TXiElementPilierDeCompetence, FElementPilierDeCompetence, FPilierDeCompetence)                                 \
  E(TXiMEFStat4GEP, FMEFStat4GEP)                                                                                  \
  E(TXiMEFGEP, FMEFGEP, FMEFStat4GEP)                                                                              \
  E(TXiSalleGEP, FSalleGEP)                                                                                        \
  E(TXiModaliteGEP, FModaliteGEP)                                                                                  \
  E(TXiInfoMedicale, FInfoMedicale)                                                                                \
  E(TXiRelationDossierInfoMedical, FRelationDossierInfoMedical, FDossierMedical, FInfoMedicale)                    \
  E(TXiActeurDossier, FActeurDossier)                                                                              \
  E(TXiLieuDossier, FLieuDossier)                                                                                  \
  E(TXiObjetDossier, FObjetDossier)                                                                                \
  E(TXiCivilite, FCivilite)                                                                                        \
  E(TXiCoordonnees, FCoordonnees, FDepartement, FPays, FVille)                                                     \
  E(TXiProfession, FProfession)                                                                                    \
  E(TXiSite, FSite)                                                                                                \
  E(TXiTrajetSite, FTrajetSite, FSite)                                                                             \
  E(TXiAuthentifiant, FAuthentifiant)                                                                              \
  E(TXiSalle, FSalle, FSalleGEP, FSite)                                                                            \
  E(TXiRelationSalles, FRelationSalles, FSalle)                                                                    \
  E(TXiSituation, FSituation)                                                                                      \
  E(TXiRegimeSortie, FRegimeSortie)                                                                                \
  E(TXiMotifDeSortie, FMotifDeSortie)                                                                              \
  E(TXiRegimeEleve, FRegimeEleve)                                                                                  \
  E(TXiRelationProfessionSituation, FRelationProfessionSituation, FProfession, FSituation)                         \
  E(TXiContraintesClasse, FContraintesClasse, FParametresGrille)                                                   \
  E(TXiContrat, FContrat)                                                                                          \
  E(TXiExamenScolaire, FExamenScolaire)                                                                            \
  E(TXiProvenance, FProvenance)                                                                                    \
  E(TXiZone, FZone)                                                                                                \
  E(TXiStatutEleve, FStatutEleve)                                                                                  \
  E(TXiGenreEtablissement, FGenreEtablissement)                                                                    \
  E(TXiEtablissement, FEtablissement, FCoordonnees, FGenreEtablissement, FZone)                                    \
  E(TXiEtablissementBase, FEtablissementBase, FEtablissement)                                                      \
  E(TXiDiscipline, FDiscipline, FDisciplineGEP)                                                                    \
  E(TXiFonctionEntreprise, FFonctionEntreprise)                                                                    \
  E(TXiFonctionPersonnel, FFonctionPersonnel)                                                                      \
  E(TXiStructureClassePrev, FStructureClassePrev, FDiscipline)                                                     \
  E(TXiNiveau, FNiveau)                                                                                            \
  E(TXiResponsable, FResponsable, FAuthentifiant, FCivilite, FCoordonnees, FProfession, FSituation)                \
  E(TXiResponsableGEP, FResponsableGEP, FCivilite, FPays, FProfession, FSituation)                                 \
  E(TXiClassePrev, FClassePrev, FNiveau)                                                                           \
  E(TXiContraintesProfesseur, FContraintesProfesseur, FParametresGrille)                                           \
  E(TXiLettreTypeDRV, FLettreType, FFichierExterne)                                                                \
  E(TXiLettreEnvoyeeDRV, FLettreEnvoyee, FFichierExterne, FLettreType)                                             \
  E(TXiSMSTypeDRV, FSMSType)                                                                                       \
  E(TXiSMSEnvoyeDRV, FSMSEnvoye, FSMSType)                                                                         \
  E(TXiGroupeGEP, FGroupeGEP, FContrat, FEtablissementBase)                                                        \
  E(TXiProfesseurGEP, FProfesseurGEP, FDisciplineGEP, FEtablissementBase)                                          \
  E(TXiProfesseurHistorique, FProfesseurHistorique, FCivilite)                                                     \
  E(TXiClasseHistorique, FClasseHistorique)                                                                        \
  E(TXiInspecteurPedagogique, FInspecteurPedagogique, FAuthentifiant, FCivilite, FCoordonnees)                     \
  E(TXiCompetence, FCompetence, FElementPilierDeCompetence)                                                        \
  E(TXiEleveHistorique, FEleveHistorique)                                                                          \
  E(TXiPalier, FPalier)                                                                                            \
  E(TXiRelationPalierPilierDeCompetence, FRelationPalierPilierDeCompetence, FPalier, FPilierDeCompetence)          \
  E(TXiSousItem, FSousItem, FCompetence, FPalier)                                                                  \
  E(TXiMatiereGEP, FMatiereGEP, FEtablissementBase)                                                                \
  E(TXiDivisionGEP, FDivisionGEP, FContrat, FEtablissementBase, FProfesseurGEP)                                    \
  E(TXiGrade, FGrade)                                                                                              \
  E(TXiStatut, FStatut)                                                                                            \
  E(TXiModaliteAffectation, FModaliteAffectation)                                                                  \
  E(TXiMetaMatiere, FMetaMatiere)                                                                                  \
  E(TXiAutorisationProfesseur, FAutorisationProfesseur)                                                            \
  E(TXiModaliteService, FModaliteService)                                                                          \
  E(TXiNatureSupport, FNatureSupport)                                                                              \
  E(TXiMatiere, FMatiere, FParametresPrevisionnel, FDiscipline, FMetaMatiere)                                      \
  E(TXiRelationMatiereMatiereGEP, FRelationMatiereMatiereGEP, FMatiere, FMatiereGEP)                               \
  E(TXiLienParente, FLienParente)                                                                                  \
  E(TXiAutorisationPersonnel, FAutorisationPersonnel)                                                              \
  E(TXiPersonnel, FPersonnel, FAuthentifiant, FAutorisationPersonnel, FCivilite, FCoordonnees, FFonctionPersonnel) \
  E(TXiProfesseur, FProfesseur, FAuthentifiant, FAutorisationProfesseur, FCivilite, FContraintesProfesseur,        \
    FCoordonnees, FDiscipline, FEtablissement, FFonctionProf, FGrade, FInspecteurPedagogique, FMatiere,            \
    FModaliteAffectation, FModaliteService, FNatureSupport, FStatut, FParametresRessources)

// The shared queries, then the shared display queries, in creation order: E(class, field, arguments...).
#define NV_REQUETES_DRV(E)                                                                                             \
  E(TRequetesCoordonnees, FRequetesCoordonnees, FCoordonnees, FVille, FPays, FDepartement)                             \
  E(TRequetesEtablissement, FRequetesEtablissement, FEtablissement, FCoordonnees, FVille, FPays, FDepartement,         \
    FRequetesCoordonnees)                                                                                              \
  E(TRequetesAuthentifiant, FRequetesAuthentifiant, FAuthentifiant, FInspecteurPedagogique, FResponsable, FProfesseur, \
    FPersonnel)                                                                                                        \
  E(TRequetesPersonne, FRequetesPersonne, FProfesseur, FResponsable, FPersonnel, FInspecteurPedagogique,               \
    FRequetesCoordonnees)                                                                                              \
  E(TRequetesSconet, FRequetesSconet, FResponsable)                                                                    \
  E(TRequetesEtablissementBase, FRequetesEtablissementBase, FEtablissement, FEtablissementBase, FCoordonnees,          \
    FRequetesCoordonnees, FRequetesEtablissement)
#define NV_REQUETES_VISU_DRV(E)                                                                                \
  E(TRequetesVisuAuthentifiants, FRequetesVisuAuthentifiants, FRequetesAuthentifiant)                          \
  E(TRequetesVisuEtablissement, FRequetesVisuEtablissement, FEtablissement, FRequetesEtablissement)            \
  E(TRequetesVisuEtablissementBase, FRequetesVisuEtablissementBase, FEtablissementBase, FEtablissement,        \
    FRequetesEtablissement, FRequetesEtablissementBase, FRequetesVisuEtablissement)                            \
  E(TRequetesVisuInspecteurPedagogique, FRequetesVisuInspecteurPedagogique, FCivilite, FInspecteurPedagogique) \
  E(TRequetesVisuCivilite, FRequetesVisuCivilite, FCivilite)                                                   \
  E(TRequetesVisuCoordonnees, FRequetesVisuCoordonnees, FCoordonnees, FVille, FDepartement, FPays)             \
  E(TRequetesVisuDepartement, FRequetesVisuDepartement, FDepartement)                                          \
  E(TRequetesVisuProfession, FRequetesVisuProfession, FProfession)                                             \
  E(TRequetesVisuSituation, FRequetesVisuSituation, FSituation)                                                \
  E(TRequetesVisuLienParente, FRequetesVisuLienParente, FLienParente)                                          \
  E(TRequetesVisuPays, FRequetesVisuPays, FPays)                                                               \
  E(TRequetesVisuPersonne, FRequetesVisuPersonne, FCivilite, FResponsable)                                     \
  E(TRequetesVisuVille, FRequetesVisuVille, FVille, FDepartement)

// The fields of the rows, and their creation and registration (the product's base uses them for its
// rows).
#define NV_BDRV_CHAMP(Classe, Champ, ...) Classe* Champ = nullptr;
#define NV_BDRV_CHAMP_PARAMETRES(Classe, Champ, ...) TParametresBase* Champ = nullptr;
#define NV_BDRV_CHAMP_REQUETE(Classe, Champ, ...) TRequetesXi* Champ = nullptr;
#define NV_BDRV_CREER(Classe, Champ, ...) Champ = CreerTable<Classe>(__VA_ARGS__);
#define NV_BDRV_CREER_PARAMETRES(Classe, Champ, ...) Champ = CreerParametres(#Classe, {__VA_ARGS__});
#define NV_BDRV_ARGUMENT(_, Argument) ArgumentConstruction(#Argument, Argument),
#define NV_BDRV_CREER_REQUETE(Classe, Champ, ...) \
  Champ = CreerRequete(#Classe, false, {NV_FOR_EACH(NV_BDRV_ARGUMENT, _, __VA_ARGS__)});
#define NV_BDRV_CREER_REQUETE_VISU(Classe, Champ, ...) \
  Champ = CreerRequete(#Classe, true, {NV_FOR_EACH(NV_BDRV_ARGUMENT, _, __VA_ARGS__)});

// A block given to a table's constructor, converted to the narrow interface the constructor takes: nil
// when the block does not implement it (a stand-in).
struct TInterfaceDeBloc {
  TParametresBase* FBloc;
  template <class I>
  operator I*() const {
    return dynamic_cast<I*>(FBloc);
  }
};

class TBaseXiDrv : public TBaseXi {
  NV_CLASSE(TBaseXiDrv, TBaseXi)
 public:
  explicit TBaseXiDrv(uint32_t ARangBase) : TBaseXi(ARangBase) {}

  NV_PARAMETRES_DRV(NV_BDRV_CHAMP_PARAMETRES)
  NV_BASE_DRV(NV_BDRV_CHAMP)
  NV_REQUETES_DRV(NV_BDRV_CHAMP_REQUETE)
  NV_REQUETES_VISU_DRV(NV_BDRV_CHAMP_REQUETE)

  // The national subjects as the conversion of older bases needs them: the national subjects' table.
  virtual TNomenclatureMatieresGEP* NomenclatureMatieresGEP() { return FMatiereGEP; }

 protected:
  // Each step creates the rows of its list, in order. A product base calls the step first, then adds
  // its own rows.
  void InstancierParametresBase() override;
  void InstancierTables() override;
  // The tables of the genres of message recipients: the responsibles and the inspectors.
  void InstancierInfoParGenre() override;
  void InstancierRequetes() override;
  void InstancierRequetesVisu() override;

  // The table of a row, created with its arguments (a block converted to the interface the constructor
  // takes) and registered.
  template <class TTable, class... A>
  TTable* CreerTable(A... AArguments) {
    TTable* table = Creer<TTable>(ArgumentDeTable(AArguments)...);
    AjouterTable(table);
    return table;
  }
  // The block of that class through its registered constructor, else a stand-in; registered.
  TParametresBase* CreerParametres(const char* ANomClasse, std::initializer_list<TParametresBase*> AArguments);
  // The query (ADeVisu: display query) of that class through its registered constructor, else a
  // stand-in; registered.
  TRequetesXi* CreerRequete(const char* ANomClasse, bool ADeVisu,
                            std::initializer_list<TArgumentConstruction> AArguments);

 private:
  template <class T>
  static T* ArgumentDeTable(T* ATable) {
    return ATable;
  }
  static std::nullptr_t ArgumentDeTable(std::nullptr_t) { return nullptr; }
  static TInterfaceDeBloc ArgumentDeTable(TParametresBase* ABloc) { return {ABloc}; }
};

}  // namespace nv
