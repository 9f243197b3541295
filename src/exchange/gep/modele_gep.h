// The model routines over the GEP tables and the tables that link the base's data to them, on the current
// base (the base at the kernel's current rank):
//   - look-ups (`Chercher...`): the key written, the key searched, true exactly when an article is found,
//     which is then current;
//   - numbers (`Numero...`, `...De...`): an article number, 0 for none, the tables' current articles put
//     back;
//   - walks (`Parcourir...`): for each article of a key, in key order, the article (and the article it
//     names, where said) made current and the routine called; the first routine answering true stops the
//     walk. The articles are taken before the first call, so that a routine may move the tables, delete the
//     current article or start another walk; every current article the walk moved is put back whatever the
//     way out, and the answer is the last routine's (false when there was no article).
// Absence shows as false or 0; nothing here raises for a missing article.
//
// State: the current exchange kind alone. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/domaine.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/genres_semaines.h"
#include "model/timetable/types_cours.h"

namespace nv {

enum class TypeGenreRencontre : uint8_t;

// A walk routine: true stops the walk.
using TRoutineModeleGEP = std::function<bool(void* ADonnees)>;
// A walk routine over GEP services, given the duration the walk carries: true stops the walk.
using TRoutineServiceGEP = std::function<bool(uint32_t& ADuree)>;

// --- GEP subjects ----------------------------------------------------------------------------------------

class TMatiereGEP {
 public:
  // The GEP subject with that code (or matricule), 6 characters, of that establishment; 0 when none.
  static uint32_t DeCodeEtEtablissement(const std::string& ACode, uint32_t AEtablissement);
  static uint32_t DeMatriculeEtEtablissement(const std::string& AMatricule, uint32_t AEtablissement);
  static bool Existe(uint32_t AEtablissement, const std::string& ACode, uint32_t& ANumero);
};

bool ChercherMatiereGEPParEtablissementEtCode(uint32_t AEtablissement, const std::string& ACode);
bool ChercherMatiereGEPParEtablissementEtMatricule(uint32_t AEtablissement, const std::string& AMatricule);
// The GEP subject exists and belongs to the establishment.
bool MatiereGEPDeLEtablissement(uint32_t AMatiereGEP, uint32_t AEtablissement);
std::string StrCodeMatiereGEP(uint32_t AMatiereGEP);
std::string StrMatriculeMatiereGEP(uint32_t AMatiereGEP);
// The texts of the current GEP subject.
std::string StrCodeMatiereGEPCourante();
std::string StrLibelleMatiereGEPCourante();
std::string StrLibelleLongMatiereGEPCourante();
uint32_t NombreMatieresGEP();
// The GEP subjects of an establishment in code order, each current.
bool ParcourirMatieresGEPDEtablissement(uint32_t AEtablissement, const TRoutineModeleGEP& ARoutine,
                                        void* ADonnees = nullptr);

// --- GEP groups ------------------------------------------------------------------------------------------

class TGroupeGEP {
 public:
  // The GEP group with that name (16 characters) of that establishment; 0 when none.
  static uint32_t DeNomEtEtablissementBase(const std::string& ANom, uint32_t AEtablissement);
  static bool Existe(uint32_t AEtablissement, const std::string& ANom, uint32_t& ANumero);
};

bool ChercherGroupeGEPParNom(uint32_t AEtablissement, const std::string& ANom);
// The GEP groups of an establishment in name order, each current; the first of them, 0 when none.
bool ParcourirGroupesGEPDEtablissement(uint32_t AEtablissement, const TRoutineModeleGEP& ARoutine,
                                       void* ADonnees = nullptr);
uint32_t PremierGroupeGEPDEtablissement(uint32_t AEtablissement);

// --- GEP services ----------------------------------------------------------------------------------------

// The GEP service of those keys, given to a GEP group (ADonneAUnGroupe) or to a GEP division.
bool ChercherServiceGEP(uint32_t AEtablissement, uint32_t AProfesseurGEP, bool ADonneAUnGroupe, uint32_t AGroupe,
                        uint32_t AMatiereGEP, uint32_t AModaliteGEP, TypeModaliteDElection AModalite);
bool ChercherServiceGEPParEtablissement(uint32_t AEtablissement, const std::string& AMatricule);
// The services of a GEP subject, of a GEP teacher, of an establishment, each current; the companions
// empty the array and fill it with those services' numbers in the same order.
bool ParcourirServicesGEPDeMatiere(uint32_t AMatiereGEP, const TRoutineModeleGEP& ARoutine, void* ADonnees = nullptr);
bool ParcourirServicesGEPDeProfesseur(uint32_t AProfesseurGEP, const TRoutineModeleGEP& ARoutine,
                                      void* ADonnees = nullptr);
bool ParcourirServicesGEPDEtablissement(uint32_t AEtablissement, const TRoutineModeleGEP& ARoutine,
                                        void* ADonnees = nullptr);
void ServicesGEPDeMatiere(uint32_t AMatiereGEP, TCardinalDynArray& ANumeros);
void ServicesGEPDeProfesseur(uint32_t AProfesseurGEP, TCardinalDynArray& ANumeros);
void ServicesGEPDEtablissement(uint32_t AEtablissement, TCardinalDynArray& ANumeros);
// The services of the GEP subject of that election modality given to the GEP division, then those given
// to each GEP group the division is part of, each current and ARoutine called with ADuree; the first
// true stops the walk.
bool ParcourirServicesGEPDeMatiereModaliteDivision(uint32_t AMatiereGEP, TypeModaliteDElection AModalite,
                                                   uint32_t ADivisionGEP, uint32_t& ADuree,
                                                   const TRoutineServiceGEP& ARoutine);
std::string StrNumeroAgentServiceGEPCourant();

// --- modalities ------------------------------------------------------------------------------------------

// The GEP modality of that code (2 characters).
bool ChercherModaliteGEPParCode(const std::string& ACode);
class TModaliteGEP {
 public:
  // The GEP modality with that code, 0 when none.
  static uint32_t DeCode(const std::string& ACode);
};
// The code of a GEP modality ('' when it does not exist).
std::string StrCodeModaliteGEP(uint32_t AModaliteGEP);
std::string StrCodeModaliteGEPCourante();
// The modality of that code; the modality of that GEP modality.
bool ChercherModaliteParCode(const std::string& ACode);
bool ChercherModaliteDeModaliteGEP(uint32_t AModaliteGEP);
// Whether the GEP modality of the modality is a co-teaching one; false without modality or GEP modality.
bool ModaliteEstCoEnseignement(uint32_t AModalite);
std::string StrCodeModaliteCourante();

// --- subject–GEP subject links ---------------------------------------------------------------------------

bool ChercherRelationMatiereMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP);
// The link of the subject to its GEP subject of that establishment; false when there is none.
bool ChercherRelationMatiereEtablissement(uint32_t AMatiere, uint32_t AEtablissement);
// Among the subjects linked to the GEP subject, the first whose code, trimmed, equals the GEP subject's
// code trimmed; else the first linked subject; 0 when none.
uint32_t NumeroMatiereDeMatiereGEP(uint32_t AMatiereGEP);
// That subject made current; false when none.
bool AccederMatiereDeMatiereGEP(uint32_t AMatiereGEP);
// The links of a GEP subject, the link and its subject current; the links of a subject, the link and its
// GEP subject current.
bool ParcourirMatieresDeMatiereGEP(uint32_t AMatiereGEP, const TRoutineModeleGEP& ARoutine, void* ADonnees = nullptr);
bool ParcourirMatieresGEPDeMatiere(uint32_t AMatiere, const TRoutineModeleGEP& ARoutine, void* ADonnees = nullptr);

