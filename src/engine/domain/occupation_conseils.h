// The council occupation: a working record, built for one council session and one or more of its
// councils, that lists the participants of those councils (chairs, principal and other teachers,
// classes, convened pupils, parents and others, rooms) with their obligations, and computes place by
// place over the session where each participant is taken by another council, by one of its own courses
// or by an unavailability, and where the councils themselves cannot be held. The council availability
// queries (conseils.h) and the council planning screens build it, read it and release it.
//
// Places are session places, 0 to `NbPlaces` - 1 (`PlacesDansSession` of the session), `DureeParJour` of
// them to a council day. Places outside are never marked; unavailability bits past 16383 never set.
//
// Invariants of a record built by `ReinitialiserOccupationPourSession`:
// - `Participants` is ordered by kind (`TypeGenreOccupant`); each kind begins with a sentinel of number
//   0, so the list always holds the 8 sentinels; `DebutGenre[k]` is the 1-based rank of kind k's sentinel
//   and `NbParGenre[k]` the members of kind k, sentinel included. Teachers (`goProfesseur`) are ordered by
//   their rank in the teachers' name-and-first-name index; in the other kinds a new member goes last.
// - A pair (number, kind) occurs once; adding it again adds to its counts; at 0 occurrences it goes.
// - `Cellules[p]`: bits 0-23 count the participants other than classes that take part in a placed council
//   of the session at p; bit 30 (`CelluleUnConseilIndisponible`) at least one council of the occupation
//   is unavailable at p, bit 26 (`CelluleTousConseilsIndisponibles`) all are, bit 28
//   (`CelluleParticipantIndisponible`) a participant other than a class is.
// - The per-participant places (`ConseilsParPlace`, `Indisponibilites`, `PlacesCours`, `Marques`), the
//   summary (`Synthese`, `NbProfsBloques`, `NbProfsOccupes`) and the zone marks are computed for an
//   occupation of exactly one council only; recomputing an occupation of several empties them.
//
// The base is only read, but for the hindering-course lookup of a course met in the session, which may
// create its missing article (conseils.h). The routines take the base; they put back the current articles
// they move, also when an exception passes. Pointers to participants stay valid until the list changes.
//
// Ownership: the record belongs to its caller and is not stored in the base. Threads: the main thread.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/listes.h"
#include "core/type_info.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/table_zyv_convocations_conseil.h"

namespace nv {

class TBaseXiZYV;

// The kind of a participant; its order is the order of the participant list.
NV_ENUM(TypeGenreOccupant, uint8_t, goPresident, goProfPrincipal, goProfesseur, goClasse, goEleve, goParent,
        goAutreConvoque, goSalle)
inline constexpr size_t NombreGenresOccupant = 8;

// Flags of a cell (`TypeOccupationConseil::Cellules`).
inline constexpr uint32_t CelluleCompte = 0x00FFFFFFu;
inline constexpr uint32_t CelluleDrapeaux = 0x7F000000u;
inline constexpr uint32_t CelluleTousConseilsIndisponibles = 1u << 26;
inline constexpr uint32_t CelluleParticipantIndisponible = 1u << 28;
inline constexpr uint32_t CelluleUnConseilIndisponible = 1u << 30;

// Zone marks of a participant (`Marques`, read at the zone's first place).
inline constexpr uint8_t MarqueAutreConseilPose = 0x01;
inline constexpr uint8_t MarqueAutreConseilImpose = 0x02;
inline constexpr uint8_t MarqueObligatoire = 0x04;
inline constexpr uint8_t MarqueIndisponible = 0x08;
inline constexpr uint8_t MarqueCoursPropre = 0x20;

// Summary marks (`Synthese`, ORed over the participants).
inline constexpr uint8_t SyntheseAutreConseil = 0x01;
inline constexpr uint8_t SyntheseIndisponible = 0x08;
inline constexpr uint8_t SyntheseConseilProfesseur = 0x10;
inline constexpr uint8_t SyntheseIndisponibleConvoque = 0x18;
inline constexpr uint8_t SyntheseCoursPropre = 0x20;
inline constexpr uint8_t SyntheseConseilAutreConvoque = 0x40;

// Unavailability bits are set up to this place.
inline constexpr uint32_t PlaceIndisponibiliteMax = 16383;

struct TypeOccupationParticipant {
  // The participant's number in its table; 0 for the sentinels.
  uint32_t Numero = 0;
  TypeGenreOccupant Genre = TypeGenreOccupant::goPresident;
  uint32_t NbObligatoires = 0;
  uint32_t NbOccurrences = 0;
  // (NbPlaces + 31) div 32, the words of Indisponibilites.
  uint32_t NbMots = 0;
  // The session's places when the participant was created.
  uint32_t NbPlaces = 0;
  // Per place, the sorted placed councils of the session the participant takes part in there.
  std::vector<TCardinalDynArray> ConseilsParPlace;
  // Bit p set: unavailable at place p.
  std::vector<uint32_t> Indisponibilites;
  // The places its own courses take during the session, ascending, once each.
  TCardinalDynArray PlacesCours;
  // One byte per place, the zone marks.
  std::vector<uint8_t> Marques;

