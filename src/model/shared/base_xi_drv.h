// The shared school base (`TBaseXiDrv`): the in-memory base of the school data that the maker's
// products share: its five parameter blocks, its 104 tables, the tables of the genres of message
// recipients, its query objects and its display-query objects. It is the parent of the timetable
// product's base.
//
// Its members are the base's directory: one typed pointer to each block, table and query, in creation
// order, so that any layer above reads `base.FParametresGrille->...` once it includes the block's own
// header, without a cast or a look-up by class. The blocks and queries live in the layers above the
// bases (model/params): their classes are only declared here. The base does not create them: its
// creation steps ask the assembly registered for its class (assemblage_base.h), which the manifest of
// the base (src/bases/manifeste_drv.h) makes, each object after those its constructor takes. Each
// object is registered with the base as soon as it is created, so the base's lists have the manifest's
// order; the kernel declares every table's references once all tables and genres exist
// (`TBaseXi::AfterConstruction`). The members are nil until the assembly sets them.
//
// Ownership: the base owns its blocks, tables and queries (through `TBaseXi`); the members are shortcuts.
// Threads: the base's thread.
#pragma once

#include <cstdint>

#include "kernel/base_xi.h"
#include "model/shared/assemblage_base.h"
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

// The blocks and queries of the shared base, defined in model/params.
class TParametresAnnee;
class TParametresContact;
class TParametresGrille;
class TParametresPrevisionnel;
class TParametresRessources;
class TRequetesAuthentifiant;
class TRequetesCoordonnees;
class TRequetesEtablissement;
class TRequetesEtablissementBase;
class TRequetesPersonne;
class TRequetesSconet;
class TRequetesVisuAuthentifiants;
class TRequetesVisuCivilite;
class TRequetesVisuCoordonnees;
class TRequetesVisuDepartement;
class TRequetesVisuEtablissement;
class TRequetesVisuEtablissementBase;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuLienParente;
class TRequetesVisuPays;
class TRequetesVisuPersonne;
class TRequetesVisuProfession;
class TRequetesVisuSituation;
class TRequetesVisuVille;

class TBaseXiDrv : public TBaseXi {
  NV_CLASSE(TBaseXiDrv, TBaseXi)
 public:
  explicit TBaseXiDrv(uint32_t ARangBase) : TBaseXi(ARangBase) {}

