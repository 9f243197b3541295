// The order of a base's file made from a level of its manifest: the instantiators of the rows that give
// a place (`Stockee(Layout, place [, instantiator])` of a table or a datum), sorted by place, the rank of
// the class-forecast structures among them, and the routine that adds the level's blocks to the
// "PARAMBASE" datum, each by its stored form, in the order of the rows.
//
// `NV_ORDRE_FICHIER(Nom, Base, LISTE)` writes, in the namespace where it stands:
// - `Places<Nom>`: the level's places (place, instantiator, stored name) sorted by place; the compiler
//   refuses a level whose places are not exactly 1..N; `Instanciations<Nom>`: their instantiators, in
//   that order (these two alone: `NV_PLACES_FICHIER(Nom, LISTE)`, the users base's file, which has no
//   parameter datum and registers its order with its assembly);
// - `AjouterParametres<Nom>`: the datum routine over a base of class Base;
// - `Ordre<Nom>()`: the order (storage/timetable/ordre_fichier_bases.h) made of both, with the rank of
//   the class-forecast structures (the row of `NV_STOCKAGE(StructureClassePrev)`, if the level has
//   it), to register for a base class with `NV_ENREGISTRER_ORDRE_FICHIER(Base, Nom)`.
// An instantiator is the stored layout's own (`TInstanciateur<Layout>`) unless the row names another. A
// datum of the users file, `StockeeProfils(X, place)`, has no declared stored layout: its instantiator
// `TInstanciateur<X>` (users/fichier_profils.h) gives its stored name too.
//
// Threads: the base's, while it instantiates its data; the orders are constants.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "bases/assemblage.h"
#include "storage/shared/net_table_drv_sequence.h"
#include "storage/timetable/ordre_fichier_bases.h"

namespace nv::manifeste {

// One datum of a base's file: its place, its instantiator, its stored name.
struct TPlaceFichier {
  size_t Place = 0;
  TNetBaseTables::TInstanciation Instanciation = nullptr;
  const char* NomStocke = "";
};

template <size_t N>
constexpr std::array<TPlaceFichier, N> ParPlace(std::array<TPlaceFichier, N> APlaces) {
  std::sort(APlaces.begin(), APlaces.end(),
            [](const TPlaceFichier& A, const TPlaceFichier& B) { return A.Place < B.Place; });
  return APlaces;
}

// The places, sorted, are exactly 1..N.
template <size_t N>
constexpr bool PlacesDeUnAN(const std::array<TPlaceFichier, N>& APlaces) {
  for (size_t i = 0; i < N; ++i)
    if (APlaces[i].Place != i + 1) return false;
  return true;
}

template <size_t N>
constexpr std::array<TNetBaseTables::TInstanciation, N> Instanciations(const std::array<TPlaceFichier, N>& APlaces) {
  std::array<TNetBaseTables::TInstanciation, N> instanciations{};
  for (size_t i = 0; i < N; ++i) instanciations[i] = APlaces[i].Instanciation;
  return instanciations;
}

// The rank (from 0) of the datum of that stored name; N when the level has none.
template <size_t N>
constexpr size_t RangDe(const std::array<TPlaceFichier, N>& APlaces, std::string_view ANomStocke) {
  for (size_t i = 0; i < N; ++i)
    if (APlaces[i].NomStocke == ANomStocke) return i;
  return N;
}

}  // namespace nv::manifeste

// --- the places of a level ------------------------------------------------------------------------------

#define NV_MF_INSTANCIATEUR(X, ...) NV_MF_PREMIER(__VA_ARGS__ __VA_OPT__(, )::nv::TInstanciateur##X)
#define NV_MF_STOCKAGE_Stockee(X, P, ...) \
  ::nv::manifeste::TPlaceFichier{P, &NV_MF_INSTANCIATEUR(X, __VA_ARGS__)::Instancier, ::nv::TCodecsNet##X::NomStocke},
#define NV_MF_STOCKAGE_NonStockee
#define NV_MF_STOCKAGE_StockeeProfils(X, P) \
  ::nv::manifeste::TPlaceFichier{P, &::nv::TInstanciateur##X::Instancier, ::nv::TInstanciateur##X::NomStocke},

#define NV_MF_PLACE(K, ...) NV_MF_PLACE_##K(__VA_ARGS__)
#define NV_MF_PLACE_Bloc(...)
#define NV_MF_PLACE_Table(Classe, Membre, Args, Stockage, ...) NV_MF_STOCKAGE_##Stockage
#define NV_MF_PLACE_Requete(...)
#define NV_MF_PLACE_RequeteVisu(...)
#define NV_MF_PLACE_Donnee(Stockage) NV_MF_STOCKAGE_##Stockage
#define NV_MF_PLACE_Service(...)
#define NV_MF_PLACE_ServiceServeur(...)
#define NV_MF_PLACE_ServiceFichierExterne(...)

// --- the blocks of the datum ----------------------------------------------------------------------------

#define NV_MF_DONNEE(K, ...) NV_MF_DONNEE_##K(__VA_ARGS__)
#define NV_MF_DONNEE_Bloc(Classe, Membre, Args, Forme, ...) \
  ADonnee.AjouterNetParametresBase(::nv::Creer<Forme>(ANetBase, b.Membre));
#define NV_MF_DONNEE_Table(...)
#define NV_MF_DONNEE_Requete(...)
#define NV_MF_DONNEE_RequeteVisu(...)
#define NV_MF_DONNEE_Donnee(...)
#define NV_MF_DONNEE_Service(...)
#define NV_MF_DONNEE_ServiceServeur(...)
#define NV_MF_DONNEE_ServiceFichierExterne(...)

#define NV_PLACES_FICHIER(Nom, LISTE)                                                                       \
  inline constexpr auto Places##Nom =                                                                       \
      ::nv::manifeste::ParPlace(std::to_array<::nv::manifeste::TPlaceFichier>({LISTE(NV_MF_PLACE)}));       \
  static_assert(::nv::manifeste::PlacesDeUnAN(Places##Nom), "the places of " #Nom " are not exactly 1..N"); \
  inline constexpr auto Instanciations##Nom = ::nv::manifeste::Instanciations(Places##Nom);

#define NV_ORDRE_FICHIER(Nom, Base, LISTE)                                                                         \
  NV_PLACES_FICHIER(Nom, LISTE)                                                                                    \
  inline void AjouterParametres##Nom(::nv::TNetDonneeParametresBaseDravon& ADonnee,                                \
                                     [[maybe_unused]] ::nv::TNetBaseTrans* ANetBase, ::nv::TBaseXiDrv& ABase) {    \
    [[maybe_unused]] Base& b = static_cast<Base&>(ABase);                                                          \
    LISTE(NV_MF_DONNEE)                                                                                            \
  }                                                                                                                \
  inline const ::nv::TOrdreFichierBase& Ordre##Nom() {                                                             \
    static const ::nv::TOrdreFichierBase ordre{                                                                    \
        Instanciations##Nom, ::nv::manifeste::RangDe(Places##Nom, ::nv::TCodecsNetStructureClassePrev::NomStocke), \
        &AjouterParametres##Nom};                                                                                  \
    return ordre;                                                                                                  \
  }

#define NV_ENREGISTRER_ORDRE_FICHIER(Base, Nom)                      \
  [[maybe_unused]] static const bool GOrdreFichierEnregistre_##Nom = \
      (::nv::TOrdresFichiers::Enregistrer(Base::ClasseStatique(), &Ordre##Nom()), true)