// --- subject–MEF relations -------------------------------------------------------------------------------

class TRelationMatiereMEF {
 public:
  // The election modality of the first relation of (MEF, subject) on the key (MEF, subject, modality)
  // whose modality is at least `Obligatoire` with ASaufSans, at least `SansModalite` otherwise;
  // `SansModalite` when none.
  static TypeModaliteDElection GetPremiereModaliteDElection(uint32_t AMatiere, uint32_t AMEF, bool ASaufSans);
  // The relation exists, is active, has some establishment duration, its MEF exists with a level, and it
  // has no daughter relation.
  static bool DoitAvoirUneRelationStructureMatiereMEF(uint32_t ARelation);
  // The relation exists, is active and has no daughter relation.
  static bool DoitAvoirUneRelationServicePrevisionnelMatiereMEF(uint32_t ARelation);
  // The set emptied, then the MEF of every relation of the subject.
  static void EnsembleMEFsDeMatiereNumero(uint32_t AMatiere, EnsembleCardinal& AMEFs);
};

// The neutral weighting of the weightings table, the one a new course takes.
uint32_t PonderationParDefaut();

bool ChercherRelationMatiereMEFParMEFMatiereModalite(uint32_t AMEF, uint32_t AMatiere, TypeModaliteDElection AModalite);
// The GEP subject–GEP MEF relation of that modality. Shared with the course sheets' choice of
// availability and constraints.
bool ChercherRelationMatiereMEFGEP(uint32_t AMatiereGEP, uint32_t AMEFGEP, TypeModaliteDElection AModalite);
uint32_t NombreRelationsMatiereMEFGEP();
// The relations of a subject, the relation and its MEF current.
bool ParcourirRelationsMatiereMEFDeMatiere(uint32_t AMatiere, const TRoutineModeleGEP& ARoutine,
                                           void* ADonnees = nullptr);
