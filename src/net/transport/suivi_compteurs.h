// The counter blocks already used under a key on one connection, so that no key stream is used twice.
//
// A frame block is enciphered in counter mode: block i of its payload is combined with AES(IV + i).
// Two blocks whose counter ranges [IV, IV + blocks) overlap under one key share key-stream bytes: an
// eavesdropper learns the exclusive-or of their clear texts, and a block delivered once can be sent
// again (a replay), or shifted by whole blocks and re-digested where its clear text is guessed (a
// forgery). The connection's `TSuiviCompteurs` records every range used under each key, in both
// directions (a block the server emitted and a peer sends back is refused as well), and the frame
// cipher refuses a received block whose range overlaps one recorded.
// Counters are 128-bit big-endian numbers that wrap at 2^128; a wrapping range is kept as two.
//
// Emission runs: a sender draws one random start per key and connection and counts on from it, each
// block's range starting where the previous one ended (`SuiteEmission`, `EnregistrerEmission`); it
// draws a new start only where the run would meet a recorded range (the peer's run under the same key,
// 2^127 counters away on average). A peer doing the same sends ranges that follow each other too.
// Recorded ranges merge: a range that touches a recorded one (ends where it starts, or starts where it
// ends) extends it instead of being added, so that a session of any length keeps its key's record at a
// few ranges (one run per direction, two more where a run wraps at 2^128). A range that fills a gap
// exactly extends the range before it; the range after stays apart, touching. A merged range stays
// shorter than 2^64 counters; past that, the run goes on in a new one.
//
// Keys: the ranges of the last two keys are kept (a connection's two directions may use different
// keys); a third key forgets the ranges, and the emission run, of the least recently used one.
// Ranges that do not touch (a peer drawing a random vector for every block) are kept in three sorted
// arrays of 24-byte entries: a few recent ranges, merged when full into a middle array, itself merged
// when full into the large one, which carries the first start of every group of `TailleGroupe` entries
// as a small index. A check is three binary searches (the large array's through its index, so that it
// reads a few cache lines of it), a record a short move plus, now and then, a merge. Once a key holds
// `SeuilFiltre` ranges, a filter stands in front of the searches (below, the few recent ranges are
// searched directly): counters are cut into sections of 2^64 (a range, shorter than 2^64, touches one or
// two), and a bitmap of at least `BitsParIntervalle` bits per range marks, hashed, the sections holding
// the first and the last counter of every recorded range. A range none of whose sections is marked
// meets nothing, which a random vector's almost always is: one cache line read instead of the
// searches' dozen. Vectors chosen to share a section (a hostile peer's) only lose the shortcut.
// Bound: at most `LimiteIntervalles` ranges per key (about 30 MB at the default); once a key reaches it,
// a range that touches none recorded is refused (a range that extends one is still recorded), so only a
// peer that does not follow its run can fill it.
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
  // Records the range, merged into a recorded range it touches; false (nothing recorded) when it meets
  // a recorded range, or when it touches none and the key's ranges are at their limit.
  bool Enregistrer(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, uint64_t ANombreBlocs);
  // Records a range this side emits under the key, as Enregistrer does; once it is recorded, the key's
  // emission run goes on from its end.
  bool EnregistrerEmission(const TypeCleAes& ACle, const TypeBlocCompteur& AVecteur, uint64_t ANombreBlocs);
  // The vector of the next block emitted under the key: the counter after the last range recorded by
  // EnregistrerEmission (wrapping at 2^128). False when there is none: nothing emitted under the key
  // yet, or its ranges forgotten; the sender then draws a start.
  bool SuiteEmission(const TypeCleAes& ACle, TypeBlocCompteur& AVecteur) const;
  // Whether the key's ranges are at their limit: only a range that extends one is still recorded.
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
    // The sections touched by the ranges, hashed: 2^BitsFiltre bits, at least BitsParIntervalle per range;
    // empty until the key holds SeuilFiltre ranges.
    std::vector<uint64_t> Filtre;
    unsigned BitsFiltre = 0;
    // The counter after the last range emitted under the key; valid when SuiteConnue.
    TypeBlocCompteur Suite{};
    bool SuiteConnue = false;
    size_t Taille() const { return Anciens.size() + Moyens.size() + Recents.size(); }
  };
  static constexpr size_t BitsParIntervalle = 16;
  static constexpr unsigned BitsFiltreMin = 10;
  static constexpr size_t SeuilFiltre = 16;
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

  // A recorded range that a new piece touches: the level holding it and its index there.
  struct TVoisin {
    std::vector<TIntervalle>* Niveau = nullptr;
    size_t Indice = 0;
  };
  // The ranges a piece [ADebut, ADebut + ALongueur) that meets none touches, either side.
  struct TVoisins {
    TVoisin Avant;  // ends at ADebut
    TVoisin Apres;  // starts at ADebut + ALongueur
  };

  static Nombre EnNombre(const TypeBlocCompteur& ABloc);
  static TypeBlocCompteur EnBloc(Nombre ANombre);
  static TMorceaux Morceaux(Nombre ADebut, uint64_t ANombre);
  // The index of the first range of ANiveau (one of ACle's levels) starting after AValeur, its size
  // when none does (the large level's through its index).
  static size_t Suivant(const TIntervallesCle& ACle, const std::vector<TIntervalle>& ANiveau, Nombre AValeur);
  // Whether [ADebut, ADebut + ALongueur) meets a range of ANiveau, whose first range starting after
  // ADebut is at ASuivant.
  static bool ChevaucheMorceau(const std::vector<TIntervalle>& ANiveau, size_t ASuivant, Nombre ADebut,
                               Nombre ALongueur);
  static bool ChevaucheMorceau(const TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur);
  // The recorded ranges that the piece (which meets none, and does not wrap) touches and may merge with
  // (the merged range shorter than 2^64).
  static TVoisins Voisins(TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur);
  // Records the piece (which meets none) into ACle, merged into a range it touches.
  static void AjouterMorceau(TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur);
  // Merges ASource (sorted) into ADestination (sorted), whose room grows up to about ALimite entries;
  // ASource is emptied.
  static void Fusionner(std::vector<TIntervalle>& ADestination, std::vector<TIntervalle>& ASource, size_t ALimite);
  const TIntervallesCle* Trouver(const TypeCleAes& ACle) const;
  // The filter's bit of the section holding ACompteur.
  static size_t BitFiltre(const TIntervallesCle& ACle, Nombre ACompteur);
  static bool SectionMarquee(const TIntervallesCle& ACle, Nombre ACompteur);
  // Whether a section [ADebut, ADebut + ALongueur) touches is marked (the piece does not wrap).
  static bool FiltreMarque(const TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur);
  static void MarquerFiltre(TIntervallesCle& ACle, Nombre ADebut, Nombre ALongueur);
  // Doubles the filter until it has BitsParIntervalle bits for each of ANombre ranges, marking those
  // recorded again; makes it once ANombre reaches SeuilFiltre.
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
