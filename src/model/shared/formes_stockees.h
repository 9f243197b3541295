// The older stored forms of records: byte images written by older versions, which the tables convert
// to their current records when a base of such a version is read. A form is declared once, as data:
// each field at its offset with its encoding, each padding byte, in offset order, with the form's size.
// From that list the compiler makes the form's record (`Type<X>`: its fields in memory, nothing packed)
// and its one reader over a byte span; the conversion to the current record (`VersCourant`) is written
// by hand beside it.
//
//   #define NV_FORME_NetAutorisationCahierDeTexteTBXAvant11(E)
//     E(Champ, 0, Booleen, SaisieCahierDeTexte)
//     E(Champ, 1, Booleen, ToutConsulter)
//     E(Champ, 2, Booleen, JoindreDocument)
//     E(Bourrage, 3, 1)
//     E(Champ, 4, Integer, TailleMaxDocJoint)
//   NV_FORME_STOCKEE(NetAutorisationCahierDeTexteTBXAvant11, 8, TypeAutorisationCahierDeTexte)
//
// Entries:
//   E(Champ, offset, Booleen | Cardinal | Integer, Nom)
//                       a field: one byte, any non-zero byte being True; four bytes, low byte first
//                       (the encodings of the same names of the stored layouts of the tables,
//                       storage/shared/declaration_stockage.h, which can take these lists over)
//   E(Forme, offset, Y, Nom)
//                       a sub-record in its own stored form `TypeY`, over that form's size
//   E(Bourrage, offset, size)
//                       padding: never read
// The compiler refuses a list whose entries do not follow one another from offset 0 to the declared
// size without gap or overlap.
//
// `NV_FORME_STOCKEE(X, size, Current)`, in namespace nv, makes:
//   struct TypeX {
//     the fields;
//     static constexpr int32_t Taille = size;
//     static TypeX Lire(std::span<const uint8_t>);   the first Taille bytes of the span; a span shorter
//                                                    than the form raises EReadError, and nothing is
//                                                    ever read past Taille bytes
//     Current VersCourant() const;                   written by hand
//   };
// Reading never fails otherwise: every byte pattern is a value of the form. Pure; any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "core/flux.h"
#include "core/formatter.h"
#include "core/octets.h"

namespace nv::formes {

inline constexpr const char* MsgFormeStockeeTronquee = "Enregistrement %s tronqué : %s octets au lieu de %s";

// The encodings of a field: the value it gives and how many bytes it takes.
struct TEncBooleen {
  using Valeur = bool;
  static constexpr int32_t Taille = 1;
  static bool Lire(const uint8_t* AOctets) { return *AOctets != 0; }
};
struct TEncCardinal {
  using Valeur = uint32_t;
  static constexpr int32_t Taille = 4;
  static uint32_t Lire(const uint8_t* AOctets) { return LirePetitBoutiste<uint32_t>(AOctets); }
};
struct TEncInteger {
  using Valeur = int32_t;
  static constexpr int32_t Taille = 4;
  static int32_t Lire(const uint8_t* AOctets) { return LirePetitBoutiste<int32_t>(AOctets); }
};
template <class F>
struct TEncForme {
  using Valeur = F;
  static constexpr int32_t Taille = F::Taille;
  static F Lire(const uint8_t* AOctets) { return F::LireOctets(AOctets); }
};

// The extent of one entry of a form.
struct TPlace {
  int32_t Offset = 0;
  int32_t Taille = 0;
};

enum class TypeDefautPlaces : uint8_t { Aucun, Trou, Chevauchement, Total };

// Whether the entries, in list order, follow one another from 0 to ATaille.
template <size_t N>
constexpr TypeDefautPlaces DefautPlaces(const TPlace (&APlaces)[N], int32_t ATaille) {
  int32_t fin = 0;
  for (const TPlace& place : APlaces) {
    if (place.Offset > fin) return TypeDefautPlaces::Trou;
    if (place.Offset < fin) return TypeDefautPlaces::Chevauchement;
    fin = place.Offset + place.Taille;
  }
  return fin == ATaille ? TypeDefautPlaces::Aucun : TypeDefautPlaces::Total;
}

// EReadError naming the form when the span cannot hold it.
inline void VerifierLongueur(std::span<const uint8_t> AOctets, int32_t ATaille, const char* ANom) {
  if (AOctets.size() < static_cast<size_t>(ATaille))
    throw EReadError(
        FormaterMessage(MsgFormeStockeeTronquee, {ANom, std::to_string(AOctets.size()), std::to_string(ATaille)}));
}

}  // namespace nv::formes