// The GEP relations of a GEP subject, the relation and its GEP MEF current; those of every GEP subject
// linked to the current subject.
bool ParcourirRelationsMatiereMEFGEPDeMatiereGEP(uint32_t AMatiereGEP, const TRoutineModeleGEP& ARoutine,
                                                 void* ADonnees = nullptr);
bool ParcourirRelationsMatiereMEFGEPDeMatiere(const TRoutineModeleGEP& ARoutine, void* ADonnees = nullptr);
// Whether the election modality of the current course fails one of its classes for one of its subjects:
// with the GEP links (ADepuisGEP, the GEP parameters' MEF conformity from GEP when nil), no relation of
// the subject's GEP subject in the class's establishment to the GEP MEF of one of the class's MEFs has
// it; without them, no active relation of one of the class's MEFs to the subject has it. False for a
// course of another status than normal teaching; a parent course or one of personalised distribution
// answers for its child courses, true when one of them fails.
bool ModaliteCoursIncoherente(const bool* ADepuisGEP = nullptr);
// The first GEP subject–MEF relation, in creation order, whose GEP subject belongs to the establishment;
// 0 when none.
uint32_t PremiereRelationMatiereMEFGEPDEtablissement(uint32_t AEtablissement);

// --- groups, courses and GEP groups ---------------------------------------------------------------------

// The group whose components are exactly the course's classes and class parts on the weeks: an existing
// one, else one created through the group services, named after its components (their names joined by
// "+", cut to 16 characters, its end giving way to a number from 2 on when the name is taken); 0 when the
// course has neither class nor part there, or when a creation failed.
uint32_t GroupeDuCours(uint32_t ACours, const TypeDomaine& ADomaine);
// Whether the course accepts the resource at places APlace to APlace + ADuree - 1 on the weeks ASemaines
// within the period's weeks: no resource of the walk of the resource (itself, its parents, its linked
// resources and the groups that contain it) holds another course there (the course ACours and the relation
// ASaufRelation left out), for a resource of several occurrences only when the course needs all of them,
// nor, with AAvecMarque, a hard unavailability. True on an empty set of weeks.
bool RessourceOccupeeParCours(TypeGenreRessource AGenre, uint32_t ARessource, TypeGenrePeriode APeriode,
                              bool AAvecMarque, uint32_t ASaufRelation, uint32_t ACours, const TypeDomaine& ASemaines,
                              uint32_t APlace, uint32_t ADuree);
