// The users base's manifest against its storage, one case per table row walked from its typed list:
// the base's member of the row is a table of the row's class; the assembly's instantiator at the row's
// place is the row's; and a new ".profils" file made by the server's instantiator holds the row's datum
// under its stored name at its place among the file's blocks, over the row's table. A row given another
// place, or a datum another name, fails its case; a table added to the manifest is checked at once.
// Each net table has the initial-articles manager of its own table, in the manifest's order of the file
// and in a file order where two rows trade places.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/gestion_base_utilisateurs.h"
#include "app/net_base_utilisateurs.h"
#include "bases/manifeste_utilisateurs.h"
#include "core/conversion_dynamique.h"
#include "core/octets.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/octets.h"
#include "users/articles_initiaux_utilisateurs.h"
#include "users/assemblage_utilisateurs.h"
#include "users/fichier_profils.h"
#include "users/instanciateur_base_utilisateurs.h"

namespace nv::test {
namespace NV_FICHIER {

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

// The initial-articles manager of each table (its class) and the net table's member of the users base.
template <class TXi>
struct Gestion;
template <>
struct Gestion<TXiProfilServeur> {
  using Classe = TGestionnaireProfilsServeursInitiaux;
  static constexpr TNetBaseUtilisateurs::TMembreNetTable Membre = &TNetBaseUtilisateurs::FNetProfilServeur;
};
template <>
struct Gestion<TXiUtilisateur> {
  using Classe = TGestionnaireUtilisateursInitiaux;
  static constexpr TNetBaseUtilisateurs::TMembreNetTable Membre = &TNetBaseUtilisateurs::FNetUtilisateur;
};
template <>
struct Gestion<TXiGroupeUtilisateurs> {
  using Classe = TGestionnaireGroupesUtilisateursInitiaux;
  static constexpr TNetBaseUtilisateurs::TMembreNetTable Membre = &TNetBaseUtilisateurs::FNetGroupeUtilisateurs;
};
template <>
struct Gestion<TXiAffectationUtilisateur> {
  using Classe = TGestionnaireAffectationsUtilisateursInitiaux;
  static constexpr TNetBaseUtilisateurs::TMembreNetTable Membre = &TNetBaseUtilisateurs::FNetAffectationUtilisateur;
};

// The net table of row L in an open users base has the manager of L's table, the base's for that table.
template <class L>
void VerifierGestionnaireDeLigne(TNetBaseUtilisateurs& ABase) {
  using G = Gestion<typename L::Table>;
  auto* netTable = ConversionDynamique<TNetXiBaseUtilisateurs>(ABase.NetXiParNomDonnee(L::Stockage::NomStocke));
  ASSERT_NE(netTable, nullptr) << L::Stockage::NomStocke;
  EXPECT_EQ(ABase.*G::Membre, netTable) << L::Stockage::NomStocke;
  IGestionnaireArticlesInitiaux* gestionnaire = netTable->GestionnaireArticlesInitiaux();
  ASSERT_NE(gestionnaire, nullptr) << L::Stockage::NomStocke;
  EXPECT_EQ(gestionnaire, ABase.GestionnaireInitial(G::Membre)) << L::Stockage::NomStocke;
  EXPECT_NE(ConversionDynamique<typename G::Classe>(gestionnaire), nullptr)
      << L::Stockage::NomStocke << " a le gestionnaire d'une autre table";
}

// A users base of the server on a new file in ADossier, opened; AVerifier(net base), then released.
template <class F>
void SurNouvelleBase(const DossierTemporaire& ADossier, F AVerifier) {
  InstallerTablesUtilisateurs();
  IPtr<TGestionBaseUtilisateurs> gestion(
      Creer<TGestionBaseUtilisateurs>(Creer<TInstanciateurBaseUTIZYVServeur>(modeSrv), ADossier / "Base.profils"));
  gestion->InstancierBases();
  ASSERT_TRUE(gestion->OuvrirBase(true));
  AVerifier(*gestion->GetNetBaseUTI());
  gestion->LibererBases();
}

template <class L>
void VerifierGestionnaire() {
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  SurNouvelleBase(dossier, [](TNetBaseUtilisateurs& ABase) { VerifierGestionnaireDeLigne<L>(ABase); });
}

struct TCasStockage {
  std::string Nom;
  void (*Verifier)();
  void (*VerifierGestionnaire)();
};
// The case's name in the test's listing, rather than its bytes, which hold an address.
void PrintTo(const TCasStockage& ACas, std::ostream* ASortie) { *ASortie << ACas.Nom; }

std::vector<TCasStockage> Cas() {
  std::vector<TCasStockage> cas;
  manifeste::ChaqueLigne<TLignes>([&]<class L>(L) {
    cas.push_back({std::string(L::Table::ClasseStatique().Nom).substr(3), &VerifierLigne<L>, &VerifierGestionnaire<L>});
  });
  return cas;
}

std::string NomDuCas(const ::testing::TestParamInfo<TCasStockage>& ACas) { return ACas.param.Nom; }

class StockageManifesteUtilisateurs : public ::testing::TestWithParam<TCasStockage> {};

TEST_P(StockageManifesteUtilisateurs, StoredNameAndPlaceInTheFile) { GetParam().Verifier(); }

TEST_P(StockageManifesteUtilisateurs, TheNetTableHasTheManagerOfItsOwnTable) { GetParam().VerifierGestionnaire(); }

INSTANTIATE_TEST_SUITE_P(Utilisateurs, StockageManifesteUtilisateurs, ::testing::ValuesIn(Cas()), NomDuCas);

// The registered assembly with the first two data of the file trading places, registered for the
// object's life, then the manifest's put back.
class TAssemblageDeuxLignesEchangees final : public TAssemblageBaseUtilisateurs {
 public:
  TAssemblageDeuxLignesEchangees() : FManifeste(TAssemblagesBaseUtilisateurs::Enregistre()) {
    const auto netTables = FManifeste.NetTables();
    FNetTables.assign(netTables.begin(), netTables.end());
    std::swap(FNetTables[0], FNetTables[1]);
    TAssemblagesBaseUtilisateurs::Enregistrer(this);
  }
  ~TAssemblageDeuxLignesEchangees() override { TAssemblagesBaseUtilisateurs::Enregistrer(&FManifeste); }
  TAssemblageDeuxLignesEchangees(const TAssemblageDeuxLignesEchangees&) = delete;
  TAssemblageDeuxLignesEchangees& operator=(const TAssemblageDeuxLignesEchangees&) = delete;

