// The merge command and its windows, offscreen. The options window shows what its contexts leave to ask
// (the absence box alone for changed courses; the adding of courses when the years differ, the merge
// button enabled only once it is checked); the report window lists 17 rows and four columns of a merge,
// seven and three of a conversion. The command: a cancelled dialog and a forecast-structure file merge
// nothing; with the server's network side running in the process on 127.0.0.1 (the program's base in a
// temporary folder, a users base in memory), a base file holding a record the served base lacks is merged
// from the main window's command: the report is shown, the connected client is dropped and reconnects to
// the merged base, which holds the record, as its file does. The conversion of that file from the
// command, its grid form scripted: cancelled, nothing changes; two sequences added at the start, the
// converted base is served with them and the old base's record.
#include "ui/server/commandes_fusion.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <string>
#include <vector>

#include "app/commandes_operateur.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/textes_traduits.h"
#include "engine/domain/support/base_zyv_courante.h"
#include "exchange/gep/modele_parametres_grille.h"
#include "exchange/merge/fusion_sur_copie.h"
#include "exchange/merge/options_fusion.h"
#include "exchange/merge/rapport_fusion.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "kernel/net_donnees.h"
#include "model/params/blocs_parametres.h"
#include "model/params/parametres_annee.h"
#include "model/params/parametres_configuration.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_civilite.h"
#include "model/timetable/base_xi_zyv.h"
#include "net/transport/sockets_qt.h"
#include "serveur/client_serveur.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_parametres_grille.h"
#include "ui/server/fiches_fusion.h"

namespace nv::test {
namespace NV_FICHIER {

class TDialoguesEssai : public IDialoguesFusion {
 public:
  std::string Fichier;
  bool OkOptions = true;
  std::vector<std::string> Messages;
  int Rapports = 0, Options = 0;
  std::vector<std::string> Lignes;

  std::string ChoisirBaseAFusionner(const std::string&) override { return Fichier; }
  std::string ChoisirBaseAConvertir(const std::string&) override { return Fichier; }
  bool ChoisirOptions(TVueChoixOptionsFusion&) override {
    ++Options;
    return OkOptions;
  }
  bool ChoisirGrille(TModeleParametresGrille&) override { return false; }
  void AfficherRapport(const TRapportFusion& ARapport) override {
    ++Rapports;
    for (size_t l = 0; l <= ARapport.Rubriques().size(); ++l) Lignes.push_back(ARapport.Cellule(l, 0));
  }
  void Informer(const std::string& ATexte, const std::string& ATitre) override {
    Messages.push_back(ATitre + ": " + ATexte);
  }
};

// The keys as their texts.
class CommandesFusion : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    FTextes = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
  }
  void TearDown() override { InstallerHookTexteTraduit(FTextes); }

 private:
  THookTexteTraduit FTextes = nullptr;
};

TEST_F(CommandesFusion, FenetreDesOptionsSelonLesContextes) {
  TypeContextesFusion amenagements;
  amenagements.Inclure(cfNormal);
  amenagements.Inclure(cfAmenagements);
  TVueChoixOptionsFusion vue(amenagements, {}, {}, {});
  TFicheChoixOptionsFusion fiche(vue);
  EXPECT_FALSE(fiche.PanelAbsence->isHidden());
  EXPECT_FALSE(fiche.PanelAutresDonnees->isHidden());
  for (QWidget* w :
       {fiche.PanelChoixPeriode, fiche.PanelDateIncompatibles, fiche.PanelListesSessions, fiche.PanelEtablissement})
    EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
  EXPECT_TRUE(fiche.BtnFusionner->isEnabled());
  fiche.CBAbsences->SetChecked(true);
  EXPECT_TRUE(vue.ChoixAbsences());

  TypeContextesFusion dates;
  dates.Inclure(cfAvecDatesIncompatibles);
  TVueChoixOptionsFusion vueDates(dates, {{7, "Conseil"}}, {}, {});
  TFicheChoixOptionsFusion ficheDates(vueDates);
  EXPECT_FALSE(ficheDates.PanelDateIncompatibles->isHidden());
  EXPECT_FALSE(ficheDates.PanelListesSessions->isHidden());
  EXPECT_TRUE(ficheDates.ListeSessionsRencontres->isHidden());
  EXPECT_FALSE(ficheDates.BtnFusionner->isEnabled());
  ficheDates.CBAjouterCours->SetChecked(true);
  EXPECT_TRUE(ficheDates.BtnFusionner->isEnabled());
}

