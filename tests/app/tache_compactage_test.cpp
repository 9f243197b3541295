// Tests of the compaction task on an injected clock and a base double: the thresholds, the sizes
// journalled, the retry and the reporting of a failed rewrite, the hold counter and the save point.
#include <gtest/gtest.h>

#include "app/options_commun_produits.h"
#include "app/tache_compactage.h"
#include "core/erreur.h"
#include "core/support/journaux_espion.h"

using namespace nv;

namespace NV_FICHIER {

constexpr double Minute = 1.0 / 1440;
constexpr double Seconde = 1.0 / 86400;

// A base whose file size the test sets; a successful rewrite leaves it at TailleApresEcriture.
class TBaseCompactableTest : public TObjetInterfacable, public virtual INetBaseCompactable {
  NV_CLASSE(TBaseCompactableTest, TObjetInterfacable)
 public:
  TBaseCompactableTest() : TObjetInterfacable(true) {}
  int64_t TailleFichierBase() override { return Taille; }
  IPtr<IErreur> EcrireBase() override {
    ++Essais;
    if (EchecsRestants > 0) {
      --EchecsRestants;
      if (EchecParErreur) return NouvelleErreur("disque plein");
      throw Exception("disque plein");
    }
    ++Ecritures;
    Taille = TailleApresEcriture;
    return nullptr;
  }
  int64_t Taille = 0;
  int64_t TailleApresEcriture = 0;
  int EchecsRestants = 0;
  bool EchecParErreur = false;
  int Essais = 0;
  int Ecritures = 0;

 protected:
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<INetBaseCompactable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }
};

class TacheCompactage : public ::testing::Test {
 protected:
  void SetUp() override {
    OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
    FBase = Creer<TBaseCompactableTest>();
    FRefBase = IPtr<INetBaseCompactable>(FBase);
    FTache = Creer<TTacheCompactage>(nullptr, 0, PeriodeCompactageServeurMinutes, LimiteCompactagePourcentServeur,
                                     LimiteCompactageTailleServeur);
    FGarde = IPtr<ITachePlanifiee>(FTache);
    FTache->SetHorloge([this] { return FMaintenant; });
    FTache->SetAccesBase([this](int32_t ARang) { return ARang == 0 ? FRefBase : IPtr<INetBaseCompactable>(); });
  }
  void TearDown() override { OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut; }
  void Activer(int64_t ATaille) {
    FBase->Taille = ATaille;
    FTache->SetActive(true);
  }
  // One period later, the timer ticks.
  void PeriodeSuivante() {
    FMaintenant += PeriodeCompactageServeurMinutes * Minute + Seconde;
    FTache->SurTimer();
  }

  TDateTime FMaintenant = EncoderDate(2026, 3, 2) + 0.5;
  TBaseCompactableTest* FBase = nullptr;
  IPtr<INetBaseCompactable> FRefBase;
  TTacheCompactage* FTache = nullptr;
  IPtr<ITachePlanifiee> FGarde;
  TJournauxEspionEnregistre FJournaux;
};

TEST_F(TacheCompactage, CreeeInactiveSurLaPeriode) {
  EXPECT_FALSE(FTache->GetActive());
  EXPECT_EQ(FTache->GetPeriode().EnReel(TypeDuree::UnitesMinutes), 15.0);
  EXPECT_TRUE(FTache->AuMoinsUnObjetASauvegarder());
  Activer(1000);
  EXPECT_EQ(FTache->TailleDepart(), 1000);
  EXPECT_NEAR(FTache->GetDateDebut(), FMaintenant + 15 * Minute, Seconde / 10);
  FTache->SetActive(false);
  EXPECT_EQ(FTache->TailleDepart(), 0);
}

TEST_F(TacheCompactage, SeuilsPourcentageEtOctets) {
  struct Cas {
    int64_t Reference, Taille;
    bool Compacte;
  };
  const std::vector<Cas> cas = {
      {1000000, 1300000, false},   {1000000, 1300001, true},    // 130 %
      {10000000, 12097152, false}, {10000000, 12097153, true},  // 2 MiB before 130 %
      {100, 100, false},
  };
  for (const Cas& c : cas) {
    Activer(c.Reference);
    FBase->Taille = c.Taille;
    FBase->TailleApresEcriture = c.Reference / 2;
    const int avant = FBase->Ecritures;
    EXPECT_EQ(FTache->Sauvegarder(), nullptr);
    EXPECT_EQ(FBase->Ecritures - avant, c.Compacte ? 1 : 0) << c.Reference << " -> " << c.Taille;
    FTache->SetActive(false);
  }
}

TEST_F(TacheCompactage, BaseQuiGrossitCompacteeAuxSeuilsEtTaillesJournalisees) {
  OptionsCommunProduitsCourantes.TraceTacheCompactage = true;
  Activer(1000000);
  struct Etape {
    int64_t Taille, TailleApresEcriture;
    int Ecritures;
    int64_t Reference;
  };
  const std::vector<Etape> etapes = {
      {1200000, 0, 0, 1000000},      // below 130 %
      {1300001, 400000, 1, 400000},  // above: rewritten, measured again
      {520000, 0, 1, 400000},        // 130 % of the new reference, not above
      {520001, 300000, 2, 300000},
  };
  for (const Etape& e : etapes) {
    FBase->Taille = e.Taille;
    FBase->TailleApresEcriture = e.TailleApresEcriture;
    PeriodeSuivante();
    EXPECT_EQ(FBase->Ecritures, e.Ecritures) << e.Taille;
    EXPECT_EQ(FTache->TailleDepart(), e.Reference) << e.Taille;
    EXPECT_TRUE(FTache->GetActive());
  }
  ASSERT_EQ(FJournaux->Evenements.size(), 2u);
  const TEvenementEspion& premier = FJournaux->Evenements[0];
  EXPECT_EQ(premier.Categorie, "Base");
  EXPECT_EQ(premier.Priorite, "Informations");
  EXPECT_EQ(premier.Description, "Compactage Base");
  EXPECT_EQ(premier.Niveau, 1u);
  EXPECT_EQ(premier.Detail, "Taille initiale 976 ko Taille déclenchement 1269 ko Taille compactée 390 ko");
  EXPECT_EQ(FJournaux->Evenements[1].Detail,
            "Taille initiale 390 ko Taille déclenchement 507 ko Taille compactée 292 ko");
}

