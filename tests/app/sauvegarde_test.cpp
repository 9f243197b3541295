// Tests of the save task (passes, failures reported once and retried, the retry timer, the save point,
// the error text) and of the shared option set (keys, defaults, journalling of the switches that lift
// password checks).
#include <gtest/gtest.h>

#include "app/options_commun_produits.h"
#include "app/sauvegarde.h"
#include "core/erreur.h"
#include "core/journaux_evenements.h"
#include "core/support/journaux_espion.h"

using namespace nv;

namespace NV_FICHIER {

// How a test object's save ends: a null result, a returned error or a thrown exception.
enum class Issue { Succes, Erreur, Exception };

// Saveable object whose outcome each test chooses through Mode. It counts the attempts, adds its
// name to a list shared with the other objects to show their order, and keeps the failure texts it
// is notified of.
class TSauvegardableTest : public TObjetInterfacable, public virtual ISauvegardable {
  NV_CLASSE(TSauvegardableTest, TObjetInterfacable)
 public:
  explicit TSauvegardableTest(std::vector<std::string>* AOrdre = nullptr, std::string ANom = {})
      : TObjetInterfacable(true), FOrdre(AOrdre), FNom(std::move(ANom)) {}
  void NotifierEchec(const std::string& AInfoEchec) override { Echecs.push_back(AInfoEchec); }
  IPtr<IErreur> Sauvegarder() override {
    // Counted and logged before the outcome is decided, so failed attempts show in the counter and
    // the order too.
    ++Sauvegardes;
    if (FOrdre) FOrdre->push_back(FNom);
    if (Mode == Issue::Erreur) return NouvelleErreur("disque plein " + FNom);
    if (Mode == Issue::Exception) throw Exception("écriture refusée");
    return nullptr;
  }
  int Sauvegardes = 0;
  Issue Mode = Issue::Succes;
  std::vector<std::string> Echecs;

 protected:
  // Answers for ISauvegardable, then leaves other interfaces to the base class.
  bool ObtenirInterface(const TGUID& iid, IInterface** obj) override {
    return TrouverInterface<ISauvegardable>(this, iid, obj) || TObjetInterfacable::ObtenirInterface(iid, obj);
  }

