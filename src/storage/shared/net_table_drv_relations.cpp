// Storage of the calendar links, the medical information of the medical files, the subject - national
// subject links and the stage - pillar links: the codecs made from the declarations, the origin older
// calendar links are given and the initial-articles manager of the calendar links.
#include "storage/shared/net_table_drv_relations.h"

#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

TypeOrigineCreationRAPCC OrigineCreationRAPCCDeduite(TBaseXiDrv* ABaseXi, uint32_t ANumeroAlternance,
                                                     uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  using R = TypeOrigineCreationRAPCC;
  using A = TypeOrigineCreationAlternance;
  using P = TypeOrigineCreationPeriodeCalendrier;
  TypeAlternance alternance;
  TypePeriodeCalendrier periode;
  if (!ABaseXi || !ABaseXi->FAlternance || !ABaseXi->FPeriodeCalendrier ||
      !ABaseXi->FAlternance->TryGet(ANumeroAlternance, alternance) ||
      !ABaseXi->FPeriodeCalendrier->TryGet(ANumeroPeriodeCalendrier, periode))
    return R::OCRAPCC_Utilisateur;
  const A a = alternance.OrigineCreation;
  const P e = periode.OrigineCreation;
  if (a == A::OCA_Vide && e == P::OCPC_Pre_AnneeComplete)
    return ANumeroCalendrier != 0 ? R::OCRAPCC_Pre_AltVidePeAnnuelle : R::OCRAPCC_Vide;
  TypeCalendrier calendrier;
  const bool avecCalendrier =
      ANumeroCalendrier != 0 && ABaseXi->FCalendrier && ABaseXi->FCalendrier->TryGet(ANumeroCalendrier, calendrier);
  if (a != A::OCA_Vide || !avecCalendrier) {
    const bool annuelle = a == A::OCA_Pre_H || a == A::OCA_Pre_Q || a == A::OCA_Pre_Q1 || a == A::OCA_Pre_Q2;
    return annuelle && e == P::OCPC_Pre_AnneeComplete ? R::OCRAPCC_Expl_AltAnnuellesPeAnnuelle : R::OCRAPCC_Utilisateur;
  }
  switch (calendrier.ModeleCalendrier) {
    case TypeModeleCalendrier::Trimestriel:
      if (e == P::OCPC_Expl_Trimestriel) return R::OCRAPCC_Expl_Trimestrielles;
      break;
    case TypeModeleCalendrier::Semestriel:
      if (e == P::OCPC_Expl_Semestriel) return R::OCRAPCC_Expl_Semestrielles;
      break;
    case TypeModeleCalendrier::Hebdomadaire:
      if (e == P::OCPC_Expl_Hebdo) return R::OCRAPCC_Expl_Hebdo;
      break;
    case TypeModeleCalendrier::Personnalise: break;
  }
  return R::OCRAPCC_Pre_AltVidePeriode;
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::GererArticleVide(
    bool AChercherSeulement) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDrv->FRelationAlternancePeriodeCalendrierCalendrier;
  if (!liens || !FBaseXiDrv->FAlternance || !FBaseXiDrv->FPeriodeCalendrier) return;
  liens->SetNumeroArticleVide(
      TrouverOuCreerRelation(AChercherSeulement, TypeOrigineCreationRAPCC::OCRAPCC_Vide,
                             FBaseXiDrv->FAlternance->NumeroAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide),
                             FBaseXiDrv->FPeriodeCalendrier->NumeroAnneeComplete(), 0));
}

void TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::GererArticlesPreExistants(
    bool AChercherSeulement) {
  if (AChercherSeulement) return;
  // Through the policy's guard: a failing service is journalled and the load goes on.
  TLignePredefinie ligne;
  ligne.Nom = "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER (alternances annuelles)";
  ligne.Creer = [&] {
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    service->CreerRelationsAlternancesAnnuellesCalendrier(0);
    return 0u;
  };
  TrouverOuCreer(ligne, false);
}

uint32_t TGestionnaireArticlesInitiauxRelationAlternancePeriodeCalendrierCalendrier::TrouverOuCreerRelation(
    bool AChercherSeulement, TypeOrigineCreationRAPCC AOrigine, uint32_t ANumeroAlternance,
    uint32_t ANumeroPeriodeCalendrier, uint32_t ANumeroCalendrier) {
  TXiRelationAlternancePeriodeCalendrierCalendrier* liens = FBaseXiDrv->FRelationAlternancePeriodeCalendrierCalendrier;
  TLignePredefinie ligne;
  ligne.Nom = "RELATIONALTERNANCEPERIODECALENDRIERCALENDRIER (" + std::to_string(static_cast<int>(AOrigine)) + ")";
  if (AOrigine == TypeOrigineCreationRAPCC::OCRAPCC_Vide)
    ligne.ParOrigine = [&] { return liens->NumeroArticleDOrigineCreation(AOrigine); };
  else
    ligne.ParLibelle = [&] {
      return liens->NumeroArticleDAlternanceDePeriodeCalendrierEtDeCalendrier(
          ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier);
    };
  ligne.Creer = [&] {
    IPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer(AOrigine, ANumeroAlternance, ANumeroPeriodeCalendrier, ANumeroCalendrier, numero);
    return numero;
  };
  return TrouverOuCreer(ligne, AChercherSeulement);
}

NV_STOCKAGE_DEFINITIONS(RelationAlternancePeriodeCalendrierCalendrier)
NV_STOCKAGE_DEFINITIONS(RelationDossierInfoMedical)
NV_STOCKAGE_DEFINITIONS(RelationMatiereMatiereGEP)
NV_STOCKAGE_DEFINITIONS(RelationPalierPilierDeCompetence)

}  // namespace nv
