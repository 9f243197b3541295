// Table unit of the school's subjects (`TXiMatiere`), the worked example of the table pattern: the
// declaration below gives the record `TypeMatiere`, its field descriptions and `TXiMatiere_Base` (two
// referenced tables, seven numbered indexes, two references, three lookups); the hand-written
// `TXiMatiere` adds the reserved empty subject and the defaults of a new subject.
//
// Invariants: `FNumeroArticleVide` is 0 until the initial-articles manager records the empty subject,
// again 0 after Vider, and follows rollbacks. The forecast parameters are borrowed, not owned.
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Matiere(E)                                                              \
  E(Champ, uint32_t, Ident)                                                              \
  E(Champ, std::string, Code)                                                            \
  E(Champ, std::string, Libelle)                                                         \
  E(Champ, std::string, LibelleLong)                                                     \
  E(Champ, TColor, CouleurMatiere)                                                       \
  E(Champ, uint32_t, NumeroMetaMatiere)                                                  \
  E(Champ, uint32_t, NumeroDiscipline)                                                   \
  E(Champ, uint32_t, EffectifParGroupe)                                                  \
  E(Champ, bool, EstExtraite)                                                            \
  E(Champ, int32_t, ValeurTriMatiere)                                                    \
  E(Table, Discipline)                                                                   \
  E(Table, MetaMatiere)                                                                  \
  E(Index, LibelleEtCode, Unique, "Libelle", "Code")                                     \
  E(Index, Code, NonUnique, "Code")                                                      \
  E(Index, CouleurMatiere, NonUnique, "CouleurMatiere")                                  \
  E(Index, ValeurTriMatiere, NonUnique, "ValeurTriMatiere")                              \
  E(Index, EstExtraiteEtValeurTriMatiere, NonUnique, "!EstExtraite", "ValeurTriMatiere") \
  E(Index, MetaMatiere, NonUnique, "NumeroMetaMatiere")                                  \
  E(Index, EstExtraiteCodeEtLibelle, NonUnique, "!EstExtraite", "Code", "Libelle")       \
  E(Reference, "NumeroDiscipline", Discipline, NullAutorise)                             \
  E(Reference, "NumeroMetaMatiere", MetaMatiere, NullAutorise)                           \
  E(Cle, NumeroArticleDeLibelleEtCode, LibelleEtCode, Libelle, Code)                     \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)                          \
  E(Liste, NumerosArticlesDeMetaMatiereNumero, NumeroMetaMatiere)

NV_TABLE(Matiere)

// What the subject table reads of the forecast parameters (the parameter object implements it).
class TParametresPrevisionnelMatiere {
 public:
  virtual ~TParametresPrevisionnelMatiere() = default;
  virtual uint32_t NombreElevesParGroupeParDefaut() const = 0;
};

class TXiMatiere : public TAvecArticleVide<TXiMatiere_Base> {
  NV_CLASSE(TXiMatiere, TXiMatiere_Base)
 public:
  static constexpr TColor CouleurParDefaut = 12632256;  // light grey, C0C0C0
  static constexpr int32_t ValeurTriParDefaut = -2147483647;

  // AParamPrevisionnels may be null (a group size of 0 then).
  TXiMatiere(const TParametresPrevisionnelMatiere* AParamPrevisionnels, TXiDiscipline* ATableDiscipline,
             TXiMetaMatiere* ATableMetaMatiere)
      : TAvecArticleVide<TXiMatiere_Base>(ATableDiscipline, ATableMetaMatiere),
        FParametresPrevisionnel(AParamPrevisionnels) {}

  // Emptied record (the empty subject), then the default colour, sort value and group size.
  void InitialiserArticle(TypeMatiere& AArticle) override;
  // The key texts Libelle and Code are both empty (LibelleLong does not count).
  static bool EstLArticleVide(const TypeMatiere& AArticle) { return AArticle.Libelle.empty() && AArticle.Code.empty(); }

  const TParametresPrevisionnelMatiere* FParametresPrevisionnel;
};

}  // namespace nv
