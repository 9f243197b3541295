// The establishment queries: an establishment without coordinates row; the mobile number as the
// school-office telephone; the establishments of a town; the search by RNE code (an unknown code gives 0
// whatever the name and town) and by name and town label; the base's schools: RNE code by rank and
// found ignoring case, the main school's name, e-mail and status, missing rows, and the schools built
// from the national files.
#include "model/params/requetes_etablissement.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_ville.h"

namespace nv::test {
namespace NV_FICHIER {

using R = TypeRangEtablissement;

// The helpers each add one row and return its number, so a test builds its links from the town up:
// town, coordinates, establishment, then the base's own school row.
class RequetesEtablissement : public ::testing::Test {
 protected:
  RequetesEtablissement() : E(B->FRequetesEtablissement), EB(B->FRequetesEtablissementBase) {}

  uint32_t Ville(const std::string& ALibelle) {
    return B.Article(B->FVille, [&](TypeVille& v) { v.Libelle = ALibelle; });
  }
  uint32_t Etablissement(const std::string& ANom, const std::string& ARNE, uint32_t AVille = 0,
                         TypeStatutEtablissement AStatut = TypeStatutEtablissement::SE_Public) {
    // The town is held by the coordinates row, not by the establishment. With AVille at 0 no
    // coordinates row is made and the link stays 0, which is how the tests get a school without an
    // address.
    const uint32_t coordonnees =
        AVille == 0 ? 0 : B.Article(B->FCoordonnees, [&](TypeCoordonnees& c) { c.NumeroVille = AVille; });
    return B.Article(B->FEtablissement, [&](TypeEtablissement& e) {
      e.Nom = ANom;
      e.NumeroRNE = ARNE;
      e.NumeroCoordonnees = coordonnees;
      e.Statut = AStatut;
    });
  }
  // AEtablissement is stored unchecked, so a test can pass a number with no row behind it, such as
  // 999. A date of 0 stands for a school that does not come from the national files.
  uint32_t EtablissementBase(R ARang, uint32_t AEtablissement, TDateTime AFichiersSconet = 0) {
    return B.Article(B->FEtablissementBase, [&](TypeEtablissementBase& e) {
      e.Rang = ARang;
      e.NumeroEtablissement = AEtablissement;
      e.DateFichiersSconet = AFichiersSconet;
    });
  }

