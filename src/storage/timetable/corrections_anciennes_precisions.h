// The precisions of the bases before the 14 format turned into complex-course precisions, after such a
// base is read: for each simple course, the old precisions (model/timetable/table_zyv_anciennes_
// precisions.h: which teacher takes which group, class, class part or room) become the precision groups
// of the course (engine/domain/precisions_cours_complexe.h), which are stored and then split by the
// complex-course splitter (engine/domain/repartiteur_cours_complexe.h) in the mode that the course's
// distribution mode gives.
//
// Distribution modes: the conversion reads each course's mode as the file gave it. The after-load
// corrections reset the modes of simple courses on every load (corrections_version13.h,
// `ReinitialiserModesRepartition`), possibly before this conversion runs: the caller then hands the
// modes that reset gave back (`TModesRepartitionCharges`), and the conversion uses them in place of the
// courses' current fields.
//
// Changes go through the services of the base's proxies: the relations through
// `IServiceRessourceCoursDirect`, the stored precisions through the precision-entry service, the
// lessons through the complex-course service. A course whose precisions cannot be built is left
// unchanged and the walk goes on. Every routine puts back the current article of each table it moves,
// also when an exception passes.
//
// The base given must be the current timetable base (`BaseZyvCourante`): the precisions and the
// splitter work on it. Threads: the thread that works on the base.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "model/shared/genres_ressource.h"
#include "model/timetable/types_cours.h"

namespace nv {

class TBaseXiZYV;
class TPrecisionsCoursComplexe;

// Course number -> distribution mode as read from the file, for the courses whose mode was changed
// since.
using TModesRepartitionCharges = std::map<uint32_t, TypeModeRepartition>;

// What AnalyserCoursPourPrecisions finds in a course.
inline constexpr uint32_t CoursAvecAnciennesPrecisions = 1;
inline constexpr uint32_t CoursAvecModeRepartition = 4;

class TConversionAnciennesPrecisions {
 public:
  // AModesCharges (may be nil): the modes as loaded of the courses whose mode changed since the read.
  explicit TConversionAnciennesPrecisions(TBaseXiZYV& ABase, const TModesRepartitionCharges* AModesCharges = nullptr);

  // Every course in creation order: its teacher relations carrying the course's own subject get the
  // empty subject, then the course is converted. Nothing without an old precisions table.
  void ConvertirAnciennesPrecisions();
  // A simple course with precisions to convert: its precisions are built and stored, then the course is
  // split (not for the mode Aucun with a single primary teacher). True when the splitting was done.
  bool ConvertirPrecisionsDuCours(uint32_t ACours);
  // The precisions of a simple course with old precisions or a distribution mode; nil otherwise, and
  // when they cannot be built.
  std::unique_ptr<TPrecisionsCoursComplexe> ConstruirePrecisionsDuCours(uint32_t ACours);
  // CoursAvecAnciennesPrecisions and/or CoursAvecModeRepartition.
  uint32_t AnalyserCoursPourPrecisions(uint32_t ACours);
  // Applies one old precision (by number) to the precisions under construction.
  void AppliquerAnciennePrecision(TPrecisionsCoursComplexe& APrecisions, uint32_t AAnciennePrecision);

  // The course's distribution mode as loaded.
  TypeModeRepartition ModeRepartitionCharge(uint32_t ACours) const;
  // The splitting mode of a distribution mode (Aucun gives the standard mode; the caller decides
  // before whether a course in that mode is split at all).
  static TypeModeRepartitionCours ModeDecoupage(TypeModeRepartition AMode);

 private:
  TBaseXiZYV& FBase;
  const TModesRepartitionCharges* FModesCharges;
};

// The course relations of the key (course, genre, resource) compared on its first ANiveau fields (1: the
// course's relations, 2: those of a genre, 3: those of one resource), in the index's order.
std::vector<uint32_t> RelationsDeCle(TBaseXiZYV& ABase, uint32_t ACours, TypeGenreRessource AGenre, uint32_t ARessource,
                                     int32_t ANiveau);

// The whole conversion over the base (nothing when the base has no old precisions table).
void ConvertirAnciennesPrecisions(TBaseXiZYV& ABase, const TModesRepartitionCharges* AModesCharges = nullptr);

}  // namespace nv
