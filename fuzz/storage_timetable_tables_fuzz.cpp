// Fuzz target of the stored timetable tables, each in every layout it reads: the tables of the case
// table below (the national pupils in their current layout only: their older layouts read no exit
// regime, which a base without its empty exit regime cannot write). The first byte (two from the 256th
// case on: ChoisirCas) chooses the datum and the file the product base is opened as, so the storage
// class and layout; the other bytes are the datum (table header, then the stored articles), read through
// that class with a database formatter, as a base file's data block is. What was read is then written
// again by the current class.
//
// A refused datum raises the file exceptions of the storage (EExceptionLectureFichier and the errors
// gathered by the datum); any other exception escaping, a crash, an out-of-bounds access or a leak is a
// finding.
#include "model/timetable/base_xi_zyv.h"
#include "stockage_fuzz.h"
#include "storage/timetable/net_table_zyv_absences.h"
#include "storage/timetable/net_table_zyv_classe.h"
#include "storage/timetable/net_table_zyv_conseils.h"
#include "storage/timetable/net_table_zyv_conseils_classe.h"
#include "storage/timetable/net_table_zyv_cours.h"
#include "storage/timetable/net_table_zyv_eleve.h"
#include "storage/timetable/net_table_zyv_eleve_gep.h"
#include "storage/timetable/net_table_zyv_eleves_conseil_lieux.h"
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

