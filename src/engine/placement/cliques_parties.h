// The cliques of class parts: a clique is a maximal set of parts of one class all linked to one another
// (table `RelationPartiesDeClasse`, a link read both ways). The statistics measure a clique like a
// resource: its class's own courses plus those of its parts.
//
// `TClique` computes a class's cliques on demand, numbers them (the smallest number not in use, from 0)
// and keeps them in the store of the base (`TStockageCliques`, one per base among its transactional
// singletons, so each open base keeps its own) until `CalculerToutesLesCliques` empties it or
// `CalculerCliques` runs for the class again: nothing recomputes them when parts or links change.
//
// Store invariants: a clique number is a key of `StockageListesParties` exactly when it is one of
// `StockageNumeroClasse`; it is in `CliquesDeClasse` of its class and in `CliquesDePartie` of each of its
// parts, and nowhere else. A class without parts gets no entry (each request computes again).
//
// Derived state, never stored or sent, kept through transactions as it is. Threads: the thread that
// works on the base.
#pragma once

#include <cstdint>

#include "core/listes.h"
#include "core/mappings.h"
#include "kernel/objets_transactionnels.h"

namespace nv {

class TBaseXiZYV;

struct TypeClique {
  uint32_t NumeroClasse = 0;
  EnsembleCardinal ListeParties;
};

class TStockageCliques : public TObjetTransactionnel {
  NV_CLASSE(TStockageCliques, TObjetTransactionnel)
 public:
  void Initialiser() override;

  MappingCardinalEnsembleCardinal StockageListesParties;  // clique -> its parts
  MappingCardinalCardinal StockageNumeroClasse;           // clique -> its class
  MappingCardinalEnsembleCardinal CliquesDeClasse;        // class -> its cliques
  MappingCardinalEnsembleCardinal CliquesDePartie;        // part -> its cliques
};

// The store of a base, created empty on first use.
TStockageCliques& StockageCliques(TBaseXiZYV& ABase);

class TClique {
 public:
  TClique() = delete;

  static bool Existe(TBaseXiZYV& ABase, uint32_t ANumero);
  // The clique's class and parts; (0, no part) when it is not stored.
  static TypeClique Get(TBaseXiZYV& ABase, uint32_t ANumeroClique);
  // The class's clique numbers, computed first when the class has no entry.
  static EnsembleCardinal ListeCliquesDeClasse(TBaseXiZYV& ABase, uint32_t ANumeroClasse);
  // The part's clique numbers, its class's cliques computed first when the part has no entry; none for a
  // part that does not exist.
  static EnsembleCardinal ListeCliquesDePartie(TBaseXiZYV& ABase, uint32_t ANumeroPartie);
  // Computes the class's cliques again, replacing those stored.
  static void CalculerCliques(TBaseXiZYV& ABase, uint32_t ANumeroClasse);
  // Empties the store: cliques are computed again class by class on demand, numbered from 0 again.
  static void CalculerToutesLesCliques(TBaseXiZYV& ABase);
};

}  // namespace nv
