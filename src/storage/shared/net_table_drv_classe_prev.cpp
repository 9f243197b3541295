// Storage of the forecast classes, the history classes and the constraints: the codecs made from the
// declarations.
#include "storage/shared/net_table_drv_classe_prev.h"

#include "model/shared/table_drv_niveau.h"
#include "storage/shared/articles_initiaux.h"

namespace nv {

void TGestionnaireArticlesInitiauxClassePrev::GererArticleVide(bool AChercherSeulement) {
  TXiClassePrev* classes = FBaseXiDrv->FClassePrev;
  if (!classes) return;
  TLignePredefinie ligne;
  ligne.Nom = "CLASSEPREV (classe prévisionnelle vide)";
  ligne.ParLibelle = [&] { return classes->GetParNom(""); };
  ligne.Creer = [&] {
    IPtr<IServiceClassePrev> service;
    GetService(FBaseXiDrv->ListeProxies(), service);
    uint32_t numero = 0;
    service->Creer("", numero);
    return numero;
  };
  classes->SetNumeroArticleVide(TrouverOuCreer(ligne, AChercherSeulement));
}

NV_STOCKAGE_DEFINITIONS(ClassePrev)
NV_STOCKAGE_DEFINITIONS(ClasseHistorique)
NV_STOCKAGE_DEFINITIONS(ContraintesClasse)
NV_STOCKAGE_DEFINITIONS(ContraintesProfesseur)

}  // namespace nv
