// Table units of the stages of schooling at which the competences are assessed:
// - `TXiPalier`: the stages, each with a unique label, a unique code, a rank (`Ordre`, the order of the
//   stages) and its level in the European framework for languages. The college and high-school stages
//   are known by their labels ("Palier Collège", "Palier Lycée").
// - `TXiRelationPalierPilierDeCompetence`: which pillars are assessed at which stage, one link per pair.
// - `TXiSousItem`: the sub-items that detail a competence at one stage; a code unique in the table, and a
//   label unique per competence and stage. Its teacher and staff numbers are plain numbers, not
//   references: they hold no article, and deleting a teacher or a staff member never looks at them.
// Threads: the tables' (main thread only).
#pragma once

#include <cstdint>
#include <string>

#include "model/shared/table_declaration.h"

namespace nv {

// The labels of the two stages the tables know, and the form of a sub-item's generated code (competence
// number, stage number, rank).
inline constexpr const char* LibellePalierCollege = "Palier Collège";
inline constexpr const char* LibellePalierLycee = "Palier Lycée";
inline constexpr const char* FormatCodeSousItem = "%d.%d.%d";

#define NV_TABLE_Palier(E)                         \
  E(Champ, uint32_t, Ident)                        \
  E(Champ, std::string, Libelle)                   \
  E(Champ, std::string, Code)                      \
  E(Champ, int32_t, Ordre)                         \
  E(Champ, std::string, EquivalenceCadreEuropeen)  \
  E(Index, Libelle, Unique, "Libelle")             \
  E(Index, Code, Unique, "Code")                   \
  E(Index, Ordre, NonUnique, "Ordre")              \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle) \
  E(Cle, NumeroArticleDeCode, Code, Code)

NV_TABLE(Palier)

class TXiPalier : public TXiPalier_Base {
  NV_CLASSE(TXiPalier, TXiPalier_Base)
 public:
  TXiPalier() = default;

  // The college (high-school) stage, found by its label; 0 when none.
  uint32_t GetNumeroPalierCollege() { return NumeroArticleDeLibelle(LibellePalierCollege); }
  uint32_t GetNumeroPalierLycee() { return NumeroArticleDeLibelle(LibellePalierLycee); }
  // ANumero is a stage that exists and is the college (high-school) one; false for 0.
  bool EstDeNiveauCollege(uint32_t ANumero) { return EstLePalier(ANumero, GetNumeroPalierCollege()); }
  bool EstDeNiveauLycee(uint32_t ANumero) { return EstLePalier(ANumero, GetNumeroPalierLycee()); }
  // Every stage by ascending rank.
  TCardinalDynArray NumerosArticlesTriesParOrdre();

 private:
  bool EstLePalier(uint32_t ANumero, uint32_t APalier) { return ANumero != 0 && Existe(ANumero) && ANumero == APalier; }
};

#define NV_TABLE_RelationPalierPilierDeCompetence(E)                                          \
  E(Champ, uint32_t, Ident)                                                                   \
  E(Champ, uint32_t, NumeroPalier)                                                            \
  E(Champ, uint32_t, NumeroPilierDeCompetence)                                                \
  E(Table, Palier)                                                                            \
  E(Table, PilierDeCompetence)                                                                \
  E(Index, PalierEtPilierDeCompetence, Unique, "NumeroPalier", "NumeroPilierDeCompetence")    \
  E(Index, PilierDeCompetenceEtPalier, NonUnique, "NumeroPilierDeCompetence", "NumeroPalier") \
  E(Reference, "NumeroPalier", Palier, NullInterdit)                                          \
  E(Reference, "NumeroPilierDeCompetence", PilierDeCompetence, NullInterdit)                  \
  E(Cle, NumeroArticleDePalierEtPilierDeCompetence, PalierEtPilierDeCompetence, NumeroPalier, \
    NumeroPilierDeCompetence)                                                                 \
  E(Liste, NumerosArticlesDePalierNumero, NumeroPalier)                                       \
  E(Liste, NumerosArticlesDePilierDeCompetenceNumero, NumeroPilierDeCompetence)

NV_TABLE(RelationPalierPilierDeCompetence)

