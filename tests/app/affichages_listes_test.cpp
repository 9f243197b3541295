// The list displays: without registered displays the 19 slots are empty, there is no current list
// display and the calls do nothing; registered displays receive the calls with their slots, in order;
// a slot outside the 19 reaches nothing; refreshing a slot's list asks its refresh with True.
#include "app/affichages_listes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/support/affichages_listes_espion.h"

namespace nv::test {
namespace NV_FICHIER {

using Trace = TraceAffichages;

TEST(AffichagesListes, WithoutDisplaysEverySlotIsEmptyAndTheCallsDoNothing) {
  ASSERT_FALSE(GetAffichagesListes());
  for (uint32_t slot = 0; slot <= NombreAffichagesListes; ++slot) EXPECT_FALSE(TableAffichagesListes(slot)) << slot;
  EXPECT_EQ(GenreListeAffichageCourant(), AucunGenreListeAffichage);
  ViderSelectionAffichageListe(4);
  ViderSelectionsAffichagesListes();
  ActualiserListesAffichageCourant();
  ActualiserAffichageListe(7);
}

TEST(AffichagesListes, RegisteredDisplaysReceiveTheCallsInOrder) {
  Trace trace;
  IPtr<TAffichagesEspion> affichages(Creer<TAffichagesEspion>(trace, std::initializer_list<uint32_t>{7}, 2));
  std::optional<TAffichagesEnregistres> enregistrement(std::in_place, affichages.get());
  EXPECT_EQ(GenreListeAffichageCourant(), 2);
  ViderSelectionAffichageListe(7);
  ActualiserAffichageListe(7);
  ActualiserAffichageListe(3);
  ViderSelectionsAffichagesListes();
  ActualiserListesAffichageCourant();
  ViderSelectionAffichageListe(NombreAffichagesListes);
  EXPECT_FALSE(TableAffichagesListes(NombreAffichagesListes));
  EXPECT_EQ(trace, (Trace{"vider 7", "table 7", "liste 7 actualisee", "table 3", "vider toutes", "actualiser courant"}))
      << "a slot outside the 19 reaches nothing";
  enregistrement.reset();
  EXPECT_FALSE(GetAffichagesListes());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
