// The GEP files window's model over folders of dBase files written by python3-dbf: the entries' option
// words and keys, an empty folder, the selection's rules on the pupils' rows, and the run with the folder
// remembered under "Base GEP" and under the establishment's RNE.
#include "ui/server/modele_fiche_base_gep.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "exchange/gep/support/dossiers_gep.h"

namespace nv {
namespace {

using test::DossierTemporaire;
using test::EcrireDossierGEP;

// Variant D of the pupils' processings with the national F_ files, and the establishment file.
const std::vector<std::string> FichiersEleves = {
    "F_UAA.DBF=0123456A", "F_TMT.DBF=MATH", "F_DIV.DBF=3A", "F_MEF.DBF=10110001110",
    "F_DAF.DBF=3A",       "F_PRG.DBF",      "F_GRO.DBF=G1", "F_GPD.DBF=G1",
    "F_TCDP.DBF",         "F_TABN.DBF",     "F_ERE.DBF",    "F_ELE.DBF",
    "F_EAG.DBF"};

// Each test runs with the translation hook replaced by one that returns the key it is given, so
// the captions and messages compared below are keys and depend on no language. The hook that was
// in place before is kept in FTextes and put back in TearDown; without that, the tests that follow
// in the same process would also get bare keys.
class ModeleFicheBasesGEP : public ::testing::Test {
 protected:
  void SetUp() override {
    FTextes = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
  }
  void TearDown() override { InstallerHookTexteTraduit(FTextes); }

  // An unknown label records a failure as well as answering false. Otherwise a misspelt label
  // would pass wherever the caller expects a row that is not selected.
  static bool Selectionnee(const TModeleFicheBasesGEP& AModele, const std::string& ADonnee) {
    for (const TLigneFicheBasesGEP& l : AModele.Lignes())
      if (l.Donnee == ADonnee) return l.Selectionnee;
    ADD_FAILURE() << ADonnee;
    return false;
  }
  // Turns a row's label into the index that BasculerSelection takes, so the tests do not depend on
  // the order of the rows.
  static size_t Ligne(const TModeleFicheBasesGEP& AModele, const std::string& ADonnee) {
    for (size_t i = 0; i < AModele.Lignes().size(); ++i)
      if (AModele.Lignes()[i].Donnee == ADonnee) return i;
    ADD_FAILURE() << ADonnee;
    return 0;
  }

