// The geography and contact tables' own rules: department codes (normalised, shown), the unique-town
// look-up, zones, the defaults of a new address by distribution country, and an address's department.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/pays_distribution.h"
#include "model/shared/parametres_selon_pays.h"
#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_ville.h"
#include "model/shared/table_drv_zone.h"

namespace nv::test {
namespace NV_FICHIER {

// Creates departments, towns, addresses, zones and countries in an empty base and checks how they
// are found again, by code, by name or through one another. Departement, Ville and Adresse return
// the number from CreerCS, and the tests pass it on as the reference for the next record, so a
// department comes before its towns and a town before its addresses. The tests of code conversion
// and of dialling codes do without the fixture, the latter because it needs a new base for each
// country.
class Geographie : public ::testing::Test {
 protected:
  uint32_t Departement(const std::string& ACode, const std::string& ALibelle = "") {
    return B->FDepartement->CreerCS(TypeDepartement{0, ACode, ALibelle});
  }
  // Department 0 stands for a town without department, a case the look-ups below treat apart.
  uint32_t Ville(const std::string& ALibelle, uint32_t ADepartement = 0) {
    return B->FVille->CreerCS(TypeVille{0, ALibelle, ADepartement, ""});
  }
  // Either number may be 0, meaning that the address has no town or no department of its own.
  uint32_t Adresse(uint32_t AVille, uint32_t ADepartement) {
    TypeCoordonnees c;
    B->FCoordonnees->InitialiserArticle(c);
    c.NumeroVille = AVille;
    c.NumeroDepartement = ADepartement;
    return B->FCoordonnees->CreerCS(c);
  }

