// Table units of the MEFs (training modules of the national nomenclature) of the establishment and of
// the subjects each MEF teaches:
// - `TXiMEF`: the MEFs, unique by their pair of codes, each possibly pointing to the MEF read from the
//   national files; a new MEF takes the forecast's default number of pupils per class.
// - `TXiRelationMatiereMEF`: the subjects of each MEF with headcounts, weighting and durations; a new
//   one takes the neutral weighting and the forecast's default number of pupils per group.
// - `TXiRelationRelationsMatiereMEF`: the links from a mother subject-MEF relation to its daughters.
//
// Mothers and daughters: a relation is a mother when its `NumeroRelationMere` is its own number; a
// daughter holds its mother's number there and has exactly one link (mother, daughter). The services
// keep this (a relation created without a mother gets its own number right after its creation); the
// tables only answer from it.
//
// The forecast parameters are read through `TParametresPrevisionnelMEF` (the forecast block implements
// it); nil gives 0. Look-ups answer 0, False, an empty list or an empty set for a missing article. The
// tables and parameters given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "core/duree.h"
#include "core/listes.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/types_cours.h"

namespace nv {

// What the MEF tables read of the forecast parameters: the default numbers of pupils per class (a new
// MEF) and per group (a new subject-MEF relation).
class TParametresPrevisionnelMEF : public TParametresPrevisionnelMatiere {
 public:
  virtual uint32_t NombreElevesParClasseParDefaut() const = 0;
};

#define NV_TABLE_MEF(E)                                         \
  E(Champ, uint32_t, Ident)                                     \
  E(Champ, TypeChaineCourte11, Matricule)                       \
  E(Champ, TypeChaineCourte6, Code)                             \
  E(Champ, TypeChaineCourte5, Code2)                            \
  E(Champ, TypeChaineCourte6, Libelle)                          \
  E(Champ, TypeChaineCourte40, LibelleLong)                     \
  E(Champ, uint32_t, NumeroNiveau)                              \
  E(Champ, uint32_t, NumeroMEFGEP)                              \
  E(Champ, uint32_t, EffectifParClasse)                         \
  E(Champ, uint32_t, EffectifMEF)                               \
  E(Champ, bool, CreationManuelle)                              \
  E(Table, MEFGEP)                                              \
  E(Table, Niveau)                                              \
  E(Index, sParCodes, Unique, "Code", "Code2")                  \
  E(Index, sParMEFGEP, NonUnique, "NumeroMEFGEP")               \
  E(Index, sParLibelleLong, NonUnique, "LibelleLong")           \
  E(Index, sParNiveauEtCode, NonUnique, "NumeroNiveau", "Code") \
  E(Reference, "NumeroMEFGEP", MEFGEP, NullAutorise)            \
  E(Reference, "NumeroNiveau", Niveau, NullAutorise)            \
  E(Cle, NumeroArticleDesParCodes, sParCodes, Code, Code2)      \
  E(Liste, NumerosArticlesDeMEFGEPNumero, NumeroMEFGEP)         \
  E(Liste, NumerosArticlesDeNiveauNumero, NumeroNiveau)

NV_TABLE(MEF)

class TXiMEF : public TXiMEF_Base {
  NV_CLASSE(TXiMEF, TXiMEF_Base)
 public:
  TXiMEF(TXiMEFGEP* ATableMEFGEP, TXiNiveau* ATableNiveau, const TParametresPrevisionnelMEF* AParamPrevisionnel)
      : TXiMEF_Base(ATableMEFGEP, ATableNiveau), FParametresPrevisionnel(AParamPrevisionnel) {}

  // The emptied record, then the forecast's default number of pupils per class.
  void InitialiserArticle(TypeMEF& AMEF) override;
  // The MEF's level; 0 for a missing MEF.
  uint32_t NumeroNiveau(uint32_t ANumeroMEF);
  // The first MEF (index 3 order) of that national MEF; with 0, the first MEF without one.
  uint32_t NumeroMEFDeMEFGEPNumero(uint32_t ANumeroMEFGEP);

  const TParametresPrevisionnelMEF* FParametresPrevisionnel;
};

#define NV_TABLE_RelationMatiereMEF(E)                                                                           \
  E(Champ, uint32_t, Ident)                                                                                      \
  E(Champ, uint32_t, NumeroRelationMere)                                                                         \
  E(Champ, uint32_t, NumeroMatiere)                                                                              \
  E(Champ, uint32_t, NumeroMEF)                                                                                  \
  E(Champ, uint32_t, NumeroPonderation)                                                                          \
  E(Champ, uint32_t, NumeroDiscipline)                                                                           \
  E(Champ, uint32_t, Effectif)                                                                                   \
  E(Champ, uint32_t, EffectifParGroupe)                                                                          \
  E(Champ, TypeDuree, DureeMinimum)                                                                              \
  E(Champ, TypeDuree, DureeMaximum)                                                                              \
  E(Champ, TypeDuree, DureeDedoublee)                                                                            \
  E(Champ, TypeDuree, DureeClasseEtablissement)                                                                  \
  E(Champ, TypeDuree, DureeDedoubleeEtablissement)                                                               \
  E(Champ, TypeDuree, DureeReduiteEtablissement)                                                                 \
  E(Champ, TypeModaliteDElection, ModaliteDElection)                                                             \
  E(Champ, bool, DepuisGEP)                                                                                      \
  E(Champ, bool, Desactivee)                                                                                     \
  E(Champ, bool, CreationManuelle)                                                                               \
  E(Table, Discipline)                                                                                           \
  E(Table, Matiere)                                                                                              \
  E(Table, MEF)                                                                                                  \
  E(Table, Ponderation)                                                                                          \
  E(Index, MEFMatiereModaliteEtMere, NonUnique, "NumeroMEF", "NumeroMatiere", "ModaliteDElection",               \
    "NumeroRelationMere")                                                                                        \
  E(Index, MatiereMEFModaliteEtMere, NonUnique, "NumeroMatiere", "NumeroMEF", "ModaliteDElection",               \
    "NumeroRelationMere")                                                                                        \
  E(Index, MEFMatiereEtModalite, NonUnique, "NumeroMEF", "NumeroMatiere", "ModaliteDElection")                   \
  E(Index, MEFMatieModalPondeEtDurees, NonUnique, "NumeroMEF", "NumeroMatiere", "ModaliteDElection",             \
    "NumeroPonderation", "DureeClasseEtablissement", "DureeDedoubleeEtablissement", "DureeReduiteEtablissement") \
  E(Reference, "NumeroDiscipline", Discipline, NullAutorise)                                                     \
  E(Reference, "NumeroMatiere", Matiere, NullInterdit)                                                           \
  E(Reference, "NumeroMEF", MEF, NullInterdit)                                                                   \
  E(Reference, "NumeroPonderation", Ponderation, NullInterdit)                                                   \
  E(ReferenceInterne, "NumeroRelationMere", NullAutorise)                                                        \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)                                                  \
  E(Liste, NumerosArticlesDeMatiereNumero, NumeroMatiere)                                                        \
  E(Liste, NumerosArticlesDePonderationNumero, NumeroPonderation)                                                \
  E(Liste, NumerosArticlesDeRelationMereNumero, NumeroRelationMere)

