// The registry of the parameter blocks' constructors.
#include "model/shared/constructeurs_parametres.h"

#include <map>
#include <string>

namespace nv {

namespace {

// Created by the first registration, during static initialisation, and never freed: a unit's
// initialiser may register after another unit's statics were destroyed at process end.
std::map<std::string, TConstructeurParametresBase, std::less<>>& Constructeurs() {
  static auto* constructeurs = new std::map<std::string, TConstructeurParametresBase, std::less<>>();
  return *constructeurs;
}

}  // namespace

void TConstructeursParametresBase::Enregistrer(std::string_view ANomClasse, TConstructeurParametresBase AConstructeur) {
  Constructeurs()[std::string(ANomClasse)] = AConstructeur;
}

TConstructeurParametresBase TConstructeursParametresBase::Constructeur(std::string_view ANomClasse) {
  const auto& constructeurs = Constructeurs();
  const auto it = constructeurs.find(ANomClasse);
  return it == constructeurs.end() ? nullptr : it->second;
}

TParametresBase* TConstructeursParametresBase::Creer(std::string_view ANomClasse,
                                                     std::span<TParametresBase* const> AArguments) {
  const TConstructeurParametresBase constructeur = Constructeur(ANomClasse);
  return constructeur ? constructeur(AArguments) : nullptr;
}

}  // namespace nv
