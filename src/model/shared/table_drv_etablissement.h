// Table unit of the establishments (`TXiEtablissement`): the base's own, those pupils come from and
// those teachers also serve in, each with its uses, address, kind, zone and national registration
// number (RNE). Index 2 holds only the establishments that have an RNE number, each number once, so any
// number of establishments may have none.
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeUtilisationEtablissement, uint8_t, UE_Eleve, UE_Accueil, UE_VSprof)
using TypeUtilisationsEtablissement = TEnsemble<TypeUtilisationEtablissement, 3>;
NV_ENUM(TypeStatutEtablissement, uint8_t, SE_Public, SE_Prive)

#define NV_TABLE_Etablissement(E)                                               \
  E(Champ, uint32_t, Ident)                                                     \
  E(Champ, std::string, Nom)                                                    \
  E(Champ, std::string, Abreviation)                                            \
  E(Champ, std::string, Sigle)                                                  \
  E(Champ, TypeUtilisationsEtablissement, Utilisation)                          \
  E(Champ, uint32_t, NumeroCoordonnees)                                         \
  E(Champ, uint32_t, NumeroGenreEtablissement)                                  \
  E(Champ, std::string, NumeroRNE)                                              \
  E(Champ, std::string, Academie)                                               \
  E(Champ, uint32_t, NumeroZone)                                                \
  E(Champ, TypeStatutEtablissement, Statut)                                     \
  E(Table, Coordonnees)                                                         \
  E(Table, GenreEtablissement)                                                  \
  E(Table, Zone)                                                                \
  E(IndexNonUniforme, NumeroRNE, "NumeroRNE")                                   \
  E(Index, Nom, NonUnique, "Nom")                                               \
  E(Reference, "NumeroCoordonnees", Coordonnees, NullAutorise)                  \
  E(Reference, "NumeroGenreEtablissement", GenreEtablissement, NullAutorise)    \
  E(Reference, "NumeroZone", Zone, NullAutorise)                                \
  E(CleNonUniforme, NumeroArticleDeRNENumero, NumeroRNE, NumeroRNE)             \
  E(Liste, NumerosArticlesDeCoordonneesNumero, NumeroCoordonnees)               \
  E(Liste, NumerosArticlesDeGenreEtablissementNumero, NumeroGenreEtablissement) \
  E(Liste, NumerosArticlesDeZoneNumero, NumeroZone)

NV_TABLE(Etablissement)

class TXiEtablissement : public TXiEtablissement_Base {
  NV_CLASSE(TXiEtablissement, TXiEtablissement_Base)
 public:
  using TXiEtablissement_Base::TXiEtablissement_Base;

  // Index 2 holds an establishment only when it has an RNE number, uniquely.
  TypeModeIndexation ModeIndexationNonUniforme(const TypeEtablissement& AArticle) override {
    return AArticle.NumeroRNE.empty() ? TypeModeIndexation::modeNonIndexe : TypeModeIndexation::modeUnique;
  }
  // Every establishment of that name (case ignored), in index order.
  TCardinalDynArray NumerosArticlesDeNom(const std::string& ANom);
  // The establishments whose uses include AUtilisation, in creation order.
  TCardinalDynArray NumerosArticlesDUtilisation(TypeUtilisationEtablissement AUtilisation);
};

}  // namespace nv
