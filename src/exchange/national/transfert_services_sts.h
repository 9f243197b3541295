// The transfers of the STS-Web services into the current base: the GEP services of a service read from the
// national file, one per teacher, and the subject of co-teaching, through the services.
//
// A service's GEP services need its subject, structure (a division or a group) and modality translated to
// their GEP records by the transfers before; each gets a new unique matricule, the durations of the grid
// (twice the places of the hours rounded to the grid's step) and the base's establishment; a teacher whose
// individual is unknown is traced and passed over. The subject of co-teaching is the base's subject
// labelled "CoEnseignement" and coded "COENS", created once when asked.
// Threads: the main thread, like the base.
#pragma once

#include <cstdint>

#include "app/erreur_statut.h"
#include "exchange/national/articles_import_export.h"

namespace nv {

inline constexpr const char* LibelleMatiereCoEnseignement = "CoEnseignement";
inline constexpr const char* CodeMatiereCoEnseignement = "COENS";
inline constexpr const char* MsgIndividuHorsListe =
    "L'individu réalisant le service n'est pas dans la liste des individus (DUREE=%f)";

// The number of the subject of co-teaching, created when missing and asked; the subjects table's empty
// article's number when there is none. The subjects' current article is kept.
uint32_t GetNumeroMatiereCoEnseignement(bool AAvecCreation);

// The GEP services of a service read (one without teacher, else one per teacher known), the last recorded
// as its translation; the transfer warning when a translation or a creation fails.
IPtr<IErreurStatut> TransfererServiceVersPointeurGEP(TArticleService& AService);

}  // namespace nv
