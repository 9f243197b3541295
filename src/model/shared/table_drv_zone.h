// Table unit of the zones (`TXiZone`) that classify establishments by sector and status: six predefined
// zones marked by their creation origin (one at most per origin, index 4) and any number of user zones.
// Only a user zone can be modified or deleted; a number that designates no zone can be neither.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationZone, uint8_t, OCZ_Utilisateur, OCZ_Pre_PRAcademie, OCZ_Pre_Etranger, OCZ_Pre_PUAcademie,
        OCZ_Pre_PUHorsAcademie, OCZ_Pre_PUHorsSecteur, OCZ_Pre_PUSecteur)

#define NV_TABLE_Zone(E)                                                 \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationZone, OrigineCreation)                     \
  E(Champ, uint32_t, Ordre)                                              \
  E(Champ, TypeChaineCourte20, Libelle)                                  \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(Index, OrdreEtLibelle, NonUnique, "Ordre", "Libelle")                \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                       \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(Zone)

class TXiZone : public TAvecIndexOrigineCreation<TXiZone_Base> {
  NV_CLASSE(TXiZone, TXiZone_Base)
 public:
  TXiZone() = default;

  // Emptied record, created by a user.
  void InitialiserArticle(TypeZone& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationZone::OCZ_Utilisateur;
  }
  // True only for an existing user zone.
  bool EstSupprimable(uint32_t ANumero) override {
    const TArticleXi<TypeZone>* article = GetArticle(ANumero);
    return article && article->FContenu.OrigineCreation == TypeOrigineCreationZone::OCZ_Utilisateur;
  }
  bool EstModifiable(uint32_t ANumero) override { return EstSupprimable(ANumero); }
};

}  // namespace nv
