// The export diagnostics of courses (`TImportExport_Base`): before courses go to the national
// administration, each is classified (to ignore, exportable, exportable with a warning, not exportable)
// and the reasons told, twelve diagnostics held as 16 bits. The operations work on the current base and
// its current course, which the caller positions; every other table they move is put back, and the
// current course too except where said. Weeks are compared under the mask of weeks 1 to 52, the full
// year being those weeks. `ListeCoursFilsExportes` gives the child courses an export sends on their own.
//
// No state. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "core/listes.h"
#include "core/type_info.h"

namespace nv {

// Ordinal order is the bit order of the set below.
NV_ENUM(TypeDiagnostiqueExportCours, uint8_t, decCoursPere, decAutreEtablissement, decCoursComplexe, decSansEleves,
        decPonderationNulle, decPonderationInvalide, decMEFNonConforme, decCoursCoEnseignement,
        decCoursModaliteDifferente, decCoursServiceDureeNulle, decNonExportManuel, decPasDeProf)

// A set of diagnostics in 16 bits, bit i standing for value i; bits 12 to 15 are never set.
struct TypeDiagnostiquesExportCours {
  uint16_t Bits = 0;

  static constexpr TypeDiagnostiquesExportCours DeBits(uint16_t ABits) {
    return {static_cast<uint16_t>(ABits & 0x0FFF)};
  }
  constexpr bool Contient(TypeDiagnostiqueExportCours ADiagnostique) const {
    return (Bits >> static_cast<unsigned>(ADiagnostique) & 1u) != 0;
  }
  constexpr void Inclure(TypeDiagnostiqueExportCours ADiagnostique) {
    Bits = static_cast<uint16_t>(Bits | 1u << static_cast<unsigned>(ADiagnostique));
  }
  constexpr bool EstVide() const { return Bits == 0; }
  constexpr bool Rencontre(TypeDiagnostiquesExportCours AAutre) const { return (Bits & AAutre.Bits) != 0; }
  friend constexpr TypeDiagnostiquesExportCours operator*(TypeDiagnostiquesExportCours a,
                                                          TypeDiagnostiquesExportCours b) {
    return {static_cast<uint16_t>(a.Bits & b.Bits)};
  }
  friend constexpr TypeDiagnostiquesExportCours operator+(TypeDiagnostiquesExportCours a,
                                                          TypeDiagnostiquesExportCours b) {
    return {static_cast<uint16_t>(a.Bits | b.Bits)};
  }
  friend constexpr bool operator==(TypeDiagnostiquesExportCours a, TypeDiagnostiquesExportCours b) = default;
};

// All twelve; those that block an export; those that make a course ignored.
inline constexpr TypeDiagnostiquesExportCours DiagnostiquesExportTous{0x0FFF};
inline constexpr TypeDiagnostiquesExportCours DiagnostiquesExportBloquants{0x022C};
inline constexpr TypeDiagnostiquesExportCours DiagnostiquesExportAIgnorer{0x0410};

// The numeric order is the order of gravity when statuses are combined.
NV_ENUM(EnumStatutExportCours, uint8_t, SEC_AIGNORER, SEC_EXPORTABLE, SEC_EXPORTABLEAVECWARNING, SEC_NONEXPORTABLE)
// Why a weighting is not accepted: its numerator is zero (TMP_NULLE) or not (TMP_INVALIDE).
NV_ENUM(EnumTypeMauvaisePonderation, uint8_t, TMP_OK, TMP_NULLE, TMP_INVALIDE)
// Several teachers teaching the course's subject, or each with a subject of his own.
NV_ENUM(TypeCoursCoEnseignement, uint8_t, CCE_NProfs1Matiere, CCE_NProfsNMatieres)

class TImportExport_Base {
 public:
  TImportExport_Base() = delete;

  // The wanted diagnostics that hold for the current course. AFiltreEtablissement: the base holds several
  // establishments and only courses with a class of the current one count.
  static TypeDiagnostiquesExportCours DiagnostiquesExportCoursCourant(
      bool AFiltreEtablissement, TypeDiagnostiquesExportCours ADiagnostiquesSouhaites,
      bool APrendreEnCompteLesStructuresSurCoEns);
  // The status of the current course: blocked first (only the blocking bits told), then ignored (only
  // those bits), then exportable with every diagnostic as a warning, else exportable.
  static EnumStatutExportCours StatutGeneralExportCoursCourant(TypeDiagnostiquesExportCours& ADiagnostiques);
  // The same, a parent course combined with its children (the gravest status, every diagnostic, its own
  // `decCoursPere` among them); the current course is put back.
  static EnumStatutExportCours StatutExportCoursCourantPourAffichage(TypeDiagnostiquesExportCours& ADiag);
  // The message of one diagnostic; '' for a value outside the twelve.
  static std::string MessageDiagnostiqueExportCours(TypeDiagnostiqueExportCours ADignostique);
  // Whether one weighting the current course uses (its teachers' through their precisions, its own
  // without teacher) is neither the neutral one, nor from STS-Web, nor of the rate of one from STS-Web;
  // ACause tells the first one found (TMP_OK when none).
  static bool LeCoursCourantUtiliseAuMoinsUnTauxDePonderationNonIssuDeSTSWEB(EnumTypeMauvaisePonderation& ACause);
  // The current course has one group on the year, and a group of exactly its classes and parts takes part
  // in it.
  static bool LeCoursCourantEstComposeDUnSeulGroupe();
  // The GEP modality of the modality's code, else "CG": true only for the first, ACodeRenvoye the code
  // found ('' when neither is, or the modality does not exist).
  static bool CodeModaliteGEPCorrespondanteIdentique(uint32_t ANumeroModalite, std::string& ACodeRenvoye);
  // The co-teaching flag of the GEP modality found the same way; false when none is.
  static bool ModaliteGEPCorrespondanteAutoriseLeCoEnseignement(uint32_t ANumeroModalite);
  // Whether the current course is one of co-teaching: its GEP modality allows it, (with the structures)
  // it is one group or has one class or part, it has no distribution mode, it has two teachers at least,
  // and their subjects (the reserved empty one left out) are all different, or none (AType tells which).
  static bool LeCoursCourantEstUnCoursDeCoEnseignement(bool APrendreEnCompteLesStructures,
                                                       TypeCoursCoEnseignement& AType);
  // Whether a course the STS-Web export sends (normal teaching, not kept from the export by hand, of a
  // weighting above 0) has the teacher (a real one; with AFiltreEtablissement, a course with a class of
  // the current establishment), or the class, directly or through one of its parts.
  static bool LeProfesseurNumeroEstUtiliseDansUnCoursExportePourSTS(uint32_t ANoProf, bool AFiltreEtablissement);
  // Whether such a course teaches the current subject of the subjects table: a course of the subject
  // (through a teacher's relation or its own subject) that is not a parent and has the subject among its
  // subjects (a child course always has), with AFiltreEtablissement one with a class of the current
  // establishment. The courses' table is put back.
  static bool LaMatiereNumeroEstUtiliseeDansUnCoursExportePourSTS(bool AFiltreEtablissement);
  static bool LaClasseNumeroEstUtiliseeDansUnCoursExportePourSTS(uint32_t ANoClasse);
};

// The child courses an export sends in their own right: of normal teaching, in the domain, not of
// co-teaching (with AFiltreEtablissement, with a class of the current establishment), in the order of
// the courses' index by status, parenthood and father.
TCardinalDynArray ListeCoursFilsExportes(bool AFiltreEtablissement);

}  // namespace nv
