// The vocabulary of the stored layouts (declaration_stockage.h): the encodings of a stored field, how a
// stored value meets a field of the in-memory record, and what one conversion works with.
//
// Encodings. Each is a type with its size in the net record (`Taille`), whether it holds a handle of
// the string reserve (`Chaine`), and four transfers:
//   Lire / Ecrire         the value at its offset in the net record (little-endian, byte by byte: a field
//                         is never read by casting the record to a packed structure);
//   LireFlux / EcrireFlux the field through the formatter, for the field-by-field layouts: the count of
//                         bytes moved, or -1 when the formatter fell short (the stored record is then
//                         refused as a whole by the storage object).
// A stored short string never reads past itself: an ANSI string of capacity n (1 + n bytes), an ANSI
// string in a slot of k bytes (length byte and up to k - 1 characters, the rest of the slot being
// alignment padding), a wide one of capacity n (2 + 2n bytes); a stored length beyond what the field
// holds is the short strings' error (Exception with its message), raised while the record is converted,
// except for the bounded ANSI strings, which read the whole slot then.
// Enumerations take one byte in a record and travel through the formatter as their ordinal (4 bytes);
// an ordinal the type does not have is the formatter's range error when read through it, and an error
// of the record's conversion when read from a block.
//
// Conversions. `Affecter` puts a stored value into a field of the record (same type, text into a short
// string, numbers and enumerations between themselves, raw bytes into a plain value of the same size);
// `Extraire` does the reverse. Any other pair fails to compile.
//
// Threads and ownership: pure functions over the bytes given; the context borrows everything it names.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "core/chaine_courte.h"
#include "core/domaine.h"
#include "core/encodage.h"
#include "core/erreur.h"
#include "core/formatter.h"
#include "core/octets.h"
#include "core/type_info.h"
#include "core/type_version.h"
#include "kernel/base_xi.h"
#include "kernel/net_donnees.h"
#include "kernel/xi_client_serveur.h"
#include "model/shared/table_drv_competences.h"
#include "storage/shared/reserve_chaines_net.h"

namespace nv::stockage {

inline constexpr const char* MsgValeurStockeeInconnue = "Valeur %s inconnue du champ %s";
inline constexpr const char* MsgValeurSansEquivalent = "Valeur %s du champ %s sans équivalent stocké";

// The rank of a class among the tables the conversions look up by class: 0, 1, ... in the order the
// classes are first asked for (one counter for the process).
size_t NouveauRangTableVue();
template <class T>
size_t RangTableVue() {
  static const size_t rang = NouveauRangTableVue();
  return rang;
}

// The tables of the base a storage object's conversions looked up by class while it reads a datum: the
// base's tables do not change during a read, and every record of a layout asks for the same few, so
// each is looked up once per read, then found at the rank of its class.
class TTablesVues {
 public:
  // The table of that class in ABase (nil when it has none); ARang: the class's RangTableVue.
  TXiClientServeur_* Table(TBaseXi& ABase, const TClasse& AClasse, size_t ARang) {
    if (&ABase == FBase && ARang < FVues.size() && FVues[ARang].Lecture == FLecture) return FVues[ARang].Table;
    return Chercher(ABase, AClasse, ARang);
  }
  // Forgets every table seen.
  void Oublier() {
    FBase = nullptr;
    ++FLecture;
  }

 private:
  struct TVue {
    uint32_t Lecture = 0;  // the read it was seen in (0: never)
    TXiClientServeur_* Table = nullptr;
  };
  // The first look-up of a class in a read, out of line so that Table's test of a table seen inlines
  // into every conversion's look-up.
  TXiClientServeur_* Chercher(TBaseXi& ABase, const TClasse& AClasse, size_t ARang);
  TBaseXi* FBase = nullptr;
  uint32_t FLecture = 1;
  std::vector<TVue> FVues;
};

// What one conversion of a stored record works with: the storage object, its string reserve, the kind
// of command (C reading a file, M writing one; S never converts), and the record's error result; while
// the storage object reads a datum, the tables it has seen (nil otherwise).
class TContexteCodec {
 public:
  TContexteCodec(TNetXi& ATable, TReserveChainesNet& AReserve, TypeNetCommande ACommande, IPtr<IErreur>& AErreur)
      : Table(ATable), Reserve(AReserve), Commande(ACommande), Erreur(AErreur) {}

