// The reading of a GEP folder on the base the server program serves (its base side over a temporary data
// folder) while a scripted client is logged into the server component (serveur/support/base_servie_client_essai.h):
// the readers' changes, the clearing before a second reading included, and a pupils' reading after them,
// reach the client as notifications naming the GEP tables; the base closed without being saved holds
// what the readings left from its journal alone, and saved, closed and reopened it holds the same; so do
// the import's teachers, classes and subjects, whose changes reach the client too, and its courses, pupils,
// guardians and families. A file
// another process holds is skipped with the message of a file that cannot be opened, the others read.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/flux.h"
#include "core/infos_champs.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "core/support/octets.h"
#include "core/support/processus.h"
#include "core/support/versions.h"
#include "exchange/gep/fichier_dbase.h"
#include "exchange/gep/import_gep.h"
#include "exchange/gep/lecture_dossier_gep.h"
#include "exchange/gep/modele_gep.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "kernel/interlocuteurs.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_division_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_matiere_gep.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/shared/table_drv_responsable.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "model/timetable/table_zyv_cours.h"
#include "model/timetable/table_zyv_eleve.h"
#include "model/timetable/table_zyv_eleve_gep.h"
#include "model/timetable/table_zyv_relation_ressource_eleve.h"
#include "net/transport/codes_ordres.h"
#include "net/transport/ordres_tcp.h"
#include "serveur/support/base_servie_client_essai.h"

namespace nv::test {
namespace NV_FICHIER {

// The files of a small school: one subject, one teacher, the divisions given, a group in the first of
// them, two services, a family and the pupils given, the first in the group.
std::vector<std::string> Fichiers(const std::string& ADivisions, const std::string& AEleves) {
  return {"X_PRG.DBF@MATIMN C(6); MEFLCF C(6); MEFLCM C(5); PRGELE C(1)=",
          "X_TMT.DBF@MATIMN C(6); MATILC C(25)=MATH|Maths",
          "X_TMC.DBF@MOCOCO C(2)=CG",
          "X_IND.DBF@NUMIND C(10); AINOMU C(30); AIPREN C(16)=101|DUPONT|Anne",
          "X_DIV.DBF@DIVCOD C(8); DIVEFCO N(4,0)=" + ADivisions,
          "X_GRO.DBF@GROCOD C(8); GROEFCO N(4,0)=LATIN|8",
          "X_GPD.DBF@GROCOD C(8); DIVCOD C(8); GPDEFCO N(4,0)=LATIN|3A|5",
          "X_MEN.DBF@MATIMN C(6); MENNUM C(5); MOCOCO C(2); NUMIND C(10); ELSTTY C(1); ELSTCO C(8)="
          "MATH|A0007|CG|101|D|3A;MATH|A0008|CG|101|G|LATIN",
          "F_ERE.DBF@ERENO C(10); ERENOM C(20); EREPRE C(25); EREADR C(40)=5|DURAND|Marc|1 rue A",
          "F_ELE.DBF@ELENOET C(11); ELENOM C(25); ELEPRE C(25); ELEDATNAIS D; DIVCOD C(8); ERENO C(10)=" + AEleves,
          "F_EAG.DBF@ELENOET C(11); GROCOD C(8)=0001|LATIN"};
}

// The stored GEP tables of a base, each live article with its number and fields; the pupils by their
// stored fields (their family and their mark to be processed live in memory only, as the guardians'
// tables do).
std::vector<std::string> TablesGEP(TBaseXiZYV& ABase) {
  std::vector<std::string> images;
  for (uint32_t n : ABase.FEleveGEP->NumerosArticles()) {
    const TypeEleveGEP e = ABase.FEleveGEP->Get(n);
    images.push_back(std::to_string(n) + ":" + std::string(e.Nom) + " " + std::string(e.Prenom) + " " +
                     std::string(e.NumeroDansEtablissement) + " " + std::to_string(e.NumeroDivision));
  }
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TXiClientServeur_& table = *ABase.TableDIndice(i);
    const std::string nom = table.ClassName();
    if (nom.find("GEP") == std::string::npos || nom == "TXiEleveGEP" || nom == "TXiResponsableGEP" ||
        nom == "TXiResponsablesEleveGEP")
      continue;
    std::string image = nom + "\n";
    for (uint32_t n : table.NumerosArticles()) {
      image += std::to_string(n) + ":";
      for (const std::string& champ : table.GetInfosChamps()->StrContenu(table.ContenuArticle_(n), true))
        image += champ + ";";
      image += "\n";
    }
    images.push_back(image);
  }
  return images;
}

class LectureDossierGEPServeur : public BaseServieAvecClient {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt("exchange_gep_tests"); }