  bool Indisponible(uint32_t APlace) const {
    return APlace / 32 < Indisponibilites.size() && (Indisponibilites[APlace / 32] >> (APlace % 32)) & 1u;
  }
};

// What adding a council counted, so that removing it takes back exactly that.
struct TypeApportParticipant {
  uint32_t Numero = 0;
  TypeGenreOccupant Genre = TypeGenreOccupant::goPresident;
  uint32_t Nombre = 0;
  bool Obligatoire = false;
};
struct TypeApportConseil {
  uint32_t Conseil = 0;
  uint32_t Duree = 0;
  bool Extrait = false;
  std::vector<TypeApportParticipant> Participants;
};

struct TypeOccupationConseil {
  uint32_t DureeTotale = 0;
  uint32_t DureeExtraite = 0;
  // The council numbers, ascending.
  TCardinalDynArray Conseils;
  std::vector<TypeOccupationParticipant> Participants;
  std::array<uint32_t, NombreGenresOccupant> DebutGenre{};
  std::array<uint32_t, NombreGenresOccupant> NbParGenre{};
  uint32_t NumeroClasse = 0;
  uint32_t NumeroSession = 0;
  uint32_t NbPlaces = 0;
  std::vector<uint32_t> Cellules;
  std::vector<uint8_t> Synthese;
  bool NbMaxConseilsAtteint = false;
  std::vector<uint32_t> NbProfsBloques;
  std::vector<uint32_t> NbProfsOccupes;
  // One entry per council of Conseils.
  std::vector<TypeApportConseil> Apports;

  uint32_t NbParticipants() const { return static_cast<uint32_t>(Participants.size()); }
};

// A zone of a council day: the first place and the places of a council course.
struct TypeZoneOccupation {
  uint32_t Place = 0;
  uint32_t Duree = 0;
};

// --- Building and releasing ---

// Unless AGarderContexte, resets the occupation for the council's session; then adds the council.
void ConstruireOccupationConseil(TBaseXiZYV& ABase, uint32_t ANumeroConseil, bool AGarderContexte, bool ARecalculer,
                                 TypeOccupationConseil& AOccupation);
// Adds the council's participants and durations (nothing when it is there already); recomputes when asked.
void AjouterConseilAOccupation(TBaseXiZYV& ABase, uint32_t ANumeroConseil, bool ARecalculer,
                               TypeOccupationConseil& AOccupation);
// Removes exactly what adding the council counted (nothing when it is not there); recomputes when asked
// and councils remain.
void RetirerConseilDeOccupation(TBaseXiZYV& ABase, uint32_t ANumeroConseil, bool ARecalculer,
                                TypeOccupationConseil& AOccupation);
// Releases the contents and starts an empty occupation of the session: its 8 sentinels, zeroed cells. A
// session claiming more than 2^20 places is taken as damaged: its occupation holds no place.
void ReinitialiserOccupationPourSession(TBaseXiZYV& ABase, TypeOccupationConseil& AOccupation, uint32_t ANumeroSession);
// Releases the councils, participants, cells and summary; the record stays with the caller.
void LibererOccupation(TypeOccupationConseil& AOccupation);
// The councils' unavailabilities into the cells; with exactly one council, the participants' places and
// the summary too. Nothing without a session.
void RecalculerOccupation(TBaseXiZYV& ABase, TypeOccupationConseil& AOccupation);
// The zone marks of every participant and `NbMaxConseilsAtteint`, for an occupation of one council.
void MettreAJourZoneOccupation(TBaseXiZYV& ABase, const TypeZoneOccupation& AZone, TypeOccupationConseil& AOccupation);

// Adds count occurrences of (number, kind), compulsory or not; removes them.
void AjouterOccurrenceParticipant(TBaseXiZYV& ABase, uint32_t ANumero, uint32_t ANombre, bool AObligatoire,
                                  TypeOccupationConseil& AOccupation, TypeGenreOccupant AGenre);
void RetirerOccurrenceParticipant(uint32_t ANumero, uint32_t ANombre, bool AObligatoire,
                                  TypeOccupationConseil& AOccupation, TypeGenreOccupant AGenre);

// --- Lookups (first match from the head, nil when none) ---

// A participant of kind 1, 2, 3 or 7 of that resource genre and number; for a teacher the principal one
// first.
TypeOccupationParticipant* ParticipantDeRessource(TypeGenreRessource AGenreRessource, uint32_t ANumero,
                                                  TypeOccupationConseil& AOccupation);
// A participant of kind 4, 5 or 6 of that participant genre and number.
TypeOccupationParticipant* ParticipantConvoque(TypeGenreParticipantConseil AGenreConvoque, uint32_t ANumero,
                                               TypeOccupationConseil& AOccupation);
// Each member in order, sentinels included; the first for which the routine answers true.
TypeOccupationParticipant* ParcoursParticipants(TypeOccupationConseil& AOccupation,
                                                const std::function<bool(TypeOccupationParticipant&)>& ARoutine);

// --- Unavailability walks ---

// The unavailabilities of the council (or of the participant in the session) by ascending number, the
// table positioned on each while the routine runs; stops at the first true. Position restored.
bool ParcoursIndisponibilitesConseil(TBaseXiZYV& ABase, uint32_t ANumeroConseil, const std::function<bool()>& ARoutine);
bool ParcoursIndisponibilitesParticipant(TBaseXiZYV& ABase, uint32_t ANumeroSession,
                                         TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
                                         const std::function<bool()>& ARoutine);
// Sets the bits PlaceDebut to PlaceFin of each of the participant's unavailabilities (within the set and up
// to bit 16383).
void MarquerIndisponibilitesParticipant(TBaseXiZYV& ABase, uint32_t ANumeroSession,
                                        TypeGenreParticipantConseil AGenreParticipant, uint32_t ANumeroParticipant,
                                        std::vector<uint32_t>& ABits);

}  // namespace nv
