#include "engine/domain/correspondances_gep.h"

#include "core/chaines.h"
#include "engine/domain/echanges_gep.h"
#include "engine/domain/effectifs.h"
#include "engine/domain/entites_gep.h"
#include "engine/domain/etablissements.h"
#include "model/params/parametres_annee.h"
#include "model/shared/service_drv_discipline.h"
#include "model/shared/service_drv_parametres_annee.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"

namespace nv {

namespace {

uint32_t NombreSemaines(TBaseXiZYV& ABase) {
  return ABase.FParametresAnnee ? ABase.FParametresAnnee->NombreSemaines() : 0;
}

}  // namespace

TRestaurationNombreSemaines::TRestaurationNombreSemaines(TBaseXiZYV& ABase)
    : FBase(ABase), FNombreSemaines(NombreSemaines(ABase)) {}

TRestaurationNombreSemaines::~TRestaurationNombreSemaines() {
  if (NombreSemaines(FBase) == FNombreSemaines) return;
  try {
    if (IPtr<IServiceParametresAnnee> service = FBase.GetService<IServiceParametresAnnee>())
      service->ModifierNombreSemaines(FNombreSemaines);
  } catch (...) {
    // A destructor lets nothing out; the week count then stays as the failing service left it.
  }
}

void CorrespondancesDisciplines(TBaseXiZYV& ABase) {
  TXiDiscipline* disciplines = ABase.FDiscipline;
  TXiDisciplineGEP* disciplinesGEP = ABase.FDisciplineGEP;
  if (!disciplines || !disciplinesGEP) return;
  IPtr<IServiceDiscipline> service = ABase.GetService<IServiceDiscipline>();
  for (uint32_t numero : disciplines->NumerosArticles()) {
    TypeDiscipline discipline;
    if (!disciplines->TryGet(numero, discipline)) continue;
    const std::string nom = discipline.Nom.VersChaine();
    TypeDisciplineGEP liee;
    if (discipline.NumeroDisciplineGEP != 0 && disciplinesGEP->TryGet(discipline.NumeroDisciplineGEP, liee) &&
        EgauxSansCasse(liee.Nom.VersChaine(), nom))
      continue;
    const uint32_t trouvee = AccederDisciplineGEPParNom(ABase, nom) ? disciplinesGEP->NumArticleCourant() : 0;
    if (trouvee == discipline.NumeroDisciplineGEP || !service) continue;
    try {
      service->ModifierDisciplineGEP(numero, trouvee);
    } catch (...) {
      // Skipped: the next discipline goes on.
    }
  }
}

void ExecuterCorrespondances(TBaseXiZYV& ABase, bool AAvecServices) {
  // The GEP constants' week count for the run; the year's own is put back on every way out.
  TRestaurationNombreSemaines semaines(ABase);
  IPtr<IEchangesGEPMoteur> echanges = EchangesGEPMoteur();
  echanges->AppliquerNombreSemainesGEP();
  const bool multi = EstMultiEtablissement(&ABase);
  if (AAvecServices) {
    echanges->FractionnerCoursPourServices(false, multi);
    echanges->AjouterGroupesAuxCours(true, true, multi);
    RecalculerEffectifs();
  }
  CorrespondancesDisciplines(ABase);
}

void EtablirCorrespondances(TBaseXiZYV& ABase, bool AAvecServices, bool /*AImmediatement*/) {
  ExecuterCorrespondances(ABase, AAvecServices);
}

}  // namespace nv
