// The transfers of the STS-Web establishment and nomenclatures into the current base, through the services:
// - the establishment ("UAJ"): chosen as soon as its record is read (a build takes none yet; a national
//   number is checked against the base's establishments; without one, a base of several establishments
//   keeps the run's, an additional import asks the operator, any other run takes the main one), then
//   its name, address, town, telephone, status ("prive" exactly is private) and the row's sensitivity,
//   file date and construction origin updated, unless the base's establishment has another national
//   number and the run neither builds nor adds a base; the row's national number is the file's always;
// - the academy of the establishment, and the school year: a build's year takes the file's dates only
//   while the base keeps the year a new base has (from the grid's week start of today, 364 days);
// - the civilities (the one of an initial title's origin, though renamed, else the one of that name), the
//   kinds of additional hours (created, else found by code and label and marked national and of the
//   establishment), the GEP subjects (created), MEF-STAT4 (created, else found by code and its allowance
//   flag set), MEF (found by their training and speciality codes, else created, with their MEF-STAT4),
//   course modalities (created, else found by code and their co-teaching flag set) and the programmes (the
//   subject-MEF relation created with the grid's duration of its hours, else the one there).
// Each record found or created is recorded as its record's translation; a record that cannot be
// transferred gives the transfer warning, but the school year, which reports nothing.
// Threads: the main thread, like the base.
#pragma once

#include <cstdint>
#include <string>

#include "app/erreur_statut.h"
#include "exchange/gep/modele_gep.h"

namespace nv {

namespace sts {
class TImportExport;
}

inline constexpr const char* CaptionDeuxiemeEtablissement = "Deuxième établissement";

// The base's establishment row chosen for the record's code under processing kind AType, the engine's
// row ARangMoteur kept when the code is empty in a base of several rows: nil and ARang, or the status of a
// refusal ({TS_WARNING, TS_STOP, TS_TRACEUSER} and the message) or of a cancelled entry (TS_ANNULATION).
IPtr<IErreurStatut> ChoisirEtablissementSTSWEB(const std::string& ACode, TypeTraitementGEP AType, uint32_t ARangMoteur,
                                               sts::TImportExport* AMoteur, uint32_t& ARang);

}  // namespace nv
