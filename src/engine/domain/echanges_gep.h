// What the engine asks of the GEP exchanges (`IEchangesGEPMoteur`): the look-ups in the GEP tables, the
// correspondences of groups, subjects and teachers, the year's weeks of the GEP constants, the splitting of
// courses at their resources' changes and the options of the running import, which the correspondences
// with the national data and the course flags use. The exchanges stand above the engine: their layer
// registers its implementation in the extension registry; tests register a recording double.
//
// Without a registered implementation every call answers its neutral value: false, 0, an empty text or
// list, nothing done (`GetEchangesGEPMoteur` gives nil and `EchangesGEPMoteur` a neutral object).
//
// The operations work on the current base and position its GEP tables as stated. Threads: the thread
// that works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/interface.h"
#include "core/listes.h"

namespace nv {

struct IEchangesGEPMoteur : virtual IInterface {
  static constexpr TGUID IID = Guid("{670E44CA-E850-4825-8686-D2AD2E41145B}");

  // Positions the GEP groups on the group of that name in the establishment.
  virtual bool AccederGroupeGEPParNom(uint32_t AEtablissement, const std::string& ANom) = 0;
  // The classes and class parts of the group match those of the GEP group.
  virtual bool GroupeCorrespondAuGroupeGEP(uint32_t AGroupe, uint32_t AGroupeGEP) = 0;
  // Exact search of the subject–GEP-subject link; the same for the GEP subject linked to the subject in the
  // establishment (false when there is none).
  virtual bool AccederRelationMatiereMatiereGEP(uint32_t AMatiere, uint32_t AMatiereGEP) = 0;
  virtual bool AccederRelationMatiereGEPDeMatiereDansEtablissement(uint32_t AMatiere, uint32_t AEtablissement) = 0;
  // The groups added to every course over all weeks.
  virtual void AjouterGroupesAuxCours(bool AMode1, bool AMode2, bool AMultiEtablissement) = 0;
  // The year's weeks of the GEP constants (37 becoming 36), when they give some.
  virtual void AppliquerNombreSemainesGEP() = 0;
  virtual bool ChercherModaliteGEPParCode(const std::string& ACode) = 0;
  // The teacher–GEP-teacher links: of a GEP teacher; exact on both; the teacher's link in the
  // establishment; the GEP teacher of the current teacher there (0 when none); an individual number
  // already linked (in a multi-establishment base: to a GEP teacher of the establishment, not through the
  // ignored teacher, or to a GEP teacher that no longer exists).
  virtual bool ChercherRelationDeProfesseurGEP(uint32_t AProfesseurGEP) = 0;
  virtual bool AccederRelationProfesseurProfesseurGEP(uint32_t AProfesseur, uint32_t AProfesseurGEP) = 0;
  virtual bool ProfesseurALienGEPDansEtablissement(uint32_t AProfesseur, uint32_t AEtablissement) = 0;
  virtual uint32_t ProfesseurGEPDuProfesseurCourant(uint32_t AEtablissement) = 0;
  virtual bool IndividuGEPDejaLie(uint32_t AIndividu, uint32_t AEtablissement, uint32_t AProfesseurIgnore) = 0;
  // Without a selection of establishments: the establishment is the reference (the current one for -1);
  // with one: the base holds a single establishment or the establishment is selected.
  virtual bool EtablissementParticipeAImport(uint32_t AEtablissement, int32_t AReference) = 0;
  // The normal courses that are not children (of the current establishment's classes in a
  // multi-establishment base) split at their resources' changes; the courses whose split was refused.
  virtual TCardinalDynArray FractionnerCoursPourServices(bool AAvecSalles, bool AMultiEtablissement) = 0;
  // The option bits of the running import (0 when none runs).
  virtual uint32_t ModeImportGEP() = 0;
  virtual void ModifierTraiteViaServiceSalleGEPCourant(bool ATraite) = 0;
  virtual uint32_t NombreRelationsMatiereMEFGEP() = 0;
  // The exchange under way is the PROSEC export, in which courses without alternation have service rows.
  virtual bool ExportPROSECEnCours() = 0;
  // A matricule starting with a letter raises the number of the next generated GEP service to the number
  // after that letter when it is larger.
  virtual void ReleverNumeroServiceGEPAGenerer(const std::string& AMatricule) = 0;
  virtual std::string StrCodeMatiereGEPCourante() = 0;
  virtual std::string StrLibelleMatiereGEPCourante() = 0;
  virtual std::string StrLibelleLongMatiereGEPCourante() = 0;
};

// The registered implementation; nil when none is.
IPtr<IEchangesGEPMoteur> GetEchangesGEPMoteur();
// The registered implementation, or one that answers the neutral values.
IPtr<IEchangesGEPMoteur> EchangesGEPMoteur();

// The groups added to every course over all weeks by the registered exchanges (nothing without them):
// the co-teaching courses too with AAvecCoEnseignement, courses of every status with ATousStatuts (else
// normal teaching only), only the current establishment's with AEtablissementCourantSeul.
void AjouterGroupesAuxCours(bool AAvecCoEnseignement, bool ATousStatuts, bool AEtablissementCourantSeul);
// As the exports that name each course's groups prepare their courses: without co-teaching, every status,
// every establishment.
void AjouterGroupesAuxCoursPourExport();

}  // namespace nv
