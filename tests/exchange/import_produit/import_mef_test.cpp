// The MEF import run by `LancerImport` on delimited texts over a base with the real services behind the
// spy list: one MEF of two subjects made once and modified once with two assignments, an empty label
// taking the first code, a subject without code assigning nothing, a head count given to an existing
// MEF left, the election mode's letter, the discipline of the two code columns before the one of code
// and label, a relation the service refuses leaving the line accepted with nothing more written, a line
// without MEF refused in a file that changes no table, the headless run of a saved format, and the table
// offered by its key.
#include "exchange/import_produit/import_mef.h"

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
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/timetable/table_zyv_mef.h"
#include "model/timetable/table_zyv_ponderation.h"

namespace nv::test {
namespace NV_FICHIER {

struct TResultat {
  int32_t Acceptees = 0;
  std::vector<std::string> Problemes;  // "<line>:<code>" then the message
  std::string Rapport;
};

// The text as a run of the import, the columns "1", "2", ... given to the fields named.
TResultat Importer(TImportZYV& AImport, const std::vector<std::string>& AChamps, const std::string& ATexte) {
  TMemoryStream flux;
  flux.Write(ATexte.data(), static_cast<int64_t>(ATexte.size()));
  TOptionsFormatImportZYV options;
  UniqueObjet<TSourceImportTxt> source(Creer<TSourceImportTxt>(&flux, ';', 0, &options));
  TCorrespondanceImport correspondance(false);
  TCorrespondanceImport* colonnes = &correspondance;
  source->InitialiserCorrespondance(colonnes);
  for (size_t i = 0; i < AChamps.size(); ++i)
    if (!AChamps[i].empty())
      correspondance.Associer(std::to_string(i + 1),
                              static_cast<TChampImport*>(AImport.ChercherChampParNom(AChamps[i])));
  TResultat resultat;
  resultat.Acceptees = AImport.LancerImport(
      source.get(), &correspondance,
      [&resultat](TypeCodeValidationImportExport ACode, TObject*, const EExceptionImportExport* AExcept,
                  int32_t ANumero) {
        resultat.Problemes.push_back(std::to_string(ANumero) + ":" + std::to_string(ACode) +
                                     (AExcept ? std::string(" ") + AExcept->what() : std::string()));
      });
  resultat.Rapport = AImport.RecupererRapportFinal();
  return resultat;
}

struct ImportMEF : ::testing::Test {
  TBaseImportEssai E;
  TBaseXiZYV& B() { return E.B(); }
  // A new base's neutral weighting, that of every new subject-MEF relation.
  ImportMEF() {
    B().FPonderation->SetNumeroPonderationNeutre(E.Base.Article(*B().FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    }));
  }
  // Made on first use, so that the levels of a test are the values its level field accepts.
  TImportMEF& I() {
    if (!Import) Import.reset(Creer<TImportMEF>());
    return *Import;
  }
  UniqueObjet<TImportMEF> Import;
  uint32_t MEF(const std::string& ACode1, const std::string& ACode2 = std::string()) {
    return B().FMEF->NumeroArticleDesParCodes(TypeChaineCourte6(ACode1), TypeChaineCourte5(ACode2));
  }
  std::vector<uint32_t> Relations(uint32_t AMEF) {
    std::vector<uint32_t> relations;
    for (uint32_t r : B().FRelationMatiereMEF->NumerosArticles())
      if (B().FRelationMatiereMEF->Get(r).NumeroMEF == AMEF) relations.push_back(r);
    return relations;
  }
  int32_t Appels(const std::string& AInterface) {
    return static_cast<int32_t>(std::count(E.Espion->Appels.begin(), E.Espion->Appels.end(), AInterface));
  }
};

TEST_F(ImportMEF, OneMEFOfTwoSubjectsIsMadeOnceThenModifiedWithTwoAssignments) {
  const std::vector<std::string> champs{"CODE1", "CODE2", "LIBELLE", "LIBELLELONG", "LIBELLEMATIERE", "CODEMATIERE"};
  const TResultat r = Importer(I(), champs, "10010;012;3G;TROISIEME GENERALE;MATHS;MA\n10010;012;;;FRANCAIS;FR\n");
  EXPECT_EQ(r.Acceptees, 2);
  EXPECT_TRUE(r.Problemes.empty());
  EXPECT_EQ(r.Rapport,
            "\r\n- Un MEF a été ajouté\r\n- Un MEF a été modifié\r\n- 2 affectations matière ont été ajoutées"
            "\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- 2 matières ont été ajoutées");
  const uint32_t mef = MEF("10010", "012");
  ASSERT_NE(mef, 0u);
  EXPECT_EQ(std::string(B().FMEF->Get(mef).Libelle), "3G");
  EXPECT_EQ(std::string(B().FMEF->Get(mef).LibelleLong), "TROISIEME GENERALE");
  const std::vector<uint32_t> relations = Relations(mef);
  ASSERT_EQ(relations.size(), 2u);
  for (uint32_t relation : relations) EXPECT_TRUE(B().FRelationMatiereMEF->Get(relation).CreationManuelle);
  EXPECT_EQ(Appels("IServiceMEF"), 1) << "one creation, the second line finds the MEF";
  EXPECT_EQ(Appels("IServiceRelationMatiereMEF"), 2);
}

TEST_F(ImportMEF, AnEmptyLabelTakesTheFirstCodeAndASubjectWithoutCodeAssignsNothing) {
  const int32_t matieres = B().FMatiere->NombreArticles();
  const TResultat r = Importer(I(), {"CODE1", "LIBELLE", "LIBELLEMATIERE", "CODEMATIERE"}, "3EME;;MATHS;\n");
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_EQ(r.Rapport, "\r\n- Un MEF a été ajouté");
  ASSERT_NE(MEF("3EME"), 0u);
  EXPECT_EQ(std::string(B().FMEF->Get(MEF("3EME")).Libelle), "3EME");
  EXPECT_TRUE(Relations(MEF("3EME")).empty());
  EXPECT_EQ(B().FMatiere->NombreArticles(), matieres);
}

TEST_F(ImportMEF, OnlyAMEFMadeByTheLineTakesLevelAndHeadCounts) {
  const uint32_t troisieme = E.Niveau("TROISIEME");
  const std::vector<std::string> champs{"CODE1", "NIVEAU", "EFFECTIF", "EFFECTIFPARCLASSE"};
  Importer(I(), champs, "3EME;TROISIEME;120;30\n");
  const uint32_t mef = MEF("3EME");
  ASSERT_NE(mef, 0u);
  EXPECT_EQ(B().FMEF->Get(mef).NumeroNiveau, troisieme);
  EXPECT_EQ(B().FMEF->Get(mef).EffectifMEF, 120u);
  EXPECT_EQ(B().FMEF->Get(mef).EffectifParClasse, 30u);
  const TResultat encore = Importer(I(), champs, "3EME;;140;28\n");
  EXPECT_EQ(encore.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(B().FMEF->Get(mef).EffectifMEF, 120u) << "an existing MEF keeps its head count";
  EXPECT_EQ(B().FMEF->Get(mef).EffectifParClasse, 30u);
}

// Each row: the election mode's column given or not, its letter, the relation's mode.
struct TypeCasModalite {
  bool Colonne;
  const char* Lettre;
  TypeModaliteDElection Attendue;
};

TEST_F(ImportMEF, TheElectionModeIsTheLettersAndAnAbsentColumnKeepsTheCreationOne) {
  const TypeCasModalite cas[] = {{true, "O", TypeModaliteDElection::Obligatoire},
                                 {true, "F", TypeModaliteDElection::Facultative},
                                 {true, "x", TypeModaliteDElection::Extra},
                                 {false, "O", TypeModaliteDElection::SansModalite}};
  int32_t n = 0;
  for (const TypeCasModalite& c : cas) {
    const std::string code = "M" + std::to_string(++n);
    std::vector<std::string> champs{"CODE1", "LIBELLEMATIERE", "CODEMATIERE"};
    if (c.Colonne) champs.push_back("MODELECTIONMATMEF");
    Importer(I(), champs, code + ";MATHS;MA;" + c.Lettre + "\n");
    const std::vector<uint32_t> relations = Relations(MEF(code));
    ASSERT_EQ(relations.size(), 1u) << code;
    EXPECT_EQ(B().FRelationMatiereMEF->Get(relations[0]).ModaliteDElection, c.Attendue) << code << " " << c.Lettre;
  }
}

TEST_F(ImportMEF, TheTwoDisciplineColumnsWinOverTheOneOfCodeAndLabel) {
  const std::vector<std::string> champs{"CODE1",       "LIBELLEMATIERE", "CODEMATIERE",   "DISCCODE",
                                        "DISCLIBELLE", "DISCCL",         "EFFECTIFMATMEF"};
  const TResultat r = Importer(I(), champs, "3EME;MATHS;MA;L1300;MATHEMATIQUES;L0100 LETTRES;24\n");
  EXPECT_EQ(r.Acceptees, 1);
  const std::vector<uint32_t> relations = Relations(MEF("3EME"));
  ASSERT_EQ(relations.size(), 1u);
  const TypeRelationMatiereMEF relation = B().FRelationMatiereMEF->Get(relations[0]);
  ASSERT_NE(relation.NumeroDiscipline, 0u);
  EXPECT_EQ(std::string(B().FDiscipline->Get(relation.NumeroDiscipline).Libelle), "MATHEMATIQUES");
  EXPECT_EQ(relation.Effectif, 24u);
  // Without the two columns' code, the one of code and label gives it.
  Importer(I(), {"CODE1", "LIBELLEMATIERE", "CODEMATIERE", "DISCCL"}, "4EME;MATHS;MA;L0100 LETTRES\n");
  const std::vector<uint32_t> quatrieme = Relations(MEF("4EME"));
  ASSERT_EQ(quatrieme.size(), 1u);
  const uint32_t lettres = B().FRelationMatiereMEF->Get(quatrieme[0]).NumeroDiscipline;
  ASSERT_NE(lettres, 0u);
  EXPECT_EQ(std::string(B().FDiscipline->Get(lettres).Libelle), "LETTRES");
}

TEST_F(ImportMEF, ARelationTheServiceRefusesLeavesTheLineAcceptedAndCountsNothing) {
  const std::vector<std::string> champs{"CODE1", "LIBELLEMATIERE", "CODEMATIERE", "EFFECTIFMATMEF"};
  Importer(I(), champs, "3EME;MATHS;MA;20\n");
  ASSERT_EQ(Relations(MEF("3EME")).size(), 1u);
  // MEF and subject are found: the relation's service is the first one the line fetches.
  E.Espion->Oublier();
  E.Espion->RangRefuse = 1;
  const TResultat r = Importer(I(), champs, "3EME;MATHS;MA;24\n");
  EXPECT_EQ(r.Acceptees, 1);
  EXPECT_TRUE(r.Problemes.empty());
  EXPECT_EQ(Relations(MEF("3EME")).size(), 1u);
  EXPECT_EQ(r.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(E.Espion->Appels, std::vector<std::string>{"IServiceRelationMatiereMEF"})
      << "nothing of the line is written after the refusal";
}

TEST_F(ImportMEF, ALineWithoutFirstCodeIsRefusedAndChangesNoTable) {
  const std::vector<std::string> images = E.Images();
  const TResultat r = Importer(I(), {"CODE1", "LIBELLE"}, ";3G\n;4G\n");
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(r.Problemes.size(), 2u);
  EXPECT_EQ(r.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(E.Images(), images);
}

// The headless run of a saved format: the MEF table by its key, a subject's columns inside their composite.
TEST_F(ImportMEF, TheHeadlessRunImportsMEFByTheKeyOfTheTable) {
  DossierTemporaire dossier;
  const std::string format = dossier.Chemin() + "/format.XML";
  EcrireFichier(format,
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<IMPORT>\n"
                "  <Proprietes nom=\"GENERAL\">\n    <Boolean nom=\"AVECENTETE\" val=\"-1\"/>\n"
                "    <Integer nom=\"LIGNESENTETE\" val=\"1\"/>\n    <Integer nom=\"SEPARATEUR\" val=\"59\"/>\n"
                "  </Proprietes>\n  <Proprietes nom=\"MEF\">\n    <String nom=\"1\">CODE1</String>\n"
                "    <String nom=\"2\">LIBELLEMATIERE</String>\n    <String nom=\"3\">CODEMATIERE</String>\n"
                "  </Proprietes>\n</IMPORT>\n");
  const std::string fichier = dossier.Chemin() + "/mef.txt";
  EcrireFichier(fichier, "Code;Matiere;Code matiere\r\n3EME;MATHS;MA\r\n3EME;FRANCAIS;FR\r\n");
  UniqueObjet<TImportServeurProgramme> programme(Creer<TImportServeurProgramme>());
  std::vector<std::string> lignes;
  EXPECT_TRUE(programme->Importer("MEF", format, fichier, [&](const std::string& l) { lignes.push_back(l); }));
  EXPECT_EQ(lignes, (std::vector<std::string>{"- Un MEF a été ajouté", "- Un MEF a été modifié",
                                              "- 2 affectations matière ont été ajoutées",
                                              "Autre donnée créée ou modifiée", "- 2 matières ont été ajoutées"}));
  EXPECT_EQ(Relations(MEF("3EME")).size(), 2u);
}

TEST_F(ImportMEF, TheTableIsOfferedByItsKeyWithItsCatalogueAndCategories) {
  const auto& tables = TablesImportProduit();
  const auto mef =
      std::find_if(tables.begin(), tables.end(), [](const TypeDescriptionTable& t) { return t.NomRef == "MEF"; });
  ASSERT_NE(mef, tables.end());
  EXPECT_EQ(mef->Champs.size(), 19u);
  EXPECT_EQ(mef->Categories.size(), 5u);
  for (const TypeViewImportExportChamp& c : mef->Champs) EXPECT_EQ(c.TailleFixe, 30) << c.NomRef;
  // Every row of the catalogue names a field of the table.
  for (const TypeViewImportExportChamp& c : mef->Champs)
    EXPECT_NE(I().ChercherChampParNom(c.NomRef), nullptr) << c.NomRef;
}

}  // namespace NV_FICHIER
}  // namespace nv::test
