// Fuzz target of the stored tables of the shared base beside the subjects: the marks product's legacy
// enumerations ("ENUMERATION") and texts ("TEXTE", pieces joined after the read), the medical acts
// ("ACTEMEDICAL"), the external files ("FICHIEREXTERNE"), and the small vocabulary tables (civilities,
// file actors, opinions, half-board controls, calendars, alternations, national codes and constants,
// contracts, forecast and history classes, constraints, staff and teachers' functions, grades, company
// functions, professional fields, inspectors, national subjects, modules, groups and modalities, competences,
// subject families, levels, languages, options, orientations, stages and pillars, countries, calendar
// periods, reasons for leaving, folder objects, national rooms, sites, rooms, room groups and journeys,
// board and exit regimes, pupil statuses and former schools, calendar, medical, national subject and
// competence links, grid sequences and grids, former teachers, forecast class structures, internship
// subjects, subject groups, competence sub-items, web page statistics, logins, staff and teachers' rights
// profiles, teachers' statuses and modalities, support natures, national teachers, staff members) in each
// of their layouts. The first byte chooses the datum and
// the file the base is opened as, so the storage class and layout; the other bytes are the datum (table header, then
// the stored articles), read through that class with a database formatter, as a base file's data block is. What was
// read is then written again by the current class, where there is one.
//
// A refused datum raises the file exceptions of the storage (EExceptionLectureFichier and the errors
// gathered by the datum); any other exception escaping, a crash, an out-of-bounds access, a chain of
// pieces followed for ever or a leak is a finding.
#include "stockage_fuzz.h"
#include "storage/shared/net_table_cp_fichier_externe.h"
#include "storage/shared/net_table_drv_acte_medical.h"
#include "storage/shared/net_table_drv_anciennes_tbx.h"
#include "storage/shared/net_table_drv_autorisation_professeur.h"
#include "storage/shared/net_table_drv_calendrier.h"
#include "storage/shared/net_table_drv_civilite.h"
#include "storage/shared/net_table_drv_classe_prev.h"
#include "storage/shared/net_table_drv_competence.h"
#include "storage/shared/net_table_drv_fonctions.h"
#include "storage/shared/net_table_drv_niveaux.h"
#include "storage/shared/net_table_drv_nomenclatures_gep.h"
#include "storage/shared/net_table_drv_pays.h"
#include "storage/shared/net_table_drv_personnel.h"
#include "storage/shared/net_table_drv_regimes.h"
#include "storage/shared/net_table_drv_relations.h"
#include "storage/shared/net_table_drv_salles.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/shared/net_table_drv_structures_gep.h"