  TBaseDrvEssai B;
};

TEST(CodesDepartement, NormalisedAndShown) {
  struct Cas {
    const char* code;
    const char* normalise;
    const char* affiche;  // of the normalised code
  };
  // Spaces go first, then a code of digits alone is padded to three: " 1" becomes "1", then "001",
  // and is shown as "01". Other codes are only put in capitals, so "2a" gives "2A" and "-1" is not
  // padded. Showing removes a single zero: "000" gives "00".
  const Cas cas[] = {
      {" 1", "001", "01"}, {"13", "013", "13"},   {"2a", "2A", "2A"},   {"2b", "2B", "2B"},  {"971", "971", "971"},
      {"", "", ""},        {" 75 ", "075", "75"}, {"0", "000", "00"},   {"01", "001", "01"}, {"ab", "AB", "AB"},
      {"é1", "É1", "É1"},  {"-1", "-1", "-1"},    {"075", "075", "75"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.code);
    // NormaliserCodeDepartement changes its argument in place, so each case works on its own copy.
    TypeChaineCourte3 code = c.code;
    NormaliserCodeDepartement(code);
    EXPECT_EQ(code.VersChaine(), c.normalise);
    EXPECT_EQ(CodeDepartementAffiche(code), c.affiche);
  }
  // Only three-character codes lose their leading zero.
  EXPECT_EQ(CodeDepartementAffiche("01"), "01");
  EXPECT_EQ(CodeDepartementAffiche("001"), "01");
}

TEST_F(Geographie, DepartmentsAreFoundByTheirCodeInAnyForm) {
  const uint32_t d005 = Departement("005", "Hautes-Alpes");
  const uint32_t corse = Departement("2A", "Corse-du-Sud");
  // " 5" is normalised to "005" before the search. The qualified call below reaches the base
  // class's version, which searches for the text as given and misses it.
  EXPECT_EQ(B->FDepartement->NumeroArticleDeCode(" 5"), d005);
  EXPECT_EQ(B->FDepartement->TXiDepartement_Base::NumeroArticleDeCode(" 5"), 0u);
  EXPECT_EQ(B->FDepartement->NumeroArticleDeCode("2a"), corse);
  EXPECT_EQ(B->FDepartement->TXiDepartement_Base::NumeroArticleDeCode("2a"), corse);  // the index ignores case
  EXPECT_EQ(B->FDepartement->NumeroArticleDeCode("6"), 0u);
  // The stored form comes back, with its three characters, and not the "05" meant for display.
  EXPECT_EQ(B->FDepartement->StrCodeDepartement(d005), "005");
  EXPECT_EQ(B->FDepartement->GetLibelleLong(corse), "Corse-du-Sud");
  // The number after the last one created belongs to no department: the answer is an empty text,
  // not an exception.
  EXPECT_EQ(B->FDepartement->StrCodeDepartement(corse + 1), "");
  EXPECT_EQ(B->FDepartement->GetLibelleLong(0), "");
}

TEST_F(Geographie, ATownNamedAloneIsFoundWithoutAmbiguity) {
  const uint32_t d93 = Departement("093");
  const uint32_t d974 = Departement("974");
  const uint32_t d13 = Departement("013");
  Ville("Saint-Denis", d93);
  Ville("Saint-Denis", d974);
  const uint32_t aix = Ville("Aix", d13);
  // "PARIS" has no department and "Paris" has one. They differ only by case, so they show that the
  // search ignores case on its way but demands the exact name for its answer.
  const uint32_t parisCapitales = Ville("PARIS");
  Ville("Paris", Departement("075"));
  const uint32_t longue = Ville(std::string(35, 'x'));
  struct Cas {
    const char* libelle;
    bool sansDepartement;
    uint32_t attendu;
  };
  // With sansDepartement true, only a town without department is accepted: "Aix" is refused and
  // "PARIS" found. With false, both are accepted, provided that the name is not ambiguous.
  const Cas cas[] = {
      {"Saint-Denis", false, 0},         // two departments: ambiguous
      {"Saint-Denis", true, 0},          //
      {"Aix", false, aix},               // one town, in a department
      {"Aix", true, 0},                  // ... which is not accepted without one
      {"aix", false, 0},                 // the name must be exactly the same
      {"Paris", false, 0},               // the walk meets "PARIS" first, whose case differs
      {"PARIS", false, parisCapitales},  // "Paris" after it is not exactly the same name
      {"PARIS", true, parisCapitales},   //
      {"Lyon", false, 0},                //
      {"", false, 0},                    //
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(std::string(c.libelle) + (c.sansDepartement ? " without department" : ""));
    EXPECT_EQ(B->FVille->NumeroVilleUniqueDeLibelle(c.libelle, c.sansDepartement), c.attendu);
  }
  // Names are compared cut at 30 characters.
  EXPECT_EQ(B->FVille->NumeroVilleUniqueDeLibelle(std::string(35, 'x'), false), longue);
}

TEST_F(Geographie, TownsByNameAndDepartmentCode) {
  const uint32_t d005 = Departement("005");
  const uint32_t sansDepartement = Ville("Gap");
  const uint32_t dansLe5 = Ville("Gap", d005);
  // Both towns are named "Gap". The code is normalised to "005" first, and the town of that
  // department then wins over the one without.
  EXPECT_EQ(B->FVille->NumeroArticleParLibelleEtCodeDepartement("Gap", " 5"), dansLe5);
  EXPECT_EQ(B->FVille->NumeroArticleParLibelleEtCodeDepartement("gap", "005"), dansLe5);
  // A code of no department: the town of that name without department.
  EXPECT_EQ(B->FVille->NumeroArticleParLibelleEtCodeDepartement("Gap", "999"), sansDepartement);
  EXPECT_EQ(B->FVille->NumeroArticleDeLibelleEtDepartement("GAP", 0), sansDepartement);
  EXPECT_EQ(B->FVille->CodeDepartementDeArticleNumero(dansLe5), "005");
  EXPECT_EQ(B->FVille->CodeDepartementDeArticleNumero(sansDepartement), "");
  // A town without department answers an empty code, whereas a missing town throws, so callers can
  // tell the two apart. GetLibelle, by contrast, answers an empty text for number 0.
  EXPECT_THROW(B->FVille->CodeDepartementDeArticleNumero(dansLe5 + 1), EExceptionArticleInexistant);
  EXPECT_EQ(B->FVille->GetLibelle(dansLe5), "Gap");
  EXPECT_EQ(B->FVille->GetLibelleLong(dansLe5), "Gap");
  EXPECT_EQ(B->FVille->GetLibelle(0), "");
  EXPECT_EQ(B->FVille->NumerosArticlesDeDepartementNumero(d005), (TCardinalDynArray{dansLe5}));
}

TEST_F(Geographie, AnAddressTakesItsTownsDepartmentWhenItHasNone) {
  const uint32_t d = Departement("038");
  const uint32_t autre = Departement("073");
  const uint32_t grenoble = Ville("Grenoble", d);
  // The address itself stores 0; 038 is worked out from its town at each request, which is why the
  // list by department leaves this address out.
  const uint32_t parLaVille = Adresse(grenoble, 0);
  const uint32_t propre = Adresse(grenoble, autre);
  const uint32_t aucune = Adresse(0, 0);
  EXPECT_EQ(B->FCoordonnees->NumeroDepartement(parLaVille), d);
  // The address's own department, 073, wins over 038, the one of its town.
  EXPECT_EQ(B->FCoordonnees->NumeroDepartement(propre), autre);
  EXPECT_EQ(B->FCoordonnees->NumeroDepartement(aucune), 0u);
  EXPECT_THROW(B->FCoordonnees->NumeroDepartement(aucune + 1), EExceptionArticleInexistant);
  // Only an address's own department lists it.
  EXPECT_TRUE(B->FCoordonnees->NumerosArticlesDeDepartementNumero(d).empty());
  EXPECT_EQ(B->FCoordonnees->NumerosArticlesDeDepartementNumero(autre), (TCardinalDynArray{propre}));
  EXPECT_EQ(B->FCoordonnees->NumerosArticlesDeVilleNumero(grenoble), (TCardinalDynArray{parLaVille, propre}));
}

TEST(Coordonnees, ANewAddressTakesTheDiallingCodeOfTheEditionReadWhenTheTableIsMade) {
  struct Cas {
    TypePaysDistribution pays;
    const char* indicatif;
  };
  const Cas cas[] = {{FRANCE, "+33"},     {ITALIE, "+39"},  {BELGIQUE, "+32"},
                     {SUISSE, "+41"},     {PAYSBAS, "+31"}, {ALLEMAGNE, "+49"},
                     {ANGLETERRE, "+44"}, {MAROC, "+212"},  {static_cast<TypePaysDistribution>(8), "+33"}};
  // The distribution country is shared by the whole program, so it is saved here and put back
  // after the loop for the tests that follow. The loop uses EXPECT and not ASSERT, which would
  // return before the restoring line.
  const TypePaysDistribution avant = PaysDistributionCourant();
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.indicatif);
    // This must come before base is made, since the table takes its dialling code at that moment.
    // For ITALIE, the country is back to FRANCE when the address is initialised, and the code must
    // still be "+39".
    DefinirPaysDistribution(c.pays);
    TypeParametresSelonPays parametres;
    InitialiserParametresSelonPays(parametres);
    EXPECT_EQ(parametres.IndicatifTelephoniqueDef, c.indicatif);
    TBaseDrvEssai base;
    DefinirPaysDistribution(FRANCE);  // read once, when the table was made
    TypeCoordonnees adresse;
    // Leftover values that InitialiserArticle must clear. Of the permissions checked, only paper
    // mail is granted to a new address.
    adresse.EMail = "reste@ecole.fr";
    adresse.NumeroVille = 4;
    adresse.SMSAutorise = true;
    base->FCoordonnees->InitialiserArticle(adresse);
    EXPECT_EQ(adresse.TelephonePortable.Indicatif, c.indicatif);
    EXPECT_TRUE(adresse.TelephonePortable.Numero.empty());
    EXPECT_TRUE(adresse.CourrierPapierAutorise);
    EXPECT_FALSE(adresse.SMSAutorise);
    EXPECT_FALSE(adresse.EMailAutorise);
    EXPECT_FALSE(adresse.AdressePrivee);
    EXPECT_EQ(adresse.NumeroVille, 0u);
    EXPECT_TRUE(adresse.EMail.empty());
  }
  DefinirPaysDistribution(avant);
}