namespace {

using nv::TNetBaseTables;

// One row of the case table: a datum's name, the function that instantiates its storage class, and
// the four version numbers the file is opened under. Rows are filled positionally as an aggregate,
// so reordering the members means reordering every row with them. The type must stay usable in a
// constant expression, since the table is constexpr and is never built at run time. Nothing ties
// the name to the function for the compiler: a row pairing "CLASSE" with the instantiator of
// another table would still build, so the two have to be kept matched by hand.
struct TCas {
  // Name of the datum, handed to LireEtRecrire as it stands. It is not a key: the same name
  // returns in as many rows as the table has layouts, for example five times for "COURS", so a row
  // can only be designated by its position. The pointer refers to a string literal, which lives as
  // long as the program, so nothing owns or frees it.
  const char* Donnee;
  // Rows of one datum share the same function, and only Numeros differs between them. The five
  // "COURS" rows all name TInstanciateurCours::Instancier, so the layout reached depends on the
  // version the function is called under, not on the pointer stored here. A new layout of a known
  // table therefore needs a new row with other numbers, while a new table needs its own
  // instantiator and the header that declares it.
  TNetBaseTables::TInstanciation Instanciation;
  // Version the file is opened as for reading, most significant number first. The first number
  // alone does not always tell layouts apart: "COURS" has both {13, 0, 3, 5} and {13, 0, 2, 0},
  // and "ELEVE" has {14, 0, 2, 0} next to {14, 0, 1, 0}, so all four have to be given. A shorter
  // list compiles and is completed with zeros: {16, 0} would become {16, 0, 0, 0}, which is not
  // the {16, 0, 3, 11} used by the rows of the current version. A fifth number is refused by the
  // compiler.
  uint32_t Numeros[4];
};
// The datum and file a first byte stands for, one per layout.
constexpr TCas Cas[] = {
    {"COURS", &nv::TInstanciateurCours::Instancier, {16, 0, 3, 11}},
    {"COURS", &nv::TInstanciateurCours::Instancier, {15, 0, 0, 0}},
    {"COURS", &nv::TInstanciateurCours::Instancier, {14, 0, 0, 0}},
    {"COURS", &nv::TInstanciateurCours::Instancier, {13, 0, 3, 5}},
    {"COURS", &nv::TInstanciateurCours::Instancier, {13, 0, 2, 0}},
    {"RELATIONCOURSRESSOURCE", &nv::TInstanciateurRelationCoursRessource::Instancier, {16, 0, 3, 11}},
    {"RELATIONCOURSRESSOURCE", &nv::TInstanciateurRelationCoursRessource::Instancier, {16, 0, 2, 0}},
    {"RELATIONCOURSRESSOURCE", &nv::TInstanciateurRelationCoursRessource::Instancier, {14, 0, 0, 0}},
    {"SAISIEPRECISION", &nv::TInstanciateurSaisiePrecision::Instancier, {16, 0, 3, 11}},
    {"SAISIEPRECISION", &nv::TInstanciateurSaisiePrecision::Instancier, {14, 0, 0, 0}},
    {"RELATIONCOURS", &nv::TInstanciateurRelationCours::Instancier, {16, 0, 3, 11}},
    {"RELATIONCOURSETIQUETTE", &nv::TInstanciateurRelationCoursEtiquette::Instancier, {14, 0, 0, 0}},
    {"RELATIONCOURSSUBSTITUT", &nv::TInstanciateurRelationCoursSubstitut::Instancier, {16, 0, 3, 11}},
    {"RELATIONCOURSSUBSTITUT", &nv::TInstanciateurRelationCoursSubstitut::Instancier, {14, 0, 0, 0}},
    {"RELATIONVIOLATIONCOURS", &nv::TInstanciateurRelationViolationCours::Instancier, {16, 0, 3, 11}},
    {"RELATIONVIOLATIONCOURS", &nv::TInstanciateurRelationViolationCours::Instancier, {14, 0, 0, 0}},
    {"RELATIONCOURSSERVICEGEP", &nv::TInstanciateurRelationCoursServiceGEP::Instancier, {16, 0, 3, 11}},
    {"MEF", &nv::TInstanciateurMEF::Instancier, {16, 0, 3, 11}},
    {"MEF", &nv::TInstanciateurMEF::Instancier, {14, 0, 0, 0}},
    {"RELATIONCLASSEMATIERE", &nv::TInstanciateurRelationClasseMatiere::Instancier, {16, 0, 3, 11}},
    {"RELATIONCLASSEMEF", &nv::TInstanciateurRelationClasseMEF::Instancier, {14, 0, 0, 0}},
    {"RELATIONCLASSEPREVMEF", &nv::TInstanciateurRelationClassePrevMef::Instancier, {16, 0, 3, 11}},
    {"RELATIONCLASSESESSIONRENCONTRE", &nv::TInstanciateurRelationClasseSessionRencontre::Instancier, {16, 0, 3, 11}},
    {"RELATIONABSENCEPROF", &nv::TInstanciateurRelationAbsenceProf::Instancier, {16, 0, 3, 11}},
    {"PROFESSEURPREVISIONNEL", &nv::TInstanciateurProfesseurPrevisionnel::Instancier, {16, 0, 3, 11}},
    {"PROFESSEURPREVISIONNEL", &nv::TInstanciateurProfesseurPrevisionnel::Instancier, {15, 0, 0, 0}},
    {"RELATIONPROFMATIERE", &nv::TInstanciateurRelationProfMatiere::Instancier, {16, 0, 3, 11}},
    {"RELATIONPROFMATIERE", &nv::TInstanciateurRelationProfMatiere::Instancier, {14, 0, 0, 0}},
    {"RELATIONPROFNIVEAU", &nv::TInstanciateurRelationProfNiveau::Instancier, {16, 0, 3, 11}},
    {"RELATIONPROFNIVEAU", &nv::TInstanciateurRelationProfNiveau::Instancier, {14, 0, 0, 0}},
    {"RELATIONPROFAHE", &nv::TInstanciateurRelationProfAHE::Instancier, {16, 0, 3, 11}},
    {"RELATIONPROFAHE", &nv::TInstanciateurRelationProfAHE::Instancier, {14, 0, 0, 0}},
    {"RELATIONPROFPOLEDISCIPLINAIRE", &nv::TInstanciateurRelationProfPoleDisciplinaire::Instancier, {14, 0, 0, 0}},
    {"RELATIONPROFSINCOMPATIBLES", &nv::TInstanciateurRelationProfsIncompatibles::Instancier, {16, 0, 3, 11}},
    {"RELATIONREMPLACANTMATIERE", &nv::TInstanciateurRelationRemplacantMatiere::Instancier, {16, 0, 3, 11}},
    {"RELATIONPROFESSEURPROFESSEURGEP", &nv::TInstanciateurRelationProfesseurProfesseurGEP::Instancier, {16, 0, 3, 11}},
    {"RELATIONPROFESSEURPROFESSEURGEP", &nv::TInstanciateurRelationProfesseurProfesseurGEP::Instancier, {14, 0, 0, 0}},
    {"RELATIONPROFESSEURPREVISIONNEL", &nv::TInstanciateurRelationProfesseurPrevisionnel::Instancier, {12, 0, 0, 0}},
    {"ELEVEGEP", &nv::TInstanciateurEleveGEP::Instancier, {16, 0, 3, 11}},
    {"ELEVE", &nv::TInstanciateurEleve::Instancier, {16, 0, 3, 11}},
    {"ELEVE", &nv::TInstanciateurEleve::Instancier, {15, 0, 0, 0}},
    {"ELEVE", &nv::TInstanciateurEleve::Instancier, {14, 0, 2, 0}},
    {"ELEVE", &nv::TInstanciateurEleve::Instancier, {14, 0, 1, 0}},
    {"ELEVE", &nv::TInstanciateurEleve::Instancier, {13, 1, 0, 0}},
    {"ELEVE", &nv::TInstanciateurEleve::Instancier, {13, 0, 1, 0}},
    {"ELEVECONSEIL", &nv::TInstanciateurEleveConseil::Instancier, {13, 0, 0, 0}},
    {"LIEU", &nv::TInstanciateurLieu::Instancier, {13, 0, 0, 0}},
    {"CLASSE", &nv::TInstanciateurClasse::Instancier, {16, 0, 3, 11}},
    {"CLASSE", &nv::TInstanciateurClasse::Instancier, {15, 0, 0, 0}},
    {"CLASSE", &nv::TInstanciateurClasse::Instancier, {14, 0, 0, 0}},
    {"CLASSE", &nv::TInstanciateurClasse::Instancier, {13, 0, 0, 0}},
    {"CONTRAINTEMATIERECLASSE", &nv::TInstanciateurContrainteMatiereClasse::Instancier, {16, 0, 3, 11}},
    {"CONTRAINTEMATIERECLASSE", &nv::TInstanciateurContrainteMatiereClasse::Instancier, {15, 0, 0, 0}},
    {"CONTRAINTEMATIERECLASSE", &nv::TInstanciateurContrainteMatiereClasse::Instancier, {14, 0, 0, 0}},
    {"GROUPE", &nv::TInstanciateurGroupe::Instancier, {16, 0, 3, 11}},
    {"GROUPE", &nv::TInstanciateurGroupe::Instancier, {14, 0, 0, 0}},
    {"GROUPE", &nv::TInstanciateurGroupe::Instancier, {13, 0, 0, 0}},
    {"PARTITION", &nv::TInstanciateurPartition::Instancier, {16, 0, 3, 11}},
    {"PARTITION", &nv::TInstanciateurPartition::Instancier, {14, 0, 0, 0}},
    {"PARTIEDECLASSE", &nv::TInstanciateurPartieDeClasse::Instancier, {16, 0, 3, 11}},
    {"PARTIEDECLASSE", &nv::TInstanciateurPartieDeClasse::Instancier, {14, 0, 0, 0}},
    {"PRESIDENTCONSEIL", &nv::TInstanciateurPresidentConseil::Instancier, {16, 0, 3, 11}},
    {"PRESIDENTCONSEIL", &nv::TInstanciateurPresidentConseil::Instancier, {15, 0, 0, 0}},
    {"PRESIDENTCONSEIL", &nv::TInstanciateurPresidentConseil::Instancier, {14, 0, 0, 0}},
    {"PRESIDENTCONSEIL", &nv::TInstanciateurPresidentConseil::Instancier, {13, 0, 0, 0}},
    {"HORAIRESESSION", &nv::TInstanciateurHoraireSession::Instancier, {16, 0, 3, 11}},
    {"HORAIRESESSION", &nv::TInstanciateurHoraireSession::Instancier, {14, 0, 0, 0}},
    {"INDISPONIBILITECONSEIL", &nv::TInstanciateurIndisponibiliteConseil::Instancier, {16, 0, 3, 11}},
    {"INDISPONIBILITECONSEIL", &nv::TInstanciateurIndisponibiliteConseil::Instancier, {14, 0, 0, 0}},
    {"INDISPONIBILITEPARTICIPANTCONSEIL",
     &nv::TInstanciateurIndisponibiliteParticipantConseil::Instancier,
     {16, 0, 3, 11}},
    {"INDISPONIBILITEPARTICIPANTCONSEIL",
     &nv::TInstanciateurIndisponibiliteParticipantConseil::Instancier,
     {14, 0, 0, 0}},
    {"INDISPONIBILITEPARTICIPANTCONSEIL",
     &nv::TInstanciateurIndisponibiliteParticipantConseil::Instancier,
     {13, 0, 0, 0}},
    {"PERIODENOTATION", &nv::TInstanciateurPeriodeNotation::Instancier, {16, 0, 3, 11}},
    {"PERIODENOTATION", &nv::TInstanciateurPeriodeNotation::Instancier, {14, 0, 0, 0}},
    {"CONSEILDECLASSE", &nv::TInstanciateurConseilDeClasse::Instancier, {16, 0, 3, 11}},
    {"CONSEILDECLASSE", &nv::TInstanciateurConseilDeClasse::Instancier, {14, 0, 0, 0}},
    {"CONSEILDECLASSE", &nv::TInstanciateurConseilDeClasse::Instancier, {13, 0, 0, 0}},
    {"CONVOCATIONCONSEIL", &nv::TInstanciateurConvocationConseil::Instancier, {16, 0, 3, 11}},
    {"CONVOCATIONCONSEIL", &nv::TInstanciateurConvocationConseil::Instancier, {14, 0, 0, 0}},
    {"CONVOCATIONCONSEIL", &nv::TInstanciateurConvocationConseil::Instancier, {13, 0, 0, 0}},
    {"AUTREPARTICIPANTCONSEIL", &nv::TInstanciateurAutreParticipantConseil::Instancier, {16, 0, 3, 11}},
    {"AUTREPARTICIPANTCONSEIL", &nv::TInstanciateurAutreParticipantConseil::Instancier, {15, 0, 0, 0}},
    {"AUTREPARTICIPANTCONSEIL", &nv::TInstanciateurAutreParticipantConseil::Instancier, {14, 0, 0, 0}},
    {"AUTREPARTICIPANTCONSEIL", &nv::TInstanciateurAutreParticipantConseil::Instancier, {13, 0, 0, 0}},
    {"COURSGENANTSESSION", &nv::TInstanciateurCoursGenantSession::Instancier, {16, 0, 3, 11}},
    {"COURSGENANTSESSION", &nv::TInstanciateurCoursGenantSession::Instancier, {15, 0, 0, 0}},
    {"COURSGENANTSESSION", &nv::TInstanciateurCoursGenantSession::Instancier, {14, 0, 0, 0}},
    {"PARENTDELEVECONSEIL", &nv::TInstanciateurParentDEleveConseil::Instancier, {13, 0, 0, 0}},
    {"VIOLATION", &nv::TInstanciateurViolation::Instancier, {16, 0, 3, 11}},
    {"VIOLATION", &nv::TInstanciateurViolation::Instancier, {15, 0, 0, 0}},
    {"VIOLATION", &nv::TInstanciateurViolation::Instancier, {14, 0, 0, 0}},
    {"SESSIONCONSEIL", &nv::TInstanciateurSessionConseil::Instancier, {16, 0, 3, 11}},
    {"SESSIONCONSEIL", &nv::TInstanciateurSessionConseil::Instancier, {14, 0, 0, 0}},
    {"SESSIONRENCONTRE", &nv::TInstanciateurSessionRencontre::Instancier, {16, 0, 3, 11}},
    {"SESSIONRENCONTRE", &nv::TInstanciateurSessionRencontre::Instancier, {14, 0, 0, 0}},
    {"SOUSFAMILLE", &nv::TInstanciateurSousFamille::Instancier, {16, 0, 3, 11}},
    {"SOUSFAMILLE", &nv::TInstanciateurSousFamille::Instancier, {14, 0, 0, 0}},
    {"STRUCTUREPRV", &nv::TInstanciateurStructurePRV::Instancier, {16, 0, 3, 11}},
    {"STRUCTUREPRV", &nv::TInstanciateurStructurePRV::Instancier, {15, 0, 0, 0}},
    {"STRUCTUREPRV", &nv::TInstanciateurStructurePRV::Instancier, {14, 0, 0, 0}},
    {"SERVICEPREVISIONNEL", &nv::TInstanciateurServicePrevisionnel::Instancier, {16, 0, 3, 11}},
    {"SERVICEPREVISIONNEL", &nv::TInstanciateurServicePrevisionnel::Instancier, {15, 0, 0, 0}},
    {"SERVICEPREVISIONNEL", &nv::TInstanciateurServicePrevisionnel::Instancier, {14, 0, 0, 0}},
    {"SERVICEPREVISIONNEL", &nv::TInstanciateurServicePrevisionnel::Instancier, {13, 0, 0, 0}},
    {"RELATIONSERVICESPREVISIONNELS", &nv::TInstanciateurRelationServicesPrevisionnels::Instancier, {16, 0, 3, 11}},
    {"RELATIONSERVICEPREVISIONNELMATIEREMEF",
     &nv::TInstanciateurRelationServicePrevisionnelMatiereMEF::Instancier,
     {14, 0, 0, 0}},
    {"RELATIONSTRUCTURESERVICECLASSEPREV",
     &nv::TInstanciateurRelationStructureServiceClassePrev::Instancier,
     {14, 0, 0, 0}},
    {"ALIGNEMENTPREVISIONNEL", &nv::TInstanciateurAlignementPrevisionnel::Instancier, {16, 0, 3, 11}},
    {"ALIGNEMENTMATIEREPREVISIONNEL", &nv::TInstanciateurAlignementMatierePrevisionnel::Instancier, {14, 0, 0, 0}},
    {"COURSPREVISIONNEL", &nv::TInstanciateurCoursPrevisionnel::Instancier, {16, 0, 3, 11}},
    {"COURSPREVISIONNEL", &nv::TInstanciateurCoursPrevisionnel::Instancier, {15, 0, 0, 0}},
    {"SERVICECLASSEPREV", &nv::TInstanciateurServiceClassePrev::Instancier, {14, 0, 0, 0}},
    {"RELATIONSERVICESCLASSEPREV", &nv::TInstanciateurRelationServicesClassePrev::Instancier, {14, 0, 0, 0}},
    {"RELATIONSERVICECLASSEPREVMATIEREMEF",
     &nv::TInstanciateurRelationServiceClassePrevMatiereMef::Instancier,
     {14, 0, 0, 0}},
    {"RELATIONALIGNEMENTMATIERE", &nv::TInstanciateurRelationAlignementMatiere::Instancier, {14, 0, 0, 0}},
    {"RELATIONMATIEREMEF", &nv::TInstanciateurRelationMatiereMEF::Instancier, {16, 0, 3, 11}},
    {"RELATIONMATIEREMEF", &nv::TInstanciateurRelationMatiereMEF::Instancier, {15, 0, 0, 0}},
    {"RELATIONMATIEREMEF", &nv::TInstanciateurRelationMatiereMEF::Instancier, {14, 0, 0, 0}},
    {"RELATIONMATIEREMEF", &nv::TInstanciateurRelationMatiereMEF::Instancier, {13, 0, 0, 0}},
    {"RELATIONRELATIONSMATIEREMEF", &nv::TInstanciateurRelationRelationsMatiereMEF::Instancier, {16, 0, 3, 11}},
    {"RELATIONSTRUCTUREMATIEREMEF", &nv::TInstanciateurRelationStructureMatiereMEF::Instancier, {14, 0, 0, 0}},
    {"RELATIONDISCIPLINESTRUCTUREPRV", &nv::TInstanciateurRelationDisciplineStructurePRV::Instancier, {16, 0, 3, 11}},
    {"RELATIONDISCIPLINESTRUCTUREPRV", &nv::TInstanciateurRelationDisciplineStructurePRV::Instancier, {15, 0, 0, 0}},
    {"RELATIONDISCIPLINESTRUCTUREPRV", &nv::TInstanciateurRelationDisciplineStructurePRV::Instancier, {14, 0, 0, 0}},
    {"SERVICEGEP", &nv::TInstanciateurServiceGEP::Instancier, {16, 0, 3, 11}},
    {"SERVICEGEP", &nv::TInstanciateurServiceGEP::Instancier, {15, 0, 0, 0}},
    {"SERVICEGEP", &nv::TInstanciateurServiceGEP::Instancier, {14, 0, 0, 0}},
    {"PRECISION", &nv::TInstanciateurPrecision::Instancier, {13, 0, 0, 0}},
    {"INFOSPROFESSEUR", &nv::TInstanciateurInfosProfesseur::Instancier, {15, 0, 0, 0}},
    {"INFOSPROFESSEUR", &nv::TInstanciateurInfosProfesseur::Instancier, {14, 0, 0, 0}},
    {"INFOSPROFESSEUR", &nv::TInstanciateurInfosProfesseur::Instancier, {13, 0, 0, 0}},
    {"LIBELLECOURS", &nv::TInstanciateurLibelleCours::Instancier, {16, 0, 3, 11}},
    {"LIBELLECOURS", &nv::TInstanciateurLibelleCours::Instancier, {14, 0, 0, 0}},
    {"MODALITE", &nv::TInstanciateurModalite::Instancier, {16, 0, 3, 11}},
    {"MODALITE", &nv::TInstanciateurModalite::Instancier, {14, 0, 0, 0}},
    {"PONDERATION", &nv::TInstanciateurPonderation::Instancier, {16, 0, 3, 11}},
    {"PONDERATION", &nv::TInstanciateurPonderation::Instancier, {14, 0, 0, 0}},
    {"POLEDISCIPLINAIRE", &nv::TInstanciateurPoleDisciplinaire::Instancier, {16, 0, 3, 11}},
    {"POLEDISCIPLINAIRE", &nv::TInstanciateurPoleDisciplinaire::Instancier, {14, 0, 0, 0}},
    {"MOTIFABSENCERESSOURCE", &nv::TInstanciateurMotifAbsenceRessource::Instancier, {16, 0, 3, 11}},
    {"MOTIFABSENCERESSOURCE", &nv::TInstanciateurMotifAbsenceRessource::Instancier, {14, 0, 0, 0}},
    {"MOTIFABSENCERESSOURCE", &nv::TInstanciateurMotifAbsenceRessource::Instancier, {13, 0, 0, 0}},
    {"FAMILLE", &nv::TInstanciateurFamille::Instancier, {16, 0, 3, 11}},
    {"FAMILLE", &nv::TInstanciateurFamille::Instancier, {14, 0, 0, 0}},
    {"JOURFERIE", &nv::TInstanciateurJourFerie::Instancier, {16, 0, 3, 11}},
    {"JOURFERIE", &nv::TInstanciateurJourFerie::Instancier, {14, 0, 0, 0}},
    {"ABSENCERESSOURCE", &nv::TInstanciateurAbsenceRessource::Instancier, {16, 0, 3, 11}},
    {"ABSENCERESSOURCE", &nv::TInstanciateurAbsenceRessource::Instancier, {15, 0, 0, 0}},
    {"ABSENCERESSOURCE", &nv::TInstanciateurAbsenceRessource::Instancier, {14, 0, 0, 0}},
    {"ANNULATIONCOURS", &nv::TInstanciateurAnnulationCours::Instancier, {16, 0, 3, 11}},
    {"ANNULATIONCOURS", &nv::TInstanciateurAnnulationCours::Instancier, {15, 0, 0, 0}},
    {"ANNULATIONCOURS", &nv::TInstanciateurAnnulationCours::Instancier, {14, 0, 0, 0}},
    {"DISPONIBILITE", &nv::TInstanciateurDisponibilite::Instancier, {16, 0, 3, 11}},
    {"DISPONIBILITE", &nv::TInstanciateurDisponibilite::Instancier, {14, 0, 0, 0}},
    {"DISPONIBILITERENCONTRE", &nv::TInstanciateurDisponibiliteRencontre::Instancier, {16, 0, 3, 11}},
    {"DISPONIBILITERENCONTRE", &nv::TInstanciateurDisponibiliteRencontre::Instancier, {14, 0, 0, 0}},
    {"MODIFICATIONRESSOURCE", &nv::TInstanciateurModificationRessource::Instancier, {16, 0, 3, 11}},
    {"MODIFICATIONRESSOURCE", &nv::TInstanciateurModificationRessource::Instancier, {14, 0, 0, 0}},
    {"PUBLICATION", &nv::TInstanciateurPublication::Instancier, {16, 0, 3, 11}},
    {"PUBLICATION", &nv::TInstanciateurPublication::Instancier, {14, 0, 0, 0}},
    {"PUBLICATION", &nv::TInstanciateurPublication::Instancier, {13, 0, 2, 0}},
    {"PRIORITERESSOURCEGROUPEDESALLES", &nv::TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier, {16, 0, 3, 11}},
    {"PRIORITERESSOURCEGROUPEDESALLES", &nv::TInstanciateurPrioriteRessourceGroupeDeSalles::Instancier, {14, 0, 0, 0}},
    {"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
     &nv::TInstanciateurRelationAssouplissementMatiereRessource::Instancier,
     {16, 0, 3, 11}},
    {"RELATIONASSOUPLISSEMENTMATIERERESSOURCE",
     &nv::TInstanciateurRelationAssouplissementMatiereRessource::Instancier,
     {14, 0, 0, 0}},
    {"PREFSOPTIM", &nv::TInstanciateurPrefsOptim::Instancier, {16, 0, 3, 11}},
    {"RELATIONGROUPECOMPOSANTE", &nv::TInstanciateurRelationGroupeComposante::Instancier, {16, 0, 3, 11}},
    {"RELATIONGROUPECOMPOSANTE", &nv::TInstanciateurRelationGroupeComposante::Instancier, {14, 0, 0, 0}},
    {"RELATIONPARTIESDECLASSE", &nv::TInstanciateurRelationPartiesDeClasse::Instancier, {16, 0, 3, 11}},
    {"RELATIONPARTIESDECLASSE", &nv::TInstanciateurRelationPartiesDeClasse::Instancier, {14, 0, 0, 0}},
    {"RELATIONRESSOURCEELEVE", &nv::TInstanciateurRelationRessourceEleve::Instancier, {16, 0, 3, 11}},
    {"RELATIONRESSOURCEELEVE", &nv::TInstanciateurRelationRessourceEleve::Instancier, {14, 0, 0, 0}},
    {"RELATIONMATIEREELEVE", &nv::TInstanciateurRelationMatiereEleve::Instancier, {16, 0, 3, 11}},
    {"RELATIONMATIEREELEVE", &nv::TInstanciateurRelationMatiereEleve::Instancier, {14, 0, 0, 0}},
    {"RELATIONMATIEREELEVE", &nv::TInstanciateurRelationMatiereEleve::Instancier, {13, 0, 0, 0}},
    {"RELATIONFAMILLE", &nv::TInstanciateurRelationFamille::Instancier, {16, 0, 3, 11}},
    {"RELATIONFAMILLE", &nv::TInstanciateurRelationFamille::Instancier, {14, 0, 0, 0}},
    {"RELATIONDIVISIONMEFGEP", &nv::TInstanciateurRelationDivisionMEFGEP::Instancier, {16, 0, 3, 11}},
    {"RELATIONGROUPEDIVISIONGEP", &nv::TInstanciateurRelationGroupeDivisionGEP::Instancier, {16, 0, 3, 11}},
    {"RELATIONGROUPEDIVISIONGEP", &nv::TInstanciateurRelationGroupeDivisionGEP::Instancier, {14, 0, 0, 0}},
    {"RELATIONGROUPEELEVEGEP", &nv::TInstanciateurRelationGroupeEleveGEP::Instancier, {14, 0, 0, 0}},
    {"RELATIONMATIEREELEVEGEP", &nv::TInstanciateurRelationMatiereEleveGEP::Instancier, {16, 0, 3, 11}},
    {"RELATIONMATIEREELEVEGEP", &nv::TInstanciateurRelationMatiereEleveGEP::Instancier, {14, 0, 2, 0}},
    {"RELATIONMATIEREELEVEGEP", &nv::TInstanciateurRelationMatiereEleveGEP::Instancier, {14, 0, 1, 0}},
    {"RELATIONMATIEREMEFGEP", &nv::TInstanciateurRelationMatiereMEFGEP::Instancier, {16, 0, 3, 11}},
    {"RELATIONMATIEREMEFGEP", &nv::TInstanciateurRelationMatiereMEFGEP::Instancier, {14, 0, 0, 0}},
    {"RENCONTRE", &nv::TInstanciateurRencontre::Instancier, {16, 0, 3, 11}},
    {"RENCONTRE", &nv::TInstanciateurRencontre::Instancier, {14, 0, 0, 0}},
    {"RELATIONRENCONTRERESPONSABLE", &nv::TInstanciateurRelationRencontreResponsable::Instancier, {16, 0, 3, 11}},
    {"RELATIONSESSIONRENCONTREPROFSALLE",
     &nv::TInstanciateurRelationSessionRencontreProfSalle::Instancier,
     {14, 0, 0, 0}},
    {"RESPONSABLESELEVE", &nv::TInstanciateurResponsablesEleve::Instancier, {16, 0, 3, 11}},
    {"RESPONSABLESELEVE", &nv::TInstanciateurResponsablesEleve::Instancier, {15, 0, 0, 0}},
    {"RESPONSABLESELEVE", &nv::TInstanciateurResponsablesEleve::Instancier, {14, 0, 0, 0}},
    {"RESPONSABLESELEVE", &nv::TInstanciateurResponsablesEleve::Instancier, {13, 0, 0, 0}},
};
// Version under which every case is written back, whatever version it was read as. For a row
// holding {16, 0, 3, 11} reading and writing use the same numbers; for "COURS" read as {13, 0, 2,
// 0} the second half of the run goes from the old layout to the current one. Tables with no row of
// version 16, such as "PRECISION" or "LIEU", get this version for writing too. The value is
// repeated in the rows of the current version, so moving it on means changing those rows as well,
// or no case will read and write under the same version any more.
constexpr uint32_t VersionEcriture[4] = {16, 0, 3, 11};

}  // namespace

