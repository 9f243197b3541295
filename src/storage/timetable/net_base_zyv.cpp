// The persistent product base: the product's data after the shared ones, and the rank helpers.
#include "storage/timetable/net_base_zyv.h"

#include "storage/shared/net_table_drv_lettres.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/shared/net_table_drv_sms.h"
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

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "kernel/parametres_base.h"

namespace nv {

TBaseXiZYV* GBasesXiZYV[NbMaxRangsNetBases] = {};
TBaseXiZYV* GBaseXiZYVPrincipale = nullptr;

namespace {

// The product tables in the order of the file, each by its instantiator (the datum name it registers in
// the comment).
using TInstanciationZYV = TNetXi* (*)(TNetBaseMonoFichier* ABase);
constexpr TInstanciationZYV InstanciationsZYV[] = {
    &TInstanciateurEtablissementZYVAvantDravon::Instancier,              // 1 "ETABLISSEMENTZYVAVANTDRAVON"
    &TInstanciateurJourFerie::Instancier,                                // 2 "JOURFERIE"
    &TInstanciateurModalite::Instancier,                                 // 3 "MODALITE"
    &TInstanciateurLieu::Instancier,                                     // 4 "LIEU"
    &TInstanciateurEleveGEP::Instancier,                                 // 5 "ELEVEGEP"
    &TInstanciateurRelationGroupeEleveGEP::Instancier,                   // 6 "RELATIONGROUPEELEVEGEP"
    &TInstanciateurServiceGEP::Instancier,                               // 7 "SERVICEGEP"
    &TInstanciateurRelationDivisionMEFGEP::Instancier,                   // 8 "RELATIONDIVISIONMEFGEP"
    &TInstanciateurMotifAbsenceRessource::Instancier,                    // 9 "MOTIFABSENCERESSOURCE"
    &TInstanciateurLibelleCours::Instancier,                             // 10 "LIBELLECOURS"
    &TInstanciateurEtablissementVS::Instancier,                          // 11 "ETABLISSEMENTVS"
    &TInstanciateurRelationProfesseurProfesseurGEP::Instancier,          // 12 "RELATIONPROFESSEURPROFESSEURGEP"
    &TInstanciateurGroupe::Instancier,                                   // 13 "GROUPE"
    &TInstanciateurClasse::Instancier,                                   // 14 "CLASSE"
    &TInstanciateurPartition::Instancier,                                // 15 "PARTITION"
    &TInstanciateurPartieDeClasse::Instancier,                           // 16 "PARTIEDECLASSE"
    &TInstanciateurRelationGroupeComposante::Instancier,                 // 17 "RELATIONGROUPECOMPOSANTE"
    &TInstanciateurRelationPartiesDeClasse::Instancier,                  // 18 "RELATIONPARTIESDECLASSE"
    &TInstanciateurPonderation::Instancier,                              // 19 "PONDERATION"
    &TInstanciateurAbsenceRessource::Instancier,                         // 20 "ABSENCERESSOURCE"
    &TInstanciateurRelationProfMatiere::Instancier,                      // 21 "RELATIONPROFMATIERE"
    &TInstanciateurRelationClasseMatiere::Instancier,                    // 22 "RELATIONCLASSEMATIERE"
    &TInstanciateurRelationProfAHE::Instancier,                          // 23 "RELATIONPROFAHE"
    &TInstanciateurContrainteMatiereClasse::Instancier,                  // 24 "CONTRAINTEMATIERECLASSE"
    &TInstanciateurStructurePRV::Instancier,                             // 25 "STRUCTUREPRV"
    &TInstanciateurRelationDisciplineStructurePRV::Instancier,           // 26 "RELATIONDISCIPLINESTRUCTUREPRV"
    &TInstanciateurMEF::Instancier,                                      // 27 "MEF"
    &TInstanciateurRelationClassePrevMef::Instancier,                    // 28 "RELATIONCLASSEPREVMEF"
    &TInstanciateurEleve::Instancier,                                    // 29 "ELEVE"
    &TInstanciateurRelationClasseMEF::Instancier,                        // 30 "RELATIONCLASSEMEF"
    &TInstanciateurRelationMatiereMEF::Instancier,                       // 31 "RELATIONMATIEREMEF"
    &TInstanciateurRelationStructureMatiereMEF::Instancier,              // 32 "RELATIONSTRUCTUREMATIEREMEF"
    &TInstanciateurRelationRelationsMatiereMEF::Instancier,              // 33 "RELATIONRELATIONSMATIEREMEF"
    &TInstanciateurFamille::Instancier,                                  // 34 "FAMILLE"
    &TInstanciateurSousFamille::Instancier,                              // 35 "SOUSFAMILLE"
    &TInstanciateurRelationFamille::Instancier,                          // 36 "RELATIONFAMILLE"
    &TInstanciateurPeriodeNotation::Instancier,                          // 37 "PERIODENOTATION"
    &TInstanciateurSessionConseil::Instancier,                           // 38 "SESSIONCONSEIL"
    &TInstanciateurPresidentConseil::Instancier,                         // 39 "PRESIDENTCONSEIL"
    &TInstanciateurEleveConseil::Instancier,                             // 40 "ELEVECONSEIL"
    &TInstanciateurHoraireSession::Instancier,                           // 41 "HORAIRESESSION"
    &TInstanciateurParentDEleveConseil::Instancier,                      // 42 "PARENTDELEVECONSEIL"
    &TInstanciateurAutreParticipantConseil::Instancier,                  // 43 "AUTREPARTICIPANTCONSEIL"
    &TInstanciateurIndisponibiliteParticipantConseil::Instancier,        // 44 "INDISPONIBILITEPARTICIPANTCONSEIL"
    &TInstanciateurCours::Instancier,                                    // 45 "COURS"
    &TInstanciateurRelationCoursEtiquette::Instancier,                   // 46 "RELATIONCOURSETIQUETTE"
    &TInstanciateurRelationCours::Instancier,                            // 47 "RELATIONCOURS"
    &TInstanciateurAnnulationCours::Instancier,                          // 48 "ANNULATIONCOURS"
    &TInstanciateurRelationCoursSubstitut::Instancier,                   // 49 "RELATIONCOURSSUBSTITUT"
    &TInstanciateurDisponibilite::Instancier,                            // 50 "DISPONIBILITE"
    &TInstanciateurConseilDeClasse::Instancier,                          // 51 "CONSEILDECLASSE"
    &TInstanciateurIndisponibiliteConseil::Instancier,                   // 52 "INDISPONIBILITECONSEIL"
    &TInstanciateurConvocationConseil::Instancier,                       // 53 "CONVOCATIONCONSEIL"
    &TInstanciateurCoursGenantSession::Instancier,                       // 54 "COURSGENANTSESSION"
    &TInstanciateurRelationCoursRessource::Instancier,                   // 55 "RELATIONCOURSRESSOURCE"
    &TInstanciateurPrecision::Instancier,                                // 56 "PRECISION"
    &TInstanciateurSessionRencontre::Instancier,                         // 57 "SESSIONRENCONTRE"
    &TInstanciateurRencontre::Instancier,                                // 58 "RENCONTRE"
    &TInstanciateurRelationClasseSessionRencontre::Instancier,           // 59 "RELATIONCLASSESESSIONRENCONTRE"
    &TInstanciateurResponsablesEleve::Instancier,                        // 60 "RESPONSABLESELEVE"
    &TInstanciateurRelationRencontreResponsable::Instancier,             // 61 "RELATIONRENCONTRERESPONSABLE"
    &TInstanciateurRelationSessionRencontreProfSalle::Instancier,        // 62 "RELATIONSESSIONRENCONTREPROFSALLE"
    &TInstanciateurDisponibiliteRencontre::Instancier,                   // 63 "DISPONIBILITERENCONTRE"
    &TInstanciateurRelationProfsIncompatibles::Instancier,               // 64 "RELATIONPROFSINCOMPATIBLES"
    &TInstanciateurRelationProfNiveau::Instancier,                       // 65 "RELATIONPROFNIVEAU"
    &TInstanciateurRelationRemplacantMatiere::Instancier,                // 66 "RELATIONREMPLACANTMATIERE"
    &TInstanciateurInfosProfesseur::Instancier,                          // 67 "INFOSPROFESSEUR"
    &TInstanciateurRelationCoursServiceGEP::Instancier,                  // 68 "RELATIONCOURSSERVICEGEP"
    &TInstanciateurRelationMatiereEleveGEP::Instancier,                  // 69 "RELATIONMATIEREELEVEGEP"
    &TInstanciateurRelationMatiereMEFGEP::Instancier,                    // 70 "RELATIONMATIEREMEFGEP"
    &TInstanciateurRelationGroupeDivisionGEP::Instancier,                // 71 "RELATIONGROUPEDIVISIONGEP"
    &TInstanciateurRelationRessourceEleve::Instancier,                   // 72 "RELATIONRESSOURCEELEVE"
    &TInstanciateurRelationMatiereEleve::Instancier,                     // 73 "RELATIONMATIEREELEVE"
    &TInstanciateurAlignementPrevisionnel::Instancier,                   // 74 "ALIGNEMENTPREVISIONNEL"
    &TInstanciateurAlignementMatierePrevisionnel::Instancier,            // 75 "ALIGNEMENTMATIEREPREVISIONNEL"
    &TInstanciateurServicePrevisionnel::Instancier,                      // 76 "SERVICEPREVISIONNEL"
    &TInstanciateurRelationServicesPrevisionnels::Instancier,            // 77 "RELATIONSERVICESPREVISIONNELS"
    &TInstanciateurCoursPrevisionnel::Instancier,                        // 78 "COURSPREVISIONNEL"
    &TInstanciateurProfesseurPrevisionnel::Instancier,                   // 79 "PROFESSEURPREVISIONNEL"
    &TInstanciateurRelationAlignementMatiere::Instancier,                // 80 "RELATIONALIGNEMENTMATIERE"
    &TInstanciateurRelationProfesseurPrevisionnel::Instancier,           // 81 "RELATIONPROFESSEURPREVISIONNEL"
    &TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier,    // 82 "RELATIONSERVICEPREVISIONNELMATIEREMEF"
    &TInstanciateurViolation::Instancier,                                // 83 "VIOLATION"
    &TInstanciateurRelationViolationCours::Instancier,                   // 84 "RELATIONVIOLATIONCOURS"
    &TInstanciateurRelationAssouplissementMatiereRessource::Instancier,  // 85 "RELATIONASSOUPLISSEMENTMATIERERESSOURCE"
    &TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier,          // 86 "PRIORITERESSOURCEGROUPEDESALLES"
    &TInstanciateurPoleDisciplinaire::Instancier,                        // 87 "POLEDISCIPLINAIRE"
    &TInstanciateurRelationProfPoleDisciplinaire::Instancier,            // 88 "RELATIONPROFPOLEDISCIPLINAIRE"
    &TInstanciateurServiceClassePrev::Instancier,                        // 89 "SERVICECLASSEPREV"
    &TInstanciateurRelationServicesClassePrev::Instancier,               // 90 "RELATIONSERVICESCLASSEPREV"
    &TInstanciateurRelationServiceClassePrevMatiereMef::Instancier,      // 91 "RELATIONSERVICECLASSEPREVMATIEREMEF"
    &TInstanciateurStructureClassePrev::Instancier,                      // 92 "STRUCTURECLASSEPREV"
    &TInstanciateurRelationStructureServiceClassePrev::Instancier,       // 93 "RELATIONSTRUCTURESERVICECLASSEPREV"
    &TInstanciateurRelationAbsenceProf::Instancier,                      // 94 "RELATIONABSENCEPROF"
    &TInstanciateurPublication::Instancier,                              // 95 "PUBLICATION"
    &TInstanciateurPrefsOptim::Instancier,                               // 96 "PREFSOPTIM"
    &TInstanciateurSaisiePrecision::Instancier,                          // 97 "SAISIEPRECISION"
    &TInstanciateurModificationRessource::Instancier,                    // 98 "MODIFICATIONRESSOURCE"
    &TInstanciateurLettreType::Instancier,                               // 99 "LETTRETYPE"
    &TInstanciateurLettreEnvoyee::Instancier,                            // 100 "LETTREENVOYEE"
    &TInstanciateurSMSType::Instancier,                                  // 101 "SMSTYPE"
    &TInstanciateurSMSEnvoye::Instancier,                                // 102 "SMSENVOYE"
};
static_assert(std::size(InstanciationsZYV) == NbTablesZYV);

// The rank of the class-forecast structures, which the shared base hands to its forecast classes.
constexpr size_t RangStructureClassePrev = 91;

template <class TBloc>
TBloc* Bloc(TNetDonneeParametresBaseZYV* ADonnee, const char* ANom) {
  return ConversionDynamique<TBloc>(ADonnee->DictionnaireNetParametresBase()->GetParametre(ANom));
}

}  // namespace

TNetBaseZYV::TNetBaseZYV(uint32_t AIBase, TBaseXi* ABaseXi, TypeEtatsBase AEtatsBase,
                         IPersonnalisationNetBase* APersonnalisationNetBase,
                         TMulticastEventsManager* AGestionnaireEvenementsExterne,
                         TNetControleBaseClass ANetControleBaseClass, TSessionDeTravailClass ASessionDeTravailClass)
    : TNetBaseDrv(AIBase, ABaseXi, AEtatsBase, APersonnalisationNetBase, AGestionnaireEvenementsExterne,
                  ANetControleBaseClass, ASessionDeTravailClass) {}

TNetBaseZYV::~TNetBaseZYV() {
  for (TNetXi*& netXi : FNetTablesZYV) Liberer(netXi);
  Liberer(FNetDonneeParametresBaseZYV);
}

void TNetBaseZYV::AffecterBaseXi(TBaseXi* ABaseXi) {
  TBaseXiZYV* baseZYV = ConversionDynamique<TBaseXiZYV>(ABaseXi);
  if (ABaseXi && !baseZYV)
    throw EInvalidCast("La base produit attend une base en mémoire de classe TBaseXiZYV, pas " +
                       std::string(ABaseXi->ClassName()));
  TNetBaseDrv::AffecterBaseXi(ABaseXi);
  FBaseXiZYV = baseZYV;
}

bool TNetBaseZYV::ChoixFichierEnregistrerSous(const std::string& AInitialDir, std::string& ANomFichier,
                                              bool& AAvecSuppressionFichiersResiduels) {
  ANomFichier.clear();
  return TNetBaseDrv::ChoixFichierEnregistrerSous(AInitialDir, ANomFichier, AAvecSuppressionFichiersResiduels);
}

void TNetBaseZYV::InstancierNetDonneeParametresBase() {
  TNetBaseDrv::InstancierNetDonneeParametresBase();
  auto* donnee = Creer<TNetDonneeParametresBaseZYV>(this);
  DeclarerNetDonneeParametresBase(donnee);
  // The blocks of the earlier datum go before the new ones take the parameter objects.
  Liberer(FNetDonneeParametresBaseZYV);
  FNetDonneeParametresBaseZYV = donnee;
}

void TNetBaseZYV::InstancierNetDonnees() {
  if (!FBaseXiZYV) throw EExceptionNet("La base produit attend une base en mémoire des tables du produit");
  std::array<TNetXi*, NbTablesZYV> anciennes = FNetTablesZYV;
  FNetTablesZYV.fill(nullptr);
  TNetBaseDrv::InstancierNetDonnees();
  InstancierEtatConversion();
  InstancierParametresZYV();
  for (size_t i = 0; i < NbTablesZYV; ++i) FNetTablesZYV[i] = InstanciationsZYV[i](this);
  SetNetStructureClassePrev(FNetTablesZYV[RangStructureClassePrev]);
  // The earlier storage objects go once the new ones are the tables' persistence.
  for (TNetXi*& netXi : anciennes) Liberer(netXi);
}

void TNetBaseZYV::InstancierEtatConversion() {
  const TypeVersion ecriture = GetVersionEcriture();
  if (VersionInferieureA(GetVersion(), ecriture.NoVersion, ecriture.NoSousVersion, ecriture.NoRelease,
                         ecriture.NoSousRelease, 4))
    ActiverEtatBase(ebEnConversion);
  else
    DesactiverEtatBase(ebEnConversion);
}

void TNetBaseZYV::InstancierParametresZYV() {
  TNetDonneeParametresBaseZYV* donnee = FNetDonneeParametresBaseZYV;
  if (!donnee) throw EExceptionNet(std::string("Donnée ") + NomNetDonneeParametresBase + " absente de la base produit");
  donnee->AjouterParametresZYV(this, FBaseXiZYV);
  FNetParametresSite = Bloc<TNetParametresSite>(donnee, NomParametresSite);
  FNetParametresTachesAuto = Bloc<TNetParametresTachesAuto>(donnee, NomParametresTachesAuto);
  FNetParametresProprietes = Bloc<TNetParametresProprietes>(donnee, NomParametresProprietes);
  FNetParametresStatistiques = Bloc<TNetParametresStatistiques>(donnee, NomParametresStatistiques);
  FNetParametresGEP = Bloc<TNetParametresGEP>(donnee, NomParametresGEP);
  FNetParametresConfiguration = Bloc<TNetParametresConfiguration>(donnee, NomParametresConfiguration);
  FNetParametresCalculateur = Bloc<TNetParametresCalculateur>(donnee, NomParametresCalculateur);
  FNetParametresIdentite = Bloc<TNetParametresIdentite>(donnee, NomParametresIdentite);
  FNetParametresLibelle = Bloc<TNetParametresLibelle>(donnee, NomParametresLibelle);
}

TNetBaseZYV* NetBaseZYVDeRang(uint32_t ARang) { return ConversionDynamique<TNetBaseZYV>(NetBaseDeRang(ARang)); }

TNetBaseZYV* NetBaseZYVCourante() { return NetBaseZYVDeRang(RangBaseCourante()); }

bool EstBaseChargeeDeRang(uint32_t ARang) {
  if (!NetBaseDeRangAssignee(ARang)) return false;
  TNetBaseZYV* netBase = NetBaseZYVDeRang(ARang);
  return netBase && netBase->GetBaseChargee();
}

void TMajGlobalesTablesXiZYV::AjouterGlobalesAGerer() {
  AjouterBaseXi(GBasesXiZYV);
  AjouterBaseXi(0, GBaseXiZYVPrincipale);
}

}  // namespace nv
