// Table unit of the civilities (`TXiCivilite`): "M.", "Mlle", "Mme", "M. et Mme" (four predefined
// origins, one article at most each, index 3) and any user civility, names unique without regard to
// case. The predefined civilities are protected by registration: the initial-articles manager records
// their numbers (`AjouterPreExistants`), and those can be neither modified nor deleted. The set is
// emptied by Vider and follows rollbacks, so a number registered inside a rolled-back transaction never
// protects the unrelated article that reuses it later.
//
// Two class operations give the creation origin of a name: `RechercherOrigineCreationCiviliteAvantDravon`
// (names read from bases older than the shared school base: reference names by distribution country,
// the couple's name by product) and `RechercherOrigineCreationCiviliteSelonNomsInitiaux` (the
// translated initial names, `NomInitialCivilite`).
#pragma once

#include <cstdint>
#include <string>

#include "core/type_info.h"
#include "kernel/net_base.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationCivilite, uint8_t, OCC_Utilisateur, OCC_Pre_Monsieur, OCC_Pre_Mademoiselle, OCC_Pre_Madame,
        OCC_Pre_MonsieurMadame)

// The translated initial name of a predefined civility ("M.", "Mlle", "Mme", "M. et Mme" in French);
// empty for the user origin.
std::string NomInitialCivilite(TypeOrigineCreationCivilite AOrigine);

#define NV_TABLE_Civilite(E)                                             \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationCivilite, OrigineCreation)                 \
  E(Champ, std::string, Nom)                                             \
  E(Index, Nom, Unique, "Nom")                                           \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                                   \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(Civilite)

class TXiCivilite : public TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiCivilite_Base>> {
  NV_CLASSE(TXiCivilite, TXiCivilite_Base)
 public:
  TXiCivilite() = default;

  // Emptied record, created by a user.
  void InitialiserArticle(TypeCivilite& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationCivilite::OCC_Utilisateur;
  }
  // Exactly (case ignored) when AAuxAccentsPre is False; otherwise accents aside
  // (recherche_sans_accents.h). 0 when none.
  uint32_t TrouverNumeroDeNom(const std::string& ANom, bool AAuxAccentsPre);
  // The civility's name; empty when the number designates none.
  std::string GetNom(uint32_t ANumero) const;
  // True when the civility exists and its trimmed name is not empty.
  bool LaCiviliteNeCorrespondPasALaCiviliteVide(uint32_t ANumero) const;

  static TypeOrigineCreationCivilite RechercherOrigineCreationCiviliteAvantDravon(const std::string& ANom,
                                                                                  TypeProduitNorvane AProduit);
  static TypeOrigineCreationCivilite RechercherOrigineCreationCiviliteSelonNomsInitiaux(const std::string& ANom);
};

}  // namespace nv
