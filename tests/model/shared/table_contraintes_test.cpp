// The class and teacher constraints, whose new articles take the grid's values of the moment (read
// through the grid's narrow interface, here a double); the half-board sheets by date; the sequences
// and grid sequences.
#include "model/shared/table_drv_contraintes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/shared/base_xi_drv.h"
#include "model/shared/table_drv_sequence.h"

namespace nv::test {
namespace NV_FICHIER {

// The grid parameters as the constraint tables read them.
class TParametresGrilleEssai : public TParametresBase, public TParametresGrilleContraintes {
 public:
  void Initialiser() override {}
  uint32_t PlacesParSequence() const override { return FPlacesParSequence; }
  TypeJoursSemaine JoursSemaine_DemiPension() const override { return FJoursDemiPension; }

  uint32_t FPlacesParSequence = 2;
  TypeJoursSemaine FJoursDemiPension{1, 2, 4, 5};
};

class Contraintes : public ::testing::Test {
 protected:
  Contraintes()
      : FBase(Creer<TBaseXiDrv>(0)),
        FContraintesClasse(Creer<TXiContraintesClasse>(&FGrille)),
        FContraintesProfesseur(Creer<TXiContraintesProfesseur>(&FGrille)) {}

  TParametresGrilleEssai FGrille;
  UniqueObjet<TBaseXiDrv> FBase;
  // The constraint tables given the test's grid (a base gives them its own grid block).
  UniqueObjet<TXiContraintesClasse> FContraintesClasse;
  UniqueObjet<TXiContraintesProfesseur> FContraintesProfesseur;
};

// The defaults of both tables, with and without a grid, before and after the grid changes.
template <class TTable>
void VerifierDefauts(TTable& AContraintes, TParametresGrilleEssai* AGrille) {
  SCOPED_TRACE(AContraintes.ClassName());
  using T = typename TTable::TypeArticle;
  T avant;
  avant.MaxHeuresParJour = 9;
  avant.TravailEnDemiJournee = true;
  AContraintes.InitialiserArticle(avant);
  EXPECT_EQ(avant.MaxMatinsTravailles, 8u);
  EXPECT_EQ(avant.MaxApresMidisTravailles, 8u);
  EXPECT_EQ(avant.MaxHeuresParJour, 0u);
  EXPECT_FALSE(avant.TravailEnDemiJournee);
  EXPECT_EQ(avant.JoursEcourtesAuPlusTotGarantis, 0u);
  const uint32_t places = AGrille ? AGrille->FPlacesParSequence : 0;
  const TypeJoursSemaine jours = AGrille ? AGrille->FJoursDemiPension : TypeJoursSemaine{};
  EXPECT_EQ(avant.NombreHeuresEcourteesAuPlusTot, places);
  EXPECT_EQ(avant.NombreHeuresEcourteesAuPlusTard, places);
  EXPECT_EQ(avant.JoursConcernesDemiPension, jours);
  const uint32_t ancien = AContraintes.CreerCS(avant);
  EXPECT_EQ(AContraintes.NumeroArticleVide(), 0u);
  if (!AGrille) return;

  // The grid changes: a new article takes the new values, the existing one keeps its own.
  AGrille->FPlacesParSequence = 3;
  AGrille->FJoursDemiPension = TypeJoursSemaine{0, 6};
  T apres;
  AContraintes.InitialiserArticle(apres);
  EXPECT_EQ(apres.NombreHeuresEcourteesAuPlusTot, 3u);
  EXPECT_EQ(apres.NombreHeuresEcourteesAuPlusTard, 3u);
  EXPECT_EQ(apres.JoursConcernesDemiPension, (TypeJoursSemaine{0, 6}));
  EXPECT_EQ(AContraintes.Get(ancien).NombreHeuresEcourteesAuPlusTot, 2u);
  EXPECT_EQ(AContraintes.Get(ancien).JoursConcernesDemiPension, (TypeJoursSemaine{1, 2, 4, 5}));
  AGrille->FPlacesParSequence = 2;
  AGrille->FJoursDemiPension = TypeJoursSemaine{1, 2, 4, 5};
}

TEST_F(Contraintes, NewConstraintsFollowTheGridAtCreation) {
  VerifierDefauts(*FContraintesClasse, &FGrille);
  VerifierDefauts(*FContraintesProfesseur, &FGrille);
  TypeContraintesProfesseur p;
  p.JoursLibresGarantis = 2;
  p.DemiJoursLibresGarantis = 1;
  FContraintesProfesseur->InitialiserArticle(p);
  EXPECT_EQ(p.JoursLibresGarantis, 0u);
  EXPECT_EQ(p.DemiJoursLibresGarantis, 0u);
}

// The teacher's record is the class's with the guaranteed free days and half-days after the worked
// afternoons.
TEST(ContraintesEnregistrements, FieldsInOrder) {
  auto noms = [](const TTypeInfo* AInfo) {
    std::vector<std::string> n;
    for (const TChampType& c : AInfo->Champs) n.emplace_back(c.Nom);
    return n;
  };
  std::vector<std::string> classe = {"Ident",
                                     "TravailEnDemiJournee",
                                     "MaxHeuresParJour",
                                     "MaxHeuresMatin",
                                     "MaxHeuresApresMidi",
                                     "MaxMatinsTravailles",
                                     "MaxApresMidisTravailles",
                                     "JoursEcourtesAuPlusTotGarantis",
                                     "NombreHeuresEcourteesAuPlusTot",
                                     "JoursEcourtesAuPlusTardGarantis",
                                     "NombreHeuresEcourteesAuPlusTard",
                                     "JoursConcernesDemiPension"};
  EXPECT_EQ(noms(InfoType<TypeContraintesClasse>()), classe);
  classe.insert(classe.begin() + 7, {"JoursLibresGarantis", "DemiJoursLibresGarantis"});
  EXPECT_EQ(noms(InfoType<TypeContraintesProfesseur>()), classe);
}

TEST(ContraintesSansGrille, NewConstraintsBeforeTheGridExists) {
  UniqueObjet<TXiContraintesClasse> classes(Creer<TXiContraintesClasse>(nullptr));
  UniqueObjet<TXiContraintesProfesseur> professeurs(Creer<TXiContraintesProfesseur>(nullptr));
  VerifierDefauts(*classes, nullptr);
  VerifierDefauts(*professeurs, nullptr);
}

TEST_F(Contraintes, HalfBoardSheetsByDate) {
  TXiControleDemiPension& controles = *FBase->FControleDemiPension;
  EXPECT_EQ(controles.NumeroArticleDeDate(EncoderDate(2024, 9, 2)), 0u);
  TypeControleDemiPension c;
  controles.InitialiserArticle(c);
  EXPECT_EQ(c.Date, 0.0);
  EXPECT_EQ(c.NombreInscrits[TypeGenreRepasEleve::RepasSoir], 0u);
  c.Date = EncoderDate(2024, 9, 2);
  c.Heure = 0.5;
  c.NombreInscrits[TypeGenreRepasEleve::RepasMidi] = 320;
  c.Verrouille[TypeGenreRepasEleve::RepasSoir] = true;
  const uint32_t lundi = controles.CreerCS(c);
  ASSERT_NE(lundi, 0u);
  // One sheet per date: another time of the same day is another date value, the same value is refused.
  c.Heure = 0.75;
  EXPECT_EQ(controles.CreerCS(c), 0u);
  c.Date = EncoderDate(2024, 9, 2) + 0.5;
  const uint32_t midi = controles.CreerCS(c);
  EXPECT_NE(midi, 0u);
  EXPECT_EQ(controles.NumeroArticleDeDate(EncoderDate(2024, 9, 2)), lundi);
  EXPECT_EQ(controles.NumeroArticleDeDate(EncoderDate(2024, 9, 2) + 0.5), midi);
  EXPECT_EQ(controles.NumeroArticleDeDate(EncoderDate(2024, 9, 3)), 0u);
  EXPECT_EQ(controles.Get(lundi).NombreInscrits[TypeGenreRepasEleve::RepasMidi], 320u);
  EXPECT_TRUE(controles.Get(lundi).Verrouille[TypeGenreRepasEleve::RepasSoir]);
  EXPECT_EQ(controles.IndexParDate()->NumerosArticles(), (std::vector<uint32_t>{lundi, midi}));
}

TEST_F(Contraintes, SequencesByCode) {
  TXiSequence& sequences = *FBase->FSequence;
  EXPECT_EQ(sequences.NumeroArticleDeCodeSequence(""), 0u);
  TypeSequence s;
  sequences.InitialiserArticle(s);
  EXPECT_EQ(s.PlaceDebut, 0u);
  s.CodeSequence = "M1";
  s.PlaceDebut = 0;
  s.DureeSequence = 4;
  const uint32_t m1 = sequences.CreerCS(s);
  EXPECT_EQ(sequences.NumeroArticleDeCodeSequence("m1"), m1);
  EXPECT_EQ(sequences.NumeroArticleDeCodeSequence(""), 0u);
  s.CodeSequence = "";
  const uint32_t vide = sequences.CreerCS(s);
  EXPECT_EQ(sequences.NumeroArticleDeCodeSequence(""), vide);
  // The code holds two characters: a longer one is cut, and then meets the existing code.
  s.CodeSequence = "M1X";
  EXPECT_EQ(sequences.CreerCS(s), 0u);

  TypeSequenceGrille g;
  g.AffichageSequence[TypeDestinationLibelle::PourEcran] = true;
  FBase->FSequenceGrille->InitialiserArticle(g);
  EXPECT_FALSE(g.AffichageSequence[TypeDestinationLibelle::PourEcran]);
  EXPECT_FALSE(g.AffichageSequence[TypeDestinationLibelle::PourImpression]);
  g.Nom = "M";
  g.AffichageSequence[TypeDestinationLibelle::PourImpression] = true;
  const uint32_t grille = FBase->FSequenceGrille->CreerCS(g);
  EXPECT_NE(FBase->FSequenceGrille->CreerCS(g), 0u);  // no key: the same name twice
  EXPECT_TRUE(FBase->FSequenceGrille->Get(grille).AffichageSequence[TypeDestinationLibelle::PourImpression]);
  EXPECT_EQ(FBase->FSequenceGrille->NombreIndexesComparaison(), 1);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