NV_TABLE(RelationMatiereMEF)

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
  NV_CLASSE(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base)
 public:
  TXiRelationMatiereMEF(TXiDiscipline* ATableDiscipline, TXiMatiere* ATableMatiere, TXiMEF* ATableMEF,
                        TXiPonderation* ATablePonderation, const TParametresPrevisionnelMEF* AParamPrevisionnel)
      : TXiRelationMatiereMEF_Base(ATableDiscipline, ATableMatiere, ATableMEF, ATablePonderation),
        FParametresPrevisionnel(AParamPrevisionnel) {}

  // The emptied record (durations zero, no mother), then the neutral weighting, no discipline,
  // SansModalite and the forecast's default number of pupils per group.
  void InitialiserArticle(TypeRelationMatiereMEF& ARelation) override;

  // The relations of a MEF, in the order of index 5 (subject, modality, weighting, durations).
  TCardinalDynArray NumerosArticlesDeMEFNumero(uint32_t ANumero);
  // Those of them whose Effectif is AEffectif.
  TCardinalDynArray NumerosArticlesDeMEFNumeroEtEffectif(uint32_t ANumeroMEF, uint32_t AEffectif);
  // The subject of the relation's mother (its own when the mother does not exist) and the relation's
  // own subject; (0, 0) for a missing relation.
  void MatieresDeRelationMatiereMEF(uint32_t ANumeroRelationMatiereMEF, uint32_t& ANoMatiere, uint32_t& ANoSousMatiere);
  // The relations of a subject (index 3 order) whose EffectifParGroupe, or whose discipline, is given.
  TCardinalDynArray NumerosArticlesDeMatiereNumeroDEffectifParGroupe(uint32_t ANumeroMatiere,
                                                                     uint32_t AEffectifParGroupe);
  TCardinalDynArray NumerosArticlesDeMatiereNumeroDeDiscipline(uint32_t ANumeroMatiere, uint32_t ANumeroDiscipline);
  // Whether the relation exists and is its own mother.
  bool EstMere(uint32_t ANumero);

  const TParametresPrevisionnelMEF* FParametresPrevisionnel;
};

#define NV_TABLE_RelationRelationsMatiereMEF(E)                                 \
  E(Champ, uint32_t, Ident)                                                     \
  E(Champ, uint32_t, NumeroRelationMere)                                        \
  E(Champ, uint32_t, NumeroRelationFille)                                       \
  E(Table, RelationMatiereMEF)                                                  \
  E(Index, MereEtFille, NonUnique, "NumeroRelationMere", "NumeroRelationFille") \
  E(Index, Fille, Unique, "NumeroRelationFille")                                \
  E(Reference, "NumeroRelationFille", RelationMatiereMEF, NullInterdit)         \
  E(Reference, "NumeroRelationMere", RelationMatiereMEF, NullInterdit)          \
  E(Cle, NumeroArticleDeRelationFilleNumero, Fille, NumeroRelationFille)        \
  E(Liste, NumerosArticlesDeRelationFilleNumero, NumeroRelationFille)           \
  E(Liste, NumerosArticlesDeRelationMereNumero, NumeroRelationMere)

NV_TABLE(RelationRelationsMatiereMEF)

class TXiRelationRelationsMatiereMEF : public TXiRelationRelationsMatiereMEF_Base {
  NV_CLASSE(TXiRelationRelationsMatiereMEF, TXiRelationRelationsMatiereMEF_Base)
 public:
  using TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base;

  // The number of daughters of a relation.
  uint32_t NombreFillesDeRelationMatiereMEFNumero(uint32_t ANumero);
  // The relation exists, is a mother and has no daughter.
  bool RelationMereSansFille(uint32_t ANumeroMatiereMEF);
  // The relations of a MEF (index 4 of the relations), keeping a mother with daughters only with
  // AAvecMeres and a deactivated relation only with AAvecDesactive.
  EnsembleCardinal EnsembleRelationMatiereMEFDeMEFNumero(uint32_t ANumeroMEF, bool AAvecMeres, bool AAvecDesactive);
};

}  // namespace nv