  // B must stay declared before E and EB: members are initialised in declaration order and both
  // pointers are read out of B. The fixture does not own them.
  TBaseZyvEssai B;
  TRequetesEtablissement* E;
  TRequetesEtablissementBase* EB;
};

TEST_F(RequetesEtablissement, CoordinatesOfAnEstablishment) {
  ASSERT_NE(E, nullptr);
  const uint32_t sans = Etablissement("Sans adresse", "");
  const TypeCoordonneesEtablissement vide = E->GetCoordonnees(sans);
  EXPECT_EQ(vide, TypeCoordonneesEtablissement{}) << "empty texts, no town, department or country";
  // One field is filled first, otherwise the comparison would hold even if the reset did nothing.
  TypeCoordonneesEtablissement initiales;
  initiales.Adresse1 = "x";
  E->InitialiserCoordonnees(initiales);
  EXPECT_EQ(initiales, TypeCoordonneesEtablissement{});
  EXPECT_EQ(E->InfosAdresse(sans), B->FRequetesCoordonnees->InfosAdresse(0));
  // An unknown establishment gives the same empty value as one without coordinates, not an
  // exception.
  EXPECT_EQ(E->GetCoordonnees(999), TypeCoordonneesEtablissement{});

  const uint32_t coordonnees = B.Article(B->FCoordonnees, [](TypeCoordonnees& c) {
    c.Adresse1 = "1 place du Lycée";
    c.TelephonePortable = {"+33", "0612345678"};
    c.AutreTelephone = "0199";
    c.EMail = "ce@lycee.fr";
    c.SiteInternet = "lycee.fr";
  });
  const uint32_t lycee = B.Article(B->FEtablissement, [&](TypeEtablissement& e) {
    e.Nom = "Lycée";
    e.NumeroCoordonnees = coordonnees;
  });
  const TypeCoordonneesEtablissement c = E->GetCoordonnees(lycee);
  EXPECT_EQ(c.Adresse1, "1 place du Lycée");
  // The row has no landline, so the first text is empty; the pair {"+33", "0612345678"} gives just
  // its second part, and "0199" comes third.
  EXPECT_EQ(E->InfosTelephone(lycee), (TypeInfosTelephoneEtablissement{"", "0612345678", "0199"}))
      << "the mobile number, without dialling code, is the school office's";
  EXPECT_EQ(E->InfosWeb(lycee).Email, "ce@lycee.fr");
  EXPECT_EQ(E->InfosWeb(lycee).SiteInternet, "lycee.fr");
}

TEST_F(RequetesEtablissement, EstablishmentsFoundByCodeOrByNameAndTown) {
  ASSERT_NE(E, nullptr);
  const uint32_t lyon = Ville("Lyon"), nice = Ville("Nice");
  // The same name exists in two towns, so the name alone cannot decide. The Lyon one has no code
  // and can be reached by name and town but not by code.
  const uint32_t niceA = Etablissement("Collège Jean Moulin", "0060001A", nice);
  const uint32_t lyonA = Etablissement("Collège Jean Moulin", "", lyon);
  const uint32_t lyonB = Etablissement("Lycée du Parc", "0690001B", lyon);
  // The arrays are compared in order, so the Lyon schools must come out as they were created.
  EXPECT_EQ(E->NumerosEtablissementsDeVilleNumero(lyon), (TCardinalDynArray{lyonA, lyonB}));
  EXPECT_EQ(E->NombreEtablissementsDeVilleNumero(nice), 1u);

  struct Cas {
    const char* RNE;
    const char* Nom;
    const char* Ville;
    uint32_t Attendu;
  };
  // A code, when given, decides alone, even with no name or town. With an empty code both name and
  // town are needed: leaving either empty gives 0, and so does "Paris", which has no town row.
  const Cas cas[] = {
      {"0690001B", "", "", lyonB},
      {"9999999Z", "Collège Jean Moulin", "Lyon", 0},  // an unknown code: name and town not looked at
      {"", "Collège Jean Moulin", "LYON", lyonA},      // case ignored
      {"", "Collège Jean Moulin", "Nice", niceA},
      {"", "Collège Jean Moulin", "", 0},
      {"", "", "Lyon", 0},
      {"", "Collège Jean Moulin", "Paris", 0},
  };
  for (const Cas& c : cas) EXPECT_EQ(E->NumeroEtablissementDepuisInfos(c.RNE, c.Nom, c.Ville), c.Attendu) << c.RNE;
  // This overload takes the number of the town instead of its label; town 0 matches nothing
  // although the name exists.
  EXPECT_EQ(E->NumeroEtablissementDepuisInfos("", "Collège Jean Moulin", lyon), lyonA);
  EXPECT_EQ(E->NumeroEtablissementDepuisInfos("", "Collège Jean Moulin", 0u), 0u);
}

TEST_F(RequetesEtablissement, TheBasesSchools) {
  ASSERT_NE(EB, nullptr);
  // These defaults have to be read before any school row is added: public status, empty name,
  // nothing from the national files.
  EXPECT_TRUE(EB->LEtablissementPrincipalAUnNumeroRNEVide()) << "no main school";
  EXPECT_EQ(EB->StatutEtablissementPrincipal(), TypeStatutEtablissement::SE_Public);
  EXPECT_EQ(EB->NomPrincipal(), "");
  EXPECT_FALSE(EB->IlExisteUnEtablissementIssuDeGEPouSTSWEB());

  const uint32_t coordonnees = B.Article(B->FCoordonnees, [](TypeCoordonnees& c) { c.EMail = "ce@ecole.fr"; });
  const uint32_t ecole = B.Article(B->FEtablissement, [&](TypeEtablissement& e) {
    e.Nom = "École privée";
    // The lower-case letter serves two checks below: RNEPrincipal gives the code back as stored,
    // while the search with "0750001A" still finds it.
    e.NumeroRNE = "0750001a";
    e.NumeroCoordonnees = coordonnees;
    e.Statut = TypeStatutEtablissement::SE_Prive;
  });
  const uint32_t principal = EtablissementBase(R::Et_Principal, ecole, JourEssai(2024, 6, 1));
  // This must run while the main school is the sole row. Once the annex and the orphan are added,
  // the same query turns false, as the last check shows.
  EXPECT_TRUE(EB->IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());
  const uint32_t annexe = EtablissementBase(R::Et_Secondaire, Etablissement("Annexe", ""));
  const uint32_t orphelin = EtablissementBase(R::Et_Transitoire, 999);

  // The numbers of the base's schools and of the establishments are separate: principal is a row
  // of FEtablissementBase, ecole the establishment it points to.
  EXPECT_EQ(EB->NumeroEtablissement(principal), ecole);
  // The answer is 0 and not the stored 999, because the establishment pointed to does not exist.
  EXPECT_EQ(EB->NumeroEtablissement(orphelin), 0u);
  TypeEtablissement etablissement;
  EXPECT_FALSE(EB->TryGetEtablissement(orphelin, etablissement));
  EXPECT_EQ(EB->RNEPrincipal(), "0750001a");
  EXPECT_EQ(EB->NumeroRNEDeRang(R::Et_Secondaire), "");
  EXPECT_EQ(EB->NumeroDeNumeroRNE("0750001A"), principal) << "case ignored";
  EXPECT_EQ(EB->NumeroDeNumeroRNE("0750002A"), 0u);
  // The annex has an empty code and the orphan has no establishment to take one from, so the main
  // school alone counts.
  EXPECT_EQ(EB->NombreEtablissementBaseAvecRNE(), 1u);
  EXPECT_EQ(EB->NomPrincipal(), "École privée");
  EXPECT_EQ(EB->EmailPrincipal(), "ce@ecole.fr");
  EXPECT_EQ(EB->StatutEtablissementPrincipal(), TypeStatutEtablissement::SE_Prive);
  EXPECT_EQ(EB->StatutEtablissementBase(orphelin), TypeStatutEtablissement::SE_Public);
  EXPECT_FALSE(EB->LEtablissementPrincipalAUnNumeroRNEVide());
  // Two different breaks give the same empty value: 12345 has no school row at all, while the
  // orphan has one whose establishment is gone.
  EXPECT_EQ(EB->GetCoordonnees(12345), TypeCoordonneesEtablissement{});
  EXPECT_EQ(EB->GetCoordonnees(orphelin), TypeCoordonneesEtablissement{});
  EXPECT_EQ(EB->InfosWeb(principal).Email, "ce@ecole.fr");
  // Here the establishment exists but its coordinates link is 0.
  EXPECT_EQ(EB->InfosAdresse(annexe).Adresse1, "");
  // Two schools, one of them from the national files.
  EXPECT_TRUE(EB->IlExisteUnEtablissementIssuDeGEPouSTSWEB());
  EXPECT_FALSE(EB->IlExisteUnEtUnSeulEtablissementIssuDeGEPouSTSWEB());
}

}  // namespace NV_FICHIER
}  // namespace nv::test
