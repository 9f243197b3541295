// The checks before an STS-Web export (the establishment's year and number, the national subjects'
// matricules) and the names given to groups without national group.
#include <gtest/gtest.h>

#include <set>

#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/national/import_export.h"
#include "exchange/national/noms_groupes_sts.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_groupe_gep.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/timetable/table_zyv_groupe.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeTraitementGEP;

// gtest builds a new fixture for each TEST_F, so articles and attributed names from one test do
// not reach the next, and article numbers start over.
class ControlesExportSTS : public ::testing::Test {
 protected:
  ControlesExportSTS() { DefinirSemaineEtAnneeEssai(Base); }

  // Writes two linked articles: the establishment comes first because its number goes into the
  // base article. The number returned is that of the base article, which the export checks take;
  // the establishment itself is reached through NumeroEtablissement.
  uint32_t Etablissement(const std::string& ARNE, const std::string& ARNESconet, int32_t AAnneeSconet,
                         TypeRangEtablissement ARang = TypeRangEtablissement::Et_Secondaire) {
    TypeEtablissement e;
    Base->FEtablissement->InitialiserArticle(e);
    e.Nom = "Collège " + ARNE;
    e.NumeroRNE = ARNE;
    TypeEtablissementBase eb;
    Base->FEtablissementBase->InitialiserArticle(eb);
    eb.Rang = ARang;
    eb.NumeroRNESconet = ARNESconet;
    eb.AnneeScolaireSconet = AAnneeSconet;
    eb.NumeroEtablissement = Base->FEtablissement->CreerCS(e);
    return Base->FEtablissementBase->CreerCS(eb);
  }
  // Returns void because ASSERT_NE can only stand in a void function. A failed creation leaves
  // this helper, not the test that called it.
  void MatiereGEP(uint32_t AEtablissement, const std::string& AMatricule, const std::string& ACode) {
    TypeMatiereGEP m;
    Base->FMatiereGEP->InitialiserArticle(m);
    m.NumeroEtablissementBase = AEtablissement;
    m.Matricule = AMatricule;
    m.Code = ACode;
    ASSERT_NE(Base->FMatiereGEP->CreerCS(m), 0u);
  }

  // Declared before the exporter, hence built first and destroyed last: the exporter is
  // constructed without being handed the base, and this order keeps a base in existence for its
  // whole life.
  TBaseZyvCourante Base;
  sts::TImportExport E{G::TG_ExporterSansAssistant};
};

TEST_F(ControlesExportSTS, LAnneeEtLeNumeroDeLEtablissement) {
  const std::string annee2025 =
      "L'année scolaire de votre base ZYV (2024) ne correspond pas à l'année scolaire des données STSWEB importées "
      "(2025).\r\nVous devez vérifier l'année scolaire de votre base ZYV dans Paramètres > Etablissement > Année "
      "scolaire.";
  const std::string autreUAJ =
      "Le numero de votre établissement ZYV (0750001A) ne correspond pas au numéro des données STSWEB importées "
      "(0750002B).\r\nVous devez vérifier le numéro de votre établissement dans Paramètres > Etablissement > "
      "Identité.";
  const std::string sept =
      "Le numero de votre établissement ZYV (075001A) doit comporter 8 caractères.Vous devez vérifier le numéro de "
      "votre établissement dans Paramètres > Etablissement > Identité.";
  // An empty imported number or a zero imported year is not compared, as the first row shows.
  // Numbers are compared without regard to case (0750001a equals 0750001A). A number of 7
  // characters is refused for its length, even when the imported one is identical. When year and
  // number both differ, the two messages are joined, year first, with a blank line between.
  const struct {
    const char *RNE, *RNESconet;
    int32_t AnneeSconet;
    bool Conforme;
    std::string Message;
  } cas[] = {{"0750001A", "", 0, true, ""},
             {"0750001A", "0750001a", 2024, true, ""},
             {"075001A", "", 0, false, sept},
             {"075001A", "075001A", 2024, false, sept},
             {"0750001A", "", 2025, false, annee2025},
             {"0750001A", "0750002B", 0, false, autreUAJ},
             {"0750001A", "0750002B", 2025, false, annee2025 + "\r\n\r\n" + autreUAJ}};
  // One establishment serves the whole table; each row rewrites its number and its imported values
  // before the check.
  const uint32_t n = Etablissement("", "", 0);
  for (const auto& c : cas) {
    TypeEtablissementBase eb;
    ASSERT_TRUE(Base->FEtablissementBase->TryGet(n, eb));
    eb.NumeroRNESconet = c.RNESconet;
    eb.AnneeScolaireSconet = c.AnneeSconet;
    Base->FEtablissementBase->ModifierCS(n, eb);
    TypeEtablissement e;
    ASSERT_TRUE(Base->FEtablissement->TryGet(eb.NumeroEtablissement, e));
    e.NumeroRNE = c.RNE;
    Base->FEtablissement->ModifierCS(eb.NumeroEtablissement, e);
    // The non-empty start value proves that the call itself clears the message when the data
    // conform.
    std::string message = "avant";
    EXPECT_EQ(E.LesDonneesDeLEtablissementAExporterSontConformes(n, message), c.Conforme) << c.RNE << c.RNESconet;
    EXPECT_EQ(message, c.Message) << c.RNE << " " << c.RNESconet << " " << c.AnneeSconet;
  }
  // An unknown number is refused with an empty message, so an empty message alone does not mean
  // that the data conform.
  std::string message = "avant";
  EXPECT_FALSE(E.LesDonneesDeLEtablissementAExporterSontConformes(999, message));
  EXPECT_EQ(message, "");
}