// The establishment button opens the list on the code chosen; a row clicked and validated gives its
// code, shown beside the button.
TEST_F(CommandesFusion, BoutonEtListeDesEtablissements) {
  TypeContextesFusion f;
  f.Inclure(cfChoixEtablissement);
  TVueChoixOptionsFusion vue(f, {}, {}, {});
  vue.SetEtablissements({{4, "0750001A", "Lycée Nord"}, {9, "0750002B", "Collège Sud"}});
  vue.SetNumeroRNE("0750001A");
  TFicheChoixOptionsFusion fiche(vue);
  EXPECT_FALSE(fiche.PanelEtablissement->isHidden());
  EXPECT_EQ(fiche.LabelNomEtablissement->text().toStdString(), "Lycée Nord - 0750001A");
  int lignes = 0;
  fiche.OuvrirListeEtablissement = [&](TVueListeEtablissement& AListe) {
    TFicheListeEtablissement liste(AListe);
    lignes = liste.ZYVListe->Liste().Modele().RowCount();
    EXPECT_TRUE(liste.BtnValider->isEnabled()) << "the record of the code chosen is preselected";
    bool selection = true;
    liste.ZYVListe->OnSelectCell(liste.ZYVListe, 0, 2, selection);
    return AListe.NumeroChoisi() == 9;
  };
  fiche.BtnChoixEtablissement->OnClick(fiche.BtnChoixEtablissement);
  EXPECT_EQ(lignes, 3);
  EXPECT_EQ(vue.NumeroRNE(), "0750002B");
  EXPECT_EQ(fiche.LabelNomEtablissement->text().toStdString(), "Collège Sud - 0750002B");
}

TEST_F(CommandesFusion, FenetreDuRapport) {
  TBaseZyvCourante source, dest;
  BlocParametresDeClasse<TParametresConfiguration>(dest.operator->())->SetGestionParEleves(true);
  TypeParametreZYVFusion options;
  InitialiserParametreZYVFusion(options);
  TNetBase* d = ListeNetBasesGlobale()->GetNetBase(dest.Rang(), nullptr);
  TNetBase* s = ListeNetBasesGlobale()->GetNetBase(source.Rang(), nullptr);
  for (const bool conversion : {false, true}) {
    TRapportFusion rapport(*d, *s, options, conversion);
    rapport.ActualiserApresConversion(options);
    TFicheRapportFusion fiche(rapport);
    EXPECT_EQ(fiche.ListeDonnees->Liste().Modele().RowCount(), conversion ? 8 : 18);
    EXPECT_EQ(fiche.ListeDonnees->Liste().Modele().ColCount(), conversion ? 3 : 4);
    EXPECT_EQ(fiche.PanelModifSurConversion->isHidden(), !conversion);
    if (conversion) {
      EXPECT_TRUE(fiche.LabelNomBase2->isHidden());
      EXPECT_TRUE(fiche.LabelInfo2->isHidden());
    } else {
      EXPECT_EQ(fiche.LabelInfo2->text().toStdString(), "FicRapportFusionImporteesDansBase");
    }
  }
  LibererListesParametreZYVFusion(options);
}

TEST_F(CommandesFusion, DialogueAnnuleOuFichierDeStructureNeFusionnentRien) {
  TBaseZyvCourante servie;
  TNetBase* base = ListeNetBasesGlobale()->GetNetBase(servie.Rang(), nullptr);
  TDialoguesEssai dialogues;
  EXPECT_FALSE(LancerFusionDeBase(dialogues, base));
  dialogues.Fichier = "/tmp/Prevision.STR.zyv";
  EXPECT_FALSE(LancerFusionDeBase(dialogues, base));
  EXPECT_EQ(dialogues.Messages, std::vector<std::string>{"WinFusionImpossible: WinFusionImpossibleAvecPrevisionnel"});
  EXPECT_EQ(dialogues.Rapports, 0);
}

