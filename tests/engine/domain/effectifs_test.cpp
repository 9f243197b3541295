// Class sizes over a current timetable base: a group of a class entered at 30 and a class of 12 pupils
// counts 42 when the base is managed by pupils, 30 otherwise (classes and parts then have no computed
// size); parts count their pupils; entered sizes win over computed ones; rooms answer their capacity,
// teachers 0, a deleted resource 0; the table lives with its base, is rebuilt from scratch, and the
// routines put the tables' current articles back.
#include "engine/domain/effectifs.h"

#include <gtest/gtest.h>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_groupe.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeGenreRessource;

// Class A entered at 30; class B not entered, 12 pupils, its part B1 with 5 of them; group GAB of A and
// B; group GB1 of part B1, entered at 3 (its own size wins); group GP of B1 and B (5 + 12).
class Effectifs : public ::testing::Test {
 protected:
  Effectifs() {
    A = B.Classe(30);
    Bc = B.Classe();
    B1 = B.Partie(Bc);
    for (uint32_t eleve = 1; eleve <= 12; ++eleve) B.Membre(G::Classe, Bc, eleve);
    for (uint32_t eleve = 1; eleve <= 5; ++eleve) B.Membre(G::PartieDivision, B1, eleve);
    B.Membre(G::Classe, A, 99);  // an entered size is not replaced by the pupils counted
    GAB = B.Groupe();
    B.Composante(GAB, G::Classe, A);
    B.Composante(GAB, G::Classe, Bc);
    GB1 = B.Groupe(3);
    B.Composante(GB1, G::PartieDivision, B1);
    GP = B.Groupe();
    B.Composante(GP, G::PartieDivision, B1);
    B.Composante(GP, G::Classe, Bc);
    CreerTableEffectifs();
  }
  void GestionParEleves(bool AValeur) { B->FParametresConfiguration->SetGestionParEleves(AValeur); }

  TBaseZyvCourante B;
  uint32_t A = 0, Bc = 0, B1 = 0, GAB = 0, GB1 = 0, GP = 0;
};

TEST_F(Effectifs, SizesWithAndWithoutPupils) {
  for (bool parEleves : {false, true}) {
    SCOPED_TRACE(parEleves ? "managed by pupils" : "not managed by pupils");
    GestionParEleves(parEleves);
    RecalculerEffectifs();
    const struct {
      G Genre;
      uint32_t Numero;
      uint32_t Calcule, Retenu;
    } cas[] = {
        {G::Classe, A, parEleves ? 1u : 0u, 30},
        {G::Classe, Bc, parEleves ? 12u : 0u, parEleves ? 12u : 0u},
        {G::PartieDivision, B1, parEleves ? 5u : 0u, parEleves ? 5u : 0u},
        // 30 + 12 = 42: a component counts with its entered size, else its computed one.
        {G::Groupe, GAB, parEleves ? 42u : 30u, parEleves ? 42u : 30u},
        {G::Groupe, GB1, parEleves ? 5u : 0u, 3},
        {G::Groupe, GP, parEleves ? 17u : 0u, parEleves ? 17u : 0u},
    };
    for (const auto& c : cas) {
      SCOPED_TRACE(static_cast<int>(c.Genre) * 1000 + c.Numero);
      EXPECT_EQ(TEffectif::EffectifCalculeDeRessourceNumero(c.Genre, c.Numero), c.Calcule);
      EXPECT_EQ(EffectifRessourceNumero(c.Genre, c.Numero), c.Retenu);
      EXPECT_EQ(StrEffectifRessourceNumero(c.Genre, c.Numero), std::to_string(c.Retenu));
    }
  }
}

TEST_F(Effectifs, RoomsTeachersAndMissingResources) {
  RecalculerEffectifs();
  const uint32_t salle = B.Article(*B->FSalle, [](TypeSalle& s) { s.Capacite = 24; });
  const uint32_t vide = B.Article(*B->FSalle, [](TypeSalle& s) { s.Capacite = 0; });
  const uint32_t prof = B.Article(*B->FProfesseur, [](TypeProfesseur&) {});
  EXPECT_EQ(EffectifRessourceNumero(G::Salle, salle), 24u);
  EXPECT_EQ(EffectifRessourceNumero(G::Salle, vide), 0u);
  EXPECT_EQ(EffectifRessourceNumero(G::Professeur, prof), 0u);
  const uint32_t supprimee = B.Classe(25);
  EXPECT_EQ(EffectifRessourceNumero(G::Classe, supprimee), 25u);
  ASSERT_TRUE(B->FClasse->DetruireArticle(supprimee));
  EXPECT_EQ(EffectifRessourceNumero(G::Classe, supprimee), 0u);
  EXPECT_EQ(EffectifRessourceNumero(G::Classe, 9999), 0u);
  EXPECT_EQ(StrEffectifRessourceNumero(G::Classe, 9999), "0");
}

TEST_F(Effectifs, CurrentArticlesAndTheTableOfTheBase) {
  GestionParEleves(true);
  RecalculerEffectifs();
  // The current class is put back; the current article's routines read it.
  ASSERT_TRUE(B->FClasse->AccederParNumero(A));
  EXPECT_EQ(EffectifRessourceNumero(G::Classe, Bc), 12u);
  EXPECT_EQ(B->FClasse->NumArticleCourant(), A);
  EXPECT_EQ(EffectifRessourceCourante(G::Classe), 30u);
  EXPECT_EQ(EffectifCalculeCourant(G::Classe), 1u);
  EXPECT_EQ(StrEffectifCalculeCourant(G::Classe), "1");
  ASSERT_TRUE(B->FGroupe->AccederParNumero(GAB));
  EXPECT_EQ(EffectifRessourceNumero(G::Groupe, GP), 17u);
  EXPECT_EQ(B->FGroupe->NumArticleCourant(), GAB);

  // Classes, then parts, then groups, each in creation order; the empty articles are classes and parts
  // too.
  TXiEffectif* table = TableEffectifsDeBase(*B.B);
  ASSERT_NE(table, nullptr);
  const uint32_t numero = table->NumeroDeRessource(G::Groupe, GAB);
  ASSERT_TRUE(TEffectif::Existe(numero));
  const TypeEffectif effectif = TEffectif::Get(numero);
  EXPECT_EQ(effectif.GenreRessource, G::Groupe);
  EXPECT_EQ(effectif.NumeroRessource, GAB);
  EXPECT_EQ(effectif.EffectifCalcule, 42u);
  EXPECT_FALSE(TEffectif::Existe(9999));
  EXPECT_THROW(TEffectif::Get(9999), EExceptionArticleInexistant);

  // A rebuild starts from an empty table: what it held before is gone.
  table->Ajouter(G::Groupe, 777, 5);
  EXPECT_EQ(TEffectif::EffectifCalculeDeRessourceNumero(G::Groupe, 777), 5u);
  RecalculerEffectifs();
  EXPECT_EQ(TEffectif::EffectifCalculeDeRessourceNumero(G::Groupe, 777), 0u);
  EXPECT_EQ(TEffectif::EffectifCalculeDeRessourceNumero(G::Groupe, GAB), 42u);

  // Freed with the base's entry; the answers are then 0.
  LibererTableEffectifs();
  EXPECT_EQ(TableEffectifsDeBase(*B.B), nullptr);
  EXPECT_EQ(TEffectif::EffectifCalculeDeRessourceNumero(G::Groupe, GAB), 0u);
  EXPECT_EQ(EffectifRessourceNumero(G::Classe, A), 30u) << "entered sizes need no table";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
