// The reset of the display settings on a current base of rank 2: the 29 default information rows found
// by kind and rank, the 16 transformation rows two per duration 1 to 8, the resource-planning table empty,
// the settings of the views put back, and a second reset replacing the tables rather than adding to them.
#include "engine/domain/affichage_planning.h"

#include <gtest/gtest.h>

#include "engine/domain/affichages_annuels.h"
#include "engine/domain/parametres_aff_cours.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "kernel/index_xi.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeGenreAAfficher;
using G = TypeGenreRessource;

// The base is made current at rank 2, so the transformation table is expected at that rank while
// rank 0 has none.
class TReinitialisationAffichage : public ::testing::Test {
 protected:
  static constexpr uint32_t Rang = 2;
  TBaseZyvCourante B{Rang};
};

TEST_F(TReinitialisationAffichage, RangsParGenreDeLaTableDesInformations) {
  ReinitialiserParametresAffichage();
  TXiInfoAfficheePlanning* table = TableInfoAfficheePlanning();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->NombreArticles(), 29u);

  struct Cas {
    G Genre;
    uint32_t Rang;
    A Attendu;  // AffMatiere with Trouve false: no row
    bool Trouve;
  };
  // The absent rows sit just past the last rank of a kind (9 for a class, 8 for a teacher) or
  // belong to a kind without default rows, so a surplus row would be noticed as well as a missing
  // one.
  const Cas cas[] = {
      {G::Classe, 3, A::AffGroupe, true},       {G::Classe, 8, A::AffLibelleCours, true},
      {G::Classe, 9, A::AffMatiere, false},     {G::Professeur, 2, A::AffClasse, true},
      {G::Professeur, 8, A::AffMatiere, false}, {G::Groupe, 2, A::AffProf, true},
      {G::Salle, 3, A::AffClasse, true},        {G::PartieDivision, 1, A::AffMatiere, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.Genre) << " " << c.Rang);
    // The kind and the rank make up the search key; the other fields keep their defaults. A number
    // of 0 means that no row matches.
    TypeInfoAfficheePlanning cle;
    cle.GenreRessource = c.Genre;
    cle.RangAffiche = c.Rang;
    const uint32_t numero = table->IndexParRang()->TrouverNumero_(&cle, 0);
    ASSERT_EQ(numero != 0, c.Trouve);
    // Without a row there is no number to read, so the case stops before Get.
    if (!c.Trouve) continue;
    const TypeInfoAfficheePlanning info = table->Get(numero);
    EXPECT_EQ(info.GenreAffiche, c.Attendu);
    EXPECT_TRUE(info.Visible);
  }
}

TEST_F(TReinitialisationAffichage, DeuxPeriodesParDureeDeUnAHuit) {
  ReinitialiserParametresAffichage();
  EXPECT_EQ(TableTransformation(0), nullptr);
  TXiTransformation* table = TableTransformation(Rang);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->NombreArticles(), 16u);
  // Duration 9 is included on purpose: it must find nothing, while 8 durations with 2 rows each
  // account for the 16 rows.
  for (uint32_t duree = 1; duree <= 9; ++duree) {
    SCOPED_TRACE(duree);
    TypeTransformation cle;
    cle.Duree = duree;
    ListeCardinal trouves;
    table->IndexParDuree()->TrouverNumeros_(&cle, 1, trouves);
    ASSERT_EQ(trouves.Count(), duree <= 8 ? 2 : 0);
    for (uint32_t numero : trouves) {
      const TypeTransformation t = table->Get(numero);
      EXPECT_EQ(t.Nombre, 1u);
      EXPECT_FALSE(t.Actif);
    }
  }
  // The reverse check through the other index: searching for active rows finds none, in agreement
  // with the flags read one by one above.
  TypeTransformation actifs;
  actifs.Actif = true;
  ListeCardinal trouves;
  table->IndexParActif()->TrouverNumeros_(&actifs, 1, trouves);
  EXPECT_EQ(trouves.Count(), 0);
}

TEST_F(TReinitialisationAffichage, UneSecondeRemiseAZeroRemplaceLesTables) {
  ReinitialiserParametresAffichage();
  // Parts of a division have no default row, so this one does not collide with an existing key and
  // the table really grows to 30 rows. A reset that only added the missing defaults would leave it
  // there.
  TableInfoAfficheePlanning()->ArticleCourant() = {G::PartieDivision, A::AffSalle, false, 1};
  ASSERT_TRUE(TableInfoAfficheePlanning()->CreerArticleCourant());
  ReinitialiserParametresAffichage();
  EXPECT_EQ(TableInfoAfficheePlanning()->NombreArticles(), 29u);
  EXPECT_EQ(TableTransformation(Rang)->NombreArticles(), 16u);
}

TEST_F(TReinitialisationAffichage, LesReglagesDesVuesReviennent) {
  // Both settings are first moved away from the values expected after the reset; otherwise the
  // checks could pass without the reset doing anything.
  DefinirDureesEnHeuresEtMinutes(false);
  TParametresAffCours::Etat().ModeDeploiementCours = true;
  ReinitialiserParametresAffichage();
  EXPECT_TRUE(TParametresAffCours::Etat().DureesEnHeuresEtMinutes);
  EXPECT_FALSE(TParametresAffCours::Etat().ModeDeploiementCours);
  EXPECT_EQ(PeriodeAnneeCompleteMemorisee(), 0u);
}

// The table is reached without any base and starts empty, with no first article to go to.
TEST(TRessourcePlanning, VideTantQueRienNAjoute) {
  TXiRessourcePlanning& table = TableRessourcePlanning();
  EXPECT_EQ(table.NombreArticles(), 0u);
  EXPECT_FALSE(table.AccederAuPremier(table.CleUnique()));
  TypeRessourcePlanning ligne{G::Classe, 4, 1, G::PartieDivision, 7, 1};
  table.ArticleCourant() = ligne;
  ASSERT_TRUE(table.CreerArticleCourant());
  // The current article is filled again before the second creation. Only the number of the child
  // resource changes, from 7 to 8, which shows that this number does not distinguish two rows in
  // the unique key.
  table.ArticleCourant() = ligne;
  table.ArticleCourant().NumeroRessourceFille = 8;
  EXPECT_FALSE(table.CreerArticleCourant()) << "same ranks, same key";
  // The table is obtained by reference and is not owned by this test, so the row is removed to
  // leave it empty as it was found.
  table.Vider();
}

}  // namespace NV_FICHIER
}  // namespace nv::test