  TBaseXi* BaseXi() const { return Table.BaseXi(); }
  // The in-memory table of the storage object (the reading table of the reference errors).
  TXiClientServeur_* Xi() const { return Table.XiObj(); }
  // A sub-error of the record under the storage object's parent of that direction.
  void AjouterErreur(const std::string& ATexte, bool ALecture) {
    if (ALecture)
      Table.AjouterErreurDeserialisation(Erreur, ATexte);
    else
      Table.AjouterErreurSerialisation(Erreur, ATexte);
  }

  TNetXi& Table;
  TReserveChainesNet& Reserve;
  TypeNetCommande Commande;
  IPtr<IErreur>& Erreur;
  TTablesVues* Vues = nullptr;
};

// The formatter of a field-by-field transfer, with its raw-bytes interface when it has one, and the
// kernel's binary formatter behind it when a table's block is read (its strings are then read where
// they lie).
struct TFluxChamps {
  IFormatter* F = nullptr;
  IBinaryFormatter* B = nullptr;
  TBinaryFormatter* Concret = nullptr;
};

// A string of a field-by-field layout read where it lies in the memory stream of AFormatter: its
// bytes go into the reserve as they stand (their handle into AOctets) and the stream moves past them;
// the bytes read. 0, nothing read, when no whole string stands there or when the encoding would change
// its bytes (ReadString then reads it, or refuses what stands there).
int32_t LireChaineEnPlace(TBinaryFormatter& AFormatter, uint8_t* AOctets, TReserveChainesNet& AReserve);

// The table of class T in the base of the conversion; nil when the base has none.
template <class T>
TXiClientServeur_* TableDe(const TContexteCodec& AContexte) {
  TBaseXi* base = AContexte.BaseXi();
  if (!base) return nullptr;
  return AContexte.Vues ? AContexte.Vues->Table(*base, T::ClasseStatique(), RangTableVue<T>())
                        : base->TableDeClasse(T::ClasseStatique());
}

// The table that a genre value designates in the base's genre association; nil when none.
template <class G>
TXiClientServeur_* TableDuGenre(const TContexteCodec& AContexte, G AGenre) {
  TBaseXi* base = AContexte.BaseXi();
  if (!base) return nullptr;
  // Looked up where the association keeps it: this runs for every reference by genre of a load.
  const auto& association = base->InfoParGenre().FAssoc;
  const auto tables = association.find(InfoType<G>());
  const auto ordinal = static_cast<size_t>(AGenre);
  return tables != association.end() && ordinal < tables->second.size() ? tables->second[ordinal] : nullptr;
}

// ATable, about to be looked into by a reading conversion: when it is the conversion's own table, the
// articles read before in the same series are asked into it first (TNetXi::VoirTableChargee).
inline TXiClientServeur_* TableVue(const TContexteCodec& AContexte, TXiClientServeur_* ATable) {
  if (ATable && ATable == AContexte.Xi()) AContexte.Table.VoirTableChargee();
  return ATable;
}

// The text a reference by genre reports when its genre designates no table (none: nothing reported).
constexpr const char* TexteSansTable() { return nullptr; }
constexpr const char* TexteSansTable(const char* ATexte) { return ATexte; }

// A reference whose table follows a genre, read: the article number of the Ident in the table of the
// genre; a genre without table gives 0 and adds ATexteSansTable (when given) to the record's errors.
template <class G>
uint32_t NumeroDuGenre(TContexteCodec& AContexte, G AGenre, uint32_t AIdent, bool AObligatoire, bool ATolere,
                       uint32_t ADefaut, const char* ATexteSansTable) {
  TXiClientServeur_* table = TableVue(AContexte, TableDuGenre(AContexte, AGenre));
  if (!table) {
    if (ATexteSansTable) AContexte.AjouterErreur(ATexteSansTable, true);
    return 0;
  }
  return ConvertirIdentEnNumero(table, AIdent, AObligatoire, AContexte.Xi(), AContexte.Erreur, ATolere, ADefaut);
}
// The same, written: the Ident of the article number; a genre without table gives Ident 0.
template <class G>
uint32_t IdentDuGenre(TContexteCodec& AContexte, G AGenre, uint32_t ANumero, bool AObligatoire, bool ATolere,
                      uint32_t ADefaut, const char* ATexteSansTable) {
  TXiClientServeur_* table = TableDuGenre(AContexte, AGenre);
  if (!table) {
    if (ATexteSansTable) AContexte.AjouterErreur(ATexteSansTable, false);
    return 0;
  }
  return ConvertirNumeroEnIdent(table, ANumero, AObligatoire, AContexte.Xi(), AContexte.Erreur, ATolere, ADefaut);
}

// --- little-endian values at an offset -----------------------------------------------------------------

// A number at its offset, low byte first (a double as the bytes of its 64-bit pattern).
template <class V>
V LireValeur(const uint8_t* AOctets) {
  if constexpr (EntierOrdonne<V>) {
    return LirePetitBoutiste<V>(AOctets);
  } else {
    static_assert(std::is_same_v<V, double>);
    return std::bit_cast<double>(LirePetitBoutiste<uint64_t>(AOctets));
  }
}
template <class V>
void EcrireValeur(uint8_t* AOctets, V AValeur) {
  if constexpr (EntierOrdonne<V>) {
    EcrirePetitBoutiste(AOctets, AValeur);
  } else {
    static_assert(std::is_same_v<V, double>);
    EcrirePetitBoutiste(AOctets, std::bit_cast<uint64_t>(AValeur));
  }
}

// --- encodings -----------------------------------------------------------------------------------------

// A fixed-size number or truth value, moved through the formatter by the pair of operations given.
template <class V, int32_t (IFormatterTypesSimples::*ALire)(V&), int32_t (IFormatterTypesSimples::*AEcrire)(V)>
struct TEncNombre {
  using Valeur = V;
  static constexpr int32_t Taille = sizeof(V);
  static constexpr bool Chaine = false;
  static V Lire(const uint8_t* AOctets, TContexteCodec&) { return LireValeur<V>(AOctets); }
  static void Ecrire(uint8_t* AOctets, V AValeur, TContexteCodec&) { EcrireValeur<V>(AOctets, AValeur); }
  static int32_t LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet&) {
    V valeur{};
    const int32_t lu = (AFlux.F->*ALire)(valeur);
    if (lu < 0) return -1;
    EcrireValeur<V>(AOctets, valeur);
    return lu;
  }
  static int32_t EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet&) {
    return (AFlux.F->*AEcrire)(LireValeur<V>(AOctets));
  }
  static void Finaliser(uint8_t*, TReserveChainesNet&) {}
};

