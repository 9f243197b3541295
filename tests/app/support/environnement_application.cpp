// The environment of the application tests: one platform application (and its QCoreApplication) for
// the whole test program, created before the first test and destroyed after the last.
//
// The same test program also stands in for the server program when the tests of the program start it
// again as a child process (variable NV_TEST_PROGRAMME_SERVEUR set, holding the program's arguments one
// per line): the child then runs the program's entry point and exits with its status, before any test
// runs. With NV_TEST_FENETRES_ESPION set too, the child is given windows that only say on standard error
// when they are made (with which sides) and freed, and that ask the stop at once, as the operator's
// Quit does.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "app/plateforme_application.h"
#include "app/programme_serveur.h"
#include "app/service_nt.h"

namespace {

class EnvironnementApplication : public ::testing::Environment {
 public:
  void SetUp() override {
    if (const char* lignes = std::getenv("NV_TEST_PROGRAMME_SERVEUR")) {
      // The program's arguments come one per line in the variable (the test program's own command line
      // is read by the test framework).
      std::vector<std::string> arguments{nv::CheminProgramme()};
      std::string texte = lignes, argument;
      for (size_t debut = 0; debut < texte.size();) {
        size_t fin = texte.find('\n', debut);
        if (fin == std::string::npos) fin = texte.size();
        arguments.push_back(texte.substr(debut, fin - debut));
        debut = fin + 1;
      }
      std::vector<char*> argv;
      for (std::string& a : arguments) argv.push_back(a.data());
      argv.push_back(nullptr);
      if (std::getenv("NV_TEST_FENETRES_ESPION")) {
        nv::TFenetresServeurProgramme espion;
        espion.CreerFichesApplication = [](nv::IReseauServeurProgramme* AReseau, nv::IBaseServeurProgramme* ABase,
                                           std::function<void()> ADemanderArret) {
          std::fprintf(stderr, "espion : fenêtres créées (réseau %s, base %s)\n", AReseau ? "oui" : "non",
                       ABase ? "oui" : "non");
          ADemanderArret();
        };
        espion.LibererFichesApplication = [] { std::fprintf(stderr, "espion : fenêtres libérées\n"); };
        nv::InstallerFenetresServeurProgramme(std::move(espion));
      }
      std::exit(nv::ProgrammeServeur(static_cast<int>(arguments.size()), argv.data()));
    }
    nv::TPlateformeApplication::Creer({"app_tests"});
  }
  void TearDown() override { nv::TPlateformeApplication::Detruire(); }
};

const auto* const GEnvironnement = ::testing::AddGlobalTestEnvironment(new EnvironnementApplication());

}  // namespace
