// What a base of the school data asks of its assembly: the creation of its parameter blocks, tables,
// queries and display queries, each object made with the objects its constructor takes and registered
// with the base (`AjouterParametresBase`, `AjouterTable`, `AjouterRequete`), and set in the base's
// directory of typed members.
//
// The bases stand below the blocks and queries they hold (model/params), so they do not create them:
// the top library (src/bases) writes one manifest per base, from which it makes the assembly of each
// base class and registers it here at static initialisation (the lower layer declares, the higher one
// registers). A base's steps (`TBaseXi::AfterConstruction`, in its fixed order) ask the assembly of
// their class, or of the nearest ancestor class that has one; a base created in a program where no
// assembly is linked raises `MsgAssemblageAbsent`.
//
// Process-wide state: the registry, created on first use and never freed (registrations happen during
// static initialisation, in any order of the units). Threads: registrations at static initialisation,
// look-ups on the base's thread afterwards.
#pragma once

#include "core/objet.h"
#include "core/objet_interfacable.h"
#include "kernel/interfaces_invocables.h"

namespace nv {

class TBaseXiDrv;
class TXiClientServeur_;

inline constexpr const char* MsgAssemblageAbsent =
    "Aucun assemblage n'est enregistré pour la base de classe %s (la bibliothèque des bases n'est pas liée)";

// The four creation steps of a base of one class; each creates the rows of its kind in order.
class TAssemblageBase {
 public:
  virtual ~TAssemblageBase() = default;
  virtual void InstancierParametresBase(TBaseXiDrv& ABase) const = 0;
  virtual void InstancierTables(TBaseXiDrv& ABase) const = 0;
  virtual void InstancierRequetes(TBaseXiDrv& ABase) const = 0;
  virtual void InstancierRequetesVisu(TBaseXiDrv& ABase) const = 0;
  // The table of the base whose records are of the type of that mark (kernel/interfaces_invocables.h), as
  // the services' rows name the tables of their record numbers; nil when the base has none.
  virtual TXiClientServeur_* TableDuType(TBaseXiDrv& ABase, TTableDeType AMarque) const = 0;
};

class TAssemblagesBases : public TClasseNonInstanciable {
 public:
  // Registers (or replaces) the assembly of the bases of that class and of the classes derived from
  // it that have none of their own. The assembly is borrowed: it lives as long as the program.
  static void Enregistrer(const TClasse& ABase, const TAssemblageBase* AAssemblage);
  // The assembly of a base of that class; raises MsgAssemblageAbsent when neither the class nor an
  // ancestor has one.
  static const TAssemblageBase& De(const TClasse& ABase);
};

}  // namespace nv
