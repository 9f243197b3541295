// Transactions of the network base: nesting (inner commit merges, outer commit journals and notifies
// once, outer rollback journals nothing), the nesting check, simulations and the local-services lock,
// the commit of commands with a journal file that fails, and the single-file base.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/erreur.h"
#include "core/exceptions_serialisables.h"
#include "core/support/dossier_temporaire.h"
#include "kernel/commandes_modification.h"
#include "kernel/controle_base.h"
#include "kernel/net_base_trans.h"
#include "kernel/net_fichier.h"
#include "kernel/notificateur_reseau.h"
#include "kernel/support/base_reseau_fixtures.h"
#include "kernel/transaction_gardee.h"

using namespace nv;
using namespace nv_test_reseau;

namespace NV_FICHIER {

// A journal file that records the commands appended and fails as it is told.
class TJournalEssai : public TNetFichier {
  NV_CLASSE(TJournalEssai, TNetFichier)
 public:
  explicit TJournalEssai(TNetBase* ANetBase) : TNetFichier(ANetBase, ".cmd", nullptr) {}
  // Counts the call before any failure, so Appels includes the failed attempts while Ecrites grows
  // on success alone. When several failures are set, the write failure comes first, then the
  // serialisation one, then the unexpected one.
  void EcrireCommandes(const std::vector<TCommandeModification*>& ACommandes, IPtr<IErreur>& AErreur) override {
    AErreur = nullptr;
    ++Appels;
    // A number of failures that runs out: with 1, the first call throws and the second writes. The
    // two flags below stay set and fail at each call.
    if (EchecsEcriture > 0) {
      --EchecsEcriture;
      throw EExceptionEcritureFichier(NouvelleErreur("disque débranché"));
    }
    if (EchecSerialisation) throw EExceptionEcritureCommande(NouvelleErreur("commande illisible"));
    if (EchecInattendu) throw std::runtime_error("inattendu");
    Ecrites += static_cast<int32_t>(ACommandes.size());
  }
  int32_t Appels = 0;
  int32_t Ecrites = 0;
  int32_t EchecsEcriture = 0;
  bool EchecSerialisation = false;
  bool EchecInattendu = false;
};

class TNetBaseTransEssai : public TNetBaseFixture {
  NV_CLASSE(TNetBaseTransEssai, TNetBaseFixture)
 public:
  using TNetBaseFixture::TNetBaseFixture;
  // The journal goes to AJournal (owned by the base's files).
  void UtiliserJournal(TJournalEssai* AJournal) {
    // Both steps are needed: the list takes ownership of the file, and FNetFichierCommandes makes
    // it the one that commits write to.
    FNetFichiers->AjouterElement(AJournal);
    FNetFichierCommandes = AJournal;
  }
};

class NetBaseTrans : public ::testing::Test {
 protected:
  void SetUp() override {
    FJournal = Creer<TJournalEssai>(FNetBase);
    FNetBase->UtiliserJournal(FJournal);
    FNetBase->CreerNotifiantReseau(1000, 0, 0);
    // Notifications wait in the notifier for the end of the treatment, where they can be counted.
    FNetBase->NotifiantReseau()->CommencerTraitementReseau();
  }
  // Makes a new command that the test never frees; it belongs to the base once handed to
  // GestionCommande or CommitCommandes.
  TCommandeModification* Commande() { return Creer<TCommandeModificationParametreBase>(nullptr); }
  // Gives a total for the test, because the treatment opened in SetUp keeps the notifications
  // waiting.
  int32_t Notifiees() const { return FNetBase->NotifiantReseau()->NombreEnAttente(); }
  void Sauver(bool AValeur) { FNetBase->GetControleBase()->SetSauverModifications(AValeur); }

