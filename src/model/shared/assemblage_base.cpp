// The registry of the bases' assemblies.
#include "model/shared/assemblage_base.h"

#include <map>

#include "core/formatter.h"

namespace nv {

namespace {

// Created by the first registration, during static initialisation, and never freed: a unit's
// initialiser may register after another unit's statics were destroyed at process end.
std::map<const TClasse*, const TAssemblageBase*>& Assemblages() {
  static auto* assemblages = new std::map<const TClasse*, const TAssemblageBase*>();
  return *assemblages;
}

}  // namespace

void TAssemblagesBases::Enregistrer(const TClasse& ABase, const TAssemblageBase* AAssemblage) {
  Assemblages()[&ABase] = AAssemblage;
}

const TAssemblageBase& TAssemblagesBases::De(const TClasse& ABase) {
  const auto& assemblages = Assemblages();
  for (const TClasse* c = &ABase; c; c = c->Parent)
    if (const auto it = assemblages.find(c); it != assemblages.end() && it->second) return *it->second;
  throw Exception(FormaterMessage(MsgAssemblageAbsent, {ABase.Nom}));
}

}  // namespace nv
