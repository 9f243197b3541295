// The readers of the GEP files about pupils: their guardians by family ("F_ERE.DBF"), the pupils
// ("F_ELE.DBF", with their options) and the pupils' groups ("F_EAG.DBF"). Each turns one record into
// creations or changes of the GEP pupil tables of the current base through the base's services (the
// guardians and their families through the local services only the server reaches); a refused creation
// or change skips the record, or that change, silently; a failed look-up skips the record or leaves its
// field 0. Each answers false (go on with the next record).
//
// A pupil read is marked to be processed (`ATraiter`, a field of the base's memory that no service
// writes: it is set on the table itself), for the import that follows the reading.
//
// Faults: "ELENOET" of "F_EAG.DBF" that is not a whole number raises EConvertError, which ends the
// reading; a family number "ERENO" that is not one only skips its record. Threads: the main thread.
#pragma once

#include <cstdint>

#include "exchange/gep/lecteurs_structure_gep.h"

namespace nv {

struct TypeEleveGEP;
struct TypeResponsableGEP;

// The fields of "F_ELE.DBF" giving the link of the family's guardian 1 and guardian 2 to the pupil.
inline constexpr const char* ChampsLienResponsables[2] = {"ELELI", "ELEALI"};

bool ConvertirF_ERE(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_ELE(TContexteLecteurGEP& C, TFichierDBase& F);
bool ConvertirF_EAG(TContexteLecteurGEP& C, TFichierDBase& F);

// The GEP guardian of the record's name, first names and first address line: under the record's
// civility, else under each civility of the civility table in turn (the first found is updated with the
// record's second address line, postcode, town and telephones), else created; 0 when none is found and
// the creation is refused.
uint32_t TrouverOuCreerResponsableGEP(const TypeResponsableGEP& AResponsable);
// The current GEP guardian gets the record's address lines 1 and 2, postcode, town and telephones.
void MettreAJourResponsableGEPCourant(const TypeResponsableGEP& AResponsable);
// The civility of a pupil's link code: "0" the couple's, "1" the man's, "2" the woman's predefined
// civility; 0 for any other code.
uint32_t CiviliteDeCode(const std::string& ACode);
// Whether a GEP pupil matches the record (by national number; by number in the establishment with two
// of name, first name and birth date; by name, first name and birth date; by name and birth date with
// the first name or its first word), made current.
bool EleveGEPExisteDeja(const TypeEleveGEP& AEleve);

// The readers given to the reading by file name; the context must outlive the reading.
void DefinirLecteursElevesGEP(TContexteLecteurGEP& AContexte);

}  // namespace nv
