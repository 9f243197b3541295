// The base of the initial-articles managers of the product's own tables (classes, groups, class
// parts, course labels, modalities, weightings, poles, absence reasons, marking periods, relaxations):
// the shared manager whose base must be the product's base, kept as such so that its subclasses reach
// the product tables and the service proxies without a conversion of their own.
// Ownership: reference-counted, held by its storage object; the base is borrowed. Threads: the base's.
#pragma once

#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/gestionnaire_articles_initiaux_dravon.h"

namespace nv {

class TGestionnaireArticlesInitiauxZYV : public TGestionnaireArticlesInitiauxDravon {
  NV_CLASSE(TGestionnaireArticlesInitiauxZYV, TGestionnaireArticlesInitiauxDravon)
 public:
  // EInvalidCast when ABaseXi is not the product's base (a shared school base alone included).
  explicit TGestionnaireArticlesInitiauxZYV(TBaseXi* ABaseXi)
      : TGestionnaireArticlesInitiauxDravon(ABaseXi), FBaseXiZYV(GetBaseXiZYV()) {}

  TBaseXiZYV* BaseXiZYV() const { return FBaseXiZYV; }

 protected:
  TBaseXiZYV* FBaseXiZYV;  // not owned
};

}  // namespace nv
