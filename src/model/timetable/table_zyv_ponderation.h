// Table unit of the weightings (`TXiPonderation`): the ratios (numerator / denominator) by which a
// course's duration is multiplied when services and forecasts are counted. The pair is unique in the
// table (3/2 and 6/4 are two weightings of equal value). The neutral weighting (numerator equal to
// denominator, `FNumeroPonderationNeutre`) is the weighting of a new course and can be neither modified
// nor deleted; the other predefined weightings, registered by number, can be modified but not deleted.
//
// Besides its numbered indexes the table keeps the weightings ordered by value (`FIndexParValeur`, not
// numbered), two values being equal when they are within the reals' tolerance of each other: that is
// not a consistent order (a chain of close values), and the index is kept by operations that stay
// sound whatever the comparison answers.
//
// Invariants: the neutral number is 0 and the set empty after construction and Vider; both follow
// rollbacks. Threads: the base's.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/duree.h"
#include "model/shared/protections.h"
#include "model/shared/table_declaration.h"

namespace nv {

#define NV_TABLE_Ponderation(E)                                            \
  E(Champ, uint32_t, Ident)                                                \
  E(Champ, double, Numerateur)                                             \
  E(Champ, double, Denominateur)                                           \
  E(Champ, bool, DepuisSTSWEB)                                             \
  E(Index, NumerateurEtDenominateur, Unique, "Numerateur", "Denominateur") \
  E(Cle, NumeroArticleDeNumerateurEtDenominateur, NumerateurEtDenominateur, Numerateur, Denominateur)

NV_TABLE(Ponderation)

class TXiPonderation : public TAvecArticlesPreExistants<TXiPonderation_Base> {
  NV_CLASSE(TXiPonderation, TXiPonderation_Base)
 public:
  TXiPonderation();

  // The neutral weighting (0 while unknown).
  uint32_t NumeroPonderationNeutre() const { return FNumeroPonderationNeutre; }
  void SetNumeroPonderationNeutre(uint32_t ANumero) {
    AvantChangementEtatPropre();
    FNumeroPonderationNeutre = ANumero;
  }

  // Numerateur / Denominateur; 0 when the denominator is zero or the quotient is not a number.
  static double Valeur(const TypePonderation& APonderation);
  // The value of an article; 1 when it does not exist.
  double Valeur(uint32_t ANumero);
  // The duration multiplied by the value of the article; unchanged when it does not exist.
  TypeDuree DureePonderee(TypeDuree ADuree, uint32_t ANumero);

  // Only the neutral weighting is fixed; every predefined one stays in place.
  bool EstModifiable(uint32_t ANumero) override {
    return ANumero != FNumeroPonderationNeutre && TXiPonderation_Base::EstModifiable(ANumero);
  }
  bool EstSupprimable(uint32_t ANumero) override {
    return ANumero != FNumeroPonderationNeutre &&
           TAvecArticlesPreExistants<TXiPonderation_Base>::EstSupprimable(ANumero);
  }
  void Vider() override {
    TAvecArticlesPreExistants<TXiPonderation_Base>::Vider();
    FNumeroPonderationNeutre = 0;
  }

  uint32_t FNumeroPonderationNeutre = 0;
  TIndexComparaison<TypePonderation>* FIndexParValeur = nullptr;

 protected:
  void SauverEtatPropre(std::vector<std::function<void()>>& ARestaurations) const override {
    TAvecArticlesPreExistants<TXiPonderation_Base>::SauverEtatPropre(ARestaurations);
    auto* table = const_cast<TXiPonderation*>(this);
    ARestaurations.push_back([table, numero = FNumeroPonderationNeutre] { table->FNumeroPonderationNeutre = numero; });
  }

 private:
  // By value, within the reals' tolerance.
  int ComparerParValeur(const TypePonderation& A, const TypePonderation& B, int32_t ALevel);
};

}  // namespace nv
