// The GEP files window's model run through the product's own services (the product imports' test base) over
// folders written by python3-dbf: the second base with its main establishment's national number entered
// first, the build's question on files of another version, the pupils' processing and the base's management
// by pupils from the selection of "Elèves", and the steps after each transfer (the displays opened, the MEF
// conformity, the forecast structures, the notice of MEF not read).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/navigation_affichage.h"
#include "core/extensions.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/textes_traduits.h"
#include "core/valeurs_session.h"
#include "engine/domain/etablissements.h"
#include "engine/domain/gestion_eleve.h"
#include "exchange/gep/preparation_lecture_gep.h"
#include "exchange/gep/support/dossiers_gep.h"
#include "exchange/import_produit/support/base_import_essai.h"
#include "model/params/parametres_configuration.h"
#include "model/params/requetes_etablissement.h"
#include "model/shared/table_drv_contrat.h"
#include "model/shared/table_drv_etablissement.h"
#include "model/shared/table_drv_etablissement_base.h"
#include "model/shared/table_drv_matiere.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "ui/server/fiche_saisie_etablissement.h"
#include "ui/server/modele_fiche_base_gep.h"

namespace nv::test {
namespace NV_FICHIER {

// The structure files of a small school: a subject, a teacher, a class.
const std::vector<std::string> FichiersStructure = {
    "X_PRG.DBF@MATIMN C(6); MEFLCF C(6); MEFLCM C(5); PRGELE C(1)=", "X_TMT.DBF@MATIMN C(6); MATILC C(25)=MATH|Maths",
    "X_TMC.DBF@MOCOCO C(2)=CG", "X_IND.DBF@NUMIND C(10); AINOMU C(30); AIPREN C(16)=101|DUPONT|Anne",
    "X_DIV.DBF@DIVCOD C(8); DIVEFCO N(4,0)=3A|20"};

// The pupils' files: the establishment, a class, a family and two pupils.
const std::vector<std::string> FichiersEleves = {
    "F_UAA.DBF=0123456A", "F_DIV.DBF@DIVCOD C(8); DIVEFCO N(4,0)=3A|20",
    "F_ERE.DBF@ERENO C(10); ERENOM C(20); EREPRE C(25); EREADR C(40)=5|DURAND|Marc|1 rue A",
    "F_ELE.DBF@ELENOET C(11); ELENOM C(25); ELEPRE C(25); ELEDATNAIS D; DIVCOD C(8); ERENO C(10)="
    "0001|DURAND|Lea|20100305|3A|5;0002|DURAND|Paul|20100306|3A|5"};

// Shared setting of the tests below. SetUp replaces the translation hook, the navigation and the
// pupils' dialogues, which live outside the fixture, and keeps the former ones in members;
// TearDown puts them back so that later tests find them unchanged.
class ModeleFicheBasesGEPServices : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each text translates to its own key, which lets the tests recognise a message by its key
    // without depending on a language.
    FTextes = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
    // Both registry locations lie in a temporary folder, so the tests do not work on the user's
    // own settings.
    InitialiserRegistreApplication(Version("X", 3, 2, 7), 4, TEmplacementsRegistre{FRegistre / "m", FRegistre / "u"});
    EnregistrerActionsLectureGEP();
    TNavigationAffichage navigation;
    navigation.PermuterSurAffichageParID = [this](const std::string& AGroupe, const std::string& AOnglet,
                                                  const std::string& AAffichage, bool) {
      // A display is noted as group.tab, with a third part only when one is given:
      // "ZYVANNUEL.MAT", but "ZYVANNUEL.ELEVE.LISTE". The lambda holds this fixture's pointer, so
      // it must be uninstalled before the fixture goes away, which TearDown does.
      Affichages.push_back(AGroupe + "." + AOnglet + (AAffichage.empty() ? "" : "." + AAffichage));
      return true;
    };
    FNavigation = InstallerNavigationAffichage(navigation);
    // The pupils' questions answer No, whatever windows a test before registered.
    FDialoguesEleves = TSingletonDictionnaireExtensions::GetExtension(IDialoguesGestionEleve::IID);
    TSingletonDictionnaireExtensions::SupprimerExtension(IDialoguesGestionEleve::IID);
  }
  void TearDown() override {
    // Restored only if one was registered before; otherwise the dictionary is left without an
    // entry, as SetUp found it.
    if (FDialoguesEleves)
      TSingletonDictionnaireExtensions::AjouterExtension(IDialoguesGestionEleve::IID, FDialoguesEleves.get());
    InstallerNavigationAffichage(FNavigation);
    InstallerHookTexteTraduit(FTextes);
  }