  // The folder read on the served base for a build (or that processing); false when the reading was
  // abandoned.
  bool Lire(const std::string& AGEP, uint16_t AModes = ModeGEPConstruireBase) {
    TLectureDossierGEP lecture(AModes, TypeModeImportExport::ImportGEP, Actions);
    int32_t trouves = 0;
    return lecture.Decrire(AGEP, true, trouves) && lecture.Lire(0);
  }

  TActionsLectureGEPBase Actions;
};

TEST_F(LectureDossierGEPServeur, LesChangementsDesLecteursSontNotifiesJournalisesEtEnregistres) {
  DossierTemporaire premier, second;
  ASSERT_TRUE(EcrireDossierGEP(premier.Chemin(), Fichiers("3A|20;3B|24", "0001|DURAND|Lea|20100305|3A|5")));
  ASSERT_TRUE(EcrireDossierGEP(second.Chemin(), Fichiers("3A|21",
                                                         "0001|DURAND|Lea|20100305|3A|5;"
                                                         "0002|MOREAU|Paul|20100306|3A|")));
  ASSERT_TRUE(Lire(premier.Chemin()));
  // The divisions and the class part "3A LATIN" of the group's link.
  EXPECT_EQ(Servie().FDivisionGEP->NombreArticles(), 3u);
  const std::string premiere = Notifie();
  for (const char* table : {"MATIEREGEP", "PROFESSEURGEP", "GROUPEGEP", "RELATIONGROUPEDIVISIONGEP", "SERVICEGEP"})
    EXPECT_GT(Changements(premiere, table), 0u) << table;
  EXPECT_EQ(Changements(premiere, "DIVISIONGEP"), 3u);

  // The second reading clears the GEP tables first: the division the files no longer hold is gone, and
  // the client is told of the three deletions and the two creations.
  ASSERT_TRUE(Lire(second.Chemin()));
  ASSERT_EQ(Servie().FDivisionGEP->NombreArticles(), 2u);
  const std::string seconde = Notifie();
  EXPECT_EQ(Changements(seconde, "DIVISIONGEP"), 5u);
  EXPECT_EQ(Changements(seconde, "SERVICEGEP"), 4u);
  // A pupils' reading of the same folder: the pupils, their group and their family.
  EXPECT_EQ(Servie().FEleveGEP->NombreArticles(), 0u);
  ASSERT_TRUE(Lire(second.Chemin(), ModeGEPImporterEleves));
  EXPECT_EQ(Servie().FEleveGEP->NombreArticles(), 2u);
  EXPECT_EQ(Servie().FRelationGroupeEleveGEP->NombreArticles(), 1u);
  EXPECT_EQ(Servie().FResponsablesEleveGEP->NombreArticles(), 1u);
  EXPECT_GE(Changements(Notifie(), "ELEVEGEP"), 2u);
  const std::vector<std::string> lues = TablesGEP(Servie());

  // Closed without being saved: the journal alone gives the base back as the readings left it.
  ASSERT_NO_FATAL_FAILURE(RouvrirSansEnregistrer());
  EXPECT_EQ(TablesGEP(Servie()), lues);
  // Saved, closed and reopened: the same.
  ASSERT_NO_FATAL_FAILURE(RouvrirApresEnregistrement());
  EXPECT_EQ(TablesGEP(Servie()), lues);
}

