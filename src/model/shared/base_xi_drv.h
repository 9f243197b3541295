// The shared school base (`TBaseXiDrv`): the in-memory base of the school data that the maker's
// products share: its five parameter blocks, its 104 tables, the tables of the genres of message
// recipients, its query objects and its display-query objects. It is the parent of the timetable
// product's base.
//
// Its members are the base's directory: one typed pointer to each block, table and query, in creation
// order, so that any layer above reads `base.FParametresGrille->...` or `base.FSalle->...` once it
// includes that block's or table's own header, without a cast or a look-up by class. The tables, blocks
// and queries are only declared here: a unit that reads the base includes the headers of what it reads,
// not all 104 tables (the tables' headers live beside this one, the blocks and queries in the layers
// above the bases, model/params). The base does not create them: its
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

namespace nv {

// The tables, defined in their own headers: a unit includes those it uses.
class TXiAHE;
class TXiActeMedical;
class TXiActeurDossier;
class TXiAlternance;
class TXiAlternanceGEP;
class TXiAuthentifiant;
class TXiAutorisationPersonnel;
class TXiAutorisationProfesseur;
class TXiAvisOrientation;
class TXiCalendrier;
class TXiCivilite;
class TXiClasseHistorique;
class TXiClassePrev;
class TXiCompetence;
class TXiConstanteGEP;
class TXiContraintesClasse;
class TXiContraintesProfesseur;
class TXiContrat;
class TXiControleDemiPension;
class TXiCoordonnees;
class TXiDepartement;
class TXiDiscipline;
class TXiDisciplineGEP;
class TXiDivisionGEP;
class TXiDomaineProfessionnel;
class TXiDossierMedical;
class TXiElementPilierDeCompetence;
class TXiEleveHistorique;
class TXiEtablissement;
class TXiEtablissementBase;
class TXiEtiquetteCours;
class TXiExamenScolaire;
class TXiFichierExterne;
class TXiFonctionEntreprise;
class TXiFonctionPersonnel;
class TXiFonctionProf;
class TXiGenreEtablissement;
class TXiGrade;
class TXiGroupeGEP;
class TXiInfoMedicale;
class TXiInspecteurPedagogique;
class TXiInternetAliment;
class TXiInternetEnumere;
class TXiInternetEvenement;
class TXiInternetListeReponse;
class TXiInternetRelationRepasAliment;
class TXiInternetRepas;
class TXiLV1;
class TXiLettreEnvoyeeDRV;
class TXiLettreTypeDRV;
class TXiLienParente;
class TXiLieuDossier;
class TXiMEFGEP;
class TXiMEFStat4GEP;
class TXiMatiere;
class TXiMatiereGEP;
class TXiMetaMatiere;
class TXiModaliteAffectation;
class TXiModaliteGEP;
class TXiModaliteService;
class TXiMotifDeSortie;
class TXiNatureSupport;
class TXiNiveau;
class TXiObjetDossier;
class TXiOption;
class TXiOrientation;
class TXiPalier;
class TXiPays;
class TXiPeriodeCalendrier;
class TXiPersonnel;
class TXiPilierDeCompetence;
class TXiProfesseur;
class TXiProfesseurGEP;
class TXiProfesseurHistorique;
class TXiProfession;
class TXiProvenance;
class TXiRegimeEleve;
class TXiRegimeSortie;
class TXiRelationAlternancePeriodeCalendrierCalendrier;
class TXiRelationDossierInfoMedical;
class TXiRelationMatiereMatiereGEP;
class TXiRelationPalierPilierDeCompetence;
class TXiRelationProfessionSituation;
class TXiRelationSalles;
class TXiResponsable;
class TXiResponsableGEP;
class TXiSMSEnvoyeDRV;
class TXiSMSTypeDRV;
class TXiSalle;
class TXiSalleGEP;
class TXiSequence;
class TXiSequenceGrille;
class TXiSite;
class TXiSituation;
class TXiSousItem;
class TXiStatsPageInternet;
class TXiStatut;
class TXiStatutEleve;
class TXiStructureClassePrev;
class TXiSujetDeStage;
class TXiSurMatiere;
class TXiTrajetSite;
class TXiVille;
class TXiZone;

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
  virtual TNomenclatureMatieresGEP* NomenclatureMatieresGEP();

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
