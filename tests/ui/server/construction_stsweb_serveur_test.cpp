// The build of a base from an STS-Web file in the windowed server, offscreen, with the server's network side
// running in the process on 127.0.0.1 (the program's base in a temporary folder, a users base in memory) and
// the run's windows answered by a script (the file of the national fixtures, every kind of data, the grid
// form shown and answered). The grid form validated with another count of sequences: while the report
// shows, the served base is still the old one, untouched, the built one written beside it; then the built base is
// served on that grid with the file's classes, its client dropped and reconnecting, the subjects' display shown once it
// is loaded, no hidden file left, the former base's file kept beside it, and the data folder's file holds it after a
// restart. The form cancelled, or the new
// base refused as the served one: the served base, its file and the current rank as they were, no hidden
// file left. A teachers' services run works on the served base itself: its teachers made, the lists of the
// current display refreshed once they are, before the summary shows.
#include "ui/server/fiches_import_stsweb.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/navigation_affichage.h"
#include "app/programme_serveur.h"
#include "app/support/affichages_listes_espion.h"
#include "core/extensions.h"
#include "core/support/application_essai.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/versions.h"
#include "core/textes_traduits.h"
#include "exchange/gep/modele_parametres_grille.h"
#include "kernel/liste_net_bases.h"
#include "kernel/net_base.h"
#include "model/params/parametres_grille.h"
#include "model/shared/table_drv_professeur.h"
#include "model/timetable/base_xi_zyv.h"
#include "model/timetable/table_zyv_classe.h"
#include "net/transport/sockets_qt.h"
#include "serveur/base_programme.h"
#include "serveur/client_serveur.h"
#include "serveur/support/programme_servi_essai.h"
#include "serveur/support/serveur_essai.h"
#include "ui/controls/support/application_qt.h"
#include "ui/server/fiche_parametres_grille.h"

namespace nv::test {
namespace NV_FICHIER {

std::string FixtureSTS() {
  return std::string(NV_RACINE_SOURCES) + "/tests/exchange/national/fixtures/sts/sts_edt.xml";
}

// The classes of a base linked to a national division, by name.
std::vector<std::string> ClassesImportees(TNetBase* ABase) {
  std::vector<std::string> noms;
  auto* base = static_cast<TBaseXiZYV*>(ABase->BaseXi());
  for (uint32_t n : base->FClasse->NumerosArticles())
    if (base->FClasse->Get(n).NumeroDivisionGEP != 0) noms.push_back(base->FClasse->Get(n).Nom.VersChaine());
  return noms;
}

// The windows of the run: the file and the data answered at once, the grid form shown and answered by a
// script (its count of sequences chosen and OK clicked, or Cancel), the messages noted, the report noted
// with what the served base is while it shows.
class TDialoguesConstructionEssai : public TDialoguesImportSTSWEBFenetres {
 public:
  bool Annuler = false;
  uint32_t Sequences = 0;
  std::vector<std::string> Messages;
  bool RapportMontre = false;
  std::function<void()> AuRapport;

  bool ChoisirFichier(const std::string&, std::string& AFichier) override {
    AFichier = FixtureSTS();
    return true;
  }
  bool ChoixDonnees(TModeleChoixImportSTSWEB&) override { return true; }
  void Message(const std::string& ATitre, const std::string& ATexte) override {
    Messages.push_back(ATitre + ": " + ATexte);
  }
  void Rapport(const std::vector<TLigneRapportSTSWEB>&) override {
    RapportMontre = true;
    if (AuRapport) AuRapport();
  }

 protected:
  bool ChoisirGrille(TModeleParametresGrille& AModele) override {
    QTimer::singleShot(0, [this, &AModele] {
      // varies: the active modal window is the grid form once its loop runs.
      auto* forme = dynamic_cast<TFicheParametresGrille*>(QApplication::activeModalWidget());
      if (!forme) return;
      if (Annuler) {
        forme->reject();
        return;
      }
      AModele.ChoisirSequences(Sequences);
      forme->Afficher();
      forme->OKBtn->OnClick(forme->OKBtn);
    });
    return TDialoguesImportSTSWEBFenetres::ChoisirGrille(AModele);
  }
};

class ConstructionSTSWEBServeur : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { AssurerApplicationQt(); }
  void SetUp() override {
    FTextes = InstallerHookTexteTraduit([](const std::string& ACle) { return ACle; });
    ASSERT_TRUE(FDossier.Valide());
    Programme.PreparerUtilisateurs();
    ASSERT_TRUE(Programme.OuvrirBase(Dossier()));
    auto* base = static_cast<TBaseXiZYV*>(Programme.Base->NetBase()->BaseXi());
    TypeParametresGrilleNouvelleBase grille;
    TParametresGrille::InitialiserParametresGrilleNouvelleBase(grille);
    base->FParametresGrille->InitialiserParametresGrille(grille);
    Programme.DemarrerReseau();
    // As the program's base side registers itself.
    TSingletonDictionnaireExtensions::AjouterExtension(IChangementBaseServeur::IID,
                                                       static_cast<IChangementBaseServeur*>(Programme.Base.get()));
    TNavigationAffichage navigation;
    navigation.PermuterSurAffichageParID = [this](const std::string& AGroupe, const std::string& AOnglet,
                                                  const std::string&, bool AForce) {
      TNetBase* servie = Programme.Base->NetBase();
      Affichages.push_back(AGroupe + "." + AOnglet + (AForce ? " force" : "") +
                           (servie && !ClassesImportees(servie).empty() ? " sur la base construite" : ""));
      return true;
    };
    navigation.RechargerAffichageCourant = [this] {
      Affichages.push_back(RangBaseCourante() == 0 ? "recharger la base servie" : "recharger une autre base");
    };
    FNavigation = InstallerNavigationAffichage(navigation);
  }
  void TearDown() override {
    InstallerNavigationAffichage(FNavigation);
    TSingletonDictionnaireExtensions::SupprimerExtension(IChangementBaseServeur::IID);
    Programme.Arreter();
    InstallerHookTexteTraduit(FTextes);
  }
  std::string Dossier() const { return FDossier.Chemin() + "/"; }
  std::string CopieCachee() const { return Dossier() + ".Base.zyv.conversion~"; }
  static bool Tourner(const std::function<bool()>& ACondition) {
    for (int i = 0; i < 250 && !ACondition(); ++i) TournerBoucleQt(20);
    return ACondition();
  }
  // The served base's state that a build left alone keeps; the hidden file gone unless it awaits the change.
  void VerifierBaseServieIntacte(TNetBase* AServie, uint32_t ASequences, bool ACopieEnAttente = false) {
    EXPECT_EQ(Programme.Base->NetBase(), AServie);
    EXPECT_TRUE(AServie->GetEstChargee());
    EXPECT_TRUE(ClassesImportees(AServie).empty());
    EXPECT_EQ(ParametresGrilleDeBase(AServie).SequencesParJour, ASequences);
    EXPECT_EQ(RangBaseCourante(), 0u);
    EXPECT_EQ(std::filesystem::exists(CopieCachee()), ACopieEnAttente);
    EXPECT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u) << "its client stays";
  }

  ApplicationEnregistree FApplication{Version("ZYV", 16, 0, 3, 1)};
  DossierTemporaire FDossier;
  TChiffrementInstalle FChiffrement;
  TProgrammeServiEssai Programme;
  std::vector<std::string> Affichages;

 private:
  THookTexteTraduit FTextes = nullptr;
  TNavigationAffichage FNavigation;
};

TEST_F(ConstructionSTSWEBServeur, LaBaseConstruiteSurLaGrilleChoisieDevientLaBaseServie) {
  TNetBase* servie = Programme.Base->NetBase();
  const uint32_t sequences = ParametresGrilleDeBase(nullptr).SequencesParJour;
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u);
  TDialoguesConstructionEssai dialogues;
  dialogues.Sequences = sequences + 2;
  dialogues.AuRapport = [&] {
    SCOPED_TRACE("while the report shows");
    VerifierBaseServieIntacte(servie, ParametresGrilleDeBase(servie).SequencesParJour, true);
  };
  EXPECT_TRUE(ImporterSTSWEBFenetre(TypeTraitementGEP::TG_ConstruireBase, dialogues));
  EXPECT_EQ(dialogues.Messages, std::vector<std::string>{});
  EXPECT_TRUE(dialogues.RapportMontre);
  EXPECT_EQ(RangBaseCourante(), 0u);
  ASSERT_TRUE(Tourner([&] {
    TNetBase* b = Programme.Base->NetBase();
    return b && b->GetEstChargee() && !ClassesImportees(b).empty();
  })) << "the built base is served";
  TNetBase* construite = Programme.Base->NetBase();
  EXPECT_EQ(ClassesImportees(construite), (std::vector<std::string>{"2A", "2B"}));
  EXPECT_EQ(ParametresGrilleDeBase(construite).SequencesParJour, sequences + 2);
  EXPECT_TRUE(Tourner([&] { return Programme.Reseau->Serveur()->Clients().empty(); })) << "its client is dropped";
  EXPECT_TRUE(Tourner([&] { return !Affichages.empty(); }));
  EXPECT_EQ(Affichages,
            (std::vector<std::string>{"recharger la base servie", "ZYVANNUEL.MAT force sur la base construite"}));
  EXPECT_TRUE(Tourner([&] { return !std::filesystem::exists(CopieCachee()); })) << "the hidden copy goes once loaded";
  auto deNouveau = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_TRUE(deNouveau);
  EXPECT_EQ(Programme.Reseau->Serveur()->NetBase(), Programme.Base->NetBase()) << "it reconnects to the built base";
  Programme.Arreter();
  ASSERT_FALSE(Programme.OuvrirBase(Dossier()));
  EXPECT_EQ(ClassesImportees(Programme.Base->NetBase()), (std::vector<std::string>{"2A", "2B"})) << "its file";
  EXPECT_EQ(ParametresGrilleDeBase(Programme.Base->NetBase()).SequencesParJour, sequences + 2);
  std::error_code erreur;
  EXPECT_GT(std::filesystem::file_size(Dossier() + NomFichierBaseServeur + ExtensionBaseRemplacee, erreur), 0u)
      << "the former base is kept beside it";
}

// The grid form cancelled, or the built base refused as the served one (no change of the served base
// registered): nothing of the served base changes; the refusal is told under the failure's title.
TEST_F(ConstructionSTSWEBServeur, AnnulationOuEchecLaissentLaBaseServie) {
  TNetBase* servie = Programme.Base->NetBase();
  const uint32_t sequences = ParametresGrilleDeBase(servie).SequencesParJour;
  auto client = OuvrirSession(Programme.Port, "DUPONT", "secret");
  ASSERT_EQ(Programme.Reseau->Serveur()->Clients().size(), 1u);
  {
    SCOPED_TRACE("cancelled");
    TDialoguesConstructionEssai dialogues;
    dialogues.Annuler = true;
    EXPECT_TRUE(ImporterSTSWEBFenetre(TypeTraitementGEP::TG_ConstruireBase, dialogues));
    EXPECT_EQ(dialogues.Messages, std::vector<std::string>{});
    EXPECT_FALSE(dialogues.RapportMontre);
    TournerBoucleQt(50);
    VerifierBaseServieIntacte(servie, sequences);
  }
  {
    SCOPED_TRACE("refused");
    TSingletonDictionnaireExtensions::SupprimerExtension(IChangementBaseServeur::IID);
    TDialoguesConstructionEssai dialogues;
    dialogues.Sequences = sequences + 1;
    EXPECT_FALSE(ImporterSTSWEBFenetre(TypeTraitementGEP::TG_ConstruireBase, dialogues));
    EXPECT_EQ(dialogues.Messages,
              std::vector<std::string>{TexteTraduitOuDefaut("ImportExportTraitementEnEchec", "Le traitement a échoué") +
                                       ": " + MsgConstructionChangementRefuse});
    EXPECT_FALSE(dialogues.RapportMontre);
    TournerBoucleQt(50);
    VerifierBaseServieIntacte(servie, sequences);
  }
  EXPECT_EQ(Affichages, std::vector<std::string>{"recharger la base servie"}) << "once the refused base is dropped";
}

// The list displays noting, at each refresh, how many teachers the served base then holds.
class TAffichagesComptantProfesseurs : public TAffichagesEspion {
 public:
  TAffichagesComptantProfesseurs(TraceAffichages& ATrace, TProgrammeServiEssai& AProgramme)
      : TAffichagesEspion(ATrace, {}, AucunGenreListeAffichage), FProgramme(AProgramme) {}
  void ActualiserListesAffichageCourant() override {
    auto* base = static_cast<TBaseXiZYV*>(FProgramme.Base->NetBase()->BaseXi());
    T.push_back("actualiser avec " + std::to_string(base->FProfesseur->NombreArticles()) + " professeurs");
  }

 private:
  TProgrammeServiEssai& FProgramme;
};

class TDialoguesServicesEssai : public TDialoguesConstructionEssai {
 public:
  TraceAffichages* Trace = nullptr;
  bool OptionsProfesseurs(std::string& AFichier, bool& ANouveaux, bool& AMiseAJour, bool) override {
    AFichier = FixtureSTS();
    ANouveaux = true;
    AMiseAJour = false;
    return true;
  }
  void Message(const std::string& ATitre, const std::string& ATexte) override {
    Trace->push_back("message " + ATitre);
    TDialoguesConstructionEssai::Message(ATitre, ATexte);
  }
};

TEST_F(ConstructionSTSWEBServeur, LesServicesDesProfesseursRafraichissentLesListesDeLaBaseServie) {
  TNetBase* servie = Programme.Base->NetBase();
  auto* base = static_cast<TBaseXiZYV*>(servie->BaseXi());
  const uint32_t avant = base->FProfesseur->NombreArticles();
  TraceAffichages trace;
  TAffichagesEnregistres enregistres(Creer<TAffichagesComptantProfesseurs>(trace, Programme));
  TDialoguesServicesEssai dialogues;
  dialogues.Trace = &trace;
  EXPECT_TRUE(ImporterSTSWEBFenetre(TypeTraitementGEP::TG_ImporterVSEnseignants, dialogues));
  EXPECT_EQ(trace, (TraceAffichages{"actualiser avec " + std::to_string(avant + 2) + " professeurs",
                                    std::string("message ") + TitreRecuperationProfesseurs}));
  EXPECT_EQ(Programme.Base->NetBase(), servie);
  EXPECT_EQ(base->FProfesseur->NombreArticles(), avant + 2);
  EXPECT_FALSE(std::filesystem::exists(CopieCachee()));
  EXPECT_EQ(Affichages, std::vector<std::string>{});
}

}  // namespace NV_FICHIER
}  // namespace nv::test
