// The setters of the parameter blocks, described once each: the modification protocol of a block
// (compare, save the block for the open transactions, store, send the change) and the replay of a
// received change, both driven by the same description.
//
// A setter takes its arguments as one small record R (the index of a meal service, a day, the new
// value...). Its description (`TSetterParametre`) gives the method identifier the change travels
// under and, for each value of R that the command carries, its key, its kind and its role:
//   - Indice: says where the value goes (a service, a day, a week); always sent, required when
//     received, never compared;
//   - Valeur: compared with the stored value; sent with every change; required when received;
//   - SiChange: a field of a record setter: compared; sent only when it differs; when received, a
//     field whose key is absent keeps its current value.
// and the block's side: the stored values at the indices of R (`Actuel`), the store with whatever the
// block recomputes after it (`Stocker`), the public setter that a received command calls (`Appeler`)
// and the test of the indices (`IndicesValides`: a command whose indices are out of range is ignored,
// never written outside an array).
//
// `ModifierParametre` is the protocol: nothing when no compared value differs (unless forced);
// otherwise `CheckInitTransaction`, `Stocker`, and, unless the block manages its changes locally, one
// named parameter per value to send, in the description's order, handed to `NetModifier` under the
// setter's identifier. `RecevoirParametre` is the replay: the indices read first, the current values
// at those indices, each present key applied over them, then the public setter. A missing required
// key raises the parameter dictionary's error; a key of the wrong kind raises EInvalidCast.
//
// Descriptions are constant data (function pointers and literal keys), usable in constant
// expressions. Threads: the block's.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "core/dictionnaire_parametres.h"
#include "core/domaine.h"
#include "core/duree.h"
#include "kernel/parametres_base.h"

