// The readers of the GEP structure files: each turns one record of its file into creations or changes of
// the GEP tables on the current base and the current establishment, through the base's services (a
// refused creation or change skips the record, or that change, silently; a failed look-up skips the
// record or leaves its field 0). Each answers false (go on with the next record) except the establishment
// readers, whose answer is their change's success.
//
// A reader reads the reading's state: its processing set, its mode (GEP or PROSEC), the version of the
// files, its catalogue (whether a file is there and found) and its flags; the service-number counter goes
// through the reading's actions. `DefinirLecteursStructureGEP` gives the reading the reader of each of its
// files by name, before its catalogue is built.
//
// Faults: a field read as an integer that is not one raises EConvertError, which ends the reading.
// Threads: the main thread.
#pragma once

#include "exchange/gep/fichier_dbase.h"
#include "exchange/gep/lecture_gep.h"

namespace nv {

class TTablesTemporairesGEP;

// What a reader works with: the reading, its outside changes, and the temporary tables the teachers'
// details go to (nil: those readers read nothing).
struct TContexteLecteurGEP {
  TLectureGEP& Lecture;
  IActionsLectureGEP& Actions;
  TTablesTemporairesGEP* Tables = nullptr;
};

bool ConvertirX_TMT(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_TMT(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_ALT(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_TMC(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_IND(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_GRO(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_DIV(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_GPD(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_TIH(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_MEF(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_DAF(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_PRG(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_SAL(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_MEN(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_TDI(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirX_CST(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_PRG(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_MEN(TContexteLecteurGEP& C, TFichierDBase& F);
// Once per reading, and only on the untouched default year.
bool ConvertirF_CAL(TContexteLecteurGEP& C, TFichierDBase& F);
// A fault inside a record passes the record over.
bool ConvertirF_TCDP(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_TABN(TContexteLecteurGEP& C, TFichierDBase& F);
// The establishment's identity and kind; their answer, the change's success, ends the file.
bool ConvertirF_UAA(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_UAM(TContexteLecteurGEP& C, TFichierDBase& F);

// The election modality of `PRGELE` for versions GEP9 and GEP13 (its first letter S, O, F, N or X),
// `SansModalite` otherwise.
TypeModaliteDElection ModaliteDElectionGEP(const std::string& APRGELE, TypeVersionImportGEP AVersion);

// The readers given to the reading by file name; the context must outlive the reading.
void DefinirLecteursStructureGEP(TContexteLecteurGEP& AContexte);

}  // namespace nv
