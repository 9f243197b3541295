// Whole streams compressed and unfolded: content back as it was, and a compressed stream cut short,
// followed by a stray byte, not zlib at all, or unfolding past the limit gives nothing. Frames: a small
// payload stored, a larger one deflated, and a payload's stream read whatever its level.
#include "net/transport/trames.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "core/octets.h"

namespace nv::test {
namespace NV_FICHIER {

// zlib's one-call reading of a stream that should give ATaille bytes ("" when it fails or gives another
// size).
std::string Deplie(const std::string& ACompresse, size_t ATaille) {
  std::string r(ATaille + 1, '\0');
  uLongf taille = static_cast<uLongf>(r.size());
  if (uncompress(reinterpret_cast<Bytef*>(r.data()), &taille, reinterpret_cast<const Bytef*>(ACompresse.data()),
                 static_cast<uLong>(ACompresse.size())) != Z_OK ||
      taille != ATaille)
    return "";
  r.resize(taille);
  return r;
}

// The head of a mode-1 frame whose zlib stream has ALongueur bytes.
std::string EnteteTrameMode1(size_t ALongueur) {
  std::string s = "\1\1";
  for (int i = 0; i < 4; ++i) s += static_cast<char>(ALongueur >> (8 * i));
  return s;
}

// zlib's one-call compression of the bytes at ANiveau.
std::string CompressionIsolee(const std::string& AContenu, int ANiveau) {
  uLongf taille = compressBound(static_cast<uLong>(AContenu.size()));
  std::string r(taille, '\0');
  EXPECT_EQ(compress2(reinterpret_cast<Bytef*>(r.data()), &taille, reinterpret_cast<const Bytef*>(AContenu.data()),
                      static_cast<uLong>(AContenu.size()), ANiveau),
            Z_OK);
  r.resize(taille);
  return r;
}

TEST(FluxCompresses, UnFluxEntierRevientTelQuel) {
  for (const std::string& contenu : {std::string(), std::string("a"), std::string(300000, 'x')}) {
    SCOPED_TRACE(contenu.size());
    std::string compresse, deplie = "avant";
    ASSERT_TRUE(CompresserFlux(contenu, compresse));
    ASSERT_TRUE(DecompresserFlux(compresse, deplie));
    EXPECT_TRUE(deplie == contenu);
  }
}

// The compressor's state is kept from one use to the next: each stream is still, byte for byte, what a
// one-off compression at the default level gives (stored streams keep their bytes), and each frame still
// unfolds, by zlib's own one-call reading, to its payload exactly, whatever came before it, a frame or a
// stream, stored or compressed.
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
  const auto isolee = [](const std::string& AContenu) { return CompressionIsolee(AContenu, Z_DEFAULT_COMPRESSION); };
  for (int tour = 0; tour < 3; ++tour) {
    for (const std::string& contenu : contenus) {
      SCOPED_TRACE(contenu.size());
      std::string flux, trame;
      ASSERT_TRUE(CompresserFlux(contenu, flux));
      EXPECT_TRUE(flux == isolee(contenu));
      ASSERT_TRUE(ConstruireTrameCompressee(contenu, trame));
      ASSERT_GE(trame.size(), TailleEnteteTrame);
      EXPECT_EQ(trame.substr(0, TailleEnteteTrame), EnteteTrameMode1(trame.size() - TailleEnteteTrame));
      EXPECT_TRUE(Deplie(trame.substr(TailleEnteteTrame), contenu.size()) == contenu);
    }
  }
}

// A payload up to TailleMaxChargeStockee bytes travels in one stored block, exactly as zlib writes it at
// level 0; a larger one is deflated. Each unfolds to its payload, by zlib and by the frame reader.
TEST(TramesCompressees, UnePetiteChargeVoyageStockeeUneGrandeCompressee) {
  std::string texte;
  while (texte.size() < 3 * TailleMaxChargeStockee) texte += "cours de mathematiques, salle 12, ";
  const struct {
    const char* Nom;
    size_t Donnees;
    bool Stockee;
  } cas[] = {
      {"an order without data", 0, true},
      {"a service call", 345, true},
      {"the largest stored payload", TailleMaxChargeStockee - TailleEnteteOrdre, true},
      {"one byte more", TailleMaxChargeStockee - TailleEnteteOrdre + 1, false},
      {"three times as much", 3 * TailleMaxChargeStockee - TailleEnteteOrdre, false},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    const std::string charge = ConstruireChargeOrdre(TypeInfosEchange{7, GE_Unique}, 0x70003, texte.data(),
                                                     static_cast<uint32_t>(c.Donnees), 0);
    std::string trame;
    ASSERT_TRUE(ConstruireTrameCompressee(charge, trame));
    const std::string flux = trame.substr(TailleEnteteTrame);
    EXPECT_EQ(trame.substr(0, TailleEnteteTrame), EnteteTrameMode1(flux.size()));
    if (c.Stockee)
      EXPECT_TRUE(flux == CompressionIsolee(charge, Z_NO_COMPRESSION));
    else
      EXPECT_LT(flux.size(), charge.size() / 2);
    EXPECT_TRUE(Deplie(flux, charge.size()) == charge);
    std::string lue;
    ASSERT_EQ(DecompresserCharge(reinterpret_cast<const uint8_t*>(flux.data()), flux.size(), lue),
              TypeResultatDecompression::Ok);
    EXPECT_TRUE(lue == charge);
  }
}

// The format's example: the order 0x70003 from connection 7 with the data "abc", in its frame.
TEST(TramesCompressees, LExempleDuFormatOctetPourOctet) {
  const std::string charge = ConstruireChargeOrdre(TypeInfosEchange{7, GE_Unique}, 0x70003, "abc", 3, 0);
  std::string trame;
  ASSERT_TRUE(ConstruireTrameCompressee(charge, trame));
  EXPECT_EQ(OctetsEnHexadecimal(trame),
            "01011D000000"
            "7801011200EDFF"
            "010003000700070000000203000000616263"
            "0379013E");
}

// The level is the sender's choice: the reader takes a payload's stream written at any zlib level.
TEST(TramesCompressees, LeLecteurPrendChaqueNiveau) {
  std::string donnees(5000, '\0');
  uint32_t x = 777;
  for (size_t i = 0; i < donnees.size(); ++i) donnees[i] = i % 3 ? 'e' : static_cast<char>((x = x * 69069u + 1u) >> 24);
  for (const uint32_t taille : {0u, 40u, 5000u}) {
    const std::string charge = ConstruireChargeOrdre(TypeInfosEchange{3, GE_Unique}, 42, donnees.data(), taille, 0);
    for (int niveau = Z_NO_COMPRESSION; niveau <= Z_BEST_COMPRESSION; ++niveau) {
      SCOPED_TRACE(std::to_string(taille) + " bytes, level " + std::to_string(niveau));
      const std::string flux = CompressionIsolee(charge, niveau);
      std::string lue;
      ASSERT_EQ(DecompresserCharge(reinterpret_cast<const uint8_t*>(flux.data()), flux.size(), lue),
                TypeResultatDecompression::Ok);
      EXPECT_TRUE(lue == charge);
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

}  // namespace NV_FICHIER
}  // namespace nv::test
