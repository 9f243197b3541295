// A trial table added to the product base in the three places a new table takes: its declaration (a
// table of the school base with its record), its stored layout, and one row of a manifest that extends
// the product's. The trial base (the product base with that row) creates the table after the product's
// own with the subjects' table it takes, its file holds it at its place after the product's data, a
// base written with one of its articles reads the article back, and the conformance checks of the
// manifest's typed list run over it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/support/utilisateurs_doubles.h"
#include "bases/manifeste_zyv.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/support/cles_references.h"
#include "model/shared/table_declaration.h"
#include "model/shared/table_drv_matiere.h"
#include "model/timetable/support/cles_references_zyv.h"
#include "storage/shared/declaration_stockage.h"
#include "storage/timetable/carte_identite_zyv.h"
#include "storage/timetable/formatteurs_zyv.h"
#include "storage/timetable/support/base_stockage_zyv_essai.h"
#include "storage/timetable/support/net_base_zyv_essai.h"

namespace nv {

// 1. Its declaration: a label, unique, and the subject it is about.
#define NV_TABLE_EssaiManifeste(E)                     \
  E(Champ, uint32_t, Ident)                            \
  E(Champ, TypeChaineCourte20, Libelle)                \
  E(Champ, uint32_t, NumeroMatiere)                    \
  E(Table, Matiere)                                    \
  E(Index, Libelle, Unique, "Libelle")                 \
  E(Reference, "NumeroMatiere", Matiere, NullAutorise) \
  E(Cle, NumeroArticleDeLibelle, Libelle, Libelle)
NV_TABLE(EssaiManifeste)

class TXiEssaiManifeste : public TXiEssaiManifeste_Base {
  NV_CLASSE(TXiEssaiManifeste, TXiEssaiManifeste_Base)
 public:
  using TXiEssaiManifeste_Base::TXiEssaiManifeste_Base;
};

// 2. Its stored layout.
#define NV_STOCKAGE_EssaiManifeste(E)                                \
  E(Nom, "ESSAIMANIFESTE")                                           \
  E(Courante, TNetEssaiManifeste, "TypeNetEssaiManifeste", Bloc, 50) \
  E(Champ, Courante, 0, Cardinal, Ident, Ident, Copie)               \
  E(Champ, Courante, 4, W(20), Libelle, Libelle, Copie)              \
  E(Champ, Courante, 46, Cardinal, IdentMatiere, NumeroMatiere, Ident(Matiere, Non, Non, 0))
NV_STOCKAGE(EssaiManifeste)

// 3. Its row, after the product's.
#define NV_LIGNES_ESSAI(E) E(Table, TXiEssaiManifeste, FEssaiManifeste, (FMatiere), Stockee(EssaiManifeste, 103), Aucun)
#define NV_MANIFESTE_ESSAI(E) NV_MANIFESTE_ZYV(E) NV_LIGNES_ESSAI(E)

// The trial base: the product base with the members of the trial rows, its assembly and its file's order
// from the trial manifest, its trial rows as types.
class TBaseXiEssaiManifeste : public TBaseXiZYV {
  NV_CLASSE(TBaseXiEssaiManifeste, TBaseXiZYV)
 public:
  using TBaseXiZYV::TBaseXiZYV;
  NV_LIGNES_ESSAI(NV_MF_MEMBRE)
};

namespace manifeste {
NV_ASSEMBLAGE(TAssemblageEssai, TBaseXiEssaiManifeste, TAssemblageDrv, NV_MANIFESTE_ESSAI)
NV_ORDRE_FICHIER(Essai, TBaseXiEssaiManifeste, NV_MANIFESTE_ESSAI)
NV_TABLES_MANIFESTE(TablesEssai, NV_LIGNES_ESSAI)
NV_ENREGISTRER_ASSEMBLAGE(TBaseXiEssaiManifeste, TAssemblageEssai);
NV_ENREGISTRER_ORDRE_FICHIER(TBaseXiEssaiManifeste, Essai);
}  // namespace manifeste

NV_TABLE_DEFINITIONS(EssaiManifeste)
NV_STOCKAGE_DEFINITIONS(EssaiManifeste)

}  // namespace nv

