// The STS-Web import run over the product's real services, its questions answered by a scripted double:
// the teachers' services of the fixture file with the summary's singular and plural lines, no option
// chosen shown its message and the dialog opened again, a file of the export refused for the
// correspondences with its message and the result false, every cancelled question ending the run true
// with nothing read; the choice of data kept consistent as the frame keeps its boxes.
#include "exchange/national/import_stsweb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/textes_traduits.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "exchange/national/lecteur_xml_sts.h"
#include "exchange/national/support/base_essai_xml.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_professeur.h"

namespace nv::test {
namespace NV_FICHIER {

using G = TypeTraitementGEP;
using C = EnumChoixImportSTSWEB;

const std::string& Fixture() {
  static const std::string chemin =
      std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/sts_edt.xml";
  return chemin;
}

// The questions answered in order; every question and message kept.
struct TDialoguesEssai : IDialoguesImportSTSWEB {
  std::string Fichier;                         // empty: the file choice cancelled
  std::vector<std::pair<bool, bool>> Options;  // one answer per opening; none left: cancelled
  bool DonneesValidees = true;
  std::vector<std::string> Questions;
  std::vector<std::pair<std::string, std::string>> Messages;

  bool ChoisirFichier(const std::string&, std::string& AFichier) override {
    Questions.push_back("fichier");
    AFichier = Fichier;
    return !Fichier.empty();
  }
  bool OptionsProfesseurs(std::string& AFichier, bool& ANouveaux, bool& AMiseAJour, bool) override {
    Questions.push_back("options " + AFichier);
    if (Questions.size() > Options.size()) return false;
    AFichier = Fichier;
    std::tie(ANouveaux, AMiseAJour) = Options[Questions.size() - 1];
    return true;
  }
  bool ChoixDonnees(TModeleChoixImportSTSWEB&) override {
    Questions.push_back("donnees");
    return DonneesValidees;
  }
  void Message(const std::string& ATitre, const std::string& ATexte) override { Messages.emplace_back(ATitre, ATexte); }
};

struct TBaseVS {
  TBaseImportEssai Essai;
  TBaseVS() {
    if (Essai.B().FEtablissementBase->NombreArticles() == 0)
      Essai.Base.Article(*Essai.B().FEtablissementBase,
                         [](TypeEtablissementBase& e) { e.Rang = TypeRangEtablissement::Et_Principal; });
  }
};

TEST(ImportSTSWEB, MessageDesServicesDesProfesseurs) {
  constexpr uint8_t N = TTableImportExportIndividu::TOI_ImporterNouveaux;
  constexpr uint8_t M = TTableImportExportIndividu::TOI_MettreAJour;
  struct TCas {
    uint8_t Options;
    size_t Importes, MisAJour;
    const char* Message;
  } const cas[] = {
      {N, 0, 0, "Aucun professeur n'a été importé."},
      {N, 1, 0, "1 professeurs extraits.\r\n\r\n1 professeur a été importé."},
      {N | M, 3, 2,
       "5 professeurs extraits.\r\n\r\n3 professeurs ont été importés.\r\n2 professeurs ont été mis à jour."},
      // Only the updates asked: the extracted line still counts the created ones.
      {M, 1, 1, "2 professeurs extraits.\r\n\r\n1 professeur a été mis à jour."},
      {N | M, 0, 0, "Aucun professeur n'a été importé.\r\nAucun professeur n'a été mis à jour."},
  };
  for (const TCas& c : cas)
    EXPECT_EQ(MessageImportVSEnseignants(c.Options, c.Importes, c.MisAJour), c.Message) << int(c.Options);
}

TEST(ImportSTSWEB, ServicesDesProfesseursDuFichier) {
  TBaseVS base;
  const size_t avant = base.Essai.B().FProfesseur->NombreArticles();
  TDialoguesEssai dialogues;
  dialogues.Fichier = Fixture();
  // No option first: the message, and the dialog again on the file chosen.
  dialogues.Options = {{false, false}, {true, false}};
  TImportSTSWEB run(dialogues);
  run.SetDernierFichier("/ancien.xml");
  EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_ImporterVSEnseignants));
  EXPECT_EQ(dialogues.Questions, (std::vector<std::string>{"options /ancien.xml", "options " + Fixture()}));
  ASSERT_EQ(dialogues.Messages.size(), 2u);
  EXPECT_EQ(dialogues.Messages[0].second, MsgSelectionnezTypeRecuperation);
  EXPECT_EQ(dialogues.Messages[1].first, TitreRecuperationProfesseurs);
  EXPECT_EQ(dialogues.Messages[1].second, "2 professeurs extraits.\r\n\r\n2 professeurs ont été importés.");
  EXPECT_EQ(base.Essai.B().FProfesseur->NombreArticles(), avant + 2);
  EXPECT_EQ(run.DernierFichier(), Fixture());
  // Only the individuals, their disciplines and the civilities were read.
  EXPECT_EQ(run.Moteur()->TrouverTableDeTypeArticle(TypeArticle::AR_DIVISION)->NombreArticles(), 0);
  EXPECT_EQ(run.Moteur()->TrouverTableDeTypeArticle(TypeArticle::AR_PROF_DISC)->NombreArticles(), 2);
}

