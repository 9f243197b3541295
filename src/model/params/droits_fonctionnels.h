// The functional rights of a timetable user (`TypeDroitsFonctionnelsZYV`, kernel/utilisateurs_droits.h)
// handled as numbers: the default rights of each authorisation kind, the masks that keep a record
// within what a kind may hold, a restricted consultation preset, equality, the pruning of a
// consultation user's rights by the consultation-mode features of the base, and the adjustments used
// when older rights are read or a user logs in. What each right number allows belongs to the users
// subsystem; here they are numbers 1 to 255.
//
// The record is its own 72-byte form, fields in this order: the elementary rights (32 bytes), the
// cross-cutting rights (32 bytes), the weeks visible before and after the current week (unsigned
// 32-bit each, little-endian). In a 32-byte set, right n is bit n mod 8 of byte n div 8.
//
// The presets and masks are tables of ranges (`TPlageDroits`) below; every masked record also holds the
// always-granted ranges (elementary 152..255, cross-cutting 177..255).
//
// Everything here is pure and thread-safe.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "kernel/utilisateurs_droits.h"
#include "model/params/parametres_proprietes.h"

namespace nv {

NV_ENUM(TypeGenreAutorisation, uint8_t, GA_Admin, GA_Modif, GA_ModifRestreinte, GA_Consult)
enum class TypeEnsembleDroits : uint8_t { Elementaires, Transversaux };

inline constexpr size_t TailleEnsembleDroits = 32;
inline constexpr size_t TailleDroitsFonctionnels = 72;
using TypeOctetsEnsembleDroits = std::array<uint8_t, TailleEnsembleDroits>;
using TypeOctetsDroits = std::array<uint8_t, TailleDroitsFonctionnels>;

// Rights Debut to Fin, both included.
struct TPlageDroits {
  uint8_t Debut;
  uint8_t Fin;
};

// A preset: the ranges of each set and the two week counts.
struct TPresetDroits {
  std::span<const TPlageDroits> Elementaires;
  std::span<const TPlageDroits> Transversaux;
  uint32_t NbSemainesAvant;
  uint32_t NbSemainesApres;
};

// --- the record's parts ---
bool ContientDroit(const TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, uint8_t ADroit);
void InclureDroits(TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, uint8_t ADebut, uint8_t AFin);
void ExclureDroits(TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, uint8_t ADebut, uint8_t AFin);
inline void InclureDroit(TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, uint8_t ADroit) {
  InclureDroits(ADroits, AEnsemble, ADroit, ADroit);
}
inline void ExclureDroit(TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble, uint8_t ADroit) {
  ExclureDroits(ADroits, AEnsemble, ADroit, ADroit);
}
TypeOctetsEnsembleDroits EnsembleDroits(const TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble);
uint32_t NbSemainesAvant(const TypeDroitsFonctionnelsZYV& ADroits);
uint32_t NbSemainesApres(const TypeDroitsFonctionnelsZYV& ADroits);
void SetNbSemaines(TypeDroitsFonctionnelsZYV& ADroits, uint32_t AAvant, uint32_t AApres);
// The record of a preset.
TypeDroitsFonctionnelsZYV DroitsDuPreset(const TPresetDroits& APreset);

// --- presets and masks ---
// The rights a kind may hold, before the always-granted ranges (week counts unused).
TPresetDroits MasqueDuGenreAutorisation(TypeGenreAutorisation AGenre);
TPresetDroits PresetParDefautDuGenreAutorisation(TypeGenreAutorisation AGenre);
TPresetDroits PresetConsultationRestreinte();

// Each set := (set ∩ the kind's mask) ∪ its always-granted range; the week counts are kept.
void RestreindreDroitsAuGenreAutorisation(TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre);
void DroitsParDefautDuGenreAutorisation(TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre);
// The same preset whatever the kind.
void DroitsConsultationRestreinte(TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre);
void DroitsVides(TypeDroitsFonctionnelsZYV& ADroits);
bool DroitsEgaux(const TypeDroitsFonctionnelsZYV& A, const TypeDroitsFonctionnelsZYV& B);

// --- byte forms ---
// The record restricted to the kind, as its 72 bytes.
void DroitsVersOctets(const TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre,
                      TypeOctetsDroits& AOctets);
// The record of 72 bytes, restricted to the kind.
void OctetsVersDroits(TypeDroitsFonctionnelsZYV& ADroits, TypeGenreAutorisation AGenre,
                      const TypeOctetsDroits& AOctets);
// One set's 32 bytes (older user files keep the sets apart).
void EnsembleDroitsVersOctets(const TypeDroitsFonctionnelsZYV& ADroits, TypeEnsembleDroits AEnsemble,
                              TypeOctetsEnsembleDroits& AOctets);
// The restricted preset as the bytes of a modifying user.
void DroitsConsultationRestreinteEnOctets(TypeGenreAutorisation AGenre, TypeOctetsDroits& AOctets);

// --- adjustments ---
// Adds elementary 107..109 and cross-cutting 119, 126, 128..132, 135, 138, 141, 160..161.
void AjouterNouveauxDroits(TypeDroitsFonctionnelsZYV& ADroits);
void RetirerDroitTransversal146(TypeDroitsFonctionnelsZYV& ADroits);
// Removes cross-cutting 52..61 and 147..149.
void RetirerDroitsModeExclusif(TypeDroitsFonctionnelsZYV& ADroits);
// Without cross-cutting 80, 81 and 167 go; then 167 follows 81.
void AjusterDroits167(TypeDroitsFonctionnelsZYV& ADroits);
// Rights of teachers written before version 16.0.2, in place: read as a modifying user's; without 80,
// 81 and 167 go; 81 becomes 167; written back as a modifying user's.
void ConvertirDroitsAvant1602(TypeOctetsDroits& AOctets);
// Removes what the consultation features of the base do not offer (and takes their week counts).
void RestreindreDroitsParFonctionnalitesConsult(TypeDroitsFonctionnelsZYV& ADroits,
                                                const TypeFonctionnalitesConsult& AFonctionnalites);

}  // namespace nv