// Entry point called by libFuzzer once per input, which is why it has C linkage and this exact
// name. The bytes belong to the fuzzer: they must not be modified, are not terminated by a zero,
// and may be none at all. The function keeps no state of its own between calls, as the two tables
// it uses are constants. It catches nothing either, so an exception leaving LireEtRecrire would
// also leave this function and end the run as a finding. The refusals expected of a malformed
// datum therefore have to be absorbed before that call returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Receives the position of the chosen row in Cas. The initial zero is itself a valid position,
  // the current "COURS" layout, so this variable cannot show that nothing was chosen; only the
  // count returned by ChoisirCas can.
  size_t numero = 0;
  // The result is the number of leading bytes used up by the choice, and the row comes back
  // through numero. Passing std::size(Cas) keeps the choice in step with the table, so a row can
  // be added without touching this function. The number is a position, though: inserting a row in
  // the middle shifts all the rows after it, and a saved input that gave the same number as before
  // would then exercise another layout. The table holds fewer than 256 rows at present, so by the
  // rule given at the top a single byte is used.
  const size_t pris = fuzz_stockage::ChoisirCas(data, size, std::size(Cas), numero);
  // Zero bytes used means that no case was chosen, as with an empty input, which has no byte to
  // choose with. Going on would take whatever row numero happens to designate and treat the whole
  // input as its datum, blurring the split between selector and content. Leaving with 0 counts as
  // an ordinary run, not as a finding.
  if (pris == 0) return 0;
  // The index is not checked here, so it relies on numero being below the count given to
  // ChoisirCas. Number 4, for example, designates the fifth row: "COURS" opened as {13, 0, 2, 0}.
  // Number 5 is already the first row of "RELATIONCOURSRESSOURCE". A reference is enough, since
  // the table outlives the call.
  const TCas& cas = Cas[numero];
  // The base class and PNV_ZYV go together: both designate the product whose tables are listed
  // above, and the instantiators belong to it. The two version arrays have the same type, so
  // swapping them would compile without a warning and read every datum as the current version: the
  // reading version comes first, the writing one second. The datum starts after the selector: with
  // 200 bytes and one used, it is the 199 bytes from data + 1. The subtraction needs pris not to
  // exceed size. When they are equal the datum is empty, and the reader has to cope with a length
  // of 0.
  fuzz_stockage::LireEtRecrire<nv::TBaseXiZYV>(cas.Instanciation, nv::PNV_ZYV, cas.Numeros, VersionEcriture, cas.Donnee,
                                               data + pris, size - pris);
  // The same value is returned whether the datum was read or refused, because a refusal is a
  // normal outcome. A finding never travels through this result: it shows as a crash, a sanitizer
  // report or an escaping exception. libFuzzer gives a meaning to other values, -1 asking it not
  // to keep the input in the corpus, so returning an error code here would change which inputs are
  // retained.
  return 0;
}
