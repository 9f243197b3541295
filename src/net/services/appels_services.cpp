#include "net/services/appels_services.h"

#include <string>
#include <vector>

#include "core/formatter.h"
#include "kernel/liste_net_bases.h"
#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/services/appels_services_declares.h"

namespace nv {

namespace {

template <class B>
B& BaseDeRang(uint32_t ARang, const char* AClasse) {
  // varies: the client names a base by its rank, a base of any product
  auto* base = dynamic_cast<B*>(BaseXiDeRang(ARang));
  if (!base) throw EConversionBase(FormaterMessage(MsgConversionBase, {std::to_string(ARang), AClasse}));
  return *base;
}

}  // namespace

TBaseXiDrv& BaseXiDrvDeNumero(uint32_t ARang) { return BaseDeRang<TBaseXiDrv>(ARang, "TBaseXiDrv"); }
TBaseXiZYV& BaseXiZYVCourante() { return BaseDeRang<TBaseXiZYV>(RangBaseCourante(), "TBaseXiZYV"); }

namespace appels {
TBaseXi& EnBaseXi(TBaseXiDrv& ABase) { return ABase; }
TBaseXi& EnBaseXi(TBaseXiZYV& ABase) { return ABase; }
}  // namespace appels

std::vector<std::string> NomsAppelsServices() {
  return {NV_APPELS_SERVICES_DRV(NV_AS_NOMS) NV_APPELS_SERVICES_ZYV(NV_AS_NOMS) "CreerViaServiceStatutEleve",
          "ModifierLibelleLongViaServiceStatutEleve",
          "ModifierLibelleLongViaServiceStatutEleveCourant",
          "ModifierLibelleCourtViaServiceStatutEleve",
          "ModifierCodeSconetViaServiceStatutEleve",
          "CreerNumeroViaServiceMatiere",
          "CreerViaServiceMatiere",
          "CreerViaServiceContrainteMatiereClasse",
          "ModifierMatiereViaServiceRelationMatiereEleve",
          "CreerViaServiceRelationRessourceEleve",
          "CreationRelationRessourceEleveViaServiceRelationRessourceEleve",
          "CreerAvecInfosCompletAvecAuthEtContraintesDefViaServiceProfesseur",
          "ModifierMotDePasseInternetViaServiceProfesseur",
          "ModifierLoginInternetViaServiceProfesseur",
          "ReInitialiserContraintesDeTousLesProfesseurs",
          "ModifierCodeSconetViaServiceRegimeEleve",
          "ModifierCodeSconetViaServiceRegimeEleveCourant",
          "CreerAvecInfosCompletAuthDefautViaServiceResponsable",
          "CreerAvecInfosCompletAuthDefautEtAccederViaServiceResponsable",
          "ModifierEmailViaServiceResponsable",
          "CreerSurModeleEtAccederViaServiceSalle",
          "CreerViaServiceRelationAssouplissementMatiereRessource",
          "CreerSurModeleViaServiceMatiere",
          "CreerViaServiceClasse",
          "CreerInfosCompletAvecContraintesViaServiceClasse",
          "ReInitialiserContraintesDeToutesLesClasses",
          "ModifierDomaineViaServiceDisponibiliteCourant"};
}

void MarquerMatiereExtraite(uint32_t AMatiere) {
  TXiMatiere* table = BaseXiDrvDeNumero(RangBaseCourante()).FMatiere;
  TypeMatiere matiere;
  if (!table || !table->TryGet(AMatiere, matiere)) return;
  matiere.EstExtraite = true;
  table->ModifierArticle(AMatiere, matiere);
}

}  // namespace nv
