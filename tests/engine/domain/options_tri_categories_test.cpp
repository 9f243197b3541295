// The grouping options of the selection lists: the menu in the enumeration's order whatever the set
// names, the families of the kind in name order with their numbers; the category of a row under each
// option (the name's initial in upper case, an empty name, a family's sub-family or "Sans rubrique" with
// -1, a position past the end); the default and code tests at and past the end.
#include "engine/domain/options_tri_categories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/support/base_zyv_courante.h"
#include "model/timetable/table_zyv_famille.h"

namespace nv::test {
namespace NV_FICHIER {

using O = TypeOptionsTri;
using GF = TypeGenreFamille;

class OptionsTriCategories : public ::testing::Test {
 protected:
  OptionsTriCategories() : Menu(B.operator->()) {
    Sciences = Famille(GF::FamClasse, "Sciences");
    Arts = Famille(GF::FamClasse, "Arts");
    Famille(GF::FamSalle, "Ateliers");
    const uint32_t physique = B.Article(*B->FSousFamille, [&](TypeSousFamille& s) {
      s.Nom = "Physique";
      s.NumeroFamille = Sciences;
    });
    B.Article(*B->FRelationFamille, [&](TypeRelationFamille& r) {
      r.NumeroFamille = Sciences;
      r.NumeroElement = 5;
      r.NumeroSousFamille = physique;
    });
  }
  uint32_t Famille(GF AGenre, const std::string& ANom) {
    return B.Article(*B->FFamille, [&](TypeFamille& f) {
      f.GenreFamille = AGenre;
      f.Nom = ANom;
    });
  }
  TBaseZyvCourante B;
  TAffichageOptionsTri Menu;
  uint32_t Sciences = 0, Arts = 0;
};

TEST_F(OptionsTriCategories, LeMenuSuitLOrdreDeLEnumeration) {
  struct Cas {
    const char* Nom;
    TypesOptionsTri Options;
    std::vector<TypeOptionTri> Attendu;
  };
  const Cas cas[] = {
      {"code and default",
       TypesOptionsTri(OptionTri(O::toptCode) | OptionTri(O::toptDefaut)),
       {{"Sans cumul", -1}, {"Code", -3}}},
      {"set 11",
       11,
       {{"Sans cumul", -1}, {"Nom (Initiale)", -2}, {"Arts", int32_t(Arts)}, {"Sciences", int32_t(Sciences)}}},
      {"set 9", 9, {{"Sans cumul", -1}, {"Arts", int32_t(Arts)}, {"Sciences", int32_t(Sciences)}}},
      {"nothing", 0, {}},
  };
  for (const Cas& c : cas) {
    Menu.RemplirMenuOptionsTri(c.Options, GF::FamClasse);
    EXPECT_EQ(Menu.OptionsMenuTri(), c.Attendu) << c.Nom;
  }
  Menu.RemplirMenuOptionsTri(OptionTri(O::toptFamille), GF::FamSalle);
  EXPECT_EQ(Menu.Libelles(), (std::vector<std::string>{"Ateliers"})) << "a refill starts from an empty menu";
}

TEST_F(OptionsTriCategories, LaCategorieDUneLigneSelonLOption) {
  Menu.RemplirMenuOptionsTri(15, GF::FamClasse);  // Sans cumul, Nom, Code, Arts, Sciences
  struct Cas {
    const char* Nom;
    std::string Texte;
    uint32_t Ressource;
    int32_t Option;
    TypeCategorieTri Attendu;
  };
  const Cas cas[] = {
      {"no grouping", "durand", 5, 0, {"DEFAUT", 0}},
      {"a lower-case name", "durand", 5, 1, {"D", 0}},
      {"an accented name", "éric", 5, 1, {"É", 0}},
      {"an empty name", "", 5, 1, {"", 0}},
      {"a code", "6a", 5, 2, {"6", 0}},
      {"a sub-family", "x", 5, 4, {"Physique", 0}},
      {"no sub-family in the family", "x", 5, 3, {"Sans rubrique", -1}},
      {"a resource outside the family", "x", 6, 4, {"Sans rubrique", -1}},
      {"past the end", "x", 5, 5, {"", 0}},
      {"a negative position", "x", 5, -1, {"", 0}},
  };
  for (const Cas& c : cas) EXPECT_EQ(Menu.NomCategorieDeTri(c.Texte, c.Ressource, c.Option), c.Attendu) << c.Nom;
  const std::pair<int32_t, std::pair<bool, bool>> tests[] = {
      {0, {true, false}}, {1, {false, false}}, {2, {false, true}}, {4, {false, false}}, {5, {false, false}}};
  for (const auto& [position, attendu] : tests) {
    EXPECT_EQ(Menu.EstOptionDefaut(position), attendu.first) << position;
    EXPECT_EQ(Menu.EstOptionCode(position), attendu.second) << position;
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
