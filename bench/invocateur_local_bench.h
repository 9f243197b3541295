// What the benchmarks of service calls share: an invoker that hands a call to the serving proxy of the
// same GUID on a list, through the same stream (a client and its server in one process, without a
// network between them), read and written in a serialisation context when given one (the stored data
// of a network base by name).
#pragma once

#include "net/services/services_invocables.h"

namespace nv {

class TInvocateurLocalBanc : public TObjetInterfacable, public virtual IInvocateurService {
  NV_CLASSE(TInvocateurLocalBanc, TObjetInterfacable)
 public:
  explicit TInvocateurLocalBanc(TListeProxiesServicesInvocables* AServeur, IContexteSerialisation* AContexte = nullptr)
      : TObjetInterfacable(true), FServeur(AServeur), FContexte(AContexte) {}
  void InvoquerService(const TGUID& AService, int32_t AIndice, int32_t, TStream& AFlux) override {
    AFlux.Seek(0, soBeginning);
    FServeur->GetProxy(AService)->InvoquerLocalement(AIndice, FContexte.get(), AFlux);
    AFlux.Seek(0, soBeginning);
  }
  IPtr<IContexteSerialisation> ContexteSerialisation() override { return FContexte; }

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IInvocateurService>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  TListeProxiesServicesInvocables* FServeur;
  IPtr<IContexteSerialisation> FContexte;
};

}  // namespace nv
