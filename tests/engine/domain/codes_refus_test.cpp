// Refusal lists and placement results: the text of a set, counting, the first refusal only, merging,
// and when a placement counts as refused.
#include "engine/domain/codes_refus.h"
#include "model/timetable/place_et_duree.h"

#include <gtest/gtest.h>

#include <string>

namespace nv {
namespace NV_FICHIER {

using C = TypeCodeRefus;
using O = TypeObstacleSuperposition;

TEST(CodesRefus, TextOfASet) {
  std::string texte = "x";
  RefusEnChaine(TypeRefus{C::CODE_REFUS_SUPERPOSITION, C::CODE_REFUS_COURS_VERROUILLE}, texte);
  EXPECT_EQ(texte, "[ 3, 12, ]");
  RefusEnChaine(TypeRefus{}, texte);
  EXPECT_EQ(texte, "[ ]");
  RefusEnChaine(TypeRefus{C::CODE_REFUS_NON_IMPLEMENTE}, texte);
  EXPECT_EQ(texte, "[ 32, ]");
}

TEST(CodesRefus, CountingAndMerging) {
  TypeRefusMultiple liste;
  EXPECT_FALSE(AjouterPremierRefus(liste, TypeRefus{}));
  EXPECT_TRUE(liste.empty());
  EXPECT_TRUE(AjouterPremierRefus(liste, TypeRefus{C::CODE_REFUS_COURS_FILS, C::CODE_REFUS_COURS_CLOTURE}));
  EXPECT_EQ(liste, (TypeRefusMultiple{{C::CODE_REFUS_COURS_CLOTURE, 1}}));
  EXPECT_TRUE(AjouterRefus(liste, TypeRefus{C::CODE_REFUS_COURS_FILS, C::CODE_REFUS_COURS_CLOTURE}));
  EXPECT_FALSE(AjouterRefus(liste, TypeRefus{}));
  EXPECT_EQ(liste, (TypeRefusMultiple{{C::CODE_REFUS_COURS_CLOTURE, 2}, {C::CODE_REFUS_COURS_FILS, 1}}));
  TypeRefus ensemble;
  RefusMultipleEnRefus(liste, ensemble);
  EXPECT_EQ(ensemble, (TypeRefus{C::CODE_REFUS_COURS_FILS, C::CODE_REFUS_COURS_CLOTURE}));

  TypeRefusMultiple cible{{C::CODE_REFUS_SUPERPOSITION, 1}};
  FusionnerRefusMultiples(cible, {{C::CODE_REFUS_SUPERPOSITION, 2}, {C::CODE_REFUS_COURS_VERROUILLE, 1}});
  EXPECT_EQ(cible, (TypeRefusMultiple{{C::CODE_REFUS_SUPERPOSITION, 3}, {C::CODE_REFUS_COURS_VERROUILLE, 1}}));
  EXPECT_TRUE(RefusMultipleVide().empty());
}

TEST(CodesRefus, RefusedPlacement) {
  struct Cas {
    const char* nom;
    TypeObstaclesSuperposition conditions;
    TCardinalDynArray genants;
    TypeRefus refus;
    bool refuse;
  };
  const Cas cas[] = {
      {"nothing", {}, {}, {}, false},
      {"conditions with blocking courses", {O::rasGenantsSimples}, {4, 9}, {}, false},
      {"conditions alone", {O::rasHorsGrille}, {}, {}, true},
      {"a refusal code", {}, {4}, {C::CODE_REFUS_COURS_CLOTURE}, true},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.nom);
    TypeResultatPlacement r{c.genants, c.conditions, c.refus};
    EXPECT_EQ(PlacementRefuse(r), c.refuse);
    EXPECT_FALSE(ViderResultatPlacement(r));
    EXPECT_FALSE(PlacementRefuse(r));
    EXPECT_TRUE(r.CousinsGenants.empty());
  }
  // The obstacle set is two bytes, kinds at bits 0 to 11.
  TypeObstaclesSuperposition o{O::rasGenantsVerrouillesRouges, O::rasDomaineCoursVide};
  static_assert(sizeof(TypeObstaclesSuperposition) == 2);
  EXPECT_EQ(o.Octets[0], 0x01);
  EXPECT_EQ(o.Octets[1], 0x08);
}

}  // namespace NV_FICHIER
}  // namespace nv
