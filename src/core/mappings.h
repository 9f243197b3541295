// Mappings: value-type dictionaries that map each key to one value, kept in sorted index arrays
// searched by binary search, with an optional second index sorted by value.
//
// `TEMPLATE_MAPPING` is a record: it is passed and assigned like a number. Its four arrays (couples,
// holes, index by key, index by value) are shared between copies and with the iterators, and each
// write first makes the array it changes its own (copy on write): a copy or an iterator taken earlier
// keeps seeing the mapping as it was. The named instances are MappingCardinalCardinal and
// MappingCardinalEnsembleCardinal; other units instantiate the template with their own types.
//
// Invariants (n = NbAssocsIndexees): slots 0 .. NbAssocs - 1 of Assocs are live couples or holes; the
// NbAssocs - n holes are stacked in Trous (top last) and hold the empty value (0, the empty set);
// IndexParCle[0 .. n - 1] are the live slots in key order, keys distinct; IndexParValeur[0 .. n - 1]
// the same slots in value then key order, kept only with the reverse index. Every value is stored, the
// empty value included. Storage grows by 10 entries at a time and never shrinks.
//
// Iterators are objects (created by Clefs and Valeurs, freed by the caller: they come as UniqueObjet
// and serve directly as the range of a range-for). Threads: a mapping and its copies are used by one
// thread at a time (the sharing counts are the only protection).
#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "core/bisection.h"
#include "core/mappings_types.h"

namespace nv {

template <class TCle, class TValeur, class TOrdreCle = TOrdreMapping<TCle>, class TOrdreValeur = TOrdreMapping<TValeur>>
class TEMPLATE_MAPPING {
 public:
  struct TCouple {
    TCle Cle;
    TValeur Valeur;
  };
  using TAB_ASSOCS = std::shared_ptr<std::vector<TCouple>>;
  using TTableauIndices = std::shared_ptr<std::vector<int32_t>>;

  // The walk of one index of the mapping as it was when the iterator was made. MoveNext steps to the
  // next position and tells whether there was one; Current reads the couple there.
  class TIterateurMapping : public TObject {
    NV_CLASSE(TIterateurMapping, TObject)
   public:
    // The value index when asked and kept by the mapping, otherwise the key index.
    TIterateurMapping(const TEMPLATE_MAPPING& AMapping, bool ATriParValeur, bool AReverse)
        : FIndex(ATriParValeur && AMapping.AvecLookupInverse ? AMapping.IndexParValeur : AMapping.IndexParCle),
          FLimIndex(AReverse ? 0 : AMapping.NbAssocsIndexees - 1),
          FIndexCourant(AReverse ? AMapping.NbAssocsIndexees : -1),
          FReverse(AReverse),
          FAssocs(AMapping.Assocs),
          FNombre(AMapping.NbAssocsIndexees) {}

    bool MoveNext() {
      if (FIndexCourant == FLimIndex) return false;
      FIndexCourant += FReverse ? -1 : 1;
      return true;
    }

   protected:
    // ERangeError outside the walk (before the first MoveNext of an empty or backward walk).
    const TCouple& CoupleCourant() const {
      if (FIndexCourant < 0 || FIndexCourant >= FNombre) detail::LeverErreurEtendue();
      return (*FAssocs)[static_cast<size_t>((*FIndex)[static_cast<size_t>(FIndexCourant)])];
    }

   private:
    std::shared_ptr<const std::vector<int32_t>> FIndex;
    int32_t FLimIndex;
    int32_t FIndexCourant;
    bool FReverse;
    std::shared_ptr<const std::vector<TCouple>> FAssocs;
    int32_t FNombre;  // the live couples when the iterator was made
  };

  // Gives the keys (Clef) or the values (Valeur) of the walk; usable as the range of a range-for,
  // itself or through the UniqueObjet that holds it.
  template <class TElement, bool AClef>
  class TIterateurElement : public TIterateurMapping {
   public:
    using TIterateurMapping::TIterateurMapping;

    const TElement& Current() const {
      if constexpr (AClef)
        return this->CoupleCourant().Cle;
      else
        return this->CoupleCourant().Valeur;
    }
    TIterateurElement& GetEnumerator() { return *this; }

    class TPas {
     public:
      TPas(TIterateurElement* AIterateur, bool AValide) : FIterateur(AIterateur), FValide(AValide) {}
      const TElement& operator*() const { return FIterateur->Current(); }
      TPas& operator++() {
        FValide = FIterateur->MoveNext();
        return *this;
      }
      bool operator==(std::default_sentinel_t) const { return !FValide; }

