// The stand-ins that a base creates for a parameter block or a query whose class has no registered
// constructor (constructeurs_parametres.h, constructeurs_requetes.h): an object of the family the base
// expects, named after the class it stands for and keeping the arguments it was given, so that the base
// keeps its shape (every field set, every list in its order) until the class's unit registers it.
//
// A stand-in block has no value: its `Initialiser` does nothing and it answers none of the narrow
// interfaces the tables read (they then take their defaults of no block). Ownership: the base owns the
// stand-ins as it owns the objects they stand for; the arguments are borrowed. Threads: the base's.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "kernel/base_xi.h"
#include "kernel/parametres_base.h"
#include "model/shared/constructeurs_requetes.h"

namespace nv {

class TParametresSubstitut : public TParametresBase {
  NV_CLASSE(TParametresSubstitut, TParametresBase)
 public:
  TParametresSubstitut(std::string ANomClasse, std::vector<TParametresBase*> AArguments)
      : FNomClasse(std::move(ANomClasse)), FArguments(std::move(AArguments)) {}

  void Initialiser() override {}

  // The class the stand-in stands for, and the blocks it was given, in order.
  const std::string& NomClasse() const { return FNomClasse; }
  const std::vector<TParametresBase*>& Arguments() const { return FArguments; }

 private:
  std::string FNomClasse;
  std::vector<TParametresBase*> FArguments;  // borrowed
};

// What the two query stand-ins keep: the class they stand for and their arguments (names copied).
class TArgumentsSubstitut {
 public:
  TArgumentsSubstitut(std::string ANomClasse, std::span<const TArgumentConstruction> AArguments)
      : FNomClasse(std::move(ANomClasse)) {
    for (const TArgumentConstruction& a : AArguments) {
      FNoms.emplace_back(a.Nom);
      FArguments.push_back(a);
    }
    for (size_t i = 0; i < FArguments.size(); ++i) FArguments[i].Nom = FNoms[i];
  }
  TArgumentsSubstitut(const TArgumentsSubstitut&) = delete;
  TArgumentsSubstitut& operator=(const TArgumentsSubstitut&) = delete;

  const std::string& NomClasse() const { return FNomClasse; }
  const std::vector<TArgumentConstruction>& Arguments() const { return FArguments; }

 private:
  std::string FNomClasse;
  std::vector<std::string> FNoms;
  std::vector<TArgumentConstruction> FArguments;  // their names point into FNoms
};

class TRequetesSubstitut : public TRequetesXi, public TArgumentsSubstitut {
  NV_CLASSE(TRequetesSubstitut, TRequetesXi)
 public:
  TRequetesSubstitut(std::string ANomClasse, std::span<const TArgumentConstruction> AArguments)
      : TArgumentsSubstitut(std::move(ANomClasse), AArguments) {}
};

class TRequetesVisuSubstitut : public TRequetesVisu, public TArgumentsSubstitut {
  NV_CLASSE(TRequetesVisuSubstitut, TRequetesVisu)
 public:
  TRequetesVisuSubstitut(std::string ANomClasse, std::span<const TArgumentConstruction> AArguments)
      : TArgumentsSubstitut(std::move(ANomClasse), AArguments) {}
};

}  // namespace nv