#define NV_FS_ENC_Booleen ::nv::formes::TEncBooleen
#define NV_FS_ENC_Cardinal ::nv::formes::TEncCardinal
#define NV_FS_ENC_Integer ::nv::formes::TEncInteger

// --- the fields ---
#define NV_FSC(K, ...) NV_FSC_##K(__VA_ARGS__)
#define NV_FSC_Champ(O, Enc, N) NV_FS_ENC_##Enc::Valeur N{};
#define NV_FSC_Forme(O, Y, N) Type##Y N{};
#define NV_FSC_Bourrage(...)

// --- the places, in list order ---
#define NV_FSP(K, ...) NV_FSP_##K(__VA_ARGS__)
#define NV_FSP_Champ(O, Enc, N) ::nv::formes::TPlace{O, NV_FS_ENC_##Enc::Taille},
#define NV_FSP_Forme(O, Y, N) ::nv::formes::TPlace{O, Type##Y::Taille},
#define NV_FSP_Bourrage(O, T) ::nv::formes::TPlace{O, T},

// --- the reader ---
#define NV_FSL(K, ...) NV_FSL_##K(__VA_ARGS__)
#define NV_FSL_Champ(O, Enc, N) forme.N = NV_FS_ENC_##Enc::Lire(AOctets + (O));
#define NV_FSL_Forme(O, Y, N) forme.N = ::nv::formes::TEncForme<Type##Y>::Lire(AOctets + (O));
#define NV_FSL_Bourrage(...)

#define NV_FORME_STOCKEE(X, TAILLE, COURANT)                                                                   \
  struct Type##X {                                                                                             \
    static constexpr int32_t Taille = TAILLE;                                                                  \
    static constexpr const char* Nom = "Type" #X;                                                              \
    static constexpr ::nv::formes::TPlace Places[] = {NV_FORME_##X(NV_FSP)};                                   \
    static_assert(::nv::formes::DefautPlaces(Places, Taille) != ::nv::formes::TypeDefautPlaces::Trou,          \
                  "undeclared gap between the entries of Type" #X);                                            \
    static_assert(::nv::formes::DefautPlaces(Places, Taille) != ::nv::formes::TypeDefautPlaces::Chevauchement, \
                  "entries overlap or are out of order in Type" #X);                                           \
    static_assert(::nv::formes::DefautPlaces(Places, Taille) != ::nv::formes::TypeDefautPlaces::Total,         \
                  "the entries of Type" #X " do not end at its declared size");                                \
                                                                                                               \
    static Type##X Lire(std::span<const uint8_t> AOctets) {                                                    \
      ::nv::formes::VerifierLongueur(AOctets, Taille, Nom);                                                    \
      return LireOctets(AOctets.data());                                                                       \
    }                                                                                                          \
    /* The Taille bytes at AOctets (the caller checked them); sub-forms lie inside. */                         \
    static Type##X LireOctets(const uint8_t* AOctets) {                                                        \
      Type##X forme;                                                                                           \
      NV_FORME_##X(NV_FSL) return forme;                                                                       \
    }                                                                                                          \
    COURANT VersCourant() const;                                                                               \
                                                                                                               \
    NV_FORME_##X(NV_FSC)                                                                                       \
  };
