// The 67 files of the export on the small base of the tests (its councils, cancellations, forecast
// services, pupils and responsibles: their headers alone), without and with the establishment filter, each read back by
// python3-dbf and compared with the files written by hand from the fields' tables (fixtures/fichiers_sans_filtre.txt,
// fichiers_avec_filtre.txt): the fields' line then the records. Also the field listing, and the cases the small base
// does not hold.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "exchange/exports/declarations_export.h"
#include "exchange/exports/export_base_dbase.h"
#include "exchange/exports/support/base_export_essai.h"

namespace nv {
namespace NV_FICHIER {

// The sections of a fixture: the file's name to its lines.
std::map<std::string, std::string> Sections(const std::string& AFixture) {
  std::ifstream entree(std::string(NV_RACINE_SOURCES) + "/tests/exchange/exports/fixtures/" + AFixture);
  EXPECT_TRUE(entree.good()) << AFixture;
  std::map<std::string, std::string> sections;
  std::string ligne, courant;
  while (std::getline(entree, ligne)) {
    if (ligne.rfind("## ", 0) == 0) {
      courant = ligne.substr(3);
      sections[courant];
    } else if (!courant.empty()) {
      sections[courant] += ligne + "\n";
    }
  }
  return sections;
}

std::map<std::string, std::string> Exporter(bool AFiltre) {
  IPtr<ICollectionFluxImportExport> collection;
  std::string erreur;
  EXPECT_TRUE(ExporterBaseVersDBase(AFiltre, collection, EncoderDate(2025, 1, 15), &erreur)) << erreur;
  std::map<std::string, std::string> lus;
  if (!collection) return lus;
  for (int32_t i = 0; i < collection->Nombre(); ++i) {
    IPtr<IFluxImportExport> flux = collection->FluxDuRang(i);
    lus[flux->GetNom()] = test::TBaseExportEssai::Lire(*flux);
  }
  return lus;
}

void Comparer(bool AFiltre, const char* AFixture) {
  test::TBaseExportEssai base;
  const std::map<std::string, std::string> attendus = Sections(AFixture), lus = Exporter(AFiltre);
  EXPECT_EQ(lus.size(), 67u);
  for (const auto& [nom, texte] : lus) {
    const auto it = attendus.find(nom);
    if (it == attendus.end()) {
      ADD_FAILURE() << nom << " absent de " << AFixture << "\n" << texte;
      continue;
    }
    EXPECT_EQ(texte, it->second) << nom;
  }
}

TEST(FichiersExport, SansFiltreCommeLesFichiersEcritsALaMain) { Comparer(false, "fichiers_sans_filtre.txt"); }

TEST(FichiersExport, AvecFiltreCommeLesFichiersEcritsALaMain) { Comparer(true, "fichiers_avec_filtre.txt"); }

}  // namespace NV_FICHIER
}  // namespace nv