TEST_F(TacheCompactage, SansTraceRienNEstJournalise) {
  Activer(1000000);
  FBase->Taille = 2000000;
  FBase->TailleApresEcriture = 500000;
  PeriodeSuivante();
  EXPECT_EQ(FBase->Ecritures, 1);
  EXPECT_TRUE(FJournaux->Evenements.empty());
}

TEST_F(TacheCompactage, EcritureEchoueeReessayeeUneFoisPuisSignaleeCommeEchec) {
  OptionsCommunProduitsCourantes.TraceTacheCompactage = true;
  struct Cas {
    int Echecs;
    bool ParErreur;
    int Essais;
    bool Ecrite;
  };
  const std::vector<Cas> cas = {{1, false, 2, true}, {2, false, 2, false}, {2, true, 2, false}};
  for (const Cas& c : cas) {
    FJournaux->Evenements.clear();
    FBase->Essais = FBase->Ecritures = 0;
    Activer(1000000);
    FBase->Taille = 2000000;
    FBase->TailleApresEcriture = 500000;
    FBase->EchecsRestants = c.Echecs;
    FBase->EchecParErreur = c.ParErreur;
    FTache->Sauvegarder();
    EXPECT_EQ(FBase->Essais, c.Essais);
    ASSERT_EQ(FJournaux->Evenements.size(), 1u);
    const TEvenementEspion& e = FJournaux->Evenements[0];
    if (c.Ecrite) {
      EXPECT_EQ(e.Priorite, "Informations");
      EXPECT_EQ(FTache->TailleDepart(), 500000);
    } else {
      // Never journalled as a compaction; the reference is kept so the next period tries again.
      EXPECT_EQ(e.Priorite, "Anomalie");
      EXPECT_EQ(e.Detail.find("Taille compactée"), std::string::npos);
      EXPECT_NE(e.Detail.find("disque plein"), std::string::npos);
      EXPECT_EQ(FTache->TailleDepart(), 1000000);
      FTache->Sauvegarder();
      EXPECT_EQ(FBase->Ecritures, 1);
    }
    FTache->SetActive(false);
  }
}

TEST_F(TacheCompactage, CompteurDeMiseEnAttente) {
  FTache->SetMettreEnAttente(true);
  FTache->SetMettreEnAttente(true);
  FTache->SetMettreEnAttente(false);
  EXPECT_TRUE(FTache->GetMettreEnAttente());
  FTache->SetMettreEnAttente(false);
  FTache->SetMettreEnAttente(false);
  EXPECT_FALSE(FTache->GetMettreEnAttente());
  FTache->SetMettreEnAttente(true);
  EXPECT_TRUE(FTache->GetMettreEnAttente());
}

TEST_F(TacheCompactage, EnAttenteCompacteAuPointDeSauvegardeSiTenueUneFois) {
  for (int niveaux : {1, 2}) {
    FBase->Ecritures = 0;
    Activer(1000000);
    for (int i = 0; i < niveaux; ++i) FTache->SetMettreEnAttente(true);
    FBase->Taille = 2000000;
    FBase->TailleApresEcriture = 500000;
    PeriodeSuivante();
    EXPECT_EQ(FBase->Ecritures, 0);
    EXPECT_TRUE(FTache->TimerNotificationActif());
    FTache->PointDeSauvegardeAutomatique();
    EXPECT_EQ(FBase->Ecritures, niveaux == 1 ? 1 : 0) << niveaux;
    EXPECT_TRUE(FTache->GetMettreEnAttente());  // the level lifted for the save point is restored
    for (int i = 0; i < niveaux; ++i) FTache->SetMettreEnAttente(false);
    FTache->SetActive(false);
  }
  // Not on hold: the save point does nothing.
  Activer(1000000);
  FBase->Taille = 2000000;
  FTache->PointDeSauvegardeAutomatique();
  EXPECT_EQ(FBase->Ecritures, 0);
}

TEST_F(TacheCompactage, SansBaseNiTailleJamaisDeCompactage) {
  FTache->SetAccesBase([](int32_t) { return IPtr<INetBaseCompactable>(); });
  FTache->SetActive(true);
  EXPECT_EQ(FTache->TailleDepart(), 0);
  PeriodeSuivante();
  FTache->SetAccesBase([](int32_t) -> IPtr<INetBaseCompactable> { throw Exception("liste fermée"); });
  EXPECT_EQ(FTache->TailleCourante(), 0);
  EXPECT_EQ(FTache->Sauvegarder(), nullptr);
  EXPECT_EQ(FBase->Essais, 0);
  EXPECT_EQ(BaseCompactableDeRang(-1), nullptr);
}

}  // namespace NV_FICHIER
