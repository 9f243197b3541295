// What the timetable table tests share:
// - `JeuZYV()`: the unique keys and the references of the timetable tables, written from the tables'
//   design (not read from the declarations), over the rows of the shared tables
//   (model/shared/support/cles_references.h), which the maker of records reads for the shared tables
//   the timetable ones reference;
// - `TArticlesReserves` / `EnregistrerArticlesReserves`: the reserved articles a new course names (the
//   empty subject, the neutral weighting, the empty alternation, the general-course modality), created
//   and registered by hand as their initial-articles managers will;
// - `TStructureReservee` / `EnregistrerStructureReservee`: the same for the reserved articles of the class
//   structure (empty teacher, class, part and group).
// Threads: one.
#pragma once

#include <cstdint>

#include "model/shared/support/cles_references.h"
#include "model/timetable/base_xi_zyv.h"

namespace nv::test {

const TJeuClesReferences& JeuZYV();

struct TArticlesReserves {
  uint32_t MatiereVide = 0;
  uint32_t PonderationNeutre = 0;
  uint32_t AlternanceVide = 0;
  uint32_t ModaliteVide = 0;
  uint32_t ModaliteCG = 0;
};

// Creates the five articles with CreerCS and registers them in their tables.
TArticlesReserves EnregistrerArticlesReserves(TBaseXiZYV& ABase);

// The reserved articles of the class structure: the empty teacher (a teacher made by the maker), the
// main establishment when there is none, the empty class (empty name, its own constraints article), the empty part
// (empty name, the empty class, no partition) and the empty group (empty name).
struct TStructureReservee {
  uint32_t ProfesseurVide = 0;
  uint32_t ClasseVide = 0;
  uint32_t PartieVide = 0;
  uint32_t GroupeVide = 0;
};

// Creates the four articles with CreerCS, in that order, and registers them in their tables as their
// initial-articles managers will.
TStructureReservee EnregistrerStructureReservee(TBaseXiZYV& ABase, TFabriqueArticles& AFabrique);

}  // namespace nv::test
