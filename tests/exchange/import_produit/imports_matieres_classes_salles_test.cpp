// The subject, class and room imports run by `LancerImport` on delimited texts over a base with the real
// services behind the spy list: records made through the services and marked extracted, an existing
// subject's families reported alone, a part line
// making class, partition and part, an existing subject keeping its count and taking its colour, a third
// principal teacher ignored, an unknown level making none, one room twice into a new group, an empty room
// name refused but accepted in a simulation, the same file again creating nothing while changed values
// count as modifications, a refused write in the report; bad input (shifted columns, a torn last line,
// NUL bytes) reported line by line, and a file whose every line is refused leaving every table as it was;
// the headless run of a saved format; the catalogues.
#include "exchange/import_produit/imports_matieres_classes_salles.h"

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
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_niveau.h"
#include "model/shared/table_drv_relation_salles.h"
#include "model/shared/table_drv_salle.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_partie_de_classe.h"

namespace nv::test {
namespace NV_FICHIER {

struct TResultat {
  int32_t Acceptees = 0;
  // "<line>:<code>" then the message, per problem.
  std::vector<std::string> Problemes;
  std::string Rapport;
};

// The text as a run of the import, the columns "1", "2", ... given to the fields named (an empty name
// leaves its column without field); ";" between the fields, "," between the values of a list.
TResultat Importer(TImportZYV& AImport, const std::vector<std::string>& AChamps, const std::string& ATexte,
                   bool ASimulation = false) {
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
  AImport.FEnSimulation = ASimulation;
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

struct ImportsProduit : ::testing::Test {
  TBaseImportEssai E;
  TBaseXiZYV& B() { return E.B(); }
  template <class T>
  UniqueObjet<T> Table() {
    return UniqueObjet<T>(Creer<T>());
  }
  uint32_t Salle(const std::string& ANom) { return B().FSalle->NumeroArticleDeNom(ANom); }
  uint32_t Classe(const std::string& ANom) { return B().FClasse->NumeroArticleDeNom(TypeChaineCourte16(ANom)); }
  int32_t Relations(uint32_t AGroupe) {
    int32_t n = 0;
    for (uint32_t r : B().FRelationSalles->NumerosArticles()) n += B().FRelationSalles->Get(r).NumeroGroupe == AGroupe;
    return n;
  }
};

TEST_F(ImportsProduit, SubjectsAreMadeThroughTheServicesAndExtractedAnExistingOneTakesItsColour) {
  const uint32_t histoire = E.Matiere("HISTOIRE", "HG");
  auto import = Table<TImportMatiere>();
  const TResultat r =
      Importer(*import, {"LIBELLE", "CODE", "COULEUR"}, "HISTOIRE;HG;255\nPHYSIQUE;PC;65280\nMUSIQUE;MU;\nCHIMIE;;\n");
  EXPECT_EQ(r.Acceptees, 4);
  EXPECT_TRUE(r.Problemes.empty());
  EXPECT_EQ(r.Rapport, "\r\n- 3 matières ont été ajoutées\r\n- Une modification a été apportée sur une matière");
  EXPECT_EQ(B().FMatiere->Get(histoire).CouleurMatiere, 255u);
  EXPECT_FALSE(B().FMatiere->Get(histoire).EstExtraite) << "an existing subject is not extracted again";
  const uint32_t physique = B().FMatiere->NumeroArticleDeLibelleEtCode("PHYSIQUE", "PC");
  ASSERT_NE(physique, 0u);
  EXPECT_TRUE(B().FMatiere->Get(physique).EstExtraite);
  EXPECT_EQ(B().FMatiere->Get(physique).CouleurMatiere, 65280u);
  EXPECT_EQ(B().FMatiere->Get(B().FMatiere->NumeroArticleDeLibelleEtCode("MUSIQUE", "MU")).CouleurMatiere, 0xC0C0C0u);
  EXPECT_NE(B().FMatiere->NumeroArticleDeLibelleEtCode("CHIMIE", ""), 0u);
  EXPECT_NE(std::find(E.Espion->Appels.begin(), E.Espion->Appels.end(), "IServiceMatiere"), E.Espion->Appels.end());
}

// Families only: an existing subject given a family and a sub-family reports them alone, without heading.
TEST_F(ImportsProduit, AnExistingSubjectGivenFamiliesReportsThemAlone) {
  const uint32_t histoire = E.Matiere("HISTOIRE", "HG");
  auto import = Table<TImportMatiere>();
  const TResultat r = Importer(*import, {"LIBELLE", "CODE", "FAMILLES"}, "HISTOIRE;HG;<Pôles> Humanités\n");
  EXPECT_EQ(r.Rapport, "\r\n\r\n- Une famille a été ajoutée\r\n- Une sous famille a été ajoutée");
  EXPECT_EQ(B().FMatiere->NumeroArticleDeLibelleEtCode("HISTOIRE", "HG"), histoire);
  // Again: the subject is in that family already, nothing is made.
  EXPECT_EQ(Importer(*import, {"LIBELLE", "CODE", "FAMILLES"}, "HISTOIRE;HG;<Pôles> Humanités\n").Rapport,
            "Aucune nouvelle donnée n'a été importée");
}

TEST_F(ImportsProduit, APartLineMakesClassPartitionAndPartAndIgnoresItsOtherFields) {
  auto import = Table<TImportClasse>();
  const TResultat r = Importer(*import, {"NOM", "EFFECTIF"}, "<6A><Groupes>G1;30\n<6A><Groupes>G2;30\n");
  EXPECT_EQ(r.Acceptees, 2);
  EXPECT_EQ(
      r.Rapport,
      "\r\n- Une classe a été ajoutée\r\n- Une partition a été ajoutée\r\n- 2 parties de classe ont été ajoutées");
  const uint32_t classe = Classe("6A");
  ASSERT_NE(classe, 0u);
  EXPECT_EQ(B().FClasse->Get(classe).Effectif, 0u) << "the size of a part line is not used";
  const uint32_t partition = B().FPartition->NumeroArticleDeClasseEtNom(classe, TypeChaineCourte12("Groupes"));
  ASSERT_NE(partition, 0u);
  EXPECT_NE(B().FPartieDeClasse->NumeroArticleDePartitionEtNom(partition, TypeChaineCourte16("G1")), 0u);
}

TEST_F(ImportsProduit, AClassTakesItsSizeTwoPrincipalsAndAKnownLevelOnly) {
  const uint32_t sixieme = E.Niveau("SIXIEME");
  const uint32_t martin = E.Professeur("MARTIN", "Anne");
  const int32_t niveaux = B().FNiveau->NombreArticles();
  auto import = Table<TImportClasse>();
  const TResultat r = Importer(*import, {"NOM", "EFFECTIF", "NIVEAU", "PROF_PRINC"},
                               "6A;28;SIXIEME;MARTIN/Anne,DUPONT Jean,DURAND/Paul\n5B;;INCONNU;\n");
  EXPECT_EQ(r.Acceptees, 2);
  EXPECT_EQ(
      r.Rapport,
      "\r\n- 2 classes ont été ajoutées\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- Un professeur a été ajouté");
  const TypeClasse a = B().FClasse->Get(Classe("6A"));
  EXPECT_EQ(a.Effectif, 28u);
  EXPECT_EQ(a.NumeroNiveau, sixieme);
  EXPECT_EQ(a.NumeroProfPrincipal, martin);
  EXPECT_NE(a.NumeroProfPrincipal2, 0u);
  // No teacher matched a split of the text: the whole text is the new teacher's name.
  EXPECT_EQ(std::string(B().FProfesseur->Get(a.NumeroProfPrincipal2).Nom), "DUPONT Jean");
  EXPECT_EQ(B().FProfesseur->NumeroArticleDeNomEtPrenom(TypeChaineCourte30("DURAND"), TypeChaineCourte16("Paul")), 0u)
      << "a third principal is ignored";
  EXPECT_TRUE(a.EstExtraite);
  EXPECT_EQ(B().FClasse->Get(Classe("5B")).NumeroNiveau, 0u);
  EXPECT_EQ(B().FNiveau->NombreArticles(), niveaux) << "an unknown level makes none";

  // Again with another size: a modification of an existing class, nothing created.
  const TResultat encore = Importer(*import, {"NOM", "EFFECTIF"}, "6A;29\n5B;\n");
  EXPECT_EQ(encore.Rapport, "\r\n- Une classe a été modifiée");
}

TEST_F(ImportsProduit, OneRoomTwiceIntoANewGroupMakesOneGroupAndOneRelation) {
  auto import = Table<TImportSalle>();
  const TResultat r = Importer(*import, {"NOM", "CAPACITE"}, "<LABOS> L1;12\n<LABOS> L1;12\n<LABOS> L2;14\n");
  EXPECT_EQ(r.Acceptees, 3);
  EXPECT_EQ(r.Rapport,
            "\r\n- 2 salles ont été ajoutées\r\n\r\nAutre donnée créée ou modifiée\r\n\r\n- Un groupe de salles a été "
            "ajouté");
  const uint32_t labos = Salle("LABOS");
  ASSERT_NE(labos, 0u);
  EXPECT_EQ(B().FSalle->Get(labos).NombreDOccurences, 2u);
  EXPECT_EQ(Relations(labos), 2);
  EXPECT_TRUE(B().FSalle->Get(Salle("L1")).EstExtraite);
  EXPECT_EQ(B().FSalle->Get(Salle("L2")).Capacite, 14u);
}

TEST_F(ImportsProduit, TheSameRoomsAgainMakeNothingAndChangedValuesCountAsModifications) {
  auto import = Table<TImportSalle>();
  const std::vector<std::string> champs{"NOM", "CAPACITE", "INFOS", "MAIL"};
  Importer(*import, champs, "B12;30;Sciences;resp@ecole.fr\nB13;20;;\n");
  EXPECT_EQ(Importer(*import, champs, "B12;30;Sciences;resp@ecole.fr\nB13;20;;\n").Rapport,
            "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(Importer(*import, champs, "B12;32;Sciences;autre@ecole.fr\nB13;20;Arts;\n").Rapport,
            "\r\n- 2 salles ont été modifiées");
  const TypeSalle b12 = B().FSalle->Get(Salle("B12"));
  EXPECT_EQ(b12.Capacite, 32u);
  EXPECT_EQ(b12.EmailResponsable, "autre@ecole.fr") << "the responsible's e-mail is written";
  EXPECT_EQ(B().FSalle->Get(Salle("B13")).Infos, "Arts");
}

TEST_F(ImportsProduit, ARoomWithoutNameIsRefusedButAcceptedInASimulation) {
  const std::vector<std::string> images = E.Images();
  auto import = Table<TImportSalle>();
  const TResultat simulation = Importer(*import, {"NOM", "CAPACITE"}, "<LABOS>;12\n", true);
  EXPECT_EQ(simulation.Acceptees, 1);
  EXPECT_TRUE(simulation.Problemes.empty());
  const TResultat r = Importer(*import, {"NOM", "CAPACITE"}, "<LABOS>;12\n;30\n");
  EXPECT_EQ(r.Acceptees, 0);
  EXPECT_EQ(r.Problemes, (std::vector<std::string>{"1:32", "2:21 Le champ obligatoire \"NOM\" est vide"}));
  EXPECT_EQ(r.Rapport, "Aucune nouvelle donnée n'a été importée");
  EXPECT_EQ(E.Images(), images) << "a file whose every line is refused changes no table";
}

TEST_F(ImportsProduit, ARefusedWriteIsInTheReportAndChangesNothing) {
  E.Salle("B12");
  auto import = Table<TImportSalle>();
  E.Espion->Oublier();
  E.Espion->RangRefuse = 1;  // the capacity's change of the first line
  const TResultat r = Importer(*import, {"NOM", "CAPACITE"}, "B12;30\nB14;10\n");
  EXPECT_EQ(r.Acceptees, 2);
  EXPECT_EQ(r.Rapport, "\r\n- Une salle a été ajoutée\r\n\r\nUne ligne n'a pas été traitée correctement");
  EXPECT_EQ(B().FSalle->Get(Salle("B12")).Capacite, 0u);
  EXPECT_EQ(E.Espion->Appels.front(), "IServiceSalle");
}

// Bad input, line by line: the engine's code and the field's message, and the record the line after the
// bad one still makes (a torn last line, its quote never closed, gives the rest of the line as its field).
TEST_F(ImportsProduit, BadInputIsReportedLineByLine) {
  struct Cas {
    const char* Nom;
    bool Salles;
    std::string Texte;
    std::vector<std::string> Attendus;  // the beginnings of the problems, in order
    std::string Faite;                  // the room or subject label the file still makes
  };
  const Cas cas[] = {
      {"TexteDansCouleur", false, "HISTOIRE;HG;rouge\nPHYSIQUE;PC;12\n", {"1:21 "}, "PHYSIQUE"},
      {"TexteDansCapacite", true, "B12;trente\nB13;12\n", {"1:21 "}, "B13"},
      {"DerniereLigneCoupee", true, "B12;30\n\"Salle B", {}, "Salle B"},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TResultat r;
    if (c.Salles) {
      auto import = Table<TImportSalle>();
      r = Importer(*import, {"NOM", "CAPACITE"}, c.Texte);
      EXPECT_NE(Salle(c.Faite), 0u);
    } else {
      auto import = Table<TImportMatiere>();
      r = Importer(*import, {"LIBELLE", "CODE", "COULEUR"}, c.Texte);
      EXPECT_NE(B().FMatiere->NumeroArticleDeLibelleEtCode(c.Faite, "PC"), 0u);
    }
    ASSERT_EQ(r.Problemes.size(), c.Attendus.size()) << ::testing::PrintToString(r.Problemes);
    for (size_t i = 0; i < c.Attendus.size(); ++i)
      EXPECT_EQ(r.Problemes[i].rfind(c.Attendus[i], 0), 0u) << r.Problemes[i];
  }
  // NUL bytes: the text is refused before its first line, nothing written.
  const std::vector<std::string> images = E.Images();
  auto import = Table<TImportSalle>();
  EXPECT_THROW(Importer(*import, {"NOM"}, std::string("B12\nB1\0003\n", 9)), ETexteImportIllisible);
  EXPECT_EQ(E.Images(), images);
}

// The headless run: a saved format's source settings and correspondence, the problems and the report
// line by line, the completeness answered; an unknown table refused.
TEST_F(ImportsProduit, TheHeadlessRunReadsTheSavedFormat) {
  DossierTemporaire dossier;
  const std::string format = dossier.Chemin() + "/format.XML";
  EcrireFichier(format,
                "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<IMPORT>\n"
                "  <Proprietes nom=\"GENERAL\">\n    <Boolean nom=\"AVECENTETE\" val=\"-1\"/>\n"
                "    <Integer nom=\"LIGNESENTETE\" val=\"1\"/>\n    <Integer nom=\"SEPARATEUR\" val=\"59\"/>\n"
                "  </Proprietes>\n  <Proprietes nom=\"Salles\">\n    <String nom=\"1\">NOM</String>\n"
                "    <String nom=\"2\">CAPACITE</String>\n  </Proprietes>\n</IMPORT>\n");
  const std::string fichier = dossier.Chemin() + "/salles.txt";
  EcrireFichier(fichier, "Nom;Capacité\r\nB12;30\r\n;12\r\n");
  UniqueObjet<TImportServeurProgramme> programme(Creer<TImportServeurProgramme>());
  std::vector<std::string> lignes;
  EXPECT_FALSE(programme->Importer("Salles", format, fichier, [&](const std::string& l) { lignes.push_back(l); }));
  EXPECT_EQ(lignes,
            (std::vector<std::string>{"Ligne 2 : Le champ obligatoire \"NOM\" est vide", "- Une salle a été ajoutée"}));
  EXPECT_EQ(B().FSalle->Get(Salle("B12")).Capacite, 30u);
  EXPECT_THROW(programme->Importer("Inconnue", format, fichier, [](const std::string&) {}), Exception);
  EXPECT_THROW(programme->Importer("Matieres", format, fichier, [](const std::string&) {}), Exception)
      << "the format gives no column to the subject's label";
}

TEST(CataloguesImportProduit, EachCatalogueHasItsColumnsInOrder) {
  auto noms = [](const std::vector<TypeViewImportExportChamp>& AChamps) {
    std::string texte;
    for (const TypeViewImportExportChamp& c : AChamps)
      texte += c.NomRef + std::string(":") + std::to_string(c.TailleFixe) + " ";
    return texte;
  };
  EXPECT_EQ(noms(CatalogueMatieres()), "NUMERO:10 CODE:16 LIBELLE:30 FAMILLES:255 COULEUR:30 ");
  EXPECT_EQ(noms(CatalogueClasses()),
            "NUMERO:10 NOM:100 EFF_SAISI:8 EFF_CALC:8 EFF_SouC:8 EFFECTIF:8 NIVEAU:8 FAMILLES:255 DEMI_PENS:6 MEF:255 "
            "INFOS:40 TOP:255 MH:6 OCCUP:8 PROF_PRINC:94 ");
  EXPECT_EQ(noms(CatalogueSalles()), "NUMERO:10 NOM:15 CAPACITE:8 NOMBRE:8 OCCUPATION:8 MAIL:60 INFOS:255 ");
  EXPECT_EQ(noms(CatalogueGroupes()),
            "NUMERO:10 NOM:16 EFF_SAISI:8 EFF_CALC:8 EFFECTIF:8 NIVEAU:8 OCCUPATION:8 CALENDRIER:255 ");
  EXPECT_EQ(CatalogueSalles()[5].NomAffichage, "EMail du reponsable");
}

}  // namespace NV_FICHIER
}  // namespace nv::test
