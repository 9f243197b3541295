// Week vectors: one number per week 1 to 52 of the school year (how many hours a resource is replaced
// each week, which resource stands in for another each week, ...), combined with another vector or a
// single value on a set of weeks, and the weeks that satisfy a comparison.
//
// `TVecteurSemaine<T>` is the one template; `TVecteurSemaineCardinal` is its 32-bit unsigned instance
// (arithmetic wraps modulo 2^32, comparisons are unsigned). A signed instance compares signed values
// and wraps its arithmetic the same way (computed on the unsigned type of the same size, so that an
// overflow is never undefined). `TVecteursSemaine<T>` is a list of vectors of a length fixed at
// creation, which it owns. `TVecteurSemaineInteger` and `TListeVecteursSemaineInteger` are the signed
// instances.
//
// Week numbers outside 1 to 52 are ignored everywhere (a filter's weeks 53 to 55 included): no
// operation reads or writes outside the vector, and a value asked for such a week is 0. A position
// outside a list answers no vector. Plain values; one thread at a time.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <type_traits>
#include <vector>

#include "core/domaine.h"

namespace nv {

enum class TypeOperationVecteur : uint8_t { opAjouter, opSoustraire, opMultiplier, opMin, opMax };

template <class T>
class TVecteurSemaine {
  static_assert(std::is_integral_v<T> && sizeof(T) == 4);
  using TNonSigne = std::make_unsigned_t<T>;

 public:
  static constexpr int NombreSemaines = 52;

  TVecteurSemaine() = default;

  void Vider() { FTab.fill(T{}); }
  // The value of the week; 0 outside 1 to 52.
  T GetValeur(int ASemaine) const { return SemaineValide(ASemaine) ? FTab[ASemaine - 1] : T{}; }

  void AffecterSurDomaine(const TypeDomaine& ASemaines, T AValeur) {
    for (int w = 1; w <= NombreSemaines; ++w)
      if (ASemaines.Contient(w)) FTab[w - 1] = AValeur;
  }

  // For k = 0 .. ANombre (ANombre + 1 values), week w = APremiereSemaine + k while w <= 52: when w is
  // in the filter, value[w] := value[w] op ASource[k]. Values beyond the source are never read.
  void OpererVecteur(TypeOperationVecteur AOperation, std::span<const T> ASource, int APremiereSemaine,
                     const TypeDomaine& AFiltre, int ANombre) {
    for (int k = 0; k <= ANombre && static_cast<size_t>(k) < ASource.size(); ++k) {
      const int w = APremiereSemaine + k;
      if (w > NombreSemaines) break;
      if (AFiltre.Contient(w)) FTab[w - 1] = Operer(AOperation, FTab[w - 1], ASource[k]);
    }
  }
  // Every week from APremiereSemaine to 52 in the filter: value[w] := value[w] op AValeur.
  void OpererScalaire(TypeOperationVecteur AOperation, T AValeur, int APremiereSemaine, const TypeDomaine& AFiltre) {
    for (int w = std::max(APremiereSemaine, 1); w <= NombreSemaines; ++w)
      if (AFiltre.Contient(w)) FTab[w - 1] = Operer(AOperation, FTab[w - 1], AValeur);
  }

  void Ajouter(const TVecteurSemaine& ASource) { Ajouter(ASource, TypeDomaine::DomainePlein()); }
  void Ajouter(const TVecteurSemaine& ASource, const TypeDomaine& ASemaines) {
    OpererTout(TypeOperationVecteur::opAjouter, ASource, ASemaines);
  }
  void Soustraire(const TVecteurSemaine& ASource) { Soustraire(ASource, TypeDomaine::DomainePlein()); }
  void Soustraire(const TVecteurSemaine& ASource, const TypeDomaine& ASemaines) {
    OpererTout(TypeOperationVecteur::opSoustraire, ASource, ASemaines);
  }
  void Multiplier(T AValeur) {
    OpererScalaire(TypeOperationVecteur::opMultiplier, AValeur, 1, TypeDomaine::DomainePlein());
  }

