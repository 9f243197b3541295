// The typed fields, one table each: what a text gives without and with auto-correction, and, when it
// is refused, the refusal's class, message, solution and value; then the export fields' texts.
#include "exchange/importexport/champs_types_import.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "exchange/importexport/champs_types_export.h"
#include "exchange/importexport/import_export.h"

namespace nv::test {
namespace NV_FICHIER {

// The defaults describe an accepted text, so {} in a table of cases means "no refusal". The braces
// in Essayer and in the tables follow the order of these fields: a field moved or inserted shifts
// them all.
struct TypeIssue {
  bool Refus = false;
  std::string Classe, Message, Valeur;
  TypeSolutionErreurImportation Solution = SEI_OK;
};

// The value is reset first, so nothing left by an earlier attempt on the same field can pass for a
// result. Only the import's own status exceptions become an issue; another one, such as
// EConvertError, goes through to the test.
TypeIssue Essayer(TChampImport& AChamp, const std::string& ATexte, bool AAutoCorrection,
                  const TOptionsFormatImportExport* AFormat = nullptr) {
  TypeIssue issue;
  AChamp.InitialiserValeur();
  try {
    AChamp.SetFrom(ATexte, AFormat, AAutoCorrection);
  } catch (const EExceptionImportStatut& e) {
    issue = {true, e.NomClasse(), e.Message(), e.FValeur, e.FSolution};
  }
  return issue;
}

// Each test starts under the program's French formats.
class ChampsTypes : public ::testing::Test {
 protected:
  // The formats are shared by all the fields, so the previous ones are kept here and put back by
  // TearDown; otherwise a test that changes them would affect those that follow.
  void SetUp() override { FPrecedents = DefinirFormatsChamps(TypeFormatsChamps{}); }
  void TearDown() override { DefinirFormatsChamps(FPrecedents); }
  TypeFormatsChamps FPrecedents;
};

struct TypeCasChaine {
  std::function<void(TChampImportString&)> Reglage;
  bool Obligatoire;
  std::string Texte;
  bool AutoCorrection;
  std::string Valeur;  // the value kept, when accepted
  TypeIssue Issue;
};

TEST_F(ChampsTypes, Chaine) {
  auto longueurMax = [](TChampImportString& c) { c.FLongueurMax = 5; };
  // Empty text is refused without correction and replaced by "X" with it.
  auto sansVide = [](TChampImportString& c) {
    c.FAccepterChaineVide = false;
    c.FValDefaut = "X";
  };
  // The minimum applies only to text that isn't empty: "ab" is refused or replaced by "def", while
  // "" is accepted as it is.
  auto longueurMin = [](TChampImportString& c) {
    c.FLongueurMin = 3;
    c.FValDefaut = "def";
  };
  // The case of seven "é" keeps five of them, that is ten bytes in UTF-8: the limit counts
  // characters, not bytes. An empty mandatory field is refused even with correction, as no
  // solution exists. The refusals for emptiness carry the field's name as their value, the others
  // the text received.
  const std::vector<TypeCasChaine> cas = {
      {longueurMax,
       false,
       "abcdefg",
       false,
       "",
       {true, "EExceptionImportExportChaineTropLongue", "La valeur \"abcdefg\" est trop longue (5 caractères maximum)",
        "abcdefg", SEI_Modification}},
      {longueurMax, false, "abcdefg", true, "abcde", {}},
      {longueurMax, false, "ééééééé", true, "ééééé", {}},
      {nullptr,
       false,
       "  ab  ",
       false,
       "",
       {true, "EExceptionImportExportTrim", "Les espaces présents au début ou à la fin de la valeur seront supprimés.",
        "  ab  ", SEI_Modification}},
      {nullptr, false, "  ab  ", true, "ab", {}},
      {nullptr,
       true,
       "",
       true,
       "",
       {true, "EExceptionImportExportChaineObligatoireVide", "Le champ obligatoire \"Nom\" est vide", "Nom",
        SEI_PasDeSolution}},
      {nullptr, true, "   ", true, "", {}},  // not empty before trimming
      {nullptr, false, "", false, "", {}},
      {sansVide,
       false,
       "",
       false,
       "",
       {true, "EExceptionImportExportChaineVide", "Le champ Nom est vide et sera remplacé par la valeur par défaut",
        "Nom", SEI_ValeurDefaut}},
      {sansVide, false, "", true, "X", {}},
      {longueurMin,
       false,
       "ab",
       false,
       "",
       {true, "EExceptionImportExportChaineTropCourte",
        "La valeur \"ab\" n'est pas assez longue (3 caractères minimum)", "ab", SEI_AIgnorer}},
      {longueurMin, false, "ab", true, "def", {}},
      {longueurMin, false, "", false, "", {}},
  };
  for (const TypeCasChaine& c : cas) {
    // All the cases share the same expectations, so this trace is what tells which text failed.
    SCOPED_TRACE("\"" + c.Texte + "\"" + (c.AutoCorrection ? " avec correction" : ""));
    TChampImportString champ("Nom", c.Obligatoire);
    // Several cases have no setting, and calling an empty std::function would throw.
    if (c.Reglage) c.Reglage(champ);
    const TypeIssue issue = Essayer(champ, c.Texte, c.AutoCorrection);
    EXPECT_EQ(issue.Refus, c.Issue.Refus);
    EXPECT_EQ(issue.Classe, c.Issue.Classe);
    EXPECT_EQ(issue.Message, c.Issue.Message);
    EXPECT_EQ(issue.Valeur, c.Issue.Valeur);
    EXPECT_EQ(issue.Solution, c.Issue.Solution);
    // The kept value is checked only when the text was accepted; after a refusal the table's value
    // means nothing.
    if (!issue.Refus) {
      EXPECT_EQ(champ.FVal, c.Valeur);
    }
  }
}

TEST_F(ChampsTypes, Booleen) {
  const std::string liste = "1, 0, OUI, NON, O, N, VRAI, FAUX, V, F.";
  const std::vector<std::tuple<std::string, bool, bool>> acceptes = {
      {"  oui  ", true, true}, {" Vrai ", true, true}, {" 1 ", true, true},  {"non", false, true},
      {"f", false, true},      {"O", true, true},      {"faux", false, true}};
  for (const auto& [texte, valeur, _] : acceptes) {
    TChampImportBoolean champ("Actif", false);
    // The default is the opposite of the expected value, so a field that fell back on its default
    // instead of reading the text would fail.
    champ.FValDefaut = !valeur;
    // The spaces around "  oui  " are dropped without a refusal even when correction is off,
    // unlike in the string field, and case doesn't count.
    EXPECT_FALSE(Essayer(champ, texte, false).Refus) << texte;
    EXPECT_EQ(champ.FVal, valeur) << texte;
  }
  TChampImportBoolean champ("Actif", false);
  const TypeIssue issue = Essayer(champ, "yes", false);
  EXPECT_EQ(issue.Classe, "EExceptionImportExportEnumere");
  EXPECT_EQ(issue.Message, "La valeur doit appartenir à la liste de valeurs suivantes : \r\n " + liste);
  // The value carried by this refusal is the list of accepted words, not the text "yes" that was
  // refused.
  EXPECT_EQ(issue.Valeur, liste);
  EXPECT_EQ(issue.Solution, SEI_ValeurDefaut);
  // With correction on, the unknown word gives the default. It is set to true so that the result
  // can't be mistaken for a plain false.
  champ.FValDefaut = true;
  EXPECT_FALSE(Essayer(champ, "yes", true).Refus);
  EXPECT_TRUE(champ.FVal);
}

TEST_F(ChampsTypes, ListeDesValeursAccepteesCoupeeApresLaOnzieme) {
  std::vector<std::string> valeurs;
  // Twelve values, one more than a line holds: the break comes after the eleventh value's comma
  // and space, and the list ends with a full stop.
  for (int i = 1; i <= 12; ++i) valeurs.push_back(std::to_string(i));
  EXPECT_EQ(ListeValeursAcceptees(valeurs), "1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, \r\n12.");
  EXPECT_EQ(ListeValeursAcceptees({"a"}), "a.");
}

int32_t Minutes(TypeDuree ADuree) { return ADuree.EnEntier(TypeDuree::UnitesMinutes); }

TEST_F(ChampsTypes, Duree) {
  struct Cas {
    std::string Texte;
    bool AutoCorrection;
    int32_t Minutes;  // when accepted
    std::string Classe;
  };
  // A point or a colon separates hours from minutes, so "1.15" is 60 + 15 = 75; a comma makes
  // decimal hours, so "1,25" is 1.25 x 60 = 75. "1.75" is refused, as 75 isn't a number of minutes
  // within an hour. In "-0.30" the sign counts although the hours are 0, giving -30. Spaces around
  // the text are ignored.
  const std::vector<Cas> cas = {
      {"1.15", false, 75, ""},
      {"1:15", false, 75, ""},
      {"1,25", false, 75, ""},
      {"2", false, 120, ""},
      {"-0.30", false, -30, ""},
      {" +1.30 ", false, 90, ""},
      {"1.75", false, 0, "EExceptionImportExportDureeIncorrecte"},
      {"1h15", false, 0, "EExceptionImportExportDureeIncorrecte"},
      {"1.1.1", false, 0, "EExceptionImportExportDureeIncorrecte"},
      {"1h15", true, 0, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    TChampImportDuree champ("Duree", false);
    const TypeIssue issue = Essayer(champ, c.Texte, c.AutoCorrection);
    EXPECT_EQ(issue.Classe, c.Classe);
    if (!issue.Refus) {
      EXPECT_EQ(Minutes(champ.FVal), c.Minutes);
    }
  }
  TChampImportDuree champ("Duree", false);
  const TypeIssue issue = Essayer(champ, "-1h15", false);
  // The text was "-1h15" but the message quotes "1h15": the sign is taken off before the rest is
  // read.
  EXPECT_EQ(
      issue.Message,
      "La valeur 1h15 ne peut être convertie en durée.\r\nExemples corrects : 1.15 pour 75 minutes ou 1,25 pour 75 "
      "minutes.");
  EXPECT_EQ(issue.Solution, SEI_ValeurDefaut);
  // An empty hours or minutes part fails in the integer conversion, outside the engine's family.
  EXPECT_THROW(champ.SetFrom("1.", nullptr, false), EConvertError);
  EXPECT_THROW(champ.SetFrom("-", nullptr, false), EConvertError);
}

TEST_F(ChampsTypes, DureeAuPasHoraireBorneeOuSpeciale) {
  const TypeDuree demiHeure = TypeDuree::CreerDepuisEntier(30, TypeDuree::UnitesMinutes);
  struct Cas {
    std::string Texte;
    bool AutoCorrection;
    int32_t Minutes;
    std::string Message;
  };
  // With a step of 30 minutes, correction goes to the nearest multiple: 50 becomes 60, 40 becomes
  // 30 and 10 becomes 0. "1.30" is 90, already three steps, and passes without correction.
  const std::vector<Cas> cas = {
      {"0.50", false, 0, "La durée doit être un multiple du pas horaire 0.30"},
      {"0.50", true, 60, ""},
      {"0.40", true, 30, ""},
      {"0.10", true, 0, ""},
      {"1.30", false, 90, ""},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Texte);
    TChampImportDuree champ("Duree", false);
    champ.FDureePasHoraire = demiHeure;
    const TypeIssue issue = Essayer(champ, c.Texte, c.AutoCorrection);
    EXPECT_EQ(issue.Message, c.Message);
    if (!issue.Refus) {
      EXPECT_EQ(Minutes(champ.FVal), c.Minutes);
    }
  }
  TChampImportDuree bornee("Duree", false);
  // The bounds are 30 and 120 minutes. Correction brings a duration back to the bound it passes:
  // "3" is 180 and becomes 120, "0.10" is 10 and becomes 30.
  bornee.FValMin = demiHeure;
  bornee.FValMax = TypeDuree::CreerDepuisEntier(120, TypeDuree::UnitesMinutes);
  const TypeIssue issue = Essayer(bornee, "3", false);
  EXPECT_EQ(issue.Message,
            "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 0.30 et inférieure ou égale à 2.00.");
  EXPECT_FALSE(Essayer(bornee, "3", true).Refus);
  EXPECT_EQ(Minutes(bornee.FVal), 120);
  EXPECT_FALSE(Essayer(bornee, "0.10", true).Refus);
  EXPECT_EQ(Minutes(bornee.FVal), 30);
  // The word stands for one day, 24 x 60 = 1440 minutes, well over the maximum of 120.
  bornee.AjouterValeurSpeciale("Journée", TypeDuree::Create(1));
  EXPECT_FALSE(Essayer(bornee, "Journée", false).Refus);  // a special word skips the bounds
  EXPECT_EQ(Minutes(bornee.FVal), 1440);
  EXPECT_TRUE(Essayer(bornee, "journée", false).Refus);  // case counts
  // Giving the same word again with -1 takes its entry out, so no special value is left.
  bornee.AjouterValeurSpeciale("Journée", TypeDuree::Create(-1));
  EXPECT_EQ(bornee.FValeursSpeciale.NombreCouples(), 0);
}

TEST_F(ChampsTypes, Entier) {
  TChampImportInteger champ("Nombre", false);
  champ.FValMin = 1;
  champ.FValMax = 10;
  // The default lies inside the bounds but on neither of them, so the corrected value shows its
  // origin: 12 becomes 5, not the maximum 10 that a duration's correction would give.
  champ.FValDefaut = 5;
  TypeIssue issue = Essayer(champ, "12", false);
  EXPECT_EQ(issue.Classe, "EExceptionImportExportHorsBornes");
  EXPECT_EQ(issue.Message,
            "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 1 et inférieure ou égale à 10.");
  EXPECT_EQ(issue.Valeur, "12");
  EXPECT_FALSE(Essayer(champ, "12", true).Refus);
  EXPECT_EQ(champ.FVal, 5);
  EXPECT_FALSE(Essayer(champ, "7", false).Refus);
  EXPECT_EQ(champ.FVal, 7);
  issue = Essayer(champ, "sept", false);
  EXPECT_EQ(issue.Message, "La valeur \"sept\" n'est pas un nombre entier valide.");
  EXPECT_EQ(Essayer(champ, " 7", false).Classe, "EExceptionImportExportFormatEntier");  // not trimmed
  TChampImportInteger minimum("Nombre", true);
  // Zero counts as a bound that was set. With no maximum, the message names the lower bound alone.
  minimum.FValMin = 0;
  EXPECT_EQ(Essayer(minimum, "-1", false).Message,
            "La valeur est hors bornes.\r\nElle doit être supérieure ou égale à 0.");
  // The mandatory check comes before the conversion, so empty text is reported as an empty field
  // and not as a bad number.
  EXPECT_EQ(Essayer(minimum, "", false).Classe, "EExceptionImportExportChaineObligatoireVide");
}

TEST_F(ChampsTypes, Reel) {
  TChampImportDouble champ("Coef", false);
  EXPECT_FALSE(Essayer(champ, "3.5", false).Refus);  // the second attempt, with "."
  EXPECT_EQ(champ.FVal, 3.5);
  EXPECT_FALSE(Essayer(champ, "3,25", false).Refus);
  EXPECT_EQ(champ.FVal, 3.25);
  EXPECT_EQ(Essayer(champ, "3.5.1", false).Message, "La valeur \"3.5.1\" n'est pas un nombre réel valide.");
  // Many C and C++ number parsers accept "inf"; this field must not, as it is no usable number.
  EXPECT_TRUE(Essayer(champ, "inf", false).Refus);
  // The text holds a whole 3, yet the message writes the bound as "2,5", with the decimal sign of
  // the formats in force.
  champ.FValMax = 2.5;
  EXPECT_EQ(Essayer(champ, "3", false).Message,
            "La valeur est hors bornes.\r\nElle doit être inférieure ou égale à 2,5.");
  // These formats hold until TearDown puts back the ones SetUp saved. The maximum of 2.5 still
  // applies, and 1.5 is below it.
  DefinirFormatsChamps(TypeFormatsChamps{'.', ':', ","});
  EXPECT_FALSE(Essayer(champ, "1,5", false).Refus);
  EXPECT_EQ(champ.FVal, 1.5);
}

TEST_F(ChampsTypes, Date) {
  TChampImportDate champ("Naissance", false);
  EXPECT_FALSE(Essayer(champ, " 15/03/2024 ", false).Refus);
  EXPECT_EQ(champ.FVal, EncoderDate(2024, 3, 15));
  const TypeIssue issue = Essayer(champ, "2024-03-15", false);
  EXPECT_EQ(issue.Classe, "EExceptionImportExportFormatDate");
  // Only the start of the message is compared; the example date that follows is left free and is
  // printed if the check fails.
  EXPECT_TRUE(issue.Message.starts_with("Le format de date est incorrect.\r\nExemple correct : ")) << issue.Message;
  champ.FValMax = EncoderDate(2020, 1, 1);
  EXPECT_EQ(Essayer(champ, "15/03/2024", false).Message,
            "La valeur est hors bornes.\r\nElle doit être inférieure ou égale à 01/01/2020.");
  // A date past the maximum isn't brought back to the bound: the corrected value is 0, which the
  // field counts as not filled in.
  EXPECT_FALSE(Essayer(champ, "15/03/2024", true).Refus);
  EXPECT_EQ(champ.FVal, 0);
  EXPECT_FALSE(champ.ValeurEstRenseignee());
}

TEST_F(ChampsTypes, Telephone) {
  TChampImportTelephone champ("Tel", false);
  const TypeIssue issue = Essayer(champ, "01 23 45.67", false);
  EXPECT_EQ(issue.Message, "Les caractères non numériques de la valeur \"01 23 45.67\" seront supprimés.");
  EXPECT_EQ(issue.Solution, SEI_Modification);
  // Correction removes the spaces and the point and keeps the digits in order: "01 23 45.67" gives
  // "01234567".
  EXPECT_FALSE(Essayer(champ, "01 23 45.67", true).Refus);
  EXPECT_EQ(champ.FVal, "01234567");
  // A leading "+" is not one of the characters to remove, so an international number passes even
  // without correction.
  EXPECT_FALSE(Essayer(champ, "+33123", false).Refus);
}

TEST_F(ChampsTypes, Multi) {
  TChampImportMulti champ("Adresse", false, 40);
  champ.InitSousChamps('/', {"Rue", "Ville"}, {3, 5});
  // The 40 given to the constructor no longer applies once the sub-fields are set: each has its
  // own limit, 3 and 5 here.
  EXPECT_EQ(champ.FLongueurMax, 0);
  // With two sub-fields only the first "/" separates. The rest, "CDE/FG", goes whole to the last
  // one, where its six characters are cut to five: "CDE/F".
  EXPECT_FALSE(Essayer(champ, "AB/CDE/FG", true).Refus);
  EXPECT_EQ(champ.GetSousValeur(0), "AB");
  EXPECT_EQ(champ.GetSousValeur(1), "CDE/F");
  const TypeIssue issue = Essayer(champ, "AB/CDE/FG", false);
  EXPECT_EQ(issue.Classe, "EExceptionImportExportChampsMultiples");
  EXPECT_EQ(issue.Message,
            "Le champ Ville est trop long (5 caractères maximum)\r\nInfos : Ce champ est un champ composé des "
            "sous-champs séparés par \"/\"\r\nSous-champ Rue (3 caractères maximum)\r\nSous-champ Ville (5 caractères "
            "maximum)");
  // The sub-fields are filled one after the other, so the first keeps its value when the second is
  // refused. The second is empty, and not "CDE/F", because Essayer reset the field.
  EXPECT_EQ(champ.GetSousValeur(0), "AB");
  EXPECT_EQ(champ.GetSousValeur(1), "");
  EXPECT_FALSE(Essayer(champ, "AB", false).Refus);
  // A sub-field missing from the text reads as empty, and so does an index past the last one.
  EXPECT_EQ(champ.GetSousValeur(1), "");
  EXPECT_EQ(champ.GetSousValeur(2), "");
}

TEST_F(ChampsTypes, ListeEnumereSalles) {
  TOptionsFormatImportExport format;
  format.FSeparateurListe = ',';
  TChampImportListe liste("Options", false, 3);
  // The quotes protect the comma inside "b,c", and the final separator opens a third, empty
  // element.
  EXPECT_FALSE(Essayer(liste, "a,\"b,c\",", true, &format).Refus);
  EXPECT_EQ(liste.FVal, (std::vector<std::string>{"a", "b,c", ""}));
  liste.FAvecBlancAutorise = false;
  // " a " is exactly three characters with its spaces and fits the limit; "abcd" has four and
  // stops the reading. The message quotes that element, while the refusal's value is the whole
  // text of the cell.
  const TypeIssue issue = Essayer(liste, " a ,abcd,", false, &format);
  EXPECT_EQ(issue.Message, "La valeur \"abcd\" est trop longue (3 caractères maximum)");
  EXPECT_EQ(issue.Valeur, " a ,abcd,");
  // The elements read so far stay, the refused one included; the empty one after it was never
  // reached. They are stored with their spaces, which GetValeur trims when it answers.
  EXPECT_EQ(liste.FVal, (std::vector<std::string>{" a ", "abcd"}));
  EXPECT_EQ(liste.GetValeur(0), "a");

  TChampImportEnumere jour("Jour", false);
  jour.AjouterValeur("Lundi");
  jour.AjouterValeur("Mardi");
  EXPECT_FALSE(Essayer(jour, "lundi", false).Refus);
  EXPECT_EQ(Essayer(jour, "Jeudi", false).Message,
            "La valeur doit appartenir à la liste de valeurs suivantes : \r\n Lundi, Mardi.");

  TChampImportSalles salles("Salles", false);
  // The group in angle brackets is optional and applies to its own room only: "A1" has none. The
  // spaces around each name are dropped.
  EXPECT_FALSE(Essayer(salles, "<Sciences> B12 ,A1", false, &format).Refus);
  EXPECT_EQ(salles.GetGroupe(0), "Sciences");
  EXPECT_EQ(salles.GetSalle(0), "B12");
  EXPECT_EQ(salles.GetGroupe(1), "");
  EXPECT_EQ(salles.GetSalle(1), "A1");
  EXPECT_EQ(salles.GetSalle(2), "");
}

TEST_F(ChampsTypes, FamilleSurPlusieursColonnes) {
  TChampImportFamille famille("Famille", false);
  TCorrespondanceImport corresp(false);
  corresp.Associer("1", &famille);
  corresp.Associer("2", &famille);
  // Both columns point at the same field. The initialisation makes one sub-field per column and
  // moves each column's mapping to its own, so that the second column's text doesn't overwrite the
  // first's.
  famille.InitialiserImport(&corresp);
  ASSERT_EQ(famille.FSousChamps.size(), 2u);
  EXPECT_EQ(corresp.GetAssocie("1"), famille.FSousChamps[0]);
  famille.InitialiserImport(&corresp);  // again: the columns stay with the new sub-fields
  ASSERT_EQ(famille.FSousChamps.size(), 2u);
  EXPECT_EQ(corresp.GetAssocie("2"), famille.FSousChamps[1]);
  std::string groupe, sousFamille;
  // The part in angle brackets is the group and the remainder the sub-family; both are trimmed.
  TChampImportFamille::DecouperFamille(" <Langues>  Anglais ", groupe, sousFamille);
  EXPECT_EQ(groupe, "Langues");
  EXPECT_EQ(sousFamille, "Anglais");
}

TEST_F(ChampsTypes, ChampsDExport) {
  TOptionsFormatImportExport format;
  format.FSeparateurListe = ',';
  format.FOptionListe = tfelEnListe;
  TChampExportListe liste("Options", "Options", false);
  liste.FVal = {"a", "b", "c"};
  std::string texte;
  // The elements are joined by the list separator followed by a space, unlike the bare separator
  // the import tests use.
  liste.GetAs(texte, &format);
  EXPECT_EQ(texte, "a, b, c");
  format.FOptionListe = tfelUneParLigne;
  liste.GetAs(texte, &format);
  EXPECT_EQ(texte, "");  // the index is -1 until the exporting code sets it
  // Each reading in this mode advances the index: starting at 1 it gives "b", then the next call
  // gives "c". Calling GetAs once more than needed would therefore skip an element.
  liste.FCurrentIndex = 1;
  liste.GetAs(texte, &format);
  EXPECT_EQ(texte, "b");
  liste.GetAs(texte, &format);
  EXPECT_EQ(texte, "c");

  TChampExportDuree duree("Duree", "Durée", false);
  duree.FVal = TypeDuree::CreerDepuisEntier(75, TypeDuree::UnitesMinutes);
  duree.GetAs(texte, &format);
  EXPECT_EQ(texte, "1.15");
  // The same 75 minutes are written as decimal hours, 75 / 60 = 1.25, instead of hours and
  // minutes.
  format.FDureeEnDecimal = true;
  duree.GetAs(texte, &format);
  EXPECT_EQ(texte, "1,25");
  format.FTypeFormat = ieFormatXML;
  // The text is filled beforehand to tell two results apart: with the XML format GetAs leaves it
  // alone, which an empty string at the start couldn't distinguish from one that was cleared.
  texte = "inchangé";
  duree.GetAs(texte, &format);
  EXPECT_EQ(texte, "inchangé");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
