// Doubles of the tests of services and of the objects they hold: a service whose work is the test's,
// and an object that counts its destructions. Main thread only.
//
// Ownership: TServiceEssai is freed by whoever created it (a storage it is given follows the rules of
// TServiceNorvane); the journal and the counter given to them stay the test's and must outlive them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/services_application.h"

namespace nv::test {

// A service whose work is a function given by the test; counts its executions and, given a journal,
// writes its name there at each one.
class TServiceEssai : public TServiceNorvane {
  NV_CLASSE(TServiceEssai, TServiceNorvane)
 public:
  explicit TServiceEssai(const std::string& ANom, std::vector<std::string>* AJournal = nullptr,
                         TStockageDonnees* AStockage = nullptr)
      : TServiceNorvane(ANom, AStockage), FJournal(AJournal) {}

  // The work of one execution (nil: nothing, no error); Appels already counts it.
  std::function<IPtr<IErreur>(TServiceEssai&)> Travail;
  int Appels = 0;

 protected:
  IPtr<IErreur> Executer() override {
    ++Appels;
    if (FJournal) FJournal->push_back(Nom());
    return Travail ? Travail(*this) : nullptr;
  }

 private:
  std::vector<std::string>* FJournal;
};

// An object that counts its destructions in the counter it is given.
struct TObjetCompte : TObject {
  explicit TObjetCompte(int* ADetruits) : Detruits(ADetruits) {}
  ~TObjetCompte() override { ++*Detruits; }
  int* Detruits;
};

}  // namespace nv::test