using TEncCardinal =
    TEncNombre<uint32_t, &IFormatterTypesSimples::ReadCardinal, &IFormatterTypesSimples::WriteCardinal>;
using TEncInteger = TEncNombre<int32_t, &IFormatterTypesSimples::ReadInteger, &IFormatterTypesSimples::WriteInteger>;
using TEncWord = TEncNombre<uint16_t, &IFormatterTypesSimples::ReadWord, &IFormatterTypesSimples::WriteWord>;
using TEncOctet = TEncNombre<uint8_t, &IFormatterTypesSimples::ReadByte, &IFormatterTypesSimples::WriteByte>;
using TEncDouble = TEncNombre<double, &IFormatterTypesSimples::ReadDouble, &IFormatterTypesSimples::WriteDouble>;
using TEncInt64 = TEncNombre<int64_t, &IFormatterTypesSimples::ReadInt64, &IFormatterTypesSimples::WriteInt64>;

// A truth value: one byte, any non-zero byte reads as true.
struct TEncBooleen {
  using Valeur = bool;
  static constexpr int32_t Taille = 1;
  static constexpr bool Chaine = false;
  static bool Lire(const uint8_t* AOctets, TContexteCodec&) { return *AOctets != 0; }
  static void Ecrire(uint8_t* AOctets, bool AValeur, TContexteCodec&) { *AOctets = AValeur ? 1 : 0; }
  static int32_t LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet&) {
    bool valeur = false;
    const int32_t lu = AFlux.F->ReadBool(valeur);
    if (lu < 0) return -1;
    *AOctets = valeur ? 1 : 0;
    return lu;
  }
  static int32_t EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet&) {
    return AFlux.F->WriteBool(*AOctets != 0);
  }
  static void Finaliser(uint8_t*, TReserveChainesNet&) {}
};

