// Table unit of the subject constraints of classes (`TXiContrainteMatiereClasse`): for a class (0
// allowed) and an ordered pair of subjects, a constraint between their courses (not in the same half-day
// or day, a forbidden or imposed succession, a weekly order, a maximum of hours), one of each kind per
// class and pair. `IncompatibilitesExclusives` tells which existing kinds a new constraint replaces.
//
// SuccessionInterdite and OrdreHebdo are oriented (a constraint and its mirror differ); the other kinds
// are symmetric, and keeping a symmetric constraint and its mirror together is the services' concern.
// No state beyond the articles. Threads: the base's.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "model/shared/table_declaration.h"

namespace nv {

NV_ENUM(TypeIncompatibiliteMatiereClasse, uint8_t, MemeDemiJournee, MemeJournee, DeuxJours, SuccessionInterdite,
        MaxHDemiJournee, MaxHJournee, OrdreHebdo, SuccessionImposee, Rien)
NV_ENUM(TypeGenreSuccessionImposee, uint8_t, gsiAucune, gsiDemiJournee, gsiJplus1)

// An existing constraint of kind AExistante cannot stand beside a new one of kind ANouvelle for the same
// class and ordered pair of subjects.
bool IncompatibilitesExclusives(TypeIncompatibiliteMatiereClasse ANouvelle,
                                TypeIncompatibiliteMatiereClasse AExistante);
// SuccessionInterdite and OrdreHebdo.
bool EstIncompatibiliteOrientee(TypeIncompatibiliteMatiereClasse AIncompatibilite);

#define NV_TABLE_ContrainteMatiereClasse(E)                                                                 \
  E(Champ, uint32_t, Ident)                                                                                 \
  E(Champ, uint32_t, NumeroClasse)                                                                          \
  E(Champ, uint32_t, NumeroMatiere1)                                                                        \
  E(Champ, uint32_t, NumeroMatiere2)                                                                        \
  E(Champ, TypeIncompatibiliteMatiereClasse, Incompatibilite)                                               \
  E(Champ, uint32_t, MaxHeures)                                                                             \
  E(Champ, TypeGenreSuccessionImposee, GenreSuccessionImposee)                                              \
  E(Table, Classe)                                                                                          \
  E(Table, Matiere)                                                                                         \
  E(Index, ClasseEtMatieres, Unique, "NumeroClasse", "NumeroMatiere1", "NumeroMatiere2", "Incompatibilite") \
  E(Index, MatieresEtClasse, NonUnique, "NumeroMatiere1", "NumeroMatiere2", "NumeroClasse")                 \
  E(Index, ClasseEtMatiere2, NonUnique, "NumeroClasse", "NumeroMatiere2", "Incompatibilite")                \
  E(Reference, "NumeroClasse", Classe, NullAutorise)                                                        \
  E(Reference, "NumeroMatiere1", Matiere, NullInterdit)                                                     \
  E(Reference, "NumeroMatiere2", Matiere, NullInterdit)                                                     \
  E(Cle, NumeroArticleDeClasseEtMatieres, ClasseEtMatieres, NumeroClasse, NumeroMatiere1, NumeroMatiere2,   \
    Incompatibilite)                                                                                        \
  E(Liste, NumerosArticlesDeMatiere1Numero, NumeroMatiere1)                                                 \
  E(Liste, NumerosArticlesDeMatiere2Numero, NumeroMatiere2)

NV_TABLE(ContrainteMatiereClasse)

class TXiContrainteMatiereClasse : public TXiContrainteMatiereClasse_Base {
  NV_CLASSE(TXiContrainteMatiereClasse, TXiContrainteMatiereClasse_Base)
 public:
  using TXiContrainteMatiereClasse_Base::TXiContrainteMatiereClasse_Base;

  // Every field zero, then Rien and gsiAucune.
  void InitialiserArticle(TypeContrainteMatiereClasse& AContrainte) override;

  // The class's constraints (index 4).
  TCardinalDynArray NumerosArticlesDeClasseNumero(uint32_t ANumero);
  // Every class and kind of that ordered pair (index 3).
  TCardinalDynArray NumerosArticlesDeMatiere1et2(uint32_t ANoMatiere1, uint32_t ANoMatiere2);
  // The constraints naming the subject first or second, ascending, each once.
  TCardinalDynArray NumerosArticlesDeMatiereNumero(uint32_t ANumeroMatiere);

  bool Existe(uint32_t ANumeroClasse, uint32_t AMatiere1, uint32_t AMatiere2,
              TypeIncompatibiliteMatiereClasse AIncompatibilite);
  bool Existe(uint32_t ANumeroClasse, uint32_t AMatiere1, uint32_t AMatiere2,
              TypeIncompatibiliteMatiereClasse AIncompatibilite, uint32_t& ANumeroContrainte);
  // The mirror (subjects swapped) of a symmetric constraint between two different subjects exists:
  // True and its number; otherwise False and 0.
  bool ContrainteSymetriqueExiste(const TypeContrainteMatiereClasse& AContrainteMatiereClasse,
                                  uint32_t& ANumeroContrainte);
};

}  // namespace nv
