// The reading of a GEP folder as the program makes it, for the GEP files window and the national engine:
// a reading (`TLectureGEP`) whose structure readers are installed before its catalogue is built, working
// through the outside changes the server program registered, with the steps around the driver: the folder
// remembered, the files' establishment chosen and made current, the temporary GEP tables held from the
// reading to the end of the transfer that follows it, and the folder remembered under the establishment's
// RNE at the end.
//
// State: the reading's (one at a time: a second raises `EExceptionLectureGEP` while one lives) and the
// temporary tables it owns. Threads: the main thread.
#pragma once

#include <cstdint>
#include <string>

#include "exchange/gep/lecteurs_structure_gep.h"
#include "exchange/gep/lecture_gep.h"
#include "exchange/gep/tables_temporaires_gep.h"

namespace nv {

inline constexpr const char* MsgActionsLectureGEPAbsentes =
    "La lecture des fichiers GEP est impossible : le programme ne l'a pas installée.";

class TLectureDossierGEP {
 public:
  TLectureDossierGEP(uint16_t AModesTraitementGEP, TypeModeImportExport AModeImportGEP, IActionsLectureGEP& AActions);
  // Over the actions the server program registered; EExceptionLectureGEP when it registered none.
  TLectureDossierGEP(uint16_t AModesTraitementGEP, TypeModeImportExport AModeImportGEP);
  ~TLectureDossierGEP();
  TLectureDossierGEP(const TLectureDossierGEP&) = delete;
  TLectureDossierGEP& operator=(const TLectureDossierGEP&) = delete;

  TLectureGEP& Lecture() { return FLecture; }
  TTablesTemporairesGEP& TablesTemporaires() { return FTables; }
  // The establishment-base article the files were read for, 0 before `Lire`.
  uint32_t Etablissement() const { return FEtablissement; }

  // The catalogue of the folder (`DecrireFichiersGEP`).
  bool Decrire(const std::string& ADossier, bool ALireFichiersX, int32_t& ANombreTrouves);
  // The folder remembered under "Base GEP"; the establishment of its files chosen against
  // AEtablissementAttendu (false, nothing read, when there is none) and made current; the temporary tables
  // created; the files of the active kinds read. False when the reading was abandoned.
  bool Lire(uint32_t AEtablissementAttendu);
  // The temporary tables freed and the folder remembered under the establishment's RNE; the destructor
  // does it when it was not done.
  void Terminer();

 private:
  TLectureGEP FLecture;
  IActionsLectureGEP& FActions;
  TContexteLecteurGEP FContexte;
  TTablesTemporairesGEP FTables;
  uint32_t FEtablissement = 0;
  bool FTermine = true;
};

}  // namespace nv
