// The weekly planning import run by `LancerImport` on delimited texts over a base of a Monday-to-Friday
// grid of 8 one-place sequences (half-board on places 3 to 5) with the real services behind the spy list:
// the grid fields and their half-board marks, a free afternoon's day cut at the last half-board sequence,
// two teachers meeting a class at one place made one course with its precisions, two subjects giving
// "Matière non désignée" once, three consecutive sequences one course and a day's last and the next
// day's first two, a teacher met twice at one place said in the report, refused lines in a file that
// changes no table, the headless run, and the table by its key.
#include "exchange/import_produit/import_planning.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/precisions_cours_complexe.h"
#include "exchange/import_produit/champs_import_zyv.h"
#include "exchange/import_produit/import_serveur_programme.h"
#include "exchange/import_produit/options_import_export_zyv.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/importexport/sources_texte.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_alternance.h"
#include "model/shared/table_drv_calendrier.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_modalite.h"
#include "model/timetable/table_zyv_ponderation.h"
#include "model/timetable/table_zyv_relation_cours_ressource.h"

namespace nv::test {
namespace NV_FICHIER {

struct TResultat {
  int32_t Acceptees = 0;
  std::vector<std::string> Problemes;
  std::string Rapport;
};

TResultat Importer(TImportZYV& AImport, const std::vector<std::string>& AChamps, const std::string& ATexte) {
  TMemoryStream flux;
  flux.Write("\xEF\xBB\xBF", 3);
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

struct ImportPlanning : ::testing::Test {
  TBaseImportEssai E;
  TBaseXiZYV& B() { return E.B(); }
  ImportPlanning() {
    TypeDomaine annee, a, b;
    for (int w = 1; w <= 44; ++w) {
      annee.Inclure(w);
      (w % 2 == 1 ? a : b).Inclure(w);
    }
    B().FParametresAnnee->InitialiserFrequences({annee, a, b}, {}, true);
    // What a new base gives every course: the neutral weighting, the empty alternation, the general
    // modality, the full-year calendar period.
    B().FPonderation->SetNumeroPonderationNeutre(E.Base.Article(*B().FPonderation, [](TypePonderation& p) {
      p.Numerateur = 1;
      p.Denominateur = 1;
    }));
    B().FAlternance->_AffecterAlternanceStd(TypeOrigineCreationAlternance::OCA_Vide,
                                            E.Base.Article(*B().FAlternance, [](TypeAlternance&) {}));
    B().FPeriodeCalendrier->_Affecter_NumeroAnneeComplete(
        E.Base.Article(*B().FPeriodeCalendrier, [](TypePeriodeCalendrier& p) {
          p.Libelle = "Année";
          p.DomainePeriode = TypeDomaine::DomainePlein();
        }));
    B().FModalite->SetNumeroCG(E.Base.Article(*B().FModalite, [](TypeModalite& m) { m.Code = "CG"; }));
  }
  // Made on first use, so that its grid fields are those of the grid of the test.
  TImportPlanning& I() {
    if (!Import) Import.reset(Creer<TImportPlanning>());
    return *Import;
  }
  UniqueObjet<TImportPlanning> Import;

  std::vector<uint32_t> Cours() { return B().FCours->NumerosArticles(); }
  std::vector<std::string> Noms(uint32_t ACours, TypeGenreRessource AGenre) {
    std::vector<std::string> noms;
    for (uint32_t r :
         B().FRelationCoursRessource->NumerosRessourcesDuCoursDuGenre(ACours, AGenre, TypeDomaine::DomainePlein()))
      noms.push_back(AGenre == TypeGenreRessource::Classe ? std::string(B().FClasse->Get(r).Nom)
                                                          : std::string(B().FProfesseur->Get(r).Nom));
    std::sort(noms.begin(), noms.end());
    return noms;
  }
  // The subject a teacher of the course teaches there.
  std::string MatiereDuProfesseur(uint32_t ACours, const std::string& ANom) {
    for (uint32_t r : B().FRelationCoursRessource->NumerosArticlesDeCoursNumero(ACours)) {
      const TypeRelationCoursRessource relation = B().FRelationCoursRessource->Get(r);
      if (relation.GenreRessource == TypeGenreRessource::Professeur &&
          std::string(B().FProfesseur->Get(relation.NumeroRessource).Nom) == ANom)
        return std::string(B().FMatiere->Get(relation.NumeroMatiere).Libelle);
    }
    return "";
  }
};

TEST_F(ImportPlanning, TheGridFieldsAreTheWorkingDaysSequencesWithTheirHalfBoardMarks) {
  // Wednesday's afternoon is free in the test's grid: its sequences 1 to 5 alone.
  ASSERT_EQ(I().GetNbChampsGrille(), 37);
  EXPECT_EQ(I().GetChampGrille(0)->FNom, "J_LU1");
  EXPECT_EQ(I().GetChampGrille(8)->FNom, "J_MA1");
  EXPECT_EQ(I().GetChampGrille(20)->FNom, "J_ME5");
  EXPECT_EQ(I().GetChampGrille(21)->FNom, "J_JE1");
  EXPECT_EQ(I().GetChampGrille(36)->FNom, "J_VE8");
  EXPECT_EQ(I().GetChampGrille(37), nullptr);
  const TChampImportGrilleZYV* quatre = I().GetChampGrille(3);
  EXPECT_TRUE(quatre->DemiPension());
  EXPECT_TRUE(quatre->DebutDemiPension());
  EXPECT_FALSE(quatre->FinDemiPension());
  EXPECT_TRUE(I().GetChampGrille(4)->FinDemiPension());
  EXPECT_FALSE(I().GetChampGrille(2)->DemiPension());
  EXPECT_EQ(I().GetChampGrille(10)->FNumeroPlace, 2u);
  int32_t debut = 0, fin = 0;
  I().GetIndiceDebutFinJour(I().GetChampGrille(10), debut, fin);
  EXPECT_EQ(debut, 8);
  EXPECT_EQ(fin, 15);
  EXPECT_EQ(I().GetIndexChamp(I().GetChampGrille(10)), 10);
}

TEST_F(ImportPlanning, ADaysFreeHalfDaysCutItsSequencesAtTheHalfBoard) {
  // Friday, the fifth working day, its afternoon made free; its morning then made free too.
  TypeDemiJoursLibres libres = E.Base.Grille()->JoursLibres();
  libres[1][4] = true;
  E.Base.Grille()->InitialiserJoursLibres(libres);
  auto vendredi = [](TImportPlanning& AImport) {
    std::vector<std::string> noms;
    for (int32_t i = 0; i < AImport.GetNbChampsGrille(); ++i)
      if (AImport.GetChampGrille(i)->FNom.rfind("J_VE", 0) == 0) noms.push_back(AImport.GetChampGrille(i)->FNom);
    return noms;
  };
  EXPECT_EQ(vendredi(I()), (std::vector<std::string>{"J_VE1", "J_VE2", "J_VE3", "J_VE4", "J_VE5"}));
  libres[0][4] = true;
  E.Base.Grille()->InitialiserJoursLibres(libres);
  UniqueObjet<TImportPlanning> sansVendredi(Creer<TImportPlanning>());
  EXPECT_TRUE(vendredi(*sansVendredi).empty());
  // Its morning alone free: from the first half-board sequence on.
  libres[1][4] = false;
  E.Base.Grille()->InitialiserJoursLibres(libres);
  UniqueObjet<TImportPlanning> apresMidi(Creer<TImportPlanning>());
  EXPECT_EQ(vendredi(*apresMidi), (std::vector<std::string>{"J_VE4", "J_VE5", "J_VE6", "J_VE7", "J_VE8"}));
}

TEST_F(ImportPlanning, TwoTeachersMeetingAClassAtOnePlaceMakeOneCourseWithItsPrecisions) {
  const TResultat r = Importer(I(), {"MAT", "Prof", "J_LU1"}, "MATHS;DUPONT/Jean;6A\nMATHS;MARTIN/Anne;6A,6B\n");
  EXPECT_EQ(r.Acceptees, 2);
  ASSERT_EQ(Cours().size(), 1u);
  const uint32_t cours = Cours()[0];
  EXPECT_EQ(Noms(cours, TypeGenreRessource::Classe), (std::vector<std::string>{"6A", "6B"}));
  EXPECT_EQ(Noms(cours, TypeGenreRessource::Professeur), (std::vector<std::string>{"DUPONT", "MARTIN"}));
  const TypeCours c = B().FCours->Get(cours);
  EXPECT_EQ(c.Place, 0u);
  EXPECT_EQ(c.Duree, 1u);
  ASSERT_TRUE(TPrecisionsCoursComplexe::UneSaisiePrecisionExistePourLeCours(cours, TypeDomaine::DomainePlein()));
  // As stored: 6B neither shared nor split in DUPONT's group, which MARTIN's group shares.
  TPrecisionsCoursComplexe precisions(cours, TypeDomaine::DomainePlein());
  precisions.Charger();
  uint32_t rDupont = 0, rMartin = 0, r6B = 0;
  for (uint32_t r : B().FRelationCoursRessource->NumerosArticlesDeCoursNumero(cours)) {
    const TypeRelationCoursRessource relation = B().FRelationCoursRessource->Get(r);
    if (relation.GenreRessource == TypeGenreRessource::Professeur)
      (std::string(B().FProfesseur->Get(relation.NumeroRessource).Nom) == "DUPONT" ? rDupont : rMartin) = r;
    else if (relation.GenreRessource == TypeGenreRessource::Classe &&
             std::string(B().FClasse->Get(relation.NumeroRessource).Nom) == "6B")
      r6B = r;
  }
  ASSERT_NE(r6B, 0u);
  const TGroupeDePrecision& dupont = precisions.GroupeDePrecision(precisions.IndiceGroupeDeRProf(rDupont));
  EXPECT_FALSE(dupont.FRClassesAPartager.Contains(r6B));
  EXPECT_FALSE(dupont.FRClassesADedoubler.Contains(r6B));
  EXPECT_FALSE(dupont.FRRessourcesExclusives.Contains(r6B));
  const TGroupeDePrecision& martin = precisions.GroupeDePrecision(precisions.IndiceGroupeDeRProf(rMartin));
  EXPECT_TRUE(martin.FRClassesAPartager.Contains(r6B) || martin.FRRessourcesExclusives.Contains(r6B));
  EXPECT_NE(r.Rapport.find("- Un cours a été ajouté"), std::string::npos) << r.Rapport;
}

TEST_F(ImportPlanning, TwoSubjectsGiveTheUndesignatedSubjectOnceAndEachTeacherKeepsHis) {
  const TResultat r =
      Importer(I(), {"MAT", "Prof", "J_LU1", "J_MA1"}, "MATHS;DUPONT/Jean;6A;6B\nFRANCAIS;MARTIN/Anne;6A;6B\n");
  ASSERT_EQ(Cours().size(), 2u);
  for (uint32_t cours : Cours()) {
    EXPECT_EQ(std::string(B().FMatiere->Get(B().FCours->Get(cours).NumeroMatiere).Libelle), "Matière non désignée");
    EXPECT_EQ(MatiereDuProfesseur(cours, "DUPONT"), "MATHS");
    EXPECT_EQ(MatiereDuProfesseur(cours, "MARTIN"), "FRANCAIS");
  }
  EXPECT_NE(r.Rapport.find("- 3 matières ont été ajoutées"), std::string::npos) << r.Rapport;
}

TEST_F(ImportPlanning, ConsecutiveIdenticalSequencesOfOneDayMakeOneLongerCourse) {
  const TResultat r =
      Importer(I(), {"MAT", "Prof", "J_LU1", "J_LU2", "J_LU3", "J_LU8", "J_MA1"}, "MATHS;DUPONT/Jean;6A;6A;6A;6A;6A\n");
  ASSERT_EQ(Cours().size(), 3u);
  std::vector<std::pair<uint32_t, uint32_t>> placesDurees;
  for (uint32_t cours : Cours()) placesDurees.emplace_back(B().FCours->Get(cours).Place, B().FCours->Get(cours).Duree);
  std::sort(placesDurees.begin(), placesDurees.end());
  EXPECT_EQ(placesDurees, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}, {7, 1}, {8, 1}}));
  EXPECT_NE(r.Rapport.find("- 3 cours ont été ajoutés"), std::string::npos) << r.Rapport;
  // Cells that are not identical are not lengthened.
  Importer(I(), {"MAT", "Prof", "J_ME1", "J_ME2"}, "MATHS;DUPONT/Jean;6A,6B;6A\n");
  EXPECT_EQ(Cours().size(), 5u);
}

