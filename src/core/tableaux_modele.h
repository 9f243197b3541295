// The typed array template: `_ARRAY_Classe` owns the storage of one element type and implements the
// element operations of `TCustomArray` and the element-typed public operations, once for every
// element type. Each instantiation differs only by its per-type method table (empty value, null test,
// comparison, trace, write, read, meta-information) and the parameter class of its element type.
//
// Storage: `FElements` holds exactly the elements in use (positions 0..count-1); the capacity that
// the array reports (`Taille`) is kept apart and grows by `IncrementTaille` when an insertion finds
// the array full. Memory is reserved for that capacity up to a bounded margin above the count (and
// grows geometrically, so appending n elements costs O(n) copies), so a capacity taken from a stream
// costs nothing until elements fill it.
//
// Ownership: object elements are freed by `ViderElement` (and thus `Vider`, `ExtraireElement`, the
// destructor) only when `LibererElements` is true; interface elements hold one counted reference each.
// An iterator does not own its array and sees the changes made while it runs.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/tableaux.h"

namespace nv {

namespace detail {
// A Boolean slot: std::vector<bool> packs its bits and cannot hand out a bool&.
struct TCaseBooleen {
  bool Valeur = false;
};
// Memory reserved ahead of the count, at most (the reported capacity may be larger).
inline constexpr size_t MargeReserveTableau = 4096;
}  // namespace detail

template <MethodesType TMethodes, class TParametre>
class _ARRAY_Classe : public TCustomArray {
 public:
  using T = typename TMethodes::TypeValeur;
  using TypeMethodes = TMethodes;
  using TypeParametre = TParametre;
  using _ARRAY_TableauNatif = std::vector<std::conditional_t<std::is_same_v<T, bool>, detail::TCaseBooleen, T>>;

  // Walks the array from position 0; reads the count at every step.
  class _ARRAY_Iterateur {
   public:
    explicit _ARRAY_Iterateur(_ARRAY_Classe* ATableau) : FTableau(ATableau) {}
    bool MoveNext() { return ++FIndiceCourant < FTableau->GetNombreElements(); }
    T GetCurrent() const { return FTableau->Elements(FIndiceCourant); }
    T Current() const { return GetCurrent(); }

    // Range-for.
    struct Sentinelle {};
    struct Curseur {
      _ARRAY_Iterateur* It;
      bool Valide;
      T operator*() const { return It->GetCurrent(); }
      Curseur& operator++() {
        Valide = It->MoveNext();
        return *this;
      }
      bool operator!=(Sentinelle) const { return Valide; }
    };
    Curseur begin() { return Curseur{this, MoveNext()}; }
    Sentinelle end() { return {}; }

   private:
    _ARRAY_Classe* FTableau;  // not owned
    int32_t FIndiceCourant = -1;
  };

  explicit _ARRAY_Classe(bool ADetacher) : TCustomArray(ADetacher) {}
  _ARRAY_Classe(int32_t ATaille, int32_t AIncrementTaille) : TCustomArray(ATaille, AIncrementTaille) {
    SetTaille(ATaille);
  }
  ~_ARRAY_Classe() override { Vider(); }

  // The element type's empty value (what an out-of-range read answers).
  static T ValeurVide() {
    T v{};
    TMethodes::Vider(v, false);
    return v;
  }