namespace {

// One row of the table below: a stored name, the class that reads it and the file it is read from,
// which are the values LireEtRecrire needs to replay one layout. It is a type apart from
// fuzz_stockage::TCas, with no defaults, so each row spells out all of its fields in this order.
// The entry point reaches the header by qualified names; a using directive for fuzz_stockage there
// would make the bare name TCas ambiguous. The rows are constants that hold only pointers and
// numbers, so nothing is built or freed for them.
struct TCas {
  // The key LireEtRecrire looks the datum up by, twice: once with the base at the row's version,
  // and again after the switch to the written version. The two lookups treat a missing result
  // differently. On the read side it traps, so a name that does not go with the row's class stops
  // the run on the first input choosing that row, whatever bytes follow. On the write side it only
  // skips the rewriting. Several rows may share a name, as the two TEXTE rows do, because the file
  // differs.
  const char* Donnee;
  // The only instantiator LireEtRecrire hands to the base, in a list of one element, so a run
  // registers a single table class and the row's name must be the one this class is registered
  // under. The same instantiator serves several rows when the layout depends on the file: the five
  // CIVILITE rows share one, and differ only by product and version. Its address is a constant
  // expression, which lets the whole table be constexpr.
  nv::TNetBaseTables::TInstanciation Instanciation;
  nv::TypeProduitNorvane Produit;
  // The version of the file being read, in the order Version() copies it: NoVersion,
  // NoSousVersion, NoRelease, NoSousRelease. For example {16, 0, 3, 1} gives version 16,
  // sub-version 0, release 3, sub-release 1, and {15, 9, 0, 0} in a CLASSEPREV row gives version
  // 15, sub-version 9. The size must stay at four, because LireEtRecrire takes a reference to an
  // array of exactly four numbers; a row that listed fewer would still compile, with zeros for the
  // rest.
  uint32_t Numeros[4];
};
// The datum and file a first byte stands for, one per layout.
constexpr TCas Cas[] = {
    {"ENUMERATION", &nv::TInstanciateurEnumerationTbxAvant11_0_0::Instancier, nv::PNV_TAMBRIX, {9, 0, 0, 0}},
    {"TEXTE", &nv::TInstanciateurTexteTbxAvant1200::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"TEXTE", &nv::TInstanciateurTexteTbxAvant1200::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
    {"ACTEMEDICAL", &nv::TInstanciateurActeMedical::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"ACTEMEDICAL", &nv::TInstanciateurActeMedical::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"FICHIEREXTERNE", &nv::TInstanciateurFichierExterneDRV::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"FICHIEREXTERNE", &nv::TInstanciateurFichierExterneDRV::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"CIVILITE", &nv::TInstanciateurCivilite::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CIVILITE", &nv::TInstanciateurCivilite::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"CIVILITE", &nv::TInstanciateurCivilite::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
    {"CIVILITE", &nv::TInstanciateurCivilite::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"CIVILITE", &nv::TInstanciateurCivilite::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"ACTEURDOSSIER", &nv::TInstanciateurActeurDossier::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"ACTEURDOSSIER", &nv::TInstanciateurActeurDossier::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"ACTEURDOSSIER", &nv::TInstanciateurActeurDossier::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
    {"AVISORIENTATION", &nv::TInstanciateurAvisOrientation::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CONSTROLEDEMIPENSION", &nv::TInstanciateurControleDemiPension::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CONSTROLEDEMIPENSION", &nv::TInstanciateurControleDemiPension::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"CALENDRIER", &nv::TInstanciateurCalendrier::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CALENDRIER", &nv::TInstanciateurCalendrier::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"ALTERNANCE", &nv::TInstanciateurAlternance::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"ALTERNANCE", &nv::TInstanciateurAlternance::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"ALTERNANCE", &nv::TInstanciateurAlternance::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"AHE", &nv::TInstanciateurAHE::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"AHE", &nv::TInstanciateurAHE::Instancier, nv::PNV_ZYV, {13, 0, 1, 0}},
    {"AHE", &nv::TInstanciateurAHE::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"ALTERNANCEGEP", &nv::TInstanciateurAlternanceGEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"ALTERNANCEGEP", &nv::TInstanciateurAlternanceGEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"ALTERNANCEGEP", &nv::TInstanciateurAlternanceGEP::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"CONSTANTEGEP", &nv::TInstanciateurConstanteGEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CONSTANTEGEP", &nv::TInstanciateurConstanteGEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"CONTRAT", &nv::TInstanciateurContrat::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CONTRAT", &nv::TInstanciateurContrat::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"CLASSEPREV", &nv::TInstanciateurClassePrev::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CLASSEPREV", &nv::TInstanciateurClassePrev::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"CLASSEPREV", &nv::TInstanciateurClassePrev::Instancier, nv::PNV_ZYV, {15, 9, 0, 0}},
    {"CLASSEHISTORIQUE", &nv::TInstanciateurClasseHistorique::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CONTRAINTESCLASSE", &nv::TInstanciateurContraintesClasse::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"CONTRAINTESPROFESSEUR", &nv::TInstanciateurContraintesProfesseur::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"FONCTIONPERSONNEL", &nv::TInstanciateurFonctionPersonnel::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"FONCTIONPROF", &nv::TInstanciateurFonctionProf::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"FONCTIONPROF", &nv::TInstanciateurFonctionProf::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"GRADE", &nv::TInstanciateurGrade::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"FONCTIONENTREPRISE", &nv::TInstanciateurFonctionEntreprise::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"DOMAINEPROFESSIONNEL", &nv::TInstanciateurDomaineProfessionnel::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"DOMAINEPROFESSIONNEL", &nv::TInstanciateurDomaineProfessionnel::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"INSPECTEURPEDAGOGIQUE", &nv::TInstanciateurInspecteurPedagogique::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"MATIEREGEP", &nv::TInstanciateurMatiereGEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"MATIEREGEP", &nv::TInstanciateurMatiereGEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"MATIEREGEP", &nv::TInstanciateurMatiereGEP::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"MEFGEP", &nv::TInstanciateurMEFGEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"MEFGEP", &nv::TInstanciateurMEFGEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"MEFGEP", &nv::TInstanciateurMEFGEP::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"MEFSTAT4GEP", &nv::TInstanciateurMEFStat4GEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"MEFSTAT4GEP", &nv::TInstanciateurMEFStat4GEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"MODALITEGEP", &nv::TInstanciateurModaliteGEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"MODALITEGEP", &nv::TInstanciateurModaliteGEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"COMPETENCE", &nv::TInstanciateurCompetence::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"COMPETENCE", &nv::TInstanciateurCompetence::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    // The subject families, levels, languages, options, orientations, stages and pillars; the countries,
    // calendar periods, reasons for leaving and folder objects; the national rooms, sites, rooms, room
    // groups and journeys.
    {"METAMATIERE", &nv::TInstanciateurMetaMatiere::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"METAMATIERE", &nv::TInstanciateurMetaMatiere::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"METAMATIERE", &nv::TInstanciateurMetaMatiere::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
    {"NIVEAU", &nv::TInstanciateurNiveau::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"NIVEAU", &nv::TInstanciateurNiveau::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"NIVEAU", &nv::TInstanciateurNiveau::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
    {"NIVEAU", &nv::TInstanciateurNiveau::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"NIVEAU", &nv::TInstanciateurNiveau::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"LV1", &nv::TInstanciateurLV1::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"LV1", &nv::TInstanciateurLV1::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"OPTION", &nv::TInstanciateurOption::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"OPTION", &nv::TInstanciateurOption::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"ORIENTATION", &nv::TInstanciateurOrientation::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"ORIENTATION", &nv::TInstanciateurOrientation::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"PALIER", &nv::TInstanciateurPalier::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"PILIERDECOMPETENCE", &nv::TInstanciateurPilierDeCompetence::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"PILIERDECOMPETENCE", &nv::TInstanciateurPilierDeCompetence::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"PAYS", &nv::TInstanciateurPays::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"PAYS", &nv::TInstanciateurPays::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"PAYS", &nv::TInstanciateurPays::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"PERIODECALENDRIER", &nv::TInstanciateurPeriodeCalendrier::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"PERIODECALENDRIER", &nv::TInstanciateurPeriodeCalendrier::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"PERIODECALENDRIER", &nv::TInstanciateurPeriodeCalendrier::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"MOTIFDESORTIE", &nv::TInstanciateurMotifDeSortie::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"MOTIFDESORTIE", &nv::TInstanciateurMotifDeSortie::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"MOTIFDESORTIE", &nv::TInstanciateurMotifDeSortie::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"OBJETDOSSIER", &nv::TInstanciateurObjetDossier::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"OBJETDOSSIER", &nv::TInstanciateurObjetDossier::Instancier, nv::PNV_TAMBRIX, {10, 9, 0, 0}},
    {"OBJETDOSSIER", &nv::TInstanciateurObjetDossier::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
    {"SALLEGEP", &nv::TInstanciateurSalleGEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"SALLEGEP", &nv::TInstanciateurSalleGEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"SITE", &nv::TInstanciateurSite::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"SITE", &nv::TInstanciateurSite::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"SITE", &nv::TInstanciateurSite::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"SALLE", &nv::TInstanciateurSalle::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"SALLE", &nv::TInstanciateurSalle::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"SALLE", &nv::TInstanciateurSalle::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"RELATIONSALLES", &nv::TInstanciateurRelationSalles::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"RELATIONSALLES", &nv::TInstanciateurRelationSalles::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"TRAJETSITE", &nv::TInstanciateurTrajetSite::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"TRAJETSITE", &nv::TInstanciateurTrajetSite::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"REGIMEELEVE", &nv::TInstanciateurRegimeEleve::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"REGIMEELEVE", &nv::TInstanciateurRegimeEleve::Instancier, nv::PNV_TAMBRIX, {9, 5, 0, 0}},
    {"REGIMEELEVE", &nv::TInstanciateurRegimeEleve::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"REGIMEELEVE", &nv::TInstanciateurRegimeEleve::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
    {"REGIMEELEVE", &nv::TInstanciateurRegimeEleve::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"REGIMEELEVE", &nv::TInstanciateurRegimeEleve::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"REGIMESORTIE", &nv::TInstanciateurRegimeSortie::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"REGIMESORTIE", &nv::TInstanciateurRegimeSortie::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"STATUTELEVE", &nv::TInstanciateurStatutEleve::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"STATUTELEVE", &nv::TInstanciateurStatutEleve::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"PROVENANCE", &nv::TInstanciateurProvenance::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"PROVENANCE", &nv::TInstanciateurProvenance::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
     &nv::TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier,
     nv::PNV_ZYV,
     {16, 0, 3, 1}},
    {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
     &nv::TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier,
     nv::PNV_ZYV,
     {14, 0, 0, 0}},
    {"RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER",
     &nv::TInstanciateurRelationAlternancePeriodeCalendrierCalendrier::Instancier,
     nv::PNV_ZYV,
     {15, 0, 0, 0}},
    {"RELATIONDOSSIERINFOMEDICALE",
     &nv::TInstanciateurRelationDossierInfoMedical::Instancier,
     nv::PNV_ZYV,
     {16, 0, 3, 1}},
    {"RELATIONDOSSIERINFOMEDICALE",
     &nv::TInstanciateurRelationDossierInfoMedical::Instancier,
     nv::PNV_TAMBRIX,
     {10, 5, 0, 0}},
    {"RELATIONMATIEREMATIEREGEP", &nv::TInstanciateurRelationMatiereMatiereGEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"RELATIONMATIEREMATIEREGEP", &nv::TInstanciateurRelationMatiereMatiereGEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"RELATIONPALIERPILIERDECOMPETENCE",
     &nv::TInstanciateurRelationPalierPilierDeCompetence::Instancier,
     nv::PNV_ZYV,
     {16, 0, 3, 1}},
    {"SEQUENCE", &nv::TInstanciateurSequence::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"SEQUENCE", &nv::TInstanciateurSequence::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"SEQUENCEGRILLE", &nv::TInstanciateurSequenceGrille::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"SEQUENCEGRILLE", &nv::TInstanciateurSequenceGrille::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"PROFESSEURHISTORIQUE", &nv::TInstanciateurProfesseurHistorique::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"STRUCTURECLASSEPREV", &nv::TInstanciateurStructureClassePrev::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"STRUCTURECLASSEPREV", &nv::TInstanciateurStructureClassePrev::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"STRUCTURECLASSEPREV", &nv::TInstanciateurStructureClassePrev::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"SUJETDESTAGE", &nv::TInstanciateurSujetDeStage::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"SUJETDESTAGE", &nv::TInstanciateurSujetDeStage::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"SURMATIERE", &nv::TInstanciateurSurMatiere::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"SURMATIERE", &nv::TInstanciateurSurMatiere::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"SOUSITEM", &nv::TInstanciateurSousItem::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"STATSPAGEINTERNET", &nv::TInstanciateurStatsPageInternet::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"STATSPAGEINTERNET", &nv::TInstanciateurStatsPageInternet::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"AUTHENTIFIANT", &nv::TInstanciateurAuthentifiant::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"AUTORISATIONPERSONNEL", &nv::TInstanciateurAutorisationPersonnel::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"STATUT", &nv::TInstanciateurStatut::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"STATUT", &nv::TInstanciateurStatut::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"STATUT", &nv::TInstanciateurStatut::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"MODALITEAFFECTATION", &nv::TInstanciateurModaliteAffectation::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"MODALITESERVICE", &nv::TInstanciateurModaliteService::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"NATURESUPPORT", &nv::TInstanciateurNatureSupport::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"PROFESSEURGEP", &nv::TInstanciateurProfesseurGEP::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"PROFESSEURGEP", &nv::TInstanciateurProfesseurGEP::Instancier, nv::PNV_ZYV, {14, 0, 0, 0}},
    {"PROFESSEURGEP", &nv::TInstanciateurProfesseurGEP::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"PERSONNEL", &nv::TInstanciateurPersonnel::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"AUTORISATIONPROFESSEUR", &nv::TInstanciateurAutorisationProfesseur::Instancier, nv::PNV_ZYV, {16, 0, 3, 1}},
    {"AUTORISATIONPROFESSEUR", &nv::TInstanciateurAutorisationProfesseur::Instancier, nv::PNV_ZYV, {16, 0, 2, 0}},
    {"AUTORISATIONPROFESSEUR", &nv::TInstanciateurAutorisationProfesseur::Instancier, nv::PNV_ZYV, {15, 0, 0, 0}},
    {"AUTORISATIONPROFESSEUR", &nv::TInstanciateurAutorisationProfesseur::Instancier, nv::PNV_TAMBRIX, {9, 5, 0, 0}},
    {"AUTORISATIONPROFESSEUR", &nv::TInstanciateurAutorisationProfesseur::Instancier, nv::PNV_TAMBRIX, {10, 0, 0, 0}},
    {"AUTORISATIONPROFESSEUR", &nv::TInstanciateurAutorisationProfesseur::Instancier, nv::PNV_TAMBRIX, {10, 5, 0, 0}},
    {"AUTORISATIONPROFESSEUR", &nv::TInstanciateurAutorisationProfesseur::Instancier, nv::PNV_TAMBRIX, {11, 5, 0, 0}},
};
constexpr uint32_t VersionEcriture[4] = {16, 0, 3, 1};

}  // namespace

// The function libFuzzer calls for each input, with C linkage so that the driver finds it by its
// plain name. It keeps no state of its own between calls: the first byte picks a row, and
// LireEtRecrire builds a base for that row, reads, rewrites and frees it. For example an input of
// 21 bytes starting with 1 reads the other 20 as a TEXTE datum of a PNV_TAMBRIX file at 10.5.0.0.
// Nothing is caught here, so an exception that LireEtRecrire lets out reaches the driver and ends
// the run.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // An input needs at least its choosing byte. Without this test an empty one would read data[0]
  // out of bounds, and size - 1 would wrap round to the largest size_t, given to LireEtRecrire as
  // the datum's length. An input of one byte does go on: its datum is empty, data + 1 is only a
  // one-past-the-end pointer with length 0, and the storage class is run on an empty stream.
  if (size == 0) return 0;
  const TCas& cas = Cas[data[0] % std::size(Cas)];
  // The two version arguments have the same type, so the compiler would accept them swapped: the
  // row's numbers, for the read, come first and the written version second. The base is the
  // default TBaseXiDrv. The datum is everything after the choosing byte, copied into a string
  // stream, so the fuzzer's buffer is never modified or kept. A refused read is absorbed inside
  // and what was loaded is still written; after a clean read, a refused write is thrown on to
  // here, and an output under 8 bytes traps.
  fuzz_stockage::LireEtRecrire(cas.Instanciation, cas.Produit, cas.Numeros, VersionEcriture, cas.Donnee, data + 1,
                               size - 1);
  // Reached after a refused datum as well as after a full read and rewrite, since LireEtRecrire
  // swallows the EExceptionNet of a refusal. Returning 0 for both lets libFuzzer keep refused
  // inputs that reach new code, which are useful starting points for deeper ones. The value never
  // signals a finding: a trap or an escaping exception leaves before this line.
  return 0;
}
