// The manifest of the users base: its four tables, one row each in creation order, and the service of no
// table, each with its service; the kinds of rows are the shared base's (manifeste_drv.h).
//
// What the users base takes of them: the creation of its tables and the table of a record type (its
// assembly, `TAssemblageUtilisateurs`), the order of its ".profils" file (`StockeeProfils(X, place)`: the
// datum of the instantiator `TInstanciateur<X>`, users/fichier_profils.h, which gives its stored name;
// the places are 1..N, checked by the compiler), the rows of its services (mask `Utilisateurs`, in a part
// of their own) and their rights. Its structure differs from the school bases' where the rows have no
// say: the file is rewritten whole after each committed change, by its control file; the file has no
// parameter datum; its tables are made through the instantiation the program installs at run time
// (`InstallerTablesUtilisateurs`), which runs this assembly; its services are made on its own list
// (`CreerServicesBaseUtilisateurs`, installed by the program with its own services after them). The
// initial-articles managers are the users layer's: each net table takes its own table's (the member its
// datum's instantiator sets), whatever the row's place in the file.
//
// A row takes only objects of earlier rows; the tables take the base's mode (`Mode()`).
#pragma once

#include <span>

#include "bases/assemblage.h"
#include "bases/lignes.h"
#include "bases/ordre_fichier.h"
#include "services/shared/services_base_utilisateurs.h"
#include "users/assemblage_utilisateurs.h"
#include "users/fichier_profils.h"
#include "users/tables_utilisateurs.h"

#define NV_MANIFESTE_UTILISATEURS(E)                                                                                 \
  E(Table, TXiUtilisateur, FXiUtilisateur, (Mode()), StockeeProfils(Utilisateur, 2),                                 \
    Construit(TServiceUtilisateur, DQ_UtilisateursServeur, (IServiceUtilisateur, Utilisateurs, Auto)))               \
  E(Table, TXiGroupeUtilisateurs, FXiGroupeUtilisateurs, (Mode()), StockeeProfils(GroupeUtilisateurs, 3),            \
    Construit(TServiceGroupeUtilisateurs, DQ_UtilisateursServeur, (IServiceGroupeUtilisateurs, Utilisateurs, Auto))) \
  E(Table, TXiProfilServeur, FXiProfilServeur, (Mode()), StockeeProfils(ProfilServeur, 1),                           \
    Construit(TServiceProfilServeur, DQ_UtilisateursServeur, (IServiceProfilServeur, Utilisateurs, Auto)))           \
  E(Table, TXiAffectationUtilisateur, FXiAffectationUtilisateur,                                                     \
    (Mode(), FXiGroupeUtilisateurs, FXiUtilisateur, FXiProfilServeur), StockeeProfils(AffectationUtilisateur, 4),    \
    Construit(TServiceAffectationUtilisateur, DQ_UtilisateursServeur,                                                \
              (IServiceAffectationUtilisateur, Utilisateurs, Auto)))                                                 \
  E(Service, Construit(TServiceImportBaseUtilisateurs, DQ_UtilisateursServeur,                                       \
                       (IServiceImportBaseUtilisateurs, Utilisateurs, Auto)))

namespace nv::manifeste {

// The order of the users file.
NV_PLACES_FICHIER(Utilisateurs, NV_MANIFESTE_UTILISATEURS)

// The users base's assembly (users/assemblage_utilisateurs.h).
class TAssemblageUtilisateurs final : public TAssemblageBaseUtilisateurs {
 public:
  void InstancierTables(TBaseXiUtilisateurs& b) const override { NV_MANIFESTE_UTILISATEURS(NV_MF_TABLE); }
  TXiClientServeur_* TableDuType(TBaseXiUtilisateurs& b, TTableDeType AMarque) const override {
    NV_MANIFESTE_UTILISATEURS(NV_MF_TABLE_DU_TYPE)
    return nullptr;
  }
  std::span<const TInstanciationNetXiUtilisateurs> NetTables() const override { return InstanciationsUtilisateurs; }
};

// Its table rows as types (lignes.h).
NV_TABLES_MANIFESTE(TablesUtilisateurs, NV_MANIFESTE_UTILISATEURS)

}  // namespace nv::manifeste