// K raw bytes (a sub-record without strings, as it lies in memory).
template <int32_t K>
struct TEncBrut {
  static_assert(K > 0);
  using Valeur = std::array<uint8_t, K>;
  static constexpr int32_t Taille = K;
  static constexpr bool Chaine = false;
  static Valeur Lire(const uint8_t* AOctets, TContexteCodec&) {
    Valeur v;
    std::memcpy(v.data(), AOctets, K);
    return v;
  }
  static void Ecrire(uint8_t* AOctets, const Valeur& AValeur, TContexteCodec&) {
    std::memcpy(AOctets, AValeur.data(), K);
  }
  static int32_t LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet&) {
    return AFlux.B && AFlux.B->ReadBuffer(AOctets, K) == K ? K : -1;
  }
  static int32_t EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet&) {
    return AFlux.B && AFlux.B->WriteBuffer(AOctets, K) == K ? K : -1;
  }
  static void Finaliser(uint8_t*, TReserveChainesNet&) {}
};

// The short-string fields: wide (UTF-16), ANSI, either.
template <class T>
struct EstChaineCourteLargeT : std::false_type {};
template <size_t N>
struct EstChaineCourteLargeT<TChaineCourte<N>> : std::true_type {};
template <class T>
struct EstChaineCourteAnsiT : std::false_type {};
template <size_t N>
struct EstChaineCourteAnsiT<TChaineCourteAnsi<N>> : std::true_type {};
template <class T>
struct EstChaineCourteT : std::bool_constant<EstChaineCourteLargeT<T>::value || EstChaineCourteAnsiT<T>::value> {};

// A stored short string straight into a short-string field of the record, as the field would take the
// stored text (Affecter of Lire): false, the field untouched, when only the text gives the answer (a
// stored length beyond the capacity, a wide string holding a surrogate, another kind of field).
// An ANSI string (length byte, Windows-1252 bytes): every byte stands for one character, the same in
// an ANSI field and one UTF-16 unit in a wide field; a wide string (length word, UTF-16 units) without
// surrogates is its units, in a wide field. Either is then cut at the field's capacity.
template <class M>
bool AnsiDansChaineCourte([[maybe_unused]] const uint8_t* AOctets, [[maybe_unused]] size_t ACapacite,
                          [[maybe_unused]] M& AChamp) {
  if constexpr (EstChaineCourteT<M>::value) {
    const size_t longueur = AOctets[0];
    if (longueur > ACapacite) return false;
    const size_t n = std::min(longueur, M::Capacite);
    const uint8_t* texte = AOctets + 1;
    if constexpr (EstChaineCourteAnsiT<M>::value) {
      AChamp.FLongueur = static_cast<uint8_t>(n);
      std::memcpy(AChamp.FCaracteres, texte, n);
    } else {
      AChamp.FLongueur = static_cast<uint16_t>(n);
      for (size_t i = 0; i < n; ++i) AChamp.FCaracteres[i] = static_cast<char16_t>(AnsiVersCodePoint(texte[i]));
    }
    std::fill(AChamp.FCaracteres + n, AChamp.FCaracteres + M::Capacite, 0);
    return true;
  } else {
    return false;
  }
}
template <class M>
bool LargeDansChaineCourte([[maybe_unused]] const uint8_t* AOctets, [[maybe_unused]] size_t ACapacite,
                           [[maybe_unused]] M& AChamp) {
  if constexpr (EstChaineCourteLargeT<M>::value) {
    const size_t longueur = LirePetitBoutiste<uint16_t>(AOctets);
    if (longueur > ACapacite) return false;
    const uint8_t* unites = AOctets + 2;
    for (size_t i = 0; i < longueur; ++i)
      if ((LirePetitBoutiste<uint16_t>(unites + 2 * i) & 0xF800) == 0xD800) return false;
    const size_t n = std::min(longueur, M::Capacite);
    AChamp.FLongueur = static_cast<uint16_t>(n);
    for (size_t i = 0; i < n; ++i) AChamp.FCaracteres[i] = LirePetitBoutiste<char16_t>(unites + 2 * i);
    std::fill(AChamp.FCaracteres + n, AChamp.FCaracteres + M::Capacite, 0);
    return true;
  } else {
    return false;
  }
}

