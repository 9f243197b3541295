// Table units of next year's forecast teachers:
// - `TXiProfesseurPrevisionnel`: a teaching position of the forecast, a number of hours of one subject
//   alignment to be given by one teacher: the wished teacher, the proposed one (set by the distribution
//   of services with the state of the position), the discipline required; a grouping position has no
//   subject alignment of its own.
// - `TXiRelationProfesseurPrevisionnel`: links from a grouping position (the father) to the positions it
//   groups, to any depth; a position is the child of at most one link.
//
// On a damaged base (a loop of links) the walks still end: each position's links are followed once.
// Every look-up answers 0, False or an empty result for a missing article and never raises. The tables
// given to the constructors are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/duree.h"
#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// The state of a position in the distribution of services, and why the distribution failed.
NV_ENUM(TypeEtatServiceRepart, uint8_t, NonAttribue, Attribue, VerrouilleRepart, EnEchecRepart)
NV_ENUM(TypeCauseEchecRepart, uint8_t, ceInconnu, cePasDeProfPourMatiere, cePasDeProfPourNiveau,
        cePasDeProfPourDiscipline, ceProfAutoIncompatible, ceProfsIncompatibles, ceMemeProfPourCoursComplexe,
        ceIncompatibiliteIndispProfs, ceHSMaxProfAtteint, ceMaxClasseAtteintPourNiveau)

#define NV_TABLE_ProfesseurPrevisionnel(E)                                                            \
  E(Champ, uint32_t, Ident)                                                                           \
  E(Champ, uint32_t, NumeroAlignementMatiere)                                                         \
  E(Champ, uint32_t, NumeroProfSouhaite)                                                              \
  E(Champ, uint32_t, NumeroProfPropose)                                                               \
  E(Champ, uint32_t, NumeroDiscipline)                                                                \
  E(Champ, bool, ProfDeLaDiscipline)                                                                  \
  E(Champ, TypeDuree, Duree)                                                                          \
  E(Champ, TypeEtatServiceRepart, EtatService)                                                        \
  E(Champ, TypeCauseEchecRepart, CauseEchec)                                                          \
  E(Champ, bool, EstRattache)                                                                         \
  E(Champ, bool, Desactive)                                                                           \
  E(Table, AlignementMatierePrevisionnel)                                                             \
  E(Table, Discipline)                                                                                \
  E(Table, Professeur)                                                                                \
  E(Index, ActifEtAlignementMatiere, NonUnique, "!Desactive", "NumeroAlignementMatiere")              \
  E(Index, AlignementMatiere, NonUnique, "NumeroAlignementMatiere")                                   \
  E(Index, ProfSouhaiteProfProposeEtAlignement, NonUnique, "NumeroProfSouhaite", "NumeroProfPropose", \
    "NumeroAlignementMatiere")                                                                        \
  E(Index, ProfProposeProfSouhaiteEtAlignement, NonUnique, "NumeroProfPropose", "NumeroProfSouhaite", \
    "NumeroAlignementMatiere")                                                                        \
  E(Index, DisciplineProfSouhaiteEtProfPropose, NonUnique, "NumeroDiscipline", "NumeroProfSouhaite",  \
    "NumeroProfPropose")                                                                              \
  E(Index, EtatEtRattache, NonUnique, "EtatService", "EstRattache")                                   \
  E(Reference, "NumeroAlignementMatiere", AlignementMatierePrevisionnel, NullAutorise)                \
  E(Reference, "NumeroDiscipline", Discipline, NullAutorise)                                          \
  E(Reference, "NumeroProfPropose", Professeur, NullAutorise)                                         \
  E(Reference, "NumeroProfSouhaite", Professeur, NullAutorise)                                        \
  E(Liste, NumerosArticlesDAlignementMatiereNumero, NumeroAlignementMatiere)                          \
  E(Liste, NumerosArticlesDeDisciplineNumero, NumeroDiscipline)                                       \
  E(Liste, NumerosArticlesDeProfProposeNumero, NumeroProfPropose)                                     \
  E(Liste, NumerosArticlesDeProfSouhaiteNumero, NumeroProfSouhaite)

NV_TABLE(ProfesseurPrevisionnel)

class TXiProfesseurPrevisionnel : public TXiProfesseurPrevisionnel_Base {
  NV_CLASSE(TXiProfesseurPrevisionnel, TXiProfesseurPrevisionnel_Base)
 public:
  using TXiProfesseurPrevisionnel_Base::TXiProfesseurPrevisionnel_Base;