  TBaseReseau<TNetBaseTransEssai> FBase;
  // Taken from FBase, hence declared after it.
  TNetBaseTransEssai* FNetBase = FBase.NetBase;
  TJournalEssai* FJournal = nullptr;
};

TEST_F(NetBaseTrans, ImbricationJournaliseUneFoisAuCommitExterieur) {
  IPtr<ITransactionBase> exterieure = FNetBase->CreerTransaction(false);
  IPtr<ITransactionBase> interieure = exterieure->CreerSousTransaction();
  EXPECT_EQ(interieure->GetTransactionMere().get(), exterieure.get());
  FNetBase->GestionCommande(Commande(), false);
  FNetBase->GestionCommande(Commande(), false);
  interieure->Commit();
  // The inner commit moves its two commands up to the outer level without writing, and the outer
  // level becomes the current one again.
  EXPECT_EQ(FJournal->Appels, 0);
  EXPECT_EQ(FNetBase->TransactionCourante(), exterieure.get());
  exterieure->Commit();
  // Both commands go out in a single call to the journal, hence 1 call for 2 commands written.
  EXPECT_EQ(FJournal->Appels, 1);
  EXPECT_EQ(FJournal->Ecrites, 2);
  EXPECT_EQ(Notifiees(), 2);
  EXPECT_FALSE(FNetBase->EnTransaction());
}

TEST_F(NetBaseTrans, RollbackExterieurNeJournaliseRien) {
  IPtr<ITransactionBase> exterieure = FNetBase->CreerTransaction(false);
  IPtr<ITransactionBase> interieure = exterieure->CreerSousTransaction();
  FNetBase->GestionCommande(Commande(), false);
  interieure->Commit();
  // The inner level was committed, but its command now belongs to the outer one and disappears
  // with it: no journal call and no notification.
  exterieure->Rollback();
  EXPECT_EQ(FJournal->Appels, 0);
  EXPECT_EQ(Notifiees(), 0);
  EXPECT_FALSE(FNetBase->EnTransaction());
}

TEST_F(NetBaseTrans, CommitDeLExterieureAvecUneInterieureOuverte) {
  IPtr<ITransactionBase> exterieure = FNetBase->CreerTransaction(false);
  IPtr<ITransactionBase> interieure = exterieure->CreerSousTransaction();
  FNetBase->GestionCommande(Commande(), false);
  try {
    // The inner level is still open, so the outer commit throws instead of writing. The base then
    // ends both levels itself, leaving no transaction and nothing journalled.
    exterieure->Commit();
    FAIL() << "exception attendue";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message(), "GestionOubliFinTransaction");
  }
  EXPECT_FALSE(FNetBase->EnTransaction());
  EXPECT_EQ(FJournal->Appels, 0);
  // Both levels ended: committing either again is refused without touching the base.
  EXPECT_THROW(interieure->Commit(), Exception);
  EXPECT_THROW(exterieure->Rollback(), Exception);
}

TEST_F(NetBaseTrans, SimulationEtVerrouDesServicesLocaux) {
  // Taken as a starting point, so the test checks differences and doesn't depend on the locks the
  // fixture may hold.
  const uint32_t verrous = FNetBase->VerrousServicesLocaux();
  EXPECT_FALSE(FNetBase->EnSimulation());
  IPtr<ITransactionBase> simulation = FNetBase->CreerTransactionSimulation();
  IPtr<ITransactionBase> sous = simulation->CreerSousTransaction();
  // The sub-transaction was not asked to be a simulation; it takes that from its parent.
  EXPECT_TRUE(sous->GetPourSimulation());
  EXPECT_TRUE(FNetBase->EnSimulation());
  // Each simulation level holds one lock on the local services, so two levels add 2.
  EXPECT_EQ(FNetBase->VerrousServicesLocaux(), verrous + 2);
  sous->Commit();
  // One level remains after the inner commit; rolling it back ends the simulation and returns the
  // lock count to its starting value.
  FNetBase->RollbackSiSimulation();
  EXPECT_FALSE(FNetBase->EnTransaction());
  EXPECT_EQ(FNetBase->VerrousServicesLocaux(), verrous);
}

