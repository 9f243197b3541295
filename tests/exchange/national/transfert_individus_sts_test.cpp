// The transfers of the STS-Web individuals over the product's real services: the teacher test of each
// type and function, the GEP teacher made of a teacher only, a new teacher made and related to it, an
// existing one matched by its GEP teacher's name or by its usual name alone and updated, a homonym of
// another individual number given a counter, and the counter that keeps name and number in 30 characters.
#include "exchange/national/transfert_individus_sts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/support/moteur_sts_essai.h"
#include "model/shared/table_drv_discipline.h"
#include "model/shared/table_drv_discipline_gep.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_fonction_prof.h"
#include "model/shared/table_drv_grades_statuts.h"
#include "model/shared/table_drv_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"
#include "model/timetable/table_zyv_relations_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

using A = TypeArticle;
using R = TypeRessourceProfesseur;

// An individual read from its tags; the transient copy given back by the holder.
struct TIndividu {
  TMoteurSTSEssai& M;
  TArticleIndividu* Article;
  TIndividu(TMoteurSTSEssai& AMoteur, const TBalises& ABalises)
      : M(AMoteur),
        // exact: the individuals' table holds individuals.
        Article(static_cast<TArticleIndividu*>(
            AMoteur.T(A::AR_INDIVIDU)->AccederParNumero(AMoteur.Lire(A::AR_INDIVIDU, ABalises), maTransitoire))) {
    Article->SetImportExport(&AMoteur.E);
  }
  ~TIndividu() { Article->LibererTransitoire(); }
  TIndividu(const TIndividu&) = delete;
  TIndividu& operator=(const TIndividu&) = delete;
};

struct TCasProfesseur {
  const char* Type;
  const char* Fonction;  // "" for none
  bool Professeur;
  R Genre;  // the kind found, RP_Local before the test
};

class EstUnProfesseurSTS : public ::testing::TestWithParam<TCasProfesseur> {};

TEST_P(EstUnProfesseurSTS, SelonLeTypeEtLaFonction) {
  TMoteurSTSEssai m;
  TBalises balises = {{"TYPE", GetParam().Type}, {"ID", "1001"}, {"NOM_USAGE", "MARTIN"}};
  if (*GetParam().Fonction) balises.emplace_back("FONCTION", GetParam().Fonction);
  TIndividu i(m, balises);
  R genre = R::RP_Local;
  EXPECT_EQ(EstUnProfesseur(*i.Article, genre), GetParam().Professeur);
  EXPECT_EQ(genre, GetParam().Genre);
}

INSTANTIATE_TEST_SUITE_P(
    Individus, EstUnProfesseurSTS,
    ::testing::Values(TCasProfesseur{"EPP", "", true, R::RP_Epp}, TCasProfesseur{"epp", "ENS", true, R::RP_Epp},
                      TCasProfesseur{"EPP", "fij", true, R::RP_Epp}, TCasProfesseur{"EPP", "DIR", false, R::RP_Epp},
                      TCasProfesseur{"LOCAL", "", true, R::RP_Local}, TCasProfesseur{"local", "DIR", true, R::RP_Local},
                      TCasProfesseur{"AUTRE", "ENS", false, R::RP_Local}));