     private:
      TIterateurElement* FIterateur;
      bool FValide;
    };
    TPas begin() { return TPas(this, this->MoveNext()); }
    std::default_sentinel_t end() const { return {}; }
  };

  class TIterateurMappingClef : public TIterateurElement<TCle, true> {
    NV_CLASSE(TIterateurMappingClef, TIterateurMapping)
   public:
    using TIterateurElement<TCle, true>::TIterateurElement;
    // The range-for over the iterator held by the UniqueObjet that Clefs answers.
    friend auto begin(const UniqueObjet<TIterateurMappingClef>& AIterateur) { return AIterateur->begin(); }
    friend std::default_sentinel_t end(const UniqueObjet<TIterateurMappingClef>&) { return {}; }
  };
  class TITerateurMappingValeur : public TIterateurElement<TValeur, false> {
    NV_CLASSE(TITerateurMappingValeur, TIterateurMapping)
   public:
    using TIterateurElement<TValeur, false>::TIterateurElement;
    friend auto begin(const UniqueObjet<TITerateurMappingValeur>& AIterateur) { return AIterateur->begin(); }
    friend std::default_sentinel_t end(const UniqueObjet<TITerateurMappingValeur>&) { return {}; }
  };

  // Sets the reverse index option and empties the mapping.
  void Initialiser(bool AAvecLookupInverse) {
    AvecLookupInverse = AAvecLookupInverse;
    Vider();
  }
  // Both counts 0 and the holes stack released; the couples and indexes keep their storage.
  void Vider() {
    Trous.reset();
    NbAssocs = NbAssocsIndexees = 0;
  }

  // Replaces the value of a present key, else adds the couple.
  void SetValeur(const TCle& ACle, const TValeur& AValeur) {
    int32_t p = 0;
    if (RechercherCle(ACle, p))
      Remplacer(p, AValeur);
    else
      Ajouter(p, ACle, AValeur);
  }
  // The key's value (a copy), or the empty value when the key is absent.
  TValeur GetValeur(const TCle& ACle) const {
    int32_t p = 0;
    return RechercherCle(ACle, p) ? CoupleParCle(p).Valeur : TValeur{};
  }
  void Supprimer(const TCle& ACle) {
    int32_t p = 0;
    if (RechercherCle(ACle, p)) Retirer(p);
  }
  bool CleEstPresente(const TCle& ACle) const {
    int32_t p = 0;
    return RechercherCle(ACle, p);
  }
  int32_t NombreAssocs() const { return NbAssocsIndexees; }
  bool GetAvecLookupInverse() const { return AvecLookupInverse; }

  UniqueObjet<TIterateurMappingClef> Clefs(bool ATriParValeur, bool AReverse) const {
    return UniqueObjet<TIterateurMappingClef>(Creer<TIterateurMappingClef>(*this, ATriParValeur, AReverse));
  }
  UniqueObjet<TITerateurMappingValeur> Valeurs(bool ATriParValeur, bool AReverse) const {
    return UniqueObjet<TITerateurMappingValeur>(Creer<TITerateurMappingValeur>(*this, ATriParValeur, AReverse));
  }

  // Some key holds exactly this value (found by the value index, or by a scan without it).
  bool ValeurEstPresente(const TValeur& AValeur) const {
    int32_t q = 0;
    if (AvecLookupInverse) return RechercherValeur(AValeur, q);
    for (int32_t p = 0; p < NbAssocsIndexees; ++p)
      if (TOrdreValeur::Comparer(CoupleParCle(p).Valeur, AValeur) == 0) return true;
    return false;
  }

  // Sets: adds one element to the key's set, creating the key with a one-element set when absent.
  template <class TElement>
  requires detail::EstEnsembleMapping<TValeur>::value void AjouterValeur(const TCle& ACle, const TElement& AElement) {
    int32_t p = 0;
    const bool present = RechercherCle(ACle, p);
    TValeur ensemble = present ? CoupleParCle(p).Valeur : TValeur{};
    if (!ensemble.Add(AElement) && present) return;  // already there: nothing changes
    if (present)
      Remplacer(p, ensemble);
    else
      Ajouter(p, ACle, ensemble);
  }
  // Sets: the key's set as an array in ascending order, empty when the key is absent.
  // (A member template, so that the explicit instantiations of non-set mappings leave it out.)
  template <typename V = TValeur>
  requires detail::EstEnsembleMapping<V>::value auto GetValeurEnTableau(const TCle& ACle) const {
    return GetValeur(ACle).ToArray();
  }