// The timetable's records an import makes: teachers, classes and subjects with their GEP links.
std::vector<std::string> Importes(TBaseXiZYV& ABase) {
  std::vector<std::string> lignes;
  for (uint32_t n : ABase.FProfesseur->NumerosArticles())
    if (const TypeProfesseur p = ABase.FProfesseur->Get(n); !p.NumeroIndividu.VersChaine().empty())
      lignes.push_back("professeur " + p.Nom.VersChaine() + " " + p.NumeroIndividu.VersChaine());
  for (uint32_t n : ABase.FClasse->NumerosArticles())
    if (const TypeClasse c = ABase.FClasse->Get(n); c.NumeroDivisionGEP)
      lignes.push_back("classe " + c.Nom.VersChaine() + " " + std::to_string(c.NumeroDivisionGEP));
  for (uint32_t n : ABase.FMatiere->NumerosArticles())
    if (const TypeMatiere m = ABase.FMatiere->Get(n); !m.Code.empty()) lignes.push_back("matiere " + m.Code);
  return lignes;
}

TEST_F(LectureDossierGEPServeur, LImportDansLaBaseServieEstNotifieJournaliseEtEnregistre) {
  DossierTemporaire gep;
  ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), Fichiers("3A|20;3B|24", "0001|DURAND|Lea|20100305|3A|5")));
  ASSERT_TRUE(Lire(gep.Chemin()));
  Notifie();
  const TBilanImportGEP bilan = ImporterBaseGEP(Servie(), true);
  EXPECT_EQ(bilan.Professeurs, 1u);
  EXPECT_EQ(bilan.Classes, 2u);
  const std::string octets = Notifie();
  for (const char* table : {"PROFESSEUR", "CLASSE", "MATIERE", "RELATIONPROFESSEURPROFESSEURGEP"})
    EXPECT_GT(Changements(octets, table), 0u) << table;
  const std::vector<std::string> importes = Importes(Servie());
  EXPECT_EQ(importes, (std::vector<std::string>{"professeur DUPONT 101", "classe 3A 1", "classe 3B 2", "matiere MATH"}))
      << testing::PrintToString(importes);

  // Closed without being saved: the journal alone gives the import back; saved and reopened, the same.
  ASSERT_NO_FATAL_FAILURE(RouvrirSansEnregistrer());
  EXPECT_EQ(Importes(Servie()), importes);
  ASSERT_NO_FATAL_FAILURE(RouvrirApresEnregistrement());
  EXPECT_EQ(Importes(Servie()), importes);
}

// The timetable's courses, pupils, guardians made extracted and families (the extraction of courses and
// pupils is not stored).
std::vector<std::string> ElevesEtCours(TBaseXiZYV& ABase) {
  std::vector<std::string> lignes;
  for (uint32_t n : ABase.FCours->NumerosArticles())
    lignes.push_back("cours " + std::to_string(ABase.FCours->Get(n).Duree));
  for (uint32_t n : ABase.FEleve->NumerosArticles()) {
    const TypeEleve e = ABase.FEleve->Get(n);
    const uint32_t classe = ABase.FRelationRessourceEleve->NumeroDerniereClasseDeLEleve(n);
    lignes.push_back("eleve " + e.Nom.VersChaine() + " " + e.Prenom.VersChaine() + " " +
                     (classe ? ABase.FClasse->Get(classe).Nom.VersChaine() : "-") + " " +
                     e.NomDivisionGEP.VersChaine());
  }
  for (uint32_t n : ABase.FResponsable->NumerosArticles())
    if (const TypeResponsable r = ABase.FResponsable->Get(n); r.EstExtrait)
      lignes.push_back("responsable " + r.Nom + " " + r.Prenoms);
  for (uint32_t n : ABase.FResponsablesEleve->NumerosArticles()) {
    const TypeResponsablesEleve f = ABase.FResponsablesEleve->Get(n);
    lignes.push_back("famille " + ABase.FEleve->Get(f.NumeroEleve).Prenom.VersChaine() + " " +
                     (f.NumeroResponsable1 ? ABase.FResponsable->Get(f.NumeroResponsable1).Prenoms : "-") + " " +
                     std::to_string(f.NumeroEREGEP));
  }
  return lignes;
}

