// Table units of the division of a class (model/timetable/table_zyv_classe.h) into class parts:
// - the partitions (`TXiPartition`): the ways of dividing a class; the parts of one partition are sister
//   parts that together make up the class; a partition name is unique within its class;
// - the class parts (`TXiPartieDeClasse`): sub-groups of a class's pupils that can have their own
//   courses. A part belongs to its class and to at most one partition (0: none). Names are unique within
//   a partition, and all the parts outside any partition share one name space across every class. How a
//   part was made (`GenerationAutomatique`) says what `ValeurGeneration` holds: the subject of a part made
//   for a subject's pupils (a reference by genre: only the subject genre has a table, so for the other
//   genres the value is not checked), 1 or 2 for a halving, a thirds split or boys/girls, else 0.
//   `Fantomitude` (ghost state) lives in memory only; nothing here sets it;
// - the part links (`TXiRelationPartiesDeClasse`): two parts of one class that share pupils. The services
//   store each link both ways, (P1, P2) and (P2, P1), with the same flags; the one-way look-ups rely on it.
//
// The reserved empty part (`FNumeroArticleVide`: empty name, no partition, the reserved empty class) is
// registered by the initial-articles manager after a load (0 until then) and can be neither modified nor
// deleted; `Vider` clears it and a rollback gives it back.
// Look-ups of a number answer a neutral value (0, GAPAucun) for a missing article and never raise.
// The tables given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

// How a partition or a part was made: by the user, for a subject's pupils, by halving the class, by a
// one-third / two-thirds split, boys and girls apart, by the product itself.
NV_ENUM(TypeGenreGenerationAutomatiquePartie, uint8_t, GAPAucun, GAPMatiere, GAPDedoublement, GAPUnTiersDeuxTiers,
        GAPFillesGarcons, GAPAutre)
// Whether a part is a ghost part: not one, one the class can stand in for, one because all its sisters
// are together.
NV_ENUM(TypeFantomitudePartie, uint8_t, fPartieNonFantome, fPartieFantomeSubstituableClasse,
        fPartieFantomeCarToutesSoeursEnsembles)

// --- Partitions ---

#define NV_TABLE_Partition(E)                                           \
  E(Champ, uint32_t, Ident)                                             \
  E(Champ, TypeChaineCourte12, Nom)                                     \
  E(Champ, uint32_t, NumeroClasse)                                      \
  E(Champ, TColor, CouleurParties)                                      \
  E(Champ, TypeGenreGenerationAutomatiquePartie, GenerationAutomatique) \
  E(Table, Classe)                                                      \
  E(Index, ClasseEtNom, Unique, "NumeroClasse", "Nom")                  \
  E(Index, GenerationAutomatique, NonUnique, "GenerationAutomatique")   \
  E(Reference, "NumeroClasse", Classe, NullInterdit)                    \
  E(Cle, NumeroArticleDeClasseEtNom, ClasseEtNom, NumeroClasse, Nom)    \
  E(Liste, NumerosArticlesDeClasseNumero, NumeroClasse)

NV_TABLE(Partition)

class TXiPartition : public TXiPartition_Base {
  NV_CLASSE(TXiPartition, TXiPartition_Base)
 public:
  using TXiPartition_Base::TXiPartition_Base;

  // Emptied record of the reserved empty class (0 while it is unknown), made by the user.
  void InitialiserArticle(TypePartition& AArticle) override;
  // The class of the partition; 0 when it does not exist.
  uint32_t NumeroClasse(uint32_t ANumeroPartition) const;
  // How the partition was made; GAPAucun when it does not exist.
  TypeGenreGenerationAutomatiquePartie GenerationAutomatiquePartitionNumero(uint32_t ANumeroPartition) const;
};

// --- Class parts ---

#define NV_TABLE_PartieDeClasse(E)                                             \
  E(Champ, uint32_t, Ident)                                                    \
  E(Champ, TypeChaineCourte16, Nom)                                            \
  E(Champ, uint32_t, Effectif)                                                 \
  E(Champ, bool, HorsEnseignement)                                             \
  E(Champ, uint32_t, NumeroClasse)                                             \
  E(Champ, uint32_t, NumeroPartition)                                          \
  E(Champ, uint32_t, NumeroDivisionGEP)                                        \
  E(Champ, TypeChaineCourte16, NomDivisionGEP)                                 \
  E(Champ, TypeGenreGenerationAutomatiquePartie, GenerationAutomatique)        \
  E(Champ, uint32_t, ValeurGeneration)                                         \
  E(Champ, TypeFantomitudePartie, Fantomitude)                                 \
  E(Table, Classe)                                                             \
  E(Table, DivisionGEP)                                                        \
  E(Table, Matiere)                                                            \
  E(Table, Partition)                                                          \
  E(Index, PartitionEtNom, Unique, "NumeroPartition", "Nom")                   \
  E(Index, Classe, NonUnique, "NumeroClasse")                                  \
  E(Index, DivisionGEP, NonUnique, "NumeroDivisionGEP")                        \
  E(Reference, "NumeroClasse", Classe, NullInterdit)                           \
  E(Reference, "NumeroDivisionGEP", DivisionGEP, NullAutorise)                 \
  E(Reference, "NumeroPartition", Partition, NullAutorise)                     \
  E(ReferenceDuGenre, "ValeurGeneration", GenerationAutomatique, NullInterdit) \
  E(Cle, NumeroArticleDePartitionEtNom, PartitionEtNom, NumeroPartition, Nom)  \
  E(Liste, NumerosArticlesDeClasseNumero, NumeroClasse)                        \
  E(Liste, NumerosArticlesDeDivisionGEPNumero, NumeroDivisionGEP)              \
  E(Liste, NumerosArticlesDePartitionNumero, NumeroPartition)

