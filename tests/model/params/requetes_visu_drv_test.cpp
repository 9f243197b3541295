// The display strings of the shared records, in a shared base that created them by class name: every
// name form of guardians and inspectors (initials upper-cased beyond ASCII, the dot after a single
// initial, a deleted civility leaving its blank), the lists in their indexes' order with "Aucune"
// first, towns with the department's code shown short and stored whole, coordinates (country, mobile
// with its code, e-mail) and the single-field texts; a missing or zero number gives the empty text.
#include "model/params/requetes_visu_drv.h"

#include <gtest/gtest.h>

#include <string>

#include "model/shared/support/base_drv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_inspecteur_pedagogique.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_profession.h"
#include "model/shared/table_drv_responsable.h"
#include "model/shared/table_drv_situation.h"
#include "model/shared/table_drv_ville.h"

namespace nv::test {
namespace NV_FICHIER {

using MNP = TypeModeNomEtPrenom;

// The typed helpers all go through Article, so a record of any table is initialised, filled and
// numbered in the same way.
class RequetesVisuDrv : public ::testing::Test {
 protected:
  // AFaire receives the record after its initialisation and before its creation, so a test sets
  // only the fields it cares about and the rest keep their initial values. The result is the
  // number from CreerArticle, which is what other records store to refer to this one.
  template <class TTable, class F>
  uint32_t Article(TTable* ATable, F AFaire) {
    typename TTable::TypeArticle article;
    ATable->InitialiserArticle(article);
    AFaire(article);
    // Ident is set after AFaire, so the caller's function cannot override it. The counter is
    // shared by all the tables and incremented before use: the first record gets 1, and no two
    // records of a test get the same value.
    article.Ident = ++FIdent;
    return ATable->CreerArticle(article);
  }
  uint32_t Civilite(const std::string& ANom) {
    return Article(B->FCivilite, [&](TypeCivilite& c) { c.Nom = ANom; });
  }
  // A zero ACivilite means that the guardian has no civility, which is not displayed like a
  // civility whose record was deleted.
  uint32_t Responsable(const std::string& ANom, const std::string& APrenoms, uint32_t ACivilite) {
    return Article(B->FResponsable, [&](TypeResponsable& r) {
      r.Nom = ANom;
      r.Prenoms = APrenoms;
      r.NumeroCivilite = ACivilite;
    });
  }
  uint32_t Inspecteur(const std::string& ANom, const std::string& APrenom, uint32_t ACivilite) {
    return Article(B->FInspecteurPedagogique, [&](TypeInspecteurPedagogique& i) {
      i.Nom = ANom;
      i.Prenom = APrenom;
      i.NumeroCivilite = ACivilite;
    });
  }
  // ACode is given in its stored form, such as "075" and not "75".
  uint32_t Departement(const std::string& ACode, const std::string& ALibelle) {
    return Article(B->FDepartement, [&](TypeDepartement& d) {
      d.Code = ACode;
      d.Libelle = ALibelle;
    });
  }
  uint32_t Ville(const std::string& ALibelle, uint32_t ADepartement) {
    return Article(B->FVille, [&](TypeVille& v) {
      v.Libelle = ALibelle;
      v.NumeroDepartement = ADepartement;
    });
  }

