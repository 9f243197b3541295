// The marks of courses.
#include "engine/domain/marques_cours.h"
#include "model/timetable/table_zyv_cours.h"

#include <algorithm>

namespace nv {

void MarquerFamille7DesCours(TBaseXiZYV& ABase, const TCardinalDynArray& ACours, int32_t ADernierIndice) {
  TXiCours& table = *ABase.FCours;
  const int64_t fin = std::min<int64_t>(ADernierIndice, static_cast<int64_t>(ACours.size()) - 1);
  for (int64_t i = 0; i <= fin; ++i) {
    TypeCours cours;
    if (!table.TryGet(ACours[static_cast<size_t>(i)], cours)) continue;
    cours.Familles.Inclure(FamilleCoursRetireALaMain);
    table.ModifierArticle(ACours[static_cast<size_t>(i)], cours);
  }
}

}  // namespace nv
