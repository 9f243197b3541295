/*
 * Checks how TTranslateurCle turns a key number, under a name, into a destination number. Each row
 * of a table replays its additions on a fresh translator, then looks one number up through two
 * overloads: one writes a separate destination, the other rewrites the key in place. Both must
 * agree on whether a pair was found. Two further tests follow one translator through several
 * steps, because what they check depends on the order of additions, removals and lookups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/merge/translateur_cle.h"

using namespace nv;

namespace {

// Supplies the class descriptor for the class form of the calls. The cases spell its name as a
// literal, so renaming the class means changing those texts too.
class TXiEssaiTranslation : public nv::TObject {
  NV_CLASSE(TXiEssaiTranslation, nv::TObject)
};

// One call to Ajouter. The order in the list counts: a later entry with the same name and source
// replaces the earlier pair, or removes it when Dest is 0.
struct Ajout {
  std::string Nom;
  uint32_t Src, Dest;
};

struct CasTranslation {
  const char* Titre;
  std::vector<Ajout> Ajouts;
  std::string NomCherche;
  bool ParClasse;  // the class form (under TXiEssaiTranslation's name)
  uint32_t Cle;
  bool Trouve;
  // On a hit this is also the expected out destination. On a miss it must repeat Cle, because the
  // key is then left as it was.
  uint32_t Resultat;  // the in-place key afterwards
};

// 0 is special as a destination but not as a source: {7, 0} drops the pair of 7, while {0, 5} is
// an ordinary pair that turns 0 into 5.
const CasTranslation Cas[] = {
    {"un nom sans paire", {}, "MATIERES", false, 7, false, 7},
    {"une paire", {{"MATIERES", 7, 70}}, "MATIERES", false, 7, true, 70},
    {"la seconde destination remplace", {{"MATIERES", 7, 70}, {"MATIERES", 7, 71}}, "MATIERES", false, 7, true, 71},
    {"destination 0 retire la paire", {{"MATIERES", 7, 70}, {"MATIERES", 7, 0}}, "MATIERES", false, 7, false, 7},
    {"la casse distingue deux noms", {{"MATIERES", 7, 70}}, "Matieres", false, 7, false, 7},
    {"un numero inconnu sous un nom connu", {{"MATIERES", 7, 70}}, "MATIERES", false, 8, false, 8},
    {"0 est un numero comme un autre", {{"MATIERES", 0, 5}}, "MATIERES", false, 0, true, 5},
    {"un nom de donnee n'est pas la classe", {{"MATIERES", 7, 70}}, "", true, 7, false, 7},
    {"le nom de la classe est la classe", {{"TXiEssaiTranslation", 7, 70}}, "", true, 7, true, 70},
};

class TranslateurCle : public testing::TestWithParam<CasTranslation> {};

TEST_P(TranslateurCle, Translater) {
  const CasTranslation& c = GetParam();
  TTranslateurCle translateur;
  for (const Ajout& a : c.Ajouts) translateur.Ajouter(a.Nom, a.Src, a.Dest);
  // A marker that no row uses as a result, so an unwanted write on a miss shows up.
  uint32_t dest = 12345;
  uint32_t cle = c.Cle;
  if (c.ParClasse) {
    EXPECT_EQ(translateur.Translater(TXiEssaiTranslation::ClasseStatique(), c.Cle, dest), c.Trouve);
    EXPECT_EQ(translateur.Translater(TXiEssaiTranslation::ClasseStatique(), cle), c.Trouve);
  } else {
    EXPECT_EQ(translateur.Translater(c.NomCherche, c.Cle, dest), c.Trouve);
    EXPECT_EQ(translateur.Translater(c.NomCherche, cle), c.Trouve);
  }
  // A key not found leaves the out destination unwritten.
  EXPECT_EQ(dest, c.Trouve ? c.Resultat : 12345u);
  EXPECT_EQ(cle, c.Resultat);
}

INSTANTIATE_TEST_SUITE_P(Cas, TranslateurCle, testing::ValuesIn(Cas),
                         [](const testing::TestParamInfo<CasTranslation>& AInfo) {
                           std::string nom;
                           // Test names accept letters, digits and underscores, so "une paire"
                           // becomes "une_paire". Titles must still differ from one another after
                           // this replacement.
                           for (const char* p = AInfo.param.Titre; *p; ++p)
                             nom += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return nom;
                         });

TEST(TranslateurCle, UnNomGardeSaTableVideApresLeRetraitDeSaPaire) {
  TTranslateurCle translateur;
  translateur.Ajouter(TXiEssaiTranslation::ClasseStatique(), 3, 30);
  translateur.Ajouter(TXiEssaiTranslation::ClasseStatique(), 3, 0);
  EXPECT_EQ(translateur.NombreTranslations("TXiEssaiTranslation"), 0);
  uint32_t cle = 3;
  EXPECT_FALSE(translateur.Translater(TXiEssaiTranslation::ClasseStatique(), cle));
}

// The class form and the name form reach one map whichever comes first: a class looked up before its
// name had a map finds the pairs added by name afterwards, and the name sees the pairs added by class.
TEST(TranslateurCle, LaClasseEtSonNomPartagentLeurTableDansLesDeuxOrdres) {
  TTranslateurCle translateur;
  uint32_t cle = 4;
  // This miss has to come before the first addition: it is what puts the class lookup ahead of any
  // pair under the name.
  EXPECT_FALSE(translateur.Translater(TXiEssaiTranslation::ClasseStatique(), cle));
  translateur.Ajouter("TXiEssaiTranslation", 4, 40);
  EXPECT_TRUE(translateur.Translater(TXiEssaiTranslation::ClasseStatique(), cle));
  EXPECT_EQ(cle, 40u);
  translateur.Ajouter(TXiEssaiTranslation::ClasseStatique(), 5, 50);
  // Removes 4 -> 40 through the class although it was added by name. 5 -> 50 is left, hence the
  // count of 1 below.
  translateur.Ajouter(TXiEssaiTranslation::ClasseStatique(), 4, 0);
  EXPECT_EQ(translateur.NombreTranslations("TXiEssaiTranslation"), 1);
  uint32_t dest = 0;
  EXPECT_TRUE(translateur.Translater("TXiEssaiTranslation", 5, dest));
  EXPECT_EQ(dest, 50u);
  // The earlier hit rewrote the key to 40, so it is set back to 4 before checking that the removed
  // pair is gone.
  cle = 4;
  EXPECT_FALSE(translateur.Translater(TXiEssaiTranslation::ClasseStatique(), cle));
}

}  // namespace