  // --- element operations of TCustomArray ---
  int32_t GetNombreElements() const override { return static_cast<int32_t>(FElements.size()); }
  int32_t GetTaille() const override { return FTaille; }
  void SetTaille(int32_t Value) override {
    if (Value < GetNombreElements()) return;
    FTaille = Value;
    Reserver();
  }
  void ViderElement(int32_t AIndice) override {
    if (DansLimites(AIndice)) ViderStocke(FElements[AIndice], LibererElements());
  }
  TypeResultatComparaison ComparerElements(int32_t AIndice1, int32_t AIndice2, int32_t AMode,
                                           TObject* AParam) override {
    return TMethodes::Comparer(Case(AIndice1), Case(AIndice2), AMode, AParam);
  }
  std::string TracerElement(int32_t AIndice, bool AComplet, TCustomTraceur* ATraceur) override {
    return TMethodes::Tracer(Elements(AIndice), AComplet, ATraceur);
  }
  void SerialiserElement(int32_t AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TMethodes::Serialiser(Case(AIndice), AFormatter, AFormat);
  }
  void DeserialiserElement(int32_t AIndice, IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    Case(AIndice) = TMethodes::Deserialiser(AFormatter, AFormat);
  }
  void ExtraireElement(int32_t AIndice) override {
    if (!DansLimites(AIndice)) return;
    ViderElement(AIndice);
    FElements.erase(FElements.begin() + AIndice);
  }
  bool EstValeurNulle(int32_t AIndice) const override {
    return !DansLimites(AIndice) || TMethodes::EstValeurNulle(Case(AIndice));
  }
  void Assign(TCustomArray* ATableau) override {
    if (ATableau == this) return;
    TCustomArray::Assign(ATableau);
    if (!ATableau) return;
    const _ARRAY_Classe& source = Instanciation(ATableau);
    FTaille = source.GetNombreElements();
    FElements = source.FElements;  // objects by reference, interfaces with one more reference each
  }
  void Ajouter(TCustomArray* ATableau) override {
    for (const auto& v : ElementsStables(Instanciation(ATableau))) AjouterElement(ValeurDe(v));
  }
  // Removing this array from itself empties it (every element equals itself); freeing owned objects
  // one value at a time would compare later values with objects already freed.
  void Enlever(TCustomArray* ATableau) override {
    const _ARRAY_Classe& source = Instanciation(ATableau);
    if (&source == this) return Vider();
    for (const auto& v : source.FElements) SupprimerElement(ValeurDe(v));
  }
  void EchangerElements(int32_t AIndice1, int32_t AIndice2) override {
    if (AIndice1 != AIndice2 && DansLimites(AIndice1) && DansLimites(AIndice2))
      std::swap(FElements[AIndice1], FElements[AIndice2]);
  }
  // An element whose insertion is refused (always-sorted array, destination out of range) stays
  // removed and is emptied as ExtraireElement would (an owned object is freed).
  void DeplacerElement(int32_t AIndiceSrc, int32_t AIndiceDst) override {
    if (AIndiceSrc == AIndiceDst || !DansLimites(AIndiceSrc)) return;
    T v = ValeurDe(FElements[AIndiceSrc]);
    FElements.erase(FElements.begin() + AIndiceSrc);
    if (ToujoursTrie() || AIndiceDst < 0 || AIndiceDst > GetNombreElements()) {
      TMethodes::Vider(v, LibererElements());
      return;
    }
    InsererA(AIndiceDst, std::move(v));
    SetTrie(false);
  }

  using TCustomArray::ChercherElementParam;
  void GetElementParam(int32_t AIndice, TCustomParametre* AValeur) override {
    ParametreDe(AValeur).SetValeur(Elements(AIndice));
  }
  void SetElementParam(int32_t AIndice, TCustomParametre* AValeur) override {
    SetElements(AIndice, ParametreDe(AValeur).GetValeur());
  }
  void InsererElementParam(TCustomParametre* AValeur, int32_t AIndice) override {
    InsererElement(ParametreDe(AValeur).GetValeur(), AIndice);
  }
  int32_t AjouterElementParam(TCustomParametre* AValeur) override {
    return AjouterElement(ParametreDe(AValeur).GetValeur());
  }
  int32_t SupprimerValeurParam(TCustomParametre* AValeur, int32_t AMaxElementsASupprimer) override {
    return SupprimerValeur(ParametreDe(AValeur).GetValeur(), AMaxElementsASupprimer);
  }
  bool ChercherElementParam(TCustomParametre* AValeur, int32_t AMode, TObject* AParam, int32_t& AIndiceTrouve,
                            int32_t AIndiceDepart, bool ACroissant) override {
    return ChercherElement(ParametreDe(AValeur).GetValeur(), AMode, AParam, AIndiceTrouve, AIndiceDepart, ACroissant);
  }

  static IPtr<IMetaInfo> DeclarerMetaInfoTypeElements() { return TMethodes::DeclarerMetaInfo(); }

  // --- element-typed operations ---
  // The element, or the empty value out of range.
  T Elements(int32_t AIndice) const { return DansLimites(AIndice) ? ValeurDe(FElements[AIndice]) : ValeurVide(); }
  // Nothing in always-sorted mode or out of range; an owned old element is emptied first.
  void SetElements(int32_t AIndice, const T& AValeur) {
    if (ToujoursTrie() || !DansLimites(AIndice)) return;
    if (LibererElements()) ViderElement(AIndice);
    Case(AIndice) = AValeur;
    SetTrie(false);
  }
  // Nothing in always-sorted mode or outside 0..count.
  void InsererElement(const T& AValeur, int32_t AIndice) {
    if (ToujoursTrie() || AIndice < 0 || AIndice > GetNombreElements()) return;
    InsererA(AIndice, AValeur);
    SetTrie(false);
  }
  // The position where the value was put or, for a refused duplicate, that of the equal element.
  int32_t AjouterElement(const T& AValeur) {
    if (!ToujoursTrie()) {
      const int32_t position = GetNombreElements();
      InsererA(position, AValeur);
      SetTrie(false);
      return position;
    }
    int32_t position = 0;
    if (!ChercherElement(AValeur, ModeComparaison(), ParamComparaison(), position, 0, true) || DoublonsAutorises())
      InsererA(position, AValeur);
    return position;
  }
  // Removes up to AMaxElementsASupprimer equal elements (all of them when negative); the number removed.
  // The elements removed are emptied (owned objects freed) once the searches are over, so that no
  // search compares the value with an object already freed.
  int32_t SupprimerValeur(const T& AValeur, int32_t AMaxElementsASupprimer) {
    const T valeur = AValeur;  // AValeur may be one of this array's slots
    _ARRAY_TableauNatif retires;
    int32_t position = 0;
    while (AMaxElementsASupprimer != 0 && ChercherElement(valeur, position, 0, true)) {
      retires.push_back(std::move(FElements[position]));
      FElements.erase(FElements.begin() + position);
      if (AMaxElementsASupprimer > 0) --AMaxElementsASupprimer;
    }
    for (auto& retire : retires) ViderStocke(retire, LibererElements());
    return static_cast<int32_t>(retires.size());
  }
  bool SupprimerElement(const T& AValeur) { return SupprimerValeur(AValeur, -1) > 0; }