// The product base with its establishment and services, and an engine of the teacher-services import.
struct TImportVS {
  TBaseImportEssai Essai;
  TMoteurSTSEssai M{TypeTraitementGEP::TG_ImporterVSEnseignants};
  TImportVS() {
    TBaseXiZYV& b = Essai.B();
    if (b.FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*b.FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  }
  TBaseXiZYV& B() { return Essai.B(); }
  uint32_t Professeur(const std::string& ANom, const std::string& APrenom, const std::string& AIndividu = "") {
    return Essai.Base.Article(*B().FProfesseur, [&](TypeProfesseur& p) {
      p.Nom = ANom;
      p.Prenom = APrenom;
      p.NumeroIndividu = AIndividu;
    });
  }
  uint32_t ProfesseurDeNom(const std::string& ANom, const std::string& APrenom) {
    for (uint32_t n : B().FProfesseur->NumerosArticles())
      if (B().FProfesseur->Get(n).Nom.EgalChaine(ANom) && B().FProfesseur->Get(n).Prenom.EgalChaine(APrenom)) return n;
    return 0;
  }
  uint32_t ProfesseursGEP() { return static_cast<uint32_t>(B().FProfesseurGEP->NumerosArticles().size()); }
  IPtr<IErreurStatut> Importer(const TBalises& ABalises, uint8_t AOptions) {
    TIndividu i(M, ABalises);
    return TransfererIndividuVS(*i.Article, AOptions);
  }
};

TBalises Individu(const char* AId, const char* ANom, const char* APrenom, const char* AFonction = "ENS",
                  const char* AGrade = "CERTIFIE") {
  return {{"TYPE", "epp"},
          {"ID", AId},
          {"NOM_USAGE", ANom},
          {"NOM_PATRONYMIQUE", ANom},
          {"PRENOM", APrenom},
          {"SEXE", "2"},
          {"DATE_NAISSANCE", "1970-05-17"},
          {"FONCTION", AFonction},
          {"GRADE", AGrade}};
}

// The records of a table of labels bearing that label, their number in ANombre.
template <class T>
uint32_t DeLibelle(T& ATable, const std::string& ALibelle, int32_t& ANombre) {
  uint32_t trouve = 0;
  ANombre = 0;
  for (uint32_t n : ATable.NumerosArticles())
    if (ATable.Get(n).Libelle.EgalChaine(ALibelle)) {
      trouve = n;
      ++ANombre;
    }
  return trouve;
}

TEST(TransfertIndividusSTS, NouveauProfesseurCreeEtRelieASonProfesseurGEP) {
  TImportVS e;
  const uint32_t geps = e.ProfesseursGEP();
  EXPECT_EQ(e.Importer(Individu("1001", "MARTIN", "CLAIRE"), 3), nullptr);
  ASSERT_EQ(e.ProfesseursGEP(), geps + 1);
  const uint32_t cree = e.ProfesseurDeNom("MARTIN", "CLAIRE");
  ASSERT_NE(cree, 0u);
  EXPECT_EQ(e.B().FProfesseur->Get(cree).NumeroIndividu.VersChaine(), "1001");
  EXPECT_DOUBLE_EQ(e.B().FProfesseur->Get(cree).DateNaissance, TConversionImportExport::ConvertirEnDate("1970-05-17"));
  EXPECT_TRUE(e.M.E.ProfsImportes().contains(cree));
  const auto relations = e.B().FRelationProfesseurProfesseurGEP->NumerosArticlesDeProfesseurNumero(cree);
  ASSERT_EQ(relations.size(), 1u);
  const uint32_t gep = e.B().FRelationProfesseurProfesseurGEP->Get(relations.front()).NumeroProfesseurGEP;
  EXPECT_EQ(e.B().FProfesseurGEP->Get(gep).NumeroIndividu.VersChaine(), "1001");
  EXPECT_EQ(e.B().FProfesseurGEP->Get(gep).Nom.VersChaine(), "MARTIN");
  // Read again by the import of another file: matched through the relation, nothing created twice.
  TMoteurSTSEssai autre(TypeTraitementGEP::TG_ImporterVSEnseignants);
  TIndividu encore(autre, Individu("1001", "MARTIN", "CLAIRE"));
  EXPECT_EQ(TransfererIndividuVS(*encore.Article, 3), nullptr);
  EXPECT_EQ(e.ProfesseurDeNom("MARTIN1", "CLAIRE"), 0u);
  EXPECT_TRUE(autre.E.ProfsImportes().empty());
}

TEST(TransfertIndividusSTS, GradeEtFonctionTrouvesOuCreesUneFois) {
  TImportVS e;
  EXPECT_EQ(e.Importer(Individu("1001", "MARTIN", "CLAIRE"), 3), nullptr);
  EXPECT_EQ(e.Importer(Individu("1002", "DUPONT", "PAUL"), 3), nullptr);
  int32_t grades = 0, fonctions = 0;
  const uint32_t certifie = DeLibelle(*e.B().FGrade, "CERTIFIE", grades);
  const uint32_t ens = DeLibelle(*e.B().FFonctionProf, "ENS", fonctions);
  EXPECT_EQ(grades, 1);
  EXPECT_EQ(fonctions, 1);
  for (const uint32_t p : {e.ProfesseurDeNom("MARTIN", "CLAIRE"), e.ProfesseurDeNom("DUPONT", "PAUL")}) {
    ASSERT_NE(p, 0u);
    EXPECT_EQ(e.B().FProfesseur->Get(p).NumeroGrade, certifie);
    EXPECT_EQ(e.B().FProfesseur->Get(p).NumeroFonctionProf, ens);
  }
  // Another grade read for a teacher found: the teacher takes it and counts as updated.
  TMoteurSTSEssai autre(TypeTraitementGEP::TG_ImporterVSEnseignants);
  TIndividu i(autre, Individu("1001", "MARTIN", "CLAIRE", "ENS", "AGREGE"));
  EXPECT_EQ(TransfererIndividuVS(*i.Article, 3), nullptr);
  const uint32_t agrege = DeLibelle(*e.B().FGrade, "AGREGE", grades);
  ASSERT_NE(agrege, 0u);
  const uint32_t martin = e.ProfesseurDeNom("MARTIN", "CLAIRE");
  EXPECT_EQ(e.B().FProfesseur->Get(martin).NumeroGrade, agrege);
  EXPECT_TRUE(autre.E.ProfMAJ().contains(martin));
}

TEST(TransfertIndividusSTS, PasUnProfesseurRienDansLaBase) {
  TImportVS e;
  const uint32_t geps = e.ProfesseursGEP();
  const size_t professeurs = e.B().FProfesseur->NumerosArticles().size();
  EXPECT_EQ(e.Importer(Individu("1002", "DIRECTEUR", "JEAN", "DIR"), 3), nullptr);
  EXPECT_EQ(e.ProfesseursGEP(), geps);
  EXPECT_EQ(e.B().FProfesseur->NumerosArticles().size(), professeurs);
}

TEST(TransfertIndividusSTS, HomonymeDUnAutreIndividuPrendUnCompteur) {
  TImportVS e;
  e.Professeur("MARTIN", "CLAIRE", "999");
  EXPECT_EQ(e.Importer(Individu("1001", "MARTIN", "CLAIRE"), 3), nullptr);
  EXPECT_NE(e.ProfesseurDeNom("MARTIN1", "CLAIRE"), 0u);
  // MARTIN1 taken too: the next individual of that name gets 2.
  EXPECT_EQ(e.Importer(Individu("1003", "MARTIN", "CLAIRE"), 3), nullptr);
  EXPECT_NE(e.ProfesseurDeNom("MARTIN2", "CLAIRE"), 0u);
}

TEST(TransfertIndividusSTS, CompteurGardeNomEtNombreEnTrenteCaracteres) {
  TImportVS e;
  const std::string nom = "ABCDEFGHIJKLMNOPQRSTUVWXYZABC";  // 29 characters
  ASSERT_EQ(nom.size(), 29u);
  e.Professeur(nom, "P");
  for (int i = 1; i <= 9; ++i) e.Professeur(nom + std::to_string(i), "P");
  for (int i = 10; i <= 11; ++i) e.Professeur(nom.substr(0, 28) + std::to_string(i), "P");
  EXPECT_EQ(NomNouveauProfesseur(e.B(), nom, "P"), nom.substr(0, 28) + "12");
  EXPECT_EQ(NomNouveauProfesseur(e.B(), nom, "Q"), nom);
}

TEST(TransfertIndividusSTS, ProfesseurTrouveMisAJour) {
  TImportVS e;
  const uint32_t dupont = e.Professeur("DUPONT", "PAUL");
  const uint32_t durand = e.Professeur("DURAND", "");
  const size_t professeurs = e.B().FProfesseur->NumerosArticles().size();
  // By the GEP teacher's name and first name: the birth date brought in.
  EXPECT_EQ(e.Importer(Individu("2001", "DUPONT", "PAUL"), 3), nullptr);
  EXPECT_DOUBLE_EQ(e.B().FProfesseur->Get(dupont).DateNaissance,
                   TConversionImportExport::ConvertirEnDate("1970-05-17"));
  EXPECT_TRUE(e.M.E.ProfMAJ().contains(dupont));
  // By the usual name alone: the first name given.
  EXPECT_EQ(e.Importer(Individu("2002", "DURAND", "LUC"), 3), nullptr);
  EXPECT_EQ(e.B().FProfesseur->Get(durand).Prenom.VersChaine(), "LUC");
  EXPECT_EQ(e.B().FProfesseur->NumerosArticles().size(), professeurs);
  EXPECT_TRUE(e.M.E.ProfsImportes().empty());
}

TEST(TransfertIndividusSTS, OptionsChoisiesSeules) {
  TImportVS e;
  const uint32_t dupont = e.Professeur("DUPONT", "PAUL");
  const size_t professeurs = e.B().FProfesseur->NumerosArticles().size();
  // Update only: the missing teacher is not created.
  EXPECT_EQ(e.Importer(Individu("1001", "MARTIN", "CLAIRE"), OptionImportVSMettreAJour), nullptr);
  EXPECT_EQ(e.B().FProfesseur->NumerosArticles().size(), professeurs);
  // Create only: the teacher found is left as it is.
  EXPECT_EQ(e.Importer(Individu("2001", "DUPONT", "PAUL"), OptionImportVSImporterNouveaux), nullptr);
  EXPECT_DOUBLE_EQ(e.B().FProfesseur->Get(dupont).DateNaissance, 0.0);
  EXPECT_EQ(e.B().FProfesseur->NumerosArticles().size(), professeurs);
  // No option: nothing at all, not even the GEP teacher.
  const uint32_t geps = e.ProfesseursGEP();
  EXPECT_EQ(e.Importer(Individu("3001", "DUBOIS", "ANNE"), 0), nullptr);
  EXPECT_EQ(e.ProfesseursGEP(), geps);
}

// A discipline of the individual read, through its transfer.
IPtr<IErreurStatut> TransfererDiscipline(TMoteurSTSEssai& AMoteur, TIndividu& AIndividu, const char* ACode,
                                         const char* AHeures) {
  const uint32_t n = AMoteur.Lire(A::AR_PROF_DISC, {{"CODE", ACode}, {"NB_HEURES", AHeures}, {"LIBELLE_COURT", "LIB"}},
                                  static_cast<uint32_t>(AIndividu.Article->NumeroArticle()), A::AR_INDIVIDU);
  // exact: the disciplines' table holds disciplines.
  auto* discipline =
      static_cast<TArticleDisciplineProfesseur*>(AMoteur.T(A::AR_PROF_DISC)->AccederParNumero(n, maTransitoire));
  discipline->SetImportExport(&AMoteur.E);
  IPtr<IErreurStatut> statut = TransfererDisciplineVS(*discipline);
  discipline->LibererTransitoire();
  return statut;
}

uint32_t DisciplineDeNom(TBaseXiZYV& ABase, const std::string& ANom) {
  for (uint32_t n : ABase.FDiscipline->NumerosArticles())
    if (ABase.FDiscipline->Get(n).Nom.EgalChaine(ANom)) return n;
  return 0;
}

TEST(TransfertIndividusSTS, DisciplineDonneeAuProfesseurSansDiscipline) {
  TImportVS e;
  TIndividu i(e.M, Individu("1001", "MARTIN", "CLAIRE"));
  ASSERT_EQ(TransfererIndividuVS(*i.Article, 3), nullptr);
  const uint32_t martin = e.ProfesseurDeNom("MARTIN", "CLAIRE");
  ASSERT_NE(martin, 0u);
  EXPECT_EQ(TransfererDiscipline(e.M, i, "L0422", "18"), nullptr);
  const uint32_t discipline = DisciplineDeNom(e.B(), "L0422");
  ASSERT_NE(discipline, 0u);
  EXPECT_EQ(e.B().FDiscipline->Get(discipline).Libelle.VersChaine(), "LIB");
  const uint32_t gep = e.B().FDiscipline->Get(discipline).NumeroDisciplineGEP;
  ASSERT_NE(gep, 0u);
  EXPECT_EQ(e.B().FDisciplineGEP->Get(gep).Nom.VersChaine(), "L0422");
  EXPECT_EQ(e.B().FProfesseur->Get(martin).NumeroDiscipline, discipline);
  EXPECT_EQ(e.B().FProfesseur->Get(martin).NumeroDisciplineRecrut, discipline);
  // A second discipline leaves the teacher's first one.
  EXPECT_EQ(TransfererDiscipline(e.M, i, "L1300", "4"), nullptr);
  EXPECT_EQ(e.B().FProfesseur->Get(martin).NumeroDiscipline, discipline);
}

TEST(TransfertIndividusSTS, DisciplineSansHeuresPositivesIgnoree) {
  TImportVS e;
  TIndividu i(e.M, Individu("1001", "MARTIN", "CLAIRE"));
  ASSERT_EQ(TransfererIndividuVS(*i.Article, 3), nullptr);
  const size_t disciplines = e.B().FDiscipline->NumerosArticles().size();
  // A teacher's smaller discipline carries -1 day once its hours went to the largest, an empty one none.
  EXPECT_EQ(TransfererDiscipline(e.M, i, "L0422", "-24"), nullptr);
  EXPECT_EQ(TransfererDiscipline(e.M, i, "L1300", "0"), nullptr);
  EXPECT_EQ(e.B().FDiscipline->NumerosArticles().size(), disciplines);
  EXPECT_EQ(e.B().FProfesseur->Get(e.ProfesseurDeNom("MARTIN", "CLAIRE")).NumeroDiscipline, 0u);
}

TEST(TransfertIndividusSTS, IndividuSansProfesseurNeDonneSaDisciplineAPersonne) {
  TImportVS e;
  // A teacher whose number could be the GEP teacher's, which the individual translated to at first.
  for (int k = 0; k < 3; ++k) e.Professeur("AUTRE" + std::to_string(k), "X");
  TIndividu i(e.M, Individu("1001", "MARTIN", "CLAIRE"));
  ASSERT_EQ(TransfererIndividuVS(*i.Article, OptionImportVSMettreAJour), nullptr);
  uint32_t traduit = 0;
  EXPECT_FALSE(i.Article->Translater(A::AR_INDIVIDU, static_cast<uint32_t>(i.Article->NumeroArticle()), traduit));
  EXPECT_EQ(TransfererDiscipline(e.M, i, "L0422", "18"), nullptr);
  for (uint32_t n : e.B().FProfesseur->NumerosArticles()) EXPECT_EQ(e.B().FProfesseur->Get(n).NumeroDiscipline, 0u);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
