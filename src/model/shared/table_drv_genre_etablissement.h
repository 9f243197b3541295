// Table unit of the kinds of establishment (`TXiGenreEtablissement`): the empty kind and two predefined
// kinds (lower and upper secondary school), marked by their creation origin, beside any number of
// user kinds. The marked kinds can be neither modified nor deleted; a user kind, or a number that
// designates no kind, can (the services' reference check refuses a missing number first).
//
// `NumeroArticleVide` is the number of the empty kind, recorded by the initial-articles manager (0
// while unknown), reset by Vider and given back by a rollback.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationGenreEtablissement, uint8_t, OCGE_Utilisateur, OCGE_Vide, OCGE_Pre_College, OCGE_Pre_Lycee)

#define NV_TABLE_GenreEtablissement(E)                                   \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationGenreEtablissement, OrigineCreation)       \
  E(Champ, TypeChaineCourte25, Libelle)                                  \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                       \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(GenreEtablissement)

class TXiGenreEtablissement : public TAvecOrigineCreation<TXiGenreEtablissement_Base> {
  NV_CLASSE(TXiGenreEtablissement, TXiGenreEtablissement_Base)
 public:
  TXiGenreEtablissement() = default;

  // Emptied record, created by a user.
  void InitialiserArticle(TypeGenreEtablissement& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationGenreEtablissement::OCGE_Utilisateur;
  }
  void Vider() override {
    TAvecOrigineCreation<TXiGenreEtablissement_Base>::Vider();
    FNumeroArticleVide = 0;
  }

  uint32_t NumeroArticleVide() const { return FNumeroArticleVide; }
  void SetNumeroArticleVide(uint32_t ANumero) {
    AvantChangementEtatPropre();
    FNumeroArticleVide = ANumero;
  }

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override {
    TAvecOrigineCreation<TXiGenreEtablissement_Base>::SauverEtatPropre(ARestaurations);
    auto* table = const_cast<TXiGenreEtablissement*>(this);
    ARestaurations.push_back([table, numero = FNumeroArticleVide] { table->FNumeroArticleVide = numero; });
  }

 private:
  uint32_t FNumeroArticleVide = 0;
};

}  // namespace nv