namespace nv {

// The kinds of the values of a parameter command, as they travel.
enum class TypeGenreValeurParametre : uint8_t { Booleen, Entier, Cardinal, Chaine, Reel, DateTime, Int64, Domaine };

enum class TypeRoleValeurParametre : uint8_t { Indice, Valeur, SiChange };

// The arguments of the usual setters: one value; an index and a value; two or three indices and a
// value; a pair of values (a start and an end); an index and a pair.
template <class T>
struct TArgValeur {
  T V{};
};
template <class T>
struct TArgIndiceValeur {
  uint32_t I = 0;
  T V{};
};
template <class T>
struct TArgDeuxIndicesValeur {
  uint32_t I = 0, J = 0;
  T V{};
};
template <class T>
struct TArgTroisIndicesValeur {
  uint32_t I = 0, J = 0, K = 0;
  T V{};
};
template <class T>
struct TArgPaire {
  T A{}, B{};
};
template <class T>
struct TArgIndicePaire {
  uint32_t I = 0;
  T A{}, B{};
};

// How a stored value becomes the value its command carries, and back. The plain conversion casts,
// and carries a duration as its number of days.
struct TConversionDirecte {
  template <class K, class T>
  static K Vers(const T& AValeur) {
    if constexpr (std::is_same_v<T, TypeDuree>)
      return AValeur.FValeur;
    else
      return static_cast<K>(AValeur);
  }
  template <class K, class T>
  static void Depuis(const K& AValeur, T& AStocke) {
    if constexpr (std::is_same_v<T, TypeDuree>)
      AStocke = TypeDuree{AValeur};
    else
      AStocke = static_cast<T>(AValeur);
  }
};

// A set carried as a Cardinal bit mask, through the set's conversion class (types_parametres.h).
template <class TMethodes>
struct TConversionEnsemble {
  template <class K, class T>
  static K Vers(const T& AValeur) {
    return TMethodes::EnsembleEnCardinal(AValeur);
  }
  template <class K, class T>
  static void Depuis(const K& AValeur, T& AStocke) {
    AStocke = TMethodes::CardinalEnEnsemble(AValeur);
  }
};

// Four bytes carried as one little-endian Cardinal.
struct TConversionQuatreOctets {
  template <class K, class T>
  static K Vers(const T& AValeur) {
    static_assert(sizeof(T) == 4 && std::is_trivially_copyable_v<T>);
    const auto* o = reinterpret_cast<const uint8_t*>(&AValeur);
    return static_cast<K>(uint32_t{o[0]} | uint32_t{o[1]} << 8 | uint32_t{o[2]} << 16 | uint32_t{o[3]} << 24);
  }
  template <class K, class T>
  static void Depuis(const K& AValeur, T& AStocke) {
    static_assert(sizeof(T) == 4 && std::is_trivially_copyable_v<T>);
    auto* o = reinterpret_cast<uint8_t*>(&AStocke);
    for (int i = 0; i < 4; ++i) o[i] = static_cast<uint8_t>(static_cast<uint32_t>(AValeur) >> (8 * i));
  }
};

namespace descripteurs_detail {

template <TypeGenreValeurParametre G>
struct TGenre;

#define NV_GENRE_VALEUR_PARAMETRE(Genre, TypeC, Make, Nom)                                                            \
  template <>                                                                                                         \
  struct TGenre<TypeGenreValeurParametre::Genre> {                                                                    \
    using Type = TypeC;                                                                                               \
    static TCustomParametre* Fabriquer(const TypeC& AValeur, const std::string& ACle) { return Make(AValeur, ACle); } \
    static bool Lire(const TDictionnaireParametres& AParametres, const std::string& ACle, TypeC& AValeur,             \
                     bool AObligatoire) {                                                                             \
      if (!AObligatoire) return AParametres.TryGet##Nom(ACle, AValeur);                                               \
      AValeur = AParametres.Get##Nom(ACle);                                                                           \
      return true;                                                                                                    \
    }                                                                                                                 \
  };
NV_GENRE_VALEUR_PARAMETRE(Booleen, bool, MakeBoolean, Boolean)
NV_GENRE_VALEUR_PARAMETRE(Entier, int32_t, MakeInteger, Integer)
NV_GENRE_VALEUR_PARAMETRE(Cardinal, uint32_t, MakeCardinal, Cardinal)
NV_GENRE_VALEUR_PARAMETRE(Chaine, std::string, MakeChaine, Chaine)
NV_GENRE_VALEUR_PARAMETRE(Reel, double, MakeReel, Real)
NV_GENRE_VALEUR_PARAMETRE(DateTime, TDateTime, MakeDateTime, DateTime)
NV_GENRE_VALEUR_PARAMETRE(Int64, int64_t, MakeInt64, Int64)
NV_GENRE_VALEUR_PARAMETRE(Domaine, TypeDomaine, MakeDomaine, Domaine)
#undef NV_GENRE_VALEUR_PARAMETRE

template <class M>
struct TMembre;
template <class R, class T>
struct TMembre<T R::*> {
  using Classe = R;
};

// The value of R that a description designates: a member, or element AIndice of an array member.
template <auto Membre, int AIndice>
struct TAcces {
  using Classe = typename TMembre<decltype(Membre)>::Classe;
  static auto& De(Classe& ARecord) {
    if constexpr (AIndice < 0)
      return ARecord.*Membre;
    else
      return (ARecord.*Membre)[AIndice];
  }
  static const auto& De(const Classe& ARecord) {
    if constexpr (AIndice < 0)
      return ARecord.*Membre;
    else
      return (ARecord.*Membre)[AIndice];
  }
};

}  // namespace descripteurs_detail

// One value of a setter's command, over the setter's argument record R.
template <class R>
struct TValeurCommande {
  const char* Cle;
  TypeGenreValeurParametre Genre;
  TypeRoleValeurParametre Role;
  bool (*Egales)(const R& A, const R& B);
  // A new named parameter holding the value of ARecord (owned by the caller).
  TCustomParametre* (*Fabriquer)(const R& ARecord, const std::string& ACle);
  // Reads the key into ARecord: false when it is absent and not required.
  bool (*Lire)(const TDictionnaireParametres& AParametres, const std::string& ACle, R& ARecord, bool AObligatoire);
};

// The description of the value Membre (element AIndice of it when AIndice >= 0), of kind G, carried
// through the conversion TConversion; compared with ==, which is the tolerance for durations and the
// valid-week mask for domains.
template <TypeGenreValeurParametre G, auto Membre, int AIndice = -1, class TConversion = TConversionDirecte>
constexpr TValeurCommande<typename descripteurs_detail::TMembre<decltype(Membre)>::Classe> ValeurCommande(
    const char* ACle, TypeRoleValeurParametre ARole) {
  using R = typename descripteurs_detail::TMembre<decltype(Membre)>::Classe;
  using A = descripteurs_detail::TAcces<Membre, AIndice>;
  using Genre = descripteurs_detail::TGenre<G>;
  using K = typename Genre::Type;
  return TValeurCommande<R>{
      ACle,
      G,
      ARole,
      [](const R& a, const R& b) -> bool { return A::De(a) == A::De(b); },
      [](const R& r, const std::string& cle) -> TCustomParametre* {
        return Genre::Fabriquer(TConversion::template Vers<K>(A::De(r)), cle);
      },
      [](const TDictionnaireParametres& p, const std::string& cle, R& r, bool obligatoire) -> bool {
        K valeur{};
        if (!Genre::Lire(p, cle, valeur, obligatoire)) return false;
        TConversion::template Depuis<K>(valeur, A::De(r));
        return true;
      }};
}

// The description of one setter of the block B.
template <class B, class R, size_t N>
struct TSetterParametre {
  using TypeBloc = B;
  using TypeArguments = R;

