// The readers of the GEP teachers' details on files written by python3-dbf
// (tests/exchange/gep/ecrire_dossier_gep.py), over the product's own local services (the product imports'
// test base) and the reading's temporary tables: the latest occupation of a support, echelon and
// inspection of an agent kept whatever the order of the records, an inspection of another kind ignored,
// the teacher's detail record gathering them, the natures and modalities created once in their shared
// tables, and an agent's number that is not one ending the reading.
#include "exchange/gep/lecteurs_professeurs_gep.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/date_heure.h"
#include "core/support/dossier_temporaire.h"
#include "engine/domain/etablissements.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "exchange/gep/tables_temporaires_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_modalites_professeur.h"
#include "model/shared/table_drv_professeur_gep.h"

namespace nv::test {
namespace NV_FICHIER {

// The fixture's SetUp puts an establishment, a contract and a teacher in the base, Lire sends
// written files through the readers, and the tests then look at what stands in Tables. gtest
// builds a new fixture object for each test, so Tables and Lectures start afresh.
class LecteursProfesseursGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    TBaseXiZYV& base = Essai.B();
    // An establishment is added only when the base has none, so one already there is kept and is
    // the one made current below.
    if (base.FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*base.FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
    base.FContrat->SetNumeroArticleVide(Essai.Base.Article(*base.FContrat, [](TypeContrat&) {}));
    // The establishment must be current before the teacher is made, because the teacher's
    // NumeroEtablissementBase is read from it. A failed assertion here also keeps gtest from
    // running the test body.
    ASSERT_TRUE(ChoisirEtablissementCourant(base, base.FEtablissementBase->NumerosArticles()[0]));
    Professeur = Essai.Base.Article(*base.FProfesseurGEP, [&](TypeProfesseurGEP& p) {
      // The identifier ties the files to this teacher: NUMIND 101 of F_WIND, F_AFF and F_AGT finds
      // it, while 999 matches no teacher.
      p.NumeroIndividu = "101";
      p.Nom = "DUPONT";
      p.NumeroEtablissementBase = NumeroEtablissementCourant(base);
    });
    Tables.Creer();
  }

  // The files' records read by their readers, in the order given.
  void Lire(const std::vector<std::string>& AFichiers) {
    // The counter is raised before use, so the first call writes in subfolder "1" and the next in
    // "2"; files of an earlier call are not mixed with the new ones.
    const std::string dossier = Dossier / std::to_string(++Lectures);
    // In a helper, ASSERT_TRUE leaves Lire only: the calling test goes on and fails on its own
    // checks as well.
    ASSERT_TRUE(EcrireDossierGEP(dossier, AFichiers));
    TLectureGEP lecture(ModeGEPConstruireBase, TypeModeImportExport::ImportGEP);
    // The reading lives for this call alone, but the context points to the fixture's Tables, so
    // the temporary records can still be examined after Lire returns.
    TContexteLecteurGEP contexte{lecture, Actions, &Tables};
    using L = bool (*)(TContexteLecteurGEP&, TFichierDBase&);
    const std::map<std::string, L> lecteurs = {{"F_SAF.DBF", &ConvertirF_SAF},   {"F_OCC.DBF", &ConvertirF_OCC},
                                               {"F_ECH.DBF", &ConvertirF_ECH},   {"F_NTE.DBF", &ConvertirF_NTE},
                                               {"F_WIND.DBF", &ConvertirF_WIND}, {"F_TMA.DBF", &ConvertirF_TMA},
                                               {"F_AFF.DBF", &ConvertirF_AFF},   {"F_AGT.DBF", &ConvertirF_AGT}};
    for (const std::string& f : AFichiers) {
      // The file name is the part before '@': "F_OCC.DBF@SAFNUM C(8)..." gives "F_OCC.DBF". It
      // must be a key of the map, since at() throws on an unknown name.
      const std::string nom = f.substr(0, f.find('@'));
      const L lecteur = lecteurs.at(nom);
      // The vector's order is the reading order, and it matters: F_WIND comes last when it has to
      // gather supports, echelons and inspections, but before F_AFF and F_AGT, which complete the
      // records it made.
      TraiterFichierDBase(dossier + "/" + nom, [&](TFichierDBase& F) { return lecteur(contexte, F); });
    }
  }