  // Binary search when the array is sorted by (AMode, AParam), linear scan otherwise. Ascending: the
  // first position from AIndiceDepart whose element is not before the value; descending: the last
  // position up to AIndiceDepart whose element is not after it. The answer: an equal element was met.
  bool ChercherElement(const T& AValeur, int32_t AMode, TObject* AParam, int32_t& AIndiceTrouve, int32_t AIndiceDepart,
                       bool ACroissant) const {
    AIndiceTrouve = AIndiceDepart;
    const int32_t n = GetNombreElements();
    if (AIndiceDepart < 0 || AIndiceDepart >= n) return false;
    if (Trie() && AMode == ModeComparaison() && AParam == ParamComparaison())
      return ACroissant ? DichotomieCroissante(AValeur, AMode, AParam, AIndiceTrouve, AIndiceDepart)
                        : DichotomieDecroissante(AValeur, AMode, AParam, AIndiceTrouve, AIndiceDepart);
    const int32_t pas = ACroissant ? 1 : -1;
    int32_t i = AIndiceDepart;
    for (; i >= 0 && i < n; i += pas) {
      const TypeResultatComparaison r = TMethodes::Comparer(AValeur, Case(i), AMode, AParam);
      if (r == 0 || (r != -1 && r != 1)) {
        AIndiceTrouve = i;
        return r == 0;
      }
    }
    AIndiceTrouve = i;
    return false;
  }
  bool ChercherElement(const T& AValeur, int32_t& AIndiceTrouve, int32_t AIndiceDepart, bool ACroissant) const {
    return ChercherElement(AValeur, ModeComparaison(), ParamComparaison(), AIndiceTrouve, AIndiceDepart, ACroissant);
  }
  bool ElementExiste(const T& AValeur) const {
    int32_t position = 0;
    return ChercherElement(AValeur, position, 0, true);
  }
  // False for an empty array; otherwise every element exists in AContenant (with its own mode).
  bool EstInclusDans(const _ARRAY_Classe& AContenant) const {
    if (FElements.empty()) return false;
    for (const auto& v : FElements)
      if (!AContenant.ElementExiste(ValeurDe(v))) return false;
    return true;
  }

  // `for (T v : tableau.GetEnumerator())` walks the elements.
  _ARRAY_Iterateur GetEnumerator() { return _ARRAY_Iterateur(this); }

 protected:
  void SetNombreElements(int32_t Value) override {
    const auto n = static_cast<size_t>(std::max<int32_t>(Value, 0));
    if (n > FElements.size()) {
      FElements.reserve(n);
      while (FElements.size() < n) FElements.emplace_back(Stocke(ValeurVide()));
    } else {
      FElements.resize(n, Stocke(ValeurVide()));
    }
    if (Value > FTaille) FTaille = Value;
  }
  int32_t TailleMinimaleElement() const override {
    return std::is_arithmetic_v<T> ? static_cast<int32_t>(sizeof(T)) : 1;
  }

  // The slot of a position (no range test).
  auto& Case(int32_t AIndice) {
    if constexpr (std::is_same_v<T, bool>)
      return FElements[AIndice].Valeur;
    else
      return FElements[AIndice];
  }
  const auto& Case(int32_t AIndice) const {
    if constexpr (std::is_same_v<T, bool>)
      return FElements[AIndice].Valeur;
    else
      return FElements[AIndice];
  }
  // Replaces the whole content (count and capacity = the length), without any rule.
  void RemplacerContenu(_ARRAY_TableauNatif AElements) {
    Vider();
    FElements = std::move(AElements);
    FTaille = GetNombreElements();
  }
  const _ARRAY_TableauNatif& ElementsNatifs() const { return FElements; }

