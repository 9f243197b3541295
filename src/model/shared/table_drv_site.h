// Table unit of the sites of the establishment (`TXiSite`): a unique name, a display colour, and one
// main site at most (origin `OCS_Pre_Principal`, index 3). The main site's number
// (`NumeroSitePrincipal`) is recorded by the initial-articles manager (0 while unknown), reset by
// Vider and given back by a rollback; the main site may be renamed or recoloured, never deleted.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationSite, uint8_t, OCS_Utilisateur, OCS_Pre_Principal)

#define NV_TABLE_Site(E)                                                 \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationSite, OrigineCreation)                     \
  E(Champ, TypeChaineCourte30, Nom)                                      \
  E(Champ, TColor, Couleur)                                              \
  E(Index, Nom, Unique, "Nom")                                           \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                                   \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(Site)

class TXiSite : public TAvecIndexOrigineCreation<TXiSite_Base> {
  NV_CLASSE(TXiSite, TXiSite_Base)
 public:
  TXiSite() = default;

  // Emptied record (colour 0), created by a user.
  void InitialiserArticle(TypeSite& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationSite::OCS_Utilisateur;
  }
  // Every site but the main one.
  bool EstSupprimable(uint32_t ANumero) override {
    return ANumero != FNumeroSitePrincipal && TAvecIndexOrigineCreation<TXiSite_Base>::EstSupprimable(ANumero);
  }
  void Vider() override {
    TAvecIndexOrigineCreation<TXiSite_Base>::Vider();
    FNumeroSitePrincipal = 0;
  }

  uint32_t NumeroSitePrincipal() const { return FNumeroSitePrincipal; }
  void SetNumeroSitePrincipal(uint32_t ANumero) {
    AvantChangementEtatPropre();
    FNumeroSitePrincipal = ANumero;
  }

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override {
    TAvecIndexOrigineCreation<TXiSite_Base>::SauverEtatPropre(ARestaurations);
    auto* table = const_cast<TXiSite*>(this);
    ARestaurations.push_back([table, numero = FNumeroSitePrincipal] { table->FNumeroSitePrincipal = numero; });
  }

 private:
  uint32_t FNumeroSitePrincipal = 0;
};

}  // namespace nv
