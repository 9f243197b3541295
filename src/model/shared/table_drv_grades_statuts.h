// Table units of three small reference lists of the school base: the grades of the teachers
// (`TXiGrade`, three predefined), the statuses of the teachers (`TXiStatut`, two predefined: the
// definitive one is the default status of every new teacher) and the kinship links between a pupil and
// a responsible person (`TXiLienParente`, with the one-character code of the national pupil files).
//
// Grades and statuses mark their predefined articles by `OrigineCreation` (0: a user's article): a
// predefined article cannot be modified or deleted, and index 3 holds only predefined articles, one per
// origin, so that each is found by its origin. The initial-articles managers create or find them when a
// base is created or loaded. No table here declares a reference.
// Threads: the table's (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_provenance.h"

namespace nv {

NV_ENUM(TypeOrigineCreationGrade, uint8_t, OCG_Utilisateur, OCG_Pre_PEGC, OCG_Pre_AGREGE, OCG_Pre_AE)
NV_ENUM(TypeOrigineCreationStatutProfesseur, uint8_t, OCST_Utilisateur, OCST_Pre_Provisoire, OCST_Pre_Definitif)
NV_ENUM(TypeStatutProfesseur, uint8_t, STP_Definitif, STP_Provisoire, STP_Aucun)

#define NV_TABLE_Grade(E)                                                \
  E(Champ, uint32_t, Ident)                                              \
  E(Champ, TypeOrigineCreationGrade, OrigineCreation)                    \
  E(Champ, TypeChaineCourte25, Libelle)                                  \
  E(Index, Libelle, Unique, "Libelle")                                   \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation") \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                       \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(Grade)

// Grades: origins 1 to 3 are predefined and protected.
class TXiGrade : public TAvecOrigineCreation<TXiGrade_Base> {
  NV_CLASSE(TXiGrade, TXiGrade_Base)
 public:
  TXiGrade() = default;

  // Emptied record, a user's grade.
  void InitialiserArticle(TypeGrade& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationGrade::OCG_Utilisateur;
  }
};

#define NV_TABLE_Statut(E)                                                     \
  E(Champ, uint32_t, Ident)                                                    \
  E(Champ, TypeOrigineCreationStatutProfesseur, OrigineCreation)               \
  E(Champ, TypeChaineCourte50, Libelle)                                        \
  E(Champ, TypeStatutProfesseur, Statut)                                       \
  E(Index, Libelle, Unique, "Libelle")                                         \
  E(IndexNonUniforme, OrigineCreationSaufUtilisateur, "OrigineCreation")       \
  E(Index, OrigineCreationEtLibelle, NonUnique, "!OrigineCreation", "Libelle") \
  E(Index, OrigineCreationEtStatut, NonUnique, "!OrigineCreation", "Statut")   \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)                             \
  E(CleNonUniforme, NumeroArticleDOrigineCreationSaufUtilisateur, OrigineCreationSaufUtilisateur, OrigineCreation)

NV_TABLE(Statut)

// Statuses: origins 1 and 2 are predefined and protected; indexes 4 and 5 list the definitive status,
// then the provisional one, then the users' statuses.
class TXiStatut : public TAvecOrigineCreation<TXiStatut_Base> {
  NV_CLASSE(TXiStatut, TXiStatut_Base)
 public:
  TXiStatut() = default;

  // Emptied record, a user's status of the definitive kind.
  void InitialiserArticle(TypeStatut& AArticle) override {
    ViderArticle(AArticle);
    AArticle.OrigineCreation = TypeOrigineCreationStatutProfesseur::OCST_Utilisateur;
    AArticle.Statut = TypeStatutProfesseur::STP_Definitif;
  }
  // The predefined definitive status; 0 when none.
  uint32_t NumeroArticleStatutDefinitif() {
    return NumeroArticleDOrigineCreationSaufUtilisateur(TypeOrigineCreationStatutProfesseur::OCST_Pre_Definitif);
  }
};

#define NV_TABLE_LienParente(E) NV_TABLE_LISTE_CODEE(E, TypeChaineCourte1)

NV_TABLE(LienParente)

// Kinship links: unique long labels; several links may share a code.
class TXiLienParente : public TXiLienParente_Base {
  NV_CLASSE(TXiLienParente, TXiLienParente_Base)
 public:
  using TXiLienParente_Base::TXiLienParente_Base;

  // The long label; empty when the link does not exist.
  std::string GetLibelleLong(uint32_t ANumero) const {
    const TArticleXi<TypeLienParente>* article = GetArticle(ANumero);
    return article ? article->FContenu.LibelleLong.VersChaine() : std::string();
  }
};

}  // namespace nv