  TBaseDrvEssai B;
  uint32_t FIdent = 0;
};

TEST_F(RequetesVisuDrv, GuardianAndInspectorNameForms) {
  auto* personnes = B->FRequetesVisuPersonne;
  auto* inspecteurs = B->FRequetesVisuInspecteurPedagogique;
  ASSERT_NE(personnes, nullptr);
  ASSERT_NE(inspecteurs, nullptr);
  const uint32_t m = Civilite("M.");
  // This civility exists only to be deleted below, once a guardian refers to it.
  const uint32_t supprimee = Civilite("Dr");
  const uint32_t complet = Responsable("martin", "éric jean", m);
  const uint32_t sansPrenom = Responsable("Petit", "", m);
  const uint32_t sansNom = Responsable("", "anne", 0);
  const uint32_t civiliteSupprimee = Responsable("Leroy", "Paul", supprimee);
  // The guardian Leroy keeps the number of the deleted record. The deletion must succeed, or the
  // rows below would find "Dr" where they expect a blank.
  ASSERT_TRUE(B->FCivilite->DetruireArticle(supprimee));

  // Initials are upper-cased but full names keep their case: "martin" and "éric jean" give "martin
  // É." with one initial for all the first names, and "MÉ" without a dot when both initials are
  // there. With one name empty, the single initial takes a dot, as in "P." or "A.". An empty first
  // name leaves a leading blank in MNP_Prenom_Nom but no trailing one in MNP_Nom_Prenom. Three
  // modes give no name, so with the civility only "M. " remains.
  const struct {
    uint32_t Responsable;
    MNP Mode;
    bool AvecCivilite;
    const char* Attendu;
  } cas[] = {
      {complet, MNP::MNP_Nom, false, "martin"},
      {complet, MNP::MNP_Prenom, false, "éric jean"},
      {complet, MNP::MNP_Nom_Prenom, false, "martin éric jean"},
      {complet, MNP::MNP_Nom_IPrenom, false, "martin É."},
      {complet, MNP::MNP_INom_IPrenom, false, "MÉ"},
      {complet, MNP::MNP_Prenom_Nom, false, "éric jean martin"},
      {complet, MNP::MNP_IPrenom_Nom, false, ""},
      {complet, MNP::MNP_1er_Prenom, false, ""},
      {complet, MNP::MNP_Nom_Prenoms, false, ""},
      {complet, MNP::MNP_Nom_Prenom, true, "M. martin éric jean"},
      {complet, MNP::MNP_IPrenom_Nom, true, "M. "},
      {sansPrenom, MNP::MNP_Nom_Prenom, false, "Petit"},
      {sansPrenom, MNP::MNP_Nom_IPrenom, false, "Petit"},
      {sansPrenom, MNP::MNP_INom_IPrenom, false, "P."},
      {sansPrenom, MNP::MNP_Prenom_Nom, false, " Petit"},
      {sansNom, MNP::MNP_INom_IPrenom, false, "A."},
      {sansNom, MNP::MNP_Prenom_Nom, true, "anne"},
      {civiliteSupprimee, MNP::MNP_Nom_Prenom, true, " Leroy Paul"},
      {civiliteSupprimee, MNP::MNP_Nom_Prenom, false, "Leroy Paul"},
      {0, MNP::MNP_Nom_Prenom, true, ""},
      {999, MNP::MNP_Nom, false, ""},
  };
  // Every row fails at this same place, so the streamed number, mode and flag are what identify
  // the row. In the rows with a civility, number zero adds nothing to "anne", while the deleted
  // record still adds its separator, giving " Leroy Paul".
  for (const auto& c : cas)
    EXPECT_EQ(personnes->StrNomEtPrenomResponsable(c.Responsable, c.Mode, c.AvecCivilite), c.Attendu)
        << c.Responsable << " " << static_cast<int>(c.Mode) << " " << c.AvecCivilite;

  EXPECT_EQ(personnes->StrCiviliteResponsable(complet), "M.");
  EXPECT_EQ(personnes->StrCiviliteResponsable(sansNom), "");
  // Asked for alone, the deleted civility gives a truly empty text; the blank appears only when it
  // is put before a name.
  EXPECT_EQ(personnes->StrCiviliteResponsable(civiliteSupprimee), "");

  // The inspectors take the same forms from their own name and first name.
  const uint32_t inspecteur = Inspecteur("durand", "ève", m);
  EXPECT_EQ(inspecteurs->StrNomEtPrenomInspecteur(inspecteur, MNP::MNP_Nom_IPrenom, true), "M. durand È.");
  EXPECT_EQ(inspecteurs->StrNomEtPrenomInspecteur(inspecteur, MNP::MNP_INom_IPrenom, false), "DÈ");
  EXPECT_EQ(inspecteurs->StrCiviliteInspecteur(inspecteur), "M.");
  EXPECT_EQ(inspecteurs->StrNomEtPrenomInspecteur(0, MNP::MNP_Nom, false), "");
  // The only inspector created has the number just before, so this one has no record.
  EXPECT_EQ(inspecteurs->StrCiviliteInspecteur(inspecteur + 1), "");
}

TEST_F(RequetesVisuDrv, ListsFollowTheirIndexes) {
  auto* personnes = B->FRequetesVisuPersonne;
  auto* inspecteurs = B->FRequetesVisuInspecteurPedagogique;
  auto* villes = B->FRequetesVisuVille;
  ASSERT_TRUE(personnes && inspecteurs && villes);
  const uint32_t mme = Civilite("Mme");
  // The records are created out of name order, so that a list in creation order would fail. The
  // two guardians named Adam Luc differ by their civility alone, and both must keep their own row.
  const uint32_t zoe = Responsable("Zola", "Zoé", mme);
  const uint32_t adam = Responsable("Adam", "Luc", 0);
  const uint32_t adamMme = Responsable("Adam", "Luc", mme);

  // The row already present must survive at the top: the guardians are added after it.
  TListeLignes lignes{{"déjà là", 42}};
  personnes->ListeStrResponsables(lignes);
  EXPECT_EQ(lignes,
            (TListeLignes{{"déjà là", 42}, {"Adam Luc", adam}, {"Mme Adam Luc", adamMme}, {"Mme Zola Zoé", zoe}}));

  // The inspectors show that the order comes from the name and not from the displayed text: "Mme
  // Aubert Léa" is expected before "Bernard Yves", although "B" comes before "M".
  const uint32_t b = Inspecteur("Bernard", "Yves", 0);
  const uint32_t a = Inspecteur("Aubert", "Léa", mme);
  // The list still holds the guardians' rows and is emptied so that the comparison covers the
  // inspectors alone.
  lignes.clear();
  inspecteurs->ListeStrInspecteurs(lignes);
  EXPECT_EQ(lignes, (TListeLignes{{"Mme Aubert Léa", a}, {"Bernard Yves", b}}));

  const uint32_t corse = Departement("2A", "Corse-du-Sud");
  // A three-character code loses one leading zero on display, so "001" is shown as "01" and not
  // "1"; "2A" is shown as it is.
  const uint32_t ain = Departement("001", "Ain");
  const uint32_t bourg = Ville("Bourg", ain);
  const uint32_t ajaccio = Ville("Ajaccio", corse);
  // This town has the same name as the other Bourg but no department. It is created later yet
  // listed first, and it is shown without parentheses even when codes are requested.
  const uint32_t bourgAilleurs = Ville("Bourg", 0);
  lignes.clear();
  // With both flags set, the list opens with "Aucune", numbered 0, and the towns carry their
  // codes.
  villes->RemplirListeVilles(lignes, true, true);
  EXPECT_EQ(lignes,
            (TListeLignes{{"Aucune", 0}, {"Ajaccio (2A)", ajaccio}, {"Bourg", bourgAilleurs}, {"Bourg (01)", bourg}}));
  lignes.clear();
  // With both flags off, the "Aucune" row and the codes disappear, but the order of the towns
  // stays the same, so the two Bourg rows can be told apart only by their numbers.
  villes->RemplirListeVilles(lignes, false, false);
  EXPECT_EQ(lignes, (TListeLignes{{"Ajaccio", ajaccio}, {"Bourg", bourgAilleurs}, {"Bourg", bourg}}));
}

TEST_F(RequetesVisuDrv, TownsAndDepartmentCodes) {
  auto* villes = B->FRequetesVisuVille;
  auto* departements = B->FRequetesVisuDepartement;
  ASSERT_TRUE(villes && departements);
  const uint32_t paris = Departement("075", "Paris");
  const uint32_t reunion = Departement("974", "La Réunion");
  const uint32_t perdu = Departement("012", "Aveyron");
  const uint32_t villeParis = Ville("Paris", paris);
  const uint32_t stDenis = Ville("Saint-Denis", reunion);
  const uint32_t rodez = Ville("Rodez", perdu);
  // Rodez keeps the number of a department that no longer exists; the deletion has to come after
  // the town is created and has to succeed for its row to mean anything.
  ASSERT_TRUE(B->FDepartement->DetruireArticle(perdu));

  // Code is the stored form and LibelleEtCode the displayed one: Paris gives "075" in the first
  // and "75" in the second, while "974" has no leading zero to lose. When the department is gone,
  // the town keeps its name and gets no empty parentheses.
  const struct {
    uint32_t Ville;
    const char* Libelle;
    const char* Code;
    const char* LibelleEtCode;
  } cas[] = {
      {villeParis, "Paris", "075", "Paris (75)"},
      {stDenis, "Saint-Denis", "974", "Saint-Denis (974)"},
      {rodez, "Rodez", "", "Rodez"},
      {0, "", "", ""},
      {stDenis + 10, "", "", ""},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(villes->StrLibelleDeVille(c.Ville), c.Libelle) << c.Ville;
    EXPECT_EQ(villes->StrCodeDepartementDeVille(c.Ville), c.Code) << c.Ville;
    EXPECT_EQ(villes->StrLibelleVilleEtCodeDepartement(c.Ville), c.LibelleEtCode) << c.Ville;
  }
  EXPECT_EQ(departements->StrLibelle(reunion), "La Réunion");
  EXPECT_EQ(departements->StrLibelle(perdu), "");
}

TEST_F(RequetesVisuDrv, CoordinatesAndSingleFields) {
  auto* coordonnees = B->FRequetesVisuCoordonnees;
  auto* civilites = B->FRequetesVisuCivilite;
  auto* pays = B->FRequetesVisuPays;
  auto* liens = B->FRequetesVisuLienParente;
  auto* professions = B->FRequetesVisuProfession;
  auto* situations = B->FRequetesVisuSituation;
  // All six query objects are checked at once, before the first of them is used.
  ASSERT_TRUE(coordonnees && civilites && pays && liens && professions && situations);

  const uint32_t france = Article(B->FPays, [](TypePays& p) { p.Nom = "France"; });
  const uint32_t belgique = france + 100;  // no such country
  // The mobile number is a pair, the country code and then the digits. The code is displayed in
  // parentheses and the digits in groups of two, so "0612345678" becomes "06 12 34 56 78".
  const uint32_t avecTout = Article(B->FCoordonnees, [&](TypeCoordonnees& c) {
    c.NumeroPays = france;
    c.TelephonePortable = {"+33", "0612345678"};
    c.EMail = "a@b.fr";
  });
  // A country code made of a blank counts as no code, so no parentheses are displayed. The short
  // number is still cut in twos: "123" gives "12 3", and the three blanks that follow are part of
  // the expected text.
  const uint32_t sansIndicatif = Article(B->FCoordonnees, [&](TypeCoordonnees& c) {
    c.NumeroPays = belgique;
    c.TelephonePortable = {" ", "123"};
  });

  EXPECT_EQ(coordonnees->StrNomPays(avecTout), "France");
  EXPECT_EQ(coordonnees->StrTelPortable(avecTout), "(+33) 06 12 34 56 78");
  EXPECT_EQ(coordonnees->StrEmail(avecTout), "a@b.fr");
  EXPECT_EQ(coordonnees->StrNomPays(sansIndicatif), "");
  EXPECT_EQ(coordonnees->StrTelPortable(sansIndicatif), "12 3   ");
  // Zero and a number beyond the last record created must behave alike for all three fields.
  for (uint32_t absent : {0u, sansIndicatif + 5}) {
    EXPECT_EQ(coordonnees->StrNomPays(absent), "");
    EXPECT_EQ(coordonnees->StrTelPortable(absent), "");
    EXPECT_EQ(coordonnees->StrEmail(absent), "");
  }

  // The display texts of these three tables come from LibelleLong, so it is the only field that
  // needs filling.
  const uint32_t mere = Article(B->FLienParente, [](TypeLienParente& l) { l.LibelleLong = "Mère"; });
  const uint32_t cadre = Article(B->FProfession, [](TypeProfession& p) { p.LibelleLong = "Cadre"; });
  const uint32_t marie = Article(B->FSituation, [](TypeSituation& s) { s.LibelleLong = "Marié(e)"; });
  const uint32_t mme = Civilite("Mme");
  EXPECT_EQ(civilites->StrNom(mme), "Mme");
  EXPECT_EQ(pays->StrLibelle(france), "France");
  EXPECT_EQ(liens->StrLibelleLong(mere), "Mère");
  EXPECT_EQ(professions->StrLibelleLong(cadre), "Cadre");
  EXPECT_EQ(situations->StrLibelleLong(marie), "Marié(e)");
  EXPECT_EQ(civilites->StrNom(0), "");
  // The number that gave no country through the coordinates also gives an empty text when the
  // country is asked for directly.
  EXPECT_EQ(pays->StrLibelle(belgique), "");
  EXPECT_EQ(liens->StrLibelleLong(mere + 1), "");
  EXPECT_EQ(professions->StrLibelleLong(0), "");
  EXPECT_EQ(situations->StrLibelleLong(marie + 1), "");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