// --- the merge of the main window over the served base -------------------------------------------------------

void CreerCivilite(TNetBase* ABase, const std::string& ANom) {
  auto* baseXi = static_cast<TBaseXiDrv*>(ABase->BaseXi());
  TypeCivilite civilite;
  baseXi->FCivilite->InitialiserArticle(civilite);
  civilite.Nom = ANom;
  ABase->NetXiParNomDonnee("CIVILITE")->NetCreerArticle(&civilite);
}

uint32_t Civilite(TNetBase* ABase, const std::string& ANom) {
  return static_cast<TBaseXiDrv*>(ABase->BaseXi())->FCivilite->NumeroArticleDeNom(ANom);
}

class FusionServeur : public CommandesFusion {
 protected:
  void SetUp() override {
    CommandesFusion::SetUp();
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    ASSERT_TRUE(Programme.OuvrirBase(Dossier()));
    auto* base = static_cast<TBaseXiZYV*>(Programme.Base->NetBase()->BaseXi());
    TypeParametresGrilleNouvelleBase grille;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
    base->FParametresGrille->InitialiserParametresGrille(grille);
    // The source: the base with a civility more, saved as another file.
    CreerCivilite(Programme.Base->NetBase(), "Fusionnee");
    Programme.Base->Fermer();
    std::filesystem::copy_file(Dossier() + NomFichierBaseServeur, Dossier() + "Source.zyv");
    ASSERT_FALSE(Programme.OuvrirBase(Dossier()));
    TNetBase* servie = Programme.Base->NetBase();
    servie->NetXiParNomDonnee("CIVILITE")->NetDetruireArticle(Civilite(servie, "Fusionnee"));
    ASSERT_EQ(Civilite(servie, "Fusionnee"), 0u);
    Programme.DemarrerReseau();
    // As the program's base side registers itself.
    TSingletonDictionnaireExtensions::AjouterExtension(IChangementBaseServeur::IID,
                                                       static_cast<IChangementBaseServeur*>(Programme.Base.get()));
  }
  void TearDown() override {
    TSingletonDictionnaireExtensions::SupprimerExtension(IChangementBaseServeur::IID);
    Programme.Arreter();
    CommandesFusion::TearDown();
  }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  static bool Tourner(const std::function<bool()>& ACondition) {
    for (int i = 0; i < 250 && !ACondition(); ++i) TournerBoucleQt(20);
    return ACondition();
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
};

TEST_F(FusionServeur, LaFusionDeLaFenetreDeconnecteLeClientQuiRetrouveLaBaseFusionnee) {
  ASSERT_NE(TCommandesOperateur::DeCommande(TypeCommandeOperateur::FusionnerBase), nullptr);
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u);
  TDialoguesEssai dialogues;
  dialogues.Fichier = Dossier() + "Source.zyv";
  EXPECT_TRUE(LancerFusionDeBase(dialogues, Programme.Base->NetBase()));
  EXPECT_EQ(dialogues.Messages, std::vector<std::string>{});
  EXPECT_EQ(dialogues.Options, 0) << "the same year: nothing to ask";
  ASSERT_EQ(dialogues.Rapports, 1);
  EXPECT_EQ(dialogues.Lignes.size(), 17u) << "the header and 16 rows: a new base does not manage pupils one by one";
  ASSERT_TRUE(Tourner([&] {
    TNetBase* b = Programme.Base->NetBase();
    return b && b->GetEstChargee() && Civilite(b, "Fusionnee") != 0;
  })) << "the merged base is served";
  EXPECT_TRUE(Tourner([&] { return Programme.Reseau->Serveur()->Clients().empty(); })) << "its client is dropped";
  EXPECT_TRUE(Tourner([&] { return !std::filesystem::exists(Dossier() + ".Base.zyv.fusion~"); }))
      << "the hidden copy goes once loaded";
  auto deNouveau = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_TRUE(deNouveau);
  EXPECT_EQ(Programme.Reseau->Serveur()->NetBase(), Programme.Base->NetBase()) << "it reconnects to the merged base";
  // The file holds the merge.
  Programme.Arreter();
  ASSERT_FALSE(Programme.OuvrirBase(Dossier()));
  EXPECT_NE(Civilite(Programme.Base->NetBase(), "Fusionnee"), 0u);
}

// The windows of the command, the file picked and the grid form answered by a script: its start count
// chosen and OK clicked, or Cancel.
class TDialoguesFenetresScriptees : public TDialoguesFusionFenetres {
 public:
  std::string Fichier;
  int DebutChoisi = 0;
  bool Annuler = false;
  bool FormeVue = false;
  std::vector<std::string> Messages;

  std::string ChoisirBaseAConvertir(const std::string&) override { return Fichier; }
  bool ChoisirGrille(TModeleParametresGrille& AModele) override {
    QTimer::singleShot(0, [this] {
      // varies: the active modal window is the grid form once its loop runs.
      auto* forme = dynamic_cast<TFicheParametresGrille*>(QApplication::activeModalWidget());
      if (!forme) return;
      FormeVue = forme->PanelDebutFin->isVisibleTo(forme);
      if (Annuler) {
        forme->reject();
        return;
      }
      forme->CBSequencesDebut->setCurrentIndex(DebutChoisi);
      forme->OKBtn->OnClick(forme->OKBtn);
    });
    return TDialoguesFusionFenetres::ChoisirGrille(AModele);
  }
  void Informer(const std::string& ATexte, const std::string& ATitre) override {
    Messages.push_back(ATitre + ": " + ATexte);
  }
};

// The Base menu's conversion of the old base file: a cancelled grid form converts nothing; two sequences
// added at the start make the converted base, with the old base's records, the served one, its client dropped.
TEST_F(FusionServeur, LaConversionDuMenuServLaBaseDeLaGrilleChoisie) {
  ASSERT_NE(TCommandesOperateur::DeCommande(TypeCommandeOperateur::ConvertirBase), nullptr);
  TNetBase* servie = Programme.Base->NetBase();
  const uint32_t sequences = ParametresGrilleDeBase(servie).SequencesParJour;
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u);
  TDialoguesFenetresScriptees dialogues;
  dialogues.Fichier = Dossier() + "Source.zyv";
  dialogues.Annuler = true;
  EXPECT_FALSE(ConvertirBase(dialogues, servie));
  EXPECT_TRUE(dialogues.FormeVue) << "the form in conversion";
  EXPECT_EQ(dialogues.Messages, std::vector<std::string>{std::string("WinFusionImpossible: ") + MsgConversionAnnulee});
  EXPECT_EQ(Programme.Base->NetBase(), servie);
  EXPECT_EQ(Civilite(servie, "Fusionnee"), 0u);

  dialogues.Messages.clear();
  dialogues.Annuler = false;
  dialogues.DebutChoisi = 2;
  EXPECT_TRUE(ConvertirBase(dialogues, servie));
  EXPECT_EQ(dialogues.Messages, std::vector<std::string>{});
  ASSERT_TRUE(Tourner([&] {
    TNetBase* b = Programme.Base->NetBase();
    return b && b->GetEstChargee() && Civilite(b, "Fusionnee") != 0;
  })) << "the converted base is served";
  EXPECT_EQ(ParametresGrilleDeBase(Programme.Base->NetBase()).SequencesParJour, sequences + 2);
  EXPECT_TRUE(Tourner([&] { return Programme.Reseau->Serveur()->Clients().empty(); })) << "its client is dropped";
  EXPECT_TRUE(Tourner([&] { return !std::filesystem::exists(Dossier() + ".Base.zyv.conversion~"); }));
  Programme.Arreter();
  ASSERT_FALSE(Programme.OuvrirBase(Dossier()));
  EXPECT_EQ(ParametresGrilleDeBase(Programme.Base->NetBase()).SequencesParJour, sequences + 2) << "its file";
}

}  // namespace NV_FICHIER
}  // namespace nv::test