TEST_F(NetBaseTrans, FinDeTraitementAnnuleLesTransactionsOuvertes) {
  ASSERT_TRUE(FNetBase->CommencerTraitementServeur());
  IPtr<ITransactionBase> exterieure = FNetBase->CreerTransaction(false);
  IPtr<ITransactionBase> interieure = exterieure->CreerSousTransaction();
  FNetBase->GestionCommande(Commande(), false);
  // Ending the treatment rolls back both levels left open, so the pending command is never
  // journalled.
  FNetBase->TerminerTraitementServeur();
  EXPECT_FALSE(FNetBase->EnTransaction());
  EXPECT_EQ(FJournal->Appels, 0);
}

// An extra participant that writes down how its level ended.
class TInfosEssai : public TInfosTransactionSupplementaire {
  NV_CLASSE(TInfosEssai, TInfosTransactionSupplementaire)
 public:
  TInfosEssai(std::string ANom, std::vector<std::string>* AJournal)
      : TInfosTransactionSupplementaire(std::move(ANom)), FJournal(AJournal) {}
  void Rollback(ITransactionBase*, IBaseTrans*) override { FJournal->push_back(Nom() + ":rollback"); }
  void Commit() override { FJournal->push_back(Nom() + ":commit"); }

 private:
  // Borrowed from the test, which declares the vector before the transactions so that it outlives
  // them.
  std::vector<std::string>* FJournal;
};

TEST_F(NetBaseTrans, InfosSupplementairesDuNiveau) {
  std::vector<std::string> journal;
  // The same participants go through a commit, then a rollback, and write to one shared vector so
  // the order of the four calls can be compared at the end.
  for (bool commit : {true, false}) {
    IPtr<ITransactionBase> transaction = FNetBase->CreerTransaction(false);
    std::vector<UniqueObjet<TInfosTransactionSupplementaire>> infos;
    infos.emplace_back(Creer<TInfosEssai>("a", &journal));
    infos.emplace_back(Creer<TInfosEssai>("b", &journal));
    // The transaction takes the participants over; from here they are reached through GetInfos.
    transaction->AddInfos(std::move(infos));
    ASSERT_NE(transaction->GetInfos("b"), nullptr);
    EXPECT_EQ(transaction->GetInfos("b")->Nom(), "b");
    // The lookup by name is case-sensitive, and a name not found gives null.
    EXPECT_EQ(transaction->GetInfos("B"), nullptr);
    if (commit)
      transaction->Commit();
    else
      transaction->Rollback();
  }
  // Participants are called in the order they were added, for the rollback as for the commit.
  EXPECT_EQ(journal, (std::vector<std::string>{"a:commit", "b:commit", "a:rollback", "b:rollback"}));
}

TEST_F(NetBaseTrans, EcritureForceeSansSauvegardeNeNotifiePas) {
  // With saving off, an ordinary command is neither written nor notified. Passing true as the
  // second argument forces the write, but the notification stays off.
  Sauver(false);
  FNetBase->GestionCommande(Commande(), false);
  EXPECT_EQ(FJournal->Appels, 0);
  EXPECT_EQ(Notifiees(), 0);
  FNetBase->GestionCommande(Commande(), true);
  EXPECT_EQ(FJournal->Ecrites, 1);
  EXPECT_EQ(Notifiees(), 0);
}

