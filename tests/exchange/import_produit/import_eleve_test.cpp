// The pupil import run by `LancerImport` on delimited texts over a base with the real services behind the
// spy list: a pupil on two lines made once, a line without birth date finding the stored pupil, a stored
// first name kept, a new e-mail allowing e-mails, two homonym responsibles skipped, the current
// responsible renamed, the second responsible convoked by its address, the current year's options alone
// replaced, the switch to management by pupils refused or accepted, refused cells and lines in a file
// that changes no table, the headless run of a saved format, and the table offered by its key.
#include "exchange/import_produit/import_eleve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "exchange/import_produit/import_serveur_programme.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/sources_texte.h"
#include "model/params/parametres_configuration.h"
#include "model/shared/table_drv_coordonnees.h"
#include "model/shared/table_drv_regimes_examens.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"

namespace nv::test {
namespace NV_FICHIER {

// The operator's scripted answer to the switch to management by pupils, and how often it was asked.
class TImportEleveEssai : public TImportEleve {
  NV_CLASSE(TImportEleveEssai, TImportEleve)
 public:
  // Replaces the interactive question by a count and a scripted answer, so a test can tell "asked
  // and refused" from "not asked at all". The count is not reset between runs on the same object.
  bool ConfirmerGestionParEleves() override {
    ++Questions;
    return Reponse;
  }
  // False by default, so a test that wants the switch accepted has to say so before calling
  // `Importer`.
  bool Reponse = false;
  int32_t Questions = 0;
};

struct TResultat {
  int32_t Acceptees = 0;
  // The message part is missing when the import reports a code without an exception. A refused
  // date on the first line begins "1:21 Le format de date est incorrect."
  std::vector<std::string> Problemes;  // "<line>:<code>" then the message
  std::string Rapport;
};

// Runs one import from memory: the text becomes a source, the columns are tied to fields of
// `AImport`, then the run's problems and report are gathered. An exception thrown by
// `LancerImport` passes through to the caller, in which case there is no result to read; the
// refusal test relies on this.
TResultat Importer(TImportZYV& AImport, const std::vector<std::string>& AChamps, const std::string& ATexte) {
  TMemoryStream flux;
  // The UTF-8 byte order mark comes ahead of the text because the cells hold accented names such
  // as "Léa", whose encoding must not be left to a default.
  flux.Write("\xEF\xBB\xBF", 3);
  flux.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
  TOptionsFormatImportZYV options;
  // The source receives the addresses of the stream and the options. Both are declared before it,
  // so they are destroyed after it.
  UniqueObjet<TSourceImportTxt> source(Creer<TSourceImportTxt>(&flux, ';', 0, &options));
  TCorrespondanceImport correspondance(false);
  TCorrespondanceImport* colonnes = &correspondance;
  source->InitialiserCorrespondance(colonnes);
  // Columns are named by their rank from 1: with {"NOM", "PRENOM"}, column "1" goes to NOM and "2"
  // to PRENOM. An empty name in `AChamps` leaves its column tied to nothing.
  for (size_t i = 0; i < AChamps.size(); ++i)
    if (!AChamps[i].empty())
      correspondance.Associer(std::to_string(i + 1),
                              static_cast<TChampImport*>(AImport.ChercherChampParNom(AChamps[i])));
  TResultat resultat;
  resultat.Acceptees = AImport.LancerImport(
      source.get(), &correspondance,
      [&resultat](TypeCodeValidationImportExport ACode, TObject*, const EExceptionImportExport* AExcept,
                  int32_t ANumero) {
        // `AExcept` may be null, hence the test before `what()`.
        resultat.Problemes.push_back(std::to_string(ANumero) + ":" + std::to_string(ACode) +
                                     (AExcept ? std::string(" ") + AExcept->what() : std::string()));
      });
  // Read after the run, since it tells what that run wrote.
  resultat.Rapport = AImport.RecupererRapportFinal();
  return resultat;
}

// GoogleTest builds a new fixture for each test, so neither the base nor the import carries over
// from one test to another. Within a test, successive runs share both.
struct ImportEleve : ::testing::Test {
  TBaseImportEssai E;
  TBaseXiZYV& B() { return E.B(); }
  // Declared after `E`, so the import is built once the base exists and destroyed before it. It is
  // also built before the constructor's body sets the regime and the management mode.
  UniqueObjet<TImportEleveEssai> I{Creer<TImportEleveEssai>()};
  // A new base's empty exit regime, that of both years of every pupil.
  ImportEleve() {
    // The article is left with its default values; what matters is that it has a number, which the
    // table then takes as that of its empty regime.
    B().FRegimeSortie->SetNumeroArticleVide(E.Base.Article(*B().FRegimeSortie, [](TypeRegimeSortie&) {}));
    // Management by pupils is on from the start, so an import asks no question unless the test
    // first calls `Gerer(false)`.
    Gerer(true);
  }
  void Gerer(bool AParEleves) { B().FParametresConfiguration->SetGestionParEleves(AParEleves); }

