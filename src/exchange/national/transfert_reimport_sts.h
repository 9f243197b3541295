// The reading back of an STS-Web file this server wrote (the processing kind `TG_ImporterFichier_STS_EDT`):
// only the divisions, groups and individuals are translated to the current base's records, each recorded
// as its record's translation; the other records do nothing.
//
// - A division: the class of the name of its code (16 characters); none: the transfer warning.
// - A group: the group of the name of its code, else of its long label, else a group made through the
//   groups' service with the code as its name and GEP name and the planned size; a refused creation: the
//   warning.
// - An individual: the GEP teacher of the run's establishment of its number; none: the warning; else the
//   base teacher related to that GEP teacher, or the teachers table's empty article when none is.
//
// The current article of every table searched is put back after, also when a failure interrupts.
// Threads: the main thread, on the current base.
#pragma once

#include "app/erreur_statut.h"
#include "exchange/national/articles_import_export.h"

namespace nv {

IPtr<IErreurStatut> TransfererDivisionPourReImport(TArticleDivision& ADivision);
IPtr<IErreurStatut> TransfererGroupePourReImport(TArticleGroupe& AGroupe);
IPtr<IErreurStatut> TransfererIndividuPourReImport(TArticleIndividu& AIndividu);

}  // namespace nv
