// The authorisation of the teacher, class and group columns of the annual workgroup: one row per case
// (column, list, mode flag, expert option, rights, pupil management) with the authorisation the column
// starts with and the one it must end with.
#include "engine/domain/autorisation_colonnes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/domain/catalogue_colonnes.h"
#include "kernel/support/identifiants_doubles.h"

using namespace nv;
using namespace nv::test;

namespace NV_FICHIER {

using Q = TypeDroitQuoi;

// The family of a row steers three choices further down: the function that turns a position into a
// column name, the optimisation flag of the rules that receives the row's mode, and the rule that
// is called. It is unscoped so that the rows can write Prof and Classe bare.
enum TypeFamilleEssai : uint8_t { Prof, Classe };

// Rows are brace-initialised by position, so the order of these fields is the order of the columns
// in Cas(). Swapping two neighbouring booleans still compiles and silently changes what a row
// means.
struct TCas {
  const char* Nom;
  TypeFamilleEssai Famille;
  uint32_t Position;
  // The same list number is used to set the starting state, to call the rule and to read the
  // result, so a row observes one list of the catalogue.
  uint8_t Liste;
  bool ModeOptimisation;
  bool Debug;
  bool GestionParEleves;
  std::vector<Q> Visibles;
  std::vector<Q> Modifiables;
  // Most rows start from the opposite of what they expect, so a rule that wrote nothing would fail
  // them. The two rows where both values agree check a state that the rule must leave as it found
  // it or set to the same value.
  bool AvantAutorise;
  bool ApresAutorise;
};

std::string NomColonne(const TCas& c) {
  return c.Famille == Prof ? NomColonneProfesseur(c.Position) : NomColonneClasse(c.Position);
}

// Number 0 stands for a name the list does not have. The check is an EXPECT because ASSERT needs a
// function returning void, and the guard in the return keeps number 0 from reaching Get, giving
// false instead.
bool EstAutorise(uint8_t AListe, const std::string& ANom) {
  TXiInfosColonne* table = CatalogueColonnes();
  const uint32_t numero = table->NumeroDe(GO_ZYVAnnuel, AListe, ANom);
  EXPECT_NE(numero, 0u) << ANom;
  return numero != 0 && (table->Get(numero).Attributs & AttributColonne(ColAutorise)) != 0;
}

// Changes the single authorisation bit and keeps the column's other attributes, which the rules
// might read or write too.
void DefinirAutorise(uint8_t AListe, const std::string& ANom, bool AValeur) {
  TXiInfosColonne* table = CatalogueColonnes();
  const uint32_t numero = table->NumeroDe(GO_ZYVAnnuel, AListe, ANom);
  ASSERT_NE(numero, 0u) << ANom;
  TypeInfosColonne infos = table->Get(numero);
  // The complement is cast back to the attribute type because ~ on a type narrower than int yields
  // an int.
  infos.Attributs = AValeur ? (infos.Attributs | AttributColonne(ColAutorise))
                            : (infos.Attributs & static_cast<TypeAttributsColonne>(~AttributColonne(ColAutorise)));
  // infos is a local value, so the new bit reaches the catalogue with this call and not before.
  table->ModifierArticle(numero, infos);
}

// The rights come from the production function rather than from literals, so the rows for
// positions 57 and 36 follow the right the code ties to those columns.
const Q DroitColonne57 = DroitDeColonneProfesseur(57);
const Q DroitColonne36 = DroitDeColonneProfesseur(36);
constexpr uint8_t AP = ListeAffichageProf, IP = ListeImpressionProf, AC = ListeAffichageClasse,
                  IC = ListeImpressionClasse;

// Positions 14 and 18 mirror each other: in the working mode 14 goes from true to false and 18
// from false to true, and the optimisation mode reverses both. Class position 2 is refused when
// pupils are both managed and visible; position 3 is authorised under those same two conditions.
const std::vector<TCas>& Cas() {
  static const std::vector<TCas> cas = {
      // name, family, position, list, mode, debug, pupils managed, visible, modifiable, before, after
      {"gap column refused in the working mode", Prof, 14, AP, false, false, false, {}, {}, true, false},
      {"weighting authorised in the working mode", Prof, 18, AP, false, false, false, {}, {}, false, true},
      {"evaluation refused in the working mode", Prof, 59, AP, false, false, false, {}, {}, true, false},
      {"evaluation refused in the working mode, debug", Prof, 59, AP, false, true, false, {}, {}, true, false},
      {"evaluation without debug", Prof, 59, AP, true, false, false, {}, {}, true, false},
      {"evaluation with debug on the display list", Prof, 59, AP, true, true, false, {}, {}, false, true},
      {"evaluation with debug on the print list", Prof, 59, IP, true, true, false, {}, {}, true, false},
      {"gap column in the optimisation mode", Prof, 14, AP, true, false, false, {}, {}, false, true},
      {"weighting refused in the optimisation mode", Prof, 18, AP, true, false, false, {}, {}, true, false},
      {"e-mail without the right to see it", Prof, 36, AP, false, false, false, {}, {}, true, false},
      {"e-mail with the right to see it", Prof, 36, AP, false, false, false, {DroitColonne36}, {}, false, true},
      {"last change without the right to modify", Prof, 57, AP, false, false, false, {}, {}, true, true},
      {"last change with the right to modify", Prof, 57, AP, false, false, false, {}, {DroitColonne57}, false, true},
      {"last change, print list: in neither set",
       Prof,
       57,
       IP,
       false,
       false,
       false,
       {},
       {DroitColonne57},
       false,
       false},
      {"retained size without pupil management", Classe, 2, AC, false, false, false, {}, {}, false, true},
      {"retained size, pupils managed and visible", Classe, 2, AC, false, false, true, {Q::DQ_Eleve}, {}, true, false},
      {"retained size, pupils managed, not visible", Classe, 2, AC, false, false, true, {}, {}, false, true},
      {"entered size without pupil management", Classe, 3, AC, false, false, false, {Q::DQ_Eleve}, {}, true, false},
      {"entered size, pupils managed and visible", Classe, 3, IC, false, false, true, {Q::DQ_Eleve}, {}, false, true},
      {"computed size without pupil management", Classe, 4, AC, false, false, false, {}, {}, true, false},
      {"computed size, pupils managed and visible", Classe, 4, AC, false, false, true, {Q::DQ_Eleve}, {}, false, true},
      {"class evaluation with debug on the display list", Classe, 31, AC, true, true, false, {}, {}, false, true},
      {"class evaluation in the working mode", Classe, 31, AC, false, true, false, {}, {}, true, false},
  };
  return cas;
}

// The catalogue is reached through a global accessor, so it is built and released around each row.
// Otherwise the bit written by one row would still be there for the next.
class AutorisationColonnes : public ::testing::TestWithParam<TCas> {
 protected:
  AutorisationColonnes() { CreerCatalogueColonnes(true); }
  ~AutorisationColonnes() override { LibererCatalogueColonnes(); }
};

// The starting state has to be written before the rule runs and read after it. Only the
// optimisation flag of the row's own family is assigned; the other keeps its default.
TEST_P(AutorisationColonnes, TheColumnEndsAuthorisedOrNot) {
  const TCas& c = GetParam();
  // regles receives a plain pointer to this object, so the owner must live until the rule has run.
  IPtr<TDroitDeZYVTest> droits(new TDroitDeZYVTest);
  for (Q q : c.Visibles) droits->Visibles.Inclure(q);
  for (Q q : c.Modifiables) droits->Modifiables.Inclure(q);
  TypeReglesColonnes regles;
  regles.Droits = droits.get();
  regles.Debug = c.Debug;
  regles.GestionParEleves = c.GestionParEleves;
  (c.Famille == Prof ? regles.ModeOptimisationProfesseurs : regles.ModeOptimisationClasses) = c.ModeOptimisation;
  const std::string nom = NomColonne(c);
  DefinirAutorise(c.Liste, nom, c.AvantAutorise);
  if (c.Famille == Prof)
    AutoriserColonneProf(c.Position, c.Liste, regles);
  else
    AutoriserColonneClasse(c.Position, c.Liste, regles);
  EXPECT_EQ(EstAutorise(c.Liste, nom), c.ApresAutorise) << nom;
}

INSTANTIATE_TEST_SUITE_P(Cas, AutorisationColonnes, ::testing::ValuesIn(Cas()),
                         [](const ::testing::TestParamInfo<TCas>& AInfo) {
                           // Test names accept letters, digits and underscores, which the row
                           // texts with their spaces and commas do not satisfy. The index replaces
                           // them: Cas5 is the sixth row, the evaluation with debug on the display
                           // list.
                           return "Cas" + std::to_string(AInfo.index);
                         });

// The rows above identify columns by bare position. If the order of the columns moved, these
// checks would show that the numbers now point elsewhere.
TEST(AutorisationColonnesNoms, ThePositionsNameTheColumnsOfTheRules) {
  EXPECT_EQ(NomColonneProfesseur(14), "ColProfTrou1h");
  EXPECT_EQ(NomColonneProfesseur(18), "ColProfPond");
  EXPECT_EQ(NomColonneProfesseur(36), "ColProfEmail");
  EXPECT_EQ(NomColonneProfesseur(57), "ColProfDerniereModif");
  EXPECT_EQ(NomColonneClasse(2), "ColClasseEff");
  EXPECT_EQ(NomColonneClasse(3), "ColClasseEffSaisi");
  EXPECT_EQ(NomColonneClasse(4), "ColClasseEffCalcule");
  EXPECT_EQ(NomColonneClasse(29), "ColClasseDerniereModif");
}

TEST(AutorisationColonnesGroupes, TheGroupSizesFollowTheRightToSeePupils) {
  CreerCatalogueColonnes(true);
  IPtr<TDroitDeZYVTest> droits(new TDroitDeZYVTest);
  TypeReglesColonnes regles;
  regles.Droits = droits.get();
  // The rights object and the catalogue are kept between passes, so the sequence tests both
  // changes: granted to withdrawn, then withdrawn to granted again.
  for (bool voit : {true, false, true}) {
    if (voit)
      droits->Visibles.Inclure(Q::DQ_Eleve);
    else
      droits->Visibles.Exclure(Q::DQ_Eleve);
    AutoriserColonnesEffectifsGroupes(regles);
    for (const char* nom : {"ColGroupeEffSaisi", "ColGroupeEffCalcule", "ColGroupeEff"})
      EXPECT_EQ(EstAutorise(ListeAffichageGroupe, nom), voit) << nom;
    EXPECT_FALSE(EstAutorise(ListeAffichageProf, "ColProfTrou1h")) << "the teacher lists in the working mode";
  }
  LibererCatalogueColonnes();
}

}  // namespace NV_FICHIER
