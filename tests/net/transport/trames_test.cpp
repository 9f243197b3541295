// Whole streams compressed and unfolded: content back as it was, and a compressed stream cut short,
// followed by a stray byte, not zlib at all, or unfolding past the limit gives nothing.
#include "net/transport/trames.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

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

// The compressor's state is kept from one use to the next: each result is still, byte for byte, what a
// one-off compression at the default level gives (peers and stored streams see the same bytes), whatever
// came before it, a frame or a stream, and whether a small payload's compression was kept or not.
TEST(FluxCompresses, MemesOctetsQuUneCompressionIsoleeQuelQueSoitLOrdre) {
  std::string pseudoAleatoire(70000, '\0');
  uint32_t x = 12345;
  for (char& c : pseudoAleatoire) c = static_cast<char>((x = x * 1103515245u + 12345u) >> 24);
  // Orders without data, more of them than the thread keeps, and one byte over what it keeps.
  std::vector<std::string> contenus = {std::string(),
                                       "a",
                                       std::string(300000, 'x'),
                                       pseudoAleatoire,
                                       "ordre court",
                                       std::string(TailleEnteteOrdre, 's'),
                                       std::string(TailleEnteteOrdre + 1, 's'),
                                       std::string("\1\0\x17", 3)};
  for (char c = '0'; c < '6'; ++c) contenus.push_back(std::string(TailleEnteteOrdre - 1, '\0') + c);
  const auto isolee = [](const std::string& AContenu) {
    uLongf taille = compressBound(static_cast<uLong>(AContenu.size()));
    std::string r(taille, '\0');
    EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(r.data()), &taille, reinterpret_cast<const Bytef*>(AContenu.data()),
                        static_cast<uLong>(AContenu.size()), Z_DEFAULT_COMPRESSION),
              Z_OK);
    r.resize(taille);
    return r;
  };
  for (int tour = 0; tour < 3; ++tour) {
    for (const std::string& contenu : contenus) {
      SCOPED_TRACE(contenu.size());
      std::string flux, trame;
      ASSERT_TRUE(CompresserFlux(contenu, flux));
      EXPECT_TRUE(flux == isolee(contenu));
      ASSERT_TRUE(ConstruireTrameCompressee(contenu, trame));
      ASSERT_GE(trame.size(), TailleEnteteTrame);
      EXPECT_TRUE(trame.substr(TailleEnteteTrame) == isolee(contenu));
    }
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

// The inflate state is kept from one use to the next: a frame or a stream cut short, corrupt or over its
// limit leaves nothing behind for the next one.
TEST(FluxCompresses, UnDepliageInterrompuNeGeneNiLaTrameNiLeFluxSuivants) {
  const std::string charge = ConstruireChargeOrdre(TypeInfosEchange{7, GE_Unique}, 42, "donnees de l'ordre", 18, 0);
  std::string trame, flux;
  ASSERT_TRUE(ConstruireTrameCompressee(charge, trame));
  const std::string compresse = trame.substr(TailleEnteteTrame);
  ASSERT_TRUE(CompresserFlux(std::string(5000, 'f'), flux));
  const auto deplierTrame = [](const std::string& ACompresse, std::string& ACharge) {
    return DecompresserCharge(reinterpret_cast<const uint8_t*>(ACompresse.data()), ACompresse.size(), ACharge);
  };
  const std::string interruptions[] = {compresse.substr(0, compresse.size() / 2), "pas zlib", flux.substr(0, 20)};
  for (const std::string& coupe : interruptions) {
    SCOPED_TRACE(coupe.size());
    std::string sortie;
    EXPECT_NE(deplierTrame(coupe, sortie), TypeResultatDecompression::Ok);
    EXPECT_FALSE(DecompresserFlux(coupe, sortie));
    EXPECT_FALSE(DecompresserFlux(flux, sortie, 4999));
    ASSERT_EQ(deplierTrame(compresse, sortie), TypeResultatDecompression::Ok);
    EXPECT_TRUE(sortie == charge);
    ASSERT_TRUE(DecompresserFlux(flux, sortie));
    EXPECT_TRUE(sortie == std::string(5000, 'f'));
  }
}

}  // namespace
}  // namespace nv::test
