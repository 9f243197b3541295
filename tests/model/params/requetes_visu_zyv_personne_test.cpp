// The contact details of teachers and council members as separate texts, in a timetable base that
// created them by class name: every field of a teacher with coordinates (town by label, department code
// as stored), a teacher without coordinates (the default dialling code), the chair and the other
// participant of one same number kept apart, the address lines joined without the empty one, the name
// with first name and civility (nothing for an empty name, no blank for a missing part).
#include "model/params/requetes_visu_zyv_personne.h"

#include <gtest/gtest.h>

#include <string>

#include "model/params/support/base_zyv_essai.h"
#include "model/shared/table_drv_civilite.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_departement.h"
#include "model/shared/table_drv_pays.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_ville.h"
#include "model/timetable/table_zyv_participants_conseil.h"

namespace nv::test {
namespace NV_FICHIER {

// The fixture prepares one full set of coordinates, shared by a teacher in one test and by the
// chair of a council in the other. V then follows the links from the person to the coordinates,
// and from there to the town, its department and the country, returning one text per call. For
// council members a flag selects the table, as the chair and the other participants are numbered
// separately.
class RequetesVisuZYVPersonne : public ::testing::Test {
 protected:
  RequetesVisuZYVPersonne() : V(B->FRequetesVisuZYVPersonne) {}

  // Creates the linked rows before the row that refers to them and returns the number of the
  // coordinates. The department is reached through the town and not stored in the coordinates.
  uint32_t Coordonnees() {
    const uint32_t departement = B.Article(B->FDepartement, [](TypeDepartement& d) {
      d.Code = "069";
      d.Libelle = "Rhône";
    });
    const uint32_t ville = B.Article(B->FVille, [&](TypeVille& v) {
      v.Libelle = "Lyon";
      v.NumeroDepartement = departement;
    });
    const uint32_t pays = B.Article(B->FPays, [](TypePays& p) { p.Nom = "France"; });
    return B.Article(B->FCoordonnees, [&](TypeCoordonnees& c) {
      c.Adresse1 = "12 rue Neuve";
      // Left empty between two filled lines, so that the joined address shows whether an empty
      // line leaves a double blank.
      c.Adresse2 = "";
      c.Adresse3 = "Bât. B";
      c.Adresse4 = "BP 7";
      c.CodePostal = "69001";
      c.NumeroVille = ville;
      c.NumeroPays = pays;
      c.TelephoneFixe = "0478000000";
      // The dialling code and the number are two parts of one field, and are asked for separately
      // in the tests.
      c.TelephonePortable = {"+33", "0600000000"};
      c.EMail = "x@y.fr";
    });
  }

