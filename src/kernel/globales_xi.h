// The global table variables: the program-wide variables through which business code reaches the
// tables and the bases of the current base rank without looking them up. `TMajGlobalesTablesXi`
// keeps the list of registered variables and rewrites them when a base is installed at a rank or
// freed from it.
//
// Kinds of variables (the `Infos` of a registration):
//   -1  an array indexed by base rank of one table class: element r receives the table of that class
//       in the base of rank r (the table object, or its window when the registration says so);
//   -2  an array indexed by base rank of bases: element r receives the base of rank r;
//   k   (k >= 0) one variable bound to rank k: it receives the base of rank k.
// Arrays are registered with their length: a rank beyond an array leaves the array untouched.
// Each variable is written through a routine of its own exact type, so a table or base of another
// class than the variable's is written as nil, never mistyped.
//
// Ownership: the updater is self-destroying (counted references); the variables belong to the
// program and must outlive the updater's registrations. The product's subclass registers its
// variables in AjouterGlobalesAGerer, called once the updater is built (create it with Creer).
// Threads: the application's main flow.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/objet_interfacable.h"
#include "kernel/base_xi.h"

namespace nv {

class TMajGlobalesTablesXi : public TObjetInterfacable {
  NV_CLASSE(TMajGlobalesTablesXi, TObjetInterfacable)
 public:
  static constexpr int32_t InfosTable = -1;
  static constexpr int32_t InfosBaseParRang = -2;

  // Writes element AIndice of the variable at APointeur from the base (and, for -1, its table).
  using TAffecterGlobale = void (*)(void* APointeur, size_t AIndice, TXiClientServeur_* ATable, TBaseXi* ABase);

  struct TypeGlobaleXi {
    int32_t Infos = InfosTable;
    const TClasse* ClasseXi = nullptr;  // for -1
    bool GlobaleObjet = false;          // for -1: the table object rather than its window
    void* Pointeur = nullptr;
    size_t NbElements = 1;  // the array's length (1 for a variable bound to a rank)
    TAffecterGlobale Affecter = nullptr;
  };

  TMajGlobalesTablesXi() : TObjetInterfacable(true) {}
  // Registers the product's variables.
  void AfterConstruction() override;

  // A table variable indexed by rank receiving the table's window (its current-article record).
  template <class R, size_t N>
  void AjouterPointeurXi(const TClasse& AClasseXi, R* (&ATableau)[N]) {
    Ajouter({InfosTable, &AClasseXi, false, static_cast<void*>(ATableau), N,
             [](void* p, size_t i, TXiClientServeur_* t, TBaseXi*) {
               static_cast<R**>(p)[i] = t ? static_cast<R*>(t->Fenetre()) : nullptr;
             }});
  }
  // A table variable indexed by rank receiving the table object (nil when the base's table of that
  // class is not a T).
  template <class T, size_t N>
  void AjouterObjetXi(const TClasse& AClasseXi, T* (&ATableau)[N]) {
    Ajouter({InfosTable, &AClasseXi, true, static_cast<void*>(ATableau), N,
             [](void* p, size_t i, TXiClientServeur_* t, TBaseXi*) {
               static_cast<T**>(p)[i] = ConversionDynamique<T>(t);
             }});
  }
  template <class T, size_t N>
  void AjouterObjetXi(T* (&ATableau)[N]) {
    AjouterObjetXi(T::ClasseStatique(), ATableau);
  }
  // A base variable bound to rank ARang.
  template <class B>
  void AjouterBaseXi(uint32_t ARang, B*& AVariable) {
    Ajouter(
        {static_cast<int32_t>(ARang), nullptr, false, static_cast<void*>(&AVariable), 1,
         [](void* p, size_t, TXiClientServeur_*, TBaseXi* b) { *static_cast<B**>(p) = ConversionDynamique<B>(b); }});
  }
  // A base variable indexed by rank.
  template <class B, size_t N>
  void AjouterBaseXi(B* (&ATableau)[N]) {
    Ajouter({InfosBaseParRang, nullptr, false, static_cast<void*>(ATableau), N,
             [](void* p, size_t i, TXiClientServeur_*, TBaseXi* b) {
               static_cast<B**>(p)[i] = ConversionDynamique<B>(b);
             }});
  }

  // Writes every registered variable that concerns rank ARang, in registration order, from ABaseXi
  // (nil: the base of that rank goes away and the variables become nil).
  void MettreAJourGlobales(uint32_t ARang, TBaseXi* ABaseXi);

  const std::vector<TypeGlobaleXi>& ListeTypeGlobaleXi() const { return FListeTypeGlobaleXi; }

 protected:
  // The product's subclass registers its variables here.
  virtual void AjouterGlobalesAGerer() = 0;

 private:
  void Ajouter(const TypeGlobaleXi& AGlobale);

  std::vector<TypeGlobaleXi> FListeTypeGlobaleXi;
};

}  // namespace nv
