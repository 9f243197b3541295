// The engine's expert options in an option set: each key carries its description and its own variable,
// off by default; the values copied into the set at its initialisation come back into the variables
// when the set is validated, each into its own.
#include "engine/domain/options_moteur.h"

#include <gtest/gtest.h>

namespace nv {
namespace NV_FICHIER {

class TOptionsMoteurEssai : public TOptionsWrapper {
 public:
  TOptionsMoteurEssai() : TOptionsWrapper("Options ZYV") {}
  void BindOptions(TypeModeLiaison AMode) override { LierOptionsExpertMoteur(*this, AMode); }
};

TEST(OptionsExpertMoteur, EachKeyBindsItsOwnVariable) {
  EXPECT_FALSE(OptionsExpertMoteurParDefaut.ActiverSurdiagnostics);
  EXPECT_FALSE(OptionsExpertMoteurParDefaut.SansTestTop);
  struct TCas {
    bool Surdiagnostics, SansTestTop;
  };
  for (const TCas& c : {TCas{true, false}, TCas{false, true}}) {
    OptionsExpertMoteurCourantes = {c.Surdiagnostics, c.SansTestTop};
    TOptionsMoteurEssai options;
    options.Initialiser();
    ASSERT_NE(options.AutreInfo(CleActiverSurdiagnostics), nullptr);
    EXPECT_EQ(options.AutreInfo(CleActiverSurdiagnostics)->Description, "activation des surdiagnostics");
    ASSERT_NE(options.AutreInfo(CleSansTestTop), nullptr);
    OptionsExpertMoteurCourantes = {};
    options.Valider();
    EXPECT_EQ(OptionsExpertMoteurCourantes.ActiverSurdiagnostics, c.Surdiagnostics);
    EXPECT_EQ(OptionsExpertMoteurCourantes.SansTestTop, c.SansTestTop);
  }
  OptionsExpertMoteurCourantes = OptionsExpertMoteurParDefaut;
}

}  // namespace NV_FICHIER
}  // namespace nv
