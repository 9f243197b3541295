// Table units of three reference lists of the teachers' careers, which the teacher table refers to:
// the assignment modalities (`TXiModaliteAffectation`: permanent post and replacement predefined), the
// service modalities (`TXiModaliteService`: full, shared and half time predefined) and the natures of
// a teacher's support post (`TXiNatureSupport`: four predefined). Each holds a unique label of 25
// characters and a creation origin (0: a user's article); a predefined article is found by its origin
// on index 3, which holds only predefined articles, and can be neither modified nor deleted. The
// initial-articles managers create or find the predefined articles when a base is created or loaded.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeOrigineCreationModaliteAffectation, uint8_t, OCMA_Utilisateur, OCMA_Pre_PosteDefinitif,
        OCMA_Pre_Remplacement)
NV_ENUM(TypeOrigineCreationModaliteService, uint8_t, OCMS_Utilisateur, OCMS_Pre_TempsPlein, OCMS_Pre_TempsPartage,
        OCMS_Pre_MiTemps)
NV_ENUM(TypeOrigineCreationNatureSupport, uint8_t, OCNS_Utilisateur, OCNS_Pre_BMP, OCNS_Pre_CH, OCNS_Pre_PEPS,
        OCNS_Pre_SNB)

// The declaration shared by the three lists: a label and an origin.
#define NV_TABLE_LISTE_PREDEFINIE(E, TypeOrigine)                        \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigine, OrigineCreation)                                 \
  E(Champ, TypeChaineCourte25, Libelle)                                  \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                       \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

#define NV_TABLE_ModaliteAffectation(E) NV_TABLE_LISTE_PREDEFINIE(E, TypeOrigineCreationModaliteAffectation)
#define NV_TABLE_ModaliteService(E) NV_TABLE_LISTE_PREDEFINIE(E, TypeOrigineCreationModaliteService)
#define NV_TABLE_NatureSupport(E) NV_TABLE_LISTE_PREDEFINIE(E, TypeOrigineCreationNatureSupport)

NV_TABLE(ModaliteAffectation)
NV_TABLE(ModaliteService)
NV_TABLE(NatureSupport)

// A new article of each list is the emptied record: a user's article.
class TXiModaliteAffectation : public TAvecOrigineCreation<TXiModaliteAffectation_Base> {
  NV_CLASSE(TXiModaliteAffectation, TXiModaliteAffectation_Base)
 public:
  TXiModaliteAffectation() = default;

  void InitialiserArticle(TypeModaliteAffectation& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationModaliteAffectation::OCMA_Utilisateur;
  }
};

class TXiModaliteService : public TAvecOrigineCreation<TXiModaliteService_Base> {
  NV_CLASSE(TXiModaliteService, TXiModaliteService_Base)
 public:
  TXiModaliteService() = default;
};

class TXiNatureSupport : public TAvecOrigineCreation<TXiNatureSupport_Base> {
  NV_CLASSE(TXiNatureSupport, TXiNatureSupport_Base)
 public:
  TXiNatureSupport() = default;
};

}  // namespace nv
