// Table unit of the functions a teacher may hold (`TXiFonctionProf`): a unique label of 25 characters.
// Six are predefined (teaching, management, supervision, education, documentation, foreign-language
// assistant), each at most once (index 3 by origin); the initial-articles manager creates or finds
// them under their initial labels (`LibelleInitialFonctionProf`: "ENSEIGNT", "DIRECTION", "SURVEILL.",
// "EDUCATION", "DOCUMENT", "ASSIST ETR") and registers them (`AjouterPreExistants`), after which they
// can be neither modified nor deleted.
//
// Invariants: the registered set is empty until the manager fills it, emptied by Vider, and follows
// rollbacks. Registering a number that designates no function (the manager passes 0 when it only
// searched and found none) protects nothing. The table refuses nothing itself: the services ask first.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationFonctionProf, uint8_t, OCFP_Utilisateur, OCFP_Pre_Enseignement, OCFP_Pre_Direction,
        OCFP_Pre_Surveillant, OCFP_Pre_Education, OCFP_Pre_Documentation, OCFP_Pre_AssistEtr)

// The translated initial label of a predefined function; empty for the user origin.
std::string LibelleInitialFonctionProf(TypeOrigineCreationFonctionProf AOrigine);

#define NV_TABLE_FonctionProf(E)                                         \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationFonctionProf, OrigineCreation)             \
  E(Champ, TypeChaineCourte25, Libelle)                                  \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                       \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(FonctionProf)

class TXiFonctionProf : public TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiFonctionProf_Base>> {
  NV_CLASSE(TXiFonctionProf, TXiFonctionProf_Base)
  using TPolitiques = TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiFonctionProf_Base>>;

 public:
  TXiFonctionProf() = default;

  // Emptied record, a user's function.
  void InitialiserArticle(TypeFonctionProf& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationFonctionProf::OCFP_Utilisateur;
  }
  // Registers a predefined function; a number that designates no function is ignored.
  void AjouterPreExistants(uint32_t ANumero) {
    if (Existe(ANumero)) TPolitiques::AjouterPreExistants(ANumero);
  }
};

}  // namespace nv
