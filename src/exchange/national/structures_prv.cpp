// The forecast structures from the server side; see structures_prv.h.
#include "exchange/national/structures_prv.h"

#include "engine/domain/appels_gardes.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/service_zyv_previsionnel.h"
#include "model/timetable/service_zyv_relation_matiere_mef.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_structure_prv.h"
#include "net/services/appels_services.h"

namespace nv {

// Deletes or creates forecast structures through services called under a guard whose boolean
// becomes the result. Deletion takes a number, given directly or read from the current row of the
// base's table. Creation goes through the MEFs, then each one's relations, and remembers a failure
// without stopping.
bool SupprimerStructurePRV(uint32_t ANumeroStructurePRV) {
  return AppelGarde<IServiceStructurePRV>(BaseXiZYVCourante(),
                                          [&](IServiceStructurePRV& s) { s.Supprimer(ANumeroStructurePRV); });
}

bool SupprimerStructurePRVCourante() {
  TBaseXiZYV& base = BaseXiZYVCourante();
  return base.FStructurePRV && SupprimerStructurePRV(base.FStructurePRV->NumArticleCourant());
}

bool CreerStructuresPRVDesMEF() {
  TBaseXiZYV& base = BaseXiZYVCourante();
  // A base lacking one of these tables has nothing to create, which counts as success; the
  // deletion above gives false without its table.
  if (!base.FMEF || !base.FRelationMatiereMEF || !base.FRelationRelationsMatiereMEF) return true;
  bool reussi = true;
  for (uint32_t mef : base.FMEF->NumerosArticles()) {
    if (!base.FMEF->Existe(mef) || base.FMEF->Get(mef).NumeroNiveau == 0) continue;
    const EnsembleCardinal relations =
        base.FRelationRelationsMatiereMEF->EnsembleRelationMatiereMEFDeMEFNumero(mef, true, true);
    for (uint32_t relation : relations) {
      // Existence is tested before Get, as for the MEF above, so a number without a record is
      // passed over.
      if (!base.FRelationMatiereMEF->Existe(relation) || base.FRelationMatiereMEF->Get(relation).Desactivee) continue;
      using S = IServiceRelationMatiereMEF;
      if (!AppelGarde<S>(
              base, [&](S& s) { s.CreerSiNecessaireStructurePRVPourDureesDuGenre(relation, TousGenresDureePrev); }))
        reussi = false;
    }
  }
  return reussi;
}

}  // namespace nv