// Whether every normal-teaching course of the group's classes and parts has the group already on its weeks
// (its course weeks when placed or imposed, its potential ones otherwise) or accepts it there at its place
// and duration. The GEP group the check is made for is not read.
bool CoursAcceptentGroupe(uint32_t AGroupe, uint32_t AGroupeGEP);
// Whether the group's classes and parts match the GEP group's composition: its first component names the
// first division of the composition, and every component names one of them as its GEP division, a class
// of a division's name being given that division through the class service on the way.
bool GroupeCorrespondAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP);
// For the current group when it comes from a GEP group: the service correspondences of each of its class
// parts deleted through the service.
void SupprimerCorrespondancesGroupeCourant();
// For a group that comes from a GEP group: each pupil of its class parts linked to a GEP pupil who is not
// among the GEP group's pupils handed to the pupil-resource service for that part.
void AffecterElevesGroupeSelonGEP(uint32_t AGroupe);

// --- meetings ---------------------------------------------------------------------------------------------

// The availability record of an element of that kind in a session.
bool ChercherDisponibiliteRencontre(uint32_t ASession, uint32_t AElement, TypeGenreRencontre AGenre);
// The places (minutes) of the session unavailable in the session's own record or in the element's; 0 for
// an element that is neither a teacher nor a guardian, or a session that does not exist.
uint32_t NombrePlacesIndisponiblesRencontre(TypeGenreRencontre AGenre, uint32_t AElement, uint32_t ASession);

// --- teacher–GEP teacher links ---------------------------------------------------------------------------

// The link of a GEP teacher (the current-article buffer first reset to the table's defaults).
bool ChercherRelationDeProfesseurGEP(uint32_t AProfesseurGEP);
bool ChercherRelationProfesseurProfesseurGEP(uint32_t AProfesseur, uint32_t AProfesseurGEP);
// The first GEP teacher of that establishment linked to the teacher (or to the current teacher); 0 when
// none.
uint32_t ProfesseurGEPDeProfesseurDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
uint32_t ProfesseurGEPDuProfesseurCourant(uint32_t AEtablissement);
bool ProfesseurALienGEPDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement);
// The teacher linked to the GEP teacher; the teachers table's empty article when there is no link.
uint32_t ProfesseurDeProfesseurGEP(uint32_t AProfesseurGEP);
// The links of a GEP teacher, each current.
bool ParcourirRelationsDeProfesseurGEP(uint32_t AProfesseurGEP, const TRoutineModeleGEP& ARoutine,
                                       void* ADonnees = nullptr);
// The links of a teacher, the link and its GEP teacher current.
bool ParcourirProfesseursGEPDuProfesseur(uint32_t AProfesseur, const TRoutineModeleGEP& ARoutine,
                                         void* ADonnees = nullptr);
uint32_t NombreRelationsProfesseurProfesseurGEP();
// Whether the GEP individual AIndividu (compared without case) is linked to another teacher than
// AProfesseur. The links are looked at in creation order and the first of that individual answers,
// except in a base of several establishments for a link whose GEP teacher exists: it answers true when
// that GEP teacher is of AEtablissement and its teacher is another, else the next link is looked at.
bool AutreProfesseurLieAuProfesseurGEP(const std::string& AIndividu, uint32_t AEtablissement, uint32_t AProfesseur);

// --- other look-ups ---------------------------------------------------------------------------------------