  THookTexteTraduit FTextes = nullptr;
};

// Choix is what is passed in, the other fields are what is expected. Titre is only the start of
// the window's caption, except when empty: the caption must then be empty too.
struct TCasEntree {
  int32_t Choix;
  uint16_t Options;
  TypeModeImportExport Mode;
  const char* Bouton;
  const char* Titre;
};

TEST_F(ModeleFicheBasesGEP, ChaqueEntreeDonneSonMotDOptionEtSesTextes) {
  using M = TypeModeImportExport;
  // Choices 4 and 6 share the option word 16, and 5 and 7 share 32. Choices 1 and 9 are still
  // accepted, but leave the option word at 0 and the texts empty.
  for (const TCasEntree& c :
       {TCasEntree{0, 1, M::ImportPROSEC, "FicBaseGep1strConstruire", "FicBaseGep1StrConstruireBaseAPartirDe"},
        {2, 2, M::ImportPROSEC, "FicBaseGep1MettreEnCorrespondance", "FicBaseGep1EtablirCorrespondancesGEP"},
        {3, 8, M::ImportPROSEC, "FicBaseGep1MettreAJour", "FicBaseGep1MAJDonneesEnseignants"},
        {4, 16, M::ImportGEP, "FicBaseGep1StrImporter", "FicBaseGep1MenuImporterLesElevesDe"},
        {6, 16, M::ImportGEP, "FicBaseGep1StrImporter", "FicBaseGep1MenuImporterLesElevesDe"},
        {5, 32, M::ImportGEP, "FicBaseGep1MettreAJour", "FicBaseGep1MenuMAJElevesDe"},
        {7, 32, M::ImportGEP, "FicBaseGep1MettreAJour", "FicBaseGep1MenuMAJElevesDe"},
        {1, 0, M::ImportPROSEC, "", ""},
        {9, 0, M::ImportPROSEC, "", ""}}) {
    TModeleFicheBasesGEP modele;
    std::vector<std::string> messages;
    modele.Message = [&](const std::string& ATexte) { messages.push_back(ATexte); };
    // The same mode is passed for each row, yet choices 4 to 7 are expected to end in ImportGEP:
    // the choice overrides the mode given.
    ASSERT_TRUE(modele.ChoisirEtChargerBase(c.Choix, M::ImportPROSEC)) << c.Choix;
    EXPECT_EQ(modele.OptionsImportGEP, c.Options) << c.Choix;
    EXPECT_EQ(modele.Mode, c.Mode) << c.Choix;
    EXPECT_EQ(modele.CaptionBouton, c.Bouton) << c.Choix;
    // rfind from position 0 tests a prefix, as the caption goes on after the key. An empty title
    // is a prefix of anything, so those rows need the equality on the next line.
    EXPECT_EQ(modele.CaptionFenetre.rfind(c.Titre, 0), 0u) << c.Choix;
    if (!*c.Titre) EXPECT_EQ(modele.CaptionFenetre, "") << c.Choix;
    // False for choices 4 to 7 alone: 3 and 9 give true, 5 gives false.
    EXPECT_EQ(modele.LireFichiersX, c.Choix < 4 || c.Choix > 7) << c.Choix;
    // This is what sets 6 and 7 apart from 4 and 5, whose option words and texts they share: they
    // show one message on opening.
    EXPECT_EQ(messages.size(), c.Choix == 6 || c.Choix == 7 ? 1u : 0u) << c.Choix;
  }
  struct TCasAutre {
    // These two entries take no argument, so the table holds pointers to the methods. Their words
    // 4 and 64 are the ones that no choice above gives.
    bool (TModeleFicheBasesGEP::*Entree)();
    uint16_t Options;
    const char* Titre;
  };
  for (const TCasAutre& c :
       {TCasAutre{&TModeleFicheBasesGEP::ChoisirEtConstruirePrevisionnel, 4,
                  "FicBaseGep1ConstruireUnPrevisionnelServicesAPartirDe"},
        {&TModeleFicheBasesGEP::ImporterDeuxiemeBaseGEP, 64, "FicBaseGep1ImporterUneDeuxiemeBaseGEPAPartirDe"}}) {
    TModeleFicheBasesGEP modele;
    ASSERT_TRUE((modele.*c.Entree)());
    EXPECT_EQ(modele.OptionsImportGEP, c.Options);
    EXPECT_EQ(modele.CaptionFenetre.rfind(c.Titre, 0), 0u);
  }
  // Only the two import kinds open the window.
  TModeleFicheBasesGEP modele;
  // Choice 0 was accepted above with ImportPROSEC, so the refusal here comes from the mode alone.
  EXPECT_FALSE(modele.ChoisirEtChargerBase(0, M::ExportGEP));
}

TEST_F(ModeleFicheBasesGEP, UnDossierSansFichierGardeLeBoutonInactif) {
  DossierTemporaire vide;
  TModeleFicheBasesGEP modele;
  ASSERT_TRUE(modele.ChoisirEtChargerBase(4, TypeModeImportExport::ImportGEP));
  modele.ChangerRepertoire(vide.Chemin());
  EXPECT_TRUE(modele.Etat().LabelBasePartielleVisible);
  EXPECT_FALSE(modele.Etat().LabelBaseTrouveeVisible);
  EXPECT_EQ(modele.Etat().TexteLabel, "FicBaseGEP1AucunFichierTrouve");
  EXPECT_FALSE(modele.Etat().BoutonChargerActif);
  std::string message;
  // Charger has to refuse by itself, and not count on the button being disabled.
  EXPECT_FALSE(modele.Charger(message));
}

TEST_F(ModeleFicheBasesGEP, UnChoixInconnuNeLitAucunDossier) {
  DossierTemporaire gep;
  ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), FichiersEleves));
  TModeleFicheBasesGEP modele;
  // The choice is accepted although nothing matches it. The folder given next holds the same files
  // that fill the rows for choice 4, so the empty list comes from the choice and not from the
  // folder.
  ASSERT_TRUE(modele.ChoisirEtChargerBase(8, TypeModeImportExport::ImportGEP));
  modele.ChangerRepertoire(gep.Chemin());
  EXPECT_TRUE(modele.Lignes().empty());
  EXPECT_EQ(modele.Repertoire(), "");
}

