// The client's copy of the published base.
#include "serveur/copie_base_client.h"

#include "app/information_application.h"
#include "core/flux.h"
#include "model/timetable/base_xi_zyv.h"
#include "serveur/flux_base.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/net_base_serveur.h"
#include "storage/timetable/net_base_zyv.h"

namespace nv {

namespace {

// The product base as a copy: loaded once its reading ends, nothing done after the parameters.
class TNetBaseCopieClient : public TNetBaseZYV {
  NV_CLASSE(TNetBaseCopieClient, TNetBaseZYV)
 public:
  using TNetBaseZYV::TNetBaseZYV;
  bool GetBaseChargee() override { return EstDansEtat(ebBaseChargee); }
  void FaireApresLireParametres() override {}
};

}  // namespace

TCopieBaseClient::TCopieBaseClient() { Creer(); }

TCopieBaseClient::~TCopieBaseClient() { Liberer(); }

void TCopieBaseClient::Creer() {
  FBaseXi = nv::Creer<TBaseXiZYV>(0);
  // The server's control file: the base file with its parameter section.
  auto* netBase = nv::Creer<TNetBaseCopieClient>(0, FBaseXi, TypeEtatsBase{}, nullptr, nullptr,
                                                 &TWinNetControleBaseAvecParametres::CreateControleBase);
  FNetBase = netBase;
  FNetBase->SetBaseXi(FBaseXi);
  FNetBase->AffecterListeNetFormatterClass(nv::Creer<TListeNetFormatterClassZYV>());
  FNetBase->DefinirVersionEcriture(VersionProduitZYV());
  FChargee = false;
}

void TCopieBaseClient::Liberer() {
  if (FNetBase) {
    FNetBase->FermerBase();
    FNetBase->FermerFichiers();
  }
  nv::Liberer(FNetBase);
  nv::Liberer(FBaseXi);
  FChargee = false;
}

bool TCopieBaseClient::Lire(const std::string& AFlux, std::string& AErreur) {
  if (FChargee) {
    Liberer();
    Creer();
  }
  TStringStream flux(AFlux);
  FChargee = LireBaseDepuisFlux(*FNetBase, flux);
  if (FChargee) {
    try {
      // A file of an older version is read with its own layouts; the records then travel in the
      // current ones, as the server writes them.
      FNetBase->SetVersion(FNetBase->GetVersionEcriture(), false);
    } catch (const std::exception&) {
      FChargee = false;
    }
  }
  if (!FChargee) {
    AErreur = MsgCopieBaseIllisible;
    Liberer();
    Creer();
  }
  return FChargee;
}

IContexteSerialisation* TCopieBaseClient::Contexte() const { return FNetBase->ContexteSerialisation(); }

}  // namespace nv
