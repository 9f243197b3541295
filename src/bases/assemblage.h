// The assembly of a base made from its manifest: the creation, in row order, of the parameter blocks,
// tables, queries and display queries a manifest lists, each given the objects its constructor takes,
// registered with the base and set in its directory.
//
// A manifest is a list macro `NV_MANIFESTE_<X>(E)`, one row `E(Kind, ...)` per object in creation
// order (manifeste_drv.h lists the kinds). `NV_ASSEMBLAGE(Classe, Base, Parent, LISTE)` writes the
// assembly class of the base class `Base` over the rows of LISTE: each of its four steps runs the
// parent's step, then creates the rows of its kind; its table of a record type looks among its rows,
// then asks the parent; `TAssemblageVide` is the parent of the first level.
// A row's constructor arguments are members of the directory, written bare (`(FDiscipline,
// FMetaMatiere)`), or `InfoParGenre()` (the base's genre association), or `Mode()` (the users base's
// mode, an enumeration passed as it is), or `nullptr` (an object the row gets none of); a block given to a table's
// constructor is converted to the narrow interface that constructor takes by a plain upcast, the block's class being
// complete here.
//
// `NV_ENREGISTRER_ASSEMBLAGE(Base, Classe)` registers the assembly of a base class at static
// initialisation (model/shared/assemblage_base.h).
//
// Failures: a row that takes an object no earlier row created (a member still nil) raises
// MsgArgumentNonCree before anything of that row is made: the order of the manifest is wrong.
//
// Threads: the base's, while it is constructed.
#pragma once

#include <cstddef>
#include <type_traits>

#include "core/formatter.h"
#include "core/type_info.h"
#include "model/shared/assemblage_base.h"
#include "model/shared/base_xi_drv.h"

namespace nv::manifeste {

inline constexpr const char* MsgArgumentNonCree = "%s, que prend %s, n'est pas encore créé : l'ordre du manifeste";

// An argument of a row: the object of an earlier row, the base's genre association, or none.
template <class T>
T* Argument(T* AObjet, const char* AMembre, const char* AClasse) {
  if (!AObjet) throw Exception(FormaterMessage(MsgArgumentNonCree, {AMembre, AClasse}));
  return AObjet;
}
inline TAssocParGenreValeurEtTable* Argument(TAssocParGenreValeurEtTable& AGenres, const char*, const char*) {
  return &AGenres;
}
inline std::nullptr_t Argument(std::nullptr_t, const char*, const char*) { return nullptr; }
// A value of the base given as it is (the users base's mode, `Mode()`).
template <class T>
requires std::is_enum_v<T> T Argument(T AValeur, const char*, const char*) { return AValeur; }

template <class T, class B, class... A>
T* CreerBloc(B& ABase, A... AArguments) {
  T* bloc = Creer<T>(AArguments...);
  ABase.AjouterParametresBase(bloc);
  return bloc;
}
template <class T, class B, class... A>
T* CreerTable(B& ABase, A... AArguments) {
  T* table = Creer<T>(AArguments...);
  ABase.AjouterTable(table);
  return table;
}
template <class T, class B, class... A>
T* CreerRequete(B& ABase, A... AArguments) {
  T* requete = Creer<T>(AArguments...);
  ABase.AjouterRequete(requete);
  return requete;
}

// The parent of a first level: nothing before its rows.
class TAssemblageVide : public TAssemblageBase {
 public:
  void InstancierParametresBase(TBaseXiDrv&) const override {}
  void InstancierTables(TBaseXiDrv&) const override {}
  void InstancierRequetes(TBaseXiDrv&) const override {}
  void InstancierRequetesVisu(TBaseXiDrv&) const override {}
  TXiClientServeur_* TableDuType(TBaseXiDrv&, TTableDeType) const override { return nullptr; }
};

// A table member as a client-server table (nil for a table of another kind).
template <class T>
TXiClientServeur_* CommeTableClientServeur(T* ATable) {
  if constexpr (std::is_base_of_v<TXiClientServeur_, T>)
    return ATable;
  else
    return nullptr;
}

// Whether a table member is the base's table of the records of that mark (a client-server table of that
// record type).
template <class T>
bool TableDeMarque(T*, TTableDeType AMarque) {
  if constexpr (std::is_base_of_v<TXiClientServeur_, T>)
    return AMarque == &MarqueTable<typename T::TypeArticle>;
  else
    return false;
}

// One instance of an assembly class, made at its first use and never changed.
template <class A>
const A& Assemblage() {
  static const A assemblage;
  return assemblage;
}

}  // namespace nv::manifeste

// --- the arguments of a row ---------------------------------------------------------------------------

#define NV_MF_SANS_PARENS(...) __VA_ARGS__
#define NV_MF_PREMIER(...) NV_MF_PREMIER_AIDE(__VA_ARGS__, ~)
#define NV_MF_PREMIER_AIDE(A, ...) A
#define NV_MF_SECOND(...) NV_MF_SECOND_AIDE(__VA_ARGS__)
#define NV_MF_SECOND_AIDE(A, B, ...) B
// `nullptr` is passed as it is; any other argument is read in the base `b`.
#define NV_MF_SONDE_nullptr ~, nullptr
#define NV_MF_VALEUR(A) NV_MF_SECOND(NV_MF_SONDE_##A, b.A, ~)
#define NV_MF_ARGUMENT(C, A) , ::nv::manifeste::Argument(NV_MF_VALEUR(A), #A, C)
#define NV_MF_ARGUMENTS(Classe, Args) NV_MF_ARGUMENTS_AIDE(#Classe, NV_MF_SANS_PARENS Args)
#define NV_MF_ARGUMENTS_AIDE(C, ...) NV_FOR_EACH(NV_MF_ARGUMENT, C, __VA_ARGS__)

