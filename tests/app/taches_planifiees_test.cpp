// Tests of the scheduled tasks on an injected clock: arming delays and margins, ticks before the due
// date, no catch-up after a sleep, one-shot and start-up tasks, errors, and the loop-task service.
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "app/service_taches_planifiees.h"
#include "app/taches_planifiees.h"
#include "core/erreur.h"

using namespace nv;

namespace NV_FICHIER {

constexpr double Heure = 1.0 / 24;
constexpr double Minute = 1.0 / 1440;
constexpr double Seconde = 1.0 / 86400;
// A day far from the epoch, at midnight.
const TDateTime Jour = EncoderDate(2026, 3, 2);

enum class Comportement { Succes, Erreur, Exception, AutreException };

// A task that counts its runs and behaves as told; its clock is the test's.
class TTacheTest : public TCustomTachePlanifiee {
  NV_CLASSE(TTacheTest, TCustomTachePlanifiee)
 public:
  TTacheTest(TDateTime* AHorloge, bool ABoucle, TMulticastEventsManager* AEvenements = nullptr)
      : TCustomTachePlanifiee(AEvenements, ABoucle) {
    SetHorloge([AHorloge] { return *AHorloge; });
  }
  IPtr<IErreur> Executer() override {
    ++Executions;
    switch (Mode) {
      case Comportement::Erreur: return NouvelleErreur("échec de la tâche");
      case Comportement::Exception: throw Exception("exception de la tâche");
      case Comportement::AutreException: throw std::runtime_error("autre");
      default: return nullptr;
    }
  }
  void SurExceptionExecution(const Exception& E) override { ExceptionsRecues.push_back(E.Message()); }

  int Executions = 0;
  Comportement Mode = Comportement::Succes;
  std::vector<std::string> ExceptionsRecues;
};

class TachesPlanifiees : public ::testing::Test {
 protected:
  IPtr<ITachePlanifiee> Nouvelle(bool ABoucle, TTacheTest** ATache) {
    *ATache = Creer<TTacheTest>(&FMaintenant, ABoucle);
    return IPtr<ITachePlanifiee>(*ATache);
  }
  void TearDown() override { TSingletonTachesPlanifiees::Finaliser(); }