TEST_F(NetBaseTrans, EcritureEchoueePuisReouvertureReussie) {
  nv::test::DossierTemporaire dossier;
  IPtr<IErreur> erreur;
  // The journal is given a real file because the recovery after a failed write reopens it;
  // EcrireCommandes itself puts nothing in it.
  FJournal->SetNomFichier(dossier.Chemin() + "/journal.cmd", false, erreur);
  FJournal->CreerFichier(GOF_LectureEcriture, erreur);
  ASSERT_TRUE(erreur.get() == nullptr);
  FJournal->EchecsEcriture = 1;
  FNetBase->GestionCommande(Commande(), false);
  // The first call throws and uses up the one failure, the file is reopened, and the second call
  // writes the command: 2 calls, 1 command written, 1 notification.
  EXPECT_EQ(FJournal->Appels, 2);
  EXPECT_EQ(FJournal->Ecrites, 1);
  EXPECT_EQ(Notifiees(), 1);
  // Closed here because the temporary folder goes at the end of this body, before the fixture
  // destroys the base and its files.
  FJournal->FermerFichier();
}

struct CasEchec {
  // Becomes part of the generated test's name, so it must be made of letters and digits, without
  // spaces or accents.
  const char* Nom;
  int32_t EchecsEcriture;
  bool EchecSerialisation;
  bool EchecInattendu;
  // Passed on to CommitCommandes. When false, a failed write goes straight to the caller instead
  // of ending as a server stop.
  bool TentativeReconnexion;
  const char* Message;  // nil: the file's own exception passes
};

class NetBaseTransEchecs : public NetBaseTrans, public ::testing::WithParamInterface<CasEchec> {};