// The same question is asked after each insertion, so the answer has to follow the table as it
// stands: no subject passes, a matricule of 6 characters passes, and one of 5 fails only when it
// belongs to the establishment given to SetNumeroEtablissementBase.
TEST_F(ControlesExportSTS, LesMatriculesDesMatieresNationales) {
  const uint32_t exporte = Etablissement("0750001A", "", 0);
  const uint32_t autre = Etablissement("0750002B", "", 0, TypeRangEtablissement::Et_Transitoire);
  E.SetNumeroEtablissementBase(exporte);
  EXPECT_TRUE(E.ToutesLesDonneesSCONETSontConformesAuxSchemas());
  MatiereGEP(exporte, "030201", "ANG");
  MatiereGEP(autre, "03020", "ANG");
  EXPECT_TRUE(E.ToutesLesDonneesSCONETSontConformesAuxSchemas()) << "another establishment's subject";
  MatiereGEP(exporte, "06130", "MATH");
  EXPECT_FALSE(E.ToutesLesDonneesSCONETSontConformesAuxSchemas());
  // With a start position of 0, rfind can only match at the beginning, so this is a prefix test
  // that leaves the rest of the message free.
  EXPECT_EQ(std::string(MsgSTSDonneesIncorrectes).rfind("Vos données STSWEB sont incorrectes.\r\n", 0), 0u);
}

TEST_F(ControlesExportSTS, LesNomsDesGroupesDeLaBase) {
  const uint32_t etablissement = Etablissement("0750001A", "", 0);
  E.SetNumeroEtablissementBase(etablissement);
  TypeContrat contrat;
  Base->FContrat->InitialiserArticle(contrat);
  const uint32_t numeroContrat = Base->FContrat->CreerCS(contrat);
  const auto groupeGEP = [&](const char* ANom) {
    TypeGroupeGEP g;
    Base->FGroupeGEP->InitialiserArticle(g);
    g.Nom = ANom;
    g.NumeroEtablissementBase = etablissement;
    g.NumeroContrat = numeroContrat;
    return Base->FGroupeGEP->CreerCS(g);
  };
  TypeDivisionGEP d;
  Base->FDivisionGEP->InitialiserArticle(d);
  d.Nom = "4A";
  d.NumeroEtablissementBase = etablissement;
  d.NumeroContrat = numeroContrat;
  Base->FDivisionGEP->CreerCS(d);
  // Only this number is kept, to link a group to it. GR2 stays linked to no group, so the group of
  // that name in the table below finds its name taken.
  const uint32_t national = groupeGEP("LATIN_GREC_3EME");
  groupeGEP("GR2");
  const auto groupe = [&](const char* ANom, uint32_t AGEP) {
    return Base.Article(*Base->FGroupe, [&](TypeGroupe& g) {
      g.Nom = ANom;
      g.NumeroGroupeGEP = AGEP;
    });
  };
  // Garde is true when the export name equals the group's own apart from case, or comes from its
  // linked national group, whose name is taken whole (LATIN_GREC_3EME has 15 characters). Other
  // names are cleaned and cut to 8: GROUPE DANGLAIS LV1 gives GROUPE D, and the next two groups,
  // which start alike, end in A and B instead. A clash with a division adds the prefix -, one with
  // a national group the prefix _.
  const struct {
    const char* Nom;
    uint32_t GEP;
    const char* Attendu;
    bool Garde;
  } cas[] = {{"Gr1", 0, "GR1", true},
             {"Groupe d'anglais (LV1)", 0, "GROUPE D", false},
             {"Groupe d'allemand", 0, "GROUPE A", false},
             {"Groupe d'arabe", 0, "GROUPE B", false},
             {"4A", 0, "-4A", false},
             {"GR2", 0, "_GR2", false},
             {"Latin-grec", national, "LATIN_GREC_3EME", true},
             {"3ème Latin", 0, "3EME LAT", false}};
  for (const auto& c : cas) {
    // Numbers follow the order of creation from 1, so row and group number agree; the n == 1
    // condition and the last question on group 2 rely on it.
    const uint32_t n = groupe(c.Nom, c.GEP);
    // 99 is no expected result, so a row expecting 0 proves that the output was written.
    uint32_t gep = 99;
    EXPECT_EQ(E.VerifierNomGroupe(n, &gep), c.Garde) << c.Nom;
    EXPECT_EQ(gep, c.GEP) << c.Nom;
    ASSERT_TRUE(E.ExportGroupes().contains(n)) << c.Nom;
    EXPECT_EQ(E.ExportGroupes().at(n), c.Attendu) << c.Nom;
    // The first group's name kept: no warning yet.
    if (n == 1) EXPECT_FALSE(E.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_NomDeGroupeModifie));
  }
  EXPECT_TRUE(E.ContientWarning(TypeWarningDonneesInvalideSTSWEB::WDIS_NomDeGroupeModifie));
  // Asked again, a group keeps the name it has.
  EXPECT_FALSE(E.VerifierNomGroupe(2, nullptr));
  // The name is already attributed, to this very group; a new search would have moved on to
  // another suffix.
  EXPECT_EQ(E.ExportGroupes().at(2), "GROUPE D");
}

