// The constructors of the query and display-query objects by class name. The bases of the school data
// create their query objects in a fixed order from a list of class names and arguments; the queries live
// in a layer above the bases, so each query's unit registers its constructor here under its class name,
// and a base asks for it by that name (as the parameter blocks do, constructeurs_parametres.h).
//
// The arguments of a query are the base's objects its constructor takes, in its order: tables,
// parameter blocks, queries created before it, and for some the base's genre association. Each comes
// with the name of the base's field that holds it.
//
// Process-wide state: the registry, created on first use and never freed (registrations happen during
// static initialisation, in any order of the units). Threads: registrations at static initialisation,
// look-ups on the main thread afterwards.
#pragma once

#include <span>
#include <string_view>

#include "core/objet.h"
#include "kernel/base_xi.h"

namespace nv {

// One argument of a query's constructor: the base's object (a table, a parameter block or a query) or
// the base's genre association, and the name of the base's field that holds it.
struct TArgumentConstruction {
  std::string_view Nom;
  TObject* Objet = nullptr;
  TAssocParGenreValeurEtTable* InfoParGenre = nullptr;

  // The object of class T; nil when the argument holds none or one of another class.
  template <class T>
  T* Vers() const {
    return dynamic_cast<T*>(Objet);
  }
};

inline TArgumentConstruction ArgumentConstruction(std::string_view ANom, TObject* AObjet) {
  return {ANom, AObjet, nullptr};
}
inline TArgumentConstruction ArgumentConstruction(std::string_view ANom, TAssocParGenreValeurEtTable& AInfoParGenre) {
  return {ANom, nullptr, &AInfoParGenre};
}

// A new query given its arguments, in the order its class states; nil when they do not suit it.
using TConstructeurRequete = TRequetesXi* (*)(std::span<const TArgumentConstruction> AArguments);

class TConstructeursRequetes : public TClasseNonInstanciable {
 public:
  // Registers (or replaces) the constructor of a class name; names compare exactly. A nil constructor
  // removes the name.
  static void Enregistrer(std::string_view ANomClasse, TConstructeurRequete AConstructeur);
  // The constructor registered under the name; nil when none.
  static TConstructeurRequete Constructeur(std::string_view ANomClasse);
  // A new query of that class (the caller owns it); nil when no constructor is registered for the name
  // or the arguments do not suit it.
  static TRequetesXi* Creer(std::string_view ANomClasse, std::span<const TArgumentConstruction> AArguments = {});
};

}  // namespace nv
