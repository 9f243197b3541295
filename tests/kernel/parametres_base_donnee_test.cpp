// Base parameter blocks in a network base: rollback of a block to its state before the first change
// of the level (two values, nested levels), local changes when saving is off (session marked
// modified once the base is loaded), the "MP" command made by a change, journalled and replayed when
// the base is opened again, and the parameter events of the base's publisher.
#include "kernel/parametres_base_donnee.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "core/binary_formatter.h"
#include "core/support/dossier_temporaire.h"
#include "core/support/textes_erreurs.h"
#include "kernel/controle_base.h"
#include "kernel/net_base_trans.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/support/parametres_base_fixtures.h"

namespace nv::test_parametres_base_donnee {
namespace {

using namespace ::nv::test;
using namespace ::nv_test_reseau;

// A session that reports every change.
class TSessionEssai : public TNetSessionDeTravail {
  NV_CLASSE(TSessionEssai, TNetSessionDeTravail)
 public:
  using TNetSessionDeTravail::TNetSessionDeTravail;
  bool PeutSignalerModification() override { return true; }
  static TNetSessionDeTravail* CreerSession(TMulticastEventsManager* AGestionnaire, IControleBase* AControle,
                                            IInterface* AConteneur) {
    return Creer<TSessionEssai>(AGestionnaire, AControle, AConteneur);
  }
};

// A single-file base whose only datum is "PARAMBASE", holding the block "ESSAI" of the parameter object.
class TNetBaseParametres : public TNetBaseMonoFichier {
  NV_CLASSE(TNetBaseParametres, TNetBaseMonoFichier)
 public:
  explicit TNetBaseParametres(TBaseXiParametresReseau* ABaseXi, uint32_t ARang = 0, TypeEtatsBase AEtats = {})
      : TNetBaseMonoFichier(ARang, ABaseXi, AEtats, &TBinaryFormatter::ClasseStatique(), nullptr, nullptr,
                            &TNetControleBase::CreateControleBase, &TSessionEssai::CreerSession) {}
  ~TNetBaseParametres() override { Liberer(FDonnee); }

  void InstancierNetDonneeParametresBase() override {
    auto* baseXi = static_cast<TBaseXiParametresReseau*>(BaseXi());
    FDonnee = NouvelleDonneeParametresEssai(this, FDonnee, baseXi ? baseXi->Parametres() : nullptr);
  }
  TNetDonneeParametresEssai* Donnee() const { return FDonnee; }

