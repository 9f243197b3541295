// The server's after-load steps of the rows given alone (`EtapesChoisies`), the others skipped: the
// counters are the base's, the base neither modified nor being created or converted.
//
// Ownership: the base is borrowed. Header only; one thread.
#pragma once

#include <set>
#include <string>
#include <utility>

#include "storage/timetable/corrections_apres_chargement.h"

namespace nv::test {

class EtapesChoisies : public IEtapesApresChargement {
 public:
  EtapesChoisies(TBaseXiZYV& ABase, std::set<TypeEtapeApresChargement> AEtapes)
      : FServeur(ABase), FEtapes(std::move(AEtapes)) {}
  void Executer(TypeEtapeApresChargement AEtape) override {
    if (FEtapes.count(AEtape)) FServeur.Executer(AEtape);
  }
  uint32_t CompteurIdentsCours() override { return FServeur.CompteurIdentsCours(); }
  uint32_t CompteurIdentsRelationsCoursRessource() override { return FServeur.CompteurIdentsRelationsCoursRessource(); }
  bool EstModifiee() override { return false; }
  bool EnCreationOuConversion() override { return false; }
  std::string PaysParDefautLettres() override { return {}; }

 private:
  TEtapesApresChargementServeur FServeur;
  std::set<TypeEtapeApresChargement> FEtapes;
};

}  // namespace nv::test