 private:
  // Not owned: the list must outlive the object. Null means the order is not recorded.
  std::vector<std::string>* FOrdre;
  std::string FNom;
};

// The save task with its hooks replaced by recorders: reported errors and intercepted exceptions
// are kept in lists, and Possible decides whether a save may run.
class TTacheSauvegardeTest : public TTacheSauvegarde {
  NV_CLASSE(TTacheSauvegardeTest, TTacheSauvegarde)
 public:
  using TTacheSauvegarde::TTacheSauvegarde;
  void TraiterErreurSauvegarde(const IPtr<IErreur>& AErreur) override { Signalees.push_back(AErreur); }
  bool SauvegardePossible() override { return Possible; }
  void SurExceptionExecution(const Exception& E) override { Exceptions.push_back(E.Message()); }
  std::vector<IPtr<IErreur>> Signalees;
  std::vector<std::string> Exceptions;
  bool Possible = true;
};

// Gives each test an active task holding two objects, "o0" and "o1", added in that order and both
// succeeding until a test changes their Mode.
class TacheSauvegarde : public ::testing::Test {
 protected:
  void SetUp() override {
    FTache = Creer<TTacheSauvegardeTest>(nullptr, false);
    // FTache is a plain pointer used to reach the test members; this reference is what keeps the
    // task alive.
    FGarde = IPtr<ITachePlanifiee>(FTache);
    for (int i = 0; i < 2; ++i) {
      // FOrdre is passed by address, so both objects log into the same list.
      FObjets.push_back(Creer<TSauvegardableTest>(&FOrdre, "o" + std::to_string(i)));
      FReferences.emplace_back(FObjets.back());
      ASSERT_TRUE(FTache->Ajouter(FReferences.back()));
    }
    FTache->SetActive(true);
  }
  TTacheSauvegardeTest* FTache = nullptr;
  IPtr<ITachePlanifiee> FGarde;
  std::vector<TSauvegardableTest*> FObjets;
  std::vector<IPtr<ISauvegardable>> FReferences;  // keeps the objects alive once removed from the task
  std::vector<std::string> FOrdre;
};

TEST_F(TacheSauvegarde, UnePasseSauvegardeChaqueObjetDansLOrdre) {
  EXPECT_EQ(FTache->Executer(), nullptr);
  EXPECT_EQ(FOrdre, (std::vector<std::string>{"o0", "o1"}));
  // Compteur counts the passes, not the objects saved.
  EXPECT_EQ(FTache->Compteur(), 1);
  EXPECT_TRUE(FTache->Signalees.empty());
  EXPECT_FALSE(FTache->TimerNotificationActif());
}

TEST_F(TacheSauvegarde, ListeSansDoublonEtRetrait) {
  // A new reference to the same object is still recognised as a duplicate, so it would not be
  // saved twice per pass.
  EXPECT_FALSE(FTache->Ajouter(IPtr<ISauvegardable>(FObjets[0])));
  EXPECT_TRUE(FTache->AuMoinsUnObjetASauvegarder());
  EXPECT_TRUE(FTache->Enlever(FObjets[0]));
  EXPECT_FALSE(FTache->Enlever(FObjets[0]));
  EXPECT_TRUE(FTache->Enlever(FObjets[1]));
  EXPECT_FALSE(FTache->AuMoinsUnObjetASauvegarder());
  // An empty pass still counts.
  FTache->Executer();
  EXPECT_EQ(FTache->Compteur(), 1);
}

TEST_F(TacheSauvegarde, EchecSignaleUneFoisResteActifEtReessaye) {
  FObjets[0]->Mode = Issue::Erreur;
  FObjets[1]->Mode = Issue::Erreur;
  FTache->Executer();
  // Two failures in one pass make a single report, with one child error per object.
  ASSERT_EQ(FTache->Signalees.size(), 1u);
  EXPECT_EQ(FTache->Signalees[0]->GetMessage(), "Erreur de Sauvegarde");
  EXPECT_EQ(FTache->Signalees[0]->NombreFils(), 2);
  // Automatic saving is not switched off: the task stays active and retries in ten seconds.
  EXPECT_TRUE(FTache->GetActive());
  EXPECT_TRUE(FTache->EchecEnCours());
  EXPECT_TRUE(FTache->TimerNotificationActif());

  // The handler is called directly, so the test does not wait for the real delay.
  FTache->SurTimerNotification();  // still failing: retried, not reported again
  EXPECT_EQ(FObjets[0]->Sauvegardes, 2);
  EXPECT_EQ(FTache->Signalees.size(), 1u);

  // One pass without failure ends the run of failures and stops the timer; that is what allows the
  // next failure to be reported again.
  FObjets[0]->Mode = FObjets[1]->Mode = Issue::Succes;
  FTache->SurTimerNotification();
  EXPECT_FALSE(FTache->EchecEnCours());
  EXPECT_FALSE(FTache->TimerNotificationActif());

  FObjets[1]->Mode = Issue::Erreur;  // a new run of failures is reported again
  FTache->Executer();
  EXPECT_EQ(FTache->Signalees.size(), 2u);
}

TEST_F(TacheSauvegarde, ExceptionNotifieeEtTermineLaPasse) {
  FObjets[0]->Mode = Issue::Exception;
  // Unlike a returned error, an exception leaves Executer. The object that threw is notified with
  // the message, and o1 is not attempted in that pass.
  EXPECT_THROW(FTache->Executer(), Exception);
  EXPECT_EQ(FObjets[0]->Echecs, std::vector<std::string>{"écriture refusée"});
  EXPECT_EQ(FObjets[1]->Sauvegardes, 0);
  EXPECT_TRUE(FTache->TimerNotificationActif());
  // From the retry timer the exception stops at the task.
  EXPECT_NO_THROW(FTache->SurTimerNotification());
  // Just one: the exception that left Executer above did not go through this hook, only the one
  // raised from the timer.
  EXPECT_EQ(FTache->Exceptions.size(), 1u);
}

TEST_F(TacheSauvegarde, SauvegardeImpossibleArmeLeTimerDeReprise) {
  FTache->Possible = false;
  FTache->Executer();
  // A pass that could not start is not counted, yet it leaves a save waiting.
  EXPECT_EQ(FTache->Compteur(), 0);
  EXPECT_TRUE(FTache->TimerNotificationActif());
  // The save point runs the waiting save once it is possible.
  FTache->Possible = true;
  FTache->PointDeSauvegardeAutomatique();
  EXPECT_EQ(FTache->Compteur(), 1);
  EXPECT_FALSE(FTache->TimerNotificationActif());
  // Without a waiting save, the save point does nothing.
  FTache->PointDeSauvegardeAutomatique();
  EXPECT_EQ(FTache->Compteur(), 1);

  // Deactivating the task also drops a save that is still waiting.
  FTache->Possible = false;
  FTache->Executer();
  FTache->SetActive(false);
  EXPECT_FALSE(FTache->TimerNotificationActif());
}

TEST(TexteErreurSauvegarde, MessageEtDetail) {
  std::string texte;
  // An error without children gives its message alone, without the detail section.
  TTacheSauvegarde::TexteErreur(NouvelleErreur("seule"), texte);
  EXPECT_EQ(texte, "seule");
  IPtr<IErreur> agregat;
  // The first call finds agregat null and creates the parent with the given message; the second
  // adds to that same parent.
  AjouterSousErreur(NouvelleErreur("a"), agregat, "Erreur de Sauvegarde");
  AjouterSousErreur(NouvelleErreur("b"), agregat, "Erreur de Sauvegarde");
  TTacheSauvegarde::TexteErreur(agregat, texte);
  // Children come one per line, in the order added, with no line end after the last.
  EXPECT_EQ(texte, "Erreur de Sauvegarde\r\n\r\nDétail :\r\n\r\na\r\nb");
}

TEST(OptionsCommunProduits, ClesDefautsEtAides) {
  TOptionsWrapperCommunProduits options;
  options.Initialiser();
  EXPECT_EQ(options.NomOptions(), "Options CommunProduits");
  struct Cas {
    const char* Clef;
    const char* Aide;
  };
  // Help texts are compared exactly, so rewording one in the options means changing it here as
  // well.
  const std::vector<Cas> cas = {
      {"debug", "active le mode de debug"},
      {"autoriser_mdpSPR_vide", "autorise un mot de passe vide pour SPR"},
      {"tracetachecompactage", "active les traces de la tache de compactage dans le journal d'événements"},
      {"autoriser_motdepasseadminvide", "supprime le contrôle sur la taille du mot de passe administrateur"},
      {"majautoserviceweb.actif", "activation de la MAJ Auto par service web (Si =False, alors ZuzOdeZOR)"},
      {"majautoserviceweb.timersleep", "Temps (en ms) que l'application va mettre pour quitter"},
      {"SMS.Envoyer", "Désactiver cette option pour tests"},
      {"SMS.VersionGestionnaireSMS", "Numero de version du gestionnaire de SMS (par défaut 30 = 3.0)"},
  };
  for (const Cas& c : cas) {
    const TAutreInfo* info = options.AutreInfo(c.Clef);
    ASSERT_NE(info, nullptr) << c.Clef;
    EXPECT_EQ(info->Description, c.Aide) << c.Clef;
  }
  const TProprietes& defauts = options.ValeursParDefaut();
  // Each default passed to Get is the opposite of the expected value, so a key missing from the
  // default tree fails the test.
  EXPECT_FALSE(defauts.Get("autoriser_mdpSPR_vide", true));
  EXPECT_FALSE(defauts.Get("autoriser_motdepasseadminvide", true));
  EXPECT_TRUE(defauts.Get("majautoserviceweb.actif", false));
  EXPECT_TRUE(defauts.Get("SMS.Envoyer", false));
  EXPECT_EQ(defauts.Get("SMS.VersionGestionnaireSMS", int32_t{0}), 30);
  // Dotted keys are stored in nested trees, so "SMS" by itself must give a tree; the cast selects
  // the overload that returns one.
  EXPECT_NE(defauts.Get("SMS", static_cast<TProprietes*>(nullptr)), nullptr);
  // Every key is bound.
  for (const char* clef :
       {"demandeexportsts.urltestactive", "demandeexportsts.urltest", "demandeexportent.urltestactive",
        "majautoserviceweb.testserveurmaj", "majautoserviceweb.urltestactive", "majautoserviceweb.urltest",
        "SMS.TracerEnvoi", "SMS.TracerReponse", "SMS.UtiliserAncienneVersion", "SMS.ModeTest", "SMS.URLServeurSMSTest"})
    EXPECT_NE(options.AutreInfo(clef), nullptr) << clef;
}

TEST(OptionsCommunProduits, ValidationRenvoieLesValeursDansLesVariables) {
  // The current options are global to the process: they are reset here and again at the end, so
  // that tests do not depend on their order.
  OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
  TOptionsWrapperCommunProduits options;
  options.Initialiser();
  bool trace = true;
  int32_t version = 31;
  // Both keys are removed from the option values first, so that they can be bound again, this time
  // to local variables.
  for (const char* clef : {"tracetachecompactage", "SMS.VersionGestionnaireSMS"})
    ASSERT_TRUE(options.ValeurOptions().Supprimer(clef, false)) << clef;
  // Valider must carry the values of the bound locals, true and 31, into the global options. 31
  // differs from the default 30, so leftover defaults would not pass.
  options.ValeurOptions().Lier("tracetachecompactage", trace, TProprietes::sEcrire);
  options.ValeurOptions().Lier("SMS.VersionGestionnaireSMS", version, TProprietes::sEcrire);
  options.Valider();
  EXPECT_TRUE(OptionsCommunProduitsCourantes.TraceTacheCompactage);
  EXPECT_EQ(OptionsCommunProduitsCourantes.SMSVersionGestionnaireSMS, 31);
  OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
}

TEST(OptionsCommunProduits, OptionsLevantUnControleJournaliseesAuDemarrage) {
  // Declared first, so that it is already in place when the function under test writes its events.
  TJournauxEspionEnregistre espion;
  OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
  // With the default options no check is lifted: the function returns 0 and logs nothing.
  EXPECT_EQ(JournaliserOptionsSensibles(), 0);
  EXPECT_TRUE(espion->Evenements.empty());
  OptionsCommunProduitsCourantes.AutoriserMotDePasseAdminVide = true;
  // The return value is the number of sensitive options in force, with one event for this one; its
  // detail names the option's key.
  EXPECT_EQ(JournaliserOptionsSensibles(), 1);
  ASSERT_EQ(espion->Evenements.size(), 1u);
  EXPECT_NE(espion->Evenements[0].Detail.find("autoriser_motdepasseadminvide"), std::string::npos);
  OptionsCommunProduitsCourantes = OptionsCommunProduitsParDefaut;
}

}  // namespace NV_FICHIER
