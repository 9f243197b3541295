// The relaxation of each relaxable rule, and the set the engine builds for the main base.
//
// Each class says how a violated quantity compares with its rule's normal threshold and with the plus
// threshold of its settings entry (`Seuil1` as `Plus`, `MoinsDemiJourneesLibres`,
// `MoinsDemiJoursEcourtesGarantis`, `PlusMatin`; `Seuil2` as `PlusSoir`):
// - `TAssouplissementMaxHoraireRessource`: the hours of a teacher or a class (a class part as its class)
//   on the violation's range against the resource's maximum for that range;
// - `TAssouplissementPoidsPedagogiques`: the pedagogical weight of a class's range against the
//   calculator's limit for that range, in places;
// - `TAssouplissementMatieres`: the rules between two subjects of a class; the plus threshold is granted
//   only when both subjects are relaxed subjects of the class (engine/domain/relations_assouplissement.h);
// - `TAssouplissementPLG`: a teacher's guaranteed free days and half-days still missing; a missing free
//   day is traded for a missing free half-day by the plus threshold;
// - `TAssouplissementJEG`: guaranteed shortened days still missing, early and late;
// - `TAssouplissementDJT`: worked mornings, afternoons, half-days and full days beyond the maxima;
// - `TPseudoAssouplissementPicOccupation`: the courses at a place beyond a room's occurrences.
// A resource's limits come from the constraints query (`ContraintesRessource`), truncated to 8 bits; every
// delta wraps in 8 bits. None of the classes adds a field: they read their base live.
//
// The set (`ConstruireJeuDAssouplissements`), in order, every entry over the whole year: the maximum hours
// of teachers, then of classes; the guaranteed free time of teachers; the worked half-days of teachers,
// then of classes; the subject succession, the incompatible subjects, the maximum hours of a subject; the
// pedagogical weights; the shortened days of teachers, then of classes (classes always with their parts);
// the occupation peaks of rooms, the pseudo relaxation. `FabriquerJeuDAssouplissements` is the maker of
// the engine-state slot `JeuDAssouplissementsCourant`.
//
// Tables read (subject constraints, class parts) are read without moving their current articles.
// Threads: the main thread, like the engine.
#pragma once

#include <cstdint>
#include <span>

#include "core/domaine.h"
#include "engine/placement/assouplissements.h"

namespace nv {

class TAssouplissementSeuils : public TAssouplissement {
  NV_CLASSE(TAssouplissementSeuils, TAssouplissement)
 public:
  using TAssouplissement::TAssouplissement;

  // The settings entry's first threshold.
  int8_t Plus() const;

 protected:
  int8_t Seuil1() const;
  int8_t Seuil2() const;
};

class TAssouplissementSeuilSimple : public TAssouplissementSeuils {
  NV_CLASSE(TAssouplissementSeuilSimple, TAssouplissementSeuils)
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;

  // One service call.
  void SetPlus(int8_t APlus) { ModifierSeuil1(APlus); }

  void MettreSeuilPlusParDefaut(bool AForcer) override;
  // The places beyond the threshold less Plus.
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
  // A forced week as for every relaxation; else an excess of the responsible counter within Plus.
  bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, TViolable* AViolable,
                           int32_t& AIncrement) const override;
  // The same rule over the weeks at once: Plus read once, the responsible counter's excesses in one pass.
  uint64_t CalculerReincrements(uint64_t ASemaines, uint64_t AForcees, uint32_t APlace, TViolable* AViolable,
                                std::array<int32_t, TypeDomaine::SemaineMax>& AIncrements) const override;
};

class TAssouplissementMaxHoraireRessource : public TAssouplissementSeuilSimple {
  NV_CLASSE(TAssouplissementMaxHoraireRessource, TAssouplissementSeuilSimple)
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;

  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
};

