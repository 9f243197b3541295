// What the users base asks of its manifest: the creation of its four tables, each made with the objects
// its constructor takes, registered with the base and set in its directory (`FXiUtilisateur`...); the
// table of a record type, as the services' rows name the tables of their record numbers; and the
// instantiators of the data of its ".profils" file, in the order of the file.
//
// The users layer stands below the services and the bases' library, so it does not write its base's
// rows: the top library (src/bases) writes the users base's manifest, makes its assembly from it and
// registers it here at static initialisation (the lower layer declares, the higher one registers), as
// it registers the school bases' (model/shared/assemblage_base.h). The in-memory users base runs it
// through the instantiation `InstallerTablesUtilisateurs` installs (tables_utilisateurs.h); the file's
// net tables are made through `InstancierNetTablesUtilisateurs` (fichier_profils.h). A users base made
// in a program where no assembly is linked raises `MsgAssemblageUtilisateursAbsent`.
//
// Process-wide state: the registered assembly, a pointer set during static initialisation and never
// freed (the assembly is a constant of the top library). Threads: registration at static
// initialisation, look-ups on the main thread afterwards.
#pragma once

#include <span>

#include "core/objet_interfacable.h"
#include "kernel/interfaces_invocables.h"

namespace nv {

class TBaseXiUtilisateurs;
class TXiClientServeur_;
class TNetXi;
class TNetBaseMonoFichier;

inline constexpr const char* MsgAssemblageUtilisateursAbsent =
    "Aucun assemblage n'est enregistré pour la base des utilisateurs (la bibliothèque des bases n'est pas liée)";

// Adds one datum of the users file to its base (the users base), and answers it.
using TInstanciationNetXiUtilisateurs = TNetXi* (*)(TNetBaseMonoFichier* ABase);

class TAssemblageBaseUtilisateurs {
 public:
  virtual ~TAssemblageBaseUtilisateurs() = default;
  // Creates and registers the tables in the order of their rows, each in the base's mode.
  virtual void InstancierTables(TBaseXiUtilisateurs& ABase) const = 0;
  // The table of the base whose records are of the type of that mark (kernel/interfaces_invocables.h); nil
  // when the base has none.
  virtual TXiClientServeur_* TableDuType(TBaseXiUtilisateurs& ABase, TTableDeType AMarque) const = 0;
  // The instantiators of the file's data, place 1 first.
  virtual std::span<const TInstanciationNetXiUtilisateurs> NetTables() const = 0;
};

class TAssemblagesBaseUtilisateurs : public TClasseNonInstanciable {
 public:
  // Registers (or replaces) the assembly; borrowed: it lives as long as the program.
  static void Enregistrer(const TAssemblageBaseUtilisateurs* AAssemblage);
  // The registered assembly; raises MsgAssemblageUtilisateursAbsent when there is none.
  static const TAssemblageBaseUtilisateurs& Enregistre();
};

}  // namespace nv