// The short strings: raw bytes on the formatter, a text in the record's field.
template <int32_t K, std::string (*AVersTexte)(const void*, size_t),
          void (*ADepuisTexte)(void*, std::string_view, size_t), size_t ACapacite>
struct TEncChaineCourte : TEncBrut<K> {
  using Valeur = std::string;
  static std::string Lire(const uint8_t* AOctets, TContexteCodec&) { return AVersTexte(AOctets, ACapacite); }
  static void Ecrire(uint8_t* AOctets, const std::string& AValeur, TContexteCodec&) {
    ADepuisTexte(AOctets, AValeur, ACapacite);
  }
};

// A (n): an ANSI short string of capacity n (1 + n bytes).
template <int32_t N>
struct TEncAnsi : TEncChaineCourte<1 + N, &ChaineCourteAnsiEnString, &StringEnChaineCourteAnsi, N> {
  static_assert(N >= 1 && N <= 255);
  template <class M>
  static bool LireDans(const uint8_t* AOctets, M& AChamp) {
    return AnsiDansChaineCourte(AOctets, N, AChamp);
  }
};
// The text of an ANSI short string of capacity n whose length byte may exceed it: at most the n
// characters of its slot.
std::string ChaineCourteAnsiBorneeEnString(const void* AChaine, size_t N);
// ASat (n): an ANSI short string of capacity n (1 + n bytes) whose length byte beyond n reads as the n
// characters of the slot.
template <int32_t N>
struct TEncAnsiBornee : TEncChaineCourte<1 + N, &ChaineCourteAnsiBorneeEnString, &StringEnChaineCourteAnsi, N> {
  static_assert(N >= 1 && N <= 255);
  template <class M>
  static bool LireDans(const uint8_t* AOctets, M& AChamp) {
    return AnsiDansChaineCourte(AOctets, N, AChamp);
  }
};
// A slot of k bytes: an ANSI short string whose slot runs k bytes (its capacity is k - 1).
template <int32_t K>
struct TEncAnsiCase : TEncChaineCourte<K, &ChaineCourteAnsiEnString, &StringEnChaineCourteAnsi, K - 1> {
  static_assert(K >= 2 && K <= 256);
  template <class M>
  static bool LireDans(const uint8_t* AOctets, M& AChamp) {
    return AnsiDansChaineCourte(AOctets, K - 1, AChamp);
  }
};
// W (n): a wide short string of capacity n (2 + 2n bytes).
template <int32_t N>
struct TEncLarge : TEncChaineCourte<2 + 2 * N, &ChaineCourteEnString, &StringEnChaineCourte, N> {
  static_assert(N >= 1 && N <= 255);
  template <class M>
  static bool LireDans(const uint8_t* AOctets, M& AChamp) {
    return LargeDansChaineCourte(AOctets, N, AChamp);
  }
};