bool ChercherAlternanceGEPParCode(const std::string& ACode);
bool ChercherMEFStat4GEPParCode(const std::string& ACode);
std::string StrCodeMEFStat4GEPCourant();
// The GEP responsibles of a pupil's family number.
bool ChercherResponsablesEleveGEP(uint32_t ANumeroFamille);

// --- the current exchange kind ---------------------------------------------------------------------------

// The exchange under way, application-wide: set by the export engine and the import windows, read by the
// GEP transfer writer and the GEP reading; `Aucun` until one sets it. One exchange runs at a time.
NV_ENUM(TypeModeImportExport, uint8_t, Aucun, ImportGEP, ExportGEP, ImportPROSEC, ExportPROSEC, ExportDBase,
        ExportCharlemagne)
TypeModeImportExport ModeImportExport();
void SetModeImportExport(TypeModeImportExport AMode);

// --- the GEP processing under way -------------------------------------------------------------------------

// The flags of `ModesTraitementGEP`, one (or the pair 16 + 32) for the processing under way.
enum : uint16_t {
  ModeGEPConstruireBasePROECO = 1,
  ModeGEPEtablirCorrespondances = 2,
  ModeGEPConstruireBase = 4,
  ModeGEPImporterVSEnseignants = 8,
  ModeGEPImporterEleves = 16,
  ModeGEPMiseAJourEleves = 32,
  ModeGEPImporterBaseGEPSupplementaire = 64,
  ModeGEPSynchroEleves = 128,
  ModeGEPOptionSCONET = 256,
};
NV_ENUM(TypeTraitementGEP, uint8_t, TG_Aucun, TG_ConstruireBasePROECO, TG_EtablirCorrespondances, TG_ConstruireBase,
        TG_ImporterVSEnseignants, TG_ImporterEleves, TG_MiseAJourEleves, TG_ImporterBaseGEPSupplementaire,
        TG_SynchroEleves, TG_ExporterAvecAssistant, TG_ExporterSansAssistant, TG_ImporterFichier_STS_EDT,
        TG_AssistantSynchroSTS)
// Application-wide, set by the GEP window and the national engines before a reading or an import; 0 when
// none runs.
uint16_t ModesTraitementGEP();
void SetModesTraitementGEP(uint16_t AModes);
// The processing of a set: 4, 2, 8 alone, then a set holding 16, one holding 32, one holding 128, then 64
// and 1 alone, in this order; `TG_Aucun` for any other set (so 48 gives `TG_ImporterEleves`).
TypeTraitementGEP TraitementGEPDeModes(uint16_t AModes);

// --- the establishments of an import -----------------------------------------------------------------------

// The establishments a national pupils' import works on, application-wide: given for the time of its run
// (a copy is kept; nil clears it), nil otherwise.
const TCardinalDynArray* EtablissementsImportes();
void SetEtablissementsImportes(const TCardinalDynArray* AEtablissements);
// Whether an establishment takes part in the import under way: without a selection, it is ADefaut (the
// current establishment when ADefaut is -1); with one, the base holds a single establishment or the
// selection holds it.
bool EtablissementAImporter(uint32_t AEtablissement, int64_t ADefaut);

// --- courses split for the services ------------------------------------------------------------------------

// The normal courses that are not children (with AMultiEtablissement, those with a class of the current
// establishment), in creation order, each cut at the weeks where one of its resources (rooms only with
// AAvecSalles) starts or stops holding it, through the course services; the courses whose split was
// refused, ascending.
TCardinalDynArray FractionnerCoursPourServices(bool AAvecSalles, bool AMultiEtablissement);

// --- the engine's port ------------------------------------------------------------------------------------

// The engine's port to the GEP exchanges (engine/domain/echanges_gep.h) registered over these routines:
// its look-ups of links, modalities and GEP subjects answer from the tables; what these routines do not
// serve yet keeps its neutral answer. Registered by the server program; nothing when a port is registered
// already.
void EnregistrerEchangesGEPModele();

}  // namespace nv
