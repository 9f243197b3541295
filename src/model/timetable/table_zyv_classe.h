// Table unit of the classes (`TXiClasse`): the standing groups of pupils that courses, class parts,
// groups, absences, councils and meetings refer to. A class has a unique name (case-insensitive), up to
// two main teachers, an establishment, a calendar, a level, a national division and its own constraints
// article (one per class, created with it by the class service, which is why a record holding only the
// defaults is refused: its constraints reference is 0 and required).
//
// A class without main teacher holds the teacher table's reserved empty article in both main-teacher
// fields, never 0; so the empty teacher counts as main teacher of every class that has none.
//
// The reserved empty class (`FNumeroArticleVide`: the class with an empty name) is registered by the
// initial-articles manager after a load (0 until then); it can be neither modified nor deleted; `Vider`
// clears it and a rollback gives it back. Other tables take it as the default of their class references.
// Look-ups of a class number answer 0 / false for a missing class and never raise.
// The tables and the grid parameters given to the constructor are borrowed. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/chaine_courte.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

class TParametresGrilleContraintes;

#define NV_TABLE_Classe(E)                                             \
  E(Champ, uint32_t, Ident)                                            \
  E(Champ, TypeChaineCourte16, Nom)                                    \
  E(Champ, TypeChaineCourte40, Infos)                                  \
  E(Champ, uint32_t, Effectif)                                         \
  E(Champ, uint32_t, NumeroCalendrier)                                 \
  E(Champ, uint32_t, NumeroNiveau)                                     \
  E(Champ, uint32_t, NumeroProfPrincipal)                              \
  E(Champ, uint32_t, NumeroProfPrincipal2)                             \
  E(Champ, uint32_t, NumeroDivisionGEP)                                \
  E(Champ, TypeChaineCourte16, NomDivisionGEP)                         \
  E(Champ, bool, EstExtraite)                                          \
  E(Champ, uint32_t, NumeroEtablissement)                              \
  E(Champ, TColor, Couleur)                                            \
  E(Champ, uint32_t, NumeroContraintes)                                \
  E(Table, Calendrier)                                                 \
  E(Table, ContraintesClasse)                                          \
  E(Table, DivisionGEP)                                                \
  E(Table, EtablissementBase)                                          \
  E(Table, Niveau)                                                     \
  E(Table, Professeur)                                                 \
  E(Index, Nom, Unique, "Nom")                                         \
  E(Index, ExtraitEtNom, NonUnique, "!EstExtraite", "Nom")             \
  E(Index, DivisionGEP, NonUnique, "NumeroDivisionGEP")                \
  E(Reference, "NumeroCalendrier", Calendrier, NullAutorise)           \
  E(Reference, "NumeroContraintes", ContraintesClasse, NullInterdit)   \
  E(Reference, "NumeroDivisionGEP", DivisionGEP, NullAutorise)         \
  E(Reference, "NumeroEtablissement", EtablissementBase, NullInterdit) \
  E(Reference, "NumeroNiveau", Niveau, NullAutorise)                   \
  E(Reference, "NumeroProfPrincipal", Professeur, NullInterdit)        \
  E(Reference, "NumeroProfPrincipal2", Professeur, NullInterdit)       \
  E(Cle, NumeroArticleDeNom, Nom, Nom)                                 \
  E(Liste, NumerosArticlesDeCalendrierNumero, NumeroCalendrier)        \
  E(Liste, NumerosArticlesDeContraintesNumero, NumeroContraintes)      \
  E(Liste, NumerosArticlesDeDivisionGEPNumero, NumeroDivisionGEP)      \
  E(Liste, NumerosArticlesDEtablissementNumero, NumeroEtablissement)   \
  E(Liste, NumerosArticlesDeNiveauNumero, NumeroNiveau)                \
  E(Liste, NumerosArticlesDeProfPrincipalNumero, NumeroProfPrincipal)  \
  E(Liste, NumerosArticlesDeProfPrincipal2Numero, NumeroProfPrincipal2)

NV_TABLE(Classe)

class TXiClasse : public TAvecArticleVide<TXiClasse_Base> {
  NV_CLASSE(TXiClasse, TXiClasse_Base)
 public:
  TXiClasse(TXiCalendrier* ATableCalendrier, TXiContraintesClasse* ATableContraintesClasse,
            TXiDivisionGEP* ATableDivisionGEP, TXiEtablissementBase* ATableEtablissement, TXiNiveau* ATableNiveau,
            TXiProfesseur* ATableProfesseur, const TParametresGrilleContraintes* AParamGrille)
      : TAvecArticleVide<TXiClasse_Base>(ATableCalendrier, ATableContraintesClasse, ATableDivisionGEP,
                                         ATableEtablissement, ATableNiveau, ATableProfesseur),
        FParametresGrille(AParamGrille) {}

  // Emptied record; no calendar, level, division nor constraints; the teacher table's empty article as
  // both main teachers; the main establishment; pale yellow. Numbers of reserved articles are 0 while
  // their tables have not registered them.
  void InitialiserArticle(TypeClasse& AArticle) override;

  // The classes of which the teacher is first or second main teacher, ascending, each once.
  TCardinalDynArray NumerosClassesDontProfNumeroEstPrincipal(uint32_t ANumeroProf);
  uint32_t NumeroNiveauDeClasseNumero(uint32_t ANumeroClasse) const;
  uint32_t NumeroEtablissementDeClasseNumero(uint32_t ANumeroClasse) const;
  // The class exists, the teacher exists, and it is one of the class's two main teachers.
  bool LeProfNumeroEstProfPrincipalDeClasse(uint32_t ANumeroProf, uint32_t ANumeroClasse) const;

  static constexpr TColor CouleurParDefaut = 0x99FFFF;

  const TParametresGrilleContraintes* FParametresGrille;  // borrowed
};

}  // namespace nv
