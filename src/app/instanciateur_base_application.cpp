// The base of the base instantiators (see instanciateur_base_application.h).
#include "app/instanciateur_base_application.h"

#include "kernel/formatters_net.h"
#include "kernel/interlocuteurs.h"
#include "kernel/liste_net_bases.h"

namespace nv {

void TCustomInstanciateurBase::PublierNetBase(TNetBase* ANetBase) {
  // A base absent from the open list has rank -1 and is passed over like those of rank 1 and up,
  // without an error.
  if (ANetBase && RangDeLaNetBase(ANetBase) == 0) SetNetBasePubliee(ANetBase);
}

void TCustomInstanciateurBase::DepublierNetBase(TNetBase* ANetBase) {
  // The comparison lets a base that was never published close without withdrawing the one that is.
  if (ANetBase && ANetBase == FNetBasePubliee) SetNetBasePubliee(nullptr);
}

TNetBase* TCustomInstanciateurBase::GetNetBasePubliee() {
  if (!FNetBasePubliee) throw Exception(MsgAucuneBasePubliee);
  return FNetBasePubliee;
}

void TCustomInstanciateurBase::SetNetBasePubliee(TNetBase* Value) {
  if (Value == FNetBasePubliee) return;
  // Raised before any change, so the first base keeps its context; replacing it takes a call with
  // nullptr first.
  if (FNetBasePubliee && Value) throw Exception(MsgPublierDeuxBases);
  if (TInterlocuteur* interlocuteur = GetInterlocuteur()) {
    if (Value) {
      // The context finds the base's net data by name, and the base itself under "NetBase".
      auto* contexte = Creer<TContexteSerialisationNetBase>(Value);
      contexte->SetObjetConnu(NomObjetNetBasePubliee, Value);
      interlocuteur->SetContexteSerialisation(static_cast<IContexteSerialisation*>(contexte));
    } else
      interlocuteur->SetContexteSerialisation(nullptr);
  }
  // Set last: if building the context throws, the previous state stands. Without an interlocutor
  // the base is still recorded.
  FNetBasePubliee = Value;
}

int32_t TCustomInstanciateurBase::RangDeLaNetBase(TNetBase* ANetBase) { return RangDeNetBase(ANetBase); }

bool TCustomInstanciateurBase::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IInstanciateurBase, IPersonnalisationNetBase>(this, iid, obj) ||
         TObjetInterfacable::ObtenirInterface(iid, obj);
}

}  // namespace nv
