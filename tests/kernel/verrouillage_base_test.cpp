// Outcome of locking the files of a base: the server handler's refusals and their messages, the
// write-rights check of a base being created or saved as, the recovery offer of a more recent periodic
// backup (".~zyv") with its headless answer written to the event journals, the operator dialogs found in
// the extension registry, and a base held by another process that a second server process cannot take.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/conversion_dynamique.h"
#include "core/exceptions_serialisables.h"
#include "core/extensions.h"
#include "core/journaux_evenements.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/journaux_espion.h"
#include "core/support/processus.h"
#include "core/textes_traduits.h"
#include "core/type_version.h"
#include "kernel/fichiers_partages.h"
#include "kernel/net_fichier.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/verrouillage_base.h"

namespace nv::test_verrouillage_base {
namespace {

using namespace ::nv::test;
using namespace ::nv_test_reseau;
namespace fs = std::filesystem;

std::string MessageDe(const EResultat& AException) {
  IPtr<IResultat> resultat = AException.GetResultat();
  return resultat ? resultat->GetMessage() : std::string();
}

// Translations shown as "[key]" for the time of a test.
struct TraductionsVisibles {
  TraductionsVisibles() {
    FAncien = InstallerHookTexteTraduit([](const std::string& ACle) { return "[" + ACle + "]"; });
  }
  ~TraductionsVisibles() { InstallerHookTexteTraduit(FAncien); }
  THookTexteTraduit FAncien;
};

// Dialogs that answer a fixed choice and remember what they were asked.
class TDialoguesEssai : public TObjetInterfacable, public virtual IDialoguesOperateur {
  NV_CLASSE(TDialoguesEssai, TObjetInterfacable)
 public:
  explicit TDialoguesEssai(bool AReponse) : TObjetInterfacable(true), FReponse(AReponse) {}
  bool ProposerRecuperation(const std::string& ANomBase, TDateTime, const std::string& ANomRecuperation,
                            TDateTime) override {
    Questions.push_back(ANomBase + " -> " + ANomRecuperation);
    return FReponse;
  }
  void AfficherInformation(const std::string& AMessage) override { Informations.push_back(AMessage); }
  std::vector<std::string> Questions, Informations;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<IDialoguesOperateur>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  bool FReponse;
};

// Installs dialogs for the time of a test.
struct DialoguesInstalles {
  explicit DialoguesInstalles(bool AReponse) : Dialogues(Creer<TDialoguesEssai>(AReponse)) {
    DefinirDialoguesOperateur(Dialogues.get());
  }
  ~DialoguesInstalles() { DefinirDialoguesOperateur(nullptr); }
  IPtr<TDialoguesEssai> Dialogues;
};

// Registers an extension for the time of a test.
template <class I, class T>
struct ExtensionEnregistree {
  ExtensionEnregistree() : Objet(Creer<T>()) {
    TSingletonDictionnaireExtensions::SupprimerExtension(I::IID);
    TSingletonDictionnaireExtensions::AjouterExtension(I::IID, static_cast<I*>(Objet.get()));
  }
  ~ExtensionEnregistree() { TSingletonDictionnaireExtensions::SupprimerExtension(I::IID); }
  IPtr<T> Objet;
};

void Toucher(const std::string& ANom, int ASecondesDansLePasse) {
  std::ofstream(ANom) << "x";
  fs::last_write_time(ANom, fs::file_time_type::clock::now() - std::chrono::seconds(ASecondesDansLePasse));
}

class VerrouillageBase : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

// --- the server handler ---------------------------------------------------------------------------------

TEST_F(VerrouillageBase, EchecsDuServeurEtLeursMessages) {
  TraductionsVisibles traductions;
  DialoguesInstalles dialogues(false);
  TBaseReseauFixture f(FDossier.Chemin());
  const std::string nom = f.NomFichier;
  std::ofstream(nom) << "x";
  INetFichier* controle = f.NetBase->FichierControle();
  struct Cas {
    const char* Description;
    TypeEtatBase Etat;  // ebBaseChargee: no state that matters here
    TypeModeOuvertureFichier Mode, Prochain;
    bool LectureSeule, Existe;
    std::string Message;
    bool Affiche;
  };
  const std::string uti = "[WinFichier/UtilisationOuvertureImpossible]";
  const std::vector<Cas> cas{
      {"exclusif, dernier", ebBaseChargee, GOF_LectureEcritureExclusive, GOF_Aucun, false, true,
       "[WinFichier/LaBase] " + nom + " " + uti, false},
      {"exclusif, dernier, lecture seule", ebBaseChargee, GOF_LectureEcritureExclusive, GOF_Aucun, true, true,
       "[WinFichier/LaBase] " + nom + " [WinFichier/LectureSeuleOuvertureImpossible]", false},
      {"lecture seule, dernier", ebBaseChargee, GOF_LectureSeule, GOF_Aucun, true, true,
       "[WinFichier/LaBase] " + nom + " " + uti, false},
      {"un autre mode suit : silencieux", ebBaseChargee, GOF_LectureEcritureExclusive, GOF_LectureSeule, false, true,
       "", false},
      {"création, fichier absent", ebEnCreation, GOF_LectureEcritureExclusive, GOF_Aucun, false, false,
       "Vous ne possédez pas les droits permettant d'écrire le fichier " + nom, false},
      {"création, fichier verrouillé", ebEnCreation, GOF_LectureEcritureExclusive, GOF_Aucun, false, true,
       "[WinFichierVerrouille_S]", false},
      {"enregistrer sous, lecture seule : message montré", ebCopiePourEnregistrerSous, GOF_LectureEcritureExclusive,
       GOF_Aucun, true, true, "[WinFichierLectureSeule_S]", true},
  };
  IPtr<IGestionResultatVerrouillageFichier> gestion(Creer<TGestionnaireResultatVerrouillageFichierServeur>());
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Description);
    fs::remove(nom);
    if (c.Existe) std::ofstream(nom) << "x";
    if (c.LectureSeule) ::chmod(nom.c_str(), 0444);
    f.NetBase->ActiverEtatBase(c.Etat);
    dialogues.Dialogues->Informations.clear();
    try {
      gestion->GestionEchecVerrouillage(f.NetBase, c.Mode, c.Prochain, {controle});
      ADD_FAILURE() << "aucune exception";
    } catch (const EExceptionVerrouillageFichier& e) {
      EXPECT_EQ(MessageDe(e), c.Message);
    }
    EXPECT_EQ(dialogues.Dialogues->Informations.size(), c.Affiche ? 1u : 0u);
    f.NetBase->DesactiverEtatBase(c.Etat);
    ::chmod(nom.c_str(), 0644);
  }
}

// --- the recovery offer ------------------------------------------------------------------------------------

TEST_F(VerrouillageBase, FichierRecuperationPlusRecent) {
  const std::string base = FDossier / "Lycee.zyv";
  const std::string recuperation = FDossier / "Lycee.~zyv";
  TDateTime dateBase = 0, dateRecuperation = 0;
  std::string nom;
  Toucher(base, 100);
  Toucher(recuperation, 10);
  EXPECT_FALSE(
      TGestionnaireResultatVerrouillageFichier::FichierRecuperationPlusRecent(base, dateBase, nom, dateRecuperation))
      << "sans tâche de sauvegarde, aucune offre";
  EXPECT_EQ(nom, "");

  ExtensionEnregistree<ITachesAutoZYV, TTachesAutoEssai> taches;
  EXPECT_TRUE(
      TGestionnaireResultatVerrouillageFichier::FichierRecuperationPlusRecent(base, dateBase, nom, dateRecuperation));
  EXPECT_EQ(nom, recuperation);
  EXPECT_LT(dateBase, dateRecuperation);

  fs::last_write_time(recuperation, fs::last_write_time(base));
  EXPECT_FALSE(
      TGestionnaireResultatVerrouillageFichier::FichierRecuperationPlusRecent(base, dateBase, nom, dateRecuperation))
      << "même date : pas d'offre";

  const std::string autre = FDossier / "Lycee.nvb";
  Toucher(autre, 100);
  EXPECT_FALSE(
      TGestionnaireResultatVerrouillageFichier::FichierRecuperationPlusRecent(autre, dateBase, nom, dateRecuperation))
      << "seule une base .zyv a une copie de récupération";
}

TEST_F(VerrouillageBase, ReussiteDuVerrouillageProposeLaRecuperation) {
  ExtensionEnregistree<ITachesAutoZYV, TTachesAutoEssai> taches;
  ExtensionEnregistree<IJournauxEvenements, TJournauxEspion> journaux;
  auto entrees = [&] {
    return journaux.Objet->Textes(
        {&TEvenementEspion::Categorie, &TEvenementEspion::Priorite, &TEvenementEspion::Description});
  };
  const std::string base = FDossier / "Lycee.zyv";
  const std::string recuperation = FDossier / "Lycee.~zyv";
  Toucher(base, 100);
  Toucher(recuperation, 10);
  IPtr<IGestionResultatVerrouillageFichier> gestion(Creer<TGestionnaireResultatVerrouillageFichierServeur>());

  {
    // Headless: the offer is made, answered no, and written to the journals.
    TBaseReseauFixture f;
    ASSERT_TRUE(f.NetBase->SetNomBase(base));
    EXPECT_NO_THROW(gestion->GestionReussiteVerrouillage(f.NetBase, GOF_LectureEcritureExclusive));
    ASSERT_EQ(entrees().size(), 1u);
    EXPECT_NE(entrees()[0].find("Base|Informations|Il existe un fichier de récupération plus récent"),
              std::string::npos)
        << entrees()[0];
  }
  DialoguesInstalles oui(true);
  struct Cas {
    const char* Description;
    uint32_t Rang;
    TypeModeOuvertureFichier Mode;
    TypeEtatBase Etat;
    bool Offre;
  };
  const std::vector<Cas> cas{
      {"base publiée en écriture", 0, GOF_LectureEcritureExclusive, ebEnFusion, true},
      {"base publiée en lecture seule", 0, GOF_LectureSeule, ebEnFusion, false},
      {"base d'un autre rang", 1, GOF_LectureEcritureExclusive, ebEnFusion, false},
      {"base en création", 0, GOF_LectureEcritureExclusive, ebEnCreation, false},
      {"base déjà chargée", 0, GOF_LectureEcritureExclusive, ebBaseChargee, false},
      {"écriture dans la base", 0, GOF_LectureEcritureExclusive, ebEcritureDansFichierBase, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Description);
    TBaseReseauFixture f(std::string(), c.Rang, TypeEtatsBase{c.Etat});
    ASSERT_TRUE(f.NetBase->SetNomBase(base));
    oui.Dialogues->Questions.clear();
    try {
      gestion->GestionReussiteVerrouillage(f.NetBase, c.Mode);
      EXPECT_FALSE(c.Offre) << "l'offre acceptée doit abandonner le chargement";
    } catch (const EExceptionAbandonPourRecuperationBackup& e) {
      EXPECT_TRUE(c.Offre);
      EXPECT_EQ(e.NomFichierBackup(), recuperation);
    }
    EXPECT_EQ(oui.Dialogues->Questions.size(), c.Offre ? 1u : 0u);
  }
}

// --- the operator dialogs --------------------------------------------------------------------------------

TEST_F(VerrouillageBase, LesDialoguesSontCeuxDuRegistreDesExtensions) {
  auto interface = [](TDialoguesEssai* ADialogues) { return static_cast<IDialoguesOperateur*>(ADialogues); };
  auto enregistres = [] { return TSingletonDictionnaireExtensions::GetExtension(IDialoguesOperateur::IID); };

  // The user interface registers its dialogs as an extension: they are the ones asked.
  IPtr<TDialoguesEssai> fenetres(Creer<TDialoguesEssai>(true));
  TSingletonDictionnaireExtensions::AjouterExtension(IDialoguesOperateur::IID, interface(fenetres.get()));
  EXPECT_EQ(GetDialoguesOperateur().get(), interface(fenetres.get()));
  GetDialoguesOperateur()->AfficherInformation("Base verrouillée");
  EXPECT_EQ(fenetres->Informations, std::vector<std::string>{"Base verrouillée"});

  // Installing replaces the registration and answers the former dialogs; nil removes it.
  IPtr<TDialoguesEssai> autres(Creer<TDialoguesEssai>(false));
  EXPECT_EQ(DefinirDialoguesOperateur(interface(autres.get())).get(), interface(fenetres.get()));
  EXPECT_EQ(enregistres().get(), static_cast<IInterface*>(interface(autres.get())));
  EXPECT_EQ(DefinirDialoguesOperateur(nullptr).get(), interface(autres.get()));
  EXPECT_FALSE(enregistres());
  EXPECT_FALSE(DefinirDialoguesOperateur(nullptr)) << "nothing registered: no former dialogs";

  // None registered: headless dialogs, which record nothing in the registry.
  EXPECT_TRUE(ConversionDynamique<TDialoguesOperateurSansFenetre>(GetDialoguesOperateur().get()));
  EXPECT_FALSE(enregistres());
}

// --- two server processes ------------------------------------------------------------------------------------

TEST_F(VerrouillageBase, UnSecondProcessusNePrendPasLaBase) {
  const TModeOuvertureFichierDynArray exclusif{GOF_LectureEcritureExclusive};
  TBaseReseauFixture f(FDossier.Chemin());
  IPtr<IErreur> erreur;
  f.NetBase->CreerBaseAvecFichiers(f.NomFichier, exclusif, nullptr, nullptr, 0, 0, nullptr, erreur);
  ASSERT_TRUE(f.NetBase->GetEstChargee());

  const int code = test::DansUnAutreProcessus([&] {
    try {
      TBaseReseauFixture g(FDossier.Chemin());
      g.NetBase->SetGestionnaireResultatVerrouillageFichiers(Creer<TGestionnaireResultatVerrouillageFichierServeur>());
      IPtr<IErreur> e;
      g.NetBase->LireBaseDepuisFichiers(g.NomFichier, exclusif, nullptr, 0, 0, nullptr, e);
      return 1;  // taken: wrong
    } catch (const EExceptionVerrouillageFichier&) {
      return 0;
    } catch (const EExceptionNet& e) {
      // The analysis of the control file already finds it held.
      return MessageDe(e) == "Le fichier est utilisé par un autre processus" ? 0 : 2;
    }
  });
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(f.NetBase->GetEstChargee()) << "the holder keeps its base";
}

}  // namespace
}  // namespace nv::test_verrouillage_base
