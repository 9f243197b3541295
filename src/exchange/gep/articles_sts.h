// The vocabulary of the STS-Web exchange: the kinds of exchanged records, whose ordinal indexes the
// engine's tables and the element-association lists, and the two schemas of the exchanged files
// (the file written for the national system, the file received from it).
//
// Threads: constants and pure functions only.
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "exchange/gep/modele_gep.h"

namespace nv {

// The kinds of exchanged records, 30 in this order.
NV_ENUM(TypeArticle, uint8_t, AR_AUCUN, AR_UAJ, AR_ANNEE_SCOLAIRE, AR_ACADEMIE, AR_TYPE_AHE, AR_CIVILITE, AR_MEFSTAT4,
        AR_TAUX_POND, AR_MOD_COURS, AR_CONTRAT, AR_MATIERE, AR_MEF, AR_PROGRAMME, AR_INDIVIDU, AR_PROF_PRINC,
        AR_DIVISION, AR_GROUPE, AR_SERVICE, AR_MEF_APPARTENANCE, AR_DIVISION_APPARTENANCE, AR_FONCTION, AR_GRADE,
        AR_ENSEIGNANT, AR_INDEMNITE, AR_ARE, AR_PROF_DISC, AR_HORAIRE, AR_ALTERNANCE, AR_SEMAINE, AR_COURS)
inline constexpr int32_t NombreTypesArticle = 30;

// The value's own name ("AR_AUCUN" to "AR_COURS"), for the engine's messages; empty outside 0 to 29.
std::string GetNomTypeArticle(int32_t ATypeArticle);

// `sieZYVVersSTS`: the file written for the national system; `sieSTSVersZYV`: the file received from it.
NV_ENUM(TypeSchemaImportExport, uint8_t, sieZYVVersSTS, sieSTSVersZYV)

// The schema of a processing: the file received for building the base, importing an additional GEP base,
// establishing the correspondences and importing the teachers' services; the written file for every other.
TypeSchemaImportExport SchemaDuTraitement(TypeTraitementGEP ATraitement);

}  // namespace nv
