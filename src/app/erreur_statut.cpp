// The status error (see erreur_statut.h).
#include "app/erreur_statut.h"

#include "core/textes_traduits.h"

namespace nv {

IPtr<IErreurStatut> TErreurStatut::FactoryFromIErreur(const IPtr<IErreur>& AErreur, TypeErreurStatuts AErreurStatuts) {
  // A nil error gives a nil result, so a caller can pass on an outcome untested.
  if (!AErreur) return {};
  return IPtr<IErreurStatut>(Creer<TErreurStatut>(TexteTraduit(CleErreurStatutDepuisBase), AErreurStatuts));
}

// An iid other than IErreurStatut falls to TErreur, whose own interfaces stay reachable.
bool TErreurStatut::ObtenirInterface(const TGUID& iid, IInterface** obj) {
  return TrouverInterface<IErreurStatut>(this, iid, obj) || TErreur::ObtenirInterface(iid, obj);
}

}  // namespace nv