  // The stream form: AvecLookupInverse (Boolean), the number of couples (Integer), then each couple
  // (key, value) in key order.
  int32_t Serialiser(IFormatterTypesSimples* AFormatter) const {
    int32_t total = AFormatter->WriteBool(AvecLookupInverse);
    CumulerResultat(total, AFormatter->WriteInteger(NbAssocsIndexees));
    for (int32_t p = 0; p < NbAssocsIndexees; ++p) {
      CumulerResultat(total, TFormeMapping<TCle>::Ecrire(AFormatter, CoupleParCle(p).Cle));
      CumulerResultat(total, TFormeMapping<TValeur>::Ecrire(AFormatter, CoupleParCle(p).Valeur));
    }
    return total;
  }
  // Reads a whole mapping; the mapping changes only when all of it was read (-1 leaves it as it was).
  // EReadError for a negative count or a repeated key.
  int32_t Deserialiser(IFormatterTypesSimples* AFormatter) {
    TEMPLATE_MAPPING lu;
    bool inverse = false;
    int32_t total = AFormatter->ReadBool(inverse);
    int32_t n = 0;
    CumulerResultat(total, total < 0 ? -1 : AFormatter->ReadInteger(n));
    if (total < 0) return total;
    if (n < 0) throw EReadError(MsgMappingInvalide);
    lu.Initialiser(inverse);
    for (int32_t i = 0; i < n; ++i) {
      TCle cle{};
      TValeur valeur{};
      CumulerResultat(total, TFormeMapping<TCle>::Lire(AFormatter, cle));
      if (total >= 0) CumulerResultat(total, TFormeMapping<TValeur>::Lire(AFormatter, valeur));
      if (total < 0) return total;
      int32_t p = 0;
      if (lu.RechercherCle(cle, p)) throw EReadError(MsgMappingInvalide);
      lu.Ajouter(p, cle, valeur);
    }
    *this = std::move(lu);
    return total;
  }
  // The mapping as a per-type serialisation routine (TSerialiseur_).
  static int32_t Serialiseur(TypeModeSerialisation AMode, void* AContenu, IFormatterTypesSimples* AFormatter) {
    auto* mapping = static_cast<TEMPLATE_MAPPING*>(AContenu);
    if (AMode == TypeModeSerialisation::mSerialise) return mapping->Serialiser(AFormatter);
    if (AMode == TypeModeSerialisation::mDeserialise) return mapping->Deserialiser(AFormatter);
    return 0;
  }

 private:
  const TCouple& CoupleParCle(int32_t p) const {
    return (*Assocs)[static_cast<size_t>((*IndexParCle)[static_cast<size_t>(p)])];
  }
  const TCouple& CoupleParValeur(int32_t q) const {
    return (*Assocs)[static_cast<size_t>((*IndexParValeur)[static_cast<size_t>(q)])];
  }

  // Gives the array its own storage before a write (created when nil, copied when shared).
  template <class T>
  static std::vector<T>& Propre(std::shared_ptr<std::vector<T>>& ATableau) {
    if (!ATableau)
      ATableau = std::make_shared<std::vector<T>>();
    else if (ATableau.use_count() > 1)
      ATableau = std::make_shared<std::vector<T>>(*ATableau);
    return *ATableau;
  }
  static void InsererDans(TTableauIndices& AIndex, int32_t ACompte, int32_t APosition, int32_t ASlot) {
    std::vector<int32_t>& index = Propre(AIndex);
    if (static_cast<size_t>(ACompte) >= index.size()) index.resize(static_cast<size_t>(ACompte) + 10);
    std::move_backward(index.begin() + APosition, index.begin() + ACompte, index.begin() + ACompte + 1);
    index[static_cast<size_t>(APosition)] = ASlot;
  }
  static void RetirerDe(TTableauIndices& AIndex, int32_t ACompte, int32_t APosition) {
    std::vector<int32_t>& index = Propre(AIndex);
    std::move(index.begin() + APosition + 1, index.begin() + ACompte, index.begin() + APosition);
  }

