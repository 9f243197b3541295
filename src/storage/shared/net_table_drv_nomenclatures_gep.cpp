// Storage of the national codes and constants: the codecs made from the declarations.
#include "storage/shared/net_table_drv_nomenclatures_gep.h"

#include "model/shared/table_drv_contrat.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

// Describes the empty contract as a predefined row, with one closure to look it up by an empty
// code and one to create it, and lets TrouverOuCreer decide which of them runs. The macros at the
// end supply the storage definitions of the four tables declared in the header.
void TGestionnaireArticlesInitiauxContrat::GererArticleVide(bool AChercherSeulement) {
  TXiContrat* contrats = FBaseXiDrv->FContrat;
  if (!contrats) return;
  TLignePredefinie ligne;
  ligne.Nom = "CONTRAT (contrat vide)";
  ligne.ParLibelle = [&] { return contrats->NumeroParCode(TypeChaineCourte1()); };
  ligne.Creer = [&] {
    IPtr<IServiceContrat> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer("", numero);
    return numero;
  };
  // Runs in both modes, so a search that finds nothing stores 0 over any earlier number.
  contrats->SetNumeroArticleVide(TrouverOuCreer(ligne, AChercherSeulement));
}

// One line for each table that the header passes to NV_STOCKAGE, under the same name; a table
// added there needs its line here too.
NV_STOCKAGE_DEFINITIONS(AHE)
NV_STOCKAGE_DEFINITIONS(AlternanceGEP)
NV_STOCKAGE_DEFINITIONS(ConstanteGEP)
NV_STOCKAGE_DEFINITIONS(Contrat)

}  // namespace nv
