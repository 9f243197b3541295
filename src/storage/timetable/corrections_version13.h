// Corrections of the courses and resources of bases written by the versions 13 and 14, run after such a
// base is read: the weightings and alternations that son courses kept on their teacher relation moved to
// the son, the old AHE codes replaced by the national codes, the exclusive room precisions entered on
// courses made primary, the pupils shown by level shown by class, and, on every load, the distribution
// modes of simple courses reset.
//
// Old AHE codes (`ConvertirCodesAHE`): each AHE of the establishment whose code is one of the 33 old
// codes takes the national code and labels of the table below; when another AHE already has that code
// and short label, the old AHE's teacher entries move to it instead (a teacher already holding the target
// keeps one entry whose duration is the sum) and the old entries are deleted. An AHE of the academy is
// never touched.
//
// Distribution modes (`ReinitialiserModesRepartition`): a course that is neither a father nor a son
// loses its distribution modes, written directly; the modes as loaded of the courses it changed are given
// back, so that the conversion of the old precisions, when it runs after, splits with those
// (corrections_anciennes_precisions.h).
//
// Changes other than those of the courses and relations said to be written directly go through the
// services of the base's proxies (AHE, teachers' AHE entries, precision entries, configuration block).
// Every routine puts back the current article of each table it walks, also when an exception passes; a
// service's exception reaches the caller.
// Threads: the thread that works on the base.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "storage/timetable/corrections_anciennes_precisions.h"

namespace nv {

class TBaseXiZYV;

// One old AHE code and what it becomes.
struct TypeConversionCodeAHE {
  std::string_view AncienCode;
  std::string_view NouveauCode;
  std::string_view Libelle;
  std::string_view LibelleLong;
};
inline constexpr size_t NombreAnciensCodesAHE = 33;
extern const std::array<TypeConversionCodeAHE, NombreAnciensCodesAHE> ConversionsCodesAHE;
// The conversion of an old code; nil for a code that is not an old one.
const TypeConversionCodeAHE* ConversionDeCodeAHE(std::string_view ACode);

void ConvertirCodesAHE(TBaseXiZYV& ABase);
// Every precision entry of the form "exclusive resource" on a room relation becomes "primary resource".
void CorrigerPrecisionsSallesExclusives(TBaseXiZYV& ABase);
// Each son course with a teacher relation on the year takes the weighting and alternation that relation
// carried (the relation keeps none), as its father's values and week kind say; written directly.
void CorrigerPonderationsEtAlternancesDesFils(TBaseXiZYV& ABase);
// The pupils shown by level are shown by class, rank 0 (nothing when AInterdit: the application forbids
// the change).
void CorrigerAffichageElevesParNiveau(TBaseXiZYV& ABase, bool AInterdit = false);
// The modes as loaded of the courses changed.
TModesRepartitionCharges ReinitialiserModesRepartition(TBaseXiZYV& ABase);

}  // namespace nv
