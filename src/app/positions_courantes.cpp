/*
 * Pushes and pops the result code on one static vector, and reaches the current base through its
 * rank, tested as assigned before the base is asked for. The before-hook notes in
 * GPassageSansSauvegarde whether it found a base; the after-hook reads and clears that flag, so
 * the two must run as a pair.
 */
#include "app/positions_courantes.h"

#include <cstdint>
#include <vector>

#include "app/application_commune.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "kernel/xi_courant.h"

namespace nv {

namespace {

std::vector<int32_t>& PileResultats() {
  static std::vector<int32_t> pile;
  return pile;
}

// The pass under way saved nothing: its after-hook restores nothing.
bool GPassageSansSauvegarde = false;

TNetBase* BaseCourante() {
  const uint32_t rang = RangBaseCourante();
  return NetBaseDeRangAssignee(rang) ? NetBaseDeRang(rang) : nullptr;
}

}  // namespace

void EmpilerResultatXiCourant() { PileResultats().push_back(ResultatXiCourant()); }

void DepilerResultatXiCourant() {
  auto& pile = PileResultats();
  if (pile.empty()) return;
  SetResultatXiCourant(pile.back());
  pile.pop_back();
}

void SauverArticlesCourantsBase() {
  if (TNetBase* base = BaseCourante()) base->SauverArticlesCourants();
}

void RestaurerArticlesCourantsBase() {
  if (TNetBase* base = BaseCourante()) base->RestaurerArticlesCourants(0);
}

void AvantTraitementMessages() {
  TNetBase* base = BaseCourante();
  GPassageSansSauvegarde = base == nullptr;
  if (base) base->SauverArticlesCourants();
}

void ApresTraitementMessages() {
  if (GPassageSansSauvegarde) {
    GPassageSansSauvegarde = false;
    return;
  }
  // The base is looked up afresh, so when none stands at the current rank any more nothing is
  // restored.
  RestaurerArticlesCourantsBase();
}

void InstallerCrochetsTraitementMessages() {
  SetCrochetsTraiterMessages(&AvantTraitementMessages, &ApresTraitementMessages);
}

}  // namespace nv
