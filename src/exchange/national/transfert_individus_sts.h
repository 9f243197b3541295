// The transfers of the STS-Web individuals into the current base: which individual is a teacher, its GEP
// teacher made from it, and the teacher-services import of one individual, matched to a teacher of the
// base (updated) or made into a new one, through the services.
//
// The teacher test reads the individual's type in upper case: "LOCAL" is a local teacher; "EPP" a
// national one when it has no function or its function's code, in upper case, is "ENS" or "FIJ"; any other
// type is not a teacher.
//
// Matching (in order): the base teacher related to the individual's GEP teacher; else the only base
// teacher of the GEP teacher's name and first name when only one GEP teacher of the establishment has
// them; else the only base teacher of the usual name without first name when only one GEP teacher of the
// establishment has that name. A match is dropped when the base teacher of the individual's usual name and
// first name is the one matched and carries another individual number (a homonym). A new teacher takes the
// usual name, followed by 1, 2, 3... while a teacher of that name and first name exists, the name cut so
// that name and counter hold in 30 characters.
//
// A service that refuses or raises fails its step quietly (false, no record), and the import goes on;
// every failure of one individual's transfer is the warning of a record's transfer.
// Threads: the main thread, like the base.
#pragma once

#include <cstdint>
#include <string>

#include "app/erreur_statut.h"
#include "exchange/national/articles_import_export.h"
#include "model/shared/table_drv_professeur_gep.h"

namespace nv {

class TBaseXiZYV;

// The options of the teacher-services import: update the teachers found, create those missing.
inline constexpr uint8_t OptionImportVSMettreAJour = 1;
inline constexpr uint8_t OptionImportVSImporterNouveaux = 2;

// ATypeRessourceProf: the kind of a teacher, RP_Epp for an "EPP" that is not one, unchanged otherwise.
bool EstUnProfesseur(TArticleIndividu& AIndividu, TypeRessourceProfesseur& ATypeRessourceProf);

// The name a new teacher of that usual name and first name takes in the base.
std::string NomNouveauProfesseur(TBaseXiZYV& ABase, const std::string& ANomUsage, const std::string& APrenom);
// The establishment of an import: the base's current one, else the main one.
uint32_t EtablissementImport(TBaseXiZYV& ABase);
// The GEP teachers of that base establishment bearing that name (as a 30-character name).
uint32_t CompterProfesseursGEPDeNom(TBaseXiZYV& ABase, const std::string& ANom, uint32_t ANumeroEtablissementBase);

// A teacher's GEP teacher, of the base's current establishment, created through its service; the
// translation individual -> GEP teacher recorded. Nothing for another individual.
IPtr<IErreurStatut> TransfererIndividuVersPointeurGEP(TArticleIndividu& AIndividu);
// The teacher-services import of one individual with those options; the teachers updated and created are
// added to the engine's lists. An individual left without a base teacher translates to none.
IPtr<IErreurStatut> TransfererIndividuVS(TArticleIndividu& AIndividu, uint8_t AOptionsImport);
// The teacher-services import of one discipline of an individual, when its hours are above zero (those of
// a teacher's smaller disciplines are not): its GEP discipline and its discipline found or created, and
// given to the individual's base teacher that has none (as discipline, as recruitment discipline).
IPtr<IErreurStatut> TransfererDisciplineVS(TArticleDisciplineProfesseur& ADiscipline);

}  // namespace nv