// A string of a field-by-field layout: the 4-byte handle of a string of the reserve in the record, the
// formatter's string (its encoding) on the formatter.
struct TEncChaine {
  using Valeur = std::string;
  static constexpr int32_t Taille = 4;
  static constexpr bool Chaine = true;
  static std::string Lire(const uint8_t* AOctets, TContexteCodec& AContexte) {
    return AContexte.Reserve.Texte(LireValeur<uint32_t>(AOctets));
  }
  // Into a record whose slot is empty (the storage object clears the record first).
  static void Ecrire(uint8_t* AOctets, const std::string& AValeur, TContexteCodec& AContexte) {
    EcrireValeur<uint32_t>(AOctets, AContexte.Reserve.Ajouter(AValeur));
  }
  static int32_t LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet& AReserve) {
    if (AFlux.Concret)
      if (const int32_t enPlace = LireChaineEnPlace(*AFlux.Concret, AOctets, AReserve)) return enPlace;
    std::string texte;
    const int32_t lu = AFlux.F->ReadString(texte);
    if (lu < 0) return -1;
    EcrireValeur<uint32_t>(AOctets, AReserve.Ajouter(std::move(texte)));
    return lu;
  }
  static int32_t EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet& AReserve) {
    return AFlux.F->WriteString(AReserve.Texte(LireValeur<uint32_t>(AOctets)));
  }
  static void Finaliser(uint8_t* AOctets, TReserveChainesNet& AReserve) {
    AReserve.Liberer(LireValeur<uint32_t>(AOctets));
    EcrireValeur<uint32_t>(AOctets, 0);
  }
};

// An enumeration: as declared, one byte; the field's type gives its range (`TEncEnumDe`).
struct TEncEnum {
  static constexpr int32_t Taille = 1;
  static constexpr bool Chaine = false;
  static void Finaliser(uint8_t*, TReserveChainesNet&) {}
};

template <class E>
struct TEncEnumDe {
  static_assert(std::is_enum_v<E> && sizeof(E) == 1, "an enumeration is stored in one byte");
  using Valeur = E;
  static constexpr int32_t Taille = 1;
  static constexpr bool Chaine = false;
  static E Lire(const uint8_t* AOctets, TContexteCodec& AContexte) {
    if (*AOctets >= NbValeurs<E>()) {
      AContexte.AjouterErreur(MsgErreurLectureFlux, true);
      return E{};
    }
    return static_cast<E>(*AOctets);
  }
  static void Ecrire(uint8_t* AOctets, E AValeur, TContexteCodec&) { *AOctets = static_cast<uint8_t>(AValeur); }
  static int32_t LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet&) {
    E valeur{};
    const int32_t lu = AFlux.F->PrmRead(&valeur, InfoType<E>());
    if (lu < 0) return -1;
    *AOctets = static_cast<uint8_t>(valeur);
    return lu;
  }
  static int32_t EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet&) {
    const auto valeur = static_cast<E>(*AOctets);
    return AFlux.F->PrmWrite(&valeur, InfoType<E>());
  }
  static void Finaliser(uint8_t*, TReserveChainesNet&) {}
};

// An enumeration field that no record field receives: its ordinal, as one byte, on the formatter's
// four bytes (an ordinal above 255 is refused).
template <>
struct TEncEnumDe<void> : TEncOctet {
  static int32_t LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet&) {
    uint32_t ordinal = 0;
    if (AFlux.F->ReadCardinal(ordinal) < 0 || ordinal > 0xFF) return -1;
    *AOctets = static_cast<uint8_t>(ordinal);
    return 4;
  }
  static int32_t EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet&) {
    return AFlux.F->WriteCardinal(*AOctets);
  }
};