  TDateTime FMaintenant = Jour + 12 * Heure + 30 * Minute;
};

TEST(MargeTimer, CinqPourCentPlafonneAUneMinute) {
  struct Cas {
    int64_t Delai, Marge;
  };
  const Cas cas[] = {{0, 0},     {50, 0},          {99, 0},          {100, 5},
                     {1000, 50}, {1000000, 50000}, {1200000, 60000}, {1800000, 60000}};
  for (const Cas& c : cas) EXPECT_EQ(MargeTimer(c.Delai), c.Marge) << c.Delai;
}

TEST_F(TachesPlanifiees, PeriodeUneHeureActiveeApresLeDebut) {
  TTacheTest* t;
  auto tache = Nouvelle(false, &t);
  tache->SetDateDebut(Jour + 10 * Heure);
  tache->SetPeriode(TypeDuree::Create(Heure));
  EXPECT_FALSE(t->TimerActif());
  tache->SetActive(true);
  // Next boundary 13:00, in 30 minutes: 1,800,000 ms plus a margin of 90 s capped to 60 s.
  EXPECT_TRUE(t->TimerActif());
  EXPECT_EQ(t->IntervalleTimer(), 1800000 + 60000);
  TDateTime prochaine;
  ASSERT_TRUE(t->DateEstimeeProchaineExecution(prochaine, true));
  EXPECT_NEAR(prochaine, Jour + 13 * Heure, 1e-9);

  // The tick: runs once; the next date is 14:00, armed from now.
  FMaintenant = Jour + 13 * Heure + Minute;
  t->SurTimer();
  EXPECT_EQ(t->Executions, 1);
  EXPECT_NEAR(t->DateExecution(), Jour + 14 * Heure, 1e-9);
  EXPECT_EQ(t->IntervalleTimer(), 59 * 60000 + 60000);

  // A tick just before the due date runs nothing and is re-armed for the same date.
  FMaintenant = Jour + 14 * Heure - 0.5 * Seconde;
  t->SurTimer();
  EXPECT_EQ(t->Executions, 1);
  EXPECT_EQ(t->IntervalleTimer(), 500 + 25);
  FMaintenant = Jour + 14 * Heure + 0.5 * Seconde;
  t->SurTimer();
  EXPECT_EQ(t->Executions, 2);
  EXPECT_NEAR(t->DateExecution(), Jour + 15 * Heure, 1e-9);
}

TEST_F(TachesPlanifiees, PasDeRattrapageApresUnSommeil) {
  TTacheTest* t;
  auto tache = Nouvelle(false, &t);
  tache->SetDateDebut(Jour + 10 * Heure);
  tache->SetPeriode(TypeDuree::Create(Heure));
  tache->SetActive(true);
  FMaintenant = Jour + 10 * Heure + Minute;
  t->SurTimer();
  ASSERT_EQ(t->Executions, 1);
  EXPECT_NEAR(t->DateExecution(), Jour + 11 * Heure, 1e-9);
  // Asleep from 10:01 to 14:30: three boundaries missed, one run, next date 15:00.
  FMaintenant = Jour + 14 * Heure + 30 * Minute;
  t->SurTimer();
  EXPECT_EQ(t->Executions, 2);
  EXPECT_NEAR(t->DateExecution(), Jour + 15 * Heure, 1e-9);
  t->SurTimer();
  EXPECT_EQ(t->Executions, 2);
}

TEST_F(TachesPlanifiees, UneFoisTickeJusquALEcheancePuisSArrete) {
  TTacheTest* t;
  auto tache = Nouvelle(false, &t);
  tache->SetDateDebut(FMaintenant + 3 * Seconde);
  tache->SetPeriode(TypeDuree::Create(Heure));
  tache->SetUneFois(true);
  EXPECT_TRUE(tache->GetActive());
  EXPECT_TRUE(tache->GetPeriode() == 0.0);
  EXPECT_EQ(t->IntervalleTimer(), 1050);
  for (int i = 1; i <= 2; ++i) {
    FMaintenant += 1.05 * Seconde;
    t->SurTimer();
    EXPECT_EQ(t->Executions, 0);
    EXPECT_EQ(t->IntervalleTimer(), 1050);
  }
  FMaintenant += 1.05 * Seconde;
  t->SurTimer();
  EXPECT_EQ(t->Executions, 1);
  EXPECT_FALSE(tache->GetActive());
  EXPECT_FALSE(t->TimerActif());
  t->SurTimer();
  EXPECT_EQ(t->Executions, 1);
}

TEST_F(TachesPlanifiees, AuDemarrageSansDateEstArmeEtTourneUneFois) {
  TTacheTest* t;
  auto tache = Nouvelle(false, &t);
  tache->SetAuDemarrage(true);
  EXPECT_TRUE(tache->GetUneFois());
  EXPECT_NEAR(tache->GetDateDebut(), FMaintenant, 1e-12);
  // Armed from the date just set, although the task had none before.
  EXPECT_TRUE(t->TimerActif());
  FMaintenant += 1.05 * Seconde;
  t->SurTimer();
  EXPECT_EQ(t->Executions, 1);
  EXPECT_FALSE(tache->GetActive());
}

TEST_F(TachesPlanifiees, SansDateDebutLaTacheActiveNEstPasArmee) {
  TTacheTest* t;
  auto tache = Nouvelle(false, &t);
  tache->SetPeriode(TypeDuree::Create(Heure));
  tache->SetActive(true);
  EXPECT_FALSE(t->TimerActif());
  TDateTime prochaine = 123;
  EXPECT_FALSE(t->DateEstimeeProchaineExecution(prochaine, false));
  EXPECT_EQ(prochaine, 0);
  tache->SetActive(false);
  tache->SetDateDebut(-1);
  tache->SetActive(true);
  EXPECT_FALSE(t->TimerActif());
}

TEST_F(TachesPlanifiees, ErreursEtExceptionsDuTravail) {
  TTacheTest* t;
  auto tache = Nouvelle(false, &t);
  std::vector<std::string> publiees;
  struct Abonne {
    std::vector<std::string>* Publiees;
    ITachePlanifiee* Attendue;
    void Recevoir(const IPtr<ITachePlanifiee>& ATache, const IPtr<IErreur>& AErreur) {
      EXPECT_EQ(ATache.get(), Attendue);
      Publiees->push_back(AErreur->GetMessage());
    }
  } abonne{&publiees, tache.get()};
  t->GestionnaireEvenements()->Event<TErreurTachePlanifiee>()->Add(
      TMethode<void(const IPtr<ITachePlanifiee>&, const IPtr<IErreur>&)>::De(&abonne, &Abonne::Recevoir));
  tache->SetDateDebut(Jour + 10 * Heure);
  tache->SetPeriode(TypeDuree::Create(Heure));
  tache->SetActive(true);

  // An error answered: published, the task stays active and its date advances.
  t->Mode = Comportement::Erreur;
  FMaintenant = Jour + 13 * Heure + Minute;
  t->SurTimer();
  EXPECT_EQ(publiees, std::vector<std::string>{"échec de la tâche"});
  EXPECT_TRUE(tache->GetActive());
  EXPECT_NEAR(t->DateExecution(), Jour + 14 * Heure, 1e-9);

  // An Exception stops at the task; the schedule advances as after a success.
  t->Mode = Comportement::Exception;
  FMaintenant = Jour + 14 * Heure + Minute;
  EXPECT_FALSE(tache->ExecuterSiEcheance());
  EXPECT_EQ(t->ExceptionsRecues, std::vector<std::string>{"exception de la tâche"});
  EXPECT_NEAR(t->DateExecution(), Jour + 15 * Heure, 1e-9);

  // Anything else goes on to the caller.
  t->Mode = Comportement::AutreException;
  FMaintenant = Jour + 15 * Heure + Minute;
  EXPECT_THROW(tache->ExecuterSiEcheance(), std::runtime_error);
  EXPECT_EQ(publiees.size(), 1u);
}

TEST_F(TachesPlanifiees, ServiceDesTachesDeBoucle) {
  TTacheTest *a, *b;
  auto tacheA = Nouvelle(true, &a);
  auto tacheB = Nouvelle(true, &b);
  EXPECT_FALSE(a->TimerActif());
  ASSERT_TRUE(TSingletonTachesPlanifiees::Service(false));
  EXPECT_EQ(TServicesApplication::NombreServices(S_Defaut, PS_2) > 0, true);
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(a), 0);
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(b), 1);
  for (auto& tache : {tacheA, tacheB}) {
    tache->SetDateDebut(FMaintenant - Minute);
    tache->SetPeriode(TypeDuree::Create(Heure));
    tache->SetActive(true);
  }
  a->Mode = Comportement::Erreur;
  b->Mode = Comportement::Erreur;
  IPtr<IErreur> erreur = TSingletonTachesPlanifiees::Invoquer();
  EXPECT_EQ(a->Executions, 1);
  EXPECT_EQ(b->Executions, 1);
  ASSERT_TRUE(erreur);
  EXPECT_EQ(erreur->GetMessage(), MsgErreurServiceTaches);
  ASSERT_EQ(erreur->NombreFils(), 2);
  EXPECT_EQ(erreur->Fils()[0]->GetMessage(), "échec de la tâche");
  // Not due again: a pass does nothing and answers no error.
  EXPECT_FALSE(TSingletonTachesPlanifiees::Invoquer());

  // A freed task leaves the service.
  tacheB = nullptr;
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(a), 0);
  EXPECT_EQ(TSingletonTachesPlanifiees::Service(false)->GetListeObjets()->Count(), 1);
}

