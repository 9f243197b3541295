// The registry of the order of the bases' files.
#include "storage/timetable/ordre_fichier_bases.h"

#include <map>

#include "core/formatter.h"

namespace nv {

namespace {

// Created by the first registration, during static initialisation, and never freed.
std::map<const TClasse*, const TOrdreFichierBase*>& Ordres() {
  static auto* ordres = new std::map<const TClasse*, const TOrdreFichierBase*>();
  return *ordres;
}

}  // namespace

void TOrdresFichiers::Enregistrer(const TClasse& ABaseXi, const TOrdreFichierBase* AOrdre) {
  Ordres()[&ABaseXi] = AOrdre;
}

const TOrdreFichierBase& TOrdresFichiers::De(const TClasse& ABaseXi) {
  const auto& ordres = Ordres();
  for (const TClasse* c = &ABaseXi; c; c = c->Parent)
    if (const auto it = ordres.find(c); it != ordres.end() && it->second) return *it->second;
  throw Exception(FormaterMessage(MsgOrdreFichierAbsent, {ABaseXi.Nom}));
}

}  // namespace nv
