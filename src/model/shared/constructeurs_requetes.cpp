// The registry of the query objects' constructors.
#include "model/shared/constructeurs_requetes.h"

#include <map>
#include <string>

namespace nv {

namespace {

// Created by the first registration, during static initialisation, and never freed: a unit's
// initialiser may register after another unit's statics were destroyed at process end.
std::map<std::string, TConstructeurRequete, std::less<>>& Constructeurs() {
  static auto* constructeurs = new std::map<std::string, TConstructeurRequete, std::less<>>();
  return *constructeurs;
}

}  // namespace

void TConstructeursRequetes::Enregistrer(std::string_view ANomClasse, TConstructeurRequete AConstructeur) {
  if (AConstructeur)
    Constructeurs()[std::string(ANomClasse)] = AConstructeur;
  else if (const auto it = Constructeurs().find(ANomClasse); it != Constructeurs().end())
    Constructeurs().erase(it);
}

TConstructeurRequete TConstructeursRequetes::Constructeur(std::string_view ANomClasse) {
  const auto& constructeurs = Constructeurs();
  const auto it = constructeurs.find(ANomClasse);
  return it == constructeurs.end() ? nullptr : it->second;
}

TRequetesXi* TConstructeursRequetes::Creer(std::string_view ANomClasse,
                                           std::span<const TArgumentConstruction> AArguments) {
  const TConstructeurRequete constructeur = Constructeur(ANomClasse);
  return constructeur ? constructeur(AArguments) : nullptr;
}

}  // namespace nv