  static T ValeurDe(const typename _ARRAY_TableauNatif::value_type& AStocke) {
    if constexpr (std::is_same_v<T, bool>)
      return AStocke.Valeur;
    else
      return AStocke;
  }
  static void ViderStocke(typename _ARRAY_TableauNatif::value_type& AStocke, bool ALiberer) {
    if constexpr (std::is_same_v<T, bool>)
      TMethodes::Vider(AStocke.Valeur, ALiberer);
    else
      TMethodes::Vider(AStocke, ALiberer);
  }
  static typename _ARRAY_TableauNatif::value_type Stocke(T AValeur) {
    if constexpr (std::is_same_v<T, bool>)
      return detail::TCaseBooleen{AValeur};
    else
      return AValeur;
  }

 private:
  bool DansLimites(int32_t AIndice) const { return AIndice >= 0 && AIndice < GetNombreElements(); }

  // Reserves memory for the reported capacity (within the margin), growing geometrically so that
  // appending stays linear overall; a capacity set to the count gives the spare memory back.
  void Reserver() {
    const size_t voulu = std::min(static_cast<size_t>(FTaille), FElements.size() + detail::MargeReserveTableau);
    if (voulu > FElements.capacity())
      FElements.reserve(std::max(voulu, FElements.capacity() + FElements.capacity() / 2));
    else if (static_cast<size_t>(FTaille) == FElements.size())
      FElements.shrink_to_fit();
  }

  // Inserts at 0..count; a full array grows by IncrementTaille slots (one at least).
  void InsererA(int32_t AIndice, T AValeur) {
    if (GetNombreElements() == std::numeric_limits<int32_t>::max()) throw std::bad_alloc();
    if (GetNombreElements() >= FTaille) {
      const int64_t nouvelle = static_cast<int64_t>(FTaille) + std::max(IncrementTaille(), 1);
      FTaille = static_cast<int32_t>(std::min<int64_t>(nouvelle, std::numeric_limits<int32_t>::max()));
      Reserver();
    }
    FElements.insert(FElements.begin() + AIndice, Stocke(std::move(AValeur)));
  }

  // The array given as this same instantiation; EInvalidCast otherwise.
  static const _ARRAY_Classe& Instanciation(TCustomArray* ATableau) {
    auto* tableau = ConversionDynamique<_ARRAY_Classe>(ATableau);
    if (!tableau) throw EInvalidCast(MsgTranstypageIncorrect);
    return *tableau;
  }
  static TParametre& ParametreDe(TCustomParametre* AValeur) {
    auto* parametre = ConversionDynamique<TParametre>(AValeur);
    if (!parametre) throw EInvalidCast(MsgTranstypageIncorrect);
    return *parametre;
  }
  // A copy of the elements of ASource, which may be this array that the caller's loop changes.
  static _ARRAY_TableauNatif ElementsStables(const _ARRAY_Classe& ASource) { return ASource.FElements; }

  bool DichotomieCroissante(const T& AValeur, int32_t AMode, TObject* AParam, int32_t& AIndiceTrouve,
                            int32_t AIndiceDepart) const {
    bool trouve = false;
    int32_t lo = AIndiceDepart - 1;
    int32_t hi = GetNombreElements();
    while (hi > lo + 1) {
      const int32_t mid = lo + (hi - lo) / 2;
      const TypeResultatComparaison r = TMethodes::Comparer(AValeur, Case(mid), AMode, AParam);
      if (r == -1) {
        hi = mid;
      } else if (r == 0) {
        hi = mid;
        trouve = true;
      } else if (r == 1) {
        lo = mid;
      } else {
        break;
      }
    }
    AIndiceTrouve = hi;
    return trouve;
  }
  bool DichotomieDecroissante(const T& AValeur, int32_t AMode, TObject* AParam, int32_t& AIndiceTrouve,
                              int32_t AIndiceDepart) const {
    bool trouve = false;
    int32_t lo = -1;
    int32_t hi = AIndiceDepart + 1;
    while (hi > lo + 1) {
      const int32_t mid = lo + (hi - lo) / 2;
      const TypeResultatComparaison r = TMethodes::Comparer(AValeur, Case(mid), AMode, AParam);
      if (r == -1) {
        hi = mid;
      } else if (r == 0 || r == 1) {
        lo = mid;
        trouve = trouve || r == 0;
      } else {
        return false;  // AIndiceTrouve stays AIndiceDepart
      }
    }
    AIndiceTrouve = lo;
    return trouve;
  }

  _ARRAY_TableauNatif FElements;
  int32_t FTaille = 0;  // the capacity reported, >= the count
};

}  // namespace nv
