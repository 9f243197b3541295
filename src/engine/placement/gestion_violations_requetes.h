// What the engine asks of the violation manager while a course is evaluated: whether violation
// management is on, the forced violations (one record per identity: its forced weeks and, per week, the
// delta the stored violation had when they were fixed), and the counts of stored violations that the
// relaxed values and the relaxations need. `IGestionViolations` is that interface; the manager of the
// main base implements it and lives in the engine-state slot `GestionViolationsCourante`, where
// `GestionViolationsCourante` finds it (nil when the slot is empty or holds something else).
//
// The forced table has a current record, as the manager's tables do: `ChercherViolationForcee` positions
// it on an identity, `ViolationForceeCourante` reads it; relaxations read the record the caller
// positioned.
//
// Change stamp (`Estampille`): a value that moves with every change of what the answers read (the
// stored violations and their links, the forced table, the resources linked to one another, the
// courses), and only then, so that the engine may keep the answers it got while the stamp stays the
// same. A forced record answered stays where it is while the stamp stays the same.
// Threads: the main thread, like the engine.
#pragma once

#include <array>
#include <cstdint>

#include "core/domaine.h"
#include "engine/placement/delta_seuil_violation.h"
#include "model/shared/genres_ressource.h"
#include "model/timetable/table_zyv_violation.h"

namespace nv {

class TBaseXiZYV;

// A forced violation, in memory only: its identity, the weeks it is forced on, the delta per week
// (`FDeltaHebdo[w - 1]` for week w, 1 to 52).
struct TypeViolationForcee {
  TypeIdentiteViolation FIdentite;
  TypeDomaine FDomaineForce;
  std::array<TypeDeltaSeuilViolation, NombreSemainesViolation> FDeltaHebdo{};
};

class IGestionViolations {
 public:
  virtual ~IGestionViolations() = default;

  // The base's calculator parameter `ViolationsActives`.
  virtual bool GestionActive() const = 0;
  // Keep potential violations in the relaxed values even when management is off.
  virtual bool RetenirViolationsPotentielles() const = 0;
  // The change stamp (see the top of this file); never 0.
  virtual uint64_t Estampille() const = 0;

  // --- forced violations ---
  // A forced table is held (from their fixing to their release).
  virtual bool AViolationsForcees() const = 0;
  // Positions the forced table on the identity (identity order) and answers its record; nil when the
  // identity is not forced or no table is held (the current record is then undefined).
  virtual const TypeViolationForcee* ChercherViolationForcee(const TypeIdentiteViolation& AIdentite) = 0;
  // The current forced record; nil when none is positioned.
  virtual const TypeViolationForcee* ViolationForceeCourante() const = 0;
  // The forced records of the resource whose forced weeks meet the weeks (current record kept).
  virtual int32_t NombreDeViolationsForceesFixeesPourRessource(TypeGenreRessource AGenreRessource,
                                                               uint32_t ANumeroRessource,
                                                               const TypeDomaine& ADomaine) = 0;

  // --- stored violations (each leaves the tables' current records as they were) ---
  // The stored violations of the identity's resource (and the resources linked to it) and diagnostic
  // whose weeks, without the course `ASaufCours` (0: none left out), meet the weeks; the identity itself
  // is not counted when a course is left out.
  virtual int32_t NombreDeViolationsSemblables(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                               uint32_t ASaufCours) = 0;
  // Such a violation on days overlapping the identity's.
  virtual bool ViolationSemblableMemesJours(const TypeIdentiteViolation& AIdentite, const TypeDomaine& ADomaine,
                                            uint32_t ASaufCours) = 0;
  // The distinct violated diagnostics of the resource (counted per resource walked) on the weeks.
  virtual uint32_t NombreDiagnosticsViolesPourRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                                        const TypeDomaine& ADomaine, uint32_t ASaufCours) = 0;
};

// The violation manager of the base's engine state; nil when none.
IGestionViolations* GestionViolationsCourante(TBaseXiZYV& ABase);

}  // namespace nv