  // The parameter blocks.
  TParametresGrille* FParametresGrille = nullptr;
  TParametresAnnee* FParametresAnnee = nullptr;
  TParametresPrevisionnel* FParametresPrevisionnel = nullptr;
  TParametresContact* FParametresContact = nullptr;
  TParametresRessources* FParametresRessources = nullptr;
  // The tables.
  TXiFichierExterne* FFichierExterne = nullptr;
  TXiAHE* FAHE = nullptr;
  TXiAlternance* FAlternance = nullptr;
  TXiCalendrier* FCalendrier = nullptr;
  TXiPeriodeCalendrier* FPeriodeCalendrier = nullptr;
  TXiRelationAlternancePeriodeCalendrierCalendrier* FRelationAlternancePeriodeCalendrierCalendrier = nullptr;
  TXiAlternanceGEP* FAlternanceGEP = nullptr;
  TXiConstanteGEP* FConstanteGEP = nullptr;
  TXiDisciplineGEP* FDisciplineGEP = nullptr;
  TXiFonctionProf* FFonctionProf = nullptr;
  TXiActeMedical* FActeMedical = nullptr;
  TXiAvisOrientation* FAvisOrientation = nullptr;
  TXiControleDemiPension* FControleDemiPension = nullptr;
  TXiEtiquetteCours* FEtiquetteCours = nullptr;
  TXiDomaineProfessionnel* FDomaineProfessionnel = nullptr;
  TXiInternetAliment* FInternetAliment = nullptr;
  TXiInternetEnumere* FInternetEnumere = nullptr;
  TXiInternetRepas* FInternetRepas = nullptr;
  TXiInternetRelationRepasAliment* FInternetRelationRepasAliment = nullptr;
  TXiInternetEvenement* FInternetEvenement = nullptr;
  TXiInternetListeReponse* FInternetListeReponse = nullptr;
  TXiOption* FOption = nullptr;
  TXiOrientation* FOrientation = nullptr;
  TXiLV1* FLV1 = nullptr;
  TXiPilierDeCompetence* FPilierDeCompetence = nullptr;
  TXiSequence* FSequence = nullptr;
  TXiSequenceGrille* FSequenceGrille = nullptr;
  TXiStatsPageInternet* FStatsPageInternet = nullptr;
  TXiSujetDeStage* FSujetDeStage = nullptr;
  TXiSurMatiere* FSurMatiere = nullptr;
  TXiPays* FPays = nullptr;
  TXiDepartement* FDepartement = nullptr;
  TXiVille* FVille = nullptr;
  TXiDossierMedical* FDossierMedical = nullptr;
  TXiElementPilierDeCompetence* FElementPilierDeCompetence = nullptr;
  TXiMEFStat4GEP* FMEFStat4GEP = nullptr;
  TXiMEFGEP* FMEFGEP = nullptr;
  TXiSalleGEP* FSalleGEP = nullptr;
  TXiModaliteGEP* FModaliteGEP = nullptr;
  TXiInfoMedicale* FInfoMedicale = nullptr;
  TXiRelationDossierInfoMedical* FRelationDossierInfoMedical = nullptr;
  TXiActeurDossier* FActeurDossier = nullptr;
  TXiLieuDossier* FLieuDossier = nullptr;
  TXiObjetDossier* FObjetDossier = nullptr;
  TXiCivilite* FCivilite = nullptr;
  TXiCoordonnees* FCoordonnees = nullptr;
  TXiProfession* FProfession = nullptr;
  TXiSite* FSite = nullptr;
  TXiTrajetSite* FTrajetSite = nullptr;
  TXiAuthentifiant* FAuthentifiant = nullptr;
  TXiSalle* FSalle = nullptr;
  TXiRelationSalles* FRelationSalles = nullptr;
  TXiSituation* FSituation = nullptr;
  TXiRegimeSortie* FRegimeSortie = nullptr;
  TXiMotifDeSortie* FMotifDeSortie = nullptr;
  TXiRegimeEleve* FRegimeEleve = nullptr;
  TXiRelationProfessionSituation* FRelationProfessionSituation = nullptr;
  TXiContraintesClasse* FContraintesClasse = nullptr;
  TXiContrat* FContrat = nullptr;
  TXiExamenScolaire* FExamenScolaire = nullptr;
  TXiProvenance* FProvenance = nullptr;
  TXiZone* FZone = nullptr;
  TXiStatutEleve* FStatutEleve = nullptr;
  TXiGenreEtablissement* FGenreEtablissement = nullptr;
  TXiEtablissement* FEtablissement = nullptr;
  TXiEtablissementBase* FEtablissementBase = nullptr;
  TXiDiscipline* FDiscipline = nullptr;
  TXiFonctionEntreprise* FFonctionEntreprise = nullptr;
  TXiFonctionPersonnel* FFonctionPersonnel = nullptr;
  TXiStructureClassePrev* FStructureClassePrev = nullptr;
  TXiNiveau* FNiveau = nullptr;
  TXiResponsable* FResponsable = nullptr;
  TXiResponsableGEP* FResponsableGEP = nullptr;
  TXiClassePrev* FClassePrev = nullptr;
  TXiContraintesProfesseur* FContraintesProfesseur = nullptr;
  TXiLettreTypeDRV* FLettreType = nullptr;
  TXiLettreEnvoyeeDRV* FLettreEnvoyee = nullptr;
  TXiSMSTypeDRV* FSMSType = nullptr;
  TXiSMSEnvoyeDRV* FSMSEnvoye = nullptr;
  TXiGroupeGEP* FGroupeGEP = nullptr;
  TXiProfesseurGEP* FProfesseurGEP = nullptr;
  TXiProfesseurHistorique* FProfesseurHistorique = nullptr;
  TXiClasseHistorique* FClasseHistorique = nullptr;
  TXiInspecteurPedagogique* FInspecteurPedagogique = nullptr;
  TXiCompetence* FCompetence = nullptr;
  TXiEleveHistorique* FEleveHistorique = nullptr;
  TXiPalier* FPalier = nullptr;
  TXiRelationPalierPilierDeCompetence* FRelationPalierPilierDeCompetence = nullptr;
  TXiSousItem* FSousItem = nullptr;
  TXiMatiereGEP* FMatiereGEP = nullptr;
  TXiDivisionGEP* FDivisionGEP = nullptr;
  TXiGrade* FGrade = nullptr;
  TXiStatut* FStatut = nullptr;
  TXiModaliteAffectation* FModaliteAffectation = nullptr;
  TXiMetaMatiere* FMetaMatiere = nullptr;
  TXiAutorisationProfesseur* FAutorisationProfesseur = nullptr;
  TXiModaliteService* FModaliteService = nullptr;
  TXiNatureSupport* FNatureSupport = nullptr;
  TXiMatiere* FMatiere = nullptr;
  TXiRelationMatiereMatiereGEP* FRelationMatiereMatiereGEP = nullptr;
  TXiLienParente* FLienParente = nullptr;
  TXiAutorisationPersonnel* FAutorisationPersonnel = nullptr;
  TXiPersonnel* FPersonnel = nullptr;
  TXiProfesseur* FProfesseur = nullptr;
  // The queries, then the display queries.
  TRequetesCoordonnees* FRequetesCoordonnees = nullptr;
  TRequetesEtablissement* FRequetesEtablissement = nullptr;
  TRequetesAuthentifiant* FRequetesAuthentifiant = nullptr;
  TRequetesPersonne* FRequetesPersonne = nullptr;
  TRequetesSconet* FRequetesSconet = nullptr;
  TRequetesEtablissementBase* FRequetesEtablissementBase = nullptr;
  TRequetesVisuAuthentifiants* FRequetesVisuAuthentifiants = nullptr;
  TRequetesVisuEtablissement* FRequetesVisuEtablissement = nullptr;
  TRequetesVisuEtablissementBase* FRequetesVisuEtablissementBase = nullptr;
  TRequetesVisuInspecteurPedagogique* FRequetesVisuInspecteurPedagogique = nullptr;
  TRequetesVisuCivilite* FRequetesVisuCivilite = nullptr;
  TRequetesVisuCoordonnees* FRequetesVisuCoordonnees = nullptr;
  TRequetesVisuDepartement* FRequetesVisuDepartement = nullptr;
  TRequetesVisuProfession* FRequetesVisuProfession = nullptr;
  TRequetesVisuSituation* FRequetesVisuSituation = nullptr;
  TRequetesVisuLienParente* FRequetesVisuLienParente = nullptr;
  TRequetesVisuPays* FRequetesVisuPays = nullptr;
  TRequetesVisuPersonne* FRequetesVisuPersonne = nullptr;
  TRequetesVisuVille* FRequetesVisuVille = nullptr;

  // The national subjects as the conversion of older bases needs them: the national subjects' table.
  virtual TNomenclatureMatieresGEP* NomenclatureMatieresGEP() { return FMatiereGEP; }

 protected:
  // Each step asks the assembly of the base's class (a product base's assembly creates the shared rows
  // first, then its own).
  void InstancierParametresBase() override;
  void InstancierTables() override;
  // The tables of the genres of message recipients: the responsibles and the inspectors.
  void InstancierInfoParGenre() override;
  void InstancierRequetes() override;
  void InstancierRequetesVisu() override;
};

}  // namespace nv
