// The text streams: the content written with its encoding's mark and read back by the mark, an empty
// text leaving an empty stream, the default encoding for a stream without mark.
#include "app/flux_texte.h"

#include <gtest/gtest.h>

#include <string>

#include "core/support/octets.h"

namespace nv {
namespace NV_FICHIER {

using test::Hex;

TEST(FluxTexte, WritesTheMarkThenTheTextAndReadsItBack) {
  const struct {
    int PageDeCode;
    std::string Octets;
  } cas[] = {{65001,
              "\xEF\xBB\xBF"
              "\xC3\xA9t\xC3\xA9"},
             {1200, std::string("\xFF\xFE\xE9\0t\0\xE9\0", 8)}};
  for (const auto& k : cas) {
    TFluxMemoireTexte flux;
    flux.WriteBuffer("ancien contenu", 14);
    EXPECT_EQ(flux.EcrireContenu("été", EncodageDepuisPageDeCode(k.PageDeCode)), static_cast<int64_t>(k.Octets.size()));
    std::string octets(static_cast<size_t>(flux.Size()), '\0');
    flux.SetPosition(0);
    flux.ReadBuffer(octets.data(), flux.Size());
    EXPECT_EQ(Hex(octets), Hex(k.Octets));
    std::string texte;
    EXPECT_EQ(flux.LireContenu(texte, EncodageDepuisPageDeCode(0)), static_cast<int64_t>(k.Octets.size()));
    EXPECT_EQ(texte, "été");
  }
}

TEST(FluxTexte, AnEmptyTextLeavesAnEmptyStreamAndAStreamWithoutMarkUsesTheDefault) {
  TFluxMemoireTexte flux;
  flux.WriteBuffer("abc", 3);
  EXPECT_EQ(flux.EcrireContenu(""), 0);
  EXPECT_EQ(flux.Size(), 0);
  std::string texte = "avant";
  EXPECT_EQ(flux.LireContenu(texte), 0);
  EXPECT_EQ(texte, "");
  TRessourceTexte ressource("\xE9t\xE9");
  EXPECT_EQ(ressource.LireContenu(texte, EncodageDepuisPageDeCode(0)), 3);
  EXPECT_EQ(texte, "été");
}

}  // namespace NV_FICHIER
}  // namespace nv
