// Table units that tune how the timetable is built and judged for particular resources:
// - `TXiPrefsOptim`: per resource (teacher, group, class, class part, room; a reference by genre), the
//   preferred arrangement of its days and the hours of gaps it accepts per week, read through
//   `GetOrDefault`, which gives the defaults for a resource without a record;
// - `TXiPrioriteRessourceGroupeDeSalles`: resources' priorities for a group of rooms;
// - `TXiRelationAssouplissementMatiereRessource`: for a class and a subject, the diagnostics that are
//   relaxed. A relaxation is created or deleted, never modified; the reserved empty one (the empty class
//   and subject, DiagAucun) is never deleted either.
//
// Invariants: the reserved empty relaxation's number is 0 after construction and Vider and follows
// rollbacks. The tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/genres_ressource.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"
#include "model/timetable/diagnostic.h"

namespace nv {

NV_ENUM(TypePrefAmenagementOptim, uint8_t, paoAucune, paoMatin, paoAprem, paoRepartir, paoCondenser)

#define NV_TABLE_PrefsOptim(E)                                         \
  E(Champ, uint32_t, Ident)                                            \
  E(Champ, TypeGenreRessource, GenreRessource)                         \
  E(Champ, uint32_t, NumeroRessource)                                  \
  E(Champ, TypePrefAmenagementOptim, Preference)                       \
  E(Champ, int32_t, NbTrous)                                           \
  E(Table, Classe)                                                     \
  E(Table, Professeur)                                                 \
  E(Index, Ressource, Unique, "GenreRessource", "NumeroRessource")     \
  E(ReferenceDuGenre, "NumeroRessource", GenreRessource, NullInterdit) \
  E(Cle, NumeroArticleDeRessource, Ressource, GenreRessource, NumeroRessource)

NV_TABLE(PrefsOptim)

class TXiPrefsOptim : public TXiPrefsOptim_Base {
  NV_CLASSE(TXiPrefsOptim, TXiPrefsOptim_Base)
 public:
  using TXiPrefsOptim_Base::TXiPrefsOptim_Base;

  inline static constexpr int32_t NbTrousParDefaut = 2;

  // Every field zero, then no preference and 2 hours of gaps.
  void InitialiserArticle(TypePrefsOptim& APrefsOptim) override;
  // The resource's record (0 or 1 number).
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // A copy of the resource's record; without one, the defaults with that genre and number (Ident 0).
  // Never creates a record.
  TypePrefsOptim GetOrDefault(TypeGenreRessource AGenreRessource, uint32_t ANumeroRessource);
};

#define NV_TABLE_PrioriteRessourceGroupeDeSalles(E)                                                           \
  E(Champ, uint32_t, Ident)                                                                                   \
  E(Champ, uint32_t, NumeroGroupeDeSalles)                                                                    \
  E(Champ, uint32_t, NumeroRessource)                                                                         \
  E(Champ, TypeGenreRessource, GenreRessource)                                                                \
  E(Champ, uint32_t, PrioriteRessource)                                                                       \
  E(Table, Classe)                                                                                            \
  E(Table, Groupe)                                                                                            \
  E(Table, PartieDeClasse)                                                                                    \
  E(Table, Professeur)                                                                                        \
  E(Table, Salle)                                                                                             \
  E(Index, GroupeEtRessource, Unique, "NumeroGroupeDeSalles", "GenreRessource", "NumeroRessource")            \
  E(Index, GroupeEtGenreEtPriorite, NonUnique, "NumeroGroupeDeSalles", "GenreRessource", "PrioriteRessource") \
  E(Reference, "NumeroGroupeDeSalles", Salle, NullInterdit)                                                   \
  E(ReferenceDuGenre, "NumeroRessource", GenreRessource, NullInterdit)                                        \
  E(Cle, NumeroArticleDeGroupeEtRessource, GroupeEtRessource, NumeroGroupeDeSalles, GenreRessource, NumeroRessource)

NV_TABLE(PrioriteRessourceGroupeDeSalles)

class TXiPrioriteRessourceGroupeDeSalles : public TXiPrioriteRessourceGroupeDeSalles_Base {
  NV_CLASSE(TXiPrioriteRessourceGroupeDeSalles, TXiPrioriteRessourceGroupeDeSalles_Base)
 public:
  using TXiPrioriteRessourceGroupeDeSalles_Base::TXiPrioriteRessourceGroupeDeSalles_Base;

  // Every field zero, the genre Classe.
  void InitialiserArticle(TypePrioriteRessourceGroupeDeSalles& APriorite) override;
  // The resource's priorities, in ascending article number.
  TCardinalDynArray NumerosArticlesDeRessourceNumeroEtGenre(uint32_t ANumero, TypeGenreRessource AGenre);
  // A group's priorities by genre, then increasing priority (index 3).
  TCardinalDynArray NumerosArticlesDeGroupeDeSallesNumero(uint32_t ANumero);
};

#define NV_TABLE_RelationAssouplissementMatiereRessource(E)                                                          \
  E(Champ, uint32_t, Ident)                                                                                          \
  E(Champ, TypeDiagnostic, Diagnostic)                                                                               \
  E(Champ, TypeGenreRessource, GenreRessource)                                                                       \
  E(Champ, uint32_t, NumeroRessource)                                                                                \
  E(Champ, uint32_t, NumeroMatiere)                                                                                  \
  E(Table, Classe)                                                                                                   \
  E(Table, Matiere)                                                                                                  \
  E(Index, DiagnosticRessourceEtMatiere, Unique, "Diagnostic", "GenreRessource", "NumeroRessource", "NumeroMatiere") \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                                               \
  E(ReferenceDuGenre, "NumeroRessource", GenreRessource, NullInterdit)                                               \
  E(Cle, NumeroArticleDeDiagnosticRessourceEtMatiere, DiagnosticRessourceEtMatiere, Diagnostic, GenreRessource,      \
    NumeroRessource, NumeroMatiere)                                                                                  \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)

NV_TABLE(RelationAssouplissementMatiereRessource)

class TXiRelationAssouplissementMatiereRessource
    : public TAvecArticleVide<TXiRelationAssouplissementMatiereRessource_Base> {
  NV_CLASSE(TXiRelationAssouplissementMatiereRessource, TXiRelationAssouplissementMatiereRessource_Base)
 public:
  using TAvecArticleVide<TXiRelationAssouplissementMatiereRessource_Base>::TAvecArticleVide;

  // DiagAucun, the empty class and the empty subject (0 while their tables have none).
  void InitialiserArticle(TypeRelationAssouplissementMatiereRessource& ARelation) override;
  // A relaxation is never modified.
  bool EstModifiable(uint32_t /*ANumero*/) override { return false; }
  // The relaxations of the class (genre Classe only), in ascending article number.
  TCardinalDynArray NumerosArticlesDeRessourceNumero(uint32_t ANumero);
};

}  // namespace nv
