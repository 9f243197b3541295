// The weeks of a source record moved into the destination's school year when the two years differ
// (`cfAvecDatesIncompatibles` in the run's context): week numbers counted from the source's first-week
// start date give the shift (the week of the destination's first date, minus one), the new last week
// (that of the destination's last date) and the old number of weeks (that of the source's last date),
// and the school-year tools' shift, reached through `IDecalageAnneeScolaire`, moves the domain.
//
// Threads: the main thread (the shift's maker is a process-wide hook of the calendar periods' service).
#pragma once

#include "core/date_heure.h"
#include "core/domaine.h"
#include "exchange/merge/conversion_grilles.h"
#include "exchange/merge/parametre_zyv_fusion.h"
#include "model/params/parametres_annee.h"
#include "model/timetable/table_zyv_disponibilite.h"

namespace nv {

struct TypeAnneesFusion {
  TDateTime DebutPremiereSemaineSrc = 0;
  TDateTime DerniereDateSrc = 0;
  TDateTime PremiereDateDest = 0;
  TDateTime DerniereDateDest = 0;
};

// The places and weeks at which an availability pattern of the source is written on the destination
// resource: one range, or two when it straddles two weeks (places 0 to its end, and its start to the
// week's last place); none when nothing of it remains in the destination's grid.
struct TypePlagesDisponibiliteFusion {
  TypeDomaine Domaine;
  uint32_t NombrePlages = 0;
  uint32_t Debuts[2] = {0, 0};
  uint32_t Fins[2] = {0, 0};
};

// With incompatible years or a merge within a period, a pattern whose weeks are one of S's three
// frequency domains takes D's domain of the same frequency (the first that matches), then keeps only
// the merged weeks; its places are converted by AConversion.
TypePlagesDisponibiliteFusion PlagesDisponibiliteFusion(const TConversionGrilles& AConversion,
                                                        const TypeParametreZYVFusion& AOptions,
                                                        const TypeDomainesFrequences& AFrequencesSrc,
                                                        const TypeDomainesFrequences& AFrequencesDest,
                                                        uint32_t APlaceDebut, uint32_t APlaceFin,
                                                        const TypeDomaine& ADomaine, uint32_t APlacesParSemaineDest);

class IStockDisponibilites;

// Writes a source availability pattern on the destination resource: its kind over its converted ranges
// and weeks (`PlagesDisponibiliteFusion`), each through `AppliquerDisponibiliteRessource`; nothing when
// nothing of it remains. The merge has no answer to wait for: a range whose write is refused is left
// out and the other range of a pattern straddling two weeks is still written.
void TtFusionDisponibilite(IStockDisponibilites& AStock, const TConversionGrilles& AConversion,
                           const TypeParametreZYVFusion& AOptions, const TypeDomainesFrequences& AFrequencesSrc,
                           const TypeDomainesFrequences& AFrequencesDest, uint32_t APlacesParSemaineDest,
                           uint32_t ANumeroArticleDest, TypeGenreArticleDispo AGenreArticleDest,
                           const TypeDisponibilite& AModeleSrc);

// True with the domain unchanged when the years are compatible; otherwise the shift's answer (false
// when weeks would fall outside the new year, or when no shift is installed).
bool ConvertirDomaineSurFusion(TypeDomaine& ADomaine, TypeContextesFusion AContextes, const TypeAnneesFusion& AAnnees);

}  // namespace nv
