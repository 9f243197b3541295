// The transfers of the STS-Web nomenclatures and structures into the current base, through the services:
// the weighting rates (found by value and marked as coming from STS-Web, or created so), the contracts
// (found by code, labels untouched, or created), and the divisions and groups (each a new GEP division or
// GEP group of the base's establishment, named by its trimmed code, its size the computed one or else
// the planned one, its contract the one its record's translates to). Each record found or created is
// recorded as its record's translation, but the weighting rates, which nothing refers to.
// A record that cannot be transferred gives the transfer warning.
// Threads: the main thread, like the base.
#pragma once

#include "app/erreur_statut.h"
#include "exchange/national/articles_import_export.h"

namespace nv {

IPtr<IErreurStatut> TransfererTauxPonderationVersPointeurGEP(TArticleTauxPonderation& ATaux);
IPtr<IErreurStatut> TransfererContratVersPointeurGEP(TArticleContrat& AContrat);
IPtr<IErreurStatut> TransfererDivisionVersPointeurGEP(TArticleDivision& ADivision);
IPtr<IErreurStatut> TransfererGroupeVersPointeurGEP(TArticleGroupe& AGroupe);

}  // namespace nv