TEST_F(ImportPlanning, ATeacherMetTwiceAtOnePlaceIsSaidInTheReport) {
  const TResultat r = Importer(I(), {"MAT", "Prof", "J_LU1"}, "MATHS;DUPONT/Jean;6A\nLATIN;DUPONT/Jean;6A,6B\n");
  ASSERT_EQ(Cours().size(), 1u);
  EXPECT_EQ(Noms(Cours()[0], TypeGenreRessource::Classe), std::vector<std::string>{"6A"})
      << "the teacher keeps the entry he had";
  EXPECT_NE(r.Rapport.find("Une ligne n'a pas été traitée correctement"), std::string::npos) << r.Rapport;
}

TEST_F(ImportPlanning, RefusedLinesChangeNoTable) {
  const std::vector<std::string> images = E.Images();
  const TResultat r = Importer(I(), {"MAT", "Prof", "J_LU1"}, ";DUPONT/Jean;6A\nMATHS;;6A\n");
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(r.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(E.Images(), images);
}

TEST_F(ImportPlanning, TheHeadlessRunAndTheTableByItsKey) {
  DossierTemporaire dossier;
  const std::string format = dossier.Chemin() + "/format.XML";
  EcrireFichier(format,
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<IMPORT>\n"
                "  <Proprietes nom=\"GENERAL\">\n    <Boolean nom=\"AVECENTETE\" val=\"-1\"/>\n"
                "    <Integer nom=\"LIGNESENTETE\" val=\"1\"/>\n    <Integer nom=\"SEPARATEUR\" val=\"59\"/>\n"
                "  </Proprietes>\n  <Proprietes nom=\"Planning\">\n    <String nom=\"1\">MAT</String>\n"
                "    <String nom=\"2\">Prof</String>\n    <String nom=\"3\">J_LU1</String>\n"
                "    <String nom=\"4\">J_LU2</String>\n  </Proprietes>\n</IMPORT>\n");
  const std::string fichier = dossier.Chemin() + "/planning.txt";
  EcrireFichier(fichier, "Matiere;Prof;LU1;LU2\r\nMATHS;DUPONT/Jean;6A;6A\r\n");
  UniqueObjet<TImportServeurProgramme> programme(Creer<TImportServeurProgramme>());
  std::vector<std::string> lignes;
  EXPECT_TRUE(programme->Importer("Planning", format, fichier, [&](const std::string& l) { lignes.push_back(l); }));
  ASSERT_FALSE(lignes.empty());
  EXPECT_EQ(lignes[0], "- Un cours a été ajouté");
  ASSERT_EQ(Cours().size(), 1u);
  EXPECT_EQ(B().FCours->Get(Cours()[0]).Duree, 2u);
  const auto& tables = TablesImportProduit();
  const auto planning =
      std::find_if(tables.begin(), tables.end(), [](const TypeDescriptionTable& t) { return t.NomRef == "Planning"; });
  ASSERT_NE(planning, tables.end());
  EXPECT_EQ(planning->Champs.size(), 2u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