  // Binary searches over the first NbAssocsIndexees entries of an index; the position is the final lo.
  bool RechercherCle(const TCle& ACle, int32_t& APosition) const {
    // Keys are unique: the first equal key is the only one.
    return BisectionPremier(
        NbAssocsIndexees, [&](int32_t p) { return TOrdreCle::Comparer(ACle, CoupleParCle(p).Cle); }, APosition);
  }
  // The first position of the value in the value index.
  bool RechercherValeur(const TValeur& AValeur, int32_t& APosition) const {
    return BisectionPremier(
        NbAssocsIndexees, [&](int32_t p) { return TOrdreValeur::Comparer(AValeur, CoupleParValeur(p).Valeur); },
        APosition);
  }
  bool RechercherCoupleParValeur(const TCle& ACle, const TValeur& AValeur, int32_t& APosition) const {
    return BisectionExacte(
        NbAssocsIndexees,
        [&](int32_t p) {
          const TCouple& couple = CoupleParValeur(p);
          const int c = TOrdreValeur::Comparer(AValeur, couple.Valeur);
          return c != 0 ? c : TOrdreCle::Comparer(ACle, couple.Cle);
        },
        APosition);
  }

  void Ajouter(int32_t APosition, const TCle& ACle, const TValeur& AValeur) {
    std::vector<TCouple>& assocs = Propre(Assocs);
    int32_t slot;
    if (NbAssocs == NbAssocsIndexees) {
      if (static_cast<size_t>(NbAssocs) >= assocs.size()) assocs.resize(static_cast<size_t>(NbAssocs) + 10);
      slot = NbAssocs++;
    } else {
      slot = (*Trous)[static_cast<size_t>(NbAssocs - NbAssocsIndexees - 1)];
    }
    assocs[static_cast<size_t>(slot)] = TCouple{ACle, AValeur};
    int32_t q = 0;
    if (AvecLookupInverse) RechercherCoupleParValeur(ACle, AValeur, q);
    InsererDans(IndexParCle, NbAssocsIndexees, APosition, slot);
    if (AvecLookupInverse) InsererDans(IndexParValeur, NbAssocsIndexees, q, slot);
    ++NbAssocsIndexees;
  }
  void Retirer(int32_t APosition) {
    const int32_t slot = (*IndexParCle)[static_cast<size_t>(APosition)];
    if (AvecLookupInverse) {
      int32_t q = 0;
      const TCouple& couple = (*Assocs)[static_cast<size_t>(slot)];
      RechercherCoupleParValeur(couple.Cle, couple.Valeur, q);
      RetirerDe(IndexParValeur, NbAssocsIndexees, q);
    }
    RetirerDe(IndexParCle, NbAssocsIndexees, APosition);
    --NbAssocsIndexees;
    Propre(Assocs)[static_cast<size_t>(slot)].Valeur = TValeur{};
    std::vector<int32_t>& trous = Propre(Trous);
    const int32_t nbTrous = NbAssocs - NbAssocsIndexees;
    if (static_cast<size_t>(nbTrous) > trous.size()) trous.resize(static_cast<size_t>(nbTrous) + 10);
    trous[static_cast<size_t>(nbTrous - 1)] = slot;
  }
  // Keys do not move; with the reverse index the slot moves to the new value's place in value order.
  void Remplacer(int32_t APosition, const TValeur& AValeur) {
    const int32_t slot = (*IndexParCle)[static_cast<size_t>(APosition)];
    if (AvecLookupInverse) {
      const TCle cle = (*Assocs)[static_cast<size_t>(slot)].Cle;
      int32_t q = 0;
      RechercherCoupleParValeur(cle, (*Assocs)[static_cast<size_t>(slot)].Valeur, q);
      RetirerDe(IndexParValeur, NbAssocsIndexees, q);
      --NbAssocsIndexees;
      RechercherCoupleParValeur(cle, AValeur, q);
      InsererDans(IndexParValeur, NbAssocsIndexees, q, slot);
      ++NbAssocsIndexees;
    }
    Propre(Assocs)[static_cast<size_t>(slot)].Valeur = AValeur;
  }

  TAB_ASSOCS Assocs;
  TTableauIndices Trous;
  TTableauIndices IndexParCle;
  TTableauIndices IndexParValeur;
  int32_t NbAssocs = 0;
  int32_t NbAssocsIndexees = 0;
  bool AvecLookupInverse = false;
};

using MappingCardinalCardinal = TEMPLATE_MAPPING<uint32_t, uint32_t>;
using MappingCardinalEnsembleCardinal = TEMPLATE_MAPPING<uint32_t, EnsembleCardinal>;

extern template class TEMPLATE_MAPPING<uint32_t, uint32_t>;
extern template class TEMPLATE_MAPPING<uint32_t, EnsembleCardinal>;

}  // namespace nv