TEST_F(TachesPlanifiees, LeServiceRefuseCeQuiNEstPasUneTache) {
  TTacheTest* a;
  auto tache = Nouvelle(true, &a);
  TObject autre;
  EXPECT_FALSE(TSingletonTachesPlanifiees::Ajouter(&autre));
  EXPECT_FALSE(TSingletonTachesPlanifiees::Enlever(&autre));
  EXPECT_EQ(TSingletonTachesPlanifiees::Chercher(&autre), -1);
  // An object slipped into the list by other means is reported, and the pass goes on.
  TSingletonTachesPlanifiees::Service(false)->GetListeObjets()->Add(&autre);
  tache->SetDateDebut(FMaintenant - Minute);
  tache->SetActive(true);
  IPtr<IErreur> erreur = TSingletonTachesPlanifiees::Invoquer();
  ASSERT_TRUE(erreur);
  ASSERT_EQ(erreur->NombreFils(), 1);
  EXPECT_EQ(erreur->Fils()[0]->GetMessage(), MsgTacheSansInterface);
  EXPECT_EQ(a->Executions, 1);
  TSingletonTachesPlanifiees::Service(false)->GetListeObjets()->Extract(&autre);
}

TEST_F(TachesPlanifiees, UneTacheDUnAutreThreadNEstPasLanceeParLaBouclePrincipale) {
  TTacheTest* a = nullptr;
  IPtr<ITachePlanifiee> tache;
  TSingletonTachesPlanifiees::Service(true);
  std::thread autre([&] {
    tache = Nouvelle(true, &a);
    tache->SetDateDebut(FMaintenant - Minute);
    tache->SetActive(true);
  });
  autre.join();
  EXPECT_FALSE(TSingletonTachesPlanifiees::Invoquer());
  EXPECT_EQ(a->Executions, 0);
  TSingletonTachesPlanifiees::Enlever(a);
}

}  // namespace NV_FICHIER
