// The page machine's Close button: its action 0 closes the assistant (once, the closing's work run), another
// action runs in its place and leaves it open, a hidden button does nothing.
#include "exchange/gep/etapes_assistant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace nv::test {
namespace NV_FICHIER {

using B = TypeGenreBoutonEtape;

TEST(EtapesAssistant, ActionDuBoutonFermer) {
  struct TCas {
    int32_t Action;
    bool Visible, Ferme;
    std::vector<std::string> Appels;
  };
  const TCas cas[] = {{0, true, true, {"fermeture"}}, {3, true, false, {"action 3"}}, {0, false, false, {}}};
  for (const TCas& c : cas) {
    std::vector<std::string> appels;
    TEtape etape;
    etape.DefinirAction(3, [&appels] { appels.emplace_back("action 3"); });
    etape.SetOnFermeture([&appels] { appels.emplace_back("fermeture"); });
    etape.SetActionFermer(c.Action);
    etape.Bouton(B::Fermer).Visible = c.Visible;
    etape.CliquerFermer();
    etape.CliquerFermer();
    EXPECT_EQ(etape.Ferme(), c.Ferme) << c.Action << " " << c.Visible;
    std::vector<std::string> attendus = c.Appels;
    if (c.Action == 3) attendus.push_back("action 3");  // still open: the second click runs it again
    EXPECT_EQ(appels, attendus) << c.Action << " " << c.Visible;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
