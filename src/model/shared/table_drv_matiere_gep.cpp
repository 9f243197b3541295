// Generated part and rules of the national subjects' table.
#include "model/shared/table_drv_matiere_gep.h"

#include "kernel/proxies_services.h"
#include "model/shared/service_drv_matiere_gep.h"
#include "model/shared/table_drv_etablissement_base.h"

namespace nv {

// Creates national subjects and finds them by establishment. A new record starts on the main
// establishment, or on 0 without an establishment table; CreerMatiereGEP replaces that default
// with the caller's establishment and passes the record to the service.
NV_TABLE_DEFINITIONS(MatiereGEP)

void TXiMatiereGEP::InitialiserArticle(TypeMatiereGEP& AArticle) {
  ViderArticle(AArticle);
  AArticle.NumeroEtablissementBase = NumeroEtablissementPrincipal();
}

TCardinalDynArray TXiMatiereGEP::NumerosArticlesDEtablissementBaseNumero(uint32_t ANumero) {
  TypeMatiereGEP masque{};
  masque.NumeroEtablissementBase = ANumero;
  // Only the first key of the index is compared (the 1), so the empty matricule in the mask
  // excludes nothing.
  return FIndexParEtablissementBaseEtMatricule->TrouverNumeros(masque, 1).ToArray();
}

uint32_t TXiMatiereGEP::NumeroEtablissementPrincipal() {
  return FTableEtablissementBase ? FTableEtablissementBase->NumeroPrincipal() : 0;
}

uint32_t TXiMatiereGEP::CreerMatiereGEP(TListeProxiesServicesInvocables* AProxies, uint32_t AEtablissement,
                                        const std::string& AMatricule, const std::string& ACode,
                                        const std::string& ALibelle) {
  IPtr<IServiceMatiereGEP> service;
  GetService(AProxies, service);
  TypeMatiereGEP matiere;
  InitialiserArticle(matiere);
  matiere.NumeroEtablissementBase = AEtablissement;
  matiere.Matricule = AMatricule;
  matiere.Code = ACode;
  matiere.Libelle = ALibelle;
  uint32_t numero = 0;
  // The service writes the new article's number into numero, which stays 0 if it sets nothing.
  service->CreerSurModele(matiere, numero);
  return numero;
}

}  // namespace nv
