// The counter blocks already used under a key on one connection, so that no key stream is used twice.
//
// A frame block is enciphered in counter mode: block i of its payload is combined with AES(IV + i).
// Two blocks whose counter ranges [IV, IV + blocks) overlap under one key share key-stream bytes: an
// eavesdropper learns the exclusive-or of their clear texts, and a block delivered once can be sent
// again (a replay), or shifted by whole blocks and re-digested where its clear text is guessed (a
// forgery). The connection's `TSuiviCompteurs` records every range used under each key, in both
// directions (a block the server emitted and a peer sends back is refused as well), and the frame
// cipher refuses a received block, and redraws an emitted vector, whose range overlaps one recorded.
// Counters are 128-bit big-endian numbers that wrap at 2^128; a wrapping range is kept as two.
//
// Keys: the ranges of the last two keys are kept (a connection's two directions may use different
// keys); a third key forgets the ranges of the least recently used one. Ranges are recorded, not
// merged: with random vectors they never touch. They are kept in three sorted arrays of 24-byte
// entries: a few recent ranges, merged when full into a middle array, itself merged when full into the
// large one, which carries the first start of every group of `TailleGroupe` entries as a small index.
// A check is three binary searches (the large array's through its index, so that it reads a few cache
// lines of it), a record a short move plus, now and then, a merge: a long session costs little more
// per block than a short one. In front of the searches stands a filter: counters are cut into sections
// of 2^64 (a range, shorter than 2^64, touches one or two), and a bitmap of at least `BitsParIntervalle`
// bits per range marks, hashed, the sections that recorded ranges touch. A range none of whose sections
// is marked meets nothing, which a random vector's almost always is: one cache line read instead of the
// searches' dozen, which matters when the server signals a request to every connection, each with its
// own ranges. Vectors chosen to share a section (a hostile peer's) only lose the shortcut. Bound: at most
// `LimiteIntervalles` ranges per key (about 30 MB at the default); once a key reaches it, every further
// block under that key is refused, so a session that long must authenticate again to get a new key.
//
// Threads: one connection's object, used on the main thread.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace nv {

using TypeCleAes = std::array<uint8_t, 16>;
using TypeBlocCompteur = std::array<uint8_t, 16>;

class TSuiviCompteurs {
 public:
  static constexpr size_t LimiteIntervallesParDefaut = size_t{1} << 20;
  static constexpr size_t NombreClesSuivies = 2;

  explicit TSuiviCompteurs(size_t ALimiteIntervalles = LimiteIntervallesParDefaut) : FLimite(ALimiteIntervalles) {}

  // Whether [AVecteur, AVecteur + ANombreBlocs) under the key meets a recorded range (ANombreBlocs >= 1).
  bool Chevauche(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, uint64_t ANombreBlocs) const;
  // Records the range; false (nothing recorded) when it meets a recorded range or the key's ranges
  // are at their limit.
  bool Enregistrer(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, uint64_t ANombreBlocs);
  // Whether a range of that key may still be recorded.
  bool Plein(const TypeCleAes& ACle) const;
  void Vider() {
    FCles.clear();
    FDernierLibre.Nombre = 0;
  }

  // The ranges recorded under the key.
  size_t NombreIntervalles(const TypeCleAes& ACle) const;
  size_t LimiteIntervalles() const { return FLimite; }

 private:
  using Nombre = unsigned __int128;
  // A range of counters [Debut, Debut + Longueur), Longueur >= 1, within 0..2^128 - 1.
  struct TIntervalle {
    uint64_t DebutHaut, DebutBas;
    uint64_t Longueur;
    Nombre Debut() const { return (Nombre{DebutHaut} << 64) | DebutBas; }
    bool operator<(const TIntervalle& A) const { return Debut() < A.Debut(); }
  };
  struct TIntervallesCle {
    TypeCleAes Cle;
    std::vector<TIntervalle> Anciens;  // sorted
    std::vector<Nombre> IndexAnciens;  // the start of Anciens[k * TailleGroupe] for each k
    std::vector<TIntervalle> Moyens;   // sorted, fewer than TailleMoyens
    std::vector<TIntervalle> Recents;  // sorted, fewer than TailleRecents
    // The sections touched by the ranges, hashed: 2^BitsFiltre bits, at least BitsParIntervalle per range.
    std::vector<uint64_t> Filtre;
    unsigned BitsFiltre = 0;
    size_t Taille() const { return Anciens.size() + Moyens.size() + Recents.size(); }
  };
  static constexpr size_t BitsParIntervalle = 16;
  static constexpr unsigned BitsFiltreMin = 10;
  static constexpr size_t TailleRecents = 64;
  static constexpr size_t TailleMoyens = 4096;
  static constexpr size_t TailleGroupe = 32;
  // One range, or two where it wraps at 2^128: {start, length} each.
  struct TMorceaux {
    std::array<std::pair<Nombre, Nombre>, 2> Morceau;
    size_t Compte = 0;
    const std::pair<Nombre, Nombre>* begin() const { return Morceau.data(); }
    const std::pair<Nombre, Nombre>* end() const { return Morceau.data() + Compte; }
  };

  static Nombre EnNombre(const TypeBlocCompteur& ABloc);
  static TMorceaux Morceaux(Nombre ADebut, uint64_t ANombre);
  // Whether [ADebut, ADebut + ALongueur) meets a range of AIntervalles (sorted), knowing that the first
  // range starting after ADebut lies in [APremier, ADernier] (indexes).
  static bool ChevaucheMorceau(const std::vector<TIntervalle>& AIntervalles, size_t APremier, size_t ADernier,
                               Nombre ADebut, Nombre ALongueur);
  static bool ChevaucheMorceau(const TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur);
  // Merges ASource (sorted) into ADestination (sorted), whose room grows up to about ALimite entries;
  // ASource is emptied.
  static void Fusionner(std::vector<TIntervalle>& ADestination, std::vector<TIntervalle>& ASource, size_t ALimite);
  const TIntervallesCle* Trouver(const TypeCleAes& ACle) const;
  // The filter's bit of the section holding ACompteur.
  static size_t BitFiltre(const TIntervallesCle& ACle, Nombre ACompteur);
  // Whether a section [ADebut, ADebut + ALongueur) touches is marked (the piece does not wrap).
  static bool FiltreMarque(const TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur);
  static void MarquerFiltre(TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur);
  // Doubles the filter until it has BitsParIntervalle bits for each of ANombre ranges, marking those
  // recorded again.
  static void AgrandirFiltre(TIntervallesCle& ACle, size_t ANombre);

  size_t FLimite;
  // Most recently used first.
  std::vector<TIntervallesCle> FCles;
  // The last range `Chevauche` found free, until anything is recorded: a receiver checks a block before
  // deciphering it and records it after, and the record need not search again.
  struct TDernierLibre {
    TypeCleAes Cle{};
    TypeBlocCompteur Vecteur{};
    uint64_t Nombre = 0;  // 0: none
  };
  mutable TDernierLibre FDernierLibre;
};

}  // namespace nv