  // Comes before V, which is initialised from it.
  TBaseZyvEssai B;
  TRequetesVisuZYVPersonne* V;
};

TEST_F(RequetesVisuZYVPersonne, TeacherDetails) {
  ASSERT_NE(V, nullptr);
  const uint32_t coordonnees = Coordonnees();
  const uint32_t prof = B.Article(B->FProfesseur, [&](TypeProfesseur& p) {
    p.Nom = "Martin";
    p.NumeroCoordonnees = coordonnees;
  });
  // A teacher made by the base's helper, without linking any coordinates here; the texts below
  // must then fall back to defaults.
  const uint32_t sansCoordonnees = B.Professeur();
  EXPECT_EQ(V->StrAdresse1Professeur(prof), "12 rue Neuve");
  EXPECT_EQ(V->StrAdresse2Professeur(prof), "");
  EXPECT_EQ(V->StrAdresse3Professeur(prof), "Bât. B");
  EXPECT_EQ(V->StrAdresse4Professeur(prof), "BP 7");
  EXPECT_EQ(V->StrCodePostalProfesseur(prof), "69001");
  EXPECT_EQ(V->StrVilleProfesseur(prof), "Lyon");
  EXPECT_EQ(V->StrDepartementProfesseur(prof), "069") << "the department of its town, as stored";
  EXPECT_EQ(V->StrPaysProfesseur(prof), "France");
  EXPECT_EQ(V->StrTelephoneFixeProfesseur(prof), "0478000000");
  EXPECT_EQ(V->StrTelephonePortableProfesseur(prof), "0600000000");
  EXPECT_EQ(V->StrIndicatifTelephonePortableProfesseur(prof), "+33");
  EXPECT_EQ(V->StrEMailProfesseur(prof), "x@y.fr");

  // This row is initialised but never inserted. It serves to read the default dialling code, so
  // the test keeps working if that default changes.
  TypeCoordonnees nouvelles;
  B->FCoordonnees->InitialiserArticle(nouvelles);
  // A teacher without coordinates reads like one with new, blank ones: a default code, but an
  // empty address and town.
  EXPECT_EQ(V->StrIndicatifTelephonePortableProfesseur(sansCoordonnees), nouvelles.TelephonePortable.Indicatif);
  EXPECT_EQ(V->StrAdresse1Professeur(sansCoordonnees), "");
  EXPECT_EQ(V->StrVilleProfesseur(sansCoordonnees), "");
  for (uint32_t absent : {0u, sansCoordonnees + 1}) {
    EXPECT_EQ(V->StrIndicatifTelephonePortableProfesseur(absent), "") << "no teacher: not even the default code";
    EXPECT_EQ(V->StrEMailProfesseur(absent), "");
  }
}

TEST_F(RequetesVisuZYVPersonne, CouncilMembers) {
  ASSERT_NE(V, nullptr);
  const uint32_t m = B.Article(B->FCivilite, [](TypeCivilite& c) { c.Nom = "M."; });
  const uint32_t coordonnees = Coordonnees();
  const uint32_t president = B.Article(B->FPresidentConseil, [&](TypePresidentConseil& p) {
    p.Nom = "Durand";
    p.Prenom = "Jean";
    p.NumeroCivilite = m;
    p.NumeroCoordonnees = coordonnees;
  });
  // No coordinates and no civility, in contrast with the chair, so that a lookup in the wrong
  // table gives a visibly different text.
  const uint32_t autre =
      B.Article(B->FAutreParticipantConseil, [&](TypeAutreParticipantConseil& p) { p.Nom = "Roux"; });
  // First name and civility without a name: the formatted name must be empty and not "M. Ida".
  const uint32_t sansNom = B.Article(B->FAutreParticipantConseil, [&](TypeAutreParticipantConseil& p) {
    p.Prenom = "Ida";
    p.NumeroCivilite = m;
  });
  // The checks below rely on this equality. With one number valid in both tables, only the flag
  // can explain why "Lyon" appears in one case and nothing in the other.
  ASSERT_EQ(president, autre) << "one number in each table";

  // Three of the four lines are filled and joined by single blanks: "12 rue Neuve", "Bât. B", "BP
  // 7".
  EXPECT_EQ(V->StrAdressesPersonnel(president, true), "12 rue Neuve Bât. B BP 7");
  EXPECT_EQ(V->StrAdressesPersonnel(autre, false), "");
  EXPECT_EQ(V->StrVillePersonnel(president, true), "Lyon");
  EXPECT_EQ(V->StrVillePersonnel(autre, false), "");
  EXPECT_EQ(V->StrDepartementPersonnel(president, true), "069");
  EXPECT_EQ(V->StrTelephonePortablePersonnel(president, true), "0600000000");
  // The chair's number with the flag off reads the other participant, who has no e-mail, though
  // the chair has one.
  EXPECT_EQ(V->StrEMailPersonnel(president, false), "");
  EXPECT_EQ(V->StrAdresse1Personnel(sansNom + 1, false), "");

  // Rows differ by one flag at a time for the chair, then cover a person with a name only, one
  // without a name, and number 0.
  const struct {
    uint32_t Numero;
    bool EstPresident, AvecPrenom, AvecCivilite;
    const char* Attendu;
  } cas[] = {
      {president, true, true, true, "M. Durand Jean"},
      {president, true, false, true, "M. Durand"},
      {president, true, true, false, "Durand Jean"},
      {autre, false, true, true, "Roux"},
      {sansNom, false, true, true, ""},
      {0, true, true, true, ""},
  };
  // The failure label joins the number and the three flags, since the number alone would not tell
  // the rows apart.
  for (const auto& c : cas)
    EXPECT_EQ(V->StrNomPersonnel(c.Numero, c.EstPresident, c.AvecPrenom, c.AvecCivilite), c.Attendu)
        << c.Numero << c.EstPresident << c.AvecPrenom << c.AvecCivilite;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