class TXiRelationPalierPilierDeCompetence : public TXiRelationPalierPilierDeCompetence_Base {
  NV_CLASSE(TXiRelationPalierPilierDeCompetence, TXiRelationPalierPilierDeCompetence_Base)
 public:
  using TXiRelationPalierPilierDeCompetence_Base::TXiRelationPalierPilierDeCompetence_Base;

  // The pillars linked to a stage, by ascending pillar number; the stages linked to a pillar, likewise.
  TCardinalDynArray NumerosPiliersDeCompetenceDePalierNumero(uint32_t ANumero);
  TCardinalDynArray NumerosPaliersDePilierDeCompetenceNumero(uint32_t ANumero);

  // The links of the college (high-school) stage with the pillars of that level's default list, each
  // once, by ascending number.
  TCardinalDynArray NumerosArticlesParDefautDeNiveauCollege();
  TCardinalDynArray NumerosArticlesParDefautDeNiveauLycee();
  // The link of the college (high-school) stage with the pillar "LVE-A2"; 0 when the stage, the pillar
  // or the link is missing.
  uint32_t NumeroArticleDePilierLVENiveauA2();
  uint32_t NumeroArticleDePilierLVENiveauB1();
  // The link of the college (high-school) stage with the pillar "INFCOM"; 0 as above.
  uint32_t NumeroArticleDePilierB2INiveauCollege();
  uint32_t NumeroArticleDePilierB2INiveauLycee();
  // The stages that have at least one link, by ascending rank.
  TCardinalDynArray NumerosPaliersUtilises();

 private:
  uint32_t Lien(uint32_t APalier, uint32_t APilier) {
    return APalier != 0 && APilier != 0 ? NumeroArticleDePalierEtPilierDeCompetence(APalier, APilier) : 0;
  }
  TCardinalDynArray LiensParDefaut(uint32_t APalier, const TCardinalDynArray& APiliers);
};

#define NV_TABLE_SousItem(E)                                                                                 \
  E(Champ, uint32_t, Ident)                                                                                  \
  E(Champ, uint32_t, NumeroCompetence)                                                                       \
  E(Champ, uint32_t, NumeroPalier)                                                                           \
  E(Champ, std::string, Libelle)                                                                             \
  E(Champ, std::string, Code)                                                                                \
  E(Champ, uint32_t, NumeroProfesseur)                                                                       \
  E(Champ, uint32_t, NumeroPersonnel)                                                                        \
  E(Champ, bool, EstReferenceParBO)                                                                          \
  E(Table, Competence)                                                                                       \
  E(Table, Palier)                                                                                           \
  E(Index, CompetenceEtPalier, NonUnique, "NumeroCompetence", "NumeroPalier")                                \
  E(Index, LibelleEtCompetenceEtPalier, Unique, "Libelle", "NumeroCompetence", "NumeroPalier")               \
  E(Index, Code, Unique, "Code")                                                                             \
  E(Reference, "NumeroCompetence", Competence, NullInterdit)                                                 \
  E(Reference, "NumeroPalier", Palier, NullInterdit)                                                         \
  E(Cle, NumeroArticleDeLibelleEtCompetenceEtPalier, LibelleEtCompetenceEtPalier, Libelle, NumeroCompetence, \
    NumeroPalier)                                                                                            \
  E(Cle, NumeroArticleDeCode, Code, Code)                                                                    \
  E(Liste, NumerosArticlesDeCompetenceNumero, NumeroCompetence)                                              \
  E(Liste, NumerosArticlesDePalierNumero, NumeroPalier)

NV_TABLE(SousItem)

class TXiSousItem : public TXiSousItem_Base {
  NV_CLASSE(TXiSousItem, TXiSousItem_Base)
 public:
  using TXiSousItem_Base::TXiSousItem_Base;

  // The sub-items of a competence at a stage, in the order of index 2.
  TCardinalDynArray NumerosArticlesDeCompetenceEtPalier(uint32_t ANumeroCompetence, uint32_t ANumeroPalier);
  // The sub-items at a stage of every competence of a pillar, competence after competence in the
  // pillar's order (its elements in order, each element's competences in order).
  TCardinalDynArray NumerosArticlesDePilierEtPalier(uint32_t ANumeroPilier, uint32_t ANumeroPalier);
  // "competence.stage.n" (article numbers) with the least n from 1 that no sub-item's code holds.
  std::string GetCodeUnique(uint32_t ANumeroCompetence, uint32_t ANumeroPalier);
};

}  // namespace nv
