// `TCleTables`: the change stamps (kernel/xi.h, `TXi::Estampille`) of the tables an engine cache reads,
// kept when the cache was last found valid. A cache of what it computed from those tables stands while
// every one of them still holds the stamp kept: any creation, modification, deletion, emptying or rollback
// in one of them, in its base, gives it a new stamp, and no other table (of this base or of another,
// made later included) ever holds a stamp given before. A table missing from its base counts with the
// stamp 0, which no table holds.
//
// Stamps standing for earlier ones (`TEstampillesEquivalentes`): a table whose temporary articles were
// deleted again, nothing else in it changed, holds what it held before they were made; its stamp then is
// noted as standing for the one it held before them (enregistrements_directs.h, `TCoursTemporaire`), and
// the keys read that one instead. Generations, for a cache whose answers carry the generation they were
// computed in: the key gives the generation of what the tables hold, and keeps the stamps before its
// last change with theirs, so that after temporary articles the answers computed before them stand again.
//
// Ownership: a plain value kept by the cache's owner; the tables are only read. Threads: that of the
// base.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "kernel/xi.h"

namespace nv {

// Kept per thread (a base is worked on by one thread at a time), the last few only: a stamp forgotten
// only makes a cache compute again.
class TEstampillesEquivalentes {
 public:
  // AEstampille stands from now on for what AEquivalente stands for.
  static void Noter(uint64_t AEstampille, uint64_t AEquivalente) {
    TEtat& etat = Etat();
    etat.Paires[etat.Suivante] = {AEstampille, Lire(AEquivalente)};
    etat.Suivante = (etat.Suivante + 1) % Capacite;
    if (etat.Nombre < Capacite) ++etat.Nombre;
    ++etat.Version;
    etat.Min = UINT64_MAX;
    etat.Max = 0;
    for (size_t i = 0; i < etat.Nombre; ++i) {
      etat.Min = std::min(etat.Min, etat.Paires[i].first);
      etat.Max = std::max(etat.Max, etat.Paires[i].first);
    }
  }
  // The stamp AEstampille stands for (itself when none is noted); a stamp outside the range of those
  // noted is answered at once (the stamps of the tables that no temporary record touched).
  static uint64_t Lire(uint64_t AEstampille) {
    const TEtat& etat = Etat();
    if (AEstampille < etat.Min || AEstampille > etat.Max) return AEstampille;
    for (size_t i = 0; i < etat.Nombre; ++i)
      if (etat.Paires[i].first == AEstampille) return etat.Paires[i].second;
    return AEstampille;
  }
  // Changed by every Noter: a stamp read at the same version stands for the same one.
  static uint64_t Version() { return Etat().Version; }

 private:
  static constexpr size_t Capacite = 16;
  struct TEtat {
    std::array<std::pair<uint64_t, uint64_t>, Capacite> Paires{};
    size_t Suivante = 0, Nombre = 0;
    uint64_t Min = UINT64_MAX, Max = 0;  // of the stamps noted
    uint64_t Version = 0;
  };
  static TEtat& Etat() {
    thread_local TEtat etat;
    return etat;
  }
};

template <size_t N>
class TCleTables {
 public:
  // Whether the tables (null for a missing one) still hold the stamps kept; when they do not, their
  // stamps are kept from now on and the answer is false (a new key never answers true).
  bool Valide(const std::array<const TXi*, N>& ATables) {
    bool valide = FPrise;
    for (size_t i = 0; i < N; ++i) {
      const uint64_t estampille = ATables[i] ? TEstampillesEquivalentes::Lire(ATables[i]->Estampille()) : 0;
      valide = valide && FEstampilles[i] == estampille;
      FEstampilles[i] = estampille;
    }
    FPrise = true;
    return valide;
  }
  // The next Valide answers false; the next Generation gives a new one.
  void Oublier() {
    FPrise = false;
    FAvantPrise = false;
  }

  // The generation (never 0) of what the tables hold: the one given last while they hold the stamps
  // kept; the one of the stamps kept before when they hold those again (both then swap places); else a
  // new one, above every one the key gave, the stamps kept until now becoming the ones before unless
  // those before were asked for more often (so that a run of temporary records, each giving a new
  // generation once or twice, keeps the stamps of before the run). Stamps are read as what they stand
  // for, as in Valide.
  uint64_t Generation(const std::array<const TXi*, N>& ATables) {
    // The stamps as the tables hold them, read as what they stand for only when they or the stamps
    // noted have changed since the last call.
    std::array<uint64_t, N> brutes{};
    for (size_t i = 0; i < N; ++i) brutes[i] = ATables[i] ? ATables[i]->Estampille() : 0;
    const uint64_t version = TEstampillesEquivalentes::Version();
    if (FPrise && version == FVersionLue && brutes == FBrutesLues) {
      ++FDemandes;
      return FGeneration;
    }
    FBrutesLues = brutes;
    FVersionLue = version;
    std::array<uint64_t, N> estampilles{};
    for (size_t i = 0; i < N; ++i) estampilles[i] = ATables[i] ? TEstampillesEquivalentes::Lire(brutes[i]) : 0;
    if (FPrise && estampilles == FEstampilles) {
      ++FDemandes;
      return FGeneration;
    }
    if (FAvantPrise && estampilles == FEstampillesAvant) {
      std::swap(FEstampilles, FEstampillesAvant);
      std::swap(FGeneration, FGenerationAvant);
      std::swap(FDemandes, FDemandesAvant);
      FPrise = true;
      ++FDemandes;
      return FGeneration;
    }
    if (FPrise && (!FAvantPrise || FDemandes >= FDemandesAvant)) {
      FEstampillesAvant = FEstampilles;
      FGenerationAvant = FGeneration;
      FDemandesAvant = FDemandes;
      FAvantPrise = true;
    }
    FEstampilles = estampilles;
    FPrise = true;
    FGeneration = ++FDerniereGeneration;
    FDemandes = 1;
    return FGeneration;
  }
  // A new generation now, the stamps kept forgotten (the next Generation gives another new one).
  uint64_t NouvelleGeneration() {
    Oublier();
    FGeneration = ++FDerniereGeneration;
    return FGeneration;
  }

 private:
  std::array<uint64_t, N> FEstampilles{};
  bool FPrise = false;
  std::array<uint64_t, N> FEstampillesAvant{};
  bool FAvantPrise = false;
  uint64_t FGeneration = 1, FGenerationAvant = 1, FDerniereGeneration = 1;
  uint64_t FDemandes = 0, FDemandesAvant = 0;  // the generations asked for, current and before
  // The stamps as the tables held them at the last Generation, and the version of the stamps noted.
  std::array<uint64_t, N> FBrutesLues{};
  uint64_t FVersionLue = 0;
};

}  // namespace nv
