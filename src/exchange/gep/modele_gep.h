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

#include "core/type_info.h"
#include "model/timetable/types_cours.h"

namespace nv {

// A walk routine: true stops the walk.
using TRoutineModeleGEP = std::function<bool(void* ADonnees)>;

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

// --- GEP groups ------------------------------------------------------------------------------------------

class TGroupeGEP {
 public:
  // The GEP group with that name (16 characters) of that establishment; 0 when none.
  static uint32_t DeNomEtEtablissementBase(const std::string& ANom, uint32_t AEtablissement);
  static bool Existe(uint32_t AEtablissement, const std::string& ANom, uint32_t& ANumero);
};

bool ChercherGroupeGEPParNom(uint32_t AEtablissement, const std::string& ANom);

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
};

bool ChercherRelationMatiereMEFParMEFMatiereModalite(uint32_t AMEF, uint32_t AMatiere, TypeModaliteDElection AModalite);
// The GEP subject–GEP MEF relation of that modality. Shared with the course sheets' choice of
// availability and constraints.
bool ChercherRelationMatiereMEFGEP(uint32_t AMatiereGEP, uint32_t AMEFGEP, TypeModaliteDElection AModalite);
uint32_t NombreRelationsMatiereMEFGEP();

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

// --- the current exchange kind ---------------------------------------------------------------------------

// The exchange under way, application-wide: set by the export engine and the import windows, read by the
// GEP transfer writer and the GEP reading; `Aucun` until one sets it. One exchange runs at a time.
NV_ENUM(TypeModeImportExport, uint8_t, Aucun, ImportGEP, ExportGEP, ImportPROSEC, ExportPROSEC, ExportDBase,
        ExportCharlemagne)
TypeModeImportExport ModeImportExport();
void SetModeImportExport(TypeModeImportExport AMode);

// --- the engine's port ------------------------------------------------------------------------------------

// The engine's port to the GEP exchanges (engine/domain/echanges_gep.h) registered over these routines:
// its look-ups of links, modalities and GEP subjects answer from the tables; what these routines do not
// serve yet keeps its neutral answer. Registered by the server program; nothing when a port is registered
// already.
void EnregistrerEchangesGEPModele();

}  // namespace nv
