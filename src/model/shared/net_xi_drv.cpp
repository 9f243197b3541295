// The storage bases of the shared tables: markers by product and version, the shared base, the header.
#include "model/shared/net_xi_drv.h"

#include "core/conversion_dynamique.h"
#include "core/flux.h"
#include "kernel/formatters_net.h"
#include "model/shared/base_xi_drv.h"

namespace nv {

namespace {

// The base of tables as a shared base; EInvalidCast for a base of another class (nil is kept).
TBaseXi* BaseDrvVerifiee(TBaseXi* ABaseXi) {
  // Runs in the constructor's initialiser list, so a refusal comes before the parent is
  // constructed; afterwards the second cast, which fills FBaseXiDrv, can give null only for a null
  // base.
  if (ABaseXi && !ConversionDynamique<TBaseXiDrv>(ABaseXi)) throw EInvalidCast(MsgTranstypageIncorrect);
  return ABaseXi;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// TNetXiCommunProduits

bool TNetXiCommunProduits::AvecCanaryArticle(TypeProduitNorvane AProduit, const TypeVersion& AVersion,
                                             bool AParDefaut) {
  switch (AProduit) {
    case PNV_DRAVON: return true;
    case PNV_ZYV: return !VersionInferieureA(AVersion, 16, 0, 0, 0, 3);
    case PNV_TAMBRIX: return !VersionInferieureA(AVersion, 11, 0, 0, 0, 3);
    // The final 3 limits the comparison to three numbers: 8.0.1 is read without markers, 8.0.2
    // with them, whatever the fourth number.
    case PNV_QV: return !VersionInferieureA(AVersion, 8, 0, 2, 0, 3);
    default: return AParDefaut;
  }
}

void TNetXiCommunProduits::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  // The flag's current value goes in as the default, so a product without a rule leaves it
  // unchanged, as does a missing net base.
  if (TNetBase* base = NetBase())
    AInfos.GestionCanaryArticle = AvecCanaryArticle(base->ProduitLu(), base->GetVersion(), AInfos.GestionCanaryArticle);
}

IPtr<IErreur> TNetXiCommunProduits::FaireAvantLectureDonnee_PourZYV13() {
  // Starts null and is filled by the step, so a null result means that no error was set.
  IPtr<IErreur> erreur;
  FaireAvantLectureDonnee(erreur);
  return erreur;
}

IPtr<IErreur> TNetXiCommunProduits::FaireApresLectureDonnee_PourZYV13() {
  IPtr<IErreur> erreur;
  FaireApresLectureDonnee(erreur);
  return erreur;
}

// ---------------------------------------------------------------------------------------------------
// TNetXiDrv

TNetXiDrv::TNetXiDrv(TNetBase* ANetBase, TBaseXi* ABaseXi, TXiClientServeur_* AXi, const std::string& ANomTable)
    : TNetXiCommunProduits(ANetBase, BaseDrvVerifiee(ABaseXi), AXi, ANomTable),
      FBaseXiDrv(ConversionDynamique<TBaseXiDrv>(ABaseXi)) {}

void TNetXiDrv::LireEntete(IFormatter* AFormatter, IPtr<IErreur>& AErreur) {
  if (Supports<INetDatabaseFormatter>(AFormatter)) {
    TNetXiCommunProduits::LireEntete(AFormatter, AErreur);
    return;
  }
  AErreur = nullptr;
  TStream* flux = AFormatter ? AFormatter->GetStream() : nullptr;
  const int64_t taille = TailleNetArticle();
  // An unusable stream or size counts as an empty table, not an error; the size test also protects
  // the division below.
  if (!flux || taille <= 0) {
    FNbArticles = 0;
    return;
  }
  // Leaves the stream on the first article, past the skipped block.
  flux->SetPosition(taille);
  const int64_t reste = flux->Size() - taille;
  // With 100-byte articles and a 350-byte stream, 250 bytes remain and the count is 2, the partial
  // tail being ignored; a stream shorter than one block gives 0.
  FNbArticles = reste > 0 ? static_cast<int32_t>(reste / taille) : 0;
}

}  // namespace nv