namespace nv::test {
namespace NV_FICHIER {

// The keys and references of the trial table, over the product's.
const TJeuClesReferences& JeuEssai() {
  static const TJeuClesReferences jeu{{"TXiEssaiManifeste"},
                                      {{"TXiEssaiManifeste", {"Libelle"}}},
                                      {{"TXiEssaiManifeste", "NumeroMatiere", "TXiMatiere", true}},
                                      &JeuZYV()};
  return jeu;
}

TEST(TableEssai, TheTrialBaseHoldsTheTableAfterTheProductsWithTheTableItTakes) {
  TBaseEssai<TBaseXiEssaiManifeste> base;
  ASSERT_NE(base->FEssaiManifeste, nullptr);
  EXPECT_EQ(base->NombreTables(), 192);
  EXPECT_EQ(base->TableDIndice(191), base->FEssaiManifeste);
  EXPECT_EQ(base->TableDeClasse<TXiEssaiManifeste>(), base->FEssaiManifeste);
  EXPECT_EQ(base->FEssaiManifeste->FTableMatiere, base->FMatiere);
}

TEST(TableEssai, TheConformanceChecksRunOverTheTrialRows) {
  size_t lignes = 0;
  manifeste::ChaqueLigne<manifeste::TablesEssai<TBaseXiEssaiManifeste>>([&]<class L>(L) {
    ++lignes;
    static_assert(L::Stockage::Place == 103);
    EXPECT_STREQ(L::Stockage::NomStocke, "ESSAIMANIFESTE");
    VerifierConformiteDeTable(L::Membre, JeuEssai());
  });
  EXPECT_EQ(lignes, 1u);
}

class TableEssaiStockee : public ::testing::Test {
 protected:
  void SetUp() override {
    FHorlogePrecedente = TCarteIdentiteBaseZYV::InstallerHorloge([] { return EncoderDate(2024, 3, 15) + 0.5; });
    ASSERT_TRUE(FDossier.Valide());
  }
  void TearDown() override { TCarteIdentiteBaseZYV::InstallerHorloge(FHorlogePrecedente); }

  // A trial base in this product's current format, named in the test's folder.
  struct TBase {
    explicit TBase(const std::string& ANomFichier) : NomFichier(ANomFichier) {
      BaseXi = Creer<TBaseXiEssaiManifeste>(0);
      NetBase = Creer<TNetBaseZYVEssai>(0, BaseXi, TypeEtatsBase{}, nullptr, nullptr,
                                        &TNetControleBaseZYVEssai::CreateControleBase);
      NetBase->SetBaseXi(BaseXi);
      NetBase->AffecterListeNetFormatterClass(Creer<TListeNetFormatterClassZYV>());
      NetBase->DefinirVersionEcriture(VersionEcritureZYV());
      NetBase->SetNomBase(NomFichier);
    }
    ~TBase() {
      Liberer(NetBase);
      Liberer(BaseXi);
    }
    std::string NomFichier;
    TBaseXiEssaiManifeste* BaseXi = nullptr;
    TNetBaseZYVEssai* NetBase = nullptr;
  };

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
  THorlogeCarteIdentite FHorlogePrecedente;
};

TEST_F(TableEssaiStockee, TheFileHoldsTheTableAtItsPlaceAndReadsItsArticlesBack) {
  TChiffrementTestInstalle chiffrement;
  const std::string fichier = FDossier / "Essai.zyv";
  std::string libelleMatiere;
  {
    TBase b(fichier);
    TServicesTablesCommunes communs(b.NetBase, b.BaseXi);
    TServicesTablesZYV produit(b.BaseXi);
    IPtr<IErreur> erreur;
    b.NetBase->CreerBaseAvecFichiers(b.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0, nullptr,
                                     erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    // The product's data, then the trial table, after its 102 product tables.
    EXPECT_EQ(DonneesDuFichier(b.NetBase).back(), "ESSAIMANIFESTE");
    ASSERT_NE(b.NetBase->NetTableZYVDeRang(102), nullptr);
    EXPECT_EQ(b.NetBase->NetTableZYVDeRang(102), b.NetBase->NetTable("ESSAIMANIFESTE"));
    TFabriqueArticles fabrique(*b.BaseXi, JeuEssai());
    const uint32_t matiere = fabrique.Creer("TXiMatiere");
    libelleMatiere = b.BaseXi->FMatiere->Get(matiere).Libelle;
    TypeEssaiManifeste article;
    b.BaseXi->FEssaiManifeste->InitialiserArticle(article);
    article.Libelle = TypeChaineCourte20("Essai");
    article.NumeroMatiere = matiere;
    ASSERT_NE(b.BaseXi->FEssaiManifeste->CreerCS(article), 0u);
    b.NetBase->EcrireBase(nullptr, nullptr, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
    b.NetBase->FermerBase();
    b.NetBase->FermerFichiers();
  }
  TBase relue(fichier);
  TServicesTablesCommunes communs(relue.NetBase, relue.BaseXi);
  TServicesTablesZYV produit(relue.BaseXi);
  IPtr<IErreur> erreur;
  relue.NetBase->LireBaseDepuisFichiers(relue.NomFichier, {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr,
                                        erreur);
  ASSERT_EQ(erreur, nullptr) << erreur->GetMessage();
  TXiEssaiManifeste& essais = *relue.BaseXi->FEssaiManifeste;
  ASSERT_EQ(essais.NombreArticles(), 1u);
  const uint32_t numero = essais.NumeroArticleDeLibelle("Essai");
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(relue.BaseXi->FMatiere->Get(essais.Get(numero).NumeroMatiere).Libelle, libelleMatiere);
  relue.NetBase->FermerBase();
  relue.NetBase->FermerFichiers();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
