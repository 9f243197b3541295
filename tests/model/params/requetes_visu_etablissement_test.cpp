// The display strings of establishments and of the base's schools, in a shared base that created them
// by class name: the name alone, with the department's code as stored, with department and town, the
// town and department (parentheses kept when both are empty), the formatted name with and without code
// and town; a base establishment's name through its establishment, its own hosting number and export
// path; missing records giving the empty text.
#include "model/params/requetes_visu_etablissement.h"

#include <gtest/gtest.h>

#include <string>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_ville.h"

namespace nv::test {
namespace NV_FICHIER {

// The fixture fills a shared base with linked rows and reads them back as display strings. Article
// inserts a row filled by the test's own callback and returns the number that the tables and the
// display calls take as key. Rows are created from the far end of each link, because every row
// stores the number of the one it points to: department, town, coordinates, then establishment. V
// answers for establishments and VB for the base's schools, both on the same base B.
class RequetesVisuEtablissement : public ::testing::Test {
 protected:
  RequetesVisuEtablissement() : V(B->FRequetesVisuEtablissement), VB(B->FRequetesVisuEtablissementBase) {}

  // The row type comes from the table itself, so one helper serves every table. AFaire runs on an
  // initialised row and sets only the fields a test cares about.
  template <class TTable, class F>
  uint32_t Article(TTable* ATable, F AFaire) {
    typename TTable::TypeArticle article;
    ATable->InitialiserArticle(article);
    AFaire(article);
    // Ident is set after AFaire, so a callback cannot override it. The counter is shared by all
    // tables: in the first test the department gets 1 and the college, fifth row created, gets 5.
    article.Ident = ++FIdent;
    return ATable->CreerArticle(article);
  }

  // B must stay declared before V and VB: members are built in declaration order, and the
  // constructor reads both pointers out of B.
  TBaseDrvEssai B;
  uint32_t FIdent = 0;
  TRequetesVisuEtablissement* V;
  TRequetesVisuEtablissementBase* VB;
};

TEST_F(RequetesVisuEtablissement, NamesWithDepartmentAndTown) {
  // A fatal check, since the calls below would go through a null pointer.
  ASSERT_NE(V, nullptr);
  const uint32_t paris = Article(B->FDepartement, [](TypeDepartement& d) {
    d.Code = "075";
    d.Libelle = "Paris";
  });
  const uint32_t ville = Article(B->FVille, [&](TypeVille& v) {
    v.Libelle = "Paris";
    v.NumeroDepartement = paris;
  });
  const uint32_t coordonnees = Article(B->FCoordonnees, [&](TypeCoordonnees& c) { c.NumeroVille = ville; });
  const uint32_t lycee = Article(B->FEtablissement, [&](TypeEtablissement& e) {
    e.Nom = "Lycée Hugo";
    e.Sigle = "LGT";
    e.NumeroRNE = "0750001A";
    e.NumeroCoordonnees = coordonnees;
  });
  // Only the name is set, so the forms that need a department or town show what remains without
  // them: "-Collège Sand" keeps the dash but drops the parentheses.
  const uint32_t college = Article(B->FEtablissement, [](TypeEtablissement& e) { e.Nom = "Collège Sand"; });

  // One row per establishment, one column per form. The last two rows are number 0 and the number
  // after the last establishment created, which must both give empty texts.
  const struct {
    uint32_t Etablissement;
    const char* Simple;
    const char* AvecCode;
    const char* DepartementEtVille;
    const char* VilleEtDepartement;
    const char* Formate;        // with code and town
    const char* FormateSimple;  // without either
  } cas[] = {
      {lycee, "Lycée Hugo", "Lycée Hugo (075)", "075-Lycée Hugo (Paris)", "Paris(075)",
       "0750001A - LGT Lycée Hugo - Paris", "LGT Lycée Hugo"},
      {college, "Collège Sand", "Collège Sand", "-Collège Sand", "()", "Collège Sand", "Collège Sand"},
      {0, "", "", "", "", "", ""},
      {college + 1, "", "", "", "", "", ""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(V->StrNomSimple(c.Etablissement), c.Simple) << c.Etablissement;
    EXPECT_EQ(V->StrNomEtCodeDepartement(c.Etablissement), c.AvecCode) << c.Etablissement;
    EXPECT_EQ(V->StrDepartementNomEtVille(c.Etablissement), c.DepartementEtVille) << c.Etablissement;
    EXPECT_EQ(V->StrVilleEtDepartement(c.Etablissement), c.VilleEtDepartement) << c.Etablissement;
    EXPECT_EQ(V->StrNomFormate(c.Etablissement, true, true), c.Formate) << c.Etablissement;
    EXPECT_EQ(V->StrNomFormate(c.Etablissement, false, false), c.FormateSimple) << c.Etablissement;
  }
  // The two flags are crossed here, to show that code and town are switched independently.
  EXPECT_EQ(V->StrNomFormate(lycee, true, false), "0750001A - LGT Lycée Hugo");
  EXPECT_EQ(V->StrNomFormate(lycee, false, true), "LGT Lycée Hugo - Paris");
}

TEST_F(RequetesVisuEtablissement, BaseEstablishments) {
  ASSERT_NE(VB, nullptr);
  const uint32_t lycee = Article(B->FEtablissement, [](TypeEtablissement& e) { e.Nom = "Lycée Hugo"; });
  const uint32_t principal = Article(B->FEtablissementBase, [&](TypeEtablissementBase& e) {
    e.Rang = TypeRangEtablissement::Et_Principal;
    e.NumeroEtablissement = lycee;
    e.NumeroHebergement = "H-12";
    e.CheminExportationSocleEnt = "/exports/ent";
  });
  // The link points past the only establishment created. The name is read through that link and
  // comes out empty, while the hosting number is stored on the row itself and survives.
  const uint32_t orphelin = Article(B->FEtablissementBase, [&](TypeEtablissementBase& e) {
    e.Rang = TypeRangEtablissement::Et_Secondaire;
    e.NumeroEtablissement = lycee + 1;
    e.NumeroHebergement = "H-13";
  });
  EXPECT_EQ(VB->StrNom(principal), "Lycée Hugo");
  EXPECT_EQ(VB->StrNumeroHebergement(principal), "H-12");
  EXPECT_EQ(VB->StrCheminExportSocleEnt(principal), "/exports/ent");
  EXPECT_EQ(VB->StrNom(orphelin), "") << "its establishment does not exist";
  EXPECT_EQ(VB->StrNumeroHebergement(orphelin), "H-13");
  // The zero is written 0u because the braces need a single type: with a plain 0 the loop would
  // not compile.
  for (uint32_t absent : {0u, orphelin + 1}) {
    EXPECT_EQ(VB->StrNom(absent), "");
    EXPECT_EQ(VB->StrNumeroHebergement(absent), "");
    EXPECT_EQ(VB->StrCheminExportSocleEnt(absent), "");
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