  // The main establishment of the base, of that national number, current; the empty contract a new base holds.
  static uint32_t Principal(TBaseImportEssai& AEssai, const std::string& ARNE) {
    // Creates the establishment record first, because the main base record refers to it by number,
    // and selects the main record as current last, once it exists. Returns the number of the base
    // record, not that of the establishment.
    TBaseXiZYV& base = AEssai.B();
    const uint32_t etablissement = AEssai.Base.Article(*base.FEtablissement, [&](TypeEtablissement& e) {
      e.Nom = "Collège";
      e.NumeroRNE = ARNE;
    });
    uint32_t principal = base.FEtablissementBase->NumeroPrincipal();
    // Zero means that the base has no main record yet, so one is created with the main rank.
    // Otherwise the existing one is redirected to the new establishment, which avoids a second
    // main record.
    if (principal == 0) {
      principal = AEssai.Base.Article(*base.FEtablissementBase, [&](TypeEtablissementBase& e) {
        e.Rang = TypeRangEtablissement::Et_Principal;
        e.NumeroEtablissement = etablissement;
      });
    } else {
      // A local copy is changed, so the new link reaches the table only through ModifierCS.
      TypeEtablissementBase e = base.FEtablissementBase->Get(principal);
      e.NumeroEtablissement = etablissement;
      base.FEtablissementBase->ModifierCS(principal, e);
    }
    base.FContrat->SetNumeroArticleVide(AEssai.Base.Article(*base.FContrat, [](TypeContrat&) {}));
    // EXPECT and not ASSERT: this function returns a value, and the fatal macros of GoogleTest can
    // only be used in functions returning void.
    EXPECT_TRUE(ChoisirEtablissementCourant(base, principal));
    return principal;
  }
  // Finds a row by its data name, so that the tests do not depend on the order of the rows. An
  // unknown name marks the test as failed and returns 0, which keeps the caller running on the
  // first row.
  static size_t Ligne(const TModeleFicheBasesGEP& AModele, const std::string& ADonnee) {
    for (size_t i = 0; i < AModele.Lignes().size(); ++i)
      if (AModele.Lignes()[i].Donnee == ADonnee) return i;
    ADD_FAILURE() << ADonnee;
    return 0;
  }
  static bool Matiere(TBaseXiZYV& ABase, const std::string& ACode) {
    for (uint32_t n : ABase.FMatiere->NumerosArticles())
      if (ABase.FMatiere->Get(n).Code == ACode) return true;
    return false;
  }

  // One fixture instance serves all the cases of a test's loop, so each loop that checks this list
  // clears it first; otherwise displays from the previous case would be counted again.
  std::vector<std::string> Affichages;

 private:
  DossierTemporaire FRegistre;
  THookTexteTraduit FTextes = nullptr;
  TNavigationAffichage FNavigation;
  IPtr<IInterface> FDialoguesEleves;
};

TEST_F(ModeleFicheBasesGEPServices, UneDeuxiemeBaseDemandeDAbordLeRNEDuPrincipal) {
  struct TCas {
    const char* RNE;
    bool Valide;
    bool Montree;
    size_t Saisies;
    const char* RNEApres;
  };
  // A number already present means no entry at all, even with Valide false. A missing number asks
  // once: a refusal leaves the number empty and the window closed, a valid entry opens it.
  for (const TCas& c : {TCas{"0123456A", false, true, 0, "0123456A"}, TCas{"", false, false, 1, ""},
                        TCas{"", true, true, 1, "0777777B"}}) {
    SCOPED_TRACE(c.RNE + std::to_string(c.Valide));
    TBaseImportEssai essai;
    const uint32_t principal = Principal(essai, c.RNE);
    TModeleFicheBasesGEP modele;
    size_t saisies = 0;
    // Takes the place of the entry form. Returning false stands for a cancelled entry, and it
    // returns before touching the base, so the number must still be empty afterwards.
    modele.SaisirEtablissement = [&](uint32_t AEtablissementBase) {
      ++saisies;
      EXPECT_EQ(AEtablissementBase, principal);
      if (!c.Valide) return false;
      // The form's rules over the main establishment, as its Valider button applies them.
      TVueSaisieEtablissement vue(essai.B(), AEtablissementBase);
      vue.Charger();
      EXPECT_TRUE(vue.SetNumeroRNE("0777777B"));
      EXPECT_GT(vue.Valider(), 0u);
      return true;
    };
    EXPECT_EQ(modele.ImporterDeuxiemeBaseGEP(), c.Montree);
    EXPECT_EQ(saisies, c.Saisies);
    // The option is set only when the import goes on; after a refused entry it is still 0.
    EXPECT_EQ(modele.OptionsImportGEP, c.Montree ? 64 : 0);
    EXPECT_EQ(essai.B().FRequetesEtablissementBase->RNEPrincipal(), c.RNEApres);
  }
}

TEST_F(ModeleFicheBasesGEPServices, LaDeuxiemeBaseVaDansUnEtablissementAjoute) {
  struct TCas {
    bool AvecFichierEtablissement;  // else the establishment is entered
    bool Saisie;                    // the entry validated
    bool Fait;
    const char* Nom;  // the second establishment's
  };
  // The three ways to know the second establishment: from the files, from a validated entry, or
  // not at all, in which case the load is abandoned.
  for (const TCas& c : {TCas{true, false, true, ""}, TCas{false, true, true, "Lycée"}, TCas{false, false, false, ""}}) {
    SCOPED_TRACE(std::to_string(c.AvecFichierEtablissement) + std::to_string(c.Saisie));
    Affichages.clear();
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    const uint32_t principal = Principal(essai, "0123456A");
    DossierTemporaire gep;
    std::vector<std::string> fichiers = FichiersStructure;
    // With this file the folder itself gives the number 0999999Z, so the entry below must not be
    // called.
    if (c.AvecFichierEtablissement) fichiers.push_back("F_UAA.DBF=0999999Z");
    ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), fichiers));
    TModeleFicheBasesGEP modele;
    size_t saisies = 0;
    // Number and name are filled in even when the entry is refused. The refused case thus checks
    // that they are ignored on false, since the base must still hold a single establishment.
    modele.SaisirNouvelEtablissement = [&](std::string& ARNE, std::string& ANom, uint32_t&) {
      ++saisies;
      ARNE = "0999999Z";
      ANom = "Lycée";
      return c.Saisie;
    };
    // The main establishment already has its number, so this passes without SaisirEtablissement
    // being set.
    ASSERT_TRUE(modele.ImporterDeuxiemeBaseGEP());
    modele.ChangerRepertoire(gep.Chemin());
    ASSERT_TRUE(modele.Etat().BoutonChargerActif) << modele.Etat().TexteLabel;
    std::string message;
    EXPECT_EQ(modele.Charger(message), c.Fait) << message;
    EXPECT_EQ(saisies, c.AvecFichierEtablissement ? 0u : 1u);
    EXPECT_EQ(base.FRequetesEtablissementBase->RNEPrincipal(), "0123456A");
    // The subject is in the base only if the load went through, so an abandoned load must not have
    // brought it in.
    EXPECT_EQ(Matiere(base, "MATH"), c.Fait);
    EXPECT_EQ(base.FParametresGEP->ConformiteMEFSDepuisGEP(), c.Fait);
    EXPECT_EQ(Affichages, c.Fait ? std::vector<std::string>{"ZYVANNUEL.MAT"} : std::vector<std::string>{});
    // The count is 2 after a load, the main establishment and the added one, and stays at 1 after
    // an abandon.
    ASSERT_EQ(base.FEtablissementBase->NombreArticles(), c.Fait ? 2u : 1u);
    if (!c.Fait) continue;
    const uint32_t second = base.FRequetesEtablissementBase->NumeroDeNumeroRNE("0999999Z");
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, principal);
    // An empty expected name means nothing to compare: in that case the establishment comes from
    // the files and no name was entered.
    if (*c.Nom)
      EXPECT_EQ(base.FEtablissement->Get(base.FEtablissementBase->Get(second).NumeroEtablissement).Nom, c.Nom);
    // The origin is checked on both records, so the main establishment is marked as well as the
    // added one.
    for (uint32_t n : base.FEtablissementBase->NumerosArticles())
      EXPECT_EQ(base.FEtablissementBase->Get(n).OrigineConstruction, TypeOrigineConstruction::OC_GEP);
  }
}

TEST_F(ModeleFicheBasesGEPServices, LaConstructionDemandeConfirmationDUneAutreVersion) {
  struct TCas {
    bool AvecTIH;  // the files of the expected version
    bool Reponse;
    size_t Questions;
    bool Fait;
  };
  // Without X_TIH.DBF one question is asked and its answer decides. With it no question comes, and
  // the answer is set to false on purpose: the load succeeds all the same, which shows that it was
  // not consulted.
  for (const TCas& c : {TCas{false, false, 1, false}, TCas{false, true, 1, true}, TCas{true, false, 0, true}}) {
    SCOPED_TRACE(std::to_string(c.AvecTIH) + std::to_string(c.Reponse));
    Affichages.clear();
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Principal(essai, "");
    DossierTemporaire gep;
    std::vector<std::string> fichiers = FichiersStructure;
    // The file is described by its field only, with no record after the equals sign; its presence
    // is enough to avoid the question.
    if (c.AvecTIH) fichiers.push_back("X_TIH.DBF@NUMIND C(10)=");
    ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), fichiers));
    TModeleFicheBasesGEP modele;
    std::vector<std::string> questions;
    // The comma expression notes the question, then returns the case's answer.
    modele.Question = [&](const std::string& ATexte) { return questions.push_back(ATexte), c.Reponse; };
    ASSERT_TRUE(modele.ChoisirEtChargerBase(0, TypeModeImportExport::ImportGEP));
    modele.ChangerRepertoire(gep.Chemin());
    ASSERT_TRUE(modele.Etat().BoutonChargerActif) << modele.Etat().TexteLabel;
    std::string message;
    EXPECT_EQ(modele.Charger(message), c.Fait) << message;
    ASSERT_EQ(questions.size(), c.Questions);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test:
    // the text must begin with this key and whatever follows is left free.
    if (c.Questions) EXPECT_EQ(questions[0].rfind("FicBaseGep1AttentionCetteBase", 0), 0u) << questions[0];
    EXPECT_EQ(base.FProfesseur->NombreArticles() > 0 && Matiere(base, "MATH"), c.Fait);
    EXPECT_EQ(base.FParametresGEP->BaseCreeeAPartirDePROECO(), c.Fait);
    EXPECT_EQ(Affichages, c.Fait ? std::vector<std::string>{"ZYVANNUEL.MAT"} : std::vector<std::string>{});
    // After a refusal, the message passed to Charger must hold the cancellation text and not be
    // left empty.
    if (!c.Fait) EXPECT_EQ(message, MsgTransfertGEPAnnule);
  }
}