TEST_F(ModeleFicheBasesGEP, LesResponsablesDemandentLesEleves) {
  DossierTemporaire gep;
  ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), FichiersEleves));
  TModeleFicheBasesGEP modele;
  std::vector<std::string> messages;
  std::vector<std::string> questions;
  // The answer given to the model's question. The lambda below reads it by reference, so setting
  // it to true later changes the answer without installing the callback again.
  bool reponse = false;
  modele.Message = [&](const std::string& ATexte) { messages.push_back(ATexte); };
  modele.Question = [&](const std::string& ATexte) { return questions.push_back(ATexte), reponse; };
  ASSERT_TRUE(modele.ChoisirEtChargerBase(4, TypeModeImportExport::ImportGEP));
  modele.ChangerRepertoire(gep.Chemin());
  ASSERT_FALSE(modele.Lignes().empty());
  EXPECT_TRUE(modele.Etat().BoutonChargerActif);
  EXPECT_EQ(modele.Etat().TexteLabel, "FicBaseGEP1RecuperationToutesDonnees");
  for (const char* d : {"Elèves", "Responsables", "Liens Groupes/Elève"}) EXPECT_TRUE(Selectionnee(modele, d)) << d;

  // Leaving the pupils out leaves out their two followers.
  ASSERT_TRUE(modele.BasculerSelection(Ligne(modele, "Elèves")));
  for (const char* d : {"Elèves", "Responsables", "Liens Groupes/Elève"}) EXPECT_FALSE(Selectionnee(modele, d)) << d;
  EXPECT_TRUE(Selectionnee(modele, "Classes"));
  EXPECT_EQ(modele.Etat().TexteLabel, "FicBaseGEP1RecuperationFichiersSelectionnes");

  // The responsibles alone: refused with the message.
  EXPECT_FALSE(modele.BasculerSelection(Ligne(modele, "Responsables")));
  EXPECT_EQ(messages, std::vector<std::string>{"FicBaseGep1VousDevezActiverLesElevesPourActiverLesResponsables"});
  EXPECT_FALSE(Selectionnee(modele, "Responsables"));

  // The pupils back only on Yes, with their followers.
  EXPECT_FALSE(modele.BasculerSelection(Ligne(modele, "Elèves")));
  EXPECT_FALSE(Selectionnee(modele, "Elèves"));
  reponse = true;
  ASSERT_TRUE(modele.BasculerSelection(Ligne(modele, "Elèves")));
  // Two questions for three toggles of this row: one refused and one accepted when turning it on.
  // Turning it off asked nothing.
  EXPECT_EQ(questions.size(), 2u);
  EXPECT_EQ(questions.front(), "FicBaseGep1AssurezVousDImporterLesBonsEleves");
  for (const char* d : {"Elèves", "Responsables", "Liens Groupes/Elève"}) EXPECT_TRUE(Selectionnee(modele, d)) << d;

  // Every row off: nothing to read.
  for (size_t i = 0; i < modele.Lignes().size(); ++i)
    if (modele.Lignes()[i].Selectionnee && modele.Lignes()[i].Donnee != "Responsables" &&
        modele.Lignes()[i].Donnee != "Liens Groupes/Elève")
      modele.BasculerSelection(i);
  // The loop leaves the two followers alone because they go off with the pupils. This label
  // therefore also shows that they did.
  EXPECT_EQ(modele.Etat().TexteLabel, "FicBaseGEP1AucuneDonneeSelectionnee");
  EXPECT_FALSE(modele.Etat().BoutonChargerActif);
}

