// The look-up of an article "accents aside", the form the tables offer beside their exact look-ups
// (the `AAuxAccentsPre` operations: a meta-subject by label, a civility by name...), for texts that come
// from imports and may differ from the stored ones by accents, letter case or surrounding blanks.
//
//   TRechercheSansAccents<TypeCivilite>(FIndexParNom).Texte(&TypeCivilite::Nom, ANom).Trouver();
//
// The key is put in a mask record: each text of the key without its accents (the text converted to
// 7-bit ASCII and back, which turns accented Latin letters into their base letters), each other field of
// the key as it is. A short-string field cuts its text to its capacity there, as any record does. A
// walk of the index starts at the mask's place (the first article whose key is not below it) and only
// that first article is examined: its number is the answer when each of its texts equals the given one
// ignoring case and accents (the French locale comparison, `ComparerChainesLocale`) and each other
// field equals the given value; otherwise, or when the walk has no article, the answer is 0. The given
// texts are compared whole, never cut to a field's capacity.
//
// Blanks: by default the given texts are trimmed before the mask is made, and both sides are trimmed
// before the comparison, so that " mme " finds "Mme" wherever it sorts (without the trim of the key the
// walk would start before every name and meet another article first). `SansRogner` compares the texts
// as they are, blanks included.
//
// The index must order by the key's fields, in the order given. Threads: the table's.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/chaine_courte.h"
#include "core/chaines.h"
#include "model/shared/table_famille.h"

namespace nv {

// The text of a record's text field (a string or a short string).
inline const std::string& TexteDuChamp(const std::string& AChamp) { return AChamp; }
template <size_t N>
std::string TexteDuChamp(const TChaineCourte<N>& AChamp) {
  return AChamp.VersChaine();
}

// A text without its accents: converted to 7-bit ASCII and back.
inline std::string TexteSansAccents(std::string_view ATexte) {
  return ConvertirSelonEncodage(ATexte, *EncodageDepuisPageDeCode(20127));
}

template <class T>
class TRechercheSansAccents {
 public:
  explicit TRechercheSansAccents(TIndexComparaison<T>* AIndex) : FIndex(AIndex) {}

  // A text of the key, for a field of type std::string or a short string.
  template <class C>
  TRechercheSansAccents& Texte(C T::*AChamp, std::string_view ATexte) {
    FTextes.push_back({[AChamp](T& AMasque, const std::string& ACle) { AMasque.*AChamp = C(ACle); },
                       [AChamp](const T& AArticle) { return std::string(TexteDuChamp(AArticle.*AChamp)); },
                       std::string(ATexte)});
    return *this;
  }
  // Another field of the key, put in the mask as it is and compared exactly.
  template <class C>
  TRechercheSansAccents& Valeur(C T::*AChamp, const C& AValeur) {
    FValeurs.push_back({[AChamp, AValeur](T& AMasque) { AMasque.*AChamp = AValeur; },
                        [AChamp, AValeur](const T& AArticle) { return AArticle.*AChamp == AValeur; }});
    return *this;
  }
  // The texts are compared as they are: neither the key nor the articles' texts are trimmed.
  TRechercheSansAccents& SansRogner() {
    FRogner = false;
    return *this;
  }

  // The number of the first article from the mask's place when it matches the key; 0 otherwise.
  uint32_t Trouver() const {
    T masque{};
    for (const auto& valeur : FValeurs) valeur.Affecter(masque);
    for (const auto& texte : FTextes) texte.Affecter(masque, TexteSansAccents(Preparer(texte.Donne)));
    TypeIter<T> iter = FIndex->InitSearch(masque);
    if (!iter.Suivant()) return 0;
    const T& trouve = iter.FArticle->FContenu;
    for (const auto& valeur : FValeurs)
      if (!valeur.Egale(trouve)) return 0;
    for (const auto& texte : FTextes)
      if (ComparerChainesLocale(Preparer(texte.Lire(trouve)), Preparer(texte.Donne)) != 0) return 0;
    return iter.Numero();
  }

 private:
  struct TTexteCle {
    std::function<void(T&, const std::string&)> Affecter;
    std::function<std::string(const T&)> Lire;
    std::string Donne;
  };
  struct TValeurCle {
    std::function<void(T&)> Affecter;
    std::function<bool(const T&)> Egale;
  };

  std::string_view Preparer(std::string_view ATexte) const { return FRogner ? Rogner(ATexte) : ATexte; }

  TIndexComparaison<T>* FIndex;
  std::vector<TTexteCle> FTextes;
  std::vector<TValeurCle> FValeurs;
  bool FRogner = true;
};

}  // namespace nv
