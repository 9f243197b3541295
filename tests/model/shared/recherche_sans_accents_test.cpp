// The look-up accents aside that the tables share: the key's texts without accents in the mask (cut to a
// short string's capacity there, compared whole), other key fields compared exactly, the trimming of
// blanks and its absence, and only the first article from the mask's place examined.
#include "model/shared/recherche_sans_accents.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/chaine_courte.h"
#include "core/type_info.h"
#include "model/shared/table_declaration.h"

namespace nv {

// People of a category: the key is the category, then a name of ten characters at most, then a first
// name of any length.
#define NV_TABLE_EssaiAccents(E)    \
  E(Champ, uint32_t, Ident)         \
  E(Champ, uint8_t, Categorie)      \
  E(Champ, TypeChaineCourte10, Nom) \
  E(Champ, std::string, Prenom)     \
  E(Index, CategorieNomEtPrenom, Unique, "Categorie", "Nom", "Prenom")
NV_TABLE(EssaiAccents)
NV_TABLE_DEFINITIONS(EssaiAccents)

namespace NV_FICHIER {

class RechercheSansAccents : public ::testing::Test {
 protected:
  uint32_t Personne(uint8_t ACategorie, const std::string& ANom, const std::string& APrenom) {
    return FTable->CreerCS(TypeEssaiAccents{0, ACategorie, ANom, APrenom});
  }
  TRechercheSansAccents<TypeEssaiAccents> Recherche(uint8_t ACategorie, const std::string& ANom,
                                                    const std::string& APrenom) {
    TRechercheSansAccents<TypeEssaiAccents> r(FTable->FIndexParCategorieNomEtPrenom);
    r.Valeur(&TypeEssaiAccents::Categorie, ACategorie)
        .Texte(&TypeEssaiAccents::Nom, ANom)
        .Texte(&TypeEssaiAccents::Prenom, APrenom);
    return r;
  }

  std::unique_ptr<TXiEssaiAccents_Base, void (*)(TXiEssaiAccents_Base*)> FTable{
      Creer<TXiEssaiAccents_Base>(), [](TXiEssaiAccents_Base* t) { t->Free(); }};
};

TEST_F(RechercheSansAccents, TextsAsideFromAccentsCaseAndBlanksAndValuesExactly) {
  const uint32_t helene = Personne(1, "Dupré", "Hélène");
  const uint32_t autre = Personne(2, "Dupré", "Hélène");
  const uint32_t longue = Personne(1, "Bartholomé-Durand", "Zoé");  // the name kept at ten characters
  ASSERT_NE(longue, 0u);
  struct Cas {
    const char* quoi;
    uint8_t categorie;
    const char* nom;
    const char* prenom;
    uint32_t attendu;
  };
  const Cas cas[] = {
      {"the same", 1, "Dupré", "Hélène", helene},
      {"without accents", 1, "Dupre", "Helene", helene},
      {"in capitals with blanks", 1, " DUPRE ", "HELENE  ", helene},
      {"another category", 2, "dupre", "helene", autre},
      {"a category of no one", 3, "Dupré", "Hélène", 0},
      {"another first name", 1, "Dupré", "Hélèna", 0},
      // A long name is cut in the mask but compared whole: the stored name is cut, so it differs.
      {"a name beyond the capacity", 1, "Bartholome-Durand", "Zoe", 0},
      {"the name as stored", 1, "Bartholome", "Zoe", longue},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.quoi);
    EXPECT_EQ(Recherche(c.categorie, c.nom, c.prenom).Trouver(), c.attendu);
  }
}

TEST_F(RechercheSansAccents, WithoutTrimmingBlanksCount) {
  const uint32_t elise = Personne(1, "Élise", "Anne");
  EXPECT_EQ(Recherche(1, "elise", "anne").SansRogner().Trouver(), elise);
  EXPECT_EQ(Recherche(1, "elise ", "anne").SansRogner().Trouver(), 0u);
  EXPECT_EQ(Recherche(1, "elise ", "anne").Trouver(), elise);
}

TEST_F(RechercheSansAccents, OnlyTheFirstArticleFromTheMasksPlaceIsExamined) {
  // The accent-free form places the walk: "Zoé" is looked for as "Zoe", which is found first.
  const uint32_t zoe = Personne(1, "Martin", "Zoe");
  const uint32_t zoeAccent = Personne(1, "Martin", "Zoé");
  ASSERT_NE(zoeAccent, 0u);
  EXPECT_EQ(Recherche(1, "Martin", "Zoé").Trouver(), zoe);
  // A character that 7-bit ASCII lacks becomes "?", which sorts before the letters: the walk starts at
  // another article, and the one sought is not reached.
  Personne(1, "Alpha", "A");
  const uint32_t omega = Personne(1, "Ωmega", "A");
  ASSERT_NE(omega, 0u);
  EXPECT_EQ(Recherche(1, "Ωmega", "A").Trouver(), 0u);
  // A key that sorts after every article finds nothing.
  EXPECT_EQ(Recherche(9, "Zz", "Z").Trouver(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv
