// The users base's manifest against its storage, one case per table row walked from its typed list:
// the base's member of the row is a table of the row's class; the assembly's instantiator at the row's
// place is the row's; and a new ".profils" file made by the server's instantiator holds the row's datum
// under its stored name at its place among the file's blocks, over the row's table. A row given another
// place, or a datum another name, fails its case; a table added to the manifest is checked at once.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "app/gestion_base_utilisateurs.h"
#include "bases/manifeste_utilisateurs.h"
#include "core/octets.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "users/instanciateur_base_utilisateurs.h"

namespace nv::test {
namespace {

using TLignes = manifeste::TablesUtilisateurs<TBaseXiUtilisateurs>;

// The names of the data blocks of a users file without records, in the order of the file.
std::vector<std::string> BlocsDuFichier(const std::string& AOctets) {
  const std::string marque = Compte("DATA");
  std::vector<std::string> noms;
  for (size_t p = AOctets.find(marque); p != std::string::npos; p = AOctets.find(marque, p + 1)) {
    const size_t debut = p + marque.size();
    if (debut + 4 > AOctets.size()) break;
    noms.push_back(AOctets.substr(debut + 4, LirePetitBoutiste<uint32_t>(AOctets.data() + debut)));
  }
  return noms;
}

size_t NombreDeLignes() {
  size_t nombre = 0;
  manifeste::ChaqueLigne<TLignes>([&](auto) { ++nombre; });
  return nombre;
}

template <class L>
void VerifierLigne() {
  static_assert(L::Stockage::Stockee, "every table of the users base is in its file");
  constexpr size_t rang = L::Stockage::Place - 1;
  const auto instanciations = TAssemblagesBaseUtilisateurs::Enregistre().NetTables();
  ASSERT_LT(rang, instanciations.size());
  EXPECT_EQ(instanciations[rang], L::Stockage::Instanciation);

  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  const std::string fichier = dossier / "Base.profils";
  InstallerTablesUtilisateurs();
  IPtr<TGestionBaseUtilisateurs> gestion(
      Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), fichier));
  gestion->InstancierBases();
  ASSERT_TRUE(gestion->OuvrirBase(true));
  auto* table = gestion->GetBaseXiUTI()->*L::Membre;
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(&table->ClassType(), &L::Table::ClasseStatique());
  TNetXi* netTable = gestion->GetNetBaseUTI()->NetXiParNomDonnee(L::Stockage::NomStocke);
  ASSERT_NE(netTable, nullptr);
  EXPECT_EQ(netTable->XiObj(), table);
  const std::vector<std::string> blocs = BlocsDuFichier(LireFichier(fichier));
  EXPECT_EQ(blocs.size(), NombreDeLignes());
  ASSERT_LT(rang, blocs.size());
  EXPECT_EQ(blocs[rang], L::Stockage::NomStocke);
  gestion->LibererBases();
}

struct TCasStockage {
  std::string Nom;
  void (*Verifier)();
};
// The case's name in the test's listing, rather than its bytes, which hold an address.
void PrintTo(const TCasStockage& ACas, std::ostream* ASortie) { *ASortie << ACas.Nom; }

std::vector<TCasStockage> Cas() {
  std::vector<TCasStockage> cas;
  manifeste::ChaqueLigne<TLignes>([&]<class L>(L) {
    cas.push_back({std::string(L::Table::ClasseStatique().Nom).substr(3), &VerifierLigne<L>});
  });
  return cas;
}

std::string NomDuCas(const ::testing::TestParamInfo<TCasStockage>& ACas) { return ACas.param.Nom; }

class StockageManifesteUtilisateurs : public ::testing::TestWithParam<TCasStockage> {};

TEST_P(StockageManifesteUtilisateurs, StoredNameAndPlaceInTheFile) { GetParam().Verifier(); }

INSTANTIATE_TEST_SUITE_P(Utilisateurs, StockageManifesteUtilisateurs, ::testing::ValuesIn(Cas()), NomDuCas);

}  // namespace
}  // namespace nv::test
