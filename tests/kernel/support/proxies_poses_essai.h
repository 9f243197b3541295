// Doubles of services put on a base's proxy list for a test's life (`TProxiesPosesEssai`): each under
// its interface, in front of what was there, on a list of its own when the base has none; taken off
// again when the holder goes (the list of its own with them).
//
// Ownership: the doubles and the base are borrowed; the holder owns the list it made. Header only; one
// thread.
#pragma once

#include <vector>

#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"
#include "kernel/proxies_services.h"
#include "kernel/support/proxies_fixtures.h"

namespace nv::test {

class TProxiesPosesEssai {
 public:
  TProxiesPosesEssai() = default;
  TProxiesPosesEssai(const TProxiesPosesEssai&) = delete;
  TProxiesPosesEssai& operator=(const TProxiesPosesEssai&) = delete;
  ~TProxiesPosesEssai() {
    if (!FBase) return;
    if (TListeProxiesServicesInvocables* proxies = FBase->ListeProxies())
      for (const TGUID& service : FPoses) proxies->SetProxy(service, nullptr);
    if (FListePropre && FBase->ListeProxies() == FListePropre.get()) TSetupBaseXi::SetListeProxies(FBase, nullptr);
  }

  // ADouble answers I: its proxy put on the base's list.
  template <class I>
  void Poser(TBaseXi* ABase, I* ADouble) {
    FBase = ABase;
    if (!ABase->ListeProxies()) {
      FListePropre.reset(::nv::Creer<TListeProxiesServicesInvocables>());
      TSetupBaseXi::SetListeProxies(ABase, FListePropre.get());
    }
    ABase->ListeProxies()->SetProxy(I::IID, NouveauProxy(I::IID, ADouble));
    FPoses.push_back(I::IID);
  }

 private:
  TBaseXi* FBase = nullptr;
  UniqueObjet<TListeProxiesServicesInvocables> FListePropre;
  std::vector<TGUID> FPoses;
};

}  // namespace nv::test