TEST_F(Geographie, ZonesAndCountries) {
  using O = TypeOrigineCreationZone;
  TypeZone z;
  B->FZone->InitialiserArticle(z);
  EXPECT_EQ(z.OrigineCreation, O::OCZ_Utilisateur);
  z.Libelle = "Hors secteur";
  z.OrigineCreation = O::OCZ_Pre_PUHorsSecteur;
  const uint32_t predefinie = B->FZone->CreerCS(z);
  // Initialising z again gives it back the user's origin; without this the second zone would be
  // created with the predefined one.
  B->FZone->InitialiserArticle(z);
  z.Libelle = "Quartier nord";
  const uint32_t utilisateur = B->FZone->CreerCS(z);
  EXPECT_EQ(B->FZone->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCZ_Pre_PUHorsSecteur), predefinie);
  EXPECT_EQ(B->FZone->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCZ_Pre_Etranger), 0u);
  // A user zone exists, but this look-up never answers with one.
  EXPECT_EQ(B->FZone->NumeroArticleDOrigineCreationSaufUtilisateur(O::OCZ_Utilisateur), 0u);
  EXPECT_EQ(B->FZone->NumeroArticleDeLibelle("QUARTIER NORD"), utilisateur);
  // A user zone may be renamed and deleted.
  ASSERT_TRUE(B->FZone->EstModifiable(utilisateur));
  z = B->FZone->Get(utilisateur);
  z.Libelle = "Quartier sud";
  B->FZone->ModifierCS(utilisateur, z);
  ASSERT_TRUE(B->FZone->EstSupprimable(utilisateur));
  B->FZone->DetruireCS(utilisateur);
  EXPECT_FALSE(B->FZone->Existe(utilisateur));

  const uint32_t france = B->FPays->CreerCS(TypePays{0, "FR", "France", "Française"});
  const uint32_t autre = B->FPays->CreerCS(TypePays{0, "FR", "Francie", "Francienne"});
  EXPECT_NE(autre, 0u);  // codes may repeat
  EXPECT_EQ(B->FPays->NumeroArticleDeNom("FRANCE"), france);
  EXPECT_EQ(B->FPays->NumeroArticleDeNationalite("française"), france);
  EXPECT_EQ(B->FPays->GetNom(france), "France");
  EXPECT_EQ(B->FPays->GetNom(0), "");
  // Two countries exist by now, and neither has become the default merely by being created.
  EXPECT_EQ(B->FPays->NumeroArticleParDefaut(), 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