TEST_P(NetBaseTransEchecs, CommitCommandes) {
  const CasEchec& c = GetParam();
  FJournal->EchecsEcriture = c.EchecsEcriture;
  FJournal->EchecSerialisation = c.EchecSerialisation;
  FJournal->EchecInattendu = c.EchecInattendu;
  std::vector<TCommandeModification*> commandes{Commande(), Commande()};
  if (c.Message) {
    try {
      FNetBase->CommitCommandes(commandes, c.TentativeReconnexion, false);
      FAIL() << "EExceptionArretServeurNecessaire attendue";
    } catch (const EExceptionArretServeurNecessaire& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  } else {
    EXPECT_THROW(FNetBase->CommitCommandes(commandes, c.TentativeReconnexion, false), EExceptionEcritureFichier);
  }
  // The vector is emptied whatever the failure, so the caller must not use its commands again; and
  // commands that were not written are not notified.
  EXPECT_TRUE(commandes.empty());
  EXPECT_EQ(Notifiees(), 0);
}

// The reconnection case sets 2 failures so that a second attempt to write would fail as well. The
// case without reconnection needs just 1.
INSTANTIATE_TEST_SUITE_P(
    Cas, NetBaseTransEchecs,
    ::testing::Values(CasEchec{"serialisation", 0, true, false, true, "EExceptionEcritureCommande"},
                      CasEchec{"reconnexion", 2, false, false, true, "TentativeReconnexion en échec"},
                      CasEchec{"sansReconnexion", 1, false, false, false, nullptr},
                      CasEchec{"inattendue", 0, false, true, true, "Exception inattendue sur CommitCommandes"}),
    [](const ::testing::TestParamInfo<CasEchec>& AInfo) { return std::string(AInfo.param.Nom); });

TEST_F(NetBaseTrans, NetModifierAutorise) {
  // Changes are refused until the base is loaded, and then again while it is in enEnEcriture,
  // while the commit mode function returns 1, or during a simulation.
  EXPECT_FALSE(FNetBase->NetModifierAutorise());
  FNetBase->ActiverEtatBase(ebBaseChargee);
  EXPECT_TRUE(FNetBase->NetModifierAutorise());
  FNetBase->ActiverEtatBase(enEnEcriture);
  EXPECT_FALSE(FNetBase->NetModifierAutorise());
  FNetBase->DesactiverEtatBase(enEnEcriture);
  // The function is static and so shared by every base; the former one is kept and put back below,
  // otherwise later tests would see changes refused.
  auto ancienne = TNetBaseTrans::DefinirFonctionModeCommit([]() -> int32_t { return 1; });
  EXPECT_FALSE(FNetBase->NetModifierAutorise());
  TNetBaseTrans::DefinirFonctionModeCommit(ancienne);
  IPtr<ITransactionBase> simulation = FNetBase->CreerTransactionSimulation();
  // The base is loaded and the former function is back, so the refusal comes from the simulation
  // alone.
  EXPECT_FALSE(FNetBase->NetModifierAutorise());
  simulation->Rollback();
}

// The guarded level: committed by Valider, rolled back by Annuler or when the scope is left open, an
// exception included; nothing on a base without transactions.
TEST_F(NetBaseTrans, TransactionGardeeSelonLaSortie) {
  struct TCas {
    const char* Nom;
    // A plain function pointer, which the lambdas of the table convert to because they capture
    // nothing.
    void (*Fin)(TTransactionGardee&);
    // Journal calls this way out adds: 1 for a validated level, 0 for the others.
    int32_t Journalisees;
    bool Terminee;  // the level ended before the scope does
  };
  const TCas cas[] = {
      {"validée", [](TTransactionGardee& t) { t.Valider(); }, 1, true},
      {"annulée", [](TTransactionGardee& t) { t.Annuler(); }, 0, true},
      {"laissée ouverte", [](TTransactionGardee&) {}, 0, false},
      {"exception", [](TTransactionGardee&) { throw std::runtime_error("interrompue"); }, 0, false},
  };
  // The guard finds the transactions through the table base, so the network base is declared to it
  // first; without one the guard would do nothing.
  TSetupBaseXi::SetBaseTrans(FBase.BaseXi, FNetBase);
  // A running total, because the four cases share one journal: it reaches 1 with the first case
  // and stays there.
  int32_t journalisees = 0;
  for (const TCas& c : cas) {
    SCOPED_TRACE(c.Nom);
    try {
      // Declared inside the try so that its destructor has run, by normal exit or by unwinding,
      // before the checks that follow the handler.
      TTransactionGardee transaction{*FBase.BaseXi, false};
      EXPECT_TRUE(transaction.Active());
      EXPECT_TRUE(FNetBase->EnTransaction());
      FNetBase->GestionCommande(Commande(), false);
      c.Fin(transaction);
      // Not reached in the exception case, where Fin throws on the line above.
      EXPECT_EQ(transaction.Active(), !c.Terminee);
    } catch (const std::runtime_error&) {
    }
    journalisees += c.Journalisees;
    EXPECT_FALSE(FNetBase->EnTransaction());
    EXPECT_EQ(FJournal->Appels, journalisees);
  }
}

TEST(TransactionGardee, RienSurUneBaseSansTransactions) {
  TBaseXiReseau* base = Creer<TBaseXiReseau>(0);  // no network base: no transactions
  ASSERT_EQ(base->BaseTrans(), nullptr);
  {
    TTransactionGardee transaction{*base, false};
    EXPECT_FALSE(transaction.Active());
    // Both calls are accepted on an inactive guard, so calling code needs no special case for a
    // base without transactions.
    transaction.Valider();
    transaction.Annuler();
  }
  // Freed after the inner scope, so the guard is destroyed while the base still exists.
  Liberer(base);
}

// Without a separate journal, the commands file is the control file itself: the same object, one
// file in the list, holding as many data as the base registers.
TEST(NetBaseMonoFichier, ToutVaDansLeFichierDeControle) {
  TBaseReseauFixture fixture;
  TNetBaseFixture* base = fixture.NetBase;
  EXPECT_EQ(base->GetSuffixe(), base->FichierControle()->GetSuffixe());
  EXPECT_EQ(base->NetFichierCommandes(), base->FichierControle());
  EXPECT_EQ(base->GetNbNetFichiers(), 1);
  EXPECT_EQ(base->FichierControle()->GetNombreDonnees(), base->GetNbNetDonnees());
}

}  // namespace NV_FICHIER
