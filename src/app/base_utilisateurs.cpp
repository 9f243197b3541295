// The in-memory users base: its tables made by the installed instantiation, and the merge.
#include "app/base_utilisateurs.h"

#include <algorithm>
#include <utility>

#include "kernel/xi_client_serveur.h"

namespace nv {

namespace {

TInstanciationTablesUtilisateurs& InstanciationTables() {
  static TInstanciationTablesUtilisateurs instanciation = nullptr;
  return instanciation;
}

TTableSynchronisableUTI* Synchronisable(TXiClientServeur_* ATable) {
  // varies: the kernel hands its tables as any table; only some are synchronised
  return dynamic_cast<TTableSynchronisableUTI*>(ATable);
}

}  // namespace

TInstanciationTablesUtilisateurs DefinirInstanciationTablesUtilisateurs(TInstanciationTablesUtilisateurs AFonction) {
  return std::exchange(InstanciationTables(), AFonction);
}

void TBaseXiUtilisateurs::InstancierTables() {
  if (InstanciationTables()) InstanciationTables()(*this);
}

ITableUtilisateurs* TBaseXiUtilisateurs::TableUtilisateurs() {
  for (int32_t i = 0; i < NombreTables(); ++i)
    // varies: the base's tables are walked as any table, a test base's double among them
    if (auto* table = dynamic_cast<ITableUtilisateurs*>(TableDIndice(i))) return table;
  return nullptr;
}

void TBaseXiUtilisateurs::Desynchroniser() {
  for (int32_t i = 0; i < NombreTables(); ++i)
    if (TTableSynchronisableUTI* table = Synchronisable(TableDIndice(i))) table->Desynchroniser();
}

void TBaseXiUtilisateurs::Synchroniser() {
  for (int32_t i = 0; i < NombreTables(); ++i)
    if (TTableSynchronisableUTI* table = Synchronisable(TableDIndice(i))) table->Synchroniser();
}

void TBaseXiUtilisateurs::FusionnerAvec(TBaseXiUtilisateurs* ABase) {
  if (!ABase) return;
  const int32_t nombre = std::min(NombreTables(), ABase->NombreTables());
  for (int32_t i = 0; i < nombre; ++i)
    if (TTableSynchronisableUTI* table = Synchronisable(TableDIndice(i))) table->FusionnerAvec(ABase->TableDIndice(i));
}

}  // namespace nv
