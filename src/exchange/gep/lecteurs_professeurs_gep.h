// The readers of the GEP files of the teachers' details: the activities other than teaching ("F_TSA.DBF"),
// the grades, service and assignment modalities, functions and natures of support ("F_TGR.DBF",
// "F_TMO.DBF", "F_TMA.DBF", "F_TFC.DBF", "F_SAF.DBF"), each created in its shared table through its service
// when its label is not there and kept by code in the reading's temporary tables; the supports'
// occupations, the agents' echelons, inspections and service modalities ("F_OCC.DBF", "F_ECH.DBF",
// "F_NTE.DBF", "F_MSE.DBF"), the most recent of each kept; then one detail record per GEP teacher of the
// current establishment ("F_WIND.DBF") gathering them, with its activities ("F_WVSD.DBF"), its latest
// assignment ("F_AFF.DBF") and grade date ("F_AGT.DBF"). The catalogue reads them in that order. Each
// answers false (go on with the next record); a refused creation skips the record silently, a failed
// look-up skips the record or leaves its field 0.
//
// Faults: "GRADCO", "SAFNUM", "NUMAGT" or "ECHENR" that is not a whole number raises EConvertError, which
// ends the reading. Without temporary tables in the context, the readers of those tables read nothing.
// Threads: the main thread.
#pragma once

#include "exchange/gep/lecteurs_structure_gep.h"

namespace nv {

bool ConvertirF_TSA(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_TGR(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_TMO(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_TMA(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_TFC(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_SAF(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_OCC(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_ECH(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_NTE(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_MSE(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_WIND(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_WVSD(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_AFF(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_AGT(TContexteLecteurGEP& C, TFichierDBase& F);

// The readers given to the reading by file name; the context must outlive the reading.
void DefinirLecteursProfesseursGEP(TContexteLecteurGEP& AContexte);

}  // namespace nv