// A set of at most 8 values of an enumeration, declared `Enum` for a set field: one byte, bit v for
// value v, as it lies in memory; a bit beyond the enumeration's values is an error of the read (the
// field reads as the empty set in a block, the formatter's range error field by field).
template <class S>
struct TEncEnsembleDe {
  static_assert(sizeof(S) == 1, "a set is stored in one byte");
  using Valeur = S;
  static constexpr int32_t Taille = 1;
  static constexpr bool Chaine = false;
  static S Lire(const uint8_t* AOctets, TContexteCodec& AContexte) {
    S valeur{};
    if (*AOctets & ~MasqueValeurs()) {
      AContexte.AjouterErreur(MsgErreurLectureFlux, true);
      return valeur;
    }
    std::memcpy(&valeur, AOctets, 1);
    return valeur;
  }
  static void Ecrire(uint8_t* AOctets, const S& AValeur, TContexteCodec&) { std::memcpy(AOctets, &AValeur, 1); }
  static int32_t LireFlux(TFluxChamps& AFlux, uint8_t* AOctets, TReserveChainesNet&) {
    S valeur{};
    const int32_t lu = AFlux.F->PrmRead(&valeur, InfoType<S>());
    if (lu < 0) return -1;
    std::memcpy(AOctets, &valeur, 1);
    return lu;
  }
  static int32_t EcrireFlux(TFluxChamps& AFlux, const uint8_t* AOctets, TReserveChainesNet&) {
    S valeur{};
    std::memcpy(&valeur, AOctets, 1);
    return AFlux.F->PrmWrite(&valeur, InfoType<S>());
  }
  static void Finaliser(uint8_t*, TReserveChainesNet&) {}

 private:
  // The bits of the enumeration's values.
  static uint8_t MasqueValeurs() {
    const TTypeInfo* element = InfoType<S>()->TypeElement;
    return static_cast<uint8_t>((2u << element->Max) - 1u);
  }
};

// The encoding of a field for the record field of type M (void: a stored field no record field takes).
template <class Enc, class M>
struct TChoixEncodage {
  using Type = Enc;
};
template <class M>
struct TChoixEncodage<TEncEnum, M> {
  using Type = TEncEnumDe<M>;
};
template <class E, size_t N>
struct TChoixEncodage<TEncEnum, TEnsemble<E, N>> {
  using Type = TEncEnsembleDe<TEnsemble<E, N>>;
};
template <class Enc, class M>
using EncodagePour = typename TChoixEncodage<Enc, std::remove_cvref_t<M>>::Type;

// Whether a stored field of encoding TE (as EncodagePour chose it) read into a record field of type M is a
// copy of its bytes, whatever they are: a number into a field of its own type (the host being
// little-endian), raw bytes into a field of their size. Not a truth value (any non-zero byte reads as
// 1), an enumeration or a set (checked against their values), a string (its bytes beyond its length
// read as zeros).
template <class TE, class M>
inline constexpr bool CopieTelleQuelle = false;
template <class V, int32_t (IFormatterTypesSimples::*ALire)(V&), int32_t (IFormatterTypesSimples::*AEcrire)(V), class M>
inline constexpr bool CopieTelleQuelle<TEncNombre<V, ALire, AEcrire>, M> =
    std::is_same_v<V, M>&& std::endian::native == std::endian::little;
template <int32_t K, class M>
inline constexpr bool CopieTelleQuelle<TEncBrut<K>, M> = std::is_trivially_copyable_v<M> && sizeof(M) == K;

// The stored field of encoding TE straight into the record's field, when the encoding can do so
// (LireDans): whether it did; else the field is to take TE::Lire's value.
template <class TE, class M>
bool LireDirect([[maybe_unused]] const uint8_t* AOctets, [[maybe_unused]] M& AChamp) {
  if constexpr (requires { TE::LireDans(AOctets, AChamp); })
    return TE::LireDans(AOctets, AChamp);
  else
    return false;
}

// --- stored values and record fields -------------------------------------------------------------------

template <class>
inline constexpr bool ToujoursFaux = false;

template <class T>
struct EstOctetsT : std::false_type {};
template <size_t K>
struct EstOctetsT<std::array<uint8_t, K>> : std::true_type {};

template <class T>
inline constexpr bool EstScalaire = std::is_arithmetic_v<T> || std::is_enum_v<T>;