 private:
  TNetDonneeParametresEssai* FDonnee = nullptr;  // owned
};

// The base of tables with its parameter object and that base, named ANomFichier when one is given.
struct Base : TBaseReseau<TNetBaseParametres, TBaseXiParametresReseau> {
  explicit Base(const std::string& ANomFichier = std::string()) {
    if (!ANomFichier.empty()) Nommer(ANomFichier);
  }
  TParametresEssai* P() const { return BaseXi->Parametres(); }
};

// A base in memory whose data are instantiated and which counts as loaded.
class ParametresEnMemoire : public ::testing::Test {
 protected:
  // The data are instantiated when the base is given its version.
  void SetUp() override { FBase.NetBase->ActiverEtatBase(ebBaseChargee); }
  TInfosRollbackParametresBase* Infos(ITransactionBase* ATransaction) {
    return static_cast<TInfosRollbackParametresBase*>(ATransaction->GetInfos(NomInfosTransParametresBase));
  }
  Base FBase;
};

TEST_F(ParametresEnMemoire, LeBlocEstLaPersistanceDeLObjetEtRepondPourSaBase) {
  TNetParametresBase* bloc = FBase.NetBase->Donnee()->DictionnaireNetParametresBase()->GetParametre("ESSAI");
  ASSERT_NE(bloc, nullptr);
  EXPECT_EQ(FBase.P()->PersistanceParametresBase(), static_cast<IPersistanceParametresBase*>(bloc));
  EXPECT_EQ(bloc->GetPublisher(), static_cast<TPublisherParametresBase*>(FBase.NetBase->Publisher()));
  EXPECT_EQ(bloc->Convertisseurs(), FBase.NetBase->Convertisseurs());
  EXPECT_TRUE(bloc->NetBaseEstChargee());
  EXPECT_EQ(bloc->GetRangBase(), 0);
  EXPECT_FALSE(FBase.P()->GestionLocale());
}

TEST_F(ParametresEnMemoire, UnRollbackRendLesDeuxValeursDAvantLePremierChangement) {
  IPtr<ITransactionBase> t = FBase.NetBase->CreerTransaction(false);
  FBase.P()->SetDuree(70);
  FBase.P()->SetLibelle("Soir");
  FBase.P()->SetDuree(80);
  t->Rollback();
  EXPECT_EQ(FBase.P()->Duree(), 55);
  EXPECT_EQ(FBase.P()->Libelle(), "Matin");
}

TEST_F(ParametresEnMemoire, NiveauxImbriques) {
  IPtr<ITransactionBase> t1 = FBase.NetBase->CreerTransaction(false);
  IPtr<ITransactionBase> t2 = t1->CreerSousTransaction();
  IPtr<ITransactionBase> t3 = t2->CreerSousTransaction();
  // The first change, in the innermost level, saves the block in every level.
  FBase.P()->SetDuree(70);
  for (ITransactionBase* t : {t1.get(), t2.get(), t3.get()}) EXPECT_TRUE(Infos(t)->AUneSauvegarde("ESSAI"));
  t3->Commit();
  // A level opened later saves the state at its own first change; the enclosing ones keep theirs.
  IPtr<ITransactionBase> t3b = t2->CreerSousTransaction();
  FBase.P()->SetDuree(80);
  EXPECT_TRUE(Infos(t3b.get())->AUneSauvegarde("ESSAI"));
  t3b->Rollback();
  EXPECT_EQ(FBase.P()->Duree(), 70);
  t2->Rollback();
  EXPECT_EQ(FBase.P()->Duree(), 55);
  FBase.P()->SetLibelle("Soir");
  t1->Rollback();
  EXPECT_EQ(FBase.P()->Libelle(), "Matin");
}

TEST_F(ParametresEnMemoire, SauvegardeCoupeeLeChangementResteLocalEtMarqueLaSession) {
  FBase.NetBase->GetControleBase()->SetSauverModifications(false);
  ISessionDeTravail* session = FBase.NetBase->SessionDeTravail();
  ASSERT_NE(session, nullptr);
  session->ReInitialiserSession();

  FBase.NetBase->DesactiverEtatBase(ebBaseChargee);
  FBase.P()->SetDuree(60);
  EXPECT_EQ(FBase.P()->Duree(), 60);
  EXPECT_FALSE(session->GetSessionModifiee());

  FBase.NetBase->ActiverEtatBase(ebBaseChargee);
  FBase.P()->SetDuree(61);
  EXPECT_EQ(FBase.P()->Duree(), 61);
  EXPECT_TRUE(session->GetSessionModifiee());
}

TEST_F(ParametresEnMemoire, LesChangementsPassentParLePublisherDeLaBase) {
  TAbonneEssai abonne;
  TPublisherParametresBase* publisher = FBase.P()->Publisher();
  ASSERT_EQ(publisher, static_cast<TPublisherParametresBase*>(FBase.NetBase->Publisher()));
  ASSERT_TRUE(publisher->GestionAbonnementParametreBase(true, abonne.Methode(), FBase.P(), "", cNotifGenerique));
  // Inside a transaction rolled back: this base has no file to journal into.
  IPtr<ITransactionBase> t = FBase.NetBase->CreerTransaction(false);
  FBase.P()->SetLibelle("Soir");
  t->Rollback();
  EXPECT_EQ(abonne.Recus, (std::vector<std::string>{"ApresModification/Libelle"}));
  publisher->GestionAbonnementParametreBase(false, abonne.Methode(), FBase.P(), "", cNotifGenerique);
}

// --- journal and replay ------------------------------------------------------------------------------

size_t Occurrences(const std::string& ATexte, const std::string& AMotif) {
  size_t n = 0;
  for (size_t p = ATexte.find(AMotif); p != std::string::npos; p = ATexte.find(AMotif, p + 1)) ++n;
  return n;
}

// A base created on disk, its parameter changes journalled and replayed when it reopens.
class ParametresSurDisque : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(FDossier.Valide()); }
  void Creer(Base& ABase) {
    IPtr<IErreur> erreur;
    try {
      ABase.NetBase->CreerBaseAvecFichiers(NomFichier(), {GOF_LectureEcritureExclusive}, nullptr, nullptr, 0, 0,
                                           nullptr, erreur);
    } catch (const EResultat& e) {
      FAIL() << "creating the base failed: " << TexteErreur(As<IErreur>(e.GetResultat()));
    }
    ASSERT_EQ(erreur, nullptr) << "creating the base failed: " << TexteErreur(erreur);
  }
  void Ouvrir(Base& ABase) {
    IPtr<IErreur> erreur;
    ABase.NetBase->LireBaseDepuisFichiers(NomFichier(), {GOF_LectureEcritureExclusive}, nullptr, 0, 0, nullptr, erreur);
    ASSERT_EQ(erreur, nullptr) << TexteErreur(erreur);
  }
  std::string NomFichier() const { return FDossier / "essai.nvb"; }