  void GarderMin(const TVecteurSemaine& ASource) { GarderMin(ASource, TypeDomaine::DomainePlein()); }
  void GarderMin(const TVecteurSemaine& ASource, const TypeDomaine& ASemaines) {
    OpererTout(TypeOperationVecteur::opMin, ASource, ASemaines);
  }
  void GarderMin(T AValeur) { GarderMin(AValeur, TypeDomaine::DomainePlein()); }
  void GarderMin(T AValeur, const TypeDomaine& ASemaines) {
    OpererScalaire(TypeOperationVecteur::opMin, AValeur, 1, ASemaines);
  }
  void GarderMax(const TVecteurSemaine& ASource) { GarderMax(ASource, TypeDomaine::DomainePlein()); }
  void GarderMax(const TVecteurSemaine& ASource, const TypeDomaine& ASemaines) {
    OpererTout(TypeOperationVecteur::opMax, ASource, ASemaines);
  }
  void GarderMax(T AValeur) { GarderMax(AValeur, TypeDomaine::DomainePlein()); }
  void GarderMax(T AValeur, const TypeDomaine& ASemaines) {
    OpererScalaire(TypeOperationVecteur::opMax, AValeur, 1, ASemaines);
  }

  // One week, without a filter; a week outside 1 to 52 is ignored.
  void Incrementer(int ASemaine, T AValeur) {
    if (SemaineValide(ASemaine))
      FTab[ASemaine - 1] = Operer(TypeOperationVecteur::opAjouter, FTab[ASemaine - 1], AValeur);
  }
  void Decrementer(int ASemaine, T AValeur) {
    if (SemaineValide(ASemaine))
      FTab[ASemaine - 1] = Operer(TypeOperationVecteur::opSoustraire, FTab[ASemaine - 1], AValeur);
  }
  void Incrementer(const TypeDomaine& ASemaines, T AValeur) {
    OpererScalaire(TypeOperationVecteur::opAjouter, AValeur, 1, ASemaines);
  }
  void Decrementer(const TypeDomaine& ASemaines, T AValeur) {
    OpererScalaire(TypeOperationVecteur::opSoustraire, AValeur, 1, ASemaines);
  }

  // True with 0 for a filter without any week 1..52 (weeks 53 to 55 alone are no week); otherwise the
  // value of the filter's first week, and true when every week of the filter holds it, false at the
  // first that differs.
  bool ValeurHomogene(const TypeDomaine& ASemaines, T& AValeur) const {
    AValeur = T{};
    bool trouve = false;
    for (int w = 1; w <= NombreSemaines; ++w) {
      if (!ASemaines.Contient(w)) continue;
      if (!trouve) {
        AValeur = FTab[w - 1];
        trouve = true;
      } else if (FTab[w - 1] != AValeur) {
        return false;
      }
    }
    return true;
  }
  // The greatest value over the weeks of the domain; the type's least value when it holds no week.
  T ValeurMax(const TypeDomaine& ASemaines) const {
    T maximum = std::numeric_limits<T>::min();
    for (int w = 1; w <= NombreSemaines; ++w)
      if (ASemaines.Contient(w)) maximum = std::max(maximum, FTab[w - 1]);
    return maximum;
  }

  TypeDomaine OuEstPlusGrand(T ASeuil) const {
    return Ou([&](int w) { return FTab[w - 1] > ASeuil; });
  }
  TypeDomaine OuEstPlusPetit(T ASeuil) const {
    return Ou([&](int w) { return FTab[w - 1] < ASeuil; });
  }
  TypeDomaine OuEstEgal(T AValeur) const {
    return Ou([&](int w) { return FTab[w - 1] == AValeur; });
  }
  TypeDomaine OuEstPlusGrand(const TVecteurSemaine& ASeuils) const {
    return Ou([&](int w) { return FTab[w - 1] > ASeuils.FTab[w - 1]; });
  }
  TypeDomaine OuEstPlusPetit(const TVecteurSemaine& ASeuils) const {
    return Ou([&](int w) { return FTab[w - 1] < ASeuils.FTab[w - 1]; });
  }

  std::span<const T, NombreSemaines> Valeurs() const { return FTab; }
  bool operator==(const TVecteurSemaine&) const = default;