  TBaseImportEssai Essai;
  DossierTemporaire Dossier;
  TActionsLectureGEPBase Actions;
  TTablesTemporairesGEP Tables;
  uint32_t Professeur = 0;
  int Lectures = 0;
};

TEST_F(LecteursProfesseursGEP, LesPlusRecentsSontGardesEtLaFicheDuProfesseurLesReunit) {
  // Both orders of dates are tried. Support 7 goes from 18 in 2020 to 9.5 in 2021, and agent 5
  // from echelon 3 to 4; support 8 and agent 6 present their latest record first, and it must
  // survive the older one.
  Lire({"F_SAF.DBF@SAFNUM C(8); NSAFCO C(25)=7|POSTE;8|POSTE",
        "F_OCC.DBF@SAFNUM C(8); OCCTYP C(1); OCCQS N(6,2); OCCDF D=7|P|18|20200901;7|S|9.5|20210901;"
        "8|S|4|20220901;8|P|12|20200901",
        "F_ECH.DBF@NUMAGT C(8); ECHENR C(2); ECAIDD D=5|3|20190101;5|4|20210101;6|7|20220101;6|6|20200101",
        "F_NTE.DBF@NUMAGT C(8); NOTECO C(1); NOTDAT D=5|9|20180101;5|9|20200601;5|1|20230101;6|2|20200101",
        "F_WIND.DBF@NUMIND C(10); NUMAGT C(8); SAFNUM C(8); AINADD D=101|5|7|19700412"});
  std::vector<std::string> supports;
  for (uint32_t n : Tables.SupportTemp->NumerosArticles()) {
    const TypeSupportTemp s = Tables.SupportTemp->Get(n);
    supports.push_back(std::to_string(s.Numero) + " " + std::to_string(s.Libelle) + " " +
                       std::to_string(s.Apport.EnReel(24)) + " " + std::to_string(static_cast<int>(s.DateSupport)));
  }
  const auto jour = [](int AAnnee, int AMois, int AJour) {
    return std::to_string(static_cast<int>(EncoderDate(AAnnee, AMois, AJour)));
  };
  // Support 8's earlier occupation, read second, is refused by the support already there.
  EXPECT_EQ(supports,
            (std::vector<std::string>{"7 1 9.500000 " + jour(2021, 9, 1), "8 1 4.000000 " + jour(2022, 9, 1)}));
  std::vector<std::string> echelons;
  for (uint32_t n : Tables.EchelonTemp->NumerosArticles()) {
    const TypeEchelonTemp e = Tables.EchelonTemp->Get(n);
    echelons.push_back(std::to_string(e.NumAgent) + " " + std::to_string(e.Libelle));
  }
  // Sorted so that the comparison does not depend on the order in which the temporary table lists
  // its articles.
  std::sort(echelons.begin(), echelons.end());
  EXPECT_EQ(echelons, (std::vector<std::string>{"5 4", "6 7"}));
  // One record is left of four: agent 5's two inspections of kind 9 merge into that of 2020, and
  // the kinds 1 and 2 are ignored, even the later one of 2023.
  ASSERT_EQ(Tables.DateInspectionTemp->NombreArticles(), 1u);
  const TypeDateInspectionTemp inspection =
      Tables.DateInspectionTemp->Get(Tables.DateInspectionTemp->NumerosArticles()[0]);
  EXPECT_EQ(inspection.NumAgent, 5u);
  EXPECT_EQ(inspection.Date, EncoderDate(2020, 6, 1));
  // The nature of support is made once.
  EXPECT_EQ(Essai.B().FNatureSupport->NumeroArticleDeLibelle(TypeChaineCourte25("POSTE")) != 0, true);
  ASSERT_EQ(Tables.InfosProfTemp->NombreArticles(), 1u);
  const TypeInfosProfTemp infos = Tables.InfosProfTemp->Get(Tables.InfosProfTemp->NumerosArticles()[0]);
  EXPECT_EQ(infos.NumeroProfGEP, Professeur);
  // The F_WIND record leads from teacher 101 to agent 5 and support 7, hence echelon 4, the
  // inspection of June 2020 and the 9.5 of that support's latest occupation.
  EXPECT_EQ(infos.NumeroEchelon, 4u);
  EXPECT_EQ(infos.DateInspection, EncoderDate(2020, 6, 1));
  EXPECT_EQ(infos.Support, 1u);
  EXPECT_DOUBLE_EQ(infos.Apport.EnReel(24), 9.5);
  EXPECT_EQ(infos.DateNaissance, EncoderDate(1970, 4, 12));
  EXPECT_EQ(infos.NumeroNatureSupport, Essai.B().FNatureSupport->NumeroArticleDeLibelle(TypeChaineCourte25("POSTE")));
}

TEST_F(LecteursProfesseursGEP, LAffectationEtLeGradeLesPlusRecents) {
  // Identifier 999 yields no detail record. In F_AFF, code ZZ is absent from F_TMA, so its date of
  // 2023, though the latest, does not displace A2's of 2021.
  Lire({"F_TMA.DBF@AFMICO C(6); AFMILC C(25)=A1|Affectation un;A2|Affectation deux", "F_WIND.DBF@NUMIND C(10)=101;999",
        "F_AFF.DBF@NUMIND C(10); AFMICO C(6); AFFDD D=101|A2|20210901;101|A1|20190901;101|ZZ|20230901",
        "F_AGT.DBF@NUMIND C(10); GRSTDD D=101|20150101;101|20120101"});
  ASSERT_EQ(Tables.InfosProfTemp->NombreArticles(), 1u);
  const TypeInfosProfTemp infos = Tables.InfosProfTemp->Get(Tables.InfosProfTemp->NumerosArticles()[0]);
  EXPECT_EQ(infos.DateAffectation, EncoderDate(2021, 9, 1));
  EXPECT_EQ(infos.NumeroModaliteAffectation,
            Essai.B().FModaliteAffectation->NumeroArticleDeLibelle(TypeChaineCourte25("Affectation deux")));
  // Guards the comparison above, which would also hold with 0 on both sides if the modality had
  // not been created.
  EXPECT_NE(infos.NumeroModaliteAffectation, 0u);
  EXPECT_EQ(infos.DateGrade, EncoderDate(2015, 1, 1));
}

TEST_F(LecteursProfesseursGEP, UnNumeroDAgentQuiNEnEstPasUnArreteLaLecture) {
  // "5a" begins with a digit but is not a whole number; the conversion error crosses both the
  // file's processing and Lire to reach the test.
  EXPECT_THROW(Lire({"F_ECH.DBF@NUMAGT C(8); ECHENR C(2); ECAIDD D=5a|3|20190101"}), EConvertError);
}

}  // namespace NV_FICHIER
}  // namespace nv::test