  void InstancierTables(TBaseXiUtilisateurs& ABase) const override { FManifeste.InstancierTables(ABase); }
  TXiClientServeur_* TableDuType(TBaseXiUtilisateurs& ABase, TTableDeType AMarque) const override {
    return FManifeste.TableDuType(ABase, AMarque);
  }
  std::span<const TInstanciationNetXiUtilisateurs> NetTables() const override { return FNetTables; }

 private:
  const TAssemblageBaseUtilisateurs& FManifeste;
  std::vector<TInstanciationNetXiUtilisateurs> FNetTables;
};

// Two rows that trade their places in the file: each net table still has its own table's manager, not
// the one of the table whose place it took.
TEST(GestionnairesManifesteUtilisateurs, TwoRowsTradingPlacesInTheFileKeepTheirTablesManagers) {
  ASSERT_GE(NombreDeLignes(), 2u);
  DossierTemporaire dossier;
  ASSERT_TRUE(dossier.Valide());
  std::vector<std::string> ordreManifeste;
  SurNouvelleBase(
      dossier, [&](TNetBaseUtilisateurs&) { ordreManifeste = BlocsDuFichier(LireFichier(dossier / "Base.profils")); });
  ASSERT_GE(ordreManifeste.size(), 2u);
  DossierTemporaire autreDossier;
  ASSERT_TRUE(autreDossier.Valide());
  TAssemblageDeuxLignesEchangees echange;
  SurNouvelleBase(autreDossier, [&](TNetBaseUtilisateurs& ABase) {
    const std::vector<std::string> blocs = BlocsDuFichier(LireFichier(autreDossier / "Base.profils"));
    ASSERT_EQ(blocs.size(), ordreManifeste.size());
    EXPECT_EQ(blocs[0], ordreManifeste[1]);
    EXPECT_EQ(blocs[1], ordreManifeste[0]);
    manifeste::ChaqueLigne<TLignes>([&]<class L>(L) { VerifierGestionnaireDeLigne<L>(ABase); });
  });
}

}  // namespace NV_FICHIER
}  // namespace nv::test