  // The value of one operation; an unknown code leaves the value unchanged.
  static T Operer(TypeOperationVecteur AOperation, T AValeur, T ASource) {
    switch (AOperation) {
      case TypeOperationVecteur::opAjouter:
        return static_cast<T>(
            static_cast<TNonSigne>(static_cast<TNonSigne>(AValeur) + static_cast<TNonSigne>(ASource)));
      case TypeOperationVecteur::opSoustraire:
        return static_cast<T>(
            static_cast<TNonSigne>(static_cast<TNonSigne>(AValeur) - static_cast<TNonSigne>(ASource)));
      case TypeOperationVecteur::opMultiplier:
        return static_cast<T>(
            static_cast<TNonSigne>(static_cast<TNonSigne>(AValeur) * static_cast<TNonSigne>(ASource)));
      case TypeOperationVecteur::opMin: return std::min(AValeur, ASource);
      case TypeOperationVecteur::opMax: return std::max(AValeur, ASource);
    }
    return AValeur;
  }

 private:
  static bool SemaineValide(int ASemaine) { return ASemaine >= 1 && ASemaine <= NombreSemaines; }
  void OpererTout(TypeOperationVecteur AOperation, const TVecteurSemaine& ASource, const TypeDomaine& ASemaines) {
    OpererVecteur(AOperation, std::span<const T>(ASource.FTab), 1, ASemaines, NombreSemaines - 1);
  }
  template <class F>
  static TypeDomaine Ou(F&& ACondition) {
    TypeDomaine resultat;
    for (int w = 1; w <= NombreSemaines; ++w)
      if (ACondition(w)) resultat.Inclure(w);
    return resultat;
  }

  std::array<T, NombreSemaines> FTab{};
};

// A list of vectors, as many as given at creation, owned.
template <class T>
class TVecteursSemaine {
 public:
  using TVecteur = TVecteurSemaine<T>;

  explicit TVecteursSemaine(size_t ANombre) : FVecteurs(ANombre) {}

  size_t NbVecteurs() const { return FVecteurs.size(); }
  // The vector at a position from 0; nil outside the list.
  TVecteur* GetVecteur(size_t APosition) { return APosition < FVecteurs.size() ? &FVecteurs[APosition] : nullptr; }
  const TVecteur* GetVecteur(size_t APosition) const {
    return APosition < FVecteurs.size() ? &FVecteurs[APosition] : nullptr;
  }

  // Vector by vector with the vector of the same position of the other list; positions the other list
  // lacks are left unchanged.
  void Ajouter(const TVecteursSemaine& AAutre) {
    for (size_t i = 0; i < std::min(FVecteurs.size(), AAutre.FVecteurs.size()); ++i)
      FVecteurs[i].Ajouter(AAutre.FVecteurs[i]);
  }
  void Soustraire(const TVecteursSemaine& AAutre) {
    for (size_t i = 0; i < std::min(FVecteurs.size(), AAutre.FVecteurs.size()); ++i)
      FVecteurs[i].Soustraire(AAutre.FVecteurs[i]);
  }
  // The same vector to every vector of the list.
  void Ajouter(const TVecteur& AVecteur) {
    for (TVecteur& v : FVecteurs) v.Ajouter(AVecteur);
  }
  void Soustraire(const TVecteur& AVecteur) {
    for (TVecteur& v : FVecteurs) v.Soustraire(AVecteur);
  }
  void Vider() {
    for (TVecteur& v : FVecteurs) v.Vider();
  }
  void Incrementer(const TypeDomaine& ASemaines, T AValeur) {
    for (TVecteur& v : FVecteurs) v.Incrementer(ASemaines, AValeur);
  }
  void Decrementer(const TypeDomaine& ASemaines, T AValeur) {
    for (TVecteur& v : FVecteurs) v.Decrementer(ASemaines, AValeur);
  }
  void Multiplier(T AValeur) {
    for (TVecteur& v : FVecteurs) v.Multiplier(AValeur);
  }

 private:
  std::vector<TVecteur> FVecteurs;
};

using TVecteurSemaineCardinal = TVecteurSemaine<uint32_t>;
using TVecteursSemaineCardinal = TVecteursSemaine<uint32_t>;
// The engine's signed instances, which count courses over the weeks of a place.
using TVecteurSemaineInteger = TVecteurSemaine<int32_t>;
using TListeVecteursSemaineInteger = TVecteursSemaine<int32_t>;

}  // namespace nv