// Apostrophes and brackets vanish without leaving a space, runs of blanks shrink to one, and
// characters with no equivalent are dropped, so the result can be empty. Nothing is cut to 8
// characters at this stage.
TEST(NomsGroupesSTS, LeNomDansLAlphabetDuFichier) {
  const struct {
    const char *Nom, *Attendu;
  } cas[] = {{"Groupe d'anglais (LV1)", "GROUPE DANGLAIS LV1"},
             {"3ème Latin", "3EME LATIN"},
             {"  a \t  b  ", "A B"},
             {"Œuvres – Été", "OEUVRES - ETE"},
             {"Grec_ancien-2", "GREC_ANCIEN-2"},
             {"日本語", ""}};
  for (const auto& c : cas) EXPECT_EQ(NomGroupeSTSDeNom(c.Nom), c.Attendu) << c.Nom;
  EXPECT_EQ(LibelleLongSTSDeNom("Groupe d'élèves (LV1)"), "Groupe deleves LV1");
}

TEST(NomsGroupesSTS, UnNomLibre) {
  std::set<std::string> attribues;
  std::set<std::string> divisions{"4A", "_5B"};
  std::set<std::string> groupesPris{"5B", "LATIN"};
  // The checks are, in order, names of national groups, names of divisions and names already
  // attributed. The sets are captured by reference, so a name inserted later counts in the next
  // search.
  const TDisponibiliteNomGroupeSTS d{[&](const std::string& n) { return groupesPris.contains(n); },
                                     [&](const std::string& n) { return divisions.contains(n); },
                                     [&](const std::string& n) { return attribues.contains(n); }};
  // Records each name it obtains, so the order of the expectations below matters: the same text
  // gives GROUPE D first and GROUPE A next.
  const auto libre = [&](const char* ANom) {
    const std::string nom = NomGroupeSTSLibre(NomGroupeSTSDeNom(ANom), d);
    attribues.insert(nom);
    return nom;
  };
  EXPECT_EQ(libre("Groupe d'anglais (LV1)"), "GROUPE D");
  EXPECT_EQ(libre("Groupe d'anglais (LV1)"), "GROUPE A");
  EXPECT_EQ(libre("Groupe d'anglais (LV2)"), "GROUPE B");
  EXPECT_EQ(libre("4A"), "-4A");
  // A national group of another composition, then a division of the prefixed name.
  EXPECT_EQ(libre("5B"), "-_5B");
  EXPECT_EQ(libre("Latin"), "_LATIN");
  EXPECT_EQ(libre("3ème Latin"), "3EME LAT");
  // A prefix past 8 characters refuses the name: the next suffix is tried.
  divisions.insert("ABCDEFGH");
  // ABCDEFGH is now a division's name and -ABCDEFGH would have 9 characters, so the last letter
  // gives way to the suffix A.
  EXPECT_EQ(libre("abcdefghij"), "ABCDEFGA");
}

TEST(NomsGroupesSTS, LesSuffixesAuDelaDeZ) {
  std::set<std::string> attribues{"GROUPE D"};
  for (char c = 'A'; c <= 'Z'; ++c) attribues.insert(std::string("GROUPE ") + c);
  // The first two checks are null and must count as refusing nothing; only attributed names limit
  // the search.
  const TDisponibiliteNomGroupeSTS d{nullptr, nullptr, [&](const std::string& n) { return attribues.contains(n); }};
  const std::string candidat = NomGroupeSTSDeNom("Groupe d'anglais");
  std::vector<std::string> suivants;
  for (int i = 0; i < 4; ++i) {
    suivants.push_back(NomGroupeSTSLibre(candidat, d));
    attribues.insert(suivants.back());
  }
  // Once A to Z are used up after "GROUPE ", the stem shrinks to GROUPE and takes up to two
  // letters. The first of them moves fastest and starts out absent: A, AA, BA, CA.
  EXPECT_EQ(suivants, (std::vector<std::string>{"GROUPEA", "GROUPEAA", "GROUPEBA", "GROUPECA"}));
  // Fills the places from DA to ZA, so the last letter has to move on to B, again first alone and
  // then as AB.
  for (char c = 'D'; c <= 'Z'; ++c) attribues.insert(std::string("GROUPE") + c + "A");
  EXPECT_EQ(NomGroupeSTSLibre(candidat, d), "GROUPEB");
  attribues.insert("GROUPEB");
  EXPECT_EQ(NomGroupeSTSLibre(candidat, d), "GROUPEAB");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
