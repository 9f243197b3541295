// The strings of the field-by-field net records: handles given, read and given back; a handle that is
// not live here (given back, of another generation, of another reserve, or no handle at all) is
// refused by the reading and ignored by the release.
#include "storage/shared/reserve_chaines_net.h"

#include <gtest/gtest.h>

#include "core/objet.h"

namespace nv {
namespace NV_FICHIER {

TEST(ReserveChainesNet, HandlesGivenReadAndGivenBack) {
  TReserveChainesNet reserve;
  EXPECT_EQ(reserve.Ajouter(""), 0u);
  EXPECT_EQ(reserve.Texte(0), "");
  const uint32_t a = reserve.Ajouter("alpha");
  const uint32_t b = reserve.Ajouter("bêta");
  EXPECT_NE(a, b);
  EXPECT_EQ(reserve.Texte(a), "alpha");
  EXPECT_EQ(reserve.Texte(b), "bêta");
  EXPECT_EQ(reserve.NombreVivantes(), 2u);
  reserve.Liberer(a);
  EXPECT_EQ(reserve.NombreVivantes(), 1u);
  // The entry is used again under a new handle: the old one reads nothing.
  const uint32_t c = reserve.Ajouter("gamma");
  EXPECT_NE(c, a);
  EXPECT_EQ(reserve.Texte(c), "gamma");
  EXPECT_THROW(reserve.Texte(a), Exception);
  reserve.Liberer(a);  // a stale handle gives nothing back
  EXPECT_EQ(reserve.Texte(c), "gamma");
  EXPECT_EQ(reserve.NombreVivantes(), 2u);
}

TEST(ReserveChainesNet, ForeignOrDamagedHandlesAreRefused) {
  TReserveChainesNet reserve;
  reserve.Ajouter("un");
  for (uint32_t poignee : {0xFFFFFFFFu, 0x00000002u, 0x01000001u, 0x7F000000u}) {
    SCOPED_TRACE(poignee);
    EXPECT_THROW(reserve.Texte(poignee), Exception);
    reserve.Liberer(poignee);
  }
  EXPECT_EQ(reserve.NombreVivantes(), 1u);
}

}  // namespace NV_FICHIER
}  // namespace nv