TEST_F(LectureDossierGEPServeur, LesElevesEtLeursFamillesDansLaBaseServieSontNotifiesEtEnregistres) {
  DossierTemporaire gep;
  std::vector<std::string> fichiers =
      Fichiers("3A|20;3B|24", "0001|DURAND|Lea|20100305|3A|5;0002|DURAND|Paul|20100306|3A|5");
  // The services teach: two hours to the division, one to the group.
  for (std::string& f : fichiers)
    if (f.rfind("X_MEN.DBF", 0) == 0)
      f = "X_MEN.DBF@MATIMN C(6); MENNUM C(5); MOCOCO C(2); NUMIND C(10); ELSTTY C(1); ELSTCO C(8); MENHAG N(5,2)="
          "MATH|A0007|CG|101|D|3A|2;MATH|A0008|CG|101|G|LATIN|1";
  ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), fichiers));
  ASSERT_TRUE(Lire(gep.Chemin()));
  const TBilanImportGEP bilan = ImporterBaseGEP(Servie(), true);
  EXPECT_GT(bilan.Cours, 0u);
  ASSERT_TRUE(Lire(gep.Chemin(), ModeGEPImporterEleves));
  Notifie();
  SetModesTraitementGEP(ModeGEPImporterEleves);
  const TBilanElevesGEP eleves = ImporterElevesGEP(Servie(), true);
  SetModesTraitementGEP(0);
  EXPECT_FALSE(eleves.Abandonne);
  EXPECT_EQ(eleves.Texte, "2 élèves extraits ont été importés.");
  const std::string octets = Notifie();
  for (const char* table : {"ELEVE", "RESPONSABLE", "RESPONSABLESELEVE"})
    EXPECT_GT(Changements(octets, table), 0u) << table;
  const std::vector<std::string> importes = ElevesEtCours(Servie());
  ASSERT_GE(importes.size(), bilan.Cours);
  const std::vector<std::string> autres(importes.begin() + static_cast<std::ptrdiff_t>(bilan.Cours), importes.end());
  EXPECT_EQ(autres, (std::vector<std::string>{"eleve DURAND Lea 3A 3A", "eleve DURAND Paul 3A 3A",
                                              "responsable DURAND Marc", "famille Lea Marc 5", "famille Paul Marc 5"}))
      << testing::PrintToString(importes);

  // Closed without being saved: the journal alone gives them back; saved and reopened, the same.
  ASSERT_NO_FATAL_FAILURE(RouvrirSansEnregistrer());
  EXPECT_EQ(ElevesEtCours(Servie()), importes);
  ASSERT_NO_FATAL_FAILURE(RouvrirApresEnregistrement());
  EXPECT_EQ(ElevesEtCours(Servie()), importes);
}

TEST_F(LectureDossierGEPServeur, UnFichierQuUnAutreProcessusTientEstPasseAvecSonMessage) {
  DossierTemporaire gep;
  ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), Fichiers("3A|20", "0001|DURAND|Lea|20100305|3A|")));
  const std::string tenu = gep.Chemin() + "/X_IND.DBF";
  TJournauxEspionEnregistre journaux;
  {
    TDetenteurAutreProcessus detenteur([&](const std::function<void()>& tenir) {
      TFileStream f(tenu, fmOpenReadWrite | fmShareDenyWrite);
      tenir();
    });
    ASSERT_TRUE(detenteur.Tient());
    ASSERT_TRUE(Lire(gep.Chemin()));
  }
  // Without the operator's windows, the box goes to the program's journal.
  std::string message = MsgDBOuvertureImpossible;
  message.replace(message.find("%s"), 2, tenu);
  std::vector<std::string> boites;
  for (const TEvenementEspion& e : journaux->Evenements)
    if (e.Categorie == "Application") boites.push_back(e.Priorite + "|" + e.Detail);
  EXPECT_EQ(boites, std::vector<std::string>{std::string(PrioriteAnomalie) + "|" + message});
  EXPECT_EQ(Servie().FProfesseurGEP->NombreArticles(), 0u);
  EXPECT_EQ(Servie().FMatiereGEP->NombreArticles(), 1u);
  EXPECT_EQ(Servie().FDivisionGEP->NombreArticles(), 2u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
