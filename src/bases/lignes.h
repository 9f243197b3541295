// The rows of a manifest as types, for the tests and the fuzz targets that walk a base's tables
// without retyping them: `NV_TABLES_MANIFESTE(Nom, LISTE)` writes the alias template `Nom<B>`, the list
// (`TListeTypes`, kernel/interfaces_invocables.h) of the table rows of LISTE in row order, each a
// `TLigneTable` of the base class B (a class holding the rows' members): its class, the member pointer,
// and its storage in B's file, `TStockee` (stored name, instantiator, place) or `TNonStockee`. The
// stored name is read in the row's `TCodecsNet<Layout>`, or in its `TInstanciateur<X>` for a datum of
// the users file (`StockeeProfils`).
// `ChaqueLigne<L>(f)` calls f with a value of each row type of a list, in order.
//
// `NV_MF_MEMBRE` declares the directory member of a table, block or query row: a test base class
// written over the rows of its own manifest level has its members from the rows themselves.
//
// Threads: types only.
#pragma once

#include <cstddef>

#include "bases/assemblage.h"
#include "bases/ordre_fichier.h"
#include "kernel/interfaces_invocables.h"

namespace nv::manifeste {

// A table row's datum in its base's file.
// TCodecs: what gives its stored name (`NomStocke`).
template <class TCodecs, TNetBaseTables::TInstanciation AInstanciation, size_t APlace>
struct TStockee {
  static constexpr bool Stockee = true;
  static constexpr const char* NomStocke = TCodecs::NomStocke;
  static constexpr TNetBaseTables::TInstanciation Instanciation = AInstanciation;
  static constexpr size_t Place = APlace;
};
// A table its base's file does not hold.
struct TNonStockee {
  static constexpr bool Stockee = false;
};

template <class B, class TTable, auto AMembre, class TStockage>
struct TLigneTable {
  using Base = B;
  using Table = TTable;
  using Stockage = TStockage;
  static constexpr auto Membre = AMembre;
};

// f(Ligne{}) for each row of the list, in order.
template <class TListe, class F>
void ChaqueLigne(F&& AFonction) {
  [&]<class... L>(TListeTypes<L...>*) { (AFonction(L{}), ...); }(static_cast<TListe*>(nullptr));
}

}  // namespace nv::manifeste

#define NV_MF_TYPE_STOCKAGE_Stockee(X, P, ...) \
  ::nv::manifeste::TStockee<::nv::TCodecsNet##X, &NV_MF_INSTANCIATEUR(X, __VA_ARGS__)::Instancier, P>
#define NV_MF_TYPE_STOCKAGE_NonStockee ::nv::manifeste::TNonStockee
#define NV_MF_TYPE_STOCKAGE_StockeeProfils(X, P) \
  ::nv::manifeste::TStockee<::nv::TInstanciateur##X, &::nv::TInstanciateur##X::Instancier, P>

#define NV_MF_TYPE_TABLE(K, ...) NV_MF_TYPE_TABLE_##K(__VA_ARGS__)
#define NV_MF_TYPE_TABLE_Bloc(...)
#define NV_MF_TYPE_TABLE_Table(Classe, Membre, Args, Stockage, ...) \
  , ::nv::manifeste::TLigneTable<B, Classe, &B::Membre, NV_MF_TYPE_STOCKAGE_##Stockage>
#define NV_MF_TYPE_TABLE_Requete(...)
#define NV_MF_TYPE_TABLE_RequeteVisu(...)
#define NV_MF_TYPE_TABLE_Donnee(...)
#define NV_MF_TYPE_TABLE_Service(...)
#define NV_MF_TYPE_TABLE_ServiceServeur(...)
#define NV_MF_TYPE_TABLE_ServiceFichierExterne(...)

#define NV_TABLES_MANIFESTE(Nom, LISTE) \
  template <class B>                    \
  using Nom = typename ::nv::SansPremierType<::nv::TListeTypes<void LISTE(NV_MF_TYPE_TABLE)>>::Type;

#define NV_MF_MEMBRE(K, ...) NV_MF_MEMBRE_##K(__VA_ARGS__)
#define NV_MF_MEMBRE_Bloc(Classe, Membre, ...) Classe* Membre = nullptr;
#define NV_MF_MEMBRE_Table(Classe, Membre, ...) Classe* Membre = nullptr;
#define NV_MF_MEMBRE_Requete(Classe, Membre, ...) Classe* Membre = nullptr;
#define NV_MF_MEMBRE_RequeteVisu(Classe, Membre, ...) Classe* Membre = nullptr;
#define NV_MF_MEMBRE_Donnee(...)
#define NV_MF_MEMBRE_Service(...)
#define NV_MF_MEMBRE_ServiceServeur(...)
#define NV_MF_MEMBRE_ServiceFichierExterne(...)