  // The emptied record (NonAttribue, ceInconnu), no discipline.
  void InitialiserArticle(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel) override;
  // Brings a record back to the start of the distribution (NonAttribue, ceInconnu, not attached),
  // every other field kept; the table is not touched.
  static void InitialiserPourRepartition(TypeProfesseurPrevisionnel& AProfesseurPrevisionnel);
  // The position's subject alignment; 0 for a missing position.
  uint32_t NumeroAlignementMatiere(uint32_t ANumero);
  // The subject of the position's subject alignment; 0 for a missing position, a grouping, or a
  // missing subject alignment.
  uint32_t NumeroMatiere(uint32_t ANumero);
  // A grouping has no subject alignment, whatever its links.
  static bool EstRegroupement(const TypeProfesseurPrevisionnel& AArticle) {
    return AArticle.NumeroAlignementMatiere == 0;
  }
};

#define NV_TABLE_RelationProfesseurPrevisionnel(E)                      \
  E(Champ, uint32_t, Ident)                                             \
  E(Champ, uint32_t, NumeroPere)                                        \
  E(Champ, uint32_t, NumeroFils)                                        \
  E(Table, ProfesseurPrevisionnel)                                      \
  E(Index, PereEtFils, Unique, "NumeroPere", "NumeroFils")              \
  E(Index, Fils, Unique, "NumeroFils")                                  \
  E(Reference, "NumeroFils", ProfesseurPrevisionnel, NullInterdit)      \
  E(Reference, "NumeroPere", ProfesseurPrevisionnel, NullInterdit)      \
  E(Cle, NumeroArticleDePereEtFils, PereEtFils, NumeroPere, NumeroFils) \
  E(Cle, NumeroArticleDeFilsNumero, Fils, NumeroFils)                   \
  E(Liste, NumerosArticlesDeFilsNumero, NumeroFils)                     \
  E(Liste, NumerosArticlesDePereNumero, NumeroPere)

NV_TABLE(RelationProfesseurPrevisionnel)

class TXiRelationProfesseurPrevisionnel : public TXiRelationProfesseurPrevisionnel_Base {
  NV_CLASSE(TXiRelationProfesseurPrevisionnel, TXiRelationProfesseurPrevisionnel_Base)
 public:
  using TXiRelationProfesseurPrevisionnel_Base::TXiRelationProfesseurPrevisionnel_Base;

  // The children of a grouping's links, ascending.
  TCardinalDynArray NumerosFilssDePereNumero(uint32_t ANumero);
  // The link numbers of the grouping's subtree (its links, its children's, ...), each child's links
  // followed once.
  EnsembleCardinal EnsembleRelationsDeProfesseurPrevisionnelPere(uint32_t ANumeroProfesseurPrev);
  // Every existing position below the grouping, ascending, each once; a link to a missing position adds
  // nothing, not even that position's own links. The grouping itself is not in it.
  TCardinalDynArray NumerosFilsDeProfesseurPrevisionnel(uint32_t ANumeroProfesseurPrev);
  // Whether the position is some link's child.
  bool ProfesseurPrevisionnelNumeroEstFils(uint32_t ANumeroProfesseurPrevisionnel) {
    return NumeroArticleDeFilsNumero(ANumeroProfesseurPrevisionnel) != 0;
  }
  // The father of the position's link; the position itself when it is nobody's child.
  uint32_t NumeroProfesseurPrevisionnelPereDeProfesseurPrevisionnelNumero(uint32_t ANumeroFils);
  // The positions of a wished (index 4) or proposed (index 5) teacher, in index order; without
  // AAvecLesFils, those that are a link's child are left out. The last keeps only the positions that
  // require a teacher of their discipline.
  TCardinalDynArray NumerosProfesseursPrevisionnelDeProfesseurSouhaiteNumero(uint32_t ANumeroProfesseur,
                                                                             bool AAvecLesFils);
  TCardinalDynArray NumerosProfesseursPrevisionnelDeProfesseurProposeNumero(uint32_t ANumeroProfesseur,
                                                                            bool AAvecLesFils);
  TCardinalDynArray NumerosProfesseurPrevisionnelDeProfProposeNumeroSiProfDeLaDisciplineObligatoire(
      uint32_t ANumeroProfPropose, bool AAvecLesFils);
};

}  // namespace nv
