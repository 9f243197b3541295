// Routines over the subject-class constraints of a base (`TXiContrainteMatiereClasse`: a class, two
// subjects, a kind of incompatibility): the duplicate test of the database verifiers, the search by
// (class, subject 1, subject 2, kind), their number and the label of each kind; and the permutation
// window, a window onto a table of per-course pairs of diagnostic sets with a stack of saved positions.
//
// Duplicates: a constraint of a symmetric kind between two different subjects is a duplicate when the
// same class has the same kind with the two subjects swapped; the ordered kinds (`SuccessionInterdite`,
// `OrdreHebdo`) and a constraint of one subject with itself never are.
//
// Permutation window: kept with each base (`TFenetrePermutation`, among the base's transactional
// singletons), empty until a table is attached to it; the window owns the table attached until it is
// released or the base goes. No part of the system attaches one today, so a search finds nothing.
//
// Positions: `ChercherContrainteMatiereClasse` moves the table's current article (its callers save and
// restore it); the duplicate test and the window's search put back what they move.
// Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <string>

#include "kernel/objets_transactionnels.h"
#include "kernel/xi_courant.h"
#include "model/timetable/diagnostic.h"
#include "model/timetable/table_zyv_contrainte_matiere_classe.h"

namespace nv {

class TBaseXiZYV;

// --- the subject-class constraints --------------------------------------------------------------------

// The table's current constraint has its mirror (same class and kind, subjects swapped).
bool ContrainteMatiereClasseEnDouble(TBaseXiZYV& ABase);
// The table on the constraint of those four values; false (the window emptied) when there is none.
bool ChercherContrainteMatiereClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse, uint32_t ANumeroMatiere1,
                                     uint32_t ANumeroMatiere2, TypeIncompatibiliteMatiereClasse AIncompatibilite);
uint32_t NombreContraintesMatiereClasse(TBaseXiZYV& ABase);
// The translated label of a kind; SuccessionImposee (or a value out of the enumeration) leaves
// AResultat as it is.
void LibelleIncompatibiliteMatiereClasse(TypeIncompatibiliteMatiereClasse AIncompatibilite, std::string& AResultat);

// --- the permutation window ----------------------------------------------------------------------------

// A record of the table the window shows: the course (the key of the table's first index), its two
// diagnostic sets, and a flag (0: the pair holds).
struct TypeArticlePermutation {
  uint32_t NumeroCours = 0;
  TypeDiagnostics Diagnostics1;
  TypeDiagnostics Diagnostics2;
  uint8_t Drapeau = 0;
};
using TXiPermutations = TXiCourantType<TypeArticlePermutation>;

class TFenetrePermutation : public TObjetTransactionnel {
  NV_CLASSE(TFenetrePermutation, TObjetTransactionnel)
 public:
  TFenetrePermutation() = default;
  // The table attached is freed first, then the stack.
  ~TFenetrePermutation() override;

  // The window over the table, which the window owns from now on (a table attached before is freed).
  void Attacher(TXiPermutations* ATable);
  // The window's record, nil when no table is attached.
  TypeArticlePermutation* Fenetre() const { return FFenetre; }
  const TypePile& Pile() const { return FPile; }

  // With a table: its current article number pushed.
  void SauverPosition();
  // With a table and a saved position: the last one popped and made current.
  void RestaurerPosition();
  // The table freed, the window empty (the stack kept).
  void Liberer();
  // With a table, between a save and a restore of its position: the course's record by the first index;
  // true when found with a zero flag, its two sets then copied out (left untouched otherwise).
  bool ChercherPermutation(uint32_t ACours, TypeDiagnostics& ADiagnostics1, TypeDiagnostics& ADiagnostics2);

 private:
  TypeArticlePermutation* FFenetre = nullptr;
  TypePile FPile;
};

// The window of the base, made empty on first use.
TFenetrePermutation& FenetrePermutation(TBaseXiZYV& ABase);
void SauverPositionFenetrePermutation(TBaseXiZYV& ABase);
void RestaurerPositionFenetrePermutation(TBaseXiZYV& ABase);
void LibererFenetrePermutation(TBaseXiZYV& ABase);
bool ChercherPermutation(TBaseXiZYV& ABase, uint32_t ACours, TypeDiagnostics& ADiagnostics1,
                         TypeDiagnostics& ADiagnostics2);

}  // namespace nv

NV_RECORD(nv::TypeArticlePermutation, NumeroCours, Diagnostics1, Diagnostics2, Drapeau)