NV_TABLE(PartieDeClasse)

class TXiPartieDeClasse : public TAvecArticleVide<TXiPartieDeClasse_Base> {
  NV_CLASSE(TXiPartieDeClasse, TXiPartieDeClasse_Base)
 public:
  using TAvecArticleVide<TXiPartieDeClasse_Base>::TAvecArticleVide;

  // Emptied record: no class (whoever creates a part gives it its class), no partition, made by the
  // user, not a ghost.
  void InitialiserArticle(TypePartieDeClasse& AArticle) override;
  // The class of a part; 0 when it does not exist (part 0 included).
  uint32_t NumeroClasseDePartieDeClasseNumero(uint32_t ANumeroPartieDeClasse) const;
  // The partition of a part; 0 when it does not exist.
  uint32_t NumeroPartitionDePartieDeClasseNumero(uint32_t ANumeroPartieDeClasse) const;
  // The parts made for a subject's pupils (GAPMatiere) with that subject, in ascending part number.
  TCardinalDynArray NumerosArticlesDeValeurGenerationNumero(uint32_t ANumero);
  // The parts of the class (ascending number) whose partition is not ANumeroPartition: with a partition
  // given, the parts outside any partition are among them.
  TCardinalDynArray ListeDeClasseNumeroHorsPartition(uint32_t ANumeroClasse, uint32_t ANumeroPartition);
  // The parts NumerosArticlesDeClasseNumero answers (through the same class index), in the same order,
  // given to AFaire(number) without a list until it answers true; whether it did. AFaire must not change
  // this table.
  template <class F>
  bool ParcourirPartiesDeClasse(uint32_t ANumeroClasse, F&& AFaire) {
    TypePartieDeClasse masque{};
    masque.NumeroClasse = ANumeroClasse;
    return FIndexParClasse->ParcourirEgaux(masque, 1, AFaire);
  }
};

// --- Part links ---

#define NV_TABLE_RelationPartiesDeClasse(E)                                     \
  E(Champ, uint32_t, Ident)                                                     \
  E(Champ, uint32_t, NumeroPartie1)                                             \
  E(Champ, uint32_t, NumeroPartie2)                                             \
  E(Champ, bool, Obligatoire)                                                   \
  E(Champ, bool, CreationManuelle)                                              \
  E(Table, PartieDeClasse)                                                      \
  E(Index, Parties1Et2, Unique, "NumeroPartie1", "NumeroPartie2")               \
  E(Index, Parties2Et1, NonUnique, "NumeroPartie2", "NumeroPartie1")            \
  E(Reference, "NumeroPartie1", PartieDeClasse, NullInterdit)                   \
  E(Reference, "NumeroPartie2", PartieDeClasse, NullInterdit)                   \
  E(Cle, NumeroArticleDeParties1Et2, Parties1Et2, NumeroPartie1, NumeroPartie2) \
  E(Liste, NumerosArticlesDePartie1Numero, NumeroPartie1)                       \
  E(Liste, NumerosArticlesDePartie2Numero, NumeroPartie2)

NV_TABLE(RelationPartiesDeClasse)

class TXiRelationPartiesDeClasse : public TXiRelationPartiesDeClasse_Base {
  NV_CLASSE(TXiRelationPartiesDeClasse, TXiRelationPartiesDeClasse_Base)
 public:
  using TXiRelationPartiesDeClasse_Base::TXiRelationPartiesDeClasse_Base;

  // The second parts of the links of a first part, ascending (and the reverse).
  TCardinalDynArray NumerosPartie2sDePartie1Numero(uint32_t ANumero);
  TCardinalDynArray NumerosPartie1sDePartie2Numero(uint32_t ANumero);
  // The link (P1, P2); 0 when none.
  uint32_t NumeroDePartie1Et2(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
    return NumeroArticleDeParties1Et2(ANumeroPartie1, ANumeroPartie2);
  }
  // A link (P1, P2) exists (this direction only).
  bool PartiesLiees(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2) {
    return NumeroDePartie1Et2(ANumeroPartie1, ANumeroPartie2) != 0;
  }
  // The parts linked to a part.
  TCardinalDynArray ListePartiesLiees(uint32_t ANumeroPartie) { return NumerosPartie2sDePartie1Numero(ANumeroPartie); }
  // The link (P1, P2) when it exists, then the link (P2, P1) when it exists.
  TCardinalDynArray NumerosArticlesDePartie1ET2(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2);
  // Every link naming the part: as first part (by second part), then as second part (by first part).
  TCardinalDynArray NumerosArticleDePartie1OU2(uint32_t ANumero);
};

}  // namespace nv
