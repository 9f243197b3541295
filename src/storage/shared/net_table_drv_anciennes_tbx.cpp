// Storage of the marks product's legacy enumeration and text tables: the codecs made from the
// declarations, the chaining of the text pieces and their join.
#include "storage/shared/net_table_drv_anciennes_tbx.h"

#include <vector>

#include "core/conversion_dynamique.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/base_xi_drv.h"

namespace nv {

NV_STOCKAGE_DEFINITIONS(EnumerationTbxAvant11_0_0)
NV_STOCKAGE_DEFINITIONS(TexteTbxAvant1200)

void TChainagePiecesTexte::CommencerChainage() {
  FChainageIdents.clear();
  FEnsembleSuivants.clear();
}

void TChainagePiecesTexte::Chainer(uint32_t AIdent, uint32_t AIdentSuivant) {
  FChainageIdents[AIdent] = AIdentSuivant;
  FEnsembleSuivants.insert(AIdentSuivant);
}

IPtr<IErreur> TChainagePiecesTexte::JoindrePieces(TNetXi& ANetXi) {
  IPtr<IErreur> premiere;
  auto garder = [&](IPtr<IErreur> AErreur) {
    if (AErreur && !premiere) premiere = std::move(AErreur);
  };
  auto* textes = ConversionDynamique<TXiTexteTbxAvant1200>(ANetXi.XiObj());
  if (textes) {
    std::set<uint32_t> utilises;       // idents of the pieces a text took
    std::vector<uint32_t> consommees;  // their article numbers
    for (uint32_t numero : textes->NumerosArticles()) {
      TypeTexteTbxAvant1200 texte;
      if (!textes->TryGet(numero, texte) || FEnsembleSuivants.contains(texte.Ident)) continue;
      utilises.insert(texte.Ident);
      const size_t avant = consommees.size();
      for (auto lien = FChainageIdents.find(texte.Ident); lien != FChainageIdents.end();
           lien = FChainageIdents.find(lien->second)) {
        const uint32_t suivante = textes->IdentEnNumero(lien->second);
        if (suivante == 0 || !utilises.insert(lien->second).second) break;
        texte.Chaine += textes->Get(suivante).Chaine;
        consommees.push_back(suivante);
      }
      if (consommees.size() != avant) garder(ANetXi.ModifierArticle(numero, &texte));
    }
    for (uint32_t numero : consommees) garder(ANetXi.DetruireArticle(numero));
  }
  CommencerChainage();
  return premiere;
}

void TReglesNetTexteTbxAvant1200::Suivant(stockage::TContexteCodec& AContexte, const uint32_t& AIdentSuivant,
                                          TypeTexteTbxAvant1200& AArticle) {
  if (AIdentSuivant == 0) return;
  // varies: the codec's context holds its table as any table; only some chain their pieces
  if (auto* chainage = dynamic_cast<TChainagePiecesTexte*>(&AContexte.Table))
    chainage->Chainer(AArticle.Ident, AIdentSuivant);
}

std::string StrTexteDIdent(TBaseXiDrv* ABaseXiDrv, uint32_t AIDentTexte, TXiClientServeur_* AXiReferencant) {
  auto* textes = ABaseXiDrv ? ABaseXiDrv->TableDeClasse<TXiTexteTbxAvant1200>() : nullptr;
  if (!textes) return std::string();
  IPtr<IErreur> erreur;  // an unknown ident is no error here
  const uint32_t numero = ConvertirIdentEnNumero(textes, AIDentTexte, false, AXiReferencant, erreur, false, 0);
  TypeTexteTbxAvant1200 texte;
  return numero != 0 && textes->TryGet(numero, texte) ? texte.Chaine : std::string();
}

}  // namespace nv