  ApplicationEnregistree FApplication;
  DossierTemporaire FDossier;
};

TEST_F(ParametresSurDisque, UnChangementEstJournaliseEnMPPuisRejoueALaReouverture) {
  size_t tailleCreation = 0;
  {
    Base base(NomFichier());
    ASSERT_NO_FATAL_FAILURE(Creer(base));
    tailleCreation = LireFichier(NomFichier()).size();
    ASSERT_GT(tailleCreation, 0u);
    ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
    // A committed transaction journals its change once; a rolled back one nothing.
    IPtr<ITransactionBase> t = base.NetBase->CreerTransaction(false);
    base.P()->SetDuree(70);
    t->Commit();
    IPtr<ITransactionBase> t2 = base.NetBase->CreerTransaction(false);
    base.P()->SetLibelle("Perdu");
    t2->Rollback();
    // Outside a transaction the change is committed at once.
    base.P()->SetLibelle("Soir");
    base.NetBase->TerminerTraitementServeur();

    const std::string journal = LireFichier(NomFichier()).substr(tailleCreation);
    EXPECT_EQ(Occurrences(journal, "MP"), 2u);
    EXPECT_EQ(Occurrences(journal, "ESSAI"), 2u);
    EXPECT_EQ(Occurrences(journal, "Perdu"), 0u);
    base.NetBase->FermerBase();
  }
  Base relue(NomFichier());
  ASSERT_NO_FATAL_FAILURE(Ouvrir(relue));
  EXPECT_EQ(relue.P()->Duree(), 70);
  EXPECT_EQ(relue.P()->Libelle(), "Soir");
}

TEST_F(ParametresSurDisque, SauvegardeCoupeeRienNEstEcritSaufEnForcant) {
  Base base(NomFichier());
  ASSERT_NO_FATAL_FAILURE(Creer(base));
  base.NetBase->GetControleBase()->SetSauverModifications(false);
  const size_t taille = LireFichier(NomFichier()).size();
  ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
  base.P()->SetDuree(70);
  base.NetBase->TerminerTraitementServeur();
  EXPECT_EQ(LireFichier(NomFichier()).size(), taille);

  ASSERT_TRUE(base.NetBase->CommencerTraitementServeur());
  base.P()->NetModifier(TParametresEssai::idSetDuree, {MakeInteger(70, TParametresEssai::NomDuree)}, true);
  base.NetBase->TerminerTraitementServeur();
  EXPECT_EQ(Occurrences(LireFichier(NomFichier()).substr(taille), "MP"), 1u);
  base.NetBase->FermerBase();
}

}  // namespace
}  // namespace nv::test_parametres_base_donnee
