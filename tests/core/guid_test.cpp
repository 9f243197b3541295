/*
 * A GUID written in lower case comes back in upper case between braces, Parse reads that text back
 * to an equal value, and malformed texts give no value.
 */
#include "core/guid.h"

#include <gtest/gtest.h>

namespace nv {
namespace NV_FICHIER {

TEST(Guid, TextFormRoundTripsInUpperCase) {
  constexpr TGUID g = Guid("{bd0b6898-ecd0-4d46-a6b3-e849b318afcf}");
  EXPECT_EQ(g.ToString(), "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}");
  EXPECT_EQ(TGUID::Parse(g.ToString()), g);
  EXPECT_EQ(g.D1, 0xBD0B6898u);
  EXPECT_EQ(g.D4[0], 0xA6);
  // The fourth group, A6B3, fills the first two bytes of D4 and the last group the other six.
  EXPECT_EQ(g.D4[7], 0xCF);
}

TEST(Guid, MalformedTextsAreRefused) {
  for (const char* t : {"", "BD0B6898-ECD0-4D46-A6B3-E849B318AFCF", "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCG}",
                        "{BD0B6898ECD0-4D46-A6B3-E849B318AFCF0}", "{BD0B6898-ECD0-4D46-A6B3-E849B318AFCF}x"}) {
    EXPECT_FALSE(TGUID::Parse(t).has_value()) << t;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv
