// Tests of the periodic backup task on an injected clock and an environment double writing real files
// in a temporary folder: when a copy is written, the copy never made onto the base itself, the switch
// that a wrong extension leaves alone, the copy kept or deleted after a save, a failed or interrupted
// copy that leaves the previous one whole, the hold counter and the journalled exception.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/erreur.h"
#include "core/support/journaux_espion.h"
#include "storage/timetable/tache_backup.h"

using namespace nv;
namespace fs = std::filesystem;

namespace NV_FICHIER {

constexpr double Minute = 1.0 / 1440;

std::string Lire(const fs::path& AChemin) {
  std::ifstream f(AChemin, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

void Ecrire(const fs::path& AChemin, const std::string& AContenu) {
  std::ofstream f(AChemin, std::ios::binary | std::ios::trunc);
  f << AContenu;
}

// The server as the task sees it; the copy writes Contenu into the file asked for, or fails.
struct TEtatServeur {
  bool Chargee = true;
  uint32_t Rang = 0;
  std::string NomBase;
  bool Modifiee = true;
  bool Consulte = false;
  std::string Contenu = "copie 1";
  enum { Reussite, ErreurApresEcriturePartielle, ExceptionApresEcriturePartielle } Issue = Reussite;
  std::vector<std::string> Copies;  // the names asked for
  std::vector<std::string> Messages;
};

class TEnvironnementEssai : public IEnvironnementBackup {
 public:
  explicit TEnvironnementEssai(TEtatServeur& AEtat) : E(AEtat) {}
  bool BasePrincipaleChargee() override { return E.Chargee; }
  uint32_t RangBaseCourante() override { return E.Rang; }
  std::string NomBaseCourante() override { return E.NomBase; }
  bool SessionCouranteModifiee() override { return E.Modifiee; }
  bool UtilisateurPrincipalConsulte() override { return E.Consulte; }
  IPtr<IErreur> EnregistrerCopie(const std::string& ANom) override {
    E.Copies.push_back(ANom);
    if (E.Issue == TEtatServeur::Reussite) {
      Ecrire(ANom, E.Contenu);
      return nullptr;
    }
    Ecrire(ANom, E.Contenu.substr(0, 2));
    if (E.Issue == TEtatServeur::ErreurApresEcriturePartielle) return NouvelleErreur("disque plein");
    throw Exception("disque arraché");
  }
  bool ModeService() override { return false; }
  void AfficherMessage(const std::string& ATitre, const std::string& ATexte) override {
    E.Messages.push_back(ATitre + ": " + ATexte);
  }
  TEtatServeur& E;
};

class TacheBackup : public ::testing::Test {
 protected:
  void SetUp() override {
    FDossier = fs::temp_directory_path() / ("tache_backup_" + std::to_string(::getpid()));
    fs::remove_all(FDossier);
    fs::create_directories(FDossier);
    FEtat.NomBase = (FDossier / "Base.zyv").string();
    Ecrire(FEtat.NomBase, "la base");
    FTache = Creer<TTacheBackup>(nullptr, PeriodeBackupServeurMinutes, std::make_unique<TEnvironnementEssai>(FEtat));
    FGarde = IPtr<ITachePlanifiee>(FTache);
    FTache->SetHorloge([this] { return FMaintenant; });
  }
  void TearDown() override {
    FGarde = nullptr;
    fs::remove_all(FDossier);
  }
  // The task switched on now, then the clock moved by AMinutes and the due run made.
  void ActiverPuisAttendre(double AMinutes) {
    FTache->SetActive(true);
    Attendre(AMinutes);
  }
  void Attendre(double AMinutes) {
    FMaintenant += AMinutes * Minute;
    FTache->ExecuterSiEcheance();
  }
  fs::path Backup() const { return FDossier / "Base.~zyv"; }
  fs::path Temporaire() const { return FDossier / "Base.~zyv.tmp"; }

  fs::path FDossier;
  TEtatServeur FEtat;
  TTacheBackup* FTache = nullptr;
  IPtr<ITachePlanifiee> FGarde;
  TDateTime FMaintenant = 46000.5;
};

TEST_F(TacheBackup, CopieSeulementQuandModifieeChargeeCouranteEtPasEnConsultation) {
  struct Cas {
    const char* Nom;
    void (*Preparer)(TEtatServeur&);
    bool Copie;
  };
  const Cas cas[] = {
      {"toutes conditions", [](TEtatServeur&) {}, true},
      {"pas modifiée", [](TEtatServeur& e) { e.Modifiee = false; }, false},
      {"rang 0 pas chargé", [](TEtatServeur& e) { e.Chargee = false; }, false},
      {"rang courant 1", [](TEtatServeur& e) { e.Rang = 1; }, false},
      {"utilisateur en consultation", [](TEtatServeur& e) { e.Consulte = true; }, false},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(c.Nom);
    TearDown();
    FEtat = TEtatServeur{};
    SetUp();
    c.Preparer(FEtat);
    ActiverPuisAttendre(14);
    EXPECT_FALSE(fs::exists(Backup())) << "never before the period";
    Attendre(1.5);
    EXPECT_EQ(fs::exists(Backup()), c.Copie);
    EXPECT_FALSE(fs::exists(Temporaire()));
    if (c.Copie) {
      EXPECT_EQ(Lire(Backup()), "copie 1");
      EXPECT_EQ(FTache->NomFichierCompletDernierBackup(), Backup().string());
    }
  }
}

TEST_F(TacheBackup, InactiveOuEnAttenteNeCopiePas) {
  Attendre(16);
  EXPECT_TRUE(FEtat.Copies.empty()) << "inactive";
  FTache->SetActive(true);
  FTache->SetMettreEnAttente(true);
  Attendre(16);
  EXPECT_FALSE(fs::exists(Backup())) << "on hold";
  // The save point lifts the hold for its duration: the pending copy is written then.
  FTache->PointDeSauvegardeAutomatique();
  EXPECT_TRUE(fs::exists(Backup()));
  EXPECT_TRUE(FTache->GetMettreEnAttente());
  FTache->SetMettreEnAttente(false);
  FTache->SetMettreEnAttente(false);
  FTache->SetMettreEnAttente(true);
  EXPECT_TRUE(FTache->GetMettreEnAttente()) << "a count never below 0";
}

TEST_F(TacheBackup, JamaisSurElleMeme) {
  FEtat.NomBase = (FDossier / "Base.~ZYV").string();
  Ecrire(FEtat.NomBase, "la base");
  // Switched on while the base is a ".zyv" one, then the current base is the copy itself.
  FEtat.NomBase = (FDossier / "Base.zyv").string();
  FTache->SetActive(true);
  FEtat.NomBase = (FDossier / "Base.~ZYV").string();
  Attendre(16);
  EXPECT_TRUE(FEtat.Copies.empty());
  EXPECT_EQ(Lire(FDossier / "Base.~ZYV"), "la base");
}

TEST_F(TacheBackup, MauvaiseExtensionLaisseLaTacheCommeElleEtait) {
  ActiverPuisAttendre(16);
  ASSERT_TRUE(fs::exists(Backup()));
  const TDateTime debut = FTache->GetDateDebut();
  FEtat.NomBase = (FDossier / "Base.dat").string();
  FMaintenant += 3 * Minute;
  FTache->SetActive(true);
  EXPECT_TRUE(FTache->GetActive());
  EXPECT_EQ(FTache->GetDateDebut(), debut) << "the period not restarted";
  EXPECT_TRUE(fs::exists(Backup())) << "the copy not deleted";

  FTache->SetActive(false);
  EXPECT_FALSE(fs::exists(Backup())) << "switching off deletes the copy whatever the extension";
  FTache->SetActive(true);
  EXPECT_FALSE(FTache->GetActive()) << "an inactive task stays inactive";
}

TEST_F(TacheBackup, ApresEnregistrementReussiLaCopiePartApresEchecElleReste) {
  // A successful save of the base: the server switches the task on again.
  ActiverPuisAttendre(16);
  ASSERT_TRUE(fs::exists(Backup()));
  FTache->SetActive(true);
  EXPECT_FALSE(fs::exists(Backup()));
  EXPECT_TRUE(FTache->NomFichierCompletDernierBackup().empty());
  EXPECT_DOUBLE_EQ(FTache->GetDateDebut(), FMaintenant + 15 * Minute) << "the period restarts";

  // A failed save: the copy is kept first.
  FEtat.Contenu = "copie 2";
  Attendre(16);
  ASSERT_EQ(Lire(Backup()), "copie 2");
  FTache->ConserveBackup();
  FTache->SetActive(true);
  EXPECT_EQ(Lire(Backup()), "copie 2");
}

TEST_F(TacheBackup, UneCopieRateeLaissePrecedenteEntiere) {
  for (auto issue : {TEtatServeur::ErreurApresEcriturePartielle, TEtatServeur::ExceptionApresEcriturePartielle}) {
    SCOPED_TRACE(static_cast<int>(issue));
    TearDown();
    FEtat = TEtatServeur{};
    SetUp();
    TJournauxEspionEnregistre journaux;
    ActiverPuisAttendre(16);
    ASSERT_EQ(Lire(Backup()), "copie 1");
    FEtat.Contenu = "copie 2";
    FEtat.Issue = issue;
    Attendre(16);
    EXPECT_EQ(Lire(Backup()), "copie 1");
    EXPECT_FALSE(fs::exists(Temporaire()));
    EXPECT_EQ(FEtat.Copies.back(), Temporaire().string()) << "written aside, never over the copy";
    EXPECT_EQ(FTache->NomFichierCompletDernierBackup(), Backup().string());
    EXPECT_TRUE(FTache->GetActive());
    EXPECT_TRUE(FEtat.Messages.empty());
    if (issue == TEtatServeur::ExceptionApresEcriturePartielle)
      EXPECT_EQ(
          journaux->Textes({&TEvenementEspion::Categorie, &TEvenementEspion::Description, &TEvenementEspion::Detail}),
          std::vector<std::string>{"Sauvegarde|Exception levée lors de la sauvegarde automatique|disque arraché"});
    else
      EXPECT_TRUE(journaux->Evenements.empty());
    // The next period succeeds and replaces it.
    FEtat.Issue = TEtatServeur::Reussite;
    Attendre(16);
    EXPECT_EQ(Lire(Backup()), "copie 2");
  }
}

TEST(TacheBackupNom, ExtensionRemplacee) {
  EXPECT_EQ(TTacheBackup::NomBackup("/d/Base.zyv"), "/d/Base.~zyv");
  EXPECT_EQ(TTacheBackup::NomBackup("/d.x/Base"), "/d.x/Base.~zyv");
  EXPECT_EQ(TTacheBackup::NomBackup("/d/Base.~zyv"), "/d/Base.~zyv");
}

}  // namespace NV_FICHIER