  int32_t Id;
  const char* Nom;
  std::array<TValeurCommande<R>, N> Valeurs;
  // The stored values at the indices of AIndices (its indices kept).
  R (*Actuel)(const B& ABloc, const R& AIndices);
  // Stores the values, then recomputes what depends on them.
  void (*Stocker)(B& ABloc, const R& AValeurs);
  // The block's public setter, called with a received command's values.
  void (*Appeler)(B& ABloc, const R& AValeurs);
  // True when the indices of R designate existing entries; nil when R has no index.
  bool (*IndicesValides)(const R& AValeurs);
};

// A description; the block's side may be given as lambdas without capture.
template <class B, class R, size_t N>
constexpr TSetterParametre<B, R, N> DecrireSetter(int32_t AId, const char* ANom,
                                                  const TValeurCommande<R> (&AValeurs)[N],
                                                  std::type_identity_t<R (*)(const B&, const R&)> AActuel,
                                                  std::type_identity_t<void (*)(B&, const R&)> AStocker,
                                                  std::type_identity_t<void (*)(B&, const R&)> AAppeler,
                                                  std::type_identity_t<bool (*)(const R&)> AIndicesValides = nullptr) {
  TSetterParametre<B, R, N> setter{AId, ANom, {}, AActuel, AStocker, AAppeler, AIndicesValides};
  for (size_t i = 0; i < N; ++i) setter.Valeurs[i] = AValeurs[i];
  return setter;
}

// Sends the values of AValeurs under the setter's identifier: every index and compared value, and
// the SiChange fields marked in AChanges (all of them when AChanges is nil). Nothing when the block
// manages its changes locally.
template <class B, class R, size_t N>
void EnvoyerParametre(B& ABloc, const TSetterParametre<B, R, N>& ASetter, const R& AValeurs,
                      const std::array<bool, N>* AChanges = nullptr) {
  if (ABloc.GestionLocale()) return;
  TCustomParametres parametres;
  int32_t nombre = 0;
  for (size_t i = 0; i < N; ++i) {
    const TValeurCommande<R>& valeur = ASetter.Valeurs[i];
    if (valeur.Role == TypeRoleValeurParametre::SiChange && AChanges && !(*AChanges)[i]) continue;
    AddParametre(parametres, nombre, valeur.Fabriquer(AValeurs, valeur.Cle));
  }
  ABloc.NetModifier(ASetter.Id, parametres);
}

// The modification protocol (see the top of this file). AForcer counts as a change. True when the
// values were stored.
template <class B, class R, size_t N>
bool ModifierParametre(B& ABloc, const TSetterParametre<B, R, N>& ASetter, const R& ANouveau, bool AForcer = false) {
  if (ASetter.IndicesValides && !ASetter.IndicesValides(ANouveau)) return false;
  const R actuel = ASetter.Actuel(ABloc, ANouveau);
  std::array<bool, N> changes{};
  bool change = AForcer;
  for (size_t i = 0; i < N; ++i) {
    const TValeurCommande<R>& valeur = ASetter.Valeurs[i];
    if (valeur.Role == TypeRoleValeurParametre::Indice) continue;
    changes[i] = !valeur.Egales(actuel, ANouveau);
    change = change || changes[i];
  }
  if (!change) return false;
  ABloc.CheckInitTransaction();
  ASetter.Stocker(ABloc, ANouveau);
  EnvoyerParametre(ABloc, ASetter, ANouveau, &changes);
  return true;
}

// The replay of a received command (see the top of this file).
template <class B, class R, size_t N>
void RecevoirParametre(B& ABloc, const TSetterParametre<B, R, N>& ASetter, const TDictionnaireParametres& AParametres) {
  R valeurs{};
  for (const TValeurCommande<R>& valeur : ASetter.Valeurs)
    if (valeur.Role == TypeRoleValeurParametre::Indice) valeur.Lire(AParametres, valeur.Cle, valeurs, true);
  if (ASetter.IndicesValides && !ASetter.IndicesValides(valeurs)) return;
  valeurs = ASetter.Actuel(ABloc, valeurs);
  for (const TValeurCommande<R>& valeur : ASetter.Valeurs)
    if (valeur.Role != TypeRoleValeurParametre::Indice)
      valeur.Lire(AParametres, valeur.Cle, valeurs, valeur.Role == TypeRoleValeurParametre::Valeur);
  ASetter.Appeler(ABloc, valeurs);
}

// Replays the command on the setter of identifier AId among ASetters; false when none has it (the
// command then does nothing). A nil dictionary reads as an empty one.
template <class B, class... S>
bool RecevoirSelonIdentifiant(B& ABloc, int32_t AId, const TDictionnaireParametres* AParametres, const S&... ASetters) {
  TDictionnaireParametres vide(true, false);
  const TDictionnaireParametres& parametres = AParametres ? *AParametres : vide;
  bool trouve = false;
  ((!trouve && ASetters.Id == AId ? (trouve = true, RecevoirParametre(ABloc, ASetters, parametres)) : void()), ...);
  return trouve;
}

}  // namespace nv
