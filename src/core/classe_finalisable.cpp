// The finalisation list of the singleton classes and its sweep.
#include <algorithm>
#include <vector>

#include "core/objet_interfacable.h"

namespace nv {

namespace {

// Created on the first AjouterClasse, freed by the sweep. A plain pointer: no static destructor of
// its own, so a late registration after the sweep simply starts a new list.
std::vector<TFinaliseur>* GListeClasses = nullptr;

// Runs the sweep at process end, after the static objects built after the first registration are
// gone (function-local static destroyed in reverse order of construction).
struct BalayageFinal {
  ~BalayageFinal() { TClasseFinalisable::FinaliserClasses(); }
};

void AssurerBalayageFinal() { static BalayageFinal balayage; }

}  // namespace

void TClasseFinalisable::AjouterClasse(TFinaliseur AClasse) {
  if (!GListeClasses) {
    AssurerBalayageFinal();
    GListeClasses = new std::vector<TFinaliseur>();
  }
  if (std::find(GListeClasses->begin(), GListeClasses->end(), AClasse) == GListeClasses->end())
    GListeClasses->push_back(AClasse);
}

void TClasseFinalisable::EnleverClasse(TFinaliseur AClasse) {
  if (!GListeClasses) return;
  auto it = std::find(GListeClasses->begin(), GListeClasses->end(), AClasse);
  if (it != GListeClasses->end()) GListeClasses->erase(it);
}

bool TClasseFinalisable::EstEnregistree(TFinaliseur AClasse) {
  return GListeClasses && std::find(GListeClasses->begin(), GListeClasses->end(), AClasse) != GListeClasses->end();
}

void TClasseFinalisable::FinaliserClasses() {
  if (!GListeClasses) return;
  const size_t limite = GListeClasses->size() + 101;
  size_t appels = 0;
  while (!GListeClasses->empty() && appels < limite) {
    TFinaliseur classe = GListeClasses->front();
    GListeClasses->erase(GListeClasses->begin());
    ++appels;
    try {
      classe();
    } catch (...) {
    }
  }
  delete GListeClasses;
  GListeClasses = nullptr;
}

}  // namespace nv
