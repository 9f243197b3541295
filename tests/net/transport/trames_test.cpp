// Whole streams compressed and unfolded: content back as it was, and a compressed stream cut short,
// followed by a stray byte, not zlib at all, or unfolding past the limit gives nothing.
#include "net/transport/trames.h"

#include <gtest/gtest.h>

#include <string>

namespace nv::test {
namespace {

TEST(FluxCompresses, UnFluxEntierRevientTelQuel) {
  for (const std::string& contenu : {std::string(), std::string("a"), std::string(300000, 'x')}) {
    SCOPED_TRACE(contenu.size());
    std::string compresse, deplie = "avant";
    ASSERT_TRUE(CompresserFlux(contenu, compresse));
    ASSERT_TRUE(DecompresserFlux(compresse, deplie));
    EXPECT_TRUE(deplie == contenu);
  }
}

TEST(FluxCompresses, UnFluxQuiNeTientPasNeDonneRien) {
  std::string compresse;
  ASSERT_TRUE(CompresserFlux(std::string(1000, 'y'), compresse));
  std::string deplie;
  for (size_t coupe = 0; coupe < compresse.size(); ++coupe) {
    SCOPED_TRACE(coupe);
    deplie = "avant";
    EXPECT_FALSE(DecompresserFlux(compresse.substr(0, coupe), deplie));
    EXPECT_TRUE(deplie.empty());
  }
  const struct {
    const char* Nom;
    std::string Compresse;
    size_t Limite;
  } cas[] = {
      {"a stray byte after the end", compresse + "z", TailleMaxFluxDeplie},
      {"not zlib", std::string("pas un flux zlib"), TailleMaxFluxDeplie},
      {"one byte over the limit", compresse, 999},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    deplie = "avant";
    EXPECT_FALSE(DecompresserFlux(c.Compresse, deplie, c.Limite));
    EXPECT_TRUE(deplie.empty());
  }
  EXPECT_TRUE(DecompresserFlux(compresse, deplie, 1000));
  EXPECT_EQ(deplie.size(), 1000u);
}

}  // namespace
}  // namespace nv::test