TEST_F(ModeleFicheBasesGEPServices, LaGestionParElevesSuitLaSelectionDesEleves) {
  struct TCas {
    bool Eleves;
    bool Fait;
  };
  for (const TCas& c : {TCas{true, true}, TCas{false, false}}) {
    SCOPED_TRACE(c.Eleves);
    Affichages.clear();
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Principal(essai, "");
    // Management by pupils has to be off beforehand, or finding it on after the load would prove
    // nothing.
    ASSERT_FALSE(base.FParametresConfiguration->GestionParEleves());
    DossierTemporaire gep;
    ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), FichiersEleves));
    TModeleFicheBasesGEP modele;
    ASSERT_TRUE(modele.ChoisirEtChargerBase(4, TypeModeImportExport::ImportGEP));
    modele.ChangerRepertoire(gep.Chemin());
    // The pupils are selected from the start, so one toggle deselects them. The load button stays
    // active all the same, and it is Charger that then gives up.
    if (!c.Eleves) ASSERT_TRUE(modele.BasculerSelection(Ligne(modele, "Elèves")));
    ASSERT_TRUE(modele.Etat().BoutonChargerActif) << modele.Etat().TexteLabel;
    std::string message;
    EXPECT_EQ(modele.Charger(message), c.Fait) << message;
    EXPECT_EQ(base.FParametresConfiguration->GestionParEleves(), c.Eleves);
    // The files' establishment found without one expected: the main one takes its number as it is read.
    EXPECT_EQ(base.FRequetesEtablissementBase->RNEPrincipal(), "0123456A");
    EXPECT_EQ(Affichages, c.Eleves ? std::vector<std::string>{"ZYVANNUEL.ELEVE.LISTE"} : std::vector<std::string>{});
    // The pupils' report, or the reason of the abandon.
    if (c.Fait)
      EXPECT_FALSE(modele.LignesBilan().empty());
    else
      EXPECT_EQ(message, MsgImportElevesGEPAbandonne);
  }
}

TEST_F(ModeleFicheBasesGEPServices, LesEtapesApresLeTransfert) {
  struct TCas {
    int32_t Choix;  // -1: the forecast
    bool AvecMEF;
    std::vector<std::string> Affichages;
    size_t Messages;
  };
  // Choice 2 opens no display and sends one notice when X_MEF.DBF is absent, none when it is
  // there. The forecast opens the subjects' display and sends no notice, even without that file.
  const std::vector<TCas> cas = {{2, false, {}, 1}, {2, true, {}, 0}, {-1, false, {"ZYVANNUEL.MAT"}, 0}};
  for (const TCas& c : cas) {
    SCOPED_TRACE(std::to_string(c.Choix) + std::to_string(c.AvecMEF));
    Affichages.clear();
    TBaseImportEssai essai;
    TBaseXiZYV& base = essai.B();
    Principal(essai, "");
    DossierTemporaire gep;
    std::vector<std::string> fichiers = FichiersStructure;
    // Keeps the version question from arising, as no Question handler is set in this test.
    fichiers.push_back("X_TIH.DBF@NUMIND C(10)=");
    if (c.AvecMEF) fichiers.push_back("X_MEF.DBF=10110001110");
    ASSERT_TRUE(EcrireDossierGEP(gep.Chemin(), fichiers));
    TModeleFicheBasesGEP modele;
    std::vector<std::string> messages;
    modele.Message = [&](const std::string& ATexte) { messages.push_back(ATexte); };
    // The forecast has its own entry point, so the negative choice only picks the branch and is
    // never passed on as a number.
    ASSERT_TRUE(c.Choix < 0 ? modele.ChoisirEtConstruirePrevisionnel()
                            : modele.ChoisirEtChargerBase(c.Choix, TypeModeImportExport::ImportGEP));
    modele.ChangerRepertoire(gep.Chemin());
    ASSERT_TRUE(modele.Etat().BoutonChargerActif) << modele.Etat().TexteLabel;
    std::string message;
    ASSERT_TRUE(modele.Charger(message)) << message;
    EXPECT_EQ(Affichages, c.Affichages);
    // The count is asserted before the first message is read, so a missing notice ends the test
    // instead of reading past the end of an empty vector.
    ASSERT_EQ(messages.size(), c.Messages);
    if (c.Messages) EXPECT_EQ(messages[0].rfind("FicBaseGep1AttentionMEFNonLusOuNonTrouves", 0), 0u) << messages[0];
    // Holds in all three cases, including the two without X_MEF.DBF: the conformity does not
    // depend on that file having been read.
    EXPECT_TRUE(base.FParametresGEP->ConformiteMEFSDepuisGEP());
  }
}

}  // namespace NV_FICHIER
}  // namespace nv::test