// --- the creation of the rows of each kind --------------------------------------------------------

#define NV_MF_BLOC(K, ...) NV_MF_BLOC_##K(__VA_ARGS__)
#define NV_MF_BLOC_Bloc(Classe, Membre, Args, ...) \
  b.Membre = ::nv::manifeste::CreerBloc<Classe>(b NV_MF_ARGUMENTS(Classe, Args));
#define NV_MF_BLOC_Table(...)
#define NV_MF_BLOC_Requete(...)
#define NV_MF_BLOC_RequeteVisu(...)
#define NV_MF_BLOC_Donnee(...)
#define NV_MF_BLOC_Service(...)
#define NV_MF_BLOC_ServiceServeur(...)
#define NV_MF_BLOC_ServiceFichierExterne(...)

#define NV_MF_TABLE(K, ...) NV_MF_TABLE_##K(__VA_ARGS__)
#define NV_MF_TABLE_Bloc(...)
#define NV_MF_TABLE_Table(Classe, Membre, Args, ...) \
  b.Membre = ::nv::manifeste::CreerTable<Classe>(b NV_MF_ARGUMENTS(Classe, Args));
#define NV_MF_TABLE_Requete(...)
#define NV_MF_TABLE_RequeteVisu(...)
#define NV_MF_TABLE_Donnee(...)
#define NV_MF_TABLE_Service(...)
#define NV_MF_TABLE_ServiceServeur(...)
#define NV_MF_TABLE_ServiceFichierExterne(...)

#define NV_MF_REQUETE(K, ...) NV_MF_REQUETE_##K(__VA_ARGS__)
#define NV_MF_REQUETE_Bloc(...)
#define NV_MF_REQUETE_Table(...)
#define NV_MF_REQUETE_Requete(Classe, Membre, Args) \
  b.Membre = ::nv::manifeste::CreerRequete<Classe>(b NV_MF_ARGUMENTS(Classe, Args));
#define NV_MF_REQUETE_RequeteVisu(...)
#define NV_MF_REQUETE_Donnee(...)
#define NV_MF_REQUETE_Service(...)
#define NV_MF_REQUETE_ServiceServeur(...)
#define NV_MF_REQUETE_ServiceFichierExterne(...)

#define NV_MF_TABLE_DU_TYPE(K, ...) NV_MF_TABLE_DU_TYPE_##K(__VA_ARGS__)
#define NV_MF_TABLE_DU_TYPE_Bloc(...)
#define NV_MF_TABLE_DU_TYPE_Table(Classe, Membre, ...) \
  if (::nv::manifeste::TableDeMarque(b.Membre, AMarque)) return b.Membre;
#define NV_MF_TABLE_DU_TYPE_Requete(...)
#define NV_MF_TABLE_DU_TYPE_RequeteVisu(...)
#define NV_MF_TABLE_DU_TYPE_Donnee(...)
#define NV_MF_TABLE_DU_TYPE_Service(...)
#define NV_MF_TABLE_DU_TYPE_ServiceServeur(...)
#define NV_MF_TABLE_DU_TYPE_ServiceFichierExterne(...)

#define NV_MF_VISU(K, ...) NV_MF_VISU_##K(__VA_ARGS__)
#define NV_MF_VISU_Bloc(...)
#define NV_MF_VISU_Table(...)
#define NV_MF_VISU_Requete(...)
#define NV_MF_VISU_RequeteVisu(Classe, Membre, Args) \
  b.Membre = ::nv::manifeste::CreerRequete<Classe>(b NV_MF_ARGUMENTS(Classe, Args));
#define NV_MF_VISU_Donnee(...)
#define NV_MF_VISU_Service(...)
#define NV_MF_VISU_ServiceServeur(...)
#define NV_MF_VISU_ServiceFichierExterne(...)

// --- the assembly class of a base ---------------------------------------------------------------------

#define NV_MF_ETAPE(Etape, Base, Parent, LISTE, M)        \
  void Etape(::nv::TBaseXiDrv& ABase) const override {    \
    Parent::Etape(ABase);                                 \
    [[maybe_unused]] Base& b = static_cast<Base&>(ABase); \
    LISTE(M)                                              \
  }

#define NV_ASSEMBLAGE(Classe, Base, Parent, LISTE)                                                             \
  class Classe : public Parent {                                                                               \
   public:                                                                                                     \
    NV_MF_ETAPE(InstancierParametresBase, Base, Parent, LISTE, NV_MF_BLOC)                                     \
    NV_MF_ETAPE(InstancierTables, Base, Parent, LISTE, NV_MF_TABLE)                                            \
    NV_MF_ETAPE(InstancierRequetes, Base, Parent, LISTE, NV_MF_REQUETE)                                        \
    NV_MF_ETAPE(InstancierRequetesVisu, Base, Parent, LISTE, NV_MF_VISU)                                       \
    ::nv::TXiClientServeur_* TableDuType(::nv::TBaseXiDrv& ABase, ::nv::TTableDeType AMarque) const override { \
      [[maybe_unused]] Base& b = static_cast<Base&>(ABase);                                                    \
      LISTE(NV_MF_TABLE_DU_TYPE)                                                                               \
      return Parent::TableDuType(ABase, AMarque);                                                              \
    }                                                                                                          \
  };

#define NV_ENREGISTRER_ASSEMBLAGE(Base, Classe)                       \
  [[maybe_unused]] static const bool GAssemblageEnregistre_##Classe = \
      (::nv::TAssemblagesBases::Enregistrer(Base::ClasseStatique(), &::nv::manifeste::Assemblage<Classe>()), true)