TEST_F(ModeleFicheBasesGEP, UnFichierManquantLeDitSansInterdireLeChargement) {
  DossierTemporaire gep;
  std::vector<std::string> fichiers = FichiersEleves;
  // The whole entry must match, value included. With "F_GPD.DBF" alone nothing would be erased and
  // the test would run on a complete folder.
  std::erase(fichiers, std::string("F_GPD.DBF=G1"));
  ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), fichiers));
  TModeleFicheBasesGEP modele;
  ASSERT_TRUE(modele.ChoisirEtChargerBase(4, TypeModeImportExport::ImportGEP));
  modele.ChangerRepertoire(gep.Chemin());
  const TLigneFicheBasesGEP& liens = modele.Lignes()[Ligne(modele, "Liens groupe/classe")];
  EXPECT_TRUE(liens.Manquante);
  // Stops the test here if the list is empty, since front() on an empty vector is undefined.
  ASSERT_FALSE(liens.Principaux.empty());
  EXPECT_TRUE(liens.Principaux.front().Manquant);
  EXPECT_EQ(liens.Principaux.front().Texte.rfind("F_GPD.DBF", 0), 0u);
  EXPECT_EQ(modele.Etat().TexteLabel, "FicBaseGEP1CertainsFichiersManquants");
  // A missing file changes the label and marks its row, but the load stays possible, unlike with
  // an empty folder.
  EXPECT_TRUE(modele.Etat().BoutonChargerActif);
}

TEST_F(ModeleFicheBasesGEP, LeChargementPasseLeMotDOptionEtRetientLeDossier) {
  DossierTemporaire registre;
  // Must come before the session values are touched: the registry is placed in a temporary folder,
  // declared first so that it outlives the whole test.
  InitialiserRegistreApplication(test::Version("X", 3, 2, 7), 4, TEmplacementsRegistre{registre / "m", registre / "u"});
  DossierTemporaire gep;
  ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), FichiersEleves));
  struct TCas {
    int32_t Choix;
    uint16_t Options;
  };
  for (const TCas& c : {TCas{4, 16}, {5, 32}, {2, 2}}) {
    // The three cases use the same folder. Without this reset, the value remembered by one case
    // would satisfy the checks of the next even if its load had stored nothing. 0123456A is the
    // value written in F_UAA.DBF above.
    EcrireValeurSession(CleSessionFicheBaseGEP, "");
    EcrireValeurSession("ExportBaseGEP 0123456A", "");
    std::vector<std::pair<std::string, uint16_t>> appels;
    // Stands in for the real run: it notes the folder and the option word, adds one line to the
    // report and answers success.
    TModeleFicheBasesGEP modele([&](const std::string& ADossier, uint16_t AOptions, const TChoixImportGEP&,
                                    std::vector<std::string>& ALignes, std::string&) {
      appels.emplace_back(ADossier, AOptions);
      // The run reads the folder itself: the window's reading is gone by then.
      ALignes.push_back("fait");
      return true;
    });
    ASSERT_TRUE(modele.ChoisirEtChargerBase(c.Choix, TypeModeImportExport::ImportGEP));
    modele.ChangerRepertoire(gep.Chemin());
    std::string message;
    ASSERT_TRUE(modele.Charger(message)) << c.Choix;
    // Exactly one call is expected, with the word tied to the choice: 4 gives 16, 5 gives 32 and 2
    // gives 2.
    EXPECT_EQ(appels, (std::vector<std::pair<std::string, uint16_t>>{{gep.Chemin(), c.Options}})) << c.Choix;
    EXPECT_EQ(modele.LignesBilan(), std::vector<std::string>{"fait"});
    EXPECT_EQ(LireValeurSession(CleSessionFicheBaseGEP), gep.Chemin());
    EXPECT_EQ(LireValeurSession("ExportBaseGEP 0123456A"), gep.Chemin());
    // Called on the class and not on this model, so the folder comes from what was stored and a
    // window opened later would start there.
    EXPECT_EQ(TModeleFicheBasesGEP::RepertoireInitial(), gep.Chemin());
  }
}

}  // namespace
}  // namespace nv
