// Table units that qualify a pupil's enrolment: the board regimes (`TXiRegimeEleve`: the meals they
// include, boarding or not, a national code), the exit regimes (`TXiRegimeSortie`, a unique code, with a
// reserved empty regime of empty code), the reasons for leaving (`TXiMotifDeSortie`) and the school
// exams (`TXiExamenScolaire`, with 20 predefined exams, at most one per origin).
//
// The empty exit regime is recorded by the initial-articles manager (`SetNumeroArticleVide`) and the
// predefined exams registered by number (`AjouterPreExistants`): those can be neither modified nor
// deleted; both are forgotten by Vider and follow rollbacks. National codes may repeat.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_contraintes.h"
#include "model/shared/table_drv_provenance.h"

namespace nv {

NV_ENUM(TypeOrigineCreationExamenScolaire, uint8_t, OCES_Utilisateur, OCES_Pre_BrevetSCLV2_LATIN,
        OCES_Pre_BrevetSCLV2_GREC, OCES_Pre_BrevetSCLV2_LANGUE, OCES_Pre_BrevetSCDPRO_LV2, OCES_Pre_BrevetSCDPRO_LANGUE,
        OCES_Pre_BrevetSP_LV1, OCES_Pre_BrevetSP_SCP, OCES_Pre_BrevetSPA, OCES_Pre_BrevetST, OCES_Pre_BrevetSTA,
        OCES_Pre_BrevetSCLV2_SANSOPTION, OCES_Pre_BrevetSCDPRO_SANSOPTION,
        OCES_Pre_BrevetSCLV2_DECOUVERTE_PROFESSIONNELLE, OCES_Pre_BrevetSCDPRO_LATIN, OCES_Pre_BrevetSCDPRO_GREC,
        OCES_Pre_BrevetSPDPRO_LV1, OCES_Pre_BrevetSPDPRO_SCP, OCES_Pre_BrevetSTDPRO,
        OCES_Pre_BrevetSCLV2_HISTOIRE_DES_ARTS, OCES_Pre_BrevetSCDPRO_HISTOIRE_DES_ARTS)

// The meals a board regime includes (one byte).
using TypeRepasEleve = TEnsemble<TypeGenreRepasEleve, 2>;

#define NV_TABLE_RegimeEleve(E)                 \
  E(Champ, uint32_t, Ident)                     \
  E(Champ, std::string, LibelleCourt)           \
  E(Champ, std::string, LibelleLong)            \
  E(Champ, TypeRepasEleve, GenreRegime)         \
  E(Champ, bool, Internat)                      \
  E(Champ, std::string, CodeSconet)             \
  E(Index, LibelleLong, Unique, "LibelleLong")  \
  E(Index, CodeSconet, NonUnique, "CodeSconet") \
  E(Cle, NumeroArticleDeLibelleLong, LibelleLong, LibelleLong)

NV_TABLE(RegimeEleve)

class TXiRegimeEleve : public TXiRegimeEleve_Base {
  NV_CLASSE(TXiRegimeEleve, TXiRegimeEleve_Base)
 public:
  TXiRegimeEleve() = default;

  // The regime of empty long label that older timetable bases kept to stand for no regime; 0 when none.
  uint32_t NumeroAncienArticleVideZYV() { return NumeroArticleDeLibelleLong(std::string()); }
};

#define NV_TABLE_RegimeSortie(E)             \
  E(Champ, uint32_t, Ident)                  \
  E(Champ, TypeChaineCourte3, Code)          \
  E(Champ, TypeChaineCourte255, Description) \
  E(Index, Code, Unique, "Code")             \
  E(Cle, NumeroArticleDeCode, Code, Code)

NV_TABLE(RegimeSortie)

class TXiRegimeSortie : public TAvecArticleVide<TXiRegimeSortie_Base> {
  NV_CLASSE(TXiRegimeSortie, TXiRegimeSortie_Base)
 public:
  TXiRegimeSortie() = default;

  // The empty exit regime: its code is empty.
  static bool EstLArticleVide(const TypeRegimeSortie& AArticle) { return AArticle.Code.VersChaine().empty(); }
};

#define NV_TABLE_MotifDeSortie(E) NV_TABLE_LISTE_CODEE(E, TypeChaineCourte2)

NV_TABLE(MotifDeSortie)

class TXiMotifDeSortie : public TXiMotifDeSortie_Base {
  NV_CLASSE(TXiMotifDeSortie, TXiMotifDeSortie_Base)
 public:
  TXiMotifDeSortie() = default;
};

#define NV_TABLE_ExamenScolaire(E)                                                                   \
  E(Champ, uint32_t, Ident)                                                                          \
  E(Champ, TypeOrigineCreationExamenScolaire, OrigineCreation)                                       \
  E(Champ, TypeChaineCourte20, Abreviation)                                                          \
  E(Champ, TypeChaineCourte50, LibelleCourt)                                                         \
  E(Champ, TypeChaineCourte80, LibelleLong)                                                          \
  E(Champ, TypeChaineCourte50, LibelleOption)                                                        \
  E(Index, AbreviationEtLibelleLong, Unique, "Abreviation", "LibelleLong")                           \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation")                             \
  E(Cle, NumeroArticleDAbreviationEtLibelleLong, AbreviationEtLibelleLong, Abreviation, LibelleLong) \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(ExamenScolaire)

class TXiExamenScolaire : public TAvecArticlesPreExistants<TAvecIndexOrigineCreation<TXiExamenScolaire_Base>> {
  NV_CLASSE(TXiExamenScolaire, TXiExamenScolaire_Base)
 public:
  TXiExamenScolaire() = default;

  // The emptied record, created by a user.
  void InitialiserArticle(TypeExamenScolaire& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationExamenScolaire::OCES_Utilisateur;
  }
};

}  // namespace nv