class TAssouplissementPoidsPedagogiques : public TAssouplissementSeuilSimple {
  NV_CLASSE(TAssouplissementPoidsPedagogiques, TAssouplissementSeuilSimple)
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;

  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  // The simple rule; else the excesses of every counter of the violable's rule, summed, within Plus
  // (increment 1).
  bool CalculerReincrement(uint32_t ASemaine, uint32_t APlace, bool AForcee, TViolable* AViolable,
                           int32_t& AIncrement) const override;
  // Week by week through the rule above.
  uint64_t CalculerReincrements(uint64_t ASemaines, uint64_t AForcees, uint32_t APlace, TViolable* AViolable,
                                std::array<int32_t, TypeDomaine::SemaineMax>& AIncrements) const override;
};

class TAssouplissementMatieres : public TAssouplissementSeuilSimple {
  NV_CLASSE(TAssouplissementMatieres, TAssouplissementSeuilSimple)
 public:
  using TAssouplissementSeuilSimple::TAssouplissementSeuilSimple;

  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  // For the rules between two subjects: both subjects of the rule are relaxed subjects of the resource.
  bool ConditionEnPlus(const TypeIdentiteViolation& AIdViolation) const override;

  // Whether the subject is a relaxed subject of the resource's class (a class part as its class; false
  // for a class part that does not exist) for this relaxation's diagnostic.
  bool MatiereAssouplie(TypeGenreRessource AGenre, uint32_t ANumeroRessource, uint32_t ANumeroMatiere) const;
  // Each subject made a relaxed subject of the class, or no longer one, through the relation's service;
  // false when a creation or a deletion failed (the others are still made).
  bool AjouterMatieres(uint32_t ANumeroRessource, std::span<const uint32_t> AMatieres);
  bool EnleverMatieres(uint32_t ANumeroRessource, std::span<const uint32_t> AMatieres);
};

class TAssouplissementPLG : public TAssouplissementSeuils {
  NV_CLASSE(TAssouplissementPLG, TAssouplissementSeuils)
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;

  int8_t MoinsDemiJourneesLibres() const { return Seuil1(); }
  void SetMoinsDemiJourneesLibres(int8_t AValeur) { ModifierSeuil1(AValeur); }

  void MettreSeuilPlusParDefaut(bool AForcer) override;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
};

class TAssouplissementJEG : public TAssouplissementSeuils {
  NV_CLASSE(TAssouplissementJEG, TAssouplissementSeuils)
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;

  int8_t MoinsDemiJoursEcourtesGarantis() const { return Seuil1(); }
  void SetMoinsDemiJoursEcourtesGarantis(int8_t AValeur) { ModifierSeuil1(AValeur); }

  void MettreSeuilPlusParDefaut(bool AForcer) override;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
};

class TAssouplissementDJT : public TAssouplissementSeuils {
  NV_CLASSE(TAssouplissementDJT, TAssouplissementSeuils)
 public:
  using TAssouplissementSeuils::TAssouplissementSeuils;

  int8_t PlusMatin() const { return Seuil1(); }
  int8_t PlusSoir() const { return Seuil2(); }
  // One service call.
  void SetPlusMatinEtSoir(int8_t APlusMatin, int8_t APlusSoir) { ModifierSeuils(APlusMatin, APlusSoir); }

  void MettreSeuilPlusParDefaut(bool AForcer) override;
  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
  void AjusterDeltaPourSeuilPlus(TypeDeltaSeuilViolation& ADeltaSeuil) const override;
};

class TPseudoAssouplissementPicOccupation : public TPseudoAssouplissement {
  NV_CLASSE(TPseudoAssouplissementPicOccupation, TPseudoAssouplissement)
 public:
  using TPseudoAssouplissement::TPseudoAssouplissement;

  TypeDeltaSeuilViolation DeltaSeuilNormal(const TypeIdentiteViolation& AIdentite,
                                           const TypeQuantiteViolation& AQuantite) const override;
};

// The twelve relaxations of the base, in the set's order, each over the whole year; the caller owns it.
TJeuDAssouplissements* ConstruireJeuDAssouplissements(TBaseXiZYV& ABase);
// The maker of the engine-state slot `JeuDAssouplissementsCourant`.
TObject* FabriquerJeuDAssouplissements(TBaseXiZYV& ABase, const TypeInfoGrilleCalcul& AInfoGrille);

}  // namespace nv
