// The forecast conversion of the two bases of the 14 format (serveur/support/conversion_previsionnel_fichiers_essai.h)
// as the server loads them, with the real services: the forecast services, courses, alignments, teachers,
// level structures, class structures and their relation tables, the subject-MEF relations with their
// mother-daughter and structure links, and the teachers' subjects and levels are the services of the bases;
// the service of the forecast classes, which the conversion reaches too, stays the double the conversion's
// own tests use. Each load is dumped and compared with the dump worked out by hand from the services' rules
// (tests/serveur/data, the files "_services"); loaded twice, the same file gives the same dump, and a
// converted base saved and opened again is not converted again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "bases/support/services_previsionnel_reels.h"
#include "serveur/support/conversion_previsionnel_fichiers_essai.h"

namespace nv::test {
namespace NV_FICHIER {

using namespace fichiers14;

std::string DumpServices(const std::string& ANom) {
  return DumpDeFichier(std::string(NV_RACINE_SOURCES) + "/tests/serveur/data/" + ANom);
}

class ConversionPrevisionnelServices : public ConversionFichiers14Essai {
 protected:
  // The file read by a server base with the real forecast services; what the read reports in AErreur,
  // the calls of the doubles beside them in FAppels.
  std::string LireEtDumper(std::string* AErreur = nullptr, bool AEnregistrer = false) {
    return Lire([](TBaseLue& ALue) { return std::make_unique<TServicesReels>(ALue); }, &FAppels, AErreur, AEnregistrer);
  }

  std::vector<std::string> FAppels;
};

TEST_F(ConversionPrevisionnelServices, AvecClassesPrevLeDumpDeReference) {
  Ecrire(BaseAvecClasses());
  const std::string attendu = DumpServices("conversion_previsionnel_avec_classes_services.txt");
  for (int chargement = 0; chargement < 2; ++chargement) {
    SCOPED_TRACE(chargement);
    std::string erreur;
    EXPECT_EQ(LireEtDumper(&erreur), attendu);
    EXPECT_EQ(erreur, "");
  }
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});
}

TEST_F(ConversionPrevisionnelServices, SansClassesPrevLeDumpDeReference) {
  Ecrire(BaseSansClasses());
  const std::string attendu = DumpServices("conversion_previsionnel_sans_classes_services.txt");
  for (int chargement = 0; chargement < 2; ++chargement) {
    SCOPED_TRACE(chargement);
    EXPECT_EQ(LireEtDumper(), attendu);
  }
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});
}

TEST_F(ConversionPrevisionnelServices, ConvertieEnregistreeEtRouverteALeMemeDump) {
  for (const auto& [tables, reference] :
       {std::pair{BaseAvecClasses(), "conversion_previsionnel_avec_classes_services.txt"},
        std::pair{BaseSansClasses(), "conversion_previsionnel_sans_classes_services.txt"}}) {
    SCOPED_TRACE(reference);
    Ecrire(tables);
    const std::string attendu = DumpServices(reference);
    EXPECT_EQ(LireEtDumper(nullptr, true), attendu);
    EXPECT_EQ(LireEtDumper(), attendu);
    EXPECT_EQ(FAppels, std::vector<std::string>{}) << "not converted again";
  }
  EXPECT_EQ(EvenementsConversion(), std::vector<std::string>{});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
