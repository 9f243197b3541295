// The guard of a scope's failure: its action runs when the scope is left by an exception and only
// then, guards run in the reverse order of their making, a failing action leaves the first exception
// to the caller, and a guard made while another exception unwinds fires only on its own scope's
// failure.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/garde_echec.h"

namespace nv {
namespace NV_FICHIER {

static_assert(!std::is_copy_constructible_v<TGardeEchec<void (*)()>>);
static_assert(!std::is_move_constructible_v<TGardeEchec<void (*)()>>);
static_assert(std::is_nothrow_destructible_v<TGardeEchec<void (*)()>>);

struct CasSortie {
  const char* nom;
  bool echec;
};

TEST(GardeEchec, RunsOnlyWhenTheScopeIsLeftByAnException) {
  for (const CasSortie cas : {CasSortie{"normal", false}, CasSortie{"exception", true}}) {
    SCOPED_TRACE(cas.nom);
    int appels = 0;
    auto portee = [&] {
      auto garde = EnCasDEchec([&] { ++appels; });
      if (cas.echec) throw std::runtime_error("echec");
    };
    if (cas.echec) {
      EXPECT_THROW(portee(), std::runtime_error);
    } else {
      portee();
    }
    EXPECT_EQ(appels, cas.echec ? 1 : 0);
  }
}

TEST(GardeEchec, RunsBeforeTheHandlerSeesTheException) {
  bool annule = false;
  try {
    auto garde = EnCasDEchec([&] { annule = true; });
    throw std::runtime_error("echec");
  } catch (const std::runtime_error&) {
    EXPECT_TRUE(annule);
  }
}

TEST(GardeEchec, NestedGuardsRunInReverseOrder) {
  std::vector<int> ordre;
  try {
    auto premiere = EnCasDEchec([&] { ordre.push_back(1); });
    {
      auto deuxieme = EnCasDEchec([&] { ordre.push_back(2); });
      auto troisieme = EnCasDEchec([&] { ordre.push_back(3); });
      throw std::runtime_error("echec");
    }
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ordre, (std::vector<int>{3, 2, 1}));
}

TEST(GardeEchec, AnInnerScopeThatEndsNormallyDoesNotFireItsGuard) {
  std::vector<int> ordre;
  try {
    auto exterieure = EnCasDEchec([&] { ordre.push_back(1); });
    {
      auto interieure = EnCasDEchec([&] { ordre.push_back(2); });
    }
    throw std::runtime_error("echec");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(ordre, (std::vector<int>{1}));
}

TEST(GardeEchec, AFailingCleanUpLeavesTheFirstExceptionToTheCaller) {
  bool suivanteAppelee = false;
  try {
    auto suivante = EnCasDEchec([&] { suivanteAppelee = true; });
    auto defaillante = EnCasDEchec([] { throw std::logic_error("nettoyage"); });
    throw std::runtime_error("premiere");
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "premiere");
  } catch (...) {
    ADD_FAILURE() << "the clean-up's exception replaced the first one";
  }
  // The guards made before the failing one still run.
  EXPECT_TRUE(suivanteAppelee);
}

TEST(GardeEchec, AGuardInAHandlerCountsFromTheHandler) {
  // Inside a handler the caught exception is no longer uncaught: a guard made there fires on a
  // failure of the handler's own scope, and stays silent when the handler ends normally.
  for (const bool echecDuGestionnaire : {false, true}) {
    SCOPED_TRACE(echecDuGestionnaire);
    int appels = 0;
    try {
      try {
        throw std::runtime_error("premiere");
      } catch (const std::runtime_error&) {
        auto garde = EnCasDEchec([&] { ++appels; });
        if (echecDuGestionnaire) throw;
      }
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(appels, echecDuGestionnaire ? 1 : 0);
  }
}

// An object whose destructor, run during an unwinding, makes a guard of its own around work that ends
// normally or fails (its failure caught inside the destructor).
struct TNettoyeur {
  bool echec;
  int& appels;
  ~TNettoyeur() {
    try {
      auto garde = EnCasDEchec([&] { ++appels; });
      if (echec) throw std::logic_error("nettoyage");
    } catch (const std::logic_error&) {
    }
  }
};

TEST(GardeEchec, AGuardMadeDuringAnUnwindingFiresOnlyOnItsOwnFailure) {
  for (const bool echecDuNettoyage : {false, true}) {
    SCOPED_TRACE(echecDuNettoyage);
    int appels = 0;
    try {
      TNettoyeur nettoyeur{echecDuNettoyage, appels};
      throw std::runtime_error("premiere");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(appels, echecDuNettoyage ? 1 : 0);
  }
}

TEST(GardeEchec, KeepsACopyOfANamedActionAndTheTemporaryItself) {
  int appels = 0;
  auto action = [&appels] { ++appels; };
  try {
    auto garde = EnCasDEchec(action);
    static_assert(std::is_same_v<decltype(garde), TGardeEchec<decltype(action)>>);
    throw std::runtime_error("echec");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(appels, 1);
}

}  // namespace NV_FICHIER
}  // namespace nv