  // Compares the stored name exactly and returns all the bearers, so that a pupil wrongly made
  // twice shows up as a size of 2.
  std::vector<uint32_t> Eleves(const std::string& ANom) {
    std::vector<uint32_t> eleves;
    for (uint32_t e : B().FEleve->NumerosArticles())
      if (std::string(B().FEleve->Get(e).Nom) == ANom) eleves.push_back(e);
    return eleves;
  }
  // Puts the pupil straight into the table without going through the import, to serve as the state
  // a line will meet.
  uint32_t Eleve(const std::string& ANom, const std::string& APrenom, TDateTime ADate = 0) {
    return E.Base.Article(*B().FEleve, [&](TypeEleve& e) {
      e.Nom = ANom;
      e.Prenom = APrenom;
      e.InfoNaissance.Date = ADate;
    });
  }
  // The civility lets two records share name and first name and still differ.
  uint32_t Responsable(const std::string& ANom, const std::string& APrenom, uint32_t ACivilite = 0) {
    return E.Base.Article(*B().FResponsable, [&](TypeResponsable& r) {
      r.Nom = ANom;
      r.Prenoms = APrenom;
      r.NumeroCivilite = ACivilite;
    });
  }
  // The pupil's link record naming these responsibles.
  uint32_t Lier(uint32_t AEleve, uint32_t AResp1, uint32_t AResp2 = 0) {
    // A responsible number of 0 means that the place is free.
    return E.Base.Article(*B().FResponsablesEleve, [&](TypeResponsablesEleve& l) {
      l.NumeroEleve = AEleve;
      l.NumeroResponsable1 = AResp1;
      l.NumeroResponsable2 = AResp2;
    });
  }
  // Requires that the pupil already has a link record: the lookup gives 0 when there is none, as
  // the homonym test checks.
  TypeResponsablesEleve Liens(uint32_t AEleve) {
    return B().FResponsablesEleve->Get(B().FResponsablesEleve->NumeroArticleDEleveNumero(AEleve));
  }
  // The pupil's options of a year, as "rank:label".
  std::vector<std::string> Options(uint32_t AEleve, TypeGenreAnnee AAnnee) {
    std::vector<std::string> options;
    for (uint32_t r : B().FRelationMatiereEleve->NumerosArticles()) {
      const TypeRelationMatiereEleve relation = B().FRelationMatiereEleve->Get(r);
      // Both conditions are needed, as the same table holds the options of all pupils and of both
      // years.
      if (relation.NumeroEleve == AEleve && relation.GenreAnnee == AAnnee)
        options.push_back(std::to_string(relation.Ordre) + ":" +
                          std::string(B().FMatiere->Get(relation.NumeroMatiere).Libelle));
    }
    // Sorted so that the expected lists don't depend on the order of the records. The sort is on
    // text, so "10:" would come before "2:"; the tests here stay at ranks 1 and 2.
    std::sort(options.begin(), options.end());
    return options;
  }
};

// Counted in days: 40909 for 01/01/2012, plus 31 for January, 29 for February of a leap year and
// 11 to reach the 12th.
constexpr TDateTime Date12Mars2012 = 40980;  // 12/03/2012

TEST_F(ImportEleve, APupilOnTwoLinesIsMadeOnceAndTheSecondLineOnlyUpdates) {
  // The first line leaves the national number empty and the second gives it. That number is what
  // the second line has to write, hence one addition and one modification in the report.
  const TResultat r = Importer(*I, {"NOM", "PRENOM", "DATEDENAIS", "NUMERONATI"},
                               "MARTIN;Léa;12/03/2012;\nMARTIN;Léa;12/03/2012;0123456789A\n");
  EXPECT_EQ(r.Acceptees, 2);
  // `front()` is evaluated when the check fails, that is when the list has an element, so an empty
  // list is not read.
  EXPECT_TRUE(r.Problemes.empty()) << r.Problemes.front();
  const std::vector<uint32_t> eleves = Eleves("MARTIN");
  // An assertion rather than an expectation, because `eleves[0]` is read just after.
  ASSERT_EQ(eleves.size(), 1u);
  const TypeEleve eleve = B().FEleve->Get(eleves[0]);
  EXPECT_EQ(eleve.InfoNaissance.Date, Date12Mars2012);
  EXPECT_EQ(std::string(eleve.NumeroNational), "0123456789A");
  EXPECT_TRUE(eleve.EstExtrait);
  EXPECT_EQ(r.Rapport, "\r\n- Un élève a été ajouté\r\n- Une modification a été réalisée sur un élève");
  EXPECT_EQ(I->Questions, 0) << "a base managing pupils asks nothing";
}

TEST_F(ImportEleve, ALineWithoutBirthDateFindsThePupilAndAStoredFirstNameIsKept) {
  const uint32_t lea = Eleve("MARTIN", "Léa", Date12Mars2012);
  const uint32_t sansPrenom = Eleve("DURAND", "");
  const TResultat r = Importer(*I, {"NOM", "PRENOM", "SEXE"}, "MARTIN;Léa;F\nDURAND;Paul;M\n");
  EXPECT_EQ(r.Acceptees, 2);
  EXPECT_EQ(Eleves("MARTIN"), std::vector<uint32_t>{lea});
  // The letter F is stored as true.
  EXPECT_TRUE(B().FEleve->Get(lea).InfoNaissance.Sexe);
  EXPECT_EQ(std::string(B().FEleve->Get(lea).Prenom), "Léa");
  EXPECT_EQ(Eleves("DURAND"), std::vector<uint32_t>{sansPrenom}) << "found by the search with an empty first name";
  EXPECT_EQ(std::string(B().FEleve->Get(sansPrenom).Prenom), "Paul") << "an empty first name takes the line's";
  // A found pupil keeps the first name it has.
  Importer(*I, {"NOM", "PRENOM", "DATEDENAIS"}, "MARTIN;LEA;12/03/2012\n");
  // "LEA" differs from the stored "Léa" by case and accent, yet the line makes no second pupil.
  EXPECT_EQ(Eleves("MARTIN"), std::vector<uint32_t>{lea});
  EXPECT_EQ(std::string(B().FEleve->Get(lea).Prenom), "Léa");
}

TEST_F(ImportEleve, ANewEMailAllowsEMailsAndCountsOneModification) {
  const uint32_t eleve = Eleve("MARTIN", "Léa", Date12Mars2012);
  const TResultat r = Importer(*I, {"NOM", "PRENOM", "DATEDENAIS", "EMAIL"}, "MARTIN;Léa;12/03/2012;lea@exemple.fr\n");
  // The other cells repeat what is stored, so the one modification comes from the e-mail. No
  // column gives the permission checked below.
  EXPECT_EQ(r.Rapport, "\r\n- Une modification a été réalisée sur un élève");
  const TypeCoordonnees c = B().FEleve->GetCoordonnees(eleve);
  EXPECT_EQ(c.EMail, "lea@exemple.fr");
  EXPECT_TRUE(c.EMailAutorise);
  const TResultat encore =
      Importer(*I, {"NOM", "PRENOM", "DATEDENAIS", "EMAIL"}, "MARTIN;Léa;12/03/2012;lea@exemple.fr\n");
  EXPECT_EQ(encore.Rapport, "Aucune nouvelle donnée n'a été importée") << "the same value writes nothing";
}

TEST_F(ImportEleve, TwoHomonymResponsiblesNotTheCurrentOneAreSkippedAndCounted) {
  Responsable("MARTIN", "Paul", 1);
  Responsable("MARTIN", "Paul", 2);
  // Counted once both homonyms exist, so an equal count afterwards shows that no third responsible
  // was made.
  const int32_t responsables = B().FResponsable->NombreArticles();
  const TResultat r = Importer(*I, {"NOM", "PRENOM", "R1_Nom", "R1_Prenom"}, "MARTIN;Léa;MARTIN;Paul\n");
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(B().FResponsable->NombreArticles(), responsables);
  // The line's pupil is made all the same, but gets no link record at all.
  EXPECT_EQ(B().FResponsablesEleve->NumeroArticleDEleveNumero(Eleves("MARTIN")[0]), 0u);
  EXPECT_NE(r.Rapport.find("- Un responsable a été ignoré"), std::string::npos) << r.Rapport;
}

TEST_F(ImportEleve, TheCurrentResponsibleIsRenamedWhenNoneBearsTheLinesName) {
  const uint32_t eleve = Eleve("MARTIN", "Léa", Date12Mars2012);
  const uint32_t mere = Responsable("DUPONT", "Anne");
  // The link makes Anne DUPONT the pupil's current first responsible; without it the line would
  // have nobody to rename.
  Lier(eleve, mere);
  const int32_t responsables = B().FResponsable->NombreArticles();
  Importer(*I, {"NOM", "PRENOM", "DATEDENAIS", "R1_Nom", "R1_Prenom"}, "MARTIN;Léa;12/03/2012;MARTIN;Anne\n");
  // The same count and, below, the same number in the link show that the record was changed in
  // place, not replaced by a new one.
  EXPECT_EQ(B().FResponsable->NombreArticles(), responsables);
  EXPECT_EQ(B().FResponsable->Get(mere).Nom, "MARTIN");
  EXPECT_EQ(Liens(eleve).NumeroResponsable1, mere);
}

// Each row: the second responsible's civility and address, whether it is convoked on a new link record.
struct TypeCasConvocation {
  const char* Civilite;
  const char* Adresse;
  bool Convoque;
};

TEST_F(ImportEleve, ANewLinkConvokesTheSecondResponsibleByItsAddress) {
  // The first responsible lives at "1 rue des Lilas" in all four rows. The same address, even in
  // capitals, leaves the second one unconvoked; another address convokes it, unless its civility
  // is empty.
  const TypeCasConvocation cas[] = {{"Mme", "1 rue des Lilas", false},
                                    {"Mme", "1 RUE DES LILAS", false},
                                    {"Mme", "3 rue Haute", true},
                                    {"", "3 rue Haute", false}};
  int32_t n = 0;
  for (const TypeCasConvocation& c : cas) {
    // A new name for each row, ELEVE1 to ELEVE4, gives a new pupil and so a new link record, and
    // keeps the responsibles of one row from being found by the next.
    const std::string nom = "ELEVE" + std::to_string(++n);
    const std::vector<std::string> champs{"NOM",    "PRENOM",    "R1_Nom",      "R1_Prenom", "R1_AD1",
                                          "R2_Nom", "R2_Prenom", "R2_Civilite", "R2_AD1"};
    const TResultat r =
        Importer(*I, champs,
                 nom + ";Léa;" + nom + ";Paul;1 rue des Lilas;" + nom + ";Anne;" + c.Civilite + ";" + c.Adresse + "\n");
    EXPECT_TRUE(r.Problemes.empty()) << nom;
    const std::vector<uint32_t> eleves = Eleves(nom);
    ASSERT_EQ(eleves.size(), 1u);
    const TypeResponsablesEleve liens = Liens(eleves[0]);
    ASSERT_NE(liens.NumeroResponsable1, 0u) << nom;
    ASSERT_NE(liens.NumeroResponsable2, 0u) << nom;
    EXPECT_TRUE(liens.Responsable1Convoque) << nom;
    EXPECT_EQ(liens.Responsable2Convoque, c.Convoque) << nom << " " << c.Civilite << " " << c.Adresse;
  }
}

TEST_F(ImportEleve, OptionsOfTheCurrentYearAloneAreDeletedAndRecreated) {
  const std::vector<std::string> deuxAnnees{"NOM", "PRENOM", "DATEDENAIS", "Options1", "Options2", "OptionsPrec1"};
  Importer(*I, deuxAnnees, "MARTIN;Léa;12/03/2012;LATIN;ANGLAIS;ALLEMAND\n");
  const uint32_t eleve = Eleves("MARTIN")[0];
  EXPECT_EQ(Options(eleve, TypeGenreAnnee::IA_EnCours), (std::vector<std::string>{"1:LATIN", "2:ANGLAIS"}));
  EXPECT_EQ(Options(eleve, TypeGenreAnnee::IA_Precedente), std::vector<std::string>{"1:ALLEMAND"});
  // The line gives rank 1 alone, yet ANGLAIS at rank 2 goes too: the year's options are replaced
  // as a whole, not rank by rank. With no previous year's column, ALLEMAND stays.
  const TResultat r = Importer(*I, {"NOM", "PRENOM", "DATEDENAIS", "Options1"}, "MARTIN;Léa;12/03/2012;GREC\n");
  EXPECT_EQ(Options(eleve, TypeGenreAnnee::IA_EnCours), std::vector<std::string>{"1:GREC"});
  EXPECT_EQ(Options(eleve, TypeGenreAnnee::IA_Precedente), std::vector<std::string>{"1:ALLEMAND"});
  EXPECT_NE(r.Rapport.find("- Une modification a été réalisée sur un élève"), std::string::npos) << r.Rapport;
}

TEST_F(ImportEleve, AClassValuePlacesThePupilInTheClassAndItsPart) {
  Importer(*I, {"NOM", "PRENOM", "Classe"}, "MARTIN;Léa;<6A>,<6A><Groupes>G1\n");
  const uint32_t eleve = Eleves("MARTIN")[0];
  const uint32_t classe = B().FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(eleve);
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(std::string(B().FClasse->Get(classe).Nom), "6A");
  int32_t parties = 0;
  for (uint32_t r : B().FRelationRessourceEleve->NumerosArticles()) {
    const TypeRelationRessourceEleve relation = B().FRelationRessourceEleve->Get(r);
    // The condition adds 1 for each link of this pupil to a part of a class, 0 for any other
    // relation.
    parties += relation.NumeroEleve == eleve && relation.GenreRessource == TypeGenreRessource::PartieDivision;
  }
  EXPECT_EQ(parties, 1);
}

TEST_F(ImportEleve, RefusingManagementByPupilsImportsNothing) {
  Gerer(false);
  // Taken after `Gerer(false)`, so that the test's own setting is not seen as a change made by the
  // import.
  const std::vector<std::string> images = E.Images();
  I->Reponse = false;
  EXPECT_THROW(Importer(*I, {"NOM", "PRENOM"}, "MARTIN;Léa\n"), ZYVExceptionAnnulation);
  EXPECT_EQ(I->Questions, 1);
  EXPECT_EQ(E.Images(), images);
  // The same import object is run again after the cancellation, which must not keep it from
  // working.
  I->Reponse = true;
  const TResultat r = Importer(*I, {"NOM", "PRENOM"}, "MARTIN;Léa\n");
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(B().FParametresConfiguration->GestionParEleves());
  EXPECT_EQ(Eleves("MARTIN").size(), 1u);
}

TEST_F(ImportEleve, BadCellsAndLinesAreRefusedWithTheirMessagesAndChangeNoTable) {
  const std::vector<std::string> images = E.Images();
  // 300 characters against the 16 the class name accepts.
  const std::string classe300(300, 'C');
  // Shifted columns (a name where the date stands), an impossible date, a class name too long, no name.
  const TResultat r =
      Importer(*I, {"NOM", "PRENOM", "DATEDENAIS", "ClassePrec"},
               "12/03/2012;MARTIN;Léa;\nDURAND;Paul;31/02/2012;\nPETIT;Jean;;" + classe300 + "\n;Anne;;\n");
  EXPECT_EQ(r.Acceptees, 0);
  // Each refused cell is named with its reason (the first line of the message; a date's refusal then
  // shows today's date as an example), and its line skipped.
  std::vector<std::string> premieresLignes;
  // A message without a line break is kept whole: `find_first_of` then gives `npos`, which
  // `substr` takes as "to the end".
  for (const std::string& p : r.Problemes) premieresLignes.push_back(p.substr(0, p.find_first_of("\r\n")));
  EXPECT_EQ(premieresLignes,
            (std::vector<std::string>{"1:21 Le format de date est incorrect.", "2:21 Le format de date est incorrect.",
                                      "3:21 La valeur \"" + classe300 + "\" est trop longue (16 caractères maximum)",
                                      "4:21 Le champ obligatoire \"NOM\" est vide"}));
  EXPECT_EQ(r.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(E.Images(), images);
}

// The headless run: the table by its key, the format's options accepting the switch.
TEST_F(ImportEleve, TheHeadlessRunImportsPupilsWhenTheFormatAcceptsManagementByPupils) {
  Gerer(false);
  DossierTemporaire dossier;
  const std::string fichier = dossier.Chemin() + "/eleves.txt";
  // One header line, which the format skips, then the same pupil twice. The third column is tied
  // to no field by the format.
  EcrireFichier(fichier, "Nom;Prenom;Resp\r\nMARTIN;Léa;MARTIN\r\nMARTIN;Léa;MARTIN\r\n");
  // Writes one of two formats that differ by the GESTIONPARELEVES line alone. The separator 59 is
  // the character code of the semicolon used in the file.
  auto format = [&](bool AAccepter) {
    const std::string chemin = dossier.Chemin() + (AAccepter ? "/oui.XML" : "/non.XML");
    EcrireFichier(chemin, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<IMPORT>\n"
                                      "  <Proprietes nom=\"GENERAL\">\n    <Boolean nom=\"AVECENTETE\" val=\"-1\"/>\n"
                                      "    <Integer nom=\"LIGNESENTETE\" val=\"1\"/>\n"
                                      "    <Integer nom=\"SEPARATEUR\" val=\"59\"/>\n") +
                              (AAccepter ? "    <Boolean nom=\"GESTIONPARELEVES\" val=\"-1\"/>\n" : "") +
                              "  </Proprietes>\n  <Proprietes nom=\"Etudiants\">\n"
                              "    <String nom=\"1\">NOM</String>\n    <String nom=\"2\">PRENOM</String>\n"
                              "  </Proprietes>\n</IMPORT>\n");
    return chemin;
  };
  UniqueObjet<TImportServeurProgramme> programme(Creer<TImportServeurProgramme>());
  std::vector<std::string> lignes;
  const auto ecrire = [&](const std::string& l) { lignes.push_back(l); };
  // With nobody to ask, a format that is silent on the switch counts as a refusal and cancels the
  // run.
  EXPECT_THROW(programme->Importer("Etudiants", format(false), fichier, ecrire), ZYVExceptionAnnulation);
  EXPECT_TRUE(Eleves("MARTIN").empty());
  EXPECT_TRUE(programme->Importer("Etudiants", format(true), fichier, ecrire));
  // `lignes` is not cleared between the two runs, so this also shows that the cancelled one wrote
  // no line. The second, identical pupil line adds nothing to the report.
  EXPECT_EQ(lignes, std::vector<std::string>{"- Un élève a été ajouté"});
  EXPECT_EQ(Eleves("MARTIN").size(), 1u);
}

TEST_F(ImportEleve, TheTableIsOfferedByItsKeyWithItsCatalogueAndCategories) {
  const auto& tables = TablesImportProduit();
  const auto eleves =
      std::find_if(tables.begin(), tables.end(), [](const TypeDescriptionTable& t) { return t.NomRef == "Etudiants"; });
  ASSERT_NE(eleves, tables.end());
  // The 98 named rows and the 24 option rows in place of "Options".
  EXPECT_EQ(eleves->Champs.size(), 122u);
  EXPECT_EQ(eleves->Categories.size(), 157u);
  const auto options = std::find_if(eleves->Champs.begin(), eleves->Champs.end(),
                                    [](const TypeViewImportExportChamp& c) { return c.NomRef == "Options1"; });
  // Stops the test before the iterator is dereferenced or moved.
  ASSERT_NE(options, eleves->Champs.end());
  EXPECT_EQ(options->NomAffichage, "Option 1");
  // The option rows follow each other, 12 for the current year and then 12 for the previous one,
  // so 12 rows after "Options1" stands the previous year's first.
  EXPECT_EQ((options + 12)->NomRef, "OptionsPrec1");
  EXPECT_EQ((options + 12)->NomAffichage, "Option 1 prec.");
  // Every row but the computed ones names a field of the table.
  for (const TypeViewImportExportChamp& c : eleves->Champs)
    if (c.NomRef != "NUMERO" && c.NomRef != "Groupe" && c.NomRef.find("PORTINDIC") == std::string::npos &&
        c.NomRef.find("PortINDIC") == std::string::npos)
      EXPECT_NE(I->ChercherChampParNom(c.NomRef), nullptr) << c.NomRef;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
