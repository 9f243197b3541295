// The common base of the initial-articles managers of the school-database tables
// (`TGestionnaireArticlesInitiauxDravon`): it keeps the base it works on as a shared school base, so
// that a manager reaches its table, the tables it depends on and the base's service proxies (its
// creations go through the services: they are journalled and published like a user's).
//
// The storage attaches a manager to its table; the kernel calls, for a base being created or loaded,
// GererArticleVide then GererArticlesPreExistants with the same search-only flag, then, when not only
// searching, GererArticlesExemples with the article count read first. A failing manager is journalled
// by the kernel and the load goes on.
//
// It lives with the timetable tables because it also answers the product's base (`GetBaseXiZYV`).
// Ownership: reference-counted, held by its storage object; the base is borrowed. Threads: the base's.
#pragma once

#include "kernel/net_donnees.h"
#include "model/shared/base_xi_drv.h"

namespace nv {

// The product's base is only named here: its declaration (every product table) is the heaviest header
// of the model, and the managers of the shared tables never need it.
class TBaseXiZYV;

class TGestionnaireArticlesInitiauxDravon : public TGestionnaireArticlesInitiaux {
  NV_CLASSE(TGestionnaireArticlesInitiauxDravon, TGestionnaireArticlesInitiaux)
 public:
  // EInvalidCast when ABaseXi is not a shared school base (nil included: a manager needs its base).
  explicit TGestionnaireArticlesInitiauxDravon(TBaseXi* ABaseXi);

  TBaseXiDrv* BaseXiDrv() const { return FBaseXiDrv; }
  // The base as the product's base; EInvalidCast when it is only a shared school base.
  TBaseXiZYV* GetBaseXiZYV() const;

 protected:
  TBaseXiDrv* FBaseXiDrv;  // not owned
};

}  // namespace nv