// The stored value into the record's field (a value given to keep is moved into a field of its type).
template <class M, class VR>
void Affecter(M& AChamp, VR&& AValeur) {
  using V = std::remove_cvref_t<VR>;
  if constexpr (std::is_same_v<M, V>) {
    AChamp = std::forward<VR>(AValeur);
  } else if constexpr (EstChaineCourteT<M>::value && std::is_same_v<V, std::string>) {
    AChamp = M(AValeur);
  } else if constexpr (EstScalaire<M> && EstScalaire<V>) {
    AChamp = static_cast<M>(AValeur);
  } else if constexpr (EstOctetsT<V>::value && std::is_trivially_copyable_v<M>) {
    static_assert(sizeof(M) == std::tuple_size_v<V>, "raw bytes go into a field of the same size");
    std::memcpy(&AChamp, AValeur.data(), sizeof(M));
  } else {
    static_assert(ToujoursFaux<M>, "no conversion between this stored value and this field");
  }
}

// The record's field into the stored value.
template <class M, class V>
void Extraire(const M& AChamp, V& AValeur) {
  if constexpr (std::is_same_v<M, V>) {
    AValeur = AChamp;
  } else if constexpr (EstChaineCourteT<M>::value && std::is_same_v<V, std::string>) {
    AValeur = static_cast<std::string>(AChamp);
  } else if constexpr (EstScalaire<M> && EstScalaire<V>) {
    AValeur = static_cast<V>(AChamp);
  } else if constexpr (EstOctetsT<V>::value && std::is_trivially_copyable_v<M>) {
    static_assert(sizeof(M) == std::tuple_size_v<V>, "raw bytes come from a field of the same size");
    std::memcpy(AValeur.data(), &AChamp, sizeof(M));
  } else {
    static_assert(ToujoursFaux<M>, "no conversion between this field and this stored value");
  }
}

// A bare 7-byte week set of the older layouts into a week domain (its eighth byte 0), and back.
inline TypeDomaine DomaineDeSemaines(const std::array<uint8_t, 7>& ASemaines) {
  TypeDomaineHebdomadaire semaines;
  std::memcpy(semaines.Octets, ASemaines.data(), ASemaines.size());
  return TypeDomaine::DepuisDomaineHebdomadaire(semaines);
}
inline std::array<uint8_t, 7> SemainesDeDomaine(const TypeDomaine& ADomaine) {
  std::array<uint8_t, 7> semaines;
  std::memcpy(semaines.data(), ADomaine.FSemaines.Octets, semaines.size());
  return semaines;
}

// One row of a value table: a stored value and the record's value it stands for.
template <class S, class M>
struct TPaireValeurs {
  S Stockee;
  M Memoire;
};

// The record's value of a stored value through the table; false (field untouched) when none.
template <class S, class M, size_t N, class V, class C>
bool TraduireLue(const TPaireValeurs<S, M> (&ATable)[N], const V& AValeur, C& AChamp) {
  for (const auto& paire : ATable)
    if (static_cast<V>(paire.Stockee) == AValeur) {
      Affecter(AChamp, paire.Memoire);
      return true;
    }
  return false;
}
// The stored value of a record's value; false (value untouched) when none.
template <class S, class M, size_t N, class C, class V>
bool TraduireEcrite(const TPaireValeurs<S, M> (&ATable)[N], const C& AChamp, V& AValeur) {
  for (const auto& paire : ATable)
    if (static_cast<C>(paire.Memoire) == AChamp) {
      AValeur = static_cast<V>(paire.Stockee);
      return true;
    }
  return false;
}

template <class V>
std::string TexteValeur(const V& AValeur) {
  if constexpr (std::is_same_v<V, std::string>)
    return AValeur;
  else if constexpr (EstScalaire<V>)
    return std::to_string(static_cast<long long>(AValeur));
  else
    return "?";
}

// --- choosing a layout ---------------------------------------------------------------------------------

// Whether a file of that product and version matches a test of a declaration: the product (or any,
// TousProduits) and a version below the numbers given, compared on as many numbers (1 to 4).
bool Correspond(TypeProduitNorvane AProduit, int32_t AProduitTest, const TypeVersion& AVersion,
                std::initializer_list<uint32_t> ANumeros);

}  // namespace nv::stockage

namespace nv {
// The product of a layout test that any product matches.
inline constexpr int32_t TousProduits = -1;
}  // namespace nv