TEST(ImportSTSWEB, FichierDExportRefusePourLesCorrespondances) {
  TBaseVS base;
  TFichierEssaiXML fichier(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<EDT_STS><PARAMETRES><UAJ>0750001A</UAJ></PARAMETRES></EDT_STS>\n");
  TDialoguesEssai dialogues;
  dialogues.Fichier = fichier.Chemin;
  TImportSTSWEB run(dialogues);
  const std::vector<std::string> images = base.Essai.Images();
  EXPECT_FALSE(run.Importer(TypeImportExport::IE_STSWEB, G::TG_EtablirCorrespondances));
  ASSERT_EQ(dialogues.Messages.size(), 1u);
  EXPECT_EQ(dialogues.Messages[0].first,
            TexteTraduitOuDefaut("ImportExportTraitementEnEchec", "Le traitement a échoué"));
  EXPECT_EQ(dialogues.Messages[0].second, GetMessageErreurMauvaisFichier(G::TG_EtablirCorrespondances, "EDT_STS"));
  EXPECT_EQ(base.Essai.Images(), images);
}

TEST(ImportSTSWEB, QuestionAnnuleeSansRienChanger) {
  TBaseVS base;
  const std::vector<std::string> images = base.Essai.Images();
  struct TCas {
    G Traitement;
    bool DonneesValidees;
    std::vector<std::string> Questions;
  } const cas[] = {{G::TG_ConstruireBase, false, {"donnees"}},
                   {G::TG_ImporterBaseGEPSupplementaire, true, {"donnees", "fichier"}},
                   {G::TG_EtablirCorrespondances, true, {"fichier"}},
                   {G::TG_ImporterVSEnseignants, true, {"options "}}};
  for (const TCas& c : cas) {
    TDialoguesEssai dialogues;
    dialogues.DonneesValidees = c.DonneesValidees;
    TImportSTSWEB run(dialogues);
    EXPECT_TRUE(run.Importer(TypeImportExport::IE_STSWEB, c.Traitement));
    EXPECT_EQ(dialogues.Questions, c.Questions);
    EXPECT_TRUE(dialogues.Messages.empty());
  }
  EXPECT_EQ(base.Essai.Images(), images);
}

TEST(ChoixImportSTSWEB, LesCasesRestentCoherentes) {
  const EnsChoixImportSTSWEB initial{C::CISTS_MEF, C::CISTS_ENS, C::CISTS_CLASSE, C::CISTS_GROUPE, C::CISTS_SERVICE};
  {
    TModeleChoixImportSTSWEB choix;
    EXPECT_EQ(choix.GetChoix(), initial);
    EXPECT_FALSE(choix.AvecEnseignants().Coche);
    EXPECT_TRUE(choix.AvecEnseignants().Actif);
    choix.CocherAvecEnseignants(true);
    EnsChoixImportSTSWEB attendu = initial;
    attendu.Inclure(C::CISTS_SERVICEAVECENS);
    EXPECT_EQ(choix.GetChoix(), attendu);
  }
  {
    // Classes unchecked: groups unchecked and unavailable, services unavailable.
    TModeleChoixImportSTSWEB choix;
    choix.CocherClasse(false);
    EXPECT_FALSE(choix.Groupes().Actif);
    EXPECT_FALSE(choix.Services().Actif);
    EXPECT_EQ(choix.GetChoix(), (EnsChoixImportSTSWEB{C::CISTS_MEF, C::CISTS_ENS}));
    EXPECT_EQ(TablesNonLuesSTSWEB(choix.GetChoix()),
              (std::vector<const TClasse*>{
                  &TTableImportExportDivision::ClasseStatique(), &TTableImportExportGroupe::ClasseStatique(),
                  &TTableImportExportService::ClasseStatique(), &TTableImportExportEnseignant::ClasseStatique()}));
  }
  {
    // Teachers unchecked: keeping them unchecked and unavailable, the services still chosen.
    TModeleChoixImportSTSWEB choix;
    choix.CocherAvecEnseignants(true);
    choix.CocherEnseignant(false);
    EXPECT_FALSE(choix.AvecEnseignants().Coche);
    EXPECT_FALSE(choix.AvecEnseignants().Actif);
    EXPECT_EQ(choix.GetChoix(),
              (EnsChoixImportSTSWEB{C::CISTS_MEF, C::CISTS_CLASSE, C::CISTS_GROUPE, C::CISTS_SERVICE}));
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
